// The rules of StreetGrammarMAC.

#include "cjk/mac/StreetGrammarMAC.h"

#include <cstdint>

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/BuildingHints.h"
#include "cjk/chn/keywords/ChineseBuildingNameKeywords.h"
#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/AnnotationKeywords.h"
#include "cjk/framework/keywords/ChineseBuildingKeywords.h"
#include "cjk/framework/keywords/ChineseStreetKeywords.h"
#include "cjk/hkg/keywords/HongKongStreetKeywords.h"
#include "cjk/mac/keywords/MacauBuildingKeywords.h"
#include "cjk/mac/keywords/MacauDeSuffixList.h"
#include "cjk/mac/keywords/MacauMaSuffixList.h"
#include "cjk/mac/keywords/MacauStreetKeywords.h"
#include "cjk/mac/keywords/MacauTaiSuffixList.h"

namespace QV {

namespace {

// The rules search these lists by their lengths; a list that grew or shrank
// without the rules being looked at again stops here.
static_assert(BuildingHints::s_kstBuildingHintsSortedCount == 85);
static_assert(MacauDeSuffixList::s_kstDeSuffixSortedCount == 6);
static_assert(MacauMaSuffixList::s_kstMaSuffixSortedCount == 3);
static_assert(MacauTaiSuffixList::s_kstTaiSuffixSortedCount == 5);

}  // namespace

bool StreetGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace st = ChineseStreetKeywords;   // 路, 道, 街, 巷, 里, 圍, 坊 ...
  namespace ms = MacauStreetKeywords;     // 樓 in three forms, 座, 沙, 仔, 金雞, 金龍
  namespace mb = MacauBuildingKeywords;   // 廈, 厦
  namespace bk = ChineseBuildingKeywords;  // 第, 座 of the block designation
  GrammarBuilder b(allocator);
  const auto w = [&](const UniString& word) { return b.Word(word); };
  const auto number = [&]() { return b.MaxNumber(5) ^ b.Kanji(); };
  const auto head = [&](const char* name, std::int32_t weight, const char* flags) {
    return b.Head(TOKEN_CLASS_STREET, name, weight, flags);
  };

