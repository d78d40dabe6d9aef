// The terms of a candidate's postal codes, localities, provinces, delivery
// services and organisations, with the tidying of the candidate itself.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Trimmed when it holds white space, then upper-cased when needed.
void Tidy(UniString& text) {
  text.TrimIfSpaced();
  ToUpperIfLower(text);
}

// The class flags are tested as one mask, so a single letter of either case or a single digit is
// enough. A text of punctuation alone, such as "--", gives false.
bool HasLetterOrDigit(const UniString& text) {
  return (text.GetClassFlags() & (CC_UPPER | CC_LOWER | CC_DIGIT)) != 0;
}

// In these five countries a postal code or locality without any letter or digit makes no term of
// its own; its builder moves the entry to the candidate's residue. In other countries such an
// entry goes on to registration.
bool MovesToResidue(std::int32_t country) {
  return country == Country::kAUS || country == Country::kCAN || country == Country::kGBR ||
         country == Country::kUSA || country == Country::kNZL;
}

void AppendBlank(UniString& text, const UniString& word) { text.AppendWithSeparator(word, u' '); }

// An index outside the candidate table is ignored, so a term can be registered for such a
// candidate without its flags being kept. Bits are only added here, so the builders may set them
// in any order.
void AddFlag(MatchWorkspace& work, std::uint64_t c, std::uint32_t flag) {
  if (c < MatchWorkspace::kCandidateTableSize) work.m_aCandidateTable[c].m_ui32Flags |= flag;
}

}  // namespace

// Blanks go in either case, hyphens and slashes only on request. With dropHyphens "123-456"
// becomes "123456"; without it the hyphen stays and "123 456" still becomes "123456".
// BuildPostalCodeTerm asks for this for Korea alone.
void MatchWorkspace::CleanPostalCodeText(UniString& text, bool dropHyphens) {
  if (text.FindChar(u' ', 0) >= 0) text.RemoveCodePoint(u' ');
  if (!dropHyphens) return;
  if (text.FindChar(u'-', 0) >= 0) text.RemoveCodePoint(u'-');
  if (text.FindChar(u'/', 0) >= 0) text.RemoveCodePoint(u'/');
}

// Both builders may move the entry they work on to the residue, which shortens the list under the
// running loop. The count is therefore read again on each round and compared with the count before
// the call.
void MatchWorkspace::MarkPostalCodesAndLocalities(CandidateRecord& candidate, std::uint64_t c) {
  for (std::uint64_t i = 0; i < candidate.postalCodeEntries.Count(); ++i) {
    const std::uint64_t before = candidate.postalCodeEntries.Count();
    BuildPostalCodeTerm(candidate, c, i);
    // When entry i has gone, the next one has slid into its place, so the index steps back to
    // visit it. For i = 0 the unsigned index wraps to its largest value and the loop's ++i brings
    // it back to 0.
    if (candidate.postalCodeEntries.Count() < before) --i;
  }
  for (std::uint64_t i = 0; i < candidate.localityEntries.Count(); ++i) {
    const std::uint32_t level = candidate.GetLocalityLevel(i);
    // Level 255 means that the entry gets no term; provinces and delivery services are skipped by
    // the same value.
    if (level == 255) continue;
    const std::uint64_t before = candidate.localityEntries.Count();
    BuildLocalityTerm(candidate, c, i, level);
    if (candidate.localityEntries.Count() < before) --i;
  }
}

// BuildProvinceTerm has no move to the residue, so the index needs no step back as it does for
// postal codes and localities.
void MatchWorkspace::MarkProvinces(CandidateRecord& candidate, std::uint64_t c) {
  for (std::uint64_t i = 0; i < candidate.provinceEntries.Count(); ++i) {
    const std::uint32_t level = candidate.GetProvinceLevel(i);
    if (level != 255) BuildProvinceTerm(candidate, c, i, level);
  }
}

