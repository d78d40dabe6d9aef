// FirmNameWords and the firm-word lookups.
#include "usa/checks/FirmNameWords.h"

#include "base/Hash.h"
#include "base/Sort.h"
#include "usa/checks/FirmWordTables.h"

namespace QV {

namespace {

// Reduces a firm name to sorted standard words, so that names differing only in punctuation, word
// order or listed abbreviations can come out as the same text. Build drives the steps in a fixed
// order: clean, split, standardise, sort. Each step continues from the counts and arrays the
// previous one left in the object, and JoinWords then reads the result through the sorted index.
// The word lookups hash into constant tables in which position 0 means not found.
constexpr std::uint32_t kMaxKeyLength = 12;
constexpr std::uint32_t kWordSeed = 0xa4a6104eu;
constexpr std::uint32_t kStopWordSeed = 0x3c6ef372u;

// The position a minimal perfect hash gives a key, once its stored length
// and check agree; 0 otherwise.
template <class Displacement>
std::uint32_t FindKey(const std::uint8_t* bytes, std::uint32_t length, std::uint32_t seed,
                      int shift, const Displacement* displacements, std::uint32_t mask,
                      std::uint32_t count, const std::uint8_t* lengths,
                      const std::uint16_t* checks) {
  // The low bits of the hash choose a displacement and the high bits, XORed with it, give the
  // slot. The stored tables fit only this seed, shift and mask, so these must change together.
  const std::uint32_t h = ZBRL::JenkinsLookup2Hash(bytes, length, seed, true);
  const std::uint32_t p = ((h >> shift) ^ displacements[h & mask]) + 1;
  // The range test must come first, because p may exceed the table and would then index past its
  // end.
  if (p > count || lengths[p] != length) return 0;
  const std::uint16_t check = static_cast<std::uint16_t>(length ^ ZBRL::PearsonHash16(bytes, length));
  return checks[p] == check ? p : 0;
}

const std::uint8_t* Bytes(const ByteString& s) {
  return reinterpret_cast<const std::uint8_t*>(s.GetBuffer());
}

int CompareWordPointers(void* a, void* b) {
  // The sorted elements are themselves pointers, so the sort passes pointers to pointers.
  const ByteString& x = **static_cast<ByteString* const*>(a);
  const ByteString& y = **static_cast<ByteString* const*>(b);
  if (x.Less(y)) return -1;
  return x.Greater(y) ? 1 : 0;
}

}  // namespace

std::uint32_t FindFirmWord(const std::uint8_t* bytes, std::uint32_t length) {
  if (length < 1 || length > kMaxKeyLength) return 0;
  using namespace FirmWordTables;
  return FindKey(bytes, length, kWordSeed, 23, kWordDisplacements, 511, kWordCount,
                 kWordLengths, kWordChecks);
}

std::uint32_t FindFirmStopWord(const std::uint8_t* bytes, std::uint32_t length) {
  if (length < 2 || length > kMaxKeyLength) return 0;
  using namespace FirmWordTables;
  return FindKey(bytes, length, kStopWordSeed, 26, kStopWordDisplacements, 63, kStopWordCount,
                 kStopWordLengths, kStopWordChecks);
}

ByteString StandardiseFirmWord(const ByteString& word) {
  const std::uint32_t n = word.GetLength();
  if (n >= 1 && n <= kMaxKeyLength) {
    // The word table is asked before the stop words, so a listed word is judged by its
    // replacement. The replacement is not looked up for a further one.
    if (const std::uint32_t p = FindFirmWord(Bytes(word), n); p != 0) {
      const ByteString replacement(nullptr, FirmWordTables::kWordReplacements[p]);
      const std::uint32_t r = replacement.GetLength();
      if (r >= 2 && r <= kMaxKeyLength && FindFirmStopWord(Bytes(replacement), r) != 0) {
        return ByteString(nullptr);
      }
      return replacement;
    }
  }
  if (n >= 2 && n <= kMaxKeyLength && FindFirmStopWord(Bytes(word), n) != 0) {
    return ByteString(nullptr);
  }
  return ByteString(word);
}

void EncodeBytesAsLetters(const std::uint8_t bytes[8], ByteString& out) {
  out.Clear();
  for (int i = 0; i < 8; ++i) {
    // For example, byte 0x3F gives 3 and 15, written "DP".
    out.AppendChar(static_cast<std::uint8_t>('A' + (bytes[i] >> 4)));
    out.AppendChar(static_cast<std::uint8_t>('A' + (bytes[i] & 15)));
  }
}

FirmNameWords::FirmNameWords(ZBRL::Allocator* allocator)
    : m_pAllocator(allocator),
      m_aOutputWords{ByteString(allocator), ByteString(allocator), ByteString(allocator),
                     ByteString(allocator), ByteString(allocator), ByteString(allocator),
                     ByteString(allocator), ByteString(allocator), ByteString(allocator),
                     ByteString(allocator)} {
  for (std::uint32_t i = 0; i < kMaxWords; ++i) m_pOutputIndex[i] = &m_aOutputWords[i];
}

void FirmNameWords::Clean(ByteString& text) {
  text.Trim();
  text.ToUpper();
  static const char* const kMarks[] = {"/", "!", "#", "$", "%", "^", "*", "(",
                                       ")", ".", ",", "&", "\\", "`", "'", "-"};
  ZBRL::Allocator* a = text.GetAllocator();
  const ByteString blank(a, " ");
  // Marks become blanks rather than vanish, so "A-B" splits into two single letters that
  // StandardiseWords later joins as "AB".
  for (const char* mark : kMarks) text.Replace(ByteString(a, mark), blank);
  text.ReplaceRepeatedly(ByteString(a, "  "), blank);
  text.StripPunctuation();
}

int FirmNameWords::SplitWords(const ByteString& text) {
  const std::uint32_t n = text.GetLength();
  if (n == 0) return 0;
  ByteString current(m_pAllocator);
  for (std::uint32_t i = 0; i < n && m_ui32SplitCount < kMaxWords; ++i) {
    const std::uint8_t c = text.GetCharAt(i);
    if (c == ' ') {
      // A blank with no letters before it stores an empty word, which uses one of the nine places
      // until StandardiseWords drops it.
      m_aSplitWords[m_ui32SplitCount++].Assign(current);
      current.Clear();
      continue;
    }
    current.AppendChar(c);
    // Stores a last word that no blank follows; a text ending in a blank has already stored its
    // own.
    if (i + 1 == n) m_aSplitWords[m_ui32SplitCount++].Assign(current);
  }
  return 1;
}

void FirmNameWords::StandardiseWords() {
  for (std::uint32_t i = 0; i < m_ui32SplitCount && m_ui32MergedCount < kMaxWords; ++i) {
    const ByteString& w = m_aSplitWords[i];
    if (w.GetLength() != 1) {
      m_aMergedWords[m_ui32MergedCount++].Assign(w);
      continue;
    }
    // The slot grows while the run lasts and the count moves only at its end: "I", "B", "M" fill
    // one slot as I, IB, IBM. This relies on the slot being empty at the start.
    m_aMergedWords[m_ui32MergedCount].Append(w);
    const bool nextSingle = i + 1 < m_ui32SplitCount && m_aSplitWords[i + 1].GetLength() == 1;
    if (!nextSingle) ++m_ui32MergedCount;
  }
  for (std::uint32_t i = 0; i < m_ui32MergedCount; ++i) {
    const ByteString form = StandardiseFirmWord(m_aMergedWords[i]);
    ByteString& out = *m_pOutputIndex[m_ui32OutputCount];
    if (form.GetLength() == 0) {
      out.Clear();
    } else {
      out.Assign(form);
    }
    // A form that is too short leaves the count alone, so the next form overwrites its slot.
    if (form.GetLength() >= 2) ++m_ui32OutputCount;
  }
}

void FirmNameWords::SortWords() {
  if (m_ui32OutputCount < 2) return;
  // Only the first m_ui32OutputCount pointers are reordered, each still pointing to a different
  // string.
  ZBRL::QuickSort(m_pOutputIndex, m_ui32OutputCount, sizeof(ByteString*), &CompareWordPointers);
}

int FirmNameWords::Build(ByteString& text, bool dropFirstWord) {
  Clean(text);
  if (dropFirstWord) {
    // The caller's text itself is shortened, so another call with the same text drops one more
    // word. The lists of an earlier build are emptied here only; without dropFirstWord, new words
    // are added to what the lists hold.
    text.DropFirstWord();
    ClearWords();
  }
  if (text.GetLength() == 0) return 0;
  SplitWords(text);
  StandardiseWords();
  SortWords();
  return 1;
}

void FirmNameWords::ClearWords() {
  // The split count bounds all three lists, since merging and dropping never add words. It must be
  // reset after the loop, not before.
  for (std::uint32_t i = 0; i < m_ui32SplitCount; ++i) {
    m_aSplitWords[i].Clear();
    m_aMergedWords[i].Clear();
    m_pOutputIndex[i]->Clear();
  }
  m_ui32SplitCount = 0;
  m_ui32OutputCount = 0;
  m_ui32MergedCount = 0;
}

ByteString FirmNameWords::JoinWords(std::uint32_t start) const {
  ByteString out(m_pAllocator);
  for (std::uint32_t i = start; i < m_ui32OutputCount; ++i) {
    out.Append(*m_pOutputIndex[i]);
    out.AppendChar(' ');
  }
  // Removes the blank after the last word; a start at or beyond the count gives an empty string.
  out.TrimRight();
  return out;
}

void FirmNameWords::AppendPair(const ByteString& designator, const ByteString& number) {
  if (m_ui32PairCount >= kMaxPairs) return;
  ByteString& d = m_aDesignators[m_ui32PairCount];
  ByteString& n = m_aNumbers[m_ui32PairCount];
  // An empty part still takes its place, so designator and number stay at the same index.
  if (designator.GetLength() == 0) d.Clear(); else d.Assign(designator);
  if (number.GetLength() == 0) n.Clear(); else n.Assign(number);
  ++m_ui32PairCount;
}

}  // namespace QV
