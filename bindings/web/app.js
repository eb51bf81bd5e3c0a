// app.js - the page: the editor parsed in a worker on every edit (one request at a time), its
// diagnostics in the editor and the problems list, the score engraved by verovio in a second
// worker, playback of the score library's MIDI file, the timeline, the notes table, the trace
// and the JSON lines, and opening, saving and downloading files.
import { TextView } from './textview.js';
import { encode, decode } from './bytes.js';
import { NotationEditor } from './editor.js';
import { Player } from './player.js';
import { secondsAt, tickAt } from './midi.js';
import { Timeline } from './timeline.js';
import { EventsTable } from './events.js';
import { NOTE_COLUMNS } from './columns.js';
import { ChangeSet } from '@codemirror/state';

// Diagnostics and problems listed at most; the count says how many there are.
const MAX_LISTED_ERRORS = 500;
// A score of more notes than this is engraved only when asked: verovio lays out every page
// of it first, which takes seconds for a long piece.
const ENGRAVE_NOTES = 4_000;
// The MusicXML of a longer text is written only for its download, when asked.
const MUSICXML_TEXT = 200_000; // characters
const WHOLE_TICKS = 4 * 960; // ticks per whole note in the score library's MIDI files
const STORE_KEY = 'tavreader.page'; // where an earlier page kept the text

const $ = (id) => document.getElementById(id);
const C = Object.fromEntries(NOTE_COLUMNS.map((c, i) => [c, i]));

const state = {
  name: 'untitled.tav',
  tab: 'score',
  answer: null, // the last parse answer
  score: null, // the last score answer: {midi, notes, bars, columns, musicxml}
  errors: [], // the errors of the last parse and the warnings of the last score, in text order
  warnings: [], // the musical warnings of the last score
  hovers: new Map(), // hover requests waiting for the worker: id -> resolve
  kept: new Map(), // requests for the kept text: id -> resolve
  version: 0, // of the text: one more at every change
  base: 0, // the version of the text last put in whole: answers of older ones are dropped
  log: [], // the changes since: [version, ChangeSet from the version before], back to the
  // version of the parse in flight
  inFlight: null, // the parse asked for: {id, sent, editedAt, version, mode}
  dirty: false, // a parse is asked for again when the one in flight is answered
  parsedKey: null, // the text and mode of the last parse answered
  scoring: null, // the score asked for: {id, mode}
  scoreAgain: false,
  scoreKey: null, // the text and mode of the score shown
  scoreTimer: 0,
  nextId: 1,
  editedAt: 0,
  engraved: null, // {pages, page, svg}
  engraveId: 0,
  engraveTimer: 0,
  selectedNote: -1,
};

const statusBox = $('status');
const output = new TextView($('output'));

// A worker of the reader that is sent what comes before its module has run (a module worker
// drops those messages): they wait for its word that it is ready.
class ReaderWorker {
  constructor(onAnswer) {
    this.worker = new Worker(new URL('./worker.js', import.meta.url), { type: 'module' });
    this.waiting = [];
    this.ready = false;
    this.onAnswer = onAnswer;
    this.held = null; // answers kept back (hold()), in the order they came
    this.worker.onmessage = ({ data }) => {
      if (data.ready) {
        this.ready = true;
        for (const [m, t] of this.waiting) this.worker.postMessage(m, t);
        this.waiting = [];
      }
      if (this.held && !data.ready) this.held.push(data);
      else onAnswer(data);
    };
    this.worker.onerror = (e) => setStatus(`the reader could not start: ${e.message}`, 'failed');
  }

  post(message, transfer = []) {
    if (this.ready) this.worker.postMessage(message, transfer);
    else this.waiting.push([message, transfer]);
  }
  // For the tests: the answers are kept back from the page, as a slow worker's would be,
  // until release(n) hands on the first n of them (all of them, and holds no more, without n).
  hold() {
    this.held ??= [];
  }

  release(n = Infinity) {
    const held = this.held ?? [];
    const now = held.splice(0, n);
    if (n === Infinity) this.held = null;
    for (const data of now) this.onAnswer(data);
  }
}

// Two readers: one parses on every edit (and answers the hover, and keeps the text across
// reloads), the other makes the score when the typing pauses; both are sent every edit.
const reader = new ReaderWorker((data) => parsed(data));
const scorer = new ReaderWorker((data) => scored(data));
const engraver = new Worker(new URL('./engrave.js', import.meta.url), { type: 'module' });

