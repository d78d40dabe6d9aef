// Street rule 82 (CHN): a number, a building word, a number and the street
// name ("5 BLOCK 12 NANJING ROAD"): a numbered building, then the house
// number and the name.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The text flags of the name.
constexpr ElementHintMask kNameTextFlags = 0x8000;

bool IsNumberedBuildingLine(const TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser) {
  if (segment.GetCount() < 4) return false;
  return segment.GetToken(0).digitsOnly != 0 &&
         IsLexiconClass2000Range(TokenRange::ConstructSub(segment, 1, 1), workspace, &parser) &&
         segment.GetToken(2).digitsOnly != 0;
}

bool RecognizeStreet82(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  if (!IsNumberedBuildingLine(segment, workspace, parser)) return false;
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  segment.AddHint(D_BLDG | D_ST | D_NR, 3);
  return true;
}

bool BuildStreet82(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  if (!IsNumberedBuildingLine(segment, workspace, parser)) return false;
  auto& street = static_cast<StreetValue&>(value);
  AddPart(results, &GrammarResultSet::BuildingList, TokenRange::ConstructSub(segment, 0, 2));
  AddLinkedHouseNumber(results, TokenRange::ConstructSub(segment, 2, 1), street);
  street.Text1() = TokenRange::ConstructSub(segment, 3, segment.GetCount() - 3).GetText(kNameTextFlags);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 82) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet82, &BuildStreet82};

}  // namespace QV
