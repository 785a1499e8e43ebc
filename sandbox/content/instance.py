"""Instances: two side dungeons of ten units, their places on the map, and their screen."""
from catalogue import item_id
from kit import *
from story import chest, fight

texts({316: "No resets are left for today.", 12099: "There is nothing to reset yet.",
       12068: "Finish the chapter that leads here first."})

INSTANCES = Table("config/etc/carbon.csv", "id name units reset_price chapter description boss")
MAPS = Table("config/etc/maptable.csv", "id name in_use icon picture position")


def _instance(name, description, mood, level, guards, boss, prizes):
    """Chapter n opens instance n. Its fifth and tenth units are chests."""
    number = len(INSTANCES.rows) + 1
    drop, rare, *treasures = prizes

    def enemy(names, step):
        return fight(names, level + step, drop, 2, exp=60 * number + 10 * step, silver=300 * number,
                     extra=[item_id(rare), 25])

    chests = [chest(treasure, silver=1000 * number) for treasure in treasures]
    enemies = [enemy(guards[step % len(guards)], step) for step in range(7)] + [enemy(boss, 7)]
    units = enemies[:4] + chests[:1] + enemies[4:] + chests[1:]
    INSTANCES.add(number, name, [part for unit in units for part in unit], reset_price=20, chapter=number,
                  description=description, boss=item_id(boss))
    MAPS.add(number, name, True, f"map{number}", f"map{number}", f"{240 * number},{300 * number}")
    picture(f"{IMAGES}combatmap/map{number}.png", landscape(mood, seed=number).sized(400, 200))


_instance("Bandit Hollow", "Where the road gangs keep what they take.", "spring", 2,
          ["Road Bandit", "Pickpocket Qi, Road Bandit"], "Hunter Shi",
          ["Small Stone", "Guard Spear", "Jade Disc", "Scale Mail"])
_instance("Sunken Pagoda", "Seven floors, six of them under water.", "night", 10,
          ["Masked Thief, Gate Guard", "Fisherman Gu"], "Smith Duan",
          ["Fine Stone", "Iron Rib Fan", "Ember Palm", "Comet Spear"])

TILE, MARKER = 120, 72
pictures(IMAGES + "instancedetail/", {
    "yijiesuo": pieces.plate("gold").sized(TILE, TILE),
    "weijiesuo": pieces.greyed(pieces.plate("paper").sized(TILE, TILE)),
    "zhandou": thing("sword").sized(MARKER),
    "xiangziguan": thing("chest", BROWN).sized(MARKER),
    "xiangzikai": pieces.layered(pieces.rays().sized(MARKER), thing("chest", GOLD), 0.9),
    "xiangzikong": pieces.greyed(thing("chest", BROWN).sized(MARKER)),
})
animation("carbon_combat", 0.12, Action=[thing("sword", RED, 12 * n).sized(MARKER) for n in (0, -1, -2, 1)])
animation("carbon_button", 0.2, Action=[thing("chest", GOLD, 6 * n).sized(MARKER) for n in (0, 1, 0, -1)])


def _tile(index):
    lock = icon("lock", GREY, 48).tag(f"lock{index + 1}", 10011 + 10 * index).at("top", dy=-20)
    return (picture_button(IMAGES + "instancedetail/yijiesuo.png").tag(f"unit{index + 1}", 1001 + index)
            .holding(lock, label(f"Gate {index + 1}", SMALL, align="centre").at("bottom", dy=10)))


DROP_COUNT_FONT = count_font("drop_count", 28, INK)


def _drop(name, tag):
    return row(item_slot().tag(f"{name}_icon", tag),
               column(label().tag(f"{name}_name", tag + 1),
                      row(bitmap_label(DROP_COUNT_FONT, 44, 34).tag(f"{name}_count", tag + 3)),
                      caption("If you are lucky").tag(f"{name}_by_chance", tag + 2), gap=0).grow()).grow()


layout("instancedetail", page(
    "Instance",
    panel(row(item_slot().tag(boss=2001),
              column(heading(align="left").tag(name=2002), caption("Pass the ten gates in order."),
                     justify="centre").grow())),
    panel(stack(grid(map(_tile, range(10)), columns=5, gap=10),
                (image().size(MARKER, MARKER).tag(f"marker{n}", 1010 + n) for n in (1, 2, 3)),
                image().tag(effect=10010)), tone="well").pad(16, 28),
    stack(panel(heading("The next gate"), rule(),
                row(stat("Energy", label().tag(energy=10002), "bolt").grow(),
                    stat("Exp", label().tag(exp=20002), "scroll").grow(),
                    stat("Silver", label().tag(silver=20004), "coin").grow()),
                row(_drop("first", 30000), _drop("second", 40000)), gap=16).tag(next_unit=1014),
          panel(heading("All ten gates are passed"),
                label("Reset the instance to play it again.", align="centre"),
                justify="centre").tag(all_passed=1015)),
    stack(button("Clear out", BLUE).tag(clear_out=7000), button("Reset").tag(reset=8000)),
    left=button("Back", BROWN, small=True).tag(back=9000), gap=24))
