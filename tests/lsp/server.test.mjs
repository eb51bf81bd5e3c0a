// tests/lsp/server.test.mjs - every method of tav-lsp through the protocol's Node client:
// diagnostics on open and after incremental changes, positions in each encoding, hover,
// completion, outline, folds, semantic tokens, definition, code actions, the life cycle.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { start, decodeTokens, stopAll } from "./client.mjs";

after(stopAll);

const uri = "file:///work/score.tav";
const range = (l1, c1, l2, c2) => ({
  start: { line: l1, character: c1 }, end: { line: l2, character: c2 },
});
const hoverText = (h) => (h === null ? "" : h.contents.value);

test("the first file: an unknown note name and a misspelt tag, a hover, completion, outline",
  async () => {
    const s = await start();
    assert.equal(s.init.capabilities.positionEncoding, "utf-16");
    assert.equal(s.init.capabilities.textDocumentSync.change, 2);
    await s.open(uri, "[ c x d\n\\slru( e ) ]");
    const d = await s.diagnostics(uri, 1);
    const note = d.diagnostics.find((x) => x.code === "unknown_note_name");
    assert.deepEqual(note.range, range(0, 4, 0, 5));
    assert.equal(note.severity, 1);
    assert.match(note.message, /^unknown note name 'x', replaced by a rest\n/);
    const tag = d.diagnostics.find((x) => x.code === "unknown-tag");
    assert.deepEqual(tag.range, range(1, 0, 1, 5));
    assert.equal(tag.severity, 2);
    assert.match(tag.message, /did you mean \\slur\?/);
    assert.equal(d.diagnostics.length, 2);
    const h = await s.conn.sendRequest("textDocument/hover",
      { textDocument: { uri }, position: { line: 0, character: 6 } });
    assert.deepEqual(h.range, range(0, 6, 0, 7));
    // d follows c and the rest that x became: it starts at 1/2, the third quarter of bar 1.
    assert.match(hoverText(h), /note d, octave 1, MIDI key 62/);
    assert.match(hoverText(h), /position 1\/2 of a whole note; bar 1, beat 3 in 4\/4/);
    const c = await s.conn.sendRequest("textDocument/completion",
      { textDocument: { uri }, position: { line: 1, character: 3 } });
    const labels = c.items.map((i) => i.label);
    assert.ok(labels.includes("\\slur"), labels.join(" "));
    assert.ok(labels.every((l) => l.startsWith("\\sl")), labels.join(" "));
    const slur = c.items.find((i) => i.label === "\\slur");
    assert.deepEqual(slur.textEdit.range, range(1, 0, 1, 3));
    const sym = await s.conn.sendRequest("textDocument/documentSymbol", { textDocument: { uri } });
    assert.equal(sym.length, 1);
    assert.equal(sym[0].children[0].name, "sequence 1");
    assert.deepEqual(sym[0].children[0].range, range(0, 0, 1, 12));
    assert.equal(await s.stop(), 0);
  });

test("incremental changes: ranges in UTF-16, several in one notification, versions",
  async () => {
    const s = await start();
    await s.open(uri, "% 𝄞 clef\n[ c d ]");
    assert.deepEqual((await s.diagnostics(uri, 1)).diagnostics, []);
    // After the G clef (two UTF-16 units) an X goes in, then a second line with a bad name.
    await s.conn.sendNotification("textDocument/didChange", {
      textDocument: { uri, version: 2 },
      contentChanges: [
        { range: range(1, 4, 1, 4), text: "X " },
        { range: range(1, 8, 1, 8), text: "\n  qq " },
      ],
    });
    const d = await s.diagnostics(uri, 2);
    assert.deepEqual(d.diagnostics.map((x) => [x.code, x.range]), [
      ["unknown_character", range(1, 4, 1, 5)],
      ["unknown_note_name", range(2, 2, 2, 4)],
    ]);
    // A change inside the first line's comment, counted in UTF-16 past the clef.
    await s.conn.sendNotification("textDocument/didChange", {
      textDocument: { uri, version: 3 },
      contentChanges: [
        { range: range(0, 2, 0, 4), text: "G" },
        { range: range(1, 4, 1, 6), text: "" },
      ],
    });
    const d3 = await s.diagnostics(uri, 3);
    assert.deepEqual(d3.diagnostics.map((x) => [x.code, x.range]),
      [["unknown_note_name", range(2, 2, 2, 4)]]);
    // The whole text at once.
    await s.conn.sendNotification("textDocument/didChange", {
      textDocument: { uri, version: 4 }, contentChanges: [{ text: "[ c ]" }],
    });
    assert.deepEqual((await s.diagnostics(uri, 4)).diagnostics, []);
    await s.conn.sendNotification("textDocument/didClose", { textDocument: { uri } });
    assert.deepEqual((await s.diagnostics(uri)).diagnostics, []);
    assert.equal(await s.stop(), 0);
  });

