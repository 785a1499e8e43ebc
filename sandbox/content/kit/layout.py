"""Arranges boxes in rows, columns and stacks, and writes them as the client's layout XML.

A plain row, column or stack only arranges: its children belong to the nearest real node above it.
"""
import math
from xml.sax.saxutils import quoteattr

from kit import pack
from kit.pack import ContentError

SCREEN_WIDTH, SCREEN_HEIGHT = 720, 1280


class Box:
    """A rectangle of a layout. Every method changes it and returns it, so that calls chain."""

    def __init__(self, kind=None, children=(), flow="stack", gap=0, justify="start", align=None, **properties):
        self.kind = kind  # the client's node type, or None for a box that only arranges
        self.children = flatten(children)
        self.flow, self.gap, self.justify, self.align = flow, gap, justify, align
        self.properties = properties
        self.width = self.height = None
        self.padding = (0, 0, 0, 0)  # left, top, right, bottom
        self.weight = 0
        self.fills = (True, True)  # whether it takes all the room that it is offered, across and down
        self.place = None
        self.name = None
        self.surface = None  # "light" or "dark": what the texts on it must stand out from

    def size(self, width=None, height=None):
        self.width = self.width if width is None else width
        self.height = self.height if height is None else height
        return self

    def w(self, width):
        return self.size(width=width)

    def h(self, height):
        return self.size(height=height)

    def grow(self, weight=1):
        """Takes a share of the room that is left in its row or column."""
        self.weight = weight
        return self

    def wide(self):
        """Takes the whole width of its column or stack."""
        self.fills = (True, self.fills[1])
        return self

    def pad(self, x, y=None, *, top=None, bottom=None, left=None, right=None):
        y = x if y is None else y
        self.padding = tuple(both if one is None else one for one, both in ((left, x), (top, y), (right, x), (bottom, y)))
        return self

    def at(self, where, dx=0, dy=0):
        """Its place in a stack: "centre", "top", "bottom-left", ...; dx goes right and dy up."""
        across = 0 if "left" in where else 1 if "right" in where else 0.5
        upward = 0 if "bottom" in where else 1 if "top" in where else 0.5
        self.place = (across, upward, dx, dy)
        return self

    def tag(self, name=None, number=None, /, **named):
        """The tag by which the screen finds it, with the name that journeys use: .tag(confirm=10)."""
        ((self.name, number),) = named.items() if named else [(name, number)]
        return self.group().set(WindowID=number)

    def group(self):
        """Makes a row, column or stack a real node, and so its children's parent."""
        self.kind = self.kind or "Layer"
        return self

    def holding(self, *children):
        """Adds child nodes; those of a picture, label or button are stacked on it."""
        self.children += flatten(children)
        return self

    def on(self, surface):
        """Says that what lies behind it is "dark" or "light", for its texts' default colour."""
        self.surface = surface
        return self

    def z(self, order):
        return self.set(ZOrder=order)

    def pivot(self, x, y):
        """The point about which it scales and turns. Its position stays its lower left corner."""
        return self.set(AnchorPoint=(x, y))

    def anchored(self, x=0.5, y=0.5):
        """Makes its position, as the screen reads and sets it, that point of it."""
        return self.set(AnchorPoint=(x, y), IgnoreAnchor=False)

    def set(self, **properties):
        """Any layout property, by the client's name for it."""
        self.properties |= properties
        return self

    def own_size(self):
        """The size that its content asks for."""
        sizes = [child.natural_size() for child in self.children] or [(0, 0)]
        widths, heights = zip(*sizes)
        gaps = self.gap * (len(sizes) - 1)
        left, top, right, bottom = self.padding
        return (left + right + (sum(widths) + gaps if self.flow == "row" else max(widths)),
                top + bottom + (sum(heights) + gaps if self.flow == "column" else max(heights)))

    def natural_size(self):
        if self.width is not None and self.height is not None:
            return self.width, self.height
        width, height = self.own_size()
        return width if self.width is None else self.width, height if self.height is None else self.height

    def finish(self, width, height, surface):
        """The properties that depend on the final size and on what lies behind it."""
        return {"SizeAbso": (width, height)}

    def inner_size(self, width, height):
        """The area in which its children are arranged."""
        return width, height

    def weight_along(self, axis):
        return self.weight

    def _extent(self, axis, room):
        fills = self.fills[axis] and (self.width, self.height)[axis] is None
        if self.place and self.place[axis] != 0.5 and self.natural_size()[axis]:
            fills = False
        return room if fills else self.natural_size()[axis]

    def _stacked(self, width, height):
        for child in self.children:
            across, upward, dx, dy = child.place or (0.5, 0.5, 0, 0)
            w, h = child._extent(0, width), child._extent(1, height)
            yield child, (width - w) * across + dx, (height - h) * upward + dy, w, h

    def _lined_up(self, width, height):
        axis = 0 if self.flow == "row" else 1
        length, breadth = (width, height) if axis == 0 else (height, width)
        weights = [child.weight_along(axis) for child in self.children]
        lengths = [0 if weight else child.natural_size()[axis] for child, weight in zip(self.children, weights)]
        spare = length - sum(lengths) - self.gap * (len(lengths) - 1)
        if spare < 0:
            raise ContentError(f"the {self.flow} of {self} is {-spare} too short for what it holds")
        if any(weights):
            lengths = [own + spare * weight // sum(weights) for own, weight in zip(lengths, weights)]
            spare = 0
        count = len(lengths)
        offset, extra = {"start": (0, 0), "centre": (spare / 2, 0), "end": (spare, 0),
                         "even": (spare / (count + 1),) * 2, "apart": (0, spare / max(count - 1, 1))}[self.justify]
        side = {None: 0.5, "left": 0, "bottom": 0, "right": 1, "top": 1}[self.align]
        for child, along in zip(self.children, lengths):
            across = child._extent(1 - axis, breadth)
            if across > breadth:
                raise ContentError(f"{child} is {across - breadth} too large for its {self.flow}")
            aside = (breadth - across) * side
            yield (child, offset, aside, along, across) if axis == 0 else (child, aside, length - offset - along, across, along)
            offset += along + self.gap + extra

    def __str__(self):
        """Something by which to find it in the source."""
        known = self.name or self.properties.get("Text")
        inner = str(self.children[0]) if self.children else ""
        return f"'{known}'" if known else f"{self.kind or self.flow}({inner})"


def flatten(children):
    """Children may be given as lists and generators; None is left out."""
    boxes = []
    for child in children:
        if child is not None:
            boxes += [child] if isinstance(child, Box) else flatten(child)
    return boxes


def row(*children, gap=12, justify="start", align=None):
    """Left to right. `justify` is start, centre, end, even or apart; `align` is top or bottom."""
    return Box(None, children, "row", gap, justify, align)


def column(*children, gap=12, justify="start", align=None):
    """Top to bottom. `justify` as for a row; `align` is left or right."""
    return Box(None, children, "column", gap, justify, align)


def stack(*children):
    """One over the other, the last in front; each is centred unless it says `.at(...)`."""
    return Box(None, children)


def grid(*children, columns, gap=12):
    """Rows of equally wide cells."""
    cells = [stack(child).grow() for child in flatten(children)]
    cells += [space() for _ in range(-len(cells) % columns)]
    return column((row(cells[start:start + columns], gap=gap) for start in range(0, len(cells), columns)), gap=gap)


def space(length=None):
    """A gap of that length, or one that takes what is left."""
    return Box().grow() if length is None else Box().size(length, length)


def _value(value):
    if isinstance(value, bool):
        return str(value).lower()
    return ",".join(f"{part:g}" for part in value) if isinstance(value, tuple) else str(value)


def _position(properties, corner, size):
    """What puts a node into the box at that corner. A zoomed node's own size differs from the box's."""
    own = properties.get("SizeAbso", size) if properties["IgnoreAnchor"] else (0, 0)
    return tuple(math.floor(corner[axis] + properties["AnchorPoint"][axis] * (size[axis] - own[axis]))
                 for axis in (0, 1))


def _write(box, x, y, width, height, surface, depth, lines, tags):
    indent = "  " * depth
    surface = box.surface or surface
    if box.kind:
        properties = {"AnchorPoint": (0.5, 0.5), "IgnoreAnchor": True}
        properties |= box.finish(width, height, surface) | box.properties
        properties["PosAbso"] = _position(properties, (x, y), (width, height))
        if box.name and tags.setdefault(box.name, properties["WindowID"]) != properties["WindowID"]:
            raise ContentError(f"two tags are named {box.name}")
        lines.append(f'{indent}<Window Type="{box.kind}">')
        lines += [f'{indent}  <Property Name="{name}" Value={quoteattr(_value(value))}/>'
                  for name, value in properties.items() if value != ""]
        x, y, depth = 0, 0, depth + 1

    left, top, right, bottom = box.padding
    width, height = box.inner_size(width, height)
    arrange = box._stacked if box.flow == "stack" or not box.children else box._lined_up
    for child, dx, dy, w, h in list(arrange(width - left - right, height - top - bottom)):
        _write(child, x + left + dx, y + bottom + dy, int(w), int(h), surface, depth, lines, tags)
    if box.kind:
        lines.append(f"{indent}</Window>")


def layout(name, *children, ending=".layout.xml"):
    """Declares the file of that name and ending: the children stacked on the whole screen."""
    tags, where = {}, pack.origin()
    pack.TAGS.define(name, tags)

    def text():
        lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Layout>"]
        try:
            _write(stack(children), 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, "light", 1, lines, tags)
        except ContentError as error:
            raise ContentError(f"{where}: layout {name}: {error}") from None
        return "\n".join(lines + ["</Layout>\n"])

    pack.file(f"layout/xhdpi/{name}{ending}", text)
