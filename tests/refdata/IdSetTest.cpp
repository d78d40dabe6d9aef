// IdSet: searches, set operations, loaders and the own ids, on a generated
// main reference file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DatabaseFileTestSupport.h"
#include "refdata/IdSet.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::ByteVector;
using Testing::Narrow;
using Testing::Wide;

// The tables of a main reference file as the id sets read them.
struct IdFileBuilder {
  // One pool holds every id list of the file; records point into it by byte offset.
  std::vector<std::uint32_t> ids;
  ByteVector idRecords;
  // Keys and key records are filled in step, one slot per index, so the n-th record of an index
  // belongs to its n-th key.
  std::vector<std::string> keys[3];
  ByteVector keyRecords[3];

  // Returns where the list starts, in bytes: with three ids already in the pool the next list
  // starts at 12.
  std::uint32_t AddIds(const std::vector<std::uint32_t>& list) {
    const std::uint32_t offset = static_cast<std::uint32_t>(ids.size() * 4);
    ids.insert(ids.end(), list.begin(), list.end());
    return offset;
  }
  // Id record number (1-based) whose list 1 holds `list`.
  std::uint32_t IdRecordOf(const std::vector<std::uint32_t>& list) {
    const std::uint32_t offset = AddIds(list);
    // A record is four words: the count, the offset of list 1, and two offsets set to 0xFFFFFFFC,
    // the value that Key also uses for a list that is not there.
    Testing::Append(idRecords, Testing::U32s({static_cast<std::uint32_t>(list.size()), offset,
                                              0xFFFFFFFC, 0xFFFFFFFC}));
    // Each record takes 16 bytes, so the size after appending gives the 1-based number: 32 bytes
    // means record 2.
    return static_cast<std::uint32_t>(idRecords.size() / 16);
  }
  // One stored count serves both lists, so `linked` needs as many entries as `list`. The default
  // ~0u stands for the length of `list`; another value, such as 0, is stored as given.
  void Key(int k, const std::string& key, const std::vector<std::uint32_t>& list,
           const std::vector<std::uint32_t>& linked = {}, std::uint32_t count = ~0u) {
    keys[k].push_back(key);
    const std::uint32_t idOffset = AddIds(list);
    const std::uint32_t linkedOffset = linked.empty() ? 0xFFFFFFFC : AddIds(linked);
    // The leading 7 is a marker that LoadKindRetriesAndLimits looks for in the loaded key record.
    Testing::Append(keyRecords[k],
                    Testing::U32s({7, count == ~0u ? static_cast<std::uint32_t>(list.size()) : count,
                                   idOffset, linkedOffset}));
  }
  // Call this after the last list is added: the id pool and the records are copied into the
  // sections here.
  std::string Write(Testing::TempFiles& temp, const std::string& name) {
    Testing::AddressFileWriter w;
    for (int k = 0; k < 3; ++k) w.SetIndex(k, Testing::BuildKeyIndex(keys[k], 5));
    w.Section(1012) = Testing::U32s(ids);
    w.Section(1032) = idRecords;
    w.Section(1040) = keyRecords[0];
    w.Section(1044) = keyRecords[1];
    w.Section(1048) = keyRecords[2];
    return w.Write(temp, name);
  }
};

std::vector<std::uint32_t> Values(const RangeBuffer<StoredId>& list) {
  std::vector<std::uint32_t> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(IdValue(list[i]));
  return out;
}

// Gives the id text in plain ASCII for the expectations: a leading section sign becomes S, so the
// text for id 4 reads "S4_". Another first character shows up as a question mark.
std::string IdText(const IdSet& set) {
  const UniString& t = set.IdText();
  if (t.IsEmpty()) return "";
  std::string out = t.CodePointAt(0) == 0xA7 ? "S" : "?";
  for (std::uint32_t i = 1; i < t.GetCharLength(); ++i) out += static_cast<char>(t.CodePointAt(i));
  return out;
}

class IdSetTest : public Testing::FileObjectFixture {
 protected:
  // Replaces the fixture's file and set, so a reference from an earlier call must not be used
  // afterwards.
  IdSet& Make(IdFileBuilder& b, std::int32_t country = Country::kDEU) {
    file = OpenAddress(b.Write(temp, "DEU5BI.MD"), kNone);
    EXPECT_EQ(file->GetStatus(), 0);
    set = std::make_unique<IdSet>(&tables, DatabaseTables{&tables, file.get(), nullptr}, country);
    return *set;
  }
  // Own ids from a postal code whose one linked id record lists `own`.
  static void PostalWithOwnIds(IdFileBuilder& b, const std::vector<std::uint32_t>& own) {
    const std::uint32_t r = b.IdRecordOf(own);
    // The key's own id is 1, but the own ids of the set come from the linked record r.
    b.Key(1, "10115", {1}, {r});
  }