const editor = new NotationEditor($('editor'), {
  onChange: (changes, before) => {
    const whole = edited(changes, before);
    followProblems(changes, whole);
    $('editor-info').textContent = plural(editor.view.state.doc.lines, 'line');
    schedule();
  },
  hover: (pos) => hoverAt(pos),
  onSelect: (pos) => selectAtCursor(pos),
});

const player = new Player({ onState: (s) => playerState(s) });
const timeline = new Timeline($('view-timeline'), { onPick: (i) => pickNote(i, 'timeline') });
const events = new EventsTable($('events'), { onPick: (i) => pickNote(i, 'events') });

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

const outputKind = () => (state.tab === 'trace' || state.tab === 'jsonl' ? state.tab : 'none');

// The workers' copies of the text follow the editor's by its edits: the text itself crosses
// only when it is put in whole (a file opened), never on a keystroke. Every answer names the
// version of the text it is of; the changes since are logged, to carry its places to the text
// as it is now. A text put in whole makes every answer of an older one an answer of another
// text. Returns whether the text was put in whole.
function edited(changes, before) {
  state.version++;
  let whole = false;
  const edits = [];
  changes.iterChanges((fromA, toA, fromB, toB, inserted) => {
    whole ||= fromA === 0 && toA === before;
    edits.push([fromA, toA, inserted.toString()]);
  });
  whole &&= edits.length === 1;
  const message = whole
    ? { text: edits[0][2], version: state.version } : { edits, version: state.version };
  reader.post(message);
  scorer.post(message);
  if (whole) {
    state.base = state.version;
    state.log = [];
  } else {
    state.log.push([state.version, changes]);
    trimLog();
  }
  return whole;
}

// The log reaches back to the version of the parse in flight (its answer is of that version
// or a later one), and no further.
function trimLog() {
  const oldest = state.inFlight ? state.inFlight.version : state.version;
  const keep = state.log.findIndex(([v]) => v > oldest);
  state.log = keep < 0 ? [] : state.log.slice(keep);
}

// The changes from a version of the text to the text as it is now (none when it is the
// current one), or null when the text was put in whole since or the log no longer reaches
// back to it: an answer of that version is then of another text.
function changesSince(version) {
  if (version < state.base || version > state.version) return null;
  const log = state.log.filter(([v]) => v > version);
  if (log.length !== state.version - version) return null;
  if (!log.length) return ChangeSet.empty(editor.length);
  return log.slice(1).reduce((all, [, c]) => all.compose(c), log[0][1]);
}

// The score is of the text and the mode; the parse of those and the output shown.
const scoreKey = () => `${state.version}:${mode()}`;

// Something the answers depend on changed (the text, the mode, the output shown).
function schedule() {
  state.editedAt = performance.now();
  setStatus('parsing…', 'busy');
  send();
  scoreLater();
}

function send() {
  if (state.inFlight) {
    state.dirty = true; // sent again when the answer comes
    return;
  }
  const id = state.nextId++;
  state.inFlight = { id, sent: performance.now(), editedAt: state.editedAt,
    version: state.version, mode: mode() };
  state.dirty = false;
  trimLog();
  document.body.dataset.parse = 'busy';
  reader.post({ parse: true, id, mode: state.inFlight.mode, output: outputKind(),
    name: state.name });
}

function parsed(data) {
  if (data.ready) {
    document.body.dataset.version = data.version;
    $('version').textContent = `reader ${data.version}`;
    state.vocabulary = data.vocabulary;
    return;
  }
  if (state.hovers.has(data.id)) { // a hover, or its failure; none once the text has changed
    state.hovers.get(data.id)(data.version === state.version ? data.hover ?? null : null);
    state.hovers.delete(data.id);
    return;
  }
  if (state.kept.has(data.id)) {
    state.kept.get(data.id)(data.kept ?? null);
    state.kept.delete(data.id);
    return;
  }
  const request = state.inFlight;
  if (!request || data.id !== request.id) return;
  state.inFlight = null;
  // The errors are carried through the edits made since the text the worker parsed; an
  // answer of a text since put in whole is dropped, and the parse asked for again.
  const since = changesSince(data.version);
  if (!since) {
    send();
    return;
  }
  if (data.kind === 'failure') {
    setStatus(data.failure, 'failed');
  } else {
    const drawStart = performance.now();
    if (!since.empty) data.errors = carried(data.errors, since);
    show(data);
    const drawn = performance.now();
    const timing = {
      parseMs: data.parseMs,
      roundTripMs: drawStart - request.sent,
      drawMs: drawn - drawStart,
      totalMs: drawn - request.sent,
      sinceEditMs: drawn - request.editedAt,
    };
    document.body.dataset.timing = JSON.stringify(timing);
    summarize(data, timing);
  }
  if (state.dirty || data.version !== state.version) {
    send();
  } else {
    state.parsedKey = `${data.version}:${request.mode}`;
    document.body.dataset.parse = 'done';
    document.body.dataset.generation = String(request.id);
    scoreShown();
  }
}

