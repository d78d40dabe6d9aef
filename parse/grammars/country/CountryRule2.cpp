// Country rule 2: as rule 1 after a leading "PR", "P R" or "PEOPLES REP"
// (each with an optional "OF"): "PR CHINA", "PEOPLES REP OF CHINA". A
// near match in CHN needs a confidence above 90 and no locality reading.
#include "parse/GrammarRule.h"
#include "parse/grammars/country/CountryRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool UnitIs(const TextSegment& segment, std::int32_t unit, const char* word) {
  return segment.GetTokenAt(unit, false).matchText.EqualsAscii(word);
}

void DropLeadingOf(TextSegment& segment) {
  if (UnitIs(segment, 0, "OF")) segment.DropFrontUnits(1);
}

// Drops the people's-republic words that open the segment.
void DropRepublicWords(TextSegment& segment) {
  if (segment.GetUnitCount() > 1 && UnitIs(segment, 0, "PR")) {
    segment.DropFrontUnits(1);
    DropLeadingOf(segment);
  }
  if (segment.GetUnitCount() > 2 && ((UnitIs(segment, 0, "P") && UnitIs(segment, 1, "R")) ||
                                     (UnitIs(segment, 0, "PEOPLES") && UnitIs(segment, 1, "REP")))) {
    segment.DropFrontUnits(2);
    DropLeadingOf(segment);
  }
}

constexpr std::uint8_t kChinaNearMatchFloor = 90;

bool RecognizeCountry2(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  DropRepublicWords(rest);
  const CountryNameMatch m = RecognizeCountryText(rest, parser, true);
  if (m.iCountry != parser.GetCountryIndex()) return false;
  if (m.ucScore >= kCertainCountryMatch) {
    if (!CoversWholeText(m)) return false;
  } else {
    if (m.ucKind != kNearMatchEntryKind || !CoversWholeText(m)) return false;
    if (m.iCountry == Country::kCHN) {
      TextSegment copy(rest);
      if (copy.MatchSubGrammar(LocalityGrammar, passValue, false)) return false;
      if (m.ucScore <= kChinaNearMatchFloor) return false;
    }
    if (!IsNearEntryMatch(m, rest)) return false;
  }
  MarkCountry(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(CountryGrammar, 2) = {
    2, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeCountry2, &BuildCountryValue};

}  // namespace QV
