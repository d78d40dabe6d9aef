// Contact and organisation builders.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/ContactBuilders.h"
#include "format/context/FormatRuleTables.h"

namespace QV {
namespace {

using Strings = std::vector<std::u16string>;

class ContactBuildersTest : public BuilderTesting::BuilderFixture {};

TEST_F(ContactBuildersTest, NameForms) {
  const std::uint64_t c = b.Contact(1, {{7, u"MR"}, {2, u"JOHN"}, {1, u"SMITH"}});
  BuildContactName(context_, c, out_);
  EXPECT_EQ(Items(out_), (Strings{u"MR", u" JOHN", u" SMITH"}));
  for (std::uint64_t i = 0; i < out_.Count(); ++i) EXPECT_EQ(out_.Item(i).kind, kItemContact);
  BuildContactNameReversed(context_, c, out_);
  EXPECT_EQ(Joined(out_), u"MR JOHN SMITH");

  const std::uint64_t full =
      b.Contact(1, {{2, u"A"}, {3, u"B"}, {4, u"C"}, {1, u"D"}, {8, u"DR"}, {9, u"ATTN"}});
  const char16_t* expected[] = {u"",        u"A B C D",      u"ATTN A B C D", u"DR A B C D",
                                u"C B A D", u"ATTN C B A D", u"DR C B A D",   u""};
  for (std::uint64_t v = 0; v < std::size(expected); ++v) {
    BuildContactByVariant(context_, full, v, out_);
    EXPECT_EQ(Joined(out_), expected[v]) << v;
  }
  const std::uint64_t only = b.Contact(2, {{1, u"ANNA MARIA"}});
  BuildContactByVariant(context_, only, 2, out_);
  EXPECT_EQ(Items(out_), (Strings{u"ANNA", u" MARIA"}));
  BuildContactList9AndNameByLevel(context_, 2, out_);
  EXPECT_EQ(Joined(out_), u"ANNA MARIA");
  BuildContactList9AndNameByLevel(context_, 4, out_);
  EXPECT_EQ(out_.Count(), 0u);
}

TEST_F(ContactBuildersTest, Organisations) {
  b.Organization(1, {{1, u"ACME"}, {4, u"SALES"}});
  b.Organization(2, {{1, u"HOLDING"}});
  b.Organization(4, {{1, u"GROUP"}, {4, u"IT"}});
  BuildOrganizationNameAndList4ByLevel(context_, 2, out_);
  EXPECT_EQ(Items(out_), (Strings{u"HOLDING"}));
  BuildOrganizationNameAndList4ByLevel(context_, 1, out_);
  EXPECT_EQ(Joined(out_), u"ACME SALES");
  EXPECT_EQ(out_.Item(2).kind, kItemDepartment);
  BuildOrganizationNameByLevel(context_, 4, out_);
  EXPECT_EQ(Joined(out_), u"GROUP");

  const char16_t* byType[] = {
      u"ACME HOLDING GROUP SALES IT", u"", u"", u"ACME HOLDING GROUP", u"ACME HOLDING GROUP",
      u"ACME HOLDING GROUP SALES IT", u""};
  for (std::int32_t t = 0; t < static_cast<std::int32_t>(std::size(byType)); ++t) {
    BuildOrganizationsByType(context_, t, out_);
    EXPECT_EQ(Joined(out_), byType[t]) << t;
  }
}

// Contacts by level take the form the rules choose for each entry; by type
// they are appended for levels 1, 2 and 4 without separators.
TEST_F(ContactBuildersTest, ContactsByLevelAndType) {
  const std::uint64_t first = b.Contact(1, {{2, u"JOHN"}, {1, u"SMITH"}, {9, u"ATTN"}});
  const std::uint64_t second = b.Contact(2, {{2, u"ANNA"}, {3, u"B"}, {1, u"LEE"}});
  const std::uint64_t third = b.Contact(4, {{1, u"ROE"}, {8, u"DR"}});
  variants_.Set(kContactGroup, first, 2);
  variants_.Set(kContactGroup, second, 4);
  variants_.Set(kContactGroup, third, 3);

  BuildContactByLevel(context_, 1, out_);
  EXPECT_EQ(Joined(out_), u"ATTN JOHN SMITH");
  BuildContactByLevel(context_, 2, out_);
  EXPECT_EQ(Joined(out_), u"B ANNA LEE");
  BuildContactByLevel(context_, 0x20, out_);
  EXPECT_EQ(out_.Count(), 0u);

  for (std::int32_t type : {0, 2, 4}) {
    BuildContactsByType(context_, type, out_);
    EXPECT_EQ(Joined(out_), u"ATTN JOHN SMITHB ANNA LEEDR ROE") << type;
  }
  for (std::int32_t type : {1, 3, 5, -1}) {
    BuildContactsByType(context_, type, out_);
    EXPECT_EQ(out_.Count(), 0u) << type;
  }
  // An entry whose form is outside 1-6 adds nothing.
  variants_.Set(kContactGroup, second, 7);
  BuildContactsByType(context_, 0, out_);
  EXPECT_EQ(Joined(out_), u"ATTN JOHN SMITHDR ROE");
}

}  // namespace
}  // namespace QV
