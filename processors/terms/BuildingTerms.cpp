// The terms of a candidate's buildings and sub-buildings: the plain term
// with its number apart and the terms with the number merged before or after
// the name.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// Builds the searchable terms for the buildings, sub-buildings and organizations of a candidate.
// MarkBuildingsSubBuildingsOrganizations visits the entries and hands each one with a usable level
// to its builder. A builder first moves misplaced text between the candidate's element lists, then
// assembles name, descriptors and number in an InputTerm and registers one or more forms of it.
// The candidate is changed on the way, and later steps read the lists again, so the corrections
// must stay ahead of the assembly.
void Tidy(UniString& text) {
  text.TrimIfSpaced();
  ToUpperIfLower(text);
}

// Empty text counts as blank too. Only the plain space is accepted, so a tab makes the text
// non-blank.
bool IsBlankText(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') return false;
  }
  return true;
}

void AddFlag(MatchWorkspace& work, std::uint64_t c, std::uint32_t flag) {
  // Candidates beyond the table get no flag, and flags already set are kept.
  if (c < MatchWorkspace::kCandidateTableSize) work.m_aCandidateTable[c].m_ui32Flags |= flag;
}

}  // namespace

// Brings a number into a compact form without blanks and with few signs. The result says whether
// the text differs from what came in, which the caller uses to write it back and record the
// change.
bool MatchWorkspace::CompactNumberText(UniString& text, bool allowDots) {
  const UniString entry(text);
  text.ApplyConversionPass(18, 0);
  if (text.FindChar(u' ', 0) >= 0) text.RemoveCodePoint(u' ');
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
    const std::uint32_t c = text.CodePointAt(i);
    if (c == ' ' || IsAsciiDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) continue;
    const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
    // A sign is kept after a digit or as the last character but one, though not at the start. So
    // 12-14 and A-B stay as they are, while AB-CD becomes "AB CD".
    if ((c == '-' || c == '/' || (c == '.' && allowDots)) && i > 0 &&
        (i + 2 == length || IsAsciiDigit(text.CodePointAt(i - 1)))) {
      continue;
    }
    // The dot of "ST." stays even when `allowDots` is false.
    if (c == '.' && i >= 2 && text.CodePointAt(i - 2) == 'S' &&
        (text.CodePointAt(i - 1) == 'T' || text.CodePointAt(i - 1) == 't')) {
      continue;
    }
    // A blank takes the place of the sign, so positions do not shift under the loop. Surplus
    // blanks are removed afterwards.
    text.ReplaceCodePoint(c, ' ');
  }
  CollapseBlanks(text);
  text.TrimIfSpaced();
  return !SameUnits(text, entry);
}

// Both callers have already put the name into the working text. An attached descriptor therefore
// goes onto both texts, PARK and HAUS giving PARKHAUS. A separate one goes only into the working
// text, as PARK HAUS, and replaces any qualifier text that a leading descriptor has set.
void MatchWorkspace::AddTrailingDescriptor(InputTerm& term, UniString descriptor, bool attached,
                                           std::int64_t kind) {
  if (descriptor.IsEmpty()) return;
  Tidy(descriptor);
  if (attached) {
    term.m_usEntryText.Append(descriptor);
    term.m_usWorkingText.Append(descriptor);
    return;
  }
  term.m_usWorkingText.AppendWithSeparator(descriptor, u' ');
  StreetDescriptorWords(term.m_usTrailingDescriptor, term.m_usTrailingDescriptorAlt, descriptor,
                        kind, false, false, false);
  term.m_usQualifierText = descriptor;
}

void MatchWorkspace::MarkBuildingsSubBuildingsOrganizations(CandidateRecord& candidate,
                                                            std::uint64_t c) {
  for (std::uint64_t i = 0; i < candidate.buildingEntries.Count(); ++i) {
    const std::uint32_t level = candidate.GetBuildingLevel(i);
    // Level 255 marks an entry that gets no terms.
    if (level != 255) BuildBuildingTerms(candidate, c, i, level);
  }
  for (std::uint64_t i = 0; i < candidate.subBuildingEntries.Count(); ++i) {
    const std::uint32_t level = candidate.GetSubBuildingLevel(i);
    if (level != 255) BuildSubBuildingTerms(candidate, c, i, level);
  }
  for (std::uint64_t i = 0; i < candidate.organizationEntries.Count(); ++i) {
    const std::uint32_t level = candidate.GetOrganizationLevel(i);
    if (level != 255) BuildOrganizationTerm(candidate, c, i, level);
  }
}

