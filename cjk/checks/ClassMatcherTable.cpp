// The per-class search windows of one combination match.

#include "cjk/checks/ClassMatcherTable.h"

namespace QV {

// Holds the search window of each token class during a match. SetClassWindow adds an entry on a
// class's first use and overwrites it afterwards, while LastOfClass goes from the class bit
// through the index list to that entry, or to the shared null window.
SearchWindow& ClassMatcherTable::LastOfClass(std::int32_t tokenClass) {
  if (!HasClass(tokenClass)) return m_null;
  const std::vector<std::int32_t>& list = m_indexes[tokenClass];
  return m_entries[static_cast<std::size_t>(list.back())].window;
}

bool ClassMatcherTable::SetClassWindow(std::int32_t tokenClass, const SearchWindow& window,
                                       bool matched) {
  if (tokenClass < 0 || tokenClass >= kClassCount) return false;
  SearchWindow* target;
  if (HasClass(tokenClass)) {
    target = &m_entries[static_cast<std::size_t>(m_indexes[tokenClass].back())].window;
  } else {
    m_entries.push_back(Entry{tokenClass, SearchWindow()});
    // The index must name the entry just pushed, because both methods reach the window through it.
    m_indexes[tokenClass].push_back(static_cast<std::int32_t>(m_entries.size() - 1));
    m_classBits |= std::uint64_t{1} << tokenClass;
    target = &m_entries.back().window;
  }
  target->Assign(window);
  target->SetMatched(matched);
  return true;
}

}  // namespace QV
