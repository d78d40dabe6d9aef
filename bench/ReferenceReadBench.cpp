// Micro-benchmarks of the reference reads: block-cache hits, keyed-index
// lookups (table in memory and read through the cache), record reads from
// an array view, and the build of the own ids of a postal code over 10,000
// ids. A hit allocates nothing and makes no system call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/IdSet.h"
#include "tests/support/refdb/RefDbWriter.h"

namespace {

using namespace QV;

// One fixture file: a type-5 index of 64 keys, 10,000 ids behind one postal
// code, and 4,096 16-byte records.
struct Fixture {
  Fixture() {
    // RunFind masks its counter with 63, so the number of keys has to stay at 64 or the mask has
    // to change with it.
    for (int i = 0; i < 64; ++i) keys.push_back("STREET" + std::to_string(i));
    Testing::AddressFileWriter w;
    w.SetIndex(0, Testing::BuildKeyIndex(keys, 5));
    w.SetIndex(1, Testing::BuildKeyIndex({"10115"}, 5));
    std::vector<std::uint32_t> ids(10000);
    for (std::uint32_t i = 0; i < 10000; ++i) ids[i] = i + 1;
    ids.push_back(1);  // the postal code's own id and linked id
    ids.push_back(1);
    w.Section(1012) = Testing::U32s(ids);
    w.Section(1032) = Testing::U32s({10000, 0, 0, 0});
    // 40000 and 40004 are the byte offsets of the two ids appended last: 10000 * 4 and 10001 * 4.
    // Changing the number of ids moves both.
    w.Section(1044) = Testing::U32s({0, 1, 40000, 40004});
    w.Section(1036) = Testing::ByteVector(4096 * 20, 7);
    path = w.Write(temp, "DEU5BI.MD");
  }
  // The caller owns only the returned wrapper. The file reference beneath it stays in refs until
  // the fixture is destroyed, so each call adds one more entry.
  std::unique_ptr<AddressDatabaseFile> Open(bool preload) {
    refs.push_back(std::make_unique<ZBRL::DatabaseFileRef>(&heap));
    // The size is taken after the push, so the first open passes 1, the second 2, and no two opens
    // share a number.
    ZBRL::DatabaseFile::Open(*refs.back(), &heap, path.c_str(), false, false, 16,
                             static_cast<std::int32_t>(refs.size()));
    return std::make_unique<AddressDatabaseFile>(&heap, refs.back()->Get(), path.c_str(), 0,
                                                 FormatVersionRange{2, 2816}, preload, preload,
                                                 false, 20, "");
  }

  Testing::TempFiles temp;
  std::string path;
  std::vector<std::string> keys;
  // Declared before refs, so that the references are destroyed first, while the heap they were
  // made with still exists.
  ZBRL::HeapManager heap{1u << 30, "Bench"};
  std::vector<std::unique_ptr<ZBRL::DatabaseFileRef>> refs;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_CacheHit(benchmark::State& state) {
  Fixture& f = Shared();
  auto file = f.Open(false);
  ContextCache cache(&f.heap, kCacheSizeLarge, nullptr);
  std::uint8_t buffer[4];
  // This untimed read brings the block into the new cache. Without it the first timed read would
  // be a miss.
  ReadDatabaseBlock(file->GetFile(), &cache, 14, buffer, 4);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadDatabaseBlock(file->GetFile(), &cache, 14, buffer, 4));
  }
}
BENCHMARK(BM_CacheHit);

void RunFind(benchmark::State& state, bool preload) {
  Fixture& f = Shared();
  auto file = f.Open(preload);
  ContextCache cache(&f.heap, kCacheSizeLarge, nullptr);
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask walks the keys in a circle: i = 63 takes STREET63, i = 64 takes STREET0 again.
    const std::string& key = f.keys[i++ & 63];
    benchmark::DoNotOptimize(file->Index(0).Find(
        &cache, reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));
  }
}
void BM_KeyIndexFindInMemory(benchmark::State& state) { RunFind(state, true); }
void BM_KeyIndexFindCached(benchmark::State& state) { RunFind(state, false); }
BENCHMARK(BM_KeyIndexFindInMemory);
BENCHMARK(BM_KeyIndexFindCached);

void RunView(benchmark::State& state, bool preload) {
  Fixture& f = Shared();
  auto file = f.Open(preload);
  ContextCache cache(&f.heap, kCacheSizeLarge, nullptr);
  const auto view = file->View<RecordBytes<20>>(21);
  std::uint64_t i = 0;
  for (auto _ : state) {
    // The elements asked for run from 1 to 256 and then repeat: i = 255 gives 256, i = 256 gives
    // 1. Element 0 is not requested.
    benchmark::DoNotOptimize(view.GetElement(&cache, 1 + (i++ & 255)));
  }
}
void BM_ViewReadInMemory(benchmark::State& state) { RunView(state, true); }
void BM_ViewReadCached(benchmark::State& state) { RunView(state, false); }
BENCHMARK(BM_ViewReadInMemory);
BENCHMARK(BM_ViewReadCached);

void BM_BuildOwnIds10000(benchmark::State& state) {
  Fixture& f = Shared();
  auto file = f.Open(true);
  // The set is given a plain pointer to the file, so it is declared after the file and destroyed
  // before it.
  IdSet set(&f.heap, DatabaseTables{&f.heap, file.get(), nullptr}, 57);
  UniString postal;
  postal.AppendAscii("10115");
  // The text is loaded once, outside the timing; the loop repeats only the build for that same
  // postal code, which must be the key stored in index 1.
  set.LoadFromText(postal);
  for (auto _ : state) {
    set.BuildOwnIds(set.PostalCode());
    benchmark::DoNotOptimize(set.OwnIds().Count());
  }
  state.counters["ids"] = static_cast<double>(set.OwnIds().Count());
}
BENCHMARK(BM_BuildOwnIds10000);

}  // namespace