// Errors or warnings placed in the text before changes, at their places in the text after.
function carried(problems, changes) {
  const at = (o) => {
    const index = changes.mapPos(o.index, 1);
    return { ...o, index, end: Math.max(index, changes.mapPos(o.end, -1)) };
  };
  return problems.map((e) => ({ ...at(e), related: e.related?.map(at) }));
}

// --- The score of the text, made when the typing pauses ---------------------------------------

// The score of a long text takes a second or more to make: it is asked for after this pause in
// the typing. One score request is in flight at a time; one made of an older text is dropped
// and the score asked for again.
const SCORE_PAUSE_MS = 400;
const SCORE_PAUSE_TEXT = 200_000; // characters: a shorter text is scored after every edit

function scoreLater() {
  clearTimeout(state.scoreTimer);
  if (scoreKey() === state.scoreKey && !state.scoring) return;
  document.body.dataset.score = 'busy';
  const pause = editor.length > SCORE_PAUSE_TEXT ? SCORE_PAUSE_MS : 0;
  state.scoreTimer = setTimeout(askScore, pause);
}

function askScore() {
  if (state.scoring) {
    state.scoreAgain = true;
    return;
  }
  state.scoreAgain = false;
  if (scoreKey() === state.scoreKey) return;
  state.scoring = { id: state.nextId++, mode: mode() };
  scorer.post({ score: true, id: state.scoring.id, mode: state.scoring.mode,
    musicxmlLimit: MUSICXML_TEXT });
}

function scored(data) {
  if (data.ready) return;
  if (data.kind === 'musicxml') {
    download(new Blob([data.musicxml], { type: 'application/vnd.recordare.musicxml+xml' }),
      `${baseName()}.musicxml`);
    return;
  }
  if (data.kind === 'timeline') {
    download(new Blob([data.svg], { type: 'image/svg+xml' }), `${baseName()}-timeline.svg`);
    return;
  }
  if (data.kind !== 'score' || data.id !== state.scoring?.id) return;
  const key = `${data.version}:${state.scoring.mode}`;
  state.scoring = null;
  // A score of a text (the version the worker made it of) or mode since changed is not shown
  // (its places are of another text): it is asked for again, after the pause.
  if (key === scoreKey()) {
    state.scoreKey = key;
    if (data.failure) {
      setStatus(`the score could not be made: ${data.failure}`, 'failed');
    } else {
      state.warnings = data.warnings ?? [];
      if (state.answer) showProblems(state.answer);
      showScore(data);
    }
  }
  if (state.scoreAgain || key !== scoreKey()) scoreLater();
  scoreShown();
}

// The score shown is of the text and mode of the last parse: the page's word for the tests.
function scoreShown() {
  if (state.scoring || state.scoreKey !== scoreKey() || state.parsedKey !== scoreKey()) return;
  if (document.body.dataset.parse !== 'done') return;
  document.body.dataset.score = 'done';
  document.body.dataset.scoreGeneration = document.body.dataset.generation;
}

function summarize(a, timing) {
  const c = a.counts;
  const parts = [a.resultName, plural(c.sounding, 'note'), plural(c.chords, 'chord'),
    plural(c.tags, 'tag'), plural(a.errors.length, 'error')];
  setStatus(`${parts.join(' · ')} · ${Math.round(timing.totalMs)} ms`,
    a.result === 0 ? (a.errors.length ? 'warn' : 'ok') : 'error');
  statusBox.title = `parse ${timing.parseMs.toFixed(1)} ms in the worker, ` +
    `${timing.totalMs.toFixed(1)} ms until drawn`;
}

// --- Diagnostics ----------------------------------------------------------------------------

// The full text of an error: its message, what was expected, and the places it names.
const fullText = (e) => e.text || e.message;
function describe(e) {
  const lines = [fullText(e)];
  if (e.expected?.length && !fullText(e).includes('expected')) {
    lines.push(`expected ${e.expected.join(', ')}`);
  }
  for (const r of e.related ?? []) lines.push(`${r.line}:${r.column}: ${r.message}`);
  if (e.hint) lines.push(`hint: ${e.hint}`);
  return lines.join('\n');
}

