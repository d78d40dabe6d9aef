// An Indian reference file for the alternative engine's tests: format
// version 0x0102 (the alternative engine's flag in the high byte), the word
// dictionary as keyed index 0, 16-byte word records in table 16 (bytes 4-7
// the posting count, 8-11 the byte offset of the first posting), ascending
// 32-bit postings (reference record numbers) in id table 11, and the
// reference texts (26 fields joined by "|") in slot table 13 over character
// table 10.
//
//     QV::Testing::IndReference r;
//     r.words = {{"BANDRA", {1}}, {"MUMBAI", {1, 2}}};
//     r.texts = {QV::Testing::IndRecordText({{9, "Bandra"}, {7, "Mumbai"}})};
//     QV::Testing::OpenedIndReference file(r, "IND5BI.MD");
//
// Damage: `countOverride` and `offsetOverride` replace a word's stored
// posting count or offset (by word index) to point past the tables.
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_INDREFERENCEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_INDREFERENCEWRITER_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/RefDbWriter.h"

namespace QV::Testing {

// A reference text of 26 fields, the given ones filled (field numbers 0-25).
inline std::string IndRecordText(const std::map<int, std::string>& fields) {
  std::string text;
  for (int f = 0; f < 26; ++f) {
    if (f != 0) text += "|";
    const auto it = fields.find(f);
    if (it != fields.end()) text += it->second;
  }
  return text;
}

struct IndReference {
  // Word and its postings (record numbers, ascending).
  std::vector<std::pair<std::string, std::vector<std::uint32_t>>> words;
  // Reference text of record 1, 2, ... (slot table 13).
  std::vector<std::string> texts;
  std::uint16_t format = 0x0102;
  std::map<std::size_t, std::uint32_t> countOverride;
  std::map<std::size_t, std::uint32_t> offsetOverride;

  AddressFileWriter Build() const {
    AddressFileWriter w;
    Fill(w, 0);
    w.Build();
    // The character table is the first section: its place is known now.
    Fill(w, w.OffsetOf(1008));
    w.Build();
    return w;
  }

 private:
  void Fill(AddressFileWriter& w, std::uint32_t base) const {
    w.format = format;
    std::vector<std::string> keys;
    for (const auto& [word, postings] : words) keys.push_back(word);
    w.SetIndex(0, BuildKeyIndex(keys.empty() ? std::vector<std::string>{"$"} : keys, 5));
    std::vector<std::uint32_t> ids;
    ByteVector records;
    for (std::size_t i = 0; i < words.size(); ++i) {
      const auto& postings = words[i].second;
      std::uint32_t offset = static_cast<std::uint32_t>(ids.size() * 4);
      std::uint32_t count = static_cast<std::uint32_t>(postings.size());
      if (countOverride.count(i) != 0) count = countOverride.at(i);
      if (offsetOverride.count(i) != 0) offset = offsetOverride.at(i);
      ids.insert(ids.end(), postings.begin(), postings.end());
      Append(records, U32s({0, count, offset, 0}));
    }
    if (keys.empty()) Append(records, U32s({0, 0, 0, 0}));
    LookupStrings strings;
    for (const std::string& text : texts) strings.Add(base, text);
    w.Section(1008) = strings.characters;
    w.Section(1012) = U32s(ids);
    w.Section(1020) = strings.slots;
    w.Section(1040) = records;
  }
};

// The file written to a temporary folder and opened (no preloading).
struct OpenedIndReference {
  OpenedIndReference(const IndReference& r, const std::string& name)
      : heap(1 << 24, "ind reference"), ref(&heap) {
    path = files.Write(name, r.Build().Image());
    ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
    file = std::make_unique<AddressDatabaseFile>(&heap, ref.Get(), path.c_str(), 0,
                                                 FormatVersionRange{2, 2816}, false, false,
                                                 false, 20u, "1;ENG");
  }
  TempFiles files;
  ZBRL::HeapManager heap;
  ZBRL::DatabaseFileRef ref;
  std::string path;
  std::unique_ptr<AddressDatabaseFile> file;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_INDREFERENCEWRITER_H
