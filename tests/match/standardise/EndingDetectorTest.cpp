/*
 * Checks how many units at the end of a word the detector reports as an ending. There are two
 * routes: rule sets, which give a length and a family and depend on country and rule set number,
 * and country lists, which give a length only. Detector builds a configured object, and Detect and
 * Country run it on a word converted to the wanted unit width. Further tests cover changes of
 * configuration and words that lie inside a longer text buffer.
 */
#include "match/standardise/EndingDetector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DefaultAllocator.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;

// Reset comes before Configure because Configure changes nothing when the country and rule set
// equal those already held. The rule set tests use language 64, the country list tests pass 0.
EndingDetector Detector(std::uint32_t country, std::int32_t ruleSet, std::int32_t language = 64) {
  EndingDetector d;
  d.Reset();
  const std::uint32_t flags = 0;
  d.Configure(country, {language, language}, ruleSet, flags);
  return d;
}

// The length counts units from the end of the word. A length of 0 means no ending and goes with
// family 0.
struct Case {
  std::uint32_t country;
  std::int32_t ruleSet;
  const char* word;  // Latin-1
  std::int32_t length;
  std::int32_t family;
};

// Conversion to 8-bit units keeps only the low byte, so words checked at that width must have no
// unit above 255.
template <typename Unit>
std::vector<Unit> Units(const std::u16string& s) {
  return std::vector<Unit>(s.begin(), s.end());
}

// Each byte becomes one unit of equal value. Reading through unsigned char keeps \xC2 at 0x00C2.
std::u16string Latin1(const char* s) {
  std::u16string out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p != 0; ++p) {
    out.push_back(*p);
  }
  return out;
}

template <typename Unit>
std::pair<std::int32_t, std::int32_t> Detect(const EndingDetector& d, const std::u16string& w) {
  const auto u = Units<Unit>(w);
  // The start value 99 is no real result, so a returned family of 0 proves that the call wrote it.
  std::int32_t family = 99;
  const std::int32_t n = d.DetectRuleSetEnding(u.data(), static_cast<std::int64_t>(u.size()), family);
  return {n, family};
}

TEST(EndingDetector, LatinRuleSets) {
  // Each ending found here leaves at least three units. PAVLYAKH gives 4 in family 2 and leaves
  // PAVL, while LEYAMI gives 3 in family 1 and leaves LEY, where four units would leave only two.
  // Rule set 1 reports family 1, rule set 2 family 2, and rule set 3 can report either. Rule sets
  // 0 and 5 find nothing.
  const Case cases[] = {
      {kRUS, 1, "LENAMI", 3, 1},   {kRUS, 1, "LNAMI", 0, 0},    {kRUS, 1, "LENUMI", 0, 0},
      {kRUS, 1, "LEUI", 1, 1},     {kRUS, 1, "LENIN\xC2", 1, 1}, {kRUS, 1, "ABC", 0, 0},
      {kRUS, 2, "MOSYAKH", 4, 2},  {kRUS, 2, "MOYAKH", 0, 0},   {kRUS, 2, "MOSU", 0, 0},
      {kRUS, 2, "MOSKU", 1, 2},    {kRUS, 2, "MOSY", 0, 0},     {kRUS, 2, "LIYA", 0, 0},
      {kKAZ, 3, "LEYAMI", 3, 1},   {kKAZ, 3, "LEYAMIX", 0, 0},  {kKAZ, 3, "LEYAM", 2, 1},
      {kKAZ, 3, "LEYAMA", 1, 1},   {kKAZ, 3, "PAVLOKH", 0, 0},  {kKAZ, 3, "PAVLOZH", 1, 1},
      {kKAZ, 3, "PAVLYAKH", 4, 2}, {kUKR, 1, "KIYAKH", 3, 1},   {kUKR, 2, "KIYAMY", 3, 2},
      {kUKR, 1, "KIEVMY", 0, 0},   {kUKR, 2, "KIEVEY", 2, 2},   {kBLR, 3, "MIYE", 1, 1},
      {kBLR, 3, "MINSYE", 2, 2},   {kRUS, 0, "LENAMI", 0, 0},   {kRUS, 5, "LENAMI", 0, 0},
      {kRUS, 4, "LENAMI", 0, 0},
  };
  for (const Case& c : cases) {
    const EndingDetector d = Detector(c.country, c.ruleSet);
    const auto r8 = Detect<std::uint8_t>(d, Latin1(c.word));
    EXPECT_EQ(r8.first, c.length) << c.word << " " << c.ruleSet;
    EXPECT_EQ(r8.second, c.family) << c.word << " " << c.ruleSet;
    // Rule set 4 works on Cyrillic and is checked with wide units in the tests further down.
    if (c.ruleSet != 4) {
      EXPECT_EQ(Detect<std::uint32_t>(d, Latin1(c.word)), r8) << c.word;
    }
  }
}

