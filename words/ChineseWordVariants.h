// ChineseWordVariants: search patterns of Chinese element texts.
//
// For Chinese and Macanese addresses the processor builds the pattern of a
// whole element text: the pinyin of a Chinese place word paired with its
// English meanings, the variant without the town or township character,
// and (MAC) the text with seven characters in their variant forms. The
// patterns use the builder's syntax: alternatives separated by "|", "~"
// between the syllables of a reading, "(" ... ")" around the alternatives
// of one part.
//
//     UniString pattern;
//     BuildChineseWordPattern(pattern, Wide(u"海淀路"), Wide(u"HAIDIANLU"));
//     // pattern: HAIDIAN(LU|ROAD)
//
// The place words are the rows of s_akusChnWordRenderings
// (words/VariantPatternTables.h), read in order: the first row whose
// Chinese word ends the text wins, so longer words stand first.
//
// Thread-safety: pure functions over the caller's strings and constant
// tables.

#ifndef QV_WORDS_CHINESEWORDVARIANTS_H
#define QV_WORDS_CHINESEWORDVARIANTS_H

#include "text/UniString.h"

namespace QV {

// Pairs the reading of the place word that ends `word` with its English
// meanings. `latin` is the same text in upper-case pinyin with the
// syllables of the table word written together. True: `pattern` holds the
// result; false (no Chinese character, no table word ending the word, a
// latin text not ending with the word's reading): `pattern` is unchanged.
//   路 / LU                -> LU|ROAD
//   海淀新村路 / HAIDIANXINCUNLU -> HAIDIAN NEW VILLAGE ROAD|LU XIN~CUN HAIDIAN
//   新村路 / XINCUNLU       -> NEW VILLAGE ROAD|LU XIN~CUN
//   海淀大街 / HAIDIANDAJIE -> HAIDIAN(DAJIE|AVENUE)
bool BuildChineseWordPattern(UniString& pattern, const UniString& word, const UniString& latin);

// A text of at least two characters ending with 镇 or 乡 becomes
// "text|text without its last character"; true. Otherwise false, unchanged.
bool BuildChineseTownPattern(UniString& text);

// Replaces every occurrence of the seven variant characters (拦 广 场 亚 马
// 发 園) by their forms (欄 廣 場 亞 馬 發 园), pair by pair in order; true
// when anything was replaced.
bool ApplyChineseCharacterVariants(UniString& text);

// `list` becomes the cross product of the "|" alternatives of `list` and
// `other` (each trimmed): for every x of list, for every y of other,
// "y x", joined by "|". A1|A2 with B1|B2 gives B1 A1|B2 A1|B1 A2|B2 A2.
// An empty text has no alternative, so either side empty empties the list.
void CrossJoinAlternatives(UniString& list, const UniString& other);

}  // namespace QV

#endif  // QV_WORDS_CHINESEWORDVARIANTS_H
