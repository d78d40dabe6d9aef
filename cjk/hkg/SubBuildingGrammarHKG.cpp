// The rules of SubBuildingGrammarHKG.

#include "cjk/hkg/SubBuildingGrammarHKG.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/ChineseBuildingNameKeywords.h"
#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseBuildingKeywords.h"
#include "cjk/hkg/keywords/HongKongFloorHints.h"
#include "cjk/hkg/keywords/HongKongSubBuildingKeywords.h"
#include "cjk/hkg/keywords/HongKongWarehouseWords.h"

namespace QV {

// Recognises the parts of an address inside a building: floors, rooms, blocks, wings, numbered
// units, terminals and warehouse areas. BuildRules works upwards from designator words to number
// parts and shared tails, then to thirteen start rules. Many of these open two tokens in one
// match, SBLDG and SBLDG2, in either order, and some split the unit word off as SBNR1 or SBNR2.
// The order in which the start rules are pushed matters, because several accept the same
// beginning. RegisterWords enters the keyword groups separately.
bool SubBuildingGrammarHKG::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace bk = ChineseBuildingKeywords;
  namespace sb = HongKongSubBuildingKeywords;
  namespace hn = ChineseHouseNumberKeywords;
  namespace bn = ChineseBuildingNameKeywords;
  GrammarBuilder b(allocator);
  // A number of at most five digits, else Chinese numerals, else a letter.
  const auto numberOrLetter = [&]() { return b.MaxNumber(5) ^ b.Kanji() ^ b.Letter(); };
  // For places where a letter must not pass as a number, such as the number in front of a door
  // plate.
  const auto number = [&]() { return b.MaxNumber(5) ^ b.Kanji(); };
  const auto w = [&](const UniString& word) { return b.Word(word); };
  // Fixes the weight to kMatchPerfect. Rule11 wants a weaker weight and calls b.Head directly.
  const auto head = [&](std::int32_t tokenClass, const char* name, const char* flags) {
    return b.Head(tokenClass, name, kMatchPerfect, flags);
  };

  // 1-9: line breaks, blanks, commas, floor and wing words.
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  const RuleExpr space =
      b.Named("SPACE", b.Word(u" ", false) ^ b.Word(hn::g_kusKANA_SPACE, false));
  const RuleExpr comma = b.Named("COMMA", b.Word(u",") ^ b.Word(u";") ^ b.Word(u":"));
  const RuleExpr lou = b.Named("LOU", w(bk::g_kusLOU) ^ w(bk::g_kusLOU2));
  const RuleExpr haolou = b.Named("HAOLOU", w(bk::g_kusHAOLOU) ^ w(bk::g_kusHAOLOU2));
  const RuleExpr skipComma = b.Named("SkipComma", Skip(comma));
  // Of NORTH only the letter N: the north word is NORD.
  const RuleExpr geoDirection = b.Named(
      "GEO_DIRECTION", b.Word(u"NORD") ^ b.Word(u"WEST") ^ b.Word(u"EAST") ^ b.Word(u"SOUTH") ^
                           b.Word(u"N") ^ b.Word(u"S") ^ b.Word(u"E") ^ b.Word(u"W"));
  const RuleExpr geoDirWing = b.Named("GEO_DIR_WING", b.GeoDirection() >> w(sb::g_kusYI_WING));
  // Starts with a complete geoDirWing, so it has to be tried before geoDirWing wherever both are
  // alternatives; otherwise the second wing would be left over.
  const RuleExpr wingAndWing =
      b.Named("WING_AND_WING", geoDirWing >> w(sb::g_kusJI) >> geoDirWing);

