// LocalityGrammarTWN: the locality grammar of Taiwanese addresses: a short
// Hanzi name before a locality word, or a romanised name with an optional
// Latin suffix and an optional Hanzi locality after it (TOKEN_CLASS_LO).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_LOCALITYGRAMMARTWN_H
#define QV_CJK_TWN_LOCALITYGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class LocalityGrammarTWN : public ElementGrammarOf<LocalityGrammarTWN> {
 public:
  explicit LocalityGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the grammar's words, the locality keywords and the Latin lists.
  static void RegisterWords(KeywordRegistry& registry);

  // The grammar's locality words.
  static const UniString m_usShi;
  static const UniString m_usDiqu;
  static const UniString m_usXian;
  static const UniString m_usQU;
  static const UniString m_usZIZHIZHOU;
};

}  // namespace QV

#endif  // QV_CJK_TWN_LOCALITYGRAMMARTWN_H
