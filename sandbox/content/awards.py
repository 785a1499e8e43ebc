"""The three popups that show one thing received: a card, a piece of equipment, another item."""
from kit import *


def popup(name, title, *values):
    layout(name, dialog(
        title,
        row(stack(image(pieces.rays()).size(240, 240), item_slot(140).tag(icon=1000)).size(240, 240),
            column(heading(align="left").tag(name=10030), star_strip(100350), values, gap=10, justify="centre").grow(),
            gap=12),
        panel(label(lines=2, align="centre").tag(description=10036), tone="well"),
        buttons(button("Take it").tag(ok=1001)),
        close=close_button().tag(close=1002)))


def marker(text, sign):
    return row(icon(sign, size=32), caption(text), gap=8)


popup("awardcard", "A hero joins you",
      stat("Life", label().tag(life=10034), "heart", 100),
      stat("Attack", label().tag(attack=10037), "sword", 100),
      stat("Defence", label().tag(defence=10038), "shield", 100))

popup("awardequip", "New equipment",
      row(stack(marker("Life", "heart").tag(life_marker=10031), marker("Attack", "sword").tag(attack_marker=10032),
                marker("Defence", "shield").tag(defence_marker=10033),
                marker("Ultimate", "star").tag(ultimate_marker=10043)).w(148),
          label().tag(value=10034)))

popup("awarditem", "You receive")
