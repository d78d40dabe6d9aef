// The rules of DeliveryServiceGrammarJPN.

#include "cjk/jpn/DeliveryServiceGrammarJPN.h"

#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "cjk/jpn/hints/JapanesePostBoxKeywords.h"

namespace QV {

// Builds three rules for post-box text and pushes them in the order they are tried, so the fullest
// form gets the first chance. Each head opens a token that the pieces after it fill, and
// RegisterWords enters the words the rules use.
bool DeliveryServiceGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using namespace JapanesePostBoxKeywords;
  const JapaneseRuleBuilder b(rules);
  const auto head = [&b](std::int32_t tokenClass, const char* name) {
    return b.Head(tokenClass, b.Info(name)
                                  .SetMatchingWeight(kJapaneseMatchPerfect)
                                  .SetRightMatch(true)
                                  .SetLeftMatch(true));
  };
  const JapaneseNamedRule PSC(rules, "PSC", b.Word(g_kusPSC) ^ b.Word(g_kusPSCFullWidth));
  const JapaneseNamedRule BOX(rules, "BOX", b.Word(g_kusBOX) ^ b.Word(g_kusBOXFullWidth));

  // PSC 473 BOX 12 gives three tokens: PSC 473, BOX and 12.
  const JapaneseNamedRule Rule0L(
      rules, "Rule0L",
      head(TOKEN_CLASS_DEL_SERVICE, "DeliveryService_0.1L") >> PSC.Ref() >> !b.MaxNumber(5) >>
          head(TOKEN_CLASS_POBOX_DESC, "DeliveryService_0.2L") >> BOX.Ref() >>
          head(TOKEN_CLASS_POBOX_NO, "DeliveryService_0.3L") >> b.MaxNumber(5));
  // The closing lookahead refuses BOX 3 CHOME, where the 3 counts a block and not a box.
  const JapaneseNamedRule Rule1L(
      rules, "Rule1L",
      head(TOKEN_CLASS_DEL_SERVICE, "DeliveryService_1.1L") >> !b.MaxNumber(5) >>
          head(TOKEN_CLASS_POBOX_DESC, "DeliveryService_1.2L") >> BOX.Ref() >>
          head(TOKEN_CLASS_POBOX_NO, "DeliveryService_1.3L") >> b.MaxNumber(5) >>
          ++~b.Word(u"CHOME"));
  // Comes after Rule1L because on 12 BOX 345 it would take 12 as the box number and leave 345
  // unread.
  const JapaneseNamedRule Rule2L(
      rules, "Rule2L",
      head(TOKEN_CLASS_POBOX_NO, "DeliveryService_2.1L") >> b.MaxNumber(5) >>
          head(TOKEN_CLASS_POBOX_DESC, "DeliveryService_2.2L") >> BOX.Ref());

  Rule0L.PushOnto(stack);
  Rule1L.PushOnto(stack);
  Rule2L.PushOnto(stack);
  return true;
}

void DeliveryServiceGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterJapanesePostBoxKeywords();
}

}  // namespace QV
