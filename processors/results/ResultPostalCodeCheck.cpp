// The check of an exactly matched postal code against the input: written
// in the country's postal-code format, the result's code must still be the
// input's text; otherwise the postal-code match counts as corrected. Case
// is no difference: "m1 7ed" typed is the code M1 7ED as written.

#include <string>

#include "processors/base/CountryProcessor.h"

#include "format/masks/FormatMask.h"
#include "format/masks/PostalCodeMaskTable.h"
#include "text/constants/CountryIndex.h"

namespace QV {

void CountryProcessor::CheckPostalCodeAgainstMask(std::uint64_t c, std::uint64_t n, MatchState& state) {
  ElementMatch& postal = state.m_emPostalCode;
  const CandidateRecord* candidate = GetCandidate(c);
  if (postal.m_i32Quality != 13 || candidate == nullptr || candidate->GetPostalCodeCount() == 0 ||
      n >= m_results.Count() || m_results[n].GetPostalCodeCount() == 0) {
    return;
  }
  if (m_eCountry == Country::kJPN || m_eCountry == Country::kSAU) return;
  if (m_eCountry == Country::kIRN && postal.m_usText.GetCharLength() <= 6 && state.m_emExtra.m_usText.IsEmpty()) {
    return;
  }
  const std::string mask(PostalCodeMaskOf(m_eCountry));
  FormatMask format(m_pAllocator, UniString(m_pAllocator));
  format.SetText(mask.c_str());
  const AddressRecord& inputRecord = GetInputRecord();
  UniString input(m_pAllocator);
  if (inputRecord.GetPostalCodeCount() != 0) {
    input = inputRecord.GetPostalCodeElementList(0, 0).JoinText();
    if (input.IsEmpty()) input = inputRecord.GetPostalCodeElementList(0, 3).JoinText();
  }
  if (input.IsEmpty()) input = candidate->GetPostalCodeElementList(0, 3).JoinText();
  const UniString value = m_results[n].GetPostalCodeElementList(0, 3).JoinText();
  UniString masked(m_pAllocator);
  format.Apply(value, masked);
  input.ToUpper();
  masked.ToUpper();
  if (!masked.HasSameUnits(input)) LowerElementMatch(postal);
}

}  // namespace QV
