// The address-code results: entry texts into result addresses, status
// digits, number rules, odd-and-even splits and scores.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "refdata/AddressCodeLookup.h"
#include "support/refdb/RefDbWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Testing::Narrow;

// Latin-1 text with "$" standing for the separator U+00A4.
UniString T(const std::string& text) {
  UniString s;
  // Without the cast, bytes above 0x7F would turn negative where char is signed and give wrong
  // code points.
  for (char c : text) s.AppendCodePoint(c == '$' ? 0xA4 : static_cast<unsigned char>(c));
  return s;
}

// Feeds hand-made entries straight to BuildAddressCodeResults, so no database file or manager is
// needed. Tests that build more than once clear the result list in between.
class AddressCodeResultsTest : public ::testing::Test {
 protected:
  AddressCodeResultsTest() {
    call.allocator = &heap;
    call.country = Country::kDEU;
    call.input = &input;
    call.results = &results;
  }
  // The default codeCount of ~0 means "as many as there are entries". A larger value plays a code
  // that has more entries than were read.
  void Build(std::vector<AddressCodeEntry> entries, std::uint32_t digits = 4,
             std::uint32_t english = 1, std::uint64_t codeCount = ~0ull) {
    BuildAddressCodeResults(call, entries.data(), entries.size(),
                            codeCount == ~0ull ? entries.size() : codeCount, digits, english);
  }
  // Each text holds its pieces, then "$", then one key per piece, both separated by "|". Pieces
  // and keys pair up by position: in "Turm|Postfach|ACME$B2xx1|D1xx1|O3x1" the key D1xx1 belongs
  // to Postfach.
  static AddressCodeEntry Entry(const std::string& postal, const std::string& area,
                                const std::string& delivery, const std::string& number = "") {
    return AddressCodeEntry{T(postal), T(area), T(delivery), T(number)};
  }
  // The relevance text uses the same positions as elementResultStatus, so one index serves for
  // both.
  std::string Relevance(std::uint64_t i) {
    return Narrow(results[i].resultTexts[kElementRelevance]);
  }

  ZBRL::HeapManager heap{64 << 20, "Lookup"};
  AddressRecord input{&heap};
  AddressRecordList results{&heap};
  AddressCodeCall call;
};

TEST_F(AddressCodeResultsTest, PostalTextGivesThePostalCode) {
  Build({Entry("10115$P1", "", "")});
  ASSERT_EQ(results.Count(), 1u);
  const AddressRecord& r = results[0];
  EXPECT_EQ(Narrow(r.GetPostalCodeElementList(0, 3).JoinText()), "10115");
  EXPECT_STREQ(r.elementResultStatus, "F00000000000000000E0");
  // P1 has no relevance character, yet position 0 is 1. A street key without one gives 0, as the
  // test of short keys shows.
  EXPECT_EQ(Relevance(0), "10000000000000000010");
  EXPECT_STREQ(r.elementInputStatus, "00000000000000000000");
  EXPECT_STREQ(r.shortStatus, "A1");
  EXPECT_EQ(r.secondWord, 8u);
  EXPECT_EQ(r.GetCountryIndex(0), Country::kDEU);
  EXPECT_EQ(Narrow(r.GetCountryElementList(0, 3).JoinText()), "DEU");
  EXPECT_EQ(Narrow(r.resultTexts[kResultPercentage]), "100.00");
  EXPECT_EQ(r.mailabilityScore, 5);
}

TEST_F(AddressCodeResultsTest, EnglishAliasOverwritesTheLocality) {
  call.englishLanguage = true;
  Build({Entry("", "Berlin_X|Berlin$L1xxx1|A1x1x", "")});
  const AddressRecord& r = results[0];
  ASSERT_EQ(r.GetLocalityCount(), 1u);
  EXPECT_EQ(r.GetLocalityLevelFlags(0), 1u);
  EXPECT_EQ(Narrow(r.GetLocalityElementList(0, 4).JoinText()), "Berlin");
  // The alias must also remove the "X" that "Berlin_X" puts into item 1. Both no element and an
  // empty text count as removed.
  EXPECT_EQ(r.GetLocalityElementList(0, 1).Count() == 0 ||
                Narrow(r.GetLocalityElementList(0, 1).JoinText()).empty(),
            true);
  EXPECT_EQ(r.elementResultStatus[2], 'F');
  EXPECT_EQ(Relevance(0)[2], '1');
  // With PreferredLanguage DATABASE the alias is ignored.
  call.englishLanguage = false;
  results.Clear();
  Build({Entry("", "Berlin_X|Berlin$L1xxx1|A1x1x", "")});
  EXPECT_EQ(Narrow(results[0].GetLocalityElementList(0, 1).JoinText()), "X");
}

