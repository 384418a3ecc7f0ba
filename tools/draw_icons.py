#!/usr/bin/env python3
"""Draws the two programs' icons and writes them as ICO files with three images:
32x32 in 16 colours, 16x16 in 16 colours, 32x32 in 256 colours.

    python3 tools/draw_icons.py        # rewrites water/res/Tolvane.ico and duct/res/Merrisk.ico

Only the standard library is used, so the icons can be redrawn on any machine.
"""
import math
import os
import struct

VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def palette256():
    colours = list(VGA16)
    for r in range(6):
        for g in range(6):
            for b in range(6):
                colours.append((r * 51, g * 51, b * 51))
    while len(colours) < 256:
        level = int((len(colours) - 232) * 255 / 23)
        colours.append((level, level, level))
    return colours[:256]


def nearest(colour, palette):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(colour, palette[i])))


def bmp_image(pixels, size, bits, palette):
    """pixels[y][x] is an (r, g, b) tuple or None for transparent."""
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, bits, 0, 0, 0, 0,
                         len(palette), 0)
    pal = b''.join(struct.pack('BBBB', b, g, r, 0) for r, g, b in palette)
    xor_rows, and_rows = [], []
    for y in reversed(range(size)):
        indices = [nearest(p, palette) if p else 0 for p in pixels[y]]
        if bits == 4:
            row = bytes((indices[x] << 4) | indices[x + 1] for x in range(0, size, 2))
        else:
            row = bytes(indices)
        xor_rows.append(row + b'\0' * (-len(row) % 4))
        mask = 0
        for x in range(size):
            mask = (mask << 1) | (1 if pixels[y][x] is None else 0)
        mrow = mask.to_bytes(size // 8, 'big')
        and_rows.append(mrow + b'\0' * (-len(mrow) % 4))
    return header + pal + b''.join(xor_rows) + b''.join(and_rows)


def write_ico(path, images):
    """images: list of (size, bits, palette, pixels)."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for size, bits, palette, pixels in images:
        blob = bmp_image(pixels, size, bits, palette)
        colours = len(palette) if len(palette) < 256 else 0
        entries.append(struct.pack('<BBBBHHII', size, size, colours, 0, 1, bits, len(blob),
                                   offset))
        blobs.append(blob)
        offset += len(blob)
    with open(path, 'wb') as out:
        out.write(struct.pack('<HHH', 0, 1, len(images)) + b''.join(entries) + b''.join(blobs))


def canvas(size, fill=None):
    return [[fill for _ in range(size)] for _ in range(size)]


def tile(size, face, edge):
    """A square tile with a one-pixel edge and transparent corners."""
    img = canvas(size)
    for y in range(size):
        for x in range(size):
            corner = (x in (0, size - 1)) and (y in (0, size - 1))
            if corner:
                continue
            border = x in (0, size - 1) or y in (0, size - 1)
            img[y][x] = edge if border else face
    return img


def water(size, rich):
    face = (224, 240, 255) if rich else (255, 255, 255)
    img = tile(size, face, (0, 0, 128))
    lines = 4 if size == 32 else 3
    colours = [(0, 64, 192), (0, 128, 224), (0, 96, 208), (0, 160, 240)] if rich else \
        [(0, 0, 255)] * 4
    for i in range(lines):
        base = (i + 1) * size / (lines + 1)
        for y in range(2, size - 2):
            x = base + (size / 16) * math.sin(2 * math.pi * y / (size / 2) + i)
            for dx in ((0, 1) if size == 32 else (0,)):
                xi = int(round(x)) + dx
                if 1 <= xi < size - 1:
                    img[y][xi] = colours[i]
    return img


def duct(size, rich):
    face = (255, 255, 240) if rich else (255, 255, 255)
    img = tile(size, face, (64, 64, 64) if rich else (0, 0, 0))
    m = 3 if size == 32 else 2
    # the frame
    for t in range(m, size - m):
        img[m][t] = img[size - m - 1][t] = (128, 128, 128)
        img[t][m] = img[t][size - m - 1] = (128, 128, 128)
    # the rising curve
    inner = size - 2 * m - 3
    for i in range(inner * 4):
        u = i / (inner * 4 - 1)
        x = m + 1 + u * inner
        y = size - m - 2 - (u ** 2) * inner
        colour = (208, 32, 32) if rich else (255, 0, 0)
        for dy in ((0, 1) if size == 32 else (0,)):
            yi, xi = int(round(y)) - dy, int(round(x))
            if m < yi < size - m - 1 and m < xi < size - m - 1:
                img[yi][xi] = colour
    return img


def make(path, draw):
    pal256 = palette256()
    write_ico(path, [
        (32, 4, VGA16, draw(32, False)),
        (16, 4, VGA16, draw(16, False)),
        (32, 8, pal256, draw(32, True)),
    ])


if __name__ == '__main__':
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    os.makedirs(os.path.join(root, 'water', 'res'), exist_ok=True)
    os.makedirs(os.path.join(root, 'duct', 'res'), exist_ok=True)
    make(os.path.join(root, 'water', 'res', 'Tolvane.ico'), water)
    make(os.path.join(root, 'duct', 'res', 'Merrisk.ico'), duct)
