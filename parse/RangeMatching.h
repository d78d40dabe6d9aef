// RangeMatching: the claims rules make on their input. Each combinator
// (members of TokenRange and TextSegment) searches its source for the
// longest or shortest prefix or suffix, the leftmost infix or the best
// split that a sub-grammar, a predicate or a rule accepts, removes the
// match from the source and hands it over:
//
//     TextSegment postcode;
//     std::uint32_t pass = 3;
//     line.TakeLongestPrefixOf(postcode, PostalCodeGrammar, pass, false, true);
//     if (!postcode.HasNoUnits()) ... line now holds the rest ...
//
// Sub-grammars are reached through SubGrammarApplyTable. Nothing is
// reported: a failed search leaves the source unchanged.
//
// Thread-safety: one parse, one thread.
#ifndef QV_PARSE_RANGEMATCHING_H
#define QV_PARSE_RANGEMATCHING_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/TokenRange.h"

namespace QV {

// One candidate split of TokenRange::MatchAllAndSort. Copies keep the
// ranges' attributes.
struct RangeSplit {
  RangeSplit() = default;
  RangeSplit(const TokenRange& h, std::int32_t hv, const TokenRange& t, std::int32_t tv,
             std::uint64_t pos)
      : headPassValue(hv), tailPassValue(tv), position(pos) {
    head = h;
    tail = t;
  }
  RangeSplit(const RangeSplit& o) { *this = o; }
  RangeSplit& operator=(const RangeSplit& o) {
    head = o.head;
    tail = o.tail;
    headPassValue = o.headPassValue;
    tailPassValue = o.tailPassValue;
    position = o.position;
    return *this;
  }

  TokenRange head;  // with the attributes its grammar left
  TokenRange tail;
  std::int32_t headPassValue = 0;
  std::int32_t tailPassValue = 0;
  std::uint64_t position = 0;  // the head's token count
};

// Entry N applies sub-grammar N to the segment: TextSegment::MatchSubGrammarN.
using SubGrammarApplyEntry = bool (TextSegment::*)(std::uint32_t passFlags, bool acceptAny);
extern const SubGrammarApplyEntry SubGrammarApplyTable[kSubGrammarCount];
// True when every entry N is TextSegment::MatchSubGrammarN.
bool CheckSubGrammarApplyTable();

}  // namespace QV

#endif  // QV_PARSE_RANGEMATCHING_H