test("a burst of changes is read once, after the quiet time", async () => {
  const s = await start({ options: { debounceMs: 300 } });
  await s.open(uri, "[ c ]");
  await s.diagnostics(uri, 1);
  for (let v = 2; v <= 5; ++v)
    await s.conn.sendNotification("textDocument/didChange", {
      textDocument: { uri, version: v },
      contentChanges: [{ range: range(0, 3, 0, 3), text: "X" }],
    });
  const d = await s.diagnostics(uri);
  assert.equal(d.version, 5);
  assert.equal(d.diagnostics.length, 4);
  assert.equal(s.published.length, 0);
  assert.equal(await s.stop(), 0);
});

// With no budget for a full check (0 ms): never one publication for both.
test("a large file: errors first, the warnings moved along, then the full check", async () => {
  const s = await start({ options: { fullCheckBudgetMs: 0 } });
  // 160 KB of bars on one line, a misspelt tag at its end.
  const bars = "c d e f | ".repeat(16384);
  const text = "[ " + bars + "\\slru( e ) ]";
  const col = 2 + bars.length;
  await s.open(uri, text);
  const quick = await s.diagnostics(uri, 1);
  assert.deepEqual(quick.diagnostics, []);  // the errors: none
  const full = await s.diagnostics(uri, 1);
  assert.deepEqual(full.diagnostics.map((x) => [x.code, x.range]),
    [["unknown-tag", range(0, col, 0, col + 5)]]);
  // An unknown character before it: at once the error, and the warning two columns on.
  await s.conn.sendNotification("textDocument/didChange", {
    textDocument: { uri, version: 2 },
    contentChanges: [{ range: range(0, 2, 0, 2), text: "X " }],
  });
  const moved = await s.diagnostics(uri, 2);
  assert.deepEqual(moved.diagnostics.map((x) => [x.code, x.range]), [
    ["unknown_character", range(0, 2, 0, 3)],
    ["unknown-tag", range(0, col + 2, 0, col + 7)],
  ]);
  assert.deepEqual(moved.diagnostics[1].message, full.diagnostics[0].message);
  const again = await s.diagnostics(uri, 2);
  assert.deepEqual(again.diagnostics, moved.diagnostics);
  // An edit over the tag takes its warning away until the full check says otherwise.
  await s.conn.sendNotification("textDocument/didChange", {
    textDocument: { uri, version: 3 },
    contentChanges: [{ range: range(0, col + 3, 0, col + 7), text: "slur" }],
  });
  assert.deepEqual((await s.diagnostics(uri, 3)).diagnostics.map((x) => x.code),
    ["unknown_character"]);
  assert.deepEqual((await s.diagnostics(uri, 3)).diagnostics.map((x) => x.code),
    ["unknown_character"]);
  assert.equal(await s.stop(), 0);
});

