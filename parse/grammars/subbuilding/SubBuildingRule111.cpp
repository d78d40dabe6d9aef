// Sub-building rule 111 (MAC): marker words and two two-character unit
// codes, the first a letter and a digit ("FLAT A1 B2").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts marker words followed by exactly two units of two characters, where the first must be an
// ASCII capital and a digit. This helper checks the length first, so both code points exist when
// they are read. The recogniser applies it to the first code and tests just the length of the
// second. The build then stores the marker words and, as one text, both codes.
bool IsLetterDigitCode(const UniString& text) {
  if (text.GetCharLength() != 2) return false;
  const std::uint32_t letter = text.CodePointAt(0);
  const std::uint32_t digit = text.CodePointAt(1);
  return letter >= u'A' && letter <= u'Z' && digit >= u'0' && digit <= u'9';
}

bool RecognizeSubBuilding111(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  // The order of the two tests matters: the call on the left takes the marker words out of rest,
  // and the unit count on the right is that of the remainder. For "FLAT A1 B2" it is 2.
  if (rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                  kSubBuildingAnyLength, 1)
          .HasNoUnits() ||
      rest.GetUnitCount() != 2) {
    return false;
  }
  const UniString& first = rest.GetTokenAt(0, false).matchText;
  const UniString& second = rest.GetTokenAt(1, false).matchText;
  // "A1 B2" passes, and so does "A1 BC", while "AB C1" fails because its first code has no digit
  // in second place.
  if (!IsLetterDigitCode(first) || second.GetCharLength() != 2) return false;
  segment.AddHint(D_SBLDG, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildSubBuilding111(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment);
  sub.Text4() = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 111) = {
    6, 30, 3, 4, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding111, &BuildSubBuilding111};

}  // namespace QV
