// The rules and constants of BuildingGrammarHKG.

#include "cjk/hkg/BuildingGrammarHKG.h"

#include <cstdint>

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/ChineseBuildingNameKeywords.h"
#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseBuildingKeywords.h"
#include "cjk/framework/keywords/ChineseStreetKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/hkg/keywords/HongKongBldg2Phases.h"
#include "cjk/hkg/keywords/HongKongBldg3Phases.h"
#include "cjk/hkg/keywords/HongKongBuilding1Names.h"
#include "cjk/hkg/keywords/HongKongBuilding2Names.h"
#include "cjk/hkg/keywords/HongKongBuilding2Suffixes.h"
#include "cjk/hkg/keywords/HongKongBuildingKeywords.h"
#include "cjk/hkg/keywords/HongKongFloorHints.h"
#include "cjk/hkg/keywords/HongKongStreetKeywords.h"
#include "cjk/hkg/keywords/HongKongSubBuildingKeywords.h"
#include "cjk/jpn/hints/OpenBrackets.h"
#include "text/japanese/CloseBrackets.h"

namespace QV {

namespace {

// The rules search these lists by their lengths; a list that grew or shrank
// without the rules being looked at again stops here.
static_assert(HongKongBuilding1Names::s_kstBuilding1CompleteListSortCount == 19);
// The assertion compares the count constant alone; an entry replaced by another of the same list
// passes unnoticed.
static_assert(HongKongBuilding2Names::s_kstBuilding2CompleteListSortCount == 64);
static_assert(HongKongFloorHints::s_kstFloorHintsSortedCount == 16);
static_assert(HongKongBldg2Phases::s_kstBldg2PhaseSortListCount == 55);
static_assert(HongKongBldg3Phases::s_kstBldg3PhaseSortListCount == 17);
static_assert(HongKongBuilding2Suffixes::s_kstBuilding2SuffixListSortCount == 33);
// The equal lengths do not tie the lists together: opening and closing brackets are searched
// separately, by separate rules.
static_assert(s_stOpenBracketsLen == 19);
static_assert(s_stCloseBracketsLen == 19);

}  // namespace

// These constants are initialised dynamically, because Keyword runs code. BuildRules and
// RegisterWords read them, so neither may be called from a static initialiser of another unit,
// where the order is not fixed.
const UniString BuildingGrammarHKG::m_usYUAN = Keyword(u"园");
const UniString BuildingGrammarHKG::m_usXIAOQU = Keyword(u"小区");
const UniString BuildingGrammarHKG::m_usCUN = Keyword(u"邨");
// The digits only keep words with the same reading apart: 园, 苑 and 院 are three different texts.
// The numbering is this class's own and need not agree with that of the bn constants.
const UniString BuildingGrammarHKG::m_usYUAN2 = Keyword(u"苑");
const UniString BuildingGrammarHKG::m_usZUO = Keyword(u"座");
const UniString BuildingGrammarHKG::m_usQI = Keyword(u"期");
const UniString BuildingGrammarHKG::m_usHAOTING = Keyword(u"豪庭");
const UniString BuildingGrammarHKG::m_usZU = Keyword(u"组");
const UniString BuildingGrammarHKG::m_usJUWEIHUI = Keyword(u"居委会");
// 委会 is also the tail of 居委会, so a rule that accepts both lists them as separate alternatives.
const UniString BuildingGrammarHKG::m_usWEIHUI = Keyword(u"委会");
const UniString BuildingGrammarHKG::m_usCHENG = Keyword(u"城");
const UniString BuildingGrammarHKG::m_usLOU = Keyword(u"楼");
const UniString BuildingGrammarHKG::m_usGONG = Keyword(u"公");
const UniString BuildingGrammarHKG::m_usXINCUN = Keyword(u"新村");
const UniString BuildingGrammarHKG::m_usDIANLU = Keyword(u"电路");
const UniString BuildingGrammarHKG::m_usZHONGXIN = Keyword(u"中心");
const UniString BuildingGrammarHKG::m_usQU = Keyword(u"区");
const UniString BuildingGrammarHKG::m_usZHONGDUAN = Keyword(u"中段");
const UniString BuildingGrammarHKG::m_usBING = Keyword(u"丙");
const UniString BuildingGrammarHKG::m_usTAI = Keyword(u"台");
const UniString BuildingGrammarHKG::m_usGE = Keyword(u"阁");
const UniString BuildingGrammarHKG::m_usYI = Keyword(u"以");
const UniString BuildingGrammarHKG::m_usHAO = Keyword(u"号");
const UniString BuildingGrammarHKG::m_usJU = Keyword(u"局");
const UniString BuildingGrammarHKG::m_usYIYUAN = Keyword(u"医院");
const UniString BuildingGrammarHKG::m_usCHAYUAN = Keyword(u"察院");
const UniString BuildingGrammarHKG::m_usYOUXIAN = Keyword(u"有限");
const UniString BuildingGrammarHKG::m_usGONGSI = Keyword(u"公司");
const UniString BuildingGrammarHKG::m_usSHICHANG = Keyword(u"市场");
const UniString BuildingGrammarHKG::m_usYUAN3 = Keyword(u"院");
const UniString BuildingGrammarHKG::m_usYISHUGUAN = Keyword(u"艺术馆");
const UniString BuildingGrammarHKG::m_usZUOLINYOULI = Keyword(u"左邻右里");

// Composes the grammar bottom up, small words first and entry rules last, then pushes the entry
// rules on the caller's stack. In the expressions, >> means followed by, ^ separates alternatives,
// ! makes a part optional, ++ looks ahead without consuming and ++~ demands that something does
// not follow. C++ precedence applies: prefix operators bind first, then >>, then ^, so an
// alternative inside a sequence needs parentheses.
bool BuildingGrammarHKG::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace bk = ChineseBuildingKeywords;      // 座, 第, 舖, 地下, 室, 首, 层 ...
  namespace bn = ChineseBuildingNameKeywords;  // 楼, 村, 廈, 阁, 园, 期 ...
  namespace hn = ChineseHouseNumberKeywords;   // 号, 號
  namespace st = ChineseStreetKeywords;        // 街, 道, 路
  namespace hb = HongKongBuildingKeywords;     // 屋, 半島, 會, 天 ...
  using HongKongBuilding2Suffixes::s_akusBuilding2SuffixListSort;
  using HongKongBuilding2Suffixes::s_kstBuilding2SuffixListSortCount;
  // The builder lives only for this call, while the pushed handles stay on the caller's stack
  // after it returns.
  GrammarBuilder b(allocator);
  const auto w = [&](const UniString& word) { return b.Word(word); };
  const auto suffixList = [&]() {
    // The lambda makes a fresh list expression at each use, whereas the named rules below are
    // built once and shared by reference to the same variable.
    return b.List(s_akusBuilding2SuffixListSort, s_kstBuilding2SuffixListSortCount, true);
  };
  // Up to five digits, or a number written in characters such as 十二.
  const auto number = [&]() { return b.MaxNumber(5) ^ b.Kanji(); };
  const auto head = [&](std::int32_t tokenClass, const char* name, std::int32_t weight,
                        const char* flags) { return b.Head(tokenClass, name, weight, flags); };

