// The rules and lists of ProvinceGrammarTWN.

#include "cjk/twn/ProvinceGrammarTWN.h"

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

namespace {

// Mainland province names in search order (searched in order, not sorted):
// a longer form before its shorter one.
const UniString s_akusProvinceHints[] = {
    Keyword(u"新疆维吾尔自治区"), Keyword(u"宁夏回族自治区"), Keyword(u"广西壮族自治区"),
    Keyword(u"香港特别行政区"), Keyword(u"澳门特别行政区"), Keyword(u"台湾省\uFF08台\uFF09"),
    Keyword(u"内蒙古自治区"), Keyword(u"西藏自治区"), Keyword(u"黑龙江省"),
    Keyword(u"北京市"), Keyword(u"天津市"), Keyword(u"上海市"),
    Keyword(u"重庆市"), Keyword(u"河北省"), Keyword(u"河南省"),
    Keyword(u"云南省"), Keyword(u"辽宁省"), Keyword(u"湖南省"),
    Keyword(u"安徽省"), Keyword(u"山东省"), Keyword(u"江苏省"),
    Keyword(u"浙江省"), Keyword(u"江西省"), Keyword(u"湖北省"),
    Keyword(u"甘肃省"), Keyword(u"山西省"), Keyword(u"陕西省"),
    Keyword(u"吉林省"), Keyword(u"福建省"), Keyword(u"贵州省"),
    Keyword(u"广东省"), Keyword(u"青海省"), Keyword(u"四川省"),
    Keyword(u"海南省"), Keyword(u"云南"), UniString()};
// Thirty-five names and the closing empty entry. BuildRules passes 0 instead of the list's length,
// so keep that entry last when adding a name, and raise the count here.
static_assert(sizeof(s_akusProvinceHints) / sizeof(s_akusProvinceHints[0]) == 35 + 1);

// Their one-character abbreviations, in search order.
const UniString s_akusProvinceAbbrevHints[] = {
    Keyword(u"京"), Keyword(u"津"), Keyword(u"沪"), Keyword(u"渝"), Keyword(u"冀"),
    Keyword(u"豫"), Keyword(u"云"), Keyword(u"辽"), Keyword(u"黑"), Keyword(u"湘"),
    Keyword(u"皖"), Keyword(u"鲁"), Keyword(u"苏"), Keyword(u"浙"), Keyword(u"赣"),
    Keyword(u"鄂"), Keyword(u"甘"), Keyword(u"晋"), Keyword(u"陕"), Keyword(u"吉"),
    Keyword(u"闽"), Keyword(u"贵"), Keyword(u"粤"), Keyword(u"青"), Keyword(u"川"),
    Keyword(u"琼"), Keyword(u"台"), Keyword(u"宁"), Keyword(u"藏"), Keyword(u"蒙"),
    Keyword(u"桂"), Keyword(u"新"), Keyword(u"港"), Keyword(u"澳"), UniString()};
// The same check for the thirty-four abbreviations and their empty entry.
static_assert(sizeof(s_akusProvinceAbbrevHints) / sizeof(s_akusProvinceAbbrevHints[0]) ==
              34 + 1);

}  // namespace

// Makes one rule shape twice, once for the full names and once for the abbreviations, through the
// `province` helper. An optional line break, blanks and a hyphen are passed over first, then two
// lookaheads check the text without consuming it, and last a word of the list must follow.
bool ProvinceGrammarTWN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const auto word = [&](const char16_t* w) {
    return RuleExpr::Of(ExtractWord(rules, Keyword(w), true, true));
  };
  NamedRule skipNewLine(rules, "SkipNewLine");
  // Only "\r\n" and "\n" count as a line break here; a lone "\r" does not.
  skipNewLine.AssignHandle(Skip(word(u"\r\n") ^ word(u"\n")).Handle());
  const auto province = [&](const char* name, std::int32_t weight, const UniString* list) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(weight)
        .SetRightMatch(true);
    // Up to five digits. Together with the hyphen it forms the lookahead that refuses "12-3", "12"
    // and "-" alike, since `||` accepts either side or both in order.
    const RuleExpr number = RuleExpr::Of(ExtractMaxNumber(5, true, false, false));
    const RuleExpr hyphen = RuleExpr::Of(ExtractHyphen());
    // The text holds a CJK character; no short number or hyphen stands here.
    return (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_PV, false)) || RuleExpr::Of(info)) >>
           !RuleExpr::Of(skipNewLine) >> RuleExpr::Of(SkipSpaces()) >> !Skip(hyphen) >>
           ++~RuleExpr::Of(IsLatin()) >> ++~((number || hyphen) || number) >>
           RuleExpr::Of(ExtractWordFromList(rules, list, 0, false));
  };
  // Full names carry weight 3 and abbreviations weight 2: 云南省 matches here with the higher weight,
  // while 云 alone can only match through the second list.
  const RuleExpr Province_0 = province("Province_0", 3, s_akusProvinceHints);
  const RuleExpr Province_1 = province("Province_1", 2, s_akusProvinceAbbrevHints);
  stack.Push(Province_0.Handle());
  stack.Push(Province_1.Handle());
  return true;
}

// Enters both lists that BuildRules searches; the line-break words are made inline and are not
// entered.
void ProvinceGrammarTWN::RegisterWords(KeywordRegistry& registry) {
  RegisterList(registry, s_akusProvinceHints, "CHN province hints", "ProvinceHints");
  RegisterList(registry, s_akusProvinceAbbrevHints, "CHN abbreviated province hints",
               "ProvinceHints");
}

}  // namespace QV
