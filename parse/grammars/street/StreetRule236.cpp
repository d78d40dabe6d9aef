// Street rule 236 (PRT): a street followed by a number, letters and a
// number ("RUA AUGUSTA 123 RC 2"): at most 3, 2 and 3 characters. The build
// hands the first number and the letters with the last number (two
// sub-buildings) and the street to the result set; the rule's own street
// value stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Drops the last unit of `s` when its token passes the test and its text
// has at most `maxChars` characters.
template <class Test>
bool DropLastUnitIf(TextSegment& s, std::uint32_t maxChars, Test test) {
  if (s.HasNoUnits()) return false;
  const TokenEntry& t = s.GetUnitToken(s.GetUnitCount() - 1);
  if (!test(t) || t.text.GetCharLength() > maxChars) return false;
  return s.DropBackUnits(1);
}

bool RecognizeStreet236(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  const auto digit = [](const TokenEntry& t) { return t.hasDigits != 0; };
  const auto letters = [](const TokenEntry& t) { return t.lettersOnly != 0; };
  TextSegment street(segment);
  if (!DropLastUnitIf(street, 3, digit) || !DropLastUnitIf(street, 2, letters) ||
      !DropLastUnitIf(street, 3, digit)) {
    return false;
  }
  if (!street.MatchSubGrammar7(1, true)) return false;
  SetHintAndWeight(segment, D_SBLDG | street.GetHintMask(), street.GetWeight() + 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet236(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  const std::uint64_t n = segment.GetUnitCount();
  if (n < 3) return true;
  AddPart(results, &GrammarResultSet::SubBuildingList, TextSegment::ConstructSub(segment, n - 3, 1));
  AddPart(results, &GrammarResultSet::SubBuildingList, TextSegment::ConstructTail(segment, n - 2));
  AddStreetWithLevel(results, TextSegment::ConstructSub(segment, 0, n - 3), 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 236) = {
    13, 60, 7, 15, RULE_KIND_ANY, 1, &RecognizeStreet236, &BuildStreet236};

}  // namespace QV
