// Street rule 153: a street-type word before the name ("RUE VICTOR HUGO",
// "CALLE MAYOR"). The leading type word "ST" is refused, since it reads as
// SAINT more often than as STREET.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"

namespace QV {
namespace {

constexpr std::uint32_t kBothPasses = 3;
constexpr std::uint32_t kStreetElementOrigin = 0x100;
constexpr std::uint64_t kNoUnitLimit = 1024;

bool RecognizeStreet153(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment whole(segment);
  if (whole.MatchSubGrammar9(kBothPasses, true) &&
      segment.GetOriginFlags() != kStreetElementOrigin) {
    return false;
  }
  TextSegment rest(segment);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kNoUnitLimit, 1);
  if (keyword.HasNoUnits() || keyword.GetMatchText().EqualsAscii("ST") || rest.HasNoUnits()) return false;
  segment.AddHint(D_ST, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet153(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kNoUnitLimit, 1);
  auto& street = static_cast<StreetValue&>(value);
  const UniString none(parser.GetAllocator());
  street.AssignFields(none, keyword.GetText(0), rest.GetText(0), none, none,
                      parser.GetAllocator(), parser.GetCountryIndex());
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 153) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet153, &BuildStreet153};

}  // namespace QV
