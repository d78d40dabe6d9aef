/*
 * Checks the replacement of local place names by English ones, first on plain texts, then on the
 * locality and province lists of a record, and last the condition for applying it and the sizes of
 * its tables. A LocalityVariantSubstituter can be given one text and a country, or be attached to
 * a record and run. Run rewrites the record's lists and sets a done flag in the words passed to
 * it; Applies refuses once that flag is set, so each record needs words of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "QV_XMLParser/Parameters.h"
#include "format/standardise/ElementFormatter.h"
#include "format/standardise/LocalityVariantSubstituter.h"
#include "format/standardise/LocalityVariantTables.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::RecordFixture;
using ModelTesting::Text;

class LocalityVariantSubstituterTest : public RecordFixture {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  std::u16string Locality(std::int32_t country, const std::u16string& text) {
    LocalityVariantSubstituter s(region_.get(), country);
    return Text(s.SubstituteLocalityText(U(text), country));
  }
  std::u16string Province(std::int32_t country, const std::u16string& text) {
    LocalityVariantSubstituter s(region_.get(), country);
    return Text(s.SubstituteProvinceText(U(text), country));
  }
};

TEST_F(LocalityVariantSubstituterTest, LocalityNames) {
  // The result follows the case of the input: Muenchen, MUENCHEN and muenchen give Munich, MUNICH
  // and munich. A name that merely begins a longer word is left alone, as in MUENCHENBERNSDORF,
  // but a hyphen ends a word, so Koeln-Deutz becomes Cologne-Deutz. HIGASHI-KU loses its KU and
  // keeps the SHI that then stands at the end.
  const struct {
    std::int32_t country;
    std::u16string in, out;
  } cases[] = {
      {Country::kDEU, u"Muenchen", u"Munich"},
      {Country::kDEU, u"MUENCHEN", u"MUNICH"},
      {Country::kDEU, u"muenchen", u"munich"},
      {Country::kDEU, u"MUNCHEN", u"MUNICH"},
      {Country::kDEU, u"MUENCHENBERNSDORF", u"MUENCHENBERNSDORF"},
      {Country::kDEU, u"Koeln-Deutz", u"Cologne-Deutz"},
      {Country::kITA, u"TORINO DI SANGRO", u"TORINO DI SANGRO"},
      {Country::kITA, u"ROMA", u"ROME"},
      {Country::kBEL, u"BRUXELLES", u"BRUSSELS"},
      {Country::kBEL, u"Brussel", u"Brussels"},
      {Country::kAUT, u"WIEN", u"VIENNA"},
      {Country::kRUS, u"SANKT-PETERBURG", u"ST. PETERSBURG"},
      {Country::kRUS, u"ROSTOV-NA-DONU", u"ROSTOV-ON-DON"},
      {Country::kEGY, u"AL-QAHIRAH", u"CAIRO"},
      {Country::kEGY, u"AL-BALIYANA", u"EL BALYANA"},
      {Country::kEGY, u"Shubra Al-Haymah", u"Shubra-El-Khema"},
      {Country::kJPN, u"YOKOHAMA-SHI", u"YOKOHAMA"},
      {Country::kJPN, u"CHUO-KU", u"CHUO"},
      {Country::kJPN, u"SAPPOROSHI", u"SAPPORO"},
      {Country::kJPN, u"TOKYO-TO", u"TOKYO"},
      {Country::kJPN, u"HIGASHI-KU", u"HIGASHI"},
      {Country::kCHN, u"SHENZHENSHI", u"SHENZHEN"},
      // Nothing matched: the name comes back as it was, separators, case
      // and accents included.
      {Country::kFRA, u"Saint-Jean-de-Luz", u"Saint-Jean-de-Luz"},
      {Country::kFRA, u"Saint-Étienne", u"Saint-Étienne"},
      {Country::kFRA, u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(Locality(c.country, c.in), c.out) << c.country;
}

TEST_F(LocalityVariantSubstituterTest, ProvinceNames) {
  // Unlike the localities above, these names do not follow the case of the input: BAYERN gives
  // Bavaria, not BAVARIA. FREISTAAT BAYERN and TERAMO DI ABRUZZO show that a name inside a longer
  // text is not replaced.
  const struct {
    std::int32_t country;
    std::u16string in, out;
  } cases[] = {
      {Country::kDEU, u"BAYERN", u"Bavaria"},
      {Country::kDEU, u"FREISTAAT BAYERN", u"FREISTAAT BAYERN"},
      {Country::kDEU, u"NORDRHEIN-WESTFALEN", u"North Rhine-Westphalia"},
      {Country::kDEU, u"RHEINLAND-PFALZ", u"Rhineland-Palatinate"},
      {Country::kDEU, u"HESSEN", u"Hassia"},
      {Country::kJPN, u"AICHI-KEN", u"Aichi"},
      {Country::kJPN, u"OSAKA-FU", u"Osaka"},
      {Country::kCHN, u"GUANGDONGSHENG", u"Guangdong"},
      {Country::kITA, u"ABRUZZO", u"Abruzzes"},
      {Country::kITA, u"TERAMO DI ABRUZZO", u"TERAMO DI ABRUZZO"},
      {Country::kFIN, u"POHJOIS-KARJALA", u"North Karelia"},
      {Country::kLKA, u"MAHA NUWARA", u"Kandy"},
      {Country::kEGY, u"AL-ISKANDARIYAH", u"Alexandria"},
      {Country::kBEL, u"OOST-VLAANDEREN", u"East Flanders"},
      {Country::kCHL, u"RAPA NUI", u"Easter Island"},
  };
  for (const auto& c : cases) EXPECT_EQ(Province(c.country, c.in), c.out) << c.country;
  LocalityVariantSubstituter s(region_.get(), Country::kDEU);
  // Neither case nor a blank at the end matters. The country argument decides, not the one given
  // to the constructor, so BAVARIA is refused for Austria by a substituter made for Germany.
  EXPECT_TRUE(s.IsEnglishGermanProvince(U(u"north rhine-westphalia "), Country::kDEU));
  EXPECT_TRUE(s.IsEnglishGermanProvince(U(u"BAVARIA"), Country::kDEU));
  EXPECT_FALSE(s.IsEnglishGermanProvince(U(u"BAYERN"), Country::kDEU));
  EXPECT_FALSE(s.IsEnglishGermanProvince(U(u"BAVARIA"), Country::kAUT));
}

TEST_F(LocalityVariantSubstituterTest, PaddingRoundTrips) {
  LocalityVariantSubstituter s(region_.get(), Country::kDEU);
  // Full stop, comma, semicolon, backslash and tab get a blank in front, hyphen and brackets one
  // on both sides, and the whole text one at either end.
  UniString t = U(u"A.B,C-(D);E\\F\tG");
  s.PadAndSeparate(t);
  EXPECT_EQ(Text(t), u" A .B ,C -  ( D )  ;E \\F \tG ");
  // The blank at the start stays, so the text comes back one character longer than it was at
  // first.
  s.UnpadAndJoin(t);
  EXPECT_EQ(Text(t), u" A.B,C-(D);E\\F\tG");
  UniString empty = U(u"");
  s.PadAndSeparate(empty);
  s.UnpadAndJoin(empty);
  EXPECT_EQ(Text(empty), u"");
}

TEST_F(LocalityVariantSubstituterTest, RunOnARecord) {
  const std::uint64_t l = r.AddLocalityEntry(1);
  ElementItemList names(region_.get());
  names.AppendValue(U(u"MUENCHEN"), 0, 0);
  // KOELN has a variant too, as Koeln-Deutz above shows, so finding it unchanged after the run
  // means that the second item was passed over.
  names.AppendValue(U(u"KOELN"), 0, 0);
  r.SetLocalityElementList(l, 1, names);
  const std::uint64_t p = r.AddProvinceEntry(1);
  r.SetProvinceElementList(p, 0, names);
  r.SetProvinceElementListText(p, 3, U(u"BAVARIA"));
  ResultRecordWords words;
  LocalityVariantSubstituter s(region_.get(), 0);
  // Country 0: untouched, unmarked.
  s.Run(words);
  EXPECT_EQ(words.flags, 0u);
  // Attach sets both record and country, so one substituter can serve several records; the same
  // one goes on to the Japanese record below.
  s.Attach(&r, Country::kDEU);
  s.Run(words);
  EXPECT_EQ(words.flags, kRecordVariantsDone);
  // Only the first item of a locality list.
  EXPECT_EQ(Text(r.GetLocalityElementList(l, 1).Item(0).value), u"MUNICH");
  EXPECT_EQ(Text(r.GetLocalityElementList(l, 1).Item(1).value), u"KOELN");
  // Province lists: whole names only in Germany, every item; an English
  // name stays.
  EXPECT_EQ(Text(r.GetProvinceElementList(p, 0).Item(0).value), u"MUENCHEN");
  EXPECT_EQ(Text(r.GetProvinceElementList(p, 3).JoinText()), u"BAVARIA");

  // Japan: localities of level 3 or without a level stay.
  AddressRecord jp(region_.get(), 0, 0);
  ElementItemList ward(region_.get());
  ward.AppendValue(U(u"CHUO-KU"), 0, 0);
  // The entries are numbered 0, 1 and 2 in the order of these levels, which is how they are read
  // back below.
  for (std::uint32_t level : {0x2u, 0x4u, 0u}) jp.SetLocalityElementList(jp.AddLocalityEntry(level), 1, ward);
  // New words for the new record, as the earlier ones already carry the done flag.
  ResultRecordWords jw;
  s.Attach(&jp, Country::kJPN);
  s.Run(jw);
  EXPECT_EQ(Text(jp.GetLocalityElementList(0, 1).JoinText()), u"CHUO");
  EXPECT_EQ(Text(jp.GetLocalityElementList(1, 1).JoinText()), u"CHUO-KU");
  EXPECT_EQ(Text(jp.GetLocalityElementList(2, 1).JoinText()), u"CHUO-KU");
}

TEST_F(LocalityVariantSubstituterTest, WhenItApplies) {
  constexpr std::int32_t kEnglish = ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));
  Parameters p;
  p.Result.PreferredLanguage = kEnglish;
  ResultRecordWords w;
  EXPECT_TRUE(LocalityVariantSubstituter::Applies(p, Country::kDEU, w));
  EXPECT_FALSE(LocalityVariantSubstituter::Applies(p, Country::kGBR, w));
  EXPECT_FALSE(LocalityVariantSubstituter::Applies(p, Country::kJPN, w));
  // The Latin script is what Japan still needed; Germany was accepted without it.
  p.Result.PreferredScript = kScriptLatin;
  EXPECT_TRUE(LocalityVariantSubstituter::Applies(p, Country::kJPN, w));
  w.flags = kRecordVariantsDone;
  EXPECT_FALSE(LocalityVariantSubstituter::Applies(p, Country::kDEU, w));
  // Cleared again, so that the language alone is the reason for the refusal below.
  w.flags = 0;
  p.Result.PreferredLanguage = ValueCode(NameValue(kPreferredLanguageNamesList, "DATABASE"));
  EXPECT_FALSE(LocalityVariantSubstituter::Applies(p, Country::kDEU, w));
}

TEST_F(LocalityVariantSubstituterTest, TablesHoldTheirRowCounts) {
  // These are exact row counts, so adding or dropping a table row needs a change here as well.
  // Finland, Sri Lanka and France have the same 116 for localities but 13, 9 and 51 for provinces.
  const struct {
    std::int32_t country;
    std::size_t localities, provinces;
  } cases[] = {{Country::kDEU, 11, 14}, {Country::kITA, 17, 26}, {Country::kEGY, 133, 19},
               {Country::kCHE, 5, 5},   {Country::kJPN, 5, 7},   {Country::kCHN, 2, 2},
               {Country::kFIN, 116, 13}, {Country::kLKA, 116, 9}, {Country::kFRA, 116, 51}};
  for (const auto& c : cases) {
    EXPECT_EQ(LocalityVariantsOf(c.country).count, c.localities) << c.country;
    EXPECT_EQ(ProvinceVariantsOf(c.country).count, c.provinces) << c.country;
  }
}

}  // namespace
}  // namespace QV
