// ConstKeywordTexts: building and destroying the 672 keyword texts.
#include "text/constants/ConstKeywordTexts.h"

#include <new>

namespace QV {

void ConstKeywordTexts::Construct() {
  m_members.Construct([](void* place, std::size_t index) {
    // The table's texts are literals, so each is followed by its NUL.
    new (place) ByteText(ByteText::ConstructFromText(kKeywordTextTable[index].text.data()));
  });
}

void ConstKeywordTexts::Destroy() noexcept { m_members.Destroy(); }

}  // namespace QV
