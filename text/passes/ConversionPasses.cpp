// The conversion-pass table and the passes that are compositions of others
// (see ConversionPasses.h).

#include "text/passes/ConversionPasses.h"

#include <cstdint>

#include "text/constants/CountryIndex.h"
#include "text/passes/CyrillicRomanization.h"
#include "text/passes/GreekRomanization.h"
#include "text/passes/HangulRomanization.h"
#include "text/passes/HanjaToKoreanReading.h"
#include "text/passes/HanziRomanization.h"
#include "text/passes/HebrewRomanization.h"
#include "text/passes/JapanesePasses.h"
#include "text/passes/LatinTransliteration.h"
#include "text/passes/ThaiTransliteration.h"
#include "text/UniString.h"

namespace QV {

std::int32_t CyrillicPassForCountry(std::int32_t country) {
  switch (country) {
    case Country::kUKR:
      return kUkrainianPass;
    case Country::kMKD:
      return kMacedonianPass;
    case Country::kBGR:
      return kBulgarianPass;
    default:
      return kRussianDiacriticPass;
  }
}

namespace {

// Full-width digits become ASCII digits in place. They carry the kana bit, so
// left as they are they would send a Chinese text through the Japanese
// readings ("北京３号" read as PEKIN); the unit count stays.
void FoldFullWidthDigits(UniString& text) {
  std::uint32_t* lengthField = nullptr;
  char16_t* units = text.GetBufferAndLengthField(&lengthField);
  const std::uint32_t n = *lengthField;
  bool changed = false;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (units[i] >= 0xFF10 && units[i] <= 0xFF19) {
      units[i] = static_cast<char16_t>(units[i] - 0xFF10 + u'0');
      changed = true;
    }
  }
  if (changed) text.RecomputeLengthsAndFlags();
}

}  // namespace

int TransliterateToLatin(UniString& text, std::int32_t country) {
  if ((text.GetClassFlags() & CC_NON_LATIN1) != 0) FoldFullWidthDigits(text);
  if ((text.GetClassFlags() & kScriptPassBits) != 0) text.RomanizeScripts(country);
  text.ApplyConversionPass(kTransliterateLatinToAsciiPass, country);
  return 0;
}

int RomanizeKoreanSimple(UniString& text, std::int32_t /*argument*/) {
  text.ApplyConversionPass(kHangulSimplePass, 0);
  text.ApplyConversionPass(kHanjaPass, 0);
  return 0;
}

int RomanizeKorean(UniString& text, std::int32_t /*argument*/) {
  text.ApplyConversionPass(kHangulPass, 0);
  text.ApplyConversionPass(kHanjaPass, 0);
  return 0;
}

int EmptyConversionPass(UniString& /*text*/, std::int32_t /*argument*/) { return 0; }

const std::array<ConversionPass, kConversionPassCount> ConversionPassTable = {
    TransliterateToLatin,  // 0
    TransliterateLatinToAscii,  // 1
    RomanizeGreekPhonetic,  // 2
    RomanizeGreekLetters,  // 3
    RomanizeRussianAscii,  // 4
    RomanizeRussianDiacritic,  // 5
    RomanizeHebrew,  // 6
    RomanizeHanziPinyin,  // 7
    RomanizeHanziCantonese,  // 8
    RomanizeKana,  // 9
    RomanizeJapanese,  // 10
    RomanizeJapanese,  // 11
    RomanizeHangulSimple,  // 12
    HanjaToKoreanReading,  // 13
    RomanizeKoreanSimple,  // 14
    EmptyConversionPass,  // 15
    RomanizeThai,  // 16
    EmptyConversionPass,  // 17
    StripLatinDiacritics,  // 18
    ReduceToLatin1,  // 19
    ReadJapaneseAsKatakana,  // 20
    RomanizeKanaPlain,  // 21
    RomanizeJapanesePlain,  // 22
    RomanizeJapaneseAddress,  // 23
    RomanizeUkrainianE,  // 24
    RomanizeUkrainianYe,  // 25
    RomanizeMacedonianAscii,  // 26
    RomanizeMacedonianDiacritic,  // 27
    RomanizeBelarusianE,  // 28
    RomanizeBelarusianYe,  // 29
    RomanizeBulgarian,  // 30
    RomanizeBulgarian,  // 31
    RomanizeHangulSimpleHyphenated,  // 32
    RomanizeKoreanSimpleHyphenated,  // 33
    RomanizeHangul,  // 34
    RomanizeKorean,  // 35
    RomanizeKoreanHyphenated,  // 36
    TransliterateThaiLetters,  // 37
    TransliterateThaiLettersSpacing,  // 38
};

}  // namespace QV
