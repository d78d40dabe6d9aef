#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/DefaultCountryLines.h"

namespace QV {
namespace {

using namespace ModelTesting;

struct LineCase {
  const char16_t* line;
  std::int32_t defaultCountry;
  bool fits;
};

class DefaultCountryLinesTest : public RecordFixture {};

// State codes and names that are also country words, with and without the
// ZIP code, and lines whose country word must win.
TEST_F(DefaultCountryLinesTest, LastLineOfTheDefaultCountry) {
  const LineCase cases[] = {
      {u"IL 60613", Country::kUSA, true},
      {u"Chicago IL 60613", Country::kUSA, true},
      {u"MA 02108", Country::kUSA, true},
      {u"CO 80202-1234", Country::kUSA, true},
      {u"TN", Country::kUSA, true},
      {u"CA", Country::kUSA, true},
      {u"Rhode Island", Country::kUSA, true},
      {u"Georgia 30301", Country::kUSA, true},
      {u"1600 Amphitheatre Pkwy Mountain View CA 94043", Country::kUSA, true},
      {u"60613", Country::kUSA, true},
      // A real country word, or a postal code of another shape.
      {u"France", Country::kUSA, false},
      {u"Georgia", Country::kUSA, false},
      {u"Atlanta Georgia 30301", Country::kUSA, true},
      {u"Mexico 06600", Country::kUSA, false},
      {u"75001 Paris France", Country::kUSA, false},
      {u"IL 1234567", Country::kUSA, false},
      {u"12 Main St IL", Country::kUSA, false},
      {u"IL 60613", Country::kFRA, false},
      // Brazil, Canada and Australia.
      {u"SALVADOR - BA", Country::kBRA, true},
      {u"VITORIA - ES", Country::kBRA, true},
      {u"SALVADOR - BA 40020-000", Country::kBRA, true},
      // The house number before a dash, the street's piece cut off at its
      // comma ("Rua Chile, 10 - Salvador - BA").
      {u"10 - Salvador - BA", Country::kBRA, true},
      {u"10 - Vitória - ES", Country::kBRA, true},
      {u"10 - Chile", Country::kBRA, false},
      {u"10 - Salvador - BA", Country::kUSA, false},
      {u"Yellowknife NT", Country::kCAN, true},
      {u"NT", Country::kAUS, true},
      {u"Darwin NT 0800", Country::kAUS, true},
      {u"Toronto ON M5H 2N2", Country::kCAN, true},
      {u"Chile", Country::kBRA, false},
      // A Brazilian city alone, though a country word elsewhere, is the
      // city; a word of no Brazilian place is not.
      {u"Salvador", Country::kBRA, true},
      {u"São Paulo", Country::kBRA, true},
      {u"Argentina", Country::kBRA, false},
      {u"Salvador", Country::kUSA, false},
      // Italy writes the postal code first and the province last.
      {u"50122 Firenze FI", Country::kITA, true},
      {u"Via dei Calzaiuoli 30 50122 Firenze FI", Country::kITA, true},
      {u"Firenze FI", Country::kITA, true},
      {u"00100 Helsinki Finland", Country::kITA, false},
      {u"75001 Paris FR", Country::kITA, false},
      {u"Paris FR", Country::kITA, false},
      // So does Germany, its Land by the Land's code, also a country's key.
      {u"80802 München BY", Country::kDEU, true},
      {u"München BY", Country::kDEU, true},
      {u"10115 Berlin BE", Country::kDEU, true},
      {u"80802 München", Country::kDEU, true},
      {u"Madrid ES", Country::kDEU, false},
      {u"75001 Paris BY", Country::kDEU, false},
      {u"80802 München XY", Country::kDEU, false},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(IsDefaultCountryLastLine(region_.get(), Make(c.line, region_.get()),
                                       c.defaultCountry),
              c.fits)
        << std::string(c.line, c.line + std::char_traits<char16_t>::length(c.line));
  }
}

}  // namespace
}  // namespace QV
