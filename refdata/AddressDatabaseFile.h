// AddressDatabaseFile: the file object of a country's BATCH_INTERACTIVE,
// FASTCOMPLETION or CERTIFIED database, of the CASS address files and of
// "AUS5C2.MD": a 12,288-byte header block, three keyed-index descriptors and
// 22 tables.
//
// Tables (1-based): 1-9 the three indexes (first-level, second-level, check
// table each); 10 characters (by offset); 11 ids (4 bytes, start 0); 12
// reference bytes; 13-15 lookup slots (8 bytes, start 1); 16-18 key records
// (16 bytes); 19 id records (16 bytes); 20 reference records below format
// 2816 (16 bytes), 21 from 2816 on (20 bytes); 22 the trailing section.
//
// The constructor reads and checks the header (status 0, 6 or 7, or the
// input status), makes the preload plan (index tables first, as many as fit
// into the share of the file size) and copies the planned tables.
//
// Thread-safety: see DatabaseFileBase.

#ifndef QV_REFDATA_ADDRESSDATABASEFILE_H
#define QV_REFDATA_ADDRESSDATABASEFILE_H

#include <cstdint>

#include "refdata/DatabaseFileBase.h"
#include "refdata/DatabaseFileNames.h"

namespace QV {

struct AddressFileHeader {
  std::uint16_t formatVersion = 0;  // F, offset 2
  std::uint16_t layoutVersion = 0;  // L, offset 4
  std::uint8_t versionDigits[7] = {};  // bytes 112-118
  char languageList[60] = {};          // offset 120, 59 bytes
  std::uint8_t encodingByte = 0;       // offset 315 (the text charset choice)
  // The reference settings that the country processors read.
  std::uint16_t referenceVersion = 0;   // offset 6
  std::uint16_t tokenScheme = 0;        // offset 8
  std::uint8_t optionByte1 = 0;         // offset 99
  std::uint8_t shortestPostalCode = 0;  // offset 100 (characters)
  std::uint16_t matchOptionFlags = 0;   // offset 101
  std::uint16_t candidateRules = 0;     // offset 103
  std::uint8_t minKeyLength = 0;        // offset 109
  std::uint8_t maxKeyLength = 0;        // offset 110
  std::uint8_t optionByte5 = 0;         // offset 119 (house-number order)
  char wordList[129] = {};              // offset 179, 128 bytes of UTF-8
  std::uint8_t longestPostalCode = 0;   // offset 302 (characters)
  std::uint8_t extraBytes[8] = {};      // offsets 307-314 (extra byte 1: street format)
  std::uint8_t referenceQuality = 0;    // offset 316
  std::uint8_t optionByte6 = 0;         // offset 317
  std::uint8_t extraByte9 = 0;          // offset 318
  std::uint8_t referenceOptionByte = 0; // offset 536 (the Canadian data's option flag)
  std::uint32_t extraValue = 0;         // offset 610
  std::uint16_t elementOptions = 0;     // offset 678
  std::uint16_t referenceKindFlags = 0; // offset 680
  std::uint16_t kindFlags2 = 0;         // offset 682
  std::uint32_t referenceFlags = 0;     // offset 684
  std::uint32_t kindValue = 0;          // offset 688
  std::uint8_t elementOptionByte = 0;   // offset 692
  // The country's reference tables of the header block, one group from
  // offset 2000: the data variant, the street-level and locality-level
  // modes, the presence byte of the delivery-type table, the
  // delivery-service words ('|'-separated UTF-8) and the type masks of the
  // element codes (type n of a kind uses mask n - 1).
  std::uint8_t dataVariant = 0;            // offset 2000
  std::uint8_t streetLevelMode = 0;        // offset 2001
  std::uint8_t localityLevelMode = 0;      // offset 2002
  std::uint8_t deliveryTypesPresent = 0;   // offset 2003
  char deliveryServiceWords[129] = {};     // offset 2004, 128 bytes of UTF-8
  static constexpr int kTypeMaskCount = 153;
  // Offset 2132, 153 words: 5 province, 5 locality, 20 delivery-service
  // (the delivery-type table), 15 street, 9 building, 99 sub-building.
  std::uint32_t typeMasks[kTypeMaskCount] = {};
  std::uint8_t dataDate[3] = {};       // offset 319: day, month, year - 2000
  std::uint8_t releaseDate[3] = {};    // offset 322
  char versionText[65] = {};           // offset 614
  std::uint32_t sections[14] = {};     // S1000 to S1052
  std::uint32_t counts[8] = {};        // C1056 to C1084
  std::uint32_t length1144 = 0;
  std::uint32_t length1148 = 0;
  std::uint32_t fileSize1152 = 0;
  std::uint8_t digest[16] = {};  // offset 12256
  std::uint32_t checksum = 0;    // offset 12284
  // Two more words of the matching settings, after the match-option flags
  // and the candidate rules: the outcome options (bit 0x4 switches the
  // candidate-set passes of the result lists on) and the postal key form
  // (a British file keys its streets under wildcard postcode scopes when it
  // is above 5).
  std::uint16_t outcomeOptions = 0;  // offset 105
  std::uint16_t postalKeyForm = 0;   // offset 107

  // S and C by their header offset (1000..1052, 1056..1084).
  std::uint32_t S(int offset) const { return sections[(offset - 1000) / 4]; }
  std::uint32_t C(int offset) const { return counts[(offset - 1056) / 4]; }
};

class AddressDatabaseFile : public DatabaseFileBase {
 public:
  static constexpr int kTableCount = 22;
  static constexpr int kIndexCount = 3;

  // `languageList`: the country's built-in LanguageList text (null: empty).
  AddressDatabaseFile(ZBRL::Allocator* preload, ZBRL::DatabaseFile* file, const char* path,
                      std::int32_t inputStatus, FormatVersionRange range, bool preload_,
                      bool full, bool memoryMapped, std::uint32_t partialShare,
                      const char* languageList);
  ~AddressDatabaseFile() override { ReleaseTables(); }

  const AddressFileHeader& Header() const { return m_header; }
  // The header's language list once it was read, else the built-in one.
  const char* GetLanguageList() const;
  // The three-letter code of language n (1-9) as a Latin-1 string on
  // `allocator`, or the empty string.
  UniString GetLanguageCode(ZBRL::Allocator* allocator, std::uint32_t n) const;

 private:
  std::int32_t ReadHeader(std::int32_t inputStatus, FormatVersionRange range, bool preload,
                          bool full, std::uint32_t share, TablePlacement* placements);

  AddressFileHeader m_header;
  char m_builtInLanguages[60] = {};
  TableSlot m_tables[kTableCount];
  KeyIndex m_indexes[kIndexCount];
};

}  // namespace QV

#endif  // QV_REFDATA_ADDRESSDATABASEFILE_H
