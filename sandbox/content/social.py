"""Other players: the finder, their cards, masters and disciples, lessons, taxes and worship."""
from combat import SWORDSMAN, SWORDSWOMAN
from kit import *

texts({
    3: "left to serve", 4: "until you are free",
    42: "%d h %d min %s", 44: "%d min %s", 53: "%d h %s",
    46: "%02d:%02d:%02d",
    47: "Master: %s",
    120: "Offerings today: %d of %d",
    121: "An offering costs %d gold.",
    122: "The ancestors grant %d silver.",
    182: "You collected %d silver and %d attainment.",
    582: "The errand paid well", 583: "A good bout", 584: "A quiet hour",
    590: "Give your disciple a lesson. The master learns from it too.",
    591: "A pleased master is a generous one. How will you win favour?",
    592: "The tea was perfect", 593: "Praise well spent", 594: "A spotless yard",
    595: "Your disciple is still resting from the last lesson.",
    601: "You have a new disciple.",
    602: "Your friend is free.",
    620: "You have no disciples yet.",
    621: "That player is no longer your disciple.",
    624: "Tap here to find a rival to beat.",
    629: "Type a name to search for.",
    12071: "That player is not your disciple.",
    12910: "There is no such player.",
    12911: "You cannot take more disciples.",
    12912: "Win your own freedom first.",
    12913: "Too late: master and disciple have changed.",
})

ROW_HEIGHT, PORTRAIT = 132, 100
RELATIONS = {"owner": ("Master", RED), "slave": ("Disciple", BLUE), "free": ("Free", JADE)}


def player_portraits(man_tag, size=PORTRAIT, prefix=""):
    """A man's portrait under a woman's, which has the next tag; the screen shows one."""
    return stack(image(portrait(who, ground)).size(size, size).tag(prefix + name, tag)
                 for name, who, ground, tag in (("man", SWORDSMAN, BLUE, man_tag),
                                                ("woman", SWORDSWOMAN, PINK, man_tag + 1)))


def relation_mark(relation):
    word, colour = RELATIONS[relation]
    return image(pieces.disc(word, colour).sized(124, 36))


def player_row(first_tag, *more, prefix="", beside_level=None, tap_tag=None):
    """A list's row: portraits, name and level under four consecutive tags, then whatever else it shows."""
    level = label(colour="muted").w(96).tag(prefix + "level", first_tag + 3)
    who = column(label(size=LARGE).tag(prefix + "name", first_tag + 2), row(level, beside_level),
                 justify="centre", gap=6)
    face = panel(row(player_portraits(first_tag, prefix=prefix), who.grow(), more, gap=16), justify="centre")
    return face.holding(tap_tag and tap_area().tag(prefix + "tap", tap_tag)).h(ROW_HEIGHT).at("top")


def note(text="", lines=2):
    return label(text, colour="muted", align="centre", lines=lines)


# The finder

FINDER_PAGES = {"recommend": "Rivals", "search": "Search", "follow": "Followed"}


def finder_tab(page_name, target, tag):
    chosen = target == page_name
    face = skin(pieces.tab_face(chosen=chosen)).h(60).on("dark")
    face.holding(label(FINDER_PAGES[target], align="centre"))
    return stack(face, None if chosen else tap_area().tag(f"{page_name}_to_{target}", tag)).grow()


def finder_page(name, number, head=None, foot=None, in_list=None):
    prefix, first = name + "_", number * 1000000 + 2000
    strength = row(icon("sword", size=32).tag(prefix + "sword_icon", first + 7), caption("Power"),
                   label(colour="accent").tag(prefix + "sword", first + 8), gap=8).grow()
    marks = stack(relation_mark(relation).tag(prefix + relation, first + 4 + index)
                  for index, relation in enumerate(RELATIONS))
    template = player_row(first, marks, prefix=prefix, beside_level=strength, tap_tag=first + 9)
    strip = tabs(finder_tab(name, target, number * 10000 + offset)
                 for target, offset in zip(FINDER_PAGES, (0, 2, 3))).h(60)
    players = scroll(template.tag(prefix + "row", number * 100000 + 200), in_list)
    return page(None, strip, head, players.tag(prefix + "list", number * 10000 + 20), foot,
                top=UNDER_HERO_BAR, ground=None).tag(prefix + "page", number * 100)


