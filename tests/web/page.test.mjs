// page.test.mjs - the page in headless Chromium, served from the built site: every example and
// golden file set into the editor gives tv-na's trace in the output pane byte for byte, its
// errors listed at their line and column and marked over the right bytes, and the notes of
// its stream in the timeline; then the file picker, the modes, the JSON lines and a trace too
// long to be drawn whole.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launch, serve } from './cdp.mjs';
import {
  ROOT, SITE, dumpJsonl, dumpTrace, expectedNotes, jsonLines, notationFiles, sameBytes, tvNa,
} from './common.mjs';

const SETTLE_MS = 30_000; // a parse and its drawing, at most

// Helpers run inside the page: set the editor, wait for the answer, read what the page shows.
// Bytes cross the protocol as base64, so that no string conversion touches them.
const PAGE_HELPERS = `window.__t = {
  bytes: null,
  async init() { this.bytes = await import('./bytes.js'); },
  toBase64(b) {
    let s = '';
    for (let i = 0; i < b.length; i += 0x8000) s += String.fromCharCode(...b.subarray(i, i + 0x8000));
    return btoa(s);
  },
  fromBase64(s) { return Uint8Array.from(atob(s), (c) => c.charCodeAt(0)); },
  async settle(before) {
    const t0 = performance.now();
    while (!(document.body.dataset.parse === 'done' && document.body.dataset.generation !== before)) {
      if (performance.now() - t0 > ${SETTLE_MS}) throw new Error('no answer from the page');
      await new Promise((r) => setTimeout(r, 10));
    }
  },
  async change(act) {
    const before = document.body.dataset.generation;
    act();
    await this.settle(before);
  },
  // Types a file into the editor: its bytes as the page's loader decodes them.
  async edit(b64) {
    const bytes = this.fromBase64(b64).filter((b) => b !== 13);
    const source = document.getElementById('source');
    const code = document.getElementById('code');
    await this.change(() => {
      source.textContent = this.bytes.decode(bytes);
      code.scrollTop = 0;
      code.scrollLeft = 0;
      source.dispatchEvent(new Event('input', { bubbles: true }));
    });
  },
  // What the page shows: the output pane's bytes, the errors as listed and where a click on
  // each selects in the editor, the marks, the notes of the picture.
  shown() {
    const source = document.getElementById('source');
    const code = document.getElementById('code');
    const text = source.textContent;
    const pane = document.getElementById('output');
    const utf8 = (s) => this.bytes.encode(s).length;
    const marks = [...document.querySelectorAll('#marks .mark')].map((m) => ({
      offset: utf8(text.slice(0, Number(m.dataset.start))),
      text: text.slice(Number(m.dataset.start), Number(m.dataset.end)),
      top: parseFloat(m.style.top),
    }));
    const errorLines = [...document.querySelectorAll('#gutter .has-error')].map((d) => Number(d.textContent));
    // A click on an error selects its token: where the selection starts is where the page
    // placed it.
    const errors = [...document.querySelectorAll('#errors li[data-index]')].map((li) => {
      li.click();
      // The editor holds its text in one text node: offsets in it are text indices.
      const range = getSelection().getRangeAt(0);
      const at = (node, offset) => node === source ? (offset ? text.length : 0) : offset;
      const start = at(range.startContainer, range.startOffset), end = at(range.endContainer, range.endOffset);
      return {
        at: [Number(li.dataset.line), Number(li.dataset.column)],
        message: li.querySelector('.msg').textContent,
        code: li.dataset.code,
        offset: utf8(text.slice(0, start)),
        selected: text.slice(start, end),
        inEditor: source.contains(range.startContainer),
      };
    });
    const notes = [...document.querySelectorAll('#picture svg rect.note')]
      .map((r) => r.dataset.seq + ':' + r.dataset.key).sort();
    return {
      whole: pane.dataset.whole,
      output: this.toBase64(this.bytes.encode(pane.querySelector('pre').textContent)),
      errors, marks, notes,
      fileName: document.getElementById('file-name').textContent,
      errorLines,
      lineHeight: parseFloat(getComputedStyle(source).lineHeight),
      paddingTop: parseFloat(getComputedStyle(source).paddingTop),
      linesInSight: Math.floor((code.clientHeight - parseFloat(getComputedStyle(source).paddingTop)) /
        parseFloat(getComputedStyle(source).lineHeight)),
    };
  },
};`;

let browser;
let server;
let page;
let scratch;
const scriptErrors = []; // exceptions and console errors of the page and its worker