// Registers a building's terms: the number merged with the name in the order its country uses, and
// usually the unmerged term as well. Some numbers and option bits end the method early with fewer
// forms.
void MatchWorkspace::BuildBuildingTerms(CandidateRecord& candidate, std::uint64_t c,
                                        std::uint64_t i, std::int64_t level) {
  const std::int32_t country = GetCountry();
  InputTerm term(m_pWorkAllocator);
  term.m_i64Level = level;
  UniString name = candidate.GetBuildingElementList(i, 8).JoinText();
  AddCandidateWordIfAny(name, c, 2);
  // The number with its prefix and suffix (list 6 without parts).
  UniString number(m_pWorkAllocator);
  candidate.GetBuildingText(i, number, true);
  // A reference into the term, so every later change to `text` changes the entry text that is
  // registered.
  UniString& text = term.m_usEntryText;
  text = candidate.GetBuildingElementList(i, 1).JoinText();
  const std::uint32_t attributes = candidate.GetBuildingAttr1(i);
  if (IsBlankText(candidate.GetBuildingElementList(i, 2).JoinText()) &&
      IsBlankText(candidate.GetBuildingElementList(i, 3).JoinText())) {
    // With no name, number or descriptor, the unsplit text in list 0 serves as the name. It moves
    // to list 1, and the other lists are cleared so the same words are not used twice.
    if (text.IsEmpty() && number.IsEmpty()) {
      text = candidate.GetBuildingElementList(i, 0).JoinText();
      if (!text.IsEmpty()) {
        candidate.SetBuildingElementListText(i, 1, text);
        for (int e : {2, 3, 4, 5, 0}) candidate.GetBuildingElementList(i, e).Clear();
      }
    }
    // In Turkey a keyword may still be part of the name. The last word is tested first and goes to
    // list 3; failing that, the first word goes to list 2. Both lists are read again below, which
    // turns the moved word into a descriptor.
    if (country == Country::kTUR && !text.IsEmpty()) {
      UniString last = UniString::ConstructAfterLast(text, u' ');
      term.m_usQualifierText = last;
      if (IsElementKeyword(last, country, 3, false)) {
        UniString rest(text);
        UniString::TakeTailAt(u' ', rest);
        candidate.SetBuildingElementListText(i, 3, last);
        candidate.SetBuildingElementListText(i, 1, rest);
        text = rest;
      } else {
        UniString first = UniString::ConstructBeforeFirst(text, u' ');
        term.m_usQualifierText = first;
        if (IsElementKeyword(first, country, 3, false)) {
          UniString rest(text);
          UniString::TakeHeadAt(u' ', rest);
          candidate.SetBuildingElementListText(i, 2, first);
          candidate.SetBuildingElementListText(i, 1, rest);
          text = rest;
        } else {
          // Neither word was a keyword, so the trial value must not remain as the qualifier.
          EmptyText(term.m_usQualifierText);
        }
      }
    }
  }
  if (!text.IsEmpty()) {
    Tidy(text);
    text.SeparateTrailingNumber();
  }
  UniString& working = term.m_usWorkingText;
  UniString d = candidate.GetBuildingElementList(i, 2).JoinText();
  if (!d.IsEmpty()) {
    Tidy(d);
    if ((attributes & 0x1) != 0) {
      text.Append(d);
    } else {
      working.Append(d);
      StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, d,
                            kTermBuilding, false, false, false);
      term.m_usQualifierText = d;
    }
  }
  UniString q = candidate.GetBuildingElementList(i, 4).JoinText();
  if (!q.IsEmpty()) {
    Tidy(q);
    if ((attributes & 0x4) != 0) {
      text.Append(q);
    } else {
      StreetDirectionalWords(term.m_usLeadingQualifier, term.m_usLeadingQualifierAlt, q,
                             kTermBuilding, false);
      term.m_usQualifierText2 = q;
      working.AppendWithSeparator(q, u' ');
    }
  }
  // The leading parts are already in the working text, so TOWER as descriptor, EAST as qualifier
  // and PARK as name give TOWER EAST PARK, while the entry text stays PARK.
  working.AppendWithSeparator(text, u' ');
  AddTrailingDescriptor(term, candidate.GetBuildingElementList(i, 3).JoinText(),
                        (attributes & 0x2) != 0, kTermBuilding);
  q = candidate.GetBuildingElementList(i, 5).JoinText();
  if (!q.IsEmpty()) {
    Tidy(q);
    if ((attributes & 0x8) != 0) {
      // The working text already holds its own copy of the name, so an attached qualifier has to
      // be added to both.
      text.Append(q);
      working.Append(q);
    } else {
      working.AppendWithSeparator(q, u' ');
      StreetDirectionalWords(term.m_usTrailingQualifier, term.m_usTrailingQualifierAlt, q,
                             kTermBuilding, false);
      term.m_usQualifierText2 = q;
    }
  }

  UniString& num = term.m_usNumberText;
  // If the building has parts, only the first part supplies the number.
  num = candidate.GetBuildingPartCount(i) != 0
            ? candidate.GetBuildingPartElementList(i, 0, 0).JoinText()
            : number;
  if (!num.IsEmpty()) {
    num.TrimIfSpaced();
    ToUpperIfLower(num);
    const bool handled = HandleIrishSlashBuilding(candidate, i, term, c) != 0;
    if (country == Country::kGBR) {
      // Searching from position 1 leaves a leading "&" alone. 12 & 14 becomes 12-14, which
      // CompactNumberText below then accepts unchanged.
      if (num.FindChar(u'&', 1) > 0) {
        num.ReplaceCodePoint(u'&', u'-');
        if (num.FindChar(u' ', 0) >= 0) num.RemoveCodePoint(u' ');
        candidate.m_aui32ChangeFlags[1] |= 0x1000;
      }
      if (CompactNumberText(num, true)) {
        if (candidate.GetBuildingPartCount(i) != 0) {
          candidate.SetBuildingPartElementListText(i, 0, 0, num);
        }
        candidate.m_aui32ChangeFlags[1] |= candidate.GetStreetLevel(i) < 2 ? 0x1000 : 0x2000;
      }
      // A number such as A-B, without any digit, is treated as part of the name. The entry is
      // rebuilt as one name in list 1 and registered as an additional term. `num` and `text`
      // belong to the term, so they survive the clearing and the steps below still use them.
      if ((num.GetClassFlags() & CC_DIGIT) == 0 && num.FindChar(u'-', 1) > 0) {
        UniString whole(m_pWorkAllocator);
        candidate.GetBuildingText(i, whole, false, false);
        whole.AppendWithSeparator(num, u' ');
        candidate.buildingEntries[i].parts.Clear();
        for (int e = 0; e < 10; ++e) candidate.GetBuildingElementList(i, e).Clear();
        candidate.SetBuildingElementListText(i, 1, whole);
        ToUpperIfLower(whole);
        InputTerm joined(m_pWorkAllocator);
        joined.m_i64Level = level;
        SetTermTextAndKey(joined, whole);
        RegisterCandidateTerm(joined, kTermBuilding, c);
      }
    }
    const std::uint8_t options = GetTermOptionByte();
    // The option bit for this level asks for the number to stay apart, so only the unmerged term
    // is registered.
    if ((level == 1 && (options & 0x10) != 0) || (level == 2 && (options & 0x20) != 0)) {
      AddFlag(*this, c, 0x2);
      RegisterCandidateTerm(term, kTermBuilding, c);
      return;
    }
    InputTerm merged(m_pWorkAllocator);
    merged.m_i64Level = level;
    if (!text.IsEmpty()) {
      UniString value(text), whole(working);
      // Normalize works on copies here, which leaves the entry and working texts as they were for
      // the plain term.
      GetElementNormalizer().Normalize(term.m_usCleanText, value, 9);
      GetElementNormalizer().Normalize(term.m_usNormalizedText, whole, 9);
      UniString scratch(m_pWorkAllocator);
      BuildNamePatterns(term.m_usNamePart, scratch, term.m_usNamePartAlt, term.m_usNameVariant,
                        text, kTermBuilding, level, false);
      term.ComposeKeys(kTermBuilding, country);
      UniString m(m_pWorkAllocator), numberValue(num);
      GetElementNormalizer().Normalize(m, numberValue, 9);
      // France gets only the form with the number after the name, such as PARK 12.
      if (country == Country::kFRA) {
        MergeNumberIntoTerm(merged, term, m, false);
        RegisterCandidateTerm(merged, kTermBuilding, c);
      } else {
        const bool unit = term.m_usNormalizedText.StartsWithAscii("UNIT", -1);
        // Great Britain gets exactly one form: the number after a name that starts with UNIT, and
        // before any other name. Canada gets only the number before the name, and the remaining
        // countries get both, 12 PARK and PARK 12.
        if (!(country == Country::kGBR && unit)) {
          MergeNumberIntoTerm(merged, term, m, true);
          RegisterCandidateTerm(merged, kTermBuilding, c);
        }
        if (!(country == Country::kCAN || (country == Country::kGBR && !unit))) {
          InputTerm after(m_pWorkAllocator);
          after.m_i64Level = level;
          MergeNumberIntoTerm(after, term, m, false);
          RegisterCandidateTerm(after, kTermBuilding, c);
        }
      }
    } else {
      // Without a name the number alone is the term.
      SetTermTextAndKey(merged, num);
      RegisterCandidateTerm(merged, kTermBuilding, c);
    }
    // A number that HandleIrishSlashBuilding has dealt with gets no plain term.
    if (handled) {
      AddFlag(*this, c, 0x2);
      return;
    }
  }
  // The plain term follows the merged ones, so the building can also be matched by its name
  // without the number.
  if (!text.IsEmpty()) {
    AddFlag(*this, c, 0x2);
    RegisterCandidateTerm(term, kTermBuilding, c);
  }
}

