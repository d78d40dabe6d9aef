// The number search inside a text: digits 1 to 9, cardinal and ordinal
// words anywhere, as substrings.

#include <gtest/gtest.h>

#include <string>

#include "text/UniString.h"
#include "words/NumberWordSearch.h"

namespace QV {
namespace {

TEST(NumberWordSearchTest, NumbersAnywhereInTheText) {
  struct Case {
    const char* text;
    bool holds;
  };
  const Case cases[] = {
      {"MAIN", false},        {"", false},           {"0", false},  // 0 is no number here
      {"ROUTE 0", false},     {"HWY 7", true},       {"BONE", true},
      {"TWENTIETH", true},    {"FIFTH AVE", true},   {"SECOND", true},
      {"THIRD LINE", true},   {"NINETH", true},      {"TWELVETH", true},
      {"FIRSTLY", true},      {"ELM", false},        {"twenty", false},  // upper case only
  };
  for (const Case& k : cases) {
    UniString text;
    text.AssignLatin1(k.text, static_cast<std::uint32_t>(std::char_traits<char>::length(k.text)));
    EXPECT_EQ(ContainsNumberWord(text), k.holds) << k.text;
  }
}

}  // namespace
}  // namespace QV
