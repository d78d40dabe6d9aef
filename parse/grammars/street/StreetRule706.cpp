// Street rule 706 (NZL, certified lists): a house number and a street-type
// word alone ("12 THE AVENUE" read as "12" and a type). The type is the
// pre-descriptor; the name stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Accepts a line when everything after the house number is itself a street-type word, so there is
// no name to look for. While house numbers are off, the whole line has to be that word. The build
// only has to cut the number again, since what remains is the type.
bool RecognizeStreet706(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment number = TextSegment::ConstructSub(rest, 0, 0);
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(rest)) return false;
  } else {
    number = CutLeadingHouseNumber(rest);
    if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  }
  // The predicate gets the whole remainder instead of cutting a suffix from it, so words in front
  // of the type are not skipped over.
  if (!IsStreetTypeToken(rest, workspace, &parser)) return false;
  SetHintAndWeight(segment, number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet706(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // Uses the same switch as recognition, which refused lines without a number in this mode, so the
  // join flag needs no check of its own.
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutLeadingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  AssignStreetParts(street, {.preDescriptor = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 706) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet706, &BuildStreet706};

}  // namespace QV
