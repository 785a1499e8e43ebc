"""The inn, where souls buy cards or are exchanged. The game does not offer it; its journeys open it."""
from kit import *
from shop import chosen_tab

texts({136: "Level %d", 173: "These heroes come at level %d."})

BLUE_SOULS, PURPLE_SOULS, ORANGE_SOULS = 7, 8, 9
SOUL_FOR_SOUL = Table("config/etc/soultosoul.csv", "paid_kind paid given_kind given", unique=False)
SOUL_FOR_SOUL.extend([(BLUE_SOULS, 3, PURPLE_SOULS, 1), (PURPLE_SOULS, 3, ORANGE_SOULS, 1),
                      (ORANGE_SOULS, 1, PURPLE_SOULS, 3), (PURPLE_SOULS, 1, BLUE_SOULS, 3),
                      (ORANGE_SOULS, 1, BLUE_SOULS, 9), (BLUE_SOULS, 18, ORANGE_SOULS, 2)])
SOUL_FOR_SILVER = Table("config/etc/SoulToMoney.csv", "silver paid_kind paid")
SOUL_FOR_SILVER.extend([(100, BLUE_SOULS, 1), (300, PURPLE_SOULS, 1), (900, ORANGE_SOULS, 1)])

CELL_SIZE = 338, 190
pictures(IMAGES + "kezhan/", {"cardback0": pieces.plate("paper").sized(*CELL_SIZE),
                              "cardback1": pieces.greyed(pieces.plate("paper").sized(*CELL_SIZE))})


def _cell(name, tag):
    soul = image(IMAGES + "common/tbwuhun1.png").tag(soul=4)
    offer = column(row(caption("Price"), soul, label().tag(price=5), gap=4),
                   stack(label("Owned", colour="good", align="centre").tag(owned=6),
                         label(colour="accent", align="centre").tag(level_needed=7),
                         button("Buy", small=True).tag(buy=8)).h(56), gap=6)
    return image(IMAGES + "kezhan/cardback0.png").tag(name, tag).holding(
        tap_area().tag(choose=1),
        column(row(label(size=SMALL + 2).tag(name=3), star_strip(10, 6, 18), gap=0),
               row(item_slot().tag(icon=2), offer.grow(), gap=16), gap=10).pad(18, 14))


def _souls(grade, name):
    return stat(name, label().tag(f"{name.lower()}_souls", 100211 + 2 * grade),
                image(f"{IMAGES}common/tbwuhun{grade + 1}.png")).grow()


layout("kezhan", page(
    "Inn",
    panel(row(_souls(grade, name) for grade, name in enumerate(("Blue", "Purple", "Orange")))),
    row((chosen_tab(text, f"tab{n}", 10000 + n, 100001 + 10 * n, plain_tag=100000 + 10 * n).grow()
         for n, text in enumerate(("1 to 3 stars", "4 stars", "5 stars", "Souls"))), gap=4),
    scroll(row(_cell("left", 100201), _cell("right", 100202)).tag(row=100200).at("top")).tag(list=10020),
    right=button("Get souls", JADE, small=True).w(140).tag(get_souls=100216)))

layout("buycardconfirm", dialog(
    "Hire a hero",
    row(item_slot().tag(icon=1000),
        column(heading(align="left").tag(name=10030), star_strip(100350)).grow(), gap=20),
    panel(row(stat("Life", label().tag(life=10031), "heart").grow(),
              stat("Attack", label().tag(attack=10032), "sword").grow(),
              stat("Defence", label().tag(defence=10033), "shield").grow(), gap=0), tone="well"),
    label(lines=2).tag(description=10036),
    buttons(button("Details", BLUE).tag(details=1002),
            stack(label("Owned", colour="good", align="centre").tag(owned=10010),
                  label(colour="accent", align="centre").tag(level_needed=10020),
                  button("Buy").tag(buy=1001)).w(200)),
    close=close_button().tag(cancel=1005)))
