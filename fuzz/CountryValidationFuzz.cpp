// Fuzz target: the country processors as a host runs them, through the C
// interface on the demonstration files (build/<preset>/demo, written by the
// demo_database target; QV_DEMO_DIR names another folder). The first byte
// picks a country of kCountries; the rest is the address in the form of the
// validation rows: pieces separated by commas, "Name=value" an input
// element, any other piece the next formatted address line. The first byte
// also picks the mode (byte / 9 % 4: BATCH, INTERACTIVE, FASTCOMPLETION,
// CERTIFIED); the address runs in that mode where the country's files allow
// it (BATCH and INTERACTIVE over its 5BI file, FASTCOMPLETION over 5FC,
// CERTIFIED over its certified file 5C1, or the US set from 5C101, where it
// has one, else over 5BI), UTF-8 in and out, on an address object kept
// across inputs and again on a fresh one; in a mode the country lacks it
// does not run. One mode per input rather than every mode: every input ran
// each mode on two objects (eight runs, the same parse in each), while a
// change of the first byte reaches another mode with the same text.
// Checks: no crash and no sanitizer report; a ProcessStatus on every result
// of a process that answered 0; the result document is valid UTF-8; the
// fresh object gives the same status and the same document.
//
// A country joins the target when its demonstration files land: add its
// ISO3 code to kCountries and seeds to corpus/CountryValidationFuzz/
// (first byte its index plus 9 times the mode's, then a validation row's
// input; the rows of a country spread over its modes). QV_FUZZ_VERBOSE set
// prints every run's status and ProcessStatus.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Quorvat5.h"

namespace {

// The countries, in the order the first input byte picks them.
constexpr const char* kCountries[] = {"DEU", "FRA", "AUS", "NZL", "USA", "CAN", "JPN", "GBR", "BRA"};
constexpr std::size_t kCountryCount = sizeof kCountries / sizeof kCountries[0];

struct ModeFile {
  const char* mode;      // Process Mode
  const char* suffixes;  // file names after the ISO3 code, the first found serves
  const char* type;      // SetConfig DataBase Type
};
constexpr ModeFile kModes[] = {
    {"BATCH", "5BI.MD", "BATCH_INTERACTIVE"},
    {"INTERACTIVE", "5BI.MD", "BATCH_INTERACTIVE"},
    {"FASTCOMPLETION", "5FC.MD", "FASTCOMPLETION"},
    {"CERTIFIED", "5C1.MD 5C101.MD", "CERTIFIED"},
};
constexpr std::size_t kModeCount = sizeof kModes / sizeof kModes[0];

std::string DemoFolder() {
  const char* env = std::getenv("QV_DEMO_DIR");
  if (env != nullptr && *env != 0) return env;
#ifdef QV_FUZZ_DEMO_DIR
  return QV_FUZZ_DEMO_DIR;
#else
  return "demo";
#endif
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Which modes each country has; the engine started over those files. A
// country without a certified file runs CERTIFIED over its batch file, where
// its processor allows that mode.
struct Setup {
  bool modes[kCountryCount][kModeCount] = {};
  bool certifiedOverBatch[kCountryCount] = {};
  QV_HANDLE kept = 0;
  bool verbose = false;  // QV_FUZZ_VERBOSE: each run's statuses on stderr
};

Setup* Start() {
  static Setup setup;
  setup.verbose = std::getenv("QV_FUZZ_VERBOSE") != nullptr;
  const std::string folder = DemoFolder();
  // The certified databases are declared first: the US set is opened only so.
  std::string certified;
  std::string bases;
  bool any = false;
  for (std::size_t c = 0; c < kCountryCount; ++c) {
    std::string listed;
    for (std::size_t m = 0; m < kModeCount; ++m) {
      std::string suffixes = kModes[m].suffixes;
      bool found = false;
      for (std::size_t at = 0; !found && at < suffixes.size();) {
        std::size_t end = suffixes.find(' ', at);
        if (end == std::string::npos) end = suffixes.size();
        found = Exists(folder + "/" + kCountries[c] + suffixes.substr(at, end - at));
        at = end + 1;
      }
      if (!found && std::string(kModes[m].mode) == "CERTIFIED" &&
          Exists(folder + "/" + kCountries[c] + "5BI.MD")) {
        setup.modes[c][m] = setup.certifiedOverBatch[c] = true;
      }
      if (!found) continue;
      setup.modes[c][m] = any = true;
      if (listed.find(kModes[m].type) != std::string::npos) continue;
      listed += kModes[m].type;
      (std::string(kModes[m].type) == "CERTIFIED" ? certified : bases) +=
          std::string("<DataBase CountryISO3=\"") + kCountries[c] + "\" Type=\"" + kModes[m].type +
          "\" Path=\"" + folder + "/\"/>";
    }
  }
  bases = certified + bases;
  if (!any) {
    std::fprintf(stderr, "CountryValidationFuzz: no demonstration file in %s\n", folder.c_str());
    std::abort();
  }
  const std::string config =
      "<SetConfig><General MaxAddressObjectCount=\"4\" MaxMemoryUsageMB=\"1024\"/>" + bases +
      "</SetConfig>";
  const QV_STATUS s = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
  if (s != 0 && s != 900) {
    std::fprintf(stderr, "CountryValidationFuzz: initialise %d %s\n", static_cast<int>(s),
                 QV_GetErrorMsg(s));
    std::abort();
  }
  if (QV_GetAddressObject(&setup.kept) != 0) std::abort();
  return &setup;
}

// Well-formed UTF-8: no stray or missing continuation byte, no overlong
// form, no surrogate, nothing above U+10FFFF.
bool IsUtf8(const char* s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  while (*p != 0) {
    const unsigned b = *p;
    int n = 0;
    std::uint32_t cp = 0;
    if (b < 0x80) {
      ++p;
      continue;
    }
    if (b >= 0xC2 && b <= 0xDF) {
      n = 1;
      cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      n = 2;
      cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      n = 3;
      cp = b & 0x07;
    } else {
      return false;
    }
    for (int i = 1; i <= n; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 3 && (cp < 0x10000 || cp > 0x10FFFF))) {
      return false;
    }
    p += n + 1;
  }
  return true;
}

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "CountryValidationFuzz: %s\n%s\n", what, detail.c_str());
  __builtin_trap();
}

