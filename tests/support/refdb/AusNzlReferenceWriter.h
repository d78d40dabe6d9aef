// AusNzlReferenceWriter: the Australian or New Zealand main reference file
// of the general path ("AUS5BI.MD", "NZL5BI.MD"; with completion keys
// "AUS5FC.MD", "NZL5FC.MD") in the form a national file has, for the
// demonstration database, the validation rows and the benchmarks: every
// locality with its state (Australia) and postcodes, the streets of a
// locality with their house-number ranges, and its postal delivery
// records with their number ranges.
//
//     QV::Testing::AusNzlReferenceWriter w(false);          // Australia
//     const auto sydney = w.AddLocality("SYDNEY", "NSW", "2000");
//     w.AddStreet(sydney, "GEORGE ST", "2000", "1-600");
//     w.AddDelivery(sydney, "GPO BOX", "2001", "1-9999");
//     ByteVector& image = w.Build();
//
// What the file carries (texts are Latin-1, upper case):
// - header: key lengths 3/21, Latin-1 texts, postal-code and street key
//   lists (reference kinds 0x4 | 0x40), the elements the candidate score
//   checks (every element but the sub-building: the file holds no unit or
//   level records, so a unit or level of the input is kept as written and
//   not charged against the street it lies in), the element options of a street-centred country (0x00CF), the
//   postcode length 4, the candidate rules on and the delivery-type table
//   (type 2 rural);
// - table 13, localities: "_SYDNEY__|_NSW__\xA4L11111|P11111" (New Zealand:
//   "_WELLINGTON__\xA4L11111"), keyed under its compact name and linked to
//   its scope, its lookup id;
// - table 13, streets: "__GEORGE__ ST|_SYDNEY__|_NSW__\xA4S101|L11111|P11111"
//   (the type after the name, with the blank that parts it from the name), one reference record per street and
//   locality with a sub-entry per postcode (primary id the postcode,
//   secondary the locality) and its house-number range ("1-600" written
//   "1~600": every number, not the odd side);
// - table 13, delivery records: "GPO BOX|_SYDNEY__|_NSW__\xA4D101|L11111|P11111"
//   (type 1; "D102", type 2, for the rural ones: RMB, RSD, RD), with the
//   area values of their locality, as a street has them, and a
//   reference record of its number range; every delivery record of a
//   postcode is keyed under the group word the search looks delivery
//   services up by, "#2001_POBOX", and under the locality's scope;
// - table 15, postcodes: "2000__\xA4" "001", keyed in the postal-code index
//   and linked to its pair group, an id record whose (lookup id, reference
//   record) pairs are its localities, each with an area record of the code
//   in that locality (no street);
// - street keys: the compact name ("GEORGE"), its consonant key ("GRG")
//   and that key less one consonant ("GG", too short, is left out), the compact name with its
//   type as written and spelt out ("GEORGEST", "GEORGESTREET"), under each
//   postcode and under the locality's scope; the edge keys of the compact
//   name ("GE_L", "RGE_R") without scope; the candidate sets "<locality
//   lookup id>#", listing the postcodes of the locality, each linked to an
//   id record of the streets of the locality in that postcode (the
//   locality's id, the street's lookup id and its reference record); with
//   completion keys every postcode of every locality, one without a street
//   of it listed with no id record (0);
// - with completion keys: "#2000~GE", "<scope>~GE" and "~GE" for every
//   street (the first two letters of its compact name), and every locality
//   under each of the first 2 to 20 letters of its compact name short of
//   the whole name ("SY", "SYD", ... "SYDNE"), listing (its lookup id, its
//   scope) as its whole-name key does; localities sharing a prefix share
//   its key, and a prefix that is a locality's whole name adds to that
//   name's key.
// Every id list of a key runs in ascending order.
//
// Thread-safety: one writer per caller.

#ifndef QV_TESTS_SUPPORT_REFDB_AUSNZLREFERENCEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_AUSNZLREFERENCEWRITER_H

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

// A number range of the data ("1-99": every number from 1 to 99) in the
// notation of the file's range texts, where "1-99" would be the odd numbers
// (a street's one side) and "1~99" every number; empty or a single number
// stays as it is.
inline std::string AusNzlEveryNumber(std::string numbers) {
  const std::size_t dash = numbers.find('-');
  if (dash != std::string::npos) numbers[dash] = '~';
  return numbers;
}

