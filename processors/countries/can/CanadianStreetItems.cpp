// The Canadian street items of a result: the reference street written in
// its five parts (pre-descriptor, pre-directional, name, post-directional,
// post-descriptor) into the street entry of its level, with the street-type
// word kept where and as the input wrote it when the input's word order
// shows it, and the post-directional in the address language.

#include <initializer_list>
#include <string>
#include <vector>

#include "processors/base/EntryErasers.h"
#include "processors/candidates/CandidateAttributes.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/matching/MatchState.h"
#include "processors/results/ResultSettingCodes.h"
#include "processors/search/TypeMaskBits.h"
#include "processors/search/ValueParts.h"
#include "processors/terms/InputTerm.h"

namespace QV {
namespace {

// Status that WriteStreetItemParts sets when the reference value does not split into at least five
// pieces.
constexpr std::int32_t kInvalidReferenceData = 206;
// Goes into attribute 3 of each street entry that WriteStreetItemParts fills.
constexpr std::uint32_t kFromReference = 0x40000000u;
// Reference properties under which a special-case street of quality 7 may
// yield to an exact delivery service.
constexpr std::uint32_t kSpecialStreetProperties = 0x00284100u;

// Numbers of the element lists in a street entry. They do not follow the order of the pieces in
// the reference value: pieces 0 to 4 go to lists 3, 5, 2, 6 and 4.
constexpr int kName = 2;
constexpr int kPreDescriptor = 3;
constexpr int kPostDescriptor = 4;
constexpr int kPreDirectional = 5;
constexpr int kPostDirectional = 6;
constexpr int kComplete = 0;

// The zero unit past the end lets callers test a position without a length check: it is neither a
// digit nor a valid level, so a short code or an empty name fails the test.
char16_t UnitOf(const UniString& text, std::uint32_t at) {
  return at < text.GetUnitLength() ? text.GetUnits()[at] : u'\0';
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

UniString Blank(ZBRL::Allocator* allocator) {
  UniString blank(allocator);
  blank.AssignLatin1(" ", 1);
  return blank;
}

// The words joined by blanks, with a leading blank when `lead` is set.
UniString Joined(ZBRL::Allocator* allocator, std::initializer_list<const UniString*> words, bool lead) {
  UniString out(allocator);
  bool first = true;
  for (const UniString* word : words) {
    // With `lead` set the first word gets its blank too: AVE and PARK give " AVE PARK", otherwise
    // "AVE PARK".
    if (lead || !first) out.Append(Blank(allocator));
    out.Append(*word);
    first = false;
  }
  return out;
}

// Whether the street name of the matched input term is the reference's name
// (letter case aside); true without a term to compare. An exact match
// through a spelling variant of a word ("ST-JACQUES" for SAINT-JACQUES)
// names the street otherwise than the file.
bool TypedNameIsReferenceName(ZBRL::Allocator* allocator, const InputTerm* term,
                              const UniString& value) {
  if (term == nullptr) return true;
  const std::vector<UniString> parts = SplitPieces(allocator, value, u'_', true);
  // Too few pieces leave no name to compare. True makes WriteStreetItem treat the typed name as
  // the reference's.
  if (parts.size() < 5) return true;
  UniString typed(allocator, term->m_usEntryText);
  UniString reference(allocator, parts[2]);
  typed.ToUpper();
  reference.ToUpper();
  return typed.HasSameUnits(reference);
}

}  // namespace

// False is returned only when, outside a certified run, a descriptor preference other than the
// database's is set. True does not prove that something was written: an index past the results
// also gives true.
bool CountryProcessorCAN::WriteStreetItem(MatchState& state, const CandidateAttributes& details,
                                          const UniString& value, const UniString& code,
                                          std::uint64_t index) {
  const std::int32_t preferred = m_pResultParameters != nullptr
                                     ? m_pResultParameters->GlobalPreferredDescriptor
                                     : kPreferredDescriptorDatabase;
  if (m_eProcessMode != kProcessCertified && preferred != kPreferredDescriptorDatabase) return false;
  if (index >= m_results.Count()) return true;
  // Row 0 is referenced just below and must exist first.
  if (state.m_rows.Count() == 0) state.m_rows.AppendNew();
  CandidateRecord& result = m_results[index];
  ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  const bool levelOne = UnitOf(code, 1) == u'1';
  const bool hasLevelOne = result.FindStreetEntryByLevel(0x1, false) < result.GetStreetCount();
  if (m_bKeptStateAdjusted != 0 && (details.m_ui32ReferenceMatchFlags & kSpecialStreetProperties) != 0 &&
      street.m_i32Quality == 7) {
    if (state.m_rows[0].m_aMatches[kTermDeliveryService].m_i32Quality == 13) {
      // The exact delivery service wins, so the street parts are not written. Quality 1 is below
      // the 7 from which ClassifyAddressKind counts a street by its match alone.
      street.m_i32Kind = 1;
      street.m_i32Quality = 1;
    } else {
      WriteStreetItemParts(state, details, value, code, index);
    }
  } else if (!(street.m_i32Quality > 10 && m_eProcessMode == kProcessCertified && levelOne &&
               hasLevelOne && TypedNameIsReferenceName(m_pAllocator, street.m_pInputTerm, value))) {
    // The parts are written unless a certified level-one match above quality 10 already has its
    // entry and the typed name is the reference's. "Saint-Jacques" for SAINT-JACQUES keeps its
    // entry; "ST-JACQUES" has it rewritten.
    WriteStreetItemParts(state, details, value, code, index);
  }
  if (levelOne) {
    // Searched again because WriteStreetItemParts may have added the entry since the first search.
    const std::uint64_t entry = result.FindStreetEntryByLevel(0x1, false);
    if (entry < result.GetStreetCount()) {
      UniString forms(m_pAllocator, value);
      AssignSecondLanguageStreetWords(forms, entry, result);
    }
  }
  return true;
}

// Finds or adds the entry of the level, decides where the street-type word belongs, then writes
// the lists. The decision must come before the writing, since one case reuses text the entry
// already holds.
void CountryProcessorCAN::WriteStreetItemParts(MatchState& state, const CandidateAttributes& details,
                                               const UniString& value, const UniString& code,
                                               std::uint64_t index) {
  if (value.IsEmpty() || index >= m_results.Count()) return;
  // Type number: code characters 3-4, two digits from 1 to 15; anything
  // else (a short code too) is damaged reference data with no type bits.
  const std::uint32_t bits =
      AllowedTypeBits(ReferenceTypeMasks::kStreet, CodeNumber(code, 2, 2), kAllowedStreetTypeBits);
  // The digits 1 to 4 become the level bits 1, 2, 4 and 8; "3" gives 1 << 2 = 4. A code without a
  // second character stops here.
  const char16_t digit = UnitOf(code, 1);
  if (digit < u'1' || digit > u'4') return;
  const std::uint32_t level = 1u << (digit - u'1');
  if (state.m_rows.Count() == 0) state.m_rows.AppendNew();
  const ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  // At level one a street with neither kind nor quality writes nothing. The other levels are not
  // held to this.
  if (digit == u'1' && street.m_i32Kind == 0 && street.m_i32Quality == 0) return;

  CandidateRecord& result = m_results[index];
  std::uint64_t entry = result.FindStreetEntryByLevel(level, false);
  // An index at or past the count means that no entry has this level.
  if (entry >= result.GetStreetCount()) {
    entry = result.AddStreetEntry(bits | level, 0, 0);
  } else {
    result.SetStreetLevelFlags(entry, bits | level);
    const std::uint32_t number = result.GetStreetLevel(entry);
    // Later entries of the same level are duplicates and go. Walking down from the end keeps an
    // erase from moving an entry not yet visited: with four entries and `entry` 1, j takes 3, then
    // 2.
    for (std::uint64_t j = result.GetStreetCount(); j-- > entry + 1;) {
      if (result.GetStreetLevel(j) == number) EraseStreetEntry(result, j);
    }
  }
  result.SetStreetAttr1(entry, 0);
  result.SetStreetAttr3(entry, kFromReference);

  // Where the street-type word goes: b = 0 where the reference puts it, 1
  // the input's own text, 2 before the name, 3 after it.
  const UniString& name = details.m_ausTexts[0];
  const UniString& type = details.m_usStreetType;
  const InputTerm* term = street.m_pInputTerm;
  bool fromInput = false;
  int b = 0;
  // Outside a certified run, or without a type word or an input term, b stays 0 and the reference
  // pieces decide.
  if (!type.IsEmpty() && m_eProcessMode == kProcessCertified && term != nullptr) {
    const UniString& typed = term->m_usEntryText;
    // A name that starts with a digit takes its type behind it, whatever the input's order: "5"
    // and AVE are written as "5 AVE".
    if (IsDigit(UnitOf(name, 0))) {
      fromInput = true;
      b = 3;
    } else if (IsOneOf(type, {"ST", "RUE"}) || street.m_i32Kind == 3 ||
               (term->m_usKey.IsAllDigits() && !term->m_usKey.IsEmpty() && !name.IsAllDigits())) {
      b = 0;
    } else if (details.m_ai32Values[2] == 13) {
      fromInput = true;
      b = 1;
    } else {
      // w = the type word, x = the name, T = the input's street text.
      const UniString typeName = Joined(m_pAllocator, {&type, &name}, false);        // "w x"
      // The leading blank makes the type start at a word boundary: "OLD AVE PARK" contains " AVE
      // PARK", "OCTAVE PARK" does not.
      const UniString blankTypeName = Joined(m_pAllocator, {&type, &name}, true);    // " w x"
      const UniString nameType = Joined(m_pAllocator, {&name, &type}, false);        // "x w"
      UniString nameTypeBlank(m_pAllocator, nameType);                               // "x w "
      // The trailing blank ends the type at a word boundary: "PARK AVE NORTH" contains "PARK AVE
      // ", while "PARK AVENUE" does not and leaves b at 0.
      nameTypeBlank.Append(Blank(m_pAllocator));
      if (typed.StartsWith(typeName) || typed.Find(blankTypeName, 0) >= 0) {
        b = 2;
      } else if (typed.EndsWith(nameType) || typed.Find(nameTypeBlank, 0) >= 0) {
        b = 3;
      }
      // If neither order is found, the reference keeps the placement.
      fromInput = b == 2 || b == 3;
    }
  }

  const std::vector<UniString> parts = SplitPieces(m_pAllocator, value, u'_', true);
  // Pieces 0 to 4 are read by index below, so a shorter value must stop here.
  if (parts.size() < 5) {
    SetStatus(kInvalidReferenceData);
    return;
  }
  const UniString empty(m_pAllocator);
  // Upper-cases what the entry already holds, so it has to run before that list is overwritten.
  auto upperOwn = [&](int list) {
    UniString own = result.GetStreetElementList(entry, list).JoinText();
    own.ToUpper();
    result.SetStreetElementListText(entry, list, own);
  };
  // The input's order overrides the reference's. With AVE as the last reference piece and "AVE
  // PARK" typed, b is 2: AVE goes into the pre-descriptor here, and the post-descriptor is emptied
  // below.
  if (!parts[0].IsEmpty() && !fromInput) {
    result.SetStreetElementListText(entry, kPreDescriptor, parts[0]);
  } else if (b == 2) {
    result.SetStreetElementListText(entry, kPreDescriptor, type);
  } else if (b == 1) {
    upperOwn(kPreDescriptor);
  } else {
    result.SetStreetElementListText(entry, kPreDescriptor, empty);
  }
  result.SetStreetElementListText(entry, kPreDirectional, parts[1]);
  result.SetStreetElementListText(entry, kName, parts[2]);
  result.SetStreetElementListText(entry, kPostDirectional, parts[3]);
  if (!parts[4].IsEmpty() && !fromInput) {
    result.SetStreetElementListText(entry, kPostDescriptor, parts[4]);
  } else if (b == 3) {
    result.SetStreetElementListText(entry, kPostDescriptor, type);
  } else if (b == 1 && !result.GetStreetElementList(entry, kPostDescriptor).JoinText().IsEmpty()) {
    // When the input's own type stands behind the name, the pre-descriptor is emptied so that the
    // type is not written on both sides.
    upperOwn(kPostDescriptor);
    result.SetStreetElementListText(entry, kPreDescriptor, empty);
  } else {
    result.SetStreetElementListText(entry, kPostDescriptor, empty);
  }
  // The complete text is emptied so that no older wording stays beside the new parts.
  result.SetStreetElementListText(entry, kComplete, empty);
}

// Derives the post-directional from the word the input used, not from `current`, and keeps its
// style: a full word stays full and an abbreviation stays short, in the form of the chosen
// language.
void CountryProcessorCAN::NormalizePostDirectional(CandidateRecord& result, std::uint64_t entry,
                                                   const UniString& current,
                                                   const ElementMatch& street) {
  if (entry >= result.GetStreetCount()) return;
  UniString word(m_pAllocator);
  if (const InputTerm* term = street.m_pInputTerm) {
    if (!term->m_usEntryText.IsEmpty()) {
      word = term->m_usEntryText;
    } else {
      // A term without entry text is judged by the last word of its key.
      word = UniString::ConstructAfterLast(term->m_usKey, u' ');
    }
  }
  UniString written(m_pAllocator);
  const std::uint64_t language = m_stLanguageChoice;
  const CanadianWordTable groups = CanadianDirectionals();
  for (std::uint32_t g = 0; g < groups.rows && !word.IsEmpty(); ++g) {
    const bool fullWord = word.EqualsAscii(groups.At(g, 0)) || word.EqualsAscii(groups.At(g, 1));
    const bool abbreviation = word.EqualsAscii(groups.At(g, 2)) || word.EqualsAscii(groups.At(g, 3));
    if (!fullWord && !abbreviation) continue;
    if (language == 1 || language == 2) {
      // Columns 0 and 1 hold the full words and 2 and 3 the abbreviations, language 1 first in
      // each pair. An abbreviation in language 2 gives 2 + 1 = column 3. A word found in both
      // pairs counts as full.
      const char* form = groups.At(g, (abbreviation && !fullWord ? 2 : 0) + (language == 2 ? 1 : 0));
      written.AssignLatin1(form, static_cast<std::uint32_t>(std::char_traits<char>::length(form)));
    }
    // The first matching row decides, even if the language is neither 1 nor 2 and `written` stays
    // empty.
    break;
  }
  // An empty `written` differs from a filled `current`, so a directional the input's word does not
  // support is cleared.
  if (written.HasSameUnits(current)) return;
  result.SetStreetElementListText(entry, kPostDirectional, written);
}

// ---- Slot overrides ----------------------------------------------------------

void CountryProcessorCAN::ReviewAlternativePostDirectional(CandidateRecord& result, std::uint64_t entry,
                                                           ElementMatch& match, const UniString& part) {
  NormalizePostDirectional(result, entry, part, match);
}

}  // namespace QV
