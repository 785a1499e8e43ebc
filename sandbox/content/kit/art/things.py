"""Items and signs, each drawn in a square of 100 about its centre."""
from kit.art.canvas import glow, painter
from kit.palette import *

WOOD = 0x9A6A3C
MAIN = None  # stands for the colour that the caller chooses

# Each thing is a list of (outline, colour): a closed outline is inked, an open one is a line.
# ("o", x, y, r) is a circle, and ("t", text, y, size) a character.
SHAPES = {
    "sword": [("M-5 18 L-5 -44 L0 -56 L5 -44 L5 18 Z", STEEL), ("M0 14 L0 -42", GREY), ("M-4 22 L4 22 L4 44 L-4 44 Z", MAIN),
              ("M-16 14 Q0 20 16 14 L12 24 L-12 24 Z", GOLD), (("o", 0, 47, 5), GOLD)],
    "sabre": [("M-6 18 Q-8 -24 8 -56 Q22 -30 8 18 Z", STEEL), ("M-3 22 L5 22 L5 44 L-3 44 Z", MAIN),
              ("M-13 17 L15 17 L15 24 L-13 24 Z", GOLD), (("o", 1, 49, 6), GOLD)],
    "spear": [("M-3 -24 L3 -24 L3 58 L-3 58 Z", WOOD), ("M0 -28 Q14 -18 11 -4 L0 -12 L-11 -4 Q-14 -18 0 -28 Z", MAIN),
              ("M0 -60 L9 -36 L0 -24 L-9 -36 Z", STEEL)],
    "staff": [("M-4 -54 L4 -54 L4 54 L-4 54 Z", MAIN), ("M-5 -56 L5 -56 L5 -38 L-5 -38 Z", GOLD), ("M-5 38 L5 38 L5 56 L-5 56 Z", GOLD)],
    "hammer": [("M-4 -14 L4 -14 L4 50 L-4 50 Z", WOOD), ("M-26 -42 L26 -42 L26 -12 L-26 -12 Z", STEEL), ("M-7 -44 L7 -44 L7 -10 L-7 -10 Z", MAIN)],
    "fan": [("M0 34 L-44 -8 Q0 -58 44 -8 Z", PAPER), ("M-44 -8 Q0 -58 44 -8 L34 2 Q0 -36 -34 2 Z", MAIN),
            ("M0 34 L-24 -25 M0 34 L0 -32 M0 34 L24 -25", BROWN), (("o", 0, 33, 4), GOLD)],
    "armour": [("M-26 -30 L-12 -36 Q0 -24 12 -36 L26 -30 L24 12 L32 38 L-32 38 L-24 12 Z", MAIN),
               ("M-24 -34 Q-46 -28 -44 -6 L-24 -10 Z", STEEL), ("M24 -34 Q46 -28 44 -6 L24 -10 Z", STEEL),
               ("M-25 10 L25 10 L26 18 L-26 18 Z", BROWN), (("o", 0, -8, 10), GOLD), ("M-10 20 L-12 37 M10 20 L12 37", INK)],
    "robe": [("M-14 -38 L14 -38 L46 -18 L38 6 L22 -4 L28 40 L-28 40 L-22 -4 L-38 6 L-46 -18 Z", MAIN),
             ("M-14 -38 L0 -18 L14 -38 L20 -34 L-8 2 L-14 -2 L-4 -14 L-20 -34 Z", PAPER), ("M-23 2 L23 2 L24 11 L-24 11 Z", GOLD)],
    "helmet": [("M0 -28 Q-6 -48 18 -46 Q8 -40 6 -26 Z", RED), ("M-32 4 L-40 36 L-18 30 L-18 4 L18 4 L18 30 L40 36 L32 4 Z", MAIN),
               ("M-32 4 Q-32 -30 0 -30 Q32 -30 32 4 Z", STEEL), ("M-35 0 L35 0 L35 9 L0 13 L-35 9 Z", GOLD)],
    "boots": [("M-6 -34 L26 -34 L24 30 L-34 30 Q-46 14 -36 6 Q-24 16 -4 4 Z", MAIN), ("M-9 -40 L29 -40 L28 -26 L-8 -26 Z", GOLD),
              ("M-36 28 L26 28 L26 38 L-32 38 Z", PAPER)],
    "ring": [("M-28 12 C-28 -24 28 -24 28 12 C28 48 -28 48 -28 12 Z M-18 12 C-18 35 18 35 18 12 C18 -11 -18 -11 -18 12 Z", GOLD),
             ("M-10 -38 L10 -38 L18 -26 L0 -8 L-18 -26 Z", MAIN)],
    "amulet": [("M-16 -44 L0 -22 L16 -44", RED), ("M0 22 L-9 46 L9 46 Z", RED), (("o", 0, 0, 26), MAIN), (("o", 0, 0, 8), PAPER)],
    "book": [("M-26 -34 L34 -34 L34 42 L-26 42 Z", PAPER), ("M-32 -40 L28 -40 L28 36 L-32 36 Z", MAIN),
             ("M-22 -40 L-22 36 M-32 -24 L-22 -24 M-32 -2 L-22 -2 M-32 20 L-22 20", PAPER),
             ("M-4 -32 L20 -32 L20 12 L-4 12 Z", PAPER), ("M2 -24 L14 -24 M8 -27 L8 -12 M2 -12 L14 -15 M2 -4 L14 -4 M4 4 L13 2", INK)],
    "fragment": [("M-30 -36 L22 -38 L14 -22 L32 -10 L20 6 L30 22 L8 28 L0 40 L-30 34 Z", PAPER), ("M-30 -36 L-18 -36 L-18 36 L-30 34 Z", MAIN),
                 ("M-8 -24 L-8 22 M3 -24 L3 4 M3 12 L3 18 M13 -10 L13 0", MUTED)],
    "scroll": [("M-30 -28 L30 -28 L30 28 L-30 28 Z", PAPER), ("M-40 -36 L-28 -36 L-28 36 L-40 36 Z", MAIN), ("M28 -36 L40 -36 L40 36 L28 36 Z", MAIN),
               ("M-14 -16 L-14 16 M0 -16 L0 6 M14 -16 L14 16", MUTED)],
    "pill": [("M-38 20 Q0 54 38 20 Z", PAPER), (("o", 0, -4, 27), MAIN), ("M-14 -2 Q-12 -18 4 -14 Q14 -8 6 2 Q-2 6 -3 -3", GOLD)],
    "bottle": [("M-6 -46 L6 -46 L6 -34 L-6 -34 Z", WOOD), (("o", 0, -20, 17), MAIN), (("o", 0, 17, 27), MAIN),
               ("M-13 -10 L13 -10 L13 -4 L-13 -4 Z", GOLD), ("M0 4 L13 18 L0 32 L-13 18 Z", PAPER)],
    "herb": [("M0 -12 Q-34 -14 -36 -40 Q-6 -40 0 -12 Z", JADE), ("M0 -12 Q34 -14 36 -40 Q6 -40 0 -12 Z", JADE),
             ("M-9 -14 Q0 -20 9 -14 Q16 12 24 42 Q8 30 1 16 Q-8 34 -22 42 Q-16 12 -9 -14 Z", PARCHMENT), (("o", 0, -34, 7), MAIN)],
    "peach": [("M4 -38 C46 -14 44 34 0 32 C-44 34 -46 -14 4 -38 Z", PINK), ("M4 -34 Q-12 0 0 30", RED),
              ("M0 32 Q-22 14 -42 32 Q-20 48 0 32 Z", JADE), ("M0 32 Q22 14 42 32 Q20 48 0 32 Z", JADE)],
    "stone": [("M-36 14 L-24 -24 L6 -38 L34 -14 L38 22 L4 36 Z", MAIN), ("M-24 -24 L-4 -2 L34 -14 M-4 -2 L4 36 M-4 -2 L-36 14", PAPER)],
    "gem": [("M-22 -30 L22 -30 L40 -8 L0 38 L-40 -8 Z", MAIN), ("M-38 -8 L38 -8 M-20 -28 L-14 -8 L0 34 L14 -8 L20 -28", PAPER)],
    "coin": [(("o", 0, 0, 38), 0xC98A45), ("M-11 -11 L11 -11 L11 11 L-11 11 Z", darker(BROWN)),
             ("M-6 -24 L6 -24 M-6 24 L6 24 M-24 -6 L-24 6 M24 -6 L24 6", BROWN)],
    "ingot": [(("o", 0, -8, 20), GOLD), ("M-46 -18 Q-20 4 0 2 Q20 4 46 -18 Q40 30 0 30 Q-40 30 -46 -18 Z", GOLD), ("M-26 10 Q-14 20 0 19", PAPER)],
    "chest": [("M-38 -4 L38 -4 L38 34 L-38 34 Z", MAIN), ("M-38 -4 Q-40 -32 -20 -32 L20 -32 Q40 -32 38 -4 Z", MAIN),
              ("M-27 -32 L-19 -32 L-19 34 L-27 34 Z", GOLD), ("M19 -32 L27 -32 L27 34 L19 34 Z", GOLD), (("o", 0, 0, 9), GOLD)],
    "key": [("M-4 -14 L4 -14 L4 22 L18 22 L18 30 L4 30 L4 36 L18 36 L18 44 L-4 44 Z", GOLD), (("o", 0, -28, 18), GOLD), (("o", 0, -28, 8), MAIN)],
    "token": [("M0 -44 L28 -26 L26 36 Q0 46 -26 36 L-28 -26 Z", GOLD), ("M0 -35 L21 -21 L19 30 Q0 37 -19 30 L-21 -21 Z", MAIN), (("t", "令", 2, 32), PAPER)],
    "egg": [("M0 -42 C28 -42 50 40 0 40 C-50 40 -28 -42 0 -42 Z", MAIN), ("M-29 6 L-16 -4 L-5 8 L6 -4 L17 8 L29 0", PAPER)],
    "soul": [("M4 -46 Q8 -24 26 -10 C48 20 20 42 0 40 C-30 42 -44 10 -22 -16 Q-18 -4 -12 -6 Q-16 -30 4 -46 Z", MAIN), (("o", 0, 16, 13), PAPER)],
    "star": [("M0 -42 L13 -14 L43 -11 L21 10 L27 40 L0 25 L-27 40 L-21 10 L-43 -11 L-13 -14 Z", MAIN)],
    "heart": [("M0 38 C-70 -10 -24 -56 0 -20 C24 -56 70 -10 0 38 Z", MAIN)],
    "shield": [("M0 -42 Q18 -30 36 -30 Q38 24 0 42 Q-38 24 -36 -30 Q-18 -30 0 -42 Z", MAIN), (("o", 0, -2, 11), GOLD)],
    "bolt": [("M14 -44 L-28 8 L-4 8 L-14 44 L28 -10 L4 -10 Z", MAIN)],
    "lock": [("M-22 -4 C-28 -54 28 -54 22 -4 L12 -4 C16 -38 -16 -38 -12 -4 Z", STEEL), ("M-30 -6 L30 -6 L30 38 L-30 38 Z", MAIN), (("o", 0, 14, 6), INK)],
    "flag": [("M-28 -38 L40 -20 L-28 12 Z", MAIN), ("M-34 -44 L-27 -44 L-27 44 L-34 44 Z", WOOD)],
    "temple": [("M-26 4 L26 4 L26 36 L-26 36 Z", PAPER), ("M-8 14 L8 14 L8 36 L-8 36 Z", BROWN), ("M-16 -20 L16 -20 L16 -4 L-16 -4 Z", PAPER),
               ("M-46 0 Q-26 0 -18 -10 L18 -10 Q26 0 46 0 L36 10 L-36 10 Z", MAIN), ("M-34 -26 Q-12 -26 0 -44 Q12 -26 34 -26 L26 -17 L-26 -17 Z", MAIN)],
    "cards": [("M-42 -22 L-4 -36 L16 24 L-22 38 Z", PAPER), ("M-6 -38 L40 -30 L28 38 L-18 30 Z", MAIN), (("o", 11, 0, 11), GOLD)],
    "bag": [("M-12 -22 L-22 -40 Q0 -32 22 -40 L12 -22 C52 4 44 40 0 40 C-44 40 -52 4 -12 -22 Z", MAIN), ("M-15 -25 L15 -25 L15 -17 L-15 -17 Z", GOLD), (("o", 0, 12, 11), GOLD)],
    "letter": [("M-40 -26 L40 -26 L40 28 L-40 28 Z", PAPER), ("M-39 -25 L0 6 L39 -25", INK), (("o", 0, 6, 9), MAIN)],
    "packet": [("M-30 -42 L30 -42 L30 42 L-30 42 Z", RED), ("M-29 -26 Q0 0 29 -26", GOLD), (("o", 0, -10, 9), GOLD), (("t", "福", 20, 26), GOLD)],
    "lantern": [("M0 -46 L0 -30 M-5 32 L-6 46 M5 32 L6 46", GOLD), ("M-14 -34 L14 -34 L14 34 L-14 34 Z", GOLD),
                ("M0 -28 C52 -28 52 28 0 28 C-52 28 -52 -28 0 -28 Z", MAIN), ("M-6 -27 Q-32 0 -6 27 M6 -27 Q32 0 6 27", GOLD)],
    "trophy": [("M-22 -28 C-54 -32 -44 4 -16 2 M22 -28 C54 -32 44 4 16 2", ORANGE), ("M-26 -38 L26 -38 Q28 8 6 14 L8 28 L-8 28 L-6 14 Q-28 8 -26 -38 Z", GOLD),
               ("M-22 28 L22 28 L22 40 L-22 40 Z", MAIN)],
    "dice": [("M-32 -32 L32 -32 L32 32 L-32 32 Z", PAPER), (("o", 0, 0, 7), MAIN), (("o", -17, -17, 5), INK), (("o", 17, 17, 5), INK)],
    "target": [(("o", 0, 0, 42), PAPER), (("o", 0, 0, 30), MAIN), (("o", 0, 0, 18), PAPER), (("o", 0, 0, 7), MAIN)],
    "speech": [("M-14 20 C-58 14 -52 -36 0 -36 C54 -36 54 24 4 22 L-20 40 Z", PAPER), (("o", -17, -7, 4), MAIN), (("o", 0, -7, 4), MAIN), (("o", 17, -7, 4), MAIN)],
    "cog": [("M-8 -42 L8 -42 L11 -29 L20 -24 L32 -28 L40 -14 L31 -5 L31 5 L40 14 L32 28 L20 24 L11 29 L8 42 L-8 42 L-11 29 L-20 24 L-32 28 L-40 14 "
             "L-31 5 L-31 -5 L-40 -14 L-32 -28 L-20 -24 L-11 -29 Z", STEEL), (("o", 0, 0, 13), MAIN)],
    "tick": [("M-40 2 L-26 -12 L-10 8 L28 -36 L42 -22 L-10 38 Z", MAIN)],
    "cross": [("M-34 -22 L-22 -34 L0 -12 L22 -34 L34 -22 L12 0 L34 22 L22 34 L0 12 L-22 34 L-34 22 L-12 0 Z", MAIN)],
    "plus": [("M-9 -34 L9 -34 L9 -9 L34 -9 L34 9 L9 9 L9 34 L-9 34 L-9 9 L-34 9 L-34 -9 L-9 -9 Z", MAIN)],
    "minus": [("M-34 -9 L34 -9 L34 9 L-34 9 Z", MAIN)],
    "arrow": [("M-38 -13 L2 -13 L2 -34 L42 0 L2 34 L2 13 L-38 13 Z", MAIN)],
    "chevron": [("M-22 -28 L-8 -40 L30 0 L-8 40 L-22 28 L4 0 Z", MAIN)],
}
SLANTED = ("sword", "sabre", "spear", "staff", "hammer", "key")


