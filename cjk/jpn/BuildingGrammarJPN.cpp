// The rules of BuildingGrammarJPN.

#include "cjk/jpn/BuildingGrammarJPN.h"

#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "cjk/jpn/hints/JapaneseBuildingHints.h"
#include "cjk/jpn/hints/JapaneseBuildingKeywords.h"
#include "cjk/jpn/hints/JapaneseHouseNumberKeywords.h"
#include "cjk/jpn/hints/OpenBrackets.h"

namespace QV {

// Defines how a building name is recognised in a Japanese address and enters the words this needs
// in the keyword registry. BuildRules first makes small helper rules for numbers, spaces and
// endings, then combines them into eight building rules and pushes those onto the caller's stack.
// Each building rule opens with a head that sets the building token class and a matching weight.
// The word constants are built at library load, so neither method may run during the static
// initialisation of another source file.
const UniString BuildingGrammarJPN::m_sNaiKanji = Keyword(u"内");
const UniString BuildingGrammarJPN::m_sDanChi = Keyword(u"団地");
const UniString BuildingGrammarJPN::m_usDAI = Keyword(u"第");
// Full-width letters, which are different code units from ASCII "MS"; Rule3 therefore lists both
// spellings.
const UniString BuildingGrammarJPN::m_usMS = Keyword(u"\uFF2D\uFF33");
const UniString BuildingGrammarJPN::m_usBIRU = Keyword(u"ビル");
const UniString BuildingGrammarJPN::m_usBANKAN_KANA = Keyword(u"バンカン");
const UniString BuildingGrammarJPN::m_usBANKAN = Keyword(u"番館");
const UniString BuildingGrammarJPN::m_usGOTO = Keyword(u"号棟");
const UniString BuildingGrammarJPN::m_usGOTO_KANA = Keyword(u"ゴウトウ");
const UniString BuildingGrammarJPN::m_usTO = Keyword(u"棟");
const UniString BuildingGrammarJPN::m_usTO_KANA = Keyword(u"トウ");
const UniString BuildingGrammarJPN::m_usGOSHITSU = Keyword(u"号室");
const UniString BuildingGrammarJPN::m_usGOSHITSU_KANA = Keyword(u"ゴウシツ");
const UniString BuildingGrammarJPN::m_usRO = Keyword(u"ロ");
const UniString BuildingGrammarJPN::m_usRERUKO = Keyword(u"レルコ");
// Also the first character of トウ, the kana for 棟, but a separate constant because Rule5 needs this
// single character as the end of a split word.
const UniString BuildingGrammarJPN::m_usTO2_KANA = Keyword(u"ト");
const UniString BuildingGrammarJPN::m_usKANA_SPACE = Keyword(u"\u3000");
const UniString BuildingGrammarJPN::m_usPostalSign = Keyword(u"\u3012");
// The katakana long-vowel mark, which looks like a hyphen but belongs to the word before it;
// HyphenNotKanaHyphen tells the two apart.
const UniString BuildingGrammarJPN::m_usHYPHEN_KANA = Keyword(u"\u30FC");

// Builds in dependency order, because a helper must exist before a later rule can call Ref() on
// it. In the expressions ^ separates alternatives and >> joins a sequence; C++ binds >> tighter
// than ^, so alternatives inside a sequence need their own parentheses. A leading ++ only looks
// ahead, and ++~ refuses what follows.
bool BuildingGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using namespace JapaneseBuildingHints;
  const JapaneseRuleBuilder b(rules);
  // The weight ranks the rules: perfect for those tied to a fixed pattern, maybe for the broader
  // building-word rules, guess for the Latin one.
  const auto head = [&b](const char* name, std::int32_t weight) {
    return b.Head(TOKEN_CLASS_BLDG,
                  b.Info(name).SetMatchingWeight(weight).SetRightMatch(true));
  };
  const auto hint = [&b]() {
    return b.List(s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, true);
  };
  // Unlike hint, which needs the building word at the current position, this also takes the text
  // in front of it, within a limit of 100.
  const auto throughHint = [&b]() {
    return b.WithPrefix(100, s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, true);
  };
  const auto openBracket = [&b]() { return b.List(s_akusOpenBrackets, s_stOpenBracketsLen, true); };
  const auto atLeast3 = [&b]() { return b.MinMax(3, JapaneseRuleBuilder::kNoUpperBound); };
  const auto postalSign = [&b]() { return b.Word(m_usPostalSign); };

