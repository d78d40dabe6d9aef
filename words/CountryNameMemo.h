// CountryNameMemo: the answers of CountryRecognitionResult::LookupCountryName
// remembered for the length of one piece of work on one thread (a parse, the
// country search of an input record), so that the rules that ask about the
// same text again and again get the first answer back.
//
// The answer of a look-up depends only on the looked-up text, the second
// text, the shortening switch, the blank count the caller knows and the
// built-in dictionaries; those are the key, the texts held by copy. A memo
// is installed on the calling thread by a CountryNameMemoScope and emptied
// when the outermost scope ends: no answer outlives the work it was found
// for, and no entry points at a caller's text. The storage stays with the
// thread, so a scope after the first allocates nothing.
//
//     {
//       CountryNameMemoScope scope;   // answers are remembered from here
//       ... parse ...
//     }                               // and forgotten here
//
// Thread-safety: each thread has its own memo; nothing is shared.
#ifndef QV_WORDS_COUNTRYNAMEMEMO_H
#define QV_WORDS_COUNTRYNAMEMEMO_H

#include <cstdint>

#include "lexicon/CountryWordRecords.h"
#include "text/UniString.h"

namespace QV {

// Installs the thread's memo for its lifetime unless an outer scope did;
// the scope that installed it empties and removes it.
class CountryNameMemoScope {
 public:
  CountryNameMemoScope();
  ~CountryNameMemoScope();
  CountryNameMemoScope(const CountryNameMemoScope&) = delete;
  CountryNameMemoScope& operator=(const CountryNameMemoScope&) = delete;

 private:
  bool m_installed;
};

// The key of one look-up.
struct CountryNameMemoKey {
  const UniString* text;
  const UniString* second;  // null when the look-up has no second text
  bool shorten;
  std::int64_t knownBlanks;
};

// The remembered answer of `key` into `result` and `match`: true when the
// thread's memo is installed and holds it.
bool FindCountryNameMemo(const CountryNameMemoKey& key, int& result, CountryNameMatch& match);
// Remembers an answer when the thread's memo is installed.
void AddCountryNameMemo(const CountryNameMemoKey& key, int result, const CountryNameMatch& match);

}  // namespace QV

#endif  // QV_WORDS_COUNTRYNAMEMEMO_H
