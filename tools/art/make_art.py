"""Draws every picture of content/images from code, so the art can be remade and changed.

Run through tools/art/make_art.sh (Debian's python3 with python3-pil); with --check it draws
every picture and compares it with the committed file instead of writing it (a test runs that). Every picture is drawn at
four times its size and scaled down, which smooths its edges. Nothing random: the same script
always writes the same pictures.

Two kinds of picture:
- tinted ones (icons, language badges, transition covers): white and grey shapes on
  transparency, which the game colours with the equipped palette;
- coloured ones (world pictures, splash pictures, the application icon), drawn in the game's
  own look: rounded tiles seen from above at an angle, and the two bonded blocks.
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

SUPER = 4  # drawing scale before the final smoothing
CHECK_ONLY = False  # --check: compare with the pictures on disk instead of writing them
CHECKED, STALE = [], []
FONTS = "/usr/share/fonts/truetype/noto"


# ---- drawing helpers -----------------------------------------------------------------------

class Canvas:
    """A picture drawn at SUPER times its size; coordinates are in final pixels."""

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.image = Image.new("RGBA", (width * SUPER, height * SUPER), background)
        self.draw = ImageDraw.Draw(self.image)

    def s(self, v):
        return v * SUPER

    def points(self, pts):
        return [(x * SUPER, y * SUPER) for x, y in pts]

    def polygon(self, pts, fill):
        self.draw.polygon(self.points(pts), fill=fill)

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=0):
        box = [self.s(cx - rx), self.s(cy - ry), self.s(cx + rx), self.s(cy + ry)]
        self.draw.ellipse(box, fill=fill, outline=outline, width=int(self.s(width)))

    def rounded(self, x0, y0, x1, y1, radius, fill=None, outline=None, width=0):
        box = [self.s(x0), self.s(y0), self.s(x1), self.s(y1)]
        self.draw.rounded_rectangle(box, radius=self.s(radius), fill=fill, outline=outline,
                                    width=int(self.s(width)))

    def line(self, pts, fill, width):
        w = int(self.s(width))
        self.draw.line(self.points(pts), fill=fill, width=w, joint="curve")
        for x, y in (pts[0], pts[-1]):  # round caps
            self.ellipse(x, y, width / 2, width / 2, fill=fill)

    def arc(self, cx, cy, r, start, end, fill, width):
        box = [self.s(cx - r), self.s(cy - r), self.s(cx + r), self.s(cy + r)]
        self.draw.arc(box, start, end, fill=fill, width=int(self.s(width)))

    def text(self, cx, cy, text, font_file, size, fill, direction=None):
        font = ImageFont.truetype(os.path.join(FONTS, font_file), int(self.s(size)))
        kwargs = {"direction": direction} if direction else {}
        self.draw.text((self.s(cx), self.s(cy)), text, font=font, fill=fill, anchor="mm",
                       **kwargs)

    def vertical_gradient(self, top, bottom):
        h = self.image.height
        for y in range(h):
            t = y / max(h - 1, 1)
            c = tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
            self.draw.line([(0, y), (self.image.width, y)], fill=c + (255,))

    def cut(self, mask_canvas):
        """Makes transparent wherever `mask_canvas` is drawn (for holes in tinted shapes)."""
        alpha = self.image.getchannel("A")
        hole = mask_canvas.image.getchannel("A")
        alpha = Image.composite(Image.new("L", alpha.size, 0), alpha, hole)
        self.image.putalpha(alpha)

    def save(self, path, size=None):
        """Writes the picture at its own size, or scaled to `size` (width, height)."""
        small = self.image.resize(size or (self.width, self.height), Image.LANCZOS)
        if CHECK_ONLY:
            CHECKED.append(path)
            if not os.path.exists(path):
                STALE.append(path + " (missing)")
            elif Image.open(path).convert("RGBA").tobytes() != small.tobytes():
                STALE.append(path)
            return
        os.makedirs(os.path.dirname(path), exist_ok=True)
        small.save(path, optimize=True)
        print("wrote", path, f"{small.width}x{small.height}")


def shade(color, factor):
    return tuple(max(0, min(255, int(round(c * factor)))) for c in color[:3]) + (255,)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a[:3], b[:3])) + (255,)


class Iso:
    """Board space seen from above at an angle: x runs down-right, y down-left, z up."""

    def __init__(self, cx, cy, unit):
        self.cx, self.cy, self.unit = cx, cy, unit

    def at(self, x, y, z=0.0):
        u = self.unit
        return (self.cx + (x - y) * u * 0.866, self.cy + (x + y) * u * 0.5 - z * u)

    def box(self, c, x, y, z, w, d, h, color, radius=0.0):
        """A block standing on (x, y, z), w x d x h; lit from the upper left."""
        top = [self.at(x, y, z + h), self.at(x + w, y, z + h), self.at(x + w, y + d, z + h),
               self.at(x, y + d, z + h)]
        left = [self.at(x, y + d, z + h), self.at(x + w, y + d, z + h),
                self.at(x + w, y + d, z), self.at(x, y + d, z)]
        right = [self.at(x + w, y, z + h), self.at(x + w, y + d, z + h),
                 self.at(x + w, y + d, z), self.at(x + w, y, z)]
        c.polygon(left, shade(color, 0.78))
        c.polygon(right, shade(color, 0.62))
        c.polygon(top, shade(color, 1.0))
        # A light rim along the top's front edges reads as a rounded edge.
        rim = mix(shade(color, 1.0), (255, 255, 255), 0.35)
        c.line([top[3], top[2], top[1]], rim, max(1.0, self.unit * 0.035))

    def shadow(self, c, x, y, w, d, spread=0.18, alpha=70):
        layer = Canvas(c.width, c.height)
        steps = 6
        for i in range(steps):
            grow = spread * (steps - i) / steps
            pts = [self.at(x - grow, y - grow), self.at(x + w + grow, y - grow),
                   self.at(x + w + grow, y + d + grow), self.at(x - grow, y + d + grow)]
            layer.polygon(pts, (0, 0, 0, int(alpha / steps)))
        c.image.alpha_composite(layer.image)

    def pawn(self, c, x, y, z, color):
        size = 0.7
        off = (1 - size) / 2
        self.shadow(c, x + off, y + off, size, size)
        self.box(c, x + off, y + off, z, size, size, size, color)

    def bond(self, c, a, b, z, width):
        pa = self.at(a[0] + 0.5, a[1] + 0.5, z)
        pb = self.at(b[0] + 0.5, b[1] + 0.5, z)
        c.line([pa, pb], (46, 46, 56, 255), width)
        c.line([pa, pb], (90, 90, 104, 255), width * 0.35)


RED = (226, 62, 58)
BLUE = (52, 98, 226)


# ---- world pictures ------------------------------------------------------------------------

WORLDS = {
    # name: sky top, sky bottom, tile colour, accent, motif
    "meadow": ((142, 200, 236), (236, 244, 222), (150, 204, 120), (250, 236, 150), "bushes"),
    "glacier": ((150, 190, 236), (236, 244, 252), (214, 232, 246), (160, 210, 240), "ice"),
    "castle": ((236, 190, 150), (250, 234, 214), (200, 192, 182), (150, 104, 70), "towers"),
    "samples": ((170, 196, 230), (240, 238, 232), (232, 230, 222), (200, 200, 200), "none"),
}
NIGHT = ((34, 40, 82), (96, 86, 150))


def stars(c, count, seed_angle):
    for i in range(count):
        # A fixed scatter (golden-angle spiral), the same on every run.
        a = i * 2.39996 + seed_angle
        r = math.sqrt((i + 0.5) / count)
        x = c.width * (0.5 + 0.48 * r * math.cos(a))
        y = c.height * (0.28 + 0.26 * r * math.sin(a))
        size = 1.2 + (i % 3) * 0.8
        c.ellipse(x, y, size, size, fill=(255, 250, 230, 200))


def star_badge(c, cx, cy, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.ellipse(cx, cy, r * 1.35, r * 1.35, fill=(255, 255, 255, 235))
    c.polygon(pts, (246, 186, 44, 255))


def world_picture(name, bonus):
    sky_top, sky_bottom, tile, accent, motif = WORLDS[name]
    c = Canvas(600, 500)
    if bonus:
        c.vertical_gradient(NIGHT[0], NIGHT[1])
        stars(c, 28, 0.7)
        tile = mix(tile, (120, 110, 190), 0.35)
        accent = mix(accent, (120, 110, 190), 0.2)
    else:
        c.vertical_gradient(sky_top, sky_bottom)
    iso = Iso(300, 170, 62)
    board = [(x, y) for x in range(4) for y in range(4) if (x, y) not in ((0, 3), (3, 0))]
    for x, y in sorted(board, key=lambda p: p[0] + p[1]):
        iso.box(c, x + 0.05, y + 0.05, -0.25, 0.9, 0.9, 0.25, tile)
    # Goals: framed tiles in the pawns' colours.
    for (x, y), color in (((3, 3), RED), ((1, 3), BLUE)):
        frame = [iso.at(x + 0.18, y + 0.18), iso.at(x + 0.82, y + 0.18), iso.at(x + 0.82, y + 0.82),
                 iso.at(x + 0.18, y + 0.82)]
        c.line(frame + [frame[0]], color + (255,), 6)
    features = {
        "bushes": [(0, 0, "bush"), (3, 2, "bush"), (2, 0, "flower")],
        "ice": [(0, 0, "spire"), (3, 1, "spire"), (2, 3, "crystal")],
        "towers": [(0, 0, "tower"), (1, 0, "door"), (2, 0, "wall")],
        "none": [],
    }[motif]
    # Back to front; the bond and the pawns where the nearer pawn stands.
    red, blue = (0, 2), (2, 1)
    nearest = max(sum(red), sum(blue))
    for x, y, kind in sorted(features, key=lambda f: f[0] + f[1]):
        if x + y >= nearest:
            continue
        draw_feature(c, iso, x, y, kind, accent)
    iso.bond(c, red, blue, 0.35, 9)
    iso.pawn(c, *red, 0, RED)
    iso.pawn(c, *blue, 0, BLUE)
    for x, y, kind in sorted(features, key=lambda f: f[0] + f[1]):
        if x + y >= nearest:
            draw_feature(c, iso, x, y, kind, accent)
    if bonus:
        star_badge(c, 540, 60, 30)
    return c


def draw_feature(c, iso, x, y, kind, accent):
    if kind == "bush":
        base = iso.at(x + 0.5, y + 0.5, 0.32)
        for dx, dy, r in ((-14, 6, 20), (14, 6, 20), (0, -8, 24)):
            c.ellipse(base[0] + dx, base[1] + dy, r, r * 0.9, fill=(86, 156, 84, 255))
        c.ellipse(base[0] - 6, base[1] - 16, 9, 7, fill=(130, 196, 116, 255))
    elif kind == "flower":
        p = iso.at(x + 0.5, y + 0.5, 0.12)
        for i in range(5):
            a = i * 2 * math.pi / 5
            c.ellipse(p[0] + 11 * math.cos(a), p[1] + 6 * math.sin(a), 8, 6,
                      fill=(255, 255, 255, 255))
        c.ellipse(p[0], p[1], 6, 5, fill=accent[:3] + (255,))
    elif kind == "spire":
        base = iso.at(x + 0.5, y + 0.5, 0)
        top = iso.at(x + 0.5, y + 0.5, 1.6)
        w = 26
        c.polygon([(base[0] - w, base[1]), top, (base[0], base[1] + 12)], (196, 226, 248, 255))
        c.polygon([(base[0], base[1] + 12), top, (base[0] + w, base[1])], (150, 196, 232, 255))
    elif kind == "crystal":
        p = iso.at(x + 0.5, y + 0.5, 0.4)
        c.polygon([(p[0], p[1] - 26), (p[0] + 16, p[1]), (p[0], p[1] + 18), (p[0] - 16, p[1])],
                  (236, 248, 255, 255))
        c.polygon([(p[0], p[1] - 26), (p[0] + 16, p[1]), (p[0], p[1] + 18)],
                  (180, 220, 246, 255))
    elif kind == "tower":
        iso.box(c, x + 0.1, y + 0.1, 0, 0.8, 0.8, 1.5, (150, 146, 152))
        for i in range(3):
            t = 0.1 + i * 0.3
            iso.box(c, x + t, y + 0.1, 1.5, 0.2, 0.2, 0.25, (150, 146, 152))
        for i in range(1, 3):
            t = 0.1 + i * 0.3
            iso.box(c, x + 0.1, y + t, 1.5, 0.2, 0.2, 0.25, (150, 146, 152))
    elif kind == "door":
        iso.box(c, x + 0.08, y + 0.08, 0, 0.84, 0.84, 0.85, accent)
    elif kind == "wall":
        iso.box(c, x + 0.04, y + 0.04, 0, 0.92, 0.92, 1.1, (92, 96, 110))


# ---- tinted icons --------------------------------------------------------------------------

WHITE = (255, 255, 255, 255)
GREY = (200, 200, 200, 255)


def lock_icon():
    c = Canvas(256, 256)
    c.arc(128, 100, 52, 180, 360, WHITE, 24)
    c.line([(76, 100), (76, 126)], WHITE, 24)
    c.line([(180, 100), (180, 126)], WHITE, 24)
    c.rounded(50, 116, 206, 226, 26, fill=WHITE)
    hole = Canvas(256, 256)
    hole.ellipse(128, 160, 17, 17, fill=WHITE)
    hole.line([(128, 166), (128, 196)], WHITE, 14)
    c.cut(hole)
    return c


def restart_icon(size):
    """A ring that turns back on itself: most of a circle, an arrow head at its end."""
    c = Canvas(size, size)
    k = size / 128
    cx, cy, r, w = 64 * k, 68 * k, 38 * k, 14 * k
    start, end = -50, 235  # degrees, clockwise from three o'clock; the gap is at the top
    c.arc(cx, cy, r, start, end, WHITE, w)
    a = math.radians(end)
    p = (cx + r * math.cos(a), cy + r * math.sin(a))
    radial = (math.cos(a), math.sin(a))
    along = (-math.sin(a), math.cos(a))  # the way the ring turns
    head, half = 22 * k, 19 * k
    c.polygon([(p[0] + along[0] * head, p[1] + along[1] * head),
               (p[0] + radial[0] * half, p[1] + radial[1] * half),
               (p[0] - radial[0] * half, p[1] - radial[1] * half)], WHITE)
    return c


def palette_icon():
    c = Canvas(256, 256)
    c.ellipse(128, 128, 108, 96, fill=WHITE)
    hole = Canvas(256, 256)
    hole.ellipse(170, 178, 24, 20, fill=WHITE)  # the thumb hole
    c.cut(hole)
    # Paint wells in grey: the game tints the icon, the wells stay a shade apart.
    for x, y in ((78, 102), (118, 70), (168, 80), (196, 124), (84, 156)):
        c.ellipse(x, y, 17, 17, fill=(150, 150, 150, 255))
    return c


LANGUAGES = [
    # abbreviation, its own short name, font, text direction
    ("en", "EN", "NotoSans-Bold.ttf", None),
    ("es", "ES", "NotoSans-Bold.ttf", None),
    ("fr", "FR", "NotoSans-Bold.ttf", None),
    ("de", "DE", "NotoSans-Bold.ttf", None),
    ("ar", "عربي", "NotoSansArabic-Bold.ttf", "rtl"),
    ("he", "עב", "NotoSansHebrew-Bold.ttf", "rtl"),
]


def language_badge(label, font, direction):
    c = Canvas(256, 256)
    c.rounded(16, 40, 240, 216, 44, fill=WHITE)
    lettering = Canvas(256, 256)
    size = 92 if len(label) <= 2 else 78
    lettering.text(128, 124, label, font, size, WHITE, direction)
    c.cut(lettering)
    return c


def transition_covers():
    """Shapes that grow from the middle until they cover the screen: a rounded square, a
    disc, and two bonded squares (turned at random by the game)."""
    covers = {}
    c = Canvas(512, 512)
    c.rounded(0, 0, 512, 512, 96, fill=WHITE)
    covers["cover_square"] = c
    c = Canvas(512, 512)
    c.ellipse(256, 256, 256, 256, fill=WHITE)
    covers["cover_disc"] = c
    c = Canvas(512, 512)
    c.rounded(0, 0, 512, 512, 120, fill=WHITE)
    inner = Canvas(512, 512)
    # A quiet pattern inside: four grey tiles, the way a board is laid.
    for x, y in ((96, 96), (272, 96), (96, 272), (272, 272)):
        inner.rounded(x, y, x + 144, y + 144, 28, fill=WHITE)
    tiles = Image.new("RGBA", c.image.size, (226, 226, 226, 255))
    c.image.paste(tiles, (0, 0), inner.image.getchannel("A"))
    covers["cover_tiles"] = c
    return covers


# ---- splash pictures and the application icon ----------------------------------------------

def emblem(c, cx, cy, unit):
    """Two bonded blocks on a small board: the game's sign."""
    iso = Iso(cx, cy - unit * 1.2, unit)
    ground = (236, 234, 226)
    for x, y in sorted([(x, y) for x in range(3) for y in range(3)], key=lambda p: p[0] + p[1]):
        iso.box(c, x + 0.06, y + 0.06, -0.22, 0.88, 0.88, 0.22, ground)
    iso.bond(c, (0, 2), (2, 1), 0.35, unit * 0.16)
    iso.pawn(c, 0, 2, 0, RED)
    iso.pawn(c, 2, 1, 0, BLUE)


