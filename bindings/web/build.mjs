// build.mjs - bundles the page with esbuild: the page, its parsing worker (with the reader's
// WebAssembly module) and its engraving worker (with verovio), each one file, into the site.
//
// Usage: node build.mjs SITE WASM_JS    (WASM_JS: the built tavreader-wasm.js)
// TAV_MINIFY=0 leaves the bundles readable, for a profile of the page with its own names.
import { build } from 'esbuild';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const [site, wasm] = process.argv.slice(2).map((p) => resolve(p));
if (!site || !wasm) {
  console.error('usage: node build.mjs SITE WASM_JS');
  process.exit(2);
}

// The reader's module is built by Emscripten into the build folder, not beside the sources.
const builtModule = {
  name: 'tavreader-wasm',
  setup(b) {
    b.onResolve({ filter: /\/tavreader-wasm\.js$/ }, () => ({ path: wasm }));
  },
};

await build({
  entryPoints: ['app.js', 'worker.js', 'engrave.js'].map((f) => join(here, f)),
  outdir: site,
  bundle: true,
  format: 'esm',
  target: 'es2022',
  minify: process.env.TAV_MINIFY !== '0',
  legalComments: 'linked',
  logLevel: 'warning',
  // Emscripten's output names Node's modules for a branch the browser never takes.
  external: ['module', 'fs', 'path', 'url', 'crypto', 'worker_threads'],
  plugins: [builtModule],
});
