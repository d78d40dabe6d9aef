// JapaneseReferenceWriter: a small Japanese reference file "JPN5BI.MD" for
// the tests of the Japanese processor: area names of kinds 1-3
// (municipality, district, block area) in key index 0 as "1_X", "2_X",
// "3_X", their variant forms "1_~X", "2_~X", "3_~X", and names without a
// prefix; ids shared between kinds tie a district and a block area to
// their municipality.
//
// For the romanised reference check it also holds tagged records
// ("values¤tags" as UTF-8, the file's charset): area records in the
// first lookup table, street records in the second, the record's id being
// its lookup id; street keys "§parent_KEY" in key index 2 (cut to the key
// index's 28 characters as the look-up cuts them); 7-digit postal codes in
// key index 1 whose one linked id record lists their own ids.
//
// Keys are given in the form the processor looks them up in (the caller
// normalises them the same way: the reading of a Japanese name in romaji,
// see JapaneseNameKey); the writer applies what the look-up does on top:
// lower case raised, blanks removed, the whole key of index 0 (its level
// prefix included) cut to 21 characters as IdSet::LoadKind cuts it, and a
// code point above U+00FF stored as "_" (the key index holds Latin-1
// bytes). A key given twice keeps the union of its ids.
//
//     QV::Testing::JapaneseReferenceWriter w;
//     w.AddName(1, key("KYOTOSHI"), {1});
//     w.AddName(3, key("KAMIMACHI"), {1});
//     std::string path = w.Write(temp);           // JPN5BI.MD
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_JAPANESEREFERENCEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_JAPANESEREFERENCEWRITER_H

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/refdb/ReferenceDataWriter.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"

namespace QV::Testing {

class JapaneseReferenceWriter {
 public:
  // The key index's bytes of a key as the look-up normalises it.
  // Not cut: the caller cuts the whole key where its look-up does.
  static std::string KeyBytes(const UniString& key) {
    UniString k(key);
    k.ToUpper();
    k.RemoveCodePoint(' ');
    std::string out;
    const std::uint32_t n = k.GetCharLength();
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::uint32_t cp = k.CodePointAt(static_cast<std::int32_t>(i));
      out.push_back(cp > 0xFF ? '_' : static_cast<char>(cp));
    }
    return out;
  }
  // The key of a Japanese name (UTF-8) as the processor and the checker
  // form it: its reading in romaji (the Japanese reader, then pass 0 for
  // Japan, long vowels without macrons), hyphens and blanks dropped, upper
  // case.
  // With `compact`, the compact key the look-up tries second (filter 11).
  static UniString JapaneseNameKey(const std::string& utf8, bool compact = false) {
    UniString k = UniString::ConstructFromText(utf8.c_str(), 4);
    k.ApplyConversionPass(10, 0);
    k.ApplyConversionPass(0, Country::kJPN);
    k.RemoveCodePoint(u'-');
    k.RemoveCodePoint(u' ');
    k.ToUpper();
    if (compact && !k.IsEmpty()) k.ApplyFilterPass(11);
    return k;
  }
  // A name of `kind` (1-3): "kind_" + key.
  void AddName(int kind, const UniString& key, const std::vector<std::uint32_t>& ids) {
    Add(std::to_string(kind) + "_" + KeyBytes(key), ids);
  }
  // Its variant form: "kind_~" + key.
  void AddVariantName(int kind, const UniString& key, const std::vector<std::uint32_t>& ids) {
    Add(std::to_string(kind) + "_~" + KeyBytes(key), ids);
  }
  // A key without a prefix.
  void AddKey(const UniString& key, const std::vector<std::uint32_t>& ids) {
    Add(KeyBytes(key), ids);
  }
  // A tagged area record; returns its id (from 1).
  std::uint32_t AddAreaRecord(const std::string& text) {
    m_areaRecords.push_back(text);
    return static_cast<std::uint32_t>(m_areaRecords.size());
  }
  // A tagged street record; returns its id (from 1).
  std::uint32_t AddStreetRecord(const std::string& text) {
    m_streetRecords.push_back(text);
    return static_cast<std::uint32_t>(m_streetRecords.size());
  }
  // Street ids under block area `parent`.
  void AddStreet(std::uint32_t parent, const UniString& key, const std::vector<std::uint32_t>& ids) {
    std::string k = "\xA7" + std::to_string(parent) + "_" + KeyBytes(key);
    if (k.size() > 28) k.resize(28);
    Merge(m_streetKeys[k], ids);
  }
  // A postal code (digits only) whose own ids are `ownIds`.
  void AddPostalCode(const std::string& code, const std::vector<std::uint32_t>& ownIds) {
    m_postalCodes[code] = ownIds;
  }
  bool Empty() const {
    return m_keys.empty() && m_streetKeys.empty() && m_postalCodes.empty() &&
           m_areaRecords.empty() && m_streetRecords.empty();
  }
  // The reference file's writer with the keys laid in.
  ReferenceDataWriter Layout() const {
    ReferenceDataWriter w;
    w.settings.minKeyLength = 1;
    w.settings.maxKeyLength = 21;
    // The elements the candidate score checks.
    w.settings.matchOptionFlags = kScoreChecksEveryElement;
    for (const auto& [key, ids] : m_keys) w.AddKey(0, key, ids, ids);
    for (const auto& [code, own] : m_postalCodes) {
      const std::uint32_t record = w.AddIdRecord(own, {}, {});
      w.AddKey(1, code, {1}, {record});
    }
    for (const auto& [key, ids] : m_streetKeys) w.AddKey(2, key, ids, ids);
    for (const std::string& text : m_areaRecords) w.AddLookupString(0, text);
    for (const std::string& text : m_streetRecords) w.AddLookupString(1, text);
    return w;
  }

