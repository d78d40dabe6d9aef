// Street rule 520 (CAN): an ordinal, street-type words and a name ("1ST
// AVENUE RUE"), then an optional rural-location phrase (a second street of
// level 2). The whole line before the phrase is the name.
#include "lexicon/WordClassDictionary.h"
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

// Accepts an ordinal followed by a street type and at least one more word, with a rural-location
// phrase allowed at the end. The recognise takes the line apart piece by piece only to test it,
// and changes the segment itself just to set hint, weight and score once everything fits. The
// build cuts off the phrase alone and assigns all that remains as the name, so ordinal and types
// stay in it and no house number is produced.
bool RecognizeStreet520(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  if (rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  // The trailing type is cut before the leading one, so a single type at the end counts as
  // trailing. "1ST AVENUE" thus leaves no leading type and is refused below.
  const TextSegment trailing =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment leading =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (leading.HasNoUnits()) return false;
  // A trailing type is optional, but the pair has to pass this check before the line is accepted.
  if (!LeadingAndTrailingTypesAgree(leading, trailing)) return false;
  // Types alone are not enough: a word must be left between them, or after the leading type when
  // there is no trailing one.
  if (rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet520(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // This must come before the name is assigned, or the phrase would end up in the name as well.
  SplitTrailingRuralPhrase(rest, results, workspace, parser);
  AssignStreetParts(street, {.name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 520) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet520, &BuildStreet520};

}  // namespace QV
