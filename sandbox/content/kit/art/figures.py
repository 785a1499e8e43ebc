"""Fighters: portraits, whole figures, and the frames in which they run and stand."""
import math
import random
from dataclasses import dataclass

from kit.art.canvas import glow, painter
from kit.art.things import draw_thing, icon_tile
from kit.palette import *

LINE = 4
HAIR = (0x2E2A30, 0x2E2A30, 0x4A3226, 0x28324A, 0x6E3524)
SILVER = 0xE4E2DC
MEN = ("topknot", "headband", "straw hat", "scholar", "monk", "ponytail", "helmet")
WOMEN = ("buns", "long", "ponytail", "high bun", "straw hat")
WEAPONS = ("sword", "sabre", "spear", "staff", "fan", "fist")


@dataclass(frozen=True)
class Look:
    female: bool
    style: str  # one of MEN or WOMEN
    weapon: str
    robe: int
    trim: int
    hair: int
    skin: int
    beard: str  # "", "moustache", "long" or "full"
    mood: str  # "calm", "fierce", "merry" or "serene"
    mark: str  # "", "scar", "dot", "patch" or "mask"


def look(seed, female=None, **chosen):
    """A fighter's appearance: what is not chosen follows from the seed, such as a name."""
    dice = random.Random(str(seed))
    female = dice.random() < 0.4 if female is None else female
    old = not female and dice.random() < 0.25
    robe = dice.choice(HUES + (PAPER,))
    return Look(**dict(
        female=female, style=dice.choice(WOMEN if female else MEN), weapon=dice.choice(WEAPONS), robe=robe,
        trim=dice.choice([colour for colour in (GOLD, PAPER, RED, GOLD) if colour != robe]),
        hair=SILVER if old else dice.choice(HAIR), skin=mix(SKIN, 0xC98E5E, dice.uniform(0, 0.25 if female else 0.7)),
        beard="long" if old else "" if female else dice.choice(("", "", "", "moustache", "full")),
        mood=dice.choice(("calm", "merry", "serene") if old else ("calm", "calm", "fierce", "merry")),
        mark=dice.choice(("", "", "dot") if female else ("", "", "", "", "scar", "patch"))) | chosen)


def _hair_behind(b, who, sway):
    if who.style in ("long", "high bun") or who.female and who.style == "straw hat":
        b.path(f"M-76 130 Q-100 240 {sway - 84} 316 Q0 290 {sway + 84} 316 Q100 240 76 130 Z").ink(who.hair, LINE)
    if who.style == "ponytail":
        b.path(f"M10 66 C70 0 140 70 {sway + 128} 250 Q86 200 66 110 Z").ink(who.hair, LINE)
    if who.style in ("headband", "scholar", "topknot"):
        ribbon = f"M60 112 Q104 {104 - sway} 132 {146 - sway} L116 {154 - sway} Q100 130 62 130 Z"
        b.path(ribbon).ink(NIGHT if who.style == "scholar" else who.trim, LINE)


def _legs(b, who, stride):
    for side in (1, -1):
        with b.moved(side * 24, 370, turn=side * (stride * 38 - 4)):
            b.path("M-19 0 L19 0 L15 62 L-15 62 Z").ink(darker(who.robe, 0.45), LINE)
            b.path("M-15 56 L15 56 L17 86 Q-4 92 -28 88 Q-32 74 -15 70 Z").ink(mix(INK, BROWN, 0.35), LINE)


def _arm(b, who, side, turn, weapon=None):
    with b.moved(side * 40, 250, turn=turn):
        if weapon:
            with b.moved(0, 96, turn=-turn - 13), b.moved(0, -36 if weapon == "fan" else -72, scale=1.2 if weapon == "fan" else 2.2):
                draw_thing(b, weapon, who.trim if who.trim != PAPER else RED, line=2.6 if weapon == "fan" else 1.6)
        b.circle(0, 96, 15).ink(who.skin, LINE)
        b.path("M-17 -4 Q0 -18 17 -4 Q28 44 30 82 Q0 94 -30 82 Q-28 44 -17 -4 Z").ink(who.robe, LINE)
        b.path("M-29 70 Q0 82 29 70 L30 82 Q0 94 -30 82 Z").ink(who.trim, LINE * 0.7)


