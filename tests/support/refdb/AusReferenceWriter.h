// Writer of Australian certified reference fixtures: rows reached through
// the three key indexes of an address file.
//
//     QV::Testing::AusReferenceWriter w;
//     w.Add(0, "$2000SYDNEY", {"NSW;2000;SYDNEY"});   // key index 0
//     std::string path = w.Write(temp, "AUS5C1.MD");
//
// Layout: every row text goes into the character table (10); key index k
// has its slot table (13 + k, 8-byte records of big-endian file offset and
// length, numbered from 1) and its key-entry array (16 + k: 16 bytes, word
// 1 the row count, word 2 the byte offset of the first row id in the row-id
// table 11, stored as 0xFFFFFFFC when it is 0). A row text "" gets a slot of
// length 0; the id 0 can be listed with AddIds. An index of more than
// `largeIndexKeys` keys takes the large form of a national file, its key
// entries at the record numbers the index gives.
//
// Thread-safety: one writer per test.

#ifndef QV_TESTS_SUPPORT_REFDB_AUSREFERENCEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_AUSREFERENCEWRITER_H

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/RefDbWriter.h"

namespace QV::Testing {

class AusReferenceWriter {
 public:
  // The key entry of `key` in index k lists one new row per text.
  void Add(int k, const std::string& key, const std::vector<std::string>& rows) {
    std::vector<std::uint32_t> ids;
    for (const std::string& row : rows) {
      m_rows[k].push_back(row);
      ids.push_back(static_cast<std::uint32_t>(m_rows[k].size()));
    }
    AddIds(k, key, ids);
  }
  // A row of index k under no key yet; returns its id.
  std::uint32_t AddRow(int k, const std::string& row) {
    m_rows[k].push_back(row);
    return static_cast<std::uint32_t>(m_rows[k].size());
  }
  // The key entry lists the given row ids of index k as they stand.
  void AddIds(int k, const std::string& key, const std::vector<std::uint32_t>& ids) {
    m_keys[k].push_back({key, ids});
  }

  AddressFileWriter& File() { return m_file; }

  // Above this many keys an index takes the large form (a national file);
  // smaller ones keep the one-level form of the fixtures, which takes
  // about n squared slots.
  static constexpr std::size_t kLargeIndexKeys = 4096;
  std::size_t largeIndexKeys = kLargeIndexKeys;

  // Lays the file out and returns its bytes.
  ByteVector& Build() {
    ByteVector ids;
    for (int k = 0; k < 3; ++k) {
      std::vector<std::string> keys;
      std::vector<ByteVector> entryOf;
      for (const Keyed& keyed : m_keys[k]) {
        keys.push_back(keyed.key);
        const std::uint32_t first = static_cast<std::uint32_t>(ids.size());
        for (std::uint32_t id : keyed.ids) Put32(ids, ids.size(), id);
        ByteVector entry(16, 0);
        Put32(entry, 4, static_cast<std::uint32_t>(keyed.ids.size()));
        Put32(entry, 8, first == 0 ? 0xFFFFFFFCu : first);
        Put32(entry, 12, 0xFFFFFFFCu);
        entryOf.push_back(std::move(entry));
      }
      ByteVector entries;
      if (keys.size() > largeIndexKeys) {
        // Key entries in the order the large index gives their keys; the
        // record numbers without a key list no row.
        LargeIndexTables large = BuildLargeKeyIndex(keys);
        entries.assign(static_cast<std::size_t>(large.recordCount) * 16, 0);
        for (std::size_t r = 0; r < large.recordCount; ++r) {
          Put32(entries, r * 16 + 8, 0xFFFFFFFCu);
          Put32(entries, r * 16 + 12, 0xFFFFFFFCu);
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
          std::memcpy(entries.data() + (large.recordOf[i] - 1) * 16, entryOf[i].data(), 16);
        }
        m_file.SetIndex(k, std::move(large.tables));
      } else {
        for (const ByteVector& entry : entryOf) Append(entries, entry);
        m_file.SetIndex(k, BuildKeyIndex(keys.empty() ? std::vector<std::string>{"#"} : keys, 5));
      }
      if (entries.empty()) entries.assign(16, 0);
      m_file.Section(1040 + 4 * k) = entries;
    }
    if (ids.empty()) ids.assign(4, 0);
    m_file.Section(1012) = ids;
    // The slots hold file offsets of the texts: lay the file out once to
    // learn where the character table starts, then fill them in.
    ByteVector characters;
    std::vector<std::uint32_t> at[3];
    for (int k = 0; k < 3; ++k) {
      for (const std::string& row : m_rows[k]) {
        at[k].push_back(static_cast<std::uint32_t>(characters.size()));
        Append(characters, TextBytes(row));
      }
    }
    if (characters.empty()) characters.push_back(0);
    m_file.Section(1008) = characters;
    for (int pass = 0; pass < 2; ++pass) {
      const std::uint32_t base = pass == 0 ? 0 : m_file.OffsetOf(1008);
      for (int k = 0; k < 3; ++k) {
        ByteVector slots;
        for (std::size_t i = 0; i < m_rows[k].size(); ++i) {
          Put32(slots, slots.size(), base + at[k][i]);
          Put32(slots, slots.size(), static_cast<std::uint32_t>(m_rows[k][i].size()));
        }
        if (slots.empty()) slots.assign(8, 0);
        m_file.Section(1020 + 4 * k) = slots;
      }
      m_file.Build();
    }
    return m_file.Image();
  }

  std::string Write(TempFiles& temp, const std::string& name) {
    Build();
    return m_file.Write(temp, name);
  }

 private:
  struct Keyed {
    std::string key;
    std::vector<std::uint32_t> ids;
  };
  std::vector<std::string> m_rows[3];
  std::vector<Keyed> m_keys[3];
  AddressFileWriter m_file;
};

// A written fixture opened as an address file object, with the heaps and
// the temporary folder it lives in; everything goes with the object.
class AusReferenceFile {
 public:
  // Writes the file as "AUS5C1.MD" and opens it, read through the block
  // cache (`preload` false) or from memory.
  const AddressDatabaseFile* Open(AusReferenceWriter& writer, bool preload) {
    const std::string path = writer.Write(m_temp, "AUS5C1.MD");
    m_ref = std::make_unique<ZBRL::DatabaseFileRef>(&m_files);
    ZBRL::DatabaseFile::Open(*m_ref, &m_files, path.c_str(), false, false, 16, 1);
    m_file = std::make_unique<AddressDatabaseFile>(&m_tables, m_ref->Get(), path.c_str(), 0,
                                                   FormatVersionRange{2, 2816}, preload, preload,
                                                   false, 20u, "1;ENG");
    return m_file.get();
  }

 private:
  TempFiles m_temp;
  ZBRL::HeapManager m_files{16 << 20, "Files"};
  ZBRL::HeapManager m_tables{16 << 20, "Tables"};
  std::unique_ptr<ZBRL::DatabaseFileRef> m_ref;
  std::unique_ptr<AddressDatabaseFile> m_file;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_AUSREFERENCEWRITER_H
