// The standard forms of street and city names that the street-key and city
// lookups try.

#include <gtest/gtest.h>

#include <string>

#include "usa/UsTablesFixture.h"
#include "usa/matcher/StandardForms.h"

namespace QV {
namespace {

class StandardFormsTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override { BuildBuiltIn(); }
  std::string Street(const char* text, std::uint32_t limit = 127) {
    const ByteString forms =
        StandardizeStreetName(ByteString(&allocator_, text), limit, &allocator_, Handle());
    return std::string(forms.GetBuffer() != nullptr ? forms.GetBuffer() : "", forms.GetLength());
  }
};

TEST_F(StandardFormsTest, StreetNames) {
  const struct {
    const char* text;
    std::uint32_t limit;
    const char* forms;
  } cases[] = {
      {"north main street", 127, "N MAIN ST|NORTH MAIN STREET"},
      {"MAIN STREET NORTH", 127, "MAIN ST N|MAIN STREET NORTH"},
      // Already standard: the written text is still the alternative the
      // alternates of the street-key lookup look up.
      {"  main   st ", 127, "MAIN ST|MAIN ST"},
      {"NORTH AVENUE", 127, "NORTH AVE|NORTH AVENUE"},  // the only name word stays
      {"NORTH", 127, "NORTH|NORTH"},
      {"MAIN", 127, "MAIN|MAIN"},
      {"north main street", 10, "N MAIN ST"},    // the cut drops the bare separator
      {"north main street", 5, "N MAI"},
      {"", 127, ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(Street(k.text, k.limit), k.forms);
  }
}

TEST_F(StandardFormsTest, CityNames) {
  const ByteString forms = StandardizeCityWords(ByteString(&allocator_, " saint   louis"), 511);
  EXPECT_EQ(std::string(forms.GetBuffer(), forms.GetLength()), "SAINT LOUIS");
  const ByteString cut = StandardizeCityWords(ByteString(&allocator_, "springfield"), 6);
  EXPECT_EQ(std::string(cut.GetBuffer(), cut.GetLength()), "SPRING");
}

}  // namespace
}  // namespace QV
