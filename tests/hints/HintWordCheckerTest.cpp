// Reference word checks: the name lists' type codes, the keys a word is
// looked up by, what counts as known, and the header values.

#include "hints/HintWordChecker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/HeapManager.h"
#include "refdata/DatabaseFileTestSupport.h"
#include "support/refdb/HintReferenceWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::Wide;

class HintWordCheckerTest : public Testing::FileObjectFixture {
 protected:
  HintWordCheckerTest() : heap(1 << 25, "word checks") {}

  void Open(const Testing::HintReference& r, std::int32_t country) {
    checker.reset();
    lookup.reset();
    file = OpenAddress(r.Build().Write(temp, "REF5FC.MD"), kNone);
    ASSERT_EQ(file->GetStatus(), 0);
    lookup = std::make_unique<ReferenceWordLookup>(&heap, file.get(), nullptr, country);
    checker = std::make_unique<HintWordChecker>(file.get(), nullptr, &heap, country, lookup.get());
  }
  std::int32_t Best(const char* word, const char* names, char letter, std::int32_t digit) {
    std::int32_t best = 0;
    MatchResult detail;
    ClearMatchResult(detail);
    lookup->ScoreTypedNames(Wide(word), Wide(names), letter, digit, false, best, detail);
    return best;
  }

  // A locality word of a country and whether both locality checks know it.
  struct PlaceCase {
    std::int32_t country;
    const char* word;
    bool known;
  };
  void ExpectPlace(const Testing::HintReference& r, const PlaceCase& c) {
    Open(r, c.country);
    EXPECT_EQ(checker->CheckWordStrict(Wide(c.word), 9) > 0, c.known) << c.word;
    EXPECT_EQ(checker->CheckWord(Wide(c.word), 9), c.known) << c.word;
  }

  Testing::TempFiles temp;
  ZBRL::HeapManager heap;
  std::unique_ptr<AddressDatabaseFile> file;
  std::unique_ptr<ReferenceWordLookup> lookup;
  std::unique_ptr<HintWordChecker> checker;
};

// "OAK|MAIN|ELM" typed S1, A2, B1: OAK is a street of type 1, MAIN one of
// type 2 (A repeats S), ELM a building of type 1.
TEST_F(HintWordCheckerTest, TypeCodesChooseTheNames) {
  Open({}, Country::kDEU);
  const char* list = "OAK|MAIN|ELM\xA4S1|A2|B1";
  EXPECT_EQ(Best("OAK", list, 'S', 1), 1000000);
  EXPECT_EQ(Best("MAIN", list, 'S', 2), 1000000);
  EXPECT_EQ(Best("ELM", list, 'B', 1), 1000000);
  EXPECT_LT(Best("MAIN", list, 'S', 1), 1000000);  // only OAK is S1
  EXPECT_LT(Best("OAK", list, 'B', 1), 1000000);   // only ELM is B1
  EXPECT_EQ(Best("ELM", list, 'B', 2), 0);          // no B2 name
  EXPECT_EQ(Best("OAK", "OAK|MAIN", 'S', 1), 0);   // no types part
}

TEST_F(HintWordCheckerTest, KnownNeedsScoreAboveThresholdAndAcceptedClass) {
  struct Case {
    std::int32_t score;
    std::int32_t matchClass;
    bool known;
  } cases[] = {
      {900000, 15, false}, {900001, 15, true}, {1000000, 16, false}, {1000000, 3, true},
      {1000000, 4, true},  {1000000, 7, true},  {1000000, 9, true},   {1000000, 12, true},
      {1000000, 5, false}, {1000000, 2, false}, {1000000, -1, false},
  };
  for (const Case& c : cases) {
    MatchResult detail;
    ClearMatchResult(detail);
    detail.overallCode = c.matchClass;
    EXPECT_EQ(HintWordChecker::IsKnown(c.score, detail), c.known) << c.score << " " << c.matchClass;
  }
}

