// midi.js - reads a Standard MIDI File into what the player needs: every note with its start
// and end in seconds under the file's tempo map, its key, velocity and channel, and the names
// of the tracks. It reads what the score library writes (format 1, ticks per quarter note,
// running status) and any other well-formed file.

const DEFAULT_TEMPO = 500_000; // microseconds per quarter note until the first tempo event

function fail(why) {
  throw new Error(`midi.js: ${why}`);
}

// The tracks' events with absolute ticks.
function readTracks(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const tag = (at) => String.fromCharCode(...bytes.subarray(at, at + 4));
  if (bytes.length < 14 || tag(0) !== 'MThd') fail('not a MIDI file');
  const headerLength = view.getUint32(4);
  const trackCount = view.getUint16(10);
  const division = view.getUint16(12);
  if (division & 0x8000) fail('SMPTE time is not supported');
  const tracks = [];
  let at = 8 + headerLength;
  for (let n = 0; n < trackCount && at + 8 <= bytes.length; n++) {
    const length = view.getUint32(at + 4);
    const end = Math.min(bytes.length, at + 8 + length);
    if (tag(at) === 'MTrk') tracks.push(readTrack(bytes, at + 8, end));
    at = end;
  }
  return { division, tracks };
}

function readTrack(bytes, at, end) {
  const events = [];
  let tick = 0;
  let status = 0;
  const varLen = () => {
    let v = 0;
    for (let i = 0; i < 4 && at < end; i++) {
      const b = bytes[at++];
      v = v * 128 + (b & 0x7f);
      if (!(b & 0x80)) break;
    }
    return v;
  };
  while (at < end) {
    tick += varLen();
    let b = bytes[at];
    if (b & 0x80) { status = b; at++; } else if (!status) fail('data byte without a status');
    if (status === 0xff) {
      const type = bytes[at++];
      const length = varLen();
      events.push({ tick, meta: type, data: bytes.subarray(at, at + length) });
      at += length;
      status = 0;
    } else if (status === 0xf0 || status === 0xf7) {
      at += varLen();
      status = 0;
    } else {
      const kind = status & 0xf0;
      const size = kind === 0xc0 || kind === 0xd0 ? 1 : 2;
      events.push({ tick, status, a: bytes[at], b: size === 2 ? bytes[at + 1] : 0 });
      at += size;
    }
  }
  return events;
}

// The number of values per note in readMidi's notes.
export const NOTE_FIELDS = 6; // start, end (seconds), key, velocity, channel, track

// Seconds at a tick, under the tempo map of a song.
export function secondsAt(song, tick) {
  const tempos = song.tempos;
  let lo = 0;
  let hi = tempos.length - 1;
  while (lo < hi) {
    const mid = (lo + hi + 1) >> 1;
    if (tempos[mid].tick <= tick) lo = mid; else hi = mid - 1;
  }
  const t = tempos[lo];
  return t.seconds + ((tick - t.tick) * t.usPerQuarter) / song.division / 1e6;
}

// The tick at a time in seconds.
export function tickAt(song, seconds) {
  const tempos = song.tempos;
  let k = 0;
  while (k + 1 < tempos.length && tempos[k + 1].seconds <= seconds) k++;
  const t = tempos[k];
  return t.tick + ((seconds - t.seconds) * 1e6 * song.division) / t.usPerQuarter;
}

/**
 * The notes of a MIDI file, as plain data that crosses to another thread: notes, a
 * Float64Array of NOTE_FIELDS numbers per note (start and end in seconds, key, velocity,
 * channel, track), sorted by start; tracks, their names; duration, the end of the last event
 * in seconds; tempos, [{tick, seconds, usPerQuarter}]; division, ticks per quarter note.
 */
export function readMidi(bytes) {
  const { division, tracks } = readTracks(bytes);
  // The tempo map from every track's tempo events (track 0 holds them in a format 1 file).
  const changes = [];
  for (const track of tracks) {
    for (const e of track) {
      if (e.meta === 0x51 && e.data.length === 3) {
        changes.push({ tick: e.tick, us: (e.data[0] << 16) | (e.data[1] << 8) | e.data[2] });
      }
    }
  }
  changes.sort((x, y) => x.tick - y.tick);
  const tempos = [{ tick: 0, seconds: 0, usPerQuarter: DEFAULT_TEMPO }];
  for (const c of changes) {
    const last = tempos[tempos.length - 1];
    const seconds = last.seconds + ((c.tick - last.tick) * last.usPerQuarter) / division / 1e6;
    if (c.tick === last.tick) tempos[tempos.length - 1] = { ...last, usPerQuarter: c.us };
    else tempos.push({ tick: c.tick, seconds, usPerQuarter: c.us });
  }
  const song = { tempos, division };

  const found = [];
  const names = [];
  let lastTick = 0;
  tracks.forEach((track, index) => {
    const sounding = new Map(); // channel * 128 + key: the note-on not yet ended
    let name = '';
    for (const e of track) {
      lastTick = Math.max(lastTick, e.tick);
      if (e.meta === 0x03 && !name) name = new TextDecoder().decode(e.data);
      if (e.status === undefined) continue;
      const kind = e.status & 0xf0;
      const channel = e.status & 0x0f;
      const id = channel * 128 + e.a;
      if (kind === 0x90 && e.b > 0) {
        sounding.set(id, [e.tick, e.a, e.b, channel, index]);
      } else if (kind === 0x80 || (kind === 0x90 && e.b === 0)) {
        const on = sounding.get(id);
        if (!on) continue;
        sounding.delete(id);
        found.push([secondsAt(song, on[0]), secondsAt(song, e.tick), on[1], on[2], on[3], on[4]]);
      }
    }
    names.push(name);
  });
  found.sort((x, y) => x[0] - y[0] || x[2] - y[2]);
  const notes = new Float64Array(found.length * NOTE_FIELDS);
  found.forEach((n, i) => notes.set(n, i * NOTE_FIELDS));
  return { notes, tracks: names, duration: secondsAt(song, lastTick), tempos, division };
}
