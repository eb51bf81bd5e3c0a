// bench/lsp.mjs - tav-lsp on a large file: the time from a change to its diagnostics, and the
// server's memory against the document's size. Run by bench/lsp.sh.
//
// Usage: node bench/lsp.mjs FILE [CHANGES]
// Opens FILE, then makes CHANGES edits (default 20) one at a time in the middle of it, each
// waited for: an unknown character put in, then taken out. Prints the latency of each kind of
// step (median and worst, in milliseconds) to the first publication and to the full check
// (the reader's errors and the musical warnings: the same publication when the server's full
// check fits its budget, else a second one, looked for during half a second), and the
// server's resident memory (VmRSS, VmHWM) before the file was opened and at the end.
import { readFileSync } from "node:fs";
import { start } from "../tests/lsp/client.mjs";

const [file, count = "20"] = process.argv.slice(2);
const text = readFileSync(file, "utf8");
const rss = (pid) => {
  const s = readFileSync(`/proc/${pid}/status`, "utf8");
  const kb = (k) => Number(new RegExp(`${k}:\\s+(\\d+)`).exec(s)[1]);
  return { rss: kb("VmRSS") / 1024, hwm: kb("VmHWM") / 1024 };
};
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const ms = (t) => Number(t) / 1e6;

const s = await start();
const before = rss(s.child.pid);
const uri = "file:///bench.tav";
let t0 = process.hrtime.bigint();
await s.open(uri, text);
await s.diagnostics(uri, 1);
const openMs = ms(process.hrtime.bigint() - t0);
const opened = rss(s.child.pid);
await s.diagnostics(uri, 1, 500);  // its full check, if that came second
// The middle of the file, at the start of a line.
const lines = text.split("\n");
const mid = Math.floor(lines.length / 2);
const insert = [], remove = [], full = [];
let together = 0;  // changes whose first publication was the full check
let version = 1;
for (let i = 0; i < Number(count); ++i) {
  const at = { line: mid, character: 0 };
  for (const [edit, times] of [
    [{ range: { start: at, end: at }, text: "X" }, insert],
    [{ range: { start: at, end: { line: mid, character: 1 } }, text: "" }, remove],
  ]) {
    ++version;
    t0 = process.hrtime.bigint();
    await s.conn.sendNotification("textDocument/didChange",
      { textDocument: { uri, version }, contentChanges: [edit] });
    await s.diagnostics(uri, version);
    times.push(ms(process.hrtime.bigint() - t0));
    const second = await s.diagnostics(uri, version, 500);
    if (second === null) ++together;
    full.push(second === null ? times.at(-1) : ms(process.hrtime.bigint() - t0));
  }
}
const end = rss(s.child.pid);
const mb = text.length / 1048576;
console.log(`file ${file}: ${(text.length / 1024).toFixed(0)} KB, ${lines.length} lines`);
console.log(`open to diagnostics: ${openMs.toFixed(1)} ms`);
console.log(`change to diagnostics (debounce 10 ms included), ${count} of each:`);
const figures = (t) =>
  `median ${median(t).toFixed(1)} ms, worst ${Math.max(...t).toFixed(1)} ms`;
console.log(`  insert: ${figures(insert)}`);
console.log(`  remove: ${figures(remove)}`);
console.log(`  to the full check: ${figures(full)}; ${together} of the ${2 * Number(count)} ` +
  `changes had it in their first publication`);
console.log(`server memory: ${before.rss.toFixed(1)} MB before opening; ` +
  `${opened.rss.toFixed(1)} MB resident and ${opened.hwm.toFixed(1)} MB peak once open; at the end ` +
  `${end.rss.toFixed(1)} MB resident, ${end.hwm.toFixed(1)} MB peak`);
console.log(`  growth over the document: once open ${((opened.hwm - before.rss) / mb).toFixed(2)}x ` +
  `at the peak; at the end ${((end.rss - before.rss) / mb).toFixed(2)}x resident, ` +
  `${((end.hwm - before.rss) / mb).toFixed(2)}x at the peak`);
await s.stop();
