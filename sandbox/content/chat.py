"""Chat with its two dialogs, and the mailbox."""
from home import STRIP_HEIGHT
from kit import *

texts({
    800: "【World】", 801: "【Whisper】", 802: "【Guild】", 803: "【News】",
    810: "To %s:", 811: "From %s:", 812: "%s:",
    815: "Catch your breath: one line in ten seconds.",
    816: "First choose whom to whisper to.",
    817: "Write something first.",
    820: "Whispers go to %s %s",
})


def sheet(top, *children):
    """Covers the screen from `top` down to the tab bar, and stops the touches that its controls leave."""
    height = SCREEN_HEIGHT - top - TAB_BAR_HEIGHT
    ground = image(pieces.cropped(landscape("paper", horizon=1), top, height))
    return stack(ground, tap_area().set(TouchPriority=3), children).h(height).at("top", dy=-top)


def marked_tabs(titles, first_tab, first_marker):
    """Touch layers with consecutive tags, over markers whose tags are ten apart."""
    return tabs(stack(skin(pieces.tab_face()),
                      skin(pieces.tab_face(chosen=True)).tag(f"{title.lower()}_marker", first_marker + 10 * index),
                      label(title, align="centre"),
                      tap_area().tag(f"{title.lower()}_tab", first_tab + index)).on("dark").grow()
                for index, title in enumerate(titles)).h(60)


# Chat

LINE = stack(label(size=SMALL).h(30).set(TextVertAligned="Top").tag(text=1002002),
             tap_area().size(340, 36).tag(sender=1002009).at("left")).h(40).tag(row=100200).at("top")

WORLD_TOOLS = stack(caption("Tap a name, then Whispers, to talk in private.", align="centre"))
PRIVATE_TOOLS = buttons(button("Choose a name", BLUE, small=True).tag(choose=1014),
                        button("Long whisper", JADE, small=True).tag(compose=1015))

# The screen moves the talk to y 0 and the tools to x 0, so their nodes reach that far.
TALK = column(
    column(marked_tabs(("World", "Whispers", "Guild"), 2000, 20000),
           skin(pieces.flat(darker(NIGHT, 0.75))).grow().holding(scroll(LINE).tag(list=10020)).pad(12, 8),
           gap=0).grow().pad(16, 0),
    stack(heading(size=BODY).tag(target=1010)).h(36),
    stack(WORLD_TOOLS.tag(world_tools=100), PRIVATE_TOOLS.tag(private_tools=101)).h(56),
    row(field(text_input(BODY).tag(input=1001)).grow(), button("Send").w(150).tag(send=1002)).h(72).pad(16, 0),
    gap=8).pad(0, top=UNDER_HERO_BAR + 12, bottom=TAB_BAR_HEIGHT + 10)

layout("chat", sheet(UNDER_HERO_BAR), TALK.tag(talk=1))

layout("chatinputtarget", dialog("Whisper to",
    row(caption("Name", BODY), field(text_input().tag(input=1001)).grow(),
        button("Friends", BLUE, small=True).tag(friends=1002)).h(64),
    caption("Up to six characters; the start of a name will do.", align="centre"),
    buttons(button("Cancel", BROWN).tag(cancel=1004), button("OK").tag(ok=1003)),
    close=close_button().tag(close=1005)))

layout("chatinputtargettext", dialog("Whisper",
    heading(size=BODY).tag(target=1010),
    field(text_input(BODY, lines=3).tag(input=1001)),
    buttons(button("Cancel", BROWN).tag(cancel=1003), button("Send").tag(ok=1002)),
    close=close_button().tag(close=1004)))


# The mailbox leaves the top bar in sight, whose marker it changes.

NOTICE_SIZE = (688, 104)
pictures(IMAGES + "chatmsg/", {"weichakan": pieces.plate("gold").sized(*NOTICE_SIZE),
                               "yichakan": pieces.plate("paper").sized(*NOTICE_SIZE)})

NOTICE_BUTTONS = [("Open", BLUE), ("Reply", JADE), ("Avenge", RED), ("Take", RED), ("Taken", GREY)]
NOTICE = row(
    label(size=SMALL + 2, lines=2).set(TextVertAligned="Center").tag(title=1002001),
    icon("chest", size=52).tag(attachment=1002007),
    stack(button(title, colour, small=True).w(130).tag(title.lower(), 1002002 + index)
          for index, (title, colour) in enumerate(NOTICE_BUTTONS)).w(130),
).pad(22, 0).size(*NOTICE_SIZE).tag(row=100200).at("top")

layout("notifymsg", sheet(UNDER_HERO_BAR + STRIP_HEIGHT, column(
    marked_tabs(("All", "Fights", "Friends", "System"), 2000, 20002),
    scroll(NOTICE).tag(list=10020)).pad(16, 12)))
