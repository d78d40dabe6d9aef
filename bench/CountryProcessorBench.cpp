// Micro-benchmarks of the country processor: construction (time, and the
// bytes it takes against the 62,914,560-byte processing context), a run
// with 1, 5 and 20 parse candidates over a reference fixture, and the
// evaluation of a reference record of 10 to 5,000 sub-entries; heap blocks
// per call as the counter "allocs".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "base/HeapManager.h"
#include "processors/base/CountryProcessor.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/ReferenceDataWriter.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

// 60 times 1024 times 1024, that is 60 MiB; the divisor of `context_share`.
constexpr double kContextBytes = 62914560.0;

// Counts the bytes live at once, at most.
class PeakAllocator : public bench::CountingAllocator {
 public:
  // `live` rises before the block is handed out, so the peak includes the request in hand. Free
  // must get the size that was asked for, or both figures drift.
  void* Allocate(std::uint64_t size) override {
    live += size;
    if (live > peak) peak = live;
    return CountingAllocator::Allocate(size);
  }
  void Free(void* pointer, std::uint64_t size) override {
    live -= size;
    CountingAllocator::Free(pointer, size);
  }
  std::uint64_t live = 0;
  std::uint64_t peak = 0;
};

// The reference area of every sub-entry.
constexpr std::int32_t kArea = 1;

// Plants terms straight into the processor's rows, so that the term coverage and the record
// evaluation can be timed without a call of Run. The using-declarations open the step count and
// the coverage list to the benchmarks.
class ProbeProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_u64CoverageSteps;
  using CountryProcessor::m_termCoverage;
  // `n` numbered terms for every number slot, all of candidate 0.
  void AddNumberedTerms(std::int64_t n) {
    for (std::int64_t slot = 0; slot < kNumberSlots; ++slot) {
      std::int64_t row, level;
      GetResultSlot(slot, row, level);
      for (std::int64_t t = 0; t < n; ++t) {
        InputTerm& term = m_inputTermRows[row].AppendNew();
        term.m_i64Level = level;
        // Slot 2 gets 201, 202 and so on. The numbers stay distinct between slots while `n` is at
        // most 100; the benchmark goes up to 31.
        const std::string number = std::to_string(slot * 100 + t + 1);
        term.m_usNumberText.AssignLatin1(number.data(), static_cast<std::uint32_t>(number.size()));
        SetBit(term.m_bsCandidates, 0);
      }
    }
    SetBit(SelectedCandidates(), 0);
  }
  // A street term of `number` for candidate 0, in the area the records
  // name (the locality match holds it).
  void AddStreetTerm(const char* number) {
    m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Index = kArea;
    InputTerm& term = m_inputTermRows[kTermStreet].AppendNew();
    term.m_usNumberText.AssignLatin1(number, static_cast<std::uint32_t>(std::strlen(number)));
    TermCoverageRecord& c = m_termCoverage.AppendNew();
    c.m_ai64Rows[0] = kTermStreet;
    // Column 0 names the term just appended as long as the street row was empty before, so call
    // this once, on a fresh processor.
    c.m_ai64Columns[0] = 0;
    SetBit(c.m_bsCandidates, 0);
  }
};

// Writes four reference records to a temporary file, opens it and keeps it for the benchmarks.
// SetCandidates must run before Arguments, because the input record and the lists that Arguments
// points to are null until then.
struct Fixture {
  Fixture() {
    Testing::ReferenceDataWriter writer;
    writer.settings.minKeyLength = 3;
    writer.settings.maxKeyLength = 21;
    for (std::uint32_t n : {10u, 100u, 1000u, 5000u}) {
      std::string text;
      std::vector<std::uint32_t> ids;
      for (std::uint32_t i = 0; i < n; ++i) {
        // Gives 1-41, 3-43, 5-45 and so on. The street number 15 lies within the first eight
        // ranges, since the lower bound is 17 from i = 8 on, so longer records add only ranges
        // that start above it.
        text += std::to_string(2 * i + 1) + "-" + std::to_string(2 * i + 41) + ";S/N|";
        ids.push_back(i + 1);
      }
      records.push_back(writer.AddReferenceRecord(ids, std::vector<std::uint32_t>(n, kArea), text));
    }
    path = writer.Write(temp, "DEU5BI.MD");
    ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
    file = std::make_unique<AddressDatabaseFile>(&heap, ref.Get(), path.c_str(), 0,
                                                 FormatVersionRange{2, 2816}, true, true, false,
                                                 100, "");
  }
  CountryProcessorArguments Arguments(ZBRL::Allocator* allocator) {
    CountryProcessorArguments a;
    a.allocator = allocator;
    a.request = ProcessorRequest{allocator, file.get(), nullptr};
    a.country = Country::kDEU;
    a.modeUsed = kProcessBatch;
    a.process = &process;
    a.result = &result;
    a.input = &input;
    a.inputRecord = input_record.get();
    a.parseCandidates = parse.get();
    a.results = results.get();
    a.auxRecords = aux.get();
    a.overflow = &yesNo;
    return a;
  }
  void SetCandidates(ZBRL::Allocator* allocator, int n) {
    input_record = std::make_unique<AddressRecord>(allocator);
    parse = std::make_unique<AddressRecordList>(allocator);
    results = std::make_unique<AddressRecordList>(allocator);
    aux = std::make_unique<AddressRecordList>(allocator);
    // The candidates are all alike, so runs with different `n` differ in the number of candidates
    // and not in their content.
    for (int i = 0; i < n; ++i) {
      AddressRecord& r = parse->AppendNew();
      const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
      UniString name;
      name.AssignLatin1("HAUPTSTRASSE", 12);
      r.SetStreetElementListText(s, 2, name);
    }
  }

