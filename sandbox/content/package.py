"""What an app package says about itself."""
from kit import *

file("platform_id.txt", "13")  # the game's own accounts, with payment
file("config/etc/tailurl.xml", """<?xml version="1.0" encoding="UTF-8"?>
<TailUrls>
    <Platform ID="2" Url="http://channel.example/goodbye"/>
</TailUrls>
""")
