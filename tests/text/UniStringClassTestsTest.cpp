/*
 * Checks two predicates over the text of a UniString and one function that edits it in place.
 * Tables pair an input with its expected result, and the helper U turns each input into a string
 * before the call.
 */
#include "text/UniStringClassTests.h"

#include <gtest/gtest.h>

#include <string>

namespace QV {
namespace {

// Passes an explicit length, so the text is not measured by a search for its terminator.
UniString U(const std::u16string& s) {
  UniString out;
  out.AssignUnits(s.data(), static_cast<std::uint32_t>(s.size()));
  return out;
}

TEST(UniStringClassTestsTest, AllDigitClass) {
  // An empty text counts as all digits, since no character contradicts it.
  const std::pair<std::u16string, bool> cases[] = {
      {u"", true},          {u"0123", true},     {u"\uFF11\uFF12", true},  // full-width
      {u"\u0E50\u0E53", true},                                              // Thai
      {u"\u0E51", false},   {u"12A", false},     {u"1 2", false},
      {u"\U0001D7CE", false},  // a digit above U+FFFF
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(IsAllDigitClass(U(text)), expected) << text.size();
  }
}

TEST(UniStringClassTestsTest, AsciiLettersAndDigits) {
  // Both kinds must occur and nothing else may, so the empty text fails here although it passes
  // the digit test.
  const std::pair<std::u16string, bool> cases[] = {
      {u"12B", true},     {u"b12", true},    {u"A4B5", true},
      {u"", false},       {u"12", false},    {u"AB", false},
      {u"12-B", false},   {u"12 B", false},  {u"\uFF11\uFF22", false},  // full-width forms
      {u"\u00C912", false},  // a Latin letter outside ASCII
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(IsAsciiLettersAndDigits(U(text)), expected) << text.size();
  }
}

TEST(UniStringClassTestsTest, RemoveAllAscii) {
  // Only full matches go: with "--", the single hyphen in A-B--C stays. An empty literal removes
  // nothing.
  const struct {
    std::u16string text;
    const char* literal;
    std::u16string expected;
  } cases[] = {
      {u"10 115", " ", u"10115"},
      {u" A  B ", " ", u"AB"},
      {u"A-B--C", "--", u"A-BC"},
      {u"ABC", "X", u"ABC"},
      {u"ABC", "", u"ABC"},
      {u"", " ", u""},
  };
  for (const auto& c : cases) {
    UniString s = U(c.text);
    RemoveAllAscii(s, c.literal);
    EXPECT_EQ(std::u16string(s.GetUnits(), s.GetUnitLength()), c.expected) << c.literal;
    // Comparing characters with units is valid because no case contains a surrogate pair.
    EXPECT_EQ(s.GetCharLength(), c.expected.size());
  }
}

}  // namespace
}  // namespace QV
