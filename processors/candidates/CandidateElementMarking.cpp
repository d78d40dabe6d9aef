// Candidate element marking: every element entry of a new candidate
// becomes the input terms its words are matched with. The street entries
// are handled here: the name is taken from its list, its type and
// directional words are told apart, common spellings of the house number
// are repaired and written back into the candidate, and the street's term
// is filed in the street row.

#include "processors/base/CountryProcessor.h"

#include "processors/terms/InputTermRow.h"
#include "processors/terms/TermTextRoles.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/StreetSuffixes.h"

namespace QV {
namespace {

// Trimmed when it holds white space, then upper-cased when needed.
void Normalise(UniString& text) {
  text.TrimIfSpaced();
  ToUpperIfLower(text);
}

void AppendBlank(UniString& text, const UniString& word) {
  if (!word.IsEmpty()) text.AppendWithSeparator(word, u' ');
}


bool HasDigit(const UniString& text) { return (text.GetClassFlags() & CC_DIGIT) != 0; }

bool UsesGermanSpelling(std::int32_t country) {
  return country == Country::kAUT || country == Country::kCHE || country == Country::kDEU;
}

bool IsLatinLetter(char16_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }

// The candidate's change flag for Colombian street words joined.
constexpr std::uint32_t kColombianWordsJoined = 0x40;

void AddFlag(MatchWorkspace& work, std::uint64_t c, std::uint32_t flag) {
  if (c < MatchWorkspace::kCandidateTableSize) work.m_aCandidateTable[c].m_ui32Flags |= flag;
}

}  // namespace

void CountryProcessor::MarkCandidateElements(CandidateRecord& candidate) {
  m_bCandidateElementsMarked = 1;
  std::uint64_t c = 0;
  for (std::uint64_t i = 0; i < CandidateCount(); ++i) {
    if (GetCandidate(i) == &candidate) {
      c = i;
      break;
    }
  }
  MarkPostalCodesAndLocalities(candidate, c);
  MarkProvinces(candidate, c);
  MarkStreetEntries(candidate, c);
  MarkDeliveryServices(candidate, c);
  MarkBuildingsSubBuildingsOrganizations(candidate, c);
  MarkCityStateCandidate(candidate);
  // A candidate without street-side terms is a place-only candidate; the
  // ranking switch tells that the run has one.
  if (c < kCandidateTableSize && (m_aCandidateTable[c].m_ui32Flags & 0x611f) == 0) {
    SetBit(m_candidateMarks, c);
    m_rankingSwitches.m_bPlaceOnlyCandidates = 1;
  }
}

std::uint64_t CountryProcessor::MarkStreetEntries(CandidateRecord& candidate, std::uint64_t c) {
  const std::uint64_t n = candidate.GetStreetCount();
  if (n == 0) SetResultNote(28);
  for (std::uint64_t i = 0; i < n && i < candidate.GetStreetCount(); ++i) {
    const std::uint32_t level = candidate.GetStreetLevel(i);
    if (level == AddressRecord::kNotFound || level == 0 || level > 6) continue;
    MarkStreetEntry(candidate, c, i, level);
  }
  return n;
}

void CountryProcessor::MarkStreetEntry(CandidateRecord& candidate, std::uint64_t c,
                                       std::uint64_t e, std::uint32_t level) {
  if (e >= candidate.GetStreetCount()) return;
  const std::int32_t country = m_eCountry;
  InputTerm term(m_pWorkAllocator);
  term.m_i64Level = level;
  term.m_i64SourceRow = kTermStreet;

  // Additional information: its words are filed apart, unless it is a
  // number range of the country's own form (a Brazilian kilometre mark),
  // which the street term takes.
  const UniString extra = candidate.GetStreetElementList(e, 9).JoinText();
  if (!extra.IsEmpty()) {
    UniString piece(extra);
    GetSectorWords(term, piece);
    if (term.m_ui32RangeStart == 0 && !ConsumesAdditionalInfo(candidate, e, extra)) {
      InputTerm words(m_pWorkAllocator);
      words.m_i64Level = level;
      words.m_usWorkingText = extra;
      words.m_usEntryText = extra;
      Normalise(words.m_usWorkingText);
      RegisterCandidateTerm(words, kLeftoverTermRow, c);
    }
    AddFlag(*this, c, level == 1 ? 0x4 : 0x2000);
  }

  // The name: list 2, else list 0 (which then moves to list 2).
  UniString name = candidate.GetStreetElementList(e, 2).JoinText();
  if (!name.IsEmpty()) {
    candidate.GetStreetElementList(e, 0).Clear();
  } else {
    name = candidate.GetStreetElementList(e, 0).JoinText();
    if (!name.IsEmpty()) {
      candidate.ClearStreetEntry(e);
      if (!extra.IsEmpty()) candidate.SetStreetElementListText(e, 9, extra);
      candidate.SetStreetElementListText(e, 2, name);
    }
  }
  if (!name.IsEmpty()) {
    Normalise(name);
    if (!(name.GetUnits()[0] >= u'0' && name.GetUnits()[0] <= u'9')) name.SeparateTrailingNumber();
    // A German name fused with "St." short of its R and written with its
    // stop (TORST., HAUPTST.) is the abbreviation Str.: it is compared as
    // that, as the search keys it ("Torst." no longer misses its street for
    // a short name).
    UniString restored(m_pWorkAllocator);
    if (candidate.IsStreetElementListEmpty(e, 4) && RestoreStrWithoutItsR(name, country, restored)) {
      name = restored;
    }
    // Colombian number words of the name joined ("CL 10 BIS 20" gives
    // "CL 10B 20"); the candidate notes it.
    if (country == Country::kCOL && JoinColombianStreetWords(name)) {
      candidate.m_aui32ChangeFlags[0] |= kColombianWordsJoined;
    }
  }

  const std::uint32_t attr = candidate.GetStreetAttr1(e);
  UniString& full = term.m_usWorkingText;

  // The type before the name.
  UniString before = candidate.GetStreetElementList(e, 3).JoinText();
  Normalise(before);
  if (!before.IsEmpty()) {
    if (country == Country::kGBR && (before.EqualsAscii("ST.") || before.EqualsAscii("ST"))) {
      AppendBlank(name, before);
      candidate.SetStreetElementListText(e, 2, name);
      candidate.GetStreetElementList(e, 3).Clear();
    } else if ((attr & 0x1) != 0 && !(country == Country::kTHA && IsAllDigits(before))) {
      AppendBlank(name, before);
      name.SeparateTrailingNumber();
    } else {
      StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, before,
                            kTermStreet, false, false, false);
      AppendBlank(full, before);
      term.m_usQualifierText = before;
    }
  } else if (candidate.IsStreetElementListEmpty(e, 4) && UsesGermanSpelling(country) &&
             name.FindChar(u' ', 0) > 0) {
    // "HAUS ..." names: the first word is the type.
    UniString rest(name);
    UniString first = UniString::TakeHeadAt(u' ', rest);
    if (first.EqualsAscii("HAUS")) {
      rest.TrimIfSpaced();
      candidate.SetStreetElementListText(e, 3, first);
      candidate.SetStreetElementListText(e, 2, rest);
      StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, first,
                            kTermStreet, false, false, false);
      term.m_usQualifierText = first;
      AppendBlank(full, first);
      name = rest;
    }
  }

  // The directional before the name.
  UniString leading = candidate.GetStreetElementList(e, 5).JoinText();
  Normalise(leading);
  if (!leading.IsEmpty()) {
    if ((attr & 0x4) != 0) {
      AppendBlank(name, leading);
    } else {
      StreetDirectionalWords(term.m_usLeadingQualifier, term.m_usLeadingQualifierAlt, leading,
                             kTermStreet, false);
      term.m_usQualifierText2 = leading;
      AppendBlank(full, leading);
    }
  }

  // The name, then the type after it.
  UniString after = candidate.GetStreetElementList(e, 4).JoinText();
  Normalise(after);
  AppendBlank(full, name);
  if (!after.IsEmpty() && (attr & 0x2) != 0) {
    // A type written together with the name ("HAUPTPLATZ"). The Austrian
    // "MARKT" stays the term's trailing type as well.
    if (country == Country::kAUT && after.EqualsAscii("MARKT")) {
      term.m_usTrailingDescriptor = after;
      term.m_usTrailingDescriptor.AppendAscii("^^");
    }
    name.Append(after);
    full.Append(after);
  } else if (!after.IsEmpty()) {
    StreetDescriptorWords(term.m_usTrailingDescriptor, term.m_usTrailingDescriptorAlt, after,
                          kTermStreet, false, false, false);
    AppendBlank(full, after);
    term.m_usQualifierText = after;
  }

  // The directional after the name.
  UniString trailing = candidate.GetStreetElementList(e, 6).JoinText();
  Normalise(trailing);
  if (!trailing.IsEmpty()) {
    if ((attr & 0x8) != 0) {
      name.Append(trailing);
      full.Append(trailing);
    } else {
      AppendBlank(full, trailing);
      StreetDirectionalWords(term.m_usTrailingQualifier, term.m_usTrailingQualifierAlt, trailing,
                             kTermStreet, false);
      if (term.m_usQualifierText2.IsEmpty()) term.m_usQualifierText2 = trailing;
    }
  }
  term.m_usEntryText = name;

  // The house number of the first number part.
  UniString& number = term.m_usNumberText;
  const std::uint32_t fixFlag = level == 1 ? 0x100 : 0x200;
  if (candidate.GetStreetPartCount(e) != 0) {
    number = candidate.GetStreetPartElementList(e, 0, 0).JoinText();
    if (country == Country::kGBR && CompactNumberText(number, false)) {
      candidate.SetStreetPartElementListText(e, 0, 0, number);
      candidate.m_aui32ChangeFlags[0] |= fixFlag;
    }
    if (country == Country::kIRL && number.FindChar(u'_', 0) >= 0) {
      number.ReplaceCodePoint(u'_', u'-');
      candidate.SetStreetPartElementListText(e, 0, 0, number);
      candidate.m_aui32ChangeFlags[0] |= fixFlag;
    }
    if (!candidate.IsStreetPartElementListEmpty(e, 0, 2)) {
      m_usStreetUnitWord = candidate.GetStreetPartElementList(e, 0, 2).JoinText();
    }
    if (number.IsEmpty()) number = candidate.GetStreetPartElementList(e, 0, 4).JoinText();
    const std::uint32_t n = number.GetUnitLength();
    if (n > 1 && number.GetUnits()[n - 1] == u'.') {
      number.Truncate(static_cast<std::int32_t>(number.GetCharLength()) - 1);
      candidate.SetStreetPartElementListText(e, 0, 0, number);
      candidate.m_aui32ChangeFlags[0] |= 0x100;
    }
    if (number.GetUnitLength() > 1 && number.GetUnits()[0] <= 0xFE &&
        candidate.IsStreetPartElementListEmpty(e, 0, 3)) {
      // A non-Latin tail without digits is the number's suffix.
      for (std::uint32_t i = 1; i < number.GetUnitLength(); ++i) {
        if (number.GetUnits()[i] <= 0xFF) continue;
        UniString tail(m_pWorkAllocator);
        tail.AssignSubstring(number, static_cast<std::int32_t>(i), -1);
        if (HasDigit(tail)) break;
        candidate.SetStreetPartElementListText(e, 0, country == Country::kTHA ? 4 : 3, tail);
        number.Truncate(static_cast<std::int32_t>(i));
        Normalise(number);
        candidate.SetStreetPartElementListText(e, 0, 0, number);
        candidate.SetStreetPartAttr1(e, 0, 6);
        break;
      }
    }
  }
  if (!number.IsEmpty()) {
    m_bStreetNumberSeen = 1;
    if ((attr & 0x40) != 0) m_bStreetNumberTyped = 1;
    if (m_bMaxHouseNumberDigits != 0) MoveLongHouseNumber(candidate, number);
    if (!number.IsEmpty() && country != Country::kIND && country != Country::kUSA &&
        country != Country::kMAC) {
      Normalise(number);
      const std::uint32_t n = number.GetUnitLength();
      if (n >= 3 && IsLatinLetter(number.GetUnits()[n - 1]) && number.GetUnits()[n - 2] != u'-') {
        const char16_t sign = number.GetUnits()[n - 2];
        if ((sign == u'/' && country != Country::kMEX) || sign == u'\\') {
          number.SetCodePointAt(static_cast<std::int32_t>(n - 2), u' ');
        }
      }
    }
  }
  // The number text in its country form (the number flag of the candidate
  // follows what it leaves).
  GetRouteWords(candidate, term);
  if (!number.IsEmpty() && (level == 1 || level == 2)) AddFlag(*this, c, 0x8);
  GetStreetWords(term);

  const bool named = !TermText(term).IsEmpty();
  if (!named && number.IsEmpty()) return;
  if (full.IsEmpty()) full = number;
  RegisterCandidateTerm(term, kTermStreet, c);
  if (named) AddFlag(*this, c, level == 1 ? 0x4 : 0x2000);
}

