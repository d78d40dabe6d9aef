// Tests of the Japanese reference checker's lookups by token class and its
// name variants on a small Japanese reference file: which kinds look
// anything up, how what is already confirmed (postal code, locality,
// district) decides a district, sub-district or street key, and which
// rewritten form of a name the variant lists find.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cjk/checks/JpnReferenceChecker.h"
#include "tests/cjk/checks/JpnReferenceCheckerFixture.h"

namespace QV {
namespace {

using Ids = std::vector<std::uint32_t>;

// The inherited writer collects records and key lists, Make() writes and opens them as a file, and
// the checker then looks names up in that file. Entries added after Make() need another Make() to
// be found, while Renew() keeps the file and gives a checker with clear flags and an empty id set.
// Most tests set the confirmation flags by hand and compare the answer, the loaded ids, or both.
// Keys come from the separate `keys` checker, which needs no reference file.
class JpnReferenceCheckerLookupsTest : public Testing::JpnReferenceCheckerFixture {};

// Needs no Make(), since normalising a key reads no reference data. The 26 letters end at U, the
// 21st, and the hyphen in 本町-1 is dropped.
TEST_F(JpnReferenceCheckerLookupsTest, KeysAreAsciiFormsOfAtMost21Characters) {
  struct Case {
    std::u16string text;
    std::u16string area;
  };
  const Case cases[] = {
      {u"本町", u"HONCHO"},
      {u"本町-1", u"HONCHO1"},
      {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"ABCDEFGHIJKLMNOPQRSTU"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Units(keys.NormalizeAreaKey(Text(c.text))), c.area);
    // Class 99 gives the same key as the area normalisation in all three rows.
    EXPECT_EQ(Units(keys.NormalizeKeyForClass(Text(c.text), 99)), c.area);
  }
  // A full-width digit is a digit, never the word read for it.
  EXPECT_EQ(Units(keys.NormalizeStreetKey(Text(u"３丁目"))), u"3CHOME");
  // The postal class drops the hyphen, which gives the seven digits in the form AddPostalCode is
  // handed in the tests below.
  EXPECT_EQ(Units(keys.NormalizeKeyForClass(Text(u"100-0001"), 4)), u"1000001");
}

// The name is entered at all three levels and the postal code is entered too, so a kind that
// wrongly looked something up would have ids to load.
TEST_F(JpnReferenceCheckerLookupsTest, OnlyPostalAreaAndStreetKindsLookAnythingUp) {
  writer.AddPostalCode("1000001", {5});
  writer.AddName(1, AreaKey(u"中央区"), {5});
  writer.AddName(2, AreaKey(u"中央区"), {5});
  writer.AddName(3, AreaKey(u"中央区"), {5});
  JpnReferenceChecker& c = Make();
  // This "1_" key is in the file, so a false answer in the loop comes from the kind and not from
  // an unknown key.
  const UniString key = Level(1, u"中央区");
  for (std::int32_t kind : {0, 5, 6, 12, 13, 14, 16, 38}) {
    EXPECT_FALSE(c.LookupByClass(kind, key, Text(u"中央区"))) << kind;
  }
  // A false answer alone could hide a load, so the three level lists and the postal code's own
  // list must still be empty.
  for (int kind = 1; kind <= 3; ++kind) EXPECT_TRUE(Values(c.GetIdSet().Kind(kind).ids).empty());
  EXPECT_EQ(c.GetIdSet().OwnIds().Count(), 0u);

  // A postal code fills the id set's own list, whereas the locality lookup below fills kind 1.
  EXPECT_TRUE(c.LookupByClass(4, Utf8("1000001"), Utf8("1000001")));
  EXPECT_EQ(Values(c.GetIdSet().OwnIds()), Ids{5});
  EXPECT_TRUE(c.LookupByClass(7, key, Text(u"中央区")));
  EXPECT_EQ(Values(c.GetIdSet().Kind(1).ids), Ids{5});
}

// The locality is found in all three rows, and only the agreement flag differs. 中央区 {5} shares id
// 5 with the postal code, 港区 {6} shares nothing, and in the last row the shared id does not count
// because the code is loaded but not confirmed.
TEST_F(JpnReferenceCheckerLookupsTest, LocalityAgreesWithThePostalCodeOnlyOnceThatIsConfirmed) {
  writer.AddPostalCode("1000001", {5});
  writer.AddName(1, AreaKey(u"中央区"), {5});
  writer.AddName(1, AreaKey(u"港区"), {6});
  Make();
  struct Case {
    bool postal;
    std::u16string name;
    bool agrees;
  };
  const Case cases[] = {{true, u"中央区", true}, {true, u"港区", false}, {false, u"中央区", false}};
  for (const Case& k : cases) {
    // A new checker per row, so that an agreement flag set by the first row cannot carry over into
    // the next.
    JpnReferenceChecker& c = Renew();
    ASSERT_TRUE(LoadPostalCode("1000001"));
    c.PostalCodeConfirmed = k.postal;
    EXPECT_TRUE(c.LookupByClass(7, Level(1, k.name), Text(k.name))) << k.agrees;
    EXPECT_EQ(c.PostalCodeMatchesLocality, k.agrees) << k.postal;
  }
}

// 銀座 is listed at both levels with different ids, so the ids loaded show which level answered. 府中
// is listed only as a municipality.
TEST_F(JpnReferenceCheckerLookupsTest, DistrictKeyTriesTheDistrictLevelBeforeTheMunicipalityLevel) {
  writer.AddName(2, AreaKey(u"銀座"), {2});
  writer.AddName(1, AreaKey(u"銀座"), {9});
  writer.AddName(1, AreaKey(u"府中"), {8});
  JpnReferenceChecker& c = Make();
  // The district lookup is handed the bare area key and finds the entries under "2_" and "1_"
  // itself. The locality tests pass a key that already has its prefix.
  EXPECT_TRUE(c.LookupByClass(8, AreaKey(u"銀座"), Text(u"銀座")));
  EXPECT_EQ(Values(c.GetIdSet().Kind(2).ids), Ids{2});  // the "1_" key was not loaded after it
  // A municipality written where the district stands.
  EXPECT_TRUE(c.LookupByClass(8, AreaKey(u"府中"), Text(u"府中")));
  // The ids of the "1_" key land in kind 2, the district's list, and replace the {2} left by 銀座.
  EXPECT_EQ(Values(c.GetIdSet().Kind(2).ids), Ids{8});
  EXPECT_FALSE(c.LookupByClass(8, AreaKey(u"渋谷"), Text(u"渋谷")));
}

// The records of the decision tables: id = position from 1.
class JpnReferenceDecisionTest : public Testing::JpnReferenceCheckerFixture {
 protected:
  // The id lists below repeat the numbers noted beside the records, so inserting or reordering an
  // AddArea call means renumbering them. The two municipalities share no id, while 一丁目 {1, 3} lies
  // in both.
  void SetUp() override {
    AddArea("中央区", "銀座", "一丁目");          // 1
    AddArea("中央区", "銀座", "二丁目");          // 2
    AddArea("港区", "新橋", "一丁目");            // 3
    AddArea("中央区", "八重洲", "北");            // 4
    AddArea("中央区", "日本橋", "日本橋本町");    // 5
    AddArea("中央区", "日本橋", "人形町一");      // 6
    writer.AddName(1, AreaKey(u"中央区"), {1, 2, 4, 5, 6});
    writer.AddName(1, AreaKey(u"港区"), {3});
    writer.AddName(2, AreaKey(u"銀座"), {1, 2});
    writer.AddName(2, AreaKey(u"新橋"), {3});
    writer.AddName(3, AreaKey(u"一丁目"), {1, 3});
    writer.AddName(3, AreaKey(u"二丁目"), {2});
    writer.AddName(3, AreaKey(u"北"), {4});
    writer.AddName(3, AreaKey(u"日本橋本町"), {5});
    writer.AddName(3, AreaKey(u"人形町一"), {6});
    // The first code points at record 1 (中央区, 銀座) and the second at record 3 (港区, 新橋), so each
    // agrees with one municipality and contradicts the other.
    writer.AddPostalCode("1040061", {1});
    writer.AddPostalCode("1050004", {3});
    Make();
  }

