// Fuzz target: a reference database file of a class chosen by the first
// byte (0 address, 1 US, 2 geocoding, 3 address code), opened under every
// preloading, then keyed-index lookups, view and lookup-string reads, id
// lists, an address-code lookup and the information records.
//
// No file may crash, hang, map past its end or read outside a table: it
// opens with a status, or its reads raise AssertException or FileException.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "refdata/AddressCodeDatabaseFile.h"
#include "refdata/AddressCodeLookup.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/DatabaseTables.h"
#include "refdata/EngineDatabaseState.h"
#include "refdata/GeoDatabaseFile.h"
#include "refdata/HashedLookup.h"
#include "refdata/IdSet.h"
#include "refdata/LookupString.h"
#include "refdata/UsDatabaseFile.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

// The lambda runs once per process, on the first call, so all inputs share one directory and
// overwrite the files left there by earlier ones. If mkdtemp fails, /tmp itself is used. The
// trailing slash lets callers append a bare file name.
const std::string& Directory() {
  static const std::string dir = [] {
    // A writable array, because mkdtemp replaces the X characters in place; the returned pointer
    // refers to it, hence the copy into a std::string before the lambda ends.
    char pattern[] = "/tmp/qv-dbfuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    return std::string(made != nullptr ? made : "/tmp") + "/";
  }();
  return dir;
}

// Swallows the two exception types a damaged file may raise and lets anything else escape to the
// fuzzer as a failure. A throw ends only the rest of its own block, so callers wrap small groups
// of reads to keep later ones running.
template <typename F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const ZBRL::Exception::AssertException&) {
  } catch (const ZBRL::Exception::FileException&) {
  }
}

// Reads a little of every table and looks up a few keys in every index.
void Exercise(const DatabaseFileBase& file, ContextCache* cache, ZBRL::Allocator* heap) {
  // Table numbers start at 1 and include the count, while index numbers further down start at 0
  // and exclude it.
  for (int t = 1; t <= file.GetTableCount(); ++t) {
    const TableSlot& slot = file.Table(t);
    Guarded([&] {
      const auto view = file.View<std::uint8_t>(t);
      if (slot.elementSize == 1) {
        // The position is given in units of the width: a start index of 12 becomes 12, 6 and 3,
        // and an uneven one is rounded down.
        for (std::uint32_t w : {1u, 2u, 4u}) ReadValue(cache, view, view.GetStartIndex() / w, w);
      }
    });
    Guarded([&] {
      if (slot.elementSize == 8) {
        const auto slots = file.View<LookupSlot>(t);
        for (std::uint32_t id = 0; id <= 3; ++id) {
          // Lookup slots of tables 13 to 15 take their text from table 10, those of other tables
          // from table 19.
          ReadLookupString(heap, cache, slots, file.View<std::uint8_t>(t == 13 || t == 14 || t == 15 ? 10 : 19),
                           id, file.GetTextEncoding());
        }
      }
    });
    Guarded([&] {
      RangeBuffer<StoredId> ids(heap, 1);
      if (slot.elementSize == 4 && slot.count != 0) {
        // Capped at 50 ids, so that a huge count in a damaged header cannot dominate the run: a
        // count of 7 reads 7, a count of 1000 reads 50.
        file.View<StoredId>(t).GetRange(cache, 0, slot.count < 50 ? slot.count : 50, ids);
      }
      ids.ReleaseStorage();
    });
  }
  static const char* const kKeys[] = {"MAIN", "1_0815", "10115", "A", "1_1"};
  for (int k = 0; k < file.GetIndexCount(); ++k) {
    for (const char* key : kKeys) {
      Guarded([&] {
        file.Index(k).Find(cache, reinterpret_cast<const std::uint8_t*>(key),
                           __builtin_strlen(key));
      });
    }
  }
}

// The hashed lookups and value reads of a supplementary file: every key
// found (and a few strangers and edge lengths) has its value decoded.
void SupplementaryReads(const GeoDatabaseFile& file, ContextCache* cache, ZBRL::Allocator* heap) {
  static const char* const kKeys[] = {"", "MAIN", "1_0815", "A", "KKKKKKKKKKKKKKKKKKKKKKKKKKKK",
                                      "KKKKKKKKKKKKKKKKKKKKKKKKKKKKK"};
  for (int k = 0; k < GeoDatabaseFile::kIndexCount; ++k) {
    for (const char* key : kKeys) {
      Guarded([&] {
        const std::uint32_t r = HashedLookup(file.Index(k), cache,
                                             reinterpret_cast<const std::uint8_t*>(key),
                                             __builtin_strlen(key));
        // A result of 0 counts as no hit and is not decoded here.
        if (r != 0) ReadSupplementaryValue(file, cache, k, r, heap);
      });
    }
    // These references bypass the lookup, so the decoder also meets 0 and the largest 32-bit
    // value. Each has its own guard, so a throw on one does not skip the next.
    for (std::uint32_t r : {0u, 1u, 2u, 0xFFFFFFFFu}) {
      Guarded([&] { ReadSupplementaryValue(file, cache, k, r, heap); });
    }
  }
}

