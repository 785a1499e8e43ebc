"""Secret books: composing them, robbing their fragments, and feeding books to a book."""
from bag import shop_tip, tab_picture
from grids import GRID_WIDTH, item_grid, tip_row
from kit import *
from social import player_portraits

texts({
    250: "Slim chance", 251: "Fair chance", 252: "Good chance",
    255: "Composing",
    256: "Fragments are missing. Tap one to rob it.",
    257: "You lack %d of the %d fragments. Use a Blank Page for each?",
    258: "Finish the book at once? Each minute left costs gold.",
    259: "Finish the book at once for %d gold?",
    260: "Robbing ends your own truce. Go on?",
    261: "You have no Truce Flag.",
    265: "Raise a Truce Flag? Nobody can rob you for an hour.",
    266: "Raise another Truce Flag to lengthen your truce?",
    267: "Fight for %s?",
    269: "Twelve books are the most at a time.",
    270: "Pick the books to study first.",
    12930: "You can compose one book at a time.",
})


def library_page(title, *children, **sides):
    """It may lie over another page. Its guard yields to the buttons of its rows, whose priority is 3."""
    guard = stack(touch_guard().set(TouchPriority=4)).pad(0, top=UNDER_HERO_BAR, bottom=TAB_BAR_HEIGHT)
    return guard, page(title, children, top=UNDER_HERO_BAR, ground=below_hero_bar(landscape("paper", horizon=1)), **sides)


# Composing

FRAGMENT, FRAME = 88, 98


def star_tab(index):
    text, number = f"{3 + index} stars", 10000 + index
    area = tap_area(tab_picture(text).tag(f"plain_tab{index}", number * 10 + 1),
                    tab_picture(text, chosen=True).tag(f"chosen_tab{index}", number * 10 + 2))
    return area.grow().tag(f"stars{3 + index}", number)


def fragment_frame(art):
    return image(art).size(FRAME, FRAME)


def fragment_slot(index):
    """The frames that stand in for a slot's own lie in the first."""
    others = [] if index else [fragment_frame(pieces.flat(TAN, 0.12)).tag(empty_frame=1002008),
                               fragment_frame(pieces.plate("ink")).tag(unrobbable_frame=1002013)]
    return stack(fragment_frame(pieces.plate("gold")).tag(f"frame{index}", 1002002 + index), others,
                 card_button(FRAGMENT, "NumberButton").tag(f"fragment{index}", 1002020 + index)).size(FRAME, FRAME)


def book_row():
    def action(text, colour):
        return button(text, colour, small=True).w(150).at("bottom")

    state = stack(label(size=SMALL - 2, colour="accent", align="centre", lines=2).at("top").tag(countdown=1002012),
                  action("Compose", RED).tag(compose=1002010), action("Finish now", BLUE).tag(skip=1002011),
                  action("Collect", JADE).tag(collect=1002009)).size(150, 112)
    about = column(stack(heading(align="left").tag(name=1002015)).tag(name_ground=1002014),
                   label(size=SMALL, colour="good").tag(attributes=1002016), gap=6, justify="centre")
    sheet = panel(row(item_slot().tag(icon=1002001), about.grow(), state, gap=16),
                  row(map(fragment_slot, range(6)), gap=0, justify="apart"))
    return stack(sheet).pad(0, 8).size(GRID_WIDTH, 268).tag(row=100200).at("top")


layout("mijicompose", library_page(None,
    tabs(map(star_tab, range(3))).h(60),
    panel(row(stat("Blank Pages", label().w(64).tag(spares=10005), icon("fragment", GOLD, 32)), space(),
              caption("Truce").tag(truce_mark=10030), label(colour="good").w(120).tag(truce_time=10031),
              button("Truce Flag", BLUE, small=True).tag(truce=10032)), tone="ink").pad(18, 8),
    scroll(book_row()).tag(list=10020),
    label("Tap a fragment of a three- or four-star book to rob it.", SMALL, align="centre")))

