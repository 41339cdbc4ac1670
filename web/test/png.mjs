// Reads the PNG files that the native scene runner writes (8-bit RGB or RGBA, any filter):
// { cx, cy, rgba } with four bytes per pixel.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

export function readPng(path) {
  return readPngBuffer(readFileSync(path), path);
}

// The same from the bytes of a PNG file (a browser's screenshot).
export function readPngBuffer(buf, path = 'the picture') {
  if (buf.readUInt32BE(0) !== 0x89504e47) throw new Error(`${path}: not a PNG file`);
  let cx = 0, cy = 0, channels = 0;
  const idat = [];
  for (let p = 8; p < buf.length;) {
    const len = buf.readUInt32BE(p), type = buf.toString('latin1', p + 4, p + 8);
    const data = buf.subarray(p + 8, p + 8 + len);
    if (type === 'IHDR') {
      cx = data.readUInt32BE(0);
      cy = data.readUInt32BE(4);
      const depth = data[8], colour = data[9];
      channels = { 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || data[12] !== 0) throw new Error(`${path}: only 8-bit RGB or RGBA, not interlaced`);
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    p += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = cx * channels;
  const rows = Buffer.alloc(cy * stride);
  for (let y = 0; y < cy; y++) {
    const filter = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? row[i - channels] : 0, b = up[i], c = i >= channels ? up[i - channels] : 0;
      let v = src[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[i] = v & 255;
    }
  }
  const rgba = Buffer.alloc(cx * cy * 4);
  for (let i = 0; i < cx * cy; i++) {
    rgba[4 * i] = rows[i * channels];
    rgba[4 * i + 1] = rows[i * channels + 1];
    rgba[4 * i + 2] = rows[i * channels + 2];
    rgba[4 * i + 3] = channels === 4 ? rows[i * channels + 3] : 255;
  }
  return { cx, cy, rgba };
}