  // Members are destroyed in reverse order, so the set goes before the file its tables point to.
  std::unique_ptr<AddressDatabaseFile> file;
  std::unique_ptr<IdSet> set;
};

TEST_F(IdSetTest, OwnIdsAgainstAKindKeepTheirOrderButMergeSorted) {
  IdFileBuilder b;
  PostalWithOwnIds(b, {9, 4, 7});
  b.Key(0, "MAIN", {2, 4, 7});
  IdSet& s = Make(b);
  UniString postal = Wide("10115");
  ASSERT_TRUE(s.LoadFromText(postal));
  EXPECT_EQ(Values(s.OwnIds()), (std::vector<std::uint32_t>{9, 4, 7}));
  EXPECT_FALSE(s.FindFirstInKind(1));  // kind 1 not loaded yet
  UniString main = Wide("main");
  // Kinds 1 to 3 are slots of the set, not index numbers: LoadKind looks in index 0 here, and the
  // same index serves the other kinds in the tests below. The text is replaced by the key that was
  // found.
  ASSERT_TRUE(s.LoadKind(main, 1));
  EXPECT_EQ(Narrow(main), "MAIN");
  EXPECT_TRUE(s.FindFirstInKind(1));
  // Of the own ids 9, 4 and 7, the 9 is not in {2, 4, 7}, so 4 is the hit and becomes the id text.
  EXPECT_EQ(IdText(s), "S4_");
  // Kinds outside 1 to 3 find nothing and must leave the id text of the last hit alone.
  EXPECT_FALSE(s.FindFirstInKind(0));
  EXPECT_FALSE(s.FindFirstInKind(4));
  EXPECT_EQ(IdText(s), "S4_");
  // The own ids are not sorted, the merge sorts a copy: 4 and 7 are found.
  EXPECT_TRUE(s.IntersectOwnWithKind(1));
  EXPECT_EQ(Values(s.Result(1).ids), (std::vector<std::uint32_t>{4, 7}));
  EXPECT_EQ(Values(s.OwnIds()), (std::vector<std::uint32_t>{9, 4, 7}));
  // Kind 7 acts as kind 3.
  EXPECT_FALSE(s.IntersectOwnWithKind(7));
}

TEST_F(IdSetTest, MergesAndSearches) {
  IdFileBuilder b;
  b.Key(0, "A", {5, 12, 30});
  b.Key(0, "B", {12});
  b.Key(0, "C", {5, 12});
  b.Key(0, "D", {1, 5, 7, 9});
  b.Key(0, "TOP", {0x80000000u, 0x80000001u});
  IdSet& s = Make(b);
  auto load = [&s](const char* key, int kind) {
    UniString text = Wide(key);
    return s.LoadKind(text, kind);
  };
  // Loading B, with its single id, sets the id text to 12; loading A with three ids afterwards
  // does not change it.
  ASSERT_TRUE(load("B", 1));
  ASSERT_TRUE(load("A", 3));
  EXPECT_EQ(IdText(s), "S12_");  // one id loaded
  // Kind 2 has not been loaded, so there is nothing in common even with itself.
  EXPECT_FALSE(s.FindFirstCommon(2, 2));
  EXPECT_TRUE(s.FindFirstCommon(1, 3));
  EXPECT_EQ(IdText(s), "S12_");
  // 99 is in none of the lists, so it shows whether the next load or search touches the id text.
  s.SetIdText(StoredIdOf(99));
  ASSERT_TRUE(load("C", 1));
  EXPECT_TRUE(s.FindFirstCommon(1, 3));
  EXPECT_EQ(IdText(s), "S99_");  // two ids iterated: unchanged
  // A plain list with a repeated id: each match consumes one of each.
  RangeBuffer<StoredId> list(&tables, 1);
  list.Append(StoredIdOf(5));
  list.Append(StoredIdOf(5));
  ASSERT_TRUE(load("A", 2));
  s.Result(2).Clear();
  s.IntersectIdsWithEntry(s.Result(2), list, s.Kind(2));
  // The first 5 pairs with the only 5 of A; the second finds 12 next and drops out, so the result
  // holds one 5, not two.
  EXPECT_EQ(Values(s.Result(2).ids), (std::vector<std::uint32_t>{5}));
  // CombineKinds: R(2) from K(1) while R(1) is empty, then from R(1).
  ASSERT_TRUE(load("D", 2));
  s.ClearEntry(s.Result(1));
  // Kind 1 holds {5, 12} from C and kind 2 holds {1, 5, 7, 9}, which share only 5.
  EXPECT_TRUE(s.CombineKinds(1, 2));
  EXPECT_EQ(Values(s.Result(2).ids), (std::vector<std::uint32_t>{5}));
  EXPECT_TRUE(s.CombineKinds(2, 1));  // R(1) empty: K(2) narrowed by K(1)
  EXPECT_EQ(Values(s.Result(2).ids), (std::vector<std::uint32_t>{5}));
  // Intersecting kind 1 with itself is a short way to fill result 1 with {5, 12}.
  s.IntersectEntries(s.Result(1), s.Kind(1), s.Kind(1));
  ASSERT_NE(s.Result(1).ids.Count(), 0u);
  EXPECT_FALSE(s.CombineKinds(2, 1));  // R(1) holds ids: R(2) stays empty
  EXPECT_EQ(s.Result(2).ids.Count(), 0u);
  // Ids compare unsigned: the top bit sorts last.
  ASSERT_TRUE(load("TOP", 3));
  // Kind 1 still holds {5, 12}, which shares no id with the two large ones.
  EXPECT_FALSE(s.FindFirstCommon(1, 3));
}

