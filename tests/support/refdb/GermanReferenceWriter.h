// GermanReferenceWriter: a German main reference file "DEU5BI.MD" in the
// form a national file has, for the demonstration database, the quality
// set and the benchmarks: several localities with their provinces, each
// street in its locality and postal codes, keyed in every form the German
// search derives from an ordinary spelling.
//
//     QV::Testing::GermanReferenceWriter w;
//     const auto berlin = w.AddLocality("Berlin", "Berlin");
//     w.AddStreet(berlin, "Chausseestra\xDF" "e", "10115", "1-130");
//     w.AddStreet(berlin, "Chausseestra\xDF" "e", "10117", "131-200");  // a second code
//     std::string path = w.Write(temp, "DEU5BI.MD");
//
// What the file carries (texts are Latin-1):
// - header: key lengths 3/21, Latin-1 texts, postal-code and street key
//   lists (reference kinds 0x4 | 0x40), the elements the candidate score
//   checks (match-option flags 0x757, offset 101), the element options
//   0x000F (offset 678: locality and province weigh more), the
//   postal-code lengths 5 and 5 (offsets 100 and 302), token scheme 42
//   (offset 8: the scheme-aware key forms) and the candidate-rule switch
//   (offset 103, value 1); the outcome options (offset 105) stay 0: their
//   bit 0x4 would have every address with street, postal code and locality
//   confirmed only at the input level (ProcessStatus I);
// - table 13, localities: "_Berlin__|_Berlin__\xA4L11111|P11111" (the
//   locality value with code L, level 1, and its province with code P); an
//   official alternative name of a locality follows its name in the same
//   record with an alternative code ("_Frankfurt (Oder)__|_Frankfurt/Oder__|
//   _Brandenburg__\xA4L11111|A111|P11111"); every name is keyed in the word
//   index under every key form (umlauts and "\xDF" spelt out), with the
//   locality's id and scope;
// - table 13, streets: "__Torstra\xDF" "e__|_Berlin__|_Berlin__\xA4S101|L11111|P11111",
//   the street with the area values of its locality;
// - table 15, postal codes: "10115__\xA4" "001" (the code as a value of
//   three parts, "_" between them, the last two empty; then its flags);
// - postal-code index: "10115" names the postal code's lookup id, linked to
//   an id record whose first list holds the lookup ids of its localities
//   and whose second and third pair each with an area record of the code
//   in that locality (primary id the code, secondary the locality, no
//   street);
// - reference records: one per street and locality, one sub-entry per
//   postal code of the street (primary id the postal code, secondary the
//   locality) with its house-number range;
// - street keys (word index): every key form under each postal code of the
//   street ("#10115_TORSTRASE", the postal-scope pair groups) and under its
//   locality's scope, its lookup id ("1_TORSTRASE"), each listing (street lookup id,
//   reference record); the edge keys ("TO_L", "ASE_R") without scope;
// - candidate sets (postal-code index, where numbers are keyed):
//   "<locality lookup id>#" lists the postal codes of the locality (their
//   lookup ids, ascending) and, linked to each, an id record of the streets
//   of the locality in that code: per street the locality's lookup id, the
//   street's reference record and its lookup id; a locality without
//   streets lists the postal codes given to it, linked to no id record.
// Every id list of a key runs in ascending order (the searches intersect
// them by binary search).
//
// Key forms of a name (GermanKeyForms): the compact full name (upper case,
// umlauts and "\xDF" spelt out, letters only, runs of one letter written
// once: "CHAUSESTRASE"), the consonant key (the compact name's first letter
// and its consonants, runs written once: "CHSTRS"), the stem without a
// fused street type ("Torstra\xDF" "e", "Torstr.": "TOR") and the edge keys
// of the compact name (its first two letters + "_L", its last three +
// "_R").
//
// Thread-safety: one writer per caller.

#ifndef QV_TESTS_SUPPORT_REFDB_GERMANREFERENCEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_GERMANREFERENCEWRITER_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/GermanStreetReference.h"
#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

