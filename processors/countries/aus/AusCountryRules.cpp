// The Australian and New Zealand candidate rules: parse results typical of
// the two countries' input repaired in copies of the candidate. A street
// name that still holds a unit, shop or level designator with its number
// (SHOP 3 12 SMITH, U3 12 SMITH), a level written as a house number (L5),
// a position word parsed apart (LOWER GEORGE STREET), a box written as a
// street (BOX 12), a delivery text that is really a street (SMITH ROAD),
// two street levels of which one is a building, and (New Zealand) rural
// delivery written as a street (RD 3 WAIMATE) or as a bare "R", and a
// suburb written without its town, which is searched as the locality.
//
// Every rule tests its own bit of rule set 2 first, never edits the
// candidate it is given (it may close it) and dispatches its copy through
// the guarded rule entry: at most 30 candidates in the two lists, depth 6.

#include "processors/base/EntryErasers.h"
#include "processors/countries/aus/CountryProcessorAUS.h"
#include "processors/terms/TermBase.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

constexpr std::uint32_t kSet = 2;
// Stands for "no such entry". The rules also test an index against the entry count, so a 255 that
// reaches one of them as a street or delivery index is turned away there.
constexpr std::uint64_t kNone = 255;

bool IsDigitUnit(char16_t u) { return u >= u'0' && u <= u'9'; }

// First and last characters are digits.
bool IsNumberWord(const UniString& w) {
  const std::uint32_t n = w.GetUnitLength();
  // A single digit passes, being first and last at once, and so does a range such as 12-14. 12A
  // and U3 fail, so SplitNameNumbers leaves them among the words of the prefix.
  return n != 0 && IsDigitUnit(w.GetUnits()[0]) && IsDigitUnit(w.GetUnits()[n - 1]);
}

bool EndsWithDigit(const UniString& w) {
  const std::uint32_t n = w.GetUnitLength();
  return n != 0 && IsDigitUnit(w.GetUnits()[n - 1]);
}

bool EndsWithUnit(const UniString& w, char16_t u) {
  const std::uint32_t n = w.GetUnitLength();
  return n != 0 && w.GetUnits()[n - 1] == u;
}

bool HasBlank(const UniString& w) { return w.FindChar(u' ', 0) >= 0; }

// A keyword test on a copy (the test may rewrite the word it is given).
bool IsKeyword(const UniString& word, std::int32_t country, std::int16_t kind) {
  // No word counts as no keyword, so an empty prefix falls through the keyword branches of
  // RuleSplitNamePrefix.
  if (word.IsEmpty()) return false;
  UniString w(word.GetAllocator(), word);
  return IsElementKeyword(w, country, kind, false);
}

UniString Upper(const UniString& text) {
  UniString u(text.GetAllocator(), text);
  ToUpperIfLower(u);
  return u;
}

UniString Literal(ZBRL::Allocator* allocator, const char* text, std::uint32_t n) {
  UniString u(allocator);
  u.AssignLatin1(text, n);
  return u;
}

std::uint64_t StreetOfLevel(const CandidateRecord& c, std::uint32_t mask) {
  const std::uint64_t i = c.FindStreetEntryByLevel(mask, false);
  // A search that finds nothing gives an index at or beyond the count. Folding that into kNone
  // lets ApplyCountryRules test for one value.
  return i < c.GetStreetCount() ? i : kNone;
}

// The street text with its number parts.
UniString StreetText(const CandidateRecord& c, std::uint64_t s, bool withNumber) {
  UniString t(c.GetAllocator());
  static_cast<const AddressRecord&>(c).GetStreetText(s, t, withNumber, false);
  return t;
}

UniString DeliveryText(const CandidateRecord& c, std::uint64_t d) {
  UniString t(c.GetAllocator());
  c.GetDeliveryServiceText(d, t, false, false);
  return t;
}

// The joined words of one element list of a street. The rules here read list 2 as the name, 4 as
// the street type and 5 as the position word.
UniString StreetList(const CandidateRecord& c, std::uint64_t s, int e) {
  return c.GetStreetElementList(s, e).JoinText();
}

