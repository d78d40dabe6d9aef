// What every correction rule shares: adding correction hints and switching
// hints off under the rule's name, windows of the whole range and their
// grammar tests.

#include "hints/HintContext.h"
#include "hints/correctors/HintCorrector.h"

namespace QV {

std::int64_t HintCorrector::AddCorrection(const char* rule, ElementHintMask mask,
                                          std::uint64_t first, std::int64_t count,
                                          std::int32_t percent) {
  // A start past the last token or an empty span adds nothing and gives -1, the result callers
  // test for failure.
  if (first >= TokenCount() || count < 1) return -1;
  const std::int64_t i = m_store.SetHint(HS_CORRECTION, mask, static_cast<std::int32_t>(first),
                                         static_cast<std::int32_t>(count), percent);
  if (i >= 0) {
    // The index SetHint returns counts within the list of the first token, so the note must be set
    // through that same list.
    m_store.GetList(first)[static_cast<std::uint64_t>(i)].SetNote(
        UniString::ConstructFromText(rule, kCharsetLatin1));
  }
  return i;
}

// The note names the rule that switched the hint off, replacing the note set before.
void HintCorrector::DeactivateHint(HintRecord& hint, const char* rule) {
  hint.Deactivate();
  hint.SetNote(UniString::ConstructFromText(rule, kCharsetLatin1));
}

TokenRange HintCorrector::Window(std::uint64_t first, std::uint64_t count) const {
  return TokenRange::ConstructSub(m_range, first, count);
}

std::int32_t HintCorrector::TestPercent(TokenRange& window, std::int32_t kind,
                                       std::uint32_t passFlags) {
  // The tester gets a local copy, so what it writes to the flags does not reach the caller. The
  // score is left in the window: 75 comes back as 750000.
  std::uint32_t pass = passFlags;
  m_context.GetTester().Test(window, kind, &pass);
  return window.GetScore() * 10000;
}

const UniString& HintCorrector::SeparatorAfter(std::uint64_t p) const {
  return m_range.GetToken(p).trailingSeparators;
}

}  // namespace QV
