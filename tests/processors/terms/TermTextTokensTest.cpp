// The search tokens of a term text, and the direct read of a main set.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceSearchTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;
using ProcessorTesting::Text;

class TokenProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::ReadMainSetEntries;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::TokenizeTermText;
};

class TermTextTokensTest : public ReferenceSearchFixture {
 protected:
  TokenProbe& Tokens(std::int32_t country) {
    UseDatabase(writer, "DEU5BI.MD");
    tokens = std::make_unique<TokenProbe>(Arguments(country, kProcessBatch));
    return *tokens;
  }
  std::unique_ptr<TokenProbe> tokens;
};

// Texts of one or two characters are searched only as digits in Japan and
// Czechia; blank texts never; three characters everywhere.
TEST_F(TermTextTokensTest, ShortTextsOnlyAsJapaneseOrCzechDigits) {
  struct Case {
    std::int32_t country;
    const char* text;
    bool tokenized;
  };
  const Case cases[] = {
      {Country::kDEU, "7", false},  {Country::kJPN, "7", true},   {Country::kCZE, "12", true},
      {Country::kJPN, "A1", false}, {Country::kCZE, "A1", false}, {Country::kDEU, "   ", false},
      {Country::kDEU, "", false},   {Country::kDEU, "ABC", true}, {Country::kDEU, "HAUPTSTRASSE", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " '" << c.text << "'");
    TokenProbe& p = Tokens(c.country);
    p.TokenizeTermText(Text(c.text));
    EXPECT_EQ(p.m_tlSearchTokens.Count() != 0, c.tokenized);
  }
}

// A main set's entries are matched once each (4 per record read); a second
// read and a set past the list read nothing.
TEST_F(TermTextTokensTest, MainSetEntriesAreReadOnce) {
  TokenProbe& p = Tokens(Country::kDEU);
  WordHit& set = p.m_candidateSets.PostalCodeHits().AppendNew();
  for (std::uint32_t id : {1u, 1u, 2u, 3u}) {
    set.ids.Append(StoredIdOf(id));
    set.subIds.Append(StoredIdOf(9));
  }
  p.ReadMainSetEntries(1, false);
  EXPECT_EQ(p.m_ui32SearchEffort, 0u);
  p.ReadMainSetEntries(0, false);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
  p.ReadMainSetEntries(0, true);
  EXPECT_EQ(p.m_ui32SearchEffort, 4u * 3);
}

}  // namespace
}  // namespace QV
