// The rules and constants of SubBuildingGrammarCHN.

#include "cjk/chn/SubBuildingGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseBuildingKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"

namespace QV {

// Three start rules recognise a designator followed by numbers, a number followed by a designator,
// and a PO or box word followed by a number. BuildRules assembles them from shared pieces and
// pushes their handles onto the caller's stack, while RegisterWords enters the words they read.
// The constants are dynamically initialised, and C++ does not fix that order across source files.
// No object of the class may therefore be created during static initialisation elsewhere, since
// the first object builds the rules from these strings.
const UniString SubBuildingGrammarCHN::m_usDANYUAN = Keyword(u"单元");
// Begins with the single character 室 (m_usSHI), so PostDescripton1 lists this longer word ahead of
// it. With the order reversed, 室 could be taken alone and leave 内 behind.
const UniString SubBuildingGrammarCHN::m_usSHINEI = Keyword(u"室内");
const UniString SubBuildingGrammarCHN::m_usLOU = Keyword(u"楼");
const UniString SubBuildingGrammarCHN::m_usHAO = Keyword(u"号");
const UniString SubBuildingGrammarCHN::m_usZUO = Keyword(u"座");
const UniString SubBuildingGrammarCHN::m_usHU = Keyword(u"户");
const UniString SubBuildingGrammarCHN::m_usMEN = Keyword(u"门");
const UniString SubBuildingGrammarCHN::m_usZONG = Keyword(u"中");
const UniString SubBuildingGrammarCHN::m_usCHUANG = Keyword(u"幢");
const UniString SubBuildingGrammarCHN::m_usQU = Keyword(u"区");
const UniString SubBuildingGrammarCHN::m_usSHOU = Keyword(u"首");
const UniString SubBuildingGrammarCHN::m_usCENG = Keyword(u"层");
const UniString SubBuildingGrammarCHN::m_usBING = Keyword(u"丙");
const UniString SubBuildingGrammarCHN::m_usLIU = Keyword(u"六");
const UniString SubBuildingGrammarCHN::m_usPAI = Keyword(u"排");
const UniString SubBuildingGrammarCHN::m_usDONG = Keyword(u"栋");
const UniString SubBuildingGrammarCHN::m_usSHI = Keyword(u"室");
// Read as one word by MiddleDescripton1. The bare 中 (m_usZONG) has a different job: it stands in
// front of a first number or of g_kusSUSHE.
const UniString SubBuildingGrammarCHN::m_usZONGXIANG = Keyword(u"中巷");
const UniString SubBuildingGrammarCHN::m_usNONG = Keyword(u"弄");
const UniString SubBuildingGrammarCHN::m_usTI = Keyword(u"梯");
const UniString SubBuildingGrammarCHN::m_usZU = Keyword(u"组");
const UniString SubBuildingGrammarCHN::m_usYI = Keyword(u"以");
const UniString SubBuildingGrammarCHN::m_usFANG = Keyword(u"房");
const UniString SubBuildingGrammarCHN::m_usXIANG = Keyword(u"巷");
// Shares its first character with m_usHAO, which is why MiddleDescripton1 tries 号院 before 号.
const UniString SubBuildingGrammarCHN::m_usHAOYUAN = Keyword(u"号院");
const UniString SubBuildingGrammarCHN::m_usLI = Keyword(u"里");

// Small named expressions are built first and then combined, so each must be defined above the
// rules that use it. In these expressions >> chains parts in sequence, ^ separates alternatives
// and ! marks a part that may be absent. Only the three start rules are pushed; the other names
// are reached through them.
bool SubBuildingGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace bk = ChineseBuildingKeywords;
  // All the expressions below come from this one builder, which works on the caller's allocator.
  GrammarBuilder b(allocator);
  // A number of at most five digits, else Chinese numerals, else a letter.
  const auto numberOrLetter = [&]() { return b.MaxNumber(5) ^ b.Kanji() ^ b.Letter(); };
  // Gives the three start rules the same token class, match grade and "LR" setting, so a change
  // here affects all of them. Only the name differs, from SubBuilding_0 to SubBuilding_2.
  const auto head = [&](const char* name) {
    return b.Head(TOKEN_CLASS_SBLDG, name, kMatchPerfect, "LR");
  };

  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  const RuleExpr haolou = b.Named("HAOLOU", b.Word(bk::g_kusHAOLOU) ^ b.Word(bk::g_kusHAOLOU2));
  // The designator in front of the first number.
  const RuleExpr pre = b.Named(
      "PreDescripton", b.Word(m_usZONG) ^ (b.Word(m_usSHOU) >> b.Word(m_usCENG)) ^
                           b.Word(m_usBING) ^ (b.Word(m_usYI) >> b.GeoDirection()) ^
                           b.GeoDirection() ^ b.Word(bk::g_kusDI) ^
                           (++~b.Word(u"BOX") >> b.Letter()));
  // The designator after the first number of Rule1.
  const RuleExpr middle1 = b.Named(
      "MiddleDescripton1",
      b.Hyphen() ^ haolou ^ b.Word(m_usZONGXIANG) ^ b.Word(m_usDANYUAN) ^ b.Word(m_usHAOYUAN) ^
          (b.Word(m_usCENG) >> b.Word(m_usLOU)) ^ (b.Word(m_usCENG) >> ++b.MaxNumber(5)) ^
          b.Word(m_usDONG) ^ b.Word(m_usHAO) ^ b.Word(m_usLOU) ^ b.Word(m_usZUO) ^
          b.Word(m_usCHUANG) ^ b.Word(m_usQU) ^ b.Word(m_usNONG) ^ b.Word(m_usZU) ^
          b.Word(m_usLI) ^ b.Word(bk::g_kusQI) ^ b.Word(m_usXIANG) ^ b.Word(m_usMEN) ^
          b.Letter());
  // The optional designator after a number.
  const RuleExpr middle2 = b.Named(
      "MiddleDescripton2",
      b.Hyphen() ^ haolou ^ b.Word(m_usDANYUAN) ^ b.Word(m_usHAO) ^ b.Word(u"#") ^
          b.Word(m_usDONG) ^ b.Word(m_usLOU) ^ b.Word(m_usPAI) ^ b.Word(m_usCHUANG) ^
          b.Word(m_usZUO) ^ b.Word(m_usCENG) ^ b.Word(m_usMEN) ^ b.Word(m_usTI) ^
          b.Word(m_usSHI) ^ b.Word(m_usFANG) ^ b.Word(m_usXIANG));
  // The unit word after a numbered part.
  const RuleExpr post = b.Named(
      "PostDescripton1",
      b.Hyphen() ^ b.Word(m_usSHINEI) ^ b.Word(m_usDANYUAN) ^ b.Word(m_usHAO) ^
          b.Word(m_usZUO) ^ b.Word(m_usMEN) ^ b.Word(m_usSHI) ^ b.Word(m_usCENG) ^
          b.Word(m_usLOU) ^ b.Word(m_usHU) ^ b.Word(m_usFANG) ^
          (!b.Word(m_usZONG) >> b.Word(bk::g_kusSUSHE)));
  // The unit word is optional, so both 201室 and a bare 201 fit. MaxNumber(5) limits the digits to
  // five.
  const RuleExpr part2 =
      b.Named("NumberPart2", !b.Word(bk::g_kusDI) >> numberOrLetter() >> !post);
  // Has the same body as NumberPart2 under a separate name, so a change to what a numbered part
  // accepts must be made in both.
  const RuleExpr part3 =
      b.Named("NumberPart3", !b.Word(bk::g_kusDI) >> numberOrLetter() >> !post);
  // The leading designator is required here, which separates this rule from Rule1. For 丙3栋201室,
  // pre takes 丙, numberOrLetter takes 3, middle2 takes 栋 and part2 takes 201室. With part3 used
  // twice, up to four numbers fit.
  const RuleExpr rule0 =
      b.Named("Rule0", head("SubBuilding_0") >> !skipNewLine >> pre >> numberOrLetter() >>
                           !middle2 >> !part2 >> !part3 >> !part3);
  // An optional tail for Rule1. The stretch between g_kusTING and g_kusYE is bounded by 20, and
  // g_kusYE has to follow it. When the tail does not fit, Rule1 can still match without it.
  const RuleExpr hallIndustry = b.Named(
      "HALL_INDUSTRY", b.Word(bk::g_kusTING) >>
                           b.Until(~(b.MaxNumber(5) ^ b.Word(bk::g_kusYE)), 20) >>
                           b.Word(bk::g_kusYE) >> ++~b.MaxNumber(5));
  // The designator after the first number is mandatory, so a bare 501 does not fit. For 5栋3单元201室,
  // 5 is followed by 栋 from middle1, the optional group takes 3单元 and part2 takes 201室. A hyphen
  // also counts as a designator, so 3-201 fits too. Up to five numbers are accepted, one more than
  // in Rule0.
  const RuleExpr rule1 = b.Named(
      "Rule1", head("SubBuilding_1") >> !skipNewLine >> !Skip(b.Hyphen()) >> numberOrLetter() >>
                   middle1 >> !(numberOrLetter() >> !middle2) >> !part2 >> !part3 >> !part3 >>
                   !hallIndustry);
  // The spellings run from longest to shortest, so that PO is not taken from the front of "PO."
  // with the full stop left over.
  const RuleExpr po = b.Named("PO", b.Word(u"P.O.") ^ b.Word(u"PO.") ^ b.Word(u"PO"));
  const RuleExpr box = b.Named("BOX", b.Word(u"BOX") >> !b.Word(u"."));
  // Uses part3 without the ! mark, so a number, numeral or letter must follow the PO or box words.
  // In "PO BOX 123", 123 is that part and needs no unit word.
  const RuleExpr rule2 =
      b.Named("Rule2", head("SubBuilding_2") >> !skipNewLine >> ++~(po ^ box) >> part3);
  // The push order is the trial order: the rule with a leading designator comes first and the PO
  // box rule last. Reordering these lines can change which rule claims an address.
  stack.Push(rule0.Handle());
  stack.Push(rule1.Handle());
  stack.Push(rule2.Handle());
  return true;
}

