// SubBuildingWords: the words of sub-building designations (flats, floors,
// shops, rooms) per country, the markers that stand before a number ("NO",
// "NR", "Nº") and two splitters that take a number designation off the
// front or the end of a text.
//
//     UniString text = ...("NO 12 A"), result, separator;
//     SplitLeadingNumber(result, text, separator, Country::kGBR);
//     // result "NO 12", text "A"
//     text = ...("HAUS 5TE");
//     SplitTrailingNumber(result, text, separator, Country::kDEU);
//     // result "5 TE", text "HAUS"
//
// List entries carry their blanks: the word is tried as " " + word + " ",
// so an entry with blanks on both sides must be the whole word (" NO "),
// one with only a leading blank begins the word (" APT" in APTS), one
// without a leading blank may stand anywhere in it ("SHOP" in WORKSHOP).
//
// Thread-safety: constant lists; the operations change only the strings
// they are given.
#ifndef QV_PARSE_GRAMMARS_SUBBUILDINGWORDS_H
#define QV_PARSE_GRAMMARS_SUBBUILDINGWORDS_H

#include <cstdint>
#include <string_view>

#include "parse/grammars/ConstWordList.h"
#include "text/UniString.h"

namespace QV {

// The marker words in front of a house or unit number.
inline constexpr std::u16string_view NumberMarkerWordList[] = {
    u" NO ", u" NO. ", u" NO: ", u" # ",    u" NR ",   u" NR. ", u" NUMMER ",
    u" NUMBER ", u" NUMERO ", u" N. ", u" N ", u"N\u00BA", u"N\u00B0"};
// The separators between a number and what follows it, in the order tried.
inline constexpr std::u16string_view NumberSeparatorList[] = {u"/", u"-", u"\\", u",", u";"};

// The sub-building words of a country; an empty list for ESP and SGP, none
// (empty span, `found` false) for a country without one.
ConstWordList GetSubBuildingWordList(std::int32_t country, bool& found);

// Whether " " + word + " " holds an entry of the list as described above.
bool ContainsListWord(ConstWordList list, const UniString& word);
bool IsNumberMarkerWord(const UniString& word);
// The word, transliterated in place to plain Latin letters for the
// country, is a sub-building word of the country's list.
bool IsSubBuildingWord(UniString& word, std::int32_t country);

// Cuts `text` at its earliest number separator: `text` keeps what stands
// before it, `after` what follows, `separator` the separator. Without one,
// `after` and `separator` are empty and `text` stays.
void SplitAtFirstSeparator(UniString& after, UniString& text, UniString& separator);
// `separator` gets the number separator `text` ends with (empty: none).
// A text of digits without letters moves whole into `number` (its trailing
// separator included); any other text stays and `number` is empty.
void TakeNumberText(UniString& number, UniString& text, UniString& separator);
// Takes marker words and a number (with an ordinal suffix, or followed by
// "." or a suffix word) off the front of `text`; `text` keeps the rest. An
// empty result leaves `text` trimmed but otherwise as it was. `separator`
// reports a number separator found after the number.
void SplitLeadingNumber(UniString& result, UniString& text, UniString& separator,
                        std::int32_t country);
// Takes a number (with an ordinal suffix or "." after it, and a marker
// word before it) off the end of `text`. An empty result leaves `text` as
// it was.
void SplitTrailingNumber(UniString& result, UniString& text, UniString& separator,
                         std::int32_t country);

// A word with a 32-bit value; the value with only its top bit set stands
// for "not set".
struct WordValuePair {
  static constexpr std::uint32_t kUnset = 0x80000000u;
  UniString word;
  std::uint32_t value = kUnset;
};
void ResetWordValue(WordValuePair& pair);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_SUBBUILDINGWORDS_H
