// DependentLocalityGrammarTWN: the dependent-locality grammar of Taiwanese
// addresses: a township name before 鄉, 鎮, 市 or 區, or a listed township
// name, after an optional postal code (TOKEN_CLASS_DLO, TOKEN_CLASS_PC).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_DEPENDENTLOCALITYGRAMMARTWN_H
#define QV_CJK_TWN_DEPENDENTLOCALITYGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class DependentLocalityGrammarTWN : public ElementGrammarOf<DependentLocalityGrammarTWN> {
 public:
  explicit DependentLocalityGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the grammar's words and the township list.
  static void RegisterWords(KeywordRegistry& registry);

  // Words registered with the grammar's hints; no rule reads them.
  static const UniString m_usSHANSHI;
  static const UniString m_usSHANQU;
  static const UniString m_usSHAN;
  static const UniString m_usQU;
  static const UniString m_usSHI;
  static const UniString m_usXIAN;
  static const UniString m_usZHEN;
  static const UniString m_usXIAOQU;
  static const UniString m_usLU;
  static const UniString m_usSHICHANG;
  static const UniString m_usCHANG;
  static const UniString m_usXIANCHENGNEI;
  static const UniString m_usQU2;
};

}  // namespace QV

#endif  // QV_CJK_TWN_DEPENDENTLOCALITYGRAMMARTWN_H
