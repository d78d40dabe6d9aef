// The preference predicates of the candidate cascade.

#include "processors/rules/CascadeRulePredicates.h"

#include "processors/ranking/RankingFields.h"
#include "processors/results/StringProbes.h"
#include "processors/terms/TermBase.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV::cascade {
namespace {

using namespace ranking;

// Each predicate answers one question about two candidates, x and y: does x win for this
// particular reason. False means only that this reason does not put x ahead. The answers come from
// matches, postal data, numbered results and texts read through the ranking accessors, and from
// the m_e comparison fields. The helpers in the unnamed namespace do shared text work and hold
// country patterns. PrefersStreetReference, PrefersReferencePostal and IsBuildingBetter can also
// write to match or total data, so predicates asked after them may see other values than those
// asked before.
constexpr char16_t kLane[] = {0x5DF7, 0};
// The closing zero ends the text, because StartsWithUnits is given no length. The two units spell
// the Japanese address word 大字.
constexpr char16_t kOaza[] = {0x5927, 0x5B57, 0};

std::uint32_t Chars(const UniString& t) { return t.GetCharLength(); }
bool Same(const UniString& a, const UniString& b) { return SameUnits(a, b); }
std::uint64_t Lv(const Cmp& x) { return Levels(x); }

// The last blank-separated word of a text.
UniString LastWord(const UniString& text) {
  UniString copy(text.GetAllocator(), text);
  // A text without a blank is its own last word and is returned whole; otherwise "RUE VICTOR HUGO"
  // gives "HUGO".
  if (copy.FindChar(' ', 0) < 0) return copy;
  return UniString::TakeTailAt(' ', copy);
}

UniString Upper(const UniString& text) {
  UniString copy(text.GetAllocator(), text);
  ToUpperIfLower(copy);
  return copy;
}

std::int32_t WordCount(const UniString& text) {
  if (text.IsEmpty()) return 0;
  // The count starts at one for the word after the last blank, so "A B" gives 2. Each blank
  // counts, so two in a row add a further word.
  std::int32_t n = 1;
  for (std::int32_t at = text.FindChar(' ', 0); at >= 0; at = text.FindChar(' ', at + 1)) ++n;
  return n;
}

// The value of a Roman numeral (I, V, X, L, C, D, M); 0 when the text is
// not one.
std::int32_t RomanValue(const UniString& text) {
  // Below 4000 the longest numeral in standard form is MMMDCCCLXXXVIII, 3888, with 15 characters,
  // so longer texts are turned away at once.
  if (text.IsEmpty() || text.GetCharLength() > 15) return 0;
  auto digit = [](std::uint32_t cp) {
    switch (cp) {
      case 'I': return 1;
      case 'V': return 5;
      case 'X': return 10;
      case 'L': return 50;
      case 'C': return 100;
      case 'D': return 500;
      case 'M': return 1000;
      default: return 0;
    }
  };
  std::int32_t total = 0;
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t v = digit(text.CodePointAt(i));
    if (v == 0) return 0;
    const std::int32_t next = i + 1 < n ? digit(text.CodePointAt(i + 1)) : 0;
    // A digit before a larger one is subtracted: XIV is 10, then -1, then 5, which makes 14. The
    // form is not checked further, so a word made of these letters gets a value too, for example
    // MIX 1009. Lower-case letters have no value and make the whole result 0.
    total += next > v ? -v : v;
  }
  return total > 0 ? total : 0;
}

UniString RomanWord(const UniString& text) {
  UniString word = LastWord(text);
  // Periods are taken out so that an ordinal such as "Karl V." still yields V for RomanValue,
  // which would answer 0 on the period.
  if (word.FindChar('.', 0) >= 0) word.RemoveCodePoint('.');
  return word;
}

bool IsCJ(const Cmp& x) { return x.m_eCountry == Country::kCHN || x.m_eCountry == Country::kJPN; }

// The two exclusions of Chinese and Japanese locality levels.
bool ChineseJapaneseExclusion(const Cmp& x, const Cmp& y) {
  if (!IsCJ(x)) return false;
  // The first pattern keeps x from winning when y's third locality level has Q above 9 and x has
  // only 7 there. For China an empty third level in x counts the same way. The level counts are
  // tested before level 3 is read.
  if (x.m_ePostal == 1 && y.m_eLocality1 != 3 && Lv(x) > 2 && Lv(y) > 2 &&
      Q(y, kLocality, 3) > 9 && Q(y, kStreet) != 7 &&
      (Q(x, kLocality, 3) == 7 ||
       (x.m_eCountry == Country::kCHN && T(x, kLocality, 3).IsEmpty()))) {
    return true;
  }
  // In the second pattern both third levels stand at 7, so the postal code and the second street
  // level decide: y has a postal quality above 12 against x's 7, and its street is above 12 at
  // level 2 although only 1 at level 1.
  return P(x).m_i32Quality == 7 && P(y).m_i32Quality > 12 && x.m_eLocality1 == 1 &&
         y.m_eLocality1 == 1 && Lv(x) > 2 && Lv(y) > 2 && Q(x, kLocality, 3) == 7 &&
         Q(y, kLocality, 3) == 7 && Q(y, kStreet) == 1 && Q(y, kStreet, 2) > 12;
}

// The two Japanese patterns of a postal code of quality 7: true when one
// of them says no.
bool JapaneseWeakPostalExclusion(const Cmp& x, const Cmp& y) {
  if (x.m_eCountry != Country::kJPN || Lv(x) <= 2 || Lv(y) <= 2 || P(x).m_i32Quality != 7) {
    return false;
  }
  const std::int32_t k3 = K(x, kLocality, 3), q3 = Q(x, kLocality, 3);
  // The third level of x blocks it in two forms: with K set, Q may be at most 12, and with K zero,
  // Q must be exactly 8. So K 2 with Q 11 is excluded, and K 0 with Q 13 is not.
  if (K(x, kLocality) != 0 && Q(y, kLocality) == 13 && Q(y, kLocality, 3) == 13 &&
      ((k3 != 0 && q3 <= 12) || (k3 == 0 && q3 == 8))) {
    return true;
  }
  return Q(x, kLocality) == 13 && Q(y, kLocality) == 13 && K(x, kLocality, 3) == 0 &&
         K(y, kLocality, 3) == 0 && Q(x, kLocality, 3) == 8 && Q(y, kLocality, 3) == 8;
}

// The Japanese full-term pattern: 1 it says yes, -1 no, 0 it does not apply.
int JapaneseFullTermPattern(const Cmp& x, const Cmp& y) {
  if (x.m_eCountry != Country::kJPN || Lv(x) <= 2 || Lv(y) <= 2) return 0;
  if (P(x).m_i32Quality <= 12 && P(y).m_i32Quality == 13 && Q(x, kLocality) > 12 &&
      Term(x, kLocality) != nullptr) {
    // Past the gate x gets its yes as soon as one of these points differs from the full pattern.
    // Only if x has an empty second level and a strong third one, and y an exact first level and
    // an empty second one, does y's third level have to be looked at.
    if (Q(x, kLocality, 2) != 0 || Term(x, kLocality, 2) != nullptr ||
        Q(x, kLocality, 3) <= 12 || Term(x, kLocality, 3) == nullptr ||
        Q(y, kLocality) < 13 || Term(y, kLocality) == nullptr || Q(y, kLocality, 2) != 0 ||
        Term(y, kLocality, 2) != nullptr) {
      return 1;
    }
    const InputTerm* t = Term(y, kLocality, 3);
    // The no needs a third level in y whose input text equals the matched text and begins with 大字.
    // If that fails, the function falls through to 0 and leaves the decision to the caller.
    if (Q(y, kLocality, 3) > 12 && t != nullptr && Same(TermText(*t), T(y, kLocality, 3)) &&
        T(y, kLocality, 3).StartsWithUnits(kOaza)) {
      return -1;
    }
  }
  return 0;
}

// The three Japanese locality patterns together: -1 a pattern says no, 1
// the full-term pattern says yes, 0 none applies.
int JapaneseLocalityPatterns(const Cmp& x, const Cmp& y) {
  // The exclusion is asked first so that its no outweighs a yes from the full-term pattern.
  if (JapaneseWeakPostalExclusion(x, y)) return -1;
  return JapaneseFullTermPattern(x, y);
}

