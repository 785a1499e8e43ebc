"""Landscapes in the manner of an ink wash."""
import math
import random

from kit.art.canvas import glow, gradient, painter
from kit.art.things import draw_thing
from kit.palette import *

# The sky at the top, the mist, the mountains, and the sun or moon.
MOODS = {
    "dawn": (0xE9C9A0, 0xF7EBD0, 0x44565C, 0xD2503C),
    "spring": (0xBFD8CC, 0xF2F0D8, 0x2F6354, 0xF6E3A4),
    "dusk": (0xB86A55, 0xF2CE9A, 0x4A3448, 0xFBE9B8),
    "night": (0x18222F, 0x53677A, 0x121A24, 0xF2EDD4),
    "snow": (0xAEC0D0, 0xF4F5F2, 0x566A80, 0xFFFFFF),
    "desert": (0xE4B878, 0xF6E4BA, 0x8A5634, 0xC9482F),
    "paper": (0xE6D3AA, 0xF1E4C4, 0xBBA780, 0xE2BE98),
}


def _ridge(b, dice, w, base, height, colour, mist):
    """A range that fades into mist. Its two ends meet, so that a picture can repeat sideways."""
    waves = [(count, dice.uniform(0, math.tau), weight) for count, weight in ((1, 0.3), (2, 0.4), (5, 0.2), (11, 0.07), (23, 0.03))]

    def top(x):
        return base - height * (1.05 - sum(weight * abs(math.sin(x / w * math.pi * count + shift)) for count, shift, weight in waves) * 1.25)

    crest = [(x, top(x)) for x in range(-4, int(w) + 8, 4)]
    b.polygon(crest + [(w + 8, base + height * 0.4), (-4, base + height * 0.4)])
    b.fill(gradient(0, base - height * 0.75, 0, base + height * 0.35, colour, (mix(colour, mist, 0.6), 0.95), (mist, 0)))
    for _ in range(int(w / 16)):
        x = dice.uniform(20, w - 20)
        y, lean = top(x) + 3, (top(x + 6) - top(x - 6)) * 2
        b.path(f"M{x} {y} Q{x - lean} {y + height * 0.08} {x - lean / 2} {y + dice.uniform(0.08, 0.2) * height}").stroke((darker(colour), 0.13), 2)
    return top


def _pine(b, dice, x, y, size, colour):
    with b.moved(x, y, scale=(dice.choice((-1, 1)) * size / 100, size / 100)):
        b.path("M-5 4 Q6 -30 -4 -56 Q-6 -76 6 -92 Q0 -72 3 -56 Q14 -28 6 4 Z").fill(colour)
        for across, up, spread in ((6, -94, 22), (-18, -74, 24), (22, -62, 26), (-20, -44, 20)):
            b.path(f"M2 {up + 14} L{across} {up + 2}").stroke(colour, 2.5)
            for _ in range(7):
                b.circle(across + dice.uniform(-0.7, 0.7) * spread, up + dice.uniform(-5, 3), spread * 0.5, 4).fill((colour, 0.6))


def _ground(b, dice, w, h, top, rock, mist):
    earth = mix(mix(mist, TAN, 0.45), rock, 0.18)
    b.rect(0, top - 30, w, h).fill(gradient(0, top - 30, 0, h, (earth, 0), *[earth] * 3, mix(earth, rock, 0.2), mix(earth, rock, 0.45)))
    for _ in range(int(w * (h - top) / 7000)):
        x, y = dice.uniform(40, w - 40), dice.uniform(top + 20, h)
        if dice.random() < 0.5:
            b.path(f"M{x} {y} L{x - 6} {y - 11} M{x} {y} L{x + 1} {y - 15} M{x} {y} L{x + 8} {y - 10}").stroke((rock, 0.35), 2)
        else:
            b.circle(x, y, dice.uniform(10, 36), 2).fill((rock, 0.13))


@painter(720, 1280)
def landscape(b, w, h, mood="dawn", seed=0, horizon=0.8):
    """Mountains in one of the MOODS; level ground begins at `horizon`, as a share of the height."""
    sky, mist, rock, sun = MOODS[mood]
    dice, base = random.Random(f"{mood}{seed}"), h * horizon
    b.rect(0, 0, w, h).fill(gradient(0, 0, 0, base * 0.7, sky, mist))

    x, y, radius = w * dice.uniform(0.25, 0.75), base * 0.25, min(w, base) * 0.085
    b.circle(x, y, radius * 2.5).fill(glow(x, y, radius * 2.5, (sun, 0.4), (sun, 0))).circle(x, y, radius).fill((sun, 0.9))
    for _ in range(5):
        with b.moved(w * dice.uniform(0.1, 0.9), base * dice.uniform(0.14, 0.34), scale=dice.uniform(0.6, 1.2)):
            b.path("M-12 -3 Q-5 -7 0 0 Q5 -8 13 -5").stroke((rock, 0.6), 2)

    for depth in (0.25, 0.45, 0.7, 1):
        colour = mix(mist, rock, depth * 0.9)
        top = _ridge(b, dice, w, base * (0.46 + 0.54 * depth), base * (0.42 - 0.17 * depth), colour, mist)
        if depth == 0.7 and mood != "paper":
            x = min(range(int(w * 0.15), int(w * 0.85), 4), key=top)
            with b.moved(x, top(x) - radius * 0.2, scale=radius / 80):
                draw_thing(b, "temple", darker(RED, 0.2), line=2)
        for _ in range(4 if depth == 1 else 0):
            x = w * dice.uniform(0.1, 0.9)
            _pine(b, dice, x, top(x) + 8, radius * dice.uniform(0.9, 1.8), darker(colour, 0.3 if mood != "paper" else 0.08))
    if horizon < 1:
        _ground(b, dice, w, h, base, rock, mist)
