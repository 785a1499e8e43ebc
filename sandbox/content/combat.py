"""The combat's playback and its result screens, and the award strip that other results share."""
from account import SWORDSMAN, SWORDSWOMAN
from kit import *
from kit.art.canvas import text_width

texts({
    141: "For your courage: %d experience and %d silver.",
    161: "Opens after chapter %d, scene %d.",
    262: "You seized %s!",
    263: "%s is beaten, but got away with %s.",
    264: "%s drove you off, and keeps the fragment.",
    610: "Fights can be skipped from level 5.",
    2209: "Grow stronger, then try to break through again.",
    2212: "Your inner demon was the stronger.",
    2213: "Every master has lost a fight. Grow stronger:",
})

# For each combat type: the first and last key, and the background. Other keys get background 1.
COMBAT_BACKGROUNDS = Table("config/etc/combatbg.csv", "type - backgrounds")
COMBAT_BACKGROUNDS.extend((kind, [2 if kind == 0 else 0, 9999, background])
                          for kind, background in enumerate((2, 6, 6, 6, 6, 4, 2, 2, 5, 5, 3, 3, 4)))


# The playback

@painter(300, 300)
def crash(b, w, h, progress):
    b.draw(pieces.burst(progress, ORANGE), w * 0.1, h * 0.1, w * 0.8)
    b.draw(pieces.slash(progress), 0, 0, w)


@painter(720, 260)
def fight_banner(b, w, h):
    b.draw(pieces.brush_stroke(darker(RED, 0.15)), 0, 20, w, h - 40)
    b.text("Fight!", w / 2, h / 2, 130).bold(gradient(0, 70, 0, 190, PAPER, GOLD), 130, INK)


animation("combat_crash", delay=0.04, Action=frames(crash))
DAMAGE_FONT = digit_font("damage", 62, 0xFF5A3C)
SCENE_FONT = digit_font("scene", 44)

# Where each slot's feet stand in the left camp, and how tall its figure is.
STANDS = [(205, 345, 270), (255, 595, 226), (250, 95, 290), (108, 510, 236), (106, 170, 280)]
# The client puts a card's shadow, and starts its numbers and effects, at fixed distances from the card's
# lower left corner. So each card pivots about the point that brings its feet onto that shadow.
CARD_SCALE = 0.6
FEET = (360, 300 - 260 * CARD_SCALE)
FLOATER_LIFT = 890


def fighter(x, y, height):
    width, height = round(height * 0.75 / CARD_SCALE), round(height / CARD_SCALE)
    pivot = [(feet - CARD_SCALE * size * share) / (1 - CARD_SCALE) / size
             for feet, size, share in zip(FEET, (width, height), (0.5, 0.05))]
    card = image().size(width, height).pivot(*pivot).set(Zoom=CARD_SCALE).z(SCREEN_HEIGHT - y)
    return card.at("bottom-left", x - FEET[0], y - FEET[1])


def over_cards(dx, dy, *children):
    """A layer in which what the client places `dx` and `dy` from a card's corner lies over that card."""
    return stack(children).group().at("centre", FEET[0] - dx, dy)


def floater(box, start):
    return box.anchored().at("bottom-left", 0, start - FLOATER_LIFT)


def life_bar(camp, slot, first_tag, colour):
    tag, track = first_tag + 10 * slot, ("bottom-left", 55, 10)

    def named(part):
        return f"{camp}_{part}{slot}"

    return stack(
        skin(pieces.plate("shade")).h(60),
        image().size(38, 38).tag(named("element"), tag * 10 + 20).at("left", 8),
        label(size=21, colour=PAPER).w(264).tag(named("caption"), tag + 3).at("top-left", 54, -4),
        skin(pieces.bar_track()).size(264, 20).at("bottom-left", 52, 7),
        bar_fill(lighter(GOLD), "ProgressTimer").size(258, 14).tag(named("loss"), tag + 1).at(*track),
        bar_fill(colour, "ProgressTimer").size(258, 14).tag(named("life"), tag).at(*track),
    ).size(328, 60).group()


