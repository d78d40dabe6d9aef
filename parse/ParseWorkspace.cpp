/*
 * Carries one address from its input values and line candidates to the saved results.
 * SnapshotInputValues copies Input into a saved result, and BuildResults then adds what the
 * candidates of the line groups yield, working on the result at CurrentResultIndex. The snapshot
 * therefore has to come first if the input's values are to appear in the built results.
 * MarkAllAsResidue changes Input and the first candidates in place, so results filled earlier do
 * not see it. Reset readies the same object for the next address.
 */
#include "parse/ParseWorkspace.h"

#include <algorithm>

namespace QV {

// Each group's room is its line cap plus one for the leading entry at position 0: 19 + 1, 6 + 1
// and 6 + 1.
ParseWorkspace::ParseWorkspace(ZBRL::Allocator* allocator, const TokenRange& wholeInput)
    : m_allocator(allocator),
      m_wholeInput(&wholeInput),
      Input(allocator, wholeInput),
      FormattedLines(allocator, wholeInput, 20, LINE_FORMATTED),
      RecipientLines(allocator, wholeInput, 7, LINE_RECIPIENT),
      DeliveryLines(allocator, wholeInput, 7, LINE_DELIVERY),
      SavedValueSets(allocator, &wholeInput, 6),
      SecondLineDelimiter(allocator) {}

// Members go in reverse order: saved results, the delivery, recipient and
// formatted lines, then the input result.
ParseWorkspace::~ParseWorkspace() = default;

// DestroyValues is used rather than Clear because Clear would also free the pointer arrays that
// the next address can reuse.
void ParseWorkspace::Reset() {
  SavedValueSets.DestroyValues();
  for (LineGroup* group : {&DeliveryLines, &RecipientLines, &FormattedLines}) {
    group->Lines.DestroyValues();
    for (ParseCandidate& c : group->Candidates) c.Reset();
    group->Spare.Reset();
    group->CandidateCount = 0;
    group->CombinationCount = 0;
  }
  Input.ForEachList([](auto& list, int) { list.DestroyValues(); });
  Input.FoundHints = 0;
  Input.StatusCodes.ResetDigits1();
  Input.StatusCodes.ResetDigits2();
  for (int i = 0; i < kParseListCount; ++i) Input.ValueCaps[i] = ParseResult::kValueCaps[i];
  Input.Candidate.Reset();
  for (std::uint32_t& w : Input.BuildBlock) w = 0;
  Input.ResultFlags = 0;
  LineCaps[CAP_FORMATTED] = 19;
  LineCaps[CAP_RECIPIENT] = 6;
  LineCaps[CAP_DELIVERY] = 6;
  CountryLinePosition = -1;
  CountryOrigin = -1;
  CurrentResultIndex = 0;
  ResultCount = 1;
  CountryIndex = 0;
  DeliveryServiceFromStreet = 0;
  InputLayoutFlag = 0;
  for (std::uint8_t& f : InputLocalityLevelFlags) f = 0;
  InputHouseNumberFlag = 0;
}

void ParseWorkspace::SnapshotInputValues() {
  SavedValueSets.AppendNew();
  // The index is clamped to the last result, so an index of 3 with a single saved result writes to
  // result 0.
  ParseResult& target = SavedValueSets[std::min(CurrentResultIndex, SavedValueSets.Count() - 1)];
  target.StatusCodes.Assign(Input.StatusCodes);
  target.AppendCopiesOf(Input);
}

void ParseWorkspace::MergeValueSet(std::uint64_t target, std::uint64_t source) {
  if (target >= kMaxCopiedResults || target >= SavedValueSets.Count() ||
      source >= SavedValueSets.Count()) {
    return;
  }
  ParseResult& t = SavedValueSets[target];
  const ParseResult& s = SavedValueSets[source];
  t.StatusCodes.Assign(s.StatusCodes);
  t.ResultFlags = s.ResultFlags;
  // Copies are added to whatever the target already holds, while the status digits and flags
  // replace the target's own.
  t.AppendCopiesOf(s);
}

bool ParseWorkspace::MarkAllAsResidue() {
  for (LineGroup* group : {&RecipientLines, &DeliveryLines, &FormattedLines}) {
    ParseCandidate& c = group->FirstCandidate();
    // Positions past the candidate's 22 slots have nothing to mark.
    const std::uint64_t last =
        std::min<std::uint64_t>(group->SlotCount(), ParseCandidate::kSlotCount - 1);
    // The bound is inclusive because SlotCount leaves out the leading entry: three entries give
    // positions 0 to 2. An empty group still has position 0 marked.
    for (std::uint64_t p = 0; p <= last; ++p) {
      c.HintRecords[p][0] = static_cast<std::int32_t>(X_RES);
      c.HintRecords[p][1] = static_cast<std::int32_t>(X_RES);
      c.HintRecords[p][2] = 0;
      c.EntryFlags[p][0] = 0;
      c.EntryScores[p][0] = 0;
      c.EntryScores[p][1] = 0;
      c.EntryWords[p][0] = 0;
    }
  }
  bool department = false;
  Input.ForEachList([&](auto& list, int index) {
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      if (list[i].range.IsEmpty()) continue;
      list[i].SetRule(0, X_RES, X_RES);
      if (index == LIST_DEPARTMENT) department = true;
    }
  });
  return department;
}

