// The matching library's facade: creation and teardown, forwarding by
// matcher type, the postal-code mode and the result getters.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "match/MatchingLibrary.h"
#include "match/standardise/WordStandardizer.h"
#include "support/MatchTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

TEST(MatchingLibraryTest, OwnsOnlyItsPostalCodeComparer) {
  CountingAllocator allocator;
  {
    MatchingLibrary library(&allocator, Country::kDEU, 1);
    EXPECT_EQ(allocator.allocations, 1u);
    EXPECT_EQ(allocator.liveBytes, 16);
    EXPECT_EQ(library.Status().matchingStatus, 0);
  }
  EXPECT_EQ(allocator.frees, 1u);
  EXPECT_FALSE(allocator.IsInUse());
}

TEST(MatchingLibraryTest, CompareStringsByType) {
  CountingAllocator allocator;
  MatchingLibrary library(&allocator, Country::kDEU, 1);
  EXPECT_EQ(library.CompareStrings(kMatcher8, Str("ST"), Str("STREET"), 1), 860000);
  EXPECT_EQ(library.CompareStrings(kMatcher16, Str("MAIN"), Str("MAINSTREET"), 2), 890000);
  EXPECT_EQ(library.CompareStrings(kMatcher32, Str("MAIN"), Str("MAINSTREET"), 1), 854000);
  EXPECT_EQ(library.CompareStrings(3, Str("MAIN"), Str("MAIN"), 1), 0);
  // The strict flag follows the mode: a blank in the common start.
  EXPECT_EQ(library.CompareStrings(kMatcher8, Str("AB CDX"), Str("AB CDY"), 1), 0);
  EXPECT_GT(library.CompareStrings(kMatcher8, Str("AB CDX"), Str("AB CDY"), 2), 0);
  EXPECT_EQ(allocator.allocations, allocator.frees + 1);
}

TEST(MatchingLibraryTest, PostalCodesWithTheCountry) {
  CountingAllocator allocator;
  MatchingLibrary gbr(&allocator, Country::kGBR, 2);
  EXPECT_EQ(gbr.ComparePostalCodes(Str("ABCDEF"), Str("AXYZWV")), 100000);
  MatchingLibrary deu(&allocator, Country::kDEU, 2);
  EXPECT_EQ(deu.ComparePostalCodes(Str("ABCDEF"), Str("AXYZWV")), 0);
  EXPECT_EQ(deu.ComparePostalCodes(Str("10115"), Str("10117")), 852142);
}

TEST(MatchingLibraryTest, ResultGettersBeforeAnyComparison) {
  CountingAllocator allocator;
  MatchingLibrary library(&allocator, Country::kDEU, 1);
  MatchResult result;
  std::memset(static_cast<void*>(&result), 0x5A, sizeof result);
  EXPECT_EQ(library.GetTokenListResult(result, 0), 0);
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&result);
  for (std::size_t i = 0; i < sizeof result; ++i) ASSERT_EQ(bytes[i], 0) << i;
  std::memset(static_cast<void*>(&result), 0x5A, sizeof result);
  EXPECT_EQ(library.GetFilteredTokenListResult(result, 3), 0);
  EXPECT_EQ(result.firstPartCount, 0u);
  EXPECT_EQ(result.overallCode, 0);
}

TEST(MatchingLibraryTest, StatelessServices) {
  EXPECT_EQ(MatchingLibrary::LcsLength16(Str("HAUPTSTRASSE"), Str("HPTSTR")), 6);
  EXPECT_EQ(MatchingLibrary::LcsSimilarity16(Str("HAUPTSTRASSE"), Str("XAUPTSTRASSE")), 968750);
  EXPECT_EQ(MatchingLibrary::GetCountryLanguages(Country::kCHE).languageSet, 21u);
}

}  // namespace

namespace QV {
namespace {

TEST(MatchingLibraryMatchersTest, MatchersAppearOnFirstUseAndResultsFollowTheKind) {
  MatchTesting::CountingAllocator allocator;
  {
    MatchingLibrary library(&allocator, Country::kDEU, 1);
    WordStandardizer16 a(&allocator), b(&allocator);
    ASSERT_EQ(MatchTesting::StandardizePattern(a, "LINDEN ALLEE", Country::kDEU), 0);
    ASSERT_EQ(MatchTesting::StandardizePattern(b, "LINDEN ALLEE", Country::kDEU), 0);
    const std::int64_t before = allocator.liveBytes;

    // Only the filtered kind has run: the first kind's result is still empty.
    EXPECT_EQ(library.CompareTokenListsFiltered(a, b, 1), 1000000);
    EXPECT_GT(allocator.liveBytes, before);
    MatchResult result;
    result.overallCode = 4;
    EXPECT_EQ(library.GetTokenListResult(result, kMatcher16), 0);
    EXPECT_EQ(result.overallCode, 0);
    EXPECT_EQ(library.GetFilteredTokenListResult(result, kMatcher16), 1);
    EXPECT_EQ(result.overallCode, 15);
    EXPECT_EQ(result.firstPartCount, 2u);
    EXPECT_EQ(library.GetFilteredTokenListResult(result, kMatcher8), 0);

    // The flag counts by its low byte only: 256 is not raw.
    EXPECT_EQ(library.CompareTokenLists(a, b, 256), 800000);
    EXPECT_EQ(library.CompareTokenLists(a, b, 1), 1000000);
    EXPECT_EQ(library.GetTokenListResult(result, kMatcher16), 1);
    EXPECT_EQ(library.GetTokenListResult(result, 3), 0);

    // A failure is reported in the library's status.
    WordStandardizer16 empty(&allocator);
    EXPECT_EQ(library.CompareTokenLists(a, empty, 1), -1);
    EXPECT_EQ(library.Status().matchingStatus, 1);
    EXPECT_EQ(library.CompareTokenLists(a, b, 1), 1000000);
    EXPECT_EQ(library.Status().matchingStatus, 0);

    EXPECT_GE(library.CompareTextPairs(kMatcher8, MatchTesting::Str("LINDEN"),
                                       MatchTesting::Str(""), MatchTesting::Str("LINDEN"),
                                       MatchTesting::Str("")),
              980000);
    EXPECT_EQ(library.CompareTextPairs(5, MatchTesting::Str("A"), MatchTesting::Str(""),
                                       MatchTesting::Str("A"), MatchTesting::Str("")),
              0);
  }
  EXPECT_EQ(allocator.liveBytes, 0);
  EXPECT_EQ(allocator.allocations, allocator.frees);
}

}  // namespace
}  // namespace QV
