// The rules and words of SubBuildingGrammarTWN.

#include "cjk/twn/SubBuildingGrammarTWN.h"

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/twn/keywords/TaiwanSubBuildingKeywords.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// Three start rules that tag text as TOKEN_CLASS_SBLDG are composed here from small word and
// number lambdas. BuildRules draws on the constants below and on three words of
// TaiwanSubBuildingKeywords, creates its rules on the caller's allocator and pushes rules 0, 1 and
// 2 in that order. RegisterWords is independent of it: it hands the same constants to the
// registry, each with a description and its name as text. The constants are built at load, so
// neither method may be run from another file's static initialiser, where they might not exist
// yet.
const UniString SubBuildingGrammarTWN::m_usDANYUAN = Keyword(u"单元");
const UniString SubBuildingGrammarTWN::m_usSHINEI = Keyword(u"室内");
const UniString SubBuildingGrammarTWN::m_usLOU = Keyword(u"楼");
const UniString SubBuildingGrammarTWN::m_usHAO = Keyword(u"号");
const UniString SubBuildingGrammarTWN::m_usZUO = Keyword(u"座");
const UniString SubBuildingGrammarTWN::m_usHU = Keyword(u"户");
const UniString SubBuildingGrammarTWN::m_usMEN = Keyword(u"门");
const UniString SubBuildingGrammarTWN::m_usZONG = Keyword(u"中");
const UniString SubBuildingGrammarTWN::m_usCHUANG = Keyword(u"幢");
const UniString SubBuildingGrammarTWN::m_usQU = Keyword(u"区");
const UniString SubBuildingGrammarTWN::m_usSHOU = Keyword(u"首");
const UniString SubBuildingGrammarTWN::m_usCENG = Keyword(u"层");
const UniString SubBuildingGrammarTWN::m_usBING = Keyword(u"丙");
const UniString SubBuildingGrammarTWN::m_usLIU = Keyword(u"六");
const UniString SubBuildingGrammarTWN::m_usPAI = Keyword(u"排");
const UniString SubBuildingGrammarTWN::m_usDONG = Keyword(u"栋");
const UniString SubBuildingGrammarTWN::m_usSHI = Keyword(u"室");
// Follows a number in LeadPartWord, while 中 alone is read before a number in LevelPrefix. The two
// share their first character but not their place in a rule.
const UniString SubBuildingGrammarTWN::m_usZONGXIANG = Keyword(u"中巷");
const UniString SubBuildingGrammarTWN::m_usNONG = Keyword(u"弄");
const UniString SubBuildingGrammarTWN::m_usTI = Keyword(u"梯");
const UniString SubBuildingGrammarTWN::m_usZU = Keyword(u"组");
const UniString SubBuildingGrammarTWN::m_usYI = Keyword(u"以");
const UniString SubBuildingGrammarTWN::m_usFANG = Keyword(u"房");
const UniString SubBuildingGrammarTWN::m_usXIANG = Keyword(u"巷");
const UniString SubBuildingGrammarTWN::m_usHAOYUAN = Keyword(u"号院");
const UniString SubBuildingGrammarTWN::m_usLI = Keyword(u"里");

