// ReferenceIdGroups: the entry lookups that fill the two entry lists.

#include "processors/search/CandidateSetStore.h"
#include "processors/base/ProcessorUtilities.h"
#include "processors/search/ReferenceIdGroups.h"
#include "text/CharClass.h"

namespace QV {

namespace {

// Turns a token and a prefix into a word key, finds its record in the word index and keeps it as
// an entry of the first or the second list. The token and concatenated lookups differ only in how
// they build the key and whether they store the token's group; both end in RecordEntry, which goes
// through FindWord. Once the lists are filled, RetryWithoutSuffix goes over them again for keys
// ending in "~S". The lookup counter, the memo of found words and the two list sums are shared by
// these steps.
constexpr std::int32_t kMaxKeyChars = 28;
constexpr std::uint32_t kJapaneseShortTokenIds = 50;

ReferenceWordEntryList& ListOf(ReferenceIdGroups& g, bool first) {
  return first ? g.FirstList() : g.SecondList();
}

// Both RecordEntry and RetryList ask here before they append, which keeps a record from standing
// twice in one list. The same record may still stand in both lists.
std::int64_t FindRecord(const ReferenceWordEntryList& list, std::uint32_t record) {
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    if (list[i].recordNumber == record) return static_cast<std::int64_t>(i);
  }
  return -1;
}

// Drops the character before the first '$' (else before the first '§');
// the last character when the marker leads or neither occurs.
void ApplyMarkerRule(UniString& key) {
  std::int32_t p = key.FindChar('$', 0);
  if (p < 0) p = key.FindChar(0xA7, 0);
  // With "AB$C" the marker is at 2: the rest "$C" is saved, the key is cut to "A", and the result
  // is "A$C".
  if (p > 0) {
    UniString rest = UniString::ConstructRight(key, static_cast<std::int32_t>(key.GetCharLength()) - p);
    key.Truncate(p - 1);
    key.Append(rest);
  } else if (key.GetCharLength() > 0) {
    key.Truncate(static_cast<std::int32_t>(key.GetCharLength()) - 1);
  }
}

// The list sums are statistics of 32 bits: they stop at the top instead of
// wrapping.
void AddToSum(std::uint32_t& sum, std::uint32_t count) {
  // Compares with the room left, since the addition itself could wrap before a test of its result.
  sum = count > UINT32_MAX - sum ? UINT32_MAX : sum + count;
}

}  // namespace

// Counts each request, also one refused for its length or answered from the memo.
std::uint32_t ReferenceIdGroups::FindWord(const UniString& key) {
  ++m_ui32LookupCount;
  if (key.IsEmpty() || key.GetCharLength() > kKeyCharacters) return 0;
  std::uint32_t record = 0;
  if (m_foundWords.Find(key.GetUnits(), key.GetUnitLength(), record)) return record;
  record = m_tables.file->Index(kWordIndex).FindText(m_tables.cache, key);
  // A miss is stored as well, with record 0, so an absent word need not be searched in the index
  // again.
  m_foundWords.Add(key.GetUnits(), key.GetUnitLength(), record);
  return record;
}

void ReferenceIdGroups::SetEntryRecord(ReferenceWordEntry& entry, std::uint32_t record) const {
  const WordEntryValues v = ReadWordEntryRecord(m_tables, kWordIndex, record);
  entry.recordNumber = record;
  entry.entryValue = v.value;
  entry.idCount = v.count;
  entry.idOffset = v.idOffset;
  entry.subIdOffset = v.subIdOffset;
}

// True means that the record stands in the list, newly added or from before; an earlier entry
// keeps its own token and values.
bool ReferenceIdGroups::RecordEntry(const UniString& key, const ProcessorToken& token,
                                    std::int32_t groupValue, std::int32_t secondValue,
                                    bool firstList, bool japaneseLimit, bool allFields) {
  const std::uint32_t record = FindWord(key);
  if (record == 0) return false;
  ReferenceWordEntryList& list = ListOf(*this, firstList);
  if (FindRecord(list, record) >= 0) return true;
  // The entry is appended first and filled in place, so a failure while filling has to take it off
  // again.
  ReferenceWordEntry& entry = list.AppendNew();
  try {
    SetEntryRecord(entry, record);
    entry.keyText.AssignOrClear(key);
    entry.TakeTokenCore(token);
    if (allFields) entry.tokenValue = static_cast<std::int64_t>(token.m_ulGroup);
    entry.groupValue = groupValue;
    entry.secondValue = secondValue;
  } catch (...) {
    list.PopLast();
    throw;
  }
  // Applies to the second list only: a token of one or two characters stays with 50 ids but is
  // dropped with 51, unless it is all digits. This runs before the sum is raised, so a dropped
  // entry leaves no trace there.
  if (!firstList && japaneseLimit && token.m_usText.GetCharLength() <= 2 &&
      entry.idCount > kJapaneseShortTokenIds) {
    const bool digitsOnly =
        (token.m_usText.GetClassFlags() & CC_DIGIT) != 0 && HasOnlyDigitClass(token.m_usText);
    if (!digitsOnly) {
      list.PopLast();
      return false;
    }
  }
  AddToSum(firstList ? m_ui32FirstListSum : m_ui32SecondListSum, entry.idCount);
  return true;
}