bool IrishLocalityExclusion(const Cmp& x, const Cmp& y) {
  // The postal quality 8 of x stands against a y that has Q 13 on both locality levels, while x
  // has no second level or no input term for it. Testing Lv(x) == 1 first avoids reading a level
  // that x does not have.
  return x.m_eCountry == Country::kIRL && P(x).m_i32Quality == 8 && Lv(y) > 1 &&
         Q(y, kLocality) == 13 && Q(y, kLocality, 2) == 13 &&
         (Lv(x) == 1 || Term(x, kLocality, 2) == nullptr);
}

bool StrongSecondStreet(const Cmp& x, const Cmp& y) {
  const std::int32_t q = Q(y, kStreet, 2), s = S(y, kStreet, 2);
  // A Q of 7 is strong only with a high score, and the limit depends on x.m_ePostal: 850000 is
  // enough when it is 2, otherwise 880000 is needed. The caller makes sure that y has a second
  // level.
  return q > 9 || (q == 7 && s > 819999 && (x.m_ePostal == 2 || s > 879999));
}

bool From999999(const Cmp& x, int slot) {
  const ElementMatch* m = M(x, slot, 1);
  // A missing match answers false, so callers need no null test of their own.
  return m != nullptr && m->m_i32TakenOver != 0;
}

}  // namespace

bool PrefersReferenceText(const Cmp& x, const Cmp& y) {
  if (ChineseJapaneseExclusion(x, y)) return false;
  if (!HasRefText(x) || HasRefText(y)) return false;
  // Having reference text is not enough: x must also be exact in its street or in result 2, or be
  // exact in postal code and locality with a street score of at least 950000.
  if (!(Q(x, kStreet) == 13 || RQ(x, 2) == 13 ||
        (P(x).m_i32Quality == 13 && Q(x, kLocality) == 13 && S(x, kStreet) > 949999))) {
    return false;
  }
  // These tests are the cases in which y's postal code outweighs the reference text of x. They are
  // run only if m_eLocality1 of y is not 3 and bit 1 of its flags is set.
  if (y.m_eLocality1 != 3 && (Flags(y) & 1) != 0) {
    if (P(x).m_i32Kind == 3 && P(y).m_i32Score > 899999) return false;
    if ((P(x).m_i32Quality == 7 || (S(x, kStreet) <= 979999 && RQ(x, 2) != 13)) &&
        P(y).m_i32Quality == 13) {
      // With an exact postal code in y, a second locality that fits y better decides against x. A
      // level 2 score of 780000 in x against 850000 in y is such a case.
      if (Lv(x) > 1 && Lv(y) > 1 && K(x, kLocality, 2) != 0 &&
          ((S(x, kLocality, 2) <= 799999 && S(y, kLocality, 2) > 800000) ||
           (Q(x, kLocality, 2) != 13 && Q(y, kLocality, 2) == 13))) {
        return false;
      }
      if (JapaneseWeakPostalExclusion(x, y)) return false;
    }
  }
  if (IrishLocalityExclusion(x, y)) return false;
  // The full-term pattern decides whatever the quality of x's postal code.
  const int jp = JapaneseFullTermPattern(x, y);
  if (jp != 0) return jp > 0;
  return true;
}

bool PrefersUpperLocalityTerm(const Cmp& x, const Cmp& y) {
  if (x.m_eLocality1 != 1 || x.m_eLocality3 != 1 || Lv(x) <= 2 || Lv(y) <= 2) return false;
  const InputTerm* x1 = Term(x, kLocality, 1);
  const InputTerm* y1 = Term(y, kLocality, 1);
  const InputTerm* x3 = Term(x, kLocality, 3);
  const InputTerm* y3 = Term(y, kLocality, 3);
  if (x1 == nullptr || y1 == nullptr || x3 == nullptr || y3 == nullptr) return false;
  // These are pointer comparisons. If y filled its first and third locality from one and the same
  // input term while x used two different terms, x accounts for more of the input and wins at
  // once.
  if (y1 == y3 && x1 != x3) return true;
  if (HasRefText(x) || HasRefText(y) || SameCandidate(x, y) || x.m_eLocalitySame != 1 ||
      Q(x, kLocality, 3) <= 11) {
    return false;
  }
  // What remains is a tie on the same locality without reference text, and the longer third-level
  // text wins it.
  return Chars(T(y, kLocality, 3)) < Chars(T(x, kLocality, 3));
}

bool PrefersStreetRow(const Cmp& x, const Cmp& y) {
  return Row(x, kStreet) == 0 && S(x, kStreet) > 900000 && Row(y, kStreet) != 0 && HasRefText(y);
}

bool PrefersKilometreStreet(const Cmp& x, const Cmp& y) {
  if (Q(x, kStreet) != 13) return false;
  const bool tha = x.m_eCountry == Country::kTHA;
  // Result 0 of x has to be absent or exact. Thailand admits other values as well, provided RK is
  // not 3.
  if (RQ(x, 0) != 0 && RQ(x, 0) != 13 && (!tha || RK(x, 0) == 3)) return false;
  // With no StsNumq on either side and a longer street text in x, the stricter comparison below is
  // skipped. Otherwise the two texts must have equal length, y's street must not be exact, and x's
  // total must not be lower.
  const bool skip = StsNumq(x) == 0 && StsNumq(y) == 0 &&
                    Chars(T(y, kStreet)) < Chars(T(x, kStreet));
  if (!skip && (Q(y, kStreet) == 13 || Chars(T(x, kStreet)) != Chars(T(y, kStreet)) ||
                Total(x) < Total(y))) {
    return false;
  }
  if (P(x).m_i32Quality != 13 && P(y).m_i32Quality == 13 && !SameCandidate(x, y) &&
      Q(y, kStreet) == 13) {
    return false;
  }
  static constexpr char16_t kKm[] = {u'K', u'M', u' ', 0};
  const UniString ux = Upper(T(x, kStreet));
  const UniString uy = Upper(T(y, kStreet));
  // The blank belongs to the marker, so KM counts only when a blank follows it. Both texts are
  // upper-cased beforehand, which makes the search independent of case.
  UniString km = UniString::ConstructFromUnitsCounted(kKm, 3);
  const std::int32_t at = ux.Find(km, 0);
  // If y has no marker, x's must begin within the length of y's text: position 8 passes against a
  // y of 10 characters and fails against one of 8.
  return at < static_cast<std::int32_t>(Chars(uy)) || uy.Find(km, 0) >= 0;
}

bool PrefersExactOrganization(const Cmp& x, const Cmp& y) {
  if ((x.m_eLocality1 != 1 && x.m_eLocality1 != 2) || Q(x, kOrg) != 13 || x.m_ePostal == 3) {
    return false;
  }
  // The postal quality of x sets how much y's organization matters. Above 10, an exact
  // organization in y blocks only together with a postal quality above 10 in y. From 8 to 10, an
  // exact organization in y blocks by itself. Below 8, x cannot win here.
  if (P(x).m_i32Quality > 10) {
    if (P(y).m_i32Quality > 10 && Q(y, kOrg) == 13) return false;
  } else if (P(x).m_i32Quality < 8 || Q(y, kOrg) == 13) {
    return false;
  }
  if (K(x, kStreet) == 3 && Q(y, kStreet) >= 7 && S(y, kStreet) > 970000) return false;
  // If y matched the very same text exactly as a building, both candidates explain the same words,
  // and the organization of x is no advantage.
  return Q(y, kBuilding) != 13 || !Same(T(y, kBuilding), T(x, kOrg));
}

bool PrefersFrenchOrganization(const Cmp& x, const Cmp& y) {
  return Q(x, kOrg) == 13 && y.m_eStreet != 2 && S(x, kStreet) > 900000 && RQ(x, 0) == 13 &&
         Q(x, kLocality) > 9;
}

bool PrefersDroppedOrganization(const Cmp& x, const Cmp& y) {
  // Both sides must have dropped the organization, so it cannot tell them apart and the building
  // of x decides, backed by an exact postal code.
  return S(x, kBuilding) > 950000 && Term(y, kBuilding) == nullptr && x.m_ePostal == 2 &&
         P(x).m_i32Quality == 13 && RQ(y, 0) == 0 && Dropped(x, kOrg) && Dropped(y, kOrg);
}

