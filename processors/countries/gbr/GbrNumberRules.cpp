// British rules that move numbers between the house number, the building
// number and the sub-building number: a house name beginning with a number
// or ending with a Roman numeral, flat ranges read as either end, slashed
// house numbers read as buildings or ranges. Each rule derives copies of
// its candidate into the second candidate list (set 2, its own bit) and
// runs the rule pass on them; true tells the dispatcher to stop.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/base/EntryErasers.h"
#include "processors/terms/TermBase.h"

namespace QV {

namespace {

// The block tests and the copies must use the same set; otherwise a rule would not see the bit
// that its own copy carries.
constexpr std::uint32_t kSet = 2;

// ASCII digits alone count, so digits of other scripts do not make a text a number.
bool IsAsciiDigitUnit(char16_t u) { return u >= u'0' && u <= u'9'; }

// Holds a digit and nothing but digits.
bool IsDigitsOnly(const UniString& text) {
  // An empty text is not a number, so callers need no emptiness test of their own.
  if (text.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (!IsAsciiDigitUnit(text.GetUnits()[i])) return false;
  }
  return true;
}

bool HoldsDigit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (IsAsciiDigitUnit(text.GetUnits()[i])) return true;
  }
  return false;
}

// The head before the first blank and the rest after it.
void CutAtFirstBlank(const UniString& text, UniString& head, UniString& rest) {
  // 12 ROSE HOUSE gives the head 12 and the rest ROSE HOUSE. A text without a blank becomes the
  // head and the rest is empty.
  const std::int32_t blank = text.FindChar(u' ', 0);
  if (blank < 0) {
    head.Assign(text);
    rest.Assign(UniString(text.GetAllocator()));
    return;
  }
  head.Assign(UniString::ConstructLeft(text, blank));
  rest.Assign(UniString::ConstructSubstring(text, blank + 1, -1));
}

// The last word after the last blank and the text before it.
void CutAtLastBlank(const UniString& text, UniString& last, UniString& rest) {
  // ROSE HOUSE 12 gives the last word 12 and the rest ROSE HOUSE; a single word leaves the rest
  // empty. An empty text is handled first because the search would otherwise start at -1.
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  const std::int32_t blank = n == 0 ? -1 : text.FindUnitBackward(u' ', n - 1);
  if (blank < 0) {
    last.Assign(text);
    rest.Assign(UniString(text.GetAllocator()));
    return;
  }
  last.Assign(UniString::ConstructSubstring(text, blank + 1, -1));
  rest.Assign(UniString::ConstructLeft(text, blank));
}

// A '-' (or '/') after the text's first character.
bool HasMarkAfterFirst(const UniString& text, char16_t mark) { return text.FindChar(mark, 1) > 0; }

// The number text of an entry: its first part's descriptor, number and
// after-text joined by blanks, else its number list.
UniString PartNumberText(const ElementItemList& descriptor, const ElementItemList& number,
                         const ElementItemList& after, ZBRL::Allocator* allocator) {
  UniString text(allocator);
  for (const ElementItemList* list : {&descriptor, &number, &after}) {
    // Empty lists are skipped, so no stray blanks arise: FLAT, 12 and an empty list give FLAT 12.
    const UniString t = list->JoinText();
    if (!t.IsEmpty()) text.AppendWithSeparator(t, u' ');
  }
  return text;
}

}  // namespace

// An index out of range gives an empty text, which the callers' range and slash tests then turn
// down. Parts after the first are not read.
UniString CountryProcessorGBR::BuildingNumberText(const CandidateRecord& c, std::uint64_t b) const {
  if (b >= c.GetBuildingCount()) return UniString(m_pAllocator);
  if (c.GetBuildingPartCount(b) == 0) return c.GetBuildingElementList(b, 6).JoinText();
  return PartNumberText(c.GetBuildingPartElementList(b, 0, 2), c.GetBuildingPartElementList(b, 0, 0),
                        c.GetBuildingPartElementList(b, 0, 3), m_pAllocator);
}

UniString CountryProcessorGBR::SubBuildingNumberText(const CandidateRecord& c,
                                                     std::uint64_t u) const {
  if (u >= c.GetSubBuildingCount()) return UniString(m_pAllocator);
  // List 4 serves an entry without parts; once a part exists, this list is no longer read.
  if (c.GetSubBuildingPartCount(u) == 0) return c.GetSubBuildingElementList(u, 4).JoinText();
  return PartNumberText(c.GetSubBuildingPartElementList(u, 0, 2),
                        c.GetSubBuildingPartElementList(u, 0, 0),
                        c.GetSubBuildingPartElementList(u, 0, 3), m_pAllocator);
}

