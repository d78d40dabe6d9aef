// Small routines of the country processor.

#include "processors/base/ProcessorHelpers.h"

#include <cstring>

#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Answers small questions about match states, reference bytes, input terms and texts, keeping no
// state between calls. MarkSectionKinds builds on CollectSectionSlots: the first pass finds the
// number slots a sub-entry fills, the second finds the term combinations that have a row for one
// of them. The other routines stand alone and work on what the caller passes in.
constexpr unsigned char kSectionMark = 0xA4;

// The factor 4 turns 32-bit words into bytes. An empty set is skipped, so memset is not handed a
// pointer without storage.
void ClearBits(ZBRL::BitSet& bits) {
  if (bits.WordCount() != 0) std::memset(bits.Words(), 0, bits.WordCount() * 4);
}

void SetBit(ZBRL::BitSet& bits, std::uint64_t bit) {
  if (bit / 32 < bits.WordCount()) bits.Words()[bit / 32] |= 1u << (bit % 32);
}

bool TestBit(const ZBRL::BitSet& bits, std::uint64_t bit) {
  return bit / 32 < bits.WordCount() && (bits.Words()[bit / 32] & (1u << (bit % 32))) != 0;
}

}  // namespace

// Every field is written, so a summary can be filled again without a Clear.
void MatchSummary::Fill(const MatchState& state) {
  m_bFlag = 0;
  m_i32Slot0Quality = state.m_aResults[0].m_i32Quality;
  m_i32Slot5Quality = state.m_aResults[5].m_i32Quality;
  for (std::uint64_t r = 0; r < 3; ++r) {
    const ElementMatch* locality = state.MatchAt(r, kTermLocality);
    m_ai32LocalityQuality[r] = locality != nullptr ? locality->m_i32Quality : 0;
    m_ai32LocalityScore[r] = locality != nullptr ? locality->m_i32Score : 0;
  }
  m_i32PostalScore = state.m_emPostalCode.m_i32Score;
}

// An empty section still counts but marks nothing. For the bytes A, 0xA4, 0xA4, B the slots map[0]
// and map[2] are set and map[1] is not.
bool CollectSectionSlots(const char* start, const char* end, const NumberSlotMap& map,
                         ZBRL::BitSet& slots) {
  ClearBits(slots);
  bool fits = true;
  std::uint64_t section = 0;
  for (const char* p = start; p < end && *p != '|';) {
    const unsigned char byte = static_cast<unsigned char>(*p);
    if (byte == ';') {
      ++p;
    } else if (byte == kSectionMark) {
      // The eighth separator opens a ninth section, so the result turns false even if nothing
      // follows it.
      if (++section >= 8) fits = false;
      ++p;
    } else {
      // The section is tested before it indexes the map. The unsigned cast turns -1 into a huge
      // value, so one comparison rejects negative entries and those above 7. The loop below stops
      // at the separator without consuming it, leaving the outer loop to count it.
      if (section < 8 && static_cast<std::uint64_t>(map[section]) <= 7) {
        SetBit(slots, static_cast<std::uint64_t>(map[section]));
      }
      while (p < end && *p != '|' && static_cast<unsigned char>(*p) != kSectionMark) ++p;
    }
  }
  return fits;
}

bool MarkSectionKinds(std::int32_t country, const char* start, const char* end,
                      const NumberSlotMap& map, const TermCoverageList& coverage,
                      bool restrictToCurrent, std::uint64_t currentCandidate,
                      ZBRL::BitSet& kinds, ZBRL::BitSet& presence) {
  // For Canada both sets keep what they held before the call, as neither is cleared.
  if (country == Country::kCAN) return true;
  const bool fits = CollectSectionSlots(start, end, map, kinds);
  ClearBits(presence);
  if (!kinds.Any()) return fits;
  for (std::uint64_t j = 0; j < coverage.Count(); ++j) {
    const TermCoverageRecord& c = coverage[j];
    if (c.m_bsCandidates.IsEmpty()) continue;
    if (restrictToCurrent && !TestBit(c.m_bsCandidates, currentCandidate)) continue;
    // One matching slot is enough. With slots 2 and 4 marked, a combination whose row 4 is 1 gets
    // its bit even if its row 2 is -1.
    for (int k = 0; k < kNumberSlots; ++k) {
      if (TestBit(kinds, k) && static_cast<std::uint64_t>(c.m_ai64Rows[k]) <= 7) {
        SetBit(presence, j);
        break;
      }
    }
  }
  return fits;
}

