// verovio.mjs - verovio (npm, its WebAssembly toolkit) reads tav-dump's MusicXML: every file
// loads and engraves without an error in verovio's log, and the onsets of its timemap are
// where check.py found the note heads (DIR/NAME.onsets.json, in quarter notes); every <note>
// id of the MusicXML is the id of a note or rest of verovio's (what the page finds a source
// note's SVG element by), and the first page's SVG has the ids of its notes as element ids.
//
//   node verovio.mjs DIR NAME...
import fs from 'node:fs';
import path from 'node:path';
import createVerovioModule from 'verovio/wasm';
import { VerovioToolkit } from 'verovio/esm';

const [dir, ...names] = process.argv.slice(2);
const module = await createVerovioModule();
const toolkit = new VerovioToolkit(module);
toolkit.setOptions({ xmlIdSeed: 1, expandNever: true });  // the score as written: no repeats
let passed = 0, failed = 0;

// Whether verovio kept a MusicXML note id: an element of some page has it, and on the first
// page it is the <g> of a note or a rest.
function kept(svg, id) {
  const page = toolkit.getPageWithElement(id);
  if (page < 1) return false;
  return page !== 1 || new RegExp(`<g id="${id}" class="(note|rest|mRest)\\b`).test(svg);
}
const tolerance = 1 / 480;

for (const name of names) {
  const problems = [];
  const xml = fs.readFileSync(path.join(dir, `${name}.musicxml`), 'utf8');
  if (!toolkit.loadData(xml)) problems.push('verovio could not load it');
  const log = toolkit.getLog();
  for (const line of log.split('\n'))
    if (/error/i.test(line)) problems.push(`verovio: ${line.trim()}`);
  if (!problems.length) {
    const svg = toolkit.renderToSVG(1);
    const ids = [...xml.matchAll(/<note id="([^"]*)"/g)].map((m) => m[1]);
    const lost = ids.filter((id) => !kept(svg, id));
    if (lost.length) problems.push(`${lost.length} note ids lost, the first ${lost[0]}`);
    const expected = JSON.parse(fs.readFileSync(path.join(dir, `${name}.onsets.json`), 'utf8'));
    // verovio plays a grace note on the beat and the note after it a little later: the grace
    // notes are no onsets (check.py leaves them out too), and the note after one may come late
    // by up to a 16th note.
    const onsets = [];  // [qstamp, tolerance]
    let afterGrace = false;
    for (const e of toolkit.renderToTimemap({ includeMeasures: false })) {
      if (!e.on || !e.on.length) continue;
      if (e.on.every((id) => toolkit.getElementAttr(id).grace)) {
        afterGrace = true;
        continue;
      }
      if (!onsets.length || onsets[onsets.length - 1][0] !== e.qstamp)
        onsets.push([e.qstamp, afterGrace ? 0.25 : tolerance]);
      afterGrace = false;
    }
    const wrong = (i) => Math.abs(onsets[i][0] - expected[i]) > onsets[i][1];
    if (onsets.length !== expected.length || onsets.some((_, i) => wrong(i))) {
      const k = onsets.findIndex((_, i) => wrong(i));
      problems.push(`timemap onsets differ: ${onsets.length} onsets for ${expected.length}` +
                    (k >= 0 ? `, the first at ${onsets[k][0]} for ${expected[k]}` : ''));
    }
  }
  for (const p of problems) console.log(`${name}: ${p}`);
  if (problems.length) failed++; else passed++;
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
