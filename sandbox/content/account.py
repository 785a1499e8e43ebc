"""From the splash to role creation, and the settings, announcements and exit box."""
from kit import *

texts({
    32: "The connection to the server was lost.",
    51: "This version of the game is too old for the server. Please update it.",
    60: "The server cannot be reached.",
    61: "That name is too short.",
    62: "The login failed. Please try again.",
    63: "You are connected again.",
    65: "The server did not accept this account.",
    66: "This device cannot save the game's data. Free some space, or the account may be lost.",
    70: "6 to 12 characters",
    71: "An account name needs 6 characters or more.",
    72: "A password needs 6 characters or more.",
    127: "Guest",
    565: "Sign in to an account first.",
    600: "Enter an account name and a password.",
    611: "This account is frozen.",
    626: "Server: %s",
    627: "Account: %s",
    628: "This server is closed for maintenance. Please choose another.",
    12064: "The account server cannot be reached.",
})

SWORDSMAN = look("swordsman", False, style="headband", weapon="sword", robe=BLUE, trim=GOLD, hair=0x2E2A30,
                 beard="", mood="calm", mark="")
# Unlike Mei, who walks beside her in the story.
SWORDSWOMAN = look("swordswoman", True, style="long", weapon="sword", robe=RED, trim=GOLD, hair=0x2E2A30,
                   mood="calm", mark="dot")
MASTER = look("master", False, style="straw hat", weapon="staff", robe=JADE, trim=PAPER, hair=0xE4E2DC,
              beard="long", mood="serene", mark="")


@painter(640, 330)
def title(b, w, h):
    """The game's name: two large characters on a stroke of ink, a seal, and a line beneath."""
    b.draw(pieces.brush_stroke(), 0, 30, w, 200)
    b.text("江湖", w / 2 - 10, 126, 176).bold(gradient(0, 40, 0, 210, PAPER, GOLD, ORANGE), 176, INK)
    with b.moved(w - 104, 170, turn=6):
        b.rect(-34, -34, 68, 68, 8).fill(RED).rect(-28, -28, 56, 56, 5).stroke(PAPER, 2)
        b.text("侠", 0, 0, 42).bold(PAPER, 42)
    b.text("RIVERS AND LAKES", w / 2, 266, 46).bold(PAPER, 46, INK)
    b.draw(pieces.rule_line(INK), 100, 304, w - 200, 14)


@painter(720, 560)
def companions(b, w, h):
    """The three who meet the player, the master in the middle and a step behind."""
    for who, x, y, height, facing in ((MASTER, 360, 20, 420, 1), (SWORDSMAN, 170, 70, 470, -1),
                                      (SWORDSWOMAN, 550, 70, 470, 1)):
        b.draw(pieces.shadow(), x - 110, y + height - 46, 220, 56)
        with b.moved(x, y, scale=(facing, 1)):
            b.draw(figure(who), -height * 0.375, 0, height * 0.75, height)


@painter(440, 440)
def emblem(b, w, h, sign, name, colour):
    b.draw(pieces.rays(), 40, 0, 360, 360)
    b.draw(pieces.medallion(colour), 100, 60, 240, 240)
    b.text(sign, w / 2, 180, 130).bold(PAPER, 130)
    b.text(name, w / 2, 390, 44, fit=w - 20).bold(INK, 44)


def title_scene():
    return [backdrop(landscape("dawn", seed=3, horizon=0.62)), image(title()).at("top", dy=-70),
            image(companions()).at("top", dy=-380)]


def form_line(name, entry):
    return row(label(name).w(130), field(entry).grow())


layout("flash_symbol",
       backdrop(landscape("paper", horizon=1)),
       image(title()).at("centre", dy=120).tag(logo=20),
       image(emblem("友", "Channel edition", ORANGE)).at("centre", dy=120).tag(channel_logo=30),
       image(emblem("游", "Presented by our partner", BLUE)).w(300).at("bottom", dy=160).tag(second_logo=10))

layout("login",
       title_scene(),
       column(button("Choose a server", BROWN).size(480, 68).tag(server=1000),
              button("Sign in or register", BROWN).size(480, 68).tag(account=2000),
              button("Enter the world").size(400, 96).set(FontSize=TITLE).tag(enter=101),
              label(size=SMALL, align="centre").tag(version=102),
              gap=16).pad(16, bottom=20).at("bottom"))

layout("load",
       title_scene(),
       column(panel(label("Setting out...", align="centre"), bar(bar_fill(GOLD).tag(bar=200)).h(28),
                    caption("A long road begins beneath your feet.", align="centre"), tone="ink"))
       .pad(40, bottom=110).at("bottom"))

layout("register",
       backdrop(landscape("dusk", seed=2)),
       dialog("Register",
              label("Make an account of your own to keep playing.", lines=2),
              form_line("Account", text_input().tag(account=20005)),
              form_line("Password", text_input(password=True).tag(password=20006)),
              buttons(button("Register").tag(register=20004)), dim=False))

