// web-page.mjs - how long the page takes to parse and draw a large file again after an edit:
// it opens FILE with the page's file picker in headless Chromium, then types one character at
// a time into the middle of the text, RUNS times, and reports for each kind of time the
// median and the worst: from the keystroke to the drawn answer (with the pause after the last
// keystroke), the parse in the worker, the drawing, the longest stall of the page's thread (a
// timer meant to tick every 5 ms), and the longest task of that thread as Chromium reports it
// to a PerformanceObserver of 'longtask' (tasks of 50 ms and more; 0 when there was none).
// The machine's load average is printed with the figures: the machine may be shared.
//
// Usage: [PAUSE_MS=ms] [SAMPLES=1] node bench/web-page.mjs SITE FILE [RUNS [TAB]]
//   SITE: build-wasm/site; TAB: the view open beside the editor, score by default, or
//   timeline, events, trace, jsonl.
import { loadavg } from 'node:os';
import { resolve } from 'node:path';

import { launch, serve } from '../tests/web/cdp.mjs';

const [site, file, runsArg, tab = 'score'] = process.argv.slice(2);
if (!site || !file) {
  console.error('usage: node bench/web-page.mjs SITE FILE [RUNS]');
  process.exit(2);
}
const runs = Number(runsArg ?? 10);
// A pause after each answer before the next keystroke (PAUSE_MS, 0 by default): with one longer
// than the page's wait for a pause in the typing, the score is made between keystrokes.
// SAMPLES=1 prints each edit's figures as well.
const pauseMs = Number(process.env.PAUSE_MS ?? 0);
const ANSWER_MS = 60_000;

const server = await serve(resolve(site));
const browser = await launch();
const { page } = browser;
try {
  await page.goto(server.url);
  const waitAnswer = (before) => page.evaluate(`(async () => {
    const t0 = performance.now();
    while (document.body.dataset.parse !== 'done' || document.body.dataset.generation === ${JSON.stringify(before)}) {
      if (performance.now() - t0 > ${ANSWER_MS}) throw new Error('no answer');
      await new Promise((r) => setTimeout(r, 5));
    }
  })()`);
  const generation = () => page.evaluate('document.body.dataset.generation');
  await waitAnswer(undefined);

  // Open the file as a person would.
  const { root } = await page.send('DOM.getDocument');
  const { nodeId } = await page.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#open' });
  let before = await generation();
  await page.send('DOM.setFileInputFiles', { nodeId, files: [resolve(file)] });
  await waitAnswer(before);
  const size = await page.evaluate('__tav.editor.length');
  if (tab !== 'score') {
    before = await generation();
    await page.evaluate(`document.querySelector('.tabs [data-tab=${tab}]').click()`);
    if (tab === 'trace' || tab === 'jsonl') await waitAnswer(before);
  }

  // A watch on the page's thread: the longest gap between timer ticks meant to come every 5 ms.
  await page.evaluate(`window.__stall = { last: performance.now(), worst: 0, task: 0 };
    setInterval(() => { const n = performance.now();
      __stall.worst = Math.max(__stall.worst, n - __stall.last); __stall.last = n; }, 5);
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) __stall.task = Math.max(__stall.task, e.duration);
    })
      .observe({ type: 'longtask' }); 0`);
  // The page has the window's focus, as a page being typed into has: otherwise the first
  // keystroke would bring the focus with it, and the editor's restyling on it.
  await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
  await page.evaluate(`(() => { __tav.editor.focus(); const n = __tav.editor.length >> 1;
    __tav.editor.select(n, n); })()`);
  // The editor highlights the text up to the cursor once, in slices, before typing starts.
  await new Promise((r) => setTimeout(r, 1500));

  const samples = [];
  for (let i = 0; i < runs; i++) {
    before = await generation();
    await page.evaluate(`__stall.worst = 0; __stall.task = 0; __stall.last = performance.now();
      window.__typed = performance.now(); 0`);
    await page.send('Input.insertText', { text: i % 2 ? 'c' : ' ' });
    await waitAnswer(before);
    const s = await page.evaluate(`(async () => {
      // Until the frame that draws the answer; then the observer's report of its tasks.
      await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
      const sinceKey = performance.now() - __typed;
      await new Promise((r) => setTimeout(r, 20));
      return { sinceKey, timing: JSON.parse(document.body.dataset.timing), stall: __stall.worst,
        task: __stall.task };
    })()`);
    samples.push(s);
    if (pauseMs) await new Promise((r) => setTimeout(r, pauseMs));
  }
  if (process.env.SAMPLES) { // each edit's figures, rounded to milliseconds
    for (const s of samples) {
      console.log(JSON.stringify({ key: Math.round(s.sinceKey), stall: Math.round(s.stall),
        task: Math.round(s.task), parse: Math.round(s.timing.parseMs) }));
    }
  }
  const stat = (f) => {
    const v = samples.map(f).sort((a, b) => a - b);
    return `${v[v.length >> 1].toFixed(0)} ms (worst ${v[v.length - 1].toFixed(0)})`;
  };
  console.log(`file: ${file}, ${size} characters, ${runs} edits ${pauseMs} ms apart, the ${tab} ` +
    'open, load average ' +
    `${loadavg().map((l) => l.toFixed(2)).join(' ')}`);
  console.log(`keystroke to diagnostics:  ${stat((s) => s.sinceKey)}`);
  console.log(`request to drawn answer:   ${stat((s) => s.timing.totalMs)}`);
  console.log(`parse in the worker:       ${stat((s) => s.timing.parseMs)}`);
  console.log(`drawing on the page:       ${stat((s) => s.timing.drawMs)}`);
  console.log(`longest stall of the page: ${stat((s) => s.stall)}`);
  console.log(`longest task (longtask):   ${stat((s) => s.task)}`);
} finally {
  await browser.close();
  await server.close();
}
