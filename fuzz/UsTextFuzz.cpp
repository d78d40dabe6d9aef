// Fuzz target of the word layer of the US path: the first bytes choose
// counts, indexes and class masks, the rest is a text that goes through the
// ParseString operations, the keyword lookups, the number-word questions and
// converters, the Soundex codes, the word-class tests and conversions, the
// state-name lookup, the street-word helpers, rewrites and key builders
// (over the built-in tables, valid or marked damaged), the lazy fields and
// the street join. No exception but a refused block may leave, no
// access may fall outside a buffer, every string must stay 0-terminated,
// and every block taken from the heap must come back.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/Exceptions.h"
#include "base/MemoryRegion.h"
#include "fuzz/FuzzSupport.h"
#include "usa/EmbeddedTables.h"
#include "usa/LazyByteString.h"
#include "usa/NumberConversions.h"
#include "usa/NumberWords.h"
#include "usa/ParseString.h"
#include "usa/Soundex.h"
#include "usa/StateNameLookup.h"
#include "usa/StreetNameKeys.h"
#include "usa/StreetWordRewriting.h"
#include "usa/StreetTextJoin.h"
#include "usa/StreetWordHelpers.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/WordAlternatives.h"
#include "usa/WordClassTests.h"
#include "usa/WordRewrites.h"

