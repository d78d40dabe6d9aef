// Australian and New Zealand addresses through the C interface over the
// demonstration files (build/release/demo, or the folder QV_DEMO_DIR
// names): AUS5BI.MD and AUS5FC.MD with every Australian locality, and the
// New Zealand files.
//
// BM_OpenAustralianFiles: QV_Initialize with the Australian BATCH and
// FASTCOMPLETION files and QV_DeInitialize; the time of one iteration is
// the time to open them.
//
// BM_AusNzlAddress: one address per iteration, each thread with its own
// address object: input set, QV_Process, the process status read, data
// cleared. The argument picks the address: 0 AUS BATCH verified, 1 AUS
// BATCH corrected street and locality, 2 AUS BATCH roadside mail bag, 3 AUS
// FASTCOMPLETION, 4 NZL BATCH verified, 5 NZL BATCH corrected, 6 NZL
// FASTCOMPLETION, 7 NZL CERTIFIED (NZL5C1.MD), 8 AUS CERTIFIED (AUS5C1.MD
// with AUS5C2.MD). Run with one thread and with 16; reports addresses per
// second.
//
// BM_OpenAustralianCertifiedFiles: the same for the certified pair.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Quorvat5.h"

namespace {

std::string DemoDir() {
  if (const char* dir = std::getenv("QV_DEMO_DIR")) return std::string(dir) + "/";
  return QV_SOURCE_DIR "/build/release/demo/";
}

// The SetConfig text without its end tag: the country's BATCH and
// FASTCOMPLETION files; with `threads`, room for 16 threads and 32 address
// objects.
std::string Config(const char* country, bool threads = true) {
  const std::string dir = DemoDir();
  const char* general = threads ? "<General MaxThreadCount=\"16\" MaxAddressObjectCount=\"32\" "
                                  "MaxMemoryUsageMB=\"4096\"/>"
                                : "<General/>";
  return std::string("<SetConfig>") + general + "<DataBase CountryISO3=\"" + country +
         "\" Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/><DataBase CountryISO3=\"" + country +
         "\" Type=\"FASTCOMPLETION\" Path=\"" + dir + "\"/>";
}

void BM_OpenAustralianFiles(benchmark::State& state) {
  const std::string config = Config("AUS", false) + "</SetConfig>";
  for (auto _ : state) {
    if (QV_Initialize(config.c_str(), nullptr, nullptr, nullptr) != 0) {
      state.SkipWithError("the Australian demonstration files do not open (build demo_database)");
      return;
    }
    QV_DeInitialize();
  }
}
BENCHMARK(BM_OpenAustralianFiles)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenAustralianCertifiedFiles(benchmark::State& state) {
  const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"AUS\" Type=\"CERTIFIED\" "
                             "Path=\"" + DemoDir() + "\"/></SetConfig>";
  for (auto _ : state) {
    if (QV_Initialize(config.c_str(), nullptr, nullptr, nullptr) != 0) {
      state.SkipWithError("the Australian certified files do not open (build demo_database)");
      return;
    }
    QV_DeInitialize();
  }
}
BENCHMARK(BM_OpenAustralianCertifiedFiles)->Unit(benchmark::kMillisecond)->Iterations(10);

struct Case {
  const char* country;
  const char* mode;
  const char* pieces[4];  // address lines, or Element=value
};
const Case kCases[] = {
    {"AUS", "BATCH", {"12 George St", "Sydney NSW 2000"}},
    {"AUS", "BATCH", {"12 Gorge St", "Sydny NSW 2000"}},
    {"AUS", "BATCH", {"RMB 12", "Mansfield VIC 3722"}},
    {"AUS", "FASTCOMPLETION", {"Street=Colli", "Locality=Melbourne", "PostalCode=3000"}},
    {"NZL", "BATCH", {"12 Willis Street", "Wellington 6011"}},
    {"NZL", "BATCH", {"12 Wilis Street", "Welington 6011"}},
    {"NZL", "FASTCOMPLETION", {"Street=Lamb", "PostalCode=6011"}},
    {"NZL", "CERTIFIED", {"12 Willis Street", "Wellington 6011"}},
    {"AUS", "CERTIFIED", {"12 George St", "Sydney NSW 2000"}},
};

bool g_ready = false;

bool Cycle(QV_HANDLE ao, const Case& c) {
  std::uint32_t line = 1;
  for (const char* piece : c.pieces) {
    if (piece == nullptr) break;
    const char* eq = std::strchr(piece, '=');
    const QV_STATUS s =
        eq != nullptr ? QV_SetInputAddressElement(ao, std::string(piece, eq).c_str(), 1, nullptr, eq + 1)
                      : QV_SetInputAddressLine(ao, "FormattedAddressLine", line++, piece);
    if (s != 0) return false;
  }
  const QV_STATUS status = QV_Process(ao);
  char value[16];
  QV_GetResultParameter(ao, "ProcessStatus", value, sizeof value);
  benchmark::DoNotOptimize(value);
  return status == 0 && QV_ClearData(ao) == 0;
}

void BM_AusNzlAddress(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  if (state.thread_index() == 0) {
    const std::string config = Config("AUS") + Config("NZL").substr(Config("NZL").find("<DataBase")) +
                               "<DataBase CountryISO3=\"NZL\" Type=\"CERTIFIED\" Path=\"" + DemoDir() +
                               "\"/><DataBase CountryISO3=\"AUS\" Type=\"CERTIFIED\" Path=\"" +
                               DemoDir() + "\"/></SetConfig>";
    g_ready = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr) == 0;
  }
  QV_HANDLE ao = 0;
  const std::string xml = std::string("<Parameters><Process Mode=\"") + c.mode +
                          "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"" + c.country +
                          "\"/><Result Encoding=\"UTF-8\"/></Parameters>";
  // Threads start their loop together; the engine is up by then.
  bool ok = true;
  for (auto _ : state) {
    if (ao == 0) {
      ok = g_ready && QV_GetAddressObject(&ao) == 0 &&
           QV_SetParametersXML(ao, xml.c_str(), 0, nullptr) == 0;
    }
    if (!ok || !Cycle(ao, c)) {
      char message[512] = {};
      QV_GetExtendedErrorMsg(ao, message, sizeof message);
      state.SkipWithError((std::string("no engine over the demonstration files, or a call failed: ") +
                           message).c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
  // Every thread has left its loop here: thread 0 releases all address
  // objects and the engine.
  if (state.thread_index() == 0) {
    QV_ReleaseAllAddressObjects();
    QV_DeInitialize();
  }
}
BENCHMARK(BM_AusNzlAddress)->DenseRange(0, 8)->Threads(1)->Threads(16)->UseRealTime();

}  // namespace
