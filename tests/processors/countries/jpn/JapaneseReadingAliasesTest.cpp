// The katakana readings written for reference names followed by an alias.

#include "tests/processors/countries/jpn/JapaneseProcessorFixture.h"

#include <vector>

#include "QV_XMLParser/Parameters.h"

namespace QV::ProcessorTesting {
namespace {

// Offer runs a fresh processor over one list of name and code pairs and gathers what was written,
// so a test can search for a reading without knowing which entry or list holds it.
class JapaneseReadingAliasesTest : public JapaneseProcessorFixture {
 protected:
  struct Outcome {
    bool handled;
    std::string localities;  // every list of every locality entry
    std::string provinces;   // every list of every province entry
    std::string organisations;
    // True only when both processor flags are set; one alone counts as false.
    bool flags;
  };
  // values and codes run in parallel and need equal lengths. at picks the offered pair, and its
  // alias is looked for in the pairs after it.
  Outcome Offer(const std::vector<const char*>& values, const std::vector<const char*>& codes,
                std::size_t at, std::int32_t kind) {
    auto p = Make();
    // The readings are read back from result 0, so it has to exist before the call.
    p->m_results.AppendNew();
    std::vector<UniString> v, c;
    for (const char* t : values) v.push_back(U8(t));
    for (const char* t : codes) c.push_back(U8(t));
    MatchState state(&allocator);
    EnsureRows(state, 3);
    const bool handled = p->AssignAliasReferenceText(state, v[at], v, c, at, kind, 0);
    Outcome o{handled, "", "", "", p->m_bAdjustResultCandidates != 0 && p->m_bResultElementsRewritten != 0};
    const CandidateRecord& r = p->m_results[0];
    for (std::uint64_t i = 0; i < r.GetLocalityCount(); ++i) {
      for (int e = 0; e <= 9; ++e) o.localities += Utf8(r.GetLocalityElementList(i, e).JoinText()) + "/";
    }
    for (std::uint64_t i = 0; i < r.GetProvinceCount(); ++i) {
      for (int e = 0; e <= 6; ++e) o.provinces += Utf8(r.GetProvinceElementList(i, e).JoinText()) + "/";
    }
    for (std::uint64_t i = 0; i < r.GetOrganizationCount(); ++i) {
      for (int e = 0; e <= 6; ++e) {
        o.organisations += Utf8(r.GetOrganizationElementList(i, e).JoinText()) + "/";
      }
    }
    return o;
  }
};

// A pair at the end of the list has no follower to supply a reading, so the call returns false and
// leaves the flags unset.
TEST_F(JapaneseReadingAliasesTest, NoAliasAfterTheOfferedPair) {
  const Outcome last = Offer({"札幌市"}, {"L1"}, 0, kTermLocality);
  EXPECT_FALSE(last.handled);
  EXPECT_FALSE(last.flags);
  const Outcome plain = Offer({"札幌市", "北区"}, {"L1", "L2"}, 0, kTermLocality);
  EXPECT_FALSE(plain.handled);
  // A code without a first character is no alias.
  EXPECT_FALSE(Offer({"札幌市", "X"}, {"L1", ""}, 0, kTermLocality).handled);
}

// The reading is the text between the underscores, and the second code character gives the level.
// Level 1 puts a hyphen before the final ｼ, giving ｻｯﾎﾟﾛ-ｼ; level 3 leaves the same reading whole.
TEST_F(JapaneseReadingAliasesTest, LocalityReadingSuffixByLevel) {
  const Outcome one = Offer({"札幌市", "X_ｻｯﾎﾟﾛｼ_"}, {"L100", "A100"}, 0, kTermLocality);
  EXPECT_TRUE(one.handled);
  EXPECT_TRUE(one.flags);
  EXPECT_NE(one.localities.find("ｻｯﾎﾟﾛ-ｼ"), std::string::npos) << one.localities;
  const Outcome three = Offer({"札幌市", "X_ｻｯﾎﾟﾛｼ_"}, {"L300", "A300"}, 0, kTermLocality);
  EXPECT_TRUE(three.handled);
  EXPECT_NE(three.localities.find("ｻｯﾎﾟﾛｼ"), std::string::npos) << three.localities;
  EXPECT_EQ(three.localities.find("-ｼ"), std::string::npos) << three.localities;
  // Level 2: ﾁｮｳ_ is tested before ﾏﾁ_.
  const Outcome cho = Offer({"本町", "X_ﾎﾝﾁｮｳ_"}, {"L200", "A200"}, 0, kTermLocality);
  EXPECT_NE(cho.localities.find("ﾎﾝ-ﾁｮｳ"), std::string::npos) << cho.localities;
}

TEST_F(JapaneseReadingAliasesTest, EnglishKeepsReadingsWithoutHyphens) {
  // Has to be set before Offer, which makes the processor and runs it in one go. It then holds for
  // both calls in this test.
  result.PreferredLanguage = ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));
  const Outcome o = Offer({"札幌市", "X_ｻｯﾎﾟﾛｼ_"}, {"L100", "A100"}, 0, kTermLocality);
  EXPECT_TRUE(o.handled);
  EXPECT_EQ(o.localities.find("-ｼ"), std::string::npos) << o.localities;
  // The company mark is expanded all the same.
  const Outcome org = Offer({"(株)山田", "(ｶ)ﾔﾏﾀﾞ"}, {"O1", "A1"}, 0, kTermOrganization);
  EXPECT_TRUE(org.handled);
  EXPECT_NE(org.organisations.find("(ｶﾌﾞ)ﾔﾏﾀﾞ"), std::string::npos) << org.organisations;
}

// In the first list A15 has 5 as its third character, so its ﾄｳｷｮｳ is passed over and A10 supplies
// ﾄｳｷｮｳﾄ, written as ﾄｳｷｮｳ-ﾄ. Finding the hyphen before ﾄ therefore proves that the later pair was
// used.
TEST_F(JapaneseReadingAliasesTest, ProvinceAliasOfThirdCharacterFiveGivesWay) {
  // "5" passes over to the next pair: an alias is written ...
  const Outcome second = Offer({"東京都", "X_ﾄｳｷｮｳ_", "X_ﾄｳｷｮｳﾄ_"}, {"P10", "A15", "A10"}, 0,
                               kTermProvince);
  EXPECT_TRUE(second.handled);
  EXPECT_NE(second.provinces.find("ﾄｳｷｮｳ-ﾄ"), std::string::npos) << second.provinces;
  // ... a non-alias is not.
  EXPECT_FALSE(Offer({"東京都", "X_ﾄｳｷｮｳ_", "新宿区"}, {"P10", "A15", "L10"}, 0, kTermProvince)
                   .handled);
  // A province alias code without a third character is used as it is.
  EXPECT_TRUE(Offer({"東京都", "X_ﾄｳｷｮｳﾄ_"}, {"P10", "A1"}, 0, kTermProvince).handled);
}

TEST_F(JapaneseReadingAliasesTest, DeliveryServiceAliasSetsTheFlagsOnly) {
  // The return value and the flags are independent here: the call reports false, yet both flags
  // are set, so a false return does not mean that the processor is unchanged.
  const Outcome o = Offer({"私書箱", "ｼｼｮﾊﾞｺ"}, {"D1", "A1"}, 0, kTermDeliveryService);
  EXPECT_FALSE(o.handled);
  EXPECT_TRUE(o.flags);
}

}  // namespace
}  // namespace QV::ProcessorTesting