// Corrects the lists by country, then registers the sub-building. Unlike a building, one with a
// number is not also registered by its name alone, unless an option bit keeps the number apart.
void MatchWorkspace::BuildSubBuildingTerms(CandidateRecord& candidate, std::uint64_t c,
                                           std::uint64_t i, std::int64_t level) {
  const std::int32_t country = GetCountry();
  InputTerm term(m_pWorkAllocator);
  term.m_i64Level = level;
  UniString name = candidate.GetSubBuildingElementList(i, 6).JoinText();
  AddCandidateWordIfAny(name, c, 3);
  // The number with its prefix and suffix (list 4 without parts).
  UniString number(m_pWorkAllocator);
  candidate.GetSubBuildingText(i, number, true);
  auto listText = [&](int e) { return candidate.GetSubBuildingElementList(i, e).JoinText(); };
  auto setNumberPart = [&](const UniString& value) {
    // A part must exist before its list can be written. `number` itself is not changed, so if it
    // is empty the value stored in the term here stays in force further down.
    if (candidate.GetSubBuildingPartCount(i) == 0) candidate.AddSubBuildingPart(i);
    candidate.SetSubBuildingPartElementListText(i, 0, 0, value);
    term.m_usNumberText = value;
  };

  // An Irish number that does not start with a digit is really a name. GROUND with number A
  // becomes "GROUND A", or "A GROUND" if list 3 has a descriptor. Without a name, FLOOR from list
  // 3 gives "FLOOR A".
  if (country == Country::kIRL && !number.IsEmpty() && !IsAsciiDigit(number.FirstCodePoint())) {
    const UniString e = listText(1);
    const bool trailingBlank = IsBlankText(listText(3));
    UniString combined(m_pWorkAllocator);
    if (!e.IsEmpty()) {
      combined = trailingBlank ? e : number;
      combined.AppendWithSeparator(trailingBlank ? number : e, u' ');
    } else if (trailingBlank) {
      combined = number;
    } else {
      combined = listText(3);
      combined.AppendWithSeparator(number, u' ');
      candidate.GetSubBuildingElementList(i, 3).Clear();
    }
    candidate.SetSubBuildingElementListText(i, 1, combined);
    // The number is now part of the name. Clearing it and the parts keeps it from being merged in
    // a second time.
    EmptyText(number);
    candidate.subBuildingEntries[i].parts.Clear();
  }
  UniString& text = term.m_usEntryText;
  text = listText(1);
  // In Austria a keyword at the start of the name moves to list 2 if that is blank, and is picked
  // up below as the leading descriptor.
  if (country == Country::kAUT && IsBlankText(listText(2)) && !text.IsEmpty()) {
    UniString first = UniString::ConstructBeforeFirst(text, u' ');
    ToUpperIfLower(first);
    if (IsElementKeyword(first, country, 4, false)) {
      UniString rest(text);
      UniString::TakeHeadAt(u' ', rest);
      candidate.SetSubBuildingElementListText(i, 2, first);
      candidate.SetSubBuildingElementListText(i, 1, rest);
      text = rest;
    }
  }
  if (text.IsEmpty() && number.IsEmpty() && IsBlankText(listText(2)) && IsBlankText(listText(3))) {
    const UniString zero = listText(0);
    if (!zero.IsEmpty()) {
      // Only list 0 is filled: 12A is taken as the number, while "12 A" or a word becomes the
      // name.
      if (IsAsciiDigit(zero.FirstCodePoint()) && (zero.GetClassFlags() & CC_SPACE) == 0) {
        setNumberPart(zero);
      } else {
        candidate.SetSubBuildingElementListText(i, 1, zero);
        text = zero;
      }
      for (int e : {2, 3, 0}) candidate.GetSubBuildingElementList(i, e).Clear();
    }
  }
  // A single character is the number in Austria if option 0x40 is set.
  if (country == Country::kAUT && text.GetCharLength() == 1 && (GetTermOptionByte() & 0x40) != 0) {
    setNumberPart(text);
    candidate.GetSubBuildingElementList(i, 1).Clear();
    EmptyText(text);
  }
  // A Japanese entry without a name takes the first non-blank descriptor list as its name. That
  // list and list 0 are cleared, so the text does not return as a descriptor.
  if (country == Country::kJPN && text.IsEmpty()) {
    for (int e : {2, 3}) {
      const UniString from = listText(e);
      if (IsBlankText(from)) continue;
      candidate.SetSubBuildingElementListText(i, 1, from);
      candidate.GetSubBuildingElementList(i, e).Clear();
      candidate.GetSubBuildingElementList(i, 0).Clear();
      text = from;
      break;
    }
  }
  // In Singapore a single word is the number if it is one character or mixes digits and letters: B
  // and 12A move, TOWER stays a name.
  if (country == Country::kSGP && number.IsEmpty() && !text.IsEmpty() &&
      text.FindChar(u' ', 0) < 0 && IsBlankText(listText(3))) {
    const std::uint32_t flags = text.GetClassFlags();
    if (text.GetCharLength() == 1 ||
        ((flags & CC_DIGIT) != 0 && (flags & (CC_UPPER | CC_LOWER)) != 0)) {
      setNumberPart(text);
      candidate.GetSubBuildingElementList(i, 1).Clear();
      EmptyText(text);
    }
  }
  if (!text.IsEmpty()) {
    Tidy(text);
    text.SeparateTrailingNumber();
  }
  const std::uint32_t attributes = candidate.GetSubBuildingAttr1(i);
  UniString& working = term.m_usWorkingText;
  UniString d = listText(2);
  if (country == Country::kCAN && d.EqualsAscii("#")) {
    // `d` is a copy, so the "#" leaves the candidate but is still used for this term.
    candidate.GetSubBuildingElementList(i, 2).Clear();
    candidate.m_aui32ChangeFlags[1] |= 0x4000;
  }
  if (!d.IsEmpty()) {
    Tidy(d);
    if ((attributes & 0x1) != 0) {
      text.Append(d);
    } else {
      working = d;
      StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, d,
                            kTermSubBuilding, false, false, false);
      term.m_usQualifierText = d;
    }
  }
  working.AppendWithSeparator(text, u' ');
  AddTrailingDescriptor(term, listText(3), (attributes & 0x2) != 0, kTermSubBuilding);
  // A number found by GetSubBuildingText takes precedence over one that a country rule put into
  // the term above.
  if (!number.IsEmpty()) {
    term.m_usNumberText = number;
    term.m_usNumberText.TrimIfSpaced();
    ToUpperIfLower(term.m_usNumberText);
  }
  if (IsSubBuildingMarked()) term.m_abFlags[2] = 1;
  const bool handled = IsSpecialMarkedWord(candidate, i, term, c);
  const UniString& num = term.m_usNumberText;
  if (!num.IsEmpty()) {
    AddFlag(*this, c, 0x100);
    // In New Zealand, LEVEL with number 5 is registered as "LEVEL 5", and no other form follows.
    if (country == Country::kNZL && term.m_usQualifierText.EqualsAscii("LEVEL") &&
        term.m_usCleanText.IsEmpty()) {
      InputTerm levelTerm(m_pWorkAllocator);
      levelTerm.m_i64Level = level;
      UniString levelText = UniString::ConstructFromUnitsCountedWithAllocator(
          m_pWorkAllocator, u"LEVEL ", 6);
      levelText.Append(num);
      SetTermTextAndKey(levelTerm, levelText);
      RegisterCandidateTerm(levelTerm, kTermSubBuilding, c);
      return;
    }
    const std::uint8_t options = GetTermOptionByte();
    const bool keep = (level == 1 && (options & 0x40) != 0) || (level == 2 && (options & 0x80) != 0);
    if (keep) {
      // A copy is registered because `term` can still change: Ireland goes on to the merged form
      // even when the number is kept apart.
      InputTerm plain(m_pWorkAllocator);
      plain.Assign(term);
      RegisterCandidateTerm(plain, kTermSubBuilding, c);
    }
    if ((!keep || country == Country::kIRL) && !handled) {
      InputTerm merged(m_pWorkAllocator);
      merged.m_i64Level = level;
      if (!working.IsEmpty()) {
        UniString value(text), whole(working);
        GetElementNormalizer().Normalize(term.m_usCleanText, value, 12);
        GetElementNormalizer().Normalize(term.m_usNormalizedText, whole, 12);
        UniString scratch(m_pWorkAllocator);
        BuildNamePatterns(term.m_usNamePart, scratch, term.m_usNamePartAlt,
                          term.m_usNameVariant, text, kTermSubBuilding, level, false);
        term.ComposeKeys(kTermSubBuilding, country);
        UniString m(m_pWorkAllocator), numberValue(num);
        GetElementNormalizer().Normalize(m, numberValue, 12);
        // A number that normalizes to nothing produces no merged term.
        if (!m.IsEmpty()) {
          if (m.FindChar(u' ', 0) >= 0 || !IsAsciiDigit(m.FirstCodePoint())) {
            m.SeparateTrailingNumber();
          }
          // Attribute bit 0x1000 puts the number after the name; without it the number comes
          // first.
          MergeNumberIntoTerm(merged, term, m, (attributes & 0x1000) == 0);
          RegisterCandidateTerm(merged, kTermSubBuilding, c);
        }
      } else {
        // With neither name nor descriptor, the number alone is registered.
        SetTermTextAndKey(merged, num);
        RegisterCandidateTerm(merged, kTermSubBuilding, c);
      }
    }
    return;
  }
  // Without a number, the name with its descriptors is the only term; an entry with no text at all
  // registers nothing here.
  if (!working.IsEmpty()) {
    AddFlag(*this, c, 0x100);
    RegisterCandidateTerm(term, kTermSubBuilding, c);
  }
}

}  // namespace QV
