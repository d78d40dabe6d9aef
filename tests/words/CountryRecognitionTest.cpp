#include "words/CountryRecognition.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CountryWindowSearchReference.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ModelTesting;

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

class CountryRecognitionTest : public ::testing::Test {
 protected:
  TestRegion region_;
  ZBRL::Allocator* a() { return region_.get(); }
};

TEST_F(CountryRecognitionTest, WholeTextNames) {
  const struct {
    std::u16string text;
    std::int32_t country;
    int score;  // -1: not checked
  } cases[] = {
      {u"KOSOVO", Country::kSRB, 100},
      {u"KOS", Country::kSRB, 100},
      {u"KO", Country::kSRB, 100},
      {u"K O S", Country::kSRB, 100},
      {u"kosovo", Country::kSRB, 100},
      {u"Deutschland", Country::kDEU, 100},
      {u"Germany", Country::kDEU, 100},
      // Names whose key the transliteration makes longer (BELGIYO,
      // ROMYANIA, CHESKAREPUBLIKA) are whole matches all the same.
      {u"Belgi\u00EB", Country::kBEL, 100},
      {u"Rom\u00E2nia", Country::kROU, 100},
      {u"\u010Cesk\u00E1 republika", Country::kCZE, 100},
      {u"DE", Country::kDEU, -1},
      {u"Tahiti", Country::kPYF, 100},
      {u"Aruba", Country::kABW, 100},  // from the dictionary's own entry
      {u"Heard Island", Country::kAUS, 100},
      {u"РОССИЯ", Country::kRUS, 100},
      {u"대한민국", Country::kKOR, 100},
      {u"日本", Country::kJPN, 100},
      {u"", 0, -1},
      {u"!!!", 0, -1},
  };
  for (const auto& c : cases) {
    CountryRecognitionResult r(a());
    std::uint8_t score = 0;
    CountryNameMatch m{};
    EXPECT_EQ(r.RecognizeCountryName(Make(c.text, a()), score, m), c.country)
        << Narrow(c.text);
    if (c.score >= 0) {
      EXPECT_EQ(score, c.score) << Narrow(c.text);
    }
  }
  EXPECT_FALSE(region_.IsInUse());
}

TEST_F(CountryRecognitionTest, HeardIslandKeepsItsOwnCountryInTheMatch) {
  CountryRecognitionResult r(a());
  std::uint8_t score = 0;
  CountryNameMatch m{};
  EXPECT_EQ(r.RecognizeCountryName(Make(u"McDonald Islands", a()), score, m), Country::kAUS);
  EXPECT_EQ(m.iCountry, Country::kHMD);
  EXPECT_EQ(m.iRelatedCountry, Country::kAUS);
}

TEST_F(CountryRecognitionTest, LookupForms) {
  CountryRecognitionResult r(a());
  CountryNameMatch m{};
  EXPECT_EQ(r.LookupCountryName(Make(u"", a()), nullptr, m, true), kRecognitionNotFound);
  EXPECT_EQ(m.usAttempts, 0);

  ASSERT_EQ(r.LookupCountryName(Make(u"fr", a()), nullptr, m, true), kRecognitionFound);
  EXPECT_EQ(m.iCountry, Country::kFRA);
  EXPECT_EQ(m.ucForm, 6);
  EXPECT_EQ(m.usAttempts, 1);

  // "DE" is no dictionary key (a US state code); it names Germany as a
  // short word.
  ASSERT_EQ(r.LookupCountryName(Make(u"de", a()), nullptr, m, true), kRecognitionFound);
  EXPECT_EQ(m.iCountry, Country::kDEU);
  EXPECT_EQ(m.ucForm, 5);

  ASSERT_EQ(r.LookupCountryName(Make(u"FRA", a()), nullptr, m, true), kRecognitionFound);
  EXPECT_EQ(m.iCountry, Country::kFRA);
  EXPECT_EQ(m.ucForm, 7);

  // Great Britain's two-character key and the USA's three-character key
  // read as names.
  ASSERT_EQ(r.LookupCountryName(Make(u"GB", a()), nullptr, m, true), kRecognitionFound);
  EXPECT_EQ(m.iCountry, Country::kGBR);
  EXPECT_EQ(m.ucForm, 0);
  ASSERT_EQ(r.LookupCountryName(Make(u"USA", a()), nullptr, m, true), kRecognitionFound);
  EXPECT_EQ(m.iCountry, Country::kUSA);
  EXPECT_EQ(m.ucForm, 0);

  ASSERT_EQ(r.LookupCountryName(Make(u"Deutschland", a()), nullptr, m, true),
            kRecognitionFound);
  EXPECT_EQ(m.ucForm, 0);
  EXPECT_EQ(m.usAttempts, 1);
  EXPECT_EQ(m.ucScore, 100);
  EXPECT_NE(m.iEntry, 0);
  EXPECT_FALSE(region_.IsInUse());
}

