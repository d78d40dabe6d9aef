// Street texts without their shared leading street-type words, and the
// alternative values of a reference record's level-1 locality.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/results/ValueWriterTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::ValueWriterFixture;

// Checks two text comparisons of the probe: whether a text is another name of a reference record's
// level-1 locality, and the removal of leading street-type words that two street texts share. The
// first reads a packed string of values and codes, the second fills two output texts and returns
// whether it removed something.
class StreetKeywordHelpersTest : public ValueWriterFixture {
 protected:
  CandidateReference reference{&allocator};
};

TEST_F(StreetKeywordHelpersTest, LocalityAlternativeValues) {
  // Values and codes pair up by position: KOLN has L11111, koeln A11, COLONIA A12, BONN L21111 and
  // CITY A11. The 'A' codes right after the first value are its alternatives, and L21111 ends that
  // run, so CITY does not count.
  reference.m_ausTexts[kReferenceValuesCodes] =
      Text("_KOLN_|_koeln_|_COLONIA_|_BONN_|_CITY_\xA4" "L11111|A11|A12|L21111|A11");
  EXPECT_TRUE(probe->IsLocalityAlternativeValue(Text("KOELN"), reference));
  EXPECT_TRUE(probe->IsLocalityAlternativeValue(Text("COLONIA"), reference));
  EXPECT_FALSE(probe->IsLocalityAlternativeValue(Text("KOLN"), reference));  // the value itself
  EXPECT_FALSE(probe->IsLocalityAlternativeValue(Text("CITY"), reference));  // after a non-'A' code
  // The first code here is L21111, so CITY is an alternative of a value that is not level 1.
  reference.m_ausTexts[kReferenceValuesCodes] = Text("_BONN_|_CITY_\xA4" "L21111|A11");
  EXPECT_FALSE(probe->IsLocalityAlternativeValue(Text("CITY"), reference));
  // An underscore inside a value compares as a blank, so "ST_ PAULI" equals "ST  PAULI" with two
  // blanks.
  reference.m_ausTexts[kReferenceValuesCodes] = Text("_KOLN_|_ST_ PAULI_\xA4" "L1|A1");
  EXPECT_TRUE(probe->IsLocalityAlternativeValue(Text("ST  PAULI"), reference));
}

TEST_F(StreetKeywordHelpersTest, SharedLeadingKeywordsAreRemoved) {
  Make(Country::kFRA);
  UniString a(&allocator), b(&allocator);
  EXPECT_TRUE(probe->StripLeadingStreetKeywords(a, b, Text("AVE VICTOR HUGO"), Text("AVE JEAN JAURES")));
  EXPECT_EQ(Narrow(a), "VICTOR HUGO");
  EXPECT_EQ(Narrow(b), "JEAN JAURES");
  // Only one text starts with a keyword: nothing is removed.
  EXPECT_FALSE(probe->StripLeadingStreetKeywords(a, b, Text("AVE VICTOR HUGO"), Text("XYZQ JEAN JAURES")));
  EXPECT_EQ(Narrow(a), "AVE VICTOR HUGO");
}

TEST_F(StreetKeywordHelpersTest, FewWordsOrOneSidedKeywordsStayUntouched) {
  // The preset texts show that with two words on each side the outputs are not written. In the
  // French one-sided case above, the output did receive its full text.
  UniString a = Text("KEEP"), b = Text("KEEP");
  EXPECT_FALSE(probe->StripLeadingStreetKeywords(a, b, Text("RUE VICTOR"), Text("RUE HUGO")));
  EXPECT_EQ(Narrow(a), "KEEP");
  // The shared words VICTOR HUGO do not count, because they are not at the start.
  EXPECT_FALSE(probe->StripLeadingStreetKeywords(a, b, Text("XYZZY VICTOR HUGO"), Text("QWRTZ VICTOR HUGO")));
}

}  // namespace
}  // namespace QV
