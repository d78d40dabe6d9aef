// A small French reference file "FRA5BI.MD" for the tests: communes with
// their postal codes (flag codes "001", CEDEX codes "020", postal-code
// localities "040"), locality keys without blanks ("MARNELAVALLEE"), and
// streets keyed under their postal code and their commune's scope in the
// forms the French street search looks up: the whole name and the name
// without its street type, letters and digits only, runs of one letter
// written once ("RUE DE LA PAIX": "RUEDELAPAIX", "DELAPAIX"), and the name's
// consonant key ("DLPX", which a name misspelt in a vowel shares), and the
// edge keys of the name's last word ("PA_L", "AIX_R"; FrenchEdgeKeys),
// which a name with a letter missing, doubled or two swapped shares. No house
// numbers: French reference data holds none (the input's number is
// accepted). Each commune's candidate set, keyed "<lookup id>#", lists its
// postal codes (the commune's own code completes an input that gives none).
// The header leaves the accepted parts empty.
//
//     QV::Testing::ReferenceDataWriter w = QV::Testing::FrenchReference();
//     std::string path = w.Write(temp, "FRA5BI.MD");
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_FRENCHREFERENCE_H
#define QV_TESTS_SUPPORT_REFDB_FRENCHREFERENCE_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

struct FrenchCommune {
  FrenchCommune() = default;
  FrenchCommune(std::string name_, std::string postalCode_, std::string flagCode_ = "001",
                std::string alternative_ = "", std::string communeCode_ = "")
      : name(std::move(name_)),
        postalCode(std::move(postalCode_)),
        flagCode(std::move(flagCode_)),
        alternative(std::move(alternative_)),
        communeCode(std::move(communeCode_)) {}

  std::string name;        // the routing name (libellé d'acheminement), capitals
  std::string postalCode;  // five digits
  std::string flagCode = "001";
  std::string alternative;  // the commune's own name when it differs
  // The place the entry belongs to, its commune's code (INSEE): entries of
  // one routing name and code are one place (a commune of two postal
  // codes), of two codes two places of one name. Empty: the routing name
  // alone is the place.
  std::string communeCode;
};

struct FrenchStreet {
  std::string type;  // "RUE"
  std::string name;  // "DE LA PAIX"
  std::string postalCode;
  std::string commune;
};

// Letters and digits of a Latin-1 text in capitals, runs of one letter once.
inline std::string FrenchSearchKey(const std::string& latin1) {
  std::string key;
  for (const char ch : latin1) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    // Accented capitals fold as the small letters do ("\xC9GLISE": "EGLISE").
    if (c >= 0xC0 && c <= 0xDC && c != 0xD7) c = static_cast<unsigned char>(c + 0x20);
    if (c >= 0xE0 && c <= 0xE5) c = 'A';
    if (c == 0xE7) c = 'C';
    if (c >= 0xE8 && c <= 0xEB) c = 'E';
    if (c >= 0xEC && c <= 0xEF) c = 'I';
    if (c >= 0xF2 && c <= 0xF6) c = 'O';
    if (c >= 0xF9 && c <= 0xFC) c = 'U';
    const bool letter = c >= 'A' && c <= 'Z';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) continue;
    if (letter && !key.empty() && key.back() == static_cast<char>(c)) continue;
    key += static_cast<char>(c);
  }
  return key;
}

// The first letter of a search key and its consonants, runs written once
// ("DERIVOLI": "DRVL"), the form the street search also looks a name up in.
inline std::string FrenchConsonantKey(const std::string& key) {
  std::string consonants;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    const bool vowel = c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
    if (i != 0 && vowel) continue;
    if (consonants.empty() || consonants.back() != c) consonants += c;
  }
  return consonants;
}

// The words of a street name that carry it, in capitals with their accents
// dropped and every letter kept ("DES CHAMPS ELYSEES": "CHAMPS",
// "ELYSEES"): the articles and prepositions that join a name ("DE", "LA",
// "DES", "L'") carry none.
inline std::vector<std::string> FrenchNameWords(const std::string& latin1) {
  static const char* const kJoiners[] = {"A", "AU", "AUX", "D", "DE", "DES", "DU", "ET",
                                         "L", "LA", "LE", "LES", "EN", "SUR", "SOUS"};
  std::vector<std::string> words(1);
  for (const char ch : latin1) {
    if (ch == ' ' || ch == '-' || ch == '\'') {
      if (!words.back().empty()) words.emplace_back();
      continue;
    }
    std::string letter = FrenchSearchKey(std::string(1, ch));
    words.back() += letter;
  }
  std::vector<std::string> kept;
  for (const std::string& w : words) {
    bool joiner = w.empty();
    for (const char* j : kJoiners) joiner = joiner || w == j;
    if (!joiner) kept.push_back(w);
  }
  return kept;
}

