// engrave.js - the worker that engraves MusicXML with verovio (its WebAssembly toolkit, from
// npm): one score loaded at a time, its pages drawn as SVG on request. Every <note> of the
// MusicXML is given an id (when it has none) before verovio reads it, so that the notes of
// the SVG name the MusicXML notes they come from; the answer lists those ids part by part.
import createVerovioModule from 'verovio/wasm';
import { VerovioToolkit } from 'verovio/esm';

// A page of the browser's width: verovio's units are tenths of a millimetre at scale 100.
const OPTIONS = {
  scale: 50,
  pageWidth: 2100,
  pageHeight: 2970,
  pageMarginLeft: 50,
  pageMarginRight: 50,
  pageMarginTop: 50,
  pageMarginBottom: 50,
  adjustPageHeight: true,
  breaks: 'auto',
  footer: 'none',
  header: 'none',
  svgViewBox: true,
  xmlIdSeed: 1,
};

const toolkit = createVerovioModule().then((m) => {
  const tk = new VerovioToolkit(m);
  tk.setOptions(OPTIONS);
  return tk;
});

const STEPS = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const number = (body, tag) => {
  const m = new RegExp(`<${tag}>\\s*(-?[\\d.]+)\\s*</${tag}>`).exec(body);
  return m ? Number(m[1]) : null;
};

// Gives every <note> an id where it has none, and lists the notes part by part, each with
// where it starts (in whole notes, from the durations, <backup> and <forward>), its key
// (12 * (octave + 1) + step + alter; null for a rest) and whether it continues a tie: what
// the page needs to find the note of the source it was written for.
export function labelNotes(xml) {
  const parts = [];
  let part = -1;
  let k = 0;
  let divisions = 1;
  let at = 0; // in divisions
  let last = 0; // where the last note that was not a <chord/> started
  const pattern = /<part\s[^>]*>|<divisions>\s*(\d+)\s*<\/divisions>|<(backup|forward)>([\s\S]*?)<\/\2>|<note\b([^>]*)>([\s\S]*?)<\/note>/g;
  const out = xml.replace(pattern, (m, divs, move, moveBody, attrs, body) => {
    if (m.startsWith('<part')) {
      part++;
      parts.push([]);
      k = 0;
      at = 0;
      last = 0;
      return m;
    }
    if (divs !== undefined) {
      divisions = Number(divs) || 1;
      return m;
    }
    if (move !== undefined) {
      const d = number(moveBody, 'duration') ?? 0;
      at += move === 'backup' ? -d : d;
      return m;
    }
    if (part < 0) return m;
    let id = /\bid="([^"]*)"/.exec(attrs)?.[1];
    let tag = m;
    if (!id) {
      id = `tav-${part}-${k}`;
      tag = `<note id="${id}"${attrs}>${body}</note>`;
    }
    k++;
    const chord = /<chord\s*\/>/.test(body);
    const grace = /<grace\b/.test(body);
    const start = chord ? last : at;
    if (!chord && !grace) {
      last = at;
      at += number(body, 'duration') ?? 0;
    }
    let key = null;
    const step = /<step>\s*([A-G])\s*<\/step>/.exec(body)?.[1];
    if (step && !/<rest\b/.test(body)) {
      key = 12 * ((number(body, 'octave') ?? 4) + 1) + STEPS[step] + (number(body, 'alter') ?? 0);
    }
    parts[part].push({ id, start: start / (4 * divisions), key,
      tied: /<tie\s+type="stop"/.test(body), grace });
    return tag;
  });
  return { xml: out, parts };
}

self.onmessage = async ({ data }) => {
  const { id } = data;
  try {
    const tk = await toolkit;
    if (data.xml !== undefined) {
      const start = performance.now();
      const { xml, parts } = labelNotes(data.xml);
      // Pages as wide as the view: verovio's page units are 100 / scale pixels each.
      if (data.width) tk.setOptions({ pageWidth: Math.max(800, Math.round(data.width * 100 / OPTIONS.scale)) });
      if (!tk.loadData(xml)) throw new Error('verovio could not read the MusicXML');
      const pages = tk.getPageCount();
      const page = Math.min(Math.max(1, data.page ?? 1), Math.max(1, pages));
      const svg = pages ? tk.renderToSVG(page) : '';
      self.postMessage({ id, pages, page, svg, parts, engraveMs: performance.now() - start });
    } else if (data.page !== undefined) {
      self.postMessage({ id, page: data.page, svg: tk.renderToSVG(data.page) });
    } else if (data.find !== undefined) {
      self.postMessage({ id, find: data.find, page: tk.getPageWithElement(data.find) });
    }
  } catch (e) {
    self.postMessage({ id, failure: String(e?.message ?? e) });
  }
};

self.postMessage({ ready: true });