  // 10-17: designator words.
  const RuleExpr pre = b.Named(
      "PreDescripton", w(bk::g_kusZONG) ^ (w(bk::g_kusSHOU) >> w(bk::g_kusCENG)) ^
                           w(bk::g_kusBING) ^ (w(bk::g_kusYI) >> b.GeoDirection()) ^
                           b.GeoDirection() ^ w(bk::g_kusDI) ^ b.Letter() ^ w(sb::g_kusJI));
  // Required after the first number in Rule1. CENG and CENG2 count only with LOU behind them or a
  // number ahead: in 3 CENG 12 the 12 is checked but left for the next part. Alternatives are
  // tried as written, so a word that begins a longer one belongs after it.
  const RuleExpr middle1 = b.Named(
      "MiddleDescripton1",
      b.Hyphen() ^ haolou ^ w(bk::g_kusZONGXIANG) ^ w(bk::g_kusDANYUAN) ^ w(bk::g_kusHAOYUAN) ^
          (w(bk::g_kusCENG) >> w(bk::g_kusLOU)) ^ (w(bk::g_kusCENG2) >> w(bk::g_kusLOU)) ^
          (w(bk::g_kusCENG) >> ++b.MaxNumber(5)) ^ (w(bk::g_kusCENG2) >> ++b.MaxNumber(5)) ^
          w(bk::g_kusDONG) ^ w(bk::g_kusHAO2) ^ w(bk::g_kusHAO) ^ w(bk::g_kusZILAU) ^ lou ^
          w(bk::g_kusZUO) ^ w(bk::g_kusCHUANG) ^ w(bk::g_kusQU) ^ w(bk::g_kusNONG) ^
          w(bk::g_kusZU) ^ w(bk::g_kusLI) ^ w(bk::g_kusQI) ^ w(bk::g_kusXIANG) ^
          w(bk::g_kusSHI) ^ b.Letter());
  // A lone letter: no letter or short number right after it.
  const auto loneLetter = [&]() { return b.Letter() >> ++~(b.Letter() ^ b.MaxNumber(4)); };
  // The tail belongs to the plate: a floor written as a number and LOU right after MENPAI is taken
  // into the same designator, so it does not start a new part.
  const auto doorPlate = [&]() {
    return w(sb::g_kusMENPAI) >>
           !(w(bk::g_kusDIXIA) ^ w(sb::g_kusGELOU) ^ ((b.MaxNumber(4) ^ b.Kanji()) >> lou));
  };
  // The general set of words after a number. The two sets below are narrowed for rules that must
  // know whether they are reading a floor or a room.
  const RuleExpr middle2 = b.Named(
      "MiddleDescripton2",
      b.Hyphen() ^ haolou ^ w(bk::g_kusDANYUAN) ^ w(bk::g_kusHAO2) ^ w(bk::g_kusHAO) ^
          b.Word(u"#") ^ w(bk::g_kusDONG) ^ w(bk::g_kusZILAU) ^ lou ^ w(bk::g_kusPAI) ^
          w(bk::g_kusCHUANG) ^ w(bk::g_kusZUO) ^ w(bk::g_kusCENG) ^ w(bk::g_kusMEN) ^
          w(bk::g_kusTI) ^ w(bk::g_kusSHI) ^ w(bk::g_kusFANG) ^ w(bk::g_kusXIANG) ^
          w(bk::g_kusPU) ^ loneLetter() ^ doorPlate() ^ w(bk::g_kusDIXIA));
  // The set of middle2 without SHI and PU. Rule3_Floor uses it so that these two words are not
  // absorbed into the floor token.
  const RuleExpr middle2Floor = b.Named(
      "MiddleDescripton2Floor",
      b.Hyphen() ^ haolou ^ w(bk::g_kusDANYUAN) ^ w(bk::g_kusHAO2) ^ w(bk::g_kusHAO) ^
          b.Word(u"#") ^ w(bk::g_kusDONG) ^ w(bk::g_kusZILAU) ^ lou ^ w(bk::g_kusPAI) ^
          w(bk::g_kusCHUANG) ^ w(bk::g_kusZUO) ^ w(bk::g_kusCENG) ^ w(bk::g_kusMEN) ^
          w(bk::g_kusTI) ^ w(bk::g_kusFANG) ^ w(bk::g_kusXIANG) ^ loneLetter() ^ doorPlate() ^
          w(bk::g_kusDIXIA));
  // Has SHI and PU but none of the LOU or CENG words. Rule7 requires one of these after its first
  // number, which marks that number as the room before the floor is read.
  const RuleExpr middle2Room = b.Named(
      "MiddleDescripton2Room", b.Hyphen() ^ w(bk::g_kusDANYUAN) ^ w(bk::g_kusPAI) ^
                                   w(bk::g_kusMEN) ^ w(bk::g_kusSHI) ^ w(bk::g_kusXIANG) ^
                                   w(bk::g_kusPU) ^ loneLetter());
  // The unit words that may close a number part; they also form the SBNR1 and SBNR2 tokens when a
  // unit is split from its number.
  const RuleExpr post1 = b.Named(
      "PostDescripton1",
      b.Hyphen() ^ w(bk::g_kusSHINEI) ^ w(bk::g_kusDANYUAN) ^ w(bk::g_kusHAO2) ^
          w(bk::g_kusHAO) ^ w(bk::g_kusZUO) ^ w(bk::g_kusMEN) ^ w(bk::g_kusSHI) ^
          w(bk::g_kusCENG) ^ w(bk::g_kusCENG2) ^ w(bk::g_kusZILAU) ^ lou ^ w(bk::g_kusHU) ^
          w(bk::g_kusFANG) ^ w(bk::g_kusPU) ^ w(sb::g_kusDANG));
  // The set of post1 without SHI, PU and DANG, matching the narrowing of the floor designators.
  const RuleExpr postFloor = b.Named(
      "PostDescriptonFloor",
      b.Hyphen() ^ w(bk::g_kusSHINEI) ^ w(bk::g_kusDANYUAN) ^ w(bk::g_kusHAO2) ^
          w(bk::g_kusHAO) ^ w(bk::g_kusZUO) ^ w(bk::g_kusMEN) ^ w(bk::g_kusCENG) ^
          w(bk::g_kusCENG2) ^ w(bk::g_kusZILAU) ^ lou ^ w(bk::g_kusHU) ^ w(bk::g_kusFANG));
  const RuleExpr floorHints = b.Named(
      "FLOOR_HINTS", b.List(HongKongFloorHints::s_akusFloorHintsSorted,
                            HongKongFloorHints::s_kstFloorHintsSortedCount, true));

