// BuildingGrammarTWN: the building grammar of Taiwanese addresses: estate
// names with their phase, place names ending in a place word, building words
// and names before a number (TOKEN_CLASS_BLDG), with a leading "号" number
// (TOKEN_CLASS_SBLDG).
//
// Thread-safety: see ElementGrammar.

#ifndef QV_CJK_TWN_BUILDINGGRAMMARTWN_H
#define QV_CJK_TWN_BUILDINGGRAMMARTWN_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class BuildingGrammarTWN : public ElementGrammarOf<BuildingGrammarTWN> {
 public:
  explicit BuildingGrammarTWN(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Creates the grammar's rules on `rules` and pushes its start rules.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* rules);
  // Enters the keyword constants the grammar reads.
  static void RegisterWords(KeywordRegistry& registry);

  // The grammar's words (ZUO and DIANLU are read by no rule).
  static const UniString m_usYUAN;
  static const UniString m_usXIAOQU;
  static const UniString m_usCUN;
  static const UniString m_usYUAN2;
  static const UniString m_usZUO;
  static const UniString m_usQI;
  static const UniString m_usHAOTING;
  static const UniString m_usZU;
  static const UniString m_usJUWEIHUI;
  static const UniString m_usWEIHUI;
  static const UniString m_usCHENG;
  static const UniString m_usLOU;
  static const UniString m_usGONG;
  static const UniString m_usXINCUN;
  static const UniString m_usDIANLU;
  static const UniString m_usZHONGXIN;
  static const UniString m_usQU;
  static const UniString m_usZHONGDUAN;
  static const UniString m_usBING;
  static const UniString m_usGE;
  static const UniString m_usYI;
  static const UniString m_usHAO;
  static const UniString m_usJU;
  static const UniString m_usYIYUAN;
  static const UniString m_usCHAYUAN;
  static const UniString m_usYOUXIAN;
  static const UniString m_usGONGSI;
  static const UniString m_usSHICHANG;
  static const UniString m_usYUAN3;
  static const UniString m_usYISHUGUAN;
  static const UniString m_usGUANGCHANG;
  static const UniString m_usZUOLINYOULI;
};

}  // namespace QV

#endif  // QV_CJK_TWN_BUILDINGGRAMMARTWN_H
