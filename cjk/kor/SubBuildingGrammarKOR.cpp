// The rules and Hanzi words of SubBuildingGrammarKOR.

#include "cjk/kor/SubBuildingGrammarKOR.h"

#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/kor/KoreanRuleBuilder.h"
#include "cjk/kor/keywords/KoreanFloorAndNumberWords.h"

namespace QV {

// Defines Hanzi words for buildings, units, floors and rooms, and builds the rules that read the
// sub-building part of a Korean address. The rules take their floor and unit words from
// KoreanFloorAndNumberWords, while RegisterWords enters both those words and the Hanzi constants
// in the keyword registry. BuildRules first makes helpers for line breaks and separators, then
// three number forms, which SubBuldingRule offers as alternatives after an optional building name
// in parentheses. Rule1 and Rule2 read shorter forms that begin with a space or a hyphen.
const UniString SubBuildingGrammarKOR::m_usHAOLOU = Keyword(u"号楼");
const UniString SubBuildingGrammarKOR::m_usDANYUAN = Keyword(u"单元");
const UniString SubBuildingGrammarKOR::m_usSHINEI = Keyword(u"室内");
const UniString SubBuildingGrammarKOR::m_usLOU = Keyword(u"楼");
const UniString SubBuildingGrammarKOR::m_usHAO = Keyword(u"号");
const UniString SubBuildingGrammarKOR::m_usZUO = Keyword(u"座");
const UniString SubBuildingGrammarKOR::m_usHU = Keyword(u"户");
const UniString SubBuildingGrammarKOR::m_usMEN = Keyword(u"门");
const UniString SubBuildingGrammarKOR::m_usZONG = Keyword(u"中");
const UniString SubBuildingGrammarKOR::m_usCHUANG = Keyword(u"幢");
const UniString SubBuildingGrammarKOR::m_usQU = Keyword(u"区");
const UniString SubBuildingGrammarKOR::m_usSHOU = Keyword(u"首");
const UniString SubBuildingGrammarKOR::m_usCENG = Keyword(u"层");
const UniString SubBuildingGrammarKOR::m_usBING = Keyword(u"丙");
const UniString SubBuildingGrammarKOR::m_usLIU = Keyword(u"六");
const UniString SubBuildingGrammarKOR::m_usPAI = Keyword(u"排");
const UniString SubBuildingGrammarKOR::m_usDONG = Keyword(u"栋");
const UniString SubBuildingGrammarKOR::m_usSHI = Keyword(u"室");
const UniString SubBuildingGrammarKOR::m_usZONGXIANG = Keyword(u"中巷");
const UniString SubBuildingGrammarKOR::m_usNONG = Keyword(u"弄");
const UniString SubBuildingGrammarKOR::m_usTI = Keyword(u"梯");
const UniString SubBuildingGrammarKOR::m_usZU = Keyword(u"组");
const UniString SubBuildingGrammarKOR::m_usYI = Keyword(u"以");
const UniString SubBuildingGrammarKOR::m_usFANG = Keyword(u"房");
const UniString SubBuildingGrammarKOR::m_usXIANG = Keyword(u"巷");
const UniString SubBuildingGrammarKOR::m_usHAOYUAN = Keyword(u"号院");
const UniString SubBuildingGrammarKOR::m_usLI = Keyword(u"里");

bool SubBuildingGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  // References to objects defined in another source file and built at load time, so BuildRules
  // must not run from the initializer of a static object, where they may not exist yet.
  const UniString& CHEUNG = KoreanFloorAndNumberWords::g_kusCHEUNG;
  const UniString& HO = KoreanFloorAndNumberWords::g_kusHO;
  const KoreanRuleBuilder b(rules);