void AddressExtras(const AddressDatabaseFile& file, ContextCache* cache, ZBRL::Allocator* heap) {
  Guarded([&] {
    DatabaseTables tables{heap, &file, cache};
    RangeBuffer<StoredId> ids(heap, 1);
    // The records read for id 1 supply the arguments of the list and text reads after them, so
    // damaged record fields travel on into those reads.
    const IdRecord r = tables.ReadIdRecord(1);
    tables.ReadIdList1(r, ids);
    tables.ReadIdList3(r, ids);
    const ReferenceRecord ref = tables.ReadReferenceRecord(1);
    tables.ReadReferenceIdList2(ref, ids);
    tables.ReadReferenceText(ref);
    ids.ReleaseStorage();
  });
  Guarded([&] {
    IdSet set(heap, DatabaseTables{heap, &file, cache}, Country::kGBR);
    UniString postal;
    postal.AppendAscii("10115");
    set.LoadFromText(postal);
    UniString name;
    name.AppendAscii("Main Street");
    // Kind 1 is loaded before the intersection and the search, which both name that kind.
    set.LoadKind(name, 1);
    set.IntersectOwnWithKind(1);
    set.FindFirstInKind(1);
    UniString compound;
    compound.AppendAscii("Broadway");
    set.LoadCompoundForKind(compound, 1);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without this check data[0] would be read from an empty input and size - 1 below would wrap
  // around.
  if (size < 1) return 0;
  static const char* const kNames[] = {"DEU5BI.MD", "USA5BI.MD", "DEU5GC.MD", "DEU5AC.MD"};
  // The first byte serves three choices: the low two bits pick the file class, bit 2 a flag of the
  // manager, and the bits above it the preloading type. A value of 13 gives class 1, the flag set
  // and preloading type 1.
  const int kind = data[0] % 4;
  const std::string path = Directory() + kNames[kind];
  // Opening with "wb" drops the rest of a longer earlier input, and closing flushes the bytes
  // before the file is opened for reading.
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data + 1, 1, size - 1, out);
    std::fclose(out);
  }
  ZBRL::HeapManager heap(256u << 20, "Fuzz");
  ContextCache cache(&heap, kCacheSizeSmall, nullptr);
  // Mode 0 preloads nothing, mode 1 sets the preload flag, mode 2 adds full and mode 3 adds
  // mapped.
  for (int mode = 0; mode < 4; ++mode) {
    const bool preload = mode != 0;
    const bool full = mode >= 2;
    const bool mapped = mode == 3;
    ZBRL::DatabaseFileRef ref(&heap);
    ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, mode == 1, 16,
                             static_cast<std::int32_t>(mode));
    // Ends the whole input, including the manager part below, not just this mode.
    if (ref.Get() == nullptr) return 0;
    // Mode 2 passes a null cache, so the same reads also run without one.
    ContextCache* reads = mode == 2 ? nullptr : &cache;
    switch (kind) {
      case 0: {
        AddressDatabaseFile file(&heap, ref.Get(), path.c_str(), 0, {2, 2816}, preload, full,
                                 mapped, 20, "1;ENG");
        // The reads run whatever status the constructor left, so a file refused at opening is
        // exercised too.
        Exercise(file, reads, &heap);
        AddressExtras(file, reads, &heap);
        break;
      }
      case 1: {
        UsDatabaseFile file(&heap, ref.Get(), path.c_str(), 9, true, 0, {5, 2816}, preload, full,
                            mapped);
        Exercise(file, reads, &heap);
        UsTable35Record r;
        Guarded([&] { file.ReadTable35(reads, 1, &r); });
        break;
      }
      case 2: {
        GeoDatabaseFile file(&heap, ref.Get(), path.c_str(), 0, {0, 2816}, preload, full, mapped);
        Exercise(file, reads, &heap);
        SupplementaryReads(file, reads, &heap);
        break;
      }
      default: {
        AddressCodeDatabaseFile file(&heap, ref.Get(), path.c_str(), 0, {0, 2816}, preload,
                                     full, mapped);
        Exercise(file, reads, &heap);
        break;
      }
    }
  }
  // Through the manager: the opening, an address-code lookup and the
  // information records.
  ZBRL::HeapManager preInit(4u << 20, "Pre init");
  // The state keeps pointers to both lists, so they are declared before it and outlive it.
  DatabaseInfoList entries(&preInit, 1);
  EnrichmentSupportList support(&preInit, 1);
  EngineDatabaseState state;
  state.infoList = &entries;
  state.supportList = &support;
  state.manager.Construct(&heap, &heap, (data[0] & 4) != 0);
  // Same order as kNames, since kind indexes both.
  static constexpr std::int32_t kTypes[] = {kDatabaseBatchInteractive, kDatabaseCertified,
                                            kDatabaseGeocoding, kDatabaseAddressCodeLookup};
  DatabaseInfo& entry = entries[entries.Append()];
  entry.country = kind == 1 ? Country::kUSA : Country::kDEU;
  entry.type = kTypes[kind];
  entry.PreloadingType = (data[0] >> 3) % 3;
  // Only the directory is given, not the file name.
  entry.Path.AppendAscii(Directory().c_str());
  // Not guarded, so an exception that leaves the opening counts as a failure.
  OpenConfiguredDatabases(state);
  if (kind == 3) {
    AddressRecord input(&heap);
    AddressRecordList results(&heap);
    input.addressCodeType = kAddressCodeDeuAgs;
    input.addressCode.AppendAscii("0815");
    AddressCodeCall call;
    call.allocator = &heap;
    call.manager = &state.manager;
    call.cache = &cache;
    call.country = Country::kDEU;
    call.input = &input;
    call.results = &results;
    Guarded([&] { LookupAddressCode(call); });
  }
  BuildDatabaseInfoList(state);
  state.manager.CloseFullyPreloadedFiles();
  // Pairs with Construct above and must come before the heap it was given goes out of scope.
  state.manager.Destroy();
  return 0;
}
