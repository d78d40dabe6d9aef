// The parse quality runner: runs every address of a labelled set through the
// C interface in PARSE mode, UTF-8 in and out, and compares the elements of
// the first result with the ones the set expects. Prints per country the
// share of whole addresses right and the share right of each element, then
// every miss with what was expected and what came out.
//
//   qv_parse_quality --set FILE [--misses] [--record FILE | --check FILE]
//
// --record writes the number right and the number of addresses of each
// country into FILE; --check compares with such a file and exits 1 when the
// share right of a country fell below the recorded one (a country with a
// higher share than recorded is reported, so the record can move up).
//
// The set is UTF-8, one address a line: a record of the parse corpus
// (bench/ParseCorpus.h: L, C or E with its fields), a field "=>", then the
// expected elements as Name[#item]=value fields. Country takes the ISO3
// code; the other elements are compared with the default value of each item,
// ignoring case and runs of spaces. An element the line does not name must
// come out empty, so a locality split in two or a postal code made of a
// house number is a miss. Blank lines and lines starting with '#' are
// skipped.
#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "bench/ParseCorpus.h"

namespace {

// The elements compared, in the order of the report.
const char* const kElements[] = {"Country",  "Province",    "Locality", "PostalCode",
                                 "Street",   "Number",      "SubBuilding", "Building",
                                 "DeliveryService", "Organization", "Contact"};
constexpr std::size_t kElementCount = sizeof kElements / sizeof kElements[0];
const char* const kShort[kElementCount] = {"Ctry", "Prov", "Loc",  "PC",  "Str", "Num",
                                           "Sub",  "Bld",  "Dlv",  "Org", "Cnt"};

constexpr std::uint32_t kBufferSize = 1 << 16;

struct Labelled {
  qv_corpus::Address input;
  std::string country;  // the expected ISO3 code: the group of the report
  // Per element, the expected items in order.
  std::vector<std::string> expected[kElementCount];
};

int ElementIndex(const std::string& name) {
  for (std::size_t e = 0; e < kElementCount; ++e) {
    if (name == kElements[e]) return static_cast<int>(e);
  }
  return -1;
}

// Upper case, runs of white space as one space, none at either end.
std::string Normalized(const std::string& text) {
  std::mbstate_t state{};
  std::wstring wide;
  const char* p = text.c_str();
  const char* end = p + text.size();
  while (p < end) {
    wchar_t c = 0;
    const std::size_t n = std::mbrtowc(&c, p, static_cast<std::size_t>(end - p), &state);
    if (n == 0 || n > static_cast<std::size_t>(end - p)) {
      // Not UTF-8: compare the bytes as they are.
      return text;
    }
    wide += static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    p += n;
  }
  std::string out;
  bool space = false;
  for (wchar_t c : wide) {
    if (std::iswspace(static_cast<wint_t>(c))) {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    char bytes[MB_LEN_MAX];
    std::mbstate_t s{};
    const std::size_t n = std::wcrtomb(bytes, c, &s);
    if (n != static_cast<std::size_t>(-1)) out.append(bytes, n);
  }
  return out;
}

bool ReadSet(const std::string& path, std::vector<Labelled>& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  std::size_t number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string where = path + ":" + std::to_string(number) + ": ";
    const std::size_t arrow = line.find("\t=>");
    if (arrow == std::string::npos ||
        (arrow + 3 < line.size() && line[arrow + 3] != '\t')) {
      error = where + "an address is followed by a field => and its expected elements";
      return false;
    }
    Labelled l;
    l.input.sourceLine = number;
    if (!qv_corpus::ParseRecord(line.substr(0, arrow), where, l.input, error)) return false;
    const std::vector<std::string> fields =
        arrow + 4 <= line.size() ? qv_corpus::SplitTabs(line.substr(arrow + 4))
                                 : std::vector<std::string>();
    for (const std::string& f : fields) {
      const std::size_t eq = f.find('=');
      std::string name = eq == std::string::npos ? f : f.substr(0, eq);
      std::size_t item = 1;
      const std::size_t hash = name.find('#');
      if (hash != std::string::npos) {
        item = std::strtoul(name.c_str() + hash + 1, nullptr, 10);
        name.resize(hash);
      }
      const int e = ElementIndex(name);
      if (eq == std::string::npos || e < 0 || item == 0 || item > 8 || eq + 1 == f.size()) {
        error = where + "an expected element is Name[#item]=value of a compared element: " + f;
        return false;
      }
      std::vector<std::string>& items = l.expected[e];
      if (items.size() < item) items.resize(item);
      items[item - 1] = f.substr(eq + 1);
    }
    for (const std::vector<std::string>& items : l.expected) {
      if (std::find(items.begin(), items.end(), std::string()) != items.end()) {
        error = where + "the items of an element are numbered without a gap";
        return false;
      }
    }
    if (l.expected[0].size() != 1 || l.expected[0][0].size() != 3) {
      error = where + "every address expects one Country, an ISO3 code";
      return false;
    }
    l.country = l.expected[0][0];
    out.push_back(std::move(l));
  }
  return true;
}

struct Outcome {
  std::vector<std::string> actual[kElementCount];
  bool right[kElementCount] = {};
  bool whole = true;
};

Outcome Run(QV_HANDLE ao, const Labelled& l, std::vector<char>& buffer) {
  Outcome o;
  qv_corpus::SetInput(ao, l.input);
  QV_Process(ao);
  char* value = buffer.data();
  std::uint32_t results = 0;
  if (QV_GetResultCount(ao, &results) == 0 && results >= 1) {
    for (std::size_t e = 0; e < kElementCount; ++e) {
      std::uint32_t count = 0;
      if (QV_GetResultAddressElementItemCount(ao, 1, kElements[e], &count) != 0) continue;
      const char* type = e == 0 ? "ISO3" : nullptr;
      for (std::uint32_t item = 1; item <= count; ++item) {
        if (QV_GetResultAddressElement(ao, 1, kElements[e], item, type, value, kBufferSize) == 0 &&
            value[0] != '\0') {
          o.actual[e].push_back(value);
        }
      }
    }
  }
  QV_ClearData(ao);
  for (std::size_t e = 0; e < kElementCount; ++e) {
    bool same = o.actual[e].size() == l.expected[e].size();
    for (std::size_t i = 0; same && i < o.actual[e].size(); ++i) {
      same = Normalized(o.actual[e][i]) == Normalized(l.expected[e][i]);
    }
    o.right[e] = same;
    o.whole = o.whole && same;
  }
  return o;
}

std::string Items(const std::vector<std::string>& items) {
  if (items.empty()) return "-";
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += " / ";
    out += items[i];
  }
  return out;
}

