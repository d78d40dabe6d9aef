// The province re-check of a finished result: the province match stands
// when the candidate's forms of the matched area agree with the result's
// province entry, and is lowered otherwise.

#include <gtest/gtest.h>

#include <memory>

#include "tests/processors/results/ValueWriterTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Text;
using ProcessorTesting::ValueWriterFixture;

// Opens the input term rows to the tests, so that LinkedProvince can tie a match to a real term
// held by the processor itself.
class RecheckProbe : public ProcessorTesting::ValueWriterProbe {
 public:
  using ValueWriterProbe::ValueWriterProbe;
  using CountryProcessor::m_inputTermRows;
};

class ResultEntryRecheckTest : public ValueWriterFixture {
 protected:
  void SetUp() override {
    ValueWriterFixture::SetUp();
    probe = std::make_unique<RecheckProbe>(Arguments(Country::kDEU, kProcessBatch));
    probe->m_results.AppendNew();
    Make(Country::kDEU);
  }
  // A level-1 province entry with these EXTENDED, COUNTRY_STANDARD and
  // ABBREVIATION texts.
  static void AddProvince(CandidateRecord& record, const char* extended, const char* standard,
                          const char* abbreviation) {
    const std::uint64_t e = record.AddProvinceEntry(1);
    record.SetProvinceElementListText(e, 3, Text(extended));
    record.SetProvinceElementListText(e, 0, Text(standard));
    record.SetProvinceElementListText(e, 2, Text(abbreviation));
  }
  // The level-1 province match of quality `quality`, linked to a level-1
  // province input term.
  ElementMatch& LinkedProvince(std::int32_t quality) {
    RecheckProbe& p = static_cast<RecheckProbe&>(*probe);
    InputTermRow& row = p.m_inputTermRows[kTermProvince];
    // Emptying the row first makes the appended term land at index 0, where the pointer and column
    // 0 below expect it, however often a test loops.
    row.Clear();
    row.AppendNew().m_i64Level = 1;
    ElementMatch& m = Match(0, kTermProvince);
    m.m_i32Kind = 6;
    m.m_i32Quality = quality;
    m.m_pInputTerm = &row[0];
    m.m_i64InputTermRow = kTermProvince;
    m.m_i64InputTermColumn = 0;
    return m;
  }
};

// A disagreement does not cost a fixed step: 13 falls to 12 and kind 6 to 5, while 4 and 1 both
// end at 2 with the kind unchanged. An empty candidate form is passed over if the other one
// agrees, so an empty extended text with "by" keeps quality 4, but "HE" against BY spoils a
// matching Bayern.
TEST_F(ResultEntryRecheckTest, ProvinceMatchStandsOnlyWhereTheCandidateAgrees) {
  struct Case {
    const char* name;
    const char* resultExtended;
    const char* candidateExtended;
    const char* candidateAbbreviation;
    std::int32_t quality;
    std::int32_t kind;      // after
    std::int32_t quality2;  // after
  };
  const Case cases[] = {
      {"same extended text", "Bayern", "BAYERN", "", 13, 6, 13},
      {"other area", "Bayern", "Hessen", "", 13, 5, 12},
      {"abbreviation agrees", "Bayern", "", "by", 4, 6, 4},
      {"both candidate forms empty", "Bayern", "", "", 4, 6, 2},
      {"extended and abbreviation must both agree", "Bayern", "Bayern", "HE", 1, 6, 2},
      {"blank extended: country standard decides", " ", "Bayern", "", 13, 6, 13},
      {"quality 7 is not re-checked", "Bayern", "Hessen", "", 7, 6, 7},
  };
  for (const Case& c : cases) {
    Make(Country::kDEU);
    // Standard and abbreviation stay BAYERN and BY in each case, so a blank extended text still
    // leaves BAYERN to compare with the candidate's Bayern.
    AddProvince(Result(), c.resultExtended, "BAYERN", "BY");
    CandidateRecord candidate(&allocator);
    AddProvince(candidate, c.candidateExtended, "", c.candidateAbbreviation);
    ElementMatch& m = LinkedProvince(c.quality);
    probe->RecheckProvinceEntry(Result(), 0, candidate, state);
    EXPECT_EQ(m.m_i32Kind, c.kind) << c.name;
    EXPECT_EQ(m.m_i32Quality, c.quality2) << c.name;
  }
}

// Bayern against Hessen at quality 13 falls to 12 in the test above, so an unchanged 13 here shows
// that the re-check did not act.
TEST_F(ResultEntryRecheckTest, IndiaAndUnlinkedMatchesAreLeftAlone) {
  for (const bool india : {true, false}) {
    Make(india ? Country::kIND : Country::kDEU);
    AddProvince(Result(), "Bayern", "BAYERN", "BY");
    CandidateRecord candidate(&allocator);
    AddProvince(candidate, "Hessen", "", "");
    ElementMatch& m = LinkedProvince(13);
    // Only the pointer is cut; the row and column numbers still name the term, so it is the null
    // link that exempts the German match.
    if (!india) m.m_pInputTerm = nullptr;
    probe->RecheckProvinceEntry(Result(), 0, candidate, state);
    EXPECT_EQ(m.m_i32Quality, 13) << india;
  }
}

}  // namespace
}  // namespace QV
