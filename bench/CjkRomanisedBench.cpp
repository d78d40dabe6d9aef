// Benchmarks of the romanised reference check: the Japanese variant
// generation, the candidate scorer with its token-side cache and without
// it (a scorer per comparison), and an area scan over a fixture's records
// with the number of scorings a scan takes against the per-command budget,
// the romanised evaluation body on 3, 6 and 10 tokens (its table bound and
// run on every call), and the whole evaluation command with and without a
// reference fixture.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "cjk/checks/CandidateScorer.h"
#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/checks/JapaneseVariants.h"
#include "cjk/checks/MatchText.h"
#include "cjk/checks/RomanisedReferenceLookup.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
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

// EvaluateTokensRomanised on 3 tokens (rule 13 holds, nine readings), 6
// tokens (rule 47, three readings) and 10 tokens. Counters: the blocks the
// body takes from its allocator per call (the predicates of the rows tried,
// the action list of the row that applies, the stacks they work on) and the
// readings it leaves.
void BM_EvaluateRomanised(benchmark::State& state) {
  struct Tok {
    std::int32_t tokenClass;
    const char* text;
  };
  static const Tok kThree[] = {{TOKEN_CLASS_DDLO, "KAMI"}, {TOKEN_CLASS_NR1, "1"},
                               {TOKEN_CLASS_STREET, "NAKA"}};
  static const Tok kSix[] = {{TOKEN_CLASS_LO, "KYOTOSHI"}, {TOKEN_CLASS_DDLO, "KAMI"},
                             {TOKEN_CLASS_DDLO, "SHIMO"},  {TOKEN_CLASS_NR1, "1"},
                             {TOKEN_CLASS_STREET, "NAKA"}, {TOKEN_CLASS_BLDG, "HIRUZU"}};
  static const Tok kTen[] = {{TOKEN_CLASS_PV, "KYOTO"},    {TOKEN_CLASS_LO, "KYOTOSHI"},
                             {TOKEN_CLASS_DLO, "KITAKU"},  {TOKEN_CLASS_DDLO, "KAMI"},
                             {TOKEN_CLASS_STREET, "NAKA"}, {TOKEN_CLASS_NR1, "1"},
                             {TOKEN_CLASS_NR2, "2"},       {TOKEN_CLASS_NR3, "3"},
                             {TOKEN_CLASS_BLDG, "HIRUZU"}, {TOKEN_CLASS_SBLDG, "101"}};
  const std::int32_t n = static_cast<std::int32_t>(state.range(0));
  const Tok* list = n == 3 ? kThree : n == 6 ? kSix : kTen;
  bench::CountingAllocator data, work;
  ParseItemList tokens(&data, &data);
  for (std::int32_t i = 0; i < n; ++i) {
    MatchInfo info;
    info.tokenStart = info.start = 4 * i;
    info.group = 0;
    CjkTokenHandle h = CjkTokenHandle::Make(&data, list[i].tokenClass, info);
    h.token->SetText(U8(list[i].text));
    h.token->SetAssignedClass(list[i].tokenClass == TOKEN_CLASS_NR1 ? TOKEN_CLASS_DEPST
                                                                    : list[i].tokenClass);
    tokens.Append(h);
  }
  WorkItemList results(&data);
  MachineRecord record(&data, &tokens, &data);
  CheckHandlerRomanised handler(&data, &data);
  handler.Bind(&results, &tokens);
  std::int64_t blocks = 0, calls = 0;
  std::uint64_t readings = 0;
  for (auto _ : state) {
    state.PauseTiming();
    results.DestroyItems();
    results.AddItem();
    const std::int64_t before = work.count;
    state.ResumeTiming();
    EvaluationContext context(&work, record);
    EvaluateTokensRomanised(context, handler);
    blocks += work.count - before;
    ++calls;
    readings = results.Count();
  }
  state.counters["allocs"] = static_cast<double>(blocks) / static_cast<double>(calls ? calls : 1);
  state.counters["readings"] = static_cast<double>(readings);
  tokens.Clear();
  results.Destroy();
  record.Destroy();
}
BENCHMARK(BM_EvaluateRomanised)->Arg(3)->Arg(6)->Arg(10);

