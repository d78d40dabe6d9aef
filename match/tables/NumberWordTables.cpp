// Number-word tables (see NumberWordTables.h).

#include "match/tables/NumberWordTables.h"

#include <array>
#include <cstring>
#include <string_view>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Holds the number words as constant rows, one table for each language with the number itself as
// the index, and turns a row into a pair of WordForms on request. GetNumberWordPairs maps a
// country to its language and calls NumberWordPairOf, which has MakeForm wrap each word with its
// number entry and then derives the threshold from the letters that the two words share. The forms
// point at string literals, so copies of them stay valid for the life of the process.
struct NumberWordRow {
  const char* cardinal;
  const char* ordinal;
};

// The position in the table is the number, so rows must not be moved or left out. Row 0 is a null
// placeholder that yields empty forms. English compounds are stored as one word, without blank or
// hyphen.
constexpr NumberWordRow kEnglishRows[32] = {
    {nullptr, nullptr},
    {"ONE", "FIRST"},
    {"TWO", "SECOND"},
    {"THREE", "THIRD"},
    {"FOUR", "FOURTH"},
    {"FIVE", "FIFTH"},
    {"SIX", "SIXTH"},
    {"SEVEN", "SEVENTH"},
    {"EIGHT", "EIGHTH"},
    {"NINE", "NINTH"},
    {"TEN", "TENTH"},
    {"ELEVEN", "ELEVENTH"},
    {"TWELVE", "TWELFTH"},
    {"THIRTEEN", "THIRTEENTH"},
    {"FOURTEEN", "FOURTEENTH"},
    {"FIFTEEN", "FIFTEENTH"},
    {"SIXTEEN", "SIXTEENTH"},
    {"SEVENTEEN", "SEVENTEENTH"},
    {"EIGHTEEN", "EIGHTEENTH"},
    {"NINETEEN", "NINETEENTH"},
    {"TWENTY", "TWENTIETH"},
    {"TWENTYONE", "TWENTYFIRST"},
    {"TWENTYTWO", "TWENTYSECOND"},
    {"TWENTYTHREE", "TWENTYTHIRD"},
    {"TWENTYFOUR", "TWENTYFOURTH"},
    {"TWENTYFIVE", "TWENTYFIFTH"},
    {"TWENTYSIX", "TWENTYSIXTH"},
    {"TWENTYSEVEN", "TWENTYSEVENTH"},
    {"TWENTYEIGHT", "TWENTYEIGHTH"},
    {"TWENTYNINE", "TWENTYNINTH"},
    {"THIRTY", "THIRTIETH"},
    {"THIRTYONE", "THIRTYFIRST"},
};
// Hyphens and blanks are part of the words. CompareNumberWithJoinedWords looks for a hyphen in the
// ordinal to choose its separator, so "VINGT-DEUXIEME" and "VINGT ET UNIEME" lead to different
// joined texts.
constexpr NumberWordRow kFrenchRows[32] = {
    {nullptr, nullptr},
    {"UN", "PREMIER"},
    {"DEUX", "DEUXIEME"},
    {"TROIS", "TROISIEME"},
    {"QUATRE", "QUATRIEME"},
    {"CINQ", "CINQUIEME"},
    {"SIX", "SIXIEME"},
    {"SEPT", "SEPTIEME"},
    {"HUIT", "HUITIEME"},
    {"NEUF", "NEUVIEME"},
    {"DIX", "DIXIEME"},
    {"ONZE", "ONZIEME"},
    {"DOUZE", "DOUZIEME"},
    {"TREIZE", "TREIZIEME"},
    {"QUATORZE", "QUATORZIEME"},
    {"QUINZE", "QUINZIEME"},
    {"SEIZE", "SEIZIEME"},
    {"DIX-SEPT", "DIX-SEPTIEME"},
    {"DIX-HUIT", "DIX-HUITIEME"},
    {"DIX-NEUF", "DIX-NEUVIEME"},
    {"VINGT", "VINGTIEME"},
    {"VINGT ET UN", "VINGT ET UNIEME"},
    {"VINGT-DEUX", "VINGT-DEUXIEME"},
    {"VINGT-TROIS", "VINGT-TROISIEME"},
    {"VINGT-QUATRE", "VINGT-QUATRIEME"},
    {"VINGT-CINQ", "VINGT-CINQUIEME"},
    {"VINGT-SIX", "VINGT-SIXIEME"},
    {"VINGT-SEPT", "VINGT-SEPTIEME"},
    {"VINGT-HUIT", "VINGT-HUITIEME"},
    {"VINGT-NEUF", "VINGT-NEUVIEME"},
    {"TRENTE", "TRENTIEME"},
    {"TRENTE ET UN", "TRENTE ET UNIEME"},
};
// The cardinals stay single words up to 30, while the ordinals split from 21 on, as in "VEINTIUNO"
// and "VIGESIMO PRIMERO". IsCompound has to agree with these spellings.
constexpr NumberWordRow kSpanishRows[32] = {
    {nullptr, nullptr},
    {"UNO", "PRIMERO"},
    {"DOS", "SEGUNDO"},
    {"TRES", "TERCERO"},
    {"CUATRO", "CUARTO"},
    {"CINCO", "QUINTO"},
    {"SEIS", "SEXTO"},
    {"SIETE", "SEPTIMO"},
    {"OCHO", "OCTAVO"},
    {"NUEVE", "NOVENO"},
    {"DIEZ", "DECIMO"},
    {"ONCE", "UNDECIMO"},
    {"DOCE", "DUODECIMO"},
    {"TRECE", "DECIMOTERCERO"},
    {"CATORCE", "DECIMOCUARTO"},
    {"QUINCE", "DECIMOQUINTO"},
    {"DIECISEIS", "DECIMOSEXTO"},
    {"DIECISIETE", "DECIMOSEPTIMO"},
    {"DIECIOCHO", "DECIMOOCTAVO"},
    {"DIECINUEVE", "DECIMONONO"},
    {"VEINTE", "VIGESIMO"},
    {"VEINTIUNO", "VIGESIMO PRIMERO"},
    {"VEINTIDOS", "VIGESIMO SEGUNDO"},
    {"VEINTITRES", "VIGESIMO TERCERO"},
    {"VEINTICUATRO", "VIGESIMO CUARTO"},
    {"VEINTICINCO", "VIGESIMO QUINTO"},
    {"VEINTISEIS", "VIGESIMO SEXTO"},
    {"VEINTISIETE", "VIGESIMO SEPTIMO"},
    {"VEINTIOCHO", "VIGESIMO OCTAVO"},
    {"VEINTINUEVE", "VIGESIMO NOVENO"},
    {"TREINTA", "TRIGESIMO"},
    {"TREINTA Y UNO", "TRIGESIMO PRIMERO"},
};
// Each entry is a single word, which is why Italian has no case of its own in IsTensWord or
// IsCompound.
constexpr NumberWordRow kItalianRows[32] = {
    {nullptr, nullptr},
    {"UNO", "PRIMO"},
    {"DUE", "SECONDO"},
    {"TRE", "TERZO"},
    {"QUATTRO", "QUARTO"},
    {"CINQUE", "QUINTO"},
    {"SEI", "SESTO"},
    {"SETTE", "SETTIMO"},
    {"OTTO", "OTTAVO"},
    {"NOVE", "NONO"},
    {"DIECI", "DECIMO"},
    {"UNDICI", "UNDICESIMO"},
    {"DODICI", "DODICESIMO"},
    {"TREDICI", "TREDICESIMO"},
    {"QUATTORDICI", "QUATTORDICESIMO"},
    {"QUINDICI", "QUINDICESIMO"},
    {"SEDICI", "SEDICESIMO"},
    {"DICIASSETTE", "DICIASSETTESIMO"},
    {"DICIOTTO", "DICIOTTESIMO"},
    {"DICIANNOVE", "DICIANNOVESIMO"},
    {"VENTI", "VENTESIMO"},
    {"VENTUNO", "VENTUNESIMO"},
    {"VENTIDUE", "VENTIDUESIMO"},
    {"VENTITRE", "VENTITRESIMO"},
    {"VENTIQUATTRO", "VENTIQUATTRESIMO"},
    {"VENTICINQUE", "VENTICINQUESIMO"},
    {"VENTISEI", "VENTISESIMO"},
    {"VENTISETTE", "VENTISETTESIMO"},
    {"VENTOTTO", "VENTOTTESIMO"},
    {"VENTINOVE", "VENTINOVESIMO"},
    {"TRENTA", "TRENTESIMO"},
    {"TRENTUNO", "TRENTUNESIMO"},
};
// The ordinals are already two words from 11 on, the cardinals several words only from 21 on; 20
// and 30 are single words in both columns. The Portuguese table is built from these rows, so a
// change here reaches both.
constexpr NumberWordRow kBrazilRows[32] = {
    {nullptr, nullptr},
    {"UM", "PRIMEIRO"},
    {"DOIS", "SEGUNDO"},
    {"TRES", "TERCEIRO"},
    {"QUATRO", "QUARTO"},
    {"CINCO", "QUINTO"},
    {"SEIS", "SEXTO"},
    {"SETE", "SETIMO"},
    {"OITO", "OITAVO"},
    {"NOVE", "NONO"},
    {"DEZ", "DECIMO"},
    {"ONZE", "DECIMO PRIMEIRO"},
    {"DOZE", "DECIMO SEGUNDO"},
    {"TREZE", "DECIMO TERCEIRO"},
    {"QUATORZE", "DECIMO QUARTO"},
    {"QUINZE", "DECIMO QUINTO"},
    {"DEZESSEIS", "DECIMO SEXTO"},
    {"DEZESSETE", "DECIMO SETIMO"},
    {"DEZOITO", "DECIMO OITAVO"},
    {"DEZENOVE", "DECIMO NONO"},
    {"VINTE", "VIGESIMO"},
    {"VINTE E UM", "VIGESIMO PRIMEIRO"},
    {"VINTE E DOIS", "VIGESIMO SEGUNDO"},
    {"VINTE E TRES", "VIGESIMO TERCEIRO"},
    {"VINTE E QUATRO", "VIGESIMO QUARTO"},
    {"VINTE E CINCO", "VIGESIMO QUINTO"},
    {"VINTE E SEIS", "VIGESIMO SEXTO"},
    {"VINTE E SETE", "VIGESIMO SETIMO"},
    {"VINTE E OITO", "VIGESIMO OITAVO"},
    {"VINTE E NOVE", "VIGESIMO NONO"},
    {"TRINTA", "TRIGESIMO"},
    {"TRINTA E UM", "TRIGESIMO PRIMEIRO"},
};

