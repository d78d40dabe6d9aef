// The rules and constants of StreetGrammarCHN.

#include "cjk/chn/StreetGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/BuildingStreetHints.h"
#include "cjk/chn/keywords/ChineseBuildingNameKeywords.h"
#include "cjk/chn/keywords/ChineseDependentLocalityKeywords.h"
#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseStreetKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

// Recognises the street part of a Chinese address, together with a house number, building or town
// word that may stand in front of it. BuildRules works from the bottom up: short tails after the
// road word, then readers for a name and its closing word, then thirteen start rules made from
// them. Most rules read a name character by character until a stop pattern fits, and then demand
// the closing word at that place. The stop and the closing word therefore have to be changed
// together. RegisterWords enters the constants below and the shared street lists in the registry.
const UniString StreetGrammarCHN::m_usDUAN = Keyword(u"段");
const UniString StreetGrammarCHN::m_usLU = Keyword(u"路");
const UniString StreetGrammarCHN::m_usDAO = Keyword(u"道");
const UniString StreetGrammarCHN::m_usMATOU = Keyword(u"码头");
const UniString StreetGrammarCHN::m_usLI = Keyword(u"里");
const UniString StreetGrammarCHN::m_usSHAN = Keyword(u"山");
const UniString StreetGrammarCHN::m_usJIE = Keyword(u"街");
const UniString StreetGrammarCHN::m_usCUO = Keyword(u"厝");
const UniString StreetGrammarCHN::m_usDAOJIAOKOU = Keyword(u"道交口");
const UniString StreetGrammarCHN::m_usKOU = Keyword(u"口");
const UniString StreetGrammarCHN::m_usWANG = Keyword(u"王");
const UniString StreetGrammarCHN::m_usHU = Keyword(u"胡");
const UniString StreetGrammarCHN::m_usTIAO = Keyword(u"条");
const UniString StreetGrammarCHN::m_usBEI = Keyword(u"北");
const UniString StreetGrammarCHN::m_usNAN = Keyword(u"南");
const UniString StreetGrammarCHN::m_usXI = Keyword(u"西");
const UniString StreetGrammarCHN::m_usCUN = Keyword(u"村");
const UniString StreetGrammarCHN::m_usFENGJING = Keyword(u"风景");
const UniString StreetGrammarCHN::m_usDIANLU = Keyword(u"电路");
const UniString StreetGrammarCHN::m_usYUAN = Keyword(u"园");
const UniString StreetGrammarCHN::m_usHAO = Keyword(u"号");
const UniString StreetGrammarCHN::m_usDAJIE = Keyword(u"大街");
const UniString StreetGrammarCHN::m_usHUTONG = Keyword(u"胡同");
const UniString StreetGrammarCHN::m_usQU = Keyword(u"区");
const UniString StreetGrammarCHN::m_usXIANG = Keyword(u"巷");
const UniString StreetGrammarCHN::m_usYU = Keyword(u"峪");
const UniString StreetGrammarCHN::m_usZU = Keyword(u"组");
const UniString StreetGrammarCHN::m_usQIAO = Keyword(u"桥");
const UniString StreetGrammarCHN::m_usZHANGGUO = Keyword(u"张郭");
const UniString StreetGrammarCHN::m_usXIANGZI = Keyword(u"巷子");
const UniString StreetGrammarCHN::m_usTUN = Keyword(u"屯");
const UniString StreetGrammarCHN::m_usLAO = Keyword(u"老");
const UniString StreetGrammarCHN::m_usDI = Keyword(u"第");
const UniString StreetGrammarCHN::m_usJIXIAO = Keyword(u"技校");
const UniString StreetGrammarCHN::m_usDISHUI_JU = Keyword(u"地税局");
const UniString StreetGrammarCHN::m_usJIASHU_LOU = Keyword(u"家属楼");
const UniString StreetGrammarCHN::m_usXINHAO = Keyword(u"新号");

