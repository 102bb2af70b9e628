"""What the unit is made of, its inks, and the colours of its lamps."""

from canvas import colour
from lighting import Material

ENAMEL = Material(colour("#134850"), 0.26, gloss=0.022)
ANODISED = Material(colour("#181a1d"), 0.4, gloss=0.016)
BAKELITE = Material(colour("#0c0c0d"), 0.06, gloss=0.05)
KEY_CAP = Material(colour("#323539"), 0.3)
IVORY = Material(colour("#fbf3de"), 0.5)
MICA = Material(colour("#9c978a"), 0.4)
ANODE = Material(colour("#36373a"), 0.3, gloss=0.06)

ALUMINIUM = Material(colour("#e4e0d6"), 0.5, metal=True)
NICKEL = Material(colour("#f0ece4"), 0.16, metal=True)
STEEL = Material(colour("#c4c4c4"), 0.28, metal=True)
BRASS = Material(colour("#f4d69c"), 0.22, metal=True)
CHAMPAGNE = Material(colour("#f8e8c8"), 0.4, metal=True)
GETTER = Material(colour("#96928e"), 0.1, metal=True)

CREAM_INK = colour("#f4ecd6")
GOLD_INK = colour("#d6b876")
BLACK_INK = colour("#211a14")
RED_INK = colour("#c02814")

CAVITY = colour("#050607")
DAYLIGHT = colour("#eef5ff")
AMBER = colour("#ffa030")
EMBER = colour("#ff7410")
HEATER = colour("#ffb65c")
