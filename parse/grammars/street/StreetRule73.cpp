// Street rule 73 (MEX): a street followed by "COL" or "COLONIA" and the
// neighbourhood ("INSURGENTES SUR COL ROMA"). The build hands the street
// and the neighbourhood (its word kept at its start) to the result set; the
// rule's own street value stays untouched.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The neighbourhood value's link word.
constexpr std::uint32_t kNeighbourhoodLink = 2;
// Every locality level: the tail may read as any of them.
constexpr ElementHintMask kAnyLocality = C_LO1 | C_LO2 | C_LO3 | C_LO4 | C_LO5 | C_LO6;

// The first "COL" or "COLONIA" after the line's first token; the line's
// token count when there is none.
std::uint64_t FindNeighbourhoodWord(const TokenRange& range) {
  for (std::uint64_t i = 1; i < range.GetCount(); ++i) {
    const UniString& text = range.GetToken(i).matchText;
    if (text.EqualsAscii("COL") || text.EqualsAscii("COLONIA")) return i;
  }
  return range.GetCount();
}

bool RecognizeStreet73(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  if (FindNeighbourhoodWord(segment) >= segment.GetCount()) return false;
  segment.AddHint(D_ST | kAnyLocality, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet73(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  const std::uint64_t at = FindNeighbourhoodWord(segment);
  if (at >= segment.GetCount()) return false;
  AddStreetWithLevel(results, TokenRange::ConstructSub(segment, 0, at), 0);
  AddLocalityWithLevel(results, TokenRange::ConstructSub(segment, at, segment.GetCount() - at),
                       kNeighbourhoodLink, C_LO2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 73) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet73, &BuildStreet73};

}  // namespace QV
