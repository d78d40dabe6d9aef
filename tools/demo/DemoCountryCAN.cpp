// Canada: one image in the layout of a national file (CanadianPostalLayout)
// written as "CAN5BI.MD" (BATCH, INTERACTIVE) and "CAN5C1.MD" (CERTIFIED),
// and the same with the completion keys as "CAN5FC.MD" (FASTCOMPLETION).
// Inputs: the forward sortation areas of
// can_fsa.tsv (FSA, province name, region; a header line first), which
// give each postal code its province, the authored streets, box
// stations, rural routes, general deliveries and numbered rural roads of
// can_streets.tsv (docs/demo-data.md gives the columns), and the
// municipalities of can_places.tsv (name, province code: the GeoNames
// places with their province), written as localities. Each FSA whose region name names a
// municipality of its province (MunicipalityOfFsa) gives it a postal code
// built on the FSA, unless an authored line uses the FSA; a municipality
// with neither has no postal code in the file.
//
// Left out and counted on stdout: FSA rows without their FSA or a province
// of the country (the list holds a few rows whose columns are shifted).
// Refused: a missing or other header, an FSA that is not letter, digit,
// letter, authored lines that are malformed, name an unknown street
// type or road class, or whose postal code has no FSA of the list or one of
// another province, and municipality lines without a name or a province
// code.

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/refdb/CanadianReference.h"
#include "tests/support/refdb/HintWordTables.h"
#include "tools/demo/DemoCountry.h"
#include "tools/demo/DemoInput.h"

namespace QV::Demo {

namespace {

const std::vector<std::string> kFsaColumns = {"fsa", "province", "region"};

struct Province {
  const char* name;   // as can_fsa.tsv writes it
  const char* code;   // "ON"
  const char* upper;  // the file's name of the province
  const char* shortForm;  // the traditional abbreviation, as the Canadian word tables write it
};

constexpr Province kProvinces[] = {
    {"Alberta", "AB", "ALBERTA", "ALTA"},
    {"British Columbia", "BC", "BRITISH COLUMBIA", "BC"},
    {"Manitoba", "MB", "MANITOBA", "MAN"},
    {"New Brunswick", "NB", "NEW BRUNSWICK", "NB"},
    {"Newfoundland and Labrador", "NL", "NEWFOUNDLAND AND LABRADOR", "NFLD"},
    {"Northwest Territory", "NT", "NORTHWEST TERRITORIES", "NWT"},
    {"Nova Scotia", "NS", "NOVA SCOTIA", "NS"},
    {"Nunavut Territory", "NU", "NUNAVUT", "NU"},
    {"Ontario", "ON", "ONTARIO", "ONT"},
    {"Prince Edward Island", "PE", "PRINCE EDWARD ISLAND", "PEI"},
    {"Quebec", "QC", "QUEBEC", "QUE"},
    {"Saskatchewan", "SK", "SASKATCHEWAN", "SASK"},
    {"Yukon", "YT", "YUKON", "YUT"},
};

const Province* ProvinceByName(const std::string& name) {
  for (const Province& p : kProvinces) {
    if (name == p.name) return &p;
  }
  return nullptr;
}

const Province* ProvinceByCode(const std::string& code) {
  for (const Province& p : kProvinces) {
    if (code == p.code) return &p;
  }
  return nullptr;
}

// The street types of the file and their numbers (the type masks of the
// header give type n the bit n + 5).
const std::map<std::string, int> kStreetTypes = {
    {"ST", 1},    {"AVE", 2}, {"RUE", 3}, {"BLVD", 4}, {"RD", 5},   {"DR", 6},  {"BOUL", 7},
    {"AV", 8},    {"CH", 9},  {"PL", 10}, {"CRES", 11}, {"TRAIL", 12}, {"WAY", 13}};

// The classes of the numbered rural roads ("RANGE RD 232", "COUNTY RD 10"),
// each with the other spellings of its word that the Canadian processor
// compares as the same word (its name patterns read RANGE, RGE and RG as
// one word, as they read ROAD and RD).
const std::map<std::string, std::vector<std::string>> kRoadClasses = {
    {"RANGE", {"RANGE", "RGE", "RG"}}, {"TOWNSHIP", {"TOWNSHIP"}}, {"COUNTY", {"COUNTY"}}};
// The type of a numbered road and its spellings.
const std::map<std::string, std::vector<std::string>> kRoadTypes = {{"RD", {"RD", "ROAD"}}};

const std::set<std::string> kDirections = {"", "E", "W", "N", "S", "O", "NE", "NW", "SE", "SW",
                                           "NO", "SO"};

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsFsa(const std::string& s) {
  return s.size() == 3 && IsLetter(s[0]) && IsDigit(s[1]) && IsLetter(s[2]);
}

// "A1A 1A1" -> "A1A1A1"; empty when malformed.
std::string PostalCode(const std::string& s) {
  if (s.size() != 7 || s[3] != ' ' || !IsFsa(s.substr(0, 3)) || !IsDigit(s[4]) || !IsLetter(s[5]) ||
      !IsDigit(s[6])) {
    return "";
  }
  return s.substr(0, 3) + s.substr(4);
}

// "FIRST-LAST" with 0 < FIRST <= LAST.
bool IsRange(const std::string& s) {
  const std::size_t dash = s.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 >= s.size()) return false;
  const std::string a = s.substr(0, dash), b = s.substr(dash + 1);
  if (a.find_first_not_of("0123456789") != std::string::npos ||
      b.find_first_not_of("0123456789") != std::string::npos || a.size() > 6 || b.size() > 6) {
    return false;
  }
  return std::stoul(a) > 0 && std::stoul(a) <= std::stoul(b);
}

// The index key of a name: its letters and digits.
std::string Key(const std::string& text) {
  std::string key;
  for (char c : text) {
    if (IsLetter(c) || IsDigit(c)) key += c;
  }
  return key;
}

// The key of a name with its saint words in their short forms (SAINT ST,
// SAINTE STE, SAINTS STS, SAINTES STES): the spelling under which Canadian
// addresses often write such a municipality ("ST-JEROME" for SAINT-JEROME).
// The locality search looks a term up under the words it has, and an input
// ST is not lengthened to SAINT, so the file lists the name under both keys.
// Empty when the name has no saint word.
std::string ShortSaintKey(const std::string& name) {
  static const std::map<std::string, std::string> kShortForms = {
      {"SAINT", "ST"}, {"SAINTE", "STE"}, {"SAINTS", "STS"}, {"SAINTES", "STES"}};
  std::string key, word;
  bool changed = false;
  const auto flush = [&]() {
    const auto found = kShortForms.find(word);
    changed = changed || found != kShortForms.end();
    key += found != kShortForms.end() ? found->second : word;
    word.clear();
  };
  for (char c : name) {
    if (IsLetter(c) || IsDigit(c)) {
      word += c;
    } else {
      flush();
    }
  }
  flush();
  return changed ? key : std::string();
}

std::string TwoDigits(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); }

