// A reference file for the free-form hint parser's tests: postal codes in
// the second key index (each with one key record naming one id, so that
// the postal-code look-up of an id set finds them), street and locality
// words in the first and third key index with their name lists, and the
// header bytes the hint parser reads.
//
//     QV::Testing::HintReference r;
//     r.postalCodes = {"12", "10115"};
//     r.streetWords = {{"MAIN", "OAK|MAIN|ELM\xA4S1|A2|B1"}};   // key, name list
//     std::string path = r.Build().Write(temp, "DEU5FC.MD");
//
// Keys are given as the look-up stores them: upper case, no blanks. Name
// lists are Latin-1 text (the header says so): names split by "|", U+00A4,
// then one type code per name.
#ifndef QV_TESTS_SUPPORT_REFDB_HINTREFERENCEWRITER_H
#define QV_TESTS_SUPPORT_REFDB_HINTREFERENCEWRITER_H

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/refdb/RefDbWriter.h"

namespace QV::Testing {

struct HintReference {
  std::vector<std::string> postalCodes;
  std::vector<std::pair<std::string, std::string>> streetWords;
  std::vector<std::pair<std::string, std::string>> localityWords;
  std::uint8_t shortestPostalCode = 0;  // header byte 100
  std::uint8_t longestPostalCode = 0;   // header byte 302
  std::uint16_t dataFlags = 0;          // header bytes 303-304
  bool latin1Names = true;              // header byte 315: Latin-1, else UTF-8

  AddressFileWriter Build() const {
    AddressFileWriter w;
    Fill(w, 0);
    w.Build();
    // The name pool is the first section: its place is known now.
    Fill(w, w.OffsetOf(1008));
    w.Build();
    return w;
  }

 private:
  static std::vector<std::string> Keys(const std::vector<std::pair<std::string, std::string>>& v) {
    std::vector<std::string> keys;
    for (const auto& [key, names] : v) keys.push_back(key);
    return keys;
  }
  void Fill(AddressFileWriter& w, std::uint32_t poolBase) const {
    w.headerBytes[100] = ByteVector{shortestPostalCode};
    w.headerBytes[315] = ByteVector{static_cast<std::uint8_t>(latin1Names ? 1 : 0)};
    w.headerBytes[302] = ByteVector{longestPostalCode, static_cast<std::uint8_t>(dataFlags >> 8),
                                    static_cast<std::uint8_t>(dataFlags)};
    w.SetIndex(0, BuildKeyIndex(streetWords.empty() ? std::vector<std::string>{"$"}
                                                    : Keys(streetWords), 1));
    if (!postalCodes.empty()) w.SetIndex(1, BuildKeyIndex(postalCodes, 1));
    if (!localityWords.empty()) w.SetIndex(2, BuildKeyIndex(Keys(localityWords), 1));
    // Id 0 (no linked record) for the postal codes, then one name id per word.
    std::vector<std::uint32_t> ids = {0};
    ByteVector pool;
    LookupStrings streetSlots, localitySlots;
    ByteVector streetEntries, localityEntries;
    const auto words = [&](const std::vector<std::pair<std::string, std::string>>& list,
                           LookupStrings& slots, ByteVector& entries) {
      for (std::size_t i = 0; i < list.size(); ++i) {
        const std::uint32_t offset = static_cast<std::uint32_t>(ids.size() * 4);
        ids.push_back(static_cast<std::uint32_t>(i + 1));  // the name slot of word i
        AddLookupText(slots.slots, pool, poolBase, list[i].second);
        Append(entries, U32s({0, 1, offset, 0}));
      }
    };
    words(streetWords, streetSlots, streetEntries);
    words(localityWords, localitySlots, localityEntries);
    w.Section(1008) = pool;
    w.Section(1012) = U32s(ids);
    w.Section(1020) = streetSlots.slots;
    w.Section(1028) = localitySlots.slots;
    w.Section(1040) = streetEntries;
    w.Section(1048) = localityEntries;
    ByteVector& records = w.Section(1044);
    records.clear();
    for (std::size_t i = 0; i < postalCodes.size(); ++i) {
      Append(records, U32s({0, 1, 0, 0}));  // head word, one id at offset 0, linked at 0
    }
  }
};

// The file of a HintReference written to a temporary folder and opened as
// an address database file (no preloading), for programs without a test
// fixture (benchmarks, fuzz targets).
struct OpenedHintReference {
  OpenedHintReference(const HintReference& r, const std::string& name)
      : heap(1 << 24, "hint reference"), ref(&heap) {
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

// Postal codes only.
inline AddressFileWriter HintReferenceFile(const std::vector<std::string>& postalCodes) {
  HintReference r;
  r.postalCodes = postalCodes;
  return r.Build();
}

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_HINTREFERENCEWRITER_H
