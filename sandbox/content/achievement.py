"""Achievements, whose names are also the titles that they grant."""
from kit import *

texts({99: "Finish this achievement to wear its title.",
       100: "Level", 101: "Cards", 102: "Silver", 103: "Chapter", 104: "VIP"})

LEVEL, CARDS, SILVER, CHAPTER, VIP = range(1, 6)
ACHIEVEMENTS = Table("config/etc/achivement.csv", "id name condition reward description")
ACHIEVEMENTS.extend([
    (1, "Apprentice", [LEVEL, 10], 1000, "Reach level 10."),
    (2, "Host of Heroes", [CARDS, 20], 2000, "Keep twenty cards in the bag."),
    (3, "Living Legend", [LEVEL, 80], 50000, "Reach level 80."),
    (4, "Wayfarer", [CHAPTER, 3], 3000, "Reach the third chapter."),
    (5, "Silver Sleeves", [SILVER, 1000000], 5000, "Own a million in silver."),
    (6, "Honoured Guest", [VIP, 5], 8000, "Reach VIP 5."),
    (7, "Old Hand", [LEVEL, 50], 20000, "Reach level 50."),
    (8, "Great Patron", [VIP, 10], 30000, "Reach VIP 10."),
])


def top_player(index):
    return row(label(f"{index + 1}.", SMALL, "accent").w(30),
               label(size=SMALL).tag(f"name{index}", 1000 + index),
               label(size=SMALL, colour="accent").tag(f"title{index}", 10000 + 10 * index),
               label(size=SMALL, align="right").w(70).tag(f"number{index}", 10002 + 10 * index))


TITLE_AREA = (450, 100)
ROW = panel(row(
    stack(image(pieces.disc(colour=PARCHMENT)).tag(not_worn=3006),
          image(pieces.layered(pieces.disc(colour=JADE), thing("tick", PAPER))).tag(worn=3007)).w(48),
    column(heading(align="left").tag(name=3001),
           row(caption("Progress").tag(progress_caption=3002), label(size=SMALL).tag(progress=3003), gap=8),
           gap=2).grow(),
    image(pieces.stamp("Done", JADE)).w(100).tag(done=3000),
    stack(column(caption("", align="centre").tag(condition=3004),
                 label(align="centre").tag(amount=3005), gap=2),
          button("Claim", small=True).tag(claim=3008)).w(150),
)).holding(stack().size(*TITLE_AREA).at("left").tag(unfinished=3009),
           stack().size(*TITLE_AREA).at("left").tag(wear=30000)).h(104).tag(row=300).at("top")

layout("achivement", page(
    "Achievements",
    panel(row(space(30), caption("Player").grow(), caption("Title").grow(),
              caption("Done", align="right").w(70)),
          (top_player(index) for index in range(5)), tone="ink", gap=4),
    caption("Tap a finished achievement to wear its name as your title.", align="centre"),
    scroll(ROW).tag(list=1002000),
    left=button("Back", BROWN, small=True).tag(back=201)))
