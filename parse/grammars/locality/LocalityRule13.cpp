// An Indian sub-building part followed by a locality ("FLAT 4 ANDHERI").
#include "parse/GrammarResultSet.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

namespace {

// Level written to the sub-building child, for which this rule works out none.
constexpr std::uint32_t kChildLevelUnstated = 0x80000000u;

// The sub-building prefix (first pass, else the second, cuts where
// allowed) taken off `rest`; false unless it and the rest have characters.
bool TakeSubBuildingPrefix(TextSegment& rest, TextSegment& unit) {
  // Each pass starts from its own copy in `flags`. The second pass runs just when the first gave a
  // prefix without characters.
  for (std::uint32_t pass : {1u, 2u}) {
    std::uint32_t flags = pass;
    rest.TakeLongestPrefixOf(unit, SubBuildingGrammar, flags, true, true);
    if (!unit.GetMatchText().IsEmpty()) break;
  }
  return !unit.GetMatchText().IsEmpty() && !rest.GetMatchText().IsEmpty();
}

// The locality after the sub-building is judged by its span flags: 10, 20 and 40 give the hints
// C_LO1, C_LO2 and C_LO3, and several may be set at once. With none of them the segment is refused
// before a hint has been added to it.
bool RecognizeLocality13(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                         std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment unit;
  if (!TakeSubBuildingPrefix(rest, unit)) return false;
  bool hinted = false;
  if (rest.HasSpanFlag10()) segment.AddHint(C_LO1, 1), hinted = true;
  if (rest.HasSpanFlag20()) segment.AddHint(C_LO2, 1), hinted = true;
  if (rest.HasSpanFlag40()) {
    segment.AddHint(C_LO3, 1);
  } else if (!hinted) {
    return false;
  }
  segment.AddHint(D_SBLDG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// Repeats the split of recognition, which keeps nothing for the build. The sub-building becomes a
// child when there is a result set to take it; the locality is filled whether or not that child
// could be added.
bool BuildLocality13(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  TextSegment rest(segment);
  TextSegment unit;
  TakeSubBuildingPrefix(rest, unit);
  if (results != nullptr && !unit.HasNoUnits()) {
    SubBuildingToken* part = results->AddValue(results->SubBuildingList, unit);
    if (part != nullptr) {
      part->Level = kChildLevelUnstated;
      part->Attribute = 0;
      part->ExtraAttribute = 0;
    }
  }
  // The level bits add up and mirror the hints of recognition: a rest with span flags 10 and 40
  // adds 0x1 and 0x4, together 0x5.
  if (rest.HasSpanFlag10()) locality.Level |= 0x1;
  if (rest.HasSpanFlag20()) locality.Level |= 0x2;
  if (rest.HasSpanFlag40()) locality.Level |= 0x4;
  AssignLocalityName(locality, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 13) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeLocality13,
    &BuildLocality13};

}  // namespace QV
