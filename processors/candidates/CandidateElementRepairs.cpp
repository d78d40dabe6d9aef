// Repairs of a candidate's element assignments before the candidate rules
// run: a house number that is really the postal code, and country fixes of
// streets, localities, delivery services, buildings and sub-buildings.

#include "processors/base/CountryProcessor.h"
#include "text/UniStringClassTests.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

// Accepts ASCII digits only; full-width and other Unicode digits fail, and so do the texts that
// IsDigitText checks with it.
bool IsAsciiDigitCode(std::uint32_t c) { return c >= u'0' && c <= u'9'; }

// True for a non-empty text of ASCII digits only.
bool IsDigitText(const UniString& text) {
  // An empty text is refused here, so callers that split a text in two need no extra test for a
  // missing half.
  if (text.IsEmpty()) return false;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
    if (!IsAsciiDigitCode(text.CodePointAt(i))) return false;
  }
  return true;
}


// The separators of a three-character sub-building number ("A-1", "3/F").
bool IsNumberSeparator(std::uint32_t c) {
  switch (c) {
    case u' ': case u'#': case u'&': case u'\'': case u'(': case u')': case u',': case u'-':
    case u'.': case u'/': case u':': case u';': case u'^': case u'_': case u'`': case u'{':
    case u'}':
      return true;
    default:
      return false;
  }
}

// True when the number part of a Hong Kong sub-building ("12A", "A1-B2",
// "3/F") can stand before its Chinese designator.
bool IsHongKongUnitNumber(const UniString& h) {
  const std::uint32_t n = h.GetCharLength();
  // A single character of any kind is accepted, as is a number of any length.
  if (IsDigitText(h) || n == 1) return true;
  if (n == 3 && IsNumberSeparator(h.CodePointAt(1))) return true;
  // For "12A" the two leading digits are removed and "A" is left, so it passes; "A12" passes by
  // its trailing digits. "AB1" leaves two characters and fails.
  if (IsAsciiLettersAndDigits(h)) {
    // Without its leading digit run (or, when it starts with a letter, its
    // trailing one) exactly one character is left.
    std::int32_t digits = 0;
    const std::int32_t length = static_cast<std::int32_t>(n);
    if (IsAsciiDigitCode(h.FirstCodePoint())) {
      while (digits < length && IsAsciiDigitCode(h.CodePointAt(digits))) ++digits;
    } else {
      while (digits < length && IsAsciiDigitCode(h.CodePointAt(length - 1 - digits))) ++digits;
    }
    return length - digits == 1;
  }
  // Whatever is not plain letters and digits can still pass as a dashed pair; the method gets its
  // own copy because it takes its text by value.
  return CountryProcessor::IsDashedLetterDigitPair(UniString(h.GetAllocator(), h));
}

// "... PHASE II" written with a decimal phase number into `out`; false when
// the text has no phase word followed by a Roman numeral.
bool DecimalPhaseText(const UniString& text, UniString& out) {
  // The search is for upper-case letters, so callers pass text that went through UpperTrimmed. The
  // offset of 6 below is the length of "PHASE " with its blank.
  const std::int32_t p = text.FindAscii("PHASE ", 0);
  if (p < 0) return false;
  UniString head = UniString::ConstructLeft(text, p);
  head.TrimFull();
  UniString rest = UniString::ConstructSubstring(text, p + 6, -1);
  rest.TrimFull();
  bool valid = false;
  const std::uint32_t value = rest.ParseRomanNumeral(&valid);
  // "GARDEN PHASE II" gives "GARDEN PHASE 2". A phase already written in decimal is no Roman
  // numeral, so the function returns false and the entry keeps its text.
  if (!valid || value == 0) return false;
  out = head;
  if (!out.IsEmpty()) out.AppendAscii(" ");
  out.AppendAscii("PHASE ");
  out.Append(UniString::ConstructFromNumber(text.GetAllocator(), value));
  return true;
}

