// The share of the country finishing steps and candidate checks in a
// parse: an Indian and an Australian address parsed end to end (a kept
// parser, reset between runs), and the finishing steps and checks alone,
// run again on the workspace a parse of the same address left (the checks
// then see results they have already repaired, so this is the cost of
// walking them, an upper bound of what they add).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "model/AddressRecord.h"
#include "parse/CountryFinishing.h"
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
  std::vector<std::u16string> lines;
};

const Address kAddresses[] = {
    {Country::kIND, {u"12 MG ROAD", u"NEAR CITY MALL", u"BANGALORE 560001", u"KARNATAKA"}},
    {Country::kAUS, {u"CARE OF JOHN SMITH", u"UNIT 5 12A SMITH ST", u"SYDNEY NSW 2000"}},
};

void Fill(AddressRecord& r, const Address& a, Allocator* heap) {
  for (const std::u16string& line : a.lines) {
    UniString text = UniString::ConstructFromUnitsCountedWithAllocator(
        heap, line.data(), static_cast<std::uint32_t>(line.size()));
    r.SetFormattedAddressLineElementList(r.AddFormattedAddressLineEntry(0, 0), 0,
                                         ElementItemList(heap, text, 0, 0, EmptyUniString));
  }
}

void ParseOnce(GeneralParser& parser, const AddressRecord& input, std::int32_t country) {
  parser.Reset();
  InputRequest request;
  LoadInput(*parser.GetWorkspace(), parser.GetTokenizer(), input, country, request);
  parser.LoadCountryRuleLists(country);
  parser.Run(country, ParseRunSettings{});
}

void BM_ParseWithChecks(benchmark::State& state) {
  const Address& a = kAddresses[state.range(0)];
  CountingAllocator heap;
  AddressRecord input(&heap);
  Fill(input, a, &heap);
  GeneralParser parser(&heap);
  const std::uint64_t before = heap.count;
  for (auto _ : state) ParseOnce(parser, input, a.country);
  state.SetLabel(a.country == Country::kIND ? "IND" : "AUS");
  ReportAllocations(state, heap, before);
}
BENCHMARK(BM_ParseWithChecks)->Arg(0)->Arg(1);

void BM_FinishingAndChecksOnly(benchmark::State& state) {
  const Address& a = kAddresses[state.range(0)];
  CountingAllocator heap;
  AddressRecord input(&heap);
  Fill(input, a, &heap);
  GeneralParser parser(&heap);
  ParseOnce(parser, input, a.country);
  ParseWorkspace& ws = *parser.GetWorkspace();
  const std::uint64_t before = heap.count;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FinishForCountry(ws, parser));
    benchmark::DoNotOptimize(CheckCandidates(ws, parser));
  }
  state.SetLabel(a.country == Country::kIND ? "IND" : "AUS");
  ReportAllocations(state, heap, before);
}
BENCHMARK(BM_FinishingAndChecksOnly)->Arg(0)->Arg(1);

}  // namespace
}  // namespace QV
