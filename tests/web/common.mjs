// common.mjs - what the tests of the WebAssembly reader share: where the builds are, the notation
// files to read, and the native programs' output for a file as the expectation.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const NATIVE = resolve(ROOT, process.env.TAV_BUILD ?? 'build');
export const SITE = resolve(ROOT, process.env.BUILD_WASM ?? 'build-wasm', 'site');
export const TV_NA = join(NATIVE, 'tools/tv-na/tv-na');
export const TAV_DUMP = join(NATIVE, 'tools/tav-dump/tav-dump');

// The modes of the page's list, and one that reports nothing but errors.
export const MODES = [0, 2, 11, 13, 5];

// The .tav files under a folder of the root, by path relative to the root.
function tavFiles(folder) {
  return readdirSync(join(ROOT, folder), { withFileTypes: true }).flatMap((d) => {
    const path = join(folder, d.name);
    if (d.isDirectory()) return tavFiles(path);
    return d.name.endsWith('.tav') ? [path] : [];
  });
}

// Every example and every golden input, by path relative to the root.
export function notationFiles() {
  const golden = tavFiles('tests/golden');
  return [...tavFiles('examples').sort(), ...golden.sort()];
}

const MAX_OUTPUT = 1 << 30;

// Standard output of a program run on the file alone, in the file's folder (status ignored:
// tv-na exits 1 after a token too long, with what came before on its output).
function run(program, args, file) {
  try {
    return execFileSync(program, [...args, basename(file)],
      { cwd: dirname(resolve(ROOT, file)), maxBuffer: MAX_OUTPUT, stdio: ['ignore', 'pipe', 'ignore'] });
  } catch (e) {
    if (e.stdout) return e.stdout;
    throw e;
  }
}

// tv-na's trace of a file, in a fresh process (so the carried start of the last event is 0/1).
export const tvNa = (file) => run(TV_NA, [], file);
// tav-dump's trace or JSON lines of a file in a mode.
export const dumpTrace = (file, mode) => run(TAV_DUMP, ['--mode', String(mode), '--format', 'trace'], file);
export const dumpJsonl = (file, mode) => run(TAV_DUMP, ['--mode', String(mode), '--format', 'jsonl'], file);
export const dumpMusicXml = (file) => run(TAV_DUMP, ['--format', 'musicxml'], file);

// tav-dump --check --format json: the diagnostics of a file with every field, one a line.
export const dumpCheck = (file, mode) => run(TAV_DUMP, ['--check', '--format', 'json', '--mode', String(mode ?? 0)], file);

// The objects of JSON lines.
export const jsonLines = (bytes) => bytes.toString('utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l));

// What the timeline must show of a stream: one bar per sounding note (pitch class 0 to 11), at
// key 12 * (octave + 4) + pitch class + accidentals, in the lane of its sequence (numbered
// from 0), as "seq:key" strings in a sorted list.
export function expectedNotes(events) {
  const notes = [];
  let seq = -1;
  for (const e of events) {
    if (e.event === 'sequence') seq++;
    if (e.event === 'note' && e.pc >= 0) notes.push(`${seq}:${12 * (e.oct + 4) + e.pc + e.acc}`);
  }
  return notes.sort();
}

// Byte-exact comparison, with the first line that differs in the message.
export function sameBytes(actual, expected, what) {
  if (Buffer.compare(Buffer.from(actual), expected) === 0) return;
  const a = Buffer.from(actual).toString('latin1').split('\n');
  const e = expected.toString('latin1').split('\n');
  const i = a.findIndex((line, k) => line !== e[k]);
  assert.fail(`${what}: differs at line ${i + 1}:\n  got      ${JSON.stringify(a[i])}\n` +
    `  expected ${JSON.stringify(e[i])}`);
}