void CountryProcessor::MoveLongHouseNumber(CandidateRecord& candidate, UniString& number) {
  UniString x(m_pWorkAllocator, number);
  Normalise(x);
  if (!IsOverlongHouseNumber(x)) return;
  const std::uint64_t e = candidate.FindStreetEntryByLevel(1, false);
  if (e == AddressRecord::kNotFound || e >= candidate.GetStreetCount() ||
      candidate.GetStreetPartCount(e) == 0) {
    return;
  }
  if (m_bRedistributeText != 0 && candidate.GetPostalCodeCount() == 0 &&
      m_eCountry != Country::kCAN && m_eCountry != Country::kGBR &&
      candidate.IsStreetPartElementListEmpty(e, 0, 2) &&
      candidate.IsStreetPartElementListEmpty(e, 0, 3) && IsAllDigits(x)) {
    candidate.ClearStreetParts(e);
    const std::uint64_t p = candidate.AddPostalCodeEntry(0x1);
    candidate.SetPostalCodeElementListText(p, 3, number);
    number.AssignUnits(nullptr, 0);
    SetResultNote(24);
    return;
  }
  UniString street(m_pWorkAllocator);
  candidate.GetStreetText(e, street, true);
  if (candidate.ResidueContains(street)) return;
  candidate.ClearStreetParts(e);
  const std::uint64_t r = candidate.AddResidueEntry(0, 0);
  candidate.SetResidueElementListText(r, 1, street);
  number.AssignUnits(nullptr, 0);
  SetResultNote(24);
}

}  // namespace QV
