// Small routines of the country processor used at fixed points: the score
// summary of a match state, the number slots that a reference sub-entry
// fills and the term combinations that can use them, the search for an equal
// kept input term, the area-level test, code points at fixed positions and
// the field-marker texts of the New Zealand processor.
//
// A reference sub-entry is a run of Latin-1 bytes ended by '|' or by the end
// of the text; its sections are separated by the byte 0xA4, and ';' bytes
// are skipped where a section may start. Section s belongs to the number
// slot held in entry s of the processor's number-slot map (an entry above 7
// as an unsigned value means none). A sub-entry holds at most eight
// sections.
//
// Thread-safety: the routines work on the caller's records only.

#ifndef QV_PROCESSORS_PROCESSORHELPERS_H
#define QV_PROCESSORS_PROCESSORHELPERS_H

#include <cstdint>

#include "base/BitSet.h"
#include "processors/terms/InputTermRow.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/TermCoverageRecord.h"
#include "text/UniString.h"

namespace QV {

// The number-slot map: section s of a sub-entry belongs to slot map[s].
using NumberSlotMap = std::int64_t[8];

// The score summary of a match state.
struct MatchSummary {
  std::int32_t m_i32Slot0Quality = 0;
  std::int32_t m_i32Slot5Quality = 0;
  std::int32_t m_ai32LocalityQuality[3] = {};
  std::int32_t m_i32PostalScore = 0;
  std::int32_t m_ai32LocalityScore[3] = {};
  std::uint8_t m_bFlag = 0;

  void Clear() { *this = MatchSummary(); }
  // The quality codes of slots 0 and 5, the locality quality codes and
  // scores of rows 0 to 2 (0 for rows the state does not hold), the postal
  // score; the flag 0.
  void Fill(const MatchState& state);
};

// Sets bit k of `slots` (cleared first) for every number slot k that has a
// non-empty section in the sub-entry [start, end). Returns false when the
// sub-entry has more than eight sections (the processor's status becomes
// 206); the first eight stay marked.
bool CollectSectionSlots(const char* start, const char* end, const NumberSlotMap& map,
                         ZBRL::BitSet& slots);

// CollectSectionSlots into `kinds`, then `presence` (cleared) gets bit j for
// every combination j with candidates (holding `currentCandidate` when
// `restrictToCurrent`) that names an input term for one of those slots.
// Nothing at all for Canada. Returns false as CollectSectionSlots does.
bool MarkSectionKinds(std::int32_t country, const char* start, const char* end,
                      const NumberSlotMap& map, const TermCoverageList& coverage,
                      bool restrictToCurrent, std::uint64_t currentCandidate,
                      ZBRL::BitSet& kinds, ZBRL::BitSet& presence);

// The first term of `kept` with the term's level and source row, equal keys
// (Great Britain: or, when the keys differ, equal working texts; an empty
// kept key: equal working texts) and equal number texts; null when none.
InputTerm* FindKeptInputTerm(const InputTermRow& kept, const InputTerm& term,
                             std::int32_t country);

// Locality (kind 5): bit `level` of the mask; province (kind 6): bit
// level + 6; false for every other kind and for levels outside the mask.
bool IsAreaLevelUsed(std::uint32_t areaLevels, std::int64_t kind, std::int64_t level);

// The code point of the character at character position k (a surrogate
// pair counted as one character); 0 when the text is shorter.
std::uint32_t CodePointAtPosition(const UniString& text, std::uint32_t k);

// `out` = `text` without its bracketed part: the text before a '(' after
// the first character, then the text after the first ')' when that lies
// beyond it; trimmed at the ends. Empty for a text without '(' or starting
// with it.
void RemoveBracketedPart(UniString& out, const UniString& text);

// Removes the last blank of a text that holds one after its first
// character, joining its last word to the one before ("12 A" -> "12A").
void JoinLastWord(UniString& text);

// True for blank, '-', ',' and '/'.
inline bool IsWordSeparator(char16_t unit) {
  return unit == u' ' || unit == u'-' || unit == u',' || unit == u'/';
}

// Field code 16: "$SU" + text; 17: "$TC" + text (on `owner`'s allocator);
// any other code: an empty text.
UniString MakeFieldMarkerText(const UniString& owner, std::int32_t code, const UniString& text);

}  // namespace QV

#endif  // QV_PROCESSORS_PROCESSORHELPERS_H
