// The Australian and New Zealand demonstration files (DemoAusNzl.h).

#include "tools/demo/DemoAusNzl.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/AusCertifiedDemoWriter.h"
#include "tests/support/refdb/AusNzlReferenceWriter.h"
#include "tests/support/refdb/HintWordTables.h"
#include "tests/support/refdb/NzlCertifiedDemoWriter.h"
#include "tools/demo/DemoInput.h"

namespace QV::Demo {

namespace {

// Turns the locality, street and delivery lists of one country into its reference files.
// Localities are loaded first, because each later row is resolved to a locality index through the
// batch writer. That index is used for the completion writer as well, so both must receive the
// same localities in the same order. An unusable locality row is only counted, while a bad row in
// the other lists stops the build. The files are built at the end, once all writers are filled.
const std::vector<std::string> kAustralianColumns = {"postcode", "locality", "state", "type"};

// UTF-8 to Latin-1 in capitals; the typographic apostrophe (U+2019) is
// written "'". False outside Latin-1.
bool ToLatin1Upper(const std::string& utf8, std::string& out) {
  std::string plain;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // The three bytes are U+2019 in UTF-8. Latin-1 has no such character, so without this step the
    // conversion below would refuse the name. The loop's own increment skips the third byte.
    if (utf8.compare(i, 3, "\xE2\x80\x99") == 0) {
      plain += '\'';
      i += 2;
    } else {
      plain += utf8[i];
    }
  }
  if (!Utf8ToLatin1(plain, out)) return false;
  for (char& ch : out) {
    unsigned char c = static_cast<unsigned char>(ch);
    // Latin-1 small letters lie 0x20 above their capitals, so 0xE9 becomes 0xC9. 0xF7 is the
    // division sign and stays, as does 0xFF, whose capital is outside Latin-1.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c -= 0x20;
    ch = static_cast<char>(c);
  }
  return true;
}

bool IsPostcode(const std::string& code) {
  // The code stays text throughout, so the leading zero of "0800" is kept.
  return code.size() == 4 && code.find_first_not_of("0123456789") == std::string::npos;
}

bool IsState(const std::string& state) {
  static const std::set<std::string> kStates = {"ACT", "NSW", "NT", "QLD", "SA", "TAS", "VIC", "WA"};
  return kStates.count(state) != 0;
}

// "FIRST-LAST", both numbers of at most six digits, FIRST <= LAST.
bool IsRange(const std::string& range) {
  const std::size_t dash = range.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 == range.size()) return false;
  const std::string first = range.substr(0, dash), last = range.substr(dash + 1);
  for (const std::string* part : {&first, &last}) {
    // Six digits keep std::stoul within range here and where the callers convert the parts again.
    // A second dash ends up in the last part and fails the digit test, so "1-2-3" is refused.
    if (part->size() > 6 || part->find_first_not_of("0123456789") != std::string::npos) return false;
  }
  // Compared as numbers, since as text "9" would sort after "10" and "9-10" would fail.
  return std::stoul(first) <= std::stoul(last);
}

// The sub-buildings of a street line ("UNIT 1-20;LEVEL 1-5", or empty).
bool IsSubBuildingList(const std::string& field) {
  std::size_t start = 0;
  while (start < field.size()) {
    const std::size_t cut = field.find(';', start);
    const std::string item = field.substr(start, cut == std::string::npos ? cut : cut - start);
    // The last blank separates the range, so the name before it may contain blanks itself. An item
    // without a name or without a blank is refused, which includes the empty item in ";;"; a
    // single ';' at the end of the field is accepted.
    const std::size_t blank = item.rfind(' ');
    if (blank == std::string::npos || blank == 0 || !IsRange(item.substr(blank + 1))) return false;
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  return true;
}

}  // namespace

