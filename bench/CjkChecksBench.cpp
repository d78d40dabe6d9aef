// Micro-benchmarks of the Japanese check commands: each built check over a
// typical token list of one address (prefecture, locality, block, numbers,
// building), with the blocks the check takes from the work allocator per
// command (the token list and the results sit on an allocator of their
// own). The block check builds and runs its rule list (five rules, three
// action lists) on every command; the evaluation command binds and runs
// the Japanese rule table per token combination; the evaluation pre-step
// reads a small reference file.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Allocator.h"
#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/JpnReferenceChecker.h"
#include "cjk/checks/LookupTextMatcher.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/JapaneseReferenceWriter.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace {

// malloc with a count of the blocks handed out and the bytes still held.
class ChecksBenchHeap : public QV::ZBRL::Allocator {
 public:
  ChecksBenchHeap() : Allocator(UINT64_MAX, "Bench checks") {}
  void* Allocate(std::uint64_t size) override {
    ++blocks;
    live += size;
    return std::malloc(size == 0 ? 1 : size);
  }
  void Free(void* pointer, std::uint64_t size) override {
    live -= size;
    std::free(pointer);
  }
  bool IsInUse() const override { return live != 0; }
  std::uint64_t blocks = 0;
  std::uint64_t live = 0;
};

void AddToken(QV::ParseItemList& list, std::int32_t tokenClass, const char* utf8,
              std::int32_t begin, std::int32_t weight) {
  QV::MatchInfo info;
  const QV::UniString text = QV::UniString::ConstructFromText(utf8, QV::kCharsetUtf8);
  info.tokenStart = begin;
  info.start = begin;
  info.length = static_cast<std::int32_t>(text.GetCharLength());
  info.matchedLength = info.length;
  info.MatchingWeight = weight;
  info.itemCount = 1;
  QV::CjkTokenHandle h = QV::CjkTokenHandle::Make(list.GetAllocator(), tokenClass, info);
  h.token->SetText(text);
  h.token->GetMatchInfo() = info;
  list.Append(h);
}

// One address: 〒1000001 東京都千代田区千代田一番 1-1 皇居ビル.
void FillAddress(QV::ParseItemList& list) {
  AddToken(list, QV::TOKEN_CLASS_PC, "1000001", 0, 3);
  AddToken(list, QV::TOKEN_CLASS_PV, "東京都", 7, 3);
  AddToken(list, QV::TOKEN_CLASS_LO, "千代田区", 10, 3);
  AddToken(list, QV::TOKEN_CLASS_DLO, "千代田", 14, 3);
  AddToken(list, QV::TOKEN_CLASS_DDLO, "一番", 17, 3);
  AddToken(list, QV::TOKEN_CLASS_STREET, "北通", 19, 2);
  AddToken(list, QV::TOKEN_CLASS_NR1, "1", 21, 2);
  AddToken(list, QV::TOKEN_CLASS_NR2, "1", 23, 2);
  AddToken(list, QV::TOKEN_CLASS_BLDG, "皇居ビル", 24, 2);
}

void BM_JapaneseCheck(benchmark::State& state) {
  const std::int32_t command = static_cast<std::int32_t>(state.range(0));
  ChecksBenchHeap data;
  ChecksBenchHeap work;
  QV::ParseItemList tokens(&data, &data);
  QV::WorkItemList results(&data);
  results.AddItem();
  QV::MachineRecord record(&data, &tokens, &data);
  record.lineText.Assign(QV::UniString::ConstructFromText(
      "〒1000001東京都千代田区千代田一番北通1-1皇居ビル", QV::kCharsetUtf8));
  QV::CheckHandlerJPN handler(&data, &work);
  handler.Bind(&results, &tokens);
  FillAddress(tokens);
  std::uint64_t runs = 0;
  for (auto _ : state) {
    record.commandId = command;
    record.Position = 20;
    benchmark::DoNotOptimize(handler.Dispatch(record));
    ++runs;
    // The checks that take tokens away get them back outside the timing.
    if (tokens.Count() != 9) {
      state.PauseTiming();
      tokens.Clear();
      FillAddress(tokens);
      state.ResumeTiming();
    }
  }
  state.counters["work_allocs_per_command"] =
      static_cast<double>(work.blocks) / static_cast<double>(runs == 0 ? 1 : runs);
  tokens.Clear();
  results.Destroy();
}
// 37 country, 38 postal code, 41 locality, 42 dependent locality, 43 block,
// 49 company.
BENCHMARK(BM_JapaneseCheck)->Arg(37)->Arg(38)->Arg(41)->Arg(42)->Arg(43)->Arg(49);

// Token combinations of the evaluation command: 0 the address above; 1 a
// block and a number chain (三丁目 1 2 3, two readings); 2 city, district,
// block and street without numbers (four readings).
void FillCombination(QV::ParseItemList& list, std::int64_t which) {
  if (which == 0) {
    FillAddress(list);
  } else if (which == 1) {
    AddToken(list, QV::TOKEN_CLASS_DDLO, "三丁目", 0, 3);
    AddToken(list, QV::TOKEN_CLASS_NR1, "1", 3, 2);
    AddToken(list, QV::TOKEN_CLASS_NR2, "2", 5, 2);
    AddToken(list, QV::TOKEN_CLASS_NR3, "3", 7, 2);
  } else {
    AddToken(list, QV::TOKEN_CLASS_LO, "京都市", 0, 3);
    AddToken(list, QV::TOKEN_CLASS_DLO, "中京区", 3, 3);
    AddToken(list, QV::TOKEN_CLASS_DDLO, "本町", 6, 3);
    AddToken(list, QV::TOKEN_CLASS_STREET, "四条通", 8, 2);
  }
}

