// app.js - the page: the editor with its line numbers and error marks, parsing in a worker on
// every edit (debounced, one request at a time), and the timeline, the trace or JSON lines and
// the error list drawn from each answer.
import { TextView } from './textview.js';
import { decode } from './bytes.js';
import { Editor } from './editor.js';

// Pause after the last keystroke before parsing: short for a small file, longer for a big one
// (whose parse takes a few hundred milliseconds), so that typing is never held up.
const DEBOUNCE_MS = 60;
const DEBOUNCE_LARGE_MS = 250;
const LARGE_TEXT = 200_000; // characters
// The picture holds the first so many events: about 200 bytes of SVG each, so that the page
// draws it in some 50 ms; that of a whole 1 MB file (60 MB) would hold it up for seconds.
const PICTURE_EVENTS = 3_000;
// Error list entries and marks drawn at most; the count says how many there are.
const MAX_LISTED_ERRORS = 500;

const $ = (id) => document.getElementById(id);
const source = $('source');
const code = $('code');
const editor = new Editor(source);
const marks = $('marks');
const gutter = $('gutter');
const gutterLines = gutter.firstElementChild;
const statusBox = $('status');
const output = new TextView($('output'));

const state = {
  name: 'untitled.tav',
  lastAnswer: null,
  errors: [], // of the last answer, by position
  lineCount: 1,
  timer: 0,
  inFlight: null, // the request being parsed: {id, sent}
  dirty: false, // an edit came while a request was out
  nextId: 1,
  editedAt: 0,
};

const worker = new Worker(new URL('./worker.js', import.meta.url), { type: 'module' });

// --- Status ------------------------------------------------------------------------------------

function setStatus(text, kind) {
  statusBox.textContent = text;
  statusBox.dataset.state = kind;
}

const plural = (n, word) => `${n.toLocaleString('en')} ${word}${n === 1 ? '' : 's'}`;

// --- Parsing --------------------------------------------------------------------------------

function mode() {
  const v = $('mode').value;
  if (v !== 'other') return Number(v);
  const n = Math.trunc(Number($('mode-other').value));
  return Number.isFinite(n) ? Math.max(-32768, Math.min(32767, n)) : 5;
}

function outputKind() {
  return document.querySelector('input[name=output]:checked').value;
}

function schedule() {
  clearTimeout(state.timer);
  state.editedAt = performance.now();
  setStatus('parsing…', 'busy');
  const delay = editor.text.length > LARGE_TEXT ? DEBOUNCE_LARGE_MS : DEBOUNCE_MS;
  state.timer = setTimeout(send, delay);
}

function send() {
  if (state.inFlight) {
    state.dirty = true; // sent again when the answer comes
    return;
  }
  const id = state.nextId++;
  state.inFlight = { id, sent: performance.now(), editedAt: state.editedAt };
  state.dirty = false;
  document.body.dataset.parse = 'busy';
  worker.postMessage({
    id,
    text: editor.text,
    mode: mode(),
    output: outputKind(),
    name: state.name,
    pictureLimit: PICTURE_EVENTS,
  });
}

worker.onmessage = ({ data }) => {
  if (data.ready) {
    document.body.dataset.version = data.version;
    $('version').textContent = `reader ${data.version}`;
    return;
  }
  const request = state.inFlight;
  state.inFlight = null;
  if (data.failure) {
    setStatus(data.failure, 'failed');
  } else {
    const drawStart = performance.now();
    show(data);
    const drawn = performance.now();
    // The times of this answer: the parse in the worker, and all from the request to the
    // drawn page (with the copies between the threads), for the status and for measuring.
    const timing = {
      parseMs: data.parseMs,
      roundTripMs: drawStart - request.sent,
      drawMs: drawn - drawStart,
      totalMs: drawn - request.sent,
    };
    document.body.dataset.timing = JSON.stringify(timing);
    summarize(data, timing);
  }
  if (state.dirty) {
    send();
  } else {
    document.body.dataset.parse = 'done';
    document.body.dataset.generation = String(request.id);
  }
};

worker.onerror = (e) => setStatus(`the reader could not start: ${e.message}`, 'failed');

function summarize(a, timing) {
  const c = a.counts;
  const parts = [a.resultName, plural(c.sounding, 'note'), plural(c.chords, 'chord'),
    plural(c.tags, 'tag'), plural(a.errors.length, 'error')];
  setStatus(`${parts.join(' · ')} · ${Math.round(timing.totalMs)} ms`,
    a.result === 0 ? (a.errors.length ? 'warn' : 'ok') : 'error');
  statusBox.title = `parse ${timing.parseMs.toFixed(1)} ms in the worker, ` +
    `${timing.totalMs.toFixed(1)} ms until drawn`;
}

// --- Drawing an answer --------------------------------------------------------------------

