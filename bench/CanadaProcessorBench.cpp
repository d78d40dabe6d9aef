// Micro-benchmarks of the Canadian processor: whole runs over the Canadian
// reference fixture (M5V2T6, N0E1K0) on hand-built parse candidates, in
// BATCH (a street of the fixture), in CERTIFIED (a built-in address, which
// gets its preset result) and on an address the fixture does not hold;
// and the preference veto on one pair of results that passes through all
// of its rules. Heap blocks per iteration as the counter "allocs".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/ranking/CandidateComparison.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/CanadianReference.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

// Measures the Canadian processor from outside, one benchmark per path through it. The three
// whole-run benchmarks differ in address and mode and share RunAddress, which loads one address
// both as the input record and as a parse candidate, then runs a new processor in each iteration.
// The veto benchmark skips the run and calls VetoPreference on two hand-made results. In both,
// heap.count is read after the setup and just before the loop, so "allocs" covers the loop alone.
UniString Latin1(ZBRL::Allocator* allocator, const char* text) {
  UniString out(allocator);
  out.AssignLatin1(text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)));
  return out;
}

// Holds pointers only, so the texts must outlive it; the callers pass string literals. They fill
// it by position, so the order of the fields is part of its use.
struct Address {
  const char* number;
  const char* street;
  const char* type;
  const char* locality;
  const char* province;
  const char* postalCode;
};

// Each Add call returns the index that the matching Set call needs, so an entry has to exist
// before its text is written. The house number sits one level deeper than the street name: for
// "120 KING ST", "KING" and "ST" go to lists 2 and 4 of the street entry, "120" to list 0 of a
// part under it.
void Fill(ZBRL::Allocator* heap, AddressRecord& r, const Address& a) {
  const std::uint64_t street = r.AddStreetEntry(0x1, 0, 0);
  r.SetStreetElementListText(street, 2, Latin1(heap, a.street));
  r.SetStreetElementListText(street, 4, Latin1(heap, a.type));
  const std::uint64_t part = r.AddStreetPart(street, 0, 0);
  r.SetStreetPartElementListText(street, part, 0, Latin1(heap, a.number));
  r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 1, Latin1(heap, a.locality));
  r.SetProvinceElementListText(r.AddProvinceEntry(0x1), 2, Latin1(heap, a.province));
  r.SetPostalCodeElementListText(r.AddPostalCodeEntry(0x1), 3, Latin1(heap, a.postalCode));
}

