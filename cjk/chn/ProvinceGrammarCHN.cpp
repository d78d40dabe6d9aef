// The rules and the full-name list of ProvinceGrammarCHN.

#include "cjk/chn/ProvinceGrammarCHN.h"

#include <iterator>

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/ChineseProvinceAbbreviations.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

// Searched in order: 云南省 stands before 云南, and 台湾省 is taken only with
// the bracketed 台 after it.
const UniString ProvinceGrammarCHN::ProvinceHints[] = {
    Keyword(u"新疆维吾尔自治区"), Keyword(u"宁夏回族自治区"), Keyword(u"广西壮族自治区"),
    Keyword(u"香港特别行政区"),   Keyword(u"澳门特别行政区"), Keyword(u"台湾省（台）"),
    Keyword(u"内蒙古自治区"),     Keyword(u"西藏自治区"),     Keyword(u"黑龙江省"),
    Keyword(u"北京市"),           Keyword(u"天津市"),         Keyword(u"上海市"),
    Keyword(u"重庆市"),           Keyword(u"河北省"),         Keyword(u"河南省"),
    Keyword(u"云南省"),           Keyword(u"辽宁省"),         Keyword(u"湖南省"),
    Keyword(u"安徽省"),           Keyword(u"山东省"),         Keyword(u"江苏省"),
    Keyword(u"浙江省"),           Keyword(u"江西省"),         Keyword(u"湖北省"),
    Keyword(u"甘肃省"),           Keyword(u"山西省"),         Keyword(u"陕西省"),
    Keyword(u"吉林省"),           Keyword(u"福建省"),         Keyword(u"贵州省"),
    Keyword(u"广东省"),           Keyword(u"青海省"),         Keyword(u"四川省"),
    Keyword(u"海南省"),           Keyword(u"云南"),           UniString()};
static_assert(std::size(ProvinceGrammarCHN::ProvinceHints) ==
              ProvinceGrammarCHN::s_kstProvinceHintsCount + 1);

bool ProvinceGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  using ChineseProvinceAbbreviations::s_akusProvinceAbbrevHintsSort;
  using ChineseProvinceAbbreviations::s_kstProvinceAbbrevHintsSortCount;
  GrammarBuilder b(allocator);
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  // What both rules pass over or refuse before the name: a line break,
  // spaces and one hyphen; a text without any CJK character; a number or a
  // hyphen at the name's place.
  const auto lead = [&]() {
    return !skipNewLine >> b.Spaces() >> !Skip(b.Hyphen()) >> ++~b.Latin() >>
           ++~((b.MaxNumber(5) || b.Hyphen()) || b.MaxNumber(5));
  };
  const RuleExpr full = b.Head(TOKEN_CLASS_PV, "Province_0", kMatchPerfect, "R") >> lead() >>
                        b.List(ProvinceHints, 0, false);
  const RuleExpr abbreviation =
      b.Head(TOKEN_CLASS_PV, "Province_1", kMatchMaybe, "R") >> lead() >>
      b.List(s_akusProvinceAbbrevHintsSort, s_kstProvinceAbbrevHintsSortCount, true);
  stack.Push(full.Handle());
  stack.Push(abbreviation.Handle());
  return true;
}

void ProvinceGrammarCHN::RegisterWords(KeywordRegistry& registry) {
  RegisterList(registry, ProvinceHints, "CHN province hints", "ProvinceHints");
  registry.RegisterChineseProvinceAbbreviations();
}

}  // namespace QV
