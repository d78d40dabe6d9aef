// The Japanese candidate preference: which of two readings of the same
// Japanese address is the better one. The better reading has an exact
// district and block area, a matched chome street, consistent house-number
// levels and the input's own postal code. A veto ends the comparison (A is
// not preferred); every point rule that holds adds 2 to its total.

#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/countries/jpn/JapaneseMatchReads.h"
#include "processors/countries/jpn/JapaneseRuleSupport.h"
#include "processors/countries/jpn/JapaneseTexts.h"
#include "processors/ranking/CandidateComparison.h"

namespace QV {

using JapaneseMatchReads::DigitsOnly;
using JapaneseMatchReads::Match;
using JapaneseMatchReads::State;
using JapaneseTexts::Ends;

namespace {

// Outcome k (0-13) of a comparison, its codes in declaration order.
std::int32_t Outcome(const CandidateComparison& x, int k) {
  const std::int32_t codes[14] = {x.m_ePostal,      x.m_eLocality1,      x.m_eLocality2,
                                  x.m_eLocality3,   x.m_eStreet,         x.m_eBuilding,
                                  x.m_eHouseNumber, x.m_eResult2,        x.m_eResults,
                                  x.m_eLocalitySame, x.m_eStreetSame,    x.m_eAreaSame,
                                  x.m_eHouseRangeSame, x.m_eResult1Same};
  return k >= 0 && k < 14 ? codes[k] : 0;
}

// The token sets of two level-1 street matches are equal; a missing match
// has no tokens.
bool SameTokens(const Match& a, const Match& b) {
  if (a.m != nullptr && b.m != nullptr) return a.m->m_bsCandidates.Equals(b.m->m_bsCandidates);
  if (a.m == nullptr && b.m == nullptr) return true;
  const Match& present = a.m != nullptr ? a : b;
  return present.m->m_bsCandidates.IsEmpty();
}

// At least quality `q` and linked.
bool Good(const Match& m, std::int32_t q) { return m.q() >= q && m.linked(); }
bool Unmatched(const Match& m) { return m.q() == 0 && !m.linked(); }
std::uint32_t LengthGap(const Match& a, const Match& b) {
  return a.length() > b.length() ? a.length() - b.length() : b.length() - a.length();
}
bool SameLinkedTerm(const Match& a, const Match& b) {
  return a.linked() && b.linked() && a.link() == b.link();
}

// A's municipality and block area are the input's, exactly, and B's block
// area is another one, at best like the typed one (the area of B's postal
// code).
bool KeepsTypedBlockArea(const State& sa, const State& sb) {
  const Match a3 = sa.loc(3), b3 = sb.loc(3);
  return sa.loc(1).q() == 13 && a3.q() == 13 && a3.TextIsInputText() && b3.q() < 13 &&
         !b3.text().HasSameUnits(a3.text());
}

}  // namespace

bool CountryProcessorJPN::VetoPreference(CandidateComparison& a, CandidateComparison& b) {
  if (a.m_pState == nullptr || b.m_pState == nullptr) return false;
  const State sa{*a.m_pState};
  const State sb{*b.m_pState};
  const auto o = [&a](int k) { return Outcome(a, k); };

  if (o(0) == 3) {
    const CandidateReference* work = b.m_pReference;
    const bool referenceOnly = sb.s.m_ui32ReferenceKind == 0x10 && work != nullptr &&
                               work->m_abFlags[0] == 0 && work->m_abFlags[1] == 0 &&
                               !sa.org1().linked();
    return o(11) == 1 && o(3) != 2 && o(5) != 2 && o(8) != 2 && sa.rows() >= 2 &&
           sb.rows() >= 2 && sb.postal().q() == 13 &&
           ((sb.street(1).q() == 13 && sb.street(2).q() != 7 && sa.org1().q() != 13) ||
            referenceOnly);
  }
  if (o(0) != 1 || o(8) != 1) return false;

  const bool sameCandidate = sa.s.m_stCurrentCandidate == sb.s.m_stCurrentCandidate;
  const Match a1 = sa.street(1), b1 = sb.street(1), a2 = sa.street(2), b2 = sb.street(2);
  if (o(11) == 1) {
    if (!sameCandidate) {
      if (o(4) == 1 && sa.rows() >= 2 && sb.rows() >= 2 && a1.text().IsEmpty() &&
          b1.text().IsEmpty() && !a2.text().IsEmpty() && !b2.text().IsEmpty() &&
          !a2.text().HasSameUnits(b2.text())) {
        const CandidateRecord* ca = GetCandidate(sa.s.m_stCurrentCandidate);
        const CandidateRecord* cb = GetCandidate(sb.s.m_stCurrentCandidate);
        if (ca != nullptr && cb != nullptr) {
          const std::uint64_t as = JapaneseRules::Street(*ca, 1);
          const std::uint64_t bs = JapaneseRules::Street(*cb, 1);
          if (JapaneseRules::Exists(as) && !ca->IsStreetEntryBare(as, false) &&
              JapaneseRules::Exists(bs) && cb->IsStreetEntryBare(bs, false) &&
              cb->GetStreetCount() > 1) {
            return true;
          }
        }
      }
    } else if (SameTokens(a1, b1)) {
      if (b1.column() < a1.column() && sa.rows() >= 2 && sb.rows() >= 2 && a2.text().IsEmpty() &&
          b2.text().IsEmpty() && b1.q() == 7 && a1.q() == 7 && b1.score() > 800000 &&
          static_cast<std::int64_t>(a1.score()) <= static_cast<std::int64_t>(b1.score()) + 9999) {
        return true;
      }
    }
  }
  // The row counts are tested before the block area is read.
  if (o(11) == 2 && o(1) != 2 && (o(2) == 3 || o(3) == 3)) {
    bool allowed = !sameCandidate && sa.rows() >= 2;
    if (a1.q() == 13 && sa.prov1().q() == 13) allowed = allowed && sa.loc(3).q() != 13;
    if (allowed && sb.rows() >= 2 && b1.text().IsEmpty() && b2.q() == 13 &&
        DigitsOnly(b2.text())) {
      return true;
    }
  }
  const CandidateReference* work = b.m_pReference;
  return a1.kind() == 3 && o(9) == 1 && o(3) == 1 && sa.s.m_i32Score <= sb.s.m_i32Score &&
         ((work != nullptr && work->m_i32Value == 0) || (sb.rows() >= 2 && b2.q() > 9));
}

void CountryProcessorJPN::AddPreferencePoints(CandidateComparison& a, CandidateComparison& b,
                                              std::uint32_t& points) {
  if (a.m_pState == nullptr || b.m_pState == nullptr) return;
  const State sa{*a.m_pState};
  const State sb{*b.m_pState};
  const Match a1 = sa.street(1), b1 = sb.street(1), a2 = sa.street(2), b2 = sb.street(2);
  const Match al1 = sa.loc(1), al2 = sa.loc(2), al3 = sa.loc(3);
  const Match bl1 = sb.loc(1), bl2 = sb.loc(2), bl3 = sb.loc(3);
  const std::int32_t ap = sa.postal().q();
  const std::int32_t bp = sb.postal().q();
  const std::int32_t at = sa.s.m_i32Score;
  const std::int32_t bt = sb.s.m_i32Score;
  const bool sameCandidate = sa.s.m_stCurrentCandidate == sb.s.m_stCurrentCandidate;
  const bool tokens = SameTokens(a1, b1);
  const bool term = a1.link() == b1.link();
  const bool aDeep = sa.rows() >= 3;
  const bool bDeep = sb.rows() >= 3;
  const bool aAreas = Good(al1, 13) && Good(al3, 13);
  const auto add = [&points](bool holds) {
    if (holds) points += 2;
  };

  // 1, 2: the same street reading with a shorter exact block area.
  const bool shorterExactBlock = bDeep && bl3.q() >= 13 && bl3.length() < al3.length();
  add(sameCandidate && tokens && term && b1.q() >= 7 && aDeep &&
      (bt < at || (bt == at && shorterExactBlock)) && aAreas &&
      sa.s.m_emPostalCode.m_i32Index == m_perfectPostalCodeMatch.m_i32Index);
  const bool chomeAgainstChiwari = (Ends(a1.text(), u"丁目") && Ends(b1.text(), u"地割")) ||
                                   (Ends(a1.text(), u"地割") && Ends(b1.text(), u"丁目"));
  add(tokens && term && b1.q() >= 7 && aDeep && bt == at && shorterExactBlock && aAreas &&
      !chomeAgainstChiwari);
  // 15: the typed block area against the area of the typed postal code.
  add(KeepsTypedBlockArea(sa, sb));
  if (!aDeep || !bDeep) return;

  const bool same = tokens && term;
  // 3: a higher total with an exact block area of the same length.
  add(same && b1.q() >= 7 && at > bt && bl3.q() < 13 && al3.length() == bl3.length() && aAreas);
  // 4: an unmatched number level against a weaker postal code.
  add(same && b1.q() >= 7 && a2.q() == 1 && DigitsOnly(a2.text()) && b2.q() >= 13 && ap < 13 &&
      bp >= 13 && aAreas && bl1.q() < 13 && bl1.linked() && bl3.q() < 13 && bl3.linked());
  // 5: a block area one character shorter in the same input term.
  add(same && a1.q() >= 13 && b1.q() >= 13 && a2.q() == 1 &&
      ((b2.q() == 7 && DigitsOnly(b2.text())) || b2.q() == 1) && ap == 8 && bp == 8 && aAreas &&
      Unmatched(al2) && Good(bl1, 13) && Unmatched(bl2) && bl3.q() >= 7 &&
      SameLinkedTerm(al3, bl3) && LengthGap(al3, bl3) == 1 && bl3.text().StartsWith(al3.text()));
  // 6: both jō block areas, the postal code exact on A's side only.
  add(same && a1.q() >= 13 && b1.q() >= 13 && a2.q() == 13 && b2.q() == 13 && ap == 13 &&
      bp < 13 && Good(al1, 13) && Good(al2, 13) && Good(al3, 7) && Good(bl1, 13) &&
      Good(bl2, 13) && bl3.q() >= 13 && SameLinkedTerm(al3, bl3) && LengthGap(al3, bl3) <= 1 &&
      Ends(al3.text(), u"条") && Ends(bl3.text(), u"条"));
  // 7: with the variant setting, the block area taken from a reference word.
  if (m_candidateSets.m_bVariantKeys == 1) {
    add(same && a1.q() == 0 && b1.q() == 0 && a2.q() == 0 && b2.q() == 0 && ap == 8 && bp == 8 &&
        aAreas && Unmatched(al2) && Good(bl1, 13) && Unmatched(bl2) && bl3.q() >= 13 &&
        SameLinkedTerm(al3, bl3) && al3.status() == 15 && bl3.status() != 15);
  }
  // 8: different street terms, A's in an earlier column.
  add(!tokens && !term && a1.q() >= 13 && b1.q() >= 13 && a1.column() < b1.column() &&
      a2.q() == 13 && b2.q() == 13 && ap == bp && al2.q() == bl2.q() && al2.link() == bl2.link() &&
      aAreas && Good(bl1, 13) && bl3.q() >= 13 && SameLinkedTerm(al3, bl3));
  // 9: equal totals, A's second level unmatched against a text match.
  add(at == bt && same && b1.q() >= 7 && a2.q() == 1 && b2.q() == 3 && ap >= 13 && bp >= 13 &&
      aAreas && Good(bl1, 13) && Good(bl3, 13));
  // 10, 11: A without a street but with the exact postal code.
  const bool aNoStreet = !a1.linked() && b1.linked() && a1.q() == 0 && b1.q() >= 13 &&
                         a2.q() == 0 && b2.q() == 13 && ap == 13;
  add(aNoStreet && bp < 13 && Good(al1, 13) && Good(al2, 13) && Good(al3, 7) && Good(bl1, 13) &&
      Good(bl2, 13) && Good(bl3, 11));
  add(!tokens && aNoStreet && bp <= 12 && Good(al1, 13) && Good(al3, 7) && al3.TextIsInputText() &&
      JapaneseTexts::Starts(al3.text(), u"大字") && Good(bl1, 13) && Good(bl3, 13));
  // 12: no second levels, the exact postal code on A's side.
  add(tokens && b1.q() >= 13 && !a2.linked() && !b2.linked() && ap == 13 && bp <= 12 &&
      Good(al1, 13) && Unmatched(al2) && al3.q() >= 8 && Good(bl1, 13) && Unmatched(bl2) &&
      bl3.q() >= 8);
  // 13: A's street continues B's chome street; B's block area unmatched.
  add(same && a1.linked() && a1.q() >= 7 && b1.q() >= 13 && Ends(b1.text(), u"丁目") &&
      a1.text().StartsWith(b1.text()) && a2.q() == 13 && b2.q() == 13 && ap < 13 && bp < 13 &&
      Good(al1, 13) && Good(al2, 13) && Good(al3, 7) && Good(bl1, 13) && Good(bl2, 13) &&
      bl3.q() < 13 && !bl3.linked());
  // 14: A's second level exact where B's street is.
  add(!tokens && !a1.linked() && b1.linked() && a1.q() == 1 && b1.q() >= 13 && a2.q() == 13 &&
      b2.q() == 1 && ap == 13 && bp < 13 && Good(al1, 13) && Good(al3, 7) &&
      al3.TextIsInputText() && Good(bl1, 13) && bl3.q() < 13 && !bl3.linked());
}

bool CountryProcessorJPN::KeepsAllWeakCandidate(const CandidateComparison& a,
                                                const CandidateComparison& b) {
  if (a.m_pState == nullptr || b.m_pState == nullptr) return false;
  return KeepsTypedBlockArea(State{*a.m_pState}, State{*b.m_pState});
}

bool CountryProcessorJPN::CompareCandidates(CandidateComparison& a, CandidateComparison& b) {
  return VetoPreference(a, b);
}

void CountryProcessorJPN::CompareCandidateDetails(CandidateComparison& a, CandidateComparison& b,
                                                  std::uint32_t& result, std::int32_t& /*value1*/,
                                                  std::int32_t& /*value2*/) {
  AddPreferencePoints(a, b, result);
}

}  // namespace QV