bool PrefersExactStreet(const Cmp& x, const Cmp& y) {
  const std::int32_t c = x.m_eCountry;
  if (IsCJ(x)) {
    if (ChineseJapaneseExclusion(x, y)) return false;
    if (P(x).m_i32Quality == 7 && Q(x, kStreet) != 13) return false;
  }
  const UniString& sx = T(x, kStreet);
  // An exact match on a text of one blank must not count as an exact street. The length is tested
  // before the first unit is read, so an empty text is never indexed.
  const bool singleBlank = sx.GetUnitLength() == 1 && sx.GetUnits()[0] == u' ';
  if (Q(x, kStreet) == 13 && !singleBlank && Q(y, kStreet) != 13) {
    // An exact street is not enough alone. The postal score of y must not outweigh it, postal kind
    // and m_eResult2 must not speak against x, and x's locality must be sound and score at least
    // as high as y's. If one of these fails, the answer is false and the weaker tests further down
    // are not tried.
    if ((P(x).m_i32Score >= P(y).m_i32Score || P(y).m_i32Score < 880000 ||
         (Q(x, kLocality) == 13 && S(y, kStreet) <= 979999)) &&
        (P(x).m_i32Kind != 3 || P(y).m_i32Kind < 5 ||
         (c == Country::kGBR && P(y).m_i32Score < 790000)) &&
        x.m_eResult2 != 3 &&
        (S(x, kLocality) > 859999 || (Q(x, kLocality) == 8 && Q(y, kLocality) == 8)) &&
        S(x, kLocality) >= S(y, kLocality)) {
      // Two exact localities that differ in both index and text are different places, and an exact
      // street in one does not beat the other.
      if (!IsCJ(x) && Q(x, kLocality) == 13 && Q(y, kLocality) == 13 &&
          Ix(x, kLocality) != Ix(y, kLocality) && !Same(T(x, kLocality), T(y, kLocality))) {
        return false;
      }
      if (c == Country::kCOL && Attr(y, 5, kStreet) == 15 && Attr(x, 5, kStreet) != 15) {
        return false;
      }
      // Here y has the better postal score and an exact second locality that x lacks, which weighs
      // more than x's street.
      if (P(x).m_i32Score < P(y).m_i32Score && (Flags(x) & 1) != 0 && (Flags(y) & 1) != 0 &&
          !HasRefText(y) && Lv(y) > 1 && Q(y, kLocality, 2) == 13 &&
          (Lv(x) == 1 || Q(x, kLocality, 2) != 13)) {
        return false;
      }
      if (c == Country::kFRA && x.m_ePostal != 2 && S(y, kStreet) > 975000 && RQ(y, 0) == 13 &&
          ((P(y).m_i32Quality == 13 && P(x).m_i32Quality == 7) ||
           (Q(y, kStreet) == 11 && (Q(x, kBuilding) == 8 || Dropped(x, kBuilding))))) {
        return false;
      }
      if (IrishLocalityExclusion(x, y)) return false;
      // The Japanese patterns come last and replace the plain yes only if one of them applies; 0
      // leaves the result at true.
      const int jp = JapaneseLocalityPatterns(x, y);
      if (jp != 0) return jp > 0;
      return true;
    }
    return false;
  }
  // An exact street can get this far only if y's street is exact too or x's text is the single
  // blank. Neither is a reason to prefer x.
  if (Q(x, kStreet) == 13) return false;
  if (P(x).m_i32Quality != 13) return false;
  // Without an exact street x can still win by its exact postal code against a quality of 7 in y,
  // if its street scores above 950000 and above y's and its organization is no worse.
  if (P(y).m_i32Quality == 7 && P(x).m_i32Kind != 3 && x.m_eResults != 3 &&
      x.m_eBuilding != 3 && x.m_eResult2 != 3 && S(x, kOrg) >= S(y, kOrg) &&
      S(y, kStreet) < S(x, kStreet) && S(x, kStreet) > 950000) {
    return true;
  }
  return !HasRefText(x) && P(y).m_i32Kind == 3 && (Flags(x) & 1) != 0 && HasRefText(y) &&
         Q(y, kStreet) == 7 && S(y, kStreet) < 900000;
}

bool PrefersStreetReference(const Cmp& x, const Cmp& y, bool smallRun) {
  const std::int32_t c = x.m_eCountry;
  if (Attr(y, 1, kStreet) == 13 && Q(x, kStreet) == 7) return false;
  // The street score that counts; the rule needs it above 949,999 (the
  // strong test) unless the reference rows decide first.
  std::int32_t score = S(x, kStreet);
  const bool xRow = Row(x, kStreet) == 0, yRow = Row(y, kStreet) == 0;
  if (x.m_eAreaSame == 1 && HasRefText(x) && HasRefText(y)) {
    // Here only y's street stands on row 0 and it is well supported, so x must reach 980000
    // instead of the usual 950000.
    if (!xRow && Q(x, kStreet) != 8 && yRow && S(y, kStreet) > 859999 &&
        P(y).m_i32Score > 689999) {
      if (score < 980000) return false;
    } else if (!yRow && Q(y, kStreet) > 6 && Q(y, kStreet) != 8 && xRow) {
      if (score < 860000) score = 0;
      if (P(x).m_i32Score > 689999 && S(y, kStreet) <= 979999) return true;
    }
  }
  if (score <= 949999) return false;
  // A strong street in y stops x unless m_eStreet is 2, x has a Q of at least 10 or attribute 15
  // in place 6, and y has attribute 2 in that place.
  if (S(y, kStreet) > 879999 && (yRow || Kept(y, kStreet) != 0 || !xRow)) {
    if (x.m_eStreet != 2 || (Q(x, kStreet) < 10 && Attr(x, 6, kStreet) != 15) ||
        Attr(y, 6, kStreet) != 2) {
      return false;
    }
  }
  // The last condition refuses x when y's street text contains x's, as "HAUPTSTRASSE" contains
  // "HAUPT", because x would then be only a shorter reading of the same name.
  if (Cnt(y, kStreet) <= 0 || Q(y, kStreet) == 4 || S(x, kLocality) <= 859999 ||
      x.m_eLocality1 == 3 || x.m_eBuilding == 3 || S(x, kOrg) < S(y, kOrg) ||
      T(y, kStreet).Find(T(x, kStreet), 0) >= 0) {
    return false;
  }
  if (c == Country::kARG && y.m_ePostal == 2 && P(y).m_i32Quality > 9 && RK(x, 0) == 3) {
    return false;
  }
  if (c == Country::kFRA) {
    if (Q(x, kStreet) != 7) return true;
    if (!StsText(x).IsEmpty() && StsCodeB(x) != 13) {
      if (Same(StsText(x), StsText(y))) return false;
      // Scores up to 879999 that lie at most 19999 apart are too close to decide for x. 870000
      // against 860000 is refused, and 870000 against 850000 goes on to the next test.
      if (S(x, kStreet) <= 879999 && S(y, kStreet) <= 879999 &&
          S(y, kStreet) + 19999 >= S(x, kStreet) && S(y, kStreet) <= S(x, kStreet) + 19999) {
        return false;
      }
    }
    const ElementMatch* mx = M(x, kStreet, 1);
    const ElementMatch* my = M(y, kStreet, 1);
    // The two streets must have at least one candidate in common in their sets, and a missing
    // match on either side counts as having none.
    if (mx == nullptr || my == nullptr || !mx->m_bsCandidates.Intersects(my->m_bsCandidates)) {
      return false;
    }
    // One extra word at the front of y's text makes y the fuller form: with "DE GAULLE" in x and
    // "GENERAL DE GAULLE" in y, 3 equals 2 + 1 and the endings agree, so x is refused.
    if (StsCodeB(x) != 13 && !StsText(x, 1).IsEmpty() &&
        WordCount(StsText(y)) == WordCount(StsText(x)) + 1 && StsText(y).EndsWith(StsText(x))) {
      return false;
    }
    return true;
  }
  if (c == Country::kSGP && x.m_eResults == 3 && smallRun && RK(x, 0) == 3 &&
      RQ(y, 0) == 13 && P(y).m_i32Quality == 13 && P(x).m_i32Score <= 899999 &&
      S(y, kStreet) > 950000) {
    return false;
  }
  if (c == Country::kSGP) {
    if (Q(x, kStreet) != 7) return true;
    if (x.m_eLocalitySame != 1 || x.m_ePostal != 1) return true;
    // With the same locality and m_ePostal 1, a Q of 7 in x holds only if the streets rest on
    // different terms, m_eStreet is not 2, y's score is at least 10000 lower, or m_eResults of y
    // is 3.
    return !SameTerm(x, y, kStreet) || x.m_eStreet != 2 ||
           S(y, kStreet) + 9999 < S(x, kStreet) || y.m_eResults == 3;
  }
  if (c == Country::kAUT) {
    UniString firstX(x.m_pAllocator, T(x, kStreet)), firstY(y.m_pAllocator, T(y, kStreet));
    const UniString headX = UniString::TakeHeadAt(' ', firstX);
    const UniString headY = UniString::TakeHeadAt(' ', firstY);
    // The first word of one street equals the last word of the other, as in "MARKT ALTER" and
    // "ALTER MARKT", so the two are treated as one name in another order.
    if (Same(headX, LastWord(T(y, kStreet))) || Same(LastWord(T(x, kStreet)), headY)) {
      if (Total(y) < Total(x)) {
        // The lower total of y is raised to 10 below x's, so 930000 against 950000 becomes 949990.
        // This Austrian branch answers false in every case; its effect is the near tie that later
        // comparisons find.
        Total(y) = Total(x) - 10;
        if (ElementMatch* m = MutM(y, kStreet, 1)) m->m_i32Score = S(x, kStreet) - 10;
      }
    }
    return false;
  }
  if (c == Country::kESP) {
    if (Total(y) >= Total(x)) return false;
    // Spain prefers x for a street score from 980000 or a lead in total of at least 10000. The sum
    // is made in 64 bits so that it cannot overflow.
    if (S(x, kStreet) > 979999 || static_cast<std::int64_t>(Total(y)) + 9999 < Total(x)) {
      return true;
    }
    // A smaller lead is reduced to 10 points in both the street score and the total of y, and the
    // choice is left to other tests.
    if (ElementMatch* m = MutM(y, kStreet, 1)) m->m_i32Score = S(x, kStreet) - 10;
    Total(y) = Total(x) - 10;
    return false;
  }
  return true;
}