// The trimmed, upper-cased text of a building or sub-building entry.
UniString UpperTrimmed(UniString text) {
  text.TrimFull();
  ToUpperIfLower(text);
  return text;
}

// One value for "no such entry", so that the Spanish level repair can compare its three lookups in
// the same way.
constexpr std::uint64_t kAbsent = AddressRecord::kNotFound;

// The first sub-building entry whose level flags hold `level`; kAbsent when
// none does.
std::uint64_t SubBuildingOfLevel(const CandidateRecord& candidate, std::uint32_t level) {
  const std::uint64_t i = candidate.FindSubBuildingEntryByLevel(level, false);
  // Any result at or beyond the count is turned into kAbsent, so callers need no range check of
  // their own.
  return i < candidate.GetSubBuildingCount() ? i : kAbsent;
}

// The designator words a Spanish sub-building may start with.
bool IsListedSpanishDesignator(const UniString& word) {
  for (const char* listed : {"ESCALERA", "PLANTA", "PUERTA", "ESC", "PL"}) {
    if (word.EqualsAscii(listed)) return true;
  }
  return false;
}

// A Vietnamese "number name" text ("12 34") becomes a new level-1 street
// whose house number is the first word; false when the text (commas read
// as blanks) is not of that shape.
bool AddNumberedStreet(CandidateRecord& candidate, UniString text) {
  // The text arrives by value, so this clean-up does not reach the caller, who may still need the
  // commas. "12,34" is read as "12 34", giving house number "12" and street name "34".
  text.ReplaceCodePoint(u',', u' ');
  text.CollapseRuns(u' ');
  UniString rest(text.GetAllocator(), text);
  const UniString first = UniString::TakeFirstWord(rest);
  rest.TrimFull();
  if (text.FindChar(u' ', 0) < 0 || !IsDigitText(first) || !IsDigitText(rest)) return false;
  const std::uint64_t s = candidate.AddStreetEntry(kAddedLevel1, 0x80, 1);
  candidate.SetStreetElementListText(s, 2, rest);
  const std::uint64_t part = candidate.AddStreetPart(s, 0, 0);
  candidate.SetStreetPartElementListText(s, part, 0, first);
  return true;
}

}  // namespace

// Accepts a text such as "A1-B2": more than two characters, with the first dash neither at the
// start nor at the end. Blanks around the dash are trimmed, so "A1 - B2" is treated alike. Each
// half is then tested separately.
bool CountryProcessor::IsDashedLetterDigitPair(UniString text) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  const std::int32_t dash = text.FindChar(u'-', 0);
  if (length <= 2 || dash <= 0 || dash == length - 1) return false;
  UniString head = UniString::ConstructLeft(text, dash);
  UniString tail = UniString::ConstructSubstring(text, dash + 1, -1);
  head.TrimFull();
  tail.TrimFull();
  return IsAsciiLettersAndDigits(head) && IsAsciiLettersAndDigits(tail);
}

// Joins the texts of two locality entries into entry b and removes entry a. Both must exist, be
// different and agree in token infos 1 and 3; otherwise nothing changes and the result is false.
// After true the entry numbers may have shifted, so indices held by the caller must not be used
// again.
bool CountryProcessor::MergeLocalityEntryPair(CandidateRecord& candidate, std::uint64_t a,
                                              std::uint64_t b) {
  const std::uint64_t count = candidate.GetLocalityCount();
  if (a >= count || b >= count || a == b ||
      candidate.GetLocalityTokenInfo3(a) != candidate.GetLocalityTokenInfo3(b) ||
      candidate.GetLocalityTokenInfo1(a) != candidate.GetLocalityTokenInfo1(b)) {
    return false;
  }
  UniString first(m_pAllocator);
  UniString second(m_pAllocator);
  candidate.GetLocalityText(a, first, false);
  candidate.GetLocalityText(b, second, false);
  UniString joined(m_pAllocator);
  // The smaller token info 2 decides which text comes first; when both are equal, the text of b
  // leads.
  if (candidate.GetLocalityTokenInfo2(a) < candidate.GetLocalityTokenInfo2(b)) {
    joined = first;
    joined.AppendAscii(" ");
    joined.Append(second);
  } else {
    joined = second;
    if (!joined.EndsWithAscii(" ")) joined.AppendAscii(" ");
    joined.Append(first);
  }
  // Both texts were copied out before b is cleared. Entry a is removed last, because removing it
  // earlier could shift b to another index.
  candidate.ClearLocalityEntry(b);
  candidate.SetLocalityElementListText(b, 1, joined);
  candidate.RemoveLocalityEntry(a);
  return true;
}

