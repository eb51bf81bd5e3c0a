// player.js - plays the MIDI file the score library writes with the Web Audio API: a small
// synthesiser of oscillators and envelopes (a timbre for each instrument family, named by the
// track's name), notes scheduled a little ahead of the audio clock, and a position in seconds
// for the playhead. It plays exactly the notes, times and velocities of the file.
import { NOTE_FIELDS } from './midi.js';

const LOOKAHEAD_S = 0.6; // notes starting this far ahead of the clock are scheduled
const TICK_MS = 100; // how often the schedule is topped up
const START_DELAY_S = 0.05; // from Play to the first sound, so that nothing starts late
const MASTER_GAIN = 0.18; // several voices together stay below full scale
const RELEASE_S = 0.08;

// Timbres: oscillator type, a lowpass cutoff as a multiple of the pitch, and the envelope:
// attack, decay to the sustain level (0 to 1), all in seconds.
const TIMBRES = {
  keys: { wave: 'triangle', cutoff: 8, attack: 0.005, decay: 0.6, sustain: 0.25 },
  plucked: { wave: 'triangle', cutoff: 6, attack: 0.003, decay: 0.3, sustain: 0.05 },
  strings: { wave: 'sawtooth', cutoff: 4, attack: 0.08, decay: 0.2, sustain: 0.8 },
  winds: { wave: 'sine', cutoff: 10, attack: 0.04, decay: 0.1, sustain: 0.9 },
  reeds: { wave: 'square', cutoff: 3, attack: 0.03, decay: 0.1, sustain: 0.8 },
  brass: { wave: 'sawtooth', cutoff: 6, attack: 0.05, decay: 0.15, sustain: 0.75 },
  voice: { wave: 'sine', cutoff: 6, attack: 0.06, decay: 0.1, sustain: 0.85 },
  organ: { wave: 'square', cutoff: 5, attack: 0.01, decay: 0.05, sustain: 0.9 },
};
const FAMILIES = [
  [/piano|keyboard|celesta|cembalo|harpsichord|clav|vibra|marimba|xylo|glock/i, 'keys'],
  [/guitar|harp|lute|mandolin|banjo|pizz|bass guitar/i, 'plucked'],
  [/violin|viola|cello|contrabass|double bass|string|fiddle/i, 'strings'],
  [/flute|piccolo|recorder|whistle|ocarina|pan/i, 'winds'],
  [/clarinet|oboe|bassoon|sax|english horn|reed|cor anglais/i, 'reeds'],
  [/trumpet|horn|trombone|tuba|cornet|brass|flugel/i, 'brass'],
  [/voice|vocal|soprano|alto|tenor|baritone|bass|choir|chorus|sing/i, 'voice'],
  [/organ|accordion|harmonium/i, 'organ'],
];

/** The timbre of an instrument's name (the MIDI track's name); keys when none matches. */
export function timbreOf(name) {
  for (const [pattern, family] of FAMILIES) if (pattern.test(name)) return family;
  return 'keys';
}

const frequency = (key) => 440 * 2 ** ((key - 69) / 12);

export class Player {
  // onState(state): 'playing', 'paused' or 'stopped'.
  constructor({ onState = () => {} } = {}) {
    this.onState = onState;
    this.song = null;
    this.context = null;
    this.state = 'stopped';
    this.offset = 0; // seconds into the song where the clock started (or where paused)
    this.startedAt = 0; // the audio clock's time that offset sounds at
    this.next = 0; // the index of the next note to schedule
    this.voices = new Set();
    this.timer = 0;
    this.scheduled = 0; // notes scheduled since Play, for the tests
  }

  /** Takes a MIDI file as midi.js's readMidi() gives it; stops what plays. */
  load(song) {
    const wasPlaying = this.state === 'playing';
    const at = this.position();
    this.stop();
    this.song = song;
    return { wasPlaying, at };
  }

  get noteCount() {
    return this.song ? this.song.notes.length / NOTE_FIELDS : 0;
  }

