// A house number, one blank and a second number ("123 45", "12 #3").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// The longest prefix this grammar takes in the first pass.
TextSegment TakeNumberPrefix(TextSegment& rest) {
  // The prefix is also removed from the caller's range, so afterwards that range holds just the
  // text behind the number.
  TextSegment number;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, true);
  return number;
}

bool RecognizeHouseNumberRule38(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  // A Brazilian text that begins with "R" is turned away before any splitting.
  if (segment.GetCountryIndex() == Country::kBRA &&
      segment.GetFirstToken().matchText.EqualsAscii("R")) {
    return false;
  }
  TextSegment rest(segment);
  const TextSegment number = TakeNumberPrefix(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  // Separators belong to the token before them, so the gap is read from the number's last unit. It
  // must be a single blank: "123 45" passes, "123, 45" does not.
  if (!number.GetLastUnitToken().normalizedTrailingSeparators.EqualsAscii(" ")) return false;
  // The "#" is dropped from a separate range, only to test that one number follows it.
  TokenRange tail(rest);
  if (tail.GetFirstToken().matchText.EqualsAscii("#")) tail.DropFront(1);
  if (tail.GetCount() != 1 || !IsNumberTokenAt(tail, 0)) return false;
  // The second number adds 1 to the weight of the first part.
  segment.AddHint(number.GetHintMask() | D_SBLDG, number.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildHouseNumberRule38(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  TextSegment rest(segment);
  // The same prefix search gives the recognizer's cut again. Here the "#" is not dropped, so "12
  // #3" passes "#3" on as the sub-building.
  const TextSegment number = TakeNumberPrefix(rest);
  AddSubBuildingPiece(results, rest);
  AddHouseNumberPiece(results, number);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 38) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule38,
    &BuildHouseNumberRule38};

}  // namespace QV
