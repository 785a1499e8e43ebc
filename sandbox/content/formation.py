"""The formation with its pickers and its order, a card's detail, the attainments, training and the dice."""
from bag import tab_picture
from catalogue import LOOKS, item_id
from grids import item_grid
from kit import *
from pictures import ATTRIBUTE_SIGNS, ELEMENTS, element_badge

texts({
    135: "Lv %d",
    174: "A hero below level 4 has nothing to pass on.",
    178: "%s+%d a level",
    179: "Needs level %d",
    180: "Costs %d points",
    183: "You must reach level %d first.",
    184: "You have too few mastery points.",
    517: "Training points: %d",
})

PAGE_WIDTH = SCREEN_WIDTH - 32
SKILLS = 5


def sign(name, size=30):
    return icon(*ATTRIBUTE_SIGNS[name], size)


# The formation

@painter(116, 116)
def slot_frame(b, w, h, shape, colour):
    b.draw(pieces.socket(), 4, 4, w - 8, h - 8)
    b.draw(thing(shape, colour), w * 0.28, h * 0.28, w * 0.44)


@painter(128, 150)
def selection(b, w, h):
    """Glows around a slot, and points down at the card on the stage."""
    for width, alpha in ((14, 0.2), (9, 0.4), (4, 1)):
        b.rect(8, 19, w - 16, w - 16, 14).stroke((lighter(GOLD), alpha), width)
    b.polygon([(w / 2 - 14, h - 17), (w / 2 + 14, h - 17), (w / 2, h - 2)]).ink(GOLD, 1.5)


@painter(420, 110)
def dais(b, w, h):
    stone = lighter(GREY, 0.45)
    b.circle(w / 2, h / 2 + 12, w / 2 - 4, h / 2 - 15).ink(darker(stone, 0.3), 2)
    b.circle(w / 2, h / 2 - 8, w / 2 - 4, h / 2 - 15).ink(stone, 2)
    b.circle(w / 2, h / 2 - 8, w / 2 - 30, h / 2 - 24).stroke((RED, 0.7), 3)
    b.circle(w / 2, h / 2 - 8, w / 2 - 44, h / 2 - 29).stroke((GOLD, 0.9), 2)


pictures(IMAGES, {
    "card/gridback": slot_frame("plus", TAN),
    "card/gridbacklock": slot_frame("lock", GREY),
    **{f"vstable/shuxing{element}": element_badge(element) for element in ELEMENTS},
})


def formation_slot(index):
    first = 40000 + 10 * index
    card = picture_button(pieces.blank(), kind="CardButton").size(ICON, ICON).tag(f"slot{index}", first)
    return image(IMAGES + "card/gridback.png").holding(image(selection()).tag(f"selected{index}", first + 1), card)


def _place(index, name):
    in_use = index < 4
    plate = image(pieces.plaque(NIGHT if in_use else GREY)).size(124, 34)
    lock = None if in_use else image(IMAGES + "card/gridbacklock.png")
    return column(stack(card_button().tag(name.lower(), 20050 + 10 * index), lock).h(ICON),
                  plate.holding(label(name, 19, PAPER, "centre")), gap=0).w(124)


def _ultimate(element):
    _, name, colour = ELEMENTS[element]
    text = label(f"{name} ultimate", SMALL, PAPER, "centre")
    return image(pieces.plaque(colour)).size(250, 44).holding(text).tag(f"ultimate{element}", 201 + element)


def _figure(name, mark, **tag):
    return column(row(mark, caption(name, 19), gap=4, justify="centre"),
                  label(size=BODY + 2, align="centre").tag(**tag), gap=0).grow()


# The screen shows the marks from the sixth backwards, and never the last four.
STARS = row((icon("star", GOLD, 30).tag(f"star{mark}", 10010 + mark) for mark in (5, 4, 3, 2, 1, 0, 6, 7, 8, 9)),
            gap=0)

NAME_PLATE = panel(row(
    column(image(element_badge(1)).tag(element=3002),
           image("image/common/zishuxing01.png").tag(element_name=3009), gap=-2).w(84),
    column(row(label(size=LARGE + 2).tag(name=2000), label().w(1).tag(level=2001)), STARS, gap=0).grow(),
    column(caption("Power", 19, "right"), label(size=TITLE, colour="accent", align="right").tag(power=3001),
           gap=-4).w(130),
    icon("sword", RED, 52)), tone="ink").pad(16, 10)