void MatchWorkspace::MarkDeliveryServices(CandidateRecord& candidate, std::uint64_t c) {
  for (std::uint64_t i = 0; i < candidate.deliveryServiceEntries.Count(); ++i) {
    const std::uint32_t level = candidate.GetDeliveryServiceLevel(i);
    if (level != 255) BuildDeliveryServiceTerm(candidate, c, i, level);
  }
}

// Makes the lookup term of postal code entry i. The text is found, split and repaired by country
// first, and only then copied to the working text and normalised, so every later form rests on the
// repaired code. Repairs are recorded in the candidate's change flags.
void MatchWorkspace::BuildPostalCodeTerm(CandidateRecord& candidate, std::uint64_t c,
                                         std::uint64_t i) {
  const std::int32_t country = GetCountry();
  InputTerm term(m_pWorkAllocator);
  UniString& text = term.m_usEntryText;
  text = candidate.GetPostalCodeElementList(i, 3).JoinText();
  // List 3 is the preferred source; lists 2, 1 and 0 are tried in that order only while the text
  // is empty. The text found is written to list 3 and its old list cleared, so the candidate does
  // not hold the same code twice.
  for (int from : {2, 1, 0}) {
    if (!text.IsEmpty()) break;
    text = candidate.GetPostalCodeElementList(i, from).JoinText();
    if (from == 0) text.TrimIfSpaced();
    if (!text.IsEmpty()) {
      candidate.SetPostalCodeElementListText(i, 3, text);
      candidate.GetPostalCodeElementList(i, from).Clear();
    }
  }
  const UniString extension = candidate.GetPostalCodeElementList(i, 4).JoinText();
  // For these two countries the code has a second part, kept in m_usExtraText5. List 4 supplies it
  // if filled; otherwise it is whatever follows the fifth character: "1234567890" gives the text
  // "12345" and the extra text "67890".
  if (country == Country::kSAU || country == Country::kIRN) {
    if (!extension.IsEmpty()) {
      term.m_usExtraText5 = extension;
    } else if (text.GetCharLength() > 5) {
      // The tail must be copied before Truncate cuts it off the text.
      term.m_usExtraText5.AssignSubstring(text, 5, -1);
      term.m_usExtraText5.NormalizeForCompare(false);
      if (term.m_usExtraText5.FindChar(u' ', 0) >= 0) term.m_usExtraText5.RemoveCodePoint(u' ');
      text.Truncate(5);
    }
  }
  if (country == Country::kIRN) {
    // Every 0 becomes 5 and every 2 becomes 3, so "10203" turns into "15353". The result tells
    // whether there was anything to replace. It runs after the split, so that a change in the code
    // and one in its second part set different flags.
    auto fixDigits = [](UniString& t) {
      if (t.FindChar(u'0', 0) < 0 && t.FindChar(u'2', 0) < 0) return false;
      t.ReplaceCodePoint(u'0', u'5');
      t.ReplaceCodePoint(u'2', u'3');
      return true;
    };
    if (fixDigits(text)) candidate.m_aui32ChangeFlags[0] |= 0x1;
    if (fixDigits(term.m_usExtraText5)) candidate.m_aui32ChangeFlags[1] |= 0x2;
  }
  // Without a main code nothing is registered, even when a second part was found.
  if (text.IsEmpty()) return;
  if (MovesToResidue(country) && !HasLetterOrDigit(text)) {
    // The entry may be gone after this move, so the method returns at once;
    // MarkPostalCodesAndLocalities sees the smaller count and repeats the index.
    candidate.MovePostalCodeToResidue(i, false);
    return;
  }
  if (text.FindChar(u' ', 0) >= 0) text.RemoveCodePoint(u' ');
  ToUpperIfLower(text);
  // A code with both letters and digits loses what stands before its first digit: "BH317" has its
  // first digit at 2 and becomes "317". A code that begins with a digit is left alone, with no
  // flag set.
  if (country == Country::kBHR && (text.GetClassFlags() & CC_DIGIT) != 0 &&
      (text.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0) {
    const std::int32_t digit = text.FindFirstDigit();
    if (digit > 0) {
      text.KeepRange(digit, -1);
      candidate.m_aui32ChangeFlags[1] |= 0x1;
    }
  }
  // Only ASCII digits are gathered. "12345-6789" gives nine digits, so the text becomes "12345"
  // and the change is flagged. With five digits or fewer the text stays as it was, other
  // characters included.
  if (country == Country::kUSA) {
    UniString digits(m_pWorkAllocator);
    for (std::uint32_t u = 0; u < text.GetUnitLength(); ++u) {
      const char16_t unit = text.GetUnits()[u];
      if (unit >= u'0' && unit <= u'9') digits.AppendCodePoint(unit);
    }
    if (digits.GetCharLength() > 5) {
      digits.Truncate(5);
      text = digits;
      candidate.m_aui32ChangeFlags[0] |= 0x1;
    }
  }
  term.m_usWorkingText = text;
  GetElementNormalizer().Normalize(term.m_usCleanText, text, 15);
  CleanPostalCodeText(term.m_usCleanText, country == Country::kKOR);
  term.m_usNormalizedText.AssignOrClear(term.m_usCleanText);
  if (term.m_usWorkingText.IsEmpty()) return;
  // The limit of 50 characters applies to the working text alone; the clean and normalised texts
  // were already made from the full code.
  if (term.m_usWorkingText.GetCharLength() > 50) term.m_usWorkingText.Truncate(50);
  RegisterCandidateTerm(term, kLookupTermRow, c);
  AddFlag(*this, c, 0x20);
}

// Makes the term of locality entry i. The working text is joined in a fixed order: leading
// descriptor (list 4), name (list 1), trailing descriptor (list 5), then the text of list 6. The
// entry text holds the name without those additions.
void MatchWorkspace::BuildLocalityTerm(CandidateRecord& candidate, std::uint64_t c,
                                       std::uint64_t i, std::int64_t level) {
  const std::int32_t country = GetCountry();
  InputTerm term(m_pWorkAllocator);
  term.m_i64Level = level;
  term.m_i64SourceRow = kTermLocality;
  UniString& text = term.m_usEntryText;
  text = candidate.GetLocalityElementList(i, 1).JoinText();
  if (text.IsEmpty()) {
    text = candidate.GetLocalityElementList(i, 0).JoinText();
    if (!text.IsEmpty()) {
      candidate.GetLocalityElementList(i, 0).Clear();
      candidate.SetLocalityElementListText(i, 1, text);
      // A name taken from list 0 replaces the whole entry, so the descriptor lists are emptied
      // with it. This has to happen before list 4 is read below: the empty descriptor then sends
      // the name through AdjustTermText.
      for (int e : {4, 5, 6}) candidate.GetLocalityElementList(i, e).Clear();
    }
  }
  UniString descriptor = candidate.GetLocalityElementList(i, 4).JoinText();
  if (descriptor.IsEmpty()) AdjustTermText(descriptor, text, kTermLocality);
  if (!text.IsEmpty()) {
    Tidy(text);
    text.SeparateTrailingNumber();
    UniString value(text);
    GetElementNormalizer().Normalize(term.m_usCleanText, value, level == 1 ? 16 : 18);
    AdjustResultEntry(candidate, i, term);
  }
  if (!descriptor.IsEmpty()) {
    Tidy(descriptor);
    term.m_usWorkingText.Append(descriptor);
    StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, descriptor,
                          kTermLocality, false, false, false);
    term.m_usQualifierText = descriptor;
  }
  AppendBlank(term.m_usWorkingText, text);
  UniString trailing = candidate.GetLocalityElementList(i, 5).JoinText();
  if (!trailing.IsEmpty()) {
    Tidy(trailing);
    AppendBlank(term.m_usWorkingText, trailing);
    StreetDescriptorWords(term.m_usTrailingDescriptor, term.m_usTrailingDescriptorAlt, trailing,
                          kTermLocality, false, false, false);
    // The leading descriptor has precedence as the qualifier; the trailing one is used only when
    // there was none.
    if (term.m_usQualifierText.IsEmpty()) term.m_usQualifierText = trailing;
  }
  UniString sorting = candidate.GetLocalityElementList(i, 6).JoinText();
  if (!sorting.IsEmpty()) {
    Tidy(sorting);
    AppendBlank(term.m_usWorkingText, sorting);
    AddFlag(*this, c, 0x800);
    // The text of list 6 is part of the locality's working text and is also registered as a term
    // of its own, at the same level but in the leftover row.
    InputTerm second(m_pWorkAllocator);
    second.m_i64Level = level;
    second.m_usWorkingText = sorting;
    second.m_usEntryText = sorting;
    RegisterCandidateTerm(second, kLeftoverTermRow, c);
  }
  if (term.m_usWorkingText.IsEmpty()) return;
  ToUpperIfLower(term.m_usWorkingText);
  // The test is on the joined text, so an entry whose name has no letter or digit stays if a
  // descriptor or the list 6 text has one.
  if (MovesToResidue(country) && !HasLetterOrDigit(term.m_usWorkingText)) {
    candidate.MoveLocalityToResidue(i, false);
    return;
  }
  term.m_usWorkingText.TrimIfSpaced();
  // The added forms belong to the term, so they must be there before it is registered.
  if (country == Country::kJPN) term.AddChomeDigitForms();
  RegisterCandidateTerm(term, kTermLocality, c);
  // Level 1 sets 0x40, level 2 sets 0x200 and any other level 0x400. The flag comes last, so an
  // entry that was empty or moved to the residue leaves none of these.
  AddFlag(*this, c, level == 1 ? 0x40 : (level == 2 ? 0x200 : 0x400));
}