UniString CountryProcessorGBR::HouseNumberText(const CandidateRecord& c, std::uint64_t s) const {
  if (s >= c.GetStreetCount()) return UniString(m_pAllocator);
  // List 7 is the fallback for a street without parts. A rule that takes the number away from a
  // street must therefore clear this list as well as the parts, or the number still shows up here.
  if (c.GetStreetPartCount(s) == 0) return c.GetStreetElementList(s, 7).JoinText();
  return PartNumberText(c.GetStreetPartElementList(s, 0, 2), c.GetStreetPartElementList(s, 0, 0),
                        c.GetStreetPartElementList(s, 0, 3), m_pAllocator);
}

// Gives the copy two rule bits in the same set, so that it can be told from a copy with the first
// bit alone. The second bit is set by hand, and the depth is raised here on its account.
CandidateRecord& CountryProcessorGBR::AppendTwoBitCopy(const CandidateRecord& c, std::uint32_t first,
                                                      std::uint32_t second) {
  CandidateRecord& copy = AppendRuleCopy(c, first, kSet);
  copy.m_aui64RuleSets[kSet] |= std::uint64_t{1} << second;
  ++copy.m_ui64RuleDepth;
  return copy;
}

// True when both entries carry the same flags, 1 or 4, and the building's token comes directly
// after the street's: street token 3 and building token 4 pass, the reverse order does not.
bool CountryProcessorGBR::IsBuildingRightAfterStreet(const CandidateRecord& c, std::uint64_t b,
                                                     std::uint64_t s) const {
  if (b >= c.GetBuildingCount() || s >= c.GetStreetCount()) return false;
  const std::uint32_t flags = c.GetStreetTokenInfo3(s);
  return flags == c.GetBuildingTokenInfo3(b) && (flags == 1 || flags == 4) &&
         c.GetBuildingTokenInfo1(b) == c.GetStreetTokenInfo1(s) + 1;
}

