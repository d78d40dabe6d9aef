// KeyIndex: lookups in all six key types, widths, edges.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "refdata/KeyIndex.h"
#include "support/TempFile.h"
#include "support/refdb/RefDbWriter.h"

namespace QV {
namespace {

using Testing::ByteVector;

class KeyIndexTest : public ::testing::Test {
 protected:
  // Writes the index's tables into a file and attaches the views.
  KeyIndex Place(const Testing::IndexTables& tables) {
    ByteVector file(16 + 74);
    Testing::PlaceIndex(file, 16, tables);
    KeyIndex index = KeyIndex::Decode(file.data() + 16);
    refs.push_back(std::make_unique<ZBRL::DatabaseFileRef>(&heap));
    ZBRL::DatabaseFile::Open(*refs.back(), &heap,
                             temp.Write("k" + std::to_string(refs.size()), file).c_str(), false,
                             false, 16, static_cast<std::int32_t>(refs.size()));
    ZBRL::DatabaseFile* f = refs.back()->Get();
    index.first = ByteView(f, index.firstOffset, nullptr, 0, index.firstSize);
    index.second = ByteView(f, index.secondOffset, nullptr, 0, index.secondSize);
    index.check = ByteView(f, index.checkOffset, nullptr, 0, index.checkSize);
    return index;
  }
  std::uint32_t Find(const KeyIndex& index, const std::string& key) {
    return index.Find(&cache, reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
  }

  Testing::TempFiles temp;
  ZBRL::HeapManager heap{8 << 20, "Index"};
  std::vector<std::unique_ptr<ZBRL::DatabaseFileRef>> refs;
  ContextCache cache{&heap, kCacheSizeSmall, nullptr};
};

const std::vector<std::string> kKeys = {"MAIN", "HIGHSTREET", "1_0815", "X",
                                        std::string(28, 'K')};

TEST_F(KeyIndexTest, EveryKeyTypeFindsItsKeys) {
  for (int type = 0; type <= 5; ++type) {
    for (int width : {1, 2, 4}) {
      // The value width varies (first level for types 0-1, second level for
      // the others); check values are 16-bit, stored in 2 or 4 bytes.
      const int w1 = type <= 1 ? width : 4;
      const KeyIndex index =
          Place(Testing::BuildKeyIndex(kKeys, type, w1, width == 4 ? 4 : 2, width));
      for (std::size_t i = 0; i < kKeys.size(); ++i) {
        EXPECT_EQ(Find(index, kKeys[i]), i + 1) << "type " << type << " width " << width;
      }
      if (type % 2 == 1) {
        EXPECT_EQ(Find(index, "ABSENT"), 0u) << type;
        EXPECT_EQ(Find(index, "MAIM"), 0u) << type;
      } else {
        // Unchecked types answer some record for an absent key, or 0 when
        // the sum leaves the range.
        EXPECT_LE(Find(index, "ABSENT"), kKeys.size()) << type;
      }
    }
  }
}

TEST_F(KeyIndexTest, Edges) {
  const KeyIndex index = Place(Testing::BuildKeyIndex(kKeys, 5));
  EXPECT_EQ(Find(index, std::string(28, 'K')), 5u);
  EXPECT_EQ(Find(index, std::string(29, 'K')), 0u);
  try {
    index.Find(&cache, nullptr, 0);
    ADD_FAILURE() << "no exception";
  } catch (const ZBRL::Exception::AssertException& e) {
    EXPECT_STREQ(e.GetFailedExpression(), "stKeylen > 0");
  }
  // N = 0: nothing is looked up.
  KeyIndex empty = Place(Testing::BuildKeyIndex({}, 1));
  EXPECT_EQ(Find(empty, "MAIN"), 0u);
  // Widths stored as 0 read as 2.
  const KeyIndex zero = Place(Testing::BuildKeyIndex(kKeys, 3, 2, 2, 2, true));
  EXPECT_EQ(zero.firstWidth, 2);
  EXPECT_EQ(Find(zero, "MAIN"), 1u);
  // A key type above 5.
  KeyIndex bad = index;
  bad.keyType = 6;
  try {
    Find(bad, "MAIN");
    ADD_FAILURE() << "no exception";
  } catch (const ZBRL::Exception::AssertException& e) {
    EXPECT_STREQ(e.GetFailedExpression(), "false");
  }
}

TEST_F(KeyIndexTest, CheckedTypeRejectsAllOnesAndRecordsPastN) {
  KeyIndex index = Place(Testing::BuildKeyIndex({"A", "B"}, 1));
  // Make the slot of "A" answer x = 0xFFFFFFFF, then x = N (record N + 1).
  const std::uint8_t* key = reinterpret_cast<const std::uint8_t*>("A");
  const std::uint32_t h = ZBRL::JenkinsLookup2Hash(key, 1, index.seed, true);
  ByteVector first(index.firstSize, 0);
  Testing::PutN(first, (h & index.mask) * 4, (h >> index.shift) ^ 0xFFFFFFFFu, 4);
  const std::string path = temp.Write("ones", first);
  refs.push_back(std::make_unique<ZBRL::DatabaseFileRef>(&heap));
  ZBRL::DatabaseFile::Open(*refs.back(), &heap, path.c_str(), false, false, 16, 99);
  index.first = ByteView(refs.back()->Get(), 0, nullptr, 0, first.size());
  EXPECT_EQ(Find(index, "A"), 0u);
  Testing::PutN(first, (h & index.mask) * 4, (h >> index.shift) ^ 2u, 4);
  const std::string path2 = temp.Write("past", first);
  refs.push_back(std::make_unique<ZBRL::DatabaseFileRef>(&heap));
  ZBRL::DatabaseFile::Open(*refs.back(), &heap, path2.c_str(), false, false, 16, 100);
  index.first = ByteView(refs.back()->Get(), 0, nullptr, 0, first.size());
  EXPECT_EQ(Find(index, "A"), 0u);
}

TEST_F(KeyIndexTest, TextKeysAreLatin1WithUnderscores) {
  const KeyIndex index = Place(Testing::BuildKeyIndex({"K_LN", "M\xDC" "NCHEN"}, 5));
  UniString koeln = UniString::ConstructFromUnitsCounted(u"K\u0151LN", 4);
  EXPECT_EQ(index.FindText(&cache, koeln), 1u);
  UniString muenchen = UniString::ConstructFromUnitsCounted(u"M\u00DCNCHEN", 7);
  EXPECT_EQ(index.FindText(&cache, muenchen), 2u);
  EXPECT_EQ(index.FindText(&cache, UniString()), 0u);
  std::u16string longKey(29, u'K');
  EXPECT_EQ(index.FindText(&cache, UniString::ConstructFromUnitsCounted(longKey.data(), 29)), 0u);
}

}  // namespace
}  // namespace QV

// A one-level test index needs about n squared slots: a list too long for
// 32-bit slot counts is refused instead of looping for ever.
TEST(KeyIndexWriterTest, AListTooLongForOneLevelIsRefused) {
  std::vector<std::string> keys;
  for (int i = 0; i < 50000; ++i) keys.push_back("K" + std::to_string(i));
  EXPECT_THROW(QV::Testing::BuildKeyIndex(keys, 1), std::runtime_error);
  EXPECT_NO_THROW(QV::Testing::BuildKeyIndex({"MAIN", "HIGH"}, 1));
}
