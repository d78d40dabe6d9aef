// USA: the files of every US mode.
// - "USA5FC.MD", the US processor's file (BATCH, INTERACTIVE and
//   FASTCOMPLETION read it): every city of usa_zip_codes.tsv (ZIP code,
//   city, state; a header line first) with its state
//   ("_SPRINGFIELD__|_IL__\xA4L11111|P11111", one locality per city and
//   state) under its key without blanks, every ZIP code (each listed under
//   its city's number key "<city lookup id>#", and its own key linking its
//   cities), and the authored
//   streets of usa_streets.tsv (no box or route record) with the keys the
//   completion search reads, in the layout of a national file;
// - "USA5BI.MD", the US main file of the CASS run (BATCH, INTERACTIVE,
//   CERTIFIED): the authored street records of usa_streets.tsv, and one
//   general-delivery record for every ZIP code of usa_zip_codes.tsv; each
//   city under its name, its name with its state and its name keys with
//   its state (UsReferenceWriter::AddAddresses);
// - the CASS files of CERTIFIED ("USA5C101.MD" to "USA5C128.MD"): the
//   early-warning list (the street-key table) with one authored street no
//   record has, a delivery-point table holding
//   every house number of their ranges at their ZIP+4, the street table of
//   "USA5C102.MD" (a street of several ZIP codes listed under each with its
//   records in the others), placeholders for the rest (no alias or
//   attribute data).
//
// Left out and counted on stdout: ZIP-code rows without their ZIP code, city
// or state. Refused: a missing or other header, a ZIP code that is not five
// digits, a state that is not two capitals, a city outside Latin-1, and
// street lines that are malformed or whose ZIP code and city the list does
// not pair.

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/CanadianReference.h"
#include "tests/support/refdb/HintWordTables.h"
#include "tests/support/refdb/UsaReference.h"
#include "tests/support/usa/CassFileSetWriter.h"
#include "tests/support/usa/DeliveryPointBitTable.h"
#include "tests/support/usa/UsReferenceWriter.h"
#include "usa/checks/UsDataFileRoles.h"
#include "text/constants/CountryIndex.h"
#include "tools/demo/DemoCountry.h"
#include "tools/demo/DemoInput.h"

namespace QV::Demo {

namespace {

const std::vector<std::string> kZipColumns = {"zip", "city", "state"};

// Capitals of Latin-1 letters (the file's texts).
std::string Upper(std::string text) {
  for (char& c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) {
      c = static_cast<char>(u - 0x20);
    }
  }
  return text;
}

// The index key of a city: capitals and digits, no blanks or punctuation.
std::string CityKey(const std::string& name) {
  std::string key;
  for (char c : name) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0xC0) {
      key += c;
    }
  }
  return key;
}

bool IsStateCode(const std::string& s) {
  return s.size() == 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'A' && s[1] <= 'Z';
}

bool IsDigits(const std::string& s, std::size_t n) {
  if (s.size() != n) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// "LOW~HIGH", "LOW=HIGH" or "LOW+HIGH" with LOW <= HIGH; the bounds and
// the step-parity operator into `low`, `high`, `op`.
bool ReadRange(const std::string& text, unsigned& low, unsigned& high, char& op) {
  const std::size_t at = text.find_first_of("~=+");
  if (at == std::string::npos || at == 0 || at + 1 >= text.size()) return false;
  const std::string a = text.substr(0, at), b = text.substr(at + 1);
  if (a.find_first_not_of("0123456789") != std::string::npos ||
      b.find_first_not_of("0123456789") != std::string::npos || a.size() > 6 || b.size() > 6) {
    return false;
  }
  low = static_cast<unsigned>(std::stoul(a));
  high = static_cast<unsigned>(std::stoul(b));
  op = text[at];
  if (op == '~' && low % 2 == 0) return false;
  if (op == '=' && low % 2 != 0) return false;
  return low <= high && low > 0;
}

// The house numbers of a range in the completion file's form: every number
// "LOW~HIGH", one side "LOW-HIGH" (bounds of the side's parity).
std::string CompletionRange(unsigned low, unsigned high, char op) {
  if (op == '+') return std::to_string(low) + "~" + std::to_string(high);
  if (high % 2 != low % 2) --high;
  return std::to_string(low) + "-" + std::to_string(high);
}

}  // namespace

