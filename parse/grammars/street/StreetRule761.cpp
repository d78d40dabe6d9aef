// Street rule 761 (NZL, certified lists): house number, street-type word
// and name ("12 THE AVENUE KARAKA" read as a type before the name). The
// name keeps the street-type word; in the first pass a building,
// sub-building or post-box word after it refuses the line.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet761(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  if (!UsesStandardRuleTables(parser) && segment.GetFirstToken().originKind == 1) return false;
  TextSegment rest(segment);
  TextSegment number = TextSegment::ConstructSub(rest, 0, 0);
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(rest)) return false;
  } else {
    number = CutLeadingHouseNumber(rest);
    if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  }
  if (rest.TakeLongestPrefixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (!rest.TakeLongestPrefixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    rest.DropFrontUnits(1);
  }
  if (passValue == 1) {
    for (std::uint32_t wordClass : {0x2000u, 0x4000u, 0x400u}) {
      if (rest.FindLexiconClass(wordClass, 0, false, 0, TokenRange::kWholeRange)) return false;
    }
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildStreet761(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutLeadingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  AssignStreetParts(street, {.name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 761) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet761, &BuildStreet761};

}  // namespace QV