// Tries a number at the start of the name first and a Roman numeral at its end second. The
// candidate itself stays unchanged; each change is made on a copy, where index b names the same
// building.
bool CountryProcessorGBR::SplitNumberFromBuildingName(CandidateRecord& c, std::uint64_t b) {
  if (IsRuleBlocked(c, kGbrSplitNumberFromBuildingName, kSet) || b >= c.GetBuildingCount()) {
    return false;
  }
  const UniString name = c.GetBuildingElementList(b, 1).JoinText();
  UniString w(m_pAllocator), rest(m_pAllocator);
  CutAtFirstBlank(name, w, rest);
  const std::uint32_t n = w.GetUnitLength();
  // The first word must be all digits, or begin and end with one: 12 and 12-14 pass, 12A and 1ST
  // do not.
  const bool leadingNumber =
      n != 0 && (IsDigitsOnly(w) || (IsAsciiDigitUnit(w.GetUnits()[0]) &&
                                     IsAsciiDigitUnit(w.GetUnits()[n - 1])));
  if (leadingNumber) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitNumberFromBuildingName, kSet);
    // 12 ROSE HOUSE becomes the name ROSE HOUSE with a new part numbered 12. Attribute 16 records
    // this origin, while the Roman branch writes 32.
    copy.SetBuildingElementListText(b, 1, rest);
    const std::uint64_t part = copy.AddBuildingPart(b);
    copy.SetBuildingPartElementListText(b, part, 0, w);
    copy.SetBuildingAttr1(b, 16);
    // A leading number ends the rule whatever the pass returns, so the Roman numeral is not tried
    // for such a name.
    return ApplyCandidateRulesGuarded(copy);
  }
  // The Roman reading also needs element list 3 of the building to be empty; the leading number
  // does not.
  if (!c.IsBuildingElementListEmpty(b, 3)) return false;
  UniString last(m_pAllocator);
  CutAtLastBlank(name, last, rest);
  bool ok = false;
  // ROSE HOUSE IV becomes ROSE HOUSE with the number 4. The test below goes by the value, and 0
  // means there is no numeral to move.
  const std::uint32_t v = last.ParseRomanNumeral(&ok);
  if (v == 0) return false;
  UniString number(m_pAllocator);
  number.AssignSignedNumber(static_cast<std::int64_t>(v));
  CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitNumberFromBuildingName, kSet);
  copy.SetBuildingElementListText(b, 1, rest);
  const std::uint64_t part = copy.AddBuildingPart(b);
  copy.SetBuildingPartElementListText(b, part, 0, number);
  copy.SetBuildingAttr1(b, 32);
  copy.m_ui32AdjustedPositionMarks |= 0x1000;
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::SplitTrailingNumberFromBuildingName(CandidateRecord& c, std::uint64_t b) {
  if (IsRuleBlocked(c, kGbrSplitTrailingNumberFromBuildingName, kSet) ||
      b >= c.GetBuildingCount()) {
    return false;
  }
  UniString last(m_pAllocator), rest(m_pAllocator);
  CutAtLastBlank(c.GetBuildingElementList(b, 1).JoinText(), last, rest);
  // A name of one word is left alone, since nothing would remain of it. One digit in the last word
  // is enough, so ROSE HOUSE 12A gives the number 12A in one piece.
  if (rest.IsEmpty() || !HoldsDigit(last)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitTrailingNumberFromBuildingName, kSet);
  copy.SetBuildingElementListText(b, 1, rest);
  const std::uint64_t part = copy.AddBuildingPart(b);
  copy.SetBuildingPartElementListText(b, part, 0, last);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::MoveBuildingRangeToSubBuilding(CandidateRecord& c, std::uint64_t b) {
  if (IsRuleBlocked(c, kGbrMoveBuildingRangeToSubBuilding, kSet) || b >= c.GetBuildingCount()) {
    return false;
  }
  // The search starts after the first character, so 12-14 counts as a range and -14 does not.
  if (!HasMarkAfterFirst(BuildingNumberText(c, b), u'-')) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveBuildingRangeToSubBuilding, kSet);
  // The result 255 or an index out of range means that the move gave no entry. The copy has been
  // appended all the same, so the candidate limit decides whether the dispatcher stops.
  const std::uint64_t u = copy.MoveBuildingToSubBuilding(b, true);
  if (u == 255 || u >= copy.GetSubBuildingCount()) return !IsCandidateCountWithinLimit();
  // The copy goes to the range rule without a rule pass of its own: the
  // candidate limit is tested here, so that the tree ends at 31.
  if (!IsCandidateCountWithinLimit()) return true;
  return ExpandSubBuildingRange(copy, 0);
}

