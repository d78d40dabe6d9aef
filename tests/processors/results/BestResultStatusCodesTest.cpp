// The status codes of the best result over the German fixture: the
// postal-code and locality digits the matching decided or the reference
// index gives, the province digit, Canada's second string, the derived
// street and sub-building digits, and the processor's codes kept in the
// result's second status record. Also the area mark that needs the postal-
// code and locality groups.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "support/refdb/GermanStreetReference.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;

class StatusProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_elementStatusCodes;
  using CountryProcessor::m_i32LocalityStatus;
  using CountryProcessor::m_i32PostalCodeStatus;
  using CountryProcessor::m_i32ProvinceStatus;
  using CountryProcessor::m_i32ReferenceIndex;
  using CountryProcessor::m_results;
  using CountryProcessor::m_usElementPresence;
  using CountryProcessor::MarkAreaMatchStatus;
  using CountryProcessor::SetBestResultStatusCodes;
  using CountryProcessor::SetResultLevel;

  // The first result, its first string set to `digits1` (and the second to
  // `digits2` when given); other positions '0'.
  CandidateRecord& Result(const char* digits1, const char* digits2 = "") {
    if (m_results.Count() == 0) m_results.AppendNew();
    CandidateRecord& r = m_results[0];
    for (std::uint32_t p = 0; p < 20; ++p) {
      r.statusCodes.SetDigit1(p, Value(digits1, p));
      r.statusCodes.SetDigit2(p, Value(digits2, p));
    }
    return r;
  }
  std::string Digits1() const { return m_results[0].statusCodes.GetText1(); }
  std::string Digits2() const { return m_results[0].statusCodes.GetText2(); }

 private:
  static std::uint16_t Value(const char* digits, std::uint32_t p) {
    for (std::uint32_t i = 0; i < p; ++i) {
      if (digits[i] == 0) return 0;
    }
    const char c = digits[p];
    if (c >= '0' && c <= '9') return static_cast<std::uint16_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint16_t>(c - 'A' + 10);
    return 0;
  }
};

class BestResultStatusCodesTest : public CountryProcessorFixture {
 protected:
  void SetUp() override {
    Testing::ReferenceDataWriter writer = Testing::GermanStreetReference(false, &ids);
    UseDatabase(writer, "DEU5BI.MD");
    AddParseCandidates(1);
  }
  std::unique_ptr<StatusProbe> Make(std::int32_t country = Country::kDEU, std::int32_t level = 1) {
    auto p = std::make_unique<StatusProbe>(Arguments(country, kProcessBatch));
    p->SetResultLevel(level);
    return p;
  }

  Testing::GermanStreetIds ids;
};

