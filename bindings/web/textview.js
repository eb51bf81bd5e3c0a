// textview.js - a read-only view of a long text in a scrolling box, kept as bytes: a small text
// is one element (selectable and copied as a whole), a long one shows only the lines in sight,
// decoded as they come into view, so that a trace of a million lines scrolls without delay.
import { decode } from './bytes.js';

// Up to this many lines the whole text is in the page; above it only the visible ones.
const WHOLE_LINES = 20000;
// Lines drawn above and below the visible ones, so that a fast scroll shows no gap.
const OVERSCAN = 40;

export class TextView {
  constructor(box) {
    this.box = box;
    this.spacer = document.createElement('div');
    this.spacer.className = 'tv-spacer';
    this.pre = document.createElement('pre');
    this.pre.className = 'tv-text';
    this.spacer.append(this.pre);
    box.append(this.spacer);
    this.bytes = new Uint8Array(0);
    this.starts = new Uint32Array(0);
    this.drawn = [-1, -1];
    box.addEventListener('scroll', () => this.schedule(), { passive: true });
    new ResizeObserver(() => this.schedule()).observe(box);
  }

  get lines() {
    return this.starts.length;
  }

  // Pixels per line, as the stylesheet sets them.
  lineHeight() {
    return parseFloat(getComputedStyle(this.pre).lineHeight) || 18;
  }

  // The text's bytes, where its lines start, and the length of its longest line.
  setBytes(bytes, starts, longest) {
    this.bytes = bytes;
    this.starts = starts;
    this.drawn = [-1, -1];
    if (starts.length <= WHOLE_LINES) {
      this.box.dataset.whole = 'true';
      this.spacer.style.height = '';
      this.spacer.style.width = '';
      this.pre.style.transform = '';
      this.pre.textContent = decode(bytes);
      return;
    }
    this.box.dataset.whole = 'false';
    this.spacer.style.height = `${starts.length * this.lineHeight()}px`;
    this.spacer.style.width = `calc(${longest}ch + 2em)`;
    this.draw();
  }

  schedule() {
    if (this.box.dataset.whole !== 'false' || this.frame) return;
    this.frame = requestAnimationFrame(() => {
      this.frame = 0;
      this.draw();
    });
  }

  draw() {
    const h = this.lineHeight();
    const n = this.starts.length;
    const first = Math.min(n - 1, Math.max(0, Math.floor(this.box.scrollTop / h) - OVERSCAN));
    const last = Math.min(n, Math.ceil((this.box.scrollTop + this.box.clientHeight) / h) + OVERSCAN);
    if (first === this.drawn[0] && last === this.drawn[1]) return;
    this.drawn = [first, last];
    const end = last < n ? this.starts[last] : this.bytes.length;
    this.pre.textContent = decode(this.bytes.subarray(this.starts[first], end));
    this.pre.style.transform = `translateY(${first * h}px)`;
  }
}
