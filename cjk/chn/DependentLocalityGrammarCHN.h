// DependentLocalityGrammarCHN: the dependent-locality grammar of Chinese addresses: a name without blanks closed by a district, city, county, banner, town or hill word.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the keyword
// constants and word lists the rules read.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_CHN_DEPENDENTLOCALITYGRAMMARCHN_H
#define QV_CJK_CHN_DEPENDENTLOCALITYGRAMMARCHN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class DependentLocalityGrammarCHN : public ElementGrammarOf<DependentLocalityGrammarCHN> {
 public:
  explicit DependentLocalityGrammarCHN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);

  // The class's keyword constants, in the order they are registered.
  static const UniString m_usSHANSHI;
  static const UniString m_usSHANQU;
  static const UniString m_usSHAN;
  static const UniString m_usSHI;
  static const UniString m_usXIAN;
  static const UniString m_usZHEN;
  static const UniString m_usXIAOQU;
  static const UniString m_usLU;
  static const UniString m_usSHICHANG;
  static const UniString m_usCHANG;
  static const UniString m_usXIANCHENGNEI;
};

}  // namespace QV

#endif  // QV_CJK_CHN_DEPENDENTLOCALITYGRAMMARCHN_H
