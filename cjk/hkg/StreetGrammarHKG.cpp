// The rules and constants of StreetGrammarHKG.

#include "cjk/hkg/StreetGrammarHKG.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/AnnotationKeywords.h"
#include "cjk/framework/keywords/ChineseStreetKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/hkg/keywords/HongKongHillStreetSuffixes.h"
#include "cjk/hkg/keywords/HongKongStreetKeywords.h"
#include "cjk/hkg/keywords/HongKongStreetSuffixes.h"

namespace QV {

// Recognises Hong Kong street names, one of the rules also taking a house number in front.
// BuildRules puts names together from a stretch of free text up to a stop word and the street word
// found there, then pushes thirteen start rules, whose order decides which reading is tried first.
// Those rules open STREET tokens with a perfect or a weaker match weight. The constants below are
// read by both BuildRules and RegisterWords, so they must be constructed before either runs.
const UniString StreetGrammarHKG::m_usDUAN = Keyword(u"段");
const UniString StreetGrammarHKG::m_usLU = Keyword(u"路");
const UniString StreetGrammarHKG::m_usDAO = Keyword(u"道");
const UniString StreetGrammarHKG::m_usMATOU = Keyword(u"码头");
const UniString StreetGrammarHKG::m_usLI = Keyword(u"里");
const UniString StreetGrammarHKG::m_usSHAN = Keyword(u"山");
const UniString StreetGrammarHKG::m_usJIE = Keyword(u"街");
const UniString StreetGrammarHKG::m_usCUO = Keyword(u"厝");
// Listed first among the street words in the stops and endings of RuleZero, so that the whole
// junction word is taken there as one.
const UniString StreetGrammarHKG::m_usDAOJIAOKOU = Keyword(u"道交口");
const UniString StreetGrammarHKG::m_usKOU = Keyword(u"口");
const UniString StreetGrammarHKG::m_usWANG = Keyword(u"王");
const UniString StreetGrammarHKG::m_usHU = Keyword(u"胡");
const UniString StreetGrammarHKG::m_usTIAO = Keyword(u"条");
const UniString StreetGrammarHKG::m_usBEI = Keyword(u"北");
const UniString StreetGrammarHKG::m_usNAN = Keyword(u"南");
const UniString StreetGrammarHKG::m_usXI = Keyword(u"西");
const UniString StreetGrammarHKG::m_usCUN = Keyword(u"村");
const UniString StreetGrammarHKG::m_usFENGJING = Keyword(u"风景");
// Contains 路 without being a road. RuleTwo stops the name in front of 电路 and then asks for 路 or 道
// at that very spot, so it fails there instead of reading the 路 inside as a road.
const UniString StreetGrammarHKG::m_usDIANLU = Keyword(u"电路");
const UniString StreetGrammarHKG::m_usYUAN = Keyword(u"园");
const UniString StreetGrammarHKG::m_usHAO = Keyword(u"号");
const UniString StreetGrammarHKG::m_usDAJIE = Keyword(u"大街");
const UniString StreetGrammarHKG::m_usHUTONG = Keyword(u"胡同");
const UniString StreetGrammarHKG::m_usQU = Keyword(u"区");
const UniString StreetGrammarHKG::m_usXIANG = Keyword(u"巷");
const UniString StreetGrammarHKG::m_usYU = Keyword(u"峪");
const UniString StreetGrammarHKG::m_usZU = Keyword(u"组");
const UniString StreetGrammarHKG::m_usQIAO = Keyword(u"桥");
const UniString StreetGrammarHKG::m_usZHANGGUO = Keyword(u"张郭");
const UniString StreetGrammarHKG::m_usZHUANG = Keyword(u"庄");
// Begins with 巷, so the rules must tell the two apart: the stop for 巷 refuses 巷子, and the ending
// tries 巷子 first. Otherwise 子 would be left behind.
const UniString StreetGrammarHKG::m_usXIANGZI = Keyword(u"巷子");
const UniString StreetGrammarHKG::m_usTUN = Keyword(u"屯");
const UniString StreetGrammarHKG::m_usLAO = Keyword(u"老");
const UniString StreetGrammarHKG::m_usDI = Keyword(u"第");
const UniString StreetGrammarHKG::m_usJIXIAO = Keyword(u"技校");
const UniString StreetGrammarHKG::m_usDISHUI_JU = Keyword(u"地税局");
const UniString StreetGrammarHKG::m_usJIASHU_LOU = Keyword(u"家属楼");
const UniString StreetGrammarHKG::m_usXINHAO = Keyword(u"新号");

bool StreetGrammarHKG::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace hn = ChineseHouseNumberKeywords;
  namespace st = ChineseStreetKeywords;
  namespace hk = HongKongStreetKeywords;
  using HongKongStreetSuffixes::s_akusStreetSuffix;
  using HongKongStreetSuffixes::s_kstStreetSuffixCount;
  GrammarBuilder b(allocator);
  // Digits are tried before Chinese numerals. Being a lambda, it builds a fresh expression at each
  // use, as do the helpers below.
  const auto number = [&]() { return b.MaxNumber(5) ^ b.Kanji(); };
  // Fixes the token class to STREET. The house number inside Rule2 needs class HNO and therefore
  // calls b.Head directly.
  const auto head = [&](const char* name, std::int32_t weight, const char* flags) {
    return b.Head(TOKEN_CLASS_STREET, name, weight, flags);
  };
  // Passes false where the other Word calls of this method leave the second argument at its
  // default; keep it when reusing the blank.
  const auto blank = [&]() { return b.Word(u" ", false); };
  const auto suffixList = [&]() { return b.List(s_akusStreetSuffix, s_kstStreetSuffixCount, true); };

  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  const RuleExpr space = b.Named("SPACE", blank());
  const RuleExpr hao = b.Named("HAO", b.Word(hn::g_kusHAO) ^ b.Word(hn::g_kusHAO2));
  // A house number in front of the street, unless a national road or a
  // numbered village follows it.
  const RuleExpr hnoNumber = b.Named(
      "HnoNumber", b.Head(TOKEN_CLASS_HNO, "Street_0_1", kMatchMaybe, "M") >> b.MaxNumber(5) >>
                       ++~(b.Word(st::g_kusKOKUDO) ^ b.Word(st::g_kusCUN)) >> !hao);
  // Used by Rule11, which accepts such a word only in front of a blank, a number, a letter or the
  // end of the line.
  const RuleExpr streetShan = b.Named(
      "STREET_SHAN", b.List(HongKongHillStreetSuffixes::s_akusShanSuffix,
                            HongKongHillStreetSuffixes::s_kstShanSuffixCount, true));
  // One segment: a name up to the first stop, then its street word.
  const RuleExpr zeroStop =
      b.Eol() ^ b.Word(m_usDAOJIAOKOU) ^ b.Word(m_usDUAN) ^ b.Word(m_usMATOU) ^
      b.Word(m_usHUTONG) ^ (b.Word(m_usSHAN) >> ++(b.MinLen(2) >> b.Word(st::g_kusLI))) ^
      b.Word(hn::g_kusJIEFANG) ^
      (b.Word(m_usJIE) >> !b.Word(m_usCUN) >>
       ++~((b.Kanji() ^ b.MaxNumber(4)) >> b.Word(m_usXIANG))) ^
      b.Word(m_usCUO) ^ b.Word(m_usCUN) ^ b.Word(st::g_kusSUMU) ^
      (b.Word(m_usXIANGZI) >> ++~b.Word(m_usCUN)) ^ (++~b.Word(m_usXIANGZI) >> b.Word(m_usXIANG)) ^
      (b.Word(m_usLI) >> ++b.MaxNumber(5)) ^ b.Word(m_usYUAN) ^ b.Word(hk::g_kusJING);
  // Must match where zeroStop halted the name, so keep the two lists in step. A stop with no
  // ending makes the segment fail: the end of the line does so, and so does 园 unless 街 follows, as
  // in 花园街. In 东街三巷 the 街 is no stop because a numeral and 巷 come next, so the name runs on and
  // ends in 巷. In 巷子村 neither 巷 nor 巷子 stops it, and 村 ends it.
  const RuleExpr zeroEnding =
      b.Word(m_usDAOJIAOKOU) ^ b.Word(m_usDUAN) ^ b.Word(m_usMATOU) ^ b.Word(m_usHUTONG) ^
      (b.Word(m_usSHAN) >> b.Word(st::g_kusLI)) ^ b.Word(hn::g_kusJIEFANG) ^
      (!b.Word(m_usYUAN) >> b.Word(m_usJIE) >>
       !(b.Word(m_usCUN) ^ b.Word(m_usDAO) ^ b.Word(m_usLAO) ^ b.GeoDirection())) ^
      b.Word(m_usCUO) ^
      (b.Word(m_usCUN) >> !(b.Prefix(4, m_usDAJIE) ^
                            (b.Prefix(7, m_usTUN) >> !b.Prefix(4, m_usTUN)) ^ b.Word(m_usJIE))) ^
      b.Word(st::g_kusSUMU) ^ (b.Word(m_usLI) >> ++b.MaxNumber(5)) ^
      (b.Word(m_usXIANGZI) >> !b.Word(m_usJIE)) ^
      (b.Word(m_usXIANG) >> !(number() >> b.Word(m_usXIANG))) ^ b.Word(hk::g_kusJING);
  // The name in front of the ending may hold at most 20 characters. Until consumes none of the
  // stop word, which is why zeroEnding has to read it.
  const RuleExpr ruleZero = b.Named("RuleZero", b.Until(~zeroStop, 20) >> zeroEnding);
  // One to three segments. A further segment may not begin with digits: in 东街12号 the first segment
  // is 东街, and 12 blocks the next one, so the house number stays out of the street.
  const RuleExpr rule0 = b.Named(
      "Rule0", head("Street_0", kMatchPerfect, "R") >> !skipNewLine >> ruleZero >>
                   !(++~b.MaxNumber(4) >> ruleZero) >> !(++~b.MaxNumber(4) >> ruleZero));
  // The name ends at the first number, and 条 must follow that number at once: 东三条 is read as 东, 三,
  // 条. A name with an earlier number in it does not match.
  const RuleExpr rule1 = b.Named(
      "Rule1", head("Street_1", kMatchPerfect, "MR") >> !skipNewLine >> b.Until(~number(), 20) >>
                   number() >> b.Word(m_usTIAO));
  const RuleExpr fengjing = b.Named("FENGJING_RULE", b.Word(m_usFENGJING));
  // A tail that RuleTwo may take after either 路 or 道; the village word has to come before 厝.
  const RuleExpr cunCuo = b.Named("CUN_CUO", b.Prefix(2, m_usCUN) >> b.Prefix(3, m_usCUO));
  // Lets the road keep its section, with or without a direction: after 路 both 段 and 北段 are taken.
  const RuleExpr geodirDuan = b.Named("GEODIR_DUAN", !b.GeoDirection() >> b.Word(m_usDUAN));
  // The number is checked but not consumed. After 路, the text 新号12 gives 新号 to the street and
  // leaves 12 unread.
  const RuleExpr xinhaoNumber =
      b.Named("XINHAO_NUMBER", b.Word(m_usXINHAO) >> ++b.MaxNumber(5));
  // A named terminal of up to nine characters, or 貨櫃碼頭 alone.
  const RuleExpr terminalOnly = b.Named(
      "CONTAINER_TERMINAL_ONLY",
      (b.Until(~(space ^ b.Eol() ^ b.MaxNumber(5) ^ b.Word(u",") ^ b.Word(u"(") ^
                 b.Word(hk::g_kusHUOGUIMATOU)),
               9) >>
       b.Word(hk::g_kusHUOGUIMATOU)) ^
          b.Word(hk::g_kusHUOGUIMATOU));
  // The leading number must carry its HAO word; a bare number in front of the terminal is not
  // accepted. The named form is tried first and the plain pier words last, so a fuller reading
  // gets its chance before a shorter one.
  const RuleExpr terminal = b.Named(
      "CONTAINER_TERMINAL",
      !((b.MaxNumber(4) ^ b.Kanji()) >> hao) >>
          (terminalOnly ^ b.Word(hk::g_kusHUOGUIMA) ^ b.Word(hk::g_kusHUOGUI) ^
           b.Word(st::g_kusMATOU2) ^ b.Word(st::g_kusMATOU)));
  // One segment ending in 路 or 道, with their tails.
  const RuleExpr ruleTwo = b.Named(
      "RuleTwo",
      b.Until(~(b.Word(m_usDIANLU) ^ (b.Word(m_usLU) >> ++b.MinLen(2)) ^
                (b.Word(m_usDAO) >> ++b.MinLen(2)) ^ b.MaxNumber(5) ^ space ^ b.Eol()),
              20) >>
          ++b.MinLen(1) >>
          ((b.Word(m_usLU) >> !(cunCuo ^ geodirDuan ^ xinhaoNumber)) ^
           (b.Word(m_usDAO) >> !(b.GeoDirection() >> ++b.MaxNumber(5)) >>
            !(fengjing ^ cunCuo ^ b.Word(AnnotationKeywords::g_kusZHONG)))));
  // The optional house number comes before the STREET head, so it forms a token of its own. After
  // the first road, more segments are allowed unless a number stands there without 街 behind it:
  // 12号 ends the street, while 5街 may go on and is read by RuleZero, as RuleTwo halts at digits.
  const RuleExpr rule2 = b.Named(
      "Rule2", !skipNewLine >> !hnoNumber >> head("Street_2", kMatchPerfect, "MR") >> ruleTwo >>
                   !(++~(b.MaxNumber(5) >> ++~b.Word(m_usJIE)) >> !ruleTwo >> !ruleZero >>
                     !ruleTwo));
  // Serves both as the stop of the name and as the part read after it, so the two cannot drift
  // apart. 峪 without a number behind it is not a stop and may stand inside the name.
  const auto yuNumber = [&]() {
    return b.Word(m_usYU) >> (b.MaxNumber(4) ^ b.Kanji());
  };
  // In 东峪3组 the name is 东, then come 峪, 3 and the required 组.
  const RuleExpr rule4 = b.Named(
      "Rule4", head("Street_4", kMatchPerfect, "MR") >> !skipNewLine >> b.Until(~yuNumber(), 15) >>
                   yuNumber() >> b.Word(m_usZU));
  // A number or blank also halts the name, and 桥 must then stand at that spot. So 桥 has to be
  // reached within 15 characters with neither of them in between.
  const RuleExpr rule5 = b.Named(
      "Rule5", head("Street_5", kMatchMaybe, "M") >> !skipNewLine >>
                   b.Until(~(b.Word(m_usQIAO) ^ number() ^ blank()), 15) >> b.Word(m_usQIAO));
  // Here the fixed word opens the name instead of closing it. What follows is taken up to the
  // first number or blank, at most 15 characters; the second alternative accepts the word on its
  // own.
  const RuleExpr rule6 = b.Named(
      "Rule6", head("Street_6", kMatchMaybe, "L") >> !skipNewLine >> b.Spaces() >>
                   ((b.Word(m_usZHANGGUO) >> b.Until(~(number() ^ blank()), 15)) ^
                    b.Word(m_usZHANGGUO)));
  // Works like Rule5 with 庄 as the closing word, but is pushed earlier, so a name holding both 庄
  // and 桥 is tried as ending in 庄 first.
  const RuleExpr rule7 = b.Named(
      "Rule7", head("Street_7", kMatchMaybe, "M") >> !skipNewLine >>
                   b.Until(~(b.Word(m_usZHUANG) ^ number() ^ blank()), 15) >> b.Word(m_usZHUANG));
  // Both the number and the word behind it are required, as in 第3技校.
  const RuleExpr rule8 =
      b.Named("Rule8", head("Street_8", kMatchMaybe, "LR") >> !skipNewLine >> b.Word(m_usDI) >>
                           b.MaxNumber(5) >> b.Word(m_usJIXIAO));
  const RuleExpr rule9 = b.Named(
      "Rule9", head("Street_9", kMatchMaybe, "LR") >> !skipNewLine >> b.Word(m_usDISHUI_JU) >>
                   b.MaxNumber(5) >> b.Prefix(4, m_usJIASHU_LOU));
  // For names in Latin letters. The closing words appear twice because Until merely tests for
  // them; without the second copy they would stay unread. Unlike the numbered rules, this one
  // skips no line break in front.
  const RuleExpr rule1L = b.Named(
      "Rule1L", head("Street_1L", kMatchMaybe, "LR") >>
                    b.Until(~(!space >> b.Word(u"XI") >> b.Word(u"DAJIE")), 30) >> !space >>
                    b.Word(u"XI") >> b.Word(u"DAJIE"));
  const RuleExpr rule10 = b.Named("Rule10", head("Street_10", kMatchPerfect, "LR") >>
                                                !skipNewLine >>
                                                (b.Word(st::g_kusHAOVILLAGE) ^ terminal));
  // A hill street; a name with a listed ending; else, on a line longer than
  // fifteen characters, the shortest stretch ending in one.
  const RuleExpr rule11 = b.Named(
      "Rule11",
      head("Street_11", kMatchMaybe, "R") >> !skipNewLine >>
          ((streetShan >> ++(b.Eol() ^ space ^ b.MaxNumber(5) ^ b.Letter())) ^
           (b.Until(~((suffixList() >> b.MinLen(3)) ^ b.Eol()), 15) >> suffixList()) ^
           (++~(b.Until(~b.Eol(), 15) >> b.Eol()) >>
            b.PrefixList(15, s_akusStreetSuffix, s_kstStreetSuffixCount))));
  // Accepts the road word with no name before it, and so demands that the line end, a number or a
  // letter follow. That look-ahead keeps it from cutting off the first character of a longer name.
  const RuleExpr rule12 =
      b.Named("Rule12", head("Street_11", kMatchMaybe, "LMR") >> !skipNewLine >>
                            b.Word(st::g_kusDAO) >> ++(b.Eol() ^ b.MaxNumber(5) ^ b.Letter()));
  // The start rules are tried in this order, not by their numbers. Rule1 comes before the general
  // road and street rules, because its 条 ending is more specific, and Rule12 comes last as it
  // needs no name. Moving a rule can change which reading of the same text wins.
  for (const RuleExpr* r : {&rule1, &rule2, &rule4, &rule0, &rule7, &rule6, &rule5, &rule8,
                            &rule9, &rule1L, &rule10, &rule11, &rule12}) {
    stack.Push(r->Handle());
  }
  return true;
}

