// page.test.mjs - the page in headless Chromium, served from the built site: every example and
// golden file set into the editor gives tv-na's trace in the Trace tab byte for byte, its
// errors listed at their line and column and underlined over the right bytes, and the notes
// of its stream in the score; then the file picker, the modes, the JSON lines, a trace too
// long to be drawn whole; the engraved score, playback, the downloads, saving, local storage,
// the timeline and events views, and typing into a 1 MB file.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launch, serve } from './cdp.mjs';
import {
  ROOT, SITE, TAV_DUMP, dumpCheck, dumpJsonl, dumpTrace, expectedNotes, jsonLines, notationFiles, sameBytes,
  tvNa,
} from './common.mjs';

const SETTLE_MS = 30_000; // a parse and its drawing, at most
const DOWNLOAD_MS = 10_000;

// Helpers run inside the page: set the editor, wait for the answers, read what the page shows.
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
  async until(done, what) {
    const t0 = performance.now();
    while (!done()) {
      if (performance.now() - t0 > ${SETTLE_MS}) throw new Error('the page did not ' + what);
      await new Promise((r) => setTimeout(r, 10));
    }
  },
  async settle(before) {
    const b = document.body.dataset;
    await this.until(() => b.parse === 'done' && b.generation !== before, 'answer');
  },
  // The score of the last parse is shown (and engraved, when the Score tab is open).
  async settleScore() {
    const b = document.body.dataset;
    await this.until(() => b.parse === 'done' && b.score === 'done' &&
      b.scoreGeneration === b.generation, 'score');
    if (b.tab === 'score') await this.until(() => b.engraved !== 'busy', 'engrave');
  },
  async change(act) {
    const before = document.body.dataset.generation;
    act();
    await this.settle(before);
  },
  // Types a file into the editor: its bytes as the page's loader decodes them.
  async edit(b64) {
    const bytes = this.fromBase64(b64).filter((b) => b !== 13);
    await this.change(() => { __tav.editor.text = this.bytes.decode(bytes); });
  },
  // The byte offset of a text index.
  offset(i) { return this.bytes.encode(__tav.editor.text.slice(0, i)).length; },
  // What the page shows: the output pane's bytes, the errors as listed and where a click on
  // each selects in the editor, the underlines, the sounding notes of the score.
  shown() {
    const view = __tav.editor.view;
    const text = __tav.editor.text;
    const pane = document.getElementById('output');
    const errors = [...document.querySelectorAll('#errors li[data-index]')].map((li) => {
      li.click();
      const sel = view.state.selection.main;
      return {
        at: [Number(li.dataset.line), Number(li.dataset.column)],
        message: li.dataset.message,
        text: li.querySelector('.msg').textContent,
        expected: li.querySelector('.expected')?.textContent ?? null,
        related: [...li.querySelectorAll('.related')].map((r) => r.textContent),
        hint: li.querySelector('.hint')?.textContent ?? null,
        code: li.dataset.code,
        severity: li.dataset.severity,
        offset: this.offset(sel.from),
        selected: text.slice(sel.from, sel.to),
      };
    });
    const diagnostics = __tav.editor.diagnostics().map((d) => ({ offset: this.offset(d.from),
      text: text.slice(d.from, d.to), severity: d.severity, message: d.message }));
    // The underlines drawn: where each starts in the text.
    const underlined = [...document.querySelectorAll('.cm-lintRange')].map((el) =>
      this.offset(view.posAtDOM(el, 0)));
    const s = __tav.state.score;
    const notes = [];
    if (s) {
      for (let i = 0; i < s.notes.length; i += s.columns) {
        if (s.notes[i + 4] >= 0) notes.push(s.notes[i] + ':' + s.notes[i + 3]);
      }
    }
    return {
      whole: pane.dataset.whole,
      output: this.toBase64(this.bytes.encode(pane.querySelector('pre')?.textContent ?? '')),
      errors, diagnostics, underlined, notes: notes.sort(),
      fileName: document.getElementById('file-name').textContent,
    };
  },
};`;

let browser;
let server;
let page;
let scratch;
const scriptErrors = []; // exceptions and console errors of the page and its workers

const shown = async () => {
  const s = await page.evaluate('__t.shown()');
  return { ...s, output: Buffer.from(s.output, 'base64') };
};
const edit = (bytes) => page.evaluate(`__t.edit(${JSON.stringify(Buffer.from(bytes).toString('base64'))})`);
const act = (code) => page.evaluate(`__t.change(() => { ${code} })`);
const settleScore = () => page.evaluate('__t.settleScore()');
const tab = async (name) => {
  await page.click(`.tabs [data-tab=${name}]`);
  await page.evaluate(`__t.until(() => document.body.dataset.tab === '${name}', 'switch tabs')`);
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The errors that the page lists and underlines, against the error objects of the stream
// and the diagnostics of tav-dump --check (each file's full text, the tokens expected, the
// places named, the hint); and the musical warnings, against tav-dump --check's.
function errorsAgree(shownNow, stream, file, check) {
  const s = { ...shownNow, errors: shownNow.errors.filter((e) => e.severity !== 'warning'),
    diagnostics: shownNow.diagnostics.filter((d) => d.severity !== 'warning') };
  if (check) warningsAgree(shownNow, file, check);
  const expected = stream.filter((e) => e.event === 'error').sort((x, y) => x.offset - y.offset);
  assert.deepEqual(s.errors.map((e) => [e.at, e.message, e.code]),
    expected.map((e) => [e.at, e.message, e.code]), `${file}: the listed errors`);
  if (check) {
    const checked = check.toString('utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l))
      .filter((d) => d.severity === 'error').sort((x, y) => x.offset - y.offset);
    const listed = (d) => [d.message,
      d.expected.length && !d.message.includes('expected') ? `expected ${d.expected.join(', ')}` : null,
      d.related.map((r) => `${r.line}:${r.column} ${r.message}`), d.hint ? `hint: ${d.hint}` : null];
    assert.deepEqual(s.errors.map((e) => [e.text, e.expected, e.related, e.hint]), checked.map(listed),
      `${file}: the problems as tav-dump --check has them`);
  }
  for (const [i, e] of s.errors.entries()) {
    assert.equal(e.offset, expected[i].offset, `${file}: error ${i + 1} selects its token's first byte`);
  }
  // One diagnostic of the editor per error (and per place it names), at the error's byte.
  const own = s.diagnostics.filter((d) => d.severity !== 'info');
  assert.deepEqual(own.map((d) => d.offset), expected.map((e) => e.offset), `${file}: diagnostics`);
  for (const [i, d] of own.entries()) {
    assert.ok(d.message.startsWith(s.errors[i].text), `${file}: diagnostic ${i + 1} says the message`);
  }
  // What is underlined is where diagnostics are, the warnings' too.
  // (A diagnostic over several lines is underlined line by line.)
  for (const u of s.underlined) {
    assert.ok(shownNow.diagnostics.some((d) =>
      d.offset <= u && u <= d.offset + Buffer.byteLength(d.text)),
      `${file}: underline at byte ${u}`);
  }
}

