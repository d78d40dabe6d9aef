// Country changes of element texts before they are matched: prefixes of
// locality and province terms, leading zeros and case of input terms,
// house-number texts of street terms, the tests that take an address for a
// bare street or a Malaysian street without a number, an Irish building
// number written with a '/' joined to its building, and the Austrian
// staircase word written back as a sub-building name.

#include "processors/base/CountryProcessor.h"
#include "processors/base/ProcessorWordConstants.h"
#include "processors/terms/TermTextRoles.h"
#include "text/CharClass.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

UniString UnitsText(ZBRL::Allocator* allocator, const char16_t* units) {
  UniString text(allocator);
  text.AppendUtf16N(units, static_cast<std::int32_t>(std::char_traits<char16_t>::length(units)));
  return text;
}

// Removes each prefix of `prefixes` that the text begins with, in order.
template <std::size_t N>
void RemovePrefixes(UniString& text, const char16_t* const (&prefixes)[N]) {
  // Each prefix is tried once, on what the earlier ones left over, so a text with two of them in
  // list order loses both. The rest is kept as it stands, a leading blank included.
  for (const char16_t* prefix : prefixes) {
    const UniString p = UnitsText(text.GetAllocator(), prefix);
    if (text.StartsWith(p)) {
      text.KeepRight(static_cast<std::int32_t>(text.GetCharLength() - p.GetCharLength()));
    }
  }
}

// Thai locality and province prefixes.
constexpr const char16_t* kThaiLocalityPrefixes[] = {
    u"\u0E2D\u0E33\u0E40\u0E20\u0E2D",              // amphoe
    u"\u0E2D.",                                     // its abbreviation
    u"\u0E40\u0E02\u0E15",                          // khet
    u"\u0E15\u0E33\u0E1A\u0E25",                    // tambon
    u"\u0E15.",                                     // its abbreviation
    u"\u0E41\u0E02\u0E27\u0E07",                    // khwaeng
};
// The dot belongs to the abbreviation, so a name that merely begins with that letter keeps it.
constexpr const char16_t* kThaiProvincePrefixes[] = {
    u"\u0E08\u0E31\u0E07\u0E2B\u0E27\u0E31\u0E14",  // changwat
    u"\u0E08.",                                     // its abbreviation
};

// True for the characters a Thai house number is written with.
bool IsThaiNumberCharacter(std::uint32_t c) {
  // Besides ASCII digits these are the Roman numeral characters, the full-width digits, hyphen,
  // slash and blank.
  return (c >= u'0' && c <= u'9') || (c >= 0x2160 && c <= 0x217F) ||
         (c >= 0xFF10 && c <= 0xFF19) || c == u'-' || c == u'/' || c == u' ';
}

}  // namespace

// For a Mexican locality a leading keyword goes to `head`; for Thailand prefixes are dropped from
// the text and `head` is left untouched. Other countries and term kinds change nothing.
void CountryProcessor::SplitSearchTermPrefix(UniString& head, UniString& text, std::int64_t kind) {
  if (m_eCountry == Country::kMEX && kind == kTermLocality) {
    // `head` is filled early just to have a word to test, which is why the other branch must empty
    // it again. The blank has to lie past the first position, so a text of one word yields no head
    // even when it is a keyword.
    head = UniString::ConstructBeforeFirst(text, u' ');
    if (text.FindChar(u' ', 0) > 0 && IsElementKeyword(head, m_eCountry, 6, false)) {
      head = UniString::TakeHeadAt(u' ', text);
    } else {
      head.KeepRight(0);
    }
  } else if (m_eCountry == Country::kTHA) {
    if (kind == kTermLocality) RemovePrefixes(text, kThaiLocalityPrefixes);
    if (kind == kTermProvince) RemovePrefixes(text, kThaiProvincePrefixes);
  }
}

void CountryProcessor::NormalizeInputTermText(InputTerm& input, MatchState& state) {
  if (m_eCountry == Country::kDEU) {
    DropGermanLeadingZeros(TermText(input), state);
  } else if (m_eCountry == Country::kGBR) {
    for (UniString* text : {&TermText(input), &FullText(input), &NormalizedText(input),
                            &NormalizedKey(input), &PreDescriptor(input), &PostDescriptor(input),
                            &QualifierText(input)}) {
      ToUpperIfLower(*text);
    }
  }
}