// Enters the constants in the order of their definitions, each with a description and its own C++
// name as text. A renamed constant needs the last string changed too, since the compiler does not
// check it. A new constant needs a definition above and a line here.
void StreetGrammarHKG::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usDUAN, "\"DUAN\" Hanzi, section", "m_usDUAN");
  RegisterConstant(registry, m_usLU, "\"LU\" Hanzi, Road", "m_usLU");
  RegisterConstant(registry, m_usDAO, "\"DAO\" Hanzi, Road", "m_usDAO");
  RegisterConstant(registry, m_usMATOU, "\"MATOU\" Hanzi, Pier", "m_usMATOU");
  RegisterConstant(registry, m_usLI, "\"LI\" Hanzi, In", "m_usLI");
  RegisterConstant(registry, m_usSHAN, "\"SHAN\" Hanzi, Hill", "m_usSHAN");
  RegisterConstant(registry, m_usJIE, "\"JIE\" Hanzi, Street", "m_usJIE");
  RegisterConstant(registry, m_usCUO, "\"CUO\" Hanzi, House", "m_usCUO");
  RegisterConstant(registry, m_usDAOJIAOKOU, "\"DAOJIAOKOU\" Hanzi,Road junction", "m_usDAOJIAOKOU");
  RegisterConstant(registry, m_usKOU, "\"KOU\" Hanzi, Mouth", "m_usKOU");
  RegisterConstant(registry, m_usWANG, "\"WANG\" Hanzi, King", "m_usWANG");
  RegisterConstant(registry, m_usHU, "\"HU\" Hanzi, Hu", "m_usHU");
  RegisterConstant(registry, m_usTIAO, "\"TIAO\" Hanzi, Article", "m_usTIAO");
  RegisterConstant(registry, m_usBEI, "\"BEI\" Hanzi, North", "m_usBEI");
  RegisterConstant(registry, m_usNAN, "\"NAN\" Hanzi, South", "m_usNAN");
  RegisterConstant(registry, m_usXI, "\"XI \" Hanzi, Western", "m_usXI");
  RegisterConstant(registry, m_usCUN, "\"CUN\", Hanzi, Village", "m_usCUN");
  RegisterConstant(registry, m_usFENGJING, "\"FENGJING\" Hanzi, Landscape", "m_usFENGJING");
  RegisterConstant(registry, m_usDIANLU, "\"DIANLU\" Hanzi, Circuit", "m_usDIANLU");
  RegisterConstant(registry, m_usYUAN, "\"YUAN\" Hanzi, Park or Garden ", "m_usYUAN");
  RegisterConstant(registry, m_usHAO, "\"HAO\" Hanzi, Number", "m_usHAO");
  RegisterConstant(registry, m_usDAJIE, "\"DAJIE\" Hanzi, Avenue", "m_usDAJIE");
  RegisterConstant(registry, m_usHUTONG, "\"HUTONG\" Hanzi, Alley", "m_usHUTONG");
  RegisterConstant(registry, m_usQU, "\"QU\", district or area", "m_usQU");
  RegisterConstant(registry, m_usXIANG, "\"XIANG\" Hanzi, Lane", "m_usXIANG");
  RegisterConstant(registry, m_usYU, "\"YU\" Hanzi, Valley", "m_usYU");
  RegisterConstant(registry, m_usZU, "\"ZU\" Hanzi, Group", "m_usZU");
  RegisterConstant(registry, m_usQIAO, "\"QIAO\" Hanzi, Bridge", "m_usQIAO");
  RegisterConstant(registry, m_usZHANGGUO, "\"ZHANGGUO\" Hanzi", "m_usZHANGGUO");
  RegisterConstant(registry, m_usZHUANG, "\"ZHUANG\" Hanzi, Village", "m_usZHUANG");
  RegisterConstant(registry, m_usXIANGZI, "\"XIANGZI\" Hanzi, Alley", "m_usXIANGZI");
  RegisterConstant(registry, m_usTUN, "\"TUN\" Hanzi, Village", "m_usTUN");
  RegisterConstant(registry, m_usLAO, "\"LAO\" Hanzi, Old", "m_usLAO");
  RegisterConstant(registry, m_usDI, "\"DI\" Hanzi, Section", "m_usDI");
  RegisterConstant(registry, m_usJIXIAO, "\"JIXIAO\" Hanzi, Technical School", "m_usJIXIAO");
  RegisterConstant(registry, m_usDISHUI_JU, "\"DISHUI_JU\" Hanzi, Local Taxation Bureau", "m_usDISHUI_JU");
  RegisterConstant(registry, m_usJIASHU_LOU, "\"JIASHU_LOU\" Hanzi, Family Member Floor", "m_usJIASHU_LOU");
  RegisterConstant(registry, m_usXINHAO, "\"XINHAO\" Hanzi, New Number", "m_usXINHAO");
  // From here on whole keyword groups are entered, in addition to the constants of this class.
  registry.RegisterChineseStreetKeywords();
  registry.RegisterHongKongStreetSuffixes();
  registry.RegisterHongKongStreetKeywords();
  registry.RegisterHongKongHillStreetSuffixes();
}

}  // namespace QV
