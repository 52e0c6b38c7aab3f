"""The interface kit: panel and popup frames, buttons in the game's colours, tabs, cells with
their rarity frames, the shop's cost backgrounds by state, bars, toggles, the small marks
(badge, lock, check, arrows, timer), the menu icons and the forge's glow and scan line.

Frames come in the shapes the screens use (tall panel, wide popup, banner, list row) so
that stretching them keeps their corners round; every picture is drawn at about the size
it shows on the 1080 x 1920 canvas."""

from . import frames
from . import glyphs as G
from . import palette as P
from . import svg as S

KIT = "_OrvaneVisual/ART/Ironvale/ui_kit"

BUTTON_COLORS = {"green": P.GREEN, "blue": P.BLUE, "yellow": P.YELLOW, "red": P.RED, "grey": "#8a90a2",
                 "purple": P.PURPLE, "orange": P.ORANGE}


def picture(w, h, elements):
    p = S.Picture(w, h)
    p.add(elements)
    return p


def panel_frame(w, h, body, edge, radius, line, header=None):
    e = [S.rect(line, line * 1.6, w - 2 * line, h - 2.2 * line, P.darker(edge, 0.4), radius),
         S.rect(line / 2, line / 2, w - line, h - 1.8 * line, body, radius, stroke=P.INK, width=line),
         S.rect(line * 1.6, line * 1.6, w - line * 3.2, h - line * 4, None, radius * 0.8, stroke=edge, width=line * 0.6)]
    if header:
        e.append(S.rect(line * 1.6, line * 1.6, w - line * 3.2, header, header_color(body), radius * 0.8))
        e.append(S.rect(line * 1.6, line * 1.6 + header - line * 0.4, w - line * 3.2, line * 0.8, P.INK, 0, opacity=0.25))
    return e


def header_color(body):
    return P.lighter(body, 0.12)


def button(w, h, color):
    r = h * 0.32
    line = max(4.0, h * 0.06)
    return [S.rect(line / 2, line * 1.2, w - line, h - line * 1.7, P.darker(color, 0.45), r, stroke=P.INK, width=line),
            S.rect(line / 2, line / 2, w - line, h - line * 2.2, color, r, stroke=P.INK, width=line),
            S.rect(line * 2.2, line * 1.6, w - line * 4.4, (h - line * 2.2) * 0.36, P.WHITE, r * 0.6, opacity=0.3)]


def tab(w, h, on):
    color = P.UI_PAPER if on else P.UI_PANEL_LIGHT
    line = 6
    return [S.path(f"M{line / 2} {h} L{line / 2} {h * 0.32} Q{line / 2} {line / 2} {h * 0.3} {line / 2} L{w - h * 0.3} {line / 2} "
                   f"Q{w - line / 2} {line / 2} {w - line / 2} {h * 0.32} L{w - line / 2} {h} Z", color, stroke=P.INK,
                   width=line)] + ([] if on else [S.rect(0, h - 10, w, 10, P.INK, opacity=0.25)])


def cell(rarity=None, state="empty"):
    size = 200
    e = [S.rect(6, 10, 188, 188, P.darker(P.UI_DARK, 0.3), 28), S.rect(4, 4, 192, 188, P.UI_PANEL, 28, stroke=P.INK, width=7),
         S.rect(18, 18, 164, 160, P.darker(P.UI_PANEL, 0.2), 20)]
    if rarity is not None:
        e = [S.rect(6, 10, 188, 188, P.darker(P.UI_DARK, 0.3), 28)] + frames.card_back(rarity, 4, 4, 192, 188, 28) + \
            frames.card_frame(rarity, 4, 4, 192, 188, 28, 8)
    if state == "locked":
        e.append(S.rect(18, 18, 164, 160, P.INK, 20, opacity=0.45))
        e.append(S.group(lock(), transform="translate(60 56) scale(0.85)"))
    if state == "squad":
        e[1] = S.rect(4, 4, 192, 188, P.UI_PANEL_LIGHT, 28, stroke=P.INK, width=7)
        e.append(S.rect(12, 12, 176, 172, None, 24, stroke=P.YELLOW, width=5, opacity=0.8))
    if state == "highlight":
        e = [S.rect(2, 2, 196, 196, None, 30, stroke=P.YELLOW, width=10), S.rect(12, 12, 176, 176, None, 24,
                                                                                  stroke=P.WHITE, width=4, opacity=0.7)]
    return picture(size, size, e)


