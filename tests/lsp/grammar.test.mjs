// tests/lsp/grammar.test.mjs - the VS Code extension's TextMate grammar, run by vscode-textmate
// with vscode-oniguruma (the engine VS Code uses), over the shipped example, the guide's
// examples that read without errors and generated files of every input shape, against the
// reader's own spans (tav-lsp-spans): each note's name and each tag's name is one token where
// the reader says; a note's span is made of the note's parts only and ends on a token
// boundary; a range's ")" is the range's punctuation; and what the grammar calls comments is
// what the reader skips: blanked out, they leave every event and span as it was.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync, mkdtempSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import vsctm from "vscode-textmate";
import oniguruma from "vscode-oniguruma";

const require = createRequire(import.meta.url);
const spansTool = process.env.TAV_LSP_SPANS ?? "build/tools/tav-lsp/tav-lsp-spans";
const tavGen = process.env.TAV_GEN;
const gen = (...args) => execFileSync(tavGen, args, { encoding: "utf8" });
const dir = mkdtempSync(join(tmpdir(), "tav-grammar-"));

async function loadGrammar() {
  const wasm = readFileSync(require.resolve("vscode-oniguruma/release/onig.wasm"));
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  const registry = new vsctm.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (p) => new oniguruma.OnigScanner(p),
      createOnigString: (s) => new oniguruma.OnigString(s),
    }),
    loadGrammar: async () => vsctm.parseRawGrammar(
      readFileSync("editors/vscode/syntaxes/tav.tmLanguage.json", "utf8"), "tav.tmLanguage.json"),
  });
  return registry.loadGrammar("source.tav");
}

// The tokens of a text as [byte start, byte end, scopes], lines ending in "\n" (the files here
// have neither carriage returns nor characters beyond ASCII outside strings and comments).
function tokenize(grammar, text) {
  const out = [];
  let state = vsctm.INITIAL, base = 0;
  for (const line of text.split("\n")) {
    const r = grammar.tokenizeLine(line, state);
    for (const t of r.tokens) {
      const from = Buffer.byteLength(line.slice(0, t.startIndex));
      const to = Buffer.byteLength(line.slice(0, Math.min(t.endIndex, line.length)));
      if (to > from) out.push([base + from, base + to, t.scopes]);
    }
    state = r.ruleStack;
    base += Buffer.byteLength(line) + 1;
  }
  return out;
}

function spans(file) {
  return execFileSync(spansTool, [file], { encoding: "utf8", maxBuffer: 1 << 28 })
    .split("\n").filter(Boolean).map((l) => JSON.parse(l));
}

const has = (t, s) => t[2].some((x) => x.startsWith(s));
const notePart = ["entity.name.note", "keyword.operator.accidental", "constant.numeric.octave",
  "constant.numeric.duration"];