def _robe(b, who, sway):
    hem = 424 if who.female else 400
    b.path(f"M-44 238 Q0 222 44 238 Q52 320 {72 + sway} {hem} Q0 {hem + 20} {sway - 72} {hem} Q-52 320 -44 238 Z").ink(who.robe, LINE)
    b.path(f"M{sway - 66} {hem - 9} Q0 {hem + 9} {sway + 66} {hem - 9}").stroke(who.trim, 7)
    b.path(f"M-26 342 L{sway - 36} {hem - 8} M30 342 L{sway + 40} {hem - 8}").stroke((INK, 0.25), 3)
    b.path("M-24 228 L0 270 L24 228 Z").ink(PAPER, 3)
    b.path("M-22 228 L6 272 L-4 286 L-38 236 Z M22 228 L38 236 L-22 314 L-36 308 Z").ink(who.trim, 3)
    sash = RED if who.robe != RED else NIGHT
    b.path(f"M6 330 L{sway + 4} 388 L{sway + 22} 382 L20 330 Z").ink(sash, 3)
    b.path("M-52 310 Q0 322 52 310 L56 334 Q0 346 -56 334 Z").ink(sash, LINE)
    b.circle(0, 328, 10).ink(JADE if who.female else GOLD, 3)
    if who.style == "monk":
        for bead in range(-3, 4):
            b.circle(bead * 13, 280 - bead * bead * 4.2, 8).ink(BROWN, 2.5)


def _eye(b, who):
    brow = {"fierce": "M14 154 L50 138", "merry": "M16 142 Q32 132 48 142"}.get(who.mood, "M15 146 Q32 138 49 144")
    b.path(brow).stroke(darker(who.hair, 0.25), 3.5 if who.female else 7)
    if who.mood in ("merry", "serene"):
        b.path("M17 174 Q31 158 46 174" if who.mood == "merry" else "M17 169 Q31 179 47 168").stroke(INK, 5)
    else:
        lid = "M15 168 Q30 160 49 156" if who.mood == "fierce" else "M15 167 Q30 151 49 163"
        with b.path(lid + " Q48 186 31 186 Q17 185 15 167 Z").fill(WHITE, keep=True).clipped():
            b.circle(29, 171, 11, 14).fill(darker(who.robe, 0.55)).circle(25, 167, 4).fill(WHITE)
        b.path(lid + (" L55 157" if who.female else "")).stroke(INK, 5)
    b.circle(46, 196, 13, 7).fill((RED, 0.24 if who.female else 0.09))


def _face(b, who):
    for _ in b.both_sides():
        b.circle(72, 172, 11, 15).ink(who.skin, LINE)
    b.path("M-72 150 Q-74 76 0 76 Q74 76 72 150 Q74 226 0 238 Q-74 226 -72 150 Z").fill(who.skin, keep=True).stroke(INK, LINE)
    beard = {"full": "M-71 176 Q-50 210 0 196 Q50 210 71 176 Q74 250 0 262 Q-74 250 -71 176 Z",
             "long": "M-26 222 Q0 214 26 222 Q24 270 -4 304 Q-26 266 -26 222 Z"}.get(who.beard)
    if beard:
        b.path(beard).ink(who.hair, 3)
    with b.moved(-3, 0):
        for _ in b.both_sides():
            _eye(b, who)
            if who.beard in ("moustache", "long"):
                b.path("M0 201 Q22 196 36 222 Q16 208 0 208 Z").ink(who.hair, 2)
        b.path("M1 188 L-3 194 L2 195").stroke((BROWN, 0.7), 2.5)
        if who.mood == "merry":
            b.path("M-13 209 Q0 212 13 209 Q0 232 -13 209 Z").ink(RED, 2.5)
        else:
            b.path("M-11 216 Q0 209 11 215" if who.mood == "fierce" else "M-10 212 Q0 219 10 212").stroke(RED if who.female or who.beard == "full" else INK, 3.5)
    if who.mark == "scar":
        b.path("M52 180 L36 206 M38 188 L52 196").stroke(darker(PINK), 3)
    elif who.mark == "dot":
        b.circle(-3, 146, 3.5, 6).fill(RED)
    elif who.mark == "patch":
        b.path("M-60 122 L70 184").stroke(INK, 4).circle(29, 170, 20, 18).fill(INK)
    elif who.mark == "mask":
        b.path("M-71 186 Q0 192 71 186 Q60 232 0 256 Q-60 232 -71 186 Z").ink(darker(who.robe), LINE)


