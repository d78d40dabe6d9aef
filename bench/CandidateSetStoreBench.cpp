// Micro-benchmarks of the candidate-set store and the reference id groups:
// BuildCandidateSets over postings of 10 to 5,000 ids per hit (a postal
// code linking them all, a first and a second word posting them all, so
// that every id becomes a full match), and AddIfAbsent for 10 to 10,000
// pairs, flat (short lists) and grouped (one long ascending list). Counters:
// "fullMatch" ids of the full-match set, "allocs" heap blocks per call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "processors/search/CandidateSetStore.h"
#include "processors/search/ReferenceIdGroups.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/ReferenceDataWriter.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

// A file whose id records 1 to 4 link the ids 1 to 10, 100, 1,000 and
// 5,000, records 5 and 6 the ids 5,001 to 10,000 and 10,001 to 15,000.
struct Fixture {
  Fixture() {
    Testing::ReferenceDataWriter writer;
    for (std::uint32_t n : {10u, 100u, 1000u, 5000u}) {
      std::vector<std::uint32_t> ids;
      for (std::uint32_t i = 0; i < n; ++i) ids.push_back(i + 1);
      writer.AddIdRecord(ids, {}, {});
    }
    for (std::uint32_t k = 1; k < 3; ++k) {
      std::vector<std::uint32_t> ids;
      for (std::uint32_t i = 0; i < 5000; ++i) ids.push_back(5000 * k + i + 1);
      writer.AddIdRecord(ids, {}, {});
    }
    writer.AddKey(0, "NONE", {1}, {1});
    path = writer.Write(temp, "DEU5BI.MD");
    ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
    file = std::make_unique<AddressDatabaseFile>(&heap, ref.Get(), path.c_str(), 0,
                                                 FormatVersionRange{2, 2816}, true, true, false,
                                                 100, "");
  }
  Testing::TempFiles temp;
  std::string path;
  ZBRL::HeapManager heap{64 << 20, "Bench files"};
  ZBRL::DatabaseFileRef ref{&heap};
  std::unique_ptr<AddressDatabaseFile> file;
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

// Ids idBase + 1 to idBase + n with the sub-ids subBase to subBase + n - 1.
void FillHit(WordHit& hit, std::uint32_t n, std::uint32_t idBase, std::uint32_t subBase,
             std::int64_t slot, std::uint32_t record) {
  for (std::uint32_t i = 0; i < n; ++i) {
    hit.ids.Append(StoredIdOf(idBase + i + 1));
    hit.subIds.Append(StoredIdOf(subBase + i));
  }
  hit.info.slot = slot;
  hit.info.recordNumber = record;
  hit.info.candidates.Words()[0] = 1;
}

void BM_BuildCandidateSets(benchmark::State& state) {
  Fixture& f = TheFixture();
  bench::CountingAllocator heap;
  const DatabaseTables tables{&heap, f.file.get(), nullptr};
  CandidateSetStore store(&heap, tables);
  const std::uint32_t n = static_cast<std::uint32_t>(state.range(0));
  const std::uint32_t record = n == 10 ? 1 : n == 100 ? 2 : n == 1000 ? 3 : 4;
  std::uint64_t full = 0;
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    store.Reset();
    WordHit& postal = store.PostalCodeHits().AppendNew();
    postal.ids.Append(StoredIdOf(1));
    postal.subIds.Append(StoredIdOf(record));
    FillHit(store.FirstWordHits().AppendNew(), n, 0, 100000, 1, 1);
    FillHit(store.SecondWordHits().AppendNew(), n, 0, 200000, 2, 2);
    store.BuildCandidateSets(false);
    full = store.FullMatchSet().ids.Count();
  }
  state.counters["fullMatch"] = static_cast<double>(full);
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_BuildCandidateSets)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000);

// Three postal codes linking 5,000 ids each (records 4 to 6), each posted
// under a first and a second word: 15,000 full matches offered, the set
// stops at 10,000.
void BM_BuildCandidateSetsFullMatchBudget(benchmark::State& state) {
  Fixture& f = TheFixture();
  bench::CountingAllocator heap;
  const DatabaseTables tables{&heap, f.file.get(), nullptr};
  CandidateSetStore store(&heap, tables);
  std::uint64_t full = 0;
  for (auto _ : state) {
    store.Reset();
    for (std::uint32_t k = 0; k < 3; ++k) {
      WordHit& postal = store.PostalCodeHits().AppendNew();
      postal.ids.Append(StoredIdOf(k + 1));
      postal.subIds.Append(StoredIdOf(4 + k));
      FillHit(store.FirstWordHits().AppendNew(), 5000, 5000 * k, 5000 * k, 1, 10 + k);
      FillHit(store.SecondWordHits().AppendNew(), 5000, 5000 * k, 5000 * k, 2, 20 + k);
    }
    store.BuildCandidateSets(false);
    full = store.FullMatchSet().ids.Count();
  }
  state.counters["fullMatch"] = static_cast<double>(full);
}
BENCHMARK(BM_BuildCandidateSetsFullMatchBudget)->Unit(benchmark::kMillisecond);

// The base with the choice of entries left out.
class PlainGroups : public ReferenceIdGroups {
 public:
  using ReferenceIdGroups::ReferenceIdGroups;
  std::int64_t SelectEntry(std::uint32_t&, bool) override { return -1; }
  void ResetUsed() override {}
  void ResetExcluded() override {}
  void ResetLookup() override {}
};

void BM_AddIfAbsent(benchmark::State& state) {
  Fixture& f = TheFixture();
  bench::CountingAllocator heap;
  const DatabaseTables tables{&heap, f.file.get(), nullptr};
  const std::uint32_t n = static_cast<std::uint32_t>(state.range(0));
  const bool grouped = state.range(1) != 0;
  for (auto _ : state) {
    PlainGroups groups(&heap, tables, Country::kDEU);
    if (grouped) groups.OpenGroupForLongList();
    std::uint32_t added = 0;
    for (std::uint32_t i = 0; i < n; ++i) added += groups.AddIfAbsent(i, 7, grouped);
    benchmark::DoNotOptimize(added);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AddIfAbsent)->ArgsProduct({{10, 100, 1000, 10000}, {0, 1}});

}  // namespace