TEST_F(HintWordCheckerTest, StreetAndLocalityWordsOfTheData) {
  Testing::HintReference r;
  r.streetWords = {{"MAINSTREET", "MAIN STREET\xA4S1"}, {"TOWER", "TOWER\xA4S2"}};
  r.localityWords = {{"BERLIN", "BERLIN\xA4L1"}, {"VAN", "VAN\xA4L1"}};
  Open(r, Country::kDEU);
  EXPECT_TRUE(checker->CheckWord(Wide("Main Street"), 7));  // blanks leave the key
  EXPECT_TRUE(checker->CheckWord(Wide("TOWER"), 7));        // type 2 through the second try
  EXPECT_EQ(checker->CheckWordStrict(Wide("TOWER"), 7), 0);  // the strict test: type 1 only
  EXPECT_GT(checker->CheckWordStrict(Wide("MAIN STREET"), 7), 900000);
  EXPECT_TRUE(checker->CheckWord(Wide("Berlin"), 9));
  EXPECT_FALSE(checker->CheckWord(Wide("Hamburg"), 9));
  EXPECT_FALSE(checker->CheckWord(Wide("BERLIN"), 7));      // not a street word
  EXPECT_FALSE(checker->CheckWord(Wide("BERLIN"), 11));     // no look-up for other kinds
  EXPECT_GT(checker->CheckWordStrict(Wide("VAN"), 9), 0);
  Open(r, Country::kNLD);
  EXPECT_EQ(checker->CheckWordStrict(Wide("VAN"), 9), 0);
  EXPECT_GT(checker->CheckWordStrict(Wide("BERLIN"), 9), 0);
}

// The US files key a place of SAINT, FORT, MOUNT, ... under the whole word,
// the Canadian ones a saint's municipality with the whole word and its
// hyphen (SAINT-JEROME), and a municipality of several words with its
// hyphens (ANGE-GARDIEN), the French ones a saint's commune with the whole
// word and blanks (SAINT MALO, AIX EN PROVENCE); an address mostly writes
// the short form, blanks or hyphens, and the place is still known by it.
TEST_F(HintWordCheckerTest, PlaceWrittenWithTheShortFormOfItsFirstWord) {
  Testing::HintReference r;
  r.localityWords = {{"SAINTLOUIS", "SAINT LOUIS\xA4L1"},
                     {"FORTWORTH", "FORT WORTH\xA4L1"},
                     {"SAINTJEROME", "SAINT-JEROME\xA4L1"},
                     {"SAINTEADELE", "SAINTE-ADELE\xA4L1"},
                     {"ANGEGARDIEN", "ANGE-GARDIEN\xA4L1"},
                     {"SAINTJEANBAPTISTE", "SAINT-JEAN-BAPTISTE\xA4L1"},
                     {"SAINTMALO", "SAINT MALO\xA4L1"},
                     {"SAINTEMAXIME", "SAINTE MAXIME\xA4L1"},
                     {"AIXENPROVENCE", "AIX EN PROVENCE\xA4L1"}};
  const PlaceCase cases[] = {
      {Country::kUSA, "ST LOUIS", true},
      {Country::kUSA, "St. Louis", true},
      {Country::kUSA, "FT WORTH", true},
      {Country::kUSA, "SAINT LOUIS", true},
      {Country::kUSA, "FT LOUIS", false},  // the whole word gives a place the file lacks
      {Country::kUSA, "ST", false},        // a short word alone is no place
      {Country::kCAN, "ST JEROME", true},
      {Country::kCAN, "ST-JEROME", true},
      {Country::kCAN, "Ste. Adele", true},
      {Country::kCAN, "STE-ADELE", true},
      {Country::kCAN, "STEADELE", false},   // no word of its own
      {Country::kCAN, "ST ADELE", false},   // SAINT-ADELE is another name
      {Country::kCAN, "SAINT JEROME", true},
      {Country::kCAN, "ANGE GARDIEN", true},
      {Country::kCAN, "ST JEAN BAPTISTE", true},
      {Country::kUSA, "ANGE GARDIEN", false},  // the hyphens are the Canadian file's
      {Country::kCAN, "FT WORTH", false},   // only the saints are spelt out in Canada
      {Country::kUSA, "ST-JEROME", false},  // and the hyphenated saint only there
      {Country::kFRA, "ST MALO", true},
      {Country::kFRA, "ST-MALO", true},
      {Country::kFRA, "Ste. Maxime", true},
      {Country::kFRA, "ST MAXIME", false},  // SAINT MAXIME is another name
      {Country::kFRA, "SAINT-MALO", true},
      {Country::kFRA, "AIX-EN-PROVENCE", true},
      {Country::kFRA, "AIX-EN-PROVENCES", false},
      {Country::kFRA, "ST", false},
      {Country::kFRA, "FT WORTH", false},   // only the saints are spelt out in France
      {Country::kDEU, "ST MALO", false},
  };
  for (const PlaceCase& c : cases) ExpectPlace(r, c);
}

