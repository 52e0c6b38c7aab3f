"""Rarity frames: one look per rarity, told apart by colour and by shape, so that a card
reads its rarity even without colour. COMMON plain; UNCOMMON corner studs; RARE a double
border; EPIC corner gems and notched corners; LEGENDARY a thick golden border with a
crown and wing tips."""

from . import palette as P
from . import svg as S


def card_back(rarity, x, y, w, h, r):
    """The inside of a card: the rarity colour with a lighter top half."""
    main = P.rarity(rarity)
    return [S.rect(x, y, w, h, P.darker(main, 0.35), r),
            S.rect(x, y, w, h * 0.55, P.darker(main, 0.15), r),
            S.rect(x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.84, P.lighter(main, 0.15), r * 0.7, opacity=0.25)]


def card_frame(rarity, x, y, w, h, r, line):
    """The border drawn over a card's picture."""
    main = P.rarity(rarity)
    dark = P.rarity_dark(rarity)
    e = [S.rect(x, y, w, h, None, r, stroke=P.INK, width=line * 1.9),
         S.rect(x, y, w, h, None, r, stroke=main if rarity < 4 else P.GOLD, width=line)]
    if rarity == 1:
        for cx, cy in ((x + r, y + r), (x + w - r, y + r), (x + r, y + h - r), (x + w - r, y + h - r)):
            e.append(S.circle(cx, cy, line * 0.9, P.lighter(main, 0.3), stroke=P.INK, width=line * 0.4))
    if rarity == 2:
        inset = line * 1.6
        e.append(S.rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, None, max(0, r - inset),
                        stroke=P.lighter(main, 0.35), width=line * 0.45))
    if rarity == 3:
        for cx, cy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
            e.append(S.polygon([(cx, cy - line * 2), (cx + line * 2, cy), (cx, cy + line * 2), (cx - line * 2, cy)],
                               P.lighter(main, 0.25), stroke=P.INK, width=line * 0.5))
            e.append(S.circle(cx, cy, line * 0.7, P.PINK, stroke=P.INK, width=line * 0.3))
    if rarity >= 4:
        e.append(S.rect(x + line * 1.4, y + line * 1.4, w - line * 2.8, h - line * 2.8, None, max(0, r - line),
                        stroke=dark, width=line * 0.4))
        cx = x + w / 2
        crown = [(cx - line * 4, y + line * 0.8), (cx - line * 4.4, y - line * 2.6), (cx - line * 2, y - line * 1.2),
                 (cx, y - line * 3.6), (cx + line * 2, y - line * 1.2), (cx + line * 4.4, y - line * 2.6),
                 (cx + line * 4, y + line * 0.8)]
        e.append(S.polygon(crown, P.GOLD, stroke=P.INK, width=line * 0.5))
        e.append(S.circle(cx, y - line * 0.6, line * 0.8, P.RED, stroke=P.INK, width=line * 0.3))
        for side in (-1, 1):
            bx = x if side < 0 else x + w
            tip = [(bx, y + h * 0.3), (bx + side * line * 3.2, y + h * 0.22), (bx + side * line * 2.2, y + h * 0.34),
                   (bx + side * line * 3.4, y + h * 0.36), (bx, y + h * 0.46)]
            e.append(S.polygon(tip, P.GOLD_LIGHT, stroke=P.INK, width=line * 0.45))
    return e
