// OrdinalSectionWords: ordinal numbers in their written forms (1º, 2ª, 3°,
// 1o, 2a, 1., PRIMERO, 2ND) and Taiwanese road sections (SEC. 3, SEC3,
// 2ND SECTION).
//
//     IsOrdinalNumberToken(segment("1."), nullptr, nullptr);   // true
//     IsRoadSectionToken(segment("SEC. 3"), nullptr, nullptr); // true
//
// The token tests refuse a segment without characters or of more than two
// word units first; the word tests never change the caller's word.
//
// Thread-safety: pure functions over constant data and the dictionary.
#ifndef QV_PARSE_GRAMMARS_ORDINALSECTIONWORDS_H
#define QV_PARSE_GRAMMARS_ORDINALSECTIONWORDS_H

#include <cstdint>

#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/UniString.h"

namespace QV {

// Ordinal words: BRA and PRT numbers ending in ª or º; texts ending in a
// full stop without a comma; dictionary words of class 0x100000 whose
// value is 128.
bool IsOrdinalWord(const UniString& word, std::int32_t country);
// A dictionary word of class 0x1000000 (designators).
bool IsLexiconClass1000000Word(const UniString& word, std::int32_t country);

// A number followed by the sign (blanks between them allowed).
bool IsNumberWithMasculineSign(const UniString& word);  // º or °
bool IsNumberWithLetterO(const UniString& word);        // o (lower case only)
bool IsNumberWithFeminineSign(const UniString& word);   // ª
bool IsNumberWithLetterA(const UniString& word);        // A or a

bool IsSpanishOrdinalToken(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);  // °, ª or º
bool IsNumberWithMasculineSignToken(const TextSegment& s, const ParseWorkspace* settings,
                                    GeneralParser* parser);
bool IsNumberWithLetterOToken(const TextSegment& s, const ParseWorkspace* settings,
                              GeneralParser* parser);
bool IsNumberWithFeminineSignToken(const TextSegment& s, const ParseWorkspace* settings,
                                   GeneralParser* parser);
bool IsNumberWithLetterAToken(const TextSegment& s, const ParseWorkspace* settings,
                              GeneralParser* parser);

bool IsOrdinalNumberToken(const TextSegment& s, const ParseWorkspace* settings,
                          GeneralParser* parser);
// A section word ("SEC", "SECTION", a designator of value 4) and a number
// after it, or an ordinal word in front of it.
bool IsRoadSectionToken(const TextSegment& s, const ParseWorkspace* settings,
                        GeneralParser* parser);
// A section designator with or without its number: what IsRoadSectionToken
// accepts, or one or two word units without a digit that are a section
// word once "." is removed ("SEC", "SEC.", "SECTION").
bool IsSectionWordToken(const TextSegment& s, const ParseWorkspace* settings,
                        GeneralParser* parser);
// ESP: IsSpanishOrdinalToken; every other country: IsOrdinalNumberToken.
bool IsOrdinalUnitToken(const TextSegment& s, const ParseWorkspace* settings,
                        GeneralParser* parser);
// The segment's last word unit is an ordinal number (IsOrdinalNumberToken).
bool IsLastUnitOrdinalNumber(const TextSegment& s);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_ORDINALSECTIONWORDS_H
