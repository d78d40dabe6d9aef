// Locality rule 50: a locality followed by a district number of at most
// three characters ("ZURICH 8", "PRAHA 10"); the number is the district.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kLocalityWordClass = 0x20000;
constexpr std::uint32_t kDistrictWordClass = 0x40000;

// Shortens the caller's remainder and answers the piece taken off. Both steps cut here, so the
// name that is built is the one that was tested.
TextSegment TakeDistrictNumber(TextSegment& rest, ParseWorkspace* workspace,
                               GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(&IsShortNonLetterToken, workspace, parser, kLocalityAnyUnits,
                                     1);
}

// Tells whether the part holds a word of the given lexicon class.
bool HasClass(const TextSegment& part, std::uint32_t wordClass) {
  return part.FindLexiconClass(wordClass, 0, false, TokenRange::kWholeRange,
                               TokenRange::kWholeRange);
}

// The name is not looked up in a table; the rule works by exclusion. "ZURICH 8" is cut into ZURICH
// and 8 and passes because the remainder is neither empty, nor digits only, nor marked by a word
// of the two classes.
bool RecognizeLocality50(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = TakeDistrictNumber(rest, workspace, parser);
  // A number standing alone is taken whole, leaves no name and is refused here.
  if (HasNoCharacters(number) || HasNoCharacters(rest)) return false;
  // Two numbers in a row, such as "8001 8", leave only digits where the name should be.
  if (rest.GetJoinedToken().digitsOnly != 0) return false;
  // A remainder with a word of either class is refused, even when the number behind it would fit.
  if (HasClass(rest, kLocalityWordClass) || HasClass(rest, kDistrictWordClass)) return false;
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

bool BuildLocality50(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  TextSegment rest(segment);
  // The call does two jobs: its answer is the district, and it leaves only the name in the
  // remainder for the next line. The order of the two lines therefore matters.
  locality.Text2() = TakeDistrictNumber(rest, workspace, parser).GetText(0);
  AssignLocalityName(locality, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 50) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeLocality50,
    &BuildLocality50};

}  // namespace QV
