// A small Canadian reference file for the processor tests and the sample
// host, in the layout of a national file (CanadianPostalLayout below):
// Toronto, Ontario (King Street West 1-399 in M5V2T6, Spadina Avenue 2-98
// in M5V2H1, Queen Street West 100-198 in M5H2N2, the post-office boxes of
// station Adelaide in M5W1A1), Ottawa, Ontario (Wellington Street 1-199 in
// K1A0A9), Montreal, Quebec (rue Sainte-Catherine Ouest 900-999 in H3B1A7,
// the boxes of station Centre-ville 6000-6999 in H3C3A8) and the rural
// postal code N0E1K0 (Brant, Ontario, rural route 3 of the Brant RPO, and
// general delivery). Texts are Latin-1. Table 13 holds the area, street
// and delivery-service item strings (a word-index pair names its record by
// its id in that table), table 15 the postal codes. A box record's range
// is written FIRST~LAST: every number.
//
// An item string is "values\xA4" "codes", items separated by '|', the n-th
// code belonging to the n-th value; a value's parts are separated by '_':
//   area       L1 locality, P1 province, A14 the province's short form
//              (between the first two '_')
//   street     S1 and the street-type number: pre-descriptor,
//              pre-directional, name, post-directional, post-descriptor
//   delivery   D, level 1 (box, route) or 2 (installation), the
//              delivery-type number: installation locality, type word,
//              number or name; a box record holds its box word as the
//              name and no type word ("TORONTO__PO BOX"), so that the
//              result reads "PO BOX 1234" (the word, then the number)
// Street types: 1 ST, 2 AVE, 3 RUE; delivery types: 2 RR, 4 PO BOX, 5 GD,
// 6 STN (SUCC in Quebec), 7 RPO (the rural route's installation, named by
// its kind only).
//
//     QV::Testing::ReferenceDataWriter w = QV::Testing::CanadianReference();
//     std::string path = w.Write(temp, "CAN5C1.MD");   // or "CAN5BI.MD"
//     QV::Testing::WriteCanadianReferenceFolder("/tmp/can");  // CAN5BI.MD
//
// The header's type-mask block (offset 2132) holds delivery-type masks 1 to
// 16 and street-type masks 1 to 15: type n has bit n + 5 (0x40 for type 1);
// general delivery adds 0x80 (matched by its type alone).
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_CANADIANREFERENCE_H
#define QV_TESTS_SUPPORT_REFDB_CANADIANREFERENCE_H

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "refdata/KeyIndex.h"
#include "tests/support/refdb/ReferenceDataWriter.h"

