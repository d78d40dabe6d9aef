// Descriptor form checks: a street-type or directional word of a reference
// value against the word the input carried with the linked term. Under
// PRESERVE_INPUT the input's spelling replaces the reference's when both
// name the same word (the answer is then false); under SHORT and LONG the
// caller learns whether the input's word differs from the preferred form.
// True means the reference's spelling stays in the working text.

#include "processors/base/CountryProcessor.h"

#include "processors/results/ResultSettingCodes.h"

#include "processors/search/ValueParts.h"

#include "processors/terms/InputTerm.h"
#include "processors/terms/TermKeyRoles.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {


// The input's word of the check, or null when there is nothing to compare.
const UniString* InputWord(const ElementMatch& match, bool directional) {
  if (match.m_pInputTerm == nullptr) return nullptr;
  const UniString& word = directional ? DirectionalWord(*match.m_pInputTerm) : DescriptorKey(*match.m_pInputTerm);
  if (word.IsEmpty() || (word.GetClassFlags() & CC_NON_LATIN1) != 0) return nullptr;
  return &word;
}

}  // namespace

namespace {

// The short or the long form is asked for and the input word is written
// otherwise.
void NoteFormDifference(std::int32_t preferred, const UniString& input, const UniString& shortForm,
                        const UniString& longForm, bool& formDiffers) {
  if (preferred == kPreferredDescriptorShort && !input.HasSameUnits(shortForm)) formDiffers = true;
  if (preferred == kPreferredDescriptorLong && !input.HasSameUnits(longForm)) formDiffers = true;
}

}  // namespace

bool CountryProcessor::CheckStreetTypeForm(const UniString& part, UniString& text, ElementMatch& match,
                                           std::int64_t kind, bool& formDiffers) const {
  const UniString* input = InputWord(match, false);
  if (input == nullptr) return true;
  UpperCaseForCompare(text);
  const std::int32_t preferred = m_pResultParameters != nullptr ? m_pResultParameters->GlobalPreferredDescriptor : 0;
  if (preferred == kPreferredDescriptorPreserve) {
    if (input->HasSameUnits(text)) {
      text.AssignOrClear(part);
      return false;
    }
    if (kind == kTermSubBuilding) {
      UniString word(text);
      if (!IsElementKeyword(word, m_eCountry, 4, false)) return false;
    }
  }
  UniString shortForm(m_pAllocator), longForm(m_pAllocator), word(text);
  GetElementNormalizer().AbbreviateField(shortForm, longForm, word, static_cast<std::int32_t>(kind));
  if (preferred == kPreferredDescriptorPreserve) {
    if (input->FindChar(u'.', 0) < 0) {
      shortForm.RemoveCodePoint(u'.');
      longForm.RemoveCodePoint(u'.');
    }
    if (input->HasSameUnits(shortForm) || input->HasSameUnits(longForm)) {
      text.Assign(*input);
      return false;
    }
    return true;
  }
  NoteFormDifference(preferred, *input, shortForm, longForm, formDiffers);
  return true;
}

bool CountryProcessor::CheckDirectionalForm(const UniString& part, UniString& text, ElementMatch& match,
                                            std::int64_t /*kind*/, bool& formDiffers) const {
  const UniString* input = InputWord(match, true);
  if (input == nullptr) return true;
  UpperCaseForCompare(text);
  const std::int32_t preferred = m_pResultParameters != nullptr ? m_pResultParameters->GlobalPreferredDescriptor : 0;
  if (preferred == kPreferredDescriptorPreserve && input->HasSameUnits(text)) {
    text.AssignOrClear(part);
    return false;
  }
  UniString shortForm(m_pAllocator), longForm(m_pAllocator), word(text);
  GetElementNormalizer().AbbreviateDirectional(shortForm, longForm, word, false);
  if (preferred == kPreferredDescriptorPreserve) {
    if (input->HasSameUnits(shortForm) || input->HasSameUnits(longForm)) {
      text.Assign(*input);
      return false;
    }
    if (m_eCountry == Country::kUSA && longForm.FindChar(u' ', 0) >= 0 && input->FindChar(u' ', 0) < 0 &&
        input->GetCharLength() + 1 == longForm.GetCharLength()) {
      longForm.RemoveCodePoint(u' ');
      if (input->HasSameUnits(longForm)) {
        text.Assign(*input);
        return false;
      }
    }
    return true;
  }
  NoteFormDifference(preferred, *input, shortForm, longForm, formDiffers);
  return true;
}

void CountryProcessor::SetStreetDescriptorPart(CandidateRecord& result, std::uint64_t entry, int list,
                                               ElementMatch& match, const UniString& part,
                                               std::uint32_t& attr3, bool& formDiffers) {
  if (entry >= result.GetStreetCount()) return;
  if (m_bValueSpellingCheck == 0) {
    result.SetStreetElementListText(entry, list, part);
    return;
  }
  UniString text(part);
  const bool kept = (list == 5 || list == 6) ? CheckDirectionalForm(part, text, match, kTermStreet, formDiffers)
                                             : CheckStreetTypeForm(part, text, match, kTermStreet, formDiffers);
  if (kept) attr3 |= 0x20000000u;
  result.SetStreetElementListText(entry, list, text);
  m_bCorrectionApplied = 1;
}

}  // namespace QV