// True when the text, case aside, is a delivery-service word of the
// country's reference data; the text itself is left as it is.
bool CountryProcessor::IsKnownDeliveryServiceWord(const UniString& text) {
  UniString word(text);
  return FindDeliveryServiceWord(word);
}

// Folds one of two level-1 localities into the entry of level flag 0x2 or, failing that, 0x4. This
// needs at least three entries: two competing for level 1 and the target. The method stops at the
// first merge, since k, i and j may be out of date after it.
bool CountryProcessor::MergeCzechLocalities(CandidateRecord& candidate) {
  const std::uint64_t count = candidate.GetLocalityCount();
  if (count <= 2) return false;
  std::uint64_t k = candidate.FindLocalityEntryByLevel(0x2, true);
  if (k >= count) k = candidate.FindLocalityEntryByLevel(0x4, true);
  if (k >= count) return false;
  for (std::uint64_t i = 0; i < count; ++i) {
    // The flags must equal 0x1 exactly; an entry that carries further bits is not a candidate for
    // merging.
    if (candidate.GetLocalityLevelFlags(i) != 0x1) continue;
    for (std::uint64_t j = i + 1; j < count; ++j) {
      if (candidate.GetLocalityLevelFlags(j) != 0x1) continue;
      // The earlier entry is tried first and the later one only if that pair does not match. With
      // flags 1, 2, 1 the pairs tried are 0 into 1, then 2 into 1.
      if (MergeLocalityEntryPair(candidate, i, k) || MergeLocalityEntryPair(candidate, j, k)) {
        return true;
      }
    }
  }
  return false;
}

// Works in two passes. Buildings only get their Roman phase number rewritten in decimal.
// Sub-buildings get the same, and those without a phase word are split into a number and a Chinese
// designator.
void CountryProcessor::RepairHongKongEntries(CandidateRecord& candidate) {
  for (std::uint64_t i = 0; i < candidate.GetBuildingCount(); ++i) {
    UniString text(m_pAllocator);
    static_cast<const AddressRecord&>(candidate).GetBuildingText(i, text, false, false);
    UniString phase(m_pAllocator);
    if (!DecimalPhaseText(UpperTrimmed(text), phase)) continue;
    // The phase text replaces the whole entry, so parts and lists are emptied first; anything left
    // there would stand beside the rewritten text.
    candidate.ClearBuildingParts(i);
    candidate.ClearBuildingEntry(i);
    candidate.SetBuildingElementListText(i, 1, phase);
    candidate.m_ui32ProcessorFlags |= 0x1000;
  }
  for (std::uint64_t i = 0; i < candidate.GetSubBuildingCount(); ++i) {
    UniString raw(m_pAllocator);
    static_cast<const AddressRecord&>(candidate).GetSubBuildingText(i, raw, false);
    const UniString text = UpperTrimmed(raw);
    if (text.IsEmpty()) continue;
    UniString phase(m_pAllocator);
    if (text.FindAscii("PHASE ", 0) >= 0) {
      // A sub-building with a phase word never reaches the split below, whether or not its numeral
      // could be read.
      if (!DecimalPhaseText(text, phase)) continue;
      candidate.ClearSubBuildingParts(i);
      candidate.ClearSubBuildingEntry(i);
      candidate.SetSubBuildingElementListText(i, 1, phase);
      candidate.m_ui32ProcessorFlags |= 0x4000;
      continue;
    }
    const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
    // Only an entry without parts whose last character lies above U+2DFF is split. The empty test
    // above keeps length - 1 valid.
    if (candidate.GetSubBuildingPartCount(i) != 0 || text.CodePointAt(length - 1) <= 0x2DFF) {
      continue;
    }
    std::int32_t j = 0;
    while (j < length && text.CodePointAt(j) <= 0xFE) ++j;
    // The split point is the first character above U+00FE. At position 0 the text starts with the
    // designator and there is no number to move.
    if (j <= 0 || j >= length) continue;
    UniString number = UniString::ConstructLeft(text, j);
    UniString designator = UniString::ConstructSubstring(text, j, -1);
    number.TrimFull();
    designator.TrimFull();
    if (number.IsEmpty() || !IsHongKongUnitNumber(number)) continue;
    // Both pieces are local copies by now, so clearing the entry loses nothing. They come from the
    // upper-cased text, so a number "12a" is stored as "12A".
    candidate.ClearSubBuildingEntry(i);
    candidate.SetSubBuildingElementListText(i, 1, designator);
    const std::uint64_t part = candidate.AddSubBuildingPart(i);
    candidate.SetSubBuildingPartElementListText(i, part, 0, number);
  }
}