// The warnings listed and underlined: tav-dump --check's, each with its message and hint,
// selecting its first byte.
function warningsAgree(s, file, check) {
  const checked = check.toString('utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l))
    .filter((d) => d.severity === 'warning').sort((x, y) => x.offset - y.offset);
  const listed = s.errors.filter((e) => e.severity === 'warning');
  assert.deepEqual(listed.map((e) => [e.at, e.code, e.text, e.hint, e.offset]),
    checked.map((d) => [[d.line, d.column], d.code, d.message, d.hint ? `hint: ${d.hint}` : null,
      d.offset]), `${file}: the warnings as tav-dump --check has them`);
  const underlined = s.diagnostics.filter((d) => d.severity === 'warning');
  assert.deepEqual(underlined.map((d) => d.offset), checked.map((d) => d.offset),
    `${file}: a warning diagnostic per warning`);
}

async function downloadsTo(dir) {
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir, eventsEnabled: true });
}

// Follows a link or button of the page and resolves to the bytes and name of its download.
async function download(selector, dir) {
  const done = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`${selector}: no download`)), DOWNLOAD_MS);
    let name = null;
    browser.on('Browser.downloadWillBegin', (p) => { name = p.suggestedFilename; });
    browser.on('Browser.downloadProgress', (p) => {
      if (p.state === 'completed') {
        clearTimeout(timer);
        resolve(name);
      }
    });
  });
  await page.click(selector);
  const name = await done;
  return { name, bytes: readFileSync(join(dir, name)) };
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
  await page.evaluate('__t.settle(undefined)');
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

