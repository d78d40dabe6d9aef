// The rules and constants of HouseNumberGrammarCHN.

#include "cjk/chn/HouseNumberGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseBuildingKeywords.h"
#include "cjk/framework/keywords/ChineseStreetKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

// Recognises the house number of a Chinese address through four start rules, which differ mainly
// in the word that has to follow the number. BuildRules gives them a common head, composes them
// from the words defined here and from shared keyword lists, and pushes them in the order they are
// tried. RegisterWords enters the same words in the registry, so a new constant needs a
// definition, a use in a rule and a registration.
const UniString HouseNumberGrammarCHN::m_usHAO = Keyword(u"号");
const UniString HouseNumberGrammarCHN::m_usNONG = Keyword(u"弄");
const UniString HouseNumberGrammarCHN::m_usQU = Keyword(u"区");
const UniString HouseNumberGrammarCHN::m_usXIANG = Keyword(u"巷");
const UniString HouseNumberGrammarCHN::m_usYUAN = Keyword(u"院");
const UniString HouseNumberGrammarCHN::m_usJIEFANG = Keyword(u"街坊");
const UniString HouseNumberGrammarCHN::m_usFU = Keyword(u"附");
const UniString HouseNumberGrammarCHN::m_usZU = Keyword(u"组");
const UniString HouseNumberGrammarCHN::m_usCHUANG = Keyword(u"幢");
const UniString HouseNumberGrammarCHN::m_usDONG = Keyword(u"栋");

bool HouseNumberGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace hn = ChineseHouseNumberKeywords;
  GrammarBuilder b(allocator);
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  // The building-number word: a number before it is never a house number.
  const RuleExpr haolou = b.Named(
      "HAOLOU", b.Word(hn::g_kusHAOLOU) ^ b.Word(ChineseBuildingKeywords::g_kusHAOLOU2));
  // Both words are matched without skipping spaces. With skipping on, the blank would be passed
  // over before the comparison and could not be found.
  const RuleExpr space =
      b.Named("SPACE", b.Word(u" ", false) ^ b.Word(hn::g_kusKANA_SPACE, false));
  const auto head = [&](const char* name) {
    return b.Head(TOKEN_CLASS_HNO, name, kMatchPerfect, "LR") >> !skipNewLine;
  };
  // One to five digits are tried first, then a number in Chinese numerals, so 12 and 十二 both fit.
  const auto number = [&]() { return b.MaxNumber(5) ^ b.Kanji(); };

  // In 12弄 the number takes 12, the look-ahead sees no building-number word and reads nothing, and
  // 弄 closes the rule.
  const RuleExpr lane = head("HouseNumber_2") >> number() >> ++~haolou >>
                        (b.Word(m_usJIEFANG) ^ b.Word(m_usNONG) ^ b.Word(m_usXIANG) ^
                         b.Word(m_usQU) ^ b.Word(hn::g_kusJIE));
  // 号 counts only when 院 does not follow, and a 附 after it is taken along: 12号附 is read whole,
  // 12号院 is refused. The other closing word needs a line end or a blank behind it, which stays
  // unread.
  const RuleExpr numbered =
      head("HouseNumber_1") >> number() >> ++~haolou >>
      ((b.Word(m_usHAO) >> ++~b.Word(m_usYUAN) >> !b.Word(m_usFU)) ^
       (b.Word(hn::g_kusXIN) >> ++(b.Eol() ^ space)));
  // Digits only, refused when the next word makes them part of something else, as in 12栋 or 12号院.
  // The range tail counts only at the line end: 12-14 is read whole there, but with more text
  // after 14 the optional tail fails and the match ends at 12.
  const RuleExpr bare = head("HouseNumber_0") >> b.MaxNumber(5) >>
                        ++~(haolou ^ (b.Word(m_usHAO) >> b.Word(m_usYUAN)) ^ b.Word(m_usZU) ^
                            b.Word(m_usCHUANG) ^ b.Word(m_usDONG) ^
                            b.Word(ChineseStreetKeywords::g_kusCUN)) >>
                        !(b.Hyphen() >> b.MaxNumber(5) >> b.Eol());
  // The direction word comes first and 号 is required, as in 东12号.
  const RuleExpr directed = head("HouseNumber_3") >> b.GeoDirection() >> number() >>
                            ++~haolou >> b.Word(m_usHAO);
  stack.Push(lane.Handle());
  stack.Push(numbered.Handle());
  stack.Push(bare.Handle());
  stack.Push(directed.Handle());
  return true;
}

void HouseNumberGrammarCHN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usHAO, "\"HAO\" Hanzi, Number", "m_usHAO");
  RegisterConstant(registry, m_usNONG, "\"NONG\" Hanzi, Lane", "m_usNONG");
  RegisterConstant(registry, m_usQU, "\"QU\" Hanzi, Area", "m_usQU");
  RegisterConstant(registry, m_usXIANG, "\"XIANG\" Hanzi, Lane", "m_usXIANG");
  RegisterConstant(registry, m_usYUAN, "\"YUAN\" Hanzi, House", "m_usYUAN");
  RegisterConstant(registry, m_usJIEFANG, "\"JIEFANG\" Hanzi, Neighborhood", "m_usJIEFANG");
  RegisterConstant(registry, m_usFU, "\"FU\" Hanzi, Attach", "m_usFU");
  RegisterConstant(registry, m_usZU, "\"ZU\" Hanzi, Base", "m_usZU");
  RegisterConstant(registry, m_usCHUANG, "\"CHUANG\" Hanzi, Buildings or Blocks", "m_usCHUANG");
  RegisterConstant(registry, m_usDONG, "\"DONG\" Hanzi, Building", "m_usDONG");
  registry.RegisterChineseBuildingKeywords();
}

}  // namespace QV
