"""Pictures that the client names by path on many screens: frames, badges, placeholders and backgrounds."""
from kit import *
from kit.art.things import icon_tile

# The three elements, by their number on the wire: sign, name and colour.
ELEMENTS = {1: ("刚", "Force", RED), 2: ("柔", "Grace", BLUE), 3: ("巧", "Wit", JADE)}
# The shape and colour of each attribute, by the name of its pictures.
ATTRIBUTE_SIGNS = {"shengming": ("heart", RED), "gongji": ("sword", RED), "fangyu": ("shield", BLUE),
                   "mingzhong": ("target", RED), "shanbi": ("boots", JADE), "baoji": ("bolt", ORANGE),
                   "renxing": ("stone", BROWN), "poji": ("spear", PURPLE), "gedang": ("armour", BLUE),
                   "juezhao": ("soul", ORANGE)}
# Backgrounds of chapters and fights, by the id that the tables give.
BACKGROUNDS = {1: "spring", 2: "dusk", 3: "snow", 4: "desert", 5: "night", 6: "dawn"}


def element_badge(element):
    sign, _, colour = ELEMENTS[element]
    return pieces.disc(sign, colour).sized(38, 38)


@painter(74, 28)
def level_ground(b, w, h, colour):
    """Fades in from the left, under a level that is set flush right."""
    b.rect(0, 0, w, h, 8).fill(gradient(0, 0, w, 0, (colour, 0.25), (colour, 0.85), (colour, 0.9)))


@painter(108, 108)
def empty_slot(b, w, h):
    b.draw(pieces.socket(), 0, 0, w, h)
    b.draw(thing("plus", TAN), w * 0.3, h * 0.3, w * 0.4)


@painter(108, 108)
def unknown_icon(b, w, h):
    icon_tile(b, w, h, GREY).fill((GREY, 0.2))
    b.text("?", w / 2, h / 2, h * 0.6).bold(PAPER, h * 0.6, INK)


pictures("image/icon/", {
    "card/iconback1": pieces.frame(TAN),
    "card/iconback2": pieces.frame(PURPLE),
    "card/iconback3": pieces.frame(ORANGE),
    "card/tx_null": empty_slot(),
    "equip/zb_null": empty_slot(),
    "item/null": unknown_icon(),
    "item/zbkjinxiang": item_icon("chest", GOLD),
})

pictures("image/common/", {
    "null": pieces.blank(),
    "cardlvback": level_ground(INK),
    "equiplvback": level_ground(NIGHT),
    "q_0": pieces.blank(),
    **{f"q_{quality}": pieces.disc(f"+{quality}", colour).sized(44, 32) for quality, colour in STAR_COLOURS.items()},
    **{f"shuxing{element:02}": element_badge(element) for element in ELEMENTS},
    **{f"zishuxing{element:02}": pieces.lettering(name, 26, lighter(colour)).sized(84, 36)
       for element, (_, name, colour) in ELEMENTS.items()},
})

pictures("image/pic/card/", {
    "card_yingzi": pieces.shadow(),
    "card_yingzi_hdpi": pieces.shadow().sized(134),
    "npc_yingzi": pieces.shadow(),
    "chz02": item_picture("scroll", GREY),
})

pictures(IMAGES, {
    "inv/iconshuliang": level_ground(INK).sized(62, 30),
    **{f"caiquan/small{digit}": pieces.lettering(str(digit), 34) for digit in range(10)},
    "common/exp": item_icon("scroll", JADE),
    "common/tongqian3": item_icon("coin", GOLD),
    **{f"common/icon{name}": thing(*sign).sized(36) for name, sign in ATTRIBUTE_SIGNS.items()},
    **{f"fight/{name}": pieces.layered(pieces.medallion(PARCHMENT), thing(*sign), 0.62)
       for name, sign in ATTRIBUTE_SIGNS.items()},
    **{f"common/tbwuhun{kind}": thing("soul", colour).sized(40) for kind, colour in enumerate((BLUE, PURPLE, ORANGE), 1)},
})

for number, mood in BACKGROUNDS.items():
    picture(f"image/background/{number}.jpg", landscape(mood, seed=number, horizon=0.46))
