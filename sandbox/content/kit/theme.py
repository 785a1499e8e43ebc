"""The pieces from which screens are composed."""
import math
import re

from kit.art import pieces
from kit.art.canvas import Art, art_of, path_of, text_width
from kit.art.scenery import landscape
from kit.art.things import thing
from kit.layout import SCREEN_HEIGHT, SCREEN_WIDTH, Box, column, row, stack
from kit.pack import ContentError
from kit.palette import *

ICON = 108
SMALL, BODY, LARGE, TITLE = 22, 26, 30, 36
# The bars that frame the main scene: the ticker and the hero bar above, the tabs below.
TICKER_HEIGHT, HERO_BAR_HEIGHT, TAB_BAR_HEIGHT = 44, 128, 128
# The hero bar stays open beside the main scene's pages, which leave its strip in sight.
UNDER_HERO_BAR = TICKER_HEIGHT + HERO_BAR_HEIGHT

# A text's colour by its role, on a light and on a dark surface.
ROLES = {"plain": (INK, PAPER), "muted": (MUTED, 0xB9C2C4), "accent": (RED, GOLD), "good": (darker(JADE, 0.15), 0x8FDCA8)}


class _Text(Box):
    def __init__(self, kind, text, size, colour, align, lines):
        super().__init__(kind, Text=text, FontSize=size)
        self.text, self.font_size, self.colour, self.lines = text, size, colour, lines
        self.alignment = {"left": "Left", "centre": "Center", "right": "Right"}[align]
        self.fills = (True, False)

    def _line_widths(self):
        if self.kind == "RichLabel":  # it sets each character by itself, on whole pixels
            return [sum(text_width(sign, self.font_size) + 1 for sign in re.sub(r"\[.*?\]", "", self.text))]
        return [text_width(line, self.font_size) + 4 for line in self.text.split("\n")]

    def own_size(self):
        return self._line_widths()[0] if self.text and self.lines == 1 else 0, math.ceil(self.font_size * 1.3) * self.lines

    def weight_along(self, axis):
        return self.weight or int(axis == 0 and self.width is None and not self.own_size()[0])

    def finish(self, width, height, surface):
        if self.text and sum(math.ceil(line / max(width, 1)) for line in self._line_widths()) > self.lines:
            raise ContentError(f"the text {self} does not fit {self.lines} line(s) of {width}")
        colour = ROLES[self.colour][surface == "dark"] if self.colour in ROLES else self.colour
        properties = {"SizeAbso": (width, height), "Color": colour}
        if self.kind == "RichLabel" and self.text:
            own = f"[color={colour:06X}]"
            self.set(Text=own + self.text.replace("[/color]", own))
        if self.kind == "ScrollLabel":
            return properties | {"ScrollLabelHorizAligned": self.alignment}
        centred = self.lines == 1 or self.alignment == "Center"
        return properties | {"TextHorizAligned": self.alignment, "TextVertAligned": "Center" if centred else "Top"}


def label(text="", size=BODY, colour="plain", align="left", lines=1, kind="Label"):
    """A text; one that the screen fills in is left empty, and takes the spare width of its row.

    `colour` is one of ROLES or a colour. Other kinds: "RichLabel", "ScrollLabel", "TouchTextInput". The
    last two always start at the left. What a screen puts into a "RichLabel" is white but for its colour tags.
    """
    return _Text(kind, text, size, colour, align, lines)


def caption(text, size=SMALL, align="left"):
    return label(text, size, "muted", align)


def heading(text="", size=LARGE, align="centre"):
    return label(text, size, "accent", align)


class _Picture(Box):
    def __init__(self, kind, source, redrawn):
        super().__init__(kind)
        self.source, self.redrawn = source, redrawn
        self.fills = (False, False)

    def own_size(self):
        art = art_of(self.source)
        if self.redrawn:
            return art.width, art.height
        return (round(art.width * (self.height or art.height) / art.height),
                round(art.height * (self.width or art.width) / art.width))

    def final(self, source, width, height):
        """An Art is drawn at the size that it gets; a file is stretched to it."""
        if isinstance(source, Art) and source.width > 4:
            source = source.sized(width, height)
        return path_of(source)

    def finish(self, width, height, surface):
        return {"SizeAbso": (width, height), "Image": self.final(self.source, width, height)}


