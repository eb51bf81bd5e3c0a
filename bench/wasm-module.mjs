// wasm-module.mjs - the speed of the WebAssembly reader through its JavaScript module under
// Node: parse(FILE) with no output (events counted only), with the trace, and with the JSON
// lines, best of RUNS each; one line per kind, with events/s as the null client counts them
// (notes, chords and tags).
//
// Usage: node bench/wasm-module.mjs SITE FILE [RUNS] [KINDS]   (SITE: build-wasm/site)
// KINDS: none, trace, jsonl, comma-separated (all by default). Mind the memory: the trace of
// a file is some 40 times its size, and the module's memory ends at 2 GB.
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [site, file, runsArg, kindsArg] = process.argv.slice(2);
if (!site || !file) {
  console.error('usage: node bench/wasm-module.mjs SITE FILE [RUNS]');
  process.exit(2);
}
const runs = Number(runsArg ?? 3);
const { parse } = await import(pathToFileURL(join(resolve(site), 'tavreader.js')).href);
const bytes = readFileSync(file);

const none = { trace: false, jsonl: false, events: false, svg: false, bytes: true };
const kinds = [
  ['none', 'module, no output', none],
  ['trace', 'module, trace', { ...none, trace: true }],
  ['jsonl', 'module, JSON lines', { ...none, jsonl: true }],
].filter(([k]) => !kindsArg || kindsArg.split(',').includes(k));
for (const [, name, options] of kinds) {
  let best = Infinity;
  let r;
  for (let i = 0; i < runs; i++) {
    const t0 = performance.now();
    r = parse(bytes, options);
    best = Math.min(best, (performance.now() - t0) / 1000);
  }
  if (r.result !== 0 || r.errors.length) {
    console.error(`wasm-module.mjs: ${file} gave result ${r.result} and ${r.errors.length} errors`);
    process.exit(1);
  }
  const events = r.counts.notes + r.counts.chords + r.counts.tags;
  const out = r.trace ?? r.jsonl;
  console.log(`${name}: bytes=${bytes.length} events=${events} seconds=${best.toFixed(4)} ` +
    `MB/s=${(bytes.length / best / 1e6).toFixed(1)} events/s=${(events / best).toFixed(0)}` +
    (out ? ` output_bytes=${out.length}` : ''));
}
