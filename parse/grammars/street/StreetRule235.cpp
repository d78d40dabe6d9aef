// Street rule 235 (PRT): a street followed by three short designators, two
// numbers and then one or two letters ("RUA AUGUSTA 123 2 DT"). The build
// hands the designators to the result set as sub-buildings, in line order,
// and the street before them as a street part; the rule's own street value
// stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// A number designator: holds a digit, written in fewer than 4 characters.
bool IsNumberDesignator(const TokenEntry& t) {
  return t.hasDigits != 0 && t.text.GetUnitLength() < 4;
}

// A letter designator: letters only, written in fewer than 3 characters.
bool IsLetterDesignator(const TokenEntry& t) {
  return t.lettersOnly != 0 && t.text.GetUnitLength() < 3;
}

// Drops the last unit of `rest` when `test` accepts its token.
bool DropLastIf(TextSegment& rest, bool (*test)(const TokenEntry&)) {
  if (rest.HasNoUnits() || !test(rest.GetLastUnitToken())) return false;
  return rest.DropBackUnits(1);
}

bool RecognizeStreet235(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment street(segment);
  if (!DropLastIf(street, IsLetterDesignator) || !DropLastIf(street, IsNumberDesignator) ||
      !DropLastIf(street, IsNumberDesignator) || street.HasNoUnits()) {
    return false;
  }
  if (!street.MatchSubGrammar7(1, true)) return false;
  SetHintAndWeight(segment, street.GetHintMask() | D_SBLDG, street.GetWeight() + 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet235(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment designators[3];
  for (int i = 2; i >= 0; --i) {
    if (rest.HasNoUnits()) break;
    designators[i] = TextSegment::ConstructSub(rest, rest.GetUnitCount() - 1, 1);
    rest.DropBackUnits(1);
  }
  for (const TextSegment& d : designators) {
    AddPart(results, &GrammarResultSet::SubBuildingList, d);
  }
  AddStreetWithLevel(results, rest, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 235) = {
    13, 60, 7, 15, RULE_KIND_ANY, 1, &RecognizeStreet235, &BuildStreet235};

}  // namespace QV
