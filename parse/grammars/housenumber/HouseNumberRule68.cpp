// A Kuwaiti number after the letter H ("H 12").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Exactly two units are accepted, the letter and then a number, and the segment is marked as a
// single house number. The builder puts the letter in the marker text and the digits in the number
// text.
bool RecognizeHouseNumberRule68(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  // The count is tested first so that units 0 and 1 exist when they are read.
  if (segment.GetCount() != 2 || !segment.GetToken(0).matchText.EqualsAscii("H") ||
      !IsNumberTokenAt(segment, 1)) {
    return false;
  }
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule68(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  // Only the count is checked again; that unit 0 is "H" rests on the recognizer.
  if (segment.GetCount() < 2) return false;
  MarkerText(value) = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  NumberText(value) = TokenRange::ConstructSub(segment, 1, 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 68) = {
    2, 10, 1, 2, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule68,
    &BuildHouseNumberRule68};

}  // namespace QV
