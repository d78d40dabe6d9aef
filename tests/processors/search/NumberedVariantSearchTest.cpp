// The numbered variants of a term token ("3_LONGNAME") as keys of the word
// index, and the reading of the keys found under a limit of pairs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/search/ReferenceSearchTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/ProcessorToken.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::ReferenceSearchFixture;
using ProcessorTesting::SearchProbe;
using ProcessorTesting::Text;

class VariantProbe : public SearchProbe {
 public:
  using SearchProbe::SearchProbe;
  using CountryProcessor::m_bNumberedVariantFound;
  using CountryProcessor::m_bResultSettled;
  using CountryProcessor::m_lstTermTokens;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::SearchNumberedVariants;

  void AddToken(const char* text) {
    ZBRL::BitSet none(m_pAllocator, 1, 1, 1);
    m_lstTermTokens.PushNew(Text(text), 0, 0, false, none);
  }
  // The keys of the groups of the second list.
  std::vector<std::string> SecondKeys() {
    std::vector<std::string> keys;
    ReferenceWordEntryList& list = m_pGroupStore->SecondList();
    for (std::uint64_t i = 0; i < list.Count(); ++i) keys.push_back(Narrow(list[i].keyText));
    return keys;
  }
};

class NumberedVariantSearchTest : public ReferenceSearchFixture {};

// Every numbered variant the word index holds becomes a group of the second
// list, and the groups are read; the search ends with the variant marked.
// Without a key nothing is read.
TEST_F(NumberedVariantSearchTest, VariantsTheWordIndexHoldsAreReadAsGroups) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::string> groups;
    std::uint32_t pairsRead;
    std::uint8_t variantFound;
  };
  const Case cases[] = {
      {"one long key", {"3_LONGNAME"}, {"3_LONGNAME"}, 3, 1},
      {"two keys", {"3_LONGNAME", "12_A"}, {"3_LONGNAME", "12_A"}, 6, 1},
      // A hit on a short token marks the variant once a long token is
      // tried after it.
      {"a short leading token", {"12_A"}, {"12_A"}, 3, 1},
      {"no key", {"3_OTHER"}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::ReferenceDataWriter w;
    for (std::uint32_t i = 0; i < kStreets; ++i) w.AddLookupString(0, "HAUPTSTRASSE\xA4S1");
    for (std::uint32_t i = 0; i < 64; ++i) w.AddReferenceRecord({}, {}, "");
    std::uint32_t first = 1;
    for (const std::string& key : c.keys) {
      w.AddKey(0, key, {first, first + 1, first + 2}, {1, 1, 1});
      first += 3;
    }
    UseDatabase(w, "HKG5BI.MD");
    VariantProbe p(Arguments(Country::kHKG, kProcessBatch));
    p.m_matchStates.AppendNew().m_rows.AppendNew();
    p.m_stSavedStatesInUse = 1;
    p.AddToken("A");
    p.AddToken("B");
    p.AddToken("LONGNAME");
    p.SearchNumberedVariants();
    EXPECT_EQ(p.SecondKeys(), c.groups);
    EXPECT_EQ(p.m_ui32SearchEffort, 4u * c.pairsRead);
    EXPECT_EQ(p.m_bNumberedVariantFound, c.variantFound);
    EXPECT_EQ(p.m_bResultSettled, 0);
  }
}

}  // namespace
}  // namespace QV
