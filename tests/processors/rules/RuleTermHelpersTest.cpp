// The text helpers beside the rules: the split of a trailing street word,
// the Colombian street-word rewrite, the placing of a left-over text, the
// locality word joined to the street, the street-only line test, the range
// numbers of a term and the numbered-variant search.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "processors/terms/InputTerm.h"
#include "text/constants/CountryIndex.h"
#include "words/ProcessorToken.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// The helpers are called directly on candidates, input terms and match states filled by hand,
// mostly from small tables of cases. Several of them answer in two places, the text going into the
// candidate and the kind or quality into the match state, so both are checked. HelperProbe opens
// the processor members the later tests need and fills its term rows. VariantSpy builds on it and
// replaces the two calls that the numbered-variant search makes, so that the search's choice of
// tokens and numbers can be seen without real matching.
class RuleTermHelpersTest : public CountryProcessorFixture {};

// Only a separate last word can be split off. MAINSTREET has no word boundary, ST alone would
// leave no name, and AVENUE is not a word this helper takes.
TEST_F(RuleTermHelpersTest, TrailingStreetWordIsSplitOff) {
  struct Case {
    const char* text;
    const char* name;  // nullptr: no split
    const char* type;
  };
  RuleProcessor p(Arguments(Country::kIND, kProcessBatch));
  for (const Case& c : {
           Case{"MAIN ST", "MAIN", "ST"},
           Case{"ROSE GARDENS", "ROSE", "GARDENS"},
           Case{"ROSE GARDEN", "ROSE", "GARDEN"},
           Case{"MG MARG", "MG", "MARG"},
           Case{"MAINSTREET", nullptr, nullptr},
           Case{"ST", nullptr, nullptr},
           Case{"MAIN AVENUE", nullptr, nullptr},
       }) {
    SCOPED_TRACE(c.text);
    // Both outputs start with a marker text, which shows that a refused split leaves them
    // untouched instead of clearing them.
    UniString name = Text("unchanged");
    UniString type = Text("unchanged");
    const bool split = p.SplitTrailingStreetWord(name, type, Text(c.text));
    EXPECT_EQ(split, c.name != nullptr);
    EXPECT_EQ(Narrow(name), c.name != nullptr ? c.name : "unchanged");
    EXPECT_EQ(Narrow(type), c.type != nullptr ? c.type : "unchanged");
  }
}

TEST_F(RuleTermHelpersTest, ColombianStreetWordsAreJoined) {
  struct Case {
    const char* text;
    const char* expected;  // nullptr: unchanged, false
  };
  RuleProcessor p(Arguments(Country::kCOL, kProcessBatch));
  for (const Case& c : {
           // CLL becomes CL, SUR shrinks to an S attached to the 45, and the single letter A joins
           // the 12 before it. In the next case BIS shrinks to a B in the same way.
           Case{"CLL 45 SUR 12 A", "CL 45S 12A"},
           Case{"CL 10 BIS 20", "CL 10B 20"},
           Case{"CL 10 NORTE 20", "CL 10 NORTE 20"},  // not changed: false
           Case{"CL 45 # 12", "CL 45 12"},            // a lone # is dropped
           Case{"CL 45 12-30 7", "CL 45 7"},          // mixed number words are dropped
           Case{"CALLE 10 BIS A", nullptr},            // one word with digits
           Case{"CLL 45", nullptr},
       }) {
    SCOPED_TRACE(c.text);
    UniString text = Text(c.text);
    const bool joined = p.JoinColombianStreetWords(text);
    // A case can be unchanged in two ways: with no expected text, or with one equal to its input,
    // as for CL 10 NORTE 20. Both must return false.
    const bool changes = c.expected != nullptr && std::string(c.expected) != c.text;
    EXPECT_EQ(joined, changes);
    EXPECT_EQ(Narrow(text), changes ? c.expected : c.text);
  }
}

