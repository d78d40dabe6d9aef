// Street rule 521 (CAN): an ordinal and a street type ("1ST AVENUE"),
// possibly followed by a rural-location phrase, which becomes a second
// street value of level 2. The name keeps ordinal and type together.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet521(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  if (rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      !IsStreetKeywordToken(rest, workspace, &parser)) {
    return false;
  }
  MarkStreetMatch(segment, passValue);
  return true;
}

bool BuildStreet521(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  SplitTrailingRuralPhrase(rest, results, workspace, parser);
  AssignStreetParts(street, {.name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 521) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet521, &BuildStreet521};

}  // namespace QV