TEST(EndingDetector, BulgarianAndMacedonianRuleSets) {
  // The length falls back when a longer ending would leave too little: BOKALNYA gives 5 and leaves
  // BOK, BOALNYA gives 4 and leaves BOA. Rule set 2 takes only the 2 units YA from BOALNYA and
  // reports family 2.
  const Case cases[] = {
      {kBGR, 1, "PETETS", 3, 1},    {kBGR, 1, "PETATS", 0, 0},     {kBGR, 2, "PETYETS", 4, 2},
      {kBGR, 2, "PEYETS", 0, 0},    {kBGR, 3, "PEYETS", 3, 1},     {kBGR, 1, "SOFANYA", 4, 1},
      {kBGR, 1, "SOFINYA", 4, 1},   {kBGR, 3, "SOFANYA", 4, 1},    {kBGR, 1, "SONYA", 2, 1},
      {kBGR, 1, "SOANYA", 2, 1},    {kBGR, 2, "SOFINYA", 4, 2},    {kBGR, 2, "SOFANYA", 2, 2},
      {kBGR, 1, "BOKALNYA", 5, 1},  {kBGR, 1, "BOALNYA", 4, 1},    {kBGR, 3, "BOALNYA", 4, 1},
      {kBGR, 2, "BOALNYA", 2, 2},   {kBGR, 1, "PECHE", 1, 1},      {kBGR, 1, "PETHE", 1, 1},
      {kBGR, 1, "PPCSE", 1, 1},     {kBGR, 1, "POPTSE", 3, 1},     {kBGR, 1, "TSSE", 1, 1},
      {kMKD, 1, "SKOPJA", 0, 0},    {kMKD, 1, "VODNA", 2, 1},      {kMKD, 2, "LINE", 1, 2},
      {kMKD, 3, "VODATA", 2, 1},
  };
  for (const Case& c : cases) {
    const EndingDetector d = Detector(c.country, c.ruleSet);
    EXPECT_EQ(Detect<std::uint8_t>(d, Latin1(c.word)), std::make_pair(c.length, c.family))
        << c.word << " " << c.ruleSet;
  }
  // Rule set 4 keeps the same distance from the start of the word. ГЕРОВЦИ gives 4 and leaves ГЕР,
  // but in ЕРОВЦИ four units would leave only two, so just the last one counts.
  const EndingDetector bg = Detector(kBGR, 4);
  EXPECT_EQ(Detect<std::uint16_t>(bg, u"ИВИН"), std::make_pair(0, 0));
  EXPECT_EQ(Detect<std::uint16_t>(bg, u"ИВАИН"), std::make_pair(2, 4));
  EXPECT_EQ(Detect<std::uint16_t>(bg, u"ГЕРОВЦИ"), std::make_pair(4, 4));
  EXPECT_EQ(Detect<std::uint16_t>(bg, u"ЕРОВЦИ"), std::make_pair(1, 4));
  EXPECT_EQ(Detect<std::uint16_t>(bg, u"УЛИЦА"), std::make_pair(1, 4));
  EXPECT_EQ(Detect<std::uint16_t>(bg, u"ПАЦА"), std::make_pair(1, 4));
  // Rule set 3 finds Cyrillic endings as well as Latin ones, and reports them under family 4.
  EXPECT_EQ(Detect<std::uint32_t>(Detector(kBGR, 3), u"ГЕРОВЦИ"), std::make_pair(4, 4));
  const EndingDetector mk = Detector(kMKD, 4);
  EXPECT_EQ(Detect<std::uint16_t>(mk, u"СКОПЈА"), std::make_pair(0, 0));
  EXPECT_EQ(Detect<std::uint16_t>(mk, u"ВОДАТА"), std::make_pair(2, 4));
  EXPECT_EQ(Detect<std::uint16_t>(mk, u"ЛИНЕ"), std::make_pair(1, 4));
}

