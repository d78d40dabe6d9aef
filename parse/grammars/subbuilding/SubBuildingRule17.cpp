// Sub-building rule 17: a marker word and a single letter ("APT B"); in
// France not "ET" and a letter.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts two tokens, a marker or listed word and a single letter, with one word excluded for
// France. The recognizer does all the checks on content, while the builder only makes sure that
// two tokens exist before it copies them. The marker goes to a different field from the one the
// letter designators of rules 153 to 156 use.
bool RecognizeSubBuilding17(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2) return false;
  // The word test takes a segment, so the first token is wrapped in one of its own.
  const TextSegment first =
      TextSegment::ConstructFromRange(TokenRange::ConstructSub(segment, 0, 1));
  if (!IsHouseNumberMarkerOrListedWordToken(first, workspace, &parser)) return false;
  // In France "ET B" is refused even though the word has passed the marker test; in other
  // countries this check does not apply.
  if (parser.GetCountryIndex() == Country::kFRA &&
      segment.GetToken(0).matchText.EqualsAscii("ET")) {
    return false;
  }
  const TokenEntry& second = segment.GetToken(1);
  // Both tests are needed: "APT 3" fails on the letter test and "APT BC" on the length.
  if (second.lettersOnly == 0 || second.text.GetCharLength() != 1) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding17(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  // The count is checked again because both tokens are read directly below.
  if (segment.GetCount() < 2) return false;
  sub.Text4() = segment.GetToken(0).text;
  sub.Text2() = segment.GetToken(1).text;
  // The flag is added to the attribute, so bits already set stay, and it is set here for a letter
  // as well.
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 17) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding17, &BuildSubBuilding17};

}  // namespace QV
