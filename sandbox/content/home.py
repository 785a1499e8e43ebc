"""The home page with the bars that frame the main scene, and the backdrop of the story."""
from kit import *
from kit.art.things import draw_thing

texts({
    34: "You have reached level %d!", 110: " min", 146: "VIP %d", 160: "This is not open yet.",
    163: "Opens with chapter %d, scenario %d.", 164: "This place opens at level %d.",
    504: "Your heroes can now learn harder arts.", 506: "Your heroes can now carry a secret book.",
    508: "Your formation now holds %d heroes.",
})

STRIP_HEIGHT = 116
# Either of the top bar and the home page may be in front, so each paints only its own part of the view.
VALLEY = landscape("dawn", seed=4, horizon=0.5)
SKY_END = 410


# The village

def _roof(b, y, half, colour, rise=30):
    """A tiled roof with upturned eaves, whose lower edge lies at y."""
    ridge = half * 0.52
    b.path(f"M{-half - 8} {y - 16} Q{-half * 0.7} {y - 8} {-ridge} {y - rise} L{ridge} {y - rise} "
           f"Q{half * 0.7} {y - 8} {half + 8} {y - 16} Q{half} {y} {half - 12} {y} L{12 - half} {y} "
           f"Q{-half} {y} {-half - 8} {y - 16} Z").ink(colour, 2.2)
    for step in range(-4, 5):
        b.path(f"M{step * ridge / 4.6} {y - rise + 4} L{step * half / 5.2} {y - 3}").stroke((INK, 0.22), 1.3)
    b.path(f"M{-ridge - 7} {y - rise - 6} Q{-ridge} {y - rise} {8 - ridge} {y - rise} "
           f"L{ridge - 8} {y - rise} Q{ridge} {y - rise} {ridge + 7} {y - rise - 6}").stroke(INK, 6, keep=True).stroke(GOLD, 3)


def _storey(b, y, half, height, wall=PAPER):
    """Walls between red posts, with a lit door, standing on y."""
    b.rect(-half, y - height, 2 * half, height).ink(wall, 2)
    for x in (-half, -half * 0.38, half * 0.38, half):
        b.rect(x - 3, y - height, 6, height).ink(RED, 1.5)
    b.rect(-half * 0.24, y - height * 0.72, half * 0.48, height * 0.72).ink(lighter(ORANGE, 0.25), 1.5)
    for _ in b.both_sides():
        b.circle(half * 0.69, y - height * 0.48, min(half * 0.15, height * 0.2)).ink(BROWN, 1.2)


def _terrace(b, half):
    b.rect(-half, -12, 2 * half, 12, 2).ink(lighter(GREY, 0.45), 2)
    b.path("M-20 -12 L20 -12 L26 2 L-26 2 Z").ink(lighter(GREY, 0.6), 1.5)


def _thing_at(b, kind, colour, x, y, scale, turn=0):
    with b.moved(x, y, turn=turn, scale=scale):
        draw_thing(b, kind, colour, line=1.8 / scale)


def _hall(b):
    _terrace(b, 78)
    _storey(b, -12, 60, 54)
    _roof(b, -62, 82, GOLD, 44)
    for _ in b.both_sides():
        _thing_at(b, "lantern", RED, 74, -46, 0.26)


def _library(b):
    _terrace(b, 74)
    _storey(b, -12, 58, 46)
    _storey(b, -74, 40, 40)
    _roof(b, -54, 76, BLUE, 24)
    _roof(b, -108, 58, BLUE, 30)
    _thing_at(b, "book", JADE, 66, -20, 0.42, 12)


def _pagoda(b):
    _terrace(b, 54)
    b.path("M0 -150 L0 -176").stroke(INK, 6, keep=True).stroke(GOLD, 3).circle(0, -166, 6).ink(GOLD, 1.5)
    for level, half in enumerate((38, 32, 26)):
        _storey(b, -12 - 46 * level, half, 36)
    for level, half in enumerate((54, 47, 40)):
        _roof(b, -42 - 46 * level, half, JADE, 20)


