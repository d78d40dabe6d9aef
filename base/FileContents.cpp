/*
 * Loads a file with one read and zero-terminates it, turning library exceptions from sizing,
 * growing or reading into a false result.
 */
#include "base/FileContents.h"

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"

namespace QV::ZBRL {

bool ReadWholeFile(GrowableBuffer<std::uint8_t>& buffer, Allocator* allocator, const char* path) {
  DatabaseFileRef ref(allocator);
  DatabaseFile::Open(ref, allocator, path, false, false, 16, 0);
  DatabaseFile* file = ref.Get();
  if (file == nullptr) return false;
  try {
    const std::uint64_t size = file->GetSize();
    // With the count at 0, a growing Reserve copies no old bytes.
    buffer.Clear();
    if (buffer.Capacity() < size + 1) buffer.Reserve(size + 1);
    // Must follow the Reserve, as SetCount throws above the capacity; a 10-byte file gives count
    // 11, its zero at index 10.
    buffer.SetCount(size + 1);
    file->ReadAt(0, buffer.Items(), size, false);
    buffer[size] = 0;
  } catch (const Exception::BaseException&) {
    return false;  // ref closes the file and frees its record
  }
  return true;
}

}  // namespace QV::ZBRL