// Replaces a range by its ends. For 12-14, one copy gets sub-building 12 and another 14; if the
// candidate has no building and the entry has parts, two more read 12 and 14 as building numbers.
// The first pass that returns true ends the rule, and the remaining readings are not made.
bool CountryProcessorGBR::ExpandSubBuildingRange(CandidateRecord& c, std::uint64_t u) {
  if (IsRuleBlocked(c, kGbrExpandSubBuildingRange, kSet) || u >= c.GetSubBuildingCount()) {
    return false;
  }
  const UniString text = SubBuildingNumberText(c, u);
  if (!HasMarkAfterFirst(text, u'-')) return false;
  const std::int32_t dash = text.FindChar(u'-', 1);
  UniString a = UniString::ConstructLeft(text, dash);
  const UniString b = UniString::ConstructSubstring(text, dash + 1, -1);
  // One side made up of digits is enough to go on: A-12 passes, A-C does not.
  if (!IsDigitsOnly(a) && !IsDigitsOnly(b)) return false;
  // A text that is no number counts 0.
  bool okA = false, okB = false;
  // A-12 compares 0 with 12 and is expanded; 12-A compares 12 with 0 and is turned down below
  // because its upper end is one character long.
  std::int32_t va = a.ToInt(&okA);
  std::int32_t vb = b.ToInt(&okB);
  if (!okA) va = 0;
  if (!okB) vb = 0;
  // The copies' number lists: the first part's, else the entry's own.
  const auto setNumber = [](CandidateRecord& copy, std::uint64_t i, const UniString& number,
                            bool building) {
    // The number goes into the first part, which is created if missing, so that the number texts
    // read it from there. Each target sets its own position mark: 0x1000 for a building, 0x4000
    // for a sub-building.
    if (building) {
      if (copy.GetBuildingPartCount(i) == 0) copy.AddBuildingPart(i);
      copy.SetBuildingPartElementListText(i, 0, 0, number);
      copy.m_ui32ElementPositionMarks |= 0x1000;
    } else {
      if (copy.GetSubBuildingPartCount(i) == 0) copy.AddSubBuildingPart(i);
      copy.SetSubBuildingPartElementListText(i, 0, 0, number);
      copy.m_ui32ElementPositionMarks |= 0x4000;
    }
  };
  if (va >= vb) {
    // Only a shortened upper bound (1234-56) reads the other way round.
    if (b.GetCharLength() < 2 || b.GetCharLength() >= a.GetCharLength()) return false;
    // The candidate is switched off and its lower end emptied. The empty text makes the later
    // steps skip both lower-end copies, so 1234-56 yields just copies with 56.
    c.m_bActive = 0;
    a.Assign(UniString(m_pAllocator));
  } else if (!a.IsEmpty()) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrExpandSubBuildingRange, kSet);
    setNumber(copy, u, a, false);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  {
    // The additional end bit tells the upper-end copy from the lower-end one. The rule still reads
    // c after appending copies, so appending must leave c in place.
    CandidateRecord& copy = AppendTwoBitCopy(c, kGbrExpandSubBuildingRange, kGbrExpandSubBuildingRangeEnd);
    setNumber(copy, u, b, false);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  // The building reading is for a candidate without buildings whose sub-building had number parts
  // to begin with.
  if (c.GetBuildingCount() != 0 || c.GetSubBuildingPartCount(u) == 0) return false;
  if (!a.IsEmpty()) {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrExpandSubBuildingRange, kSet);
    const std::uint64_t nb = copy.MoveSubBuildingToBuilding(u);
    // If the move gives no building entry, the lower-end copy is left without a rule pass and the
    // upper end is still tried. The same failure at the upper end returns false.
    if (nb < copy.GetBuildingCount()) {
      setNumber(copy, nb, a, true);
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
  }
  CandidateRecord& copy = AppendTwoBitCopy(c, kGbrExpandSubBuildingRange, kGbrExpandSubBuildingRangeEnd);
  const std::uint64_t nb = copy.MoveSubBuildingToBuilding(u);
  if (nb >= copy.GetBuildingCount()) return false;
  setNumber(copy, nb, b, true);
  return ApplyCandidateRulesGuarded(copy);
}

// Takes a plain number off the end of the name: GARDEN FLAT 3 becomes GARDEN FLAT with the number
// 3. Unlike the trailing-number rule for buildings, the last word must be digits throughout, so 3A
// stays.
bool CountryProcessorGBR::SplitNumberFromSubBuildingName(CandidateRecord& c, std::uint64_t u) {
  if (IsRuleBlocked(c, kGbrSplitNumberFromSubBuildingName, kSet) ||
      u >= c.GetSubBuildingCount()) {
    return false;
  }
  UniString last(m_pAllocator), rest(m_pAllocator);
  CutAtLastBlank(c.GetSubBuildingElementList(u, 1).JoinText(), last, rest);
  if (!IsDigitsOnly(last)) return false;
  const UniString h = SubBuildingNumberText(c, u);
  // The old number text goes in front of the name, because the new number overwrites the first
  // part's number below and the old one would be lost.
  rest.PrependN(h, static_cast<std::int32_t>(h.GetUnitLength()));
  CandidateRecord& copy = AppendRuleCopy(c, kGbrSplitNumberFromSubBuildingName, kSet);
  copy.SetSubBuildingElementListText(u, 1, rest);
  if (copy.GetSubBuildingPartCount(u) == 0) copy.AddSubBuildingPart(u);
  copy.SetSubBuildingPartElementListText(u, 0, 0, last);
  return ApplyCandidateRulesGuarded(copy);
}

