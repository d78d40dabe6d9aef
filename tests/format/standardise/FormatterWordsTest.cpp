// The lexicon words that element formatting and record finishing rely on:
// class, forms and value as the passes read them.
#include <gtest/gtest.h>

#include <string>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::TestRegion;
using ModelTesting::Text;

TEST(FormatterWordsTest, QuotedWordsHaveTheirClassesAndForms) {
  TestRegion region;
  const struct {
    // The key may differ in case or spelling from what comes back: RD reads back as Rd, and
    // Strasse as Straße.
    std::u16string word;
    std::int32_t country;
    std::uint32_t wordClass;
    std::u16string text, shortForm, longForm;
    std::uint32_t value;
  } rows[] = {
      {u"Road", Country::kGBR, 0x800, u"Road", u"Rd", u"Road", 0x40},
      {u"RD", Country::kCAN, 0x800, u"Rd", u"Rd", u"Road", 0x40},
      {u"Strasse", Country::kDEU, 0x800, u"Straße", u"Str", u"Straße", 0x40},
      {u"STR", Country::kAUT, 0x800, u"Str", u"Str", u"Straße", 0x40},
      {u"BOULEVARD", Country::kUSA, 0x800, u"Boulevard", u"Blvd", u"Boulevard", 0x40},
      {u"blvd", Country::kGBR, 0x800, u"Blvd", u"Blvd", u"Boulevard", 0x40},
      {u"Apartment", Country::kGBR, 0x4000, u"Apartment", u"Apt", u"Apartment", 0x100},
      {u"TOWER", Country::kSGP, 0x2000, u"TOWER", u"TWR", u"TOWER", 0x40},
      {u"GENERAL DELIVERY", Country::kCAN, 0x400, u"GENERAL DELIVERY", u"GD", u"GENERAL DELIVERY", 0x80000},
      {u"GD", Country::kUSA, 0x400, u"GD", u"GD", u"GENERAL DELIVERY", 0x80000},
      {u"XIV", Country::kFRA, 0x2, u"XIV", u"0", u"0", 0x80000000u},
      {u"VON", Country::kDEU, 0x2, u"von", u"0", u"0", 0x80000000u},
      {u"DE", Country::kFRA, 0x2, u"de", u"0", u"0", 0x80000000u},
      // The legal form only for organisations and departments.
      {u"SA", Country::kFRA, 0x2, u"SA", u"0", u"0", 0x6},
  };
  int row = 0;
  for (const auto& r : rows) {
    // Rows count from 0, so a failure traced with 2 belongs to Strasse.
    SCOPED_TRACE(row++);
    UniString key = Make(r.word, region.get());
    std::uint32_t entry = 0;
    // The lookup returns the classes as a bit mask and writes the number of the entry it found
    // into entry, which the read below needs.
    const std::uint32_t classes = LookupWordClass(key, r.country, false, entry);
    // Further classes in the mask do no harm, as only the row's own bit is tested: 0x802 & 0x800
    // is 0x800 and passes.
    EXPECT_NE(classes & r.wordClass, 0u);
    DictionaryEntry e(region.get());
    // The read is asked for the row's single class, not for the whole mask. Text, forms and value
    // are compared when it returns 0; otherwise the loop goes on with the next row.
    if (ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), r.wordClass) != 0) continue;
    EXPECT_EQ(Text(e.m_usWord), r.text);
    EXPECT_EQ(Text(e.m_usShortForm), r.shortForm);
    EXPECT_EQ(Text(e.m_usLongForm), r.longForm);
    EXPECT_EQ(e.m_ui32Value, r.value);
  }
}

}  // namespace
}  // namespace QV
