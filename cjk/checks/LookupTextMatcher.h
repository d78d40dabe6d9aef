// LookupTextMatcher: decides whether a candidate text of the input is the
// reference text of one of the ids an IdSet lookup found. Each id's text is
// read from the reference file's lookup-slot and character tables, parsed
// as a TaggedRecord and compared with one of its fields: S1 (A1 for kana)
// for the search list, L2 for kind 2, L3 for kind 3. For kinds 2 and 3 the
// list is first narrowed to the ids that agree with the other kinds; the
// outcomes of those narrowings are cached in flags the reader resets before
// a new series of candidates.
//
//     LookupTextTables tables{{allocator, &file, cache}, file.View<LookupSlot>(s),
//                             file.View<LookupSlot>(k), file.View<std::uint8_t>(c),
//                             file.GetTextEncoding()};
//     LookupTextMatcher matcher(allocator, &idSet, &tables);
//     if (matcher.MatchKind3(candidate)) ...
//
// Errors: an id past the slot table, or a slot whose text lies outside the
// character table, raises AssertException (ReadLookupString's texts); a
// read failure FileException; an unknown charset raises, never indexes.
// The record keeps the last text loaded.
//
// Thread-safety: one matcher per reader and processing call.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "cjk/checks/TaggedRecord.h"
#include "refdata/DatabaseTables.h"
#include "refdata/IdSet.h"
#include "refdata/LookupString.h"
#include "text/UniString.h"

namespace QV {

// The tables a matcher reads: the file (allocator, file, block cache), the
// slots of the search-list ids, the slots of the kind 2 and kind 3 ids, the
// shared character table and its charset.
struct LookupTextTables {
  DatabaseTables database;
  ArrayView<LookupSlot> searchSlots;
  ArrayView<LookupSlot> kindSlots;
  ByteView characters;
  CharsetCode charset;
};

class LookupTextMatcher {
 public:
  // Neither the id set nor the tables are owned; all flags clear.
  LookupTextMatcher(ZBRL::Allocator* allocator, IdSet* idSet, const LookupTextTables* tables);
  LookupTextMatcher(const LookupTextMatcher&) = delete;
  LookupTextMatcher& operator=(const LookupTextMatcher&) = delete;

  void ResetCommon13() { m_bCommon13 = false; }
  void ResetCommon23() { m_bCommon23 = false; }
  void ResetKind3Reload() { m_bKind3Reloaded = false; }

  // The candidate is the S1 (kana candidate: A1 also) of an id of the set's
  // search list.
  bool MatchSearchList(const UniString& candidate);
  // The kind 2 list, narrowed once by kind 1, against L2.
  bool MatchKind2(const UniString& candidate);
  // The kind 3 list, narrowed by kinds 2 and 1 or reloaded from the own
  // ids, against L3.
  bool MatchKind3(const UniString& candidate);
  bool MatchListL2(const UniString& candidate, const RangeBuffer<StoredId>& ids);
  bool MatchListL3(const UniString& candidate, const RangeBuffer<StoredId>& ids);

  // The reference text of lookup id `id` through `slots` (id 0: empty).
  UniString ReadText(const ArrayView<LookupSlot>& slots, std::uint32_t id) const;

  const TaggedRecord& Record() const { return m_tRecord; }

  ZBRL::Allocator* m_pAllocator;
  IdSet* m_pIdSet;
  const LookupTextTables* m_pTables;
  TaggedRecord m_tRecord;
  bool m_bCommon12 = false;
  bool m_bCommon13 = false;
  bool m_bCommon23 = false;
  bool m_bKind3Reloaded = false;
};

}  // namespace QV
