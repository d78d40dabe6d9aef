// Micro-benchmarks of the reference search: SearchReferenceData of a DEU
// processor whose group store holds fixtures of 100 to 100,000 reference
// records (groups of 25 pairs, each pair's first id a street record), at
// each optimisation level (NARROW, STANDARD, WIDE). A postal-code key in use
// sends the search through the postal-key driver, whose expansion reads
// groups until the search effort passes the level's budget. Counters:
// "reads" records read per search, "allocs" heap blocks per search (the
// processor's construction and the store's filling are not timed).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "tests/support/ProcessorSurroundings.h"
#include "processors/base/CountryProcessor.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/ReferenceDataWriter.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

constexpr std::uint32_t kGroupSize = 25;
// The levels by benchmark argument.
constexpr const char* kLevelNames[] = {"NARROW", "STANDARD", "WIDE"};
constexpr std::int32_t kLevels[] = {
    ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW")),
    ValueCode(NameValue(kOptimizationLevelNamesList, "STANDARD")),
    ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"))};

// The processor with its search state within reach.
class BenchProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_pGroupStore;
  using CountryProcessor::m_tlPostalKeys;
  using CountryProcessor::m_ui16SearchKinds;
  using CountryProcessor::m_ui32SearchEffort;
};

// A file of n street records (lookup ids 1 to n) and the id lists of
// n / 25 groups: group g holds the pairs (25 g + i + 1, 1).
struct Fixture {
  explicit Fixture(std::uint32_t n) : records(n) {
    Testing::ReferenceDataWriter writer;
    for (std::uint32_t i = 0; i < n; ++i) writer.AddLookupString(0, "HAUPTSTRASSE\xA4S1");
    writer.AddReferenceRecord({}, {}, "");
    for (std::uint32_t g = 0; g < n / kGroupSize; ++g) {
      std::vector<std::uint32_t> ids, subIds;
      for (std::uint32_t i = 0; i < kGroupSize; ++i) {
        ids.push_back(g * kGroupSize + i + 1);
        subIds.push_back(1);
      }
      offsets.push_back({writer.AddIds(ids), writer.AddIds(subIds)});
    }
    path = writer.Write(temp, "DEU5BI.MD");
    ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
    file = std::make_unique<AddressDatabaseFile>(&heap, ref.Get(), path.c_str(), 0,
                                                 FormatVersionRange{2, 2816}, false, false, false,
                                                 20, "");
  }
  std::uint32_t records;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> offsets;
  Testing::TempFiles temp;
  std::string path;
  ZBRL::HeapManager heap{256 << 20, "Bench files"};
  ZBRL::DatabaseFileRef ref{&heap};
  std::unique_ptr<AddressDatabaseFile> file;
};

Fixture& FixtureOf(std::uint32_t n) {
  static std::map<std::uint32_t, std::unique_ptr<Fixture>> fixtures;
  std::unique_ptr<Fixture>& f = fixtures[n];
  if (!f) f = std::make_unique<Fixture>(n);
  return *f;
}

void BM_SearchReferenceData(benchmark::State& state) {
  Fixture& f = FixtureOf(static_cast<std::uint32_t>(state.range(0)));
  const auto levelIndex = static_cast<std::size_t>(state.range(1));
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.process.OptimizationLevel = kLevels[levelIndex];
  const CountryProcessorArguments a =
      s.Arguments(&heap, Country::kDEU, kProcessBatch, f.file.get());
  std::uint64_t reads = 0, searches = 0;
  std::int64_t blocks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<BenchProcessor>(a);
    ReferenceIdGroups& store = *p->m_pGroupStore;
    for (const auto& [ids, subIds] : f.offsets) {
      ReferenceWordEntry& e = store.FirstList().AppendNew();
      e.idCount = kGroupSize;
      e.idOffset = ids;
      e.subIdOffset = subIds;
      store.m_ui32FirstListSum += kGroupSize;
    }
    ZBRL::BitSet bits(&heap, 128, 128, 1);
    p->m_tlPostalKeys.PushNew(UniString(), 0, 0, false, bits);
    p->m_ui16SearchKinds = 0x4;
    const std::int64_t before = heap.count;
    state.ResumeTiming();
    p->SearchReferenceData();
    state.PauseTiming();
    blocks += heap.count - before;
    reads += p->m_ui32SearchEffort / 4;
    ++searches;
    p.reset();
    state.ResumeTiming();
  }
  state.counters["reads"] = static_cast<double>(reads) / static_cast<double>(searches);
  state.counters["allocs"] = static_cast<double>(blocks) / static_cast<double>(searches);
  state.SetLabel(kLevelNames[levelIndex]);
}
BENCHMARK(BM_SearchReferenceData)
    ->ArgsProduct({{100, 1000, 10000, 100000}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