test("a large file whose full check fits the budget: errors and warnings in one publication",
  async () => {
    const s = await start({ options: { fullCheckBudgetMs: 10000 } });
    const bars = "c d e f | ".repeat(16384);
    const col = 2 + bars.length;
    await s.open(uri, "[ " + bars + "\\slru( e ) ]");
    // Opened, its full check's cost is not known yet: the errors first, then the full check.
    assert.deepEqual((await s.diagnostics(uri, 1)).diagnostics, []);
    assert.deepEqual((await s.diagnostics(uri, 1)).diagnostics.map((x) => x.code),
      ["unknown-tag"]);
    // From then on one publication per change, with both.
    for (const [version, edit, want] of [
      [2, { range: range(0, 2, 0, 2), text: "X " }, [
        ["unknown_character", range(0, 2, 0, 3)],
        ["unknown-tag", range(0, col + 2, 0, col + 7)]]],
      [3, { range: range(0, col + 3, 0, col + 7), text: "slur" }, [
        ["unknown_character", range(0, 2, 0, 3)]]],
      // A meter changed after the last note makes the last bar too long: the warning is at
      // that note (the server reads such a file twice to find its place).
      [4, { range: range(0, col + 13, 0, col + 13), text: " \\meter<1,8>" }, [
        ["unknown_character", range(0, 2, 0, 3)],
        ["bar-length", range(0, col + 9, 0, col + 10)]]],
    ]) {
      await s.conn.sendNotification("textDocument/didChange",
        { textDocument: { uri, version }, contentChanges: [edit] });
      const d = await s.diagnostics(uri, version);
      assert.equal(await s.diagnostics(uri, version, 200), null);  // no second one
      assert.deepEqual(d.diagnostics.filter((x) => x.code !== "bar-length" ||
        x.message.startsWith("the last bar")).map((x) => [x.code, x.range]), want);
    }
    assert.equal(await s.stop(), 0);
  });

test("a full check that runs out of its budget: the errors come first, then the full check",
  async () => {
    const s = await start({ options: { fullCheckBudgetMs: 3 } });
    // 400 KB of notes, commented out: its full check is quick, and sets the budget's use.
    const bars = "c d e f | ".repeat(40960);
    await s.open(uri, "[ (* " + bars + " *) \\slru( e ) ]");
    assert.deepEqual((await s.diagnostics(uri, 1)).diagnostics, []);
    assert.deepEqual((await s.diagnostics(uri, 1)).diagnostics.map((x) => x.code),
      ["unknown-tag"]);
    // The comment's marks taken out: the full check is tried, runs out, and the errors come
    // first (none; the warning moved along), then the full check, which went on meanwhile.
    const close = 5 + bars.length;
    await s.conn.sendNotification("textDocument/didChange", {
      textDocument: { uri, version: 2 },
      contentChanges: [{ range: range(0, close, 0, close + 3), text: "" },
        { range: range(0, 2, 0, 5), text: "" }],
    });
    const moved = await s.diagnostics(uri, 2);
    assert.deepEqual(moved.diagnostics.map((x) => x.code), ["unknown-tag"]);
    const full = await s.diagnostics(uri, 2);
    assert.deepEqual(full.diagnostics, moved.diagnostics);
    assert.equal(await s.stop(), 0);
  });

test("edits while a large file's full check runs: nothing of an older text comes after newer",
  async () => {
    const s = await start({ options: { fullCheckBudgetMs: 0, debounceMs: 0 } });
    const all = [];
    const push = s.published.push.bind(s.published);
    s.published.push = (p) => {
      all.push(p);
      return push(p);
    };
    const bars = "c d e f | ".repeat(65536);
    const col = 2 + bars.length;
    await s.open(uri, "[ " + bars + "\\slru( e ) ]");
    await s.diagnostics(uri, 1);
    await s.diagnostics(uri, 1);
    // Each edit stops the full check of the text before, which is not published after it.
    for (let v = 2; v <= 6; ++v)
      await s.conn.sendNotification("textDocument/didChange", {
        textDocument: { uri, version: v },
        contentChanges: [{ range: range(0, 2, 0, 2), text: "X " }],
      });
    // "[ X X X X X c d e f | ...": five unknown characters, the tag ten columns on.
    const want = [2, 4, 6, 8, 10].map((c) => ["unknown_character", range(0, c, 0, c + 1)]);
    want.push(["unknown-tag", range(0, col + 10, 0, col + 15)]);
    const errors = await s.diagnostics(uri, 6);
    const full = await s.diagnostics(uri, 6);
    for (const d of [errors, full])
      assert.deepEqual(d.diagnostics.map((x) => [x.code, x.range]), want);
    const versions = all.map((p) => p.version);
    assert.deepEqual(versions, [...versions].sort((a, b) => a - b));
    assert.equal(await s.diagnostics(uri, undefined, 200), null);
    assert.equal(await s.stop(), 0);
  });

