// Fuzz target: the reference-reading units of the romanised and Japanese
// check handlers on hostile texts and tables.
//
// Input: byte 0 picks the cursor's kind (4 to 15) and mode (bit 4), byte 1
// the end of the region; the next bytes up to a 0xFF 0xFF pair are UTF-16
// units (little-endian pairs, lone surrogates included) of a text that is
// scanned by a TextScanCursor to the end, from the back and then from the
// front, and parsed as an area and a street record whose fields are all
// read and compared with the text. The bytes after the pair are a lookup-slot
// table (its first byte the slot count) followed by a character table, both
// in memory; every id up to two past the slot count is matched through a
// LookupTextMatcher, so offsets and lengths past the table and ids past the
// slots must raise AssertException, never read outside. The text also goes
// through the Japanese variant generation (every word kind and level, the
// lists must end in "^^" or stay empty) and is scored against itself; its
// blank-separated words become a token combination (classes, lines and
// weights from bytes 0 and 1) that the romanised check handler runs
// commands 31-50 and 78 on. Every block must go back to the region.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Exceptions.h"
#include "base/MemoryRegion.h"
#include "cjk/checks/CandidateScorer.h"
#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/JapaneseVariants.h"
#include "cjk/checks/LookupTextMatcher.h"
#include "cjk/checks/MatchText.h"
#include "cjk/checks/TaggedRecord.h"
#include "cjk/checks/TextScanCursor.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "fuzz/FuzzSupport.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

using namespace QV;