TEST_F(CountryRecognitionTest, ShorteningCountsTheWordsAround) {
  CountryRecognitionResult r(a());
  CountryNameMatch m{};
  ASSERT_EQ(r.LookupCountryName(Make(u"GERMANY XQZ", a()), nullptr, m, true), kRecognitionFound);
  EXPECT_EQ(m.iCountry, Country::kDEU);
  EXPECT_GT(m.usAttempts, 1);
  EXPECT_EQ(m.usWordsBefore, 0);
  EXPECT_EQ(m.usWordsAfter, 1);
  // Without shortening the same text is not found.
  EXPECT_EQ(r.LookupCountryName(Make(u"GERMANY XQZ", a()), nullptr, m, false),
            kRecognitionNotFound);
  EXPECT_EQ(m.usAttempts, 1);
}

TEST_F(CountryRecognitionTest, VehicleCodePrefix) {
  const struct {
    std::u16string text;
    std::int32_t country;
  } cases[] = {
      {u"D-12345", Country::kDEU}, {u"CH 8000", Country::kCHE}, {u"12345 D", 0},
      {u"d 80331", Country::kDEU}, {u"A B 1010", 0},            {u"D", 0},
      {u"XQ 1234", 0},             {u"", 0},
  };
  for (const auto& c : cases) {
    CountryRecognitionResult r(a());
    EXPECT_EQ(r.RecognizeVehicleCodePrefix(Make(c.text, a())), c.country) << Narrow(c.text);
  }
}

TEST_F(CountryRecognitionTest, WindowsOfALine) {
  const struct {
    std::u16string text;
    std::int32_t country;
  } cases[] = {
      {u"10115 BERLIN GERMANY", Country::kDEU},
      {u"Rue de la Paix Paris France", Country::kFRA},
      {u"PARIS FRANCE", Country::kFRA},
      {u"12 MAIN STREET", 0},
  };
  for (const auto& c : cases) {
    CountryRecognitionResult r(a());
    std::uint8_t score = 0;
    CountrySearchWindow where;
    bool code = false;
    EXPECT_EQ(r.RecognizeCountryInText(Make(c.text, a()), score, where, code), c.country)
        << Narrow(c.text);
  }
  EXPECT_FALSE(region_.IsInUse());
}

// The search stops a start word's windows once their key (the first 29 key
// characters) and attempt limit are settled and the answer can no longer
// give a candidate: it finds exactly the candidates of the search over
// every window, on long lines with and without names in them.
TEST_F(CountryRecognitionTest, EarlyStopFindsWhatEveryWindowFinds) {
  auto repeat = [](const std::u16string& words, std::size_t limit) {
    std::u16string out;
    while (out.size() + words.size() + 1 <= limit) out += (out.empty() ? u"" : u" ") + words;
    return out;
  };
  const std::u16string letters = repeat(u"a b c d e f g h i j k l m n o p q r s t u v w x y z", 255);
  const std::u16string texts[] = {
      letters,
      repeat(u"1 2 3 4 5 6 7 8 9 0", 255),
      repeat(u"Paris France", 600),
      repeat(u"Berlin Paris London New York Saint-Denis Rio de Janeiro Springfield", 400),
      u"FRANCE " + letters,
      u"GERMANY" + letters,
      letters + u" GERMANY",
      u"x y z " + letters + u" UNITED STATES OF AMERICA " + letters,
      u"UNITED KINGDOM OF GREAT BRITAIN AND NORTHERN IRELAND " + letters,
      u"SOUTH GEORGIA AND THE SOUTH SANDWICH ISLANDS " + letters,
      u"BOSNIA & HERZEGOVINA & " + letters,
      u"TRINIDAD AND TOBAGO TRINIDAD & TOBAGO " + repeat(u"Straße 12 & Co", 200),
      u"\u3000 a\u3000b c DEUTSCHLAND\u3000 " + letters + u" \u3000",
      repeat(u"Rue de la République 75001 Paris FRANCE", 400),
      repeat(u"NEW ZEALAND AOTEAROA", 300),
      repeat(u"DEUTSCHLANDDEUTSCHLANDDEUTSCHLAND GERMANYGERMANY D", 300),
  };
  std::uint64_t found = 0;
  for (const auto& t : texts) {
    const UniString text = Make(t, a());
    CountryRecognitionResult searched(a());
    std::uint8_t score = 0;
    CountrySearchWindow where;
    bool code = false;
    const std::int32_t country = searched.RecognizeCountryInText(text, score, where, code);
    CountryRecognitionResult every(a());
    CountryCandidateList all(a());
    AllCountryWindowCandidates(every, text, all);
    // When the whole text decided, no window was searched.
    if (searched.Candidates().Count() == 0 && country != 0) continue;
    all.Sort();
    found += all.Count();
    std::uint64_t differs = 0;
    EXPECT_TRUE(SameCountryCandidates(searched.Candidates(), all, differs))
        << Narrow(t) << " #" << differs << " of " << all.Count();
  }
  EXPECT_GT(found, 20u);  // the lines hold names that long windows find
  EXPECT_FALSE(region_.IsInUse());
}