bool PrefersHouseNumber(const Cmp& x, const Cmp& y) {
  if (x.m_eHouseNumber != 2 || x.m_eBuilding == 3 || x.m_eResult2 == 3 || x.m_eStreet == 3 ||
      x.m_eLocality1 == 3 || Total(x) < Total(y) || S(x, kOrg) < S(y, kOrg)) {
    return false;
  }
  // If m_ePostal is not 3, it is enough that RK of x's result 0 is not 3, or that only y's result
  // carries the rule flag. With m_ePostal 3, only an exact result 0 against one that is not exact
  // still wins.
  if (x.m_ePostal != 3) {
    if (RK(x, 0) != 3) return true;
    if (R(y, 0).m_bRuleFlag != 0 && R(x, 0).m_bRuleFlag == 0) return true;
  }
  return RQ(x, 0) == 13 && RQ(y, 0) != 13;
}

bool PrefersRangeResult(const Cmp& x, const Cmp& y) {
  // Both result 0 values have RK 3, so the kind cannot separate them. The rule flag on y alone
  // does, once x is found to be no worse in total and organization.
  return x.m_eBuilding != 3 && x.m_ePostal != 3 && x.m_eResult2 != 3 && x.m_eStreet != 3 &&
         x.m_eLocality1 != 3 && Total(x) >= Total(y) && S(x, kOrg) >= S(y, kOrg) &&
         RK(x, 0) == 3 && RK(y, 0) == 3 && R(y, 0).m_bRuleFlag != 0 && R(x, 0).m_bRuleFlag == 0;
}

bool PrefersNumberedPostal(const Cmp& x, const Cmp& y, bool postalNumberSwitch) {
  // With the switch on, a street of y at most 10000 below x's holds the rule back: 950000 against
  // 960000 stops it, 949999 does not.
  if (postalNumberSwitch && x.m_eStreetSame == 2 && x.m_eStreet == 2 &&
      static_cast<std::int64_t>(S(y, kStreet)) + 10000 >= S(x, kStreet)) {
    return false;
  }
  if (x.m_eBuilding == 3 || x.m_ePostal == 3 || x.m_eStreet == 3 || x.m_eLocality1 == 3 ||
      y.m_eResults != 3) {
    return false;
  }
  return S(x, kOrg) >= S(y, kOrg) && RK(y, 0) == 3 && RQ(x, 0) > 8 && StsCodeC(y) != 8;
}

bool PrefersFrenchRoadNumber(const Cmp& x, const Cmp& y) {
  // Building evidence tips the scale between the two: x leaves no building unmatched or dropped,
  // while y has one with Q 8 or a dropped one.
  return Q(x, kStreet) == 11 && RQ(x, 0) == 13 && x.m_ePostal != 3 && x.m_eResult2 != 3 &&
         x.m_eLocality1 != 3 && Q(x, kBuilding) == 0 && !Dropped(x, kBuilding) &&
         (Q(y, kBuilding) == 8 || Dropped(y, kBuilding)) && S(x, kOrg) >= S(y, kOrg);
}

bool PrefersDeliveryTerm(const Cmp& x, const Cmp& y) {
  const InputTerm* xs = Term(x, kStreet);
  const InputTerm* yd = Term(y, kDelivery);
  // Both candidates used the same input words, x as an exact street and y as a delivery text with
  // Q 7. Neither may have a term in the other's slot, since then the words would not be the only
  // difference.
  return Q(x, kStreet) == 13 && Q(y, kDelivery) == 7 && Term(x, kDelivery) == nullptr &&
         Term(y, kStreet) == nullptr && xs != nullptr && yd != nullptr &&
         Same(TermText(*xs), TermText(*yd));
}

bool PrefersStreetTermNumber(const Cmp& x, const Cmp& y) {
  return StsCodeB(x) == 13 && StsCodeB(y) != 13 && S(x, kStreet) >= S(y, kStreet);
}

bool PrefersRomanNumeralWord(const Cmp& x, const Cmp& y) {
  // Unless m_eStreet is 2, the street of x may score at most 1499 below y's; the same margin holds
  // for the totals in any case.
  if ((x.m_eStreet != 2 && static_cast<std::int64_t>(S(x, kStreet)) + 1499 < S(y, kStreet)) ||
      static_cast<std::int64_t>(Total(x)) + 1499 < Total(y) || x.m_ePostal == 3) {
    return false;
  }
  const InputTerm* term = Term(x, kStreet);
  if (term == nullptr) return false;
  const std::int32_t t = RomanValue(RomanWord(TermText(*term)));
  const std::int32_t vx = RomanValue(RomanWord(T(x, kStreet)));
  const std::int32_t vy = RomanValue(RomanWord(T(y, kStreet)));
  // The numeral in the input must agree with x's and differ from a numeral in y. Input "LOUIS XIV"
  // with x "LOUIS XIV" and y "LOUIS XVI" gives 14, 14 and 16, so x wins. A y without a numeral
  // gives 0 and does not count as a conflict.
  return t != 0 && t == vx && vy != 0 && vy != vx;
}

bool PrefersJapaneseBlock(const Cmp& x, const Cmp& y) {
  // The localities look alike on both sides, so the choice is between an exact postal code without
  // a street in x and an exact street without an exact postal code in y. The postal code wins.
  if (Lv(x) <= 2 || P(x).m_i32Quality != 13 || P(y).m_i32Quality == 13 || Q(x, kStreet) != 0 ||
      Q(y, kStreet) != 13 || Q(x, kLocality) != 13 || Q(y, kLocality) != 13 ||
      Q(x, kLocality, 2) != 0) {
    return false;
  }
  return Q(y, kLocality, 2) == 0 && Q(x, kLocality, 3) == 8 && Q(y, kLocality, 3) == 8;
}

bool PrefersPostalWithoutReference(const Cmp& x, const Cmp& y) {
  return !HasRefText(y) && P(x).m_i32Quality == 13 && P(y).m_i32Quality != 13 &&
         y.m_eLocality3 != 2 && y.m_eLocality2 != 2;
}

