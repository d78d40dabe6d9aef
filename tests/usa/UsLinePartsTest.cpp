// The part records of the US line scans: emptiness, clearing, destruction.

#include <gtest/gtest.h>

#include <string>

#include "text/UniStringTestSupport.h"
#include "usa/UsLineParts.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Fills single slots of the part records and checks which of them count as content, what Clear
// keeps, and what the destructors hand back. Each test declares its TestAllocator before the
// records, so the allocator outlives them and its block count can show a leak.
TEST(UsLinePartsTest, LinePartsIgnoreRemarkAndOrdinalVariants) {
  TestAllocator allocator;
  UsLineParts line(&allocator);
  EXPECT_TRUE(line.IsEmpty());
  for (std::size_t ignored : {UsLineParts::kLineRemark, UsLineParts::kStreetNameOrdinalDigits,
                              UsLineParts::kStreetNameOrdinalWords}) {
    line[ignored].AssignCString("X");
  }
  EXPECT_TRUE(line.IsEmpty());
  for (std::size_t slot = 0; slot < UsLineParts::kCount; ++slot) {
    UsLineParts one(&allocator);
    one[slot].AssignCString("X");
    // The ignored slots are written as plain numbers here, so a change in slot order fails even if
    // the named constants move with it.
    const bool ignored = slot == 8 || slot == 13 || slot == 14;
    EXPECT_EQ(one.IsEmpty(), ignored) << slot;
  }
}

TEST(UsLinePartsTest, UnitPartsIgnoreLongDesignators) {
  TestAllocator allocator;
  UsUnitParts units(&allocator);
  for (std::size_t e = 0; e < UsUnitParts::kEntryCount; ++e) {
    units.Entry(e, UsUnitParts::kStdDesignatorLong).AssignCString("APARTMENT");
  }
  EXPECT_TRUE(units.IsEmpty());
  // One filled field in a later entry is enough, so IsEmpty may not stop at entry 0.
  units.Entry(2, UsUnitParts::kExtra).AssignCString("1");
  EXPECT_FALSE(units.IsEmpty());
}

TEST(UsLinePartsTest, UnitClearKeepsBlocksAndClearsFlags) {
  TestAllocator allocator;
  UsUnitParts units(&allocator);
  // Sixty characters put this number on the heap; with a shorter text there might be no block for
  // Clear to keep.
  units.Entry(1, UsUnitParts::kNumber).AssignCString(std::string(60, '9').c_str());
  units.m_abDesignatorAbbreviated[2] = 1;
  units.m_bHashUnit = units.m_bPairedUnits = units.m_bFloorFound = 1;
  units.Clear();
  EXPECT_TRUE(units.IsEmpty());
  EXPECT_EQ(units.Entry(1, UsUnitParts::kStdDesignatorLong).GetLength(), 0);
  EXPECT_NE(units.Entry(1, UsUnitParts::kNumber).GetHeapBlock(), nullptr);
  // Each of the four flags was 1 before Clear, so a sum of 0 shows that all were reset.
  EXPECT_EQ(units.m_abDesignatorAbbreviated[2] + units.m_bHashUnit + units.m_bPairedUnits +
                units.m_bFloorFound,
            0);
  EXPECT_EQ(allocator.BlockCount(), 1u);
}

TEST(UsLinePartsTest, DestructionGivesBackEveryBlock) {
  TestAllocator allocator;
  {
    UsAltLineParts alt(&allocator);
    UsScanWorkParts work(&allocator);
    UsBoxParts box(&allocator);
    // Constructing the records takes no memory; a block appears once a text needs one.
    EXPECT_EQ(allocator.Allocations(), 0);
    alt[11].AssignCString(std::string(55, 'A').c_str());
    work.m_trailing[4].AssignCString(std::string(70, 'B').c_str());
    EXPECT_EQ(allocator.BlockCount(), 2u);
  }
  // The inner scope has ended, so the destructors have run while the allocator is still alive to
  // be asked.
  EXPECT_EQ(allocator.BlockCount(), 0u);
}

}  // namespace
}  // namespace QV