  // 18-23: number parts.
  const RuleExpr part2 =
      b.Named("NumberPart2", !w(bk::g_kusDI) >> numberOrLetter() >> !post1);
  const RuleExpr part3 =
      b.Named("NumberPart3", !w(bk::g_kusDI) >> numberOrLetter() >> !post1);
  // The floor form of a number part: a room word after the number stays unread here instead of
  // closing the part.
  const RuleExpr partFloor2 =
      b.Named("NumberPartFloor2", !w(bk::g_kusDI) >> numberOrLetter() >> !postFloor);
  const RuleExpr partFloor3 =
      b.Named("NumberPartFloor3", !w(bk::g_kusDI) >> numberOrLetter() >> !postFloor);
  // A direction must follow the first number, so a plain 12 fails. In 12E-14W the parts are 12, E,
  // the hyphen, 14 and W; the second direction may be missing, as in 12E-14.
  const RuleExpr terminalNumber = b.Named(
      "TERMINAL_NUMBER",
      b.MaxNumber(5) >> (geoDirection ^ b.GeoDirection()) >>
          !((b.Hyphen() ^ w(hn::g_kusZHI)) >> b.MaxNumber(5) >>
            !(geoDirection ^ b.GeoDirection())) >>
          !w(bk::g_kusSHI));
  // Takes 12 and 12A, then B12 and B12A, then one or two letters. A second letter is refused if a
  // third follows: AB is taken whole, but of ABC just the A.
  const RuleExpr subSbnr2 = b.Named(
      "SubRuleSBNR2", (b.MaxNumber(4) >> !b.Letter()) ^
                          (b.Letter() >> b.MaxNumber(4) >> !b.Letter()) ^
                          (b.Letter() >> !(b.Letter() >> ++~b.Letter())));
  // A short number or letter with its unit word that ends the line or stands
  // before a blank: left to the last entry rule.
  const auto unitAlone = [&]() { return subSbnr2 >> post1 >> (b.Eol() ^ space); };

