// TokenKeys: the key forms that the processor tokenizer builds from texts.
//
//   compact key    letters upper-cased; only A-Z and 0-9 kept; a letter equal
//                  to the one kept just before it dropped ("MAIN STREET" ->
//                  "MAINSTRET"); digits always kept
//   consonant key  every A, E, I, O, U but a leading one removed, then the
//                  compact key ("MAINSTREET" -> "MNSTRT")
//
// All work in place on the caller's string. Pure functions: any thread.
#pragma once

#include <cstdint>

#include "text/UniString.h"

namespace QV {

// Removes every upper-case A, E, I, O and U except one in the first position.
void StripVowels(UniString& text);
void ToCompactKey(UniString& text);
void ToConsonantKey(UniString& text);
// Removes every U+0020.
void RemoveBlanks(UniString& text);
// Keeps the first n characters (nothing when the text is not longer).
inline void CutTo(UniString& text, std::int32_t n) { text.Truncate(n); }
inline bool HasWhiteSpace(const UniString& text) { return (text.GetClassFlags() & CC_SPACE) != 0; }
// Empty or one blank: the texts the key builders stop on.
bool IsEmptyOrBlank(const UniString& text);
// Copies of `source` with its blanks removed, as compact and consonant key.
UniString CompactKeyOf(const UniString& source);
UniString ConsonantKeyOf(const UniString& source);
// Upper case (the whole range when the text holds characters above U+00FF),
// and U+1E9E as U+00DF.
void UpperCaseKey(UniString& text);

// The word loop of the key builders: each call hands out the next word of
// `text`, taken out of it while white space is left; the last word is
// copied and stays in the text (so the loop leaves the text reduced to its
// last word).
//
//     WordLoop words(text);
//     while (words.Next(word)) { ... words.IsLast() ... }
class WordLoop {
 public:
  explicit WordLoop(UniString& text) : m_text(text) {}
  // False once the last word was handed out (or for an empty text).
  bool Next(UniString& word);
  bool IsLast() const { return m_done; }

 private:
  UniString& m_text;
  bool m_done = false;
};

}  // namespace QV
