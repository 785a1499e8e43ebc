"""A picture as a value, and the brush that draws it. Coordinates run right and down."""
import contextlib
import functools
import math
import re
import subprocess
from pathlib import Path

import cairo

from kit import pack
from kit.palette import INK, channels, darker, lighter

FONT = "WenQuanYi Micro Hei"
IMAGES = "image/xhdpi/"


@functools.cache
def _source_digest(*paths):
    return pack.digest([Path(path).read_bytes() for path in paths])


_KIT_DIGEST = _source_digest(*sorted(Path(__file__).parent.glob("*.py")), Path(__file__).parent.parent / "palette.py")


class Art(pack.Recipe):
    """A painter with its arguments and a size."""

    def __init__(self, painter, width, height, arguments, options):
        self.painter, self.width, self.height = painter, int(width), int(height)
        self.arguments, self.options = arguments, options
        self.identity = pack.digest(painter.__qualname__, self.width, self.height, arguments, options)
        nested = [value.key for value in (*arguments, *options.values()) if isinstance(value, Art)]
        self.key = pack.digest(self.identity, nested, _KIT_DIGEST, _source_digest(painter.__code__.co_filename))

    def __repr__(self):
        return self.identity

    def sized(self, width, height=None):
        """The same, drawn at another size; without a height it keeps its proportions."""
        height = height or round(width * self.height / self.width)
        return Art(self.painter, width, height, self.arguments, self.options)

    def paint(self, brush):
        self.painter(brush, self.width, self.height, *self.arguments, **self.options)

    def make(self, path):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.width, self.height)
        self.paint(Brush(cairo.Context(surface)))
        if path.suffix == ".jpg":
            _write_jpeg(surface, path)
        else:
            surface.write_to_png(path)


def _write_jpeg(surface, path):
    pixels = bytes(surface.get_data())
    rgb = bytearray(len(pixels) // 4 * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
    header = f"P6 {surface.get_width()} {surface.get_height()} 255\n".encode()
    subprocess.run(["cjpeg", "-quality", "90", "-outfile", path], input=header + rgb, check=True)


def painter(width, height):
    """Turns `def f(brush, w, h, ...)` into a function `f(...)` that gives an Art of this size."""
    def decorate(function):
        return functools.wraps(function)(lambda *arguments, **options: Art(function, width, height, arguments, options))
    return decorate


def picture(path, art):
    """Declares a picture file that the client or a table names, and returns its path."""
    if getattr(pack.FILES.get(path), "identity", None) != art.identity:
        pack.file(path, art)
    return path


def pictures(folder, by_name):
    """Declares `folder + name + ".png"` for each entry."""
    for name, art in by_name.items():
        picture(f"{folder}{name}.png", art)


def path_of(source):
    """The file of a picture that is given as an Art or as a declared path."""
    if isinstance(source, Art):
        return picture(f"{IMAGES}theme/{source.painter.__name__.strip('_')}_{source.identity[:8]}.png", source)
    art_of(source)
    return source


def art_of(source):
    if not isinstance(source, Art) and source not in pack.FILES:
        raise pack.ContentError(f"no picture {source} is declared")
    return source if isinstance(source, Art) else pack.FILES[source]


@functools.cache
def _ruler():
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
    context.select_font_face(FONT)
    context.set_font_size(100)
    return context


def text_width(text, size):
    return math.ceil(_ruler().text_extents(text).x_advance * size / 100)


def _rgba(colour):
    colour, alpha = colour if isinstance(colour, tuple) else (colour, 1)
    return *(channel / 255 for channel in channels(colour)), alpha


def gradient(x0, y0, x1, y1, *colours):
    return _with_stops(cairo.LinearGradient(x0, y0, x1, y1), colours)


def glow(x, y, radius, *colours):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), colours)


def _with_stops(pattern, colours):
    for index, colour in enumerate(colours):
        pattern.add_color_stop_rgba(index / (len(colours) - 1), *_rgba(colour))
    return pattern