  // 1-30: line breaks, blanks, building words, numbers, lists, brackets.
  const RuleExpr newLine = b.Named("NewLine", b.Word(u"\r\n") ^ b.Word(u"\n"));
  // Used as an optional part behind the heads, so that a building part may begin on the next line.
  // NewLine names \r\n as one unit beside \n; a lone \r is not a line break here.
  const RuleExpr skipNewLine = b.Named("SkipNewLine", Skip(newLine));
  // The blank itself, no white space skipped before it; it joins the text.
  const RuleExpr space = b.Named("SPACE", b.Word(u" ", false));
  // 第 and the blank before 座 are optional, so 第3座, 3A座, 十二座 and A 座 all match. A letter may follow
  // digits but not a number in characters.
  const RuleExpr diNumberZuo = b.Named(
      "DI_NUMBER_ZUO", !w(bk::g_kusDI) >> ((b.MaxNumber(5) >> !b.Letter()) ^ b.Kanji() ^ b.Letter()) >>
                           !space >> w(bk::g_kusZUO));
  // 樓 as U+6A13 and as the compatibility ideograph U+F94C: two texts.
  const RuleExpr lou = b.Named("LOU", w(bn::g_kusLOU2) ^ w(bn::g_kusLOU) ^ w(bn::g_kusLOU3));
  const RuleExpr cun = b.Named("CUN", w(bn::g_kusCUN) ^ w(bn::g_kusCUN2));
  // Both spellings count in BLDG3Suffix only; BLDGSuffix and the stop words of WORD_BLDG0 name
  // g_kusSHA alone. Widening those means editing both places.
  const RuleExpr sha = b.Named("SHA", w(bn::g_kusSHA) ^ w(bn::g_kusSHA2));
  const RuleExpr ge = b.Named("GE", w(bn::g_kusGE) ^ w(bn::g_kusGE2));
  const RuleExpr yuan =
      b.Named("YUAN", w(bn::g_kusYUAN) ^ w(bn::g_kusYUAN2) ^ w(bn::g_kusYUAN3) ^ w(bn::g_kusYUAN4));
  // Optional in NUMBER_HAOWU and at the end of a car park number.
  const RuleExpr hao = b.Named("HAO", w(hn::g_kusHAO2) ^ w(hn::g_kusHAO));
  // One or two Latin letters, not three.
  const RuleExpr alpha2Word = b.Named(
      "ALPHA2_WORD", b.Until(~(~b.Letter() ^ space ^ b.Eol()), 2, false) >> ++~b.Letter());
  // No 第 is read here: 2期 and 二期 match from their first character, while 第2期 does not.
  const RuleExpr numberQi =
      b.Named("NUMBER_QI", (b.MaxNumber(4) ^ b.Kanji()) >> w(bn::g_kusQI));
  // One or two letters must stand between the two words: 地下A舖 matches, 地下舖 and 地下ABC舖 do not.
  const RuleExpr dixiaPu =
      b.Named("DIXIA_PU", w(bk::g_kusDIXIA) >> alpha2Word >> w(bk::g_kusPU));
  // Accepts 12, 12AB, 十二, A, AB and A3. ABC fails in every branch: ALPHA2_WORD refuses a third
  // letter behind two, and the single letter refuses a second one.
  const RuleExpr number2Alpha = b.Named(
      "NUMBER_2ALPHA", (b.MaxNumber(5) >> !alpha2Word) ^ b.Kanji() ^
                           (alpha2Word >> !b.MaxNumber(5)) ^ (b.Letter() >> ++~b.Letter()));
  // One range is allowed, so 1-3座 and A-C座 match as a whole as well as 3座. The hyphen counts only
  // if a second number or letter follows it.
  const RuleExpr numberZuo = b.Named(
      "NUMBER_ZUO", number2Alpha >> !(b.Hyphen() >> number2Alpha) >> w(bk::g_kusZUO));
  const RuleExpr numberJie = b.Named("NUMBER_JIE", number() >> w(st::g_kusJIE));
  // 号 or 號 may be missing, so the number can stand directly before the house word.
  const RuleExpr numberHaoWu = b.Named("NUMBER_HAOWU", number() >> !hao >> w(hb::g_kusWU));
  const RuleExpr bldg1Sorted = b.Named(
      "BLDG1_SORTED", b.List(HongKongBuilding1Names::s_akusBuilding1CompleteListSort,
                             HongKongBuilding1Names::s_kstBuilding1CompleteListSortCount, true));
  const RuleExpr bldg2Sorted = b.Named(
      "BLDG2_SORTED", b.List(HongKongBuilding2Names::s_akusBuilding2CompleteListSort,
                             HongKongBuilding2Names::s_kstBuilding2CompleteListSortCount, true));
  const RuleExpr bandao = b.Named("BANDAO", w(hb::g_kusBANDAO) ^ w(hb::g_kusBANDAO2));
  const RuleExpr ju = b.Named("JU", w(bn::g_kusJU) ^ w(bn::g_kusJU2));
  const RuleExpr floorHints = b.Named(
      "FLOOR_HINTS", b.List(HongKongFloorHints::s_akusFloorHintsSorted,
                            HongKongFloorHints::s_kstFloorHintsSortedCount, true));
  const RuleExpr bldg2PhaseList = b.Named(
      "BLDG2PhaseList", b.List(HongKongBldg2Phases::s_akusBldg2PhaseSortList,
                               HongKongBldg2Phases::s_kstBldg2PhaseSortListCount, true));
  const RuleExpr bldg3PhaseList = b.Named(
      "BLDG3PhaseList", b.List(HongKongBldg3Phases::s_akusBldg3PhaseSortList,
                               HongKongBldg3Phases::s_kstBldg3PhaseSortListCount, true));
  // b.GeoDirection() is the builder's own direction rule, not the geoDirection defined below,
  // which lists Latin words and letters. WING_COMBINATION joins the two.
  const RuleExpr geoDirWing = b.Named(
      "GEO_DIR_WING", b.GeoDirection() >> w(HongKongSubBuildingKeywords::g_kusYI_WING));
  const RuleExpr guangchang =
      b.Named("GUANGCHANG", w(bn::g_kusGUANGCHANG) ^ w(bn::g_kusGUANGCHANG2));
  const RuleExpr openBracket =
      b.Named("OpenBracket", b.List(s_akusOpenBrackets, s_stOpenBracketsLen, true));
  const RuleExpr closeBracket =
      b.Named("CloseBracket", b.List(s_akusCloseBrackets, s_stCloseBracketsLen, true));
  // Of NORTH only the letter N: the north word is NORD.
  const RuleExpr geoDirection = b.Named(
      "GEO_DIRECTION", b.Word(u"NORD") ^ b.Word(u"WEST") ^ b.Word(u"EAST") ^ b.Word(u"SOUTH") ^
                           b.Word(u"N") ^ b.Word(u"S") ^ b.Word(u"E") ^ b.Word(u"W"));
  // Any opening bracket goes with any closing one, as the two lists are not paired. The rule
  // serves as an optional part before CUN.
  const RuleExpr numberBracket =
      b.Named("NUMBER_BRACKET", openBracket >> b.MaxNumber(4) >> closeBracket);

