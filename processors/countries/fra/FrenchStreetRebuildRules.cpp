// French rules that rebuild the street entry from text the parser put
// elsewhere or left unsplit: a residue that is the real street line, the
// street's own text split into number, type and name, and the building
// name or the second locality of a record without street.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/base/EntryErasers.h"
#include "processors/countries/fra/FrenchRuleTexts.h"

namespace QV {

using namespace FrenchRuleText;

namespace {

// A new level-1 street (made by a rule); with `number`, one house-number
// part holding it.
std::uint64_t AddRuleStreet(CandidateRecord& c, const UniString* number) {
  const std::uint64_t k = c.AddStreetEntry(kRuleLevel1, 0, number != nullptr ? 1 : 0);
  // A null pointer gives a street without parts; an empty string that is not null still gets a
  // part.
  if (number != nullptr) {
    const std::uint64_t part = c.AddStreetPart(k, 0, 0);
    c.SetStreetPartElementListText(k, part, 0, *number);
  }
  return k;
}

// "N" or "N°".
bool IsNumeroWord(const UniString& word) {
  // The comparison is with capital N, so callers pass the word in upper case. 0xB0 is the degree
  // sign.
  return word.EqualsAscii("N") ||
         (word.GetCharLength() == 2 && word.FirstCodePoint() == u'N' && word.CodePointAt(1) == 0xB0);
}

}  // namespace

// Works in two ways. A street without any residue beside it has its own text split again;
// otherwise each residue is tried as the street line in a copy of its own. An s1 past the end
// means that the record has no street.
bool CountryProcessorFRA::ResidueToStreetRule(CandidateRecord& c, std::uint64_t s1) {
  using FrenchRule::kResidueToStreet;
  using FrenchRule::kSet;
  if (IsRuleBlocked(c, kResidueToStreet, kSet)) return false;
  const bool hasS1 = s1 < c.GetStreetCount();
  UniString number(m_pAllocator);
  UniString type(m_pAllocator);
  UniString name(m_pAllocator);

  if (hasS1 && c.GetResidueCount() == 0) {
    // The street's own text split again.
    if (!c.IsStreetElementListEmpty(s1, 3) || c.HasStreetContent(s1)) return false;
    CandidateRecord& copy = AppendRuleCopy(c, kResidueToStreet, kSet);
    UniString text = StreetText(c, s1, false, false);
    text.TrimFull();
    if (!SplitStreetLine(copy, text, number, type, name, true)) {
      // Takes back the copy made above. This relies on that copy still being the last candidate,
      // so nothing may be appended in between.
      m_addedCandidates.PopLast();
      return false;
    }
    copy.ClearStreetEntry(s1);
    copy.SetStreetElementListText(s1, 3, type);
    copy.SetStreetElementListText(s1, 2, name);
    text.TrimFull();
    // Nothing left over: the copy stays without a rule pass.
    if (text.IsEmpty()) return false;
    // What the split left over becomes a building at the line and position of the street.
    copy.AddBuilding(text, c.GetStreetTokenInfo1(s1), c.GetStreetTokenInfo2(s1));
    return ApplyCandidateRulesGuarded(copy);
  }

  for (std::uint64_t i = 0; i < c.GetResidueCount(); ++i) {
    // Each residue costs a candidate, so the limit is tested on every turn, and reaching it ends
    // the rule with true.
    if (!IsCandidateCountWithinLimit()) return true;
    const std::int64_t origin = c.GetResidueTokenInfo1(i);
    // Entries are erased only in the copy, so index i stays valid for c and for the next turn.
    CandidateRecord& copy = AppendRuleCopy(c, kResidueToStreet, kSet);
    UniString text = ResidueList(c, i, 0);
    // The three texts are shared by all turns and must not carry over words from the residue
    // before.
    number.TruncateTo(0);
    type.TruncateTo(0);
    name.TruncateTo(0);
    const bool split = SplitStreetLine(copy, text, number, type, name, true);
    bool withPart = false;
    bool streetDone = false;
    bool keepResidue = false;
    if (!split) {
      if (hasS1 && (origin != 4 || c.GetStreetPartCount(s1) != 0)) {
        m_addedCandidates.PopLast();
        continue;
      }
      number.TruncateTo(0);
      if (!text.IsEmpty() && EndsWithDigit(text) && !BeginsWithDigit(text)) {
        // 'LES CHARMILLES N°12': the number after "N" or "N°".
        UniString word = Upper(UniString::ConstructLastWord(text));
        // Counts the digits at the end: 'N°12' has two, which gives the numeral '12' and leaves
        // 'N°' to be tested.
        std::int32_t digits = 0;
        const std::int32_t length = static_cast<std::int32_t>(word.GetCharLength());
        while (digits < length && IsAsciiDigitUnit(word.CodePointAt(length - 1 - digits))) ++digits;
        // A word of two characters such as 'N7' is not taken apart here.
        if (length > 2 && digits > 0) {
          UniString numeral = UniString::ConstructRight(word, digits);
          word.Truncate(length - digits);
          if (IsNumeroWord(word)) {
            // Takes the whole word, sign and digits, off the text; what remains is the street
            // name.
            UniString::TakeLastWord(text);
            const std::uint64_t k = AddRuleStreet(copy, &numeral);
            copy.SetStreetElementListText(k, 2, text);
            EraseResidueEntry(copy, i);
            copy.m_aui32ChangeFlags[0] |= 0x40;
            if (ApplyCandidateRulesGuarded(copy)) return true;
            continue;
          }
        }
      }
      // No number behind an "N", so a house number is split off the text instead. An empty result
      // means a street without a part.
      SplitHouseNumber(text, number, false);
      withPart = !number.IsEmpty();
    } else if (!hasS1) {
      if (number.IsEmpty()) {
        withPart = false;
      } else if (type.IsEmpty() || m_bHouseNumberFlag == 0) {
        withPart = true;
      } else {
        c.m_bActive = 0;
        const std::uint64_t k = AddRuleStreet(copy, &number);
        copy.SetStreetElementListText(k, 3, type);
        copy.SetStreetElementListText(k, 2, name);
        EraseResidueEntry(copy, i);
        streetDone = true;
      }
    }
    if (!streetDone) {
      if (hasS1) {
        // The old street goes: to a building when it starts with a
        // building word, else to a residue.
        UniString street = StreetText(c, s1, c.GetStreetPartCount(s1) != 0, false);
        UniString first = Upper(UniString::ConstructFirstWord(street));
        first.TrimFull();
        if (IsKeyword(first, 3, true)) {
          copy.AddBuilding(street, c.GetStreetTokenInfo1(s1), 0);
          EraseStreetEntry(copy, s1);
        } else {
          copy.MoveStreetToResidue(s1, true, true);
        }
        // A successful split with a street present has not set withPart yet, so it is decided
        // here.
        withPart = !number.IsEmpty();
      }
      if (withPart) number.CollapseRuns(u'/');
      const std::uint64_t k = AddRuleStreet(copy, withPart ? &number : nullptr);
      // The new street takes the line of the residue it was made from.
      copy.SetStreetTokenInfo1(k, origin);
      if (split) {
        copy.SetStreetElementListText(k, 3, type);
        copy.SetStreetElementListText(k, 2, name);
        text.TrimFull();
        if (!text.IsEmpty()) {
          // Leftover text starting with a building word becomes a building. Other text is written
          // back into residue i, which must then survive the erase below.
          if (!IsKeyword(UniString::ConstructFirstWord(text), 3, false)) {
            copy.SetResidueElementListText(i, 0, text);
            keepResidue = true;
          } else {
            copy.AddBuilding(text, origin, c.GetResidueTokenInfo2(i));
          }
        }
      } else {
        UniString word(m_pAllocator);
        UniString code(m_pAllocator);
        // At most two sub-buildings are kept, the first at level 1 and the next at level 2, so
        // with two present the split is not tried.
        if (copy.GetSubBuildingCount() < 2 && SplitCidex(text, word, code)) {
          const std::uint64_t u =
              copy.AddSubBuildingEntry(copy.GetSubBuildingCount() == 0 ? kRuleLevel1 : kRuleLevel2,
                                       0, 1);
          copy.SetSubBuildingTokenInfo1(u, origin);
          copy.SetSubBuildingElementListText(u, 1, code);
          copy.SetSubBuildingElementListText(u, 2, word);
        } else {
          const UniString first = UniString::ConstructFirstWord(text);
          // A leading type word goes to list 3: 'RUE DE LA GARE' gives 'RUE' and the name 'DE LA
          // GARE'.
          if (IsKeyword(first, 1, true)) {
            UniString::TakeFirstWord(text);
            copy.SetStreetElementListText(k, 3, first);
          }
        }
        copy.SetStreetElementListText(k, 2, text);
      }
      // Comes last, because the steps above still address residue i.
      if (!keepResidue) EraseResidueEntry(copy, i);
    }
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  return false;
}

// A valid b decides alone: if the building text does not split, the locality is not tried. Only
// without a building does l2 come into play.
bool CountryProcessorFRA::StreetFromBuildingOrLocalityRule(CandidateRecord& c, std::uint64_t b,
                                                           std::uint64_t l2) {
  using FrenchRule::kSet;
  using FrenchRule::kStreetFromBuildingOrLocality;
  if (IsRuleBlocked(c, kStreetFromBuildingOrLocality, kSet)) return false;
  UniString number(m_pAllocator);
  UniString type(m_pAllocator);
  UniString name(m_pAllocator);
  if (b < c.GetBuildingCount()) {
    UniString text = BuildingList(c, b, 1);
    // Looked up before the split, which cuts the text down to its remainder.
    const std::int32_t comma = text.FindChar(u',', 0);
    if (!SplitStreetLine(c, text, number, type, name, false)) return false;
    CandidateRecord& copy = AppendRuleCopy(c, kStreetFromBuildingOrLocality, kSet);
    const std::uint64_t k = AddRuleStreet(copy, &number);
    copy.SetStreetElementListText(k, 3, type);
    // The first part of the building is put behind the street name and removed from the building,
    // so that its text does not appear twice.
    if (copy.GetBuildingPartCount(b) != 0) {
      name = JoinedWithBlank(name, copy.GetBuildingPartElementList(b, 0, 0).JoinText());
      copy.buildingEntries.At(b).parts.RemoveAt(0);
    }
    copy.SetStreetElementListText(k, 2, name);
    copy.SetBuildingElementListText(b, 1, text);
    // A comma with text before it withdraws the source; at index 0, or without a comma, both
    // readings stay.
    if (comma > 0) c.m_bActive = 0;
    return ApplyCandidateRulesGuarded(copy);
  }
  if (l2 >= c.GetLocalityCount()) return false;
  UniString text = LocalityList(c, l2, 1);
  // A locality that splits gives a street with number, type and name; the remaining text becomes a
  // building and the locality entry is removed.
  if (SplitLocalityStreetLine(c, text, number, type, name, true, false)) {
    CandidateRecord& copy = AppendRuleCopy(c, kStreetFromBuildingOrLocality, kSet);
    c.m_bActive = 0;
    const std::uint64_t k = AddRuleStreet(copy, &number);
    copy.SetStreetElementListText(k, 3, type);
    copy.SetStreetElementListText(k, 2, name);
    const std::uint64_t building = copy.AddBuildingEntry(kRuleLevel1, 0, 0);
    copy.SetBuildingElementListText(building, 1, text);
    copy.RemoveLocalityEntry(l2);
    return ApplyCandidateRulesGuarded(copy);
  }
  // The unsplit locality becomes the street as a whole only if no delivery service or residue is
  // present.
  if (c.GetDeliveryServiceCount() != 0 || c.GetResidueCount() != 0) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kStreetFromBuildingOrLocality, kSet);
  c.m_bActive = 0;
  copy.MoveLocalityToStreet(l2);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
