// ReferenceDataWriter: a country's main reference file for the processor
// tests, written over AddressFileWriter: the reference settings of the
// header, the id table with id records and reference records, the
// sub-entry texts, the three lookup tables and the keyed indexes with their
// key records.
//
//     QV::Testing::ReferenceDataWriter w;                 // format 2816
//     w.settings.minKeyLength = 3;
//     const std::uint32_t street = w.AddLookupString(0, "HAUPTSTRASSE");
//     const std::uint32_t record = w.AddReferenceRecord({7}, {9}, "1-21|");
//     const std::uint32_t entry = w.AddIdRecord({street}, {4}, {record});
//     w.AddKey(0, "W1A1AA", {12}, {entry});
//     std::string path = w.Write(temp, "GBR5BI.MD");
//
// Ids are host-order values; the writer stores them big-endian. Record
// numbers and lookup ids start at 1; offsets are byte offsets into their
// tables. Key i of an index gets key record i + 1 (in an index of more than
// kLargeIndexKeys keys the record its hash gives). The image can still be
// damaged (file.Image()) after Build.
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_REFERENCEDATAWRITER_H
#define QV_TESTS_SUPPORT_REFDB_REFERENCEDATAWRITER_H

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/RefDbWriter.h"

namespace QV::Testing {

// The right and middle edge keys of a street name's significant word, its
// longest word (the name given without its street type): the last three
// letters + "_R", the middle five + "_M" ("MILSOM": SOM_R, MILSO_M). Keyed
// under a street's postal scopes, they find a name misspelt in a letter
// elsewhere. The left key (two letters + "_L") is not among them: under a
// postal scope two first letters meet another street (HILL for HIGH).
inline std::vector<std::string> RightAndMiddleEdgeKeys(const std::string& name) {
  std::string word;
  for (std::size_t start = 0; start < name.size();) {
    std::size_t end = name.find(' ', start);
    if (end == std::string::npos) end = name.size();
    if (end - start > word.size()) word = name.substr(start, end - start);
    start = end + 1;
  }
  std::vector<std::string> keys;
  if (word.size() >= 3) keys.push_back(word.substr(word.size() - 3) + "_R");
  if (word.size() > 4) keys.push_back(word.substr((word.size() + 1) / 2 - 3, 5) + "_M");
  return keys;
}

// The match-option flags (offset 101) of a file whose candidates are scored
// on every element: the word's bits name the elements the candidate score
// checks.
inline constexpr std::uint16_t kScoreChecksEveryElement =
    0x0001     // locality
    | 0x0002   // province
    | 0x0004   // postal code
    | 0x0010   // delivery service
    | 0x0040   // street
    | 0x0100   // building
    | 0x0200   // sub-building
    | 0x0400;  // organisation
static_assert(kScoreChecksEveryElement == 0x757);

// The header values of the reference settings, at their header offsets.
struct ReferenceSettingsFields {
  std::uint16_t referenceVersion = 0;    // 6
  std::uint16_t tokenScheme = 0;         // 8
  std::uint8_t optionByte1 = 0;          // 99
  std::uint8_t shortestPostalCode = 0;   // 100
  std::uint16_t matchOptionFlags = 0;    // 101
  std::uint16_t candidateRules = 0;      // 103
  std::uint16_t outcomeOptions = 0;      // 105
  std::uint16_t postalKeyForm = 0;       // 107
  std::uint8_t minKeyLength = 0;         // 109
  std::uint8_t maxKeyLength = 0;         // 110
  std::uint8_t optionByte5 = 0;          // 119
  std::string languageList;              // 120, at most 59 bytes
  std::string wordList;                  // 179, at most 123 bytes (UTF-8)
  std::uint8_t longestPostalCode = 0;    // 302
  std::uint8_t extraBytes[8] = {};       // 307-314
  std::uint8_t textCharset = 0;          // 315 (non-zero: Latin-1 texts)
  std::uint8_t referenceQuality = 0;     // 316
  std::uint8_t optionByte6 = 0;          // 317
  std::uint8_t extraByte9 = 0;           // 318
  std::uint8_t referenceOptionByte = 0;  // 536
  std::uint32_t extraValue = 0;          // 610
  std::uint16_t elementOptions = 0;      // 678
  std::uint16_t referenceKindFlags = 0;  // 680
  std::uint16_t kindFlags2 = 0;          // 682
  std::uint32_t referenceFlags = 0;      // 684
  std::uint32_t kindValue = 0;           // 688
  std::uint8_t elementOptionByte = 0;    // 692
  // The reference tables of the header block, from 2000.
  std::uint8_t dataVariant = 0;           // 2000
  std::uint8_t streetLevelMode = 0;       // 2001
  std::uint8_t localityLevelMode = 0;     // 2002
  std::uint8_t deliveryTypesPresent = 0;  // 2003
  std::string deliveryServiceWords;       // 2004, at most 128 bytes (UTF-8, '|' between words)
  // 2132, 153 big-endian words: 5 province, 5 locality, 20 delivery-service
  // (the delivery-type table), 15 street, 9 building, 99 sub-building.
  std::uint32_t provinceTypeMasks[5] = {};
  std::uint32_t localityTypeMasks[5] = {};
  std::uint32_t deliveryTypeMasks[20] = {};
  std::uint32_t streetTypeMasks[15] = {};
  std::uint32_t buildingTypeMasks[9] = {};
  std::uint32_t subBuildingTypeMasks[99] = {};