// "[ (* 𝄞 *) X ]": the X after a character beyond the BMP, in each encoding.
const clefLine = "[ (* 𝄞 *) X ]";
for (const [encodings, legacy, name, at] of [
  [["utf-8", "utf-16"], undefined, "utf-8", 13],
  [["utf-32"], undefined, "utf-32", 10],
  [["utf-16"], undefined, "utf-16", 11],
  [undefined, ["utf-8"], "utf-8", 13],
  [undefined, undefined, "utf-16", 11],
]) {
  const how = encodings ? "positionEncodings" : legacy ? "offsetEncoding" : "no choice";
  test(`positions in ${name} (${how})`,
    async () => {
      const s = await start({ encodings, legacy });
      if (legacy) assert.equal(s.init.offsetEncoding, name);
      else assert.equal(s.init.capabilities.positionEncoding, name);
      await s.open(uri, clefLine + "\r\n[ Y ]");
      const d = await s.diagnostics(uri, 1);
      assert.deepEqual(d.diagnostics[0].range, range(0, at, 0, at + 1));
      // Carriage returns are no characters to the reader: the second "[" is a syntax error
      // at line 1 (the stray segment after the first), column 0.
      assert.deepEqual(d.diagnostics[1].range, range(1, 0, 1, 1));
      assert.equal(d.diagnostics[1].code, "syntax");
      assert.equal(await s.stop(), 0);
    });
}

test("hover on a tag: its arguments as read and its range; on a range's end", async () => {
  const s = await start();
  const text = "[ \\meter<3,4> c d e f \\slur<dir=\"up\", 1.5mm>( g\n  a ) h ]";
  await s.open(uri, text);
  await s.diagnostics(uri, 1);
  const onTag = await s.conn.sendRequest("textDocument/hover",
    { textDocument: { uri }, position: { line: 0, character: 24 } });
  assert.deepEqual(onTag.range, range(0, 22, 0, 44));  // the tag with its arguments
  assert.match(hoverText(onTag), /\*\*\\slur\*\* \(tag 2\)/);
  assert.match(hoverText(onTag), /arguments: dir="up", 1\.5mm/);
  assert.match(hoverText(onTag), /range from 1 to 3\/2 of a whole note/);
  const onClose = await s.conn.sendRequest("textDocument/hover",
    { textDocument: { uri }, position: { line: 1, character: 4 } });
  assert.match(hoverText(onClose), /\\slur/);
  // Under 3/4, h at 3/2 is the first beat of bar 3; f at 3/4 the first of bar 2.
  const onH = await s.conn.sendRequest("textDocument/hover",
    { textDocument: { uri }, position: { line: 1, character: 6 } });
  assert.match(hoverText(onH), /position 3\/2 of a whole note; bar 3, beat 1 in 3\/4/);
  const onF = await s.conn.sendRequest("textDocument/hover",
    { textDocument: { uri }, position: { line: 0, character: 20 } });
  assert.match(hoverText(onF), /position 3\/4 of a whole note; bar 2, beat 1 in 3\/4/);
  const blank = await s.conn.sendRequest("textDocument/hover",
    { textDocument: { uri }, position: { line: 1, character: 0 } });
  assert.equal(blank, null);
  assert.equal(await s.stop(), 0);
});

test("hover after the reader stopped at an error: the note as written, not read", async () => {
  const s = await start();
  await s.open(uri, "{ [ c ] } } [ d ]");
  await s.diagnostics(uri, 1);
  const hover = async (ch) => s.conn.sendRequest("textDocument/hover",
    { textDocument: { uri }, position: { line: 0, character: ch } });
  assert.match(hoverText(await hover(4)), /\*\*c\*\*: note c/);  // before the error
  const d = await hover(14);
  assert.equal(hoverText(d), "`d`: not read; the reader stopped at an error before it");
  assert.deepEqual(d.range, range(0, 14, 0, 15));
  assert.equal(await s.stop(), 0);
});

