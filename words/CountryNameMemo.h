// CountryNameMemo: the answers of CountryRecognitionResult::LookupCountryName
// remembered for the calls on one address object (lexicon/CallMemos.h), so
// that the rules that ask about the same text again and again within a
// parse, and the parses after it that meet the same names, get the first
// answer back.
//
// The answer of a look-up depends only on the looked-up text, the second
// text, the shortening switch, the blank count the caller knows and the
// built-in dictionaries; those are the key, the texts held by copy, so no
// entry points at a caller's text and an answer stays true for every later
// piece of work of its owner. The memo is consulted and filled only while
// a CountryNameMemoScope is alive in the current call (a parse, the country
// search of an input record); a call without memos (CallMemos::OfCall()
// null) does every look-up. At most 4,096 answers (65,536 stored units,
// texts up to 256 units) are kept; a full memo starts again.
//
//     {
//       CountryNameMemoScope scope;   // answers are used from here
//       ... parse ...
//     }                               // and not after (but kept)
//
// Thread-safety: the memo belongs to the call's owner; nothing is shared.
#ifndef QV_WORDS_COUNTRYNAMEMEMO_H
#define QV_WORDS_COUNTRYNAMEMEMO_H

#include <cstdint>

#include "lexicon/CountryWordRecords.h"
#include "text/UniString.h"

namespace QV {

class CountryNameAnswers;

// Turns the call's memo on for its lifetime (scopes nest).
class CountryNameMemoScope {
 public:
  CountryNameMemoScope();
  ~CountryNameMemoScope();
  CountryNameMemoScope(const CountryNameMemoScope&) = delete;
  CountryNameMemoScope& operator=(const CountryNameMemoScope&) = delete;

 private:
  CountryNameAnswers* m_memo;  // null when the call has no memos
};

// The key of one look-up.
struct CountryNameMemoKey {
  const UniString* text;
  const UniString* second;  // null when the look-up has no second text
  bool shorten;
  std::int64_t knownBlanks;
};

// The remembered answer of `key` into `result` and `match`: true when the
// call's memo is on (a scope is alive) and holds it.
bool FindCountryNameMemo(const CountryNameMemoKey& key, int& result, CountryNameMatch& match);
// Remembers an answer when the call's memo is on.
void AddCountryNameMemo(const CountryNameMemoKey& key, int result, const CountryNameMatch& match);

}  // namespace QV

#endif  // QV_WORDS_COUNTRYNAMEMEMO_H
