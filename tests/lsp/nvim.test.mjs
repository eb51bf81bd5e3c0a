// tests/lsp/nvim.test.mjs - Neovim (headless, its built-in LSP client) with tav-lsp: the
// diagnostics of a file at the right lines and columns, a hover, and the diagnostics gone
// after the buffer is fixed.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { server } from "./client.mjs";

test("Neovim shows the diagnostics where they stand, a hover, and clears them", () => {
  const dir = mkdtempSync(join(tmpdir(), "tav-nvim-"));
  const file = join(dir, "score.tav");
  // Line 2 holds a two-byte character (one UTF-16 unit) in a comment before the bad byte.
  writeFileSync(file, "[ c x d\n  (* é *) ? e ]\n");
  const out = join(dir, "out.json");
  const script = resolve("tests/lsp/nvim.lua");
  execFileSync("nvim", ["--headless", "--clean", "-c", `luafile ${script}`], {
    env: { ...process.env, TAV_LSP: resolve(server), TAV_FILE: file, TAV_NVIM_OUT: out },
    timeout: 30000,
    stdio: ["ignore", "ignore", "inherit"],
  });
  const r = JSON.parse(readFileSync(out, "utf8"));
  assert.equal(r.failure, undefined);
  const rows = r.diagnostics.map((d) => [d.lnum, d.col, d.end_lnum, d.end_col,
    d.message.split("\n")[0]]);
  rows.sort((a, b) => a[0] - b[0] || a[1] - b[1]);
  // Neovim's columns are bytes: "?" is the twelfth byte of line 2, after "é"'s two.
  assert.deepEqual(rows, [
    [0, 4, 0, 5, "unknown note name 'x', replaced by a rest"],
    [1, 11, 1, 12, "unknown character '?'"],
  ]);
  assert.equal(r.diagnostics[0].severity, 1);
  assert.match(r.hover.contents.value, /\*\*d\*\*: note d, octave 1/);
  assert.match(r.hover.contents.value, /position 1\/2 of a whole note/);
  assert.equal(r.cleared, true);
  assert.deepEqual(r.text, ["[ c e d", "  (* é *) e ]"]);
});
