"""The activity bar, and the frame of the pages that lie under it."""
import math

from kit import *

BAR_HEIGHT = 152
BAR_TOP = TICKER_HEIGHT + HERO_BAR_HEIGHT
PAGE_TOP = BAR_TOP + BAR_HEIGHT
PAGE_HEIGHT = SCREEN_HEIGHT - PAGE_TOP - TAB_BAR_HEIGHT
SIGN_WIDTH, SIGN_HEIGHT = 120, 100

BAR = Table("config/etc/activebar.csv", "id name type position - selected normal")


@painter(SIGN_WIDTH, SIGN_HEIGHT)
def bar_sign(b, w, h, sign, colour, chosen):
    """The chosen one is larger, which the client's two places for the badge count on."""
    side = h if chosen else 74
    medal = pieces.layered(pieces.medallion(RED if chosen else NIGHT), thing(sign, colour), 0.68)
    b.draw(medal, (w - side) / 2, h - side, side, side)


def bar_entry(number, kind, name, sign, colour=GOLD):
    """An activity's id, its type as the client numbers them, a name of up to 11 letters, and its icon.

    It is on the bar once a feature of the server adds that id to `ActivityBar`.
    """
    BAR.add(number, name, kind, 10 * number, f"on{number}", f"off{number}")
    pictures(IMAGES + "activebar/",
             {f"on{number}": bar_sign(sign, colour, True), f"off{number}": bar_sign(sign, colour, False)})


def activity_page(title, *children, mood="paper", gap=12, top=PAGE_TOP, **corners):
    """What lies between the bar and the tabs: a title (a text, a label or None) over a column of 688 x 810.

    It hides the home page, which stays open behind it, and takes its touches. A page that closes the bar
    starts at `top=BAR_TOP`; `left` and `right` are buttons beside the title.
    """
    height = SCREEN_HEIGHT - top - TAB_BAR_HEIGHT
    # The ground reaches a little under the activity bar, but never over the hero bar's strip.
    under = 8 if top > BAR_TOP else 0
    ground = image(pieces.cropped(landscape(mood, horizon=0.62), top - under, height + under + 8))
    return stack(ground.at("top", dy=under - top),
                 tap_area().size(SCREEN_WIDTH, height).at("top", dy=-top),
                 page(title, children, top=top, gap=gap, ground=None, **corners))


ITEM = stack(image().size(SIGN_WIDTH, SIGN_HEIGHT).tag(frame=1002).at("top", dy=-8).holding(
    image(pieces.plate("shade")).size(SIGN_WIDTH + 6, 30).tag(plate=10021).at("bottom", dy=-28)
    .holding(label("", 19, PAPER, "centre").tag(name=10022)),
    image(pieces.disc()).size(40, 30).anchored(-0.1, 0.1).tag(badge=10023)
    .holding(label("", 18, PAPER, "centre").tag(count=10024)),
)).size(128, BAR_HEIGHT - 12).tag(item=1001).at("left")

# The strip shows four whole items, each with a gap of a hundredth of its width before it, and one after the
# last: the client pages by an item, so no label is cut at either end.
STRIP_WIDTH = math.floor(4 * 128 * 1.01 + 128 * 0.01)

layout("activebar", stack(
    skin(pieces.plate("band")).h(BAR_HEIGHT).holding(tap_area()),
    row(arrow_button("left", 44).tag(left=200), scroll(ITEM).w(STRIP_WIDTH).tag(strip=1000),
        arrow_button("right", 44).tag(right=300),
        column(round_button("scroll", BLUE, 60).tag(notices=400), label("News", 19, align="centre"),
               gap=0, justify="centre").w(66),
        gap=4, justify="centre").pad(8, 6).on("dark"),
).h(BAR_HEIGHT).at("top", dy=-BAR_TOP))