  // 31-41: building suffix words and the names they end.
  // A number of up to four digits, the end of the line, a blank or a letter
  // behind a word, not consumed.
  const auto t = [&]() { return ++(b.MaxNumber(4) ^ b.Eol() ^ space ^ b.Letter()); };
  // Some words depend on what follows. 小区 is refused when an office block follows, as in 小区办公楼, so
  // that the name does not end too early; 城 and YUAN may take a further word with them. The last
  // alternative only looks ahead at a number and consumes nothing, so a name may also end without
  // a suffix word right before a number.
  const RuleExpr bldgSuffix = b.Named(
      "BLDGSuffix",
      w(m_usYISHUGUAN) ^ w(hb::g_kusWANXUAN) ^
          (w(m_usXIAOQU) >> ++~(b.Prefix(30, m_usGONG) >> w(m_usLOU))) ^ w(m_usXINCUN) ^
          w(m_usJUWEIHUI) ^ w(m_usZHONGXIN) ^ w(m_usYIYUAN) ^ w(m_usCHAYUAN) ^ w(m_usSHICHANG) ^
          guangchang ^ w(bn::g_kusSOENGCOENG) ^ w(hb::g_kusCHECHANG) ^ w(m_usWEIHUI) ^
          (w(m_usCHENG) >> !(b.Prefix(3, m_usYUAN) ^ ge)) ^
          (yuan >> !(w(m_usXIAOQU) ^ b.Prefix(6, m_usWEIHUI))) ^ (!numberBracket >> cun) ^
          w(m_usZU) ^ (ju >> !w(m_usZHONGXIN)) ^ w(m_usZUOLINYOULI) ^ w(hb::g_kusHUI) ^
          w(bn::g_kusSHA) ^ w(bn::g_kusTAI) ^ ge ^ bandao ^
          (w(hb::g_kusWAN) >> !(w(hb::g_kusHAOTING2) ^ w(hb::g_kusPAN) ^ yuan ^ bandao ^ guangchang)) ^
          w(hb::g_kusPAN) ^ w(hb::g_kusTIANXIA) ^ w(hb::g_kusSHU) ^ w(hb::g_kusSHANZHUANG) ^
          w(hb::g_kusBANSHICHU) ^ w(hb::g_kusXUEXIAO) ^ w(hb::g_kusBAITANG) ^
          w(hb::g_kusJINGSHU) ^ w(hb::g_kusYOUZHAN) ^ w(hb::g_kusSUSHE) ^ w(hb::g_kusDAXUE) ^
          w(hb::g_kusXIAOXUE) ^ w(hb::g_kusZHONGXUE) ^ w(hb::g_kusHUISUO) ^
          w(hb::g_kusJIUDIAN) ^ w(hb::g_kusJULEBU) ^ w(hb::g_kusZHENLIAOSUO) ^
          w(hb::g_kusLICHU) ^ w(hb::g_kusDONGCHANG) ^ w(hb::g_kusSHITING) ^
          (w(hb::g_kusXUAN) >> t()) ^ (w(hb::g_kusTAI2) >> t()) ^ w(hb::g_kusZHENSUO) ^
          w(hb::g_kusHESHU) ^ b.Word(u"PLACE") ^ ++b.MaxNumber(4));
  // A free name: up to 35 characters until one of the words that end or
  // interrupt a building name, then its suffix word.
  const RuleExpr wordBldg0Stop =
      b.Eol() ^ w(m_usYISHUGUAN) ^ w(m_usJUWEIHUI) ^ w(m_usWEIHUI) ^ w(m_usXIAOQU) ^
      w(m_usXINCUN) ^ w(m_usZHONGXIN) ^ w(m_usYIYUAN) ^ w(m_usCHAYUAN) ^ w(m_usSHICHANG) ^
      guangchang ^ (w(bn::g_kusSOENGCOENG) >> b.MinLen(3)) ^ (w(hb::g_kusCHECHANG) >> b.MinLen(3)) ^
      (b.MaxNumber(5) >> b.Letter() >> w(m_usZU)) ^ w(m_usCHENG) ^ yuan ^ (!numberBracket >> cun) ^
      w(m_usZU) ^ (w(m_usBING) >> b.MaxNumber(5)) ^ ju ^ w(m_usZUOLINYOULI) ^
      (w(hb::g_kusHUI) >> t()) ^ w(bn::g_kusSHA) ^ w(bn::g_kusTAI) ^ ge ^ bandao ^
      w(hb::g_kusWANXUAN) ^
      (w(hb::g_kusWAN) >> !(w(hb::g_kusHAOTING2) ^ w(hb::g_kusPAN) ^ yuan ^ bandao ^ guangchang) >>
       ++~w(m_usCUN)) ^
      lou ^ b.MaxNumber(5) ^ (w(hb::g_kusPAN) >> t()) ^ w(hb::g_kusTIANXIA) ^
      (floorHints >> ++(b.Eol() ^ b.Letter() ^ b.MaxNumber(4))) ^ b.Letter(false) ^
      w(bk::g_kusSHI) ^ diNumberZuo ^ w(hb::g_kusSHU) ^ w(hb::g_kusSHANZHUANG) ^
      w(hb::g_kusBANSHICHU) ^ w(hb::g_kusXUEXIAO) ^ w(hb::g_kusBAITANG) ^ w(hb::g_kusJINGSHU) ^
      w(hb::g_kusYOUZHAN) ^ w(hb::g_kusSUSHE) ^ w(hb::g_kusDAXUE) ^ w(hb::g_kusXIAOXUE) ^
      w(hb::g_kusZHONGXUE) ^ w(hb::g_kusHUISUO) ^ w(hb::g_kusJIUDIAN) ^ w(hb::g_kusJULEBU) ^
      w(hb::g_kusZHENLIAOSUO) ^ w(hb::g_kusLICHU) ^ w(hb::g_kusDONGCHANG) ^
      w(hb::g_kusSHITING) ^ (w(hb::g_kusXUAN) >> t()) ^ (w(hb::g_kusTAI2) >> t()) ^
      w(hb::g_kusZHENSUO) ^ w(hb::g_kusHESHU) ^ w(st::g_kusDAO) ^ b.Word(u"PLACE");
  // The stop list and BLDGSuffix work as a pair: a new suffix must go into both, or Until runs
  // past it. For 和平新村3座, Until takes 和平, the suffix takes 新村, and 3座 is left for the next part. 道,
  // 室 and the end of the line stop the name but are no suffix, so 彌敦道 takes 彌敦, finds no ending
  // and fails.
  const RuleExpr wordBldg0 = b.Named(
      "WORD_BLDG0", b.Until(~wordBldg0Stop, 35) >> bldgSuffix >> !w(hb::g_kusJIUDIAN));
  const RuleExpr bldg2Suffix = b.Named(
      "BLDG2Suffix",
      lou ^ yuan ^ w(bn::g_kusLU) ^ suffixList() ^ (b.Letter() >> suffixList()));
  // Word_BLDG2 uses this rule both to stop and to end the name, so one edit changes both. 城 may
  // carry 中心, and that in turn a phase such as 2期; the HUI and TIAN words count only if the
  // look-ahead t() holds behind them.
  const RuleExpr bldg3Suffix = b.Named(
      "BLDG3Suffix",
      w(bn::g_kusYISHUGUAN) ^ w(bn::g_kusJUWEIHUI) ^ w(bn::g_kusWEIHUI) ^ w(bn::g_kusXIAOQU) ^
          w(bn::g_kusXINCUN) ^ w(bn::g_kusZHONGXIN) ^ w(bn::g_kusYIYUAN) ^ w(bn::g_kusCHAYUAN) ^
          w(bn::g_kusSHICHANG) ^ w(bn::g_kusGUANGCHANG) ^ w(bn::g_kusSOENGCOENG) ^
          (b.MaxNumber(5) >> w(bn::g_kusZU)) ^
          (w(bn::g_kusCHENG) >> !(w(bn::g_kusZHONGXIN) >> !numberQi)) ^ yuan ^ cun ^
          w(bn::g_kusZU) ^ (w(bn::g_kusBING) >> b.MaxNumber(5)) ^ ju ^ w(bn::g_kusZUOLINYOULI) ^
          (w(hb::g_kusHUI) >> t()) ^ sha ^ ge ^ dixiaPu ^ (w(hb::g_kusTIAN) >> t()));
  // An opening parenthesis stops the name without being an ending, so a name that reaches one
  // before its suffix does not match.
  const RuleExpr wordBldg2 = b.Named(
      "Word_BLDG2", b.Until(~(b.Eol() ^ b.Word(u"(") ^ bldg3Suffix), 35) >> bldg3Suffix);
  const RuleExpr qiBldg = b.Named("QI_BLDG", bldg2PhaseList ^ bldg3PhaseList);
  // The phase lists are refused at an opening parenthesis. The numbered forms accept one on either
  // side, each optional by itself, so 3座 and (3座) both match.
  const RuleExpr bldgPart2 = b.Named(
      "BLDG_PART2",
      (++~b.Word(u"(") >> qiBldg) ^
          (!b.Word(u"(") >> (diNumberZuo ^ numberZuo ^ numberQi ^ numberJie ^ numberHaoWu) >>
           !b.Word(u")")));
  // Not a floor such as 十二樓.
  const RuleExpr wordLou = b.Named(
      "WORD_LOU", ++~(b.Kanji() >> lou) >>
                      b.Until(~(lou ^ b.Eol() ^ space ^ b.MaxNumber(5)), 20) >> lou);
  const RuleExpr streetSuffixes = b.Named(
      "STREET_SUFFIXES", w(st::g_kusLU) ^ w(HongKongStreetKeywords::g_kusJING) ^ w(st::g_kusDAO) ^
                             w(st::g_kusJIE));
  // A blank, a number or the end of the line stops the search without giving an ending, so the
  // street word must come within the same unbroken run: 彌敦道 matches, 彌敦 道 does not.
  const RuleExpr wordLu = b.Named(
      "WORD_LU", b.Until(~(streetSuffixes ^ b.Eol() ^ space ^ b.MaxNumber(5)), 10) >>
                     streetSuffixes);
  // Stands for the bare word only. With a suffix behind it the name is left to WORD_BLDG0, and
  // since BLDGSuffix also accepts the mere sight of a number, the word directly before a number is
  // refused here too.
  const RuleExpr bldgName = b.Named("BLDG_NAME", w(hb::g_kusLIANSHAN) >> ++~bldgSuffix);
  // Takes a Latin direction alone, a Latin direction with a wing name behind it, or the wing name
  // alone. The hyphen between them is optional, as are the parentheses.
  const RuleExpr wingCombination = b.Named(
      "WING_COMBINATION",
      !b.Word(u"(") >>
          ((geoDirection >> !(!b.Hyphen() >> geoDirWing)) ^
           (!geoDirection >> !b.Hyphen() >> geoDirWing)) >>
          !b.Word(u")"));
  // The number is nested inside the optional second word: without g_kusKAIFANGWEIZHI, digits
  // behind the car park word are left unread. With it, both 12 and the range 12-15 are taken, and
  // 号 or 號 may close them.
  const RuleExpr carpark = b.Named(
      "CARPARK",
      w(hb::g_kusTINGCHECHANG) >>
          !(w(hb::g_kusKAIFANGWEIZHI) >>
            !(!(b.MaxNumber(4) >> b.Hyphen()) >> b.MaxNumber(4) >> !hao)));