  const JapaneseNamedRule SPACE(rules, "SPACE",
                                b.Word(u" ", true, false) ^ b.Word(m_usKANA_SPACE, true, false));
  const JapaneseNamedRule TO_CJK(rules, "TO_CJK", b.Word(m_usTO) ^ b.Word(m_usTO_KANA));
  const JapaneseNamedRule GOTO_CJK(rules, "GOTO_CJK", b.Word(m_usGOTO) ^ b.Word(m_usGOTO_KANA));
  const JapaneseNamedRule BANKAN_CJK(rules, "BANKAN_CJK",
                                     b.Word(JapaneseBuildingKeywords::g_kusBANKAN) ^
                                         b.Word(JapaneseBuildingKeywords::g_kusBANKAN_KANA));
  // In "A-12号棟" the optional "A-" is taken, then 12, then 号棟. In "B 12" the letter is taken and
  // the space and number are only looked at, so 12 stays for a later token; a following "-CHOME"
  // refuses it.
  const JapaneseNamedRule BuildingNumber(
      rules, "BuildingNumber",
      ((!(b.Alpha() >> b.Hyphen()) >> b.MaxNumber(5)) ^ b.Alpha()) >>
          (GOTO_CJK.Ref() ^ TO_CJK.Ref() ^ BANKAN_CJK.Ref() ^
           ++(SPACE.Ref() >> b.MaxNumber(5) >> ++~(b.Hyphen() >> b.Word(u"CHOME")))));
  const JapaneseNamedRule GOSHITSU_CJK(rules, "GOSHITSU_CJK",
                                       b.Word(m_usGOSHITSU) ^ b.Word(m_usGOSHITSU_KANA));
  const JapaneseNamedRule SkipNewLine(rules, "SkipNewLine",
                                      Skip(b.Word(u"\r\n") ^ b.Word(u"\n")));
  // The optional parts are nested, so a third number is accepted only after a second: "1", "1-2"
  // and "1-2-3" all match.
  const JapaneseNamedRule NUMBER(
      rules, "NUMBER",
      b.MaxNumber(5) >>
          !(b.Hyphen() >> b.MaxNumber(4) >> !(b.Hyphen() >> b.MaxNumber(4))));
  const JapaneseNamedRule NUMBER_TO(rules, "NUMBER_TO",
                                    b.Hyphen() >> b.MaxNumber(5) >> TO_CJK.Ref());
  // The refusal comes first, so the long mark that ends タワー is not read as a hyphen in front of a
  // number.
  const JapaneseNamedRule HyphenNotKanaHyphen(rules, "HyphenNotKanaHyphen",
                                              ++~b.Word(m_usHYPHEN_KANA) >> b.Hyphen());
  const JapaneseNamedRule SPACE_ALPHA(
      rules, "SPACE_ALPHA",
      (SPACE.Ref() >> !(b.Alpha() >> SPACE.Ref())) ^ (b.Alpha() >> SPACE.Ref()));
  const JapaneseNamedRule APT_NUMBER(rules, "APT_NUMBER",
                                     ++b.Latin() >> b.Word(u"APT") >> NUMBER.Ref());
  // The hyphen is required here: "A-12" and "A-12-3" match, "A12" does not.
  const JapaneseNamedRule ALPHA_NUMBER(
      rules, "ALPHA_NUMBER",
      b.Alpha() >> (b.Hyphen() >> b.MaxNumber(4) >> !(b.Hyphen() >> b.MaxNumber(4))));
  const JapaneseNamedRule NUMBER_CHOME(
      rules, "NUMBER_CHOME", b.MaxNumber(5) >> b.Word(JapaneseHouseNumberKeywords::g_kusChome));
  const JapaneseNamedRule COMMA(rules, "COMMA", b.Word(u",") ^ b.Word(u";"));