// Letters and digits of a Latin-1 text in capitals, runs of one letter
// written once ("GEORGE ST": "GEORGEST", "WILLIS": "WILIS").
inline std::string AusNzlCompactKey(const std::string& latin1) {
  std::string key;
  for (const char ch : latin1) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    const bool letter = c >= 'A' && c <= 'Z';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) continue;
    if (letter && !key.empty() && key.back() == static_cast<char>(c)) continue;
    key += static_cast<char>(c);
  }
  return key;
}

// The street types of the demonstration streets, abbreviated and spelt out.
inline const std::map<std::string, std::string>& AusNzlStreetTypes() {
  static const std::map<std::string, std::string> types = {
      {"ST", "STREET"},  {"RD", "ROAD"},      {"AVE", "AVENUE"}, {"CRES", "CRESCENT"},
      {"PDE", "PARADE"}, {"HWY", "HIGHWAY"},  {"TCE", "TERRACE"}, {"PL", "PLACE"},
      {"CCT", "CIRCUIT"}, {"LANE", "LANE"},   {"MALL", "MALL"},  {"QUAY", "QUAY"},
      {"DR", "DRIVE"},   {"SQ", "SQUARE"},   {"W", "WEST"},     {"E", "EAST"}};
  return types;
}

class AusNzlReferenceWriter {
 public:
  ReferenceDataWriter data;

  explicit AusNzlReferenceWriter(bool newZealand, bool completionKeys = false)
      : m_newZealand(newZealand), m_completion(completionKeys) {
    data.largeIndexKeys = 256;
    data.settings.minKeyLength = 3;
    data.settings.maxKeyLength = 21;
    data.settings.textCharset = 1;
    data.settings.referenceKindFlags = 0x4 | 0x40;
    data.settings.matchOptionFlags = kScoreChecksEveryElement & ~0x0200;
    data.settings.elementOptions = 0x00CF;
    data.settings.shortestPostalCode = 4;
    data.settings.longestPostalCode = 4;
    data.settings.candidateRules = 1;
    data.settings.deliveryTypesPresent = 1;
    data.settings.deliveryTypeMasks[1] = 0x4000;
    // House numbers stand before the street name in both countries.
    data.settings.optionByte5 = 1;
  }

  // A locality (Latin-1, upper case) in its state (empty for New Zealand)
  // with one postcode; a name given again in the same state adds the
  // postcode to it. A New Zealand place is its name and its postcode: a
  // name given again with another postcode is another place (RICHMOND of
  // 7020 and of 2719). A postcode of the locality's post office boxes
  // (`boxes`) is filed as a "PO BOX" delivery record of the locality in
  // that code, without a number range, and not as a postcode its addresses
  // are delivered under. Returns its index.
  std::size_t AddLocality(const std::string& name, const std::string& state,
                          const std::string& postcode, bool boxes = false) {
    const std::pair<std::string, std::string> place{name, m_newZealand ? postcode : state};
    const auto known = m_byName.find(place);
    std::size_t index;
    if (known != m_byName.end()) {
      index = known->second;
    } else {
      Locality l;
      l.name = name;
      l.state = state;
      l.lookupId = data.AddLookupString(0, AreaValues(name, state));
      m_localities.push_back(l);
      index = m_localities.size() - 1;
      m_byName[place] = index;
      const std::string key = AusNzlCompactKey(name);
      if (key.size() >= 3) m_localityKeys[key].push_back({l.lookupId, l.lookupId});
      // A place typed in part is looked up by its first letters: each
      // prefix of 2 to 20 letters short of the whole key lists the place
      // too (a prefix that is another place's whole key joins that key).
      if (m_completion) {
        for (std::size_t n = 2; n < key.size() && n <= kMaxPrefixLetters; ++n) {
          m_localityKeys[key.substr(0, n)].push_back({l.lookupId, l.lookupId});
        }
      }
    }
    if (boxes) {
      AddDelivery(index, "PO BOX", postcode, "");
    } else {
      m_deliveryCodes[index].insert(postcode);
      PostalId(postcode, index);
    }
    return index;
  }