function show(a) {
  state.lastAnswer = a;
  // The picture.
  const picture = $('picture');
  picture.innerHTML = a.svg.replace(/^<\?xml[^>]*>\s*/, '');
  $('picture-info').textContent = a.picture.cut
    ? `the first ${a.picture.events.toLocaleString('en')} of ${a.counts.callbacks.toLocaleString('en')} events`
    : '';
  // The trace or the JSON lines.
  output.setBytes(a.bytes, a.lines, a.longest);
  $('output-info').textContent = plural(output.lines, 'line');
  // The errors, in the order of their places in the text (the reader reports an unknown
  // note name only after the token that follows it).
  state.errors = a.errors.map((e, i) => [e, i]).sort((x, y) => x[0].offset - y[0].offset || x[1] - y[1])
    .map(([e]) => e);
  listErrors();
  drawMarks();
}

function listErrors() {
  const list = $('errors');
  const errors = state.errors;
  $('error-count').textContent = errors.length ? plural(errors.length, 'error') : 'none';
  const items = errors.slice(0, MAX_LISTED_ERRORS).map((e, i) => {
    const li = document.createElement('li');
    li.dataset.index = String(i);
    li.dataset.line = String(e.at[0]);
    li.dataset.column = String(e.at[1]);
    li.dataset.code = e.code;
    li.tabIndex = 0;
    const at = document.createElement('span');
    at.className = 'at';
    at.textContent = `${e.at[0]}:${e.at[1]}`;
    const msg = document.createElement('span');
    msg.className = 'msg';
    msg.textContent = e.message;
    const name = document.createElement('span');
    name.className = 'err-code';
    name.textContent = e.code;
    li.append(at, msg, name);
    return li;
  });
  if (errors.length > MAX_LISTED_ERRORS) {
    const li = document.createElement('li');
    li.className = 'more';
    li.textContent = `… and ${(errors.length - MAX_LISTED_ERRORS).toLocaleString('en')} more`;
    items.push(li);
  }
  list.replaceChildren(...items);
}

function selectError(i) {
  const e = state.errors[i];
  const text = editor.text;
  if (!e || e.index > text.length) return;
  for (const li of document.querySelectorAll('#errors li.current')) li.classList.remove('current');
  document.querySelector(`#errors li[data-index="${i}"]`)?.classList.add('current');
  source.focus();
  editor.select(e.index, Math.max(e.end, e.index));
  const h = lineHeight();
  code.scrollTop = Math.max(0, metrics.top + (e.at[0] - 1) * h - code.clientHeight / 3);
  const [rect] = editor.rects(e.index, Math.max(e.end, e.index + 1));
  if (rect) {
    const left = rect.left - code.getBoundingClientRect().left + code.scrollLeft;
    if (left < code.scrollLeft || left > code.scrollLeft + code.clientWidth - 40) {
      code.scrollLeft = Math.max(0, left - code.clientWidth / 3);
    }
  }
  drawGutter();
}

$('errors').addEventListener('click', (ev) => {
  const li = ev.target.closest('li[data-index]');
  if (li) selectError(Number(li.dataset.index));
});
$('errors').addEventListener('keydown', (ev) => {
  const li = ev.target.closest('li[data-index]');
  if (li && (ev.key === 'Enter' || ev.key === ' ')) {
    ev.preventDefault();
    selectError(Number(li.dataset.index));
  }
});

// --- The editor: line numbers and marks --------------------------------------------------

let metrics = null;
function measure() {
  const style = getComputedStyle(source);
  metrics = { line: parseFloat(style.lineHeight), top: parseFloat(style.paddingTop),
    left: parseFloat(style.paddingLeft) };
}
const lineHeight = () => metrics.line;

function countLines(text) {
  let n = 1;
  for (let at = text.indexOf('\n'); at !== -1; at = text.indexOf('\n', at + 1)) n++;
  return n;
}

// The numbers of the lines in sight, those with errors flagged.
function drawGutter() {
  const h = lineHeight();
  const first = Math.max(0, Math.floor((code.scrollTop - metrics.top) / h) - 2);
  const last = Math.min(state.lineCount, Math.ceil((code.scrollTop + code.clientHeight) / h) + 2);
  const errorLines = new Set(state.errors.map((e) => e.at[0]));
  let html = '';
  for (let n = first + 1; n <= last; n++) {
    html += errorLines.has(n) ? `<div class="has-error">${n}</div>` : `<div>${n}</div>`;
  }
  gutterLines.innerHTML = html;
  gutterLines.style.transform = `translateY(${metrics.top + first * h - code.scrollTop}px)`;
  const digits = String(state.lineCount).length;
  gutter.style.width = `calc(${Math.max(digits, 2)}ch + 1.2em)`;
}