  // The case tables fill this by position, so the field order must stay as it is. A null text
  // means that nothing is loaded and its confirmed flag stays clear.
  struct Given {
    const char* postal = nullptr;        // postal code loaded and confirmed
    bool shortCode = false;
    const char16_t* municipality = nullptr;  // loaded into kind 1, locality confirmed
    const char16_t* district = nullptr;      // loaded into kind 2, district confirmed
    bool agrees = false;                 // PostalCodeMatchesLocality
  };
  // Puts the checker in exactly the given state without going through LookupByClass. The returned
  // reference is valid only until the next Prepare() or Renew(), which replaces the checker.
  JpnReferenceChecker& Prepare(const Given& g) {
    JpnReferenceChecker& c = Renew();
    if (g.postal != nullptr) {
      EXPECT_TRUE(LoadPostalCode(g.postal)) << g.postal;
      c.PostalCodeConfirmed = true;
    }
    c.ShortPostalCode = g.shortCode;
    if (g.municipality != nullptr) {
      EXPECT_TRUE(LoadKind(g.municipality, 1));
      c.LocalityConfirmed = true;
    }
    if (g.district != nullptr) {
      EXPECT_TRUE(LoadKind(g.district, 2));
      c.DloConfirmed = true;
    }
    // Set directly and not derived from the loaded ids, so a row can claim an agreement without
    // loading a postal code.
    c.PostalCodeMatchesLocality = g.agrees;
    return c;
  }
};

// The key picks the ids and the raw text is compared with the record's name, so rows accepted with
// 違う show where no name is compared. With 中央区 confirmed, 銀座 {1, 2} shares ids 1 and 2, so the name
// decides and 銀坐 fails, while 新橋 {3} shares none. Code 1050004 holds id 3, outside 銀座's list, and
// passes without a locality only as a short code.
TEST_F(JpnReferenceDecisionTest, DistrictDecisionByWhatIsConfirmed) {
  struct Case {
    const char* what;
    Given given;
    std::u16string name;  // of the district key
    std::string raw;
    bool expected;
  };
  const Case cases[] = {
      {"nothing confirmed: the key alone", {}, u"新橋", "違う", true},
      {"unknown key", {}, u"渋谷", "渋谷", false},
      {"locality without a common id", {nullptr, false, u"中央区"}, u"新橋", "新橋", false},
      {"locality, record named so", {nullptr, false, u"中央区"}, u"銀座", "銀座", true},
      {"locality, record named otherwise", {nullptr, false, u"中央区"}, u"銀座", "銀坐", false},
      {"postal id in the district list", {"1040061"}, u"銀座", "違う", true},
      {"short postal code, no locality", {"1050004", true}, u"銀座", "違う", true},
      {"seven-digit postal code, no locality", {"1050004", false}, u"銀座", "違う", false},
      {"postal code and locality: record", {"1050004", true, u"中央区"}, u"銀座", "銀座", true},
      {"postal code, locality apart", {"1050004", true, u"港区"}, u"銀座", "銀座", false},
  };
  for (const Case& k : cases) {
    JpnReferenceChecker& c = Prepare(k.given);
    // Unlike LookupByClass for a district, CheckDistrict takes the key with its "2_" prefix.
    EXPECT_EQ(c.CheckDistrict(Level(2, k.name), Utf8(k.raw)), k.expected) << k.what;
  }
}

// With nothing confirmed, the four-character name fails and the five-character one passes if its
// record bears that name. A confirmed locality admits even 北, but not once it agrees with the
// postal code, nor beside district 銀座 {1, 2}, which lacks id 4. Code 1040061 holds id 1, which is
// in 一丁目 {1, 3} but not in 二丁目 {2}.
TEST_F(JpnReferenceDecisionTest, SubDistrictDecisionByWhatIsConfirmed) {
  struct Case {
    const char* what;
    Given given;
    std::u16string name;  // key
    std::string raw;
    bool expected;
    bool byPostalCode;
  };
  const Case cases[] = {
      {"nothing confirmed, 4 characters", {}, u"人形町一", "人形町一", false, false},
      {"nothing confirmed, 5 characters", {}, u"日本橋本町", "日本橋本町", true, false},
      {"nothing confirmed, record named otherwise", {}, u"日本橋本町", "日本橋本村", false, false},
      {"postal id in the list", {"1040061"}, u"一丁目", "一丁目", true, true},
      {"postal code elsewhere", {"1040061"}, u"二丁目", "二丁目", false, false},
      {"locality, one character", {nullptr, false, u"中央区"}, u"北", "北", true, false},
      {"locality agreeing with the postal code, one character",
       {nullptr, false, u"中央区", nullptr, true}, u"北", "北", false, false},
      {"locality and district apart", {nullptr, false, u"中央区", u"銀座"}, u"北", "北", false,
       false},
      {"district shares an id", {nullptr, false, nullptr, u"銀座"}, u"一丁目", "一丁目", true,
       false},
  };
  for (const Case& k : cases) {
    JpnReferenceChecker& c = Prepare(k.given);
    // Starts false on each row, so the rows expecting false prove that the check did not set it.
    bool byPostal = false;
    EXPECT_EQ(c.CheckSubDistrict(Level(3, k.name), Utf8(k.raw), byPostal), k.expected) << k.what;
    EXPECT_EQ(byPostal, k.byPostalCode) << k.what;
  }
}

TEST_F(JpnReferenceDecisionTest, SubDistrictUnderThePostalCodeTrimsTheNextMatch) {
  const UniString key = Level(3, u"一丁目");
  // Must be used up before `with` is prepared, because that call destroys this checker. The key is
  // in the file, so the refusal comes from the absent postal code.
  JpnReferenceChecker& without = Prepare({});
  EXPECT_FALSE(without.CheckSubDistrictByPostalCode(key, Text(u"一丁目")));
  EXPECT_FALSE(without.TrimNextMatch);
  JpnReferenceChecker& with = Prepare({"1040061"});
  EXPECT_TRUE(with.CheckSubDistrictByPostalCode(key, Text(u"一丁目")));
  EXPECT_TRUE(with.TrimNextMatch);
}

// Streets are keyed under an area id: 中央通 under 1, the sub-district's id, and 昭和通 under 7, the
// district's. This shows which of the two areas led to a street.
TEST_F(JpnReferenceCheckerLookupsTest, StreetUnderTheAreaFoundOrUnderTheDistrictWhenNothingIsConfirmed) {
  AddArea("中央区", "銀座", "一丁目");  // 1
  writer.AddName(3, AreaKey(u"一丁目"), {1});
  // Id 7 has no area record here; it serves only as the area number under which 昭和通 is entered.
  writer.AddName(2, AreaKey(u"銀座"), {7});
  writer.AddStreet(1, StreetKey(u"中央通"), {AddStreetRecord("中央通")});
  writer.AddStreet(7, StreetKey(u"昭和通"), {AddStreetRecord("昭和通")});
  Make();
  struct Case {
    const char* what;
    bool locality;
    std::u16string name;
    std::u16string raw;
    bool expected;
  };
  const Case cases[] = {
      {"under the sub-district", false, u"中央通", u"中央通", true},
      {"record named otherwise", false, u"中央通", u"中央道", false},
      {"under the district, nothing confirmed", false, u"昭和通", u"昭和通", true},
      {"under the district, locality confirmed", true, u"昭和通", u"昭和通", false},
  };
  for (const Case& k : cases) {
    JpnReferenceChecker& c = Renew();
    ASSERT_TRUE(LoadKind(u"銀座", 2));
    ASSERT_TRUE(LoadKind(u"一丁目", 3));  // one id: the id text
    c.LocalityConfirmed = k.locality;
    // 昭和通 is not under area 1, so it is found only by falling back to the district's id 7, and a
    // confirmed locality rules that out. 中央道 fails although its key finds the street, because the
    // record is named 中央通.
    EXPECT_EQ(c.CheckStreet(StreetKey(k.name), Text(k.raw)), k.expected) << k.what;
  }
}

// ---- Name variants ----

// One case of a variant table: the raw text, and the form of the name the
// reference holds (without level prefix).
struct VariantCase {
  std::u16string raw;
  // UTF-8 because it goes into the record text; the tests convert it to UTF-16 units to build its
  // key.
  std::string reference;
};

// Each case has a file holding just one reference form, so a hit can only come from rewriting the
// raw text into that form.
TEST_F(JpnReferenceCheckerLookupsTest, SubDistrictVariantsFindTheReferenceForm) {
  const VariantCase cases[] = {
      {u"3", "３番町"},          // numbered 番町
      {u"5", "５条"},            // full-width digit and 条
      {u"三条", "３条"},         // kanji numeral before 条 as a digit
      {u"北大字本郷", "北本郷"}, // inner 大字 dropped
      {u"本郷", "大字本郷"},     // leading 大字
      {u"石嶺", "首里石嶺"},     // 首里
      {u"ケ丘", "ヶ丘"},         // small kana
      {u"千代田", "干代田"},     // 千 for 干
      {u"本郷町", "本郷"},       // without 町
  };
  int n = 0;
  for (const VariantCase& k : cases) {
    // Starts an empty file, so that forms of earlier cases cannot answer. The numbered names keep
    // the files apart, as the earlier ones stay open in `opened`.
    writer = Testing::JapaneseReferenceWriter();
    const std::uint32_t id = AddArea("市", "区", k.reference);
    writer.AddName(1, AreaKey(u"市"), {id});
    // The form is entered under its bare key, without the "3_" prefix that the key handed to the
    // check carries.
    writer.AddKey(AreaKey(Units(Utf8(k.reference))), {id});
    JpnReferenceChecker& c = Make("JPN" + std::to_string(++n) + ".MD");
    ASSERT_TRUE(LoadKind(u"市", 1));
    c.LocalityConfirmed = true;
    const UniString key = Level(3, k.raw);
    EXPECT_TRUE(c.CheckSubDistrictVariants(key, Text(k.raw))) << k.reference;
    EXPECT_EQ(Values(c.GetIdSet().Kind(3).ids), Ids{id}) << k.reference;
    // The key is unchanged and only the raw text differs, so the refusal shows that the key alone
    // is not enough.
    EXPECT_FALSE(c.CheckSubDistrictVariants(key, Text(u"無関係"))) << k.reference;
  }
}

// Both rounds find a sub-district, and TrimNextMatch tells which one. Without a postal code 本町通 is
// found as written. With the code, whose only id is that of 本町, the name matches after losing its
// last character and the flag is set.
TEST_F(JpnReferenceCheckerLookupsTest, SubDistrictFoundAsWrittenAndWithoutItsLastCharacterUnderThePostalCode) {
  const std::uint32_t whole = AddArea("市", "区", "本町通");   // 1
  const std::uint32_t shorter = AddArea("市", "区", "本町");   // 2
  writer.AddName(3, AreaKey(u"本町通"), {whole});
  writer.AddKey(AreaKey(u"本町"), {shorter});
  writer.AddName(3, AreaKey(u"本町"), {shorter});
  writer.AddName(1, AreaKey(u"市"), {whole, shorter});
  writer.AddPostalCode("1000001", {shorter});
  Make();
  for (bool postal : {false, true}) {
    JpnReferenceChecker& c = Renew();
    ASSERT_TRUE(LoadKind(u"市", 1));
    c.LocalityConfirmed = true;
    if (postal) {
      ASSERT_TRUE(LoadPostalCode("1000001"));
      c.PostalCodeConfirmed = true;
    }
    EXPECT_TRUE(c.CheckSubDistrictVariants(Level(3, u"本町通"), Text(u"本町通"))) << postal;
    EXPECT_EQ(c.TrimNextMatch, postal);
  }
}

// Each reference form is the only street under the one loaded area, so the lookup has to reach it
// by rewriting the raw text.
TEST_F(JpnReferenceCheckerLookupsTest, StreetVariantsFindTheReferenceForm) {
  const VariantCase cases[] = {
      {u"3丁", "３丁目"},          // 丁 as 丁目
      {u"3条", "三条"},            // digit before 条 as a kanji numeral
      {u"本郷", "字本郷"},         // leading 字
      {u"本郷", "小字本郷"},       // leading 小字
      {u"第3地割", "第三地割"},    // 第 with a kanji numeral
      {u"ケ丘", "ヶ丘"},           // small kana
      {u"町03", "３"},             // 町 and a leading zero dropped
  };
  int n = 0;
  for (const VariantCase& k : cases) {
    writer = Testing::JapaneseReferenceWriter();
    const std::uint32_t area = AddArea("市", "区", "町");
    writer.AddName(3, AreaKey(u"町"), {area});
    const std::uint32_t street = AddStreetRecord(k.reference);
    writer.AddStreet(area, StreetKey(Units(Utf8(k.reference))), {street});
    JpnReferenceChecker& c = Make("JPNS" + std::to_string(++n) + ".MD");
    // Streets are entered under an area id, so the area has to be in kind 3 before the street
    // check can find them.
    ASSERT_TRUE(LoadKind(u"町", 3));
    EXPECT_TRUE(c.CheckStreetVariants(StreetKey(k.raw), Text(k.raw))) << k.reference;
    // Street ids arrive in the compound list, not in one of the three level lists.
    EXPECT_EQ(Values(c.GetIdSet().Compound().ids), Ids{street}) << k.reference;
    EXPECT_FALSE(c.CheckStreetVariants(StreetKey(u"無関係"), Text(u"無関係"))) << k.reference;
  }
}

// The two cases mirror each other: the record holds the small kana where the text has the large
// one, then the reverse, so a conversion in one direction only would fail one of them.
TEST_F(JpnReferenceCheckerLookupsTest, DistrictVariantsTryLargeThenSmallKana) {
  const VariantCase cases[] = {{u"ケ丘", "ヶ丘"}, {u"ヶ丘", "ケ丘"}};
  int n = 0;
  for (const VariantCase& k : cases) {
    writer = Testing::JapaneseReferenceWriter();
    const std::uint32_t id = AddArea("市", k.reference, "町");
    writer.AddName(1, AreaKey(u"市"), {id});
    writer.AddKey(AreaKey(Units(Utf8(k.reference))), {id});
    JpnReferenceChecker& c = Make("JPND" + std::to_string(++n) + ".MD");
    ASSERT_TRUE(LoadKind(u"市", 1));
    c.LocalityConfirmed = true;
    EXPECT_TRUE(c.CheckDistrictVariants(Level(2, k.raw), Text(k.raw))) << k.reference;
  }
}

// Both operations rewrite the text in place, and the kind decides whether they act: 三条 stays as it
// is for kind 10, and a lone 3 gains 丁目 for kind 10 but not for 9. 二十 is read as one number and
// becomes ２０, while 三丁 is left alone because 丁 without 目 is no marker here.
TEST_F(JpnReferenceCheckerLookupsTest, NumeralsBeforeMarkersAndChomeForNumbers) {
  struct Case {
    // A plain function pointer is enough, as both operations are static members with the same
    // signature.
    void (*op)(std::int32_t, UniString&);
    std::int32_t kind;
    std::u16string text;
    std::u16string expected;
  };
  const Case cases[] = {
      {JpnReferenceChecker::ConvertNumeralsBeforeMarkers, 9, u"北三条五丁目", u"北３条５丁目"},
      {JpnReferenceChecker::ConvertNumeralsBeforeMarkers, 9, u"二十条", u"２０条"},
      {JpnReferenceChecker::ConvertNumeralsBeforeMarkers, 9, u"三丁", u"三丁"},
      {JpnReferenceChecker::ConvertNumeralsBeforeMarkers, 10, u"三条", u"三条"},
      {JpnReferenceChecker::AppendChomeToNumber, 10, u"3", u"３丁目"},
      {JpnReferenceChecker::AppendChomeToNumber, 15, u"北三丁目", u"北３丁目"},
      {JpnReferenceChecker::AppendChomeToNumber, 9, u"3", u"3"},
      {JpnReferenceChecker::AppendChomeToNumber, 11, u"A3B", u"A3B"},
  };
  for (const Case& c : cases) {
    UniString text = Text(c.text);
    c.op(c.kind, text);
    EXPECT_EQ(Units(text), c.expected) << c.kind << " ";
  }
}

}  // namespace
}  // namespace QV
