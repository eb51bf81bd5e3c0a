// bytes.js - the strings of the notation reader's JavaScript side and the bytes they stand for.
//
// The reader reads bytes. A string is encoded as UTF-8, except that a lone surrogate U+DC80 to
// U+DCFF stands for the byte 0x80 to 0xFF; bytes that are not UTF-8 are decoded the same way.
// It is the convention of the JSON lines' escapes (\udcXX), so every byte sequence survives a
// trip through a string: encode(decode(bytes)) gives the bytes back.

const utf8 = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });
const ESCAPED_BYTE = /(?<![\ud800-\udbff])[\udc80-\udcff]/;

/** The bytes of a string: UTF-8, with U+DC80 to U+DCFF standing alone for bytes 0x80 to 0xFF. */
export function encode(text) {
  if (!ESCAPED_BYTE.test(text)) return utf8.encode(text);
  const out = [];
  let run = 0; // start of the text not yet encoded
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c >= 0xd800 && c <= 0xdbff) {
      const d = text.charCodeAt(i + 1);
      if (d >= 0xdc00 && d <= 0xdfff) i++; // a pair: plain UTF-8
      continue;
    }
    if (c >= 0xdc80 && c <= 0xdcff) {
      out.push(utf8.encode(text.slice(run, i)), Uint8Array.of(c - 0xdc00));
      run = i + 1;
    }
  }
  out.push(utf8.encode(text.slice(run)));
  const bytes = new Uint8Array(out.reduce((n, b) => n + b.length, 0));
  let at = 0;
  for (const b of out) {
    bytes.set(b, at);
    at += b.length;
  }
  return bytes;
}

/** A string of bytes: UTF-8 where they are UTF-8, each other byte as U+DC80 to U+DCFF. */
export function decode(bytes) {
  try {
    return strictUtf8.decode(bytes);
  } catch {
    return decodeEscaping(bytes);
  }
}

// The length of the valid UTF-8 sequence of two or more bytes at b[i], or 0.
function sequenceLength(b, i) {
  const c = b[i];
  const cont = (k, lo = 0x80, hi = 0xbf) => i + k < b.length && b[i + k] >= lo && b[i + k] <= hi;
  if (c >= 0xc2 && c <= 0xdf) return cont(1) ? 2 : 0;
  if (c >= 0xe0 && c <= 0xef) {
    return cont(1, c === 0xe0 ? 0xa0 : 0x80, c === 0xed ? 0x9f : 0xbf) && cont(2) ? 3 : 0;
  }
  if (c >= 0xf0 && c <= 0xf4) {
    return cont(1, c === 0xf0 ? 0x90 : 0x80, c === 0xf4 ? 0x8f : 0xbf) && cont(2) && cont(3)
      ? 4 : 0;
  }
  return 0;
}

function decodeEscaping(b) {
  const parts = [];
  let run = 0;
  for (let i = 0; i < b.length;) {
    if (b[i] < 0x80) {
      i++;
      continue;
    }
    const n = sequenceLength(b, i);
    if (n) {
      i += n;
      continue;
    }
    parts.push(strictUtf8.decode(b.subarray(run, i)), String.fromCharCode(0xdc00 + b[i]));
    run = ++i;
  }
  parts.push(strictUtf8.decode(b.subarray(run)));
  return parts.join('');
}

