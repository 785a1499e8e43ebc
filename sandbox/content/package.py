"""What an app package says about itself."""
from kit import *

file("platform_id.txt", "13")  # the game's own accounts, with payment
file("config/etc/tailurl.xml", """<?xml version="1.0" encoding="UTF-8"?>
<TailUrls>
    <Platform ID="2" Url="http://channel.example/goodbye"/>
</TailUrls>
""")

# Tables that the client loads and for which this pack has no rows: its pictures are not trimmed, and no
# screen reads the others.
Table("config/etc/pic_offset.csv", "file - width height x y")
Table("config/etc/treasure.csv", "id name picture description")
Table("config/etc/assisttype.csv", "id name picture selected_picture")
Table("config/etc/assistdetail.csv", "id topic title level - window argument text")