// The reader's spans of a file's events (tests/lsp/spans.cpp), in bytes of its text.
const spansTool = process.env.TAV_LSP_SPANS ?? "build/tools/tav-lsp/tav-lsp-spans";
function readerSpans(text) {
  const dir = mkdtempSync(join(tmpdir(), "tav-hover-"));
  const file = join(dir, "in.tav");
  writeFileSync(file, text);
  try {
    return execFileSync(spansTool, [file], { encoding: "utf8", maxBuffer: 1 << 28 })
      .split("\n").filter(Boolean).map((l) => JSON.parse(l));
  } finally {
    rmSync(dir, { recursive: true });
  }
}

test("every note and tag of the examples and of generated files is read by the hover",
  async () => {
    const inputs = readdirSync("examples").filter((f) => f.endsWith(".tav"))
      .map((f) => [f, readFileSync(join("examples", f), "utf8")]);
    const tavGen = process.env.TAV_GEN;
    if (tavGen) {
      // One file over the reader's 8 KB reads; shapes with chords, nesting, tags without
      // arguments, strings beyond ASCII, arguments of every kind.
      inputs.push(["generated.tav", execFileSync(tavGen, ["10K", "4"], { encoding: "utf8" })]);
      for (const shape of ["chords2", "nested", "baretags", "strings", "tagargs", "realargs"])
        inputs.push([`${shape}.tav`,
          execFileSync(tavGen, ["--shape", shape, "4K", "4"], { encoding: "utf8" })]);
    }
    const s = await start();
    let hovered = 0;
    for (const [name, text] of inputs) {
      const events = readerSpans(text);
      if (events.some((e) => e.event === "error") || text.includes("\r")) continue;
      const doc = `file:///work/${name}`;
      await s.open(doc, text);
      await s.diagnostics(doc);
      const bytes = Buffer.from(text, "utf8");
      let line = 0, lineStart = 0, scanned = 0;
      for (const e of events) {
        if ((e.event !== "note" && e.event !== "tag_start") || e.length === 0) continue;
        for (; scanned < e.offset; ++scanned)
          if (bytes[scanned] === 0x0a) [line, lineStart] = [line + 1, scanned + 1];
        const character = bytes.subarray(lineStart, e.offset).toString("utf8").length;
        const h = await s.conn.sendRequest("textDocument/hover",
          { textDocument: { uri: doc }, position: { line, character } });
        const what = `${name}:${line + 1}:${character + 1} (${e.event})`;
        assert.ok(h !== null, `${what}: no hover`);
        assert.doesNotMatch(hoverText(h), /: not read; the reader stopped/, what);
        ++hovered;
      }
    }
    assert.ok(hovered > (tavGen ? 3000 : 300), `only ${hovered} events hovered`);
    assert.equal(await s.stop(), 0);
  });

test("hover on a note: written and effective durations, dots, accidentals, octaves",
  async () => {
    const s = await start();
    await s.open(uri, "[ c2*3/8. fis& g*500ms ]");
    await s.diagnostics(uri, 1);
    const hover = async (ch) => hoverText(await s.conn.sendRequest("textDocument/hover",
      { textDocument: { uri }, position: { line: 0, character: ch } }));
    // The hover is the same on every part of the note.
    for (const ch of [2, 3, 6, 8]) {
      const t = await hover(ch);
      assert.match(t, /note c, octave 2, MIDI key 72/);
      assert.match(t, /written duration 3\/8\., effective 9\/16 of a whole note/);
      assert.match(t, /position 0 of a whole note/);
    }
    const fis = await hover(11);
    assert.match(fis, /note fis&, octave 2, MIDI key 77/);  // 12 * 6 + 6 - 1
    assert.match(fis, /position 9\/16 of a whole note; bar 1, beat 13\/4 in 4\/4/);
    assert.match(await hover(16), /duration 500 ms \(absolute\)/);
    assert.equal(await s.stop(), 0);
  });

