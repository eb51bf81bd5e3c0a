// textview.js - a read-only view of a long text in a scrolling box: a small text is one element
// (selectable and copied as a whole), a long one shows only the lines in sight, so that a
// trace of a million lines scrolls without delay.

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
    this.text = '';
    this.starts = null; // line starts of a long text
    this.drawn = [-1, -1];
    box.addEventListener('scroll', () => this.schedule(), { passive: true });
    new ResizeObserver(() => this.schedule()).observe(box);
  }

  // Pixels per line, as the stylesheet sets them.
  lineHeight() {
    return parseFloat(getComputedStyle(this.pre).lineHeight) || 18;
  }

  setText(text) {
    this.text = text;
    // Where each line starts (a final line end starts no line), and the longest line.
    const starts = [0];
    let longest = 0;
    for (let at = text.indexOf('\n'); at !== -1; at = text.indexOf('\n', at + 1)) {
      longest = Math.max(longest, at - starts[starts.length - 1]);
      if (at + 1 < text.length) starts.push(at + 1);
    }
    if (!text) starts.length = 0;
    this.lines = starts.length;
    if (starts.length <= WHOLE_LINES) {
      this.starts = null;
      this.box.dataset.whole = 'true';
      this.spacer.style.height = '';
      this.spacer.style.width = '';
      this.pre.style.transform = '';
      this.pre.textContent = text;
      return;
    }
    longest = Math.max(longest, text.length - starts[starts.length - 1]);
    this.starts = starts;
    this.box.dataset.whole = 'false';
    this.spacer.style.height = `${starts.length * this.lineHeight()}px`;
    this.spacer.style.width = `calc(${longest}ch + 2em)`;
    this.drawn = [-1, -1];
    this.draw();
  }

  schedule() {
    if (!this.starts || this.frame) return;
    this.frame = requestAnimationFrame(() => {
      this.frame = 0;
      this.draw();
    });
  }

  draw() {
    const h = this.lineHeight();
    const first = Math.max(0, Math.floor(this.box.scrollTop / h) - OVERSCAN);
    const last = Math.min(this.starts.length,
      Math.ceil((this.box.scrollTop + this.box.clientHeight) / h) + OVERSCAN);
    if (first === this.drawn[0] && last === this.drawn[1]) return;
    this.drawn = [first, last];
    const end = last < this.starts.length ? this.starts[last] : this.text.length;
    this.pre.textContent = this.text.slice(this.starts[first], end);
    this.pre.style.transform = `translateY(${first * h}px)`;
  }
}
