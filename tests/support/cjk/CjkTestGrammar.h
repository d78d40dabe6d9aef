// A small CJK grammar made only of framework leaves and combinators, run by
// the line grammar and three GrammarSets the way a CJK machine runs them:
//
//   postal code  three digits, a hyphen, four digits      (TOKEN_CLASS_PC)
//   province     a word of a short province list          (TOKEN_CLASS_PV)
//   locality     a word ending in 区                       (TOKEN_CLASS_LO)
//
// The rules are installed into the Japanese postal-code, province and
// locality grammars (SetRuleStack); the scan keeps a copy of each class's
// own stack and puts it back when it is destroyed, so grammars of those
// classes made alongside or afterwards run their real rules. Shared by the
// framework tests, the fuzz target and the benchmark.
//
//     CjkTestScan scan(&rules, &contexts);
//     scan.Scan(U(u"100-0001 東京都千代田区"));
//     scan.State().Item(0)   // PC "100-0001"

#ifndef QV_TESTS_SUPPORT_CJK_CJKTESTGRAMMAR_H
#define QV_TESTS_SUPPORT_CJK_CJKTESTGRAMMAR_H

#include <cstdint>
#include <string>

#include "base/Allocator.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/LineGrammars.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "text/UniString.h"

namespace QV::CjkTesting {

inline UniString Text(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

// The province list of the test grammar (outlives every rule reading it):
// `count` words, then the empty string that ends a list read in order.
inline const UniString* Provinces(std::uint64_t* count) {
  static const UniString list[] = {Text(u"北海道"), Text(u"東京都"), Text(u"大阪府"),
                                   Text(u"京都府"), Text(u"沖縄県"), UniString()};
  *count = sizeof(list) / sizeof(list[0]) - 1;
  return list;
}

inline RuleExpr PostalCodeRule() {
  return RuleExpr::Of(ExtractNumber(3, false, false)) >> RuleExpr::Of(ExtractHyphen()) >>
         RuleExpr::Of(ExtractNumber(4, false, false));
}

inline RuleExpr ProvinceRule() {
  std::uint64_t count = 0;
  const UniString* list = Provinces(&count);
  return RuleExpr::Of(ExtractWordFromList(ZBRL::GetDefaultAllocator(), list, count, false));
}

inline RuleExpr LocalityRule() {
  const UniString ward = Text(u"区");
  return RuleExpr::Of(ExtractWithoutWord(ZBRL::GetDefaultAllocator(), ward, false)) >>
         RuleExpr::Of(ExtractWord(ZBRL::GetDefaultAllocator(), ward, true, false));
}

// Makes `set`'s grammar the one start rule `expression`, named `name`.
inline void Install(GrammarSet& set, ZBRL::Allocator* rules, const char* name,
                    const RuleExpr& expression) {
  NamedRule named(rules, name);
  named.AssignHandle(expression.Handle());
  RuleStack stack(rules);
  RuleHandle start = RuleHandle::ConstructFromRule(rules, named);
  stack.Push(start);
  start.Release();
  set.SetRuleStack(stack);
}

class CjkTestScan {
 public:
  static constexpr std::int32_t kJapan = 110;

  CjkTestScan(ZBRL::Allocator* rules, ZBRL::Allocator* contexts)
      : m_lines(rules, contexts, kJapan),
        m_postalCodes(rules, contexts, kJapan, 18, TOKEN_CLASS_PC),
        m_provinces(rules, contexts, kJapan, 19, TOKEN_CLASS_PV),
        m_localities(rules, contexts, kJapan, 20, TOKEN_CLASS_LO),
        m_state(rules, contexts),
        m_savedPostalCodes(rules),
        m_savedProvinces(rules),
        m_savedLocalities(rules) {
    m_savedPostalCodes.Assign(*m_postalCodes.GetRuleStack());
    m_savedProvinces.Assign(*m_provinces.GetRuleStack());
    m_savedLocalities.Assign(*m_localities.GetRuleStack());
    Install(m_postalCodes, rules, "PostalCode", PostalCodeRule());
    Install(m_provinces, rules, "Province", ProvinceRule());
    Install(m_localities, rules, "Locality", LocalityRule());
  }

  ~CjkTestScan() {
    m_postalCodes.SetRuleStack(m_savedPostalCodes);
    m_provinces.SetRuleStack(m_savedProvinces);
    m_localities.SetRuleStack(m_savedLocalities);
  }
  CjkTestScan(const CjkTestScan&) = delete;
  CjkTestScan& operator=(const CjkTestScan&) = delete;

  // Cuts `text` into lines, then runs the three element scanners over each
  // line in turn from its start, each from where the previous one ended.
  void Scan(const UniString& text) {
    m_state.Reset();
    m_state.BeginText();
    m_lines.Run(m_state, text);
    GrammarSet* sets[] = {&m_postalCodes, &m_provinces, &m_localities};
    for (std::uint64_t line = 0; line < m_state.LineCount(); ++line) {
      m_state.lineIndex = static_cast<std::int32_t>(line);
      m_state.position = 0;
      const UniString& lineText = m_state.Line(line).text;
      for (GrammarSet* set : sets) {
        m_state.BeginText();
        set->Run(m_state, lineText);
      }
    }
  }

  ScanState& State() { return m_state; }
  GrammarSet& PostalCodes() { return m_postalCodes; }

 private:
  LineGrammarCJK m_lines;
  GrammarSet m_postalCodes;
  GrammarSet m_provinces;
  GrammarSet m_localities;
  ScanState m_state;
  RuleStack m_savedPostalCodes;
  RuleStack m_savedProvinces;
  RuleStack m_savedLocalities;
};

}  // namespace QV::CjkTesting

#endif  // QV_TESTS_SUPPORT_CJK_CJKTESTGRAMMAR_H
