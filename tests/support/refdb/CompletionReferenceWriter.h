// CompletionReferenceWriter: the FASTCOMPLETION file of a country (ISO3 +
// "5FC.MD", the layout of the batch file) over the German street layout:
// Berlin, one postal-code record per code, one street record per street
// with its house-number range, the street keys of the batch file and the
// completion keys of every street: "#<postal code>~<prefix>" (postal-code
// scope), "<locality scope>~<prefix>" (Berlin's scope, 12) and
// "~<prefix>" (no scope), the prefix being the first two characters of the
// street key.
//
//     QV::Testing::CompletionReferenceWriter w;
//     w.AddStreet("Chausseestra\xDF" "e", "10115");
//     std::string path = w.Write(temp, "DEU");   // ".../DEU5FC.MD"
//
// Every key of a street lists the pair (its lookup id, its record). Further
// localities (AddLocality) key their streets under their own scope the same
// way; such a locality is keyed by its whole key and by each of its first
// 2 to 20 letters ("HA", "HAM", ... for Hamburg), each listing (its lookup
// id, its scope), so that a partly typed locality is found.
//
// As in the batch file, the postal-code index lists the postal codes of
// each locality under its number key "<locality lookup id>#" (ascending
// lookup ids), each linked to an id record of the locality's streets in
// that code (the locality's id, the street's record, the street's lookup
// id); a code a locality has without a street (AddLocalityPostalCode) is
// listed with no id record (0). A locality of no postal code has no number
// key, and a place-only input finds no entry under it.
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_COMPLETIONREFERENCEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_COMPLETIONREFERENCEWRITER_H

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/GermanStreetReference.h"
#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

class CompletionReferenceWriter {
 public:
  ReferenceDataWriter data;

  // With `scopeIsLookupId` every locality's scope is its lookup id (Berlin:
  // 1), as in a national file; without, Berlin keeps scope 12.
  // With `berlinFirst` false (a national file of another country) the file
  // starts without Berlin: AddLocality gives the first locality index 0 and
  // AddStreet, Berlin's, is not to be called.
  explicit CompletionReferenceWriter(bool scopeIsLookupId = false, bool berlinFirst = true) {
    SetGermanStreetSettings(data);
    if (!berlinFirst) return;
    if (scopeIsLookupId) {
      AddLocality("Berlin");
    } else {
      const std::uint32_t berlin = AddBerlin(data);
      AddLocalityPrefixes("BERLIN", berlin, kBerlinScope);
      m_localities.push_back({berlin, kBerlinScope});
      m_localityNames.push_back("Berlin");
    }
  }

  // Another locality (Latin-1 name) with the scope of its streets (0: its
  // lookup id) and its locality key (upper case, umlauts spelt out);
  // returns its index for AddStreetIn (Berlin is 0).
  std::size_t AddLocality(const std::string& name, std::uint32_t scope = 0) {
    const std::uint32_t id = data.AddLookupString(0, "_" + name + "__\xA4L11111");
    if (scope == 0) scope = id;
    // Two places of one key share it.
    const std::string key = GermanStreetKey(name);
    m_completionKeys[key].push_back({id, scope});
    AddLocalityPrefixes(key, id, scope);
    m_localities.push_back({id, scope});
    m_localityNames.push_back(name);
    return m_localities.size() - 1;
  }

  // A street of Berlin (Latin-1 bytes, as written) in a postal code, with
  // its house numbers ("1-21").
  void AddStreet(const std::string& street, const std::string& postalCode,
                 const std::string& numbers = "1-21") {
    AddStreetIn(0, street, postalCode, numbers);
  }

  // The same in the locality of index `locality`.
  void AddStreetIn(std::size_t locality, const std::string& street, const std::string& postalCode,
                   const std::string& numbers) {
    const auto [localityId, scope] = m_localities.at(locality);
    const std::uint32_t codeId = PostalCodeId(postalCode);
    // The street's entry names its locality too, as the batch file's does,
    // so that a result takes the reference's locality name.
    const std::uint32_t lookup = data.AddLookupString(
        0, m_streetsNameLocality ? "__" + street + "__|_" + m_localityNames.at(locality) + "__\xA4S101|L11111"
                                 : "__" + street + "__\xA4S101");
    const std::uint32_t record =
        data.AddReferenceRecord({codeId}, {localityId}, numbers + "|");
    const std::string key = GermanStreetKey(street);
    // A street name met twice in one scope (two postal codes) shares its
    // keys.
    m_completionKeys["#" + postalCode + "_" + key].push_back({lookup, record});
    m_completionKeys[std::to_string(scope) + "_" + key].push_back({lookup, record});
    const std::string prefix = key.substr(0, 2);
    for (const std::string& completion :
         {"#" + postalCode + "~" + prefix, std::to_string(scope) + "~" + prefix, "~" + prefix}) {
      m_completionKeys[completion].push_back({lookup, record});
    }
    m_localityCodes[localityId][codeId].push_back({lookup, record});
  }