// The region name of an FSA row in the capitals of a municipality of
// can_places.tsv: accents dropped, no dots, a blank after a hyphen dropped
// ("Saint-jean- Sur-richelieu"), blanks collapsed. The list lost some
// accented letters to U+FFFD ("Saint-j\uFFFDr\uFFFDme"): each such letter,
// and any other character beyond Latin-1, becomes '?', which
// SameMunicipality takes for any one letter.
std::string RegionText(const std::string& utf8) {
  // Latin-1 letters U+00C0 to U+00FF without their accents ('?' where
  // there is no letter).
  static const char kFolded[] = "AAAAAAACEEEEIIII" "DNOOOOO?OUUUUYTS" "AAAAAAACEEEEIIII" "DNOOOOO?OUUUUYTY";
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    std::size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
    if (i + length > utf8.size()) length = utf8.size() - i;
    std::uint32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    if (code == '.') continue;
    if (code == ' ' && (text.empty() || text.back() == ' ' || text.back() == '-')) continue;
    if (code < 0x80) {
      text += static_cast<char>(code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code);
    } else if (code == 0x2019) {
      text += '\'';
    } else if (code >= 0xC0 && code <= 0xFF) {
      text += kFolded[code - 0xC0];
    } else {
      text += '?';
    }
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// "ST" and "STE" as whole words (between blanks or hyphens) written out:
// the list writes "St. Andrews" where GeoNames writes "Saint Andrews".
std::string SaintWrittenOut(const std::string& name) {
  std::string out;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of(" -", start);
    if (end == std::string::npos) end = name.size();
    const std::string word = name.substr(start, end - start);
    out += word == "ST" ? "SAINT" : word == "STE" ? "SAINTE" : word;
    if (end < name.size()) out += name[end];
    start = end + 1;
  }
  return out;
}

