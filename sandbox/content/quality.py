"""The souls of single cards, and the quality that they buy. Only its journeys open the quality screen."""
from formation import sign
from kit import *

texts({
    518: "Souls: %d",
    519: "Sell all %d souls of this hero for mastery points?",
    2247: "You have gained a hero's soul.",
    2248: "The quality's bonus was chosen anew.",
    12146: "This hero is of the finest quality already.",
})

STAR_RANKS = range(1, 7)
QUALITIES = Table("config/etc/qualitylevel.csv", f"id {' '.join(f'star{star}' for star in STAR_RANKS)} - - - bonus")
QUALITIES.extend((quality, *(quality + star // 2 for star in STAR_RANKS), 5 * quality) for quality in range(1, 6))

LIST_WIDTH = SCREEN_WIDTH - 32


def _value(name, mark, index):
    return row(sign(mark, 26).tag(f"{name}_sign", 100007 + index), caption(name.title(), 19),
               label(size=SMALL).tag(name, 100010 + index), gap=4).grow()


SOUL_ROW = panel(
    row(stack(item_slot().tag(card=1000011)).size(116, 116).tag(frame=100001),
        column(heading(align="left").tag(name=100002), star_strip(1000030).tag(stars=100003),
               label(colour="good").tag(souls=100004), gap=2).grow(),
        column(button("Recruit", small=True).w(170).tag(buy=100005),
               button("Sell souls", BROWN, small=True).w(170).tag(sell=100006), gap=6).w(170), gap=16),
    rule(),
    row(_value("life", "shengming", 0), _value("attack", "gongji", 1), _value("defence", "fangyu", 2)), gap=4)

layout("cardsoul", page(
    "Hero Souls",
    caption("Two souls recruit their hero. Spare souls sell for mastery points.", 20, "centre"),
    scroll(SOUL_ROW.tag(row=10000).at("top")).tag(list=1000), ground=guarded()))


def _rank_tab(stars):
    number = 26 - stars
    chosen = image(pieces.highlight()).size(110, 60).tag(f"chosen{stars}", 10 * number + 2)
    return tab(f"{stars} ★").tag(f"stars{stars}", number).holding(chosen)


CELL = column(
    stack(item_slot().tag(card=301111),
          image(pieces.disc("Team", JADE)).size(100, 44).tag(in_formation=301112).at("bottom-left", -22, -10))
    .size(116, 116).tag(frame=30111),
    label(size=19, align="centre", lines=2).tag(name=30112),
    row(caption("Souls", 19).tag(caption=30113), label(size=SMALL).w(76).tag(souls=30114), gap=6, justify="centre"),
    stack(button("Raise", small=True).w(140).tag(improve=30115),
          button("Recruit", JADE, small=True).w(140).tag(recruit=30116)), gap=2).pad(6, 14)

layout("quality", page(
    "Quality",
    tabs(map(_rank_tab, reversed(STAR_RANKS))),
    scroll(stack(skin(pieces.plate("ink")).h(280).tag(ground=3010),
                 CELL.w(LIST_WIDTH // 4).on("dark").tag(cell=3011).at("left")).h(290).tag(row=301).at("top"))
    .tag(list=30), ground=guarded()))
