// Sub-building rule 48 (TUR): a one-letter designator and a number, written
// with ":" or "." or nothing between ("D:5", "K. 3"); in Turkey only D and
// K. Scores 90.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Matches exactly two tokens, one letter and then digits, and looks at the separator after the
// letter to decide whether they belong together. The country narrows which letters count: outside
// Turkey this check lets any letter through. The builder then stores the two tokens in separate
// fields.
bool IsTurkishDesignator(const TokenEntry& token, const GeneralParser& parser) {
  return parser.GetCountryIndex() != Country::kTUR || token.matchText.EqualsAscii("D") ||
         token.matchText.EqualsAscii("K");
}

bool IsSingleLetter(const TokenEntry& token) {
  return token.lettersOnly != 0 && token.matchText.GetCharLength() == 1;
}

bool RecognizeSubBuilding48(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  // With the count fixed at two, the reads of tokens 0 and 1 below stay in range.
  if (segment.GetCount() != 2) return false;
  const TokenEntry& letter = segment.GetToken(0);
  if (!IsSingleLetter(letter) || segment.GetToken(1).digitsOnly == 0) return false;
  // The separator is kept on the token before it, so it is read from the letter: "D:5" gives ":",
  // and a plain space gives an empty text, which also passes.
  const UniString between = TrimmedSeparator(letter);
  if (!between.IsEmpty() && !between.EqualsAscii(":") && !between.EqualsAscii(".")) return false;
  if (!IsTurkishDesignator(letter, parser)) return false;
  AddSubBuildingMatch(segment, passValue, 90, 60);
  return true;
}

// Token texts are stored without their separators: "D:5" gives D in Text3 and 5 in Text2.
bool BuildSubBuilding48(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  if (segment.GetCount() < 2) return false;
  sub.Text3() = segment.GetToken(0).text;
  sub.Text2() = segment.GetToken(1).text;
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 48) = {
    2, GrammarRule::kNoLimit, 1, 2, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding48, &BuildSubBuilding48};

}  // namespace QV