bool IsElementName(const std::string& piece, std::size_t eq) {
  if (eq == 0 || eq == std::string::npos) return false;
  for (std::size_t i = 0; i < eq; ++i) {
    const char ch = piece[i];
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return false;
  }
  return true;
}

// One run: the status of the process, then the ProcessStatus and the
// result document.
struct Outcome {
  bool refused = false;
  QV_STATUS status = 0;
  std::string processStatus;
  std::string xml;
};

// `mayRefuse`: the mode has no file of its own, so the parameters may be
// refused (the run is then skipped, refused set).
Outcome Run(QV_HANDLE ao, const char* country, const char* mode, const std::string& text,
            bool mayRefuse = false) {
  Outcome o;
  QV_ClearData(ao);
  const std::string parameters = std::string("<Parameters><Process Mode=\"") + mode +
                                 "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"" + country +
                                 "\"/><Result Encoding=\"UTF-8\"/></Parameters>";
  if (QV_SetParametersXML(ao, parameters.c_str(), 0, nullptr) > 899) {
    if (mayRefuse) {
      o.refused = true;
      return o;
    }
    Fail("parameters refused", parameters);
  }
  std::uint32_t line = 1;
  std::size_t start = 0;
  for (int pieces = 0; start <= text.size() && pieces < 24; ++pieces) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string piece = text.substr(start, comma - start);
    start = comma + 1;
    while (!piece.empty() && piece[0] == ' ') piece.erase(0, 1);
    if (piece.empty()) continue;
    const std::size_t eq = piece.find('=');
    if (IsElementName(piece, eq)) {
      QV_SetInputAddressElement(ao, piece.substr(0, eq).c_str(), 1, nullptr,
                                piece.c_str() + eq + 1);
    } else {
      QV_SetInputAddressLine(ao, "FormattedAddressLine", line++, piece.c_str());
    }
  }
  o.status = QV_Process(ao);
  static std::vector<char> buffer(1 << 20);
  if (QV_GetResultParameter(ao, "ProcessStatus", buffer.data(), 256) == 0) {
    o.processStatus = buffer.data();
  }
  if (QV_GetResultXML(ao, buffer.data(), static_cast<std::uint32_t>(buffer.size())) == 0) {
    o.xml = buffer.data();
  }
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup* const setup = Start();
  if (size < 1 || size > 2048) return 0;
  const std::size_t country = data[0] % kCountryCount;
  const std::size_t m = data[0] / kCountryCount % kModeCount;
  if (!setup->modes[country][m]) return 0;
  // Text up to the first zero byte: the C interface takes terminated texts.
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  text = text.substr(0, text.find('\0'));
  const char* iso3 = kCountries[country];
  const bool mayRefuse = setup->certifiedOverBatch[country] && std::string(kModes[m].mode) == "CERTIFIED";
  const Outcome kept = Run(setup->kept, iso3, kModes[m].mode, text, mayRefuse);
  if (kept.refused) return 0;
  const std::string where = std::string(iso3) + " " + kModes[m].mode + ": " + text;
  if (setup->verbose) {
    std::fprintf(stderr, "%s -> %d %s\n", where.c_str(), static_cast<int>(kept.status),
                 kept.processStatus.c_str());
  }
  if (kept.status == 0 && kept.processStatus.empty()) Fail("no ProcessStatus", where);
  if (!IsUtf8(kept.xml.c_str())) Fail("result document not UTF-8", where + "\n" + kept.xml);
  QV_HANDLE fresh = 0;
  if (QV_GetAddressObject(&fresh) != 0) Fail("no fresh address object", where);
  const Outcome again = Run(fresh, iso3, kModes[m].mode, text, mayRefuse);
  QV_ReleaseAddressObject(fresh);
  if (again.status != kept.status || again.xml != kept.xml) {
    Fail("a fresh object gives another result",
         where + "\nkept (" + std::to_string(kept.status) + "): " + kept.xml + "\nfresh (" +
             std::to_string(again.status) + "): " + again.xml);
  }
  return 0;
}