  // 44-51: the estate rule and its further parts.
  const auto guess = [&](std::int32_t tokenClass, const char* name) {
    // The further parts of Rule0 carry the weight kMatchGuess, while the head of Rule0 itself
    // carries kMatchMaybe.
    return head(tokenClass, name, kMatchGuess, "R");
  };
  // Here the third level precedes the second in the text: behind an estate name, 明月樓3座 gives 明月樓
  // as BLDG3 and 3座 as BLDG2. The look-ahead keeps texts that begin with digits out of this
  // branch.
  const RuleExpr rule0Part1 = b.Named(
      "Rule0_Part1",
      guess(TOKEN_CLASS_BLDG3, "Building_0_1") >> !skipNewLine >> ++~b.MaxNumber(5) >> wordLou >>
          !(guess(TOKEN_CLASS_BLDG2, "Building_0_1_2") >> (bldgPart2 ^ bldg2Sorted)));
  // This part and the next two form a chain that is nested, not listed side by side, so a BLDG5 is
  // reached only behind a BLDG4.
  const RuleExpr bldg0_2 = b.Named(
      "BLDG0_2",
      guess(TOKEN_CLASS_BLDG2, "Building_0_3_2") >> !skipNewLine >> (bldgPart2 ^ bldg2Sorted));
  const RuleExpr bldg0_4 = b.Named(
      "BLDG0_4", guess(TOKEN_CLASS_BLDG4, "Building_0_3_3") >> !skipNewLine >>
                     (bldgPart2 ^ bldg2Sorted ^ wordLou ^ wordBldg0 ^ wordBldg2 ^ wingCombination));
  // Narrower than BLDG0_4: free names by WORD_BLDG0 and Word_BLDG2 are not accepted at this last
  // level.
  const RuleExpr bldg0_5 = b.Named(
      "BLDG0_5", guess(TOKEN_CLASS_BLDG5, "Building_0_3_4") >> !skipNewLine >>
                     (bldgPart2 ^ bldg2Sorted ^ wordLou ^ wingCombination));
  // Behind a free name, two blocks in a row join the same BLDG2: 和平新村1座2座 is one token text. A
  // single 座 does not satisfy that pair, so in 和平新村1座 the block is left for the optional BLDG3.
  const RuleExpr rule0Part2 = b.Named(
      "Rule0_Part2",
      guess(TOKEN_CLASS_BLDG2, "Building_0_2") >> !skipNewLine >>
          (bldgPart2 ^ bldg2Sorted ^ (wordBldg0 >> !(numberZuo >> numberZuo)) ^ wordLu ^
           numberHaoWu) >>
          !(guess(TOKEN_CLASS_BLDG3, "Building_0_2_1") >>
            (wordLou ^ numberZuo ^ numberHaoWu ^ wingCombination ^ carpark)));
  // A car park, a listed name or a name ending in a BLDG3Suffix word, not
  // beginning with a number.
  const auto part3Body = [&]() {
    // Texts that begin with digits, such as 3座, belong to the numbered forms of the other parts,
    // so they are turned away before any name is tried.
    return ++~b.MaxNumber(5) >>
           (carpark ^ bldg2Sorted ^ (!b.Word(u"(") >> wordBldg2 >> !b.Word(u")")));
  };
  // Order of levels here is BLDG3, BLDG2, BLDG4, BLDG5. Each later one is optional and depends on
  // the one before, except that BLDG3 must be present.
  const RuleExpr rule0Part3 = b.Named(
      "Rule0_Part3", guess(TOKEN_CLASS_BLDG3, "Building_0_3") >> part3Body() >>
                         !(bldg0_2 >> !(bldg0_4 >> !bldg0_5)));
  // Leaves out BLDG0_2 because Rule0 tries this part behind Rule0_Part2, which has already opened
  // a BLDG2.
  const RuleExpr rule0Part4 = b.Named(
      "Rule0_Part4",
      guess(TOKEN_CLASS_BLDG3, "Building_0_3_2") >> part3Body() >> !(bldg0_4 >> !bldg0_5));
  // Only the first name is required; the district words and the whole tail are optional. 和平新村3座
  // runs through WORD_BLDG0 for 和平新村, then Rule0_Part2 reads 3座 as BLDG2. The two district tests
  // differ in the spelling of the word behind the direction.
  const RuleExpr rule0 = b.Named(
      "Rule0",
      head(TOKEN_CLASS_BLDG, "Building_0", kMatchMaybe, "R") >> !skipNewLine >> !b.Spaces() >>
          (bldg1Sorted ^ bldgName ^ (!w(hb::g_kusXIANGGANGCHENG) >> wordBldg0)) >>
          !(b.GeoDirection() >> w(bn::g_kusQU2)) >> !(b.GeoDirection() >> w(m_usQU)) >>
          !(rule0Part1 ^ rule0Part3 ^ (rule0Part2 >> !rule0Part4)));

