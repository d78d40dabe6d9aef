// The built-in word lexicon: every word the grammars rely on is found with
// its class for its country, and the records the callers read hold.

#include <gtest/gtest.h>

#include <string>

#include "base/Allocator.h"
#include "lexicon/DictionaryEntryStore.h"
#include "LexiconTestSupport.h"
#include "lexicon/WordClassDictionary.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using test::Utf8;

std::uint32_t Classes(const char* utf8, std::int32_t country, std::uint32_t* entry = nullptr) {
  UniString w = UniString::ConstructFromText(utf8, kCharsetUtf8);
  std::uint32_t e = 0;
  const std::uint32_t flags = LookupWordClass(w, country, true, e);
  if (entry != nullptr) *entry = e;
  return flags;
}

// (word, country, class): the words the grammars quote, each found with its
// class. Grammar work adds rows here as it adds words.
TEST(LexiconContentTest, QuotedWordsHaveTheirClasses) {
  struct Row {
    const char* word;
    std::int32_t country;
    std::uint32_t cls;
  };
  const Row rows[] = {
      {"Road", Country::kGBR, WORD_STREET_TYPE},       {"Rd", Country::kAUS, WORD_STREET_TYPE},
      {"Street", Country::kUSA, WORD_STREET_TYPE},     {"St", Country::kUSA, WORD_STREET_TYPE},
      {"Avenue", Country::kNZL, WORD_STREET_TYPE},     {"Hwy", Country::kAUS, WORD_STREET_TYPE},
      {"street", Country::kGBR, WORD_STREET_SUFFIX},   {"weg", Country::kDEU, WORD_STREET_SUFFIX},
      {"Straße", Country::kDEU, WORD_STREET_TYPE},     {"Str", Country::kAUT, WORD_STREET_TYPE},
      {"Gasse", Country::kCHE, WORD_STREET_TYPE},      {"Allee", Country::kDEU, WORD_STREET_SUFFIX},
      {"Rue", Country::kFRA, WORD_STREET_TYPE},        {"Bd", Country::kBEL, WORD_STREET_TYPE},
      {"Chemin", Country::kLUX, WORD_STREET_TYPE},     {"Impasse", Country::kFRA, WORD_STREET_TYPE},
      {"Calle", Country::kESP, WORD_STREET_TYPE},      {"Via", Country::kITA, WORD_STREET_TYPE},
      {"Sokak", Country::kTUR, WORD_STREET_TYPE},
      {"Building", Country::kGBR, WORD_BUILDING},      {"Tower", Country::kSGP, WORD_BUILDING},
      {"Apartment", Country::kUSA, WORD_SUB_BUILDING}, {"Unit", Country::kAUS, WORD_SUB_BUILDING},
      {"Suite", Country::kUSA, WORD_SUB_BUILDING},     {"Floor", Country::kGBR, WORD_SUB_BUILDING},
      {"Stock", Country::kDEU, WORD_SUB_BUILDING},     {"Zimmer", Country::kDEU, WORD_SUB_BUILDING},
      {"Piso", Country::kESP, WORD_SUB_BUILDING},      {"Étage", Country::kFRA, WORD_SUB_BUILDING},
      {"PO Box", Country::kAUS, WORD_POST_BOX},        {"P.O. Box", Country::kUSA, WORD_POST_BOX},
      {"GPO Box", Country::kAUS, WORD_POST_BOX},       {"Locked Bag", Country::kAUS, WORD_POST_BOX},
      {"Private Bag", Country::kNZL, WORD_POST_BOX},   {"RMB", Country::kAUS, WORD_POST_BOX},
      {"Postfach", Country::kDEU, WORD_POST_BOX},      {"BP", Country::kFRA, WORD_POST_BOX},
      {"CEDEX", Country::kFRA, WORD_POSTAL_CODE_LABEL}, {"PLZ", Country::kDEU, WORD_POSTAL_CODE_LABEL},
      {"North", Country::kUSA, WORD_COMPASS},          {"SE", Country::kAUS, WORD_COMPASS},
      {"Mr.", Country::kGBR, WORD_SALUTATION},         {"Herr", Country::kDEU, WORD_SALUTATION},
      {"Frau", Country::kAUT, WORD_SALUTATION},        {"c/o", Country::kUSA, WORD_SALUTATION},
      {"Madame", Country::kFRA, WORD_SALUTATION},
      {"1ST", Country::kUSA, WORD_NUMBER},             {"228th", Country::kUSA, WORD_NUMBER},
      {"1ER", Country::kFRA, WORD_NUMBER},             {"2E", Country::kFRA, WORD_NUMBER},
      {"2EME", Country::kFRA, WORD_NUMBER},            {"2ème", Country::kFRA, WORD_NUMBER},
      {"AG", Country::kDEU, WORD_ORGANIZATION},        {"Ltd", Country::kGBR, WORD_ORGANIZATION},
      {"QLD", Country::kAUS, WORD_PROVINCE},           {"Opp", Country::kGBR, WORD_RELATIVE_POSITION},
      {"Bhf", Country::kDEU, WORD_STREET_TYPE},        {"Sir", Country::kGBR, WORD_SALUTATION},
      {"Alley", Country::kUSA, WORD_STREET_TYPE},      {"GmbH", Country::kAUT, WORD_ORGANIZATION},
      {"GEN DEL", Country::kCAN, WORD_POST_BOX},       {"R D", Country::kNZL, WORD_POST_BOX},
      {"Sdlg", Country::kDEU, WORD_STREET_TYPE},       {"QUADRA", Country::kBRA, WORD_STREET_TYPE},
      {"BLOCO", Country::kBRA, WORD_BUILDING},         {"MANZANA", Country::kMEX, WORD_BUILDING},
      {"NINETH", Country::kUSA, WORD_NUMBER},          {"TWENTY NINETH", Country::kUSA, WORD_NUMBER},
      {"quater", Country::kFRA, WORD_NUMBER},          {"H NO", Country::kIND, WORD_NUMBER},
      {"SEKSYEN", Country::kMYS, WORD_LOCALITY_TYPE},  {"MAH.", Country::kTUR, WORD_LOCALITY_TYPE},
      {"Cd.", Country::kMEX, WORD_LOCALITY_NAME},      {"C/-", Country::kAUS, WORD_SALUTATION},
      {"Colorado", Country::kUSA, WORD_PROVINCE},      {"CO", Country::kUSA, WORD_PROVINCE},
      {"c/o", Country::kUSA, WORD_SALUTATION},          // the general reading stays beside it
      {"NSW", Country::kAUS, WORD_PROVINCE},
      {"Xylophonweg", Country::kDEU, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.word) + " " + std::string(CountryAlpha3Code(r.country)));
    const std::uint32_t flags = Classes(r.word, r.country);
    if (r.cls == 0) {
      EXPECT_EQ(flags, 0u);
    } else {
      EXPECT_NE(flags & r.cls, 0u);
    }
  }
}