def draw_thing(b, kind, colour, line=3):
    for shape, paint in SHAPES[kind]:
        paint = colour if paint is MAIN else paint
        if shape[0] == "o":
            b.circle(*shape[1:]).ink(paint, line)
        elif shape[0] == "t":
            b.text(shape[1], 0, *shape[2:]).bold(paint, shape[3])
        elif shape.endswith("Z"):
            b.path(shape).ink(paint, line)
        else:
            b.path(shape).stroke(paint, line * 0.8)


@painter(64, 64)
def thing(b, w, h, kind, colour=RED, turn=0):
    """One of SHAPES on a clear ground. Arrows point right until they are turned (clockwise)."""
    with b.moved(w / 2, h / 2, turn=turn + (45 if kind in SLANTED else 0), scale=min(w, h) / 100):
        draw_thing(b, kind, colour, line=3 if w > 48 else 4.5)


def icon_tile(b, w, h, colour):
    """Paints an icon's ground, which leaves a rim for the frame behind it, and traces it again."""
    def tile():
        return b.rect(w * 0.055, h * 0.055, w * 0.89, h * 0.89, w * 0.1)
    tile().fill(glow(w / 2, h * 0.4, w * 0.7, lighter(colour, 0.86), lighter(colour, 0.35)), keep=True).stroke(darker(colour, 0.5), 1.5)
    return tile()


@painter(108, 108)
def item_icon(b, w, h, kind, colour=RED, ground=TAN):
    with icon_tile(b, w, h, ground).clipped():
        b.draw(thing(kind, colour), w * 0.11, h * 0.11, w * 0.78)


@painter(360, 480)
def item_picture(b, w, h, kind, colour=RED):
    """An item at the size of a card's picture."""
    b.circle(w / 2, h / 2, w / 2).fill(glow(w / 2, h / 2, w / 2, (lighter(GOLD, 0.6), 0.9), (GOLD, 0.35), (GOLD, 0)))
    with b.moved(w / 2, h / 2, turn=35 if kind in SLANTED else 0, scale=w / 125):
        draw_thing(b, kind, colour, line=1.8)
