"""The guessing game, and the tavern with its ring of lamps."""
from account import SWORDSMAN, SWORDSWOMAN
from activity import BAR_TOP, activity_page, bar_entry
from kit import *

texts({
    30: "One bet: %d silver",
    450: "You lost. Play on for %d gold, or give up and take your %d silver?",
    451: "You paid to play on.",
    452: "You play on for free.",
    453: "\nYou have won nothing yet.",
})

# The guessing game

bar_entry(2, 2, "Guessing", "dice")

GUESS = IMAGES + "caiquan/"
# File, name, and how far each of the four fingers is stretched out.
PUNCHES = [("shitou", "Stone", (0, 0, 0, 0)), ("jiandao", "Scissors", (1, 1, 0, 0)),
           ("bu", "Cloth", (1, 1, 1, 1))]


@painter(200, 200)
def hand(b, w, h, fingers):
    """It points to the right."""
    with b.moved(0, h / 2, scale=w / 200):
        for index, stretched in enumerate(fingers):
            spread = (index - sum(fingers) / 2 + 0.5) * 40 / sum(fingers) if stretched else 0
            with b.moved(92, index * 23 - 34, turn=spread):
                b.rect(0, -12, 98 if stretched else 52, 24, 12).ink(SKIN, 4)
        b.rect(36, -48, 78, 96, 28).ink(SKIN, 4)
        with b.moved(66, -30, turn=-52 if all(fingers) else 22):
            b.rect(-10, -13, 68, 26, 13).ink(SKIN, 4)
        b.rect(6, -42, 36, 84, 8).ink(BLUE, 4)


pictures(GUESS, {
    **{name: hand(fingers) for name, _, fingers in PUNCHES},
    **{f"big{digit}": pieces.lettering(str(digit), 90, RED if digit < 4 else GOLD) for digit in range(10)},
    **{name: pieces.lettering(word, 64, colour).sized(320, 86)
       for name, word, colour in [("win", "You win!", GOLD), ("tie", "A draw", PAPER),
                                  ("lose", "You lose", GREY)]},
})

layout("caiquanstart", activity_page(
    "Guessing Game",
    row((image(pieces.layered(pieces.medallion(colour), hand(fingers), 0.76)).size(200, 200)
         for (_, _, fingers), colour in zip(PUNCHES, (RED, JADE, PURPLE))), justify="even").grow(),
    panel(label("Outguess fourteen masters, one after the other. Each win is worth more silver than the "
                "last. If you lose, pay to play on, or leave with what you have won.", lines=3),
          rule(),
          row(label("Games left today"), image(GUESS + "small9.png").tag(games_left=1003), justify="centre")),
    buttons(button("Play").tag(start=1001)),
    mood="spring"))


def chain_slot(slot):
    first = 1010001 + 10 * slot
    return stack(icon("chevron", GOLD, 16).at("left", -7).tag(f"link{slot}", first + 2),
                 item_slot(78).tag(f"card{slot}", first + 1),
                 image(pieces.highlight()).size(90, 90).tag(f"frame{slot}", first))


def player(card, name):
    return panel(stack(card).h(170), name, tone="shade").w(250)


def punch_button(number, name, fingers):
    face = pieces.layered(pieces.medallion(NIGHT), hand(fingers), 0.74)
    return column(picture_button(face).size(150, 150).tag(name.lower(), 1000 + number),
                  panel(label(name, align="centre"), tone="shade").pad(8, 2).w(150), gap=4)


RESULT = panel(
    stack(image(GUESS + "win.png").tag(verdict=10112)),
    row(image(GUESS + "bu.png").tag(own_punch=10110), image(GUESS + "bu.png").tag(opponent_punch=10111),
        justify="even"),
    tone="ink", gap=0, justify="centre").tag(result=1011)

layout("caiquanmain", activity_page(
    None,
    panel(grid((chain_slot(slot) for slot in range(14)), columns=7, gap=2), tone="ink").pad(14),
    panel(row(stat("Won", label().tag(total=1005), "coin").grow(3),
              stat("Free revivals", label().tag(revivals=1008), "heart").grow(2))),
    stack(row(player([image(portrait(SWORDSMAN, BLUE)).size(160, 160).tag(man=1020),
                      image(portrait(SWORDSWOMAN, RED)).size(160, 160).tag(woman=1022)],
                     label(align="centre").tag(name=1006)),
              column(stack(image(GUESS + "big9.png").tag(countdown=1004)), image(pieces.lettering("VS", 44)),
                     gap=0, justify="centre"),
              player(item_slot(160).tag(opponent=1021), label(align="centre").tag(opponent_name=1007)),
              justify="apart").h(250),
          RESULT.h(340)).grow(),
    buttons(punch_button(number, name, fingers) for number, (_, name, fingers) in enumerate(PUNCHES, 1)),
    mood="spring", top=BAR_TOP))

# The tavern

