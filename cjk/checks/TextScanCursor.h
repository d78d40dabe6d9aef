// TextScanCursor: cuts candidate substrings out of a region of a reference
// reader's text, one per step, and normalises each by the token class of
// the element looked for into the text a reference lookup takes.
//
//     TextScanCursor cursor(allocator, country, &text, TOKEN_CLASS_DDLO, 0, n, 1);
//     cursor.m_bDone = false;
//     cursor.Advance();
//     while (cursor.CanAdvance() && !cursor.m_bDone) {
//       if (Lookup(cursor.m_usLookupText)) break;
//       cursor.Advance();
//     }
//
// Mode 1 cuts from the back (the whole region first, then one character
// shorter per step, never between two CJK numerals or two digits, so a
// number is never split); mode 0 drops one leading character per step. A
// mode-0 cursor made from another continues from where that one got to.
// Positions count characters (a surrogate pair is one); they never wrap:
// Advance on a used-up region sets m_bDone and leaves the counters.
//
// Thread-safety: one cursor per reader and thread; the text is not owned.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"
#include "words/ElementNormalizer.h"

namespace QV {

class TextScanCursor {
 public:
  TextScanCursor(ZBRL::Allocator* allocator, std::int32_t country, const UniString* text,
                 std::int32_t kind, std::uint64_t start, std::uint64_t end, std::int32_t mode);
  // Country, kind, text, region and both cut counts from `other`; its own mode.
  TextScanCursor(ZBRL::Allocator* allocator, const TextScanCursor& other, std::int32_t mode);
  TextScanCursor(const TextScanCursor&) = delete;
  TextScanCursor& operator=(const TextScanCursor&) = delete;

  // The next candidate and its lookup text, or m_bDone set.
  void Advance();
  // The readers' test before each step: the cuts still leave a region.
  bool CanAdvance() const {
    return m_u64Back <= m_u64End && m_u64End - m_u64Back >= m_u64Start + m_u64Front;
  }

  // The lookup text of `candidate` for `kind` (leading zeros and dash gone,
  // numbered blocks in their "丁目" form, normalised, kind prefix, at most
  // 21 characters).
  void NormalizeCandidate(std::int32_t kind, UniString& candidate, UniString& lookupText);
  // Kinds 10, 11 and 15: a number, or a numeral before "丁目", becomes
  // full-width digits followed by "丁目"; other kinds: nothing.
  static void NormalizeNumberSuffix(std::int32_t kind, UniString& text);

  // What every Japanese reference lookup text is built with: its bound in
  // characters, the element type the normaliser takes for a lookup kind
  // (15 postal code for kind 4, 2 street for 10, 11 and 15, 16 area for
  // every other), and the block and town markers "丁目" and "町".
  static constexpr std::int32_t kMaxLookupChars = 21;
  static std::int32_t ElementTypeOfKind(std::int32_t kind);
  // Cuts the text to kMaxLookupChars characters.
  static void CutToLookupBound(UniString& text);
  static const UniString& BlockMarker();
  static const UniString& TownMarker();

  ZBRL::Allocator* m_pAllocator;
  ElementNormalizer m_tNormalizer;
  bool m_bDone = true;
  std::int32_t m_i32Mode;
  std::int32_t m_i32Country;
  std::int32_t m_i32Kind;
  const UniString* m_pusText;
  UniString m_usCandidate;
  UniString m_usLookupText;
  std::uint64_t m_u64Start;
  std::uint64_t m_u64End;
  std::uint64_t m_u64Back = 0;
  std::uint64_t m_u64Front = 0;
};

// True when the `length` characters at `text` are exactly the code point.
bool EqualsCodePointUtf16(const char16_t* text, std::uint32_t length, std::uint32_t cp);

}  // namespace QV