  // Rule0: a name with a building word. H opens the token and refuses a
  // romanised house number or APT; A is a name before a building word, B
  // building words only, C a building word at the start with a name part
  // that stops before G where one of the endings F follows.
  const RuleExpr H = head("Building0a", kJapaneseMatchMaybe) >> !SkipNewLine.Ref() >>
                     !Skip(COMMA.Ref()) >>
                     ++~(++b.Latin() >> (NUMBER.Ref() ^ ALPHA_NUMBER.Ref())) >>
                     ++~(b.Word(u"APT") >> ++(SPACE.Ref() ^ b.MaxNumber(5)));
  // The scan halts before a building word led by a number or spaces, or before a comma. A comma is
  // refused right afterwards, so a name cannot run across one. NUMBER_CHOME is refused after the
  // building word because such a number starts the house number.
  const RuleExpr A =
      b.Until(~((b.MaxNumber(4) >> hint()) ^ (b.Spaces() >> hint()) ^ COMMA.Ref()), 100, true) >>
      ++~APT_NUMBER.Ref() >> ++~b.Word(JapaneseBuildingKeywords::g_kusKENKYUJO) >>
      ++~COMMA.Ref() >> ++~(b.Latin() >> b.Word(u"-DO")) >> throughHint() >>
      !(!SPACE_ALPHA.Ref() >> hint()) >> atLeast3() >> ++~NUMBER_CHOME.Ref() >>
      !(BuildingNumber.Ref() ^ (++~(b.Latin() >> SPACE.Ref()) >> b.Alpha() >> ++b.Hyphen()) ^
        (!(b.Latin() >> SPACE.Ref()) >> b.Alpha() >> ++b.Eol()));
  // Has neither the length check nor the building number of A, so only the optional endings of
  // Rule0 can follow its building word.
  const RuleExpr B = b.Until(++~b.MaxNumber(4) >> hint(), 100, true) >> ++~APT_NUMBER.Ref() >>
                     throughHint();
  const RuleExpr D = ++~(b.Latin() >> SPACE.Ref() >> b.MaxNumber(5));
  // G is where the name part in C stops, while F below is what must then follow. They differ on
  // purpose of use: G holds a bare end of line and F does not, so a name that merely runs to the
  // end is not added.
  const RuleExpr G =
      (((!b.Hyphen() >> b.MaxNumber(5)) ^ b.Alpha()) >> GOSHITSU_CJK.Ref()) ^
      (!b.Hyphen() >> b.MaxNumber(5) >> b.Eol()) ^ (HyphenNotKanaHyphen.Ref() >> b.MaxNumber(5)) ^
      b.Eol() ^ postalSign() ^ (++~b.Latin() >> SPACE.Ref()) ^ APT_NUMBER.Ref() ^
      (openBracket() >> b.MaxNumber(5)) ^
      ((++b.Latin() >> b.Word(u"NO.")) ^ (b.Word(u" NO", true, false) >> b.MaxNumber(5)));
  const RuleExpr F =
      (!b.Hyphen() >> (b.MaxNumber(5) ^ b.Alpha()) >> GOSHITSU_CJK.Ref()) ^
      (!b.Hyphen() >> b.MaxNumber(5) >> b.Eol()) ^ (HyphenNotKanaHyphen.Ref() >> b.MaxNumber(5)) ^
      postalSign() ^ SPACE.Ref() ^ openBracket() ^
      ((++b.Latin() >> b.Word(u"NO.")) ^ b.Word(u"NO "));
  // For "ビル東101号室" the name part takes 東, stops before 101号室 and F confirms the room number
  // without consuming it. ビル has its own alternative, which carries no length check.
  const RuleExpr C = head("Building0b", kJapaneseMatchMaybe) >>
                     ((hint() >> atLeast3() >> !(hint() >> atLeast3())) ^ b.Word(m_usBIRU)) >>
                     !(BuildingNumber.Ref() ^ (D >> b.Until(~G, 20, false) >> ++F));
  // The parentheses let H guard all three forms; without them it would lead only A. An ending such
  // as "-5棟" is absorbed through NUMBER_TO.
  const JapaneseNamedRule Rule0(
      rules, "Rule0",
      H >> (A ^ B ^ C) >> !b.Word(m_sNaiKanji) >> !NUMBER_TO.Ref() >> !b.Word(u"."));