function show(a) {
  state.answer = a;
  if (a.bytes) {
    output.setBytes(a.bytes, a.lines, a.longest);
    $('output-info').textContent = plural(output.lines, 'line');
  }
  showProblems(a);
}

// The errors of the last parse and the warnings of the last score follow the edits until the
// next answers come (a score's answer shows them again); a text put in whole (a file opened,
// an example chosen) has none of them.
function followProblems(changes, whole) {
  const follow = (problems) => (whole ? [] : carried(problems, changes));
  state.warnings = follow(state.warnings);
  state.errors = follow(state.errors);
  if (state.answer) state.answer.errors = follow(state.answer.errors);
  if (whole) listErrors();
}

// The errors of a parse and the warnings of the last score in the editor and the list.
function showProblems(a) {
  // The errors in the order of their places in the text (the reader reports an unknown
  // note name only after the token that follows it), with the warnings of the last score
  // (until the next score comes, at their places in the text it was made of, kept within
  // the text).
  const length = editor.length;
  const warnings = state.warnings.map((w) =>
    ({ ...w, index: Math.min(w.index, length), end: Math.min(w.end, length) }));
  state.errors = [...a.errors, ...warnings].map((e, i) => [e, i])
    .sort((x, y) => x[0].index - y[0].index || x[1] - y[1]).map(([e]) => e);
  const diagnostics = [];
  for (const e of state.errors.slice(0, MAX_LISTED_ERRORS)) {
    const severity = e.severity === 'warning' ? 'warning' : e.severity === 'info' ? 'info' : 'error';
    diagnostics.push({ from: e.index, to: Math.max(e.index, e.end), severity, source: e.code,
      message: describe(e) });
    for (const r of e.related ?? []) {
      diagnostics.push({ from: r.index, to: Math.max(r.index, r.end), severity: 'info',
        source: e.code, message: `${r.message} (see ${e.at[0]}:${e.at[1]}: ${fullText(e)})` });
    }
  }
  editor.setDiagnostics(diagnostics);
  listErrors();
}

