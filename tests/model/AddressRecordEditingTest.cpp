// AddressRecord entry editing: list texts, Street levels, Locality marks,
// dropping and removing entries, and the formatted-line query.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/AddressRecord.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;

// Changes entries that already exist: it sets texts and levels, marks one Locality entry, and
// drops or removes entries under various conditions. What matters throughout is which index an
// entry has afterwards, since some operations empty an entry in place while others close the gap
// and shift the later ones down. Texts and attributes written beforehand identify the survivors.
// The final test feeds whole sets of formatted lines to a yes-or-no query.
class EditTest : public QV::ModelTesting::RecordFixture {};

TEST_F(EditTest, ListTextSplitsIntoWords) {
  r.AddLocalityEntry(0);
  // The text is cut at the hyphen and the spaces into three words, and the separators are kept
  // beside them. The double space sits before the third word, which lets JoinText give back the
  // exact input.
  r.SetLocalityElementListText(0, 1, Make(u"Saint-Denis  Nord"));
  const ElementItemList& list = r.GetLocalityElementList(0, 1);
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(Text(list.Item(2).before), u"  ");
  EXPECT_EQ(Text(list.JoinText()), u"Saint-Denis  Nord");
  // Setting a text replaces the old words. This one consists of separators alone, so the list ends
  // up empty, and the reference taken above still sees the change.
  r.SetLocalityElementListText(0, 1, Make(u" - "));
  EXPECT_EQ(list.Count(), 0u);
  r.SetResidueElementListText(3, 0, Make(u"spare"));  // past the count: the spare entry
  EXPECT_EQ(r.GetResidueCount(), 0u);
  EXPECT_EQ(Text(r.residueEntries.Spare().List(0).JoinText()), u"spare");
}

TEST_F(EditTest, SetStreetLevel) {
  r.AddStreetEntry(0x80000002u, 0, 0);
  r.AddStreetEntry(0, 0, 0);
  // The old level bit 0x2 gives way to the bit of level 4, 0x8, while the top bit is kept.
  r.SetStreetLevel(0, 4);
  EXPECT_EQ(r.GetStreetLevelFlags(0), 0x80000008u);
  // A level above 6 is held to 6, whose bit is 0x20.
  r.SetStreetLevel(1, 9);
  EXPECT_EQ(r.GetStreetLevelFlags(1), 0x20u);
  // Reading index 2 back gives 0, so this setter does not write the spare entry, unlike the plain
  // flag setter.
  r.SetStreetLevel(2, 1);  // no such entry
  EXPECT_EQ(r.GetStreetLevelFlags(2), 0u);
}

TEST_F(EditTest, LocalityMarkByLevel) {
  for (std::uint32_t flags : {0x1u, 0x2u, 0x2u}) r.AddLocalityEntry(flags);
  // The value 7 is neither of the two marks, so an untouched entry can be told from a marked one.
  for (std::uint64_t i = 0; i < 3; ++i) r.localityEntries[i].fields.localityFlag = 7;
  // True stores 0 and false stores 1. Of the two entries with 0x2 just the first is changed.
  r.SetLocalityMarkByLevel(0x2, true);
  EXPECT_EQ(r.localityEntries[0].fields.localityFlag, 7);
  EXPECT_EQ(r.localityEntries[1].fields.localityFlag, 0);
  EXPECT_EQ(r.localityEntries[2].fields.localityFlag, 7);
  r.SetLocalityMarkByLevel(0x1, false);
  EXPECT_EQ(r.localityEntries[0].fields.localityFlag, 1);
}

TEST_F(EditTest, LocalityMarkNeverTargetsIndex255) {
  // Entries 255 and 256 carry the searched flag. As 255 is also the search's result for no match,
  // a first match there is dropped, and the search does not move on to 256.
  for (int i = 0; i < 257; ++i) r.AddLocalityEntry(i >= 255 ? 0x2u : 0u);
  r.SetLocalityMarkByLevel(0x2, false);  // first match at 255 reads as "not found"
  EXPECT_EQ(r.localityEntries[255].fields.localityFlag, 0);
  EXPECT_EQ(r.localityEntries[256].fields.localityFlag, 0);
  // With a match at 254 the result is an ordinary index again, and the mark is written.
  r.SetLocalityLevelFlags(254, 0x2);
  r.SetLocalityMarkByLevel(0x2, false);
  EXPECT_EQ(r.localityEntries[254].fields.localityFlag, 1);
  EXPECT_EQ(r.localityEntries[255].fields.localityFlag, 0);
}

TEST_F(EditTest, DropEntries) {
  for (std::uint32_t flags : {0x1u, 0x2u, 0x4u}) r.AddLocalityEntry(flags);
  // Dropping an entry from the middle empties it in place, so the later entries keep their indexes
  // and the count stays at 3.
  r.DropLocalityEntry(1);
  EXPECT_EQ(r.GetLocalityCount(), 3u);
  EXPECT_EQ(r.GetLocalityLevelFlags(1), 0u);
  // Dropping the last entry shortens the array by one. The emptied entry 1 stays although it is
  // now the last, and the capacity is kept.
  r.DropLocalityEntry(2);
  EXPECT_EQ(r.GetLocalityCount(), 2u);
  EXPECT_EQ(r.localityEntries.Capacity(), 3u);
  r.DropLocalityEntry(5);
  EXPECT_EQ(r.GetLocalityCount(), 2u);
  // Entry 1 has no level flags left, yet pruning does not take it away.
  r.PruneLocalityEntries();
  EXPECT_EQ(r.GetLocalityCount(), 2u);
  r.AddProvinceEntry(0x1);
  r.DropProvinceEntry(0);
  EXPECT_EQ(r.GetProvinceCount(), 0u);
}

