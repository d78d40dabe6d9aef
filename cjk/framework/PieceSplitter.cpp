// Cutting a text into pieces at a separator.

#include "cjk/framework/PieceSplitter.h"

namespace QV {

// Scans the stored text once from left to right, appending a piece for each non-empty stretch
// between separators and then the tail.
void PieceSplitter::SplitText(const UniString& text, const UniString& separator) {
  if (&text != &m_text) m_text.AssignOrClear(text);
  Split(separator);
}

void PieceSplitter::Split(const UniString& separator) {
  const std::int32_t length = static_cast<std::int32_t>(m_text.GetCharLength());
  std::int32_t start = 0;
  for (std::int32_t at = m_text.Find(separator, 0); at >= 0; at = m_text.Find(separator, start)) {
    // For "AB,,C", the comma at 2 gives (0, 2), the one at 3 gives nothing, and the tail gives (4,
    // 1).
    if (at > start) {
      const TextPiece piece{start, at - start};
      m_pieces.Append(&piece);
    }
    start = at + 1;
    if (start >= length) break;
  }
  if (length > 0 && start < length) {
    const TextPiece piece{start, length - start};
    m_pieces.Append(&piece);
  }
}

}  // namespace QV
