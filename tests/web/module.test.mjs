// module.test.mjs - the WebAssembly reader's JavaScript module under Node: for every example and
// golden file, in every mode of the page, the trace equals tv-na's (mode 0) and tav-dump's
// byte for byte, the JSON lines equal tav-dump's, and the objects match the lines.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  MODES, ROOT, SITE, dumpCheck, dumpJsonl, dumpMusicXml, dumpTrace, expectedNotes, jsonLines, notationFiles, sameBytes,
  tvNa,
} from './common.mjs';

const tav = await import(pathToFileURL(join(SITE, 'tavreader.js')).href);

describe('every file in every mode', () => {
  for (const file of notationFiles()) {
    test(file, () => {
      const bytes = readFileSync(join(ROOT, file));
      for (const mode of MODES) {
        const r = tav.parse(bytes, { mode, name: basename(file) });
        const expected = mode === 0 ? tvNa(file) : dumpTrace(file, mode);
        sameBytes(tav.encode(r.trace), expected, `trace, mode ${mode}`);
        const lines = dumpJsonl(file, mode);
        sameBytes(tav.encode(r.jsonl), lines, `JSON lines, mode ${mode}`);
        // The objects are the lines between begin and end; the errors are those of them.
        const objects = jsonLines(lines);
        assert.deepEqual(r.events, objects.slice(1, -1), `events, mode ${mode}`);
        // The errors are those objects, with the rest of the reader's record as tav-dump
        // --check --format json has it.
        const streamFields = ({ event, line, char, message, code, offset, at }) =>
          ({ event, line, char, message, code, offset, at });
        assert.deepEqual(r.errors.map(streamFields), r.events.filter((e) => e.event === 'error'),
          `errors, mode ${mode}`);
        const checked = dumpCheck(file, mode).toString('utf8').split('\n').filter(Boolean)
          .map((l) => JSON.parse(l)).filter((d) => d.severity === 'error');
        const byOffset = (x, y) => x.offset - y.offset;
        assert.deepEqual([...r.errors].sort(byOffset).map((e) => [e.offset, e.length, e.text, e.expected,
          e.related, e.hint]), checked.sort(byOffset).map((d) => [d.offset, d.length, d.message,
          d.expected, d.related, d.hint ?? '']), `the errors' full records, mode ${mode}`);
        assert.equal(r.result, objects.at(-1).result, `result, mode ${mode}`);
        if (mode === 0) {
          const keys = [...r.svg.matchAll(/<rect class="note" data-seq="(\d+)" data-key="(-?\d+)"/g)]
            .map((m) => `${m[1]}:${m[2]}`).sort();
          assert.deepEqual(keys, expectedNotes(r.events), 'notes of the timeline');
        }
      }
      // The same file as a string: the bytes that are not UTF-8 travel as U+DC80 to U+DCFF.
      const asText = tav.parse(tav.decode(bytes), { svg: false, events: false, jsonl: false });
      sameBytes(tav.encode(asText.trace), tvNa(file), 'trace of the file as a string');
    });
  }
});

describe('strings and bytes', () => {
  test('every byte survives decode and encode', () => {
    const all = Uint8Array.from({ length: 256 }, (_, i) => i);
    // Valid UTF-8 with a byte order mark, then a bad continuation, a surrogate, a code point
    // above U+10FFFF and a cut sequence.
    const mixed = Buffer.concat([Buffer.from('\ufeffé€😀'),
      Buffer.from([0xc3, 0x28, 0xed, 0xa0, 0x80, 0xf4, 0x90, 0x80, 0x80, 0xe2, 0x82])]);
    for (const bytes of [all, mixed, new Uint8Array(0)]) {
      assert.deepEqual(tav.encode(tav.decode(bytes)), new Uint8Array(bytes));
    }
    // Valid UTF-8 decodes as itself, a byte order mark included; other bytes as U+DCxx.
    assert.equal(tav.decode(Buffer.from('\ufeffa€😀')), '\ufeffa€😀');
    assert.equal(tav.decode(Uint8Array.of(0x61, 0xff, 0xc3)), 'a\udcff\udcc3');
    // A lone surrogate outside U+DC80-U+DCFF is no byte: UTF-8's replacement, as TextEncoder has it.
    assert.deepEqual(tav.encode('\ud800x\udc00'), Uint8Array.of(0xef, 0xbf, 0xbd, 0x78, 0xef, 0xbf, 0xbd));
    assert.deepEqual(tav.encode('\ud800\udc80'), new Uint8Array(Buffer.from('\u{10080}')));
  });

  test('a string argument with bytes that are not UTF-8 keeps them in trace and JSON lines', () => {
    const bytes = Buffer.concat([Buffer.from('[ \\text<"'), Buffer.from([0xe9, 0x80]), Buffer.from('"> c ]')]);
    const r = tav.parse(bytes);
    assert.match(r.trace, /na_getTagArgString\(1\)="\udce9\udc80"/);
    assert.match(r.jsonl, /"value":"\\udce9\\udc80"/);
    assert.equal(tav.encode(r.trace).includes(0xe9), true);
  });
});

