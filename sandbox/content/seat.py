"""The seats: caves that yield silver to whoever holds them."""
from arena import page_under_hero_bar
from kit import *
from social import player_portraits

texts({
    520: "Yield: %d silver",
    521: "Seats 1 to 10 lie on the summit and yield the most. The best is on top.",
    522: "Seats 11 to 20 lie among the clouds and yield nearly as much.",
    523: "Seats 21 to 50 lie in the pine woods and yield a fair sum.",
    524: "Seats 51 to 100 lie in the foothills. They yield little, but many are free.",
    525: "%d h left", 526: "%d min left",
})

WIDTH = 688


def seat_tab(index, title):
    faces = [image(pieces.tab_face(chosen=chosen)).size(168, 60).on("dark").holding(label(title, align="centre"))
             .tag(f"tab{index}_{name}", 90010 + 10 * index + chosen)
             for name, chosen in (("normal", False), ("chosen", True))]
    return tap_area(faces).size(168, 60).tag(f"tab{index}", 9001 + index)


def seat_row(*children, tone):
    """The screen lets each row overlap the top fifth of the next, so that part is left clear."""
    return image().size(WIDTH, 175).at("top").holding(
        panel(row(children, gap=16), tone=tone, justify="centre").h(132).at("bottom"))


OCCUPIED = seat_row(
    image(pieces.socket()).size(100, 100).tag(frame=200001).holding(player_portraits(2000011, 100)),
    column(row(label(size=LARGE).tag(name=200002), label(colour="muted").w(90).tag(level=200003)),
           row(label(size=SMALL, colour="good").grow(3).tag(earned=200004),
               label(size=SMALL, colour="muted").grow(2).tag(time_left=200007)), gap=8, justify="centre").grow(),
    stack(button("Rob", small=True).w(140).tag(rob=200005),
          button("Give up", BROWN, small=True).w(140).tag(give_up=200006)).w(140),
    tone="paper").tag(occupied=20000)

EMPTY = seat_row(icon("temple", JADE, 100), label("A free seat", LARGE, "muted").grow(),
                 button("Take", JADE, small=True).w(140).tag(take=100001), tone="gold").tag(empty=10000)

EXPLANATION = stack(panel(label(size=SMALL + 2, align="centre", lines=2).tag(explanation=300001), tone="shade",
                          justify="centre").pad(18, 8).h(84)).size(WIDTH, 84).tag(explanation_row=30000).at("top")

layout("dongfu", page_under_hero_bar(
    "Mountain Seats", "spring",
    row([seat_tab(index, title) for index, title in enumerate(("Summit", "Clouds", "Pines", "Foothills"))],
        gap=4, justify="centre"),
    scroll(OCCUPIED, EMPTY, EXPLANATION).tag(list=1000)))
