// Street rule 37 (ARG): a street ending in a number, followed by a number
// unit ("AV CORRIENTES 1234 5"); 100 when the street reads in the first
// pass, 60 when only the second pass reads it. The build hands the unit and
// the street to the result set; the rule's own street value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/CharClass.h"

namespace QV {
namespace {

bool HoldsDigit(const TextSegment& s, std::uint64_t fromEnd) {
  const std::uint64_t n = s.GetUnitCount();
  if (fromEnd > n) return false;
  return (s.GetUnitToken(n - fromEnd).matchText.GetClassFlags() & CC_DIGIT) != 0;
}

// The street without its last unit, read in the first pass or else the
// second; 0 when neither reads it, else the score it gives.
std::int32_t ReadStreet(TextSegment& street) {
  if (TextSegment(street).MatchSubGrammar7(1, true)) return 100;
  if (TextSegment(street).MatchSubGrammar7(2, true)) return 60;
  return 0;
}

bool RecognizeStreet37(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  if (!HoldsDigit(segment, 1) || !HoldsDigit(segment, 2) || HoldsDigit(segment, 3)) return false;
  TextSegment street(segment);
  street.DropBackUnits(1);
  const std::int32_t score = ReadStreet(street);
  if (score == 0) return false;
  SetHintAndWeight(segment, D_SBLDG | D_ST, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 0);
  return true;
}

bool BuildStreet37(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  const std::uint64_t n = segment.GetUnitCount();
  if (n == 0) return true;
  TextSegment street(segment);
  street.DropBackUnits(1);
  if (ReadStreet(street) == 0) return true;
  AddPart(results, &GrammarResultSet::SubBuildingList, TextSegment::ConstructTail(segment, n - 1));
  AddStreetWithLevel(results, street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 37) = {
    1, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet37, &BuildStreet37};

}  // namespace QV
