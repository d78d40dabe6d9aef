// The rules of DeliveryServiceGrammarKOR.

#include "cjk/kor/DeliveryServiceGrammarKOR.h"

#include "cjk/kor/KoreanRuleBuilder.h"

namespace QV {

bool DeliveryServiceGrammarKOR::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const KoreanRuleBuilder b(rules);

  const KoreanNamedRule PO(rules, "PO",
                           b.Word(u"P.O.", 1, 1) ^ b.Word(u"PO.", 1, 1) ^ b.Word(u"PO", 1, 1));
  const KoreanNamedRule BOX(rules, "BOX", b.Word(u"BOX", 1, 1) >> !b.Word(u".", 1, 1));
  const KoreanNamedRule SkipNewLine(rules, "SkipNewLine",
                                    Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));
  const auto head = [&](std::int32_t tokenClass, const char* name) {
    return b.Head(tokenClass, 0,
                  b.Info(name).SetMatchingWeight(3).SetRightMatch(true).SetLeftMatch(true));
  };
  const KoreanNamedRule Rule0(
      rules, "Rule0",
      head(TOKEN_CLASS_DEL_SERVICE, "DeliveryService_0.1") >> !SkipNewLine.Ref() >> PO.Ref() >>
          !b.MaxNumber(5, 1, 0, 0) >> head(TOKEN_CLASS_POBOX_DESC, "DeliveryService_0.2") >>
          BOX.Ref() >> head(TOKEN_CLASS_POBOX_NO, "DeliveryService_0.3") >>
          b.MaxNumber(6, 1, 0, 0) >> !(b.Hyphen() >> b.MaxNumber(4, 1, 0, 0)));

  Rule0.PushOnto(stack);
  return true;
}

void DeliveryServiceGrammarKOR::RegisterWords(KeywordRegistry&) {}

}  // namespace QV
