// The rules that the element moves of a candidate share: the level of a new
// entry, the origin values, the copy of a complete value or of its
// components, and the carry-over of the number.

#ifndef QV_PROCESSORS_CANDIDATERECORDMOVERULES_H
#define QV_PROCESSORS_CANDIDATERECORDMOVERULES_H

#include <cstdint>

#include "model/AddressRecord.h"
#include "model/LevelMatching.h"
#include "model/RecordConstants.h"
#include "processors/candidates/CandidateRecordInternals.h"

namespace QV {
namespace candidate_detail {

// The number list of each part-bearing element: it holds the number as one
// text while the entry has no part sub-entry.
constexpr int kStreetNumberList = 7;
constexpr int kDeliveryServiceNumberList = 5;
constexpr int kBuildingNumberList = 6;
constexpr int kSubBuildingNumberList = 4;

// What a move that creates no entry answers.
constexpr std::uint64_t kNoNewEntry = AddressRecord::kNotFound;

// The level flags of an entry that a move appends to an element holding
// `count` entries: the flag of level count + 1 (the last level once every
// level is held) with the element's added-entry mark.
inline std::uint32_t NextLevelFlags(std::uint64_t count, int levels, std::uint32_t mark) {
  return LevelFlagOfIndex(count, levels) | mark;
}

template <typename Target, typename Source>
void CopyOrigin(Target& target, const Source& source) {
  target.fields.token1 = source.fields.token1;
  target.fields.token2 = source.fields.token2;
  target.fields.token3 = source.fields.token3;
}

// Source list `from` is copied into target list `to`.
struct ListPair {
  int from;
  int to;
};

// The complete value (the source's list 0, when it has text) into the
// target's list 0; true. False when list 0 has no text and nothing was
// copied: the caller copies the components.
template <typename Target, typename Source>
bool CopyCompleteValue(Target& target, const Source& source) {
  if (!HasText(source.List(0))) return false;
  target.List(0).Assign(source.List(0));
  return true;
}

template <typename Target, typename Source, std::size_t N>
void CopyComponents(Target& target, const Source& source, const ListPair (&pairs)[N]) {
  for (const ListPair& pair : pairs) target.List(pair.to).Assign(source.List(pair.from));
}

// What a value copy wrote.
enum class ValueCopy { kComplete, kComposed, kComponents };

// The value of `source` into `target`: the complete value; else, when
// `composed` holds, the source's composed text (written into `text` by
// `compose`) into the target's list `nameList` as one item; else the
// components.
template <typename Target, typename Source, std::size_t N, typename Compose>
ValueCopy CopyValue(ZBRL::Allocator* allocator, Target& target, const Source& source,
                    const ListPair (&pairs)[N], bool composed, int nameList, Compose compose) {
  if (CopyCompleteValue(target, source)) return ValueCopy::kComplete;
  if (composed) {
    UniString text(allocator);
    compose(text);
    target.List(nameList).Assign(ElementItemList(allocator, text, 0, 0, DefaultSeparatorSet()));
    return ValueCopy::kComposed;
  }
  CopyComponents(target, source, pairs);
  return ValueCopy::kComponents;
}

// A value without a composed-text case.
template <typename Target, typename Source, std::size_t N>
ValueCopy CopyValue(Target& target, const Source& source, const ListPair (&pairs)[N]) {
  if (CopyCompleteValue(target, source)) return ValueCopy::kComplete;
  CopyComponents(target, source, pairs);
  return ValueCopy::kComponents;
}

// The carry-over of a set option: when the source has part sub-entries or
// number-list text, a copy of its first part sub-entry is appended to the
// target and its number list copied into the target's; true. The caller
// sets the target's attribute 2 where the element has one.
template <typename Target, typename Source>
bool CarryNumber(Target& target, int targetNumberList, const Source& source,
                 int sourceNumberList) {
  if (source.parts.Count() == 0 && !HasText(source.List(sourceNumberList))) return false;
  if (source.parts.Count() != 0) target.parts.Append(source.parts[0]);
  target.List(targetNumberList).Assign(source.List(sourceNumberList));
  return true;
}

// Bit `from` of `word` set: `to` is set in `into`.
inline void CarryBit(std::uint32_t word, std::uint32_t from, std::uint32_t& into,
                     std::uint32_t to) {
  if ((word & from) != 0) into |= to;
}

}  // namespace candidate_detail
}  // namespace QV

#endif  // QV_PROCESSORS_CANDIDATERECORDMOVERULES_H
