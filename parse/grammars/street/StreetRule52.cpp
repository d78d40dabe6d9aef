// Street rule 52: a street followed by a sub-building part ("MAIN STREET 12
// APT 4"). The street value itself stays empty: the street part and the
// sub-building part are pushed as values of their own (for ESP also the
// house number at the end of the street part).
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The trailing sub-building part of the range, found in pass 1 and else in
// pass 2; `secondPass` tells which.
TokenRange TakeTrailingSubBuilding(TokenRange& street, bool& secondPass) {
  TokenRange unit(street);
  std::uint32_t pass = 1;
  street.TakeLongestSuffixOf(unit, SubBuildingGrammar, pass, true, false);
  secondPass = false;
  if (unit.IsEmpty()) {
    pass = 2;
    street.TakeLongestSuffixOf(unit, SubBuildingGrammar, pass, true, false);
    secondPass = true;
  }
  return unit;
}

// A part found only in the second pass may not begin with a name particle
// nor end in a street keyword: it is more likely part of the street name.
bool LooksLikeStreetWords(const TokenRange& unit, ParseWorkspace* workspace,
                          GeneralParser& parser) {
  TokenRange head(unit);
  if (!head.TakeLongestPrefixWhere(IsNameParticle, workspace, parser, 0, 1).IsEmpty()) {
    return true;
  }
  TokenRange tail(unit);
  return !tail.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1).IsEmpty();
}

bool RecognizeStreet52(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  const std::int32_t country = parser.GetCountryIndex();
  if (country == Country::kESP &&
      !(segment.StartsAtOriginStart() && segment.CoversWholeOrigin())) {
    return false;
  }
  TokenRange street(segment);
  bool secondPass = false;
  const TokenRange unit = TakeTrailingSubBuilding(street, secondPass);
  if (secondPass && !unit.IsEmpty() && !street.IsEmpty() &&
      LooksLikeStreetWords(unit, workspace, parser)) {
    return false;
  }
  if (unit.IsEmpty() || street.IsEmpty()) return false;
  TextSegment streetPart = TextSegment::ConstructFromRange(street);
  if (!streetPart.MatchSubGrammar7(3, true)) return false;
  TextSegment probe = TextSegment::ConstructFromRange(street);
  if (probe.TestSubGrammar0(1, true)) return false;  // a building, not a street
  if (country == Country::kIRL && probe.TestSubGrammar8(1, true)) return false;
  if (country == Country::kITA && !probe.TestSubGrammar7(1, true)) return false;
  if (country == Country::kESP && CutSpanishHouseNumber(street).HasNoUnits()) return false;
  MarkStreetDirect(segment, unit.GetHintMask() | streetPart.GetHintMask(), 2, passValue, 100);
  return true;
}

bool BuildStreet52(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                   GrammarRunState&) {
  TokenRange street(segment);
  bool secondPass = false;
  const TokenRange unit = TakeTrailingSubBuilding(street, secondPass);
  if (parser.GetCountryIndex() == Country::kESP) {
    const TextSegment number = CutSpanishHouseNumber(street);
    AddHouseNumberOfOrigin(results, number, street);
  }
  AddSubBuildingWithLevel(results, unit, 1);
  AddStreetWithLevel(results, street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 52) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet52, &BuildStreet52};

}  // namespace QV
