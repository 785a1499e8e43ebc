"""Intensifying equipment, inheritance between cards, and the two screens that play a growth back."""
from bag import resolve_tabs
from kit import *

texts({
    49: "Choose at least one stone.",
    140: "Choose one hero to give and one to receive.",
    148: "Life %d", 149: "Attack %d", 150: "Defence %d",
    151: "Experience +%d", 157: "Insight +%d", 158: "Experience +%d",
    155: "Paying with gold needs VIP %d.",
    165: "Now level %d",
    168: "This cannot be strengthened.",
    169: "More stones would take it past your own level.",
    170: "Your silver does not pay for more.",
    187: "at your level",
    2210: "Inner force: stage %d, step %d",
    2217: "Now at stage %d, step %d",
})

LIST_WIDTH = SCREEN_WIDTH - 32


def marker(width, height):
    return image(pieces.highlight()).size(width, height)


# Intensifying

STONE_CELL = (208, 100)
OFFER_HEIGHT = 140


def stone_cell(grade, name):
    return stack(panel(row(image(f"image/icon/item/i{3029 + grade}.png").size(72, 72),
                           column(label(name, SMALL + 2),
                                  row(caption("Own"), label().tag(f"stock{grade}", 88041 + 10 * grade), gap=6),
                                  gap=0, justify="centre").grow(), gap=8), tone="well").pad(10),
                 tap_area().tag(f"grade{grade}", 88042 + 10 * grade)).size(*STONE_CELL).group()


STONE_PANEL = stack(
    column(row((stone_cell(grade, name) for grade, name in enumerate(("Small", "Fine", "Great"))), justify="apart"),
           stat("Experience from each stone", label(colour="good").tag(stone_exp=8802)),
           row(caption("Stones", BODY), round_button("minus", BROWN).tag(minus=8808),
               field(text_input().tag(count=8810)).grow(), round_button("plus", BROWN).tag(plus=8811),
               button("Most", JADE, small=True).tag(largest=8812)),
           row(column(stat("Cost", label(colour="accent").tag(cost=8816), icon("coin", GOLD, 32), 100),
                      stat("You have", label().tag(money=8819), icon("coin", GOLD, 32), 100), gap=4).grow(),
               button("Strengthen").tag(intensify=8813)), justify="apart").pad(20, 16),
    marker(STONE_CELL[0] + 8, STONE_CELL[1] + 8).tag(marker=8800).at("top-left")).tag(stone_panel=881)

OFFER = stack(
    panel(tone="well").h(OFFER_HEIGHT - 8).tag(offer_ground=100000),
    row(item_slot(96, "StaticImage").tag(offer_icon=100001),
        column(heading(size=BODY, align="left").tag(offer_name=100002), label("", SMALL, lines=2).tag(offer_text=100003),
               gap=2, justify="centre").grow(),
        column(row(stack(icon("ingot", GOLD, 32).tag(gold_sign=100005), icon("coin", GOLD, 32).tag(money_sign=100008)),
                   label().tag(price=100006), gap=6),
               button("Buy", small=True).tag(buy=100007), gap=6, justify="centre").w(124)).pad(16, 0),
).size(LIST_WIDTH - 40, OFFER_HEIGHT).tag(offer=8821)

BUY_PANEL = stack(heading("You have no stones. The shop sells these:", BODY).h(60).tag(buy_head=8820).at("top", dy=-8),
                  OFFER.at("top", dy=-72)).tag(buy_panel=882)

PIECE_ROW = panel(row(
    stack(item_slot(96).tag(icon=1000011)).tag(icon_frame=100001),
    column(row(heading(size=BODY + 2, align="left").tag(name=100002), star_strip(1000030, size=22).tag(stars=100003)),
           stat("Experience to next level:", label().tag(exp_to_go=100004)), gap=6, justify="centre").grow(), gap=16),
).pad(14, 10).h(120).holding(
    image(pieces.stamp("Worn", JADE)).size(84, 42).tag(worn=100005).at("right", -16),
    stack().tag(row_tap=100006)).tag(row=10000)

layout("intensify", page("Strengthen",
    stack(resolve_tabs("Strengthen", "Break down", chosen=0), tap_area().size(340, 60).at("right").tag(resolve_tab=8000)).h(60),
    scroll(PIECE_ROW.at("top"),
           stack(panel(tone="gold"), STONE_PANEL, BUY_PANEL).size(LIST_WIDTH, 370).tag(panel=88)).tag(list=1000)))


# Inheritance

CARD_ROW = (LIST_WIDTH - 40, 100)
CARD_VIEW_HEIGHT = 292


