"""The message box, the tip, the wait screen, the busy overlay, and the texts that many features share."""
from kit import *

texts({
    # The client counts large amounts in tens of thousands and hundreds of millions, rounded down.
    26: "%d×10K", 28: "%d×100M", 29: "Countless",
    52: "This version of the app is too old. Please install the new one.",
    64: "Connecting, please wait.",
    162: "Opens at level %d.",
    268: "One moment...",
    271: "The server is slow to answer.",
    272: "Reconnect",
    380: "%dd %02d:%02d:%02d",
})

AMOUNT_NAMES = ("Silver", "Experience", "Health", "Stamina", "Attainment", "Gold", "Blue Souls",
                "Purple Souls", "Orange Souls", "Truce", "Points")
texts(dict(enumerate(AMOUNT_NAMES, start=2100)))

# A refusal that no screen explains by itself is shown as the text 10000 + its number.
texts({
    111: "Your VIP level is too low for that. Recharge to raise it.",
    138: "That cannot be done right now.",
    12035: "You cannot fight that battle now.",
    12132: "There is no such gift code.",
    12133: "This gift code has been used.",
    12134: "You have had a gift of this kind already.",
})

# The message box

texts({
    10: "Blue Souls", 11: "Purple Souls", 12: "Orange Souls",
    115: "Punish your disciple %s?",
    116: "Buy %s free?",
    117: "Make %s your disciple without a fight?",
    118: "It costs %d gold.",
    119: "Pay %d gold to leave your master?",
    123: "Gold: %d", 124: "Bonus: %d", 125: "Price: %d yuan",
    126: "%d gold", 131: "%d gold and %d as a bonus",
    130: "%s x %d",
    139: "Give %d %s for %d %s?",
    171: "For %d silver, %s passes its growth to %s. %s gains %d, and %s starts anew.",
    172: "For %d gold and %d silver, %s passes its growth to %s. %s gains %d, and %s starts anew.",
    185: "Turn these heroes into souls? They will not come back.",
    186: "Break this equipment down? It will not come back.",
    314: "Reset this dungeon for %d gold?", 315: "Resets today: %d",
    405: "You have too few Duel Tokens.",
    515: "Gold: %d", 516: "Points: %d",
    557: "Spend silver to rouse your team?\nIt may fail.",
    558: "Spend gold to rouse your team?\nIt never fails.",
    559: "Spend gold to attack again at once?",
    612: "Revive your team for %d gold?",
    623: "You are %d stones short. Buy them with gold?",
    2215: "%s passes inner force to %s. %s reaches stage %d, step %d, and %s starts anew.",
    2216: "For gold, %s passes more inner force to %s. %s reaches stage %d, step %d, and %s starts anew.",
})

BOX_WIDTH, BOX_HEIGHT = 640, 420


def say(text="", lines=5):
    return label(text, BODY + 2, align="centre", lines=lines)


def figures(**tag):
    return heading().tag(**tag)


def sheet(number, *children, **titles):
    """One kind's panel. Its buttons are given as name=(title, tag), the main one last."""
    colours = [BROWN] * (len(titles) - 1) + [RED]
    actions = [button(title, colour).tag(name, tag)
               for (name, (title, tag)), colour in zip(titles.items(), colours)]
    body = column(children, justify="centre").grow()
    whole = column(body, buttons(actions)).pad(40, top=54, bottom=36)
    return whole.size(BOX_WIDTH, BOX_HEIGHT).tag(f"panel{number}", number)


def question(number, name, *children, ok, cancel, verb="OK", refusal="Cancel"):
    return sheet(number, children, **{f"{name}_cancel": (refusal, cancel), f"{name}_ok": (verb, ok)})


def statement(number, name, *children, ok, verb="OK"):
    return sheet(number, children, **{f"{name}_ok": (verb, ok)})


def slave_question(number, name, verb):
    first = number * 10
    return question(number, name, say(lines=2).tag(f"{name}_text", first + 4),
                    heading().tag(f"{name}_price", first + 5),
                    ok=first + 1, cancel=first + 2, verb=verb)


def box_frame(title, *children):
    return dialog(title, children, width=BOX_WIDTH, height=BOX_HEIGHT, dim=False)


def check_box():
    mark = icon("tick", JADE, 44).tag(no_prompt_mark=20314)
    return stack(skin(pieces.plate("well")).size(44, 44), mark,
                 tap_area().size(64, 64).tag(no_prompt_check=20313)).size(64, 64)


def gain(name, **tag):
    amount = label(size=LARGE, colour="good", align="centre").tag(**tag)
    return column(caption(name, align="centre"), amount, gap=0).grow()


