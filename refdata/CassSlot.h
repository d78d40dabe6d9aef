// CassSlot: the whole-file byte view of one CASS raw file ("USA5C101.MD",
// ...), kept by the database manager and read by the CASS path.
//
// Thread-safety: built on the initialising thread, then read-only.

#ifndef QV_REFDATA_CASSSLOT_H
#define QV_REFDATA_CASSSLOT_H

#include <cstdint>
#include <optional>

#include "base/DatabaseFile.h"
#include "base/FileView.h"
#include "refdata/ArrayView.h"

namespace QV {

class CassSlot {
 public:
  // A byte view over the whole of `file` (none: an empty view). The copy is
  // made on `preload` when `copy` is set and there is a file.
  CassSlot(ZBRL::Allocator* preload, ZBRL::DatabaseFile* file, bool copy, bool memoryMapped)
      : m_memoryMapped(memoryMapped), m_file(file) {
    const std::uint64_t size = file != nullptr ? file->GetSize() : 0;
    m_block.emplace(preload, copy ? file : nullptr, 0, copy ? size : 0, memoryMapped);
    m_view = ByteView(file, 0, m_block->Data(), 0, size);
  }
  ~CassSlot() { m_block.reset(); }
  CassSlot(const CassSlot&) = delete;
  CassSlot& operator=(const CassSlot&) = delete;

  bool IsMemoryMapped() const { return m_memoryMapped; }
  ZBRL::DatabaseFile* GetFile() const { return m_file; }
  const ByteView& View() const { return m_view; }
  std::uint64_t HeldBytes() const { return m_block->HeldSize(); }
  bool Failed() const { return m_block->Failed(); }
  bool HasCopy() const { return m_block->Data() != nullptr; }

 private:
  bool m_memoryMapped;
  ZBRL::DatabaseFile* m_file;
  std::optional<ZBRL::FileView> m_block;
  ByteView m_view;
};

}  // namespace QV

#endif  // QV_REFDATA_CASSSLOT_H