TEST_F(EditTest, RemoveEmptyResidueEntries) {
  const std::u16string texts[] = {u"\r\n", u"keep", u"\n", u"\r", u" ", u""};
  for (const std::u16string& t : texts) {
    const std::uint64_t i = r.AddResidueEntry(0, 0);
    // Stores the original index, so that the survivors can be recognised after they have moved.
    r.SetResidueAttr1(i, static_cast<std::uint32_t>(i));
    // The text is appended as one raw value. The text setter would split it into words and lose
    // line breaks or blanks that stand alone.
    r.GetResidueElementList(i, 2).AppendValue(Make(t), 0, 0);
  }
  // Entries holding nothing or a bare line break go, while a single space counts as content. Of
  // the six, numbers 1 and 4 remain and move to 0 and 1.
  r.RemoveEmptyResidueEntries();
  ASSERT_EQ(r.GetResidueCount(), 2u);
  EXPECT_EQ(Text(r.GetResidueElementList(0, 2).JoinText()), u"keep");
  EXPECT_EQ(r.GetResidueAttr1(0), 1u);
  EXPECT_EQ(Text(r.GetResidueElementList(1, 2).JoinText()), u" ");
  EXPECT_EQ(r.GetResidueAttr1(1), 4u);
}

TEST_F(EditTest, RemoveProvinceEntriesWithoutLevel) {
  for (std::uint32_t flags : {0x0u, 0x1u, 0x0u, 0x2u, 0x80000000u}) r.AddProvinceEntry(flags);
  // Marks the entry at index 3, which has to arrive at index 1 together with its text.
  r.SetProvinceElementListText(3, 1, Make(u"Second"));
  // Removal goes by flags of zero, not by the lack of a level number: the entry with the top bit
  // alone stays.
  r.RemoveProvinceEntriesWithoutLevel();
  ASSERT_EQ(r.GetProvinceCount(), 3u);
  EXPECT_EQ(r.GetProvinceLevelFlags(0), 0x1u);
  EXPECT_EQ(r.GetProvinceLevelFlags(1), 0x2u);
  EXPECT_EQ(Text(r.GetProvinceElementList(1, 1).JoinText()), u"Second");
  EXPECT_EQ(r.GetProvinceLevelFlags(2), 0x80000000u);
  AddressRecord only(region_.get());
  only.AddProvinceEntry(0);
  only.RemoveProvinceEntriesWithoutLevel();
  EXPECT_EQ(only.GetProvinceCount(), 0u);
}

TEST_F(EditTest, ClearFormattedAddressLines) {
  for (int i = 0; i < 3; ++i) {
    r.AddFormattedAddressLineEntry(0, 0);
    r.GetFormattedAddressLineElementList(i, 0).AppendValue(Make(u"line"), 0, 0);
  }
  r.AddRecipientLineEntry(0, 0);
  // The entries go but the array keeps its room for three, and the recipient line is not affected.
  r.ClearFormattedAddressLines();
  EXPECT_EQ(r.GetFormattedAddressLineCount(), 0u);
  EXPECT_EQ(r.formattedAddressLineEntries.Capacity(), 3u);
  EXPECT_EQ(r.GetRecipientLineCount(), 1u);
}

TEST_F(EditTest, HasExtraFormattedLines) {
  struct Case {
    std::vector<std::u16string> lines;
    bool expected;
  } cases[] = {
      {{u"a1", u"a2", u"a3", u"a4", u"a5", u"France"}, false},
      {{u"a1", u"a2", u"a3", u"a4", u"a5", u"Paris"}, true},
      {{u"a1", u"a2", u"a3", u"a4", u"Paris"}, false},
      {{u"a1", u"a2", u"a3", u"", u"Lyon"}, true},
      {{u"a1", u"a2", u"a3", u"", u"ABC"}, false},
      {{u"a1", u"a2", u"Lyon"}, false},
      {{u"a1", u"a2", u"a3", u"a4", u"a5", u"FRANCE CEDEX"}, true},
      {{u"a1", u"a2", u"a3", u"a4", u"a5", u"\u0160kofja"}, true},
      // Only lines 1 to 9 are looked at.
      {{u"a1", u"a2", u"a3", u"a4", u"a5", u"a6", u"a7", u"a8", u"Paris"}, true},
      {{u"a1", u"a2", u"a3", u"a4", u"a5", u"a6", u"a7", u"a8", u"a9", u"Paris"}, false},
  };
  for (const Case& c : cases) {
    AddressRecord lines(region_.get());
    for (const std::u16string& line : c.lines) {
      const std::uint64_t i = lines.AddFormattedAddressLineEntry(0, 0);
      // Appending keeps each line as one value, and an empty text still takes up its line, so the
      // positions stay as listed.
      lines.GetFormattedAddressLineElementList(i, 0).AppendValue(Make(line), 0, 0);
    }
    EXPECT_EQ(lines.HasExtraFormattedLines(), c.expected)
        << std::string(c.lines.back().begin(), c.lines.back().end());
  }
}

}  // namespace
