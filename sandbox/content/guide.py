"""The guide for new players: her talk window, her hand and the frames around what is to be touched."""
from catalogue import LOOKS, item_id
from kit import *

STEPS = Table("config/etc/newhand_guide.csv",
              "id window tag - type first second third - talk condition "
              "needs_first needs_second needs_third -",
              talk="null")


@painter(110, 76)
def hand(b, w, h):
    """Points to the left."""
    b.path("M88 22 Q70 8 56 8 Q48 12 56 22 L10 22 Q0 29 10 36 L42 36 Q34 42 42 47 Q36 53 45 57 Q42 66 54 67 "
           "Q76 70 88 60 Z").ink(SKIN, 3)
    b.path("M42 36 L56 36 M42 47 L56 47 M45 57 L58 57").stroke(BROWN, 2)
    b.rect(84, 14, 22, 54, 5).ink(RED, 3).rect(84, 14, 7, 54, 3).ink(GOLD, 2)


@painter(200, 200)
def focus_frame(b, w, h, across, down):
    """Glows around a target that leaves these shares of the picture free on each side."""
    for width, colour, alpha in ((26, GOLD, 0.2), (18, GOLD, 0.35), (10, RED, 0.9), (5, lighter(GOLD), 1)):
        b.rect(w * across - 4, h * down - 4, w * (1 - 2 * across) + 8, h * (1 - 2 * down) + 8, 18)
        b.stroke((colour, alpha), width)


TALK = panel(row(image(portrait(LOOKS[item_id("Tea Girl Mei")], JADE)).w(132),
                 column(label("Mei", BODY, "accent"), label(lines=3).tag(talk=10201), gap=2).grow(), gap=18),
             tone="dialog").pad(30, 24).w(690)

layout("guideintro",
       tap_area().tag(go_on=109),
       # Low on the screen, between a notice's button and a result's; the client moves it off what it covers.
       TALK.tag(panel=102).at("bottom", dy=215).holding(
           image(thing("chevron", RED, 90)).size(32, 32).tag(arrow=10202).at("bottom-right", -44, 26)),
       image(focus_frame(0.14, 0.14)).tag(frame=104),
       image(focus_frame(0.07, 0.16)).size(348, 106).tag(marker=105),
       image(hand()).tag(pointer=103))


# The route. Steps are numbered from 1000, since servers move lower positions to the end. A player who
# leaves halfway comes back to a screen from which the step can be taken up; the fight's dialogue and the
# steps on the forge cannot be, so they lie in ranges that a login moves past (1025-1026, 1300-1307), and
# every other step lies outside them but for the start of the first lesson (1208-1210).

HOME, STORY = 20000, 20001  # where a login in the middle of a talk returns to
AFTER_THE_STORY = 1
TALK, OPENS, CLOSES, WEARS, FILLS, DIALOGUE = 10, 2, 3, 4, 6, 9

HOME_PAGE, TOP_BAR, BOTTOM_BAR, CARD_INFO, CHOOSE_CARD, CHOOSE_EQUIP, SCENARIOS = 78, 6, 3, 14, 20, 21, 147
FORGE, FORGE_RESULT = 76, 77
FIRST_CHALLENGE = 3000
BOTTOM_HOME, BOTTOM_FORMATION = 10000, 10001
TOP_FORGE = 4002
FORMATION_SLOT_1, FORMATION_WEAPON = 40010, 20060
FORGE_LARGEST, FORGE_GO, FORGE_GO_ON = 8812, 8813, 10019
WEAPON_PLACE = 1
# The pickers tag each entry by its star and its place in the list: this is the first of one star, such
# as the Iron Sword, which is the only weapon then, or Mei, whom the story's second scenario brings.
FIRST_OF_ONE_STAR = 1_000_000


def talk(step, text, back_to=HOME, after=None):
    """A word from Mei that the player taps away; `back_to` is where a login in the middle returns to.
    `after` is a passed (chapter, scenario, step) that the talk waits for, unmasked."""
    STEPS.add(step, type=TALK, first=back_to, talk=text,
              **(dict(zip(("condition", "needs_first", "needs_second", "needs_third"),
                          (AFTER_THE_STORY, *after))) if after else {}))


def touch(step, window, tag, kind, first=0, second=0, third=0, text="null"):
    STEPS.add(step, window, tag, type=kind, first=first, second=second, third=third, talk=text)


talk(1000, "Welcome, pupil! I am Mei. Whenever I have something to show you, I shall wave. Tap to go on.",
     back_to=STORY, after=(1, 0, 0))
touch(1025, SCENARIOS, FIRST_CHALLENGE, DIALOGUE,
      text="The cart tracks lead up the road. Tap the first scenario and follow them.")

# A talk, rather than a wait for the level-up notice to close, which a quick player may close before the guide
# looks; the guide starts it once the fight's results are closed. A login at 1208 to 1210 comes back to 1208
# done, over the home page, and shows the way to the formation again.
talk(1208, "Well fought! The bandit dropped an Iron Sword. Let us put it in your fighter's hands.",
     after=(1, 1, 99))
touch(1209, BOTTOM_BAR, BOTTOM_FORMATION, OPENS, CARD_INFO, text="Your fighters stand in the formation.")
touch(1210, CARD_INFO, FORMATION_WEAPON, OPENS, CHOOSE_EQUIP, text="Tap the place for a weapon.")
touch(1211, CHOOSE_EQUIP, FIRST_OF_ONE_STAR, WEARS, 0, WEAPON_PLACE, item_id("Iron Sword"),
      text="Take the Iron Sword.")
talk(1212, "Much better. Play on through the story: when your formation has room for a second fighter, "
           "I shall be back.")

# The fight that ends at (2, 1, 99) gives the stones and the silver that the forge takes. A player who spends
# them, or sells every spare card, meets a step whose target cannot be touched: the guide then stands aside.
talk(1213, "A second place in your formation has opened, and I would like to come along!",
     after=(2, 1, 99))
touch(1214, BOTTOM_BAR, BOTTOM_FORMATION, OPENS, CARD_INFO, text="Open the formation again.")
touch(1215, CARD_INFO, FORMATION_SLOT_1, OPENS, CHOOSE_CARD, text="Tap the empty second place.")
touch(1216, CHOOSE_CARD, FIRST_OF_ONE_STAR, FILLS, 1, text="Choose a fighter to stand beside yours.")
talk(1217, "Now the sword. Strengthen it with the stones that you have won.")
touch(1218, BOTTOM_BAR, BOTTOM_HOME, OPENS, HOME_PAGE, text="Go back home first.")
touch(1219, TOP_BAR, TOP_FORGE, OPENS, FORGE, text="Strengthen is in the menu of ways to grow stronger.")

touch(1300, FORGE, FORGE_LARGEST, OPENS, FORGE_RESULT, text="Put in all the stones that you have.")
touch(1301, FORGE, FORGE_GO, OPENS, FORGE_RESULT, text="Now strike!")
touch(1302, FORGE_RESULT, FORGE_GO_ON, CLOSES, FORGE_RESULT, text="See how it has grown. Then tap Continue.")

talk(1310, "That is all that I can teach you. The bell is still missing: let us go and find it!")
