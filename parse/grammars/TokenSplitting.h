// TokenSplitting: taking a text apart by hand. The first or last token of a
// text (a run of digits or of letters, with the separators that follow it),
// trimming a set of characters off a word's ends, and the look-up of a word
// (at the start or the end of a text) in the word-class dictionary or a
// word list.
//
//     UniString text = ...("12B MAIN"), head;
//     TakeLeadingToken(head, text);        // head "12", text "B MAIN"
//     TrimCharsOf(word, SeparatorCharsText());   // "-12." becomes "12"
//
// Character kinds: digits are 0-9, the Roman numeral signs U+2160-U+217F
// and the full-width digits; letters the ASCII letters and every code point
// above U+00BF; separators the blanks and the ASCII punctuation except the
// apostrophe. The number sign "#" starts a token of its own after a
// separator and otherwise counts as a letter.
//
// Word lists are ConstWordList, ended by their first empty entry.
//
// Thread-safety: constant sets; the operations change only the strings they
// are given.
#ifndef QV_PARSE_GRAMMARS_TOKENSPLITTING_H
#define QV_PARSE_GRAMMARS_TOKENSPLITTING_H

#include <cstdint>
#include <string_view>

#include "parse/grammars/ConstWordList.h"
#include "text/UniString.h"

namespace QV {

// Blank . : , ; - _ + / \ ` ' " #, in this order.
inline constexpr std::u16string_view SeparatorChars = u" .:,;-_+/\\`'\"#";
// The same with the acute accent U+00B4 after the reverse solidus.
inline constexpr std::u16string_view SeparatorCharsWithAcute = u" .:,;-_+/\\\u00B4`'\"#";
UniString SeparatorCharsText();

// `head` gets the text's first token with the separators after it (and any
// separators before it); `text` keeps the rest. A text of one token goes
// whole into `head`.
void TakeLeadingToken(UniString& head, UniString& text);
// `tail` gets the text's last token (separators at the very end included);
// `text` keeps what stands before it, the separators after it included. The
// first character is never split off.
void TakeTrailingToken(UniString& tail, UniString& text);

// Remove the characters of `set` from the word's start, end, or both; true
// when something was removed.
bool TrimLeadingCharsOf(UniString& word, const UniString& set);
bool TrimTrailingCharsOf(UniString& word, const UniString& set);
bool TrimCharsOf(UniString& word, const UniString& set);

// The candidate is a dictionary word of the country with a class of
// `classMask` (and, when `value` is not 0, that class's value `value`):
// `out` gets the candidate. Otherwise the first list entry equal to the
// trimmed candidate goes into `out`. An empty candidate gives false with
// `out` untouched.
bool MatchWordByClassOrList(UniString& out, const UniString& candidate, std::uint32_t classMask,
                            std::uint32_t value, ConstWordList list, std::int32_t country);
// The text's first word (its first token, joined with the next ones while
// only separators were taken) matched as above; on success it is cut off
// the text's front and the text trimmed.
bool MatchLeadingWord(UniString& out, UniString& text, std::uint32_t classMask,
                      std::uint32_t value, ConstWordList list, std::int32_t country);
// The text, its trailing separators set aside, ends in a match. For class
// 0x1000 (glued street types) the longest dictionary tail of at least two
// characters wins, `glued` telling whether something stands before it;
// then a list entry ending the text. For other classes the whole text must
// match. `out` gets the matched end of the text with its separators.
bool MatchWordSuffix(UniString& out, bool& glued, const UniString& text, std::uint32_t classMask,
                     std::uint32_t value, ConstWordList list, std::int32_t country);
// The first word of the text as MatchLeadingWord, else its last word as
// MatchWordSuffix; the text is not changed.
bool MatchWord(UniString& out, const UniString& text, std::uint32_t classMask,
               std::uint32_t value, ConstWordList list, std::int32_t country);
// The text's last word matched as MatchWordSuffix and cut off its end; the
// text is trimmed, and `hyphen` tells whether it then ended in "-".
bool MatchTrailingWord(bool& hyphen, UniString& out, UniString& text, std::uint32_t classMask,
                       std::uint32_t value, ConstWordList list, std::int32_t country);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_TOKENSPLITTING_H