def image(source=pieces.blank(), kind="StaticImage"):
    """A picture, from an Art or a declared path; given one of its sides, it keeps its proportions.

    Other kinds: "CardImage", "ProgressTimer". Without a source, it is a place that the screen fills.
    """
    return _Picture(kind, source, redrawn=False)


def skin(art, kind="StaticImage"):
    """A picture that is drawn to fit: as wide as its column, and as high as the Art unless told."""
    return _Picture(kind, art, redrawn=True).wide()


def icon(kind, colour=RED, size=36):
    """A small sign beside a text: one of `things.SHAPES`."""
    return image(thing(kind, colour)).size(size, size)


class _ZoomedIcon:
    """Keeps an icon's own size and is zoomed to its box, so that the frame and marks that it gets will fit."""

    def inner_size(self, width, height):
        return ICON, ICON

    def finish(self, width, height, surface):
        return super().finish(ICON, ICON, surface) | ({} if width == ICON else {"Zoom": round(width / ICON, 4)})


class _IconPicture(_ZoomedIcon, _Picture):
    pass


def item_slot(size=ICON, kind="CardImage"):
    """Where the screen puts a card's or an item's icon."""
    return _IconPicture(kind, pieces.socket(), redrawn=False).size(size, size)


def rule():
    return skin(pieces.rule_line())


class _Button(_Picture):
    def __init__(self, kind, normal, highlighted=None, disabled=None, **properties):
        super().__init__(kind, normal, redrawn=False)
        self.highlighted, self.disabled = highlighted, disabled
        self.set(ZoomOnTouch=False, **properties)

    def finish(self, width, height, surface):
        if text_width(self.properties.get("Text", ""), self.properties.get("FontSize", 0)) > width - 14:
            raise ContentError(f"the title {self} does not fit its button of {width}")
        art = art_of(self.source)
        return {"SizeAbso": (width, height),
                "BackgroundImage": self.final(self.source, width, height),
                "BackgroundHighlightedImage": self.final(self.highlighted or pieces.pressed(art), width, height),
                "BackgroundDisableImage": self.final(self.disabled or pieces.greyed(art), width, height)}


def button(text="", colour=RED, small=False):
    """RED for the main action, BROWN for cancel and back, JADE or BLUE for others."""
    size, height, least = (SMALL + 2, 56, 120) if small else (BODY + 2, 72, 200)
    width = max(least, math.ceil((text_width(text, size) + 44) / 20) * 20)
    return _Button("TextButton", pieces.button_face(colour), Text=text, FontSize=size).size(width, height)


def picture_button(source, highlighted=None, disabled=None, kind="TextButton"):
    """A button that is a picture; its pressed and disabled looks follow from it unless given."""
    return _Button(kind, source, highlighted, disabled)


class _IconButton(_ZoomedIcon, _Button):
    pass


def card_button(size=ICON, kind="CardButton"):
    """A pressable icon that the screen fills; "NumberButton" is the kind with a count."""
    return _IconButton(kind, pieces.socket(), pieces.blank(), pieces.blank()).size(size, size)


def round_button(kind, colour=RED, size=64, turn=0):
    """A sign on a medallion: "cross", "plus", "minus", "chevron", ..."""
    return picture_button(pieces.layered(pieces.medallion(colour), thing(kind, PAPER, turn), 0.58)).size(size, size)


def close_button():
    return round_button("cross")


def arrow_button(direction, size=56):
    return round_button("chevron", BROWN, size, {"right": 0, "down": 90, "left": 180, "up": 270}[direction])


def tab(text):
    """It looks chosen while it is highlighted or disabled. Tabs share their row's width."""
    chosen = pieces.tab_face(chosen=True)
    return _Button("TextButton", pieces.tab_face(), chosen, chosen, Text=text, FontSize=BODY).h(60).grow()


def tabs(*children):
    return row(children, gap=4)