layout("msgbox",
    dimmer(),
    box_frame("Notice").tag(frame=1000),
    box_frame("Notice", say("Please wait.").grow()).tag(topmost_frame=999),
    box_frame("About").tag(about_frame=998),

    statement(3000, "notice", say(lines=6).tag(notice_text=30000), ok=30001),
    question(3001, "question", say(lines=6).tag(question_text=30010), ok=30011, cancel=30012),

    statement(2000, "net_lose", say("The connection was lost. Reconnect to go on from the home page."), ok=20001, verb="Reconnect"),
    question(2001, "money", say("You do not have enough silver. Your disciples may have some for you."),
             ok=20011, cancel=20012, verb="Collect"),
    question(2002, "vip", say().tag(vip_text=20020), ok=20021, cancel=20022, verb="See VIP"),
    question(2003, "gold", say("You do not have enough gold."), ok=20031, cancel=20032, verb="Recharge"),
    question(2004, "souls", say("You do not have enough souls."),
             ok=20041, cancel=20042, verb="To the tavern"),
    question(2006, "health", say().tag(health_text=20065), ok=20061, cancel=20062, verb="Buy"),
    slave_question(2007, "punish", "Punish"),
    slave_question(2008, "rescue", "Rescue"),
    slave_question(2009, "force", "Take"),
    question(2010, "escape", say().tag(escape_text=20105), ok=20101, cancel=20102, verb="Leave"),
    statement(2011, "about", heading("Qorvex", TITLE),
              say("A card game of wandering heroes.\nSample content pack", 2), ok=20113),
    question(2012, "recharge", say(lines=1).tag(recharge_gold=20121), say(lines=1).tag(recharge_bonus=20122),
             figures(recharge_price=20123), ok=20124, cancel=20125, verb="Pay"),
    statement(2013, "two_items", say("You have received:", 1), figures(first_item=20131),
              figures(second_item=20132), ok=20134),
    question(2014, "revive", say().tag(revive_text=20140), ok=20141, cancel=20142, verb="Revive"),
    statement(2015, "update", say().tag(update_text=20150), ok=20151, verb="Quit"),
    statement(2016, "kickoff", say("Your account has logged in on another device."), ok=20162),
    question(2017, "token", say().tag(token_text=20172), ok=20175, cancel=20176, verb="Buy"),
    question(2018, "stones", say().tag(stones_text=20181), ok=20182, cancel=20183, verb="Buy"),
    question(2021, "reset", say(lines=2).tag(reset_cost=20210), figures(reset_times=20211),
             ok=20212, cancel=20213, verb="Reset"),
    question(2023, "resolve", say().tag(resolve_text=20230), ok=20231, cancel=20232),
    question(2024, "soul_exchange", say().tag(soul_exchange_text=20240),
             ok=20241, cancel=20242, verb="Exchange"),
    question(2026, "inherit", say(lines=6).tag(inherit_text=20260), ok=20261, cancel=20262, verb="Pass on"),
    question(2027, "guess", say().tag(guess_text=20270),
             ok=20271, cancel=20272, verb="Play on", refusal="Give up"),
    question(2028, "bestir", say().tag(bestir_text=20280), ok=20281, cancel=20282, verb="Rouse"),
    question(2029, "cooldown", say().tag(cooldown_text=20290), ok=20291, cancel=20292),
    question(2030, "inner_force", say(lines=6).tag(inner_force_text=20300),
             ok=20301, cancel=20302, verb="Pass on"),
    question(2031, "no_prompt", say(lines=4).tag(no_prompt_text=20310),
             row(check_box(), caption("Do not ask again", BODY).tag(no_prompt_caption=20315),
                 justify="centre", gap=2),
             ok=20311, cancel=20316),
    question(2032, "quality", say("Reset this hero's quality?").tag(quality_text=20320),
             ok=20321, cancel=20322, verb="Reset"),
    question(2033, "egg", say().tag(egg_text=20330), ok=20331, cancel=20332, verb="Exchange"),
    question(2034, "train", say("Keep the result of this training?", 1),
             panel(row(gain("Life", train_life=20345), gain("Attack", train_attack=20346),
                       gain("Defence", train_defence=20347)),
                   tone="well"),
             row(say(lines=1).tag(train_gold=20343), say(lines=1).tag(train_points=20344)),
             ok=20341, cancel=20342, verb="Keep"))

# The tip: each mode shows some of these nodes. Only the strip and the plain text fade. Its strip hides what lies
# under it, so that it reads alike over any screen.


def tip_caption(text, **tag):
    return label(text, LARGE, align="right").tag(**tag)


layout("msgtip",
    panel(stack(
        label(size=BODY + 2, align="centre", lines=3).tag(text=1008),
        # A mode without its icon (an item, the cost of healing) leaves no hole before the amount: each icon
        # stands before its caption, and all of them end where the amount begins.
        row(stack(row(icon("coin", GOLD, 56).tag(money_icon=1000), tip_caption("Silver", money=1004), justify="end"),
                  row(icon("scroll", JADE, 56).tag(experience_icon=1001), tip_caption("Experience", experience=1005),
                      justify="end"),
                  row(icon("ingot", GOLD, 56).tag(gold_icon=1003), tip_caption("Gold", gold=1009), justify="end"),
                  tip_caption("Received", item=1007)).w(308),
            heading(align="left").tag(amount=1006)),
        caption("paid to heal your team", align="centre").tag(healing=1002).at("bottom"),
        column(caption("Received", align="centre").tag(list_caption=1010),
               heading(size=BODY).tag(list=1011), justify="centre", gap=4)),
        tone="night").pad(18, 8).size(640, 130).tag(strip=100).at("centre", dy=-280))

layout("pleasewait",
    dimmer(),
    panel(heading("Reconnecting..."), caption("Once you are back in the game, tap to go on.", align="centre"),
          tone="ink", justify="centre").size(560, 150),
    tap_area().tag(cover=1000))

# The busy overlay is built in code: a band of clouds that scrolls without a seam, behind a sign, and the button
# that it offers when a wait lasts.


@painter(SCREEN_WIDTH, 180)
def cloud_band(b, w, h):
    pieces.flat(NIGHT).sized(w, h).paint(b)
    for row_number, share in enumerate((0.08, 0.16, 0.26)):
        for x in range(-60 * (row_number % 2), w + 120, 120):
            b.circle(x, h - 50 + 36 * row_number, 70).fill(mix(NIGHT, STEEL, share))


picture(IMAGES + "load/beijing.jpg", cloud_band())
picture(IMAGES + "load/tubiao.png", pieces.layered(pieces.medallion(RED), thing("sword", GOLD)).sized(132))
# The way out of a wait that lasts: the face of a main button.
picture(IMAGES + "load/anniu.png", pieces.button_face(RED).sized(280, 72))