  const JapaneseNamedRule Rule1(rules, "Rule1",
                                head("Building1", kJapaneseMatchMaybe) >> !SkipNewLine.Ref() >>
                                    !b.MaxNumber(4) >> b.WithPrefix(100, m_sDanChi));
  const JapaneseNamedRule Rule2(rules, "Rule2",
                                head("Building2", kJapaneseMatchMaybe) >> !SkipNewLine.Ref() >>
                                    (b.Word(u"B") ^ b.Word(u"Ｂ")) >> b.MaxNumber(5));
  // Reads "第3MS" as 第, a number and the closing word; text may precede 第 within a limit of 20.
  const JapaneseNamedRule Rule3(
      rules, "Rule3",
      head("Building3", kJapaneseMatchPerfect) >> !SkipNewLine.Ref() >>
          b.WithPrefix(20, m_usDAI) >> b.MaxNumber(4) >>
          (b.Word(m_usMS) ^ b.Word(u"MS") ^ b.Word(JapaneseBuildingKeywords::g_kusSAKURASHO)));
  // In "サクラ3番館" the scan stops before 3, so the number is still there for the next step.
  const JapaneseNamedRule Rule4(
      rules, "Rule4",
      head("Building4", kJapaneseMatchPerfect) >> !SkipNewLine.Ref() >>
          b.Until(~b.MaxNumber(5), 20, true) >> b.MaxNumber(5) >>
          (b.Word(m_usBANKAN_KANA) ^ b.Word(m_usBANKAN)));
  // ローレルコート is cut at its two long marks and Hyphen is put in their place, so the word is matched
  // by its pieces ロ, レルコ and ト.
  const JapaneseNamedRule Rule5(
      rules, "Rule5",
      head("Building5", kJapaneseMatchPerfect) >> !SkipNewLine.Ref() >> b.Word(m_usRO) >>
          b.Hyphen() >> b.Word(m_usRERUKO) >> b.Hyphen() >> b.Word(m_usTO2_KANA) >>
          b.Until(~b.MaxNumber(5), 20, true));
  // "3棟" counts only when the text after it fits: both closing conditions look ahead, so a space,
  // postal sign or final number stays unread.
  const JapaneseNamedRule Rule6(
      rules, "Rule6",
      head("Building5", kJapaneseMatchPerfect) >> (b.MaxNumber(5) ^ b.Alpha()) >> TO_CJK.Ref() >>
          ++~b.Number(7, true) >>
          ++(b.Eol() ^ SPACE.Ref() ^ postalSign() ^ (b.MaxNumber(5) >> b.Eol())));
  // In "SUN PALACE, X" the optional part takes "SUN ", the second scan takes PALACE and the comma
  // closes the name. Both scans stop at a digit, so "SUN 5, X" fails for want of a comma there. A
  // comma at the end of the line or before a postal sign is refused.
  const JapaneseNamedRule Rule1L(
      rules, "Rule1L",
      head("Building1L ", kJapaneseMatchGuess) >> b.Latin() >> !SkipNewLine.Ref() >>
          !(b.Until(~(b.MaxNumber(5) ^ b.Word(u",") ^ SPACE.Ref()), 20, true) >> SPACE.Ref()) >>
          b.Until(~(b.MaxNumber(5) ^ b.Word(u",")), 20, true) >> b.Word(u",") >>
          ++~(b.Eol() ^ postalSign()));

