// Candidate element completion: composite texts of a candidate split into
// the element lists the matching and result steps read (descriptor and
// number of a delivery service, descriptor, name and number of a building,
// name, type and house number of a street, a sub-building off the end of a
// long street, name and sorting code of a locality), with the country hooks
// between the phases.

#include "processors/base/CountryProcessor.h"

#include "lexicon/WordClassDictionary.h"
#include "processors/base/EntryErasers.h"
#include "processors/base/PatternText.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// Bit tested in the class mask that LookupWordClass returns; SplitDeliveryServiceText accepts a
// word only when it is set.
constexpr std::uint32_t kDeliveryServiceClass = 0x400;

bool IsDigit09(std::uint32_t c) { return c >= '0' && c <= '9'; }

bool HasBlank(const UniString& text) { return text.FindChar(' ', 0) >= 0; }

void Tidy(UniString& text) {
  text.TrimIfSpaced();
  UpperCaseIfNeeded(text);
}

// Joins `b` to `a` with one blank between them.
void JoinWithBlank(UniString& a, const UniString& b) {
  if (b.IsEmpty()) return;
  if (a.IsEmpty()) {
    a.Assign(b);
    return;
  }
  const std::uint32_t n = a.GetUnitLength();
  // The early returns above guarantee that both texts hold at least one unit, so indexing the last
  // and the first unit is valid here. The blank is added only when neither side already brings
  // one.
  if (a.GetUnits()[n - 1] != u' ' && b.GetUnits()[0] != u' ') a.AppendCodePoint(' ');
  a.Append(b);
}

UniString FirstWord(const UniString& text) {
  const std::int32_t at = text.FindChar(' ', 0);
  return at < 0 ? UniString(text) : UniString::ConstructLeft(text, at);
}

// TakeTailAt cuts the tail off the text it is given, so it works on a copy and the caller's text
// stays whole.
UniString LastWord(const UniString& text) {
  UniString copy(text);
  return UniString::TakeTailAt(' ', copy);
}

// The candidate's complete numbers (street list 7, delivery-service list 5)
// move into the entry's first part sub-entry.
void MoveNumbersToParts(CandidateRecord& c) {
  for (std::uint64_t i = 0; i < c.streetEntries.Count(); ++i) {
    const UniString number = c.GetStreetElementList(i, 7).JoinText();
    if (number.IsEmpty()) continue;
    // The write below addresses part 0, so an entry without parts gets one first; an entry that
    // has parts keeps them and only its first one is written.
    if (c.GetStreetPartCount(i) == 0) c.AddStreetPart(i, 0, 0);
    c.SetStreetPartElementListText(i, 0, 0, number);
    c.GetStreetElementList(i, 7).Clear();
  }
  for (std::uint64_t i = 0; i < c.deliveryServiceEntries.Count(); ++i) {
    const UniString number = c.GetDeliveryServiceElementList(i, 5).JoinText();
    if (number.IsEmpty()) continue;
    if (c.GetDeliveryServicePartCount(i) == 0) c.AddDeliveryServicePart(i);
    c.SetDeliveryServicePartElementListText(i, 0, 0, number);
    c.GetDeliveryServiceElementList(i, 5).Clear();
  }
}

}  // namespace

