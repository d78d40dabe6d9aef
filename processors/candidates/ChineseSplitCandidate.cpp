// China: a street name written together with the building before it. When
// an input term of the street row is one run of Chinese text that ends in
// a search term's key, and that key stands alone on a line of the input,
// the first candidate gets a copy in which the head of the text is the
// building and the key the street. At most one such copy per record.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "text/CharClass.h"

namespace QV {
namespace {

std::int32_t Length(const UniString& text) {
  return static_cast<std::int32_t>(text.GetCharLength());
}

// Whether the joined text of some line's list 0 equals `text`.
bool AnyLineIs(const AddressLineEntryArray& lines, std::uint64_t count, const UniString& text) {
  for (std::uint64_t i = 0; i < count; ++i) {
    if (SameUnits(lines[i].List(0).JoinText(), text)) return true;
  }
  return false;
}

}  // namespace

void CountryProcessor::AddChineseSplitCandidate(const SearchTerm& term, const InputTerm& input,
                                                std::int32_t score, std::int64_t row) {
  if (m_bChineseSplit != 0 || score > 799999 || row != 0 || m_candidates.Count() == 0) return;
  const CandidateRecord& first = m_candidates[0];
  if (first.GetBuildingCount() != 0 || first.GetStreetCount() == 0) return;
  const UniString& raw = FullText(input);
  if ((raw.GetClassFlags() & CC_SPACE) != 0 || !raw.HasCharAbove(0xFF)) return;
  const UniString& key = term.m_usKeyText;
  const std::int32_t k = Length(key);
  if (k <= 2 || k + 2 >= Length(raw) || !raw.EndsWith(key) || !SameUnits(raw, TermText(input)) ||
      !TestBit(input.m_bsCandidates, 0) || !IsCandidateCountWithinLimit()) {
    return;
  }
  const AddressRecord& in = m_inputCandidate;
  if (in.GetStreetCount() != 0 ||
      (in.GetDeliveryAddressLineCount() <= 1 && in.GetFormattedAddressLineCount() <= 1)) {
    return;
  }
  const UniString left = UniString::ConstructSubstring(raw, 0, Length(TermText(input)) - k);
  const UniString right = UniString::ConstructSubstring(raw, Length(raw) - k, k);
  if (!AnyLineIs(in.deliveryAddressLineEntries, in.GetDeliveryAddressLineCount(), right) &&
      !AnyLineIs(in.formattedAddressLineEntries, in.GetFormattedAddressLineCount(), right)) {
    return;
  }
  CandidateRecord& copy = m_addedCandidates.AppendCopy(first);
  copy.ClearStreetEntry(0);
  copy.SetStreetElementListText(0, 2, right);
  const std::uint64_t b = copy.AddBuildingEntry(0x41, 0, 0);
  copy.SetBuildingElementListText(b, 1, left);
  copy.m_aui32ChangeFlags[0] |= 0x4;
  copy.m_stListIndex = m_candidates.Count() + m_addedCandidates.Count() - 1;
  MarkCandidateElements(copy);
  SetBit(m_candidateMarks, copy.m_stListIndex);
  m_bChineseSplit = 1;
}

}  // namespace QV
