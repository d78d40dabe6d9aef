// EmbeddedTables::AttachUsViews: opening the US data files and building the
// six US data views once, with the availability cells of the engine.
#include <new>

#include "usa/CassCheckTables.h"
#include "usa/CassTables.h"
#include "usa/EmbeddedTables.h"
#include "usa/StreetKeyIndex.h"

namespace QV {

namespace {

// Works in two passes: the files are opened first, each outcome going into a cell, and then the
// views are built into the slots of `views`, some of them only if the cell of their file is still
// usable. RunStep wraps each step, so a refused allocation marks at most that step's cell and the
// later steps still run. BuildView fills a slot only once construction has succeeded, so a slot
// left null by a failure is tried again on the next call.
constexpr std::int32_t kUsable = 0;
constexpr std::int32_t kNotUsable = 205;
constexpr std::int32_t kRefused = -1;

// Destroys and frees a view through an untyped pointer. BuildView stores the instance for T in the
// slot, which is how the type is remembered; sizeof(T) has to equal the size given to Allocate.
template <class T>
void ReleaseView(void* view, ZBRL::Allocator* allocator) {
  static_cast<T*>(view)->~T();
  allocator->Free(view, sizeof(T));
}

// Builds a view of type T in the slot with `make(storage)`; a failure
// releases the storage and propagates.
template <class T, class Make>
T* BuildView(EmbeddedViewSlot& slot, Make&& make) {
  void* storage = ZBRL::Allocate(slot.allocator, sizeof(T));
  T* view;
  try {
    view = make(storage);
  } catch (...) {
    slot.allocator->Free(storage, sizeof(T));
    throw;
  }
  // The slot changes only here, after `make` has returned. Callers check for a null view first,
  // since an old one would be overwritten without being released.
  slot.view = view;
  slot.release = &ReleaseView<T>;
  return view;
}

// Runs one step; a refused allocation sets *cell (when given) to `onRefusal`
// and the sequence goes on.
template <class Step>
void RunStep(std::int32_t* cell, std::int32_t onRefusal, Step&& step) {
  // Only the two out-of-memory exceptions are absorbed; another exception leaves AttachUsViews
  // with the remaining steps not run.
  try {
    step();
  } catch (const ZBRL::Exception::OutOfMemoryException&) {
    if (cell != nullptr) *cell = onRefusal;
  } catch (const std::bad_alloc&) {
    if (cell != nullptr) *cell = onRefusal;
  }
}

std::int32_t Cell(std::int32_t openStatus) { return openStatus == 0 ? kUsable : kNotUsable; }

}  // namespace

bool EmbeddedTables::AttachUsViews(ZBRL::Allocator* allocator, DatabaseManager* manager,
                                   ContextCache* cache, int mode, bool openOption,
                                   bool keepFailedFiles, std::int32_t cells[8]) {
  (void)openOption;  // the database manager takes no such option
  // Mode 1 sets `cached` alone and mode 2 sets both, so in mode 1 only data groups 2 and 1 are
  // opened with a true flag.
  const bool preload = mode == 2;
  const bool cached = mode != 0;
  std::int32_t* cell = cells - 1;  // cells 1 to 8
  const UniString path = ConstructUniStringFromByteString(databasePath);
  auto data = [&](int group, bool flag1, bool flag2) {
    return Cell(manager->OpenCassUsFile(path, group, keepFailedFiles, flag1, flag2));
  };
  auto aux = [&](int group, bool flag1, bool flag2) {
    return Cell(manager->OpenCassAddressFile(path, group, keepFailedFiles, flag1, flag2));
  };

  // The opens have to come first because the view steps below use cells 3, 5 and 6 as their gates.
  RunStep(&cell[5], kRefused, [&] { cell[5] = aux(0, preload, preload); });
  RunStep(&cell[2], kRefused, [&] { cell[2] = data(0, preload, preload); });
  RunStep(&cell[3], kRefused, [&] { cell[3] = data(2, cached, preload); });
  RunStep(&cell[6], kRefused, [&] { cell[6] = data(3, preload, preload); });
  // Group 4 has no cell: its status is dropped and a refusal goes unrecorded, so neither affects
  // the return value.
  RunStep(nullptr, 0, [&] { data(4, preload, preload); });
  RunStep(&cell[7], kRefused, [&] { cell[7] = data(1, cached, preload); });

  cell[1] = kUsable;
  RunStep(&cell[1], kNotUsable, [&] {
    EmbeddedViewSlot& slot = views[kUsSlotListView];
    if (slot.view == nullptr) {
      BuildView<StreetKeyIndex>(slot, [&](void* storage) {
        auto* index = new (storage) StreetKeyIndex(allocator);
        try {
          StreetKeyIndex::Build(index, allocator, manager, cache, databasePath, keepFailedFiles,
                                cached);
        } catch (...) {
          // Build runs after the constructor has finished, so a throw has to run the destructor
          // here; BuildView frees only the raw storage.
          index->~StreetKeyIndex();
          throw;
        }
        return index;
      });
    }
    const auto* index = static_cast<const StreetKeyIndex*>(slot.view);
    if (index->m_pTableView == nullptr || index->m_pTableView->GetFile() == nullptr) {
      cell[1] = kNotUsable;
    }
  });

  RunStep(&cell[5], kRefused, [&] {
    EmbeddedViewSlot& slot = views[kUsSlotIndexView];
    if (cell[5] != kUsable || slot.view != nullptr) return;
    const auto* tables = BuildView<ConversionTables>(slot, [&](void* storage) {
      return new (storage) ConversionTables(allocator, manager, cache, path, keepFailedFiles, cached);
    });
    if (!tables->IsReady()) cell[5] = kNotUsable;
  });

  // Passing the present value as the refusal value keeps cell 3 as the open step left it when
  // building the view runs out of memory.
  const std::int32_t setOpen = cell[3];
  RunStep(&cell[3], setOpen, [&] {
    EmbeddedViewSlot& slot = views[kUsSlotSetView];
    if (cell[3] != kUsable || slot.view != nullptr) return;
    const auto* set = BuildView<CassTableSet>(slot, [&](void* storage) {
      auto* s = new (storage) CassTableSet();
      s->Open(manager, databasePath, keepFailedFiles, preload);
      return s;
    });
    if (set->GetStatus() == 2) cell[3] = kNotUsable;
  });

  cell[4] = kUsable;
  RunStep(&cell[4], kUsable, [&] {
    EmbeddedViewSlot& slot = views[kUsSlotPairView];
    if (slot.view != nullptr) return;
    const auto* bits = BuildView<CassBitTables>(slot, [&](void* storage) {
      auto* b = new (storage) CassBitTables();
      b->Open(manager, databasePath, keepFailedFiles, preload);
      return b;
    });
    if (bits->GetStatus() == 2) cell[4] = kNotUsable;
  });

  const std::int32_t rangeOpen = cell[6];
  RunStep(&cell[6], rangeOpen, [&] {
    EmbeddedViewSlot& slot = views[kUsSlotRangeView];
    if (cell[6] != kUsable || slot.view != nullptr) return;
    const auto* lookup = BuildView<FirmSuiteLookup>(slot, [&](void* storage) {
      return new (storage) FirmSuiteLookup(allocator, manager, cache, path, keepFailedFiles, cached);
    });
    if (!lookup->IsReady()) cell[6] = kNotUsable;
  });

  RunStep(&cell[8], kRefused, [&] {
    // Group 2 is opened only if group 1 was usable, and the pair is built only if both were.
    cell[8] = aux(1, preload, preload) != kUsable ? kNotUsable : aux(2, preload, preload);
    EmbeddedViewSlot& slot = views[kUsFilePairView];
    if (cell[8] != kUsable || slot.view != nullptr) return;
    BuildView<RecordFilePair>(slot, [&](void* storage) {
      return new (storage) RecordFilePair(manager);
    });
  });

  // Cells 4 and 8 are left out, so a failure there shows in the cells but not in the result.
  for (int k : {1, 2, 3, 5, 6, 7}) {
    if (cell[k] != kUsable) return false;
  }
  return true;
}

}  // namespace QV
