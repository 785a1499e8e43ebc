"""What the card and equipment module tells the player."""
from kit import *

texts({
    23: "You receive %d %s.",
    36: "It failed, and the %s is lost.",
    39: "Refill your energy for %d gold?",
    45: "Refill your stamina for %d gold?",
    48: "You do not have that many pills.",
    152: "A card cannot outgrow your own level.",
    153: "You do not have that many stones.",
    181: "Your attainment has risen.",
    402: "Energy +%d",
    404: "Stamina +%d",
    622: "Equipment cannot outgrow your own level.",
    625: "The truce has begun.",
    1500: "The hero has joined you.",
})