bool PrefersUnitSpelling(const Cmp& x, const Cmp& y) {
  if ((x.m_eResults != 1 && x.m_eResults != 2) || y.m_ePostal == 2) return false;
  // With an exact unit in x the longer unit text wins, but only against a y whose building has K
  // 2. The other branch covers an x that has no unit at all where y had to drop one.
  if (Q(x, kUnit) == 13) {
    return K(y, kBuilding) == 2 && !T(y, kUnit).IsEmpty() && Chars(T(y, kUnit)) < Chars(T(x, kUnit));
  }
  if (x.m_eStreetSame == 1 || From999999(x, kStreet)) {
    return Q(x, kUnit) == 0 && !Dropped(x, kUnit) && Dropped(y, kUnit);
  }
  return false;
}

bool PrefersRangeKind(const Cmp& x, const Cmp& y) {
  // Results 0 and 5 are read as a pair. In the first pattern x is exact in 0 with kind 3 in 5, and
  // y has them the other way round.
  if (RQ(x, 0) == 13 && RK(x, 5) == 3 && RK(y, 0) == 3 && RQ(y, 5) == 13) return true;
  return x.m_eResults != 3 && RK(x, 0) >= 3 && RK(x, 5) == 0 && RQ(y, 0) == 8 && RQ(y, 5) == 9;
}

bool PrefersLowerResults(const Cmp& x, const Cmp& y) {
  auto plain = [](std::int32_t q) { return q == 0 || q == 13; };
  // At least one of y's results 5 to 7 must be neither absent nor exact, or x has nothing to
  // improve on.
  if (plain(RQ(y, 5)) && plain(RQ(y, 6)) && plain(RQ(y, 7))) return false;
  const std::int32_t a = RQ(x, 5), b = RQ(x, 6), c = RQ(x, 7);
  // Exactly two of the three results must be 13 and the third 0. The accepted rows are 13, 0, 13
  // and 13, 13, 0 here, and 0, 13, 13 in the last return.
  if (a != 0) return (b == 0 && a == 13 && c == 13) || (a == 13 && b == 13 && c == 0);
  return b == 13 && c == 13;
}

bool PrefersExactResult5(const Cmp& x, const Cmp& y) {
  // An exact result 5 or 6 that y lacks is enough. Britain also lets an exact unit with more words
  // win although its result 5 is 4 against 8 in y.
  if ((RQ(x, 5) == 13 && RQ(y, 5) != 13) || (RQ(x, 6) == 13 && RQ(y, 6) != 13)) return true;
  return x.m_eCountry == Country::kGBR && Q(x, kUnit) == 13 && RQ(x, 5) == 4 &&
         RQ(y, 5) == 8 && WordCount(T(y, kUnit)) < WordCount(T(x, kUnit));
}

bool PrefersExactResult4(const Cmp& x, const Cmp& y) {
  if (RQ(x, 4) == 13 && RQ(y, 4) != 13) return true;
  return x.m_eCountry == Country::kGBR && Q(x, kUnit) == 13 && RQ(x, 4) == 4 &&
         RQ(y, 4) == 8 && WordCount(T(y, kUnit)) < WordCount(T(x, kUnit));
}

bool PrefersAustralianUnit(const Cmp& x, const Cmp& y) {
  if (Q(x, kUnit) > 6 && K(x, kUnit) != 3 && Q(y, kUnit) < 7) {
    // A decision at the first level is final, so level 2 is not tried after it. If x's unit has Q
    // 8 and y dropped its unit, neither has an advantage.
    return !(Q(x, kUnit) == 8 && Dropped(y, kUnit));
  }
  return Lv(x) > 1 && Lv(y) > 1 && Q(x, kUnit, 2) > 6 && K(x, kUnit, 2) != 3 &&
         Q(y, kUnit, 2) < 7;
}

bool PrefersMissingResult4(const Cmp& x, const Cmp& y) { return RQ(x, 4) == 0 && RQ(y, 4) == 8; }

bool PrefersPlainRecord(const CandidateRecord& rx, const CandidateRecord& ry) {
  constexpr std::uint32_t kMarks = 0x10000000 | 0x20000000;
  // One of the two marks is enough to rule x out, and y must carry at least one, so two marked or
  // two unmarked records stay undecided.
  if ((RecordFlags(rx, 2) & kMarks) != 0) return false;
  return (RecordFlags(ry, 2) & kMarks) != 0;
}

bool PrefersLocalityOverflow(const Cmp& x, const Cmp& y) {
  return Q(x, kLocality) == 13 && Chars(T(y, kLocality)) < Chars(T(x, kLocality)) &&
         x.m_eResults != 3;
}

bool PrefersFullResult(const Cmp& x, const Cmp& y) {
  const std::int32_t c = x.m_eCountry;
  // A strong second street in y is lost if x has no second level or scores below 800000 there, so
  // x cannot count as the fuller result.
  if (Lv(y) > 1 && StrongSecondStreet(x, y) && (Lv(x) == 1 || S(x, kStreet, 2) < 800000)) {
    return false;
  }
  // An m_eStreet of 3 is tolerated only with a limited gap: 900000 in x passes against 929999 in y
  // and fails against 930000.
  if (x.m_eStreet == 3 && (x.m_ePostal == 3 || Q(y, kStreet) == 13 ||
                           static_cast<std::int64_t>(S(x, kStreet)) + 29999 < S(y, kStreet))) {
    return false;
  }
  // A differing organization, and in the next line a differing result 2, blocks x when y scores at
  // least as high on it.
  if (K(y, kOrg) != 0 && Q(y, kOrg) != Q(x, kOrg) && S(y, kOrg) >= S(x, kOrg)) return false;
  if (RK(y, 2) != 0 && RQ(y, 2) != RQ(x, 2) && RS(y, 2) >= RS(x, 2)) return false;
  const std::int32_t a = RQ(x, 0), b = RQ(y, 0);
  // Result 0 is judged first, as 13 over anything else or 9 over 4. Only when both sides have the
  // same value does result 1 decide, by the same two steps.
  if (a == 13 && b != 13) {
    // France accepts the exact result only if y has a second reference text. Britain refuses it
    // when y is above 8 with an exact postal code and x.m_ePostal is 3.
    if (c == Country::kFRA) return !RefSecondText(y).IsEmpty();
    return !(c == Country::kGBR && b > 8 && P(y).m_i32Quality == 13 && x.m_ePostal == 3);
  }
  if (a == 9 && b == 4) {
    if (c != Country::kFRA) return true;
    return !(From999999(x, kStreet) && !From999999(y, kStreet));
  }
  if (a != b) return false;
  return (RQ(x, 1) == 13 && RQ(y, 1) != 13) || (RQ(x, 1) == 9 && RQ(y, 1) == 4);
}

bool PrefersExactResult2Only(const Cmp& x, const Cmp& y) {
  return RQ(x, 2) == 13 && RQ(y, 2) != 13 && RK(y, 0) == 3 && P(y).m_i32Quality != 13;
}

bool PrefersBuildingScore(const Cmp& x, const Cmp& y) {
  const std::int32_t c = x.m_eCountry;
  if (c == Country::kGBR && P(x).m_i32Quality != 13 && P(y).m_i32Quality == 13) return false;
  if (c == Country::kIRL && Q(x, kBuilding) != 13 && Q(y, kUnit) == 13 && Q(y, kBuilding) == 0) {
    return false;
  }
  // The scores must lie on different sides of 880000: x's building at or above it, y's building
  // and organization both below it.
  return S(x, kBuilding) > 879999 && S(y, kBuilding) <= 879999 && S(y, kOrg) < 880000;
}

bool PrefersHouseNumberOverBuilding(const Cmp& x, const Cmp& y) {
  if (Lv(x) < 2) return false;
  if (!(Q(x, kStreet) == 7 || Q(x, kStreet) > 8) || S(x, kStreet) < 920000 ||
      P(x).m_i32Kind == 3 || RQ(x, 0) != 0 || RQ(x, 1) == 0 || RQ(x, 1) == 4) {
    return false;
  }
  if (Lv(y) > 1 && !T(y, kStreet, 2).IsEmpty()) return false;
  if (RQ(y, 1) == 13 || Q(y, kOrg) == 13) return false;
  // If y does not show the plain pattern of result 0 absent or 8 and result 1 at 4, x can still
  // win over a y whose result 0 has RK 3.
  if ((RQ(y, 0) != 0 && RQ(y, 0) != 8) || RQ(y, 1) != 4) return RK(y, 0) == 3;
  return true;
}

