// Sub-building rule 49 (TUR): a one-letter designator and a number range
// ("D:5-6"); the first number is kept. Scores 90.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Matches exactly three tokens, a letter and the two ends of a range, by checking the separator
// after the letter and the one after the second token. In Turkey the letter is limited to two
// choices; elsewhere any single letter will do. The builder stores the letter and the start of the
// range and leaves the end out.
bool IsTurkishDesignator(const TokenEntry& token, const GeneralParser& parser) {
  return parser.GetCountryIndex() != Country::kTUR || token.matchText.EqualsAscii("D") ||
         token.matchText.EqualsAscii("K");
}

bool IsSingleLetter(const TokenEntry& token) {
  return token.lettersOnly != 0 && token.matchText.GetCharLength() == 1;
}

// True for an empty text too, since the loop then never runs. Only the plain space counts as
// blank; a tab does not.
bool IsBlankOnly(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if (text.CodePointAt(i) != u' ') return false;
  }
  return true;
}

bool RecognizeSubBuilding49(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 3) return false;
  const TokenEntry& letter = segment.GetToken(0);
  const TokenEntry& number = segment.GetToken(1);
  if (!IsSingleLetter(letter)) return false;
  if (number.digitsOnly == 0 && segment.GetToken(2).digitsOnly == 0) return false;
  // A letter followed by nothing or by spaces needs no further test, as in "D 5-6". Otherwise the
  // trimmed separator has to be ":" or ".", so "D/5-6" is refused.
  if (!IsBlankOnly(letter.trailingSeparators)) {
    const UniString between = TrimmedSeparator(letter);
    if (!between.EqualsAscii(":") && !between.EqualsAscii(".")) return false;
  }
  // This separator hangs on the second token and is what tells a range from two unrelated numbers.
  if (!TrimmedSeparator(number).EqualsAscii("-")) return false;
  if (!IsTurkishDesignator(letter, parser)) return false;
  AddSubBuildingMatch(segment, passValue, 90, 60);
  return true;
}

// "D:5-6" gives D in Text3 and 5 in Text2; token 2 is never read, which is why two tokens are
// enough here.
bool BuildSubBuilding49(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  if (segment.GetCount() < 2) return false;
  sub.Text3() = segment.GetToken(0).text;
  sub.Text2() = segment.GetToken(1).text;
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 49) = {
    3, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding49, &BuildSubBuilding49};

}  // namespace QV