// The name spelt out in upper case: umlauts and "\xDF" as two letters,
// letters only, every letter kept ("D\xFC" "sseldorf": "DUESSELDORF").
inline std::string GermanSpeltKey(const std::string& latin1) {
  std::string spelt;
  for (const char ch : latin1) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == 0xDF) {
      spelt += "SS";
    } else if (c == 0xC4 || c == 0xE4) {
      spelt += "AE";
    } else if (c == 0xD6 || c == 0xF6) {
      spelt += "OE";
    } else if (c == 0xDC || c == 0xFC) {
      spelt += "UE";
    } else if (c >= 'a' && c <= 'z') {
      spelt += static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      spelt += static_cast<char>(c);
    } else if (LatinBaseLetter(c) != 0) {
      spelt += LatinBaseLetter(c);
    }
  }
  return spelt;
}

// The compact name's first letter and its consonants, runs written once.
inline std::string GermanConsonantKey(const std::string& compact) {
  std::string key;
  for (std::size_t i = 0; i < compact.size(); ++i) {
    const char c = compact[i];
    const bool vowel = c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
    if (i != 0 && vowel) continue;
    if (key.empty() || key.back() != c) key += c;
  }
  return key;
}

// The compact name without a fused street type at its end ("TORSTRASE":
// "TOR"); empty when the name has none or the stem would be shorter than
// three letters.
inline std::string GermanStreetStem(const std::string& compact) {
  static const char* const kTypes[] = {"STRASE", "STR"};
  for (const char* type : kTypes) {
    const std::string t(type);
    if (compact.size() >= t.size() + 3 && compact.compare(compact.size() - t.size(), t.size(), t) == 0) {
      return compact.substr(0, compact.size() - t.size());
    }
  }
  return std::string();
}

// The German street types that a name may carry fused to its end, in the
// order the search cuts them off (the first that ends the word wins, and
// at least two letters stay).
inline std::string GermanCutStreetType(const std::string& word) {
  static const char* const kTypes[] = {
      "STRASSE", "WEG",     "GASSE",    "STR",  "PLATZ",  "RING", "STRA", "STRAS", "STRASS",
      "STRABE",  "STRASE",  "ALLEE",    "BAHNHOF", "BHF", "BULEVARD", "CHAUSS", "CHAUSSEE",
      "DAMM",    "GASE",    "GRABEN",   "GATE", "GATA",   "PARK", "PROM", "PROMENADE",
      "TAL",     "BERG"};
  for (const char* type : kTypes) {
    const std::string t(type);
    if (word.size() >= t.size() + 2 && word.compare(word.size() - t.size(), t.size(), t) == 0) {
      return word.substr(0, word.size() - t.size());
    }
  }
  return word;
}

// The word of a name that carries it (the first that is not a street type
// on its own), upper case, letters only, umlauts spelt out (`spelt`) or
// written as their base letter, with a fused street type cut off once and
// twice ("M\xF6nckebergstra\xDF" "e": "MOENCKEBERG", "MOENCKE").
inline std::vector<std::string> GermanSignificantWords(const std::string& latin1, bool spelt) {
  std::vector<std::string> words(1);
  for (const char ch : latin1) {
    const unsigned char c = static_cast<unsigned char>(ch);
    std::string& w = words.back();
    if (c == ' ' || c == '-') {
      if (!w.empty()) words.emplace_back();
    } else if (c == 0xDF) {
      w += "SS";
    } else if (c == 0xC4 || c == 0xE4) {
      w += spelt ? "AE" : "A";
    } else if (c == 0xD6 || c == 0xF6) {
      w += spelt ? "OE" : "O";
    } else if (c == 0xDC || c == 0xFC) {
      w += spelt ? "UE" : "U";
    } else if (c >= 'a' && c <= 'z') {
      w += static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      w += static_cast<char>(c);
    }
  }
  for (const std::string& w : words) {
    if (w.empty() || GermanCutStreetType("XX" + w) == "XX") continue;
    const std::string once = GermanCutStreetType(w);
    return {once, GermanCutStreetType(once)};
  }
  return {};
}

struct GermanKeyForms {
  std::vector<std::string> scoped;  // keyed under a postal code or a locality scope
  std::vector<std::string> postalScoped;  // keyed under a postal code only
  std::vector<std::string> edges;   // keyed without scope
};

