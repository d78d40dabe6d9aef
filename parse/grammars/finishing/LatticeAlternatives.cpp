/*
 * Reads, searches and rewrites the alternatives of one lattice row. The searches go through two
 * bounds-checked readers, test the row's hint word first and then walk the entries up to the first
 * 0. The writers of a segment refuse row 0 and leave its union word as it was, so
 * RecomputeUnionWord has to run after them when that word is to match again.
 */
#include "parse/grammars/finishing/LatticeAlternatives.h"

namespace QV {

namespace {

constexpr std::int32_t kRows = ParseCandidate::kSlotCount;
constexpr std::int32_t kLast = ParseCandidate::kMaxEntries;

bool IsRow(std::int32_t s) { return s >= 0 && s < kRows; }

}  // namespace

std::uint32_t SegmentWord(const ParseCandidate& c, std::int32_t s) {
  return IsRow(s) ? static_cast<std::uint32_t>(c.HintRecords[s][0]) : 0;
}

std::uint32_t AlternativeHint(const ParseCandidate& c, std::int32_t s, std::int32_t k) {
  if (!IsRow(s) || k < 1 || k > kLast) return 0;
  return static_cast<std::uint32_t>(c.HintRecords[s][k]);
}

std::int32_t FindAlternativeContaining(const ParseCandidate& c, std::int32_t s,
                                       std::uint32_t mask) {
  // The hint word can be an OR over several alternatives, so passing here proves nothing yet: with
  // alternatives 0x4 and 0x700 and mask 0x104 the word 0x704 passes, but no single alternative
  // holds both bits and the result is -1.
  if ((SegmentWord(c, s) & mask) != mask) return -1;
  for (std::int32_t k = 1; k <= kLast && AlternativeHint(c, s, k) != 0; ++k) {
    if ((AlternativeHint(c, s, k) & mask) == mask) return k;
  }
  return -1;
}

bool HasAlternativeContaining(const ParseCandidate& c, std::int32_t s, std::uint32_t mask) {
  return FindAlternativeContaining(c, s, mask) > 0;
}

std::uint32_t GetAlternativeContaining(const ParseCandidate& c, std::int32_t s,
                                       std::uint32_t mask) {
  const std::int32_t k = FindAlternativeContaining(c, s, mask);
  return k > 0 ? AlternativeHint(c, s, k) : 0;
}

bool HasAlternativeEqual(const ParseCandidate& c, std::int32_t s, std::uint32_t mask) {
  if ((SegmentWord(c, s) & mask) != mask) return false;
  for (std::int32_t k = 1; k <= kLast && AlternativeHint(c, s, k) != 0; ++k) {
    if (AlternativeHint(c, s, k) == mask) return true;
  }
  return false;
}

std::int32_t FirstSharingAlternative(const ParseCandidate& c, std::int32_t s,
                                     std::uint32_t mask) {
  if ((SegmentWord(c, s) & mask) == 0) return 0;
  for (std::int32_t k = 1; k <= kLast && AlternativeHint(c, s, k) != 0; ++k) {
    if ((AlternativeHint(c, s, k) & mask) != 0) return k;
  }
  return 0;
}

void SetSingleAlternativeAfter(ParseCandidate& c, std::int32_t s, std::uint32_t hint,
                               std::int32_t k) {
  if (!IsRow(s) || s == 0 || k < 0 || k > kLast) return;
  c.EntryFlags[s][1] = c.EntryFlags[s][k];
  c.EntryWords[s][1] = c.EntryWords[s][k];
  c.HintRecords[s][0] = static_cast<std::int32_t>(hint);
  c.HintRecords[s][1] = static_cast<std::int32_t>(hint);
  // The 0 ends the list for the loops above; older entries from 3 on stay in the row but are not
  // reached.
  c.HintRecords[s][2] = 0;
}

void KeepOnlyAlternative(ParseCandidate& c, std::int32_t s, std::int32_t k) {
  if (!IsRow(s) || s == 0 || k < 1 || k > kLast) return;
  SetSingleAlternativeAfter(c, s, AlternativeHint(c, s, k), k);
}

void RecomputeSegmentWord(ParseCandidate& c, std::int32_t s) {
  if (!IsRow(s) || s == 0) return;
  std::uint32_t word = 0;
  for (std::int32_t k = 1; k <= kLast && AlternativeHint(c, s, k) != 0; ++k) {
    word |= AlternativeHint(c, s, k);
  }
  c.HintRecords[s][0] = static_cast<std::int32_t>(word);
}

void RecomputeUnionWord(ParseCandidate& c) {
  std::uint32_t word = 0;
  // A segment whose word is 0 ends the walk, so segments after it do not count towards the union.
  for (std::int32_t s = 1; s < kRows && SegmentWord(c, s) != 0; ++s) word |= SegmentWord(c, s);
  c.HintRecords[0][0] = static_cast<std::int32_t>(word);
}

}  // namespace QV
