// The rules and words of HouseNumberGrammarTWN.

#include "cjk/twn/HouseNumberGrammarTWN.h"

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/twn/keywords/TaiwanHouseNumberKeywords.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

const UniString HouseNumberGrammarTWN::m_usHAO = Keyword(u"号");
const UniString HouseNumberGrammarTWN::m_usNONG = Keyword(u"弄");
const UniString HouseNumberGrammarTWN::m_usQU = Keyword(u"区");
const UniString HouseNumberGrammarTWN::m_usXIANG = Keyword(u"巷");
const UniString HouseNumberGrammarTWN::m_usYUAN = Keyword(u"院");
const UniString HouseNumberGrammarTWN::m_usJIEFANG = Keyword(u"街坊");
const UniString HouseNumberGrammarTWN::m_usFU = Keyword(u"附");
const UniString HouseNumberGrammarTWN::m_usHAOLOU = Keyword(u"号楼");
const UniString HouseNumberGrammarTWN::m_usZU = Keyword(u"组");
const UniString HouseNumberGrammarTWN::m_usCHUANG = Keyword(u"幢");
const UniString HouseNumberGrammarTWN::m_usDONG = Keyword(u"栋");

namespace {

// A named rule on the rule allocator holding `expression`.
class Named {
 public:
  Named(ZBRL::Allocator* rules, const char* name, const RuleExpr& expression)
      : m_rule(rules, name) {
    m_rule.AssignHandle(expression.Handle());
  }
  RuleExpr Ref() const { return RuleExpr::Of(m_rule); }

 private:
  NamedRule m_rule;
};

}  // namespace

bool HouseNumberGrammarTWN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using namespace TaiwanHouseNumberKeywords;
  const auto word = [&](const UniString& w, bool skipSpaces) {
    return RuleExpr::Of(ExtractWord(rules, w, true, skipSpaces));
  };
  const auto w = [&](const UniString& text) { return word(text, true); };
  const auto number = [] { return RuleExpr::Of(ExtractMaxNumber(5, true, false, false)); };
  const auto kanji = [] { return RuleExpr::Of(ExtractKanjiNumber()); };
  const auto head = [&](const char* name, bool leftMatch) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(3)
        .SetRightMatch(true);
    if (leftMatch) info.SetLeftMatch(true);
    return RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_HNO, false)) || RuleExpr::Of(info);
  };
  const auto notHaoLou = [&] { return ++~w(m_usHAOLOU); };

  const Named SkipNewLine(rules, "SkipNewLine",
                          Skip(w(Keyword(u"\r\n")) ^ w(Keyword(u"\n"))));
  const RuleExpr HouseNumber_1 =
      head("HouseNumber_1", true) >> !SkipNewLine.Ref() >> (number() ^ kanji()) >> notHaoLou() >>
      ((w(m_usHAO) >> ++~w(m_usYUAN)) >> !w(m_usFU));
  const RuleExpr HouseNumber_2 =
      head("HouseNumber_2", true) >> !SkipNewLine.Ref() >> (number() ^ kanji()) >> notHaoLou() >>
      (w(m_usJIEFANG) ^ w(m_usNONG) ^ w(m_usXIANG) ^ w(m_usQU));
  const RuleExpr HouseNumber_3 =
      head("HouseNumber_3", true) >> !SkipNewLine.Ref() >>
      RuleExpr::Of(ExtractGeoDirection(rules, false)) >> (number() ^ kanji()) >> notHaoLou() >>
      number();
  // One piece: an optional number, an optional free stretch, then "號", "之"
  // or "附" with a number, or "段".
  const Named RuleHouseNumber(
      rules, "RuleHouseNumber",
      !(number() ^ kanji()) >>
          !RuleExpr::Of(ExtractMaxWordUntil(
              rules,
              (~(w(g_kusHAOTrad) ^ w(g_kusZHINonTrad) ^ w(g_kusFU) ^ w(g_kusDUANTrad))).Handle(),
              20, true)) >>
          (w(g_kusHAOTrad) ^ (w(g_kusZHINonTrad) >> number()) ^ (w(g_kusFU) >> number()) ^
           w(g_kusDUANTrad)));
  // A further piece, where no floor number stands.
  const auto piece = [&] {
    return !(++~((number() ^ kanji()) >> w(g_kusLouTrad)) >> RuleHouseNumber.Ref());
  };
  const Named Rule5(rules, "Rule5",
                    head("HouseNumber_Range", false) >> RuleHouseNumber.Ref() >> piece() >>
                        piece() >> piece() >> piece() >> piece() >> piece() >>
                        !w(g_kusZHITrad));
  const Named SPACE(rules, "SPACE", word(Keyword(u" "), false) ^ word(g_kusKANA_SPACE, false));
  const Named Rule6(rules, "Rule6",
                    head("HouseNumber_SpaceAfterNumber", false) >> kanji() >>
                        ++(RuleExpr::Of(EolMatch(rules, true)) ^ SPACE.Ref()));
  const Named Rule7(rules, "Rule7", head("HouseNumber_OnlyNumber", false) >> number());

  const auto pushNamed = [&](const Named& named) { stack.Push(named.Ref().Handle()); };
  pushNamed(Rule5);
  pushNamed(Rule6);
  stack.Push(HouseNumber_2.Handle());
  stack.Push(HouseNumber_1.Handle());
  stack.Push(HouseNumber_3.Handle());
  pushNamed(Rule7);
  return true;
}

void HouseNumberGrammarTWN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usHAO, "\"HAO\" Hanzi, Number", "m_usHAO");
  RegisterConstant(registry, m_usNONG, "\"NONG\" Hanzi, Lane", "m_usNONG");
  RegisterConstant(registry, m_usQU, "\"QU\" Hanzi, Area", "m_usQU");
  RegisterConstant(registry, m_usXIANG, "\"XIANG\" Hanzi, Lane", "m_usXIANG");
  RegisterConstant(registry, m_usYUAN, "\"YUAN\" Hanzi, House", "m_usYUAN");
  RegisterConstant(registry, m_usJIEFANG, "\"JIEFANG\" Hanzi, Neighborhood", "m_usJIEFANG");
  RegisterConstant(registry, m_usFU, "\"FU\" Hanzi, Attach", "m_usFU");
  RegisterConstant(registry, m_usHAOLOU, "\"HAOLOU\" Hanzi, Building No.", "m_usHAOLOU");
  RegisterConstant(registry, m_usZU, "\"ZU\" Hanzi, Base", "m_usZU");
  RegisterConstant(registry, m_usCHUANG, "\"CHUANG\" Hanzi, Buildings or Blocks", "m_usCHUANG");
  RegisterConstant(registry, m_usDONG, "\"DONG\" Hanzi, Building", "m_usDONG");
  registry.RegisterTaiwanHouseNumberKeywords();
}

}  // namespace QV
