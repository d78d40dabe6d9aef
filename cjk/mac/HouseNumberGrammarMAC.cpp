// The rules of HouseNumberGrammarMAC.

#include "cjk/mac/HouseNumberGrammarMAC.h"

#include "cjk/chn/keywords/ChineseBuildingNameKeywords.h"
#include "cjk/chn/keywords/ChineseHouseNumberKeywords.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseBuildingKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// Builds six alternative rules for a house number, each yielding one token opened by the shared
// head. Small named rules for letters, number signs and blanks come first, because the larger ones
// are put together from them. Most of the work lies in telling a house number from a building,
// block or unit number: after the digits, lookaheads test for building words and refuse the match
// without taking any text. The finished rules are then pushed in an order of their own.
bool HouseNumberGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  namespace K = ChineseHouseNumberKeywords;
  const auto word = [&](const UniString& w) {
    return RuleExpr::Of(ExtractWord(rules, w, true, true));
  };
  const auto text = [&](const char16_t* w) { return word(Keyword(w)); };
  // The space words: no white space is skipped before them.
  const auto bare = [&](const UniString& w) {
    return RuleExpr::Of(ExtractWord(rules, w, true, false));
  };
  // House numbers have up to five digits here; the rules that use digitsOrKanji take Chinese
  // numerals as well.
  const auto number = [] { return RuleExpr::Of(ExtractMaxNumber(5, true, false, false)); };
  const auto kanji = [] { return RuleExpr::Of(ExtractKanjiNumber(false)); };
  const auto letter = [] { return RuleExpr::Of(ExtractAlphaLetter(true)); };
  const auto hyphen = [] { return RuleExpr::Of(ExtractHyphen()); };
  const auto eol = [&] { return RuleExpr::Of(EolMatch(rules, true)); };
  // What may follow a letter: the line's end, a blank, a line break or a number.
  const auto afterLetter = [&] {
    return eol() ^ bare(Keyword(u" ")) ^ text(u"\r\n") ^ text(u"\n") ^ number();
  };

  NamedRule skipNewLine(rules, "SkipNewLine");
  skipNewLine.AssignHandle(Skip(text(u"\r\n") ^ text(u"\n")).Handle());
  NamedRule letterRule(rules, "Letter");
  // One or two letters count just when something that can end them follows. "12AB" at the end of a
  // line passes; in "12ABC" the C stands after two letters, so none of them is taken. The
  // lookahead leaves the blank or number for the next step.
  letterRule.AssignHandle((letter() >> !letter() >> ++afterLetter()).Handle());
  NamedRule hao(rules, "HAO");
  hao.AssignHandle((word(K::g_kusHAO2) ^ word(K::g_kusHAO)).Handle());
  NamedRule space(rules, "SPACE");
  // Both blanks are read without skipping white space, which would otherwise swallow the very
  // character looked for.
  space.AssignHandle((bare(Keyword(u" ")) ^ bare(K::g_kusKANA_SPACE)).Handle());
  NamedRule hyphenAlpha(rules, "HYPHEN_ALPHA");
  // Takes a single letter: "-A" matches, "-AB" doesn't, as another letter follows directly. The
  // word after it is optional and becomes part of the number.
  hyphenAlpha.AssignHandle((hyphen() >> letter() >> (++afterLetter() ^ ++~letter()) >>
                            !word(K::g_kusDIXIA))
                               .Handle());
  NamedRule haoLou(rules, "HAOLOU");
  // Used just in refusals: a number followed by one of these words is a building number, so each
  // rule that could mistake it for a house number tests for them first.
  haoLou.AssignHandle(
      (word(K::g_kusHAOLOU) ^ word(ChineseBuildingKeywords::g_kusHAOLOU2)).Handle());
  const RuleExpr Letter = RuleExpr::Of(letterRule);
  const RuleExpr HAO = RuleExpr::Of(hao);
  const RuleExpr SPACE = RuleExpr::Of(space);
  const RuleExpr HAOLOU = RuleExpr::Of(haoLou);
  const UniString& zuo = ChineseBuildingNameKeywords::g_kusZUO;

  // The middle match is asked for by HouseNumber_5 alone; weight, left and right match are the
  // same for all six.
  const auto head = [&](const char* name, bool middle) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(3)
        .SetLeftMatch(true)
        .SetMiddleMatch(middle)
        .SetRightMatch(true);
    return (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_HNO, false)) || RuleExpr::Of(info)) >>
           !RuleExpr::Of(skipNewLine);
  };
  const auto digitsOrKanji = [&] { return number() ^ kanji(); };

  // Digits with letters, "BIS", a second number or a hyphenated part.
  const RuleExpr firstNumber = number() >> ++~(letter() >> word(zuo)) >> !Letter;
  // What makes the number before it something other than a house number. A number sign alone
  // doesn't: it must be followed by one of two words, and the second of these counts just before a
  // blank or the line's end.
  const RuleExpr buildingWord =
      HAOLOU ^ (HAO >> (word(K::g_kusYUAN) ^ (word(K::g_kusDIXIA) >> (eol() ^ SPACE)))) ^
      word(K::g_kusZU) ^ word(K::g_kusCHUANG) ^ word(K::g_kusDONG) ^ word(zuo);
  // Every part after the first number is optional, so a bare "12" matches. In "12BIS" the letter
  // step fails, since S follows B and I, and the whole word is left for the BIS step. In "12-14"
  // at a line's end the hyphen group with the end check takes "-14"; in "12-14號" that group fails
  // and the next one takes the hyphen, 14 and the sign.
  const RuleExpr HouseNumber_0 =
      head("HouseNumber_0", false) >> firstNumber >> ++~buildingWord >>
      !(text(u"BIS") >> ++~letter()) >> !(number() >> Letter) >> !(hyphen() >> number() >> eol()) >>
      !((hyphen() >> digitsOrKanji() >> !HAO) ^ HAO) >> !RuleExpr::Of(hyphenAlpha);
  // A number and "号" or "號", or "新" before a blank or the line's end.
  const RuleExpr HouseNumber_1 =
      head("HouseNumber_1", false) >> digitsOrKanji() >> ++~HAOLOU >>
      ((!letter() >> (word(K::g_kusHAO) ^ word(K::g_kusHAO2)) >>
        ++~(word(K::g_kusYUAN) ^ word(K::g_kusDIXIA)) >> !word(K::g_kusFU)) ^
       (word(K::g_kusXIN) >> ++(eol() ^ SPACE)));
  // A number and a lane or area word.
  const RuleExpr HouseNumber_2 =
      head("HouseNumber_2", false) >> digitsOrKanji() >> ++~HAOLOU >>
      (word(K::g_kusJIEFANG) ^ word(K::g_kusNONG) ^ word(K::g_kusXIANG) ^ word(K::g_kusQU) ^
       word(K::g_kusJIE));
  // A direction, a number and the number sign.
  const RuleExpr HouseNumber_3 = head("HouseNumber_3", false) >>
                                 RuleExpr::Of(ExtractGeoDirection(rules, false)) >>
                                 digitsOrKanji() >> ++~HAOLOU >> HAO;
  // "S/N" or "S-N": no number.
  const RuleExpr HouseNumber_4 = head("HouseNumber_4", false) >> text(u"S") >>
                                 (text(u"/") ^ hyphen()) >> text(u"N");
  // A range "1-A至3-B", with an optional number sign.
  const RuleExpr HouseNumber_5 = head("HouseNumber_5", true) >> number() >> hyphen() >>
                                 letter() >> word(K::g_kusZHI) >> number() >> hyphen() >>
                                 letter() >> !HAO;
  // The order is not that of the rule names. The rules that need a sign, a word or a full range go
  // before HouseNumber_0, which is content with the digits alone. Keep a new, narrower rule ahead
  // of it too.
  stack.Push(HouseNumber_2.Handle());
  stack.Push(HouseNumber_1.Handle());
  stack.Push(HouseNumber_5.Handle());
  stack.Push(HouseNumber_0.Handle());
  stack.Push(HouseNumber_3.Handle());
  stack.Push(HouseNumber_4.Handle());
  return true;
}

// The block word that BuildRules reads from ChineseBuildingNameKeywords belongs to neither of
// these two sets by name.
void HouseNumberGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterChineseHouseNumberKeywords();
  registry.RegisterChineseBuildingKeywords();
}

}  // namespace QV