std::vector<DemoFile> BuildUsaDemoFiles(const std::vector<std::string>& inputs) {
  const std::string& zipPath = inputs.at(0);
  const std::string& streetPath = inputs.at(1);
  const std::vector<DemoRow> zipRows = ReadDemoRows(zipPath);
  if (zipRows.empty() || zipRows[0].fields != kZipColumns) {
    RefuseDemoRow(zipPath, zipRows.empty() ? 1 : zipRows[0].line, "not the header zip, city, state");
  }
  // The fast-completion file, laid out as a national file
  // (CanadianPostalLayout with its completion keys): one locality per city
  // and state, found by the city's key and its first 2 to 20 letters; one
  // postal code per ZIP code; the authored streets under the keys the
  // completion search reads ("#<ZIP>~XY", "<scope>~XY", "~XY"), each in
  // its city's scope.
  Testing::ReferenceDataWriter fast = Testing::UsaReference({});
  // The search reads postal-code keys and street keys (as a national file's
  // header says): without them a typed street is never looked up.
  fast.settings.referenceKindFlags = 0x4 | 0x40;
  // A US house number stands before the street name: a number typed in the
  // street element is split off from its start.
  fast.settings.optionByte5 = 1;
  Testing::CanadianPostalLayout layout(fast, true);
  // The words the hint parser confirms in a complete text: every street and
  // every city of the file.
  Testing::HintWordTables hintWords(fast, Country::kUSA);
  std::map<std::string, std::set<std::pair<std::string, std::string>>> namesByKey;  // city, state
  std::set<std::string> pairs;  // "ZIP|CITY|ST"
  std::map<std::string, std::uint32_t> zips;  // the ZIP code's lookup id
  std::size_t leftOut = 0;
  for (std::size_t i = 1; i < zipRows.size(); ++i) {
    const std::vector<std::string>& f = zipRows[i].fields;
    if (f.size() < 3 || f[0].empty() || f[1].empty() || f[2].empty()) {
      ++leftOut;
      continue;
    }
    std::string city;
    if (f.size() != 3 || !IsFiveDigitCode(f[0]) || !IsStateCode(f[2]) || !Utf8ToLatin1(f[1], city)) {
      RefuseDemoRow(zipPath, zipRows[i].line, "not a ZIP-code line (five digits, city, state code)");
    }
    city = Upper(city);
    if (zips.count(f[0]) != 0) {
      RefuseDemoRow(zipPath, zipRows[i].line, "ZIP code " + f[0] + " given twice");
    }
    namesByKey[CityKey(city)].insert({city, f[2]});
    pairs.insert(f[0] + "|" + city + "|" + f[2]);
    zips[f[0]] = fast.AddLookupString(2, f[0] + "\xA4" "001");
  }
  std::map<std::string, std::uint32_t> cities;  // "CITY|ST": the locality's lookup id
  for (const auto& [key, names] : namesByKey) {
    if (key.empty()) continue;
    for (const auto& [name, state] : names) {
      const std::string item = "_" + name + "__|_" + state + "__\xA4L11111|P11111";
      const std::uint32_t id = fast.AddLookupString(0, item);
      cities[name + "|" + state] = id;
      hintWords.AddLocality(name, item);
      layout.AddLocality(id, key.substr(0, 30));
    }
  }

  // The CASS side: the authored street records.
  std::vector<Testing::UsReferenceWriter::Address> addresses;
  std::vector<std::pair<std::string, std::string>> deliveryPoints;  // ZIP+4, number
  std::set<std::string> completed;    // "ZIP|PRE|NAME|SUFFIX|POST" in the completion file
  std::set<std::string> withStreets;  // ZIP codes the layout writes
  // A street (its parts without blanks, and "CITY|ST"): the street records
  // of each of its ZIP codes, in the street table's form.
  std::map<std::pair<std::string, std::string>, std::map<std::string, std::vector<std::string>>>
      streetZips;
  for (const DemoRow& row : ReadDemoRows(streetPath)) {
    const std::vector<std::string>& f = row.fields;
    unsigned low = 0, high = 0;
    char op = 0;
    if ((f.size() != 11 && f.size() != 12) || !IsFiveDigitCode(f[0]) || !IsStateCode(f[2]) || f[4].empty() ||
        !ReadRange(f[7], low, high, op) || !IsDigits(f[8], 4) || f[9].size() != 1 ||
        std::string("SHFPR").find(f[9][0]) == std::string::npos || f[10].size() != 4 ||
        !IsDigits(f[10].substr(1), 3)) {
      RefuseDemoRow(streetPath, row.line,
                    "not a street line (ZIP code, city, state, pre-directional, name, suffix, "
                    "post-directional, range, add-on, record type, carrier route, firm)");
    }
    // A firm record names its firm: without one it would stand for any
    // address of its building.
    const std::string firm = f.size() == 12 ? f[11] : std::string();
    if ((f[9] == "F") != !firm.empty() && f[9] != "H") {
      RefuseDemoRow(streetPath, row.line, "a firm record names its firm, and only a firm or high-rise record does");
    }
    if (pairs.count(f[0] + "|" + f[1] + "|" + f[2]) == 0) {
      RefuseDemoRow(streetPath, row.line, "ZIP code " + f[0] + " is not one of " + f[1] + " " + f[2]);
    }
    const std::uint32_t addOn = static_cast<std::uint32_t>(std::stoul(f[8]));
    addresses.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], addOn, addOn, f[9][0], f[10], {},
                         firm});
    // A street of its ZIP code once in the completion file (the high-rise
    // and firm records repeat theirs); no box or route record.
    const auto city = cities.find(f[1] + "|" + f[2]);
    if ((f[9] == "S" || f[9] == "H" || f[9] == "F") && city != cities.end() &&
        completed.insert(f[0] + "|" + f[3] + "|" + f[4] + "|" + f[5] + "|" + f[6]).second) {
      // A part with a blank toward the name stands apart from it.
      const auto apart = [](const std::string& part, bool before) {
        return part.empty() ? part : before ? " " + part : part + " ";
      };
      const std::uint32_t street =
          fast.AddLookupString(0, "_" + apart(f[3], false) + "_" + f[4] + "_" + apart(f[6], true) + "_" +
                                      apart(f[5], true) + "|_" + f[1] + "__\xA4S101|L11111");
      hintWords.AddStreet(apart(f[3], false) + f[4] + apart(f[5], true) + apart(f[6], true), street);
      const std::uint32_t record =
          fast.AddReferenceRecord({zips.at(f[0])}, {city->second}, CompletionRange(low, high, op) + "|");
      layout.Add(city->second, CityKey(f[1]).substr(0, 30), f[0], zips.at(f[0]), CityKey(f[4]), street,
                 record);
      withStreets.insert(f[0]);
    }
    for (unsigned n = low; n <= high; n += op == '+' ? 1 : 2) {
      deliveryPoints.emplace_back(f[0] + f[8], std::to_string(n));
    }
    if (f[9] == "S") {
      // A range of every number is listed as its odd and its even side: a
      // record of the street table gives one side's bounds.
      std::vector<std::pair<unsigned, unsigned>> sides;
      if (op == '+') {
        for (unsigned first : {low, low + 1}) {
          const unsigned last = (high - first) % 2 == 0 ? high : high - 1;
          if (first <= last) sides.emplace_back(first, last);
        }
      } else {
        sides.emplace_back(low, high);
      }
      std::string parts;
      for (char c : f[3] + f[4] + f[5] + f[6]) {
        if (c != ' ') parts += c;
      }
      std::vector<std::string>& records = streetZips[{parts, f[1] + "|" + f[2]}][f[0]];
      for (const auto& [first, last] : sides) {
        records.push_back(f[0] + "|S|" + f[10] + "|||||" + f[1] + "|" + f[3] + "|" + f[4] + "|" + f[5] +
                          "|" + f[6] + "|" + std::to_string(first) + "|" + std::to_string(last));
      }
    }
  }
  // Every ZIP code of a city is listed under the city's number key, also
  // where the file holds no street of it there.
  std::map<std::string, std::vector<std::uint32_t>> zipCities;  // ZIP code: its cities' lookup ids
  for (const std::string& pair : pairs) {
    const std::size_t bar = pair.find('|');
    const auto city = cities.find(pair.substr(bar + 1));
    if (city == cities.end()) continue;
    layout.AddLocalityCode(city->second, zips.at(pair.substr(0, bar)));
    zipCities[pair.substr(0, bar)].push_back(city->second);
  }
  layout.Finish();
  hintWords.Finish();
  // A ZIP code without streets links the pair group of its cities (each
  // without a reference record), so that the code typed alone reaches them.
  for (const auto& [zip, id] : zips) {
    if (withStreets.count(zip) != 0) continue;
    const auto listed = zipCities.find(zip);
    std::uint32_t record = 0;
    if (listed != zipCities.end()) {
      const std::vector<std::uint32_t>& ids = listed->second;
      record = fast.AddIdRecord(ids, ids, std::vector<std::uint32_t>(ids.size(), 0));
    }
    fast.AddKey(1, zip, {id}, {record});
  }
  // Every ZIP code has its post office's general-delivery record (add-on
  // 9998), after the authored streets so that it is the last id of its ZIP
  // code: it links the ZIP code with its city where no street is authored,
  // and a city, state and ZIP line without a street, or a ZIP code alone,
  // is matched at the city level through it. The city search tries the
  // general-delivery key of a city's last id: the records go in descending
  // ZIP order, so that a city named without a ZIP code gets its first one.
  // The record has no house numbers: its one range is the open range "+",
  // which any number fits, the "-" that an address without a number is
  // tried as among them, so that the number try fits a general-delivery
  // line and an interactive run has a range to offer the record's last line
  // by. A range "-" would not do: a range that begins with '-' reads with a
  // zero in front, and "-" as a number does not fit "0".
  const std::size_t authored = addresses.size();
  for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
    const std::string& pair = *it;
    const std::size_t bar = pair.find('|'), bar2 = pair.rfind('|');
    addresses.push_back({pair.substr(0, bar), pair.substr(bar + 1, bar2 - bar - 1), pair.substr(bar2 + 1),
                         "", "GENERAL DELIVERY", "", "", "+", 9998, 9998, 'G', "G001"});
  }
  Testing::UsReferenceWriter cass;
  cass.AddAddresses(addresses);
  std::vector<Testing::DeliveryPointAddress> points;
  for (const auto& [zip4, number] : deliveryPoints) points.push_back({zip4.c_str(), number.c_str()});
  // A table of 2^20 bytes keeps the share of set bits near 1%. The
  // street-key table of "USA5C101.MD" is the early-warning list: streets
  // new to the ZIP code that the national file does not hold yet. Listing
  // the file's own streets there would send every certified address
  // matched with less than full certainty (a suffix written out) to the
  // early-warning answer, with no result; the list holds one authored
  // demonstration street that no record has.
  const std::string earlyWarning =
      Testing::CassStreetKeyLine("62701", "", "EARLY WARNING DEMO", "ST", "");
  std::map<std::string, Testing::ByteVector> cassFiles = Testing::CassFileSetImages(
      earlyWarning, {}, {{"USA5C113.MD", Testing::DeliveryPointBitTable(nullptr, points, 1u << 20)}});

  // The street table of US data file 0: a street of a city that lies in
  // several ZIP codes is listed under each of them (the ZIP code and the
  // street without blanks) with its records in the others, so that a
  // certified run whose house number lies in another of them can move there.
  Testing::UsReferenceWriter otherZips;
  otherZips.Words({0});  // no list at offset 0
  std::size_t movable = 0;
  for (const auto& [street, byZip] : streetZips) {
    if (byZip.size() < 2) continue;
    const std::string& parts = street.first;
    for (const auto& [zip, own] : byZip) {
      std::vector<std::uint32_t> ids;
      for (const auto& [other, records] : byZip) {
        if (other == zip) continue;
        for (const std::string& r : records) ids.push_back(otherZips.AddText(UsDataFileRoles::kSlotTable1, r));
      }
      otherZips.AddZip(Upper(zip + parts).substr(0, 28),
                       {static_cast<std::uint32_t>(ids.size()), otherZips.Words(ids), otherZips.Words({0}), 0});
      ++movable;
    }
  }
  cassFiles["USA5C102.MD"] = otherZips.Build();

  std::printf("%s: %zu ZIP codes, %zu rows left out (no ZIP code, city or state); %zu street records "
              "and %zu general-delivery records, %zu streets to complete; hint words: %zu street keys (%zu left out, held by the search), "
              "%zu locality keys; %zu streets listed under another of their ZIP codes\n",
              zipPath.c_str(), zips.size(), leftOut, authored, addresses.size() - authored, completed.size(),
              hintWords.StreetKeys(), hintWords.StreetKeysLeftOut(), hintWords.LocalityKeys(), movable);
  std::vector<DemoFile> files = {{"USA5FC.MD", fast.Build()}, {"USA5BI.MD", cass.Build()}};
  for (auto& [name, image] : cassFiles) files.push_back({name, std::move(image)});
  return files;
}

}  // namespace QV::Demo
