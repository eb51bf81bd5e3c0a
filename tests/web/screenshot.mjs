// screenshot.mjs - pictures of the page for the documentation, in headless Chromium: the
// example it starts with in each view (Score with a note chosen, Timeline while playing,
// Events, Trace, JSON lines), an unclosed sequence with its problem chosen, a bar too long for
// its meter with its warning, and the hover of a tag and of a note.
//
// Usage: node tests/web/screenshot.mjs [SITE] [DIR]     (build-wasm/site, docs/)
//   writes DIR/web-page.png (the score) and DIR/web-page-VIEW.png for the others.
import { writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { launch, serve } from './cdp.mjs';
import { ROOT } from './common.mjs';

const site = resolve(process.argv[2] ?? resolve(ROOT, 'build-wasm/site'));
const dir = resolve(process.argv[3] ?? resolve(ROOT, 'docs'));
const WIDTH = 1440;
const HEIGHT = 900;

const server = await serve(site);
const browser = await launch({ width: WIDTH, height: HEIGHT });
const { page } = browser;
const until = (condition) => page.evaluate(`(async () => {
  const t0 = performance.now();
  while (!(${condition})) {
    if (performance.now() - t0 > 30000) throw new Error('timed out: ' + ${JSON.stringify(condition)});
    await new Promise((r) => setTimeout(r, 10));
  }
})()`);
const settled = `document.body.dataset.parse === 'done' && document.body.dataset.score === 'done' &&
  document.body.dataset.scoreGeneration === document.body.dataset.generation &&
  document.body.dataset.engraved !== 'busy'`;
const frames = () => page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
async function shot(name) {
  await frames();
  const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
  const file = join(dir, name);
  writeFileSync(file, Buffer.from(data, 'base64'));
  console.log(`screenshot.mjs: wrote ${file}`);
}
async function tab(name) {
  await page.click(`.tabs [data-tab=${name}]`);
  await until(`document.body.dataset.tab === '${name}'`);
  await until(settled);
}

try {
  await page.goto(server.url);
  await until(settled);
  // The score, with the chord's e& chosen in the source.
  await page.evaluate(`(() => { const t = __tav.editor.text; const at = t.indexOf('e&');
    __tav.editor.focus(); __tav.editor.select(at, at + 2); })()`);
  await shot('web-page.png');

  // The timeline while it plays.
  await tab('timeline');
  await page.click('#play');
  await until(`Number(document.body.dataset.playhead) > 0.9`);
  await page.click('#pause');
  await shot('web-page-timeline.png');
  await page.click('#stop');

  await tab('events');
  await shot('web-page-events.png');
  await tab('trace');
  await shot('web-page-trace.png');
  await tab('jsonl');
  await shot('web-page-jsonl.png');

  // A problem: the sequence's ']' left out; its opener marked when the problem is chosen.
  await tab('score');
  const before = await page.evaluate('document.body.dataset.generation');
  await page.evaluate(`__tav.editor.view.dispatch({ changes: { from: __tav.editor.text.indexOf('_/4 ]') + 3, to: __tav.editor.text.indexOf('_/4 ]') + 5 } })`);
  await until(`document.body.dataset.generation !== ${JSON.stringify(before)} && ${settled}`);
  await page.evaluate(`document.querySelector('#errors li[data-index]').click()`);
  await shot('web-page-problem.png');

  // A warning: the first bar a sixteenth too long for its 3/4, the warning chosen.
  await page.evaluate(`__tav.editor.view.dispatch({ changes: { from: __tav.editor.text.indexOf('_/4') + 3, insert: ' ]' } })`);
  await until(settled);
  const plain = await page.evaluate('document.body.dataset.generation');
  await page.evaluate(`__tav.editor.view.dispatch({ changes: { from: __tav.editor.text.indexOf('c/16 d e') + 8, insert: ' g' } })`);
  await until(`document.body.dataset.generation !== ${JSON.stringify(plain)} && ${settled}`);
  await until(`document.querySelector('#errors li[data-severity=warning]')`);
  await page.evaluate(`document.querySelector('#errors li[data-severity=warning]').click()`);
  await shot('web-page-warning.png');
  const fixed = await page.evaluate('document.body.dataset.generation');
  await page.evaluate(`__tav.editor.view.dispatch({ changes: { from: __tav.editor.text.indexOf('c/16 d e g') + 8, to: __tav.editor.text.indexOf('c/16 d e g') + 10 } })`);
  await until(`document.body.dataset.generation !== ${JSON.stringify(fixed)} && ${settled}`);

  // The hover of a note: the f#2, in the first bar.
  const note = await page.evaluate(`(() => { const v = __tav.editor.view;
    const c = v.coordsAtPos(__tav.editor.text.indexOf('f#2') + 1); return { x: c.left + 2, y: (c.top + c.bottom) / 2 }; })()`);
  await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', ...note });
  await until(`document.querySelector('.cm-tav-hover')`);
  await shot('web-page-hover-note.png');
  await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: 5, y: 5 });
  await until(`!document.querySelector('.cm-tav-hover')`);

  // The hover of a tag.
  const at = await page.evaluate(`(() => { const v = __tav.editor.view;
    const c = v.coordsAtPos(__tav.editor.text.indexOf('\\\\slur') + 2); return { x: c.left + 2, y: (c.top + c.bottom) / 2 }; })()`);
  await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', ...at });
  await until(`document.querySelector('.cm-tav-hover')`);
  await shot('web-page-hover.png');
} finally {
  await browser.close();
  await server.close();
}
