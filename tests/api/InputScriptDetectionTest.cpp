// The writing-system kind of a candidate's texts per country rule.

#include "api/InputScriptDetection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

UniString Text(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

TEST(InputScriptDetectionTest, KindsPerRule) {
  struct Case {
    std::int32_t country;
    std::vector<std::u16string> texts;
    std::uint32_t kind;
  };
  const Case cases[] = {
      // Hanzi street, pinyin locality: mixed.
      {Country::kCHN, {u"\u4EBA\u6C11\u8DEF", u"Beijing"}, 4},
      {Country::kCHN, {u"\u4EBA\u6C11\u8DEF"}, 1},
      {Country::kKOR, {u"Sejong-daero", u"Seoul"}, 2},
      // Kana building only.
      {Country::kJPN, {u"\u30B5\u30F3\u30B7\u30E3\u30A4\u30F3"}, 3},
      {Country::kJPN, {u"\u6771\u4EAC"}, 1},
      {Country::kJPN, {u"Tokyo", u"\u6771\u4EAC"}, 4},
      // Cased Cyrillic letters carry the case bits: mixed at once.
      {Country::kRUS, {u"\u0422\u0432\u0435\u0440\u0441\u043A\u0430\u044F"}, 4},
      {Country::kGRC, {u"Athina"}, 2},
      {Country::kDEU, {u"Hauptstrasse", u"\u4EBA"}, 0},
      {Country::kCHN, {u"", u""}, 0},
  };
  for (const Case& c : cases) {
    std::vector<UniString> texts;
    for (const auto& t : c.texts) texts.push_back(Text(t));
    EXPECT_EQ(ScriptKindOfTexts(c.country, texts.data(), texts.size()), c.kind)
        << CountryAlpha3Code(c.country) << " " << c.texts.size();
  }
}

}  // namespace
}  // namespace QV
