// Locality rule 30: an Indian block, optional ordinal words, "BLOCK" and a
// dependent-locality name ("2ND BLOCK JAYANAGAR"): the block part is
// handed on as a level-3 child, the name is the value.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

bool IsOrdinalWordToken(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return !s.HasNoUnits() && IsOrdinalWord(s.CopyMatchText(), s.GetCountryIndex());
}

// The units of the leading ordinal words and "BLOCK"; 0 when the segment
// does not open so.
std::uint64_t BlockUnits(const TextSegment& segment, ParseWorkspace* workspace,
                         GeneralParser& parser) {
  TextSegment rest(segment);
  const TextSegment ordinals =
      rest.TakeLongestPrefixWhere(&IsOrdinalWordToken, workspace, parser, kLocalityAnyUnits, 1);
  if (rest.HasNoUnits()) return 0;
  UniString word = TextSegment::ConstructSub(rest, 0, 1).GetText(0);
  ToUpperIfLower(word, 0, -1);
  if (!word.EqualsAscii("BLOCK")) return 0;
  return ordinals.GetUnitCount() + 1;
}

bool RecognizeLocality30(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  const std::uint64_t block = BlockUnits(segment, workspace, parser);
  if (block == 0) return false;
  TextSegment name(segment);
  name.DropFrontUnits(block);
  if (!name.HasSpanFlag20()) return false;
  AddLocalityHint(segment, C_LO2 | C_LO3, 2, passValue);
  return true;
}

bool BuildLocality30(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  TextSegment rest(segment);
  const TextSegment ordinals =
      rest.TakeLongestPrefixWhere(&IsOrdinalWordToken, workspace, parser, kLocalityAnyUnits, 1);
  const std::uint64_t block = ordinals.GetUnitCount() + 1;
  AddLocalityChild(results, TextSegment::ConstructSub(segment, 0, block), C_LO3, 0x4);
  TextSegment name(segment);
  name.DropFrontUnits(block);
  AssignLocalityName(locality, name);
  locality.Level = 0x2;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 30) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality30,
    &BuildLocality30};

}  // namespace QV
