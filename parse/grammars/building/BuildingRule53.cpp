// Building rule 53 (KOR, ROU): any chain of buildings and sub-buildings
// that covers the line ("DONG 101 HO 202"); each piece goes on as a value
// of its own, at level 1.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kFirstLevel = 1;

// Cuts buildings and sub-buildings off the end until neither takes
// anything; each piece is handed to `take`. True when the line is used up.
template <class Take>
bool WalkChain(const TextSegment& segment, Take take) {
  TokenRange rest(segment);
  for (;;) {
    bool took = false;
    for (const std::int32_t g : {BuildingGrammar, SubBuildingGrammar}) {
      if (rest.IsEmpty()) break;
      TokenRange piece(rest);
      piece.DropBack(piece.GetCount());
      std::uint32_t passFlags = kBuildingBothPasses;
      rest.TakeLongestSuffixOf(piece, g, passFlags, true, true);
      if (!piece.IsEmpty()) {
        take(g, piece);
        took = true;
      }
    }
    if (!took || rest.IsEmpty()) break;
  }
  return rest.IsEmpty();
}

bool RecognizeBuilding53(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  ElementHintMask hints = 0;
  std::int32_t pieces = 0;
  if (!WalkChain(segment, [&](std::int32_t, const TokenRange& piece) {
        hints |= piece.GetHintMask();
        ++pieces;
      }) ||
      pieces == 0) {
    return false;
  }
  // The weight is the number of pieces, whatever the segment held.
  segment.AddHint(hints, pieces - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding53(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  WalkChain(segment, [results](std::int32_t g, const TokenRange& piece) {
    if (g == BuildingGrammar) {
      AddBuildingAtLevel(results, piece, kFirstLevel);
    } else if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, piece)) {
      v->Level = kFirstLevel;
    }
  });
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 53) = {
    2, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding53, &BuildBuilding53};

}  // namespace QV
