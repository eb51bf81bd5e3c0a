// worker.js - parses for the page away from its thread: one request at a time, answered with
// the result, the errors placed in the editor's text, the chosen output and the picture.
import { parse, version } from './tavreader.js';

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

self.onmessage = ({ data }) => {
  const { id, text, mode, output, name, pictureLimit } = data;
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
    });
    placeErrors(text, r.errors);
    self.postMessage({
      id,
      result: r.result,
      resultName: r.resultName,
      errors: r.errors,
      output,
      text: output === 'trace' ? r.trace : r.jsonl,
      svg: r.svg,
      counts: r.counts,
      picture: r.picture,
      parseMs: performance.now() - start,
    });
  } catch (e) {
    self.postMessage({ id, failure: String(e.message ?? e) });
  }
};

self.postMessage({ ready: true, version });