// `texts` must hold kNumberSlots entries for Great Britain; for Germany the first one, the house
// number, is enough.
void CountryProcessor::NormalizeElementResultTexts(UniString* texts, MatchState& state) {
  if (m_eCountry == Country::kDEU) {
    DropGermanLeadingZeros(texts[0], state);
  } else if (m_eCountry == Country::kGBR) {
    for (int i = 0; i < kNumberSlots; ++i) ToUpperIfLower(texts[i]);
  }
}

// A German house number loses its leading zeros while two characters stay;
// a house number confirmed only by its input form is then a corrected one.
void CountryProcessor::DropGermanLeadingZeros(UniString& text, MatchState& state) {
  const std::uint32_t first = text.FirstCodePoint();
  // Both ASCII and full-width zeros count. "0012" becomes "12" and "007" becomes "07", while a
  // lone "0" returns here without touching the result.
  if (text.GetCharLength() < 2 || (first != u'0' && first != 0xFF10)) return;
  while (text.GetCharLength() > 2 &&
         (text.FirstCodePoint() == u'0' || text.FirstCodePoint() == 0xFF10)) {
    text.KeepRight(static_cast<std::int32_t>(text.GetCharLength()) - 1);
  }
  ElementResult& house = state.m_aResults[0];
  // Only quality 13 is changed, and it becomes 12, so a second call on the same state leaves the
  // result as the first one set it.
  if (house.m_i32Quality == 13) {
    house.m_i32Kind = 5;
    house.m_i32Quality = 12;
  }
}

// Judges the first candidate alone, and only when it has one street without parts. A street text
// that does not open with an ASCII digit sets the status digit to 4; otherwise the digit is left
// as it is.
void CountryProcessor::CheckMalaysianStreetNumber(MatchState& state) {
  if (m_eCountry != Country::kMYS || m_candidates.Count() == 0) return;
  ElementResult& house = state.m_aResults[0];
  if (house.m_i32Quality != 4 && house.m_i32Quality < 9) return;
  const CandidateRecord& candidate = m_candidates[0];
  if (candidate.GetStreetCount() != 1 || candidate.GetStreetPartCount(0) != 0) return;
  UniString text(m_pAllocator);
  candidate.GetFullStreetText(0, text);
  const std::uint32_t first = text.FirstCodePoint();
  if (first < u'0' || first > u'9') house.m_i32StatusDigit = 4;
}

// For Germany the one street must be nothing but the street word; for Ireland there must be no
// street and only very short building texts. Other countries get false.
bool CountryProcessor::IsBareStreetAddress(const CandidateRecord& record) {
  if (m_eCountry == Country::kDEU) {
    if (record.GetBuildingCount() != 0 || record.GetDeliveryServiceCount() != 0 ||
        record.GetSubBuildingCount() != 0 || record.GetOrganizationCount() != 0 ||
        record.GetStreetCount() != 1) {
      return false;
    }
    UniString text(m_pAllocator);
    record.GetFullStreetText(0, text);
    UniString reduced(m_pAllocator);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
      const std::uint32_t c = text.CodePointAt(i);
      // Blanks and signs are dropped but digits stay, so "- Strasse" reduces to STRASSE and counts
      // as bare, while "Strasse 5" gives STRASSE5 and does not.
      if (IsAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'.') reduced.AppendCodePoint(c);
    }
    reduced.ToUpper();
    return reduced.EqualsAscii("STR") || reduced.EqualsAscii("STRASSE");
  }
  if (m_eCountry == Country::kIRL) {
    if (record.GetPostalCodeCount() != 0 || record.GetDeliveryServiceCount() != 0 ||
        record.GetStreetCount() != 0 || record.GetOrganizationCount() != 0 ||
        record.GetLocalityCount() > 1) {
      return false;
    }
    for (std::uint64_t i = 0; i < record.GetBuildingCount(); ++i) {
      const UniString text = record.GetBuildingElementList(i, 1).JoinText();
      // "BLOCK " takes six characters, so the limit of 8 leaves room for one more: "BLOCK A" has 7
      // and passes, "BLOCK 12" has 8 and fails. Other building texts may have one character at
      // most.
      const std::uint32_t limit = text.StartsWithAscii("BLOCK ") ? 8 : 2;
      if (text.GetCharLength() >= limit) return false;
    }
    for (std::uint64_t i = 0; i < record.GetSubBuildingCount(); ++i) {
      if (record.GetSubBuildingElementList(i, 1).JoinText().GetCharLength() >= 2) return false;
    }
    // A record without buildings and sub-buildings skips both loops and counts as bare too.
    return true;
  }
  return false;
}

