#include "words/ProcessorWordTables.h"

namespace QV {
namespace ProcessorWordScreens {
namespace {

bool Has(const std::array<std::uint64_t, 4>& bits, std::size_t b) {
  return b < 256 && ((bits[b >> 6] >> (b & 63)) & 1) != 0;
}

bool IsWordByte(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' ||
         u == '#' || u == '$' || u == '%' || u == 0xA7;
}

std::string_view TrimToWord(std::string_view w) {
  if (w.size() == 2 && w[0] == 'C' && (w[1] == '.' || w[1] == '/' || w[1] == '\\')) return w;
  std::size_t b = 0, e = w.size();
  while (b < e && !IsWordByte(w[b])) ++b;
  while (e > b && !IsWordByte(w[e - 1])) --e;
  return w.substr(b, e - b);
}

bool PassesLetters(const Screens& s, std::string_view t) {
  if (t.empty() || !Has(s.firstLetters, static_cast<unsigned char>(t[0]))) return false;
  return t.size() < 2 || Has(s.secondLetters, static_cast<unsigned char>(t[1]));
}

// Longest word handled: longer words cannot match any key (at most 255).
constexpr std::size_t kMaxWord = 255;

}  // namespace

int Find(const Screens& screens, const std::string_view* keys, std::size_t count,
         std::size_t stride, std::string_view word) {
  if (word.empty()) return -1;
  const std::string_view r = TrimToWord(word);
  if (r.size() < screens.minLength || r.size() > screens.maxLength || !Has(screens.lengths, r.size()))
    return -1;
  // Q: the word with its full stops read as blanks. The trim keeps R's
  // length (full stops are not word characters, so R holds none at its ends)
  // only when the word holds no inner full stop; both forms are compared.
  char buffer[kMaxWord];
  const std::size_t n = word.size() < kMaxWord ? word.size() : kMaxWord;
  for (std::size_t i = 0; i < n; ++i) buffer[i] = word[i] == '.' ? ' ' : word[i];
  const std::string_view q = word.size() <= kMaxWord ? TrimToWord(std::string_view(buffer, n))
                                                     : std::string_view();
  if (!PassesLetters(screens, r) && !PassesLetters(screens, q)) return -1;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view key = keys[i * stride];
    if (key == r || key == q) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace ProcessorWordScreens

using std::string_view_literals::operator""sv;

constexpr ProcessorWordSet<16> s_kPassThroughWords({"DEL"sv, "RES"sv, "EXT"sv, "COND"sv, "CARR"sv,
                                                "CAS"sv, "COOP"sv, "CORP"sv, "DEPT"sv,
                                                "GEN DEL"sv, "HOSP"sv, "IND"sv, "SEC"sv,
                                                "TERR"sv, "CIRS"sv, "SITE"sv});
// "CAMBRIGE" stands as the reference data spells it.
constexpr ProcessorWordSet<5> s_kNoSplitWords(
    {"BROADWAY"sv, "CAMBRIGE"sv, "CAMBRIDGE"sv, "HIGHWAY"sv, "KINGSMILL"sv});
constexpr ProcessorWordSet<24> s_kSpanishStreetTypes(
    {"AVE"sv, "AVENIDA"sv, "CLL"sv, "CALLE"sv, "CMT"sv, "CAMINITO"sv, "CAM"sv, "CAMINO"sv,
     "CER"sv, "CERRADA"sv, "CIR"sv, "CIRCULO"sv, "ENT"sv, "ENTRADA"sv, "PSO"sv, "PASEO"sv,
     "PLA"sv, "PLACITA"sv, "RCH"sv, "RANCHO"sv, "VER"sv, "VEREDA"sv, "VIS"sv, "VISTA"sv});
// "CREEKK" stands as the reference data spells it.
constexpr ProcessorWordSet<8> s_kStreetTypeWords(
    {"VD"sv, "PK"sv, "WAY"sv, "TER"sv, "BLVD"sv, "TPKE"sv, "CREEKK"sv, "EXT"sv});
constexpr ProcessorWordSet<34> s_kUnitWords(
    {"#"sv,    "APT"sv,   "APTS"sv,  "APARTMENT"sv, "BLDG"sv,  "BUILDING"sv, "BSMT"sv,
     "DEPT"sv, "DEPARTMENT"sv, "FL"sv, "FRNT"sv,    "HANGER"sv, "HNGR"sv,    "LOT"sv,
     "LOWR"sv, "LOWER"sv, "LBBY"sv,  "PH"sv,        "PIER"sv,  "OFC"sv,      "OFFICE"sv,
     "REAR"sv, "RM"sv,    "STE"sv,   "SPC"sv,       "STOP"sv,  "SUITE"sv,    "SLIP"sv,
     "SIDE"sv, "TRLR"sv,  "TRAILER"sv, "UNIT"sv,    "UPPER"sv, "UPPR"sv});
constexpr ProcessorWordMap<2> s_kCommonsLongToShort({"COMMONS"sv, "CMNS"sv, "COMMON"sv, "CMN"sv});
constexpr ProcessorWordMap<2> s_kCommonsShortToLong({"CMNS"sv, "COMMONS"sv, "CMN"sv, "COMMON"sv});

}  // namespace QV
