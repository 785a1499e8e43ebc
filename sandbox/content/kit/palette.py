"""The theme's colours, as 0xRRGGBB."""

INK = 0x2B2420
NIGHT = 0x22303B
PAPER = 0xFBF3DF
PARCHMENT = 0xEBDBB7
TAN = 0xB99A66
BROWN = 0x7A5636
MUTED = 0x7D6B55
WHITE = 0xFFFFFF
STEEL = 0xC9D3D9
SKIN = 0xF7D9B8

RED = 0xB0352B
ORANGE = 0xD9782D
GOLD = 0xE3B24F
JADE = 0x3E8468
BLUE = 0x3C6C9E
PURPLE = 0x7B4E9A
PINK = 0xDD8496
GREY = 0x8C8880

HUES = (RED, JADE, BLUE, PURPLE, ORANGE, PINK, NIGHT, BROWN)
STAR_COLOURS = {1: GREY, 2: JADE, 3: BLUE, 4: PURPLE, 5: ORANGE}


def channels(colour):
    return colour >> 16 & 255, colour >> 8 & 255, colour & 255


def mix(first, second, share):
    red, green, blue = (round(a + (b - a) * share) for a, b in zip(channels(first), channels(second)))
    return red << 16 | green << 8 | blue


def lighter(colour, share=0.3):
    return mix(colour, 0xFFFBF0, share)


def darker(colour, share=0.3):
    return mix(colour, 0x14100E, share)
