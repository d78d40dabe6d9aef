// The marking of Turkish input terms by the texts of the processor's text
// groups.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

// Opens the protected text groups and the marking step, so that a test can set group texts, add
// input terms and then run MarkReferenceTerms over the terms present. The same terms are tried for
// Turkey and Germany, and only Turkey sets marks.
class GroupProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_textGroups;
  using CountryProcessor::MarkReferenceTerms;
};

class ReferenceTextGroupMarksTest : public CountryProcessorFixture {};

TEST_F(ReferenceTextGroupMarksTest, TermsEqualToAGroupTextAreMarkedInTurkeyOnly) {
  for (const std::int32_t country : {Country::kTUR, Country::kDEU}) {
    GroupProbe p(Arguments(country, kProcessBatch));
    p.m_textGroups.m_first.m_usText2 = Text("ATATURK");
    p.m_textGroups.m_second.m_usText1 = Text("KIZILAY");
    InputTerm& street = p.AddInput(kTermStreet, "ATATURK");
    InputTerm& locality = p.AddInput(kTermLocality, "KIZILAY");
    // This second street joins the row that already holds the first one, whose reference is read
    // later, so the test relies on entries staying in place. It begins with a group text but gets
    // no mark, as the whole text must be equal.
    InputTerm& longer = p.AddInput(kTermStreet, "ATATURK BULVARI");
    InputTerm& empty = p.AddInput(kTermBuilding, "");
    p.MarkReferenceTerms();
    const bool turkey = country == Country::kTUR;
    EXPECT_EQ(street.m_bTextGroupMark, turkey ? 1 : 0) << country;
    EXPECT_EQ(locality.m_bTextGroupMark, turkey ? 1 : 0) << country;
    EXPECT_EQ(longer.m_bTextGroupMark, 0) << country;
    // Empty group texts mark no empty term.
    EXPECT_EQ(empty.m_bTextGroupMark, 0) << country;
  }
}

}  // namespace
}  // namespace QV