namespace QV::Testing {

struct CanadianReferenceIds {
  std::uint32_t toronto = 0;
  std::uint32_t brant = 0;
  std::uint32_t ottawa = 0;
  std::uint32_t montreal = 0;
  std::uint32_t king = 0;
  std::uint32_t spadina = 0;
  std::uint32_t queen = 0;       // QUEEN ST W, Toronto M5H2N2
  std::uint32_t wellington = 0;  // WELLINGTON ST, Ottawa K1A0A9
  std::uint32_t catherine = 0;   // RUE SAINTE-CATHERINE O, Montreal H3B1A7
  std::uint32_t ruralRoute = 0;
  std::uint32_t generalDelivery = 0;
  std::uint32_t postBox = 0;        // PO BOX at station Adelaide, Toronto
  std::uint32_t quebecPostBox = 0;  // boxes at station Centre-ville, Montreal
  std::uint32_t urbanCode = 0;
  std::uint32_t postBoxCode = 0;
  std::uint32_t ruralCode = 0;
  std::uint32_t queenCode = 0;
  std::uint32_t ottawaCode = 0;
  std::uint32_t montrealCode = 0;
  std::uint32_t quebecBoxCode = 0;
};

// Key lengths, Latin-1 texts, the checked elements and the type masks.
inline void SetCanadianSettings(ReferenceDataWriter& w, std::uint8_t optionByte) {
  w.settings.minKeyLength = 3;
  w.settings.maxKeyLength = 21;
  w.settings.textCharset = 1;
  w.settings.referenceKindFlags = 0x4 | 0x40;
  // The elements the candidate score checks; the element options of a
  // street-centred country (the street weighs more).
  w.settings.matchOptionFlags = kScoreChecksEveryElement;
  w.settings.elementOptions = 0x00CF;
  // The candidate rules run, as in a national file.
  w.settings.candidateRules = 1;
  w.settings.referenceOptionByte = optionByte;
  w.settings.deliveryTypesPresent = 1;
  w.settings.deliveryServiceWords = "RR|SS|GD|PO BOX|CP|STN|SUCC|RPO";
  // Type n has bit n + 5, the first of the bits a type may carry; delivery
  // types 17 to 20 have no mask. General delivery (type 5) also carries
  // 0x80, as the route (type 2) does: it has no word or number of its own
  // to compare, so its record is matched by its delivery type alone.
  for (int n = 0; n < 16; ++n) w.settings.deliveryTypeMasks[n] = 0x40u << n;
  w.settings.deliveryTypeMasks[4] |= 0x80u;
  for (int n = 0; n < 15; ++n) w.settings.streetTypeMasks[n] = 0x40u << n;
}

// The postal-code side of the file, as a national file lays it out. Every
// postal code names one street segment (or one delivery installation):
// - word index, "<LOCALITY>": the locality's lookup id, linked to its area
//   record, a reference record with one sub-entry per postal code of the
//   locality (primary id the postal code, secondary the locality, no house
//   numbers); the record's index is the locality's scope;
// - postal-code index, "<code>": the code's lookup id, linked to an id
//   record of its entries: per entry the locality (lookup id), the
//   segment's lookup id and its reference record (the pairs a pair group
//   reads);
// - word index, "#<code>_<key>" and "<scope>_<key>": the segment's lookup
//   id with its reference record, whose one sub-entry (primary id the
//   postal code, secondary the locality) holds the segment's house
//   numbers; every delivery-service record (box, route, general delivery)
//   is keyed "POBOX", the one word a line of delivery services is looked
//   up under;
// - candidate sets (postal-code index, "<locality lookup id>#"): the postal
//   codes of the locality, ascending, each linked to an id record listing
//   its entries (the locality, the reference record, the segment's lookup
//   id): one for an urban code, the route and general delivery of a rural
//   one.
//
// With `completionKeys` (a FASTCOMPLETION file) the word index also holds
// the keys the completion search reads: every segment under "#<code>~XY",
// "<scope>~XY" and "~XY" (XY the first two letters of its key), and every
// locality name under its first 2 to 20 letters (a prefix that is a whole
// name adds its places to that name's key).
class CanadianPostalLayout {
 public:
  explicit CanadianPostalLayout(ReferenceDataWriter& w, bool completionKeys = false)
      : m_w(w), m_completionKeys(completionKeys) {}

