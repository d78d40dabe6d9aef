#include "words/StreetWordKey.h"

#include "lexicon/WordClassDictionary.h"
#include "words/StreetSuffixes.h"

namespace QV {
namespace {

constexpr std::uint32_t kKeyCharacters = 20;

bool IsNumericWord(const UniString& word) {
  if (word.IsEmpty()) return false;
  const std::uint32_t cp = word.FirstCodePoint();
  return (cp >= '0' && cp <= '9') || (cp >= 0x2160 && cp <= 0x217F) ||
         (cp >= 0xFF10 && cp <= 0xFF19);
}

// Suffix cut, length cut and class test of one key or neighbour word.
void TreatKeyWord(ZBRL::Allocator* allocator, UniString& w, std::int32_t country, bool strip,
                  std::uint32_t classMask) {
  if (strip) StripStreetSuffix(allocator, w, country);
  w.TruncateTo(kKeyCharacters);
  std::uint32_t entry = 0;
  if ((LookupWordClass(w, country, true, entry) & classMask) != 0) w.TruncateTo(0);
}

}  // namespace

void BuildStreetWordKey(ZBRL::Allocator* allocator, UniString& key, const UniString& word,
                        StringList& words, std::int32_t country, bool stripSuffixes,
                        std::uint32_t classMask) {
  if (!IsNumericWord(word)) {
    key.Assign(word);
    TreatKeyWord(allocator, key, country, stripSuffixes, classMask);
    return;
  }
  StringList::Node* cursor = words.GetCursor();
  StringList::Node* next = cursor != nullptr ? cursor->next : words.GetHead();
  if (next != nullptr && !next->text.IsEmpty()) {
    if (cursor != nullptr) words.SeekRelative(1);
    else words.SetAt(0, next->text);  // moves the cursor onto the head
    TreatKeyWord(allocator, next->text, country, stripSuffixes, classMask);
    key.Assign(word);
    key.Append(next->text);
    return;
  }
  StringList::Node* previous = cursor != nullptr ? cursor->previous : nullptr;
  if (previous == nullptr) {
    key.Assign(word);
    return;
  }
  UniString& p = previous->text;
  const std::uint32_t characters = p.GetCharLength();
  if (characters > 3) p.TruncateTo(characters - 3);
  TreatKeyWord(allocator, p, country, stripSuffixes, classMask);
  key.Assign(p);
  key.Append(word);
}

}  // namespace QV
