// FormatMask: a small pattern language that reshapes a short value, above
// all a postal code, into the form a country writes it.
//
// A mask text is "/", a direction (">" left to right, "<" right to left),
// the items, "/" and an optional case letter ("u" upper, "l" lower; anything
// after it is ignored). Items follow one another without blanks:
//
//   #d  #d:5  #d:(1-4)   digits 0-9 (one, five, one to four)
//   #.                   one ASCII letter or digit
//   #A  #a  #Aa          an upper-case, a lower-case, either-case ASCII letter
//   #$text$  #$text$:2   a literal written once (twice); it takes nothing
//   [ ... ]              a group: when one of its items meets a character
//                        that does not fit, the whole group writes nothing
//
// Counts and range bounds are single digits. A mask is parsed once and then
// applied to any number of values:
//
//     FormatMask mask(allocator, text);           // "/>#d:5#$-$#d:4/"
//     UniString out(allocator);
//     if (mask.Apply(value, out) == 0) { ... }    // "123456789" -> "12345-6789"
//
// Apply never drops characters of a value silently: a value the mask would
// shorten comes back unchanged (its case still set by the case letter).
//
// Errors: a malformed text sets the error flag (1); the mask then applies to
// nothing (Apply returns 1 and leaves its output alone) until SetText parses
// a well-formed text. Malformed are, besides the grammar's own faults, texts
// with more than kMaxItems items (group markers count). Allocation failures
// throw the allocator's OutOfMemoryException.
//
// Thread-safety: a mask belongs to one owner; Apply does not change the mask,
// so one mask may be applied from several threads once it is set up.

#ifndef QV_FORMAT_MASKS_FORMATMASK_H
#define QV_FORMAT_MASKS_FORMATMASK_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// One parsed item. Kind codes are the character codes of the mask letters.
struct FormatMaskItem {
  enum Kind : int {
    kNone = 0,
    kLiteral = '$',
    kAlphanumeric = '.',
    kUpper = 'A',
    kLower = 'a',
    kLetter = 'z',
    kDigit = 'd',
    kGroupStart = '[',
    kGroupEnd = ']',
  };

  explicit FormatMaskItem(ZBRL::Allocator* allocator) : literal(allocator) {}

  UniString literal;        // text of a literal item, else empty
  std::uint64_t count = 0;  // characters to take, or times to write a literal
  int kind = kNone;
  int rangeMinimum = 0;  // m of ":(m-n)"
  int rangeMaximum = 0;  // n of ":(m-n)"; an item has a range when this is not 0

  bool HasRange() const { return rangeMaximum != 0; }
  void Reset();
};

class FormatMask {
 public:
  using Allocator = ZBRL::Allocator;
  static constexpr std::uint64_t kMaxItems = 50;

  // Copies `text` and parses it; Error() tells whether the mask is usable.
  FormatMask(Allocator* allocator, const UniString& text);
  ~FormatMask() = default;

  FormatMask(const FormatMask&) = delete;
  FormatMask& operator=(const FormatMask&) = delete;

  // Replaces the text (an empty text clears it) and parses it anew; returns
  // the error flag.
  int SetText(const UniString& text);
  // As SetText for an 8-bit ASCII text (the per-country tables).
  int SetText(const char* text);

  // Reshapes `value` into `out` and returns 0; returns 1 and leaves `out`
  // as it was when the mask is malformed. `value` and `out` may be the same
  // string.
  int Apply(const UniString& value, UniString& out) const;

  // A copy of the mask text (trimmed when it held blanks).
  UniString GetText() const { return UniString(m_allocator, m_text); }

  int Error() const { return m_error; }
  // 0 none, 1 upper case, 2 lower case.
  int CaseMode() const { return m_caseMode; }
  bool LeftToRight() const { return m_leftToRight; }
  std::uint64_t ItemCount() const { return m_itemCount; }
  // Item i (0 to kMaxItems - 1); items past ItemCount() are empty.
  const FormatMaskItem& Item(std::uint64_t i) const { return m_items[i]; }

 private:
  void Parse();
  // Parses the item whose "#" is at `pos` into `item`; returns the position
  // after it, or -1 when the item is malformed (item.kind is then kNone).
  std::int32_t ParseItem(std::int32_t pos, FormatMaskItem& item) const;
  // Appends an item; false when the item array is full.
  bool AppendItem(const FormatMaskItem& item);
  void ClearItems();
  // The walk over the items for a blank-free value.
  void Match(const UniString& value, UniString& out) const;

  Allocator* m_allocator;
  UniString m_text;
  int m_error = 0;
  int m_caseMode = 0;
  std::uint64_t m_itemCount = 0;
  bool m_leftToRight = true;
  FormatMaskItem m_items[kMaxItems] = {
#define QV_MASK_ITEM FormatMaskItem(m_allocator)
#define QV_MASK_ITEM10                                                                \
  QV_MASK_ITEM, QV_MASK_ITEM, QV_MASK_ITEM, QV_MASK_ITEM, QV_MASK_ITEM, QV_MASK_ITEM, \
      QV_MASK_ITEM, QV_MASK_ITEM, QV_MASK_ITEM, QV_MASK_ITEM
      QV_MASK_ITEM10, QV_MASK_ITEM10, QV_MASK_ITEM10, QV_MASK_ITEM10, QV_MASK_ITEM10,
#undef QV_MASK_ITEM10
#undef QV_MASK_ITEM
  };
};

}  // namespace QV

#endif  // QV_FORMAT_MASKS_FORMATMASK_H
