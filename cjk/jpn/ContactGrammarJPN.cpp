// The rules of ContactGrammarJPN.

#include "cjk/jpn/ContactGrammarJPN.h"

#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"
#include "cjk/jpn/hints/JapaneseGivenNames.h"

namespace QV {

// Recognises the addressee of a Japanese address and defines 宛, the one word this grammar owns.
// Rule0 and Rule1 work from the word that closes the name, Rule2 and Rule3 from a title in front
// of it, and the L rules from the start of a line in Latin text. The head lambda gives them a
// common token class and leaves weight and match side to each rule. RegisterWords enters the title
// and name lists that the rules search.
const UniString ContactGrammarJPN::m_sAte = Keyword(u"宛");

bool ContactGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using namespace JapaneseDirectionTitleHints;
  using namespace JapaneseGivenNames;
  const JapaneseRuleBuilder b(rules);
  // `right` false means a middle match, so a head has exactly one of the two sides set.
  const auto head = [&b](const char* name, std::int32_t weight, bool right) {
    return b.Head(TOKEN_CLASS_CONTACT, b.Info(name)
                                           .SetMatchingWeight(weight)
                                           .SetRightMatch(right)
                                           .SetMiddleMatch(!right));
  };
  const auto blank = [&b]() { return b.Word(u" ", true, false); };

  const JapaneseNamedRule COMMA(rules, "COMMA", b.Word(u";") ^ b.Word(u","));
  const JapaneseNamedRule SPACE(rules, "SPACE",
                                blank() ^ b.Word(JapaneseKeywords::g_kusKANA_SPACE, true, false));
  const JapaneseNamedRule JPNMaleNames(
      rules, "JPNMaleNames", b.List(s_akusJPNMaleNamesSort, s_kstJPNMaleNamesSortCount, true));
  const JapaneseNamedRule JPNFemaleNames(
      rules, "JPNFemaleNames",
      b.List(s_akusJPNFemaleNamesSort, s_kstJPNFemaleNamesSortCount, true));
  const JapaneseNamedRule JPNUnisexNames(
      rules, "JPNUnisexNames",
      b.List(s_akusJPNUnisexNamesSort, s_kstJPNUnisexNamesSortCount, true));
  const auto givenName = [&]() {
    return JPNMaleNames.Ref() ^ JPNFemaleNames.Ref() ^ JPNUnisexNames.Ref();
  };
  // The line end stops the text without becoming part of it.
  const auto lineRest = [&b](std::int32_t maxLen) { return b.Until(~b.Eol(), maxLen, true); };

  // 山田太郎様 is read up to and including 様, as long as the suffix ends within 100 characters.
  const JapaneseNamedRule Rule0(
      rules, "Rule0",
      head("Contact_1", kJapaneseMatchGuess, true) >>
          (b.WithPrefix(100, s_akusSuffixTitleHints, s_kstSuffixTitleHintsCount, true) ^
           b.WithPrefix(100, m_sAte)));
  const JapaneseNamedRule Rule1(rules, "Rule1",
                                head("Contact_1", kJapaneseMatchMaybe, true) >> b.Word(m_sAte));
  // With a period the blank is optional, so "MR.SUZUKI" and "MR. SUZUKI" both match. Without it
  // the blank is required, otherwise any word beginning with MR would count as a title. On "MRS
  // SATO" the MR branch fails because S is no blank. The name stops before a comma or semicolon,
  // which stays unread.
  const JapaneseNamedRule Rule2(
      rules, "Rule2",
      head("Contact_2", kJapaneseMatchMaybe, true) >>
          !(b.Word(u"C/O") >> !b.Word(u":") >> !blank()) >>
          (((b.Word(u"MRS.") ^ b.Word(u"MR.")) >> !blank()) ^
           ((b.Word(u"MRS") ^ b.Word(u"MR")) >> blank())) >>
          b.Until(~(COMMA.Ref() ^ b.Eol()), 100, true));
  const JapaneseNamedRule Rule3(
      rules, "Rule3",
      head("Contact_2", kJapaneseMatchGuess, true) >> ++~b.Latin() >>
          b.List(s_akusTitleHints, s_kstTitleHintsCount, true) >> lineRest(50));
  const JapaneseNamedRule Rule0L(rules, "Rule0L",
                                 head("Contact_0L", kJapaneseMatchMaybe, false) >> ++b.Latin() >>
                                     ++b.Bol(false) >> b.Word(u"SONY") >> ++b.Eol());
  // The space after the given name keeps a longer word that merely begins with a listed name from
  // matching.
  const JapaneseNamedRule Rule1L(rules, "Rule1L",
                                 head("Contact_1L", kJapaneseMatchMaybe, false) >> ++b.Latin() >>
                                     ++b.Bol(false) >> givenName() >> SPACE.Ref() >>
                                     lineRest(50));
  // The family name ends at the first space and the given name has to close the line, so "YAMADA
  // TARO" matches if TARO is listed, but "YAMADA TARO TOKYO" does not.
  const JapaneseNamedRule Rule2L(
      rules, "Rule2L",
      head("Contact_1L", kJapaneseMatchMaybe, false) >> ++b.Latin() >> ++b.Bol(false) >>
          b.Until(~SPACE.Ref(), 50, true) >> SPACE.Ref() >> givenName() >> ++b.Eol());

  Rule0.PushOnto(stack);
  Rule1.PushOnto(stack);
  Rule2.PushOnto(stack);
  Rule3.PushOnto(stack);
  Rule0L.PushOnto(stack);
  Rule1L.PushOnto(stack);
  Rule2L.PushOnto(stack);
  return true;
}

void ContactGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterSuffixTitleHints();
  registry.RegisterTitleHints();
  registry.RegisterJPNMaleNamesSort();
  registry.RegisterJPNFemaleNamesSort();
  registry.RegisterJPNUnisexNamesSort();
  RegisterConstant(registry, m_sAte, "\"ATE\" Kanji, addressed to", "m_sAte");
}

}  // namespace QV
