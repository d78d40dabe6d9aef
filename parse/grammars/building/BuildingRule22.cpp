// Building rule 22 (IND): two buildings, separated by a comma or not
// ("SUNRISE TOWER, LOTUS COURT"); the first goes on at level 1, the second
// at level 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

// Splits a line into two buildings and passes them on as separate results. Cut first tries each
// comma, then falls back to taking two building prefixes one after the other. The recognizer cuts
// with the flags of its own pass and the builder with both passes, so the two cuts need not agree,
// and the builder tests its own result.
constexpr std::uint32_t kFirstLevel = 1;
constexpr std::uint32_t kSecondLevel = 2;

// The score is the average of the two parts. For a comma cut pass2Score is 0, otherwise it equals
// score.
struct TwoParts {
  TextSegment first, second;
  std::int32_t score = 0, pass2Score = 0;
};

// Reading the part whole is not enough: the match must also carry the building hint.
bool ReadsAsBuilding(const TokenRange& part, std::uint32_t passFlags, TextSegment& match) {
  return GrammarReadsWhole(part, BuildingGrammar, passFlags, true, &match) &&
         (match.GetHintMask() & D_BLDG) != 0;
}

// The two buildings of the line under the pass flags; false when it does
// not read as two.
bool Cut(const TextSegment& segment, std::uint32_t passFlags, TwoParts& parts) {
  // A line that reads whole as a house number is refused before any cut, whatever flags the caller
  // passed.
  if (GrammarReadsWhole(segment, HouseNumberGrammar, kBuildingBothPasses, true)) return false;
  const std::uint64_t n = segment.GetUnitCount();
  // Here i is the last unit of the first part, which thus has at least two units and leaves at
  // least one for the second. In "SUNRISE TOWER, LOTUS COURT" n is 4 and the comma follows unit 1,
  // giving units 0 to 1 and 2 to 3.
  for (std::uint64_t i = 1; n >= 2 && i + 1 < n; ++i) {
    if (!segment.IsSameOriginAt(static_cast<std::int32_t>(i))) continue;
    if (segment.GetUnitToken(i).trailingSeparators.FindChar(u',', 0) < 0) continue;
    if (ReadsAsBuilding(TextSegment::ConstructSub(segment, 0, i + 1), passFlags, parts.first) &&
        ReadsAsBuilding(TextSegment::ConstructTail(segment, i + 1), passFlags, parts.second)) {
      // The half is rounded down: scores of 100 and 65 give 82.
      parts.score = (parts.first.GetScore() + parts.second.GetScore()) / 2;
      parts.pass2Score = 0;
      return true;
    }
  }
  TextSegment rest(segment);
  rest = segment;
  TakeGrammarPrefix(rest, parts.first, BuildingGrammar, passFlags);
  if (!HasCharacters(rest)) return false;
  if (!parts.first.HasNoUnits() && (parts.first.GetHintMask() & D_BLDG) == 0) return false;
  TakeGrammarPrefix(rest, parts.second, BuildingGrammar, passFlags);
  // The second building must use up the line; a remainder fails the rule.
  if (!rest.HasNoUnits() || (parts.second.GetHintMask() & D_BLDG) == 0) return false;
  parts.score = (parts.first.GetScore() + parts.second.GetScore()) / 2;
  parts.pass2Score = parts.score;
  return true;
}

bool RecognizeBuilding22(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TwoParts parts{segment, segment};
  if (!Cut(segment, passValue, parts)) return false;
  MarkJoinedParts(segment, passValue, parts.first, parts.second, parts.score, parts.pass2Score);
  return true;
}

bool BuildBuilding22(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TwoParts parts{segment, segment};
  if (!Cut(segment, kBuildingBothPasses, parts)) return false;
  // Both buildings go into results; the value passed to the builder is left alone.
  AddBuildingAtLevel(results, parts.first, kFirstLevel);
  AddBuildingAtLevel(results, parts.second, kSecondLevel);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 22) = {
    1, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding22, &BuildBuilding22};

}  // namespace QV
