// The reference settings of a main file's header and the records of the
// processor fixtures: id records, reference records of both forms with
// their ids and texts, lookup strings and key records behind a key.

#include <gtest/gtest.h>

#include "DatabaseFileTestSupport.h"
#include "refdata/DatabaseTables.h"
#include "refdata/LookupString.h"
#include "support/refdb/ReferenceDataWriter.h"

namespace QV {
namespace {

// Adds nothing to the shared fixture, which supplies the temporary files, the heap and the open
// calls.
class ReferenceSettingsHeaderTest : public Testing::FileObjectFixture {};

// Nearly every field gets a value of its own, so a field read from a neighbour's offset shows up
// as a wrong number. Two-byte values have different halves, which also reveals a swapped byte
// order.
TEST_F(ReferenceSettingsHeaderTest, SettingsLieAtTheirOffsets) {
  Testing::ReferenceDataWriter w;
  Testing::ReferenceSettingsFields& s = w.settings;
  s.referenceVersion = 0x0102;
  s.tokenScheme = 0x0304;
  s.optionByte1 = 5;
  s.shortestPostalCode = 4;
  s.matchOptionFlags = 0x0607;
  s.candidateRules = 0x0809;
  s.outcomeOptions = 0x0A0B;
  s.postalKeyForm = 0x0C0D;
  s.minKeyLength = 3;
  s.maxKeyLength = 21;
  s.optionByte5 = 2;
  s.languageList = "1;DEU|2;ENG";
  s.wordList = "STRASSE|WEG";
  s.longestPostalCode = 7;
  // The values 10 to 17 run on into 18, 19 and 20 in the fields set below, so a shift by one byte
  // is noticed.
  for (int i = 0; i < 8; ++i) s.extraBytes[i] = static_cast<std::uint8_t>(10 + i);
  s.textCharset = 1;
  s.referenceQuality = 18;
  s.optionByte6 = 19;
  s.extraByte9 = 20;
  s.extraValue = 0x0A0B0C0D;
  s.elementOptions = 0x00C0;
  s.referenceKindFlags = 0x0041;
  s.kindFlags2 = 0x1234;
  s.referenceFlags = 0x00030000;
  s.kindValue = 0x55667788;
  s.elementOptionByte = 1;
  auto file = OpenAddress(w.Write(temp, "DEU5BI.MD"), kNone);
  ASSERT_EQ(file->GetStatus(), 0);
  const AddressFileHeader& h = file->Header();
  EXPECT_EQ(h.formatVersion, 2816);
  EXPECT_EQ(h.referenceVersion, 0x0102);
  EXPECT_EQ(h.tokenScheme, 0x0304);
  EXPECT_EQ(h.optionByte1, 5);
  EXPECT_EQ(h.shortestPostalCode, 4);
  EXPECT_EQ(h.matchOptionFlags, 0x0607);
  EXPECT_EQ(h.candidateRules, 0x0809);
  EXPECT_EQ(h.outcomeOptions, 0x0A0B);
  EXPECT_EQ(h.postalKeyForm, 0x0C0D);
  EXPECT_EQ(h.minKeyLength, 3);
  EXPECT_EQ(h.maxKeyLength, 21);
  EXPECT_EQ(h.optionByte5, 2);
  EXPECT_STREQ(h.languageList, "1;DEU|2;ENG");
  EXPECT_STREQ(h.wordList, "STRASSE|WEG");
  EXPECT_EQ(h.longestPostalCode, 7);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(h.extraBytes[i], 10 + i) << i;
  // The header keeps the raw byte 1, while GetTextEncoding reports 9 for it.
  EXPECT_EQ(h.encodingByte, 1);
  EXPECT_EQ(file->GetTextEncoding(), 9);
  EXPECT_EQ(h.referenceQuality, 18);
  EXPECT_EQ(h.optionByte6, 19);
  EXPECT_EQ(h.extraByte9, 20);
  EXPECT_EQ(h.extraValue, 0x0A0B0C0Du);
  EXPECT_EQ(h.elementOptions, 0x00C0);
  EXPECT_EQ(h.referenceKindFlags, 0x0041);
  EXPECT_EQ(h.kindFlags2, 0x1234);
  EXPECT_EQ(h.referenceFlags, 0x00030000u);
  EXPECT_EQ(h.kindValue, 0x55667788u);
  EXPECT_EQ(h.elementOptionByte, 1);
}

TEST_F(ReferenceSettingsHeaderTest, TextFieldsStayWithinTheirFields) {
  Testing::ReferenceDataWriter w;
  // Both texts are longer than their fields on purpose: 200 letters come back as 123 and 80 come
  // back as 59.
  w.settings.wordList = std::string(200, 'W');
  w.settings.languageList = std::string(80, 'L');
  w.settings.longestPostalCode = 5;
  auto file = OpenAddress(w.Write(temp, "DEU5BI.MD"), kNone);
  ASSERT_EQ(file->GetStatus(), 0);
  // The word list stops before the longest postal code at byte 302.
  EXPECT_EQ(std::string(file->Header().wordList), std::string(123, 'W'));
  // The postal code length must survive the word list that was too long in front of it.
  EXPECT_EQ(file->Header().longestPostalCode, 5);
  EXPECT_EQ(std::string(file->Header().languageList), std::string(59, 'L'));
}

// The reference tables lie in one group from byte 2000: four mode bytes,
// the delivery-service words and then 153 big-endian type masks.
TEST_F(ReferenceSettingsHeaderTest, ReferenceTablesLieInOneGroup) {
  Testing::ReferenceDataWriter w;
  Testing::ReferenceSettingsFields& s = w.settings;
  // The four modes take bytes 2000 to 2003 in this order, so the image checks below look at the
  // first and the last.
  s.dataVariant = 1;
  s.streetLevelMode = 2;
  s.localityLevelMode = 3;
  s.deliveryTypesPresent = 1;
  s.deliveryServiceWords = "PO BOX|GPO BOX";
  s.provinceTypeMasks[0] = 0x01020304;
  s.localityTypeMasks[0] = 0x11;
  s.deliveryTypeMasks[0] = 0x22;
  s.streetTypeMasks[0] = 0x33;
  s.buildingTypeMasks[0] = 0x44;
  // Index 98 is the last slot of this group and lands on mask 152, the last of the 153.
  s.subBuildingTypeMasks[98] = 0x55;
  const Testing::ByteVector& image = w.Build();
  // The raw image is checked before the file is read back, so an error that writer and reader
  // share cannot cancel itself out.
  EXPECT_EQ(image[2000], 1);
  EXPECT_EQ(image[2003], 1);
  // The words are 14 characters long, which gives the end at 2004 + 14 = 2018.
  EXPECT_EQ(std::string(image.begin() + 2004, image.begin() + 2018), "PO BOX|GPO BOX");
  // The first mask starts at 2132, 128 bytes after the words, with its highest byte first: 01 at
  // 2132 and 04 at 2135.
  EXPECT_EQ(image[2132], 0x01);
  EXPECT_EQ(image[2135], 0x04);
  auto file = OpenAddress(w.Write(temp, "AUS5BI.MD"), kNone);
  ASSERT_EQ(file->GetStatus(), 0);
  const AddressFileHeader& h = file->Header();
  EXPECT_EQ(h.dataVariant, 1);
  EXPECT_EQ(h.streetLevelMode, 2);
  EXPECT_EQ(h.localityLevelMode, 3);
  EXPECT_EQ(h.deliveryTypesPresent, 1);
  EXPECT_STREQ(h.deliveryServiceWords, "PO BOX|GPO BOX");
  // The reader sees one flat array. The first slots of the province, locality, delivery, street
  // and building groups are 0, 5, 10, 30 and 45; slot 98 of the sub-building group is 54 + 98 =
  // 152. Mask 1 was not set and must read 0.
  const std::pair<int, std::uint32_t> masks[] = {
      {0, 0x01020304}, {5, 0x11}, {10, 0x22}, {30, 0x33}, {45, 0x44}, {152, 0x55}, {1, 0}};
  for (const auto& [i, mask] : masks) EXPECT_EQ(h.typeMasks[i], mask) << i;
}

TEST_F(ReferenceSettingsHeaderTest, RecordsOfBothFormsAndTheirLookups) {
  // The calls and expectations are the same for both format numbers, so a difference in the record
  // layout must not be visible to the reader.
  for (std::uint16_t format : {std::uint16_t{2815}, std::uint16_t{2816}}) {
    Testing::ReferenceDataWriter w;
    w.file.format = format;
    // The data is built from the bottom up, because each record stores the numbers returned for
    // the ones it refers to: strings and reference record first, then the id record, then the key.
    const std::uint32_t street = w.AddLookupString(0, "HAUPTSTRASSE");
    const std::uint32_t place = w.AddLookupString(1, "BERLIN");
    const std::uint32_t record = w.AddReferenceRecord({7, 8}, {9, 10}, "1-21\xA4|S/N|");
    const std::uint32_t entry = w.AddIdRecord({street}, {place}, {record});
    const std::uint32_t key = w.AddKey(0, "10115", {12}, {entry});
    auto file = OpenAddress(w.Write(temp, "DEU5BI.MD"), kNone);
    ASSERT_EQ(file->GetStatus(), 0) << format;
    // This local hides the fixture's heap of the same name, which is why the heap is written as
    // this->tables in the rest of the loop.
    DatabaseTables tables{&this->tables, file.get(), nullptr};
    const IdRecord id = tables.ReadIdRecord(entry);
    ASSERT_EQ(id.count, 1u);
    // One buffer serves all the reads below; each read replaces the ids before it, so a value must
    // be checked before the next call.
    RangeBuffer<StoredId> ids(&this->tables, 1);
    tables.ReadIdList3(id, ids);
    ASSERT_EQ(ids.Count(), 1u);
    EXPECT_EQ(IdValue(ids[0]), record);
    const ReferenceRecord r = tables.ReadReferenceRecord(IdValue(ids[0]));
    EXPECT_EQ(r.idCount, 2u) << format;
    // The numbering runs against the order of the writer's arguments: list 2 holds the first
    // argument {7, 8} and list 1 the second, {9, 10}.
    tables.ReadReferenceIdList2(r, ids);  // the primary ids
    EXPECT_EQ(IdValue(ids[1]), 8u);
    tables.ReadReferenceIdList1(r, ids);  // the secondary ids
    EXPECT_EQ(IdValue(ids[0]), 9u);
    EXPECT_EQ(Testing::Narrow(tables.ReadReferenceText(r)), "1-21\xA4|S/N|");
    tables.ReadIdList1(id, ids);
    // Street and place strings have separate slot tables, 13 and 14, but share the characters in
    // table 10.
    EXPECT_EQ(Testing::Narrow(ReadLookupString(&this->tables, nullptr,
                                               file->View<LookupSlot>(13),
                                               file->View<std::uint8_t>(10), IdValue(ids[0]), 9)),
              "HAUPTSTRASSE");
    tables.ReadIdList2(id, ids);
    EXPECT_EQ(Testing::Narrow(ReadLookupString(&this->tables, nullptr,
                                               file->View<LookupSlot>(14),
                                               file->View<std::uint8_t>(10), IdValue(ids[0]), 9)),
              "BERLIN");
    const std::uint32_t found = file->Index(0).FindText(nullptr, Testing::Wide("10115"));
    EXPECT_EQ(found, key);
    const RecordBytes<16> k = file->View<RecordBytes<16>>(16).GetElement(nullptr, found);
    // In the 16-byte key record the count is at byte 4 and the offset of the linked list at byte
    // 12. Following that offset leads from the postal code back to the id record, which closes the
    // chain.
    EXPECT_EQ(k.U32(4), 1u);
    tables.ReadIds(k.U32(12), 1, ids);
    EXPECT_EQ(IdValue(ids[0]), entry);
  }
}

}  // namespace
}  // namespace QV