// A part sub-entry holding `number` for street, building or sub-building i.
void AddStreetNumber(CandidateRecord& c, std::uint64_t s, const UniString& number) {
  const std::uint64_t p = c.AddStreetPart(s, 0, 0);
  c.SetStreetPartElementListText(s, p, 0, number);
}
void AddBuildingNumber(CandidateRecord& c, std::uint64_t b, const UniString& number) {
  const std::uint64_t p = c.AddBuildingPart(b);
  c.SetBuildingPartElementListText(b, p, 0, number);
}
void AddSubBuildingNumber(CandidateRecord& c, std::uint64_t u, const UniString& number) {
  const std::uint64_t p = c.AddSubBuildingPart(u);
  c.SetSubBuildingPartElementListText(u, p, 0, number);
}

// A level-1 "U" or a level-2 "L" sub-building (the latter with an empty
// level-1 entry before it); returns the designated entry.
std::uint64_t AddUnitOrLevel(CandidateRecord& c, bool level) {
  std::uint64_t u;
  if (level) {
    c.AddSubBuildingEntry(0x41, 0, 0);
    u = c.AddSubBuildingEntry(0x42, 0, 1);
  } else {
    u = c.AddSubBuildingEntry(0x41, 0, 1);
  }
  c.SetSubBuildingElementListText(u, 2, Literal(c.GetAllocator(), level ? "L" : "U", 1));
  return u;
}

// The name's leading words split at its numbers: the first number goes to
// `number`, a second ends the scan (true) and stays in `word`; other words
// gather in `front`. At most ten words are taken; `name` keeps the rest.
bool SplitNameNumbers(UniString& name, UniString& front, UniString& number, UniString& word) {
  bool two = false;
  // The last word is never taken because the loop needs a blank, so a street name remains. SHOP 3
  // 12 SMITH gives front SHOP, number 3, word 12, name SMITH and true. U3 12 SMITH gives front U3,
  // number 12, name SMITH and false, since U3 does not begin with a digit.
  for (int k = 0; k < 10 && HasBlank(name); ++k) {
    const UniString w = UniString::TakeHeadAt(u' ', name);
    if (IsNumberWord(w)) {
      if (number.IsEmpty()) {
        number.Assign(w);
      } else {
        word.Assign(w);
        two = true;
        break;
      }
    } else {
      front.AppendWithSeparator(w, u' ');
    }
  }
  return two;
}

}  // namespace

// Tries the rules in a fixed order and stops at the first whose copy succeeds, returning true. A
// rule that returns false may still have closed the candidate because its own reading replaces it.
// Hence the closed() tests: no later rule may build on a closed candidate.
bool CountryProcessorAUS::ApplyCountryRules(CandidateRecord& c) {
  const std::uint64_t s1 = StreetOfLevel(c, 1);
  const std::uint64_t s2 = StreetOfLevel(c, 2);
  std::uint64_t b1 = c.FindSubBuildingEntryByLevel(1, false);
  if (b1 >= c.GetSubBuildingCount()) b1 = kNone;
  std::uint64_t d1 = c.FindDeliveryServiceEntryByLevel(1, false);
  if (d1 >= c.GetDeliveryServiceCount()) d1 = kNone;
  const bool nzl = IsNewZealand();
  auto closed = [&c] { return !c.IsActive(); };

  if (nzl && RuleSuburbAsLocality(c)) return true;
  // With no street and a single delivery text without parts, the text itself may be a street.
  // RuleDeliveryToStreet relies on this: it reads and erases entry 0 without looking for other
  // entries.
  if (c.GetStreetCount() == 0 && c.GetDeliveryServiceCount() == 1 &&
      c.GetDeliveryServicePartCount(0) == 0 && c.IsDeliveryServiceElementListEmpty(0, 7)) {
    if (RuleDeliveryToStreet(c)) return true;
    if (closed()) return false;
  }
  bool ruralSteps = false;
  // Without a level-1 street only the New Zealand rural rules can still apply. With a level-2
  // street control skips to the rural steps below, otherwise only a bare "R" in the delivery entry
  // is left to try.
  if (s1 == kNone) {
    if (!nzl) return false;
    if (s2 == kNone) {
      if (d1 == kNone) return false;
      return RuleLetterRToRuralDelivery(c, d1);
    }
    ruralSteps = true;
  }
  if (!ruralSteps) {
    if (c.GetStreetPartCount(s1) == 0) {
      if (RuleSplitNamePrefix(c, s1)) return true;
      // Tried only for a street that already has a number part, where RuleSplitNamePrefix does not
      // apply. Street and sub-building must agree in token info 1 and 3, with info 3 not zero,
      // before parts are exchanged between them.
      if (closed()) return false;
    } else if (b1 != kNone && c.GetStreetTokenInfo1(s1) == c.GetSubBuildingTokenInfo1(b1) &&
               c.GetStreetTokenInfo3(s1) == c.GetSubBuildingTokenInfo3(b1) &&
               c.GetStreetTokenInfo3(s1) != 0) {
      if (c.GetSubBuildingPartCount(b1) == 0 &&
          c.GetSubBuildingTokenInfo2(b1) < c.GetStreetTokenInfo2(s1) &&
          c.IsStreetElementListEmpty(s1, 3) && c.IsStreetElementListEmpty(s1, 5)) {
        if (RuleLeadingNumberToHouseNumber(c, s1, b1)) return true;
        if (closed()) return false;
      }
      // Also tried when the narrower test above fails. No closed() test follows because this rule
      // leaves the candidate open.
      if (RuleLevelStreetToSubBuilding(c, s1, b1)) return true;
    }
    if (RuleMergePositionIntoName(c, s1)) return true;
    if (closed()) return false;
    // Only without a level-1 delivery service, as the rule makes a new one out of the street. It
    // leaves the candidate open, so the later rules may still run.
    if (d1 == kNone && RuleBoxStreetToDelivery(c, s1)) return true;
    if (s2 == kNone) {
      if (!nzl) return false;
      if (d1 == kNone) return false;
      return RuleLetterRToRuralDelivery(c, d1);
    }
    if (RuleStreetLevelToBuilding(c, s1, s2)) return true;
    if (closed()) return false;
    if (!nzl) return false;
  }
  if (RuleStreetToRuralDelivery(c, s2, d1)) return true;
  if (closed()) return false;
  if (d1 == kNone) return false;
  return RuleLetterRToRuralDelivery(c, d1);
}

