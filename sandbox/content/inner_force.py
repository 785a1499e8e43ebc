"""Cultivating internal force and passing it on. The game offers neither screen; their journeys open them."""
import math

from formation import formation_slot, sign
from kit import *

texts({
    2200: "Stage %d, step %d",
    2201: "Life %d     Attack %d     Defence %d",
    2202: "Life %d (own %d)", 2203: "Attack %d (own %d)", 2204: "Defence %d (own %d)",
    2205: "Costs %d silver",
    2206: "Needs hero level %d",
    2207: "Your breath faltered. Try again.",
    2214: "A hero must reach stage 5 to pass force on.",
})

STEPS, LAST_STAGE = 10, 9
LEVELS = Table("config/etc/neili.csv", "id life attack defence silver card_level")
for rank in range(1, LAST_STAGE * (STEPS + 1) + 1):
    stage, step = divmod(rank, STEPS + 1)
    LEVELS.add(100 * stage + step, 20 * rank, 5 * rank, 3 * rank, 100 * rank, 1 + 5 * stage)


# Cultivation

@painter(260, 90)
def cloud(b, w, h):
    for x, y, across, down in ((80, 58, 76, 24), (130, 42, 58, 34), (184, 60, 72, 22)):
        b.circle(x, y, across, down).fill((WHITE, 0.35))


def _on_ring(dot, index):
    angle = 2 * math.pi * index / STEPS
    return dot.size(46, 46).at("centre", round(180 * math.sin(angle)), round(180 * math.cos(angle)))


RING = stack(
    image(pieces.rays(JADE)).size(420, 420),
    image(pieces.layered(pieces.medallion(NIGHT), pieces.disc("气", JADE).sized(200, 200), 0.72)).size(250, 250),
    (_on_ring(image(pieces.medallion(GREY)).tag(f"unlit{index}", 6001 + index), index) for index in range(STEPS)),
    (_on_ring(image(pieces.disc(colour=GOLD)).tag(f"lit{index}", 6011 + index), index) for index in range(STEPS)))

NEXT_STEP = panel(
    heading("The next step adds", BODY),
    row(column(row(sign("shengming"), label(size=SMALL).tag(life=70004)),
               row(sign("gongji"), label(size=SMALL).tag(attack=70007)),
               row(sign("fangyu"), label(size=SMALL).tag(defence=70010)), gap=4).grow(4),
        column(label(size=SMALL).tag(cost=70014), label(size=SMALL).tag(needed_level=70017), gap=4).grow(3)), gap=4)

SUCCESS = stack(
    dimmer(0.45), image(pieces.rays()).size(560, 560).tag(glow=9000),
    image(pieces.lettering("The force flows!", 60)).tag(word=9001), tap_area().set(TouchPriority=0).tag(dismiss=10000))

layout("lielixiulin",
       page(None,
            panel(row(map(formation_slot, range(5)), justify="even", gap=0), tone="ink").pad(8, 16),
            RING.grow(),
            panel(heading().tag(level=5001), label(size=SMALL, align="centre").tag(values=5002), tone="ink", gap=2),
            stack(NEXT_STEP.tag(next_step=7000),
                  panel(heading("This hero's inner force is perfect."), tone="gold").tag(perfected=8000)),
            buttons(button("Pass on", BLUE).tag(inherit=4005),
                    stack(button("Cultivate").w(260).tag(train=700),
                          button("Break through", ORANGE).w(260).tag(break_through=800)).w(260)),
            top=UNDER_HERO_BAR, gap=8,
            ground=guarded(lambda: stack(below_hero_bar(landscape("dawn", seed=9))(),
                                         (image(cloud()).tag(f"cloud{n}", 101 + n) for n in range(3))))),
       SUCCESS.tag(success=900))


# Inheritance

def _side(name, title, base, *overlay):
    def part(box, what, offset):
        return box.tag(f"{name}_{what}", base + offset)

    stars = row((icon("star", GOLD, 26).tag(f"{name}_star{n}", base * 10 + 340 + n) for n in range(5)),
                gap=0, justify="centre")
    card = column(stack(image(pieces.socket()), card_button().tag(f"{name}_card", base * 10 + 200)).h(116),
                  stars, part(label(size=SMALL, align="centre"), "level", 24), gap=2).w(140)
    details = column(part(heading(size=BODY, align="left"), "name", 23), part(label(colour="good"), "force", 26),
                     (part(label(size=SMALL), what, offset) for what, offset in (("life", 28), ("attack", 30), ("defence", 32))),
                     gap=4)
    return panel(caption(title, BODY, "centre"), rule(),
                 row(part(arrow_button("left"), "higher", 21), card, stack(details, overlay).grow(),
                     part(arrow_button("right"), "lower", 22)))


def _way(text, colour, loss, **tag):
    return column(button(text, colour).w(280).tag(**tag), caption(loss, align="centre"), gap=4).w(320)


layout("lieliInherit", page(
    "Pass On Force",
    _side("source", "Gives its force", 10000),
    image(thing("arrow", RED, 90)).size(64, 64),
    _side("target", "Receives it", 20000,
          label("No hero is far enough behind.", SMALL, "muted", "centre", lines=2).tag(no_target=20033)),
    space(),
    buttons(_way("With silver", RED, "Four stages are lost", plain=5002),
            _way("With gold", ORANGE, "Two stages are lost", high=6002)),
    left=button("Back", BROWN, small=True).tag(back=1001), top=UNDER_HERO_BAR,
    ground=guarded(below_hero_bar(landscape("paper", horizon=1)))))
