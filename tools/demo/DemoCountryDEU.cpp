// Germany: "DEU5BI.MD" (BATCH and INTERACTIVE) and "DEU5FC.MD"
// (FASTCOMPLETION) from the authored lists german_localities.tsv
// (locality, federal state, alternative names separated by ";") and
// german_streets.tsv (locality, street, postal code, house-number range),
// through GermanReferenceFiles.
//
// Refused: lines without their fields, names outside Latin-1 or with a key
// shorter than three letters, a locality listed twice, streets of an
// unlisted locality, postal codes that are not five digits and ranges that
// are not "FIRST-LAST".

#include <map>
#include <string>
#include <vector>

#include "tests/support/refdb/GermanReferenceFiles.h"
#include "tools/demo/DemoCountry.h"
#include "tools/demo/DemoInput.h"

namespace QV::Demo {

namespace {

bool IsName(const std::string& utf8, std::string& latin1) {
  return Utf8ToLatin1(utf8, latin1) && Testing::GermanStreetKey(latin1).size() >= 3;
}

bool IsRange(const std::string& range) {
  const std::size_t dash = range.find('-');
  return !range.empty() && range.find_first_not_of("0123456789-") == std::string::npos &&
         dash != 0 && dash != range.size() - 1 && range.find('-', dash + 1) == std::string::npos;
}

}  // namespace

std::vector<DemoFile> BuildGermanDemoFiles(const std::vector<std::string>& inputs) {
  const std::string& localityPath = inputs.at(0);
  const std::string& streetPath = inputs.at(1);
  const std::vector<DemoRow> localityRows = ReadDemoRows(localityPath);
  const std::vector<DemoRow> streetRows = ReadDemoRows(streetPath);
  Testing::GermanReferenceFiles files;
  // The demonstration file is small: it carries the edge keys that find a
  // name misspelt in a consonant.
  files.WriteEdgeKeys(true);
  // A complete text is read with the completion file's locality words.
  files.WriteHintLocalityWords();
  std::map<std::string, std::size_t> localities;  // Latin-1 name -> index
  for (const DemoRow& row : localityRows) {
    const std::vector<std::string>& f = row.fields;
    std::string name, state;
    if (f.size() < 2 || f.size() > 3 || !IsName(f[0], name) || !Utf8ToLatin1(f[1], state)) {
      RefuseDemoRow(localityPath, row.line, "not a locality line (locality, federal state, alternative names)");
    }
    if (localities.count(name) != 0) RefuseDemoRow(localityPath, row.line, "locality listed twice");
    const std::size_t index = files.AddLocality(name, state);
    localities[name] = index;
    if (f.size() < 3 || f[2].empty()) continue;
    for (std::size_t start = 0;;) {
      const std::size_t cut = f[2].find(';', start);
      std::string alternative;
      if (!IsName(f[2].substr(start, cut - start), alternative)) {
        RefuseDemoRow(localityPath, row.line, "not an alternative name");
      }
      files.AddAlternativeName(index, alternative);
      if (cut == std::string::npos) break;
      start = cut + 1;
    }
  }
  for (const DemoRow& row : streetRows) {
    const std::vector<std::string>& f = row.fields;
    std::string locality, name;
    if (f.size() != 4 || !Utf8ToLatin1(f[0], locality) || !IsName(f[1], name) ||
        !IsFiveDigitCode(f[2]) || !IsRange(f[3])) {
      RefuseDemoRow(streetPath, row.line, "not a street line (locality, street, postal code, range)");
    }
    const auto found = localities.find(locality);
    if (found == localities.end()) {
      RefuseDemoRow(streetPath, row.line, "street of a locality not in " + localityPath);
    }
    files.AddStreet(found->second, name, f[2], f[3]);
  }
  return {{"DEU5BI.MD", files.BuildBatch()}, {"DEU5FC.MD", files.BuildCompletion()}};
}

}  // namespace QV::Demo