describe('outputs and options', () => {
  const intro = readFileSync(join(ROOT, 'examples/intro.tav'));

  test('outputs left out are null, and the counts are the stream\'s', () => {
    const r = tav.parse(intro, { trace: false, jsonl: false, events: false, svg: false });
    assert.deepEqual([r.trace, r.jsonl, r.events, r.svg, r.picture], [null, null, null, null, null]);
    assert.equal(r.result, 0);
    assert.equal(r.resultName, 'ok');
    const all = tav.parse(intro);
    const count = (name) => all.events.filter((e) => e.event === name).length;
    assert.deepEqual(all.counts, {
      notes: count('note'), chords: count('chordEnd'), tags: count('tagStart'),
      errors: count('error'), callbacks: all.events.length,
      sounding: all.events.filter((e) => e.event === 'note' && e.pc >= 0).length,
    });
    assert.equal(all.counts.sounding, 9); // the rest is no note that sounds
  });

  test('the file name goes into the begin and end lines, the title into the picture', () => {
    const r = tav.parse(intro, { name: 'a "b".tav', title: 'T<1>' });
    assert.equal(r.jsonl.split('\n')[0], '{"event":"begin","file":"a \\"b\\".tav"}');
    assert.match(r.jsonl, /\{"event":"end","file":"a \\"b\\".tav","result":0\}\n$/);
    assert.match(r.svg, /<text class="title"[^>]*>T&lt;1&gt;<\/text>/);
  });

  test('a picture of the first events only: as though the parse had stopped there', () => {
    const whole = tav.parse(intro);
    const cut = tav.parse(intro, { pictureLimit: 12 });
    assert.deepEqual(cut.picture, { events: 12, cut: true });
    assert.deepEqual(whole.picture, { events: whole.counts.callbacks, cut: false });
    // The first 12 events hold the notes of the first 12 events, and the picture no result.
    const notes = [...cut.svg.matchAll(/<rect class="note" data-seq="(\d+)" data-key="(-?\d+)"/g)]
      .map((m) => `${m[1]}:${m[2]}`).sort();
    assert.deepEqual(notes, expectedNotes(whole.events.slice(0, 12)));
    assert.doesNotMatch(cut.svg, /, ok<\/text>/);
    assert.match(whole.svg, /, ok<\/text>/);
    // The trace is the whole one either way.
    assert.equal(cut.trace, whole.trace);
  });

  test('a syntax error stops the parse with its result', () => {
    const r = tav.parse('{ [ c ) ] }');
    assert.equal(r.result, 1);
    assert.equal(r.resultName, 'syntax error');
    assert.deepEqual(r.errors.map((e) => [e.code, e.at]), [['syntax', [1, 7]]]);
  });

  test('a bad argument is refused', () => {
    assert.throws(() => tav.parse(42), TypeError);
  });
});

