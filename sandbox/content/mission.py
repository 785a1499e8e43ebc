"""The story's screens: chapters, scenarios, dialogues, the opening and the mission box."""
from catalogue import LOOKS, item_id
from kit import *

texts({
    1: "Chapter %d: %s", 8: "Experience", 9: "Silver", 24: "\u3000",
    190: "You have not reached this chapter yet.", 372: "The next chapter is not open yet.",
    501: "%s is open now.", 510: "Hero: %s", 511: "Prize: %s", 512: "A hero may join you",
    513: "You may find equipment", 902: "%s x%d",
    12024: "The story goes no further for now.", 12025: "Finish this scenario first.",
})

DIFFICULTIES = {"putong": "Normal", "kunnan": "Hard", "shenyuan": "Abyss", "emeng": "Nightmare",
                "diyu": "Inferno"}
CELL = (210, 230)

pictures(IMAGES + "mission/", {
    **{name: pieces.plate("paper" if name == "putong" else "gold").sized(*CELL) for name in DIFFICULTIES},
    **{number: pieces.disc(str(number), BROWN) for number in range(1, 11)},
})


def _difficulty(index, title):
    tag = 101 + index
    mark = skin(pieces.bar_fill(GOLD)).h(8).tag(f"{title.lower()}_mark", tag * 10 + 2).at("bottom")
    return (skin(pieces.tab_face(chosen=True)).grow().on("dark").tag(title.lower(), tag)
            .holding(label(title, SMALL, align="centre"), mark))


layout("missionchapter", page(
    "Story",
    tabs(_difficulty(index, title) for index, title in enumerate(DIFFICULTIES.values())),
    scroll(stack(image(IMAGES + "mission/putong.png").tag(ground=2010),
                 bitmap_label(digit_font("chapter", 80), 160, 80).tag(number=2011).at("top", dy=-44),
                 item_slot(kind="StaticImage").tag(icon=2014).at("top", dy=-34),
                 icon("lock", GREY, 84).tag(lock=2013).at("top", dy=-46),
                 label(size=SMALL, align="centre").tag(name=2012).at("bottom", dy=32),
                 image(pieces.stamp("Passed", JADE)).w(96).tag(passed=2015).at("top-right", -6, -8),
                 ).size(*CELL).tag(cell=201).at("top-left", 8)).tag(list=20),
    top=UNDER_HERO_BAR))

SCENARIO = panel(row(
    image(IMAGES + "mission/1.png").tag(number=6012),
    image(pieces.frame()).tag(frame=6011).holding(image().size(ICON, ICON).tag(gate=60111)),
    column(row(label(size=SMALL, colour="accent").tag(promise=6030),
               (icon("star", GOLD, 26).tag(f"star{n}", 6017 + n) for n in (1, 2, 3)), gap=0),
           row(stat("Energy", label(size=SMALL).tag(energy=6013), "bolt").grow(),
               stat("Exp", label(size=SMALL).tag(exp=6014), "scroll").grow()),
           stat("Silver", label(size=SMALL).tag(silver=6015), "coin"), gap=4).grow(),
    column(image(pieces.disc("Next", JADE)).size(84, 32).tag(current=6031),
           button("Go", small=True).tag(challenge=6017), gap=6)))

NEXT_CHAPTER = stack(image(pieces.brush_stroke()).tag(next_picture=7000),
                     label("On to the next chapter", LARGE, align="centre").tag(next_title=7001),
                     tap_area().tag(next_chapter=7002)).on("dark").h(76)


def _over_the_chapters():
    """They stay open behind the list. The guard yields to the tap area that the client adds (priority 2)."""
    return stack(below_hero_bar()(), stack(touch_guard().set(TouchPriority=3)).pad(0, top=UNDER_HERO_BAR, bottom=TAB_BAR_HEIGHT))


layout("missionscenario", page(
    label(size=BODY, align="centre").tag(title=501),
    panel(row(stack(item_slot().tag(extra_icon=401)).group().size(ICON, ICON),
              column(caption("For finishing the chapter"), label().tag(extra_text=30), gap=2,
                     justify="centre").grow(),
              button("Claim", JADE, small=True).tag(claim=402)), tone="gold").pad(18, 6),
    scroll(SCENARIO.h(140).tag(row=601).at("top"), NEXT_CHAPTER.tag(next_row=700).at("bottom")).tag(list=60),
    left=button("Back", BROWN, small=True).tag(back=10), top=UNDER_HERO_BAR,
    ground=_over_the_chapters))


def _speech(position):
    """The text begins after the name, on the same line. Those who stand in front speak from below."""
    words = stack(label(size=28, lines=3).tag(f"text{position}", 10001 + 100 * position),
                  label(size=28, colour="accent", lines=3).tag(f"name{position}", 10002 + 100 * position))
    box = panel(words, caption("Tap to go on", align="right"), gap=0).pad(28, top=24).w(680)
    box.tag(f"speech{position}", 100 + position)
    return box.at("bottom", dy=24) if position % 2 else box.at("top", dy=-180)


layout("missiondialog",
       tap_area().tag(next=10), map(_speech, range(1, 7)),
       button("Skip", BROWN, small=True).tag(skip=100).at("top-right", -20, -20),
       backdrop(pieces.flat(PAPER)).tag(flash=1010))

def _story_page(text):
    return panel(label(text, LARGE, lines=4)).pad(30)


layout("startup",
       backdrop(landscape("dawn", seed=7)),
       column(banner("The Rain Bell"),
              _story_page("Every dawn for three hundred years, the bell of Reed Village has called the rain "
                          "down from the hills. The rice has never failed."),
              column(_story_page("This morning the tower is empty. The elders look at the cloudless sky, "
                                 "then at one another, and then at you."),
                     image(figure(LOOKS[item_id("Old Wen")])), align="right").tag(second_page=102),
              gap=24).pad(40, top=90),
       column(icon("chevron", PAPER, 56).tag(hint=103), label("Tap to go on", align="centre"), gap=4)
       .on("dark").w(200).at("bottom", dy=30),
       tap_area().tag(next=104))


def _reward(name, sign, title_tag, value_tag):
    title = row(icon(sign, size=32), caption(name), gap=8).tag(f"{name.lower()}_title", title_tag)
    return row(title, label().tag(name.lower(), value_tag), gap=8).grow()


layout("missionsubmit", dialog(
    "Mission",
    heading().tag(name=104), label(lines=2).tag(description=105),
    panel(row(_reward("Exp", "scroll", 10600, 10602), _reward("Silver", "coin", 10601, 10603)), tone="well"),
    stack(row(item_slot().tag(award_icon=107),
              column(caption("For finishing the chapter"), label().tag(award_text=108), gap=2,
                     justify="centre").grow())
          .tag(offer=102),
          image(pieces.stamp("Completed", JADE)).h(100).tag(completed=103)),
    stack(button("Accept").tag(accept=100), button("Hand in").tag(submit=101))))

layout("missionextraaward", dialog(
    "Chapter prize",
    row(item_slot().tag(item_icon=103), label().tag(item_text=104)), rule(),
    image().size(400, 200).tag(map_picture=106), label(align="centre").tag(map_text=105),
    button("Go").tag(go=100)))