bool CountryProcessorAUS::RuleMergePositionIntoName(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kAusMergePositionIntoName, kSet) || s >= c.GetStreetCount()) return false;
  const UniString type = StreetList(c, s, 4);
  const UniString position = StreetList(c, s, 5);
  // Without a street type the rule does nothing. For LOWER GEORGE STREET the type is STREET and
  // the position LOWER, and the copy gets the name LOWER GEORGE.
  if (type.IsEmpty() || !(position.EqualsAscii("LOWER") || position.EqualsAscii("UPPER"))) {
    return false;
  }
  UniString name(position);
  name.AppendWithSeparator(StreetList(c, s, 2), u' ');
  CandidateRecord& n = AppendRuleCopy(c, kAusMergePositionIntoName, kSet);
  c.m_bActive = 0;
  // The position word now stands in the name. Left in list 5 it would appear twice in the copy.
  n.GetStreetElementList(s, 5).Clear();
  n.SetStreetElementListText(s, 2, name);
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorAUS::RuleStreetToRuralDelivery(CandidateRecord& c, std::uint64_t s2,
                                                    std::uint64_t d1) {
  if (!IsNewZealand() || IsRuleBlocked(c, kAusStreetToRuralDelivery, kSet) ||
      s2 >= c.GetStreetCount()) {
    return false;
  }
  // The text is taken with its number, so that the whole of RD 3 WAIMATE can move into the
  // delivery entry. The blank in both prefixes keeps street names that merely begin with RD out of
  // this rule.
  const UniString text = StreetText(c, s2, true);
  if (!(text.StartsWithAscii("R D ") || text.StartsWithAscii("RD "))) return false;
  CandidateRecord& n = AppendRuleCopy(c, kAusStreetToRuralDelivery, kSet);
  c.m_bActive = 0;
  std::uint64_t d;
  // Without a level-1 delivery service the rural text gets a new entry. Otherwise it takes over
  // entry d1, and the former text of d1 is added again as a further delivery service so that it is
  // not lost.
  if (d1 == kNone || d1 >= c.GetDeliveryServiceCount()) {
    d = n.AddDeliveryServiceEntry(0x200001u);
  } else {
    d = d1;
    n.AddDeliveryService(DeliveryText(c, d1));
  }
  n.SetDeliveryServiceElementListText(d, 1, text);
  EraseStreetEntry(n, s2);
  // Entry d1 may still hold a part that belonged to its former text. List 1 now carries the rural
  // text with its number, so the first part is dropped.
  if (n.deliveryServiceEntries[d].parts.Count() != 0) n.deliveryServiceEntries[d].parts.RemoveAt(0);
  if (ApplyCandidateRulesGuarded(n)) return true;
  // Second attempt with the order reversed: the original delivery service keeps its entry and the
  // rural text is added after it. It makes sense only if the first attempt really had two delivery
  // services to order.
  if (c.GetDeliveryServiceCount() == 1 && n.GetDeliveryServiceCount() > 1) {
    CandidateRecord& n2 = AppendRuleCopy(c, kAusStreetToRuralDelivery, kSet);
    n2.AddDeliveryService(text);
    EraseStreetEntry(n2, s2);
    return ApplyCandidateRulesGuarded(n2);
  }
  return false;
}

