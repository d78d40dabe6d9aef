// A small German reference file "DEU5BI.MD" for the end-to-end tests:
// Berlin with the postal code 10115, no province, and the streets
// Chausseestraße (house numbers 1-130, either side) and Invalidenstraße
// (1-11 and 17-160 as ';' alternatives of one sub-entry, 12~16 another).
// Texts are Latin-1 (the header's text charset is set). Table 13 holds the
// locality and street texts, table 15 the postal code; the street groups
// are keyed "#<postal code>_<street key>" and under the locality's scope.
//
//     QV::Testing::ReferenceDataWriter w = QV::Testing::GermanStreetReference();
//     std::string path = w.Write(temp, "DEU5BI.MD");
//
// Street codes carry type 1 ("S101"); `withType99` gives Invalidenstraße
// type 99, which lies outside the fifteen street types.
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_GERMANSTREETREFERENCE_H
#define QV_TESTS_SUPPORT_REFDB_GERMANSTREETREFERENCE_H

#include <cstdint>
#include <string>

#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

struct GermanStreetIds {
  std::uint32_t locality = 0;
  std::uint32_t chaussee = 0;
  std::uint32_t invaliden = 0;
  std::uint32_t chausseeNumbers = 0;
  std::uint32_t invalidenNumbers = 0;
};

// The header settings of a German street file: key lengths, Latin-1
// texts, postal-code and street-row keys, the elements the candidate score
// checks (the match-option flags: locality, province, postal code,
// delivery service, street, building, sub-building, organisation) and the
// element options, which weigh some of them more in the score (0x000F, the
// default a file without its own gives).
inline void SetGermanStreetSettings(ReferenceDataWriter& w) {
  w.settings.minKeyLength = 3;
  w.settings.maxKeyLength = 21;
  w.settings.textCharset = 1;
  w.settings.referenceKindFlags = 0x4 | 0x40;
  w.settings.matchOptionFlags = kScoreChecksEveryElement;
  w.settings.elementOptions = 0x000F;
}

// The scope of Berlin's street groups.
inline constexpr std::uint32_t kBerlinScope = 12;

// Berlin as a level-1 locality and its locality key; returns its lookup id.
inline std::uint32_t AddBerlin(ReferenceDataWriter& w) {
  const std::uint32_t locality = w.AddLookupString(0, "_Berlin__\xA4L11111");
  w.AddKey(0, "BERLIN", {locality}, {kBerlinScope});
  return locality;
}

// The base letter of an accented Latin-1 letter other than the umlauts
// and "\xDF" ("\xC3" and "\xE3" give 'A', "\xC7" 'C'), in upper case; 0
// for any other byte.
inline char LatinBaseLetter(unsigned char c) {
  static const char kBase[] = "AAAAAAACEEEEIIIIDNOOOOO OUUUUY";  // 0xC0-0xDD
  if (c >= 0xE0 && c <= 0xFD && c != 0xF7) c -= 0x20;
  if (c < 0xC0 || c > 0xDD || c == 0xD7) return 0;
  return kBase[c - 0xC0];
}

// The street key of a Latin-1 street name as the German search forms it:
// upper case, umlauts and "\xDF" spelt out, letters only, runs of one
// letter written once ("Chausseestra\xDF" "e" gives "CHAUSESTRASE").
inline std::string GermanStreetKey(const std::string& latin1) {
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
  std::string key;
  for (const char c : spelt) {
    if (key.empty() || key.back() != c) key += c;
  }
  return key;
}

// The two keys of a street's group: under its postal code and under
// Berlin's scope.
inline void AddStreetKeys(ReferenceDataWriter& w, const std::string& postalCode,
                          const std::string& key, std::uint32_t street, std::uint32_t numbers) {
  w.AddKey(0, "#" + postalCode + "_" + key, {street}, {numbers});
  w.AddKey(0, std::to_string(kBerlinScope) + "_" + key, {street}, {numbers});
}

inline ReferenceDataWriter GermanStreetReference(bool withType99 = false,
                                                 GermanStreetIds* idsOut = nullptr) {
  ReferenceDataWriter w;
  SetGermanStreetSettings(w);
  GermanStreetIds ids;
  ids.locality = AddBerlin(w);
  ids.chaussee = w.AddLookupString(0, "__Chausseestra\xDF" "e__\xA4S101");
  ids.invaliden = w.AddLookupString(
      0, std::string("__Invalidenstra\xDF" "e__\xA4") + (withType99 ? "S199" : "S101"));
  const std::uint32_t postal = w.AddLookupString(2, "10115\xA4" "001");
  ids.chausseeNumbers = w.AddReferenceRecord({postal}, {ids.locality}, "1-130|");
  // Two sub-entries: alternatives around a gap, and the gap as a "~" range.
  ids.invalidenNumbers =
      w.AddReferenceRecord({postal, postal}, {ids.locality, ids.locality}, "1-11;17-160|12~16|");
  // The postal code's id record names Berlin, the area it serves, and pairs
  // it with an area record of the code in Berlin (no street).
  const std::uint32_t area = w.AddReferenceRecord({postal}, {ids.locality}, "|");
  w.AddKey(1, "10115", {postal}, {w.AddIdRecord({ids.locality}, {ids.locality}, {area})});
  AddStreetKeys(w, "10115", "CHAUSESTRASE", ids.chaussee, ids.chausseeNumbers);
  AddStreetKeys(w, "10115", "INVALIDENSTRASE", ids.invaliden, ids.invalidenNumbers);
  if (idsOut != nullptr) *idsOut = ids;
  return w;
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_GERMANSTREETREFERENCE_H
