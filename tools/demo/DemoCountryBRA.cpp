// Brazil: "BRA5BI.MD" (BATCH, INTERACTIVE, and CERTIFIED, which Brazil
// runs as BATCH) in the form of BrazilianReferenceWriter and "BRA5FC.MD"
// (FASTCOMPLETION, CompletionReferenceWriter) from three lists:
// - bra_states.tsv: the 27 states (UF code, name, CEP ranges "FIRST-LAST"
//   of eight digits, ';' between two ranges);
// - bra_places.tsv: the Brazilian places of GeoNames' cities500 with their
//   state (extract_bra_places.sh; header place, state, feature);
// - bra_streets.tsv: authored streets (CEP, locality, state, bairro,
//   street, house numbers "FIRST-LAST" or a highway's "KM FIRST-LAST").
//
// Every locality is written in capitals (Latin-1, accents kept) in its
// state. A place row without a name, with a state that is not one of the
// list, or listed twice in its state is left out and counted; the count is
// printed ("BRA: 2036 localities, 2 place rows left out"). A locality
// without an authored street gets a CEP of its own, "NNNNN-000", spread
// over its state's first range (demonstration data), in both files; one
// with streets has its streets' CEPs. A bairro is keyed as a district of its city, and a
// street in one bairro lies in the bairro's area (city, bairro, state), each
// part of a street through two bairros in its own part's bairro; the
// completion file's locality words hold it at level 2, as they hold every
// locality at level 1, so that the hint parser reads it in a complete text.
//
// Refused (DemoInputError): a state or street line without its fields, a
// CEP that is not eight digits or lies outside its state's ranges, a
// street of a locality the places do not hold, a malformed range.

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/BrazilianReferenceWriter.h"
#include "tests/support/refdb/CompletionReferenceWriter.h"
#include "tests/support/refdb/HintWordTables.h"
#include "tools/demo/DemoCountry.h"
#include "tools/demo/DemoInput.h"

