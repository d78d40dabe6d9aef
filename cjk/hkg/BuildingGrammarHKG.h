// BuildingGrammarHKG: the building grammar of Hong Kong addresses: an estate
// or building name (a listed name, or a free name ending in a building
// suffix word) with up to four further parts behind it (phases, blocks,
// names ending in 樓, car parks, wings: TOKEN_CLASS_BLDG2 to BLDG5), and the
// shorter forms tried after it: a name before 城, names ending in 楼, 台,
// 阁 or 城, phases, lone blocks (第3座, 3座, A座), listed names, names with a
// lettered suffix, names before a block at the end of the line, names
// ending in a road word.
//
// The rules are built once, by the first object of the class, and shared
// by every object (ElementGrammarOf); RegisterWords enters the class's
// constants and the keyword units the grammar registers.
//
// Thread-safety: see ElementGrammar; the constants are built at load time
// and only read afterwards.

#ifndef QV_CJK_HKG_BUILDINGGRAMMARHKG_H
#define QV_CJK_HKG_BUILDINGGRAMMARHKG_H

#include "base/Allocator.h"
#include "cjk/framework/ElementGrammar.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/RuleStack.h"
#include "text/UniString.h"

namespace QV {

class BuildingGrammarHKG : public ElementGrammarOf<BuildingGrammarHKG> {
 public:
  explicit BuildingGrammarHKG(ZBRL::Allocator* allocator) : ElementGrammarOf(allocator) {}
  // Pushes the fifteen start rules in the order they are tried.
  static bool BuildRules(RuleStack& stack, ZBRL::Allocator* allocator);
  static void RegisterWords(KeywordRegistry& registry);

  // The class's keyword constants, in the order they are registered; some
  // are registered but read by no rule.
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
  static const UniString m_usTAI;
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
  static const UniString m_usZUOLINYOULI;
};

}  // namespace QV

#endif  // QV_CJK_HKG_BUILDINGGRAMMARHKG_H
