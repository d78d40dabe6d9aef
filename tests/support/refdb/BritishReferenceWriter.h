// BritishReferenceWriter: a British main reference file "GBR5BI.MD" for the
// British processor's tests, the API example and the benchmark: localities
// (post towns at kind 1, dependent localities at kind 2), streets in their
// postcodes, keyed as the German national form of GermanReferenceWriter is,
// with the British postcode written compact ("M1 1AE" keyed "M11AE").
//
//     QV::Testing::BritishReferenceWriter w(6);          // reference level 6
//     QV::Testing::BritishReferenceWriter v(6, 7);       // and postal key form 7
//     const auto manchester = w.AddLocality("MANCHESTER", 1);
//     w.AddStreet(manchester, "HIGH STREET", "M1 1AE", "1-20");
//     std::string path = w.Write(temp, "GBR5BI.MD");
//
// The demonstration file also gives a post town its county and a
// dependent locality its post town (AddLocality(name, kind, county, town)):
// their area values then follow the locality's own in its lookup text and
// in the texts of its streets ("_DIDSBURY__|_MANCHESTER__|_GREATER
// MANCHESTER__\xA4L21111|L11111|P11111"), and PO boxes (AddPoBox) are
// delivery records keyed under the group word the search looks delivery
// services up by ("#M601AA_POBOX"). Without them the file is the fixture's.
//
// What the file carries (texts are Latin-1):
// - header: reference level (offset 6) as given (5 or 6), key lengths
//   3/21, Latin-1 texts, postal-code and street key lists (reference kinds
//   0x4 | 0x40), the checked elements 0x757 (match-option flags) and the
//   element options 0x000F, postcode lengths 5 and 7,
//   token scheme 42, the candidate-rule switch 1 and the postal key form
//   (offset 107) as given;
// - table 13: "_MANCHESTER__\xA4L11111" for a kind-1 locality ("L2..." for
//   kind 2, a dependent locality), "__HIGH STREET__|_MANCHESTER__\xA4S101|L11111"
//   for a street;
// - table 15: "M1 1AE__\xA4" "001" per postcode (the code as written);
// - postal index: the compact postcode ("M11AE") names its lookup id,
//   linked to an id record listing the localities of the postcode (a
//   locality added with AddLocalityOutside is keyed but never listed: its
//   id does not meet the postcode's); the number key "<locality lookup
//   id>#" of a locality with streets or PO boxes lists its postcodes, each
//   linked to an id record of its streets and boxes there;
// - word index: locality keys ("MANCHESTER"), street keys under each
//   compact postcode ("#M11AE_HIGHSTRET"; with a postal key form above 5
//   under its first three and its last three characters instead,
//   "#M11*_HIGHSTRET" and "1AE*#_HIGHSTRET") and under the locality's scope,
//   edge keys, and one candidate set per locality.
//
// Thread-safety: one writer per caller.

#ifndef QV_TESTS_SUPPORT_REFDB_BRITISHREFERENCEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_BRITISHREFERENCEWRITER_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/GermanReferenceWriter.h"
#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

