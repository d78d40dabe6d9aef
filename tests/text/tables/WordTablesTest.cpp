// Tests of the built-in perfect-hash tables: entity names, unsplit words,
// region names with their records, and country words.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text/constants/CountryIndex.h"
#include "text/passes/LatinTransliteration.h"
#include "text/UniString.h"
#include "text/UniStringTestSupport.h"
#include "text/tables/WordTableData.h"
#include "text/tables/WordTables.h"

namespace QV {
namespace {

using UniStringTesting::Make;
using UniStringTesting::Text;

// Gives the same bytes under another pointer type without copying, so the result is valid only as
// long as the string is.
const std::uint8_t* Bytes(const char* s) { return reinterpret_cast<const std::uint8_t*>(s); }
// Counts bytes up to the terminator, which is not included, in the 32-bit form the lookups are
// called with.
std::uint32_t Len(const char* s) { return static_cast<std::uint32_t>(std::strlen(s)); }

// --- Entity names ---------------------------------------------------------------

TEST(EntityNameTableTest, NamesDecodeToTheirCodes) {
  struct Row {
    const char* name;
    std::uint32_t code;
  };
  // Two names may share a code: "xcirc" and "cir" both give 0x25CB, "Dot" and "uml" both give
  // 0xA8. Going from the code back to a name can therefore yield only one of them.
  const Row rows[] = {
      {"amp", 0x26},     {"lt", 0x3C},       {"gt", 0x3E},       {"quot", 0x22},
      {"apos", 0x27},    {"tilde", 0x7E},    {"rarrw", 0x219D},  {"nbsp", 0xA0},
      {"eacute", 0xE9},  {"hearts", 0x2661}, {"diams", 0x2662},  {"lozf", 0x2726},
      {"loz", 0x2727},   {"lang", 0x2329},   {"rang", 0x232A},   {"ohm", 0x2126},
      {"angst", 0x212B}, {"rsquor", 0x2018}, {"rdquor", 0x201C}, {"xcirc", 0x25CB},
      {"cir", 0x25CB},   {"Dot", 0xA8},      {"uml", 0xA8},      {"thgr", 0x3B8},
      {"hyphen", 0x2D},  {"commat", 0x40},   {"Ccaron", 0x10C},  {"IOcy", 0x401},
  };
  for (const Row& r : rows) {
    // Decoding takes two steps, from name to id and from id to code. An id of 0 means an unknown
    // name, so the test stops there before it decodes.
    const std::uint32_t id = LookupEntityName(Bytes(r.name), Len(r.name));
    ASSERT_NE(id, 0u) << r.name;
    EXPECT_EQ(EntityNameCode(id), r.code) << r.name;
    // The second lookup has to give the same id for the same bytes, so that callers can use either
    // one.
    EXPECT_EQ(LookupEntityNameBytes(Bytes(r.name), Len(r.name)), id) << r.name;
  }
}

TEST(EntityNameTableTest, EveryRowNameIsKnownWithinSevenCharacters) {
  EXPECT_EQ(EntityNameCount(), 847u);
  // The codes and the row names are parallel: index i means the same row in both.
  const std::uint16_t* codes = EntityRowCodes();
  for (std::uint32_t i = 0; i < EntityRowCount(); ++i) {
    const std::string name = EntityRowName(i);
    ASSERT_EQ(name.back(), ';');
    // Row names end in a semicolon, but the lookup knows names without it ("amp;" is unknown to
    // it), so it is cut off first.
    const std::string bare = name.substr(0, name.size() - 1);
    EXPECT_LE(bare.size(), 7u);
    const std::uint32_t id = LookupEntityName(Bytes(bare.c_str()), Len(bare.c_str()));
    ASSERT_NE(id, 0u) << bare;
    // These four names stand in a row whose code is not the one they decode to. "apos" decodes to
    // 0x27 but is the row name of 0x02BC, "rarrw" decodes to 0x219D but names 0x21DD, and "tilde"
    // and "quot" name a second character besides their own (0x02DC and the apostrophe).
    if (bare != "quot" && bare != "apos" && bare != "tilde" && bare != "rarrw") {
      EXPECT_EQ(EntityNameCode(id), codes[i]) << bare;
    }
    if (i > 0) {
      // Rows are in rising order of their code, and equal neighbours are allowed.
      EXPECT_LE(codes[i - 1], codes[i]);
    }
  }
}

TEST(EntityNameTableTest, UnknownNamesAndLengths) {
  // Names are matched exactly: "AMP" fails by its case and "amp;" by its semicolon. "thetasym" has
  // eight characters, one more than the longest row name may have.
  for (const char* name : {"bogus", "euro", "AMP", "amp;", "a", "thetasym"}) {
    EXPECT_EQ(LookupEntityName(Bytes(name), Len(name)), 0u) << name;
  }
  // The length argument decides, not the terminator: "amp" with length 0 is an empty name and is
  // unknown.
  EXPECT_EQ(LookupEntityName(Bytes("amp"), 0), 0u);
  const std::string long29(29, 'a');
  EXPECT_EQ(LookupEntityName(Bytes(long29.c_str()), 29), 0u);
  EXPECT_EQ(EntityNameCode(0), 0u);
  // Ids run from 1 to the count, so count + 1 is the first one past the end.
  EXPECT_EQ(EntityNameCode(EntityNameCount() + 1), 0u);
}

TEST(EntityNameTableTest, EncodingRows) {
  struct Row {
    char16_t code;
    const char* name;
  };
  // Encoding does not undo decoding in every row: the apostrophe is written as "quot;", which
  // decodes to 0x22, and 0x02BC is written as "apos;", which decodes to 0x27. A text that goes
  // through both may come back with other characters.
  const Row rows[] = {
      {u'!', "excl;"},       {u'"', "quot;"},      {u'#', "num;"},     {u'&', "amp;"},
      {u'\'', "quot;"},      {u'-', "hyphen;"},    {u'~', "tilde;"},   {0x02BC, "apos;"},
      {0x02DC, "tilde;"},    {0x00A8, "Dot;"},     {0x03B8, "thetas;"}, {0x2018, "lsquo;"},
      {0x201C, "rdquor;"},   {0x2026, "mldr;"},    {0x2032, "prime;"}, {0x2210, "samalg;"},
      {0x221D, "prop;"},     {0x223C, "thksim;"},  {0x2248, "ap;"},    {0x2264, "le;"},
      {0x2265, "ges;"},      {0x2268, "lnE;"},     {0x2269, "gvnE;"},  {0x2270, "nle;"},
      {0x2271, "nge;"},      {0x22A5, "perp;"},    {0x25CB, "xcirc;"}, {0x21DD, "rarrw;"},
      {0x2661, "hearts;"},   {0x00E9, "eacute;"},
  };
  for (const Row& r : rows) {
    const char* name = FindEntityRowName(r.code);
    ASSERT_NE(name, nullptr) << std::hex << static_cast<int>(r.code);
    EXPECT_STREQ(name, r.name) << std::hex << static_cast<int>(r.code);
  }
  // Letters, digits and the space have no name and give a null pointer, so a caller must test the
  // result before using it. The char16_t{...} form gives the list a single element type, without
  // which the loop does not compile.
  for (char16_t code : {u'A', u'0', u' ', char16_t{0x20AC}, char16_t{0x0114}}) {
    EXPECT_EQ(FindEntityRowName(code), nullptr) << std::hex << static_cast<int>(code);
  }
}

// --- Unsplit words --------------------------------------------------------------

TEST(UnsplitWordTableTest, ByteAndStringLookups) {
  EXPECT_NE(LookupUnsplitWord(Bytes("4WD"), 3), 0u);
  EXPECT_EQ(LookupUnsplitWord(Bytes("4WX"), 3), 0u);
  UniString word = Make(u"4WD");
  const std::uint32_t id = LookupUnsplitWord(word, false);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(id, LookupUnsplitWord(Bytes("4WD"), 3));
  // The dictionary lookup returns the same id, but as a signed number, hence the cast.
  EXPECT_EQ(LookupDictionaryWord(word, false), static_cast<std::int32_t>(id));
  // Without normalising, the case must match: "4wd" is not found although "4WD" is.
  UniString lower = Make(u"4wd");
  EXPECT_EQ(LookupUnsplitWord(lower, false), 0u);
}

TEST(UnsplitWordTableTest, NormalisingRemovesSpacesInPlace) {
  UniString spaced = Make(u"4 W D");
  // The order matters here: the lookup without normalising comes first because it leaves the
  // string alone, while the one after it rewrites the string for good. A caller that still needs
  // the spaced text has to keep a copy.
  EXPECT_EQ(LookupUnsplitWord(spaced, false), 0u);
  EXPECT_EQ(Text(spaced), u"4 W D");
  EXPECT_EQ(LookupUnsplitWord(spaced, true), LookupUnsplitWord(Bytes("4WD"), 3));
  EXPECT_EQ(Text(spaced), u"4WD");
}

TEST(UnsplitWordTableTest, LengthLimits) {
  UniString empty = Make(u"");
  EXPECT_EQ(LookupUnsplitWord(empty, true), 0u);
  UniString long29 = Make(std::u16string(29, u'A'));
  EXPECT_EQ(LookupUnsplitWord(long29, false), 0u);
  // 29 characters that become 3 once the spaces are gone.
  UniString spaced = Make(u"4" + std::u16string(26, u' ') + u"WD");
  // The length is judged before the spaces are removed: 1 + 26 + 2 is 29 characters, so the lookup
  // gives 0 although "4WD" itself is in the table.
  EXPECT_EQ(LookupUnsplitWord(spaced, true), 0u);
  // A character beyond U+FFFF: character and unit counts differ.
  UniString wide = Make(u"4W\U0001F600");
  // The text has three characters but four UTF-16 units, because U+1F600 takes two.
  EXPECT_EQ(LookupUnsplitWord(wide, false), 0u);
}

// --- Region names ---------------------------------------------------------------

constexpr std::int32_t kAus = 15;
constexpr std::int32_t kDeu = 57;

// The tests below use these two indexes as plain numbers. If the order of the countries changes,
// this test fails as well and shows why the others do.
TEST(RegionNameTableTest, CountryCodesUsedHere) {
  EXPECT_EQ(CountryAlpha3Code(kAus), "AUS");
  EXPECT_EQ(CountryAlpha3Code(kDeu), "DEU");
}

TEST(RegionNameTableTest, LookupAndRecord) {
  UniString name = Make(u"NORTHERN TERRITORY");
  // The name is written with a space, and the last argument asks for it to be normalised. Further
  // down the joined spelling is found without normalising and gives the same id.
  const std::uint32_t id = LookupRegionNameForCountry(name, kAus, true);
  ASSERT_NE(id, 0u);
  // The key is the name without spaces followed by the country's three-letter code: 17 letters of
  // NORTHERNTERRITORY and 3 of AUS make the 20 passed here.
  EXPECT_EQ(LookupRegionNameKey(Bytes("NORTHERNTERRITORYAUS"), 20), id);
  UniString joined = Make(u"NORTHERNTERRITORY");
  EXPECT_EQ(LookupRegionNameForCountry(joined, kAus, false), id);
  // The country is part of the key, so the same name under another country is simply unknown.
  EXPECT_EQ(LookupRegionNameForCountry(joined, kDeu, false), 0u);

  RegionRecord record{};
  ASSERT_EQ(DecodeRegionRecord(id, record), 0);
  EXPECT_EQ(record.charset, 9);
  // "Northern Territory" has 8 + 1 + 9 = 18 characters and "NT" has 2. The search form has the
  // same length as the name, since it differs from it only by its capitals.
  EXPECT_EQ(record.nameLength, 18);
  EXPECT_EQ(record.shortLength, 2);
  EXPECT_EQ(record.searchLength, 18);
  EXPECT_EQ(Text(RegionSearchForm(nullptr, record)), u"NORTHERN TERRITORY");
  EXPECT_EQ(Text(RegionStandardName(nullptr, id)), u"Northern Territory");
  EXPECT_EQ(Text(RegionShortForm(id)), u"NT");
}

// Hong Kong's three regions, which ISO 3166-2 does not list, are its first
// level, with their usual short forms; elsewhere they are no area.
TEST(RegionNameTableTest, HongKongRegions) {
  const std::int32_t hkg = CountryIndexFromAlpha3("HKG");
  const struct {
    const char16_t* written;
    const char16_t* standard;
    const char16_t* shortForm;
  } cases[] = {
      {u"HONG KONG ISLAND", u"Hong Kong Island", u"HK"},
      {u"KOWLOON", u"Kowloon", u"KLN"},
      {u"NEW TERRITORIES", u"New Territories", u"NT"},
  };
  for (const auto& c : cases) {
    // Normalising may change the string in place, so the check against CHN below starts from a
    // fresh copy instead of using this one again.
    UniString name = Make(c.written);
    const std::uint32_t id = LookupRegionNameForCountry(name, hkg, true);
    ASSERT_NE(id, 0u) << Text(Make(c.written)).size();
    RegionRecord record{};
    ASSERT_EQ(DecodeRegionRecord(id, record), 0);
    EXPECT_EQ(record.kind, 1);
    EXPECT_EQ(Text(RegionStandardName(nullptr, id)), c.standard);
    EXPECT_EQ(Text(RegionShortForm(id)), c.shortForm);
    UniString again = Make(c.written);
    EXPECT_EQ(LookupRegionNameForCountry(again, CountryIndexFromAlpha3("CHN"), true), 0u);
  }
}

TEST(RegionNameTableTest, TranslatedNamesLeadToTheSameArea) {
  // Each key is a name of the area in one language with DEU added. The ids are not compared, as
  // the keys may have different ones: what has to agree is the short form and the standard name
  // they lead to.
  for (const char* key : {"BAYERNDEU", "BAVARIADEU", "BAVIEREDEU", "BAJORORSZAGDEU"}) {
    const std::uint32_t id = LookupRegionNameKey(Bytes(key), Len(key));
    ASSERT_NE(id, 0u) << key;
    EXPECT_EQ(Text(RegionShortForm(id)), u"BY") << key;
    EXPECT_EQ(Text(RegionStandardName(nullptr, id)), u"Bayern") << key;
  }
}

TEST(RegionNameTableTest, TransliteratedNameAndUtf8Record) {
  UniString name = Make(u"Baden-W\u00FCrttemberg");
  // The lookup below does not normalise, so the name has to be put into ASCII capitals first.
  // Capitals come second, so that letters written by the transliteration are raised too.
  TransliterateLatinToAscii(name, kDeu);
  name.ToUpper();
  const std::uint32_t id = LookupRegionNameForCountry(name, kDeu, false);
  ASSERT_NE(id, 0u);
  EXPECT_EQ(Text(RegionStandardName(nullptr, id)), u"Baden-W\u00FCrttemberg");
  EXPECT_EQ(Text(RegionShortForm(id)), u"BW");
  UniString lodz = Make(u"LODZKIE");
  const std::uint32_t pl = LookupRegionNameForCountry(lodz, CountryIndexFromAlpha3("POL"), false);
  ASSERT_NE(pl, 0u);
  RegionRecord record{};
  ASSERT_EQ(DecodeRegionRecord(pl, record), 0);
  EXPECT_EQ(record.charset, 4);  // UTF-8: not in ISO 8859-1
  // In UTF-8 the first letter, U+0141, takes the two bytes C5 81, so a reader that took one byte
  // for one character would return a longer and wrong name.
  EXPECT_EQ(Text(RegionStandardName(nullptr, pl)), u"\u0141\u00F3dzkie");
}

// The normalising lookups run pass 1 without a country, which reads Â Ë Û as
// YA YO YU: names written with them still lead to their area.
TEST(RegionNameTableTest, NormalisedNamesWithCyrillicReadVowels) {
  struct Case {
    std::u16string name;
    const char* country;
    std::u16string standard;
  };
  // With the readings named above, DIBËR becomes DIBYOR and NEUCHÂTEL becomes NEUCHYATEL during
  // normalising. The table has to lead from such spellings to the area as well, and the standard
  // name still comes back with its own accent.
  const Case cases[] = {
      {u"DIB\u00CBR", "ALB", u"Dib\u00EBr"},
      {u"SHKOD\u00CBR", "ALB", u"Shkod\u00EBr"},
      {u"NEUCH\u00C2TEL", "CHE", u"Neuch\u00E2tel"},
  };
  for (const Case& c : cases) {
    UniString name = Make(c.name);
    const std::uint32_t id =
        LookupRegionNameForCountry(name, CountryIndexFromAlpha3(c.country), true);
    ASSERT_NE(id, 0u) << c.country;
    EXPECT_EQ(Text(RegionStandardName(nullptr, id)), c.standard) << c.country;
  }
}

// Every id of the table either has no record or one whose texts lie within
// the pools.
TEST(RegionNameTableTest, RecordsStayWithinTheirPools) {
  const WordTableData::RegionTableData& data = WordTableData::kRegionTableData;
  std::uint32_t records = 0;
  // Ids count from 1 and the last one equals the count, so the loop includes its upper end.
  for (std::uint32_t id = 1; id <= RegionNameCount(); ++id) {
    RegionRecord r{};
    const int status = DecodeRegionRecord(id, r);
    // A missing record is allowed and skipped. A status that is neither this nor 0 fails the test.
    if (status == kRegionRecordNotFound) continue;
    ASSERT_EQ(status, 0) << id;
    ++records;
    EXPECT_TRUE(r.kind == 1 || r.kind == 2 || r.kind == 5 || r.kind == 6 || r.kind == 8 ||
                r.kind == 9)
        << id;
    EXPECT_TRUE(r.charset == 9 || r.charset == 4) << id;
    // Offset and length are added in 64 bits so that a damaged offset near the 32-bit limit cannot
    // wrap round and seem to lie within the pool.
    EXPECT_LE(std::uint64_t{r.nameOffset} + r.nameLength, data.namePoolSize) << id;
    EXPECT_LE(std::uint64_t{r.searchOffset} + r.searchLength, data.searchPoolSize) << id;
    EXPECT_GT(r.nameLength, 0u) << id;
    EXPECT_GT(r.searchLength, 0u) << id;
    EXPECT_LE(r.shortLength, r.nameLength) << id;
  }
  // Without this check a table in which no id had a record would pass, because the loop would skip
  // them all.
  EXPECT_GT(records, 10000u);
}

TEST(RegionNameTableTest, LimitsAndMissingRecords) {
  // With the three-letter country code added, 26 letters make a key of 29 characters, the same
  // length as the long names tried below.
  UniString name26 = Make(std::u16string(26, u'A'));
  EXPECT_EQ(LookupRegionNameForCountry(name26, kAus, false), 0u);
  UniString empty = Make(u"");
  EXPECT_EQ(LookupRegionNameForCountry(empty, 0, false), 0u);
  UniString long29 = Make(std::u16string(29, u'A'));
  EXPECT_EQ(LookupRegionNameChecked(long29, false), 0u);
  EXPECT_EQ(LookupRegionName(long29, false), 0u);
  EXPECT_EQ(LookupRegionNameKey(Bytes("X"), 0), 0u);

  RegionRecord record{};
  EXPECT_EQ(DecodeRegionRecord(0, record), kRegionRecordNotFound);
  // For an id without a record the text functions return an empty string, so a caller can ask for
  // a name without decoding the record first. The last id in the list is the first one past the
  // table.
  for (std::uint32_t id : {60000u, 120000u, 360001u, RegionNameCount() + 1}) {
    EXPECT_EQ(DecodeRegionRecord(id, record), kRegionRecordNotFound) << id;
    EXPECT_TRUE(RegionStandardName(nullptr, id).IsEmpty());
    EXPECT_TRUE(RegionShortForm(id).IsEmpty());
  }
}

// --- Country words --------------------------------------------------------------

TEST(CountryWordTableTest, WordsOfACountry) {
  // Keys are written in capitals without spaces, as in SINTMAARTEN, and several words may lead to
  // one country: BONAIRE and SABA both give BES.
  const struct {
    const char* word;
    std::int32_t country;
  } cases[] = {
      {"GERMANY", kDeu},
      {"DEUTSCHLAND", kDeu},
      {"ALLEMAGNE", kDeu},
      {"NIEMCY", kDeu},
      {"BONAIRE", CountryIndexFromAlpha3("BES")},
      {"SABA", CountryIndexFromAlpha3("BES")},
      {"SINTMAARTEN", CountryIndexFromAlpha3("SXM")},
      {"CURACAO", CountryIndexFromAlpha3("CUW")},
      // A name in the country's own language, outside the eighteen, as
      // conversion pass 0 writes it ("Česká republika").
      {"CHESKAREPUBLIKA", CountryIndexFromAlpha3("CZE")},
      {"HRVATSKA", CountryIndexFromAlpha3("HRV")},
  };
  for (const auto& c : cases) {
    const std::uint32_t id = LookupCountryWord(Bytes(c.word), Len(c.word));
    ASSERT_NE(id, 0u) << c.word;
    // The result is cleared for each row, so a found mark of 1 cannot be left over from the row
    // before.
    CountryWord w{};
    EXPECT_EQ(DecodeCountryWord(id, w), 0);
    EXPECT_EQ(w.country, c.country) << c.word;
    EXPECT_EQ(w.found, 1);
  }
  CountryWord w{};
  const std::uint32_t name = LookupCountryWord(Bytes("GERMANY"), 7);
  ASSERT_EQ(DecodeCountryWord(name, w), 0);
  EXPECT_EQ(w.attribute, 3);
  EXPECT_EQ(w.number, 0u);
  EXPECT_EQ(LookupCountryWord(Bytes("NOWHERELAND"), 11), 0u);
  EXPECT_EQ(LookupCountryWord(Bytes("GERMANY"), 0), 0u);
}

// The table holds names only: no code and no key under four characters, so
// that a word of an address line ("ST", "AM", "DO", "SUR") names no country.
TEST(CountryWordTableTest, NoCodesAndNoShortKeys) {
  for (const char* word : {"DE", "DEU", "ST", "STP", "AM", "DO", "SUR", "SE", "FR", "FRA", "USA",
                           "UK"}) {
    EXPECT_EQ(LookupCountryWord(Bytes(word), Len(word)), 0u) << word;
  }
}

TEST(CountryWordTableTest, DecodingStatuses) {
  CountryWord w{};
  EXPECT_EQ(DecodeCountryWord(0, w), kCountryWordNotFound);
  EXPECT_EQ(DecodeCountryWord(CountryWordCount() + 1, w), kCountryWordNotFound);
  // The first byte is the attribute, and the other three form one number with the highest byte
  // first. 0x00DF07 is 57,095: divided by 1000 it gives country 57, and the remainder 95 is the
  // number.
  const unsigned char ok[4] = {3, 0x00, 0xDF, 0x07};  // 57,095: country 57, number 95
  EXPECT_EQ(DecodeCountryWordRecord(ok, w), 0);
  EXPECT_EQ(w.country, 57);
  EXPECT_EQ(w.number, 95u);
  EXPECT_EQ(w.attribute, 3);
  // The bytes 03 D4 78 make 251,000, so the country would be 251, which the decoder refuses.
  const unsigned char bad[4] = {1, 0x03, 0xD4, 0x78};  // 251,000
  EXPECT_EQ(DecodeCountryWordRecord(bad, w), kCountryWordBadCountry);
  // The country is filled in even when it is refused, so a caller must look at the status before
  // using the fields.
  EXPECT_EQ(w.country, 251);
}

}  // namespace
}  // namespace QV
