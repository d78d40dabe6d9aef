// ReferenceIdGroups: taken pairs, cached id records, entry flags and the
// loading of a selected entry's posting lists.

#include "processors/search/ReferenceIdGroups.h"

namespace QV {

namespace {

// Remembers which (id, sub-id) pairs were already taken, and keeps the cached id records and the
// entry flags beside them. Loading a selected entry reads its two id lists and, when they are
// long, opens a group for them; pairs then offered to AddIfAbsent as grouped go to that last group
// while their ids keep ascending, and otherwise to the flat arrays. Load must therefore run before
// the entry's pairs are offered. A pair is looked for in the groups first and then in the flat
// arrays.
constexpr std::uint64_t kCandidateBits = 128;
constexpr std::uint64_t kInitialGroupSlots = 20;
constexpr std::uint32_t kGroupedListLength = 10;

void Append(ZBRL::GrowableBuffer<std::uint32_t>& list, std::uint32_t value) { list.Append(&value); }

// Whether the run of equal ids around position `at` holds `subId`.
bool RunHoldsSubId(const IdGroup& group, std::uint64_t at, std::uint32_t subId) {
  const std::uint32_t* ids = group.ids.Items();
  const std::uint32_t* subIds = group.subIds.Items();
  const std::uint32_t id = ids[at];
  // Bisection can land anywhere inside the run, so the scan first steps back to its start: for ids
  // 3, 7, 7, 7, 9 it lands at index 2 and then checks indexes 1 to 3.
  std::uint64_t first = at;
  while (first > 0 && ids[first - 1] == id) --first;
  for (std::uint64_t i = first; i < group.ids.Count() && ids[i] == id; ++i) {
    if (subIds[i] == subId) return true;
  }
  return false;
}

bool GroupHolds(const IdGroup& group, std::uint32_t id, std::uint32_t subId) {
  const std::uint64_t n = group.ids.Count();
  // Relies on ascending ids: a last id below the wanted one rules the group out without a
  // bisection.
  if (n == 0 || group.ids.Items()[n - 1] < id) return false;
  std::uint64_t low = 0;
  std::uint64_t high = n;
  while (low < high) {
    const std::uint64_t middle = low + (high - low) / 2;
    const std::uint32_t v = group.ids.Items()[middle];
    if (v == id) return RunHoldsSubId(group, middle, subId);
    if (v < id) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return false;
}

}  // namespace

ReferenceWordEntry::ReferenceWordEntry(ZBRL::Allocator* allocator)
    : keyText(allocator), tokenText(allocator), positions(allocator, kCandidateBits, kCandidateBits, 1) {}

// Leaves tokenValue and thirdFlag as they are, so a caller that needs them must copy them itself.
void ReferenceWordEntry::TakeTokenCore(const ProcessorToken& token) {
  if (&tokenText != &token.m_usText) tokenText.AssignOrClear(token.m_usText);
  sourceIndex = static_cast<std::int64_t>(token.m_ulSourceIndex);
  firstFlag = token.m_bWholeTextKey;
  secondFlag = token.m_bMarked;
  positions.Assign(token.m_bsCandidates);
}

IdGroup::IdGroup(ZBRL::Allocator* allocator) : ids(allocator, 1), subIds(allocator, 1) {
  ids.ReserveExactly(ReferenceIdGroups::kGroupReserve);
  subIds.ReserveExactly(ReferenceIdGroups::kGroupReserve);
}

ReferenceIdGroups::ReferenceIdGroups(ZBRL::Allocator* allocator, const DatabaseTables& tables,
                                     std::int32_t country)
    : m_usSelectionText(allocator),
      m_pAllocator(allocator),
      m_tables(tables),
      m_i32Country(country),
      m_takenIds(allocator, 1),
      m_takenSubIds(allocator, 1),
      m_firstList(allocator, 1),
      m_secondList(allocator, 1),
      m_idRecords(allocator, 1),
      m_groups(allocator, 1) {
  // Both arrays grow in step and stop at this size, which is why AddIfAbsent tests the count of
  // one of them.
  m_takenIds.ReserveExactly(kMaxTakenPairs);
  m_takenSubIds.ReserveExactly(kMaxTakenPairs);
  m_groups.ReserveExactly(kInitialGroupSlots);
}

std::uint32_t ReferenceIdGroups::AddIfAbsent(std::uint32_t id, std::uint32_t subId, bool grouped) {
  for (std::uint64_t g = 0; g < m_groups.Count(); ++g) {
    if (GroupHolds(m_groups[g], id, subId)) return 0;
  }
  const std::uint32_t* ids = m_takenIds.Items();
  for (std::uint64_t i = 0; i < m_takenIds.Count(); ++i) {
    if (ids[i] == id && m_takenSubIds.Items()[i] == subId) return 0;
  }
  const std::uint64_t groups = m_groups.Count();
  // Grouped pairs also go to the flat arrays while no group is open and once kMaxGroups groups
  // exist.
  if (grouped && groups >= 1 && groups < kMaxGroups) {
    IdGroup& last = m_groups[groups - 1];
    // An id below the group's last one would break the order that the bisection needs, so such a
    // pair falls through to the flat arrays. Equal ids may follow each other.
    if (last.ids.Count() == 0 || last.ids.Items()[last.ids.Count() - 1] <= id) {
      Append(last.ids, id);
      Append(last.subIds, subId);
      return 1;
    }
  }
  if (m_takenIds.Count() >= kMaxTakenPairs) return 1;
  Append(m_takenIds, id);
  Append(m_takenSubIds, subId);
  return 1;
}

void ReferenceIdGroups::FindOrAddIdRecord(std::uint32_t id, std::uint32_t value) {
  if (IndexOfIdRecord(id) >= 0) return;
  // Read before the append, so that a read that throws leaves no blank record in the cache. An id
  // that is already cached keeps the value of its first caller.
  const IdRecord read = m_tables.ReadIdRecord(id);
  CachedIdRecord& record = m_idRecords.AppendNew();
  record.id = id;
  record.value = value;
  record.record = read;
}

std::int64_t ReferenceIdGroups::IndexOfIdRecord(std::uint32_t id) const {
  for (std::uint64_t i = 0; i < m_idRecords.Count(); ++i) {
    if (m_idRecords[i].id == id) return static_cast<std::int64_t>(i);
  }
  return -1;
}

// Used and excluded entries count as well.
bool ReferenceIdGroups::HasFirstListGroup(std::int32_t value) const {
  for (std::uint64_t i = 0; i < m_firstList.Count(); ++i) {
    if (m_firstList[i].groupValue == value) return true;
  }
  return false;
}

std::int64_t ReferenceIdGroups::FindPostBoxEntry(std::uint32_t& outList) const {
  outList = 0;
  const ReferenceWordEntryList* lists[] = {&m_firstList, &m_secondList};
  for (std::uint32_t l = 0; l < 2; ++l) {
    for (std::uint64_t i = 0; i < lists[l]->Count(); ++i) {
      const ReferenceWordEntry& e = (*lists[l])[i];
      if (e.IsSelectable() && e.idCount != 0 && e.keyText.EndsWithAscii("POBOX")) {
        outList = l + 1;
        return static_cast<std::int64_t>(i);
      }
    }
  }
  return -1;
}

void ReferenceIdGroups::ClearUsedFlags() {
  // Covers the lists of this class; a derived class with further lists resets those itself, as
  // ReferenceIdSearch::ResetUsed does.
  for (ReferenceWordEntryList* list : {&m_firstList, &m_secondList}) {
    for (std::uint64_t i = 0; i < list->Count(); ++i) (*list)[i].used = 0;
  }
  for (std::uint64_t i = 0; i < m_idRecords.Count(); ++i) m_idRecords[i].used = 0;
}

void ReferenceIdGroups::ClearExcludedFlags() {
  for (ReferenceWordEntryList* list : {&m_firstList, &m_secondList}) {
    for (std::uint64_t i = 0; i < list->Count(); ++i) (*list)[i].excluded = 0;
  }
  for (std::uint64_t i = 0; i < m_idRecords.Count(); ++i) m_idRecords[i].excluded = 0;
}

void ReferenceIdGroups::ClearEntries() {
  m_firstList.Clear();
  m_secondList.Clear();
  m_idRecords.Clear();
}

void ReferenceIdGroups::OpenGroupForLongList() {
  const std::uint64_t n = m_groups.Count();
  if (n >= kMaxGroups) return;
  // An empty last group (opened for a list too short to fill it) is used.
  if (n >= 1 && m_groups[n - 1].ids.Count() == 0) return;
  // A new long list gets its own group because its ids may start below the last id of the previous
  // list.
  m_groups.AppendNew();
}

void SelectedEntryIds::Load(ReferenceIdGroups& groups) {
  // Set before the count test, so an entry without ids counts as loaded too.
  loaded = 1;
  if (idCount == 0) return;
  const DatabaseTables& tables = groups.Tables();
  tables.ReadIds(subIdOffset, idCount, subIds);
  tables.ReadIds(idOffset, idCount, ids);
  if (idCount <= kGroupedListLength) return;
  groups.OpenGroupForLongList();
}

}  // namespace QV
