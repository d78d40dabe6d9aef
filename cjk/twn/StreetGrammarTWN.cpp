// The rules and words of StreetGrammarTWN.

#include "cjk/twn/StreetGrammarTWN.h"

#include <new>
#include <vector>

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/twn/keywords/TaiwanHouseNumberKeywords.h"
#include "cjk/twn/keywords/TaiwanStreetKeywords.h"
#include "cjk/twn/keywords/TaiwanStreetRangeKeywords.h"
#include "text/charset/CharsetCodes.h"
#include "text/constants/GlobalConstants.h"

namespace QV {

// Reads the street part of an address, with its lanes, alleys and sections, and assigns token
// classes to the pieces. BuildRules starts with thin helpers over the leaf rules, composes them
// into named pieces and ends by pushing eleven start rules on the stack. RuleStreetTWN covers the
// chain of street, section, lane and alley; the others cover street forms closed by words such as
// 路, 街 or 桥, and a few fixed names. One pattern recurs: a bounded run of text stops in front of a
// closing word, which a second element then consumes. RegisterWords enters the words defined here.
const UniString StreetGrammarTWN::m_usDUAN = Keyword(u"段");
const UniString StreetGrammarTWN::m_usLU = Keyword(u"路");
const UniString StreetGrammarTWN::m_usDAO = Keyword(u"道");
const UniString StreetGrammarTWN::m_usMATOU = Keyword(u"码头");
const UniString StreetGrammarTWN::m_usLI = Keyword(u"里");
const UniString StreetGrammarTWN::m_usSHAN = Keyword(u"山");
const UniString StreetGrammarTWN::m_usJIE = Keyword(u"街");
const UniString StreetGrammarTWN::m_usCUO = Keyword(u"厝");
const UniString StreetGrammarTWN::m_usDAOJIAOKOU = Keyword(u"道交口");
const UniString StreetGrammarTWN::m_usKOU = Keyword(u"口");
const UniString StreetGrammarTWN::m_usWANG = Keyword(u"王");
const UniString StreetGrammarTWN::m_usHU = Keyword(u"胡");
const UniString StreetGrammarTWN::m_usTIAO = Keyword(u"条");
const UniString StreetGrammarTWN::m_usBEI = Keyword(u"北");
const UniString StreetGrammarTWN::m_usNAN = Keyword(u"南");
const UniString StreetGrammarTWN::m_usXI = Keyword(u"西");
const UniString StreetGrammarTWN::m_usCUN = Keyword(u"村");
const UniString StreetGrammarTWN::m_usFENGJING = Keyword(u"风景");
// A stop word only: it ends the run in Street_2 but is not accepted as a street end there. For 中电路
// the run stops at 电, where neither 路 nor 道 matches, so the rule fails instead of reading 中电 as
// the name of a road.
const UniString StreetGrammarTWN::m_usDIANLU = Keyword(u"电路");
const UniString StreetGrammarTWN::m_usYUAN = Keyword(u"园");
const UniString StreetGrammarTWN::m_usHAO = Keyword(u"号");
const UniString StreetGrammarTWN::m_usDAJIE = Keyword(u"大街");
const UniString StreetGrammarTWN::m_usHUTONG = Keyword(u"胡同");
const UniString StreetGrammarTWN::m_usQU = Keyword(u"区");
const UniString StreetGrammarTWN::m_usXIANG = Keyword(u"巷");
const UniString StreetGrammarTWN::m_usYU = Keyword(u"峪");
const UniString StreetGrammarTWN::m_usZU = Keyword(u"组");
const UniString StreetGrammarTWN::m_usQIAO = Keyword(u"桥");
const UniString StreetGrammarTWN::m_usZHANGGUO = Keyword(u"张郭");
const UniString StreetGrammarTWN::m_usZHUANG = Keyword(u"庄");
const UniString StreetGrammarTWN::m_usXIANGZI = Keyword(u"巷子");
const UniString StreetGrammarTWN::m_usTUN = Keyword(u"屯");
const UniString StreetGrammarTWN::m_usLAO = Keyword(u"老");
const UniString StreetGrammarTWN::m_usDI = Keyword(u"第");
const UniString StreetGrammarTWN::m_usJIXIAO = Keyword(u"技校");
const UniString StreetGrammarTWN::m_usDISHUI_JU = Keyword(u"地税局");
const UniString StreetGrammarTWN::m_usJIASHU_LOU = Keyword(u"家属楼");
const UniString StreetGrammarTWN::m_usXINHAO = Keyword(u"新号");

namespace {

// The named rules a builder makes, kept until the build ends.
class NamedRules {
 public:
  // Borrows the allocator, which has to outlive this object because the destructor returns the
  // storage to it.
  explicit NamedRules(ZBRL::Allocator* rules) : m_rules(rules) {}
  // A copy would destroy and free the same rules a second time.
  NamedRules(const NamedRules&) = delete;
  NamedRules& operator=(const NamedRules&) = delete;
  ~NamedRules() {
    // The rules were built by placement new in allocator storage, so each needs an explicit
    // destructor call and then a Free with the size that Make asked for.
    for (NamedRule* rule : m_made) {
      rule->~NamedRule();
      m_rules->Free(rule, sizeof(NamedRule));
    }
  }
  // A named rule of `expression`; the result refers to it.
  RuleExpr Make(const char* name, const RuleExpr& expression) {
    void* storage = ZBRL::Allocate(m_rules, sizeof(NamedRule));
    NamedRule* rule = new (storage) NamedRule(m_rules, name);
    m_made.push_back(rule);
    rule->AssignHandle(expression.Handle());
    return RuleExpr::Of(*rule);
  }

