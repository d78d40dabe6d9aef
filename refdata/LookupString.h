// ReadLookupString: the text of a lookup id, through an 8-byte slot table
// (records of big-endian offset and length, numbered from 1) and an
// offset-addressed character table.
//
//     UniString name = ReadLookupString(allocator, cache, file.View<LookupSlot>(13),
//                                       file.View<std::uint8_t>(10), id, file.GetTextEncoding());
//
// Id 0 and a slot of length 0 give the empty string without reading. The
// slot and the whole text are checked against their tables (AssertException
// with the ArrayView texts; an id past the slot table "ulLookupID <=
// ratLookupSlots.GetNumberOfElements()"). The text stops at an embedded 0.
//
// Thread-safety: as ArrayView; the cache belongs to the caller.

#ifndef QV_REFDATA_LOOKUPSTRING_H
#define QV_REFDATA_LOOKUPSTRING_H

#include <cstdint>

#include "refdata/ArrayView.h"
#include "text/UniString.h"

namespace QV {

using LookupSlot = RecordBytes<8>;

UniString ReadLookupString(ZBRL::Allocator* allocator, ContextCache* cache,
                           const ArrayView<LookupSlot>& ratLookupSlots,
                           const ByteView& characters, std::uint32_t ulLookupID,
                           CharsetCode charset);

}  // namespace QV

#endif  // QV_REFDATA_LOOKUPSTRING_H