// True when a region text (RegionText) names municipality `name`; a '?'
// of the region stands for any one letter.
bool SameMunicipality(const std::string& region, const std::string& name) {
  const std::string a = SaintWrittenOut(region), b = SaintWrittenOut(name);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && !(a[i] == '?' && IsLetter(b[i]))) return false;
  }
  return true;
}

// Words after a municipality's name that make the region a part of it
// ("KELOWNA EAST CENTRAL", "QUEBEC CITY NORTHWEST", "HALIFAX MID-HARBOUR",
// "DORVAL OUTSKIRTS"); any other word makes it another place
// ("FREDERICTON JUNCTION", "RED DEER COUNTY", "LANGLEY TOWNSHIP NORTH").
bool IsPartWord(const std::string& word) {
  static const std::set<std::string> kWords = {
      "NORTH",    "SOUTH",    "EAST",    "WEST",  "NORTHEAST", "NORTHWEST", "SOUTHEAST",
      "SOUTHWEST", "NORTHERN", "SOUTHERN", "EASTERN", "WESTERN", "CENTRAL", "INNER",
      "OUTER",    "UPPER",    "LOWER",   "CITY",  "OUTSKIRTS", "EXTREMITIES", "PROVINCIAL"};
  return kWords.count(word) != 0 || word.rfind("MID-", 0) == 0;
}

// The municipality of `names` that region text `region` names: the longest
// run of its first words that is a municipality, followed by nothing or by
// part words (IsPartWord); `whole` asks for the whole text. Null when none.
const std::string* MunicipalityOfRegion(const std::string& region, const std::vector<std::string>& names,
                                        bool whole) {
  std::vector<std::string> words;
  for (std::size_t start = 0; start < region.size();) {
    std::size_t end = region.find(' ', start);
    if (end == std::string::npos) end = region.size();
    if (end > start) words.push_back(region.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t k = words.size(); k > 0; --k) {
    if (k < words.size() && (whole || !IsPartWord(words[k]))) continue;
    std::string text = words[0];
    for (std::size_t i = 1; i < k; ++i) text += " " + words[i];
    for (const std::string& name : names) {
      if (SameMunicipality(text, name)) return &name;
    }
  }
  return nullptr;
}

// The municipality an FSA row names in `names` (the municipalities of its
// province), or null. The region name is a municipality, or a part of one
// ("Kelowna East", "Saint-j\uFFFDr\uFFFDme North"). A rural FSA (digit 0)
// covers a rural area and names its post town in parentheses ("Burin
// Peninsula (marystown)"); the parentheses of an urban FSA list
// neighbourhoods ("Downtown Toronto (richmond / Adelaide / King)"), which
// are never read as municipalities.
const std::string* MunicipalityOfFsa(const std::string& fsa, const std::string& regionUtf8,
                                     const std::vector<std::string>& names) {
  const std::string region = RegionText(regionUtf8);
  const std::size_t open = region.find('(');
  std::string main = region.substr(0, open);
  while (!main.empty() && main.back() == ' ') main.pop_back();
  if (const std::string* name = MunicipalityOfRegion(main, names, false)) return name;
  if (open == std::string::npos || fsa[1] != '0') return nullptr;
  std::string inner = region.substr(open + 1);
  if (!inner.empty() && inner.back() == ')') inner.pop_back();
  for (std::size_t start = 0; start < inner.size();) {
    std::size_t end = inner.find(" / ", start);
    if (end == std::string::npos) end = inner.size();
    if (const std::string* name = MunicipalityOfRegion(inner.substr(start, end - start), names, true)) {
      return name;
    }
    start = end + 3;
  }
  return nullptr;
}

}  // namespace