def lock():
    return [S.path("M28 44 L28 30 Q28 8 48 8 Q68 8 68 30 L68 44", None, stroke=P.INK, width=16),
            S.path("M28 44 L28 30 Q28 8 48 8 Q68 8 68 30 L68 44", None, stroke=P.STEEL_LIGHT, width=8),
            S.rect(16, 40, 64, 50, rx=10, **G.o(P.GOLD, 5)), S.circle(48, 60, 8, P.INK), S.rect(45, 62, 6, 16, P.INK, 2)]


def cost_background(state):
    w, h = 300, 110
    color, mark = {0: (P.GREEN, None), 1: (P.PURPLE, "play"), 2: (P.TEAL, None), 3: (P.YELLOW, None),
                   4: ("#8a90a2", None), 5: (P.GREEN_DARK, "check")}[state]
    e = button(w, h, color)
    if state == 4:
        e.append(S.rect(4, 4, w - 8, h - 12, P.INK, 30, opacity=0.25))
    if mark == "check":
        e.append(S.group(G.check(), transform=f"translate({w - 70} 18) scale(0.9)"))
    return picture(w, h, e)


def bar(color=None):
    w, h = 600, 48
    if color is None:
        return picture(w, h, [S.rect(3, 3, w - 6, h - 6, P.UI_DARK, h / 2 - 3, stroke=P.INK, width=6),
                              S.rect(10, 10, w - 20, h / 2 - 10, P.WHITE, 6, opacity=0.08)])
    return picture(w, h, [S.rect(3, 3, w - 6, h - 6, color, h / 2 - 3, stroke=P.INK, width=6),
                          S.rect(14, 9, w - 28, h * 0.26, P.WHITE, 6, opacity=0.35)])


def toggle(on):
    w, h = 200, 100
    color = P.GREEN if on else "#8a90a2"
    knob_x = 150 if on else 50
    return picture(w, h, [S.rect(4, 8, w - 8, h - 16, color, 42, stroke=P.INK, width=7),
                          S.circle(knob_x, 50, 34, P.WHITE, stroke=P.INK, width=7)])


def round_button(glyph, color):
    return picture(128, 128, [S.circle(64, 68, 58, P.darker(color, 0.45), stroke=P.INK, width=7),
                              S.circle(64, 62, 58, color, stroke=P.INK, width=7),
                              S.group(glyph, transform="translate(30 28) scale(1.06)")])


def close_glyph():
    return [S.path("M12 12 L52 52 M52 12 L12 52", None, stroke=P.INK, width=18),
            S.path("M12 12 L52 52 M52 12 L12 52", None, stroke=P.WHITE, width=9)]


def back_glyph():
    return [S.path("M40 8 L16 32 L40 56", None, stroke=P.INK, width=18), S.path("M40 8 L16 32 L40 56", None,
                                                                                 stroke=P.WHITE, width=9)]


def info_glyph():
    return [S.circle(32, 12, 8, P.WHITE, stroke=P.INK, width=4), S.rect(24, 26, 16, 32, P.WHITE, 5, stroke=P.INK, width=4)]


def arrow(up, color=None):
    color = color or (P.GREEN if up else P.RED)
    points = [(48, 8), (86, 48), (62, 48), (62, 88), (34, 88), (34, 48), (10, 48)]
    if not up:
        points = [(x, 96 - y) for x, y in points]
    return picture(96, 96, [S.polygon(points, color, stroke=P.INK, width=6)])


