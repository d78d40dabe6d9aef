// The golden recorder of PARSE: runs every address of the parse corpus
// (bench/ParseCorpus.h) through the C interface in PARSE mode, UTF-8 in and
// out, and writes everything a host can observe of the result: the process
// status, the result parameters, and per result its data parameters (the
// status texts), every item of every element under its default and under
// each of its types, the address lines and the complete address.
//
//   qv_parse_golden --corpus FILE --out FILE            records
//   qv_parse_golden --corpus FILE --check FILE [--rerecord COMMAND]
//                                                       compares; on the first
//                                                       difference prints the
//                                                       address and COMMAND,
//                                                       and exits 1
//
// The output depends on nothing but the library and the corpus: one address
// object, cleared between addresses.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "bench/ParseCorpus.h"

namespace {

// One element name as it is passed to the C interface, with the type names asked of each of its
// items. The default value needs no entry here, since RecordResult asks for it with a null type.
struct ElementTypes {
  const char* name;
  std::vector<const char*> types;
};

// The result elements of a parse and the types a host may ask for.
const std::vector<ElementTypes>& Elements() {
  // Built once, on the first call. The order of elements and types is the order of the recorded
  // lines, so adding, removing or moving an entry can change the blocks and then calls for a new
  // golden file.
  static const std::vector<ElementTypes> kElements = {
      {"Country",
       {"NAME_EN", "ISO2", "ISO3", "ISO_NUMBER", "ABBREVIATION", "NAME_DE", "NAME_ES", "NAME_FR",
        "NAME_SE", "NAME_RU", "NAME_CN", "NAME_JP", "NAME_IT", "NAME_PL", "NAME_HU", "NAME_FI",
        "NAME_DA", "NAME_KR", "NAME_PT", "NAME_GR", "NAME_NL", "NAME_SA"}},
      {"Province", {"COUNTRY_STANDARD", "ISO", "ABBREVIATION", "EXTENDED"}},
      {"Locality", {"NAME", "ADD_INFO", "PREFERRED_NAME", "COMPLETE", "SORTING_CODE"}},
      {"PostalCode", {"BASE", "ADD_ON", "FORMATTED", "UNFORMATTED"}},
      {"Street",
       {"NAME", "PRE_DESCRIPTOR", "POST_DESCRIPTOR", "PRE_DIRECTIONAL", "POST_DIRECTIONAL",
        "ADD_INFO", "COMPLETE", "COMPLETE_WITH_NUMBER"}},
      {"Number", {"NUMBER", "DESCRIPTOR", "ADD_INFO", "COMPLETE"}},
      {"Building", {"NAME", "NUMBER", "DESCRIPTOR", "COMPLETE", "COMPLETE_WITH_SUBBUILDING"}},
      {"SubBuilding", {"NAME", "NUMBER", "DESCRIPTOR", "COMPLETE"}},
      {"DeliveryService", {"DESCRIPTOR", "NUMBER", "ADD_INFO", "COMPLETE"}},
      {"Organization", {"NAME", "DESCRIPTOR", "DEPARTMENT", "COMPLETE"}},
      {"Contact",
       {"NAME", "FIRST_NAME", "MIDDLE_NAME", "LAST_NAME", "TITLE", "SALUTATION", "GENDER",
        "FUNCTION", "COMPLETE"}},
      {"Residue", {"UNRECOGNIZED", "SUPERFLUOUS", "NECESSARY"}},
      {"Key", {"TRANSACTION_KEY", "RECORD_ID"}},
  };
  return kElements;
}

const char* const kLines[] = {"FormattedAddressLine", "DeliveryAddressLine", "RecipientLine",
                              "CountrySpecificLocalityLine"};

// Asked once per result, in this order, while kResultParameters is asked once per address before
// the results.
const char* const kResultData[] = {"ElementInputStatus", "ElementResultStatus",
                                   "ElementRelevance",   "ExtElementStatus",
                                   "AddressResolutionCode", "AddressType",
                                   "LanguageISO3",       "MailabilityScore",
                                   "ResultPercentage"};

const char* const kResultParameters[] = {"ProcessStatus", "ModeUsed",        "CountryISO3",
                                         "Count",         "CountOverflow",   "PreferredScript",
                                         "PreferredLanguage"};

// 65536 bytes, passed as the capacity in the calls that fill a value. The buffer allocated in main
// must be at least this large.
constexpr std::uint32_t kBufferSize = 1 << 16;

// Keeps a value on one line, because the check compares line by line. The backslash itself is
// doubled so that a real line break, written as \n, stays distinct from a backslash followed by
// the letter n, written as \\n. Other bytes, those of UTF-8 text included, pass unchanged.
std::string Escaped(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '\n') {
      out += "\\n";
    } else if (*p == '\r') {
      out += "\\r";
    } else if (*p == '\t') {
      out += "\\t";
    } else if (*p == '\\') {
      out += "\\\\";
    } else {
      out += *p;
    }
  }
  return out;
}

