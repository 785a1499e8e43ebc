"""The seven-day cards and the shooting game."""
import math

from activity import PAGE_HEIGHT, PAGE_TOP, activity_page, bar_entry
from catalogue import ITEMS, item_id
from kit import *

bar_entry(39, 12, "Archery", "target", RED)
bar_entry(41, 14, "Lucky Card", "cards", JADE)

# Seven cards

texts({2290: "You have turned today's card. Come back tomorrow.", 2291: "Shuffle the cards first."})

CARD_WIDTH, CARD_HEIGHT, CARD_GAP = 160, 220, 12


@painter(2 * (CARD_WIDTH + CARD_GAP), CARD_HEIGHT + 30)
def riffle(b, w, h, progress):
    """Two piles, and a card on its way from each to the other."""
    back = pieces.card_back().sized(CARD_WIDTH, CARD_HEIGHT)
    span, lift = w - CARD_WIDTH, 30 * math.sin(progress * math.pi)
    for x, y in ((0, 30), (span, 30), (span * progress, 30 - lift), (span * (1 - progress), 30 - lift / 2)):
        b.draw(back, x, y)


animation("shuffle", 0.05, Action=frames(riffle, 6))

COVER = image(pieces.card_back()).size(CARD_WIDTH, CARD_HEIGHT).anchored().tag(cover=101)
# The client fits an award's text into six times the width of a character of this size.
FACE = image(pieces.plate("gold")).size(CARD_WIDTH, CARD_HEIGHT).anchored().tag(face=102).holding(
    item_slot().tag(icon=1021).at("top", dy=-28).holding(
        image(pieces.disc("Yours")).size(84, 34).tag(marker=10211).at("top", dy=18)),
    label("", 44, align="centre").w(CARD_WIDTH + 20).tag(award=1022).at("bottom", dy=16))


def _card(index):
    card = picture_button(pieces.blank()).size(CARD_WIDTH, CARD_HEIGHT).tag(f"card{index + 1}", 10 + index)
    return card.holding(COVER, FACE) if index == 0 else card


layout("sevenday", activity_page(
    "Seven Lucky Cards",
    panel(label("Shuffle, then turn one card a day.", align="centre"),
          label(size=SMALL, colour="accent", align="centre").tag(period=5), tone="ink", gap=2),
    column(row(map(_card, range(3)), gap=CARD_GAP, justify="centre"),
           row(map(_card, range(3, 7)), gap=CARD_GAP, justify="centre"), gap=16, justify="centre").grow(),
    buttons(button("Shuffle").w(280).tag(shuffle=6)),
    mood="night"))

# Shooting

PRIZES = Table("sandbox/shoot_prizes.csv", "id name item count")
for name, prize, count in [("Bull's-eye", "Gold Ingots", 50), ("Fine shot", "Gold Ingots", 15),
                           ("Clean hit", "Points", 30), ("Fair hit", "Silver Coins", 5000),
                           ("Near thing", "Silver Coins", 2000), ("A graze", "Silver Coins", 800)]:
    kind = PRIZES.add(len(PRIZES.rows) + 1, name, item_id(prize), count)["id"]
    picture(f"{IMAGES}shoot/{kind}.png", pieces.lettering(name + "!", 80))

texts({
    903: "%s", 1800: "%d.%02d.%02d - %d.%02d.%02d", 1801: "Free shots each day: %d", 1802: "won %d silver",
    1803: "Next shot: %d gold", 1804: "Your quiver is empty. Ha!",
    1806: "Your free shots are used up. Shoot for %d gold?", 1807: "Once is enough!",
    **dict(enumerate(["Every shot wins something:", "Jackpot: half of the prize pool",
                      *(f"{row['name']}: {row['count']} {ITEMS[row['item']]['name']}" for row in PRIZES.rows),
                      "Every shot adds to the pool.", "Each rogue can be hit once a day."], 1850)),
})

TARGETS = Table("config/etc/shoot.csv", "id - - cry taunt boast")
TARGETS.extend((item_id(name), *lines) for name, *lines in [
    ("Farmhand Niu", "Ow, my hat!", "My ox aims better.", "Is it noon yet?"),
    ("Tea Girl Mei", "You spilt the tea!", "Steady hands, now.", "A cup for the loser?"),
    ("Pickpocket Qi", "Take it back!", "Missing a purse?", "Too quick for you."),
    ("Road Bandit", "That's robbery!", "Pay the toll first.", "I never duck."),
    ("Novice Kong", "Pain is a dream!", "Be the arrow.", "I am not here."),
    ("Gate Guard", "Halt! Oh, too late.", "No bows in town.", "Move along."),
    ("Butcher Tu", "A prime cut!", "I'm hard to miss.", "Call that a blade?"),
    ("Ferrywoman Lu", "Man overboard!", "Mind the wind.", "No free rides."),
    ("Scholar Pei", "Most unscholarly!", "Read about aiming.", "The pen is mightier."),
    ("Hunter Shi", "Not bad at all.", "Elbow up.", "Hares laugh at you."),
    ("Masked Thief", "How did you know?", "You can't see me.", "Behind you!"),
    ("Drunken Shao", "My gourd!", "Which of you shoots?", "Stand still, wall."),
])