// A Canadian place name with a letter typed twice differs from the file's
// name by that letter alone, which the comparison does not accept as the
// name; with the letter once it is the place.
TEST_F(HintWordCheckerTest, CanadianPlaceWithALetterTypedTwice) {
  Testing::HintReference r;
  r.localityWords = {{"THEPAS", "THE PAS\xA4L1"}, {"LAKEVIEW", "LAKEVIEW\xA4L1"}};
  const PlaceCase cases[] = {
      {Country::kCAN, "THE PAS", true},
      {Country::kCAN, "THE PPAS", true},
      {Country::kCAN, "The Ppas", true},
      {Country::kCAN, "THE PASS", true},
      {Country::kCAN, "LAKEVIEWW", true},
      {Country::kCAN, "THE PPASE", false},  // a letter more is another word
      {Country::kCAN, "THE PPIS", false},   // and another letter another name
      {Country::kUSA, "THE PPAS", false},   // the reading is the Canadian files'
  };
  for (const PlaceCase& c : cases) ExpectPlace(r, c);
}

// The Canadian files write a street's type in its short form, English or
// French (BOUL SAINT-LAURENT, SPADINA AVE); an address that spells the type
// out, before or after the name, still names a known street.
TEST_F(HintWordCheckerTest, CanadianStreetWithItsTypeSpeltOut) {
  Testing::HintReference r;
  r.streetWords = {{"BOULSAINTLAURENT", "BOUL SAINT-LAURENT\xA4S1"},
                   {"SPADINAAVE", "SPADINA AVE\xA4S1"},
                   {"AVENUERD", "AVENUE RD\xA4S1"}};
  struct Case {
    std::int32_t country;
    const char* word;
    bool known;
  } cases[] = {
      {Country::kCAN, "BOUL SAINT-LAURENT", true},
      {Country::kCAN, "BOULEVARD SAINT-LAURENT", true},
      {Country::kCAN, "Boulevard Saint-Laurent", true},
      {Country::kCAN, "SPADINA AVENUE", true},
      {Country::kCAN, "AVENUE ROAD", true},                // the name is a type word too
      {Country::kCAN, "SAINT-LAURENT BOULEVARD", false},   // the file's type stands first
      {Country::kCAN, "RUE SAINT-LAURENT", false},         // another type is another street
      {Country::kCAN, "BOULEVARD", false},                 // a type alone names no street
      {Country::kUSA, "BOULEVARD SAINT-LAURENT", false},   // only the Canadian forms
  };
  for (const Case& c : cases) {
    Open(r, c.country);
    EXPECT_EQ(checker->CheckWordStrict(Wide(c.word), 7) > 0, c.known) << c.word;
    EXPECT_EQ(checker->CheckWord(Wide(c.word), 7), c.known) << c.word;
  }
}