 private:
  ZBRL::Allocator* m_rules;
  std::vector<NamedRule*> m_made;
};

}  // namespace

bool StreetGrammarTWN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  namespace K = TaiwanStreetKeywords;
  namespace H = TaiwanHouseNumberKeywords;
  namespace R = TaiwanStreetRangeKeywords;
  // Digits followed by this sign are refused as a postal code.
  const UniString& gou = ConstString(ConstStringPos::usGO_KANJI);
  const auto w = [&](const UniString& word) {
    return RuleExpr::Of(ExtractWord(rules, word, true, true));
  };
  // Does not skip spaces, which is what matching a blank itself requires; w() would pass over it.
  const auto exact = [&](const UniString& word) {
    return RuleExpr::Of(ExtractWord(rules, word, true, false));
  };
  const auto number = [](std::int32_t maxLen) {
    return RuleExpr::Of(ExtractMaxNumber(maxLen, true, false, false));
  };
  const auto kanji = [] { return RuleExpr::Of(ExtractKanjiNumber()); };
  const auto direction = [&] { return RuleExpr::Of(ExtractGeoDirection(rules, false)); };
  const auto hyphen = [] { return RuleExpr::Of(ExtractHyphen()); };
  const auto prefix = [&](std::int32_t maxLen, const UniString& word) {
    return RuleExpr::Of(ExtractMaxWordWithPrefix(rules, maxLen, word, true));
  };
  // Takes the stop condition and negates it, because ExtractMaxWordUntil goes on while its rule
  // matches. The stop is left unread, so callers name the closing word again: for 中山街,
  // until(w(m_usJIE), 2) takes 中山 and w(m_usJIE) takes 街.
  const auto until = [&](const RuleExpr& stop, std::int32_t maxLen) {
    return RuleExpr::Of(ExtractMaxWordUntil(rules, (~stop).Handle(), maxLen, true));
  };
  // The upper bound is the largest 32-bit unsigned value, so only the minimum matters.
  const auto atLeast = [](std::uint32_t n) { return RuleExpr::Of(MinMaxLen(n, 4294967295u)); };
  const auto assign = [&](std::int32_t tokenClass, bool force) {
    return RuleExpr::Of(AssignResult(rules, tokenClass, force));
  };
  // A RuleBaseInfo: name, weight, then the flags L, M, R that are set.
  const auto info = [&](const char* name, std::int32_t weight, const char* flags) {
    RuleBaseInfo base(rules);
    base.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1)).SetMatchingWeight(weight);
    // The letters combine, so "MR" sets the middle and right flags; other letters are ignored.
    for (const char* f = flags; *f != 0; ++f) {
      if (*f == 'L') base.SetLeftMatch(true);
      if (*f == 'M') base.SetMiddleMatch(true);
      if (*f == 'R') base.SetRightMatch(true);
    }
    return RuleExpr::Of(base);
  };
  const auto head = [&](std::int32_t tokenClass, const char* name, std::int32_t weight,
                        const char* flags) {
    return assign(tokenClass, false) || info(name, weight, flags);
  };

  // Declared ahead of the expressions that refer to its rules, so it is destroyed after them.
  NamedRules named(rules);
  const RuleExpr SkipNewLine = named.Make("SkipNewLine", Skip(w(Keyword(u"\r\n")) ^ w(Keyword(u"\n"))));
  // One postal-code expression, shared by its eleven uses.
  const RuleExpr PostalCodePrefix =
      ((assign(TOKEN_CLASS_PC, true) || info("PostalCode_0", 3, "LR")) >> !SkipNewLine >>
       (RuleExpr::Of(ExtractNumber(6, false, false)) ^ RuleExpr::Of(ExtractNumber(5, false, false)) ^
        RuleExpr::Of(ExtractNumber(3, false, false))) >>
       ++~w(gou)) ^
      ((assign(TOKEN_CLASS_PC, true) || info("PostalCode_1", 2, "LR")) >> !SkipNewLine >>
       (RuleExpr::Of(ExtractNumber(3, false, false)) >> number(3)) >> ++~w(gou));

  const RuleExpr SPACE = named.Make("SPACE", exact(Keyword(u" ")) ^ exact(H::g_kusKANA_SPACE));
  // A short second street name of at most two characters before 街, which RuleStreet accepts behind
  // the main street. It shares TOKEN_CLASS_DEPST with the lanes.
  const RuleExpr RuleDepStreet =
      named.Make("RuleDepStreet", !SkipNewLine >> assign(TOKEN_CLASS_DEPST, false) >>
                                      until(w(m_usJIE), 2) >> w(m_usJIE));
  // A road word directly followed by a lane or alley word does not end the street name; the run
  // goes on past it.
  const auto noLaneOrAlley = [&] { return ++~(w(K::g_kusXIANTrad) ^ w(K::g_kusNONGTrad)); };
  // Marks where the name stops and consumes nothing itself. The bridge word is the one ending
  // without the lane and alley check.
  const RuleExpr streetEnd = (w(K::g_kusLUTrad) >> ++atLeast(2) >> noLaneOrAlley()) ^
                             (w(K::g_kusJIETrad) >> ++atLeast(2) >> noLaneOrAlley()) ^
                             (w(K::g_kusDADAOTrad) >> ++atLeast(2) >> noLaneOrAlley()) ^
                             (w(K::g_kusQIAOTrad) >> ++atLeast(2));
  // Either a name of up to 20 characters with a road word and an optional LIEN word, or one of two
  // fixed names that need no road word. The road words are repeated here because the run leaves
  // them unread.
  const RuleExpr RuleStreetOnly = named.Make(
      "RuleStreetOnly",
      assign(TOKEN_CLASS_STREET, false) >> !SkipNewLine >>
          ((until(streetEnd, 20) >>
            (w(K::g_kusLUTrad) ^ w(K::g_kusJIETrad) ^ w(K::g_kusDADAOTrad) ^ w(K::g_kusQIAOTrad)) >>
            !w(K::g_kusLIENTrad)) ^
           (w(K::g_kusMIZHAN) ^ w(K::g_kusYUEMEI))));
  const RuleExpr RuleStreet = named.Make(
      "RuleStreet", RuleStreetOnly >> !SkipNewLine >> !SPACE >> !RuleDepStreet);
  // A range word, or a number with something behind it that marks it as a house number: a closing
  // word, the end of the line or a blank. In "12-3" before the HAO word, the optional part takes
  // "12-" and the main number takes 3. A number running straight into other text is no start, so
  // it can stay inside a name.
  const RuleExpr RuleHouseNumberStarts = named.Make(
      "RuleHouseNumberStarts",
      w(R::g_kusSHUANG) ^ w(R::g_kusQUAN) ^ w(R::g_kusDAN) ^ w(R::g_kusLIAN) ^
          (!(number(4) >> hyphen()) >> (number(5) ^ kanji()) >>
           (w(H::g_kusHAOTrad) ^ w(H::g_kusZHITrad) ^ w(H::g_kusZHINonTrad) ^ w(H::g_kusLouTrad) ^
            w(H::g_kusFU) ^ w(H::g_kusDUANTrad) ^ RuleExpr::Of(EolMatch(rules, true)) ^ SPACE)));
  // Free text of up to 20 characters in front of a house number. The closing lookahead makes the
  // house number a condition but leaves it unread, so it does not become part of this piece.
  const RuleExpr RestStreet = named.Make(
      "RestStreet", assign(TOKEN_CLASS_NR1, false) >> !SkipNewLine >>
                        until(RuleHouseNumberStarts, 20) >> ++RuleHouseNumberStarts);
  // A part of `tokenClass` up to and with `word`.
  const auto part = [&](const char* name, std::int32_t tokenClass, const UniString& word,
                        bool lineBreakFirst) {
    // Without `word` in reach the run ends after 20 characters, the second element finds no
    // closing word and the part fails.
    const RuleExpr body = until(w(word), 20) >> w(word);
    return named.Make(name, lineBreakFirst
                                ? !SkipNewLine >> assign(tokenClass, false) >> body
                                : assign(tokenClass, false) >> !SkipNewLine >> body);
  };
  // Lanes and alleys take the optional line break before the class is assigned; the sections and
  // HAMATOURule below take it afterwards.
  const RuleExpr Lane = part("RuleLaneAsDepStreet", TOKEN_CLASS_DEPST, K::g_kusXIANTrad, true);
  const RuleExpr Alley = part("RuleAlleyAsDepStreet", TOKEN_CLASS_DEPST2, K::g_kusNONGTrad, true);
  // The three section rules read the same text and differ only in class, which tells what the
  // section follows: Section1 a street, Section2 a lane, Section3 an alley. Section3 may also
  // stand alone.
  const RuleExpr Section1 = part("RuleSection1", TOKEN_CLASS_NR2, K::g_kusDUANTrad, false);
  const RuleExpr Section2 = part("RuleSection2", TOKEN_CLASS_NR3, K::g_kusDUANTrad, false);
  const RuleExpr Section3 = part("RuleSection3", TOKEN_CLASS_NR4, K::g_kusDUANTrad, false);
  const RuleExpr HAMATOURule = part("HAMATOURule", TOKEN_CLASS_NR1, K::g_kusHAOMATOU, false);
  const RuleExpr& S = RuleStreet;
  // The groups are optional steps of one sequence, not alternatives, so a later group can still
  // add to what an earlier one took. They run from the fullest chain to single parts: a short
  // group placed first would take the street and cut it off from its lane or section. Street, lane
  // and alley without a section fail the first three groups and match the fourth. Since a sequence
  // of optional steps would also accept no text, atLeast(1) closes it with a minimum length.
  const RuleExpr RuleStreetTWN = named.Make(
      "RuleStreetTWN",
      !PostalCodePrefix >> info("RuleStreetTWN", 3, "R") >>
          !(S >> Section1 >> Lane >> Alley) >> !(S >> Lane >> Section2 >> Alley) >>
          !(S >> Lane >> Alley >> Section3) >> !(S >> Lane >> Alley) >> !(S >> Section1 >> Lane) >>
          !(S >> Section1 >> Alley) >> !(S >> Lane) >> !(S >> Alley) >> !(S >> Section1) >> !S >>
          !(Lane >> Section2 >> Alley) >> !(Lane >> Alley >> Section3) >> !(Lane >> Alley) >>
          !(Lane >> Section2) >> !(Alley >> Section3) >> !Lane >> !Alley >> !Section3 >>
          !(HAMATOURule ^ RestStreet) >> atLeast(1));

  // The Chinese street forms.
  const RuleExpr HnoNumber =
      named.Make("HnoNumber", (assign(TOKEN_CLASS_HNO, false) || info("Street_0_1", 2, "M")) >>
                                  number(5));
  const RuleExpr FENGJING_RULE = named.Make("FENGJING_RULE", w(m_usFENGJING));
  // Lets a road word continue into a village part: a piece with 村, limit 2, and then one with 厝,
  // limit 3.
  const RuleExpr CUN_CUO = named.Make("CUN_CUO", prefix(2, m_usCUN) >> prefix(3, m_usCUO));
  // Keeps a section tail with the road, as in 路北段, or 路段 without a direction.
  const RuleExpr GEODIR_DUAN = named.Make("GEODIR_DUAN", !direction() >> w(m_usDUAN));
  // The number is only looked at: in 路新号12 the street keeps 新号 and 12 stays unread.
  const RuleExpr XINHAO_NUMBER = named.Make("XINHAO_NUMBER", w(m_usXINHAO) >> ++number(5));
  // Common start of Street_1 and Rule4 to Rule10. The street class is assigned before the optional
  // postal code, which brings its own class; Street_0 and Street_2 place the postal code ahead of
  // their head instead.
  const auto lead = [&](const char* name, std::int32_t weight, const char* flags) {
    return head(TOKEN_CLASS_STREET, name, weight, flags) >> !SkipNewLine >> !PostalCodePrefix;
  };
  // Used as an extra stop, so that a name does not run across a number. In 安5桥 the run of Rule5
  // stops at 5, where 桥 does not match, and the rule fails; 安桥 matches.
  const auto numberOrBlank = [&] { return number(5) ^ kanji() ^ exact(Keyword(u" ")); };
  // The run stops only at a 峪 that has a number behind it, so an earlier 峪 stays in the name. 南峪3组
  // splits into 南, 峪, 3 and 组.
  const RuleExpr Rule4 = named.Make(
      "Rule4", lead("Street_4", 3, "MR") >> until(w(m_usYU) >> (number(4) ^ kanji()), 15) >>
                   (w(m_usYU) >> (number(4) ^ kanji()) >> w(m_usZU)));
  const RuleExpr Rule5 = named.Make(
      "Rule5", lead("Street_5", 2, "M") >> until(w(m_usQIAO) ^ numberOrBlank(), 15) >> w(m_usQIAO));
  // The text after 张郭 is read up to a number or blank, 15 characters at most; the second
  // alternative accepts 张郭 on its own.
  const RuleExpr Rule6 = named.Make(
      "Rule6", lead("Street_6", 2, "L") >> RuleExpr::Of(SkipSpaces()) >>
                   ((w(m_usZHANGGUO) >> until(numberOrBlank(), 15)) ^ w(m_usZHANGGUO)));
  const RuleExpr Rule7 = named.Make(
      "Rule7",
      lead("Street_7", 2, "M") >> until(w(m_usZHUANG) ^ numberOrBlank(), 15) >> w(m_usZHUANG));
  // A fixed frame with only the number free, as in 第5技校.
  const RuleExpr Rule8 = named.Make(
      "Rule8", lead("Street_8", 2, "LR") >> w(m_usDI) >> number(5) >> w(m_usJIXIAO));
  const RuleExpr Rule9 = named.Make(
      "Rule9",
      lead("Street_9", 2, "LR") >> w(m_usDISHUI_JU) >> number(5) >> prefix(4, m_usJIASHU_LOU));
  const RuleExpr Rule10 = named.Make("Rule10", lead("Street_10", 2, "LR") >> w(K::g_kusBAISAN));

  // Where the name in Street_0 may stop; Street0EndWord then has to match at the same place. 园
  // appears only here, so a run that reaches it ends without a match. 巷子 before 村 is refused by
  // both 巷 alternatives: in 大巷子村 the run goes on through 大巷子 and stops at 村. 里 counts only with a
  // number behind it and is otherwise part of the name.
  const RuleExpr Street0StopWord =
      w(m_usDAOJIAOKOU) ^ w(m_usDUAN) ^ w(m_usMATOU) ^ w(m_usHUTONG) ^ w(m_usSHAN) ^
      (w(m_usJIE) >> !w(m_usCUN)) ^ w(m_usCUO) ^ w(m_usCUN) ^
      (w(m_usXIANGZI) >> ++~w(m_usCUN)) ^ (++~w(m_usXIANGZI) >> w(m_usXIANG)) ^
      (w(m_usLI) >> ++number(5)) ^ w(m_usYUAN);
  // Consumes the word the run stopped at, with the tails that still belong to the street. After 巷
  // a numbered second lane is taken along: 北大巷5巷 gives the run 北大, then 巷, then 5巷. 路 is absent
  // from both lists because Street_2 handles it. When adding an ending, enter it in both lists, or
  // the run will not stop for it.
  const RuleExpr Street0EndWord =
      w(m_usDAOJIAOKOU) ^ w(m_usDUAN) ^ w(m_usMATOU) ^ w(m_usHUTONG) ^ w(m_usSHAN) ^
      (w(m_usJIE) >> !(w(m_usCUN) ^ w(m_usDAO) ^ w(m_usLAO))) ^ w(m_usCUO) ^
      (w(m_usCUN) >>
       !(prefix(4, m_usDAJIE) ^ (prefix(7, m_usTUN) >> !prefix(4, m_usTUN)))) ^
      (w(m_usLI) >> ++number(5)) ^ (w(m_usXIANGZI) >> !w(m_usJIE)) ^
      (w(m_usXIANG) >> !((number(5) ^ kanji()) >> w(m_usXIANG)));
  // The run stops at the first number, and 条 must follow that number directly: 北新5条 splits into
  // 北新, 5 and 条.
  const RuleExpr Street_1 = lead("Street_1", 3, "MR") >> until(number(5) ^ kanji(), 20) >>
                            (number(5) ^ kanji()) >> w(m_usTIAO);
  // Reads a road closed by 路 or 道, with an optional house number in front. The postal code is
  // tried before that number, so 123 ahead of the street is read as a postal code while 12 falls
  // to HnoNumber. 12中山路北段 gives 12, the run 中山, then 路 and the tail 北段. After 道 a direction is
  // taken only if a number follows, and that number stays unread.
  const RuleExpr Street_2 =
      !SkipNewLine >> !PostalCodePrefix >> !HnoNumber >> head(TOKEN_CLASS_STREET, "Street_2", 3, "MR") >>
      !SkipNewLine >> until(w(m_usDIANLU) ^ w(m_usLU) ^ w(m_usDAO), 20) >>
      ((w(m_usLU) >> !(CUN_CUO ^ GEODIR_DUAN ^ XINHAO_NUMBER)) ^
       (w(m_usDAO) >> !(direction() >> ++number(5)) >> !(FENGJING_RULE ^ CUN_CUO)));
  const RuleExpr Street_0 = !PostalCodePrefix >> !HnoNumber >>
                            head(TOKEN_CLASS_STREET, "Street_0", 3, "R") >> !SkipNewLine >>
                            until(Street0StopWord, 20) >> Street0EndWord;

  // The first five rules carry weight 3 and the last six weight 2; keep a new rule within its
  // weight group.
  for (const RuleExpr* item : {&RuleStreetTWN, &Street_1, &Street_2, &Rule4, &Street_0, &Rule5,
                               &Rule6, &Rule7, &Rule8, &Rule9, &Rule10}) {
    stack.Push(item->Handle());
  }
  return true;
}