def _gate(b):
    for _ in b.both_sides():
        for x, height in ((36, 116), (74, 72)):
            b.rect(x - 5, -height, 10, height).ink(RED, 2)
            b.rect(x - 9, -12, 18, 14, 2).ink(lighter(GREY, 0.5), 1.5)
        b.rect(36, -70, 42, 9).ink(RED, 1.5)
        with b.moved(62, 0):
            _roof(b, -70, 26, NIGHT, 20)
        _thing_at(b, "lantern", RED, 55, -46, 0.28)
    b.rect(-44, -116, 88, 30).ink(RED, 2).rect(-27, -114, 54, 26, 3).ink(NIGHT, 1.5)
    b.text("江湖", 0, -101, 19).bold(GOLD, 19)
    _roof(b, -116, 62, NIGHT, 32)


def _ring(b):
    for _ in b.both_sides():
        b.rect(64, -128, 5, 96).ink(BROWN, 1.5).path("M69 -126 L96 -116 L69 -94 Z").ink(GOLD, 1.8)
    b.circle(0, -84, 40).ink(RED, 2.2).circle(0, -84, 32).ink(PAPER, 1.5).text("武", 0, -84, 40).bold(INK, 40)
    b.path("M-66 -48 L66 -48 L84 -24 L-84 -24 Z").ink(RED, 2).rect(-84, -24, 168, 24).ink(BROWN, 2)
    b.path("M-16 -24 L16 -24 L22 2 L-22 2 Z").ink(TAN, 1.5)
    b.path("M-18 -15 L18 -15 M-20 -6 L20 -6").stroke(INK, 1.2)


def _camp(b):
    b.rect(-2, -146, 4, 40).ink(BROWN, 1.5).path("M2 -146 L40 -136 L2 -122 Z").ink(RED, 1.8)
    b.path("M-64 -58 L64 -58 L72 0 L-72 0 Z").ink(PAPER, 2)
    b.path("M0 -56 Q6 -20 24 0 L-24 0 Q-6 -20 0 -56 Z").ink(NIGHT, 1.5)
    b.path("M0 -112 Q30 -72 76 -60 L74 -48 Q0 -38 -74 -48 L-76 -60 Q-30 -72 0 -112 Z").ink(PURPLE, 2.2)
    b.path("M-73 -56 Q0 -46 73 -56").stroke(GOLD, 3)
    for _ in b.both_sides():
        _thing_at(b, "spear", RED, 78, -44, 0.78, 8)


def _cave(b):
    rock = mix(GREY, BLUE, 0.2)
    b.path("M-84 0 L-70 -52 L-46 -70 L-30 -118 L2 -128 L24 -92 L48 -98 L68 -52 L86 0 Z").ink(rock, 2.2)
    b.path("M-30 -116 L-16 -78 L-44 -68 M24 -92 L34 -62 L62 -48").stroke((INK, 0.35), 1.6)
    depths = glow(0, -6, 54, lighter(JADE), NIGHT, INK)
    b.path("M-30 0 Q-34 -60 0 -62 Q34 -60 30 0 Z").fill(depths, keep=True).stroke(INK, 2)
    for x, y in ((-66, -8), (-52, -4), (62, -6), (-28, -112)):
        b.circle(x, y, 16, 10).ink(JADE, 1.5)


HOUSES = dict(hall=_hall, library=_library, pagoda=_pagoda, gate=_gate, ring=_ring, camp=_camp, cave=_cave)


@painter(200, 210)
def building(b, w, h, kind, name):
    """A house of the village above its name. The picture's width decides the scale."""
    with b.moved(w / 2, h - 34, scale=w / 200):
        b.draw(pieces.shadow(), -100, -22, 200, 40)
        HOUSES[kind](b)
    b.draw(pieces.plaque(RED if name == "Story" else NIGHT), w / 2 - 72, h - 42, 144, 40)
    b.text(name, w / 2, h - 22, 22, fit=108).bold(PAPER, 22)


@painter(720, 1280)
def village_ground(b, w, h):
    b.draw(VALLEY, 0, 0, w, h)
    road = lighter(PARCHMENT, 0.35)
    b.path("M220 1000 C300 900 310 820 336 770 C200 760 110 730 90 690 L130 690 C180 730 300 740 360 738 "
           "C440 738 560 730 600 690 L640 690 C610 740 500 762 388 770 C410 830 430 900 500 1000 Z")
    b.fill((road, 0.75))


