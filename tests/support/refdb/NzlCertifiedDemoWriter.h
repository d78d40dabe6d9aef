// NzlCertifiedDemoWriter: the New Zealand certified reference file
// "NZL5C1.MD" of the demonstration database, over NzlReferenceFileWriter:
// every place under its postcode, every suburb under its postcode and town,
// and every house number of the authored streets as one address record with
// a made-up delivery-point identifier.
//
//     QV::Testing::NzlCertifiedDemoWriter w;
//     w.AddPlace("WELLINGTON", "6011");
//     w.AddSuburb("KELBURN", "WELLINGTON", "6012");
//     w.AddStreet("WELLINGTON", "6011", "WILLIS STREET", 1, 300);
//     ByteVector& image = w.Build();
//
// Keys (the processor's lookup keys):
// - "$6011" lists the postcode; "6011WELLINGTON" the place, as
//   "WELLINGTON;0;0;WELLINGTON;" (town and locality the same, no suburb);
// - a suburb of a town is filed under the key of postcode, suburb and town:
//   the postcode, the suburb's length digit and the suburb, cut to 13
//   characters, the suburb's consonant-group counts, the town's length
//   digit, its first 8 letters and its counts ("60127KELBURN140AWELLINGT142"),
//   as "KELBURN;0;0;WELLINGTON;KELBURN"; its town is filed under the
//   suburb's postcode too ("6012WELLINGTON"), so the town written without
//   its suburb is found there;
// - one address key per house number, the key of a street address without
//   unit: the postcode, the name's signature (length digit, first and last
//   two letters, the counts of the letters of the consonant groups BCDFGHJ,
//   KLMNPQR and TVWXZTV in base 36, each letter once), the street type's code (two hexadecimal digits,
//   "00" for none), the qualifier's code (one character, "0" for none) and
//   the house number: "60116WIIS02180012" for 12 WILLIS STREET, 6011;
//   its text the 22 address fields with the identifier (1), the locality
//   code 7 (2), the house number (3), the street name (9), the type and
//   qualifier codes (10, 11) and 0 (12).
// Only the street types and qualifiers of the demonstration streets are
// known here (StreetTypeCode); a street with another last word keeps it in
// its name.
//
// Thread-safety: one writer per caller.

#ifndef QV_TESTS_SUPPORT_REFDB_NZLCERTIFIEDDEMOWRITER_H
#define QV_TESTS_SUPPORT_REFDB_NZLCERTIFIEDDEMOWRITER_H

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/NzlReferenceFileWriter.h"

namespace QV::Testing {

class NzlCertifiedDemoWriter {
 public:
  // A place under its postcode (upper-case Latin-1); each pair once.
  void AddPlace(const std::string& place, const std::string& postcode) {
    m_places[postcode].insert(place);
  }

  // A suburb of a town under the suburb's postcode (upper-case Latin-1);
  // the town becomes a place of that postcode as well.
  void AddSuburb(const std::string& suburb, const std::string& town, const std::string& postcode) {
    m_places[postcode].insert(town);
    m_suburbs[postcode].insert({suburb, town});
  }

  // The key of a suburb and its town under a postcode.
  static std::string SuburbKey(const std::string& postcode, const std::string& suburb,
                               const std::string& town) {
    return (postcode + LengthDigit(suburb) + suburb).substr(0, 13) + ConsonantCounts(suburb) +
           LengthDigit(town) + town.substr(0, 8) + ConsonantCounts(town);
  }

  // Every house number first..last of a street ("WILLIS STREET") of a place.
  void AddStreet(const std::string& place, const std::string& postcode, const std::string& street,
                 std::uint32_t first, std::uint32_t last) {
    std::string name = street, type = "00", qualifier = "0";
    SplitStreet(name, type, qualifier);
    for (std::uint32_t n = first; n <= last; ++n) {
      const std::string number = std::to_string(n);
      const std::string id = std::to_string(10000000 + m_next++);
      m_addresses[postcode + Signature(name) + type + qualifier + number].push_back(
          NzlAddressText({{1, id}, {2, "7"}, {3, number}, {9, name}, {10, type}, {11, qualifier}, {12, "0"}}));
    }
    (void)place;
  }