  // 24-31: entry rule 0 and the shared tails.
  const RuleExpr rule0 = b.Named(
      "Rule0", head(TOKEN_CLASS_SBLDG, "SubBuilding_0", "LR") >> !skipNewLine >> ++~unitAlone() >>
                   pre >> numberOrLetter() >> !middle2 >> !part2 >> !part3 >> !part3);
  // An optional tail of Rule1. The text between the two words may not contain a number, and no
  // number may follow the closing word.
  const RuleExpr hallIndustry = b.Named(
      "HALL_INDUSTRY", w(bk::g_kusTING) >> b.Until(~(b.MaxNumber(5) ^ w(bk::g_kusYE)), 20) >>
                           w(bk::g_kusYE) >> ++~b.MaxNumber(5));
  // At most two characters may precede ZUO, and neither a number nor the line end may come
  // between. This lets Rule1 pass over a short block name before its first number.
  const RuleExpr wordZuo = b.Named(
      "WORD_ZUO", b.Until(~(b.Eol() ^ b.MaxNumber(4) ^ w(bk::g_kusZUO)), 2) >> w(bk::g_kusZUO));
  // Covers 12F, 12/F and 12-F once the number has been read.
  const RuleExpr floor =
      b.Named("FLOOR", !(b.Hyphen() ^ b.Word(u"/")) >> b.Word(u"F"));
  // One to three floor parts with an optional floor hint, or a hint alone. After a lone hint the
  // designator is skipped if a complete unit stands there, so that unit remains for the next
  // token.
  const RuleExpr rule3Floor = b.Named(
      "Rule3_Floor",
      !space >> ((partFloor2 >> !partFloor3 >> !partFloor3 >> !(floorHints >> !middle2Floor)) ^
                 (floorHints >> !(++~unitAlone() >> middle2Floor))));
  // The same shape as Rule3_Floor with the full designator sets. At least a number, a letter or a
  // floor hint must be present, so it cannot match empty text.
  const RuleExpr rule3All = b.Named(
      "Rule3_All", !space >> ((part2 >> !part3 >> !part3 >> !(floorHints >> !middle2)) ^
                              (floorHints >> !middle2)));
  const RuleExpr diNumberZuo = b.Named(
      "DI_NUMBER_ZUO",
      w(bk::g_kusDI) >> (b.Number(4, true) ^ b.Kanji()) >> w(bk::g_kusZUO));
  // Wraps Rule3_All in a token head, so the optional tail of Rules 1, 2 and 4 becomes a separate
  // SBLDG token.
  const RuleExpr rule3_2 =
      b.Named("Rule3_2", head(TOKEN_CLASS_SBLDG, "SubBuilding_3_2", "LR") >> rule3All);

