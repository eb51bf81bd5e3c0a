// screenshot.mjs - a picture of the page for the documentation: the example it starts with, an
// unknown character typed into it and its error chosen in the list, in headless Chromium.
//
// Usage: node tests/web/screenshot.mjs [SITE] [OUT]     (build-wasm/site, docs/web-page.png)
import { writeFileSync } from 'node:fs';
import { resolve } from 'node:path';

import { launch, serve } from './cdp.mjs';
import { ROOT } from './common.mjs';

const site = resolve(process.argv[2] ?? resolve(ROOT, 'build-wasm/site'));
const out = resolve(process.argv[3] ?? resolve(ROOT, 'docs/web-page.png'));
const WIDTH = 1440;
const HEIGHT = 900;

const server = await serve(site);
const browser = await launch({ width: WIDTH, height: HEIGHT });
const { page } = browser;
try {
  await page.goto(server.url);
  const settle = (before) => page.evaluate(`(async () => {
    while (document.body.dataset.parse !== 'done' || document.body.dataset.generation === ${JSON.stringify(before)})
      await new Promise((r) => setTimeout(r, 10));
  })()`);
  await settle(undefined);
  const before = await page.evaluate('document.body.dataset.generation');
  await page.evaluate(`(() => {
    const s = document.getElementById('source');
    s.textContent = s.textContent.replace('c/16 d e', 'c/16 d e ?');
    s.dispatchEvent(new Event('input'));
  })()`);
  await settle(before);
  await page.evaluate(`document.querySelector('#errors li[data-index]').click()`);
  await page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
  const shot = await page.send('Page.captureScreenshot', { format: 'png' });
  writeFileSync(out, Buffer.from(shot.data, 'base64'));
  console.log(`screenshot.mjs: wrote ${out}`);
} finally {
  await browser.close();
  await server.close();
}
