#!/usr/bin/env python3
"""Sets PNG pictures side by side at half their size, with a margin, into one PNG: the README's strip.

Usage: montage.py OUT.png IN.png...   (8-bit RGB or RGBA pictures of one size, as quellan-playtest writes them)
"""
import struct
import sys
import zlib

MARGIN = 12
BACKGROUND = (0xFF, 0xF6, 0xE3)  # the kit's cream


def read_png(path):
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise SystemExit(f"{path}: only 8-bit RGB or RGBA pictures without interlacing")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def halve(width, height, rows):
    half = []
    for y in range(0, height - 1, 2):
        top, bottom = rows[y], rows[y + 1]
        half.append([tuple((top[x][c] + top[x + 1][c] + bottom[x][c] + bottom[x + 1][c]) // 4 for c in range(3))
                     for x in range(0, width - 1, 2)])
    return half


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for pixel in row for v in pixel) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                   chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    pictures = [halve(*read_png(path)) for path in sys.argv[2:]]
    height = max(len(p) for p in pictures) + 2 * MARGIN
    rows = [[BACKGROUND] * MARGIN for _ in range(height)]
    for picture in pictures:
        picture_width = len(picture[0])
        for y in range(height):
            inside = MARGIN <= y < MARGIN + len(picture)
            rows[y] += (picture[y - MARGIN] if inside else [BACKGROUND] * picture_width) + [BACKGROUND] * MARGIN
    write_png(sys.argv[1], rows)


main()