  // Segment `item` (lookup id) keyed `key` in postal code `code` (lookup
  // id) of `locality` (lookup id, keyed `name`), with reference record
  // `record`. An empty `key` lists the postal code under its locality with
  // no segment to look up (`item` is then the locality itself).
  void Add(std::uint32_t locality, const std::string& name, const std::string& codeText,
           std::uint32_t code, const std::string& key, std::uint32_t item, std::uint32_t record) {
    Locality& l = m_localities[locality];
    l.name = name;
    bool known = false;
    for (const std::uint32_t c : l.codes) known = known || c == code;
    if (!known) l.codes.push_back(code);
    m_codes[codeText] = {code, locality};
    m_segments.push_back({locality, codeText, key, item, record});
    m_sets[locality][code].push_back({item, record});
  }
  // A second key of a segment added before (same locality, postal code,
  // item and record): another spelling under which the word index lists
  // it, such as the short form of its saint word.
  void AddSegmentKey(std::uint32_t locality, const std::string& codeText, const std::string& key,
                     std::uint32_t item, std::uint32_t record) {
    m_segments.push_back({locality, codeText, key, item, record});
  }
  // Locality `locality` (lookup id, keyed `name`) of the file, also where
  // the file holds no postal code of it (its area record then lists none,
  // and its number key one entry of no code: see Finish).
  void AddLocality(std::uint32_t locality, const std::string& name) { m_localities[locality].name = name; }
  // A second key of `locality` (added before): another spelling under
  // which the word index lists it, such as the short form of its saint
  // word ("STJEROME" beside "SAINTJEROME"). Its records are the name's.
  void AddLocalityKey(std::uint32_t locality, const std::string& key) { m_otherKeys[locality].insert(key); }
  // Postal code `code` (lookup id) of `locality` (lookup id, added before)
  // in which the file holds no segment of it: listed under the locality's
  // number key with no id record (0); its area record is not changed.
  void AddLocalityCode(std::uint32_t locality, std::uint32_t code) { m_otherCodes[locality].insert(code); }
  // Writes the area records and every key; once, after every Add.
  void Finish() {
    // Localities of one name (in two provinces) share its key. A key holds
    // at most the index's key length: a longer name is keyed by its first
    // letters, as a lookup cuts it.
    std::map<std::string, std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>> names;
    const auto nameKey = [](const std::string& name) { return name.substr(0, kMaxKeyBytes); };
    for (auto& [id, l] : m_localities) {
      std::sort(l.codes.begin(), l.codes.end());
      std::vector<std::uint32_t> localities(l.codes.size(), id);
      l.scope = m_w.AddReferenceRecord(l.codes, localities, std::string(l.codes.size(), '|'));
      names[nameKey(l.name)].first.push_back(id);
      names[nameKey(l.name)].second.push_back(l.scope);
      const auto others = m_otherKeys.find(id);
      if (others == m_otherKeys.end()) continue;
      for (const std::string& key : others->second) {
        if (nameKey(key) == nameKey(l.name)) continue;
        names[nameKey(key)].first.push_back(id);
        names[nameKey(key)].second.push_back(l.scope);
      }
    }
    if (m_completionKeys) {
      std::map<std::string, std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>> prefixes;
      for (const auto& [name, lists] : names) {
        for (std::size_t n = 2; n < name.size() && n <= 20; ++n) {
          auto& listed = prefixes[name.substr(0, n)];
          listed.first.insert(listed.first.end(), lists.first.begin(), lists.first.end());
          listed.second.insert(listed.second.end(), lists.second.begin(), lists.second.end());
        }
      }
      for (const auto& [prefix, lists] : prefixes) {
        auto& listed = names[prefix];
        listed.first.insert(listed.first.end(), lists.first.begin(), lists.first.end());
        listed.second.insert(listed.second.end(), lists.second.begin(), lists.second.end());
      }
    }
    for (const auto& [name, lists] : names) m_w.AddKey(0, name, lists.first, lists.second);
    // A key that several segments share (a street over several postal
    // codes of its locality) lists every segment.
    std::map<std::string, std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>> keys;
    for (const Segment& s : m_segments) {
      if (s.key.empty()) continue;
      const std::string scope = std::to_string(m_localities.at(s.locality).scope);
      for (const std::string& key : {"#" + s.codeText + "_" + s.key, scope + "_" + s.key}) {
        keys[key].first.push_back(s.item);
        keys[key].second.push_back(s.record);
      }
      if (m_completionKeys && s.key.size() >= 2) {
        const std::string prefix = "~" + s.key.substr(0, 2);
        for (const std::string& key : {"#" + s.codeText + prefix, scope + prefix, prefix}) {
          keys[key].first.push_back(s.item);
          keys[key].second.push_back(s.record);
        }
      }
    }
    for (const auto& [key, lists] : keys) m_w.AddKey(0, key, lists.first, lists.second);
    for (const auto& [text, code] : m_codes) {
      const auto& list = m_sets.at(code.second).at(code.first);
      std::vector<std::uint32_t> localities(list.size(), code.second), items, records;
      for (const auto& [item, record] : list) {
        items.push_back(item);
        records.push_back(record);
      }
      m_w.AddKey(1, text, {code.first}, {m_w.AddIdRecord(localities, items, records)});
    }
    // Number keys: every postal code of the locality in ascending lookup
    // ids, those without a segment of it linked to no id record.
    const auto addNumberKey = [this](std::uint32_t locality) {
      std::map<std::uint32_t, std::uint32_t> linked;
      const auto sets = m_sets.find(locality);
      if (sets != m_sets.end()) {
        for (const auto& [code, list] : sets->second) {
          std::vector<std::uint32_t> localities, records, items;
          for (const auto& [item, record] : list) {
            localities.push_back(locality);
            records.push_back(record);
            items.push_back(item);
          }
          linked[code] = m_w.AddIdRecord(localities, records, items);
        }
      }
      const auto others = m_otherCodes.find(locality);
      if (others != m_otherCodes.end()) {
        for (const std::uint32_t code : others->second) linked.emplace(code, 0);
      }
      std::vector<std::uint32_t> postalIds, entries;
      for (const auto& [code, record] : linked) {
        postalIds.push_back(code);
        entries.push_back(record);
      }
      m_w.AddKey(1, std::to_string(locality) + "#", postalIds, entries);
    };
    for (const auto& [locality, codes] : m_sets) addNumberKey(locality);
    for (const auto& [locality, codes] : m_otherCodes) {
      if (m_sets.count(locality) == 0) addNumberKey(locality);
    }
    // A locality of no postal code (AddLocality alone) has none to list:
    // its number key lists one entry of no code and no id record (0, 0),
    // so that the place named alone is found at the locality level. Its
    // own lookup id would not do: the search takes the ids of a number key
    // for postal codes, and the postal-code table holds no such id.
    for (const auto& [locality, l] : m_localities) {
      if (m_sets.count(locality) == 0 && m_otherCodes.count(locality) == 0) {
        m_w.AddKey(1, std::to_string(locality) + "#", {0}, {0});
      }
    }
  }

