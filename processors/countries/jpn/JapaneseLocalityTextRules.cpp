// The block-area rules of the Japanese processor: Kanji numerals before 条
// and 丁目 become digits, ケ and ヶ are exchanged, the prefixes 大字 and AZA
// go, a non-numeric block area is tried as a street, and the last one to
// three characters of the block area are tried as the start of the house
// number. None consults the reference data.

#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/countries/jpn/JapaneseRuleSupport.h"
#include "processors/countries/jpn/JapaneseTexts.h"

namespace QV {

using namespace JapaneseRules;
using JapaneseTexts::Ends;
using JapaneseTexts::FindIn;
using JapaneseTexts::Has;
using JapaneseTexts::Length;
using JapaneseTexts::Slice;

namespace {

// Block-area variants of a candidate are written into copies added to m_addedCandidates. A rule
// answers false when the text gives it nothing to do; otherwise it hands one copy to
// ApplyCandidateRulesGuarded and returns that answer, so rules can build on each other's results.
// Where one call adds several copies, only the last in the list is passed on. The tail rule works
// through SplitLocalityTail, which puts the cut-off characters into the level-1 street and first
// moves that street's old text to street entry 0.
constexpr std::u16string_view kJo = u"条";
constexpr std::u16string_view kChome = u"丁目";


}  // namespace

bool CountryProcessorJPN::RuleBlockNumeralsToDigits(CandidateRecord& c, std::uint64_t l3) {
  if (IsJapaneseRuleBlocked(c, kBlockNumeralsToDigits)) return false;
  const UniString t = LocalityText(c, l3, true);
  if (!HoldsWide(t)) return false;

  // The number before the later (or only) marker becomes full-width, the
  // one before the earlier marker ASCII; the first conversion can change
  // the text's length, so the second marker is looked up again.
  UniString converted(t);
  bool j = false;
  bool k = false;
  const bool allDigits = DigitsOnly(t);
  if (!allDigits) {
    const std::int32_t p = FindIn(t, kJo);
    const std::int32_t ch = FindIn(t, kChome);
    if (p >= 0 || ch >= 0) {
      // With one marker missing, its -1 sorts it as the earlier one, so the marker that is present
      // gets the full-width digits: 三丁目 has p = -1 and ch = 1.
      if (p < ch) {
        j = converted.ReplaceNumeralWithDigits(0, p, false);
        k = converted.ReplaceNumeralWithDigits(0, FindIn(converted, kChome), true);
      } else {
        k = converted.ReplaceNumeralWithDigits(0, ch, false);
        j = converted.ReplaceNumeralWithDigits(0, FindIn(converted, kJo), true);
      }
    }
  }

  // No numeral was converted, so the only variant left is the text's own digits in full width. The
  // level-1 street name is widened in the same copy, which keeps both in one notation.
  if (allDigits || (!j && !k)) {
    if (!HoldsDigit(t)) return false;
    CandidateRecord* n = AppendJapaneseRuleCopy(c, kBlockNumeralsToDigits);
    // Without a copy the answer is true, unlike the false for a text that doesn't fit the rule.
    if (n == nullptr) return true;
    SetBlockArea(*n, l3, UniString::ConstructFullWidthDigits(t));
    const std::uint64_t s1 = Street(c, 1);
    if (Exists(s1)) {
      UniString name(m_pAllocator);
      c.GetStreetText(s1, name, false, false);
      SetStreetList(*n, s1, 2, UniString::ConstructFullWidthDigits(name));
      n->SetStreetLevel(s1, 1);
    }
    return ApplyCandidateRulesGuarded(*n);
  }

  CandidateRecord* n1 = AppendJapaneseRuleCopy(c, kBlockNumeralsToDigits);
  if (n1 == nullptr) return true;
  // With both markers, 北三条西二丁目 (p = 2, ch = 5) becomes 北3条西２丁目 here, the 3 in ASCII and the 2 in
  // full width.
  SetBlockArea(*n1, l3, converted);
  // The two one-sided forms: only one of the numbers in full-width digits.
  const std::int32_t p = FindIn(t, kJo);
  const std::int32_t ch = FindIn(t, kChome);
  const std::int32_t f = t.FindKanjiNumeral(0);
  std::int32_t first = -1;
  std::int32_t second = -1;
  // One-sided forms need both markers, a Kanji numeral before the earlier one and a successful
  // conversion before the later one.
  if (f >= 0 && f < p && p < ch && k) {
    first = p;
    second = ch;
  } else if (f >= 0 && f < ch && ch < p && j) {
    first = ch;
    second = p;
  }
  if (first >= 0) {
    // Both forms start from the untouched t, so the positions found in t stay valid. 北三条西二丁目 gives
    // 北３条西二丁目 and then 北三条西２丁目; the second is tried only if the first worked.
    UniString a(t);
    if (a.ReplaceNumeralWithDigits(0, first, true)) {
      CandidateRecord* n2 = AppendJapaneseRuleCopy(c, kBlockNumeralsToDigits);
      if (n2 == nullptr) return true;
      SetBlockArea(*n2, l3, a);
      UniString b(t);
      if (b.ReplaceNumeralWithDigits(first, second, true)) {
        CandidateRecord* n3 = AppendJapaneseRuleCopy(c, kBlockNumeralsToDigits);
        if (n3 == nullptr) return true;
        SetBlockArea(*n3, l3, b);
      }
    }
  }
  // Looked up by position because the newest copy may be the first, second or third, depending on
  // which one-sided forms were made.
  return ApplyCandidateRulesGuarded(m_addedCandidates[m_addedCandidates.Count() - 1]);
}

bool CountryProcessorJPN::RuleSwapSmallKe(CandidateRecord& c, std::uint64_t l3) {
  if (IsJapaneseRuleBlocked(c, kSwapSmallKe)) return false;
  UniString t = LocalityText(c, l3, true);
  // ケ is tested first, so a text holding both letters ends up with ヶ throughout instead of having
  // them exchanged.
  if (Has(t, u"ケ")) {
    JapaneseTexts::ReplaceEvery(t, u"ケ", u"ヶ");
  } else if (Has(t, u"ヶ")) {
    JapaneseTexts::ReplaceEvery(t, u"ヶ", u"ケ");
  } else {
    return false;
  }
  CandidateRecord* n = AppendJapaneseRuleCopy(c, kSwapSmallKe);
  if (n == nullptr) return true;
  SetBlockArea(*n, l3, t);
  return ApplyCandidateRulesGuarded(*n);
}

bool CountryProcessorJPN::RuleStripAreaPrefix(CandidateRecord& c, std::uint64_t l3) {
  if (IsJapaneseRuleBlocked(c, kStripAreaPrefix)) return false;
  UniString t = LocalityText(c, l3, true);
  // 大字 counts anywhere in the text, AZA only at its start, though then every AZA goes. A text with
  // both loses just 大字 in this pass.
  if (Has(t, u"大字")) {
    JapaneseTexts::RemoveEvery(t, u"大字");
  } else if (JapaneseTexts::Starts(t, u"AZA")) {
    JapaneseTexts::RemoveEvery(t, u"AZA");
  } else {
    return false;
  }
  CandidateRecord* n = AppendJapaneseRuleCopy(c, kStripAreaPrefix);
  if (n == nullptr) return true;
  SetBlockArea(*n, l3, t);
  return ApplyCandidateRulesGuarded(*n);
}

bool CountryProcessorJPN::RuleLocalityToStreet(CandidateRecord& c, std::uint64_t l3) {
  if (IsJapaneseRuleBlocked(c, kLocalityToStreet)) return false;
  // A block area of digits alone is no street name and stays where it is.
  if (DigitsOnly(LocalityText(c, l3, true))) return false;
  CandidateRecord* n = AppendJapaneseRuleCopy(c, kLocalityToStreet);
  if (n == nullptr) return true;
  n->MoveLocalityToStreet(l3);
  return ApplyCandidateRulesGuarded(*n);
}

bool CountryProcessorJPN::RuleLocalityTailToNumber(CandidateRecord& c, std::uint64_t l3) {
  if (IsJapaneseRuleBlocked(c, kLocalityTailToNumber)) return false;
  if (!HoldsWide(LocalityText(c, l3, true))) return false;
  if (!c.IsLocalityMarkClear(4)) return false;
  const bool one = SplitLocalityTail(c, l3, 1, 3);
  // Each split may add a candidate, so the limit is checked again before the next one.
  if (IsCandidateCountWithinLimit()) SplitLocalityTail(c, l3, 2, 3);
  if (IsCandidateCountWithinLimit()) SplitLocalityTail(c, l3, 3, 3);
  // Only the one-character split decides whether the rules run again. For 本町12 it is refused
  // because it would cut 12, yet the copies for 12 and 町12 stay in the list while the answer is
  // false.
  if (!one) return false;
  return ApplyCandidateRulesGuarded(m_addedCandidates[m_addedCandidates.Count() - 1]);
}

namespace {

// The old level-1 street text `x` goes into street entry 0 as its number.
void MergeIntoFirstStreet(CandidateRecord& n, const UniString& x) {
  ZBRL::Allocator* allocator = n.GetAllocator();
  if (n.GetStreetPartCount(0) != 0) {
    const UniString pfx = n.GetStreetPartElementList(0, 0, 2).JoinText();
    const UniString num = n.GetStreetPartElementList(0, 0, 0).JoinText();
    if (x.HasSameUnits(num)) return;
    UniString a(allocator, x);
    const std::int32_t xl = Length(x);
    // The hyphen keeps two numbers apart: 3 and 5 become 3-5, not 35. Otherwise the texts are
    // simply joined.
    if (pfx.IsEmpty() && xl > 0 && IsNumeralDigit(x.CodePointAt(xl - 1)) && !num.IsEmpty() &&
        IsNumeralDigit(num.CodePointAt(0))) {
      a.AppendWithSeparator(num, u'-');
    } else if (!num.IsEmpty()) {
      a.Append(num);
    }
    // A part that has a prefix keeps its own number; the joined text then goes only into list 7 of
    // the street.
    SetPartNumber(n, 0, 0, pfx.IsEmpty() ? a : num);
    SetStreetList(n, 0, 7, a);
    return;
  }
  n.SetStreetAttr2(0, 1);
  n.SetStreetLevelFlags(0, 1);
  const std::uint64_t part = n.AddStreetPart(0, 0, 0);
  SetPartNumber(n, 0, part, x);
  SetStreetList(n, 0, 7, x);
}

}  // namespace

bool CountryProcessorJPN::SplitLocalityTail(CandidateRecord& c, std::uint64_t l, std::int32_t n,
                                            std::int32_t kind) {
  if (!Exists(Locality(c, 1))) return false;
  const UniString t = LocalityText(c, l, true);
  const std::int32_t len = Length(t);
  // At least four characters are needed, and the head keeps at least one. These checks precede the
  // copy, so a refused split adds no candidate.
  if (!(len > 3 && n >= 1 && n <= len - 1)) return false;
  const UniString h = Slice(t, 0, len - n);
  const UniString r = Slice(t, len - n, len);
  // A number is never cut in two, nor a numbered chome or jō.
  if (!h.IsEmpty() && IsNumeralDigit(h.CodePointAt(Length(h) - 1)) && !r.IsEmpty() &&
      IsNumeralDigit(r.CodePointAt(0))) {
    return false;
  }
  // The max looks at the character before the whole 丁目 even when n is 1. In 本町3丁目, n = 1 and n = 2
  // both find the 3 and are refused; n = 3 finds 町 and cuts off 3丁目.
  if (Ends(t, kChome) && IsNumeralDigit(CharAt(t, len - std::max(n, 2) - 1))) return false;
  if (Ends(t, kJo) && IsNumeralDigit(CharAt(t, len - std::max(n, 1) - 1))) return false;
  if (!Exists(Locality(c, 3))) return false;

  CandidateRecord* copy = AppendJapaneseRuleCopy(c, kLocalityTailToNumber);
  if (copy == nullptr) return false;
  SetBlockArea(*copy, l, h);
  if (h.IsEmpty()) {
    m_addedCandidates.PopLast();
    return false;
  }
  if (kind == 3) {
    const std::uint64_t s = Street(*copy, 1);
    if (Exists(s)) {
      // The old text must be merged before the entry is cleared, since the tail then takes its
      // place.
      MergeIntoFirstStreet(*copy, copy->GetStreetElementList(s, 0).JoinText());
      copy->ClearStreetEntry(s);
      copy->ComposeStreetText(s, r, true);
    } else {
      const std::uint64_t added = copy->AddStreetEntry(1, 0, 0);
      SetStreetList(*copy, added, 2, r);
      copy->SetStreetLevel(added, 1);
    }
  }
  return true;
}

}  // namespace QV
