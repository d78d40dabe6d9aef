// End-to-end parse of a fixed corpus: each address is loaded into a new
// parser (or, in the reused case, one parser reset between addresses),
// parsed (GeneralParser::Run) and every result written into a fresh record. Reports addresses per second (items/s), heap blocks
// per address, and the rule trials and scored combinations per address; the
// corpus holds discrete elements, formatted lines and delivery lines of
// several countries. A second series shows the growth in input lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "model/AddressRecord.h"
#include "parse/CandidateWriteBack.h"
#include "parse/GeneralParser.h"
#include "parse/InputDispatch.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using bench::CountingAllocator;
using bench::ReportAllocations;

struct Address {
  std::int32_t country;
  std::vector<std::u16string> formatted;
  std::vector<std::u16string> delivery;
  std::u16string street, postalCode, locality;
};

const std::vector<Address>& Corpus() {
  static const std::vector<Address> corpus = {
      {Country::kDEU, {}, {}, u"Hauptstrasse 5", u"10115", u"Berlin"},
      {Country::kDEU, {u"Hauptstrasse 5", u"10115 Berlin"}, {}, u"", u"", u""},
      {Country::kGBR, {u"10 Downing Street", u"London SW1A 2AA"}, {}, u"", u"", u""},
      {Country::kFRA, {u"1 Rue de la Paix", u"75002 Paris"}, {}, u"", u"", u""},
      {Country::kNLD, {}, {u"Damrak 1"}, u"", u"1012 LG", u"Amsterdam"},
  };
  return corpus;
}

UniString Text(Allocator* heap, const std::u16string& s) {
  return UniString::ConstructFromUnitsCountedWithAllocator(heap, s.data(),
                                                           static_cast<std::uint32_t>(s.size()));
}

ElementItemList ItemList(Allocator* heap, const std::u16string& s) {
  return ElementItemList(heap, Text(heap, s), 0, 0, EmptyUniString);
}

void Fill(AddressRecord& r, const Address& a, Allocator* heap) {
  for (const std::u16string& line : a.formatted) {
    r.SetFormattedAddressLineElementList(r.AddFormattedAddressLineEntry(0, 0), 0,
                                         ItemList(heap, line));
  }
  for (const std::u16string& line : a.delivery) {
    r.SetDeliveryAddressLineElementList(r.AddDeliveryAddressLineEntry(0, 0), 0,
                                        ItemList(heap, line));
  }
  if (!a.street.empty()) r.SetStreetElementListText(r.AddStreetEntry(0, 0, 0), 0, Text(heap, a.street));
  if (!a.postalCode.empty()) {
    r.SetPostalCodeElementListText(r.AddPostalCodeEntry(0), 0, Text(heap, a.postalCode));
  }
  if (!a.locality.empty()) {
    r.SetLocalityElementListText(r.AddLocalityEntry(0), 0, Text(heap, a.locality));
  }
}

// Parses the corpus in turn: with `reuse`, one parser reset between the
// addresses, else a new parser per address.
void ParseCorpus(benchmark::State& state, bool reuse) {
  CountingAllocator heap;
  std::vector<std::unique_ptr<AddressRecord>> inputs;
  for (const Address& a : Corpus()) {
    inputs.push_back(std::make_unique<AddressRecord>(&heap));
    Fill(*inputs.back(), a, &heap);
  }
  std::unique_ptr<GeneralParser> kept;
  if (reuse) kept = std::make_unique<GeneralParser>(&heap);
  const std::uint64_t before = heap.count;
  std::uint64_t trials = 0, combinations = 0;
  std::size_t k = 0;
  for (auto _ : state) {
    const std::size_t i = k++ % inputs.size();
    std::int32_t country = Corpus()[i].country;
    std::unique_ptr<GeneralParser> fresh;
    if (reuse) {
      kept->Reset();
    } else {
      fresh = std::make_unique<GeneralParser>(&heap);
    }
    GeneralParser& parser = reuse ? *kept : *fresh;
    ParseWorkspace& ws = *parser.GetWorkspace();
    InputRequest request;
    LoadInput(ws, parser.GetTokenizer(), *inputs[i], country, request);
    parser.LoadCountryRuleLists(country);
    parser.Run(country, ParseRunSettings{});
    trials += parser.GetTokenizer().GetTotalRuleSteps();
    combinations += parser.GetScoredCombinations();
    bool capped = false;
    const std::uint64_t n = parser.GetResultCount(capped);
    for (std::uint64_t r = 0; r < n; ++r) {
      AddressRecord out(&heap);
      WriteCandidate(ws, *inputs[i], out, r);
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations());
  ReportAllocations(state, heap, before);
  state.counters["trials"] =
      benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kAvgIterations);
  state.counters["combinations"] =
      benchmark::Counter(static_cast<double>(combinations), benchmark::Counter::kAvgIterations);
}

void BM_ParseEndToEnd(benchmark::State& state) { ParseCorpus(state, false); }
BENCHMARK(BM_ParseEndToEnd);

// The steady state of a host that keeps its parser.
void BM_ParseReusedParser(benchmark::State& state) { ParseCorpus(state, true); }
BENCHMARK(BM_ParseReusedParser);

// Growth in the number of input lines: a German address of state.range(0)
// formatted lines (street and locality lines in turn), parsed by a kept parser.
void BM_ParseLineCount(benchmark::State& state) {
  CountingAllocator heap;
  Address a{Country::kDEU, {}, {}, u"", u"", u""};
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    a.formatted.push_back(i % 2 == 0 ? u"Hauptstrasse " + std::u16string(1, u'1' + i % 9)
                                     : u"10115 Berlin");
  }
  AddressRecord input(&heap);
  Fill(input, a, &heap);
  GeneralParser parser(&heap);
  const std::uint64_t before = heap.count;
  std::uint64_t trials = 0, combinations = 0;
  for (auto _ : state) {
    parser.Reset();
    InputRequest request;
    LoadInput(*parser.GetWorkspace(), parser.GetTokenizer(), input, a.country, request);
    parser.LoadCountryRuleLists(a.country);
    parser.Run(a.country, ParseRunSettings{});
    trials += parser.GetTokenizer().GetTotalRuleSteps();
    combinations += parser.GetScoredCombinations();
  }
  state.SetItemsProcessed(state.iterations());
  ReportAllocations(state, heap, before);
  state.counters["trials"] =
      benchmark::Counter(static_cast<double>(trials), benchmark::Counter::kAvgIterations);
  state.counters["combinations"] =
      benchmark::Counter(static_cast<double>(combinations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ParseLineCount)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16);

}  // namespace
}  // namespace QV