  // The header bytes of these values (zero-padded texts, cut to their
  // fields).
  void WriteInto(std::map<std::size_t, ByteVector>& header) const {
    ByteVector b(2744, 0);
    Put16(b, 6, referenceVersion);
    Put16(b, 8, tokenScheme);
    Put8(b, 99, optionByte1);
    Put8(b, 100, shortestPostalCode);
    Put16(b, 101, matchOptionFlags);
    Put16(b, 103, candidateRules);
    Put16(b, 105, outcomeOptions);
    Put16(b, 107, postalKeyForm);
    Put8(b, 109, minKeyLength);
    Put8(b, 110, maxKeyLength);
    Put8(b, 119, optionByte5);
    PutText(b, 120, languageList.substr(0, 59));
    PutText(b, 179, wordList.substr(0, 123));
    Put8(b, 302, longestPostalCode);
    for (int i = 0; i < 8; ++i) Put8(b, 307 + i, extraBytes[i]);
    Put8(b, 315, textCharset);
    Put8(b, 316, referenceQuality);
    Put8(b, 317, optionByte6);
    Put8(b, 318, extraByte9);
    Put8(b, 536, referenceOptionByte);
    Put32(b, 610, extraValue);
    Put16(b, 678, elementOptions);
    Put16(b, 680, referenceKindFlags);
    Put16(b, 682, kindFlags2);
    Put32(b, 684, referenceFlags);
    Put32(b, 688, kindValue);
    Put8(b, 692, elementOptionByte);
    Put8(b, 2000, dataVariant);
    Put8(b, 2001, streetLevelMode);
    Put8(b, 2002, localityLevelMode);
    Put8(b, 2003, deliveryTypesPresent);
    PutText(b, 2004, deliveryServiceWords.substr(0, 128));
    std::size_t at = 2132;
    auto masks = [&b, &at](const std::uint32_t* words, int n) {
      for (int i = 0; i < n; ++i, at += 4) Put32(b, at, words[i]);
    };
    masks(provinceTypeMasks, 5);
    masks(localityTypeMasks, 5);
    masks(deliveryTypeMasks, 20);
    masks(streetTypeMasks, 15);
    masks(buildingTypeMasks, 9);
    masks(subBuildingTypeMasks, 99);
    // Each field on its own, so that the writer's other header bytes (the
    // version and section fields) stay untouched.
    const std::pair<std::size_t, std::size_t> fields[] = {
        {6, 4},   {99, 2},  {101, 8}, {109, 2},  {119, 1}, {120, 59},
        {179, 123}, {302, 1}, {307, 12}, {536, 1}, {610, 4}, {678, 15}, {2000, 744}};
    for (const auto& [at, n] : fields) header[at] = ByteVector(b.begin() + at, b.begin() + at + n);
  }
};

class ReferenceDataWriter {
 public:
  // Above this many keys an index is built as a large index (national
  // files); smaller ones keep the one-level form of the fixtures.
  static constexpr std::size_t kLargeIndexKeys = 4096;
  // The threshold this writer uses; a national file of a few thousand keys
  // lowers it (the one-level form takes about n squared slots).
  std::size_t largeIndexKeys = kLargeIndexKeys;

