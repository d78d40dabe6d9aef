/*
 * Drives the correction of one input, from building the corrector in allocator memory to filing
 * its combinations. The rules of all phases read and change the same hint store, so each rule sees
 * what the earlier ones left and their order is part of the result. Every pass corrects the hints,
 * builds combinations from them and moves the side lists into the results. A pass without results
 * resets the corrections and raises the extension limit for the next; a pass with a good result
 * ends the loop.
 */
#include "hints/correctors/HintCorrector.h"

#include <new>

#include "hints/HintContext.h"
#include "hints/correctors/CountryCorrectors.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// The store, range, token count, context and results are kept by reference or pointer and must
// outlive the corrector. The scorer is handed the parameter `context` because it is declared
// before m_context and so initialized earlier.
HintCorrector::HintCorrector(ZBRL::Allocator* allocator, HintStore& store, const TokenRange& range,
                             const std::uint64_t* tokenCount, HintContext& context,
                             CombinationList& results)
    : m_scorer(allocator, &context),
      m_allocator(allocator),
      m_store(store),
      m_range(range),
      m_tokenCount(tokenCount),
      m_results(results),
      m_context(context),
      m_side1(allocator, range),
      m_side2(allocator, range),
      m_side3(allocator, range) {
  m_scorer.LoadElementLimits();
}

HintCorrector* HintCorrector::Create(std::int32_t country, ZBRL::Allocator* allocator,
                                     HintStore& store, const TokenRange& range,
                                     const std::uint64_t* tokenCount, HintContext& context,
                                     CombinationList& results) {
  // The block has the size of the base class whatever the country, so a country class must not
  // grow beyond it with data members of its own. Destroy gives back the same size.
  void* block = ZBRL::Allocate(allocator, sizeof(HintCorrector));
  try {
    return ConstructCountryCorrector(block, country, allocator, store, range, tokenCount, context,
                                     results);
  } catch (...) {
    // A constructor that throws leaves no object to destroy, only the raw block, which is returned
    // before the exception goes on.
    allocator->Free(block, sizeof(HintCorrector));
    throw;
  }
}

void HintCorrector::Destroy(HintCorrector* corrector, ZBRL::Allocator* allocator) {
  if (corrector == nullptr) return;
  // The destructor is virtual, so the country class is destroyed properly through the base
  // pointer. The allocator must be the one given to Create.
  corrector->~HintCorrector();
  allocator->Free(corrector, sizeof(HintCorrector));
}

std::int32_t HintCorrector::Country() const { return m_context.GetCountry(); }

void HintCorrector::PhaseA() {
  // All rules run at one position before the next position is visited. The rules between the two
  // loops run once over the whole text, so the second loop works on hints whose postal codes have
  // already been checked.
  ForEachPosition([this](std::uint64_t p) {
    DeactivateStreetOnShortenedParticle(p);
    correctHints_Low_Percentage(p);
    correctHints_Deactivate_wrong_DS_hint(p);
    correctHints_add_missing_hints_over_truncation(p);
    correctHints_add_PV_between_LO_PC(p);
    correctHints_Deactivate_sub_hints(p);
  });
  correctHints_Set_ST_wenn_NR_pressent_LEN2(0);
  correctHints_Set_ST_wenn_NR_pressent_LEN3(0);
  correctHints_Deactivate_ALL_in_the_DS_range(0);
  correctHints_Deactivate_bad_PC();
  ForEachPosition([this](std::uint64_t p) {
    correctHints_Expand_if_empty(p);
    correctHints_Deactivate_all_PV_wenn_PViso_found(p);
    correctHints_Deactivate_ALL_wenn_in_PC_range(p);
    correctHints_Deactivate_NR_plus_Letter_wenn_Orientation(p);
  });
}