// The calls share one candidate and build on each other, so their order matters: where a text goes
// depends on what the earlier calls have already added.
TEST_F(RuleTermHelpersTest, LeftoverTextFindsItsElement) {
  RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddLocality(c, 0x1, "DUBLIN");
  EXPECT_FALSE(p.PlaceLeftoverText(c, Text(""), 0, 5));
  EXPECT_FALSE(p.PlaceLeftoverText(c, Text("12A"), 0, 0));  // a unit number
  ASSERT_EQ(c.GetSubBuildingCount(), 1u);
  EXPECT_EQ(Narrow(c.GetSubBuildingElementList(0, 1).JoinText()), "12A");
  // This is the one call here that returns true, though 12A, SWORDS and LUSK find a place as well.
  // A false result therefore does not mean that the text was dropped.
  EXPECT_TRUE(p.PlaceLeftoverText(c, Text("MAIN STREET"), 0, 0));
  ASSERT_EQ(c.GetStreetCount(), 1u);
  EXPECT_EQ(StreetName(c, 0), "MAIN");
  // The type word after the name goes to list 4, not to list 3, where the Spanish tests put Calle.
  EXPECT_EQ(Narrow(c.GetStreetElementList(0, 4).JoinText()), "STREET");
  EXPECT_FALSE(p.PlaceLeftoverText(c, Text("SWORDS"), 0, 5));  // placement 5: a locality
  ASSERT_EQ(c.GetLocalityCount(), 2u);
  EXPECT_EQ(Narrow(c.GetLocalityElementList(1, 1).JoinText()), "SWORDS");
  EXPECT_FALSE(p.PlaceLeftoverText(c, Text("LUSK"), 0, 5));  // two localities already
  UniString residue;
  c.GetResidueText(0, residue);
  EXPECT_EQ(Narrow(residue), "LUSK");
}

TEST_F(RuleTermHelpersTest, LocalityTypeWordWrittenAfterTheStreetJoinsIt) {
  RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
  CandidateRecord& c = p.AddSearchCandidate();
  AddStreet(c, 0x1, "MAIN");
  AddLocality(c, 0x1, "STREET");
  AddLocality(c, 0x2, "SWORDS");
  // The line has LANE after MAIN, so it does not bear out STREET as the end of the street name,
  // and no copy is made.
  EXPECT_FALSE(p.JoinLocalityIntoStreet(c, Text("12 MAIN LANE"), 0, 0, 1));
  EXPECT_EQ(p.CopyCount(), 0u);
  EXPECT_FALSE(p.JoinLocalityIntoStreet(c, Text("12 MAIN STREET"), 0, 0, 1));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(Narrow(copy.GetStreetElementList(0, 4).JoinText()), "STREET");
  // The joined locality is removed from the copy, so SWORDS moves up from index 1 to 0 and its
  // level drops from 2 to 1.
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetLocalityElementList(0, 1).JoinText()), "SWORDS");
  EXPECT_EQ(copy.GetLocalityLevel(0), 1u);
  // The whole set is compared: bit 13, the value 8192, must be the only rule recorded in set 0.
  EXPECT_EQ(copy.m_aui64RuleSets[0], std::uint64_t{1} << 13);
}

TEST_F(RuleTermHelpersTest, LineWithOnlyStreetAndNumber) {
  struct Case {
    const char* line;
    const char* street;
    const char* extra;  // additional information of the street
    bool only;
  };
  for (const Case& k : {
           // Street and number together account for the whole line, and the comma does not count
           // against it. In the next case D01 F5P2 is left over, so the answer is no.
           Case{"Main Street, 12", "Main Street", "", true},
           Case{"MAIN STREET 12 D01 F5P2", "MAIN STREET", "", false},
           // The additional information counts for the line's length too.
           Case{"MAIN STREET REAR 12", "MAIN STREET", "REAR", true},
           Case{"MAIN STREET REAR 12 D01", "MAIN STREET", "REAR", false},
       }) {
    SCOPED_TRACE(k.line);
    // Each case needs its own processor, since the formatted line is added to the input candidate
    // and would pile up from case to case.
    RuleProcessor p(Arguments(Country::kIRL, kProcessBatch));
    AddFormattedLine(p.Input(), k.line);
    CandidateRecord& c = p.AddSearchCandidate();
    AddStreet(c, 0x1, k.street);
    if (*k.extra != '\0') c.SetStreetElementListText(0, 9, Text(k.extra));
    AddStreetNumber(c, 0, "12");
    UniString found;
    EXPECT_EQ(p.IsLineOnlyStreetAndNumber(c, 0, found), k.only);
    // The text is handed back for a negative answer too, so a filled output says nothing about the
    // result.
    EXPECT_FALSE(found.IsEmpty());
  }
}

