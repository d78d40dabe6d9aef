// TermCoverageRecord: one distinct combination of input terms over the eight
// number slots, with the candidates it covers. Per slot the term row and the
// column of an input term (-1 when none), then a 128-bit set with bit i for
// candidate i across the processor's two candidate lists.

#ifndef QV_PROCESSORS_TERMCOVERAGERECORD_H
#define QV_PROCESSORS_TERMCOVERAGERECORD_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/BitSet.h"
#include "text/UniString.h"
#include "processors/results/ElementResult.h"
#include "processors/base/RecordArray.h"

namespace QV {

struct TermCoverageRecord {
  explicit TermCoverageRecord(ZBRL::Allocator* allocator)
      : m_bsCandidates(allocator, 128, 128, 1) {
    for (int k = 0; k < kNumberSlots; ++k) {
      m_ai64Rows[k] = -1;
      m_ai64Columns[k] = -1;
    }
  }
  TermCoverageRecord(ZBRL::Allocator* allocator, const TermCoverageRecord& source)
      : m_bsCandidates(allocator, source.m_bsCandidates) {
    for (int k = 0; k < kNumberSlots; ++k) {
      m_ai64Rows[k] = source.m_ai64Rows[k];
      m_ai64Columns[k] = source.m_ai64Columns[k];
    }
  }
  TermCoverageRecord(const TermCoverageRecord&) = delete;
  TermCoverageRecord& operator=(const TermCoverageRecord&) = delete;

  std::int64_t m_ai64Rows[kNumberSlots];
  std::int64_t m_ai64Columns[kNumberSlots];
  ZBRL::BitSet m_bsCandidates;
};

// The processor's coverage list: records in place, grown exactly one record
// at a time (in place when the allocator can); appending a record of the
// list itself is safe.
using TermCoverageList = RecordArray<TermCoverageRecord>;

// A word of the coverage step with its candidates and a value.
struct WordRecord {
  explicit WordRecord(ZBRL::Allocator* allocator)
      : m_usWord(allocator), m_bsCandidates(allocator, 128, 128, 1) {}
  WordRecord(ZBRL::Allocator* allocator, const WordRecord& source)
      : m_usWord(allocator, source.m_usWord),
        m_bsCandidates(allocator, source.m_bsCandidates),
        m_i64Value(source.m_i64Value) {}
  WordRecord(const WordRecord&) = delete;
  WordRecord& operator=(const WordRecord&) = delete;

  UniString m_usWord;
  ZBRL::BitSet m_bsCandidates;
  std::int64_t m_i64Value = 0;
};

using WordRecordList = RecordArray<WordRecord>;

}  // namespace QV

#endif  // QV_PROCESSORS_TERMCOVERAGERECORD_H