// The order of the declarations matters: Named answers a copy of the expression as it is at that
// moment, so a part has to be complete before a larger rule uses it. ruleZero stands before rule0
// for this reason, and rule0 before ruleZ.
bool StreetGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace bn = ChineseBuildingNameKeywords;
  namespace st = ChineseStreetKeywords;
  using BuildingStreetHints::s_akusBuildingSTHintsSorted;
  using BuildingStreetHints::s_kstBuildingSTHintsSortedCount;
  GrammarBuilder b(allocator);
  // Digits are tried before Chinese numerals. The lambda makes a new expression at each use.
  const auto number = [&]() { return b.MaxNumber(5) ^ b.Kanji(); };
  const auto head = [&](const char* name, std::int32_t weight, const char* flags) {
    return b.Head(TOKEN_CLASS_STREET, name, weight, flags);
  };
  // A blank exactly at the cursor (no spaces skipped).
  const auto blank = [&]() { return b.Word(u" ", false); };

  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  const RuleExpr space = b.Named("SPACE", blank());
  const RuleExpr cun = b.Named("CUN", b.Word(bn::g_kusCUN) ^ b.Word(bn::g_kusCUN2));
  const RuleExpr fengjing = b.Named("FENGJING_RULE", b.Word(m_usFENGJING));
  // A village-house name: up to 村 within two, then up to 厝 within three.
  const RuleExpr cunCuo = b.Named("CUN_CUO", b.Prefix(2, m_usCUN) >> b.Prefix(3, m_usCUO));
  // The section word 段 after a road, with a direction word or the section's
  // number in Chinese numerals before it (人民南路四段, 中山路东段).
  const RuleExpr geodirDuan =
      b.Named("GEODIR_DUAN", !b.GeoDirection() >> !b.Kanji() >> b.Word(m_usDUAN));
  // The number after 新号 is looked at but not read. In 中山路新号12 the street ends after 新号, and 12 is
  // left for what comes next.
  const RuleExpr xinhaoNumber =
      b.Named("XINHAO_NUMBER", b.Word(m_usXINHAO) >> ++b.MaxNumber(5));
  // At most one tail follows 路, tried in the order written. In 人民南路四段 the section tail takes 四段;
  // in 中山路12 no tail fits and the match ends at 路.
  const RuleExpr luSuffix =
      b.Named("LU_SUFFIX", b.Word(m_usLU) >> !(cunCuo ^ geodirDuan ^ xinhaoNumber));
  // The plain form without tails, used only to find where a name stops. jieDaoSuffix below is the
  // form that reads the word, so a change to the opening words belongs in both.
  const RuleExpr jieDao = b.Named("JIE_DAO", !b.Word(st::g_kusJIE) >> b.Word(m_usDAO));
  // A direction word after 道 is taken only if digits follow it, and those digits stay unread: 道北12
  // gives 道北 and leaves 12, while 北 without a number is not taken by this part.
  const RuleExpr jieDaoSuffix = b.Named(
      "JIE_DAO_SUFFIX", !b.Word(st::g_kusJIE) >> b.Word(m_usDAO) >>
                            !(b.GeoDirection() >> ++b.MaxNumber(5)) >> !(fengjing ^ cunCuo));
  // The list is searched by halving, so its entries have to stay sorted.
  const RuleExpr bldgStList = b.Named(
      "BLDG_ST_List", b.List(s_akusBuildingSTHintsSorted, s_kstBuildingSTHintsSortedCount, true));
  // A house number in front of the street, unless a national road or a
  // numbered village follows it.
  const RuleExpr hnoNumber = b.Named(
      "HnoNumber", b.Head(TOKEN_CLASS_HNO, "Street_0_1", kMatchMaybe, "M") >> b.MaxNumber(5) >>
                       ++~(b.Word(st::g_kusKOKUDO) ^ b.Word(st::g_kusCUN)));
  // BldgWords: the kind words of a building name (made at each use).
  const auto bldgWords = [&]() {
    // Two kinds need a number beside them: digits count only together with g_kusZU after them, and
    // g_kusBING only with digits behind it. A number or g_kusBING alone thus does not end a
    // building name.
    return b.Word(bn::g_kusYISHUGUAN) ^ b.Word(bn::g_kusJUWEIHUI) ^ b.Word(bn::g_kusWEIHUI) ^
           b.Word(bn::g_kusXIAOQU) ^ b.Word(bn::g_kusXINCUN) ^ b.Word(bn::g_kusZHONGXIN) ^
           b.Word(bn::g_kusYIYUAN) ^ b.Word(bn::g_kusCHAYUAN) ^ b.Word(bn::g_kusSHICHANG) ^
           b.Word(bn::g_kusGUANGCHANG) ^ (b.MaxNumber(5) >> b.Word(bn::g_kusZU)) ^
           b.Word(bn::g_kusCHENG) ^ b.Word(bn::g_kusYUAN) ^ b.Word(bn::g_kusYUAN2) ^ cun ^
           b.Word(bn::g_kusZU) ^ (b.Word(bn::g_kusBING) >> b.MaxNumber(5)) ^
           b.Word(bn::g_kusJU) ^ b.Word(bn::g_kusZUOLINYOULI) ^ b.Word(bn::g_kusSHA) ^
           b.Word(bn::g_kusSHA2);
  };
  // A building name of at least three characters with its kind word; only a
  // negative look-ahead of RuleTwo.
  const RuleExpr exceptBldg = b.Named(
      "ExceptBldg",
      b.Until(~(bldgWords() ^ b.Word(m_usDIANLU) ^ b.Word(m_usLU) ^ jieDao), 35) >>
          ++b.MinLen(3) >> bldgWords());
  // RuleZeroStop: where the name of a street unit stops.
  const RuleExpr shanAlone = b.Word(m_usSHAN) >> ++~(b.Word(m_usJIE) ^ b.Word(st::g_kusZHUANG));
  // Tested at each character of a name, so its look-aheads decide which words may stay inside the
  // name. In 新华街3巷 the 街 does not stop it, because a number and 巷 follow; the name becomes 新华街3
  // and 巷 closes it. 园 stops a name too, but zeroKeyword accepts it only in front of 街, so a name
  // that stops at another 园 fails.
  const RuleExpr zeroStop =
      b.Word(m_usDAOJIAOKOU) ^ b.Word(m_usDUAN) ^ b.Word(m_usMATOU) ^ b.Word(m_usHUTONG) ^
      shanAlone ^ b.Word(ChineseHouseNumberKeywords::g_kusJIEFANG) ^
      (b.Word(m_usJIE) >> !b.Word(m_usCUN) >>
       ++~((b.Kanji() ^ b.MaxNumber(4)) >> b.Word(m_usXIANG))) ^
      b.Word(m_usCUO) ^ (b.Word(m_usCUN) >> ++~b.Word(st::g_kusWEIHUI)) ^ b.Word(st::g_kusSUMU) ^
      (b.Word(m_usXIANGZI) >> ++~b.Word(m_usCUN)) ^
      (++~b.Word(m_usXIANGZI) >> b.Word(m_usXIANG)) ^ (b.Word(m_usLI) >> ++b.MaxNumber(5)) ^
      b.Word(m_usYUAN);
  // RuleZeroKeyword: the street word that must follow the name.
  const RuleExpr zeroKeyword =
      b.Word(m_usDAOJIAOKOU) ^ b.Word(m_usDUAN) ^ b.Word(m_usMATOU) ^ b.Word(m_usHUTONG) ^
      (b.Word(m_usSHAN) >> ++~(b.Word(m_usJIE) ^ b.Word(st::g_kusZHUANG))) ^
      b.Word(ChineseHouseNumberKeywords::g_kusJIEFANG) ^
      (!b.Word(m_usYUAN) >> b.Word(m_usJIE) >>
       !(b.Word(m_usCUN) ^ b.Word(m_usDAO) ^ b.Word(m_usLAO) ^ b.Word(st::g_kusLONG))) ^
      b.Word(m_usCUO) ^
      (b.Word(m_usCUN) >>
       !(b.Prefix(4, m_usDAJIE) ^ (b.Prefix(7, m_usTUN) >> !b.Prefix(4, m_usTUN)))) ^
      b.Word(st::g_kusSUMU) ^ (b.Word(m_usLI) >> ++b.MaxNumber(5)) ^
      (b.Word(m_usXIANGZI) >> !b.Word(m_usJIE)) ^
      (b.Word(m_usXIANG) >> !((b.MaxNumber(5) ^ b.Kanji()) >> b.Word(m_usXIANG)));
  // One street unit: a name of up to 20 characters and its closing word. A number directly before
  // a village word is refused at the start, so 3村 does not open a street name. 里 closes a name
  // only when digits follow, and they remain unread: 幸福里12 ends at 里.
  const RuleExpr ruleZero = b.Named(
      "RuleZero", !skipNewLine >> ++~((b.Kanji() ^ b.MaxNumber(4)) >> cun) >>
                      b.Until(~zeroStop, 20) >> zeroKeyword);
  // Reads one to three units as a single street, so 建设街幸福巷 gives 建设街 and then 幸福巷. The optional
  // house number stands before the street head because it carries its own head and has to come out
  // under its own token class.
  const RuleExpr rule0 =
      b.Named("Rule0", !hnoNumber >> head("Street_0", kMatchPerfect, "R") >> ruleZero >>
                           !ruleZero >> !ruleZero);
  // Splits a leading g_kusZHEN off under its own token class and then requires a complete rule0
  // match. Without it the word could only be read as part of the street name.
  const RuleExpr ruleZ = b.Named(
      "RuleZ", b.Head(TOKEN_CLASS_DDLO_DESC, "Street_Z", kMatchGuess, "R") >>
                   b.Word(ChineseDependentLocalityKeywords::g_kusZHEN) >> rule0);
  // The name stops at the first number, whether or not 条 follows. 和平3条 is read as 和平, 3 and 条, but
  // 和平2区3条 fails because the name already ends before 2.
  const RuleExpr rule1 = b.Named(
      "Rule1", head("Street_1", kMatchPerfect, "MR") >> !skipNewLine >> b.Until(~number(), 20) >>
                   number() >> b.Word(m_usTIAO));
  // The name part of a road, without its closing word. 电路 is a stop of its own so that 集成电路 is not
  // read as a road: the name ends before 电, and the 路 that Rule2 wants is not at that place. Only
  // digits stop the name, not Chinese numerals, so 五一路 can be read. A stop at a line end or a
  // number makes the calling rule fail, since no road word follows.
  const RuleExpr ruleTwo = b.Named(
      "RuleTwo", !skipNewLine >> ++~exceptBldg >>
                     b.Until(~(b.Eol() ^ b.MaxNumber(4) ^ b.Word(m_usDIANLU) ^ b.Word(m_usLU) ^
                               jieDao ^ b.Word(st::g_kusQU)),
                             20));
  // A listed building in front of a road gets the building token class instead of becoming part of
  // the street name.
  const RuleExpr buildingStreet = b.Named(
      "BuildingStreet",
      b.Head(TOKEN_CLASS_BLDG, "Building_Street_1", kMatchPerfect, "MR") >> bldgStList);
  // One road is required and up to two more may follow; 中山路人民南路四段 gives 中山路 and then 人民南路四段. The
  // ruleZero unit belongs to the second road's group and is not tried without that road, so for
  // 中山路幸福巷 this rule ends after 中山路. The changing order of the two suffixes has no effect on the
  // choice, because one needs 道 and the other 路.
  const RuleExpr rule2 = b.Named(
      "Rule2", !skipNewLine >> !buildingStreet >> !hnoNumber >>
                   head("Street_2", kMatchPerfect, "MR") >> ruleTwo >> (jieDaoSuffix ^ luSuffix) >>
                   !(ruleTwo >> (jieDaoSuffix ^ luSuffix) >> !ruleZero) >>
                   !(ruleTwo >> (luSuffix ^ jieDaoSuffix)));
  // Serves both as the stop and as the part read next, so the two cannot drift apart. A 峪 without
  // a number after it stays inside the name.
  const auto yuNumber = [&]() { return b.Word(m_usYU) >> (b.MaxNumber(4) ^ b.Kanji()); };
  // In 石家峪3组 the name is 石家, yuNumber takes 峪3, and 组 has to follow.
  const RuleExpr rule4 = b.Named(
      "Rule4", head("Street_4", kMatchPerfect, "MR") >> !skipNewLine >> b.Until(~yuNumber(), 15) >>
                   yuNumber() >> b.Word(m_usZU));
  // Numbers and blanks stop the name as well, so 桥 has to come before either of them. 卢沟桥 fits; a
  // text that opens with a number does not, because the name needs at least one character.
  const RuleExpr rule5 = b.Named(
      "Rule5", head("Street_5", kMatchMaybe, "M") >> !skipNewLine >>
                   b.Until(~(b.Word(m_usQIAO) ^ number() ^ blank()), 15) >> b.Word(m_usQIAO));
  // The longer form is tried first. For 张郭12 it fails, since no name character stands before the
  // number, and the second form takes 张郭 alone.
  const RuleExpr rule6 = b.Named(
      "Rule6", head("Street_6", kMatchMaybe, "L") >> !skipNewLine >> b.Spaces() >>
                   ((b.Word(m_usZHANGGUO) >> b.Until(~(number() ^ blank()), 15)) ^
                    b.Word(m_usZHANGGUO)));
  // The stop also fits 山 directly before g_kusZHUANG, while the closing part wants g_kusZHUANG at
  // the stop itself. Names in which 山 comes right before that word are therefore refused, in line
  // with the look-ahead that zeroStop puts after 山.
  const RuleExpr rule7 = b.Named(
      "Rule7", head("Street_7", kMatchMaybe, "M") >> !skipNewLine >>
                   b.Until(~((!b.Word(m_usSHAN) >> b.Word(st::g_kusZHUANG)) ^ number() ^ blank()),
                           15) >>
                   b.Word(st::g_kusZHUANG));
  // Digits only: 第12技校 fits, a number in Chinese numerals does not.
  const RuleExpr rule8 =
      b.Named("Rule8", head("Street_8", kMatchMaybe, "LR") >> !skipNewLine >> b.Word(m_usDI) >>
                           b.MaxNumber(5) >> b.Word(m_usJIXIAO));
  // Some text may stand between the number and 家属楼, as long as it stays within the length given to
  // Prefix.
  const RuleExpr rule9 = b.Named(
      "Rule9", head("Street_9", kMatchMaybe, "LR") >> !skipNewLine >> b.Word(m_usDISHUI_JU) >>
                   b.MaxNumber(5) >> b.Prefix(4, m_usJIASHU_LOU));
  // The form in Latin letters. The stop includes the blank before XI, so in ZHONGSHAN XI DAJIE the
  // name ends at ZHONGSHAN. XI alone does not stop the name; DAJIE has to follow. Unlike most
  // rules here, it does not pass over a line break first.
  const RuleExpr rule1L = b.Named(
      "Rule1L", head("Street_1L", kMatchMaybe, "LR") >>
                    b.Until(~(!space >> b.Word(u"XI") >> b.Word(u"DAJIE")), 30) >> !space >>
                    b.Word(u"XI") >> b.Word(u"DAJIE"));
  // No name is read: the fixed word is the whole street, which is why the weight can be the
  // highest.
  const RuleExpr rule10 = b.Named("Rule10", head("Street_10", kMatchPerfect, "LR") >>
                                                !skipNewLine >> b.Word(st::g_kusHAOVILLAGE));
  // Here a number stops the name only if g_kusHENG follows it, unlike in Rule1. An earlier number,
  // such as the 2 in 和平2区, can remain part of the name.
  const RuleExpr rule11 = b.Named(
      "Rule11", head("Street_11", kMatchMaybe, "R") >> !skipNewLine >>
                    b.Until(~((number() >> ++b.Word(st::g_kusHENG)) ^ blank()), 15) >>
                    b.MaxNumber(5) >> b.Word(st::g_kusHENG));
  // This list sets the order in which the rules are tried, and it follows neither their numbers
  // nor their weights. RuleZ comes before Rule0, which it contains, and the road rule Rule2 also
  // comes before Rule0. A rule missing from the list is used only as a part of others, as
  // RuleZero, RuleTwo and ExceptBldg are.
  for (const RuleExpr* r : {&ruleZ, &rule1, &rule2, &rule4, &rule0, &rule7, &rule6, &rule5,
                            &rule8, &rule9, &rule1L, &rule10, &rule11}) {
    stack.Push(r->Handle());
  }
  return true;
}

