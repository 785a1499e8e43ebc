"""Gold for money: the packages, the payment box, and the VIP levels with their privileges."""
from kit import *
from shop import refills_at

texts({
    105: "yuan",
    107: "Recharge %d more gold to reach VIP %d.",
    108: "Its gift is worth %d gold.",
    109: "You have reached the highest VIP level.",
    373: "Bonus gold does not count towards VIP levels.",
})

PACKAGES = Table("sandbox/recharge.csv", "price bonus")  # a yuan buys ten gold
PACKAGES.extend([(6, 0), (30, 30), (68, 80), (100, 150), (198, 350), (328, 650), (648, 1500)])

STEPS = Table("config/etc/PrepayVip.csv", "level total_recharge gift")
PRIVILEGES = Table("config/etc/vipprivilege.csv",
                   "level skips_combat silver_rate extra_slaves health_refills "
                   "stamina_refills instance_resets arena_challenges")
for level, total in enumerate((60, 300, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000), 1):
    STEPS.add(level, total, total // 10)
    PRIVILEGES.add(level, "TRUE" if level >= 3 else "FALSE", 10 + level, level // 3, refills_at(level),
                   refills_at(level), 1 + level // 2, 2 * level)

PACKAGE_SIZE, PRIVILEGE_SIZE = (588, 96), (570, 62)
pictures(IMAGES + "recharge/", {"liebiao0": pieces.plate("paper").sized(*PACKAGE_SIZE),
                                "liebiao1": pieces.plate("gold").sized(*PACKAGE_SIZE)})
pictures(IMAGES + "vip/", {
    "liangdi": pieces.flat(TAN, 0.25).sized(*PRIVILEGE_SIZE),
    "gou": thing("tick", JADE).sized(36),
    "cha": thing("cross", GREY).sized(36),
    **{f"vip{level}": pieces.disc(str(level), RED).sized(56, 40) for level in range(1, 11)},
})


def _standing(level_tag, progress_tag, note):
    level = column(label("VIP", SMALL, "muted", "centre"), heading(size=TITLE + 8).tag(level=level_tag),
                   gap=0)
    outlook = column(label(size=BODY - 2, lines=2).tag(progress=progress_tag), note, gap=0)
    return panel(row(level.w(80), outlook.grow()), tone="ink").pad(14, 12)


layout("goldrecharge", dialog(
    "Recharge",
    _standing(9001, 9002, label(size=SMALL - 2, colour="muted").tag(note=9003)),
    row(caption("Gold").w(180), caption("Bonus").grow(), caption("Price", align="centre").w(160)).pad(24, 0),
    scroll(image(IMAGES + "recharge/liebiao0.png").holding(
        row(row(icon("ingot", GOLD, 44).tag(gold_sign=100002), heading(align="left").tag(gold=100003)).w(180),
            row(icon("ingot", GOLD).tag(bonus_sign=100004), label(colour="good").tag(bonus=100005)).grow(),
            stack(skin(pieces.button_face()).h(56),
                  label(align="centre", colour=PAPER).tag(price=100001)).w(160))
        .pad(24, 0),
        tap_area().tag(choose=100006)).tag(row=10000).at("top")).tag(list=1000),
    close=close_button().tag(close=9999), width=660, height=960))

layout("paytipbox", dialog(
    "Buy gold",
    row(image(item_icon("ingot", GOLD)),
        column(label(size=LARGE).tag(gold=20121), label(size=LARGE, colour="good").tag(bonus=20122),
               heading(align="left").tag(price=20123), gap=4).w(280), gap=28, justify="centre"),
    buttons(button("Cancel", BROWN).tag(cancel=20125), button("Pay").tag(pay=20124)), width=560, gap=22))

COLUMNS = ("VIP\nlevel", "Skip\nfights", "Silver\nrate", "Energy\nrefills", "Stamina\nrefills",
           "Instance\nresets", "Arena\ntries")
NUMBERS = ("silver_rate", "health_refills", "stamina_refills", "instance_resets", "arena_challenges")
_cells = [image().size(56, 40).tag(badge=10121), image().size(36, 36).tag(skips=10122),
          *(label(align="centre").tag(name, tag) for tag, name in enumerate(NUMBERS, 10123))]
_privileges = row((stack(cell).grow() for cell in _cells), gap=0).size(*PRIVILEGE_SIZE)

layout("prepayvip", dialog(
    "VIP privileges",
    _standing(1001, 1002, label(size=SMALL, colour="accent").tag(gift=1003)),
    grid((label(name, 18, "muted", "centre", lines=2) for name in COLUMNS), columns=7, gap=0)
    .pad(0, right=18),
    row(scroll(_privileges.tag(row=1012).at("top")).tag(list=1011), scroll_slider().tag(slider=10008),
        gap=8).grow(),
    buttons(button("Recharge").tag(recharge=1004)),
    close=close_button().tag(close=10007), width=660, height=900))
