// The input term that stands for a search term: the first free term of one
// input-term row that covers the current candidate and level and agrees with
// the search term by one of eight key tests, linked with 1,000,000 (999,950
// through the input term's alternative key), less 20,000 when the row is
// not the search term's own kind.

#include "processors/base/CountryProcessor.h"

#include "processors/terms/TermKeyRoles.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

constexpr std::int32_t kOtherRowPenalty = 20000;
constexpr std::int32_t kHeldWeaklyScore = 979999;

// Equal texts; two empty texts are equal.
bool Same(const UniString& a, const UniString& b) { return SameUnits(a, b); }
// Equal texts of which the first is not empty.
bool SameNonEmpty(const UniString& a, const UniString& b) { return !a.IsEmpty() && SameUnits(a, b); }

}  // namespace

bool CountryProcessor::ChooseInputTermForSearchTerm(SearchTerm& term, std::int64_t row,
                                                    bool slotEqual, bool allowMatched) {
  if (row < 0 || row >= kInputTermRowCount) return false;
  const std::int32_t penalty = (row == term.m_i64Kind || allowMatched) ? 0 : kOtherRowPenalty;
  InputTermRow& terms = m_inputTermRows[row];
  const std::int64_t wantedSlot = term.m_i64SubKind + 1;
  for (std::uint64_t c = 0; c < terms.Count(); ++c) {
    InputTerm& input = terms[c];
    const std::int64_t column = static_cast<std::int64_t>(c);
    bool heldBefore = false;
    if (IsInputTermMatched(m_matchState, row, column, false)) {
      if (!allowMatched) continue;
      std::int64_t kind = -1, level = -1;
      const ElementMatch* holder = FindMatchOfInputTerm(row, column, kind, level);
      if (holder != nullptr && holder->m_i32Score > kHeldWeaklyScore) continue;
      heldBefore = true;
    }
    if (m_bInRematch != 0 && !TestBit(input.m_bsCandidates, m_matchState.m_stCurrentCandidate)) continue;
    if ((ElementSlot(input) == wantedSlot) != slotEqual) continue;

    bool chosen = row == term.m_i64Kind && ChooseTermRow(term, row, column);
    if (!chosen) chosen = SameNonEmpty(SecondKey(term), SecondKey(input));
    if (!chosen && !DescriptorKey(term).IsEmpty()) {
      chosen = !FullText(term).IsEmpty() && Same(term.m_usKeyText, FullText(input));
    } else if (!chosen) {
      chosen = SameNonEmpty(FirstKey(term), FirstKey(input)) ||
               (!FullText(term).IsEmpty() && Same(term.m_usKeyText, FullText(input))) ||
               SameNonEmpty(TermText(term), TermText(input));
    }
    const bool viaAltKey = !NativeKey(input).IsEmpty() && SameUnits(NativeKey(input), SecondKey(term));
    if (!chosen) chosen = viaAltKey;
    if (!chosen) {
      chosen = term.m_i64Kind == kTermDeliveryService && slotEqual &&
               IsPostOfficeBoxText(SecondKey(term)) && IsPostOfficeBoxText(SecondKey(input));
    }
    if (!chosen) continue;

    const std::int32_t score = viaAltKey ? 999950 : kExactScore;
    LinkSearchTermToInputTerm(term, score - penalty, row, column);
    if (allowMatched && heldBefore) {
      std::int64_t kind = -1, level = -1;
      ElementMatch* holder = FindMatchOfInputTerm(row, column, kind, level);
      if (ElementMatch* own = ElementMatchAt(term.m_i64Kind, term.m_i64SubKind)) {
        LinkElementMatchToInput(*own, row, column);
      }
      if (holder != nullptr && kind >= 0 && kind <= kTermOrganization) RematchSearchTerm(kind, level);
    }
    return true;
  }
  return false;
}

}  // namespace QV
