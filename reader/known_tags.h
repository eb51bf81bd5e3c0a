// known_tags.h - the tag names that parse modes 11, 13 and 2 report, as constant tables.
#ifndef TAV_KNOWN_TAGS_H
#define TAV_KNOWN_TAGS_H

#include <cstddef>
#include <cstdint>

namespace tav {

// A mode's names: a constant table read in place, the same for every reader.
struct TagNames {
  const char* const* names;
  std::size_t count;
};

// The names a filtering mode reports; {nullptr, 0} for the modes that filter nothing by name.
TagNames tv_knownTags(int16_t mode);
// Whether the table holds a name equal to name, byte for byte.
bool tv_tagNamesHold(TagNames t, const char* name);

}  // namespace tav

#endif  // TAV_KNOWN_TAGS_H
