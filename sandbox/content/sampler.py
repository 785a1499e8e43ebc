"""One layout with every node type, which the tests load and draw."""
from kit import *
from kit.art.canvas import path_of

PORTRAIT = "image/icon/card/c31.png"


def exhibit(name, *boxes):
    return row(caption(name).w(230), boxes)


def slider():
    return Box("Slider", SliderTrackImage=path_of(pieces.bar_track().sized(400)),
               SliderProgressImage=path_of(pieces.bar_fill(BLUE).sized(400, 14)),
               SliderThumbImage=path_of(pieces.disc(colour=BLUE).sized(36, 36)),
               SliderMinValue=10, SliderMaxValue=200, SliderMinAllowedValue=20, SliderMaxAllowedValue=150).size(400, 36)


def switch():
    on, off = (path_of(pieces.bar_fill(colour).sized(90, 36)) for colour in (JADE, GREY))
    return Box("SwitchButton", SwitchMaskImage=on, SwitchOnImage=on, SwitchOffImage=off,
               SwitchThumbImage=path_of(pieces.disc(colour=TAN).sized(36, 36))).size(90, 36)


def menu():
    word = Box("MenuItemFont", Text="Item", Color=INK).size(70, 40).tag(menu_word=16)
    sign = Box("MenuItemImage", NormalImage=path_of(thing("sword").sized(40))).size(40, 40).tag(menu_sign=17)
    return Box("Menu", [word, sign], "row", gap=20).size(200, 40)


layout("sampler",
    page("Node types",
        panel(
            exhibit("Label", label("Plain text, 江湖").tag(label=1)),
            exhibit("RichLabel", label("Win [color=C0392B]20 gold[/color], 江湖[image=image/common/shuxing01.png]",
                                       kind="RichLabel").h(44).grow().tag(rich=2)),
            exhibit("ScrollLabel", label("Drag a line that is too long", kind="ScrollLabel").grow().tag(scrolling=3)),
            exhibit("LabelBMPFont", bitmap_label(digit_font("sampler", 34), 120, 44).set(Text="+2048").tag(digits=4)),
            exhibit("TextInput", label("A bare field", kind="TextInput").tag(bare_field=5)),
            exhibit("TouchTextInput", field(text_input().tag(field=6)).grow(),
                    field(text_input(password=True).tag(password=7)).grow()),
            exhibit("TextButton", button("Fight").tag(button=8), button("Rest", BROWN, small=True).tag(disabled=9)),
            exhibit("Card-, NumberButton", card_button().tag(card_button=10),
                    card_button(kind="NumberButton").tag(number_button=11), card_button(72).tag(small_button=22)),
            exhibit("Card-, StaticImage", item_slot().tag(card=12), image(PORTRAIT).w(72).tag(picture=13),
                    image(PORTRAIT).w(72).set(FlipX=True, Alpha=128)),
            exhibit("ProgressTimer", bar(bar_fill(kind="ProgressTimer").tag(progress=14)).grow()),
            exhibit("Slider", slider().tag(slider=15)),
            exhibit("SwitchButton, Menu", switch().tag(switch=18), menu().tag(menu=23)),
            exhibit("LayerEvent, Drag", tap_area(panel(label("Tap"), tone="gold")).size(120, 62).tag(touch_layer=19),
                    tap_area(panel(label("Drag"), tone="gold"), kind="DragLayer").size(120, 62).tag(drag=20)),
            exhibit("ScrollView", scroll(column(panel(label(f"Row {n}"), tone="ink") for n in (1, 2, 3)),
                                         content_height=220).h(170).tag(list=21)),
            gap=12),
        top=0, bottom=0))
