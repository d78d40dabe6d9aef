// Writer of US reference-data fixtures for the CASS matcher tests: records,
// keys, id lists and texts placed where the matcher reads them (the role
// map of usa/matcher/UsTableRoles.h), written as a US database file.
//
//     QV::Testing::UsReferenceWriter w;
//     std::uint32_t ids = w.Words({1, 2});                    // data table
//     w.AddZip("62701", {kind, 2, 0, ids, 0});                // key and record
//     w.AddText(QV::UsTableRoles::kLocalityTexts, "SPRINGFIELD");
//     std::string path = w.Write(temp, "USA5BI.MD");
//
// Offsets given to the record writers are offsets into the data table, as
// returned by Words/Bytes; the writer turns them into the file offsets the
// tables are addressed by. Every key gets a record of its own (the indexes
// check each key against its record).
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_USA_USREFERENCEWRITER_H
#define QV_TESTS_SUPPORT_USA_USREFERENCEWRITER_H

#include <cstdint>
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/RefDbWriter.h"
#include "tests/support/usa/StreetNameKeyParts.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV::Testing {

class UsReferenceWriter {
 public:
  // A data-table offset as given to the record writers (0: none).
  using DataOffset = std::uint32_t;

  struct ZipRecord {
    std::uint32_t firstWord = 0;  // kind byte and id count, or kind and class
    DataOffset secondList = 0;
    DataOffset idList = 0;
    std::uint32_t fourth = 0;
  };
  struct CityRecord {
    std::uint8_t kind = 0;
    std::uint32_t idCount = 0;
    DataOffset idList = 0;
    DataOffset bitmap = 0;
  };
  struct StreetKeyRecord {
    std::uint32_t idCount = 0;
    DataOffset idList = 0;
    std::uint32_t second = 0;
    DataOffset secondList = 0;
  };
  struct StreetRecord {
    DataOffset names = 0;
    std::uint32_t namesLength = 0;
    std::uint32_t nameCount = 0;
    DataOffset lists[5] = {};
    std::uint32_t further = 0;
  };

  std::uint16_t version = 1284;
  // The kind of the ZIP records AddAddresses writes, by ZIP code (1 for a
  // ZIP code not named; 3 is the unique ZIP code).
  std::map<std::string, std::uint32_t> zipKinds;

  // Big-endian words appended to the data table; their offset.
  DataOffset Words(const std::vector<std::uint32_t>& words) {
    Align();
    const DataOffset at = Offset();
    for (std::uint32_t w : words) Put32(m_data, m_data.size(), w);
    return at;
  }
  DataOffset Bytes(const std::string& bytes) {
    const DataOffset at = Offset();
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
    return at;
  }
  // A lookup string of a text family (tables 21-27); its 1-based id.
  std::uint32_t AddText(int family, const std::string& text) {
    auto& slots = m_texts[family];
    slots.push_back({static_cast<std::uint32_t>(m_characters.size()),
                     static_cast<std::uint32_t>(text.size())});
    m_characters.insert(m_characters.end(), text.begin(), text.end());
    return static_cast<std::uint32_t>(slots.size());
  }
  // A key of the ZIP index with a record of its own; the record number.
  std::uint32_t AddZip(const std::string& key, const ZipRecord& r) {
    m_keys[UsTableRoles::kZipIndex].push_back(key);
    m_zips.push_back(r);
    return static_cast<std::uint32_t>(m_zips.size());
  }
  std::uint32_t AddCity(const std::string& key, const CityRecord& r) {
    m_keys[UsTableRoles::kCityIndex].push_back(key);
    m_cities.push_back(r);
    return static_cast<std::uint32_t>(m_cities.size());
  }
  std::uint32_t AddStreetKey(const std::string& key, const StreetKeyRecord& r) {
    m_keys[UsTableRoles::kStreetKeyIndex].push_back(key);
    m_streetKeys.push_back(r);
    return static_cast<std::uint32_t>(m_streetKeys.size());
  }
  // A key of the street-key index with a 24-byte record of its own in byte
  // table 31 (record table 2 of the firm-suite data files): the id count in
  // its low 24 bits, then the data-table offset of the ids (0: none).
  std::uint32_t AddSuiteRecord(const std::string& key, std::uint32_t idCount, DataOffset idList) {
    m_keys[UsTableRoles::kStreetKeyIndex].push_back(key);
    m_suiteRecords.push_back({idCount, idList});
    return static_cast<std::uint32_t>(m_suiteRecords.size());
  }
  // A key of the firm-name or the delivery-line index.
  void AddKey(int index, const std::string& key) { m_keys[index].push_back(key); }
  // A street record; its 1-based reference id.
  std::uint32_t AddStreet(const StreetRecord& r) {
    m_streets.push_back(r);
    return static_cast<std::uint32_t>(m_streets.size());
  }
  // A 16-byte alias-group record (street-alias database), in the city table.
  std::uint32_t AddAliasGroup(const std::string& key, std::uint32_t firstWord, DataOffset idList,
                              std::uint32_t w8, std::uint32_t w12) {
    m_keys[UsTableRoles::kCityIndex].push_back(key);
    m_aliasGroups.push_back({firstWord, idList, w8, w12});
    return static_cast<std::uint32_t>(m_aliasGroups.size());
  }