// Works in two ways. A building with content hands its number parts to the street and the copy
// gets a rule pass; otherwise a number at the end of the building name becomes a new street part
// and the copy waits for the matching.
bool CountryProcessorGBR::MoveBuildingNumberToStreet(CandidateRecord& c, std::uint64_t b,
                                                    std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrMoveBuildingNumberToStreet, kSet) || b >= c.GetBuildingCount() ||
      s >= c.GetStreetCount()) {
    return false;
  }
  if (!c.IsBuildingElementListEmpty(b, 2) || !c.IsBuildingElementListEmpty(b, 3)) return false;
  if (c.HasBuildingContent(b)) {
    // A candidate that carries the demote bit does not hand over its parts. The path through the
    // name below does not look at this bit.
    if ((c.m_aui64RuleSets[kSet] >> kGbrDemoteNumberedStreet & 1u) != 0) return false;
    CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveBuildingNumberToStreet, kSet);
    copy.MovePartsFromBuildingToStreet(b, s);
    return ApplyCandidateRulesGuarded(copy);
  }
  const UniString name = c.GetBuildingElementList(b, 1).JoinText();
  const std::uint32_t n = name.GetUnitLength();
  // The name must end in a digit, so ROSE HOUSE 12A is left alone here.
  if (n == 0 || !IsAsciiDigitUnit(name.GetUnits()[n - 1]) ||
      (name.GetClassFlags() & 0x200000u) != 0) {
    return false;
  }
  UniString last(m_pAllocator), rest(m_pAllocator);
  CutAtLastBlank(name, last, rest);
  // The number must be the name's sole one and its word must start with a digit: ROSE HOUSE 12
  // passes, 2 ROSE HOUSE 12 and BLOCK A1 do not.
  if (HoldsDigit(rest) || last.IsEmpty() || !IsAsciiDigitUnit(last.GetUnits()[0])) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveBuildingNumberToStreet, kSet);
  // The number is added as a new part, so number parts that the street already has are kept.
  const std::uint64_t part = copy.AddStreetPart(s, 0, 0);
  copy.SetStreetPartElementListText(s, part, 0, last);
  copy.SetBuildingElementListText(b, 1, rest);
  // The copy waits for the matching without a rule pass of its own.
  return !IsCandidateCountWithinLimit();
}

// Offers two readings of a number such as 3/1. First the whole text becomes a building. If that
// pass returns false and the street text itself begins with a number, the text becomes a
// sub-building and the street's own number becomes the house number.
bool CountryProcessorGBR::MoveSlashHouseNumberToBuilding(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrMoveSlashHouseNumberToBuilding, kSet) || s >= c.GetStreetCount()) {
    return false;
  }
  const UniString h = HouseNumberText(c, s);
  if (!HasMarkAfterFirst(h, u'/')) return false;
  {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveSlashHouseNumberToBuilding, kSet);
    // The new building takes over the street's token positions, so it stands where the number was
    // written.
    copy.AddBuilding(h, c.GetStreetTokenInfo1(s), c.GetStreetTokenInfo2(s));
    copy.ClearStreetParts(s);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  UniString w(m_pAllocator), rest(m_pAllocator);
  CutAtFirstBlank(c.GetStreetElementList(s, 2).JoinText(), w, rest);
  const bool looksLikeNumber =
      !w.IsEmpty() && w.FindChar(u' ', 0) < 0 && IsAsciiDigitUnit(w.GetUnits()[0]);
  // With 3/1 before 25 HIGH STREET, the copy gets sub-building 3/1, house number 25 and street
  // HIGH STREET. A candidate that already has a sub-building is left alone.
  if (!looksLikeNumber || c.GetSubBuildingCount() != 0) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveSlashHouseNumberToBuilding, kSet);
  copy.AddSubBuilding(h, c.GetStreetTokenInfo1(s));
  // The old parts go before the new one is added, so that 25 is the street's single number.
  copy.ClearStreetParts(s);
  const std::uint64_t part = copy.AddStreetPart(s, 0, 0);
  copy.SetStreetPartElementListText(s, part, 0, w);
  copy.SetStreetElementListText(s, 2, rest);
  return ApplyCandidateRulesGuarded(copy);
}

