"""The one palette. Colour carries meaning in this game: enemies wear strong
red on charcoal, the player and allies blue and olive, pickups gold or green,
and scenery stays softer than all of them. Pick from here rather than
writing new numbers in a script.

Values are RGB in 0..1 as seen on the screen (sRGB); the .glb writer
stores them linear, as glTF wants, and the game shows them as written here.
"""


def hex_color(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


# Enemies
ENEMY_RED = hex_color("#D62828")
ENEMY_RED_DARK = hex_color("#9E1B1B")
CHARCOAL = hex_color("#33363D")
CHARCOAL_LIGHT = hex_color("#4A4E57")

# Player and allies
ALLY_BLUE = hex_color("#2F6FDB")
ALLY_BLUE_DARK = hex_color("#21509E")
OLIVE = hex_color("#6B7A3A")
OLIVE_DARK = hex_color("#4E5A2A")
OLIVE_LIGHT = hex_color("#8A9A52")

# Pickups and rewards
GOLD = hex_color("#FFC629")
GOLD_DARK = hex_color("#C8921A")
PICKUP_GREEN = hex_color("#4CC94F")

# Glowing things: charges, lamps, muzzle tips
GLOW_ORANGE = hex_color("#FF8A1F")
GLOW_YELLOW = hex_color("#FFE066")

# People
SKIN_LIGHT = hex_color("#F1C29B")
SKIN_MID = hex_color("#C98E62")
SKIN_DARK = hex_color("#8D5A3B")
HAIR_DARK = hex_color("#2B211C")
BOOT = hex_color("#2A2522")
GLOVE = hex_color("#3B3330")
WHITE = hex_color("#F2F2EE")

# Metal and gear
GUNMETAL = hex_color("#3C4148")
GUNMETAL_DARK = hex_color("#24272C")
STEEL = hex_color("#8C96A0")
BRASS = hex_color("#C9A24A")
WOOD = hex_color("#8A5A34")
CANVAS = hex_color("#A89A72")
LEATHER = hex_color("#6B4A2E")
BLACK = hex_color("#1A1B1E")

# Scenery: softer, never as strong as the colours above
SAND = hex_color("#D9B77E")
ROCK = hex_color("#9C8F80")
GRASS = hex_color("#6FA05A")
SNOW = hex_color("#E6EEF5")
CONCRETE = hex_color("#A6A39C")
ASPHALT = hex_color("#5B5C60")
MUD = hex_color("#6E5840")
FOLIAGE = hex_color("#4F8A47")

# Zones: the ground, rock and building colours of each stage's world
SAND_LIGHT = hex_color("#E8CD97")
SAND_DARK = hex_color("#B89460")
DIRT = hex_color("#A88660")
MESA = hex_color("#C07A52")
MESA_DARK = hex_color("#9A5B3E")
ADOBE = hex_color("#CF9E6E")
CACTUS = hex_color("#5E8C4E")
DRY_BRUSH = hex_color("#9C8A58")
SNOW_SHADE = hex_color("#C4D4E6")
ICE = hex_color("#A9CCE3")
SLUSH = hex_color("#A3A9B1")
PINE = hex_color("#2F6148")
PINE_DARK = hex_color("#234A38")
JUNGLE = hex_color("#2F6634")
JUNGLE_DARK = hex_color("#214A28")
LEAF = hex_color("#5FA04A")
BAMBOO = hex_color("#B8A55A")
THATCH = hex_color("#B49A5E")
RED_MUD = hex_color("#8A5E3E")
RUIN_STONE = hex_color("#8F9384")
MOSS = hex_color("#6C8A4A")
PAVEMENT = hex_color("#8E8C88")
BRICK = hex_color("#A0644C")
PLASTER = hex_color("#C9BBA5")
WINDOW = hex_color("#3A4A5C")
LINE_WHITE = hex_color("#E4E2DA")
LINE_YELLOW = hex_color("#E0B43C")
CONCRETE_LIGHT = hex_color("#C3C0B8")
TARMAC = hex_color("#6F7176")
HANGAR = hex_color("#9AA7B0")
CREAM = hex_color("#EFE0B8")
WET_SAND = hex_color("#CDB98C")
AQUA = hex_color("#3FBFC4")
AQUA_DEEP = hex_color("#2A93A8")
FOAM = hex_color("#E8F6F2")
MUD_DARK = hex_color("#4E3E2E")
DEAD_WOOD = hex_color("#5E4C3C")
RUST = hex_color("#9A5A32")
ASH = hex_color("#6A6460")


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(color, factor):
    return tuple(min(1.0, max(0.0, c * factor)) for c in color)