// Portugal writes four cardinals differently from Brazil.
constexpr std::array<NumberWordRow, 32> kPortugalRows = [] {
  // to_array makes a copy, so the replacements below leave the Brazilian rows as they are. The
  // ordinals are shared unchanged.
  std::array<NumberWordRow, 32> rows = std::to_array(kBrazilRows);
  rows[14].cardinal = "CATORZE";
  rows[16].cardinal = "DEZASSEIS";
  rows[17].cardinal = "DEZASSETE";
  rows[19].cardinal = "DEZANOVE";
  return rows;
}();

// The order must follow the enumerators of NumberWordLanguage, because NumberWordPairOf uses the
// language value as the index.
constexpr const NumberWordRow* kRows[kNumberWordLanguages] = {
    kEnglishRows, kFrenchRows, kSpanishRows, kItalianRows, kBrazilRows, kPortugalRows.data()};

// Words that name a multiple of ten and begin the compound forms.
bool IsTensWord(NumberWordLanguage language, std::string_view w) {
  // The whole word is compared, so "VINGT" qualifies but "VINGT-DEUX" does not. Spanish "VEINTE"
  // is absent because its compounds change the spelling, as in "VEINTIUNO".
  switch (language) {
    case kNumberWordsFrench:
      return w == "DIX" || w == "VINGT" || w == "TRENTE";
    case kNumberWordsSpanish:
      return w == "TREINTA" || w == "VIGESIMO" || w == "TRIGESIMO";
    case kNumberWordsBrazil:
    case kNumberWordsPortugal:
      return w == "VINTE" || w == "TRINTA" || w == "DECIMO" || w == "VIGESIMO" ||
             w == "TRIGESIMO";
    default:
      return false;
  }
}

