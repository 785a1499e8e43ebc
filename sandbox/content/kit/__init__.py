"""What a feature file is written with; see ../README.md."""
from kit.animation import animation, frames, walker
from kit.art import pieces
from kit.art.canvas import IMAGES, glow, gradient, painter, picture, pictures
from kit.art.figures import figure, look, portrait
from kit.art.scenery import landscape
from kit.art.things import item_icon, item_picture, thing
from kit.font import bitmap_label, count_font, digit_font
from kit.layout import SCREEN_HEIGHT, SCREEN_WIDTH, Box, column, grid, layout, row, space, stack
from kit.pack import ContentError, Registry, Table, file, texts
from kit.palette import *
from kit.sound import sound
from kit.theme import *