TEST(LexiconContentTest, CountryKeyFallsBackToTheGeneralKey) {
  static const char kKey[] = "ROADGBR";
  std::uint32_t entry = 0;
  const std::uint32_t flags =
      LookupWordClassBytes(reinterpret_cast<const std::uint8_t*>(kKey), 7, entry, true);
  EXPECT_NE(flags & WORD_STREET_TYPE, 0u);
  std::uint32_t general = 0;
  LookupWordClassBytes(reinterpret_cast<const std::uint8_t*>("ROAD$$$"), 7, general, false);
  EXPECT_EQ(entry, general);
  EXPECT_NE(entry, 0u);
}

struct Golden {
  const char* word;
  std::int32_t country;
  std::uint32_t selector;
  const char* text;
  const char* shortForm;
  const char* longForm;
  int code;
  std::uint32_t value;
  int attribute2;
};

TEST(LexiconContentTest, EntryRecordsPerSelector) {
  const Golden cases[] = {
      {"Road", Country::kGBR, 0x800, "Road", "Rd", "Road", 38, 0x40, 1},
      {"St", Country::kDEU, 0x800, "Straße", "Str", "Straße", 100, 0x40, 1},
      {"St", Country::kDEU, 0x4000, "Stock", "St.", "Stock", 38, 0x400, 0},
      {"St", Country::kDEU, 0x20000, "St", "St", "Sankt", 38, 0x200, 0},
      {"St", Country::kDEU, 0x2, "", "", "", 38, 0, 0},
      {"AG", Country::kDEU, 0x100, "AG", "AG", "Aktiengesellschaft", 100, 0x8, 0},
      {"NR", Country::kGBR, 0x1, "NR", "NR", "NR", 100, 0x4000, 0},
      {"NR", Country::kGBR, 0x800, "NR", "NR", "Northern Railway", 100, 0x40, 0},
      {"NR", Country::kGBR, 0x1000000, "Near", "Nr", "Near", 100, 0x1, 0},
      {"NR", Country::kGBR, 3, "NR", "NR", "NR", 100, 0x4000, 0},
      {"Lane", Country::kUSA, 0x800, "Lane", "Ln", "Lane", 90, 0x40, 1},
      {"Locked Bag", Country::kGBR, 0x400, "Locked Bag", "LB", "Locked Bag", 38, 0x400, 2},
      // Australia's own entry: the form of its certified reference data.
      {"Locked Bag", Country::kAUS, 0x400, "LOCKED BAG", "LOCKED BAG", "LOCKED MAIL BAG SERVICE", 38,
       0x400, 2},
      {"Xylophon", Country::kGBR, 0x10, "", "", "", 0, 0, 0},  // no entry
  };
  DictionaryEntry e(ZBRL::GetDefaultAllocator());
  for (const Golden& g : cases) {
    SCOPED_TRACE(std::string(g.word) + " " + std::to_string(g.selector));
    std::uint32_t entry = 0;
    const std::uint32_t flags = Classes(g.word, g.country, &entry);
    if (g.code == 0) {
      EXPECT_EQ(entry, 0u);
      EXPECT_EQ(ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), g.selector),
                kDictionaryEntryNone);
      continue;
    }
    ASSERT_NE(entry, 0u);
    ASSERT_EQ(ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), g.selector), 0);
    EXPECT_EQ(Utf8(e.m_usWord), g.text);
    EXPECT_EQ(Utf8(e.m_usShortForm), g.shortForm);
    EXPECT_EQ(Utf8(e.m_usLongForm), g.longForm);
    EXPECT_EQ(e.m_ui8Code, g.code);
    EXPECT_EQ(e.m_ui32Value, g.value);
    EXPECT_EQ(e.m_ui8Attribute2, g.attribute2);
    EXPECT_EQ(e.m_ui8Redirect != 0, WordClassNumber(flags) == 0);
    UniString again = UniString::ConstructFromText(g.word, kCharsetUtf8);
    EXPECT_EQ(LookupDictionaryEntryCode(again, g.country, g.selector), g.code);
  }
}

TEST(LexiconContentTest, NrCarriesItsFiveClasses) {
  std::uint32_t entry = 0;
  EXPECT_EQ(Classes("NR", Country::kGBR, &entry), 0x1100901u);
}

TEST(LexiconContentTest, SalutationKindsAndValues) {
  std::uint32_t entry = 0;
  Classes("Frau", Country::kDEU, &entry);
  DictionaryEntry e(ZBRL::GetDefaultAllocator());
  ASSERT_EQ(ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), WORD_SALUTATION), 0);
  EXPECT_EQ(e.m_ui8Kind, 1);
  Classes("Herr", Country::kDEU, &entry);
  ASSERT_EQ(ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), WORD_SALUTATION), 0);
  EXPECT_EQ(e.m_ui8Kind, 2);
  Classes("c/o", Country::kGBR, &entry);
  EXPECT_EQ(GetDictionaryEntryValue(static_cast<std::int32_t>(entry), WORD_SALUTATION), 0x10u);
}

}  // namespace
}  // namespace QV
