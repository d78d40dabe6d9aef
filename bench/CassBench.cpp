// Benchmarks of the CASS run: BATCH and CERTIFIED per address over written
// US reference data with 10, 100 and 1,000 reference ids in the address's
// ZIP code (each run on a fresh 64 MiB context, as a request gets one), and
// the evaluation of one reference street record.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "refdata/DatabaseInfo.h"
#include "refdata/DatabaseManager.h"
#include "tests/support/usa/UsReferenceWriter.h"
#include "text/constants/CountryIndex.h"
#include "usa/CassProcessor.h"
#include "usa/EmbeddedTables.h"
#include "usa/matcher/CassMatcher.h"

namespace {

using namespace QV;

// Times the CASS run at two depths over reference data that is written and opened once per size
// and then reused. A whole run goes through RunOnce, which builds a context and a processor, sets
// the two input lines, runs and tears everything down again, so all of that is in the time. The
// record benchmark keeps one processor and one matcher for all its iterations and times only the
// evaluation with its output object.
const EmbeddedTables* const* Tables() {
  static EmbeddedTables tables(ZBRL::GetDefaultAllocator());
  static const EmbeddedTables* pointer = &tables;
  return &pointer;
}

// A US database of `streets` streets in ZIP 62701, MAIN ST among them.
struct Fixture {
  // MAIN ST counts as the first street, so the loop starts at 1: for 10 streets it adds STREET 1
  // to STREET 9. The number 123 used by RunOnce lies within MAIN's range 101~199.
  explicit Fixture(int streets) {
    Testing::UsReferenceWriter w;
    std::vector<Testing::UsReferenceWriter::Address> addresses;
    addresses.push_back(
        {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"});
    for (int k = 1; k < streets; ++k) {
      addresses.push_back({"62701", "SPRINGFIELD", "IL", "", "STREET " + std::to_string(k), "AVE",
                           "", "1~99", 4000, 4099, 'S', "C002"});
    }
    w.AddAddresses(addresses);
    w.Write(temp, "USA5BI.MD");
    manager.Construct(&objects, &objects, false);
    manager.OpenEntry(Testing::Wide(temp.Root() + "/"), Country::kUSA, kDatabaseBatchInteractive,
                      true, true, true);
  }
  // Runs before the members are destroyed, so the heap that the manager was constructed on still
  // exists at this point.
  ~Fixture() { manager.Destroy(); }
  Testing::TempFiles temp;
  ZBRL::HeapManager objects{256u << 20, "Objects"};
  DatabaseManager manager;
};

// Builds a fixture on first use and keeps it until the program ends. Sizes share slots by range:
// after a call with 100, a call with 50 also lands in slot 1 and gets the fixture of 100 streets.
Fixture& FixtureOf(int streets) {
  static std::unique_ptr<Fixture> fixtures[4];
  const int slot = streets <= 10 ? 0 : streets <= 100 ? 1 : 2;
  if (!fixtures[slot]) fixtures[slot] = std::make_unique<Fixture>(streets);
  return *fixtures[slot];
}

void RunOnce(Fixture& f, bool certified) {
  ZBRL::MemoryRegion context = ZBRL::MemoryRegion::ConstructFromHeap(64u << 20, "Context");
  // The processor lives inside the context, so it has to be destructed before the context leaves
  // scope.
  void* storage = ZBRL::Allocate(&context, sizeof(CassProcessor));
  CassProcessor* p = CassProcessor::Construct(storage, &context, 1);
  p->CertifiedMode = certified ? 1 : 0;
  p->Input.DeliveryLine.AssignCString("123 MAIN ST");
  p->Input.LastLine.AssignCString("SPRINGFIELD IL 62701");
  RunCassInResultRegion(&context, &f.manager, nullptr, Tables(), *p);
  // Reads the first candidate without testing for one, so the input must be an address for which
  // the run produces a candidate.
  benchmark::DoNotOptimize(p->Candidates[0]->Zip4.Get().GetLength());
  CassProcessor::Destruct({&context, p});
}

void BM_CassRun(benchmark::State& state, bool certified) {
  // Fetched before the loop, which keeps writing and opening the database out of the timing.
  Fixture& f = FixtureOf(static_cast<int>(state.range(0)));
  for (auto _ : state) RunOnce(f, certified);
}
void BM_Batch(benchmark::State& state) { BM_CassRun(state, false); }
void BM_Certified(benchmark::State& state) { BM_CassRun(state, true); }
BENCHMARK(BM_Batch)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Certified)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EvaluateReferenceRecord(benchmark::State& state) {
  Fixture& f = FixtureOf(10);
  ZBRL::MemoryRegion context = ZBRL::MemoryRegion::ConstructFromHeap(64u << 20, "Context");
  ZBRL::MemoryRegion region = ZBRL::MemoryRegion::ConstructFromHeap(32u << 20, "CASS Result");
  void* storage = ZBRL::Allocate(&context, sizeof(CassProcessor));
  CassProcessor* p = CassProcessor::Construct(storage, &context, 1);
  // The parsed and the standard form get the same street, and JoinStreet follows once name and
  // suffix are set.
  for (UsAddressParts* parts : {&p->Parsed.Parts, &p->Standard.Parts}) {
    parts->StreetName.SetCString("MAIN");
    parts->StreetSuffix.SetCString("STREET");
    parts->JoinStreet();
  }
  {
    // The inner block ends the matcher's life before the processor and the two regions it was
    // given go away.
    CassMatcher matcher(&context, &region, &f.manager, nullptr, nullptr);
    std::uint32_t id = 1;
    for (auto _ : state) {
      UsAddressParts out(&context);
      std::int32_t status = 0;
      benchmark::DoNotOptimize(matcher.EvaluateReferenceRecord(*p, id, &status, &out, 0));
      // Cycles through 1 to 10, as many ids as the fixture has addresses: 9 gives 10, and 10 gives
      // 10 % 10 + 1 = 1, so 0 is never passed.
      id = id % 10 + 1;
    }
  }
  CassProcessor::Destruct({&context, p});
}
BENCHMARK(BM_EvaluateReferenceRecord);

}  // namespace
