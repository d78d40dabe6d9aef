// The key lists of the reference search: postal-code keys with their padded
// and extended forms, row keys, locality keys and the city states' names.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
  using CountryProcessor::m_bMinPostalCodeLength;
  using CountryProcessor::m_tlLocalityKeyParts;
  using CountryProcessor::m_tlLocalityKeys;
  using CountryProcessor::m_tlPostalKeys;
  using CountryProcessor::m_tlProvinceKeys;
  using CountryProcessor::m_tlSubLocalityKeyParts;
  using CountryProcessor::m_tlSubLocalityKeys;
  using CountryProcessor::m_ui16SearchKinds;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::SplitLocalityKey;
  using MatchWorkspace::RegisterCandidateTerm;
};

std::vector<std::string> Texts(const ProcessorTokenList& list) {
  std::vector<std::string> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(Narrow(list[i]->m_usText));
  return out;
}

class SearchKeyListsTest : public CountryProcessorFixture {};

TEST_F(SearchKeyListsTest, PostalCodeKeys) {
  struct Case {
    std::int32_t country;
    std::int32_t mode;
    std::uint8_t shortest, length;
    std::vector<const char*> inputs;
    std::vector<std::string> keys;
    std::uint32_t termSummary = 0;
  };
  const Case cases[] = {
      {Country::kDEU, kProcessBatch, 5, 5, {"1234"}, {"1234", "01234"}},
      {Country::kDEU, kProcessBatch, 5, 5, {"123"}, {"123"}},
      {Country::kDEU, kProcessBatch, 4, 5, {"1234"}, {"1234"}},  // lengths differ: no padding
      {Country::kDEU, kProcessFastCompletion, 5, 5, {"1234"}, {"1234"}},
      // FASTCOMPLETION pads when the term summary says so (bit 0x40).
      {Country::kDEU, kProcessFastCompletion, 5, 5, {"1234"}, {"1234", "01234"}, 0x40},
      {Country::kDEU, kProcessFastCompletion, 5, 5, {"1234", "99"}, {"1234", "01234", "99", "00099"},
       0x40},
      {Country::kIND, kProcessBatch, 6, 6, {"1234"}, {"1234"}},
      {Country::kDEU, kProcessBatch, 5, 5, {"10 115"}, {"10115"}},  // blanks removed
      {Country::kJPN, kProcessBatch, 3, 7, {"12"},
       {"12", "120", "121", "122", "123", "124", "125", "126", "127", "128", "129", "012"}},
      {Country::kJPN, kProcessBatch, 2, 7, {"12"}, {"12"}},
      {Country::kARG, kProcessBatch, 8, 8, {"00001234"}, {"00001234", "1234"}},
      // Five remain after the zeros: no extra key (padded as any other).
      {Country::kARG, kProcessBatch, 8, 8, {"0012345"}, {"0012345", "00012345"}},
      // Several terms: every short key is padded, whatever its length.
      {Country::kDEU, kProcessBatch, 5, 5, {"1234", "99"}, {"1234", "01234", "99", "00099"}},
  };
  for (const Case& c : cases) {
    KeyProbe p(Arguments(c.country, c.mode));
    p.m_bMinPostalCodeLength = c.shortest;
    p.m_bPostalCodeLength = c.length;
    p.m_ui32TermSummary = c.termSummary;
    for (const char* input : c.inputs) p.AddInput(kLookupTermRow, input);
    p.ComposePostalKeys(p.m_tlPostalKeys);
    EXPECT_EQ(Texts(p.m_tlPostalKeys), c.keys)
        << c.inputs[0] << " country " << c.country << " summary " << c.termSummary;
  }
}