// In these expressions >> chains items, ^ separates alternatives and ! marks an item that may be
// absent. C++ precedence still applies: ! and ++ bind first, then >>, then ^, then ||. The lambdas
// capture `rules` and one another by reference, so they must not outlive this call.
bool SubBuildingGrammarTWN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using TaiwanSubBuildingKeywords::g_kusHAOLOUTrad;
  using TaiwanSubBuildingKeywords::g_kusLOUTrad;
  using TaiwanSubBuildingKeywords::g_kusZHITrad;
  // Every word in the rules below goes through this lambda, so a change to its two flags changes
  // all of them at once.
  const auto w = [&](const UniString& word) {
    return RuleExpr::Of(ExtractWord(rules, word, true, true));
  };
  const auto hyphen = [] { return RuleExpr::Of(ExtractHyphen()); };
  const auto letter = [] { return RuleExpr::Of(ExtractAlphaLetter(true)); };
  const auto direction = [&] { return RuleExpr::Of(ExtractGeoDirection(rules, false)); };
  const auto number = [] { return RuleExpr::Of(ExtractMaxNumber(5, true, false, false)); };
  // The labels, built afresh at every use.
  const auto SubBuildingNumber = [&] {
    // One value in any of three spellings: digits, a kanji number or a letter. Because a letter
    // counts as a number here, "A室" is a part just as "5室" is.
    return number() ^ RuleExpr::Of(ExtractKanjiNumber()) ^ letter();
  };
  const auto LevelPrefix = [&] {
    // What may stand before the first number in SubBuilding_0. 首 counts only when 层 follows and 以
    // only when a direction follows; a direction also works alone.
    return w(m_usZONG) ^ (w(m_usSHOU) >> w(m_usCENG)) ^ w(m_usBING) ^ (w(m_usYI) >> direction()) ^
           direction() ^ letter();
  };
  const auto FirstPartWord = [&] {
    // Words that may close the first numbered part. Unlike NextPartWord it takes "#", 栋, 排, 幢, 梯
    // and 巷, but it has no 室内 or 户.
    return hyphen() ^ w(g_kusHAOLOUTrad) ^ w(m_usDANYUAN) ^ w(m_usHAO) ^ w(Keyword(u"#")) ^
           w(m_usDONG) ^ w(g_kusLOUTrad) ^ w(m_usPAI) ^ w(m_usCHUANG) ^ w(m_usZUO) ^
           w(m_usCENG) ^ w(m_usMEN) ^ w(m_usTI) ^ w(m_usSHI) ^ w(m_usFANG) ^ w(m_usXIANG);
  };
  const auto NextPartWord = [&] {
    // 室内 is listed ahead of 室, its own first character: on "5室内", taking 室 alone would leave 内
    // over.
    return hyphen() ^ w(m_usSHINEI) ^ w(m_usDANYUAN) ^ w(m_usHAO) ^ w(m_usZUO) ^ w(m_usMEN) ^
           w(m_usSHI) ^ w(m_usCENG) ^ w(g_kusLOUTrad) ^ w(m_usHU) ^ w(m_usFANG);
  };
  const auto LeadPartWord = [&] {
    // Words that mark the leading number of SubBuilding_1. 层 is not accepted by itself: it needs
    // the floor word or a number after it, so "3层5" fits while a plain "3层" is left to
    // SubBuilding_2. 号院 likewise stands ahead of 号, which would leave 院 over.
    return hyphen() ^ w(g_kusHAOLOUTrad) ^ w(m_usZONGXIANG) ^ w(m_usDANYUAN) ^
           w(m_usHAOYUAN) ^ (w(m_usCENG) >> w(g_kusLOUTrad)) ^ (w(m_usCENG) >> ++number()) ^
           w(m_usDONG) ^ w(m_usHAO) ^ w(g_kusLOUTrad) ^ w(m_usZUO) ^ w(m_usCHUANG) ^
           w(m_usQU) ^ w(m_usNONG) ^ w(m_usZU) ^ w(m_usLI) ^ letter();
  };
  // The designator may be missing, so both "5室" and a bare "5" are parts. This lets parts follow
  // one another directly: "3-5" is 3 with a hyphen, then 5.
  const auto NextPart = [&] { return SubBuildingNumber() >> !NextPartWord(); };

  NamedRule skipNewLine(rules, "SkipNewLine");
  // Both line endings are listed because a CR LF pair does not begin with LF, so the single LF
  // word could not match at its start.
  skipNewLine.AssignHandle(Skip(w(Keyword(u"\r\n")) ^ w(Keyword(u"\n"))).Handle());
  NamedRule zhiTradRule(rules, "ZhiTradRule");
  // The number is required after the word: "之2" fits, a trailing 之 with nothing behind it does
  // not.
  zhiTradRule.AssignHandle((w(g_kusZHITrad) >> SubBuildingNumber()).Handle());
  const RuleExpr SkipNewLine = RuleExpr::Of(skipNewLine);
  const RuleExpr ZhiTradRule = RuleExpr::Of(zhiTradRule);
  // Shared opening of the three start rules. They get the same weight and the same left and right
  // match settings and differ here only in name. It captures SkipNewLine by reference, so that
  // rule has to be declared first.
  const auto head = [&](const char* name) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(3)
        .SetLeftMatch(true)
        .SetRightMatch(true);
    // The parentheses around || are needed: >> binds tighter, so without them the newline skip
    // would attach to the rule info alone instead of following the pair.
    return (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_SBLDG, false)) || RuleExpr::Of(info)) >>
           !SkipNewLine;
  };

  // The prefix and the first number are required, the rest is optional. "B5室3" reads as prefix B,
  // number 5, word 室, next part 3. At most four numbers fit before the 之 part.
  const RuleExpr SubBuilding_0 = head("SubBuilding_0") >> LevelPrefix() >> SubBuildingNumber() >>
                                 !FirstPartWord() >> !NextPart() >> !NextPart() >> !NextPart() >>
                                 !ZhiTradRule;
  // The word after the first number is required here. "3号5室" reads as 3, 号, then 5 with 室; "5室"
  // fails because 室 is not a lead word. Up to five numbers fit before the 之 part.
  const RuleExpr SubBuilding_1 = head("SubBuilding_1") >> !Skip(hyphen()) >>
                                 SubBuildingNumber() >> LeadPartWord() >> !hyphen() >>
                                 !(SubBuildingNumber() >> !FirstPartWord()) >> !NextPart() >>
                                 !NextPart() >> !NextPart() >> !ZhiTradRule;
  // The loosest rule: one number is enough. "5室之2" reads as the part 5 with 室, then 之 with 2.
  const RuleExpr SubBuilding_2 = head("SubBuilding_2") >> NextPart() >> !ZhiTradRule;
  // Only these three handles go on the stack; the labels and the two named rules are reached
  // through them.
  stack.Push(SubBuilding_0.Handle());
  stack.Push(SubBuilding_1.Handle());
  stack.Push(SubBuilding_2.Handle());
  return true;
}

