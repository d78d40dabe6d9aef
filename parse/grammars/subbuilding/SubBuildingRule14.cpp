// Sub-building rule 14: a marker word and one or two short codes, at least
// one of them a number ("APT 12", "UNIT 4 B"). Outside the USA the codes
// must follow each other without punctuation.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts marker words, an optional number sign and one or two short codes, of which at least one
// must be a number. The recogniser runs each code through the same tests: its punctuation, the
// word classes in this mask and the length of letter codes. The country of the parser decides
// whether punctuation counts. The build repeats the marker cut and stores the remainder as one
// text.
constexpr std::uint32_t kRefusedWordClasses = 0x4000 | 0x2000 | 0x800;
constexpr std::uint32_t kLongestLetterCode = 2;

bool RecognizeSubBuilding14(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  if (marker.HasNoUnits() || rest.HasNoUnits()) return false;
  // The result is ignored because the sign is optional; the call keeps it out of the count of
  // codes.
  rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  const std::uint64_t n = rest.GetCount();
  if (n < 1 || n > 2) return false;
  const bool usa = parser.GetCountryIndex() == Country::kUSA;
  bool digits = false;
  for (std::uint64_t k = 0; k < n; ++k) {
    const TokenEntry& token = rest.GetToken(k);
    const UniString& after = token.normalizedTrailingSeparators;
    // Outside the USA a single space after the first code is the one separator let through. "UNIT
    // 4 B" passes and "UNIT 4-B" fails, and so does a lone code with a comma after it.
    if (!usa && !after.IsEmpty() && !(k == 0 && after.EqualsAscii(" "))) return false;
    if ((rest.GetWordInfoAt(k, 1).classBits & kRefusedWordClasses) != 0) return false;
    // The limit holds for pure letter codes: "B" passes and "REAR" fails, while a long number is
    // not limited.
    if (token.lettersOnly != 0 && token.matchText.GetCharLength() > kLongestLetterCode) {
      return false;
    }
    if (token.digitsOnly != 0) digits = true;
  }
  // A token that mixes letters and digits gets through the loop but does not set the flag, so it
  // needs a pure number beside it.
  if (!digits) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding14(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  const TextSegment marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  sub.Text3() = marker.GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 14) = {
    3, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding14, &BuildSubBuilding14};

}  // namespace QV
