// House-number range matching: how well an input house number fits the
// number patterns of a US reference record (HouseNumberPattern.h).
//
// Match codes and their classes (a code outside 0-13 has class 0):
//   13 class 4  exact: in the range, or equal to the single number
//   11 class 3  in the range once the number's letters are read on the
//               other side of its digits ("A12" against "12A")
//   10 class 3  in the range once a hyphen of the pattern is ignored
//    9 class 3  in the range once a hyphen of the number is ignored, or
//               read as one hyphenated number ("12-34")
//  3-8 class 3  fits, followed by a remainder of that kind (below)
//   12 class 2  a one-letter remainder after a number above LOW
//    2 class 2  the digits fit, the rest of number or pattern does not
//    1 class 1  an open pattern (kind 4): any number
//    0 class 0  no match
// Remainder codes of what follows the matched digits: 4 "-" and digits,
// 3 "-", a digit, then letters and digits, or "-" then letters with a digit,
// 6 "-" and one letter, 5 or 8 or 12 or 2 one letter, 7 two letters, else 0
// (with a HIGH text the "-"-digit forms give 2 when HIGH is below the
// number's leading number, else 4).
//
//     std::uint8_t letterFollows = 0;
//     if (MatchHouseNumber(allocator, number, pattern, &letterFollows) == 13) ...
//
//     NumberRangeMatchList matches(allocator);
//     std::uint32_t status = 0;
//     MatchHouseNumberList(key, tags, tagCount, number, list, true, &status, &matches);
//     for (std::int32_t i = 0; i < matches.m_i32Count; ++i) ... matches.Entry(i) ...
//
// A pattern's level is the best class found so far in its list; once it is
// 4 a comparison gives only 13, 10, 9 or 0, and an exact match inserted in
// the list drops every weaker match stored before it.
//
// Thread-safety: works on the caller's records; no shared state.

#ifndef QV_USA_HOUSENUMBERMATCH_H
#define QV_USA_HOUSENUMBERMATCH_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "usa/ByteString.h"
#include "usa/HouseNumberPattern.h"

namespace QV {

// The class (0-4) of a match code.
std::int32_t ClassOfMatchCode(std::int32_t code);

struct NumberRangeMatch {
  std::uint32_t m_ui32PatternIndex;  // 1 for the first pattern of the list
  std::uint32_t m_ui32Code;
  std::uint32_t m_ui32VaryClassCode;  // 1 none, 2 numeric, 3 other
  std::uint32_t m_ui32Kind;
  std::int32_t m_i32Distance;  // number minus LOW for in-range numeric matches
  std::uint8_t m_bLetterFollows;
  std::uint8_t m_bZerosAdjusted;
  std::uint32_t m_aui32MatchDetail[4];

  static void Init(NumberRangeMatch* match, std::uint32_t patternIndex, std::uint32_t code,
                   std::uint32_t varyClassCode, std::uint32_t kind, std::int32_t distance,
                   const std::uint32_t details[4], bool letterFollows, bool zerosAdjusted);
};

// The matches of one list test, kept in class groups 4, 3, 2, 1 in this
// order; after the test they are sorted best first.
class NumberRangeMatchList {
 public:
  explicit NumberRangeMatchList(ZBRL::Allocator* allocator)
      : m_aEntries(allocator, 1) {}

  NumberRangeMatchList(const NumberRangeMatchList&) = delete;
  NumberRangeMatchList& operator=(const NumberRangeMatchList&) = delete;

  // Appends a zeroed entry (growth mode 1).
  void AppendEntry();
  // Initialises the list on first use, then appends.
  void AppendEntryInit();
  // Marks the list initialised with no entries.
  void Reset();
  // Stores a match in its class group: class 0 nothing; class 4 drops every
  // weaker match; the others keep the groups contiguous.
  void Insert(std::int32_t matchClass, std::uint32_t code, std::uint32_t varyClassCode,
              std::uint32_t kind, std::uint32_t patternIndex, std::int32_t distance,
              const std::uint32_t details[4], bool letterFollows, bool zerosAdjusted);
  // Initialises on first use, appends and inserts.
  void AddMatch(std::int32_t matchClass, const NumberRangeMatch& match);
  // Matches the number against one pattern and adds a match.
  void MatchAndAdd(ParsedHouseNumber* number, NumberRangePattern* pattern,
                   std::uint32_t patternIndex, bool zerosAdjusted);
  // The end of class group c (1-4), or of the next stronger non-empty one.
  std::int32_t GroupEnd(std::int32_t matchClass) const;

  const NumberRangeMatch& Entry(std::int32_t i) const { return m_aEntries[i]; }

  std::uint8_t m_bInitialised = 0;
  ZBRL::GrowableBuffer<NumberRangeMatch> m_aEntries;
  std::int32_t m_i32Count = 0;
  std::int32_t m_ai32GroupEnd[4] = {0, 0, 0, 0};  // classes 4, 3, 2, 1
};

// Best first: higher code, lower kind, lower varying class code, distance 0
// before others, lower pattern index.
std::int32_t CompareNumberRangeMatches(const NumberRangeMatch& a, const NumberRangeMatch& b);

// Compares the number with one pattern; raises the pattern's level to the
// class of the code returned. `distance` and `letterFollows` may be null.
std::int32_t MatchNumber(NumberRangePattern* pattern, ParsedHouseNumber* number,
                         std::int32_t* distance, std::uint8_t* letterFollows);

// The single test: the number (hyphens noted) against one pattern at level
// 0. A malformed number gives 0.
std::int32_t MatchHouseNumber(ZBRL::Allocator* allocator, const ByteString& number,
                              const ByteString& pattern, std::uint8_t* letterFollows);

// The list test. `list` holds patterns separated by "|"; `tags` holds
// `tagCount` 4-byte tags, one per pattern, whose bytes 2-3 (big-endian)
// minus 1 are the pattern's key (a pattern without a tag has no key). The
// patterns of `key` are tested (all patterns when no tag has the key), the
// number's leading zeros aligned to the list first. `status` receives the
// number's parse status; the matches go to `result`, best first.
void MatchHouseNumberList(std::int32_t key, const std::uint8_t* tags, std::uint32_t tagCount,
                          ByteString& number, const ByteString& list, bool noteHyphens,
                          std::uint32_t* status, NumberRangeMatchList* result);

// The remainder code of the bytes [rest, restEnd) after a number's matched
// digits. The range kinds also give the number's text from its varying
// start and LOW's and HIGH's integer parts (null when not given).
std::uint32_t ClassifyNumberRemainder(const char* rest, const char* restEnd,
                                      const char* numberText, const char* low,
                                      const char* lowEnd, const char* high,
                                      const char* highEnd);

}  // namespace QV

#endif  // QV_USA_HOUSENUMBERMATCH_H
