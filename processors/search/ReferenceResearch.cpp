// A postal-code search run again from the match step, when a country finds
// the postal code strong enough to look for better records under it, and
// the test of the ranked records that decides whether to run it once more.
// The search builds the postal scope keys of the processor's postal-code
// key and reads the groups they find.

#include "processors/base/CountryProcessor.h"

namespace QV {

namespace {

// The group budget of a search run again.
constexpr std::int32_t kResearchLimit = 500;

}  // namespace

// The processor's postal-code key is the first of its postal-code keys,
// searched under the lookup id of the postal code just matched; `value` is
// the scope's id count, `a` the list mode, `b` the whole-text flag and `c`
// the post-box flag of the postal scope. The groups the scope keys found
// are read at once, so that the caller's test sees their records.
void CountryProcessor::SearchPostalCodeKeys(std::uint64_t value, std::int32_t a, std::int32_t b,
                                            std::int32_t c) {
  if (m_tlPostalKeys.Count() == 0 || m_tlPostalKeys[0] == nullptr) return;
  const UniString key(m_pAllocator, m_tlPostalKeys[0]->m_usText);
  if (key.IsEmpty()) return;
  const std::int32_t id = m_matchState.m_emPostalCode.m_i32Index;
  const auto count = static_cast<std::uint32_t>(value > 0xFFFFFFFFu ? 0xFFFFFFFFu : value);
  AddPostalCodeScope(key, id < 0 ? 0u : static_cast<std::uint32_t>(id), count, a != 0, b != 0,
                     c != 0);
  SearchResultsAgain(kResearchLimit);
}

bool CountryProcessor::HasNoAcceptableCandidate(bool flag) {
  for (std::uint64_t k = 0; k < RankedStateCount(); ++k) {
    const MatchState& state = m_matchStates[k];
    if (state.m_i32Score > 0 && IsCandidateAcceptable(state, flag)) return false;
  }
  return true;
}

}  // namespace QV
