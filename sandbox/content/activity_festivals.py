"""The festivals: scratch cards, the eggs and lamps, and the days of extra experience."""
from activity import activity_page, bar_entry
from catalogue import ITEMS
from kit import *

bar_entry(12, 10, "Festival", "lantern", RED)
bar_entry(29, 11, "Scratch", "coin")
bar_entry(40, 13, "Eggs", "egg", PINK)

# Scratch cards. The client has these prizes built in.

texts({1805: "No free cards are left. Scratch one for %d gold?"})

PRIZES = {31: 5, 29: 10, 33: 20, 34: 188, 38: 888}
Table("sandbox/scratch.csv", "id gold").extend(PRIZES.items())

CELL = 150


@painter(CELL, CELL)
def foil(b, w, h):
    b.rect(2, 2, w - 4, h - 4, 14).fill(gradient(0, 0, w, h, WHITE, STEEL, darker(STEEL, 0.3)), keep=True).stroke(TAN)
    b.text("刮", w / 2, h / 2, 72).bold((NIGHT, 0.3), 72)


@painter(260, 190)
def wallet(b, w, h):
    b.path(f"M26 34 Q-24 {h - 4} 70 {h - 4} L{w - 70} {h - 4} Q{w + 24} {h - 4} {w - 26} 34 Z").ink(RED)
    b.circle(w / 2, 34, w / 2 - 16, 28).ink(GOLD).circle(w / 2, 34, w / 2 - 28, 19).ink(darker(RED, 0.5), 2)
    b.text("财", w / 2, 126, 70).bold(GOLD, 70, INK)


picture(IMAGES + "guaguale/gold.png", thing("coin", GOLD).sized(44))


def _prize(card, gold):
    return column(image(f"image/icon/card/c{card}.png"),
                  row(icon("ingot", GOLD, 30), label(str(gold), colour="accent"), gap=4, justify="centre"), gap=4).w(120)


layout("activeguaguale", activity_page(
    "Scratch Cards",
    stack(image(pieces.rays()).size(360, 360),
          row(image(foil()), image(wallet()), image(foil()), justify="centre")).grow(),
    panel(label("Find three of one hero to win that hero's gold.", align="centre"),
          row([_prize(*prize) for prize in PRIZES.items()], justify="even", gap=4), tone="gold"),
    panel(row(stat("Free cards left", label(colour="accent").tag(free_cards=4002), "cards").grow(),
              button("Scratch").tag(play=500)), tone="ink"),
    mood="dawn"))


def _cell(position):
    tag = 1000 * position
    return stack(
        image(foil()).tag(f"face{position}", tag),
        image(pieces.frame(GOLD)).size(CELL + 10, CELL + 10).tag(f"holder{position}", tag + 1),
        image(pieces.disc(colour=NIGHT)).size(110, 36).tag(f"mark{position}", tag + 2).at("bottom", dy=10)
        .holding(icon("ingot", GOLD, 30).at("left", 10)),
        label("", SMALL + 2, GOLD, "centre").w(66).tag(f"gold{position}", tag + 3).at("bottom", 16, 12),
        image(pieces.highlight()).size(CELL + 26, CELL + 26).tag(f"highlight{position}", tag + 4),
    ).size(CELL + 26, CELL + 26)


# The client compares a touch with the cells' own positions, so they are direct children of the touch layer.
CARD = tap_area(
    panel(tone="gold"),
    grid(map(_cell, range(1, 10)), columns=3, gap=6).size(560, 540),
    image(wallet()).tag(wallet=30000),
    image().size(44, 44).tag(coin=40000),
    banner("Better luck next time", 480).tag(try_again=50000),
).size(620, 566).tag(card=20000)

layout("guaguale", activity_page(
    "Rub the Foil Away",
    panel(row(stat("Free cards", label(colour="accent").tag(free_cards=600), "cards").grow(),
              stat("Gold", label(colour="accent").tag(gold=800), "ingot").grow()), tone="ink").pad(28, 12),
    CARD,
    row(button("Back", BROWN).tag(close=300), space(),
        image(pieces.lettering("This card: 20", 30)).tag(price=602), icon("ingot", GOLD, 48).tag(price_mark=601)
        ).pad(34, 0),
    mood="dawn"))

# Eggs and lamps

texts({2260: "From %d-%02d-%02d to %d-%02d-%02d", 2261: "You need one of each of the twelve.",
       2262: "Exchange all your complete sets (%d)?"})

LISTS = [("Winter Eggs", "egg", 3065), ("New Year Lamps", "lantern", 3077)]


def _egg(shape, item, tag):
    """The client shows the icon once the player has one; until then a shadow of it is seen."""
    return column(
        stack(image(pieces.layered(pieces.socket(), pieces.greyed(thing(shape)), 0.6)).size(ICON, ICON),
              picture_button(f"image/icon/item/i{item}.png", pieces.blank(), pieces.blank(), "NumberButton")
              .tag(f"egg{tag - 8000}", tag)),
        label(ITEMS[item]["name"], SMALL, align="centre"), gap=4)


def _list(index):
    _, shape, first = LISTS[index]
    return column(
        tabs(stack(skin(pieces.tab_face(chosen=place == index))).grow() for place in range(2)),
        panel(grid([_egg(shape, first + slot, 8000 + 12 * index + slot) for slot in range(12)], columns=4, gap=8),
              justify="centre").grow(), gap=0).tag(f"list{index + 1}", 6000 + 1000 * index)


def _tab(index):
    """Its face belongs to the list that is shown."""
    return stack(picture_button(pieces.blank()).size(340, 60).set(Text=LISTS[index][0], FontSize=BODY)
                 .tag(f"tab{index + 1}", 6001 + 1000 * index),
                 badge(label().tag(f"sets{index + 1}", 10000 + index)).tag(f"badge{index + 1}", 1000 + index)
                 .at("right", -10)).grow()


layout("activeegg", activity_page(
    "Twelve of a Kind",
    panel(label("Every complete set of twelve earns a prize.", align="centre"),
          label(size=SMALL, colour="accent", align="centre").tag(period=300), tone="ink", gap=2),
    stack(_list(0), _list(1), tabs(map(_tab, range(2))).h(60).at("top")).grow(),
    buttons(button("Exchange").w(280).tag(exchange=900)), mood="snow"))

# Extra experience

RULES = [("When: ", "all this week"), ("Where: ", "on the story's road"),
         ("Each scenario: ", "11 more experience"), ("Each chapter: ", "100 more experience")]
texts({2173: "Festival bonus: %d experience", 2174: "Great festival bonus: %d experience",
       **{2190 + line: lead for line, (lead, _) in enumerate(RULES)}})

layout("active_double_one", activity_page(
    "Lantern Festival",
    row([icon("lantern", colour, size) for colour, size in ((ORANGE, 150), (RED, 240), (ORANGE, 150))],
        justify="centre", align="top").pad(0, 30).grow(),
    panel([row(label(lead, LARGE).tag(f"lead{line}", 1002 + 2 * line),
               label(rest, LARGE).tag(f"rest{line}", 1003 + 2 * line)) for line, (lead, rest) in enumerate(RULES)],
          tone="ink", gap=16).pad(60, 30),
    buttons(button("To the story").w(280).tag(join=1001)).h(100), mood="night"))
