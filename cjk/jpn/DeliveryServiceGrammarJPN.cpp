// The rules of DeliveryServiceGrammarJPN.

#include "cjk/jpn/DeliveryServiceGrammarJPN.h"

#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"

namespace QV {

namespace {

// Stand-in: the Japanese post-box keyword unit of cjk/jpn/hints/
// (KeywordRegistry::RegisterJapanesePostBoxKeywords with g_kusPSC,
// g_kusPSCFullWidth, g_kusBOX, g_kusBOXFullWidth) replaces these words and
// their registration below.
constexpr char16_t kPsc[] = u"PSC";
constexpr char16_t kPscFullWidth[] = u"\uFF30\uFF33\uFF23";  // ＰＳＣ
constexpr char16_t kBox[] = u"BOX";
constexpr char16_t kBoxFullWidth[] = u"\uFF22\uFF2F\uFF38";  // ＢＯＸ

}  // namespace

bool DeliveryServiceGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const JapaneseRuleBuilder b(rules);
  const auto head = [&b](std::int32_t tokenClass, const char* name) {
    return b.Head(tokenClass, b.Info(name)
                                  .SetMatchingWeight(kJapaneseMatchPerfect)
                                  .SetRightMatch(true)
                                  .SetLeftMatch(true));
  };
  const JapaneseNamedRule PSC(rules, "PSC", b.Word(kPsc) ^ b.Word(kPscFullWidth));
  const JapaneseNamedRule BOX(rules, "BOX", b.Word(kBox) ^ b.Word(kBoxFullWidth));

  const JapaneseNamedRule Rule0L(
      rules, "Rule0L",
      head(TOKEN_CLASS_DEL_SERVICE, "DeliveryService_0.1L") >> PSC.Ref() >> !b.MaxNumber(5) >>
          head(TOKEN_CLASS_POBOX_DESC, "DeliveryService_0.2L") >> BOX.Ref() >>
          head(TOKEN_CLASS_POBOX_NO, "DeliveryService_0.3L") >> b.MaxNumber(5));
  const JapaneseNamedRule Rule1L(
      rules, "Rule1L",
      head(TOKEN_CLASS_DEL_SERVICE, "DeliveryService_1.1L") >> !b.MaxNumber(5) >>
          head(TOKEN_CLASS_POBOX_DESC, "DeliveryService_1.2L") >> BOX.Ref() >>
          head(TOKEN_CLASS_POBOX_NO, "DeliveryService_1.3L") >> b.MaxNumber(5) >>
          ++~b.Word(u"CHOME"));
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
  RegisterConstant(registry, Keyword(kPsc), "\"PSC\", Postal Service Center", "g_kusPSC");
  RegisterConstant(registry, Keyword(kPscFullWidth), "\"PSCFullWidth\" fullwidth",
                   "g_kusPSCFullWidth");
  RegisterConstant(registry, Keyword(kBox), "\"BOX\", postal box", "g_kusBOX");
  RegisterConstant(registry, Keyword(kBoxFullWidth), "\"BOXFullWidth\" fullwidth",
                   "g_kusBOXFullWidth");
}

}  // namespace QV