// In FASTCOMPLETION a short postal code is padded only beside a level-1
// locality of the input (the term summary's bit 0x40).
TEST_F(SearchKeyListsTest, FastCompletionPadsBesideALocality) {
  for (const std::uint32_t summary : {0x40u, 0x0u}) {
    KeyProbe p(Arguments(Country::kDEU, kProcessFastCompletion));
    p.m_bMinPostalCodeLength = 5;
    p.m_bPostalCodeLength = 5;
    p.m_ui32TermSummary = summary;
    p.AddInput(kLookupTermRow, "1234");
    p.ComposePostalKeys(p.m_tlPostalKeys);
    const std::vector<std::string> expected =
        summary != 0 ? std::vector<std::string>{"1234", "01234"} : std::vector<std::string>{"1234"};
    EXPECT_EQ(Texts(p.m_tlPostalKeys), expected);
  }
}

// The lengths come from the country's reference header (shortest at byte
// 100, longest at byte 302): a short postal code is padded only when the
// file gives one length for all its codes.
TEST_F(SearchKeyListsTest, PostalCodeLengthsOfTheReferenceHeader) {
  struct Case {
    std::uint8_t shortest, longest;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {5, 5, {"1234", "01234"}},
      {4, 5, {"1234"}},
      {0, 0, {"1234"}},
      {6, 6, {"1234", "001234"}},
  };
  for (const Case& c : cases) {
    Testing::ReferenceDataWriter writer;
    writer.settings.shortestPostalCode = c.shortest;
    writer.settings.longestPostalCode = c.longest;
    writer.AddKey(0, "BERLIN", {1}, {1});
    UseDatabase(writer, "DEU5BI.MD");
    KeyProbe p(Arguments(Country::kDEU, kProcessBatch));
    EXPECT_EQ(p.m_bMinPostalCodeLength, c.shortest);
    EXPECT_EQ(p.m_bPostalCodeLength, c.longest);
    p.AddInput(kLookupTermRow, "1234");
    p.ComposePostalKeys(p.m_tlPostalKeys);
    EXPECT_EQ(Texts(p.m_tlPostalKeys), c.keys) << int{c.shortest} << "-" << int{c.longest};
  }
}

// A locality key piece gives the readings of its name as keys, blanks
// removed, and the words of a reading of several words as its parts; the
// alternatives of a variant list ("A|B|?C", as the Japanese term hook
// writes its key list) are readings of their own, never one joined key.
TEST_F(SearchKeyListsTest, LocalityKeyPiecesGiveKeysAndParts) {
  struct Case {
    const char* piece;
    std::vector<std::string> keys, parts;
  } cases[] = {
      {"BERLIN", {"BERLIN"}, {}},
      {"BAD HOMBURG", {"BADHOMBURG"}, {"BAD", "HOMBURG"}},
      {"__SANKT  AUGUSTIN^^ST AUGUSTIN__", {"SANKTAUGUSTIN", "STAUGUSTIN"},
       {"SANKT", "AUGUSTIN", "ST"}},
      {"____", {}, {}},
      {"__CHIYODAKU|MIZUHASHICHIYODAKU^^__", {"CHIYODAKU", "MIZUHASHICHIYODAKU"}, {}},
      {"__1CHOME|?1CYOUME^^__", {"1CHOME", "1CYOUME"}, {}},
      {"__SAN JO|SANJO^^__", {"SANJO"}, {"SAN", "JO"}},
  };
  for (const Case& c : cases) {
    KeyProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.SplitLocalityKey(Text(c.piece), p.m_tlLocalityKeys, p.m_tlLocalityKeyParts);
    EXPECT_EQ(Texts(p.m_tlLocalityKeys), c.keys) << c.piece;
    EXPECT_EQ(Texts(p.m_tlLocalityKeyParts), c.parts) << c.piece;
  }
  // The locality keys split a term's readings (cut at U+00AC) one by one.
  AddParseCandidates(1);
  KeyProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermLocality, "BERLIN\xAC" "BAD BERLIN", 1, {0});
  p.ComposeSearchKeys();
  EXPECT_EQ(Texts(p.m_tlLocalityKeys), (std::vector<std::string>{"BERLIN", "BADBERLIN"}));
  EXPECT_EQ(Texts(p.m_tlLocalityKeyParts), (std::vector<std::string>{"BAD", "BERLIN"}));
}

