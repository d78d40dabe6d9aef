// The rule of CountryGrammarHKG.

#include "cjk/hkg/CountryGrammarHKG.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/hkg/keywords/HongKongCountryNames.h"
#include "cjk/hkg/keywords/HongKongRegionKeywords.h"

namespace QV {

bool CountryGrammarHKG::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  using HongKongCountryNames::s_akusCountryHintsSorted;
  using HongKongCountryNames::s_kstCountryHintsSortedCount;
  namespace region = HongKongRegionKeywords;
  GrammarBuilder b(allocator);
  // A name of Hong Kong with what stands before it, twelve characters at
  // most; 香港島 and 香港仔 begin with the name but are places.
  const RuleExpr country =
      b.Head(TOKEN_CLASS_CNTR, "Country_0", kMatchPerfect, "LR") >> !b.Spaces() >>
      ++~b.Word(region::g_kusHongKongIsland) >> ++~b.Word(region::g_kusHONGKONGGUY) >>
      b.PrefixList(12, s_akusCountryHintsSorted, s_kstCountryHintsSortedCount);
  stack.Push(country.Handle());
  return true;
}

void CountryGrammarHKG::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterHongKongCountryNames();
}

}  // namespace QV
