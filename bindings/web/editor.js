// editor.js - the notation editor: CodeMirror 6 with the notation's highlighting, the reader's
// diagnostics as underlines with a gutter and a panel, hover on notes and tags, bracket
// matching, undo and search. CodeMirror draws only the lines in view, so a 1 MB file stays
// smooth.
import { EditorView, keymap, lineNumbers, highlightActiveLine, highlightActiveLineGutter,
  drawSelection, hoverTooltip, Decoration } from '@codemirror/view';
import { EditorState, StateField, StateEffect, Compartment } from '@codemirror/state';
import { defaultKeymap, history, historyKeymap, indentWithTab } from '@codemirror/commands';
import { StreamLanguage, HighlightStyle, syntaxHighlighting, bracketMatching }
  from '@codemirror/language';
import { setDiagnostics, lintGutter, lintKeymap, openLintPanel, forEachDiagnostic }
  from '@codemirror/lint';
import { searchKeymap, highlightSelectionMatches } from '@codemirror/search';
import { tags as t } from '@lezer/highlight';

// The notation's tokens, for highlighting only: the reader is what says what is right.
const NOTE = /^(?:do|ut|re|mi|fa|sol|so|la|si|ti|rest|empty|[a-h](?:is|es|s)*)(?![\p{L}\p{N}_])/u;
const WORD = /^[\p{L}_][\p{L}\p{N}_]*/u;
const notation = StreamLanguage.define({
  name: 'tav',
  startState: () => ({ comment: 0, args: false }),
  copyState: (s) => ({ ...s }),
  token(stream, state) {
    if (state.comment > 0) {
      while (!stream.eol()) {
        if (stream.match('(*')) state.comment++;
        else if (stream.match('*)')) {
          if (--state.comment === 0) break;
        } else stream.next();
      }
      return 'comment';
    }
    if (stream.eatSpace()) return null;
    if (stream.match('"')) {
      let escaped = false;
      for (let c = stream.next(); c !== undefined; c = stream.next()) {
        if (c === '"' && !escaped) break;
        escaped = c === '\\' && !escaped;
      }
      return 'string';
    }
    if (state.args) {
      if (stream.eat('>')) { state.args = false; return 'angleBracket'; }
      if (stream.match(/^[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?/i)) {
        stream.match(/^(?:mm|cm|m|in|pt|pc|hs|rl)\b/);
        return 'number';
      }
      if (stream.match(WORD)) return stream.peek() === '=' ? 'propertyName' : 'atom';
      stream.next();
      return 'punctuation';
    }
    if (stream.match('%')) { stream.skipToEnd(); return 'comment'; }
    if (stream.match('(*')) { state.comment = 1; return 'comment'; }
    if (stream.match(/^\\(?:\||[\p{L}_][\p{L}\p{N}_]*)(?::\d+)?/u) || stream.eat('|')) return 'tagName';
    if (stream.eat('<')) { state.args = true; return 'angleBracket'; }
    if (stream.match(/^(?:[*/][-+]?\d*(?:\/\d+)?(?:ms|s)?)+/)) return 'unit';
    if (stream.match(/^\.+/)) return 'unit';
    if (stream.match(/^[#&]+/)) return 'operator';
    if (stream.match(/^[-+]?\d+/)) return 'number';
    // Notes (with their octaves) and commas in the text's own colour: no element of their
    // own, so that a line of notes is a few elements rather than one per note, which keeps
    // typing in a long file light (the browser lays out and paints every element drawn).
    if (stream.eat('_')) return null;
    if (stream.match(NOTE)) {
      stream.match(/^[-+]?\d+/); // its octave, when no accidental comes between
      return null;
    }
    if (stream.match(WORD)) return 'invalid';
    const c = stream.next();
    return c === ',' ? null : '{}[]()'.includes(c) ? 'bracket' : 'invalid';
  },
  languageData: { commentTokens: { line: '%', block: { open: '(*', close: '*)' } } },
});

const style = HighlightStyle.define([
  { tag: t.comment, color: '#6a737d', fontStyle: 'italic' },
  { tag: t.string, color: '#0a7a3c' },
  { tag: t.tagName, color: '#8a3ab9', fontWeight: '600' },
  { tag: t.unit, color: '#b35900' },
  { tag: t.number, color: '#0550ae' },
  { tag: t.operator, color: '#0550ae' },
  { tag: t.propertyName, color: '#953800' },
  { tag: t.atom, color: '#953800' },
  { tag: t.angleBracket, color: '#8a3ab9' },
  { tag: t.bracket, color: '#57606a', fontWeight: '600' },
  { tag: t.invalid, color: '#cf222e', textDecoration: 'underline wavy' },
]);

// The places an error names besides its own (the opener of what was left open), shown as a
// second highlight for the diagnostic under the cursor or chosen in the list.
const setRelated = StateEffect.define();
const relatedMark = Decoration.mark({ class: 'cm-related' });
const relatedField = StateField.define({
  create: () => Decoration.none,
  update(marks, tr) {
    marks = marks.map(tr.changes);
    for (const e of tr.effects) {
      if (e.is(setRelated)) {
        marks = Decoration.set(e.value.filter((r) => r.to > r.from)
          .map((r) => relatedMark.range(r.from, r.to)), true);
      }
    }
    return marks;
  },
  provide: (f) => EditorView.decorations.from(f),
});

// The hover's text, in the few marks of Markdown the score library writes (blank lines
// between paragraphs, **bold** and `code`), as elements: its text is never read as HTML.
function paragraphs(markdown) {
  return markdown.split('\n\n').map((para) => {
    const p = document.createElement('p');
    for (const piece of para.split(/(\*\*[^*]+\*\*|`[^`]+`)/)) {
      if (!piece) continue;
      if (piece.startsWith('**') && piece.endsWith('**') && piece.length > 4) {
        const b = document.createElement('strong');
        b.textContent = piece.slice(2, -2);
        p.append(b);
      } else if (piece.startsWith('`') && piece.endsWith('`') && piece.length > 2) {
        const c = document.createElement('code');
        c.textContent = piece.slice(1, -1);
        p.append(c);
      } else {
        p.append(piece);
      }
    }
    return p;
  });
}

export class NotationEditor {
  // parent: the element; onChange(changes, lengthBefore): after every change of the text (a
  // ChangeSet and the length of the text it changed); hover(pos): the hover
  // at a position (a promise of {markdown, from, to}, or of null for none); onSelect(pos): the
  // cursor moved.
  constructor(parent, { onChange, hover, onSelect }) {
    this.readOnly = new Compartment();
    this.view = new EditorView({
      parent,
      state: EditorState.create({
        doc: '',
        extensions: [
          lineNumbers(), lintGutter(), highlightActiveLineGutter(), history(),
          drawSelection(), highlightActiveLine(), bracketMatching(), highlightSelectionMatches(),
          notation, syntaxHighlighting(style), relatedField,
          keymap.of([...defaultKeymap, ...historyKeymap, ...searchKeymap, ...lintKeymap,
            indentWithTab]),
          hoverTooltip(async (view, pos) => {
            const h = await hover(pos);
            if (!h) return null;
            return {
              pos: h.from,
              end: h.to,
              create() {
                const dom = document.createElement('div');
                dom.className = 'cm-tav-hover';
                dom.append(...paragraphs(h.markdown));
                return { dom };
              },
            };
          }, { hoverTime: 300 }),
          EditorView.updateListener.of((u) => {
            if (u.docChanged) onChange(u.changes, u.startState.doc.length);
            if (u.selectionSet) onSelect(u.state.selection.main.head);
          }),
          EditorView.theme({ '&': { height: '100%' }, '.cm-scroller': { overflow: 'auto' } }),
        ],
      }),
    });
    // The lint state is set up now, on the empty text, rather than by the first diagnostics:
    // that adds its styles to the page, which makes the browser restyle every line drawn, a
    // long stall in a long text.
    this.view.dispatch(setDiagnostics(this.view.state, []));
  }

  get text() {
    return this.view.state.doc.toString();
  }

  set text(value) {
    this.view.dispatch({ changes: { from: 0, to: this.view.state.doc.length, insert: value },
      selection: { anchor: 0 }, scrollIntoView: true });
  }

  get length() {
    return this.view.state.doc.length;
  }

  get cursor() {
    return this.view.state.selection.main.head;
  }

  // diagnostics: [{from, to, severity, message, source}] in the text's indices.
  // None after none changes nothing: no transaction.
  setDiagnostics(diagnostics) {
    if (!diagnostics.length && !this.diagnosed) return;
    this.diagnosed = diagnostics.length > 0;
    this.view.dispatch(setDiagnostics(this.view.state, diagnostics));
  }

  // The diagnostics as the editor holds them now: [{from, to, severity, message}].
  diagnostics() {
    const all = [];
    forEachDiagnostic(this.view.state, (d, from, to) => all.push({ from, to, severity: d.severity,
      message: d.message }));
    return all;
  }

  openPanel() {
    openLintPanel(this.view);
  }

  // Selects from..to, scrolls it into view and marks the related places.
  select(from, to, related = []) {
    const n = this.view.state.doc.length;
    const clamp = (x) => Math.max(0, Math.min(n, x));
    this.view.dispatch({
      selection: { anchor: clamp(from), head: clamp(to) },
      effects: [EditorView.scrollIntoView(clamp(from), { y: 'center' }),
        setRelated.of(related.map((r) => ({ from: clamp(r.from), to: clamp(r.to) })))],
    });
  }

  focus() {
    this.view.focus();
  }
}