// A reading the reference file holds whole gives no parts: its words on
// their own would find the place one of them names (KELOWNA for WEST
// KELOWNA). A reading the file lacks still gives its words.
TEST_F(SearchKeyListsTest, ReadingTheFileHoldsWholeGivesNoParts) {
  Testing::ReferenceDataWriter writer;
  writer.AddKey(0, "WESTKELOWNA", {1}, {1});
  writer.AddKey(0, "KELOWNA", {2}, {2});
  UseDatabase(writer, "CAN5BI.MD");
  struct Case {
    const char* piece;
    std::vector<std::string> keys, parts;
  } cases[] = {
      {"WEST KELOWNA", {"WESTKELOWNA"}, {}},
      {"NORTH KELOWNA", {"NORTHKELOWNA"}, {"NORTH", "KELOWNA"}},
      {"__WEST KELOWNA^^OUEST KELOWNA__", {"WESTKELOWNA", "OUESTKELOWNA"}, {"OUEST", "KELOWNA"}},
  };
  for (const Case& c : cases) {
    KeyProbe p(Arguments(Country::kCAN, kProcessBatch));
    p.SplitLocalityKey(Text(c.piece), p.m_tlLocalityKeys, p.m_tlLocalityKeyParts);
    EXPECT_EQ(Texts(p.m_tlLocalityKeys), c.keys) << c.piece;
    EXPECT_EQ(Texts(p.m_tlLocalityKeyParts), c.parts) << c.piece;
  }
}

// A locality term as the run prepares it gives the keys of its key forms:
// a letter outside ASCII is spelt out, never dropped.
TEST_F(SearchKeyListsTest, LocalityKeysComeFromTheKeyForms) {
  struct Case {
    const char* name;  // Latin-1
    std::string key, lost;
  } cases[] = {
      {"M\xDCNCHEN", "MUENCHEN", "MNCHEN"},
      {"K\xD6LN", "KOELN", "KLN"},
      {"D\xDCSSELDORF", "DUESSELDORF", "DSSELDORF"},
      {"BERLIN", "BERLIN", ""},
  };
  AddParseCandidates(1);
  for (const Case& c : cases) {
    KeyProbe p(Arguments(Country::kDEU, kProcessBatch));
    InputTerm term(&allocator);
    TermText(term) = Text(c.name);
    FullText(term) = Text(c.name);
    term.m_i64Level = 1;
    ASSERT_GE(p.RegisterCandidateTerm(term, kTermLocality, 0), 0) << c.name;
    p.ComposeSearchKeys();
    const std::vector<std::string> keys = Texts(p.m_tlLocalityKeys);
    EXPECT_NE(std::find(keys.begin(), keys.end(), c.key), keys.end()) << c.name;
    if (!c.lost.empty()) {
      EXPECT_EQ(std::find(keys.begin(), keys.end(), c.lost), keys.end()) << c.name;
    }
  }
}

// A name whose key form holds a group of alternatives (SAINT written
// "(SAINT^?ST.^)" in Canada) is looked up whole in each of its readings,
// not only word by word.
TEST_F(SearchKeyListsTest, GroupedKeyFormsGiveTheWholeNameInEachReading) {
  struct Case {
    std::int32_t country;
    const char* name;
    std::vector<std::string> whole;
  } cases[] = {
      {Country::kCAN, "SAINT-JEROME", {"SAINTJEROME", "STJEROME"}},
      {Country::kCAN, "SAINT JOHN", {"SAINTJOHN", "STJOHN"}},
      {Country::kCAN, "SAINTE-ADELE", {"SAINTEADELE"}},
  };
  AddParseCandidates(1);
  for (const Case& c : cases) {
    KeyProbe p(Arguments(c.country, kProcessBatch));
    InputTerm term(&allocator);
    TermText(term) = Text(c.name);
    FullText(term) = Text(c.name);
    term.m_i64Level = 1;
    ASSERT_GE(p.RegisterCandidateTerm(term, kTermLocality, 0), 0) << c.name;
    p.ComposeSearchKeys();
    const std::vector<std::string> keys = Texts(p.m_tlLocalityKeys);
    std::string all;
    for (const std::string& k : keys) all += k + " ";
    for (const std::string& k : c.whole) {
      EXPECT_NE(std::find(keys.begin(), keys.end(), k), keys.end()) << c.name << ": " << all;
    }
    for (const std::string& k : keys) EXPECT_EQ(k.find_first_of("()^"), std::string::npos) << c.name << ": " << all;
  }
}

