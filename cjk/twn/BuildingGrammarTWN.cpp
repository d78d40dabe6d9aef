// The rules and words of BuildingGrammarTWN.

#include "cjk/twn/BuildingGrammarTWN.h"

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/twn/SubBuildingGrammarTWN.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

const UniString BuildingGrammarTWN::m_usYUAN = Keyword(u"园");
const UniString BuildingGrammarTWN::m_usXIAOQU = Keyword(u"小区");
const UniString BuildingGrammarTWN::m_usCUN = Keyword(u"邨");
const UniString BuildingGrammarTWN::m_usYUAN2 = Keyword(u"苑");
const UniString BuildingGrammarTWN::m_usZUO = Keyword(u"座");
const UniString BuildingGrammarTWN::m_usQI = Keyword(u"期");
const UniString BuildingGrammarTWN::m_usHAOTING = Keyword(u"豪庭");
const UniString BuildingGrammarTWN::m_usZU = Keyword(u"组");
const UniString BuildingGrammarTWN::m_usJUWEIHUI = Keyword(u"居委会");
const UniString BuildingGrammarTWN::m_usWEIHUI = Keyword(u"委会");
const UniString BuildingGrammarTWN::m_usCHENG = Keyword(u"城");
const UniString BuildingGrammarTWN::m_usLOU = Keyword(u"楼");
const UniString BuildingGrammarTWN::m_usGONG = Keyword(u"公");
const UniString BuildingGrammarTWN::m_usXINCUN = Keyword(u"新村");
const UniString BuildingGrammarTWN::m_usDIANLU = Keyword(u"电路");
const UniString BuildingGrammarTWN::m_usZHONGXIN = Keyword(u"中心");
const UniString BuildingGrammarTWN::m_usQU = Keyword(u"区");
const UniString BuildingGrammarTWN::m_usZHONGDUAN = Keyword(u"中段");
const UniString BuildingGrammarTWN::m_usBING = Keyword(u"丙");
const UniString BuildingGrammarTWN::m_usGE = Keyword(u"阁");
const UniString BuildingGrammarTWN::m_usYI = Keyword(u"以");
const UniString BuildingGrammarTWN::m_usHAO = Keyword(u"号");
const UniString BuildingGrammarTWN::m_usJU = Keyword(u"局");
const UniString BuildingGrammarTWN::m_usYIYUAN = Keyword(u"医院");
const UniString BuildingGrammarTWN::m_usCHAYUAN = Keyword(u"察院");
const UniString BuildingGrammarTWN::m_usYOUXIAN = Keyword(u"有限");
const UniString BuildingGrammarTWN::m_usGONGSI = Keyword(u"公司");
const UniString BuildingGrammarTWN::m_usSHICHANG = Keyword(u"市场");
const UniString BuildingGrammarTWN::m_usYUAN3 = Keyword(u"院");
const UniString BuildingGrammarTWN::m_usYISHUGUAN = Keyword(u"艺术馆");
const UniString BuildingGrammarTWN::m_usGUANGCHANG = Keyword(u"广场");
const UniString BuildingGrammarTWN::m_usZUOLINYOULI = Keyword(u"左邻右里");

