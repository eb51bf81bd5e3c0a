// engrave.js - the worker that engraves MusicXML with verovio (its WebAssembly toolkit, from
// npm): one score loaded at a time, its pages drawn as SVG on request. Every <note> of the
// MusicXML is given an id (when it has none) before verovio reads it, so that the notes of
// the SVG name the MusicXML notes they come from; the answer lists those ids part by part.
import createVerovioModule from 'verovio/wasm';
import { VerovioToolkit } from 'verovio/esm';

// A page of the browser's width: verovio's units are tenths of a millimetre at scale 100.
const OPTIONS = {
  scale: 40,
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
  svgHtml5: true,
  xmlIdSeed: 1,
};

const toolkit = createVerovioModule().then((m) => {
  const tk = new VerovioToolkit(m);
  tk.setOptions(OPTIONS);
  return tk;
});

// Gives every <note> an id where it has none, and lists the notes part by part: [{id, tied}]
// where tied is true for a note that continues a tie (the same written note across a bar).
export function labelNotes(xml) {
  const parts = [];
  let part = -1;
  let k = 0;
  const out = xml.replace(/<part\s[^>]*>|<note\b([^>]*)>([\s\S]*?)<\/note>/g, (m, attrs, body) => {
    if (m.startsWith('<part')) {
      part++;
      parts.push([]);
      k = 0;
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
    parts[part].push({ id, tied: /<tie\s+type="stop"/.test(body), rest: /<rest\b/.test(body),
      chord: /<chord\s*\/>/.test(body), grace: /<grace\b/.test(body) });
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
