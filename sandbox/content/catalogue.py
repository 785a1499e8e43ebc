"""Everything that a player can own, with its pictures, and the levels of roles, cards and equipment.

Other features take rows and ids from here: `CARDS.rows`, `LOOKS[card id]`, `item_id("Iron Sword")`, and
`award(id, count)` for the four numbers of an award cell.
"""
from kit import *

ITEMS = Registry("item id")  # every row of the four item tables
LOOKS = {}  # by card id
MAX_LEVEL = 100

FORCE, GRACE, WIT = 1, 2, 3
CHARM, WEAPON, ARMOUR, BOOK = 1, 2, 3, 4
LIFE, ATTACK, DEFENCE, HIT, DODGE, CRIT, TENACITY, PIERCE, PARRY, ULTIMATE = range(1, 11)
AMOUNT, PERCENT = 0, 1
# What an item does when it is used (the first number of its effect), and its sub-type on the wire.
NO_EFFECT, CARD_EXP, EQUIP_EXP, ENERGY, STAMINA, SILVER, GIFT, TRUCE = range(8)
PLAIN, PILL, STONE, REFILL, CHEST, FRAGMENT = range(1, 7)
# A skill is active while that card is in the formation, or while its owner wears that piece.
WITH_CARD, WITH_PIECE = 1, 2
RANK_COLOURS = STAR_COLOURS | {6: RED}

CARDS = Table("config/item/rolecard.csv",
              "id - star name life attack defence inborn_life inborn_attack inborn_defence open_chance "
              "dodge hit crit tenacity parry pierce icon picture skills soul_price need_vip need_level "
              "quality_value ultimate element preview_level description group", ids=ITEMS)
EQUIPMENT = Table("config/item/equip.csv",
                  "id - star kind name icon picture attributes sell_price need_vip description - fragments",
                  ids=ITEMS)
GOODS = Table("config/item/etcitem.csv",
              "id star name icon picture - - - - usable description effect sell_price sub_type", ids=ITEMS)
TREASURES = Table("config/item/treasureitem.csv", "id name icon - sell_price description star", ids=ITEMS)
SKILLS = Table("config/etc/skill.csv", "id - name unlock_kind unlock_value bonuses description")


def item_id(name):
    return next(number for number, item in ITEMS.items() if item["name"] == name)


def award(number, count=1):
    """The kind, sub-type, id and count under which a table awards an item."""
    item = ITEMS[number]
    if number < 1000:
        return [3, 1, number, count]
    return [4, item["kind"], number, count] if number < 3000 else [2, item.get("sub_type", 0), number, count]


def _icon(number, star, shape, colour):
    picture(f"image/icon/item/i{number}.png", item_icon(shape, colour, RANK_COLOURS[star]))
    return f"i{number}"


# Levels. A row holds the experience that leads to its level: from the level before, and in all.

def _curve(need):
    needs = [need(level) for level in range(1, MAX_LEVEL + 1)]
    return [(step, sum(needs[1:level])) for level, step in enumerate(needs, 1)]


def _levels(name, columns, *curves):
    table = Table(f"config/etc/{name}.csv", f"level {columns}")
    for level, steps in enumerate(zip(*map(_curve, curves)), 1):
        table.add(level, *(number for step in steps for number in step))
    return table


ROLE_LEVELS = _levels("levelexptbl", "need total", lambda level: 20 + 20 * level)
CARD_LEVELS = _levels("cardlevelexptbl", "need total", lambda level: 50 * level)
PIECE_LEVELS = _levels("equiplevelexptbl",
                       "charm_need charm_total weapon_need weapon_total armour_need armour_total",
                       lambda level: 40 * level, lambda level: 60 * level, lambda level: 50 * level)


# Weapons from 1001, armour from 1101, charms from 1201: three of each star up to 5, and one of 6.

