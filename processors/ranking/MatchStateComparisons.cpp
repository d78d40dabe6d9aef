// Same-outcome and clearly-weaker-street tests of two candidates.

#include "processors/ranking/MatchStateComparisons.h"

#include "processors/ranking/CandidateComparisonReads.h"
#include "processors/base/CountryProcessor.h"
#include "processors/terms/InputTerm.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Compares two candidates in pairs: one test tells whether they reached the same outcome, the
// other whether the street of x falls so far behind that of y that x is clearly weaker. Both are
// chains of early exits over scores, qualities and texts, and change neither candidate. The free
// functions get what they need as arguments; the CountryProcessor methods of the same names add
// the run's flags and the French delivery word test.
const ElementMatch* At(const MatchState& s, std::uint64_t level, int slot) {
  return s.MatchAt(level, slot);
}
std::int32_t ScoreOf(const ElementMatch* m) { return m != nullptr ? m->m_i32Score : 0; }
std::int32_t QualityOf(const ElementMatch* m) { return m != nullptr ? m->m_i32Quality : 0; }
const UniString& TextOf(const ElementMatch* m) {
  return m != nullptr ? m->m_usText : comparison::EmptyText();
}

bool HasKindAndQuality8(const CandidateAttributes& t) {
  return t.m_ai32Values[2] == 8 && t.m_ai32Values[3] == 8;
}
bool Flagged(const CandidateAttributes& t) { return (t.m_ai32Values[4] & 0x1) != 0; }

// The French ending: different last words of the two streets make x
// weaker; equal ones only when x's term is a later part of y's.
bool FrenchStreetEnding(const CandidateComparison& x, const CandidateComparison& y) {
  using namespace comparison;
  const ElementMatch* sx = Match(x, 0, kTermStreet);
  const ElementMatch* sy = Match(y, 0, kTermStreet);
  // A good enough street on y's side settles it before any words are compared.
  if (Quality(sy) > 9) return true;
  UniString wx(x.m_pAllocator, Text(sx)), wy(x.m_pAllocator, Text(sy));
  if (!SameUnits(UniString::TakeLastWord(wx), UniString::TakeLastWord(wy))) return true;
  const UniString& tx = TermText(x);
  // Position 0 fails just as a missing text does, so x's term must begin further inside y's.
  // "Hugo" in "Victor Hugo" is found at 7 and passes; "Victor" is found at 0 and does not.
  if (tx.IsEmpty() || TermText(y).Find(tx, 0) <= 0) return false;
  // Both streets must hang on the same input term object, as the name read below is taken from x's
  // side and tested against both.
  if (sx == nullptr || sy == nullptr || sx->m_pInputTerm == nullptr ||
      sx->m_pInputTerm != sy->m_pInputTerm) {
    return false;
  }
  const UniString& name = sx->m_pInputTerm->m_usEntryText;
  // An empty second text begins no name.
  if (name.StartsWith(x.m_pStreetTerm->m_ausTexts[1]) ||
      !name.StartsWith(y.m_pStreetTerm->m_ausTexts[1])) {
    return false;
  }
  return y.m_eHouseNumber != 3;
}

}  // namespace

