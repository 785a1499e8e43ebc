"""The arena with its top list and awards, and the activity that awards yesterday's rank."""
from activity import activity_page, bar_entry
from catalogue import award, item_id
from kit import *
from social import player_portraits

texts({
    300: "No. %d",
    311: "You paid %d gold and can fight again.",
    312: "Buy another challenge for %d gold?",
    313: "End your rest now for %d gold?",
    317: "Take revenge for %d gold?",
    318: "You are still resting from your last fight.",
    319: "You have one more challenge.",
    320: "Spend %d Duel Token to challenge ranks far above your own?",
    321: "You cannot do that again today.",
    322: "No challenges are left for today.",
    2180: "No. %d to %d", 2181: "No. %d", 2182: "No. %d and below",
})

FRAGMENT = 4011
RANK_AWARDS = Table("sandbox/arena_awards.csv", "id first last arena activity")
for number, (first, last, share, pill) in enumerate([
    (1, 1, 20, "Great"), (2, 2, 16, "Great"), (3, 3, 14, "Great"), (4, 10, 10, "Great"), (11, 20, 8, "Small"),
    (21, 50, 5, "Small"), (51, 500, 2, "Small"), (501, 501, 1, "Small"),
], start=1):
    silver, gold = [1, 1, 0, 2500 * share], [5, 0, 0, 10 * share]
    few, many = (share + 3) // 4, (share + 1) // 2
    goods = award(item_id("Duel Token"), few) + award(item_id(f"{pill} Pill"), many)
    RANK_AWARDS.add(number, first, last, silver + goods, gold + silver + award(FRAGMENT, few))

bar_entry(27, 9, "Champions", "trophy")



def page_under_hero_bar(title, mood, *children, **sides):
    """For a screen that opens in front of the hero bar, and must leave it in sight."""
    ground = image(pieces.cropped(landscape(mood, horizon=0.7), UNDER_HERO_BAR, SCREEN_HEIGHT - UNDER_HERO_BAR))
    return stack(ground.at("bottom"), page(title, children, top=UNDER_HERO_BAR, ground=None, **sides))


STANDING = panel(
    row(player_portraits(10016, 120),
        column(stat("Your rank", heading("Not ranked", size=TITLE, align="left").tag(rank=10001), name_width=116),
               stat("Yesterday", label("Not ranked").tag(yesterday=10002), name_width=116), gap=4, justify="centre").grow(),
        column(button("Top 20", BLUE, small=True).w(160).tag(top_list=10009),
               button("Awards", JADE, small=True).w(160).tag(award_table=10012), gap=8).w(160), gap=18),
    rule(),
    row(column(stat("Daily silver", label().tag(award_money=10003), "coin"),
               row(icon("chest", size=32), label(kind="RichLabel").w(150).tag(award_name=10004),
                   caption("Amount"), label().tag(award_count=10005), gap=8), gap=8).grow(),
        column(caption("Next award", align="centre"),
               stack(label(align="centre").tag(award_countdown=10010),
                     button("Claim", small=True).w(160).tag(get_award=10011)).h(56), gap=2).w(160)),
    tone="ink", gap=6)

CHALLENGES = panel(row(
    stat("Challenges left", heading(align="left").tag(challenges=10006), "sword").grow(),
    button("Buy", JADE, small=True).tag(buy=10007), button("Skip ranks", BLUE, small=True).tag(skip=10008))).pad(18, 8)

COOLDOWN = panel(row(
    stat("Resting for", heading(align="left").tag(cooldown=10041), "heart").grow(),
    button("Fight now", small=True).tag(clear=10040)), tone="gold").pad(18, 8).tag(cooldown_panel=1004)

CHALLENGER = panel(row(
    heading(align="left").w(116).tag(row_rank=100200), label().tag(row_name=100201),
    label(colour="muted").w(90).tag(row_level=100202), button("Challenge", small=True).tag(challenge=100204)),
    justify="centre").h(88).tag(row=10020).at("top")