// Reads 12/14 as the range 12-14 when the second number is 1 to 10 above the first.
bool CountryProcessorGBR::TurnSlashHouseNumberIntoRange(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrTurnSlashHouseNumberIntoRange, kSet) || s >= c.GetStreetCount()) {
    return false;
  }
  UniString h = HouseNumberText(c, s);
  if (!HasMarkAfterFirst(h, u'/')) return false;
  const std::int32_t slash = h.FindChar(u'/', 1);
  const UniString a = UniString::ConstructLeft(h, slash);
  const UniString b = UniString::ConstructSubstring(h, slash + 1, -1);
  // Both sides must be digits alone, so 12A/14 is left alone, and so is a first number of 0.
  if (!IsDigitsOnly(a) || !IsDigitsOnly(b) || a.EqualsAscii("0")) return false;
  bool okA = false, okB = false;
  const std::uint32_t va = a.ToUnsigned(&okA);
  const std::uint32_t vb = b.ToUnsigned(&okB);
  // Unsigned 32-bit difference: b below a wraps far above 10.
  const std::uint32_t difference = vb - va;
  // 12/14 differs by 2 and passes. 12/12 gives 0, 12/30 gives 18, and 14/12 wraps to 4294967294,
  // so all three are turned down by this one test.
  if (difference < 1 || difference > 10) return false;
  // The two sides were copied out before the text is changed. Both are pure digits, so this slash
  // is the sole one in the text.
  h.ReplaceCodePoint(u'/', u'-');
  CandidateRecord& copy = AppendRuleCopy(c, kGbrTurnSlashHouseNumberIntoRange, kSet);
  if (copy.GetStreetPartCount(s) == 0) copy.AddStreetPart(s, 0, 0);
  copy.SetStreetPartElementListText(s, 0, 0, h);
  return ApplyCandidateRulesGuarded(copy);
}

// The street index comes first here but second in the call that moves the parts; swapping them
// would compile without complaint, as both have the same type.
bool CountryProcessorGBR::MoveSubBuildingNumberToStreet(CandidateRecord& c, std::uint64_t s,
                                                       std::uint64_t u) {
  if (IsRuleBlocked(c, kGbrMoveSubBuildingNumberToStreet, kSet) || s >= c.GetStreetCount() ||
      u >= c.GetSubBuildingCount()) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveSubBuildingNumberToStreet, kSet);
  copy.MovePartsFromSubBuildingToStreet(u, s);
  // Whether the entry was empty is read from the unchanged candidate, while the index is tested
  // against the copy, which the move has already altered.
  if (c.AreSubBuildingElementsEmpty(u) && u < copy.GetSubBuildingCount()) {
    EraseSubBuildingEntry(copy, u);
  }
  return ApplyCandidateRulesGuarded(copy);
}

// Makes up to two copies: one adds the joined number text as a new sub-building, the other moves
// the street's parts over as they are. The second is made when the first pass returns false.
bool CountryProcessorGBR::MoveHouseNumberToSubBuilding(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrMoveHouseNumberToSubBuilding, kSet) || s >= c.GetStreetCount()) {
    return false;
  }
  const UniString h = HouseNumberText(c, s);
  // Taken from the candidate before any change, so both copies decide alike whether the street
  // entry goes.
  const bool bare = c.IsStreetEntryBare(s, false);
  const auto statusCodes = [&](CandidateRecord& copy) {
    // The copy takes over the candidate's second status codes, and then digits 8 and 14 are set to
    // 8. The order matters, since the assignment would overwrite the two digits.
    copy.m_secondStatusCodes.Assign(c.m_secondStatusCodes);
    copy.m_secondStatusCodes.SetDigit2(8, 8);
    copy.m_secondStatusCodes.SetDigit2(14, 8);
  };
  {
    CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveHouseNumberToSubBuilding, kSet);
    copy.AddSubBuilding(h, 0);
    copy.ClearStreetParts(s);
    // The entry is erased after its parts are dealt with, because s no longer names this street
    // afterwards.
    if (bare) EraseStreetEntry(copy, s);
    statusCodes(copy);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  // This reading sets its own bit, while the block test at the top looks at the bit of the first
  // reading.
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveHouseNumberToSubBuildingLevel, kSet);
  copy.MoveStreetPartsToNewSubBuilding(s);
  if (bare) EraseStreetEntry(copy, s);
  statusCodes(copy);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::MoveHouseNumberToNewBuilding(CandidateRecord& c, std::uint64_t s) {
  if (IsRuleBlocked(c, kGbrMoveHouseNumberToNewBuilding, kSet) || s >= c.GetStreetCount()) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveHouseNumberToNewBuilding, kSet);
  // The entry must exist before the move, which needs its index as the target.
  const std::uint64_t b = copy.AddBuildingEntry(0x41, 0, 0);
  copy.MovePartsFromStreetToBuilding(s, b);
  // Without this, a street left without parts would still give its old number through list 7, and
  // the number would stand on both street and building.
  copy.GetStreetElementList(s, 7).Clear();
  // The copy waits for the matching without a rule pass of its own.
  return !IsCandidateCountWithinLimit();
}

}  // namespace QV