TAVERN = IMAGES + "jiuguan/"
CELL = 81
# What one can bet on: sign, colour and odds.
SIGNS = [("peach", PINK, 2), ("bottle", JADE, 2), ("fan", BLUE, 3), ("lantern", RED, 3),
         ("sword", STEEL, 5), ("book", PURPLE, 5), ("gem", JADE, 8), ("ingot", GOLD, 20)]
# The bet that wins on each place of the ring, clockwise from the top left; 0 is a lucky place.
RING_BETS = [1, 2, 3, 8, 4, 1, 5, 2, 6, 0, 1, 3, 7, 2, 4, 1, 5, 3, 2, 6, 4, 0, 7, 1]
SOULS = [IMAGES + f"common/tbwuhun{kind}.png" for kind in (1, 2, 3)]

RING = Table("config/etc/jiuguan_bet.csv", "id odds bet")


def sign_tile(bet):
    sign, colour, _ = SIGNS[bet - 1] if bet else ("star", GOLD, 0)
    return pieces.layered(pieces.socket() if bet else pieces.frame(RED), thing(sign, colour), 0.72)


for number, bet in enumerate(RING_BETS, 1):
    RING.add(number, SIGNS[bet - 1][2] if bet else 0, bet)
    picture(f"{TAVERN}ld{number:02}.png", sign_tile(bet).sized(CELL - 6))


@painter(CELL, CELL)
def lamp(b, w, h, colour):
    b.rect(4, 4, w - 8, h - 8, 14).fill((colour, 0.3))
    b.draw(pieces.highlight(colour), 0, 0, w, h)


@painter(440, 440)
def turning_rays(b, w, h, progress):
    with b.moved(w / 2, h / 2, turn=progress * 360 / 14):
        b.draw(pieces.rays(ORANGE), -w / 2, -h / 2, w, h)


animation("jiuguan_backsplash", Action=frames(turning_rays, 4))
animation("jiuguan_lotteryend", 0.15, Action=[lamp(RED), lamp(GOLD)])


def ring_place(place):
    side, step = divmod(place, 6)
    across, down = [(step, 0), (6, step), (6 - step, 6), (0, 6 - step)][side]
    return stack(image(f"{TAVERN}ld{place + 1:02}.png"),
                 image(lamp(RED)).tag(f"lamp{place}", 10020000 + place)
                 ).size(CELL, CELL).at("top-left", across * CELL, -down * CELL)


def bet_place(place):
    return column(label(f"x{SIGNS[place][2]}", SMALL, "accent", "centre"),
                  picture_button(sign_tile(place + 1)).size(74, 74).tag(f"bet{place}", 1002100 + place),
                  label(align="centre").tag(f"bets{place}", 1002110 + place), gap=0)


HOLDINGS = panel(
    heading(size=BODY).tag(face_value=1002014),
    stat("Silver left", label(align="right").tag(silver=1002013), "coin"),
    (stat(f"{name} souls", label(align="right").tag(f"{name.lower()}_souls", 100212001 + 100 * kind),
          image(SOULS[kind]).size(32, 32)) for kind, name in enumerate(("Blue", "Purple", "Orange"))),
    tone="ink", justify="centre").size(340, 250)

layout("jiuguan", page(
    "Tavern",
    stack(image(pieces.plate("ink")).size(7 * CELL + 16, 7 * CELL + 16),
          image(turning_rays(0)).tag(background=10020), HOLDINGS,
          stack(ring_place(place) for place in range(24)).size(7 * CELL, 7 * CELL)),
    panel(caption("Tap a sign to bet on it", align="centre"),
          grid((bet_place(place) for place in range(8)), columns=8, gap=4), gap=0),
    buttons(button("Clear bets", BROWN).tag(reset=1002130), button("Draw").tag(draw=1002010)),
    left=button("Inn", BROWN, small=True).tag(inn=10002),
    right=button("Rules", BLUE, small=True).tag(rules=10003)))


def popup(name, title, *children):
    layout(f"jiuguan_{name}", dialog(title, children, buttons(button("OK").tag(ok=1001))))


def paid_back(tag):
    return panel(stat("Silver paid back", label(align="right").tag(silver=tag), "coin"), tone="well")


popup("nobet", "Tavern", label("Place a bet first.", align="centre", lines=3))
popup("rule", "Rules", label(
    "Bet silver on any of the eight signs, and draw. If the lamp stops on your sign, each bet on it wins "
    "as many souls as the sign's odds. A star lights three more lamps. A tenth of the stake is paid back.",
    lines=5))
popup("lottlose", "No luck", label("The lamp missed your signs.", align="centre", lines=2), paid_back(1011))
popup("lottsucc", "You win!",
      row((image(f"{TAVERN}ld01.png").tag(f"place{index}", 1010 + index) for index in (3, 1, 0, 2, 4)),
          justify="even"),
      panel(stat("Souls won", label(align="right").tag(souls=1023),
                 stack(image(path).size(32, 32).tag(f"soul{kind}", 1020 + kind)
                       for kind, path in enumerate(SOULS)).size(32, 32)), tone="well"),
      paid_back(1031))
