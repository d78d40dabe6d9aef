// The rules of PostalCodeGrammarJPN.

#include "cjk/jpn/PostalCodeGrammarJPN.h"

#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "text/constants/GlobalConstants.h"

namespace QV {

namespace {

// Builds the postal-code rules from digit runs, an optional mark and an optional hyphen, and
// pushes them from the fuller forms to the looser ones. The same mark constant feeds the rules and
// the keyword registry. Most rules end in a negative lookahead, so that digits belonging to a
// longer number are not taken for a code.
constexpr char16_t kPostalSign[] = u"\u3012";  // 〒

}  // namespace

bool PostalCodeGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const JapaneseRuleBuilder b(rules);
  const UniString& gou = ConstString(ConstStringPos::usGO_KANJI);
  // (AssignResult(PC) || RuleBaseInfo): from `weight`, perfect at seven
  // elements, left and right match.
  const auto head = [&b](const char* name, std::int32_t weight) {
    // For example, 5300001 has seven elements and becomes perfect, while 〒530 has four and keeps
    // `weight`.
    return b.Head(TOKEN_CLASS_PC, b.Info(name)
                                      .SetMatchInfo(weight, 7, kJapaneseMatchPerfect)
                                      .SetLeftMatch(true)
                                      .SetRightMatch(true));
  };
  const auto mark = [&b](bool atPosition) { return b.Word(kPostalSign, atPosition, true); };
  const RuleExpr notLatin = ++~b.Latin();
  // Three digits not followed by one or two digits and a hyphen.
  const RuleExpr threeNotShortHyphen =
      b.Number(3) >> ++~(b.MaxNumber(2, true, false, false) >> b.Hyphen());

  const JapaneseNamedRule SkipComma(rules, "SkipComma", Skip(b.Word(u",") ^ b.Word(u";")));
  const JapaneseNamedRule SPACE(
      rules, "SPACE",
      b.Word(u" ", true, false) ^ b.Word(JapaneseKeywords::g_kusKANA_SPACE, true, false));

  // The first choice takes 〒530-0001 as well as 5300001. Without four digits at the end the mark
  // becomes compulsory, since three digits alone say little. The closing lookahead stands outside
  // the group and so applies to all five choices: digits followed by the `gou` word are not a
  // code.
  const JapaneseNamedRule PostalCode_0(
      rules, "PostalCode_0",
      head("PostalCode_0", kJapaneseMatchMaybe) >> !SkipComma.Ref() >>
          ((!mark(true) >> b.Number(3) >> !b.Hyphen() >> b.Number(4)) ^
           (mark(true) >> b.Number(3) >> !b.Hyphen() >> b.MaxNumber(4)) ^
           (mark(true) >> b.Number(3)) ^
           (notLatin >> Repeat(mark(false) >> b.Number(3, false, true) >> b.Hyphen() >>
                                   b.MaxNumber(4),
                               true)) ^
           (notLatin >> Repeat(Skip(b.Word(u" ", true, false) ^ b.Eol()) >> !mark(false) >>
                                   b.Number(3, false, true) >> b.Hyphen() >> b.Number(4, true),
                               true))) >>
          ++~b.Word(gou));
  // Takes codes without a hyphen between the two digit groups, such as 1234567 read as 123 and
  // 4567. In the third choice 12345-6 is refused, because 45 and a hyphen follow the first three
  // digits.
  const JapaneseNamedRule PostalCode_1(
      rules, "PostalCode_1",
      head("PostalCode_1", kJapaneseMatchMaybe) >> !SkipComma.Ref() >>
          ((mark(false) >> b.Number(3, true)) ^
           (notLatin >> b.Until(~(b.MaxNumber(3) ^ b.Hyphen()), 80) >> b.Number(3, true) >>
            ++~SPACE.Ref()) ^
           threeNotShortHyphen) >>
          b.MaxNumber(4) >> ++~b.Hyphen());
  // Three digits are enough here, with or without the mark.
  const JapaneseNamedRule PostalCode_2(
      rules, "PostalCode_2",
      head("PostalCode_2", kJapaneseMatchMaybe) >> !SkipComma.Ref() >> !mark(false) >>
          ((notLatin >> b.Number(3, true) >> b.MaxNumber(5, false)) ^
           (notLatin >> b.Number(3, false, true)) ^ threeNotShortHyphen));
  const RuleExpr zero = b.Word(u"0");
  // Matches a run of one to seven zeros: one is required and the nested optionals add up to six.
  // Each optional is reached only if the zero before it matched. The digit lookahead consumes
  // nothing.
  const JapaneseNamedRule PostalCode_3(
      rules, "PostalCode_3",
      b.Head(TOKEN_CLASS_PC, b.Info("PostalCode_3")
                                 .SetMatchingWeight(kJapaneseMatchMaybe)
                                 .SetMiddleMatch(true)) >>
          !SkipComma.Ref() >> notLatin >> ++b.Number(1, true) >> zero >>
          !(zero >> !(zero >> !(zero >> !(zero >> !(zero >> !zero))))));
  // The two closing lookaheads refuse 530-0001-2 and 530-0001A, where the digits run on into
  // something longer.
  const JapaneseNamedRule PostalCode_4L(
      rules, "PostalCode_4L",
      head("PostalCode_4L", kJapaneseMatchMaybe) >> b.Latin() >> !SkipComma.Ref() >>
          threeNotShortHyphen >> !b.Hyphen() >> b.MaxNumber(4) >> ++~b.Hyphen() >>
          ++~b.Alpha(false));
  // Two digits at the line end are weak evidence, hence the guess level and the last place in the
  // order.
  const JapaneseNamedRule PostalCode_5L(
      rules, "PostalCode_5L",
      b.Latin() >> head("PostalCode_5L", kJapaneseMatchGuess) >> b.Number(2) >> ++b.Eol());

  // PostalCode_4L goes before PostalCode_2, so Latin text meets the form that takes the trailing
  // digits before one that can settle for three.
  PostalCode_0.PushOnto(stack);
  PostalCode_1.PushOnto(stack);
  PostalCode_4L.PushOnto(stack);
  PostalCode_2.PushOnto(stack);
  PostalCode_3.PushOnto(stack);
  PostalCode_5L.PushOnto(stack);
  return true;
}

void PostalCodeGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, Keyword(kPostalSign), "Japanese postal code sign", "m_csPostalSign");
}

}  // namespace QV
