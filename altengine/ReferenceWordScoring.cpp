// Voting for reference records: the words of the input elements are looked
// up in the reference word index, and every record a word's posting list
// names gets a weighted vote in a byte counter.

#include <cstring>
#include <iterator>

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"
#include "refdata/ArrayView.h"
#include "refdata/DatabaseFileBase.h"
#include "refdata/KeyIndex.h"

namespace QV {

namespace {

// The word index: the dictionary is keyed index 0, the 16-byte word records
// table 16, the postings (ascending record numbers) id table 11.
constexpr int kWordRecordTable = 16;
constexpr int kPostingTable = 11;
// A stored offset with this value is read by ScoreWord as offset 0.
constexpr std::uint32_t kNoPostingOffset = 0xFFFFFFFC;

// Tested as beginnings of a locality, so "BLOCK A" is left out but "NEW BLOCK" is kept.
const char* const kLocalityExclusions[] = {"SECTOR", "PLOT", "BLOCK"};
// Tested anywhere in the upper-cased text. The blank in "FL " limits it to the separate
// abbreviation: "FL 3" is left out, "FL3" is not.
const char* const kSubBuildingExclusions[] = {"FLOOR", "FL ", "FLAT"};

bool IsDeliveryCode(std::int32_t code) { return code >= 78 && code <= 80; }

}  // namespace

void FreeformPreparation::RewriteForElementCode(UniString&, std::int32_t) const {}

// Fills m_Words in the order of the source table. That order matters, because ScoreWordList joins
// neighbouring words whose element codes agree. A skipped text adds no words, and an empty input
// leaves an empty list and still returns true.
bool FreeformPreparation::BuildWordList() {
  FreeformElementSet& set = m_pCandidates->m_Input;
  m_Words.Clear();
  struct Source {
    FreeformElementBlock* block;
    std::int32_t base;
  };
  const Source sources[] = {{&set.m_Locality, kCodeLocality},
                            {&set.m_PostalCode, kCodePostalCode},
                            {&set.m_Province, kCodeProvince},
                            {&set.m_Street, kCodeStreet},
                            {&set.m_Building, kCodeBuilding},
                            {&set.m_SubBuilding, kCodeSubBuilding},
                            {&set.m_DeliveryService, kCodeDeliveryService},
                            {&set.m_Organization, kCodeOrganization}};
  for (const Source& source : sources) {
    for (std::uint64_t k = 1; k <= source.block->Count(); ++k) {
      UniString text(m_pAllocator, source.block->Text(k, 1));
      if (source.block == &set.m_Locality) {
        bool excluded = false;
        for (const char* word : kLocalityExclusions) excluded = excluded || BeginsWith(text, word);
        if (excluded) continue;
      } else if (source.block == &set.m_Street) {
        if (Contains(text, "QUORVAT") || Contains(text, "Quorvat")) continue;
      } else if (source.block == &set.m_SubBuilding) {
        UniString upper(text);
        UpperIfLower(upper);
        if (ContainsAny(upper, kSubBuildingExclusions, std::size(kSubBuildingExclusions))) continue;
      }
      // The code carries the position within the block: the third locality's words get
      // kCodeLocality + 3, so they don't join with those of the second.
      m_Words.AddText(text, source.base + static_cast<std::int32_t>(k));
    }
  }
  if (m_Words.Count() != 0) {
    // The country test is made on the final word alone; a country word earlier in the list stays.
    UniString last(m_pAllocator, m_Words[m_Words.Count() - 1].m_usWord);
    if (m_Keywords.IsIndiaCountryWord(last)) m_Words.RemoveLast();
  }
  return true;
}

// Counters outside the valid range have not been zeroed, so they must be read through this test,
// which reports them as 0 votes.
std::uint8_t FreeformPreparation::RecordHits(std::uint64_t record) const {
  if (m_aui8RecordHits == nullptr || record >= kRecordCount || record < m_stHitRangeFirst ||
      record > m_stHitRangeLast) {
    return 0;
  }
  return m_aui8RecordHits[record];
}

// Looks key up and, unless lookupOnly is set, adds its weight to each record in its posting list.
// True means the word was found and accepted, even if it has no postings; hasRecords tells the two
// apart. Both outputs are zeroed first, so callers can store them after a failure.
bool FreeformPreparation::ScoreWord(const UniString& key, std::int32_t& wordNumber,
                                    std::int32_t wordCount, std::uint8_t& hasRecords,
                                    std::int32_t code, bool lookupOnly) {
  wordNumber = 0;
  hasRecords = 0;
  const std::uint32_t length = key.GetCharLength();
  // The upper limit also protects the bytes array below, which takes one byte for each character.
  if (length < 3 || length > kMaxKeyBytes) return false;
  if (m_pReference == nullptr || m_pReference->GetIndexCount() < 1 ||
      m_pReference->GetTableCount() < kWordRecordTable) {
    return false;
  }
  const KeyIndex& dictionary = m_pReference->Index(0);
  if (dictionary.keyCount == 0) return false;
  std::uint8_t bytes[kMaxKeyBytes];
  for (std::uint32_t i = 0; i < length; ++i) {
    const std::uint32_t cp = key.CodePointAt(static_cast<std::int32_t>(i));
    // Characters above 0xFF have no single-byte form and are looked up as '_'.
    bytes[i] = static_cast<std::uint8_t>(cp > 0xFF ? '_' : cp);
  }
  const std::uint32_t number = dictionary.Find(m_pCache, bytes, length);
  if (number == 0) return false;
  // For these codes a city or state name is refused before wordNumber is set, so the caller sees
  // the same result as for an unknown word.
  if (code >= 54 && code <= 56) {
    UniString probe(m_pAllocator, key);
    if (m_Keywords.IsCityName(probe)) return false;
    probe.Assign(key);
    if (m_Keywords.IsStateName(probe)) return false;
  }
  wordNumber = static_cast<std::int32_t>(number);
  if (lookupOnly) return true;

  const RecordBytes<16> record =
      m_pReference->View<RecordBytes<16>>(kWordRecordTable).GetElement(m_pCache, number);
  const std::uint32_t count = record.U32(4);
  if (count == 0) return true;
  hasRecords = 1;
  const std::uint32_t stored = record.U32(8);
  // The stored value is divided by 4 to get the index of the first posting: 40 becomes 10.
  const std::uint64_t first = (stored == kNoPostingOffset ? 0 : stored) / 4;
  RangeBuffer<StoredId> postings(m_pAllocator, 1);
  m_pReference->View<StoredId>(kPostingTable).GetRange(m_pCache, first, count, postings);

  std::int32_t w = wordCount;
  // Joined keys weigh more than their word count: 2 words give 4 - 0 = 4, 3 give 6 - 1 = 5 and 4
  // give 8 - 1 = 7. Single words and delivery codes keep the plain count.
  if (!IsDeliveryCode(code) && w > 1) w = 2 * w - ((w - 1) / 2);

  if (m_aui8RecordHits == nullptr) {
    m_aui8RecordHits = static_cast<std::uint8_t*>(ZBRL::Allocate(m_pAllocator, kRecordCount));
  }
  // The range of the valid counters grows to the postings' lowest and
  // highest record numbers, zeroing what it takes in. Record numbers past
  // the counters come only from damaged data: they are skipped and counted.
  std::uint64_t lowest = kRecordCount;
  std::uint64_t highest = 0;
  for (std::uint64_t i = 0; i < postings.Count(); ++i) {
    const std::uint64_t r = IdValue(postings[i]);
    if (r >= kRecordCount) continue;
    if (r < lowest) lowest = r;
    if (r > highest) highest = r;
  }
  // Without a usable posting, lowest is still kRecordCount and highest 0, so the range is left
  // alone.
  if (lowest <= highest) {
    // A first bound above the last one stands for a range that is still empty.
    if (m_stHitRangeFirst > m_stHitRangeLast) {
      std::memset(m_aui8RecordHits + lowest, 0, highest - lowest + 1);
      m_stHitRangeFirst = lowest;
      m_stHitRangeLast = highest;
    } else {
      // Just the new part is zeroed, to keep earlier votes. If 100 to 200 is valid and the
      // postings span 50 to 260, this clears 50 to 99 and the next step clears 201 to 260.
      if (lowest < m_stHitRangeFirst) {
        std::memset(m_aui8RecordHits + lowest, 0, m_stHitRangeFirst - lowest);
        m_stHitRangeFirst = lowest;
      }
      if (highest > m_stHitRangeLast) {
        std::memset(m_aui8RecordHits + m_stHitRangeLast + 1, 0, highest - m_stHitRangeLast);
        m_stHitRangeLast = highest;
      }
    }
  }

  // A lone acronym weighs its length instead of 1; the other cases add to w. A single word with
  // code 45 reaches 1 + 5 = 6 if it is alphanumeric and longer than 7 characters, else 4.
  if (code == FreeformWordList::kAcronymCode && w == 1) {
    w = static_cast<std::int32_t>(length);
  } else if (code == 45) {
    w += length > 7 && IsAsciiAlnum(key, true) ? 5 : 3;
  } else if (code == 46 || code == 47) {
    w += 3;
  } else if (code == 39) {
    w += 4;
  } else if ((code >= 54 && code <= 56) || (code >= 66 && code <= 68)) {
    w += 2;
  } else if (code >= 81 && code <= 83) {
    w += 1;
  } else if (code >= 40 && code <= 43) {
    UniString probe(m_pAllocator, key);
    if (OccursAfterStart(key, "NAGAR")) {
      w += 1;
    } else {
      // A two-word area line ends at 4 - 2 = 2, while another two-word key ends at 6, or at 5 with
      // NAGAR after its start.
      w += m_Keywords.IsAreaLine(probe) ? -2 : 2;
    }
  }
  const std::uint8_t weight = static_cast<std::uint8_t>(w);
  for (std::uint64_t i = 0; i < postings.Count(); ++i) {
    const std::uint64_t r = IdValue(postings[i]);
    if (r >= kRecordCount) {
      // Counted in this pass alone, so one bad posting is not counted twice.
      ++m_ulSkippedPostings;
      continue;
    }
    m_aui8RecordHits[r] = static_cast<std::uint8_t>(m_aui8RecordHits[r] + weight);
  }
  return true;
}

// Splits the word list into runs of equal element code and hands each run to close, which votes
// through ScoreWord and notes the outcome on the words. Codes 48 to 50 neither extend nor end a
// run.
void FreeformPreparation::ScoreWordList() {
  const std::uint32_t n = m_Words.Count();
  // Words are joined without a blank, so NEW and DELHI are looked up as NEWDELHI.
  const auto pairKey = [&](std::uint32_t a, std::uint32_t b) {
    UniString key(m_pAllocator, m_Words[a].m_usWord);
    key.Append(m_Words[b].m_usWord);
    return key;
  };
  const auto give = [&](std::uint32_t i, std::int32_t number, std::uint8_t records) {
    m_Words[i].m_i32WordNumber = number;
    m_Words[i].m_bHasRecords = records;
  };
  // Closes the group of items [first, last]: the joined key, else pairs,
  // else single words.
  const auto close = [&](std::uint32_t first, std::uint32_t last, const UniString& key) {
    std::int32_t number = 0;
    std::uint8_t records = 0;
    const std::int32_t size = static_cast<std::int32_t>(last - first + 1);
    // The last word's code decides the weight, so a run of code 39 followed by 45 is scored as 45.
    if (ScoreWord(key, number, size, records, m_Words[last].m_i32ElementCode, false)) {
      for (std::uint32_t i = first; i <= last; ++i) give(i, number, records);
      return;
    }
    // For a run of one word the joined key was the word itself, so there is nothing further to
    // try.
    if (size == 1) return;
    bool afterPair = false;
    std::uint32_t j = first;
    while (j <= last) {
      bool tryNext = true;
      if (j != first) {
        // The pair with the word before is tried as well, so one word can vote in two pairs. For A
        // B C with AB found, j moves to C and BC is still tried; if that fails, C is looked up
        // alone.
        if (ScoreWord(pairKey(j - 1, j), number, 2, records, m_Words[j].m_i32ElementCode,
                      false)) {
          give(j - 1, number, records);
          give(j, number, records);
          if (j == last) {
            ++j;
            continue;
          }
          afterPair = true;
        } else {
          afterPair = false;
        }
      }
      if (j != last) {
        if (ScoreWord(pairKey(j, j + 1), number, 2, records, m_Words[j].m_i32ElementCode,
                      false)) {
          give(j, number, records);
          give(j + 1, number, records);
          j += 2;
          continue;
        }
        // The word already belongs to the pair found with its predecessor, so it is not scored
        // alone.
        if (afterPair) {
          ++j;
          continue;
        }
      }
      (void)tryNext;
      if (m_Words[j].m_i32WordNumber == 0) {
        ScoreWord(m_Words[j].m_usWord, number, 1, records, m_Words[j].m_i32ElementCode, false);
        give(j, number, records);
      }
      ++j;
    }
  };

  UniString key(m_pAllocator);
  bool open = false;
  std::uint32_t groupFirst = 0;
  std::uint32_t previous = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::int32_t code = m_Words[i].m_i32ElementCode;
    if (code >= 48 && code <= 50) continue;
    // Code 45 may follow 39 in one run, but 39 after 45 starts a new one.
    const bool joins = !open || code == m_Words[previous].m_i32ElementCode ||
                       (code == 45 && m_Words[previous].m_i32ElementCode == 39);
    if (!joins) {
      close(groupFirst, previous, key);
      open = false;
    }
    if (!open) {
      key.TruncateTo(0);
      groupFirst = i;
      open = true;
    }
    key.Append(m_Words[i].m_usWord);
    previous = i;
  }
  // The loop closes a run when the next one begins, so the last run has to be closed here.
  if (open) close(groupFirst, previous, key);
}

}  // namespace QV