  // A postal code of the locality of index `locality` in which the file
  // holds no street of it: listed under the locality's number key.
  void AddLocalityPostalCode(std::size_t locality, const std::string& postalCode) {
    const std::uint32_t localityId = m_localities.at(locality).first;
    m_localityCodes[localityId][PostalCodeId(postalCode)];
  }

  // Whether each street's reference text names its locality
  // ("__RUA CHILE__|_SALVADOR__\xA4S101|L11111"), so that a street completed
  // from its postal code alone gives its locality too (on by default, as
  // every demonstration file has it). Call before the first street.
  void StreetsNameTheirLocality(bool on) { m_streetsNameLocality = on; }

  // Writes the completion keys now rather than at Build, so that words
  // keyed after them into the same index see them (HintWordTables::Finish
  // leaves out a street key the file's own search holds). Call after the
  // last street and postal code.
  void FinishCompletionKeys() {
    if (!m_keysAdded) AddCompletionKeys();
  }

  // The file's bytes.
  ByteVector& Build() {
    if (!m_keysAdded) AddCompletionKeys();
    return data.Build();
  }

  // Writes `iso3` + "5FC.MD"; returns its path.
  std::string Write(TempFiles& temp, const std::string& iso3) {
    return temp.Write(iso3 + "5FC.MD", Build());
  }

 private:
  // The first 2 to 20 letters of a locality key, short of the whole key.
  void AddLocalityPrefixes(const std::string& key, std::uint32_t id, std::uint32_t scope) {
    for (std::size_t n = 2; n < key.size() && n <= kMaxKeyCharacters; ++n) {
      m_completionKeys[key.substr(0, n)].push_back({id, scope});
    }
  }

  // The lookup id of a postal code, its lookup text written on first use
  // (its key is written with the other keys).
  std::uint32_t PostalCodeId(const std::string& postalCode) {
    auto code = m_postalCodes.find(postalCode);
    if (code == m_postalCodes.end()) {
      const std::uint32_t id = data.AddLookupString(2, postalCode + "\xA4" "001");
      code = m_postalCodes.emplace(postalCode, id).first;
    }
    return code->second;
  }

  void AddCompletionKeys() {
    m_keysAdded = true;
    for (const auto& [key, pairs] : m_completionKeys) {
      std::vector<std::uint32_t> ids, linked;
      for (const auto& [a, b] : pairs) {
        ids.push_back(a);
        linked.push_back(b);
      }
      data.AddKey(0, key, ids, linked);
    }
    // The number keys, in ascending postal-code ids (the map keeps them so).
    for (const auto& [localityId, codes] : m_localityCodes) {
      std::vector<std::uint32_t> postalIds, idRecords;
      for (const auto& [codeId, streets] : codes) {
        postalIds.push_back(codeId);
        if (streets.empty()) {
          idRecords.push_back(0);
          continue;
        }
        std::vector<std::uint32_t> localityIds, records, streetIds;
        for (const auto& [street, record] : streets) {
          localityIds.push_back(localityId);
          records.push_back(record);
          streetIds.push_back(street);
        }
        idRecords.push_back(data.AddIdRecord(localityIds, records, streetIds));
      }
      data.AddKey(1, std::to_string(localityId) + "#", postalIds, idRecords);
    }
    // Each postal code's key links its pair group: (locality lookup id, no
    // reference record) per locality of that code, so that a code typed
    // alone reaches its places; a code of no locality links none.
    for (const auto& [code, codeId] : m_postalCodes) {
      std::vector<std::uint32_t> localities;
      for (const auto& [localityId, codes] : m_localityCodes) {
        if (codes.count(codeId) != 0) localities.push_back(localityId);
      }
      const std::uint32_t record =
          localities.empty()
              ? 0
              : data.AddIdRecord(localities, localities, std::vector<std::uint32_t>(localities.size(), 0));
      data.AddKey(1, code, {codeId}, {record});
    }
  }

  static constexpr std::size_t kMaxKeyCharacters = 20;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> m_localities;  // lookup id, scope
  std::vector<std::string> m_localityNames;
  bool m_streetsNameLocality = true;
  bool m_keysAdded = false;
  std::map<std::string, std::uint32_t> m_postalCodes;
  // Locality lookup id -> postal-code lookup id -> the (street lookup id,
  // record) pairs of the locality's streets in that code.
  std::map<std::uint32_t, std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>>>
      m_localityCodes;
  std::map<std::string, std::vector<std::pair<std::uint32_t, std::uint32_t>>> m_completionKeys;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_COMPLETIONREFERENCEWRITER_H