// Makes the term of province entry i from list 3, or else from list 0, or else from list 2. Only a
// text from list 0 is moved to list 3 in the candidate, and the descriptor lists 5 and 6 are
// cleared with it.
void MatchWorkspace::BuildProvinceTerm(CandidateRecord& candidate, std::uint64_t c,
                                       std::uint64_t i, std::int64_t level) {
  InputTerm term(m_pWorkAllocator);
  term.m_i64Level = level;
  UniString& text = term.m_usEntryText;
  text = candidate.GetProvinceElementList(i, 3).JoinText();
  if (text.IsEmpty()) {
    text = candidate.GetProvinceElementList(i, 0).JoinText();
    if (!text.IsEmpty()) {
      candidate.SetProvinceElementListText(i, 3, text);
      for (int e : {5, 6, 0}) candidate.GetProvinceElementList(i, e).Clear();
    } else {
      // List 2 is read but not cleared, so the same text serves again below as the leading and
      // trailing qualifier.
      text = candidate.GetProvinceElementList(i, 2).JoinText();
    }
  }
  if (!text.IsEmpty()) {
    Tidy(text);
    text.SeparateTrailingNumber();
  }
  UniString descriptor = candidate.GetProvinceElementList(i, 5).JoinText();
  if (descriptor.IsEmpty()) AdjustTermText(descriptor, text, kTermProvince);
  if (!descriptor.IsEmpty()) {
    Tidy(descriptor);
    term.m_usWorkingText = descriptor;
    StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, descriptor,
                          kTermProvince, false, false, false);
    term.m_usQualifierText = descriptor;
  }
  AppendBlank(term.m_usWorkingText, text);
  UniString replacing = candidate.GetProvinceElementList(i, 6).JoinText();
  if (!replacing.IsEmpty()) {
    Tidy(replacing);
    // This is an assignment, not an append: a text in list 6 takes the place of the descriptor and
    // name joined so far, and of the qualifier. The entry text keeps the name.
    term.m_usWorkingText = replacing;
    StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, replacing,
                          kTermProvince, false, false, false);
    term.m_usQualifierText = replacing;
  }
  term.m_usLeadingQualifier = candidate.GetProvinceElementList(i, 2).JoinText();
  if (!term.m_usLeadingQualifier.IsEmpty()) {
    Tidy(term.m_usLeadingQualifier);
    term.m_usTrailingQualifier = term.m_usLeadingQualifier;
  }
  // Korean provinces get name patterns built from the name; for other countries m_abFlags[0]
  // records whether ProvinceWordPattern returned true.
  if (GetCountry() == Country::kKOR) {
    BuildNamePatterns(term.m_usNamePart, term.m_usNameVariant2, term.m_usNamePartAlt,
                      term.m_usNameVariant, text, kTermProvince, level, false);
  } else {
    term.m_abFlags[0] = ProvinceWordPattern(term, term.m_usTrailingQualifier, false) ? 1 : 0;
  }
  if (term.m_usWorkingText.IsEmpty()) return;
  RegisterCandidateTerm(term, kTermProvince, c);
  AddFlag(*this, c, level == 1 ? 0x80 : 0x1000);
}