// Drops every entry whose level is above 6 from the seven element kinds. Level 0 passes the test
// and stays. It runs before any index is looked up in CompleteCandidateElements, because erasing
// renumbers the entries behind the erased one.
void CountryProcessor::RemoveLevellessEntries(CandidateRecord& c) {
  auto prune = [](std::uint64_t count, auto level, auto erase) {
    // Counting down from the end means an erased entry only shifts entries that were already
    // tested. The index is unsigned, so the loop stops at 0 and uses i - 1.
    for (std::uint64_t i = count; i > 0; --i) {
      if (level(i - 1) > 6) erase(i - 1);
    }
  };
  prune(c.GetStreetCount(), [&](std::uint64_t i) { return c.GetStreetLevel(i); },
        [&](std::uint64_t i) { EraseStreetEntry(c, i); });
  prune(c.GetDeliveryServiceCount(), [&](std::uint64_t i) { return c.GetDeliveryServiceLevel(i); },
        [&](std::uint64_t i) { EraseDeliveryServiceEntry(c, i); });
  prune(c.GetBuildingCount(), [&](std::uint64_t i) { return c.GetBuildingLevel(i); },
        [&](std::uint64_t i) { EraseBuildingEntry(c, i); });
  prune(c.GetSubBuildingCount(), [&](std::uint64_t i) { return c.GetSubBuildingLevel(i); },
        [&](std::uint64_t i) { EraseSubBuildingEntry(c, i); });
  prune(c.GetOrganizationCount(), [&](std::uint64_t i) { return c.GetOrganizationLevel(i); },
        [&](std::uint64_t i) { c.organizationEntries.RemoveAt(i); });
  prune(c.GetLocalityCount(), [&](std::uint64_t i) { return c.GetLocalityLevel(i); },
        [&](std::uint64_t i) { c.localityEntries.RemoveAt(i); });
  prune(c.GetProvinceCount(), [&](std::uint64_t i) { return c.GetProvinceLevel(i); },
        [&](std::uint64_t i) { EraseProvinceEntry(c, i); });
}

// Splits a text such as "P O BOX 123" into keyword "POBOX" and rest "123". The text must hold a
// blank, otherwise the result is false with both outputs empty. When the first word is no
// delivery-service word the result is also false, but then keyword holds the normalised text and
// rest is untouched, so callers may use the outputs only after true.
bool CountryProcessor::SplitDeliveryServiceText(const UniString& text, UniString& keyword, UniString& rest,
                                                std::int32_t country) {
  // Callers may pass the same object as text and keyword; the text is then worked on in place.
  if (&keyword != &text) keyword.Assign(text);
  UpperCaseIfNeeded(keyword);
  if (HasBlank(keyword)) {
    // All spacing is dropped and set anew, so that "P O BOX 12", "PO BOX 12" and "POBOX 12" give
    // the same "POBOX 12".
    keyword.RemoveCodePoint(' ');
    UniString box(keyword.GetAllocator());
    box.AssignLatin1("BOX", 3);
    if (keyword.Find(box, 0) >= 0) {
      UniString spaced(keyword.GetAllocator());
      for (std::int32_t i = 0; i < static_cast<std::int32_t>(keyword.GetCharLength()); ++i) {
        spaced.AppendCodePoint(keyword.CodePointAt(i));
        // The blank goes in right after the X of BOX: "POBOX123" becomes "POBOX 123". A text that
        // ends in BOX gets a trailing blank, which the trim below removes, and the split then
        // fails for want of a number.
        if (i >= 2 && keyword.CodePointAt(i - 2) == 'B' && keyword.CodePointAt(i - 1) == 'O' &&
            keyword.CodePointAt(i) == 'X') {
          spaced.AppendCodePoint(' ');
        }
      }
      keyword.Assign(spaced);
    } else {
      std::int32_t digit = -1;
      for (std::int32_t i = 0; i < static_cast<std::int32_t>(keyword.GetCharLength()) && digit < 0; ++i) {
        const std::uint32_t c = keyword.CodePointAt(i);
        // Besides ASCII digits, the Roman numeral characters U+2160 to U+217F and the full-width
        // digits U+FF10 to U+FF19 start the number.
        if (IsDigit09(c) || (c >= 0x2160 && c <= 0x217F) || (c >= 0xFF10 && c <= 0xFF19)) digit = i;
      }
      if (digit < 0) {
        // Without BOX and without a digit there is no place to split; the emptied keyword makes
        // the blank search below fail and return false.
        keyword.AssignUnits(nullptr, 0);
      } else {
        UniString split = UniString::ConstructLeft(keyword, digit);
        split.AppendCodePoint(' ');
        split.Append(UniString::ConstructSubstring(keyword, digit, -1));
        keyword.Assign(split);
      }
    }
    keyword.TrimIfSpaced();
  }
  const std::int32_t p = keyword.FindChar(' ', 0);
  // This catches a text without a blank as well as one whose first character is a blank, which
  // would give an empty keyword.
  if (p <= 0) {
    keyword.AssignUnits(nullptr, 0);
    rest.AssignUnits(nullptr, 0);
    return false;
  }
  UniString word = UniString::ConstructLeft(keyword, p);
  std::uint32_t entry = 0;
  UniString probe(word);
  bool isWord = (LookupWordClass(probe, country, true, entry) & kDeliveryServiceClass) != 0;
  if (!isWord) {
    // The probe is refilled from the word, so the second lookup, with the USA words as fallback
    // for every country, starts from the same text whatever the first one did to it.
    probe.Assign(word);
    isWord = (LookupWordClass(probe, Country::kUSA, true, entry) & kDeliveryServiceClass) != 0;
  }
  if (!isWord) return false;
  rest = UniString::ConstructSubstring(keyword, p + 1, -1);
  keyword.Assign(word);
  return true;
}