bool CountryProcessorAUS::RuleBoxStreetToDelivery(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kAusBoxStreetToDelivery, kSet) || s >= c.GetStreetCount()) return false;
  UniString text = StreetText(c, s, false);
  text.TrimIfSpaced();
  ToUpperIfLower(text);
  // BOX 12 passes. BOX HILL does not, as it ends without a digit. The bare word BOX passes only
  // when the street entry has content.
  const bool numbered = EndsWithDigit(text) && text.StartsWithAscii("BOX ");
  if (!numbered && !(c.HasStreetContent(s) && text.EqualsAscii("BOX"))) return false;
  CandidateRecord& n = AppendRuleCopy(c, kAusBoxStreetToDelivery, kSet);
  const std::uint64_t d = n.ConvertStreetToDeliveryService(s, true);
  // The conversion may return an index outside the list, so the level flag is set only on an entry
  // that exists.
  if (d < n.deliveryServiceEntries.Count()) {
    n.SetDeliveryServiceLevelFlags(d, n.GetDeliveryServiceLevelFlags(d) | 0x40u);
  }
  return ApplyCandidateRulesGuarded(n);
}

bool CountryProcessorAUS::RuleDeliveryToStreet(CandidateRecord& c) {
  if (IsRuleBlocked(c, kAusDeliveryToStreet, kSet) || c.GetDeliveryServiceCount() == 0) {
    return false;
  }
  UniString name = DeliveryText(c, 0);
  // A single word cannot give both a name and a type. SMITH ROAD splits from the right into name
  // SMITH and type ROAD, so OLD SMITH ROAD keeps OLD SMITH as its name.
  if (!HasBlank(name)) return false;
  UniString type = UniString::TakeTailAt(u' ', name);
  if (type.GetCharLength() < 2 || !IsKeyword(type, m_eCountry, 1)) return false;
  CandidateRecord& n = AppendRuleCopy(c, kAusDeliveryToStreet, kSet);
  c.m_bActive = 0;
  const std::uint64_t s = n.AddStreetEntry(0x41, 0, 0);
  n.SetStreetElementListText(s, 2, name);
  n.SetStreetElementListText(s, 4, type);
  EraseDeliveryServiceEntry(n, 0);
  return ApplyCandidateRulesGuarded(n);
}

// Handles a street whose number is really the unit's, with the house number left in the name.
// Number 3 and name 12 SMITH become sub-building number 3, house number 12 and name SMITH. The
// sub-building must not have a number yet, which ApplyCountryRules checks before the call.
bool CountryProcessorAUS::RuleLeadingNumberToHouseNumber(CandidateRecord& c, std::uint64_t s,
                                                         std::uint64_t b) {
  if (IsRuleBlocked(c, kAusLeadingNumberToHouseNumber, kSet) || s >= c.GetStreetCount() ||
      b >= c.GetSubBuildingCount()) {
    return false;
  }
  UniString rest = StreetList(c, s, 2);
  const UniString head = UniString::TakeHeadAt(u' ', rest);
  if (!IsNumberWord(head)) return false;
  CandidateRecord& n = AppendRuleCopy(c, kAusLeadingNumberToHouseNumber, kSet);
  // The old number has to leave the street before the new one is added. In the other order the
  // house number would move to the sub-building as well.
  n.MovePartsFromStreetToSubBuilding(s, b);
  AddStreetNumber(n, s, head);
  n.SetStreetElementListText(s, 2, rest);
  if (ApplyCandidateRulesGuarded(n)) return true;
  // The candidate is closed only after the copy has failed, and only if list 1 of its sub-building
  // is empty. ApplyCountryRules tests for this right after the call.
  if (c.IsSubBuildingElementListEmpty(b, 1)) c.m_bActive = 0;
  return false;
}

