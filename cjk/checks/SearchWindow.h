// SearchWindow: where in a text a reference search may look (window start
// and inclusive end, character positions) and where it found its match
// (start, end; -1 = none), with a flag the combination matcher sets when it
// accepted a match through the window. NullSearchWindow answers for a
// missing entry: an empty window whose setters do nothing.
//
//     SearchWindow w;
//     w.SetFromText(text);        // window and match 0 .. length - 1
//     w.SetWindow(5, 3);          // window 5 .. 5; a match start below 5 becomes 5
//     w.Rebase(newLength);        // positions kept aligned with the text's end
//
// SetWindow and SetFromText go through the virtual setters, so a derived
// window sees every change. The object owns nothing.
//
// Thread-safety: a plain value of one evaluation.

#ifndef QV_CJK_CHECKS_SEARCHWINDOW_H
#define QV_CJK_CHECKS_SEARCHWINDOW_H

#include <cstdint>

#include "text/UniString.h"

namespace QV {

class SearchWindow {
 public:
  SearchWindow() = default;
  SearchWindow(const SearchWindow&) = default;
  SearchWindow& operator=(const SearchWindow&) = delete;
  virtual ~SearchWindow() = default;

  virtual std::int32_t GetWindowStart() const { return m_windowStart; }
  virtual void SetWindowStart(std::int32_t p) { m_windowStart = p; }
  virtual std::int32_t GetWindowEnd() const { return m_windowEnd; }
  virtual void SetWindowEnd(std::int32_t p) { m_windowEnd = p; }
  virtual std::int32_t GetMatchStart() const { return m_matchStart; }
  virtual std::int32_t GetMatchEnd() const { return m_matchEnd; }
  virtual void SetMatchStart(std::int32_t p) { m_matchStart = p; }
  virtual void SetMatchEnd(std::int32_t p) { m_matchEnd = p; }
  virtual void SetMatch(std::int32_t start, std::int32_t end) {
    m_matchStart = start;
    m_matchEnd = end;
  }
  // The window start; a match start below it is raised to it; the end, or
  // the start when the end lies before it.
  virtual void SetWindow(std::int32_t start, std::int32_t end);
  // Window and match over the whole text; all four -1 for an empty text.
  virtual void SetFromText(const UniString& text);
  virtual void SetMatched(bool matched) { m_matched = matched; }
  virtual bool IsMatched() const { return m_matched; }
  // Moves the positions so that the window ends at length - 1: a longer
  // text moves them on; a shorter one moves them back (the window start
  // only when it stays at or above 0).
  virtual void Rebase(std::int32_t length);
  // Copies the other's five fields; the window itself.
  virtual SearchWindow& Assign(const SearchWindow& other);

 private:
  std::int32_t m_windowStart = 0;
  std::int32_t m_windowEnd = -1;
  std::int32_t m_matchStart = -1;
  std::int32_t m_matchEnd = -1;
  bool m_matched = false;
};

class NullSearchWindow final : public SearchWindow {
 public:
  std::int32_t GetWindowStart() const override { return 0; }
  void SetWindowStart(std::int32_t) override {}
  std::int32_t GetWindowEnd() const override { return 0; }
  void SetWindowEnd(std::int32_t) override {}
  std::int32_t GetMatchStart() const override { return -1; }
  std::int32_t GetMatchEnd() const override { return -1; }
  void SetMatchStart(std::int32_t) override {}
  void SetMatchEnd(std::int32_t) override {}
  void SetMatch(std::int32_t, std::int32_t) override {}
  void SetWindow(std::int32_t, std::int32_t) override {}
  void SetFromText(const UniString&) override {}
  void SetMatched(bool) override {}
  bool IsMatched() const override { return false; }
  void Rebase(std::int32_t) override {}
  SearchWindow& Assign(const SearchWindow&) override { return *this; }
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_SEARCHWINDOW_H