// A postcode without its blanks, upper-cased ("m1 1ae": "M11AE").
inline std::string BritishPostcodeKey(const std::string& code) {
  std::string key;
  for (const char ch : code) {
    if (ch == ' ') continue;
    key += (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
  }
  return key;
}

// The compact name's first letter and its other letters but A, E, I, O and
// U, runs written once ("STMARY": "STMRY").
inline std::string BritishConsonantKey(const std::string& compact) {
  std::string key;
  for (std::size_t i = 0; i < compact.size(); ++i) {
    const char c = compact[i];
    const bool vowel = c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
    if (i != 0 && vowel) continue;
    if (key.empty() || key.back() != c) key += c;
  }
  return key;
}

class BritishReferenceWriter {
 public:
  ReferenceDataWriter data;

  struct Locality {
    std::uint32_t lookupId = 0;
    std::uint32_t scope = 0;
    std::string name;
    int kind = 1;
    std::string county;            // empty: none
    std::size_t town = SIZE_MAX;   // a dependent locality's post town
  };

  explicit BritishReferenceWriter(std::uint16_t level, std::uint16_t postalKeyForm = 0) {
    SetGermanStreetSettings(data);
    data.settings.referenceVersion = level;
    data.settings.postalKeyForm = postalKeyForm;
    data.settings.shortestPostalCode = 5;
    data.settings.longestPostalCode = 7;
    data.settings.tokenScheme = 42;
    data.settings.candidateRules = 1;
  }

  // A locality of kind 1 (post town) or 2 (dependent locality); its scope
  // is its lookup id. Returns its index.
  std::size_t AddLocality(const std::string& name, int kind) { return AddLocality(name, kind, "", SIZE_MAX); }

  // The same with the county of a post town, or (`town` an index of a
  // post town added before) the post town of a dependent locality.
  std::size_t AddLocality(const std::string& name, int kind, const std::string& county,
                          std::size_t town) {
    Locality l;
    l.name = name;
    l.kind = kind;
    l.county = county;
    l.town = town;
    l.lookupId = data.AddLookupString(0, "_" + name + "__" + AreaTexts(l) + "\xA4L" +
                                             std::to_string(kind) + "1111" + AreaCodes(l));
    l.scope = l.lookupId;
    m_localities.push_back(l);
    for (const std::string& key : std::set<std::string>{GermanStreetKey(name), GermanSpeltKey(name)}) {
      if (key.size() >= 3) m_localityKeys[key].push_back({l.lookupId, l.scope});
    }
    return m_localities.size() - 1;
  }

  // A street of a locality in a postcode with its house numbers ("1-20").
  void AddStreet(std::size_t locality, const std::string& street, const std::string& postcode,
                 const std::string& numbers) {
    StreetEntry& s = m_streets[{locality, street}];
    if (s.codes.empty()) m_streetOrder.push_back({locality, street});
    s.codes.push_back(postcode);
    s.numbers.push_back(numbers);
    PostalId(postcode, locality, true);
  }

  // A PO box delivery record of a locality in a postcode with its box
  // numbers ("1~999").
  void AddPoBox(std::size_t locality, const std::string& postcode, const std::string& numbers) {
    m_poBoxes.push_back({locality, postcode, numbers});
    PostalId(postcode, locality, true);
  }

  // Also key each street under the forms of its name with the street type
  // written short, as British addresses write it ("HIGH ST" for HIGH
  // STREET, "OXFORD RD", "ROYAL AVE"), and of its name without the type
  // ("ROYAL"). Call before Build.
  void WriteAbbreviatedTypeKeys(bool on) { m_abbreviatedTypeKeys = on; }

  // Also write the keys the fast-completion search looks a street up by
  // from its first letters: "~" and the first two letters of the street's
  // compact name, under each postal scope of its postcodes, under its
  // locality's scope and alone ("#M11*~HI", "12~HI", "~HI"). Call before
  // Build.
  void WriteCompletionKeys(bool on) { m_completionKeys = on; }

  // Also key the right and middle edge keys of each street's name
  // (RightAndMiddleEdgeKeys, the street type cut off) under the postal
  // scopes of its postcodes, not under its locality's scope: "MILSON
  // STREET" finds MILSOM STREET under BA1 1BZ. Call before Build.
  void WriteEdgeKeys(bool on) { m_edgeKeys = on; }

  // A postcode that lists no locality of its own (its id meets none).
  void AddPostcode(const std::string& postcode) { m_postalCodes[postcode]; }

  const Locality& GetLocality(std::size_t i) const { return m_localities.at(i); }

  ByteVector& Build() {
    if (!m_finished) Finish();
    return data.Build();
  }
  std::string Write(TempFiles& temp, const std::string& name) { return temp.Write(name, Build()); }

 private:
  struct PoBox {
    std::size_t locality;
    std::string postcode, numbers;
  };
  struct StreetEntry {
    std::vector<std::string> codes;
    std::vector<std::string> numbers;
  };
  struct PostalCode {
    std::uint32_t lookupId = 0;
    std::vector<std::size_t> localities;
  };
  using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

  std::uint32_t PostalId(const std::string& code, std::size_t locality, bool listed) {
    PostalCode& p = m_postalCodes[code];
    if (p.lookupId == 0) p.lookupId = data.AddLookupString(2, code + "__\xA4" "001");
    if (listed && std::find(p.localities.begin(), p.localities.end(), locality) == p.localities.end()) {
      p.localities.push_back(locality);
    }
    return p.lookupId;
  }

  void Finish() {
    m_finished = true;
    std::map<std::string, Pairs> streetKeys;
    std::map<std::size_t, Pairs> sets;
    std::map<std::size_t, std::map<std::uint32_t, Pairs>> numberSets;
    for (const auto& key : m_streetOrder) {
      const Locality& l = m_localities.at(key.first);
      const StreetEntry& s = m_streets.at(key);
      const std::uint32_t street =
          data.AddLookupString(0, "__" + key.second + "__|_" + l.name + "__" + AreaTexts(l) +
                                      "\xA4S101|L" + std::to_string(l.kind) + "1111" + AreaCodes(l));
      std::vector<std::uint32_t> primary, secondary;
      std::string text;
      for (std::size_t i = 0; i < s.codes.size(); ++i) {
        primary.push_back(m_postalCodes.at(s.codes[i]).lookupId);
        secondary.push_back(l.lookupId);
        text += s.numbers[i] + "|";
      }
      const std::uint32_t record = data.AddReferenceRecord(primary, secondary, text);
      GermanKeyForms forms = GermanNameKeyForms(key.second);
      if (m_abbreviatedTypeKeys) {
        // The search splits a type word it knows off the name ("ROYAL AVE":
        // ROYAL, RYL) and looks the rest up; other short types stay with
        // the name (HIGHST).
        for (const std::string& variant : {AbbreviatedType(key.second), BareName(key.second)}) {
          if (variant.empty()) continue;
          for (const std::string& form : GermanNameKeyForms(variant).scoped) {
            if (std::find(forms.scoped.begin(), forms.scoped.end(), form) == forms.scoped.end()) {
              forms.scoped.push_back(form);
            }
          }
        }
      }
      // The British search strips only A, E, I, O and U for its consonant
      // key and keeps a Y ("ST MARY": STMRY); the German form drops it too.
      {
        std::vector<std::string> names{key.second};
        if (m_abbreviatedTypeKeys) {
          for (const std::string& variant : {AbbreviatedType(key.second), BareName(key.second)}) {
            if (!variant.empty()) names.push_back(variant);
          }
        }
        for (const std::string& name : names) {
          const std::string consonants = BritishConsonantKey(GermanStreetKey(name));
          if (consonants.size() >= 3 &&
              std::find(forms.scoped.begin(), forms.scoped.end(), consonants) == forms.scoped.end()) {
            forms.scoped.push_back(consonants);
          }
        }
      }
      const std::set<std::string> codes(s.codes.begin(), s.codes.end());
      for (const std::string& form : forms.scoped) {
        for (const std::string& code : codes) {
          for (const std::string& scope : PostalScopes(code)) {
            streetKeys[scope + form].push_back({street, record});
          }
        }
        streetKeys[std::to_string(l.scope) + "_" + form].push_back({street, record});
      }
      const std::string bare = BareName(key.second);
      for (const std::string& form : RightAndMiddleEdgeKeys(bare.empty() ? key.second : bare)) {
        if (!m_edgeKeys) break;
        for (const std::string& code : codes) {
          for (const std::string& scope : PostalScopes(code)) {
            streetKeys[scope + form].push_back({street, record});
          }
        }
      }
      for (const std::string& edge : forms.edges) streetKeys[edge].push_back({street, record});
      if (m_completionKeys && forms.scoped.front().size() >= 2) {
        const std::string prefix = "~" + forms.scoped.front().substr(0, 2);
        for (const std::string& code : codes) {
          for (std::string scope : PostalScopes(code)) {
            scope.pop_back();  // the scope's "_"
            streetKeys[scope + prefix].push_back({street, record});
          }
        }
        streetKeys[std::to_string(l.scope) + prefix].push_back({street, record});
        streetKeys[prefix].push_back({street, record});
      }
      for (const std::string& code : codes) {
        sets[key.first].push_back({m_postalCodes.at(code).lookupId, record});
        numberSets[key.first][m_postalCodes.at(code).lookupId].push_back({street, record});
      }
    }
    for (const PoBox& box : m_poBoxes) {
      const Locality& l = m_localities.at(box.locality);
      const std::uint32_t id = data.AddLookupString(
          0, "PO BOX|_" + l.name + "__" + AreaTexts(l) + "\xA4" "D101|L" + std::to_string(l.kind) +
                 "1111" + AreaCodes(l));
      const std::uint32_t record = data.AddReferenceRecord(
          {m_postalCodes.at(box.postcode).lookupId}, {l.lookupId}, box.numbers + "|");
      for (const std::string& scope : PostalScopes(box.postcode)) {
        streetKeys[scope + "POBOX"].push_back({id, record});
      }
      streetKeys[std::to_string(l.scope) + "_POBOX"].push_back({id, record});
      sets[box.locality].push_back({m_postalCodes.at(box.postcode).lookupId, record});
      numberSets[box.locality][m_postalCodes.at(box.postcode).lookupId].push_back({id, record});
    }
    std::map<std::string, Pairs> localityKeys = m_localityKeys;
    if (m_completionKeys) AddLocalityPrefixKeys(localityKeys, streetKeys);
    for (const auto& [key, pairs] : localityKeys) AddPairs(key, pairs);
    for (const auto& [key, pairs] : streetKeys) AddPairs(key, pairs);
    for (auto& [locality, pairs] : sets) {
      std::sort(pairs.begin(), pairs.end());
      AddPairs(std::to_string(m_localities.at(locality).lookupId) + "#", pairs);
    }
    // The number keys of the postal-code index: a locality's postcodes
    // (ascending lookup ids), each linked to an id record of its streets and
    // PO boxes there (the locality's id, the record, the street's lookup id).
    // A place named alone, and a place it completes, are read through
    // their number key. A locality of no street and no PO box has no
    // postcode to list there: its key lists one entry of no postcode and no
    // id record (0, 0), so that the place is found ("Keswick" alone) and
    // completes. The locality's own lookup id would not do: the search takes
    // the ids of a number key for postcodes, and one the postcode table does
    // not hold ends in a failed assertion (-10001).
    for (std::size_t i = 0; i < m_localities.size(); ++i) {
      if (numberSets.count(i) == 0) data.AddKey(1, std::to_string(m_localities[i].lookupId) + "#", {0}, {0});
    }
    for (const auto& [locality, codes] : numberSets) {
      const std::uint32_t id = m_localities.at(locality).lookupId;
      std::vector<std::uint32_t> postalIds, idRecords;
      for (const auto& [postalId, entries] : codes) {
        std::vector<std::uint32_t> localityIds, records, streetIds;
        for (const auto& [street, record] : entries) {
          localityIds.push_back(id);
          records.push_back(record);
          streetIds.push_back(street);
        }
        postalIds.push_back(postalId);
        idRecords.push_back(data.AddIdRecord(localityIds, records, streetIds));
      }
      data.AddKey(1, std::to_string(id) + "#", postalIds, idRecords);
    }
    for (auto& [code, p] : m_postalCodes) {
      if (p.lookupId == 0) p.lookupId = data.AddLookupString(2, code + "__\xA4" "001");
      // The postcode's id record: its first list names the localities it
      // serves (area texts of the first lookup table); its second and third
      // are the pairs of its pair group, each locality's lookup id with an
      // area record of the postcode there (no street), as the German file
      // writes them. The postcode-entry path reads the same pairs: the
      // second list's text is the entry's own (here the locality's).
      std::vector<std::uint32_t> ids, areas;
      for (std::size_t l : p.localities) {
        const std::uint32_t id = m_localities.at(l).lookupId;
        ids.push_back(id);
        areas.push_back(data.AddReferenceRecord({p.lookupId}, {id}, "|"));
      }
      const std::uint32_t record = data.AddIdRecord(ids, ids, areas);
      data.AddKey(1, BritishPostcodeKey(code), {p.lookupId}, {record});
    }
  }

  // The postal scope keys of a postcode: the compact code, or with a key
  // form above 5 its wildcard pair (first three and last three characters).
  std::vector<std::string> PostalScopes(const std::string& code) const {
    const std::string key = BritishPostcodeKey(code);
    if (data.settings.postalKeyForm <= 5 || key.size() < 3) return {"#" + key + "_"};
    return {"#" + key.substr(0, 3) + "*_", key.substr(key.size() - 3) + "*#_"};
  }

  // `name` with its last word, a street type, in its short form; `name`
  // itself when the last word is no such type.
  static std::string AbbreviatedType(const std::string& name) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {"STREET", "ST"}, {"ROAD", "RD"},    {"AVENUE", "AVE"},   {"LANE", "LN"},
        {"PLACE", "PL"},  {"SQUARE", "SQ"},  {"CRESCENT", "CRES"}, {"COURT", "CT"},
        {"DRIVE", "DR"},  {"PARADE", "PDE"}, {"TERRACE", "TER"},  {"GARDENS", "GDNS"},
    };
    const std::size_t blank = name.rfind(' ');
    if (blank == std::string::npos) return name;
    const std::string last = name.substr(blank + 1);
    for (const auto& [full, brief] : kTypes) {
      if (last == full) return name.substr(0, blank + 1) + brief;
    }
    return name;
  }

  // `name` without its last word when that word is a street type of the
  // table above; empty otherwise.
  static std::string BareName(const std::string& name) {
    const std::string shortened = AbbreviatedType(name);
    if (shortened == name) return "";
    return name.substr(0, name.rfind(' '));
  }

  // The area values after a locality's own: its post town (a dependent
  // locality's) and the county, as texts and as their codes.
  std::string AreaTexts(const Locality& l) const {
    std::string text;
    const Locality* top = &l;
    if (l.town != SIZE_MAX) {
      top = &m_localities.at(l.town);
      text += "|_" + top->name + "__";
    }
    if (!top->county.empty()) text += "|_" + top->county + "__";
    return text;
  }
  std::string AreaCodes(const Locality& l) const {
    std::string codes;
    const Locality* top = &l;
    if (l.town != SIZE_MAX) {
      top = &m_localities.at(l.town);
      codes += "|L11111";
    }
    if (!top->county.empty()) codes += "|P11111";
    return codes;
  }

  // The fast-completion keys of the localities: each locality key's first
  // 2 to 20 letters short of the whole key ("MA", "MAN", ... for
  // MANCHESTER), listing the places they begin; a prefix that is a whole
  // locality key adds its places to that key, one a street key holds is
  // left out.
  void AddLocalityPrefixKeys(std::map<std::string, Pairs>& localityKeys,
                             const std::map<std::string, Pairs>& streetKeys) const {
    std::map<std::string, Pairs> prefixes;
    for (const auto& [key, pairs] : m_localityKeys) {
      for (std::size_t n = 2; n < key.size() && n <= 20; ++n) {
        Pairs& listed = prefixes[key.substr(0, n)];
        for (const auto& pair : pairs) {
          if (std::find(listed.begin(), listed.end(), pair) == listed.end()) listed.push_back(pair);
        }
      }
    }
    for (const auto& [prefix, pairs] : prefixes) {
      if (streetKeys.count(prefix) != 0) continue;
      Pairs& listed = localityKeys[prefix];
      for (const auto& pair : pairs) {
        if (std::find(listed.begin(), listed.end(), pair) == listed.end()) listed.push_back(pair);
      }
    }
  }

  void AddPairs(const std::string& key, const Pairs& pairs) {
    std::vector<std::uint32_t> ids, linked;
    for (const auto& [a, b] : pairs) {
      ids.push_back(a);
      linked.push_back(b);
    }
    data.AddKey(0, key, ids, linked);
  }

  std::vector<Locality> m_localities;
  std::map<std::pair<std::size_t, std::string>, StreetEntry> m_streets;
  std::vector<std::pair<std::size_t, std::string>> m_streetOrder;
  std::map<std::string, PostalCode> m_postalCodes;
  std::map<std::string, Pairs> m_localityKeys;
  std::vector<PoBox> m_poBoxes;
  bool m_abbreviatedTypeKeys = false;
  bool m_completionKeys = false;
  bool m_edgeKeys = false;
  bool m_finished = false;
};

// The API example's file: postcode M1 1AE of MANCHESTER holds HIGH STREET
// 1-20 (and STATION ROAD 1-40); SALFORD (kind 1) shares no postcode with
// it, ANCOATS is a dependent locality (kind 2) of M1 1AE.
inline BritishReferenceWriter BritishReference(std::uint16_t level,
                                               std::uint16_t postalKeyForm = 0) {
  BritishReferenceWriter w(level, postalKeyForm);
  const std::size_t manchester = w.AddLocality("MANCHESTER", 1);
  const std::size_t ancoats = w.AddLocality("ANCOATS", 2);
  const std::size_t salford = w.AddLocality("SALFORD", 1);
  w.AddStreet(manchester, "HIGH STREET", "M1 1AE", "1-20");
  w.AddStreet(manchester, "STATION ROAD", "M1 1AE", "1-40");
  w.AddStreet(ancoats, "MILL STREET", "M1 1AE", "1-10");
  w.AddStreet(salford, "CHAPEL STREET", "M3 5JZ", "1-99");
  return w;
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_BRITISHREFERENCEWRITER_H