def hand():
    """The tutorial's pointing hand: the fingertip sits at the top-left corner of the
    picture, a press ring around it, so that the hand can be put on the point it shows."""
    skin = P.SKIN[0]
    return picture(160, 200, [
        S.circle(30, 30, 24, None, stroke=P.WHITE, width=6, opacity=0.85),
        S.rect(18, 18, 30, 92, skin, 15, stroke=P.INK, width=6),
        S.rect(44, 70, 28, 52, skin, 14, stroke=P.INK, width=6),
        S.rect(68, 80, 28, 50, skin, 14, stroke=P.INK, width=6),
        S.rect(92, 92, 26, 44, skin, 13, stroke=P.INK, width=6),
        S.path("M 18 104 L 18 150 Q 20 190 64 192 L 98 192 Q 128 188 124 150 L 120 120 L 18 104 Z", skin,
               stroke=P.INK, width=6),
        S.rect(36, 176, 78, 18, P.BLUE, 6, stroke=P.INK, width=6),
    ])


def timer():
    return picture(96, 96, [S.rect(38, 4, 20, 12, P.STEEL, 3, stroke=P.INK, width=5),
                            S.circle(48, 54, 38, P.WHITE, stroke=P.INK, width=7),
                            S.path("M48 54 L48 30 M48 54 L64 62", None, stroke=P.INK, width=7),
                            S.path(S.arc_path(48, 54, 30, -90, 20), None, stroke=P.RED, width=6, opacity=0.6)])


def notification_badge():
    return picture(64, 64, [S.circle(32, 32, 27, P.RED, stroke=P.INK, width=6), S.circle(24, 22, 7, P.WHITE, opacity=0.6)])


def glow():
    return picture(256, 256, [S.circle(128, 128, r, P.WHITE, opacity=0.12) for r in (124, 104, 84, 64, 44)])


def scan_line():
    return picture(512, 24, [S.rect(0, 6, 512, 12, P.SKY, 6, opacity=0.6), S.rect(0, 10, 512, 4, P.WHITE, 2)])


def menu_icon(glyph, color):
    p = S.Picture(160, 160, view=(-4, -4, 72, 72))
    p.add(S.rect(0, 2, 64, 62, P.darker(color, 0.45), 16), S.rect(0, 0, 64, 60, color, 16, stroke=P.INK, width=3.2),
          S.rect(4, 3, 56, 22, P.WHITE, 12, opacity=0.18), S.group(glyph, transform="translate(9 8) scale(0.72)"))
    return p


def shirt():
    return [S.path("M20 8 L8 16 L2 30 L14 34 L16 58 L48 58 L50 34 L62 30 L56 16 L44 8 Q32 18 20 8 Z", **G.o(P.BLUE)),
            S.path("M26 10 Q32 18 38 10", None, stroke=P.INK, width=3)]