bool PrefersReferencePostal(const Cmp& x, const Cmp& y) {
  const std::int32_t c = x.m_eCountry;
  if (x.m_ePostal == 3 || x.m_eLocality1 == 3) return false;
  if (!HasRefText(x) && (x.m_eLocality2 == 3 || x.m_eLocality3 == 3)) return false;
  if (x.m_eStreet == 3 || (x.m_eResults != 1 && x.m_eResults != 2)) return false;
  const std::int32_t endX = x.m_pState->m_i32Tail, endY = y.m_pState->m_i32Tail;
  if (Id1(x) == Id1(y) && Id2(x) == Id2(y) && x.m_eLocalitySame == 1) {
    if (P(x).m_i32Quality == 13 && P(y).m_i32Quality != 13) return true;
    if (c == Country::kJPN || c == Country::kBRA || c == Country::kDNK) {
      // Bit 0x10 of the tail is wanted with an organization K above 3 and unwanted with a K up to
      // 3. In both cases just one of the two candidates may carry it.
      if ((K(x, kOrg) > 3 && (endX & 0x10) != 0 && (endY & 0x10) == 0) ||
          (K(x, kOrg) <= 3 && (endY & 0x10) != 0 && (endX & 0x10) == 0)) {
        return true;
      }
    }
  }
  if (c == Country::kFRA) {
    if (Q(y, kOrg) == 13 && S(x, kStreet) == S(y, kStreet) && RQ(y, 0) == 13 &&
        x.m_eResults != 2) {
      return false;
    }
  } else if (x.m_ePostal == 1 && x.m_eStreetSame == 1 && endX != endY && x.m_eBuilding != 3) {
    const bool h = Q(y, kOrg) < 7 || Q(y, kOrg) == 8;
    if (h && (P(x).m_i32Quality != 7 || P(x).m_i32Score > 899999)) {
      if (K(x, kOrg) < 4 || Dropped(x, kOrg) || Dropped(y, kOrg)) {
        bool more = true;
        if (c == Country::kJPN) {
          // For Japan more becomes false only if every point is against x at once: a lower total,
          // a lower province Q, and second and third localities whose m_e fields are 2 for y but
          // not for x.
          more = Total(x) >= Total(y) || Q(x, kProvince) >= Q(y, kProvince) ||
                 y.m_eLocality2 != 2 || x.m_eLocality2 == 2 || y.m_eLocality3 != 2 ||
                 x.m_eLocality3 == 2;
        } else if (c != Country::kBRA) {
          // Outside Japan and Brazil, bits 0x2 and 0x4 in y's tail cancel the advantage.
          more = (endY & 0x6) == 0;
        }
        if ((endY & 0x10) != 0 && (endX & 0x10) == 0 && more) {
          if (Q(x, kOrg) <= 6) {
            // The count is set on x's own match before the yes is returned, so x keeps it for
            // whatever reads the match afterwards. Without a match nothing is written.
            if (ElementMatch* m = MutM(x, kOrg, 1)) m->m_i32CountValue = 1;
          }
          return true;
        }
      }
      if (K(x, kOrg) >= 4 && (endX & 0x10) != 0 && (endY & 0x10) == 0) return true;
    }
  }
  // The postal test.
  if (P(x).m_i32Score <= 690000 || P(x).m_i32Kind == 0 || P(y).m_i32Score >= P(x).m_i32Score ||
      !HasRefText(x) || S(x, kStreet) < S(y, kStreet)) {
    return false;
  }
  if (P(x).m_i32Quality != 7) return true;
  // A low postal score with a small lead is weak: 740000 against 600000 is within 149999, against
  // 590000 it is not. Then an organization with Q 8 blocks x in France, and elsewhere only if the
  // street has Q 7 and leads by no more than 1999.
  if (P(x).m_i32Score <= 749999 &&
      static_cast<std::int64_t>(P(y).m_i32Score) + 149999 >= P(x).m_i32Score) {
    if (Q(x, kOrg) == 8 && ((Q(x, kStreet) == 7 &&
                             static_cast<std::int64_t>(S(y, kStreet)) + 1999 >= S(x, kStreet)) ||
                            c == Country::kFRA)) {
      return false;
    }
  } else if (c == Country::kFRA && Q(x, kOrg) == 8) {
    return false;
  }
  if (Lv(x) > 1 && Lv(y) > 1 && Q(x, kDelivery, 2) == 7 && Q(y, kDelivery, 2) > 6 &&
      !Same(T(x, kDelivery, 2), T(y, kDelivery, 2))) {
    return false;
  }
  // This is false for all parts together only if x has no good house result while y has a strong
  // second street. In that case x must have a second street text as well.
  if ((RQ(x, 0) != 0 && RQ(x, 0) != 8) || RQ(x, 1) != 4 || RQ(y, 0) != 0 || RK(y, 1) < 3 ||
      Lv(y) == 1 || S(y, kStreet, 2) <= 880000) {
    return true;
  }
  return Lv(x) > 1 && !T(x, kStreet, 2).IsEmpty();
}

bool PrefersLocalityScore(const Cmp& x, const Cmp& y, bool row8) {
  if ((x.m_eCountry == Country::kFRA && RefAltByte(x) && !RefAltByte(y) && row8 &&
       S(x, kLocality) > 979999) ||
      x.m_eStreet == 3) {
    return false;
  }
  // A second locality above 9 in y is support that the first level does not show, so x is not
  // preferred on the first level alone.
  if (Lv(y) > 1 && Q(y, kLocality, 2) > 9) return false;
  if (Q(x, kLocality) == 13 && Q(y, kLocality) <= 9) return true;
  // Without the exact match a lead of more than 200000 is needed: 970000 beats 769999 but not
  // 770000.
  return static_cast<std::int64_t>(S(y, kLocality)) + 200000 < S(x, kLocality);
}

