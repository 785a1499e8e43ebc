"""The theme's furniture: panels, buttons, bars, badges and lettering."""
import math
import random

import cairo

from kit.art.canvas import glow, gradient, painter, text_width
from kit.palette import *


@painter(4, 4)
def blank(b, w, h):
    """Nothing to see."""


@painter(4, 4)
def flat(b, w, h, colour, alpha=1):
    b.rect(0, 0, w, h).fill((colour, alpha))


@painter(4, 4)
def _cropped(b, w, h, art, top):
    b.draw(art, 0, -top)


def cropped(art, top, height):
    """A horizontal band of a picture."""
    return _cropped(art, top).sized(art.width, height)


@painter(4, 4)
def _shaded(b, w, h, art, paint, blend):
    # On a group of its own: the operators below would reach what another picture drew first.
    b.context.push_group()
    b.context.push_group()
    b.draw(art, 0, 0, w, h)
    shape = b.context.pop_group()
    b.context.set_source(shape)
    b.context.paint()
    b.context.set_operator(cairo.OPERATOR_HSL_SATURATION if blend else cairo.OPERATOR_ATOP)
    b.context.set_source(gradient(0, 0, 0, h, paint, paint))
    b.context.paint()
    if blend:  # cut out afterwards: blending through a mask tints what is half transparent
        b.context.set_operator(cairo.OPERATOR_DEST_IN)
        b.context.set_source(shape)
        b.context.paint()
    b.context.pop_group_to_source()
    b.context.paint()


def pressed(art):
    return _shaded(art, (INK, 0.28), False).sized(art.width, art.height)


def greyed(art):
    return _shaded(art, GREY, True).sized(art.width, art.height)


@painter(4, 4)
def _layered(b, w, h, below, above, share):
    b.draw(below, 0, 0, w, h)
    width = min(w, h * above.width / above.height) * share
    b.draw(above, (w - width) / 2, (h - width * above.height / above.width) / 2, width)


def layered(below, above, share=0.7):
    """One picture centred on another, at that share of its size."""
    return _layered(below, above, share).sized(below.width, below.height)


def _corner_frets(b, w, h, inset, colour):
    for x, y, across, down in ((inset, inset, 1, 1), (w - inset, inset, -1, 1),
                               (inset, h - inset, 1, -1), (w - inset, h - inset, -1, -1)):
        with b.moved(x, y, scale=(across, down)):
            b.path("M0 34 L0 0 L34 0 M7 24 L7 7 L24 7 L24 16 L15 16").stroke(colour, 2.5)


@painter(320, 120)
def plate(b, w, h, tone="paper"):
    """A panel's ground. Between its top and bottom 64 it is the same all the way down."""
    if tone == "dialog":
        b.rect(2, 2, w - 4, h - 4, 20).fill(darker(BROWN, 0.45), keep=True).stroke(INK, 3)
        b.rect(6, 6, w - 12, h - 12, 16).stroke((GOLD, 0.8), 1.5)
        b.rect(11, 11, w - 22, h - 22, 12).fill(gradient(0, 0, w, 0, PARCHMENT, *[lighter(PARCHMENT, 0.4)] * 4, PARCHMENT))
        _corner_frets(b, w, h, 20, TAN)
    elif tone in ("ink", "night"):
        alpha = 1 if tone == "night" else 0.95  # night hides all that lies under it
        b.rect(1, 1, w - 2, h - 2, 14).fill(gradient(0, 0, w, 0, (NIGHT, alpha), (mix(NIGHT, BLUE, 0.14), alpha - 0.02 * (alpha < 1)), (NIGHT, alpha)))
        b.rect(5, 5, w - 10, h - 10, 10).stroke((GOLD, 0.55), 1.5)
    elif tone == "band":
        b.rect(0, 0, w, h).fill(gradient(0, 0, w, 0, darker(NIGHT), NIGHT, darker(NIGHT)))
        b.rect(0, 0, w, 2).rect(0, h - 2, w, 2).fill(darker(GOLD, 0.2))
    elif tone == "well":
        b.rect(1, 1, w - 2, h - 2, 10).fill((BROWN, 0.13), keep=True).stroke((BROWN, 0.3), 1.5)
    elif tone == "shade":
        b.rect(0, 0, w, h, 12).fill((darker(NIGHT, 0.5), 0.62))
    else:
        edge = {"paper": TAN, "gold": ORANGE}[tone]
        b.rect(2, 4, w - 4, h - 4, 13).fill((BROWN, 0.25))
        b.rect(2, 1, w - 4, h - 5, 12).fill(PAPER if tone == "paper" else lighter(GOLD, 0.62), keep=True).stroke(edge, 2)
        b.rect(7, 6, w - 14, h - 15, 8).stroke((edge, 0.3), 1)


