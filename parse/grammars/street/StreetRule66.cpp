// Street rule 66 (NZL): a unit word with its number, a name, a street-type
// word and maybe a directional ("FLAT 2 QUEEN STREET NORTH"). The build
// hands the unit to the result set (a plain number left at the front after
// it goes on as the house number) and names the street with its type and
// directional.
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Unit words whose value carries this bit do not mark a unit number here.
constexpr std::uint32_t kNotANumberMarker = 0x20000;

bool IsNumericToken(const TokenEntry& t) { return t.digitsOnly != 0; }

bool RecognizeStreet66(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment marker =
      rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser, kStreetAnyUnits, 1);
  if (marker.HasNoUnits() || rest.HasNoUnits()) return false;
  const WordInfo& info = marker.GetWordInfoAt(0, marker.GetUnitCount());
  if ((GetDictionaryEntryValue(info.entryNumber, WORD_SUB_BUILDING) & kNotANumberMarker) != 0) {
    return false;
  }
  const TokenEntry& number = rest.GetFirstToken();
  UniString separator(number.trailingSeparators);
  separator.TrimSimple();
  if (!IsNumericToken(number) || !separator.IsEmpty()) return false;
  if (rest.GetCount() > 1 && IsNumericToken(TokenRange::ConstructSub(rest, 1, 1).GetFirstToken())) {
    return false;
  }
  rest.DropFrontUnits(1);
  TextSegment probe(rest);
  if (!CutShortestPrefix(probe, SubBuildingGrammar, 1, true).HasNoUnits()) return false;
  rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser, kStreetAnyUnits,
                              1);
  if (rest.HasNoUnits() || rest.GetLastUnitToken().trailingSeparators.EqualsAscii("-")) {
    return false;
  }
  if (rest.TakeLongestSuffixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  SetHintAndWeight(segment, D_SBLDG | D_ST | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet66(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList,
          CutPrefix(rest, SubBuildingGrammar, kStreetBothPasses, false, true));
  if (!rest.IsEmpty() && IsNumericToken(rest.GetFirstToken())) {
    AddLinkedHouseNumber(results, TokenRange::ConstructSub(rest, 0, 1), street);
    rest.DropFront(1);
  }
  const TokenRange direction =
      rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser, 0, 1);
  const TokenRange type = rest.TakeLongestSuffixWhere(IsStreetTypeToken, workspace, parser, 0, 1);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &type, .postDirectional = &direction},
                    parser);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 66) = {
    6, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet66, &BuildStreet66};

}  // namespace QV
