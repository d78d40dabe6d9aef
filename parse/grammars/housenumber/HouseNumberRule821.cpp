// A Thai house number: n/m, an optional moo keyword, the village number and a tail that is no
// street; second pass only. The build hands a street at the end on.
#include "parse/GrammarResultSet.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "parse/grammars/housenumber/ThaiHouseNumberForms.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule821(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                                  GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.GetCount() <= 1 || !TakeThaiNumberFront(rest, 2)) return false;
  DropMooKeyword(rest, workspace, parser);
  // Two tokens must be left: the village number and at least one token of tail.
  if (rest.GetCount() < 2 || !IsNumberTokenAt(rest, 0)) return false;
  rest.DropBack(1);
  if (rest.IsEmpty()) return false;
  // The probe holds the village number and the tail without its last token; if the sub-grammar
  // takes that text, the rule gives way.
  TextSegment probe = TextSegment::ConstructFromRange(rest);
  if (probe.MatchSubGrammar7(AnyPassFlags, false)) return false;
  AddHintAndScore(segment, passValue, D_NR, 1);
  return true;
}

bool BuildHouseNumberRule821(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment street;
  std::uint32_t pass = 1;
  // The street is taken off the end of the copy, so the rest below is the number text and the
  // segment itself stays whole.
  rest.TakeShortestSuffixOf(street, StreetGrammar, pass, false, false);
  if (!street.GetMatchText().IsEmpty() && results != nullptr) {
    // The count is read before the street is added, so it is the number of streets already there:
    // with two in the list, Link becomes 2.
    const std::uint64_t position = results->StreetList.Count();
    StreetToken* part = results->AddValue(results->StreetList, street);
    // Without an added token there are no fields to set, and the build still succeeds with the
    // number text alone.
    if (part != nullptr) {
      part->Link = static_cast<std::int32_t>(position);
      part->Level = 0;
      part->Attribute = 0;
      part->ExtraAttribute = 0;
    }
  }
  NumberText(static_cast<HouseNumberValue&>(value)) = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 821) = {
    7, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeHouseNumberRule821,
    &BuildHouseNumberRule821};

}  // namespace QV