  // 52-66: the other entry rules, with the names they alone use.
  const auto phase = [&]() { return b.MaxNumber(5) >> w(m_usQI); };
  // The phase stays in the building name: 和平花園2期 is one BLDG, with Until taking 和平花園 and the
  // ending taking 2期. Only digits count here, not 二期. A block such as 3座 becomes a BLDG2 of its
  // own only behind 豪庭. A line break stops the search and is no ending, so the name cannot cross
  // lines.
  const RuleExpr rule1 = b.Named(
      "Rule1",
      head(TOKEN_CLASS_BLDG, "Building_1", kMatchMaybe, "R") >> !skipNewLine >> !b.Spaces() >>
          b.Until(~(newLine ^ phase() ^ w(m_usHAOTING)), 35) >>
          (phase() ^ (w(m_usHAOTING) >>
                      !(head(TOKEN_CLASS_BLDG2, "Building_1_2", kMatchMaybe, "LR") >> numberZuo))));
  // Not wrapped in Named, like building3, and so left out of the running numbers in the section
  // comments. At most six characters may precede 城, and something must follow it: for 和平城3 the
  // suffix rule merely sees the 3 and leaves it unread. If Rule0 follows instead, it opens its own
  // head.
  const RuleExpr building2 =
      head(TOKEN_CLASS_BLDG, "Building_2", kMatchMaybe, "R") >> !skipNewLine >> !b.Spaces() >>
      b.Until(~(newLine ^ w(m_usCHENG)), 6) >> w(m_usCHENG) >> (rule0 ^ bldgSuffix);
  // Serves as a negative test in building3, to tell a floor from a building name.
  const RuleExpr exceptNumberLou = b.Named(
      "ExceptNumberLou",
      b.Until(~(number() >> w(m_usLOU)), 10) >> number() >> w(m_usLOU));
  // 和平楼 matches the second branch, while 和平3楼 is turned away there because a number stands before
  // 楼, which makes it a floor. The TAI branch must be followed by a blank or the end of the line,
  // a demand that the GE and CHENG branches do not make.
  const RuleExpr building3 =
      head(TOKEN_CLASS_BLDG, "Building_3", kMatchMaybe, "R") >> !skipNewLine >> !b.Spaces() >>
      ((b.Prefix(30, m_usGONG) >> w(m_usLOU)) ^
       (++~(w(m_usBING) ^ exceptNumberLou ^ b.MaxNumber(5) ^ b.Kanji()) >> b.Prefix(10, m_usLOU)) ^
       (++~w(hb::g_kusTIAN) >> b.Until(~(w(bn::g_kusTAI) ^ b.Eol()), 10) >> w(bn::g_kusTAI) >>
        ++(b.Eol() ^ space)) ^
       (b.Until(~(w(bn::g_kusGE) ^ b.Eol()), 10) >> w(bn::g_kusGE)) ^
       (b.Until(~(w(bn::g_kusCHENG) ^ b.Eol()), 10) >> w(bn::g_kusCHENG)));
  // Phrases that mark the end of a name in BLDG4. Several depend on their neighbour: 楼 counts only
  // before a number, and 第 only when no number follows, since 第3座 is covered by DI_NUMBER_ZUO.
  const RuleExpr preDescription = b.Named(
      "PreDescripton",
      (w(bk::g_kusSHOU) >> w(bk::g_kusCENG)) ^ (++~w(m_usZHONGDUAN) >> w(bk::g_kusZONG)) ^
          (w(m_usYOUXIAN) >> w(m_usGONGSI)) ^ w(bk::g_kusBING) ^ w(m_usGONGSI) ^
          (w(m_usYI) >> b.GeoDirection()) ^ (b.GeoDirection() >> ++number()) ^
          (w(m_usLOU) >> ++number()) ^ (w(bk::g_kusDI) >> ++~number()) ^ b.Letter());
  // Reads up to 25 characters, then rejects company names: 和平有限公司 stops at 有限 and fails the
  // look-ahead. One closing phrase may join the name, but not a letter that begins a unit: in
  // 和平大厦A5 the name ends before A, because the 5 shows that A belongs to what follows.
  const RuleExpr bldg4 = b.Named(
      "BLDG4",
      b.Until(~((!b.Hyphen() >> b.Number(1, true)) ^
                (b.Kanji() >> (w(bk::g_kusHAO2) ^ w(bk::g_kusHAO) ^ lou ^ w(bk::g_kusSHI))) ^
                (b.Letter() >> b.MaxNumber(5)) ^ b.Word(u"(") ^ preDescription ^ b.Eol() ^
                diNumberZuo ^ lou),
              25) >>
          ++~(!w(m_usYOUXIAN) >> w(m_usGONGSI)) >>
          !(b.GeoDirection() ^
            (++~(b.Letter() >> (b.MaxNumber(5) ^ w(bk::g_kusZUO))) >> preDescription)));
  // Weaker than most entry rules, as it has no suffix word to rely on; the evidence is the number
  // behind the name. For 和平大厦12 the 12 is required but not consumed.
  const RuleExpr rule4 = b.Named(
      "Rule4", head(TOKEN_CLASS_BLDG, "Building_4", kMatchGuess, "R") >> !skipNewLine >> bldg4 >>
                   ++((!b.Letter() >> b.MaxNumber(5)) ^ b.Kanji()));
  // The one entry rule weighted kMatchPerfect, because 第, digits and 座 together leave little
  // doubt. 第3座 and 第3A座 match; a number in characters does not.
  const RuleExpr rule5 = b.Named(
      "Rule5", head(TOKEN_CLASS_BLDG, "Building_5", kMatchPerfect, "LMR") >> !skipNewLine >>
                   !b.Spaces() >> w(bk::g_kusDI) >> b.MaxNumber(5) >> !b.Letter() >> !space >>
                   w(bk::g_kusZUO));
  // The same form without 第, hence the lower weight. A single letter may replace the digits, so A座
  // matches as well as 3A座.
  const RuleExpr rule6 = b.Named(
      "Rule6", head(TOKEN_CLASS_BLDG, "Building_6", kMatchMaybe, "LR") >> !skipNewLine >>
                   !b.Spaces() >> ((b.MaxNumber(5) >> !b.Letter()) ^ b.Letter()) >> !space >>
                   w(bk::g_kusZUO));
  // Where Rule0_Part2 matches, the block gets its own BLDG2 head. The other branch has no head, so
  // its number and 座 stay in the text of the BLDG.
  const RuleExpr rule7 = b.Named(
      "Rule7", head(TOKEN_CLASS_BLDG, "Building_7", kMatchMaybe, "MR") >> !skipNewLine >> bldg4 >>
                   (rule0Part2 ^ (b.MaxNumber(5) >> !b.Letter() >> w(bk::g_kusZUO))));
  // Several words stop the search, but the look-ahead then insists on a letter directly before a
  // listed suffix. At any other stop, such as a street word or the end of the line, the rule gives
  // no match.
  const RuleExpr rule8 = b.Named(
      "Rule8",
      head(TOKEN_CLASS_BLDG, "Building8", kMatchMaybe, "R") >> !skipNewLine >> !b.Spaces() >>
          b.Until(~(w(bn::g_kusLOU2) ^ yuan ^ streetSuffixes ^ suffixList() ^
                    (b.Letter() >> suffixList()) ^ b.Eol()),
                  14) >>
          ++(b.Letter() >> suffixList()) >> bldg2Suffix);
  // Bare 1 and 2 are accepted only with the number word behind them; other numbers need the
  // g_kusBROADWAY word in front.
  const RuleExpr rule9 = b.Named(
      "Rule9",
      head(TOKEN_CLASS_BLDG, "Building9", kMatchMaybe, "LMR") >> !skipNewLine >> !b.Spaces() >>
          ((w(hb::g_kusBROADWAY) >> b.MaxNumber(1) >> w(hn::g_kusHAO2)) ^
           ((b.Word(u"1") ^ b.Word(u"2")) >> w(hn::g_kusHAO2)) ^ bldg1Sorted ^ bldg2Sorted));
  // The block must close the line: 和平花園3座 gives 和平花園 and the BLDG2 3座, but any text behind 座 makes
  // the rule fail. A plain number stops the name without being an ending.
  const RuleExpr rule10 = b.Named(
      "Rule10",
      head(TOKEN_CLASS_BLDG, "Building_10_1", kMatchMaybe, "R") >> !skipNewLine >> !b.Spaces() >>
          b.Until(~(numberZuo ^ numberHaoWu ^ b.MaxNumber(5) ^ b.Eol()), 35) >>
          head(TOKEN_CLASS_BLDG2, "Building_10_2", kMatchMaybe, "LR") >>
          (numberZuo ^ numberHaoWu) >> ++b.Eol());
  const auto letterSuffix = [&]() { return b.Letter() >> suffixList(); };
  // Digits before the letter belong to the second token: in a text with 12A before a listed
  // suffix, the name ends before 12. The stop list names both forms so that the search halts at
  // the digits and not only at the letter.
  const RuleExpr rule11 = b.Named(
      "Rule11",
      head(TOKEN_CLASS_BLDG, "Building_11_1", kMatchMaybe, "R") >> !skipNewLine >> !b.Spaces() >>
          b.Until(~((b.MaxNumber(4) >> letterSuffix()) ^ letterSuffix() ^ b.Eol()), 35) >>
          head(TOKEN_CLASS_BLDG2, "Building_11_2", kMatchMaybe, "LR") >> !b.MaxNumber(4) >>
          letterSuffix());
  // A number, the end of the line or a name from the first list stops the search but cannot become
  // the BLDG2. WORD_LU spans up to ten characters itself, so the stop can hold well before the
  // street word.
  const RuleExpr rule12 = b.Named(
      "Rule12",
      head(TOKEN_CLASS_BLDG, "Building12_1", kMatchMaybe, "R") >> !skipNewLine >> !b.Spaces() >>
          b.Until(~(b.MaxNumber(4) ^ b.Eol() ^ bldg1Sorted ^ bldg2Sorted ^ wordLu), 14) >>
          !skipNewLine >> head(TOKEN_CLASS_BLDG2, "Building12_2", kMatchMaybe, "R") >>
          (bldg2Sorted ^ wordLu));
  // The numbered house is the BLDG here, and a listed name or street-like name must follow as
  // BLDG2, on the same line or the next.
  const RuleExpr rule13 = b.Named(
      "Rule13", head(TOKEN_CLASS_BLDG, "Building13_1", kMatchMaybe, "R") >> !skipNewLine >>
                    !b.Spaces() >> numberHaoWu >> !skipNewLine >>
                    head(TOKEN_CLASS_BLDG2, "Building13_2", kMatchMaybe, "R") >>
                    (bldg2Sorted ^ wordLu));
  // Takes a name ending in LOU, such as 明月樓, or in a street word, with no second part required.
  const RuleExpr rule14 = b.Named(
      "Rule14", head(TOKEN_CLASS_BLDG, "Building14", kMatchMaybe, "R") >> !skipNewLine >>
                    !b.Spaces() >> (wordLou ^ wordLu));