namespace {

using namespace QV;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckTerminated(const ParseString& s) {
  Check(s.GetLength() >= 0);
  Check(s.GetText()[s.GetLength()] == '\0');
}

std::int32_t Signed(std::uint8_t b) { return static_cast<std::int32_t>(b) - 64; }

void Exercise(ZBRL::Allocator* heap, const std::uint8_t* params, const std::string& text) {
  const ParseString source(heap, text.c_str());
  ParseString a(heap), b(heap), c(heap), d(heap);

  // Pieces and splits with fuzzed counts.
  a.AssignSubstring(&source, params[0], params[1]);
  source.SplitAt(&a, &b, Signed(params[2]));
  source.SplitAtChar(&a, &b, static_cast<char>(params[3]));
  source.SplitFromFront(ParseString::kSeparators, &a, &b, params[4] & 1 ? &c : nullptr, &d);
  source.SplitFromBack(ParseString::kSeparators, &a, params[4] & 2 ? &b : nullptr, &c, nullptr);
  for (const ParseString* s : {&a, &b, &c, &d}) CheckTerminated(*s);

  // Edits on a working copy.
  ParseString w(heap, source);
  w.Trim();
  w.DropFront(Signed(params[5]));
  w.PrependCString(text.c_str() + text.size() / 2);
  w.DropBack(params[6]);
  w.ReplaceAll("  ", " ");
  w.ReplaceAll(".", "");
  w.ReplaceAll("ST", "STREET");
  w.StripLeadingZeros();
  w.CollapseRepeats(params[7] & 1, params[7] & 2 ? "0123456789$" : nullptr);
  w.ReduceToConsonants(params[7] & 4, params[7] & 8);
  w.SetCharAt(Signed(params[8]), static_cast<char>(params[9]));
  w.LimitLengthKeepingMarkers(Signed(params[10]));
  w.Append(source).AppendChar(static_cast<char>(params[11]));
  w.IsAllLetters();
  w.IsAllDigits();
  w.IsAlnumWithDigit();
  CheckTerminated(w);

  // Keyword lookups over every set.
  for (std::size_t k = 0; k < kUsKeywordSetCount; ++k) {
    const std::int32_t found = UsKeywordSets[k].isPairList
                                   ? source.FindKeywordPair(UsKeywordSets[k])
                                   : FindKeyword(source, UsKeywordSets[k]);
    Check(found >= -1);
  }

  // Number words and converters.
  IsNumberWord(text.c_str());
  CountLeadingNumberWords(text.c_str());
  ClassifyNumberWord(text.c_str());
  ParseString out(heap);
  for (NumberConverter convert : NumberConverterTable) {
    const ParseString* result = convert(out, source);
    CheckTerminated(*result);
  }

  // Soundex and word alternatives.
  SoundexCodesOfWords(source, out);
  CheckTerminated(out);
  WordEntry list[kWordEntryListCapacity];
  std::uint32_t count = 0;
  std::uint8_t overflow = 0;
  WordEntry entry{};
  entry.Assign(text.data(), static_cast<std::uint32_t>(text.size() > 63 ? 63 : text.size()),
               &overflow);
  SplitAlternatives(list, &count, entry, &overflow);
  WordEntry words[2] = {entry, entry};
  CombineAlternatives(words, 2, list, &count, &overflow);
  Check(count <= kWordEntryListCapacity);

  // Word classes, conversions, states and street helpers over the built-in
  // tables, valid or marked damaged.
  static EmbeddedTables tables(ZBRL::GetDefaultAllocator());
  const std::int32_t status = tables.status;
  if (params[0] & 1) tables.status = EmbeddedTables::kStatusDamaged;
  const EmbeddedTables* pointer = &tables;
  const std::uint32_t mask = (std::uint32_t{params[1]} << 8 | params[2]) & 0x24D3;
  TestWordClasses(&source, mask);
  source.TestWordClass(mask);
  ByteString abbreviation(heap), full(heap);
  FindAbbreviationOfFullForm(heap, source, &abbreviation, &full, mask, &pointer);
  FindFullFormOfAbbreviation(heap, source, &abbreviation, nullptr, mask, &pointer);
  const ByteString bytes(heap, text.c_str());
  FindAbbreviationOfFullFormText(heap, &bytes, nullptr, &full, mask, &pointer);
  StateMatch match;
  if (LookupStateName(bytes, match, &pointer) == 0 && match.entry != 0) {
    ReadStateAbbreviation(match.entry, &tables);
    ReadStateName(match.entry, &tables);
  }
  ParseString left(heap), right(heap);
  SplitCompoundStreetWord(heap, source, &left, &right, &pointer);
  ParseString word(heap, source);
  StripPluralEnding(heap, word, &pointer);
  DepluralizeKnownWord(heap, word, &pointer);
  LongestFullForm(heap, source, left, &pointer);
  CountTokens(source);

  // Rewrites and key builders (buffer sizes from the parameters).
  ParseString rewrite(heap, source);
  StandardiseStreetWords(heap, rewrite, &pointer);
  AbbreviateStreetWords(heap, rewrite, &pointer);
  RewriteOrdinalWordsAsDigits(heap, rewrite);
  RewriteOrdinalDigitsAsWords(heap, rewrite);
  NormaliseSpanishStreetWords(heap, rewrite, source);
  ByteString line(heap, text.c_str());
  AbbreviateLeadingDirectional(line);
  AbbreviateCompassWords(line);
  AbbreviateUnitWord(heap, line, &pointer);
  ExpandDictionaryWords(heap, line, &pointer);
  ExpandStreetWords(heap, bytes, line, &pointer);
  char keys[512];
  const std::uint64_t size = params[6] % 2 == 0 ? sizeof keys : params[6];
  BuildStreetNameKeys(heap, keys, size, text.c_str(), &pointer);
  Check(size == 0 || std::memchr(keys, 0, size) != nullptr);
  keys[0] = '\0';
  BuildStandardizedStreetKeys(heap, keys, size > 128 ? 128 : size, text.c_str(), &pointer);
  tables.status = status;

  // Lazy fields and the street join.
  LazyByteString whole(heap), p1(heap), p2(heap), p3(heap), p4(heap);
  p1.Set(bytes);
  p2.SetCString(text.c_str() + text.size() / 3);
  if (params[3] & 1) p3.SetFromLazy(p1);
  p4.KeepRight(Signed(params[4]));
  JoinStreetText(whole, p1, p2, p3, p4);
  whole.Trim().KeepRight(Signed(params[5]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kParams = 12;
  if (size < kParams) return 0;
  // The text stops at its first 0, as every C-string user of the layer sees it.
  const std::string text(reinterpret_cast<const char*>(data + kParams),
                         strnlen(reinterpret_cast<const char*>(data + kParams), size - kParams));
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("UsTextFuzz");
  try {
    Exercise(&heap, data, text);
  } catch (const ZBRL::Exception::OutOfMemoryException&) {
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
