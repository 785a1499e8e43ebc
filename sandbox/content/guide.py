"""The guide for new players: her talk window, her hand and the frames around what is to be touched."""
from catalogue import LOOKS, item_id
from kit import *

STEPS = Table("config/etc/newhand_guide.csv",
              "id window tag - type first second third - talk condition "
              "needs_first needs_second needs_third -",
              talk="null")


@painter(110, 76)
def hand(b, w, h):
    """Points to the left."""
    b.path("M88 22 Q70 8 56 8 Q48 12 56 22 L10 22 Q0 29 10 36 L42 36 Q34 42 42 47 Q36 53 45 57 Q42 66 54 67 "
           "Q76 70 88 60 Z").ink(SKIN, 3)
    b.path("M42 36 L56 36 M42 47 L56 47 M45 57 L58 57").stroke(BROWN, 2)
    b.rect(84, 14, 22, 54, 5).ink(RED, 3).rect(84, 14, 7, 54, 3).ink(GOLD, 2)


@painter(200, 200)
def focus_frame(b, w, h, across, down):
    """Glows around a target that leaves these shares of the picture free on each side."""
    for width, colour, alpha in ((26, GOLD, 0.2), (18, GOLD, 0.35), (10, RED, 0.9), (5, lighter(GOLD), 1)):
        b.rect(w * across - 4, h * down - 4, w * (1 - 2 * across) + 8, h * (1 - 2 * down) + 8, 18)
        b.stroke((colour, alpha), width)


TALK = panel(row(image(portrait(LOOKS[item_id("Tea Girl Mei")], JADE)).w(132),
                 column(label("Mei", BODY, "accent"), label(lines=3).tag(talk=10201), gap=2).grow(), gap=18),
             tone="dialog").pad(30, 24).w(690)

layout("guideintro",
       tap_area().tag(go_on=109),
       TALK.tag(panel=102).at("top", dy=-420).holding(
           image(thing("chevron", RED, 90)).size(32, 32).tag(arrow=10202).at("bottom-right", -44, 26)),
       image(focus_frame(0.14, 0.14)).tag(frame=104),
       image(focus_frame(0.07, 0.16)).size(348, 106).tag(marker=105),
       image(hand()).tag(pointer=103))
