// Sub-building rule 35 (no list): two or three parts separated by commas,
// each a number or a designation of its own ("APT 5, FLOOR 2",
// "12, BLOCK C, 3"); scores 80 to 100 by how many parts are numbers.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Cuts a segment into two or three parts at its commas and judges each part by itself. Recognition
// counts the parts that are plain numbers, requires the others to read as complete designations,
// and scores the segment by that count. The build makes the same cut and queues the parts as
// pending sub-buildings, leaving its value untouched.
struct CommaParts {
  TokenRange parts[3];
  std::uint64_t count = 0;
};

// Cuts the segment after its first comma and after its last one.
bool SplitAtCommas(const TokenRange& segment, CommaParts& out) {
  const std::uint64_t n = segment.GetCount();
  if (n < 2) return false;
  std::uint64_t b = 0, c = 0;
  // The last token is left out, since a comma after it would start an empty part.
  for (std::uint64_t i = 0; i + 1 < n; ++i) {
    if (segment.GetToken(i).normalizedTrailingSeparators.FindChar(u',', 0) < 0) continue;
    // Zero can stand for "no comma yet" because a cut never falls before index 1.
    if (b == 0) {
      b = i + 1;
    } else {
      // Later commas overwrite c, so it ends up at the last one. "A, B, C, D" is cut into "A", "B,
      // C" and "D", with the inner comma left in the middle part.
      c = i + 1;
    }
  }
  if (b == 0) return false;
  out.parts[0] = TokenRange::ConstructSub(segment, 0, b);
  if (c == 0) {
    out.parts[1] = TokenRange::ConstructTail(segment, b);
    out.count = 2;
  } else {
    out.parts[1] = TokenRange::ConstructSub(segment, b, c - b);
    out.parts[2] = TokenRange::ConstructTail(segment, c);
    out.count = 3;
  }
  return true;
}

bool RecognizeSubBuilding35(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&, std::uint32_t passValue) {
  CommaParts split;
  if (!SplitAtCommas(segment, split)) return false;
  std::uint64_t numeric = 0;
  ElementHintMask hints = 0;
  std::int32_t weight = 0;
  for (std::uint64_t i = 0; i < split.count; ++i) {
    const TokenRange& part = split.parts[i];
    // The part is judged as one joined token, so a number needs no marker word of its own. It adds
    // neither hints nor weight.
    if (part.GetJoinedToken().digitsOnly != 0) {
      ++numeric;
      continue;
    }
    TextSegment match;
    if (!SubBuildingReadsWhole(TextSegment::ConstructFromRange(part), &match)) return false;
    hints |= match.GetHintMask();
    weight += match.GetWeight();
  }
  // At least one part must be a designation. This also keeps the index into the score tables in
  // range, as numeric is at most count - 1 from here on.
  if (numeric == split.count) return false;
  static constexpr std::int32_t kTwoParts[] = {100, 80};
  static constexpr std::int32_t kThreeParts[] = {100, 95, 80};
  // "APT 5, FLOOR 2" has no plain number and scores 100; "12, BLOCK C, 3" has two and scores 80.
  const std::int32_t score = split.count == 2 ? kTwoParts[numeric] : kThreeParts[numeric];
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 60);
  segment.AddHint(hints, weight);
  return true;
}

bool BuildSubBuilding35(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                        GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&) {
  CommaParts split;
  if (!SplitAtCommas(segment, split)) return true;
  // Plain numbers are queued along with the designations, in the order they were written.
  for (std::uint64_t i = 0; i < split.count; ++i) AddPendingSubBuilding(results, split.parts[i]);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 35) = {
    3, 20, 2, 10, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding35, &BuildSubBuilding35};

}  // namespace QV
