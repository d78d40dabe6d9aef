/*
 * Covers contacts that hold nothing but a salutation, such as a lone MR split off from its person.
 * The predicate is tested first on single contacts, then the merge that folds such a contact into
 * its neighbour. The merge is tried in both list orders and on inputs it must leave alone.
 */
#include "parse/grammars/finishing/SalutationOnlyContact.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

// A contact given as (text number, text) pairs.
using Texts = std::vector<std::pair<std::size_t, std::u16string>>;

// Text 8 must be non-blank, and a non-blank text 4 or 11 rules the contact out. Blanks do not
// count as content on either side: blanks in text 3 do no harm, and blanks in text 8 are no
// salutation.
TEST(SalutationOnlyContactTest, WhatCountsAsSalutationOnly) {
  const struct {
    Texts texts;
    bool only;
  } cases[] = {
      {{{8, u"MR"}}, true},
      {{{8, u"MR"}, {1, u"JOHN SMITH"}}, true},  // text 1 is not looked at
      {{{8, u"MR"}, {3, u"  "}}, true},          // blanks are blank
      {{{8, u"  "}}, false},
      {{{8, u"MR"}, {4, u"SMITH"}}, false},
      {{{8, u"MR"}, {11, u"X"}}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kGBR);
    ContactValue& v = f.Result().ContactList[f.Result().ContactList.AppendNew()];
    for (const auto& [k, text] : c.texts) v.Text(k) = MakeText(text);
    EXPECT_EQ(IsSalutationOnlyContact(v), c.only) << c.texts.size();
  }
}

TEST(SalutationOnlyContactTest, TheOtherContactTakesTheSalutation) {
  for (int salutationFirst = 0; salutationFirst < 2; ++salutationFirst) {
    CheckFixture f(Country::kGBR);
    ParseResult& r = f.Result();
    auto addPerson = [&] {
      ContactValue& p = f.Append(r.ContactList, f.Piece(u"JOHN SMITH"));
      p.Text2() = MakeText(u"JOHN");
      p.Text4() = MakeText(u"SMITH");
      // The starting level differs from the expected 1, so the later assertion proves that the
      // merge sets it.
      p.Level = 0x80000004u;
    };
    auto addSalutation = [&] { f.Append(r.ContactList, f.Piece(u"MR")).Text(8) = MakeText(u"MR"); };
    if (salutationFirst) {
      addSalutation();
      addPerson();
    } else {
      addPerson();
      addSalutation();
    }
    // Whichever contact came first, one must remain with both the surname and the salutation.
    EXPECT_TRUE(MergeSalutationOnlyContact(r));
    ASSERT_EQ(r.ContactList.Count(), 1u);
    EXPECT_EQ(Units(r.ContactList[0].Text4()), u"SMITH");
    EXPECT_EQ(Units(r.ContactList[0].Text(8)), u"MR");
    EXPECT_EQ(r.ContactList[0].Level, 1u);
  }
}

TEST(SalutationOnlyContactTest, NothingChangesUnlessExactlyOneOfTwoIsSalutationOnly) {
  // Kind 0 has two contacts with surnames, kind 1 has two bare salutations, and kind 2 has three
  // contacts of which only the first is bare. None gives a clear pair, so the count must not
  // change.
  for (int kind = 0; kind < 3; ++kind) {
    CheckFixture f(Country::kGBR);
    ParseResult& r = f.Result();
    const int count = kind == 2 ? 3 : 2;
    for (int i = 0; i < count; ++i) {
      ContactValue& c = f.Append(r.ContactList, f.Piece(u"MR"));
      c.Text(8) = MakeText(u"MR");
      if (kind == 0 || (kind == 2 && i > 0)) c.Text4() = MakeText(u"SMITH");  // none / one of three
    }
    MergeSalutationOnlyContact(r);
    EXPECT_EQ(r.ContactList.Count(), static_cast<std::uint64_t>(count)) << kind;
  }
}

}  // namespace
}  // namespace QV
