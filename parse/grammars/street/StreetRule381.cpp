// Street rule 381 (TWN): an ordinal and the keyword ST, STR or STREET,
// optionally followed by a road section ("5TH ST SEC 2"). The ordinal names
// the street, the keyword is its post-descriptor and the section its
// additional information.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet381(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRoadSectionToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment ordinal =
      rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kStreetAnyUnits, 1);
  if (ordinal.HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (keyword.HasNoUnits() || !rest.HasNoUnits()) return false;
  const UniString& type = keyword.GetMatchText();
  if (!type.EqualsAscii("ST") && !type.EqualsAscii("STR") && !type.EqualsAscii("STREET")) {
    return false;
  }
  MarkStreetMatch(segment, passValue);
  return true;
}

bool BuildStreet381(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment section =
      rest.TakeLongestSuffixWhere(IsRoadSectionToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  // The section is the street's additional information.
  street.Text6().Assign(section.GetText(0));
  street.Level = 2;
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &keyword}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 381) = {
    4, 20, 2, 5, RULE_KIND_ANY, 2, &RecognizeStreet381, &BuildStreet381};

}  // namespace QV
