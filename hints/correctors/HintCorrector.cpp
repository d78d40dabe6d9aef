#include "hints/correctors/HintCorrector.h"

#include <new>

#include "hints/HintContext.h"

namespace QV {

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

// Stand-in: the country correctors replace the base one for the 21
// countries with their own correction sequences once those exist.
HintCorrector* HintCorrector::Create(std::int32_t, ZBRL::Allocator* allocator, HintStore& store,
                                     const TokenRange& range, const std::uint64_t* tokenCount,
                                     HintContext& context, CombinationList& results) {
  void* block = ZBRL::Allocate(allocator, sizeof(HintCorrector));
  try {
    return new (block) HintCorrector(allocator, store, range, tokenCount, context, results);
  } catch (...) {
    allocator->Free(block, sizeof(HintCorrector));
    throw;
  }
}

void HintCorrector::Destroy(HintCorrector* corrector, ZBRL::Allocator* allocator) {
  if (corrector == nullptr) return;
  corrector->~HintCorrector();
  allocator->Free(corrector, sizeof(HintCorrector));
}

std::int32_t HintCorrector::Country() const { return m_context.GetCountry(); }

// Stand-in: the phases run the correction rules built so far (joining,
// setting, range deactivation, postal-code and percentage rules) in their
// places; the widening rules, the deactivation rules by element and the
// country rules take their places in the three phases as they come.
void HintCorrector::PhaseA() {
  for (std::uint64_t p = 0; p < TokenCount(); ++p) {
    correctHints_Low_Percentage(p);
    correctHints_Deactivate_sub_hints(p);
  }
  correctHints_Set_ST_wenn_NR_pressent_LEN2(0);
  correctHints_Set_ST_wenn_NR_pressent_LEN3(0);
  correctHints_Deactivate_ALL_in_the_DS_range(0);
  correctHints_Deactivate_bad_PC();
  for (std::uint64_t p = 0; p < TokenCount(); ++p) correctHints_Deactivate_ALL_wenn_in_PC_range(p);
}

void HintCorrector::PhaseB(std::int32_t pass) {
  if (pass == 2) return;
  for (std::uint64_t p = 0; p < TokenCount(); ++p) {
    correctHints_Join_STnum_STnum(p);
    correctHints_Join_SBLDGdesc_SBLDGnum(p);
    // The block is looked up for every test; its settings do not change.
    const std::int32_t where = SelectHintPatternBlock(Country(), m_context).m_i32StreetTypePosition;
    if (where == 1 || where == 3) correctHints_Join_STdesc_STname(p);
    if (where == 2 || where == 3) correctHints_Join_STname_STdesc(p);
    correctHints_Set_PV_wenn_surrounded_by_LO_PC(p);
    if (pass == 0) correctHints_Join_STnum_Alpha(p);
    if (pass == 1) correctHints_Ordinal_Number(p);
  }
}

void HintCorrector::PhaseC(std::int32_t pass) {
  if (pass == 2) return;
  for (std::uint64_t p = 0; p < TokenCount(); ++p) {
    correctHints_Deactivate_ALL_wenn_in_good_ST_range(p);
    correctHints_Join_Best_ST(p);
  }
}

void HintCorrector::Run() {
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
      m_store.ResetCorrections();
      ++m_extensionLimit;
      continue;
    }
    bool good = false;
    for (std::uint64_t i = 0; i < m_results.GetCount() && !good; ++i) {
      const HintCombination& c = m_results.GetAt(i);
      good = c.GetScore() > 100 && c.GetState() == 1;
    }
    m_results.Prune(true);
    if (good) return;
  }
}

}  // namespace QV