// A new constant needs its own call here as well as its declaration and definition; the compiler
// does not notice a missing call.
void SubBuildingGrammarTWN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usDANYUAN,
                   "\"DANYUAN\" Hanzi, Unit", "m_usDANYUAN");
  RegisterConstant(registry, m_usSHINEI,
                   "\"SHINEI\" Hanzi, Indoor", "m_usSHINEI");
  RegisterConstant(registry, m_usLOU,
                   "\"LOU\" Hanzi, Floor", "m_usLOU");
  RegisterConstant(registry, m_usHAO,
                   "\"HAO\" Hanzi, Number", "m_usHAO");
  RegisterConstant(registry, m_usZUO,
                   "\"ZUO\" Hanzi, Block", "m_usZUO");
  RegisterConstant(registry, m_usHU,
                   "\"HU\" Hanzi, Door or Household", "m_usHU");
  RegisterConstant(registry, m_usMEN,
                   "\"MEN\" Hanzi, Door", "m_usMEN");
  RegisterConstant(registry, m_usZONG,
                   "\"ZONG\" Hanzi, In", "m_usZONG");
  RegisterConstant(registry, m_usCHUANG,
                   "\"CHUANG\" Hanzi, Buildings or Blocks", "m_usCHUANG");
  RegisterConstant(registry, m_usQU,
                   "\"QU\" Hanzi, Zone", "m_usQU");
  RegisterConstant(registry, m_usSHOU,
                   "\"SHOU\" Hanzi, First", "m_usSHOU");
  RegisterConstant(registry, m_usCENG,
                   "\"ZENG\" Hanzi, Level", "m_usCENG");
  RegisterConstant(registry, m_usBING,
                   "\"BING\" Hanzi, Third", "m_usBING");
  RegisterConstant(registry, m_usLIU,
                   "\"LIU\" Hanzi, Sixt", "m_usLIU");
  RegisterConstant(registry, m_usPAI,
                   "\"PAI\" Hanzi, Row or Line", "m_usPAI");
  RegisterConstant(registry, m_usDONG,
                   "\"DONG\" Hanzi, Building", "m_usDONG");
  RegisterConstant(registry, m_usSHI,
                   "\"SHI\" Hanzi, Room", "m_usSHI");
  RegisterConstant(registry, m_usZONGXIANG,
                   "\"ZONGXIANG\" Hanzi, In Lane", "m_usZONGXIANG");
  RegisterConstant(registry, m_usNONG,
                   "\"NONG\" Hanzi, Lane", "m_usNONG");
  RegisterConstant(registry, m_usTI,
                   "\"TI\" Hanzi, Stairs", "m_usTI");
  RegisterConstant(registry, m_usZU,
                   "\"ZU\" Hanzi, Group", "m_usZU");
  RegisterConstant(registry, m_usYI,
                   "\"YI\" Hazi, To or With", "m_usYI");
  RegisterConstant(registry, m_usFANG,
                   "\"FANG\" Hanzi, House", "m_usFANG");
  RegisterConstant(registry, m_usXIANG,
                   "\"XIANG\" Hanzi, Lane", "m_usXIANG");
  RegisterConstant(registry, m_usHAOYUAN,
                   "\"HAOYUAN\" Hanzi, Hospital No. or Court No.", "m_usHAOYUAN");
  RegisterConstant(registry, m_usLI,
                   "\"LI\" Hanzi, Inside", "m_usLI");
  // BuildRules also uses words from the TaiwanSubBuildingKeywords namespace, which are not members
  // of this class and so have no call above.
  registry.RegisterTaiwanSubBuildingKeywords();
}

}  // namespace QV