def card_list(side, view, empty_tag, title, empty_text, marker_height):
    """The client scrolls by the marker's box: one as high as the view keeps the chosen row in the middle."""
    parts = view * 10
    stars = row([icon("star", GOLD, 24).tag(f"{side}_star{mark}", parts * 10 + 61 + mark) for mark in range(5)], gap=2)
    card = panel(row(
        item_slot(80).tag(f"{side}_icon", parts + 2),
        column(label(colour="accent").tag(f"{side}_name", parts + 4), stars.tag(f"{side}_stars", parts + 6),
               gap=4, justify="centre").grow(),
        image(pieces.stamp("In team", JADE)).size(112, 44).tag(f"{side}_in_team", parts + 3),
        label(size=LARGE, align="right").w(110).tag(f"{side}_level", parts + 5), gap=16), tone="well").pad(14, 10)
    card.size(*CARD_ROW).holding(tap_area().set(TouchPriority=0).tag(f"{side}_tap", parts + 7)).tag(f"{side}_row", parts + 1)
    mark = image().size(CARD_ROW[0] + 8, marker_height).holding(marker(CARD_ROW[0] + 8, CARD_ROW[1] + 8))
    return panel(heading(title, BODY),
                 stack(scroll(card.at("top"), mark.tag(f"{side}_marker", parts + 8)).tag(f"{side}s", view),
                       label(empty_text, colour="muted", align="centre", lines=2).tag(f"no_{side}", empty_tag),
                       ).h(CARD_VIEW_HEIGHT)).pad(14)


def payment(text, colour, note, **tag):
    return column(button(text, colour).w(280).tag(**tag), caption(note, align="centre"), gap=4).grow()


layout("inherit", page("Inherit",
    card_list("source", 5000, 10000, "Who gives up their growth?", "No hero has reached level 4.", CARD_ROW[1] + 8),
    card_list("target", 6000, 20000, "Who receives it?", "The receiver must be under half\nthe giver's level.",
              CARD_VIEW_HEIGHT),
    panel(row(payment("Pay silver", RED, "Passes on half", pay_money=8000),
              payment("Pay gold", JADE, "Passes on 80%; from VIP 5", pay_gold=9000)), tone="ink"),
    left=button("Back", BROWN, small=True).tag(back=3000),
    right=button("Heroes", BLUE, small=True).holding(
        icon("tick", GOLD, 28).tag(cards_chosen=10002).at("top-right", 6, 8)).tag(cards=1000),
    gap=8, ground=guarded()))


# Results

animation("cultivate_proup", Action=[*frames(pieces.burst, colour=GOLD), pieces.blank()])
pictures(IMAGES + "cultivate/", {
    f"quality{quality}": pieces.disc(f"+{quality}", STAR_COLOURS.get(quality, GREY)).sized(88, 64) for quality in range(6)})


def arrow():
    return icon("arrow", JADE)


def change_row(name, row_tag, sign, before, after):
    """The arrow and the new value show only where the value has changed."""
    return panel(row(sign, label(size=LARGE).tag(f"{name}_before", before), arrow().tag(f"{name}_arrow", before + 1),
                     label(size=LARGE, colour="good").w(150).tag(f"{name}_after", after), gap=16),
                 ).pad(28, 12).tag(f"{name}_row", row_tag)


def experience_block():
    track = bar(bar_fill().tag(bar=10006)).h(26).tag(bar_track=10005)
    flash = skin(pieces.bar_fill(WHITE)).h(26).tag(flash=10028)
    return column(heading().tag(gain=10002),
                  row(caption("Level", BODY).tag(level_caption=10003), label(size=LARGE).w(60).tag(level=10004),
                      stack(track, flash).grow()), justify="centre", gap=8).tag(gain_block=5000)


def result(name, titles, figure, blocks, rows):
    """The screen is not modal, so its tap layer goes ahead of the controls below, and its button ahead of that."""
    words = [image(pieces.lettering(word, 64)).tag(f"title{tag}", tag) for tag, word in titles.items()]
    level_block = stack(heading(size=TITLE).tag(new_level=60001)).tag(level_block=6000)
    layout(name, backdrop(landscape("night", seed=4, horizon=0.62)), dimmer(0.45), tap_area().set(TouchPriority=-1).tag(tap_layer=1009900), column(
        stack(words).h(100),
        stack(image(pieces.rays()).size(460, 460), figure, image().size(256, 256).tag(effect=10001)).h(380),
        column(panel(stack(experience_block(), level_block, blocks).h(104), tone="gold").pad(28, 14), rows, gap=8),
        button("Continue").set(TouchPriority=-2).tag(go_on=10019), justify="centre", gap=18).pad(50, 0))


result("intensifyresult", {1000: "Strengthened", 1002: "Inherited", 1003: "Studied", 1004: "Level Up"},
       column(card_button(170).tag(icon=10000), banner(heading(size=TITLE).tag(name=100001)),
              justify="centre").size(520, 270).tag(figure=100211), [],
       [change_row(f"value{index}", tag, image().size(36, 36).tag(f"value{index}_icon", tag * 10 + 1), tag * 10 + 2, tag * 10 + 4)
        for index, tag in enumerate(range(20000, 50001, 10000))])

result("cultivateresult", {1000: "Level Up", 1001: "Stronger", 1002: "Inherited", 1003: "Breakthrough", 1004: "Quality Up"},
       image().size(285, 380).tag(picture=10000),
       row(caption("Quality", LARGE), image(IMAGES + "cultivate/quality0.png").tag(old_quality=70001), arrow(),
           image(IMAGES + "cultivate/quality1.png").tag(new_quality=70003), justify="centre", gap=20).tag(quality_block=7000),
       [change_row(name, 2000 + 1000 * index, image(f"{IMAGES}common/icon{file}.png"), 10008 + 4 * index, 10010 + 4 * index)
        for index, (name, file) in enumerate((("life", "shengming"), ("attack", "gongji"), ("defence", "fangyu")))])
