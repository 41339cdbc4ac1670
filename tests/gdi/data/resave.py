#!/usr/bin/env python3
# Re-saves an 8-bit RGB PNG with another encoder than ours: Python's zlib at level 9, each row
# with one of the five PNG filters in turn, as RGBA (colour type 6, every pixel opaque).
#   resave.py IN.png OUT.png
import struct, sys, zlib

def chunks(data):
    p = 8
    while p < len(data):
        n, = struct.unpack('>I', data[p:p + 4])
        yield data[p + 4:p + 8], data[p + 8:p + 8 + n]
        p += 12 + n

def unfilter(raw, w, h, bpp):
    rows, prev, p = [], bytearray(w * bpp), 0
    for _ in range(h):
        f, cur = raw[p], bytearray(raw[p + 1:p + 1 + w * bpp])
        p += 1 + w * bpp
        for i in range(len(cur)):
            a = cur[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            cur[i] = (cur[i] + [0, a, b, (a + b) // 2, paeth(a, b, c)][f]) & 255
        rows.append(cur)
        prev = cur
    return rows

def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c

def filtered(row, prev, f, bpp):
    out = bytearray([f])
    for i in range(len(row)):
        a = row[i - bpp] if i >= bpp else 0
        b, c = prev[i], prev[i - bpp] if i >= bpp else 0
        out.append((row[i] - [0, a, b, (a + b) // 2, paeth(a, b, c)][f]) & 255)
    return out

def chunk(t, d):
    return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d))

data = open(sys.argv[1], 'rb').read()
ihdr = b''.join(d for t, d in chunks(data) if t == b'IHDR')
w, h, depth, ctype = struct.unpack('>IIBB', ihdr[:10])
assert depth == 8 and ctype == 2
rows = unfilter(zlib.decompress(b''.join(d for t, d in chunks(data) if t == b'IDAT')), w, h, 3)
rgba = [bytearray(b for i in range(w) for b in (r[3 * i], r[3 * i + 1], r[3 * i + 2], 255)) for r in rows]
raw, prev = bytearray(), bytearray(w * 4)
for y, r in enumerate(rgba):
    raw += filtered(r, prev, y % 5, 4)
    prev = r
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b'')
open(sys.argv[2], 'wb').write(png)
