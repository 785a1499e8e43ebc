"""Bitmap fonts, as the client's ".fnt" files."""
from kit import pack
from kit.art import pieces
from kit.art.canvas import IMAGES, painter, picture
from kit.layout import Box
from kit.palette import GOLD, INK

SPACING = 2


@painter(4, 4)
def _page(b, w, h, *glyphs):
    x = 0
    for art in glyphs:
        b.draw(art, x, 0)
        x += art.width + SPACING


def digit_font(name, size, colour=GOLD, outline=INK, signs=None):
    """Declares a font of outlined digits, and returns its path. `signs` adds pictures by character."""
    glyphs = {sign: pieces.lettering(sign, size, colour, outline) for sign in "0123456789+-"} | (signs or {})
    height = max(art.height for art in glyphs.values())
    overlap = round(size * 0.18)  # neighbours share their outline
    lines = [f"common lineHeight={height}", f'page id=0 file="{name}.png"', "char id=32 page=0 xadvance=0"]
    x = 0
    for sign, art in glyphs.items():
        lines.append(f"char id={ord(sign)} page=0 x={x} y=0 width={art.width} height={art.height} "
                     f"xoffset={-overlap // 2} yoffset={(height - art.height) // 2} "
                     f"xadvance={art.width - overlap}")
        x += art.width + SPACING
    picture(f"{IMAGES}font/{name}.png", _page(*glyphs.values()).sized(x, height))
    pack.file(f"{IMAGES}font/{name}.fnt", "\n".join(lines) + "\n")
    return f"{IMAGES}font/{name}.fnt"


def count_font(name, size, colour):
    """Digits for a count that the client writes with a letter for "times", as in "X 3", "X3" or "*3": the
    letter is drawn as a times sign, and the blank takes no room, so that each reads "×3"."""
    times = pieces.lettering("\u00d7", size, colour, None)
    return digit_font(name, size, colour, None, signs={sign: times for sign in "Xx*"})


class _BitmapLabel(Box):
    def finish(self, width, height, surface):
        return {}


def bitmap_label(font, width=0, height=0):
    """A text in a `digit_font`, centred on a place of that size; it is as large as what it shows."""
    return _BitmapLabel("LabelBMPFont", FontName=font).size(width, height).anchored()