class _Panel(Box):
    """A tall panel is three bands, of which the middle one is stretched; that keeps its pictures small."""

    CAP, TALLEST_WHOLE = 64, 280

    def __init__(self, children, tone, whole, **flow):
        super().__init__("StaticImage", [column(children, **flow)])
        self.tone, self.whole = tone, whole
        self.surface = {"ink": "dark", "night": "dark", "band": "dark", "shade": "dark", "well": None}.get(tone, "light")

    def pad(self, *sides, **named):
        self.children[0].pad(*sides, **named)
        return self

    def own_size(self):
        return self.children[0].natural_size()

    def finish(self, width, height, surface):
        art = pieces.plate(self.tone)
        if self.whole or height <= self.TALLEST_WHOLE:
            return {"SizeAbso": (width, height), "Image": path_of(art.sized(width, height))}
        art = art.sized(width, 3 * self.CAP)
        self.holding(image(pieces.cropped(art, top, band)).size(width, shown).at(where).z(-1) for where, top, band, shown in (
            ("top", 0, self.CAP, self.CAP), ("centre", self.CAP, 4, height - 2 * self.CAP), ("bottom", 2 * self.CAP, self.CAP, self.CAP)))
        for band in self.children[-3:]:
            band.source = path_of(band.source)
        return {"SizeAbso": (width, height), "Image": path_of(pieces.blank())}


def panel(*children, tone="paper", gap=10, justify="start", align=None, whole=False):
    """A picture node that holds a column. Tones: paper, gold, well (light); ink, night (opaque), band, shade (dark).

    `whole` keeps a tall one a single picture, for a screen that copies or replaces it.
    """
    return _Panel(children, tone, whole, gap=gap, justify=justify, align=align).pad(18, 14)


class _Scroll(Box):
    def __init__(self, children, content):
        super().__init__("ScrollView", children)
        self.content = content

    def own_size(self):
        return 0, 0

    def weight_along(self, axis):
        return self.weight or int((self.width, self.height)[axis] is None)

    def inner_size(self, width, height):
        return self.content[0] or width, self.content[1] or height

    def finish(self, width, height, surface):
        return {"ScrollViewSize": (width, height), "ScrollContentSize": self.inner_size(width, height)}


def scroll(*children, content_width=None, content_height=None):
    """A scroll view that takes the spare room. Children, such as a row template, are stacked in its content."""
    return _Scroll(children, (content_width, content_height))


def tap_area(*children, kind="LayerEvent"):
    """An unseen layer that reports touches; it covers its stack unless it is given a size.

    The other kind is "DragLayer".
    """
    return Box(kind, children)


def modal_tap_area():
    """Gets the touches that the buttons of a modal screen leave. A plain `tap_area` would take them all:
    in a modal screen the higher priority number is served first."""
    return tap_area().set(TouchPriority=0)


def touch_guard():
    """Keeps touches from the screens below one that is not modal; it covers its stack. Put it before the
    screen's own controls, and give a `tap_area` in front of it TouchPriority=0."""
    guard = picture_button(pieces.blank())
    guard.fills = (True, True)
    return guard


def bar(fill):
    """A track around a `bar_fill(...)`, which the screen finds by its tag."""
    return skin(pieces.bar_track()).holding(fill).pad(3)


def bar_fill(colour=JADE, kind="StaticImage"):
    """Scales from its left end. The other kind is "ProgressTimer"."""
    fill = skin(pieces.bar_fill(colour), kind).pivot(0, 0)
    fill.fills = (True, True)
    return fill


class _Slider(Box):
    def finish(self, width, height, surface):
        upright = height > width
        length = max(width, height)
        if upright:
            self.set(SliderRotation=90)
        return {"SliderTrackImage": path_of(pieces.flat(TAN, 0.5).sized(length, 4)),
                "SliderProgressImage": path_of(pieces.blank().sized(length, 4)),
                "SliderThumbImage": path_of(pieces.bar_fill(BROWN).sized(40, 10)),
                "SizeAbso": (length, 10), "SliderMinValue": 0, "SliderMaxValue": 1}


