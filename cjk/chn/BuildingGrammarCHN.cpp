// The rules and constants of BuildingGrammarCHN.

#include "cjk/chn/BuildingGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/SubBuildingGrammarCHN.h"
#include "cjk/chn/keywords/ChineseBuildingNameKeywords.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseStreetKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

// Builds the grammar that cuts building names out of Chinese addresses and enters its words in the
// keyword registry. Most names are found in two steps: a scan runs forward until a stop test
// matches, then an end test must accept the word found there, or the rule fails. Numbers behind a
// name are mostly looked at without being consumed, which leaves them for later tokens. Rule0 is
// the central form and is also embedded in Rule2 and Rule3, so a change to it reaches three start
// rules. Rules 4 and 5 are marked as guesses and pushed last.
const UniString BuildingGrammarCHN::m_usYUAN = Keyword(u"园");
const UniString BuildingGrammarCHN::m_usXIAOQU = Keyword(u"小区");
const UniString BuildingGrammarCHN::m_usCUN = Keyword(u"邨");
// 园, 苑 and 院 share one reading, hence the numbered names. 园 and 苑 stop and end a name in bldgPart,
// while 院 is used by Rule3 alone.
const UniString BuildingGrammarCHN::m_usYUAN2 = Keyword(u"苑");
const UniString BuildingGrammarCHN::m_usZUO = Keyword(u"座");
const UniString BuildingGrammarCHN::m_usQI = Keyword(u"期");
const UniString BuildingGrammarCHN::m_usHAOTING = Keyword(u"豪庭");
const UniString BuildingGrammarCHN::m_usZU = Keyword(u"组");
const UniString BuildingGrammarCHN::m_usJUWEIHUI = Keyword(u"居委会");
// The tail of 居委会, kept as a word of its own so that names such as 幸福管委会 also end: the scan takes
// 幸福管 and stops at 委会.
const UniString BuildingGrammarCHN::m_usWEIHUI = Keyword(u"委会");
const UniString BuildingGrammarCHN::m_usCHENG = Keyword(u"城");
const UniString BuildingGrammarCHN::m_usLOU = Keyword(u"楼");
const UniString BuildingGrammarCHN::m_usGONG = Keyword(u"公");
const UniString BuildingGrammarCHN::m_usXINCUN = Keyword(u"新村");
const UniString BuildingGrammarCHN::m_usDIANLU = Keyword(u"电路");
const UniString BuildingGrammarCHN::m_usZHONGXIN = Keyword(u"中心");
const UniString BuildingGrammarCHN::m_usZHONGDUAN = Keyword(u"中段");
const UniString BuildingGrammarCHN::m_usBING = Keyword(u"丙");
const UniString BuildingGrammarCHN::m_usTAI = Keyword(u"台");
const UniString BuildingGrammarCHN::m_usGE = Keyword(u"阁");
const UniString BuildingGrammarCHN::m_usYI = Keyword(u"以");
const UniString BuildingGrammarCHN::m_usHAO = Keyword(u"号");
const UniString BuildingGrammarCHN::m_usJU = Keyword(u"局");
const UniString BuildingGrammarCHN::m_usYIYUAN = Keyword(u"医院");
const UniString BuildingGrammarCHN::m_usCHAYUAN = Keyword(u"察院");
const UniString BuildingGrammarCHN::m_usYOUXIAN = Keyword(u"有限");
const UniString BuildingGrammarCHN::m_usGONGSI = Keyword(u"公司");
const UniString BuildingGrammarCHN::m_usSHICHANG = Keyword(u"市场");
const UniString BuildingGrammarCHN::m_usYUAN3 = Keyword(u"院");
const UniString BuildingGrammarCHN::m_usYISHUGUAN = Keyword(u"艺术馆");
const UniString BuildingGrammarCHN::m_usGUANGCHANG = Keyword(u"广场");
const UniString BuildingGrammarCHN::m_usZUOLINYOULI = Keyword(u"左邻右里");