// The second key reduces runs of one letter; the third (GBR, USA only)
// drops the vowels after the fourth character and moves the first four to
// the end, keeping an even length.
TEST_F(HintWordCheckerTest, SecondAndThirdKeys) {
  Testing::HintReference r;
  r.streetWords = {{"MAL", "MALL\xA4S1"}, {"STRTCHUR", "CHURCH STREET\xA4S1"}};
  Open(r, Country::kDEU);
  MatchResult detail;
  ClearMatchResult(detail);
  // "MALL" is not indexed, "MAL" is: the word is compared with the entry's name.
  EXPECT_EQ(lookup->LookupStreetWord(Wide("MALL"), 1, true, false, false, detail), 1000000);
  // CHURCHSTREET: first 12 "CHURCHSTREET", after the fourth "CHSTREET"
  // without vowels "CHSTRT", with "CHUR" at the end "CHSTRTCHUR" (even).
  EXPECT_EQ(lookup->LookupStreetWord(Wide("CHURCH STREET"), 1, true, false, false, detail), 0);
  r.streetWords = {{"CHSTRTCHUR", "CHURCH STREET\xA4S1"}};
  Open(r, Country::kDEU);
  EXPECT_EQ(lookup->LookupStreetWord(Wide("CHURCH STREET"), 1, true, false, false, detail), 0);
  Open(r, Country::kGBR);
  EXPECT_EQ(lookup->LookupStreetWord(Wide("CHURCH STREET"), 1, true, false, false, detail),
            1000000);
}

TEST_F(HintWordCheckerTest, PostalCodesAndHeaderValues) {
  Testing::HintReference r;
  r.postalCodes = {"10115"};
  r.shortestPostalCode = 5;
  r.longestPostalCode = 5;
  r.dataFlags = 0x140;
  Open(r, Country::kDEU);
  EXPECT_TRUE(checker->CheckWord(Wide("10115"), 12));
  EXPECT_TRUE(checker->CheckWord(Wide("10 115"), 12));
  EXPECT_FALSE(checker->CheckWord(Wide("10117"), 12));
  EXPECT_EQ(checker->GetMinPostalCodeLength(), 5u);
  EXPECT_EQ(checker->GetMaxPostalCodeLength(), 5u);
  EXPECT_TRUE(checker->HasDataFlag(0x100));
  EXPECT_TRUE(checker->HasDataFlag(0x40));
  EXPECT_FALSE(checker->HasDataFlag(0x1));
  for (const auto& [country, expected] :
       {std::pair{Country::kDEU, true}, {Country::kGBR, false}, {Country::kUSA, false}}) {
    EXPECT_EQ(HintWordChecker(nullptr, nullptr, &heap, country, nullptr).IsNotGbrOrUsa(), expected);
  }
}

// The CEP is keyed and bounded without the hyphen between its groups; a
// blank still counts in the length (callers that drop blanks do so first).
TEST_F(HintWordCheckerTest, PostalCodeWrittenWithAHyphen) {
  Testing::HintReference r;
  r.postalCodes = {"40020000"};
  r.shortestPostalCode = 8;
  r.longestPostalCode = 8;
  Open(r, Country::kBRA);
  EXPECT_TRUE(checker->CheckWord(Wide("40020-000"), 12));
  EXPECT_TRUE(checker->CheckWord(Wide("40020000"), 12));
  EXPECT_FALSE(checker->CheckWord(Wide("40020-001"), 12));
  struct Case {
    const char* text;
    bool fits;
  } cases[] = {
      {"40020-000", true}, {"40020000", true}, {"40020-0000", false},
      {"4002-000", false}, {"40020 000", false},
  };
  for (const Case& c : cases) EXPECT_EQ(checker->FitsPostalCodeLength(Wide(c.text)), c.fits) << c.text;
}

TEST_F(HintWordCheckerTest, ProvinceWordWithADigitIsNeverKnown) {
  Open({}, Country::kDEU);
  EXPECT_FALSE(checker->CheckWord(Wide("BAYERN 2"), 13));
  EXPECT_TRUE(checker->CheckWord(Wide("BAYERN"), 13));
}

}  // namespace
}  // namespace QV
