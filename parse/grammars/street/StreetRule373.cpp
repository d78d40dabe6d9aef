// Street rule 373 (TWN): a house number, a name and a street keyword,
// without a directional word, with an optional road section at the end
// ("12 ZHONGSHAN ROAD SEC 2"). The house number goes to the result set.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Only SGP takes any house-number reading; elsewhere the reading must pass
// the house-number grammar's own hint test.
TextSegment CutNumber(TextSegment& rest, GeneralParser& parser) {
  // Shortens `rest` by the number it returns. Recognize and Build both cut through here, so the
  // street name starts at the same place in both.
  return CutPrefix(rest, HouseNumberGrammar, kStreetBothPasses, false,
                   parser.GetCountryIndex() == Country::kSGP);
}

bool RecognizeStreet373(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsSectionWordToken, workspace, parser, kStreetAnyUnits, 1);
  // Tested once the section is off, so a directional standing before it is now at the end: "12
  // ZHONGSHAN ROAD N SEC 2" is refused.
  if (!rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser,
                                   kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  // Stays empty when house numbers are off; its hint mask is still read below on either path.
  TextSegment number;
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(segment)) return false;
  } else {
    number = CutNumber(rest, parser);
    if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  }
  // Both a keyword and something before it are needed: "12 ROAD" leaves an empty name and fails.
  TokenRange name(rest);
  if (CutSuffixWhere(name, IsStreetKeywordToken, workspace, parser).IsEmpty() || name.IsEmpty()) {
    return false;
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// Repeats the cuts of Recognize in the same order. "12 ZHONGSHAN ROAD SEC 2" gives up "SEC 2" as
// additional information, then "12" as the linked house number, then "ROAD" as post-descriptor,
// which leaves "ZHONGSHAN" as the name.
bool BuildStreet373(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  SetAdditionalInfo(
      street, rest.TakeLongestSuffixWhere(IsSectionWordToken, workspace, parser, kStreetAnyUnits, 1),
      parser);
  // Must be the same condition as in Recognize: with house numbers off no number was cut there, so
  // none is cut or linked here.
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutNumber(rest, parser), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  TokenRange name(rest);
  TakeLeadingSectionIfNoInfo(street, name, workspace, parser);
  const TokenRange type = CutSuffixWhere(name, IsStreetKeywordToken, workspace, parser);
  AssignStreetParts(street, {.name = &name, .postDescriptor = &type}, parser);
  // By now the keyword is cut off, so this looks at what follows the name itself, between it and
  // the keyword.
  if (IsFollowedByHyphen(name)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 373) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet373, &BuildStreet373};

}  // namespace QV
