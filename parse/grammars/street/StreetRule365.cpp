// Street rule 365 (TWN): a house number, a lane or alley word and its
// number, then the street name ending in a street word, with an optional
// directional and road section ("12 LANE 5 ZHONGSHAN N ROAD SEC 2"). The
// lane and its number become a street value of their own; the section is
// the street's additional information.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The plain numbers are IsMarkedNumberToken's (digits after an optional "#"
// or "NO").

bool RecognizeStreet365(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment line(segment);
  line.TakeLongestSuffixWhere(IsSectionWordToken, workspace, parser, kStreetAnyUnits, 1);
  TokenRange rest(line);
  const TokenRange number = CutPrefix(rest, HouseNumberGrammar, kStreetBothPasses, false, true);
  if (number.IsEmpty() || rest.IsEmpty()) return false;
  const TokenRange lane = CutPrefixWhere(rest, IsStreetKeywordToken, workspace, parser);
  if (lane.IsEmpty() || rest.IsEmpty()) return false;
  if ((ClassifyLexiconWord(lane) & 6) == 0) return false;  // a lane (2) or an alley (4)
  if (CutPrefixWhere(rest, IsMarkedNumberToken, workspace, parser).IsEmpty()) return false;
  if (!CutPrefixWhere(rest, IsStreetKeywordToken, workspace, parser).IsEmpty()) return false;
  const TokenRange type = CutSuffixWhere(rest, IsStreetKeywordToken, workspace, parser);
  if (type.IsEmpty() || rest.IsEmpty()) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// Fails after writing the section and the house number when the lane and
// its number are not found again.
bool BuildStreet365(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment line(segment);
  SetAdditionalInfo(
      street, line.TakeLongestSuffixWhere(IsSectionWordToken, workspace, parser, kStreetAnyUnits, 1),
      parser);
  TokenRange rest(line);
  AddLinkedHouseNumber(results, CutPrefix(rest, HouseNumberGrammar, kStreetBothPasses, false, true),
                       street);
  street.JoinFlags() |= kJoinNumberBefore;
  TokenRange name(rest);
  CutPrefixWhere(name, IsStreetKeywordToken, workspace, parser);
  CutPrefixWhere(name, IsMarkedNumberToken, workspace, parser);
  if (name.GetCount() >= rest.GetCount() || rest.IsEmpty()) return false;
  const std::uint64_t laneTokens = rest.GetCount() - name.GetCount();
  AddStreetWithLevel(results, TokenRange::ConstructSub(rest, 0, laneTokens), 0);
  rest.DropFront(laneTokens);
  AssignNameAfterLane(street, rest, workspace, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 365) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet365, &BuildStreet365};

}  // namespace QV
