// LexiconClassPredicates: is a word, or a text segment of the parser, a
// dictionary word of class C, and does its entry carry value bit V?
//
// Two mechanisms answer it:
// - a word test looks a copy of a word up in the word-class dictionary for
//   the parse's country (normalised; the caller's word is never changed);
// - a token test reads the word information the tokenizer cached for the
//   whole segment (every word unit together) and the segment's entry.
// Both may apply the single-word rule: an entry whose attribute 2 is 1
// counts only as a word standing alone, so a word test refuses it for a
// text holding a blank and a token test for a segment of several word units.
//
//     UniString w = UniString::ConstructFromText("Street", kCharsetLatin1);
//     std::uint32_t value = 0;
//     if (IsStreetTypeWord(w, Country::kGBR, value)) ...   // value 0x40
//
// Every answer is false for an empty word, and for a segment without
// characters except where a member says otherwise. Nothing here reports an
// error: a word outside the dictionary gives false.
//
// Thread-safety: pure functions over constant tables and the caller's
// segment; call them on the thread that owns the segment.
#ifndef QV_PARSE_GRAMMARS_LEXICONCLASSPREDICATES_H
#define QV_PARSE_GRAMMARS_LEXICONCLASSPREDICATES_H

#include <cstdint>

#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"
#include "text/UniString.h"

