// The rules of BuildingGrammarMAC.

#include "cjk/mac/BuildingGrammarMAC.h"

#include <cstdint>

#include "cjk/chn/keywords/BuildingHints.h"
#include "cjk/chn/keywords/ChineseBuildingNameKeywords.h"
#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/Combinators.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseBuildingKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/hkg/keywords/HongKongBuilding2Names.h"
#include "cjk/hkg/keywords/HongKongBuilding2Suffixes.h"
#include "cjk/mac/keywords/MacauBuildingKeywords.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

namespace {

namespace Hints = BuildingHints;
namespace Suffixes = HongKongBuilding2Suffixes;
namespace Complete = HongKongBuilding2Names;

// The rules search these lists by their lengths; a list that grew or shrank
// without the rules being looked at again stops here.
static_assert(Hints::s_kstBuildingHintsSortedCount == 85);
static_assert(Suffixes::s_kstBuilding2SuffixListSortCount == 33);
static_assert(Complete::s_kstBuilding2CompleteListSortCount == 64);

constexpr std::uint32_t kNoLimit = 4294967295u;

}  // namespace

bool BuildingGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  namespace K = ChineseBuildingKeywords;      // 地下, 舖, 第, 座 ...
  namespace N = ChineseBuildingNameKeywords;  // 楼, 园, 城, 中心 ...
  namespace M = MacauBuildingKeywords;        // 棟, 會, 地庫 ...
  const auto word = [&](const UniString& w) {
    return RuleExpr::Of(ExtractWord(rules, w, true, true));
  };
  const auto text = [&](const char16_t* w) { return word(Keyword(w)); };
  const auto number = [](std::int32_t maxLen) {
    return RuleExpr::Of(ExtractMaxNumber(maxLen, true, false, false));
  };
  const auto kanji = [] { return RuleExpr::Of(ExtractKanjiNumber()); };
  const auto letter = [] { return RuleExpr::Of(ExtractAlphaLetter(true)); };
  const auto direction = [&] { return RuleExpr::Of(ExtractGeoDirection(rules, false)); };
  const auto eol = [&] { return RuleExpr::Of(EolMatch(rules, true)); };
  const auto minLen = [](std::uint32_t n) { return RuleExpr::Of(MinMaxLen(n, kNoLimit)); };
  const auto skipSpaces = [] { return RuleExpr::Of(SkipSpaces()); };
  const auto prefix = [&](std::int32_t maxLen, const UniString& w) {
    return RuleExpr::Of(ExtractMaxWordWithPrefix(rules, maxLen, w, true));
  };
  const auto until = [&](const RuleExpr& stop, std::int32_t maxLen, bool skip) {
    return RuleExpr::Of(ExtractMaxWordUntil(rules, (~stop).Handle(), maxLen, skip));
  };
  const auto list = [&](const UniString* names, std::uint64_t count) {
    return RuleExpr::Of(ExtractWordFromList(rules, names, count, true));
  };
  const auto of = [](const NamedRule& rule) { return RuleExpr::Of(rule); };
  const auto head = [&](std::int32_t tokenClass, const char* name, std::int32_t weight, bool left,
                        bool middle) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(weight)
        .SetLeftMatch(left)
        .SetMiddleMatch(middle)
        .SetRightMatch(true);
    return RuleExpr::Of(AssignResult(rules, tokenClass, false)) || RuleExpr::Of(info);
  };
  constexpr std::int32_t kPerfect = 3;
  constexpr std::int32_t kMaybe = 2;
  constexpr std::int32_t kGuess = 1;
  constexpr std::int32_t BLDG = TOKEN_CLASS_BLDG;
  constexpr std::int32_t BLDG2 = TOKEN_CLASS_BLDG2;

  NamedRule skipNewLine(rules, "SkipNewLine");
  skipNewLine.AssignHandle(Skip(text(u"\r\n") ^ text(u"\n")).Handle());
  // The blank itself, no white space skipped before it; it joins the text.
  NamedRule space(rules, "SPACE");
  space.AssignHandle(RuleExpr::Of(ExtractWord(rules, Keyword(u" "), true, false)).Handle());
  NamedRule comma(rules, "COMMA");
  comma.AssignHandle((text(u",") ^ text(u";")).Handle());
  NamedRule skipComma(rules, "SkipComma");
  skipComma.AssignHandle(Skip(of(comma)).Handle());
  NamedRule lou(rules, "LOU");
  lou.AssignHandle((word(N::g_kusLOU) ^ word(N::g_kusLOU2) ^ word(N::g_kusLOU3)).Handle());
  NamedRule cun(rules, "CUN");
  cun.AssignHandle((word(N::g_kusCUN) ^ word(N::g_kusCUN2)).Handle());
  NamedRule sha(rules, "SHA");
  sha.AssignHandle((word(N::g_kusSHA) ^ word(N::g_kusSHA2)).Handle());
  NamedRule ge(rules, "GE");
  ge.AssignHandle((word(N::g_kusGE) ^ word(N::g_kusGE2)).Handle());
  const auto LOU = [&] { return of(lou); };
  const auto SPACE = [&] { return of(space); };
  // The opening steps of most scanning rules.
  const auto opening = [&] { return !of(skipNewLine) >> !of(skipComma) >> !skipSpaces(); };

  NamedRule bldgSuffix(rules, "BLDGSuffix");
  bldgSuffix.AssignHandle(
      (word(N::g_kusYISHUGUAN) ^ (word(N::g_kusXIAOQU) >> ++~(prefix(30, N::g_kusGONG) >> LOU())) ^
       word(N::g_kusXINCUN) ^ word(N::g_kusJUWEIHUI) ^ word(N::g_kusZHONGXIN) ^
       word(N::g_kusYIYUAN) ^ word(N::g_kusCHAYUAN) ^ word(N::g_kusSHICHANG) ^
       word(N::g_kusGUANGCHANG) ^ word(N::g_kusSOENGCOENG) ^ word(N::g_kusWEIHUI) ^
       (word(N::g_kusCHENG) >> !prefix(3, N::g_kusYUAN) >> minLen(3)) ^
       (word(N::g_kusYUAN) >> !(word(N::g_kusXIAOQU) ^ prefix(6, N::g_kusWEIHUI))) ^
       (word(N::g_kusYUAN2) >> !(word(N::g_kusXIAOQU) ^ prefix(6, N::g_kusWEIHUI))) ^ of(cun) ^
       word(N::g_kusZU) ^ word(N::g_kusJU) ^ word(N::g_kusZUOLINYOULI) ^ word(M::g_kusHUI) ^
       of(sha) ^ of(ge) ^ (word(M::g_kusSHANZHUANG) >> minLen(3)) ^
       (word(N::g_kusYUAN4) >> minLen(3)))
          .Handle());
  NamedRule bldg2Suffix(rules, "BLDG2Suffix");
  bldg2Suffix.AssignHandle(
      (LOU() ^ word(N::g_kusYUAN4) ^ word(N::g_kusLU) ^
       list(Suffixes::s_akusBuilding2SuffixListSort, Suffixes::s_kstBuilding2SuffixListSortCount))
          .Handle());
  // One or two Latin letters, not three.
  NamedRule alpha2Word(rules, "ALPHA2_WORD");
  alpha2Word.AssignHandle((until(~letter() ^ SPACE() ^ eol(), 2, false) >> ++~letter()).Handle());
  NamedRule bldgNumDong(rules, "BLDG_NUM_DONG");
  bldgNumDong.AssignHandle((!letter() >> (number(4) ^ kanji()) >> word(M::g_kusDONG)).Handle());
  NamedRule bldgSorted(rules, "BLDG_SORTED");
  bldgSorted.AssignHandle(
      list(Hints::s_akusBuildingHintsSorted, Hints::s_kstBuildingHintsSortedCount).Handle());
  NamedRule numberQi(rules, "NUMBER_QI");
  numberQi.AssignHandle(((number(4) ^ kanji()) >> word(N::g_kusQI)).Handle());
  NamedRule diNumberZuo(rules, "DI_NUMBER_ZUO");
  diNumberZuo.AssignHandle((!(word(M::g_kusDIKU) ^ word(K::g_kusDI)) >>
                            ((number(5) >> !letter()) ^ kanji() ^ letter()) >> !SPACE() >>
                            word(K::g_kusZUO))
                               .Handle());
  NamedRule dixiaPu(rules, "DIXIA_PU");
  dixiaPu.AssignHandle((word(K::g_kusDIXIA) >> of(alpha2Word) >> word(K::g_kusPU)).Handle());
  NamedRule diNumberQi(rules, "DI_NUMBER_QI");
  diNumberQi.AssignHandle((word(K::g_kusDI) >> of(numberQi)).Handle());
  // The name in front of a suffix word.
  NamedRule rule0Part1(rules, "Rule0_Part1");
  rule0Part1.AssignHandle(
      until(word(N::g_kusYISHUGUAN) ^ word(N::g_kusJUWEIHUI) ^ word(N::g_kusWEIHUI) ^
                word(N::g_kusXIAOQU) ^ word(N::g_kusXINCUN) ^ word(N::g_kusZHONGXIN) ^
                word(N::g_kusYIYUAN) ^ word(N::g_kusCHAYUAN) ^ word(N::g_kusSHICHANG) ^
                word(N::g_kusGUANGCHANG) ^ word(N::g_kusSOENGCOENG) ^
                (number(5) >> word(N::g_kusZU)) ^ word(N::g_kusCHENG) ^ word(N::g_kusYUAN) ^
                word(N::g_kusYUAN2) ^ word(N::g_kusYUAN4) ^ of(cun) ^ word(N::g_kusZU) ^
                (word(N::g_kusBING) >> number(5)) ^ word(N::g_kusJU) ^ word(N::g_kusZUOLINYOULI) ^
                (word(M::g_kusHUI) >> ++(number(4) ^ eol() ^ SPACE() ^ letter())) ^ of(sha) ^
                of(ge) ^ of(dixiaPu) ^ word(M::g_kusSHANZHUANG),
            35, true)
          .Handle());
  // The block, shop or phase directly after the building; may be empty.
  NamedRule rule0Part2(rules, "Rule0_Part2");
  rule0Part2.AssignHandle(
      (head(BLDG2, "Building_0_2", kGuess, false, false) >>
       (word(M::g_kusDIXIAPU) ^
        (!text(u"(") >> (of(diNumberZuo) ^ of(dixiaPu) ^ !of(diNumberQi)) >> !text(u")"))))
          .Handle());
  NamedRule rule0(rules, "Rule0");
  rule0.AssignHandle((head(BLDG, "Building_0", kMaybe, false, false) >> opening() >>
                      of(rule0Part1) >> (of(bldgSuffix) ^ ++word(K::g_kusDIXIA)) >>
                      !(direction() >> word(N::g_kusQU)) >> !of(bldgNumDong) >> !of(rule0Part2))
                         .Handle());
  // A name ending in a phase or in 豪庭.
  const auto phase = [&] { return (number(5) >> word(N::g_kusQI)) ^ word(N::g_kusHAOTING); };
  NamedRule rule1(rules, "Rule1");
  rule1.AssignHandle((head(BLDG, "Building_1", kMaybe, false, false) >> opening() >>
                      until(phase(), 35, true) >> phase() >> !of(bldgNumDong))
                         .Handle());
  NamedRule rule2(rules, "Rule2");
  rule2.AssignHandle((head(BLDG, "Building_2", kMaybe, false, false) >> opening() >>
                      until(word(N::g_kusCHENG), 6, true) >> word(N::g_kusCHENG) >>
                      (of(rule0) ^ of(bldgSuffix)) >> !of(bldgNumDong))
                         .Handle());
  const auto floorNumber = [&] { return number(5) ^ kanji(); };
  NamedRule exceptNumberLou(rules, "ExceptNumberLou");
  exceptNumberLou.AssignHandle(
      (until(floorNumber() >> LOU(), 10, true) >> floorNumber() >> LOU()).Handle());
  NamedRule rule3(rules, "Rule3");
  rule3.AssignHandle(
      (!of(skipNewLine) >> !skipSpaces() >> !of(skipComma) >> !of(rule0) >>
       (head(BLDG, "Building_3", kMaybe, false, false) >> !of(skipNewLine) >>
        ((prefix(30, N::g_kusGONG) >> LOU()) ^
         (++~(word(N::g_kusBING) ^ of(exceptNumberLou) ^ number(5) ^ kanji()) >>
          (prefix(10, N::g_kusLOU) ^ prefix(10, N::g_kusLOU2) ^ prefix(10, N::g_kusLOU3))) ^
         prefix(10, N::g_kusYUAN2) ^ prefix(10, N::g_kusTAI) ^ prefix(10, N::g_kusGE) ^
         prefix(10, N::g_kusGE2) ^ (prefix(10, N::g_kusCHENG) >> minLen(3)) ^
         prefix(10, N::g_kusYUAN3) ^ prefix(10, N::g_kusYUAN4)) >>
        !(prefix(5, N::g_kusYUAN) ^ (prefix(5, N::g_kusYUAN3) >> direction())) >> !of(bldgNumDong)))
          .Handle());
  NamedRule preDescription(rules, "PreDescripton");
  preDescription.AssignHandle(
      ((word(K::g_kusSHOU) >> word(K::g_kusCENG)) ^
       (++~word(N::g_kusZHONGDUAN) >> word(K::g_kusZONG)) ^
       (word(N::g_kusYOUXIAN) >> word(N::g_kusGONGSI)) ^ word(K::g_kusBING) ^ word(N::g_kusGONGSI) ^
       (word(N::g_kusYI) >> direction()) ^ (direction() >> ++floorNumber()) ^
       (LOU() >> ++floorNumber()) ^ of(ge) ^ word(N::g_kusYUAN) ^ word(N::g_kusYUAN2) ^
       word(N::g_kusYUAN4) ^ word(K::g_kusDI) ^ letter())
          .Handle());
  const auto letterNumber = [&] { return letter() >> number(5); };
  NamedRule bldg4(rules, "BLDG4");
  bldg4.AssignHandle(
      (until((!RuleExpr::Of(ExtractHyphen()) >> RuleExpr::Of(ExtractNumber(1, true, false))) ^
                 (kanji() >> (word(K::g_kusHAO2) ^ word(K::g_kusHAO) ^ LOU() ^ word(K::g_kusSHI))) ^
                 letterNumber() ^ text(u"(") ^ of(preDescription) ^ eol() ^ of(bldgSorted),
             25, true) >>
       ++~(!word(N::g_kusYOUXIAN) >> word(N::g_kusGONGSI)) >>
       !(direction() ^ (++~letterNumber() >> of(preDescription))))
          .Handle());
  NamedRule braceWordBrace(rules, "BRACE_WORD_BRACE");
  braceWordBrace.AssignHandle(
      (text(u"(") >> until(text(u")"), 30, true) >> text(u")") >> minLen(2)).Handle());
  NamedRule rule4Part2(rules, "Rule4_Part2");
  rule4Part2.AssignHandle(
      (head(BLDG2, "Building_4_2", kGuess, false, false) >> of(bldg4)).Handle());
  NamedRule rule4(rules, "Rule4");
  rule4.AssignHandle((head(BLDG, "Building_4", kGuess, false, false) >> !of(skipNewLine) >>
                      !of(skipComma) >> of(bldg4) >> of(bldgSorted) >> !of(rule4Part2) >>
                      !(of(bldg4) >> of(bldgSorted)) >> !of(bldgNumDong) >>
                      !((of(numberQi) >> (of(braceWordBrace) ^ of(bldg4))) ^ of(braceWordBrace)))
                         .Handle());
  NamedRule rule5(rules, "Rule5");
  rule5.AssignHandle(
      (head(BLDG, "Building_5", kPerfect, true, true) >> opening() >> of(diNumberZuo)).Handle());
  NamedRule rule6(rules, "Rule6");
  rule6.AssignHandle((head(BLDG, "Building_6", kMaybe, true, false) >> opening() >>
                      ((number(5) >> !letter()) ^ letter()) >> !SPACE() >> word(K::g_kusZUO))
                         .Handle());
  NamedRule numberZuo(rules, "NUMBER_ZUO");
  numberZuo.AssignHandle(
      (!word(K::g_kusDI) >> !Skip(eol()) >> (kanji() ^ number(5)) >> !letter() >> word(K::g_kusZUO))
          .Handle());
  NamedRule rule7(rules, "Rule7");
  rule7.AssignHandle((head(BLDG, "Building_7", kMaybe, false, true) >> !of(skipNewLine) >>
                      !of(skipComma) >> of(bldg4) >>
                      ((text(u"(") >> of(numberZuo) >> text(u")")) ^ of(numberZuo)))
                         .Handle());
  NamedRule rule8(rules, "Rule8");
  rule8.AssignHandle(
      (head(BLDG, "Building_8", kMaybe, false, false) >> opening() >>
       until(LOU() ^ word(N::g_kusYUAN4) ^ word(N::g_kusLU) ^
                 (++~word(M::g_kusZUO) >> list(Suffixes::s_akusBuilding2SuffixListSort,
                                               Suffixes::s_kstBuilding2SuffixListSortCount)) ^
                 (!SPACE() >> of(bldgSorted)),
             12, true) >>
       (of(bldg2Suffix) ^ (!SPACE() >> of(bldgSorted))))
          .Handle());
  NamedRule rule9(rules, "Rule9");
  rule9.AssignHandle(
      (head(BLDG, "Building_9", kMaybe, true, true) >> opening() >>
       ((word(M::g_kusBROADWAY) >> number(1) >> word(ChineseHouseNumberKeywords::g_kusHAO2)) ^
        ((text(u"1") ^ text(u"2")) >> word(ChineseHouseNumberKeywords::g_kusHAO2)) ^
        list(Complete::s_akusBuilding2CompleteListSort,
             Complete::s_kstBuilding2CompleteListSortCount) ^
        of(bldgSorted)))
          .Handle());
  NamedRule rule10(rules, "Rule10");
  rule10.AssignHandle(
      (head(BLDG, "Building_10", kMaybe, true, false) >> opening() >> of(bldgNumDong)).Handle());

  for (const NamedRule* rule :
       {&rule1, &rule2, &rule7, &rule0, &rule4, &rule3, &rule5, &rule6, &rule9, &rule8, &rule10}) {
    stack.Push(RuleExpr::Of(*rule).Handle());
  }
  return true;
}

void BuildingGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterChineseBuildingKeywords();
  registry.RegisterChineseBuildingNameKeywords();
  registry.RegisterMacauBuildingKeywords();
  registry.RegisterBuildingHints();
  registry.RegisterHongKongBuilding2Suffixes();
}

}  // namespace QV