  // 1-13: line breaks, blanks, building words, suffix lists, the parts of
  // a name ending in a street word.
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  const RuleExpr space = b.Named("SPACE", b.Word(u" ", false));
  const RuleExpr bldgSorted = b.Named(
      "BLDG_SORTED", b.List(BuildingHints::s_akusBuildingHintsSorted,
                            BuildingHints::s_kstBuildingHintsSortedCount, true));
  // 楼, 樓 and the compatibility ideograph U+F94C: three texts.
  const RuleExpr lou = b.Named("LOU", w(ms::g_kusLOU) ^ w(ms::g_kusLOU2) ^ w(ms::g_kusLOU3));
  const RuleExpr sha = b.Named("SHA", w(mb::g_kusSHA) ^ w(mb::g_kusSHA2));
  // A house number in front of the street, unless a national road or a
  // village follows it.
  const RuleExpr hnoNumber = b.Named(
      "HnoNumber", b.Head(TOKEN_CLASS_HNO, "Street_0_1", kMatchMaybe, "M") >> b.MaxNumber(5) >>
                       ++~(w(st::g_kusKOKUDO) ^ w(st::g_kusCUN)));
  // S/N or S-N: "no number"; it ends a name and is not taken into it.
  const RuleExpr sN = b.Named(
      "S_N", !space >> b.Word(u"S") >> (b.Word(u"/") ^ b.Hyphen()) >> b.Word(u"N"));
  const RuleExpr deSuffix = b.Named(
      "DE_SUFFIX", b.List(MacauDeSuffixList::s_akusDeSuffixSorted,
                          MacauDeSuffixList::s_kstDeSuffixSortedCount, true));
  const RuleExpr maSuffix = b.Named(
      "MA_SUFFIX", b.List(MacauMaSuffixList::s_akusMaSuffixSorted,
                          MacauMaSuffixList::s_kstMaSuffixSortedCount, true));
  const RuleExpr taiSuffix = b.Named(
      "TAI_SUFFIX", b.List(MacauTaiSuffixList::s_akusTaiSuffixSorted,
                           MacauTaiSuffixList::s_kstTaiSuffixSortedCount, true));
  const RuleExpr diNumberZuo = b.Named(
      "DI_NUMBER_ZUO", w(bk::g_kusDI) >>
                           ((b.MaxNumber(5) >> !b.Letter()) ^ b.Kanji() ^ b.Letter()) >>
                           !space >> !w(bk::g_kusZUO));
  // The nine Macanese street words that end a name only before a blank, a
  // short number, the line end or a slash.
  const RuleExpr macauWords = w(st::g_kusWEI) ^ w(st::g_kusMATOU2) ^ w(st::g_kusFANG) ^
                              w(st::g_kusGUILOU) ^ w(st::g_kusTANG) ^ w(st::g_kusXING) ^
                              w(st::g_kusLU) ^ w(st::g_kusJIAN) ^ w(st::g_kusJISHI);
  const RuleExpr zeroStop =
      b.Eol() ^ w(st::g_kusDAOJIAOKOU) ^ w(st::g_kusDUAN) ^ w(st::g_kusMATOU) ^
      w(st::g_kusHUTONG) ^ (w(st::g_kusSHAN) >> ++(b.MinLen(2) >> w(st::g_kusLI))) ^
      w(ChineseHouseNumberKeywords::g_kusJIEFANG) ^
      (w(st::g_kusJIE) >> !w(st::g_kusCUN) >>
       ++~((b.Kanji() ^ b.MaxNumber(4)) >> w(st::g_kusXIANG))) ^
      w(st::g_kusCUO) ^ (w(st::g_kusCUN) >> ++~(b.MaxNumber(4) >> lou)) ^ w(st::g_kusSUMU) ^
      (w(st::g_kusXIANGZI) >> ++~w(st::g_kusCUN)) ^
      (++~w(st::g_kusXIANGZI) >> w(st::g_kusXIANG)) ^
      (w(st::g_kusLI) >> ++b.MaxNumber(5)) ^ w(st::g_kusYUAN) ^
      w(HongKongStreetKeywords::g_kusJING) ^
      (macauWords >> ++(space ^ b.MaxNumber(4) ^ b.Eol() ^ b.Word(u"/"))) ^ sN;
  const RuleExpr zeroEnding =
      w(st::g_kusDAOJIAOKOU) ^ w(st::g_kusDUAN) ^ w(st::g_kusMATOU) ^ w(st::g_kusHUTONG) ^
      (w(st::g_kusSHAN) >> w(st::g_kusLI)) ^ w(ChineseHouseNumberKeywords::g_kusJIEFANG) ^
      (!w(st::g_kusYUAN) >> w(st::g_kusJIE) >>
       !(w(st::g_kusCUN) ^ w(st::g_kusDAO) ^ w(st::g_kusLAO) ^
         (++~space >> b.GeoDirection() >> ++(space ^ b.Eol())))) ^
      w(st::g_kusCUO) ^
      (w(st::g_kusCUN) >> ++~diNumberZuo >>
       !(b.Prefix(4, st::g_kusDAJIE) ^
         (b.Prefix(7, st::g_kusTUN) >> !b.Prefix(4, st::g_kusTUN)) ^ w(st::g_kusJIE))) ^
      w(st::g_kusSUMU) ^ (w(st::g_kusLI) >> ++b.MaxNumber(5)) ^
      (w(st::g_kusXIANGZI) >> !w(st::g_kusJIE)) ^
      (w(st::g_kusXIANG) >>
       !((b.MaxNumber(5) ^ b.Kanji()) >> w(st::g_kusXIANG))) ^
      w(HongKongStreetKeywords::g_kusJING) ^ w(st::g_kusWEI) ^ w(st::g_kusMATOU2) ^
      w(st::g_kusFANG) ^ w(st::g_kusGUILOU) ^ w(st::g_kusTANG) ^ w(st::g_kusXING) ^
      w(st::g_kusLU) ^ w(st::g_kusJIAN) ^ w(st::g_kusJISHI) ^ ++sN;
  const RuleExpr ruleZero = b.Named("RuleZero", b.Until(~zeroStop, 20) >> zeroEnding);
  const RuleExpr slash = b.Named("SLASH", !space >> b.Word(u"/") >> !space);
  const RuleExpr rule0 = b.Named(
      "Rule0", head("Street_0", kMatchPerfect, "R") >> !skipNewLine >> ruleZero >>
                   !(!slash >> ruleZero) >> !(!slash >> ruleZero));
  const RuleExpr rule1 = b.Named(
      "Rule1", head("Street_1", kMatchPerfect, "MR") >> !skipNewLine >> b.Until(~number(), 20) >>
                   number() >> w(st::g_kusTIAO));
  const RuleExpr fengjing = b.Named("FENGJING_RULE", w(st::g_kusFENGJING));
  const RuleExpr cunCuo =
      b.Named("CUN_CUO", b.Prefix(2, st::g_kusCUN) >> b.Prefix(3, st::g_kusCUO));
  const RuleExpr geodirDuan = b.Named("GEODIR_DUAN", !b.GeoDirection() >> w(st::g_kusDUAN));
  const RuleExpr xinhaoNumber =
      b.Named("XINHAO_NUMBER", w(st::g_kusXINHAO) >> ++b.MaxNumber(5));
  // One name ending in 路, 道 or a suffix word, with their tails.
  const RuleExpr twoStop =
      (bldgSorted >> ++(b.Letter() ^ b.MaxNumber(4) ^ space ^ b.Eol())) ^ w(st::g_kusDIANLU) ^
      (w(st::g_kusLU) >> ++b.MinLen(2)) ^ (w(st::g_kusDAO) >> ++b.MinLen(2)) ^
      ((deSuffix ^ maSuffix ^ taiSuffix) >> (++b.MinLen(2) >> ++~w(st::g_kusLU))) ^
      b.MaxNumber(5) ^ sN ^ space ^ b.Eol() ^ w(ms::g_kusZUO) ^ lou ^ sha ^
      w(ChineseBuildingNameKeywords::g_kusYUAN4);
  const RuleExpr twoEnding =
      (w(st::g_kusLU) >> !(cunCuo ^ geodirDuan ^ xinhaoNumber)) ^
      (w(st::g_kusDAO) >> !(b.GeoDirection() >> ++b.MaxNumber(5)) >>
       !(fengjing ^ cunCuo ^ w(AnnotationKeywords::g_kusZHONG))) ^
      deSuffix ^ maSuffix ^ taiSuffix ^ ++sN;
  const RuleExpr ruleTwo =
      b.Named("RuleTwo", b.Until(~twoStop, 20) >> ++b.MinLen(1) >> twoEnding);
  const RuleExpr rule2 = b.Named(
      "Rule2", !skipNewLine >> !hnoNumber >> head("Street_2", kMatchPerfect, "MR") >> ruleTwo >>
                   !(++~(b.MaxNumber(5) >> ++~w(st::g_kusJIE)) >> !(!slash >> (ruleTwo ^ maSuffix)) >>
                     !(!slash >> ruleZero) >> !(!slash >> (ruleTwo ^ maSuffix))));
  const auto yuNumber = [&]() {
    return w(st::g_kusYU) >> (b.MaxNumber(4) ^ b.Kanji());
  };
  const RuleExpr rule4 = b.Named(
      "Rule4", head("Street_4", kMatchPerfect, "MR") >> !skipNewLine >> b.Until(~yuNumber(), 15) >>
                   (yuNumber() >> w(st::g_kusZU)));
  const RuleExpr rule5 = b.Named(
      "Rule5", head("Street_5", kMatchMaybe, "M") >> !skipNewLine >>
                   b.Until(~(w(st::g_kusQIAO) ^ number() ^ b.Word(u" ", false)), 15) >>
                   w(st::g_kusQIAO));
  const RuleExpr rule6 = b.Named(
      "Rule6", head("Street_6", kMatchMaybe, "L") >> !skipNewLine >> b.Spaces() >>
                   ((w(st::g_kusZHANGGUO) >> b.Until(~(number() ^ b.Word(u" ", false)), 15)) ^
                    w(st::g_kusZHANGGUO)));
  const RuleExpr rule7 = b.Named(
      "Rule7", head("Street_7", kMatchMaybe, "M") >> !skipNewLine >>
                   b.Until(~(w(st::g_kusZHUANG) ^ number() ^ b.Word(u" ", false)), 15) >>
                   w(st::g_kusZHUANG));
  const RuleExpr rule8 =
      b.Named("Rule8", head("Street_8", kMatchMaybe, "LR") >> !skipNewLine >> w(st::g_kusDI) >>
                           b.MaxNumber(5) >> w(st::g_kusJIXIAO));
  const RuleExpr rule9 = b.Named(
      "Rule9", head("Street_9", kMatchMaybe, "LR") >> !skipNewLine >> w(st::g_kusDISHUI_JU) >>
                   b.MaxNumber(5) >> b.Prefix(4, st::g_kusJIASHU_LOU));
  const auto latinEnding = [&]() {
    return (!space >> b.Word(u"XI") >> b.Word(u"DAJIE")) ^ b.Word(u"PRETA");
  };
  const RuleExpr rule1L = b.Named(
      "Rule1L", head("Street_1L", kMatchMaybe, "LR") >> !skipNewLine >>
                    !(b.Word(u"CENTRAL") ^ b.Word(u"CNTR")) >> b.Until(~latinEnding(), 30) >>
                    latinEnding());
  const RuleExpr rule10 = b.Named(
      "Rule10", head("Street_10", kMatchPerfect, "LR") >> !skipNewLine >>
                    (w(st::g_kusHAOVILLAGE) ^ w(ms::g_kusHONGCHUANGMENG)));
  const RuleExpr rule11 = b.Named(
      "Rule11", head("Street_11", kMatchMaybe, "R") >> !skipNewLine >>
                    (w(ms::g_kusSHA) >>
                     (b.Until(~(b.MaxNumber(5) ^
                                (w(ms::g_kusZI) >> b.Len(1, 3) >> ++b.MaxNumber(4))),
                              15) >>
                      w(ms::g_kusZI))));
  const RuleExpr rule12 = b.Named(
      "Rule12", head("Street_12", kMatchMaybe, "R") >> !skipNewLine >>
                    b.Until(~(slash ^ b.Eol()), 15) >> slash >> ruleTwo);
  const RuleExpr rule13 = b.Named(
      "Rule13",
      head("Street_13", kMatchPerfect, "LR") >> !skipNewLine >>
          ((w(ms::g_kusJINJI) >>
            b.Until(~(slash ^ b.Eol() ^ b.MaxNumber(4) ^ w(st::g_kusWEI) ^ w(st::g_kusXIANG)), 15) >>
            w(st::g_kusWEI) >> b.Len(3, 4)) ^
           (w(ms::g_kusJINLONG) >> w(st::g_kusXIANG))));

  for (const RuleExpr* r : {&rule1, &rule2, &rule4, &rule0, &rule7, &rule6, &rule5, &rule8,
                            &rule9, &rule1L, &rule10, &rule12, &rule13, &rule11}) {
    stack.Push(r->Handle());
  }
  return true;
}

void StreetGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterChineseStreetKeywords();
  registry.RegisterHongKongStreetSuffixes();
  registry.RegisterHongKongStreetKeywords();
  registry.RegisterHongKongHillStreetSuffixes();
  registry.RegisterMacauDeSuffixList();
  registry.RegisterMacauMaSuffixList();
  registry.RegisterMacauTaiSuffixList();
  registry.RegisterMacauStreetKeywords();
  registry.RegisterBuildingHints();
}

}  // namespace QV
