"""The texts of the errors that the sandbox's features share: 10000 + the number in server/kit/refusal.h."""
from kit import *

texts({
    12900: "That cannot be done.",
    12901: "You do not have enough for that.",
    12902: "Your bag is full.",
    12903: "Your level is too low.",
    12904: "You have taken that already.",
    12905: "No tries are left.",
    12906: "It is too early for that.",
    12907: "That cannot go any higher.",
})