class Brush:
    """Shapes are traced, then painted: `brush.circle(50, 50, 40).ink(RED)`.

    A paint is a colour, a (colour, alpha) pair, a gradient() or a glow().
    """

    def __init__(self, context):
        self.context = context
        context.set_line_cap(cairo.LINE_CAP_ROUND)
        context.set_line_join(cairo.LINE_JOIN_ROUND)

    def path(self, outline):
        """Traces SVG's absolute M, L, Q, C and Z commands."""
        context = self.context
        for command, numbers in re.findall(r"([MLQCZ])([^MLQCZ]*)", outline):
            values = [float(number) for number in numbers.split()]
            if command == "Q":
                (x0, y0), (x1, y1, x2, y2) = context.get_current_point(), values
                values = [(x0 + 2 * x1) / 3, (y0 + 2 * y1) / 3, (x2 + 2 * x1) / 3, (y2 + 2 * y1) / 3, x2, y2]
            {"M": context.move_to, "L": context.line_to, "Z": context.close_path}.get(command, context.curve_to)(*values)
        return self

    def polygon(self, points):
        self.context.new_sub_path()
        for point in points:
            self.context.line_to(*point)
        self.context.close_path()
        return self

    def rect(self, x, y, width, height, radius=0):
        radius = min(radius, width / 2, height / 2)
        self.context.new_sub_path()
        for quarter, (across, down) in enumerate(((1, 1), (0, 1), (0, 0), (1, 0))):
            self.context.arc(x + radius + across * (width - 2 * radius), y + radius + down * (height - 2 * radius),
                             radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.context.close_path()
        return self

    def circle(self, x, y, radius, down=None):
        """A circle, or with `down` an ellipse."""
        with self.moved(x, y, scale=(radius, down or radius)):
            self.context.new_sub_path()
            self.context.arc(0, 0, 1, 0, math.tau)
        return self

    def star(self, x, y, outer, inner, points=5):
        corners = [(inner if corner % 2 else outer, corner * math.pi / points) for corner in range(2 * points)]
        return self.polygon((x + radius * math.sin(angle), y - radius * math.cos(angle)) for radius, angle in corners)

    def text(self, text, x, y, size, fit=None):
        """Traces a text centred on the point, made smaller where it is wider than `fit`."""
        size = min(size, size * fit / max(text_width(text, size), 1)) if fit else size
        self.context.select_font_face(FONT)
        self.context.set_font_size(size)
        self.context.move_to(x - self.context.text_extents(text).x_advance / 2, y + size * 0.36)
        self.context.text_path(text)
        return self

    def _use(self, paint):
        if isinstance(paint, cairo.Pattern):
            self.context.set_source(paint)
        else:
            self.context.set_source_rgba(*_rgba(paint))

    def fill(self, paint, keep=False):
        self._use(paint)
        (self.context.fill_preserve if keep else self.context.fill)()
        return self

    def stroke(self, paint=INK, width=3, keep=False):
        self._use(paint)
        self.context.set_line_width(width)
        (self.context.stroke_preserve if keep else self.context.stroke)()
        return self

    def ink(self, colour, width=3):
        """Fills with the colour, lit from the upper left, and outlines it."""
        shaded = gradient(*self.context.path_extents(), lighter(colour, 0.22), colour, darker(colour, 0.16))
        return self.fill(shaded, keep=True).stroke(INK, width)

    def bold(self, paint, size, outline=None):
        """Paints a traced text with weight, and with an outline around it."""
        if outline is not None:
            self.stroke(outline, size * 0.2, keep=True)
        return self.fill(paint, keep=True).stroke(paint, size * 0.035)

    def draw(self, art, x, y, width=None, height=None):
        """Draws another Art with its upper left corner at the point."""
        with self.moved(x, y):
            (art.sized(width, height) if width else art).paint(self)

    @contextlib.contextmanager
    def moved(self, x=0, y=0, turn=0, scale=1):
        self.context.save()
        self.context.translate(x, y)
        self.context.rotate(math.radians(turn))
        self.context.scale(*(scale if isinstance(scale, tuple) else (scale, scale)))
        yield
        self.context.restore()

    @contextlib.contextmanager
    def clipped(self):
        """Confines what follows to the traced shape."""
        self.context.save()
        self.context.clip()
        yield
        self.context.restore()

    def both_sides(self):
        """Runs a loop's body as it is, then mirrored about x = 0."""
        for side in (1, -1):
            with self.moved(scale=(side, 1)):
                yield side