layout("pvpmain",
    below_hero_bar()(),
    finder_page("recommend", 1, note("Beat a free player to gain a disciple.", 1),
                in_list=button("Start over", BROWN).tag(more=100201).at("bottom")),
    finder_page("search", 2, note("Find a player by any part of the name.", 1),
                row(caption("Name", BODY), field(text_input().tag(input=200211)).grow(),
                    button("Search").tag(submit=200210)).h(72)),
    finder_page("follow", 3, note("Follow players from their cards to keep them here.", 1)))


# The cards

def player_card(title, *children):
    def small(text, colour, **tag):
        return button(text, colour, small=True).w(160).tag(**tag)

    who = column(label(size=LARGE).tag(name=1003), label(colour="muted").tag(level=1004),
                 row(stack(small("Follow", JADE, follow=1005), small("Unfollow", BROWN, unfollow=1006)),
                     small("Whisper", BLUE, message=1007)), gap=6)
    return dialog(title, row(player_portraits(1000, 150), who.grow(), gap=22), rule(), children,
                  close=close_button().tag(close=1099))


def relation_panel(facts, *actions):
    return column(panel(facts, tone="well", justify="centre").h(120), buttons(actions), gap=18)


layout("playerdetail", player_card("Player", stack(
    relation_panel(note("This player serves nobody.\nWin a duel to gain a disciple."),
                   button("Challenge").tag(enslave=100801)).tag(free_panel=1008),
    relation_panel([stat("Disciples", heading(align="left").tag(slave_count=100901), "fan"),
                    caption("Beat this master to take one of them.")],
                   button("See disciples").tag(show_slaves=100902)).tag(owner_panel=1009),
    relation_panel([row(stat("Master", label().tag(owner_name=101001), "flag").grow(),
                        label(colour="muted", align="right").w(90).tag(owner_level=101002)),
                    caption("Beat the master to free or take this disciple.")],
                   button("Set free", JADE).tag(save=101006),
                   button("Take over").tag(rob=101004)).tag(slave_panel=1010))))


def bond_times(term, wait, ready, countdown_tag, caption_tag):
    return [row(caption(term, BODY), heading(align="right").tag(term=100800)),
            stack(row(caption(wait, BODY).tag(wait_caption=caption_tag),
                      heading(align="right").tag(wait=countdown_tag)),
                  label(ready, colour="good").tag(ready=100803))]


picture(IMAGES + "playerdetail/zhijiaota3.png", pieces.greyed(pieces.button_face().sized(200, 72)))
layout("slavedetail", player_card("Your disciple", relation_panel(
    bond_times("Leaves you in", "Next lesson in", "Ready for a lesson.", 1008030, 1008031),
    button("Release", BROWN).tag(release=100802), button("Teach").tag(teach=100804))))

layout("slaveownerdetail", player_card("Your master", relation_panel(
    bond_times("You are free in", "Flatter again in", "Your master will hear you now.", 100887, 100888),
    button("Rebel").tag(resist=100802), button("Flatter", JADE).tag(flatter=100804))))


# The lists of disciples

picture(IMAGES + "menpai/noslaveback.png", pieces.plate("ink").sized(688, ROW_HEIGHT))


layout("slavelist", page(
    "Disciples",
    image(landscape("spring", seed=12, horizon=0.85)).size(688, 220),
    panel(row(stat("Places for disciples", heading(align="left").tag(limit=100210), "fan").grow(),
              button("Get more", BLUE, small=True).tag(raise_limit=100211)),
          caption("A disciple serves for a day and can be taught every half hour."), tone="gold"),
    scroll(player_row(1002000,
                      column(stack(relation_mark("slave").tag(slave_mark=10020080),
                                   relation_mark("owner").tag(owner_mark=1002008)),
                             button("Teach", small=True).w(124).tag(teach=1002005), gap=8),
                      beside_level=label(size=SMALL, colour="accent").tag(term=1002004),
                      tap_tag=1002009).tag(row=100200)).tag(list=10020)))

