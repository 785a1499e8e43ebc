"""What is simply given: free chests, the meal, awards for login days and levels, tasks and gift codes."""
from activity import activity_page, bar_entry
from catalogue import LOOKS, item_id
from kit import *

bar_entry(11, 6, "Chests", "chest", STEEL)
bar_entry(23, 4, "Login Days", "letter", PAPER)
bar_entry(24, 5, "Levels", "trophy")
bar_entry(25, 7, "Meal", "peach", PINK)

DIGIT = IMAGES + "caiquan/small1.png"
picture(IMAGES + "caiquan/small00.png", pieces.lettering("0", 34))


def _gifts(*pairs):
    """A list cell of item ids, each followed by its count."""
    return [number for name, count in pairs for number in (item_id(name), count)]


# The free chests, by their type on the wire; the screen shows the last first.

CHESTS = Table("sandbox/free_chests.csv", "id seconds gifts")
CHESTS.add(1, 600, _gifts(("Gold Ingots", 10), ("Great Pill", 1)))
CHESTS.add(2, 8 * 3600, _gifts(("Silver Coins", 5000), ("Fine Stone", 2)))
CHESTS.add(3, 48 * 3600, _gifts(("Silver Coins", 20000), ("Small Pill", 10)))


def _chest(index, metal, note):
    sign = image(f"image/icon/item/i{item_id(metal + ' Chest')}.png", "CardImage").tag(f"chest{index}", 1020 + index)
    return panel(row(
        stack(image(pieces.rays()).size(170, 170).tag(f"ready{index}", 1030 + index), sign).w(170),
        column(heading(f"{metal} Chest", align="left"), caption(note),
               row(caption("Left today").tag(f"left{index}", 1060 + index),
                   image(DIGIT).tag(f"digit{index}", 1070 + index)), gap=0, justify="centre").grow(),
        stack(button("Open", JADE).w(170).tag(f"open{index}", 1010 + index),
              label("", BODY, "accent", "centre").tag(f"countdown{index}", 1040 + index)
              .holding(caption("Opens in", align="centre").at("top", dy=30)),
              image(pieces.stamp("None left")).size(170, 80).tag(f"none_left{index}", 1050 + index)).w(180),
    ), justify="centre").pad(18, 6).grow()


layout("huodongbaoxiang", activity_page(
    "Free Chests",
    _chest(0, "Bronze", "One every two days"), _chest(1, "Silver", "One every eight hours"),
    _chest(2, "Gold", "Ten minutes apart"),
    buttons(button("Back", BROWN).tag(back=1001)), mood="spring"))


# The meal

@painter(300, 210)
def roast(b, w, h):
    for x in (105, 150, 195):
        b.path(f"M{x} 56 Q{x - 18} 40 {x} 28 Q{x + 16} 16 {x} 4").stroke((WHITE, 0.8), 5)
    b.circle(150, 166, 144, 38).ink(JADE)
    b.circle(140, 124, 88, 56).ink(ORANGE)
    b.path("M214 106 L256 76").stroke(INK, 16).path("M214 106 L256 76").stroke(PAPER, 10)
    b.circle(260, 72, 12).ink(PAPER)
    b.circle(186, 126, 44, 32).ink(darker(ORANGE, 0.15))


layout("jiaohuajistart", activity_page(
    "Beggar's Chicken",
    row(image(figure(LOOKS[3])).h(380), image(roast()).size(320, 224), justify="centre", align="bottom").grow(),
    panel(label("Baked in clay and lotus leaves, and served every six hours. It restores energy and stamina.",
                align="centre", lines=3),
          rule(), row(caption("Next meal in", BODY), heading().w(150).tag(countdown=1005), justify="centre")),
    buttons(button("Eat", JADE).w(280).tag(claim=1001)).h(84), mood="dusk"))

# Login days and levels

