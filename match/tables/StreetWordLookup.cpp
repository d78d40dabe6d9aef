// Canadian street-word lookups (see StreetWordLookup.h).

#include "match/tables/StreetWordLookup.h"

#include "text/UniString.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The row of a key index, or null.
const WordForm* RowOf(std::int32_t country, std::int64_t keyIndex) {
  // Index 0 is the answer for a word that is no key, so valid indexes start at 1 and
  // kStreetWordKeyCount itself is included.
  if (!IsCanada(country) || keyIndex <= 0 || keyIndex > kStreetWordKeyCount) return nullptr;
  const StreetWordKey& key = StreetWordKeys[keyIndex];
  // Group and slot come from the key's entry and are checked before they index the table.
  if (key.group < 0 || key.slot < 0 || key.group >= kStreetWordGroups ||
      key.slot >= kStreetWordSlots) {
    return nullptr;
  }
  return &kStreetWordTable[key.group][key.slot];
}

void RaiseKindFlag(std::int32_t formKind, bool& seenKind1, bool& seenKind3, bool& seenKind5) {
  // Each even kind is a variant of the odd kind before it and raises the same flag. Flags are only
  // set, so a caller can gather them over several words.
  if (formKind == 1 || formKind == 2) seenKind1 = true;
  if (formKind == 3 || formKind == 4) seenKind3 = true;
  if (formKind == 5 || formKind == 6) seenKind5 = true;
}

}  // namespace

bool IsCanada(std::int32_t country) { return country == Country::kCAN; }

std::uint32_t FindStreetWordKey(const std::uint8_t* text, std::uint32_t length) {
  return PerfectHashFind(StreetWordHash, text, length);
}

bool LookupStreetWord(std::int32_t country, const std::uint8_t* text, std::uint32_t length,
                      WordForm& out) {
  // The country is tested first so that no hash is computed for a word that cannot be found.
  const WordForm* row = IsCanada(country) ? RowOf(country, FindStreetWordKey(text, length))
                                          : nullptr;
  out = row != nullptr ? *row : EmptyWordForm;
  return row != nullptr;
}

bool GetStreetWordByKey(std::int32_t country, std::int32_t keyIndex, WordForm& out) {
  const WordForm* row = RowOf(country, keyIndex);
  out = row != nullptr ? *row : EmptyWordForm;
  return row != nullptr;
}

StreetWordExpansion ExpandStreetWord(std::int32_t country, std::int32_t keyIndex,
                                     WordFormSet& set, bool& seenKind1, bool& seenKind3,
                                     bool& seenKind5) {
  const WordForm* row = RowOf(country, keyIndex);
  if (row == nullptr) return kStreetWordInvalidKey;
  const WordForm* first = row;
  std::uint64_t count = 0;
  if ((row->m_ui8Flags & kWordFormStandard) != 0) {
    // Expansion starts at the first slot of the group, not at the key's own slot, and ends at the
    // first empty slot or at the end of the row. The bound is tested before the slot is read.
    first = &kStreetWordTable[StreetWordKeys[keyIndex].group][0];
    while (count < static_cast<std::uint64_t>(kStreetWordSlots) && first[count].m_i32Length != 0) {
      ++count;
    }
  } else if (row->m_i32Length != 0) {
    count = 1;
  }
  // Checked before the loop so that neither the set nor the flags are left half updated.
  if (count > set.Room()) return kStreetWordNoRoom;
  for (std::uint64_t i = 0; i < count; ++i) {
    RaiseKindFlag(first[i].m_i32FormKind, seenKind1, seenKind3, seenKind5);
    set.Append(first[i]);
  }
  return kStreetWordExpanded;
}

bool ClassifyStreetWord(std::int32_t country, const UniString& word, std::int32_t& keyIndex,
                        std::int32_t& wordClass) {
  if (!IsCanada(country)) {
    keyIndex = -1;
    return false;
  }
  // Room for 30 characters and the terminating zero, which the length below leaves out.
  char buffer[31];
  std::uint32_t size = sizeof buffer;
  word.ExportLatin1(buffer, size);
  const std::uint32_t length = size > 0 ? size - 1 : 0;
  std::uint32_t k = 0;
  // No key is longer than kLongestStreetWordKey, so other lengths skip the hash and end as not
  // found.
  if (length >= 1 && length <= kLongestStreetWordKey) {
    k = FindStreetWordKey(reinterpret_cast<const std::uint8_t*>(buffer), length);
  }
  if (k == 0) {
    keyIndex = 0;
    wordClass = 0;
    return false;
  }
  keyIndex = static_cast<std::int32_t>(k);
  wordClass = StreetWordKeys[k].wordClass;
  return true;
}

}  // namespace QV