// Opens the processor's match workspace to the helpers' tests.
class HelperProbe : public RuleProcessor {
 public:
  using CountryProcessor::ExpandTermRangeWords;
  using CountryProcessor::IsDigitsOnlyBuildingMatch;
  using CountryProcessor::MarkCityStateCandidate;
  using CountryProcessor::MarkStreetTypeTerms;
  using CountryProcessor::PlaceStreetRemainder;
  using RuleProcessor::RuleProcessor;
  // The table is indexed directly, so the index has to lie inside it. The test below reads entry 3
  // but does not read entry 500.
  std::uint32_t CandidateFlags(std::uint64_t c) const { return m_aCandidateTable[c].m_ui32Flags; }
  void SetTermSummary(std::uint32_t summary) { m_ui32TermSummary = summary; }
  // Appends to the street row, so terms are numbered in the order of the calls, and the mark
  // checks below use those numbers. Setting bit 0 gives the term one candidate; without it the
  // term has none.
  InputTerm& AddStreetTerm(const char* typeWord, bool withCandidate) {
    InputTerm& term = m_inputTermRows[kTermStreet].AppendNew();
    term.m_usTrailingDescriptor = Text(typeWord);
    if (withCandidate) SetBit(term.m_bsCandidates, 0);
    return term;
  }
  void SetStreetTypeWords(const char* a, const char* b) {
    m_usStreetTypeWordA = Text(a);
    m_usStreetTypeWordB = Text(b);
    m_bBothStreetTypeWords = 1;
  }
  bool StreetTypeTermA(std::uint64_t i) const { return TestBit(m_bsStreetTypeTermsA, i); }
  bool StreetTypeTermB(std::uint64_t i) const { return TestBit(m_bsStreetTypeTermsB, i); }
};

TEST_F(RuleTermHelpersTest, CityStateCandidatesAreFlagged) {
  for (const std::int32_t country : {Country::kSGP, Country::kHKG, Country::kMYS}) {
    HelperProbe p(Arguments(country, kProcessBatch));
    CandidateRecord& c = p.AddSearchCandidate();
    // The list index selects the entry of the flag table that is written, so it is set by hand
    // here instead of being left as the list assigned it.
    c.m_stListIndex = 3;
    p.MarkCityStateCandidate(c);
    EXPECT_EQ(p.CandidateFlags(3), country == Country::kMYS ? 0u : 0x40u) << country;
    c.m_stListIndex = 500;  // past the flag table: nothing written
    // No check follows, because there is no entry 500 to read back; the call only has to return.
    p.MarkCityStateCandidate(c);
  }
}

TEST_F(RuleTermHelpersTest, DigitsOnlyBuildingMatch) {
  struct Case {
    std::int32_t country;
    std::uint64_t candidate;
    std::int32_t numberKind;  // of the first street number result
    std::uint32_t summary;
    const char* building;
    bool expected;
  };
  // Each refused case differs from the first one in a single value, so each shows one condition on
  // its own. Summary 0x9 passes and 0x4 does not: bit 0x8 has to be set, and bit 0x1 beside it
  // does no harm.
  const Case cases[] = {
      {Country::kCZE, 1, 0, 0x8, "12", true},
      {Country::kSVK, 2, 0, 0x9, "7", true},
      {Country::kCZE, 1, 0, 0x8, "12A", false},
      {Country::kCZE, 1, 0, 0x8, "", false},
      {Country::kCZE, 0, 0, 0x8, "12", false},  // the first candidate never
      {Country::kCZE, 1, 2, 0x8, "12", false},
      {Country::kCZE, 1, 0, 0x4, "12", false},
      {Country::kDEU, 1, 0, 0x8, "12", false},
  };
  for (const Case& k : cases) {
    HelperProbe p(Arguments(k.country, kProcessBatch));
    p.SetTermSummary(k.summary);
    MatchState state(&allocator);
    // Reset comes before the case's values are written, so that it cannot undo them.
    state.Reset();
    state.m_stCurrentCandidate = k.candidate;
    state.m_aResults[0].m_i32Kind = k.numberKind;
    state.MatchAt(0, kTermBuilding)->m_usText = Text(k.building);
    EXPECT_EQ(p.IsDigitsOnlyBuildingMatch(state), k.expected)
        << k.country << " " << k.candidate << " " << k.building;
  }
}

