// Comparison predicates shared by the pair rules of the ranking and the
// country hooks. None of them changes a candidate.

#include "processors/ranking/CandidateComparison.h"

#include "processors/ranking/RankingFields.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ranking;

// Yes/no tests on the comparison records of candidates x and y, built from their quality codes,
// scores, levels and reference texts. Tests such as IsLocalityLevelBetter and IsScoreBelowAt are
// one-sided: false is no verdict for y, and the other direction needs a second call with the
// arguments exchanged. FirstStreetValue and Contains serve IsReferenceStreetInInput, the first
// extracting the street name that the second looks for. Locality levels count from 1, except in
// IsLocalityTextBetter, whose level counts from 0.
bool Contains(const UniString& text, const UniString& part) {
  // An empty part counts as contained, so an empty reference street passes for x and fails for y
  // in IsReferenceStreetInInput whenever the street term exists.
  return part.IsEmpty() || text.Find(part, 0) >= 0;
}

// The first value of a coded reference text ("values¤tags") whose first tag
// is S, upper-cased with '_' turned into blanks and blank runs collapsed;
// false when the first tag is not S.
bool FirstStreetValue(const UniString& coded, UniString& out) {
  // The values end at the first mark, while the tag is read after the last one; with a single mark
  // the two coincide. "Main_St|Elm¤S" gives "MAIN ST".
  const std::int32_t mark = coded.FindChar(0x00A4, 0);
  if (mark < 0) return false;
  std::int32_t last = mark;
  for (std::int32_t at = coded.FindChar(0x00A4, mark + 1); at >= 0;
       at = coded.FindChar(0x00A4, at + 1)) {
    last = at;
  }
  // A text that ends in its mark has no tag; the length test must precede the read of the code
  // point behind it.
  if (static_cast<std::uint32_t>(last) + 1 >= coded.GetCharLength() ||
      coded.CodePointAt(last + 1) != 'S') {
    return false;
  }
  UniString values(coded.GetAllocator());
  UniString tags(coded.GetAllocator());
  coded.SplitAt(mark, values, tags);
  const std::int32_t bar = values.FindChar('|', 0);
  if (bar >= 0) {
    UniString rest(coded.GetAllocator());
    values.SplitAt(bar, out, rest);
  } else {
    out.AssignOrClear(values);
  }
  ToUpperIfLower(out);
  // Blanks are collapsed only after this step, so that "A__B" also ends as "A B".
  if (out.FindChar('_', 0) >= 0) out.ReplaceCodePoint('_', ' ');
  CollapseBlanks(out);
  return true;
}

}  // namespace

// True for two results of one quality, 7 or 8, and without a rule flag, that differ in second
// reference text, value or count; when all three are equal the answer is false.
bool CandidateComparison::HasSameResultEntry(const CandidateComparison& x,
                                             const CandidateComparison& y, int k) {
  if (k < 0 || k >= kNumberSlots) return false;
  const ElementResult& rx = R(x, k);
  const ElementResult& ry = R(y, k);
  if ((rx.m_i32Quality != 7 && rx.m_i32Quality != 8) || ry.m_i32Quality != rx.m_i32Quality) {
    return false;
  }
  if (rx.m_bRuleFlag != 0 || ry.m_bRuleFlag != 0) return false;
  if (!SameUnits(RefSecondText(x), RefSecondText(y))) return true;
  return rx.m_i64Value != ry.m_i64Value || rx.m_i64Count != ry.m_i64Count;
}

// x must not score below y at locality level 2 or 3, and must lead by more than 50000 at one of
// them.
bool CandidateComparison::IsLocalityLevelBetter(const CandidateComparison& x,
                                                const CandidateComparison& y) {
  if (x.m_ePostal == 3 || x.m_eLocality1 == 3 || HasRefText(x)) return false;
  if (Q(x, kLocality, 3) <= 6 || S(x, kLocality, 2) < S(y, kLocality, 2) ||
      S(x, kLocality, 3) < S(y, kLocality, 3) || Q(y, kDelivery) > 6 || Q(y, kOrg) >= 10) {
    return false;
  }
  // The margin is strict: 900000 against 850000 is not enough, 900001 is.
  if (Q(x, kLocality, 2) != 8 && S(y, kLocality, 2) + 50000 < S(x, kLocality, 2)) return true;
  return Q(x, kLocality, 3) != 8 && Q(y, kLocality, 3) != 0 &&
         S(y, kLocality, 3) + 50000 < S(x, kLocality, 3);
}

