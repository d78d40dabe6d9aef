// The key text of a search term taken from a record.

#include <gtest/gtest.h>

#include "processors/terms/SearchTerm.h"
#include "tests/processors/base/ProcessorTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// Checks how a search term derives its entry, working, trailing and key texts from a record whose
// fields are separated by underscores. The texts are filled from a record or set by hand before
// the key is built, then compared in narrow form. Taking a single field is tested on its own,
// without a term.
TEST(SearchTermKeyTextTest, FieldsOfARecord) {
  TestAllocator allocator;
  struct Case {
    const char* record;
    // Zero-based index of the field that becomes the entry text; the key still covers the whole
    // record, so "X_A12" with 1 gives "A 12" and "X A 12".
    std::int32_t n;
    std::int64_t kind;
    const char* entry;
    // A building key turns a run of underscores into one space, while a street key joins the
    // fields directly, giving "RUEDE LA PAIX12".
    const char* key;
  } cases[] = {
      {"Main Street", 0, kTermBuilding, "MAIN STREET", "MAIN STREET"},
      {"A__C", 1, kTermBuilding, "", "A C"},
      {"RUE_DE LA PAIX_12", 2, kTermStreet, "12", "RUEDE LA PAIX12"},
      {"RUE_DE LA PAIX_12", 2, kTermBuilding, "12", "RUE DE LA PAIX 12"},
      // A record with fewer fields gives no field (not field 0 again).
      {"A_B", 2, kTermBuilding, "", "A B"},
      {"A_B", 3, kTermBuilding, "", "A B"},
      {"X_A12", 1, kTermBuilding, "A 12", "X A 12"},
      {"X_12A", 1, kTermBuilding, "12A", "X 12A"},
  };
  for (const auto& c : cases) {
    SearchTerm term(&allocator, Country::kDEU, c.kind, 0);
    term.SetFromRecord(Text(&allocator, c.record), c.n);
    EXPECT_EQ(Narrow(term.m_usEntryText), c.entry) << c.record << " " << c.n;
    EXPECT_EQ(Narrow(term.m_usKeyText), c.key) << c.record << " " << c.n;
  }
}

TEST(SearchTermKeyTextTest, TrailingFieldsMoveOut) {
  TestAllocator allocator;
  SearchTerm term(&allocator, Country::kDEU, kTermBuilding, 0);
  term.SetFromRecordRange(Text(&allocator, "A_B_C_D"), 0, 2);
  EXPECT_EQ(Narrow(term.m_usEntryText), "A");
  EXPECT_EQ(Narrow(term.m_usWorkingText), "A_B");
  EXPECT_EQ(Narrow(term.m_usTrailingText), "C D");
  // The term is reused, so the empty trailing text also proves that "C D" from the first call is
  // gone. A closing underscore keeps all fields in the working text.
  term.SetFromRecordRange(Text(&allocator, "A_B_C_D_"), 0, 2);
  EXPECT_TRUE(term.m_usTrailingText.IsEmpty());
  EXPECT_EQ(Narrow(term.m_usWorkingText), "A_B_C_D_");
}

TEST(SearchTermKeyTextTest, CanadianStreetKeyTakesTheQualifiers) {
  TestAllocator allocator;
  SearchTerm term(&allocator, Country::kCAN, kTermStreet, 0);
  term.m_usEntryText = Text(&allocator, "KING");
  term.m_usWorkingText = Text(&allocator, "KING_ST");
  term.m_usQualifierText = Text(&allocator, "ST");
  term.m_usQualifierText2 = Text(&allocator, "E");
  term.BuildKeyText();
  // "ST" appears once although both the working text and the first qualifier hold it.
  EXPECT_EQ(Narrow(term.m_usKeyText), "KING ST E");
  EXPECT_FALSE(term.m_usNormalizedText.IsEmpty());
  EXPECT_FALSE(term.m_usCleanText.IsEmpty());
}

TEST(SearchTermKeyTextTest, TakeField) {
  TestAllocator allocator;
  UniString out(&allocator);
  EXPECT_EQ(SearchTerm::TakeField(-1, Text(&allocator, "AB"), out), -1);
  EXPECT_EQ(Narrow(out), "AB");
  // The result is the index of the next field, or -1 after the last one.
  EXPECT_EQ(SearchTerm::TakeField(1, Text(&allocator, "A__C"), out), 2);
  EXPECT_EQ(Narrow(out), "AB");  // an empty field leaves the destination
  EXPECT_EQ(SearchTerm::TakeField(2, Text(&allocator, "A__C"), out), -1);
  EXPECT_EQ(Narrow(out), "C");
  // Past the end the result is also -1, so it alone cannot tell a missing field from the last.
  EXPECT_EQ(SearchTerm::TakeField(3, Text(&allocator, "A__C"), out), -1);
  EXPECT_EQ(Narrow(out), "C");
}

}  // namespace
}  // namespace QV