layout("changeaccount",
       dialog("Account",
              form_line("Account", text_input().tag(account=10012)),
              form_line("Password", text_input(password=True).tag(password=10022)),
              stack(column(row(caption("Played on this device before?").grow(),
                               button("Stored accounts", BLUE, small=True).tag(stored=2002)).h(60),
                           buttons(button("New account", BROWN).tag(to_register=2004),
                                   button("Sign in").tag(ok=2003)), gap=16).tag(account_panel=200),
                    column(label("Take the suggested account or type your own, and write the password down.",
                                 SMALL, "muted", lines=2).h(60),
                           buttons(button("I have one", BROWN).tag(to_account=3004),
                                   button("Register").tag(register=3003)), gap=16).tag(register_panel=300)),
              close=close_button().tag(close=400)))

layout("selectlocalaccount",
       dialog("Stored accounts",
              scroll(skin(pieces.plate("well")).h(80).holding(
                  row(label(size=LARGE).tag(name=100210),
                      icon("tick", JADE, 44).tag(marker=100211)).pad(24, 0),
                  tap_area().tag(tap_area=100212)).tag(row=10021).at("top")).tag(list=1002),
              buttons(button("Use this one").tag(ok=1001)),
              close=close_button().tag(close=1000), height=540))

pictures(IMAGES + "login/", {
    "zhengchanganniu0": pieces.button_face(JADE),
    "zhengchanganniu1": pieces.pressed(pieces.button_face(JADE)),
    "weihuanniu": pieces.button_face(GREY),
    "tuijian": pieces.disc("New", BLUE).sized(84, 34),
    "huobao": pieces.disc("Busy", RED).sized(84, 34),
    "weihu": pieces.disc("Closed", NIGHT).sized(84, 34),
})


def server_unit(name, number):
    """The grid's rows lie two of its heights apart, so its button stands out above and below it."""
    choice = button("", JADE).size(290, 76).tag(name + "_button", number * 10 + 1)
    state = image(IMAGES + "login/tuijian.png").tag(name + "_icon", number * 10 + 2)
    return stack(choice, state.at("top-right", 0, 24)).size(300, 48).tag(name, number)


layout("selectserver",
       backdrop(landscape("dawn", seed=3, horizon=0.62)),
       tap_area(),  # The login screen stays open behind it.
       dialog("Choose a server",
              heading("Played recently", align="left"), rule(),
              stack(caption("None yet").at("left", dx=30), server_unit("latest", 10001).at("left"),
                    server_unit("previous", 10002).at("right")).h(96).tag(recent=1000),
              heading("All servers", align="left"), rule(),
              stack(server_unit("left", 20001).at("top-left", dy=-24),
                    server_unit("right", 20002).at("top-right", dy=-24)).h(288).tag(grid=2000),
              close=close_button().tag(close=200), width=680, dim=False))


def role_choice(name, number, who, words):
    choice = tap_area(skin(pieces.plate("gold")).size(330, 530).tag(name + "_marker", number * 10),
                      image(figure(who)).w(320).at("top", dy=-10), banner(words, 260).at("bottom", dy=14))
    return choice.size(330, 530).tag(name, number)


layout("createrole",
       backdrop(landscape("spring", seed=1, horizon=0.55)),
       column(banner("Who are you?", 480),
              row(role_choice("man", 10001, SWORDSMAN, "Hero"),
                  role_choice("woman", 10002, SWORDSWOMAN, "Heroine"), justify="even"),
              panel(row(label("Name"), field(text_input().tag(name=10003)).grow(),
                        button("Random", BLUE, small=True).tag(random=10004)),
                    caption("Up to 6 characters. Other players will know you by it.", align="centre")),
              button("Begin the journey").size(400, 96).set(FontSize=TITLE).tag(join=10000),
              gap=40, justify="centre").pad(24, 0))


def switch(name, number, words):
    marks = stack(image(pieces.disc("On", JADE).sized(110, 52)).tag(name + "_on", number + 1),
                  image(pieces.disc("Off", GREY).sized(110, 52)).tag(name + "_off", number + 2))
    return tap_area(panel(row(label(words, LARGE).grow(), marks), justify="centre")).h(92).tag(name, number)


def menu_item(sign, words):
    return tap_area(panel(icon(sign, RED, 84), label(words, align="centre"), justify="centre")).size(216, 180)


layout("systemset",
       page("Settings",
            panel(stat("Account", label().tag(account=10011), name_width=120),
                  stat("Player id", label().tag(player_id=10012), name_width=120), tone="gold").pad(24, 20),
            switch("music", 1000, "Music"),
            switch("effects", 2000, "Sound effects"),
            stack(row(menu_item("packet", "Gift code").tag(gift_code=10005),
                      menu_item("ingot", "Recharge").tag(recharge=10020),
                      menu_item("scroll", "About").tag(about=10040), justify="apart"),
                  skin(pieces.highlight()).size(216, 180).at("left").tag(highlight=10050)).h(180),
            space(),
            buttons(button("Leave the game", BROWN).tag(exit=100000)), space(16), gap=18))

layout("systemmessage",
       dialog("Announcements",
              scroll(panel(row(label(size=SMALL, colour="good").w(130).tag(column=100001),
                               heading(size=BODY, align="left").tag(title=100002)),
                           rule(), label(size=SMALL, lines=6).tag(content=100003),
                           tone="well", gap=6, whole=True).tag(row=10000).at("top")).tag(list=1000),
              buttons(button("OK").tag(ok=500)), height=720))

layout("exitgamebox",
       dialog("Leave the game",
              label("Do you really want to leave?", LARGE, align="centre").h(110),
              buttons(button("Stay", BROWN).tag(cancel=20052), button("Leave").tag(ok=20051)), width=580))