bool CandidateComparison::IsGeneralDelivery(const CandidateComparison& x) {
  const UniString& d = T(x, kDelivery);
  // With the length fixed at two units, the prefix test amounts to equality with "GD".
  if (d.GetUnitLength() != 2 || !d.StartsWithAscii("GD")) return false;
  return K(x, kStreet) == 0 || S(x, kStreet) == 0;
}

bool CandidateComparison::IsReferenceStreetInInput(const CandidateComparison& x,
                                                   const CandidateComparison& y) {
  UniString vx(x.m_pAllocator), vy(y.m_pAllocator);
  if (!FirstStreetValue(RefText(x), vx) || !FirstStreetValue(RefText(y), vy)) return false;
  const InputTerm* tx = Term(x, kStreet);
  const InputTerm* ty = Term(y, kStreet);
  // A missing street term rules x out, but on y's side it counts as "not contained" and speaks for
  // x.
  if (tx == nullptr || !Contains(TermExtraText(*tx), vx)) return false;
  if (ty != nullptr && Contains(TermExtraText(*ty), vy)) return false;
  // In Japan and Malaysia, two reference streets that each equal the whole working text of their
  // own term give x no advantage.
  if ((x.m_eCountry == Country::kJPN || x.m_eCountry == Country::kMYS) &&
      SameUnits(vx, TermWorkingText(*tx)) && ty != nullptr &&
      SameUnits(vy, TermWorkingText(*ty))) {
    return false;
  }
  return true;
}

bool CandidateComparison::IsLocalityTextBetter(const CandidateComparison& x,
                                               const CandidateComparison& y, std::int32_t mode,
                                               int level) {
  if (level < 0 || level > 2) return false;
  const std::uint64_t n = static_cast<std::uint64_t>(level) + 1;
  // The level count is checked before the quality at that level is read.
  if (Levels(x) < n || Q(x, kLocality, n) != 13) return false;
  if (level == 1 && x.m_eLocality3 == 3) return false;
  if (Levels(y) < n) return false;
  // With quality 13 on both sides the typed text decides: x's term must equal its matched text
  // exactly, and y's must not.
  if (Q(y, kLocality, n) == 13) {
    const InputTerm* tx = Term(x, kLocality, n);
    if (tx == nullptr || !SameUnits(TermText(*tx), T(x, kLocality, n))) return false;
    const InputTerm* ty = Term(y, kLocality, n);
    return ty == nullptr || !SameUnits(TermText(*ty), T(y, kLocality, n));
  }
  // In mode 2 a longer name on y's side blocks x: "BERLIN" does not win over "BERLIN MITTE",
  // unless y's quality is 7.
  if (mode == 2 && Q(y, kLocality, n) != 7 && T(y, kLocality, n).StartsWith(T(x, kLocality, n))) {
    return false;
  }
  return true;
}

bool CandidateComparison::IsResultEmptyOver(const CandidateComparison& x,
                                            const CandidateComparison& y, int k) {
  return k >= 0 && k < kNumberSlots && RQ(x, k) == 8 && RQ(y, k) == 0;
}

bool CandidateComparison::IsResult2Better(const CandidateComparison& x,
                                          const CandidateComparison& y) {
  // Quality 13 wins over every other value, but 9 wins over 4 alone.
  return (RQ(x, 2) == 13 && RQ(y, 2) != 13) || (RQ(x, 2) == 9 && RQ(y, 2) == 4);
}

bool CandidateComparison::IsSameReferenceAndSummary(const CandidateComparison& x,
                                                    const CandidateComparison& y) {
  if (x.m_eLocalitySame != 1 || x.m_ePostal != 1 || Flags(x) != Flags(y)) return false;
  if (!SameTerm(x, y, kStreet)) return false;
  // The flags were found equal above, so testing x's covers y too. Of the masked bits, either bit
  // 2 stands alone (4), or bits 2 and 3 together (12), the latter only with m_eResults at 1.
  const std::uint32_t kinds = Flags(x) & 0x611f;
  if (kinds != 4 && !(kinds == 12 && x.m_eResults == 1)) return false;
  return StsCodeC(x) == StsCodeC(y);
}

bool CandidateComparison::IsScoreBelowAt(const CandidateComparison& x,
                                         const CandidateComparison& y, std::uint64_t level,
                                         int slot) {
  if (Levels(x) < level || Levels(y) < level) return false;
  // Only y's match must hold up (kind neither 0 nor 3, quality above 6); x's kind and quality are
  // not asked.
  const std::int32_t k = K(y, slot, level);
  return k != 0 && k != 3 && Q(y, slot, level) > 6 && S(x, slot, level) < S(y, slot, level);
}

}  // namespace QV
