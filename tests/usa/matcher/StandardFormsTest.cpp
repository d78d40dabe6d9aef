// The standard forms of street and city names that the street-key and city
// lookups try.

#include <gtest/gtest.h>

#include <set>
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
  // The standard form and the written text; the keys of the name follow
  // (next test).
  const struct {
    const char* text;
    const char* forms;
  } cases[] = {
      {"north main street", "N MAIN ST|NORTH MAIN STREET|"},
      {"MAIN STREET NORTH", "MAIN ST N|MAIN STREET NORTH|"},
      // Already standard: the written text is still the alternative the
      // alternates of the street-key lookup look up.
      {"  main   st ", "MAIN ST|MAIN ST|"},
      {"NORTH AVENUE", "NORTH AVE|NORTH AVENUE|"},  // the only name word stays
      {"NORTH", "NORTH|NORTH|"},
      {"MAIN", "MAIN|MAIN|"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(Street(k.text).rfind(k.forms, 0), 0u) << Street(k.text);
  }
  EXPECT_EQ(Street("MAIN ST"), "MAIN ST|MAIN ST|MNST|L_MAI|R_AIN$|N_MN$");
  EXPECT_EQ(Street(""), "");
}

TEST_F(StandardFormsTest, CutsKeepWholeForms) {
  EXPECT_EQ(Street("north main street", 10), "N MAIN ST");  // the cut drops the bare separator
  EXPECT_EQ(Street("north main street", 5), "N MAI");
  // A key that does not fit whole is left out, never cut: a cut key could
  // name another street's key.
  EXPECT_EQ(Street("MAIN ST", 21), "MAIN ST|MAIN ST|MNST");
  EXPECT_EQ(Street("MAIN ST", 25), "MAIN ST|MAIN ST|MNST");
  EXPECT_EQ(Street("MAIN ST", 26), "MAIN ST|MAIN ST|MNST|L_MAI");
}

// The forms after the standard one, as the alternates of the street-key
// lookup try them.
std::set<std::string> Alternatives(const std::string& forms) {
  std::set<std::string> out;
  std::size_t start = forms.find('|');
  while (start != std::string::npos) {
    const std::size_t end = forms.find('|', start + 1);
    out.insert(forms.substr(start + 1, end == std::string::npos ? end : end - start - 1));
    start = end;
  }
  return out;
}

TEST_F(StandardFormsTest, ANameOneLetterOffSharesAKeyWithItsStreet) {
  const struct {
    const char* typed;
    const char* street;
    bool shared;
  } cases[] = {
      {"MIAN ST", "MAIN ST", true},                    // two letters swapped
      {"N MICHGAN AVE", "N MICHIGAN AVE", true},       // a letter missing
      {"HENEPIN AVE", "HENNEPIN AVE", true},           // a doubled letter written once
      {"ADAMS ST", "E ADAMS ST", true},                // the pre-directional left out
      {"PENNSYLVANIA AVE", "PENNSYLVANIA AVE NW", true},  // the post-directional left out
      {"OAK ST", "OAK AVE", true},                     // another street type
      {"MAPLE ST", "MAIN ST", false},                  // another name
      {"ELM ST", "OAK AVE", false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.typed);
    const std::set<std::string> typed = Alternatives(Street(k.typed));
    const std::set<std::string> street = Alternatives(Street(k.street));
    bool shared = false;
    for (const std::string& key : typed) {
      // The written text is an alternative too; only the keys count here.
      if (key.find(' ') == std::string::npos && street.count(key) != 0) shared = true;
    }
    EXPECT_EQ(shared, k.shared) << Street(k.typed) << " / " << Street(k.street);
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
