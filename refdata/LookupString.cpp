// ReadLookupString.

#include "refdata/LookupString.h"

namespace QV {

// Resolves a lookup id to its slot, checks the slot's offset and length against the character
// table, and builds the string. The bytes come straight from memory when the table is held there,
// otherwise from the file: through a stack buffer up to 256 bytes, through an allocated one beyond
// that.
UniString ReadLookupString(ZBRL::Allocator* allocator, ContextCache* cache,
                           const ArrayView<LookupSlot>& ratLookupSlots,
                           const ByteView& characters, std::uint32_t ulLookupID,
                           CharsetCode charset) {
  if (ulLookupID == 0) return UniString(allocator);
  // Ids count from 1, so an id equal to the number of slots is still valid.
  if (ulLookupID > ratLookupSlots.GetNumberOfElements()) {
    throw ZBRL::Exception::AssertException(
        "ulLookupID <= ratLookupSlots.GetNumberOfElements()");
  }
  const LookupSlot slot = ratLookupSlots.GetElement(cache, ulLookupID);
  const std::uint32_t offset = slot.U32(0);
  const std::uint32_t length = slot.U32(4);
  if (length == 0) return UniString(allocator);
  // The whole text lies inside the character table, short or long.
  if (length <= 256) {
    characters.CheckIndex(offset);
    // The sum is made in 64 bits: offset 0xFFFFFFF0 with length 32 ends at 0x10000000F and must
    // not wrap to a small index.
    characters.CheckIndex(static_cast<std::uint64_t>(offset) + length - 1);
  } else {
    characters.CheckRange(offset, length);
  }
  // Offsets count from the table's start index: with start 1000, offset 1010 is byte 10. The
  // checks come first because a smaller offset would wrap here.
  const std::uint64_t at = offset - characters.GetStartIndex();
  if (characters.GetInMemory() != nullptr) {
    return UniString::ConstructFromCountedText(
        allocator, reinterpret_cast<const char*>(characters.GetInMemory() + at), length, charset);
  }
  if (length <= 256) {
    std::uint8_t local[256];
    const std::uint8_t* bytes = ReadDatabaseBlock(
        characters.GetFile(), cache, characters.GetBaseOffset() + at, local, length);
    return UniString::ConstructFromCountedText(allocator, reinterpret_cast<const char*>(bytes),
                                               length, charset);
  }
  // A null allocator is replaced for the buffer only; the string still receives the argument as
  // passed.
  ZBRL::Allocator* scratch = allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator();
  auto* buffer = static_cast<std::uint8_t*>(ZBRL::Allocate(scratch, length));
  try {
    const std::uint8_t* bytes = ReadDatabaseBlock(
        characters.GetFile(), cache, characters.GetBaseOffset() + at, buffer, length);
    UniString text = UniString::ConstructFromCountedText(
        allocator, reinterpret_cast<const char*>(bytes), length, charset);
    scratch->Free(buffer, length);
    return text;
  } catch (...) {
    // A failed read or conversion must give the buffer back before the exception passes on.
    scratch->Free(buffer, length);
    throw;
  }
}

}  // namespace QV
