// Thai romanisation, pass 16 with a non-zero argument (see
// ThaiRomanization.h).

#include "text/passes/ThaiRomanization.h"

#include <algorithm>
#include <cstdint>

#include "text/passes/RomanizationOutput.h"
#include "text/UniString.h"

namespace QV {

namespace {

// The Thai units that the rules name.
enum : char16_t {
  // The values rise in code point order without a gap inside the consonant, vowel and digit
  // ranges. IsConsonant, IsThai, IsMark, the value table and the digit conversion all compare or
  // subtract these constants, so the values may not be rearranged.
  kKoKai = 0x0E01,         // ก
  kKhoKhai = 0x0E02,       // ข
  kKhoRakhang = 0x0E06,    // ฆ (last of ข ฃ ค ฅ ฆ)
  kNgoNgu = 0x0E07,        // ง
  kChoChan = 0x0E08,       // จ
  kChoChing = 0x0E09,      // ฉ
  kChoChang = 0x0E0A,      // ช
  kSoSo = 0x0E0B,          // ซ
  kChoChoe = 0x0E0C,       // ฌ
  kYoYing = 0x0E0D,        // ญ
  kDoChada = 0x0E0E,       // ฎ
  kToPatak = 0x0E0F,       // ฏ
  kThoThan = 0x0E10,       // ฐ
  kThoMontho = 0x0E11,     // ฑ
  kThoPhuthao = 0x0E12,    // ฒ
  kNoNen = 0x0E13,         // ณ
  kDoDek = 0x0E14,         // ด
  kToTao = 0x0E15,         // ต
  kThoThung = 0x0E16,      // ถ
  kThoThahan = 0x0E17,     // ท
  kThoThong = 0x0E18,      // ธ
  kNoNu = 0x0E19,          // น
  kBoBaimai = 0x0E1A,      // บ
  kPoPla = 0x0E1B,         // ป
  kPhoPhung = 0x0E1C,      // ผ
  kFoFa = 0x0E1D,          // ฝ
  kPhoPhan = 0x0E1E,       // พ
  kFoFan = 0x0E1F,         // ฟ
  kPhoSamphao = 0x0E20,    // ภ
  kMoMa = 0x0E21,          // ม
  kYoYak = 0x0E22,         // ย
  kRoRua = 0x0E23,         // ร
  kRue = 0x0E24,           // ฤ
  kLoLing = 0x0E25,        // ล
  kLue = 0x0E26,           // ฦ
  kWoWaen = 0x0E27,        // ว
  kSoSala = 0x0E28,        // ศ
  kSoRusi = 0x0E29,        // ษ
  kSoSuea = 0x0E2A,        // ส
  kHoHip = 0x0E2B,         // ห
  kLoChula = 0x0E2C,       // ฬ
  kOAng = 0x0E2D,          // อ
  kHoNokhuk = 0x0E2E,      // ฮ
  kPaiyannoi = 0x0E2F,     // ฯ
  kSaraA = 0x0E30,         // ะ
  kMaiHanakat = 0x0E31,    // ั
  kSaraAa = 0x0E32,        // า
  kSaraAm = 0x0E33,        // ำ
  kSaraI = 0x0E34,         // ิ
  kSaraIi = 0x0E35,        // ี
  kSaraUe = 0x0E36,        // ึ
  kSaraUee = 0x0E37,       // ื
  kSaraU = 0x0E38,         // ุ
  kSaraUu = 0x0E39,        // ู
  kPhinthu = 0x0E3A,       // ฺ
  kBaht = 0x0E3F,          // ฿
  kSaraE = 0x0E40,         // เ
  kSaraAe = 0x0E41,        // แ
  kSaraO = 0x0E42,         // โ
  kSaraAiMaimuan = 0x0E43,   // ใ
  kSaraAiMaimalai = 0x0E44,  // ไ
  kLakkhangyao = 0x0E45,   // ๅ
  kMaiyamok = 0x0E46,      // ๆ
  kMaitaikhu = 0x0E47,     // ็
  kMaiEk = 0x0E48,         // ่
  kMaiTho = 0x0E49,        // ้
  kMaiTri = 0x0E4A,        // ๊
  kMaiChattawa = 0x0E4B,   // ๋
  kThanthakhat = 0x0E4C,   // ์
  kNikhahit = 0x0E4D,      // ํ
  kYamakkan = 0x0E4E,      // ๎
  kFongman = 0x0E4F,       // ๏
  kDigitZero = 0x0E50,     // ๐
  kDigitNine = 0x0E59,     // ๙
  kAngkhankhu = 0x0E5A,    // ๚
  kKhomut = 0x0E5B,        // ๛
};

// The range also takes in ฤ, ฦ and อ, so the rules that ask for "a consonant" accept these three
// as well.
bool IsConsonant(char16_t u) { return u >= kKoKai && u <= kHoNokhuk; }
// The 0 unit lies outside the range, so a look past the end of the text counts as the end of a
// Thai run.
bool IsThai(char16_t u) { return u >= kKoKai && u <= kKhomut; }
// Only signs set above or below a consonant count here. ะ, า and ำ stand in the line and are left
// out.
bool IsMark(char16_t u) {
  return u == kMaiHanakat || (u >= kSaraI && u <= kPhinthu) || (u >= kMaitaikhu && u <= kYamakkan);
}

// The value of each consonant ก-ฮ at the start of a syllable and at its end
// ("-" is written as it stands).
struct ConsonantValue {
  const char* initial;
  const char* final;
};

// Indexed by the distance from ก, so each entry must stay in code point order; a missing or extra
// one would shift the values of every consonant after it.
constexpr ConsonantValue kConsonantValues[kHoNokhuk - kKoKai + 1] = {
    {"k", "k"},    {"kh", "k"},  {"kh", "k"},  {"kh", "k"},  {"kh", "k"},  {"kh", "k"},  // ก-ฆ
    {"ng", "ng"},  {"ch", "t"},  {"ch", "-"},  {"ch", "t"},  {"s", "t"},   {"ch", "-"},  // ง-ฌ
    {"y", "n"},    {"d", "t"},   {"t", "t"},   {"th", "t"},  {"th", "t"},  {"th", "t"},  // ญ-ฒ
    {"n", "n"},    {"d", "t"},   {"t", "t"},   {"th", "t"},  {"th", "t"},  {"th", "t"},  // ณ-ธ
    {"n", "n"},    {"b", "p"},   {"p", "p"},   {"ph", "-"},  {"f", "-"},   {"ph", "p"},  // น-พ
    {"f", "p"},    {"ph", "p"},  {"m", "m"},   {"y", "-"},   {"r", "n"},   {"rue", "-"}, // ฟ-ฤ
    {"l", "n"},    {"lue", "-"}, {"w", "-"},   {"s", "t"},   {"s", "t"},   {"s", "t"},   // ล-ส
    {"h", "-"},    {"l", "n"},   {"h", "-"},   {"-", "-"},                               // ห-ฮ
};

// ThaiConsonantValue: the value of a consonant at the start of a syllable
// or at its end; the empty text for a non-consonant, which has no value.
const char* ThaiConsonantValue(char16_t u, bool final) {
  // The test comes before the subtraction and keeps the index inside the table. The empty text it
  // returns writes nothing when passed to PutAscii.
  if (!IsConsonant(u)) return "";
  const ConsonantValue& value = kConsonantValues[u - kKoKai];
  return final ? value.final : value.initial;
}
// V(x): the initial value of x.
const char* V(char16_t u) { return ThaiConsonantValue(u, false); }

// The place of a unit within its run of adjacent Thai units, not within a syllable.
enum class Position { kInitial, kMiddle, kFinal };

// One step of the romanisation: the unit c under the cursor, the units after
// it, the last unit the previous Thai step took (p) and the position class.
class ThaiStep {
 public:
  // Here n is the end of the readable text and i must be below it, because c is read without a
  // check. The input is only pointed to and must outlive the step.
  ThaiStep(const char16_t* in, std::uint32_t n, std::uint32_t i, char16_t previous,
           RomanizationOutput& out)
      : m_in(in), m_n(n), m_i(i), m_p(previous), m_out(out) {
    // The initial test goes first, so a Thai unit standing alone is kInitial and never kFinal: a
    // lone จ gives "ch", not "t".
    m_position = (i == 0 || !IsThai(in[i - 1])) ? Position::kInitial
                 : !IsThai(U(1))                ? Position::kFinal
                                                : Position::kMiddle;
  }