  const KoreanNamedRule NewLine(rules, "NewLine",
                                Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));
  const KoreanNamedRule SkipNewLine(rules, "SkipNewLine", Skip(NewLine.Ref()));
  const KoreanNamedRule SPACE(rules, "SPACE", b.Word(u" ", 1, 0));
  const KoreanNamedRule COMMASEMIDOT(
      rules, "COMMASEMIDOT", b.Word(u",", 1, 0) ^ b.Word(u";", 1, 0) ^ b.Word(u".", 1, 0));
  const RuleExpr skipNewLine = SkipNewLine.Ref();
  const RuleExpr floorOrUnit = b.Word(CHEUNG, 1, 1) ^ b.Word(HO, 1, 1);
  // Shared opening of the three SBLD number forms: it starts the SBLDG token and sets both the
  // left and the right match flag. The other rules here call b.Head directly and leave those flags
  // unset.
  const auto head = [&](const char* name, std::int32_t weight) {
    return b.Head(TOKEN_CLASS_SBLDG, 0,
                  b.Info(name).SetMatchingWeight(weight).SetLeftMatch(true).SetRightMatch(true));
  };

  // Number, hyphen, number, with both numbers and the hyphen required. For ", 101-502" the comma
  // goes through Skip, the spaces are passed, and 101, the hyphen and 502 are matched. The order
  // of the three optional steps matters: a line break is accepted only ahead of the comma, and
  // spaces only after it.
  const KoreanNamedRule SBLD_0(
      rules, "SBLD_0",
      head("SBLD_0", 2) >> !skipNewLine >> !Skip(COMMASEMIDOT.Ref()) >> !b.Spaces() >>
          b.Number(3, 0, 0) >> b.Hyphen() >> b.Number(3, 0, 0));
  // A bare number with no floor or unit word, for input such as "502".
  const KoreanNamedRule SBLD_1(rules, "SBLD_1",
                               head("SBLD_1", 2) >> !skipNewLine >> b.Number(6, 1, 0));
  // Only the first number is required; hyphen, second number and closing word are each optional on
  // their own. "5층" takes 5 and 층, and "101-502호" takes 101, the hyphen, 502 and 호. It therefore
  // overlaps with SBLD_0 and SBLD_1, but carries weight 3 where they carry 2.
  const KoreanNamedRule SBLDFlex_2(
      rules, "SBLDFlex_2",
      head("SBLDFlex_2", 3) >> !skipNewLine >> b.MaxNumber(6, 0, 0, 0) >> !b.Hyphen() >>
          !b.Number(6, 0, 0) >> !floorOrUnit);
  // Reads a name in parentheses as a BLDG token. The run takes anything but ")", so the first
  // closing parenthesis ends it and nested parentheses are not followed. With the lower bound of
  // 1, "()" does not match. Unlike the separators in SBLD_0, the parentheses are not wrapped in
  // Skip.
  const KoreanNamedRule BuildingRule(
      rules, "BuildingRule",
      b.Head(TOKEN_CLASS_BLDG, 0, b.Info("BuildingRule").SetMatchingWeight(2)) >>
          b.Word(u"(", 1, 1) >> b.Until(~b.Word(u")", 1, 1), 20, 1) >> b.Word(u")", 1, 1));
  // The building name may be absent but the number part may not, so a name in parentheses with no
  // number after it does not match this rule. When both are present, the BLDG token comes before
  // the SBLDG token.
  const KoreanNamedRule SubBuldingRule(
      rules, "SubBuldingRule",
      !BuildingRule.Ref() >>
          b.Head(TOKEN_CLASS_SBLDG, 0, b.Info("BuildingRule").SetMatchingWeight(2)) >>
          !skipNewLine >> (SBLD_0.Ref() ^ SBLD_1.Ref() ^ SBLDFlex_2.Ref()));
  // The number needs something to close it: a floor word, a unit word, or else a line end or a
  // space after it. "3층" and a final "305" pass, while in "305동" the number is followed by none of
  // these and the rule fails. Its info name is SubBuilding_1, not Rule1.
  const KoreanNamedRule Rule1(
      rules, "Rule1",
      b.Head(TOKEN_CLASS_SBLDG, 0, b.Info("SubBuilding_1").SetMatchingWeight(3)) >>
          Skip(SPACE.Ref()) >> b.MaxNumber(4, 1, 0, 0) >>
          (b.Word(CHEUNG, 1, 1) ^ b.Word(HO, 1, 1) ^ ++(b.Eol(1) ^ SPACE.Ref())));
  // Reads the rest of a hyphenated number, such as "-502호". A line end has to follow even when the
  // floor or unit word is present, which makes this stricter than Rule1, where the word alone is
  // enough.
  const KoreanNamedRule Rule2(
      rules, "Rule2",
      b.Head(TOKEN_CLASS_SBLDG, 0, b.Info("SubBuilding_2").SetMatchingWeight(3)) >>
          b.Hyphen() >> b.MaxNumber(4, 1, 0, 0) >> !floorOrUnit >>
          ++(b.Eol(1) ^ NewLine.Ref()));

  // Only these three are start rules; the SBLD forms and BuildingRule are reached through the
  // references in SubBuldingRule.
  SubBuldingRule.PushOnto(stack);
  Rule1.PushOnto(stack);
  Rule2.PushOnto(stack);
  return true;
}

// Each call passes the object, a description and the object's own identifier as text. The compiler
// does not tie that text to the object, so renaming a constant means changing the string too. The
// calls follow the order of the definitions above, which makes a missing entry easy to spot.
void SubBuildingGrammarKOR::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usHAOLOU,
                   "\"HAOLOU\" Hanzi, Building No.", "m_usHAOLOU");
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
  // Enters 층 and 호, the two keyword constants that BuildRules reads.
  registry.RegisterKoreanFloorAndNumberWords();
}

}  // namespace QV