  // The index of a locality added before, by its name and state (New
  // Zealand: its postcode, or none where one place has the name); false
  // when there is none, or when several New Zealand places have the name
  // and none the postcode.
  bool FindLocality(const std::string& name, const std::string& stateOrPostcode, std::size_t& index) const {
    const auto known = m_byName.find({name, stateOrPostcode});
    if (known != m_byName.end()) {
      index = known->second;
      return true;
    }
    if (!m_newZealand) return false;
    const auto first = m_byName.lower_bound({name, std::string()});
    if (first == m_byName.end() || first->first.first != name) return false;
    const auto next = std::next(first);
    if (next != m_byName.end() && next->first.first == name) return false;
    index = first->second;
    return true;
  }

  // A street of a locality ("GEORGE ST", the type after the name) in a
  // postcode with its house numbers ("1-600"); given again with another
  // postcode it gets another sub-entry of its reference record.
  void AddStreet(std::size_t locality, const std::string& street, const std::string& postcode,
                 const std::string& numbers) {
    Entry& s = m_streets[{locality, street}];
    if (s.codes.empty()) m_streetOrder.push_back({locality, street});
    s.codes.push_back(postcode);
    s.numbers.push_back(numbers);
    m_deliveryCodes[locality].insert(postcode);
    PostalId(postcode, locality);
  }

  // A postal delivery record of a locality ("PO BOX", "RMB", "CARE PO") in
  // a postcode with its number range (empty: no numbers).
  // A New Zealand rural delivery ("RD 1-3") is one record per route
  // number, the number ending its text ("RD 2"), without a range.
  void AddDelivery(std::size_t locality, const std::string& word, const std::string& postcode,
                   const std::string& numbers) {
    PostalId(postcode, locality);
    const std::size_t dash = numbers.find('-');
    if (m_newZealand && word == "RD" && dash != std::string::npos) {
      const unsigned long first = std::stoul(numbers.substr(0, dash));
      const unsigned long last = std::stoul(numbers.substr(dash + 1));
      for (unsigned long n = first; n <= last && n < first + 100; ++n) {
        m_deliveries.push_back({locality, word + " " + std::to_string(n), postcode, ""});
      }
      return;
    }
    m_deliveries.push_back({locality, word, postcode, numbers});
  }

  std::size_t LocalityCount() const { return m_localities.size(); }

  // Lays the file out (once).
  // Also key the right and middle edge keys of each street's name
  // (RightAndMiddleEdgeKeys, the street type cut off) under its postcodes,
  // not under its locality's scope. Call before Build.
  void WriteEdgeKeys(bool on) { m_edgeKeys = on; }

  ByteVector& Build() {
    if (!m_finished) Finish();
    return data.Build();
  }

 private:
  // Roadside mail, rural side delivery and New Zealand rural delivery are
  // of delivery type 2, whose mask marks it rural.
  static bool IsRuralDelivery(const std::string& word) {
    return word == "RMB" || word == "RSD" || word == "RD" || word.compare(0, 3, "RD ") == 0;
  }

  struct Locality {
    std::uint32_t lookupId = 0;
    std::string name;
    std::string state;
  };
  struct Entry {
    std::vector<std::string> codes;
    std::vector<std::string> numbers;
  };
  struct Delivery {
    std::size_t locality;
    std::string word, postcode, numbers;
  };
  struct PostalCode {
    std::uint32_t lookupId = 0;
    std::vector<std::size_t> localities;
  };
  using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

  std::string AreaValues(const std::string& name, const std::string& state) const {
    if (m_newZealand || state.empty()) return "_" + name + "__\xA4L11111";
    return "_" + name + "__|_" + state + "__\xA4L11111|P11111";
  }
  // The area values that follow a street or delivery value, with the code
  // of that value first ("S101", "D101").
  std::string AreaParts(const Locality& l, const std::string& code = "S101") const {
    if (m_newZealand || l.state.empty()) return "|_" + l.name + "__\xA4" + code + "|L11111";
    return "|_" + l.name + "__|_" + l.state + "__\xA4" + code + "|L11111|P11111";
  }

  std::uint32_t PostalId(const std::string& code, std::size_t locality) {
    PostalCode& p = m_postalCodes[code];
    if (p.lookupId == 0) p.lookupId = data.AddLookupString(2, code + "__\xA4" "001");
    bool known = false;
    for (std::size_t l : p.localities) known = known || l == locality;
    if (!known) p.localities.push_back(locality);
    return p.lookupId;
  }