bool IsCompound(NumberWordLanguage language, std::int32_t n, bool ordinal) {
  // 30 is left out because it is a single word in each table; 31 is the only compound above it.
  const bool twenties = (n >= 21 && n <= 29) || n == 31;
  switch (language) {
    case kNumberWordsFrench:
      return (n >= 17 && n <= 19) || twenties;
    case kNumberWordsSpanish:
      // Only "TREINTA Y UNO" is a compound cardinal, whereas the ordinals of 21 to 29 and 31 all
      // are.
      return ordinal ? twenties : n == 31;
    case kNumberWordsBrazil:
    case kNumberWordsPortugal:
      // The ordinals 11 to 19 are built on "DECIMO", as in "DECIMO PRIMEIRO", while their
      // cardinals are single words such as "ONZE".
      return twenties || (ordinal && n >= 11 && n <= 19);
    default:
      return false;
  }
}

// Length of the longest common subsequence of two words.
std::int32_t CommonSubsequenceLength(const std::uint8_t* a, std::int32_t aLength,
                                     const std::uint8_t* b, std::int32_t bLength) {
  constexpr std::int32_t kMax = 50;
  // The limit also protects the fixed row below, which has room for 50 columns and the zero
  // column.
  if (a == nullptr || b == nullptr || aLength <= 0 || bLength <= 0 || aLength > kMax ||
      bLength > kMax) {
    return 0;
  }
  // One row is enough: before row[j] is overwritten it still holds the value for the previous
  // letter of a, and diagonal keeps the value that stood at j - 1. Column 0 stays 0.
  std::int32_t row[kMax + 1] = {};
  for (std::int32_t i = 1; i <= aLength; ++i) {
    std::int32_t diagonal = 0;
    for (std::int32_t j = 1; j <= bLength; ++j) {
      const std::int32_t up = row[j];
      // Equal letters extend the match that ended before both of them; otherwise the better of
      // leaving out either letter is kept. "THREE" against "THIRD" ends at 3, for T, H and R.
      row[j] = a[i - 1] == b[j - 1] ? diagonal + 1 : (up > row[j - 1] ? up : row[j - 1]);
      diagonal = up;
    }
  }
  return row[bLength];
}

