"""The grid of items in sections by star, as the bags, the pickers and the screens that consume items have it."""
from kit import *

GRID_WIDTH = SCREEN_WIDTH - 32  # that of a page's column
MOST_STARS = 10
KINDS = ("Heroes", "Equipment", "Items", "Books")
RANKS = ("Plain", "Common", "Sound", "Fine", "Rare", "Famed", "Fabled", "Mythic", "Divine", "Eternal", "Peerless")


@painter(250, 44)
def section_title(b, w, h, text):
    b.draw(pieces.lettering(text, 25), 0, 5)


@painter(108, 108)
def pick_mark(b, w, h):
    b.rect(0, 0, w, h, 10).fill((INK, 0.45))
    b.draw(thing("tick", lighter(GOLD)), w * 0.15, h * 0.1, w * 0.7)


for group, kind in enumerate(KINDS):
    for star, rank in enumerate(RANKS):
        name = f"inv/title_{kind.lower()}{star}.png"
        picture(IMAGES + name, section_title(f"{rank} {kind}"))
        texts({1300 + 20 * group + star: "%s" + name})


def _select_all():
    caption_picture = image(pieces.lettering("All", 26, PAPER)).tag(select_all_caption=100205)
    return stack(image(pieces.plate("paper").sized(38, 38)).tag(select_all_box=100202).at("right", -4),
                 icon("tick", JADE, 40).tag(section_mark=100204).at("right", -2, 2),
                 caption_picture.at("left", 8), tap_area().tag(select_all=100203)).w(110)


def _header(title, pick=False):
    stars = row((icon("star", GOLD, 26).tag(f"section_star{i}", 1002010 + i) for i in range(MOST_STARS)), gap=0)
    line = row(title.tag(section_title=100200), stars.tag(stars=100201).grow(), pick and _select_all() or None, gap=4)
    return panel(line.grow(), tone="ink").pad(16, 4).size(GRID_WIDTH, 56).tag(header=10020).at("top")


def _cell(index, width, name, *marks, size=ICON):
    first = 1002100 + 10 * index
    marks = [mark.tag(f"{kind}_mark{index}", first + offset) for kind, offset, mark in marks]
    cell = panel(stack(card_button(size).tag(f"icon{index}", first), marks).h(size),
                 name.tag(f"name{index}", first + 1), gap=0, justify="centre")
    return cell.pad(4, top=8, bottom=0).size(width, size + 64).tag(f"cell{index}", 100210 + index)


def _in_use(text):
    return image(pieces.disc(text, JADE).sized(74, 30)).at("top-left", 4, 2)


def _three_cells(pick, remove):
    def cell(index):
        if pick:
            return _cell(index, 220, label(size=SMALL + 2, align="centre").h(48), ("pick", 3, image(pick_mark())))
        # Every name of a grid takes this size, or the smaller one at which the longest of them fits.
        return _cell(index, 220, label(size=SMALL + 4, align="centre").h(56),
                     ("team", 2, _in_use("Team")), ("worn", 3, _in_use("Worn")))

    remove_cell = remove and picture_button(pieces.button_face(BROWN)).set(Text=remove, FontSize=LARGE)
    return stack(row(map(cell, range(3)), justify="apart"),
                 remove_cell and remove_cell.size(220, ICON + 64).tag(remove=100219).at("left"))


def _grid(header, cells, height, *tips):
    return scroll(header, cells.size(GRID_WIDTH, height).tag(row=10021).at("top"), tips).tag(grid=1002)


def item_grid(*tips, pick=False, remove=None):
    """For a page's column. `tips` are `tip_row`s, and `remove` is the title of the remove cell."""
    title = image().size(250, 44).anchored()
    return _grid(_header(title, pick), _three_cells(pick, remove), ICON + 64, tips)


def catalogue_grid():
    cells = (_cell(index, 132, label(size=18, align="centre").h(48)) for index in range(5))
    return _grid(_header(heading(size=BODY, align="left").w(250)), row(cells, gap=0, justify="apart"), ICON + 64)


def tip_row(name, number, sign, text):
    """What an empty grid offers: a sign of `things.SHAPES` and a line or two, to be tapped."""
    first = number * 10
    line = row(icon(sign, size=84).tag(f"{name}_sign", first),
               label(text, align="centre", lines=2).grow().tag(f"{name}_text", first + 1))
    whole = panel(line, justify="centre").holding(tap_area().tag(name, first + 9))
    return whole.size(GRID_WIDTH, 130).tag(f"{name}_row", number).at("top")
