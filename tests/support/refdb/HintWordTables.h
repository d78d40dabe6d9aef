// HintWordTables: the word look-up of the free-form hint parser in a
// national file written by ReferenceDataWriter. The parser confirms a word
// of a complete-address text by finding it in a word index and comparing it
// with the name lists of the entry found:
// - streets: word index 0, its key records, name lists of lookup table 0
//   (the street's own item string, "_N_MICHIGAN_ _AVE|_CHICAGO__\xA4S101|
//   L11111": the S code of type digit 1 names the street);
// - localities: word index 2, its key records, name lists of lookup table 2
//   (the locality's item string, added after the table's own texts).
// Every name is keyed under the keys the parser looks a word up under
// (ReferenceWordLookup::FirstKey and SecondKey; for a street of GBR or USA
// also ThirdKey); names that share a key share its entry, one name id each.
// A street key that index 0 already holds for the file's own search (a
// locality, a prefix) is left out and counted: the existing record is kept
// as it is.
//
//     Testing::HintWordTables words(writer, Country::kUSA);
//     words.AddStreet("N MICHIGAN AVE", streetLookupId);
//     words.AddLocality("CHICAGO", "_CHICAGO__|_IL__\xA4L11111|P11111");
//     ... the writer's own keys ...
//     words.Finish();   // before writer.Build()
//
// Thread-safety: one object per writer.
#ifndef QV_TESTS_SUPPORT_REFDB_HINTWORDTABLES_H
#define QV_TESTS_SUPPORT_REFDB_HINTWORDTABLES_H

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "hints/HintWordChecker.h"
#include "tests/support/refdb/ReferenceDataWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV::Testing {

class HintWordTables {
 public:
  HintWordTables(ReferenceDataWriter& writer, std::int32_t country)
      : m_writer(writer), m_country(country) {}

  // Street `name` (Latin-1), whose item string is lookup id `id` of table 0.
  void AddStreet(const std::string& name, std::uint32_t id) {
    Add(m_streets, Keys(name, m_country == Country::kGBR || m_country == Country::kUSA), id);
  }
  // Locality `name` (Latin-1) with the name list `names` ("NAMES\xA4CODES",
  // an L code for the locality), written to lookup table 2.
  void AddLocality(const std::string& name, const std::string& names) {
    auto [at, added] = m_localityIds.emplace(names, 0);
    if (added) at->second = m_writer.AddLookupString(2, names);
    Add(m_localities, Keys(name, false), at->second);
  }

  // Writes the keys; call once, after every other key of index 0.
  void Finish() {
    for (const auto& [key, ids] : m_streets) {
      if (m_writer.HasKey(0, key)) {
        ++m_streetKeysLeftOut;
        continue;
      }
      m_writer.AddKey(0, key, Ids(ids), {});
    }
    for (const auto& [key, ids] : m_localities) m_writer.AddKey(2, key, Ids(ids), {});
  }

  std::size_t StreetKeys() const { return m_streets.size() - m_streetKeysLeftOut; }
  std::size_t LocalityKeys() const { return m_localities.size(); }
  // Street keys that index 0 held already.
  std::size_t StreetKeysLeftOut() const { return m_streetKeysLeftOut; }

  // The keys of a name, first key first, each once, the third with
  // `third`; a key longer than an index key (28 bytes) is cut to it, as the
  // look-up cuts the word it asks for.
  std::vector<std::string> Keys(const std::string& name, bool third) const {
    const UniString k1 = ReferenceWordLookup::FirstKey(nullptr, Wide(name), m_country);
    std::vector<UniString> keys = {k1, ReferenceWordLookup::SecondKey(nullptr, k1)};
    if (third) {
      keys.push_back(ReferenceWordLookup::ThirdKey(nullptr, k1));
    }
    std::vector<std::string> out;
    for (UniString key : keys) {
      if (key.IsEmpty()) continue;
      if (key.GetCharLength() > 28) key.Truncate(28);
      std::string bytes;
      for (std::uint32_t i = 0; i < key.GetCharLength(); ++i) {
        const std::uint32_t cp = key.CodePointAt(static_cast<std::int32_t>(i));
        bytes += static_cast<char>(cp > 0xFF ? '_' : cp);
      }
      bool seen = false;
      for (const std::string& k : out) seen = seen || k == bytes;
      if (!seen) out.push_back(bytes);
    }
    return out;
  }

 private:
  using KeyedIds = std::map<std::string, std::set<std::uint32_t>>;
  static void Add(KeyedIds& keyed, const std::vector<std::string>& keys, std::uint32_t id) {
    for (const std::string& key : keys) keyed[key].insert(id);
  }
  static std::vector<std::uint32_t> Ids(const std::set<std::uint32_t>& ids) {
    return std::vector<std::uint32_t>(ids.begin(), ids.end());
  }

  ReferenceDataWriter& m_writer;
  std::int32_t m_country;
  KeyedIds m_streets;
  KeyedIds m_localities;
  std::map<std::string, std::uint32_t> m_localityIds;
  std::size_t m_streetKeysLeftOut = 0;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_HINTWORDTABLES_H