TEST(EndingDetector, Cyrillic) {
  const EndingDetector four = Detector(kRUS, 4);
  EXPECT_EQ(Detect<std::uint16_t>(four, u"ЛЕНАМИ"), std::make_pair(3, 4));
  EXPECT_EQ(Detect<std::uint16_t>(four, u"ЛНАМИ"), std::make_pair(0, 0));
  EXPECT_EQ(Detect<std::uint16_t>(four, u"ЛЕНЁМ"), std::make_pair(0, 0));
  EXPECT_EQ(Detect<std::uint32_t>(four, u"ГОРОДУ"), std::make_pair(1, 4));
  // Rule set 3 accepts the ending with Ё that rule set 4 turned down above, and agrees with it on
  // ЛЕНАМИ.
  const EndingDetector three = Detector(kRUS, 3);
  EXPECT_EQ(Detect<std::uint16_t>(three, u"ЛЕНЁМ"), std::make_pair(2, 4));
  EXPECT_EQ(Detect<std::uint16_t>(three, u"ЛЕНАМИ"), std::make_pair(3, 4));
  // Belarus under rule set 3: a final Х counts from five units.
  const EndingDetector belarus = Detector(kBLR, 3);
  EXPECT_EQ(Detect<std::uint16_t>(belarus, u"ГОРОХ"), std::make_pair(1, 1));
  EXPECT_EQ(Detect<std::uint16_t>(belarus, u"ГОРАХ"), std::make_pair(2, 4));
  EXPECT_EQ(Detect<std::uint16_t>(Detector(kRUS, 3), u"ГОРОХ"), std::make_pair(0, 0));
}

TEST(EndingDetector, ConfigurationAndLists) {
  EndingDetector d = Detector(kUKR, 2);
  EXPECT_TRUE(d.UsesRuleSets());
  ASSERT_NE(d.GetRuleSetList(), nullptr);
  EXPECT_STREQ(d.GetRuleSetList()[0].units, "YAMI");
  EXPECT_EQ(d.m_patCountryEndings, nullptr);
  // Same country and rule set: nothing changes, not even the language.
  const std::uint32_t flags = 7;
  d.Configure(kUKR, {0, 0}, 2, flags);
  EXPECT_EQ(d.m_i32MainLanguage, 64);
  // A change of country replaces one route by the other: the rule set list goes and the country
  // list takes its place.
  d.Configure(kPOL, {0, 0}, 2, flags);
  EXPECT_FALSE(d.UsesRuleSets());
  EXPECT_EQ(d.GetRuleSetList(), nullptr);
  EXPECT_TRUE(d.HasCountryEndings());
  ASSERT_EQ(d.GetCountryList(), d.m_patCountryEndings);
  EXPECT_STREQ(d.GetCountryList()[0].units, "EGO");
  EXPECT_EQ(d.m_ui32TextClassFlags, 7u);
  // Bulgaria has country endings but no list to hand out, so a true HasCountryEndings does not
  // promise a pointer that can be read.
  d.Configure(kBGR, {0, 0}, 1, flags);
  EXPECT_TRUE(d.HasCountryEndings());
  EXPECT_EQ(d.GetCountryList(), nullptr);
  // Russia uses rule sets, yet number 7 selects none, and the list is null.
  d.Configure(kRUS, {64, 64}, 7, flags);
  EXPECT_EQ(d.GetRuleSetList(), nullptr);
  d.Reset();
  EXPECT_EQ(d.m_ui32Country, 0u);
  EXPECT_EQ(d.m_patRuleSetEndings, nullptr);
}

TEST(EndingDetector, WordInBuffer) {
  const EndingDetector d = Detector(kRUS, 1);
  ZBRL::DefaultAllocator allocator;
  // The text has ten units. Start 3 and length 6 pick out LENAMI and stop before the underscore,
  // while 3 + 8 = 11 runs past the end.
  ZBRL::GrowableBuffer<std::uint8_t> text(&allocator, 1);
  for (char c : std::string("PO LENAMI_")) {
    const auto u = static_cast<std::uint8_t>(c);
    text.Append(&u);
  }
  std::int32_t family = 99;
  EXPECT_EQ(d.DetectRuleSetEndingInWord(text, 3, 6, family), 3);
  EXPECT_EQ(family, 1);
  EXPECT_EQ(d.DetectRuleSetEndingInWord(text, 3, 8, family), 0);  // beyond the text
  // The family was 1 from the call before, so a refused range must also set it back to 0.
  EXPECT_EQ(family, 0);
  EXPECT_EQ(d.DetectRuleSetEndingInWord(text, 11, 1, family), 0);
}

template <typename Unit>
std::int32_t Country(const EndingDetector& d, const std::u16string& w) {
  const auto u = Units<Unit>(w);
  return d.DetectCountryEnding(u.data(), static_cast<std::int64_t>(u.size()));
}