layout("targetslavelist", dialog(
    "Disciples",
    heading().tag(title=1000),
    note("Beat the master to take one of them.", 1),
    scroll(player_row(40002, button("Take", small=True).tag(fight=40006)).tag(row=40001))
    .h(300).tag(list=4000),
    close=close_button().tag(close=2000)))


# Lessons

GAINS = (("coin", GOLD, "Silver"), ("scroll", JADE, "Experience"), ("soul", BLUE, "Blue Souls"))


def choices(name, first_tag, *titles):
    return row(panel(icon(sign, colour, 72), caption(gain, align="centre"),
                     button(title, small=True).w(144).tag(f"{name}{index + 1}", first_tag + index),
                     tone="well").pad(8, 14).grow()
               for index, (title, (sign, colour, gain)) in enumerate(zip(titles, GAINS)))


layout("teachtip", dialog(
    None,
    stack(banner("Teach").tag(teach_title=200), banner("Flatter").tag(flatter_title=300)),
    note().tag(explanation=400),
    stack(choices("teach", 10001, "Errand", "Spar", "Meditate").tag(teach_panel=1000),
          choices("flatter", 20001, "Pour tea", "Praise", "Sweep").tag(flatter_panel=2000)),
    close=close_button().tag(close=100)))


# Taxes and worship

def amount(name, sign, **tag):
    return stat(name, heading(align="right").tag(**tag), sign)


layout("tax_res_main", dialog(
    "School dues",
    note("Your school's pupils have paid their dues.", 1),
    panel(amount("Silver", "coin", silver=10022), amount("Attainment", "star", attainment=10025),
          tone="well").tag(offer=1002),
    buttons(button("Later", BROWN).tag(cancel=10002), button("Collect").tag(collect=10001)),
    close=close_button().tag(close=10000)))

layout("tax_res_slave", dialog(
    "Disciple's dues",
    row(label(size=LARGE).tag(name=1010), label(colour="muted", align="right").w(120).tag(level=1011)),
    stack(relation_panel(amount("Silver", "coin", silver=10202), button("Later", BROWN).tag(cancel=10204),
                         button("Collect").tag(collect=10203)).tag(due=1020),
          relation_panel(amount("Next dues in", "lantern", countdown=10211),
                         button("OK").tag(ok=10212)).tag(waiting=1021))))

layout("worship", dialog(
    "Ancestors' shrine",
    icon("temple", size=110),
    heading().tag(count=1001),
    stack(relation_panel([label(align="centre").tag(price=100001),
                          label(colour="good", align="centre").tag(gain=100002)],
                         button("Leave", BROWN).tag(cancel=100006),
                         button("Offer").tag(worship=100005)).tag(offer=10000),
          relation_panel(note("No offerings are left for today.\nA higher VIP level allows more."),
                         button("Leave", BROWN).tag(used_up_cancel=200003),
                         button("See VIP").tag(vip=200002)).tag(used_up=20000))))


def source(sign, state, action):
    return panel(icon(sign, GOLD, 110), state, action, tone="gold").grow()


layout("tax", page(
    "Dues",
    row(source("chest", stack(label("The dues are in.", colour="good", align="centre").tag(due=1002100),
                              note("Nothing is due yet.", 1).tag(taken=1002101)),
               button("Collect").tag(main_tax=10021)),
        source("temple", label(align="centre").tag(worship_count=1002200),
               button("Shrine", BLUE).tag(worship=10022))),
    scroll(player_row(1002000,
                      stack(button("Teach", small=True).tag(teach=1002004),
                            column(caption("Next lesson in", align="centre").tag(wait_caption=1002005),
                                   heading().tag(wait=1002006), justify="centre", gap=0)).w(170),
                      tap_tag=1002009).tag(row=100200)).tag(list=10020)))