  // The file, written as `name` into the test's temporary folder (or any
  // folder TempFiles writes to, such as one the sample host opens).
  std::string Write(TempFiles& temp, const std::string& name = "JPN5BI.MD") const {
    ReferenceDataWriter w = Layout();
    return w.Write(temp, name);
  }
  // The file as JPN5BI.MD in folder `dir` (for `scripts/sample.sh
  // --database DIR`); false when it cannot be written.
  bool WriteInto(const std::string& dir) const {
    ReferenceDataWriter w = Layout();
    const ByteVector& image = w.Build();
    std::ofstream out(dir + "/JPN5BI.MD", std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(out);
  }

 private:
  // Index 0 is read through IdSet::LoadKind, which cuts at 21 characters.
  void Add(std::string key, const std::vector<std::uint32_t>& ids) {
    if (key.size() > kLookupKeyLength) key.resize(kLookupKeyLength);
    Merge(m_keys[key], ids);
  }
  static constexpr std::size_t kLookupKeyLength = 21;
  static void Merge(std::vector<std::uint32_t>& held, const std::vector<std::uint32_t>& ids) {
    held.insert(held.end(), ids.begin(), ids.end());
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
  }

  std::map<std::string, std::vector<std::uint32_t>> m_keys;
  std::map<std::string, std::vector<std::uint32_t>> m_streetKeys;
  std::map<std::string, std::vector<std::uint32_t>> m_postalCodes;
  std::vector<std::string> m_areaRecords;
  std::vector<std::string> m_streetRecords;
};

// JapaneseAreaReferenceWriter: a Japanese main reference file in the form
// the processor's reference search reads (the form of the national files
// of GermanReferenceWriter), texts in UTF-8:
// - header: key lengths 1/21, UTF-8 texts (offset 315 zero), postal-code
//   and street key lists (reference kinds 0x4 | 0x40), the checked
//   elements 0x757 and the element options 0x000F, postal codes of seven
//   digits (offsets 100 and 302), the candidate-rule switch 1;
// - table 13, one record per area (a town area of a municipality):
//   "_札幌市__|_中央区__|_大通西__|_北海道__\xA4L11111|L21111|L31111|P11111",
//   the municipality (the city of a designated city's ward) at level 1, the
//   ward at level 2 and the town area at level 3 where the area has them,
//   and the prefecture;
// - table 15, the postal codes: "1000005__\xA4" "001";
// - reference records: one per postal code and area (primary id the code,
//   secondary the area, no street);
// - postal-code index: the seven digits name the code's lookup id, linked
//   to an id record whose first list holds its areas and whose second and
//   third pair each with the area record of the code in that area;
// - word index: every name under its level ("1_CHIYODAKU", "2_CHUOKU",
//   "3_MARUNOCHI", in the key JapaneseNameKey forms and its compact form,
//   each also with every SHISHI written SHI as the search writes it)
//   and without a level, each listing its areas (ascending) linked to an
//   area record of the area (the area's scope); the prefecture under "P_"
//   and without one;
// - blocks (AddBlock): a chome is a street of its area, "__一丁目__|" + the
//   area's values + "\xA4S101|" + its codes, with a record of its postal
//   code and area, keyed "<scope>_1CHOME" and "#1000005_1CHOME" (another
//   block under its reading);
// - each area's postal codes under "<area>#" in the postal-code index
//   (each code with an id record naming its record in the area);
// - with completion keys (Layout(true), the FASTCOMPLETION file JPN5FC.MD):
//   every block also under "~__", the unscoped completion key of a street
//   term.
//
//     QV::Testing::JapaneseAreaReferenceWriter w;
//     const auto area = w.AddArea("東京都", "千代田区", "", "丸の内");
//     w.AddPostalCode("1000005", area);
//     std::string path = w.Write(temp);           // JPN5BI.MD
//
// Thread-safety: one writer per caller.
class JapaneseAreaReferenceWriter {
 public:
  // An area (UTF-8 names; `ward` and `town` may be empty); returns its id,
  // the same for the same names.
  std::uint32_t AddArea(const std::string& prefecture, const std::string& city,
                        const std::string& ward, const std::string& town) {
    const std::string whole = prefecture + "|" + city + "|" + ward + "|" + town;
    const auto found = m_areaIds.find(whole);
    if (found != m_areaIds.end()) return found->second;
    std::string values = "_" + city + "__";
    std::string codes = "L11111";
    if (!ward.empty()) {
      values += "|_" + ward + "__";
      codes += "|L21111";
    }
    if (!town.empty()) {
      values += "|_" + town + "__";
      codes += "|L31111";
    }
    if (!prefecture.empty()) {
      values += "|_" + prefecture + "__";
      codes += "|P11111";
    }
    m_areaTexts.push_back(values + "\xC2\xA4" + codes);
    const std::uint32_t id = static_cast<std::uint32_t>(m_areaTexts.size());
    m_areaIds.emplace(whole, id);
    m_areaCodes.emplace_back();
    Name("1_", city, id);
    // The completion file also keys a municipality's own area by its name
    // without the closing 市, 区, 町, 村 or 郡, as a user begins to type it
    // ("函館" for 函館市, "堺" for 堺市); a city with wards and a county by
    // the own areas of their wards, towns and villages ("名古屋" for
    // 名古屋市中区, "西多摩" for 西多摩郡瑞穂町).
    if (town.empty()) Stem(city, id);
    if (!ward.empty()) Name("2_", ward, id);
    if (!town.empty()) Name("3_", town, id);
    if (!prefecture.empty()) Name("P_", prefecture, id);
    return id;
  }
  // Postal code `code` (seven digits) serves area `area`; `office`: the
  // code is a large office's own code within the area (a row with a
  // detail), not the area's general one.
  void AddPostalCode(const std::string& code, std::uint32_t area, bool office = false) {
    if (area == 0 || area > m_areaCodes.size()) return;
    std::vector<std::uint32_t>& areas = m_postalCodes[code];
    if (std::find(areas.begin(), areas.end(), area) != areas.end()) return;
    areas.push_back(area);
    m_areaCodes[area - 1].push_back(code);
    if (office) m_officeCodes.insert({code, area});
  }
  std::size_t AreaCount() const { return m_areaTexts.size(); }
  // A block of area `area` (a chome "一丁目", a jō-chōme "一丁目" of a
  // "北一条西", a Kyoto street and direction "寺町通御池上ル") under postal
  // code `code` (one of the area's).
  void AddBlock(std::uint32_t area, const std::string& code, const std::string& block) {
    if (area == 0 || area > m_areaTexts.size()) return;
    m_blocks.push_back({area, code, block});
  }
  // The keys of a block: "<n>CHOME" for a chome written in Kanji or ASCII
  // numerals ("一丁目", "12丁目"), the block's reading otherwise.
  static std::vector<std::string> BlockKeys(const std::string& block) {
    static const std::string kChome = "\xE4\xB8\x81\xE7\x9B\xAE";  // 丁目
    if (block.size() > kChome.size() &&
        block.compare(block.size() - kChome.size(), kChome.size(), kChome) == 0) {
      const int n = NumeralValue(block.substr(0, block.size() - kChome.size()));
      if (n > 0) return {std::to_string(n) + "CHOME"};
    }
    const std::string key = JapaneseReferenceWriter::KeyBytes(JapaneseReferenceWriter::JapaneseNameKey(block));
    return key.empty() ? std::vector<std::string>{} : std::vector<std::string>{key};
  }

