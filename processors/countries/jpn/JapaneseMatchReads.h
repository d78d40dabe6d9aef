// Reads of a match state for the Japanese match tests and preference
// rules. A row the state lacks reads as an empty match: quality, kind and
// score 0, no text, no link, no tokens. Header of this folder only.

#ifndef QV_PROCESSORS_COUNTRIES_JPN_JAPANESEMATCHREADS_H
#define QV_PROCESSORS_COUNTRIES_JPN_JAPANESEMATCHREADS_H

#include <cstdint>

#include "processors/matching/MatchState.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/TermBase.h"
#include "text/UniString.h"

namespace QV::JapaneseMatchReads {

// One element match of a state, or none.
struct Match {
  const ElementMatch* m = nullptr;

  std::int32_t q() const { return m != nullptr ? m->m_i32Quality : 0; }
  std::int32_t kind() const { return m != nullptr ? m->m_i32Kind : 0; }
  std::int32_t score() const { return m != nullptr ? m->m_i32Score : 0; }
  std::int32_t status() const { return m != nullptr ? m->m_i32OriginCode : 0; }
  std::int64_t column() const { return m != nullptr ? m->m_i64InputTermColumn : -1; }
  const InputTerm* link() const { return m != nullptr ? m->m_pInputTerm : nullptr; }
  bool linked() const { return link() != nullptr; }
  bool marked() const { return m != nullptr && m->m_abTrail[0] != 0; }
  const UniString& text() const {
    static const UniString empty;
    return m != nullptr ? m->m_usText : empty;
  }
  std::uint32_t length() const { return text().GetCharLength(); }
  // The text of the linked input term equals the match's text.
  bool TextIsInputText() const {
    return linked() && m->m_usText.HasSameUnits(m->m_pInputTerm->m_usEntryText);
  }
};

// The matches of one state by level (1-based) and group.
struct State {
  const MatchState& s;

  std::uint64_t rows() const { return s.m_rows.Count(); }
  Match At(std::uint64_t level, int group) const {
    return level >= 1 && level <= rows() ? Match{&s.m_rows[level - 1].m_aMatches[group]} : Match{};
  }
  Match street(std::uint64_t level) const { return At(level, kTermStreet); }
  Match loc(std::uint64_t level) const { return At(level, kTermLocality); }
  Match org1() const { return At(1, kTermOrganization); }
  Match prov1() const { return At(1, kTermProvince); }
  Match postal() const { return Match{&s.m_emPostalCode}; }
};

// A text that holds a digit and nothing but digits.
inline bool DigitsOnly(const UniString& t) { return !t.IsEmpty() && t.IsAllDigits(); }

}  // namespace QV::JapaneseMatchReads

#endif  // QV_PROCESSORS_COUNTRIES_JPN_JAPANESEMATCHREADS_H