  // The key forms of a street: its compact name, the name with its type as
  // written and spelt out; the edge keys of the compact name.
  static void StreetKeyForms(const std::string& street, std::vector<std::string>& scoped,
                             std::vector<std::string>& edges, std::string& name) {
    name = street;
    std::string type;
    const std::size_t blank = street.rfind(' ');
    if (blank != std::string::npos) {
      const auto t = AusNzlStreetTypes().find(street.substr(blank + 1));
      if (t != AusNzlStreetTypes().end()) {
        name = street.substr(0, blank);
        type = street.substr(blank + 1);
      }
      for (const auto& [abbreviation, full] : AusNzlStreetTypes()) {
        if (full == street.substr(blank + 1)) {
          name = street.substr(0, blank);
          type = abbreviation;
        }
      }
    }
    auto add = [&scoped](const std::string& key) {
      if (key.size() < 3) return;
      for (const std::string& k : scoped) {
        if (k == key) return;
      }
      scoped.push_back(key);
    };
    const std::string compact = AusNzlCompactKey(name);
    add(compact);
    // The consonant key: the first letter and the consonants, runs once
    // ("GEORGE": "GRG"), which a letter missing, doubled or swapped among
    // the vowels keeps.
    std::string consonants;
    for (std::size_t i = 0; i < compact.size(); ++i) {
      const char c = compact[i];
      const bool vowel = c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
      if (i != 0 && vowel) continue;
      if (consonants.empty() || consonants.back() != c) consonants += c;
    }
    add(consonants);
    // The consonant key less one of its consonants after the first, so that
    // a consonant missing from the input ("BRUNSWIK", "SWANSON") still
    // reaches the street.
    for (std::size_t i = 1; i < consonants.size(); ++i) {
      std::string fewer = consonants.substr(0, i) + consonants.substr(i + 1);
      std::string once;
      for (const char c : fewer) {
        if (once.empty() || once.back() != c) once += c;
      }
      add(once);
    }
    if (!type.empty()) {
      add(AusNzlCompactKey(name + type));
      add(AusNzlCompactKey(name + AusNzlStreetTypes().at(type)));
    }
    if (compact.size() >= 2) edges.push_back(compact.substr(0, 2) + "_L");
    if (compact.size() >= 3) edges.push_back(compact.substr(compact.size() - 3) + "_R");
  }

