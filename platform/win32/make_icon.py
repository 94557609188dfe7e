#!/usr/bin/env python3
"""Draws the program's icon, the presence lamp on a dark tile, and writes it as a .ico file.

Each size is drawn for itself on the pixel grid, so that the small ones stay sharp: the lamp's
edges fall on whole pixels and only the tile's round corners are smoothed. The output depends on
nothing but this file: the same bytes on every run.

    make_icon.py OUTPUT.ico
    make_icon.py --png SIZE OUTPUT.png     (one size alone, to look at)
"""
import struct
import sys
import zlib

SIZES = (16, 20, 24, 32, 48, 256)

TILE = (0x20, 0x20, 0x20)
TILE_EDGE = (0x5A, 0x5A, 0x5A)
OUTLINE = (0x00, 0x00, 0x00)
LIME = (0x00, 0xFF, 0x00)
LIME_LIGHT = (0xB8, 0xFF, 0xB8)
LIME_SHADE = (0x00, 0xB4, 0x00)


def tile_coverage(size, radius, x, y, inset):
    """The share (0..1) of pixel (x, y) inside the rounded square inset by `inset` pixels."""
    lo, hi = inset, size - inset
    r = radius - inset
    samples = 4
    inside = 0
    for sy in range(samples):
        for sx in range(samples):
            px = x + (sx + 0.5) / samples
            py = y + (sy + 0.5) / samples
            if not (lo <= px <= hi and lo <= py <= hi):
                continue
            cx = min(max(px, lo + r), hi - r)
            cy = min(max(py, lo + r), hi - r)
            if (px - cx) ** 2 + (py - cy) ** 2 <= r * r:
                inside += 1
    return inside / (samples * samples)


def draw(size):
    """Rows of (r, g, b, a) pixels, top row first."""
    radius = max(2.0, size / 8)
    edge = max(1, round(size / 32))
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            outer = tile_coverage(size, radius, x, y, 0)
            inner = tile_coverage(size, radius, x, y, edge)
            rgb = tuple(round(e + (t - e) * inner) for e, t in zip(TILE_EDGE, TILE)) if outer else (0, 0, 0)
            row.append((*rgb, round(255 * outer)))
        pixels.append(row)

    # The lamp: an upright rectangle with a dark outline, as on the tool window, a third of the
    # tile wide and three quarters high, on whole pixels.
    line = max(1, round(size / 16))
    width = max(6, round(size * 0.375))
    width += (size - width) % 2
    height = size - 2 * max(2, round(size / 8))
    left = (size - width) // 2
    top = (size - height) // 2
    for y in range(top, top + height):
        for x in range(left, left + width):
            border = x < left + line or x >= left + width - line or y < top + line or y >= top + height - line
            if border:
                rgb = OUTLINE
            elif size >= 24 and x < left + line + max(1, round(size / 24)) and y < top + height - 2 * line:
                rgb = LIME_LIGHT  # light falling on the lamp's left side
            elif size >= 32 and y >= top + height - line - max(1, round(size / 16)):
                rgb = LIME_SHADE  # and its foot in shadow
            else:
                rgb = LIME
            pixels[y][x] = (*rgb, 255)
    return pixels


def png(pixels):
    size = len(pixels)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def dib(pixels):
    """A 32-bit bitmap as icons store it: bottom row first, then the 1-bit transparency mask."""
    size = len(pixels)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask_stride = (size + 31) // 32 * 4
    mask = b""
    for row in reversed(pixels):
        bits = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + mask


def ico():
    images = [png(draw(size)) if size >= 256 else dib(draw(size)) for size in SIZES]
    offset = 6 + 16 * len(images)
    out = struct.pack("<HHH", 0, 1, len(images))
    for size, image in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def main(args):
    if len(args) == 1:
        with open(args[0], "wb") as f:
            f.write(ico())
    elif len(args) == 3 and args[0] == "--png":
        with open(args[2], "wb") as f:
            f.write(png(draw(int(args[1]))))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
