// AusCertifiedDemoWriter: the Australian certified reference pair
// "AUS5C1.MD" and "AUS5C2.MD" of the demonstration database, over
// AusReferenceWriter: every locality under its state and postcode, every
// house number of the authored streets and every number of the authored
// postal delivery records as one row with a made-up delivery-point
// identifier.
//
//     QV::Testing::AusCertifiedDemoWriter w;
//     w.AddLocality("SYDNEY", "NSW", "2000");
//     w.AddStreet("SYDNEY", "NSW", "2000", "GEORGE ST", 1, 600);
//     w.AddDelivery("SYDNEY", "NSW", "2001", "GPO BOX", 1, 9999);
//     ByteVector first = w.BuildFirst(), second = w.BuildSecond();
//
// The keys are the processor's lookup keys:
// - the first file's locality index (0): "%NSW2000SYDNEY" (state and
//   postcode with the locality), "NSW2000SYDNEY", "NSW0SYDNEY" (state,
//   delivery class, locality; the classes "0" of a street address and
//   "1"-"4" and none of a delivery address), "%SYDNEY", "$2000SYDNEY" and
//   "$NSW0000SYDNEY", each listing the rows "NSW;2000;SYDNEY;;2000;SYDNEY;
//   2000" of the locality's postcodes;
// - its postcode index (1): "2000" and "%2000" with the rows of every
//   locality of the postcode;
// - its street index (2): one key per house number, the postcode, the
//   name's signature (length digit, first letter, the counts of the letter
//   groups BCDFGHJ, KLMNPQR and TVWXZ in base 36), "H", the number in five
//   digits, "0" (no suffix) and the unit part "00000" (no unit):
//   "20006G210H00012000000" for 12 GEORGE ST, 2000; the row holds the 22 address fields ("12345678;SYDNEY;NSW;GEORGE;ST;;12;
//   ...");
// - the second file's street index (2), its ids the first file's rows:
//   the key without the unit part ("20006G210H00012"), the street text
//   ("2000GEORGEST"), the existence key ("#2000SYGEORGE ST") and the
//   delivery keys (the postcode, the type's code, the number in five
//   digits, with and without a last "0": "20011000120" for GPO BOX 12,
//   2001).
// A street's last words are split off as its type and suffix when they are
// a known type or suffix; any other word stays in the name.
//
// Thread-safety: one writer per caller.

#ifndef QV_TESTS_SUPPORT_REFDB_AUSCERTIFIEDDEMOWRITER_H
#define QV_TESTS_SUPPORT_REFDB_AUSCERTIFIEDDEMOWRITER_H

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/refdb/AusReferenceWriter.h"

namespace QV::Testing {

class AusCertifiedDemoWriter {
 public:
  // A locality of a state under its postcode (upper-case Latin-1); each
  // triple once. `boxesOnly` marks a postcode of the locality's post office
  // boxes alone (no street address lies under it).
  void AddLocality(const std::string& locality, const std::string& state,
                   const std::string& postcode, bool boxesOnly = false) {
    m_localities.insert({state, locality, postcode});
    if (boxesOnly) m_boxPostcodes.insert({state, locality, postcode});
  }

  // Every house number first..last of a street ("GEORGE ST") of a locality.
  void AddStreet(const std::string& locality, const std::string& state, const std::string& postcode,
                 const std::string& street, std::uint32_t first, std::uint32_t last) {
    std::string name = street, type, suffix;
    SplitStreet(name, type, suffix);
    m_streetPostcodes[{state, locality, "0"}].insert(postcode);
    const std::string signature = postcode + Signature(name);
    for (std::uint32_t n = first; n <= last; ++n) {
      const std::string number = std::to_string(n);
      const std::uint32_t row = AddRow(Fields({{2, locality}, {3, state}, {4, name}, {5, type},
                                               {6, suffix}, {7, number}}));
      m_first[signature + "H" + Five(number) + "00" + "0000"].push_back(row);
      m_second[signature + "H" + Five(number)].push_back(row);
      m_second[Compact(postcode + name + type + suffix)].push_back(row);
      if (n == first) {
        std::string tail = (type.empty() ? "" : " " + type) + (suffix.empty() ? "" : " " + suffix);
        std::string head = "#" + postcode + locality.substr(0, 1) + locality.substr(locality.size() - 1) + name;
        if (head.size() + tail.size() <= kMaxKey) m_second[head + tail].push_back(row);
      }
    }
  }

