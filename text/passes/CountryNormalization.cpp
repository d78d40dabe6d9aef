// Per-country normalisation of address words: the fixed sequence of trims,
// conversion passes and case mapping that brings a value into the form the
// engine compares for one country.

#include <array>
#include <utility>

#include "text/passes/ConversionPasses.h"
#include "text/constants/CountryIndex.h"
#include "text/passes/RomanizationOutput.h"
#include "text/UniString.h"

namespace QV {

namespace {

// Countries with a sequence of their own are named by index.
using namespace Country;

// English address words and their pinyin, applied in this order: AVENUE
// before AVE, so that AVENUE becomes LU and never LUNUE.
struct PinyinReplacement {
  UniString english;
  const UniString* pinyin;
};

struct PinyinReplacementTable {
  UniString xi, dong, bei, nan, shi, lu;
  std::array<PinyinReplacement, 9> pairs;

  static UniString Latin1(const char* text) { return UniString::ConstructFromText(text, 9); }

  PinyinReplacementTable()
      : xi(Latin1("XI")), dong(Latin1("DONG")), bei(Latin1("BEI")), nan(Latin1("NAN")),
        shi(Latin1("SHI")), lu(Latin1("LU")),
        pairs{{{Latin1("CITY"), &shi},
               {Latin1("WEST"), &xi},
               {Latin1("EAST"), &dong},
               {Latin1("NORTH"), &bei},
               {Latin1("SOUTH"), &nan},
               {Latin1("ROAD"), &lu},
               {Latin1("STREET"), &lu},
               {Latin1("AVENUE"), &lu},
               {Latin1("AVE"), &lu}}} {}
  PinyinReplacementTable(const PinyinReplacementTable&) = delete;
  PinyinReplacementTable& operator=(const PinyinReplacementTable&) = delete;
};

const PinyinReplacementTable& PinyinReplacementWords() {
  static const PinyinReplacementTable table;
  return table;
}

// Built while the library loads, independent of the order of files.
[[maybe_unused]] const bool s_pinyinWordsBuilt = (PinyinReplacementWords(), true);

// Every occurrence of each English word, also inside a longer word, by its
// pinyin; exact comparison, so only upper-case words are replaced.
void ReplaceEnglishWords(UniString& s) {
  if (s.GetCharLength() == 0) return;
  for (const PinyinReplacement& pair : PinyinReplacementWords().pairs) {
    // Skips a word whose first letter's class the flags do not hold.
    s.ReplaceAllFast(pair.english, *pair.pinyin);
  }
}

// Pass 2, the country's Cyrillic pass, passes 6 and 16, pass 1 with the
// country, then upper case.
void CommonTail(UniString& s, std::int32_t country) {
  s.ApplyConversionPass(kRomanizeGreekPhoneticPass, 0);
  s.ApplyConversionPass(CyrillicPassForCountry(country), 0);
  s.ApplyConversionPass(kHebrewPass, 0);
  s.ApplyConversionPass(kThaiPass, 0);
  s.ApplyConversionPass(kTransliterateLatinToAsciiPass, country);
  UpperCaseRomanized(s);
}

}  // namespace

void UniString::NormalizeForCountry(std::int32_t country) {
  TrimIfSpaced();
  switch (country) {
    case kCAN:
    case kFRA:
      ApplyConversionPass(kStripLatinDiacriticsPass, 0);
      break;
    case kCHN:
    case kTWN:
      ReplaceEnglishWords(*this);
      ApplyConversionPass(kHanziPinyinPass, 0);
      ApplyConversionPass(kJapaneseWithKanaPass, 0);
      ApplyConversionPass(kKoreanSimplePass, 0);
      UpperCaseRomanized(*this);
      break;
    case kHKG:
    case kMAC:
      ApplyConversionPass(kHanziCantonesePass, 0);
      UpperCaseRomanized(*this);
      ApplyConversionPass(kJapaneseWithKanaPass, 0);
      ApplyConversionPass(kKoreanSimplePass, 0);
      break;
    case kJPN:
      ApplyConversionPass(kJapaneseWithKanaPass, 0);
      ApplyConversionPass(kHanziPinyinPass, 0);
      ApplyConversionPass(kKoreanSimplePass, 0);
      break;
    case kKOR:
    case kPRK:
      ApplyConversionPass(kKoreanPass, 0);
      ApplyConversionPass(kJapaneseWithKanaPass, 0);
      ApplyConversionPass(kHanziPinyinPass, 0);
      break;
    case kTHA:
      ApplyConversionPass(kThaiLettersPass, 0);
      break;
    default:
      break;
  }
  CommonTail(*this, country);
}

}  // namespace QV