// Reads the words before the house number as a unit, level or building. With two numbers in the
// name, the first belongs to the prefix and the second is the house number. With one or none, the
// prefix must itself end in digits. Several readings may be tried in turn, each on a copy of its
// own.
bool CountryProcessorAUS::RuleSplitNamePrefix(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kAusSplitNamePrefix, kSet) || s >= c.GetStreetCount() ||
      c.GetStreetPartCount(s) != 0) {
    return false;
  }
  ZBRL::Allocator* a = m_pAllocator;
  UniString name = StreetList(c, s, 2);
  UniString front(a), number(a), word(a);
  const bool two = SplitNameNumbers(name, front, number, word);
  UniString prefix = Upper(front);
  const std::int64_t origin = c.GetStreetTokenInfo1(s);
  const bool noSubBuilding = c.GetSubBuildingCount() == 0;
  const bool letterL = EndsWithUnit(prefix, u'L');
  const bool letterU = EndsWithUnit(prefix, u'U');
  // The prefix without its last character, for the reading where that character is the L or U of a
  // level or unit and the rest names a building.
  const UniString frontCut =
      UniString::ConstructLeft(front, static_cast<std::int32_t>(front.GetCharLength()) - 1);
  // The street of a copy: the number found after the prefix and the rest.
  auto giveStreet = [&](CandidateRecord& n) {
    AddStreetNumber(n, s, word);
    n.SetStreetElementListText(s, 2, name);
  };

  if (two) {
    CandidateRecord* n = &AppendRuleCopy(c, kAusSplitNamePrefix, kSet);
    // A unit keyword settles the reading, so the candidate is closed and no building is tried. For
    // SHOP 3 12 SMITH the copy gets sub-building SHOP with number 3, house number 12 and street
    // SMITH. The test uses the upper-case prefix, while the entry keeps the spelling of the input.
    if (IsKeyword(prefix, m_eCountry, 4)) {
      c.m_bActive = 0;
      const std::uint64_t u = n->AddSubBuilding(front, origin);
      AddSubBuildingNumber(*n, u, number);
      giveStreet(*n);
      return ApplyCandidateRulesGuarded(*n);
    }
    // A single building keyword closes the candidate and goes straight to the building reading
    // below, skipping the one that takes a final L or U as a designator.
    if (!HasBlank(prefix) && IsKeyword(prefix, m_eCountry, 3)) {
      c.m_bActive = 0;
    } else if (noSubBuilding && (letterL || letterU)) {
      const std::uint64_t u = AddUnitOrLevel(*n, letterL);
      AddSubBuildingNumber(*n, u, number);
      n->AddBuilding(frontCut, origin, 0);
      n->m_secondStatusCodes.SetDigit2(12, 4);
      giveStreet(*n);
      if (ApplyCandidateRulesGuarded(*n)) return true;
      // The failed attempt has already changed its copy, so the building reading starts from a new
      // one.
      n = &AppendRuleCopy(c, kAusSplitNamePrefix, kSet);
    }
    const std::uint64_t building = n->AddBuilding(front, origin, 0);
    AddBuildingNumber(*n, building, number);
    giveStreet(*n);
    return ApplyCandidateRulesGuarded(*n);
  }

  if (front.IsEmpty() || !EndsWithDigit(front)) return false;
  if (!number.IsEmpty()) {
    // The found number must be saved as the house number before the variable is reused. U3 12
    // SMITH leads to house number 12, number 3 and front U. In U312 SMITH no separate number was
    // found, so all of 312 goes into word for now.
    word.Assign(number);
    front.SplitOffTrailingDigits(number);
  } else {
    front.SplitOffTrailingDigits(word);
  }
  // Computed again because the front has just lost its digits. The letter tests made at the top
  // saw a digit at the end and cannot be used here.
  prefix = Upper(front);
  {
    // The building reading comes first, and the unit or level reading further down is tried only
    // if this copy fails.
    CandidateRecord& n = AppendRuleCopy(c, kAusSplitNamePrefix, kSet);
    const std::uint64_t building = n.AddBuilding(front, origin, 0);
    giveStreet(n);
    if (!number.IsEmpty()) AddBuildingNumber(n, building, number);
    n.m_secondStatusCodes.SetDigit2(12, 4);
    if (ApplyCandidateRulesGuarded(n)) return true;
  }
  // A lone building keyword has just had its only sensible reading tried, so the candidate is
  // closed without trying a unit or level.
  if (!HasBlank(prefix) && IsKeyword(prefix, m_eCountry, 3)) {
    c.m_bActive = 0;
    return false;
  }
  const bool unitL = EndsWithUnit(prefix, u'L');
  const bool unitU = EndsWithUnit(prefix, u'U');
  // The unit reading needs a candidate without sub-buildings. It also needs either a separate
  // number or at least two characters in word, so that the split below leaves something for the
  // house number.
  if (!noSubBuilding || !(word.GetCharLength() >= 2 || !number.IsEmpty()) || !(unitL || unitU)) {
    return false;
  }
  CandidateRecord& n2 = AppendRuleCopy(c, kAusSplitNamePrefix, kSet);
  const std::uint64_t u = AddUnitOrLevel(n2, unitL);
  n2.m_secondStatusCodes.SetDigit2(unitL ? 15 : 14, 4);
  // Digits written together are divided after the first: U312 SMITH gives unit 3 and house number
  // 12.
  if (number.IsEmpty()) {
    number = UniString::ConstructLeft(word, 1);
    word = UniString::ConstructSubstring(word, 1, -1);
  }
  AddSubBuildingNumber(n2, u, number);
  n2.AddBuilding(
      UniString::ConstructLeft(front, static_cast<std::int32_t>(front.GetCharLength()) - 1), origin,
      0);
  n2.m_secondStatusCodes.SetDigit2(12, 4);
  n2.m_secondStatusCodes.SetDigit2(8, 4);
  giveStreet(n2);
  return ApplyCandidateRulesGuarded(n2);
}

