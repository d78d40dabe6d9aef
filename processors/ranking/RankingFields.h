// RankingFields: the fields of a compared candidate as the ranking rules
// read them, in one place. Levels count from 1 (level 1 is the first row
// of the match state); a level the candidate does not have reads as an
// empty match: quality, kind and score 0, empty text, index and row -1, no
// input term, nothing dropped.
//
// Where the records keep a field under a general name, the mapping is
// this one:
//   element match:  dropped byte m_bUnmatched; number code and the five part
//                   codes (and with them the term attributes 1 to 6) the
//                   counters of its flag area; the second flag byte
//                   m_mfMatch.m_bFlag2; the counter m_i32CountValue; the
//                   token bits m_bsCandidates.
//   element result: reference index m_i64CoverageIndex, range fields
//                   m_i64Value and m_i64Count, rule flag m_bRuleFlag.
//   match state:    flags word m_i32OutcomeFlags, fallback mark m_i32Mark,
//                   check byte m_bTail1, recheck byte m_bTail2, end flags
//                   word m_i32Tail.
//   reference:      composed text texts[0], second text texts[1], result
//                   text texts[3], first (postal) text texts[4]; first id
//                   m_i32RecordIndex, second id m_i32LookupId; flag bytes:
//                   [0] modified, [1] second, [3] alternative.
//   street term:    texts[0] its text, [1] the second, [3] the fourth;
//                   values [0] number quality, [1] code A, [2] code B,
//                   [3] code C, [4] count, [5] class field; bit field
//                   m_ai32Values2[0] (bit 0 verified, bit 1 range).
//   input term:     words m_usNormalizedText, key m_usKey, second key
//                   m_usSecondaryKey, part texts m_usExtraText4 and
//                   m_usExtraText5, alternative text m_usAltKey, text
//                   m_usEntryText, extra text m_usExtraText1, working text
//                   m_usWorkingText.
//   candidate:      marker byte m_abState[0] (bit 7 inserted by a rule,
//                   bit 1 the Colombian mark), record flag words 1 to 3
//                   m_ui32StatusA, m_ui32StatusB1, m_ui32StatusB2, the word
//                   after the position marks m_aui32ChangeFlags[0], the
//                   fourth header word m_aui32ChangeFlags[1], the three
//                   element bit sets m_aui64RuleSets.

#ifndef QV_PROCESSORS_RANKINGFIELDS_H
#define QV_PROCESSORS_RANKINGFIELDS_H

#include <cstdint>

#include "processors/ranking/CandidateComparison.h"
#include "processors/candidates/CandidateRecord.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/TermBase.h"
#include "text/UniString.h"