STAGE = stack(
    image(pieces.rays()).size(560, 560).at("centre", dy=40),
    image(dais()).at("bottom", dy=10),
    image().size(405, 540).tag(picture=1000).at("bottom", dy=46),
    picture_button(pieces.blank()).size(405, 540).tag(detail=3000).at("bottom", dy=46),
    stack(map(_ultimate, ELEMENTS), label(size=SMALL, kind="ScrollLabel").w(250).tag(ultimate_text=30007))
    .at("bottom"),
    column(_place(0, "Charm"), _place(1, "Weapon"), _place(2, "Armour"), justify="even").at("left"),
    column(_place(3, "Book"), _place(4, "Mount"), _place(5, "Relic"), justify="even").at("right"))

VALUES = panel(
    row(_figure("Life", sign("shengming", 26), life=3004), _figure("Attack", sign("gongji", 26), attack=3005),
        _figure("Defence", sign("fangyu", 26), defence=3006),
        _figure("Speed", icon("bolt", GOLD, 26), first_strike=3003),
        _figure("Training", icon("pill", JADE, 26), training_points=3012), gap=0),
    rule(),
    row(column(grid(label("Bonds", SMALL, "muted"),
                    (label(size=SMALL).tag(f"skill{index}", 30080 + index) for index in range(SKILLS)),
                    columns=3, gap=6), justify="centre").grow(),
        button("Order", JADE, small=True).tag(order=4005), gap=0),
    gap=6).pad(20, 16)

layout("cardinfo", page(
    None,
    panel(row(map(formation_slot, range(5)), justify="even", gap=0).h(116), tone="ink").pad(6, 12),
    NAME_PLATE, STAGE.grow(), VALUES,
    gap=8, ground=guarded(below_hero_bar(landscape("spring", seed=7, horizon=0.52)))))


def picker(name, title, **options):
    layout(name, page(title, item_grid(**options), left=button("Back", BROWN, small=True).tag(back=10001),
                      ground=guarded()))


picker("choicecard", "Choose a hero")
picker("choiceequip", "Choose equipment", remove="Take off")


def _ordered_value(name, shape, colour, number):
    key = name.lower()
    return image().size(160, 32).tag(f"{key}_box", number).holding(
        row(icon(shape, colour, 26).tag(f"{key}_sign", number * 10 + 1), caption(name, 19),
            label(size=SMALL).tag(key, number * 10 + 2), gap=4))


ORDER_ROW = panel(row(
    image().size(ICON, ICON).tag(frame=10001).holding(item_slot().tag(icon=10002)),
    column(label(size=BODY).tag(name=10003),
           image().size(160, 38).tag(level_box=10004).holding(
               row(image(element_badge(1)).tag(element=100041), label(size=SMALL).tag(level=100042), gap=8)),
           row(_ordered_value("Power", "sword", RED, 10005).w(176), _ordered_value("Speed", "bolt", GOLD, 10006),
               gap=0), gap=2, align="left", justify="centre").grow(),
    column(arrow_button("up").tag(up=10008), arrow_button("down").tag(down=10007), gap=4),
).grow()).pad(16, 10).h(140)

layout("combatorder", dimmer(), touch_guard(), dialog(
    "Order of battle",
    caption("Heroes meet their opponents from the top down.", align="centre"),
    stack(ORDER_ROW.tag(row=10000).at("top")).h(730).tag(rows=1000),
    buttons(button("OK").tag(ok=2000)), width=660, dim=False))


# A card's detail

def _value(name, mark, number):
    key = name.lower()
    return row(mark, caption(name, 20).w(90), label(size=SMALL + 2).tag(key, number), gap=4)


def _skill(index):
    first = 10080 + 2 * index
    return row(label(size=SMALL).w(170).tag(f"skill{index}", first),
               label(size=20, kind="ScrollLabel").tag(f"skill_text{index}", first + 1), gap=4)


layout("carddetail", dialog(
    "Hero",
    row(stack(image(pieces.rays()).size(300, 300), image().size(270, 360).tag(picture=10000)).size(290, 360),
        column(heading(size=BODY, align="left").tag(title=10001),
               panel(_value("Power", icon("star", GOLD, 30), 10010), _value("Life", sign("shengming"), 10012),
                     _value("Attack", sign("gongji"), 10013), _value("Defence", sign("fangyu"), 10014),
                     _value("Speed", icon("bolt", GOLD, 30), 10011), tone="well", gap=6).pad(14, 12),
               label(size=SMALL - 1, colour="muted", lines=3).tag(description=100591), gap=8,
               justify="centre").grow()),
    panel(grid(_value("Hit", sign("mingzhong", 26), 10015), _value("Dodge", sign("shanbi", 26), 10016),
               _value("Crit", sign("baoji", 26), 10017), _value("Tenacity", sign("renxing", 26), 10018),
               _value("Parry", sign("gedang", 26), 10019), _value("Pierce", sign("poji", 26), 10020),
               _value("Ultimate", sign("juezhao", 26), 10021), space(),
               button("Explain", BLUE, small=True).h(44).tag(explain=10070), columns=3),
          tone="well").pad(14, 12),
    panel(row(heading("Bonds", BODY, "left"), caption("Those in red are active.", 20, "right").grow()),
          map(_skill, range(SKILLS)), tone="well", gap=4).pad(14, 10)
    .holding(label(size=20, kind="ScrollLabel").w(200).tag(owner_note=10050).at("bottom-right"),
             image().tag(unused_note=10051)),
    buttons(button("Train").w(180).tag(growth=10060), button("Pass on", JADE).w(180).tag(inherit=10062),
            stack(button("Replace", BLUE).w(180).tag(replace=10063),
                  button("Send away", PURPLE).w(180).tag(resolve=10064))),
    close=close_button().tag(close=10069), width=680))