  // Rules 1 to 4.
  const RuleExpr rule1 = b.Named(
      "Rule1", head(TOKEN_CLASS_SBLDG, "SubBuilding_1", "LR") >> !skipNewLine >>
                   !Skip(b.Hyphen()) >> !wordZuo >> numberOrLetter() >> middle1 >> !rule3_2 >>
                   !(numberOrLetter() >> !middle2) >> !part2 >> !part3 >> !part3 >>
                   !hallIndustry);
  // The longest spelling comes first, so that PO does not match early and leave its dots behind.
  const RuleExpr po = b.Named("PO", b.Word(u"P.O.") ^ b.Word(u"PO.") ^ b.Word(u"PO"));
  const RuleExpr box = b.Named("BOX", b.Word(u"BOX") >> !b.Word(u"."));
  // The check for PO and BOX is needed because a single letter is a valid part: without it the P
  // of PO BOX 12 could be read as a sub-building.
  const RuleExpr rule2 = b.Named(
      "Rule2", head(TOKEN_CLASS_SBLDG, "SubBuilding_2", "LR") >> !skipNewLine >> ++~(po ^ box) >>
                   ++~unitAlone() >> ((part3 >> !floorHints) ^ floorHints) >> !rule3_2);
  // A first number with an optional floor letter or designator, then the
  // rest as a second token.
  const auto floorOrDesignator = [&]() {
    return (floor >> !(++~(space >> b.Letter()) >> middle2)) ^ !(!b.Letter() >> middle2);
  };
  // In 12/F 3 the first token holds 12/F and the second 3. In 12/F B the blank and letter after F
  // rule out a designator, so B goes to the second token instead of being taken as a lone letter
  // of the first.
  const RuleExpr rule3 = b.Named(
      "Rule3", head(TOKEN_CLASS_SBLDG, "SubBuilding_3", "LR") >> !skipNewLine >> !pre >>
                   numberOrLetter() >> floorOrDesignator() >>
                   head(TOKEN_CLASS_SBLDG2, "SubBuilding_3_ALL", "LR") >> rule3All);
  const RuleExpr rule4 = b.Named(
      "Rule4", head(TOKEN_CLASS_SBLDG2, "SubBuilding_4", "LR") >> !skipNewLine >>
                   (wingAndWing ^ geoDirWing ^ w(sb::g_kusTIANTAI) ^ w(sb::g_kusQIANZUO)) >>
                   !rule3_2);

  // Numbered sub-buildings, terminal numbers and warehouse areas.
  const RuleExpr quote = b.Word(u"\"");
  // One or two listed words inside required parentheses, parted by a comma if there are two.
  // Quotes around the parentheses are skipped on either side.
  const RuleExpr warehouse = b.Named(
      "WAREHOUSE",
      !Skip(quote) >> b.Word(u"(") >>
          b.List(HongKongWarehouseWords::s_akusWarehouse,
                 HongKongWarehouseWords::s_kstWarehouseCount, true) >>
          !(b.Word(u",") >> b.List(HongKongWarehouseWords::s_akusWarehouse,
                                   HongKongWarehouseWords::s_kstWarehouseCount, true)) >>
          b.Word(u")") >> !Skip(quote));
  // Splits one expression into two tokens: the number goes to SBLDG and its unit word to SBNR1.
  const RuleExpr ruleSbnr1 = b.Named(
      "RuleSBNR1", head(TOKEN_CLASS_SBLDG, "SubBuildingNumber_1", "LR") >> !skipNewLine >>
                       b.MaxNumber(4) >> head(TOKEN_CLASS_SBNR1, "SubBuildingNumber_1", "LR") >>
                       post1);
  // The look-ahead for post1 comes before the SBNR2 head, so that token is opened only if a unit
  // word stands there. Without a unit, as in 12A, the line must end right after the number.
  const RuleExpr ruleSbnr2 = b.Named(
      "RuleSBNR2", head(TOKEN_CLASS_SBLDG2, "SubBuildingNumber_2", "LR") >> !skipNewLine >>
                       subSbnr2 >>
                       ((++post1 >> head(TOKEN_CLASS_SBNR2, "SubBuildingNumber_1", "LR") >>
                         post1) ^
                        b.Eol()));
  const RuleExpr ruleSbnr2_2 = b.Named(
      "RuleSBNR2_2", head(TOKEN_CLASS_SBLDG2, "SubBuildingNumber_2_2", "LR") >> !skipNewLine >>
                         (terminalNumber ^ warehouse ^ wingAndWing));
  // The wing, with an optional hyphen before it, may be missing altogether.
  const auto optWing = [&]() { return !(!b.Hyphen() >> geoDirWing); };
  const RuleExpr ruleSbnr2_3 = b.Named(
      "RuleSBNR2_3",
      head(TOKEN_CLASS_SBLDG_DESC, "SubBuildingNumber_2_3", "LR") >> !skipNewLine >>
          !b.Word(u"(") >>
          (wingAndWing ^ (geoDirection >> optWing()) ^ (!geoDirection >> optWing())) >>
          !b.Word(u")"));
  // In 3&4 followed by HUOCANG, the SBLDG2 token holds 3&4 and the SBNR2 token the word; a
  // warehouse list in parentheses adds an SBLDG_DESC token.
  const RuleExpr ruleSbnr2_2_1 = b.Named(
      "RuleSBNR2_2_1",
      head(TOKEN_CLASS_SBLDG2, "SubBuildingNumber_2_2_1", "LMR") >> !skipNewLine >>
          b.MaxNumber(4) >> !(b.Word(u"&") >> b.MaxNumber(4)) >>
          head(TOKEN_CLASS_SBNR2, "SubBuildingNumber_2_2_1", "LR") >> w(sb::g_kusHUOCANG) >>
          !(head(TOKEN_CLASS_SBLDG_DESC, "SubBuildingDesc_2_2_1", "LR") >> warehouse));
  // Wholly optional, so it succeeds even where no warehouse list stands. It has to remain the last
  // alternative in Rule6, as nothing placed after it would be tried.
  const RuleExpr ruleSbnr2_2_2 = b.Named(
      "RuleSBNR2_2_2",
      !(head(TOKEN_CLASS_SBLDG_DESC, "SubBuildingDesc_2_2_2", "LR") >> warehouse));
  // The first number must have its unit word. What follows the commas is optional, and the plain
  // number form is tried before terminals, wings and warehouses.
  const RuleExpr rule6 = b.Named(
      "Rule6", ruleSbnr1 >> !Skip(comma) >>
                   !(ruleSbnr2 ^ (ruleSbnr2_2 >> !ruleSbnr2_3) ^ ruleSbnr2_2_1 ^ ruleSbnr2_2_2));

