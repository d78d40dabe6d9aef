// IsJapaneseKeyword: whether a text names a Japanese prefecture in the
// romanised form of keyword table 3 (TOKYO, OSAKA, HOKKAIDO: the name
// without its suffix), whatever script it is written in.
//
//     if (JapaneseNormalizer::IsJapaneseKeyword(word)) ...   // a prefecture
//
// Thread-safety: reads constant tables only; the text is not changed.

#ifndef QV_LEXICON_JAPANESEKEYWORD_H
#define QV_LEXICON_JAPANESEKEYWORD_H

#include "text/UniString.h"

namespace QV::JapaneseNormalizer {

// False for an empty text. Otherwise a copy of `text` (on its allocator) is
// converted to Latin letters by conversion pass 0 for Japan; true when the
// copy is not empty and is a word of keyword table 3 as it stands (no
// further normalising).
bool IsJapaneseKeyword(const UniString& text);

}  // namespace QV::JapaneseNormalizer

#endif  // QV_LEXICON_JAPANESEKEYWORD_H
