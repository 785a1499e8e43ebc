"""The sample story, "The Rain Bell": its figures, dialogues and three chapters.

A scenario is a list of steps, which the sandbox hands to the client as they stand here.
"""
from account import SWORDSMAN, SWORDSWOMAN
from catalogue import LOOKS, award, item_id
from kit import *

NPCS = Table("config/etc/npc.csv", "id name animation")
LINES = Table("config/etc/dialog.csv", "id speaker npc position next text")
ENEMIES = Table("config/etc/enemyaward.csv", "id name cards level - - - fixed random extra icon",
                random=[], extra=[])
CHESTS = Table("config/etc/boxaward.csv", "id - fixed extra", extra=[])


def _for_each_scenario(name):
    return [f"{name}{number}" for number in range(1, 11)]


GATES, STEPS, PROMISES = map(_for_each_scenario, ("gate", "steps", "promise"))
# Only the normal difficulty has chapters.
CHAPTERS, *_ = [
    Table(f"config/etc/mission{difficulty}.csv",
          " ".join(["id name description energy exp silver background dialogue", *GATES,
                    "- - extra_award chapter_exp chapter_silver icon", *STEPS, *PROMISES]))
    for difficulty in range(5)]

TREASURE, COMBAT, DIALOGUE = 1, 2, 4  # the kinds of step


# Figures

walker("npc01", LOOKS[item_id("Farmhand Niu")], facing=-1)
# The player walks the story as the figure chosen when the role was made.
walker("heroman", SWORDSMAN, hero=True)
walker("herowoman", SWORDSWOMAN, hero=True)


def _speaker(name, position):
    """Odd positions of the stage face right, and even ones left."""
    number = len(NPCS.rows) + 1
    NPCS.add(number, name, f"c{item_id(name)}")
    walker(f"npc_c{item_id(name)}", LOOKS[item_id(name)], facing=-1)
    return name, number, position


YOU = ("<nicheng>", 0, 3)
MEI = _speaker("Tea Girl Mei", 5)
WEN, BANDIT, THIEF, LU, VIPER, ABBOT, FROST = (
    _speaker(name, 4) for name in ("Old Wen", "Road Bandit", "Masked Thief", "Ferrywoman Lu", "Viper Zhu",
                                   "Abbot Yuan", "Lady Frost"))


# Steps, each a pair of kind and parameter.

def talk(*lines):
    first = len(LINES.rows) + 1
    for number, (speaker, text) in enumerate(lines, first):
        LINES.add(number, *speaker, 0 if number == first + len(lines) - 1 else number + 1, text)
    return DIALOGUE, first


def _awards(prize, count, exp, silver):
    amounts = ([1, 2, 0, exp] if exp else []) + ([1, 1, 0, silver] if silver else [])
    return (award(item_id(prize), count) if prize else []) + amounts


def chest(prize, count=1, silver=0):
    return TREASURE, CHESTS.add(len(CHESTS.rows) + 1, _awards(prize, count, 0, silver))["id"]


def fight(names, level, prize=None, count=1, exp=0, silver=0, **more):
    """`names` are cards, with commas between them; the first gives the band its name and its icon."""
    names = names.split(", ")
    cards = [item_id(name) for name in names]
    row = ENEMIES.add(len(ENEMIES.rows) + 1, names[0], cards, level, _awards(prize, count, exp, silver),
                      icon=cards[0], **more)
    return COMBAT, row["id"]


def chapter(name, description, opening, scenarios, icon, extra_award, **numbers):
    """A scenario's last step is its gate, which gives its row an icon and a promise. A row that promises a
    hero shows that hero's face, not the face of the band that has to be beaten first."""
    cells = {}
    for gate, column, promise, steps in zip(GATES, STEPS, PROMISES, scenarios, strict=True):
        kind, number = steps[-1]
        prize = (CHESTS if kind == TREASURE else ENEMIES).rows[number - 1]["fixed"]
        if kind == COMBAT and prize and prize[0] == 3:
            ENEMIES.rows[number - 1]["icon"] = prize[2]
        cells |= {gate: [kind, number], column: [part for step in steps for part in step],
                  promise: prize[2] if prize else 0}
    number = len(CHAPTERS.rows) + 1
    CHAPTERS.add(number, name, description, background=number, dialogue=opening[1], icon=f"c{item_id(icon)}",
                 extra_award=extra_award, **numbers, **cells)


