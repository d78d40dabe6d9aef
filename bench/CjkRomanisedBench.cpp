// Benchmarks of the romanised reference check: the Japanese variant
// generation, the candidate scorer with its token-side cache and without
// it (a scorer per comparison), and an area scan over a fixture's records
// with the number of scorings a scan takes against the per-command budget.
//
// Not yet measured here: the evaluation command.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "cjk/checks/CandidateScorer.h"
#include "cjk/checks/JapaneseVariants.h"
#include "cjk/checks/MatchText.h"
#include "cjk/checks/RomanisedReferenceLookup.h"
#include "cjk/framework/TokenClass.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/JapaneseReferenceWriter.h"

namespace {

using namespace QV;

UniString U8(const char* text) { return UniString::ConstructFromText(text, 4); }

void BM_GenerateVariants(benchmark::State& state) {
  bench::CountingAllocator heap;
  const UniString texts[] = {U8("SHINMACHI"), U8("5番地"), U8("三"), U8("本町")};
  const std::int32_t kinds[] = {5, 0, 0, 5};
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i) {
      UniString forms(&heap), variants(&heap);
      GenerateVariants(&heap, forms, variants, texts[i], kinds[i], 2 - (i % 2));
      benchmark::DoNotOptimize(variants.GetUnitLength());
    }
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_GenerateVariants);

// One token scored against 16 values; arg 1 keeps one scorer (its cache),
// arg 0 makes one per comparison.
void BM_CandidateScore(benchmark::State& state) {
  bench::CountingAllocator heap;
  const bool cached = state.range(0) != 0;
  std::vector<UniString> values;
  for (const char* v : {"KAMIMACHI", "SHIMOMACHI", "NISHIMACHI", "HIGASHIMACHI", "NAKAMACHI",
                        "KITAMACHI", "MINAMIMACHI", "SHINMACHI", "MOTOMACHI", "HONMACHI",
                        "OMACHI", "KOMACHI", "TAMACHI", "IMAMACHI", "YAMACHI", "HAMACHI"}) {
    values.push_back(U8(v));
  }
  const UniString token = U8("KAMIMACHI");
  std::unique_ptr<CandidateScorer> kept = std::make_unique<CandidateScorer>(&heap, 110);
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    std::int32_t best = 0;
    for (const UniString& v : values) {
      std::unique_ptr<CandidateScorer> fresh;
      CandidateScorer* scorer = kept.get();
      if (!cached) {
        fresh = std::make_unique<CandidateScorer>(&heap, 110);
        scorer = fresh.get();
      }
      MatchText a(&heap, 110, token, TOKEN_CLASS_DDLO);
      MatchText b(&heap, 110, v, TOKEN_CLASS_DDLO);
      best = std::max(best, scorer->Score(a, b, true));
    }
    benchmark::DoNotOptimize(best);
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_CandidateScore)->Arg(0)->Arg(1);

// An area key whose entry lists `n` records of alternating values: the scan
// scores every one of them (no perfect value), up to the budget.
void BM_AreaScan(benchmark::State& state) {
  const auto n = static_cast<std::uint32_t>(state.range(0));
  Testing::TempFiles temp;
  Testing::JapaneseReferenceWriter w;
  std::vector<std::uint32_t> ids;
  for (std::uint32_t i = 1; i <= n; ++i) {
    w.AddAreaRecord(std::string("KYOTO|SHIMOGYO|") + (i % 2 ? "KAMIMACHI" : "SHIMOMACHI") +
                    "\xC2\xA4L1|L2|L3");
    ids.push_back(i);
  }
  w.AddName(3, U8("HIGASHIYAMA"), ids);
  const std::string path = w.Write(temp);
  ZBRL::HeapManager files(16u << 20, "Files");
  ZBRL::DatabaseFileRef ref(&files);
  ZBRL::DatabaseFile::Open(ref, &files, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile file(&files, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816}, false,
                           false, false, 20u, "");
  LookupTextTables tables{DatabaseTables{&files, &file, nullptr}, file.View<LookupSlot>(14),
                          file.View<LookupSlot>(13), file.View<std::uint8_t>(10),
                          file.GetTextEncoding()};
  bench::CountingAllocator heap;
  std::uint64_t most = 0;
  const UniString empty(&heap);
  for (auto _ : state) {
    RomanisedReferenceLookup lookup(&heap, &tables, 110);
    RomanisedReferenceLookup::LookupResult r;
    lookup.LookupAndScoreArea(U8("HIGASHIYAMA"), TOKEN_CLASS_DDLO, 1000001, r, empty);
    most = std::max(most, lookup.ScoringCount());
    benchmark::DoNotOptimize(r.score);
  }
  state.counters["scorings"] = static_cast<double>(most);
}
BENCHMARK(BM_AreaScan)->Arg(10)->Arg(1000)->Arg(5000);

}  // namespace