def effects(camp, second):
    words = (("critical", "Critical!", GOLD), ("dodge", "Dodge", 0x7FD4FF), ("art", "Secret Art!", PINK))
    return [
        over_cards(SCREEN_WIDTH / (5 if second else 3.5), FEET[1],
                   image().anchored().tag(f"{camp}_hit", 100511 + 100 * second)),
        over_cards(SCREEN_WIDTH / 2.6, 0,
                   floater(bitmap_label(DAMAGE_FONT), 410).tag(f"{camp}_damage", 1007 + second)),
        over_cards(SCREEN_WIDTH / 2.2, 0, (
            floater(image(pieces.lettering(word, 42, colour)), 600)
            .tag(f"{camp}_{name}", 10320 + second + 2 * index)
            for index, (name, word, colour) in enumerate(words))),
    ]


layout("combat",
    backdrop(pieces.blank()).tag(background=100),
    stack([fighter(x, y, height).tag(f"own_card{slot}", 100400 + slot),
           fighter(SCREEN_WIDTH - x, y, height).tag(f"foe_card{slot}", 100300 + slot)]
          for slot, (x, y, height) in enumerate(STANDS)).group(),
    column(
        stack(
            panel(row(label(size=LARGE, align="centre").tag(own_name=60001),
                      label(size=LARGE, align="centre").tag(foe_name=60002), gap=110),
                  tone="band", justify="centre").h(76),
            image(pieces.medallion(RED)).size(112, 112).on("dark").holding(
                label("Round", 20, align="centre").at("top", dy=-16),
                bitmap_label(SCENE_FONT).tag(scene=80000).at("centre", dy=-12))).h(112),
        row(column((life_bar("own", slot, 700000, JADE) for slot in range(5)), gap=6),
            column((life_bar("foe", slot, 700050, RED) for slot in range(5)), gap=6), justify="even", gap=0),
        gap=4).pad(0, top=12),
    effects("own", second=False), effects("foe", second=True),
    image(fight_banner()).tag(banner=6000).at("centre", dy=50),
    button("Skip", BROWN, small=True).tag(skip=5000).at("bottom", dy=28))


# Pieces of the result screens

def award_cell(icon_tag, suffix=""):
    """An icon, a name and a count. The client shrinks a name of more than six letters."""
    return column(
        item_slot().tag(f"icon{suffix}", icon_tag),
        label(size=40, align="centre").h(46).tag(f"name{suffix}", icon_tag + 1),
        label(colour="accent", align="centre").tag(f"count{suffix}", icon_tag + 2), gap=0)


def between_arrows(view, first_tag):
    return row(arrow_button("left", 48).tag(scroll_left=first_tag), view,
               arrow_button("right", 48).tag(scroll_right=first_tag + 1), gap=4)


def award_strip():
    """What the client's `AwardStrip` fills: three slots, and a scrolling strip for more."""
    slots = row((award_cell(100202 + 10 * slot, slot).w(170).tag(f"slot{slot}", 10020 + slot)
                 for slot in range(3)), justify="even", gap=0)
    # The client leaves a gap of a quarter of the cell's width, and the name may reach into it.
    cell = stack(award_cell(100312).w(146)).size(120, 190).tag(cell=10031).at("left", -16)
    strip = scroll(cell).tag(strip=10030)
    return panel(stack(slots.tag(slots=1002), between_arrows(strip, 10032).tag(strip_panel=1003)).h(190),
                 tone="well").pad(8, 18)


def verdict(word, colour=GOLD, size=84):
    return image(pieces.lettering(word, size, colour))


def victory_head(*words):
    """Rays behind one of the words."""
    return stack(image(pieces.rays()).size(380, 380), words).h(130)


