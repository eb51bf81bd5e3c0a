// engrave.js - the worker that engraves MusicXML with verovio (its WebAssembly toolkit, from
// npm): one score loaded at a time, its pages drawn as SVG on request. The score library
// gives every <note> an id that says where in the source its note was written, and verovio
// keeps those ids as the ids of the SVG's notes and rests: the page needs nothing else to
// find a note of the engraving in the source and back.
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

self.onmessage = async ({ data }) => {
  const { id } = data;
  try {
    const tk = await toolkit;
    if (data.xml !== undefined) {
      const start = performance.now();
      // Pages as wide as the view: verovio's page units are 100 / scale pixels each.
      if (data.width) tk.setOptions({ pageWidth: Math.max(800, Math.round(data.width * 100 / OPTIONS.scale)) });
      if (!tk.loadData(data.xml)) throw new Error('verovio could not read the MusicXML');
      const pages = tk.getPageCount();
      const page = Math.min(Math.max(1, data.page ?? 1), Math.max(1, pages));
      const svg = pages ? tk.renderToSVG(page) : '';
      self.postMessage({ id, pages, page, svg, engraveMs: performance.now() - start });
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