// Makes the term of delivery service entry i, with its number kept apart in m_usNumberText. Above
// level 1 a term with a number can be registered twice: once with the number apart, once with it
// joined to the texts.
void MatchWorkspace::BuildDeliveryServiceTerm(CandidateRecord& candidate, std::uint64_t c,
                                              std::uint64_t i, std::int64_t level) {
  InputTerm term(m_pWorkAllocator);
  term.m_i64Level = level;
  if (candidate.GetDeliveryServicePartCount(i) != 0) {
    term.m_usNumberText = candidate.GetDeliveryServicePartElementList(i, 0, 0).JoinText();
  }
  for (int e : {2, 3}) {
    UniString descriptor = candidate.GetDeliveryServiceElementList(i, e).JoinText();
    if (descriptor.IsEmpty()) continue;
    ToUpperIfLower(descriptor);
    // The loop assigns the qualifier each time, so a descriptor in list 3 overrides one in list 2,
    // the reverse of the precedence for localities.
    term.m_usQualifierText = descriptor;
    if (e == 2) {
      StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, descriptor,
                            kTermDeliveryService, false, false, false);
    } else {
      StreetDescriptorWords(term.m_usTrailingDescriptor, term.m_usTrailingDescriptorAlt,
                            descriptor, kTermDeliveryService, false, false, false);
    }
  }
  UniString& text = term.m_usEntryText;
  text = candidate.GetDeliveryServiceElementList(i, 1).JoinText();
  ToUpperIfLower(text);
  // In Spain an entry that reads just "BUZON" makes no term when the candidate has a street.
  if (GetCountry() == Country::kESP && text.EqualsAscii("BUZON") &&
      candidate.GetStreetCount() != 0) {
    return;
  }
  bool fromList0 = false;
  // List 0 is a last resort, taken only when neither a name in list 1 nor a descriptor in lists 2
  // and 3 exists. With no descriptor to join, the working text is then the name alone.
  if (text.IsEmpty() && term.m_usQualifierText.IsEmpty()) {
    text = candidate.GetDeliveryServiceElementList(i, 0).JoinText();
    if (!text.IsEmpty()) {
      text.TrimIfSpaced();
      candidate.SetDeliveryServiceElementListText(i, 1, text);
      candidate.GetDeliveryServiceElementList(i, 0).Clear();
      ToUpperIfLower(text);
      text.SeparateTrailingNumber();
      term.m_usWorkingText = text;
      UniString value(text);
      GetElementNormalizer().Normalize(term.m_usCleanText, value, 8);
      term.m_usNormalizedText = term.m_usCleanText;
      fromList0 = true;
    }
  }
  if (!fromList0) {
    Tidy(text);
    text.SeparateTrailingNumber();
    UniString value(text);
    GetElementNormalizer().Normalize(term.m_usCleanText, value, 8);
    term.m_usWorkingText = candidate.GetDeliveryServiceElementList(i, 4).JoinText();
    term.m_usWorkingText.AppendAscii(" ");
    term.m_usWorkingText.Append(candidate.GetDeliveryServiceElementList(i, 2).JoinText());
    term.m_usWorkingText.AppendAscii(" ");
    term.m_usWorkingText.Append(text);
  }
  ScanRouteWords(candidate, i, term);
  UniString& number = term.m_usNumberText;
  if (!number.IsEmpty()) {
    number.TrimIfSpaced();
    number.NormalizeForCountry(GetCountry());
    ToUpperIfLower(number);
    AdjustMarkedEntry(number);
    if (level == 1 || level == 2) AddFlag(*this, c, 0x10);
  }
  if (term.m_usWorkingText.IsEmpty() && number.IsEmpty()) return;
  RegisterCandidateTerm(term, kTermDeliveryService, c);
  AddFlag(*this, c, 0x10);
  // The registered term again, its number now in its texts: its key and
  // normalised texts stay those of the first registration.
  if (level > 1 && !number.IsEmpty() && !term.m_usWorkingText.IsEmpty()) {
    AppendBlank(term.m_usEntryText, number);
    AppendBlank(term.m_usWorkingText, number);
    // number refers to the term's own m_usNumberText, so it may be emptied only after both
    // appends. "BOX" with number "12" is first registered as the two parts, then as "BOX 12" with
    // no number.
    EmptyText(number);
    RegisterCandidateTerm(term, kTermDeliveryService, c);
  }
}