  ByteVector& Build() {
    if (!m_built) {
      m_built = true;
      for (const auto& [postcode, places] : m_places) {
        m_writer.AddLocalityKey("$" + postcode, {postcode});
        for (const std::string& place : places) {
          m_writer.AddLocalityKey((postcode + place).substr(0, 28), {place + ";0;0;" + place + ";"});
        }
      }
      for (const auto& [postcode, suburbs] : m_suburbs) {
        for (const auto& [suburb, town] : suburbs) {
          m_writer.AddLocalityKey(SuburbKey(postcode, suburb, town),
                                  {suburb + ";0;0;" + town + ";" + suburb});
        }
      }
      for (const auto& [key, texts] : m_addresses) m_writer.AddAddressKey(key, texts);
      m_writer.data.largeIndexKeys = 256;
    }
    return m_writer.Build();
  }

  // The signature of a name: length digit, first two, last two letters and
  // the consonant-group counts.
  static std::string Signature(const std::string& name) {
    std::string s = LengthDigit(name);
    s += name.substr(0, 2);
    s += name.size() <= 2 ? name : name.substr(name.size() - 2);
    return s + ConsonantCounts(name);
  }

 private:
  // The length of a name as one base-36 digit, "0" from 36 on.
  static std::string LengthDigit(const std::string& name) {
    return Base36(name.size() < 36 ? name.size() : 0);
  }
  // The counts of the letters of the consonant groups, a base-36 digit each
  // (none for a count of 36 or more).
  static std::string ConsonantCounts(const std::string& name) {
    static const char* const kGroups[3] = {"BCDFGHJ", "KLMNPQR", "TVWXZTV"};
    std::string s;
    for (const char* group : kGroups) {
      std::size_t count = 0;
      // Membership counts: T and V, listed twice in the third group, count
      // once per letter as the processor counts them.
      for (const char c : name) count += std::string(group).find(c) != std::string::npos ? 1 : 0;
      if (count < 36) s += Base36(count);
    }
    return s;
  }
  static std::string Base36(std::size_t v) {
    return std::string(1, static_cast<char>(v < 10 ? '0' + v : 'A' + (v - 10)));
  }
  // The codes of the last words of a street name: a qualifier (EAST, WEST
  // ...) and before it a street type.
  static void SplitStreet(std::string& name, std::string& type, std::string& qualifier) {
    static const std::map<std::string, std::string> kQualifiers = {
        {"CENTRAL", "1"}, {"EAST", "2"}, {"LOWER", "4"}, {"NORTH", "5"},
        {"SOUTH", "8"},   {"UPPER", "B"}, {"WEST", "C"}};
    static const std::map<std::string, std::string> kTypes = {
        {"AVENUE", "08"}, {"CRESCENT", "1E"}, {"DRIVE", "26"}, {"LANE", "4A"},
        {"PARADE", "5E"}, {"PLACE", "63"},    {"QUAY", "68"},  {"ROAD", "6F"},
        {"SQUARE", "7A"}, {"STREET", "80"},   {"TERRACE", "81"}};
    auto lastWord = [&name](const std::map<std::string, std::string>& table, std::string& code) {
      const std::size_t blank = name.rfind(' ');
      if (blank == std::string::npos) return;
      const auto found = table.find(name.substr(blank + 1));
      if (found == table.end()) return;
      code = found->second;
      name.resize(blank);
    };
    lastWord(kQualifiers, qualifier);
    lastWord(kTypes, type);
  }

  NzlReferenceFileWriter m_writer;
  std::map<std::string, std::set<std::string>> m_places;
  // Postcode -> (suburb, town) pairs.
  std::map<std::string, std::set<std::pair<std::string, std::string>>> m_suburbs;
  std::map<std::string, std::vector<std::string>> m_addresses;
  std::uint32_t m_next = 1;
  bool m_built = false;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_NZLCERTIFIEDDEMOWRITER_H
