// Great Britain: one image written as "GBR5BI.MD" (BATCH, INTERACTIVE; the
// British processor reads it in CERTIFIED too) and "GBR5FC.MD"
// (FASTCOMPLETION), through BritishReferenceWriter. Inputs: the towns and
// villages of gbr_places.tsv (post town, county, postcode districts: the
// GeoNames places of the lexicon extract with authored counties and
// districts, make_gbr_places.py) and the authored streets and PO boxes of
// gbr_streets.tsv (post town, dependent locality, street, postcode,
// FIRST-LAST), demonstration data.
//
// Left out and counted on stdout: place rows without a post town, or whose
// name spells fewer than three letters (the search never finds it). A name
// whose compact key is shorter (LEE and HOO key to LE and HO, runs of one
// letter written once) is kept: it is found under its spelt key.
// Refused: place lines without their three fields, a town listed twice,
// districts that are not outward codes, and street lines that are
// malformed, name a town not listed, a postcode that is not a British
// postcode of one of the town's districts, or a range that is not
// FIRST-LAST with FIRST <= LAST.

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/refdb/BritishReferenceWriter.h"
#include "tests/support/refdb/HintWordTables.h"
#include "tools/demo/DemoCountry.h"
#include "tools/demo/DemoInput.h"

namespace QV::Demo {

namespace {

bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An outward code: one or two letters, then a digit, then at most one
// more digit or letter ("M1", "M20", "SW1A", "CF10").
bool IsOutwardCode(const std::string& code) {
  std::size_t i = 0;
  while (i < code.size() && i < 2 && IsUpperLetter(code[i])) ++i;
  if (i == 0 || i >= code.size() || !IsDigit(code[i])) return false;
  ++i;
  if (i < code.size() && (IsDigit(code[i]) || IsUpperLetter(code[i]))) ++i;
  return i == code.size();
}

// A postcode written with its blank: an outward code, a blank and the
// inward code (a digit and two letters). Its outward code into `outward`.
bool IsPostcode(const std::string& code, std::string& outward) {
  const std::size_t blank = code.find(' ');
  if (blank == std::string::npos || code.size() != blank + 4) return false;
  outward = code.substr(0, blank);
  const std::string inward = code.substr(blank + 1);
  return IsOutwardCode(outward) && IsDigit(inward[0]) && IsUpperLetter(inward[1]) &&
         IsUpperLetter(inward[2]);
}

// "1-60" into "1~60" (every number between: the file's "-" keeps to the
// parity of its bounds).
bool ToRange(const std::string& text, std::string& range) {
  const std::size_t dash = text.find('-');
  if (dash == 0 || dash == std::string::npos || dash + 1 == text.size() ||
      text.find_first_not_of("0123456789-") != std::string::npos ||
      text.find('-', dash + 1) != std::string::npos) {
    return false;
  }
  if (std::stoul(text.substr(0, dash)) > std::stoul(text.substr(dash + 1))) return false;
  range = text.substr(0, dash) + "~" + text.substr(dash + 1);
  return true;
}

struct Town {
  std::size_t index = 0;
  std::set<std::string> districts;
};

}  // namespace

namespace {

// One image of the British files; `completion` adds the keys the fast-
// completion search reads. Prints its counts when `report` is set.
Testing::ByteVector BuildBritishImage(const std::string& placePath, const std::vector<DemoRow>& placeRows,
                                      const std::string& streetPath, const std::vector<DemoRow>& streetRows,
                                      bool completion, bool report) {
  // Reference level 6; streets keyed under the postcode's wildcard pair
  // (postal key form 7: its first and its last three characters), where the
  // British search looks a street up when no town is given ("12 HIGH
  // STREET, EH1 1SR"): under the compact postcode alone, a postcode of six
  // or seven characters found no street.
  Testing::BritishReferenceWriter writer(6, 7);
  // British addresses write the street type short as often as not.
  writer.WriteAbbreviatedTypeKeys(true);
  writer.WriteCompletionKeys(completion);
  // A name misspelt in a letter is found under its postcode by its edge keys.
  writer.WriteEdgeKeys(true);
  // Its PO box records are delivery records of the delivery-type table.
  writer.data.settings.deliveryTypesPresent = 1;
  // The file holds streets and PO boxes, no premises: a flat or a house
  // name of the input is kept beside the verified street, not checked.
  writer.data.settings.matchOptionFlags =
      Testing::kScoreChecksEveryElement & ~std::uint16_t{0x0100 | 0x0200};
  // The fast-completion file is the one the hint parser reads a complete
  // text with: its locality words confirm the text's post town, which the
  // region list alone reads as a county ("DEANSGATE, MANCHESTER"). Every
  // town gets them, those named by a street type word alone too (STREET,
  // HILL): the hint parser reads no street's type word as a town.
  Testing::HintWordTables hintWords(writer.data, Country::kGBR);
  std::map<std::string, Town> towns;
  std::size_t leftOut = 0;
  for (const DemoRow& row : placeRows) {
    const std::vector<std::string>& f = row.fields;
    std::string name, county;
    if (f.size() != 3 || !Utf8ToLatin1(f[0], name) || !Utf8ToLatin1(f[1], county)) {
      RefuseDemoRow(placePath, row.line, "not a place line (post town, county, postcode districts)");
    }
    if (name.empty() || Testing::GermanSpeltKey(name).size() < 3) {
      ++leftOut;
      continue;
    }
    if (towns.count(name) != 0) RefuseDemoRow(placePath, row.line, "post town listed twice");
    Town town;
    std::istringstream districts(f[2]);
    for (std::string d; districts >> d;) {
      if (!IsOutwardCode(d)) RefuseDemoRow(placePath, row.line, "not an outward code: " + d);
      town.districts.insert(d);
    }
    town.index = writer.AddLocality(name, 1, county, SIZE_MAX);
    if (completion) hintWords.AddLocality(name, "_" + name + "__\xA4L11111");
    towns[name] = town;
  }
  std::map<std::pair<std::string, std::string>, std::size_t> dependents;  // (town, name)
  std::size_t streets = 0;
  for (const DemoRow& row : streetRows) {
    const std::vector<std::string>& f = row.fields;
    std::string townName, dependent, street, outward, range;
    if (f.size() != 5 || !Utf8ToLatin1(f[0], townName) || !Utf8ToLatin1(f[1], dependent) ||
        !Utf8ToLatin1(f[2], street) || Testing::GermanStreetKey(street).size() < 3) {
      RefuseDemoRow(streetPath, row.line,
                    "not a street line (post town, dependent locality, street, postcode, range)");
    }
    const auto town = towns.find(townName);
    if (town == towns.end()) RefuseDemoRow(streetPath, row.line, "post town not in " + placePath);
    if (!IsPostcode(f[3], outward) || town->second.districts.count(outward) == 0) {
      RefuseDemoRow(streetPath, row.line, "not a postcode of the town's districts: " + f[3]);
    }
    if (!ToRange(f[4], range)) RefuseDemoRow(streetPath, row.line, "not a range FIRST-LAST: " + f[4]);
    std::size_t locality = town->second.index;
    if (!dependent.empty()) {
      const auto key = std::make_pair(townName, dependent);
      auto found = dependents.find(key);
      if (found == dependents.end()) {
        found = dependents.emplace(key, writer.AddLocality(dependent, 2, "", town->second.index)).first;
      }
      locality = found->second;
    }
    if (street == "PO BOX") {
      writer.AddPoBox(locality, f[3], range);
    } else {
      writer.AddStreet(locality, street, f[3], range);
    }
    ++streets;
  }
  if (report) {
    std::printf("GBR: %zu post towns, %zu place rows left out (no usable post town); %zu authored lines\n",
                towns.size(), leftOut, streets);
  }
  if (completion) hintWords.Finish();
  return writer.Build();
}

}  // namespace

std::vector<DemoFile> BuildBritishDemoFiles(const std::vector<std::string>& inputs) {
  const std::string& placePath = inputs.at(0);
  const std::string& streetPath = inputs.at(1);
  const std::vector<DemoRow> placeRows = ReadDemoRows(placePath);
  const std::vector<DemoRow> streetRows = ReadDemoRows(streetPath);
  return {{"GBR5BI.MD", BuildBritishImage(placePath, placeRows, streetPath, streetRows, false, true)},
          {"GBR5FC.MD", BuildBritishImage(placePath, placeRows, streetPath, streetRows, true, false)}};
}

}  // namespace QV::Demo