std::vector<DemoFile> BuildAusNzlDemoFiles(bool newZealand, const std::vector<std::string>& inputs,
                                           AusNzlDemoCounts& counts) {
  // at() throws std::out_of_range when fewer than three inputs are given.
  const std::string& localityPath = inputs.at(0);
  const std::string& streetPath = inputs.at(1);
  const std::string& deliveryPath = inputs.at(2);
  Testing::AusNzlReferenceWriter batch(newZealand), completion(newZealand, true);
  // A name misspelt in a letter is found under its postcode by its edge keys.
  batch.WriteEdgeKeys(true);
  Testing::NzlCertifiedDemoWriter certified;
  Testing::AusCertifiedDemoWriter ausCertified;
  // The fast-completion file is the one the hint parser reads a complete
  // text with: its locality words confirm the text's locality, without
  // which a locality of two words or more ("Surry Hills", "Brisbane City")
  // is not tagged.
  Testing::HintWordTables hintWords(completion.data, newZealand ? Country::kNZL : Country::kAUS);
  const std::vector<DemoRow> localityRows = ReadDemoRows(localityPath);
  std::size_t first = 0;
  if (!newZealand) {
    if (localityRows.empty() || localityRows[0].fields != kAustralianColumns) {
      RefuseDemoRow(localityPath, localityRows.empty() ? 1 : localityRows[0].line,
                    "not the header postcode, locality, state, type");
    }
    first = 1;
  }
  counts = AusNzlDemoCounts{};
  for (std::size_t i = first; i < localityRows.size(); ++i) {
    const std::vector<std::string>& f = localityRows[i].fields;
    std::string name, state;
    // The field count is tested first, so short-circuiting protects the indexing after it and f[3]
    // further down. The columns differ: place, postcode for New Zealand, but postcode, locality,
    // state, type for Australia. `state` stays empty for New Zealand.
    const bool read = newZealand ? f.size() == 2 && ToLatin1Upper(f[0], name) && IsPostcode(f[1])
                                 : f.size() == 4 && IsPostcode(f[0]) && ToLatin1Upper(f[1], name) &&
                                       ToLatin1Upper(f[2], state) && IsState(state);
    if (!read || Testing::AusNzlCompactKey(name).empty()) {
      ++counts.leftOut;
      continue;
    }
    const std::string& postcode = newZealand ? f[1] : f[0];
    // A postcode of the locality's post office boxes is no postcode its
    // streets or the locality line alone are delivered under.
    const bool boxes = !newZealand && f[3] == "Post Office Boxes";
    // Both writers get each locality in the same call order, which keeps an index found in `batch`
    // valid for `completion`.
    batch.AddLocality(name, state, postcode, boxes);
    completion.AddLocality(name, state, postcode, boxes);
    // Names stand before the 0xA4 byte and codes after it, each separated by '|', one code per
    // name. SYDNEY in NSW gives "_SYDNEY__|_NSW__", then 0xA4, then "L11111|P11111".
    hintWords.AddLocality(name, newZealand ? "_" + name + "__\xA4L11111"
                                           : "_" + name + "__|_" + state + "__\xA4L11111|P11111");
    if (newZealand) {
      certified.AddPlace(name, postcode);
    } else {
      ausCertified.AddLocality(name, state, postcode, boxes);
    }
  }
  // Street and delivery lines: postcode, locality, [state,] then the rest.
  const std::size_t at = newZealand ? 2 : 3;
  for (const DemoRow& row : ReadDemoRows(streetPath)) {
    const std::vector<std::string>& f = row.fields;
    std::string locality, state, street;
    std::size_t index = 0;
    // `at` is the column after the locality and any state, so a street row has 5 fields for New
    // Zealand and 6 for Australia. The sub-building column may be empty but must be present.
    if (f.size() != at + 3 || !IsPostcode(f[0]) || !ToLatin1Upper(f[1], locality) ||
        (!newZealand && !ToLatin1Upper(f[2], state)) || !ToLatin1Upper(f[at], street) ||
        Testing::AusNzlCompactKey(street).size() < 3 || !IsRange(f[at + 1]) ||
        !IsSubBuildingList(f[at + 2])) {
      RefuseDemoRow(streetPath, row.line, "not a street line (postcode, locality, " +
                                              std::string(newZealand ? "" : "state, ") +
                                              "street, house numbers, sub-buildings)");
    }
    // New Zealand looks a locality up by postcode, Australia by state. An Australian street may
    // therefore carry a postcode that the locality list does not give for that locality.
    if (!batch.FindLocality(locality, newZealand ? f[0] : state, index)) {
      RefuseDemoRow(streetPath, row.line, locality + " is not a locality of the list");
    }
    batch.AddStreet(index, street, f[0], f[at + 1]);
    completion.AddStreet(index, street, f[0], f[at + 1]);
    const std::size_t dash = f[at + 1].find('-');
    // IsRange has already checked the digits and the length, so the conversion cannot throw and
    // the value fits 32 bits.
    const std::uint32_t first = static_cast<std::uint32_t>(std::stoul(f[at + 1].substr(0, dash)));
    const std::uint32_t last = static_cast<std::uint32_t>(std::stoul(f[at + 1].substr(dash + 1)));
    if (newZealand) {
      certified.AddPlace(locality, f[0]);
      certified.AddStreet(locality, f[0], street, first, last);
    } else {
      // The locality is passed again with the street's own postcode, which may differ from the one
      // in the locality list, before the street is filed under that pair.
      ausCertified.AddLocality(locality, state, f[0]);
      ausCertified.AddStreet(locality, state, f[0], street, first, last);
    }
  }
  for (const DemoRow& row : ReadDemoRows(deliveryPath)) {
    const std::vector<std::string>& f = row.fields;
    std::string locality, state, word;
    std::size_t index = 0;
    // The numbers column may be missing or empty, so a row has 3 or 4 fields for New Zealand and 4
    // or 5 for Australia.
    if ((f.size() != at + 2 && f.size() != at + 1) || !IsPostcode(f[0]) ||
        !ToLatin1Upper(f[1], locality) || (!newZealand && !ToLatin1Upper(f[2], state)) ||
        !ToLatin1Upper(f[at], word) || word.empty() ||
        (f.size() == at + 2 && !f[at + 1].empty() && !IsRange(f[at + 1]))) {
      RefuseDemoRow(deliveryPath, row.line, "not a delivery line (postcode, locality, " +
                                                std::string(newZealand ? "" : "state, ") +
                                                "delivery type, numbers)");
    }
    if (!batch.FindLocality(locality, newZealand ? f[0] : state, index)) {
      RefuseDemoRow(deliveryPath, row.line, locality + " is not a locality of the list");
    }
    const std::string numbers = f.size() == at + 2 ? f[at + 1] : std::string();
    // A delivery postcode of its own (a PO box code) joins the locality
    // through its delivery record.
    batch.AddDelivery(index, word, f[0], numbers);
    completion.AddDelivery(index, word, f[0], numbers);
    if (!newZealand) {
      // A record without numbers is passed on as 0 and 0. Only the Australian certified writer
      // receives delivery records.
      std::uint32_t first = 0, last = 0;
      if (!numbers.empty()) {
        const std::size_t dash = numbers.find('-');
        first = static_cast<std::uint32_t>(std::stoul(numbers.substr(0, dash)));
        last = static_cast<std::uint32_t>(std::stoul(numbers.substr(dash + 1)));
      }
      ausCertified.AddLocality(locality, state, f[0]);
      ausCertified.AddDelivery(locality, state, f[0], word, first, last);
    }
  }
  // New Zealand: the suburbs of towns (postcode, suburb, town), filed in
  // the certified file under the suburb and its town.
  if (newZealand && inputs.size() > 3) {
    const std::string& suburbPath = inputs[3];
    for (const DemoRow& row : ReadDemoRows(suburbPath)) {
      const std::vector<std::string>& f = row.fields;
      std::string suburb, town;
      std::size_t index = 0;
      if (f.size() != 3 || !IsPostcode(f[0]) || !ToLatin1Upper(f[1], suburb) ||
          !ToLatin1Upper(f[2], town) || suburb.empty() || town.empty() || suburb == town) {
        RefuseDemoRow(suburbPath, row.line, "not a suburb line (postcode, suburb, town)");
      }
      // Suburb and town must both be listed under the row's postcode. The index is not used
      // afterwards; the lookup is only a test of existence.
      for (const std::string* place : {&suburb, &town}) {
        if (!batch.FindLocality(*place, f[0], index)) {
          RefuseDemoRow(suburbPath, row.line, *place + " is not a locality of the list");
        }
      }
      certified.AddSuburb(suburb, town, f[0]);
    }
  }
  // The hint words were set up on completion.data, so they are finished before completion.Build()
  // produces that file.
  hintWords.Finish();
  // Taken from the writer rather than from the rows read, as several rows can name one locality.
  counts.localities = batch.LocalityCount();
  const std::string country = newZealand ? "NZL" : "AUS";
  std::vector<DemoFile> files = {{country + "5BI.MD", batch.Build()},
                                 {country + "5FC.MD", completion.Build()}};
  if (newZealand) {
    files.push_back({"NZL5C1.MD", certified.Build()});
  } else {
    files.push_back({"AUS5C1.MD", ausCertified.BuildFirst()});
    files.push_back({"AUS5C2.MD", ausCertified.BuildSecond()});
  }
  return files;
}

}  // namespace QV::Demo