// Each difference found returns false, so the shortcuts near the end are reached only by
// candidates that agree on locality, postal code, the compared elements and street quality.
bool IsSameMatchOutcome(const CandidateReference& r1, const MatchState& m1,
                        const CandidateAttributes& t1, const CandidateReference& r2,
                        const MatchState& m2, const CandidateAttributes& t2,
                        bool sameStreetTerms) {
  const ElementMatch* l1 = At(m1, 0, kTermLocality);
  const ElementMatch* l2 = At(m2, 0, kTermLocality);
  // A missing locality counts as index -1, so two candidates without one agree here.
  if ((l1 != nullptr ? l1->m_i32Index : -1) != (l2 != nullptr ? l2->m_i32Index : -1)) return false;
  if (!SameUnits(r1.m_ausTexts[kReferencePostalCode], r2.m_ausTexts[kReferencePostalCode])) {
    return false;
  }
  // The quality of result 0 matters only if the first candidate's street is exact or either side's
  // attributes hold the pair of eights; otherwise a difference in it is ignored.
  if ((QualityOf(At(m1, 0, kTermStreet)) == 13 || HasKindAndQuality8(t1) ||
       HasKindAndQuality8(t2)) &&
      m1.m_aResults[0].m_i32Quality != m2.m_aResults[0].m_i32Quality) {
    return false;
  }
  const struct {
    std::uint64_t level;
    int slot;
  } compared[] = {{1, kTermDeliveryService}, {0, kTermOrganization}, {0, kTermBuilding}};
  for (const auto& c : compared) {
    if (ScoreOf(At(m1, c.level, c.slot)) != ScoreOf(At(m2, c.level, c.slot))) return false;
  }
  for (const auto& c : compared) {
    if (!SameUnits(TextOf(At(m1, c.level, c.slot)), TextOf(At(m2, c.level, c.slot)))) return false;
  }
  const ElementMatch* s1 = At(m1, 0, kTermStreet);
  const ElementMatch* s2 = At(m2, 0, kTermStreet);
  if (QualityOf(s1) != QualityOf(s2) ||
      m1.m_aResults[5].m_i32Quality != m2.m_aResults[5].m_i32Quality) {
    return false;
  }
  if (Flagged(t1) && Flagged(t2)) return true;
  if (sameStreetTerms) return true;
  if (!SameUnits(t1.m_ausTexts[0], t2.m_ausTexts[0])) return false;
  // Different values are still one outcome when both street scores are at most 819999. Scores of
  // 819999 and 700000 pass; with 820000 on either side the values must be equal.
  return t1.m_ai32Values[0] == t2.m_ai32Values[0] ||
         (ScoreOf(s1) <= 819999 && ScoreOf(s2) <= 819999);
}

// The test has a direction: true says that x is the weaker one, while false does not say that y
// is.
bool IsClearlyWeakerStreet(const CandidateComparison& x, const CandidateComparison& y,
                           std::uint32_t termSummary, std::uint32_t referenceFlags) {
  using namespace comparison;
  const ElementMatch* sx = Match(x, 0, kTermStreet);
  const ElementMatch* sy = Match(y, 0, kTermStreet);
  if (x.m_eCountry == Country::kIRL && Text(sx).IsEmpty()) return false;
  // Of the low five bits exactly bits 2 and 3 must be set; higher bits are ignored.
  if ((termSummary & 0x1F) != 0xC) return false;
  if (x.m_eLocalitySame != 1 || (x.m_eLocality1 != 1 && x.m_eLocality1 != 3)) return false;
  const std::int32_t p1 = Postal(x).m_i32Score;
  if (p1 > Postal(y).m_i32Score) return false;
  if (Text(sy).IsEmpty() || Score(Match(x, 1, kTermStreet)) > Score(Match(y, 1, kTermStreet))) {
    return false;
  }
  // Candidates answering the same term text are not ranked against each other here. Two empty
  // terms count as the same only if x's postal code is exact and the lowest reference flag is set.
  if ((!TermText(x).IsEmpty() || (Postal(x).m_i32Quality == 13 && (referenceFlags & 0x1) != 0)) &&
      SameUnits(TermText(x), TermText(y))) {
    return false;
  }
  // A postal code of x with some quality but a score up to 899999 doubles the required lead. With
  // p1 at 850000 and x's street at 700000, y's street must score above 800000; exactly 800000 is
  // not enough. The sum is made in 64 bits, so it cannot overflow.
  const std::int64_t margin = Postal(x).m_i32Quality == 0 ? 50000 : (p1 <= 899999 ? 100000 : 50000);
  if (!(static_cast<std::int64_t>(Score(sx)) + margin < Score(sy))) return false;
  // For these two countries the score lead alone is not enough, and a further condition has the
  // last word.
  if (x.m_eCountry == Country::kFRA) return FrenchStreetEnding(x, y);
  if (x.m_eCountry == Country::kARE) return Quality(sy) > 9;
  return true;
}

bool CountryProcessor::IsSameMatchOutcome(const CandidateReference& r1, const MatchState& m1,
                                          const CandidateAttributes& t1,
                                          const CandidateReference& r2, const MatchState& m2,
                                          const CandidateAttributes& t2) {
  // The QV:: prefix is needed, since the plain name would find this member and not the free
  // function.
  return QV::IsSameMatchOutcome(r1, m1, t1, r2, m2, t2, IsFrenchDeliveryWord(t1, t2, m2));
}

bool CountryProcessor::IsClearlyWeakerStreet(const CandidateComparison& x,
                                             const CandidateComparison& y) const {
  return QV::IsClearlyWeakerStreet(x, y, m_ui32TermSummary, m_ui32ReferenceFlags);
}

}  // namespace QV
