// Street rule 65 (SGP): house number, name, street keyword and a street
// number ("12 ANG MO KIO AVENUE 3"). The name keeps keyword and number; a
// building, sub-building or post-box word in the name refuses the line.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Cuts a copy of the line from both ends until only the bare name is left: the house number in
// front, then the marked number at the back, then the keyword before it. "12 ANG MO KIO AVENUE 3"
// loses 12, 3 and AVENUE and leaves ANG MO KIO. A cut that finds nothing, or leaves nothing,
// refuses the line.
bool RecognizeStreet65(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // The keyword and street number are already gone from rest, so these classes are looked up in
  // the words of the name alone.
  for (std::uint32_t wordClass : {0x2000u, 0x4000u, 0x400u}) {
    if (rest.FindLexiconClass(wordClass, 0, false, 0, TokenRange::kWholeRange)) return false;
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildStreet65(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  // Only the house number has been cut here, unlike in the recogniser, so the name becomes "ANG MO
  // KIO AVENUE 3" with keyword and number still in it.
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 65) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet65, &BuildStreet65};

}  // namespace QV
