"""Frame animations, as the client's animation entity files."""
from kit import pack
from kit.art.canvas import IMAGES, picture
from kit.art.figures import stride_frame

FIGURE_SIZE = (360, 480)
SOLES = 24  # above the bottom of a figure's picture


def animation(name, delay=0.07, untrimmed=None, offset=(0, 0), **frames_by_action):
    """Declares "<name>.ani.xml": `animation("spark", Action=[art, ...])`.

    With `untrimmed`, each frame counts as that large, and is drawn `offset` from the middle of it.
    """
    lines = ['<?xml version="1.0" encoding="utf-8"?>', f'<AnimateEntity Name="{name}">']
    for action, arts in frames_by_action.items():
        lines += [f'  <Animation Name="{action}">', f'    <DelayPerUnit Value="{delay}"/>',
                  f'    <FrameCount Value="{len(arts)}"/>', "    <Frames>"]
        for index, art in enumerate(arts):
            path = picture(f"{IMAGES}animation/{name}_{action.lower()}{index}.png", art)
            width, height = untrimmed or (art.width, art.height)
            lines.append(f'      <KeyFrame SrcFile="{path}" Pos="0,0" Size="{art.width},{art.height}"'
                         f' Offset="{offset[0]},{offset[1]}" OrigSize="{width},{height}"/>')
        lines += ["    </Frames>", "  </Animation>"]
    pack.file(f"animation/xhdpi/{name}.ani.xml", "\n".join(lines + ["</AnimateEntity>\n"]))


def frames(effect, count=8, **options):
    """The frames of a painter whose first argument is its progress, such as `burst`."""
    return [effect(index / count, **options) for index in range(count)]


def walker(name, who, facing=1, hero=False):
    """A figure for the map, standing where the client puts its shadow. The hero's can "Run" as well as "Idle"."""
    (width, height), (shadow_x, shadow_y) = ((512, 512), (290, 25)) if hero else ((720, 600), (360, 80))
    offset = (shadow_x - width // 2, shadow_y - SOLES + (FIGURE_SIZE[1] - height) // 2)

    def cycle(running):
        return [stride_frame(who, index / 6, running, facing).sized(*FIGURE_SIZE) for index in range(6)]

    animation(name, 0.12, (width, height), offset, Idle=cycle(False), **({"Run": cycle(True)} if hero else {}))