WordForm MakeForm(NumberWordLanguage language, std::int32_t n, const char* text, bool ordinal) {
  WordForm f = EmptyWordForm;
  f.m_ui8Flags = kWordFormStandard;
  // Must come before strlen and the string_view conversion, neither of which accepts null. The
  // empty form keeps the not-found number entry.
  if (text == nullptr) return f;
  f.m_psText = reinterpret_cast<const std::uint8_t*>(text);
  f.m_i32Length = static_cast<std::int32_t>(std::strlen(text));
  // The entry is filled by position, so the order of values must match the fields of
  // NumberFormInfo. CompareNumberWithJoinedWords reads the compound mark of the ordinal to decide
  // whether to write a separator.
  f.m_DictEntry = NumberFormInfo{n, ordinal ? NF_ORDINAL_WORD : NF_CARDINAL_WORD,
                                 kNumberClassWord,
                                 static_cast<std::uint8_t>(IsTensWord(language, text) ? 1 : 0),
                                 static_cast<std::uint8_t>(IsCompound(language, n, ordinal) ? 1 : 0)};
  return f;
}

}  // namespace

NumberWordPair NumberWordPairOf(NumberWordLanguage language, std::int32_t number) {
  NumberWordPair pair{EmptyWordForm, EmptyWordForm, 0};
  // Language and number both index tables directly, so anything outside them returns two empty
  // forms and threshold 0.
  if (language < 0 || language >= kNumberWordLanguages || number < 0 || number > 31) return pair;
  const NumberWordRow& row = kRows[language][number];
  pair.m_Cardinal = MakeForm(language, number, row.cardinal, false);
  pair.m_Ordinal = MakeForm(language, number, row.ordinal, true);
  const std::int32_t lcs =
      CommonSubsequenceLength(pair.m_Cardinal.m_psText, pair.m_Cardinal.m_i32Length,
                              pair.m_Ordinal.m_psText, pair.m_Ordinal.m_i32Length);
  // One letter below the shared length leaves room for a slip: "TWENTYONE" and "TWENTYFIRST" share
  // 6 letters, giving 5. "ONE" and "FIRST" share none and stay at 0 instead of wrapping to 255.
  pair.m_ui8Threshold = static_cast<std::uint8_t>(lcs > 0 ? lcs - 1 : 0);
  return pair;
}

int GetNumberWordPairs(std::int32_t number, std::int32_t country, NumberWordPair& first,
                       NumberWordPair& second) {
  // 0 is refused here although NumberWordPairOf accepts it, so a caller that gets a count above 0
  // has real words in the pairs.
  if (number < 1 || number > 31) return 0;
  using namespace Country;
  NumberWordLanguage language;
  switch (country) {
    case kCAN:
      // Callers rely on this order: PairsOf swaps the two, and CompareNumberWithJoinedWords takes
      // its hyphen from second.
      first = NumberWordPairOf(kNumberWordsEnglish, number);
      second = NumberWordPairOf(kNumberWordsFrench, number);
      return 2;
    case kAUS: case kGBR: case kNZL: case kUSA:
      language = kNumberWordsEnglish;
      break;
    case kBEL: case kFRA:
      language = kNumberWordsFrench;
      break;
    case kARG: case kBOL: case kCHL: case kCOL: case kCRI: case kCUB: case kDOM:
    case kECU: case kESP: case kGTM: case kGUY: case kHND: case kHTI: case kMEX:
    case kNIC: case kPAN: case kPER: case kPRY: case kSLV: case kURY: case kVEN:
      language = kNumberWordsSpanish;
      break;
    case kITA:
      language = kNumberWordsItalian;
      break;
    case kBRA:
      language = kNumberWordsBrazil;
      break;
    case kPRT:
      language = kNumberWordsPortugal;
      break;
    default:
      // Returning here keeps language from being read unset below; each case that leaves the
      // switch has assigned it.
      return 0;
  }
  first = NumberWordPairOf(language, number);
  return 1;
}

}  // namespace QV
