// Street rule 352 (TUR, second pass): the fallback of a name followed by a
// house number ("ATATURK 12"); it scores 0 in the first pass and 20 in the
// second. The second-pass number wins when it spans more words.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/StreetWordTests.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool EndsInHashUnit(const TextSegment& rest) {
  return rest.GetCountryIndex() == Country::kSGP && !rest.HasNoUnits() &&
         rest.GetLastUnitToken().matchText.EqualsAscii("#");
}

// The trailing number of the first pass, or of the second when that spans
// more words; `rest` keeps what is before the number taken. False when an
// SGP line leaves "#" before its number.
bool CutNumber(TextSegment& rest, TextSegment& number) {
  TextSegment second(rest);
  number = CutTrailingHouseNumber(rest, 1);
  if (EndsInHashUnit(rest)) return false;
  const TextSegment other = CutTrailingHouseNumber(second, 2);
  if (EndsInHashUnit(second)) return false;
  if (other.GetUnitCount() > number.GetUnitCount()) {
    number = other;
    rest = second;
  }
  return true;
}

bool RecognizeStreet352(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCountryIndex() == Country::kTUR) {
    TextSegment probe(segment);
    TextSegment unit(segment);
    std::uint32_t pass = 1;
    probe.TakeLongestSuffixOf(unit, SubBuildingGrammar, pass, false, true);
    if (!unit.HasNoUnits()) return false;
  }
  TextSegment rest(segment);
  TextSegment number;
  if (!CutNumber(rest, number) || number.HasNoUnits()) return false;
  {
    TextSegment probe(rest);
    if (!CutLeadingHouseNumber(probe).HasNoUnits()) return false;
    TextSegment locality(rest);
    std::uint32_t pass = kStreetBothPasses;
    probe = rest;
    probe.TakeShortestPrefixOf(locality, LocalityGrammar, pass, false, true);
    if (!locality.HasNoUnits()) return false;
  }
  if (!TextSegment(rest)
           .TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits() ||
      !TextSegment(rest)
           .TakeLongestSuffixWhere(IsLexiconClass200Token, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  if (!rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits() &&
      rest.HasNoUnits()) {
    return false;
  }
  TextSegment unit(rest);
  std::uint32_t pass = 1;
  TextSegment source(rest);
  source.TakeLongestPrefixOf(unit, SubBuildingGrammar, pass, false, true);
  if (!unit.HasNoUnits()) {
    const std::int32_t country = rest.GetCountryIndex();
    if (country == Country::kHRV) {
      if (unit.GetJoinedToken().hasDigits != 0) return false;
    } else if (country != Country::kBRA) {
      return false;
    }
  }
  if (rest.HasNoUnits()) return false;
  TokenRange none(rest);
  none.DropBack(none.GetCount());
  if (passValue == 1 && ScoreTokenRanges(none, rest, number, workspace, &parser, 1) > 69) {
    return false;
  }
  if ((rest.GetMatchText().GetClassFlags() & (CC_UPPER | CC_LOWER | CC_DIGIT)) == 0) return false;
  if (rest.GetJoinedToken().digitsOnly != 0) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 20);
  return true;
}

bool BuildStreet352(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  TextSegment number;
  CutNumber(rest, number);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 352) = {
    4, GrammarRule::kNoLimit, 2, 8, RULE_KIND_ANY, 2, &RecognizeStreet352, &BuildStreet352};

}  // namespace QV
