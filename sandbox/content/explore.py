"""Exploring pots for an item, and the tavern's choice of a soul. Only their journeys open these screens."""
from kit import *

texts({38: "The pot held nothing but %d silver."})

POTS = 8
animation("explore_beat", Action=frames(lambda progress: pieces.burst(progress).sized(130, 130)))


@painter(130, 130)
def pot(b, w, h, colour):
    b.circle(w / 2, 76, 54, 48).ink(colour)
    b.rect(38, 14, 54, 22, 8).ink(darker(colour))
    b.polygon([(w / 2, 50), (w / 2 + 27, 78), (w / 2, 106), (w / 2 - 27, 78)]).ink(RED, 2)
    b.text("宝", w / 2, 78, 26).bold(PAPER, 26)


def _pot(index):
    return stack(picture_button(pot(mix(BROWN, TAN, index % 3 / 3))).tag(f"pot{index}", 10010 + index),
                 icon("coin", GOLD, 64).tag(f"miss{index}", 10020 + index),
                 label(align="centre").tag(f"pay_back{index}", 10030 + index).at("bottom"),
                 item_slot().tag(f"prize{index}", 10200 + index))


layout("exploreitem", touch_guard(), dialog(
    "Explore",
    row(caption("One of these pots may hold", BODY), heading(size=BODY, align="left").tag(goods=1009)),
    panel(stack(grid(map(_pot, range(POTS)), columns=4, gap=4), image().size(130, 130).tag(beat=10019)),
          tone="well").pad(8, 14),
    row(stat("A blow costs", label().tag(price=1007), "coin").grow(), stat("Your silver", label().tag(money=1006)).grow()),
    buttons(button("Leave", BROWN).tag(cancel=1010)), width=660))

layout("exploreitem_fail", dialog(
    "No Luck", label(align="centre", lines=2).tag(text=30000), buttons(button("OK").tag(ok=30001)), width=560))

CHOICE = (180, 330)


def _figure(name, value):
    return row(caption(name, 20), value.w(64), gap=0, justify="apart")


def _soul(name, colour, base):
    """The blue soul costs nothing, so it has only a price."""
    workings = None if base == 1000 else [
        _figure("Gold", stack(label(size=SMALL, align="centre").tag(f"{name}_cost", base * 10 + 41),
                              image(pieces.flat(RED)).size(54, 3).tag(f"{name}_strike", base * 10 + 43))),
        _figure("Free", label(size=SMALL, align="centre").tag(f"{name}_free", base * 10 + 21))]
    sheet = panel(icon("soul", colour, 110), label(name.title(), align="centre"), space(), workings, rule(),
                  _figure("You pay", heading(size=BODY).tag(f"{name}_price", base + 5)), tone="gold", gap=4)
    return stack(sheet, tap_area().tag(name, base)).size(*CHOICE)


layout("soultypeselect", dialog(
    "Choose a Soul",
    stack(row(_soul("blue", BLUE, 1000), _soul("purple", PURPLE, 2000), _soul("orange", ORANGE, 3000), justify="apart"),
          image(pieces.highlight(RED)).size(*CHOICE).tag(marker=400).at("left")),
    stat("Your gold", label().tag(gold=200), "ingot"),
    buttons(button("Cancel", BROWN).tag(cancel=5000), button("Play").tag(ok=4000))), ending=".xml")
