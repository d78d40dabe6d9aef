// ConstKeywordTexts: the program-wide constant 8-bit keyword texts.
//
// 672 ByteText members in the fixed order of text/constants/KeywordTextTable.h: the
// upper-case address vocabulary with which the country processors' tokenizer
// works (street types, unit designators, post-office box and rural-route
// spellings, compass words, town and place names, country-name words, Roman
// numerals, markers). Member 170 is the empty text; every member list that
// other components keep ends with it. Readers use the members in place, by
// pointer or reference; nothing changes a member once the object is built.
//
//     const ConstKeywordTexts& kw = GlobalConstants::KeywordTexts();
//     if (line.Contains(kw[KeywordTextPos::usDOUBLE_SPACE].GetText())) ...
//
// Each member is a ByteText on the default allocator holding its literal at
// the start of its inline buffer (front offset 0, NUL-terminated, empty class
// cache); the longest text has 28 bytes, so no member owns a heap block.
//
// The program's one instance is built at load, second of the global constant
// objects (api/GlobalConstantsInitializer.h); reach it through
// text/constants/GlobalConstants.h. The type itself may be built in other storage.
//
// Thread-safety: built and destroyed by one thread; in between read-only.
// A shared member must never be asked to classify itself (the ByteText
// classification queries write their cache): copy it first.

#ifndef QV_TEXT_CONSTKEYWORDTEXTS_H
#define QV_TEXT_CONSTKEYWORDTEXTS_H

#include <cstddef>

#include "text/ByteText.h"
#include "text/constants/GlobalConstantStorage.h"
#include "text/constants/KeywordTextTable.h"

namespace QV {

class ConstKeywordTexts {
 public:
  static constexpr std::size_t kCount = kKeywordTextCount;

  // Builds members 0 to 671 in index order into this unbuilt object, each
  // from its literal (ByteText::ConstructFromText on the default allocator).
  // Should a member's construction throw, the members built before it are
  // destroyed, the last first, and the exception goes on.
  void Construct();

  // Destroys members 671 down to 0.
  void Destroy() noexcept;

  // The member at `index` (below kCount).
  const ByteText& operator[](KeywordTextPos::Position index) const { return m_members[index]; }
  const ByteText& At(std::size_t index) const { return m_members[index]; }

 private:
  GlobalConstantStorage<ByteText, kCount> m_members;
};

}  // namespace QV

#endif  // QV_TEXT_CONSTKEYWORDTEXTS_H
