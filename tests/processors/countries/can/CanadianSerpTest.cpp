// The SERP category of the first Canadian result: not valid from result
// level 2 on, the correctable and valid branches and their qualified
// forms, the excluded mark, and nothing with the enrichment off.

#include <string>

#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::OpenProcessorCAN;
using ProcessorTesting::Text;

// Runs WriteEnrichments on a processor whose state is filled in by hand, then reads the category
// back from the first result. A Serp value holds the inputs of one case, and Make spreads them
// over the result, the first match state, the saved attributes, the postal code terms and the term
// summary. SerpProbe opens the processor members that this needs. Value then reads a slot of the
// kind-8 enrichment: slot 0 holds the category, slot 1 the excluded mark. Make must run before
// WriteEnrichments, and a test may change the state in between.
class SerpProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessorCAN::m_bKeptStateRowFlag;
  using CountryProcessorCAN::m_inputTermRows;
  using CountryProcessorCAN::m_ui32TermSummary;
};

// The defaults describe a plain level 0 result, which gives "V", so a case sets just the fields
// that move it away from that.
struct Serp {
  std::int32_t level = 0;
  std::uint8_t flags[3] = {};
  std::int32_t deliveryQuality = 0;
  std::int32_t unitQuality = 0;
  const char* deliveryText = "";
  const char* postalCode = "";
  std::uint32_t termSummary = 0;
  std::int32_t totalScore = 0;
  std::int32_t stateFlags = 0;
  bool correctableMark = false;
};

class CanadianSerpTest : public CanadianRuleFixture {
 protected:
  std::unique_ptr<SerpProbe> Make(const Serp& k) {
    // Switched on before the processor is built, but not fixed by that: a test that switches it
    // off after Make gets no record.
    process.EnrichmentSERP = kSwitchOn;
    auto p = MakeProcessor<SerpProbe>(kProcessCertified);
    CandidateRecord& result = p->m_results.AppendNew();
    // This bit makes a level 0 result correctable: with the second flag set the category is "C2A",
    // without the bit it is "V2A".
    if (k.correctableMark) result.m_ui32ElementPositionMarks |= 0x00200000u;
    p->SetResultLevel(k.level);
    while (p->m_matchStates.Count() == 0) p->m_matchStates.AppendNew();
    MatchState& m = p->m_matchStates[0];
    if (m.m_rows.Count() == 0) m.m_rows.AppendNew();
    m.MatchAt(0, kTermDeliveryService)->m_i32Quality = k.deliveryQuality;
    m.MatchAt(0, kTermDeliveryService)->m_usText = Text(k.deliveryText);
    m.MatchAt(0, kTermSubBuilding)->m_i32Quality = k.unitQuality;
    m.m_i32Score = k.totalScore;
    m.m_i32OutcomeFlags = k.stateFlags;
    while (p->m_savedAttributes.Count() == 0) p->m_savedAttributes.AppendNew();
    for (int i = 0; i < 3; ++i) p->m_savedAttributes[0].m_abFlags[i] = k.flags[i];
    // An entry is appended even when the case has no postal code, so the term exists with an empty
    // text.
    p->m_inputTermRows[kTermPostalCode].AppendNew().m_usEntryText = Text(k.postalCode);
    p->m_ui32TermSummary = k.termSummary;
    return p;
  }
  static std::string Value(const CandidateRecord& r, std::uint64_t slot) {
    const std::uint64_t e = r.FindEnrichmentOfKind(8);
    // An index at or past the count means there is no kind-8 record. "(none)" keeps that apart
    // from a record whose slot is empty.
    if (e >= r.GetEnrichmentCount()) return "(none)";
    return Narrow(r.GetEnrichmentValue(e, slot).value);
  }
};

TEST_F(CanadianSerpTest, CategoryByLevelFlagsAndQualities) {
  struct Case {
    const char* name;
    Serp serp;
    const char* category;
  };
  Serp notValid;
  notValid.level = 4;
  Serp correctable;
  correctable.level = 1;
  correctable.flags[0] = 1;
  Serp correctableWithUnit = correctable;
  // Quality 13 for the unit takes the "1A" off: "C1A" becomes "C". The later case with quality 9
  // keeps it and gives "V1A".
  correctableWithUnit.unitQuality = 13;
  Serp markedAtLevel0;
  markedAtLevel0.correctableMark = true;
  markedAtLevel0.flags[1] = 1;
  Serp valid;
  Serp validFirst;
  validFirst.flags[0] = 1;
  validFirst.unitQuality = 9;
  Serp validSecond;
  validSecond.flags[1] = 1;
  Serp rural;  // a rural postal code without the plain features
  rural.postalCode = "N0E1K0";
  rural.deliveryQuality = 13;
  Serp ruralPlain = rural;
  // The one difference from the case before: summary bit 0x1 turns "VQ" back into "V".
  ruralPlain.termSummary = 0x1;
  // The rural-route pair: an RR match of full score with no street and
  // the state's flag 0x80; the third details byte decides.
  Serp route;
  route.postalCode = "N0E1K0";
  route.termSummary = 0x1;
  route.deliveryText = "RR";
  route.deliveryQuality = 13;
  route.totalScore = 1000000;
  route.stateFlags = 0x80;
  // Bit 0x1 is set here too, which alone would give "V" as in ruralPlain; the third flag brings
  // back "VQ".
  route.flags[2] = 1;
  Serp routeClear = route;
  routeClear.flags[2] = 0;
  const Case cases[] = {
      {"level 4", notValid, "N"},
      {"level 1, first flag", correctable, "C1A"},
      {"level 1, a unit quality", correctableWithUnit, "C"},
      {"level 0 marked, second flag", markedAtLevel0, "C2A"},
      {"level 0", valid, "V"},
      {"first flag, unit 9", validFirst, "V1A"},
      {"second flag", validSecond, "V2A"},
      {"rural", rural, "VQ"},
      {"rural with a feature", ruralPlain, "V"},
      {"route, third flag", route, "VQ"},
      {"route, third flag clear", routeClear, "V"},
  };
  for (const Case& k : cases) {
    auto p = Make(k.serp);
    p->WriteEnrichments();
    EXPECT_EQ(Value(p->m_results[0], 0), k.category) << k.name;
    EXPECT_EQ(Value(p->m_results[0], 1), "") << k.name;
  }
}

TEST_F(CanadianSerpTest, ExcludedMatchIsMarkedInTheSameRecord) {
  Serp k;
  k.level = 4;
  auto p = Make(k);
  // A record of another kind comes first: the category goes into the
  // kind-8 record all the same.
  p->m_results[0].AddEnrichment(2);
  // Set after Make, as Serp has no field for it; WriteEnrichments then fills slot 1 beside the
  // category.
  p->m_bKeptStateRowFlag = 1;
  p->WriteEnrichments();
  const CandidateRecord& r = p->m_results[0];
  ASSERT_EQ(r.CountEnrichmentsOfKind(8), 1u);
  EXPECT_EQ(Value(r, 0), "N");
  EXPECT_EQ(Value(r, 1), "EXCLUDED");
}

TEST_F(CanadianSerpTest, NothingWithTheEnrichmentOff) {
  Serp k;
  auto p = Make(k);
  process.EnrichmentSERP = kSwitchOff;
  p->WriteEnrichments();
  EXPECT_EQ(Value(p->m_results[0], 0), "(none)");
}

}  // namespace
}  // namespace QV