function check(grammar, name, text) {
  const file = join(dir, name.replace(/[^a-z0-9.-]/gi, "_"));
  writeFileSync(file, text);
  const events = spans(file);
  assert.ok(!events.some((e) => e.event === "error"), `${name}: the reader reports an error`);
  const tokens = tokenize(grammar, text);
  const startsAt = new Map(tokens.map((t, i) => [t[0], i]));
  const boundaries = new Set(tokens.flatMap((t) => [t[0], t[1]]));
  const where = (off) => `${name} at ${off}: ${JSON.stringify(text.slice(off, off + 20))}`;
  let notes = 0, tags = 0, ranges = 0;
  const tagStarts = new Set();
  for (const e of events) {
    if (e.event === "note") {
      ++notes;
      const i = startsAt.get(e.offset);
      assert.ok(i !== undefined && has(tokens[i], "entity.name.note"), `note: ${where(e.offset)}`);
      const nameEnd = e.offset + /^[a-z_]+/.exec(text.slice(e.offset))[0].length;
      assert.equal(tokens[i][1], nameEnd, `note name: ${where(e.offset)}`);
      assert.ok(boundaries.has(e.offset + e.length), `note end: ${where(e.offset)}`);
      for (const t of tokens)
        if (t[0] >= e.offset && t[1] <= e.offset + e.length && text.slice(t[0], t[1]).trim())
          assert.ok(notePart.some((p) => has(t, p)), `note part ${t[2]}: ${where(t[0])}`);
    } else if (e.event === "tag_start") {
      ++tags;
      tagStarts.add(e.offset);
      const i = startsAt.get(e.offset);
      assert.ok(i !== undefined && has(tokens[i], "entity.name.tag"), `tag: ${where(e.offset)}`);
      const name = /^(\\[A-Za-z_$][A-Za-z0-9_]*|\|)/.exec(text.slice(e.offset))[0];
      const nameEnd = e.offset + name.length;
      assert.equal(tokens[i][1], nameEnd, `tag name: ${where(e.offset)}`);
      assert.ok(boundaries.has(e.offset + e.length), `tag end: ${where(e.offset)}`);
    } else if (e.event === "tag_end" && !tagStarts.has(e.offset)) {
      ++ranges;
      const i = startsAt.get(e.offset);
      assert.ok(i !== undefined && text[e.offset] === ")" &&
        has(tokens[i], "punctuation.section.range"), `range end: ${where(e.offset)}`);
    }
  }
  // Nothing the reader reads is a comment to the grammar.
  const comments = tokens.filter((t) => has(t, "comment."));
  for (const e of events.filter((x) => x.event !== "sequence"))
    for (const c of comments)
      assert.ok(c[1] <= e.offset || c[0] >= e.offset + Math.max(e.length, 1),
        `comment over an event: ${where(c[0])}`);
  // A comment marker outside strings and argument lists is always inside a comment.
  for (const m of text.matchAll(/%|\(\*/g)) {
    const t = tokens.find((x) => x[0] <= m.index && m.index < x[1]);
    if (t && (has(t, "string.") || t[2].some((x) => x.startsWith("meta.arguments")))) continue;
    assert.ok(t && has(t, "comment."), `comment marker: ${where(m.index)}`);
  }
  // Blanked out, the comments leave the reader's events and spans as they were.
  const bytes = Buffer.from(text);
  for (const [from, to] of comments)
    for (let i = from; i < to; ++i) if (bytes[i] !== 0x0a) bytes[i] = 0x20;
  writeFileSync(file, bytes);
  assert.deepEqual(spans(file), events, `${name}: blanking the comments changed the events`);
  return { notes, tags, ranges, comments: comments.length };
}

test("the grammar's tokens stand where the reader's spans say", async () => {
  const grammar = await loadGrammar();
  const inputs = [["intro.tav", readFileSync("examples/intro.tav", "utf8")]];
  // The guide's examples that are read without an error (and hold no control byte).
  const guide = readFileSync("docs/notation.md", "utf8");
  let k = 0;
  for (const m of guide.matchAll(/```tav[^\n]*\n([\s\S]*?)```\n\n```trace\n([\s\S]*?)```/g))
    if (!m[2].includes("ERROR:") && !m[1].includes("␁")) inputs.push([`guide-${++k}.tav`, m[1]]);
  assert.ok(k > 20, `only ${k} examples from the guide`);
  // Generated files of several sizes, most of them over the reader's 8 KB reads, so that
  // events begin in one read and are reported in the next.
  if (tavGen) {
    const sizes = ["3K", "7K", "15K", "40K", "90K", "20K"];
    sizes.forEach((size, i) => inputs.push([`generated-${i + 1}.tav`, gen(size, `${i + 1}`)]));
    const shapes = gen("--shapes").split("\n").filter(Boolean);
    for (const s of shapes.filter((x) => x !== "crlf"))
      inputs.push([`shape-${s}.tav`, gen("--shape", s, "30K", "3")]);
  }
  const total = { notes: 0, tags: 0, ranges: 0, comments: 0 };
  for (const [name, text] of inputs) {
    const n = check(grammar, name, text);
    for (const k of Object.keys(total)) total[k] += n[k];
  }
  // Enough of each was compared for the agreement to mean something.
  assert.ok(total.notes > 1000 || !tavGen, JSON.stringify(total));
  assert.ok(total.tags > 100 && total.ranges > 10 && total.comments > 10, JSON.stringify(total));
  console.log(`compared ${inputs.length} files: ${JSON.stringify(total)}`);
});
