// The search tokens of a term text, and the direct read of a main set.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::m_tlWildcardTokens;
  using CountryProcessor::m_tokenizer;
  using CountryProcessor::TokenizeRowTerms;
  using CountryProcessor::TokenizeTermText;
};

std::vector<std::u16string> TokenTexts(const ProcessorTokenList& list) {
  std::vector<std::u16string> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    const UniString& t = list[i]->m_usText;
    out.emplace_back(t.GetUnits(), t.GetUnitLength());
  }
  return out;
}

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

// A row's terms give the tokens of every text of theirs keyed in full, one
// after the other: texts a term repeats, or spells only differently, add
// nothing of their own, while the same text in a term of another level is
// keyed again.
TEST_F(TermTextTokensTest, RowTermsGiveTheTokensOfEveryText) {
  struct TermTexts {
    std::int64_t level;
    const char* texts[4];  // secondary key, extra texts 5 and 4, entry text
  };
  const std::vector<std::vector<TermTexts>> cases = {
      {{0, {"HAUPTSTRASSE 5", "HAUPTSTRASSE 5", "", "HAUPTSTRASSE 5"}}},
      {{0, {"HAUPTSTRASSE", "HAUPTSTRASSF", "HAUPTSTRASSE", "hauptstrasse"}}},
      {{3, {"Berberstra\xDF" "e", "BERBERSTRASSE", "BERBERSTRASSE 7", "berberstrasse"}}},
      {{0, {"AM ALTEN MARKT", "", "", "AM ALTEN MARKT"}},
       {1, {"AM ALTEN MARKT", "am alten markt", "", ""}}},
  };
  for (const std::vector<TermTexts>& terms : cases) {
    SCOPED_TRACE(terms[0].texts[0]);
    UseDatabase(writer, "DEU5BI.MD");
    TokenProbe byRow(Arguments(Country::kDEU, kProcessBatch));
    TokenProbe byText(Arguments(Country::kDEU, kProcessBatch));
    for (const TermTexts& t : terms) {
      InputTerm& term = byRow.m_inputTermRows[kTermStreet].AppendNew();
      term.m_i64Level = t.level;
      SetBit(term.m_bsCandidates, 0);
      term.m_usSecondaryKey = Text(t.texts[0]);
      term.m_usExtraText5 = Text(t.texts[1]);
      term.m_usExtraText4 = Text(t.texts[2]);
      term.m_usEntryText = Text(t.texts[3]);
    }
    byRow.TokenizeRowTerms(kTermStreet);
    byText.m_tokenizer.SetWordKind(1);
    byText.m_tokenizer.SetSourceIndex(kTermStreet);
    for (std::uint64_t i = 0; i < terms.size(); ++i) {
      byText.m_tokenizer.SetGroup(static_cast<std::uint64_t>(terms[i].level));
      byText.m_tokenizer.SetCandidates(byRow.m_inputTermRows[kTermStreet][i].m_bsCandidates);
      for (const char* text : terms[i].texts) {
        if (*text != 0) byText.TokenizeTermText(Text(text));
      }
    }
    ASSERT_NE(byRow.m_tlSearchTokens.Count(), 0u);
    EXPECT_EQ(TokenTexts(byRow.m_tlSearchTokens), TokenTexts(byText.m_tlSearchTokens));
    EXPECT_EQ(TokenTexts(byRow.m_tlWildcardTokens), TokenTexts(byText.m_tlWildcardTokens));
  }
}

// A main set's entries, the areas its postal entries' id records name, are
// matched once each (4 per record read); a second read and a set past the
// list read nothing.
TEST_F(TermTextTokensTest, MainSetEntriesAreReadOnce) {
  // Postal entry 1 serves areas 1 and 2 (its id record's first list),
  // postal entry 2 area 3; entry 1 is listed twice.
  const std::uint32_t first = writer.AddIdRecord({1, 2}, {}, {});
  const std::uint32_t second = writer.AddIdRecord({3}, {}, {});
  TokenProbe& p = Tokens(Country::kDEU);
  WordHit& set = p.m_candidateSets.PostalCodeHits().AppendNew();
  for (const auto& [id, record] : {std::pair{1u, first}, std::pair{1u, first}, std::pair{2u, second}}) {
    set.ids.Append(StoredIdOf(id));
    set.subIds.Append(StoredIdOf(record));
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
