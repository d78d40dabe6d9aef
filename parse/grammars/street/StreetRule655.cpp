// Street rule 655: a house number followed by a name ("12 SMITH"), the
// weakest reading of such a line. The name may hold no building or
// sub-building word, number and name may not read as a postal code, and
// the name needs a word longer than one character.
#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet655(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.FindLexiconClass(WORD_SUB_BUILDING | WORD_BUILDING, 0, false, 0,
                            TokenRange::kWholeRange)) {
    return false;
  }
  if (NumberAndRestLikeness(number, rest) >= 70) return false;
  if (!HasUnitLongerThanOneCharacter(rest)) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 20);
  return true;
}

bool BuildStreet655(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 655) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet655, &BuildStreet655};

}  // namespace QV