// Moves sub-buildings to the level their flag bits call for and fills the skipped levels with
// empty entries. It needs an entry of level flag 0x1 and none of 0x4: without the first there is
// nothing to move, and with the second the third level is already taken.
void CountryProcessor::RepairSpanishSubBuildingLevels(CandidateRecord& candidate) {
  const std::uint64_t t = SubBuildingOfLevel(candidate, 0x1);
  const std::uint64_t u = SubBuildingOfLevel(candidate, 0x2);
  const std::uint64_t v = SubBuildingOfLevel(candidate, 0x4);
  if (t == kAbsent || v != kAbsent) return;
  const auto has = [&](std::uint64_t i, std::uint32_t bit) {
    return (candidate.GetSubBuildingLevelFlags(i) & bit) != 0;
  };
  const auto addEmpty = [&](std::uint32_t levelFlags) {
    candidate.AddSubBuildingEntry(levelFlags, 0, 0);
  };
  bool relevelled = false;
  // With a level 1 entry alone, bit 0x400 without 0x80 moves it to level 2, and bit 0x100 without
  // the other two moves it to level 3. An empty entry is added for each level passed over.
  if (u == kAbsent) {
    if (has(t, 0x400) && !has(t, 0x80)) {
      candidate.SetSubBuildingLevel(t, 2);
      addEmpty(kAddedLevel1);
      relevelled = true;
    } else if (has(t, 0x100) && !has(t, 0x80) && !has(t, 0x400)) {
      candidate.SetSubBuildingLevel(t, 3);
      addEmpty(kAddedLevel1);
      addEmpty(0x42);
      relevelled = true;
    } else {
      UniString text(m_pAllocator);
      static_cast<const AddressRecord&>(candidate).GetSubBuildingText(t, text, true);
      const std::uint32_t first = text.FirstCodePoint();
      // This applies to an entry with parts, an empty list 2 and a text that starts with an ASCII
      // digit.
      if ((candidate.GetSubBuildingAttr3(t) & 0x10) != 0 &&
          candidate.GetSubBuildingPartCount(t) != 0 &&
          candidate.IsSubBuildingElementListEmpty(t, 2) && IsAsciiDigitCode(first)) {
        // A numbered sub-building of level 1 is the door of a third level.
        addEmpty(0x42);
        const std::uint64_t door = candidate.AddSubBuildingEntry(0x44, 0, 1);
        const std::uint64_t part = candidate.AddSubBuildingPart(door);
        // The text was read before t is cleared, so the number survives in the new third-level
        // entry while t stays behind as an empty first level.
        candidate.SetSubBuildingPartElementListText(door, part, 0, text);
        candidate.ClearSubBuildingEntry(t);
        candidate.SetSubBuildingAttr3(t, 1);
      } else if (m_eProcessMode != kProcessFastCompletion) {
        static_cast<const AddressRecord&>(candidate).GetSubBuildingText(t, text, false);
        text.KeepAlphanumerics(false, false);
        text.NormalizeForCompare(false);
        const UniString word = UniString::ConstructFirstWord(text);
        if (!word.IsEmpty() && !IsListedSpanishDesignator(word)) m_bUnlistedSubBuildingWord = 1;
      }
    }
  } else if (has(t, 0x400) && !has(t, 0x80)) {
    candidate.SetSubBuildingLevel(t, 2);
    candidate.SetSubBuildingLevel(u, 3);
    addEmpty(kAddedLevel1);
    relevelled = true;
  } else if (has(u, 0x100) && !has(u, 0x400)) {
    // If t carries bit 0x80 it keeps level 1, and only u moves to level 3 with an empty level 2
    // between them. Otherwise both move down.
    if (has(t, 0x80)) {
      candidate.SetSubBuildingLevel(u, 3);
      addEmpty(0x42);
    } else {
      candidate.SetSubBuildingLevel(t, 2);
      candidate.SetSubBuildingLevel(u, 3);
      addEmpty(kAddedLevel1);
    }
    relevelled = true;
  }
  if (relevelled) {
    // Sorting must wait until here: t and u are plain indices, and reordering the entries earlier
    // would make them point at others.
    candidate.SortSubBuildingEntriesByLevel();
    m_bSubBuildingLevelsChanged = 1;
  }
}

