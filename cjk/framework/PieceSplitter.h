// PieceSplitter: cuts a text into pieces at a one-character separator
// without copying it. The pieces are (start, length) pairs in characters of
// the stored text, in text order, never empty: runs of separators and
// separators at either end give no piece. Callers build the substrings they
// need from the pairs.
//
//     PieceSplitter words(allocator);
//     words.SplitText(text, space);        // " A  BC " -> (1, 1), (4, 2)
//     for (uint64_t i = 0; i < words.Pieces().Count(); ++i) ...
//
// Split appends to the piece list; a caller reusing a splitter empties the
// list (Pieces().Clear()) first.
//
// Thread-safety: none; belongs to one check handler.

#ifndef QV_CJK_FRAMEWORK_PIECESPLITTER_H
#define QV_CJK_FRAMEWORK_PIECESPLITTER_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "text/UniString.h"

namespace QV {

struct TextPiece {
  std::int32_t start;
  std::int32_t length;
};

using TextPieceArray = ZBRL::GrowableBuffer<TextPiece>;

class PieceSplitter {
 public:
  // No pieces (growth mode 1), empty text, all on `allocator`.
  explicit PieceSplitter(ZBRL::Allocator* allocator)
      : m_pieces(allocator, 1), m_text(allocator), m_spare(allocator) {}

  PieceSplitter(const PieceSplitter&) = delete;
  PieceSplitter& operator=(const PieceSplitter&) = delete;

  // Stores `text` (nothing is copied when it is the stored text itself),
  // then Split.
  void SplitText(const UniString& text, const UniString& separator);

  // Appends the pieces of the stored text between occurrences of the
  // separator. The next piece starts one character after each occurrence,
  // so the separator is meant to be one character.
  void Split(const UniString& separator);

  TextPieceArray& Pieces() { return m_pieces; }
  const TextPieceArray& Pieces() const { return m_pieces; }
  const UniString& GetText() const { return m_text; }
  // Always empty: callers read it as the empty string.
  const UniString& GetSpare() const { return m_spare; }

 private:
  TextPieceArray m_pieces;
  UniString m_text;
  UniString m_spare;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_PIECESPLITTER_H
