// Helpers of the romanisation pass tests: running one pass function
// directly on a text and checking what every pass must leave behind.

#ifndef QV_TESTS_TEXT_ROMANIZATIONTESTSUPPORT_H
#define QV_TESTS_TEXT_ROMANIZATIONTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/text/UniStringTestSupport.h"
#include "text/passes/ConversionPasses.h"
#include "text/UniString.h"

namespace QV::RomanizationTesting {

struct PassRun {
  std::u16string text;
  int status;
};

// What a pass leaves whatever its class-flag policy: a terminated buffer
// within its capacity and an exact character length.
inline ::testing::AssertionResult KeepsLengths(const UniString& s) {
  const std::uint32_t n = s.GetUnitLength();
  if (s.GetUnits()[n] != 0) return ::testing::AssertionFailure() << "not terminated";
  if (s.GetCapacity() < 2 * n + 2) return ::testing::AssertionFailure() << "capacity too small";
  if (s.GetCharLength() != s.CountCharacters()) {
    return ::testing::AssertionFailure() << "charLength " << s.GetCharLength() << " counted "
                                         << s.CountCharacters();
  }
  return ::testing::AssertionSuccess();
}

// Calls `pass` on a string holding `input` and returns the text and status.
inline PassRun RunPass(ConversionPass pass, const std::u16string& input,
                       std::int32_t argument = 0) {
  UniString s = UniStringTesting::Make(input);
  const int status = pass(s, argument);
  EXPECT_TRUE(KeepsLengths(s));
  return {UniStringTesting::Text(s), status};
}

// Runs pass k through the dispatch and returns the text; the string must be
// fully consistent afterwards (flags included).
inline std::u16string ApplyPass(std::int32_t k, const std::u16string& input,
                                std::int32_t argument = 0) {
  UniString s = UniStringTesting::Make(input);
  s.ApplyConversionPass(k, argument);
  EXPECT_TRUE(UniStringTesting::IsConsistent(s)) << "pass " << k;
  return UniStringTesting::Text(s);
}

}  // namespace QV::RomanizationTesting

#endif  // QV_TESTS_TEXT_ROMANIZATIONTESTSUPPORT_H
