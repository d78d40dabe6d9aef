// The quality sets processed by sixteen threads at once give the results of
// one thread: every address of the parse set (PARSE) and of the validation
// rows (their modes, over the demonstration files) is processed once on one
// address object, then again by sixteen threads on sixteen objects of one
// engine, each thread its own share of the addresses and its neighbour's;
// every result document must equal the one-thread document of its address.
// Under ThreadSanitizer (the tsan preset) the run must also be free of
// reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Quorvat5.h"
#include "bench/ParseCorpus.h"

namespace {

constexpr int kThreads = 16;

// One address of a set, as a host gives it.
struct Case {
  std::string where;       // file:line, for the report
  std::string parameters;  // the Parameters document
  qv_corpus::Address address;
};

std::string Parameters(const std::string& mode, const std::string& defaultCountry) {
  return "<Parameters><Process Mode=\"" + mode + "\"/><Input Encoding=\"UTF-8\"" +
         (defaultCountry.empty() ? "" : " DefaultCountryISO3=\"" + defaultCountry + "\"") +
         "/><Result Encoding=\"UTF-8\"/></Parameters>";
}

// The parse set: the corpus record before "=>" of every line.
void ReadParseSet(const std::string& path, std::vector<Case>& out) {
  std::ifstream in(path);
  std::string line;
  for (std::size_t n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t arrow = line.find("\t=>");
    Case c;
    c.where = path + ":" + std::to_string(n);
    std::string error;
    if (!qv_corpus::ParseRecord(line.substr(0, arrow), c.where + ": ", c.address, error)) {
      ADD_FAILURE() << error;
      continue;
    }
    c.parameters = qv_corpus::ParametersFor(c.address);
    out.push_back(std::move(c));
  }
}

// A validation row's input text: pieces separated by commas, "Name=value"
// for an element, anything else a formatted address line.
qv_corpus::Address ValidationInput(const std::string& text) {
  qv_corpus::Address a;
  a.kind = 'E';
  std::uint32_t line = 1;
  std::stringstream pieces(text);
  for (std::string piece; std::getline(pieces, piece, ',');) {
    piece.erase(0, std::min(piece.size(), piece.find_first_not_of(' ')));
    if (piece.empty()) continue;
    const std::size_t eq = piece.find('=');
    qv_corpus::Field f;
    if (eq != std::string::npos && eq > 0 &&
        piece.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") == eq) {
      f.name = piece.substr(0, eq);
      f.value = piece.substr(eq + 1);
    } else {
      f.name = "FormattedAddressLine";
      f.item = line++;
      f.value = piece;
    }
    a.fields.push_back(f);
  }
  return a;
}

bool IsMode(const std::string& s) {
  return s == "BATCH" || s == "INTERACTIVE" || s == "FASTCOMPLETION" || s == "CERTIFIED";
}

// The validation rows: every *.tsv of the folder (and its sub-folders) whose
// rows start with a mode, the input in the seventh field. The country is the ISO3 code
// the file's name ends with (validation_cases_FRA.tsv), DEU for any other name.
void ReadValidationRows(const std::string& folder, std::vector<Case>& out) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file() && e.path().extension() == ".tsv") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    std::string country = "DEU";
    const std::string prefix = "validation_cases_";
    if (name.size() == prefix.size() + 7 && name.compare(0, prefix.size(), prefix) == 0 &&
        std::all_of(name.begin() + prefix.size(), name.begin() + prefix.size() + 3,
                    [](char ch) { return ch >= 'A' && ch <= 'Z'; })) {
      country = name.substr(prefix.size(), 3);
    }
    std::ifstream in(file);
    std::string line;
    for (std::size_t n = 1; std::getline(in, line); ++n) {
      if (line.empty() || line[0] == '#') continue;
      const std::vector<std::string> f = qv_corpus::SplitTabs(line);
      if (f.empty() || !IsMode(f[0])) continue;
      // Mode, status class, street, number, postal code, locality, input.
      if (f.size() < 7 || f[6].empty()) continue;
      const std::size_t input = 6;
      Case c;
      c.where = file.string() + ":" + std::to_string(n);
      c.parameters = Parameters(f[0], country);
      c.address = ValidationInput(f[input]);
      out.push_back(std::move(c));
    }
  }
}