function listErrors() {
  const list = $('errors');
  const errors = state.errors;
  const warned = errors.filter((e) => e.severity === 'warning').length;
  $('error-count').textContent = !errors.length ? 'none'
    : warned === errors.length ? plural(warned, 'warning')
      : warned ? `${plural(errors.length - warned, 'problem')}, ${plural(warned, 'warning')}`
        : plural(errors.length, 'problem');
  const items = errors.slice(0, MAX_LISTED_ERRORS).map((e, i) => {
    const li = document.createElement('li');
    li.dataset.index = String(i);
    li.dataset.line = String(e.at[0]);
    li.dataset.column = String(e.at[1]);
    li.dataset.code = e.code;
    li.dataset.severity = e.severity ?? 'error';
    li.dataset.message = e.message;
    li.tabIndex = 0;
    const at = document.createElement('span');
    at.className = 'at';
    at.textContent = `${e.at[0]}:${e.at[1]}`;
    const msg = document.createElement('span');
    msg.className = 'msg';
    msg.textContent = fullText(e);
    const name = document.createElement('span');
    name.className = 'err-code';
    name.textContent = e.code;
    li.append(at, msg, name);
    if (e.expected?.length && !fullText(e).includes('expected')) {
      const ex = document.createElement('div');
      ex.className = 'expected';
      ex.textContent = `expected ${e.expected.join(', ')}`;
      li.append(ex);
    }
    for (const r of e.related ?? []) {
      const rel = document.createElement('div');
      rel.className = 'related';
      rel.dataset.index = String(r.index);
      rel.textContent = `${r.line}:${r.column} ${r.message}`;
      li.append(rel);
    }
    if (e.hint) {
      const hint = document.createElement('div');
      hint.className = 'hint';
      hint.textContent = `hint: ${e.hint}`;
      li.append(hint);
    }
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
  if (!e || e.index > editor.length) return;
  for (const li of document.querySelectorAll('#errors li.current')) li.classList.remove('current');
  document.querySelector(`#errors li[data-index="${i}"]`)?.classList.add('current');
  editor.select(e.index, Math.max(e.end, e.index),
    (e.related ?? []).map((r) => ({ from: r.index, to: r.end })));
  editor.focus();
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
$('lint-panel').addEventListener('click', () => editor.openPanel());

// --- The score: notes, engraving, selection -------------------------------------------------

const noteCount = () => (state.score ? state.score.notes.length / state.score.columns : 0);
const col = (i, name) => state.score.notes[i * state.score.columns + C[name]];

function showScore(s) {
  state.score = s;
  const { wasPlaying, at } = player.load(s.song);
  timeline.setScore(s.notes, s.columns, s.extent, C);
  events.setScore(s.notes, s.columns, C);
  const ready = s.midi.length > 0;
  for (const id of ['play', 'play-here']) $(id).disabled = !ready;
  setLink('download-midi', ready ? new Blob([s.midi], { type: 'audio/midi' }) : null, '.mid');
  setLink('download-musicxml', s.musicxml ? new Blob([s.musicxml], { type: 'application/vnd.recordare.musicxml+xml' }) : null, '.musicxml');
  $('download-musicxml').classList.toggle('disabled', !s.musicxml && !ready);
  $('view-info').textContent = `${plural(noteCount(), 'note')} · ${formatTime(player.duration)}`;
  engraveLater();
  if (wasPlaying) player.play(at);
}

// The engraving waits for a pause in the typing: verovio lays out the whole piece again for
// each score, and the page draws the SVG of a page of it.
const ENGRAVE_PAUSE_MS = 150;
function engraveLater() {
  clearTimeout(state.engraveTimer);
  if (state.tab === 'score') document.body.dataset.engraved = 'busy';
  state.engraveTimer = setTimeout(() => engrave(), ENGRAVE_PAUSE_MS);
}

function engrave(force = false) {
  clearTimeout(state.engraveTimer);
  const s = state.score;
  // Engraved when the score is in view (and verovio is ready); until then the last
  // engraving is out of date.
  if ((state.tab !== 'score' && !force) || !state.engraverReady) {
    state.engraveStale = true;
    if (state.tab === 'score') document.body.dataset.engraved = 'busy';
    return;
  }
  state.engraveStale = false;
  const info = $('score-info');
  if (!s?.musicxml) {
    state.engraved = null;
    $('score').replaceChildren();
    info.textContent = s ? 'a long piece: its MusicXML is written for the download only' : '';
    pager();
    return;
  }
  if (noteCount() > ENGRAVE_NOTES && !force) {
    $('score').innerHTML = '';
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = `Engrave all ${noteCount().toLocaleString('en')} notes`;
    b.addEventListener('click', () => engrave(true));
    $('score').append(b);
    info.textContent = 'a long piece: engraved on request';
    document.body.dataset.engraved = 'skipped';
    return;
  }
  const id = ++state.engraveId;
  document.body.dataset.engraved = 'busy';
  engraver.postMessage({ id, xml: s.musicxml, page: state.engraved?.page ?? 1,
    width: $('score').clientWidth - 16 });
}

engraver.onmessage = ({ data }) => {
  if (data.ready) {
    state.engraverReady = true;
    if (state.engraveStale && state.tab === 'score') engrave();
    return;
  }
  if (data.id !== state.engraveId) return;
  if (data.failure) {
    $('score-info').textContent = `verovio: ${data.failure}`;
    document.body.dataset.engraved = 'failed';
    return;
  }
  if (data.pages !== undefined) {
    state.engraved = { pages: data.pages, page: data.page, svg: data.svg };
    $('score-info').textContent = `engraved in ${Math.round(data.engraveMs)} ms`;
  } else if (data.find !== undefined) {
    if (data.page > 0 && data.page !== state.engraved.page) turnTo(data.page);
    return;
  } else {
    state.engraved.page = data.page;
    state.engraved.svg = data.svg;
  }
  drawPage();
  document.body.dataset.engraved = 'done';
};

// The engraving's notes and rests name their notes in the source: verovio keeps the ids of
// the score library's MusicXML, "n" and the byte offset of the note's name (a later piece of
// a note split into tied ones adds "-" and how far on it lies).
const NOTE_ID = /^n(\d+)(?:-\d+)?$/;

// The note of the score an engraved element stands for, or undefined.
function noteOfId(id) {
  const s = state.score;
  const m = NOTE_ID.exec(id ?? '');
  if (!s || !m) return undefined;
  if (!s.byOffset) { // made once per score, when first asked
    s.byOffset = new Map();
    for (let i = 0; i < s.sources.length; i++) {
      if (s.sources[i] >= 0 && !s.byOffset.has(s.sources[i])) s.byOffset.set(s.sources[i], i);
    }
  }
  return s.byOffset.get(Number(m[1]));
}

// The id of a note's first engraved piece, or undefined for a note with no place in the source.
const idOfNote = (i) => {
  const o = state.score?.sources[i];
  return o >= 0 ? `n${o}` : undefined;
};

// The engraved elements of a note on the page shown: its first piece and those tied to it.
function engravedOf(i) {
  const id = idOfNote(i);
  if (id === undefined) return [];
  return [...$('score').querySelectorAll(`[id="${id}"], [id^="${id}-"]`)]
    .filter((el) => el.classList.contains('note') || el.classList.contains('rest'));
}

function drawPage() {
  const e = state.engraved;
  $('score').innerHTML = e.svg;
  pager();
  markScore();
}

function pager() {
  const e = state.engraved;
  $('page-info').textContent = e ? `page ${e.page} of ${e.pages}` : 'no score';
  $('page-prev').disabled = !e || e.page <= 1;
  $('page-next').disabled = !e || e.page >= e.pages;
  const svg = $('score').querySelector('svg');
  setLink('download-svg', svg ? new Blob([svg.outerHTML], { type: 'image/svg+xml' }) : null,
    e && e.pages > 1 ? `-page${e.page}.svg` : '.svg');
}

function turnTo(page) {
  const e = state.engraved;
  if (!e || page < 1 || page > e.pages || page === e.page) return;
  document.body.dataset.engraved = 'busy';
  engraver.postMessage({ id: state.engraveId, page });
}
$('page-prev').addEventListener('click', () => turnTo(state.engraved.page - 1));
$('page-next').addEventListener('click', () => turnTo(state.engraved.page + 1));

// The chosen note and the notes sounding under the playhead, marked in the engraving.
let playingNotes = []; // the notes under the playhead
function markScore() {
  const box = $('score');
  for (const el of box.querySelectorAll('.selected, .playing')) {
    el.classList.remove('selected', 'playing');
  }
  if (!state.engraved) return;
  for (const el of engravedOf(state.selectedNote)) el.classList.add('selected');
  for (const i of playingNotes) for (const el of engravedOf(i)) el.classList.add('playing');
}

$('score').addEventListener('click', (ev) => {
  const g = ev.target.closest('.note, .rest');
  if (!g || !state.engraved) return;
  const i = noteOfId(g.id);
  if (i !== undefined) pickNote(i, 'score');
});

// A note chosen in a view: selected in the source and marked in every view.
function pickNote(i, from) {
  state.selectedNote = i;
  const offset = col(i, 'spanOffset');
  if (offset >= 0) {
    suppressCursor = true;
    editor.select(offset, offset + col(i, 'spanLength'));
    suppressCursor = false;
  }
  markNote(i, from);
}

function markNote(i, from) {
  state.selectedNote = i;
  if (from !== 'timeline') timeline.select(i);
  if (from !== 'events') events.select(i);
  markScore();
  const id = idOfNote(i);
  if (state.engraved && id && from !== 'score' && !engravedOf(i).length) {
    engraver.postMessage({ id: state.engraveId, find: id });
  }
}

// The note whose source holds a position, or the last one before it; -1 when none.
function noteAtOffset(pos) {
  if (!state.score) return -1;
  let best = -1;
  const n = noteCount();
  let lo = 0;
  let hi = n;
  // Spans grow with the note index within a sequence and sequences follow each other.
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    const o = col(mid, 'spanOffset');
    if (o >= 0 && o <= pos) { best = mid; lo = mid + 1; } else if (o < 0) { lo = mid + 1; } else hi = mid;
  }
  return best;
}

let suppressCursor = false;
function selectAtCursor(pos) {
  if (suppressCursor || !state.score) return;
  const i = noteAtOffset(pos);
  if (i >= 0 && pos <= col(i, 'spanOffset') + col(i, 'spanLength')) markNote(i, 'editor');
}

// --- Hover ----------------------------------------------------------------------------------

// The hover of the note or tag at a position, as the language server gives it (score/hover.h,
// made by the worker from the text as it is now).
let hoverIds = 0;
function hoverAt(pos) {
  const id = `hover-${++hoverIds}`;
  return new Promise((resolve) => {
    state.hovers.set(id, resolve);
    reader.post({ id, hover: true, pos, mode: mode() });
  });
}

// --- Playback ---------------------------------------------------------------------------------

function formatTime(s) {
  const m = Math.floor(s / 60);
  return `${m}:${(s - m * 60).toFixed(1).padStart(4, '0')}`;
}

// Seconds of the MIDI file to whole notes of the score and back, through its tempo map.
const secondsToWhole = (seconds) => (player.song ? tickAt(player.song, seconds) / WHOLE_TICKS : 0);
const wholeToSeconds = (whole) => (player.song ? secondsAt(player.song, whole * WHOLE_TICKS) : 0);

function playerState(s) {
  document.body.dataset.player = s;
  $('pause').disabled = s !== 'playing';
  $('stop').disabled = s === 'stopped';
  $('play').textContent = s === 'paused' ? '▶ Resume' : '▶ Play';
  if (s === 'playing') requestAnimationFrame(followPlayhead);
  else {
    if (s === 'stopped') delete document.body.dataset.playhead;
    playingNotes = [];
    timeline.setPlayhead(s === 'paused' ? secondsToWhole(player.position()) : null);
    markScore();
    $('clock').textContent = formatTime(player.position());
  }
}

// The playhead: the clock, the timeline's line and the notes sounding in the score.
function followPlayhead() {
  if (player.state !== 'playing') return;
  const seconds = player.position();
  const whole = secondsToWhole(seconds);
  $('clock').textContent = formatTime(seconds);
  document.body.dataset.playhead = String(whole);
  timeline.setPlayhead(whole);
  const e = state.engraved;
  if (e && state.score) {
    const sounding = [];
    for (let i = 0; i < noteCount(); i++) {
      if (col(i, 'pc') < 0 || col(i, 'start') > whole || col(i, 'end') <= whole) continue;
      if (idOfNote(i)) sounding.push(i);
    }
    if (sounding.join() !== playingNotes.join()) {
      playingNotes = sounding;
      markScore();
      if (sounding.length && !engravedOf(sounding[0]).length) {
        engraver.postMessage({ id: state.engraveId, find: idOfNote(sounding[0]) });
      }
    }
  }
  requestAnimationFrame(followPlayhead);
}

$('play').addEventListener('click', () => player.play());
$('pause').addEventListener('click', () => player.pause());
$('stop').addEventListener('click', () => player.stop());
$('play-here').addEventListener('click', () => {
  const i = noteAtOffset(editor.cursor);
  player.play(i >= 0 ? wholeToSeconds(col(i, 'start')) : 0);
});

// --- Tabs -------------------------------------------------------------------------------------

function setTab(tab) {
  const before = outputKind();
  state.tab = tab;
  for (const b of document.querySelectorAll('.tabs [role=tab]')) {
    b.setAttribute('aria-selected', String(b.dataset.tab === tab));
  }
  for (const v of document.querySelectorAll('.view')) {
    v.hidden = !v.dataset.tab.split(' ').includes(tab);
  }
  document.body.dataset.tab = tab;
  if (tab === 'score' && state.engraveStale) engrave();
  if (tab === 'timeline') timeline.redraw();
  if (tab === 'events') events.redraw(true);
  if (outputKind() !== before && outputKind() !== 'none') schedule();
}
for (const b of document.querySelectorAll('.tabs [role=tab]')) {
  b.addEventListener('click', () => setTab(b.dataset.tab));
}

// --- Files ------------------------------------------------------------------------------------

const baseName = () => state.name.replace(/\.tav$/i, '') || 'untitled';

const LINK_SUFFIXES = { 'download-midi': '.mid', 'download-musicxml': '.musicxml' };

function setName(name) {
  state.name = name;
  $('file-name').textContent = name;
  document.title = `${name} · tavreader`;
  store();
  for (const [id, suffix] of Object.entries(LINK_SUFFIXES)) $(id).download = `${baseName()}${suffix}`;
  pager();
}

const links = new Map();
function setLink(id, blob, suffix) {
  const a = $(id);
  if (links.has(id)) URL.revokeObjectURL(links.get(id));
  links.delete(id);
  a.classList.toggle('disabled', !blob);
  a.download = `${baseName()}${suffix}`;
  if (!blob) {
    a.removeAttribute('href');
    return;
  }
  const url = URL.createObjectURL(blob);
  links.set(id, url);
  a.href = url;
}

function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// Puts bytes into the editor. Carriage returns are dropped, as the reader drops them; other
// bytes that are not UTF-8 become U+DC80-U+DCFF, which encode() turns back into the bytes.
function load(bytes, name) {
  const kept = bytes.includes(13) ? bytes.filter((b) => b !== 13) : bytes;
  setName(name);
  player.stop();
  state.engraved = null;
  editor.text = decode(kept);
}

async function openFile(file) {
  load(new Uint8Array(await file.arrayBuffer()), file.name);
}

$('open').addEventListener('change', async (ev) => {
  const file = ev.target.files[0];
  if (!file) return;
  await openFile(file);
  ev.target.value = '';
});

// Dropping a file anywhere on the page opens it.
let dragDepth = 0;
document.addEventListener('dragenter', (ev) => {
  if (![...ev.dataTransfer.types].includes('Files')) return;
  dragDepth++;
  $('drop').hidden = false;
});
document.addEventListener('dragleave', () => {
  if (--dragDepth <= 0) { dragDepth = 0; $('drop').hidden = true; }
});
document.addEventListener('dragover', (ev) => ev.preventDefault());
document.addEventListener('drop', (ev) => {
  ev.preventDefault();
  dragDepth = 0;
  $('drop').hidden = true;
  const file = ev.dataTransfer.files[0];
  if (file) openFile(file).catch((e) => setStatus(String(e), 'failed'));
});

// Saves the source's bytes: through the browser's file picker where it has one (the name
// chosen becomes the file's name), else as a download under the file's name.
async function saveSource() {
  const blob = new Blob([encode(editor.text)], { type: 'text/plain' });
  if (window.showSaveFilePicker) {
    let handle;
    try {
      handle = await window.showSaveFilePicker({ suggestedName: state.name,
        types: [{ description: 'Notation', accept: { 'text/plain': ['.tav'] } }] });
    } catch (e) {
      if (e?.name === 'AbortError') return;
      throw e;
    }
    const w = await handle.createWritable();
    await w.write(blob);
    await w.close();
    setName(handle.name);
  } else {
    download(blob, state.name);
  }
  setStatus(`saved ${state.name}`, 'ok');
  store();
}
$('save-source').addEventListener('click', () => saveSource().catch((e) => setStatus(String(e), 'failed')));
document.addEventListener('keydown', (ev) => {
  if ((ev.ctrlKey || ev.metaKey) && ev.key === 's') {
    ev.preventDefault();
    saveSource().catch((e) => setStatus(String(e), 'failed'));
  }
});

// The MusicXML of a long text is written when its link is followed.
$('download-musicxml').addEventListener('click', (ev) => {
  if (state.score?.musicxml) return;
  ev.preventDefault();
  scorer.post({ id: 0, musicxml: true, mode: mode() });
});

$('download-timeline').addEventListener('click', () => {
  scorer.post({ id: 0, timeline: true, mode: mode(), name: state.name });
});

// Saves the whole trace or JSON lines, byte for byte, as the tools would have written it.
$('save').addEventListener('click', () => {
  const a = state.answer;
  if (!a?.bytes) return;
  download(new Blob([a.bytes], { type: 'application/octet-stream' }),
    `${baseName()}.${a.output === 'trace' ? 'trace' : 'jsonl'}`);
});

// The text and its name are kept across reloads, by the parsing worker (in IndexedDB, after a
// pause in the typing): the page's thread never writes the text out. The worker keeps them
// from the first name it is sent on, once the page has read what was kept (start()). A page
// of an earlier version kept them in local storage: read once when IndexedDB has none, and
// taken out of local storage, so that it never comes back instead of a later text.
function store() {
  if (state.started) reader.post({ keep: state.name });
}

function stored() {
  const id = `kept-${state.nextId++}`;
  return new Promise((resolve) => {
    state.kept.set(id, resolve);
    reader.post({ id, kept: true });
  }).then((kept) => kept ?? storedBefore());
}

function storedBefore() {
  try {
    const s = JSON.parse(localStorage.getItem(STORE_KEY) ?? 'null');
    localStorage.removeItem(STORE_KEY);
    return s && typeof s.text === 'string' && typeof s.name === 'string' ? s : null;
  } catch {
    return null;
  }
}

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

// --- Start ---------------------------------------------------------------------------------

async function start() {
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
    o.textContent = n || 'Examples…';
    return o;
  }));
  const kept = await stored();
  state.started = true;
  store();
  if (kept) {
    setName(kept.name);
    editor.text = kept.text;
    return;
  }
  const first = names.includes('intro.tav') ? 'intro.tav' : names[0];
  if (first) {
    select.value = first;
    await loadExample(first);
  } else {
    schedule();
  }
}

// For the tests and for the console.
window.__tav = { editor, player, state, timeline, events, setTab, engrave, pickNote, noteOfId,
  idOfNote, reader, scorer };

setTab('score');
start().catch((e) => setStatus(String(e), 'failed'));
