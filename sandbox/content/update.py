"""The set-up after an installation, and the update."""
from account import title_scene
from kit import *

file("ResourceVersion.xml", """<?xml version="1.0" encoding="UTF-8"?>
<Version VersionNo="1" VersionStr="1.0">
  <FileList/>
</Version>
""")

texts({
    2000: "The download failed. Please check your network and try again.",
    2001: "The update could not be stored on this device.",
    2002: "The update server sent something that cannot be read.",
    2003: "This version is no longer supported. Please install the newest one.",
    2004: "The update server cannot be reached. Please check your network.",
    2005: "The update is complete. The game will now restart.",
    2051: "Downloading the new version...",
    2052: "Preparing folders...",
    2053: "Downloading resources...",
    2054: "Unpacking resources...",
    2060: "This update is large, and you are not on Wi-Fi. Download it now?",
})


def progress(tip):
    sheet = panel(tip, bar(bar_fill(GOLD).tag(bar=200)).h(28).tag(frame=20),
                  label(size=SMALL, align="centre").tag(progress=10002), tone="ink")
    return [title_scene(), column(sheet).pad(40, bottom=110).at("bottom")]


layout("releaseresource", progress(label("Setting up the game...", align="centre")))
layout("updatedownload", progress(label("Looking for updates...", align="centre").tag(tip=10001)))

layout("updatemsgbox",
       dialog("Update", label(lines=3, align="centre").tag(notice=20150),
              buttons(button("Restart").tag(restart=20151))).tag(panel=2015))
