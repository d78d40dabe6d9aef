/*
 * Sets up, resets and hands out the state that the sub-grammars of one parse share. Rule lists and
 * thresholds start from defaults and are replaced per country or request. A stack of active
 * grammars bounds recursion: a grammar is entered with EnterGrammar and, if that succeeded, left
 * with LeaveGrammar in last-in, first-out order.
 */
#include "parse/GeneralParser.h"

#include <memory>
#include <type_traits>

#include "parse/TokenRange.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// The initialisers use m_allocator, not the parameter, which may be null. The whole-input range
// needs the tokenizer and the workspace needs that range, so the member order must stay.
GeneralParser::GeneralParser(ZBRL::Allocator* allocator, const GrammarRuleTables& ruleTables)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()),
      m_ruleTables(&ruleTables),
      m_tokenizer(m_allocator, 0),
      m_wholeInput(TokenRange::ConstructWhole(m_tokenizer)),
      m_ownWorkspace(m_allocator, m_wholeInput),
      m_workspace(&m_ownWorkspace) {
  ResetScoreThresholds();
  ResetRuleLists();
  m_tokenizer.SetParser(this);
}

void GeneralParser::Reset() {
  m_tokenizer.Reset();
  m_ownWorkspace.Reset();
  m_workspace = &m_ownWorkspace;
  m_settings = ParseRunSettings{};
  ResetScoreThresholds();
  ResetRuleLists();
  m_countryIndex = 0;
  m_parserVariant = 1;
  m_passNumber = 0;
  m_entries = GrammarEntryStack{};
  // The run state (ten kilobytes of flags) is built afresh in place: an
  // assignment from a new state would clear a temporary and copy it over.
  static_assert(std::is_trivially_destructible_v<GrammarRunState>);
  // Building over a living object skips its destructor, which is harmless only while the assertion
  // above holds.
  std::construct_at(&m_runState);
  m_maxResultCount = 20;
}

// Hands out the storage given back last; ownership passes to the caller.
std::unique_ptr<Tokenizer::Storage> GeneralParser::TakeTokenizerStorage() {
  if (m_spareTokenizerStorage.empty()) return nullptr;
  std::unique_ptr<Tokenizer::Storage> storage = std::move(m_spareTokenizerStorage.back());
  m_spareTokenizerStorage.pop_back();
  return storage;
}

void GeneralParser::KeepTokenizerStorage(std::unique_ptr<Tokenizer::Storage> storage) {
  m_spareTokenizerStorage.push_back(std::move(storage));
}

void GeneralParser::ResetScoreThresholds() {
  for (ScoreThreshold& t : m_scoreThresholds) t = {kThresholdHigh, kThresholdMedium, kThresholdLow};
}

// Stores the country in the workspace only; the parser's own index and the token store's change
// through SetCountryIndex.
void GeneralParser::AttachRequest(const ParseRunSettings& settings, std::int32_t& country) {
  m_workspace->CountryIndex = country;
  m_settings = settings;
  m_parserVariant = settings.modeUsed;
  m_maxResultCount = settings.maxResultCount;
}

void GeneralParser::ResetRuleLists() {
  for (auto& list : m_ruleIdLists.lists) {
    for (std::int32_t& id : list) id = 0;
    // The zeros left behind the 1 end the list.
    list[0] = 1;
  }
}

void GeneralParser::SetCountryIndex(std::int32_t country) {
  m_countryIndex = country;
  m_tokenizer.SetCountryIndex(country);
}

void GeneralParser::LoadCountryRuleLists(std::int32_t country) {
  CopyStandardRuleIdLists(country, m_ruleIdLists);
}

void GeneralParser::SelectCountryRuleLists(std::int32_t country) {
  CopyCertifiedRuleIdLists(country, m_ruleIdLists);
}

bool GeneralParser::SetRuleLists(const RuleIdListSet& lists) {
  // Checked before the copy, so a refused set leaves the current lists in place.
  if (!AreRuleIdListsTerminated(lists)) return false;
  m_ruleIdLists = lists;
  return true;
}

const std::int32_t* GeneralParser::GetRuleIdList(std::int32_t g) const {
  static constexpr std::int32_t kEmpty[kRuleIdListPlaces] = {};
  // Lists are stored by block, so the grammar number must be mapped first. A negative block gets
  // the shared empty list, whose first id is already the closing 0.
  const std::int32_t block = RuleIdBlockOf(g);
  return block < 0 ? kEmpty : m_ruleIdLists.lists[block];
}

bool GeneralParser::EnterGrammar(std::int32_t g, const TokenRange& range) {
  if (m_entries.depth >= GrammarEntryStack::kMaxDepth) return false;
  const std::uint64_t n = range.GetCount();
  for (std::uint64_t i = 0; i < m_entries.depth; ++i) {
    // Re-entry needs a strictly smaller range: with g active on 5 tokens, 5 is refused and 4 is
    // accepted. This keeps a grammar from calling itself on the same range without end. A refusal
    // pushes nothing, so it must not be paired with LeaveGrammar.
    if (m_entries.entries[i].grammar == g && n >= m_entries.entries[i].tokenCount) return false;
  }
  m_entries.entries[m_entries.depth++] = {g, n};
  return true;
}

void GeneralParser::LeaveGrammar(std::int32_t) {
  if (m_entries.depth > 0) --m_entries.depth;
}

bool GeneralParser::IsGrammarActive(std::int32_t g) const {
  for (std::uint64_t i = 0; i < m_entries.depth; ++i) {
    if (m_entries.entries[i].grammar == g) return true;
  }
  return false;
}

bool GeneralParser::IsNestingLimitReached(std::int32_t g) const {
  if (m_countryIndex != Country::kCHN) return false;
  std::int32_t active[GrammarEntryStack::kMaxDepth];
  // The check takes bare grammar numbers, so they are copied out of the entries; EnterGrammar
  // keeps the depth within the array.
  for (std::uint64_t i = 0; i < m_entries.depth; ++i) active[i] = m_entries.entries[i].grammar;
  return IsGrammarNestedTooDeep(g, g == SubBuildingGrammar ? 2 : 1, active, m_entries.depth);
}

}  // namespace QV
