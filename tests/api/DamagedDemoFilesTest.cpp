// Damaged reference files as users may hold them: every demonstration file
// (build/<preset>/demo) is copied truncated, with bits flipped and with
// blocks swapped, and the engine is started on the damaged copy and
// processes a few addresses of the file's country in the modes of its type.
// Starting must answer OK or a documented warning or error about the file;
// a process on an engine that started must answer 0 with a ProcessStatus,
// or a documented error; nothing may crash or hang (CTest's timeout).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "Quorvat5.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One way of damaging a file, deterministic in its seed.
struct Damage {
  const char* name;
  std::vector<char> (*apply)(const std::vector<char>& file, std::uint32_t seed);
};

std::vector<char> TruncatedTo(const std::vector<char>& f, std::size_t n) {
  return std::vector<char>(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(std::min(n, f.size())));
}

// Bits flipped: a few in the first KiB (the header and the first tables),
// more across the whole file.
std::vector<char> FlipBits(const std::vector<char>& f, std::uint32_t seed) {
  std::vector<char> out(f);
  if (out.empty()) return out;
  std::mt19937 random(seed);
  const std::size_t head = std::min<std::size_t>(1024, out.size());
  for (int i = 0; i < 4; ++i) out[random() % head] ^= static_cast<char>(1u << (random() % 8));
  for (int i = 0; i < 64; ++i) out[random() % out.size()] ^= static_cast<char>(1u << (random() % 8));
  return out;
}

// Two blocks of 4 KiB (or of an eighth of a smaller file) swapped.
std::vector<char> SwapBlocks(const std::vector<char>& f, std::uint32_t seed) {
  std::vector<char> out(f);
  const std::size_t block = std::min<std::size_t>(4096, out.size() / 8);
  if (block == 0) return out;
  std::mt19937 random(seed);
  const std::size_t blocks = out.size() / block;
  const std::size_t a = random() % blocks;
  std::size_t b = random() % blocks;
  if (b == a) b = (a + 1) % blocks;
  std::swap_ranges(out.begin() + static_cast<std::ptrdiff_t>(a * block),
                   out.begin() + static_cast<std::ptrdiff_t>((a + 1) * block),
                   out.begin() + static_cast<std::ptrdiff_t>(b * block));
  return out;
}

const Damage kDamages[] = {
    {"empty", [](const std::vector<char>& f, std::uint32_t) { return TruncatedTo(f, 0); }},
    {"cut in the header", [](const std::vector<char>& f, std::uint32_t) { return TruncatedTo(f, 48); }},
    {"cut after 4 KiB", [](const std::vector<char>& f, std::uint32_t) { return TruncatedTo(f, 4096); }},
    {"cut in half", [](const std::vector<char>& f, std::uint32_t) { return TruncatedTo(f, f.size() / 2); }},
    {"last byte cut", [](const std::vector<char>& f, std::uint32_t) {
       return TruncatedTo(f, f.empty() ? 0 : f.size() - 1);
     }},
    {"bits flipped", FlipBits},
    {"blocks swapped", SwapBlocks},
};
// Seeds of the random damages; each makes another copy.
constexpr std::uint32_t kSeeds[] = {1, 2, 3, 4, 5, 6};

struct FileType {
  const char* suffix;
  const char* type;
  std::vector<const char*> modes;
};
const FileType kTypes[] = {
    {"5BI.MD", "BATCH_INTERACTIVE", {"BATCH", "INTERACTIVE"}},
    {"5FC.MD", "FASTCOMPLETION", {"FASTCOMPLETION"}},
};
// A country's certified files are opened together: the US set USA5C101.MD
// to USA5C128.MD beside the country's batch file, the Australian pair
// AUS5C1.MD and AUS5C2.MD. A damaged one is tested among its undamaged
// siblings.
const FileType kCertifiedSet = {"5CN.MD", "CERTIFIED", {"CERTIFIED"}};