animation("miji_burst", Action=frames(pieces.burst, colour=GOLD))

layout("mijiget",
    dimmer(0.88),
    modal_tap_area().tag(anywhere=1009900),
    image(pieces.rays()).size(560, 560).tag(halo=1000),
    image(pieces.lettering("A new secret book!", 52)).at("centre", dy=330).tag(title=1003),
    [icon("scroll", colour, 64).at("top-left", 50 + 140 * index, 70 + 90 * (index % 3)).tag(f"leaf{index}", 1010 + index)
     for index, colour in enumerate((JADE, GOLD, RED, BLUE, PURPLE))],
    [icon("fragment", GOLD, 150).at(corner).tag(f"piece{index}", 1020 + index)
     for index, corner in enumerate(("bottom-left", "top-left", "bottom-right", "top-right"))],
    stack(item_slot(200).tag(picture=10020),
          heading(size=TITLE + 4).at("bottom").tag(name=10021)).size(600, 440).on("dark").group(),
    image().size(256, 256).set(Zoom=2).tag(burst=1030),
    button("Continue").at("centre", dy=-340).tag(go_on=1009))


# Robbing

def target_row():
    # The grade's three colours are dark red, bright yellow and dark grey; all show on this ground.
    grade = image(pieces.flat(0xB3A583)).size(160, 34).holding(label(size=SMALL, align="centre").tag(grade=1002005))
    about = column(row(heading(size=BODY + 2, align="left").tag(nick=1002002),
                       label(size=SMALL, colour="accent").w(76).tag(vip=1002003)),
                   row(stat("Power", label(size=SMALL).w(100).tag(power=1002004)),
                       stat("Exp", label(size=SMALL).w(70).tag(exp=1002006))), gap=6, justify="centre")
    action = column(grade, button("Rob", small=True).w(160).tag(rob=1002007), gap=6)
    return panel(row(player_portraits(1002000, 96), about.grow(), action)).size(GRID_WIDTH, 128).tag(row=100200).at("top")


layout("mijirob", library_page("Rob a fragment",
    stack(scroll(target_row()).tag(list=10020),
          label("Nobody here holds this fragment.", colour="muted", align="centre").tag(nobody=10021)).grow(),
    left=button("Back", BROWN, small=True).tag(back=10030), right=button("Others", JADE, small=True).tag(next_page=10031)))


def outcome(title, name, first_tag):
    return panel(heading(title, BODY),
                 stat("Exp", label().tag(f"{name}_exp", first_tag), icon("scroll", JADE, 32), 70),
                 stat("Silver", label().tag(f"{name}_silver", first_tag + 1), icon("coin", GOLD, 32), 70), tone="well").grow()


layout("mijirobtip", dialog("Rob",
    row(item_slot().tag(fragment=30002), label(size=LARGE).tag(question=30003), gap=20),
    row(outcome("If you win", "win", 30005), outcome("If you lose", "loss", 30007)),
    caption("A fight takes one stamina.", align="centre"),
    buttons(button("Cancel", BROWN).tag(cancel=30011), button("Fight").tag(rob=30010)),
    close=close_button().tag(close=30012)))


# Upgrading

layout("mijiupgrade", page("Upgrade a book",
    panel(row(item_slot().tag(icon=10010),
              column(row(heading(align="left").tag(name=10011), label(align="right").w(110).tag(level=10012)),
                     star_strip(100130), stat("Experience to the next level", label().tag(needed=10014)), gap=4).grow(), gap=20)),
    item_grid(shop_tip(10023), tip_row("compose", 10022, "fragment", "You have no other book.\nTap to compose one."), pick=True),
    panel(row(column(stat("Experience", label().tag(gain=10016), icon("scroll", JADE, 32), 130),
                     stat("Price", label().tag(price=10015), icon("coin", GOLD, 32), 130),
                     stat("Your silver", label().tag(silver=10017), icon("coin", GOLD, 32), 130), gap=2).grow(),
              button("Upgrade").tag(upgrade=100241)), tone="ink")))
