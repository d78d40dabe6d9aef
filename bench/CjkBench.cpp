// Micro-benchmarks of the CJK rule framework: the test grammar (postal
// code, province from a list, word ending in 区) run by the line grammar and
// three element scanners over one line of 10 to 1,000 characters. The
// counter "allocs" is the context blocks taken per scan; "items" the
// elements found; "leftover" the context bytes still taken after the scan
// state is reset, beyond what its lists keep from the first scan (0: the
// context heap is back at its baseline after every address).
//
// The CJK processors: building the six of an address object (as
// QV_Initialize does for each object) for 1, 10 and 100 objects, with the
// bytes and blocks each object takes; and one Japanese address through the
// Japanese processor (load, composition, the machines' run, the result
// record) with its blocks and machine steps (state entries).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <cstdlib>

#include "base/HeapManager.h"
#include "cjk/machine/CjkMachine.h"
#include "cjk/machine/CjkProcessor.h"
#include "model/AddressRecord.h"
#include "tests/support/cjk/CjkTestGrammar.h"

namespace {

using QV::CjkTesting::CjkTestScan;

// malloc with counts of the blocks handed out and the bytes still taken.
class ContextHeap : public QV::ZBRL::Allocator {
 public:
  ContextHeap() : Allocator(UINT64_MAX, "Bench contexts") {}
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

// An address, then filler up to `length` characters.
std::u16string Line(std::size_t length) {
  std::u16string text = u"100-0001 東京都千代田区";
  const std::u16string filler = u"丸の内一丁目 ";
  while (text.size() < length) text += filler;
  text.resize(length);
  return text;
}

void BM_TestGrammarScan(benchmark::State& state) {
  QV::ZBRL::HeapManager rules(1u << 24, "Bench rules");
  ContextHeap contexts;
  const std::u16string text = Line(static_cast<std::size_t>(state.range(0)));
  const QV::UniString input = QV::CjkTesting::Text(text);
  CjkTestScan scan(&rules, &contexts);
  scan.Scan(input);  // the scan state's lists take their storage once
  scan.State().Reset();
  const std::uint64_t baseline = contexts.live;
  std::uint64_t items = 0;
  std::uint64_t leftover = 0;
  std::uint64_t blocks = 0;
  for (auto _ : state) {
    const std::uint64_t before = contexts.blocks;
    scan.Scan(input);
    blocks += contexts.blocks - before;
    items = scan.State().ItemCount();
    scan.State().Reset();
    leftover = contexts.live - baseline;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kAvgIterations);
  state.counters["items"] = static_cast<double>(items);
  state.counters["leftover"] = static_cast<double>(leftover);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TestGrammarScan)->Arg(10)->Arg(100)->Arg(1000);

constexpr std::int32_t kCountries[6] = {110, 42, 218, 117, 93, 130};

void BM_ProcessorsOfAddressObjects(benchmark::State& state) {
  const auto objects = static_cast<std::size_t>(state.range(0));
  ContextHeap parts;
  ContextHeap region;
  std::uint64_t bytes = 0;
  std::uint64_t blocks = 0;
  for (auto _ : state) {
    std::vector<QV::CjkProcessor> blocksOfObjects(objects * 6);
    const std::uint64_t before = parts.blocks + region.blocks;
    for (std::size_t o = 0; o < objects; ++o) {
      for (int i = 0; i < 6; ++i) {
        QV::CjkProcessor::Construct(blocksOfObjects[o * 6 + i], &parts, &region, kCountries[i]);
      }
    }
    bytes = (parts.live + region.live) / objects;
    blocks = (parts.blocks + region.blocks - before) / objects;
    for (QV::CjkProcessor& b : blocksOfObjects) QV::CjkProcessor::Destruct(b);
  }
  state.counters["bytes_per_object"] = static_cast<double>(bytes);
  state.counters["allocs_per_object"] = static_cast<double>(blocks);
}
BENCHMARK(BM_ProcessorsOfAddressObjects)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// One CJK processor of the country (argument) built and destroyed: what a
// new address object spends on it once the shared pattern lists exist.
void BM_ProcessorOfCountry(benchmark::State& state) {
  const auto country = static_cast<std::int32_t>(state.range(0));
  ContextHeap parts;
  ContextHeap region;
  std::uint64_t bytes = 0;
  std::uint64_t blocks = 0;
  for (auto _ : state) {
    QV::CjkProcessor block;
    const std::uint64_t before = parts.blocks + region.blocks;
    QV::CjkProcessor::Construct(block, &parts, &region, country);
    bytes = parts.live + region.live;
    blocks = parts.blocks + region.blocks - before;
    QV::CjkProcessor::Destruct(block);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["allocs"] = static_cast<double>(blocks);
}
BENCHMARK(BM_ProcessorOfCountry)->Arg(110)->Arg(93)->Unit(benchmark::kMicrosecond);

// The same beside a processor of the country that stays alive, as a host's
// further address objects are made: the grammar classes' shared rule stacks
// exist already.
void BM_ProcessorOfCountryBesideAnother(benchmark::State& state) {
  const auto country = static_cast<std::int32_t>(state.range(0));
  ContextHeap parts;
  ContextHeap region;
  QV::CjkProcessor first;
  QV::CjkProcessor::Construct(first, &parts, &region, country);
  const std::uint64_t baseline = parts.live + region.live;
  std::uint64_t bytes = 0;
  std::uint64_t blocks = 0;
  for (auto _ : state) {
    QV::CjkProcessor block;
    const std::uint64_t before = parts.blocks + region.blocks;
    QV::CjkProcessor::Construct(block, &parts, &region, country);
    bytes = parts.live + region.live - baseline;
    blocks = parts.blocks + region.blocks - before;
    QV::CjkProcessor::Destruct(block);
  }
  QV::CjkProcessor::Destruct(first);
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["allocs"] = static_cast<double>(blocks);
}
BENCHMARK(BM_ProcessorOfCountryBesideAnother)->Arg(110)->Arg(93)->Unit(benchmark::kMicrosecond);

void BM_JapaneseAddress(benchmark::State& state) {
  ContextHeap parts;
  ContextHeap region;
  QV::CjkProcessor block;
  QV::CjkProcessor::Construct(block, &parts, &region, 110);
  QV::ZBRL::HeapManager records(1u << 24, "Bench records");
  QV::AddressRecord in(&records);
  const std::uint64_t e = in.AddFormattedAddressLineEntry(0, 0);
  in.GetFormattedAddressLineElementList(e, 0).AppendValue(
      QV::CjkTesting::Text(u"100-0001 東京都千代田区丸の内一丁目1番1号"), 0, 0);
  QV::CjkResultSettings settings;
  settings.formatWithCountry = 1;
  std::uint64_t blocks = 0;
  std::uint64_t steps = 0;
  for (auto _ : state) {
    const std::uint64_t before = parts.blocks + region.blocks;
    QV::CjkProcessor::LoadInput(block, in);
    QV::CjkProcessor::Run(block, 0, nullptr);
    QV::AddressRecordList out(&records);
    QV::CjkProcessor::WriteResults(block, &records, in, out, settings);
    steps = block.machine->record.stateEntries;
    QV::CjkProcessor::Reset(block);
    blocks += parts.blocks + region.blocks - before;
  }
  QV::CjkProcessor::Destruct(block);
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kAvgIterations);
  state.counters["machine_steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_JapaneseAddress)->Unit(benchmark::kMicrosecond);

// An address of 100 characters in the script of China (argument 42),
// Taiwan (218), Hong Kong (93) or Macau (130) through the country's whole
// CJK run: the line scan and every element scan over the text. The
// address is a real one lengthened with building and company words.
void BM_ChineseScriptAddress(benchmark::State& state) {
  const auto country = static_cast<std::int32_t>(state.range(0));
  std::u16string text;
  std::u16string filler;
  switch (country) {
    case 42:
      text = u"510620 中国广东省广州市天河区天河路208号天河城广场东塔二十八层2801室";
      filler = u"广州天河科技有限公司市场部";
      break;
    case 218:
      text = u"110 台灣臺北市信義區信義路五段7號台北一零一大樓八十九樓之一";
      filler = u"臺灣科技股份有限公司業務部";
      break;
    case 93:
      text = u"香港九龍旺角彌敦道100號旺角中心第一期十二樓1203室";
      filler = u"香港貿易有限公司市場部";
      break;
    default:
      text = u"澳門澳門南灣大馬路500號澳門商業大廈十樓B座";
      filler = u"澳門貿易有限公司市場部";
      break;
  }
  while (text.size() < 100) text += filler;
  text.resize(100);
  ContextHeap parts;
  ContextHeap region;
  QV::CjkProcessor block;
  QV::CjkProcessor::Construct(block, &parts, &region, country);
  QV::ZBRL::HeapManager records(1u << 24, "Bench records");
  QV::AddressRecord in(&records);
  const std::uint64_t e = in.AddFormattedAddressLineEntry(0, 0);
  in.GetFormattedAddressLineElementList(e, 0).AppendValue(QV::CjkTesting::Text(text), 0, 0);
  QV::CjkResultSettings settings;
  settings.formatWithCountry = 1;
  for (auto _ : state) {
    QV::CjkProcessor::LoadInput(block, in);
    QV::CjkProcessor::Run(block, 0, nullptr);
    QV::AddressRecordList out(&records);
    QV::CjkProcessor::WriteResults(block, &records, in, out, settings);
    QV::CjkProcessor::Reset(block);
  }
  QV::CjkProcessor::Destruct(block);
}
BENCHMARK(BM_ChineseScriptAddress)->Arg(42)->Arg(218)->Arg(93)->Arg(130)->Unit(benchmark::kMicrosecond);

}  // namespace