// The evaluation command (78) on a postal code, a street that is a ward of
// it and two numbers: the reference pass, the finishing steps and the rule
// table. Arg 1 hands it a fixture with the postal code, the ward's name key
// and 64 area records; arg 0 none. Counter: the blocks a command takes.
void BM_EvaluateCommandRomanised(benchmark::State& state) {
  const bool withData = state.range(0) != 0;
  Testing::TempFiles temp;
  Testing::JapaneseReferenceWriter w;
  w.AddPostalCode("1000001", {64});
  for (int i = 1; i < 64; ++i) w.AddAreaRecord("TOKYO|X|Y\xC2\xA4L1|L2|L3");
  w.AddAreaRecord("TOKYO|CHIYODA-KU|MARUNOUCHI\xC2\xA4L1|L2|L3");  // id 64
  bench::CountingAllocator heap;
  {
    MatchText ward(&heap, 110, U8("CHIYODA-KU"), TOKEN_CLASS_DLO);
    const UniString key = ward.GetLookupKey();
    w.AddName(2, UniString::ConstructRight(key, static_cast<std::int32_t>(key.GetCharLength()) - 2),
              {64});
  }
  const std::string path = w.Write(temp);
  ZBRL::HeapManager files(16u << 20, "Files");
  ZBRL::DatabaseFileRef ref(&files);
  ZBRL::DatabaseFile::Open(ref, &files, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile file(&files, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816}, false,
                           false, false, 20u, "");
  LookupTextTables tables{DatabaseTables{&files, &file, nullptr}, file.View<LookupSlot>(14),
                          file.View<LookupSlot>(13), file.View<std::uint8_t>(10),
                          file.GetTextEncoding()};
  ParseItemList tokens(&heap, &heap);
  WorkItemList results(&heap);
  MachineRecord record(&heap, &tokens, &heap);
  CheckHandlerRomanised handler(&heap, &heap);
  handler.Bind(&results, &tokens);
  struct Tok {
    std::int32_t tokenClass;
    const char* text;
    std::int32_t assigned;
  };
  static const Tok kTokens[] = {{TOKEN_CLASS_PC, "1000001", TOKEN_CLASS_PC},
                                {TOKEN_CLASS_STREET, "CHIYODA", TOKEN_CLASS_STREET},
                                {TOKEN_CLASS_NR1, "1", TOKEN_CLASS_DEPST},
                                {TOKEN_CLASS_NR2, "2", TOKEN_CLASS_HNO}};
  std::int64_t blocks = 0, commands = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tokens.Clear();
    std::int32_t at = 0;
    for (const Tok& t : kTokens) {
      MatchInfo info;
      info.tokenStart = info.start = at;
      info.length = info.matchedLength = static_cast<std::int32_t>(std::string(t.text).size());
      info.group = 0;
      CjkTokenHandle h = CjkTokenHandle::Make(&heap, t.tokenClass, info);
      h.token->SetText(U8(t.text));
      h.token->GetMatchInfo() = info;
      h.token->SetAssignedClass(t.assigned);
      tokens.Append(h);
      at += info.length + 1;
    }
    results.DestroyItems();
    results.AddItem();
    record.callData = withData ? &tables : nullptr;
    record.commandId = 78;
    const std::int64_t before = heap.count;
    state.ResumeTiming();
    benchmark::DoNotOptimize(handler.Dispatch(record));
    blocks += heap.count - before;
    ++commands;
  }
  state.counters["allocs"] =
      static_cast<double>(blocks) / static_cast<double>(commands ? commands : 1);
  tokens.Clear();
  results.Destroy();
  record.Destroy();
}
BENCHMARK(BM_EvaluateCommandRomanised)->Arg(0)->Arg(1);

}  // namespace
