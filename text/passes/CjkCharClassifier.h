// CjkCharClassifier: the block class of every UTF-16 unit and, for the
// characters around the Hanzi of a Chinese address, a sub-class (0-26) with
// the unit that the Hanzi romanisation writes for it.
//
// Block classes number the Unicode blocks: 50 Basic Latin, 5 every CJK
// ideograph block, 101 general punctuation, 118 CJK symbols and punctuation,
// 120 katakana, 133 the high surrogates U+D800-U+DB7F, 137 the half-width and
// full-width forms, 28 unassigned ranges, and so on. Sub-classes: 1 Latin
// letters and symbols, 3 spaces, 8 digits, 11 full-width digits, 12 U+3007,
// 14 full stops, 15 commas, 16 semicolons, 17 colons, 19 other full-width
// forms, 20 opening and 21 closing brackets, 22 quotation marks, 23 dashes,
// 24 the full-width tilde, 25 line breaks, 7 half-width katakana, 0 the rest.
//
//     std::uint32_t cls = 0;
//     char16_t out = CjkCharClassifier::MapUnit(0xFF08, cls);   // '(', cls 20
//
// The tables are constant data built at compile time: nothing to initialise,
// and every function may be called from any thread.

#ifndef QV_TEXT_CJKCHARCLASSIFIER_H
#define QV_TEXT_CJKCHARCLASSIFIER_H

#include <cstdint>

namespace QV {

class CjkCharClassifier {
 public:
  static constexpr std::uint32_t kHanziBlock = 5;
  static constexpr std::uint32_t kHighSurrogateBlock = 133;
  // Sub-classes 0-26 take part in the spacing of the Hanzi romanisation.
  static constexpr std::uint32_t kSubClassCount = 27;

  // The block class of a unit.
  static std::uint32_t BlockOfUnit(char16_t unit);
  // The block class of a code point; 0 above U+FFFF.
  static std::uint32_t BlockOfCodePoint(std::uint32_t codePoint);
  // The unit written for `unit`, with `cls` set to its sub-class (Basic
  // Latin, general punctuation, CJK punctuation and the full-width forms
  // through their sub-class tables; U+30FC sub-class 23; U+0080-U+024F
  // sub-class 1); every other unit is returned unchanged with its block
  // class.
  static char16_t MapUnit(char16_t unit, std::uint32_t& cls);
  // MapUnit for a code point; above U+FFFF it returns 0 and sets `cls` to 0.
  static std::uint32_t MapCodePoint(std::uint32_t codePoint, std::uint32_t& cls);
};

}  // namespace QV

#endif  // QV_TEXT_CJKCHARCLASSIFIER_H
