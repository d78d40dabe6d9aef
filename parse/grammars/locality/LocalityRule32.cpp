// Locality rule 32: a Malaysian locality followed by "SEKSYEN" and an
// optional number ("SHAH ALAM SEKSYEN 7"); the section is handed on as a
// level-3 child.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

// The units of the section at the end: "SEKSYEN" and a number of digits
// after it, or "SEKSYEN" alone; 0 when the segment does not end so.
std::uint64_t SectionUnits(const TextSegment& segment) {
  const std::uint64_t units = segment.GetUnitCount();
  if (units == 0) return 0;
  const std::uint64_t number = segment.GetUnitToken(units - 1).digitsOnly != 0 ? 1 : 0;
  if (units <= number) return 0;
  if (!segment.GetUnitToken(units - 1 - number).matchText.EqualsAscii("SEKSYEN")) return 0;
  return number + 1;
}

// The level of a locality read by this grammar, by its span tests.
std::uint32_t LevelOfSpan(const TextSegment& part) {
  if (part.HasSpanFlag20()) return 0x2;
  if (part.HasSpanFlag40()) return 0x4;
  if (part.HasSpanFlag10()) return 0x1;
  return 0;
}

bool RecognizeLocality32(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  if (segment.GetUnitCount() <= 2) return false;
  const std::uint64_t section = SectionUnits(segment);
  if (section == 0) return false;
  TextSegment rest(segment);
  rest.DropBackUnits(section);
  if (!rest.MatchSubGrammar9(1, true)) return false;
  switch (LevelOfSpan(rest)) {
    case 0x2: segment.AddHint(C_LO2 | C_LO3, 2); break;
    case 0x4: segment.AddHint(C_LO3, 1); break;
    case 0x1: segment.AddHint(C_LO1 | C_LO3, 2); break;
    default: break;
  }
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLocality32(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  const std::uint64_t units = segment.GetUnitCount();
  const std::uint64_t section =
      units > 0 && segment.GetUnitToken(units - 1).digitsOnly != 0 ? 2 : 1;
  if (units >= section) {
    AddLocalityChild(results, TextSegment::ConstructTail(segment, units - section), C_LO3, 0x4);
  }
  TextSegment rest(segment);
  rest.DropBackUnits(section);
  const std::uint32_t level = LevelOfSpan(rest);
  if (level != 0) locality.Level = level;
  AssignLocalityName(locality, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 32) = {
    9, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality32,
    &BuildLocality32};

}  // namespace QV
