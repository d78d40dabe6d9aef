// LatticeAlternatives: reading and narrowing the alternatives of one
// segment of an element lattice (candidate 0 of a line group), for the
// country finishing steps.
//
// Segment s (1 to 21) is row s: HintRecords[s][0] its hint word, entries 1
// to 11 its alternatives up to the first 0, EntryFlags their element kinds,
// EntryScores their scores, EntryWords their rule ids. Row 0's hint word is
// the union of the segments' words. Indexes outside the rows are refused
// (no read, no write). Plain functions; one parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_LATTICEALTERNATIVES_H
#define QV_PARSE_GRAMMARS_FINISHING_LATTICEALTERNATIVES_H

#include <cstdint>

#include "parse/ParseCandidate.h"

namespace QV {

constexpr std::uint32_t kLocalityBits = 0xfc;
constexpr std::uint32_t kProvinceBits = 0x700;

std::uint32_t SegmentWord(const ParseCandidate& c, std::int32_t s);
// Alternative k of segment s (1 to 11); 0 outside.
std::uint32_t AlternativeHint(const ParseCandidate& c, std::int32_t s, std::int32_t k);
// The index (1 to 11) of the first alternative with every bit of `mask`,
// when `mask` is within the hint word; -1 otherwise.
std::int32_t FindAlternativeContaining(const ParseCandidate& c, std::int32_t s, std::uint32_t mask);
bool HasAlternativeContaining(const ParseCandidate& c, std::int32_t s, std::uint32_t mask);
// The hint of that alternative; 0 when none.
std::uint32_t GetAlternativeContaining(const ParseCandidate& c, std::int32_t s, std::uint32_t mask);
// `mask` within the hint word and an alternative exactly equal to it.
bool HasAlternativeEqual(const ParseCandidate& c, std::int32_t s, std::uint32_t mask);
// The first alternative sharing a bit with `mask`, when the hint word
// does; 0 otherwise.
std::int32_t FirstSharingAlternative(const ParseCandidate& c, std::int32_t s, std::uint32_t mask);
// Segment s becomes one alternative of hint `hint` whose kind and rule id
// are those of alternative k (of entry 0 when k is 0).
void SetSingleAlternativeAfter(ParseCandidate& c, std::int32_t s, std::uint32_t hint,
                               std::int32_t k);
// Segment s keeps only alternative k (its hint, kind and rule id).
void KeepOnlyAlternative(ParseCandidate& c, std::int32_t s, std::int32_t k);
// The hint word of segment s becomes the OR of its alternatives.
void RecomputeSegmentWord(ParseCandidate& c, std::int32_t s);
// The union word becomes the OR of the segments' words, up to the first 0.
void RecomputeUnionWord(ParseCandidate& c);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_LATTICEALTERNATIVES_H
