// The scope keys of the reference search and the words tried under them,
// with the store's key look-up replaced by a recorder.

#include <gtest/gtest.h>

#include <set>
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

// Records every key tried ("scope|word", with "+alt" for the alternate
// flag); the words in `known` are found.
class GroupProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bHalveLimits;
  using CountryProcessor::m_bNoEarlyStop;
  using CountryProcessor::m_bRetryStore;
  using CountryProcessor::m_bPostalCodeLength;
  using CountryProcessor::m_bSearchComplete;
  using CountryProcessor::kTermKeyOff;
  using CountryProcessor::m_termKeyRows;
  using CountryProcessor::m_tlTermKeys;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::m_tlWildcardTokens;
  using CountryProcessor::m_ui16PostalKeyForm;
  using CountryProcessor::m_ui32CurrentScopeId;
  bool AddKeyGroup(const ProcessorToken& token, const UniString& scopeKey, std::uint32_t,
                   std::uint32_t, std::int32_t listKind, bool, bool needLong,
                   bool alternate) override {
    const std::string word = Narrow(token.m_usText);
    tried.push_back(Narrow(scopeKey) + "|" + word + (alternate ? "+alt" : "") +
                    (needLong ? "+long" : ""));
    lists.push_back(listKind);
    return known.count(word) != 0;
  }
  void AddWord(ProcessorTokenList& list, const char* text, std::uint64_t value = 0) {
    ZBRL::BitSet none(&allocatorRef, 128, 128, 1);
    const std::uint64_t i = list.PushNew(Text(text), 0, value, false, none);
    (void)i;
  }
  explicit GroupProbe(const CountryProcessorArguments& a)
      : TermProbe(a), allocatorRef(*a.allocator) {}
  ZBRL::Allocator& allocatorRef;
  std::vector<std::string> tried;
  std::vector<std::int32_t> lists;
  std::set<std::string> known;
};

class SearchKeyGroupsTest : public CountryProcessorFixture {};

TEST_F(SearchKeyGroupsTest, PostalScopeKeys) {
  struct Case {
    std::int32_t country, mode;
    std::uint8_t length;
    std::uint16_t keyForm;
    const char* text;
    bool whole;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {Country::kDEU, kProcessBatch, 5, 0, "12345", false, {"#123_"}},
      {Country::kDEU, kProcessBatch, 4, 0, "1234", false, {"#123_"}},
      {Country::kDEU, kProcessBatch, 5, 0, "12345", true, {"#12345_"}},
      {Country::kDEU, kProcessFastCompletion, 5, 0, "12345", false, {"#12345_"}},
      {Country::kGBR, kProcessBatch, 7, 6, "SW1A2AA", false, {"#SW1*_", "2AA*#_"}},
      {Country::kGBR, kProcessBatch, 7, 0, "SW1A2AA", false, {"#SW1A2_"}},
  };
  for (const Case& c : cases) {
    GroupProbe p(Arguments(c.country, c.mode));
    p.m_bPostalCodeLength = c.length;
    p.m_ui16PostalKeyForm = c.keyForm;
    StringList keys(&allocator);
    p.PostalScopeKeys(Text(c.text), c.whole, keys);
    std::vector<std::string> got;
    for (StringList::Node* n = keys.GetHead(); n != nullptr; n = n->next) {
      got.push_back(Narrow(n->text));
    }
    EXPECT_EQ(got, c.keys) << c.text;
  }
}