// EVALUATE_TOKENS_CMD (78) without reference data: the finishing steps, the
// street check and the sixty-six rows; the token list and the results are
// rebuilt outside the timing. Counted apart: the work allocator's blocks
// (the rule table's binding, the checks' texts) and the data allocator's
// (the tokens' and results' own texts).
void BM_JapaneseEvaluation(benchmark::State& state) {
  ChecksBenchHeap data;
  ChecksBenchHeap work;
  QV::ParseItemList tokens(&data, &data);
  QV::WorkItemList results(&data);
  QV::MachineRecord record(&data, &tokens, &data);
  record.lineText.Assign(QV::UniString::ConstructFromText(
      "〒1000001東京都千代田区千代田一番北通1-1皇居ビル", QV::kCharsetUtf8));
  QV::CheckHandlerJPN handler(&data, &work);
  handler.Bind(&results, &tokens);
  std::uint64_t runs = 0;
  std::uint64_t dataBlocks = 0;
  std::uint64_t readings = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tokens.Clear();
    results.Destroy();
    results.AddItem();
    FillCombination(tokens, state.range(0));
    const std::uint64_t before = data.blocks;
    state.ResumeTiming();
    record.commandId = 78;
    benchmark::DoNotOptimize(handler.Dispatch(record));
    dataBlocks += data.blocks - before;
    readings += results.Count();
    ++runs;
  }
  const double n = static_cast<double>(runs == 0 ? 1 : runs);
  state.counters["work_allocs_per_command"] = static_cast<double>(work.blocks) / n;
  state.counters["data_allocs_per_command"] = static_cast<double>(dataBlocks) / n;
  state.counters["results"] = static_cast<double>(readings) / n;
  tokens.Clear();
  results.Destroy();
}
BENCHMARK(BM_JapaneseEvaluation)->Arg(0)->Arg(1)->Arg(2);

// The evaluation pre-step on a small Japanese reference file that knows the
// postal code, the city, the district and the block of the address above:
// the readers, the street-and-block tests and the combination checks up to
// the first one present, with the lookups it makes (against the budget of
// 10,000) and the work allocator's blocks per pre-step.
void BM_JapanesePreStep(benchmark::State& state) {
  QV::ZBRL::HeapManager files(16u << 20, "Bench reference");
  QV::Testing::TempFiles temp;
  QV::JpnReferenceChecker keys(&files, nullptr, 110, nullptr);
  const auto area = [&keys](const char* utf8) {
    return keys.NormalizeAreaKey(QV::UniString::ConstructFromText(utf8, QV::kCharsetUtf8));
  };
  QV::Testing::JapaneseReferenceWriter w;
  const std::uint32_t id = w.AddAreaRecord("千代田区|千代田|一番\xC2\xA4L1|L2|L3");
  w.AddPostalCode("1000001", {id});
  w.AddName(1, area("千代田区"), {id});
  w.AddName(2, area("千代田"), {id});
  w.AddName(3, area("一番"), {id});
  const std::string path = w.Write(temp);
  QV::ZBRL::DatabaseFileRef ref(&files);
  QV::ZBRL::DatabaseFile::Open(ref, &files, path.c_str(), false, false, 16, 1);
  QV::AddressDatabaseFile file(&files, ref.Get(), path.c_str(), 0, QV::FormatVersionRange{2, 2816},
                               false, false, false, 20u, "");
  const QV::LookupTextTables tables{QV::DatabaseTables{&files, &file, nullptr},
                                    file.View<QV::LookupSlot>(14), file.View<QV::LookupSlot>(13),
                                    file.View<std::uint8_t>(10), file.GetTextEncoding()};
  ChecksBenchHeap data;
  ChecksBenchHeap work;
  QV::ParseItemList tokens(&data, &data);
  QV::WorkItemList results(&data);
  QV::MachineRecord record(&data, &tokens, &data);
  record.callData = &tables;
  record.lineIndex = -1;
  QV::CheckHandlerJPN handler(&data, &work);
  handler.Bind(&results, &tokens);
  std::uint64_t runs = 0;
  std::uint64_t most = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tokens.Clear();
    results.Destroy();
    results.AddItem();
    FillAddress(tokens);
    state.ResumeTiming();
    QV::JpnReferenceChecker checker(&work, &tables, 110, &handler);
    QV::UniString text(&work);
    benchmark::DoNotOptimize(handler.RunPreStep(record, checker, text).decidedBy);
    most = std::max<std::uint64_t>(most, checker.LookupCount());
    ++runs;
  }
  state.counters["lookups"] = static_cast<double>(most);
  state.counters["work_allocs_per_prestep"] =
      static_cast<double>(work.blocks) / static_cast<double>(runs == 0 ? 1 : runs);
  tokens.Clear();
  results.Destroy();
}
BENCHMARK(BM_JapanesePreStep);

}  // namespace