TEST_F(AddressCodeResultsTest, LevelsRelevanceAndShortKeys) {
  Build({Entry("", "Mitte$L3xxx0", "Hauptstr$S1")});
  const AddressRecord& r = results[0];
  // Level n sets bit n - 1, so L3 gives 1 << 2 = 4. In the same way B2 gives 2 and O3 gives 4
  // further down.
  EXPECT_EQ(r.GetLocalityLevelFlags(0), 4u);
  EXPECT_EQ(r.elementResultStatus[3], 'F');
  // The last character of L3xxx0 is the relevance: the locality is found (F) but marked 0.
  EXPECT_EQ(Relevance(0)[3], '0');
  // "S1" has no relevance character: the street is not relevant.
  EXPECT_EQ(r.elementResultStatus[6], 'F');
  EXPECT_EQ(Relevance(0)[6], '0');
  EXPECT_EQ(r.elementPresence & 2u, 2u);
}

TEST_F(AddressCodeResultsTest, StreetNumberRules) {
  struct Case {
    const char* piece;
    const char* number;
  } cases[] = {
      {"12+", "12-9998"}, {"12-", "12-9999"}, {"4\\-6", "4-6"}, {"4+6", "4-6"},
      {"3~11", "3-11"},   {"7", "7"},
  };
  // An open range is closed at the largest four-digit number: "12-" ends at 9999, while "12+"
  // keeps to even numbers and ends at 9998. Only results[0] is checked, which for "3~11" is the
  // odd half.
  for (const Case& c : cases) {
    results.Clear();
    Build({Entry("", "", "Hauptstr$S1xxx1", c.piece)});
    const AddressRecord& r = results[0];
    ASSERT_EQ(r.GetStreetPartCount(0), 1u) << c.piece;
    EXPECT_EQ(Narrow(r.GetStreetPartElementList(0, 0, 0).JoinText()), c.number) << c.piece;
    EXPECT_EQ(r.elementResultStatus[6], 'F');
    EXPECT_EQ(r.elementResultStatus[8], 'F');
    EXPECT_EQ(Relevance(0)[8], '1');
    EXPECT_EQ(r.GetStreetAttr2(0), 1u);
  }
  // A trailing '~' keeps the odd-and-even mark: 12~ becomes 12~9999 and
  // splits into 13-9999 and 12-9998.
  results.Clear();
  Build({Entry("", "", "Hauptstr$S1xxx1", "12~")});
  ASSERT_EQ(results.Count(), 2u);
  // The odd half raises 12 to 13 and keeps 9999; the even half keeps 12 and lowers 9999 to 9998.
  EXPECT_EQ(Narrow(results[0].GetStreetPartElementList(0, 0, 0).JoinText()), "13-9999");
  EXPECT_EQ(Narrow(results[1].GetStreetPartElementList(0, 0, 0).JoinText()), "12-9998");
}

TEST_F(AddressCodeResultsTest, DeliveryElementsAndNumberPieces) {
  // The number text is split at "$" into "5" and two empty pieces, matched by position to the
  // three delivery pieces, so the 5 goes to the building.
  Build({Entry("", "", "Turm|Postfach|ACME$B2xx1|D1xx1|O3x1", "5$$")});
  const AddressRecord& r = results[0];
  EXPECT_EQ(Narrow(r.GetBuildingElementList(0, 2).JoinText()), "Turm");
  EXPECT_EQ(Narrow(r.GetBuildingElementList(0, 6).JoinText()), "5");
  EXPECT_EQ(r.GetBuildingLevelFlags(0), 2u);
  EXPECT_EQ(r.elementResultStatus[13], 'F');
  EXPECT_EQ(Narrow(r.GetDeliveryServiceElementList(0, 1).JoinText()), "Postfach");
  EXPECT_EQ(r.elementPresence & 1u, 1u);
  EXPECT_EQ(r.elementResultStatus[10], 'F');
  EXPECT_EQ(r.GetOrganizationLevelFlags(0), 4u);
  EXPECT_EQ(r.elementResultStatus[17], 'F');
  EXPECT_EQ(Relevance(0)[17], '1');
}

