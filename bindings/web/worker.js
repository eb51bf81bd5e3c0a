// worker.js - parses for the page away from its thread: one request at a time, answered with
// the result, the errors placed in the editor's text, the chosen output's bytes with the
// starts of its lines (handed over, not copied), and the picture.
import { parse, ready, version } from './tavreader.js';

const utf8Length = (c) => (c < 0x80 ? 1 : c < 0x800 ? 2 : 3);

// Where the errors' byte offsets fall in the text (UTF-16 indices), as encode() lays the
// text out: UTF-8, a surrogate pair as four bytes, a lone U+DC80-U+DCFF as its one byte.
function placeErrors(text, errors) {
  const order = errors.map((e, i) => i).sort((a, b) => errors[a].offset - errors[b].offset);
  let index = 0;
  let bytes = 0;
  for (const i of order) {
    const target = errors[i].offset;
    while (bytes < target && index < text.length) {
      const c = text.charCodeAt(index);
      if (c >= 0xd800 && c <= 0xdbff && index + 1 < text.length) {
        const d = text.charCodeAt(index + 1);
        if (d >= 0xdc00 && d <= 0xdfff) {
          bytes += 4;
          index += 2;
          continue;
        }
      }
      bytes += c >= 0xdc80 && c <= 0xdcff ? 1 : utf8Length(c);
      index += 1;
    }
    errors[i].index = index;
    errors[i].end = tokenEnd(text, index);
  }
}

// The end of the token that starts at i: a run of name characters, or one character.
const NAME = /[\p{L}\p{N}_#&\\]/u;
function tokenEnd(text, i) {
  if (i >= text.length) return i;
  const first = text.codePointAt(i);
  let j = i + (first > 0xffff ? 2 : 1);
  if (!NAME.test(String.fromCodePoint(first))) return j;
  while (j < text.length) {
    const c = text.codePointAt(j);
    if (!NAME.test(String.fromCodePoint(c)) || c === 0x5c) break;
    j += c > 0xffff ? 2 : 1;
  }
  return j;
}

// Where the lines of bytes start (a final line end starts no line), and the longest line's
// length: what the page's text view needs to draw only the lines in sight.
function lineStarts(bytes) {
  let starts = new Uint32Array(1024);
  let n = 1; // starts[0] = 0
  let longest = 0;
  for (let at = bytes.indexOf(10); at !== -1; at = bytes.indexOf(10, at + 1)) {
    longest = Math.max(longest, at - starts[n - 1]);
    if (at + 1 === bytes.length) break;
    if (n === starts.length) {
      const grown = new Uint32Array(starts.length * 2);
      grown.set(starts);
      starts = grown;
    }
    starts[n++] = at + 1;
  }
  if (!bytes.length) n = 0;
  else longest = Math.max(longest, bytes.length - starts[n - 1]);
  return { starts: starts.slice(0, n), longest };
}

self.onmessage = async ({ data }) => {
  const { id, text, mode, output, name, pictureLimit } = data;
  await ready(); // after a parse that ran out of memory, the reader is made anew
  const start = performance.now();
  try {
    const r = parse(text, {
      mode,
      name,
      title: name,
      pictureLimit,
      events: false,
      trace: output === 'trace',
      jsonl: output === 'jsonl',
      bytes: true,
    });
    placeErrors(text, r.errors);
    const bytes = output === 'trace' ? r.trace : r.jsonl;
    const { starts, longest } = lineStarts(bytes);
    self.postMessage({
      id,
      result: r.result,
      resultName: r.resultName,
      errors: r.errors,
      output,
      bytes,
      lines: starts,
      longest,
      svg: r.svg,
      counts: r.counts,
      picture: r.picture,
      parseMs: performance.now() - start,
    }, [bytes.buffer, starts.buffer]);
  } catch (e) {
    self.postMessage({ id, failure: String(e.message ?? e) });
  }
};

self.postMessage({ ready: true, version });
