// Building rule 26 (CHN): two buildings, the whole of one input part,
// optionally followed after a comma by a locality ("TOWER A3, BLOCK 5,
// BEIJING CITY"). The parts are cut by tokens throughout, so that no token
// of a unit joining several is lost between them.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/RangeMatching.h"
#include "parse/RuleSupport.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

constexpr ElementHintMask kEveryLocalityLevel = 0xFC;
constexpr std::uint32_t kFirstLevel = 1;
constexpr std::uint32_t kSecondLevel = 2;

struct TwoBuildings {
  TokenRange first, second, locality;
};

// A building piece: the building grammar reads it, or it holds a building
// word.
bool IsBuildingPiece(const TokenRange& piece, TextSegment& match) {
  match.AssignRange(piece);
  match.Clear();
  return GrammarReadsWhole(piece, BuildingGrammar, kBuildingBothPasses, false, &match) ||
         HasBuildingWord(piece);
}

// The cut of the line; false when it does not read as two buildings.
// `match` receives the second building as the grammar read it.
bool Cut(const TextSegment& segment, TwoBuildings& parts, TextSegment& match) {
  if (!segment.CoversWholeOrigin()) return false;
  if (GrammarReadsWhole(segment, HouseNumberGrammar, kBuildingBothPasses, true)) return false;
  const std::int32_t comma = FindSeparatorCharFromEnd(segment, u',');
  const std::uint64_t k = comma < 0 ? segment.GetCount() : static_cast<std::uint64_t>(comma) + 1;
  TokenRange head = TokenRange::ConstructSub(segment, 0, k);
  parts.locality = TokenRange::ConstructTail(segment, k);
  TokenRange tail(head);
  if (head.MatchAllAndSort(tail, BuildingGrammar, BuildingGrammar, nullptr, CompareSplitPairs,
                           false)) {
    parts.first = head;
    parts.second = tail;
  } else {
    parts.second = TokenRange::ConstructSub(segment, 0, k);
    parts.first = parts.second;
    parts.first.DropBack(parts.first.GetCount());
    std::uint32_t passFlags = kBuildingBothPasses;
    parts.second.TakeLongestPrefixOf(parts.first, BuildingGrammar, passFlags, false, false);
  }
  if (parts.first.IsEmpty() || parts.second.IsEmpty()) return false;
  if (!parts.locality.IsEmpty()) return IsBuildingPiece(parts.second, match);
  // No locality after a last comma: look for one after a comma inside the
  // second part.
  const TokenRange second(parts.second);
  const std::uint64_t n = second.GetCount();
  for (std::uint64_t i = 0; i < n; ++i) {
    if (second.GetToken(i).trailingSeparators.FindChar(u',', 0) < 0) continue;
    const TokenRange piece = TokenRange::ConstructSub(second, 0, i + 1);
    if (IsBuildingPiece(piece, match)) {
      parts.second = piece;
      parts.locality = TokenRange::ConstructTail(second, i + 1);
      return true;
    }
    ++i;  // the token right after a refused comma is passed over
  }
  return false;
}

bool RecognizeBuilding26(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TwoBuildings parts{segment, segment, segment};
  TextSegment match(segment);
  if (!Cut(segment, parts, match)) return false;
  segment.AddHint(parts.first.GetHintMask(), parts.first.GetWeight());
  segment.AddHint(match.GetHintMask(), match.GetWeight());
  segment.AddHint(kEveryLocalityLevel, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding26(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TwoBuildings parts{segment, segment, segment};
  TextSegment match(segment);
  if (!Cut(segment, parts, match)) return false;
  AddBuildingAtLevel(results, parts.first, kFirstLevel);
  AddBuildingAtLevel(results, parts.second, kSecondLevel);
  AddPart(results, &GrammarResultSet::LocalityList, parts.locality);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 26) = {
    1, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding26, &BuildBuilding26};

}  // namespace QV
