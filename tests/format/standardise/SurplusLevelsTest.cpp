/*
 * Checks how entries that repeat a level are moved out of a record. The first locality or province
 * of a level stays, and later ones of the same level become residue entries that hold their text,
 * as long as there is room. Each test fills the record through the helpers, calls Run once and
 * then compares counts, order and text on both sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/standardise/ResultStandardizer.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::RecordFixture;
using ModelTesting::Text;

class SurplusLevelsTest : public RecordFixture {
 protected:
  // Element 1 takes the name and element 6 an optional second text, so a test can check that a
  // moved entry takes more than its name along.
  void Locality(std::uint32_t level, const std::u16string& name,
                const std::u16string& extra = u"") {
    const std::uint64_t i = r.AddLocalityEntry(level);
    r.SetLocalityElementListText(i, 1, Make(name, region_.get()));
    if (!extra.empty()) r.SetLocalityElementListText(i, 6, Make(extra, region_.get()));
  }
  void Province(std::uint32_t level, const std::u16string& name) {
    const std::uint64_t i = r.AddProvinceEntry(level);
    r.SetProvinceElementListText(i, 1, Make(name, region_.get()));
  }
  std::u16string Residue(std::uint64_t i) {
    return Text(r.GetResidueElementList(i, 0).JoinText());
  }
  // Attaches the record without any ResultRecordWords, so this step has to work from the record
  // and the country alone.
  void Run() {
    ResultStandardizer s(region_.get());
    s.AttachRecord(&r, Country::kDEU);
    s.MoveSurplusLevelsToResidue();
  }
};

TEST_F(SurplusLevelsTest, OneEntryPerLevelStays) {
  Locality(0x1, u"Berlin");
  Locality(0x2, u"Mitte");
  Run();
  EXPECT_EQ(r.GetLocalityCount(), 2u);
  EXPECT_EQ(r.GetResidueCount(), 0u);
}

TEST_F(SurplusLevelsTest, SecondLocalityOfALevelBecomesResidue) {
  Locality(0x1, u"Berlin");
  Locality(0x1, u"Potsdam", u"Babelsberg");
  Run();
  ASSERT_EQ(r.GetLocalityCount(), 1u);
  EXPECT_EQ(Text(r.GetLocalityElementList(0, 1).JoinText()), u"Berlin");
  ASSERT_EQ(r.GetResidueCount(), 1u);
  EXPECT_EQ(Residue(0), u"Potsdam Babelsberg");
  EXPECT_EQ(r.GetResidueLevelFlags(0), 0x80000000u);
  // The joined text has two words, so a count of three means that the blank between them is an
  // item too.
  EXPECT_EQ(r.GetResidueElementList(0, 0).Count(), 3u);
}

// A takes level 1, so B and D are surplus, while C is the first of level 2. Removing B shifts C
// and D down by one index, and a loop that ignored this would skip an entry.
TEST_F(SurplusLevelsTest, MovedLocalitiesThatAreNotLastLeaveTheRecord) {
  // Entries without level bits count as level 1.
  Locality(0, u"A");
  Locality(0, u"B");
  Locality(0x2, u"C");
  Locality(0x1, u"D");
  Run();
  ASSERT_EQ(r.GetLocalityCount(), 2u);
  EXPECT_EQ(Text(r.GetLocalityElementList(0, 1).JoinText()), u"A");
  EXPECT_EQ(Text(r.GetLocalityElementList(1, 1).JoinText()), u"C");
  ASSERT_EQ(r.GetResidueCount(), 2u);
  EXPECT_EQ(Residue(0), u"B");
  EXPECT_EQ(Residue(1), u"D");
}

// Two surplus neighbours in a row test the same shift: Sachsen slides into the place of Hessen and
// must still be found. The residue keeps the record order.
TEST_F(SurplusLevelsTest, ProvincesMoveInRecordOrderAndCompact) {
  Province(0x1, u"Bayern");
  Province(0x1, u"Hessen");
  Province(0x1, u"Sachsen");
  Run();
  ASSERT_EQ(r.GetProvinceCount(), 1u);
  EXPECT_EQ(Text(r.GetProvinceElementList(0, 1).JoinText()), u"Bayern");
  ASSERT_EQ(r.GetResidueCount(), 2u);
  EXPECT_EQ(Residue(0), u"Hessen");
  EXPECT_EQ(Residue(1), u"Sachsen");
}

TEST_F(SurplusLevelsTest, NothingMovesBeyondSixResidueEntries) {
  // Five entries leave room for one more. Localities are served before provinces, so B gets the
  // place, and C and Q stay although their levels are taken.
  for (int k = 0; k < 5; ++k) r.AddResidueEntry(0x80000000u, 0);
  Locality(0x1, u"A");
  Locality(0x1, u"B");
  Locality(0x1, u"C");
  Province(0x1, u"P");
  Province(0x1, u"Q");
  Run();
  // One Locality fits; the other surplus entries stay where they are, so no
  // text is lost behind a seventh, hidden Residue entry.
  EXPECT_EQ(r.GetResidueCount(), 6u);
  EXPECT_EQ(Residue(5), u"B");
  ASSERT_EQ(r.GetLocalityCount(), 2u);
  EXPECT_EQ(Text(r.GetLocalityElementList(1, 1).JoinText()), u"C");
  ASSERT_EQ(r.GetProvinceCount(), 2u);
  EXPECT_EQ(Text(r.GetProvinceElementList(1, 1).JoinText()), u"Q");
}

}  // namespace
}  // namespace QV
