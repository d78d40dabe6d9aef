// The rule of DeliveryServiceGrammarCHN.

#include "cjk/chn/DeliveryServiceGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/framework/TokenClass.h"

namespace QV {

bool DeliveryServiceGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  GrammarBuilder b(allocator);
  const RuleExpr po = b.Named("PO", b.Word(u"P.O.") ^ b.Word(u"PO.") ^ b.Word(u"PO"));
  const RuleExpr box = b.Named("BOX", b.Word(u"BOX") >> !b.Word(u"."));
  // Three tokens or none: the post-office word (with an optional number),
  // BOX, and the box number with an optional hyphenated tail.
  const RuleExpr rule0 = b.Named(
      "Rule0",
      b.Head(TOKEN_CLASS_DEL_SERVICE, "DeliveryService_0.1", kMatchPerfect, "LR") >> po >>
          !b.MaxNumber(5) >>
          b.Head(TOKEN_CLASS_POBOX_DESC, "DeliveryService_0.2", kMatchPerfect, "LR") >> box >>
          b.Head(TOKEN_CLASS_POBOX_NO, "DeliveryService_0.3", kMatchPerfect, "LR") >>
          b.MaxNumber(6) >> !(b.Hyphen() >> b.MaxNumber(4)));
  stack.Push(rule0.Handle());
  return true;
}

void DeliveryServiceGrammarCHN::RegisterWords(KeywordRegistry&) {}

}  // namespace QV