  // One street range of an address, as the fixtures name it.
  struct Address {
    std::string zip, city, state;
    std::string pre, name, suffix, post;
    std::string range;                  // "101~199": the odd numbers 101 to 199
    std::uint32_t addOnLow = 0, addOnHigh = 0;
    char recordType = 'S';              // S, P, R, H, F or G
    std::string route = "C001";         // a letter and three digits
    // A range of several entries ("1~9|11~19"): the ZIP codes of the
    // entries after the first, which has `zip`.
    std::vector<std::string> entryZips = {};
    // The firm a firm or high-rise record names (its list-2 firm text);
    // none when empty.
    std::string firm = {};
  };

  // The streets of `addresses`, one street record each (reference ids in
  // order), with their ZIP and city records, their street keys ("id_" and
  // the street without blanks, and "id_" and each key of its standardised
  // name), ZIP-state and locality texts. A city is listed under its name,
  // its name (cut to 25 characters) + "_" + state, and each of its name
  // forms and their consonant skeletons + "_" + state (ListedCityKey); a
  // key that several cities of a state share lists the streets of all of
  // them, and one that is a city's own name is left to that city.
  void AddAddresses(const std::vector<Address>& addresses) {
    std::map<std::string, std::vector<std::uint32_t>> byZip, byCity;
    std::map<std::pair<std::string, std::string>, std::vector<std::uint32_t>> byPlace;
    std::map<std::string, std::uint32_t> zipStates, localities;
    std::uint32_t id = static_cast<std::uint32_t>(m_streets.size());
    for (const Address& a : addresses) {
      ++id;
      const std::string whole = JoinWords({a.pre, a.name, a.suffix, a.post});
      const std::uint32_t textId = AddText(UsTableRoles::kStreetTexts,
                                           a.pre + "|" + a.name + "|" + a.suffix + "|" + a.post);
      if (textId != id) throw std::runtime_error("street texts and records out of step");
      const std::string zipState = a.zip + "_" + a.state;
      if (!zipStates.count(zipState)) zipStates[zipState] = AddText(UsTableRoles::kZipStateTexts, zipState);
      const std::string locality = a.city + "_" + a.state + "NA";
      if (!localities.count(locality)) localities[locality] = AddText(UsTableRoles::kLocalityTexts, locality);
      const std::uint32_t lastLine = (zipStates[zipState] + 1) | ((localities[locality] ^ 0x8000u) << 16);
      std::vector<std::uint32_t> lastLines{lastLine};
      for (const std::string& entryZip : a.entryZips) {
        const std::string other = entryZip + "_" + a.state;
        if (!zipStates.count(other)) zipStates[other] = AddText(UsTableRoles::kZipStateTexts, other);
        lastLines.push_back((zipStates[other] + 1) | ((localities[locality] ^ 0x8000u) << 16));
      }
      const std::uint32_t types[] = {'R', 0x60000000, 'P', 0x50000000, 'S', 0x40000000,
                                     'F', 0x30000000, 'H', 0x20000000, 'G', 0x10000000};
      std::uint32_t addOn = a.addOnLow * 10000 + a.addOnHigh;
      for (int t = 0; t < 12; t += 2) {
        if (static_cast<std::uint32_t>(a.recordType) == types[t]) addOn += types[t + 1];
      }
      const std::uint32_t route = (static_cast<std::uint32_t>(a.route[0]) << 16) |
                                  static_cast<std::uint32_t>(std::stoul(a.route.substr(1)));
      StreetRecord r;
      r.names = Bytes(a.range);
      r.namesLength = static_cast<std::uint32_t>(a.range.size());
      const std::size_t n = lastLines.size();
      r.nameCount = static_cast<std::uint32_t>(n);
      r.lists[0] = Words(lastLines);
      const std::uint32_t firmId = a.firm.empty() ? 0 : AddText(UsTableRoles::kFirmTexts, a.firm);
      r.lists[1] = Words(std::vector<std::uint32_t>(n, firmId));
      r.lists[2] = Words(std::vector<std::uint32_t>(n, 0));
      r.lists[3] = Words(std::vector<std::uint32_t>(n, addOn));
      r.lists[4] = Words(std::vector<std::uint32_t>(n, route));
      AddStreet(r);
      std::string key = std::to_string(id) + "_";
      for (char c : whole) {
        if (c != ' ') key += c;
      }
      AddStreetKey(key.substr(0, 28), {1, Words({id}), 0, 0});
      // The keys of the standardised name list the street as well (the
      // street-key lookups try them as alternatives of a name).
      std::vector<std::string> listed{key.substr(0, 28)};
      for (const std::string& part : StreetNameKeyParts(whole)) {
        const std::string alternative = (std::to_string(id) + "_" + part).substr(0, 28);
        if (std::find(listed.begin(), listed.end(), alternative) != listed.end()) continue;
        listed.push_back(alternative);
        AddStreetKey(alternative, {1, Words({id}), 0, 0});
      }
      byZip[a.zip].push_back(id);
      // Under the keys the city search reads: the city cut to 25 characters
      // with its state, and the city alone.
      byCity[a.city.substr(0, 25) + "_" + a.state].push_back(id);
      byCity[a.city.substr(0, 28)].push_back(id);
      byPlace[{a.city, a.state}].push_back(id);
    }
    // A city whose name begins with SAINT, SAINTE, FORT, MOUNT or POINT is
    // also listed under the short form of that word, as the Postal Service
    // lists ST LOUIS beside SAINT LOUIS and FT WORTH beside FORT WORTH: the
    // short name + "_" + state and its name forms.
    static const char* const kShortForms[][2] = {
        {"SAINT ", "ST "}, {"SAINTE ", "STE "}, {"FORT ", "FT "}, {"MOUNT ", "MT "}, {"POINT ", "PT "}};
    std::map<std::string, std::vector<std::uint32_t>> byCityKey;
    const auto listUnder = [&byCity, &byCityKey](const std::string& key,
                                                 const std::vector<std::uint32_t>& ids) {
      if (byCity.count(key) != 0) return;
      std::vector<std::uint32_t>& listed = byCityKey[key];
      listed.insert(listed.end(), ids.begin(), ids.end());
    };
    for (const auto& [place, ids] : byPlace) {
      std::vector<std::string> names{place.first};
      for (const auto& form : kShortForms) {
        const std::string word = form[0];
        if (place.first.rfind(word, 0) != 0 || place.first.size() == word.size()) continue;
        names.push_back(form[1] + place.first.substr(word.size()));
        listUnder(names.back().substr(0, 25) + "_" + place.second, ids);
      }
      for (const std::string& name : names) {
        for (const std::string& part : CityNameKeyParts(name)) {
          if (ListedCityKey(part)) listUnder(part + "_" + place.second, ids);
        }
      }
    }
    for (auto& [key, ids] : byCityKey) {
      std::sort(ids.begin(), ids.end());
      ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
      byCity[key] = ids;
    }
    for (const auto& [zip, ids] : byZip) {
      const std::uint32_t kind = zipKinds.count(zip) != 0 ? zipKinds.at(zip) : 1;
      AddZip(zip, {(kind << 24) | static_cast<std::uint32_t>(ids.size()), 0, Words(ids), 0});
    }
    for (const auto& [city, ids] : byCity) {
      AddCity(city.substr(0, 28), {0, static_cast<std::uint32_t>(ids.size()), Words(ids), 0});
    }
    // Each ZIP code is listed with its city as the preferred pair.
    // (A set of the keys: a demonstration file lists every ZIP code.)
    const auto& zipKeys = m_keys[UsTableRoles::kZipIndex];
    std::set<std::string> listed(zipKeys.begin(), zipKeys.end());
    for (const Address& a : addresses) {
      const std::string pair = ("_" + a.zip + a.city).substr(0, 28);
      if (listed.insert(pair).second) AddZip(pair, {0x000308, 0, 0, 0});
    }
  }