namespace {

// Adds the values of one group's chosen readings to `result`, slots from
// the last to the first, then moves the group's position on.
void AddGroupValues(LineGroup& group, std::uint64_t& position, ParseResult& result) {
  const std::uint64_t slots = group.SlotCount();
  if (slots != 0) {
    const ParseCandidate* candidate = &group.Spare;
    if (position < LineGroup::kMaxCandidates) {
      while (group.CandidateCount <= position) group.Candidates[group.CandidateCount++].Reset();
      candidate = &group.Candidates[position];
    } else {
      // No candidate is stored past the sixth: such a turn reads an empty one.
      group.Spare.Reset();
    }
    // Stops at 1 because position 0 is the leading entry, not a line.
    for (std::uint64_t k = slots; k >= 1; --k) {
      // A slot past the candidate's 22 reads as an empty slot.
      const bool inside = k < ParseCandidate::kSlotCount;
      const auto hints = inside ? static_cast<ElementHintMask>(candidate->HintRecords[k][0]) : 0;
      const auto tag = inside ? static_cast<ElementHintMask>(candidate->EntryFlags[k][0]) : 0;
      const std::int32_t rule = inside ? candidate->EntryWords[k][0] : 0;
      AddSlotValue(hints, rule, tag, group.Lines[k], result);
    }
  }
  // Advances even when the group has no lines; the loops in BuildResults rely on this to end.
  ++position;
}

}  // namespace

void ParseWorkspace::BuildResults() {
  LineGroup* const order[3] = {&FormattedLines, &DeliveryLines, &RecipientLines};
  std::uint64_t position[3] = {0, 0, 0};
  std::uint64_t kept[3];
  for (int g = 0; g < 3; ++g) {
    // A group without combinations gives 0, yet the do-while loops still take one turn with it.
    kept[g] = std::min<std::uint64_t>(order[g]->CombinationCount, LineGroup::kMaxCandidates);
  }
  const bool anyLine = FormattedLines.SlotCount() != 0 || DeliveryLines.SlotCount() != 0 ||
                       RecipientLines.SlotCount() != 0;
  while (SavedValueSets.Count() <= CurrentResultIndex) SavedValueSets.AppendNew();

  auto turn = [&] {
    if (anyLine) {
      SavedValueSets.AppendNew();
      // Copies the current result before this turn adds its line values, so the next turn starts
      // from the same input values. From index 6 on nothing is copied and the new result starts
      // empty.
      MergeValueSet(CurrentResultIndex + 1, CurrentResultIndex);
    }
    ParseResult& current = SavedValueSets[CurrentResultIndex];
    current.Delimiter = SecondLineDelimiter;
    for (int g = 0; g < 3; ++g) AddGroupValues(*order[g], position[g], current);
    // Slots were read from last to first, so the list is turned round. This covers the whole list,
    // including values copied in from the input.
    current.ContactList.Reverse();
    current.OrganizationList.Reverse();
    if (anyLine) ++CurrentResultIndex;
  };

  // Each turn moves all three positions, so this is not a full cross product. With kept counts 3,
  // 1, 1 there are three turns: the formatted position runs 0, 1, 2 while the other two return to
  // 0 each time.
  do {
    if (position[0] >= kept[0]) position[0] = 0;
    do {
      if (position[1] >= kept[1]) position[1] = 0;
      do {
        if (position[2] >= kept[2]) position[2] = 0;
        turn();
      } while (position[2] < kept[2]);
    } while (position[1] < kept[1]);
  } while (position[0] < kept[0]);
  // With lines, the index has moved past the last built result, so it equals their number and
  // leaves out the extra one appended by the final turn. Without lines it has not moved, and the
  // earlier count stands if larger.
  ResultCount = std::max(ResultCount, CurrentResultIndex);
}

}  // namespace QV