TEST_F(SearchKeyGroupsTest, SynonymFormThenPlainWord) {
  GroupProbe p(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_EQ(Narrow(p.SynonymForm(Text("ABCDEFGHIJKLMNOPQRSTUVWXY"))), "ABCDEFGHIJKLMNOPQRS~S");
  p.AddWord(p.m_tlSearchTokens, "HAUPTSTRASSE");
  bool first = true;
  bool found = false;
  p.AddTermGroup(*p.m_tlSearchTokens[0], Text("#101_"), 0, 0, 0, first, found, false);
  EXPECT_EQ(p.tried, (std::vector<std::string>{"#101_|HAUPTSTRASSE~S", "#101_|HAUPTSTRASSE"}));
  EXPECT_EQ(p.lists, (std::vector<std::int32_t>{1, 1}));
  EXPECT_FALSE(found);
  EXPECT_FALSE(first);
  EXPECT_EQ(Narrow(p.m_tlSearchTokens[0]->m_usText), "HAUPTSTRASSE");  // put back

  // Synonym first: the plain word only when the synonym found nothing.
  GroupProbe q(Arguments(Country::kDEU, kProcessBatch));
  q.m_bRetryStore = 1;
  q.known = {"HAUPTSTRASSE~S"};
  q.AddWord(q.m_tlSearchTokens, "HAUPTSTRASSE");
  first = true;
  q.AddTermGroup(*q.m_tlSearchTokens[0], Text("#101_"), 0, 0, 2, first, found, false);
  EXPECT_EQ(q.tried, (std::vector<std::string>{"#101_|HAUPTSTRASSE~S"}));
  EXPECT_EQ(q.lists, (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(found);
  EXPECT_EQ(q.m_bSearchComplete, 1);
  EXPECT_EQ(q.m_bNoEarlyStop, 1);
}

TEST_F(SearchKeyGroupsTest, WordsLeftOut) {
  GroupProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddWord(p.m_tlSearchTokens, "WEG");
  p.AddWord(p.m_tlSearchTokens, "A");
  bool first = true;
  bool found = false;
  p.AddTermGroup(*p.m_tlSearchTokens[0], Text("#101_"), 0, 0, 0, first, found, true);  // long only
  EXPECT_TRUE(p.tried.empty());
  p.m_bHalveLimits = 1;
  p.AddTermGroup(*p.m_tlSearchTokens[1], Text("#101_"), 0, 0, 0, first, found, false);
  EXPECT_TRUE(p.tried.empty());
  p.m_bHalveLimits = 0;
  p.m_candidateSets.m_bVariantKeys = 1;
  p.AddTermGroup(*p.m_tlSearchTokens[0], Text("#101_"), 0, 0, 0, first, found, false);
  ASSERT_FALSE(p.tried.empty());
  EXPECT_EQ(p.tried.back(), "#101_|WEG+alt");
}

TEST_F(SearchKeyGroupsTest, WildcardFindsNarrowTheStreetTokens) {
  for (const std::int32_t country : {Country::kDEU, Country::kCOL}) {
    GroupProbe p(Arguments(country, kProcessBatch));
    p.AddWord(p.m_tlWildcardTokens, "HA%");
    p.known = {"HA%"};
    for (const char* w : {"W1", "W2", "W3", "W4"}) p.AddWord(p.m_tlSearchTokens, w);
    p.AddWord(p.m_tlSearchTokens, "W5", 2);  // a value: always tried
    p.AddScopeGroups(Text("#101_"), 0, 0, 0, true);
    std::set<std::string> words;
    for (const std::string& t : p.tried) words.insert(t.substr(t.find('|') + 1));
    EXPECT_TRUE(words.count("W3"));
    EXPECT_TRUE(words.count("W5"));
    // Few ids in the last group: only the first three and the marked ones,
    // except in Colombia, where every token is tried.
    EXPECT_EQ(words.count("W4") != 0, country == Country::kCOL) << country;
  }
}

TEST_F(SearchKeyGroupsTest, ScopeKeyOnceAndLocalityIdsOnce) {
  GroupProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddWord(p.m_tlSearchTokens, "HAUPTSTRASSE");
  p.AddScopeGroupsOnce(Text("#101_"), 0, 0, 0, true);
  const std::size_t once = p.tried.size();
  p.AddScopeGroupsOnce(Text("#101_"), 0, 0, 0, true);
  EXPECT_EQ(p.tried.size(), once);
  p.AddLocalityScope(4711, 3, true);
  ASSERT_GT(p.tried.size(), once);
  EXPECT_EQ(p.tried.back().substr(0, 6), "4711_|");
  // The scope's id is the current reference's scope while its groups are
  // added (a record read under it is filed under that locality).
  EXPECT_EQ(p.m_ui32CurrentScopeId, 4711u);
  const std::size_t afterLocality = p.tried.size();
  p.AddMarkedLocalityScope(815, 3, true);
  EXPECT_EQ(p.m_ui32CurrentScopeId, 815u);
  const std::size_t afterMarked = p.tried.size();
  EXPECT_GT(afterMarked, afterLocality);
  p.AddLocalityScope(4711, 3, true);
  EXPECT_EQ(p.tried.size(), afterMarked);
  EXPECT_EQ(p.m_ui32CurrentScopeId, 815u);  // a scope seen before is not taken up
  p.AddMarkedLocalityScope(4711, 3, true);
  EXPECT_EQ(p.tried.back().substr(0, 7), std::string("4711_\xA7|"));
}

// The term keys are tried under one postal scope whatever input row they
// came from: the street row is row 0, and its edge keys (MI_L, SON_R) are
// what finds "MILSON" as MILSOM under its postcode. Only a key switched off
// is passed over.
TEST_F(SearchKeyGroupsTest, TermKeysOfEveryRowUnderThePostalScope) {
  GroupProbe p(Arguments(Country::kGBR, kProcessBatch));
  p.m_bPostalCodeLength = 7;
  p.AddInput(kTermStreet, "MILSON");
  p.AddInput(kTermBuilding, "ROSE TOWER");
  p.ComposeStreetKeys(kTermStreet);
  const std::uint64_t streetKeys = p.m_tlTermKeys.Count();
  p.ComposeStreetKeys(kTermBuilding);
  ASSERT_GT(streetKeys, 1u);
  ASSERT_GT(p.m_tlTermKeys.Count(), streetKeys);
  auto triedUnder = [&p](const char* scope) {
    std::set<std::string> words;
    for (const std::string& t : p.tried) {
      if (t.compare(0, t.find('|'), scope) == 0) words.insert(t.substr(t.find('|') + 1));
    }
    return words;
  };
  std::set<std::string> keys;
  for (std::uint64_t i = 0; i < p.m_tlTermKeys.Count(); ++i) keys.insert(Narrow(p.m_tlTermKeys[i]->m_usText));
  p.AddScopeGroups(Text("#BA1*_"), 0, 0, 0, false);
  std::set<std::string> words = triedUnder("#BA1*_");
  for (const char* key : {"MI_L", "SON_R", "RO_L"}) EXPECT_EQ(words.count(key), 1u) << key;
  EXPECT_EQ(words, keys);

  // The first street key switched off: it alone is left out.
  const std::string off = Narrow(p.m_tlTermKeys[0]->m_usText);
  p.m_termKeyRows.Items()[0] = GroupProbe::kTermKeyOff;
  p.tried.clear();
  p.AddScopeGroups(Text("1BZ*#_"), 0, 0, 0, false);
  words = triedUnder("1BZ*#_");
  keys.erase(off);
  EXPECT_EQ(words, keys);
}

TEST_F(SearchKeyGroupsTest, PostBoxWordUnderTheScope) {
  GroupProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddPostBoxGroup(Text("#101_"), 0, 0, 0);
  EXPECT_TRUE(p.tried.empty());  // no post-box input
  p.AddInput(kTermDeliveryService, "POSTFACH 12");
  p.AddPostBoxGroup(Text("#101_"), 0, 0, 0);
  EXPECT_EQ(p.tried, (std::vector<std::string>{"#101_|POBOX"}));
}

}  // namespace
}  // namespace QV