layout("arena", page_under_hero_bar(
    "Arena", "dusk", STANDING,
    scroll(CHALLENGER).tag(list=1002),
    stack(panel(label("Beat a rival to take that rank.", SMALL, align="centre"), tone="shade", justify="centre").h(72),
          COOLDOWN).h(72),
    CHALLENGES))


def top_columns(rank, name, level, strength, trend):
    return row(rank.w(92), name.grow(), level.w(76), strength.w(100), trend.w(64), gap=6).pad(12, 0)


TOP_ROW = image().size(608, 64).tag(row=10020).at("top").holding(
    image(pieces.flat(TAN, 0.3)).size(608, 64).tag(odd=100208),
    image(pieces.flat(TAN, 0.1)).size(608, 64).tag(even=100209),
    top_columns(label(colour="accent").tag(rank=100200), label(size=SMALL + 2).tag(name=100201),
                label(size=SMALL + 2).tag(level=100202), label(size=SMALL + 2).tag(strength=100203),
                stack(image(thing("chevron", JADE, 270)).size(36, 36).tag(rising=100204),
                      image(thing("chevron", RED, 90)).size(36, 36).tag(falling=100205),
                      icon("minus", MUTED).tag(steady=100206))))

layout("arenatoplist", dialog(
    "Top 20", top_columns(*map(caption, ("Rank", "Name", "Level", "Strength", "Trend"))),
    scroll(TOP_ROW).tag(list=1002), close=close_button().tag(close=1001), width=680, height=1000, gap=6))


def award_slot(index):
    tag = 100500 + index
    return image().size(188, 124).tag(f"slot{index}", tag).holding(
        item_slot(88, "StaticImage").tag(f"icon{index}", tag * 10).at("top"),
        label(size=19, align="centre").tag(f"text{index}", tag * 10 + 1).at("bottom"))


def award_table(title):
    ranks = panel(label(align="centre").tag(range=100503), row(map(award_slot, range(3)), gap=4, justify="centre"),
                  tone="ink", gap=6).pad(8, 10)
    return dialog(title, scroll(ranks.h(186).tag(row=10050).at("top")).tag(list=1005),
                  buttons(button("OK").tag(ok=1004)), close=close_button().tag(close=1007), width=680, height=1040)


layout("arenarankaward", award_table("Daily rank awards"))
layout("AthleticsAward", award_table("Champions' prizes"))


def prize(index, picture):
    tag = 30030 + index
    name = label(size=SMALL - 2, kind="ScrollLabel").tag(f"prize_text{index}", tag * 10 + 1)
    return column(picture.tag(f"prize_icon{index}", tag * 10), name, gap=6, align="left").w(190).tag(f"prize{index}", tag)


def state_panel(*children, **tag):
    return panel(children, tone="gold", justify="even").tag(**tag)


layout("AthleticsSort", activity_page(
    "Arena Champions",
    panel(label("Each night the arena's ranks are settled. The higher you stand, the richer your prize.",
                SMALL + 2, lines=2),
          rule(),
          stat("Runs", label().tag(period=290), name_width=170),
          stat("Settled in", label(colour="accent").tag(countdown=293), name_width=170),
          stat("Your rank now", label("Not ranked yet", colour="accent").tag(rank=30002), name_width=170),
          buttons(button("All prizes", JADE).tag(award_table=3002), button("To the arena", BLUE).tag(arena=30003))),
    stack(
        state_panel(row(caption("Your rank yesterday", BODY), heading("Not ranked", align="left").w(180).tag(last_rank=30037),
                        justify="centre"),
                    row(prize(0, item_slot()), prize(1, item_slot()), prize(2, card_button(kind="NumberButton")),
                        justify="end", gap=8),
                    stack(button("Claim").tag(get_award=30038),
                          image(pieces.stamp("Claimed")).h(80).tag(taken=30039)).h(84), award_panel=3003),
        state_panel(icon("trophy", GOLD, 140), label("Your first prize comes in", align="centre"),
                    heading(size=TITLE).tag(waiting_countdown=30042), waiting_panel=3004),
        state_panel(icon("lock", GOLD, 120), label("Reach level 10 to take part.", align="centre"),
                    button("To the story").tag(story=30052), locked_panel=3005),
    ).grow(), mood="dusk"))
