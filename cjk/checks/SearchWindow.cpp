// Setting, filling and rebasing search windows.

#include "cjk/checks/SearchWindow.h"

namespace QV {

void SearchWindow::SetWindow(std::int32_t start, std::int32_t end) {
  SetWindowStart(start);
  if (GetMatchStart() < start) SetMatchStart(start);
  SetWindowEnd(start > end ? start : end);
}

void SearchWindow::SetFromText(const UniString& text) {
  const std::int32_t last = static_cast<std::int32_t>(text.GetCharLength()) - 1;
  const std::int32_t first = last >= 0 ? 0 : -1;
  SetWindowStart(first);
  SetWindowEnd(last);
  SetMatchStart(first);
  SetMatchEnd(last);
}

void SearchWindow::Rebase(std::int32_t length) {
  const std::int64_t d =
      static_cast<std::int64_t>(length) - (static_cast<std::int64_t>(m_windowEnd) + 1);
  if (d > 0) {
    m_windowStart += static_cast<std::int32_t>(d);
    m_matchStart += static_cast<std::int32_t>(d);
    m_matchEnd += static_cast<std::int32_t>(d);
  } else {
    const std::int32_t e = static_cast<std::int32_t>(-d);
    m_matchStart -= e;
    m_matchEnd -= e;
    if (e <= m_windowStart) m_windowStart -= e;
  }
  m_windowEnd = length - 1;
}

SearchWindow& SearchWindow::Assign(const SearchWindow& other) {
  if (&other != this) {
    m_windowStart = other.GetWindowStart();
    m_windowEnd = other.GetWindowEnd();
    m_matchStart = other.GetMatchStart();
    m_matchEnd = other.GetMatchEnd();
    m_matched = other.IsMatched();
  }
  return *this;
}

}  // namespace QV
