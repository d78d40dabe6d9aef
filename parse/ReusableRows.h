// ReusableRows<T>: a list of rows (one std::vector<T> per token) whose rows
// keep their room when the list is cleared, so a token store that reuses
// the lists of an earlier one of the same parse does not take a heap block
// for every row again.
//
//     ReusableRows<SpanRecord> spans;
//     spans.emplace_back();            // an empty row for the new token
//     spans[0].push_back(record);
//     spans.ClearRows();               // rows emptied, their room kept
//
// Rows past size() are always empty. Thread-safety: one owner, one thread.
#ifndef QV_PARSE_REUSABLEROWS_H
#define QV_PARSE_REUSABLEROWS_H

#include <cstdint>
#include <utility>
#include <vector>

namespace QV {

template <class T>
class ReusableRows {
 public:
  std::uint64_t size() const { return m_used; }
  std::vector<T>& operator[](std::uint64_t i) { return m_rows[i]; }
  const std::vector<T>& operator[](std::uint64_t i) const { return m_rows[i]; }
  std::vector<T>& back() { return m_rows[m_used - 1]; }

  void reserve(std::uint64_t n) { m_rows.reserve(n); }
  // Appends an empty row (a kept one when there is one).
  void emplace_back() {
    if (m_used == m_rows.size()) m_rows.emplace_back();
    ++m_used;
  }
  // Grows to n rows (never shrinks).
  void resize(std::uint64_t n) {
    while (m_used < n) emplace_back();
  }
  // Empties the rows from the last to the first, each from its last entry;
  // the rows and their room stay for the next use.
  void ClearRows() {
    while (m_used != 0) {
      std::vector<T>& row = m_rows[--m_used];
      while (!row.empty()) row.pop_back();
    }
  }
  // Empties the rows as ClearRows does, then gives back all their room.
  void Release() {
    ClearRows();
    while (!m_rows.empty()) m_rows.pop_back();
    m_rows.shrink_to_fit();
  }
  void swap(ReusableRows& other) {
    m_rows.swap(other.m_rows);
    std::swap(m_used, other.m_used);
  }

 private:
  std::vector<std::vector<T>> m_rows;
  std::uint64_t m_used = 0;
};

}  // namespace QV

#endif  // QV_PARSE_REUSABLEROWS_H