  // The spacing rule: a space between certain letters of two words.
  void ApplySpacing() {
    const char16_t c = m_in[m_i];
    // Besides writing the space, this replaces the previous unit, so AfterConsonant and the rules
    // that test m_p no longer see the ง before the space.
    if (m_p == kNgoNgu && (c == kRoRua || c == kSaraAiMaimuan || c == kNgoNgu)) {
      m_out.Put(u' ');
      m_p = u' ';
    } else if ((m_p == kNoNu && c == kSaraAe) || (m_p == kMoMa && c == kThoThong)) {
      m_out.Put(u' ');
    } else if (m_p == kRoRua && c == kPoPla) {
      m_out.Put(u' ');
      m_p = u' ';
    }
  }

  // Writes the romanisation of c; returns the number of units taken.
  std::uint32_t Romanize();

 private:
  // Lookahead that gives 0 from the end of the text on. 0 is neither Thai nor a consonant nor
  // equal to a named unit, so the rules can test several units ahead without checking bounds.
  char16_t U(std::uint32_t k) const { return m_i + k < m_n ? m_in[m_i + k] : char16_t{0}; }
  bool Initial() const { return m_position == Position::kInitial; }
  bool Final() const { return m_position == Position::kFinal; }
  // Looks at the last unit taken, which may be a vowel or a tone mark. In that case the answer is
  // false even if a consonant stands just before the mark.
  bool AfterConsonant() const { return IsConsonant(m_p); }
  // Writes the letters and passes back the number of input units they stand for, which is how a
  // rule swallows the units it has already expressed. The count does not depend on whether the
  // limit cut the letters short.
  std::uint32_t W(const char* letters, std::uint32_t taken = 1) {
    m_out.PutAscii(letters);
    return taken;
  }
  // Two parts let a rule write a consonant's value before the sound of a vowel that stands ahead
  // of it in the text.
  std::uint32_t W2(const char* a, const char* b, std::uint32_t taken) {
    m_out.PutAscii(a);
    m_out.PutAscii(b);
    return taken;
  }
  std::uint32_t W3(const char* a, const char* b, const char* c, std::uint32_t taken) {
    m_out.PutAscii(a);
    m_out.PutAscii(b);
    m_out.PutAscii(c);
    return taken;
  }

