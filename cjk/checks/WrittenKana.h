// The kana of Japanese element texts as the address wrote them.
//
// The Japanese scans read the address with its kana folded to full-width
// katakana (丸の内 is read as 丸ノ内, ｶﾞ as ガ), the form in which words
// are compared with keyword lists and reference data. An element text cut
// from that folded text carries the folded kana; a parse result should
// give the user's own text back, so RestoreWrittenKana puts the kana of the
// written text back in place of their folded forms:
//
//     WrittenKanaMap map(written, folded);   // folded = the fold of written
//     map.Restore(element);                  // 丸ノ内 -> 丸の内
//
// Only kana are put back: digits and letters that a check wrote full-width,
// marks that a check put in front, and every other character of the element
// stay as they are. An element whose kana cannot be placed in the folded
// text (a text the checks built from elsewhere) is left unchanged; so is
// every element when `folded` is not the fold of `written`.
//
// Thread-safety: a map is used by one thread; it holds copies of the
// code points only.

#ifndef QV_CJK_CHECKS_WRITTENKANA_H
#define QV_CJK_CHECKS_WRITTENKANA_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cjk/machine/CjkWorkItem.h"
#include "text/UniString.h"

namespace QV {

class WrittenKanaMap {
 public:
  // `folded` is ConvertToFullWidthKatakana of `written`.
  WrittenKanaMap(const UniString& written, const UniString& folded);

  // Texts longer than this (far beyond any address) are left folded.
  static constexpr std::size_t kMaxFoldedLength = 2000;

  // False when the two texts do not line up, when the written text holds no
  // kana that the folding changed, or when it is longer than
  // kMaxFoldedLength: nothing is restored then.
  bool IsUsable() const { return m_usable; }

  // Puts back the written kana of `text` (see the header); true when the
  // text changed.
  bool Restore(UniString& text) const;

 private:
  // Where the folded character at `index` came from: its first written
  // character and how many it took (2 for a kana and its sound mark).
  struct Span {
    std::uint32_t first;
    std::uint32_t count;
  };

  // The written form of the folded katakana run [at, at + n), or false when
  // a character of it is no kana or the run holds no change.
  bool WrittenRun(std::size_t at, std::size_t n, std::vector<std::uint32_t>& out) const;
  // The written form of the run `run` (code points of an element), taken
  // from its first place in the folded text whose every place gives the
  // same written form; false when it is nowhere or ambiguous.
  bool FindWrittenRun(const std::vector<std::uint32_t>& run,
                      std::vector<std::uint32_t>& out) const;

  std::vector<std::uint32_t> m_written;
  std::vector<std::uint32_t> m_folded;
  std::vector<Span> m_spans;  // one per folded character
  bool m_usable = false;
};

// RestoreWrittenKana on the text and descriptor of every slot of `block`.
void RestoreWrittenKana(CjkElementBlock& block, const WrittenKanaMap& map);

}  // namespace QV

#endif  // QV_CJK_CHECKS_WRITTENKANA_H