def _pieces(first_id, kind, attribute, base, extras, rows):
    for index, (name, shape, colour, description) in enumerate(rows):
        number, star = first_id + index, index // 3 + 1
        attributes = [attribute, base * star * star + base * (2 + index % 3), AMOUNT]
        if star >= 3:
            attributes += [extras[index % len(extras)], star * 2, PERCENT]
        icon = _icon(number, star, shape, colour)
        EQUIPMENT.add(number, star, kind, name, icon, icon, attributes, 100 * star * star, 0, description, [])


_pieces(1001, WEAPON, ATTACK, 4, (HIT, CRIT, PIERCE), [
    ("Iron Sword", "sword", BROWN, "Every school hands one out on the first day."),
    ("Oak Staff", "staff", BROWN, "Carries water in the morning and settles quarrels at night."),
    ("Woodcutter", "sabre", GREY, "Notched by pine, not by battle."),
    ("Guard Spear", "spear", RED, "Its owner fell asleep at the town gate."),
    ("Willow Sabre", "sabre", JADE, "Light, and curved like a leaf."),
    ("Smith's Maul", "hammer", BROWN, "Argues with armour and usually wins."),
    ("Rain Sword", "sword", BLUE, "Quenched in the first rain of spring."),
    ("Iron Rib Fan", "fan", NIGHT, "A poem on one side, an edge on the other."),
    ("Temple Staff", "staff", RED, "Rings like a bell when it lands."),
    ("Tiger Sabre", "sabre", ORANGE, "Growls as it leaves the sheath."),
    ("Comet Spear", "spear", PURPLE, "By the time you see the tassel, it is over."),
    ("Thunder Maul", "hammer", BLUE, "Heard three valleys away."),
    ("Frost Moon", "sword", STEEL, "Dew freezes on the blade at midsummer."),
    ("Phoenix Fan", "fan", RED, "One sweep lights every lantern in the street."),
    ("Dragon Spine", "spear", GOLD, "Dug from a riverbed, still warm."),
    ("天问 Skyquery", "sword", GOLD, "It asks one question. Nobody has answered."),
])
_pieces(1101, ARMOUR, DEFENCE, 3, (TENACITY, PARRY, DODGE), [
    ("Hemp Robe", "robe", TAN, "Scratchy, but it keeps the wind out."),
    ("Straw Boots", "boots", TAN, "Good for a hundred miles."),
    ("Leather Cap", "helmet", BROWN, "Better than nothing, and it smells of it."),
    ("Hide Vest", "armour", BROWN, "The boar did not give it up gladly."),
    ("Pupil's Robe", "robe", BLUE, "Patched at the knees from long practice."),
    ("Courier Boots", "boots", NIGHT, "They know the way to every inn."),
    ("Scale Mail", "armour", JADE, "Nine hundred scales, each sewn twice."),
    ("Crane Robe", "robe", PAPER, "Blows slide off it like water."),
    ("Border Helm", "helmet", RED, "Dented in all the places that matter."),
    ("Cloud Boots", "boots", PURPLE, "They leave no print in fresh snow."),
    ("Lion Cuirass", "armour", ORANGE, "Made for a general who never turned his back."),
    ("Dusk Mantle", "robe", PURPLE, "Hard to see, harder to hit."),
    ("Tortoise Mail", "armour", NIGHT, "Patience, cast in black iron."),
    ("Sunrise Helm", "helmet", GOLD, "Enemies squint, and then regret it."),
    ("Moth Silk", "robe", PINK, "Weighs nothing. Stops arrows."),
    ("不动 Unmoved", "armour", GOLD, "The mountain borrowed its temper from this."),
])
_pieces(1201, CHARM, LIFE, 20, (DODGE, TENACITY, HIT), [
    ("Lucky Knot", "amulet", RED, "Tied by somebody who wants you home."),
    ("Copper Ring", "ring", BROWN, "Turns the finger green and the luck good."),
    ("Herb Sachet", "bag", JADE, "Keeps off fevers and mosquitoes."),
    ("Jade Disc", "amulet", JADE, "Cool to the touch in any fight."),
    ("Wine Gourd", "bottle", ORANGE, "Courage, by the mouthful."),
    ("Agate Ring", "ring", RED, "An archer's, worn smooth."),
    ("River Pearl", "gem", BLUE, "The tide still moves inside it."),
    ("Escort Badge", "token", NIGHT, "Bandits read it and remember an errand."),
    ("Ghost Lamp", "lantern", JADE, "Burns without oil while its bearer breathes."),
    ("Plum Pendant", "amulet", PINK, "It blossoms in the hardest winter."),
    ("Serpent Ring", "ring", PURPLE, "Tightens when danger is near."),
    ("Hermit Gourd", "bottle", PURPLE, "Never quite empty."),
    ("Kirin Seal", "token", RED, "Opens gates that have no lock."),
    ("Star Shard", "gem", GOLD, "It fell on a night without clouds."),
    ("Dragon Eye", "ring", BLUE, "Now and then it blinks."),
    ("长生 Evergreen", "amulet", GOLD, "Its first owner is said to be looking for it."),
])