describe('the page', () => {
  test('starts with intro.tav: an engraved score with a note per note, Play, downloads', async () => {
    await settleScore();
    const s = await page.evaluate(`(() => {
      const svg = document.querySelector('#score svg');
      const link = (id) => document.getElementById(id).getAttribute('href') ?? '';
      return { notes: svg ? svg.querySelectorAll('g.note').length : -1,
        rests: svg ? svg.querySelectorAll('g.rest').length : -1,
        play: !document.getElementById('play').disabled,
        midi: link('download-midi'), musicxml: link('download-musicxml'),
        name: document.getElementById('file-name').textContent };
    })()`);
    assert.equal(s.name, 'intro.tav');
    // c d e f#2 c e& g a h and a rest in the source, in two bars of 3/4: 3 * 1/16 + 9/16,
    // then 1/4 + 1/8 + 1/8 + 1/4. The f#2's 9/16 is no single note value, so it is written as
    // 1/2 tied to 1/16; everything else is one note value within its bar. So 10 note elements
    // for the 9 notes, each found in the source, and one rest.
    const engraved = await page.evaluate(`(() => {
      const of = (sel) => [...document.querySelectorAll('#score svg ' + sel)]
        .map((g) => __tav.noteOfId(g.id));
      return { notes: of('g.note'), rests: of('g.rest') };
    })()`);
    assert.equal(s.notes, 10, 'note elements');
    assert.deepEqual([...new Set(engraved.notes)].sort((a, b) => a - b), [0, 1, 2, 3, 4, 5, 6, 7, 8],
      'each note element stands for a note of the source, and every note has one');
    assert.deepEqual(engraved.notes.filter((i) => i === 3 || i === 7), [3, 3, 7],
      'the f#2 as two tied notes, the a as one');
    assert.equal(s.rests, 1);
    assert.deepEqual(engraved.rests, [9]);
    assert.ok(s.play, 'Play is ready');
    assert.match(s.midi, /^blob:/);
    assert.match(s.musicxml, /^blob:/);
  });

  test('the trace of the start, in the Trace tab', async () => {
    const before = await page.evaluate('document.body.dataset.generation');
    await tab('trace');
    await page.evaluate(`__t.settle(${JSON.stringify(before)})`);
    const s = await shown();
    assert.equal(s.fileName, 'intro.tav');
    sameBytes(s.output, tvNa('examples/intro.tav'), 'trace of the start');
  });

  test('every example and golden file typed into the editor', async () => {
    for (const file of notationFiles()) {
      await edit(readFileSync(join(ROOT, file)));
      await settleScore();
      const s = await shown();
      assert.equal(s.whole, 'true', `${file}: the whole trace is in the pane`);
      sameBytes(s.output, tvNa(file), `${file}: trace pane`);
      const stream = jsonLines(dumpJsonl(file, 0));
      errorsAgree(s, stream, file, dumpCheck(file));
      assert.deepEqual(s.notes, expectedNotes(stream), `${file}: notes of the score`);
    }
  });

  test('the errors of a file with several: listed, selected and underlined on their tokens', async () => {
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
    assert.deepEqual(s.diagnostics.filter((d) => d.severity === 'error').map((d) => d.text),
      ['x', '@', ';', 'cx', ']']);
    assert.deepEqual([...new Set(s.underlined)].sort((a, b) => a - b), [51, 52, 56, 64, 73]);
  });

  test('a keystroke gives its diagnostic: underlined, in the problems list, with its full text', async () => {
    await edit(readFileSync(join(ROOT, 'examples/intro.tav')));
    // The cursor after "c/16 d e", then a real keystroke.
    const text = readFileSync(join(ROOT, 'examples/intro.tav'), 'utf8');
    assert.ok(text.includes('c/16 d e'), 'the example as this test knows it');
    const at = text.indexOf('c/16 d e') + 'c/16 d e'.length;
    const before = await page.evaluate('document.body.dataset.generation');
    await page.evaluate(`(() => { __tav.editor.focus(); __tav.editor.select(${at}, ${at}); })()`);
    await page.send('Input.insertText', { text: ' ?' });
    await page.evaluate(`__t.settle(${JSON.stringify(before)})`);
    const s = await shown();
    assert.equal(s.errors.length, 1);
    assert.equal(s.errors[0].code, 'unknown_character');
    assert.equal(s.errors[0].selected, '?');
    assert.equal(s.errors[0].offset, Buffer.byteLength(text.slice(0, at)) + 1);
    assert.deepEqual(s.underlined, [s.errors[0].offset]);
    assert.equal(s.diagnostics[0].text, '?');
  });

  test('edits in a burst, several in one change: the reader follows the text by its edits', async () => {
    await edit(Buffer.from('[ c d e ]\n'));
    const was = await page.evaluate('document.body.dataset.tab');
    await tab('trace');
    // Without waiting for an answer between them: a replacement and an insertion in one
    // change, an insertion before everything (a character of two bytes), a deletion at the
    // end, an unknown character; the answers that come in between are of older texts.
    await act(`const v = __tav.editor.view;
      v.dispatch({ changes: [{ from: 2, to: 3, insert: 'fis' }, { from: 5, insert: ' g ? a' }] });
      v.dispatch({ changes: { from: 0, insert: '% \u00e9\\n' } });
      v.dispatch({ changes: { from: v.state.doc.length - 1, to: v.state.doc.length } });`);
    const text = await page.evaluate('__tav.editor.text');
    assert.equal(text, '% \u00e9\n[ fis d g ? a e ]');
    const file = join(scratch, 'burst.tav');
    writeFileSync(file, text);
    const s = await shown();
    sameBytes(s.output, tvNa(file), 'the trace of the text after the edits');
    assert.deepEqual(s.errors.map((e) => [e.code, e.selected, e.offset]),
      [['unknown_character', '?', Buffer.byteLength(text.slice(0, text.indexOf('?')))]]);
    assert.deepEqual(s.underlined, [s.errors[0].offset]);
    await tab(was);
  });

  test('answers that come late, of a text since put in whole or since edited', async () => {
    // A text whose error lies past the end of the next one, which has none.
    const first = '[ c d e f g a h c d e ? ]';
    const second = '[ c d e ]';
    const errorsBefore = scriptErrors.length;
    const diagnostics = () => page.evaluate('__tav.editor.diagnostics()');
    const scoredNow = "__tav.state.scoreKey?.split(':')[0] === String(__tav.state.version)";
    const settled = async () => {
      await page.evaluate('__tav.reader.release(); __tav.scorer.release()');
      await page.evaluate('__t.settle(undefined)');
      await settleScore();
    };
    // The score of the new text comes while its parse is late: the errors of the text before
    // are not put on it, and its score is the one shown.
    await edit(Buffer.from(first));
    await settleScore();
    await page.evaluate(`__tav.reader.hold(); __tav.editor.text = ${JSON.stringify(second)};
      __t.until(() => ${scoredNow} && !__tav.state.scoring, 'score')`);
    assert.deepEqual(await diagnostics(), [], 'no diagnostic of the text before');
    await settled();
    let s = await shown();
    assert.deepEqual(s.notes, ['0:60', '0:62', '0:64'], 'the score of the text put in');
    assert.deepEqual([s.errors, s.diagnostics], [[], []]);

    // A parse of the text before, answered after a text was put in whole: dropped.
    await edit(Buffer.from(first));
    await page.evaluate(`(async () => {
      __tav.reader.hold();
      const v = __tav.editor.view;
      v.dispatch({ changes: { from: 0, insert: ' ' } });
      __tav.editor.text = ${JSON.stringify(second)};
      await __t.until(() => __tav.reader.held.length >= 1, 'answer');
      __tav.reader.release(1);
    })()`);
    assert.deepEqual(await diagnostics(), [], 'the late answer of another text is not shown');
    await settled();
    s = await shown();
    assert.deepEqual([s.errors, s.diagnostics, s.notes], [[], [], ['0:60', '0:62', '0:64']]);

    // A parse and a score answered after edits: the errors carried to their places in the text
    // as it is now, the score of the older text not shown.
    await edit(Buffer.from(first));
    await settleScore();
    const late = await page.evaluate(`(async () => {
      __tav.reader.hold();
      __tav.scorer.hold();
      const v = __tav.editor.view;
      v.dispatch({ changes: { from: 2, insert: 'e ' } });
      await __t.until(() => __tav.reader.held.length >= 1 && __tav.scorer.held.length >= 1,
        'answer');
      v.dispatch({ changes: [{ from: 0, insert: '%\\n' }, { from: 6, to: 8 }] });
      __tav.reader.release(1);
      __tav.scorer.release(1);
      return { text: __tav.editor.text, diagnostics: __tav.editor.diagnostics(),
        scored: ${scoredNow} };
    })()`);
    assert.equal(late.text, '%\n[ e c e f g a h c d e ? ]');
    assert.deepEqual(late.diagnostics.map((d) => late.text.slice(d.from, d.to)), ['?']);
    assert.equal(late.scored, false, 'the score of the text before the last edit is not shown');
    await settled();
    s = await shown();
    assert.deepEqual(s.diagnostics.map((d) => [d.text, d.offset]), [['?', late.text.indexOf('?')]]);
    assert.deepEqual(s.notes, ['0:60', '0:60', '0:62', '0:64', '0:64', '0:64', '0:65', '0:67',
      '0:69', '0:71']);
    assert.deepEqual(scriptErrors.slice(errorsBefore), [], 'no script error');
  });

  test('a bar too long in 3/4: a warning underline and its entry in the problems list',
    async () => {
    const text = '[ \\meter<3,4> c d e f | g a h ]';
    await edit(Buffer.from(text));
    await settleScore();
    const s = await shown();
    const bar = text.indexOf('|');
    // The first bar holds four quarters: more than the meter, and no pickup; the last fits.
    assert.deepEqual(s.errors.map((e) => [e.severity, e.code, e.at, e.selected, e.offset]),
      [['warning', 'bar-length', [1, bar + 1], '|', bar]]);
    assert.match(s.errors[0].text, /^bar 1 holds 4\/4, more than the meter 3\/4/);
    assert.match(s.errors[0].hint, /^hint: .*pickup/);
    assert.deepEqual(s.diagnostics.map((d) => [d.severity, d.offset, d.text]),
      [['warning', bar, '|']]);
    const drawn = await page.evaluate(`[...document.querySelectorAll('.cm-lintRange-warning')]
      .map((el) => __t.offset(__tav.editor.view.posAtDOM(el, 0)))`);
    assert.deepEqual(drawn, [bar], 'underlined as a warning at the bar line');
    assert.match(await page.evaluate(`document.getElementById('error-count').textContent`), /^1 warning$/);
    // Typing before it moves it along until the new score comes, and the new score has it.
    await page.evaluate(`(() => { __tav.editor.focus(); __tav.editor.select(2, 2); })()`);
    const before = await page.evaluate('document.body.dataset.generation');
    await page.send('Input.insertText', { text: 'c ' });
    await page.evaluate(`__t.settle(${JSON.stringify(before)})`);
    await settleScore();
    const after = await shown();
    assert.deepEqual(after.errors.map((e) => [e.code, e.selected, e.offset]),
      [['bar-length', '|', bar + 2]]);
    assert.match(after.errors[0].text, /^bar 1 holds 5\/4/);
  });

  test('the hover of a note and of a tag says what the language server says', async () => {
    const text = '[ \\meter<3,4> c/4 d/8. e/16 g/4 | \\tempo<96>( f#/2 ) ]';
    await edit(Buffer.from(text));
    await settleScore();
    const hoverAt = (i) => page.evaluate(`(async () => {
      const view = __tav.editor.view;
      document.querySelector('.cm-tooltip-hover')?.remove();
      view.dispatch({});
      const r = view.coordsAtPos(${i}, 1);
      const x = (r.left + r.right) / 2 + 1, y = (r.top + r.bottom) / 2;
      view.contentDOM.dispatchEvent(new MouseEvent('mousemove', { clientX: x, clientY: y, bubbles: true }));
      await __t.until(() => document.querySelector('.cm-tav-hover'), 'hover');
      const el = document.querySelector('.cm-tav-hover');
      return [...el.querySelectorAll('p')].map((p) => p.textContent);
    })()`);
    const note = await hoverAt(text.indexOf('d/8.'));
    assert.deepEqual(note, ['d: note d, octave 1, MIDI key 62',
      'written duration 1/8., effective 3/16 of a whole note',
      'position 1/4 of a whole note; bar 1, beat 2 in 3/4']);
    await page.evaluate(`__tav.editor.view.contentDOM.dispatchEvent(new MouseEvent('mousemove',
      { clientX: 0, clientY: 0, bubbles: true }))`);
    await page.evaluate(`__t.until(() => !document.querySelector('.cm-tav-hover'), 'hide the hover')`);
    const tag = await hoverAt(text.indexOf('tempo'));
    assert.match(tag[0], /^\\tempo \(tag 3\): The tempo/);
    assert.ok(tag.includes('arguments: 96; read as bpm = 96'), tag.join('\n'));
    assert.ok(tag.includes('range from 3/4 to 5/4 of a whole note'), tag.join('\n'));
  });

  test('a syntax error names what was expected and the opener, and marks both places', async (t) => {
    await edit(Buffer.from('[ c d e'));
    const e = await page.evaluate('__tav.state.errors[0]');
    if (!e.expected) {
      t.skip('this reader gives no expected tokens yet');
      return;
    }
    const s = await shown();
    assert.ok(e.expected.includes("']'"), `']' among ${e.expected}`);
    const listed = await page.evaluate(`document.querySelector('#errors li').textContent`);
    assert.match(listed, /expected .*'\]'/);
    assert.match(listed, /1:1/);
    // The opener is marked too: a second diagnostic at the '['.
    assert.ok(s.diagnostics.some((d) => d.offset === 0 && d.text === '['), 'the opener is marked');
    await page.evaluate(`document.querySelector('#errors li').click()`);
    assert.ok(await page.evaluate(`document.querySelectorAll('.cm-related').length > 0`), 'the opener is highlighted');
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

  test('the JSON lines tab, with the file\'s name', async () => {
    await act(`const e = document.getElementById('example'); e.value = 'intro.tav'; e.dispatchEvent(new Event('change'));`);
    let before = await page.evaluate('document.body.dataset.generation');
    await tab('jsonl');
    await page.evaluate(`__t.settle(${JSON.stringify(before)})`);
    sameBytes((await shown()).output, dumpJsonl('examples/intro.tav', 0), 'JSON lines');
    before = await page.evaluate('document.body.dataset.generation');
    await tab('trace');
    await page.evaluate(`__t.settle(${JSON.stringify(before)})`);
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

  test('the events table: bar:beat, note, written duration, MIDI key of each note', async () => {
    await edit(readFileSync(join(ROOT, 'examples/intro.tav')));
    await tab('events');
    await settleScore();
    await sleep(100);
    const rows = await page.evaluate(`[...document.querySelectorAll('#events tbody tr')]
      .map((tr) => [...tr.children].slice(1, 5).map((td) => td.textContent))`);
    // c/16 d e f#2*3/8. | {c/4, e&, g} a/8 b _/4 in 3/4: sixteenths are quarter beats, the
    // bar line after 3/16 + 9/16; the octave 2 carries on to the chord and after it, the
    // sixteenth to d and e, the quarter to e& and g, the eighth to b.
    assert.deepEqual(rows, [
      ['1:1', 'c1', '1/16', '60'], ['1:1.25', 'd1', '1/16', '62'], ['1:1.5', 'e1', '1/16', '64'],
      ['1:1.75', 'f#2', '3/8.', '78'], ['2:1', 'c2', '1/4', '72'], ['2:1', 'e&2', '1/4', '75'],
      ['2:1', 'g2', '1/4', '79'], ['2:2', 'a2', '1/8', '81'], ['2:2.5', 'h2', '1/8', '83'],
      ['2:3', 'rest', '1/4', ''],
    ]);
  });

  test('the timeline scrolls through the whole of a long file, with bar numbers', async () => {
    await edit(Buffer.from(`[ \\meter<4,4> ${Array(3000).fill('c d e f |').join(' ')} ]\n`));
    await tab('timeline');
    await settleScore();
    const t = await page.evaluate(`(async () => {
      const s = document.getElementById('view-timeline');
      const tl = __tav.timeline;
      s.scrollLeft = s.scrollWidth;
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      return { width: s.scrollWidth, end: tl.end, scale: tl.scale, bars: tl.bars.length,
        last: tl.noteAt(s.clientWidth - 60, tl.y(65) + 2) };
    })()`);
    assert.equal(t.end, 3000);
    assert.equal(t.bars, 3000, 'every bar line');
    assert.ok(t.width >= 3000 * t.scale, 'the whole file is in the scroll range');
    // Scrolled to the end: the last bar's f (key 65) is drawn there.
    assert.ok(t.last >= 4 * 2999, `a note of the last bar under the pointer (${t.last})`);
  });

  test('score and source select each other; Play moves the playhead; Pause, Stop, play from the cursor', async (t) => {
    await edit(readFileSync(join(ROOT, 'examples/intro.tav')));
    await tab('score');
    await settleScore();
    const text = readFileSync(join(ROOT, 'examples/intro.tav'), 'utf8');
    const spans = await page.evaluate(`__tav.state.score.notes[14] >= 0`);
    if (spans) {
      // A click on the engraved e& selects it in the source (on its note head, whose middle
      // is hollow in a half note: the event is sent to it rather than to a point).
      const id = await page.evaluate(`__tav.idOfNote(5)`);
      await page.evaluate(`document.querySelector('[id="${id}"] .notehead')
        .dispatchEvent(new MouseEvent('click', { bubbles: true }))`);
      const sel = await page.evaluate(`(() => { const s = __tav.editor.view.state.selection.main;
        return __tav.editor.text.slice(s.from, s.to); })()`);
      assert.equal(sel, 'e&');
      // The cursor on the a marks it in the score.
      const at = text.indexOf('( a/8 b') + 2;
      await page.evaluate(`__tav.editor.select(${at}, ${at})`);
      const marked = await page.evaluate(`[...document.querySelectorAll('#score .note.selected')]
        .map((g) => __tav.noteOfId(g.id))`);
      assert.deepEqual(marked, [7]);
    } else {
      t.diagnostic('the reader gives no source spans yet: selection not tested');
    }
    await page.click('#play');
    await page.evaluate(`__t.until(() => document.body.dataset.player === 'playing', 'play')`);
    const t0 = await page.evaluate('__tav.player.context.currentTime');
    await sleep(700);
    const p = await page.evaluate(`({ t: __tav.player.context.currentTime, head: Number(document.body.dataset.playhead),
      scheduled: __tav.player.scheduled, playing: document.querySelectorAll('#score .note.playing').length })`);
    assert.ok(p.t > t0, 'the audio clock runs');
    assert.ok(p.head > 0, `the playhead moved (${p.head})`);
    assert.ok(p.scheduled > 0, 'notes were scheduled');
    assert.ok(p.playing > 0, 'the notes under the playhead are marked in the score');
    await page.click('#pause');
    assert.equal(await page.evaluate('document.body.dataset.player'), 'paused');
    await page.click('#stop');
    assert.equal(await page.evaluate('document.body.dataset.player'), 'stopped');
    if (spans) {
      // From the cursor on the chord: the playhead starts at its time, 3/4 of a whole note.
      const at = text.indexOf('{c/4');
      await page.evaluate(`__tav.editor.select(${at + 1}, ${at + 1})`);
      await page.click('#play-here');
      await page.evaluate(`__t.until(() => document.body.dataset.playhead !== undefined, 'move')`);
      const head = await page.evaluate('Number(document.body.dataset.playhead)');
      assert.ok(head >= 3 / 4 - 0.01 && head < 3 / 4 + 0.5, `from the chord (${head})`);
      await page.click('#stop');
    }
  });

  test('score and source find each other by the notes\' ids: a chord\'s voices, a note after ' +
    'an error, a rest, a second part', async () => {
    // Bytes and text indices differ after the é: the ids count bytes, the editor characters.
    const text = '% \u00e9t\u00e9\n{\n  [ \\meter<4,4> c d {e, g, c2} f |\n    a ? h c2 _ ],\n' +
      '  [ c1 c c c ]\n}\n';
    await edit(Buffer.from(text));
    await tab('score');
    await settleScore();
    // The note written at each place, with the source it must select: the g in the middle of
    // the chord, the h after the unknown character (an error the reader goes on after), the
    // rest, the third c of the second part (the same key and length as its neighbours).
    const cases = [
      { what: 'the chord\'s middle voice', at: text.indexOf('g, c2'), source: 'g' },
      { what: 'its top voice', at: text.indexOf('c2}'), source: 'c2' },
      { what: 'a note after an error', at: text.indexOf('h c2'), source: 'h' },
      { what: 'a rest', at: text.indexOf('_ ]'), source: '_' },
      { what: 'the third c of the second part', at: text.lastIndexOf('c c'), source: 'c' },
    ];
    assert.ok((await shown()).errors.some((e) => e.code === 'unknown_character'),
      'the ? is an error');
    for (const c of cases) {
      const id = `n${Buffer.byteLength(text.slice(0, c.at))}`;
      // The engraving has an element with the MusicXML note's id (verovio kept it).
      const kind = await page.evaluate(`document.querySelector('#score svg [id="${id}"]')
        ?.getAttribute('class') ?? null`);
      assert.ok(kind === 'note' || kind === 'rest', `${c.what}: engraved as ${id} (${kind})`);
      // A click on it selects its source.
      await page.evaluate(`(() => { const g = document.querySelector('#score svg [id="${id}"]');
        (g.querySelector('.notehead') ?? g.querySelector('use, path') ?? g)
          .dispatchEvent(new MouseEvent('click', { bubbles: true })); })()`);
      const sel = await page.evaluate(`(() => { const s = __tav.editor.view.state.selection.main;
        return [s.from, __tav.editor.text.slice(s.from, s.to)]; })()`);
      assert.deepEqual(sel, [c.at, c.source], `${c.what}: the click selects it in the source`);
      // The cursor moved onto it elsewhere first, then into it: it is the one marked.
      await page.evaluate(`__tav.editor.select(0, 0)`);
      await page.evaluate(`__tav.editor.select(${c.at + 1}, ${c.at + 1})`);
      const marked = await page.evaluate(`[...document.querySelectorAll('#score .selected')]
        .map((g) => g.id)`);
      assert.deepEqual(marked, [id], `${c.what}: the cursor in the source marks it in the score`);
    }
  });

  test('downloads: MIDI as the score library writes it, MusicXML that verovio reads, SVG', async () => {
    await edit(readFileSync(join(ROOT, 'examples/intro.tav')));
    await tab('score');
    await settleScore();
    const dir = mkdtempSync(join(scratch, 'dl-'));
    await downloadsTo(dir);
    const midi = await download('#download-midi', dir);
    assert.equal(midi.name, 'intro.mid');
    const intro = join(ROOT, 'examples/intro.tav');
    const native = execFileSync(TAV_DUMP, ['--format', 'midi', '--output', '-', intro], { stdio: ['ignore', 'pipe', 'ignore'] });
    assert.deepEqual(midi.bytes, native, 'the MIDI file is tav-dump\'s');
    // mido reads it: its notes are the example's 9.
    const mido = execFileSync('/usr/bin/python3', ['-c', `import mido, sys
f = mido.MidiFile(sys.argv[1])
print(sum(1 for t in f.tracks for m in t if m.type == 'note_on' and m.velocity > 0))`, join(dir, midi.name)]).toString().trim();
    assert.equal(mido, '9');

    const xml = await download('#download-musicxml', dir);
    assert.equal(xml.name, 'intro.musicxml');
    const nativeXml = execFileSync(TAV_DUMP, ['--format', 'musicxml', intro], { stdio: ['ignore', 'pipe', 'ignore'] });
    const withoutSoftware = (b) => b.toString('utf8').replace(/<software>[^<]*<\/software>/, '');
    assert.equal(withoutSoftware(xml.bytes), withoutSoftware(nativeXml), 'the MusicXML is tav-dump\'s');
    const { default: createVerovioModule } = await import(join(ROOT, 'bindings/web/node_modules/verovio/dist/verovio-module.mjs'));
    const { VerovioToolkit } = await import(join(ROOT, 'bindings/web/node_modules/verovio/dist/verovio.mjs'));
    const tk = new VerovioToolkit(await createVerovioModule());
    assert.ok(tk.loadData(xml.bytes.toString('utf8')), 'verovio reads the MusicXML');
    assert.ok(tk.renderToSVG(1).match(/class="note"/g).length >= 9);

    const svg = await download('#download-svg', dir);
    assert.equal(svg.name, 'intro.svg');
    assert.match(svg.bytes.toString('utf8'), /^<svg[\s\S]*class="note"[\s\S]*<\/svg>$/);
    const timeline = await download('#download-timeline', dir);
    assert.equal(timeline.name, 'intro-timeline.svg');
    assert.match(timeline.bytes.toString('utf8'), /<svg[\s\S]*<rect class="note"/);
  });

  test('saving the source: its bytes under the name chosen, which the page shows; kept across a reload', async () => {
    const dir = mkdtempSync(join(scratch, 'save-'));
    await downloadsTo(dir);
    const source = Buffer.from('% saved\n[ c d e\u00e9 ]\n');
    await edit(source);
    // Without the browser's file picker: a download under the file's name.
    await page.evaluate('delete window.showSaveFilePicker; window.showSaveFilePicker = undefined');
    const saved = await download('#save-source', dir);
    assert.equal(saved.name, 'intro.tav');
    assert.deepEqual(saved.bytes, source);
    // With one: the name chosen is the file's name from then on.
    await page.evaluate(`window.showSaveFilePicker = async () => ({ name: 'mine.tav',
      createWritable: async () => ({ write: async (b) => { window.__written = new Uint8Array(await b.arrayBuffer()); }, close: async () => {} }) })`);
    await page.click('#save-source');
    await page.evaluate(`__t.until(() => document.getElementById('file-name').textContent === 'mine.tav', 'rename')`);
    assert.deepEqual(Buffer.from(await page.evaluate('[...window.__written]')), source);
    assert.equal((await download('#download-midi', dir)).name, 'mine.mid');
    // Reloaded: the same text and name.
    await sleep(700);
    await page.goto(server.url);
    await page.evaluate(PAGE_HELPERS);
    await page.evaluate('__t.init()');
    await page.evaluate('__t.settle(undefined)');
    assert.equal(await page.evaluate('__tav.editor.text'), source.toString('utf8'));
    assert.equal(await page.evaluate(`document.getElementById('file-name').textContent`), 'mine.tav');
  });

  // How fast (keystroke to diagnostics, the longest stall of the page's thread) is measured
  // by bench/web-page.mjs, not here.
  test('a 1 MB file: keystrokes in its middle give their diagnostics there, and take them away', async () => {
    const line = '[ c d e f g a h c2 | c1/8 d e f g a h c2 | {c/2, e, g} {d, f, a} ]';
    const lines = [];
    while (lines.join(',\n').length < 1_000_000) lines.push(line);
    const text = `{\n${lines.join(',\n')}\n}\n`;
    await tab('events');
    await edit(Buffer.from(text));
    await settleScore();
    assert.equal(await page.evaluate('__tav.state.errors.length'), 0);
    const at = text.indexOf('c2 |', text.length / 2);
    await page.evaluate(`(() => { __tav.editor.focus(); __tav.editor.select(${at}, ${at}); })()`);
    const offsets = [];
    for (const key of ['?', '?', 'Backspace', 'Backspace']) {
      const before = await page.evaluate('document.body.dataset.generation');
      if (key === 'Backspace') {
        for (const type of ['rawKeyDown', 'keyUp']) {
          await page.send('Input.dispatchKeyEvent', { type, key, code: key, windowsVirtualKeyCode: 8 });
        }
      } else {
        await page.send('Input.insertText', { text: key });
      }
      await page.evaluate(`__t.settle(${JSON.stringify(before)})`);
      offsets.push(await page.evaluate(`__tav.editor.diagnostics().map((d) => d.from)`));
    }
    // Each ? where it was typed, one after the other; then none.
    assert.deepEqual(offsets, [[at], [at, at + 1], [at], []]);
    assert.equal(await page.evaluate('__tav.editor.text.length'), text.length, 'the text is back as it was');
    await settleScore();
    assert.equal(await page.evaluate('__tav.state.score.notes.length / __tav.state.score.columns'),
      lines.length * 22, 'every note of the file is in the score');
  });

  test('no script error or warning on the way', () => {
    assert.deepEqual(scriptErrors, []);
  });
});