bool PrefersRecordFlags(const Cmp& x, const Cmp& y, const CandidateRecord& rx,
                        const CandidateRecord& ry, std::uint64_t m) {
  const std::int32_t c = x.m_eCountry;
  const std::uint32_t y1 = RecordFlags(ry, 1), x1 = RecordFlags(rx, 1);
  // Mark 0x20000 on y, or 0x10000 with an organization above 880000, protects y before a country
  // rule is tried.
  if ((y1 & 0x20000) != 0 || ((y1 & 0x10000) != 0 && S(y, kOrg) > 880000)) return false;
  if (c == Country::kBRA) {
    const bool rx400 = (RecordFlags(rx, 3) & 0x400) != 0, ry400 = (RecordFlags(ry, 3) & 0x400) != 0;
    // Brazil looks at bit 0x400. Its holder gains from a strong street if the other side has no
    // second locality above 9; the block below is the same test with the sides exchanged.
    if ((x.m_eStreet == 2 || S(x, kStreet) > 950000) && (Lv(y) == 1 || Q(y, kLocality, 2) <= 9) &&
        rx400 && !ry400) {
      return true;
    }
    if ((x.m_eStreet == 3 || S(y, kStreet) > 950000) && (Lv(x) == 1 || Q(x, kLocality, 2) <= 9) &&
        !rx400 && ry400) {
      return false;
    }
  }
  if (c == Country::kGBR && x.m_eStreetSame == 1) {
    if (K(y, kUnit) != 0) {
      if (Q(y, kUnit) != 13 && K(x, kUnit) == 0 && RQ(y, 0) == 8 && RQ(x, 0) > 8 &&
          (x1 & 0x100000) == 0 && (y1 & 0x100000) != 0) {
        return true;
      }
    } else if (K(x, kUnit) != 0 && Q(x, kUnit) != 13 && RQ(x, 0) == 8 && RQ(y, 0) > 8 &&
               (x1 & 0x100000) != 0 && (y1 & 0x100000) == 0) {
      return false;
    }
  }
  // next names the test to go on with. The street test can pass on to the Japanese one, and that
  // one to the final test, so the order of the blocks below must stay as it is.
  enum { kStreetCode, kJapan, kFinal } next = kStreetCode;
  if (c == Country::kTHA) {
    if (Total(x) > Total(y)) {
      next = kStreetCode;
    } else {
      if (x.m_eStreet == 1 && x.m_eStreetSame == 2 && Chars(T(x, kStreet)) < Chars(T(y, kStreet))) {
        return false;
      }
      // Totals with x ahead were handled above, so at this point the condition can only mean equal
      // totals.
      if (Total(x) >= Total(y) && x.m_eStreetSame == 2) {
        if ((x1 & 0x20000) != 0) return true;
        next = kJapan;
      } else {
        next = kFinal;
      }
    }
  } else if (Total(x) < Total(y)) {
    next = kFinal;
  }
  if (next == kStreetCode) {
    if (x.m_eStreet != 1) {
      next = kFinal;
    } else {
      if (x.m_eStreetSame == 2 && (x1 & 0x20000) != 0) return true;
      next = kJapan;
    }
  }
  // For other countries the condition fails on the country code and control runs on to the final
  // test.
  if (next == kJapan && c == Country::kJPN && rx.GetStreetCount() == 2 &&
      ry.GetStreetCount() == 2 && rx.GetStreetPartCount(0) == 0 && ry.GetStreetPartCount(0) != 0 &&
      Lv(x) > 1 && Lv(y) > 1 && S(x, kStreet, 2) == S(y, kStreet, 2) &&
      !Same(T(x, kStreet, 2), T(y, kStreet, 2))) {
    return true;
  }
  // The final test.
  if (!(Index(x) < static_cast<std::int64_t>(m) && Index(y) >= static_cast<std::int64_t>(m) &&
        Total(x) >= Total(y))) {
    return false;
  }
  if (y.m_eCountry == Country::kAUT && (MarkerByte(ry) & 0x2) != 0) return false;
  // At least one rule set of y must have a bit, so a candidate that carries no rule mark does not
  // lose by this test.
  if (ry.m_aui64RuleSets[0] == 0 && ry.m_aui64RuleSets[1] == 0 && ry.m_aui64RuleSets[2] == 0) {
    return false;
  }
  // Levels count from 1, so the last one is included. A K of 3 in street, building or delivery on
  // any level of x cancels the preference.
  for (std::uint64_t level = 1; level <= Lv(x); ++level) {
    if (K(x, kStreet, level) == 3 || K(x, kBuilding, level) == 3 || K(x, kDelivery, level) == 3) {
      return false;
    }
  }
  return true;
}

bool PrefersRecordOrigin(const Cmp& x, const Cmp& y, const CandidateRecord& rx,
                         const CandidateRecord& ry) {
  const bool rx400 = (RecordFlags(rx, 3) & 0x400) != 0, ry400 = (RecordFlags(ry, 3) & 0x400) != 0;
  const bool rxBit = (MarkerByte(rx) & 0x4) != 0, ryBit = (MarkerByte(ry) & 0x4) != 0;
  // One side's mark must go with a building or unit of K 2 that the other side lacks. The shorter
  // street text in x then shows which reading took less into the street.
  if (((!ry400 && rx400 && K(y, kBuilding) == 2 && K(x, kBuilding) == 0) ||
       (ryBit && !rxBit && K(y, kUnit) == 2 && K(x, kUnit) == 0)) &&
      Chars(T(x, kStreet)) < Chars(T(y, kStreet))) {
    return true;
  }
  if (x.m_eCountry == Country::kFRA && x.m_eResults != 2) {
    constexpr std::uint32_t kMarks = 0x10000000 | 0x20000000;
    // PrefersPlainRecord counts these marks against a record. In France they count for x here, but
    // only with an exact building that y does not have.
    return (RecordFlags(rx, 2) & kMarks) != 0 && (RecordFlags(ry, 2) & kMarks) == 0 &&
           Q(x, kBuilding) == 13 && Q(y, kBuilding) != 13;
  }
  return false;
}

bool PrefersColombianRegion(const Cmp& x, const Cmp& y, const CandidateRecord& rx,
                            const CandidateRecord& ry) {
  if (Attr(x, 5, kStreet) != 15) return false;
  // Attribute 15 on x alone decides. If both have it, flag 0x200 on y but not on x does.
  if (Attr(y, 5, kStreet) != 15) return true;
  return (RecordFlags(rx, 2) & 0x200) == 0 && (RecordFlags(ry, 2) & 0x200) != 0;
}

bool PrefersThaiRoad(const Cmp& x, const Cmp& y) {
  const InputTerm* t = Term(x, kStreet);
  if (x.m_eStreet != 2 || t == nullptr || TermPartB(*t).IsEmpty()) return false;
  if (Attr(x, 5, kStreet) == 15 && Attr(y, 5, kStreet) != 15) return true;
  return Q(x, kStreet) > 10;
}

bool PrefersCanadianRoute(const Cmp& x, const Cmp& y) {
  // y's class has to be exactly 0x80000 with no other bit, while for x it is enough that this one
  // bit is clear.
  return Q(x, kStreet) == 13 && P(x).m_i32Quality == 13 && K(y, kStreet) == 2 &&
         K(y, kDelivery) == 0 && StsClass(y) == 0x80000 && (StsClass(x) & 0x80000) == 0;
}

bool PrefersNumberQuality(const Cmp& x, const Cmp& y) {
  return StsNumq(x) == 13 && StsNumq(y) != 13;
}

bool PrefersLaneStreet(const Cmp& x, const Cmp& y) {
  if (!(StsNumq(x) == 13 && StsNumq(y) != 13)) return false;
  if (x.m_eHouseNumber != 3) return true;
  const UniString& second = T(x, kStreet, 2);
  // An m_eHouseNumber of 3 is excused only if the second street of x is a lane, starting with
  // "Lane" or ending in 巷, and y has no second street text.
  if (RQ(x, 0) == 4 && Lv(x) > 1 && (second.StartsWithAscii("Lane") || second.EndsWithUnits(kLane))) {
    return Lv(y) == 1 || T(y, kStreet, 2).IsEmpty();
  }
  return false;
}

bool PrefersBuildingTextLength(const Cmp& x, const Cmp& y) {
  return S(x, kBuilding) >= S(y, kBuilding) && Chars(T(y, kBuilding)) < Chars(T(x, kBuilding));
}

bool PrefersLevel2Unmatched(const Cmp& x, const Cmp& y) {
  if (!(Lv(x) == 1 || (K(x, kStreet, 2) == 0 && Q(x, kStreet, 2) == 0))) return false;
  return Lv(y) > 1 && Q(y, kStreet, 2) == 8;
}

bool PrefersLocalityOnly(const Cmp& x, const Cmp& y) {
  if (x.m_eLocality1 != 2 || x.m_ePostal == 3 || x.m_eStreet == 3 || x.m_eHouseNumber == 3) {
    return false;
  }
  if (x.m_eCountry != Country::kFRA) return true;
  if (x.m_eStreet == 1 && StsCodeA(y) == 13 && Q(x, kStreet) == 7) return false;
  // France refuses x only if its lead is 9999 or less and the locality attributes are 11 for x and
  // 10 for y; any other combination passes.
  return static_cast<std::int64_t>(Total(x)) - Total(y) > 9999 || Attr(x, 1, kLocality) != 11 ||
         Attr(y, 1, kLocality) != 10;
}

bool PrefersUnmatchedSlot(const Cmp& x, const Cmp& y, std::uint64_t level, int slot) {
  // level counts from 0 and the accessors from 1, so level 0 reads n = 1.
  const std::uint64_t n = level + 1;
  if (Lv(x) >= n && Q(x, slot, n) != 0) return false;
  if (Lv(y) < n) return false;
  if (Q(y, slot, n) != 8 || Kept(y, slot, n) != 0) return false;
  // Units and deliveries also have numbered results: unit level 0 goes with result 5, unit level 1
  // with result 6, and delivery level 0 with result 2. An 8 there means x has an unmatched text
  // too and gains nothing.
  if (slot == kUnit) {
    if (level == 0) return RQ(x, 5) != 8;
    if (level == 1) return RQ(x, 6) != 8;
  }
  if (slot == kDelivery && level == 0) return RQ(x, 2) != 8;
  return true;
}

