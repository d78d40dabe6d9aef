// LineGrammarCJK and LineGrammarHKG: the scanners of SCAN_LINE_CMD, which
// cut a CJK address text into line tokens (TOKEN_CLASS_LINE).
//
// LineGrammarHKG never cuts: the whole text, less an optional leading line
// of question marks, becomes one line. LineGrammarCJK (China, Japan, Korea,
// Macau, Taiwan) tries three start rules in order: a short romanised text of
// at most two lines whose first line is cut at commas and semicolons
// ("oRule1"); one token per line, empty lines and a question-mark line after
// a line passed over ("oRule0"); the whole text as one token ("oRule2").
//
// All objects of a class share one rule stack: the first object builds it,
// the last one destroys it, a later first object builds it anew.
//
//     LineGrammarCJK lines(ruleAllocator, contextAllocator, 110);
//     lines.Run(state, text);   // the lines reach state.StoreTokens
//
// Thread-safety: objects are made and destroyed only while the engine
// builds or tears down its address objects; Run only reads the rules.

#ifndef QV_CJK_FRAMEWORK_LINEGRAMMARS_H
#define QV_CJK_FRAMEWORK_LINEGRAMMARS_H

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/GrammarStatics.h"
#include "cjk/framework/ScanGrammar.h"

namespace QV {

// What both line grammars share: the allocators, the country and Run.
class LineGrammar : public ScanGrammar {
 public:
  LineGrammar(const LineGrammar&) = delete;
  LineGrammar& operator=(const LineGrammar&) = delete;

  // Runs the start rules from the scan state's position; the lines of the
  // first that matches go to the scan state. Always true.
  bool Run(ScanState& state, const UniString& text) override;
  RuleStack* GetRuleStack() override { return m_statics->stack; }
  void SetRuleStack(const RuleStack& stack) override;
  bool Rebuild() override { return BuildGrammar(); }
  // The line grammars use no keyword constants or word lists.
  void RegisterHints(KeywordRegistry&) override {}
  std::int32_t GetCountry() const override { return m_country; }

 protected:
  LineGrammar(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator,
              std::int32_t country, GrammarStatics* statics)
      : m_ruleAllocator(ruleAllocator),
        m_contextAllocator(contextAllocator),
        m_country(country),
        m_statics(statics) {}
  ~LineGrammar() override;

  ZBRL::Allocator* m_ruleAllocator;
  ZBRL::Allocator* m_contextAllocator;
  std::int32_t m_country;
  GrammarStatics* m_statics;
};

class LineGrammarCJK : public LineGrammar {
 public:
  LineGrammarCJK(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator,
                 std::int32_t country);
  // Builds the named rules and pushes "oRule1", "oRule0", "oRule2".
  bool BuildGrammar() override;
  static GrammarStatics& Statics();
};

class LineGrammarHKG : public LineGrammar {
 public:
  LineGrammarHKG(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator,
                 std::int32_t country);
  // Builds the named rules and pushes "oRule0".
  bool BuildGrammar() override;
  static GrammarStatics& Statics();
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_LINEGRAMMARS_H
