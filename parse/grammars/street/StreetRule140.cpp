// Street rule 140 (NZL): house number, name, a highway word and its number
// ("12 MAIN STATE HIGHWAY 1"). The name keeps the highway word and number.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Reads the line from both ends inward: the house number comes off the front, then the marked
// number and the highway word come off the back, and a name must still be left. Recognition cuts a
// copy and leaves only a hint and a score on the segment, so the build cuts the house number again
// and takes all that follows it as the name.
bool RecognizeStreet140(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // This works only after the marked number is gone, since the highway word must then stand last.
  // "12 MAIN STATE HIGHWAY 1" loses "1", then "STATE HIGHWAY", and keeps "MAIN"; with no word left
  // over the line is refused.
  if (rest.TakeLongestSuffixWhere(IsLexiconClass800Value200Token, workspace, parser,
                                  kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet140(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // The cut shortens rest, so it must come before rest is assigned as the name.
  AddLinkedHouseNumber(results, CutLeadingHouseNumber(rest), street);
  AssignStreetParts(street, {.name = &rest}, parser);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 140) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet140, &BuildStreet140};

}  // namespace QV
