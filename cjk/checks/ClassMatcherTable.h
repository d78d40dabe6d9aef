// ClassMatcherTable: the search windows the combination matcher keeps per
// token class while it matches one run of tokens against the reference: a
// list of {class, window} entries in the order added, a bit per class that
// has one, and per class the ascending indexes of its entries. A class
// without an entry answers with a null window, whose setters do nothing, so
// that a write through the answer never lands anywhere.
//
//     ClassMatcherTable windows(allocator);
//     windows.SetClassWindow(TOKEN_CLASS_DDLO, found, true);   // added
//     windows.SetClassWindow(TOKEN_CLASS_DDLO, retry, false);  // same entry
//     SearchWindow& s = windows.LastOfClass(TOKEN_CLASS_DDLO);
//
// Classes are 0..38 (the token classes); another class gets no entry and
// reads the null window. References returned stay valid while entries are
// added.
//
// Thread-safety: a value of one combination match.

#ifndef QV_CJK_CHECKS_CLASSMATCHERTABLE_H
#define QV_CJK_CHECKS_CLASSMATCHERTABLE_H

#include <cstdint>
#include <deque>
#include <vector>

#include "base/Allocator.h"
#include "cjk/checks/SearchWindow.h"

namespace QV {

class ClassMatcherTable {
 public:
  static constexpr std::int32_t kClassCount = 39;

  explicit ClassMatcherTable(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  ClassMatcherTable(const ClassMatcherTable&) = delete;
  ClassMatcherTable& operator=(const ClassMatcherTable&) = delete;

  // The window of the class's last entry; the null window without one.
  SearchWindow& LastOfClass(std::int32_t tokenClass);
  // The class's last entry takes the window's five values, or a new entry
  // of the class gets them; then its matched flag is `matched`. False,
  // nothing changed, for a class outside 0..38.
  bool SetClassWindow(std::int32_t tokenClass, const SearchWindow& window, bool matched);

  bool HasClass(std::int32_t tokenClass) const {
    return tokenClass >= 0 && tokenClass < kClassCount && (m_classBits >> tokenClass & 1u) != 0;
  }
  std::uint64_t EntryCount() const { return m_entries.size(); }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 private:
  struct Entry {
    std::int32_t tokenClass;
    SearchWindow window;
  };

  ZBRL::Allocator* m_allocator;
  std::deque<Entry> m_entries;
  std::uint64_t m_classBits = 0;  // bit c: class c has an entry
  std::vector<std::int32_t> m_indexes[kClassCount];
  NullSearchWindow m_null;
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_CLASSMATCHERTABLE_H
