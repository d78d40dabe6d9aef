// Street rule 84 (BHR): a road given by its number, perhaps after the road
// word "R" and with one letter written against it ("R 12", "A12", "R A-12").
// "R" is the pre-descriptor, the number the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool IsNumericToken(const TokenEntry& token) { return token.digitsOnly != 0; }
bool IsAlphaToken(const TokenEntry& token) {
  return token.hasLetters != 0 && token.hasDigits == 0 && token.hasOthers == 0;
}

bool SplitRoadNumber(const TokenRange& range, TokenRange& prefix, TokenRange& main) {
  TokenRange rest(range);
  prefix = TokenRange::ConstructSub(range, 0, 0);
  if (!rest.IsEmpty() && rest.GetFirstToken().matchText.EqualsAscii("R")) {
    prefix = TokenRange::ConstructSub(range, 0, 1);
    rest.DropFront(1);
  }
  main = rest;
  if (main.GetCount() == 1) return IsNumericToken(main.GetTokenAt(0, true));
  if (main.GetCount() != 2) return false;
  const TokenEntry& letter = main.GetTokenAt(0, true);
  return IsAlphaToken(letter) && IsNumericToken(main.GetTokenAt(1, true)) &&
         letter.text.GetCharLength() <= 1 &&
         letter.normalizedTrailingSeparators.FindChar(u' ', 0) < 0;
}

bool RecognizeStreet84(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  TokenRange prefix, main;
  if (!SplitRoadNumber(segment, prefix, main)) return false;
  segment.AddHint(D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet84(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet*, ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange prefix, main;
  if (!SplitRoadNumber(segment, prefix, main)) return false;
  street.Text2() = prefix.IsEmpty() ? UniString(parser.GetAllocator()) : prefix.GetText(0x8000);
  if (!prefix.IsEmpty() && prefix.GetFirstToken().normalizedTrailingSeparators.IsEmpty()) {
    street.JoinFlags() = 1;
  }
  street.Text1() = main.GetText(0x8000);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 84) = {
    1, 200, 1, 20, RULE_KIND_ANY, 1, &RecognizeStreet84, &BuildStreet84};

}  // namespace QV