test("hover on a note found by its span: after unknown characters, and reads after its start",
  async () => {
    const s = await start();
    // c d e f are quarters at 0, 1/4, 1/2, 3/4; the comment puts f's octave three 8 KB reads
    // after its name, and g (at 1) on the next line.
    const text = "[ c d ? e f (*" + "x".repeat(20000) + "*) 3\n  g ]";
    await s.open(uri, text);
    await s.diagnostics(uri, 1);
    const hover = async (line, ch) => hoverText(await s.conn.sendRequest("textDocument/hover",
      { textDocument: { uri }, position: { line, character: ch } }));
    assert.match(await hover(0, 4), /\*\*d\*\*: note d, octave 1[\s\S]*position 1\/4 of a/);
    assert.match(await hover(0, 8), /\*\*e\*\*: note e, octave 1[\s\S]*position 1\/2 of a/);
    assert.match(await hover(0, 10), /\*\*f\*\*: note f, octave 3[\s\S]*position 3\/4 of a/);
    assert.match(await hover(0, 20017), /\*\*f\*\*: note f, octave 3/);  // on its octave
    assert.match(await hover(1, 2), /\*\*g\*\*: note g, octave 3[\s\S]*position 1 of a/);
    assert.equal(await hover(0, 6), "");  // the unknown character belongs to no note
    assert.equal(await s.stop(), 0);
  });

test("outline: segment, sequences, the structuring tags with their arguments", async () => {
  const s = await start();
  const text = "{ [ \\title<\"Air\"> \\meter<3,4> c | \\mark<\"A\"> d ],\n" +
    "  [ \\key<-2> e \\slur( f ) \\label<\"B\"> ] }";
  await s.open(uri, text);
  await s.diagnostics(uri, 1);
  const [seg] = await s.conn.sendRequest("textDocument/documentSymbol", { textDocument: { uri } });
  assert.equal(seg.name, "segment");
  assert.deepEqual(seg.range, range(0, 0, 1, 41));
  assert.deepEqual(seg.children.map((c) => c.name), ["sequence 1", "sequence 2"]);
  assert.deepEqual(seg.children[0].children.map((c) => [c.name, c.detail]),
    [["\\title", "\"Air\""], ["\\meter", "3, 4"], ["\\mark", "\"A\""]]);
  assert.deepEqual(seg.children[1].children.map((c) => [c.name, c.detail]),
    [["\\key", "-2"], ["\\label", "\"B\""]]);
  assert.deepEqual(seg.children[0].children[0].selectionRange, range(0, 4, 0, 10));
  assert.deepEqual(seg.children[0].children[0].range, range(0, 4, 0, 17));
  assert.equal(await s.stop(), 0);
});

test("folds: sequences, chords, ranges, comments, runs of line comments", async () => {
  const s = await start();
  const text = [
    "% one",        // 0
    "% two",        // 1
    "{ [ c",        // 2
    "  {e,",        // 3
    "   g}",        // 4
    "  \\slur(",    // 5
    "   d",         // 6
    "  ) (* a",     // 7
    "  b *)",       // 8
    "] }",          // 9
  ].join("\n");
  await s.open(uri, text);
  await s.diagnostics(uri, 1);
  const f = await s.conn.sendRequest("textDocument/foldingRange", { textDocument: { uri } });
  const rows = f.map((r) => [r.startLine, r.endLine, r.kind ?? ""]);
  assert.deepEqual(rows.sort((a, b) => a[0] - b[0] || a[1] - b[1]), [
    [0, 1, "comment"], [2, 8, ""], [3, 4, ""], [5, 6, ""], [7, 8, "comment"],
  ]);
  assert.equal(await s.stop(), 0);
});

