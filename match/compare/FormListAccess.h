// Access to the positions and forms of a word list from the comparison
// steps. A word list holds its positions as an array of pointers to form sets
// (m_aFormSets); a form set holds up to 12 forms and the count in use; the
// first form of a position is the word as written.
//
// Every read by position and form index is bounds-tested: a position outside
// the list raises QV_TokenListException 3, a form index outside the position
// (or a position without forms where a form is needed) raises 4.
//
//     const auto& form = TokenAt(list, position, alternative);
//     std::int32_t wordClass = WordClassOfPosition(list, position);
//
// The list marks that the coverage and compound rules read are reached
// through the small functions at the end, so that the steps do not depend on
// the field names of the list.
//
// Thread-safety: read-only access.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "match/compare/MatchingExceptions.h"

namespace QV {

template <typename List>
std::uint64_t PositionCount(const List& list) {
  return list.m_aFormSets.Count();
}

template <typename Set>
std::uint64_t FormCount(const Set& set) {
  return set.m_ui64Count;
}

// The form set of position i: 3 when i is negative or not below the count,
// 4 when it has no forms.
template <typename List>
const auto& PositionAt(const List& list, std::int64_t i) {
  if (i < 0 || static_cast<std::uint64_t>(i) >= PositionCount(list)) throw QV_TokenListException(3);
  const auto& set = *list.m_aFormSets[static_cast<std::uint64_t>(i)];
  if (FormCount(set) == 0) throw QV_TokenListException(4);
  return set;
}

// Number of forms of a position (3 when the position is outside the list).
template <typename List>
std::int32_t AlternativeCount(const List& list, std::uint32_t position) {
  if (position >= PositionCount(list)) throw QV_TokenListException(3);
  return static_cast<std::int32_t>(FormCount(*list.m_aFormSets[position]));
}

template <typename List>
const auto& TokenAt(const List& list, std::uint32_t position, std::uint32_t alternative) {
  if (position >= PositionCount(list)) throw QV_TokenListException(3);
  const auto& set = *list.m_aFormSets[position];
  if (alternative >= FormCount(set) || alternative >= 12) throw QV_TokenListException(4);
  return set.m_aForms[alternative];
}

template <typename List>
std::uint32_t LengthAt(const List& list, std::uint32_t position, std::uint32_t alternative) {
  const std::int32_t length = TokenAt(list, position, alternative).m_i32Length;
  return length > 0 ? static_cast<std::uint32_t>(length) : 0u;
}

// Signed indexes: a negative position raises 3, a negative form index 4.
template <typename List>
std::int32_t WordClassAt(const List& list, std::int32_t position, std::int32_t alternative) {
  if (position < 0 || static_cast<std::uint64_t>(position) >= PositionCount(list)) {
    throw QV_TokenListException(3);
  }
  if (alternative < 0) throw QV_TokenListException(4);
  return TokenAt(list, static_cast<std::uint32_t>(position),
                 static_cast<std::uint32_t>(alternative))
      .m_i32WordClass;
}

// Word class of the first form of position i (3 or 4 as PositionAt).
template <typename List>
std::int32_t WordClassOfPosition(const List& list, std::int64_t i) {
  return PositionAt(list, i).m_aForms[0].m_i32WordClass;
}

// The position counts of a comparison, cut to 30 (the position list's also
// to the pair records prepared); true when a list had more than 30.
template <typename List>
bool CutPositionCounts(const List& positionList, const List& partnerList,
                       std::uint64_t pairRecords, std::uint32_t& n1, std::uint32_t& n2) {
  constexpr std::uint64_t kMax = 30;
  const std::uint64_t a = PositionCount(positionList);
  const std::uint64_t b = PositionCount(partnerList);
  n1 = static_cast<std::uint32_t>(std::min({a, kMax, pairRecords}));
  n2 = static_cast<std::uint32_t>(std::min(b, kMax));
  return a > kMax || b > kMax;
}

// ---- list marks

// Some form covers following positions (placeholders were added).
template <typename List>
bool HasCompounds(const List& list) {
  return list.m_bHasPlaceholders != 0;
}

// Some form of word class 4 or 8 was added.
template <typename List>
bool HasClass4Or8(const List& list) {
  return list.m_bSeenOtherWord != 0;
}

// First position of a street-type word (class 1); -1 none.
template <typename List>
std::int32_t FirstClass1Position(const List& list) {
  return list.m_i32FirstStreetType;
}

// First position of a directional word (class 3); -1 none.
template <typename List>
std::int32_t FirstClass3Position(const List& list) {
  return list.m_i32FirstDirectional;
}

// Number of positions whose word carries a trailing part (an ending).
template <typename List>
std::uint32_t EndingPositions(const List& list) {
  return list.m_ui32EndingPositions;
}

// Last position of a word of class 4, 7 or 8; -1 none.
template <typename List>
std::int32_t LastCompoundPosition(const List& list) {
  return list.m_i32LastOther;
}

// Number of positions whose first form is a number form.
template <typename List>
std::uint32_t NumberWords(const List& list) {
  return list.m_ui32NumberWords;
}

// Character-class flags of the text the list was read from (bit 0x200000: a
// character above U+00FF).
template <typename List>
std::uint32_t TextClassFlags(const List& list) {
  return list.m_ui32TextClassFlags;
}

// Units of the working text and of the joined result text.
template <typename List>
std::uint64_t WorkingTextLength(const List& list) {
  return list.m_bufText.Count();
}
template <typename List>
std::uint64_t JoinedTextLength(const List& list) {
  return list.m_bufJoined.Count();
}

// ---- whole-text forms: form 0 the working text, forms 1 to 7 the result
// texts (spaced, joined, short joined, abbreviation, third-form, merged,
// merged abbreviation).

template <typename Unit>
struct TextView {
  const Unit* units;
  std::uint32_t length;
  bool Empty() const { return length == 0; }
};

template <typename List>
auto TextForm(const List& list, int k) {
  const auto& buffer = k == 0   ? list.m_bufText
                       : k == 1 ? list.m_bufSpaced
                       : k == 2 ? list.m_bufJoined
                       : k == 3 ? list.m_bufShortJoined
                       : k == 4 ? list.m_bufAbbrev
                       : k == 5 ? list.m_bufThirdForm
                       : k == 6 ? list.m_bufMerged
                                : list.m_bufMergedAbbrev;
  using Unit = std::remove_cv_t<std::remove_pointer_t<decltype(buffer.Items())>>;
  return TextView<Unit>{buffer.Items(), static_cast<std::uint32_t>(buffer.Count())};
}

// Whether sound agreement may lift the comparison of form k (1 to 7).
template <typename List>
bool FormSound(const List& list, int k) {
  return k >= 1 && k <= 7 && list.m_abTextUsable[k - 1] != 0;
}

template <typename List>
bool HasForm4(const List& list) {
  return list.m_bSeenKind3 != 0;
}
template <typename List>
bool HasForm5(const List& list) {
  return list.m_bSeenKind5 != 0;
}
// Some form of the spaced, short joined or abbreviation text is no standard
// form.
template <typename List>
bool UnflaggedForm1(const List& list) {
  return list.m_bSpacedNonStandard != 0;
}
template <typename List>
bool UnflaggedForm3(const List& list) {
  return list.m_bShortGenerated != 0;
}
template <typename List>
bool UnflaggedForm4(const List& list) {
  return list.m_bAbbrevNonStandard != 0;
}
// Two neighbouring number words of one form class; the OR of the classes.
template <typename List>
bool RepeatedNumberClass(const List& list) {
  return list.m_bRepeatedNumberClass != 0;
}
template <typename List>
std::uint32_t NumberFormClasses(const List& list) {
  return list.m_ui32NumberFormClasses;
}

// The list was read in the plain standardisation mode.
template <typename List>
bool IsPlainList(const List& list) {
  return list.m_ui64Mode == 0;
}

}  // namespace QV