bool IsCertifiedSetMember(const std::string& name) {
  if (name.size() < 9 || name.compare(3, 2, "5C") != 0 || name.compare(name.size() - 3, 3, ".MD") != 0) {
    return false;
  }
  for (std::size_t i = 5; i + 3 < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

const FileType* TypeOf(const std::string& name) {
  if (IsCertifiedSetMember(name)) return &kCertifiedSet;
  for (const FileType& t : kTypes) {
    if (name.size() == 3 + std::string(t.suffix).size() && name.substr(3) == t.suffix) return &t;
  }
  return nullptr;
}

// A few addresses per country that reach the files' tables: postal code,
// locality and street lookups. Other countries get a line of digits and
// words.
std::vector<std::string> Addresses(const std::string& country) {
  if (country == "DEU") {
    return {"Chausseestraße 10|10115 Berlin", "Leopoldstr. 50|München", "SCHILDERGASSE 20|50667 KÖLN"};
  }
  if (country == "FRA") {
    return {"12 RUE DE LA PAIX|75002 PARIS", "5 RUE DES LILAS|ANTONY", "AVENUE DES CHAMPS ELYSEES|75008"};
  }
  if (country == "AUS") {
    return {"12 George St|Sydney NSW 2000", "PO Box 100|Melbourne VIC 3001", "Paddington NSW 2021|"};
  }
  if (country == "NZL") {
    return {"12 Willis Street|Wellington 6011", "310 Riccarton Road|Christchurch 8041", "PO Box 5|Auckland"};
  }
  if (country == "USA") {
    return {"123 MAIN ST|SPRINGFIELD IL 62701", "PO BOX 100|SPRINGFIELD IL 62705", "ATLANTA, GA 30303|"};
  }
  if (country == "CAN") {
    return {"100 KING ST W|TORONTO ON M5V 2T6", "PO BOX 100 STN A|TORONTO ON", "MONTREAL QC H2X 1K4|"};
  }
  if (country == "GBR") {
    return {"12 HIGH STREET|MANCHESTER M1 1AE", "FLAT 3, 12 HIGH STREET|MANCHESTER M11AE", "PO BOX 123|MANCHESTER M60 1AA"};
  }
  if (country == "BRA") {
    return {"AV. PAULISTA 1000|SAO PAULO - SP, 01310-100", "ROD BR-116 KM 445|REGISTRO - SP, 11900-000",
            "Rua Chile 10, Centro|Salvador - BA"};
  }
  if (country == "JPN") {
    return {"〒100-0005|東京都千代田区丸の内1-9-1", "大阪府大阪市北区梅田|", "100-0005|"};
  }
  return {"1 MAIN STREET|1000 TOWN"};
}

// Statuses QV_Initialize may answer on a damaged file: OK, the warnings of a
// corrupt, missing or unsupported file, an extra US certified file that did
// not open (902, 903), no database opened.
const std::set<QV_STATUS> kStartStatuses = {0, 3, 4, 5, 6, 900, 901, 902, 903, 1500, 1501, 1503};
// Statuses QV_SetParametersXML may answer for a mode whose file was refused.
const std::set<QV_STATUS> kParameterStatuses = {1701};
// Statuses QV_Process may answer on an engine that started: OK, a corrupt or
// unsupported file met during the run, a country without a usable file, and
// the critical error of a checked view of the file that refused an index
// read from damaged data (its extended message names the check).
const std::set<QV_STATUS> kProcessStatuses = {0, 1500, 1501, 1503, 1700, 1701, -10001};

// How often each status came, printed at the end for the log.
std::map<std::string, int> g_seen;

std::string Extended(QV_HANDLE h) {
  char buffer[2048] = {};
  QV_GetExtendedErrorMsg(h, buffer, sizeof buffer);
  return buffer;
}

// Starts the engine on `folder` holding the one file; processes every
// address in every mode. Failures name `what`.
void RunOn(const fs::path& folder, const std::string& country, const FileType& type,
           const std::string& what) {
  const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"" + country +
                             "\" Type=\"" + type.type + "\" Path=\"" + folder.string() +
                             "/\"/></SetConfig>";
  const QV_STATUS start = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
  ++g_seen["QV_Initialize " + std::to_string(start)];
  EXPECT_TRUE(kStartStatuses.count(start)) << what << ": QV_Initialize " << start << " "
                                           << QV_GetErrorMsg(start);
  if (start >= 1000) return;
  // Every object back and the engine down, whatever failed below.
  struct Stop {
    ~Stop() {
      QV_ReleaseAllAddressObjects();
      QV_DeInitialize();
    }
  } stop;
  QV_HANDLE ao = 0;
  ASSERT_EQ(QV_GetAddressObject(&ao), 0) << what;
  for (const char* mode : type.modes) {
    const std::string parameters = std::string("<Parameters><Process Mode=\"") + mode +
                                   "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"" +
                                   country + "\"/><Result Encoding=\"UTF-8\"/></Parameters>";
    QV_ClearData(ao);
    const QV_STATUS set = QV_SetParametersXML(ao, parameters.c_str(), 0, nullptr);
    EXPECT_TRUE(set <= 899 || kParameterStatuses.count(set))
        << what << ", " << mode << ": QV_SetParametersXML " << set << " " << QV_GetErrorMsg(set)
        << " " << Extended(ao) << " (QV_Initialize " << start << ")";
    if (set > 899) continue;
    for (const std::string& address : Addresses(country)) {
      QV_ClearData(ao);
      const std::size_t bar = address.find('|');
      QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, address.substr(0, bar).c_str());
      QV_SetInputAddressLine(ao, "FormattedAddressLine", 2, address.substr(bar + 1).c_str());
      const QV_STATUS s = QV_Process(ao);
      ++g_seen["QV_Process " + std::to_string(s)];
      EXPECT_TRUE(kProcessStatuses.count(s))
          << what << ", " << mode << " \"" << address << "\": QV_Process " << s << " "
          << QV_GetErrorMsg(s) << " " << Extended(ao);
      if (s != 0) continue;
      char status[64] = {};
      EXPECT_EQ(QV_GetResultParameter(ao, "ProcessStatus", status, sizeof status), 0) << what;
      EXPECT_NE(status[0], 0) << what << ", " << mode << " \"" << address << "\": no ProcessStatus";
    }
  }
  EXPECT_EQ(QV_ReleaseAddressObject(ao), 0) << what;
}

TEST(DamagedDemoFiles, EveryDamageGivesADocumentedStatus) {
  const fs::path demo = QV_DEMO_DATABASE_DIR;
  std::vector<fs::path> files;
  if (fs::is_directory(demo)) {
    for (const auto& e : fs::directory_iterator(demo)) {
      if (e.path().extension() == ".MD") files.push_back(e.path());
    }
  }
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << "no demonstration file in " << demo;
  const fs::path scratch = fs::temp_directory_path() / ("qv-damaged-" + std::to_string(getpid()));
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    const FileType* type = TypeOf(name);
    if (type == nullptr) continue;
    const std::string country = name.substr(0, 3);
    std::vector<fs::path> siblings;
    if (type == &kCertifiedSet) {
      for (const fs::path& other : files) {
        const std::string o = other.filename().string();
        if (o != name && o.compare(0, 3, country) == 0 && (IsCertifiedSetMember(o) || o.substr(3) == "5BI.MD")) {
          siblings.push_back(other);
        }
      }
    }
    const std::vector<char> original = ReadFile(file);
    ASSERT_FALSE(original.empty()) << name;
    for (const Damage& d : kDamages) {
      const bool seeded = d.apply == FlipBits || d.apply == SwapBlocks;
      for (std::uint32_t seed : kSeeds) {
        if (!seeded && seed != kSeeds[0]) break;
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        for (const fs::path& other : siblings) fs::copy_file(other, scratch / other.filename());
        WriteFile(scratch / name, d.apply(original, seed));
        RunOn(scratch, country, *type,
              name + " " + d.name + (seeded ? " (seed " + std::to_string(seed) + ")" : ""));
      }
    }
  }
  fs::remove_all(scratch);
  for (const auto& [what, count] : g_seen) std::printf("%s: %d times\n", what.c_str(), count);
}

