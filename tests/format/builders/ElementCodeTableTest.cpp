// The element codes of the line templates.
#include <gtest/gtest.h>

#include "format/builders/ElementCodeTable.h"

namespace QV {
namespace {

TEST(ElementCodeTableTest, CodesWithoutBuilder) {
  EXPECT_EQ(ElementCodeOf(0).builder, ElementBuilderId::kNone);
  EXPECT_EQ(ElementCodeOf(118).builder, ElementBuilderId::kNone);
  EXPECT_EQ(ElementCodeOf(0xFFFFFFFF).builder, ElementBuilderId::kNone);
  EXPECT_EQ(ElementCodeOf(115).builder, ElementBuilderId::kNewEmptyList);
}

TEST(ElementCodeTableTest, FamiliesDifferOnlyInTheirLevelMask) {
  struct Family {
    std::uint32_t first;
    std::uint32_t masks[4];
    int size;
  };
  const Family families[] = {
      {2, {1, 2, 4, 8}, 4}, {47, {1, 2, 4, 8}, 4}, {16, {1, 2, 4}, 3}, {21, {1, 2, 4}, 3}};
  for (const Family& f : families) {
    for (int k = 0; k < f.size; ++k) {
      const ElementCode& e = ElementCodeOf(f.first + k);
      EXPECT_EQ(e.builder, ElementCodeOf(f.first).builder) << f.first + k;
      ASSERT_EQ(e.maskCount, 1) << f.first + k;
      EXPECT_EQ(e.masks[0], f.masks[k]) << f.first + k;
    }
  }
  const ElementCode& slash = ElementCodeOf(30);
  const ElementCode& hyphen = ElementCodeOf(31);
  EXPECT_EQ(slash.builder, hyphen.builder);
  EXPECT_EQ(BuilderSeparatorText(slash.separator), "/");
  EXPECT_EQ(BuilderSeparatorText(hyphen.separator), "-");
}

TEST(ElementCodeTableTest, SelectedRows) {
  const ElementCode& c10 = ElementCodeOf(10);
  EXPECT_EQ(c10.builder, ElementBuilderId::kStreetName);
  EXPECT_TRUE(c10.looksUpStreet);
  EXPECT_EQ(c10.masks[0], 1u);
  EXPECT_TRUE(ElementCodeOf(13).looksUpStreet);
  EXPECT_EQ(ElementCodeOf(13).masks[0], 2u);
  EXPECT_FALSE(ElementCodeOf(11).looksUpStreet);

  const ElementCode& c37 = ElementCodeOf(37);
  EXPECT_EQ(c37.maskCount, 3);
  EXPECT_EQ(c37.masks[2], 1u);
  EXPECT_EQ(ElementCodeOf(54).masks[1], 0x100000u);
  EXPECT_EQ(ElementCodeOf(56).separator, BuilderSeparator::kCommaSpace);
  EXPECT_EQ(BuilderSeparatorText(ElementCodeOf(58).separator), " - ");
  EXPECT_EQ(ElementCodeOf(93).masks[1], 0x80u);
  EXPECT_EQ(ElementCodeOf(117).builder, ElementBuilderId::kAllStreetsOrBuildings);
  EXPECT_EQ(ElementCodeOf(117).form, 2);
  EXPECT_EQ(BuilderSeparatorText(BuilderSeparator::kNone), "");
}

}  // namespace
}  // namespace QV
