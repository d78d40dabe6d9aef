// The street-side keys of the reference search: search tokens, term keys
// and their row arrays, ordinal and transliterated forms.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class KeyProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_termKeyRows;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::m_tlTermKeys;
  using CountryProcessor::m_tokenizer;
  using CountryProcessor::m_tokenRows;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_bDataVariant;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_i16KeyScheme;
  using CountryProcessor::m_tlWildcardTokens;
  using CountryProcessor::m_ui16SearchKinds;
  using CountryProcessor::SplitStreetKey;
};

std::set<std::string> Texts(const ProcessorTokenList& list) {
  std::set<std::string> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.insert(Narrow(list[i]->m_usText));
  return out;
}

class StreetSideKeysTest : public CountryProcessorFixture {
 protected:
  // The term keys that the edge-key step alone makes of `text`.
  std::set<std::string> EdgeKeys(std::int32_t country, const char* text) {
    KeyProbe p(Arguments(country, kProcessBatch));
    p.AddTermEdgeKeys(Text(text), false);
    return Texts(p.m_tlTermKeys);
  }
  static bool Includes(const std::set<std::string>& all, const std::set<std::string>& part) {
    for (const std::string& s : part) {
      if (all.count(s) == 0) return false;
    }
    return true;
  }
};

// A key piece gives the readings of its name as search tokens; its
// descriptors and qualifiers give none.
TEST_F(StreetSideKeysTest, StreetKeyPiecesGiveTheReadingsOfTheirName) {
  struct Case {
    const char* piece;
    std::set<std::string> tokens;
  } cases[] = {
      {"_RUE_DU PORT__", {"DU PORT"}},
      {"__HOLLOW^^HOLOW__", {"HOLLOW", "HOLOW"}},
      {"__HAUPTSTRASSE^^_STR_", {"HAUPTSTRASSE"}},
      {"__MINSHENG_SEC 2_RD", {"MINSHENG"}},
      {"LINDENALLEE", {"LINDENALLEE"}},
      {"__^^__", {}},
      {"____", {}},
      // The alternatives of a variant list (the Japanese term hook's key
      // list), each a token of its own.
      {"__1CHOME|1HINOTO|?1CYOUME^^__", {"1CHOME", "1HINOTO", "1CYOUME"}},
  };
  for (const Case& c : cases) {
    KeyProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.SplitStreetKey(p.m_tlSearchTokens, Text(c.piece));
    EXPECT_EQ(Texts(p.m_tlSearchTokens), c.tokens) << c.piece;
  }
}

TEST_F(StreetSideKeysTest, OrdinalFormOfALeadingNumber) {
  struct Case {
    std::int32_t country;
    const char* words;
    bool ordinal;
  };
  const Case cases[] = {
      {Country::kUSA, "5 MAIN ST", true},  {Country::kUSA, "25 MAIN ST", false},
      {Country::kUSA, "20", true},         {Country::kUSA, "21 MAIN ST", false},
      {Country::kDEU, "5 MAIN ST", false},
  };
  for (const Case& c : cases) {
    KeyProbe p(Arguments(c.country, kProcessBatch));
    InputTerm& term = p.AddInput(kTermStreet, "MAIN ST", 1);
    FullText(term) = Text(c.words);
    p.ComposeStreetKeys(kTermStreet);
    const std::set<std::string> tokens = Texts(p.m_tlSearchTokens);
    const std::string first = std::string(c.words).substr(0, std::string(c.words).find(' '));
    const std::string ordinal = first + "TH";
    EXPECT_EQ(tokens.count(ordinal) == 1, c.ordinal) << c.country << " " << c.words;
  }
}