  // Rules 7 to 9.
  const RuleExpr rule7 = b.Named(
      "Rule7", head(TOKEN_CLASS_SBLDG2, "SubBuilding_7_1", "LR") >> !skipNewLine >>
                   (b.Letter() ^ (!pre >> number())) >> !b.Letter() >> middle2Room >>
                   head(TOKEN_CLASS_SBLDG, "SubBuilding_7_2", "LR") >> rule3Floor);
  // Keeps two numbers joined by a hyphen in one SBLDG2 token: 5-12 stays whole, and in A5-B12 each
  // letter is taken by pre. Then comes a unit word as SBNR2, or F, or an optional designator. The
  // floor after it is the SBLDG token.
  const RuleExpr rule8 = b.Named(
      "Rule8",
      head(TOKEN_CLASS_SBLDG2, "SubBuilding_8_1", "LR") >> !skipNewLine >> !pre >>
          numberOrLetter() >> b.Hyphen() >> !pre >> numberOrLetter() >>
          ((++post1 >> head(TOKEN_CLASS_SBNR2, "SubBuildingNumber_1", "LR") >> post1) ^
           (floor >> !middle2) ^ !(!b.Letter() >> middle2)) >>
          head(TOKEN_CLASS_SBLDG, "SubBuilding_8_2", "LR") >> !rule3Floor);
  const auto numberDoorPlate = [&]() { return number() >> w(sb::g_kusMENPAI); };
  // Reads the floor first as SBLDG, the reverse of Rules 7 and 8, and then requires a second
  // element. ruleSbnr2 brings its own head and is accepted only before a blank, a comma or the
  // line end; otherwise the longer form opens SBLDG2 itself. A door plate between two numbers is
  // refused at the start.
  const RuleExpr rule9 = b.Named(
      "Rule9",
      head(TOKEN_CLASS_SBLDG, "SubBuilding_9_ALL", "LR") >> !skipNewLine >>
          ++~(numberDoorPlate() >> number()) >>
          ((numberDoorPlate() >> lou) ^
           (w(sb::g_kusMENPAI) >> (b.Kanji() ^ b.MaxNumber(4)) >> lou) ^
           ((w(bn::g_kusGE) ^ w(bn::g_kusGE2)) >> lou) ^ rule3Floor ^
           (w(bk::g_kusDIXIA) >> ++(space ^ b.Eol() ^ b.MaxNumber(5)))) >>
          ((ruleSbnr2 >> ++(b.Eol() ^ space ^ comma)) ^
           (head(TOKEN_CLASS_SBLDG2, "SubBuilding_9", "LR") >> !skipNewLine >> !skipComma >>
            ((!pre >> numberOrLetter() >> floorOrDesignator()) ^
             (w(sb::g_kusQIAN) >> w(bk::g_kusZUO))))));

