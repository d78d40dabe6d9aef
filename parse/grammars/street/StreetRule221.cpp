// Street rule 221 (TUR, second pass): a neighbourhood, a street name and a
// house number ("MODA MAH GUL SOKAK 12"); 80 in the second pass. The
// neighbourhood becomes a locality of level 4.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Accepts a neighbourhood at the front and a house number at the back, and makes the words between
// them the street name. Recognition cuts from the front first and then vets the words that remain;
// the build takes the number first, then the neighbourhood, and stores what is left. "MODA MAH GUL
// SOKAK 12" splits into MODA MAH, 12 and GUL SOKAK.
bool RecognizeStreet221(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment quarter = CutPrefix(rest, LocalityGrammar, 1, false, true);
  if (rest.HasNoUnits() || quarter.HasNoUnits() || !quarter.HasSpanFlag40() ||
      !IsMahalleToken(quarter, workspace, &parser)) {
    return false;
  }
  // A sub-building found at the end refuses the rule; the copy keeps rest whole for the number cut
  // that follows.
  TextSegment unitPart(rest);
  if (!CutSuffix(unitPart, SubBuildingGrammar, 1, true, false).HasNoUnits()) return false;
  const TextSegment number = CutTrailingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!TextSegment(rest)
           .TakeLongestSuffixWhere(IsLexiconClass200Token, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  // The name needs a letter or digit and may not be digits alone, so a lone 5 between
  // neighbourhood and number is refused.
  if (!rest.CopyMatchText().HasLetterOrDigit() || rest.GetJoinedToken().digitsOnly != 0) {
    return false;
  }
  segment.AddHint(number.GetHintMask() | D_ST | C_LO3, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 80);
  return true;
}

bool BuildStreet221(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  LinkTrailingHouseNumber(rest, street, results, state);
  // The locality has to leave rest before the name is assigned, or its words would be repeated in
  // the street name.
  AddLocalityWithLevel(results, CutPrefix(rest, LocalityGrammar, 1, false, true), 4, C_LO3);
  CutTrailingHouseNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 221) = {
    4, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet221, &BuildStreet221};

}  // namespace QV
