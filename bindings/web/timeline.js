// timeline.js - the whole piece as a piano roll on a canvas that scrolls through all of it:
// time to the right (bar numbers along the top), pitch upwards (labelled at every c), one
// colour per sequence, the chosen note and the playhead. Only what is in view is drawn, so a
// file of any length scrolls smoothly.

const PX_PER_WHOLE = 160; // horizontal scale: a quarter note is 40 pixels
const KEY_PX = 7; // vertical scale: pixels per semitone
const AXIS_PX = 44; // the pitch labels' column
const TOP_PX = 20; // the bar numbers' row
const MAX_WIDTH_PX = 30_000_000; // beyond this browsers stop scrolling: the scale shrinks
const KEYS = 128; // the keys a note can be drawn at: the MIDI range
const COLOURS = ['#2f6fde', '#d1495b', '#2a9d8f', '#e9a23b', '#7b4fb6', '#3d8b37', '#c2571a',
  '#1b998b'];

// This notation's octave numbers: c1 is key 60 (middle C).
export const octaveName = (key) => `c${Math.floor(key / 12) - 4}`;

// What the timeline needs of a score, from one pass over its notes: the sounding notes by
// start (order), the range of keys in whole octaves (low, high), the time span (start, end),
// the longest note, and the bar lines of the first sequence with any (else one a whole note).
export function extentOf(notes, cols, bars, c) {
  const count = notes.length / cols;
  let low = Infinity;
  let high = -Infinity;
  let end = 0;
  let start = 0;
  let longest = 0;
  const sounding = [];
  for (let i = 0; i < count; i++) {
    const at = i * cols;
    const s = notes[at + c.start];
    const e = notes[at + c.end];
    end = Math.max(end, e, s);
    start = Math.min(start, s);
    if (notes[at + c.pc] < 0) continue;
    sounding.push(i);
    low = Math.min(low, notes[at + c.key]);
    high = Math.max(high, notes[at + c.key]);
    longest = Math.max(longest, e - s);
  }
  if (!sounding.length) { low = 60; high = 72; }
  const order = Uint32Array.from(sounding)
    .sort((a, b) => notes[a * cols + c.start] - notes[b * cols + c.start]);
  const seq = bars.length ? bars[0] : -1;
  const lines = [];
  for (let i = 0; i < bars.length; i += 2) if (bars[i] === seq) lines.push(bars[i + 1]);
  end = Math.max(end, start + 1);
  if (!lines.length) for (let b = 1; b < end; b++) lines.push(b);
  return { order, low: Math.floor(low / 12) * 12, high: Math.ceil((high + 1) / 12) * 12,
    start, end, longest, bars: Float64Array.from(lines) };
}

export class Timeline {
  // onPick(note index): a click on a note.
  constructor(scroller, { onPick }) {
    this.scroller = scroller;
    this.spacer = document.createElement('div');
    this.spacer.className = 'timeline-spacer';
    this.canvas = document.createElement('canvas');
    this.canvas.className = 'timeline-canvas';
    scroller.append(this.spacer, this.canvas);
    this.notes = null;
    this.order = new Uint32Array(0); // note indices by start
    this.selected = -1;
    this.playhead = null;
    this.frame = 0;
    scroller.addEventListener('scroll', () => this.redraw(), { passive: true });
    new ResizeObserver(() => this.redraw()).observe(scroller);
    this.canvas.addEventListener('click', (ev) => {
      const i = this.noteAt(ev.offsetX, ev.offsetY);
      if (i >= 0) onPick(i);
    });
  }

  // notes: the table of tavreader's score() (cols per note); extent: what extentOf() gives
  // for it (made in the worker, as it reads every note).
  setScore(notes, cols, extent, columnIndex) {
    this.notes = notes;
    this.cols = cols;
    this.c = columnIndex;
    Object.assign(this, extent);
    this.scale = Math.min(PX_PER_WHOLE, MAX_WIDTH_PX / (this.end - this.start));
    this.spacer.style.width = `${AXIS_PX + (this.end - this.start) * this.scale + 40}px`;
    this.spacer.style.height = `${TOP_PX + (this.high - this.low) * KEY_PX + 10}px`;
    this.redraw();
  }