// The configuration: sixteen threads and objects, and every demonstration
// file found as a database of its type; the certified files (XXX5C1.MD,
// the US set from USA5C101.MD) first, as the US set is opened only so.
std::string Config() {
  namespace fs = std::filesystem;
  std::string certified, bases;
  const fs::path demo = QV_DEMO_DATABASE_DIR;
  if (fs::is_directory(demo)) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(demo)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
      const bool isCertified = (n.size() == 9 && n.substr(3) == "5C1.MD") || n == "USA5C101.MD";
      if (!isCertified && (n.size() != 9 || (n.substr(3) != "5BI.MD" && n.substr(3) != "5FC.MD"))) {
        continue;
      }
      const std::string type = isCertified             ? "CERTIFIED"
                               : n.substr(3) == "5BI.MD" ? "BATCH_INTERACTIVE"
                                                         : "FASTCOMPLETION";
      (isCertified ? certified : bases) += "<DataBase CountryISO3=\"" + n.substr(0, 3) + "\" Type=\"" +
                                           type + "\" Path=\"" + demo.string() + "/\"/>";
    }
  }
  bases = certified + bases;
  return "<SetConfig><General MaxThreadCount=\"" + std::to_string(kThreads) +
         "\" MaxAddressObjectCount=\"" + std::to_string(kThreads) +
         "\" MaxMemoryUsageMB=\"2048\"/>" + bases + "</SetConfig>";
}

// Processes one case on `ao`: the result document, or the failing call.
std::string Process(QV_HANDLE ao, const Case& c, std::vector<char>& buffer) {
  std::string out;
  if (QV_ClearData(ao) != 0) return "clear failed";
  const QV_STATUS p = QV_SetParametersXML(ao, c.parameters.c_str(), 0, nullptr);
  if (p > 899) return "parameters " + std::to_string(p);
  out = qv_corpus::SetInput(ao, c.address);
  out += "|process " + std::to_string(QV_Process(ao)) + "|";
  const QV_STATUS x = QV_GetResultXML(ao, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
  out += x == 0 ? std::string(buffer.data()) : "xml " + std::to_string(x);
  return out;
}

TEST(ThreadedQualitySets, SixteenThreadsGiveTheResultsOfOne) {
  std::vector<Case> cases;
  ReadParseSet(QV_PARSE_QUALITY_SET, cases);
  const std::size_t parseCount = cases.size();
  ReadValidationRows(QV_VALIDATION_DIR, cases);
  ASSERT_GT(parseCount, 500u) << "cannot read " << QV_PARSE_QUALITY_SET;
  ASSERT_GT(cases.size() - parseCount, 100u) << "cannot read the rows of " << QV_VALIDATION_DIR;

  const std::string config = Config();
  const QV_STATUS init = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(init == 0 || init == 900) << init << " " << QV_GetErrorMsg(init);

  std::vector<std::string> alone(cases.size());
  {
    QV_HANDLE ao = 0;
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
    std::vector<char> buffer(1 << 18);
    for (std::size_t i = 0; i < cases.size(); ++i) alone[i] = Process(ao, cases[i], buffer);
    ASSERT_EQ(QV_ReleaseAddressObject(ao), 0);
  }
  // The comparison means something only when the addresses were processed.
  std::size_t processed = 0;
  for (const std::string& r : alone) {
    if (r.find("|process 0|<") != std::string::npos) ++processed;
  }
  ASSERT_GE(processed * 10, cases.size() * 9) << "most addresses must process: " << alone[0];

  // Thread t takes the cases i with i % 16 == t, then those of thread t + 1,
  // so that every case runs twice, on two objects, while the others work.
  std::vector<std::vector<std::string>> together(kThreads);
  std::atomic<int> failures{0};
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      QV_HANDLE ao = 0;
      if (QV_GetAddressObject(&ao) != 0) {
        ++failures;
        return;
      }
      ++ready;
      while (ready.load() < kThreads) std::this_thread::yield();
      std::vector<char> buffer(1 << 18);
      for (int share : {t, (t + 1) % kThreads}) {
        for (std::size_t i = static_cast<std::size_t>(share); i < cases.size(); i += kThreads) {
          together[t].push_back(Process(ao, cases[i], buffer));
        }
      }
      if (QV_ReleaseAddressObject(ao) != 0) ++failures;
    });
  }
  for (std::thread& th : threads) th.join();
  ASSERT_EQ(failures.load(), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);

  int differing = 0;
  for (int t = 0; t < kThreads; ++t) {
    std::size_t k = 0;
    for (int share : {t, (t + 1) % kThreads}) {
      for (std::size_t i = static_cast<std::size_t>(share); i < cases.size(); i += kThreads, ++k) {
        ASSERT_LT(k, together[t].size());
        if (together[t][k] != alone[i] && ++differing <= 5) {
          ADD_FAILURE() << cases[i].where << " on thread " << t << ":\n  alone:    " << alone[i]
                        << "\n  together: " << together[t][k];
        }
      }
    }
  }
  EXPECT_EQ(differing, 0) << "results that differ from the one-thread run";
}

}  // namespace
