"""The trial: its gate with the buffs, the next guardian, the rankings and the result of a fight."""
from bag import ATTRIBUTE_NAMES, tab_picture
from combat import award_strip, verdict, victory_head
from kit import *

texts({
    408: "You can take three blessings at the most.",
    961: "not ranked",
    970: "You have defeated %s.",
    971: "A prize for your %d stars!",
    972: "Stages cleared: %d. Stars earned: %d.",
    973: "Every stage is cleared, with %d stars.",
    974: "Stars +%d, now %d in all",
    975: "Your rank today: %d",
    976: "You are not in today's ranking.",
})

TRY_LEFT = picture(IMAGES + "fight/cishu1.png", thing("lantern", RED).sized(84))
picture(IMAGES + "fight/cishu2.png", pieces.greyed(thing("lantern", RED).sized(84)))


def trial_page(title, *children):
    """It lies over the home page, which stays open."""
    ground = stack(backdrop(landscape("dusk", seed=11, horizon=0.6)),
                   stack(touch_guard()).pad(0, top=UNDER_HERO_BAR, bottom=TAB_BAR_HEIGHT))
    return page(title, children, top=UNDER_HERO_BAR, ground=lambda: ground)


def scores(*cells):
    return panel(row(column(caption(name, align="centre"), heading(size=TITLE + 8).tag(key, tag), gap=2).grow()
                     for name, key, tag in cells))


def blessing(index, name, sign, colour):
    cell = 2002 + index
    return tap_area(
        panel(image(thing(sign, colour)).size(72, 72).tag(f"picture{index}", cell * 10 + 3),
              label(name, align="centre"), label(colour="good", align="centre").tag(f"value{index}", cell * 10 + 4),
              gap=2, justify="end"),
        icon("tick", JADE, 48).tag(f"tick{index}", cell * 10 + 2).at("top-right", -8, -8),
    ).set(TouchPriority=0).h(196).tag(f"cell{index}", cell)


BLESSING_SIGNS = (("heart", RED), ("sword", RED), ("shield", BLUE), ("target", RED), ("boots", JADE), ("bolt", ORANGE),
                  ("stone", BROWN), ("spear", PURPLE), ("armour", BLUE))

layout("fight", trial_page("Trials", stack(
    column(image(thing("temple", RED)).size(300, 300),
           panel(label("Face the tower's guardians one after another.\nEach win earns stars; one defeat ends the run.",
                       align="centre", lines=2),
                 rule(),
                 row(caption("Tries left today", BODY), [image(TRY_LEFT).tag(f"try{index}", 10011 + index) for index in range(3)],
                     justify="centre")),
           scores(("Most stars today", "today_best", 1004), ("Most stars ever", "best_ever", 1007)),
           buttons(button("Today's ranks", BLUE).tag(today=1008), button("Yesterday's ranks", BLUE).tag(yesterday=1010)),
           button("Begin").w(300).tag(begin=10014), justify="even").tag(counters=100),
    column(panel(label("Choose up to three blessings for this run.", align="centre"),
                 heading("Yesterday's rank has made them stronger.", SMALL).tag(ranked_yesterday=2020), tone="ink", gap=4),
           grid((blessing(index, name, *sign) for index, (name, sign) in enumerate(zip(ATTRIBUTE_NAMES, BLESSING_SIGNS))),
                columns=3),
           button("Set out").w(300).tag(confirm=2011), justify="even").tag(buff_choice=200)).grow()))

layout("fight_challenge", trial_page("Trials",
    scores(("Stage reached", "stage", 1000), ("Stars so far", "stars", 1001), ("Most stars ever", "best_ever", 1002)),
    space(),
    panel(caption("The next guardian", BODY, "centre"), item_slot(200).tag(icon=10100), heading(size=TITLE).tag(name=10101),
          rule(), label("A defeat ends the run.", align="centre"), button("Attack").w(300).tag(attack=10108),
          gap=20).pad(30).w(520).tag(opponent=1010),
    space()))


# Rankings

COLUMNS = (("Rank", 84), ("Name", None), ("Level", 76), ("Stage", 70), ("Stars", 66), ("Prize", 110))


def table_line(cell):
    return row((cell(index, name).w(width).grow(int(width is None)) for index, (name, width) in enumerate(COLUMNS)),
               gap=6).pad(10, 0)


def section_tab(index, text):
    return tap_area(tab_picture(text).tag(f"plain{index}", 10030 + 10 * index),
                    tab_picture(text, chosen=True).tag(f"chosen{index}", 10031 + 10 * index),
                    ).grow().tag(f"section{index}", 1003 + index)


RANK_ROW = stack(
    skin(pieces.flat(TAN, 0.28)).h(56).tag(odd=100208), skin(pieces.flat(TAN, 0.1)).h(56).tag(even=100209),
    table_line(lambda index, name: label(size=SMALL).tag(name.lower(), 100200 + index))).h(56).tag(row=10020)

layout("fighttoplist", dialog("Trial Ranking",
    row(stack(heading("Today", align="left").tag(today=1022), heading("Yesterday", align="left").tag(yesterday=1020)).grow(),
        stat("Your rank", label(colour="accent").w(140).tag(own_rank=1007))),
    tabs(section_tab(index, text) for index, text in enumerate(("Lv 1-19", "Lv 20-39", "Lv 40 and up"))).h(60),
    table_line(lambda _, name: caption(name)),
    scroll(RANK_ROW.at("top")).tag(list=1002),
    button("Back", BROWN).tag(back=1009),
    close=close_button().tag(close=1001), width=690, height=1000))

layout("fightcombat_result", modal_tap_area().tag(tap_area=1008), dialog(None,
    space(24),
    column(stack(victory_head(verdict("Victory")).tag(won=997), verdict("Trial Over", GREY).tag(over=998)).h(130),
           label(size=LARGE - 2, align="centre").tag(main_text=999),
           row(stack(icon("star", GOLD).tag(stars_sign=1004), icon("trophy", GOLD).tag(rank_sign=1006)),
               label(colour="accent").w(400).tag(second_text=1005), justify="end")).tag(group=500),
    award_strip(), button("OK").tag(ok=1001)))