  // Every number first..last of a delivery type ("GPO BOX") of a locality;
  // a type without numbers ("CARE PO") is given 0, 0 and gets one row.
  void AddDelivery(const std::string& locality, const std::string& state,
                   const std::string& postcode, const std::string& type, std::uint32_t first,
                   std::uint32_t last) {
    const std::string code = DeliveryTypeCode(type);
    m_deliveryPostcodes[{state, locality, DeliveryClass(type)}].insert(postcode);
    for (std::uint32_t n = first; n <= last; ++n) {
      const std::string number = n == 0 ? "" : std::to_string(n);
      const std::uint32_t row =
          AddRow(Fields({{2, locality}, {3, state}, {11, type}, {18, number}}));
      m_second[postcode + code + Five(number)].push_back(row);
      m_second[postcode + code + Five(number) + "0"].push_back(row);
    }
  }

  ByteVector& BuildFirst() {
    if (!m_built) Lay();
    return m_firstFile.Build();
  }
  ByteVector& BuildSecond() {
    if (!m_built) Lay();
    return m_secondFile.Build();
  }

  // The street-name signature: length digit, first letter and the counts
  // of the three consonant groups.
  static std::string Signature(const std::string& name) {
    static const char* const kGroups[3] = {"BCDFGHJ", "KLMNPQR", "TVWXZ"};
    std::string s = Base36(name.size() <= 35 ? name.size() : 0);
    s += name.substr(0, 1);
    for (const char* group : kGroups) {
      std::size_t count = 0;
      for (const char c : name) count += std::string(group).find(c) != std::string::npos ? 1 : 0;
      if (count <= 35) s += Base36(count);
    }
    return s;
  }

 private:
  static constexpr std::size_t kMaxKey = 28;

  static std::string Base36(std::size_t v) {
    return std::string(1, static_cast<char>(v < 10 ? '0' + v : 'A' + (v - 10)));
  }
  static std::string Five(const std::string& number) {
    return std::string(number.size() < 5 ? 5 - number.size() : 0, '0') + number;
  }
  // Without blanks and hyphens, cut to the longest key.
  static std::string Compact(const std::string& text) {
    std::string out;
    for (const char c : text) {
      if (c != ' ' && c != '-') out += c;
    }
    return out.substr(0, kMaxKey);
  }
  static std::string DeliveryTypeCode(const std::string& type) {
    static const std::map<std::string, std::string> kCodes = {
        {"GPO BOX", "1"}, {"PO BOX", "1"}, {"CARE PO", "2"}, {"CMA", "3"},
        {"CMB", "4"},     {"LOCKED BAG", "5"}, {"MS", "6"}, {"PRIVATE BAG", "8"},
        {"RSD", "9"},     {"RMB", "A"},    {"RMS", "C"},  {"CPA", "D"}};
    const auto found = kCodes.find(type);
    return found == kCodes.end() ? "0" : found->second;
  }
  static std::string DeliveryClass(const std::string& type) {
    static const std::map<std::string, std::string> kClasses = {
        {"GPO BOX", "1"}, {"PO BOX", "1"}, {"LOCKED BAG", "2"}, {"CARE PO", "3"}};
    const auto found = kClasses.find(type);
    return found == kClasses.end() ? "4" : found->second;
  }
  // The street type and suffix words at the end of a street name.
  static void SplitStreet(std::string& name, std::string& type, std::string& suffix) {
    static const std::set<std::string> kSuffixes = {"N", "S", "E", "W", "NORTH", "SOUTH", "EAST", "WEST"};
    static const std::set<std::string> kTypes = {"AVE", "CCT", "CRES", "DR", "HWY", "LANE", "MALL",
                                                 "PDE", "PL",  "QUAY", "RD",   "SQ", "ST",  "TCE"};
    auto lastWord = [&name](const std::set<std::string>& words, std::string& out) {
      const std::size_t blank = name.rfind(' ');
      if (blank == std::string::npos || words.count(name.substr(blank + 1)) == 0) return;
      out = name.substr(blank + 1);
      name.resize(blank);
    };
    lastWord(kSuffixes, suffix);
    lastWord(kTypes, type);
  }
  // The 22 fields of an address row with its identifier (field 1).
  std::string Fields(const std::vector<std::pair<int, std::string>>& positions) {
    std::vector<std::string> fields(22);
    fields[0] = std::to_string(30000000 + m_next++);
    for (const auto& [k, text] : positions) fields[k - 1] = text;
    std::string out;
    for (int k = 0; k < 22; ++k) out += (k == 0 ? "" : ";") + fields[k];
    return out;
  }
  std::uint32_t AddRow(const std::string& text) {
    m_rows.push_back(text);
    return static_cast<std::uint32_t>(m_rows.size());
  }