  ReferenceDataWriter Layout(bool completionKeys = false) const {
    ReferenceDataWriter w;
    w.settings.minKeyLength = 1;
    w.settings.maxKeyLength = 21;
    w.settings.referenceKindFlags = 0x4 | 0x40;
    w.settings.matchOptionFlags = kScoreChecksEveryElement;
    w.settings.elementOptions = 0x000F;
    w.settings.shortestPostalCode = 7;
    w.settings.longestPostalCode = 7;
    w.settings.candidateRules = 1;
    for (const std::string& text : m_areaTexts) w.AddLookupString(0, text);
    // One reference record per code and area; an area's first record
    // stands for it under its name keys.
    std::map<std::string, std::uint32_t> postalIds;
    std::map<std::pair<std::string, std::uint32_t>, std::uint32_t> records;
    for (const auto& [code, areas] : m_postalCodes) {
      postalIds[code] = w.AddLookupString(2, code + "__\xC2\xA4" "001");
    }
    std::vector<std::uint32_t> areaRecord(m_areaTexts.size(), 0);
    for (const auto& [code, unsorted] : m_postalCodes) {
      std::vector<std::uint32_t> areas = unsorted;
      std::sort(areas.begin(), areas.end());
      std::vector<std::uint32_t> pairs;
      for (const std::uint32_t area : areas) {
        const std::uint32_t record = w.AddReferenceRecord({postalIds[code]}, {area}, "|");
        records[{code, area}] = record;
        pairs.push_back(record);
        if (areaRecord[area - 1] == 0 || m_areaCodes[area - 1].front() == code) {
          areaRecord[area - 1] = record;
        }
      }
      w.AddKey(1, code, {postalIds[code]}, {w.AddIdRecord(areas, areas, pairs)});
    }
    // Each area's postal codes under "<area>#" in the postal-code index,
    // each code with the id record of its record in the area: the key by
    // which a state found through its area alone takes its code. A large
    // office's own code belongs to the office's address, so an area with a
    // general code lists that one only.
    for (std::size_t i = 0; i < m_areaCodes.size(); ++i) {
      const std::uint32_t area = static_cast<std::uint32_t>(i + 1);
      bool general = false;
      for (const std::string& code : m_areaCodes[i]) general = general || m_officeCodes.count({code, area}) == 0;
      std::vector<std::pair<std::uint32_t, std::uint32_t>> codes;
      for (const std::string& code : m_areaCodes[i]) {
        if (general && m_officeCodes.count({code, area}) != 0) continue;
        codes.push_back({postalIds[code], records[{code, area}]});
      }
      if (codes.empty()) continue;
      std::sort(codes.begin(), codes.end());
      std::vector<std::uint32_t> ids, linked;
      for (const auto& [postal, record] : codes) {
        ids.push_back(postal);
        linked.push_back(w.AddIdRecord({area}, {area}, {record}));
      }
      w.AddKey(1, std::to_string(area) + "#", ids, linked);
    }
    // An area without a postal code still gets a record of its own.
    for (std::size_t i = 0; i < areaRecord.size(); ++i) {
      if (areaRecord[i] == 0) {
        areaRecord[i] = w.AddReferenceRecord({}, {static_cast<std::uint32_t>(i + 1)}, "|");
      }
    }
    std::map<std::string, std::vector<std::uint32_t>> nameKeys = m_keys;
    if (completionKeys) {
      for (const auto& [key, ids] : m_stemKeys) {
        std::vector<std::uint32_t>& listed = nameKeys[key];
        listed.insert(listed.end(), ids.begin(), ids.end());
        std::sort(listed.begin(), listed.end());
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
      }
    }
    for (const auto& [key, ids] : nameKeys) {
      std::vector<std::uint32_t> linked;
      for (const std::uint32_t id : ids) linked.push_back(areaRecord[id - 1]);
      w.AddKey(0, key, ids, linked);
    }
    // The blocks: a street record with the area's values and a record of
    // its postal code and area without a number range (the banchi and go
    // of the input are accepted as they stand), keyed under the area's
    // scope (the record its names link to) and under its postal code.
    std::map<std::string, std::vector<std::pair<std::uint32_t, std::uint32_t>>> blockKeys;
    for (const Block& b : m_blocks) {
      const std::string& area = m_areaTexts[b.area - 1];
      const std::size_t mark = area.find("\xC2\xA4");
      const std::uint32_t street = w.AddLookupString(
          0, "__" + b.block + "__|" + area.substr(0, mark) + "\xC2\xA4S101|" +
                 area.substr(mark + 2));
      const auto postal = postalIds.find(b.code);
      const std::uint32_t record = w.AddReferenceRecord(
          postal != postalIds.end() ? std::vector<std::uint32_t>{postal->second} : std::vector<std::uint32_t>{},
          {b.area}, "|");
      for (const std::string& k : BlockKeys(b.block)) {
        for (std::string key : {std::to_string(areaRecord[b.area - 1]) + "_" + k, "#" + b.code + "_" + k}) {
          if (key.size() > kStreetKeyLength) key.resize(kStreetKeyLength);
          blockKeys[key].push_back({street, record});
        }
      }
      // The completion file: a street term's key word is its name pattern
      // "__<name>^^__", so the prefix a typed street asks for without a
      // scope is "__" in every language; Japanese street terms have no
      // second key (no prefix under a scope), so that key lists every block.
      if (completionKeys) blockKeys[kCompletionBlockKey].push_back({street, record});
    }
    for (auto& [key, pairs] : blockKeys) {
      std::sort(pairs.begin(), pairs.end());
      std::vector<std::uint32_t> ids, linked;
      for (const auto& [id, record] : pairs) {
        ids.push_back(id);
        linked.push_back(record);
      }
      w.AddKey(0, key, ids, linked);
    }
    return w;
  }
  std::string Write(TempFiles& temp, const std::string& name = "JPN5BI.MD",
                    bool completionKeys = false) const {
    ReferenceDataWriter w = Layout(completionKeys);
    return w.Write(temp, name);
  }

