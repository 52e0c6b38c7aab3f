"""Skeleton parts: a drawing in a box of its own units, shown at a size in world units.

A part's picture covers its box plus a margin on every side (for outlines and pieces that
reach out of the box); the attachment that shows it must have the same size, which
`attachment_size` gives, so that the skeleton writer and the pictures agree."""

from . import svg as S

PIXELS_PER_UNIT = 150.0  # pictures are drawn a little finer than the 100 pixels a unit they are shown at


class Part:
    def __init__(self, box_w, box_h, world_w, world_h, margin=0.06):
        self.box = (box_w, box_h)
        self.world = (world_w, world_h)
        self.margin = margin

    def picture(self, elements):
        bw, bh = self.box
        ww, wh = self.world
        m = self.margin
        view = (-bw * m, -bh * m, bw * (1 + 2 * m), bh * (1 + 2 * m))
        picture = S.Picture(ww * (1 + 2 * m) * PIXELS_PER_UNIT, wh * (1 + 2 * m) * PIXELS_PER_UNIT, view=view)
        picture.add(elements)
        return picture

    def attachment_size(self):
        ww, wh = self.world
        return round(ww * (1 + 2 * self.margin), 4), round(wh * (1 + 2 * self.margin), 4)

    def to_world(self, bx, by):
        """A point of the box (y down) as an offset from the box centre in world units (y up)."""
        bw, bh = self.box
        ww, wh = self.world
        return round((bx - bw / 2) / bw * ww, 4), round((bh / 2 - by) / bh * wh, 4)

    def centre_from(self, bx, by):
        """Where the box centre lies seen from a point of the box (its pivot), in world units."""
        x, y = self.to_world(bx, by)
        return -x, -y