bool ReferenceIdGroups::LookupTokenEntry(const ProcessorToken& token, const UniString& prefix,
                                         std::int32_t groupValue, std::int32_t secondValue,
                                         bool firstList, bool japaneseLimit, bool markerRule) {
  if (token.m_usText.IsEmpty()) return false;
  UniString key(m_pAllocator, prefix);
  if (m_bSeparator != 0) {
    key.AppendWithSeparator(token.m_usText, u'~');
  } else {
    key.Append(token.m_usText);
  }
  key.Truncate(kMaxKeyChars);
  // The marker rule sees the key already cut to 28 characters; a marker beyond the cut is gone,
  // and the last character is dropped instead.
  if (markerRule) ApplyMarkerRule(key);
  return RecordEntry(key, token, groupValue, secondValue, firstList, japaneseLimit, false);
}

// Joins prefix and text directly, whatever m_bSeparator says.
bool ReferenceIdGroups::LookupConcatenatedEntry(const ProcessorToken& token,
                                                const UniString& prefix, std::int32_t groupValue,
                                                std::int32_t secondValue, bool firstList,
                                                bool japaneseLimit) {
  if (token.m_usText.IsEmpty()) return false;
  UniString key = UniString::ConstructConcatWithAllocator(m_pAllocator, prefix, token.m_usText);
  key.Truncate(kMaxKeyChars);
  return RecordEntry(key, token, groupValue, secondValue, firstList, japaneseLimit, true);
}

bool ReferenceIdGroups::RetryList(ReferenceWordEntryList& list, std::uint32_t& sum, bool& changed) {
  // Entries appended here are visited too: the count is read each time.
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    if (!list[i].keyText.EndsWithAscii("~S")) continue;
    // Takes off the two characters of the suffix: "MAIN~S" is looked up as "MAIN".
    const UniString shortKey = UniString::ConstructLeft(
        list[i].keyText, static_cast<std::int32_t>(list[i].keyText.GetCharLength()) - 2);
    const std::uint32_t record = FindWord(shortKey);
    if (record == 0) continue;
    const std::int64_t known = FindRecord(list, record);
    if (known >= 0) {
      if (list[static_cast<std::uint64_t>(known)].used != 0) continue;
      // The shorter word is already listed and not yet used, so there is something to go on with;
      // the rest of the list is not visited.
      return true;
    }
    ReferenceWordEntry& added = list.AppendNew();
    // Taken after the append, so the reference holds even if AppendNew moves the entries.
    const ReferenceWordEntry& source = list[i];
    try {
      SetEntryRecord(added, record);
      added.keyText.AssignOrClear(shortKey);
      added.tokenText.AssignOrClear(source.tokenText);
      added.sourceIndex = source.sourceIndex;
      added.tokenValue = source.tokenValue;
      added.firstFlag = source.firstFlag;
      added.secondFlag = source.secondFlag;
      added.thirdFlag = source.thirdFlag;
      added.positions.Assign(source.positions);
      added.groupValue = source.groupValue;
      added.secondValue = source.secondValue;
    } catch (...) {
      list.PopLast();
      throw;
    }
    changed = true;
    AddToSum(sum, added.idCount);
  }
  return false;
}

// True when a shorter word was added or an unused one was already there. If the first list reports
// an unused one, the second list is not tried.
bool ReferenceIdGroups::RetryWithoutSuffix() {
  if (m_firstList.IsEmpty() && m_secondList.IsEmpty()) return false;
  bool changed = false;
  if (RetryList(m_firstList, m_ui32FirstListSum, changed)) return true;
  if (RetryList(m_secondList, m_ui32SecondListSum, changed)) return true;
  return changed;
}

}  // namespace QV
