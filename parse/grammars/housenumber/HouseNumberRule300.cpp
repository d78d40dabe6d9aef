// A Korean house number followed by a locality.
#include "parse/GrammarResultSet.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSplitters.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// The locality preset to the longest prefix the locality grammar takes,
// then the house number and the locality after it.
bool SplitNumberAndLocality(const TokenRange& range, TokenRange& number, TokenRange& locality,
                            ParseWorkspace* workspace, GeneralParser& parser) {
  // The trial prefix is taken from a copy, so the splitter below still gets the full range. Only
  // the locality carries over from this step, as a starting value for the splitter.
  TokenRange copy(range);
  std::uint32_t pass = 1;
  copy.TakeLongestPrefixOf(locality, LocalityGrammar, pass, true, false);
  // Whether the trial found a prefix is not tested here; the splitter alone decides the outcome,
  // and it may replace the preset locality.
  return SplitHouseNumberAndLocality(range, number, locality, workspace, parser);
}

// Both this method and the builder go through the same split with the same input, so the pieces
// that are weighed here are the ones added later.
bool RecognizeHouseNumberRule300(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange number;
  TokenRange locality;
  if (!SplitNumberAndLocality(segment, number, locality, workspace, parser)) return false;
  // The weight passed is that of both parts less what the segment already has: parts of 1 and 2 on
  // a segment of 1 give 2.
  segment.AddHint(number.GetHintMask() | locality.GetHintMask(),
                  number.GetWeight() + locality.GetWeight() - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule300(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  TokenRange number;
  TokenRange locality;
  // The outcome is kept for the return value and does not hold back the pieces added below.
  const bool split = SplitNumberAndLocality(segment, number, locality, workspace, parser);
  AddHouseNumberPiece(results, number);
  if (results != nullptr) {
    LocalityToken* place = results->AddValue(results->LocalityList, locality);
    // The rule and level are set only on an entry that was really handed out; with no result set
    // or no entry the locality is skipped.
    if (place != nullptr) {
      place->SetRule(0, 0, C_LO2);
      place->Level = 2;
      place->Attribute = 0;
      place->ExtraAttribute = 0;
    }
  }
  return split;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 300) = {
    1, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule300,
    &BuildHouseNumberRule300};

}  // namespace QV
