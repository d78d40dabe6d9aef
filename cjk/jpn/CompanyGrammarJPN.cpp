// The rules of CompanyGrammarJPN.

#include "cjk/jpn/CompanyGrammarJPN.h"

#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "cjk/jpn/hints/JapaneseCompanyKeywords.h"
#include "cjk/jpn/hints/OrganisationHints.h"

namespace QV {

// Assembles the patterns that recognise a company name in a Japanese address and hands them to the
// caller's stack. Each rule opens with a head that sets class, name, weight and match side, then a
// script guard, ++b.Latin() or ++~b.Latin(), that splits the rules into a romanised and a Japanese
// family, then the pattern itself. The lambdas build a new expression on each call, while named
// rules are shared through Ref() and so have to be declared above the rules that use them.
// RegisterWords enters the lists that these patterns search.
bool CompanyGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using namespace JapaneseCompanyKeywords;
  using namespace OrganisationHints;
  const JapaneseRuleBuilder b(rules);
  // `left` goes inverted into SetRightMatch, so a head has exactly one side set; Rule3 is the one
  // caller that asks for left.
  const auto head = [&b](const char* name, bool left) {
    return b.Head(TOKEN_CLASS_CMP, b.Info(name)
                                       .SetMatchingWeight(kJapaneseMatchMaybe)
                                       .SetRightMatch(!left)
                                       .SetLeftMatch(left));
  };
  // A number of up to four digits with one letter ending the line (12A).
  const auto numberLetterEnd = [&b]() {
    return b.MaxNumber(4) >> b.Alpha() >> ++b.Eol();
  };
  // A branch, 内, 地, 様 or 林 after the name, any of them in this order.
  const auto endings = [&b]() {
    return !(b.WithPrefix(40, g_kusSHITEN) || b.WithPrefix(40, g_kusNAI) ||
             b.WithPrefix(10, g_kusCHI) || b.Word(g_kusSAMA) || b.Word(g_kusHAYASHI));
  };

  const JapaneseNamedRule SPACE(rules, "SPACE", b.Word(u" ", true, false));
  // Digits stop the name but do not satisfy the look-ahead after it, so 山田商事 before a space
  // matches, while in 山田商事123 the name stops at 1 and the rule fails.
  const JapaneseNamedRule COMPANY_NAME(
      rules, "COMPANY_NAME",
      b.Until(~(b.MaxNumber(5) ^ SPACE.Ref() ^ b.Eol()), 25, true) >> ++(SPACE.Ref() ^ b.Eol()));
  const JapaneseNamedRule COMPANY_HINTS(
      rules, "COMPANY_HINTS",
      b.List(s_akusCompanyHintsSorted, s_kstCompanyHintsSortedCount, true));
  const JapaneseNamedRule JOU_OR_JO_L(
      rules, "JOU_OR_JO_L",
      b.Word(u"JOU") ^ b.Word(u"JO") ^ b.Word(u"JYOU") ^ b.Word(u"JYO"));

  // A hint standing alone counts only with a second hint, a space or the line end behind it.
  // 株式会社山田商事 therefore falls to the second branch: 株式会社 as the hint, 山田商事 as COMPANY_NAME.
  const JapaneseNamedRule Rule0(
      rules, "Rule0",
      head("Company_0", false) >> !SPACE.Ref() >> ++~b.Latin() >>
          ((COMPANY_HINTS.Ref() >> ((COMPANY_HINTS.Ref() >> !COMPANY_HINTS.Ref()) ^
                                    (b.Eol() ^ SPACE.Ref()))) ^
           (COMPANY_HINTS.Ref() >> !COMPANY_HINTS.Ref() >> COMPANY_NAME.Ref()) ^
           b.WithPrefix(15, g_kusHONSHA)) >>
          endings());
  const JapaneseNamedRule Rule1(rules, "Rule1",
                                head("Company_1", false) >> !SPACE.Ref() >> ++~b.Latin() >>
                                    b.WithPrefix(40, g_kusKABUSHIKIKAISHASYMBOL) >>
                                    b.WithPrefix(15, g_kusNAI));
  // The closing look-ahead ties the match to the line end, and the optional period lets "ABC
  // TRADING LTD." reach it.
  const JapaneseNamedRule Rule1L(
      rules, "Rule1L",
      head("Company_1L", false) >> !SPACE.Ref() >> ++b.Latin() >>
          (b.WithPrefix(40, u"LIMITED") ^ b.WithPrefix(40, u"LTD") ^ b.WithPrefix(40, u"INC") ^
           (++b.Bol(false) >> b.Word(u"KK"))) >>
          !b.Word(u".") >> ++b.Eol());
  const JapaneseNamedRule FLOOR(rules, "FLOOR",
                                b.WithPrefix(40, u"FLOOR") >> (b.Eol() ^ SPACE.Ref()));
  // A text starting with a number and a hyphen, such as 3-12, is refused as a block number. FLOOR
  // blocks the partial list but not the complete one. A closing number and letter such as 12A
  // stays outside the token.
  const JapaneseNamedRule Rule0L(
      rules, "Rule0L",
      head("Company_0L", false) >> ++b.Latin() >>
          ++~(b.MaxNumber(5) >> (JOU_OR_JO_L.Ref() ^ b.Hyphen())) >>
          (b.List(s_akusOrgCompleteSortedList, s_kstOrgCompleteSortedListCount, true) ^
           (++~FLOOR.Ref() >>
            b.WithPrefix(40, s_akusOrgPartialSortedList, s_kstOrgPartialSortedListCount, true))) >>
          b.MinMax(2, JapaneseRuleBuilder::kNoUpperBound) >>
          (++numberLetterEnd() ^ b.Until(~(numberLetterEnd() ^ b.Eol()), 30, false) ^ b.Eol()));
  const JapaneseNamedRule Rule2(rules, "Rule2",
                                head("Company_2", false) >> !SPACE.Ref() >> ++~b.Latin() >>
                                    !SPACE.Ref() >> ++~b.Latin() >> b.Word(g_kusKABUSHIKIGAISHA) >>
                                    COMPANY_NAME.Ref() >> endings());
  // （株） right before the line end is a match without any name.
  const JapaneseNamedRule Rule3(
      rules, "Rule3",
      head("Company_0", true) >> ++~b.Latin() >> !SPACE.Ref() >>
          (b.Word(g_kusKABU) ^ b.Word(g_kusKABU2)) >>
          (++numberLetterEnd() ^
           b.Until(~(numberLetterEnd() ^ SPACE.Ref() ^ b.Eol()), 30, false) ^ b.Eol()));
  const JapaneseNamedRule Rule4(rules, "Rule4",
                                head("Company_4", false) >> !SPACE.Ref() >> ++~b.Latin() >>
                                    b.WithPrefix(40, g_kusKABUSHIKIGAISHA) >> !b.Word(u".") >>
                                    ++b.Eol());

  Rule0.PushOnto(stack);
  Rule1.PushOnto(stack);
  Rule0L.PushOnto(stack);
  Rule2.PushOnto(stack);
  Rule1L.PushOnto(stack);
  Rule3.PushOnto(stack);
  Rule4.PushOnto(stack);
  return true;
}

void CompanyGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterCompanyHintsSorted();
  registry.RegisterOrgCompleteSortedList();
  registry.RegisterOrgPartialSortedList();
  registry.RegisterJapaneseCompanyKeywords();
}

}  // namespace QV