TEST_F(StreetSideKeysTest, RowArraysFollowTheListsAndJapanDropsTwoKeys) {
  for (const std::int32_t country : {Country::kJPN, Country::kDEU}) {
    KeyProbe p(Arguments(country, kProcessBatch));
    for (const char* key : {"CHI_R", "X_L", "BA_L"}) p.m_tokenizer.AddToken(Text(key), p.m_tlTermKeys, false);
    p.AddInput(kTermBuilding, "ROSE TOWER", 1);
    p.ComposeStreetKeys(kTermStreet);  // an empty row
    EXPECT_EQ(p.m_termKeyRows.Count(), p.m_tlTermKeys.Count());
    const std::set<std::string> keys = Texts(p.m_tlTermKeys);
    EXPECT_EQ(keys.count("CHI_R") + keys.count("BA_L"), country == Country::kJPN ? 0u : 2u);
    EXPECT_EQ(keys.count("X_L"), 1u);
    const std::uint64_t before = p.m_tlSearchTokens.Count();
    p.ComposeStreetKeys(kTermBuilding);
    ASSERT_GT(p.m_tlSearchTokens.Count(), before);
    ASSERT_EQ(p.m_tokenRows.Count(), p.m_tlSearchTokens.Count());
    ASSERT_EQ(p.m_termKeyRows.Count(), p.m_tlTermKeys.Count());
    for (std::uint64_t i = before; i < p.m_tokenRows.Count(); ++i) {
      EXPECT_EQ(p.m_tokenRows.Items()[i], static_cast<std::uint64_t>(kTermBuilding));
    }
    EXPECT_EQ(p.m_termKeyRows.Items()[p.m_termKeyRows.Count() - 1],
              static_cast<std::uint64_t>(kTermBuilding));
  }
}

TEST_F(StreetSideKeysTest, JapaneseFullWidthHyphenNumbersGiveNoTokens) {
  KeyProbe p(Arguments(Country::kJPN, kProcessBatch));
  UniString wide;
  wide.AppendAscii("12");
  wide.AppendCodePoint(0xFF0D);
  wide.AppendAscii("3");
  p.AddConvertedTokens(wide, true, true);
  EXPECT_EQ(p.m_tlSearchTokens.Count(), 0u);
  p.AddConvertedTokens(Text("12-3"), true, true);
  EXPECT_GT(p.m_tlSearchTokens.Count(), 0u);
}

TEST_F(StreetSideKeysTest, AustrianAndFrenchShortenedTermKeys) {
  // Austria: a text ending in "G." also gives the keys of the text without
  // it, unless the term has an alternative text.
  {
    KeyProbe p(Arguments(Country::kAUT, kProcessBatch));
    p.AddInput(kTermStreet, "SCHLOSSG.", 1);
    p.ComposeStreetKeys(kTermStreet);
    EXPECT_TRUE(Includes(Texts(p.m_tlTermKeys), EdgeKeys(Country::kAUT, "SCHLOSS")));
    KeyProbe q(Arguments(Country::kAUT, kProcessBatch));
    InputTerm& t = q.AddInput(kTermStreet, "SCHLOSSG.", 1);
    t.m_usNameVariant2 = Text("SCHLOSSGASSE");
    q.ComposeStreetKeys(kTermStreet);
    EXPECT_FALSE(Includes(Texts(q.m_tlTermKeys), EdgeKeys(Country::kAUT, "SCHLOSS")));
  }
  // France: "DU" before a long word is also left off.
  {
    KeyProbe p(Arguments(Country::kFRA, kProcessBatch));
    p.AddInput(kTermStreet, "DUGUESCLIN", 1);
    p.ComposeStreetKeys(kTermStreet);
    EXPECT_TRUE(Includes(Texts(p.m_tlTermKeys), EdgeKeys(Country::kFRA, "GUESCLIN")));
  }
}

TEST_F(StreetSideKeysTest, KeyHookRowsFollowTheSearchKinds) {
  KeyProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermStreet, "LINDENSTRASSE", 1);
  p.AddInput(kTermSubBuilding, "WOHNUNG", 1);
  p.m_ui16SearchKinds = 0x40;
  p.ComposeCountryKeys();
  std::set<std::uint64_t> rows;
  for (std::uint64_t i = 0; i < p.m_tokenRows.Count(); ++i) rows.insert(p.m_tokenRows.Items()[i]);
  EXPECT_EQ(rows, std::set<std::uint64_t>({0}));
  KeyProbe q(Arguments(Country::kDEU, kProcessBatch));
  q.AddInput(kTermStreet, "LINDENSTRASSE", 1);
  q.AddInput(kTermSubBuilding, "WOHNUNG", 1);
  q.m_ui16SearchKinds = 0x200;  // no street bit: the street row comes in as a second try
  q.ComposeCountryKeys();
  rows.clear();
  for (std::uint64_t i = 0; i < q.m_tokenRows.Count(); ++i) rows.insert(q.m_tokenRows.Items()[i]);
  EXPECT_EQ(rows, std::set<std::uint64_t>({3}));
}

