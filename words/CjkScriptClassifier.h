// CjkScriptClassifier: whether a text of ideographs (and kana) reads as
// Chinese or as Japanese, by comparing how well each language's word lists
// segment it: fewer, longer words mean a better segmentation.
//
//     std::uint8_t marker = 0;
//     ClassifyCjkScript(text, marker);   // Country::kCHN, Country::kJPN or 0
//
// Thread-safety: constant tables only.
#pragma once

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// CHN, JPN or 0. A text without ideographs or kana gives 0 and leaves
// `marker` alone; otherwise `marker` becomes 2, or 0 when undecided.
std::int32_t ClassifyCjkScript(const UniString& text, std::uint8_t& marker);

// The character class the classifier reads: 5 an ideograph, 8 hiragana,
// 9 katakana, 23 the prolonged sound mark, 0 anything else.
std::uint8_t CjkClassForScript(std::uint32_t codePoint);

// The length of the Japanese word that starts at character `at`, 0 when no
// word covers the ideograph there.
std::uint32_t JapaneseWordLength(const UniString& text, std::int32_t at);

// The length of the longest word of the Chinese word dictionary at character
// `at` (0 when none) and its category: the low bits 1, 2, 4 and 8 of the
// word's class (0 when none).
std::uint32_t FindLongestHanziWord(const UniString& text, std::int32_t at,
                                   std::uint8_t& category);

}  // namespace QV
