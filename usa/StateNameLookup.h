// StateNameLookup: recognising a US state in a piece of text.
//
// The text is looked up as a key of the state dictionary (usa/
// UsKeywordDictionaries.h): capitals without punctuation and blanks,
// followed by "USA" (New York → NEWYORKUSA). A text of at most 3 characters
// is only upper-cased ("N.Y" → N.YUSA). When the whole key is no state,
// shorter pieces are probed, one character less per pass (prefix, then
// suffix, then inner piece), so that surplus words around a name are
// tolerated; a text whose whole key is in the exclusion set (a city holding
// a state name, INDIANAPOLIS) is not accepted. The entry's data come from
// tables 1 to 4 of EmbeddedTables:
//   1 index: 16-byte entries (1-based): type; name offset (u32 big-endian,
//     into the name and code pools); 0; name length; 9; form offset (u32
//     big-endian, into the form pool); 0; form length; 0 0;
//   2 canonical names; 3 two-letter codes beside them; 4 matched forms.
//
//     StateMatch match;
//     if (LookupStateName(text, match, handle) == 0 &&
//         (match.type == 1 || match.type == 2 || match.type == 21)) {
//       ByteString code = ReadStateAbbreviation(match.entry, tables);
//     }
//
// Types: 1 one-word name, 2 a form of a name of several words, 21 a
// two-letter code, 3 a word that needs the word before it (also every text
// beginning "CAROLINA" or "DAKOTA"), 6 a misspelling (take it with a
// similarity of 75 or more), 4, 5, 8, 9 further keys.
//
// With unusable tables (negative status, no index table) a found key is still
// accepted but nothing is read (type 0). Work is bounded: at most about one
// and a half probes per character of the text.
//
// Thread-safety: constant tables only; any thread.

#ifndef QV_USA_STATENAMELOOKUP_H
#define QV_USA_STATENAMELOOKUP_H

#include <cstdint>

#include "usa/ByteString.h"
#include "usa/UsLookupContext.h"

namespace QV {

// The answer of LookupStateName for a text it does not accept.
inline constexpr int kStateNotRecognised = 204;

struct StateMatch {
  std::uint8_t type = 0;
  std::int32_t country = 224;  // the CountryIndex of the USA
  std::int32_t reserved = 0;
  std::uint32_t nameOffset = 0;
  std::uint32_t nameLength = 0;
  std::uint32_t formOffset = 0;
  std::uint32_t formLength = 0;
  std::uint8_t similarity = 0;
  std::int16_t wordsBefore = 0;
  std::int16_t wordsAfter = 0;
  std::uint8_t flag = 0;
  std::uint8_t probes = 0;
  std::int32_t entry = 0;
};

// 0 when the text is accepted as a state (the match filled), 204 when not.
// The match is always reset first.
int LookupStateName(const ByteString& text, StateMatch& match, UsTableHandle tables);

// The matched form of a match (at most 45 characters) from the form pool
// (null: empty), on the default allocator; "LOUSIANA" reads "LOUISIANA".
ByteString ReadStateForm(const StateMatch& match, const std::uint8_t* pool,
                         std::uint32_t poolLength);
// The two-letter code and the canonical name (at most 46 characters) of
// entry `entry`, on the default allocator; empty when the tables or the
// entry cannot be read.
ByteString ReadStateAbbreviation(std::int32_t entry, const EmbeddedTables* tables);
ByteString ReadStateName(std::int32_t entry, const EmbeddedTables* tables);

// Whether `text` (may be null) begins with "CAROLINA" or "DAKOTA".
bool StartsWithCarolinaOrDakota(const char* text);

}  // namespace QV

#endif  // QV_USA_STATENAMELOOKUP_H
