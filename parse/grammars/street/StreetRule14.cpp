// Street rule 14 (COL): a street keyword, two designators of digits and
// letters and a house number ("CALLE 12A 34B 56"). The texts are written as
// they stand; the designators are the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// 1 to 4 digits and at most 2 letters after them, in a unit of digits and
// letters only.
bool IsDesignator(const TokenEntry& token) {
  if (token.hasDigits == 0 || token.hasOthers != 0) return false;
  const UniString& text = token.matchText;
  const char16_t* u = text.GetUnits();
  std::uint32_t i = 0;
  while (i < text.GetUnitLength() && u[i] >= u'0' && u[i] <= u'9') ++i;
  if (i == 0 || i > 4) return false;
  return text.GetUnitLength() - i <= 2;
}

bool Split(const TextSegment& segment, TextSegment& keyword, TextSegment& name,
           TextSegment& number, ParseWorkspace* workspace, GeneralParser& parser) {
  TextSegment rest(segment);
  keyword = rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, 3, 1);
  if (keyword.HasNoUnits() || rest.GetUnitCount() < 3) return false;
  for (std::uint64_t u = 0; u < 2; ++u) {
    if (!IsDesignator(rest.GetUnitToken(u))) return false;
  }
  name = TextSegment::ConstructSub(rest, 0, 2);
  rest.DropFrontUnits(2);
  number = CutTrailingHouseNumber(rest);
  return !number.HasNoUnits() && rest.HasNoUnits();
}

bool RecognizeStreet14(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TextSegment keyword, name, number;
  if (!Split(segment, keyword, name, number, workspace, parser)) return false;
  MarkStreetDirect(segment, D_ST | D_NR, 1, passValue, 90);
  return true;
}

bool BuildStreet14(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment keyword, name, number;
  if (!Split(segment, keyword, name, number, workspace, parser)) return false;
  street.Text2() = keyword.GetText(0);
  street.Text1() = name.GetText(0);
  street.JoinFlags() |= kJoinNumberAfter;
  TextSegment rest(segment);
  rest.DropFrontUnits(keyword.GetUnitCount() + name.GetUnitCount());
  AddLinkedHouseNumber(results, rest, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 14) = {
    6, 30, 4, 8, RULE_KIND_ANY, 1, &RecognizeStreet14, &BuildStreet14};

}  // namespace QV