void HintCorrector::PhaseB(std::int32_t pass) {
  if (pass == 2) return;
  ForEachPosition([this, pass](std::uint64_t p) {
    correctHints_Join_STnum_STnum(p);
    correctHints_Join_SBLDGdesc_SBLDGnum(p);
    // The block is looked up for every test; its settings do not change.
    if (SelectHintPatternBlock(Country(), m_context).m_i32HouseNumberPosition == 1) {
      correctHints_Expand_STnum_to_STdesc(p);
    }
    // Value 3 runs both joins, 1 and 2 run one each, and any other value runs neither.
    const std::int32_t where = SelectHintPatternBlock(Country(), m_context).m_i32StreetTypePosition;
    if (where == 1 || where == 3) correctHints_Join_STdesc_STname(p);
    if (where == 2 || where == 3) correctHints_Join_STname_STdesc(p);
    correctHints_Deactivate_ST_BLDG_wenn_PV_found(p);
    correctHints_Set_PV_wenn_surrounded_by_LO_PC(p);
    if (pass == 0) correctHints_Join_STnum_Alpha(p);
    if (pass == 1) correctHints_Ordinal_Number(p);
  });
}

void HintCorrector::PhaseC(std::int32_t pass) {
  // The last pass skips the street rules, just as PhaseB does nothing in it; the rule after the
  // block runs in every pass.
  if (pass != 2) {
    ForEachPosition([this](std::uint64_t p) {
      correctHints_Deactivate_ALL_wenn_in_good_ST_range(p);
      correctHints_Join_Best_ST(p);
    });
  }
  correctHints_NR_plus_ST();
}

void HintCorrector::Run() {
  // Declared outside the loop, so the passes draw on one common budget and a later pass gets only
  // what the earlier ones left.
  std::uint64_t budget = 0;
  m_store.TagHints(m_range, TokenCount());
  for (std::int32_t pass = 0; pass < 3; ++pass) {
    PhaseA();
    PhaseB(pass);
    PhaseC(pass);
    const HintCombination empty(m_allocator, m_range);
    BuildCombinations(0, empty, budget);
    if (pass >= 1 && m_side1.GetCount() == 0 && m_side2.GetCount() == 0 &&
        m_side3.GetCount() == 0) {
      BuildFallbackCombinations(0, empty);
    }
    m_results.AddAll(m_side1);
    m_results.AddAll(m_side2);
    m_results.AddAll(m_side3);
    ClearSideLists();
    if (m_results.GetCount() == 0) {
      // Corrections are undone only when nothing was found. After weak results the next pass
      // continues on the corrected hints and adds to those results.
      m_store.ResetCorrections();
      ++m_extensionLimit;
      continue;
    }
    bool good = false;
    for (std::uint64_t i = 0; i < m_results.GetCount() && !good; ++i) {
      const HintCombination& c = m_results.GetAt(i);
      // A score of exactly 100 is not enough, and neither is a high score in another state.
      good = c.GetScore() > 100 && c.GetState() == 1;
    }
    m_results.Prune(true);
    if (good) break;
  }
  // A Brazilian bairro read as the dependent locality its lines read is
  // also filed, after it, as it was read: as the locality.
  if (Country() != Country::kBRA) return;
  // The count is taken before the loop adds copies, so the added combinations are not visited
  // themselves.
  const std::uint64_t read = m_results.GetCount();
  for (std::uint64_t i = 0; i < read; ++i) {
    ReadRepeatedTownAsState(m_results.GetAt(i));
    // The copy must be made before ReadLoneDistrictAsLocality, which changes the combination in
    // place. It is filed only if that call reports a change; otherwise it would be a duplicate.
    HintCombination asRead(m_allocator, m_range);
    asRead.CopyValues(m_results.GetAt(i));
    for (std::uint64_t g = 0; g < m_results.GetAt(i).GetGroupCount(); ++g) {
      asRead.AddGroup(m_results.GetAt(i).GetGroup(g));
    }
    if (ReadLoneDistrictAsLocality(m_results.GetAt(i))) m_results.AddCopy(asRead);
  }
}

}  // namespace QV
