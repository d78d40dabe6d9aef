// Locality rule 414 (alternate lists): a French locality, a delivery-
// qualifier word and an optional number, without a postal code ("LYON
// CEDEX 03"); the qualifier and number are the district.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

// Takes the number and then the qualifier word off the end of `rest`.
void TakeQualifierAndNumber(TextSegment& rest, TextSegment& marker, TextSegment& number,
                            ParseWorkspace* workspace, GeneralParser& parser) {
  number =
      rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, kLocalityAnyUnits, 1);
  marker = rest.TakeLongestSuffixWhere(&IsLocalityQualifierToken, workspace, parser,
                                       kLocalityAnyUnits, 1);
}

// Grammar g takes a prefix of the segment in pass 1.
bool TakesPrefix(const TextSegment& segment, std::int32_t g) {
  TextSegment rest(segment);
  TextSegment part;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(part, g, pass, false, true);
  return !HasNoCharacters(part);
}

bool RecognizeLocality414(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesInputPartTest(segment, parser, false)) return false;
  TextSegment rest(segment);
  const TextSegment number =
      rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, kLocalityAnyUnits, 1);
  if (HasNoCharacters(rest)) return false;
  const TextSegment marker = rest.TakeLongestSuffixWhere(&IsLocalityQualifierToken, workspace,
                                                         parser, kLocalityAnyUnits, 1);
  if (HasNoCharacters(marker) || HasNoCharacters(rest)) return false;
  if (number.GetText(0).GetCharLength() >= 4) return false;
  if (!HasNoCharacters(number) && IsFollowedByComma(marker)) return false;
  TextSegment digits(rest);
  if (!HasNoCharacters(digits.TakeLongestPrefixWhere(&IsDigitGroupsToken, workspace, parser,
                                                     kLocalityAnyUnits, 1))) {
    return false;
  }
  if (TakesPrefix(rest, PostalCodeGrammar) || TakesPrefix(rest, DeliveryServiceGrammar) ||
      TakesPrefix(rest, StreetGrammar)) {
    return false;
  }
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

bool BuildLocality414(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  // The district starts at the first unit that is a qualifier word by
  // itself; a qualifier of several units only is found by the cuts of the
  // recognise step again.
  std::uint64_t start = segment.GetUnitCount();
  for (std::uint64_t i = 0; i < segment.GetUnitCount(); ++i) {
    if (IsLocalityQualifierToken(TextSegment::ConstructSub(segment, i, 1), workspace, &parser)) {
      start = i;
      break;
    }
  }
  if (start == segment.GetUnitCount()) {
    TextSegment rest(segment), marker, number;
    TakeQualifierAndNumber(rest, marker, number, workspace, parser);
    start = rest.GetUnitCount();
  }
  locality.Text2() = TextSegment::ConstructTail(segment, start).GetText(0);
  AssignLocalityName(locality, TextSegment::ConstructSub(segment, 0, start));
  locality.Level = 0x1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 414) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeLocality414,
    &BuildLocality414};

}  // namespace QV