// Reads constants of SubBuildingGrammarCHN, which another source file defines. C++ does not fix
// the order in which such constants are built across files, so this must not run before load-time
// initialisation is complete.
bool BuildingGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace bn = ChineseBuildingNameKeywords;
  namespace st = ChineseStreetKeywords;
  GrammarBuilder b(allocator);
  // Digits, five at most, or what Kanji() accepts. Being a lambda, it builds a new expression at
  // each use, unlike the named rules below.
  const auto number = [&]() { return b.MaxNumber(5) ^ b.Kanji(); };
  // Matches 办公楼 with whatever stands before it: the prefix takes up to thirty characters ending in
  // 公, and 楼 must follow at once.
  const auto office = [&]() { return b.Prefix(30, m_usGONG) >> b.Word(m_usLOU); };

  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  const RuleExpr cun = b.Named("CUN", b.Word(bn::g_kusCUN) ^ b.Word(bn::g_kusCUN2));
  const RuleExpr qu = b.Named("QU", b.Word(bn::g_kusQU) ^ b.Word(bn::g_kusQU2));
  // A descriptor that opens the part after a building name.
  const RuleExpr pre = b.Named(
      "PreDescripton",
      (b.Word(SubBuildingGrammarCHN::m_usSHOU) >> b.Word(SubBuildingGrammarCHN::m_usCENG)) ^
          (b.Word(m_usYOUXIAN) >> b.Word(m_usGONGSI)) ^ b.Word(SubBuildingGrammarCHN::m_usBING) ^
          b.Word(m_usGONGSI) ^ (b.Word(m_usYI) >> b.GeoDirection()) ^
          (b.GeoDirection() >> ++number()) ^ (b.Word(m_usLOU) >> ++number()) ^ b.Letter());
  // BldgStop: where a building name stops (the length tests count the
  // whole token with the stop word).
  const RuleExpr bldgStop =
      b.Word(m_usYISHUGUAN) ^ b.Word(m_usJUWEIHUI) ^ b.Word(m_usWEIHUI) ^ b.Word(m_usXIAOQU) ^
      b.Word(m_usXINCUN) ^ b.Word(m_usZHONGXIN) ^ b.Word(m_usYIYUAN) ^ b.Word(m_usCHAYUAN) ^
      b.Word(m_usSHICHANG) ^ b.Word(m_usGUANGCHANG) ^ (b.MaxNumber(5) >> b.Word(m_usZU)) ^
      (b.Word(m_usCHENG) >> b.MinLen(3)) ^ (b.Word(m_usYUAN) >> b.MinLen(3)) ^
      (b.Word(m_usYUAN2) >> b.MinLen(3)) ^ (cun >> b.MinLen(3)) ^ b.Word(m_usZU) ^
      (b.Word(m_usBING) >> b.MaxNumber(5)) ^ b.Word(m_usJU) ^ b.Word(m_usZUOLINYOULI) ^
      b.Word(st::g_kusDAO) ^ (b.Word(bn::g_kusSHICHU) >> b.MinLen(3)) ^
      (number() >> b.Word(m_usHAO)) ^ (!b.Hyphen() >> b.MaxNumber(5) >> !b.Hyphen()) ^
      (pre >> b.MinLen(3));
  // BldgEnd: the kind word that ends the name where it stopped.
  const auto yuanTail = [&]() {
    // Keeps a following kind word in the same token. In 桂花苑居委会 the scan stops at 苑, and the prefix
    // of up to six characters ending in 委会 then adds 居委会.
    return !(b.Word(m_usXIAOQU) ^ b.Prefix(6, m_usWEIHUI) ^ qu);
  };
  // Accepts less than bldgStop does: a scan that stops at 道, 公司 or a number without 号 finds no
  // ending here, and bldgPart fails. 小区 is refused when office() matches behind it, so 阳光小区办公楼 is
  // left for the office() choice of bldgShort. The last choice consumes nothing: in 阳光大厦12号 the
  // name ends before 12号, which stays unread.
  const RuleExpr bldgEnd =
      b.Word(m_usYISHUGUAN) ^ (b.Word(m_usXIAOQU) >> ++~office()) ^ b.Word(m_usXINCUN) ^
      b.Word(m_usJUWEIHUI) ^ b.Word(m_usZHONGXIN) ^ b.Word(m_usYIYUAN) ^ b.Word(m_usCHAYUAN) ^
      b.Word(m_usSHICHANG) ^ b.Word(m_usGUANGCHANG) ^ b.Word(m_usWEIHUI) ^
      (b.Word(m_usCHENG) >> !b.Prefix(3, m_usYUAN)) ^ (b.Word(m_usYUAN) >> yuanTail()) ^
      (b.Word(m_usYUAN2) >> yuanTail()) ^ cun ^ b.Word(m_usZU) ^ b.Word(m_usJU) ^
      b.Word(m_usZUOLINYOULI) ^ b.Word(bn::g_kusSHICHU) ^ ++(number() >> b.Word(m_usHAO));
  // One to 35 characters, then the ending, which is not counted in the 35. For 阳光花园小区 the scan
  // takes 阳光花 and stops at 园, since 阳光花园 has the three characters MinLen asks for; the ending then
  // takes 园 and 小区.
  const RuleExpr bldgPart = b.Named("BLDG_Part", b.Until(~bldgStop, 35) >> bldgEnd);
  // A second building part, as a token of its own.
  const RuleExpr bldg2 = b.Named(
      "BLDG2", b.Head(TOKEN_CLASS_BLDG2, "Building_0_1", kMatchMaybe, "LR") >>
                   (((b.Kanji() ^ b.MaxNumber(2)) >> qu) ^
                    (b.GeoDirection() >> b.MaxNumber(2) >> b.Word(st::g_kusJIE)) ^
                    (b.Prefix(10, m_usGE) >> ++(b.Eol() ^ b.MaxNumber(5))) ^ bldgPart));
  // Of the two optional tails, bldg2 opens a token of its own, while a direction with a district
  // word has no Head and so stays in the building token.
  const RuleExpr rule0 = b.Named(
      "Rule0", b.Head(TOKEN_CLASS_BLDG, "Building_0", kMatchMaybe, "R") >> !skipNewLine >>
                   !b.Spaces() >> !b.Word(m_usCHENG) >> bldgPart >>
                   !(bldg2 ^ (b.GeoDirection() >> qu)));
  // A phase, 豪庭, or 道 before a number ends the name.
  const auto phase = [&]() { return b.MaxNumber(5) >> b.Word(m_usQI); };
  // A phase belongs to the name: 海德堡2期 is scanned to 海德堡, then 2期 is added. The number after 道 is
  // tested inside the Until and not consumed, so it is not part of the token.
  const RuleExpr rule1 = b.Named(
      "Rule1",
      b.Head(TOKEN_CLASS_BLDG, "Building_1", kMatchMaybe, "R") >> !skipNewLine >> !b.Spaces() >>
          b.Until(~(phase() ^ b.Word(m_usHAOTING) ^
                    (b.Word(st::g_kusDAO) >> ++(b.Kanji() ^ b.MaxNumber(4)))),
                  35) >>
          (phase() ^ b.Word(m_usHAOTING) ^ b.Word(st::g_kusDAO)));
  // Rule0 brings its own Head, so the name behind the 城 characters is headed Building_0, not
  // Building_2.
  const RuleExpr rule2 = b.Named(
      "Rule2", b.Head(TOKEN_CLASS_BLDG, "Building_2", kMatchMaybe, "R") >> !skipNewLine >>
                   !b.Spaces() >> Repeat(b.Word(m_usCHENG), false) >> rule0);
  // Used negated in bldgShort, so that a numbered 楼 is not taken for a name. 阳光3楼 matches here as
  // 阳光, 3 and 楼, and the 楼 choice is refused. Until needs at least one character, so a text that
  // begins with the number is not caught here but by the separate MaxNumber and Kanji tests in
  // bldgShort.
  const RuleExpr exceptNumberLou = b.Named(
      "ExceptNumberLou",
      b.Until(~(number() >> b.Word(m_usLOU)), 10) >> number() >> b.Word(m_usLOU));
  // BldgShort: short names found by their last character, office buildings.
  const RuleExpr bldgShort =
      office() ^
      (++~(b.Word(m_usBING) ^ exceptNumberLou ^ b.MaxNumber(5) ^ b.Kanji()) >>
       b.Prefix(10, m_usLOU)) ^
      b.Prefix(10, m_usYUAN2) ^ b.Prefix(10, m_usTAI) ^ b.Prefix(10, m_usGE) ^
      (!b.Word(m_usCHENG) >> b.Prefix(10, m_usCHENG) >> ++b.MinLen(2)) ^ b.Prefix(10, m_usYUAN3);
  // A complete Rule0 name may come first as its own token, provided no number follows it; the
  // short name then opens a second one. In bldgShort a lone 城 is no match, because its MinLen test
  // asks for two characters.
  const RuleExpr rule3 = b.Named(
      "Rule3", !skipNewLine >> !b.Spaces() >> !(rule0 >> ++~number()) >>
                   b.Head(TOKEN_CLASS_BLDG, "Building_3", kMatchMaybe, "R") >> !skipNewLine >>
                   bldgShort >>
                   !(b.Prefix(5, m_usYUAN) ^ (b.Prefix(5, m_usYUAN3) >> b.GeoDirection())));
  // A house number before a guessed name becomes a token of another class. In 12号阳光大厦5, Rule4
  // first cuts 12号 here, then takes 阳光大厦 as the building and only looks at the 5. Rule4 also stops
  // at the end of the line, but its last test still demands a number, so a name with nothing
  // behind it is not guessed.
  const RuleExpr sbldgNumber = b.Named(
      "SbldgNumber", b.Head(TOKEN_CLASS_SBLDG, "Building_3_1", kMatchMaybe, "LR") >>
                         !skipNewLine >> b.MaxNumber(5) >> b.Word(m_usHAO));
  // A guessed building: a word standing right before a number.
  const RuleExpr rule4 = b.Named(
      "Rule4",
      !b.Spaces() >> !sbldgNumber >> b.Head(TOKEN_CLASS_BLDG, "Building_4", kMatchGuess, "R") >>
          !skipNewLine >>
          b.Until(~((!b.Hyphen() >> b.Number(1, true)) ^ (b.Kanji() >> b.Word(m_usHAO)) ^
                    (b.Letter() >> b.MaxNumber(5)) ^ pre ^ b.Eol()),
                  25) >>
          ++~(!b.Word(m_usYOUXIAN) >> b.Word(m_usGONGSI)) >>
          !(b.GeoDirection() ^ (++~(b.Letter() >> b.MaxNumber(5)) >> pre)) >>
          ++(!b.Letter() >> number()));
  // The name here is just a number and a village word, so what follows must confirm it: another
  // number or the end of the line, neither of which is consumed.
  const RuleExpr rule5 = b.Named(
      "Rule5", b.Head(TOKEN_CLASS_BLDG, "Building_5", kMatchGuess, "R") >> !skipNewLine >>
                   !b.Spaces() >> b.MaxNumber(5) >> cun >> ++(b.MaxNumber(5) ^ b.Eol()));
  // The order pushed is the order tried. Rule2 and Rule3 stand before Rule0 because they contain
  // it: tried first, Rule0 could take the leading name alone and the short name behind it would
  // not be cut with it.
  for (const RuleExpr* r : {&rule1, &rule2, &rule3, &rule0, &rule4, &rule5}) {
    stack.Push(r->Handle());
  }
  return true;
}

// The last argument repeats the constant's identifier as text, so renaming a constant means
// changing both. Words borrowed from the street keywords and from SubBuildingGrammarCHN are not
// entered here.
void BuildingGrammarCHN::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterChineseBuildingNameKeywords();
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
  RegisterConstant(registry, m_usGUANGCHANG, "\"GUANGCHANG\" Hanzi, Plaza", "m_usGUANGCHANG");
  RegisterConstant(registry, m_usZUOLINYOULI, "\"ZUOLINYOULI\" Hanzi, Neighbors", "m_usZUOLINYOULI");
}

}  // namespace QV
