"""The activities that give for collecting and for recharging: the market, the first gift, the red packets."""
from activity import activity_page, bar_entry
from catalogue import LOOKS, item_id
from kit import *

bar_entry(1, 3, "Market", "bag", ORANGE)
bar_entry(26, 8, "First Gift", "chest")
bar_entry(42, 15, "Rebate", "packet", RED)

# The market. The list shows the last offer first.

MARKET = Table("sandbox/market.csv", "id item count times costs")
for prize, count, times, costs in [
    ("Lady Frost", 1, 1, {"Raw Jade": 6, "Wild Ginseng": 20, "Gold Ingots": 300}),
    ("Duel Token", 2, 3, {"Raw Jade": 1}),
    ("Great Stone", 1, 5, {"Small Stone": 4, "Fine Stone": 2, "Silver Coins": 2000}),
    ("Great Pill", 1, 5, {"Fine Pill": 2, "Wild Ginseng": 1}),
    ("Gift Box", 1, 1, {"Silver Coins": 3000}),
]:
    MARKET.add(100 + len(MARKET.rows), item_id(prize), count, times,
               [number for name, needed in costs.items() for number in (item_id(name), needed)])

CELL_WIDTH, CELL_HEIGHT, SIGN = 108, 140, 24


def _cell(key, icon_tag, name_tag, amount):
    return column(item_slot(84).tag(f"{key}_icon", icon_tag),
                  label("", 17, align="centre").tag(f"{key}_name", name_tag), amount.h(28),
                  gap=2).size(CELL_WIDTH, CELL_HEIGHT)


def _places(conditions):
    """Marks where the cells go in a row of so many conditions, with the signs between them."""
    tag = 5007 - conditions

    def cell(part):
        return image().size(CELL_WIDTH, CELL_HEIGHT).set(WindowID=tag * 10 + part)

    def sign(part):
        kind = "arrow" if part == conditions else "plus"
        return icon(kind, BROWN, SIGN).set(WindowID=tag * 10 + conditions + part)

    parts = [(cell(part), stack(sign(part).at("top", dy=-30)).w(SIGN)) for part in range(1, conditions + 1)]
    return stack(row(parts, cell(2 * conditions + 1), gap=4 * (3 - conditions)).pad(14, 12)).set(WindowID=tag).group()


OFFER = skin(pieces.plate("paper")).h(164).tag(row=5001).holding(
    map(_places, (1, 2, 3)),
    _cell("condition", 50021, 50023, stack(
        label("", 20, "accent", "centre").tag(price=50024),
        image(pieces.disc(colour=BROWN)).size(92, 28).tag(stock_badge=50022)
        .holding(label("", 19, PAPER, "centre").tag(stock=500221)))).tag(condition=5002),
    _cell("award", 50031, 50032, label("", 20, "good", "centre").tag(award_count=50033)).tag(award=5003),
    column(panel(row(caption("Left"), label("", SMALL, align="right").tag(times_left=500118)), tone="well")
           .pad(14, 6).tag(times_ground=500117),
           button("Trade", small=True).tag(trade=20004), justify="centre").w(124).at("right", -18))

layout("exchange", activity_page(
    label(size=TITLE - 2, align="centre").tag(title=2001),
    scroll(OFFER,
           panel(stat("Ends in", label(colour="accent").tag(time_left=3002), "lantern"),
                 label(size=SMALL, lines=3).tag(description=3003), tone="gold", gap=4).w(688).tag(about=300).at("top"),
           rule().w(600).tag(divider=400)).tag(list=500)))


# The first recharge

def _gift(index):
    tag = 3003 + index
    return column(item_slot().tag(f"icon{index}", tag * 10 + 1),
                  label(size=SMALL, kind="ScrollLabel").w(124).tag(f"text{index}", tag * 10 + 2),
                  gap=6).w(190).tag(f"slot{index}", tag)


layout("firstrecharge", activity_page(
    "A Patron's Gift",
    row(stack(image(pieces.rays()).size(340, 340), image(figure(LOOKS[item_id("Tiger Xiang")])).h(370)).w(340),
        panel(heading("Once only"), rule(),
              label("Buy any amount of gold, and Tiger Xiang joins you with her sabre and her savings.", lines=5),
              justify="centre").h(280).grow()).grow(),
    panel(caption("Your gift", align="centre"), row(map(_gift, range(3)), justify="even"), tone="gold"),
    stack(button("Recharge").w(280).tag(recharge=400), button("Claim", JADE).w(280).tag(claim=500),
          image(pieces.stamp("Claimed")).size(170, 80).tag(taken=600)).h(84),
    mood="dawn"))

# The red packets

SAYINGS = ["Sweets for the hearth", "Sweep out the dust", "Grind the tofu", "Stew the pork", "Off to the fair",
           "Raise the dough", "Hang the couplets", "Keep the vigil", "Greet the New Year", "Visit the family",
           "Sleep late", "Welcome the hearth god"]
texts({904: "Red Packets", 905: "Days until they open: %d", 930: "%d/%d",
       **dict(enumerate(SAYINGS, 931)),
       943: "The packets open when the festival is over.", 944: "The packet holds %d gold and %d silver."})


@painter(84, 104)
def red_packet(b, w, h, opened):
    if opened:
        b.path(f"M6 30 L{w / 2} 3 L{w - 6} 30 Z").ink(darker(RED, 0.2), 2)
    top = 30 if opened else 6
    b.rect(6, top, w - 12, h - top - 3, 6).ink(mix(RED, GREY, 0.55) if opened else RED, 2)
    if not opened:
        b.path(f"M7 22 Q{w / 2} 56 {w - 7} 22").stroke(GOLD, 2.5).circle(w / 2, 42, 17).ink(GOLD, 2)
        b.text("福", w / 2, 42, 21).bold(RED, 21)


pictures(IMAGES + "kickback/", {"hongbao1": red_packet(True), "hongbao2": red_packet(False),
                                "kaihongbao": pieces.layered(pieces.rays().sized(184), thing("ingot", GOLD), 0.4)})


def _amount(key, sign, tag):
    """The client halves the sign."""
    return stack(icon(sign, GOLD, 60).set(WindowID=tag * 10 + 1).at("left", -6),
                 label("", SMALL, align="right").w(80).tag(key, tag * 10 + 2).at("right", -6)
                 ).size(124, 30).set(WindowID=tag).group()


PACKET = tap_area(
    image(pieces.plate("paper")).size(160, 188).tag(ground=101),
    column(image(IMAGES + "kickback/hongbao2.png").tag(packet=102), _amount("gold", "ingot", 103),
           _amount("money", "coin", 104), gap=0, justify="centre").tag(reached=110),
    column(icon("lantern", RED, 52), heading().tag(date=1111),
           label("", 20, align="centre", lines=2).tag(saying=1112), gap=2, justify="centre").pad(12).tag(coming=111),
).size(160, 188).tag(first=10)

layout("kickback", activity_page(
    label(size=TITLE - 2, align="centre").tag(title=50),
    panel(label(size=SMALL, align="centre").tag(days_left=60),
          grid(stat("Gold in all", label(colour="accent").tag(total_gold=72), "ingot"),
               stat("Silver in all", label(colour="accent").tag(total_money=82), "coin"), columns=2),
          tone="ink", gap=4).pad(28, 12),
    stack(PACKET.at("top-left")).grow(),
    mood="dusk", gap=10))