bool PrefersResult0Text(const Cmp& x, const Cmp& y) {
  const std::int32_t c = x.m_eCountry;
  if (c == Country::kIRL || RQ(y, 0) != 8) return false;
  if (c != Country::kGBR) return true;
  if (Lv(x) > 1 && Q(x, kStreet, 2) == 8 && (Lv(y) == 1 || T(y, kStreet, 2).IsEmpty())) {
    return false;
  }
  if (Dropped(x, kOrg) && !Dropped(y, kOrg)) return false;
  // Britain asks for some content in x, because an x with no organization, building, unit or house
  // result would win merely by having left the text out.
  return K(x, kOrg) != 0 || K(x, kBuilding) != 0 || K(x, kUnit) != 0 || RQ(x, 0) != 0 ||
         RQ(x, 1) != 0;
}

bool PrefersBuildingOrigin(const Cmp& x, const Cmp& y, std::uint64_t level, int slot) {
  return Attr(x, 3, slot, level + 1) == 15 && Attr(y, 3, slot, level + 1) == 2;
}

bool PrefersPartedStreet(const CandidateRecord& rx, const CandidateRecord& ry) {
  // Street 0 is read in the lines below, so both records must have one.
  if (rx.GetStreetCount() == 0 || ry.GetStreetCount() == 0) return false;
  if (rx.GetStreetPartCount(0) == 0 || ry.GetStreetPartCount(0) != 0) return false;
  return rx.IsStreetElementListEmpty(0, 2) && !ry.IsStreetElementListEmpty(0, 2);
}

bool PrefersRangeUnmatched(const Cmp& x, const Cmp& y, int k) {
  // The range of k is tested first because it is used as an index into the numbered results.
  return k >= 0 && k < kNumberSlots && RQ(x, k) == 8 && RK(y, k) == 3;
}

bool PrefersHouseRange(const Cmp& x, const Cmp& y) {
  if (!(P(y).m_i32Quality == 7 && (RQ(y, 0) == 0 || RQ(y, 0) == 8) && RQ(y, 1) == 4)) return false;
  if (RQ(x, 0) != 0 || RK(x, 1) <= 2 || Lv(x) <= 1 || S(x, kStreet, 2) <= 880000 ||
      P(x).m_i32Kind == 3) {
    return false;
  }
  // The strong second street of x counts only if y has no text on that level.
  return Lv(y) == 1 || T(y, kStreet, 2).IsEmpty();
}

bool PrefersLocalityLevel2(const Cmp& x, const Cmp& y) {
  if (x.m_ePostal == 3 || x.m_eLocality1 == 3) return false;
  if (Lv(x) > 2 && Lv(y) > 2 && S(x, kLocality, 3) < S(y, kLocality, 3)) return false;
  if (S(x, kLocality) < S(y, kLocality) || Lv(y) == 1) return false;
  // A second locality wins with a lead of more than 50000, unless it has Q 8 or K 3. Adding in 64
  // bits avoids overflow.
  if (Lv(x) > 1 && Q(x, kLocality, 2) != 8 && K(x, kLocality, 2) != 3 &&
      static_cast<std::int64_t>(S(y, kLocality, 2)) + 50000 < S(x, kLocality, 2)) {
    return true;
  }
  // With the same candidate and locality on both sides, an unmatched second level on row -1 in y
  // loses to an x that has nothing there.
  if (x.m_eLocalitySame == 1 && SameCandidate(x, y) && Q(y, kLocality, 2) == 8 &&
      Row(y, kLocality, 2) == -1) {
    return Lv(x) == 1 || (Q(x, kLocality, 2) == 0 && K(x, kLocality, 2) == 0);
  }
  return false;
}

bool IsBuildingBetter(const Cmp& x, const Cmp& y, std::uint64_t level, std::int32_t mode) {
  const std::int32_t c = x.m_eCountry;
  const std::int32_t r = x.m_eResults;
  bool gate = r == 1 || r == 2;
  if (r == 4) {
    // An m_eResults of 4 opens the gate only on the first level, and only if x has a good building
    // text with letters, no house result, and y has no building text.
    gate = RQ(x, 0) == 0 && RQ(x, 1) == 0 && level == 0 && Q(x, kBuilding) >= 12 &&
           (T(x, kBuilding).GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0 &&
           T(y, kBuilding).IsEmpty();
  }
  const bool listMode = mode == 1 || mode == 3;
  if (gate) {
    if ((c == Country::kKOR || c == Country::kHKG) && level == 0 && listMode &&
        x.m_ePostal == 1 && x.m_eStreetSame == 1 && x.m_eAreaSame == 1 &&
        x.m_eHouseNumber == 1 && Q(y, kBuilding) == 8 && Q(x, kBuilding) == 0) {
      // The count is stored on x's building match, if there is one, so this branch changes data
      // that later comparisons may read.
      if (ElementMatch* m = MutM(x, kBuilding, 1)) m->m_i32CountValue = 1;
      return true;
    }
    if (c == Country::kHKG && level == 1 && listMode && x.m_ePostal == 1 &&
        x.m_eStreetSame == 1 && x.m_eAreaSame == 1 && x.m_eHouseNumber == 1 &&
        x.m_eBuilding == 1 && Q(x, kBuilding, 2) == 7 && Q(y, kBuilding, 2) == 7) {
      const InputTerm* tx = Term(x, kBuilding, 2);
      const InputTerm* ty = Term(y, kBuilding, 2);
      if (tx != nullptr && ty != nullptr &&
          SharesNumberWord(x.m_pAllocator, TermText(*tx), T(x, kBuilding, 2)) &&
          !SharesNumberWord(y.m_pAllocator, TermText(*ty), T(y, kBuilding, 2))) {
        return true;
      }
    }
    if (level == 0) {
      if (RQ(x, 4) > 11 && RQ(y, 4) <= 11 && y.m_ePostal != 2 && y.m_eBuilding != 2 &&
          S(x, kBuilding) > 899999) {
        return true;
      }
      // This refusal stands before the building matches of the level, so a better building score
      // cannot override it.
      if (c == Country::kGBR && RQ(y, 4) == 0 && (RK(x, 4) == 3 || RQ(x, 4) == 8) &&
          x.m_ePostal != 2) {
        return false;
      }
    }
    // The building matches of the level: an exact building against one
    // that is not, or a clearly higher score on the same input term.
    const std::uint64_t n = level + 1;
    if (Lv(x) >= n && Lv(y) >= n) {
      const std::int32_t qx = Q(x, kBuilding, n), qy = Q(y, kBuilding, n);
      if (qx == 13 && qy != 13 && !Dropped(x, kBuilding, n)) return true;
      // A Q of 8 is grouped with the values below 7 on both sides, although it is the larger
      // number. x must have an input term and the higher score.
      if (qx > 6 && qx != 8 && (qy < 7 || qy == 8) && Term(x, kBuilding, n) != nullptr &&
          S(x, kBuilding, n) > S(y, kBuilding, n)) {
        return true;
      }
    }
  }
  if (c == Country::kGBR && gate && Id1(x) == Id1(y) && Id2(x) == Id2(y) &&
      y.m_eHouseNumber != 2 && y.m_ePostal != 2 && RQ(x, 4) == 12 && RQ(y, 4) == 13 &&
      R(x, 4).m_i64Value == R(y, 4).m_i64Value && R(x, 4).m_i64Count == R(y, 4).m_i64Count) {
    return true;
  }
  if (c == Country::kITA && gate && Q(x, kBuilding) == 7 && S(x, kBuilding) > 879999 &&
      RQ(x, 0) > 8 && y.m_ePostal != 2) {
    return T(y, kBuilding).IsEmpty();
  }
  return false;
}

// Two British tie rules the cascade keeps a place for: the postal-code
// building preference and the preference by the last word of the
// sub-building text. No rule is given for either, so the base prefers
// neither side and the cascade goes on.
bool PrefersPostalBuilding(const Cmp& /*x*/, const Cmp& /*y*/) { return false; }
bool PrefersUnitLastWord(const Cmp& /*x*/, const Cmp& /*y*/) { return false; }

}  // namespace QV::cascade
