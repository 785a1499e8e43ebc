"""The music, and the effects under the ids by which the client plays them."""
from kit import *

sound("changjing1.mp3", 0.36,
      "c.e.ABA.e.c.b... a.c.e.c.b.a.6... c.e.A.C.B.A.e.c. b.c.e.b.a.......",
      "1...5...3...6... 1...3...2...6... 1...5...3...6... 2...5...1.......", loops=True)

SOUNDS = Table("config/etc/soundlist.csv", "id file")
SOUNDS.extend([
    (1, sound("combat.mp3", 0.16,
              "6.6a6.5.6.6ab.a. 6.6a6.5.3.5.6... c.cbc.d.c.b.a.6. 5.6.a.5.6.......",
              "o.t.x.t.o.o.x.t. " * 4, loops=True)),
    (2, sound("win.mp3", 0.11, "acdA.dAC", "o...o..x")),
    (3, sound("lose.mp3", 0.24, "a653.1", "o....o")),
    (5, sound("strike.mp3", 0.05, "xo")),
    (6, sound("click.mp3", 0.05, "t")),
    (7, sound("run.mp3", 0.18, "t.t.", loops=True)),
    (9, sound("prize.mp3", 0.07, "abcdeABC")),
    (10, sound("knock.mp3", 0.09, "o.x")),
    (11, sound("collect.mp3", 0.06, "CEC")),
    (12, sound("forged.mp3", 0.1, "x.dA")),
    (13, sound("cracked.mp3", 0.12, "x.31")),
    *((14 + step, sound(f"tick{step + 1}.mp3", 0.05, note)) for step, note in enumerate("ABCD")),
])
