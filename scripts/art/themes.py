"""The fifteen environments: one colour set and motif each, shared by the creatures that live
there and by the background they fight in, so that a stage reads as one place."""

# creature: body, belly, eye (iris), top (the motif on the creature's head), top colour
# sky: top and horizon; far / mid: the two silhouette layers; ground: top and earth;
# scenery: what stands on the mid layer.
THEMES = {
    "Forest": {"body": "#6fbf4a", "belly": "#d9f0a0", "eye": "#2d6a1e", "top": "sprout", "top_color": "#3f9a36",
               "sky": ("#8fd3ff", "#d8f3ff"), "far": "#7fb88a", "mid": "#4f9a56", "ground": ("#6cbf4a", "#7a5636"),
               "scenery": "round_trees"},
    "Beach": {"body": "#f08a6a", "belly": "#ffe1c8", "eye": "#1f5fa8", "top": "starfish", "top_color": "#ffb347",
              "sky": ("#6cc8ff", "#e6f8ff"), "far": "#5ab7d6", "mid": "#2f93b8", "ground": ("#f3d9a0", "#d9b56e"),
              "scenery": "palms"},
    "Cave": {"body": "#8c7fb0", "belly": "#d8d0ee", "eye": "#ffcc33", "top": "crystals", "top_color": "#b07cff",
             "sky": ("#2a2540", "#4a4066"), "far": "#3a3458", "mid": "#4d4570", "ground": ("#6a6288", "#3b3552"),
             "scenery": "stalagmites"},
    "Desert": {"body": "#e8a84c", "belly": "#fbe3b0", "eye": "#8a3b12", "top": "spikes", "top_color": "#5a9a3a",
               "sky": ("#ffc46b", "#fff0c8"), "far": "#f0b870", "mid": "#d99850", "ground": ("#f2c879", "#c98f45"),
               "scenery": "cacti"},
    "DesertRuins": {"body": "#c9a36a", "belly": "#f3e2bc", "eye": "#1aa39a", "top": "headdress", "top_color": "#2aa6a0",
                    "sky": ("#ffb27a", "#ffe8c2"), "far": "#d9a070", "mid": "#b98456", "ground": ("#e3bd84", "#b3864e"),
                    "scenery": "pillars"},
    "ElfCity": {"body": "#7fd8c8", "belly": "#f2fffb", "eye": "#2a6fd8", "top": "gem", "top_color": "#f4c542",
                "sky": ("#b8e6ff", "#fff6e0"), "far": "#cfe8e8", "mid": "#8fc8c0", "ground": ("#9fdc8a", "#6a9a58"),
                "scenery": "towers"},
    "IceField": {"body": "#9ad4f5", "belly": "#f0faff", "eye": "#1f4f9a", "top": "ice", "top_color": "#d8f4ff",
                 "sky": ("#a8d8f5", "#f0f8ff"), "far": "#c8e4f4", "mid": "#9cc8e4", "ground": ("#f4fbff", "#b8d8ec"),
                 "scenery": "ice_spikes"},
    "Lava": {"body": "#e0503a", "belly": "#ffb070", "eye": "#ffe14a", "top": "flame", "top_color": "#ffb020",
             "sky": ("#3a1a22", "#a8402a"), "far": "#5a2a2e", "mid": "#3f2228", "ground": ("#4a3030", "#ff7a2a"),
             "scenery": "volcano"},
    "MysteriousForest": {"body": "#7a5ac8", "belly": "#d8c8ff", "eye": "#3affc8", "top": "antlers", "top_color": "#6affd8",
                         "sky": ("#2c2a5a", "#6a4c9a"), "far": "#3a3a72", "mid": "#2c5a64", "ground": ("#3f7a6a", "#2a3a48"),
                         "scenery": "glow_trees"},
    "Plains": {"body": "#c8a050", "belly": "#f6e6b8", "eye": "#5a3a12", "top": "horns", "top_color": "#f6ecd6",
               "sky": ("#7fcfff", "#eaf8ff"), "far": "#a8d880", "mid": "#8cc060", "ground": ("#b8dc6a", "#8a6a3a"),
               "scenery": "hills"},
    "RedRock": {"body": "#c8563a", "belly": "#f2b89a", "eye": "#2a2a3a", "top": "rocks", "top_color": "#8a3a2a",
                "sky": ("#ff9a6a", "#ffe0c0"), "far": "#d8745a", "mid": "#b04e3a", "ground": ("#d87a52", "#8a3e2a"),
                "scenery": "mesas"},
    "Ruins": {"body": "#8a9a8a", "belly": "#d8e0d0", "eye": "#c8402a", "top": "moss", "top_color": "#5aa04a",
              "sky": ("#9ac0d8", "#e6eef2"), "far": "#a8b8b0", "mid": "#7a8a80", "ground": ("#8ab06a", "#6a6a5a"),
              "scenery": "arches"},
    "Swamp": {"body": "#6a8a3a", "belly": "#c8d890", "eye": "#e8d23a", "top": "eyestalks", "top_color": "#6a8a3a",
              "sky": ("#7a9a7a", "#d0dcc0"), "far": "#6a8060", "mid": "#4a6040", "ground": ("#5a7040", "#3a4a30"),
              "scenery": "dead_trees"},
    "VineForest": {"body": "#3f9a5a", "belly": "#c8f0c8", "eye": "#c8206a", "top": "flower", "top_color": "#ff6aa8",
                   "sky": ("#7ad0b8", "#e0fff0"), "far": "#3f8a60", "mid": "#2a6a48", "ground": ("#4aa050", "#3a5a30"),
                   "scenery": "vines"},
    "WinterForest": {"body": "#b8c8e0", "belly": "#ffffff", "eye": "#2a4a8a", "top": "snowcap", "top_color": "#ffffff",
                     "sky": ("#9ab8e0", "#eef4ff"), "far": "#b8cce4", "mid": "#5a8a7a", "ground": ("#ffffff", "#c8d8ec"),
                     "scenery": "pines"},
}

DEFAULT = "Forest"


def theme(name):
    return THEMES.get(name, THEMES[DEFAULT])