  x(t) {
    return AXIS_PX + (t - this.start) * this.scale - this.scroller.scrollLeft;
  }

  y(key) {
    return TOP_PX + (this.high - key - 1) * KEY_PX - this.scroller.scrollTop;
  }

  select(i) {
    this.selected = i;
    if (i >= 0 && this.notes) {
      const t = this.notes[i * this.cols + this.c.start];
      const x = AXIS_PX + (t - this.start) * this.scale;
      const s = this.scroller;
      if (x < s.scrollLeft + AXIS_PX || x > s.scrollLeft + s.clientWidth - 40) {
        s.scrollLeft = Math.max(0, x - s.clientWidth / 3);
      }
    }
    this.redraw();
  }

  // The playhead at a time in whole notes (null: none); keeps it in view while it moves.
  setPlayhead(t) {
    this.playhead = t;
    if (t !== null && this.notes) {
      const x = AXIS_PX + (t - this.start) * this.scale;
      const s = this.scroller;
      if (x > s.scrollLeft + s.clientWidth - 60 || x < s.scrollLeft + AXIS_PX) {
        s.scrollLeft = Math.max(0, x - AXIS_PX - 20);
      }
    }
    this.redraw();
  }

  // The first of the notes (in start order) that may be in view from time t on.
  firstFrom(t) {
    const { notes, cols, c, order } = this;
    let lo = 0;
    let hi = order.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (notes[order[mid] * cols + c.start] < t) lo = mid + 1; else hi = mid;
    }
    return lo;
  }

  noteAt(px, py) {
    if (!this.notes) return -1;
    const { notes, cols, c, order } = this;
    const t = this.start + (px + this.scroller.scrollLeft - AXIS_PX) / this.scale;
    for (let k = this.firstFrom(t - this.longest); k < order.length; k++) {
      const at = order[k] * cols;
      if (notes[at + c.start] > t) break;
      if (notes[at + c.end] < t) continue;
      const y = this.y(notes[at + c.key]);
      if (py >= y - 1 && py <= y + KEY_PX + 1) return order[k];
    }
    return -1;
  }

  // Drawn at the next frame, and only while in view: a hidden timeline (another tab open) is
  // drawn when its tab is opened (the ResizeObserver sees it take its size).
  redraw() {
    if (this.frame) return;
    this.frame = requestAnimationFrame(() => {
      this.frame = 0;
      if (this.scroller.clientWidth > 0) this.draw();
    });
  }

  draw() {
    const s = this.scroller;
    const w = s.clientWidth;
    const h = s.clientHeight;
    const left = s.scrollLeft;
    const top = s.scrollTop;
    const ratio = window.devicePixelRatio || 1;
    const cv = this.canvas;
    if (cv.width !== Math.round(w * ratio) || cv.height !== Math.round(h * ratio)) {
      cv.width = Math.round(w * ratio);
      cv.height = Math.round(h * ratio);
      cv.style.width = `${w}px`;
      cv.style.height = `${h}px`;
    }
    cv.style.transform = `translate(${s.scrollLeft}px, ${s.scrollTop}px)`;
    const g = cv.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.fillStyle = '#fff';
    g.fillRect(0, 0, w, h);
    if (!this.notes) return;
    const { notes, cols, c, order } = this;
    const t0 = this.start + (s.scrollLeft - AXIS_PX) / this.scale;
    const t1 = this.start + (s.scrollLeft + w) / this.scale;
    // Octave bands and lines at every c.
    for (let key = this.low; key < this.high; key += 12) {
      const y = this.y(key + 11);
      g.fillStyle = ((key / 12) & 1) ? '#f6f8fa' : '#ffffff';
      g.fillRect(AXIS_PX, y, w, KEY_PX * 12);
      g.strokeStyle = '#d0d7de';
      g.beginPath();
      g.moveTo(AXIS_PX, this.y(key) + KEY_PX + 0.5);
      g.lineTo(w, this.y(key) + KEY_PX + 0.5);
      g.stroke();
    }
    // Bar lines and numbers.
    g.font = '11px system-ui, sans-serif';
    g.textBaseline = 'top';
    let lastLabel = -Infinity;
    const labels = [];
    // Bar n + 2 starts at bars[n]; bar 1 at the start. From the last bar line before the view.
    const bars = this.bars;
    let lo = 0;
    let hi = bars.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (bars[mid] < t0) lo = mid + 1; else hi = mid;
    }
    for (let k = lo - 1; k < bars.length; k++) {
      const t = k < 0 ? this.start : bars[k];
      if (t > t1) break;
      const x = Math.round(this.x(t)) + 0.5;
      g.strokeStyle = '#8c959f';
      g.beginPath();
      g.moveTo(x, TOP_PX);
      g.lineTo(x, h);
      g.stroke();
      if (x - lastLabel > 28 && x >= AXIS_PX) {
        labels.push([String(k + 2), x + 3]);
        lastLabel = x;
      }
    }
    // Notes. Of the notes that start at the same pixel on the same key with the same length
    // (a thousand voices in unison), one is drawn: the others would only cover it again.
    const drawn = new Uint8Array(Math.max(1, Math.ceil(w)) * KEYS);
    const x0 = AXIS_PX - this.start * this.scale - left;
    const y0 = TOP_PX + (this.high - 1) * KEY_PX - top;
    for (let k = this.firstFrom(t0 - this.longest); k < order.length; k++) {
      const i = order[k];
      const at = i * cols;
      const start = notes[at + c.start];
      if (start > t1) break;
      const end = notes[at + c.end];
      if (end < t0) continue;
      const key = notes[at + c.key];
      const y = y0 - key * KEY_PX;
      if (y < -KEY_PX || y > h) continue;
      const x = x0 + start * this.scale;
      const playing = this.playhead !== null && start <= this.playhead && this.playhead < end;
      const px = Math.floor(x);
      if (px >= 0 && px < w && key >= 0 && key < KEYS && i !== this.selected && !playing) {
        const cell = px * KEYS + key;
        const width = Math.min(255, Math.max(1, Math.round((end - start) * this.scale)));
        if (drawn[cell] === width) continue;
        drawn[cell] = width;
      }
      g.fillStyle = COLOURS[notes[at + c.seq] % COLOURS.length];
      g.globalAlpha = playing ? 1 : 0.8;
      g.fillRect(x + 0.5, y, Math.max(2, (end - start) * this.scale - 1), KEY_PX - 1);
      g.globalAlpha = 1;
      if (i === this.selected || playing) {
        g.strokeStyle = i === this.selected ? '#000' : '#fff';
        g.lineWidth = 2;
        g.strokeRect(x + 0.5, y, Math.max(2, (end - start) * this.scale - 1), KEY_PX - 1);
        g.lineWidth = 1;
      }
    }
    // The playhead.
    if (this.playhead !== null) {
      const x = Math.round(this.x(this.playhead)) + 0.5;
      g.strokeStyle = '#cf222e';
      g.lineWidth = 2;
      g.beginPath();
      g.moveTo(x, 0);
      g.lineTo(x, h);
      g.stroke();
      g.lineWidth = 1;
    }
    // The pitch axis over everything, labelled at every c.
    g.fillStyle = '#fff';
    g.fillRect(0, 0, AXIS_PX, h);
    g.fillRect(0, 0, w, TOP_PX - 2);
    g.fillStyle = '#24292f';
    g.textBaseline = 'middle';
    for (let key = this.low; key < this.high; key += 12) {
      const y = this.y(key) + KEY_PX / 2;
      if (y > TOP_PX && y < h) g.fillText(octaveName(key), 6, y);
    }
    g.strokeStyle = '#d0d7de';
    g.beginPath();
    g.moveTo(AXIS_PX - 0.5, 0);
    g.lineTo(AXIS_PX - 0.5, h);
    g.stroke();
    g.fillStyle = '#57606a';
    g.textBaseline = 'top';
    g.fillText('bar', 6, 4);
    for (const [text, x] of labels) g.fillText(text, x, 4);
  }
}
