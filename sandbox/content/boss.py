"""The world boss: its page, the battle and the table of awards."""
from activity import BAR_TOP, activity_page, bar_entry
from catalogue import ITEMS, LOOKS, award, item_id
from kit import *

texts({
    551: "The battlefield opens at level 20.",
    552: "%02d:%02d - %02d:%02d",
    553: "No. %d",
    554: "The boss has fallen!\nYour award waits at the gate.",
    555: "The time is up, and the boss has fled.",
    556: "Rousing with gold needs VIP 4.",
    560: "Rank %d: %s *%d",
    561: "Last blow: %s *%d",
    562: "For fighting: %s *%d",
    563: "Opens in %02d:%02d:%02d",
    564: "There is no award for you.",
    12114: "Your team cannot be roused further.",
})

bar_entry(3, 1, "World Boss", "sabre", RED)

FOLDER = IMAGES + "boss/"
BOSS_SIZE = (300, 400)
BAR_SIZE = (682, 30)

BOSSES = Table("sandbox/bosses.csv", "id card name")
for number, card, aura in [(997, 38, RED), (998, 39, PURPLE), (999, 40, ORANGE)]:
    BOSSES.add(number, card, ITEMS[card]["name"])
    picture(f"{FOLDER}boss{number}.png", figure(LOOKS[card], aura).sized(*BOSS_SIZE))

# The client reads the first three columns.
RANK, LAST_BLOW, FIGHTING = 1, 2, 3
AWARDS = Table("config/etc/bossawardexplain.csv", "id description award reason from_rank to_rank")
AWARDS.extend([
    (1, "Most damage", award(item_id("Great Pill"), 5), RANK, 1, 1),
    (2, "Ranks 2 and 3", award(item_id("Great Stone"), 3), RANK, 2, 3),
    (3, "Ranks 4 to 6", award(item_id("Fine Pill"), 5), RANK, 4, 6),
    (4, "Ranks 7 to 10", award(item_id("Fine Stone"), 3), RANK, 7, 10),
    (5, "The last blow", award(item_id("Red Packet")), LAST_BLOW),
    (6, "Everyone who fought", award(item_id("Money Bag")), FIGHTING),
])

ATTACK_FACE = pieces.layered(pieces.button_face(RED).sized(240, 84), pieces.lettering("Attack!", 40), 0.68)
pictures(FOLDER, {
    "wz2.2": pieces.lettering("Starts in", 28, PAPER).sized(130, 38),
    "wz2": pieces.lettering("Ends in", 28, PAPER).sized(130, 38),
    "xuetiaobai": pieces.bar_fill(WHITE).sized(*BAR_SIZE),
    "zhandou1": ATTACK_FACE,
    "zhandou3": pieces.greyed(ATTACK_FACE),
})

layout("bossactive", activity_page(
    "World Boss",
    stack(row(image(figure(LOOKS[39], PURPLE)).h(300), image(figure(LOOKS[38], RED)).h(370),
              image(figure(LOOKS[40], ORANGE)).h(300), gap=-30, justify="centre", align="bottom")).grow(),
    panel(label("Everyone fights the same foe. The more damage you deal, the greater your award.",
                lines=2, align="centre"),
          rule(),
          row(stat("Hours", label().tag(hours=20002), "lantern").grow(3),
              stat("Your last rank", label("None").grow().tag(last_rank=20006), "trophy").grow(3)),
          stack(heading().tag(countdown=20009)),
          tone="ink"),
    buttons(button("Awards", BLUE).tag(awards=20007), button("Enter").tag(enter=20004),
            button("Claim", JADE).tag(claim=20008)),
    mood="night"))

RANK_ROW = row(label(size=20).grow().tag(row_name=1006311),
               label(size=20, align="right").w(168).tag(row_hurt=1006312), gap=0).h(44).tag(row=100631)

RANKING = panel(
    heading("Damage ranking", BODY),
    stack(image(pieces.plate("gold")).size(360, 46).at("top", dy=-1),  # the client writes the first in red
          stack(RANK_ROW.at("top")).h(440).tag(ranking=10063)),
    rule(),
    stack(row(caption("Yours"), label(size=SMALL, align="right").tag(own_hurt=100612)).tag(own=10061),
          caption("You have not attacked yet", align="centre").tag(no_hurt=10062)),
    tone="ink", gap=6).w(380)

COOLDOWN = panel(
    row(caption("Resting"), label(align="centre").tag(cooldown_timer=10132),
        button("Skip", JADE, small=True).tag(skip=10131), gap=6),
    tone="shade").pad(12, 6).h(84).tag(cooldown=1013)

layout("bossmain", activity_page(
    "World Boss",
    panel(row(image(FOLDER + "wz2.2.png").tag(phase=1003), label(size=TITLE).w(110).tag(timer=1004),
              justify="centre"), tone="band").pad(12, 6),
    stack(skin(pieces.bar_track()).h(36).holding(
              image(pieces.bar_fill(RED)).size(*BAR_SIZE).at("left", 3).tag(life_bar=10101)),
          label(size=SMALL, align="centre").tag(life=10102),
          label("Nearly beaten!", SMALL, "accent", "centre").tag(low_life=1005)).on("dark"),
    row(stack(image(figure(LOOKS[4]).sized(*BOSS_SIZE)).tag(boss=1001)).w(296), RANKING).grow(),
    panel(row(stat("Attack bonus", label(size=LARGE, colour="good").tag(bonus=1009), "sword").grow(),
              button("Rouse: silver", BLUE, small=True).tag(rouse_silver=1011),
              button("Rouse: gold", ORANGE, small=True).tag(rouse_gold=1012), gap=8), tone="ink"),
    row(tap_area(image(FOLDER + "zhandou3.png").tag(attack_picture=10071)).size(240, 84).tag(attack=1007),
        stack(COOLDOWN).w(340), justify="even"),
    left=button("Back", BROWN, small=True).tag(back=10002),
    right=button("Awards", BLUE, small=True).tag(awards=10001),
    mood="dusk", top=BAR_TOP))

layout("bossgetaward", dialog(
    "Awards",
    scroll(panel(row(item_slot(88).tag(icon=100001),
                     column(heading(size=BODY + 2, align="left").tag(description=100002),
                            label().tag(item=100003), gap=4, justify="centre").grow(), gap=18))
           .h(120).tag(row=10000).at("top")).tag(list=1000),
    buttons(button("OK").tag(ok=9999)),
    height=1000))
