// Locality and province value assignment: a coded area value ('L' or 'P'
// code) written into the entry of its code's level in a result record, the
// element and run flag words and the match state kept in step, and for
// Thailand the descriptor word that starts a name kept in the preferred
// form.

#include "processors/base/CountryProcessor.h"

#include "processors/results/ResultSettingCodes.h"

#include <algorithm>

#include "processors/matching/MatchWorkspace.h"
#include "processors/search/TypeMaskBits.h"
#include "processors/search/ValueParts.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kInvalidReferenceData = 206;
constexpr std::uint32_t kFromReference = 0x40000000u;
// Worked out from the setting's name at compile time, so the settings can be compared as plain
// integers at run time.
constexpr std::int32_t kAliasPreserve = ValueCode(NameValue(kAliasNamesList, "PRESERVE"));

// The status digit of a code: character `at` when the code is long enough.
bool StatusDigitIsZero(const UniString& code, std::uint32_t at) {
  // The length is tested first; a code too short to hold the digit counts as not zero.
  return code.GetCharLength() > at && CodeChar(code, at) == u'0';
}

void NormaliseBlanks(UniString& text) {
  text.TrimIfSpaced();
  text.CollapseRuns(u' ');
}

// The by-value parameters are the working copies, so upper-casing for the comparison does not
// change the caller's texts.
bool SameText(UniString a, UniString b) {
  if (a.GetClassFlags() & CC_LOWER) a.ToUpperRange(0, -1);
  if (b.GetClassFlags() & CC_LOWER) b.ToUpperRange(0, -1);
  return a.HasSameUnits(b);
}

}  // namespace

