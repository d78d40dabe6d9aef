// Prefecture suffixes of province terms and the Kyoto street mark.

#include "tests/processors/countries/jpn/JapaneseProcessorFixture.h"

#include "processors/terms/TermBase.h"

namespace QV::ProcessorTesting {
namespace {

class JapanesePrefecturePatternsTest : public JapaneseProcessorFixture {
 protected:
  // The first pattern text of a province term `text` after the hook.
  std::string Patterns(const char* text, const char* given, bool flag) {
    auto p = Make();
    TermBase term(&allocator);
    term.m_usEntryText = U8(text);
    p->BuildProvinceTermPatterns(term, U8(given), flag);
    return Utf8(term.m_usNamePart);
  }
  // The key list that the splitting hook builds for a province text.
  std::string Keys(const char* text) {
    auto p = Make();
    UniString keys(&allocator), type(&allocator), variants(&allocator), copy(&allocator);
    p->SplitStreetNameAndType(keys, type, variants, copy, U8(text), kTermProvince, 0, false);
    return Utf8(keys);
  }
};

TEST_F(JapanesePrefecturePatternsTest, RomanisedPrefectureGetsItsSuffix) {
  struct Case {
    const char* text;
    std::string expected;
  };
  const Case cases[] = {
      {"OSAKA", "OSAKAFU^^"},
      {"AICHI", "AICHIKEN^^"},
      {"TOKYO", Keys("TOKYO-TO")},
      {"KYOTO-SHI", Keys("KYOTO-SHI-FU")},
      {"OSAKAFU", ""},   // ends with FU
      {"AICHIKEN", ""},  // ends with KEN
      {"TOKYOTO", ""},   // longer than TOKYO
      {"SAPPORO HOKKAIDO", ""},
      {"東京都", ""},     // Japanese script: never suffixed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Patterns(c.text, "", false), c.expected) << c.text;
  }
  EXPECT_EQ(Keys("TOKYO-TO"), "TOKYOTO^^");
}

TEST_F(JapanesePrefecturePatternsTest, GivenTextIsJoinedOrStandsAlone) {
  // A search term (flag set) keeps its own text and gains the given one.
  EXPECT_EQ(Patterns("OSAKA", "OSAKAFU", true), "OSAKA^OSAKAFU^");
  // An empty own text takes the given text alone, without a suffix.
  EXPECT_EQ(Patterns("", "OSAKA", false), "OSAKA^^");
  EXPECT_EQ(Patterns("  ", "", false), "");
}

TEST_F(JapanesePrefecturePatternsTest, KyotoStreetNotation) {
  struct Case {
    const char* locality;
    const char* street;
    std::uint32_t flags;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"京都市中京区", "四条通", 0x2, 0x22},
      {"KYOTO-SHI", "SHIJO DORI", 0x6, 0x22},
      {"京都市", "四条通", 0x3, 0x3},   // a delivery-service entry
      {"大阪市", "御堂筋", 0x2, 0x2},   // not Kyoto
      {"京都市", "銀座", 0x2, 0x2},     // no street word
  };
  for (const Case& c : cases) {
    auto p = Make();
    MatchState state(&allocator);
    EnsureRows(state, 1);
    state.m_rows[0].m_aMatches[kTermLocality].m_usText = U8(c.locality);
    state.m_rows[0].m_aMatches[kTermStreet].m_usText = U8(c.street);
    std::uint32_t flags = c.flags;
    p->AdjustAddressTypeFlags(state, flags);
    EXPECT_EQ(flags, c.expected) << c.locality << " " << c.street;
  }
  auto p = Make();
  MatchState empty(&allocator);
  std::uint32_t flags = 0x2;
  p->AdjustAddressTypeFlags(empty, flags);
  EXPECT_EQ(flags, 0x2u);
}

}  // namespace
}  // namespace QV::ProcessorTesting