def splash_logo():
    c = Canvas(800, 800)
    emblem(c, 400, 330, 120)
    c.text(400, 690, "TANDEM", "NotoSans-Bold.ttf", 110, (60, 62, 78, 255))
    return c


def splash_pawns():
    """The two blocks alone, facing each other across the bond (a quiet second picture)."""
    c = Canvas(800, 500)
    iso = Iso(400, 150, 130)
    iso.bond(c, (0, 0), (2, 0), 0.35, 20)
    iso.pawn(c, 0, 0, 0, RED)
    iso.pawn(c, 2, 0, 0, BLUE)
    return c


def app_icon(size):
    c = Canvas(size, size)
    k = size / 256
    bg = Canvas(size, size)
    bg.vertical_gradient((126, 178, 232), (238, 232, 220))
    mask = Canvas(size, size)
    mask.rounded(8 * k, 8 * k, 248 * k, 248 * k, 52 * k, fill=WHITE)
    c.image.paste(bg.image, (0, 0), mask.image.getchannel("A"))
    emblem(c, 128 * k, 142 * k, 37 * k)
    return c


def maskable_icon(size):
    """The icon for launchers that cut their own shape out of it (a circle, a squircle): the
    background fills the whole square, and the emblem stays within the middle circle of 80 %
    of the side that every such shape keeps."""
    c = Canvas(size, size)
    k = size / 256
    c.vertical_gradient((126, 178, 232), (238, 232, 220))
    emblem(c, 128 * k, 108 * k, 34 * k)
    return c


