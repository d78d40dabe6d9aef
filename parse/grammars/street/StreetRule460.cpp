// Street rule 460 (FRA, second pass): the fallback of a house number and
// anything after it ("12 LES JARDINS"), scoring 30 in every pass. Under
// the certified set-up only tokens of the Street element (origin value 4)
// are read so.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint64_t kStreetElementKind = 4;

bool RecognizeStreet460(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (!UsesStandardRuleTables(parser) && segment.GetFirstToken().originKind != kStreetElementKind) {
    return false;
  }
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  segment.AddHint(D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 30, 0);
  return true;
}

bool BuildStreet460(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  street.JoinFlags() |= kJoinNumberBefore;
  street.Level = 1;
  AddLinkedHouseNumber(results, number, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 460) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet460, &BuildStreet460};

}  // namespace QV
