// The rules of DependentLocalityGrammarMAC.

#include "cjk/mac/DependentLocalityGrammarMAC.h"

#include <cstdint>

#include "cjk/chn/keywords/ChineseDependentLocalityKeywords.h"
#include "cjk/chn/keywords/ChineseLocalityKeywords.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseStreetKeywords.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/framework/keywords/MacauKeywords.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// Builds three independent rules that each yield one dependent-locality token and pushes them as
// start rules. All begin with the shared head, which opens the token and passes over an optional
// line break. The first reads fixed place names, the second collects free text up to a district
// suffix, and the third reads one place name under guards that keep street names out. The guards
// are lookaheads, written "++~", which test the coming text without taking it, so their place in
// the chain decides what they see.
bool DependentLocalityGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  namespace M = MacauKeywords;
  namespace D = ChineseDependentLocalityKeywords;
  const auto word = [&](const UniString& w) {
    return RuleExpr::Of(ExtractWord(rules, w, true, true));
  };
  const auto text = [&](const char16_t* w) { return word(Keyword(w)); };
  // Numbers and Chinese numerals are not part of any name here; the rules use them just to end or
  // refuse a match.
  const auto number = [] { return RuleExpr::Of(ExtractMaxNumber(4, true, false, false)); };
  const auto kanji = [] { return RuleExpr::Of(ExtractKanjiNumber(false)); };
  NamedRule skipNewLine(rules, "SkipNewLine");
  skipNewLine.AssignHandle(Skip(text(u"\r\n") ^ text(u"\n")).Handle());
  NamedRule qu(rules, "QU");
  qu.AssignHandle((word(D::g_kusQU) ^ word(D::g_kusQU2)).Handle());
  // The blank itself, no white space skipped before it.
  NamedRule space(rules, "SPACE");
  // With white space skipped first, the blank would be gone before it could be compared, and a
  // name would run on across it.
  space.AssignHandle(RuleExpr::Of(ExtractWord(rules, Keyword(u" "), true, false)).Handle());
  // The flag sets the left and middle match together; Rule2 alone asks for them. The right match
  // is set for all three rules.
  const auto head = [&](const char* name, bool leftAndMiddle) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(3)
        .SetLeftMatch(leftAndMiddle)
        .SetMiddleMatch(leftAndMiddle)
        .SetRightMatch(true);
    return (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_DLO, false)) || RuleExpr::Of(info)) >>
           !RuleExpr::Of(skipNewLine);
  };
  const RuleExpr QU = RuleExpr::Of(qu);
  NamedRule rule0(rules, "Rule0");
  // The "東北" guard is bound to Taipa and doesn't touch the other two names. The optional "市"
  // stands outside the choice and so applies to all three.
  rule0.AssignHandle(
      (head("DependentLocality_0", false) >>
       ((word(M::g_kusTAIPA) >> ++~word(M::g_kusDONGBEI)) ^ word(M::g_kusCOTAICITY) ^
        word(M::g_kusCOLOANE)) >>
       !word(ChineseLocalityKeywords::g_kusSHI))
          .Handle());
  // A name of up to 15 characters, not ending in a number, and the suffix.
  const RuleExpr nameEnd = RuleExpr::Of(space) ^ RuleExpr::Of(EolMatch(rules, true)) ^ number() ^
                           kanji() ^ QU;
  NamedRule rule1(rules, "Rule1");
  // The run goes on while nameEnd doesn't match, so a digit or Chinese numeral inside the name
  // stops it, and the guard after it then refuses the match. A blank stops it too, but the suffix
  // word skips white space and may still follow. The length check comes last because it measures
  // the finished token: two characters and the suffix make three and are refused, three and the
  // suffix make four and pass.
  rule1.AssignHandle((head("DependentLocality_1", false) >> ++~QU >>
                      RuleExpr::Of(ExtractMaxWordUntil(rules, (~nameEnd).Handle(), 15, true)) >>
                      ++~(number() ^ kanji()) >> QU >>
                      RuleExpr::Of(MinMaxLen(4, UINT32_MAX)))
                         .Handle());
  // Areia Preta, but not the street names "黑沙環馬路" and "黑沙環路".
  NamedRule rule2(rules, "Rule2");
  // Two guards are needed. In "黑沙環馬路" the place name is followed by "馬", which the guard after the
  // name would let through, so the longer form is tested before anything is read. The later guard
  // catches "黑沙環路" and a name with a number behind it.
  rule2.AssignHandle(
      (head("DependentLocality_2", true) >>
       ++~((word(M::g_kusHEISHAHUANMA) ^ word(M::g_kusHEISHAHUANMA2)) >>
           word(ChineseStreetKeywords::g_kusLU)) >>
       (word(M::g_kusHEISHAHUAN) ^ word(M::g_kusHEISHAHUAN2)) >>
       ++~(word(ChineseStreetKeywords::g_kusLU) ^ number()))
          .Handle());
  stack.Push(RuleExpr::Of(rule0).Handle());
  stack.Push(RuleExpr::Of(rule1).Handle());
  stack.Push(RuleExpr::Of(rule2).Handle());
  return true;
}

// The district suffixes and the road word come from other keyword sets, which are not entered
// here.
void DependentLocalityGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterMacauKeywords();
  registry.RegisterChineseLocalityKeywords();
}

}  // namespace QV