// The result points into `kept` itself, so a change made through it alters the kept term although
// the row is passed as const.
InputTerm* FindKeptInputTerm(const InputTermRow& kept, const InputTerm& term,
                             std::int32_t country) {
  for (std::uint64_t i = 0; i < kept.Count(); ++i) {
    InputTerm& s = const_cast<InputTermRow&>(kept)[i];
    if (s.m_i64Level != term.m_i64Level || s.m_i64SourceRow != term.m_i64SourceRow) continue;
    // The kept term's key decides which texts are compared; when it is empty, the key of `term` is
    // not looked at.
    if (!s.m_usKey.IsEmpty()) {
      if (!SameUnits(s.m_usKey, term.m_usKey)) {
        if (country != Country::kGBR || !SameUnits(s.m_usWorkingText, term.m_usWorkingText)) {
          continue;
        }
      }
    } else if (!SameUnits(s.m_usWorkingText, term.m_usWorkingText)) {
      continue;
    }
    if (!SameUnits(s.m_usNumberText, term.m_usNumberText)) continue;
    return &s;
  }
  return nullptr;
}

bool IsAreaLevelUsed(std::uint32_t areaLevels, std::int64_t kind, std::int64_t level) {
  std::int64_t bit;
  if (kind == kTermLocality) {
    bit = level;
  } else if (kind == kTermProvince) {
    bit = level + 6;
  } else {
    return false;
  }
  // Province level 1 is bit 7, just above locality level 6. The range is tested first because
  // shifting by 32 or more is undefined.
  return bit >= 0 && bit < 32 && (areaLevels & (1u << bit)) != 0;
}

std::uint32_t CodePointAtPosition(const UniString& text, std::uint32_t k) {
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  std::uint32_t at = 0;
  for (std::uint32_t character = 0; at < n; ++character) {
    const char16_t u = units[at];
    // A high surrogate in the last unit has no partner and is returned as it is. The pair D83D
    // DE00 gives 0x3D * 1024 + 0x200 + 0x10000 = 0x1F600.
    const bool pair = u >= 0xD800 && u <= 0xDBFF && at + 1 < n;
    if (character == k) {
      if (!pair) return u;
      return (static_cast<std::uint32_t>(u) - 0xD800) * 1024 +
             (static_cast<std::uint32_t>(units[at + 1]) - 0xDC00) + 0x10000;
    }
    at += pair ? 2 : 1;
  }
  return 0;
}

// `out` is emptied before `text` is read, so the two must be different objects.
void RemoveBracketedPart(UniString& out, const UniString& text) {
  out.AssignUnits(nullptr, 0);
  const std::int32_t open = text.FindChar(u'(', 0);
  if (open <= 0) return;
  out.AssignSubstring(text, 0, open);
  const std::int32_t close = text.FindChar(u')', 0);
  // Without a ')' everything from the '(' on is dropped: "Hill (north" becomes "Hill". A ')' in
  // last place leaves nothing to append.
  if (close > open && close + 1 < static_cast<std::int32_t>(text.GetCharLength())) {
    UniString rest(text);
    rest.KeepRange(close + 1, -1);
    out.Append(rest);
  }
  out.TrimIfSpaced();
}

void JoinLastWord(UniString& text) {
  if ((text.GetClassFlags() & CC_SPACE) == 0) return;
  const std::int32_t last = text.FindUnitBackward(u' ', static_cast<std::int32_t>(text.GetCharLength()) - 1);
  // Covers both a blank that was not found and one in first place, which has no word before it.
  if (last <= 0) return;
  UniString tail(text);
  tail.KeepRange(last + 1, -1);
  // When the blank is the last character there is no word to move, so the tail is emptied and only
  // the blank goes: "12 A " becomes "12 A".
  if (last + 1 >= static_cast<std::int32_t>(text.GetCharLength())) tail.AssignUnits(nullptr, 0);
  text.Truncate(last);
  text.Append(tail);
}

UniString MakeFieldMarkerText(const UniString& owner, std::int32_t code, const UniString& text) {
  if (code != 16 && code != 17) return UniString(ZBRL::GetDefaultAllocator());
  UniString result(owner.GetAllocator());
  result.AppendAscii(code == 16 ? "$SU" : "$TC");
  result.Append(text);
  return result;
}

}  // namespace QV
