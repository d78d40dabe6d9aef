// The ZIP and city pass, the work-item evaluation and the street-key lookup.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "usa/CassProcessor.h"
#include "usa/matcher/UsReferenceFixture.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {
namespace {

using Testing::UsReferenceWriter;

std::vector<std::uint32_t> Ids(const CassWorkItem& item) {
  std::vector<std::uint32_t> out;
  for (std::uint64_t i = 0; i < item.CandidateIds.Count(); ++i) out.push_back(item.CandidateIds[i]);
  return out;
}

class ZipCitySearchTest : public Testing::UsReferenceFixture {
 protected:

  // ZIP 62701 with the ids 3 and 5; SPRINGFIELD IL with `cityIds`; the
  // street key of MAIN ST for id 3 and of OAK AVE for id 5.
  void Write(const std::vector<std::uint32_t>& cityIds) {
    w.AddZip("62701", {(1u << 24) | 2, 0, w.Words({3, 5}), 0});
    const auto cityList = w.Words(cityIds);
    w.AddCity("SPRINGFIELD_IL", {0, static_cast<std::uint32_t>(cityIds.size()), cityList, 0});
    w.AddCity("SPRINGFIELD", {0, static_cast<std::uint32_t>(cityIds.size()), cityList, 0});
    w.AddStreetKey("3_MAINST", {1, w.Words({3}), 0, 0});
    w.AddStreetKey("5_OAKAVE", {1, w.Words({5}), 0, 0});
    w.AddStreetKey("123_MAINST", {1, w.Words({123}), 0, 0});
    w.AddStreetKey("7_ABCDEFGHIJKLMNOPQRSTUVWXYZ", {1, w.Words({7}), 0, 0});
    Open(w);
  }
  void Address(const char* line, const char* street) {
    p->RunFlags[7] = 1;
    p->Input.DeliveryLine.AssignCString(line);
    p->Parsed.Parts.WholeStreet.SetCString(street);
    p->Standard.Parts.WholeStreet.SetCString(street);
    for (ByteString* city : {&p->Parsed.City, &p->Standard.City}) city->AssignCString("SPRINGFIELD");
    p->Standard.State.AssignCString("IL");
    for (ByteString* zip : {&p->Parsed.Zip, &p->Standard.Zip}) zip->AssignCString("62701");
  }
  const std::uint8_t* Flags() const { return p->Candidates[0]->MatchFlags; }