TEST_F(IdSetTest, LoadKindRetriesAndLimits) {
  IdFileBuilder b;
  b.Key(0, "MILSTRET", {3});
  b.Key(0, std::string(21, 'N'), {4, 5});
  std::vector<std::uint32_t> five(5000), more(5001);
  // This pass fills `five` with 1 to 5000 and sets only the last entry of `more`, 5001; the next
  // loop fills the rest of `more`.
  for (std::uint32_t i = 0; i < 5001; ++i) (i < 5000 ? five[i] : more[i]) = i + 1;
  for (std::uint32_t i = 0; i < 5000; ++i) more[i] = i + 1;
  b.Key(0, "FIVE", five);
  b.Key(0, "MORE", more);
  IdSet& s = Make(b);
  UniString mill = Wide("Mill  Street");
  // The retry uses a form with doubled letters made single: LL becomes L and EE becomes E.
  EXPECT_TRUE(s.LoadKind(mill, 1));  // MILLSTREET absent, MILSTRET found
  EXPECT_EQ(Narrow(mill), "MILSTRET");
  UniString absent = Wide("Nowhere Lane");
  EXPECT_FALSE(s.LoadKind(absent, 1));
  // A failed lookup resets the record number to 0, which tells it apart from a list that is too
  // long, as for MORE below.
  EXPECT_EQ(s.Kind(1).recordNumber, 0u);
  EXPECT_EQ(s.Kind(1).keyRecord[0], 7u);  // the key record stays
  UniString longName = Wide(std::string(25, 'N'));
  // The 25 letters are cut to 21 before the lookup, and the caller's text shows the cut.
  EXPECT_TRUE(s.LoadKind(longName, 2));
  EXPECT_EQ(longName.GetCharLength(), 21u);
  UniString unchanged = Wide("x");
  // The kind is checked before the text is changed, so "x" is not even put in upper case.
  EXPECT_FALSE(s.LoadKind(unchanged, 4));
  EXPECT_EQ(Narrow(unchanged), "x");
  UniString fiveKey = Wide("FIVE");
  EXPECT_TRUE(s.LoadKind(fiveKey, 3));
  EXPECT_EQ(s.Kind(3).ids.Count(), 5000u);
  UniString moreKey = Wide("MORE");
  // 5000 ids is the limit. With 5001 the load fails and the list is empty, yet the record number
  // and key remain, since the key itself was found.
  EXPECT_FALSE(s.LoadKind(moreKey, 3));
  EXPECT_EQ(s.Kind(3).ids.Count(), 0u);
  EXPECT_NE(s.Kind(3).recordNumber, 0u);
  EXPECT_EQ(Narrow(s.Kind(3).key), "MORE");
}