def house(kind, name, width, height, dx, foot):
    """`dx` is from the middle of the screen, and `foot` from its top."""
    return picture_button(building(kind, name).sized(width, height)).at("bottom", dx, SCREEN_HEIGHT - foot)


@painter(112, 104)
def emblem(b, w, h, sign, colour, ground, name):
    """A sign on a medallion above its name."""
    side = h - 26
    b.draw(pieces.layered(pieces.medallion(ground), thing(sign, colour), 0.66), (w - side) / 2, 0, side, side)
    b.text(name, w / 2, h - 14, 21, fit=w - 6).bold(PAPER, 21, INK)


def emblem_button(name, sign, colour=RED, ground=NIGHT):
    return picture_button(emblem(sign, colour, ground, name))


def count_badge(**tag):
    return badge(label().tag(**tag)).at("top-right", -6, 2)


@painter(116, 116)
def formation_place(b, w, h, sign):
    b.draw(pieces.socket(), 4, 4, w - 8, h - 8)
    b.draw(thing(sign, TAN if sign == "plus" else GREY), w * 0.28, h * 0.28, w * 0.44)


@painter(52, 52)
def chat_bubble(b, w, h, unread):
    b.draw(pieces.layered(pieces.medallion(JADE), thing("speech", INK), 0.62), 2, 2, w - 4, h - 4)
    if unread:
        b.draw(pieces.disc("!"), w - 24, 0, 24, 24)


pictures(IMAGES, {
    "homepage/wujiang": formation_place("plus"), "card/gridlock": formation_place("lock"),
    "homepage/liaotian": chat_bubble(False), "homepage/liaotian1": chat_bubble(True),
})


def _slot(index):
    card = picture_button(pieces.blank(), kind="CardButton").size(ICON, ICON)
    card.set(WindowID=1001 + 1000 * index)
    return image(IMAGES + "homepage/wujiang.png").tag(f"slot{index}", 1000 + 1000 * index).holding(card)


FORMATION = panel(row(map(_slot, range(5)), justify="even", gap=0), tone="ink").pad(8, top=30, bottom=12)
FORMATION.w(700).holding(
    image(pieces.plaque(BROWN)).size(220, 42).holding(label("Formation", SMALL, align="centre"))
    .at("top", dy=16))

layout("homepage",
       image(pieces.cropped(village_ground(), SKY_END, SCREEN_HEIGHT - SKY_END)).at("bottom"),
       house("pagoda", "Trials", 170, 196, -268, 722).tag(trials=10007),
       house("hall", "Seats", 170, 140, -92, 690).tag(seat=10005),
       house("camp", "Rivals", 164, 164, 92, 690).tag(pvp=10003),
       house("cave", "Caves", 170, 156, 268, 722).tag(instances=10004),
       image(pieces.rays()).size(330, 330).at("bottom", dy=290).tag(rays=10008),
       house("library", "Library", 204, 190, -250, 946).tag(books=10002)
       .holding(count_badge(book_badge=100022)),
       house("ring", "Arena", 204, 176, 250, 946).tag(arena=10006),
       house("gate", "Story", 276, 252, 0, 960).tag(story=10001),
       row(emblem_button("Portal", "temple", BLUE).tag(entrance=201),
           emblem_button("Rebate", "ingot", ground=RED).tag(kickback=10000),
           emblem_button("Events", "lantern").tag(activities=10009)
           .holding(count_badge(activity_badge=100092)),
           gap=0).at("top-right", -8, -SKY_END - 4),
       FORMATION.at("bottom", dy=TAB_BAR_HEIGHT + 8))


# The bars

def _supply(name, sign, colour, weight=1, **tag):
    return panel(row(icon(sign, colour, 34),
                     column(caption(name, 15), label(size=SMALL).tag(**tag), gap=-4).grow(), gap=6),
                 tone="shade", justify="centre").pad(8, 2).grow(weight)