def scroll_slider():
    """The upright position mark beside a scroll view; put both in a row."""
    return _Slider("Slider").w(10).anchored()


def field(text_input):
    """The sunken ground of a `text_input()`."""
    return panel(text_input, tone="well", justify="centre").pad(14, 10)


def text_input(size=LARGE, lines=1, password=False):
    """One line starts at the lower left; a box of more lines is read from its top, and its lines push down."""
    box = label("", size, lines=lines, kind="TouchTextInput")
    if lines > 1:
        box = box.anchored(0, 1)
    return box.set(Password=True) if password else box


def stat(name, value, sign=None, name_width=None):
    """A number with its label, and perhaps a sign before them: stat("Gold", label().tag(gold=16), "ingot")."""
    return row(icon(sign, size=32) if isinstance(sign, str) else sign, caption(name).w(name_width), value, gap=8)


def star_strip(first_tag, count=10, size=28):
    """Star marks from the left, tagged `star0`, `star1`, ... from `first_tag` on; the screen hides those too many."""
    return row([icon("star", GOLD, size).tag(f"star{mark}", first_tag + mark) for mark in range(count)], gap=2)


def badge(count, colour=RED):
    """A red dot around a count's label, for a corner: badge(label().tag(unread=12)).at("top-right")."""
    count.font_size = count.properties["FontSize"] = 20
    count.alignment = "Center"
    return image(pieces.disc(colour=colour)).size(46, 34).on("dark").holding(count)


def buttons(*children):
    return row(children, justify="even", gap=8)


def banner(title, width=440):
    """A title on a stroke of ink; `title` is a text or a label."""
    title = label(title, TITLE - 2, align="centre") if isinstance(title, str) else title
    return image(pieces.brush_stroke()).size(width, 76).on("dark").holding(title)


def backdrop(source=landscape("paper", horizon=1)):
    """A picture behind the whole screen."""
    return image(source).size(SCREEN_WIDTH, SCREEN_HEIGHT)


def dimmer(alpha=0.62):
    return backdrop(pieces.flat(darker(NIGHT, 0.6), alpha))


def below_hero_bar(scene=landscape("paper", horizon=1)):
    """A page's ground: the part of a scene that lies under the hero bar's strip."""
    view = pieces.cropped(scene, UNDER_HERO_BAR, SCREEN_HEIGHT - UNDER_HERO_BAR)
    return lambda: image(view).at("bottom")


def guarded(ground=below_hero_bar()):
    """A `ground` for a page that opens over other screens. It leaves the hero bar's touches to the bar."""
    return lambda: stack(ground(), stack(touch_guard()).pad(0, top=UNDER_HERO_BAR, bottom=TAB_BAR_HEIGHT))


def page(title, *children, left=None, right=None, top=UNDER_HERO_BAR, bottom=TAB_BAR_HEIGHT, gap=12,
         ground=below_hero_bar()):
    """A whole screen between the main scene's bars: a title between two optional buttons, then a column.

    It starts under the hero bar, which stays open beside it, and draws nothing over the bar's strip. With no
    title there is no heading row, and with `ground=None` no picture behind it.
    """
    head = title and stack(banner(title, 400), left and left.at("left"), right and right.at("right")).h(76)
    return stack(ground and ground(), column(head, children, gap=gap).pad(16, top=top + 8, bottom=bottom + 10))


def dialog(title, *children, close=None, width=640, height=None, gap=14, dim=True):
    """A framed sheet in the middle of the dimmed screen; `title` is a text, a label or None."""
    if isinstance(title, str):
        title = label(title, LARGE, align="centre")
    sheet = panel(children, tone="dialog", gap=gap).pad(36, top=58 if title else 38, bottom=34).size(width, height)
    sheet.fills = (False, False)
    if title:
        board = max(340, text_width(title.text, LARGE) + 100)
        sheet.holding(image(pieces.plaque()).size(board, 64).on("dark").holding(title).at("top", dy=24))
    sheet.holding(close and close.at("top-right", 16, 18))
    return stack(dimmer() if dim else None, sheet)