TEST(EndingDetector, CountryTables) {
  struct CountryCase {
    std::uint32_t country;
    const char16_t* word;
    std::int32_t length;
  };
  // Here too the longer ending needs enough word before it: NOVCKA gives 3 and leaves NOV, NOCKA
  // gives 2 and leaves NOC. The letter before can matter as well, as ULIVCE gives 3 and ULIVKA 0.
  // NOWEGO has an ending for Poland but none for Germany or Russia.
  const CountryCase cases[] = {
      {kCZE, u"NOCKA", 2},    {kCZE, u"NOVCKA", 3},   {kCZE, u"PISKA", 2},   {kCZE, u"PRASKA", 3},
      {kCZE, u"NOVEHO", 3},   {kCZE, u"NOV\u00C9HO", 3}, {kCZE, u"NOEHO", 0}, {kCZE, u"OVA", 0},
      {kCZE, u"PRAHA", 0},    {kHRV, u"ZCHKA", 2},    {kHRV, u"ZACHKA", 2},  {kHRV, u"ZAKCHKA", 4},
      {kSRB, u"ZACHKA", 2},   {kSRB, u"ZAKOCHKA", 4}, {kSVN, u"ZASHKA", 0},  {kSVN, u"ZAKASHKA", 4},
      {kSVN, u"ZAKSHKA", 4},  {kSVK, u"ULIVCE", 3},   {kSVK, u"ULIVLE", 3},  {kSVK, u"ULIVNA", 3},
      {kSVK, u"ULIVKA", 0},   {kSVK, u"ULIVTA", 0},  {kSVK, u"ULIVVA", 0},  {kSVK, u"NOVCE", 0},
      {kSVK, u"ULIVN\u00C1", 3}, {kROU, u"PALOR", 2}, {kROU, u"PALLOR", 3},  {kROU, u"PALOR", 2},
      {kPOL, u"NOWEGO", 3},   {kPOL, u"ABC", 0},      {kDEU, u"NOWEGO", 0},  {kRUS, u"NOWEGO", 0},
  };
  for (const CountryCase& c : cases) {
    const EndingDetector d = Detector(c.country, 0, 0);
    EXPECT_EQ(Country<std::uint8_t>(d, c.word), c.length) << c.country;
    EXPECT_EQ(Country<std::uint16_t>(d, c.word), c.length) << c.country;
  }
  // Č, Ć and Š rows exist only in the wide forms.
  const EndingDetector hrv = Detector(kHRV, 0, 0);
  EXPECT_EQ(Country<std::uint16_t>(hrv, u"ZAGRI\u0106A"), 3);
  EXPECT_EQ(Country<std::uint32_t>(hrv, u"ZAKO\u010CKA"), 3);
  EXPECT_EQ(Country<std::uint16_t>(Detector(kSVN, 0, 0), u"ZAKO\u0160KA"), 3);
}

TEST(EndingDetector, BulgarianList) {
  const EndingDetector d = Detector(kBGR, 0, 0);
  EXPECT_EQ(Country<std::uint16_t>(d, u"ИВАНОВ"), 3);
  // The list stops at НОВ; the step drops a result that leaves fewer than
  // three units.
  EXPECT_EQ(Country<std::uint16_t>(d, u"ИНОВ"), 3);
  EXPECT_EQ(Country<std::uint32_t>(d, u"ПЕТОВ"), 2);
  EXPECT_EQ(Country<std::uint16_t>(d, u"ПЛОВДИВ"), 0);
  EXPECT_EQ(Country<std::uint16_t>(d, u"СКИ"), 0);
  // Cyrillic letters lie above 255, so 8-bit text cannot hold the endings of this list, and the
  // Latin spelling finds nothing.
  EXPECT_EQ(Country<std::uint8_t>(d, u"IVANOV"), 0);
}

TEST(EndingDetector, CountryEndingInBuffer) {
  const EndingDetector d = Detector(kPOL, 0, 0);
  ZBRL::DefaultAllocator allocator;
  ZBRL::GrowableBuffer<std::uint8_t> text(&allocator, 1);
  for (char c : std::string("UL NOWEGO_")) {
    const auto u = static_cast<std::uint8_t>(c);
    text.Append(&u);
  }
  EXPECT_EQ(d.DetectCountryEndingInWord(text, 3, 6), 3);
  // 3 + 9 = 12 is beyond the ten units of the text, so the result is 0 although an ending lies
  // within it.
  EXPECT_EQ(d.DetectCountryEndingInWord(text, 3, 9), 0);
}

}  // namespace
}  // namespace QV
