// tavreader.d.ts - TypeScript declarations of tavreader.js, the notation reader as an ES module.

/** A duration or position: [numerator, denominator] of a whole note, as the JSON lines have it. */
export type Fraction = [number, number];

/** An argument of a tag: `value` is a number for "i" and "f", a string for "s". */
export interface TagArg {
  type: 'i' | 'f' | 's';
  name: string;
  value: number | string | 'inf' | '-inf' | 'nan';
  unit: string;
}

/** An error of the reader, as the error object of the JSON lines. */
export interface ErrorEvent {
  event: 'error';
  /** The reader's counters: the line from 1, the character as na_parseError has it. */
  line: number;
  char: number;
  message: string;
  /** "unknown_character", "comment_marker", "unknown_note_name", "syntax", ... */
  code: string;
  /** Byte offset of the offending token, carriage returns not counted. */
  offset: number;
  /** Its line and column, both from 1, as people count them. */
  at: [number, number];
  /** The offending token's length in bytes (0 at the end of the input). */
  length: number;
  /** The full message people read: "expected ',' or '>'", "unknown note name 'bes', ...". */
  text: string;
  /** For a syntax error, the tokens the grammar would have taken there ("a note", "']'"). */
  expected: string[];
  /** The places that bear on it, such as the bracket still open; innermost first. */
  related: { line: number; column: number; offset: number; length: number; message: string }[];
  /** Advice such as the spelling the guide uses; "" when none. */
  hint: string;
}

/** One event of the stream, exactly an object of the JSON lines of tav-dump. */
export type Event =
  | { event: 'segment' } | { event: 'segmentEnd' }
  | { event: 'sequence' } | { event: 'sequenceEnd' }
  | { event: 'note'; pc: number; oct: number; acc: number; dur: Fraction; dots: number; pos: Fraction }
  | { event: 'chord'; pos: Fraction }
  | { event: 'voice' }
  | { event: 'chordEnd'; voices: number; dur: Fraction; dots: number; pos: Fraction }
  | { event: 'tagStart'; name: string; no: number; tagno: number; pos: Fraction }
  | { event: 'tagAdd'; tagno: number; nargs: number; args: TagArg[] }
  | { event: 'tagEnd'; tagno: number; pos: Fraction; before: Fraction }
  | ErrorEvent
  | { event: 'stray'; text: string };

export interface ParseOptions {
  /** 0 everything (the default), 2 notes and expression, 11 layout, 13 clef and key, other: none. */
  mode?: number;
  /** The file name of the JSON lines' begin and end objects; "-" by default. */
  name?: string;
  /** The title of the picture; "timeline" when empty. */
  title?: string;
  /** Draw only the first so many events, as though the parse had stopped there; 0 (all) by default. */
  pictureLimit?: number;
  /** The most events handed out in `events`, 1 000 000 by default (`eventsCut` tells when there were more). */
  eventLimit?: number;
  /** true gives trace and jsonl as their exact bytes (a Uint8Array) instead of strings. */
  bytes?: boolean;
  /** false leaves that output out (it is null then); each is made by default. */
  trace?: boolean;
  jsonl?: boolean;
  events?: boolean;
  svg?: boolean;
}

export interface ParseResult {
  /** The reader's result: 0 ok, 1 syntax error, 2 too deep, 3 token too long, 4 out of memory. */
  result: number;
  resultName: string;
  errors: ErrorEvent[];
  /** The stream, without the JSON lines' begin and end objects. */
  events: Event[] | null;
  /** True when the stream had more events than eventLimit and `events` holds the first ones. */
  eventsCut: boolean;
  /** tv-na's output for the same bytes; bytes that are not UTF-8 as U+DC80 to U+DCFF. */
  trace: string | Uint8Array | null;
  /** tav-dump --format jsonl's output for the same bytes, with begin and end objects. */
  jsonl: string | Uint8Array | null;
  /** The timeline (score/svg.h): notes are <rect class="note" data-seq data-key ...>. */
  svg: string | null;
  /** Note events (rests too), those that sound, chords, tags, errors and all events. */
  counts: { notes: number; sounding: number; chords: number; tags: number; errors: number; callbacks: number };
  /** How many events the picture holds, and whether that is fewer than all of them. */
  picture: { events: number; cut: boolean } | null;
}

