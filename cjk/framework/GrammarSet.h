// GrammarSet: the scanner of one element (ids 17 SCAN_CNTR_CMD to 30
// SCAN_REST_CMD) of one CJK country. It owns the element grammar of its
// country and id, runs that grammar's start rules at the scan state's
// position as ordered alternatives (the first that matches wins), and hands
// the tokens of the winner to the scan state with the set's token class:
// tokens the grammar stored without a class of their own become parse items
// of that class.
//
//     GrammarSet postalCodes(ruleAllocator, contextAllocator, 110, 18, TOKEN_CLASS_PC);
//     state.position = 0;
//     postalCodes.Run(state, text);   // always true; look at the state
//
// The grammar's rule stack belongs to its class: SetRuleStack through any
// set changes the grammar of every set of the same class.
//
// Thread-safety: made and destroyed while the engine builds or tears down
// its address objects; a run only reads the rules and writes its own match
// context and the scan state.

#ifndef QV_CJK_FRAMEWORK_GRAMMARSET_H
#define QV_CJK_FRAMEWORK_GRAMMARSET_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammarFactory.h"
#include "cjk/framework/ScanGrammar.h"

namespace QV {

class GrammarSet : public ScanGrammar {
 public:
  // Makes the element grammar of `country` and `elementId` on
  // `ruleAllocator` (none for a country or id the factory does not know).
  // Throws OutOfMemoryException, keeping nothing, when it cannot be had.
  GrammarSet(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator,
             std::int32_t country, std::int32_t elementId, std::int32_t tokenClass);
  ~GrammarSet() override = default;  // the holder releases the grammar
  GrammarSet(const GrammarSet&) = delete;
  GrammarSet& operator=(const GrammarSet&) = delete;

  // Scans from the scan state's position; always true. When every start
  // rule fails, the scan state is left exactly as it was.
  bool Run(ScanState& state, const UniString& text) override;
  // The element grammar's; null (and nothing done) without a grammar.
  RuleStack* GetRuleStack() override;
  void SetRuleStack(const RuleStack& stack) override;
  void RegisterHints(KeywordRegistry& registry) override;
  bool Rebuild() override { return BuildGrammar(); }
  std::int32_t GetCountry() const override { return m_country; }
  // Makes the element grammar anew (releasing the one held); the factory's
  // answer.
  bool BuildGrammar() override;

  std::int32_t GetElementId() const { return m_elementId; }
  std::int32_t GetTokenClass() const { return m_tokenClass; }
  const ElementGrammar* GetElementGrammar() const { return m_grammar.Get(); }

 private:
  ZBRL::Allocator* m_ruleAllocator;
  ZBRL::Allocator* m_contextAllocator;
  ElementGrammarHolder m_grammar;
  std::int32_t m_country;
  std::int32_t m_elementId;
  std::int32_t m_tokenClass;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_GRAMMARSET_H