// Runs the phases in a fixed order: delivery service, street hook, building, street, street parts,
// sub-buildings, locality. Complete numbers must already be in part 0 when the phases start, since
// they look there to decide whether a number is missing. A true result of AdjustCompletedElements
// ends the whole method, not just the current phase.
void CountryProcessor::CompleteCandidateElements(CandidateRecord& c) {
  RemoveLevellessEntries(c);
  MoveNumbersToParts(c);
  UniString a(m_pAllocator), b(m_pAllocator), n(m_pAllocator), w(m_pAllocator);

  // Delivery service.
  const std::uint64_t d = c.FindDeliveryServiceEntryByLevel(1, false);
  if (d < c.deliveryServiceEntries.Count()) {
    a = c.GetDeliveryServiceElementList(d, 2).JoinText();
    b = c.GetDeliveryServiceElementList(d, 1).JoinText();
    // The unsplit text of list 0 is used only when both descriptor lists are empty; otherwise list
    // 2 is joined before list 1.
    if (a.IsEmpty() && b.IsEmpty()) {
      a = c.GetDeliveryServiceElementList(d, 0).JoinText();
    } else {
      JoinWithBlank(a, b);
      a.TrimIfSpaced();
    }
    if (AdjustCompletedElements(c, d, 1, a)) return;
    n.AssignUnits(nullptr, 0);
    if (c.GetDeliveryServicePartCount(d) != 0) n = c.GetDeliveryServicePartElementList(d, 0, 0).JoinText();
    // Splitting makes sense only when exactly one side is filled: either the descriptor text also
    // carries the number, or the number also carries the descriptor ("BOX 12"). With both or
    // neither present nothing is changed.
    if (a.IsEmpty() != n.IsEmpty()) {
      const bool fromNumber = a.IsEmpty();
      w.Assign(fromNumber ? n : a);
      UniString rest(m_pAllocator);
      if (SplitDeliveryServiceText(w, a, rest, m_eCountry)) {
        // The words of list 2 were joined into the text just split, so leaving them there would
        // repeat them beside the new descriptor in list 1.
        if (!fromNumber) c.GetDeliveryServiceElementList(d, 2).Clear();
        c.SetDeliveryServiceElementListText(d, 1, a);
        if (c.GetDeliveryServicePartCount(d) == 0) c.AddDeliveryServicePart(d);
        c.SetDeliveryServicePartElementListText(d, 0, 0, rest);
      }
    }
  }
  CompleteCandidateStreets(c);
  // For Japan the work ends after the delivery service and CompleteCandidateStreets; none of the
  // phases below run.
  if (m_eCountry == Country::kJPN) return;
  CompleteCandidateElementsC(c);

  // Building.
  const std::uint64_t bi = c.FindBuildingEntryByLevel(1, false);
  // The existence test comes first, and the short-circuit in the loop then keeps an invalid index
  // from reaching the element lists. Lists 0 and 6 are left out of the test.
  bool buildingListsBlank = bi < c.buildingEntries.Count();
  for (int e : {1, 2, 3, 4, 5, 7, 8}) {
    buildingListsBlank = buildingListsBlank && c.GetBuildingElementList(bi, e).IsEmpty();
  }
  if (buildingListsBlank && !(m_eCountry == Country::kGBR && (c.m_aui64RuleSets[1] >> 24 & 1u) != 0)) {
    c.AddressRecord::GetBuildingText(bi, b, false, false);
    if (!c.HasBuildingContent(bi) && !b.IsEmpty() &&
        IsDigit09(b.CodePointAt(static_cast<std::int32_t>(b.GetCharLength()) - 1))) {
      const UniString last = LastWord(b);
      const std::int32_t len = static_cast<std::int32_t>(last.GetCharLength());
      // The last word counts as a number when it is all digits or both starts and ends with a
      // digit: "12-14" in "TOWER 12-14" is taken, while "B2" in "TOWER B2" stays in the name.
      if (IsAllDigits(last) || (len != 0 && IsDigit09(last.CodePointAt(0)) && IsDigit09(last.CodePointAt(len - 1)))) {
        const std::uint64_t part = c.AddBuildingPart(bi);
        c.SetBuildingPartElementListText(bi, part, 0, last);
        c.SetBuildingAttr1(bi, 0x20);
        // The number now sits in the new part, so it is cut from the text before descriptor and
        // name are read from what is left.
        UniString::TakeTailAt(' ', b);
      }
    }
    UniString descriptor = FirstWord(b);
    UniString probe(descriptor);
    Tidy(probe);
    // The first word is tested on a tidied copy, so the word stored in list 2 keeps its own
    // spelling. Without a known keyword the whole remaining text becomes the name in list 1.
    if (!b.IsEmpty() && IsElementKeyword(probe, m_eCountry, 3, false)) {
      const UniString word = UniString::TakeHeadAt(' ', b);
      c.SetBuildingElementListText(bi, 2, word);
    }
    c.SetBuildingElementListText(bi, 1, b);
    c.GetBuildingElementList(bi, 0).Clear();
  }

  // Street.
  std::uint64_t s1 = c.FindStreetEntryByLevel(1, false);
  if (s1 < c.streetEntries.Count()) {
    a = c.GetStreetElementList(s1, 5).JoinText();
    // For single-line input the words of list 5 are put back in front of the name: "N" and "MAIN"
    // give "N MAIN". A filled list 3 prevents this.
    if (m_bSingleLineInput != 0 && !a.IsEmpty() && c.GetStreetElementList(s1, 3).IsEmpty()) {
      JoinWithBlank(a, c.GetStreetElementList(s1, 2).JoinText());
      c.GetStreetElementList(s1, 5).Clear();
      c.SetStreetElementListText(s1, 2, a);
    }
    const std::uint64_t s2 = c.FindStreetEntryByLevel(2, false);
    // Two street entries of which one is only digits are one street and its number. With "12" on
    // level 1 and "MAIN ST" on level 2, the second gets a part "12" and moves up to level 1.
    if (s2 < c.streetEntries.Count() && !c.HasStreetContent(s1) && !c.HasStreetContent(s2)) {
      c.AddressRecord::GetStreetText(s1, b, false, false);
      if (IsAllDigits(b) && !b.IsEmpty()) {
        c.SetStreetPartElementListText(s2, c.AddStreetPart(s2, 0, 0), 0, b);
        c.SetStreetLevel(s2, 1);
        // Erasing comes last because it can renumber the entries; s2 must not be used after it,
        // and s1 is looked up again below.
        EraseStreetEntry(c, s1);
      } else {
        c.AddressRecord::GetStreetText(s2, b, false, false);
        if (IsAllDigits(b) && !b.IsEmpty()) {
          c.SetStreetPartElementListText(s1, c.AddStreetPart(s1, 0, 0), 0, b);
          EraseStreetEntry(c, s2);
        }
      }
      s1 = c.FindStreetEntryByLevel(1, false);
    }
  }
  if (s1 < c.streetEntries.Count()) {
    if (c.FindSubBuildingEntryByLevel(1, false) >= c.subBuildingEntries.Count()) {
      c.AddressRecord::GetStreetText(s1, b, false, false);
      // At least four words are required so that two remain for the street after number and
      // designator are taken: "GREAT KING STREET FLAT 3" leaves "GREAT KING STREET".
      if (b.CountWords() >= 4) {
        const UniString number = UniString::TakeTailAt(' ', b);
        if (IsAllDigits(number)) {
          UniString word = UniString::TakeTailAt(' ', b);
          UniString probe(word);
          if (IsElementKeyword(probe, m_eCountry, 4, false)) {
            const std::uint64_t u = c.AddSubBuildingEntry(0x41, 0, 1);
            c.SetSubBuildingElementListText(u, 1, word);
            c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, number);
            // The text b was built from the whole entry, so the old lists are emptied before it is
            // stored as the name. Up to here only local texts were cut, and a failed test leaves
            // the entry as it was.
            c.ClearStreetEntry(s1);
            c.SetStreetElementListText(s1, 2, b);
          }
        }
      }
    }
    a = c.GetStreetElementList(s1, 3).JoinText();
    b = c.GetStreetElementList(s1, 2).JoinText();
    if (a.IsEmpty() && b.IsEmpty() && c.GetStreetElementList(s1, 4).IsEmpty()) {
      a = c.GetStreetElementList(s1, 0).JoinText();
    } else {
      JoinWithBlank(a, b);
      JoinWithBlank(a, c.GetStreetElementList(s1, 4).JoinText());
      a.TrimIfSpaced();
    }
    UniString number(m_pAllocator);
    if (c.GetStreetPartCount(s1) != 0) number = c.GetStreetPartElementList(s1, 0, 0).JoinText();
    number.TrimIfSpaced();
    // A US number such as "#12" is stored as "12", and the change is noted in the candidate's
    // flags.
    if (m_eCountry == Country::kUSA && !number.IsEmpty() && number.CodePointAt(0) == '#') {
      number.RemoveCodePoint('#');
      c.SetStreetPartElementListText(s1, 0, 0, number);
      c.m_aui32ChangeFlags[1] |= 0x100;
    }
    if (!a.IsEmpty() && number.IsEmpty()) {
      if (AdjustCompletedElements(c, s1, 0, a)) return;
      w.Assign(a);
      if ((c.m_aui64RuleSets[0] >> 5 & 1u) == 0) {
        bool split = SplitHouseNumber(w, number, false);
        if (!split && m_eCountry == Country::kDEU) {
          // The first attempt may have changed w, so the second one for Germany, with the last
          // argument true, starts again from the full text.
          w.Assign(a);
          split = SplitHouseNumber(w, number, true);
        }
        // A limit of 0 means no limit. For Austria a longer number is also accepted when it has a
        // slash after its first character, as in "12/3/4".
        const std::uint32_t limit = m_bMaxHouseNumberLength;
        const bool fits = limit == 0 || number.GetCharLength() <= limit ||
                          (m_eCountry == Country::kAUT && number.FindChar('/', 1) >= 1);
        if (split && fits) {
          // The remaining text w already contains the words of lists 3 and 4, so they are cleared
          // before w becomes the name.
          c.GetStreetElementList(s1, 3).Clear();
          c.GetStreetElementList(s1, 4).Clear();
          c.SetStreetElementListText(s1, 2, w);
          if (c.GetStreetPartCount(s1) == 0) c.AddStreetPart(s1, 0, 0);
          c.SetStreetPartElementListText(s1, 0, 0, number);
        }
      }
    }
    const std::int32_t country = m_eCountry;
    if ((country == Country::kAUS || country == Country::kCAN || country == Country::kGBR ||
         country == Country::kNZL || country == Country::kUSA) &&
        c.GetStreetElementList(s1, 3).IsEmpty() && c.GetStreetElementList(s1, 4).IsEmpty()) {
      b = c.GetStreetElementList(s1, 2).JoinText();
      // A name of its own is only tested; the street's whole text is tested
      // when it holds a blank and then taken as the name.
      const bool fromStreetText = b.IsEmpty();
      if (fromStreetText) c.AddressRecord::GetStreetText(s1, b, false, false);
      const bool whole = fromStreetText && HasBlank(b);
      if (HasBlank(b)) {
        UniString type = LastWord(b);
        UpperCaseIfNeeded(type);
        if (IsElementKeyword(type, country, 1, true)) {
          // When the text came from the whole entry, the other lists still hold words that are now
          // in b; clearing them first avoids storing those words twice.
          if (whole) c.ClearStreetEntry(s1);
          const UniString word = UniString::TakeTailAt(' ', b);
          c.SetStreetElementListText(s1, 4, word);
          c.SetStreetElementListText(s1, 2, b);
          c.GetStreetElementList(s1, 0).Clear();
        }
      }
      // Reached with a filled list 0 only when no type was split off, since the split clears that
      // list. A single word such as "BROADWAY" thus still moves to the name list.
      if (fromStreetText && c.GetStreetElementList(s1, 0).Count() != 0) {
        c.SetStreetElementListText(s1, 2, b);
        c.GetStreetElementList(s1, 0).Clear();
      }
    }
  }
  CompleteCandidateStreetParts(c);
  CompleteCandidateSubBuildings(c);

  // Locality.
  if (m_eCountry == Country::kITA) {
    std::uint64_t best = c.localityEntries.Count();
    for (std::uint64_t i = 0; i < c.localityEntries.Count(); ++i) {
      if (c.IsLocalityEntryEmpty(i)) continue;
      // The lowest level among the non-empty entries wins, and the first one on a tie; best equal
      // to the count means none was found yet.
      if (best == c.localityEntries.Count() || c.GetLocalityLevel(i) < c.GetLocalityLevel(best)) best = i;
    }
    // With levels 4 and 3 the level 3 entry becomes level 1. If the lowest level is 2 or less,
    // nothing is changed.
    if (best < c.localityEntries.Count() && c.GetLocalityLevel(best) >= 3 && c.GetLocalityLevel(best) <= 6) {
      c.SetLocalityLevel(best, 1);
    }
  }
  const std::uint64_t l = c.FindLocalityEntryByLevel(1, false);
  if (l < c.localityEntries.Count() && c.AreLocalityElementsEmpty(l)) {
    b = c.GetLocalityElementList(l, 1).JoinText();
    if (b.IsEmpty()) b = c.GetLocalityElementList(l, 0).JoinText();
    if (!b.IsEmpty()) {
      const UniString code = UniString::TakeTailAt(' ', b);
      // Only an all-digit last word is taken as the code: "DUBLIN 4" gives name "DUBLIN" and "4"
      // in list 6. Otherwise just the local text was cut and the entry stays as it is.
      if (IsAllDigits(code) && !code.IsEmpty()) {
        c.SetLocalityElementListText(l, 1, b);
        c.SetLocalityElementListText(l, 6, code);
        c.GetLocalityElementList(l, 0).Clear();
      }
    }
  }
}

}  // namespace QV