// Bits are cleared here and never set, so the mask must be filled beforehand. An empty letter list
// narrows nothing, but the Japanese step at the end runs whatever the letters are.
void CountryProcessor::NarrowStatusPositionMask(const UniString& letters, MatchState& state) {
  const bool fewElements = m_i32ElementCount <= 1 || m_eProcessMode == 2 || m_eProcessMode == 3;
  if (fewElements && !letters.IsEmpty()) {
    auto absent = [&](char16_t letter) { return letters.FindChar(letter, 0) < 0; };
    std::uint32_t& mask = m_ui32StatusPositionMask;
    if (absent(u'S')) mask &= ~0x3C0u;
    if (absent(u'D')) mask &= ~0xC00u;
    const ElementMatch* building = state.MatchAt(0, kTermBuilding);
    // In the United States a building match with a kind other than 0 keeps bit 12 even without a
    // 'B'.
    if (absent(u'B') &&
        !(m_eCountry == Country::kUSA && building != nullptr && building->m_i32Kind != 0)) {
      mask &= ~0x1000u;
    }
    // With the unit flag set an 'S' is enough to keep bit 14; without the flag the 'U' itself must
    // be there.
    if (absent(u'U') && (m_bUnitFlag == 0 || absent(u'S'))) mask &= ~0x4000u;
    if (absent(u'O')) mask &= ~0x10000u;
  }
  // The count is tested before the second row is read. 0x280 is bits 7 and 9, two of the four that
  // a missing 'S' clears above.
  if (m_eCountry == Country::kJPN && state.m_rows.Count() > 1 &&
      state.m_rows[1].m_aMatches[kTermStreet].m_i32Kind == 2) {
    m_ui32StatusPositionMask &= ~0x280u;
  }
}

// The order matters: the cuts and the Korean joining come first and the hyphens are escaped last,
// so a hyphen put in by the joining is escaped too and no earlier step meets a backslash.
void CountryProcessor::NormalizeHouseNumberTerm(const CandidateRecord& /*candidate*/,
                                                InputTerm& input) {
  UniString& text = input.m_usNumberText;
  if (m_eCountry == Country::kTHA) {
    const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
    for (std::int32_t i = 0; i < length; ++i) {
      const std::uint32_t c = text.CodePointAt(i);
      if (IsThaiNumberCharacter(c)) continue;
      // A single letter at the end belongs to the number ("12A").
      if (i == length - 1 && IsAsciiLetter(c)) break;
      // The first foreign character ends the number: "12 ABC" keeps "12 " and sets "ABC" aside in
      // the member. The blank left behind goes with the trim below.
      m_usHouseNumberRemainder = UniString::ConstructSubstring(text, i, -1);
      m_usHouseNumberRemainder.TrimFull();
      text.Truncate(i);
      break;
    }
  }
  if (!text.IsEmpty()) {
    if (text.FindChar(u' ', 0) >= 0) text.TrimFull();
    ToUpperIfLower(text);
  } else if (m_eCountry == Country::kMAC) {
    text.AppendAscii("S/N");
  }
  if ((m_eCountry == Country::kCHN || m_eCountry == Country::kHKG ||
       m_eCountry == Country::kMAC) &&
      text.HasCharAbove(0xFF)) {
    UniString first(m_pAllocator);
    UniString second(m_pAllocator);
    m_wordContext.ExtractNumbers(text, first, second);
    // The first extracted number replaces the whole text; the second is not used.
    if (!first.IsEmpty()) {
      text = first;
    } else {
      // Cut before the first wide character when it is neither the first
      // nor the last.
      const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
      std::int32_t j = 0;
      while (j < length && text.CodePointAt(j) <= 0xFE) ++j;
      // Two digits and one wide character (j = 2, length 3) stay whole; with two wide characters
      // (length 4) the text is cut to the digits.
      if (j > 0 && j < length - 1) text.Truncate(j);
    }
  }
  if (m_eCountry == Country::kKOR && text.HasCharAbove(0xFF) &&
      text.EndsWithUnits(kKeywordHO)) {
    const UniString lot = UnitsText(m_pAllocator, kKeywordBEONJI);
    const std::int32_t k = text.Find(lot, 1);
    if (k > 0) {
      const std::int32_t from = k + static_cast<std::int32_t>(lot.GetCharLength());
      // Taking one off the length drops the closing keyword, which relies on kKeywordHO being a
      // single character. "12", the lot word, "5" and the closing word become "12-5".
      const std::int32_t to = static_cast<std::int32_t>(text.GetCharLength()) - 1;
      UniString joined = UniString::ConstructLeft(text, k);
      joined.AppendAscii("-");
      joined.Append(UniString::ConstructSubstring(text, from, to - from));
      text = joined;
    }
  }
  if (m_bHyphenEscape != 0) {
    int hyphens = 0;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
      if (text.CodePointAt(i) != u'-') continue;
      ++hyphens;
      if ((hyphens & 1) == 1) {
        // The first, third and further odd hyphens get the backslash: "1-2-3" becomes "1\-2-3".
        // The insertion moves the hyphen one place on, and the extra step of `i` keeps it from
        // being counted twice.
        text.InsertAsciiN("\\", i, 1);
        ++i;
      }
    }
  }
}