# Other items. The client knows 3026 to 3076 and 3500 by their ids.

def _goods(number, star, name, shape, colour, description, sub_type=PLAIN, effect=(NO_EFFECT, 0), price=0,
           usable=None):
    icon = _icon(number, star, shape, colour)
    usable = effect[0] != NO_EFFECT if usable is None else usable
    GOODS.add(number, star, name, icon, icon, usable, description, effect, price, sub_type)


_goods(3001, 1, "Coin Purse", "bag", BROWN, "Holds 1000 silver.", CHEST, (SILVER, 1000), 100)
_goods(3002, 3, "Money Bag", "bag", RED, "Holds 10000 silver.", CHEST, (SILVER, 10000), 1000)
_goods(3003, 2, "Gift Box", "chest", RED, "A little something for the road.", CHEST, (GIFT, 2), 200)
_goods(3004, 4, "Red Packet", "packet", RED, "Good wishes, and something better.", CHEST, (GIFT, 4), 800)
_goods(3005, 1, "Wild Ginseng", "herb", RED, "Any apothecary will buy it.", price=300)
_goods(3006, 3, "Raw Jade", "gem", JADE, "Worth a good deal to a carver.", price=2000)
for grade, (size, colour,
            amount) in enumerate([("Small", JADE, 100), ("Fine", BLUE, 500), ("Great", PURPLE, 2500)]):
    _goods(3026 + grade, 2 + grade, f"{size} Pill", "pill", colour, f"Gives a card {amount} experience.",
           PILL, (CARD_EXP, amount), amount)
    _goods(3029 + grade, 2 + grade, f"{size} Stone", "stone", colour,
           f"Gives a piece of equipment {amount} experience.", STONE, (EQUIP_EXP, amount), amount)
_goods(3036, 3, "Energy Peach", "peach", PINK, "Restores 50 energy.", REFILL, (ENERGY, 50), 200)
_goods(3037, 3, "Stamina Wine", "bottle", RED, "Restores 5 stamina.", REFILL, (STAMINA, 5), 200)
for number, star, metal, colour in [(3038, 5, "Gold", GOLD), (3039, 4, "Silver", STEEL),
                                    (3040, 3, "Bronze", BROWN)]:
    _goods(number, star, f"{metal} Chest", "chest", colour, f"Holds a prize of up to {star} stars.",
           CHEST, (GIFT, star), 100 * star)
_goods(3041, 4, "Duel Token", "token", RED, "Lets you challenge an arena rank out of reach.", price=500,
       usable=True)
_goods(3042, 3, "Truce Flag", "flag", PAPER, "Nobody can rob your book fragments for an hour.",
       effect=(TRUCE, 3600), price=300)
for grade, (name, colour) in enumerate([("Blue", BLUE), ("Purple", PURPLE), ("Orange", ORANGE)]):
    _goods(3043 + grade, 3 + grade, f"{name} Soul", "soul", colour, "Buys heroes at the inn.")