namespace QV::Demo {

namespace {

const std::vector<std::string> kPlaceColumns = {"place", "state", "feature"};

// UTF-8 to Latin-1 in capitals; false outside Latin-1 or for a name whose
// key is shorter than three letters.
bool ToLatin1Name(const std::string& utf8, std::string& out) {
  if (!Utf8ToLatin1(utf8, out)) return false;
  for (char& ch : out) {
    unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c -= 0x20;
    ch = static_cast<char>(c);
  }
  return Testing::GermanStreetKey(out).size() >= 3;
}

bool IsDigits(const std::string& text, std::size_t size) {
  return text.size() == size && text.find_first_not_of("0123456789") == std::string::npos;
}

// "01310-100" or "01310100" as eight digits; false for anything else.
bool ReadCep(const std::string& text, std::string& cep) {
  cep = text.size() == 9 && text[5] == '-' ? text.substr(0, 5) + text.substr(6) : text;
  return IsDigits(cep, 8);
}

// "FIRST-LAST" of digits, FIRST <= LAST, each of at most `digits` digits.
bool ReadRange(const std::string& text, std::size_t digits, unsigned long& first,
               unsigned long& last) {
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  const std::string a = text.substr(0, dash), b = text.substr(dash + 1);
  if (a.empty() || b.empty() || a.size() > digits || b.size() > digits ||
      a.find_first_not_of("0123456789") != std::string::npos ||
      b.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  first = std::stoul(a);
  last = std::stoul(b);
  return first <= last;
}

struct State {
  std::vector<std::pair<unsigned long, unsigned long>> ranges;  // CEPs as numbers
};

bool InState(const State& state, const std::string& cep) {
  const unsigned long value = std::stoul(cep);
  for (const auto& [first, last] : state.ranges) {
    if (value >= first && value <= last) return true;
  }
  return false;
}

// The Portuguese cardinals 1 to 20 with their digits. The compounds
// ("VINTE E CINCO") are not among them: keyed alone, a name found under
// "25" is refused by the comparison, which reads the compound's three
// words against the one of the digits (PortugueseCompoundDigits above).
const std::vector<std::string> kPortugueseNumberWords = {
    "UM",   "DOIS",     "TRES",   "QUATRO",    "CINCO",     "SEIS",    "SETE",
    "OITO", "NOVE",     "DEZ",    "ONZE",      "DOZE",      "TREZE",   "QUATORZE",
    "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE", "VINTE"};

// The compounds 21 to 31 with their digits (the days of a date-name
// street): a name keyed under "25" is found by the digits and matched by
// its alternative name in those digits, its own words being three against
// one.
std::vector<std::pair<std::string, std::string>> PortugueseCompoundDigits() {
  const std::vector<std::string> units = {"UM", "DOIS", "TRES", "QUATRO", "CINCO",
                                          "SEIS", "SETE", "OITO", "NOVE"};
  std::vector<std::pair<std::string, std::string>> forms;
  for (std::size_t i = 0; i < units.size(); ++i) {
    forms.push_back({"VINTE E " + units[i], std::to_string(21 + i)});
  }
  forms.push_back({"TRINTA E UM", "31"});
  forms.push_back({"TRINTA", "30"});
  return forms;
}

std::vector<std::pair<std::string, std::string>> PortugueseNumberDigits() {
  std::vector<std::pair<std::string, std::string>> forms;
  for (std::size_t i = 0; i < kPortugueseNumberWords.size(); ++i) {
    forms.push_back({kPortugueseNumberWords[i], std::to_string(1 + i)});
  }
  return forms;
}

// The same cardinals in Roman numerals ("Rua XV de Novembro").
std::vector<std::pair<std::string, std::string>> PortugueseNumberRomans() {
  const std::vector<std::string> romans = {"I",  "II",  "III",  "IV",  "V",   "VI",  "VII",
                                           "VIII", "IX", "X",   "XI",  "XII", "XIII", "XIV",
                                           "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};
  std::vector<std::pair<std::string, std::string>> forms;
  for (std::size_t i = 0; i < kPortugueseNumberWords.size(); ++i) {
    forms.push_back({kPortugueseNumberWords[i], romans[i]});
  }
  return forms;
}

// The name of a street without its leading type word ("SETE DE SETEMBRO"
// for RUA SETE DE SETEMBRO), for the hint parser's street words; empty for
// a name without such a type. Written with its type, the street grammar
// reads the name.
std::string StreetNameWithoutType(const std::string& street) {
  for (const std::string type : {"AVENIDA ", "RUA ", "TRAVESSA "}) {
    if (street.size() > type.size() && street.compare(0, type.size(), type) == 0) {
      return street.substr(type.size());
    }
  }
  return {};
}

// `name` with its Portuguese number words in the given other forms ("7 DE
// SETEMBRO" in digits, "VII DE SETEMBRO" in Roman numerals); empty when it
// holds none.
std::string NumberWordsWrittenAs(const std::string& name,
                                 const std::vector<std::pair<std::string, std::string>>& forms) {
  std::string written;
  bool changed = false;
  for (std::size_t at = 0; at <= name.size();) {
    const std::size_t blank = std::min(name.find(' ', at), name.size());
    std::string word = name.substr(at, blank - at);
    for (const auto& [number, other] : forms) {
      if (word == number) {
        word = other;
        changed = true;
        break;
      }
    }
    written += (written.empty() ? "" : " ") + word;
    at = blank + 1;
  }
  return changed ? written : std::string();
}

// `name` with its leading compound day in digits ("25 DE MARCO" for VINTE
// E CINCO DE MARCO); empty when it opens with none.
std::string CompoundWrittenInDigits(const std::string& name) {
  for (const auto& [words, digits] : PortugueseCompoundDigits()) {
    if (name.size() > words.size() && name.compare(0, words.size(), words) == 0 &&
        name[words.size()] == ' ') {
      return digits + name.substr(words.size());
    }
  }
  return {};
}

}  // namespace

std::vector<DemoFile> BuildBrazilianDemoFiles(const std::vector<std::string>& inputs) {
  const std::string& statePath = inputs.at(0);
  const std::string& placePath = inputs.at(1);
  const std::string& streetPath = inputs.at(2);

  std::map<std::string, State> states;
  for (const DemoRow& row : ReadDemoRows(statePath)) {
    const std::vector<std::string>& f = row.fields;
    State state;
    bool read = f.size() == 3 && f[0].size() == 2 && !f[1].empty() && !f[2].empty();
    for (std::size_t start = 0; read;) {
      const std::size_t cut = f[2].find(';', start);
      unsigned long first = 0, last = 0;
      read = ReadRange(f[2].substr(start, cut == std::string::npos ? cut : cut - start), 8, first,
                       last);
      if (read) state.ranges.push_back({first, last});
      if (cut == std::string::npos) break;
      start = cut + 1;
    }
    if (!read) RefuseDemoRow(statePath, row.line, "not a state line (UF, name, CEP ranges)");
    if (!states.emplace(f[0], state).second) RefuseDemoRow(statePath, row.line, "state listed twice");
  }

  Testing::BrazilianReferenceWriter batch;
  batch.national.WriteEdgeKeys(true);
  // A street is found by its name without its type word too: "Av.",
  // "Trav." or a highway's number alone search the name.
  batch.national.KeyNamesWithoutLeadingTypes({"AVENIDA", "RUA", "TRAVESSA", "RODOVIA"});
  // A highway's type is written "ROD" or "Rod." as often as in full
  // ("ROD BR-116 KM 23" searches RODBR116).
  batch.national.KeyNameWordsAlsoAs({{"RODOVIA", "ROD"}});
  // The day of a date-name street is written in digits as often as in
  // words ("Rua 7 de Setembro" for RUA SETE DE SETEMBRO).
  batch.national.KeyNameWordsAlsoAs(PortugueseNumberDigits());
  batch.national.NameWordsAlsoAs(PortugueseCompoundDigits());
  // and in Roman numerals ("Rua XV de Novembro" for RUA QUINZE DE NOVEMBRO).
  batch.national.KeyNameWordsAlsoAs(PortugueseNumberRomans());
  // A few thousand keys: the large index form keeps the file small (the
  // one-level form takes about n squared slots).
  batch.Data().largeIndexKeys = 256;
  Testing::CompletionReferenceWriter completion(true, false);
  completion.data.settings.shortestPostalCode = 8;
  completion.data.settings.longestPostalCode = 8;
  completion.data.largeIndexKeys = 256;
  completion.StreetsNameTheirLocality(true);
  // The fast-completion file is the one the hint parser reads a complete
  // text with: its locality words confirm the text's municipality.
  Testing::HintWordTables hintWords(completion.data, Country::kBRA);

  struct Locality {
    std::size_t batch = 0, completion = 0;
    std::string state;
    bool hasStreets = false;
  };
  std::map<std::pair<std::string, std::string>, std::size_t> byName;  // (name, UF) -> index
  std::vector<Locality> localities;
  std::size_t leftOut = 0;
  const std::vector<DemoRow> placeRows = ReadDemoRows(placePath);
  if (placeRows.empty() || placeRows[0].fields != kPlaceColumns) {
    RefuseDemoRow(placePath, placeRows.empty() ? 1 : placeRows[0].line,
                  "not the header place, state, feature");
  }
  for (std::size_t i = 1; i < placeRows.size(); ++i) {
    const std::vector<std::string>& f = placeRows[i].fields;
    std::string name;
    if (f.size() != 3 || states.count(f[1]) == 0 || !ToLatin1Name(f[0], name) ||
        byName.count({name, f[1]}) != 0) {
      ++leftOut;
      continue;
    }
    byName[{name, f[1]}] = localities.size();
    localities.push_back({batch.AddCity(name, f[1]), completion.AddLocality(name), f[1], false});
    hintWords.AddLocality(name, "_" + name + "__\xA4L11111");
  }

  std::set<std::string> streetCeps;
  std::set<std::string> hintStreets;
  std::set<std::pair<std::size_t, std::string>> districts;
  // Per street of a locality, the bairro of its part under each CEP.
  std::map<std::pair<std::size_t, std::string>, std::map<std::string, std::string>> streetBairros;
  for (const DemoRow& row : ReadDemoRows(streetPath)) {
    const std::vector<std::string>& f = row.fields;
    std::string cep, locality, bairro, street;
    unsigned long first = 0, last = 0;
    const bool highway = f.size() == 6 && f[5].compare(0, 3, "KM ") == 0;
    if (f.size() != 6 || !ReadCep(f[0], cep) || !ToLatin1Name(f[1], locality) ||
        states.count(f[2]) == 0 || !ToLatin1Name(f[3], bairro) || !ToLatin1Name(f[4], street) ||
        !ReadRange(highway ? f[5].substr(3) : f[5], highway ? 4 : 6, first, last)) {
      RefuseDemoRow(streetPath, row.line,
                    "not a street line (CEP, locality, state, bairro, street, house numbers)");
    }
    if (!InState(states.at(f[2]), cep)) {
      RefuseDemoRow(streetPath, row.line, "CEP " + f[0] + " outside the CEP ranges of " + f[2]);
    }
    const auto found = byName.find({locality, f[2]});
    if (found == byName.end()) {
      RefuseDemoRow(streetPath, row.line, "street of a locality not in " + placePath);
    }
    Locality& l = localities[found->second];
    l.hasStreets = true;
    streetCeps.insert(cep);
    if (highway) {
      // The stretch of a highway is its reference text's kilometre piece;
      // the street holds no house numbers.
      batch.AddStreet(l.batch, street, cep, "");
      batch.national.SetStreetTail(l.batch, street, f[5]);
    } else {
      batch.AddStreet(l.batch, street, cep, f[5]);
    }
    // A street in one bairro lies in the bairro's area; one that runs
    // through two lies in each part's bairro (the part under each CEP). A
    // highway runs through the municipality and lies in its city's area:
    // its record holds no house numbers, and a record without them is
    // found under its city's scope only by the city's own area ("Rodovia
    // BR-116 KM 445, Registro - SP").
    if (!highway) streetBairros[{l.batch, street}][cep] = bairro;
    completion.AddStreetIn(l.completion, street, cep, highway ? "" : f[5]);
    // A street written without its type word ("Oscar Freire 900", "7 de
    // Setembro 100", "XV de Novembro 700") is known to the hint parser by
    // its name so written, its number words also in digits and in Roman
    // numerals; the street's item string names it in each form.
    // A compound day ("VINTE E CINCO DE MARCO") is written in digits as a
    // whole ("25 DE MARCO"), never word by word.
    const std::string name = StreetNameWithoutType(street);
    if (!highway && !name.empty() && hintStreets.insert(street).second) {
      std::vector<std::string> forms = {name};
      const std::string compound = CompoundWrittenInDigits(name);
      if (!compound.empty()) {
        forms.push_back(compound);
      } else {
        for (const auto& numbers : {PortugueseNumberDigits(), PortugueseNumberRomans()}) {
          const std::string written = NumberWordsWrittenAs(name, numbers);
          if (!written.empty()) forms.push_back(written);
        }
      }
      std::string names = "__" + street + "__", codes = "S101";
      for (const std::string& form : forms) {
        names += "|__" + form + "__";
        codes += "|S101";
      }
      const std::uint32_t item = completion.data.AddLookupString(0, names + "\xA4" + codes);
      for (const std::string& form : forms) hintWords.AddStreet(form, item);
    }
    if (districts.insert({l.batch, bairro}).second) {
      batch.national.AddDistrictName(l.batch, bairro);
      hintWords.AddLocality(bairro, "_" + bairro + "__\xA4L21111");
    }
  }

  for (const auto& [street, parts] : streetBairros) {
    std::set<std::string> bairros;
    for (const auto& part : parts) bairros.insert(part.second);
    for (const auto& [cep, bairro] : parts) {
      batch.national.SetStreetDistrict(street.first, street.second, bairro, bairros.size() == 1 ? "" : cep);
    }
  }

  // The CEP of a locality without streets: spread over its state's first
  // range in steps of a thousand, clear of every street's CEP.
  std::map<std::string, std::size_t> perState;
  for (const Locality& l : localities) ++perState[l.state];
  std::map<std::string, std::size_t> placed;
  for (const Locality& l : localities) {
    if (l.hasStreets) continue;
    const auto [low, high] = states.at(l.state).ranges.front();
    const unsigned long blocks = (high - low + 1) / 1000;
    unsigned long block = placed[l.state]++ * blocks / perState[l.state];
    char cep[16];
    do {
      std::snprintf(cep, sizeof cep, "%08lu", low + (block++ % blocks) * 1000);
    } while (streetCeps.count(cep) != 0);
    batch.national.AddLocalityPostalCode(l.batch, cep);
    completion.AddLocalityPostalCode(l.completion, cep);
  }

  completion.FinishCompletionKeys();
  hintWords.Finish();
  std::printf("BRA: %zu localities, %zu place rows left out\n", localities.size(), leftOut);
  return {{"BRA5BI.MD", batch.Build()}, {"BRA5FC.MD", completion.Build()}};
}

}  // namespace QV::Demo