// The edge keys of a street name as the search forms them from the input
// words: the first two letters of the name's last word that carries it +
// "_L", its last three + "_R" and, for a word of five letters or more, its
// middle five + "_M" (starting at (length + 1) / 2 - 3). A name written with
// a letter missing, doubled or two letters swapped keeps at least one of
// these edges, so the street is still found, and the candidate score decides
// whether it is close enough to correct the input. The other words are left
// out: a first name or a "SAINT" shared by many streets of a postal code
// would make every one of them a candidate of an unknown street.
inline std::vector<std::string> FrenchEdgeKeys(const std::string& latin1) {
  const std::vector<std::string> words = FrenchNameWords(latin1);
  if (words.empty() || words.back().size() < 2) return {};
  const std::string& word = words.back();
  std::vector<std::string> keys = {word.substr(0, 2) + "_L"};
  if (word.size() >= 3) keys.push_back(word.substr(word.size() - 3) + "_R");
  if (word.size() > 4) keys.push_back(word.substr((word.size() + 1) / 2 - 3, 5) + "_M");
  return keys;
}

inline void SetFrenchSettings(ReferenceDataWriter& w) {
  w.settings.minKeyLength = 2;
  w.settings.maxKeyLength = 30;
  w.settings.textCharset = 1;
  w.settings.referenceKindFlags = 0x4 | 0x40;
  // The elements the candidate score checks; the element options are the
  // ordinary country's (locality, province, postal code).
  w.settings.matchOptionFlags = kScoreChecksEveryElement;
  w.settings.elementOptions = 0x000F;
  // Every French postal code has five digits: an input code of four (its
  // leading zero dropped) is searched in its five-digit form too.
  w.settings.shortestPostalCode = 5;
  w.settings.longestPostalCode = 5;
  // The candidate rules (the country rules among them) run.
  w.settings.candidateRules = 1;
}