TEST_F(IdSetTest, OwnIdsBuildRules) {
  IdFileBuilder b;
  const std::uint32_t a = b.IdRecordOf({1, 2, 3});
  const std::uint32_t c = b.IdRecordOf({3, 4});
  const std::uint32_t empty = b.IdRecordOf({});
  const std::uint32_t d = b.IdRecordOf({9});
  b.Key(1, "A", {1, 1, 1}, {a, 0, c});
  // The empty record comes before d, so id 9 must not turn up among the own ids.
  b.Key(1, "B", {1, 1, 1}, {a, empty, d});
  // 10,001 distinct ids through two records.
  std::vector<std::uint32_t> big(6000), big2(5000);
  // The records give 1 to 6000 and 6001 to 11000. Building stops at 10,000 ids, so the last one
  // kept is 10000, from the middle of the second record.
  for (std::uint32_t i = 0; i < 6000; ++i) big[i] = i + 1;
  for (std::uint32_t i = 0; i < 5000; ++i) big2[i] = 6001 + i;
  b.Key(1, "C", {1, 1}, {b.IdRecordOf(big), b.IdRecordOf(big2)});
  // Postal ids changing value 500 and 501 times.
  std::vector<std::uint32_t> changes500(501), changes501(502), links500(501, a), links501(502, a);
  // 501 different values in a row make 500 changes, and 502 values make 501. All links lead to
  // record a, so only the number of changes decides the outcome.
  for (std::uint32_t i = 0; i < 502; ++i) (i < 501 ? changes500[i] : changes501[i]) = i + 1;
  for (std::uint32_t i = 0; i < 501; ++i) changes501[i] = i + 1;
  b.Key(1, "D", changes500, links500);
  b.Key(1, "E", changes501, links501);
  // The stored count is 0 although an id is there: the count decides, and the load fails.
  b.Key(1, "F", {1}, {}, 0);
  IdSet& s = Make(b);
  auto load = [&s](const char* key) {
    UniString text = Wide(key);
    return s.LoadFromText(text);
  };
  ASSERT_TRUE(load("A"));  // linked 0 skipped, 3 once
  EXPECT_EQ(Values(s.OwnIds()), (std::vector<std::uint32_t>{1, 2, 3, 4}));
  ASSERT_TRUE(load("B"));  // an empty id record stops the build
  EXPECT_EQ(Values(s.OwnIds()), (std::vector<std::uint32_t>{1, 2, 3}));
  ASSERT_TRUE(load("C"));
  EXPECT_EQ(s.OwnIds().Count(), 10000u);
  EXPECT_EQ(IdValue(s.OwnIds()[9999]), 10000u);
  ASSERT_TRUE(load("D"));
  EXPECT_EQ(Values(s.OwnIds()), (std::vector<std::uint32_t>{1, 2, 3}));
  // One change too many leaves the own ids empty, but the load itself still succeeds.
  ASSERT_TRUE(load("E"));
  EXPECT_EQ(s.OwnIds().Count(), 0u);
  EXPECT_FALSE(load("F"));  // count 0
  EXPECT_FALSE(load(std::string(29, '1').c_str()));
  EXPECT_EQ(s.PostalCode().recordNumber, 0u);
}

TEST_F(IdSetTest, CompoundKeysAndTheirReducedForm) {
  IdFileBuilder b;
  b.Key(2, "BROADW", {11}, {12});
  // The section sign is a literal of its own because a hex escape would swallow the digit 5 after
  // it. The key is 3 + 25 = 28 characters long.
  b.Key(2, std::string("\xA7") + "5_" + std::string(25, 'K'), {13}, {14});
  b.Key(2, std::string("\xA7") + "6_MAIN", {15}, {16});
  b.Key(0, "AREA", {5, 6});
  {
    IdSet& s = Make(b, Country::kGBR);
    UniString text = Wide("Broadway");
    // BROADWAY is not a key, but its reduced form BROADW is. The compound entry keeps the full
    // form as its key.
    EXPECT_TRUE(s.LoadCompound(text, false));
    EXPECT_EQ(Narrow(s.Compound().key), "BROADWAY");
    EXPECT_EQ(Values(s.Compound().linkedIds), (std::vector<std::uint32_t>{12}));
    // For each area id in turn until a key is found; the text stays.
    UniString area = Wide("AREA");
    ASSERT_TRUE(s.LoadKind(area, 1));
    const UniString street = Wide("Main");
    // Area id 5 gives a key with MAIN that does not exist; id 6 gives the one that does, so the id
    // text ends at 6.
    EXPECT_TRUE(s.LoadCompoundForKind(street, 1));
    EXPECT_EQ(Narrow(street), "Main");
    EXPECT_EQ(Values(s.Compound().ids), (std::vector<std::uint32_t>{15}));
    EXPECT_EQ(IdText(s), "S6_");
  }
  {
    IdSet& s = Make(b, Country::kFRA);
    UniString text = Wide("Broadway");
    // The same file and text fail for this country, since the reduced form is not tried.
    EXPECT_FALSE(s.LoadCompound(text, false));
  }
  {
    IdSet& s = Make(b, Country::kJPN);
    s.SetIdText(StoredIdOf(5));
    UniString text = Wide(std::string(27, 'K'));
    // The id text for 5 goes in front of the 27 letters; after the cut 25 of them remain, which is
    // the stored key.
    EXPECT_TRUE(s.LoadCompound(text, true));  // 30 characters cut to 28
    EXPECT_EQ(text.GetCharLength(), 28u);
  }
}

}  // namespace
}  // namespace QV
