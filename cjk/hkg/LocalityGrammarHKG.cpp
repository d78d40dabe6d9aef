// The rules of LocalityGrammarHKG.

#include "cjk/hkg/LocalityGrammarHKG.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseStreetKeywords.h"
#include "cjk/hkg/keywords/HongKongLocalityList.h"

namespace QV {

bool LocalityGrammarHKG::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace st = ChineseStreetKeywords;
  using HongKongLocalityList::s_akusHKGLocality;
  using HongKongLocalityList::s_kstHKGLocalityCount;
  GrammarBuilder b(allocator);
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  const RuleExpr locality1List =
      b.Named("Locality1_List", b.List(s_akusHKGLocality, s_kstHKGLocalityCount, true));
  const RuleExpr space = b.Named("SPACE", b.Word(u" ", false));
  // A listed name, unless a street word follows it as a street name would.
  const RuleExpr rule0 = b.Named(
      "Rule0", b.Head(TOKEN_CLASS_LO, "Locality_0", kMatchPerfect, "R") >> !skipNewLine >>
                   !Skip(b.Hyphen()) >> locality1List >>
                   ++~((b.Word(st::g_kusLU) ^ b.Word(st::g_kusDAO)) >>
                       ((b.Eol() ^ b.MaxNumber(4)) ^ space)));
  // One to fifteen characters of lead-in, then a listed name without 道.
  const RuleExpr rule1 = b.Named(
      "Rule1",
      b.Head(TOKEN_CLASS_LO, "Locality_1", kMatchPerfect, "R") >> !skipNewLine >>
          !Skip(b.Hyphen()) >>
          b.Until(~((((locality1List ^ space) ^ b.MaxNumber(4)) ^ b.Eol()) ^ b.Hyphen()), 15,
                  false) >>
          locality1List >> ++~b.Word(st::g_kusDAO));
  stack.Push(rule0.Handle());
  stack.Push(rule1.Handle());
  return true;
}

void LocalityGrammarHKG::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterHongKongLocalityList();
}

}  // namespace QV
