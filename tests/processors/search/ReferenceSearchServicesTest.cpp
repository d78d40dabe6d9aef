// Small services of the reference search: the marked street keys, the
// emptied reference id lists and Colombia's street-term step before the
// generic search.

#include <gtest/gtest.h>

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

class ServicesProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::ClearReferenceIdLists;
  using CountryProcessor::m_primaryIds;
  using CountryProcessor::m_secondaryIds;
  using CountryProcessor::m_subEntryBytes;
  using CountryProcessor::RecomposeMarkedKeys;
  using CountryProcessor::SkipsResultMerging;
  void PrepareColombianStreetTerm(InputTerm& term) override {
    prepared.push_back(Narrow(term.m_usEntryText));
  }
  std::vector<std::string> prepared;
};

class ReferenceSearchServicesTest : public CountryProcessorFixture {};

// A street term whose part carries its "@" form gets its key rebuilt from
// the parts; other terms and other rows keep theirs.
TEST_F(ReferenceSearchServicesTest, MarkedStreetKeysAreRecomposed) {
  ServicesProbe p(Arguments(Country::kCOL, kProcessBatch));
  InputTerm& marked = p.AddInput(kTermStreet, "CALLE 10");
  marked.m_usLeadingDescriptor = Text("CALLE");
  marked.m_usLeadingDescriptorOverride = Text("@CL");
  marked.m_usNamePart = Text("10");
  marked.m_usTrailingQualifier = Text("SUR");
  marked.m_usKey = Text("_CALLE_10__SUR");
  marked.m_usSecondaryKey = Text("CALLE10SUR");
  InputTerm& plain = p.AddInput(kTermStreet, "CARRERA 7");
  plain.m_usLeadingDescriptorOverride = Text("KR");  // no "@": not active
  plain.m_usKey = Text("_CARRERA_7__");
  InputTerm& locality = p.AddInput(kTermLocality, "BOGOTA");
  locality.m_usLeadingDescriptorOverride = Text("@D C");
  locality.m_usKey = Text("__BOGOTA__");
  p.RecomposeMarkedKeys();
  EXPECT_EQ(Narrow(p.m_inputTermRows[kTermStreet][0].m_usKey), "_@CL_10__SUR");
  EXPECT_TRUE(p.m_inputTermRows[kTermStreet][0].m_usSecondaryKey.IsEmpty());
  EXPECT_EQ(Narrow(p.m_inputTermRows[kTermStreet][1].m_usKey), "_CARRERA_7__");
  EXPECT_EQ(Narrow(p.m_inputTermRows[kTermLocality][0].m_usKey), "__BOGOTA__");
}

TEST_F(ReferenceSearchServicesTest, ReferenceIdListsAreEmptied) {
  ServicesProbe p(Arguments(Country::kDEU, kProcessBatch));
  for (std::uint32_t id : {7u, 8u}) {
    p.m_primaryIds.Append(StoredIdOf(id));
    p.m_secondaryIds.Append(StoredIdOf(id + 1));
  }
  p.m_subEntryBytes.Append('1');
  p.m_subEntryBytes.Append('|');
  p.ClearReferenceIdLists();
  EXPECT_EQ(p.m_primaryIds.Count(), 0u);
  EXPECT_EQ(p.m_secondaryIds.Count(), 0u);
  EXPECT_EQ(p.m_subEntryBytes.Count(), 0u);
}

// Colombia prepares every street term its own way and then leaves the
// search to the generic one; other countries skip the step.
TEST_F(ReferenceSearchServicesTest, ColombiaPreparesEachStreetTermBeforeTheGenericSearch) {
  struct Case {
    std::int32_t country;
    std::vector<std::string> prepared;
  } cases[] = {
      {Country::kCOL, {"CALLE 10", "CARRERA 7"}},
      {Country::kDEU, {}},
  };
  for (const Case& c : cases) {
    ServicesProbe p(Arguments(c.country, kProcessBatch));
    p.AddInput(kTermStreet, "CALLE 10");
    p.AddInput(kTermStreet, "CARRERA 7");
    p.AddInput(kTermLocality, "BOGOTA");
    EXPECT_FALSE(p.SkipsResultMerging()) << c.country;
    EXPECT_EQ(p.prepared, c.prepared) << c.country;
  }
}

}  // namespace
}  // namespace QV
