// events.js - the notes as a table (bar:beat, the note's name, its duration as written, the
// MIDI key, the sequence), drawing only the rows in view of a long one; a click on a row
// selects the note in the source.

const ROW_PX = 22; // the height of a row, as style.css sets it
const MARGIN_ROWS = 10; // rows drawn beyond the view on each side

const NAMES = ['c', 'cis', 'd', 'dis', 'e', 'f', 'fis', 'g', 'gis', 'a', 'ais', 'h'];
const LETTERS = ['c', 'c', 'd', 'd', 'e', 'f', 'f', 'g', 'g', 'a', 'a', 'h'];

// The note as the guide writes it: pitch name, accidentals (# sharp, & flat), octave number.
export function noteName(pc, oct, acc) {
  if (pc === -1) return 'rest';
  if (pc < 0) return 'empty';
  const name = NAMES[pc] ?? LETTERS[pc] ?? '?';
  const marks = acc > 0 ? '#'.repeat(acc) : '&'.repeat(-acc);
  return `${name}${marks}${oct}`;
}

// The duration as written: "1/4", "3/8.", "500ms".
export function writtenDuration(num, den, dots, absolute) {
  const d = '.'.repeat(Math.max(0, dots));
  if (absolute) return `${num}ms${d}`;
  return `${num}/${den}${d}`;
}

// A beat as people count it: 2, or 2.5 between beats (to three places at most).
export function barBeat(bar, beat) {
  const b = Math.round(beat * 1000) / 1000;
  return `${bar}:${b}`;
}

// The MIDI key a note sounds at (the MIDI writer clamps it into 0 to 127).
export const midiKey = (key) => Math.max(0, Math.min(127, key));

export class EventsTable {
  constructor(scroller, { onPick }) {
    this.scroller = scroller;
    this.body = scroller.querySelector('tbody');
    this.spacer = scroller.querySelector('.events-spacer');
    this.count = 0;
    this.selected = -1;
    this.frame = 0;
    scroller.addEventListener('scroll', () => this.redraw(), { passive: true });
    new ResizeObserver(() => this.redraw()).observe(scroller);
    this.body.addEventListener('click', (ev) => {
      const tr = ev.target.closest('tr[data-note]');
      if (tr) onPick(Number(tr.dataset.note));
    });
  }

  setScore(notes, cols, c) {
    this.notes = notes;
    this.cols = cols;
    this.c = c;
    this.count = notes.length / cols;
    this.spacer.style.height = `${this.count * ROW_PX}px`;
    this.redraw(true);
  }

  select(i) {
    this.selected = i;
    if (i >= 0) {
      const top = i * ROW_PX;
      const s = this.scroller;
      if (top < s.scrollTop || top > s.scrollTop + s.clientHeight - ROW_PX) {
        s.scrollTop = Math.max(0, top - s.clientHeight / 3);
      }
    }
    this.redraw(true);
  }

  redraw(force = false) {
    if (force) this.drawn = null;
    if (this.frame) return;
    this.frame = requestAnimationFrame(() => {
      this.frame = 0;
      this.draw();
    });
  }

  draw() {
    if (!this.notes) return;
    const s = this.scroller;
    const first = Math.max(0, Math.floor(s.scrollTop / ROW_PX) - MARGIN_ROWS);
    const last = Math.min(this.count, Math.ceil((s.scrollTop + s.clientHeight) / ROW_PX) + MARGIN_ROWS);
    const key = `${first}:${last}:${this.selected}`;
    if (this.drawn === key) return;
    this.drawn = key;
    const { notes, cols, c } = this;
    // The rows are kept and refilled: a long table scrolls without making elements.
    const body = this.body;
    while (body.rows.length > last - first) body.lastElementChild.remove();
    while (body.rows.length < last - first) {
      const tr = document.createElement('tr');
      for (let k = 0; k < 6; k++) tr.append(document.createElement('td'));
      body.append(tr);
    }
    for (let i = first; i < last; i++) {
      const at = i * cols;
      const pc = notes[at + c.pc];
      const tr = body.rows[i - first];
      tr.dataset.note = String(i);
      tr.className = i === this.selected ? 'selected' : '';
      const cells = [
        String(i + 1),
        barBeat(notes[at + c.bar], notes[at + c.beat]),
        noteName(pc, notes[at + c.oct], notes[at + c.acc]),
        writtenDuration(notes[at + c.num], notes[at + c.den], notes[at + c.dots], notes[at + c.absolute]),
        pc >= 0 ? String(midiKey(notes[at + c.key])) : '',
        String(notes[at + c.seq] + 1),
      ];
      cells.forEach((text, k) => {
        const td = tr.cells[k];
        if (td.textContent !== text) td.textContent = text;
      });
    }
    this.body.parentElement.style.top = `${first * ROW_PX}px`;
  }
}