@painter(180, 68)
def button_face(b, w, h, colour=RED):
    b.rect(2, 5, w - 4, h - 6, 14).fill((INK, 0.3))
    b.rect(2, 2, w - 4, h - 7, 13).fill(gradient(0, 0, 0, h, lighter(colour, 0.16), colour, darker(colour, 0.25)), keep=True)
    b.stroke(darker(colour, 0.55), 2)
    b.rect(6, 6, w - 12, h - 15, 9).stroke((lighter(GOLD, 0.4), 0.65), 1.3)


@painter(160, 60)
def tab_face(b, w, h, chosen=False):
    colour = RED if chosen else mix(BROWN, TAN, 0.3)
    top = 1 if chosen else 5
    b.rect(1, top, w - 2, h + 20, 14).fill(gradient(0, 0, 0, h, lighter(colour, 0.12), darker(colour, 0.18)), keep=True)
    b.stroke(darker(colour, 0.5), 2)
    b.rect(1, h - 4, w - 2, 4).fill(GOLD if chosen else darker(colour, 0.4))


@painter(440, 76)
def brush_stroke(b, w, h, colour=INK):
    """A dry stroke of a broad brush, as the ground of a title."""
    bristles = random.Random(w * 1000 + h)
    for step in range(46):
        share = step / 45
        taper = abs(share - 0.5) ** 3 * min(w * 0.9, 420)
        y = h * (0.13 + 0.74 * share)
        left, right = 6 + taper * 0.7 + bristles.uniform(0, 24), w - 6 - taper - bristles.uniform(0, 46)
        b.path(f"M{left} {y + 2} Q{w / 2} {y - 3} {right} {y}").stroke((colour, 0.85), bristles.uniform(0.03, 0.08) * h)


@painter(340, 64)
def plaque(b, w, h, colour=RED):
    """A title board with pointed ends."""
    def board(inset):
        tip = h / 2.4
        return b.polygon([(inset * 1.4, h / 2), (tip + inset / 2, inset), (w - tip - inset / 2, inset), (w - inset * 1.4, h / 2),
                          (w - tip - inset / 2, h - inset), (tip + inset / 2, h - inset)])
    board(2).fill(gradient(0, 0, 0, h, lighter(colour, 0.1), darker(colour, 0.25)), keep=True).stroke(darker(colour, 0.6), 2.5)
    board(7).stroke(GOLD, 1.5)


@painter(400, 14)
def rule_line(b, w, h, colour=TAN):
    b.rect(0, h / 2 - 1, w, 2).fill(gradient(0, 0, w, 0, (colour, 0), colour, colour, (colour, 0)))
    b.star(w / 2, h / 2, 7, 5, 2).fill(colour)


@painter(300, 22)
def bar_track(b, w, h):
    b.rect(1, 1, w - 2, h - 2, h / 2).fill((darker(NIGHT), 0.85), keep=True).stroke(TAN, 1.5)


@painter(294, 16)
def bar_fill(b, w, h, colour=JADE):
    b.rect(0, 0, w, h, h / 2).fill(gradient(0, 0, 0, h, lighter(colour, 0.45), colour, darker(colour, 0.15)))


@painter(108, 108)
def frame(b, w, h, colour=TAN):
    """The coloured mount behind an icon."""
    b.rect(1, 1, w - 2, h - 2, 15).fill(gradient(0, 0, w, h, lighter(colour, 0.45), colour, darker(colour, 0.2)), keep=True)
    b.stroke(darker(colour, 0.55), 2)


@painter(108, 108)
def socket(b, w, h):
    """An empty place for an icon."""
    b.rect(2, 2, w - 4, h - 4, 14).fill(glow(w / 2, h / 2, w * 0.7, mix(PARCHMENT, TAN, 0.3), TAN), keep=True).stroke(BROWN, 2)
    b.rect(8, 8, w - 16, h - 16, 9).stroke((BROWN, 0.35), 1.5)


@painter(116, 116)
def highlight(b, w, h, colour=GOLD):
    """A glowing outline around what is chosen."""
    for width, alpha in ((10, 0.25), (7, 0.45), (4, 1)):
        b.rect(5, 5, w - 10, h - 10, 15).stroke((colour, alpha), width)


@painter(96, 96)
def medallion(b, w, h, colour=NIGHT):
    radius = min(w, h) / 2
    b.circle(w / 2, h / 2, radius - 1.5).fill(gradient(0, 0, w, h, lighter(GOLD), darker(GOLD)), keep=True).stroke(INK, 2)
    b.circle(w / 2, h / 2, radius * 0.88 - 1).fill(glow(w * 0.42, h * 0.36, radius * 1.2, lighter(colour), darker(colour, 0.2)))


