// Locality rule 406 (alternate lists): a French locality name, its postal
// code, a delivery-qualifier word and an optional number ("PARIS 75008
// CEDEX 08"); the postal code is handed on as a child.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kSecondPass = 2;
// A postal code scoring exactly 80 is still good enough; at 79 the whole rule refuses the segment.
constexpr std::int32_t kLowestPostalCodeScore = 80;
constexpr std::uint32_t kNoLevel = 0x80000000u;

// The postal code at the front of `rest` in the second pass, taken off
// into `code` with its marks.
void TakePostalCode(TextSegment& rest, TextSegment& code) {
  // Recognition and build both cut the code through this helper with the same pass, so the build
  // finds the same remainder behind the code that was tested.
  std::uint32_t pass = kSecondPass;
  rest.TakeLongestPrefixOf(code, PostalCodeGrammar, pass, false, true);
}

// Cuts the segment from front to back on a copy: name, postal code, qualifier, then the number
// from the end. "PARIS 75008 CEDEX 08" loses PARIS, 75008, CEDEX and 08 in turn and leaves
// nothing, which is the condition for a match.
bool RecognizeLocality406(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesInputPartTest(segment, parser, false)) return false;
  const std::uint64_t name = LongestLeadingLocality(segment, parser.GetCountryIndex());
  // The answer is a count of units, and zero means that no locality name stands at the front.
  if (name == 0) return false;
  TextSegment rest(segment);
  rest.DropFrontUnits(name);
  TextSegment code;
  TakePostalCode(rest, code);
  if (HasNoCharacters(code) || code.GetScore() < kLowestPostalCodeScore) return false;
  const TextSegment marker = rest.TakeLongestPrefixWhere(&IsLocalityQualifierToken, workspace,
                                                         parser, kLocalityAnyUnits, 1);
  if (HasNoCharacters(marker)) return false;
  const TextSegment number =
      rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, kLocalityAnyUnits, 1);
  if (!HasNoCharacters(number)) {
    // These limits hold only when a number is present: "08" has two characters and passes, a
    // number of four is refused, and so is one cut off from its qualifier by a comma.
    if (IsFollowedByComma(marker) || number.GetText(0).GetCharLength() >= 4) return false;
  }
  // The number was taken from the end, so words between it and the qualifier are still here, as is
  // anything after a qualifier without a number. Either makes the segment something else.
  if (!HasNoCharacters(rest)) return false;
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

// Repeats the name and postal-code cuts without testing them again, so it depends on the recognise
// step having accepted this segment.
bool BuildLocality406(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  const std::uint64_t name = LongestLeadingLocality(segment, parser.GetCountryIndex());
  TextSegment rest(segment);
  rest.DropFrontUnits(name);
  TextSegment code;
  TakePostalCode(rest, code);
  AddChildValue(results, &GrammarResultSet::PostalCodeList, code, kNoLevel);
  // Qualifier and number were not taken off here, so the remainder behind the postal code is the
  // district as one text, "CEDEX 08" in the example.
  locality.Text2() = rest.GetText(0);
  AssignLocalityName(locality, TextSegment::ConstructSub(segment, 0, name));
  locality.Level = 0x1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 406) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality406,
    &BuildLocality406};

}  // namespace QV