bool CountryProcessorAUS::RuleLetterRToRuralDelivery(CandidateRecord& c, std::uint64_t d) {
  if (!IsNewZealand() || IsRuleBlocked(c, kAusLetterRToRuralDelivery, kSet) ||
      d >= c.GetDeliveryServiceCount()) {
    return false;
  }
  if (!DeliveryText(c, d).EqualsAscii("R")) return false;
  CandidateRecord& n = AppendRuleCopy(c, kAusLetterRToRuralDelivery, kSet);
  c.m_bActive = 0;
  // The lists are emptied so that no "R" remains beside the "RD" written to list 1. The parts of
  // the entry are not touched.
  for (int e : {2, 3, 0}) n.GetDeliveryServiceElementList(d, e).Clear();
  n.SetDeliveryServiceElementListText(d, 1, Literal(m_pAllocator, "RD", 2));
  n.m_ui32ProcessorFlags |= 0x400u;
  return ApplyCandidateRulesGuarded(n);
}

// New Zealand: the place lists know many suburbs as sections of a town,
// which the parse reads as a dependent locality; the New Zealand file holds
// every suburb as a place of its own, with its postcode and no town above
// it. A suburb written without its town is therefore the locality.
bool CountryProcessorAUS::RuleSuburbAsLocality(CandidateRecord& c) {
  // The country is not tested here; ApplyCountryRules calls this rule for New Zealand only.
  if (IsRuleBlocked(c, kNzlSuburbAsLocality, kSet)) return false;
  const std::uint64_t count = c.GetLocalityCount();
  const std::uint64_t l1 = c.FindLocalityEntryByLevel(1, false);
  const std::uint64_t l2 = c.FindLocalityEntryByLevel(2, false);
  // Needs a filled level-2 locality and a level-1 locality that is missing or empty. As soon as a
  // town is written, the suburb stays where it is.
  if (l2 >= count || c.IsLocalityEntryEmpty(l2)) return false;
  if (l1 < count && !c.IsLocalityEntryEmpty(l1)) return false;
  CandidateRecord& n = AppendRuleCopy(c, kNzlSuburbAsLocality, kSet);
  c.m_bActive = 0;
  // An empty town entry takes the suburb's level, as the two trade places.
  n.SetLocalityLevel(l2, 1);
  if (l1 < count) n.SetLocalityLevel(l1, 2);
  return ApplyCandidateRulesGuarded(n);
}

