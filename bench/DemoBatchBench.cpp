// BATCH through the C interface over the US, Canadian, British, Japanese and
// Brazilian demonstration files (build/release/demo, written by the
// demo_database target), as a host runs it: input lines set, QV_Process, the
// process status read, data cleared. One address object per thread; the
// engine is initialised once.
//
// BM_DemoBatch/<address>/threads:N: the argument picks the address (0 a US
// street address, which takes the CASS path; 1 a Canadian street address;
// 2 a Canadian post-office box; 3 a British street address; 4 the same
// with a flat and a postcode written without its blank; 5 a Japanese
// address with its postal code, one line; 6 the same without the postal
// code; 7 a Brazilian street address; 8 a Brazilian highway address with
// its kilometre mark; 9 a Kyoto street address whose prefecture's first
// character is not a prefecture's, the worst Japanese case the fuzzing
// found: no town area's street is found, so the street words are looked up
// under every town area of the city; 10 the same with the prefecture
// written right; 11 a US street address with two letters of its street
// swapped, which the CASS run finds only in its alternates pass; 12 a US
// street address whose street the file does not hold, where every
// alternative of the alternates pass is looked up in vain). Reports
// addresses per second (items/s) over all threads.
//
// Run: cmake --build build/release --target demo_database bench_DemoBatchBench
//      build/release/bench_DemoBatchBench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Quorvat5.h"

namespace {

struct Address {
  const char* country;
  const char* lines[2];
};

const Address kAddresses[] = {
    {"USA", {"123 MAIN ST", "SPRINGFIELD IL 62701"}},
    {"CAN", {"150 QUEEN ST W", "TORONTO ON M5H 2N2"}},
    {"CAN", {"PO BOX 1234 STN ADELAIDE", "TORONTO ON M5W 1A1"}},
    {"GBR", {"12 HIGH STREET", "MANCHESTER M1 1AE"}},
    {"GBR", {"FLAT 3, 12 HIGH STREET", "MANCHESTER M11AE"}},
    {"JPN", {"\xE3\x80\x92" "100-0005 \xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\xE5\x8D\x83\xE4\xBB\xA3"
             "\xE7\x94\xB0\xE5\x8C\xBA\xE4\xB8\xB8\xE3\x81\xAE\xE5\x86\x85" "1-9-1",
             nullptr}},  // 〒100-0005 東京都千代田区丸の内1-9-1
    {"JPN", {"\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\xE5\x8D\x83\xE4\xBB\xA3\xE7\x94\xB0\xE5\x8C\xBA"
             "\xE4\xB8\xB8\xE3\x81\xAE\xE5\x86\x85" "1-9-1",
             nullptr}},  // 東京都千代田区丸の内1-9-1
    {"BRA", {"AV. PAULISTA 1000", "SAO PAULO - SP, 01310-100"}},
    {"BRA", {"ROD BR-116 KM 445", "REGISTRO - SP, 11900-000"}},
    {"JPN", {"\xE4\x9A\xAC\xE9\x83\xBD\xE5\xBA\x9C\xE4\xBA\xAC\xE9\x83\xBD\xE5\xB8\x82\xE4\xB8\xAD"
             "\xE4\xBA\xAC\xE5\x8C\xBA\xE5\xAF\xBA\xE7\x94\xBA\xE9\x80\x9A\xE5\xBE\xA1\xE6\xB1\xA0"
             "\xE4\xB8\x8A\xE3\x82\x8B\xE4\xB8\x8A\xE6\x9C\xAC\xE8\x83\xBD\xE5\xAF\xBA\xE5\x89\x8D"
             "\xE7\x94\xBA" "488",
             nullptr}},  // 䚬都府京都市中京区寺町通御池上る上本能寺前町488
    {"JPN", {"\xE4\xBA\xAC\xE9\x83\xBD\xE5\xBA\x9C\xE4\xBA\xAC\xE9\x83\xBD\xE5\xB8\x82\xE4\xB8\xAD"
             "\xE4\xBA\xAC\xE5\x8C\xBA\xE5\xAF\xBA\xE7\x94\xBA\xE9\x80\x9A\xE5\xBE\xA1\xE6\xB1\xA0"
             "\xE4\xB8\x8A\xE3\x82\x8B\xE4\xB8\x8A\xE6\x9C\xAC\xE8\x83\xBD\xE5\xAF\xBA\xE5\x89\x8D"
             "\xE7\x94\xBA" "488",
             nullptr}},  // 京都府京都市中京区寺町通御池上る上本能寺前町488
    {"USA", {"123 MIAN ST", "SPRINGFIELD IL 62701"}},
    {"USA", {"123 ELM ST", "SPRINGFIELD IL 62701"}},
};

// The engine over the demo folder's BATCH files of those countries; false when
// it cannot start (the folder not written yet).
bool Engine() {
  static const bool ok = [] {
    const std::string dir = QV_SOURCE_DIR "/build/release/demo/";
    const std::string config = "<SetConfig><General MaxThreadCount=\"16\" MaxAddressObjectCount=\"32\" "
                               "MaxMemoryUsageMB=\"2048\"/>"
                               "<DataBase CountryISO3=\"USA\" Type=\"BATCH_INTERACTIVE\" Path=\"" +
                               dir + "\"/><DataBase CountryISO3=\"USA\" Type=\"FASTCOMPLETION\" Path=\"" +
                               dir + "\"/><DataBase CountryISO3=\"CAN\" Type=\"BATCH_INTERACTIVE\" Path=\"" +
                               dir + "\"/><DataBase CountryISO3=\"GBR\" Type=\"BATCH_INTERACTIVE\" Path=\"" +
                               dir + "\"/><DataBase CountryISO3=\"JPN\" Type=\"BATCH_INTERACTIVE\" Path=\"" +
                               dir + "\"/><DataBase CountryISO3=\"BRA\" Type=\"BATCH_INTERACTIVE\" Path=\"" +
                               dir + "\"/></SetConfig>";
    return QV_Initialize(config.c_str(), nullptr, nullptr, nullptr) == 0;
  }();
  return ok;
}

bool Cycle(QV_HANDLE ao, const Address& a) {
  for (std::uint32_t i = 0; i < 2 && a.lines[i] != nullptr; ++i) {
    if (QV_SetInputAddressLine(ao, "FormattedAddressLine", i + 1, a.lines[i]) != 0) return false;
  }
  if (QV_Process(ao) != 0) return false;
  char value[16];
  QV_GetResultParameter(ao, "ProcessStatus", value, sizeof value);
  benchmark::DoNotOptimize(value);
  return QV_ClearData(ao) == 0;
}

void BM_DemoBatch(benchmark::State& state) {
  const Address& a = kAddresses[state.range(0)];
  QV_HANDLE ao = 0;
  const std::string parameters = std::string("<Parameters><Process Mode=\"BATCH\"/><Input Encoding=\"UTF-8\" "
                                             "DefaultCountryISO3=\"") +
                                 a.country + "\"/><Result Encoding=\"UTF-8\"/></Parameters>";
  if (!Engine() || QV_GetAddressObject(&ao) != 0 ||
      QV_SetParametersXML(ao, parameters.c_str(), 0, nullptr) != 0 || !Cycle(ao, a)) {
    state.SkipWithError("no engine over build/release/demo (build demo_database), or a call failed");
    return;
  }
  for (auto _ : state) {
    if (!Cycle(ao, a)) {
      state.SkipWithError("a call failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
  QV_ReleaseAddressObject(ao);
}
BENCHMARK(BM_DemoBatch)->DenseRange(0, 12)->Threads(1)->Threads(16)->UseRealTime();

}  // namespace