  AddressFileWriter file;
  ReferenceSettingsFields settings;

  // Appends ids to the id table; returns the byte offset of the first.
  std::uint32_t AddIds(const std::vector<std::uint32_t>& ids) {
    const std::uint32_t at = static_cast<std::uint32_t>(m_ids.size());
    Append(m_ids, U32s(ids));
    return at;
  }
  // Appends a sub-entry text (Latin-1 bytes); returns its offset.
  std::uint32_t AddText(const std::string& text) {
    const std::uint32_t at = static_cast<std::uint32_t>(m_texts.size());
    Append(m_texts, TextBytes(text));
    return at;
  }
  // The id record of postal code `postalId` (a lookup id of table 15): its
  // first list names the localities it serves, its second and third pair
  // each with an area record of the code in that locality (no street), the
  // pairs the code's pair group reads; returns its number.
  std::uint32_t AddPostalAreaRecord(std::uint32_t postalId, const std::vector<std::uint32_t>& localities) {
    std::vector<std::uint32_t> areas;
    for (const std::uint32_t id : localities) areas.push_back(AddReferenceRecord({postalId}, {id}, "|"));
    return AddIdRecord(localities, localities, areas);
  }
  // An id record of three parallel lists (the count is the first list's
  // size; an empty list is stored as "no list"); returns its number.
  std::uint32_t AddIdRecord(const std::vector<std::uint32_t>& list1,
                            const std::vector<std::uint32_t>& list2,
                            const std::vector<std::uint32_t>& list3) {
    auto offsetOf = [this](const std::vector<std::uint32_t>& list) {
      return list.empty() ? 0xFFFFFFFCu : AddIds(list);
    };
    const std::uint32_t count = static_cast<std::uint32_t>(list1.size());
    const std::uint32_t a = list1.empty() ? 0 : AddIds(list1);
    const std::uint32_t b = offsetOf(list2);
    const std::uint32_t c = offsetOf(list3);
    Append(m_idRecords, U32s({count, a, b, c}));
    return static_cast<std::uint32_t>(m_idRecords.size() / 16);
  }
  // A reference record: `primary` and `secondary` ids of its sub-entries
  // (the count is the primary list's size) and its sub-entry text; stored
  // in the 16-byte form below format 2816, else the 20-byte form.
  std::uint32_t AddReferenceRecord(const std::vector<std::uint32_t>& primary,
                                   const std::vector<std::uint32_t>& secondary,
                                   const std::string& text) {
    const std::uint32_t count = static_cast<std::uint32_t>(primary.size());
    const std::uint32_t p = primary.empty() ? 0 : AddIds(primary);
    const std::uint32_t s = secondary.empty() ? 0 : AddIds(secondary);
    const std::uint32_t t = text.empty() ? 0 : AddText(text);
    return AddReferenceRecordRaw(count, static_cast<std::uint32_t>(text.size()), s, p, t);
  }
  // The same with the five stored values as given (for damaged records).
  std::uint32_t AddReferenceRecordRaw(std::uint32_t count, std::uint32_t textLength,
                                      std::uint32_t secondaryOffset, std::uint32_t primaryOffset,
                                      std::uint32_t textOffset) {
    if (file.format < 2816) {
      ByteVector r = U16s({count, textLength});
      Append(r, U32s({secondaryOffset, primaryOffset, textOffset}));
      Append(m_referenceRecords, r);
      return static_cast<std::uint32_t>(m_referenceRecords.size() / 16);
    }
    Append(m_referenceRecords, U32s({count, textLength, secondaryOffset, primaryOffset, textOffset}));
    return static_cast<std::uint32_t>(m_referenceRecords.size() / 20);
  }
  // A text of lookup table t (0-2: tables 13-15); returns its lookup id.
  std::uint32_t AddLookupString(int t, const std::string& text) {
    m_lookups[t].push_back(text);
    return static_cast<std::uint32_t>(m_lookups[t].size());
  }
  // Rewrites the text of lookup id `id` of table t (an id AddLookupString
  // returned).
  void SetLookupString(int t, std::uint32_t id, const std::string& text) {
    m_lookups[t].at(id - 1) = text;
  }
  // A key of index k (0-2) with its key record: the head word, the id
  // list and the linked-id list (equal lengths; the count is the first's).
  std::uint32_t AddKey(int k, const std::string& key, const std::vector<std::uint32_t>& ids,
                       const std::vector<std::uint32_t>& linkedIds, std::uint32_t head = 0) {
    const std::uint32_t a = ids.empty() ? 0 : AddIds(ids);
    const std::uint32_t b = linkedIds.empty() ? 0xFFFFFFFCu : AddIds(linkedIds);
    m_keys[k].push_back(key);
    Append(m_keyRecords[k], U32s({head, static_cast<std::uint32_t>(ids.size()), a, b}));
    return static_cast<std::uint32_t>(m_keys[k].size());
  }