  std::uint32_t KoKai();
  std::uint32_t ChoChan();
  std::uint32_t ThoThahan();
  std::uint32_t NoNu();
  std::uint32_t PhoPhan();
  std::uint32_t RoRua();
  std::uint32_t Rue();
  std::uint32_t WoWaen();
  std::uint32_t SoSuea();
  std::uint32_t HoHip();
  std::uint32_t OAng();
  // For this and the next four methods v is the initial value of U(1), which Romanize has already
  // found to be a consonant. Their counts therefore include both the vowel sign and that
  // consonant.
  std::uint32_t SaraE(const char* v);
  std::uint32_t SaraAe(const char* v);
  std::uint32_t SaraO(const char* v);
  std::uint32_t SaraAiMaimuan(const char* v);
  std::uint32_t SaraAiMaimalai(const char* v);
  std::uint32_t Vowel(char16_t c);

  const char16_t* m_in;
  std::uint32_t m_n;
  std::uint32_t m_i;
  // Set from the caller's previous unit, and changed only by ApplySpacing.
  char16_t m_p;
  RomanizationOutput& m_out;
  Position m_position;
};

std::uint32_t ThaiStep::KoKai() {
  // With ์ two units on, the letter between is silent and is taken along with the mark. In ศุกร์
  // the ก step takes ก, ร and ์ and writes "k", giving "suk".
  const std::uint32_t taken = U(2) == kThanthakhat ? 3 : 1;
  W("k");
  if (!Final()) {
    const char16_t u1 = U(1);
    if (u1 == kDoChada || u1 == kToPatak || u1 == kMaitaikhu) {
      W("o");
    } else if (u1 == kSaraE && U(2) == kRoRua) {
      W("a");
    } else if (m_p == kThanthakhat && u1 == kRoRua) {
      W("o");
    }
  }
  return taken;
}

std::uint32_t ThaiStep::ChoChan() {
  const char16_t u1 = U(1);
  if (Final()) return W("t");
  if (u1 == kPhoPhan && !Initial()) return W("t");
  // Before a further consonant the whole จริ is taken: จริง gives "chi" and then "ng". Otherwise
  // only จ is taken, and ร and ิ get steps of their own.
  if (u1 == kRoRua && U(2) == kSaraI) return IsConsonant(U(3)) ? W("chi", 3) : W("cha");
  if (IsConsonant(u1) && u1 != kOAng && u1 != kBoBaimai) return W("cho");
  return W("ch");
}

std::uint32_t ThaiStep::ThoThahan() {
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  const char16_t u3 = U(3);
  if (u1 == kRoRua) {
    // A silenced ทร์ is taken without writing anything. NoNu has a matching rule for the น before
    // it, so จันทร์ gives "chan".
    if (u2 == kThanthakhat) return 3;
    if (u2 == kSaraI && u3 == kThanthakhat) return W(Initial() && IsThai(U(4)) ? "s" : "t", 4);
    if (u2 != kSaraI && Initial() && !IsThai(u2)) return W("thon", 2);
    if (u2 == kSaraAa && !IsThai(u3)) return W("thra", 3);
    if (u2 == kMoMa) return W("tho");
    // The remaining ทร pairs are read as one sound. In ทราย this writes "s" for two units, and the
    // า step then writes "ai", giving "sai".
    return W(Initial() ? "s" : "t", 2);
  }
  // A consonant silenced through ิ and ์ is taken together with ท. In ฤทธิ์, Rue gives "ri" and
  // this rule gives "t" for the last four units.
  if (IsConsonant(u1) && u2 == kSaraI && u3 == kThanthakhat) {
    if (!IsThai(U(4)) || u1 == kSoSuea) return W("t", 4);
    return W(u1 == kSoSala ? "tho" : "th", 4);
  }
  if (Final()) return W("t");
  if (u1 == kSoSuea) return W("t");
  return W(u1 == kSoSala ? "tho" : "th");
}

std::uint32_t ThaiStep::NoNu() {
  const char16_t u1 = U(1);
  // Must come before the consonant rule below, which would write "no" for the น of จันทร์.
  if (U(3) == kThanthakhat) return W("n");
  if (m_p == kKhoKhai && u1 == kNgoNgu) return W("nae");
  // At the end of a run only the first น is taken, and the second adds its own "n": ถนน gives
  // "tha", "no" and "n".
  if (u1 == kNoNu) return IsThai(U(2)) ? W("non", 2) : W("no");
  if (IsConsonant(u1) && u1 != kOAng && u1 != kBoBaimai && u1 != kPhoPhung) return W("no");
  if (u1 == kSaraI) return W(U(2) == kThoThahan ? "nit" : "ni", 2);
  return W("n");
}

std::uint32_t ThaiStep::PhoPhan() {
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  if (IsConsonant(u1) && u2 == kThanthakhat) return W("p", 3);
  if (Final()) return W("p");
  if (u1 == kLoLing) {
    if (u2 != kOAng) return W("ph");
    // In พลอย both พ and ล are taken here, so OAng sees ล as the previous unit and writes "oi",
    // giving "phloi".
    return U(3) == kYoYak ? W("phl", 2) : W("pho");
  }
  if (u1 == kNgoNgu) return W("pho");
  if ((u1 == kNoNu || u1 == kSaraAa) && u2 != kNoNu) return W("pha");
  return W("ph");
}

std::uint32_t ThaiStep::RoRua() {
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  if (u1 == kThanthakhat) return 2;
  // The silenced consonant and its mark are taken with ร. Like the next rule, this one supplies an
  // unwritten "o" after พ: พร gives "ph" and then "on".
  if (IsConsonant(u1) && u2 == kThanthakhat) return W(m_p == kPhoPhan ? "on" : "n", 3);
  if (Final()) return W(m_p == kPhoPhan ? "on" : "n");
  if (u1 == kRoRua) {
    if (u2 == kPhoPhan) return W(U(3) == kSaraAa ? "an" : "a", 2);
    // The doubled ร stands for the vowel and the closing "n", and the silenced consonant goes with
    // it. The last four units of สวรรค์ give "an", and the whole word "sawan".
    if (IsConsonant(u2) && U(3) == kThanthakhat) return W("an", 4);
    if (u2 == kHoHip) return W("an", 2);
  }
  // Has to precede the next rule, which also accepts ม and would write "ro".
  if (u1 == kMoMa && u2 == kSaraAa) return W("ra");
  if (u1 == kDoDek || u1 == kMoMa || u1 == kSoSuea) return W("ro");
  return W("r");
}

std::uint32_t ThaiStep::Rue() {
  if (Final()) return W("-");
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  // A following ๅ only lengthens the vowel and is taken without letters of its own: ฤๅษี gives
  // "rue" and then "si".
  const std::uint32_t taken = u1 == kLakkhangyao ? 2 : 1;
  if (u2 != kSaraIi) {
    if (u1 == kSoRusi || u1 == kToTao || u2 == kSaraI || U(3) == kSaraI) return W("ri", taken);
    if (IsConsonant(u1)) return W("roe", taken);
  }
  return W("rue", taken);
}

std::uint32_t ThaiStep::WoWaen() {
  const char16_t u1 = U(1);
  if (u1 == kThanthakhat) return 2;
  // After a consonant ว acts as a vowel, and the closing consonant is taken with it: รวม gives "r"
  // and then "uam".
  if (AfterConsonant()) {
    if (u1 == kYoYak) return W("uai", 2);
    if (u1 == kMoMa) return W("uam", 2);
    if (u1 == kNoNu) return W("uan", 2);
  }
  // Here the closing consonant is left for the next step, so ดวง gives "d", "ua" and "ng".
  if (u1 == kNgoNgu || u1 == kBoBaimai) return W("ua");
  if (m_p == kToPatak && u1 == kToPatak) return W("ua", 2);
  return W("w");
}

std::uint32_t ThaiStep::SoSuea() {
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  if (Final()) return W("t");
  if (u1 == kWoWaen) return W("sa");
  if (u1 == kRoRua) {
    // Before พ only ส is taken, because RoRua has its own rule for รรพ: สรรพ gives "s", "a" and
    // "p". Elsewhere all of สรร becomes "san".
    if (u2 == kRoRua) return U(3) == kPhoPhan ? W("s") : W("san", 3);
    if (u2 == kMaiTho && U(3) == kSaraAa) return W("sa", 4);
    return W("sa");
  }
  if (!IsConsonant(u1)) {
    const bool shortVowel =
        u1 == kSaraA || u1 == kMaiHanakat || u1 == kSaraAa || u1 == kSaraAm;
    return W(!IsConsonant(u2) || shortVowel ? "s" : "sa");
  }
  if (u2 == kRoRua) return W("s");
  if (u1 == kNgoNgu) return W(IsConsonant(u2) ? "so" : "sa");
  return W(m_p == kThoThahan && u1 == kMoMa ? "so" : "sa");
}

std::uint32_t ThaiStep::HoHip() {
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  const char16_t u3 = U(3);
  // Before another consonant ห is not sounded, so these rules write that consonant's value and no
  // "h": หน้า gives "na" and หนู gives "nu".
  if (IsConsonant(u1)) {
    if (u2 == kMaiTho && u3 == kSaraAa) return W2(V(u1), "a", 4);
    if (u2 == kSaraUu) return W2(V(u1), "u", 3);
    if (u2 == kSaraUe) return W2(V(u1), "ue", 3);
    if (u2 == kSaraIi) return W2(V(u1), "i", 3);
    if (u2 == kSaraI) return W2(V(u1), "o", 3);
  }
  const bool vowelAfter = u2 == kMaiTho || u2 == kSaraUu || u2 == kSaraUe || u2 == kSaraIi ||
                          u2 == kSaraI;
  // Set for หรื without a following อ. It skips the two rules below and goes straight to the last
  // return.
  bool toLastStep = false;
  if (!vowelAfter) {
    if (u1 == kRoRua && u2 == kSaraUee) {
      if (u3 == kOAng) return W("rue", 4);
      toLastStep = true;
    } else if (u1 == kNgoNgu && u2 == kMaiEk) {
      return W("ng", 3);
    }
  }
  if (!toLastStep) {
    if (IsConsonant(u1) && u2 == kMaiHanakat) return W2(V(u1), "a", 3);
    // Before ม, ย and น an initial ห is taken silently, and the next step writes the consonant:
    // หมอ gives "m" and "o".
    if (Initial()) return (u1 == kMoMa || u1 == kYoYak || u1 == kNoNu) ? 1 : W("h");
  }
  return W(Final() ? "-" : "h");
}

std::uint32_t ThaiStep::OAng() {
  const char16_t u1 = U(1);
  // อย is "oi" after a consonant or at the end of a run. Otherwise อ is silent and ย is left to
  // its own step, so อยู่ gives "yu".
  if (u1 == kYoYak) return AfterConsonant() || !IsThai(U(2)) ? W("oi", 2) : 1;
  if (u1 == kSaraAa) return W("a", 2);
  if (u1 == kDoDek) return W("a");
  if (Initial()) {
    if (u1 == kPhoSamphao) return W("a");
    if (u1 == kMaiEk && U(2) == kSaraAa && U(3) == kWoWaen) return W("ao", 4);
    if (u1 == kNgoNgu) return W("o");
    return 1;
  }
  // After a consonant อ is a vowel. Elsewhere it merely carries the vowel that follows, so it is
  // taken without output.
  return AfterConsonant() ? W("o") : 1;
}

std::uint32_t ThaiStep::SaraE(const char* v) {
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  const char16_t u3 = U(3);
  const char16_t u4 = U(4);
  const char16_t u5 = U(5);
  // The rules run from specific to general, and the first match wins. Longer patterns must stay
  // ahead of their shorter forms: เ-าะ has to be tested before เ-า, or เกาะ would read as "kao"
  // with ะ left over.
  if ((u2 == kMaiTho || u2 == kMaiEk) && u3 == kSaraAa) return W2(v, "ao", 4);
  if (u2 == kYoYak) return W2(v, "oei", 3);
  if (u2 == kSaraAa && u3 == kSaraA) return W2(v, "o", 4);
  if (u1 == kChoChan) return W2(v, "a", 2);
  if (u2 == kSaraIi) {
    // All six units of เดี่ยว match here and give "diao", with the tone mark taken silently.
    if ((u3 == kMaiEk || u3 == kMaiTho) && u4 == kYoYak && u5 == kWoWaen) return W2(v, "iao", 6);
    if (u3 == kYoYak) {
      if (u4 == kWoWaen) return W2(v, "iao", 5);
      if (u4 == kSaraA) return W2(v, "ia", 5);
      return W2(v, "ia", 4);
    }
  }
  if (u2 == kSaraUee) {
    if (u3 == kOAng && u4 == kYoYak) return W2(v, "ueai", 5);
    // Must precede the next rule, which would also match and leave ย behind.
    if (u3 == kMaiTho && u4 == kOAng && u5 == kYoYak) return W2(v, "ueai", 6);
    if ((u3 == kMaiEk || u3 == kMaiTho) && u4 == kOAng) return W2(v, "uea", 5);
    if (u3 == kOAng) return W2(v, "uea", u4 == kSaraA ? 5 : 4);
  }
  if (IsConsonant(u2) && u3 == kSaraUee && u4 == kMaiEk && u5 == kOAng) {
    return W3(v, V(u2), "uea", 6);
  }
  if (u2 == kWoWaen) return W2(v, "eo", 3);
  if (u2 == kSaraAa) return W2(v, "ao", 3);
  if (u2 == kOAng) {
    if (u3 == kSaraA) return W2(v, "oe", 4);
    if (u1 == kHoHip && u3 == kSaraI) return W2(V(u2), "oe", 4);
    return W2(v, "oe", 3);
  }
  if (u2 == kMaitaikhu && u3 == kWoWaen) return W2(v, "eo", 4);
  if (u1 == kHoHip && IsConsonant(u2) && u3 == kSaraI) return W2(V(u2), "oe", 4);
  if (u2 == kSaraI) return W2(v, "oe", 3);
  if (u2 == kSaraA) return W2(v, "e", 3);
  if (u1 == kPoPla && u2 == kRoRua) return W2(v, V(u2), 3);
  // ร or ล is read as the second letter of a cluster, so the vowel follows both: เพลง gives "phle"
  // and then "ng".
  if (u2 == kRoRua || u2 == kLoLing) return W3(v, V(u2), "e", 3);
  if (u2 == kMaitaikhu) return W2(v, "e", 3);
  // Only the vowel sign and its consonant are taken. A tone mark or other sign after them gets its
  // own step.
  if (!IsConsonant(u2)) return W2(v, "e", 2);
  // The closing consonant has its final value only when the Thai run ends after it: เลข gives
  // "lek", but with another Thai unit following it gives "lekh".
  return W3(v, "e", ThaiConsonantValue(u2, !IsThai(u3)), 3);
}

std::uint32_t ThaiStep::SaraAe(const char* v) {
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  const char16_t u3 = U(3);
  if (IsConsonant(u2) && u3 == kMaitaikhu && U(4) == kWoWaen) return W3(v, V(u2), "aeo", 5);
  if (IsMark(u2) && u3 == kWoWaen) return W2(v, "aeo", 4);
  // Comes before the general ว rule because ขว is a cluster: แขวง gives "khwae" and "ng", while
  // the ว of แมว closes the syllable as "maeo".
  if (u1 == kKhoKhai && u2 == kWoWaen) return W3(v, V(u2), "ae", 3);
  if (u2 == kWoWaen) return W2(v, "aeo", 3);
  if (u2 == kSaraA || u2 == kMaiEk) return W2(v, "ae", 3);
  if (u1 == kHoHip) return IsConsonant(u2) ? W2(V(u2), "ae", 3) : W2("h", "ae", 2);
  if (u1 == kKhoKhai && u2 == kNoNu) return W2(v, "a", 2);
  return W2(v, "ae", 2);
}

std::uint32_t ThaiStep::SaraO(const char* v) {
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  const char16_t u3 = U(3);
  if (u2 == kYoYak) return W2(v, "oi", 3);
  if (u2 == kSaraA) return W2(v, "o", 3);
  if (IsMark(u2) && u3 == kSaraA) return W2(v, "o", 4);
  // Supplies the unwritten vowel between the two consonants, so โขนง becomes "khanong".
  if (u1 == kKhoKhai && u2 == kNoNu && u3 == kNgoNgu) return W3(v, "ano", V(u3), 4);
  if (u1 == kThoThahan && u2 == kRoRua) return W2(v, "o", 3);
  return W2(v, "o", 2);
}

std::uint32_t ThaiStep::SaraAiMaimuan(const char* v) {
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  if (u2 == kRoRua) return W2(v, "rai", 3);
  if (u1 == kHoHip) {
    // The silent ห is passed over and the tone mark taken along: ใหญ่ gives "yai" from four units.
    if (IsConsonant(u2) && U(3) == kMaiEk) return W2(V(u2), "ai", 4);
    return W2(v, "ai", u2 == kMaiEk ? 3 : 2);
  }
  if (u2 == kMaiEk) return W2(v, "ai", 3);
  return W2(v, "ai", 2);
}

std::uint32_t ThaiStep::SaraAiMaimalai(const char* v) {
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  if (u2 == kMaiEk || u2 == kYoYak) return W2(v, "ai", 3);
  if (u1 == kHoHip) return IsConsonant(u2) ? W2(V(u2), "ai", 3) : W2(v, "ai", 2);
  if (u1 == kSoSo && u2 == kRoRua && U(3) == kMaiTho) return W2(v, "ai", 4);
  return W2(v, "ai", 2);
}

// The vowel signs, marks, digits and signs.
std::uint32_t ThaiStep::Vowel(char16_t c) {
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  // Several signs below give "?" when no consonant was the last unit taken, since they then have
  // nothing to attach to.
  const bool after = AfterConsonant();
  switch (c) {
    case kSaraA:
      return W("a");
    case kMaiHanakat:
      if (u1 == kYoYak) return after ? W("ai", 2) : W("a");
      // ัว is one vowel, and a following ะ is taken with it: ตัว gives "t" and then "ua".
      if (u1 == kWoWaen) return after ? W("ua", u2 == kSaraA ? 3 : 2) : W("a");
      if (u1 == kYoYing && IsConsonant(u2)) return W("an");
      return W("a");
    case kSaraAa:
      if (after && u1 == kWoWaen) return W("ao", 2);
      if (after && u1 == kYoYak) return W("ai", 2);
      if (IsConsonant(u1) && u2 == kRoRua) return W2(V(u1), "on", 3);
      return W("a");
    case kSaraAm:
      return W("am");
    case kSaraI:
      if (u1 == kWoWaen) return after ? W("io", 2) : W("?");
      if (u1 == kYoYing) return W("oe");
      if (u1 == kMaiTho && u2 == kWoWaen) return after ? W("io", 3) : W("?");
      if (u1 == kMaiEk) {
        if (!after) return W("?");
        return u2 == kWoWaen ? W("io", 3) : W("i", 2);
      }
      return W(after ? "i" : "?");
    case kSaraIi:
      if (u1 == kYoYak) {
        if (u2 == kThanthakhat) return W("i", 3);
        return W(IsThai(u2) ? "ia" : "iya", 2);
      }
      return W(after ? "i" : "?");
    case kSaraUe:
    case kSaraUee:
      return W(after ? "ue" : "?");
    case kSaraU:
      if (u1 == kMaiTho) return after ? W("u", 2) : W("?");
      if (u1 == kYoYak) return after ? W("ui", 2) : W("?");
      if (u1 == kMaiEk && IsConsonant(u2)) return W("ui", 3);
      if (u1 == kLoLing) return W("un", 2);
      return W(after ? "u" : "?");
    case kSaraUu:
      return W(after ? "u" : "?");
    case kLakkhangyao:
    case kMaiyamok:
    case kMaiChattawa:
    case kNikhahit:
    case kYamakkan:
    case kFongman:
      return W("~");
    // The vowel after a tone mark is handled here because on the next step the mark would be the
    // previous unit and AfterConsonant would fail. Left to itself, the อ of พ่อ would be silent;
    // taken here it gives "pho".
    case kMaiEk:
      if (after) {
        if (u1 == kSaraAiMaimalai) return W("ai", 2);
        if (u1 == kSaraAm) return W("am", 2);
        if (u1 == kWoWaen) return W("ua", 2);
        if (u1 == kOAng) return W("o", 2);
      }
      if (u1 == kSaraAa) {
        if (u2 == kWoWaen) return W("o", 3);
        if (after) return W("a", 2);
      }
      return 1;
    case kMaiTho:
      if (u1 == kSaraAa) {
        if (u2 == kWoWaen) return W("ao", 3);
        if (after) return W("a", 2);
      }
      if (after) {
        if (u1 == kSaraAm) return W("am", 2);
        if (u1 == kOAng) return u2 == kYoYak ? W("oi", 3) : W("o", 2);
        if (u1 == kWoWaen && u2 == kYoYak) return W("uai", 3);
        // This rule and the next supply an unwritten "o" between the marked consonant and its
        // closing one: ต้ม gives "tom" and ต้น gives "ton".
        if (u1 == kMoMa) return W("om", 2);
        if (u1 == kNoNu) return W("on", 2);
      }
      return 1;
    case kMaitaikhu:
    case kMaiTri:
    case kThanthakhat:
      return 1;
    default:
      break;
  }
  if (c >= kDigitZero && c <= kDigitNine) {
    // The offset from ๐ is added to the ASCII zero, so ๕ (U+0E55) becomes "5".
    m_out.Put(static_cast<char16_t>(u'0' + (c - kDigitZero)));
    return 1;
  }
  // ฯ, phinthu, the unassigned units, baht, ๚ and ๛.
  return W("?");
}

std::uint32_t ThaiStep::Romanize() {
  const char16_t c = m_in[m_i];
  const char16_t u1 = U(1);
  const char16_t u2 = U(2);
  if (c == kAngkhankhu || c == kKhomut) return W("?");
  if (c >= kSaraE && c <= kSaraAiMaimalai) {
    // With no consonant after it the vowel sign is taken alone, so the five methods below never
    // get an empty v.
    if (!IsConsonant(u1)) return W(c == kSaraE ? "e" : "?");
    const char* v = V(u1);
    switch (c) {
      case kSaraE: return SaraE(v);
      case kSaraAe: return SaraAe(v);
      case kSaraO: return SaraO(v);
      case kSaraAiMaimuan: return SaraAiMaimuan(v);
      default: return SaraAiMaimalai(v);
    }
  }
  if (!IsConsonant(c)) return Vowel(c);
  if (c >= kKhoKhai && c <= kKhoRakhang) {
    if (u1 == kThanthakhat) return 2;
    if (Final()) return W("k");
    // Must precede the next rule, which also matches น. ขนม gives "kha", "no" and "m", while คน
    // gives "kho" and "n".
    if (u1 == kNoNu && u2 == kMoMa) return W("kha");
    if (u1 == kChoChang || u1 == kNoNu) return W("kho");
    return W("kh");
  }
  switch (c) {
    case kKoKai: return KoKai();
    case kNgoNgu: return W("ng");
    case kChoChan: return ChoChan();
    case kChoChing:
    case kChoChoe:
      return W(Final() ? "t" : "ch");
    case kChoChang:
      if (Final()) return W("t");
      if (u1 == kNoNu) return W(u2 == kSaraIi ? "cha" : "cho");
      return W("ch");
    case kSoSo: return W(Final() ? "t" : "s");
    case kYoYing:
      if (Final()) return W("n");
      return W(IsConsonant(u1) ? "ya" : "y");
    case kDoChada: return W(Final() ? "t" : "d");
    case kToPatak: return W("t");
    case kThoThan:
    case kThoPhuthao:
      if (IsConsonant(u1) && u2 == kThanthakhat) return W("t", 3);
      return W(Final() ? "t" : "th");
    case kThoMontho:
      if (Final()) return W("t");
      if (u1 == kSaraI) return W("di", 2);
      return W(IsConsonant(u1) ? "tho" : "th");
    case kNoNen:
      if (u1 == kThanthakhat && !IsThai(u2)) return 2;
      return W("n");
    case kDoDek: return W(Final() || u1 == kDoDek ? "t" : "d");
    case kToTao:
      // ิ is taken without being written, so the last two units of ชาติ give just "t" and the word
      // becomes "chat".
      if (u1 == kSaraI) return W("t", 2);
      return W(IsConsonant(u1) && u1 != kRoRua && u1 != kWoWaen ? "ta" : "t");
    case kThoThung:
      if (Final()) return W("t");
      return W(u1 == kNoNu ? "tha" : "th");
    case kThoThahan: return ThoThahan();
    case kThoThong:
      if (u1 == kThanthakhat) return 2;
      if (Final()) return W("t");
      return W(u1 == kNgoNgu ? "tho" : "th");
    case kNoNu: return NoNu();
    case kBoBaimai:
      if (Final()) return W("p");
      return W(IsConsonant(u1) && (!IsThai(u2) || u1 == kRoRua) ? "bo" : "b");
    case kPoPla: return W(u1 == kToPatak || u1 == kThoThahan ? "pa" : "p");
    case kPhoPhung:
      if (Final()) return W("h");
      return W(u1 == kRoRua ? "pha" : "ph");
    case kFoFa: return W(Final() ? "h" : "f");
    case kPhoPhan: return PhoPhan();
    case kFoFan: return W(Final() ? "p" : "f");
    case kPhoSamphao:
      if (u1 == kThanthakhat) return 2;
      return W(Final() ? "p" : "ph");
    case kMoMa:
      if (Initial() && u1 == kHoHip) return W("ma");
      if (Initial() && IsConsonant(u1) && u1 != kWoWaen) return W("mo");
      return W("m");
    case kYoYak:
      if (Final()) {
        if (m_p == kSaraAa) return W("i");
        return W(m_p == kToTao || m_p == kLoLing ? "ya" : "y");
      }
      return W(m_p == kLoLing ? "ya" : "y");
    case kRoRua: return RoRua();
    case kRue: return Rue();
    case kLoLing:
      if (Final()) return W("n");
      if (m_p == kPhoPhan && u1 == kOAng) return W("n");
      // อ is taken here as the vowel, so ลอง gives "lo" and "ng". The test on ย leaves ลอย to
      // OAng, which writes "oi".
      if (IsConsonant(u1) && u2 != kYoYak) return W("lo", u1 == kOAng ? 2 : 1);
      return W("l");
    case kLue:
      if (Final()) return W("-");
      return W("lue", u1 == kLakkhangyao ? 2 : 1);
    case kWoWaen: return WoWaen();
    case kSoSala:
      if (u1 == kThanthakhat) return 2;
      return W(Final() ? "t" : "s");
    case kSoRusi:
      if (IsConsonant(u1) && u2 == kThanthakhat) return W("t", 3);
      if (Final()) return W("t");
      return u1 == kRoRua ? W("son", 2) : W("s");
    case kSoSuea: return SoSuea();
    case kHoHip: return HoHip();
    case kLoChula: return W(Final() ? "n" : "l");
    case kOAng: return OAng();
    default:  // ฮ
      return W(Final() ? "-" : "h");
  }
}

}  // namespace

int RomanizeThaiPhonetic(UniString& text) {
  const std::uint32_t n = text.GetUnitLength();
  // An empty text is left as it is, and no block is allocated.
  if (n == 0) return 0;
  RomanizationOutput out(text, std::uint64_t{4} * n);
  // Points into the string's own buffer. Output goes to a separate block, so lookahead still reads
  // the original units, but the pointer must not be used after Install.
  const char16_t* in = text.GetUnits();
  // The text ends at its first 0 unit.
  const std::uint32_t end = static_cast<std::uint32_t>(std::find(in, in + n, u'\0') - in);
  // Not reset when other units are copied through, so the first step after them still sees the
  // last Thai unit taken before them.
  char16_t previous = 0;
  std::uint32_t i = 0;
  while (i < end && !out.IsFull()) {
    if (!IsThai(in[i])) {
      out.Put(in[i]);
      ++i;
      continue;
    }
    ThaiStep step(in, end, i, previous, out);
    // Must run before Romanize: the space belongs ahead of the letters, and the changed previous
    // unit affects the rules.
    step.ApplySpacing();
    // At least one unit is taken so that the loop advances, and at most those left, so that i
    // cannot pass the end.
    const std::uint32_t taken = std::clamp<std::uint32_t>(step.Romanize(), 1, end - i);
    i += taken;
    // The last unit the step took, not the one it started on: after เข้า it is า.
    previous = in[i - 1];
  }
  // Units from the first 0 on are not in the result, yet they count in the old length that Install
  // compares with.
  return out.Install();
}

}  // namespace QV
