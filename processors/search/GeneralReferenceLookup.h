// GeneralReferenceLookup: the reference-lookup object of every processing
// mode but FASTCOMPLETION (and of every country but the USA). It chooses
// the word entry to expand next, cheapest first by posting count times the
// weight of its list, and keeps what it chose: the entry's record number,
// its four word-entry values and key text. For the Emirates and Japan it
// also collects the reference ids that two related entries share.
//
//     GeneralReferenceLookup lookup(allocator, tables, Country::kDEU);
//     lookup.ResetExcluded();
//     std::uint32_t list = 0;
//     for (std::int64_t i; (i = lookup.SelectEntry(list, false)) >= 0;) {
//       ... load the postings of the selection ...
//     }
//
// Errors: reads outside the id table raise AssertException with the table
// view's texts, allocation failures OutOfMemoryException.
//
// Thread-safety: belongs to one processor, used by one thread.
#ifndef QV_PROCESSORS_GENERALREFERENCELOOKUP_H
#define QV_PROCESSORS_GENERALREFERENCELOOKUP_H

#include <cstdint>

#include "processors/search/ReferenceIdGroups.h"

namespace QV {

class GeneralReferenceLookup : public ReferenceIdGroups {
 public:
  GeneralReferenceLookup(ZBRL::Allocator* allocator, const DatabaseTables& tables,
                         std::int32_t country);

  // The cheapest selectable entry with postings: first list (id count x
  // first-list weight), second list (x half the weight for a second value
  // up to 4, twice it from 51 on, 1 in the preferred group, else the
  // weight), then, with `includeIdRecords`, the cached id records (count x
  // id-record weight). Ties go to the earlier candidate and list; a cost of
  // 0xFFFFFFFF or more never wins. `outList` becomes 1, 2, 4, or 0 when
  // nothing qualified (result -1). A first- or second-list winner becomes
  // the selection (loaded flag cleared); an id record is only reported.
  std::int64_t SelectEntry(std::uint32_t& outList, bool includeIdRecords) override;
  // Operation 1 empties the shared ids and the selection values; operation
  // 2 also collects the (id, sub-id) pairs that a second-list entry of
  // source 0 shares with a later entry of source `source` (Japan with
  // source 0: a numbered entry of the same group, other number; elsewhere
  // an entry with a common position, in the Emirates of at most 1,000
  // postings). Other operations do nothing.
  using ReferenceIdGroups::CollectSharedPairs;
  void CollectSharedPairs(std::uint32_t operation, std::int64_t source);
  void ResetUsed() override { ClearUsedFlags(); }
  void ResetExcluded() override { ClearExcludedFlags(); }
  // Empties the entry lists and cached records, the shared ids and the
  // selection values; the selection key text and record number stay.
  void ResetLookup() override;
  // Looks `key` up in the word index and, when it is there, makes its entry
  // the selection with `key` as its key text; false when it is absent.
  bool SelectKey(const UniString& key);

  // The ids shared by the collected pairs (or the selection's postings)
  // and their sub-ids.
  RangeBuffer<StoredId> m_ids;
  RangeBuffer<StoredId> m_subIds;
  // The selection: key text, record number, loaded flag and the four
  // word-entry values.
  UniString m_usSelectionKey;
  std::uint32_t m_ui32SelectionRecord = 0;
  std::uint8_t m_bLoaded = 0;
  std::uint32_t m_ui32SelectionValue = 0;
  std::uint32_t m_ui32SelectionIdCount = 0;
  std::uint32_t m_ui32SelectionIdOffset = 0;
  std::uint32_t m_ui32SelectionSubIdOffset = 0;

 private:
  void ClearSelectionValues();
  void Select(const ReferenceWordEntry& e);
  // True when `b` is a partner of `a` for the shared-pair collection.
  bool ArePartners(const ReferenceWordEntry& a, const ReferenceWordEntry& b,
                   std::int64_t source) const;
  void AppendSharedPairs(const ReferenceWordEntry& a, const ReferenceWordEntry& b);
};

}  // namespace QV

#endif  // QV_PROCESSORS_GENERALREFERENCELOOKUP_H
