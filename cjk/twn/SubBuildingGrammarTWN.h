// SubBuildingGrammarTWN: the sub-building grammar of Taiwanese addresses: floors,
// units, blocks, doors and rooms as numbers with designator words and an
// optional "之" part (TOKEN_CLASS_SBLDG).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_SUBBUILDINGGRAMMARTWN_H
#define QV_CJK_TWN_SUBBUILDINGGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class SubBuildingGrammarTWN : public ElementGrammarOf<SubBuildingGrammarTWN> {
 public:
  explicit SubBuildingGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);

  // The grammar's designator words (LOU and LIU are read by no rule; ZONG,
  // SHOU, CENG and BING are read by the building grammar too).
  static const UniString m_usDANYUAN;
  static const UniString m_usSHINEI;
  static const UniString m_usLOU;
  static const UniString m_usHAO;
  static const UniString m_usZUO;
  static const UniString m_usHU;
  static const UniString m_usMEN;
  static const UniString m_usZONG;
  static const UniString m_usCHUANG;
  static const UniString m_usQU;
  static const UniString m_usSHOU;
  static const UniString m_usCENG;
  static const UniString m_usBING;
  static const UniString m_usLIU;
  static const UniString m_usPAI;
  static const UniString m_usDONG;
  static const UniString m_usSHI;
  static const UniString m_usZONGXIANG;
  static const UniString m_usNONG;
  static const UniString m_usTI;
  static const UniString m_usZU;
  static const UniString m_usYI;
  static const UniString m_usFANG;
  static const UniString m_usXIANG;
  static const UniString m_usHAOYUAN;
  static const UniString m_usLI;
};

}  // namespace QV

#endif  // QV_CJK_TWN_SUBBUILDINGGRAMMARTWN_H