def defeat_head(*words):
    return stack(image(GLOOM).size(568, 170).tag(background=100), words).h(170)


@painter(568, 170)
def gloom(b, w, h):
    with b.rect(0, 0, w, h, 12).clipped():
        b.draw(landscape("night", seed=3, horizon=0.85), 0, -h * 0.6, w, h * 1.6)
        for x, kind, turn in ((8, "sword", 160), (w - 118, "spear", -60)):
            b.draw(thing(kind, GREY, turn), x, h - 104, 110)
    b.rect(1, 1, w - 2, h - 2, 12).stroke(INK, 2)


GLOOM = picture(IMAGES + "combat/zhandoushibaiback.png", gloom())
SHORTCUTS = {"forge": (10, "Strengthen", "hammer", ORANGE), "quality": (11, "Quality", "gem", PURPLE),
             "attainments": (12, "Attainments", "trophy", GOLD), "books": (13, "Secret books", "book", BLUE),
             "internal_force": (14, "Inner force", "soul", JADE)}


def shortcut_list(panel_tag, *names):
    """The panel of a defeat screen's shortcuts, from whose tag the others are numbered."""
    width = 149
    cells = [column(picture_button(item_icon(shape, colour)).tag(name, panel_tag * 1000 + number),
                    label(title, SMALL, align="centre"), gap=4).w(width).group()
             for name, (number, title, shape, colour) in SHORTCUTS.items() if name in names]
    view = scroll(row(cells, gap=0), content_width=width * len(cells)).tag(shortcuts=panel_tag * 10)
    strip = between_arrows(view, panel_tag * 10 + 2).h(144)
    return panel(strip, tone="well").pad(8, 14).tag(shortcut_panel=panel_tag)


@painter(4, 4)
def gain_sign(b, w, h, words, size):
    b.text(words, w / 2, h / 2, size).bold(BROWN, size)


def gain_font(caption_text, size):
    """Its "+" carries the caption, so that a fight without that gain shows neither."""
    words = f"{caption_text} +"
    plus = gain_sign(words, size * 0.9).sized(text_width(words, size * 0.9) + 10, size * 1.35)
    return digit_font(f"gain_{caption_text.lower()}", size, darker(RED, 0.3), None, signs={"+": plus})


CARD_EXP_FONT = gain_font("Exp", 20)


# Victories

layout("combatwin",
    dimmer(), modal_tap_area().tag(tap_area=1008),
    dialog(None,
        space(16),
        victory_head(verdict("Rewards").tag(title=888),
                     label(size=LARGE, colour="accent", align="centre", lines=2).tag(custom_title=999)),
        award_strip(),
        buttons(button("OK").tag(ok=1001)),
        gap=28, dim=False).tag(box=100))  # tall enough to hide a level-up box that waits behind it


def formation_card(slot):
    step = 400 * slot
    return column(
        stack(image(pieces.socket()).size(96, 96),
              card_button(96).tag(f"card{slot}", 7000 + 4000 * slot)).h(96),
        stack(skin(pieces.plate("well")).h(54).tag(f"plate{slot}", 700 + step),
              label(size=19, align="centre", lines=2).set(TextVertAligned="Center")
              .tag(f"card_name{slot}", 800 + step)),
        stack(image().tag(f"sign{slot}", 900 + step),
              bitmap_label(CARD_EXP_FONT, 96, 28).tag(f"card_exp{slot}", 1000 + step)),
        gap=4).grow()


layout("combatwinex",
    dialog(None,
        victory_head(verdict("Victory")),
        panel(row(
            stack(picture_button(portrait(SWORDSMAN, BLUE), kind="CardButton").tag(man=3000),
                  picture_button(portrait(SWORDSWOMAN, PINK), kind="CardButton").tag(woman=3001)),
            label(size=LARGE, align="centre").tag(role_name=400),
            column(bitmap_label(gain_font("Experience", 28), 230, 44).tag(experience=600),
                   bitmap_label(gain_font("Silver", 28), 230, 44).tag(money=660),
                   justify="centre", gap=4)), tone="gold"),
        rule(),
        row((formation_card(slot) for slot in range(5)), gap=6),
        buttons(button("Continue").tag(next=2700))))