  get duration() {
    return this.song?.duration ?? 0;
  }

  /** Seconds into the song now. */
  position() {
    if (this.state !== 'playing') return this.offset;
    return Math.max(0, this.context.currentTime - this.startedAt) + this.offset;
  }

  /** Plays from a time in seconds (where it was paused, or the start, by default). */
  async play(from = this.offset) {
    if (!this.song) return;
    this.silence();
    if (!this.context) {
      this.context = new AudioContext({ latencyHint: 'interactive' });
      this.master = this.context.createGain();
      this.master.gain.value = MASTER_GAIN;
      this.master.connect(this.context.destination);
    }
    if (this.context.state !== 'running') await this.context.resume();
    this.offset = Math.max(0, Math.min(from, this.song.duration));
    this.startedAt = this.context.currentTime + START_DELAY_S;
    const notes = this.song.notes;
    let lo = 0;
    let hi = this.noteCount;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (notes[mid * NOTE_FIELDS] < this.offset) lo = mid + 1; else hi = mid;
    }
    this.next = lo;
    this.scheduled = 0;
    this.setState('playing');
    this.fill();
    this.timer = setInterval(() => this.fill(), TICK_MS);
  }

  pause() {
    if (this.state !== 'playing') return;
    this.offset = this.position();
    this.silence();
    this.setState('paused');
  }

  stop() {
    this.silence();
    this.offset = 0;
    if (this.state !== 'stopped') this.setState('stopped');
  }

  setState(s) {
    this.state = s;
    this.onState(s);
  }

  silence() {
    clearInterval(this.timer);
    this.timer = 0;
    const now = this.context?.currentTime ?? 0;
    for (const v of this.voices) {
      v.gain.gain.cancelScheduledValues(now);
      v.gain.gain.setTargetAtTime(0, now, 0.01);
      v.osc.stop(now + 0.05);
    }
    this.voices.clear();
  }

  // Schedules the notes that start before the clock's time plus the lookahead.
  fill() {
    const song = this.song;
    const until = this.position() + LOOKAHEAD_S;
    const count = this.noteCount;
    while (this.next < count && song.notes[this.next * NOTE_FIELDS] < until) {
      const at = this.next++ * NOTE_FIELDS;
      const n = song.notes;
      this.voice({ start: n[at], end: n[at + 1], key: n[at + 2], velocity: n[at + 3], track: n[at + 5] });
      this.scheduled++;
    }
    if (this.next >= count && this.position() > song.duration + RELEASE_S) {
      this.stop();
    }
  }

  voice(n) {
    const ctx = this.context;
    const timbre = TIMBRES[timbreOf(this.song.tracks[n.track] ?? '')];
    const start = this.startedAt + n.start - this.offset;
    const end = this.startedAt + n.end - this.offset;
    if (end <= ctx.currentTime) return;
    const at = Math.max(start, ctx.currentTime);
    const osc = ctx.createOscillator();
    osc.type = timbre.wave;
    osc.frequency.value = frequency(n.key);
    const filter = ctx.createBiquadFilter();
    filter.type = 'lowpass';
    filter.frequency.value = Math.min(18_000, frequency(n.key) * timbre.cutoff);
    const gain = ctx.createGain();
    const peak = (n.velocity / 127) ** 1.5;
    const g = gain.gain;
    g.setValueAtTime(0, at);
    g.linearRampToValueAtTime(peak, at + timbre.attack);
    g.setTargetAtTime(peak * timbre.sustain, at + timbre.attack, timbre.decay / 3);
    g.setTargetAtTime(0, Math.max(end, at + timbre.attack), RELEASE_S / 3);
    osc.connect(filter).connect(gain).connect(this.master);
    osc.start(at);
    osc.stop(Math.max(end, at + timbre.attack) + RELEASE_S * 2);
    const v = { osc, gain };
    this.voices.add(v);
    osc.onended = () => this.voices.delete(v);
  }
}
