// Benchmarks of the CASS checks: the final stage over 1 to 1,000 scored
// candidates (certified, each candidate scored again every call), the
// completion of one chosen candidate, the normalised words of a firm name,
// one firm-word lookup, one delivery-point probe and one conversion lookup;
// heap blocks per call as "allocs". Last, one CERTIFIED address through the
// C interface over the complete CASS file set (delivery point confirmed),
// per address.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "Quorvat5.h"
#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "bench/CountingAllocator.h"
#include "refdata/DatabaseInfo.h"
#include "refdata/DatabaseManager.h"
#include "tests/support/usa/CassFileSetWriter.h"
#include "tests/support/usa/DeliveryPointBitTable.h"
#include "tests/support/usa/UsReferenceWriter.h"
#include "text/constants/CountryIndex.h"
#include "usa/CassProcessor.h"
#include "usa/CassTables.h"
#include "usa/EmbeddedTables.h"
#include "usa/checks/ConversionLookup.h"
#include "usa/checks/DeliveryPointTables.h"
#include "usa/checks/FirmNameWords.h"
#include "usa/matcher/CassMatcher.h"

namespace {

using namespace QV;

// The matcher makes candidates only while its allocator reports room.
struct Heap : bench::CountingAllocator {
  std::uint64_t GetFreeBytes() const override { return std::uint64_t{1} << 40; }
};

// Springfield IL 62701 with MAIN ST, and a request for 123 MAIN ST there.
struct Surroundings {
  // Request texts, candidates and working texts come from `heap`.
  explicit Surroundings(Heap* heap) : context(heap) {
    Testing::UsReferenceWriter w;
    w.AddAddresses(
        {{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"}});
    w.Write(temp, "USA5BI.MD");
    manager.Construct(&objects, &objects, false);
    manager.OpenEntry(Testing::Wide(temp.Root() + "/"), Country::kUSA, kDatabaseBatchInteractive,
                      true, true, true);
    p = CassProcessor::Construct(ZBRL::Allocate(context, sizeof(CassProcessor)), context, 1);
    p->CertifiedMode = 1;
    p->Parsed.PrimaryNumber.AssignCString("123");
    p->Parsed.City.AssignCString("SPRINGFIELD");
    p->Parsed.State.AssignCString("IL");
    p->Parsed.Zip.AssignCString("62701");
    p->Standard.Zip.AssignCString("62701");
    p->RunFlags[kRunHasStreet] = 1;
  }
  ~Surroundings() {
    CassProcessor::Destruct({context, p});
    manager.Destroy();
  }
  // `count` candidates of 62701 MAIN ST with add-ons 1000 on.
  void Fill(CassMatcher& m, std::int64_t count) {
    for (std::int64_t k = 0; k < count && m.AddCandidate(); ++k) {
      CassCandidate& c = m.LastCandidate();
      c.Zip.SetCString("62701");
      c.Zip4.SetCString(std::to_string(1000 + k).c_str());
      c.City.SetCString("SPRINGFIELD");
      c.State.SetCString("IL");
      c.PrimaryNumber.SetCString("123");
      c.Parts.StreetName.SetCString("MAIN");
      c.Parts.StreetSuffix.SetCString("ST");
      c.Parts.WholeStreet.SetCString("MAIN ST");
      c.Parts.Codes[0] = 10000 - static_cast<std::int32_t>(k % 100);
      c.CarrierRoute.SetCString("C001");
      c.RecordType.SetCString("S");
      c.LocalityScore = c.StateScore = c.ZipScore = 10000;
      c.MatchKind = 13;
      c.RankLevel = c.RankClass = 0;
    }
  }

  Testing::TempFiles temp;
  ZBRL::HeapManager objects{64u << 20, "Objects"};
  DatabaseManager manager;
  ZBRL::Allocator* context;
  ZBRL::MemoryRegion region = ZBRL::MemoryRegion::ConstructFromHeap(64u << 20, "CASS Result");
  CassProcessor* p = nullptr;
};

void BM_ChooseFinalCandidate(benchmark::State& state) {
  Heap heap;
  Surroundings s(&heap);
  CassMatcher m(s.context, &s.region, &s.manager, nullptr, nullptr);
  s.Fill(m, state.range(0));
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    for (std::uint64_t k = 0; k < m.CandidateCount(); ++k) m.Candidate(k).RankScore = 0;
    benchmark::DoNotOptimize(m.ChooseFinalCandidate(*s.p, true));
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["candidates"] = static_cast<double>(m.CandidateCount());
}
BENCHMARK(BM_ChooseFinalCandidate)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

void BM_CompleteCandidate(benchmark::State& state) {
  Heap heap;
  Surroundings s(&heap);
  CassMatcher m(s.context, &s.region, &s.manager, nullptr, nullptr);
  s.Fill(m, 1);
  CassCandidate& target = *s.p->Candidates[0];
  m.CompleteCandidate(*s.p, target, m.Candidate(0));  // the target's fields exist from here on
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    m.CompleteCandidate(*s.p, target, m.Candidate(0));
    benchmark::DoNotOptimize(target.Zip4.Get().GetLength());
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_CompleteCandidate);

// A firm name of six words: cleaning, splitting, standard forms (two of
// them stop words) and sorting, on a fresh word object per call.
void BM_FirmNameWords(benchmark::State& state) {
  Heap heap;
  const ByteString name(&heap, "Intl. Matl Svcs of N America, Inc.");
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    FirmNameWords w(&heap);
    ByteString text(&heap, name);
    w.Build(text, false);
    benchmark::DoNotOptimize(w.OutputCount());
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_FirmNameWords);

void BM_FindFirmWord(benchmark::State& state) {
  static const std::uint8_t kKey[] = {'D', 'E', 'V', 'L', 'P', 'M', 'T'};
  for (auto _ : state) benchmark::DoNotOptimize(FindFirmWord(kKey, sizeof kKey));
}
BENCHMARK(BM_FindFirmWord);

// One probe of a present key: its SHA-256 and the nine bits it chooses in a
// table of 1 MiB. The probe takes no allocator; the heap count shows that
// building the key is the only part of a delivery-point test that
// allocates, and it is done once, outside the loop.
void BM_DeliveryPointProbe(benchmark::State& state) {
  Heap heap;
  const Testing::ByteVector table =
      Testing::DeliveryPointBitTable(&heap, {{"627011234", "123"}}, std::uint32_t{1} << 20);
  const ByteView view(nullptr, 0, table.data(), 0, table.size());
  const DeliveryPointTables keys(nullptr);
  std::uint8_t mapped = 0, key[8];
  keys.BuildKey(&heap, nullptr, ByteString(&heap, "627011234"), ByteString(&heap, "123"),
                ByteString(&heap, ""), ByteString(&heap, ""), &mapped, key);
  const std::int64_t before = heap.count;
  bool present = true;
  for (auto _ : state) {
    present = ProbeBitTable(nullptr, view, static_cast<std::uint32_t>(table.size()), key) && present;
    benchmark::DoNotOptimize(present);
  }
  bench::ReportAllocations(state, heap, before);
  if (!present) state.SkipWithError("key not found");
}
BENCHMARK(BM_DeliveryPointProbe);

// One conversion lookup of 123 MAIN ST 62701 against the conversion bit
// table of the CASS files: the 55-byte key of the standardised address, its
// digest and the bit test. The table holds the key of another address, as
// for most addresses of a run, which are not converted.
void BM_ConversionLookup(benchmark::State& state) {
  Heap heap;
  Surroundings s(&heap);
  std::string other = "62701999 MAIN ST";
  other.resize(ConversionLookup::kKeyLength, ' ');
  Digest20 d;
  DigestSha256Prefix(&d, reinterpret_cast<const std::uint8_t*>(other.data()),
                     ConversionLookup::kKeyLength);
  Testing::ByteVector bits(1024, 0);
  for (int k = 0; k <= 16; k += 2) {
    const std::uint32_t w = LoadU32BE(d.bytes + k);
    bits[w & 1023] |= static_cast<std::uint8_t>(0x80u >> (d.bytes[k] >> 5));
  }
  Testing::WriteCassFileSet(s.temp, Testing::CassStreetKeyLine("62701", "", "MAIN", "ST", ""), {},
                            {{"USA5C104.MD", bits}});
  const UniString dir = Testing::Wide(s.temp.Root() + "/");
  if (s.manager.OpenCassAddressFile(dir, 0, true, false, false) != 0) {
    state.SkipWithError("no record file");
    return;
  }
  EmbeddedTables tables(&s.objects);
  tables.databasePath.AssignCString((s.temp.Root() + "/").c_str());
  std::int32_t cells[8];
  tables.AttachUsViews(&s.objects, &s.manager, nullptr, 1, false, true, cells);
  const auto* conversion =
      static_cast<const ConversionTables*>(tables.views[EmbeddedTables::kUsSlotIndexView].view);
  CassMatcher m(s.context, &s.region, &s.manager, nullptr, nullptr);
  m.m_pEmbeddedTables = &tables;
  s.p->Standard.PrimaryNumber.AssignCString("123");
  s.p->Standard.Parts.StreetName.SetCString("MAIN");
  s.p->Standard.Parts.StreetSuffix.SetCString("ST");
  const std::int64_t before = heap.count;
  std::uint8_t rewritten = 0;
  for (auto _ : state) {
    ConversionLookup lookup(s.context, nullptr, s.manager.GetCassAddressFile(0));
    if (lookup.Attach(conversion, s.p) == 0) {
      state.SkipWithError("no conversion tables");
      break;
    }
    rewritten |= RunConversionLookup(lookup, m);
    benchmark::DoNotOptimize(rewritten);
  }
  bench::ReportAllocations(state, heap, before);
  if (rewritten != 0) state.SkipWithError("converted");
}
BENCHMARK(BM_ConversionLookup);

// The engine over 62701 MAIN ST with every CASS file, 123 MAIN ST in the
// delivery-point table; one address object in CERTIFIED mode.
QV_HANDLE CertifiedObject() {
  static Testing::TempFiles temp;
  Testing::UsReferenceWriter w;
  w.AddAddresses(
      {{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"}});
  w.Write(temp, "USA5BI.MD");
  Testing::WriteCassFileSet(
      temp, Testing::CassStreetKeyLine("62701", "", "MAIN", "ST", ""), {},
      {{"USA5C113.MD", Testing::DeliveryPointBitTable(nullptr, {{"627011234", "123"}})}});
  const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"USA\" "
                             "Type=\"CERTIFIED\" Path=\"" + temp.Root() + "/\"/></SetConfig>";
  QV_HANDLE ao = 0;
  if (QV_Initialize(config.c_str(), nullptr, nullptr, nullptr) != 0 ||
      QV_GetAddressObject(&ao) != 0 ||
      QV_SetParametersXML(ao,
                          "<Parameters><Process Mode=\"CERTIFIED\" EnrichmentCASS=\"ON\"/>"
                          "<Input ForceCountryISO3=\"USA\"/></Parameters>",
                          0, nullptr) != 0) {
    return 0;
  }
  return ao;
}

void BM_CertifiedThroughProcess(benchmark::State& state) {
  static const QV_HANDLE ao = CertifiedObject();
  if (ao == 0) {
    state.SkipWithError("initialisation failed");
    return;
  }
  char status[16] = {};
  for (auto _ : state) {
    QV_SetInputAddressLine(ao, "DeliveryAddressLine", 1, "123 MAIN ST");
    QV_SetInputAddressLine(ao, "CountrySpecificLocalityLine", 1, "SPRINGFIELD IL 62701");
    QV_Process(ao);
    QV_GetResultEnrichmentDataParameter(ao, 1, "CASSStatus", status, sizeof status);
    QV_ClearData(ao);
  }
  if (std::string(status) != "ECA5") state.SkipWithError("not certified");
}
BENCHMARK(BM_CertifiedThroughProcess)->Unit(benchmark::kMicrosecond);

}  // namespace