chapter(
    "The Silent Bell", "The bell that calls the rain to Reed Village is gone. Follow the cart tracks.",
    talk((WEN, "Sixty years I have slept through that bell. Today the silence woke me."),
         (MEI, "It is gone, rope and all! And no bell means no rain."),
         (YOU, "It weighs as much as three oxen. It will have left tracks."),
         (WEN, "Then follow them, pupil. And take Mei: somebody has to do the thinking.")),
    [
        [talk((BANDIT, "This road is mine. There is a toll for walking on it."),
              (YOU, "Then I shall try to stay in the air.")),
         fight("Road Bandit", 1, "Iron Sword")],
        [talk((MEI, "Something has fallen off the cart. And somebody has come back for it!")),
         chest("Small Pill", 3), fight("Pickpocket Qi", 1, "Tea Girl Mei")],
        [chest("Hemp Robe")],
        [fight("Gate Guard", 2, "Small Stone", 5)],
        [talk((MEI, "That monk says he heard a bell pass in the night."),
              (YOU, "He also says he only answers those who can knock him over.")),
         fight("Novice Kong", 3, "Novice Kong")],
        [chest("Lucky Knot")],
        [fight("Road Bandit", 4, "Fine Pill", 2)],
        [fight("Butcher Tu", 2, "Willow Sabre")],
        [talk((THIEF, "A bell? I never saw one. And it was very heavy."),
              (MEI, "He is standing on the rope.")),
         fight("Masked Thief", 3, "Ferrywoman Lu")],
        [talk((THIEF, "Enough! I only carried it to the river. A lady in purple paid me."),
              (YOU, "Then her money can pay for a new rope.")),
         chest("Money Bag")],
    ],
    "Masked Thief", award(item_id("Red Tassel")),
    energy=50, exp=120, silver=500, chapter_exp=600, chapter_silver=5000)

chapter(
    "Lantern River", "The bell went upstream on a barge. Every boatman saw it, and none of them will talk.",
    talk((LU, "A barge came by so low in the water that the fish looked in."),
         (YOU, "Can you catch it?"),
         (LU, "I can catch anything that floats. The river gangs are your business.")),
    [
        # The guide's lesson at the forge begins after this fight, whose stones and pay are what the lesson
        # spends.
        [fight("Hunter Shi", 4, "Small Stone", 5)],
        [chest("Scholar Pei")],
        [fight("Scholar Pei, Pickpocket Qi", 5, "Fine Stone", 3)],
        [talk((MEI, "All the lanterns on that boat went out at once."),
              (YOU, "Good. Now they cannot see us coming either.")),
         fight("Masked Thief, Road Bandit", 6, "Rain Sword")],
        [chest("Horse Stance")],
        [fight("Dice Queen Bo", 7, "Willow Yun")],
        [fight("Fisherman Gu, Gate Guard", 7, "Fine Pill", 5)],
        [chest("River Pearl")],
        [talk((VIPER, "You have come such a long way. Do have some tea."),
              (MEI, "It is poisoned. Worse: it has been left to stew.")),
         fight("Viper Zhu, Masked Thief", 8, "Captain Luo")],
        [talk((VIPER, "It is on the mountain by now. My buyer did not want it rung. She wanted it quiet."),
              (YOU, "Who pays that much for silence?")),
         chest("Great Pill", 2)],
    ],
    "Viper Zhu", award(item_id("Tiger Sabre")),
    energy=60, exp=400, silver=1500, chapter_exp=1500, chapter_silver=15000)

chapter(
    "The White Peak", "Somebody up there hates the sound of the bell. Climb, and find out why.",
    talk((ABBOT, "Speak softly on this path. The snow above us is a light sleeper."),
         (YOU, "We are looking for a bell."),
         (ABBOT, "Then you are looking for the one who muffled it. Do ask her why.")),
    [
        [fight("Brother Hui, Novice Kong", 10, "Crane Robe")],
        [fight("Red Tassel, Hunter Shi", 12, "Great Stone", 2)],
        [chest("Crane Wing")],
        [talk((MEI, "There are roofs under that drift. People used to live here."),
              (YOU, "And that guard wants us to stop looking.")),
         fight("Captain Luo, Gate Guard, Gate Guard", 13, "Tiger Xiang")],
        [chest("Plum Pendant")],
        [fight("Iron Ox Meng, Butcher Tu", 15, "Great Pill", 2)],
        [fight("Flute Qing, Willow Yun", 16, "Lion Cuirass")],
        [chest("Gold Chest")],
        [talk((FROST, "Each dawn your bell rings, and each dawn the snow falls on my people."),
              (YOU, "Without it, mine have no rain."),
              (FROST, "Then one of us will be sorry. Draw.")),
         fight("Lady Frost, General Huo, Willow Yun", 18, "Lady Frost")],
        [talk((MEI, "What if we hung it facing the other way?"),
              (FROST, "..."),
              (YOU, "Master Wen did say that somebody had to do the thinking."),
              (FROST, "Take it home, then. I will carry the rope.")),
         chest("Frost Moon")],
    ],
    "Lady Frost", award(item_id("Snow Crane")),
    energy=70, exp=900, silver=4000, chapter_exp=3000, chapter_silver=40000)
