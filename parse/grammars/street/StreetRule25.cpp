// Street rule 25: a street followed by a dependent locality ("RUA DAS FLORES
// JARDIM AMERICA"). The words before the locality read as a street in the
// first pass (a prefix of them is enough when the words after it hold no
// unit, building or box word, particle or street keyword at their end), or
// outside BRA in the second pass. The build hands the whole part before the
// locality and the locality to the result set; the rule's own street value
// stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "parse/grammars/street/ThaiStreetWords.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// THA: a Thai line whose part before the locality ends in an abbreviated
// street word followed by "." ("ถ.") is no street of this form.
bool EndsInAbbreviatedThaiWord(const TextSegment& segment, const TokenRange& rest,
                               ParseWorkspace* workspace, GeneralParser& parser) {
  if (!RangeTextHasClass4000(segment, workspace, &parser) || rest.IsEmpty()) return false;
  const TokenEntry& last = rest.GetLastToken();
  if (!last.normalizedTrailingSeparators.EqualsAscii(".")) return false;
  UniString word(last.text);
  if (word.GetCharLength() == 1) word.AppendAscii(".");
  std::int32_t kind = 0, length = 0;
  return MatchesStaticWordListAfterConversion(word, parser.GetCountryIndex(), kind, length);
}

bool RecognizeStreet25(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  if (!StartsInLocalityInput(segment)) return false;
  TokenRange rest(segment);
  const TokenRange place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  if (place.IsEmpty() || rest.IsEmpty() || !place.HasSpanFlag20()) return false;
  if (parser.GetCountryIndex() == Country::kTHA &&
      EndsInAbbreviatedThaiWord(segment, rest, workspace, parser)) {
    return false;
  }
  TextSegment street = CutStreetPrefixSegment(rest, 1);
  if (street.HasNoUnits() || !rest.IsEmpty()) {
    if (IsParticleRange(TokenRange::ConstructSub(rest, rest.GetCount() - 1, 1), workspace,
                        parser)) {
      return false;
    }
    TokenRange back(rest);
    if (!back.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1).IsEmpty()) {
      return false;
    }
    if (HoldsUnitBuildingOrBoxWord(rest)) return false;
    if (street.HasNoUnits()) {
      if (parser.GetCountryIndex() == Country::kBRA) return false;
      street = CutStreetPrefixSegment(rest, 2);
      if (street.HasNoUnits() || !rest.IsEmpty()) return false;
    }
  }
  SetHintAndWeight(segment, place.GetHintMask() | street.GetHintMask(), 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet25(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  TokenRange rest(segment);
  const TokenRange place = CutSuffix(rest, LocalityGrammar, 1, false, true);
  AddStreetWithLevel(results, rest, 1);
  AddLocalityWithLevel(results, place, 2, C_LO2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 25) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet25, &BuildStreet25};

}  // namespace QV