TEST_F(RuleTermHelpersTest, TurkishStreetTypeTermsAreMarked) {
  HelperProbe p(Arguments(Country::kTUR, kProcessBatch));
  p.SetStreetTypeWords("SOKAK", "CADDESI");
  // CADDESI is the second of the two words, so term 0 is marked in set B only, while SOKAK marks
  // term 1 in set A. BULVARI equals neither word and stays unmarked in both.
  p.AddStreetTerm("CADDESI", true);
  p.AddStreetTerm("SOKAK", true);
  p.AddStreetTerm("SOKAK", false);  // no candidate: not looked at
  p.AddStreetTerm("BULVARI", true);
  p.MarkStreetTypeTerms();
  EXPECT_FALSE(p.StreetTypeTermA(0));
  EXPECT_TRUE(p.StreetTypeTermB(0));
  EXPECT_TRUE(p.StreetTypeTermA(1));
  EXPECT_FALSE(p.StreetTypeTermA(2));
  EXPECT_FALSE(p.StreetTypeTermA(3));
  EXPECT_FALSE(p.StreetTypeTermB(3));

  // The words and the term are ones that get marked for Turkey; only the country differs, so the
  // missing mark is due to the country alone.
  HelperProbe greek(Arguments(Country::kGRC, kProcessBatch));
  greek.SetStreetTypeWords("SOKAK", "CADDESI");
  greek.AddStreetTerm("SOKAK", true);
  greek.MarkStreetTypeTerms();
  EXPECT_FALSE(greek.StreetTypeTermA(0));
}

TEST_F(RuleTermHelpersTest, StreetRemainderFindsItsPlace) {
  struct Case {
    std::int32_t country;
    const char* text;
    const char* place;  // "info", "building", "number" or "residue"
  };
  // The country decides first, then the text: for Japan 12 becomes the street number, but 12A is
  // not all digits and ends up in the residue.
  const Case cases[] = {
      {Country::kMEX, "INT 4", "info"},     {Country::kTUR, "NO 4", "info"},
      {Country::kCHN, "A", "building"},     {Country::kJPN, "12", "number"},
      {Country::kJPN, "12A", "residue"},    {Country::kDEU, "HINTERHAUS", "residue"},
  };
  for (const Case& k : cases) {
    HelperProbe p(Arguments(k.country, kProcessBatch));
    // The input candidate needs a street of its own, because the kind and quality expected for the
    // residue cases depend on it.
    AddStreet(p.Input(), 0x1, "INPUT");
    CandidateRecord& c = p.AddSearchCandidate();
    // The street gets line value 7 so that the residue entry can be seen to take over the value of
    // the street it was cut from.
    const std::uint64_t s = AddStreet(c, 0x1, "HAUPTSTRASSE", 0, 7);
    MatchState state(&allocator);
    state.Reset();
    p.PlaceStreetRemainder(c, state, Text(k.text));
    const std::string place = k.place;
    const ElementMatch& street = *state.MatchAt(0, kTermStreet);
    SCOPED_TRACE(k.text);
    // Every destination is checked in every case, the unused ones for being empty, so a text
    // placed twice would show up.
    EXPECT_EQ(Narrow(c.GetStreetElementList(s, 9).JoinText()), place == "info" ? k.text : "");
    EXPECT_EQ(street.m_i32OriginCode, place == "info" ? 6 : 0);
    EXPECT_EQ(c.buildingEntries.Count(), place == "building" ? 1u : 0u);
    EXPECT_EQ(state.MatchAt(0, kTermBuilding)->m_i32Quality, place == "building" ? 4 : 0);
    EXPECT_EQ(StreetNumber(c, s), place == "number" ? k.text : "");
    EXPECT_EQ(state.m_aResults[0].m_i32Quality, place == "number" ? 4 : 0);
    ASSERT_EQ(c.residueEntries.Count(), place == "residue" ? 1u : 0u);
    if (place == "residue") {
      EXPECT_EQ(Narrow(c.GetResidueElementList(0, 0).JoinText()), k.text);
      EXPECT_EQ(c.GetResidueTokenInfo1(0), 7);
      EXPECT_EQ(street.m_i32Kind, 4);  // the input has a street
      EXPECT_EQ(street.m_i32Quality, 7);
    }
  }
}