# ---- all of it -----------------------------------------------------------------------------

def main(root):
    images = os.path.join(root, "content", "images")
    # World pictures are decoded when the game starts: small enough to cost little, big enough
    # for the world select on a phone.
    world_size = (480, 400)
    for name in WORLDS:
        world_picture(name, False).save(os.path.join(images, "worlds", name + ".png"), world_size)
        if name != "samples":
            world_picture(name, True).save(
                os.path.join(images, "worlds", name + "_bonus.png"), world_size)
    lock_icon().save(os.path.join(images, "lock.png"))
    restart_icon(128).save(os.path.join(images, "restart.png"))
    palette_icon().save(os.path.join(images, "palette.png"))
    for abr, label, font, direction in LANGUAGES:
        language_badge(label, font, direction).save(
            os.path.join(images, "languages", abr + ".png"))
    for name, cover in transition_covers().items():
        cover.save(os.path.join(images, "transitions", name + ".png"))
    splash_logo().save(os.path.join(images, "splash", "logo.png"), (640, 640))
    splash_pawns().save(os.path.join(images, "splash", "pawns.png"), (640, 400))
    app_icon(256).save(os.path.join(images, "icon.png"))
    app_icon(512).save(os.path.join(images, "icon-512.png"))
    maskable_icon(512).save(os.path.join(images, "icon-maskable-512.png"))
    # The sizes a desktop menu and a task bar ask the icon theme for, each drawn at its size.
    for size in (16, 22, 24, 32, 48, 64, 128):
        app_icon(size).save(os.path.join(root, "packaging", "icons", f"{size}x{size}.png"))


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["--check"]:
        CHECK_ONLY = True
        args = args[1:]
    main(args[0] if args else
         os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")))
    if CHECK_ONLY:
        for path in STALE:
            print("make_art: differs from what the script draws:", path)
        if STALE:
            print("make_art: run tools/art/make_art.sh and commit the pictures")
            sys.exit(1)
        print(f"make_art: {len(CHECKED)} pictures match the script")