// A code in the middle of a line is never a candidate.
TEST_F(CountryRecognitionTest, CodeInTheMiddleIsNoCandidate) {
  CountryRecognitionResult r(a());
  CountryCandidateList list(a());
  CountryNameMatch m{};
  CountrySearchWindow where;
  where.wordCount = 3;
  where.firstWord = where.lastWord = 2;
  EXPECT_EQ(r.AddWindowCandidate(Make(u"FRA", a()), list, m, where), kRecognitionNotFound);
  where.firstWord = where.lastWord = 3;
  EXPECT_EQ(r.AddWindowCandidate(Make(u"FRA", a()), list, m, where), kRecognitionFound);
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.Get(0).matchClass, 1);
  EXPECT_EQ(list.Get(0).iCountry, Country::kFRA);
  EXPECT_EQ(list.Get(5).iCountry, 0);
}

CountryCandidate Candidate(std::int32_t country, std::int32_t related, std::int32_t score,
                           std::uint8_t cls = 0, std::int32_t line = 1) {
  CountryCandidate c{};
  c.iCountry = country;
  c.iRelatedCountry = related;
  c.score = score;
  c.matchClass = cls;
  c.line = line;
  return c;
}

TEST(CountryCandidatesTest, RelatedCandidatesMerge) {
  // A territory and the country it belongs to, both strong: the higher
  // score keeps its country and takes the sum.
  CountryCandidate territory = Candidate(Country::kPRI, Country::kUSA, 95, 0, 2);
  CountryCandidate usa = Candidate(Country::kUSA, Country::kUSA, 90, 0, 3);
  EXPECT_EQ(CompareCountryCandidates(territory, usa), -1);
  EXPECT_EQ(territory.score, 185);
  EXPECT_EQ(territory.line, 3);

  CountryCandidate low = Candidate(Country::kUSA, 0, 85, 0, 4);
  CountryCandidate high = Candidate(Country::kPRI, Country::kUSA, 95, 0, 2);
  EXPECT_EQ(CompareCountryCandidates(low, high), 1);
  EXPECT_EQ(high.score, 180);
  EXPECT_EQ(high.line, 4);

  // Outside an address line (line 99) nothing merges.
  CountryCandidate a = Candidate(Country::kPRI, Country::kUSA, 95, 0, kWindowNotSet);
  CountryCandidate b = Candidate(Country::kUSA, Country::kUSA, 90, 0, kWindowNotSet);
  EXPECT_EQ(CompareCountryCandidates(a, b), -1);
  EXPECT_EQ(a.score, 95);
}

TEST(CountryCandidatesTest, OrderRules) {
  const struct {
    CountryCandidate a, b;
    int expected;
  } cases[] = {
      // A later line wins between strong candidates short of 100.
      {Candidate(Country::kFRA, 0, 85, 0, 2), Candidate(Country::kDEU, 0, 95, 0, 1), -1},
      // A perfect name beats a lower score on a later line.
      {Candidate(Country::kFRA, 0, 90, 0, 3), Candidate(Country::kDEU, 0, 100, 0, 1), 1},
      // Same line: score, then match class.
      {Candidate(Country::kFRA, 0, 90, 0), Candidate(Country::kDEU, 0, 95, 0), 1},
      {Candidate(Country::kFRA, 0, 90, 2), Candidate(Country::kDEU, 0, 90, 1), 1},
      {Candidate(Country::kFRA, 0, 90, 1), Candidate(Country::kDEU, 0, 90, 1), 0},
  };
  for (auto c : cases) EXPECT_EQ(CompareCountryCandidates(c.a, c.b), c.expected);
}

TEST(CountryCandidatesTest, TiesAndUnambiguity) {
  TestRegion region;
  auto best = [&](std::initializer_list<CountryCandidate> items, bool& unambiguous) {
    CountryCandidateList list(region.get());
    for (const CountryCandidate& c : items) list.Add(c);
    list.Sort();
    unambiguous = list.IsBestUnambiguous();
    return list.Get(0).iCountry;
  };
  bool ok = false;
  // Equal scores of two countries: the lower match class decides.
  EXPECT_EQ(best({Candidate(Country::kDEU, 0, 90, 2), Candidate(Country::kFRA, 0, 90, 0)}, ok),
            Country::kFRA);
  EXPECT_TRUE(ok);
  // Equal classes too: ambiguous.
  best({Candidate(Country::kDEU, 0, 90, 0), Candidate(Country::kFRA, 0, 90, 0)}, ok);
  EXPECT_FALSE(ok);
  // The same country twice is no rival.
  best({Candidate(Country::kDEU, 0, 90, 0), Candidate(Country::kDEU, 0, 90, 0)}, ok);
  EXPECT_TRUE(ok);
  // Weak candidates are refused by the list.
  CountryCandidateList list(region.get());
  EXPECT_FALSE(list.Add(Candidate(Country::kDEU, 0, 81)));
  EXPECT_FALSE(list.IsBestUnambiguous());
}

}  // namespace
}  // namespace QV