test("semantic tokens: notes and their parts, tags, arguments, strings, comments", async () => {
  const s = await start();
  const text = "[ c#2*3/8. _ \\slur:2<dir=\"up\", 1.5mm>( d ) ] % end\n(* a\n b *)";
  await s.open(uri, text);
  await s.diagnostics(uri, 1);
  const legend = s.init.capabilities.semanticTokensProvider.legend;
  const t = await s.conn.sendRequest("textDocument/semanticTokens/full", { textDocument: { uri } });
  assert.deepEqual(decodeTokens(t.data, legend), [
    [0, 2, 1, "note"], [0, 3, 1, "accidental"], [0, 4, 1, "octave"],
    [0, 5, 1, "duration"], [0, 6, 1, "duration"], [0, 7, 1, "duration"], [0, 8, 1, "duration"],
    [0, 9, 1, "duration"], [0, 11, 1, "rest"],
    [0, 13, 5, "tag"], [0, 18, 1, "tag"], [0, 19, 1, "tag"],
    [0, 21, 3, "parameter"], [0, 25, 4, "string"], [0, 31, 3, "number"], [0, 34, 2, "number"],
    [0, 39, 1, "note"], [0, 45, 5, "comment"], [1, 0, 4, "comment"], [2, 0, 5, "comment"],
  ]);
  assert.equal(await s.stop(), 0);
});

test("definition: a range tag's name and its closing parenthesis lead to each other",
  async () => {
    const s = await start();
    await s.open(uri, "[ \\slur<>( c\n  \\cresc( d ) e ) \\tie ]");
    await s.diagnostics(uri, 1);
    const def = (l, c) => s.conn.sendRequest("textDocument/definition",
      { textDocument: { uri }, position: { line: l, character: c } });
    assert.deepEqual((await def(0, 4)).range, range(1, 16, 1, 17));
    assert.deepEqual((await def(1, 16)).range, range(0, 2, 0, 7));
    assert.deepEqual((await def(1, 3)).range, range(1, 12, 1, 13));
    assert.deepEqual((await def(1, 12)).range, range(1, 2, 1, 8));
    assert.equal(await def(1, 20), null);  // \tie has no range
    assert.equal(await s.stop(), 0);
  });

test("code actions: the near tag name, the spelling of a note, a lower-case letter",
  async () => {
    const s = await start();
    await s.open(uri, "[ es \\slru( d ) C ]");
    const d = await s.diagnostics(uri, 1);
    assert.deepEqual(d.diagnostics.map((x) => [x.code, x.range]), [
      ["unknown_note_name", range(0, 2, 0, 4)],
      ["unknown-tag", range(0, 5, 0, 10)],
      ["unknown_character", range(0, 16, 0, 17)],
    ]);
    const fixes = [];
    for (const x of d.diagnostics) {
      const a = await s.conn.sendRequest("textDocument/codeAction",
        { textDocument: { uri }, range: x.range, context: { diagnostics: [x] } });
      for (const f of a)
        fixes.push([f.title, f.kind, f.edit.changes[uri][0].range, f.edit.changes[uri][0].newText]);
    }
    assert.deepEqual(fixes, [
      ["Write 'e&'", "quickfix", range(0, 2, 0, 4), "e&"],
      ["Write \\slur", "quickfix", range(0, 5, 0, 10), "\\slur"],
      ["Write 'c'", "quickfix", range(0, 16, 0, 17), "c"],
    ]);
    assert.equal(await s.stop(), 0);
  });

test("a bracket left open is named in the syntax error's related information", async () => {
  const s = await start();
  await s.open(uri, "[ c\n  \\slur( d e");
  const [e] = (await s.diagnostics(uri, 1)).diagnostics;
  assert.equal(e.code, "syntax");
  assert.deepEqual(e.range, range(1, 12, 1, 12));  // the end of the input
  assert.match(e.message, /^expected .*'\)'/);
  assert.deepEqual(e.relatedInformation.map((r) => [r.location.uri, r.location.range]),
    [[uri, range(1, 7, 1, 8)]]);
  assert.match(e.relatedInformation[0].message, /'\(' opened at 2:8 is not closed/);
  assert.equal(await s.stop(), 0);
});

test("code actions answer for a range; none where nothing is wrong", async () => {
  const s = await start();
  await s.open(uri, "[ c d ]");
  await s.diagnostics(uri, 1);
  const a = await s.conn.sendRequest("textDocument/codeAction", {
    textDocument: { uri }, range: range(0, 0, 0, 7), context: { diagnostics: [] },
  });
  assert.deepEqual(a, []);
  assert.equal(await s.stop(), 0);
});