// Looks for a street among the other elements when the candidate has none. The first source is the
// second of exactly two postal code entries, the other a lone building with one part; both count
// only when their token info 3 is 1 or 4.
void CountryProcessor::RepairVietnameseStreet(CandidateRecord& candidate) {
  if (candidate.GetStreetCount() != 0) return;
  const auto marked = [](std::uint32_t token3) { return token3 == 4 || token3 == 1; };
  if (candidate.GetPostalCodeCount() == 2 && marked(candidate.GetPostalCodeTokenInfo3(1))) {
    UniString text(m_pAllocator);
    // The lists are tried from 3 down to 0 and the first filled one supplies the text.
    for (const int e : {3, 2, 1, 0}) {
      if (candidate.IsPostalCodeElementListEmpty(1, e)) continue;
      text = candidate.GetPostalCodeElementList(1, e).JoinText();
      break;
    }
    // Two digit words become a house number and a street. Any other text is kept whole as a street
    // name, with commas as blanks, so the postal code entry can be removed either way.
    if (!AddNumberedStreet(candidate, text)) {
      text.ReplaceCodePoint(u',', u' ');
      text.CollapseRuns(u' ');
      const std::uint64_t s = candidate.AddStreetEntry(kAddedLevel1, 0, 0);
      candidate.SetStreetElementListText(s, 2, text);
    }
    candidate.postalCodeEntries.RemoveAt(1);
  }
  if (candidate.GetBuildingCount() != 1 || candidate.GetBuildingPartCount(0) != 1 ||
      !marked(candidate.GetBuildingTokenInfo3(0))) {
    return;
  }
  for (int e = 1; e <= 8; ++e) {
    // List 6 may be filled; any other filled list from 1 to 8 means the building has a text of its
    // own and is left alone.
    if (e != 6 && !candidate.IsBuildingElementListEmpty(0, e)) return;
  }
  UniString text(m_pAllocator);
  candidate.GetBuildingText(0, text, true);
  // Unlike the postal code above, the building is removed only when its text really was two digit
  // words; otherwise it stays.
  if (AddNumberedStreet(candidate, text)) candidate.buildingEntries.RemoveAt(0);
}