layout("mainherobar", panel(
    row(image(pieces.medallion(RED)).size(104, 104).holding(
            column(label("Level", 17, PAPER, "centre"), label(size=TITLE, align="centre").tag(level=1002),
                   gap=-6, justify="centre")),
        column(row(label(size=LARGE - 2).tag(name=1001),
                   image(pieces.plaque()).size(116, 36).holding(label("", 20, PAPER, "centre").tag(vip=1007)),
                   stat("Power", label(colour="accent").w(104).tag(strength=1009), "sword")).h(44),
               # Silver has the longest amounts, such as 9999×10K.
               row(_supply("Gold", "ingot", GOLD, gold=1003),
                   _supply("Silver", "coin", GOLD, 1.3, money=1004),
                   _supply("Energy", "bolt", GOLD, health=1006),
                   _supply("Stamina", "heart", RED, stamina=1005), gap=6).h(56), gap=6).grow()),
    tone="band").pad(12, 10).h(HERO_BAR_HEIGHT).at("top", dy=-TICKER_HEIGHT)
    .holding(tap_area().tag(state=200)))

@painter(720, 116)
def beam(b, w, h):
    b.rect(0, 0, w, h).fill(gradient(0, 0, 0, h, darker(BROWN, 0.55), darker(BROWN, 0.2)))
    b.rect(0, h - 3, w, 3).fill(darker(GOLD, 0.2))


STRIP = row(
    emblem_button("Improve", "star", GOLD, RED).tag(improve=10001),
    emblem_button("Inherit", "scroll", BLUE).tag(inherit=10002),
    emblem_button("Disciples", "fan").tag(master=10004),
    emblem_button("Recruit", "cards").tag(card_draw=10006),
    emblem_button("Mail", "letter").tag(messages=10008)
    .holding(badge(label("!").tag(new_message=100082)).at("top-right")),
    emblem_button("Settings", "cog", GOLD).tag(settings=10009),
    gap=8, justify="centre")

IMPROVE_MENU = panel(row(
    emblem_button("Train", "pill", JADE, BROWN).tag(training=4001),
    emblem_button("Strengthen", "hammer", RED, BROWN).tag(intensify=4002),
    emblem_button("Books", "book", BLUE, BROWN).tag(books=4003),
    emblem_button("Mastery", "trophy", RED, BROWN).tag(attainments=4005),
    emblem_button("Souls", "soul", PURPLE, BROWN).tag(card_souls=4006),
    gap=0, justify="even"), tone="ink").pad(6, top=10, bottom=4).w(592).pivot(0.1, 1).tag(menu=400)

layout("maintopbar", stack(
    image(pieces.cropped(VALLEY, UNDER_HERO_BAR, SKY_END - UNDER_HERO_BAR)),
    tap_area().tag(outside=9999),
    skin(beam()).size(SCREEN_WIDTH, STRIP_HEIGHT).at("top"),
    row(arrow_button("left", 48).tag(left=200), scroll(STRIP, content_width=720).w(600).tag(strip=1000),
        arrow_button("right", 48).tag(right=300), gap=6, justify="centre").h(STRIP_HEIGHT).at("top"),
    stack(IMPROVE_MENU.at("bottom-left")).group().w(600),
).h(SKY_END - UNDER_HERO_BAR).at("top", dy=-UNDER_HERO_BAR))


@painter(120, 120)
def tab_sign(b, w, h, sign, colour, name):
    b.draw(thing(sign, colour), (w - 72) / 2, 12, 72, 72)
    b.text(name, w / 2, h - 20, 22, fit=w - 10).bold(PAPER, 22, INK)


@painter(120, 124)
def tab_marker(b, w, h):
    b.rect(2, 0, w - 4, h + 20, 14)
    b.fill(gradient(0, 0, 0, h, lighter(RED, 0.1), darker(RED, 0.45)), keep=True).stroke(GOLD, 2)


TABS = [("Home", "temple", JADE), ("Formation", "flag", GOLD), ("Heroes", "cards", BLUE),
        ("Story", "scroll", JADE), ("Guild", "shield", PURPLE), ("Shop", "bag", ORANGE)]

layout("mainbottom", stack(
    skin(pieces.plate("band")).h(TAB_BAR_HEIGHT),
    image(tab_marker()).tag(marker=999).at("bottom-left"),
    row((picture_button(tab_sign(sign, colour, name)).tag(name.lower(), 10000 + index)
         for index, (name, sign, colour) in enumerate(TABS)), gap=0),
).h(TAB_BAR_HEIGHT).at("bottom"))