  // Cities of the file without a street record (city, two-letter state),
  // after AddAddresses. Such a city is listed, with an empty id list, under
  // its name (cut to 25 characters) + "_" + state when the city seeding
  // would otherwise take it for a city with streets: when its name is a
  // city's of another state, or one of its name keys + "_" + state is
  // listed. The others need no key: the seeding finds nothing for them
  // either way.
  void AddCityNames(const std::vector<std::pair<std::string, std::string>>& cities) {
    const std::vector<std::string>& listed = m_keys[UsTableRoles::kCityIndex];
    std::set<std::string> keys(listed.begin(), listed.end());
    const DataOffset none = Words({});
    for (const auto& [city, state] : cities) {
      const std::string own = city.substr(0, 25) + "_" + state;
      if (city.empty() || keys.count(own) != 0) continue;
      bool reached = keys.count(city.substr(0, 28)) != 0;
      for (const std::string& part : CityNameKeyParts(city)) {
        if (keys.count(part + "_" + state) != 0) reached = true;
      }
      if (!reached) continue;
      keys.insert(own);
      AddCity(own, {0, 0, none, 0});
    }
  }

  UsFileWriter& File() { return m_file; }

  ByteVector& Build() {
    // The placement of tables 19 and 20 depends only on the sizes of the
    // indexes: lay the file once to learn it, then write the records.
    Fill(0);
    m_file.Build();
    const std::uint32_t characters = m_file.ByteTableOffset();
    Fill(characters);
    return m_file.Build();
  }
  std::string Write(TempFiles& temp, const std::string& name) {
    Build();
    return temp.Write(name, m_file.Image());
  }