TEST_F(RuleTermHelpersTest, RangeNumbersWidenToTheirWordsOfTheKey) {
  struct Case {
    const char* key;
    const char* low;
    const char* high;
    const char* expectedLow;
    const char* expectedHigh;
    std::uint64_t lowValue;
    std::uint64_t highValue;
  };
  HelperProbe p(Arguments(Country::kDEU, kProcessBatch));
  for (const Case& c : {
           // The low number 12 is found at the start of the word 12A and widened to it, and 14 to
           // 14B in the same way. The numeric limits become 12 and 14, without the letters.
           Case{"NR 12A BIS 14B", "12", "14", "12A", "14B", 12, 14},
           Case{"12 BIS 14 HAUS", "12", "14", "12", "14", 12, 14},
           Case{"HAUS 12", "12", "14", "", "", 0, 0},     // no blank after the low number
           Case{"12 BIS 13", "12", "14", "", "", 0, 0},   // the high number not after it
           Case{"14 12 BIS", "12", "14", "", "", 0, 0},   // the high number only before it
           Case{"12 BIS 14", "", "14", "", "14", 7, 7},   // not a range term: untouched
       }) {
    SCOPED_TRACE(c.key);
    InputTerm term(&allocator);
    term.m_usCleanText = Text(c.key);
    term.m_usRangeLowText = Text(c.low);
    term.m_usRangeHighText = Text(c.high);
    // The starting value 7 occurs in no key, so the results can be told apart: 12 and 14 were
    // written from the texts, 0 was cleared, and 7 was never touched.
    term.m_ui64RangeLow = 7;
    term.m_ui64RangeHigh = 7;
    p.ExpandTermRangeWords(term);
    EXPECT_EQ(Narrow(term.m_usRangeLowText), c.expectedLow);
    EXPECT_EQ(Narrow(term.m_usRangeHighText), c.expectedHigh);
    EXPECT_EQ(term.m_ui64RangeLow, c.lowValue);
    EXPECT_EQ(term.m_ui64RangeHigh, c.highValue);
  }
}

// Records each numbered-variant attempt; the attempt (k, token) named by
// `hitAt`/`hitToken` succeeds, and the re-search may make the first state's
// street strong.
class VariantSpy : public HelperProbe {
 public:
  using CountryProcessor::m_bNumberedVariantFound;
  using CountryProcessor::m_bResultSettled;
  using CountryProcessor::SearchNumberedVariants;
  using HelperProbe::HelperProbe;

  // The first saved match state, with one level row.
  MatchState& AddState() {
    // State and row are appended only when missing, so a repeated call returns the same ones.
    // Without any call no saved state is in use, and the search then tries nothing.
    if (m_matchStates.Count() == 0) m_matchStates.AppendNew();
    m_stSavedStatesInUse = 1;
    MatchState& s = m_matchStates[0];
    if (s.m_rows.Count() == 0) s.m_rows.AppendNew();
    return s;
  }
  void AddToken(const char* text) {
    ZBRL::BitSet none(m_pAllocator, 128, 128, 1);
    m_lstTermTokens.PushNew(Text(text), 0, 0, false, none);
  }
  // Does no matching: it notes the prefix joined to the token, such as 1_A, and reports a hit only
  // for the chosen pair. On a miss it leaves the found flag as it came, so the caller's value
  // stands.
  void MatchNumberedVariant(const ProcessorToken& token, const UniString& prefix, std::int32_t k,
                            std::int32_t n, std::int32_t mode, bool& first, bool& found) override {
    tried.push_back(Narrow(prefix) + Narrow(token.m_usText));
    EXPECT_EQ(mode, 2);
    // The flag is passed by reference and this override does not change it, so it has to arrive
    // true at every attempt.
    EXPECT_TRUE(first);
    largest = n;
    if (k == hitAt && Narrow(token.m_usText) == hitToken) found = true;
  }
  // Notes the limit, which stays 0 if no second search runs, and can raise the street score as a
  // successful search would. It writes to the first row of the first state, so AddState must have
  // been called before.
  void SearchResultsAgain(std::int32_t limit) override {
    searchLimit = limit;
    if (strongAfterSearch) m_matchStates[0].m_rows[0].m_aMatches[kTermStreet].m_i32Score = 880001;
  }

  std::vector<std::string> tried;
  std::int32_t largest = 0;
  std::int32_t searchLimit = 0;
  // The defaults name no attempt, so nothing hits until a test sets both the number and the token.
  std::int32_t hitAt = 0;
  std::string hitToken;
  bool strongAfterSearch = false;
};

