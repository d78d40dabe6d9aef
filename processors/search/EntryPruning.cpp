// ReferenceIdGroups: thinning the entry lists out before their entries are
// expanded.

#include "processors/search/ReferenceIdGroups.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Thins two entry lists so that less has to be expanded later. Entries whose text starts with '%'
// supply a count ceiling: PrunePercentEntries scans both lists for it first, then walks them again
// and drops what lies above it. Those removals go through RemoveEntry, which keeps the per-list id
// sums in step. PruneSecondListRuns works on the second list alone, comparing neighbours of equal
// groupValue, and leaves the sums untouched.
constexpr std::uint32_t kSmallCount = 10;
constexpr std::uint64_t kRunMinimumOfFlagged = 1000;

bool IsPercentEntry(const ReferenceWordEntry& e) {
  return !e.tokenText.IsEmpty() && e.tokenText.CodePointAt(0) == '%';
}

// A '%' at position 2 or later closes the pattern.
bool IsClosedPercent(const ReferenceWordEntry& e) { return e.tokenText.FindChar('%', 2) >= 0; }

bool IsFirstSource(const ReferenceWordEntry& e) { return e.sourceIndex == 0; }

}  // namespace

void ReferenceIdGroups::RemoveEntry(ReferenceWordEntryList& list, std::uint64_t i,
                                    std::uint32_t* sum) {
  if (sum != nullptr) {
    // The count is read before RemoveAt, which takes the entry out of the list. The sum stops at 0
    // instead of wrapping round.
    const std::uint32_t count = list[i].idCount;
    *sum = *sum > count ? *sum - count : 0;
  }
  list.RemoveAt(i);
}

void ReferenceIdGroups::CollectPercentCounts(const ReferenceWordEntry& entry,
                                             std::uint64_t& closedMax, std::uint64_t& openMax) {
  if (!IsPercentEntry(entry) || !IsFirstSource(entry) || entry.secondFlag != 0) return;
  if (IsClosedPercent(entry)) {
    if (entry.idCount > closedMax) closedMax = entry.idCount;
    return;
  }
  // The comparison is strict, so on a tie the earlier entry keeps its text in m_usSelectionText,
  // stored without the leading '%'.
  if (entry.idCount > openMax) {
    openMax = entry.idCount;
    m_usSelectionText =
        UniString::ConstructRight(entry.tokenText, static_cast<std::int32_t>(entry.tokenText.GetCharLength()) - 1);
  }
}

bool ReferenceIdGroups::IsPrunedByClosedPercent(const ReferenceWordEntry& entry,
                                                std::uint64_t closedMax) const {
  if (entry.firstFlag != 0) return false;
  if (IsPercentEntry(entry)) return !IsClosedPercent(entry);
  return entry.idCount > closedMax;
}

bool ReferenceIdGroups::PrunePercentEntries() {
  std::uint64_t closedMax = 0;
  std::uint64_t openMax = 0;
  for (ReferenceWordEntryList* list : {&m_secondList, &m_firstList}) {
    for (std::uint64_t i = 0; i < list->Count(); ++i) CollectPercentCounts((*list)[i], closedMax, openMax);
  }
  // A closed pattern takes precedence over open ones. With closedMax 40, an unflagged plain entry
  // of 41 ids goes and one of 40 stays, while unflagged open patterns go whatever their count.
  if (closedMax != 0) {
    for (ReferenceWordEntryList* list : {&m_secondList, &m_firstList}) {
      std::uint32_t* sum = list == &m_firstList ? &m_ui32FirstListSum : &m_ui32SecondListSum;
      for (std::uint64_t i = 0; i < list->Count();) {
        if (IsPrunedByClosedPercent((*list)[i], closedMax)) {
          RemoveEntry(*list, i, sum);
        } else {
          ++i;
        }
      }
    }
    return true;
  }
  if (openMax == 0) return false;
  const auto prune = [&](ReferenceWordEntryList& list, std::uint32_t* sum, bool japaneseRule) {
    for (std::uint64_t i = 0; i < list.Count();) {
      const ReferenceWordEntry& e = list[i];
      bool remove = e.firstFlag == 0 && e.idCount > openMax && !e.tokenText.EndsWithAscii("CHOME");
      if (remove) {
        // With openMax 3, an entry of 8 ids goes if its sourceIndex is 0 and stays otherwise;
        // under japaneseRule it stays either way.
        remove = japaneseRule ? e.idCount > kSmallCount : IsFirstSource(e) || e.idCount > kSmallCount;
      }
      if (remove) {
        RemoveEntry(list, i, sum);
      } else {
        ++i;
      }
    }
  };
  prune(m_secondList, &m_ui32SecondListSum, m_i32Country == Country::kJPN);
  prune(m_firstList, &m_ui32FirstListSum, false);
  return false;
}

void ReferenceIdGroups::PruneSecondListRuns() {
  ReferenceWordEntryList& list = m_secondList;
  std::int32_t runValue = 0;
  std::uint64_t runStart = 0;
  std::uint64_t runMinimum = 0;
  for (std::uint64_t i = 0; i < list.Count();) {
    const ReferenceWordEntry& e = list[i];
    if (e.groupValue == runValue) {
      if (e.secondFlag == 0 && !IsPercentEntry(e) && e.idCount < runMinimum) runMinimum = e.idCount;
      ++i;
      continue;
    }
    runValue = e.groupValue;
    for (std::uint64_t k = runStart; k < i;) {
      if (list[k].secondFlag != 0 && list[k].idCount > runMinimum) {
        RemoveEntry(list, k, nullptr);
        // The removal shifts the entry at i down by one, so i follows it.
        --i;
      } else {
        ++k;
      }
    }
    const ReferenceWordEntry& head = list[i];
    runMinimum = head.secondFlag != 0 || IsPercentEntry(head) ? kRunMinimumOfFlagged : head.idCount;
    runStart = i;
    ++i;
  }
}

}  // namespace QV