describe('options are checked, outputs are whole or refused', () => {
  test('mode: a TypeError for what is not a number, a RangeError outside -32768 to 32767', () => {
    for (const mode of ['abc', '2', null, {}, 2n]) {
      assert.throws(() => tav.parse('[ c ]', { mode }), TypeError, `mode ${String(mode)}`);
    }
    for (const mode of [65538, 32768, -32769, 2.5, NaN, Infinity]) {
      assert.throws(() => tav.parse('[ c ]', { mode }), RangeError, `mode ${mode}`);
    }
    for (const mode of [-32768, 32767, 2]) assert.equal(tav.parse('[ c ]', { mode }).result, 0);
    assert.throws(() => tav.parse('[ c ]', { pictureLimit: -1 }), RangeError);
    assert.throws(() => tav.parse('[ c ]', { eventLimit: '3' }), TypeError);
  });

  test('eventLimit hands out the first events and says that there were more', () => {
    const intro = readFileSync(join(ROOT, 'examples/intro.tav'));
    const all = tav.parse(intro, { svg: false });
    assert.equal(all.eventsCut, false);
    const first = tav.parse(intro, { svg: false, eventLimit: 5 });
    assert.deepEqual(first.events, all.events.slice(0, 5));
    assert.equal(first.eventsCut, true);
    assert.equal(first.jsonl, all.jsonl, 'the JSON lines stay whole');
    const exact = tav.parse(intro, { svg: false, eventLimit: all.events.length });
    assert.equal(exact.eventsCut, false);
  });

  // 10 MB of notes: the outputs of every kind together are larger than the module's memory.
  // The parse either hands out every output whole or throws that they did not fit; it never
  // aborts the module or hands out a part as though it were all.
  test('10 MB with every output on: whole outputs or an error that says they did not fit', () => {
    const line = Buffer.from('[ c d/8 e. f*3/16 \\slur(g a) {c, e} \\text<"x", 2cm> h ],\n');
    const big = Buffer.alloc(10 << 20, 0x20);
    big[0] = 0x7b; // one segment of sequences: "{", the lines, "[ ] }"
    const lines = Math.floor((big.length - 2) / line.length);
    for (let i = 0; i < lines; i++) line.copy(big, 1 + i * line.length);
    Buffer.from('[ ] }').copy(big, big.length - 5);
    let r;
    try {
      r = tav.parse(big, { bytes: true });
    } catch (e) {
      assert.match(e.message,
        /did not fit in memory \((trace|jsonl|svg|errors)|does not fit in a string/);
      assert.doesNotMatch(e.message, /starts again|Aborted/);
      r = null;
    }
    if (r) {
      assert.equal(r.result, 0);
      const tail = Buffer.from(r.jsonl.subarray(r.jsonl.length - 60)).toString();
      assert.match(tail, /\{"event":"end","file":"-","result":0\}\n$/);
    }
    // Without the picture everything fits, whole, and the events are bounded.
    tav.release();
    const lean = tav.parse(big, { bytes: true, svg: false });
    assert.equal(lean.result, 0);
    assert.equal(lean.counts.notes, lines * 9);
    const tail = Buffer.from(lean.jsonl.subarray(lean.jsonl.length - 60)).toString();
    assert.match(tail, /\{"event":"end","file":"-","result":0\}\n$/);
    assert.equal(lean.events.length, 1000000);
    assert.equal(lean.eventsCut, true);
    assert.ok(process.memoryUsage().heapUsed < 1.5 * 2 ** 30, 'the events stay within bounds');
    tav.release();
  });
});

// The musical warnings of score(): those tav-dump --check --format json reports, field by
// field, for the examples, the golden inputs and the check inputs of tav-dump's tests.
describe('the musical warnings', () => {
  const fields = (w) => [w.line, w.column, w.offset, w.length, w.severity, w.code, w.message,
    w.hint ?? null];
  const files = [...notationFiles(), ...['check-warnings.tav', 'check-error-warning.tav',
    'c-segments.tav', 'check-unclosed.tav'].map((f) => `tests/dump/inputs/${f}`)];
  for (const file of files) {
    test(file, () => {
      const bytes = readFileSync(join(ROOT, file));
      for (const mode of [0, 5]) {
        const expected = dumpCheck(file, mode).toString('utf8').split('\n').filter(Boolean)
          .map((l) => JSON.parse(l)).filter((d) => d.severity === 'warning');
        const got = tav.score(bytes, { mode, midi: false, musicxml: false }).warnings;
        assert.deepEqual(got.map(fields), expected.map(fields), `mode ${mode}`);
      }
    });
  }

  test('the bars too long in 3/4, the tempo of 0, the key of 9, the misspelt slur, the tie', () => {
    const text = '[ \\meter<3,4> c d e f | g a h | \\tempo<0> c \\key<9> d \\slru( e ) f \\tie g ]';
    const got = tav.score(text, { midi: false, musicxml: false }).warnings;
    assert.deepEqual(got.map((w) => w.code),
      ['bar-length', 'tag-argument', 'tag-argument', 'unknown-tag', 'tie', 'bar-length']);
    // Each at the bytes of what it is about: the bar line that ends the first bar, the tags,
    // the tie, and the last note of the last bar, 5/4 long.
    assert.deepEqual(got.map((w) => text.slice(w.offset, w.offset + w.length)),
      ['|', '\\tempo<0>', '\\key<9>', '\\slru', '\\tie', 'g']);
    assert.match(got[0].message, /bar 1 holds 4\/4, more than the meter 3\/4/);
    assert.match(got[5].message, /last bar \(bar 3\) holds 5\/4/);
    assert.match(got[3].hint, /\\slur/);
  });
});

// The hover of score/hover.h: what the language server says of a note or a tag.
describe('the hover', () => {
  const text = '[ \\meter<3,4> c/4 d/8. e/16 g/4 | \\tempo<96>( f#/2 ) ]';
  const at = (s, k = 0) => Buffer.byteLength(text.slice(0, text.indexOf(s) + k));
  const cases = [
    // [what, byte, the lines the text holds]
    ['a note', at('c/4'), ['**c**: note c, octave 1, MIDI key 60',
      'written duration 1/4, effective 1/4 of a whole note',
      'position 0 of a whole note; bar 1, beat 1 in 3/4']],
    ['a dotted note after it', at('d/8.', 1), ['**d**: note d, octave 1, MIDI key 62',
      'written duration 1/8., effective 3/16 of a whole note',
      'position 1/4 of a whole note; bar 1, beat 2 in 3/4']],
    ['a note of the second bar, with a sharp', at('f#', 1), [
      '**f#**: note f#, octave 1, MIDI key 66',
      'position 3/4 of a whole note; bar 2, beat 1 in 3/4']],
    // The bar line is tag 2.
    ['a range tag at its start', at('\\tempo'), ['**\\tempo** (tag 3): The tempo',
      'arguments: 96; read as bpm = 96', 'range from 3/4 to 5/4 of a whole note']],
    ['a range tag at its end', at(' ) ]', 1), ['**\\tempo** (tag 3)',
      'range from 3/4 to 5/4 of a whole note']],
    ['a point tag', at('\\meter'), ['**\\meter** (tag 1)', 'arguments: 3, 4',
      'at 0 of a whole note']],
  ];
  for (const [what, byte, lines] of cases) {
    test(what, () => {
      const h = tav.hover(text, byte);
      assert.ok(h, 'a hover');
      const paragraphs = h.markdown.split('\n\n');
      for (const l of lines) {
        assert.ok(paragraphs.some((p) => p.startsWith(l)),
          `${JSON.stringify(l)} in:\n${h.markdown}`);
      }
    });
  }
  test('nothing between the notes, nor outside the sequence', () => {
    assert.equal(tav.hover(text, 0), null);
    assert.equal(tav.hover(text, text.length + 10), null);
  });
});

describe('toMusicXML', () => {
  // tav-dump and the module name themselves in <identification>; the rest is the same score.
  const unnamed = (text) => text.replace(/ {4}<encoding>\n[^]*?<\/encoding>\n/, '')
    .replace(/ {2}<identification>\n {2}<\/identification>\n/, '');
  for (const file of notationFiles()) {
    test(file, () => {
      const bytes = readFileSync(join(ROOT, file));
      assert.equal(unnamed(tav.toMusicXML(bytes)), unnamed(dumpMusicXml(file).toString('utf8')));
    });
  }
  test('a string and a mode', () => {
    const score = tav.toMusicXML('[ \\meter<3,4> c d e | f ]');
    assert.equal(score.match(/<measure /g).length, 2);
    assert.doesNotMatch(tav.toMusicXML('[ c d ]', 11), /<pitch>/);
  });
});