// Finds or adds the entry of the code's level, then fills it. With writeWords false the word lists
// stay as they are, and only the level flags, list 2 and the match state change. primaryValue is
// also an output: it comes back without its marker and underscores and with its blanks normalised.
void CountryProcessor::AssignLocalityWords(MatchState& state, UniString& primaryValue,
                                           const UniString& value, const UniString& code,
                                           std::uint64_t index, bool writeWords) {
  if (value.IsEmpty() || index >= m_results.Count()) return;
  CandidateRecord& result = m_results[index];
  const std::uint64_t rows = state.m_rows.Count();
  const std::uint32_t mask =
      AllowedTypeBits(ReferenceTypeMasks::kLocality, CodeNumber(code, 2, 1), kAllowedLocalityTypeBits);
  const std::uint32_t level = CodeLevel(code, 6);
  // An invalid level ends the call before any flag or entry is touched, and sets no status here.
  if (level == 0) return;
  const bool statusZero = StatusDigitIsZero(code, 5);
  if (level == 1) {
    SetValueLanguage(result, code);
    if (statusZero) {
      // A zero status digit withdraws the element flag and records the fact in the run flags; any
      // other digit leaves both words alone. Level 3 has only the run flag.
      m_ui32ElementFlags &= ~0x4u;
      m_ui32RunFlags |= 0x40000u;
    }
  } else if (level == 2 && statusZero) {
    m_ui32ElementFlags &= ~0x8u;
    m_ui32RunFlags |= 0x80000u;
  } else if (level == 3 && statusZero) {
    m_ui32RunFlags |= 0x100000u;
  }
  const std::uint32_t levelBit = 1u << (level - 1);
  const std::uint32_t flags = mask | levelBit;
  // Capped to the rows present: level 3 with two rows uses row 2, and an empty state gives 0,
  // which the later steps must test before they index row - 1.
  const std::uint32_t row = static_cast<std::uint32_t>(std::min<std::uint64_t>(level, rows));

  std::uint64_t entry = result.FindLocalityEntryByLevel(levelBit, false);
  if (entry >= result.localityEntries.Count()) {
    entry = result.AddLocalityEntry(flags);
  } else {
    // The entry found may hold text matched from another row, with nothing from this one. It is
    // then released and a fresh entry takes its place; the index must be taken anew, because all
    // later writes go through it.
    if (IsMatchedFromOtherRow(state, kTermLocality, row) &&
        !MatchWorkspace::HasMatchInRowWithSlot(state, kTermLocality, row)) {
      ReleaseEntry(result, entry, state, kTermLocality, row);
      entry = result.AddLocalityEntry(flags);
    }
    result.SetLocalityLevelFlags(entry, flags);
  }

  const std::vector<UniString> parts = SplitValueParts(m_pAllocator, value, false);
  // Entry and flags have been changed by now, so a value that is too short leaves them set and
  // only the texts unwritten.
  if (parts.size() < 4) {
    SetStatus(kInvalidReferenceData);
    return;
  }
  UniString name(parts[0]);
  name.Append(parts[1]);
  name.Append(parts[2]);
  NormaliseBlanks(name);

  ElementMatch* locality = row != 0 ? &state.m_rows[row - 1].m_aMatches[kTermLocality] : nullptr;
  if (HasHashMarker(name)) {
    // Keeping one character less from the right drops the first one: "#ABC" has four, three are
    // kept, "ABC" remains.
    name.KeepRight(static_cast<std::int32_t>(name.GetCharLength()) - 1);
    if (row != 0) {
      while (state.m_rows.Count() < row) state.m_rows.AppendNew();
      // Being non-zero, this origin code also keeps the comparison at the end from replacing it
      // with 5.
      state.m_rows[row - 1].m_aMatches[kTermLocality].m_i32OriginCode = 15;
    }
    primaryValue.RemoveCodePoint(u'#');
  }

  const ResultSettings* settings = m_pResultParameters;
  if (writeWords) {
    result.SetLocalityAttr2(entry, kFromReference);
    const UniString empty(m_pAllocator);
    result.SetLocalityElementListText(entry, 4, empty);
    // Must run after list 4 is emptied and before lists 1 and 0 are overwritten: it reads the old
    // wording from those two and puts the descriptor into list 4.
    SetThaiLocalityDescriptor(result, entry);
    result.SetLocalityElementListText(entry, 1, name);
    result.SetLocalityElementListText(entry, 5, empty);
    result.SetLocalityElementListText(entry, 6, parts[3]);
    result.SetLocalityElementListText(entry, 0, empty);
  } else if (locality != nullptr && locality->m_i32Quality > 9 && settings != nullptr &&
             settings->AliasLocality == kAliasPreserve) {
    // The words were not written and the alias setting asks to preserve them, so a match of
    // quality above 9 is recorded with kind 6 and quality 13 instead.
    locality->m_i32Kind = 6;
    locality->m_i32Quality = 13;
  }

  // Has to come before the comparison, which needs primaryValue in its cleaned form. If list 1
  // then differs from it by more than case, the origin becomes 5, unless one is already set.
  SetLocalityNameFromValue(primaryValue, entry, result);
  if (locality != nullptr && locality->m_i32OriginCode == 0 &&
      !SameText(result.GetLocalityElementList(entry, 1).JoinText(), primaryValue)) {
    locality->m_i32OriginCode = 5;
  }
}