@painter(96, 56)
def arrow(b, w, h):
    """Its tip is at the lower left corner."""
    with b.moved(1, h - 2, turn=-26, scale=w / 100):
        b.path("M10 0 L100 0").stroke(INK, 6, keep=True).stroke(TAN, 3)
        b.path("M0 0 L16 -5 L16 5 Z").ink(STEEL, 1.5)
        for side in (1, -1):
            b.polygon([(72, 0), (82, 9 * side), (102, 9 * side), (94, 0)]).ink(RED, 1.5)


layout("shootactive", activity_page(
    "The Archery Range",
    column(stack(image(pieces.rays()).size(250, 250), icon("target", RED, 190),
                 image(arrow()).size(144, 84).at("centre", 72, 42)),
           panel(label("Twelve rogues, and a prize for every hit.", align="centre"),
                 label(colour="accent", align="centre").tag(free_shots=5002),
                 label(size=SMALL, colour="muted", align="centre").tag(period=200), gap=6)).tag(info=1000),
    panel(row(icon("trophy", GOLD, 84),
              column(caption("The last jackpot"), heading(align="left").tag(winner=6003),
                     label().tag(winnings=6004), gap=0).grow(), gap=20), tone="gold").pad(40, 14).tag(last_winner=600),
    space(),
    buttons(button("Take aim").w(280).tag(enter=700)),
    mood="spring"))

layout("shootawardexplain", dialog(
    "Prizes", label(size=BODY, lines=11).tag(text=201), buttons(button("OK").tag(confirm=300)), gap=4))


def _target(index):
    number, marker = index + 1, 100111 + 100 * index
    stuck = image(arrow()).size(84, 49).anchored(0, 0).tag(f"marker{number}", marker).at("centre", 42, 24)
    return tap_area(
        image(pieces.plate("paper")).size(160, 176),
        label("", 19, align="centre").w(150).tag(f"name{number}", marker + 10).at("bottom", dy=12),
        item_slot().tag(f"picture{number}", 10011 + 10 * index).at("top", dy=-20).holding(stuck),
    ).size(160, 176).tag(f"target{number}", 10010 + 10 * index)


POT_RISE = TAB_BAR_HEIGHT + 24
SHOWER = stack(
    image(pieces.flat(NIGHT, 0.75)).size(SCREEN_WIDTH, PAGE_HEIGHT).at("top", dy=-PAGE_TOP),
    image(pieces.rays()).size(480, 480).tag(rays=4002).at("bottom", dy=220),
    icon("chest", GOLD, 220).tag(shower_pot=4004).at("bottom", dy=330),
    image(pieces.lettering("Jackpot!", 80)).at("bottom", dy=210),
    image().size(2, 2).tag(shower_source=4003).at("bottom", dy=900),
).tag(shower=400)

layout("shootmain",
       activity_page(
           None,
           grid(map(_target, range(12)), columns=4, gap=14).pad(0, 8), space(),
           panel(row(column(row(caption("Free shots").w(130),
                                image(IMAGES + "caiquan/small0.png").tag(free_shots=2001)),
                            stat("Paid shots left", label().tag(paid_shots=2004)),
                            label(size=SMALL, colour="accent").tag(price=2002), gap=4, justify="centre").grow(),
                     space(130),
                     column(caption("Silver in the pool", align="centre"), heading().tag(pool=2008),
                            button("Prizes", BLUE, small=True).tag(prizes=2006), gap=4, justify="centre").grow()),
                 tone="ink", justify="centre").pad(24, 10).h(190),
           mood="spring"),
       icon("bag", RED, 130).tag(pot=2009).at("bottom", dy=POT_RISE + 10),
       image(arrow()).size(84, 49).anchored(0, 0).tag(arrow=300),
       panel(label("", 20, align="centre", lines=2).tag(speech=6001), tone="ink").pad(10, 6).size(190, 66)
       .anchored(0.25, 0.3).tag(bubble=600).at("left"),
       image(IMAGES + "shoot/1.png").tag(banner=700),
       SHOWER,
       icon("coin", GOLD, 48).anchored().tag(coin=2010).at("bottom", dy=POT_RISE + 220))