 private:
  struct Locality {
    std::string name;
    std::vector<std::uint32_t> codes;
    std::uint32_t scope = 0;
  };
  struct Segment {
    std::uint32_t locality;
    std::string codeText, key;
    std::uint32_t item, record;
  };
  ReferenceDataWriter& m_w;
  bool m_completionKeys = false;
  std::map<std::uint32_t, Locality> m_localities;
  std::vector<Segment> m_segments;
  std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> m_codes;
  std::map<std::uint32_t,
           std::map<std::uint32_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>>>
      m_sets;
  std::map<std::uint32_t, std::set<std::uint32_t>> m_otherCodes;
  std::map<std::uint32_t, std::set<std::string>> m_otherKeys;
};

inline ReferenceDataWriter CanadianReference(std::uint8_t optionByte = 1,
                                             CanadianReferenceIds* idsOut = nullptr) {
  ReferenceDataWriter w;
  SetCanadianSettings(w, optionByte);
  CanadianReferenceIds ids;
  ids.toronto = w.AddLookupString(0, "_TORONTO__|_ONTARIO__ON|_ONT__\xA4L11111|P11111|A14111");
  ids.brant = w.AddLookupString(0, "_BRANT__|_ONTARIO__ON|_ONT__\xA4L11111|P11111|A14111");
  ids.king = w.AddLookupString(0, "__KING_W_ST\xA4S101");
  ids.spadina = w.AddLookupString(0, "__SPADINA__AVE\xA4S102");
  // A route names its type alone; its number is the record's one range.
  ids.ruralRoute = w.AddLookupString(0, "_RR_|BRANT_RPO_\xA4" "D102|D207");
  ids.generalDelivery = w.AddLookupString(0, "_GD_\xA4" "D105");
  ids.postBox = w.AddLookupString(0, "TORONTO__PO BOX|TORONTO_STN_ADELAIDE\xA4" "D104|D206");
  ids.urbanCode = w.AddLookupString(2, "M5V2T6\xA4" "001");
  ids.ruralCode = w.AddLookupString(2, "N0E1K0\xA4" "001");
  ids.postBoxCode = w.AddLookupString(2, "M5W1A1\xA4" "001");
  ids.ottawa = w.AddLookupString(0, "_OTTAWA__|_ONTARIO__ON|_ONT__\xA4L11111|P11111|A14111");
  ids.montreal = w.AddLookupString(0, "_MONTREAL__|_QUEBEC__QC|_QUE__\xA4L11111|P11111|A14111");
  ids.queen = w.AddLookupString(0, "__QUEEN_W_ST\xA4S101");
  ids.wellington = w.AddLookupString(0, "__WELLINGTON__ST\xA4S101");
  ids.catherine = w.AddLookupString(0, "RUE__SAINTE-CATHERINE_O_\xA4S103");
  ids.quebecPostBox =
      w.AddLookupString(0, "MONTREAL__CP|MONTREAL_SUCC_CENTRE-VILLE\xA4" "D104|D206");
  ids.queenCode = w.AddLookupString(2, "M5H2N2\xA4" "001");
  ids.ottawaCode = w.AddLookupString(2, "K1A0A9\xA4" "001");
  ids.montrealCode = w.AddLookupString(2, "H3B1A7\xA4" "001");
  ids.quebecBoxCode = w.AddLookupString(2, "H3C3A8\xA4" "001");
  const std::uint32_t spadinaCode = w.AddLookupString(2, "M5V2H1\xA4" "001");
  const std::uint32_t kingNumbers = w.AddReferenceRecord({ids.urbanCode}, {ids.toronto}, "1-399|");
  const std::uint32_t spadinaNumbers = w.AddReferenceRecord({spadinaCode}, {ids.toronto}, "2-98|");
  const std::uint32_t route = w.AddReferenceRecord({ids.ruralCode}, {ids.brant}, "3|");
  const std::uint32_t delivery = w.AddReferenceRecord({ids.ruralCode}, {ids.brant}, "");
  const std::uint32_t boxes = w.AddReferenceRecord({ids.postBoxCode}, {ids.toronto}, "1~9999|");
  const std::uint32_t queenNumbers =
      w.AddReferenceRecord({ids.queenCode}, {ids.toronto}, "100-198|");
  const std::uint32_t wellingtonNumbers =
      w.AddReferenceRecord({ids.ottawaCode}, {ids.ottawa}, "1-199|");
  const std::uint32_t catherineNumbers =
      w.AddReferenceRecord({ids.montrealCode}, {ids.montreal}, "900-999|");
  const std::uint32_t quebecBoxes =
      w.AddReferenceRecord({ids.quebecBoxCode}, {ids.montreal}, "6000~6999|");
  CanadianPostalLayout postal(w);
  postal.Add(ids.toronto, "TORONTO", "M5V2T6", ids.urbanCode, "KING", ids.king, kingNumbers);
  postal.Add(ids.toronto, "TORONTO", "M5V2H1", spadinaCode, "SPADINA", ids.spadina, spadinaNumbers);
  postal.Add(ids.toronto, "TORONTO", "M5W1A1", ids.postBoxCode, "POBOX", ids.postBox, boxes);
  postal.Add(ids.toronto, "TORONTO", "M5H2N2", ids.queenCode, "QUEEN", ids.queen, queenNumbers);
  postal.Add(ids.brant, "BRANT", "N0E1K0", ids.ruralCode, "POBOX", ids.ruralRoute, route);
  postal.Add(ids.brant, "BRANT", "N0E1K0", ids.ruralCode, "POBOX", ids.generalDelivery, delivery);
  postal.Add(ids.ottawa, "OTTAWA", "K1A0A9", ids.ottawaCode, "WELLINGTON", ids.wellington, wellingtonNumbers);
  postal.Add(ids.montreal, "MONTREAL", "H3B1A7", ids.montrealCode, "SAINTECATHERINE", ids.catherine,
             catherineNumbers);
  postal.Add(ids.montreal, "MONTREAL", "H3C3A8", ids.quebecBoxCode, "POBOX", ids.quebecPostBox, quebecBoxes);
  postal.Finish();
  if (idsOut != nullptr) *idsOut = ids;
  return w;
}

// The file as the batch reference of a folder that the sample host opens
// with --database.
inline bool WriteCanadianReferenceFolder(const std::string& dir) {
  ReferenceDataWriter w = CanadianReference();
  const ByteVector& image = w.Build();
  std::ofstream out(dir + "/CAN5BI.MD", std::ios::binary);
  out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  return static_cast<bool>(out);
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_CANADIANREFERENCE_H
