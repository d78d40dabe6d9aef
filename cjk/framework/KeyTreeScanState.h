// KeyTreeScanState: what the scanning step of a token strategy works on
// while it walks a key tree: its stage, a cursor on the tree, the depth of
// the current path, a list of 64-bit items, the match slots it collected,
// three flags and two values it hands on. The step gives the fields their
// meaning; this record only holds and resets them.
//
//     KeyTreeScanState scan(allocator, &combinationList, context);
//     scan.SetTree(root);      // depth 0, cursor at the root
//     scan.Restart();          // stage 0
//     ... run the scanning step until it reports no further result ...
//     scan.ClearItems(false);  // keep the item storage for the next scan
//
// Thread-safety: none; belongs to one strategy object.

#ifndef QV_CJK_FRAMEWORK_KEYTREESCANSTATE_H
#define QV_CJK_FRAMEWORK_KEYTREESCANSTATE_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "cjk/framework/IntArray.h"
#include "cjk/framework/KeyTreeCursor.h"
#include "cjk/framework/MatchSlotList.h"
#include "cjk/framework/NodeHandle.h"

namespace QV {

struct KeyTreeScanState {
  // Every part on `allocator`; `combination` (the token list of the
  // strategy's current combination) and `context` are the owning strategy's
  // and are not owned (either may be null).
  KeyTreeScanState(ZBRL::Allocator* allocator, ZBRL::IntArray* combination, void* context)
      : allocator(allocator),
        cursor(allocator),
        combination(combination),
        context(context),
        items(allocator, 1),
        slots(allocator) {}

  KeyTreeScanState(const KeyTreeScanState&) = delete;
  KeyTreeScanState& operator=(const KeyTreeScanState&) = delete;

  // Stage 0: the strategy calls it before it runs the scanning step.
  void Restart() { step = 0; }

  // Depth 0 and the cursor's root and current node on `root` (the cursor
  // keeps references of its own).
  void SetTree(const NodeHandle& root) {
    depth = 0;
    cursor.SetRoot(root);
  }

  // With `release`: the slot list emptied (records, class set and storage)
  // and the item storage freed; without: only the item count set to 0.
  void ClearItems(bool release) {
    if (release) {
      slots.Clear();
      items.ReleaseStorage();
    } else {
      items.Clear();
    }
  }

  void ClearClasses() { slots.ClearClasses(); }

  // The strategy's combination list; null without one.
  ZBRL::IntArray* GetIteratorList() const { return combination; }

  ZBRL::Allocator* allocator;
  std::uint32_t step = 0;  // next stage of the scanning step, 0 to 4
  KeyTreeCursor cursor;
  ZBRL::IntArray* combination;
  void* context;
  ZBRL::GrowableBuffer<std::int64_t> items;
  std::int32_t depth = 0;        // keys consumed on the current path
  std::int32_t itemValue = -1;   // handed on to the parse items produced
  MatchSlotList slots;
  bool flags[3] = {false, false, false};
  std::int32_t lastValue = -1;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_KEYTREESCANSTATE_H
