// The candidate-set membership the ranking asks about: whether a candidate
// belongs to the first candidate set of the store, and whether a locality
// reference index is one of the scope ids of the search's scope sets.

#include "processors/base/CountryProcessor.h"

namespace QV {
namespace {

bool HoldsScopeId(const ScopeIdSet& set, std::uint32_t id) {
  for (std::uint64_t i = 0; i < set.scopeIds.Count(); ++i) {
    if (set.scopeIds[i] == id) return true;
  }
  return false;
}

bool AnyHoldsScopeId(const OwnedPointerList<ScopeIdSet>& sets, std::uint32_t id) {
  for (std::uint64_t s = 0; s < sets.Count(); ++s) {
    if (HoldsScopeId(sets[s], id)) return true;
  }
  return false;
}

}  // namespace

// The first set is the first of the store's set lists in the order the
// store ranks them (postal code with first words, first with second words,
// postal code with second words, second-word pairs), else the full-match
// set, else the triple set; a store without a set holds no candidate.
bool CountryProcessor::IsCandidateInFirstSet(std::uint64_t index) const {
  // The store lends its set lists only as mutable ones; nothing is changed.
  CandidateSetStore& store = const_cast<CandidateSetStore&>(m_candidateSets);
  const CandidateSet* first = nullptr;
  for (CandidateSetList* list : {&store.PostalFirstSets(), &store.FirstSecondSets(),
                                 &store.PostalSecondSets(), &store.SecondPairSets()}) {
    if (list->Count() != 0) {
      first = &(*list)[0];
      break;
    }
  }
  if (first == nullptr && store.FullMatchSet().HasIds()) first = &store.FullMatchSet();
  if (first == nullptr && store.TripleSet().HasIds()) first = &store.TripleSet();
  return first != nullptr && TestBit(first->info.candidates, index);
}

// The scope sets searched are the scope-set list, the two lower-level
// scope lists and the fixed sets (B only while in use); -1 is no index.
bool CountryProcessor::IsScopeSetLocality(std::int32_t index) const {
  if (index < 0) return false;
  const auto id = static_cast<std::uint32_t>(index);
  return AnyHoldsScopeId(m_scopeSets, id) || AnyHoldsScopeId(m_secondScopeSets, id) ||
         AnyHoldsScopeId(m_thirdScopeSets, id) || HoldsScopeId(m_fixedScopeSetA, id) ||
         (m_bFixedScopeSetBInUse != 0 && HoldsScopeId(m_fixedScopeSetB, id));
}

}  // namespace QV
