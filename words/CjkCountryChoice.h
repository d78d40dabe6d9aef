// CjkCountryChoice: the country an address written in ideographs, kana or
// Hangul shows when it has no country line.
//
//     CjkCountryNamedInText(u"香港九龍彌敦道100號");     // HKG: named in words
//     CjkCountryNamedInText(u"彌敦道100號, 九龍, 香港");  // HKG
//     ChooseCjkCountryByScript(u"臺北市信義區市府路1號");  // TWN: Traditional
//     ChooseCjkCountryByScript(u"大阪府大阪市北区梅田");   // JPN: a prefecture
//     ChooseCjkCountryByScript(u"서울특별시 강남구 테헤란로 152");  // KOR
//
// A country named in words decides as any country name does; a country read
// from the writing alone is a guess, which the caller's default country
// overrides (the recognition step of the driver decides that).
//
// Thread-safety: constant tables only; may be called from any thread.
#pragma once

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// The country whose name opens or closes a text written in ideographs or
// Hangul (after a leading postal code, before trailing punctuation):
// 中国, 中國 CHN; 香港 HKG; 澳門, 澳门 MAC; 臺灣, 台灣, 台湾, 中華民國 TWN;
// 日本 JPN; 대한민국, 한국, 韓國, 大韓民國 KOR. 0 for any other text.
std::int32_t CjkCountryNamedInText(const UniString& text);

// The country whose name is the whole of `text` (blanks and punctuation
// around it aside), one of the names above; 0 for any other text, so
// 香港 gives HKG and 香港九龍 0.
std::int32_t CjkCountryOfName(const UniString& text);

// The country whose name begins at code unit `start` of `text` (the longest
// name there), its length in code units in `length`; 0 when none does.
std::int32_t CjkCountryNameAt(const UniString& text, std::uint32_t start,
                              std::uint32_t& length);

// The country the writing of `text` shows, first rule that applies:
//   1. two Hangul syllables or more, more of them than Latin letters and no
//      kana: KOR;
//   2. no ideograph and no kana: 0;
//   3. a Japanese prefecture name first (東京都, 大阪府, 北海道, 愛知県; a
//      postal code may come before it): JPN;
//   4. Traditional Chinese text (more ideographs than Latin letters, more
//      characters only Traditional Chinese writes than only Simplified) of
//      no kana, with one of 號 區 臺 灣 縣 鄉 鎮 樓: its place (below);
//   5. the Chinese-or-Japanese reading of the text (ClassifyCjkScript):
//      JPN or 0 as it gives them;
//   6. Traditional Chinese text: its place, HKG when it names 香港, 九龍 or
//      新界, MAC when it names 澳門, else TWN;
//   7. CHN.
std::int32_t ChooseCjkCountryByScript(const UniString& text);

// Whether only Traditional (only Simplified) Chinese writes the ideograph.
bool IsTraditionalOnlyHan(std::uint32_t codePoint);
bool IsSimplifiedOnlyHan(std::uint32_t codePoint);

}  // namespace QV
