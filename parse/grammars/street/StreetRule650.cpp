// Street rule 650 (AUS, second pass): a name followed by a street-type word
// ("KINGS ESPLANADE"). The name may not be a particle alone.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Removes the street-type word from the end of rest and returns it, so rest shrinks to the name.
// Recogniser and build both cut through here and therefore split a line at the same place.
TextSegment CutType(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1);
}

bool RecognizeStreet650(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (CutType(rest, workspace, parser).HasNoUnits()) return false;
  // A line that is nothing but a type word leaves rest empty and is refused before the particle
  // test sees it.
  if (rest.HasNoUnits() || IsNameParticle(rest, workspace, &parser)) return false;
  MarkStreetMatch(segment, passValue);
  return true;
}

// Repeats the cut on a fresh copy and does not test its result, so it relies on a segment that the
// recogniser accepts.
bool BuildStreet650(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment type = CutType(rest, workspace, parser);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &type}, parser);
  // With the type removed, the separators after rest are those between name and type. A hyphen at
  // any position counts, index 0 included, hence the comparison with >= 0.
  if (rest.GetJoinedToken().normalizedTrailingSeparators.FindChar(u'-', 0) >= 0) {
    street.JoinFlags() |= kJoinNameHyphen;
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 650) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet650, &BuildStreet650};

}  // namespace QV
