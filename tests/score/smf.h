// smf.h - a strict reader of Standard MIDI Files for the score tests (header only): the
// chunks exactly as long as they say, no running status, every track ended once.
#ifndef TAV_TESTS_SCORE_SMF_H
#define TAV_TESTS_SCORE_SMF_H

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace smf {

struct Event {
  int64_t tick;
  uint8_t status;
  int meta;          // the meta type, -1 for a channel message
  std::string data;  // after the status (and the meta type and length)
};

struct Smf {
  int format = -1, division = 0;
  std::vector<std::vector<Event>> tracks;
};

// Reads the file strictly: every chunk exactly as long as it says, no running status (the
// writer never uses it), every track ending with its end-of-track event and nothing after.
inline Smf read(const std::string& b) {
  Smf f;
  std::size_t p = 0;
  auto need = [&](std::size_t n) {
    if (p + n > b.size()) throw std::runtime_error("file ends early");
  };
  auto big = [&](int n) {
    need(static_cast<std::size_t>(n));
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | static_cast<uint8_t>(b[p++]);
    return v;
  };
  auto varLen = [&](std::size_t end) {
    uint64_t v = 0;
    for (int i = 0; i < 4; ++i) {
      if (p >= end) throw std::runtime_error("quantity runs past its chunk");
      uint8_t c = static_cast<uint8_t>(b[p++]);
      v = v << 7 | (c & 0x7F);
      if (!(c & 0x80)) return v;
    }
    throw std::runtime_error("quantity longer than 4 bytes");
  };
  need(14);
  if (b.compare(0, 4, "MThd") != 0) throw std::runtime_error("no MThd");
  p = 4;
  if (big(4) != 6) throw std::runtime_error("header length");
  f.format = static_cast<int>(big(2));
  uint64_t count = big(2);
  f.division = static_cast<int>(big(2));
  for (uint64_t t = 0; t < count; ++t) {
    need(8);
    if (b.compare(p, 4, "MTrk") != 0) throw std::runtime_error("no MTrk");
    p += 4;
    std::size_t len = static_cast<std::size_t>(big(4));
    need(len);
    std::size_t end = p + len;
    std::vector<Event> track;
    int64_t tick = 0;
    bool ended = false;
    while (p < end) {
      if (ended) throw std::runtime_error("events after the end of the track");
      tick += static_cast<int64_t>(varLen(end));
      if (p >= end) throw std::runtime_error("delta without event");
      Event e{tick, static_cast<uint8_t>(b[p++]), -1, {}};
      if (e.status == 0xFF) {
        if (p >= end) throw std::runtime_error("meta without type");
        e.meta = static_cast<uint8_t>(b[p++]);
        std::size_t n = static_cast<std::size_t>(varLen(end));
        if (p + n > end) throw std::runtime_error("meta runs past its chunk");
        e.data = b.substr(p, n);
        p += n;
        if (e.meta == 0x2F) ended = true;
      } else if ((e.status & 0xF0) == 0x80 || (e.status & 0xF0) == 0x90) {
        if (p + 2 > end) throw std::runtime_error("note message cut");
        e.data = b.substr(p, 2);
        if ((e.data[0] | e.data[1]) & 0x80) throw std::runtime_error("data byte above 127");
        p += 2;
      } else if ((e.status & 0xF0) == 0xC0) {  // a program change: one data byte
        if (p + 1 > end) throw std::runtime_error("program change cut");
        e.data = b.substr(p, 1);
        if (e.data[0] & 0x80) throw std::runtime_error("data byte above 127");
        p += 1;
      } else {
        throw std::runtime_error("unexpected status byte");
      }
      track.push_back(e);
    }
    if (!ended) throw std::runtime_error("track without end");
    f.tracks.push_back(track);
  }
  if (p != b.size()) throw std::runtime_error("bytes after the last track");
  return f;
}

struct Played {
  int channel, key, velocity;
  int64_t on, off;
  bool operator==(const Played& o) const {
    return std::tie(channel, key, velocity, on, off) ==
           std::tie(o.channel, o.key, o.velocity, o.on, o.off);
  }
};
inline std::ostream& operator<<(std::ostream& o, const Played& p) {
  return o << "{ch " << p.channel << " key " << p.key << " vel " << p.velocity << " " << p.on
           << ".." << p.off << "}";
}

// The notes of a track, each note-on paired with the next note-off of its key.
inline std::vector<Played> notes(const std::vector<Event>& track) {
  std::vector<Played> out;
  for (std::size_t i = 0; i < track.size(); ++i) {
    const Event& e = track[i];
    if (e.meta >= 0 || (e.status & 0xF0) != 0x90) continue;
    Played p{e.status & 0x0F, e.data[0], e.data[1], e.tick, -1};
    for (std::size_t k = i + 1; k < track.size(); ++k)
      if (track[k].meta < 0 && (track[k].status & 0xF0) == 0x80 && track[k].data[0] == p.key &&
          (track[k].status & 0x0F) == p.channel) {
        p.off = track[k].tick;
        break;
      }
    out.push_back(p);
  }
  return out;
}

inline std::vector<Event> metas(const std::vector<Event>& track, int type) {
  std::vector<Event> out;
  for (const Event& e : track)
    if (e.meta == type) out.push_back(e);
  return out;
}

}  // namespace smf

#endif  // TAV_TESTS_SCORE_SMF_H