// Every key form of a Latin-1 name, without repeats, in a fixed order:
// compact full name, the spelt-out name when it differs, consonant key,
// stem; then the edge keys.
inline GermanKeyForms GermanNameKeyForms(const std::string& latin1) {
  GermanKeyForms forms;
  const std::string compact = GermanStreetKey(latin1);
  auto add = [&forms](const std::string& key) {
    if (key.size() < 3) return;
    for (const std::string& k : forms.scoped) {
      if (k == key) return;
    }
    forms.scoped.push_back(key);
  };
  add(compact);
  add(GermanSpeltKey(latin1));
  add(GermanConsonantKey(compact));
  add(GermanStreetStem(compact));
  // The stem as spelt, letters doubled ("IMMERMANN", "CHAUSSEE"), and the
  // abbreviated name ("Immermannstr.": "IMERMANSTR", "IMRMNSTR").
  const std::string spelt = GermanSpeltKey(latin1);
  if (spelt.size() > 7 && spelt.compare(spelt.size() - 7, 7, "STRASSE") == 0) {
    add(spelt.substr(0, spelt.size() - 7));
    const std::string shortened = GermanStreetKey(spelt.substr(0, spelt.size() - 4));
    add(shortened);
    add(GermanConsonantKey(shortened));
  }
  // The edge keys of the name's significant word as the search forms them
  // under a scope: its first two letters + "_L", its last three + "_R",
  // its middle five + "_M"; they find a name misspelt in its other part.
  // They are keyed under the street's postal codes only (under a large
  // town's scope one of them would list hundreds of streets), and only by
  // a writer that asks for them (WriteEdgeKeys): the search reads the
  // groups of these keys for every address whose postal code it matched,
  // which makes BATCH on a national-size file about a third slower.
  auto addEdge = [&forms](const std::string& key) {
    for (const std::string& k : forms.postalScoped) {
      if (k == key) return;
    }
    forms.postalScoped.push_back(key);
  };
  for (const bool umlautsSpelt : {true, false}) {
    for (const std::string& word : GermanSignificantWords(latin1, umlautsSpelt)) {
      if (word.size() < 2) continue;
      addEdge(word.substr(0, 2) + "_L");
      if (word.size() >= 3) addEdge(word.substr(word.size() - 3) + "_R");
      if (word.size() > 4) addEdge(word.substr((word.size() + 1) / 2 - 3, 5) + "_M");
    }
  }
  if (compact.size() >= 2) forms.edges.push_back(compact.substr(0, 2) + "_L");
  if (compact.size() >= 3) forms.edges.push_back(compact.substr(compact.size() - 3) + "_R");
  return forms;
}

class GermanReferenceWriter {
 public:
  ReferenceDataWriter data;

  struct Locality {
    std::uint32_t lookupId = 0;
    std::uint32_t scope = 0;
    std::string name;
    std::string province;
    std::vector<std::string> alternatives;  // official alternative names
  };

  GermanReferenceWriter() {
    SetGermanStreetSettings(data);
    data.settings.shortestPostalCode = 5;
    data.settings.longestPostalCode = 5;
    data.settings.tokenScheme = 42;
    data.settings.candidateRules = 1;
  }

  // A locality (Latin-1 name) in its province; its scope (the linked id of
  // its keys and the scope of its street keys) is its lookup id, which the
  // search reads the locality's record by. Returns its index.
  std::size_t AddLocality(const std::string& name, const std::string& province) {
    Locality l;
    l.name = name;
    l.province = province;
    l.lookupId = data.AddLookupString(0, AreaValues(name, province, "1"));
    l.scope = l.lookupId;
    m_localities.push_back(l);
    AddLocalityKeys(name, l.lookupId, l.scope);
    return m_localities.size() - 1;
  }