// A constant added to the class needs its own line here, at the same position as in the header's
// list. The last argument repeats the C++ identifier as text, so renaming a constant means editing
// that string too.
void SubBuildingGrammarCHN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usDANYUAN, "\"DANYUAN\" Hanzi, Unit", "m_usDANYUAN");
  RegisterConstant(registry, m_usSHINEI, "\"SHINEI\" Hanzi, Indoor", "m_usSHINEI");
  RegisterConstant(registry, m_usLOU, "\"LOU\" Hanzi, Floor", "m_usLOU");
  RegisterConstant(registry, m_usHAO, "\"HAO\" Hanzi, Number", "m_usHAO");
  RegisterConstant(registry, m_usZUO, "\"ZUO\" Hanzi, Block", "m_usZUO");
  RegisterConstant(registry, m_usHU, "\"HU\" Hanzi, Door or Household", "m_usHU");
  RegisterConstant(registry, m_usMEN, "\"MEN\" Hanzi, Door", "m_usMEN");
  RegisterConstant(registry, m_usZONG, "\"ZONG\" Hanzi, In", "m_usZONG");
  RegisterConstant(registry, m_usCHUANG, "\"CHUANG\" Hanzi, Buildings or Blocks", "m_usCHUANG");
  RegisterConstant(registry, m_usQU, "\"QU\" Hanzi, Zone", "m_usQU");
  RegisterConstant(registry, m_usSHOU, "\"SHOU\" Hanzi, First", "m_usSHOU");
  RegisterConstant(registry, m_usCENG, "\"ZENG\" Hanzi, Level", "m_usCENG");
  RegisterConstant(registry, m_usBING, "\"BING\" Hanzi, Third", "m_usBING");
  RegisterConstant(registry, m_usLIU, "\"LIU\" Hanzi, Sixt", "m_usLIU");
  RegisterConstant(registry, m_usPAI, "\"PAI\" Hanzi, Row or Line", "m_usPAI");
  RegisterConstant(registry, m_usDONG, "\"DONG\" Hanzi, Building", "m_usDONG");
  RegisterConstant(registry, m_usSHI, "\"SHI\" Hanzi, Room", "m_usSHI");
  RegisterConstant(registry, m_usZONGXIANG, "\"ZONGXIANG\" Hanzi, In Lane", "m_usZONGXIANG");
  RegisterConstant(registry, m_usNONG, "\"NONG\" Hanzi, Lane", "m_usNONG");
  RegisterConstant(registry, m_usTI, "\"TI\" Hanzi, Stairs", "m_usTI");
  RegisterConstant(registry, m_usZU, "\"ZU\" Hanzi, Group", "m_usZU");
  RegisterConstant(registry, m_usYI, "\"YI\" Hazi, To or With", "m_usYI");
  RegisterConstant(registry, m_usFANG, "\"FANG\" Hanzi, House", "m_usFANG");
  RegisterConstant(registry, m_usXIANG, "\"XIANG\" Hanzi, Lane", "m_usXIANG");
  RegisterConstant(registry, m_usHAOYUAN, "\"HAOYUAN\" Hanzi, Hospital No. or Court No.",
                   "m_usHAOYUAN");
  RegisterConstant(registry, m_usLI, "\"LI\" Hanzi, Inside", "m_usLI");
  // Enters the shared building words as well, because the rules also read constants from
  // ChineseBuildingKeywords, such as g_kusDI, g_kusQI and g_kusSUSHE.
  registry.RegisterChineseBuildingKeywords();
}

}  // namespace QV