namespace {

void Scan(ZBRL::Allocator* heap, const UniString& text, std::int32_t kind, std::uint64_t end) {
  TextScanCursor back(heap, 110, &text, kind, 0, end, 1);
  back.m_bDone = false;
  back.Advance();
  int steps = 0;
  while (back.CanAdvance() && !back.m_bDone) {
    if (back.m_usLookupText.GetCharLength() > 21) __builtin_trap();
    back.Advance();
    if (++steps > 4096) __builtin_trap();
  }
  TextScanCursor front(heap, back, 0);
  front.m_bDone = false;
  front.m_u64Front = 0;
  if (front.m_u64Back != 0) --front.m_u64Back;
  front.Advance();
  steps = 0;
  while (front.CanAdvance() && !front.m_bDone) {
    front.Advance();
    if (++steps > 4096) __builtin_trap();
  }
}

void Records(ZBRL::Allocator* heap, const UniString& text) {
  TaggedRecord record(heap);
  record.ParseAreaRecord(text);
  record.ParseStreetRecord(text);
  UniString out(heap);
  for (std::int32_t c = 0; c < 16; ++c) record.GetFieldForClass(out, c);
  record.GetA1(out);
  record.L2Equals(text);
  record.L3Matches(text);
  record.StreetEquals(text);
  UniString copy(heap, text);
  BanToDigits(9, copy);
}

void Tables(ZBRL::Allocator* heap, const UniString& candidate, const std::uint8_t* data,
            std::size_t size) {
  if (size == 0) return;
  const std::uint64_t slotCount = data[0] % 8;
  const std::size_t slotBytes = static_cast<std::size_t>(slotCount) * 8;
  if (size < 1 + slotBytes) return;
  // Aligned copies: the views read their elements in place.
  std::vector<LookupSlot> slots(slotCount);
  for (std::size_t i = 0; i < slotBytes; ++i) {
    reinterpret_cast<std::uint8_t*>(slots.data())[i] = data[1 + i];
  }
  std::vector<std::uint8_t> characters(data + 1 + slotBytes, data + size);
  LookupTextTables tables{};
  tables.database = DatabaseTables{heap, nullptr, nullptr};
  tables.searchSlots = ArrayView<LookupSlot>(nullptr, 0, slots.data(), 1, slotCount);
  tables.kindSlots = tables.searchSlots;
  tables.characters = ByteView(nullptr, 0, characters.data(), 0, characters.size());
  tables.charset = (data[0] & 0x80) ? kCharsetUtf8 : kCharsetLatin1;
  LookupTextMatcher matcher(heap, nullptr, &tables);
  for (std::uint32_t id = 0; id <= slotCount + 2; ++id) {
    RangeBuffer<StoredId> ids(heap, 1);
    ids.Append(StoredIdOf(id));
    try {
      matcher.MatchListL2(candidate, ids);
      matcher.MatchListL3(candidate, ids);
    } catch (const ZBRL::Exception::AssertException&) {
    }
  }
}

bool EndsInMarks(const UniString& list) {
  const auto n = list.GetCharLength();
  return n >= 2 && list.CodePointAt(static_cast<std::int32_t>(n) - 1) == '^' &&
         list.CodePointAt(static_cast<std::int32_t>(n) - 2) == '^';
}

void Variants(ZBRL::Allocator* heap, const UniString& text) {
  for (std::int32_t kind : {0, 2, 5, 7}) {
    for (std::int32_t level = 0; level <= 3; ++level) {
      UniString forms(heap), variants(heap);
      GenerateVariants(heap, forms, variants, text, kind, level);
      if (!variants.IsEmpty() && !EndsInMarks(variants)) __builtin_trap();
      if (!forms.IsEmpty() && !EndsInMarks(forms)) __builtin_trap();
      if (variants.IsEmpty() != forms.IsEmpty()) __builtin_trap();
    }
  }
  CandidateScorer scorer(heap, 110);
  for (std::int32_t c : {7, 9, 10}) {
    MatchText a(heap, 110, text, c);
    MatchText b(heap, 110, text, c);
    const std::int32_t score = scorer.Score(a, b, !HoldsKanjiOrKana(text));
    if (score < 0 || score > 1000000) __builtin_trap();
    a.WrapLists();
    if (a.GetNormalized().GetCharLength() > MatchText::kMaxNormalizedChars) __builtin_trap();
  }
}

void Checks(ZBRL::Allocator* heap, const UniString& text, std::uint8_t a, std::uint8_t b) {
  ParseItemList tokens(heap, heap);
  WorkItemList results(heap);
  results.AddItem();
  MachineRecord record(heap, &tokens, heap);
  CheckHandlerRomanised handler(heap, heap);
  handler.Bind(&results, &tokens);
  const auto n = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t start = 0;
  std::uint32_t mix = static_cast<std::uint32_t>(a) * 131u + b;
  for (std::int32_t i = 0; i <= n && tokens.Count() < 24; ++i) {
    if (i < n && text.CodePointAt(i) != ' ') continue;
    if (i > start) {
      MatchInfo info;
      info.tokenStart = info.start = start;
      info.length = info.matchedLength = i - start;
      mix = mix * 1103515245u + 12345u;
      info.MatchingWeight = static_cast<std::int32_t>(mix >> 8) % 4;
      info.group = static_cast<std::int32_t>(mix >> 12) % 2;
      const std::int32_t tokenClass = 1 + static_cast<std::int32_t>(mix >> 16) % 33;
      CjkTokenHandle handle = CjkTokenHandle::Make(heap, tokenClass, info);
      handle.token->SetText(UniString::ConstructSubstring(text, start, i - start));
      handle.token->GetMatchInfo() = info;
      tokens.Append(handle);
    }
    start = i + 1;
  }
  record.text = UniString(heap, text);
  record.romanisedDispatch = 1;
  record.lineIndex = b % 2;
  record.lineCount = 2;
  for (std::int32_t id : {31, 32, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 78}) {
    record.commandId = id;
    handler.Dispatch(record);
    if (record.Position < 0) __builtin_trap();
  }
  tokens.Clear();
  results.Destroy();
  record.Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 4096) return 0;
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("CJK romanised fuzz");
  {
    std::vector<char16_t> units;
    std::size_t at = 2;
    for (; at + 1 < size; at += 2) {
      if (data[at] == 0xFF && data[at + 1] == 0xFF) break;
      const auto unit = static_cast<char16_t>(data[at] | (data[at + 1] << 8));
      units.push_back(unit == 0 ? u' ' : unit);
    }
    const UniString text = UniString::ConstructFromUnitsCountedWithAllocator(
        &heap, units.data(), static_cast<std::uint32_t>(units.size()));
    const std::int32_t kind = 4 + data[0] % 12;
    const std::uint64_t end = data[1] % (text.GetCharLength() + 1);
    Scan(&heap, text, kind, end);
    Records(&heap, text);
    Variants(&heap, text);
    Checks(&heap, text, data[0], data[1]);
    if (at + 2 <= size) Tables(&heap, text, data + at + 2, size - at - 2);
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