// "<label>: <value>" when the call answered 0 and the value is not empty;
// "<label> !<status>" when it did not answer 0; nothing otherwise.
void Record(std::ostringstream& out, const std::string& label, QV_STATUS status,
            const char* value) {
  // The value is not looked at after a failed call: the buffer is shared, so it may still hold the
  // answer to an earlier question.
  if (status != 0) {
    out << label << " !" << status << '\n';
  } else if (value[0] != '\0') {
    out << label << ": " << Escaped(value) << '\n';
  }
}

// Appends the lines of one result; index counts from 1. A failing call does not end the recording:
// its status becomes part of the block, so a changed status shows up as a difference like a
// changed value does.
void RecordResult(std::ostringstream& out, QV_HANDLE ao, std::uint32_t index,
                  std::vector<char>& buffer) {
  // One buffer serves all calls, so each value has to be written to out before the next call
  // overwrites it.
  char* value = buffer.data();
  out << "result " << index << '\n';
  for (const char* name : kResultData) {
    const QV_STATUS s = QV_GetResultDataParameter(ao, index, name, value, kBufferSize);
    Record(out, std::string("  ") + name, s, value);
  }
  for (const ElementTypes& e : Elements()) {
    std::uint32_t count = 0;
    QV_STATUS s = QV_GetResultAddressElementItemCount(ao, index, e.name, &count);
    // Without a count there are no items to ask for; the status is noted and the next element
    // follows.
    if (s != 0) {
      out << "  " << e.name << " count !" << s << '\n';
      continue;
    }
    // One line per item: its default value, then each type that has a value
    // (or answers a status), as "TYPE: value" separated by " | ".
    for (std::uint32_t item = 1; item <= count; ++item) {
      s = QV_GetResultAddressElement(ao, index, e.name, item, nullptr, value, kBufferSize);
      // The label is written before the status is tested, so an item whose default value fails
      // still has its line, and its types are still asked.
      out << "  " << e.name << ' ' << item;
      if (s != 0) {
        out << " !" << s;
      } else {
        out << ": " << Escaped(value);
      }
      for (const char* type : e.types) {
        s = QV_GetResultAddressElement(ao, index, e.name, item, type, value, kBufferSize);
        if (s != 0) {
          out << " | " << type << " !" << s;
        } else if (value[0] != '\0') {
          out << " | " << type << ": " << Escaped(value);
        }
      }
      out << '\n';
    }
  }
  for (const char* line : kLines) {
    std::uint32_t count = 0;
    QV_STATUS s = QV_GetResultAddressLineCount(ao, index, line, &count);
    if (s != 0) {
      out << "  " << line << " count !" << s << '\n';
      continue;
    }
    for (std::uint32_t n = 1; n <= count; ++n) {
      s = QV_GetResultAddressLine(ao, index, line, n, value, kBufferSize);
      const std::string label = std::string("  ") + line + " " + std::to_string(n);
      // Record drops empty values, so an empty address line is written here instead and the
      // recorded line numbers stay without gaps.
      if (s == 0 && value[0] == '\0') {
        out << label << ": \n";  // an empty line still counts
      } else {
        Record(out, label, s, value);
      }
    }
  }
  const QV_STATUS s = QV_GetResultAddressComplete(ao, index, value, kBufferSize);
  Record(out, "  AddressComplete", s, value);
}

// Everything observable of one address's parse; the block starts with the
// corpus line itself (tabs shown as " | ").
std::string Observe(QV_HANDLE ao, const qv_corpus::Address& a, std::vector<char>& buffer) {
  std::ostringstream out;
  std::string shown = a.text;
  // The search resumes three characters on, just behind the inserted separator. For A, tab, B the
  // tab at position 1 becomes the characters 1 to 3, and the search goes on at 4, the B.
  for (std::size_t p = shown.find('\t'); p != std::string::npos; p = shown.find('\t', p + 3)) {
    shown.replace(p, 1, " | ");
  }
  out << "== " << shown << '\n';
  // A non-empty answer tells that setting the input failed. It is recorded and the address is
  // processed all the same, so the block shows what the library makes of it.
  const std::string failed = qv_corpus::SetInput(ao, a);
  if (!failed.empty()) out << "input" << failed << '\n';
  const QV_STATUS status = QV_Process(ao);
  out << "process: " << status << '\n';
  char* value = buffer.data();
  for (const char* name : kResultParameters) {
    const QV_STATUS s = QV_GetResultParameter(ao, name, value, kBufferSize);
    Record(out, name, s, value);
  }
  std::uint32_t count = 0;
  if (QV_GetResultCount(ao, &count) == 0) {
    for (std::uint32_t i = 1; i <= count; ++i) RecordResult(out, ao, i, buffer);
  }
  // The same object takes the next address, so its data is cleared, but not before the results
  // have been read.
  QV_ClearData(ao);
  return out.str();
}

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s --corpus FILE (--out FILE | --check FILE [--rerecord COMMAND])\n",
               program);
  return 2;
}

