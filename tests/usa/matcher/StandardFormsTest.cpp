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
  std::string City(const char* text, std::uint32_t limit = 511) {
    const ByteString forms =
        StandardizeCityWords(ByteString(&allocator_, text), limit, &allocator_, Handle());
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
  // The city as written first (the city index keys the names as they are
  // spelled), then its name keys, a key equal to the written city left out.
  EXPECT_EQ(City("bostn"), "BOSTN|BSTN|L_BOS|R_STN");
  EXPECT_EQ(City(" saint   louis").rfind("SAINT LOUIS|SAINTLOUIS|", 0), 0u) << City(" saint   louis");
  EXPECT_EQ(City(""), "");
  // The written city is cut; a key that does not fit whole is left out.
  EXPECT_EQ(City("springfield", 6), "SPRING");
  EXPECT_EQ(City("bostn", 10), "BOSTN|BSTN");
  EXPECT_EQ(City("bostn", 15), "BOSTN|BSTN");
  EXPECT_EQ(City("bostn", 16), "BOSTN|BSTN|L_BOS");
}

// A city one letter off shares a form with the city it stands for (the
// city index lists a city under its name and each of its keys); an other
// city does not.
TEST_F(StandardFormsTest, MisspeltCitiesShareAKey) {
  const struct {
    const char* typed;
    const char* city;
    bool shared;
  } cases[] = {
      {"SPRINGFEILD", "SPRINGFIELD", true},  // two letters swapped
      {"BOSTN", "BOSTON", true},             // a letter missing
      {"CHICAGOO", "CHICAGO", true},         // a letter doubled
      {"NEWYORK", "NEW YORK", true},         // the blank left out
      {"PEORIA", "PHOENIX", false},
      {"DENVER", "DETROIT", false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.typed);
    const std::set<std::string> typed = Alternatives("|" + City(k.typed));
    const std::set<std::string> city = Alternatives("|" + City(k.city));
    bool shared = false;
    for (const std::string& key : typed) {
      if (city.count(key) != 0) shared = true;
    }
    EXPECT_EQ(shared, k.shared) << City(k.typed) << " / " << City(k.city);
  }
}

}  // namespace
}  // namespace QV
