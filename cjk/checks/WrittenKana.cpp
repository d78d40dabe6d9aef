// Kana of element texts put back as written.

#include "cjk/checks/WrittenKana.h"

#include "text/japanese/FullWidthKatakana.h"

namespace QV {
namespace {

std::vector<std::uint32_t> CodePoints(const UniString& text) {
  std::vector<std::uint32_t> out;
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  out.reserve(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) out.push_back(text.CodePointAt(i));
  return out;
}

// A character the folding writes: a full-width katakana or the long mark.
bool IsFoldedKana(std::uint32_t cp) { return (cp >= 0x30A1 && cp <= 0x30FA) || cp == 0x30FC; }

// The same character, or the same one written full-width and in ASCII (the
// checks write the digits and letters of Japanese elements full-width).
bool SameCharacter(std::uint32_t a, std::uint32_t b) {
  if (a == b) return true;
  auto ascii = [](std::uint32_t cp) { return cp >= 0xFF01 && cp <= 0xFF5E ? cp - 0xFEE0 : cp; };
  return ascii(a) == ascii(b);
}

}  // namespace

WrittenKanaMap::WrittenKanaMap(const UniString& written, const UniString& folded)
    : m_written(CodePoints(written)), m_folded(CodePoints(folded)) {
  // Walk both texts as the folding does: one folded character per written
  // one, but a kana followed by a sound mark it composes with gives one.
  std::size_t i = 0;
  m_spans.reserve(m_folded.size());
  for (std::size_t j = 0; j < m_folded.size(); ++j) {
    if (i >= m_written.size()) return;
    const std::uint32_t code = KanaCodeOf(m_written[i]);
    const bool composes = code != 0 && code != kKanaCodeLongMark &&
                          code != kKanaCodeDoubleHyphen && i + 1 < m_written.size() &&
                          ComposedKanaCode(code, m_written[i + 1]) != 0;
    const std::uint32_t count = composes ? 2 : 1;
    m_spans.push_back({static_cast<std::uint32_t>(i), count});
    i += count;
  }
  // Nothing to put back when every kana was written folded already.
  bool differs = false;
  for (std::size_t j = 0; j < m_spans.size() && !differs; ++j) {
    differs = m_spans[j].count != 1 || m_written[m_spans[j].first] != m_folded[j];
  }
  // An element is looked for at every place of the folded text: a text far
  // longer than any address keeps its folded kana rather than cost time
  // that grows with the square of its length.
  m_usable = i == m_written.size() && differs && m_folded.size() <= kMaxFoldedLength;
}

bool WrittenKanaMap::WrittenRun(std::size_t at, std::size_t n,
                                std::vector<std::uint32_t>& out) const {
  out.clear();
  bool changed = false;
  for (std::size_t k = at; k < at + n; ++k) {
    const Span s = m_spans[k];
    if (s.count == 1 && m_written[s.first] == m_folded[k]) {
      out.push_back(m_folded[k]);
      continue;
    }
    if (KanaCodeOf(m_written[s.first]) == 0) return false;
    for (std::uint32_t c = 0; c < s.count; ++c) out.push_back(m_written[s.first + c]);
    changed = true;
  }
  return changed;
}

bool WrittenKanaMap::FindWrittenRun(const std::vector<std::uint32_t>& run,
                                    std::vector<std::uint32_t>& out) const {
  bool found = false;
  std::vector<std::uint32_t> here;
  for (std::size_t at = 0; at + run.size() <= m_folded.size(); ++at) {
    bool match = true;
    for (std::size_t k = 0; k < run.size() && match; ++k) match = m_folded[at + k] == run[k];
    if (!match) continue;
    if (!WrittenRun(at, run.size(), here)) here.assign(run.begin(), run.end());
    if (found && here != out) return false;  // written two ways: leave it
    out = here;
    found = true;
  }
  return found && out != run;
}

bool WrittenKanaMap::Restore(UniString& text) const {
  if (!m_usable || text.IsEmpty()) return false;
  const std::vector<std::uint32_t> element = CodePoints(text);
  bool anyKana = false;
  for (std::uint32_t cp : element) anyKana = anyKana || IsFoldedKana(cp);
  if (!anyKana) return false;

  std::vector<std::uint32_t> out;
  // The whole element where the folded text holds it: each of its kana
  // takes the written form of that place; places written differently leave
  // the element as it is.
  bool placed = false;
  std::vector<std::uint32_t> here, run;
  for (std::size_t at = 0; at + element.size() <= m_folded.size(); ++at) {
    bool match = true;
    for (std::size_t k = 0; k < element.size() && match; ++k) {
      match = SameCharacter(element[k], m_folded[at + k]);
    }
    if (!match) continue;
    here.clear();
    for (std::size_t k = 0; k < element.size(); ++k) {
      if (IsFoldedKana(element[k]) && WrittenRun(at + k, 1, run)) {
        here.insert(here.end(), run.begin(), run.end());
      } else {
        here.push_back(element[k]);
      }
    }
    if (placed && here != out) return false;
    out = here;
    placed = true;
  }
  if (!placed) {
    // A text the checks changed (a mark put in front, pieces joined): each
    // run of kana where the folded text holds it in one written form only.
    std::vector<std::uint32_t> written;
    auto flush = [&]() {
      if (run.empty()) return;
      if (FindWrittenRun(run, written)) {
        out.insert(out.end(), written.begin(), written.end());
      } else {
        out.insert(out.end(), run.begin(), run.end());
      }
      run.clear();
    };
    for (std::uint32_t cp : element) {
      if (IsFoldedKana(cp)) {
        run.push_back(cp);
        continue;
      }
      flush();
      out.push_back(cp);
    }
    flush();
  }
  if (out == element) return false;
  UniString restored(text.GetAllocator());
  for (std::uint32_t cp : out) restored.AppendCodePoint(cp);
  text.Assign(restored);
  return true;
}

void RestoreWrittenKana(CjkElementBlock& block, const WrittenKanaMap& map) {
  if (!map.IsUsable()) return;
  for (std::int32_t i = 0; i < CjkElementBlock::kSlotCount; ++i) {
    CjkElementSlot& slot = block.Slot(i);
    map.Restore(slot.text);
    map.Restore(slot.descriptor);
  }
}

}  // namespace QV
