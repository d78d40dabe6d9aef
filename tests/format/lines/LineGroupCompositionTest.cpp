// The grouped address lines.
#include "../builders/BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/context/FormatRuleTables.h"
#include "format/lines/LineGroupComposition.h"

namespace QV {
namespace {

class LineGroupCompositionTest : public BuilderTesting::BuilderFixture {
 protected:
  std::u16string Line(std::uint64_t i) const {
    return ModelTesting::Text(r.GetFormattedAddressLineElementList(i, 0).JoinText());
  }
  std::u16string Group(const LineGroups &groups, int g) {
    groups.WriteGroup(g, out_);
    return Joined(out_);
  }
};

TEST_F(LineGroupCompositionTest, FiveLines) {
  const std::uint64_t contact = b.Contact(1, {{2, u"ANNA"}, {1, u"LEE"}, {9, u"ATTN"}});
  variants_.Set(kContactGroup, contact, 1);  // at most 3: written in form 2
  const std::uint64_t org = b.Organization(1, {{1, u"ACME"}, {4, u"SALES"}});
  variants_.Set(kOrganizationGroup, org, 1);
  const std::uint64_t unit = b.SubBuilding(1, {{2, u"APT"}});
  b.SubBuildingPart(unit, {{0, u"5"}});
  variants_.Set(kSubBuildingGroup, unit, 3);
  const std::uint64_t street = b.Street(1, {{2, u"MAIN ST"}});
  b.StreetPart(street, {{0, u"10"}});
  variants_.Set(kStreetGroup, street, 2);
  const std::uint64_t box = b.DeliveryService(1, {{1, u"CASE POSTALE"}});
  variants_.Set(kDeliveryServiceGroup, box, 1);
  const std::uint64_t rr = b.DeliveryService(2, {{1, u"RR"}});
  variants_.Set(kDeliveryServiceGroup, rr, 1);
  b.Locality(1, {{1, u"TOWN"}});
  const std::uint64_t district = b.Locality(2, {{1, u"NORTH"}});
  variants_.Set(kLocalityGroup, district, 1);

  EXPECT_EQ(AddGroupedLines(context_, r), 5u);
  ASSERT_EQ(r.GetFormattedAddressLineCount(), 5u);
  EXPECT_EQ(Line(0), u"ATTN ANNA LEE");
  EXPECT_EQ(Line(1),
            u"ACME SALES"
            u" "
            u"APT 5"
            u" "
            u"CASE POSTALE");
  EXPECT_EQ(Line(2), u"");
  EXPECT_EQ(Line(3), u"MAIN ST 10");
  EXPECT_EQ(Line(4), u"RR NORTH");
}

TEST_F(LineGroupCompositionTest, EmptyRecordStillGivesFiveLines) {
  EXPECT_EQ(AddGroupedLines(context_, r), 5u);
  EXPECT_EQ(r.GetFormattedAddressLineCount(), 5u);
  for (std::uint64_t i = 0; i < 5; ++i) EXPECT_EQ(Line(i), u"") << i;
}

// Contacts by position: 2 joins group 1; positions above 6 (or negative)
// count as 0 and join group 0; none is lost.
TEST_F(LineGroupCompositionTest, ContactPositions) {
  const char16_t *names[] = {u"A", u"B", u"C"};
  const std::int64_t positions[] = {0, 2, 9};
  for (int i = 0; i < 3; ++i) {
    const std::uint64_t c = b.Contact(1, {{1, names[i]}});
    r.SetContactTokenInfo1(c, positions[i]);
    variants_.Set(kContactGroup, c, 1);
  }
  LineGroups groups(region_.get());
  ComposeLineGroups(context_, groups);
  // Contact 0 advanced group 0 to slot 1; C is added to that slot.
  EXPECT_EQ(Group(groups, 0), u"A C");
  EXPECT_EQ(Group(groups, 1), u"B");
}

// More than six parts in a group run on in its last slot.
TEST_F(LineGroupCompositionTest, FullGroupAddsToLastSlot) {
  for (int i = 0; i < 8; ++i) {
    const std::uint64_t s = b.Street(1, {{2, i % 2 == 0 ? u"EVEN" : u"ODD"}});
    variants_.Set(kStreetGroup, s, 1);
  }
  LineGroups groups(region_.get());
  ComposeLineGroups(context_, groups);
  // Street entries are reported up to six.
  EXPECT_EQ(Group(groups, 3), u"EVEN ODD EVEN ODD EVEN ODD");

  LineGroups direct(region_.get());
  ElementItemList part(region_.get());
  for (int i = 0; i < 8; ++i) {
    part.Clear();
    part.AppendValue(
        ModelTesting::Make(std::u16string(1, static_cast<char16_t>(u'a' + i)), region_.get()), 0,
        0);
    direct.Put(4, part);
  }
  EXPECT_EQ(Group(direct, 4), u"a b c d e fgh");
}

// Sub-buildings naming an entrance (in any case) go to group 2 by their
// position, others to group 1.
TEST_F(LineGroupCompositionTest, EntranceSubBuildings) {
  const char16_t *names[] = {u"entr\u00e9e", u"ENTRANCE", u"APT"};
  for (int i = 0; i < 3; ++i) {
    const std::uint64_t s = b.SubBuilding(1, {{2, names[i]}});
    r.SetSubBuildingTokenInfo2(s, 2);
    variants_.Set(kSubBuildingGroup, s, 1);
  }
  LineGroups groups(region_.get());
  ComposeLineGroups(context_, groups);
  EXPECT_EQ(Group(groups, 2), u"entr\u00e9e ENTRANCE");
  EXPECT_EQ(Group(groups, 1), u"APT");
}

TEST_F(LineGroupCompositionTest, PlacementByPosition) {
  LineGroups groups(region_.get());
  ElementItemList part(region_.get());
  auto place = [&](std::int64_t n, const char16_t *text) {
    part.Clear();
    part.AppendValue(ModelTesting::Make(text, region_.get()), 0, 0);
    groups.PlaceByPosition(n, part);
  };
  place(3, u"c");   // slot 2
  place(0, u"a");   // slot 0
  place(3, u"d");   // slot 2 taken: slot 3
  place(9, u"f");   // slot 5
  place(9, u"x");   // slot 5 taken: dropped
  place(-4, u"b");  // as 0: slot 1
  place(6, u"y");   // slot 5 taken, nothing after it: dropped
  place(5, u"e");   // slot 4
  EXPECT_EQ(Group(groups, 2), u"a b c d e f");
}

TEST_F(LineGroupCompositionTest, Residues) {
  struct Case {
    std::vector<std::int64_t> positions;
    std::vector<std::u16string> groups;  // groups 0 to 3
  };
  const Case cases[] = {
      {{1, 2, 0}, {u"R0", u"R1", u"", u""}},
      {{3, 3}, {u"", u"R1", u"R0", u""}},
      {{4, 4, 4}, {u"", u"R2", u"R1", u"R0"}},
      {{5, 5, 5}, {u"", u"R2", u"R1", u"R0"}},
  };
  for (const Case &c : cases) {
    r.Clear();
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      const std::u16string text = u"R" + std::u16string(1, static_cast<char16_t>(u'0' + i));
      const std::uint64_t m = b.Residue(0, {{0, text.c_str()}});
      r.SetResidueTokenInfo1(m, c.positions[i]);
    }
    LineGroups groups(region_.get());
    ComposeLineGroups(context_, groups);
    for (int g = 0; g < 4; ++g) EXPECT_EQ(Group(groups, g), c.groups[g]) << g;
  }
}

}  // namespace
}  // namespace QV