namespace QV {

// ---- Word tests (word, parse country) ---------------------------------------

// False for an empty word and for one whose first character is U+00BA or
// U+00AA; "#" is a marker everywhere but CAN (value left alone); otherwise
// class 0x4000, its value written.
bool IsHouseNumberMarkerWord(const UniString& word, std::int32_t country, std::uint32_t& value);
// Class 0x800 with the single-word rule; the value is written before the
// rule is applied.
bool IsStreetTypeWord(const UniString& word, std::int32_t country, std::uint32_t& value);
// Class 0x800; with attribute 2 of 0 true at once (value and code left as
// they are, the code set to 0 first); attribute 2 of 1 on a word with a
// blank false; otherwise the entry's value and rank code are written.
bool LookupStreetTypeEntry(const UniString& word, std::int32_t country, std::uint32_t& value,
                           std::uint8_t& code);
// Class 0x2000 with the single-word rule, the value written.
bool IsLexiconClass2000Word(const UniString& word, std::int32_t country, std::uint32_t& value);
bool IsLexiconClass400Word(const UniString& word, std::int32_t country);
bool IsLexiconClass100Word(const UniString& word, std::int32_t country);
bool IsLexiconClass200Word(const UniString& word, std::int32_t country);
bool IsLexiconClass4000Word(const UniString& word, std::int32_t country);
// Class 0x400 with value bit 0x100000 and the single-word rule.
bool IsDeliveryServiceFlagWord(const UniString& word, std::int32_t country);
bool IsLexiconClass200000Word(const UniString& word, std::int32_t country);
// True for the empty word; otherwise a dictionary word of neither class
// 0x20000 nor 0x40000.
bool IsPlainLexiconWord(const UniString& word, std::int32_t country);

// ---- Token tests ----------------------------------------------------------

// Class 0x2000; outside FRA false first when the match text's first "/"
// (else its first ".") stands strictly inside it.
bool IsLexiconClass2000Token(const TextSegment& s, const ParseWorkspace* settings,
                             GeneralParser* parser);
// Class 0x4000 and bit 0x08 of the entry's attribute 1.
bool IsMarkedMarkerToken(const TextSegment& s, const ParseWorkspace* settings,
                         GeneralParser* parser);

// Class C (with value bit V; "1w": the single-word rule) of the whole
// segment. The four marked "any" read the word info of an empty segment too.
bool IsLexiconClass2000Value800Token(const TextSegment& s, const ParseWorkspace* settings,
                                     GeneralParser* parser);
bool IsLexiconClass400Value10000Token(const TextSegment& s, const ParseWorkspace* settings,
                                      GeneralParser* parser);
bool IsLexiconClass400Value20000Token(const TextSegment& s, const ParseWorkspace* settings,
                                      GeneralParser* parser);  // 1w
bool IsLexiconClass400Value100000Token(const TextSegment& s, const ParseWorkspace* settings,
                                       GeneralParser* parser);  // 1w
bool IsLexiconClass800Value800Token(const TextSegment& s, const ParseWorkspace* settings,
                                    GeneralParser* parser);  // 1w
bool IsLexiconClass800Value2000Token(const TextSegment& s, const ParseWorkspace* settings,
                                     GeneralParser* parser);  // 1w
bool IsLexiconClass800Value200Token(const TextSegment& s, const ParseWorkspace* settings,
                                    GeneralParser* parser);  // 1w, any
bool IsLexiconClass800Value400Token(const TextSegment& s, const ParseWorkspace* settings,
                                    GeneralParser* parser);  // 1w, any
// 1w; value: any bit of `mask`.
bool IsLexiconClass800ValueMaskToken(const TextSegment& s, std::uint32_t mask);
bool IsLexiconClass4000Value40000Token(const TextSegment& s, const ParseWorkspace* settings,
                                       GeneralParser* parser);  // any
bool IsLexiconClass4000Value8000Token(const TextSegment& s, const ParseWorkspace* settings,
                                      GeneralParser* parser);
bool IsLexiconClass20000Value400Token(const TextSegment& s, const ParseWorkspace* settings,
                                      GeneralParser* parser);  // any
bool IsLexiconClass10Value1Token(const TextSegment& s, const ParseWorkspace* settings,
                                 GeneralParser* parser);
bool IsLexiconClass10Value2Token(const TextSegment& s, const ParseWorkspace* settings,
                                 GeneralParser* parser);
bool IsLexiconClass10Value4Token(const TextSegment& s, const ParseWorkspace* settings,
                                 GeneralParser* parser);
bool IsLexiconClass100000Value8Token(const TextSegment& s, const ParseWorkspace* settings,
                                     GeneralParser* parser);
bool IsLexiconClass100000Value100Token(const TextSegment& s, const ParseWorkspace* settings,
                                       GeneralParser* parser);
// The glued-predecessor refusal first (see IsGluedToPreviousToken).
bool IsLexiconClass200000Value1Token(const TextSegment& s, const ParseWorkspace* settings,
                                     GeneralParser* parser);
bool IsLexiconClass200000Value4Token(const TextSegment& s, const ParseWorkspace* settings,
                                     GeneralParser* parser);
bool IsLexiconClass200000Value2Token(const TextSegment& s, const ParseWorkspace* settings,
                                     GeneralParser* parser);
bool IsLexiconClass10Token(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);
bool IsLexiconClass20Token(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser);
bool IsLexiconClass100Token(const TextSegment& s, const ParseWorkspace* settings,
                            GeneralParser* parser);
bool IsLexiconClass200Token(const TextSegment& s, const ParseWorkspace* settings,
                            GeneralParser* parser);
bool AlwaysFalseToken(const TextSegment& s, const ParseWorkspace* settings, GeneralParser* parser);

// The lowest of the bits 0x1 .. 0x20 set in the class-0x800 value of the
// whole range (or segment); 0 for an empty one, one without class 0x800 or
// a value without those bits.
std::uint32_t ClassifyLexiconWord(const TokenRange& range);
std::uint32_t ClassifyStreetTypeSegment(const TextSegment& segment);
// Token `index` of the range alone is a dictionary word of class 0x1000
// whose attribute 2 is 0; false past the range.
bool IsSuffixWordAt(const TokenRange& range, std::uint64_t index);

// ---- Shared steps of the recognisers ----------------------------------------

// The token just before the segment comes from the same input element and
// no separator stands between it and the segment: the segment is glued to
// the word before it and is no keyword of its own.
bool IsGluedToPreviousToken(const TextSegment& s);
// The whole segment's word info holds `classBit` (value bit `valueBit`
// when not 0, the single-word rule with `oneWord`). A segment without
// characters is refused first unless `readEmpty`.
bool HasSegmentClass(const TextSegment& s, std::uint32_t classBit, std::uint32_t valueBit,
                     bool oneWord, bool readEmpty = false);
// A segment without characters (no tokens or an empty match text).
bool HasNoCharacters(const TextSegment& s);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_LEXICONCLASSPREDICATES_H