  UsReferenceWriter w;
};

TEST_F(ZipCitySearchTest, MergedItemOfTheCommonIds) {
  Write({3, 9});
  Address("123 MAIN ST", "MAIN ST");
  ASSERT_TRUE(matcher->SearchByZipAndCity(*p, 1));
  CassWorkItemList& items = matcher->m_workItems;
  ASSERT_EQ(items.Count(), 4u);  // ZIP, city, merged, one street-key child
  EXPECT_EQ(items[0]->KindFlags, static_cast<std::uint32_t>(kWorkItemZip));
  EXPECT_EQ(Ids(*items[0]), (std::vector<std::uint32_t>{3, 5}));
  EXPECT_EQ(items[1]->KindFlags, static_cast<std::uint32_t>(kWorkItemCity));
  EXPECT_EQ(items[2]->KindFlags, static_cast<std::uint32_t>(kWorkItemMerged));
  EXPECT_EQ(Ids(*items[2]), (std::vector<std::uint32_t>{3}));
  const CassWorkItem& child = *items[3];
  EXPECT_EQ(child.KindFlags, kWorkItemMerged | kWorkItemStreetKey);
  EXPECT_EQ(Ids(child), (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(child.StreetKeyIndex, 1u);
  EXPECT_EQ(child.StreetKey.idCount, 1u);
  ASSERT_EQ(child.StreetKeyIds.Count(), 1u);
  EXPECT_EQ(child.StreetKeyIds.Value(0), 3u);
  EXPECT_EQ(matcher->m_stMark, 3u);
  for (int flag : {4, 9, 31, 32, 33}) EXPECT_EQ(Flags()[flag], 1) << flag;
  EXPECT_EQ(Flags()[1], 0);
  // A second pass finds the ZIP and the city seeded already and every id
  // visited: a second merged item, nothing evaluated again.
  EXPECT_FALSE(matcher->SearchByZipAndCity(*p, 1));
  EXPECT_EQ(matcher->m_workItems.Count(), 5u);
}

TEST_F(ZipCitySearchTest, WithoutCommonIdsTheItemsGoOneByOne) {
  Write({9, 11});
  Address("1 OAK AVE", "OAK AVE");
  ASSERT_TRUE(matcher->SearchByZipAndCity(*p, 1));
  EXPECT_EQ(Flags()[9], 0);
  CassWorkItemList& items = matcher->m_workItems;
  ASSERT_EQ(items.Count(), 3u);  // ZIP, city, and the child of id 5 (from the ZIP)
  EXPECT_EQ(items[2]->KindFlags, kWorkItemZip | kWorkItemStreetKey);
  EXPECT_EQ(Ids(*items[2]), (std::vector<std::uint32_t>{5}));
}

TEST_F(ZipCitySearchTest, UnknownZipSeedsFromTheCity) {
  Write({3});
  Address("123 MAIN ST", "MAIN ST");
  for (ByteString* zip : {&p->Parsed.Zip, &p->Standard.Zip}) zip->AssignCString("99999");
  EXPECT_TRUE(matcher->SeedFromZip(*p));
  EXPECT_EQ(Flags()[1], 1);  // ZIP given but not found
  EXPECT_EQ(matcher->m_ulZipKey, 0u);
  ASSERT_TRUE(matcher->SearchByZipAndCity(*p, 1));
  EXPECT_EQ(matcher->m_workItems[0]->KindFlags, static_cast<std::uint32_t>(kWorkItemCity));
}

// A misspelt city without its ZIP code is seeded under a later alternative,
// a name key of the city with the state; in another state the key names
// no city.
TEST_F(ZipCitySearchTest, AMisspeltCityIsSeededUnderANameKeyWithItsState) {
  w.AddCity("SPRNGFLD_IL", {0, 1, w.Words({3}), 0});  // record 1
  Write({3, 5});
  for (const char* state : {"IL", "MO"}) {
    SCOPED_TRACE(state);
    matcher = std::make_unique<CassMatcher>(&working, &region, &manager, nullptr, nullptr);
    std::fill(std::begin(p->Candidates[0]->MatchFlags), std::end(p->Candidates[0]->MatchFlags), 0);
    Address("123 MAIN ST", "MAIN ST");
    p->RunFlags[7] = 0;
    for (ByteString* zip : {&p->Parsed.Zip, &p->Standard.Zip}) zip->AssignCString("");
    for (ByteString* city : {&p->Parsed.City, &p->Standard.City}) city->AssignCString("SPRINGFEILD");
    p->Standard.State.AssignCString(state);
    const bool il = std::string(state) == "IL";
    EXPECT_EQ(matcher->SeedFromCity(*p, 0), il);
    EXPECT_EQ(matcher->m_ulCityKey, il ? 1u : 0u);
    EXPECT_EQ(matcher->m_ulCityAlternative, il ? 2u : 0u);  // SPRINGFEILD|SPRNGFLD|...
    for (int flag : {4, 5, 6}) EXPECT_EQ(Flags()[flag], il ? 1 : 0) << flag;
    EXPECT_EQ(Flags()[32], 0);
    ASSERT_EQ(matcher->m_workItems.Count(), il ? 1u : 0u);
    if (il) {
      EXPECT_EQ(Ids(*matcher->m_workItems[0]), (std::vector<std::uint32_t>{3}));
    }
  }
}

TEST_F(ZipCitySearchTest, StreetKeys) {
  Write({3});
  CassWorkItem* parent = matcher->m_workItems.Push();
  parent->KindFlags = kWorkItemZip;
  EXPECT_TRUE(matcher->AddStreetKeyItem(ByteString(nullptr, "MAIN ST"), 123, 0));
  EXPECT_EQ(matcher->m_workItems.Count(), 2u);
  EXPECT_EQ(matcher->m_ulStreetKey, 3u);
  // The record was used: true, no further child.
  EXPECT_TRUE(matcher->AddStreetKeyItem(ByteString(nullptr, "MAINST"), 123, 0));
  EXPECT_EQ(matcher->m_workItems.Count(), 2u);
  // A long name is cut so that the key has 28 characters.
  EXPECT_TRUE(
      matcher->AddStreetKeyItem(ByteString(nullptr, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"), 7, 0));
  EXPECT_FALSE(matcher->AddStreetKeyItem(ByteString(nullptr, "ELM ST"), 3, 0));
  EXPECT_EQ(matcher->m_ulStreetKey, 0u);
  EXPECT_FALSE(matcher->AddStreetKeyItem(ByteString(nullptr, ""), 3, 0));
  EXPECT_FALSE(matcher->AddStreetKeyItem(ByteString(nullptr, "MAIN ST"), 0, 0));
  // The box key marks its child.
  EXPECT_FALSE(matcher->TryPoBoxKey(3, 0));
}

TEST_F(ZipCitySearchTest, TheKeyOfANameAndAnId) {
  w.AddStreetKey("3_PE\xD1" "AST", {1, w.Words({3}), 0, 0});
  w.AddStreetKey("4000000000_ABCDEFGHIJKLMNOPQ", {1, w.Words({4000000000u}), 0, 0});
  Write({3});
  matcher->m_workItems.Push();
  const struct {
    const char* name;
    std::uint32_t id;
    bool found;
  } cases[] = {
      {"PE\xD1" "A ST", 3, true},  // a Latin-1 letter keyed as its byte
      {"PENA ST", 3, false},
      // Ten digits of id leave seventeen characters of the name.
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 4000000000u, true},
      {"ABCDEFGHI JKLMNOPQ", 4000000000u, true},
      {"ABCDEFGHIJKLMNOP", 4000000000u, false},
      {"MAIN ST", 30, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(matcher->AddStreetKeyItem(ByteString(nullptr, k.name), k.id, 0), k.found);
    EXPECT_EQ(matcher->m_ulStreetKey != 0, k.found);
  }
  // A name of blanks alone has no key: the last key found is forgotten.
  ASSERT_TRUE(matcher->AddStreetKeyItem(ByteString(nullptr, "MAIN ST"), 3, 0));
  EXPECT_FALSE(matcher->AddStreetKeyItem(ByteString(nullptr, "   "), 3, 0));
  EXPECT_EQ(matcher->m_ulStreetKey, 0u);
}

TEST_F(ZipCitySearchTest, TheFormsEachPassAsks) {
  // The last form of MIAN ST: its skeleton with the type as a marker.
  w.AddStreetKey("3_N_MN$", {1, w.Words({3}), 0, 0});
  Write({3});
  matcher->m_workItems.Push();
  const struct {
    const char* name;
    bool exact;
    bool found;
  } cases[] = {
      {"MIAN ST", true, false},  // the exact pass: the standard form only
      {"MI'AN ST", false, true},  // the alternates: every form after the first
      {"'''", true, false},
      {"'''", false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.name) + (k.exact ? " exact" : " alternates"));
    ByteString name(nullptr, k.name);
    EXPECT_EQ(k.exact ? matcher->TryStandardNames(name, 3, 0)
                      : matcher->TryAlternativeStandardNames(name, 3, 0),
              k.found);
  }
}

TEST_F(ZipCitySearchTest, TheStandardSpellingOfTheNameIsTriedWhenAsked) {
  w.AddStreetKey("3_COUNTYROAD5", {1, w.Words({3}), 0, 0});
  w.AddStreetKey("5_COUNTYROAD5", {1, w.Words({5}), 0, 0});
  Write({3});
  matcher->m_workItems.Push()->KindFlags = kWorkItemZip;
  Address("C R 5", "C R 5");
  p->Parsed.Parts.StreetName.SetCString("C R 5");
  p->Standard.Parts.StreetName.SetCString("C R 5");
  // The name as written has no street key; its standard spelling has.
  for (const std::uint32_t id : {3u, 5u}) {
    SCOPED_TRACE(id);
    const bool standardise = id == 5;
    p->RunFlags[40] = standardise ? 1 : 0;
    ZBRL::GrowableBuffer<std::uint32_t> ids(&working, 1);
    ids.Append(&id);
    EXPECT_EQ(matcher->EvaluateWorkItem(*p, ids, 0, 1), standardise);
  }
}

TEST_F(ZipCitySearchTest, VariantsOfTheAlternatesMode) {
  Write({3});
  matcher->m_workItems.Push();
  // No variant of FURST AVE has a key, but the misspelt FIRST still
  // rewrites B's name.
  EXPECT_FALSE(matcher->TryStreetNameVariants(*p, ByteString(nullptr, "FURST AVE"), 3, 0, 0));
  EXPECT_EQ(std::string(p->Standard.Parts.StreetName.Get().GetBuffer()), "1ST");
  EXPECT_EQ(matcher->m_workItems.Count(), 1u);
  // The exact mode looks the text itself up.
  EXPECT_TRUE(matcher->TryStreetNameVariants(*p, ByteString(nullptr, "main st"), 3, 0, 1));
}

TEST_F(ZipCitySearchTest, TheAlternatesModeFindsAVariantInStandardForm) {
  Write({3, 5});
  matcher->m_workItems.Push();
  const struct {
    const char* text;
    std::uint32_t id;
    std::uint8_t mode;
    bool found;
  } cases[] = {
      {"MAIN", 3, 1, false},     // the exact mode tries the name as it stands
      {"MAIN", 3, 0, true},      // MAIN ST: the type ST added
      {"OAK", 5, 0, false},      // no variant adds AVE
      {"MAIN ST", 3, 0, true},   // a text already standard (an alias street)
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.text) + " mode " + std::to_string(k.mode));
    EXPECT_EQ(matcher->TryStreetNameVariants(*p, ByteString(nullptr, k.text), k.id, 0, k.mode),
              k.found);
  }
}

// The reference lists a street under the keys of its standardised name as
// well ("3_MNST", the consonant skeleton of MAIN ST): the alternates mode
// reaches it from a name one letter off, the exact mode only from the
// street's own spelling.
TEST_F(ZipCitySearchTest, TheAlternatesModeReachesAStreetUnderTheKeysOfItsName) {
  w.AddStreetKey("3_MNST", {1, w.Words({3}), 0, 0});
  Write({3});
  matcher->m_workItems.Push();
  const struct {
    const char* text;
    std::uint8_t mode;
    bool found;
  } cases[] = {
      {"MIAN ST", 1, false},  // the exact mode: the standard form only
      {"MIAN ST", 0, true},   // two letters swapped: the skeleton agrees
      {"MAPLE ST", 0, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.text) + " mode " + std::to_string(k.mode));
    const std::uint64_t before = matcher->m_workItems.Count();
    EXPECT_EQ(matcher->TryStreetNameVariants(*p, ByteString(nullptr, k.text), 3, 0, k.mode),
              k.found);
    EXPECT_EQ(matcher->m_workItems.Count(), before + (k.found ? 1u : 0u));
  }
}

}  // namespace
}  // namespace QV