  // Members are destroyed in reverse order, so `file` goes before `ref`, `ref` before `heap`, and
  // the temporary files last.
  Testing::TempFiles temp;
  std::string path;
  std::vector<std::uint32_t> records;
  ZBRL::HeapManager heap{64 << 20, "Bench files"};
  ZBRL::DatabaseFileRef ref{&heap};
  std::unique_ptr<AddressDatabaseFile> file;
  ProcessSettings process;
  ResultSettings result;
  InputSettings input;
  std::unique_ptr<AddressRecord> input_record;
  std::unique_ptr<AddressRecordList> parse, results, aux;
  bool yesNo = false;
};

Fixture& Shared() {
  // Built on first use, which each benchmark makes ahead of its timed loop, so writing and opening
  // the file is not in the time.
  static Fixture fixture;
  return fixture;
}

void BM_Construction(benchmark::State& state) {
  PeakAllocator heap;
  Fixture& f = Shared();
  f.SetCandidates(&heap, 1);
  const std::int64_t before = heap.count;
  const std::uint64_t live = heap.live;
  // Restarting the peak at the current level leaves out the candidates. Each processor is
  // destroyed before the next is built, so the peak shows the need of one construction and not a
  // sum over iterations.
  heap.peak = live;
  for (auto _ : state) {
    CountryProcessor p(f.Arguments(&heap));
    benchmark::DoNotOptimize(&p);
  }
  bench::ReportAllocations(state, heap, before);
  // The object itself comes from the context too when the driver makes it.
  const double bytes = static_cast<double>(heap.peak - live + sizeof(CountryProcessor));
  state.counters["bytes"] = bytes;
  // For example, 6,291,456 bytes give a share of 0.1.
  state.counters["context_share"] = bytes / kContextBytes;
}
BENCHMARK(BM_Construction);

void BM_Run(benchmark::State& state) {
  PeakAllocator heap;
  Fixture& f = Shared();
  f.SetCandidates(&heap, static_cast<int>(state.range(0)));
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    // Each iteration makes a new processor, so time and blocks include the construction that
    // BM_Construction measures alone for one candidate.
    CountryProcessor p(f.Arguments(&heap));
    benchmark::DoNotOptimize(p.Run());
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_Run)->Arg(1)->Arg(5)->Arg(20);

void BM_EvaluateReferenceRecord(benchmark::State& state) {
  PeakAllocator heap;
  Fixture& f = Shared();
  f.SetCandidates(&heap, 1);
  ProbeProcessor p(f.Arguments(&heap));
  p.SetNumberSlotMap({0, -1, -1, -1, -1, -1, -1, -1});
  p.AddStreetTerm("15");
  p.SetCurrentReference(f.records[static_cast<std::size_t>(state.range(0))], 1, UniString());
  ProcessorSnapshot snapshot(&heap);
  const std::int64_t before = heap.count;
  // One processor and one snapshot serve all iterations, so blocks taken just once are spread over
  // them in `allocs`. The match count is read after the loop and divided by the iterations.
  for (auto _ : state) p.FetchReferenceRecord(snapshot);
  bench::ReportAllocations(state, heap, before);
  state.counters["recorded"] = static_cast<double>(p.RecordedMatches()) /
                               static_cast<double>(state.iterations());
}
// Records of 10, 100, 1,000 and 5,000 sub-entries.
BENCHMARK(BM_EvaluateReferenceRecord)->DenseRange(0, 3);

// The term coverage of one candidate with 1 to 31 numbered terms per slot:
// the enumeration stops at its budget of 100,000 steps.
void BM_BuildTermCoverage(benchmark::State& state) {
  PeakAllocator heap;
  Fixture& f = Shared();
  f.SetCandidates(&heap, 1);
  ProbeProcessor p(f.Arguments(&heap));
  // The terms are added once, outside the timing, and each iteration builds the coverage from the
  // same terms.
  p.AddNumberedTerms(state.range(0));
  const std::int64_t before = heap.count;
  for (auto _ : state) p.BuildTermCoverage();
  bench::ReportAllocations(state, heap, before);
  // Both counters are read as they stand after the last call and are not averaged.
  state.counters["steps"] = static_cast<double>(p.m_u64CoverageSteps);
  state.counters["records"] = static_cast<double>(p.m_termCoverage.Count());
}
BENCHMARK(BM_BuildTermCoverage)->Arg(1)->Arg(2)->Arg(3)->Arg(8)->Arg(31);

}  // namespace