// Enters the constants in the order of their definitions above, then the street keywords and the
// sorted building list that BuildRules reads. The last argument repeats the constant's name as
// text, so renaming a constant means changing that string as well.
void StreetGrammarCHN::RegisterWords(KeywordRegistry& registry) {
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
  RegisterConstant(registry, m_usXIANGZI, "\"XIANGZI\" Hanzi, Alley", "m_usXIANGZI");
  RegisterConstant(registry, m_usTUN, "\"TUN\" Hanzi, Village", "m_usTUN");
  RegisterConstant(registry, m_usLAO, "\"LAO\" Hanzi, Old", "m_usLAO");
  RegisterConstant(registry, m_usDI, "\"DI\" Hanzi, Section", "m_usDI");
  RegisterConstant(registry, m_usJIXIAO, "\"JIXIAO\" Hanzi, Technical School", "m_usJIXIAO");
  RegisterConstant(registry, m_usDISHUI_JU, "\"DISHUI_JU\" Hanzi, Local Taxation Bureau", "m_usDISHUI_JU");
  RegisterConstant(registry, m_usJIASHU_LOU, "\"JIASHU_LOU\" Hanzi, Family Member Floor", "m_usJIASHU_LOU");
  RegisterConstant(registry, m_usXINHAO, "\"XINHAO\" Hanzi, New Number", "m_usXINHAO");
  registry.RegisterChineseStreetKeywords();
  registry.RegisterBuildingStreetHints();
}

}  // namespace QV
