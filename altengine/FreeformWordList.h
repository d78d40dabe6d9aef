// FreeformWordList: the words of the input elements that vote for
// reference records, each with the element code it came from and, once
// scored, its number in the reference word dictionary.
//
// Words are upper-cased and cut to 28 characters; a text of three or more
// words (other than a delivery service) adds its acronym too (code 87). A
// text is refused once the list holds exactly 64 words; acronyms may take it
// past that.
//
//     FreeformWordList words(allocator);
//     words.AddText(text, 54);       // "LINK ROAD WEST END" -> 4 words, "LRWE", "RWE"
//
// Thread-safety: one engine run.

#ifndef QV_ALTENGINE_FREEFORMWORDLIST_H
#define QV_ALTENGINE_FREEFORMWORDLIST_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "text/UniString.h"

namespace QV {

struct FreeformWord {
  explicit FreeformWord(ZBRL::Allocator* allocator) : m_usWord(allocator) {}
  UniString m_usWord;
  std::int32_t m_i32ElementCode = 0;
  std::int32_t m_i32WordNumber = 0;
  std::uint8_t m_bHasRecords = 0;
};

class FreeformWordList {
 public:
  static constexpr std::uint32_t kWordCap = 64;
  static constexpr std::int32_t kAcronymCode = 87;

  explicit FreeformWordList(ZBRL::Allocator* allocator);
  ~FreeformWordList();
  FreeformWordList(const FreeformWordList&) = delete;
  FreeformWordList& operator=(const FreeformWordList&) = delete;

  // The text's words (the text is changed); false when nothing was added
  // (an empty text, or exactly 64 words held).
  bool AddText(UniString& text, std::int32_t code);
  std::uint32_t Count() const { return m_count; }
  FreeformWord& operator[](std::uint32_t i) { return *m_items[i]; }
  const FreeformWord& operator[](std::uint32_t i) const { return *m_items[i]; }
  // Drops the last word.
  void RemoveLast();
  void Clear();

 private:
  void Append(const UniString& word, std::int32_t code);

  ZBRL::Allocator* m_pAllocator;
  std::uint32_t m_count = 0;
  ZBRL::PointerList<FreeformWord*> m_items;
};

}  // namespace QV

#endif  // QV_ALTENGINE_FREEFORMWORDLIST_H