// Marks behind the text for the errors on the lines in sight, each over its token (to the
// end of its line at most); one at the end of the input is a thin bar.
function drawMarks() {
  const h = lineHeight();
  const first = Math.floor((code.scrollTop - metrics.top) / h) - 1;
  const last = Math.ceil((code.scrollTop + code.clientHeight) / h) + 1;
  const text = editor.text;
  const box = code.getBoundingClientRect();
  const items = [];
  for (const [i, e] of state.errors.entries()) {
    if (items.length === MAX_LISTED_ERRORS) break;
    const line = e.at[0] - 1;
    if (line < first || line > last || e.index > text.length) continue;
    const lineEnd = text.indexOf('\n', e.index);
    const end = Math.min(e.end, lineEnd === -1 ? text.length : lineEnd);
    let [rect] = editor.rects(e.index, end);
    const top = metrics.top + line * h;
    const left = rect ? rect.left - box.left + code.scrollLeft : metrics.left;
    const mark = document.createElement('div');
    mark.className = `mark mark-${e.code}`;
    mark.dataset.error = String(i);
    mark.dataset.start = String(e.index);
    mark.dataset.end = String(end);
    mark.style.top = `${top}px`;
    mark.style.left = `${left}px`;
    mark.style.width = `${Math.max(rect ? rect.width : 0, 3)}px`;
    mark.style.height = `${h}px`;
    mark.title = `${e.at[0]}:${e.at[1]} ${e.message}`;
    items.push(mark);
  }
  marks.replaceChildren(...items);
  drawGutter();
}

let scrollFrame = 0;
code.addEventListener('scroll', () => {
  if (scrollFrame) return;
  scrollFrame = requestAnimationFrame(() => {
    scrollFrame = 0;
    drawMarks();
  });
}, { passive: true });

source.addEventListener('input', () => {
  state.lineCount = countLines(editor.text);
  // The marks stay until the next answer; the line numbers follow the text at once.
  drawGutter();
  $('editor-info').textContent = plural(state.lineCount, 'line');
  schedule();
});

// A tab key types a tab, as in a code editor (Escape, then Tab, leaves the editor).
let escaped = false;
source.addEventListener('keydown', (ev) => {
  if (ev.key === 'Escape') escaped = true;
  else if (ev.key === 'Tab' && !escaped && !ev.shiftKey && !ev.ctrlKey && !ev.altKey) {
    ev.preventDefault();
    document.execCommand('insertText', false, '\t');
  } else escaped = false;
});

new ResizeObserver(() => drawMarks()).observe(code);

// --- Loading files ------------------------------------------------------------------------

// Puts bytes into the editor. Carriage returns are dropped, as the reader drops them; other
// bytes that are not UTF-8 become U+DC80-U+DCFF, which encode() turns back into the bytes.
function load(bytes, name) {
  const kept = bytes.includes(13) ? bytes.filter((b) => b !== 13) : bytes;
  state.name = name;
  $('file-name').textContent = name;
  editor.text = decode(kept);
  code.scrollTop = 0;
  code.scrollLeft = 0;
  source.dispatchEvent(new Event('input'));
}

$('open').addEventListener('change', async (ev) => {
  const file = ev.target.files[0];
  if (!file) return;
  load(new Uint8Array(await file.arrayBuffer()), file.name);
  ev.target.value = '';
});

async function loadExample(name) {
  const response = await fetch(`examples/${encodeURIComponent(name)}`);
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  load(new Uint8Array(await response.arrayBuffer()), name);
}

$('example').addEventListener('change', (ev) => {
  if (ev.target.value) loadExample(ev.target.value).catch((e) => setStatus(String(e), 'failed'));
});

$('mode').addEventListener('change', () => {
  $('mode-other').hidden = $('mode').value !== 'other';
  schedule();
});
$('mode-other').addEventListener('input', schedule);
for (const radio of document.querySelectorAll('input[name=output]')) {
  radio.addEventListener('change', schedule);
}

$('fit').addEventListener('change', (ev) => {
  $('picture').dataset.fit = String(ev.target.checked);
});

// Saves the whole output, byte for byte, as the tools would have written it.
$('save').addEventListener('click', () => {
  const a = state.lastAnswer;
  if (!a) return;
  const blob = new Blob([a.bytes], { type: 'application/octet-stream' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = `${state.name.replace(/\.tav$/, '')}.${a.output === 'trace' ? 'trace' : 'jsonl'}`;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
});

// --- Start ---------------------------------------------------------------------------------

async function start() {
  measure();
  let names = [];
  try {
    const response = await fetch('examples/index.json');
    names = await response.json();
  } catch {
    names = [];
  }
  const select = $('example');
  select.replaceChildren(...[''].concat(names).map((n) => {
    const o = document.createElement('option');
    o.value = n;
    o.textContent = n || '(choose)';
    return o;
  }));
  const first = names.includes('intro.tav') ? 'intro.tav' : names[0];
  if (first) {
    select.value = first;
    await loadExample(first);
  } else {
    source.dispatchEvent(new Event('input'));
  }
}

start().catch((e) => setStatus(String(e), 'failed'));