  void Lay() {
    m_built = true;
    // The locality rows, one per locality and postcode.
    std::map<std::string, std::vector<std::string>> localityKeys, postcodeKeys;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> postcodesOf;
    for (const auto& [state, locality, postcode] : m_localities) {
      postcodesOf[{state, locality}].push_back(postcode);
      const std::string row = state + ";" + postcode + ";" + locality + ";;" + postcode + ";" +
                              locality + ";" + postcode + ";";
      std::string blanksKept = ("%" + state).substr(0, 4) + postcode;
      std::string blanksOut;
      for (const char c : blanksKept + locality) {
        if (c != ' ') blanksOut += c;
      }
      localityKeys[blanksOut.substr(0, kMaxKey)].push_back(row);
      localityKeys[Compact(state.substr(0, 3) + postcode + locality)].push_back(row);
      localityKeys[("%" + locality).substr(0, kMaxKey)].push_back(row);
      localityKeys[Compact("$" + postcode + locality)].push_back(row);
      localityKeys[Compact(("$" + state).substr(0, 4) + "0000" + locality)].push_back(row);
      postcodeKeys[postcode].push_back(row);
      postcodeKeys["%" + postcode].push_back(row);
    }
    // State, delivery class and locality: every postcode of the locality,
    // those with streets (class "0") or deliveries of the class first: the
    // postcode search takes the first row. A locality with a postcode of its
    // post office boxes alone beside others keeps that postcode out of the
    // street class, and its box class ("1") lists only such postcodes (and
    // any of its authored boxes).
    for (const auto& [area, postcodes] : postcodesOf) {
      const auto& [state, locality] = area;
      std::size_t boxPostcodes = 0;
      for (const std::string& postcode : postcodes) {
        boxPostcodes += m_boxPostcodes.count({state, locality, postcode});
      }
      const bool apart = boxPostcodes != 0 && boxPostcodes != postcodes.size();
      for (const char* c : {"", "0", "1", "2", "3", "4"}) {
        std::vector<std::string>& rows = localityKeys[Compact(state.substr(0, 3) + c + locality)];
        const std::string cls = c;
        for (const bool first : {true, false}) {
          for (const std::string& postcode : postcodes) {
            const auto& held = cls == "0" ? m_streetPostcodes : m_deliveryPostcodes;
            const auto with = held.find({state, locality, cls});
            const bool holds = with != held.end() && with->second.count(postcode) != 0;
            if (holds != first) continue;
            const bool boxes = m_boxPostcodes.count({state, locality, postcode}) != 0;
            if (apart && !holds && ((cls == "0" && boxes) || (cls == "1" && !boxes))) continue;
            rows.push_back(state + ";" + postcode + ";" + locality + ";;" + postcode + ";" +
                           locality + ";" + postcode + ";");
          }
        }
      }
    }
    for (const auto& [key, rows] : localityKeys) m_firstFile.Add(0, key, rows);
    for (const auto& [key, rows] : postcodeKeys) m_firstFile.Add(1, key, rows);
    // The address rows go into the first file's street slots in order.
    for (const std::string& row : m_rows) m_firstFile.AddRow(2, row);
    for (const auto& [key, ids] : m_first) m_firstFile.AddIds(2, key, ids);
    for (const auto& [key, ids] : m_second) m_secondFile.AddIds(2, key, ids);
    // One placeholder key for each index the second file does not use.
    m_secondFile.AddIds(0, "#", {});
    m_secondFile.AddIds(1, "#", {});
    for (AusReferenceWriter* w : {&m_firstFile, &m_secondFile}) {
      w->File().format = 514;
      w->largeIndexKeys = 256;
    }
  }

  std::set<std::tuple<std::string, std::string, std::string>> m_localities, m_boxPostcodes;
  // The postcodes of a locality's deliveries, by state, locality and class,
  // and of its streets (class "0").
  std::map<std::tuple<std::string, std::string, std::string>, std::set<std::string>> m_deliveryPostcodes,
      m_streetPostcodes;
  std::vector<std::string> m_rows;
  std::map<std::string, std::vector<std::uint32_t>> m_first, m_second;
  AusReferenceWriter m_firstFile, m_secondFile;
  std::uint32_t m_next = 1;
  bool m_built = false;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_AUSCERTIFIEDDEMOWRITER_H
