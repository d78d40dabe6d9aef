// Locality-line rule 459 (no list, pass 2): a building, then a locality
// line ("RESIDENCE LES PINS 75002 PARIS"). A unit of four digits or more
// starts the locality line, and the part before it must hold a building
// word and no street type; without one the locality line is the longest
// suffix the grammar reads.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kBuildingWordClass = 0x2000;
constexpr std::uint32_t kStreetTypeClass = 0x800;

// Splits the line into the building (front) and the locality line (back).
void SplitBuildingAndLine(const TextSegment& segment, TextSegment& front, TextSegment& back) {
  const std::uint64_t at = FindLongNumberUnit(segment);
  if (at < segment.GetUnitCount()) {
    front = TextSegment::ConstructSub(segment, 0, at);
    back = TextSegment::ConstructTail(segment, at);
    return;
  }
  TextSegment rest(segment);
  TakeGrammarSuffixEither(rest, back, LocalityLineGrammar);
  TakeGrammarPrefixEither(rest, front, BuildingGrammar);
}

bool RecognizeLine459(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (!PassesOriginTest(segment, parser)) return false;
  (void)ws;
  const std::uint64_t at = FindLongNumberUnit(segment);
  TextSegment building, lineRest;
  if (at < segment.GetUnitCount()) {
    building = TextSegment::ConstructSub(segment, 0, at);
    if (!HasLexiconClassSpan(building, kBuildingWordClass) ||
        HasLexiconClassSpan(building, kStreetTypeClass) ||
        !GrammarAcceptsWholeEither(TextSegment::ConstructTail(segment, at), LocalityLineGrammar,
                                   lineRest)) {
      return false;
    }
  } else {
    TakeGrammarSuffixEither(segment, lineRest, LocalityLineGrammar);
    if (lineRest.HasNoUnits() || segment.HasNoUnits()) return false;
    TakeGrammarPrefixEither(segment, building, BuildingGrammar);
    if (building.HasNoUnits() || !segment.HasNoUnits()) return false;
  }
  SetLineHints(segment, building.GetHintMask() | lineRest.GetHintMask(),
               building.GetWeight() + lineRest.GetWeight());
  SetFrenchLineScore(segment, passValue);
  return true;
}

bool BuildLine459(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                  GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment building, rest;
  SplitBuildingAndLine(line, building, rest);
  AddPart(results, &GrammarResultSet::BuildingList, building);
  SetLineSlot(v, kLinePostalCode,
              rest.TakeLongestPrefixWhere(IsDigitGroupsToken, ws, parser, 0, 1));
  SetLineSlot(v, kLineLocality1, rest);
  v.Trailing[kLocalityLevelsWord] = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 459) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine459, &BuildLine459};

}  // namespace QV