def _hair_and_hat(b, who):
    if who.style == "monk":
        for spot in range(6):
            b.circle(spot % 3 * 16 - 18, 98 + spot // 3 * 14, 3.2).fill((BROWN, 0.7))
        return
    for x, y, radius in {"buns": [(-62, 78, 29), (62, 78, 29)], "high bun": [(0, 46, 34)], "topknot": [(0, 48, 24)]}.get(who.style, []):
        b.circle(x, y, radius).ink(who.hair, LINE)
    fringe = ("L66 214 Q66 150 44 122 Q24 140 4 112 Q-26 142 -50 126 Q-68 160 -66 214" if who.female
              else "L66 176 Q62 134 40 116 L30 132 Q14 120 6 106 Q-14 130 -42 134 L-44 120 Q-62 138 -66 176")
    b.path(f"M-78 164 Q-90 62 0 62 Q90 62 78 164 {fringe} Z").ink(who.hair, LINE)
    b.path("M-50 96 Q-32 78 -8 78").stroke((WHITE, 0.25), 6)
    if who.style == "straw hat":
        b.path("M0 28 L128 118 Q0 140 -128 118 Z").ink(0xD8B46E, LINE)
        b.path("M0 30 L-66 124 M0 30 L0 128 M0 30 L66 124").stroke((BROWN, 0.6), 2.5)
    elif who.style == "scholar":
        b.path("M-62 100 L-46 34 Q0 22 46 34 L62 100 Q0 84 -62 100 Z").ink(NIGHT, LINE).rect(-11, 62, 22, 18, 4).ink(JADE, 2.5)
    elif who.style == "helmet":
        b.path("M0 56 Q-12 8 44 14 Q20 30 14 58 Z").ink(RED, 3).path("M-82 126 Q-84 50 0 50 Q84 50 82 126 Z").ink(STEEL, LINE)
        b.path("M-86 112 Q0 98 86 112 L84 130 L12 120 L0 134 L-12 120 L-84 130 Z").ink(GOLD, 3)
    elif who.style == "headband":
        b.path("M-79 112 Q0 90 79 112 L79 132 Q0 110 -79 132 Z").ink(who.trim, 3)
    elif who.style in ("topknot", "high bun"):
        b.path("M-46 48 L48 40").stroke(INK, 9, keep=True).stroke(GOLD, 4).rect(-20, 58, 40, 13, 5).ink(who.trim, 3)
    else:
        for x in (-56, 56) if who.style == "buns" else (48,):
            b.star(x, 96, 17, 11).ink(PINK if who.female else who.trim, 2.5).circle(x, 96, 4).fill(GOLD)


def _draw_fighter(b, who, phase=0.0, running=False):
    """In a space 360 wide about x = 0 and 480 high, facing left."""
    wave = math.sin(phase * math.tau)
    stride = wave if running else 0
    sway = 14 + 5 * wave if running else 2 * wave
    with b.moved(0, 440 - abs(stride) * 10, turn=-7 if running else 0), b.moved(0, -440):
        _hair_behind(b, who, sway)
        _legs(b, who, stride)
        with b.moved(0, 0 if running else 2.5 * wave):
            _arm(b, who, 1, -24 - stride * 34)
            _robe(b, who, sway)
            _arm(b, who, -1, (100 if who.weapon == "fist" else 48) - stride * 10, who.weapon if who.weapon != "fist" else None)
            _face(b, who)
            _hair_and_hat(b, who)


@painter(360, 480)
def figure(b, w, h, who, aura=None):
    """The whole fighter on a clear ground, facing left, with a glow of that colour behind."""
    with b.moved(w / 2, 0, scale=h / 480):
        if aura is not None:
            b.circle(0, 250, 180).fill(glow(0, 250, 180, (aura, 0.5), (aura, 0.3), (aura, 0)))
        _draw_fighter(b, who)


@painter(180, 240)
def stride_frame(b, w, h, who, phase, running, facing=1):
    """A frame of running or standing; `facing` is 1 for right and -1 for left."""
    with b.moved(w / 2, 0, scale=(-facing * h / 480, h / 480)):
        _draw_fighter(b, who, phase, running)


@painter(108, 108)
def portrait(b, w, h, who, ground=TAN):
    with icon_tile(b, w, h, ground).clipped(), b.moved(w / 2, -h * 0.06, scale=h / 275):
        _draw_fighter(b, who)