def calendar():
    return [S.rect(6, 12, 52, 46, rx=6, **G.o(P.WHITE)), S.rect(6, 12, 52, 14, rx=6, **G.o(P.RED)),
            S.rect(16, 4, 6, 16, P.INK, 2), S.rect(42, 4, 6, 16, P.INK, 2)] + [
        S.rect(14 + 12 * (i % 3), 32 + 10 * (i // 3), 8, 6, P.INK_SOFT, 1) for i in range(6)]


def chest():
    return [S.rect(6, 28, 52, 30, rx=4, **G.o(P.WOOD)), S.path("M6 30 Q6 10 32 10 Q58 10 58 30 Z", **G.o(P.lighter(P.WOOD, 0.15))),
            S.rect(26, 26, 12, 14, rx=2, **G.o(P.GOLD, 2.6)), S.path("M6 30 L58 30", None, stroke=P.GOLD_DARK, width=4)]


def trophy():
    return [S.path("M16 8 L48 8 L46 30 Q44 42 32 42 Q20 42 18 30 Z", **G.o(P.GOLD)),
            S.path("M16 14 Q4 14 6 24 Q8 32 18 32", None, stroke=P.INK, width=4),
            S.path("M48 14 Q60 14 58 24 Q56 32 46 32", None, stroke=P.INK, width=4),
            S.rect(28, 42, 8, 8, **G.o(P.GOLD_DARK, 2.6)), S.rect(16, 50, 32, 8, rx=2, **G.o(P.WOOD, 2.6))]


def rocket():
    return [S.path("M32 4 Q48 16 46 40 L18 40 Q16 16 32 4 Z", **G.o(P.WHITE)), S.circle(32, 22, 6, **G.o(P.SKY, 2.6)),
            S.path("M18 32 L8 46 L18 44 Z", **G.o(P.RED, 2.6)), S.path("M46 32 L56 46 L46 44 Z", **G.o(P.RED, 2.6)),
            S.path("M22 40 Q32 64 42 40 Z", **G.o(P.ORANGE, 2.6))]


def scroll():
    return [S.rect(12, 8, 40, 50, rx=4, **G.o(P.UI_PAPER)), S.rect(8, 4, 48, 10, rx=5, **G.o(P.UI_PAPER_DARK)),
            S.rect(8, 52, 48, 10, rx=5, **G.o(P.UI_PAPER_DARK))] + [
        S.path(f"M20 {22 + 9 * i} L44 {22 + 9 * i}", None, stroke=P.INK_SOFT, width=3) for i in range(3)]


def reset():
    return [S.path(S.arc_path(32, 34, 20, 200, 500), None, stroke=P.INK, width=12),
            S.path(S.arc_path(32, 34, 20, 200, 500), None, stroke=P.WHITE, width=6),
            S.polygon([(4, 22), (18, 36), (26, 18)], P.WHITE, stroke=P.INK, width=3)]


def speaker(on):
    e = [S.path("M10 24 L22 24 L36 12 L36 52 L22 40 L10 40 Z", **G.o(P.WHITE))]
    if on:
        e += [S.path(S.arc_path(36, 32, 10, -50, 50), None, stroke=P.INK, width=9),
              S.path(S.arc_path(36, 32, 10, -50, 50), None, stroke=P.WHITE, width=4),
              S.path(S.arc_path(36, 32, 20, -50, 50), None, stroke=P.INK, width=9),
              S.path(S.arc_path(36, 32, 20, -50, 50), None, stroke=P.WHITE, width=4)]
    return e


def note():
    return [S.path("M24 46 L24 12 L52 6 L52 40", None, stroke=P.INK, width=10),
            S.path("M24 46 L24 12 L52 6 L52 40", None, stroke=P.WHITE, width=5),
            S.ellipse(18, 46, 9, 7, **G.o(P.WHITE)), S.ellipse(46, 40, 9, 7, **G.o(P.WHITE))]


def vibration():
    return [S.rect(20, 8, 24, 46, rx=6, **G.o(P.WHITE)), S.rect(25, 14, 14, 30, P.INK_SOFT, 3),
            S.path("M12 20 L8 26 L12 32 L8 38 M52 20 L56 26 L52 32 L56 38", None, stroke=P.INK, width=7),
            S.path("M12 20 L8 26 L12 32 L8 38 M52 20 L56 26 L52 32 L56 38", None, stroke=P.WHITE, width=3)]


def crossed(glyph):
    return glyph + [S.path("M10 54 L54 10", None, stroke=P.INK, width=12), S.path("M10 54 L54 10", None, stroke=P.RED, width=6)]


SETTINGS = {"sound_on": (lambda: speaker(True), P.BLUE), "sound_off": (lambda: crossed(speaker(False)), "#8a90a2"),
            "music_on": (note, P.PURPLE), "music_off": (lambda: crossed(note()), "#8a90a2"),
            "vibration_on": (vibration, P.TEAL), "vibration_off": (lambda: crossed(vibration()), "#8a90a2")}


MENU = {
    "merge": (G.merge_arrows, P.BLUE_DARK), "forge": (G.anvil, P.ORANGE), "upgrades": (G.up_arrow, P.GREEN),
    "artifacts": (G.orb, P.PURPLE), "partners": (lambda: G.medal(P.rarity(2)), P.BLUE), "pet": (G.paw, P.PINK),
    "shop": (G.gem, P.TEAL), "missions": (scroll, P.BLUE), "raids": (lambda: G.portal(P.PURPLE), P.PURPLE),
    "leaderboard": (trophy, P.GOLD), "settings": (G.gear_icon, "#8a90a2"), "skins": (shirt, P.GREEN),
    "daily": (calendar, P.RED), "idle_drop": (chest, P.ORANGE), "boosts": (rocket, P.RED), "reset": (reset, P.TEAL),
    "squad": (G.pistol, P.GREEN), "bundles": (lambda: G.bundle_box(P.PURPLE), P.PURPLE),
}


def build(out):
    sizes = {"panel": (1000, 1500, 70, 16, 150), "popup": (900, 700, 60, 14, 120), "banner": (1000, 220, 50, 12, None),
             "row": (1000, 220, 44, 10, None), "toast": (800, 140, 50, 8, None), "tooltip": (600, 240, 36, 8, None)}
    for name, (w, h, radius, line, header) in sizes.items():
        body = {"popup": P.UI_PAPER, "row": P.UI_PANEL_LIGHT, "toast": P.UI_DARK}.get(name, P.UI_PANEL)
        edge = P.UI_PAPER_DARK if name == "popup" else P.UI_PANEL_LIGHT
        out.picture(f"{KIT}/frames/{name}", picture(w, h, panel_frame(w, h, body, edge, radius, line, header)))
    for name, color in BUTTON_COLORS.items():
        out.picture(f"{KIT}/buttons/button_{name}", picture(360, 140, button(360, 140, color)))
        out.picture(f"{KIT}/buttons/button_square_{name}", picture(200, 200, button(200, 200, color)))
    out.picture(f"{KIT}/buttons/close", round_button(close_glyph(), P.RED))
    out.picture(f"{KIT}/buttons/back", round_button(back_glyph(), P.BLUE))
    out.picture(f"{KIT}/buttons/info", round_button(info_glyph(), P.TEAL))
    out.picture(f"{KIT}/buttons/settings", round_button(G.gear_icon(P.STEEL_LIGHT), "#8a90a2"))
    out.picture(f"{KIT}/tabs/tab_on", picture(300, 120, tab(300, 120, True)))
    out.picture(f"{KIT}/tabs/tab_off", picture(300, 120, tab(300, 120, False)))
    for state in ("empty", "locked", "squad", "highlight"):
        out.picture(f"{KIT}/cells/cell_{state}", cell(state=state))
    for rarity in range(len(P.RARITY)):
        out.picture(f"{KIT}/cells/cell_rarity_{rarity}", cell(rarity))
    for state in range(6):
        out.picture(f"{KIT}/cost/cost_{state}", cost_background(state))
    out.picture(f"{KIT}/bars/bar_back", bar())
    for name, color in (("green", P.GREEN), ("blue", P.BLUE), ("yellow", P.YELLOW), ("red", P.RED), ("purple", P.PURPLE)):
        out.picture(f"{KIT}/bars/bar_fill_{name}", bar(color))
    out.picture(f"{KIT}/bars/toggle_on", toggle(True))
    out.picture(f"{KIT}/bars/toggle_off", toggle(False))
    out.picture(f"{KIT}/bars/slider_knob", picture(80, 80, [S.circle(40, 40, 32, P.WHITE, stroke=P.INK, width=7)]))
    out.picture(f"{KIT}/marks/badge", notification_badge())
    out.picture(f"{KIT}/marks/lock", picture(96, 96, lock()))
    out.picture(f"{KIT}/marks/check", picture(96, 96, [S.group(G.check(), transform="translate(0 0) scale(1.5)")]))
    out.picture(f"{KIT}/marks/arrow_up", arrow(True))
    out.picture(f"{KIT}/marks/arrow_down", arrow(False))
    # White, for screens that tint it and turn it to point up or down.
    out.picture(f"{KIT}/marks/arrow_white", arrow(True, P.WHITE))
    out.picture(f"{KIT}/marks/timer", timer())
    out.picture(f"{KIT}/marks/hand", hand())
    out.picture(f"{KIT}/marks/star", picture(96, 96, [S.group(G.star(True), transform="scale(1.5)")]))
    out.picture(f"{KIT}/marks/star_empty", picture(96, 96, [S.group(G.star(False), transform="scale(1.5)")]))
    out.picture(f"{KIT}/forge/glow", glow())
    out.picture(f"{KIT}/forge/scan_line", scan_line())
    for name, (glyph, color) in MENU.items():
        out.picture(f"{KIT}/menu/{name}", menu_icon(glyph(), color))
    for name, (glyph, color) in SETTINGS.items():
        out.picture(f"{KIT}/settings/{name}", round_button(glyph(), color))
