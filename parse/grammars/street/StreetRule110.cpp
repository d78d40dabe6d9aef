// Street rule 110 (DOM): a street type of the "CALLE" family, a name and an
// optional house number ("CALLE DUARTE 12", "CALLE 5"). The street's level
// gains 0x81.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Shared by recognition and build, which must run with the same house-number setting to get the
// same parts. It fails only when no street type leads the line; a missing name or number is
// accepted.
bool Split(const TextSegment& segment, TokenRange& type, TokenRange& rest, TextSegment& number,
           ParseWorkspace* workspace, GeneralParser& parser, const GrammarRunState& state) {
  rest = segment;
  type = rest.TakeLongestPrefixWhere(IsCalleAbbreviationToken, workspace, parser, 0, 1);
  if (type.IsEmpty()) return false;
  // Starts as an empty segment, so the hint mask and weight can be read from it even when no
  // number is cut.
  number = TextSegment::ConstructFromRange(TokenRange::ConstructSub(segment, 0, 0));
  // The number comes off the end of `rest`, and what remains is the name: "CALLE DUARTE 12" leaves
  // "DUARTE". In "CALLE 5" the cut may use up all of `rest`.
  if (!HouseNumbersOff(state) && !rest.IsEmpty()) number = CutTrailingHouseNumber(rest);
  return true;
}

bool RecognizeStreet110(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  TokenRange type, rest;
  TextSegment number;
  if (!Split(segment, type, rest, number, workspace, parser, state)) return false;
  // The segment's weight is the number's own weight plus one for the street.
  SetHintAndWeight(segment, number.GetHintMask() | D_ST, number.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet110(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange type, rest;
  TextSegment number;
  if (!Split(segment, type, rest, number, workspace, parser, state)) return false;
  Allocator* allocator = parser.GetAllocator();
  // The type goes in the second text and the name in the third. An empty `rest` gives an empty
  // name, which covers a line whose only word after the type was taken as the number.
  street.AssignFields(UniString(allocator), type.GetText(0x8000),
                      rest.IsEmpty() ? UniString(allocator) : rest.GetText(0),
                      UniString(allocator), UniString(allocator), allocator,
                      parser.GetCountryIndex());
  street.Level |= 0x81;
  // With house numbers off, Split has left `number` empty and a trailing number stays in the name,
  // so neither the link nor the join flag applies.
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, number, street);
    street.JoinFlags() |= kJoinNumberAfter;
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 110) = {
    2, 18, 2, 6, RULE_KIND_ANY, 1, &RecognizeStreet110, &BuildStreet110};

}  // namespace QV