  void Finish() {
    m_finished = true;
    std::map<std::string, Pairs> streetKeys;
    std::map<std::size_t, std::map<std::uint32_t, Pairs>> sets;
    for (const auto& key : m_streetOrder) {
      const Locality& l = m_localities.at(key.first);
      const Entry& s = m_streets.at(key);
      std::vector<std::string> scoped, edges;
      std::string name;
      StreetKeyForms(key.second, scoped, edges, name);
      std::string text = "__" + name + "__";
      if (name != key.second) text += key.second.substr(name.size());
      const std::uint32_t street = data.AddLookupString(0, text + AreaParts(l));
      std::vector<std::uint32_t> primary, secondary;
      std::string ranges;
      for (std::size_t i = 0; i < s.codes.size(); ++i) {
        primary.push_back(m_postalCodes.at(s.codes[i]).lookupId);
        secondary.push_back(l.lookupId);
        ranges += AusNzlEveryNumber(s.numbers[i]) + "|";
      }
      const std::uint32_t record = data.AddReferenceRecord(primary, secondary, ranges);
      const std::set<std::string> codes(s.codes.begin(), s.codes.end());
      for (const std::string& form : scoped) {
        for (const std::string& code : codes) streetKeys["#" + code + "_" + form].push_back({street, record});
        streetKeys[std::to_string(l.lookupId) + "_" + form].push_back({street, record});
      }
      for (const std::string& form : RightAndMiddleEdgeKeys(name)) {
        if (!m_edgeKeys) break;
        for (const std::string& code : codes) streetKeys["#" + code + "_" + form].push_back({street, record});
      }
      for (const std::string& edge : edges) streetKeys[edge].push_back({street, record});
      if (m_completion && scoped.front().size() >= 2) {
        const std::string prefix = scoped.front().substr(0, 2);
        for (const std::string& code : codes) streetKeys["#" + code + "~" + prefix].push_back({street, record});
        streetKeys[std::to_string(l.lookupId) + "~" + prefix].push_back({street, record});
        streetKeys["~" + prefix].push_back({street, record});
      }
      for (const std::string& code : codes) {
        sets[key.first][m_postalCodes.at(code).lookupId].push_back({street, record});
      }
    }
    for (const Delivery& d : m_deliveries) {
      const Locality& l = m_localities.at(d.locality);
      const std::uint32_t id =
          data.AddLookupString(0, d.word + AreaParts(l, IsRuralDelivery(d.word) ? "D102" : "D101"));
      const std::uint32_t record = data.AddReferenceRecord(
          {m_postalCodes.at(d.postcode).lookupId}, {l.lookupId}, AusNzlEveryNumber(d.numbers) + "|");
      // The search looks every delivery service up under the one group
      // word "POBOX" and tells the records apart by their words.
      streetKeys["#" + d.postcode + "_POBOX"].push_back({id, record});
      streetKeys[std::to_string(l.lookupId) + "_POBOX"].push_back({id, record});
    }
    for (const auto& [key, pairs] : m_localityKeys) AddPairs(key, pairs);
    for (const auto& [key, pairs] : streetKeys) AddPairs(key, pairs);
    // A completed place is read through its number key, so the completion
    // file lists every postcode of every locality there, also where the
    // file holds no street of it (no id record). The main file lists the
    // postcodes of a locality's streets and, for a locality without any
    // street, each postcode its addresses are delivered under (a code of
    // its post office boxes or bags alone only where it has no other): a
    // locality written without its postcode takes the one code its set
    // lists.
    std::set<std::size_t> withStreets;
    for (const auto& [locality, codes] : sets) withStreets.insert(locality);
    for (const auto& [code, p] : m_postalCodes) {
      for (const std::size_t l : p.localities) {
        const auto delivered = m_deliveryCodes.find(l);
        const bool listed = delivered == m_deliveryCodes.end() || delivered->second.count(code) != 0;
        if (m_completion || (withStreets.count(l) == 0 && listed)) sets[l][p.lookupId];
      }
    }
    for (const auto& [locality, codes] : sets) {
      const std::uint32_t id = m_localities.at(locality).lookupId;
      std::vector<std::uint32_t> postalIds, idRecords;
      for (const auto& [postalId, streets] : codes) {
        if (streets.empty()) {
          postalIds.push_back(postalId);
          idRecords.push_back(0);
          continue;
        }
        std::vector<std::uint32_t> localityIds, streetIds, records;
        for (const auto& [street, record] : streets) {
          localityIds.push_back(id);
          streetIds.push_back(street);
          records.push_back(record);
        }
        postalIds.push_back(postalId);
        // The search reads a candidate set's second list as the lookup ids
        // and its third as the reference records of its (id, record) pairs.
        idRecords.push_back(data.AddIdRecord(localityIds, streetIds, records));
      }
      data.AddKey(1, std::to_string(id) + "#", postalIds, idRecords);
    }
    for (const auto& [code, p] : m_postalCodes) {
      // The postcode's localities, each with an area record of the code in
      // it, so that a street the file lacks under the postcode alone is
      // still placed in the code's locality.
      std::vector<std::uint32_t> ids;
      for (std::size_t l : p.localities) ids.push_back(m_localities.at(l).lookupId);
      data.AddKey(1, code, {p.lookupId}, {data.AddPostalAreaRecord(p.lookupId, ids)});
    }
  }

  void AddPairs(const std::string& key, Pairs pairs) {
    std::sort(pairs.begin(), pairs.end());
    std::vector<std::uint32_t> ids, linked;
    for (const auto& [a, b] : pairs) {
      ids.push_back(a);
      linked.push_back(b);
    }
    data.AddKey(0, key, ids, linked);
  }

  static constexpr std::size_t kMaxPrefixLetters = 20;
  bool m_newZealand;
  bool m_completion;
  bool m_edgeKeys = false;
  std::vector<Locality> m_localities;
  std::map<std::pair<std::string, std::string>, std::size_t> m_byName;
  std::map<std::pair<std::size_t, std::string>, Entry> m_streets;
  std::vector<std::pair<std::size_t, std::string>> m_streetOrder;
  std::vector<Delivery> m_deliveries;
  std::map<std::string, PostalCode> m_postalCodes;
  // The postcodes each locality's addresses are delivered under (given
  // with the locality or a street of it), boxes and bags left out.
  std::map<std::size_t, std::set<std::string>> m_deliveryCodes;
  std::map<std::string, Pairs> m_localityKeys;
  bool m_finished = false;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_AUSNZLREFERENCEWRITER_H
