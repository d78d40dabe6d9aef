// French rules for numbers the parser left in the street line: "N" and a
// number at the end of the street name (a building number), a residue "N"
// and digits on the line before the street (the house number), and number
// words inside the street name (a residue, a national road, or digits that
// continue the house number).

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/base/EntryErasers.h"
#include "processors/countries/fra/FrenchRuleTexts.h"

namespace QV {

using namespace FrenchRuleText;

bool CountryProcessorFRA::NumeroInStreetNameRule(CandidateRecord& c, std::uint64_t s1,
                                                 std::int64_t t1) {
  using FrenchRule::kNumeroInStreetName;
  if (s1 >= c.GetStreetCount() || IsRuleBlocked(c, kNumeroInStreetName, FrenchRule::kSet)) {
    return false;
  }
  UniString name = StreetList(c, s1, 2);
  if (name.IsEmpty() || !HasWhiteSpace(name) || !EndsWithDigit(name)) return false;
  UniString number = UniString::TakeLastWord(name);
  const bool joined = number.GetCharLength() >= 2 && number.FirstCodePoint() == u'N' &&
                      IsAsciiDigitUnit(number.CodePointAt(1));
  if (!joined) {
    // 'N 12': the "N" is a word of its own.
    if (!UniString::TakeLastWord(name).EqualsAscii("N")) return false;
    number = JoinedWithBlank(Ascii(c.GetAllocator(), "N"), number);
  }
  CandidateRecord& copy = AppendRuleCopy(c, kNumeroInStreetName, FrenchRule::kSet);
  copy.AddBuilding(number, t1, 0);
  copy.SetStreetElementListText(s1, 2, name);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::NumeroResidueRule(CandidateRecord& c, std::uint64_t s1,
                                            std::int64_t t1) {
  using FrenchRule::kNumeroResidue;
  if (s1 >= c.GetStreetCount() || IsRuleBlocked(c, kNumeroResidue, FrenchRule::kSet)) return false;
  for (std::uint64_t i = 0; i < c.GetResidueCount(); ++i) {
    const std::int64_t origin = c.GetResidueTokenInfo1(i);
    // From the line just before the street.
    if (origin == INT64_MAX || origin + 1 != t1) continue;
    UniString rest = Upper(ResidueList(c, i, 0));
    if (rest.GetCharLength() < 2 || rest.FirstCodePoint() != u'N') continue;
    rest.KeepRight(static_cast<std::int32_t>(rest.GetCharLength()) - 1);
    rest.TrimFull();
    if (!IsDigitText(rest)) continue;
    CandidateRecord& copy = AppendRuleCopy(c, kNumeroResidue, FrenchRule::kSet);
    const std::uint64_t part = copy.AddStreetPart(s1, 0, 0);
    copy.SetStreetPartElementListText(s1, part, 0, rest);
    EraseResidueEntry(copy, i);
    c.m_bActive = 0;
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessorFRA::NumbersInStreetNameRule(CandidateRecord& c, std::uint64_t s1,
                                                  std::int64_t t1, bool preFree, bool marked) {
  using FrenchRule::kNumbersInStreetName;
  using FrenchRule::kSet;
  if (s1 >= c.GetStreetCount() || IsRuleBlocked(c, kNumbersInStreetName, kSet)) return false;
  const UniString original = Normalized(StreetList(c, s1, 2));
  UniString name(original);

  if (marked) {
    // A national road: 'LIEU DIT RN' and the number 7 give the residue
    // 'RN 7'.
    const UniString word = Upper(UniString::TakeLastWord(name));
    if (!word.EqualsAscii("RN")) return false;
    UniString road = JoinedWithBlank(word, HouseNumber(c, s1, true));
    road.TrimFull();
    CandidateRecord& copy = AppendRuleCopy(c, kNumbersInStreetName, kSet);
    AddResidue(copy, road, t1);
    copy.SetStreetElementListText(s1, 2, name);
    copy.ClearStreetParts(s1);
    c.m_bActive = 0;
    return ApplyCandidateRulesGuarded(copy);
  }

  if (name.CountWords() > 3 && EndsWithDigit(name)) {
    // The words after a Roman numeral, or from "BC" on, leave the name.
    std::int64_t moved = 0;
    bool bc = false;
    for (;;) {
      if (!HasWhiteSpace(name)) return false;
      const UniString word = Upper(UniString::TakeLastWord(name));
      moved += static_cast<std::int64_t>(word.GetCharLength()) + 1;
      if (word.EqualsAscii("BC")) {
        bc = true;
        break;
      }
      const UniString last = UniString::ConstructLastWord(name);
      if (last.GetCharLength() > 1 && last.ParseRomanNumeral() != 0) break;
    }
    const std::int64_t length = original.GetCharLength();
    if (moved > length) return false;
    name = original;
    UniString tail(original);
    tail.KeepRight(static_cast<std::int32_t>(moved - 1));
    name.Truncate(static_cast<std::int32_t>(length - moved));
    CandidateRecord& copy = AppendRuleCopy(c, kNumbersInStreetName, kSet);
    copy.SetStreetElementListText(s1, 2, name);
    AddResidue(copy, tail, t1);
    if (bc) c.m_bActive = 0;
    return ApplyCandidateRulesGuarded(copy);
  }

  // Digits in front of the name continue the house number: 12 and
  // '14 RUE DE LA GARE' give 1214, 'RUE', 'DE LA GARE'.
  const ElementItemList& list = c.GetStreetElementList(s1, 2);
  if (c.GetStreetPartCount(s1) == 0 || !preFree || c.GetStreetTokenInfo3(s1) == 0x100 ||
      !BeginsWithDigit(name) || list.Count() == 0 || list.Item(0).before.EqualsAscii("-")) {
    return false;
  }
  UniString number = c.GetStreetPartElementList(s1, 0, 0).JoinText();
  CandidateRecord& copy = AppendRuleCopy(c, kNumbersInStreetName, kSet);
  while (BeginsWithDigit(name)) {
    const UniString word = UniString::ConstructFirstWord(name);
    if (!IsDigitText(word)) break;
    copy.m_aui32ChangeFlags[1] |= 0x100;
    number.Append(word);
    UniString::TakeFirstWord(name);
  }
  if (HasWhiteSpace(number)) number.RemoveCodePoint(u' ');
  const UniString type = UniString::ConstructFirstWord(name);
  if (IsKeyword(type, 1, false)) {
    UniString::TakeFirstWord(name);
    copy.SetStreetElementListText(s1, 3, type);
  }
  copy.SetStreetElementListText(s1, 2, name);
  copy.SetStreetPartElementListText(s1, 0, 0, number);
  c.m_bActive = 0;
  m_bReviewFlag = 0;
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