const shown = async () => {
  const s = await page.evaluate('__t.shown()');
  return { ...s, output: Buffer.from(s.output, 'base64') };
};
const edit = (bytes) => page.evaluate(`__t.edit(${JSON.stringify(Buffer.from(bytes).toString('base64'))})`);
const act = (code) => page.evaluate(`__t.change(() => { ${code} })`);

// The errors that the page lists and marks, against the error objects of the stream.
function errorsAgree(s, stream, file) {
  const expected = stream.filter((e) => e.event === 'error')
    .sort((x, y) => x.offset - y.offset);
  assert.deepEqual(s.errors.map((e) => [e.at, e.message, e.code]),
    expected.map((e) => [e.at, e.message, e.code]), `${file}: the listed errors`);
  for (const [i, e] of s.errors.entries()) {
    assert.ok(e.inEditor, `${file}: error ${i + 1} selects in the editor`);
    assert.equal(e.offset, expected[i].offset, `${file}: error ${i + 1} selects its token's first byte`);
  }
  // A mark stands over its error's token, on the error's line of the textarea (whose lines
  // are lineHeight apart); every error on a line in sight has one, and its line number is
  // flagged in the gutter.
  const marked = new Map(s.marks.map((m) => [m.offset, m]));
  for (const e of expected) {
    const m = marked.get(e.offset);
    if (e.at[0] <= s.linesInSight) assert.ok(m, `${file}: the error at ${e.at} has a mark`);
    if (m) assert.equal(m.top, s.paddingTop + (e.at[0] - 1) * s.lineHeight, `${file}: mark of ${e.at}`);
  }
  assert.equal(marked.size, s.marks.length, `${file}: one mark per place`);
  for (const m of s.marks) assert.ok(expected.some((e) => e.offset === m.offset), `${file}: mark at byte ${m.offset}`);
  const lines = new Set(expected.map((e) => e.at[0]));
  for (const l of lines) if (l <= s.linesInSight) assert.ok(s.errorLines.includes(l), `${file}: line ${l} flagged`);
  for (const l of s.errorLines) assert.ok(lines.has(l), `${file}: line ${l} flagged for no error`);
}

