// The dictionary passes that open the list fitting: short forms, initials
// and the removal of removable words.
#include <vector>

#include "format/standardise/BlankWords.h"
#include "format/standardise/ElementFormatter.h"
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

constexpr std::uint32_t kGeneralClass = 0x1;
constexpr std::uint32_t kInitialClass = 0x20;
constexpr std::uint32_t kRemovableValueBit = 0x4000;

bool SkipsPasses(std::int32_t kind) { return kind == kElementPostalCode || kind == kElementNumber; }

// Replaces the item by one with `text`, its old before text and an empty
// after text (words 0, kind and flag kept).
void ReplaceKeepingBefore(ElementItem& item, const UniString& text) {
  UniString before(item.before.GetAllocator(), item.before);
  item.SetValue(text, item.kind, item.flag);
  item.before.AssignOrClear(before);
}

}  // namespace

UniString ElementFormatter::LookupPassShortForm(const UniString& phrase, std::uint32_t mask) const {
  if (!phrase.IsEmpty()) {
    UniString key(m_allocator, phrase);
    std::uint32_t entry = 0;
    if (LookupWordClass(key, m_country, false, entry) & kGeneralClass) {
      DictionaryEntry e(m_allocator);
      if (ReadDictionaryEntry(e, static_cast<std::int32_t>(entry), kGeneralClass) == 0 &&
          (e.m_ui32Value & mask) != 0)
        return UniString(m_allocator, e.m_usShortForm);
    }
  }
  return UniString(m_allocator, phrase);
}

UniString ElementFormatter::LookupInitial(const UniString& phrase) const {
  if (!phrase.IsEmpty()) {
    UniString key(m_allocator, phrase);
    std::uint32_t entry = 0;
    if (LookupWordClass(key, m_country, false, entry) & kInitialClass)
      return UniString::ConstructLeft(phrase, 1);
  }
  return UniString(m_allocator, phrase);
}

void ElementFormatter::ReplaceWholeWord(UniString& text, const UniString& word,
                                        const UniString& replacement) const {
  std::vector<UniString> words = SplitAtBlanks(m_allocator, text);
  if (words.empty()) return;
  for (UniString& w : words)
    if (w.HasSameUnits(word)) w.AssignOrClear(replacement);
  text = JoinWithBlanks(m_allocator, words, 0, words.size());
}

void ElementFormatter::RemoveWholeWord(UniString& text, const UniString& word) const {
  std::vector<UniString> words = SplitAtBlanks(m_allocator, text);
  if (words.empty()) return;
  for (UniString& w : words)
    if (w.HasSameUnits(word)) w.TruncateTo(0);
  text = JoinWithBlanks(m_allocator, words, 0, words.size());
  if (!text.IsEmpty()) text.ReplaceAll(Text("  "), Text(" "));
}

bool ElementFormatter::RunAbbreviationPass(ElementItemList& list, std::int32_t mode,
                                           std::uint64_t maxLength, bool stopAtInitials) const {
  if (mode == 3) return AbbreviateToInitials(list, maxLength);
  if (mode == 4) return RemoveRemovableWords(list, maxLength, stopAtInitials);
  if (mode != 1 && mode != 2) return false;
  const std::uint32_t mask = mode == 1 ? 0x1000 : 0x2000;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    ElementItem& item = list.Item(i);
    if (item.value.IsEmpty() || IsEmptyOrBlanks(item.value) || SkipsPasses(item.kind)) continue;
    UniString text(m_allocator, item.value);
    auto replacePhrases = [&](const std::vector<UniString>& words, std::size_t size,
                              std::size_t last) {
      bool changed = false;
      for (std::size_t k = 0; k + size <= last; ++k) {
        UniString phrase = JoinWithBlanks(m_allocator, words, k, size);
        UniString form = LookupPassShortForm(phrase, mask);
        if (!form.IsEmpty() && form.GetCharLength() < phrase.GetCharLength())
          changed = text.ReplaceAllFast(phrase, form) || changed;
      }
      return changed;
    };
    std::vector<UniString> words = SplitAtBlanks(m_allocator, text);
    if (words.size() > 1 && replacePhrases(words, 2, words.size()))
      words = SplitAtBlanks(m_allocator, text);
    // No triple ends on the last word.
    if (words.size() > 3 && replacePhrases(words, 3, words.size() - 1))
      words = SplitAtBlanks(m_allocator, text);
    for (const UniString& w : words) {
      UniString form = LookupPassShortForm(w, mask);
      if (!form.IsEmpty() && form.GetCharLength() < w.GetCharLength())
        ReplaceWholeWord(text, w, form);
    }
    ReplaceKeepingBefore(item, text);
    if (list.GetTextLength() <= maxLength) break;
  }
  return false;
}

bool ElementFormatter::AbbreviateToInitials(ElementItemList& list, std::uint64_t maxLength) const {
  const UniString marker = Text(kInitialMarker);
  bool made = false;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    ElementItem& item = list.Item(i);
    if (SkipsPasses(item.kind)) continue;
    UniString text(m_allocator, item.value);
    for (std::size_t size : {std::size_t{3}, std::size_t{2}}) {
      std::vector<UniString> words = SplitAtBlanks(m_allocator, text);
      for (std::size_t k = 0; k + size <= words.size(); ++k) {
        UniString phrase = JoinWithBlanks(m_allocator, words, k, size);
        UniString initial = LookupInitial(phrase);
        if (initial.IsEmpty() || initial.GetCharLength() >= phrase.GetCharLength()) continue;
        initial.Append(marker);
        if (text.ReplaceAllFast(phrase, initial)) made = true;
      }
    }
    for (const UniString& w : SplitAtBlanks(m_allocator, text)) {
      UniString initial = LookupInitial(w);
      if (initial.IsEmpty() || initial.GetCharLength() >= w.GetCharLength()) continue;
      initial.Append(marker);
      ReplaceWholeWord(text, w, initial);
      made = true;
    }
    RewriteItem(item, text);
    if (list.GetTextLength() <= maxLength) break;
  }
  return made;
}

bool ElementFormatter::RemoveRemovableWords(ElementItemList& list, std::uint64_t maxLength,
                                            bool stopAtInitials) const {
  const UniString marker = Text(kInitialMarker);
  bool removed = false;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    ElementItem& item = list.Item(i);
    if (SkipsPasses(item.kind)) continue;
    UniString text(m_allocator, item.value);
    for (const UniString& w : SplitAtBlanks(m_allocator, text)) {
      if (stopAtInitials && w.Find(marker, 1) >= 1) {
        RewriteItem(item, text);
        return removed;
      }
      bool removable = w.IsEmpty();
      if (!removable) {
        UniString key(m_allocator, w);
        std::uint32_t entry = 0;
        if (LookupWordClass(key, m_country, false, entry) & kGeneralClass)
          removable = (GetDictionaryEntryValue(static_cast<std::int32_t>(entry), kGeneralClass) &
                       kRemovableValueBit) != 0;
      }
      if (!removable) continue;
      RemoveWholeWord(text, w);
      removed = true;
    }
    RewriteItem(item, text);
    if (list.GetTextLength() <= maxLength) break;
  }
  return removed;
}

}  // namespace QV
