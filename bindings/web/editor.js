// editor.js - the text editor: an element editable as plain text (white-space: pre) holding the
// whole text in one text node, made so again after every edit, so that the text is read at
// once, a place in it is an index, and the rectangles of a piece of it come from the browser.
//
// Why not a textarea: in Chromium a keystroke into a textarea of 1 MB of notation costs
// 0.1 s near its top and 2.4 s near its end, in this element about 0.1 s anywhere
// (bench/README.md).

export class Editor {
  constructor(element) {
    this.el = element;
  }

  // The text node, or null when the editor holds anything else (or nothing).
  node() {
    const first = this.el.firstChild;
    return first && first === this.el.lastChild && first.nodeType === Node.TEXT_NODE ? first : null;
  }

  get text() {
    this.tidy();
    return this.node()?.data ?? '';
  }

  set text(value) {
    this.el.textContent = value;
  }

  // One text node again after an edit. The browser splits the text at the line ends typed,
  // puts a <br> into an empty editor and may wrap pasted lines in <div>s; carriage returns
  // are dropped, as the reader drops them. The caret keeps its place in the text.
  tidy() {
    const el = this.el;
    let node = this.node();
    if (node && !node.data.includes('\r')) return;
    if (!el.firstChild) return;
    if ([...el.childNodes].every((n) => n.nodeType === Node.TEXT_NODE)) {
      el.normalize(); // merges the pieces; the selection follows them
      node = this.node();
      if (node && !node.data.includes('\r')) return;
    }
    // Rebuild: the caret is marked by an empty text node put where it is.
    let marker = null;
    const sel = getSelection();
    if (sel.rangeCount && el.contains(sel.getRangeAt(0).endContainer)) {
      const r = sel.getRangeAt(0).cloneRange();
      r.collapse(false);
      marker = document.createTextNode('');
      r.insertNode(marker);
    }
    const parts = [];
    let caret = -1;
    let length = 0;
    walk(el, (n, text) => {
      if (n === marker) caret = length;
      const kept = text.replaceAll('\r', '');
      parts.push(kept);
      length += kept.length;
    });
    el.textContent = parts.join('');
    if (caret >= 0) this.select(caret);
  }

  // The selection as text indices [start, end], or null when it is not in the editor.
  selection() {
    this.tidy();
    const sel = getSelection();
    if (!sel.rangeCount) return null;
    const r = sel.getRangeAt(0);
    if (!this.el.contains(r.startContainer) || !this.el.contains(r.endContainer)) return null;
    return [this.indexOf(r.startContainer, r.startOffset), this.indexOf(r.endContainer, r.endOffset)];
  }

  // The text index of a position in the tidy editor.
  indexOf(container, offset) {
    const node = this.node();
    if (!node) return 0;
    if (container === node) return offset;
    return offset > 0 ? node.length : 0; // a place between the editor's children
  }

  // Selects the text [start, end).
  select(start, end = start) {
    const node = this.node();
    const range = document.createRange();
    if (node) {
      range.setStart(node, Math.min(start, node.length));
      range.setEnd(node, Math.min(Math.max(start, end), node.length));
    } else {
      range.setStart(this.el, 0);
    }
    const sel = getSelection();
    sel.removeAllRanges();
    sel.addRange(range);
  }

  // The client rectangles of the text [start, end); for an empty range one rectangle of no
  // width where a character there would stand.
  rects(start, end) {
    const node = this.node();
    if (!node) return [];
    const range = document.createRange();
    const a = Math.min(start, node.length);
    const b = Math.min(Math.max(end, a), node.length);
    if (b > a) {
      range.setStart(node, a);
      range.setEnd(node, b);
      return [...range.getClientRects()].filter((r) => r.width > 0);
    }
    if (a > 0 && node.data.charCodeAt(a - 1) !== 10) {
      range.setStart(node, a - 1); // just after the character before it
      range.setEnd(node, a);
      const r = range.getBoundingClientRect();
      return [new DOMRect(r.right, r.top, 0, r.height)];
    }
    return [];
  }
}

// Calls onText(node, text) for each text node, and with "\n" for each line break: a <br>
// (but the one that only holds an empty last line open) and the start of a <div> or <p>
// after some text.
function walk(root, onText) {
  let any = false;
  const visit = (node) => {
    if (node.nodeType === Node.TEXT_NODE) {
      onText(node, node.data);
      any ||= node.data.length > 0;
      return;
    }
    if (node.nodeType !== Node.ELEMENT_NODE) return;
    if (node !== root && (node.nodeName === 'DIV' || node.nodeName === 'P') && any) onText(node, '\n');
    if (node.nodeName === 'BR') {
      if (node.nextSibling || node.parentNode !== root) onText(node, '\n');
      any = true;
      return;
    }
    for (const child of [...node.childNodes]) visit(child);
  };
  visit(root);
}
