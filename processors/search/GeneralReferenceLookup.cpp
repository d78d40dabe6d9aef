// The general reference lookup: entry selection by weighted posting counts
// and the shared pairs of related entries.

#include "processors/search/GeneralReferenceLookup.h"

#include "processors/search/StoredIdSearch.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint64_t kNoCost = 0xFFFFFFFFu;

bool IsNumberText(const UniString& text) {
  if (text.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if ((CharClassOf(text.CodePointAt(static_cast<std::int32_t>(i))) & CC_DIGIT) == 0) {
      return false;
    }
  }
  return true;
}

// The decimal value of the digits of a text (0 when it has none).
std::uint64_t NumberOf(const UniString& text) {
  std::uint64_t n = 0;
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t c = text.CodePointAt(static_cast<std::int32_t>(i));
    if (c >= u'0' && c <= u'9' && n < 0xFFFFFFFFu) n = n * 10 + (c - u'0');
  }
  return n > 0xFFFFFFFFu ? 0xFFFFFFFFu : n;
}

}  // namespace

GeneralReferenceLookup::GeneralReferenceLookup(ZBRL::Allocator* allocator,
                                               const DatabaseTables& tables, std::int32_t country)
    : ReferenceIdGroups(allocator, tables, country),
      m_ids(allocator, 1),
      m_subIds(allocator, 1),
      m_usSelectionKey(allocator) {}

std::int64_t GeneralReferenceLookup::SelectEntry(std::uint32_t& outList, bool includeIdRecords) {
  outList = 0;
  std::uint64_t best = kNoCost;
  std::int64_t result = -1;
  auto consider = [&](std::uint64_t cost, std::uint64_t i, std::uint32_t list) {
    if (cost < best) {
      best = cost;
      result = static_cast<std::int64_t>(i);
      outList = list;
    }
  };
  const ReferenceWordEntryList& first = FirstList();
  for (std::uint64_t i = 0; i < first.Count(); ++i) {
    const ReferenceWordEntry& e = first[i];
    if (!e.IsSelectable() || e.idCount == 0) continue;
    consider(static_cast<std::uint64_t>(e.idCount) * m_ui64FirstListWeight, i, 1);
  }
  const std::uint64_t w = m_ui64SecondListWeight;
  const ReferenceWordEntryList& second = SecondList();
  for (std::uint64_t i = 0; i < second.Count(); ++i) {
    const ReferenceWordEntry& e = second[i];
    if (!e.IsSelectable() || e.idCount == 0) continue;
    std::uint64_t d = w;
    if (e.secondValue <= 4 && w > 1) {
      d = w / 2;
    } else if (e.secondValue >= 51) {
      d = 2 * w;
    } else if (e.groupValue == m_i32PreferredGroup) {
      d = 1;
    }
    consider(static_cast<std::uint64_t>(e.idCount) * d, i, 2);
  }
  if (includeIdRecords) {
    const OwnedPointerList<CachedIdRecord>& records = IdRecords();
    for (std::uint64_t i = 0; i < records.Count(); ++i) {
      const CachedIdRecord& r = records[i];
      if (r.used != 0 || r.excluded != 0 || r.record.count == 0) continue;
      consider(static_cast<std::uint64_t>(r.record.count) * m_ui64IdRecordWeight, i, 4);
    }
  }
  if (outList == 1 || outList == 2) {
    Select((outList == 1 ? first : second)[static_cast<std::uint64_t>(result)]);
  }
  return result;
}

bool GeneralReferenceLookup::SelectKey(const UniString& key) {
  const std::uint32_t record = FindWord(key);
  if (record == 0) return false;
  ReferenceWordEntry entry(m_pAllocator);
  SetEntryRecord(entry, record);
  entry.keyText.AssignOrClear(key);
  Select(entry);
  return true;
}

void GeneralReferenceLookup::Select(const ReferenceWordEntry& e) {
  m_bLoaded = 0;
  m_ui32SelectionRecord = e.recordNumber;
  m_ui32SelectionValue = e.entryValue;
  m_ui32SelectionIdCount = e.idCount;
  m_ui32SelectionIdOffset = e.idOffset;
  m_ui32SelectionSubIdOffset = e.subIdOffset;
  m_usSelectionKey.AssignOrClear(e.keyText);
}

void GeneralReferenceLookup::ClearSelectionValues() {
  m_ids.Clear();
  m_subIds.Clear();
  m_ui32SelectionValue = 0;
  m_ui32SelectionIdCount = 0;
  m_ui32SelectionIdOffset = 0;
  m_ui32SelectionSubIdOffset = 0;
}

void GeneralReferenceLookup::ResetLookup() {
  ClearEntries();
  ClearSelectionValues();
}

bool GeneralReferenceLookup::ArePartners(const ReferenceWordEntry& a, const ReferenceWordEntry& b,
                                         std::int64_t source) const {
  if (!b.IsSelectable() || b.idCount == 0 || b.sourceIndex != source ||
      b.recordNumber == a.recordNumber) {
    return false;
  }
  if (m_i32Country == Country::kJPN && source == 0) {
    return b.groupValue == a.groupValue && IsNumberText(b.tokenText) &&
           NumberOf(b.tokenText) != NumberOf(a.tokenText);
  }
  if (!a.positions.Intersects(b.positions)) return false;
  return !(m_i32Country == Country::kARE && b.idCount > 1000);
}

void GeneralReferenceLookup::AppendSharedPairs(const ReferenceWordEntry& a,
                                               const ReferenceWordEntry& b) {
  RangeBuffer<StoredId> aSub(m_pAllocator, 1), aIds(m_pAllocator, 1);
  RangeBuffer<StoredId> bSub(m_pAllocator, 1), bIds(m_pAllocator, 1);
  m_tables.ReadIds(a.subIdOffset, a.idCount, aSub);
  m_tables.ReadIds(a.idOffset, a.idCount, aIds);
  m_tables.ReadIds(b.subIdOffset, b.idCount, bSub);
  m_tables.ReadIds(b.idOffset, b.idCount, bIds);
  for (std::uint64_t k = 0; k < aIds.Count(); ++k) {
    const std::uint32_t id = IdValue(aIds[k]);
    if (HoldsIdValue(m_ids, id)) continue;
    for (std::uint64_t j = 0; j < bIds.Count(); ++j) {
      if (IdValue(bIds[j]) != id) continue;
      if (IdValue(bSub[j]) == IdValue(aSub[k])) {
        m_ids.Append(aIds[k]);
        m_subIds.Append(aSub[k]);
      }
      break;
    }
  }
}

void GeneralReferenceLookup::CollectSharedPairs(std::uint32_t operation, std::int64_t source) {
  if (operation != 1 && operation != 2) return;
  ClearSelectionValues();
  if (operation == 1) return;
  const ReferenceWordEntryList& second = SecondList();
  for (std::uint64_t i = 0; i < second.Count(); ++i) {
    const ReferenceWordEntry& a = second[i];
    if (!a.IsSelectable() || a.idCount == 0 || a.sourceIndex != 0) continue;
    for (std::uint64_t j = i + 1; j < second.Count(); ++j) {
      if (ArePartners(a, second[j], source)) AppendSharedPairs(a, second[j]);
    }
  }
}

}  // namespace QV
