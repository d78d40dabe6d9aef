// ElementItem: one item of an element's text, the value together with the
// separator texts that stood before and after it in the input.
//
// An item lives singly in a block of its list's allocator (ElementItemList)
// or in place as a value slot of an enrichment record (EnrichmentRecord).
// Its three texts draw their buffers from the allocator they were built on:
// the list's allocator for list items, the allocator of the copied text for
// enrichment slots, the default allocator for slots built empty.
//
//     ElementItem item(allocator);
//     item.SetValue(word, 0, 0);          // value "word", before/after empty
//     ElementItem copy(other, item);      // deep copy on `other`
//
// Thread-safety: none; an item belongs to the list or record that holds it.

#ifndef QV_MODEL_ELEMENTITEM_H
#define QV_MODEL_ELEMENTITEM_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

class ElementItem {
 public:
  using Allocator = ZBRL::Allocator;

  // An empty item on the default allocator: three empty texts on their
  // inline buffers, numbers and flag 0 (the form of a new enrichment slot).
  ElementItem();
  // An empty item whose texts use `allocator` (the default one when null).
  explicit ElementItem(Allocator* allocator);
  // A deep copy whose texts use `allocator`: texts, both words, kind, flag.
  ElementItem(Allocator* allocator, const ElementItem& source);
  // A copy whose each text stays on the allocator of the source's text (the
  // record copy of enrichment value slots); an empty source text gives an
  // empty text on the inline buffer.
  ElementItem(const ElementItem& source);
  // Gives the heap buffers of after, before and value back, in that order.
  ~ElementItem() = default;

  ElementItem& operator=(const ElementItem&) = delete;

  // Copies the three texts into this item's own strings (an empty source
  // text empties the target and keeps its buffer), then both words, the kind
  // and the flag. Nothing for the item itself.
  void AssignFrom(const ElementItem& source);

  // Empties the three texts (buffers kept) and zeroes the numbers and flag.
  void Clear();
  // Zeroes flag and numbers, then gives the heap buffers of after, before
  // and value back (UniString::Release): every text ends on its inline buffer.
  void Release();
  // Makes the item hold one value: the value text takes `text` (which may be
  // the item's own value), before and after are emptied, both words become
  // 0, the kind becomes `number` and the flag `flag`.
  void SetValue(const UniString& text, std::int32_t number, std::uint8_t flag);

  // True when value, before and after are all empty.
  bool HasNoText() const {
    return value.IsEmpty() && before.IsEmpty() && after.IsEmpty();
  }
  // True when the three texts equal those of `other` unit for unit.
  bool HasSameTexts(const ElementItem& other) const;

  UniString value;   // the item's own text
  UniString before;  // separator text before the value
  UniString after;   // separator text after the value
  std::uint32_t word1 = 0;
  std::uint32_t word2 = 0;
  std::int32_t kind = 0;
  std::uint8_t flag = 0;
};

}  // namespace QV

#endif  // QV_MODEL_ELEMENTITEM_H