before(async () => {
  scratch = mkdtempSync(join(tmpdir(), 'tav-page-'));
  server = await serve(SITE);
  browser = await launch();
  page = browser.page;
  page.on('Runtime.exceptionThrown', (p) => scriptErrors.push(p.exceptionDetails.exception?.description ?? p.exceptionDetails.text));
  page.on('Runtime.consoleAPICalled', (p) => {
    if (p.type === 'error' || p.type === 'warning') scriptErrors.push(p.args.map((a) => a.value ?? a.description).join(' '));
  });
  await page.goto(server.url);
  await page.evaluate(PAGE_HELPERS);
  await page.evaluate('__t.init()');
  await page.evaluate(`__t.settle(undefined)`);
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

describe('the page', () => {
  test('starts with the example intro.tav and its trace', async () => {
    const s = await shown();
    assert.equal(s.fileName, 'intro.tav');
    sameBytes(s.output, tvNa('examples/intro.tav'), 'trace of the start');
    assert.ok(s.notes.length > 0, 'the picture has notes');
  });

  test('every example and golden file typed into the editor', async () => {
    for (const file of notationFiles()) {
      await edit(readFileSync(join(ROOT, file)));
      const s = await shown();
      assert.equal(s.whole, 'true', `${file}: the whole trace is in the pane`);
      sameBytes(s.output, tvNa(file), `${file}: trace pane`);
      const stream = jsonLines(dumpJsonl(file, 0));
      errorsAgree(s, stream, file);
      assert.deepEqual(s.notes, expectedNotes(stream), `${file}: notes of the picture`);
    }
  });

  test('the errors of a file with several: listed, selected and marked on their tokens', async () => {
    // Characters of two, three and four bytes before them: columns and offsets count bytes.
    await edit(Buffer.from('% errors, after "é€😀"\n{\n  [ \\text<"€"> c d\tx@ e ;\n    g cx f\n  ] ]\n}\n'));
    const s = await shown();
    // What the reader says of it: an unknown note name x (reported after the token that
    // follows it), the unknown characters @ and ;, the unknown name cx, the stray ].
    assert.deepEqual(s.errors.map((e) => [e.at, e.code, e.selected, e.offset]), [
      [[3, 22], 'unknown_note_name', 'x', 51],
      [[3, 23], 'unknown_character', '@', 52],
      [[3, 27], 'unknown_character', ';', 56],
      [[4, 7], 'unknown_note_name', 'cx', 64],
      [[5, 5], 'unknown_character', ']', 73],
    ]);
    assert.deepEqual(s.marks.map((m) => m.text), ['x', '@', ';', 'cx', ']']);
    assert.deepEqual(s.errorLines, [3, 4, 5]);
  });

  test('files opened with the file picker keep their bytes (carriage returns dropped)', async () => {
    const { root: documentNode } = await page.send('DOM.getDocument');
    const { nodeId } = await page.send('DOM.querySelector', { nodeId: documentNode.nodeId, selector: '#open' });
    for (const file of ['tests/golden/run/lone-cr.tav', 'tests/golden/run/crlf.tav',
      'tests/golden/scanner/unknown-bytes.tav']) {
      const before = await page.evaluate('document.body.dataset.generation');
      await page.send('DOM.setFileInputFiles', { nodeId, files: [join(ROOT, file)] });
      await page.evaluate(`__t.settle(${JSON.stringify(before)})`);
      const s = await shown();
      assert.equal(s.fileName, basename(file));
      sameBytes(s.output, tvNa(file), `${file}: trace pane`);
    }
  });

  test('each mode of the list, and another', async () => {
    await edit(readFileSync(join(ROOT, 'examples/intro.tav')));
    for (const mode of ['2', '11', '13', '0']) {
      await act(`const m = document.getElementById('mode'); m.value = '${mode}'; m.dispatchEvent(new Event('change'));`);
      sameBytes((await shown()).output, dumpTrace('examples/intro.tav', Number(mode)), `mode ${mode}`);
    }
    await act(`const m = document.getElementById('mode'); m.value = 'other'; m.dispatchEvent(new Event('change'));
      const o = document.getElementById('mode-other'); o.value = '7';`);
    sameBytes((await shown()).output, dumpTrace('examples/intro.tav', 7), 'mode 7');
    await act(`const m = document.getElementById('mode'); m.value = '0'; m.dispatchEvent(new Event('change'));`);
  });

  test('the JSON lines instead of the trace, with the file\'s name', async () => {
    await act(`const e = document.getElementById('example'); e.value = 'intro.tav'; e.dispatchEvent(new Event('change'));`);
    await act(`document.querySelector('input[name=output][value=jsonl]').click();`);
    sameBytes((await shown()).output, dumpJsonl('examples/intro.tav', 0), 'JSON lines');
    await act(`document.querySelector('input[name=output][value=trace]').click();`);
    sameBytes((await shown()).output, tvNa('examples/intro.tav'), 'trace again');
  });

  test('a trace too long to draw whole shows the lines in sight, wherever it is scrolled', async () => {
    const file = join(scratch, 'long.tav');
    writeFileSync(file, `{\n${Array(2500).fill('[c d e f g a h c]').join(',\n')}\n}\n`);
    const expected = tvNa(file).toString('utf8').split('\n').slice(0, -1);
    await edit(readFileSync(file));
    const visible = async (scroll) => page.evaluate(`(async () => {
      const pane = document.getElementById('output');
      pane.scrollTop = ${scroll};
      pane.dispatchEvent(new Event('scroll'));
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      const pre = pane.querySelector('pre');
      const lineHeight = parseFloat(getComputedStyle(pre).lineHeight);
      const first = Math.round(new DOMMatrix(getComputedStyle(pre).transform).m42 / lineHeight);
      return { whole: pane.dataset.whole, first, lines: pre.textContent.split('\\n'),
        top: Math.floor(pane.scrollTop / lineHeight), height: Math.ceil(pane.clientHeight / lineHeight),
        scrollHeight: pane.scrollHeight, lineHeight };
    })()`);
    for (const scroll of [0, 200_000, 1e9]) {
      const v = await visible(scroll);
      assert.equal(v.whole, 'false');
      // The drawn lines are the trace's own from the first drawn one, and cover the view.
      const drawn = v.lines.filter((l, i) => i < v.lines.length - 1 || l !== '');
      assert.deepEqual(drawn, expected.slice(v.first, v.first + drawn.length), `scrolled to ${scroll}`);
      assert.ok(v.first <= v.top && v.first + drawn.length >= Math.min(expected.length, v.top + v.height),
        `scrolled to ${scroll}: lines ${v.top} to ${v.top + v.height} are drawn`);
    }
    const last = await visible(1e9);
    assert.equal(last.first + last.lines.filter(Boolean).length, expected.length, 'the last line is reached');
  });

  test('no script error or warning on the way', () => {
    assert.deepEqual(scriptErrors, []);
  });
});