  // Only the building rules go onto the stack; the helpers are reached through Ref(). A new
  // building rule has no effect until it is pushed here.
  Rule0.PushOnto(stack);
  Rule1.PushOnto(stack);
  Rule2.PushOnto(stack);
  Rule3.PushOnto(stack);
  Rule4.PushOnto(stack);
  Rule5.PushOnto(stack);
  Rule6.PushOnto(stack);
  Rule1L.PushOnto(stack);
  return true;
}

// Enters the words defined above, then has the registry add the shared building keywords and the
// sorted hint list that the rules also read. The open brackets and the chome word are used by the
// rules too but are not entered here.
void BuildingGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_sNaiKanji, "NAI Kanji = \"in a\",\"within the\"", "m_sNaiKanji");
  RegisterConstant(registry, m_sDanChi,
                   "\"Danchi\" Kanji = Apartment complex or housing complex", "m_sDanChi");
  RegisterConstant(registry, m_usDAI, "\"DAI\" Kanji, No", "m_usDAI");
  RegisterConstant(registry, m_usMS, "\"MS\" Fullwidth", "m_usMS");
  RegisterConstant(registry, m_usBIRU, "\"BIRU\" Katakana", "m_usBIRU");
  RegisterConstant(registry, m_usBANKAN_KANA, "\"BANKAN_KANA\" Kana, Number + Building",
                   "m_usBANKAN_KANA");
  RegisterConstant(registry, m_usBANKAN, "\"BANKAN\" Kanji, Number + Building", "m_usBANKAN");
  RegisterConstant(registry, m_usGOTO, "\"GOTO\" Kanji, Building Number", "m_usGOTO");
  RegisterConstant(registry, m_usGOTO_KANA, "\"GOTO_KANA\" Kana, Building Number",
                   "m_usGOTO_KANA");
  RegisterConstant(registry, m_usTO, "\"TO\" Kanji, Building", "m_usTO");
  RegisterConstant(registry, m_usTO_KANA, "\"TO_KANA\" Kana, Building", "m_usTO_KANA");
  RegisterConstant(registry, m_usGOSHITSU, "\"GOSHITSU\" Kanji, Room Number", "m_usGOSHITSU");
  RegisterConstant(registry, m_usGOSHITSU_KANA, "\"GOSHITSU_KANA\" Kanji, Room Number",
                   "m_usGOSHITSU_KANA");
  RegisterConstant(registry, m_usRO, "\"RO_KANA\" Kana", "m_usRO");
  RegisterConstant(registry, m_usRERUKO, "\"RERUKO_KANA\" Kana", "m_usRERUKO");
  // The description repeats the "TO_KANA" given for トウ, so only the last argument tells the two
  // entries apart.
  RegisterConstant(registry, m_usTO2_KANA, "\"TO_KANA\" Kana", "m_usTO2_KANA");
  RegisterConstant(registry, m_usKANA_SPACE, "\"KANA_SPACE\"", "m_usKANA_SPACE");
  RegisterConstant(registry, m_usPostalSign, "\"PostalSign\" Kanji, Postal sign",
                   "m_usPostalSign");
  RegisterConstant(registry, m_usHYPHEN_KANA, "\"HYPHEN_KANA\"", "m_usHYPHEN_KANA");
  registry.RegisterJapaneseBuildingKeywords();
  registry.RegisterBuildingHintsSorted();
}

}  // namespace QV
