// The rules of LocalityGrammarMAC.

#include "cjk/mac/LocalityGrammarMAC.h"

#include "cjk/chn/keywords/ChineseLocalityKeywords.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/framework/keywords/MacauKeywords.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// Builds two rules that yield a locality token from a fixed set of names. The first matches where
// the scan stands and accepts Chinese and Latin spellings; the second searches ahead in the line
// and accepts the Chinese ones, if the line ends there. Both start with the same head and share
// the list of Chinese names.
bool LocalityGrammarMAC::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  namespace M = MacauKeywords;
  const auto word = [&](const UniString& w) {
    return RuleExpr::Of(ExtractWord(rules, w, true, true));
  };
  const auto text = [&](const char16_t* w) { return word(Keyword(w)); };
  NamedRule skipNewLine(rules, "SkipNewLine");
  skipNewLine.AssignHandle(Skip(text(u"\r\n") ^ text(u"\n")).Handle());
  // A locality token, after an optional line break and hyphen.
  const auto head = [&](const char* name) {
    RuleBaseInfo info(rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(3)
        .SetRightMatch(true);
    // The line break and the hyphen are wrapped in Skip and are each optional, so "-" before a
    // name is passed over.
    return (RuleExpr::Of(AssignResult(rules, TOKEN_CLASS_LO, false)) || RuleExpr::Of(info)) >>
           !RuleExpr::Of(skipNewLine) >> !Skip(RuleExpr::Of(ExtractHyphen()));
  };
  // The Chinese names, in the order they are tried; built twice.
  const auto chinese = [&] {
    return word(M::g_kusMACAU) ^ word(M::g_kusTAIPA) ^ word(M::g_kusCOTAICITY) ^
           word(M::g_kusCOLOANE) ^ word(M::g_kusAOMEN);
  };
  NamedRule rule0(rules, "Rule0");
  // The optional "市" is bound to the Chinese names; the Latin spellings stand alone.
  rule0.AssignHandle(
      (head("Locality_0") >>
       ((chinese() >> !word(ChineseLocalityKeywords::g_kusSHI)) ^ text(u"MACAU") ^
        text(u"COLOANE") ^ text(u"TAIPA") ^ text(u"AOMEN")))
          .Handle());
  NamedRule lo1(rules, "LO1");
  // Named because Rule1 needs it twice: as the stop for the search and as the text of the token.
  lo1.AssignHandle(chinese().Handle());
  // Up to 40 other characters, then a Chinese name that ends the line.
  NamedRule rule1(rules, "Rule1");
  // The search stops at the first Chinese name it meets, and the line has to end after that one. A
  // "市" behind the name therefore makes this rule fail. The text passed over is wrapped in Skip,
  // which keeps it apart from the name; the end of the line is tested but not taken.
  rule1.AssignHandle(
      (head("Locality_1") >>
       Skip(RuleExpr::Of(ExtractMaxWordUntil(rules, (~RuleExpr::Of(lo1)).Handle(), 40, true))) >>
       RuleExpr::Of(lo1) >> ++RuleExpr::Of(EolMatch(rules, true)))
          .Handle());
  stack.Push(RuleExpr::Of(rule0).Handle());
  stack.Push(RuleExpr::Of(rule1).Handle());
  return true;
}

// The Latin spellings are literals in BuildRules and are not entered.
void LocalityGrammarMAC::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterMacauKeywords();
  registry.RegisterChineseLocalityKeywords();
}

}  // namespace QV
