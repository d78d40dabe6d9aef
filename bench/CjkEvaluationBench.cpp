// Micro-benchmarks of the CJK token evaluation: EVALUATE_TOKENS_CMD of the
// Chinese, Korean, Hong Kong and Macanese handlers on combinations of 5, 10
// and 20 tokens (the finishing steps and the rule table built, bound and
// run on every command), one check of each handler, and a pattern
// search that never matches over 150 tokens. Counters: the blocks the
// handler's allocator hands out per command and the most in one command.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/Allocator.h"
#include "cjk/checks/CheckHandlerCHN.h"
#include "cjk/checks/CheckHandlerHKG.h"
#include "cjk/checks/CheckHandlerKOR.h"
#include "cjk/checks/CheckHandlerMAC.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/TokenPredicates.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace {

// Counting allocator over malloc. The blocks count only grows, so a caller measures one command as
// the difference of two readings, while live rises and falls with the sizes passed in. Free must
// therefore get the size given to Allocate, or IsInUse answers wrongly.
class EvaluationBenchHeap : public QV::ZBRL::Allocator {
 public:
  EvaluationBenchHeap() : Allocator(UINT64_MAX, "Bench evaluation") {}
  void* Allocate(std::uint64_t size) override {
    ++blocks;
    live += size;
    // malloc(0) may return null, which would look like a failed allocation, so an empty request
    // takes one byte; live still grows by 0, matching a later Free of size 0.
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

// begin counts characters, as does the length taken from the text: "朝阳" at 3 gets start 3 and
// length 2, not its six UTF-8 bytes.
void AddToken(QV::ParseItemList& list, std::int32_t tokenClass, const char* utf8,
              std::int32_t begin) {
  QV::MatchInfo info;
  const QV::UniString text = QV::UniString::ConstructFromText(utf8, QV::kCharsetUtf8);
  info.tokenStart = begin;
  info.start = begin;
  info.length = static_cast<std::int32_t>(text.GetCharLength());
  info.matchedLength = info.length;
  info.MatchingWeight = 3;
  info.itemCount = 1;
  info.group = 0;
  QV::CjkTokenHandle h = QV::CjkTokenHandle::Make(list.GetAllocator(), tokenClass, info);
  h.token->SetText(text);
  // Written after SetText, so the token ends up with exactly these positions and this weight.
  h.token->GetMatchInfo() = info;
  h.token->SetAssignedClass(tokenClass);
  list.Append(h);
}

// n tokens: a Chinese or Korean address, repeated by its districts.
void Fill(QV::ParseItemList& list, std::int32_t n, bool korean) {
  static const std::int32_t kClasses[] = {QV::TOKEN_CLASS_PV, QV::TOKEN_CLASS_LO,
                                          QV::TOKEN_CLASS_DDLO, QV::TOKEN_CLASS_STREET,
                                          QV::TOKEN_CLASS_HNO};
  for (std::int32_t i = 0; i < n; ++i) {
    // The first five tokens take the five classes in order and later ones are all DDLO, so n = 20
    // gives fifteen DDLO tokens at the end.
    const std::int32_t c = i < 5 ? kClasses[i] : QV::TOKEN_CLASS_DDLO;
    // Starts are three characters apart: the three-character Korean texts touch (0 to 3, 3 to 6),
    // the two-character Chinese ones leave a gap of one.
    AddToken(list, c, korean ? "테헤란" : "朝阳", 3 * i);
  }
}

// Only the handler is built on work; tokens, results and record use data, so filling the lists
// never shows in the counters.
template <class Handler>
void Evaluate(benchmark::State& state, bool korean, std::int32_t command) {
  const std::int32_t n = static_cast<std::int32_t>(state.range(0));
  EvaluationBenchHeap data;
  EvaluationBenchHeap work;
  QV::ParseItemList tokens(&data, &data);
  QV::WorkItemList results(&data);
  QV::MachineRecord record(&data, &tokens, &data);
  record.lineText.Assign(QV::UniString::ConstructFromText("北京市朝阳区建外SOHO", QV::kCharsetUtf8));
  record.text.Assign(record.lineText);
  Handler handler(&work);
  // Bound once, so the loop empties and refills these same two lists instead of making new ones.
  handler.Bind(&results, &tokens);
  std::uint64_t runs = 0, most = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tokens.Clear();
    Fill(tokens, n, korean);
    results.DestroyItems();
    results.AddItem();
    // Read after the refill and just before timing resumes; if it reads 40 here and 52 after
    // Dispatch, the command took 12 blocks.
    const std::uint64_t before = work.blocks;
    state.ResumeTiming();
    record.commandId = command;
    benchmark::DoNotOptimize(handler.Dispatch(record));
    most = std::max(most, work.blocks - before);
    ++runs;
  }
  // The mean divides everything work handed out, including any blocks from building and binding
  // the handler, whereas most_allocs covers Dispatch alone. The test for zero runs avoids a
  // division by zero.
  state.counters["allocs_per_command"] =
      static_cast<double>(work.blocks) / static_cast<double>(runs == 0 ? 1 : runs);
  state.counters["most_allocs"] = static_cast<double>(most);
  tokens.Clear();
  results.Destroy();
}

// The Korean flag changes only the token text; the classes and the line text are the same for all
// four handlers.
void BM_EvaluateCHN(benchmark::State& s) { Evaluate<QV::CheckHandlerCHN>(s, false, 78); }
void BM_EvaluateKOR(benchmark::State& s) { Evaluate<QV::CheckHandlerKOR>(s, true, 78); }
void BM_EvaluateHKG(benchmark::State& s) { Evaluate<QV::CheckHandlerHKG>(s, false, 78); }
void BM_EvaluateMAC(benchmark::State& s) { Evaluate<QV::CheckHandlerMAC>(s, false, 78); }
void BM_HouseNumberCHN(benchmark::State& s) { Evaluate<QV::CheckHandlerCHN>(s, false, 45); }
void BM_HouseNumberKOR(benchmark::State& s) { Evaluate<QV::CheckHandlerKOR>(s, true, 45); }
void BM_StreetHKG(benchmark::State& s) { Evaluate<QV::CheckHandlerHKG>(s, false, 44); }
void BM_HouseNumberMAC(benchmark::State& s) { Evaluate<QV::CheckHandlerMAC>(s, false, 45); }
BENCHMARK(BM_EvaluateCHN)->Arg(5)->Arg(10)->Arg(20);
BENCHMARK(BM_EvaluateKOR)->Arg(5)->Arg(10)->Arg(20);
BENCHMARK(BM_EvaluateHKG)->Arg(5)->Arg(10)->Arg(20);
BENCHMARK(BM_EvaluateMAC)->Arg(5)->Arg(10)->Arg(20);
BENCHMARK(BM_HouseNumberCHN)->Arg(10);
BENCHMARK(BM_HouseNumberKOR)->Arg(10);
BENCHMARK(BM_StreetHKG)->Arg(10);
BENCHMARK(BM_HouseNumberMAC)->Arg(10);

// A pattern that never matches: REST then HNO over 150 STREET tokens.
void BM_FullSearch(benchmark::State& state) {
  EvaluationBenchHeap data;
  QV::ParseItemList tokens(&data, &data);
  for (std::int32_t i = 0; i < 150; ++i) AddToken(tokens, QV::TOKEN_CLASS_STREET, "路", i);
  QV::PredicateHandle a = QV::MakeClassPredicate(&data, QV::TOKEN_CLASS_STREET);
  QV::PredicateHandle b = QV::MakeClassPredicate(&data, QV::TOKEN_CLASS_HNO);
  QV::PredicateHandle ab = QV::MakeAnd(a, b);
  QV::PredicateHandle p = QV::MakeNot(ab);
  // A match needs an HNO token and the list holds only STREET ones, so no starting position can
  // succeed.
  QV::PredicateHandle never = QV::MakeAnd(p, b);
  for (auto _ : state) {
    // A new state for each search keeps one pass from leaving anything to the next; its
    // construction is part of the measured time.
    QV::EvaluationState s(&tokens, &data);
    benchmark::DoNotOptimize(QV::PredicateRunner(&tokens, s).Search(*never.node));
  }
  // Compounds are released before their operands, and all of them while data, which they were made
  // on, still exists.
  never.Release();
  p.Release();
  ab.Release();
  b.Release();
  a.Release();
  tokens.Clear();
}
BENCHMARK(BM_FullSearch);

}  // namespace