def spoil(sign, word, name, tag, x):
    """The client lifts it by two thirds of the item slots' height."""
    return [row(icon(*sign), caption(word), gap=6).size(110, 40).tag(f"{name}_sign", tag).at("left", x, -40),
            label(size=LARGE, colour="accent").size(130, 40).tag(name, tag + 1).at("left", x + 114, -40)]


layout("combatwin_slave",
    dimmer(), modal_tap_area().tag(tap_area=1012),
    dialog(None,
        victory_head(verdict("Victory")),
        stack(heading("You have a new disciple.").tag(rob_title=1001),
              heading("Your friend is free.").tag(save_title=1002),
              heading("You are your own master again.").tag(resist_title=1003)),
        panel(row(
            stack(image(portrait(SWORDSMAN)).tag(man=10110),
                  image(portrait(SWORDSWOMAN)).tag(woman=10111)),
            column(label(size=LARGE).tag(name=10112), label(colour="muted").tag(level=10113),
                   justify="centre").grow(),
            image(pieces.stamp("Beaten")), gap=18)),
        stack((stack(item_slot(60).tag(f"item{slot}", 100700 + 10 * slot)).size(60, 60).group()
               for slot in range(3)),
              spoil(("scroll", JADE), "Exp", "experience", 10073, 20),
              spoil(("coin", GOLD), "Silver", "money", 10075, 290)).h(60),
        stack(button("OK").tag(rob_ok=1004), button("OK").tag(save_ok=1005),
              button("OK").tag(resist_ok=1006)),
        dim=False))

for name, head in (("combatwin_mijirob", victory_head(verdict("Victory"))),
                   ("combatlose_mijirob", defeat_head(verdict("Defeat", STEEL)))):
    layout(name,
        dimmer(), modal_tap_area().tag(tap_area=1009797),
        dialog(None,
            head,
            label(align="centre", lines=2).set(TextVertAligned="Center").tag(verdict=1000),
            award_strip(),
            buttons(button("Rob again", JADE).tag(rob_again=1005), button("OK").tag(ok=1001)), dim=False))


# Defeats

layout("combatlose",
    dialog(None,
        defeat_head(verdict("Defeat", STEEL).tag(title=1000),
                    verdict("No breakthrough", STEEL, 44).tag(break_title=1001)),
        column(heading(size=SMALL + 2).tag(outcome=1005),
               label(size=SMALL + 2, align="centre").tag(advice=1006), gap=4).tag(panel=4000),
        shortcut_list(1007, "forge", "attainments", "books"),
        buttons(stack(button("Formation", JADE).tag(adjust_formation=10075),
                      button("Try again", JADE).tag(break_again=1014)),
                button("OK").tag(ok=10074))))

layout("combatlose_slave",
    dialog(None,
        defeat_head(verdict(word, STEEL, 60).tag(f"{mode}_title", tag) for mode, word, tag in (
            ("rob", "Raid failed", 10100), ("save", "Rescue failed", 1011), ("resist", "Revolt failed", 1012),
            ("enslave", "Defeat", 1010))),
        stack(label(text, SMALL + 2, align="centre").tag(f"{mode}_text", tag) for mode, text, tag in (
            ("rob", "Nobody bows to a weaker master. Grow stronger:", 10041),
            ("save", "Your friend must wait. Grow stronger:", 1005),
            ("resist", "Your master still holds you. Grow stronger:", 1021))),
        shortcut_list(2007, *SHORTCUTS),
        buttons(stack(button("Formation", JADE).tag(adjust_formation=20075),
                      button("Bear it", BROWN).tag(resist_ok=1020)),
                button("OK").tag(ok=20074))))
