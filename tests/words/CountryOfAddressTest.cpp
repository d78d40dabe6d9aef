#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/CjkScriptClassifier.h"
#include "words/CountryRecognition.h"

namespace QV {
namespace {

using namespace ModelTesting;

class CountryOfAddressTest : public RecordFixture {
 protected:
  ZBRL::Allocator* a() { return region_.get(); }
  void AddCountry(int list, const std::u16string& text) {
    const std::uint64_t i = r.AddCountryEntry(0, 0);
    if (!text.empty()) r.GetCountryElementList(i, list).AppendValue(Make(text, a()), 0, 0);
  }
  void AddLines(std::initializer_list<std::u16string> lines) {
    for (const std::u16string& l : lines) {
      const std::uint64_t i = r.AddFormattedAddressLineEntry(0, 0);
      r.GetFormattedAddressLineElementList(i, 0).AppendValue(Make(l, a()), 0, 0);
    }
  }
  // RecognizeCountryOfRecord with delimiter kind `delimiter`.
  int Recognize(std::int32_t& country, std::int32_t& line, bool& code, std::uint32_t delimiter = 6,
                bool noLineSearch = false) {
    CountryRecognitionResult rec(a(), &r);
    rec.SetLineDelimiter(delimiter);
    line = 0;
    return rec.RecognizeCountryOfRecord(r, country, line, noLineSearch, code);
  }
};

TEST_F(CountryOfAddressTest, CountryElementFallsBackToListThree) {
  const std::uint64_t i = r.AddCountryEntry(0, 0);
  r.GetCountryElementList(i, 0).AppendValue(Make(u"   ", a()), 0, 0);
  r.GetCountryElementList(i, 3).AppendValue(Make(u"DE", a()), 0, 0);
  std::int32_t country = 0, line = 0;
  bool code = false;
  EXPECT_EQ(Recognize(country, line, code), kRecognitionFound);
  EXPECT_EQ(country, Country::kDEU);
  EXPECT_EQ(line, -1);
  EXPECT_TRUE(code);
}

TEST_F(CountryOfAddressTest, FirstCountryEntryThatNamesACountryWins) {
  AddCountry(0, u"Nowhere Land Xq");
  AddCountry(0, u"Deutschland");
  AddCountry(0, u"France");
  std::int32_t country = 0, line = 0;
  bool code = true;
  EXPECT_EQ(Recognize(country, line, code), kRecognitionFound);
  EXPECT_EQ(country, Country::kDEU);
  EXPECT_FALSE(code);
}

TEST_F(CountryOfAddressTest, OneCharacterCountryStopsTheLineSearch) {
  AddCountry(0, u"D");
  AddLines({u"Hauptstrasse 1", u"10115 Berlin", u"Germany"});
  std::int32_t country = 7, line = 0;
  bool code = false;
  EXPECT_EQ(Recognize(country, line, code), kRecognitionNotFound);
  EXPECT_EQ(country, 0);
}

TEST_F(CountryOfAddressTest, LineBreakCountryMeansSearchTheLines) {
  AddCountry(0, u"\r\n");
  AddLines({u"Hauptstrasse 1", u"10115 Berlin", u"Germany"});
  std::int32_t country = 0, line = 0;
  bool code = false;
  EXPECT_EQ(Recognize(country, line, code), kRecognitionFound);
  EXPECT_EQ(country, Country::kDEU);
  EXPECT_EQ(line, 3);
  // With the line search switched off nothing is found.
  EXPECT_EQ(Recognize(country, line, code, 6, true), kRecognitionNotFound);
}

TEST_F(CountryOfAddressTest, LinesWithoutCountryElement) {
  const struct {
    std::vector<std::u16string> lines;
    std::uint32_t delimiter;
    std::int32_t country;
    std::int32_t line;
  } cases[] = {
      // The two-letter key at the end of the last line.
      {{u"12 rue de la Paix", u"75002 PARIS FR"}, 6, Country::kFRA, 2},
      // The vehicle code in front of a postal code.
      {{u"Hauptstrasse 1", u"D-10115 Berlin"}, 6, Country::kDEU, 0},
      // NAM as last word, Viet Nam on the line.
      {{u"12 Ly Thuong Kiet", u"HANOI VIET NAM"}, 6, Country::kVNM, 2},
      {{u"Main Road 5", u"Seoul, Korea"}, 0, Country::kKOR, 2},
      // A country name on the first line of five counts only for SDN, SSD,
      // KAZ and KGZ while the lower lines are searched.
      {{u"Kazakhstan", u"Germany", u"Aaa", u"Bbb", u"Ccc"}, 6, Country::kKAZ, 1},
      {{u"France", u"Germany", u"Aaa", u"Bbb", u"Ccc"}, 6, Country::kDEU, 2},
      {{u"Hauptstrasse 1", u"Berlin"}, 6, 0, -1},
      // Names in their own language whose accented letters the filter
      // alone would drop ("BELGI", "ROMNIA").
      {{u"Meir 50", u"2000 Antwerpen", u"Belgi\u00EB"}, 6, Country::kBEL, 3},
      {{u"Strada Lipscani 27", u"030033 Bucure\u0219ti", u"Rom\u00E2nia"}, 6, Country::kROU, 3},
      {{u"Rua Augusta 100", u"1100-053 Lisboa", u"PORTUGAL"}, 6, Country::kPRT, 3},
      {{u"江门市"}, 6, Country::kCHN, 0},
      // Names written wholly in another script, which the ASCII filter alone
      // would empty.
      {{u"세종대로 175", u"서울특별시 종로구", u"대한민국"}, 6, Country::kKOR, 3},
      {{u"테헤란로 152", u"서울특별시 강남구", u"한국"}, 0, Country::kKOR, 3},
      {{u"Тверская улица 7", u"Москва 125009", u"Россия"}, 0, Country::kRUS, 3},
      {{u"세종대로 175", u"서울특별시 종로구"}, 0, 0, -1},
  };
  for (const auto& c : cases) {
    TestRegion region;
    AddressRecord record(region.get());
    for (const std::u16string& l : c.lines) {
      const std::uint64_t i = record.AddFormattedAddressLineEntry(0, 0);
      record.GetFormattedAddressLineElementList(i, 0).AppendValue(Make(l, region.get()), 0, 0);
    }
    CountryRecognitionResult rec(region.get(), &record);
    rec.SetLineDelimiter(c.delimiter);
    std::int32_t country = 0, line = 0;
    bool code = false;
    rec.RecognizeCountryOfRecord(record, country, line, false, code);
    EXPECT_EQ(country, c.country) << std::string(c.lines.back().begin(), c.lines.back().end());
    EXPECT_EQ(line, c.line) << std::string(c.lines.back().begin(), c.lines.back().end());
  }
}

// A complete text on one line (delimiter CR LF keeps it whole): a last comma
// part that is a country's name alone names the country, as a last line of
// that name would, over a country word inside the street.
TEST_F(CountryOfAddressTest, CountryNamedByTheLastCommaPartOfOneLine) {
  const struct {
    std::u16string line;
    std::int32_t country;
  } cases[] = {
      {u"RUA CHILE 10, SALVADOR - BA, 40020-000, BRASIL", Country::kBRA},
      {u"Rua Chile 10, Salvador - BA, Brazil", Country::kBRA},
      {u"5 CHILE STREET, WELLINGTON 6011, NEW ZEALAND", Country::kNZL},
      // No country part: the street's word is all the line names (the
      // default country's checks decide above this search).
      {u"RUA CHILE 10, SALVADOR - BA, 40020-000", Country::kCHL},
  };
  for (const auto& c : cases) {
    TestRegion region;
    AddressRecord record(region.get());
    const std::uint64_t i = record.AddFormattedAddressLineEntry(0, 0);
    record.GetFormattedAddressLineElementList(i, 0).AppendValue(Make(c.line, region.get()), 0, 0);
    CountryRecognitionResult rec(region.get(), &record);
    rec.SetLineDelimiter(7);
    std::int32_t country = 0, line = 0;
    bool code = false;
    rec.RecognizeCountryOfRecord(record, country, line, false, code);
    EXPECT_EQ(country, c.country) << std::string(c.line.begin(), c.line.end());
    EXPECT_EQ(line, 1) << std::string(c.line.begin(), c.line.end());
  }
}

// Two letters after the last comma are the state or province of the
// default country ("SPRINGFIELD, IL" is Illinois, not Israel); a name or a
// three-letter code names the country.
TEST_F(CountryOfAddressTest, CountryOfALastPartNeedsThreeLetters) {
  const struct {
    std::u16string part;
    std::int32_t country;
  } cases[] = {
      {u" IL", 0}, {u"CA", 0}, {u"DE", 0}, {u"USA", Country::kUSA},
      {u" Brasil ", Country::kBRA}, {u"Deutschland", Country::kDEU}, {u"12345", 0},
  };
  for (const auto& c : cases) {
    TestRegion region;
    CountryRecognitionResult rec(region.get());
    EXPECT_EQ(rec.CountryOfPart(Make(c.part, region.get())), c.country)
        << std::string(c.part.begin(), c.part.end());
  }
}

TEST_F(CountryOfAddressTest, NetherlandsAntillesResolved) {
  AddCountry(0, u"Netherlands Antilles");
  const std::uint64_t l = r.AddLocalityEntry(0);
  r.GetLocalityElementList(l, 0).AppendValue(Make(u"Curacao", a()), 0, 0);
  std::int32_t country = 0, line = 0;
  bool code = false;
  EXPECT_EQ(Recognize(country, line, code), kRecognitionFound);
  EXPECT_EQ(country, Country::kCUW);

  // Province entries come first.
  const std::uint64_t p = r.AddProvinceEntry(0);
  r.GetProvinceElementList(p, 0).AppendValue(Make(u"Sint Maarten", a()), 0, 0);
  EXPECT_EQ(Recognize(country, line, code), kRecognitionFound);
  EXPECT_EQ(country, Country::kSXM);
}

TEST_F(CountryOfAddressTest, NetherlandsAntillesWithoutSuccessorStays) {
  AddCountry(0, u"Netherlands Antilles");
  std::int32_t country = 0, line = 0;
  bool code = false;
  EXPECT_EQ(Recognize(country, line, code), kRecognitionFound);
  EXPECT_EQ(country, Country::kANT);
  CountryRecognitionResult rec(a(), &r);
  EXPECT_EQ(rec.ResolveNetherlandsAntilles(r, Country::kDEU, -1), Country::kDEU);
}

TEST_F(CountryOfAddressTest, GuessCjkCountry) {
  CountryRecognitionResult rec(a(), &r);
  std::int32_t country = 9;
  EXPECT_EQ(rec.GuessCjkCountry(r, country, false), kRecognitionNotFound);
  EXPECT_EQ(country, 0);
  const std::uint64_t i = r.AddLocalityEntry(0);
  r.GetLocalityElementList(i, 0).AppendValue(Make(u"江门市", a()), 0, 0);
  EXPECT_EQ(rec.GuessCjkCountry(r, country, true), kRecognitionFound);
  EXPECT_EQ(country, Country::kCHN);
}

TEST(CjkScriptClassifierTest, Decisions) {
  TestRegion region;
  const struct {
    std::u16string text;
    std::int32_t country;
    std::uint8_t marker;
  } cases[] = {
      {u"江门市", Country::kCHN, 2},            // 门 has no Japanese form
      // Seven kana for Japanese, the prolonged sound mark inside; the Chinese
      // reading breaks the run there and sees no run of six.
      {u"さいたーまけんか", Country::kJPN, 2},
      {u"さいたまけんかわぐち", 0, 0},  // long kana runs for both readings
      // 東京 is one Japanese place word; the Chinese words read it as two.
      {u"東京", Country::kJPN, 2},
      {u"日本", 0, 0},                          // one word in both: undecided
      // Hong Kong text in traditional characters: 香港, 島中 and 中西 are
      // Japanese place words, so only the Chinese words 香港島 and 中西區
      // make the Chinese reading the better one (without them both weigh 15).
      {u"香港島中西區德輔道中123號", Country::kCHN, 2},
      {u"中西區德輔道中123號", Country::kCHN, 2},
      {u"香港德輔道中123號", 0, 0},             // 香港 a word in both, the rest single
      {u"臺北市信義區市府路1號", Country::kCHN, 2},
      {u"Berlin", 0, 7},                        // not examined
  };
  for (const auto& c : cases) {
    std::uint8_t marker = 7;
    EXPECT_EQ(ClassifyCjkScript(Make(c.text, region.get()), marker), c.country);
    EXPECT_EQ(marker, c.marker);
  }
}

TEST(CountryOfAddressWordsTest, NameParticles) {
  TestRegion region;
  for (const char16_t* w : {u"DE", u"DE LA", u"THE", u"DIE", u"OF"})
    EXPECT_TRUE(IsNameParticle(Make(w, region.get())));
  for (const char16_t* w : {u"de", u"DELA", u"", u"VON"})
    EXPECT_FALSE(IsNameParticle(Make(w, region.get())));
}

}  // namespace
}  // namespace QV