  // The order is not that of the rule numbers, so keep it unless the effect of the stack order is
  // known. The list holds addresses of locals, which is enough because only the handles leave the
  // loop.
  for (const RuleExpr* r : {&rule0, &building2, &building3, &rule1, &rule7, &rule4, &rule5, &rule6,
                            &rule9, &rule11, &rule8, &rule10, &rule12, &rule13, &rule14}) {
    stack.Push(r->Handle());
  }
  // The one exit of the method, so the result does not depend on the input.
  return true;
}

// Enters the 32 constants of this class one by one, then calls the registry's own methods for four
// shared groups. BuildRules reads the constants directly and takes no registry, so a word added to
// a rule also needs its line here to be registered.
void BuildingGrammarHKG::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usYUAN, "\"YUAN\" Hanzi, Park or Garden ", "m_usYUAN");
  RegisterConstant(registry, m_usXIAOQU, "\"XIAOQU\" Hanzi, Small area", "m_usXIAOQU");
  RegisterConstant(registry, m_usCUN, "\"CUN\" Hanzi, Village", "m_usCUN");
  RegisterConstant(registry, m_usYUAN2, "\"YUAN2\" Hanzi, Garden", "m_usYUAN2");
  RegisterConstant(registry, m_usZUO, "\"ZUO\" Hanzi, Base", "m_usZUO");
  RegisterConstant(registry, m_usQI, "\"QI\" Hanzi, Period", "m_usQI");
  RegisterConstant(registry, m_usHAOTING, "\"HAOTING\" Hanzi, Appartments or Heights", "m_usHAOTING");
  RegisterConstant(registry, m_usZU, "\"ZU\" Hanzi, Group", "m_usZU");
  RegisterConstant(registry, m_usJUWEIHUI, "\"JUWEIHUI\" Hanzi, Neighborhood Committee", "m_usJUWEIHUI");
  RegisterConstant(registry, m_usWEIHUI, "\"WEIHUI\" Hanzi, Authority", "m_usWEIHUI");
  RegisterConstant(registry, m_usCHENG, "\"CHENG\" Hanzi, town", "m_usCHENG");
  RegisterConstant(registry, m_usLOU, "\"LOU\" Hanzi, Building", "m_usLOU");
  RegisterConstant(registry, m_usGONG, "\"GONG\" Hanzi, Public", "m_usGONG");
  RegisterConstant(registry, m_usXINCUN, "\"XINCUN\" Hanzi, New Village", "m_usXINCUN");
  RegisterConstant(registry, m_usDIANLU, "\"DIANLU\" Hanzi, Circuit", "m_usDIANLU");
  RegisterConstant(registry, m_usZHONGXIN, "\"ZHONGXIN\" Hanzi, Center", "m_usZHONGXIN");
  RegisterConstant(registry, m_usQU, "\"QU\" Hanzi, District", "m_usQU");
  RegisterConstant(registry, m_usZHONGDUAN, "\"ZHONGDUAN\" Hanzi, Middle Section", "m_usZHONGDUAN");
  RegisterConstant(registry, m_usBING, "\"BING\" Hanzi, Third", "m_usBING");
  RegisterConstant(registry, m_usTAI, "\"TAI\" Hanzi, Station", "m_usTAI");
  RegisterConstant(registry, m_usGE, "\"GE\" Hanzi, Pavillion or Court", "m_usGE");
  RegisterConstant(registry, m_usYI, "\"YI\" Hazi, To or With", "m_usYI");
  RegisterConstant(registry, m_usHAO, "\"HAO\" Hanzi, Number", "m_usHAO");
  RegisterConstant(registry, m_usJU, "\"JU\" Hanzi, Bureau or Office", "m_usJU");
  RegisterConstant(registry, m_usYIYUAN, "\"YIYUAN\" Hanzi, Hospital", "m_usYIYUAN");
  RegisterConstant(registry, m_usCHAYUAN, "\"CHAYUAN\" Hanzi, Procuratorate", "m_usCHAYUAN");
  RegisterConstant(registry, m_usYOUXIAN, "\"YOUXIAN\" Hanzi, Limited", "m_usYOUXIAN");
  RegisterConstant(registry, m_usGONGSI, "\"GONGSI\" Hanzi, Company", "m_usGONGSI");
  RegisterConstant(registry, m_usSHICHANG, "\"SHICHANG\" Hanzi, Market", "m_usSHICHANG");
  RegisterConstant(registry, m_usYUAN3, "\"YUAN3\" Hanzi, Court", "m_usYUAN3");
  RegisterConstant(registry, m_usYISHUGUAN, "\"YISHUGUAN\" Hanzi, Museum of Art", "m_usYISHUGUAN");
  RegisterConstant(registry, m_usZUOLINYOULI, "\"ZUOLINYOULI\" Hanzi, Neighbors", "m_usZUOLINYOULI");
  // These groups are defined outside this class, so their names and descriptions are kept with
  // them and not repeated here.
  registry.RegisterChineseBuildingKeywords();
  registry.RegisterChineseBuildingNameKeywords();
  registry.RegisterHongKongBuildingKeywords();
  registry.RegisterHongKongBuilding1Names();
}

}  // namespace QV