// Makes the term of organisation entry i. A name from list 0 is moved to list 1 in the candidate;
// one from list 4 is only borrowed and stays where it is. The working text is joined as list 2,
// name, list 3.
void MatchWorkspace::BuildOrganizationTerm(CandidateRecord& candidate, std::uint64_t c,
                                           std::uint64_t i, std::int64_t level) {
  InputTerm term(m_pWorkAllocator);
  term.m_i64Level = level;
  UniString& text = term.m_usEntryText;
  text = candidate.GetOrganizationElementList(i, 1).JoinText();
  if (text.IsEmpty()) {
    text = candidate.GetOrganizationElementList(i, 0).JoinText();
    if (!text.IsEmpty()) {
      text.TrimIfSpaced();
      candidate.SetOrganizationElementListText(i, 1, text);
      candidate.GetOrganizationElementList(i, 0).Clear();
    }
  }
  if (text.IsEmpty()) {
    text = candidate.GetOrganizationElementList(i, 4).JoinText();
    // The flag belongs to the workspace, not to the term, and this method only sets it; it never
    // puts it back to false.
    if (!text.IsEmpty()) m_bOrganizationFromDepartment = true;
  }
  if (!text.IsEmpty()) {
    Tidy(text);
    text.SeparateTrailingNumber();
  }
  UniString descriptor = candidate.GetOrganizationElementList(i, 2).JoinText();
  if (!descriptor.IsEmpty()) {
    Tidy(descriptor);
    term.m_usWorkingText = descriptor;
    StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, descriptor,
                          kTermOrganization, false, false, false);
  }
  AppendBlank(term.m_usWorkingText, text);
  UniString trailing = candidate.GetOrganizationElementList(i, 3).JoinText();
  if (!trailing.IsEmpty()) {
    Tidy(trailing);
    AppendBlank(term.m_usWorkingText, trailing);
    StreetDescriptorWords(term.m_usTrailingDescriptor, term.m_usTrailingDescriptorAlt, trailing,
                          kTermOrganization, false, false, false);
  }
  if (term.m_usWorkingText.IsEmpty()) return;
  RegisterCandidateTerm(term, kTermOrganization, c);
  AddFlag(*this, c, 0x1);
}

}  // namespace QV