  // Whether index k (0-2) holds `key` already.
  bool HasKey(int k, const std::string& key) const {
    for (const std::string& have : m_keys[k]) {
      if (have == key) return true;
    }
    return false;
  }

  // Lays the file out (twice: the lookup slots address the character
  // table by file offset, which is known after the first pass).
  ByteVector& Build() {
    settings.WriteInto(file.headerBytes);
    for (int k = 0; k < 3; ++k) {
      if (m_keys[k].size() > largeIndexKeys) {
        // Key records in the order the large index gives them.
        LargeIndexTables large = BuildLargeKeyIndex(m_keys[k]);
        ByteVector records(static_cast<std::size_t>(large.recordCount) * 16, 0);
        for (std::size_t r = 0; r < large.recordCount; ++r) Put32(records, r * 16 + 12, 0xFFFFFFFCu);
        for (std::size_t i = 0; i < m_keys[k].size(); ++i) {
          std::memcpy(records.data() + (large.recordOf[i] - 1) * 16, m_keyRecords[k].data() + i * 16, 16);
        }
        file.SetIndex(k, std::move(large.tables));
        file.Section(1040 + 4 * k) = std::move(records);
        continue;
      }
      if (!m_keys[k].empty()) file.SetIndex(k, BuildKeyIndex(m_keys[k], 5));
      if (!m_keyRecords[k].empty()) file.Section(1040 + 4 * k) = m_keyRecords[k];
    }
    file.Section(1012) = m_ids;
    file.Section(1016) = m_texts;
    file.Section(1032) = m_idRecords;
    file.Section(1036) = m_referenceRecords;
    for (int pass = 0; pass < 2; ++pass) {
      const std::uint32_t base = pass == 0 ? 0 : file.OffsetOf(1008);
      ByteVector characters;
      ByteVector slots[3];
      for (int t = 0; t < 3; ++t) {
        for (const std::string& text : m_lookups[t]) AddLookupText(slots[t], characters, base, text);
        if (!slots[t].empty()) file.Section(1020 + 4 * t) = slots[t];
      }
      file.Section(1008) = characters;
      file.Build();
    }
    return file.Image();
  }
  std::string Write(TempFiles& temp, const std::string& name) {
    Build();
    return temp.Write(name, file.Image());
  }

 private:
  ByteVector m_ids;
  ByteVector m_texts;
  ByteVector m_idRecords;
  ByteVector m_referenceRecords;
  std::vector<std::string> m_lookups[3];
  std::vector<std::string> m_keys[3];
  ByteVector m_keyRecords[3];
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_REFERENCEDATAWRITER_H
