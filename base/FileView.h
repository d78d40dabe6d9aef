// FileView: a range of a DatabaseFile held in memory, either mapped
// read-only or copied into an aligned block, and charged to an allocator.
//
// A reference table is preloaded through a view built while its database
// object is built; a table that is not to be preloaded keeps an empty view
// (no file or size 0). Building never throws: any failure leaves the view
// empty with Failed() set and the allocator's budget as it was.
//
//     FileView view(allocator, file, tableOffset, tableSize, true);
//     if (view.Data() != nullptr) ... use view.Data()[0 .. tableSize) ...
//
// A mapped view reserves its size from the allocator's budget while it
// lives; a copied view allocates size + 263 bytes (DatabaseFile::ReadAligned).
// HeldSize() tells the memory taken: the mapping in whole pages, or the
// copy's block; 0 for an empty, failed or released view.
//
// Thread-safety: building and releasing belong to the view's owner; the data
// of a built view may be read from any thread.

#ifndef QV_ZBRL_BASE_FILEVIEW_H
#define QV_ZBRL_BASE_FILEVIEW_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/DatabaseFile.h"

namespace QV::ZBRL {

class FileView {
 public:
  // Holds `size` bytes at `offset` of `file`. With no file or size 0 the view
  // stays empty and not failed. Mapped: reserves size bytes of the
  // allocator's budget, then maps the range (DatabaseFile::MapRange); when
  // mapping fails, the bytes are given back. Not mapped: copies the range
  // with DatabaseFile::ReadAligned on the allocator. The view fails (empty,
  // Failed() true, budget as before) when the budget or the allocation is
  // refused, the read fails, the range does not lie wholly inside the file,
  // or there is no allocator.
  FileView(Allocator* allocator, DatabaseFile* file, std::uint64_t offset, std::uint64_t size,
           bool mapped);

  // Releases the view.
  ~FileView() { Release(); }

  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;

  // When the view has data: a mapped view is unmapped and its size given
  // back to the allocator's budget; a copied view is freed. Exceptions are
  // caught. The view is then empty; releasing again does nothing.
  void Release();

  const std::uint8_t* Data() const { return m_data; }
  Allocator* GetAllocator() const { return m_allocator; }
  DatabaseFile* GetFile() const { return m_file; }
  std::uint64_t Size() const { return m_size; }
  bool IsMapped() const { return m_mapped; }
  std::uint64_t HeldSize() const { return m_heldSize; }
  bool Failed() const { return m_failed; }

 private:
  const std::uint8_t* m_data = nullptr;
  Allocator* m_allocator;
  DatabaseFile* m_file;
  std::uint64_t m_size;
  bool m_mapped;
  std::uint64_t m_heldSize = 0;
  bool m_failed = false;
};

}  // namespace QV::ZBRL

#endif  // QV_ZBRL_BASE_FILEVIEW_H
