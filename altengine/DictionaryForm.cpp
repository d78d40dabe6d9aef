// A word replaced by its short form or variant from the abbreviation
// dictionary, for words of the classes asked for.

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"

namespace QV {

namespace {

// Attribute bits of an entry: never replace the word; report it changed
// even when it equals its dictionary form.
constexpr std::uint8_t kKeepWord = 1;
constexpr std::uint8_t kAlwaysChanged = 4;

}  // namespace

bool FreeformPreparation::ReplaceWithDictionaryForm(UniString& word, std::uint32_t mask,
                                                    bool& changed, bool useShortForm,
                                                    std::int32_t country) {
  changed = false;
  if (word.IsEmpty()) return false;
  UniString probe(m_pAllocator, word);
  std::uint32_t entryNumber = 0;
  const std::uint32_t classes = LookupWordClass(probe, country, true, entryNumber);
  if ((classes & mask) == 0) return false;
  DictionaryEntry entry(m_pAllocator);
  if (ReadDictionaryEntry(entry, static_cast<std::int32_t>(entryNumber), mask) != 0) return false;
  UniString replacement(m_pAllocator, useShortForm ? entry.m_usShortForm : entry.m_usLongForm);
  UpperIfLower(replacement);
  const std::uint8_t attribute = entry.m_ui8Attribute1;
  if (replacement.GetCharLength() == word.GetCharLength()) {
    const bool differs = !HaveSameUnits(replacement, word);
    changed = differs || (attribute & kAlwaysChanged) != 0;
    if (word.IsEmpty() || !differs || (attribute & kKeepWord) != 0) return false;
    word.Assign(replacement);
    return true;
  }
  changed = true;
  if ((attribute & kKeepWord) != 0) return false;
  word.AssignOrClear(replacement);
  return true;
}

}  // namespace QV