test("life cycle: requests before initialize, unknown methods, exit without shutdown",
  async () => {
    const s = await start();
    await assert.rejects(s.conn.sendRequest("textDocument/unknown", {}), (e) => e.code === -32601);
    await assert.rejects(s.conn.sendRequest("textDocument/hover", { textDocument: {} }),
      (e) => e.code === -32602);
    // A document never opened has nothing to say.
    assert.equal(await s.conn.sendRequest("textDocument/hover",
      { textDocument: { uri: "file:///none.tav" }, position: { line: 0, character: 0 } }), null);
    await s.conn.sendNotification("exit");
    assert.equal(await s.exited, 1);
    s.conn.dispose();
  });

// Messages framed by hand, to reach what a client library never sends: a body that is not
// JSON, and a large one that comes in pieces with its text first and escapes in it.
test("raw messages: not JSON answered, a large didOpen read whole as its pieces come", async () => {
  const { spawn } = await import("node:child_process");
  const child = spawn(process.env.TAV_LSP ?? "build/tools/tav-lsp/tav-lsp", ["--stdio"],
    { stdio: ["pipe", "pipe", "inherit"] });
  let out = Buffer.alloc(0);
  const messages = [];
  child.stdout.on("data", (d) => {
    out = Buffer.concat([out, d]);
    for (;;) {
      const head = out.indexOf("\r\n\r\n");
      if (head < 0) break;
      const length = Number(/Content-Length: (\d+)/.exec(out.subarray(0, head).toString())[1]);
      if (out.length < head + 4 + length) break;
      messages.push(JSON.parse(out.subarray(head + 4, head + 4 + length).toString()));
      out = out.subarray(head + 4 + length);
    }
  });
  const frame = (body) => {
    const bytes = Buffer.from(body);
    return Buffer.concat([Buffer.from(`Content-Length: ${bytes.length}\r\n\r\n`), bytes]);
  };
  const waitFor = async (pred) => {
    for (let i = 0; i < 500; ++i) {
      const m = messages.find(pred);
      if (m) return m;
      await new Promise((r) => setTimeout(r, 10));
    }
    assert.fail("no such message");
  };
  child.stdin.write(frame('{"jsonrpc":"2.0","id":1,"method":"initialize","params":{}}'));
  child.stdin.write(frame("{ nope"));
  const error = await waitFor((m) => m.error);
  assert.deepEqual(error, { jsonrpc: "2.0", id: null,
    error: { code: -32700, message: "not JSON" } });
  // 100 KB of clean lines, one with an "\u00e9" escape and a tab, then the error.
  const lines = 16000;
  const text = "[\n" + "c d e\n".repeat(lines) + "% caf\u00e9\t\nc x d ]\n";
  const body = JSON.stringify({ jsonrpc: "2.0", method: "textDocument/didOpen", params: {
    textDocument: { text, uri: "file:///raw.tav", languageId: "tav", version: 3 } } })
    .replace("caf\u00e9", "caf\\u00e9");
  const bytes = frame(body);
  for (let at = 0; at < bytes.length; at += 7000) {
    child.stdin.write(bytes.subarray(at, at + 7000));
    await new Promise((r) => setTimeout(r, 1));
  }
  const published = await waitFor((m) => m.method === "textDocument/publishDiagnostics" &&
    m.params.uri === "file:///raw.tav");
  assert.equal(published.params.version, 3);
  assert.ok(published.params.diagnostics.some((d) =>
    d.range.start.line === lines + 2 && d.range.start.character === 2));
  assert.ok(published.params.diagnostics.every((d) => d.range.start.line === lines + 2));
  child.stdin.write(frame('{"jsonrpc":"2.0","id":2,"method":"shutdown"}'));
  await waitFor((m) => m.id === 2);
  child.stdin.end(frame('{"jsonrpc":"2.0","method":"exit"}'));
  const code = await new Promise((r) => child.on("exit", r));
  assert.equal(code, 0);
});
