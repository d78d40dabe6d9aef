#include "base/FileView.h"

#include "base/Exceptions.h"

namespace QV::ZBRL {

FileView::FileView(Allocator* allocator, DatabaseFile* file, std::uint64_t offset,
                   std::uint64_t size, bool mapped)
    : m_allocator(allocator), m_file(file), m_size(size), m_mapped(mapped) {
  if (file == nullptr || size == 0) return;
  // A range past the end would be mapped over pages that fault on access,
  // or read short: refuse it before the budget is touched.
  if (allocator == nullptr || offset > file->GetSize() || size > file->GetSize() - offset) {
    m_failed = true;
    return;
  }
  try {
    if (mapped) {
      allocator->ReserveBudget(size);
      m_data = file->MapRange(offset, size, &m_heldSize);
      if (m_data == nullptr) {
        m_failed = true;
        m_heldSize = 0;
        allocator->IncreaseBudget(size);
      }
    } else {
      m_data = file->ReadAligned(allocator, offset, size, &m_heldSize);
    }
  } catch (const Exception::BaseException&) {
    m_data = nullptr;
    m_heldSize = 0;
    m_failed = true;
  }
}

void FileView::Release() {
  if (m_data == nullptr) return;
  try {
    if (m_mapped) {
      DatabaseFile::UnmapRange(m_data, m_size);
      m_allocator->IncreaseBudget(m_size);
    } else {
      DatabaseFile::FreeAligned(m_allocator, m_data, m_size);
    }
  } catch (const Exception::BaseException&) {
    // Nothing more to undo: the memory is given back as far as it could be.
  }
  m_data = nullptr;
  m_heldSize = 0;
}

}  // namespace QV::ZBRL
