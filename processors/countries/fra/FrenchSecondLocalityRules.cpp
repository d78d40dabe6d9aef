// French rules for the second locality line: without postal code the
// first locality may be a residence (a sub-building) and the second the
// town; the second locality itself may be a house number, "CEDEX", part of
// the delivery-service line, part of the street line, the rest of the
// street name or a street line of its own.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/countries/fra/FrenchRuleTexts.h"

namespace QV {

using namespace FrenchRuleText;

namespace {

bool Plain(std::uint32_t flags) { return flags == 4 || flags == 1; }

// Input line n (from 1): a formatted address line, beyond their count a
// delivery address line; empty beyond both.
UniString InputLine(const AddressRecord& input, std::int64_t n, ZBRL::Allocator* allocator) {
  if (n >= 1 && static_cast<std::uint64_t>(n) <= input.GetFormattedAddressLineCount()) {
    return input.GetFormattedAddressLineElementList(static_cast<std::uint64_t>(n) - 1, 0).JoinText();
  }
  if (n >= 1 && static_cast<std::uint64_t>(n) <= input.GetDeliveryAddressLineCount()) {
    return input.GetDeliveryAddressLineElementList(static_cast<std::uint64_t>(n) - 1, 0).JoinText();
  }
  return UniString(allocator);
}

}  // namespace

bool CountryProcessorFRA::IsKnownFrenchLocality(const UniString& text, bool saint) const {
  if (IsWordIndexKey(WithoutBlanks(text))) return true;
  if (!saint) return false;
  UniString other(m_pAllocator);
  return m_wordContext.SwapFrenchShortForms(other, text) && IsWordIndexKey(WithoutBlanks(other));
}

bool CountryProcessorFRA::LocalityToSubBuildingRule(CandidateRecord& c, std::uint64_t l1,
                                                    std::uint64_t l2) {
  using FrenchRule::kLocalityToSubBuilding;
  using FrenchRule::kSet;
  if (l1 >= c.GetLocalityCount() || l2 >= c.GetLocalityCount() ||
      IsRuleBlocked(c, kLocalityToSubBuilding, kSet)) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kLocalityToSubBuilding, kSet);
  copy.SetLocalityLevel(l2, 1);
  copy.MoveLocalityToSubBuilding(l1);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::SecondLocalityRule(CandidateRecord& c, std::uint64_t l2,
                                             std::uint64_t d1, std::uint64_t s1,
                                             std::int64_t ln) {
  using FrenchRule::kSecondLocality;
  using FrenchRule::kSet;
  if (l2 >= c.GetLocalityCount() || IsRuleBlocked(c, kSecondLocality, kSet)) return false;
  const bool hasS1 = s1 < c.GetStreetCount();
  const UniString text = LocalityText(c, l2);
  const bool listed = IsKnownFrenchLocality(Normalized(text), false);

  // A house number or a single letter.
  if (text.GetCharLength() == 1 || IsDigitText(text)) {
    CandidateRecord& copy = AppendRuleCopy(c, kSecondLocality, kSet);
    c.m_bActive = 0;
    copy.RemoveLocalityEntry(l2);
    if (hasS1 && RuleTexts::IsAsciiDigitText(text) && ln > 1 && c.GetStreetPartCount(s1) != 0 &&
        c.GetStreetPartTokenInfo1(s1, 0) == ln) {
      AddResidue(copy, text, ln - 1);
    }
    return ApplyCandidateRulesGuarded(copy);
  }
  // Part of the delivery-service line, in front of the delivery service.
  if (d1 < c.GetDeliveryServiceCount() && ln != 0 && c.GetDeliveryServiceTokenInfo1(d1) == ln) {
    const UniString line = InputLine(m_inputCandidate, ln, m_pAllocator);
    UniString service(m_pAllocator);
    c.GetDeliveryServiceText(d1, service, true, false);
    const std::int32_t p1 = text.IsEmpty() ? -1 : line.Find(text, 0);
    const std::int32_t p2 = p1 < 0 || service.IsEmpty() ? -1 : line.Find(service, p1 + 1);
    if (p1 < 0 || p2 <= p1) return false;
    CandidateRecord& copy = AppendRuleCopy(c, kSecondLocality, kSet);
    if (!listed) c.m_bActive = 0;
    copy.MoveLocalityToSubBuilding(l2);
    return ApplyCandidateRulesGuarded(copy);
  }
  // Part of the street line.
  if (hasS1 && c.GetStreetTokenInfo1(s1) == ln) {
    CandidateRecord& copy = AppendRuleCopy(c, kSecondLocality, kSet);
    c.m_bActive = 0;
    copy.MoveLocalityToResidue(l2, true);
    return ApplyCandidateRulesGuarded(copy);
  }

  if (!HasWhiteSpace(text) && (text.GetClassFlags() & CC_DASH) == 0) {
    if (Upper(text).EqualsAscii("CEDEX")) {
      // The distribution mark belongs to the town: its sorting code.
      const std::uint64_t l1 = c.FindLocalityEntryByLevel(0x1, false);
      if (l1 >= c.GetLocalityCount()) return false;
      CandidateRecord& copy = AppendRuleCopy(c, kSecondLocality, kSet);
      if (copy.IsLocalityElementListEmpty(l1, 6)) {
        copy.SetLocalityElementListText(l1, 6, text);
        copy.RemoveLocalityEntry(l2);
      } else {
        copy.MoveLocalityToResidue(l2, false);
      }
      copy.m_aui32ChangeFlags[0] |= 0x8;
      c.m_bActive = 0;
      return ApplyCandidateRulesGuarded(copy);
    }
    if (listed || !hasS1) return false;
    const std::int64_t t1 = c.GetStreetTokenInfo1(s1);
    if (!Plain(c.GetLocalityTokenInfo3(l2)) || t1 == INT64_MAX || ln != t1 + 1) return false;
    if (c.GetBuildingCount() == 0 && IsKeyword(StreetList(c, s1, 3), 3, false)) {
      // 'RESIDENCE DU' and 'PARC': the street line is a building.
      CandidateRecord& copy = AppendRuleCopy(c, kSecondLocality, kSet);
      copy.MoveStreetToBuilding(s1, true);
      copy.MoveLocalityToStreet(l2);
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
    // The rest of the street name: 'RUE DU' and 'PARC'.
    CandidateRecord& copy = AppendRuleCopy(c, kSecondLocality, kSet);
    copy.SetStreetElementListText(s1, 2, JoinedWithBlank(StreetList(c, s1, 2), text));
    copy.RemoveLocalityEntry(l2);
    return ApplyCandidateRulesGuarded(copy);
  }

  // Several words: a street line of its own.
  UniString rest(text);
  const UniString word = UniString::TakeFirstWord(rest);
  const UniString pre = hasS1 ? StreetList(c, s1, 3) : UniString(m_pAllocator);
  const bool numbered = hasS1 && c.HasStreetContent(s1);
  const bool streetWord = IsKeyword(word, 1, true);
  if (!((hasS1 && pre.IsEmpty()) || (streetWord && !IsKeyword(word, 3, true)))) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kSecondLocality, kSet);
  if (hasS1) {
    if (IsKeyword(pre, 3, true)) {
      copy.MoveStreetToBuilding(s1, true);
      c.m_bActive = 0;
    } else {
      copy.MoveStreetToResidue(s1, true, true);
    }
  }
  if (!streetWord) {
    copy.MoveLocalityToStreet(l2);
    return ApplyCandidateRulesGuarded(copy);
  }
  const std::uint64_t k = copy.AddStreetEntry(kRuleLevel1, 0, 0);
  copy.SetStreetElementListText(k, 3, word);
  copy.SetStreetElementListText(k, 2, rest);
  copy.RemoveLocalityEntry(l2);
  if ((pre.IsEmpty() && !numbered) || !listed) c.m_bActive = 0;
  if (ApplyCandidateRulesGuarded(copy)) return true;
  // The whole locality as the street name.
  CandidateRecord& second = AppendRuleCopy(c, kSecondLocality, kSet);
  second.MoveLocalityToStreet(l2);
  return ApplyCandidateRulesGuarded(second);
}

}  // namespace QV
