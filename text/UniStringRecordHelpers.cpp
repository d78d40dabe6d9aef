// The UniString helpers of the address record: releasing a text's heap
// buffer and trimming a text only when it holds white space.

#include "text/CharClass.h"
#include "text/UniString.h"

namespace QV {

void UniString::Release() {
  if (!UsesInlineBuffer()) {
    m_allocator->Free(m_buffer, m_capacity);
    m_buffer = m_inlineBuffer;
    m_capacity = kInlineBytes;
    m_buffer[0] = 0;
  }
  if (m_unitLength != 0) {
    m_unitLength = 0;
    m_charLength = 0;
    m_classFlags = 0;
    m_buffer[0] = 0;
  }
}

UniString& UniString::TrimIfSpaced() {
  if ((m_classFlags & CC_SPACE) == 0) return *this;
  if ((m_classFlags & CC_WIDE_SPACE) != 0) {
    TrimFull();
  } else {
    TrimSimple();
  }
  return *this;
}

}  // namespace QV
