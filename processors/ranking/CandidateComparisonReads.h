// Reads of the rows behind a comparison record, shared by the comparison
// files: element matches of a level that a candidate lacks read as empty
// (no text, score and quality 0, not dropped).

#ifndef QV_PROCESSORS_CANDIDATECOMPARISONREADS_H
#define QV_PROCESSORS_CANDIDATECOMPARISONREADS_H

#include <cstdint>

#include "processors/ranking/CandidateComparison.h"
#include "processors/terms/TermBase.h"

namespace QV {
namespace comparison {

inline const UniString& EmptyText() {
  static const UniString empty;
  return empty;
}

inline std::uint64_t Levels(const CandidateComparison& x) { return x.m_pState->m_rows.Count(); }
inline ElementMatch* Match(CandidateComparison& x, std::uint64_t level, int slot) {
  return x.m_pState->MatchAt(level, slot);
}
inline const ElementMatch* Match(const CandidateComparison& x, std::uint64_t level, int slot) {
  return static_cast<const MatchState*>(x.m_pState)->MatchAt(level, slot);
}
inline std::int32_t Quality(const ElementMatch* m) { return m != nullptr ? m->m_i32Quality : 0; }
inline std::int32_t Score(const ElementMatch* m) { return m != nullptr ? m->m_i32Score : 0; }
inline std::int32_t Index(const ElementMatch* m) { return m != nullptr ? m->m_i32Index : -1; }
inline bool Dropped(const ElementMatch* m) { return m != nullptr && m->m_bUnmatched != 0; }
inline std::int32_t Mark(const ElementMatch* m) { return m != nullptr ? m->m_i32ExtendedCode : 0; }
inline std::int32_t TypeCode(const ElementMatch* m) {
  return m != nullptr ? m->m_mfMatch.m_i32Value : 0;
}
inline const UniString& Text(const ElementMatch* m) {
  return m != nullptr ? m->m_usText : EmptyText();
}
inline bool SameText(const ElementMatch* a, const ElementMatch* b) {
  return SameUnits(Text(a), Text(b));
}

inline ElementResult& Result(CandidateComparison& x, int k) { return x.m_pState->m_aResults[k]; }
inline const ElementResult& Result(const CandidateComparison& x, int k) {
  return x.m_pState->m_aResults[k];
}
inline std::int32_t ResultQuality(const CandidateComparison& x, int k) {
  return Result(x, k).m_i32Quality;
}
inline std::int64_t ResultIndex(const CandidateComparison& x, int k) {
  return Result(x, k).m_i64CoverageIndex;
}

inline std::int32_t Total(const CandidateComparison& x) { return x.m_pState->m_i32Score; }
inline std::uint64_t CandidateIndex(const CandidateComparison& x) {
  return x.m_pState->m_stCurrentCandidate;
}
inline const ElementMatch& Postal(const CandidateComparison& x) {
  return x.m_pState->m_emPostalCode;
}

inline std::int32_t Id1(const CandidateComparison& x) { return x.m_pReference->m_i32RecordIndex; }
inline std::int32_t Id2(const CandidateComparison& x) { return x.m_pReference->m_i32LookupId; }
inline bool Override(const CandidateComparison& x) { return x.m_pReference->m_abFlags[0] != 0; }
inline bool Fixed(const CandidateComparison& x, int k) {
  return x.m_pReference->m_abFixedResults[k] != 0;
}
inline const UniString& ResultBlock(const CandidateComparison& x) {
  return x.m_pReference->m_ausTexts[kReferenceElementValues];
}
inline const UniString& LocalityText(const CandidateComparison& x) {
  return x.m_pReference->m_ausTexts[1];
}
inline const UniString& FirstText(const CandidateComparison& x) {
  return x.m_pReference->m_ausTexts[kReferenceValuesCodes];
}

inline const UniString& TermText(const CandidateComparison& x) {
  return x.m_pStreetTerm->m_ausTexts[0];
}
inline const UniString& TermText4(const CandidateComparison& x) {
  return x.m_pStreetTerm->m_ausTexts[3];
}
inline std::int32_t TermCount(const CandidateComparison& x) {
  return x.m_pStreetTerm->m_ai32Values[0];
}
// Codes A, B and C of the street-term snapshot (0, 1, 2).
inline std::int32_t TermCode(const CandidateComparison& x, int which) {
  return x.m_pStreetTerm->m_ai32Values[1 + which];
}
inline bool Verified(const CandidateComparison& x) {
  return (x.m_pStreetTerm->m_ai32Values[4] & 0x1) != 0;
}
inline bool RangeBit(const CandidateComparison& x) {
  return (x.m_pStreetTerm->m_ai32Values[4] & 0x2) != 0;
}
// Bytes A, B and C of the street-term snapshot (0, 1, 2).
inline bool TermByte(const CandidateComparison& x, int which) {
  return x.m_pStreetTerm->m_abFlags[which] != 0;
}

// The text of result k's span of x's element value text (a damaged span
// reads nothing and sets x's status to 206).
void SpanText(CandidateComparison& x, int k, UniString& out);
// b's own text of result k := `first` and `second` merged (house-number
// lists when `houseNumbers`, else plain number lists).
void MergeInto(CandidateComparison& b, int k, const UniString& first, const UniString& second,
               bool houseNumbers);

}  // namespace comparison
}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATECOMPARISONREADS_H