// `placeKeys` are further locality keys, written as given (no letter runs
// folded), each for a place of its own without postal code; `codeFlags`
// further postal codes with the flag value their entry stores (the two
// digits after "\xA4P", below 100), read by the postal-code flag look-up.
inline ReferenceDataWriter FrenchReference(
    const std::vector<FrenchCommune>& communes, const std::vector<FrenchStreet>& streets,
    const std::vector<std::string>& placeKeys = {},
    const std::vector<std::pair<std::string, std::uint32_t>>& codeFlags = {}) {
  ReferenceDataWriter w;
  SetFrenchSettings(w);
  // Communes by routing name and commune code: each is a place with its own
  // lookup id and scope, so that namesakes (VILLENEUVE of 01480 and of
  // 33710) stay apart while one commune of two postal codes stays one.
  std::map<std::string, std::uint32_t> localityIds;
  // The commune a street names: its postal code and routing name.
  std::map<std::string, std::uint32_t> communeOfCode;
  std::map<std::string, std::uint32_t> postalIds;
  std::map<std::uint32_t, std::uint32_t> scopes;
  std::map<std::string, std::vector<std::uint32_t>> postalCommunes;
  std::uint32_t scope = 100;
  // Keys shared by several names (a commune's own name that is another's
  // routing name) hold every id once.
  std::map<std::string, std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>> keys;
  auto key = [&keys](const std::string& k, std::uint32_t id, std::uint32_t value) {
    auto& entry = keys[k];
    for (const std::uint32_t have : entry.first) {
      if (have == id) return;
    }
    entry.first.push_back(id);
    entry.second.push_back(value);
  };
  for (const FrenchCommune& c : communes) {
    const std::string place = c.name + "|" + c.communeCode;
    if (localityIds.count(place) == 0) {
      const std::uint32_t locality = w.AddLookupString(0, "_" + c.name + "__\xA4L11111");
      localityIds[place] = locality;
      scopes[locality] = ++scope;
      key(FrenchSearchKey(c.name), locality, scopes[locality]);
    }
    const std::uint32_t locality = localityIds[place];
    communeOfCode.emplace(c.postalCode + "|" + c.name, locality);
    if (!c.alternative.empty()) key(FrenchSearchKey(c.alternative), locality, scopes[locality]);
    if (postalIds.count(c.postalCode) == 0) {
      postalIds[c.postalCode] = w.AddLookupString(2, c.postalCode + "\xA4" + c.flagCode);
    }
    std::vector<std::uint32_t>& served = postalCommunes[c.postalCode];
    if (std::find(served.begin(), served.end(), locality) == served.end()) served.push_back(locality);
  }
  // The postal-code index links each code to an id record of the communes
  // it serves: its first list names them (the areas the code holds), its
  // second and third pair each with an area record of the code in that
  // commune (no street), the pairs the code's pair group reads.
  for (auto& [code, served] : postalCommunes) {
    std::sort(served.begin(), served.end());
    std::vector<std::uint32_t> areas;
    for (const std::uint32_t id : served) {
      areas.push_back(w.AddReferenceRecord({postalIds[code]}, {id}, "|"));
    }
    w.AddKey(1, code, {postalIds[code]}, {w.AddIdRecord(served, served, areas)});
  }
  // Per commune and postal code, the streets of the commune in that code
  // (street lookup id, reference record).
  std::map<std::uint32_t, std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>>>
      communeSets;
  for (const auto& [code, served] : postalCommunes) {
    for (const std::uint32_t id : served) communeSets[id][postalIds[code]];
  }
  for (const FrenchStreet& s : streets) {
    const std::string text = s.type + " " + s.name;
    // The street's values name its commune, as a street of a national
    // file does, so that a result found through the postal code alone
    // carries the commune.
    const std::uint32_t street =
        w.AddLookupString(0, "__" + text + "__|_" + s.commune + "__\xA4S101|L11111");
    const std::uint32_t commune = communeOfCode.at(s.postalCode + "|" + s.commune);
    const std::uint32_t record = w.AddReferenceRecord({postalIds[s.postalCode]}, {commune}, "|");
    communeSets[commune][postalIds[s.postalCode]].push_back({street, record});
    const std::string nameKey = FrenchSearchKey(s.name);
    std::vector<std::string> forms = {FrenchSearchKey(text), nameKey, FrenchConsonantKey(nameKey)};
    for (const std::string& edge : FrenchEdgeKeys(s.name)) forms.push_back(edge);
    for (const std::string& k : forms) {
      key("#" + s.postalCode + "_" + k, street, record);
      key(std::to_string(scopes[commune]) + "_" + k, street, record);
    }
  }
  // Each commune's candidate set, keyed by its lookup id and "#": the
  // postal codes it holds, each linked to an id record of its streets in
  // that code (commune, street record, street), or to none.
  for (const auto& [commune, codes] : communeSets) {
    std::vector<std::uint32_t> ids, records;
    for (const auto& [postalId, pairs] : codes) {
      std::vector<std::uint32_t> localities, streetRecords, streetIds;
      for (const auto& [street, record] : pairs) {
        localities.push_back(commune);
        streetRecords.push_back(record);
        streetIds.push_back(street);
      }
      ids.push_back(postalId);
      records.push_back(pairs.empty() ? 0 : w.AddIdRecord(localities, streetRecords, streetIds));
    }
    w.AddKey(1, std::to_string(commune) + "#", ids, records);
  }
  for (const auto& [code, flags] : codeFlags) {
    const std::string digits = std::to_string(100 + flags % 100).substr(1);
    w.AddKey(1, code, {w.AddLookupString(0, code + "\xA4P" + digits)}, {0});
  }
  for (const std::string& k : placeKeys) {
    key(k, w.AddLookupString(0, "_" + k + "__\xA4L11111"), ++scope);
  }
  for (const auto& [k, ids] : keys) w.AddKey(0, k, ids.first, ids.second);
  return w;
}

// The communes and streets of the end-to-end tests, and the places the
// country rules look up: VILLENEUVE and LOUBET (not VILLENEUVELOUBET),
// NANTES, RESIDENCELESPINS, and postal codes whose entries carry the flags
// 0x20 (13100), 0x40 (13200) and 0x01 (13300); a code not listed has 0.
inline ReferenceDataWriter FrenchReference() {
  return FrenchReference(
      {{"PARIS", "75002", "001", ""}, {"PARIS", "75008", "001", ""},
       {"PARIS", "75018", "001", ""}, {"ANTONY", "92160", "001", ""},
       {"PARIS CEDEX 08", "75380", "020", ""}, {"LOGNES", "77185", "001", ""},
       {"MARNE LA VALLEE", "77437", "040", ""}},
      {{"RUE", "DE LA PAIX", "75002", "PARIS"},
       {"RUE", "DES LILAS", "92160", "ANTONY"},
       {"AVENUE", "DES CHAMPS ELYSEES", "75008", "PARIS"}},
      {"VILLENEUVE", "LOUBET", "NANTES", "RESIDENCELESPINS"},
      {{"13100", 0x20}, {"13200", 0x40}, {"13300", 0x01}});
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_FRENCHREFERENCE_H