// Decides which of two street levels is a building by who has number parts and who has a street
// type. A level without a number next to a numbered, typed street becomes the building. If both
// have a type and only the first has a number, both readings are tried.
bool CountryProcessorAUS::RuleStreetLevelToBuilding(CandidateRecord& c, std::uint64_t s1,
                                                    std::uint64_t s2) {
  if (IsRuleBlocked(c, kAusStreetLevelToBuilding, kSet) || s1 >= c.GetStreetCount() ||
      s2 >= c.GetStreetCount()) {
    return false;
  }
  const bool parts1 = c.GetStreetPartCount(s1) != 0;
  const bool parts2 = c.GetStreetPartCount(s2) != 0;
  const bool type1 = !c.IsStreetElementListEmpty(s1, 4);
  const bool type2 = !c.IsStreetElementListEmpty(s2, 4);
  if (!parts1 && parts2 && type2) {
    CandidateRecord& n = AppendRuleCopy(c, kAusStreetLevelToBuilding, kSet);
    // Without a type the first level can hardly be a street, so the original is given up. With a
    // type it stays open as a possible reading.
    if (!type1) c.m_bActive = 0;
    n.MoveStreetToBuilding(s1, true);
    // Once the first level has become a building, the remaining street has to move up. The
    // branches that convert s2 need no shift.
    n.ShiftStreetLevels(1);
    return ApplyCandidateRulesGuarded(n);
  }
  // Refuses the cases that remain undecided: both levels numbered, neither numbered, or a numbered
  // first level without a type.
  if (parts2 || !parts1 || !type1) return false;
  CandidateRecord& n = AppendRuleCopy(c, kAusStreetLevelToBuilding, kSet);
  if (!type2) {
    c.m_bActive = 0;
    n.MoveStreetToBuilding(s2, true);
    return ApplyCandidateRulesGuarded(n);
  }
  // The number must pass to the second street before the first is converted, or it would go with
  // the building.
  n.MoveStreetParts(s1, s2);
  n.MoveStreetToBuilding(s1, true);
  n.ShiftStreetLevels(1);
  if (ApplyCandidateRulesGuarded(n)) return true;
  // The opposite reading: the second level is the building, and the first keeps its number and
  // level.
  CandidateRecord& n2 = AppendRuleCopy(c, kAusStreetLevelToBuilding, kSet);
  n2.MoveStreetToBuilding(s2, true);
  return ApplyCandidateRulesGuarded(n2);
}

bool CountryProcessorAUS::RuleLevelStreetToSubBuilding(CandidateRecord& c, std::uint64_t s,
                                                       std::uint64_t b) {
  if (IsRuleBlocked(c, kAusLevelStreetToSubBuilding, kSet) || s >= c.GetStreetCount()) {
    return false;
  }
  UniString text(m_pAllocator);
  c.GetStreetText(s, text, true);
  ToUpperIfLower(text);
  // L5 gives the digits 5. A lone L is too short, and L5A or LAKE is refused by the loop because
  // everything after the L must be a digit.
  if (text.GetCharLength() < 2 || !text.StartsWithAscii("L")) return false;
  const UniString digits = UniString::ConstructSubstring(text, 1, -1);
  for (std::uint32_t i = 0; i < digits.GetUnitLength(); ++i) {
    if (!IsDigitUnit(digits.GetUnits()[i])) return false;
  }
  auto giveLevel = [&](CandidateRecord& n) {
    const std::uint64_t u = n.AddSubBuildingEntry(0x42, 0, 1);
    n.SetSubBuildingElementListText(u, 2, Literal(m_pAllocator, "L", 1));
    AddSubBuildingNumber(n, u, digits);
    // The level stood in the place of the house number, so the street parts go. In the second
    // attempt this has to happen before the sub-building's number moves in, or that number would
    // be cleared too.
    n.ClearStreetParts(s);
  };
  CandidateRecord& n = AppendRuleCopy(c, kAusLevelStreetToSubBuilding, kSet);
  giveLevel(n);
  if (ApplyCandidateRulesGuarded(n)) return true;
  // If the sub-building has a number but no words, that number may be the house number. The second
  // copy moves it to the street: L5 with a bare 12 becomes level 5 and house number 12.
  if (b >= c.GetSubBuildingCount() || !c.AreSubBuildingElementsEmpty(b) ||
      c.GetSubBuildingPartCount(b) == 0) {
    return false;
  }
  CandidateRecord& n2 = AppendRuleCopy(c, kAusLevelStreetToSubBuilding, kSet);
  giveLevel(n2);
  n2.MovePartsFromSubBuildingToStreet(b, s);
  return ApplyCandidateRulesGuarded(n2);
}

}  // namespace QV
