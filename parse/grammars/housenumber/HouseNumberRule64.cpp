// A Chinese house number followed by a locality name.
#include "parse/GrammarResultSet.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The house number this grammar takes at the front (cuts where allowed)
// and a rest the locality grammar takes.
bool SplitNumberThenLocality(TokenRange& rest, TokenRange& number) {
  std::uint32_t pass = 1;
  // The call moves the number's units out of rest, so both ranges change. If the number takes the
  // whole text, rest ends up empty and the split fails, since no locality remains.
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, true, false);
  if (number.IsEmpty() || rest.IsEmpty()) return false;
  TextSegment locality = TextSegment::ConstructFromRange(rest);
  return locality.MatchSubGrammar9(AnyPassFlags, false);
}

bool RecognizeHouseNumberRule64(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TokenRange number;
  if (!SplitNumberThenLocality(rest, number)) return false;
  // The split matches the locality on a segment of its own that is gone when it returns. The match
  // is run again here just to get the hints and weight; its result can be ignored because the
  // split has already succeeded on the same range.
  TextSegment locality = TextSegment::ConstructFromRange(rest);
  locality.MatchSubGrammar9(AnyPassFlags, false);
  segment.AddHint(number.GetHintMask() | locality.GetHintMask(),
                  number.GetWeight() + locality.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// The split is worked out anew from the segment, as recognition stores no positions. Both parts
// leave through the result set, the token is not written, and the return value is false whether or
// not the split succeeds.
bool BuildHouseNumberRule64(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  TokenRange rest(segment);
  TokenRange number;
  if (SplitNumberThenLocality(rest, number)) {
    AddHouseNumberPiece(results, number);
    if (results != nullptr) {
      LocalityToken* place = results->AddValue(results->LocalityList, rest);
      // AddValue's result is checked before the fields are set, so a null place is skipped.
      if (place != nullptr) {
        place->Level = kLevelUnstated;
        place->Attribute = 0;
        place->ExtraAttribute = 0;
      }
    }
  }
  return false;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 64) = {
    1, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule64,
    &BuildHouseNumberRule64};

}  // namespace QV