// Goes through the words in the order of their definitions, each under its member's name, so a
// word added above needs its own entry here.
void StreetGrammarTWN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_usDUAN,
                   "\"DUAN\" Hanzi, section", "m_usDUAN");
  RegisterConstant(registry, m_usLU,
                   "\"LU\" Hanzi, Road", "m_usLU");
  RegisterConstant(registry, m_usDAO,
                   "\"DAO\" Hanzi, Road", "m_usDAO");
  RegisterConstant(registry, m_usMATOU,
                   "\"MATOU\" Hanzi, Pier", "m_usMATOU");
  RegisterConstant(registry, m_usLI,
                   "\"LI\" Hanzi, In", "m_usLI");
  RegisterConstant(registry, m_usSHAN,
                   "\"SHAN\" Hanzi, Hill", "m_usSHAN");
  RegisterConstant(registry, m_usJIE,
                   "\"JIE\" Hanzi, Street", "m_usJIE");
  RegisterConstant(registry, m_usCUO,
                   "\"CUO\" Hanzi, House", "m_usCUO");
  RegisterConstant(registry, m_usDAOJIAOKOU,
                   "\"DAOJIAOKOU\" Hanzi,Road junction", "m_usDAOJIAOKOU");
  RegisterConstant(registry, m_usKOU,
                   "\"KOU\" Hanzi, Mouth", "m_usKOU");
  RegisterConstant(registry, m_usWANG,
                   "\"WANG\" Hanzi, King", "m_usWANG");
  RegisterConstant(registry, m_usHU,
                   "\"HU\" Hanzi, Hu", "m_usHU");
  RegisterConstant(registry, m_usTIAO,
                   "\"TIAO\" Hanzi, Article", "m_usTIAO");
  RegisterConstant(registry, m_usBEI,
                   "\"BEI\" Hanzi, North", "m_usBEI");
  RegisterConstant(registry, m_usNAN,
                   "\"NAN\" Hanzi, South", "m_usNAN");
  RegisterConstant(registry, m_usXI,
                   "\"XI \" Hanzi, Western", "m_usXI");
  RegisterConstant(registry, m_usCUN,
                   "\"CUN\", Hanzi, Village", "m_usCUN");
  RegisterConstant(registry, m_usFENGJING,
                   "\"FENGJING\" Hanzi, Landscape", "m_usFENGJING");
  RegisterConstant(registry, m_usDIANLU,
                   "\"DIANLU\" Hanzi, Circuit", "m_usDIANLU");
  RegisterConstant(registry, m_usYUAN,
                   "\"YUAN\" Hanzi, Park or Garden ", "m_usYUAN");
  RegisterConstant(registry, m_usHAO,
                   "\"HAO\" Hanzi, Number", "m_usHAO");
  RegisterConstant(registry, m_usDAJIE,
                   "\"DAJIE\" Hanzi, Avenue", "m_usDAJIE");
  RegisterConstant(registry, m_usHUTONG,
                   "\"HUTONG\" Hanzi, Alley", "m_usHUTONG");
  RegisterConstant(registry, m_usQU,
                   "\"QU\", district or area", "m_usQU");
  RegisterConstant(registry, m_usXIANG,
                   "\"XIANG\" Hanzi, Lane", "m_usXIANG");
  RegisterConstant(registry, m_usYU,
                   "\"YU\" Hanzi, Valley", "m_usYU");
  RegisterConstant(registry, m_usZU,
                   "\"ZU\" Hanzi, Group", "m_usZU");
  RegisterConstant(registry, m_usQIAO,
                   "\"QIAO\" Hanzi, Bridge", "m_usQIAO");
  RegisterConstant(registry, m_usZHANGGUO,
                   "\"ZHANGGUO\" Hanzi", "m_usZHANGGUO");
  RegisterConstant(registry, m_usZHUANG,
                   "\"ZHUANG\" Hanzi, Village", "m_usZHUANG");
  RegisterConstant(registry, m_usXIANGZI,
                   "\"XIANGZI\" Hanzi, Alley", "m_usXIANGZI");
  RegisterConstant(registry, m_usTUN,
                   "\"TUN\" Hanzi, Village", "m_usTUN");
  RegisterConstant(registry, m_usLAO,
                   "\"LAO\" Hanzi, Old", "m_usLAO");
  RegisterConstant(registry, m_usDI,
                   "\"DI\" Hanzi, Section", "m_usDI");
  RegisterConstant(registry, m_usJIXIAO,
                   "\"JIXIAO\" Hanzi, Technical School", "m_usJIXIAO");
  RegisterConstant(registry, m_usDISHUI_JU,
                   "\"DISHUI_JU\" Hanzi, Local Taxation Bureau", "m_usDISHUI_JU");
  RegisterConstant(registry, m_usJIASHU_LOU,
                   "\"JIASHU_LOU\" Hanzi, Family Member Floor", "m_usJIASHU_LOU");
  RegisterConstant(registry, m_usXINHAO,
                   "\"XINHAO\" Hanzi, New Number", "m_usXINHAO");
  // The traditional-character words read through `K` are entered as one group.
  registry.RegisterTaiwanStreetKeywords();
}

}  // namespace QV