void CountryProcessor::AssignProvinceWords(MatchState& state, const UniString& value,
                                           const UniString& code, std::uint64_t index) {
  if (value.IsEmpty() || index >= m_results.Count()) return;
  CandidateRecord& result = m_results[index];
  const std::uint32_t mask =
      AllowedTypeBits(ReferenceTypeMasks::kProvince, CodeNumber(code, 2, 1), kAllowedProvinceTypeBits);
  const std::uint32_t level = CodeLevel(code, 6);
  if (level == 0) return;
  // Row 0 is read below for every level, so an empty state first gets one.
  if (state.m_rows.Count() == 0) state.m_rows.AppendNew();
  const ElementMatch& province0 = state.m_rows[0].m_aMatches[kTermProvince];
  const bool confirmed = province0.m_bReferenceValue != 0;
  // The province status digit is at position 4; for localities it is at position 5.
  const bool statusZero = StatusDigitIsZero(code, 4);
  if (level == 1) {
    // The element flag needs both a confirmed match and a non-zero status; an unconfirmed value is
    // treated like a zero status.
    if (confirmed && !statusZero) {
      m_ui32ElementFlags |= 0x10u;
    } else {
      m_ui32ElementFlags &= ~0x10u;
      m_ui32RunFlags |= 0x20000u;
    }
  } else if (level == 2) {
    if (confirmed && statusZero) {
      m_ui32ElementFlags &= ~0x20u;
    } else if (confirmed) {
      // Among confirmed level 2 values with a non-zero status, India sets a run flag as well,
      // while the USA leaves the element flag as it was.
      if (m_eCountry == Country::kIND) {
        m_ui32RunFlags |= 0x8u;
        m_ui32ElementFlags |= 0x20u;
      } else if (m_eCountry != Country::kUSA) {
        m_ui32ElementFlags |= 0x20u;
      }
    } else {
      m_ui32ElementFlags &= ~0x20u;
    }
  }
  const std::uint32_t levelBit = 1u << (level - 1);
  const std::uint32_t flags = mask | levelBit;

  std::uint64_t entry = result.FindProvinceEntryByLevel(levelBit, false);
  // A level 2 province needs a level 1 entry beside it, so a missing one is added first, with no
  // text.
  if (level == 2 && result.FindProvinceEntryByLevel(1, false) >= result.provinceEntries.Count()) {
    result.AddProvinceEntry(1);
  }
  if (entry >= result.provinceEntries.Count()) {
    entry = result.AddProvinceEntry(flags);
  } else {
    if (IsMatchedFromOtherRow(state, kTermProvince, level) &&
        !MatchWorkspace::HasMatchInRowWithSlot(state, kTermProvince, level)) {
      ReleaseEntry(result, entry, state, kTermProvince, level);
      entry = result.AddProvinceEntry(flags);
    }
    result.SetProvinceLevelFlags(entry, flags);
  }
  result.SetProvinceAttr2(entry, kFromReference);

  const std::vector<UniString> parts = SplitValueParts(m_pAllocator, value, true);
  if (parts.size() < 4) {
    SetStatus(kInvalidReferenceData);
    return;
  }
  if (!parts[0].IsEmpty()) {
    result.SetProvinceElementListText(entry, 5, parts[0]);
  } else {
    result.SetProvinceElementListText(entry, 5, parts[0]);
    // Called while lists 3, 0 and 2 still hold the old wording, which it searches for a
    // descriptor; the writes below replace those texts. A descriptor in the value itself takes
    // precedence, as this branch is then skipped.
    SetThaiProvinceDescriptor(result, entry);
  }
  result.SetProvinceElementListText(entry, 3, parts[1]);
  result.SetProvinceElementListText(entry, 6, parts[2]);
  // For Canada the list 2 text already present survives a level 1 value when the row 0 match has a
  // quality above 10; an empty part still clears it.
  const bool keepCanadian = m_eCountry == Country::kCAN && !parts[3].IsEmpty() &&
                            !result.GetProvinceElementList(entry, 2).JoinText().IsEmpty() &&
                            province0.m_i32Quality > 10 && level == 1;
  if (!keepCanadian) result.SetProvinceElementListText(entry, 2, parts[3]);
  result.SetProvinceElementListText(entry, 0, UniString(m_pAllocator));
}

void CountryProcessor::SetValueLanguage(CandidateRecord& result, const UniString& code) {
  const std::uint32_t c = CodeChar(code, 3);
  // Anything but a digit counts as 0, which selects the first language entry below.
  const std::uint64_t k = c >= u'0' && c <= u'9' ? c - u'0' : 0;
  if (k == m_stLanguageChoice) m_bLanguageAssigned = 1;
  m_stAssignedLanguage = k;
  if (m_stLanguageChoice != 0) return;
  // Entry k of the reference data's language list ("n;XXX"), else its first
  // entry; the entry keeps its cut ISO3 text.
  StringList& languages = m_settings.m_lookupWordsB;
  StringList::Node* node = languages.GetHead();
  if (node == nullptr) return;
  m_stLanguageCursor = 0;
  // k counts from 1: k = 3 takes two steps to the third node and sets the cursor to 2. A k beyond
  // the language count stays on the first node with cursor 0.
  if (k != 0 && k - 1 < m_settings.m_u64LanguageCount) {
    StringList::Node* at = node;
    for (std::uint64_t j = 0; j + 1 < k && at != nullptr; ++j) at = at->next;
    if (at != nullptr) {
      node = at;
      m_stLanguageCursor = k - 1;
    }
  }
  UniString& language = node->text;
  // Cuts the list's own node, not a copy: "1;DEU" becomes "DEU", and later calls find three
  // characters and leave it alone.
  if (language.GetCharLength() > 3) language.KeepRight(3);
  result.resultTexts[kLanguageIso3].Assign(language);
  SetResultLanguageFlag(result, language);
}