 private:
  // Whether the city index lists a city under a name key: its forms
  // without blanks and their consonant skeletons, the letters of the whole
  // name, are; the first or last three letters and the initials are not,
  // nor a skeleton of one or two letters (PEORIA's "PR"). Those are shared
  // by many names of a state, and a typed city that shares no more with a
  // city of the file is not taken for it.
  static bool ListedCityKey(const std::string& part) {
    return part.size() >= 3 && part.rfind("L_", 0) != 0 && part.rfind("R_", 0) != 0 &&
           part.rfind("B_", 0) != 0;
  }

  static std::string JoinWords(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
      if (w.empty()) continue;
      if (!out.empty()) out += ' ';
      out += w;
    }
    return out;
  }

  struct Slot {
    std::uint32_t offset, length;
  };
  struct SuiteRecord {
    std::uint32_t idCount;
    DataOffset idList;
  };
  struct AliasGroup {
    std::uint32_t firstWord;
    DataOffset idList;
    std::uint32_t w8, w12;
  };

  DataOffset Offset() const { return static_cast<DataOffset>(m_data.size()); }
  void Align() {
    while (m_data.size() % 4 != 0) m_data.push_back(0);
  }

  void Fill(std::uint32_t characters) {
    const std::uint32_t data = characters + static_cast<std::uint32_t>(m_characters.size());
    auto at = [data](DataOffset o) { return data + o; };
    auto optional = [&at](DataOffset o, bool present) { return present ? at(o) : 0u; };
    m_file.format = version;
    // A small index numbers its records in the order of the keys; one of many
    // keys (a demonstration file of every ZIP code) is a two-level index whose
    // record numbers the hashing chooses, and its records are laid out so.
    std::vector<std::uint32_t> recordOf[5];
    std::uint32_t recordCount[5] = {};
    for (int k = 0; k < 5; ++k) {
      const std::uint32_t n = static_cast<std::uint32_t>(m_keys[k].size());
      if (n <= kSmallIndexKeys) {
        m_file.indexes[k] = n == 0 ? IndexTables{} : BuildKeyIndex(m_keys[k], 5);
        for (std::uint32_t i = 0; i < n; ++i) recordOf[k].push_back(i + 1);
        continue;
      }
      if ((k == UsTableRoles::kCityIndex && !m_aliasGroups.empty()) ||
          (k == UsTableRoles::kStreetKeyIndex && !m_suiteRecords.empty())) {
        throw std::runtime_error("alias groups or suite records in an index of many keys");
      }
      LargeIndexTables large = BuildLargeKeyIndex(m_keys[k]);
      m_file.indexes[k] = std::move(large.tables);
      recordOf[k] = std::move(large.recordOf);
      recordCount[k] = large.recordCount;
    }
    // The records of index k, `size` bytes each, at the numbers of their keys
    // (record i belongs to key i); in a two-level index the numbers without a
    // key stay zero. (The alias groups of a small city index follow its
    // cities.)
    auto laid = [&](int k, std::size_t size, std::size_t records, auto&& write) {
      ByteVector out(static_cast<std::size_t>(recordCount[k] > records ? recordCount[k] : records) * size,
                     0);
      for (std::size_t i = 0; i < records; ++i) {
        ByteVector one;
        write(one, i);
        const std::size_t at = (i < recordOf[k].size() ? recordOf[k][i] - 1 : i) * size;
        std::copy(one.begin(), one.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
      }
      return out;
    };
    // The reader takes the byte table to start where the last check table
    // ends, and the file writer cuts the image there: the sixth index (no
    // role) is always present and last, of a type without second-level
    // table, so that nothing of an index is cut.
    m_file.indexes[5] = BuildKeyIndex({"-"}, 1);
    m_file.byteTable = m_characters;
    m_file.dataTable = m_data;
    for (int family = UsTableRoles::kStreetTexts; family <= UsTableRoles::kHighRiseTexts;
         ++family) {
      ByteVector& slots = m_file.Section(170 + 4 * (family - UsTableRoles::kStreetTexts));
      slots.clear();
      for (const Slot& s : m_texts[family]) {
        Put32(slots, slots.size(), characters + s.offset);
        Put32(slots, slots.size(), s.length);
      }
    }
    ByteVector& cities = m_file.Section(198);
    cities = laid(UsTableRoles::kCityIndex, 12, m_cities.size(), [&](ByteVector& b, std::size_t i) {
      const CityRecord& r = m_cities[i];
      Put32(b, b.size(), (std::uint32_t{r.kind} << 24) | (r.idCount & 0xFFFFFF));
      Put32(b, b.size(), at(r.idList));
      Put32(b, b.size(), optional(r.bitmap, r.bitmap != 0));
    });
    for (const AliasGroup& g : m_aliasGroups) {
      Put32(cities, cities.size(), g.firstWord);
      Put32(cities, cities.size(), at(g.idList));
      Put32(cities, cities.size(), g.w8);
      Put32(cities, cities.size(), g.w12);
    }
    m_file.Section(202) = laid(UsTableRoles::kZipIndex, 16, m_zips.size(), [&](ByteVector& b, std::size_t i) {
      const ZipRecord& r = m_zips[i];
      Put32(b, b.size(), r.firstWord);
      Put32(b, b.size(), optional(r.secondList, r.secondList != 0));
      Put32(b, b.size(), at(r.idList));
      Put32(b, b.size(), r.fourth);
    });
    m_file.Section(206) =
        laid(UsTableRoles::kStreetKeyIndex, 14, m_streetKeys.size(), [&](ByteVector& b, std::size_t i) {
          const StreetKeyRecord& r = m_streetKeys[i];
          Put16(b, b.size(), r.idCount);
          Put32(b, b.size(), at(r.idList));
          Put32(b, b.size(), r.second);
          Put32(b, b.size(), optional(r.secondList, r.secondList != 0));
        });
    ByteVector& suites = m_file.Section(210);
    suites.clear();
    for (const SuiteRecord& r : m_suiteRecords) {
      Put32(suites, suites.size(), r.idCount & 0xFFFFFF);
      Put32(suites, suites.size(), 0);
      Put32(suites, suites.size(), optional(r.idList, r.idList != 0));
      for (int k = 0; k < 3; ++k) Put32(suites, suites.size(), 0);
    }
    ByteVector& streets = m_file.Section(230);
    streets.clear();
    for (const StreetRecord& r : m_streets) {
      Put32(streets, streets.size(), at(r.names));
      const std::uint32_t length = r.nameCount >= 13141 ? r.namesLength - 131070 : r.namesLength;
      Put32(streets, streets.size(), (r.nameCount << 16) | (length & 0xFFFF));
      for (DataOffset list : r.lists) Put32(streets, streets.size(), at(list));
      Put32(streets, streets.size(), r.further);
    }
  }

  // Up to this many keys an index is one level, its records in key order.
  static constexpr std::uint32_t kSmallIndexKeys = 4096;

  UsFileWriter m_file;
  ByteVector m_characters;
  ByteVector m_data = ByteVector(4);  // offset 0 stays "none"
  std::map<int, std::vector<Slot>> m_texts;
  std::vector<std::string> m_keys[6];
  std::vector<ZipRecord> m_zips;
  std::vector<CityRecord> m_cities;
  std::vector<AliasGroup> m_aliasGroups;
  std::vector<StreetKeyRecord> m_streetKeys;
  std::vector<SuiteRecord> m_suiteRecords;
  std::vector<StreetRecord> m_streets;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_USA_USREFERENCEWRITER_H