TEST_F(AddressCodeResultsTest, CountsAndTheNotFoundResult) {
  std::vector<AddressCodeEntry> many(25, Entry("1$P1", "", ""));
  call.maxResultCount = 20;
  Build(many);
  EXPECT_EQ(results.Count(), 20u);
  EXPECT_TRUE(call.countOverflow);
  results.Clear();
  // Reset by hand so that the check below shows that building from no entries leaves the flag
  // alone.
  call.countOverflow = false;
  // No entries still give one result, with the country set but every status digit 0.
  Build({});
  ASSERT_EQ(results.Count(), 1u);
  EXPECT_STREQ(results[0].shortStatus, "A0");
  EXPECT_STREQ(results[0].elementResultStatus, "00000000000000000000");
  EXPECT_EQ(results[0].GetCountryCount(), 1u);
  EXPECT_FALSE(call.countOverflow);
  // Only as many entries as are kept were read; the code's count still
  // reports the overflow.
  results.Clear();
  // One entry fits easily under the limit of 20, but the code's count of 300 does not, so the
  // overflow is reported.
  Build({Entry("1$P1", "", "")}, 4, 1, 300);
  EXPECT_TRUE(call.countOverflow);
}

TEST_F(AddressCodeResultsTest, JapaneseChoumeiAzaCode) {
  // The country of the call is still DEU, so it is the code type that brings in the Japanese
  // rules.
  input.addressCodeType = kAddressCodeJpnChoumeiAza;
  Build({Entry("1000001$P1", "", "")});
  EXPECT_EQ(results[0].mailabilityScore, 0);  // no street in the input
  const UniString marked = results[0].GetPostalCodeElementList(0, 1).JoinText();
  // The seven digits gain two characters, the last being the postal mark U+3012. The assert keeps
  // the read at index 8 within the text.
  ASSERT_EQ(marked.GetCharLength(), 9u);
  EXPECT_EQ(marked.CodePointAt(8), 0x3012u);
}

// Skips the entry texts and calls SplitNumberRanges on records that hold just a street and one
// number.
class SplitNumberRangesTest : public AddressCodeResultsTest {
 protected:
  void Records(const std::vector<std::string>& numbers) {
    for (const std::string& n : numbers) {
      AddressRecord& r = results.AppendNew();
      const std::uint64_t i = r.AddStreetEntry(1, 0, 0);
      const std::uint64_t part = r.AddStreetPart(i, 1, 0);
      r.SetStreetPartElementListText(i, part, 0, T(n));
    }
  }
  // Returns the numbers in list order, so the tests also fix where each half ends up.
  std::vector<std::string> Numbers() {
    std::vector<std::string> out;
    for (std::uint64_t i = 0; i < results.Count(); ++i) {
      out.push_back(Narrow(results[i].GetStreetPartElementList(0, 0, 0).JoinText()));
    }
    return out;
  }
  bool overflow = false;
};

TEST_F(SplitNumberRangesTest, OddAndEvenHalves) {
  Records({"3~11", "3~11", "3~11"});
  // Three records plus three new halves exactly fill the limit of 6, which is not an overflow. Odd
  // halves replace their ranges in place; even halves (3 up to 4, 11 down to 10) go to the end.
  SplitNumberRanges(results, 6, &overflow);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"3-11", "3-11", "3-11", "4-10", "4-10", "4-10"}));
  EXPECT_FALSE(overflow);
}

TEST_F(SplitNumberRangesTest, StopsAtTheLimit) {
  Records({"3~11", "3~11", "3~11"});
  // The list is already full. The first range still becomes its odd half, but the even half has no
  // room, so the flag is set and the other records keep their "~".
  SplitNumberRanges(results, 3, &overflow);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"3-11", "3~11", "3~11"}));
  EXPECT_TRUE(overflow);
}

TEST_F(SplitNumberRangesTest, ReversedEqualAndNonNumberRangesStay) {
  // The first four have no usable pair of rising numbers and stay as they are. The last one shows
  // that the loop goes on past them.
  Records({"5~0", "3~3", "A~5", "~5", "12~9999"});
  SplitNumberRanges(results, 20, &overflow);
  EXPECT_EQ(Numbers(),
            (std::vector<std::string>{"5~0", "3~3", "A~5", "~5", "13-9999", "12-9998"}));
}

}  // namespace
}  // namespace QV