_goods(3046, 2, "Experience", "scroll", JADE, "Raises your level.")
_goods(3047, 2, "Silver Coins", "coin", GOLD, "Pays for everyday things.")
_goods(3049, 5, "Gold Ingots", "ingot", GOLD, "Pays for what silver cannot.")
_goods(3062, 3, "Points", "star", GOLD, "Earned at events and traded for prizes.")
SIGNS = "Rat Ox Tiger Hare Dragon Snake Horse Goat Monkey Rooster Dog Boar".split()
for index, sign in enumerate(SIGNS):
    colour = lighter(HUES[index % 6], 0.4 * (index // 6))
    _goods(3065 + index, 3, f"{sign} Egg", "egg", colour, "Collect all twelve winter eggs for a prize.")
    _goods(3077 + index, 4, f"{sign} Lamp", "lantern", colour,
           "Collect all twelve New Year lamps for a prize.")
_goods(3500, 5, "Blank Page", "fragment", GOLD, "Stands in for any missing fragment of a book.", price=1000)

for number, star, name, shape, colour in [(3901, 2, "Old Map", "scroll", BROWN),
                                          (3902, 3, "Tomb Key", "key", JADE),
                                          (3903, 4, "Royal Cup", "trophy", RED)]:
    TREASURES.add(number, name, _icon(number, star, shape, colour), 500 * star, "A find for a collector.",
                  star)


# Secret books from 2001; the fragments of book 2000 + n are items from 4000 + 10 n + 1.

for index, (star, name, colour, attribute, description) in enumerate([
    (1, "Horse Stance", BROWN, DEFENCE, "Page one: stand still. Page two: keep standing."),
    (1, "Long Fist", GREY, ATTACK, "Thirty-two forms that every village knows."),
    (2, "Reed Step", JADE, DODGE, "Bend, and let the blow go by."),
    (2, "Iron Shirt", NIGHT, DEFENCE, "Begins with sand and ends with hammers."),
    (3, "Crane Wing", BLUE, PARRY, "Written by a monk who watched a pond for ten years."),
    (3, "Ember Palm", RED, ATTACK, "The corners of every page are scorched."),
    (3, "Pine Breath", JADE, LIFE, "One breath in at dawn, one out at dusk."),
    (4, "Tide Sword", BLUE, HIT, "Each stroke draws back only to return."),
    (4, "Shadow Walk", PURPLE, DODGE, "The last chapter cannot be found by daylight."),
    (5, "Nine Thunders", ORANGE, CRIT, "Few have needed more than three."),
    (5, "Still Water", STEEL, LIFE, "A quiet mind shows the opponent to himself."),
    (6, "无字 Wordless", GOLD, ATTACK, "The pages are empty until you are ready."),
], 1):
    fragments = [4000 + 10 * index + part for part in range(1, max(3, star) + 1)]
    for part, number in enumerate(fragments, 1):
        _goods(number, star, f"{name.split(' ', 1)[1] if star == 6 else name} {part}", "fragment", colour,
               f"Part {part} of the {len(fragments)} that make up {name}.", FRAGMENT, price=50 * star)
    icon = _icon(2000 + index, star, "book", colour)
    EQUIPMENT.add(2000 + index, star, BOOK, name, icon, icon,
                  [attribute, 3 * star, PERCENT, ULTIMATE, 20 * star, AMOUNT],
                  200 * star * star, 0, description, fragments)


# Cards, from id 1. Elements take turns, so each star has all three.

def _man(style, weapon, robe, **more):
    return dict(female=False, style=style, weapon=weapon, robe=robe, **more)


def _woman(style, weapon, robe, **more):
    return dict(female=True, style=style, weapon=weapon, robe=robe, **more)


YOUNG = dict(beard="", hair=0x2E2A30)
OLD = dict(beard="long", hair=0xE4E2DC)
HEROES = [
    (1, "Farmhand Niu", _man("straw hat", "staff", BROWN, **YOUNG), "", "He came to town to sell turnips."),
    (1, "Tea Girl Mei", _woman("buns", "fan", JADE, mood="merry"), "",
     "She has never spilled a drop, even in a brawl."),
    (1, "Pickpocket Qi", _man("headband", "fist", GREY, **YOUNG), "",
     "He will give it back if you ask nicely."),
    (1, "Road Bandit", _man("headband", "sabre", BROWN, mark="patch", mood="fierce"), "",
     "This road is his, he says."),
    (1, "Novice Kong", _man("monk", "fist", GREY, **YOUNG), "",
     "Three years of sweeping have taught him something."),
    (1, "Gate Guard", _man("helmet", "spear", NIGHT), "", "Nobody passes, unless it is lunchtime."),
    (2, "Butcher Tu", _man("topknot", "sabre", RED, beard="full"), "", "One cut, always to the ounce."),
    (2, "Ferrywoman Lu", _woman("straw hat", "staff", BLUE), "",
     "She knows every current and every smuggler."),
    (2, "Scholar Pei", _man("scholar", "fan", PAPER, **YOUNG), "",
     "He failed the exams and passed every duel."),
    (2, "Hunter Shi", _man("ponytail", "spear", JADE, mark="scar"), "", "The tiger has a scar too."),
    (2, "小燕 Swallow", _woman("buns", "sword", PINK), "", "She prefers roofs to streets."),
    (2, "Masked Thief", _man("ponytail", "sabre", NIGHT, mark="mask", **YOUNG), "",
     "Wanted in six counties."),
    (3, "Iron Ox Meng", _man("headband", "fist", ORANGE, beard="full"), "蛮牛开山",
     "Doors are only a suggestion."),
    (3, "Willow Yun", _woman("long", "sword", JADE), "柳絮随风", "She yields until you fall over."),
    (3, "Doctor Sang", _man("scholar", "staff", JADE, **OLD), "金针渡穴", "He mends what he breaks, for a fee."),
    (3, "Captain Luo", _man("helmet", "spear", RED, beard="moustache"), "横扫千军",
     "No caravan of his has been late."),
    (3, "Brother Hui", _man("monk", "staff", ORANGE, mood="serene"), "晨钟暮鼓",
     "He apologises before each blow."),
    (3, "Dice Queen Bo", _woman("high bun", "fan", PURPLE), "乾坤一掷", "Luck has nothing to do with it."),
    (3, "Red Tassel", _woman("ponytail", "spear", RED, mood="fierce"), "红缨贯日",
     "She left her wedding with the spear."),
    (3, "Fisherman Gu", _man("straw hat", "staff", BLUE, **OLD), "寒江独钓", "He can wait longer than you can."),
    (3, "夜枭 Night Owl", _man("topknot", "sabre", PURPLE, mark="mask", **YOUNG), "月黑风高",
     "You will hear one hoot."),
    (4, "General Huo", _man("helmet", "sabre", ORANGE, beard="full", mood="fierce"), "烽火连城",
     "He held the pass with forty men."),
    (4, "Lady Frost", _woman("high bun", "sword", PAPER, mood="calm"), "霜天晓角",
     "Winter follows her at a polite distance."),
    (4, "Old Wen", _man("topknot", "fan", BROWN, mood="merry", **OLD), "笑里藏锋",
     "Every tale he tells turns out to be about him."),
    (4, "Tiger Xiang", _woman("ponytail", "sabre", ORANGE, mood="fierce"), "猛虎下山",
     "Chief of nine mountain forts."),
    (4, "Drunken Shao", _man("headband", "fist", BLUE, mood="merry"), "醉卧沙场",
     "He has never been seen to fall all the way."),
    (4, "Flute Qing", _man("scholar", "staff", BLUE, **YOUNG), "一曲断肠", "His last note is the one to fear."),
    (4, "Smith Duan", _man("topknot", "staff", NIGHT, beard="full"), "百炼成钢",
     "He tests each blade in person."),
    (4, "青莲 Lotus", _woman("long", "fan", BLUE, mark="dot"), "步步生莲", "She crosses the lake without a boat."),
    (4, "Viper Zhu", _woman("buns", "sabre", PURPLE, mood="merry"), "灵蛇吐信", "Do not drink the tea."),
    (5, "Abbot Yuan", _man("monk", "staff", RED, mood="serene", **OLD), "金刚怒目",
     "His patience is vast, but it has an end."),
    (5, "Snow Crane", _woman("long", "sword", PAPER, hair=0xE4E2DC), "鹤唳九霄",
     "She comes down from the peak once a year."),
    (5, "Counsellor Mo", _man("scholar", "fan", NIGHT, beard="moustache"), "运筹帷幄",
     "He won this fight last week."),
    (5, "Marshal Lei", _man("helmet", "spear", PURPLE, **OLD), "雷动九天",
     "Armies part when he clears his throat."),
    (5, "云游 Wanderer", _man("straw hat", "sword", PAPER, **YOUNG), "行云流水",
     "No school, no master, no defeat."),
    (5, "Madam Peony", _woman("high bun", "fan", PINK, mark="dot"), "天女散花",
     "Every secret in the capital is hers."),
    (5, "Ember Yan", _woman("ponytail", "fist", RED, hair=0x6E3524), "星火燎原",
     "She needs no weapon and no flint."),
    (6, "Moon Empress", _woman("high bun", "sword", NIGHT, hair=0xE4E2DC), "月落星沉",
     "The tides ask her leave."),
    (6, "无名 Nameless", _man("ponytail", "sword", GREY, mood="serene", **OLD), "万剑归一",
     "He gave up his name to travel lighter."),
    (6, "Dragon Ao", _man("topknot", "spear", GOLD, mood="fierce", trim=RED), "苍龙出海",
     "The sea is where he goes to cool off."),
]
BONDS = [("Sworn Friends", LIFE, "life"), ("Old Rivals", ATTACK, "attack"),
         ("Back to Back", DEFENCE, "defence")]
# How each element shares out life, attack and defence.
BUILDS = {FORCE: (100, 26, 10), GRACE: (120, 20, 14), WIT: (90, 24, 13)}


def _skills(number, star):
    """A bond with the next card and, from two stars on, with a piece of the same star."""
    partner = number % len(HEROES) + 1
    name, attribute, word = BONDS[number % len(BONDS)]
    bonus = 5 + 3 * star
    rows = [(name, WITH_CARD, partner, [attribute, PERCENT, bonus],
             f"With {HEROES[partner - 1][1]}: {word} +{bonus}%")]
    for least_star, kind, name, attribute, word in [(2, WEAPON, "Trusty Steel", ATTACK, "attack"),
                                                    (4, ARMOUR, "Second Skin", DEFENCE, "defence"),
                                                    (5, CHARM, "Keepsake", LIFE, "life")]:
        if star >= least_star:
            choices = [piece for piece in EQUIPMENT.rows if piece["kind"] == kind and piece["star"] == star]
            piece = choices[number % len(choices)]
            rows.append((name, WITH_PIECE, piece["id"], [attribute, PERCENT, bonus],
                         f"With {piece['name']}: {word} +{bonus}%"))
    return [SKILLS.add(number * 10 + index, *cells)["id"] for index, cells in enumerate(rows, 1)]


for number, (star, name, appearance, ultimate, description) in enumerate(HEROES, 1):
    element = (number - 1) % 3 + 1
    life, attack, defence = (share * (star + 1) + share * (number % 4) // 10 for share in BUILDS[element])
    soul_sub_type = 7 + min(max(star - 3, 0), 2)
    LOOKS[number] = look(name, **appearance)
    picture(f"image/icon/card/c{number}.png", portrait(LOOKS[number], RANK_COLOURS[star]))
    picture(f"image/pic/card/c{number}.png", figure(LOOKS[number]))
    CARDS.add(number, star, name, life, attack, defence, life // 10, attack // 10, defence // 10,
              open_chance=5 * star, dodge=star + 2 * (element == GRACE), hit=90 + star,
              crit=star + 2 * (element == WIT),
              tenacity=star, parry=star, pierce=star + 2 * (element == FORCE), icon=f"c{number}",
              picture=f"c{number}",
              skills=_skills(number, star), soul_price=[soul_sub_type, 10 * star],
              need_level=max(1, 10 * (star - 3)), preview_level=1,
              quality_value=999 if name == "Dragon Ao" else 100,
              ultimate=ultimate, element=element, description=description, group=element)