struct Tally {
  std::size_t total = 0;
  std::size_t whole = 0;
  // Per element: the addresses where it is expected or came out, and of
  // those the ones right.
  std::size_t seen[kElementCount] = {};
  std::size_t right[kElementCount] = {};
};

std::string Percent(std::size_t part, std::size_t whole) {
  if (whole == 0) return "    -";
  char text[16];
  std::snprintf(text, sizeof text, "%5.1f", 100.0 * static_cast<double>(part) /
                                                static_cast<double>(whole));
  return text;
}

void PrintRow(const std::string& name, const Tally& t) {
  std::printf("%-5s %4zu %5zu %s", name.c_str(), t.total, t.whole,
              Percent(t.whole, t.total).c_str());
  for (std::size_t e = 0; e < kElementCount; ++e) {
    std::printf(" %s", Percent(t.right[e], t.seen[e]).c_str());
  }
  std::printf("\n");
}

// The record: "ISO3 <tab> right <tab> total" lines.
bool ReadRecord(const std::string& path, std::map<std::string, std::pair<std::size_t, std::size_t>>&
                                             out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = qv_corpus::SplitTabs(line);
    if (f.size() != 3) return false;
    out[f[0]] = {std::strtoul(f[1].c_str(), nullptr, 10), std::strtoul(f[2].c_str(), nullptr, 10)};
  }
  return true;
}

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s --set FILE [--misses] [--record FILE | --check FILE]\n",
               program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C.UTF-8");
  std::string setPath, recordPath, checkPath;
  bool misses = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--misses") {
      misses = true;
      continue;
    }
    if (i + 1 >= argc) return Usage(argv[0]);
    if (arg == "--set") {
      setPath = argv[++i];
    } else if (arg == "--record") {
      recordPath = argv[++i];
    } else if (arg == "--check") {
      checkPath = argv[++i];
    } else {
      return Usage(argv[0]);
    }
  }
  if (setPath.empty() || (!recordPath.empty() && !checkPath.empty())) return Usage(argv[0]);

  std::vector<Labelled> set;
  std::string error;
  if (!ReadSet(setPath, set, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  const QV_STATUS init = QV_Initialize("<SetConfig><General/></SetConfig>", nullptr, nullptr,
                                       nullptr);
  if (init < 0 || init > 999) {
    std::fprintf(stderr, "initialise: %d %s\n", static_cast<int>(init), QV_GetErrorMsg(init));
    return 2;
  }
  QV_HANDLE ao = 0;
  if (QV_GetAddressObject(&ao) != 0) {
    std::fprintf(stderr, "no address object\n");
    return 2;
  }
  std::vector<char> buffer(kBufferSize);
  std::string parameters;
  std::map<std::string, Tally> countries;
  Tally all;
  std::ostringstream missText;
  for (const Labelled& l : set) {
    if (qv_corpus::ParametersFor(l.input) != parameters) {
      parameters = qv_corpus::ParametersFor(l.input);
      const QV_STATUS s = QV_SetParametersXML(ao, parameters.c_str(), 0, nullptr);
      if (s != 0) {
        std::fprintf(stderr, "parameters: %d %s\n", static_cast<int>(s), QV_GetErrorMsg(s));
        return 2;
      }
    }
    const Outcome o = Run(ao, l, buffer);
    for (Tally* t : {&countries[l.country], &all}) {
      ++t->total;
      if (o.whole) ++t->whole;
      for (std::size_t e = 0; e < kElementCount; ++e) {
        if (l.expected[e].empty() && o.actual[e].empty()) continue;
        ++t->seen[e];
        if (o.right[e]) ++t->right[e];
      }
    }
    if (!o.whole) {
      std::string shown = l.input.text;
      std::replace(shown.begin(), shown.end(), '\t', '|');
      missText << setPath << ':' << l.input.sourceLine << ": " << shown << '\n';
      for (std::size_t e = 0; e < kElementCount; ++e) {
        if (o.right[e]) continue;
        missText << "    " << kElements[e] << ": expected " << Items(l.expected[e]) << ", got "
                 << Items(o.actual[e]) << '\n';
      }
    }
  }
  QV_ReleaseAddressObject(ao);
  QV_DeInitialize();

  std::printf("%-5s %4s %5s %5s", "", "n", "right", "%");
  for (const char* s : kShort) std::printf(" %5s", s);
  std::printf("\n");
  for (const auto& [name, t] : countries) PrintRow(name, t);
  PrintRow("all", all);
  if (misses) std::printf("\nmisses:\n%s", missText.str().c_str());

  if (!recordPath.empty()) {
    std::ofstream out(recordPath, std::ios::binary);
    out << "# Whole addresses right per country in PARSE (ISO3, right, addresses), recorded by\n"
           "# qv_parse_quality; the quality test fails when a country's share falls below.\n";
    for (const auto& [name, t] : countries) out << name << '\t' << t.whole << '\t' << t.total
                                                << '\n';
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", recordPath.c_str());
      return 2;
    }
    return 0;
  }
  if (!checkPath.empty()) {
    std::map<std::string, std::pair<std::size_t, std::size_t>> record;
    if (!ReadRecord(checkPath, record)) {
      std::fprintf(stderr, "cannot read the record %s\n", checkPath.c_str());
      return 1;
    }
    bool fell = false;
    for (const auto& [name, t] : countries) {
      const auto r = record.find(name);
      if (r == record.end() || r->second.second == 0) {
        std::printf("%s: no recorded share\n", name.c_str());
        fell = true;
        continue;
      }
      // right / total against recorded right / recorded total, in integers.
      const unsigned long long now = t.whole * r->second.second;
      const unsigned long long then = r->second.first * t.total;
      if (now < then) {
        std::printf("%s: %zu of %zu right, below the recorded %zu of %zu\n", name.c_str(),
                    t.whole, t.total, r->second.first, r->second.second);
        fell = true;
      } else if (now > then) {
        std::printf("%s: %zu of %zu right, above the recorded %zu of %zu: record it\n",
                    name.c_str(), t.whole, t.total, r->second.first, r->second.second);
      }
    }
    if (fell) return 1;
    std::printf("no country below its recorded share\n");
  }
  return 0;
}