namespace QV {
namespace ranking {

// Element slots of a level.
enum Slot : int {
  kStreet = kTermStreet,
  kDelivery = kTermDeliveryService,
  kBuilding = kTermBuilding,
  kUnit = kTermSubBuilding,
  kOrg = kTermOrganization,
  kLocality = kTermLocality,
  kProvince = kTermProvince,
};

using Cmp = CandidateComparison;

inline std::uint64_t Levels(const Cmp& x) { return x.m_pState->m_rows.Count(); }
inline const ElementMatch* M(const Cmp& x, int slot, std::uint64_t level) {
  return level == 0 ? nullptr : x.m_pState->MatchAt(level - 1, slot);
}
inline ElementMatch* MutM(const Cmp& x, int slot, std::uint64_t level) {
  return level == 0 ? nullptr : x.m_pState->MatchAt(level - 1, slot);
}
inline std::int32_t Q(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_i32Quality : 0;
}
inline std::int32_t K(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_i32Kind : 0;
}
inline std::int32_t S(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_i32Score : 0;
}
inline const UniString& T(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_usText : EmptyUniString;
}
inline std::int32_t Ix(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_i32Index : -1;
}
inline std::int64_t Row(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_i64InputTermRow : -1;
}
inline std::int64_t Col(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_i64InputTermColumn : -1;
}
inline const InputTerm* Term(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_pInputTerm : nullptr;
}
inline bool Dropped(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr && m->m_bUnmatched != 0;
}
// The number code (13 exact) and the part codes 0 to 4 of a match; the
// term attributes 1 to 6 are the same six values.
inline std::int32_t Nq(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_mfMatch.m_ai32Counters[0] : 0;
}
inline std::int32_t Pc(const Cmp& x, int part, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr && part >= 0 && part < 5 ? m->m_mfMatch.m_ai32Counters[part + 1] : 0;
}
inline std::int32_t Attr(const Cmp& x, int n, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr && n >= 1 && n <= 6 ? m->m_mfMatch.m_ai32Counters[n - 1] : 0;
}
inline bool F1(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr && m->m_mfMatch.m_bFlag2 != 0;
}
inline bool FirstFlag(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr && m->m_mfMatch.m_bCount != 0;
}
inline std::int32_t Kept(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_mfMatch.m_i32Kept : 0;
}
inline std::int32_t Cnt(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_i32CountValue : 0;
}
inline std::int32_t Mark(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr ? m->m_i32ExtendedCode : 0;
}
inline bool HasTokens(const Cmp& x, int slot, std::uint64_t level = 1) {
  const ElementMatch* m = M(x, slot, level);
  return m != nullptr && m->m_bsCandidates.Any();
}

// The postal-code match.
inline const ElementMatch& P(const Cmp& x) { return x.m_pState->m_emPostalCode; }

// Element results 0 to 7.
inline const ElementResult& R(const Cmp& x, int j) { return x.m_pState->m_aResults[j]; }
inline std::int32_t RQ(const Cmp& x, int j) { return R(x, j).m_i32Quality; }
inline std::int32_t RK(const Cmp& x, int j) { return R(x, j).m_i32Kind; }
inline std::int32_t RS(const Cmp& x, int j) { return R(x, j).m_i32Score; }

inline std::int32_t& Total(const Cmp& x) { return x.m_pState->m_i32Score; }
inline std::int64_t Index(const Cmp& x) {
  return static_cast<std::int64_t>(x.m_pState->m_stCurrentCandidate);
}
inline std::uint32_t Flags(const Cmp& x) {
  return static_cast<std::uint32_t>(x.m_pState->m_i32OutcomeFlags);
}

// The reference record.
inline const UniString& RefText(const Cmp& x) {
  return x.m_pReference->m_ausTexts[kReferenceValuesCodes];
}
inline bool HasRefText(const Cmp& x) { return !RefText(x).IsEmpty(); }
inline const UniString& RefSecondText(const Cmp& x) { return x.m_pReference->m_ausTexts[1]; }
inline const UniString& RefFirstText(const Cmp& x) {
  return x.m_pReference->m_ausTexts[kReferencePostalCode];
}
inline std::int32_t Id1(const Cmp& x) { return x.m_pReference->m_i32RecordIndex; }
inline std::int32_t Id2(const Cmp& x) { return x.m_pReference->m_i32LookupId; }
inline std::uint8_t& Modified(const Cmp& x) { return x.m_pReference->m_abFlags[0]; }
inline bool RefSecondByte(const Cmp& x) { return x.m_pReference->m_abFlags[1] != 0; }
inline bool RefAltByte(const Cmp& x) { return x.m_pReference->m_abFlags[3] != 0; }

// The street-term snapshot.
inline const UniString& StsText(const Cmp& x, int i = 0) { return x.m_pStreetTerm->m_ausTexts[i]; }
inline std::int32_t StsNumq(const Cmp& x) { return x.m_pStreetTerm->m_ai32Values[0]; }
inline std::int32_t StsCodeA(const Cmp& x) { return x.m_pStreetTerm->m_ai32Values[1]; }
inline std::int32_t StsCodeB(const Cmp& x) { return x.m_pStreetTerm->m_ai32Values[2]; }
inline std::int32_t StsCodeC(const Cmp& x) { return x.m_pStreetTerm->m_ai32Values[3]; }
inline std::int32_t StsClass(const Cmp& x) { return x.m_pStreetTerm->m_ai32Values[5]; }
inline bool StsVerified(const Cmp& x) { return (x.m_pStreetTerm->m_ai32Values2[0] & 1) != 0; }

// Input-term texts.
inline const UniString& TermWords(const InputTerm& t) { return t.m_usNormalizedText; }
inline const UniString& TermKey(const InputTerm& t) { return t.m_usKey; }
inline const UniString& TermKey2(const InputTerm& t) { return t.m_usSecondaryKey; }
inline const UniString& TermPartA(const InputTerm& t) { return t.m_usExtraText4; }
inline const UniString& TermPartB(const InputTerm& t) { return t.m_usExtraText5; }
inline const UniString& TermAltText(const InputTerm& t) { return t.m_usAltKey; }
inline const UniString& TermText(const InputTerm& t) { return t.m_usEntryText; }
inline const UniString& TermExtraText(const InputTerm& t) { return t.m_usExtraText1; }
inline const UniString& TermWorkingText(const InputTerm& t) { return t.m_usWorkingText; }

// Both matches point at the same (existing) input term.
inline bool SameTerm(const Cmp& a, const Cmp& b, int slot, std::uint64_t level = 1) {
  const InputTerm* t = Term(a, slot, level);
  return t != nullptr && t == Term(b, slot, level);
}
inline bool SameCandidate(const Cmp& a, const Cmp& b) { return Index(a) == Index(b); }

// Candidate-record fields.
inline std::uint8_t MarkerByte(const CandidateRecord& r) { return r.m_abState[0]; }
inline bool IsInsertedCandidate(const CandidateRecord& r) { return (MarkerByte(r) & 0x80) != 0; }
inline std::uint32_t RecordFlags(const CandidateRecord& r, int n) {
  return n == 1 ? r.m_ui32StatusA : n == 2 ? r.m_ui32StatusB1 : r.m_ui32StatusB2;
}
inline std::uint32_t WordAfterPositionMarks(const CandidateRecord& r) {
  return r.m_aui32ChangeFlags[0];
}
inline std::uint32_t FourthHeaderWord(const CandidateRecord& r) { return r.m_aui32ChangeFlags[1]; }

}  // namespace ranking
}  // namespace QV

#endif  // QV_PROCESSORS_RANKINGFIELDS_H