std::vector<DemoFile> BuildCanadianDemoFiles(const std::vector<std::string>& inputs) {
  const std::string& fsaPath = inputs.at(0);
  const std::string& streetPath = inputs.at(1);
  const std::string& placePath = inputs.at(2);
  std::vector<std::pair<std::string, const Province*>> places;
  for (const DemoRow& row : ReadDemoRows(placePath)) {
    std::string name;
    const Province* province = row.fields.size() == 2 ? ProvinceByCode(row.fields[1]) : nullptr;
    if (province == nullptr || row.fields[0].empty() || !Utf8ToLatin1(row.fields[0], name)) {
      RefuseDemoRow(placePath, row.line, "not a municipality and its province code");
    }
    places.emplace_back(name, province);
  }
  const std::vector<DemoRow> fsaRows = ReadDemoRows(fsaPath);
  if (fsaRows.empty() || fsaRows[0].fields != kFsaColumns) {
    RefuseDemoRow(fsaPath, fsaRows.empty() ? 1 : fsaRows[0].line, "not the header fsa, province, region");
  }
  std::map<std::string, const Province*> fsas;
  std::map<std::string, std::string> regions;  // FSA: its region name (UTF-8)
  std::size_t leftOut = 0;
  for (std::size_t i = 1; i < fsaRows.size(); ++i) {
    const std::vector<std::string>& f = fsaRows[i].fields;
    const Province* province = f.size() >= 2 ? ProvinceByName(f[1]) : nullptr;
    if (f.empty() || f[0].empty() || province == nullptr) {
      ++leftOut;
      continue;
    }
    if (!IsFsa(f[0])) RefuseDemoRow(fsaPath, fsaRows[i].line, "not a forward sortation area: " + f[0]);
    fsas[f[0]] = province;
    if (f.size() >= 3) regions[f[0]] = f[2];
  }
  // Each FSA whose region names a municipality of its province is linked
  // to it (MunicipalityOfFsa); the others name none of the places.
  std::map<std::string, std::vector<std::string>> names;  // province code: municipalities
  for (const auto& [name, province] : places) names[province->code].push_back(name);
  std::map<std::string, std::string> fsaMunicipality;
  for (const auto& [fsa, region] : regions) {
    const std::string* name = MunicipalityOfFsa(fsa, region, names[fsas.at(fsa)->code]);
    if (name != nullptr) fsaMunicipality[fsa] = *name;
  }

  // One image of the Canadian files; `completion` adds the keys the fast-
  // completion search reads. Prints its counts when `report` is set.
  const auto buildImage = [&](bool completion, bool report) {
    Testing::ReferenceDataWriter w;
    Testing::SetCanadianSettings(w, 0);
    // The word index of some 1,200 municipalities takes the large index
    // form: the small one grows with the square of its keys (8.5 MB).
    w.largeIndexKeys = 512;
    // The file holds no unit data: the candidate score leaves units out.
    w.settings.matchOptionFlags &= ~0x200u;
    Testing::CanadianPostalLayout postal(w, completion);
    // The fast-completion file is the one the hint parser reads a complete
    // text with: it confirms the text's streets and municipalities there.
    Testing::HintWordTables hintWords(w, Country::kCAN);
    std::map<std::string, std::uint32_t> localities, codes;
    const auto localityOf = [&](const std::string& municipality, const Province* province) {
      const std::string areaKey = municipality + "|" + province->code;
      if (localities.count(areaKey) == 0) {
        // A province value holds its name and, in the fourth part, its code
        // ("_ONTARIO__ON"); the alias entry after it holds the province's
        // abbreviation ("_ONT__").
        const std::string item = "_" + municipality + "__|_" + province->upper + "__" + province->code +
                                 "|_" + province->shortForm + "__\xA4L11111|P11111|A14111";
        localities[areaKey] = w.AddLookupString(0, item);
        const std::string shortKey = ShortSaintKey(municipality);
        if (!shortKey.empty()) postal.AddLocalityKey(localities[areaKey], shortKey);
        if (completion) hintWords.AddLocality(municipality, item);
      }
      return localities[areaKey];
    };
    std::size_t lines = 0;
    for (const DemoRow& row : ReadDemoRows(streetPath)) {
      std::vector<std::string> f;
      bool latin1 = row.fields.size() <= 10;
      for (const std::string& field : row.fields) {
        std::string text;
        latin1 = latin1 && Utf8ToLatin1(field, text);
        f.push_back(text);
      }
      f.resize(10);
      const std::string& kind = f[0];
      const Province* province = ProvinceByCode(f[2]);
      const std::string code = PostalCode(f[3]);
      const bool numbered = kind == "STREET" || kind == "ROAD" || kind == "BOX";
      if (!latin1 || f[1].empty() || province == nullptr || code.empty() ||
          (numbered ? !IsRange(f[4]) : !f[4].empty()) ||
          (kind != "STREET" && kind != "ROAD" && kind != "BOX" && kind != "ROUTE" && kind != "GD")) {
        RefuseDemoRow(streetPath, row.line,
                      "not an authored line (kind, municipality, province code, postal code, range, ...)");
      }
      const auto fsa = fsas.find(code.substr(0, 3));
      if (fsa == fsas.end()) RefuseDemoRow(streetPath, row.line, "no forward sortation area " + code.substr(0, 3));
      if (fsa->second != province) {
        RefuseDemoRow(streetPath, row.line, code.substr(0, 3) + " lies in " + fsa->second->name);
      }
      const std::string& municipality = f[1];
      const std::uint32_t locality = localityOf(municipality, province);
      if (codes.count(code) == 0) codes[code] = w.AddLookupString(2, code + "\xA4" "001");
      const std::uint32_t codeId = codes[code];
      std::uint32_t item = 0;
      std::string key;
      std::vector<std::string> otherKeys;  // further spellings of a road's key
      if (kind == "ROAD") {
        // A rural road named by its class and number: its name is the class,
        // the type and the number ("RANGE RD 232"), with no type word of its
        // own, as the Canadian processor reads such a road (it joins
        // "RANGE" and "ROAD 232" into one name); the type's number still
        // gives the record its type bits. The search looks a name up under
        // the words it has, so the road is keyed under every spelling of
        // its class and type that the processor compares as the same words
        // (RANGERD232, RANGEROAD232, RGERD232, ...).
        const auto roadClass = kRoadClasses.find(f[5]);
        const auto roadType = kRoadTypes.find(f[6]);
        const std::string& number = f[7];
        if (roadClass == kRoadClasses.end() || roadType == kRoadTypes.end() || number.empty() ||
            number.size() > 5 || number.find_first_not_of("0123456789") != std::string::npos) {
          RefuseDemoRow(streetPath, row.line,
                        "a road has a known class (RANGE, TOWNSHIP, COUNTY), its type (RD) and its number");
        }
        const std::string name = f[5] + " " + f[6] + " " + number;
        item = w.AddLookupString(0, "__" + name + "__|_" + municipality + "__|_" + province->upper + "__" +
                                        province->code + "|_" + province->shortForm + "__\xA4S1" +
                                        TwoDigits(kStreetTypes.at(f[6])) + "|L11111|P11111|A14111");
        key = Key(name);
        for (const std::string& classWord : roadClass->second) {
          for (const std::string& typeWord : roadType->second) {
            const std::string spelling = classWord + typeWord + number;
            if (spelling != key) otherKeys.push_back(spelling);
          }
        }
        if (completion) hintWords.AddStreet(name, item);
      } else if (kind == "STREET") {
        const std::string& before = f[5];
        const std::string& after = f[9];
        if (f[7].empty() || (before.empty() == after.empty()) || kDirections.count(f[6]) == 0 ||
            kDirections.count(f[8]) == 0) {
          RefuseDemoRow(streetPath, row.line, "a street has a name, one street type and known directionals");
        }
        const auto type = kStreetTypes.find(before.empty() ? after : before);
        if (type == kStreetTypes.end()) RefuseDemoRow(streetPath, row.line, "unknown street type");
        // The street carries its municipality as a locality item and the
        // municipality's province after it, so that a result written from
        // the street has the municipality's spelling and its province.
        item = w.AddLookupString(0, before + "_" + f[6] + "_" + f[7] + "_" + f[8] + "_" + after +
                                        "|_" + municipality + "__|_" + province->upper + "__" +
                                        province->code + "|_" + province->shortForm +
                                        "__\xA4S1" + TwoDigits(type->second) + "|L11111|P11111|A14111");
        key = Key(f[7]);
        if (completion) {
          std::string written;
          const std::string* parts[] = {&before, &f[6], &f[7], &after, &f[8]};
          for (const std::string* part : parts) {
            if (!part->empty()) written += (written.empty() ? "" : " ") + *part;
          }
          hintWords.AddStreet(written, item);
        }
      } else if (kind == "BOX") {
        // Box, route and general-delivery records stand in the table of the
        // streets: a word-index pair names its record by its id there.
        if ((f[5] != "STN" && f[5] != "SUCC") || f[6].empty()) {
          RefuseDemoRow(streetPath, row.line, "a box station has its type (STN, SUCC) and name");
        }
        // The box word is the record's name (no type word): it is compared
        // with the box word of the input and written before the number
        // ("PO BOX 1234"); a Quebec station (SUCC) names its boxes "CP".
        const std::string boxWord = f[5] == "SUCC" ? "CP" : "PO BOX";
        item = w.AddLookupString(0, municipality + "__" + boxWord + "|" + municipality + "_" + f[5] + "_" +
                                        f[6] + "\xA4" "D104|D206");
      } else if (kind == "ROUTE") {
        if (f[5].empty() || f[5].find_first_not_of("0123456789") != std::string::npos || f[6] != "RPO") {
          RefuseDemoRow(streetPath, row.line, "a rural route has its number and RPO");
        }
        item = w.AddLookupString(0, "_RR_|" + municipality + "_RPO_\xA4" "D102|D207");
      } else {
        item = w.AddLookupString(0, "_GD_\xA4" "D105");
      }
      // Every delivery-service record (box, route, general delivery) is
      // filed under the one delivery-service search word of its postal
      // code and municipality: a line of delivery services only is looked
      // up under that word alone.
      if (kind != "STREET" && kind != "ROAD") key = "POBOX";
      // The file writes a range of every number with "~" ("1~399"); "-"
      // would keep to the parity of its bounds.
      std::string range = f[4];
      if (numbered) range[range.find('-')] = '~';
      // A route's number is the one number its record holds, compared with
      // the input's route number as a box number is with its station's
      // range; its item names the type alone ("_RR_").
      if (kind == "ROUTE") range = f[5];
      const std::uint32_t record = w.AddReferenceRecord(
          {codeId}, {locality}, numbered || kind == "ROUTE" ? range + "|" : std::string());
      postal.Add(locality, Key(municipality), code, codeId, key, item, record);
      // A street with a saint word is listed under its short form too, as
      // a municipality is ("RUE ST-JACQUES" for RUE SAINT-JACQUES).
      if (kind == "STREET") {
        const std::string shortKey = ShortSaintKey(f[7]);
        if (!shortKey.empty()) postal.AddSegmentKey(locality, code, shortKey, item, record);
      }
      for (const std::string& other : otherKeys) postal.AddSegmentKey(locality, code, other, item, record);
      ++lines;
    }
    // A linked FSA gives its municipality one postal code, built on the
    // FSA with the first local delivery unit of its kind ("1A0" where the
    // FSA is rural, its digit 0, as rural units end in 0; "1A1" elsewhere),
    // listed with no street segment. An FSA of an authored line keeps the
    // authored codes only.
    std::set<std::string> authoredFsas;
    for (const auto& [code, id] : codes) authoredFsas.insert(code.substr(0, 3));
    std::size_t built = 0;
    for (const auto& [fsa, name] : fsaMunicipality) {
      if (authoredFsas.count(fsa) != 0) continue;
      const std::uint32_t locality = localityOf(name, fsas.at(fsa));
      const std::string code = fsa + (fsa[1] == '0' ? "1A0" : "1A1");
      const std::uint32_t codeId = w.AddLookupString(2, code + "\xA4" "001");
      postal.Add(locality, Key(name), code, codeId, "", locality, w.AddReferenceRecord({codeId}, {locality}, ""));
      ++built;
    }
    std::size_t withoutCode = 0;
    for (const auto& [name, province] : places) {
      const bool known = localities.count(name + "|" + province->code) != 0;
      postal.AddLocality(localityOf(name, province), Key(name));
      if (!known) ++withoutCode;
    }
    postal.Finish();
    hintWords.Finish();
    if (report) {
      std::printf("%s: %zu forward sortation areas, %zu rows left out (no FSA or province), %zu naming a "
                  "municipality (%zu postal codes built); %zu authored lines; %zu municipalities, %zu without "
                  "a postal code\n",
                  fsaPath.c_str(), fsas.size(), leftOut, fsaMunicipality.size(), built, lines, places.size(),
                  withoutCode);
    }
    return Testing::ByteVector(w.Build());
  };
  const Testing::ByteVector image = buildImage(false, true);
  return {{"CAN5BI.MD", image}, {"CAN5C1.MD", image}, {"CAN5FC.MD", buildImage(true, false)}};
}

}  // namespace QV::Demo