# Attainments

ATTAINMENT_ROW = panel(row(
    image().size(96, 104).tag(frame=30011).holding(
        image().size(88, 88).tag(icon=300111).at("top"),
        image(pieces.plaque(NIGHT)).size(96, 30).at("bottom"),
        label("", 19, PAPER, "centre").h(30).tag(level=300112).at("bottom")),
    column(label(size=BODY + 2).tag(bonus=30012),
           row(label(size=SMALL - 2, colour="muted").tag(needs_level=30013),
               label(size=SMALL - 2, colour="muted").w(180).tag(needs_points=30014), gap=0),
           gap=8, justify="centre").grow(),
    button("Raise", small=True).tag("raise", 30015), gap=16).grow()).pad(16, 12).size(PAGE_WIDTH, 132)

layout("attainments", page(
    "Mastery",
    panel(row(caption("Each level strengthens all your heroes.").grow(), icon("trophy", GOLD),
              caption("Points"), label(size=LARGE, colour="accent").w(110).tag(points=500), gap=8), tone="ink"),
    scroll(ATTAINMENT_ROW.tag(row=3001).at("top")).tag(list=300),
    top=UNDER_HERO_BAR, ground=below_hero_bar(landscape("paper", horizon=1))))


# Training and the dice

def _trained(name, file, index):
    return row(sign(file, 28).tag(f"{name.lower()}_sign", 100007 + index),
               column(caption(name, 18), label(size=SMALL + 2).tag(name.lower(), 100010 + index), gap=-2).grow(),
               gap=4).grow()


TRAINING_ROW = panel(row(
    image().size(ICON, ICON).tag(frame=100001).holding(item_slot().tag(icon=1000011)),
    column(label(size=BODY).tag(name=100002),
           stack(star_strip(1000030, size=22).tag(stars=100003),
                 label(size=19, colour="good", align="right").tag(points=100004)),
           row(_trained("Life", "shengming", 0), _trained("Attack", "gongji", 1),
               _trained("Defence", "fangyu", 2), gap=0), gap=2, justify="centre").grow(),
    column(button("Train", JADE, small=True).w(150).tag(train=100005),
           button("With gold", ORANGE, small=True).w(150).tag(train_with_gold=100006), gap=6, justify="centre"),
).grow()).pad(16, 10).size(PAGE_WIDTH, 152)


layout("cardtrain", page(
    "Training",
    tabs(tab_picture("Train", chosen=True).grow(),
         tab_picture("Send away").grow().holding(tap_area().set(TouchPriority=0).tag(resolve_tab=8000))),
    scroll(TRAINING_ROW.tag(row=10000).at("top")).tag(list=1000),
    ground=guarded()))

DICE = Table("config/etc/carddice.csv", "mode price least_star most_star")


def _die(name, title, hero, colour, money, shape, die, number):
    return panel(
        heading(title),
        stack(image(pieces.rays(colour)).size(300, 300), image(figure(LOOKS[item_id(hero)])).size(270, 360),
              icon("dice", colour, 110).at("bottom-right")).h(400),
        label(f"A hero of {die['least_star']} to {die['most_star']} stars", SMALL, align="centre"),
        rule(),
        row(icon(shape, GOLD), label(f"{die['price']} {money}"), justify="centre", gap=8),
        buttons(button("Roll", colour).tag(name, number)),
        tone="ink", gap=14).pad(16, 26).grow()


layout("randomcard", page(
    "Recruit",
    space(),
    row(_die("dice", "Roadside dice", "Hunter Shi", JADE, "silver", "coin", DICE.add(0, 2000, 1, 3), 10020105),
        _die("gold_dice", "Golden dice", "Madam Peony", ORANGE, "gold", "ingot", DICE.add(1, 50, 3, 6), 10020115)),
    space(),
    top=UNDER_HERO_BAR, ground=below_hero_bar(landscape("dusk", seed=3, horizon=0.6))))
