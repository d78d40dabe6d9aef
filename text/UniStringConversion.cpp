// UniString: dispatch of the conversion and filter passes, the country's walk
// over the script passes, and the country script test.

#include <cstdint>

#include "text/CharClass.h"
#include "text/passes/ConversionPasses.h"
#include "text/charset/FilterPasses.h"
#include "text/passes/RomanizationOutput.h"
#include "text/constants/CountryIndex.h"
#include "text/UniString.h"

namespace QV {

// Countries with a script test or a pass of their own are named by index.
using namespace Country;

// Ideographs of the Chinese passes 7 and 8, shown by a Chinese text that has
// no kana, CJK punctuation or full-width forms.
static constexpr std::uint32_t kChineseIdeographBits = CC_HAN | CC_HAN_GROUP_A | CC_HAN_GROUP_B;

void UniString::ApplyConversionPass(std::int32_t k, std::int32_t argument) {
  if (k < 0 || static_cast<std::uint32_t>(k) >= kConversionPassCount) return;
  if ((m_classFlags & ConversionPassTriggers[k]) == 0) return;
  ConversionPassTable[k](*this, argument);
  m_classFlags = ComputeCharClassFlags(m_buffer, m_unitLength);
}

void UniString::ApplyFilterPass(std::int32_t k) {
  if (k < 0 || static_cast<std::uint32_t>(k) >= kFilterPassCount) return;
  if (m_unitLength == 0) return;
  // Words of ASCII letters, digits and spaces only are left alone by filter 0.
  if (k == 0 && (m_classFlags & CC_NON_ALNUM) == 0) return;
  // Every filter recomputes the flags and the character length itself when
  // it changed the text (filter 6 is also called directly).
  FilterPassTable[k](*this);
}

int UniString::CountryScriptLevel(std::int32_t country) const {
  if (m_unitLength == 0 || country < kARE || country > kUKR) return 0;
  auto shows = [this](std::uint32_t mask) { return (m_classFlags & mask) != 0; };
  switch (country) {
    case kTHA:
      return shows(ConversionPassTriggers[kThaiPass]) ? 2 : 0;
    case kARE:
    case kEGY:
    case kSAU:
      return shows(ConversionPassTriggers[kArabicPass]) ? 1 : 0;
    case kBGR:
    case kBLR:
    case kKAZ:
    case kMKD:
    case kRUS:
    case kUKR:
      return shows(ConversionPassTriggers[kRussianDiacriticPass]) ? 1 : 0;
    case kCHN:
    case kHKG:
    case kMAC:
    case kTWN:
      if (shows(ConversionPassTriggers[kKanaPass])) return 1;
      return shows(kChineseIdeographBits) ? 2 : 0;
    case kCYP:
    case kGRC:
    case kMLT:
      return shows(ConversionPassTriggers[kRomanizeGreekPhoneticPass]) ? 1 : 0;
    case kIND:
      return shows(ConversionPassTriggers[kIndicPass]) ? 2 : 0;
    case kISR:
      return shows(ConversionPassTriggers[kHebrewPass]) ? 2 : 0;
    case kJPN:
      if (shows(ConversionPassTriggers[kKanaPass])) return 2;
      return shows(ConversionPassTriggers[kJapanesePass]) ? 1 : 0;
    case kKOR:
    case kPRK:
      return shows(ConversionPassTriggers[kHangulPass]) ? 2 : 0;
    default:
      return 0;
  }
}

void UniString::RomanizeScripts(std::int32_t country) {
  const std::int32_t cyrillic = CyrillicPassForCountry(country);
  const std::int32_t walk[] = {kRomanizeGreekPhoneticPass, kKanaPass, kHangulPass,
                               kHanziPinyinPass,           kJapanesePass, kHanjaPass,
                               cyrillic,                   kHebrewPass, kIndicPass,
                               kThaiPass,                  kArabicPass};
  for (const std::int32_t k : walk) {
    if ((m_classFlags & ConversionPassTriggers[k]) == 0) continue;
    switch (k) {
      case kHanziPinyinPass:
        // Ideographs of a Japanese address are read as Japanese (東京 is
        // TOKYO, not DONGJING): the kana entry's passes, upper-cased.
        if (country == kJPN) {
          ApplyConversionPass(kJapanesePass, 0);
          ApplyConversionPass(kKanaPass, 0);
          ApplyConversionPass(kHanziPinyinPass, 0);
          UpperCaseRomanized(*this);
        } else {
          ApplyConversionPass(k, 0);
        }
        break;
      case kKanaPass:
        ApplyConversionPass(kJapanesePass, 0);
        ApplyConversionPass(kKanaPass, 0);
        ApplyConversionPass(kHanziPinyinPass, 0);
        UpperCaseRomanized(*this);
        break;
      case kHangulPass:
        ApplyConversionPass(kHangulPass, 0);
        ApplyConversionPass(kHanjaPass, 0);
        ApplyConversionPass(kJapanesePass, 0);
        ApplyConversionPass(kHanziPinyinPass, 0);
        UpperCaseRomanized(*this);
        break;
      case kRussianDiacriticPass:
      case kUkrainianPass:
      case kMacedonianPass:
        ApplyConversionPass(k, 0);
        ApplyConversionPass(kTransliterateLatinToAsciiPass, country);
        UpperCaseRomanized(*this);
        return;
      default:
        ApplyConversionPass(k, 0);
        break;
    }
    if ((m_classFlags & kScriptPassBits) == 0) return;
  }
}

}  // namespace QV
