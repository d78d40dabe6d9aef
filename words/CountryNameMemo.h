// CountryNameMemo: the answers of CountryRecognitionResult::LookupCountryName
// remembered on each thread, so that the rules that ask about the same text
// again and again within a parse, and the parses after it that meet the same
// names, get the first answer back.
//
// The answer of a look-up depends only on the looked-up text, the second
// text, the shortening switch, the blank count the caller knows and the
// built-in dictionaries; those are the key, the texts held by copy, so no
// entry points at a caller's text and an answer stays true for every later
// piece of work of the thread. The memo is consulted and filled only while
// a CountryNameMemoScope is alive on the thread (a parse, the country
// search of an input record). At most 4,096 answers (65,536 stored units,
// texts up to 256 units) are kept; a full memo starts again.
//
//     {
//       CountryNameMemoScope scope;   // answers are used from here
//       ... parse ...
//     }                               // and not after (but kept)
//
// Thread-safety: each thread has its own memo; nothing is shared.
#ifndef QV_WORDS_COUNTRYNAMEMEMO_H
#define QV_WORDS_COUNTRYNAMEMEMO_H

#include <cstdint>

#include "lexicon/CountryWordRecords.h"
#include "text/UniString.h"

namespace QV {

// Turns the thread's memo on for its lifetime (scopes nest).
class CountryNameMemoScope {
 public:
  CountryNameMemoScope();
  ~CountryNameMemoScope();
  CountryNameMemoScope(const CountryNameMemoScope&) = delete;
  CountryNameMemoScope& operator=(const CountryNameMemoScope&) = delete;
};

// The key of one look-up.
struct CountryNameMemoKey {
  const UniString* text;
  const UniString* second;  // null when the look-up has no second text
  bool shorten;
  std::int64_t knownBlanks;
};

// The remembered answer of `key` into `result` and `match`: true when the
// thread's memo is on (a scope is alive) and holds it.
bool FindCountryNameMemo(const CountryNameMemoKey& key, int& result, CountryNameMatch& match);
// Remembers an answer when the thread's memo is on.
void AddCountryNameMemo(const CountryNameMemoKey& key, int result, const CountryNameMatch& match);

}  // namespace QV

#endif  // QV_WORDS_COUNTRYNAMEMEMO_H
