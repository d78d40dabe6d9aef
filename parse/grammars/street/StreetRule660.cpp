// Street rule 660 (AUS, certified lists, second pass): one word ending in a
// street-type word ("BEACHROAD"); the ending is split off as the
// post-descriptor.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetWordTests.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Accepts the word when a street-type ending for the parser's country is found glued to it. The
// ending found here is discarded; the build searches again with the same text and country to get
// it back.
bool RecognizeStreet660(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  UniString ending(parser.GetAllocator());
  if (!FindGluedStreetTypeSuffix(parser.GetAllocator(), segment.GetText(0), ending,
                                 parser.GetCountryIndex())) {
    return false;
  }
  MarkStreetDirect(segment, D_ST, 1, passValue, 100);
  return true;
}

bool BuildStreet660(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  Allocator* allocator = parser.GetAllocator();
  const UniString text = segment.GetText(0);
  UniString ending(allocator);
  FindGluedStreetTypeSuffix(allocator, text, ending, parser.GetCountryIndex());
  const std::uint32_t length = text.GetCharLength();
  // The name is what precedes the ending: BEACHROAD has 9 characters and ROAD 4, so cut is 5 and
  // the name BEACH. Lengths are unsigned, so an ending as long as the word or longer gives 0
  // instead of wrapping round.
  const std::uint32_t cut = ending.GetCharLength() < length ? length - ending.GetCharLength() : 0;
  // Name and ending go in as third and fourth field; the others are passed empty, as one word
  // supplies nothing for them.
  static_cast<StreetValue&>(value).AssignFields(
      UniString(allocator), UniString(allocator), UniString::ConstructFirstChars(text, cut), ending,
      UniString(allocator), allocator, parser.GetCountryIndex());
  return true;
}

}  // namespace

// The upper limit of 1 keeps the rule to one word.
QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 660) = {
    2, GrammarRule::kNoLimit, 1, 1, RULE_KIND_ANY, 2, &RecognizeStreet660, &BuildStreet660};

}  // namespace QV