// The postal code check runs first, then the fixes of the country, then the delivery-service
// steps, and Hong Kong last. The steps after the switch apply whatever case was taken, except
// after a Czech or Slovak merge, which returns at once.
void CountryProcessor::RepairCandidateElements(CandidateRecord& candidate) {
  const bool hasStreet = candidate.GetStreetCount() != 0;
  // Both values describe the candidate on entry; they are not read again when the postal code step
  // below clears the street parts.
  const bool hasNumber = hasStreet && candidate.GetStreetPartCount(0) != 0;

  // A house number that repeats the postal code is the postal code.
  if (hasNumber && candidate.GetPostalCodeCount() != 0) {
    UniString house(m_pAllocator);
    candidate.GetStreetText(0, house, true);
    UniString postal(m_pAllocator);
    for (const int e : {3, 2, 1, 0}) {
      if (candidate.IsPostalCodeElementListEmpty(0, e)) continue;
      postal = candidate.GetPostalCodeElementList(0, e).JoinText();
      break;
    }
    const std::uint32_t length = postal.GetCharLength();
    // The code must have at least five characters and reach m_bPostalCodeLength, so a house number
    // "1010" beside the postal code "1010" is kept, while "75008" beside "75008" can be removed.
    if (length >= 5 && length >= m_bPostalCodeLength && SameUnits(postal, house)) {
      // The number is stored as residue before the parts are cleared, so the input text is not
      // lost from the candidate.
      const std::uint64_t r = candidate.AddResidueEntry(0x80000000u, 0);
      candidate.SetResidueElementListText(r, 1, house);
      candidate.ClearStreetParts(0);
    }
  }

  switch (m_eCountry) {
    case Country::kARE:
      if (hasStreet &&
          (candidate.GetBuildingCount() != 0 || candidate.GetOrganizationCount() != 0)) {
        m_bStreetContext = 0;
      }
      break;
    case Country::kTWN:
      for (std::uint64_t i = 0; i < candidate.GetStreetCount(); ++i) {
        if (candidate.IsStreetElementListEmpty(i, 9)) continue;
        UniString text = candidate.GetStreetElementList(i, 9).JoinText();
        if (VariantPatternBuilder::ReplaceCjkNumerals(text)) {
          candidate.SetStreetElementListText(i, 9, text);
        }
      }
      break;
    case Country::kCHE:
      if (hasStreet && candidate.IsStreetElementListEmpty(0, 2) &&
          !candidate.IsStreetElementListEmpty(0, 3)) {
        UniString text(m_pAllocator);
        candidate.GetFullStreetText(0, text);
        // Only a single word of more than three characters is taken as the name, so a bare type
        // such as "RUE" stays in list 3.
        if (text.FindChar(u' ', 0) < 0 && text.GetCharLength() > 3) {
          candidate.SetStreetElementListText(0, 2, text);
          candidate.GetStreetElementList(0, 3).Clear();
        }
      }
      break;
    case Country::kCZE:
    case Country::kSVK:
      // A merge ends the repairs of this candidate.
      if (MergeCzechLocalities(candidate)) return;
      break;
    case Country::kESP:
      if (m_bSubBuildingOption != 0) RepairSpanishSubBuildingLevels(candidate);
      break;
    case Country::kITA:
      // A house number of two digit words gives its first word to the name: "STRADA" with "10 25"
      // becomes "STRADA 10" with number "25". Lists 4 and 6 must be empty, because their words
      // follow the name and would otherwise come after the added number.
      if (hasNumber && candidate.GetBuildingCount() == 0 &&
          candidate.IsStreetElementListEmpty(0, 4) && candidate.IsStreetElementListEmpty(0, 6)) {
        UniString house(m_pAllocator);
        candidate.GetStreetText(0, house, true);
        if (house.FindChar(u' ', 0) < 0) break;
        UniString first = UniString::TakeFirstWord(house);
        house.TrimFull();
        if (!IsDigitText(first) || !IsDigitText(house)) break;
        UniString name = candidate.GetStreetElementList(0, 2).JoinText();
        name.AppendAscii(" ");
        name.Append(first);
        candidate.SetStreetElementListText(0, 2, name);
        candidate.SetStreetPartElementListText(0, 0, 0, house);
      }
      break;
    case Country::kLUX:
      // A first word "R" or "R." is the type before the name, and the text of list 4 then belongs
      // to the name: "R. DE LA" with "GARE" becomes type "R." and name "DE LA GARE".
      if (hasStreet && candidate.IsStreetElementListEmpty(0, 3) &&
          candidate.IsStreetElementListEmpty(0, 5) && candidate.IsStreetElementListEmpty(0, 6) &&
          !candidate.IsStreetElementListEmpty(0, 4) && (candidate.GetStreetAttr1(0) & 0x8) == 0) {
        UniString name = candidate.GetStreetElementList(0, 2).JoinText();
        UniString word = UniString::TakeFirstWord(name);
        // The comparison uses an upper-cased copy, so the word stored in list 3 keeps the case it
        // was entered in.
        UniString upper(m_pAllocator, word);
        ToUpperIfLower(upper);
        if (!upper.EqualsAscii("R") && !upper.EqualsAscii("R.")) break;
        name.TrimFull();
        name.AppendAscii(" ");
        name.Append(candidate.GetStreetElementList(0, 4).JoinText());
        candidate.SetStreetElementListText(0, 3, word);
        candidate.SetStreetElementListText(0, 2, name);
        candidate.GetStreetElementList(0, 4).Clear();
      }
      break;
    case Country::kMEX:
    case Country::kKWT:
      if (hasStreet && !hasNumber && candidate.GetBuildingCount() != 0) m_bNumberInBuilding = 1;
      break;
    case Country::kVNM:
      RepairVietnameseStreet(candidate);
      break;
    default:
      break;
  }

  // A delivery service split over its descriptor lists.
  if (candidate.GetDeliveryServiceCount() == 1) {
    UniString joined = candidate.GetDeliveryServiceElementList(0, 1).JoinText();
    joined.AppendAscii(" ");
    joined.Append(candidate.GetDeliveryServiceElementList(0, 2).JoinText());
    joined.TrimFull();
    // "PO" in list 1 and "BOX" in list 2 are tested together as "PO BOX". The lists change only
    // when the joined text is a known word; the trim removes the blank left over when one list is
    // empty.
    if (IsKnownDeliveryServiceWord(joined)) {
      candidate.SetDeliveryServiceElementListText(0, 1, joined);
      candidate.GetDeliveryServiceElementList(0, 2).Clear();
    }
  }

  if (m_eCountry == Country::kZAF) {
    for (std::uint64_t i = 0; i < candidate.GetDeliveryServiceCount(); ++i) {
      UniString text(m_pAllocator);
      static_cast<const AddressRecord&>(candidate).GetDeliveryServiceText(i, text, true, false);
      // Case does not matter for the comparison, but the whole text has to match.
      if (!UpperTrimmed(text).EqualsAscii("POSTNET BOX")) continue;
      // Lists 2 and 0 are emptied because the new descriptor in list 1 replaces all the words of
      // the old one.
      candidate.GetDeliveryServiceElementList(i, 2).Clear();
      candidate.GetDeliveryServiceElementList(i, 0).Clear();
      UniString suite(m_pAllocator);
      suite.AppendAscii("Postnet Suite");
      candidate.SetDeliveryServiceElementListText(i, 1, suite);
      candidate.m_ui32ProcessorFlags |= 0x400;
    }
  }
  if (m_eCountry == Country::kHKG) RepairHongKongEntries(candidate);
}

}  // namespace QV