SMALL_GIFTS = ["Fine Pill", "Fine Stone", "Energy Peach", "Gift Box", "Stamina Wine", "Raw Jade"]
DAYS = Table("sandbox/login_days.csv", "id gifts")
for day in range(1, 46):
    DAYS.add(day, _gifts(("Silver Coins", 1000 * day), (SMALL_GIFTS[day % 6], 1 + day // 10),
                         *[("Gold Ingots", 10 * day)] * (day % 2)))
LEVELS = Table("sandbox/level_gifts.csv", "id gifts")
for index, level in enumerate((5, *range(10, 101, 10))):
    LEVELS.add(level, _gifts(("Gold Ingots", 4 * level), ("Silver Coins", 500 * level),
                             (SMALL_GIFTS[index % 6], 2 + index)))


def _slot(index):
    tag = 500200 + 10 * index
    return image().size(118, 146).tag(f"slot{index}", 50020 + index).holding(
        card_button(88, "NumberButton").tag(f"icon{index}", tag).at("top"),
        label("", 18, align="centre").h(28).tag(f"name{index}", tag + 1).at("bottom", dy=28),
        label("", 20, "good", "centre").tag(f"count{index}", tag + 2).at("bottom"))


def _milestones(name, title, word, digits, flourish):
    """`digits` is how many places the number has, and `flourish` the tag of the line under it."""
    number = row([image(DIGIT).tag(f"digit{place}", 50011 + place) for place in range(digits)],
                 gap=-10, justify="centre")
    entry = panel(row(
        column(image(pieces.lettering(word, 28, RED, PAPER)).tag(word=50010), number,
               rule().tag(flourish=flourish), gap=0, justify="centre").w(128),
        map(_slot, range(3)),
        stack(button("Claim", JADE, small=True).tag(claim=50014),
              image(pieces.stamp("Claimed")).size(130, 64).tag(claimed=50015),
              image(pieces.stamp("Not yet", GREY)).size(130, 64).tag(not_reached=50016)).grow(), gap=6,
    )).pad(14, 10).tag(row=5001).at("top")
    layout(name, activity_page(title, scroll(entry).tag(list=500)))


_milestones("logindayaward", "Gifts for Regulars", "Day", 2, 50013)
_milestones("levelaward", "Gifts for Rising", "Level", 3, 50019)

# The list of tasks. Status 1 is waiting, 2 claimable, 3 claimed, 4 over and 5 running.

texts({
    351: "Under way", 352: "Not begun", 353: "Claimed", 354: "Over", 355: "Ends in%s%02d:%02d:%02d",
    356: "Attainment +%d", 357: "Not joined", 358: "Energy +%d", 359: "Stamina +%d",
    360: "The table is not laid yet.", 361: "The table is laid.",
    362: "Come back later today.", 363: "Once a day.", 364: "The bonus is in force.",
    365: "Wins so far: %d", 366: "Progress: %d of %d", 367: "Prize: %d gold", 368: "Days in a row: %d",
    369: "Collected: %d of %d", 371: "Energy +%d, stamina +%d",
})

TASKS = Table("sandbox/tasks.csv", "id type title text status done target seconds")
TASKS.extend([
    (5001, 5, "Faithful Guest", "Visit the inn every day.", 3, 6, 7, 0),
    (4003, 4, "Patron", "Buy gold three times.", 1, 0, 3, 0),
    (4002, 4, "Pathfinder", "Clear twenty scenarios.", 5, 12, 20, 0),
    (2002, 2, "Hour of Duels", "Win in the arena while the drum sounds.", 5, 4, 0, 3725),
    (4001, 4, "Sparring", "Fight ten battles.", 2, 10, 10, 0),
    (1001, 1, "Morning Tea", "A cup restores energy and stamina.", 2, 0, 0, 0),
])

TASK = image().size(688, 150).tag(row=100200).at("top").holding(
    skin(pieces.plate("paper")).h(150).tag(even=1002000), skin(pieces.plate("gold")).h(150).tag(odd=1002011),
    row(column(heading(align="left").tag(title=1002001), label(size=SMALL).tag(introduction=1002002),
               label(size=SMALL, colour="good").tag(description=1002006), gap=6, justify="centre").grow(),
        icon("lantern", RED, 48).tag(timed=1002004),
        stack(button("Claim", JADE, small=True).tag(claim=1002003),
              label("", SMALL, "muted", "centre", lines=2).tag(status=1002005)).w(140)).pad(24, 10),
    stack().tag(area=1002009))

layout("active", page("Tasks", scroll(TASK).tag(list=10020)))

# Gift codes. The client takes a code's length from the start of the hint.

texts({2161: "12 digits. Try 888800001111.", 2162: "A code has %d digits.", 2163: "The gift is yours.",
       2164: "There is no code to paste: copy one first."})

Table("sandbox/gift_codes.csv", "id code gifts").add(
    1, "888800001111", _gifts(("Gold Ingots", 88), ("Red Packet", 2)))

layout("activecode", dialog(
    "Gift Code",
    panel(label(size=SMALL, align="centre").tag(hint=20309), tone="ink"),
    row(field(text_input().tag(code=20307)).grow(), button("Paste", BLUE, small=True).tag(paste=20300)),
    label(size=SMALL + 2, align="centre").tag(message=20308),
    buttons(button("Cancel", BROWN).tag(cancel=20303), button("Redeem").tag(ok=20302)),
    close=close_button().tag(close=20304)))
