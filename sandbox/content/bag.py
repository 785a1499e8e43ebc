"""The four bags, the details of what they hold, selling, using, resolving and the forge."""
from grids import RANKS, catalogue_grid, item_grid, tip_row
from kit import *

ATTRIBUTE_NAMES = ("Life", "Attack", "Defence", "Hit", "Dodge", "Crit", "Tenacity", "Pierce", "Parry", "Ultimate")

texts({
    13: "Recharge once", 14: "Recharge more", 113: "%s: this needs VIP %d.",
    19: "Nobody will buy this.",
    20: "Turn this hero into souls?",
    21: "Sell this for silver?",
    22: "Take it off before you sell it.",
    175: "You have no spare equipment to break down.",
    176: "You have no spare heroes to send away.",
    177: "You can pick 12 at a time.",
    401: "Use at least one.", 409: "Pick at least one first.",
    406: "%s: %s", 407: "%s: %s, %s",
})
texts({201 + index: f"{name} " for index, name in enumerate(ATTRIBUTE_NAMES)})
texts({1100 + star: f"{rank} Equipment" for star, rank in enumerate(RANKS)})


def tab_picture(text, chosen=False):
    return skin(pieces.tab_face(chosen=chosen)).h(60).on("dark").holding(label(text, SMALL + 2, align="centre"))


def story_tip(number):
    return tip_row("story", number, "temple", "Foes of the story drop equipment.\nTap to go on with it.")


def shop_tip(number):
    return tip_row("shop", number, "chest", "The shop sells gear and more.\nTap to visit it.")


def inn_tip(number):
    return tip_row("inn", number, "lantern", "Heroes wait for work at the inn.\nTap to go there.")


def bag(name, shown, *tips):
    strip = tabs(tap_area(tab_picture(text, text == shown)).grow().tag(f"{text.lower()}_tab", 10000 + index)
                 for index, text in enumerate(("Heroes", "Gear", "Items", "Books", "Talismans")))
    layout(name, page("Bag", strip.h(60), item_grid(tips)))


bag("invcard", "Heroes", inn_tip(10022))
bag("invequip", "Gear", story_tip(10022), shop_tip(10024))
bag("invitem", "Items")
bag("invbook", "Books", shop_tip(10023),
    tip_row("compose", 10022, "fragment", "Fragments make up books.\nTap to compose one."))


# Details

def detail(title, *children, actions):
    head = row(item_slot().tag(picture=1000),
               column(heading(align="left").tag(name=10030), star_strip(100350), justify="centre").grow(), gap=20)
    return dialog(title, head, children, panel(label(lines=3).tag(description=10036), tone="well"),
                  buttons(actions), close=close_button().tag(cancel=1002))


def either(first, second):
    return stack(first, second).w(200)


def attribute(index):
    return row(image(pieces.blank()).size(36, 36).tag(f"attribute_icon{index}", 10031 + index),
               label(colour="good").tag(f"attribute{index}", 10040 + index), gap=8)


layout("itemdetail", detail("Item", actions=[
    button("Sell", BROWN).tag(sell=1001), either(button("Use").tag(use=1005), button("Compose").tag(compose=1006))]))

layout("equipdetail", detail("Equipment", row(caption("Bonuses").w(96), grid(map(attribute, range(4)), columns=4, gap=0).grow()), actions=[
    either(button("Sell", BROWN).tag(sell=1001), button("Take off", BROWN).tag(take_off=1008)),
    either(button("Strengthen").tag(intensify=1005), button("Upgrade").tag(upgrade=1007))]))

layout("detailinfo", dialog("Attributes", [
    row(image(f"{IMAGES}common/icon{file}.png"), label(name, colour="accent").w(130), label(meaning, SMALL).grow())
    for name, (file, meaning) in zip(ATTRIBUTE_NAMES, [
        ("shengming", "A hero falls when it runs out."), ("gongji", "The force of each blow."),
        ("fangyu", "Softens the blows taken."), ("mingzhong", "Makes blows land."),
        ("shanbi", "Makes blows miss."), ("baoji", "The chance of a heavy blow."),
        ("renxing", "Wards off heavy blows."), ("poji", "Breaks through a parry."),
        ("gedang", "Turns a part of a blow aside."), ("juezhao", "Strengthens the ultimate move.")])],
    close=close_button().tag(close=200)))


# Selling and using

def count_row(count, minus, plus, *more):
    return row(caption("Count", BODY), round_button("minus", BROWN).tag(minus=minus),
               field(text_input().tag(count=count)).grow(), round_button("plus", BROWN).tag(plus=plus), more)


layout("sellitem", dialog("Sell",
    row(item_slot().tag(picture=1011), column(
        heading(align="left").tag(name=1012),
        stack(caption("The hero leaves for good.").tag(card_panel=1098),
              caption("What strengthened it is lost.").tag(equip_panel=1099),
              caption("Choose how many to sell.").tag(item_panel=1097)), justify="centre").grow(), gap=20),
    stack(label(size=LARGE, align="centre").tag(title=1013), count_row(10142, 10143, 10144).tag(count_panel=1014)),
    row(icon("coin", GOLD), caption("", BODY).w(90).tag(price_caption=1010), heading(align="left").w(160).tag(price=1008),
        justify="centre").tag(price_panel=1007),
    buttons(button("Cancel", BROWN).tag(cancel=1003),
            either(button("Sell").tag(sell=1001), button("Sell").tag(sell_card=1002)))))

layout("useitemconfirm", dialog("Use",
    label("How many do you want to use?", align="centre"),
    count_row(30002, 30004, 30003, button("All", JADE, small=True).tag(largest=30005)),
    buttons(button("Cancel", BROWN).tag(cancel=30007), button("Use").tag(confirm=30006)), gap=22))

layout("skillactivate", stack(
    label(size=LARGE, colour=GOLD, align="centre").size(SCREEN_WIDTH, 56).tag(line=1000)
    .holding(image(pieces.flat(NIGHT, 0.92)).size(SCREEN_WIDTH, 56).z(-1))).tag(lines=100))


# Resolving

def resolve_tabs(*names, chosen=1):
    return tabs(tab_picture(name, index == chosen).grow() for index, name in enumerate(names))


layout("resolveequip", page("Resolve",
    stack(resolve_tabs("Strengthen", "Break down").tag(equipment_mode=70000),
          resolve_tabs("Train", "Send away").tag(card_mode=70001),
          tap_area().size(340, 60).at("left").tag(skip=7000)).h(60),
    item_grid(story_tip(10027), shop_tip(10029), inn_tip(10030), pick=True),
    panel(row(label("Pick up to 12. They are gone for good.", SMALL).grow(),
              button("Resolve").tag(resolve=100221)), tone="ink").tag(resolve_panel=10022)))

STONE_COUNT_FONT = count_font("stone_count", 34, RED)

layout("resolveresult", page("Resolved",
    panel([row(image(f"image/icon/item/i{3029 + grade}.png"), label(f"{size} Stone", LARGE).grow(),
               bitmap_label(STONE_COUNT_FONT, 120, 50).tag(size.lower(), 100002 + 100000 * grade), gap=20)
           for grade, size in enumerate(("Small", "Fine", "Great"))], gap=20),
    buttons(button("Continue").tag(go_on=50000))))

layout("forge_equiplist", page("Forge", catalogue_grid(), left=button("Back", BROWN, small=True).tag(back=10000)))
