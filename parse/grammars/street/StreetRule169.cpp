// Street rule 169 (ISR, second pass): a house number, a street name and a
// building part ("12 HERZL BEIT SHALOM"); 20 in the second pass. The
// second-pass house number wins only when it spans more words.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

TextSegment CutBuilding(TextSegment& rest) {
  TextSegment building(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(building, BuildingGrammar, pass, false, true);
  return building;
}

// The leading number of the first pass, or of the second when that spans
// more words; `rest` keeps what follows the number taken.
TextSegment CutNumber(TextSegment& rest) {
  TextSegment second(rest);
  TextSegment number = CutLeadingHouseNumber(rest, true, 1);
  const TextSegment other = CutLeadingHouseNumber(second, true, 2);
  if (other.GetUnitCount() > number.GetUnitCount()) {
    number = other;
    rest = second;
  }
  return number;
}

bool RecognizeStreet169(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (CutBuilding(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment number = CutNumber(rest);
  if (number.HasNoUnits()) return false;
  if (!rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  {
    TextSegment probe(rest);
    TextSegment unit(rest);
    std::uint32_t pass = 1;
    probe.TakeLongestPrefixOf(unit, SubBuildingGrammar, pass, false, true);
    if (!unit.HasNoUnits()) {
      const std::int32_t country = rest.GetCountryIndex();
      if (country == Country::kHRV) {
        if (unit.GetJoinedToken().hasDigits != 0) return false;
      } else if (country != Country::kBRA) {
        return false;
      }
    }
  }
  if (rest.HasNoUnits() || rest.GetJoinedToken().digitsOnly != 0) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 20);
  return true;
}

bool BuildStreet169(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::BuildingList, CutBuilding(rest));
  const TextSegment number = CutNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 169) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet169, &BuildStreet169};

}  // namespace QV