TEST_F(RuleTermHelpersTest, NumberedVariantsTryTheLeadingAndTheLongTokens) {
  VariantSpy p(Arguments(Country::kHKG, kProcessBatch));
  p.AddState();
  // A and B are taken for their position. SHORTS has exactly six characters and is passed over,
  // LONGNAME has eight and is taken, and ELEVENTH is long enough but stands eleventh, outside the
  // ten tokens looked at.
  for (const char* t : {"A", "B", "SHORTS", "LONGNAME", "C", "D", "E", "F", "G", "H", "ELEVENTH"}) {
    p.AddToken(t);
  }
  p.SearchNumberedVariants();
  // Tokens 0 and 1 and those over six characters, among the first ten.
  ASSERT_EQ(p.tried.size(), 150u * 3);
  // The number is the outer loop and the token the inner one: 1 is tried with all three tokens
  // before 2, so the last of the 450 attempts is 150_LONGNAME.
  EXPECT_EQ(p.tried[0], "1_A");
  EXPECT_EQ(p.tried[1], "1_B");
  EXPECT_EQ(p.tried[2], "1_LONGNAME");
  EXPECT_EQ(p.tried.back(), "150_LONGNAME");
  EXPECT_EQ(p.largest, 150);
  EXPECT_EQ(p.searchLimit, 0);  // no hit: no search again
  EXPECT_EQ(p.m_bNumberedVariantFound, 0);

  VariantSpy none(Arguments(Country::kHKG, kProcessBatch));  // no saved state
  none.AddToken("A");
  none.SearchNumberedVariants();
  EXPECT_TRUE(none.tried.empty());

  // The upper number depends on the country: one token gives 10 attempts for Taiwan, where Hong
  // Kong goes up to 150.
  VariantSpy taiwan(Arguments(Country::kTWN, kProcessBatch));
  taiwan.AddState();
  taiwan.AddToken("A");
  taiwan.SearchNumberedVariants();
  EXPECT_EQ(taiwan.tried.size(), 10u);
  EXPECT_EQ(taiwan.largest, 10);
}

TEST_F(RuleTermHelpersTest, NumberedVariantsWaitForAWeakFirstState) {
  struct Case {
    const char* name;
    std::int32_t country;
    std::int32_t street;
    std::int32_t building;
    std::int32_t locality;
    std::int32_t localityQuality;
    bool searched;
  };
  // The scores sit on both sides of the limits. Street and building block the search from 950000
  // and locality from 800000, while one less in all three still lets it run. With quality 8 a
  // locality score of 800000 does not block it.
  const Case cases[] = {
      {"weak state", Country::kMAC, 949999, 949999, 799999, 7, true},
      {"strong street", Country::kMAC, 950000, 0, 0, 7, false},
      {"strong building", Country::kMAC, 0, 950000, 0, 7, false},
      {"strong locality", Country::kMAC, 0, 0, 800000, 7, false},
      {"locality without input", Country::kMAC, 0, 0, 800000, 8, true},
      {"other country", Country::kSGP, 0, 0, 0, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VariantSpy p(Arguments(c.country, kProcessBatch));
    CandidateMatch& row = p.AddState().m_rows[0];
    row.m_aMatches[kTermStreet].m_i32Score = c.street;
    row.m_aMatches[kTermBuilding].m_i32Score = c.building;
    row.m_aMatches[kTermLocality].m_i32Score = c.locality;
    row.m_aMatches[kTermLocality].m_i32Quality = c.localityQuality;
    p.AddToken("A");
    p.SearchNumberedVariants();
    EXPECT_EQ(!p.tried.empty(), c.searched);
  }
}

TEST_F(RuleTermHelpersTest, NumberedVariantHitSearchesAgain) {
  struct Case {
    const char* name;
    const char* hitToken;
    bool strongAfterSearch;
    std::uint8_t variantFound;
    std::uint8_t settled;
  };
  const Case cases[] = {
      {"long token, strong street", "LONGNAME", true, 1, 1},
      {"long token, still weak", "LONGNAME", false, 1, 0},
      // A hit on a short leading token marks no variant: every token tried
      // afterwards is short too.
      {"short token", "A", true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VariantSpy p(Arguments(Country::kHKG, kProcessBatch));
    p.AddState();
    p.AddToken("A");
    p.AddToken("B");
    // LONGNAME is added only where it is the token that hits, so that the short-token case really
    // has nothing but short tokens left after its hit.
    if (std::string(c.hitToken) == "LONGNAME") p.AddToken("LONGNAME");
    p.hitAt = 3;
    p.hitToken = c.hitToken;
    p.strongAfterSearch = c.strongAfterSearch;
    p.SearchNumberedVariants();
    // Any hit brings on the second search with limit 500, whichever token it was. The two flags
    // below are independent: the first follows the length of the token, the second the street
    // score that the search leaves behind.
    EXPECT_EQ(p.searchLimit, 500);
    EXPECT_EQ(p.m_bNumberedVariantFound, c.variantFound);
    EXPECT_EQ(p.m_bResultSettled, c.settled);
  }
}

}  // namespace
}  // namespace QV
