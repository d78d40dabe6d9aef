/*
 * Holds the German and Spanish letter-rule encoders to tables of words and expected keys, with
 * units of 8, 16 and 32 bits. A word goes through Units into an array of the wanted width, MakeKey
 * encodes it, and Key turns the result back into a string for comparison. The other tests cover
 * the limits of a key, the comparison of two words by their keys, and an encoder object that
 * writes into a buffer supplied by the caller.
 */
#include "match/phonetic/LetterRuleEncoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QV {
namespace {

// The loop reads through unsigned char, so the byte 0xDC stays 0xDC in a wider unit. Sign
// extension would make it a value above 255, and such a unit empties the key.
template <typename Unit>
std::vector<Unit> Units(const std::string& s) {
  std::vector<Unit> u;
  for (unsigned char c : s) u.push_back(c);
  return u;
}

template <typename Encoder, typename Unit>
std::string Key(const std::string& word) {
  const auto u = Units<Unit>(word);
  const auto key = Encoder::MakeKey(u.data(), u.size());
  std::string out;
  for (std::uint64_t i = 0; i < key.count; ++i) out.push_back(static_cast<char>(key.units[i]));
  return out;
}

struct KeyCase {
  const char* word;
  const char* key;
};

// Words are Latin-1 bytes. An umlaut and its two-letter spelling share a key, as both forms of
// MUEHLE give MELE. Outer blanks vanish and an inner run becomes one, so " SEE  WEG " gives "SE
// FEK", yet "H X" keeps a leading blank because H yields no code. The literal "BR\xDC" "CKE" is
// split so that C is not read as another hex digit.
const KeyCase kGermanKeys[] = {
    {"MUEHLE", "MELE"},      {"M\xDCHLE", "MELE"},       {"BRUECKE", "BREKE"},
    {"BR\xDC" "CKE", "BREKE"}, {"STRASSE", "SDRESE"},    {"STRA\xDF" "E", "SDRESE"},
    {"SCHLOSS", "SLUS"},     {"SCHLO\xDF", "SLUS"},      {"STADT", "SDED"},
    {"STATT", "SDED"},       {"HAIN", "EM"},             {"HEIN", "EM"},
    {"JAEGER", "EKER"},      {"J\xC4GER", "EKER"},       {"KOENIG", "KEMEK"},
    {"K\xD6NIG", "KEMEK"},   {"KAEMMERER", "KMERER"},    {"PHILOSOPHENWEG", "FELUSUFMFEK"},
    {"WALDWEG", "FELDFEK"},  {"ALT-STADT", "ELD-SDED"},  {"SCHLOSS-PLATZ", "SLUS-BLES"},
    {"BAHNHOFSTRASSE", "BEMUFSDRESE"}, {"12A", "12E"},   {" SEE  WEG ", "SE FEK"},
    {"AE", "E"},             {"AEL", "L"},               {"MAENNER", "MER"},
    {"UO", "U"},             {"H", ""},                  {"HH", ""},
    {"H ", ""},              {"H X", " S"},              {"   ", ""},
};

// Spellings that sound alike share a key, such as VILLA and BILLA with BJ. A vowel at the start is
// kept, as in "A", while those inside ZAPATO drop out.
const KeyCase kSpanishKeys[] = {
    {"ZAPATO", "SPT"},     {"SAPATO", "SPT"},     {"GENTE", "SNT"},     {"JENTE", "SNT"},
    {"HORNO", "ORN"},      {"ORNO", "ORN"},       {"LLANO", "JN"},      {"YANO", "JN"},
    {"QUESO", "KS"},       {"KESO", "KS"},        {"VILLA", "BJ"},      {"BILLA", "BJ"},
    {"CALLE", "KJ"},       {"CHICO", "SK"},       {"XILOFONO", "SLFN"}, {"AVENIDA", "ABND"},
    {"PSICOLOGO", "SKLG"}, {"HUERTA", "URT"},     {"HIELO", "IL"},      {"YELO", "JL"},
    {"CIENFUEGOS", "SNFGS"}, {"ACCION", "ASN"},   {"ACTO", "AT"},       {"GNOCCHI", "NS"},
    {"ALCALA DE HENARES", "ALKL D ENRS"},         {"PERRO", "PR"},      {"PERO", "PR"},
    {"CANON", "KNN"},      {"ESPA\xD1" "A", "ESP"}, {"H", ""},          {"H ", ""},
    {"HH X", " S"},        {"SC", "SC"},          {"SCH", "S"},         {"A", "A"},
};

TEST(LetterRuleEncoder, GermanKeys) {
  for (const KeyCase& c : kGermanKeys) {
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template arguments.
    EXPECT_EQ((Key<GermanPhoneticEncoder8, std::uint8_t>(c.word)), c.key) << c.word;
    EXPECT_EQ((Key<GermanPhoneticEncoder16, std::uint16_t>(c.word)), c.key) << c.word;
    EXPECT_EQ((Key<GermanPhoneticEncoder32, std::uint32_t>(c.word)), c.key) << c.word;
  }
}

TEST(LetterRuleEncoder, SpanishKeys) {
  for (const KeyCase& c : kSpanishKeys) {
    EXPECT_EQ((Key<SpanishPhoneticEncoder8, std::uint8_t>(c.word)), c.key) << c.word;
    EXPECT_EQ((Key<SpanishPhoneticEncoder16, std::uint16_t>(c.word)), c.key) << c.word;
    EXPECT_EQ((Key<SpanishPhoneticEncoder32, std::uint32_t>(c.word)), c.key) << c.word;
  }
}

TEST(LetterRuleEncoder, KeysStopAt64Codes) {
  // Fifty pairs make 100 letters, and B and A give one code each, so only the limit can bring the
  // key down to 64.
  std::string ba;
  for (int i = 0; i < 50; ++i) ba += "BA";
  const std::string k = Key<GermanPhoneticEncoder8, std::uint8_t>(ba);
  ASSERT_EQ(k.size(), 64u);
  EXPECT_EQ(k.substr(0, 4), "BEBE");
  // Two long words agreeing in their first 64 codes compare equal.
  const auto a = Units<std::uint8_t>(ba + "X"), b = Units<std::uint8_t>(ba + "L");
  GermanPhoneticEncoder8 e;
  EXPECT_EQ(e.Compare(a.data(), a.size(), b.data(), b.size()), 4);

  // Each "BR " gives three codes, so 21 of them fill 63 places. The A of "AB" takes the 64th and
  // its B no longer fits.
  std::string br;
  for (int i = 0; i < 21; ++i) br += "BR ";
  br += "AB";
  const std::string s = Key<SpanishPhoneticEncoder8, std::uint8_t>(br);
  ASSERT_EQ(s.size(), 64u);
  EXPECT_EQ(s.back(), 'A');
}

TEST(LetterRuleEncoder, UnitAbove255EmptiesTheKey) {
  // The unit 0x130 comes last, so the codes already found for A and B must be discarded too.
  const std::vector<std::uint16_t> ab = {'A', 'B', 0x130};
  EXPECT_EQ(SpanishPhoneticEncoder16::MakeKey(ab.data(), ab.size()).count, 0u);
  const std::vector<std::uint32_t> hain = {'H', 'A', 0x1F600, 'N'};
  EXPECT_EQ(GermanPhoneticEncoder32::MakeKey(hain.data(), hain.size()).count, 0u);
  const std::vector<std::uint32_t> plain = {'H', 'A', 'I', 'N'};
  EXPECT_EQ(GermanPhoneticEncoder32::MakeKey(plain.data(), plain.size()).count, 2u);
}

TEST(LetterRuleEncoder, CompareWordsOnForms) {
  // The form points at the literal's own bytes. Literals live as long as the program, so the form
  // stays valid after the lambda returns.
  auto form = [](const char* s) {
    WordForm f = EmptyWordForm;
    f.m_psText = reinterpret_cast<const std::uint8_t*>(s);
    f.m_i32Length = static_cast<std::int32_t>(std::string(s).size());
    return f;
  };
  EXPECT_EQ(GermanPhoneticEncoder8::CompareWords(form("HAIN"), form("HEIN")), 4);
  EXPECT_EQ(GermanPhoneticEncoder8::CompareWords(form("HAIN"), form("HAINE")), 1);
  // H has an empty key, and two empty keys do not count as a match even when the texts are the
  // same.
  EXPECT_EQ(GermanPhoneticEncoder8::CompareWords(form("H"), form("H")), 1);
  EXPECT_EQ(SpanishPhoneticEncoder8::CompareWords(form("VILLA"), form("BILLA")), 4);
  EXPECT_EQ(SpanishPhoneticEncoder8::CompareWords(form("VILLA"), form("")), 1);
}

TEST(LetterRuleEncoder, ObjectForm) {
  GermanPhoneticEncoder8 e;
  // 65 units hold the longest key of 64 codes and its terminating zero, so a size of 64 is
  // refused.
  std::uint8_t buffer[65];
  EXPECT_FALSE(e.SetOutputBuffer(true, buffer, 64, 0, 0));
  EXPECT_EQ(e.Output(), e.Reset());  // the inline buffer stays selected
  EXPECT_FALSE(e.SetOutputBuffer(true, buffer, 65, 1, 0));
  EXPECT_TRUE(e.SetOutputBuffer(true, buffer, 65, 0, 0));
  const auto w = Units<std::uint8_t>("WALDWEG");
  ASSERT_TRUE(e.Encode(w.data(), w.size()));
  // The buffer is read as a C string, so this also shows that Encode ends the key with a zero.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer)), "FELDFEK");
  EXPECT_EQ(e.Count(), 7u);
  EXPECT_FALSE(e.Encode(w.data(), 0));
  EXPECT_FALSE(e.Encode(nullptr, 3));
  const auto hain = Units<std::uint8_t>("HAIN"), hein = Units<std::uint8_t>("HEIN");
  const auto h = Units<std::uint8_t>("H");
  EXPECT_EQ(e.Compare(hain.data(), hain.size(), hein.data(), hein.size()), 4);
  EXPECT_EQ(e.Compare(h.data(), h.size(), h.data(), h.size()), 1);
  EXPECT_EQ(e.Compare(hain.data(), 0, hein.data(), hein.size()), 1);
  SpanishPhoneticEncoder16 s;
  const auto z = Units<std::uint16_t>("ZAPATO"), sa = Units<std::uint16_t>("SAPATO");
  EXPECT_EQ(s.Compare(z.data(), z.size(), sa.data(), sa.size()), 4);
}

}  // namespace
}  // namespace QV