@painter(44, 44)
def disc(b, w, h, text="", colour=RED):
    """A round or pill-shaped badge."""
    b.rect(1.5, 1.5, w - 3, h - 3, h).fill(gradient(0, 0, 0, h, lighter(colour, 0.15), darker(colour, 0.15)), keep=True)
    b.stroke(PAPER, 2)
    b.text(text, w / 2, h / 2, h * 0.58, fit=w * 0.78).bold(WHITE, h * 0.58)


@painter(120, 60)
def stamp(b, w, h, text, colour=RED):
    """A seal's print, slightly askew: "Claimed", "Sold out"."""
    with b.moved(w / 2, h / 2, turn=-8):
        b.rect(-w * 0.45, -h * 0.34, w * 0.9, h * 0.68, 7).fill((PAPER, 0.85), keep=True).stroke(colour, 3)
        b.text(text, 0, 0, h * 0.42, fit=w * 0.78).bold(colour, h * 0.42)


@painter(4, 4)
def _lettering(b, w, h, text, colour, outline):
    size = h / 1.35
    paint = gradient(0, h * 0.2, 0, h * 0.8, lighter(colour, 0.5), colour)
    b.text(text, w / 2, h / 2, size, fit=w - size * 0.2).bold(paint, size, outline)


def lettering(text, size=48, colour=GOLD, outline=INK):
    """A word or digit as a picture."""
    return _lettering(text, colour, outline).sized(text_width(text, size) + size * 0.24, size * 1.35)


@painter(320, 320)
def rays(b, w, h, colour=GOLD):
    """Light behind a prize."""
    radius = min(w, h) / 2
    light = glow(0, 0, radius, (lighter(colour, 0.6), 0.95), (colour, 0.5), (colour, 0))
    for ray in range(14):
        with b.moved(w / 2, h / 2, turn=ray * 360 / 14):
            b.polygon([(0, 0), (radius, -radius * 0.11), (radius, radius * 0.11)]).fill(light)
    b.circle(w / 2, h / 2, radius).fill(glow(w / 2, h / 2, radius * 0.7, (lighter(colour, 0.6), 0.8), (colour, 0)))


@painter(200, 56)
def shadow(b, w, h):
    with b.moved(w / 2, h / 2, scale=(w / 2, h / 2)):
        b.circle(0, 0, 1).fill(glow(0, 0, 1, (INK, 0.45), (INK, 0.3), (INK, 0)))


@painter(220, 300)
def card_back(b, w, h, colour=RED, sign="武"):
    b.draw(frame(GOLD), 0, 0, w, h)
    b.rect(7, 7, w - 14, h - 14, 10).fill(glow(w / 2, h / 2, h * 0.6, lighter(colour, 0.1), darker(colour, 0.4)))
    _corner_frets(b, w, h, 16, GOLD)
    b.circle(w / 2, h / 2, w * 0.27).stroke(GOLD, 3)
    b.text(sign, w / 2, h / 2, w * 0.32).bold(GOLD, w * 0.32)


@painter(256, 256)
def burst(b, w, h, progress, colour=GOLD):
    """One frame of a flash that throws sparks; `progress` runs from 0 to 1."""
    radius, fade = min(w, h) / 2, 1 - progress ** 2
    sparks = random.Random(7)
    with b.moved(w / 2, h / 2):
        reach = radius * (0.35 + 0.6 * progress)
        b.circle(0, 0, reach).fill(glow(0, 0, reach, (WHITE, fade), (colour, 0.6 * fade), (colour, 0)))
        b.star(0, 0, reach, reach * 0.16, 4).fill((WHITE, fade * (1 - progress)))
        b.circle(0, 0, reach * 0.85).stroke((lighter(colour), fade * 0.8), 7 * (1 - progress) + 1)
        for _ in range(18):
            angle, far = sparks.uniform(0, math.tau), reach * sparks.uniform(0.6, 1)
            x, y = math.cos(angle) * far, math.sin(angle) * far
            b.path(f"M{x * 0.78} {y * 0.78} L{x} {y}").stroke((colour, fade), 4)


@painter(256, 256)
def slash(b, w, h, progress, colour=WHITE):
    """One frame of a blade's arc."""
    with b.moved(w / 2, h / 2, turn=-50 + 70 * progress, scale=min(w, h) / 256 * (0.8 + 0.2 * progress)):
        fade = 1 - progress ** 3
        b.path("M-120 20 Q0 -120 120 20 Q0 -50 -120 20 Z").fill(gradient(-120, 0, 120, 0, (colour, 0), (colour, fade), (WHITE, fade)))