TEST_F(SearchKeyListsTest, CityStatesAndSearchKinds) {
  struct Case {
    std::int32_t country;
    std::vector<std::string> localityKeys;
  };
  const Case cases[] = {
      {Country::kSGP, {"SINGAPORE"}},
      {Country::kHKG, {"KOWLOON", "KOWLON", "HONGKONG"}},
      {Country::kMAC, {"KOWLOON", "KOWLON", "JUKMUN", "TAIPA", "COLOANE"}},
      {Country::kDEU, {"KOWLOON", "KOWLON"}},
  };
  AddParseCandidates(1);
  for (const Case& c : cases) {
    KeyProbe p(Arguments(c.country, kProcessBatch));
    p.AddInput(kTermLocality, "KOWLOON", 1, {0});
    p.AddInput(kTermLocality, "MONG KOK", 2, {0});
    p.AddInput(kTermProvince, "KOWLOON CITY", 1, {0});
    p.AddInput(kLookupTermRow, "999077");
    p.m_ui16SearchKinds = 0x2;
    p.ComposeSearchKeys();
    EXPECT_EQ(Texts(p.m_tlLocalityKeys), c.localityKeys) << c.country;
    EXPECT_EQ(Texts(p.m_tlSubLocalityKeys),
              c.country == Country::kSGP ? std::vector<std::string>{}
                                         : std::vector<std::string>{"MONGKOK"});
    EXPECT_EQ(Texts(p.m_tlProvinceKeys), std::vector<std::string>{"KOWLOONCITY"});
    EXPECT_EQ(p.m_tlPostalKeys.Count(), 0u);  // not asked for
    // The city's own names have kind 0 and no source row, though the last
    // locality term made was of level 2.
    const ProcessorTokenList& keys = p.m_tlLocalityKeys;
    for (std::uint64_t i = 0; i < keys.Count(); ++i) {
      const bool own = Narrow(keys[i]->m_usText) != "KOWLOON" && Narrow(keys[i]->m_usText) != "KOWLON";
      if (!own) continue;
      EXPECT_EQ(keys[i]->m_ulGroup, 0u) << Narrow(keys[i]->m_usText);
      EXPECT_EQ(keys[i]->m_ulSourceIndex, ~std::uint64_t{0}) << Narrow(keys[i]->m_usText);
    }
  }
}

// Every locality key and part also stands in its compact form (letters and
// digits only, a doubled letter once), added after the keys of all terms;
// a key that is compact already is not repeated.
TEST_F(SearchKeyListsTest, LocalityKeysAlsoInTheirCompactForm) {
  AddParseCandidates(1);
  KeyProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermLocality, "HAMM", 1, {0});
  p.AddInput(kTermLocality, "ST. ANNA", 2, {0});
  p.ComposeSearchKeys();
  EXPECT_EQ(Texts(p.m_tlLocalityKeys), (std::vector<std::string>{"HAMM", "HAM"}));
  EXPECT_EQ(Texts(p.m_tlLocalityKeyParts), std::vector<std::string>{});
  EXPECT_EQ(Texts(p.m_tlSubLocalityKeys), (std::vector<std::string>{"STANNA", "STANA"}));
  EXPECT_EQ(Texts(p.m_tlSubLocalityKeyParts), (std::vector<std::string>{"ST", "ANNA", "ANA"}));
}

}  // namespace
}  // namespace QV