// The token scheme of the country's file (header offset 8) selects the
// key scheme; under the stem-aware scheme a fused German street name also
// gives its stem, so "Torstr.", "Torstraße" and "Torstrasse" share "TOR".
TEST_F(StreetSideKeysTest, TokenSchemeOfTheFileSelectsTheKeyScheme) {
  for (const std::uint16_t scheme : {0, 41, 42, 100, 101}) {
    Testing::ReferenceDataWriter writer;
    writer.settings.tokenScheme = scheme;
    writer.AddKey(0, "BERLIN", {1}, {1});
    UseDatabase(writer, "DEU5BI.MD");
    KeyProbe p(Arguments(Country::kDEU, kProcessBatch));
    EXPECT_EQ(p.m_i16KeyScheme, scheme);
  }
  Testing::ReferenceDataWriter writer;
  writer.settings.tokenScheme = 50;
  writer.AddKey(0, "BERLIN", {1}, {1});
  UseDatabase(writer, "DEU5BI.MD");
  for (const char* street : {"TORSTR.", "TORSTRASSE", "TORSTRA\xDF" "E"}) {
    KeyProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.AddInput(kTermStreet, street, 1);
    p.ComposeStreetKeys(kTermStreet);
    EXPECT_EQ(Texts(p.m_tlSearchTokens).count("TOR"), 1u) << street;
  }
}

// A "%" street token stays a search token only when a rule-made candidate
// it covers carries a supporting rule bit (which bits depends on the data
// variant); the street terms of that candidate are marked. Tokens of other
// rows and plain tokens are left alone; three countries keep every token.
TEST_F(StreetSideKeysTest, WildcardTokensNeedASupportingRule) {
  struct Case {
    std::int32_t country;
    std::uint8_t variant;
    std::uint64_t set0, set1;
    bool kept;
  };
  const Case cases[] = {
      {Country::kDEU, 0, 0x1, 0, true},     {Country::kDEU, 0, 0, 0x40, true},
      {Country::kDEU, 0, 0, 0x10, false},   {Country::kDEU, 1, 0, 0x10, true},
      {Country::kDEU, 1, 0, 0x200, true},   {Country::kDEU, 1, 0x1, 0x1, false},
      {Country::kDEU, 2, 0x1, 0x40, false}, {Country::kAUT, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    KeyProbe p(Arguments(c.country, kProcessBatch));
    p.m_bDataVariant = c.variant;
    p.m_candidates.AppendNew();
    CandidateRecord& made = p.m_addedCandidates.AppendNew();  // candidate index 1
    made.m_aui64RuleSets[0] = c.set0;
    made.m_aui64RuleSets[1] = c.set1;
    InputTerm& street = p.AddInput(kTermStreet, "HAUPT", 1, {1});
    ZBRL::BitSet covers(&allocator, 128, 128, 1);
    SetBit(covers, 1);
    ZBRL::BitSet none(&allocator, 128, 128, 1);
    p.m_tlSearchTokens.PushNew(Text("PLAIN"), 0, 0, false, covers);
    p.m_tlSearchTokens.PushNew(Text("%HAUPT"), 0, 0, false, covers);
    p.m_tlSearchTokens.PushNew(Text("%OTHER"), 3, 0, false, none);  // another row
    p.m_tlSearchTokens.PushNew(Text("%NONE"), 0, 0, false, none);   // covers no rule copy
    p.PruneWildcardTokens();
    const std::set<std::string> kept = Texts(p.m_tlSearchTokens);
    EXPECT_EQ(kept.count("%HAUPT"), c.kept ? 1u : 0u) << c.country << " " << int{c.variant};
    EXPECT_EQ(kept.count("PLAIN") + kept.count("%OTHER"), 2u);
    const bool keepsAll = c.country == Country::kAUT;
    std::set<std::string> moved;
    if (!keepsAll) moved = c.kept ? std::set<std::string>{"%NONE"}
                                  : std::set<std::string>{"%HAUPT", "%NONE"};
    EXPECT_EQ(Texts(p.m_tlWildcardTokens), moved);
    EXPECT_EQ(street.m_bWildcardSupported, c.kept && !keepsAll ? 1 : 0);
    EXPECT_EQ(p.m_tlSearchTokens[0]->m_bMarked, keepsAll ? 1 : 0);  // PLAIN
  }
}

}  // namespace
}  // namespace QV