// Returns false whether or not anything was joined; the effect is in the candidate and the
// registered term. The number text needs a '/' after its first character.
bool CountryProcessor::ReplaceBuildingByInputText(CandidateRecord& candidate, std::uint64_t b,
                                                  InputTerm& term, std::uint64_t c) {
  if (m_eCountry != Country::kIRL || b >= candidate.buildingEntries.Count() ||
      term.m_usNumberText.FindChar(u'/', 1) <= 0) {
    return false;
  }
  InputTerm joined(m_pWorkAllocator, term);
  UniString whole(m_pWorkAllocator);
  // The building text must be read before the entry is cleared below. "MILL" with the number text
  // "12/3" becomes "MILL 12/3".
  candidate.GetBuildingText(b, whole, false, false);
  whole.AppendWithSeparator(term.m_usNumberText, u' ');
  candidate.buildingEntries[b].parts.Clear();
  for (int e = 0; e < 10; ++e) candidate.GetBuildingElementList(b, e).Clear();
  ToUpperIfLower(whole);
  candidate.SetBuildingElementListText(b, 1, whole);
  SetTermTextAndKey(joined, whole);
  RegisterCandidateTerm(joined, kTermBuilding, c);
  return false;
}

// A failed test hands over to `general`, and nothing is changed until the last test has passed, so
// the general write-back finds the state as it came in.
void CountryProcessor::WriteSubBuildingElement(MatchState& state, const UniString& word,
                                               const UniString& value, std::uint64_t candidate) {
  // Everything but the Austrian staircase goes to the general write-back
  // of a reference sub-building value (`word` the value, `value` its code).
  auto general = [&] { StoreReferenceSubBuilding(state, word, value, candidate); };
  if (m_eCountry != Country::kAUT || !word.EqualsAscii("Stiege___") ||
      value.GetCharLength() < 2 || value.CodePointAt(1) != u'1') {
    return general();
  }
  if (candidate >= FirstCandidates().Count() + SecondCandidates().Count()) return general();
  CandidateRecord* record = GetCandidate(candidate);
  ElementMatch* sub = state.MatchAt(0, kTermSubBuilding);
  if (record == nullptr || sub == nullptr || record->GetSubBuildingCount() != 1 ||
      record->GetSubBuildingPartCount(0) == 0 || sub->m_i32Kind != 3 ||
      state.m_aResults[5].m_i32Quality != 4) {
    return general();
  }
  UniString text(m_pAllocator);
  // The qualified name calls the AddressRecord version of the method, even if CandidateRecord has
  // one of its own.
  record->AddressRecord::GetSubBuildingText(0, text, false);
  UniString upper(m_pAllocator, text);
  ToUpperIfLower(upper);
  // Only the copy is put in upper case, so "St" passes the test and is stored below in its own
  // spelling.
  if (!upper.EqualsAscii("ST")) return general();
  // The staircase word alone: the entry keeps it as its name and the match
  // is settled as a taken-over sub-building.
  record->ClearSubBuildingEntry(0);
  record->SetSubBuildingElementListText(0, 1, text);
  sub->m_i32Kind = 2;
  sub->m_i32Quality = 4;
  sub->m_i32ResolutionCode = 1;
  sub->m_bLocked = 1;
}

}  // namespace QV