void CountryProcessor::SetLocalityNameFromValue(UniString& primaryValue, std::uint64_t entry,
                                                CandidateRecord& result) {
  (void)UniString::TakeTailAt(u'_', primaryValue);
  primaryValue.RemoveCodePoint(u'_');
  NormaliseBlanks(primaryValue);
  // Only this write depends on a valid entry; primaryValue has been changed for the caller either
  // way.
  if (entry < result.localityEntries.Count()) result.SetLocalityElementListText(entry, 2, primaryValue);
}

// On a match, text is replaced by the bare descriptor and the rest of the name is dropped;
// otherwise it stays unchanged and the result is false.
bool CountryProcessor::ChooseThaiDescriptorForm(UniString& text, const UniString& longForm,
                                                const UniString& shortForm) const {
  const bool startsShort = text.StartsWith(shortForm);
  if (!startsShort && !text.StartsWith(longForm)) return false;
  const std::int32_t preferred =
      m_pResultParameters != nullptr ? m_pResultParameters->GlobalPreferredDescriptor : kPreferredDescriptorDatabase;
  if (longForm.HasSameUnits(shortForm) || preferred == kPreferredDescriptorShort) {
    text.Assign(shortForm);
  } else if (preferred == kPreferredDescriptorLong) {
    text.Assign(longForm);
  } else {
    // With no short or long preference, the form the text started with is kept.
    text.Assign(startsShort ? shortForm : longForm);
  }
  return true;
}

void CountryProcessor::SetThaiLocalityDescriptor(CandidateRecord& result, std::uint64_t entry) {
  if (m_eCountry != Country::kTHA || entry >= result.localityEntries.Count()) return;
  const ResultSettings* settings = m_pResultParameters;
  // The database form normally needs no descriptor of its own, but preserved aliases do, so both
  // settings are tested.
  if (settings == nullptr ||
      (settings->GlobalPreferredDescriptor == kPreferredDescriptorDatabase && settings->AliasLocality != kAliasPreserve)) {
    return;
  }
  UniString text = result.GetLocalityElementList(entry, 1).JoinText();
  if (text.IsEmpty()) text = result.GetLocalityElementList(entry, 0).JoinText();
  // Long form, then short form. The last two words have no separate short form here, so both
  // columns match and either preference gives the same word.
  static constexpr const char16_t* kForms[][2] = {
      {u"อำเภอ", u"อ."}, {u"ตำบล", u"ต."}, {u"เขต", u"เขต"}, {u"แขวง", u"แขวง"}};
  for (const auto& forms : kForms) {
    if (ChooseThaiDescriptorForm(text, UnitsText(m_pAllocator, forms[0]), UnitsText(m_pAllocator, forms[1]))) {
      result.SetLocalityElementListText(entry, 4, text);
      result.SetLocalityAttr1(entry, result.GetLocalityAttr1(entry) | 0x1u);
      return;
    }
  }
}

// Unlike the locality version, this ignores the alias setting. When no form matches, list 5 stays
// as the caller left it, that is, empty.
void CountryProcessor::SetThaiProvinceDescriptor(CandidateRecord& result, std::uint64_t entry) {
  if (m_eCountry != Country::kTHA || entry >= result.provinceEntries.Count()) return;
  const ResultSettings* settings = m_pResultParameters;
  if (settings == nullptr || settings->GlobalPreferredDescriptor == kPreferredDescriptorDatabase) return;
  UniString text = result.GetProvinceElementList(entry, 3).JoinText();
  if (text.IsEmpty()) text = result.GetProvinceElementList(entry, 0).JoinText();
  if (text.IsEmpty()) text = result.GetProvinceElementList(entry, 2).JoinText();
  if (ChooseThaiDescriptorForm(text, UnitsText(m_pAllocator, u"จังหวัด"), UnitsText(m_pAllocator, u"จ."))) {
    result.SetProvinceElementListText(entry, 5, text);
    result.SetProvinceAttr1(entry, result.GetProvinceAttr1(entry) | 0x1u);
  }
}

}  // namespace QV