// Position 0: what the matching decided, the data's lack of postal codes,
// else the best kind the ids of the input's postal-code groups reach.
TEST_F(BestResultStatusCodesTest, PostalCodeDigit) {
  struct Case {
    const char* what;
    std::int32_t referenceIndex;
    const char* start;
    std::uint16_t presence;
    std::int32_t status;
    const char* postalInput;  // nullptr: none
    std::int32_t level;
    const char* want1;
    const char* want2;
  };
  const Case cases[] = {
      {"reference of the match", 7, "0", 0xFFFF, 0, nullptr, 1, "6", "0"},
      {"not looked at", -1, "0", 0xFFFF, 0, "10115", 1, "0", "0"},
      {"no postal codes in the data", -1, "5", 0xFFFB, 0, "10115", 1, "3", "0"},
      {"prepared status", -1, "5", 0xFFFF, 4, nullptr, 1, "4", "0"},
      {"prepared status 3 is looked up", -1, "5", 0xFFFF, 3, "10115", 1, "6", "0"},
      {"found and matched", -1, "5", 0xFFFF, 0, "10115", 1, "6", "0"},
      {"found and matched, level 0", -1, "5", 0xFFFF, 0, "10115", 0, "6", "F"},
      {"not found", -1, "5", 0xFFFF, 0, "99998", 1, "3", "0"},
      {"not found, level 0", -1, "5", 0xFFFF, 0, "99998", 0, "302", "004"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = Make(Country::kDEU, c.level);
    p->m_i32ReferenceIndex = c.referenceIndex;
    p->m_usElementPresence = c.presence;
    p->m_i32PostalCodeStatus = c.status;
    if (c.postalInput != nullptr) p->AddInput(kTermPostalCode, c.postalInput);
    p->Result(c.start);
    p->SetBestResultStatusCodes();
    EXPECT_EQ(p->Digits1().substr(0, std::string(c.want1).size()), c.want1);
    EXPECT_EQ(p->Digits2().substr(0, std::string(c.want2).size()), c.want2);
  }
}

// Position 2: a decided status, else the groups of the locality keys.
TEST_F(BestResultStatusCodesTest, LocalityDigit) {
  struct Case {
    const char* what;
    std::int32_t status;
    const char* start;
    const char* localityInput;  // nullptr: none
    bool alreadyEvaluated;
    std::int32_t level;
    char want1;
    char want2;
  };
  const Case cases[] = {
      {"prepared 6", 6, "000", nullptr, false, 1, '6', '0'},
      {"prepared 5", 5, "003", "BERLIN", false, 1, '5', '0'},
      {"prepared 3 over a 3", 3, "003", "BERLIN", false, 1, '3', '0'},
      {"no keys and no groups", 0, "001", nullptr, false, 1, '1', '0'},
      {"matched locality", 0, "000", "BERLIN", false, 1, '6', '0'},
      {"matched locality, level 0", 0, "000", "BERLIN", false, 0, '6', 'F'},
      {"found, id evaluated before", 0, "000", "BERLIN", true, 0, '4', '4'},
      {"found shortened, id evaluated before", 0, "000", "BERLINX", true, 1, '3', '0'},
      {"not found", 0, "000", "NIRGENDWO", false, 0, '3', '4'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = Make(Country::kDEU, c.level);
    p->m_i32LocalityStatus = c.status;
    if (c.localityInput != nullptr) p->AddInput(kTermLocality, c.localityInput);
    if (c.alreadyEvaluated) p->m_candidateSets.MarkSeenInSet1(ids.locality);
    p->Result(c.start);
    p->SetBestResultStatusCodes();
    EXPECT_EQ(p->Digits1()[2], c.want1);
    EXPECT_EQ(p->Digits2()[2], c.want2);
  }
}

// The province digit, the street digit of a weak result, the sub-building
// digit, and Canada's second string after a result of level 0.
TEST_F(BestResultStatusCodesTest, DerivedDigits) {
  {
    SCOPED_TRACE("province, and a street under a weak locality");
    auto p = Make(Country::kDEU, 2);
    p->m_i32ProvinceStatus = 4;
    p->m_i32LocalityStatus = 3;
    p->Result("00300050");
    p->SetBestResultStatusCodes();
    EXPECT_EQ(p->Digits1().substr(0, 8), "00304020");
  }
  {
    SCOPED_TRACE("the street digit stays at level 1 and when empty");
    auto p = Make(Country::kDEU, 1);
    p->m_i32LocalityStatus = 3;
    p->Result("00300050");
    p->SetBestResultStatusCodes();
    EXPECT_EQ(p->Digits1().substr(0, 8), "00300050");
    auto q = Make(Country::kDEU, 2);
    q->m_i32LocalityStatus = 3;
    q->Result("00300000");
    q->SetBestResultStatusCodes();
    EXPECT_EQ(q->Digits1().substr(0, 8), "00300000");
  }
  {
    SCOPED_TRACE("sub-building");
    auto p = Make();
    p->m_i32LocalityStatus = 6;
    CandidateRecord& r = p->Result("0");
    const std::uint64_t u = r.AddSubBuildingEntry(1, 0, 0);
    r.SetSubBuildingElementListText(u, 4, ProcessorTesting::Text("3"));
    p->SetBestResultStatusCodes();
    EXPECT_EQ(p->Digits1()[14], '0');  // a number alone is no sub-building text
    r.SetSubBuildingElementListText(u, 2, ProcessorTesting::Text("APT"));
    p->SetBestResultStatusCodes();
    EXPECT_EQ(p->Digits1()[14], '2');
    p->Result("0", "000000000000004");
    p->SetBestResultStatusCodes();
    EXPECT_EQ(p->Digits1()[14], '0');
  }
  {
    SCOPED_TRACE("Canada");
    auto p = Make(Country::kCAN, 0);
    p->m_i32LocalityStatus = 6;
    // A perfect digit overrides the second string (position 8), another
    // digit only fills an empty one (position 7 keeps its 8); position 18
    // lies past the address elements.
    p->Result("0060002163500000004", "0000000880000000003");
    p->SetBestResultStatusCodes();
    EXPECT_EQ(p->Digits1(), "00600021635000000040");
    EXPECT_EQ(p->Digits2(), "00F00048F3E000000030");
  }
}

// The processor's codes go to the second status record while they show no
// digit, marked with the area the result reached.
TEST_F(BestResultStatusCodesTest, SecondStatusRecord) {
  struct Case {
    const char* what;
    const char* start;
    bool ownDigit;
    const char* want;
  };
  const Case cases[] = {
      {"locality reached", "5030", false, "60600000000000000000"},
      {"upper locality reached", "5003", false, "60060000000000000000"},
      {"no area", "5000", false, "00000000000000000000"},
      {"own codes hold a digit", "5030", true, "00000000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = Make();
    p->m_i32PostalCodeStatus = 5;
    p->m_i32LocalityStatus = 6;
    if (c.ownDigit) p->m_elementStatusCodes.SetDigit1(8, 2);
    p->Result(c.start);
    p->SetBestResultStatusCodes();
    EXPECT_EQ(std::string(p->m_results[0].m_secondStatusCodes.GetText1()), c.want);
  }
}

// Damaged reference data under a locality group: the run's status says so
// and the digit is still written.
TEST_F(BestResultStatusCodesTest, DamagedLocalityTextOfAGroup) {
  Testing::ReferenceDataWriter writer;
  Testing::SetGermanStreetSettings(writer);
  const std::uint32_t broken = writer.AddLookupString(0, "_Berlin_\xA4L1");
  writer.AddKey(0, "BERLIN", {broken}, {Testing::kBerlinScope});
  UseDatabase(writer, "DEU5BI.MD");
  auto p = Make(Country::kDEU, 2);
  p->AddInput(kTermLocality, "BERLIN");
  p->Result("0");
  p->SetBestResultStatusCodes();
  EXPECT_EQ(p->GetStatus(), 206);
  EXPECT_EQ(p->Digits1()[2], '4');
}

// The area mark: both group lists hold groups and no id lies under both.
TEST_F(BestResultStatusCodesTest, AreaMarkNeedsBothGroupsWithoutSharedIds) {
  for (const bool withLocality : {false, true}) {
    SCOPED_TRACE(withLocality);
    auto p = Make();
    p->AddInput(kTermPostalCode, "10115");
    if (withLocality) p->AddInput(kTermLocality, "BERLIN");
    p->Result("5");
    p->SetBestResultStatusCodes();  // fills both group lists
    ASSERT_NE(p->m_candidateSets.PostalCodeHits().Count(), 0u);
    MatchState state(&allocator);
    state.Reset();
    state.m_rows.AppendNew();
    state.m_rows[0].m_aMatches[kTermLocality].m_i32Kind = 4;
    state.m_emPostalCode.m_i32Kind = 4;
    state.m_emPostalCode.m_i32Status = 7;
    p->MarkAreaMatchStatus(state);
    EXPECT_EQ(state.m_rows[0].m_aMatches[kTermLocality].m_i32Status, withLocality ? 6 : 0);
    EXPECT_EQ(state.m_emPostalCode.m_i32Status, withLocality ? 6 : 7);
  }
}

}  // namespace
}  // namespace QV
