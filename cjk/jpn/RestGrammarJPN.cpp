// The rule of RestGrammarJPN.

#include "cjk/jpn/RestGrammarJPN.h"

#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

namespace {

// The longest rest of a line the rule takes; a longer one is refused whole.
constexpr std::int32_t kMaxLineRest = 150;

}  // namespace

// Builds one expression from two heads and pushes its handle. `||` accepts the left side, the
// right side or both in sequence, so lineRest can run on into nextLines, or nextLines can match
// alone at a line break.
bool RestGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const JapaneseRuleBuilder b(rules);
  const auto head = [&b](const char* name) {
    return b.Head(TOKEN_CLASS_REST, b.Info(name).SetMatchingWeight(kJapaneseMatchMaybe));
  };
  // The same `||` makes "\r", "\n" and "\r\n" each count as one break.
  const auto lineBreak = [&b]() { return b.Word(u"\r") || b.Word(u"\n"); };

  const RuleExpr lineRest =
      head("Rest_0a") >> ++~lineBreak() >> !Skip(b.Word(u",") ^ b.Word(u";")) >> b.Spaces() >>
      b.Until(~(lineBreak() ^ b.Word(u"〒")), kMaxLineRest, true);
  // The postal sign is refused twice, before the break is crossed and again after it.
  const RuleExpr nextLines = head("Rest_0b") >> ++~(b.Eol() >> b.Word(u"〒")) >>
                             Skip(lineBreak()) >> ++~b.Word(u"〒") >> b.Without(u"", false);
  const RuleExpr rest = lineRest || nextLines;

  stack.Push(rest.Handle());
  return true;
}

void RestGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  const UniString postalSign = JapaneseRuleBuilder::Text(u"〒");
  registry.AddConstant(postalSign,
                       UniString::ConstructFromText("Japanese postal code sign", kCharsetLatin1),
                       UniString::ConstructFromText("m_csPostalSign", kCharsetLatin1));
}

}  // namespace QV
