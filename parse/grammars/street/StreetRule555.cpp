// Street rule 555 (CAN, second pass): house number, name, a number sequence
// and a unit ("12 RANG 4 APP 3"), then an optional rural-location phrase (a
// second street of level 2). The name is the rest and the number sequence
// joined by one blank.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet555(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  TextSegment unit = CutTrailingUnit(rest, 1, false);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  // A one-word unit lost to the particle leaves no unit; the rule goes on.
  if (!GiveBackParticleWord(rest, unit, true, false, true)) return false;
  if (rest.TakeLongestSuffixWhere(IsDigitGroupsToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  MarkStreetDirect(segment, unit.GetHintMask() | D_ST | D_NR, 2, passValue, 100);
  return true;
}

bool BuildStreet555(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  SplitTrailingRuralPhrase(rest, results, workspace, parser);
  TextSegment unit = CutTrailingUnit(rest, 1, false);
  GiveBackParticleWord(rest, unit, false);
  AddCivicUnit(results, unit);
  const TextSegment sequence =
      rest.TakeLongestSuffixWhere(IsDigitGroupsToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment number = CutLeadingHouseNumber(rest);
  Allocator* allocator = parser.GetAllocator();
  UniString name = rest.GetText(0);
  name.AppendAscii(" ");
  name = UniString::ConstructConcatNonDefault(name, sequence.GetText(0));
  street.AssignFields(UniString(allocator), UniString(allocator), name, UniString(allocator),
                      UniString(allocator), allocator, parser.GetCountryIndex());
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 555) = {
    9, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet555, &BuildStreet555};

}  // namespace QV
