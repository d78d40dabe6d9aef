// RememberedSegmentTest: asks a pure segment test through the token store's
// SegmentTestMemo (see there for what a test must satisfy to be asked so).
#ifndef QV_PARSE_REMEMBEREDSEGMENTTEST_H
#define QV_PARSE_REMEMBEREDSEGMENTTEST_H

#include "parse/SegmentTestMemo.h"
#include "parse/TextSegment.h"
#include "parse/Tokenizer.h"

namespace QV {

// The answer of `compute()` for the segment, remembered on its store.
template <typename Compute>
bool RememberedSegmentTest(SegmentTest test, const TextSegment& s, Compute&& compute) {
  Tokenizer* store = s.GetTokenizer();
  if (store == nullptr) return compute();
  SegmentTestMemo& memo = store->GetSegmentTestMemo();
  const int known = memo.Find(test, s);
  if (known >= 0) return known != 0;
  const bool answer = compute();
  memo.Add(test, s, answer);
  return answer;
}

}  // namespace QV

#endif  // QV_PARSE_REMEMBEREDSEGMENTTEST_H
