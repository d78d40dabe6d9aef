// DblDependentLocalityGrammarTWN: the double-dependent-locality grammar of
// Taiwanese addresses: villages ending in "里" or "村" with an optional
// neighbourhood (TOKEN_CLASS_DDLO, TOKEN_CLASS_DDLO_DESC), industrial parks,
// zones, towns and short names before a sub-locality word.
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_DBLDEPENDENTLOCALITYGRAMMARTWN_H
#define QV_CJK_TWN_DBLDEPENDENTLOCALITYGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class DblDependentLocalityGrammarTWN : public ElementGrammarOf<DblDependentLocalityGrammarTWN> {
 public:
  explicit DblDependentLocalityGrammarTWN(ZBRL::Allocator* allocator)
      : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);

  // The grammar's sub-locality words.
  static const UniString m_usZHEN;
  static const UniString m_usDE;
  static const UniString m_usXIANG;
  static const UniString m_usQU;
  static const UniString m_usNEI;
  static const UniString m_usCHANG;
  static const UniString m_usCHENG;
  static const UniString m_usPU;
  static const UniString m_usGANG;
  static const UniString m_usGONGYE;
  static const UniString m_usYUANQU;
  static const UniString m_usSHICHANG;
  static const UniString m_usXIAOQU;
  static const UniString m_usZHIDI;
  static const UniString m_usDONG;
  static const UniString m_usHUANLU;
  static const UniString m_usYUANNEI;
  static const UniString m_usXI;
  static const UniString m_usBEI;
  static const UniString m_usNAN;
  static const UniString m_usDUAN;
  static const UniString m_usQUYU;
  static const UniString m_usDAOJIAOKOU;
  static const UniString m_usLU;
};

}  // namespace QV

#endif  // QV_CJK_TWN_DBLDEPENDENTLOCALITYGRAMMARTWN_H
