// Street rule 159 (THA, second pass): a street name with a trailing street
// keyword, followed by a dependent locality ("SUKHUMVIT ROAD KHLONG TOEI").
// The locality goes to the result set; the line is marked as street and
// dependent locality.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Splits a Thai line from its end: first the locality, then the street keyword before it, and what
// remains is the name. The recogniser makes these cuts on copies, adds its refusals, and marks
// only the caller's segment. The builder repeats the cuts in the same order with the same
// arguments and tests nothing again, so it relies on the recogniser having accepted the line; a
// change to one cut must be made in both.
constexpr std::uint32_t kFirstPass = 1;
// The locality value's link word.
constexpr std::uint32_t kDependentLocalityLink = 2;

bool RecognizeStreet159(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment whole = CopyOf(segment);
  // A line that reads as a locality as a whole is refused, unless its origin flags equal the
  // Street element exactly.
  if (whole.TestSubGrammar(LocalityGrammar, kStreetBothPasses, true) &&
      segment.GetOriginFlags() != kStreetElementOrigin) {
    return false;
  }
  TextSegment probe(segment);
  // The cut runs on a probe, so a leading sub-building refuses the line without shortening the
  // segment.
  if (!CutShortestPrefix(probe, SubBuildingGrammar, kFirstPass, false).HasNoUnits()) return false;
  TokenRange rest(segment);
  const TokenRange place = CutSuffix(rest, LocalityGrammar, kFirstPass, false, true);
  if (rest.IsEmpty() || place.IsEmpty() || !place.HasSpanFlag20()) return false;
  // The keyword is cut before the second emptiness test, which therefore asks whether a name is
  // left: "ROAD KHLONG TOEI" fails here.
  if (CutSuffixWhere(rest, IsStreetKeywordToken, workspace, parser).IsEmpty() || rest.IsEmpty()) {
    return false;
  }
  if (!CutSuffixWhere(rest, IsNameParticle, workspace, parser).IsEmpty()) return false;
  SetHintAndWeight(segment, D_ST | C_LO2, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet159(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  // This cut shortens rest, which puts the street keyword at its end for the next cut.
  AddLocalityWithLevel(results, CutSuffix(rest, LocalityGrammar, kFirstPass, false, true),
                       kDependentLocalityLink, C_LO2);
  const TokenRange type = CutSuffixWhere(rest, IsStreetKeywordToken, workspace, parser);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &type}, parser);
  // By now rest holds only the name, so this looks at the hyphen between name and keyword.
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 159) = {
    4, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet159, &BuildStreet159};

}  // namespace QV