/**
 * Parses a string (its UTF-8 bytes; a lone U+DC80 to U+DCFF stands for the byte 0x80 to 0xFF)
 * or bytes. Throws a TypeError for an option that is not a number (mode, pictureLimit,
 * eventLimit) and a RangeError for one outside its integers (mode: -32768 to 32767), or for an
 * output too long for a string; an Error when an output did not fit in memory (which ones is
 * in the message; nothing of the parse is handed out), or when the reader failed otherwise (it
 * is then made anew: await ready() before the next parse).
 */
export function parse(text: string | Uint8Array, options?: ParseOptions): ParseResult;

/** The bytes of a string, as parse reads it. */
export function encode(text: string): Uint8Array;
/** A string of bytes: UTF-8 where they are, each other byte as U+DC80 to U+DCFF. */
export function decode(bytes: Uint8Array): string;

/** The short name of a result ("ok", "syntax error", ...). */
export function resultName(result: number): string;
/** The library's version ("2.0.0"). */
export const version: string;
/** Gives the memory held by a large parse's outputs back to the reader's heap. */
export function release(): void;
/** Resolves when the reader is ready, at once unless it is being made anew after a failure. */
export function ready(): Promise<void>;

/** The names of the columns of ScoreResult.notes, in order. */
export const NOTE_COLUMNS: readonly ['seq', 'start', 'end', 'key', 'pc', 'oct', 'acc', 'num', 'den',
  'dots', 'absolute', 'chord', 'bar', 'beat', 'spanOffset', 'spanLength'];

export interface ScoreOptions {
  /** The parse mode, 0 by default. */
  mode?: number;
  /** false leaves the MIDI file or the MusicXML out (null). */
  midi?: boolean;
  musicxml?: boolean;
}

export interface ScoreResult {
  result: number;
  /** The Standard MIDI File of the score library (format 1, 960 ticks per quarter note). */
  midi: Uint8Array | null;
  /** The MusicXML 4.0 score of the score library. */
  musicxml: string | null;
  /** `columns` numbers per note, in document order (NOTE_COLUMNS): sequence, start and end in
   * whole notes, key, pitch class, octave, accidentals, the written duration and dots, 1 for
   * milliseconds, the chord, bar (from 1) and beat (from 1), and the note's bytes in the source
   * (offset and length; -1 when none). */
  notes: Float64Array;
  /** [sequence, position in whole notes] of each bar line. */
  bars: Float64Array;
  /** The musical warnings of score/warnings.h. */
  warnings: Warning[];
  columns: number;
}

/** The score of a text: its notes as a table, the MIDI file and the MusicXML. */
export function score(text: string | Uint8Array, options?: ScoreOptions): ScoreResult;
/** The MusicXML score of a text, as tav-dump --format musicxml writes it. */
export function toMusicXML(text: string | Uint8Array,
  options?: { mode?: number } | number): string;
/** The MIDI file of a text, as tav-dump --format midi writes it. */
export function toMIDI(text: string | Uint8Array, options?: { mode?: number }): Uint8Array;

export interface TagInfo {
  form: string;
  signature: string;
  meaning: string;
  example: string;
  midi: string;
  aliasOf: string;
  args: { name: string; type: string; meaning: string }[];
}
/** A musical warning, as tav-dump --check --format json gives it (offsets in bytes). */
export interface Warning {
  line: number;
  column: number;
  offset: number;
  length: number;
  severity: 'warning';
  code: string;
  message: string;
  hint: string | null;
}
/** The hover of a note or tag, as the language server gives it (offsets in bytes). */
export interface Hover {
  markdown: string;
  offset: number;
  length: number;
}
/** The hover of the note or tag at byte offset `at`, or null. */
export function hover(text: string | Uint8Array, at: number,
  options?: { mode?: number }): Hover | null;
/** The tag vocabulary of the score library, by tag name with its backslash. */
export function vocabulary(): Record<string, TagInfo>;