layout("mainbbs", stack(
    picture_button(pieces.flat(darker(NIGHT, 0.5))).size(SCREEN_WIDTH, TICKER_HEIGHT).tag(chat=1001),
    row(label("World", 20, "accent"), label(size=SMALL).tag(text=1000)).pad(14, 0, left=64),
).on("dark").h(TICKER_HEIGHT).at("top"))

# The bubble floats over every screen, so it starts on the ticker, where it hides nothing.
layout("dragchat", stack(
    tap_area(image(IMAGES + "homepage/liaotian.png").tag(picture=100101), kind="DragLayer")
    .size(52, 52).tag(bubble=10010).at("top-left", 4)).group())


# Popups

def _recovering(name, sign, colour, amount, recovery, refill):
    key = name.lower()
    return panel(row(icon(sign, colour, 52),
                     column(stat(name, label().tag(key, amount), name_width=100),
                            stat("Full in", label(size=SMALL).tag(f"{key}_recovery", recovery), None, 100),
                            gap=0).grow(),
                     button("Refill", JADE, small=True).tag(f"refill_{key}", refill)), tone="well").pad(14, 8)


layout("hero_state", dialog(
    "Your standing",
    stat("Experience", label(align="right").tag(experience=17), "scroll"),
    bar(bar_fill(GOLD).tag(experience_bar=100)),
    _recovering("Energy", "bolt", GOLD, 14, 13, 19),
    _recovering("Stamina", "heart", RED, 12, 11, 18),
    grid(stat("Power", label().tag(strength=200), "sword", 84),
         stat("Mastery", label().tag(attainments=50), "trophy", 84), columns=2),
    stat("Silver", label().tag(money=15), "coin", 84),
    row(stat("Gold", label().tag(gold=16), "ingot", 84).grow(),
        button("Top up", ORANGE, small=True).w(160).tag(recharge=21)),
    row(stat("VIP", label().tag(vip=30), "gem", 84).grow(),
        button("Privileges", BLUE, small=True).w(160).tag(privileges=31)),
    rule(),
    buttons(button("OK").tag(confirm=10))))

layout("levelupbox", dialog(
    "Level up",
    stack(image(pieces.rays()).size(200, 200), icon("star", GOLD, 120)),
    label(size=BODY + 2, align="centre", lines=3).tag(text=30000),
    panel(grid(stat("Gold", label().tag(gold=300023), "ingot"),
               stat("Silver", label().tag(money=300024), "coin"), columns=2), tone="well"),
    buttons(button("OK").tag(confirm=30001))))


# The story

@painter(720, 360)
def mist(b, w, h):
    b.rect(0, 0, w, h).fill(gradient(0, 0, 0, h, (PAPER, 0), (PAPER, 0.3), (PAPER, 0)))


layout("mainback",
       backdrop("image/background/1.jpg").tag(first=100),
       backdrop("image/background/1.jpg").tag(second=101).at("centre", SCREEN_WIDTH),
       image(mist()).tag(overlay=1000))


def _progress(name, colour, tag):
    key = name.lower()
    return row(caption(name).w(130), stack(bar(bar_fill(colour).tag(f"{key}_bar", tag))).grow(),
               label(size=SMALL, align="right").w(104).tag(key, tag + 1))


layout("mainmissioninfo", page(
    None,
    panel(heading().tag(title=1000),
          row(item_slot().tag(award_picture=2000),
              column(caption("For finishing the chapter"), label().tag(award_text=2001), gap=2,
                     justify="centre").grow()),
          tone="gold"),
    space(),
    panel(caption("Each scenario"),
          grid(stat("Energy", label().tag(cost=3001), icon("bolt", GOLD, 32)),
               stat("Exp", label().tag(scenario_exp=3002), "scroll"),
               stat("Silver", label().tag(scenario_money=3003), "coin"), columns=3),
          _progress("Chapter", BLUE, 30040), _progress("Experience", GOLD, 30050),
          _progress("Energy", JADE, 30060),
          tone="ink"),
    buttons(button("Walk on").w(300).tag(walk_on=3000)),
    top=UNDER_HERO_BAR, ground=None))
