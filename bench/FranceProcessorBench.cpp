// French addresses through the C interface, as a host runs them: input line
// set, QV_Process, the process status read, data cleared. The reference is
// the demonstration file demo/FRA5BI.MD when QV_FRA_DEMO names its folder
// (every commune of France), else the small French fixture
// (tests/support/refdb/FrenchReference.h).
//
// BM_FrenchAddress: the argument picks the address: 0 a CERTIFIED match
// with a repetition suffix, 1 a misspelt locality (BATCH), 2 a street the
// reference does not hold (BATCH), 3 a street name with two letters
// swapped (BATCH; found through the edge keys of the name's words). Reports addresses per second, heap
// blocks per address ("allocs") and the median and 99th percentile of
// QV_Process in microseconds.
//
// BM_DependentLocalitySearch: the dependent-locality search over a postal
// code that links the argument's number of other localities, each a
// reading under the matched locality whose second locality is not the
// input's (no reading is adopted: every id is matched). Heap blocks per
// search as "allocs", the ids matched as "ids".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "bench/MallocCounter.h"
#include "processors/countries/fra/CountryProcessorFRA.h"
#include "processors/terms/TermTextRoles.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/FrenchReference.h"
#include "text/constants/CountryIndex.h"

namespace {

struct Case {
  const char* line;
  const char* mode;
};
const Case kCases[] = {
    {"12BIS RUE DE LA PAIX, 75002 PARIS, FRANCE", "CERTIFIED"},
    {"10 RUE DE LA PAIX, 75002 PARSI, FRANCE", "BATCH"},
    {"10 RUE INCONNUE, 75002 PARIS, FRANCE", "BATCH"},
    {"100 AVENUE DES CHAMSP ELYSEES, 75008 PARIS, FRANCE", "BATCH"},
};

struct Engine {
  QV::Testing::TempFiles temp;
  QV_HANDLE ao = 0;
  bool ok = false;
};

Engine& Shared() {
  static Engine* engine = [] {
    auto* e = new Engine;
    std::string dir;
    if (const char* demo = std::getenv("QV_FRA_DEMO")) {
      dir = std::string(demo) + "/";
    } else {
      const std::string path = QV::Testing::FrenchReference().Write(e->temp, "FRA5BI.MD");
      dir = path.substr(0, path.size() - std::string("FRA5BI.MD").size());
    }
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"FRA\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    e->ok = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr) == 0 &&
            QV_GetAddressObject(&e->ao) == 0;
    return e;
  }();
  return *engine;
}

bool Cycle(QV_HANDLE ao, const char* line) {
  if (QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, line) != 0) return false;
  const QV_STATUS status = QV_Process(ao);
  char value[16];
  QV_GetResultParameter(ao, "ProcessStatus", value, sizeof value);
  benchmark::DoNotOptimize(value);
  return status == 0 && QV_ClearData(ao) == 0;
}

void BM_FrenchAddress(benchmark::State& state) {
  Engine& e = Shared();
  const Case& c = kCases[state.range(0)];
  const std::string xml = std::string("<Parameters><Process Mode=\"") + c.mode +
                          "\"/><Input Encoding=\"UTF-8\"/><Result Encoding=\"UTF-8\"/></Parameters>";
  if (!e.ok || QV_SetParametersXML(e.ao, xml.c_str(), 0, nullptr) != 0 || !Cycle(e.ao, c.line)) {
    state.SkipWithError("no engine over the French reference, or a call failed");
    return;
  }
  std::vector<double> micros;
  micros.reserve(1 << 20);
  std::uint64_t mallocs = 0;
  for (auto _ : state) {
    const std::uint64_t before = t_mallocs;
    const auto start = std::chrono::steady_clock::now();
    if (!Cycle(e.ao, c.line)) {
      state.SkipWithError("a call failed");
      return;
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    mallocs += t_mallocs - before;
    if (micros.size() < micros.capacity()) micros.push_back(us);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(mallocs), benchmark::Counter::kAvgIterations);
  if (!micros.empty()) {
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  }
}
BENCHMARK(BM_FrenchAddress)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

class BenchFra : public QV::CountryProcessorFRA {
 public:
  using CountryProcessorFRA::CountryProcessorFRA;
  using CountryProcessorFRA::m_candidateSets;
  using CountryProcessorFRA::m_inputTermRows;
  using CountryProcessorFRA::m_matchState;
  using CountryProcessorFRA::MatchSearchTerms;
};

QV::UniString Latin1(QV::ZBRL::Allocator* allocator, const char* text) {
  QV::UniString out(allocator);
  out.AssignLatin1(text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)));
  return out;
}

void BM_DependentLocalitySearch(benchmark::State& state) {
  using namespace QV;
  const auto others = static_cast<std::uint32_t>(state.range(0));
  Testing::TempFiles temp;
  Testing::ReferenceDataWriter w;
  Testing::SetFrenchSettings(w);
  std::vector<std::uint32_t> linked{w.AddLookupString(0, "_MARNE LA VALLEE__\xA4L11111")};
  for (std::uint32_t i = 0; i < others; ++i) {
    linked.push_back(w.AddLookupString(
        0, "_MARNE LA VALLEE__|_PLACE " + std::to_string(i) + "__\xA4L11111|L21111"));
  }
  w.AddLookupString(2, "77185\xA4" "001");
  const std::uint32_t record = w.AddIdRecord(linked, {}, {});
  const std::string path = w.Write(temp, "FRA5BI.MD");
  ZBRL::HeapManager files(16u << 20, "Files");
  ZBRL::DatabaseFileRef ref(&files);
  ZBRL::DatabaseFile::Open(ref, &files, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile database(&files, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816},
                               false, false, false, 20u, "1;FRA");
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.parse.AppendNew();
  BenchFra p(s.Arguments(&heap, Country::kFRA, kProcessBatch, &database));
  const char* inputs[] = {"MARNE LA VALLEE", "LOGNES"};
  for (std::int64_t level = 1; level <= 2; ++level) {
    InputTerm& t = p.m_inputTermRows[kTermLocality].AppendNew();
    for (UniString* text : {&TermText(t), &FullText(t), &NormalizedText(t), &NormalizedKey(t)}) {
      *text = Latin1(&heap, inputs[level - 1]);
    }
    t.m_i64Level = level;
    SetBit(t.m_bsCandidates, 0);
  }
  p.m_matchState.Reset();
  p.MatchSearchTerms(linked[0], false);
  p.m_matchState.m_emPostalCode.m_i32Index = 1;
  WordHit& group = p.m_candidateSets.PostalCodeHits().AppendNew();
  group.ids.Append(StoredIdOf(1));
  group.subIds.Append(StoredIdOf(record));
  MatchState m(&heap, p.m_matchState);
  CandidateReference reference(&heap);
  std::uint64_t ids = 0;
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    ids = p.SearchBetterDependentLocality(group, m, reference);
    benchmark::DoNotOptimize(ids);
  }
  bench::ReportAllocations(state, heap, before);
  state.counters["ids"] = static_cast<double>(ids);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DependentLocalitySearch)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
