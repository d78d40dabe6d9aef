// Building rule 56 (CHN, TWN): two buildings separated by a comma, cut at
// the first comma where both read ("SUNRISE TOWER, BLOCK A"); the first
// goes on at level 1, the second at level 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kFirstLevel = 1;
constexpr std::uint32_t kSecondLevel = 2;

bool Cut(const TextSegment& segment, TextSegment& first, TextSegment& second) {
  const std::uint64_t n = segment.GetUnitCount();
  if (n < 2) return false;
  for (std::uint64_t i = 1; i < n; ++i) {
    if (segment.GetUnitToken(i - 1).normalizedTrailingSeparators.FindChar(u',', 0) < 0) continue;
    const TextSegment head = TextSegment::ConstructSub(segment, 0, i);
    const TextSegment tail = TextSegment::ConstructTail(segment, i);
    if (GrammarReadsWhole(head, BuildingGrammar, kBuildingBothPasses, false, &first) &&
        GrammarReadsWhole(tail, BuildingGrammar, kBuildingBothPasses, false, &second)) {
      return true;
    }
  }
  return false;
}

bool RecognizeBuilding56(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment first(segment), second(segment);
  if (!Cut(segment, first, second)) return false;
  MarkJoinedParts(segment, passValue, first, second);
  return true;
}

bool BuildBuilding56(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TextSegment first(segment), second(segment);
  if (Cut(segment, first, second)) {
    AddBuildingAtLevel(results, first, kFirstLevel);
    AddBuildingAtLevel(results, second, kSecondLevel);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 56) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding56, &BuildBuilding56};

}  // namespace QV
