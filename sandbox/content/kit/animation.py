"""Frame animations, as the client's animation entity files."""
from kit import pack
from kit.art.canvas import IMAGES, picture
from kit.art.figures import stride_frame


def animation(name, delay=0.07, **frames_by_action):
    """Declares "<name>.ani.xml": `animation("spark", Action=[art, ...])`."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', f'<AnimateEntity Name="{name}">']
    for action, frames in frames_by_action.items():
        lines += [f'  <Animation Name="{action}">', f'    <DelayPerUnit Value="{delay}"/>',
                  f'    <FrameCount Value="{len(frames)}"/>', "    <Frames>"]
        for index, art in enumerate(frames):
            path = picture(f"{IMAGES}animation/{name}_{action.lower()}{index}.png", art)
            size = f"{art.width},{art.height}"
            lines.append(f'      <KeyFrame SrcFile="{path}" Pos="0,0" Size="{size}" Offset="0,0" OrigSize="{size}"/>')
        lines += ["    </Frames>", "  </Animation>"]
    pack.file(f"animation/xhdpi/{name}.ani.xml", "\n".join(lines + ["</AnimateEntity>\n"]))


def frames(effect, count=8, **options):
    """The frames of a painter whose first argument is its progress, such as `burst`."""
    return [effect(index / count, **options) for index in range(count)]


def walker(name, who, facing=1):
    """A figure for the map, with its "Run" and "Idle" animations."""
    def cycle(running):
        return [stride_frame(who, index / 8, running, facing) for index in range(8)]
    animation(name, delay=0.08, Run=cycle(True), Idle=cycle(False))
