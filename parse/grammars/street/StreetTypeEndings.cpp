/*
 * Decides from the attributes held for a name's last unit whether a street type is glued to it,
 * after ruling out one that stands as its own word.
 */
#include "parse/grammars/street/StreetTypeEndings.h"

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/LexiconClassPredicates.h"

namespace QV {

bool EndsInStreetTypeEnding(const TextSegment& name, bool suffixAttributeZero) {
  if (name.HasNoUnits()) return false;
  const std::uint64_t last = name.GetUnitCount() - 1;
  // A one-unit name skips this test because no word stands before it. After "-" the word counts as
  // joined, and the attributes below decide.
  if (name.GetUnitCount() >= 2 &&
      !name.GetUnitToken(last - 1).trailingSeparators.EqualsAscii("-")) {
    std::uint32_t value = 0;
    if (IsStreetTypeWord(name.GetUnitToken(last).text, name.GetCountryIndex(), value)) {
      return false;
    }
  }
  const UnitAttributes& ending = name.GetUnitAttributes(last);
  if (ending.entryNumber <= 0) return false;
  if ((ending.classBits & (WORD_STREET_TYPE | WORD_STREET_SUFFIX)) == 0) return false;
  if (!suffixAttributeZero) return true;
  const std::uint32_t selector = WORD_STREET_SUFFIX;
  return GetDictionaryEntryAttribute2(ending.entryNumber, selector) == 0;
}

}  // namespace QV
