// Micro-benchmarks of the Australian and New Zealand processor over the
// Australian fixture (tests/support/refdb/AustralianReference.h): a whole
// run per address on a hand-built parse (0 the delivery service RMB 12 of
// MANSFIELD VIC 3722, 1 a locality the reference does not hold, 2 the New
// Zealand rural delivery RD 3 of KAIKOURA 7300), the rule tree on a dense
// candidate, and the sub-building walk over 10 to 5,000 reference ids.
// Heap blocks per iteration as the counter "allocs"; the walk reports the
// ids it read per address as "ids_walked".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "processors/countries/aus/CountryProcessorAUS.h"
#include "processors/terms/TermTextRoles.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/AustralianReference.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

class BenchAus : public CountryProcessorAUS {
 public:
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_currentGroupIds;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessorAUS::CountryProcessorAUS;
  SearchTerm& StreetTerm() { return m_searchTerms[FindOrAddSearchTerm(kTermStreet, 0)]; }
};

UniString Latin1(ZBRL::Allocator* allocator, const char* text) {
  UniString out(allocator);
  out.AssignLatin1(text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)));
  return out;
}

// A reference file opened for the processors of one benchmark.
struct Reference {
  explicit Reference(bool nzl) {
    Testing::ReferenceDataWriter w = Testing::AustralianReference(0x4000, nzl, &ids);
    path = w.Write(temp, nzl ? "NZL5BI.MD" : "AUS5BI.MD");
    ZBRL::DatabaseFile::Open(ref, &files, path.c_str(), false, false, 16, 1);
    file = std::make_unique<AddressDatabaseFile>(&files, ref.Get(), path.c_str(), 0,
                                                 FormatVersionRange{2, 2816}, false, false, false,
                                                 20u, "");
  }
  Testing::TempFiles temp;
  Testing::AustralianReferenceIds ids;
  std::string path;
  ZBRL::HeapManager files{16u << 20, "Files"};
  ZBRL::DatabaseFileRef ref{&files};
  std::unique_ptr<AddressDatabaseFile> file;
};

// The parse of each address: delivery word and number, locality, province
// and postal code.
struct Address {
  const char* word;
  const char* number;
  const char* locality;
  const char* province;
  const char* postalCode;
  bool nzl;
};
const Address kAddresses[] = {
    {"RMB", "12", "MANSFIELD", "VIC", "3722", false},
    {"RMB", "12", "NOWHERE", "VIC", "3999", false},
    {"RD", "3", "KAIKOURA", "", "7300", true},
};

void FillParse(AddressRecord& r, const Address& a, ZBRL::Allocator* heap) {
  const std::uint64_t d = r.AddDeliveryServiceEntry(0x1);
  r.SetDeliveryServiceElementListText(d, 1, Latin1(heap, a.word));
  r.SetDeliveryServicePartElementListText(d, r.AddDeliveryServicePart(d), 0,
                                          Latin1(heap, a.number));
  r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 1, Latin1(heap, a.locality));
  if (a.province[0] != 0)
    r.SetProvinceElementListText(r.AddProvinceEntry(0x1), 1, Latin1(heap, a.province));
  r.SetPostalCodeElementListText(r.AddPostalCodeEntry(0x1), 0, Latin1(heap, a.postalCode));
}

void BM_AusRun(benchmark::State& state) {
  const Address& a = kAddresses[state.range(0)];
  Reference reference(a.nzl);
  bench::CountingAllocator heap;
  const std::int32_t country = a.nzl ? Country::kNZL : Country::kAUS;
  for (auto _ : state) {
    Testing::ProcessorSurroundings s(&heap);
    FillParse(s.parse.AppendNew(), a, &heap);
    BenchAus p(s.Arguments(&heap, country, kProcessBatch, reference.file.get()));
    benchmark::DoNotOptimize(p.Run());
  }
  bench::ReportAllocations(state, heap);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AusRun)->Arg(0)->Arg(1)->Arg(2);

