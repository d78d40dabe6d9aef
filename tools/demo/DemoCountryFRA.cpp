// France: "FRA5BI.MD" (CERTIFIED, BATCH and INTERACTIVE) through
// FrenchReference: every commune of fra_postal_codes.tsv (postal code,
// commune code, commune name, routing name; a header line first) under its
// routing name, each commune (its code) a place of its own, with the
// commune's own name as its alternative where it differs, two authored
// CEDEX codes, and the authored streets of french_streets.tsv (type, name,
// postal code, routing name). The file holds no house numbers (French
// reference data holds none).
// "FRA5FC.MD" (FASTCOMPLETION, CompletionReferenceWriter): every commune
// with its postal codes, keyed by its first letters, and the authored
// streets under their postal code and commune.
//
// Refused: a missing or other header, lines without their four fields,
// postal codes that are not five digits, routing names outside Latin-1 and
// streets whose postal code and commune the list does not pair. A commune
// name outside Latin-1 ("Bonn\u0153il") is kept without its alternative.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/refdb/CompletionReferenceWriter.h"
#include "tests/support/refdb/FrenchReference.h"
#include "tests/support/refdb/HintWordTables.h"
#include "tools/demo/DemoCountry.h"
#include "tools/demo/DemoInput.h"

namespace QV::Demo {

namespace {

const std::vector<std::string> kCodeColumns = {"codePostal", "codeCommune", "nomCommune",
                                               "libelleAcheminement"};

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Whether a commune bears its routing name: the routing list writes SAINT
// and SAINTE of a commune's name as ST and STE ("Saint-Martin-du-Puy" is
// routed as ST MARTIN DU PUY), and that is still the commune's own name.
bool BearsRoutingName(const Testing::FrenchCommune& c) {
  if (c.alternative.empty()) return true;
  const auto abbreviated = [](const std::string& name) {
    std::string out, word;
    const auto flush = [&] {
      if (word == "SAINT") word = "ST";
      if (word == "SAINTE") word = "STE";
      out += word + " ";
      word.clear();
    };
    for (const char ch : name) {
      if (ch == ' ' || ch == '-' || ch == '\'') {
        flush();
      } else {
        word += ch;
      }
    }
    flush();
    return Testing::FrenchSearchKey(out);
  };
  return abbreviated(c.alternative) == abbreviated(c.name);
}

}  // namespace

std::vector<DemoFile> BuildFrenchDemoFiles(const std::vector<std::string>& inputs) {
  const std::string& codePath = inputs.at(0);
  const std::string& streetPath = inputs.at(1);
  const std::vector<DemoRow> codeRows = ReadDemoRows(codePath);
  if (codeRows.empty() || codeRows[0].fields != kCodeColumns) {
    RefuseDemoRow(codePath, codeRows.empty() ? 1 : codeRows[0].line,
                  "not the header codePostal, codeCommune, nomCommune, libelleAcheminement");
  }
  std::vector<Testing::FrenchCommune> communes;
  std::set<std::string> pairs;  // "postal code|routing name"
  for (std::size_t i = 1; i < codeRows.size(); ++i) {
    const std::vector<std::string>& f = codeRows[i].fields;
    std::string name, alternative;
    if (f.size() != 4 || !IsFiveDigitCode(f[0]) || !Utf8ToLatin1(f[3], name)) {
      RefuseDemoRow(codePath, codeRows[i].line,
                    "not a commune line (postal code, commune code, commune, routing name)");
    }
    if (!Utf8ToLatin1(f[2], alternative)) alternative.clear();
    // Names of the routing list use blanks where the commune uses hyphens.
    for (char& c : name) {
      if (c == '-') c = ' ';
    }
    alternative = Upper(alternative);
    if (Testing::FrenchSearchKey(alternative) == Testing::FrenchSearchKey(name)) alternative.clear();
    communes.push_back({name, f[0], "001", alternative, f[1]});
    pairs.insert(f[0] + "|" + name);
  }
  // A commune that bears its routing name is a place of its own (its
  // commune code): the six VILLENEUVE are six places. A commune delivered
  // under another name is part of the place of that name in its
  // department (SERENAC under ALBI), or else of the one place of that
  // name that such communes make up (the arrondissements of PARIS, and
  // BOULOGNE BILLANCOURT under 75016 PARIS).
  std::map<std::string, std::string> ownCommune;  // "routing name|department" -> commune code
  for (const Testing::FrenchCommune& c : communes) {
    if (BearsRoutingName(c)) ownCommune.emplace(c.name + "|" + c.communeCode.substr(0, 2), c.communeCode);
  }
  for (Testing::FrenchCommune& c : communes) {
    if (BearsRoutingName(c)) continue;
    const auto own = ownCommune.find(c.name + "|" + c.communeCode.substr(0, 2));
    c.communeCode = own != ownCommune.end() ? own->second : std::string();
  }
  // Two CEDEX codes (authored demonstration data).
  communes.push_back({"PARIS CEDEX 08", "75380", "020", ""});
  communes.push_back({"LYON CEDEX 03", "69421", "020", ""});
  std::vector<Testing::FrenchStreet> streets;
  for (const DemoRow& row : ReadDemoRows(streetPath)) {
    const std::vector<std::string>& f = row.fields;
    std::string type, name, commune;
    if (f.size() != 4 || !Utf8ToLatin1(f[0], type) || !Utf8ToLatin1(f[1], name) ||
        !Utf8ToLatin1(f[3], commune)) {
      RefuseDemoRow(streetPath, row.line, "not a street line (type, name, postal code, routing name)");
    }
    if (pairs.count(f[2] + "|" + commune) == 0) {
      RefuseDemoRow(streetPath, row.line, "postal code " + f[2] + " is not one of " + commune);
    }
    streets.push_back({type, name, f[2], commune});
  }
  Testing::ReferenceDataWriter w = Testing::FrenchReference(communes, streets);
  Testing::CompletionReferenceWriter completion(true, false);
  completion.data.settings.shortestPostalCode = 5;
  completion.data.settings.longestPostalCode = 5;
  completion.StreetsNameTheirLocality(true);
  // The fast-completion file is the one the hint parser reads a complete
  // text with: its locality words confirm the text's commune, which the
  // region list alone reads as a department ("RUE DE RIVOLI, PARIS"). Every
  // commune gets them, those named like a street word too ("RUE", "SAINT
  // MICHEL"): the hint parser keeps a street's line for the street.
  Testing::HintWordTables hintWords(completion.data, Country::kFRA);
  // One completion place per commune (routing name and commune code), as
  // in the batch file: the communes of one name are listed each with its
  // postal codes.
  std::map<std::string, std::size_t> completionIndex;  // "name|commune code" -> locality
  std::map<std::string, std::size_t> communeOfCode;    // "postal code|name" -> locality
  std::set<std::string> hintNames;
  for (const Testing::FrenchCommune& c : communes) {
    auto found = completionIndex.find(c.name + "|" + c.communeCode);
    if (found == completionIndex.end()) {
      found = completionIndex.emplace(c.name + "|" + c.communeCode, completion.AddLocality(c.name)).first;
      if (hintNames.insert(c.name).second) hintWords.AddLocality(c.name, "_" + c.name + "__\xA4L11111");
    }
    completion.AddLocalityPostalCode(found->second, c.postalCode);
    communeOfCode.emplace(c.postalCode + "|" + c.name, found->second);
  }
  for (const Testing::FrenchStreet& s : streets) {
    completion.AddStreetIn(communeOfCode.at(s.postalCode + "|" + s.commune), s.type + " " + s.name,
                           s.postalCode, "");
  }
  hintWords.Finish();
  return {{"FRA5BI.MD", w.Build()}, {"FRA5FC.MD", completion.Build()}};
}

}  // namespace QV::Demo