bool BuildingGrammarTWN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const UniString& ZONG = SubBuildingGrammarTWN::m_usZONG;
  const UniString& SHOU = SubBuildingGrammarTWN::m_usSHOU;
  const UniString& CENG = SubBuildingGrammarTWN::m_usCENG;
  const UniString& BING = SubBuildingGrammarTWN::m_usBING;
  const auto w = [&](const UniString& word) {
    return RuleExpr::Of(ExtractWord(rules, word, true, true));
  };
  const auto number = [] { return RuleExpr::Of(ExtractMaxNumber(5, true, false, false)); };
  const auto kanji = [] { return RuleExpr::Of(ExtractKanjiNumber()); };
  const auto letter = [] { return RuleExpr::Of(ExtractAlphaLetter(true)); };
  const auto direction = [&] { return RuleExpr::Of(ExtractGeoDirection(rules, false)); };
  const auto spaces = [] { return RuleExpr::Of(SkipSpaces()); };
  // A stretch of at most maxLen characters ending in `word`.
  const auto prefix = [&](std::int32_t maxLen, const UniString& word) {
    return RuleExpr::Of(ExtractMaxWordWithPrefix(rules, maxLen, word, true));
  };
  const auto until = [&](const RuleExpr& stop, std::int32_t maxLen) {
    return RuleExpr::Of(ExtractMaxWordUntil(rules, (~stop).Handle(), maxLen, true));
  };
  const auto head = [&](std::int32_t tokenClass, const char* name, std::int32_t weight,
                        bool leftMatch) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1)).SetMatchingWeight(weight);
    if (leftMatch) info.SetLeftMatch(true);
    info.SetRightMatch(true);
    return RuleExpr::Of(AssignResult(rules, tokenClass, false)) || RuleExpr::Of(info);
  };
  const auto named = [&](NamedRule& rule, const RuleExpr& expression) {
    rule.AssignHandle(expression.Handle());
    return RuleExpr::Of(rule);
  };

  NamedRule skipNewLineRule(rules, "SkipNewLine");
  const RuleExpr SkipNewLine =
      named(skipNewLineRule, Skip(w(Keyword(u"\r\n")) ^ w(Keyword(u"\n"))));
  NamedRule exceptNumberLouRule(rules, "ExceptNumberLou");
  const RuleExpr ExceptNumberLou =
      named(exceptNumberLouRule, until((number() ^ kanji()) >> w(m_usLOU), 10) >>
                                     (number() ^ kanji()) >> w(m_usLOU));
  NamedRule preDescriptonRule(rules, "PreDescripton");
  const RuleExpr PreDescripton = named(
      preDescriptonRule,
      (++~w(m_usZHONGDUAN) >> w(ZONG)) ^ (w(SHOU) >> w(CENG)) ^ (w(m_usYOUXIAN) >> w(m_usGONGSI)) ^
          w(BING) ^ w(m_usGONGSI) ^ (w(m_usYI) >> direction()) ^
          (direction() >> ++(number() ^ kanji())) ^ (w(m_usLOU) >> ++(number() ^ kanji())) ^
          letter());

  // The labels, composed afresh at every use.
  const auto PhaseWord = [&] { return (number() >> w(m_usQI)) ^ w(m_usHAOTING); };
  const auto PlaceStopWord = [&] {
    return w(m_usYISHUGUAN) ^ w(m_usJUWEIHUI) ^ w(m_usWEIHUI) ^ w(m_usXIAOQU) ^ w(m_usXINCUN) ^
           w(m_usZHONGXIN) ^ w(m_usYIYUAN) ^ w(m_usCHAYUAN) ^ w(m_usSHICHANG) ^
           w(m_usGUANGCHANG) ^ (number() >> w(m_usZU)) ^ w(m_usCHENG) ^ w(m_usYUAN) ^
           w(m_usYUAN2) ^ w(m_usCUN) ^ w(m_usZU) ^ (w(m_usBING) >> number()) ^ w(m_usJU) ^
           w(m_usZUOLINYOULI);
  };
  const auto PlaceKeyword = [&] {
    return w(m_usYISHUGUAN) ^ (w(m_usXIAOQU) >> ++~(prefix(30, m_usGONG) >> w(m_usLOU))) ^
           w(m_usXINCUN) ^ w(m_usJUWEIHUI) ^ w(m_usZHONGXIN) ^ w(m_usYIYUAN) ^ w(m_usCHAYUAN) ^
           w(m_usSHICHANG) ^ w(m_usGUANGCHANG) ^ w(m_usWEIHUI) ^
           (w(m_usCHENG) >> !prefix(3, m_usYUAN)) ^
           (w(m_usYUAN) >> !(w(m_usXIAOQU) ^ prefix(6, m_usWEIHUI))) ^
           (w(m_usYUAN2) >> !(w(m_usXIAOQU) ^ prefix(6, m_usWEIHUI))) ^ w(m_usCUN) ^ w(m_usZU) ^
           w(m_usJU) ^ w(m_usZUOLINYOULI);
  };
  const auto BlockKeyword = [&] {
    return (prefix(30, m_usGONG) >> w(m_usLOU)) ^
           (++~(w(m_usBING) ^ ExceptNumberLou ^ number() ^ kanji()) >> prefix(10, m_usLOU)) ^
           prefix(10, m_usYUAN2) ^ prefix(10, m_usGE) ^ prefix(10, m_usCHENG) ^
           prefix(10, m_usYUAN3);
  };
  const auto NumberedNameStop = [&] {
    return (!RuleExpr::Of(ExtractHyphen()) >> RuleExpr::Of(ExtractNumber(1, true, false))) ^
           (kanji() >> w(m_usHAO)) ^ (letter() >> number()) ^ PreDescripton ^
           RuleExpr::Of(EolMatch(rules, true));
  };

  // A place name, composed once and used in three rules.
  const RuleExpr Building_0 = head(TOKEN_CLASS_BLDG, "Building_0", 2, false) >> !SkipNewLine >>
                              !spaces() >> until(PlaceStopWord(), 35) >> PlaceKeyword() >>
                              !(direction() >> w(m_usQU));
  const RuleExpr Building_1 = head(TOKEN_CLASS_BLDG, "Building_1", 2, false) >> !SkipNewLine >>
                              !spaces() >> until(PhaseWord(), 35) >> PhaseWord();
  const RuleExpr Building_2 = head(TOKEN_CLASS_BLDG, "Building_2", 2, false) >> !SkipNewLine >>
                              !spaces() >> Repeat(w(m_usCHENG), false) >> Building_0;
  const RuleExpr Building_3 =
      !SkipNewLine >> !spaces() >> !Building_0 >> head(TOKEN_CLASS_BLDG, "Building_3", 2, false) >>
      !SkipNewLine >> BlockKeyword() >>
      !(prefix(5, m_usYUAN) ^ (prefix(5, m_usYUAN3) >> direction()));
  const RuleExpr Building_4 =
      !spaces() >>
      !(head(TOKEN_CLASS_SBLDG, "Building_3_1", 2, true) >> !SkipNewLine >> number() >>
        w(m_usHAO)) >>
      head(TOKEN_CLASS_BLDG, "Building_4", 1, false) >> !SkipNewLine >>
      until(NumberedNameStop(), 25) >> ++~(!w(m_usYOUXIAN) >> w(m_usGONGSI)) >>
      !(direction() ^ (++~(letter() >> number()) >> PreDescripton)) >>
      ++((!letter() >> number()) ^ kanji());

  stack.Push(Building_1.Handle());
  stack.Push(Building_2.Handle());
  stack.Push(Building_3.Handle());
  stack.Push(Building_0.Handle());
  stack.Push(Building_4.Handle());
  return true;
}