// A file cut short while the engine runs on it (no preloading: the keyed
// indexes' first levels are mapped on demand). The next addresses must come
// back with the critical error of a failed read, as the file reads report a
// short file, not fault (SIGBUS) on the mapping past the file's new end.
TEST(DamagedDemoFiles, FileCutShortWhileRunningReportsTheFailedRead) {
  const fs::path source = fs::path(QV_DEMO_DATABASE_DIR) / "DEU5BI.MD";
  ASSERT_TRUE(fs::exists(source)) << source;
  const fs::path scratch = fs::temp_directory_path() / ("qv-shortened-" + std::to_string(getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  fs::copy_file(source, scratch / "DEU5BI.MD");
  const std::string config =
      "<SetConfig><General PreloadingMethod=\"MAP\"/><DataBase CountryISO3=\"DEU\" "
      "Type=\"BATCH_INTERACTIVE\" PreloadingType=\"NONE\" Path=\"" +
      scratch.string() + "/\"/></SetConfig>";
  ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0);
  QV_HANDLE ao = 0;
  ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  ASSERT_EQ(QV_SetParametersXML(ao,
                                "<Parameters><Process Mode=\"BATCH\"/><Input Encoding=\"UTF-8\" "
                                "DefaultCountryISO3=\"DEU\"/><Result Encoding=\"UTF-8\"/></Parameters>",
                                0, nullptr),
            0);
  auto process = [ao](const char* line1, const char* line2) {
    QV_ClearData(ao);
    QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, line1);
    QV_SetInputAddressLine(ao, "FormattedAddressLine", 2, line2);
    return QV_Process(ao);
  };
  ASSERT_EQ(process("Unter den Linden 77", "10117 Berlin"), 0);
  char status[64] = {};
  ASSERT_EQ(QV_GetResultParameter(ao, "ProcessStatus", status, sizeof status), 0);
  EXPECT_EQ(status[0], 'V') << status;
  // Only the header block is left: every table lies past the end.
  ASSERT_EQ(truncate((scratch / "DEU5BI.MD").c_str(), 12288), 0);
  for (const char* street : {"Unter den Linden 77", "Chausseestraße 10"}) {
    // The critical error of a failed file operation, naming the read.
    const QV_STATUS s = process(street, "10117 Berlin");
    EXPECT_EQ(s, -9901) << street << ": QV_Process " << s << " " << QV_GetErrorMsg(s) << " "
                        << Extended(ao);
    EXPECT_NE(Extended(ao).find("DEU5BI.MD"), std::string::npos) << Extended(ao);
  }
  EXPECT_EQ(QV_ReleaseAddressObject(ao), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);
  fs::remove_all(scratch);
}

}  // namespace
