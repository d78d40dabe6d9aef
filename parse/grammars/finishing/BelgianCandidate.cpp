/*
 * ORs 0x8000 into the level of sub-buildings whose Text4 is a lexicon class 4000 word for the
 * workspace's country, keeping the other bits.
 */
#include "parse/grammars/finishing/BelgianCandidate.h"

#include <cstdint>

#include "parse/grammars/LexiconClassPredicates.h"

namespace QV {

bool CheckBelgianCandidate(ParseResult& r, const ParseWorkspace& workspace) {
  for (std::uint64_t i = 0; i < r.SubBuildingList.Count(); ++i) {
    SubBuildingValue& u = r.SubBuildingList[i];
    if (IsLexiconClass4000Word(u.Text4(), workspace.CountryIndex)) u.Level |= 0x8000;
  }
  return true;
}

}  // namespace QV