void BuildingGrammarTWN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usYUAN,
                   "\"YUAN\" Hanzi, Park or Garden ", "m_usYUAN");
  RegisterConstant(registry, m_usXIAOQU,
                   "\"XIAOQU\" Hanzi, Small area", "m_usXIAOQU");
  RegisterConstant(registry, m_usCUN,
                   "\"CUN\" Hanzi, Village", "m_usCUN");
  RegisterConstant(registry, m_usYUAN2,
                   "\"YUAN2\" Hanzi, Garden", "m_usYUAN2");
  RegisterConstant(registry, m_usZUO,
                   "\"ZUO\" Hanzi, Base", "m_usZUO");
  RegisterConstant(registry, m_usQI,
                   "\"QI\" Hanzi, Period", "m_usQI");
  RegisterConstant(registry, m_usHAOTING,
                   "\"HAOTING\" Hanzi, Appartments or Heights", "m_usHAOTING");
  RegisterConstant(registry, m_usZU,
                   "\"ZU\" Hanzi, Group", "m_usZU");
  RegisterConstant(registry, m_usJUWEIHUI,
                   "\"JUWEIHUI\" Hanzi, Neighborhood Committee", "m_usJUWEIHUI");
  RegisterConstant(registry, m_usWEIHUI,
                   "\"WEIHUI\" Hanzi, Authority", "m_usWEIHUI");
  RegisterConstant(registry, m_usCHENG,
                   "\"CHENG\" Hanzi, town", "m_usCHENG");
  RegisterConstant(registry, m_usLOU,
                   "\"LOU\" Hanzi, Building", "m_usLOU");
  RegisterConstant(registry, m_usGONG,
                   "\"GONG\" Hanzi, Public", "m_usGONG");
  RegisterConstant(registry, m_usXINCUN,
                   "\"XINCUN\" Hanzi, New Village", "m_usXINCUN");
  RegisterConstant(registry, m_usDIANLU,
                   "\"DIANLU\" Hanzi, Circuit", "m_usDIANLU");
  RegisterConstant(registry, m_usZHONGXIN,
                   "\"ZHONGXIN\" Hanzi, Center", "m_usZHONGXIN");
  RegisterConstant(registry, m_usQU,
                   "\"QU\" Hanzi, District", "m_usQU");
  RegisterConstant(registry, m_usZHONGDUAN,
                   "\"ZHONGDUAN\" Hanzi, Middle Section", "m_usZHONGDUAN");
  RegisterConstant(registry, m_usBING,
                   "\"BING\" Hanzi, Third", "m_usBING");
  RegisterConstant(registry, m_usGE,
                   "\"GE\" Hanzi, Pavillion or Court", "m_usGE");
  RegisterConstant(registry, m_usYI,
                   "\"YI\" Hazi, To or With", "m_usYI");
  RegisterConstant(registry, m_usHAO,
                   "\"HAO\" Hanzi, Number", "m_usHAO");
  RegisterConstant(registry, m_usJU,
                   "\"JU\" Hanzi, Bureau or Office", "m_usJU");
  RegisterConstant(registry, m_usYIYUAN,
                   "\"YIYUAN\" Hanzi, Hospital", "m_usYIYUAN");
  RegisterConstant(registry, m_usCHAYUAN,
                   "\"CHAYUAN\" Hanzi, Procuratorate", "m_usCHAYUAN");
  RegisterConstant(registry, m_usYOUXIAN,
                   "\"YOUXIAN\" Hanzi, Limited", "m_usYOUXIAN");
  RegisterConstant(registry, m_usGONGSI,
                   "\"GONGSI\" Hanzi, Company", "m_usGONGSI");
  RegisterConstant(registry, m_usSHICHANG,
                   "\"SHICHANG\" Hanzi, Market", "m_usSHICHANG");
  RegisterConstant(registry, m_usYUAN3,
                   "\"YUAN3\" Hanzi, Court", "m_usYUAN3");
  RegisterConstant(registry, m_usYISHUGUAN,
                   "\"YISHUGUAN\" Hanzi, Museum of Art", "m_usYISHUGUAN");
  RegisterConstant(registry, m_usGUANGCHANG,
                   "\"GUANGCHANG\" Hanzi, Plaza", "m_usGUANGCHANG");
  RegisterConstant(registry, m_usZUOLINYOULI,
                   "\"ZUOLINYOULI\" Hanzi, Neighbors", "m_usZUOLINYOULI");
}

}  // namespace QV