  // Rules 10 to 12.
  const RuleExpr rule10 = b.Named(
      "Rule10", head(TOKEN_CLASS_SBLDG, "SubBuilding_10", "LMR") >> !skipNewLine >>
                    ++~numberDoorPlate() >> terminalNumber);
  // The parentheses and JIN are optional, but DI, the number and ZUO are required.
  const RuleExpr nearScndBlock = b.Named(
      "NearScndBlock", !b.Word(u"(") >> !w(sb::g_kusJIN) >> w(bk::g_kusDI) >>
                           (b.MaxNumber(4) ^ b.Kanji()) >> w(bk::g_kusZUO) >> !b.Word(u")"));
  // The name in front of BAONSHI may have up to eight characters and may not cross a blank or the
  // line end.
  const RuleExpr securityRoom = b.Named(
      "SecurityRoom", b.Until(~(space ^ b.Eol() ^ w(sb::g_kusBAONSHI)), 8) >>
                          w(sb::g_kusBAONSHI));
  // The fixed words are tried before securityRoom, which accepts free text in front of its word.
  const RuleExpr underground = b.Named(
      "UNDERGROUND_SBLDG", w(sb::g_kusANQUANBAOANBU) ^ w(sb::g_kusBAOANBU) ^ securityRoom ^
                               w(sb::g_kusSHIDUOFANG));
  // Either a numbered block or an underground room forms the SBLDG token; a second such element
  // may follow as SBLDG2. Both heads carry kMatchMaybe.
  const RuleExpr rule11 = b.Named(
      "Rule11",
      b.Head(TOKEN_CLASS_SBLDG, "SubBuilding_11", kMatchMaybe, "LR") >> !skipNewLine >>
          ++~numberDoorPlate() >> (diNumberZuo ^ (w(bk::g_kusDIXIA) >> underground)) >>
          !(b.Head(TOKEN_CLASS_SBLDG2, "SubBuilding_11_2", kMatchMaybe, "LR") >>
            ((w(bk::g_kusDIXIA) >> underground >> !nearScndBlock) ^ nearScndBlock)));
  // Here TIANTAI is the SBLDG token and the number after it the SBLDG2 token. Without such a
  // number the rule fails, and Rule4, pushed later, takes TIANTAI as SBLDG2 instead.
  const RuleExpr rule12 =
      b.Named("Rule12", head(TOKEN_CLASS_SBLDG, "SubBuilding_12", "LR") >> !skipNewLine >>
                            w(sb::g_kusTIANTAI) >> ruleSbnr2);

  // Specific forms go before general ones. Rule8 has to precede Rule3, which accepts the hyphen as
  // a designator and would split 5-12 into two tokens. Rule12 precedes Rule4 for the sake of its
  // number. ruleSbnr2 is last and picks up the lone units that Rule0 and Rule2 refuse through
  // unitAlone.
  for (const RuleExpr* r : {&rule8, &rule10, &rule7, &rule6, &rule11, &rule3, &rule0, &rule1,
                            &rule9, &rule2, &rule12, &rule4, &ruleSbnr2}) {
    stack.Push(r->Handle());
  }
  return true;
}

// Enters whole keyword groups through the registry; no single constants are registered here.
void SubBuildingGrammarHKG::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterChineseBuildingKeywords();
  registry.RegisterHongKongSubBuildingKeywords();
  registry.RegisterHongKongFloorHints();
  registry.RegisterHongKongWarehouseWords();
}

}  // namespace QV
