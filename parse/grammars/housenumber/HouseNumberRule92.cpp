// A British house number and a locality name in one segment.
#include "parse/GrammarResultSet.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The longest locality suffix and a house number for all before it; or
// else the longest house-number prefix and a locality for all after it.
// Both parts keep the hints, weight and score their grammars gave them.
bool SplitNumberAndLocality(const TextSegment& segment, TextSegment& number, TextSegment& locality,
                            std::uint32_t passFlags) {
  TextSegment rest(segment);
  std::uint32_t pass = passFlags;
  rest.TakeLongestSuffixOf(locality, LocalityGrammar, pass, false, false);
  if (locality.HasNoUnits()) return false;
  number = rest;
  if (number.MatchSubGrammar10(passFlags, false)) return true;
  rest = segment;
  pass = passFlags;
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, false);
  if (number.HasNoUnits()) return false;
  locality = rest;
  return locality.MatchSubGrammar9(passFlags, false);
}

bool RecognizeHouseNumberRule92(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TextSegment number;
  TextSegment locality;
  if (!SplitNumberAndLocality(segment, number, locality, passValue)) return false;
  segment.AddHint(number.GetHintMask() | locality.GetHintMask(),
                  number.GetWeight() + locality.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue),
                   (number.GetScore() + locality.GetScore()) / 2, 0);
  return true;
}

bool BuildHouseNumberRule92(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  TextSegment number;
  TextSegment locality;
  if (!SplitNumberAndLocality(segment, number, locality, AnyPassFlags)) return false;
  AddHouseNumberPiece(results, number);
  if (results != nullptr) {
    LocalityToken* place = results->AddValue(results->LocalityList, locality);
    if (place != nullptr) {
      place->Level = kLevelUnstated;
      place->Attribute = 0;
      place->ExtraAttribute = 0;
    }
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 92) = {
    1, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule92,
    &BuildHouseNumberRule92};

}  // namespace QV
