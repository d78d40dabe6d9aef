// Street rule 514 (CAN): an ordinal, a name and a street-type word ("1ST
// MAIN STREET"), then an optional rural-location phrase (a second street of
// level 2). The post-descriptor is the phrase, one blank and the street
// type, so it opens with a blank when there is no phrase.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Takes the ordinal off the front and the rural phrase and keyword off the end, then checks that
// something is left to serve as a name. The ordinal is cut only for these checks: BuildStreet514
// leaves it in place, so "1ST MAIN STREET" yields the name "1ST MAIN".
bool RecognizeStreet514(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  // Looks at the word directly after the ordinal, which is why the ordinal must be cut first. A
  // house-number marker there refuses the line.
  if (!rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser, kStreetAnyUnits,
                                   1)
           .HasNoUnits()) {
    return false;
  }
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  // Trailing before leading, so that a single keyword fills the mandatory place at the end.
  const TextSegment trailing =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment leading =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (trailing.HasNoUnits()) return false;
  const UniString& after = trailing.GetLastUnitToken().trailingSeparators;
  // Any separator after the keyword other than one blank, such as a comma, refuses the line.
  if (!after.IsEmpty() && !after.EqualsAscii(" ")) return false;
  if (!leading.HasNoUnits() && !LeadingAndTrailingTypesAgree(leading, trailing)) return false;
  // A leading keyword may stand in for the name. "1ST STREET" has neither and is refused, while
  // "1ST AVENUE ROAD" passes if both words are keywords and their types agree.
  if (rest.HasNoUnits() && leading.HasNoUnits()) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet514(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment phrase =
      rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  // The phrase is used twice: as a street of its own here, and as the start of the post-descriptor
  // below.
  AddStreetWithLevel(results, phrase, 2);
  const TextSegment type =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  Allocator* allocator = parser.GetAllocator();
  // An absent phrase starts from an empty string. With the phrase "LOT 5" and the type "STREET"
  // the result is "LOT 5 STREET"; without a phrase it is " STREET".
  UniString post = phrase.HasNoUnits() ? UniString(allocator) : phrase.GetText(0);
  post.AppendAscii(" ");
  post = UniString::ConstructConcatNonDefault(post, type.GetText(0));
  // The third field is the rest with the ordinal still in front, and the fourth is the joined
  // post-descriptor. The other text fields stay empty.
  street.AssignFields(UniString(allocator), UniString(allocator), rest.GetText(0), post,
                      UniString(allocator), allocator, parser.GetCountryIndex());
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 514) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet514, &BuildStreet514};

}  // namespace QV