 private:
  void Name(const std::string& prefix, const std::string& name, std::uint32_t id) { Name(prefix, name, id, m_keys); }
  // The completion keys of municipality `name` without its closing 市, 区,
  // 町, 村 or 郡, when something is left.
  void Stem(const std::string& name, std::uint32_t id) {
    for (const char* suffix : {"\xE5\xB8\x82", "\xE5\x8C\xBA", "\xE7\x94\xBA", "\xE6\x9D\x91", "\xE9\x83\xA1"}) {
      const std::string end(suffix);
      if (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0) {
        Name("1_", name.substr(0, name.size() - end.size()), id, m_stemKeys);
        return;
      }
    }
  }
  void Name(const std::string& prefix, const std::string& name, std::uint32_t id,
            std::map<std::string, std::vector<std::uint32_t>>& keys) {
    for (const bool compact : {false, true}) {
      const std::string key =
          JapaneseReferenceWriter::KeyBytes(JapaneseReferenceWriter::JapaneseNameKey(name, compact));
      if (key.empty()) continue;
      // The search writes every SHISHI of a term's keys as SHI (東塩小路,
      // HIGASHISHIOKOJI, is looked up as HIGASHIOKOJI): such a name is
      // listed under that form too.
      const std::string joined = WithoutDoubledShi(key);
      for (std::string k : {prefix + key, key, prefix + joined, joined}) {
        if (k.size() > kKeyLength) k.resize(kKeyLength);
        std::vector<std::uint32_t>& ids = keys[k];
        if (ids.empty() || ids.back() != id) ids.push_back(id);  // ids come ascending
      }
    }
  }
  // Every SHISHI as SHI, left to right.
  static std::string WithoutDoubledShi(const std::string& key) {
    std::string out;
    for (std::size_t i = 0; i < key.size();) {
      if (key.compare(i, 6, "SHISHI") == 0) {
        out += "SHI";
        i += 6;
      } else {
        out += key[i++];
      }
    }
    return out;
  }
  static constexpr std::size_t kKeyLength = 21;
  // A street word is looked up under its scope as one key cut at the key
  // index's longest key (28 bytes), not at the name keys' length: a block
  // key cut shorter is never asked for ("<scope>_TERAMACHITSUUOIKEAGARU").
  static constexpr std::size_t kStreetKeyLength = 28;
  static constexpr const char* kCompletionBlockKey = "~__";
  // The value of a numeral in Kanji ("一" to "九十九") or ASCII digits; 0
  // for any other text.
  static int NumeralValue(const std::string& text) {
    static const char* const kDigits[] = {"\xE4\xB8\x80", "\xE4\xBA\x8C", "\xE4\xB8\x89",
                                          "\xE5\x9B\x9B", "\xE4\xBA\x94", "\xE5\x85\xAD",
                                          "\xE4\xB8\x83", "\xE5\x85\xAB", "\xE4\xB9\x9D"};
    static const std::string kTen = "\xE5\x8D\x81";  // 十
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
      return text.size() <= 3 ? std::stoi(text) : 0;
    }
    int value = 0, digit = 0;
    for (std::size_t i = 0; i < text.size();) {
      if (text.compare(i, kTen.size(), kTen) == 0) {
        value += (digit == 0 ? 1 : digit) * 10;
        digit = 0;
        i += kTen.size();
        continue;
      }
      int d = 0;
      for (int k = 0; k < 9 && d == 0; ++k) {
        if (text.compare(i, 3, kDigits[k]) == 0) d = k + 1;
      }
      if (d == 0 || digit != 0) return 0;
      digit = d;
      i += 3;
    }
    return value + digit;
  }
  struct Block {
    std::uint32_t area;
    std::string code, block;
  };

  std::vector<Block> m_blocks;
  std::map<std::string, std::uint32_t> m_areaIds;
  std::vector<std::string> m_areaTexts;
  std::vector<std::vector<std::string>> m_areaCodes;
  std::map<std::string, std::vector<std::uint32_t>> m_postalCodes;
  std::set<std::pair<std::string, std::uint32_t>> m_officeCodes;  // (code, area)
  std::map<std::string, std::vector<std::uint32_t>> m_keys;
  std::map<std::string, std::vector<std::uint32_t>> m_stemKeys;  // completion only
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_JAPANESEREFERENCEWRITER_H
