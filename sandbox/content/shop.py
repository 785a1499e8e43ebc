"""The mall with its count dialog, and the prompt that sells refills."""
from catalogue import ITEMS, item_id
from kit import *

texts({
    154: "Please enter digits only.",
    403: "You have none of these. Buy one first.",
    420: "Out of stamina", 426: "Refill your stamina", 422: "Next stamina in", 424: "Full stamina in",
    421: "Out of energy", 427: "Refill your energy", 423: "Next energy in", 425: "Full energy in",
    12028: "You have too few souls for that.",
})

IN_GOLD, IN_SILVER, IN_BLUE_SOULS, IN_PURPLE_SOULS, IN_ORANGE_SOULS = range(1, 6)

GOODS = Table("config/etc/shop.csv", "id name item count price_type price - - description")
LIMITS = Table("config/etc/shoplimit.csv", "id " + " ".join(f"vip{level}" for level in range(11)))
CHIP_OFFERS = Table("sandbox/chips.csv", "id chip needed item")


def refills_at(vip):
    """How many of each refill that VIP level may buy."""
    return 2 + vip


def _sell(number, name, price_type, price, count=1, limit=None, description=None):
    """The hundreds of its number pick the tab. `limit` is a function of the VIP level."""
    item = ITEMS[item_id(name)]
    GOODS.add(number, name if count == 1 else f"{count} {name}", item["id"], count, price_type, price,
              description or item["description"])
    if limit:
        LIMITS.add(number, *map(limit, range(11)))


# The client asks for goods 102 to 105 and 202 by their numbers.
_sell(103, "Energy Peach", IN_GOLD, 20, limit=refills_at,
      description="Restores 50 energy. VIP %d may buy %d.")
_sell(104, "Stamina Wine", IN_GOLD, 20, limit=refills_at)
_sell(101, "Gift Box", IN_GOLD, 10)
_sell(102, "Fine Stone", IN_GOLD, 5)
_sell(105, "Duel Token", IN_GOLD, 15)
_sell(106, "Truce Flag", IN_GOLD, 10)
_sell(107, "Silver Coins", IN_GOLD, 25, count=10000)
_sell(108, "Blank Page", IN_GOLD, 120, limit=lambda vip: 1 + vip // 2)
_sell(201, "Small Pill", IN_SILVER, 300)
_sell(202, "Small Stone", IN_SILVER, 300)
_sell(203, "Fine Pill", IN_SILVER, 1400)
_sell(204, "Great Pill", IN_BLUE_SOULS, 10)
_sell(205, "Great Stone", IN_PURPLE_SOULS, 5)
_sell(206, "Red Packet", IN_ORANGE_SOULS, 5)
_sell(301, "Guard Spear", IN_SILVER, 2000)
_sell(302, "Scale Mail", IN_GOLD, 60)
_sell(303, "Jade Disc", IN_GOLD, 60)
_sell(304, "Bronze Chest", IN_GOLD, 30)
_sell(305, "Silver Chest", IN_GOLD, 90)
_sell(306, "Gold Chest", IN_GOLD, 240)

for number, (chip, needed, prize) in enumerate([
        ("Wild Ginseng", 5, "Fine Pill"), ("Raw Jade", 3, "Jade Disc"), ("Old Map", 4, "Silver Chest"),
        ("Tomb Key", 2, "Gold Chest"), ("Royal Cup", 1, "Blank Page")], 401):
    CHIP_OFFERS.add(number, item_id(chip), needed, item_id(prize))


def currency_signs(*tags):
    """One sign for each price type, of which the screen shows one."""
    signs = {"gold": ("ingot", GOLD), "silver": ("coin", STEEL), "blue_soul": ("soul", BLUE),
             "purple_soul": ("soul", PURPLE), "orange_soul": ("soul", ORANGE)}
    return stack(icon(*sign).tag(name, tag) for (name, sign), tag in zip(signs.items(), tags)).size(36, 36)


def chosen_tab(text, name, tag, chosen_tag, plain_tag=None):
    """A tab that is a touch layer, with a picture that marks it while it is chosen."""
    plain = skin(pieces.tab_face()).h(60)
    return tap_area(plain.tag(f"{name}_plain", plain_tag) if plain_tag else plain,
                    skin(pieces.tab_face(chosen=True)).h(60).tag(f"{name}_chosen", chosen_tag),
                    label(text, align="centre", colour=PAPER)).h(60).tag(name, tag)


layout("shop", page(
    "Shop",
    stack(row((chosen_tab(text, text.lower(), 1000 * n, 1000 * n + 2).grow()
               for n, text in enumerate(("Supplies", "Growth", "Gear"), 1)), gap=4),
          chosen_tab("Chips", "chips", 4000, 4002).w(200).at("right")).h(60),
    scroll(panel(row(
        item_slot().tag(icon=100001),
        column(heading(size=BODY + 2, align="left").tag(name=100002),
               label(size=SMALL, colour="muted", lines=2).tag(description=100003), gap=2).grow(),
        column(stack(row(caption("Price").tag(price_caption=100004),
                         currency_signs(100005, 100008, 100020, 100021, 100022),
                         label().tag(price=100006), gap=6),
                     row(caption("Have").tag(chips_caption=100009), label().tag(chips_owned=100010))).h(40),
               stack(button("Buy", small=True).w(170).tag(buy=100007),
                     button("Exchange", JADE, small=True).w(170).tag(exchange=100011)), gap=8).w(180),
        gap=16)).h(140).tag(row=10000).at("top")).tag(list=5000),
    # The fourth tab has this tag too, and is found first.
    right=stack(button("Recharge", JADE, small=True).tag(recharge=4000)).group().size(150, 56),
    top=UNDER_HERO_BAR))

layout("shopbuytip", dialog(
    "Buy",
    row(item_slot().tag(icon=1000),
        column(heading(align="left").tag(name=1001),
               row(caption("Price of one"), currency_signs(1003, 1012, 1013, 1014, 1015),
                   label().tag(price=1002)),
               row(caption("You may still buy"), label().tag(limit=10092)).tag(limit_line=1009),
               gap=2).grow(),
        gap=20),
    rule(),
    row(caption("Count", BODY), round_button("minus", BROWN).tag(minus=1004),
        field(text_input().tag(count=1006)).grow(), round_button("plus", JADE).tag(plus=1007),
        button("Max", BLUE, small=True).tag(largest=1008)),
    space(4),
    buttons(button("Cancel", BROWN).tag(cancel=1011), button("Buy").tag(buy=1010))))

layout("needhealthtip", dialog(
    label("", LARGE, align="centre").tag(title=30000),
    panel(row(label(colour="muted").tag(next_caption=30001), label(align="right").tag(next=30003)),
          row(label(colour="muted").tag(full_caption=30002), label(align="right").tag(full=30004)),
          tone="well"),
    row(card_button(kind="NumberButton").tag(refill=30005),
        column(heading(align="left").tag(name=30006), label(lines=2).tag(description=30007),
               gap=2).grow(), gap=20),
    buttons(button("Buy", JADE).tag(buy=30008), button("Use one").tag(use=30009)),
    close=close_button().tag(close=30010)))
