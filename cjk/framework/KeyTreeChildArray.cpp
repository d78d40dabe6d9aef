// The growable stack of counted node handles.

#include "cjk/framework/KeyTreeChildArray.h"

namespace QV {

void KeyTreeChildArray::Push(const NodeHandle& handle) {
  // Read the argument before the array may move: it can lie inside it. Grow
  // before taking the reference, so that a refused growth changes no count.
  const NodeHandle copy = handle;
  m_items.ReserveExactly(m_items.Count() + 1);
  const NodeHandle shared = copy.Share();
  m_items.Append(&shared);
}

void KeyTreeChildArray::PopAndRelease() {
  if (m_items.Count() == 0) return;
  NodeHandle top = m_items[m_items.Count() - 1];
  m_items.RemoveLast();
  top.Release();
}

void KeyTreeChildArray::ReleaseAll() {
  while (m_items.Count() != 0) PopAndRelease();
}

}  // namespace QV
