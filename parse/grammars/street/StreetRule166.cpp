// Street rule 166 (THA): a romanised rural highway line, RURAL (or THANON
// RURAL), words, a number and HWY at the end ("12 RURAL ROAD 1234 HWY"). HWY
// as written becomes the post-descriptor, the words before it the name.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet166(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  const std::uint64_t units = rest.GetUnitCount();
  if (units < 2) return false;
  const UniString& first = rest.GetTokenAt(0, false).matchText;
  if (!first.EqualsAscii("RURAL") &&
      !(first.EqualsAscii("THANON") && rest.GetTokenAt(1, false).matchText.EqualsAscii("RURAL"))) {
    return false;
  }
  if (!rest.GetUnitToken(units - 1).matchText.EqualsAscii("HWY") ||
      rest.GetUnitToken(units - 2).digitsOnly == 0) {
    return false;
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet166(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  street.Text3() = rest.GetLastUnitToken().text;
  rest.DropBackUnits(1);
  street.Text1() = rest.HasNoUnits() ? UniString(parser.GetAllocator()) : rest.GetText(0);
  if (!number.HasNoUnits()) {
    AddLinkedHouseNumber(results, number, street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 166) = {
    7, 100, 3, 15, RULE_KIND_ANY, 1, &RecognizeStreet166, &BuildStreet166};

}  // namespace QV
