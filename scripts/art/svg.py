"""Small SVG writer: flat shapes with round-joined outlines, groups and transforms.

Only the subset the game's picture loader draws well is used: rect, circle, ellipse,
polygon, polyline, path, g with transforms, fill, stroke and opacity. No text, no filters,
no gradients. Numbers are written with at most two decimals to keep the files small.
"""

import math
from pathlib import Path


def num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _style(fill=None, stroke=None, width=0.0, opacity=None, cap="round", fill_opacity=None):
    parts = [f'fill="{fill or "none"}"']
    if stroke and width > 0:
        parts.append(f'stroke="{stroke}" stroke-width="{num(width)}" stroke-linejoin="round" stroke-linecap="{cap}"')
    if opacity is not None and opacity < 1.0:
        parts.append(f'opacity="{num(opacity)}"')
    if fill_opacity is not None and fill_opacity < 1.0:
        parts.append(f'fill-opacity="{num(fill_opacity)}"')
    return " ".join(parts)


def rect(x, y, w, h, fill=None, rx=0.0, **style):
    corner = f' rx="{num(rx)}"' if rx else ""
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{corner} {_style(fill, **style)}/>'


def circle(cx, cy, r, fill=None, **style):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {_style(fill, **style)}/>'


def ellipse(cx, cy, rx, ry, fill=None, **style):
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" {_style(fill, **style)}/>'


def _points(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def polygon(points, fill=None, **style):
    return f'<polygon points="{_points(points)}" {_style(fill, **style)}/>'


def polyline(points, stroke, width, **style):
    return f'<polyline points="{_points(points)}" {_style(None, stroke, width, **style)}/>'


def path(d, fill=None, **style):
    return f'<path d="{d}" {_style(fill, **style)}/>'


def group(children, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None and opacity < 1.0:
        attrs += f' opacity="{num(opacity)}"'
    return f"<g{attrs}>" + "".join(children) + "</g>"


def translate(x, y):
    return f"translate({num(x)} {num(y)})"


def scale(sx, sy=None):
    return f"scale({num(sx)} {num(sx if sy is None else sy)})"


def rotate(degrees, cx=0.0, cy=0.0):
    return f"rotate({num(degrees)} {num(cx)} {num(cy)})"


def star_points(cx, cy, outer, inner, count=5, start=-90.0):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(start + i * 180.0 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def gear_points(cx, cy, outer, inner, teeth):
    points = []
    step = 360.0 / teeth
    for i in range(teeth):
        a = i * step
        for angle, radius in ((a - step * 0.22, inner), (a - step * 0.12, outer), (a + step * 0.12, outer),
                              (a + step * 0.22, inner)):
            points.append((cx + radius * math.cos(math.radians(angle)), cy + radius * math.sin(math.radians(angle))))
    return points


def arc_path(cx, cy, r, start_deg, end_deg):
    """An open arc from start to end (degrees, clockwise on screen)."""
    sx = cx + r * math.cos(math.radians(start_deg))
    sy = cy + r * math.sin(math.radians(start_deg))
    ex = cx + r * math.cos(math.radians(end_deg))
    ey = cy + r * math.sin(math.radians(end_deg))
    large = 1 if (end_deg - start_deg) % 360 > 180 else 0
    return f"M{num(sx)} {num(sy)} A{num(r)} {num(r)} 0 {large} 1 {num(ex)} {num(ey)}"


class Picture:
    """One SVG file: a pixel size and a view box, filled with elements in drawing order."""

    def __init__(self, width, height, view=None):
        self.width = int(round(width))
        self.height = int(round(height))
        self.view = view or (0, 0, width, height)
        self.items = []

    def add(self, *elements):
        for element in elements:
            if isinstance(element, (list, tuple)):
                self.items.extend(element)
            elif element:
                self.items.append(element)
        return self

    def text(self):
        vx, vy, vw, vh = self.view
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="{num(vx)} {num(vy)} {num(vw)} {num(vh)}">')
        return head + "\n" + "\n".join(self.items) + "\n</svg>\n"


class Output:
    """Writes pictures and data files under the assets folder and counts them."""

    def __init__(self, root):
        self.root = Path(root)
        self.written = []

    def picture(self, relative, picture):
        # Ids may hold dots ("velmora.bundle_ads"), so the extension is appended, never swapped.
        return self.file(Path(f"{relative}.svg"), picture.text())

    def file(self, relative, content):
        target = self.root / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(content, encoding="utf-8")
        self.written.append(target)
        return target
