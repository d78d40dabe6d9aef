// Street rule 31 (KWT): a numbered street keyword and an optional house
// number ("12 STREET 5"). The name keeps the leading digits and the
// keyword.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Takes the longest tail that reads as a house number in either pass and leaves the words before
// it in rest. The result has no units when there is no such tail.
TextSegment CutNumber(TokenRange& rest) {
  TextSegment number;
  std::uint32_t pass = kStreetBothPasses;
  rest.TakeLongestSuffixSegmentOf(number, HouseNumberGrammar, pass, false, false);
  return number;
}

bool RecognizeStreet31(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // The leading digits go first, so the number cut can't take them. In "12 STREET 5" this leaves
  // "STREET 5", then CutNumber takes "5" and "STREET" must pass as the keyword.
  if (rest.IsEmpty() || rest.GetFirstToken().digitsOnly == 0) return false;
  rest.DropFront(1);
  if (rest.IsEmpty()) return false;
  const TextSegment number = CutNumber(rest);
  if (rest.IsEmpty() || !IsStreetKeywordRange(rest, workspace, &parser)) return false;
  const bool numbered = !number.HasNoUnits();
  // "12 STREET" gets D_ST alone with weight 1; "12 STREET 5" adds the number's hints and gets
  // weight 2.
  SetHintAndWeight(segment, (numbered ? number.GetHintMask() : 0) | D_ST, numbered ? 2 : 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet31(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  // Unlike the recognizer, this cuts from the full line, so rest still holds the leading digits
  // and the name becomes "12 STREET". The number may be empty here.
  const TextSegment number = CutNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 31) = {
    3, 30, 1, 4, RULE_KIND_ANY, 1, &RecognizeStreet31, &BuildStreet31};

}  // namespace QV