// Splits a block the way the golden file is read, with getline, so the newline that ends the block
// gives no extra empty line on either side.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  std::string corpusPath, outPath, checkPath, rerecord;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option takes a value, so an argument in option position with nothing behind it is a
    // usage error whatever its name.
    if (i + 1 >= argc) return Usage(argv[0]);
    if (arg == "--corpus") {
      corpusPath = argv[++i];
    } else if (arg == "--out") {
      outPath = argv[++i];
    } else if (arg == "--check") {
      checkPath = argv[++i];
    } else if (arg == "--rerecord") {
      rerecord = argv[++i];
    } else {
      return Usage(argv[0]);
    }
  }
  // The two empty() answers are equal when both or neither of --out and --check are given; exactly
  // one of them must be.
  if (corpusPath.empty() || outPath.empty() == checkPath.empty()) return Usage(argv[0]);

  std::vector<qv_corpus::Address> corpus;
  std::string error;
  if (!qv_corpus::ReadCorpus(corpusPath, corpus, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  const QV_STATUS init = QV_Initialize("<SetConfig><General/></SetConfig>", nullptr, nullptr,
                                       nullptr);
  // A status from 0 to 999 lets the run go on, so a non-zero one in that range does not stop it; a
  // negative or larger one does.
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
  // The blocks are all collected first, so the library is already shut down when they are written
  // or compared.
  std::vector<std::string> blocks;
  blocks.reserve(corpus.size());
  for (const qv_corpus::Address& a : corpus) {
    // Parameters are set again when their text differs from that of the address before. Skipping
    // the call otherwise relies on QV_ClearData leaving them in place.
    if (qv_corpus::ParametersFor(a) != parameters) {
      parameters = qv_corpus::ParametersFor(a);
      const QV_STATUS s = QV_SetParametersXML(ao, parameters.c_str(), 0, nullptr);
      if (s != 0) {
        std::fprintf(stderr, "parameters: %d %s\n", static_cast<int>(s), QV_GetErrorMsg(s));
        return 2;
      }
    }
    blocks.push_back(Observe(ao, a, buffer));
  }
  QV_ReleaseAddressObject(ao);
  QV_DeInitialize();

  if (!outPath.empty()) {
    // Binary mode here and in the check keeps line ends as plain newlines on Windows too, so a
    // recording has the same bytes on each platform.
    std::ofstream out(outPath, std::ios::binary);
    out << "# PARSE results of " << corpus.size()
        << " addresses of the parse corpus, recorded by qv_parse_golden.\n";
    for (const std::string& b : blocks) out << b;
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", outPath.c_str());
      return 2;
    }
    std::printf("recorded %zu addresses into %s\n", corpus.size(), outPath.c_str());
    return 0;
  }

  std::ifstream in(checkPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\nre-record it with: %s\n", checkPath.c_str(),
                 rerecord.c_str());
    return 1;
  }
  std::vector<std::string> expected;
  for (std::string line; std::getline(in, line);) expected.push_back(line);
  // A first line starting with "# " is the recorder's heading and is skipped, so the address count
  // in it is not compared. An empty file or one without a heading is compared from index 0.
  std::size_t next = expected.empty() || expected[0].rfind("# ", 0) != 0 ? 0 : 1;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const std::vector<std::string> actual = Lines(blocks[b]);
    // The block's lines, then the next block's header (or the end of the file).
    for (std::size_t k = 0; k <= actual.size(); ++k) {
      const bool atEnd = next + k >= expected.size();
      const std::string want = atEnd ? "<end of file>" : expected[next + k];
      // k runs one past the block's own lines to see that the golden block ends there too. With
      // next at 1 and a block of 12 lines, k = 12 looks at expected[13], which must be a "== "
      // header or lie beyond the end. A surplus line there is reported against "<end of this
      // address>".
      if (k == actual.size() && (atEnd || want.rfind("== ", 0) == 0)) break;
      const std::string got = k < actual.size() ? actual[k] : "<end of this address>";
      if (want != got) {
        // Stops at the first difference. The golden line number is next + k + 1 because expected
        // counts from 0, and actual[0] is the block's header, which shows the address.
        std::fprintf(stderr,
                     "PARSE results differ from the golden file %s\n"
                     "first differing address: %s:%zu\n  %s\n"
                     "golden file line %zu\n  expected: %s\n  actual:   %s\n"
                     "re-record the golden file with: %s\n",
                     checkPath.c_str(), corpusPath.c_str(), corpus[b].sourceLine,
                     actual[0].c_str(), next + k + 1, want.c_str(), got.c_str(),
                     rerecord.c_str());
        return 1;
      }
    }
    // The line looked at past the block is not consumed; it is compared as the header of the next
    // block.
    next += actual.size();
  }
  // Each block matched in full, so next cannot exceed the file's length. Lines left over belong to
  // addresses recorded after the corpus's last one, for instance when the corpus has been
  // shortened.
  if (next != expected.size()) {
    std::fprintf(stderr,
                 "the golden file %s holds more than the corpus gives (line %zu: %s)\n"
                 "re-record the golden file with: %s\n",
                 checkPath.c_str(), next + 1, expected[next].c_str(), rerecord.c_str());
    return 1;
  }
  std::printf("%zu addresses as recorded\n", corpus.size());
  return 0;
}
