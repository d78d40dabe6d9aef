// The lookup-key helpers of the Japanese country processor.

#include "text/japanese/ProcessorKeyHelpers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/text/UniStringTestSupport.h"

namespace QV {
namespace {

using UniStringTesting::IsConsistent;
using UniStringTesting::Make;
using UniStringTesting::Narrow;
using UniStringTesting::Text;

// Checks the helpers that edit Japanese lookup keys in place: hyphens before municipal and
// prefecture suffixes, the longer company mark, and readings added to a key. The underscore
// anchors most of these edits, with suffixes recognised in front of it and readings placed behind
// it. A key that does not qualify must come back unchanged.
TEST(ProcessorKeyHelpers, MunicipalSuffixByLevel) {
  struct Case {
    std::u16string key;
    std::int32_t level;
    std::u16string expected;
  };
  // The level picks the suffixes that count: ｼ splits off at levels 1 and 2, ﾏﾁ at 2 but not at 1,
  // ﾁｮｳ at 3. Levels 0 and 4 change nothing, and ｼ_ stays whole because no name stands before the
  // suffix.
  const Case cases[] = {
      {u"ｻｯﾎﾟﾛｼ_", 1, u"ｻｯﾎﾟﾛ-ｼ_"}, {u"ｻｯﾎﾟﾛｼ_", 2, u"ｻｯﾎﾟﾛ-ｼ_"},
      {u"ｻｯﾎﾟﾛｼ_", 3, u"ｻｯﾎﾟﾛｼ_"},  {u"ﾅｶﾏﾁ_", 2, u"ﾅｶ-ﾏﾁ_"},
      {u"ﾅｶﾏﾁ_", 1, u"ﾅｶﾏﾁ_"},       {u"ﾐﾅﾐｸ_", 1, u"ﾐﾅﾐ-ｸ_"},
      {u"ｱｵﾑﾗ_", 2, u"ｱｵ-ﾑﾗ_"},      {u"ﾅｶﾁｮｳ_", 3, u"ﾅｶ-ﾁｮｳ_"},
      {u"ｻｯﾎﾟﾛｼ_", 0, u"ｻｯﾎﾟﾛｼ_"},  {u"ｻｯﾎﾟﾛｼ_", 4, u"ｻｯﾎﾟﾛｼ_"},
      {u"ｼ_", 1, u"ｼ_"},             {u"ｼ_", 2, u"ｼ_"},
  };
  for (const Case& c : cases) {
    UniString key = Make(c.key);
    JapaneseNormalizer::HyphenateMunicipalSuffix(key, c.level, false, false);
    EXPECT_EQ(Text(key), c.expected) << Narrow(c.key) << " level " << c.level;
    EXPECT_TRUE(IsConsistent(key));
  }
  // Each round sets exactly one of the two flags, so either one alone must block the hyphen that
  // level 1 puts into this same key when both are false.
  for (const bool admin : {true, false}) {
    UniString key = Make(u"ｻｯﾎﾟﾛｼ_");
    JapaneseNormalizer::HyphenateMunicipalSuffix(key, 1, admin, !admin);
    EXPECT_EQ(Text(key), u"ｻｯﾎﾟﾛｼ_");
    JapaneseNormalizer::HyphenatePrefectureSuffix(key, admin, !admin);
    EXPECT_EQ(Text(key), u"ｻｯﾎﾟﾛｼ_");
  }
}

TEST(ProcessorKeyHelpers, PrefectureSuffixAndCompanyMark) {
  struct Case {
    std::u16string key;
    std::u16string expected;
  };
  // ﾄｳｷｮｳﾄ_ stays whole, yet with X in front it becomes Xﾄｳｷｮｳ-ﾄ_, so for this name the text
  // before it decides.
  const Case cases[] = {{u"ｶﾅｶﾞﾜｹﾝ_", u"ｶﾅｶﾞﾜ-ｹﾝ_"},
                        {u"ｱｲｳｵｵｻｶﾌ_", u"ｱｲｳｵｵｻｶ-ﾌ_"},
                        {u"ｷｮｳﾄﾌ_X", u"ｷｮｳﾄﾌ_X"},
                        {u"Xﾄｳｷｮｳﾄ_", u"Xﾄｳｷｮｳ-ﾄ_"},
                        {u"ﾄｳｷｮｳﾄ_", u"ﾄｳｷｮｳﾄ_"}};
  for (const Case& c : cases) {
    UniString key = Make(c.key);
    JapaneseNormalizer::HyphenatePrefectureSuffix(key, false, false);
    EXPECT_EQ(Text(key), c.expected) << Narrow(c.key);
  }
  UniString mark = Make(u"ｱｲｳ(ｶ)ｴ(ｶ)");
  JapaneseNormalizer::ExpandCompanyMark(mark, false);
  EXPECT_EQ(Text(mark), u"ｱｲｳ(ｶﾌﾞ)ｴ(ｶﾌﾞ)");
  UniString admin = Make(u"ｱｲｳ(ｶ)");
  JapaneseNormalizer::ExpandCompanyMark(admin, true);
  EXPECT_EQ(Text(admin), u"ｱｲｳ(ｶ)");
}

TEST(ProcessorKeyHelpers, AzaReadingsAndInsertion) {
  UniString key = Make(u"ｱｲｳ_ｴｵ");
  // The second argument is only searched: 大字 in it puts ｵｵｱｻﾞ into the key.
  JapaneseNormalizer::AddAzaReadings(key, Make(u"大字山田"));
  EXPECT_EQ(Text(key), u"ｱｲｳ_ｵｵｱｻﾞｴｵ");
  JapaneseNormalizer::AddAzaReadings(key, Make(u"大字山田"));
  EXPECT_EQ(Text(key), u"ｱｲｳ_ｵｵｱｻﾞｴｵ");  // the reading is there already
  UniString small = Make(u"ｱ_ｲ");
  JapaneseNormalizer::AddAzaReadings(small, Make(u"小字"));
  EXPECT_EQ(Text(small), u"ｱ_ｺｱｻﾞｲ");
  // Without an underscore the key has no insertion point and is left alone.
  UniString none = Make(u"ｱｲｳｴｵ");
  JapaneseNormalizer::AddAzaReadings(none, Make(u"大字"));
  EXPECT_EQ(Text(none), u"ｱｲｳｴｵ");

  struct Case {
    std::u16string text;
    std::u16string expected;
    bool inserted;
  };
  // Insertion goes behind the whole first run: AB__CD gives AB__XCD, not AB_X_CD, and the second
  // underscore of A_B_C plays no part.
  const Case cases[] = {{u"AB__CD", u"AB__XCD", true}, {u"AB__", u"AB__X", true},
                        {u"A_B_C", u"A_XB_C", true},   {u"_", u"_X", true},
                        {u"ABCD", u"ABCD", false}};
  for (const Case& c : cases) {
    UniString s = Make(c.text);
    EXPECT_EQ(JapaneseNormalizer::InsertAfterUnderscoreRun(s, Make(u"X")), c.inserted);
    EXPECT_EQ(Text(s), c.expected);
    EXPECT_TRUE(IsConsistent(s));
  }
  UniString target = Make(u"A_B");
  EXPECT_EQ(JapaneseNormalizer::InsertIfAbsent(target, Make(u"m"), Make(u"m"), Make(u"X")), 1);
  EXPECT_EQ(Text(target), u"A_XB");
  // X is in the target by now, so the repeat returns 0 instead of adding another.
  EXPECT_EQ(JapaneseNormalizer::InsertIfAbsent(target, Make(u"m"), Make(u"m"), Make(u"X")), 0);
  // Y is still absent, so this 0 comes from n and m not matching.
  EXPECT_EQ(JapaneseNormalizer::InsertIfAbsent(target, Make(u"n"), Make(u"m"), Make(u"Y")), 0);
}

}  // namespace
}  // namespace QV
