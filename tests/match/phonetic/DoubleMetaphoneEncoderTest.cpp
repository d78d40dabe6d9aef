/*
 * Checks the sound keys of words and the agreement levels derived from them. One table of words
 * and keys is run through the encoder object, in three unit widths, and through the functions that
 * read the word in place. The two ways differ in a few cases, because the object works on a
 * limited copy with a closing space while the others see just the text given. Further tests cover
 * units above 0xFF and the choice of key buffers.
 */
#include "match/phonetic/DoubleMetaphoneEncoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QV {
namespace {

// An empty alternate is an expected result in its own right: no separate second key is produced.
// Both keys are empty for lower-case input, which still counts as a successful encoding, so
// callers must supply capitals.
struct KeyCase {
  const char* word;
  const char* primary;
  const char* alternate;
};

// Keys of the raw-array encoder.
const KeyCase kKeys[] = {
    {"SMITH", "SM@", "XMT"},          {"SCHMIDT", "XMT", "SMT"},
    {"XAVIER", "SF", "SFR"},          {"CAESAR", "SSR", ""},
    {"THOMAS", "TMS", ""},            {"JOSE", "HS", ""},
    {"JOSEPH", "JSF", "HSF"},         {"SAN JOSE", "SN HS", ""},
    {"SUGAR", "XKR", "SKR"},          {"KNIGHT", "NT", ""},
    {"PSYCHOLOGY", "SXLJ", "SKLK"},   {"SMITH JONES", "SM@ JNS", "XMT JNS"},
    {"SM1TH", "SM1@", "XM1T"},        {"smith", "", ""},
    {"MU\xD1OZ", "MNS", ""},          {"ARNOW", "ARN", "ARNF"},
    {"ARCHAEOLOGY", "ARKLJ", "ARXLK"}, {"ROGIER", "RJ", "RJR"},
    {"JACQUES", "JKS", "AKS"},        {"CHARACTER", "KRKTR", ""},
    {"MCHUGH", "MK", ""},             {"CZERNY", "SRN", "XRN"},
    {"FOCACCIA", "FKX", ""},          {"ACCIDENT", "AKSTNT", ""},
    {"BACCHUS", "PKS", ""},           {"MAC CAFFREY", "MKFR", ""},
    {"EDGAR", "ATKR", ""},            {"LAUGH", "LF", ""},
    {"HUGH", "H", ""},                {"AGNES", "AKNS", "ANS"},
    {"TAGLIARO", "TKLR", "TLR"},      {"GERMAN", "KRMN", "JRMN"},
    {"DANGER", "TNJR", "TNKR"},       {"BIAGGI", "PJ", "PK"},
    {"CABRILLO", "KPRL", "KPR"},      {"GALLEGOS", "KLKS", "KKS"},
    {"DUMB", "TM", ""},               {"CAMPBELL", "KMPL", ""},
    {"ISLAND", "ALNT", ""},           {"SCHOOL", "SKL", ""},
    {"SCHERMERHORN", "XRMRRN", "SKRMRRN"}, {"SCHLESINGER", "XLSNKR", "SLSNJR"},
    {"ARTOIS", "ART", "ARTS"},        {"THUMB", "@M", "TM"},
    {"WASSERMAN", "ASRMN", "FSRMN"},  {"FILIPOWICZ", "FLPTS", "FLPFX"},
    {"BREAUX", "PR", ""},             {"ZHAO", "J", ""},
    {"HOCHMEIER", "HKMR", ""},        {"WRIGHT", "RT", ""},
    {"STRATFORDSHIRE", "STRTFRTX", ""}, {"BARTHOLOMEWS", "PR@LMS", "PRTLMS"},
    {"HAUPTBAHNHOFSTRASSE", "HPTPNFST", ""},
    // Nothing is read before the word or past its closing space.
    {"BIG", "PK", ""},                {"GE", "J", "K"},
};

// Goes through unsigned char so that 0xD1 widens to 0x00D1. A signed char would widen to 0xFFD1,
// which is above 0xFF and would stop the encoder. No ending zero is added; the length is passed
// separately.
template <typename Unit>
std::vector<Unit> Units(const std::string& s) {
  std::vector<Unit> u;
  for (unsigned char c : s) u.push_back(c);
  return u;
}

// Reads up to a zero unit, so it needs a key that is terminated.
template <typename Unit>
std::string Text(const Unit* s) {
  std::string out;
  for (; *s != 0; ++s) out.push_back(static_cast<char>(*s));
  return out;
}

// Relies on the stored count instead of a terminator.
template <typename Unit>
std::string Text(const MetaphoneKey<Unit>& k) {
  std::string out;
  for (std::uint64_t i = 0; i < k.count; ++i) out.push_back(static_cast<char>(k.units[i]));
  return out;
}

template <typename Unit>
void CheckRawKeys() {
  // One encoder handles the whole table, so each Encode must start from empty keys; anything left
  // from the previous word would show in the next one.
  DoubleMetaphoneEncoder<Unit> e;
  // Selection 0 needs no buffers, so null pointers and zero sizes are accepted.
  ASSERT_TRUE(e.SetKeyBuffers(0, nullptr, 0, nullptr, 0));
  for (const KeyCase& c : kKeys) {
    const auto w = Units<Unit>(c.word);
    ASSERT_TRUE(e.Encode(w.data(), w.size())) << c.word;
    EXPECT_EQ(Text(e.Primary()), c.primary) << c.word;
    EXPECT_EQ(Text(e.Alternate()), c.alternate) << c.word;
    // The count includes the space between words: SM@ JNS has 7 units.
    EXPECT_EQ(e.PrimaryCount(), std::string(c.primary).size()) << c.word;
  }
}

TEST(DoubleMetaphoneEncoder, KeysOfAllWidths) {
  CheckRawKeys<std::uint8_t>();
  CheckRawKeys<std::uint16_t>();
  CheckRawKeys<std::uint32_t>();
}

// Words read in place differ only where the closing space mattered: JOSE
// alone has no real space after it.
TEST(DoubleMetaphoneEncoder, InPlaceKeysMatchRawKeysExceptJose) {
  for (const KeyCase& c : kKeys) {
    const std::string word = c.word;
    MetaphoneKey<std::uint8_t> p, a;
    bool given = false;
    ASSERT_TRUE(EncodeDoubleMetaphoneInPlace(reinterpret_cast<const std::uint8_t*>(word.data()),
                                             word.size(), p, a, given));
    if (word == "JOSE") {
      EXPECT_EQ(Text(p), "JS");
      EXPECT_EQ(Text(a), "HS");
      EXPECT_TRUE(given);
    } else {
      EXPECT_EQ(Text(p), c.primary) << word;
      EXPECT_EQ(Text(a), c.alternate) << word;
    }
  }
  MetaphoneKey<std::uint16_t> p, a;
  bool given = false;
  // Here the space after JOSE is part of the text, so reading in place gives HS, as the encoder
  // object does for JOSE alone.
  const auto w = Units<std::uint16_t>("JOSE LUIS");
  EncodeDoubleMetaphoneInPlace(w.data(), w.size(), p, a, given);
  EXPECT_EQ(Text(p), "HS LS");
}

TEST(DoubleMetaphoneEncoder, WordIsCutAt63Characters) {
  DoubleMetaphoneEncoder8 e;
  const std::string a62(62, 'A');
  // B is the 63rd character and still adds its P to the key.
  std::string w = a62 + "B";
  e.Encode(reinterpret_cast<const std::uint8_t*>(w.data()), w.size());
  EXPECT_EQ(Text(e.Primary()), "AP");
  // One more A moves B to place 64, where the copy no longer includes it, and only A remains.
  w = std::string(63, 'A') + "B";
  e.Encode(reinterpret_cast<const std::uint8_t*>(w.data()), w.size());
  EXPECT_EQ(Text(e.Primary()), "A");
  // Read in place, the 64th character counts.
  MetaphoneKey<std::uint8_t> p, a;
  bool given = false;
  EncodeDoubleMetaphoneInPlace(reinterpret_cast<const std::uint8_t*>(w.data()), w.size(), p, a,
                               given);
  EXPECT_EQ(Text(p), "AP");
}

// Two expected levels are kept for each pair of words because the ways of encoding can disagree.
struct CompareCase {
  const char* a;
  const char* b;
  int raw;
  int inPlace;
};

// Level 4 means equal primary keys, 3 a primary equal to the other word's alternate, and 1 no
// agreement. SMITH (SM@, XMT) and SCHMIDT (XMT, SMT) meet at XMT, which gives 3. JOSE and HOSE
// drop from 4 to 3 in place, since the primary of JOSE is then JS and only its alternate HS
// matches.
TEST(DoubleMetaphoneEncoder, CompareLevels) {
  const CompareCase cases[] = {
      {"SMITH", "SCHMIDT", 3, 3},   {"SNIDER", "SCHNEIDER", 3, 3}, {"ROGIER", "ROGER", 2, 2},
      {"CATHERINE", "KATHRYN", 4, 4}, {"STEPHEN", "STEVEN", 4, 4}, {"GEORGE", "JORGE", 4, 4},
      {"ZHAO", "JAO", 4, 4},         {"JOSE", "HOSE", 4, 3},        {"H", "W", 4, 1},
      {"H", "B", 3, 1},              {"", "SMITH", 1, 1},
  };
  for (const CompareCase& c : cases) {
    const auto a8 = Units<std::uint8_t>(c.a), b8 = Units<std::uint8_t>(c.b);
    const auto a16 = Units<std::uint16_t>(c.a), b16 = Units<std::uint16_t>(c.b);
    // Both widths must give the same level, so a difference between them points to the handling of
    // units, not to the sound rules.
    DoubleMetaphoneEncoder8 e8;
    DoubleMetaphoneEncoder16 e16;
    EXPECT_EQ(e8.Compare(a8.data(), a8.size(), b8.data(), b8.size()), c.raw) << c.a << "/" << c.b;
    EXPECT_EQ(e16.Compare(a16.data(), a16.size(), b16.data(), b16.size()), c.raw)
        << c.a << "/" << c.b;
    EXPECT_EQ(CompareDoubleMetaphoneInPlace(a8.data(), a8.size(), b8.data(), b8.size()),
              c.inPlace)
        << c.a << "/" << c.b;
    EXPECT_EQ(CompareDoubleMetaphoneInPlace(a16.data(), a16.size(), b16.data(), b16.size()),
              c.inPlace)
        << c.a << "/" << c.b;
  }
}

TEST(DoubleMetaphoneEncoder, WideUnitAboveFFStopsEncoding) {
  std::vector<std::uint16_t> w = Units<std::uint16_t>("SMITH");
  // The unit goes in after SM. Cut to eight bits, 0x0130 would be the digit 0, and digits pass
  // into a key as in SM1TH, so the failure shows that the full width is tested.
  w.insert(w.begin() + 2, 0x0130);
  DoubleMetaphoneEncoder16 e;
  EXPECT_FALSE(e.Encode(w.data(), w.size()));
  EXPECT_EQ(Text(e.Primary()), "SM");  // built before the wide unit
  const auto smith = Units<std::uint16_t>("SMITH");
  // A failed encoding counts as no agreement, even though the keys built so far are still there.
  EXPECT_EQ(e.Compare(w.data(), w.size(), smith.data(), smith.size()), 1);
  // In place the keys built before the failure are compared: SM/XM against
  // SM@/XMT agree nowhere.
  EXPECT_EQ(CompareDoubleMetaphoneInPlace(w.data(), w.size(), smith.data(), smith.size()), 1);
  // The low 16 bits of 0x10000 are zero, so this also catches a check made on a shortened unit.
  std::vector<std::uint32_t> w32 = {'S', 'M', 0x10000};
  MetaphoneKey<std::uint32_t> p, a;
  bool given = false;
  EXPECT_FALSE(EncodeDoubleMetaphoneInPlace(w32.data(), w32.size(), p, a, given));
  EXPECT_EQ(Text(p), "SM");
  EXPECT_EQ(Text(a), "XM");  // not emptied on failure
}

TEST(DoubleMetaphoneEncoder, KeyBufferSelection) {
  DoubleMetaphoneEncoder8 e;
  std::uint8_t p[9], a[9], small[8];
  // Selection 1 writes to the caller's arrays, which must stay alive while the encoder uses them.
  // Nine places hold an eight-unit key such as HPTPNFST and the zero at which Text stops.
  EXPECT_TRUE(e.SetKeyBuffers(1, p, 9, a, 9));
  const auto w = Units<std::uint8_t>("SMITH");
  e.Encode(w.data(), w.size());
  EXPECT_EQ(Text(p), "SM@");
  EXPECT_EQ(Text(a), "XMT");
  // Each buffer is checked by itself: one place too few for the alternate, or a null primary,
  // refuses the whole selection.
  EXPECT_FALSE(e.SetKeyBuffers(1, p, 9, small, 8));
  EXPECT_FALSE(e.SetKeyBuffers(1, nullptr, 9, a, 9));
  // Without any selection the inline keys are used.
  DoubleMetaphoneEncoder8 fresh;
  EXPECT_TRUE(fresh.Encode(w.data(), w.size()));
  EXPECT_EQ(Text(fresh.Primary()), "SM@");
}

}  // namespace
}  // namespace QV