void RunAddress(benchmark::State& state, std::int32_t mode, const Address& a) {
  // Declared first and so destroyed last, after the database and the file reference opened on its
  // path.
  Testing::TempFiles temp;
  const std::string path = Testing::CanadianReference().Write(temp, "CAN5C1.MD");
  // The database gets a heap of its own, so blocks it takes from there stay out of the "allocs"
  // counter.
  ZBRL::HeapManager files(16u << 20, "Files");
  ZBRL::DatabaseFileRef ref(&files);
  ZBRL::DatabaseFile::Open(ref, &files, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile database(&files, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816},
                               false, false, false, 20u, "1;CAN");
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  Fill(&heap, s.inputRecord, a);
  Fill(&heap, s.parse.AppendNew(), a);
  const std::int64_t before = heap.count;
  std::uint64_t results = 0;
  for (auto _ : state) {
    // Without this the results of earlier iterations would pile up, and the count read below would
    // be a running sum instead of that of one run.
    s.results.Clear();
    // Built inside the loop, so the time and the heap blocks include constructing and destroying
    // the processor.
    CountryProcessorCAN p(s.Arguments(&heap, Country::kCAN, mode, &database));
    benchmark::DoNotOptimize(p.Run());
    results = s.results.Count();
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["results"] = static_cast<double>(results);
}

void BM_RunBatchMatch(benchmark::State& state) {
  RunAddress(state, kProcessBatch, {"120", "KING", "ST", "TORONTO", "ON", "M5V2T6"});
}
BENCHMARK(BM_RunBatchMatch);

void BM_RunCertifiedPreset(benchmark::State& state) {
  RunAddress(state, kProcessCertified, {"2370", "WYECROFT", "RD", "OAKVILLE", "ON", "L6L6M1"});
}
BENCHMARK(BM_RunCertifiedPreset);

void BM_RunUnmatched(benchmark::State& state) {
  RunAddress(state, kProcessBatch, {"9", "NOWHERE", "CRES", "HALIFAX", "NS", "B3H1A1"});
}
BENCHMARK(BM_RunUnmatched);

// A pair that no rule decides before the last: same locality, street and
// postal code, A with a delivery service and a street term with words, so
// that the delivery-service and street-word rules read their texts.
void BM_VetoPreference(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  const Address a{"12", "MAIN", "ST", "OTTAWA", "ON", "K1A0B1"};
  Fill(&heap, s.inputRecord, a);
  Fill(&heap, s.parse.AppendNew(), a);
  // The using-declarations make the inherited constructor and the term rows public here, so the
  // terms can be filled without a parse.
  struct Probe : CountryProcessorCAN {
    using CountryProcessorCAN::CountryProcessorCAN;
    using CountryProcessorCAN::m_inputTermRows;
  };
  // No database is passed; this benchmark never calls Run.
  Probe p(s.Arguments(&heap, Country::kCAN, kProcessBatch, nullptr));
  // Both states below keep the address of this term, so nothing more is appended to its row. The
  // service term goes to a different row.
  InputTerm& street = p.m_inputTermRows[kTermStreet].AppendNew();
  street.m_usNormalizedText = Latin1(&heap, "12A MAIN");
  street.m_usWorkingText = Latin1(&heap, "12A MAIN ST");
  street.m_usEntryText = Latin1(&heap, "12A MAIN");
  InputTerm& service = p.m_inputTermRows[kTermDeliveryService].AppendNew();
  service.m_usQualifierText = Latin1(&heap, "RR");
  service.m_usEntryText = Latin1(&heap, "RR");
  MatchState sa(&heap), sb(&heap);
  CandidateReference ra(&heap), rb(&heap);
  CandidateAttributes ta(&heap), tb(&heap);
  // Both results get equal postal code, street and locality values, which leaves them level on
  // those points. They differ only in what is set after the loop: the delivery service texts "GD"
  // and "SS", and the street types "ST" and "AVE".
  for (MatchState* m : {&sa, &sb}) {
    // Has to come before the assignments, or it could undo them.
    m->Reset();
    m->m_emPostalCode.m_i32Quality = 13;
    m->m_emPostalCode.m_usText = Latin1(&heap, "K1A0B1");
    ElementMatch& st = m->m_rows[0].m_aMatches[kTermStreet];
    st.m_usText = Latin1(&heap, "12 MAIN");
    st.m_i32Quality = 10;
    st.m_pInputTerm = &street;
    m->m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 13;
    m->m_aResults[0].m_i32Quality = 13;
  }
  sa.m_rows[0].m_aMatches[kTermDeliveryService].m_usText = Latin1(&heap, "GD");
  sb.m_rows[0].m_aMatches[kTermDeliveryService].m_usText = Latin1(&heap, "SS");
  ta.m_usStreetType = Latin1(&heap, "ST");
  tb.m_usStreetType = Latin1(&heap, "AVE");
  const std::int64_t before = heap.count;
  bool veto = false;
  for (auto _ : state) {
    // New comparisons in each iteration give every call the same starting flags; the cost of
    // building them is part of the measured time.
    CandidateComparison x(&heap, &sa, &ra, &ta, Country::kCAN, kProcessBatch);
    CandidateComparison y(&heap, &sb, &rb, &tb, Country::kCAN, kProcessBatch);
    // The flags are set by hand, since no step here compares the two localities or streets.
    x.m_eLocalitySame = y.m_eLocalitySame = 1;
    x.m_eStreetSame = y.m_eStreetSame = 1;
    veto = p.VetoPreference(x, y);
    benchmark::DoNotOptimize(veto);
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["veto"] = veto ? 1 : 0;
}
BENCHMARK(BM_VetoPreference);

}  // namespace