  // An official alternative name of a locality: written in the locality's
  // own record after its name, with an alternative code (a synonym:
  // "_Frankfurt (Oder)__|_Frankfurt/Oder__|_Brandenburg__\xA4L11111|A111|P11111"),
  // and keyed like a name under the locality's id and scope, so that a
  // state reached through it reads the official name and its codes.
  void AddAlternativeName(std::size_t locality, const std::string& name) {
    Locality& l = m_localities.at(locality);
    l.alternatives.push_back(name);
    std::string names = "_" + l.name + "__", codes = "L11111";
    for (const std::string& alternative : l.alternatives) {
      names += "|_" + alternative + "__";
      codes += "|A111";
    }
    data.SetLookupString(0, l.lookupId, names + "|_" + l.province + "__\xA4" + codes + "|P11111");
    AddLocalityKeys(name, l.lookupId, l.scope);
  }

  // A street of a locality in a postal code with its house numbers
  // ("1-130"); a street given again with another postal code of the same
  // locality gets another sub-entry of its reference record. A range
  // FIRST-LAST holds every number from FIRST to LAST, on both sides of the
  // street: it is written "FIRST~LAST", since in the file's notation a '-'
  // between two odd (or two even) bounds holds only the numbers of that
  // side ("1-49": 1, 3, ..., 49). Any other text is written as given.
  void AddStreet(std::size_t locality, const std::string& street, const std::string& postalCode,
                 const std::string& numbers) {
    StreetEntry& s = m_streets[{locality, street}];
    if (s.codes.empty()) m_streetOrder.push_back({locality, street});
    s.codes.push_back(postalCode);
    s.numbers.push_back(BothSides(numbers));
    PostalId(postalCode, locality);
  }

  // The extra piece of a street's reference value, after its name and
  // types ("__RODOVIA BR-116___KM 430-460"), which its keys do not hold (a
  // highway's kilometre stretch: the search term reads its number range
  // from it). Call after the street's AddStreet.
  void SetStreetTail(std::size_t locality, const std::string& street, const std::string& tail) {
    m_streets.at({locality, street}).tail = tail;
  }

  // A district of a locality keyed with the locality's id and scope, like
  // its name: several localities may share a district name, and a district
  // may share a locality's key.
  void AddDistrictName(std::size_t locality, const std::string& name) {
    const Locality& l = m_localities.at(locality);
    for (const std::string& key : {GermanStreetKey(name), GermanSpeltKey(name)}) {
      if (key.size() < 3) continue;
      std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs = m_localityKeys[key];
      bool known = false;
      for (const auto& p : pairs) known = known || p.first == l.lookupId;
      if (!known) pairs.push_back({l.lookupId, l.scope});
    }
  }

  // The district (a Brazilian bairro) a street of a locality lies in: the
  // street's reference record names the district's area record, whose
  // values are the locality at level 1, the district at level 2 and the
  // province ("_SALVADOR__|_CENTRO__|_BA__\xA4L11111|L21111|P11111"), so a
  // district written in the address is matched and one left out is
  // completed. With a postal code, only the street's part under that code
  // lies in the district (a street through two bairros), and the
  // locality's name keys the district's area record too: the locality
  // typed with one part's postal code finds the street's other parts.
  // Call after the street's AddStreet.
  void SetStreetDistrict(std::size_t locality, const std::string& street, const std::string& district,
                         const std::string& postalCode = "") {
    const Locality& l = m_localities.at(locality);
    std::uint32_t& id = m_districtIds[{locality, district}];
    if (id == 0) {
      id = data.AddLookupString(
          0, "_" + l.name + "__|_" + district + "__|_" + l.province + "__\xA4L11111|L21111|P11111");
    }
    StreetEntry& s = m_streets.at({locality, street});
    if (postalCode.empty()) {
      s.districtId = id;
    } else {
      s.partDistrictIds[postalCode] = id;
      AddLocalityKeys(l.name, id, l.scope);
    }
  }

  // A postal code of a locality that no street carries (a town's single
  // code): the code's id record names the locality, so that the code finds
  // it.
  void AddLocalityPostalCode(std::size_t locality, const std::string& postalCode) {
    PostalId(postalCode, locality);
  }

