"""What an app package says about itself."""
from kit import *

file("platform_id.txt", "13")  # the game's own accounts, with payment
