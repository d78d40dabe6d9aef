// ReferenceTable: one table of an opened reference database.
//
// Stand-in: only the part of a table that the preloading accessors read, the
// FileView with which every table member begins; the reference-database
// subsystem extends the table members of CountryReferenceDatabase and
// UsReferenceDatabase with the table's own fields.
//
// Thread-safety: built by the database's owner; the view's data may then be
// read from any thread.

#ifndef QV_REFDATA_REFERENCETABLE_H
#define QV_REFDATA_REFERENCETABLE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/Allocator.h"
#include "base/DatabaseFile.h"
#include "base/FileView.h"

namespace QV {

// Where a table lies in its database file and whether it is preloaded
// (mapped, or copied into an aligned block).
struct ReferenceTablePlacement {
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  bool preload = false;
  bool mapped = false;
};

class ReferenceTable {
 public:
  // Builds the table's view: a preloaded table is mapped or copied now
  // (a failure leaves the view empty, held size 0); any other table keeps
  // an empty view.
  ReferenceTable(ZBRL::Allocator* allocator, ZBRL::DatabaseFile* file,
                 const ReferenceTablePlacement& placement)
      : m_view(allocator, placement.preload ? file : nullptr, placement.offset,
               placement.preload ? placement.size : 0, placement.mapped) {}

  ReferenceTable(const ReferenceTable&) = delete;
  ReferenceTable& operator=(const ReferenceTable&) = delete;

  const ZBRL::FileView& GetView() const { return m_view; }

 private:
  ZBRL::FileView m_view;
};

// The N table members of a reference-database object in their fixed order,
// each beginning with its FileView. The database types build on it.
template <std::size_t N>
class ReferenceTableSet {
 public:
  static constexpr std::size_t kTableCount = N;

  // Builds the tables in their fixed order, preloading those whose placement
  // asks for it from `file` on `allocator`.
  ReferenceTableSet(ZBRL::Allocator* allocator, ZBRL::DatabaseFile* file,
                    const std::array<ReferenceTablePlacement, N>& placements)
      : m_tables([&]<std::size_t... I>(std::index_sequence<I...>) {
          return std::array<ReferenceTable, N>{
              ReferenceTable(allocator, file, placements[I])...};
        }(std::make_index_sequence<N>{})) {}

  ReferenceTableSet(const ReferenceTableSet&) = delete;
  ReferenceTableSet& operator=(const ReferenceTableSet&) = delete;

  const ReferenceTable& GetTable(std::size_t index) const { return m_tables[index]; }

  // The bytes that the preloaded tables hold in memory: the sum of the held
  // sizes of all N views, modulo 2^64 (a table not preloaded, or whose view
  // failed, adds 0). Reads nothing else, allocates nothing, cannot fail.
  // The database information record keeps the low 32 bits of it as the
  // database's "PreloadingSize".
  std::uint64_t PreloadedBytes() const {
    std::uint64_t total = 0;
    for (const ReferenceTable& table : m_tables) total += table.GetView().HeldSize();
    return total;
  }

 private:
  std::array<ReferenceTable, N> m_tables;
};

}  // namespace QV

#endif  // QV_REFDATA_REFERENCETABLE_H