  // "FIRST-LAST" (digits only) as "FIRST~LAST"; any other text unchanged.
  static std::string BothSides(const std::string& numbers) {
    const std::size_t dash = numbers.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == numbers.size() ||
        numbers.find_first_not_of("0123456789-") != std::string::npos ||
        numbers.find('-', dash + 1) != std::string::npos) {
      return numbers;
    }
    std::string range = numbers;
    range[dash] = '~';
    return range;
  }

  // The edge keys of each street under its postal codes (off unless asked
  // for; see GermanNameKeyForms): a name misspelt in a consonant is found
  // through them. Call before Build.
  void WriteEdgeKeys(bool on) { m_edgeKeys = on; }

  // Street types that open a name ("AVENIDA", "RUA"): a street whose name
  // begins with one of them is keyed under its name without it as well,
  // the name part that the search keys when the type is written otherwise
  // ("AV. IPIRANGA" searches IPIRANGA). Call before Build.
  void KeyNamesWithoutLeadingTypes(std::vector<std::string> types) { m_leadingTypes = std::move(types); }

  // Words of a name that people write in another form ("SETE" as "7",
  // "QUINZE" as "15"): a street whose name holds one as whole words
  // is keyed under the name so written as well, with and without its
  // leading type. Each call adds one set of forms ("7" one, "VII"
  // another), each giving its own written name. Call before Build.
  void KeyNameWordsAlsoAs(std::vector<std::pair<std::string, std::string>> forms) {
    m_wordForms.push_back(std::move(forms));
    m_wordFormsNamed.push_back(false);
  }
  // As KeyNameWordsAlsoAs, and the name so written is also the street's
  // alternative name (a synonym) in its record, so that a record found
  // under that form matches the input written so ("RUA 25 DE MARCO" for
  // RUA VINTE E CINCO DE MARCO). It is a direct alternative (class 3),
  // scored against the input as the name is: the input need not write it
  // to the letter ("R. 25 DE MARCO", "25 DE MARCO" without the type).
  void NameWordsAlsoAs(std::vector<std::pair<std::string, std::string>> forms) {
    m_wordForms.push_back(std::move(forms));
    m_wordFormsNamed.push_back(true);
  }

  const Locality& GetLocality(std::size_t i) const { return m_localities.at(i); }
  std::size_t LocalityCount() const { return m_localities.size(); }

  // Lays the file out (once).
  ByteVector& Build() {
    if (!m_finished) Finish();
    return data.Build();
  }
  std::string Write(TempFiles& temp, const std::string& name) {
    return temp.Write(name, Build());
  }

 private:
  struct StreetEntry {
    std::vector<std::string> codes;
    std::vector<std::string> numbers;
    std::string tail;
    std::uint32_t districtId = 0;
    std::map<std::string, std::uint32_t> partDistrictIds;
  };
  struct PostalCode {
    std::uint32_t lookupId = 0;
    std::vector<std::size_t> localities;
  };

  // The name without the first of m_leadingTypes that opens it; empty
  // when none does.
  std::string WithoutLeadingType(const std::string& name) const {
    for (const std::string& type : m_leadingTypes) {
      if (name.size() > type.size() + 1 && name.compare(0, type.size(), type) == 0 &&
          name[type.size()] == ' ') {
        return name.substr(type.size() + 1);
      }
    }
    return {};
  }

  // The name with every whole-word phrase of `forms` written in its
  // other form (the first phrase that matches at a word start wins).
  static std::string WithWordsWrittenOtherwise(const std::string& name,
                                               const std::vector<std::pair<std::string, std::string>>& forms) {
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
      bool replaced = false;
      for (const auto& [phrase, other] : forms) {
        const std::size_t end = i + phrase.size();
        if (name.compare(i, phrase.size(), phrase) == 0 && (end == name.size() || name[end] == ' ')) {
          out += other;
          i = end;
          replaced = true;
          break;
        }
      }
      if (replaced) continue;
      const std::size_t blank = name.find(' ', i);
      const std::size_t next = blank == std::string::npos ? name.size() : blank + 1;
      out += name.substr(i, next - i);
      i = next;
    }
    return out;
  }

  // The street key of a name with its digits kept, as the search forms
  // the key of a name written with them ("RUA 7 DE SETEMBRO" gives
  // "RUA7DESETEMBRO").
  static std::string KeyWithDigits(const std::string& latin1) {
    std::string key, letters;
    for (const char c : latin1 + " ") {
      if (c >= '0' && c <= '9') {
        key += GermanStreetKey(letters);
        letters.clear();
        key += c;
      } else {
        letters += c;
      }
    }
    return key + GermanStreetKey(letters);
  }

  // "_Name__|_Province__\xA4L1111<status>|P11111".
  static std::string AreaValues(const std::string& name, const std::string& province,
                                const std::string& status) {
    return "_" + name + "__|_" + province + "__\xA4L1111" + status + "|P11111";
  }

  // The name with each umlaut written as its bare vowel ("K\xF6ln":
  // "Koln"), as a keyboard without umlauts writes it.
  static std::string BareVowels(const std::string& latin1) {
    std::string bare = latin1;
    for (char& ch : bare) {
      const unsigned char c = static_cast<unsigned char>(ch);
      if (c == 0xC4 || c == 0xD6 || c == 0xDC) ch = c == 0xC4 ? 'A' : (c == 0xD6 ? 'O' : 'U');
      if (c == 0xE4 || c == 0xF6 || c == 0xFC) ch = c == 0xE4 ? 'a' : (c == 0xF6 ? 'o' : 'u');
    }
    return bare;
  }

  // Locality keys: the compact and the spelt-out name, and the compact name
  // of its umlauts written bare (a locality has no street type, and a
  // consonant key would collide too easily).
  void AddLocalityKeys(const std::string& name, std::uint32_t id, std::uint32_t scope) {
    std::set<std::string> keys = {GermanStreetKey(name), GermanSpeltKey(name), GermanStreetKey(BareVowels(name))};
    for (const std::string& key : keys) {
      if (key.size() < 3) continue;
      std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs = m_localityKeys[key];
      if (std::find(pairs.begin(), pairs.end(), std::make_pair(id, scope)) == pairs.end()) {
        pairs.push_back({id, scope});
      }
    }
  }

  std::uint32_t PostalId(const std::string& code, std::size_t locality) {
    PostalCode& p = m_postalCodes[code];
    if (p.lookupId == 0) {
      p.lookupId = data.AddLookupString(2, code + "__\xA4" "001");
    }
    bool known = false;
    for (std::size_t l : p.localities) known = known || l == locality;
    if (!known) p.localities.push_back(locality);
    return p.lookupId;
  }

  void Finish() {
    m_finished = true;
    std::map<std::string, std::vector<std::pair<std::uint32_t, std::uint32_t>>> streetKeys;
    // Per locality and postal code: the streets of the locality in that code
    // (street lookup id, reference record).
    std::map<std::size_t, std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>>>
        sets;
    for (const auto& key : m_streetOrder) {
      const Locality& l = m_localities.at(key.first);
      const StreetEntry& s = m_streets.at(key);
      std::string alternatives, alternativeCodes;
      for (std::size_t f = 0; f < m_wordForms.size(); ++f) {
        if (!m_wordFormsNamed[f]) continue;
        const std::string written = WithWordsWrittenOtherwise(key.second, m_wordForms[f]);
        if (written == key.second) continue;
        alternatives += "|__" + written + "__";
        alternativeCodes += "|A131";
      }
      const std::uint32_t street = data.AddLookupString(
          0, "__" + key.second + (s.tail.empty() ? "__" : "___" + s.tail) + alternatives + "|_" + l.name + "__|_" + l.province + "__\xA4S101" + alternativeCodes + "|L11111|P11111");
      std::vector<std::uint32_t> primary, secondary;
      std::string text;
      for (std::size_t i = 0; i < s.codes.size(); ++i) {
        primary.push_back(m_postalCodes.at(s.codes[i]).lookupId);
        const auto part = s.partDistrictIds.find(s.codes[i]);
        if (part != s.partDistrictIds.end()) {
          secondary.push_back(part->second);
        } else {
          secondary.push_back(s.districtId != 0 ? s.districtId : l.lookupId);
        }
        text += s.numbers[i] + "|";
      }
      const std::uint32_t record = data.AddReferenceRecord(primary, secondary, text);
      const GermanKeyForms forms = GermanNameKeyForms(key.second);
      std::set<std::string> codes(s.codes.begin(), s.codes.end());
      auto addScoped = [&](const std::vector<std::string>& scoped) {
        for (const std::string& form : scoped) {
          for (const std::string& code : codes) {
            std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs = streetKeys["#" + code + "_" + form];
            if (pairs.empty() || pairs.back().second != record) pairs.push_back({street, record});
          }
          std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs = streetKeys[std::to_string(l.scope) + "_" + form];
          if (pairs.empty() || pairs.back().second != record) pairs.push_back({street, record});
        }
      };
      addScoped(forms.scoped);
      const std::string untyped = WithoutLeadingType(key.second);
      if (!untyped.empty()) addScoped(GermanNameKeyForms(untyped).scoped);
      // A name whose rest holds digits ("RODOVIA BR-116" without its type)
      // is keyed with them, as the search keys "BR-116": its letters alone
      // (BR) are too short a key.
      if (untyped.find_first_of("0123456789") != std::string::npos) {
        addScoped({KeyWithDigits(untyped)});
      }
      for (const auto& forms : m_wordForms) {
        const std::string written = WithWordsWrittenOtherwise(key.second, forms);
        if (written == key.second) continue;
        addScoped({KeyWithDigits(written)});
        const std::string writtenUntyped = WithoutLeadingType(written);
        if (!writtenUntyped.empty()) addScoped({KeyWithDigits(writtenUntyped)});
      }
      for (const std::string& form : forms.postalScoped) {
        if (!m_edgeKeys) break;
        for (const std::string& code : codes) streetKeys["#" + code + "_" + form].push_back({street, record});
      }
      for (const std::string& edge : forms.edges) streetKeys[edge].push_back({street, record});
      for (const std::string& code : codes) {
        sets[key.first][m_postalCodes.at(code).lookupId].push_back({street, record});
      }
    }
    for (const auto& [key, pairs] : m_localityKeys) AddPairs(key, pairs);
    for (const auto& [key, pairs] : streetKeys) AddPairs(key, pairs);
    // A locality without streets lists the postal codes given to it, each
    // linked to no id record (0): its one code completes an input without.
    std::set<std::size_t> withStreets;
    for (const auto& [locality, codes] : sets) withStreets.insert(locality);
    for (const auto& [code, p] : m_postalCodes) {
      for (const std::size_t l : p.localities) {
        if (withStreets.count(l) == 0) sets[l][p.lookupId];
      }
    }
    // Posting lists run in ascending id order (the map keeps the codes so).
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
        idRecords.push_back(data.AddIdRecord(localityIds, records, streetIds));
      }
      data.AddKey(1, std::to_string(id) + "#", postalIds, idRecords);
    }
    // Each postal code's id record: its first list names the localities it
    // serves, its second and third pair each with an area record of the
    // code in that locality (no street), the pairs its pair group reads.
    for (const auto& [code, p] : m_postalCodes) {
      std::vector<std::uint32_t> ids;
      for (std::size_t l : p.localities) ids.push_back(m_localities.at(l).lookupId);
      data.AddKey(1, code, {p.lookupId}, {data.AddPostalAreaRecord(p.lookupId, ids)});
    }
  }

  void AddPairs(const std::string& key, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs) {
    std::vector<std::uint32_t> ids, linked;
    for (const auto& [a, b] : pairs) {
      ids.push_back(a);
      linked.push_back(b);
    }
    data.AddKey(0, key, ids, linked);
  }

  std::vector<Locality> m_localities;
  std::map<std::pair<std::size_t, std::string>, std::uint32_t> m_districtIds;
  std::map<std::pair<std::size_t, std::string>, StreetEntry> m_streets;
  std::vector<std::pair<std::size_t, std::string>> m_streetOrder;
  std::map<std::string, PostalCode> m_postalCodes;
  std::map<std::string, std::vector<std::pair<std::uint32_t, std::uint32_t>>> m_localityKeys;
  bool m_finished = false;
  bool m_edgeKeys = false;
  std::vector<std::string> m_leadingTypes;
  std::vector<std::vector<std::pair<std::string, std::string>>> m_wordForms;
  std::vector<bool> m_wordFormsNamed;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_GERMANREFERENCEWRITER_H