// "SHOP 3 12 LOWER SMITH" with a trailing type, a unit, a second street
// and a delivery entry "R": every rule has something to try.
void BM_AusRuleTree(benchmark::State& state) {
  bench::CountingAllocator heap;
  std::uint64_t candidates = 0;
  for (auto _ : state) {
    Testing::ProcessorSurroundings s(&heap);
    s.parse.AppendNew();
    BenchAus p(s.Arguments(&heap, Country::kNZL, kProcessBatch));
    CandidateRecord& c = p.m_candidates.AppendNew();
    const std::uint64_t s1 = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s1, 2, Latin1(&heap, "SHOP 3 12 SMITH"));
    c.SetStreetElementListText(s1, 4, Latin1(&heap, "STREET"));
    c.SetStreetElementListText(s1, 5, Latin1(&heap, "LOWER"));
    const std::uint64_t s2 = c.AddStreetEntry(0x2, 0, 0);
    c.SetStreetElementListText(s2, 2, Latin1(&heap, "RD 3 WAIMATE"));
    c.SetStreetPartElementListText(s2, c.AddStreetPart(s2, 0, 0), 0, Latin1(&heap, "7"));
    c.SetStreetElementListText(s2, 4, Latin1(&heap, "ROAD"));
    c.SetSubBuildingElementListText(c.AddSubBuildingEntry(0x1, 0, 0), 1, Latin1(&heap, "UNIT"));
    c.SetDeliveryServiceElementListText(c.AddDeliveryServiceEntry(0x1), 1, Latin1(&heap, "R"));
    benchmark::DoNotOptimize(p.ApplyCountryRules(c));
    candidates += p.m_addedCandidates.Count();
  }
  bench::ReportAllocations(state, heap);
  state.counters["copies"] =
      benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AusRuleTree);

// The walk from the first pair of a list of `n` pairs over a fixture with
// `n` / 2 unit texts ("UNIT k 12 SMITH ST") and as many street texts, each
// pair new.
void BM_AusSubBuildingWalk(benchmark::State& state) {
  const std::uint32_t n = static_cast<std::uint32_t>(state.range(0));
  Testing::TempFiles temp;
  Testing::AustralianReferenceIds ids;
  Testing::ReferenceDataWriter w = Testing::AustralianReference(0, false, &ids);
  std::vector<std::uint32_t> lookups;
  for (std::uint32_t i = 0; i < n; ++i) {
    lookups.push_back(i % 2 == 0
                          ? w.AddLookupString(0, "UNIT " + std::to_string(i) + " 12 SMITH ST\xA4U")
                          : w.AddLookupString(0, std::to_string(i) + " SMITH ST\xA4S"));
  }
  const std::string path = w.Write(temp, "AUS5BI.MD");
  ZBRL::HeapManager files{64u << 20, "Files"};
  ZBRL::DatabaseFileRef ref{&files};
  ZBRL::DatabaseFile::Open(ref, &files, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile file(&files, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816}, false,
                           false, false, 20u, "");
  bench::CountingAllocator heap;
  std::uint64_t walked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Testing::ProcessorSurroundings s(&heap);
    s.parse.AppendNew();
    auto p = std::make_unique<BenchAus>(s.Arguments(&heap, Country::kAUS, kProcessBatch, &file));
    TermText(p->StreetTerm()) = Latin1(&heap, "SMITH");
    PostDescriptor(p->StreetTerm()) = Latin1(&heap, "ST");
    SelectedEntryIds& list = p->m_currentGroupIds;
    for (const std::uint32_t id : lookups) {
      list.ids.Append(StoredIdOf(id));
      list.subIds.Append(StoredIdOf(ids.unitRecord));
    }
    list.idCount = n;
    ProcessorSnapshot snapshot(&heap);
    state.ResumeTiming();
    p->WalkRemainingIdsForSubBuilding(list, 0, snapshot);
    walked += p->WalkedIds();
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
  state.counters["ids_walked"] =
      benchmark::Counter(static_cast<double>(walked), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(static_cast<std::int64_t>(walked));
}
BENCHMARK(BM_AusSubBuildingWalk)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000);

}  // namespace
