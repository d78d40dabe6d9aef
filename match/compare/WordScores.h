// Word-string and joined-pair scores (members of TokenListComparer): two
// whole texts compared by LCS with a run rule and sound agreement; one form
// against two neighbouring forms of the other list read as one word
// (compound words written together in one text and apart in the other).
//
// Forms built here (the joined pair, an end piece) live in buffers of 2,048
// units in the operation's own frame; a pair whose lengths add up to more
// than 2,047 units is not scored.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "match/compare/CommonSubsequence.h"
#include "match/compare/ContainmentScores.h"
#include "match/compare/EditSimilarity.h"
#include "match/compare/FormListAccess.h"
#include "match/compare/RunSimilarity.h"
#include "match/compare/SoundAgreement.h"
#include "match/compare/TokenListComparer.h"

namespace QV {

inline constexpr std::uint32_t kJoinBufferUnits = 2048;

// The run rule of the word-string comparison: a score from 700,000 to
// 800,000 of two texts longer than 5 units whose run percentage (less 3 in
// mode 3) is at most 60 drops by 50,000, to 690,000 at most.
inline std::int32_t ApplyRunRule(std::int32_t score, std::int32_t runPercentage,
                                 std::int32_t mode) {
  if (score < 700000 || score > 800000) return score;
  if (mode == 3) runPercentage -= 3;
  if (runPercentage > 60) return score;
  return std::min(score - 50000, 690000);
}

template <typename U>
std::int32_t TokenListComparer::CompareWordStrings(const U* first, std::uint32_t firstLength,
                                                   const U* second, std::uint32_t secondLength,
                                                   bool soundAllowed, std::int32_t mode,
                                                   std::int32_t& matchKind,
                                                   std::int32_t& agreement) const {
  agreement = 0;
  const SimilarityResult r = LcsSimilarity(first, firstLength, second, secondLength, true);
  matchKind = r.kind;
  std::int32_t score = r.score;
  if (firstLength > 5 && secondLength > 5) {
    score = ApplyRunRule(score, RunSimilarity3(first, firstLength, second, secondLength), mode);
  }
  if (soundAllowed && firstLength > 3 && secondLength > 3 && score >= 700000) {
    agreement = CompareStringsBySound(first, firstLength, second, secondLength);
    score += SoundBonus(agreement, score);
  }
  return score;
}

template <typename Form, typename List>
std::int32_t TokenListComparer::ScoreAgainstJoinedPair(
    const Form& t, const List& otherList, std::uint32_t p1, std::uint32_t a1, std::uint32_t p2,
    std::uint32_t a2, std::int32_t s1, std::int32_t s2, std::int32_t pairKind,
    std::int32_t candidateKind, std::int32_t& agreement, std::int32_t& matchedLength) const {
  using U = std::remove_cv_t<std::remove_pointer_t<decltype(t.m_psText)>>;
  if (FormIsEmpty(t)) throw QV_TokenListException(11);
  const auto& u = TokenAt(otherList, p1, a1);
  const auto& v = TokenAt(otherList, p2, a2);
  const std::int64_t n = t.m_i32Length;
  const std::int64_t un = std::max(u.m_i32Length, 0);
  const std::int64_t vn = std::max(v.m_i32Length, 0);
  if (un >= n || vn >= n || un + vn + 1 > kJoinBufferUnits ||
      (2 * (un + vn) < n && (u.m_ui8Flags & 0x20) == 0)) {
    return 0;
  }
  const U* text = t.m_psText;
  auto EqualUnits = [](const U* x, const U* y, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      if (x[i] != y[i]) return false;
    }
    return true;
  };
  if (un + vn == n && EqualUnits(text, u.m_psText, un) && EqualUnits(text + un, v.m_psText, vn)) {
    agreement = kSoundPrimariesEqual;
    matchedLength = static_cast<std::int32_t>(n);
    return 1000000;
  }
  // The end of the form must resemble the second form.
  bool endAgrees = true;
  if ((candidateKind == 1 || candidateKind == 2) && !EqualUnits(text + (n - vn), v.m_psText, vn)) {
    const std::int64_t pieceLength = std::min(vn + 1, n);
    endAgrees = LcsSimilarity(text + (n - pieceLength), static_cast<std::uint32_t>(pieceLength),
                              v.m_psText, static_cast<std::uint32_t>(vn), false)
                    .score > 659999;
  }
  std::int64_t early = -1;
  if ((u.m_ui8Flags & 0x04) != 0 && s1 > 800000 && s2 > 800000 && endAgrees) {
    const SimilarityResult uv = LcsSimilarityOfForms(u, v, false);
    if (uv.score <= 449999) {
      const ContainmentResult c = CompareTokenContainment(u, v, m_i32Mode);
      if (c.score <= 499999) {
        early = (s1 / 20 + s2 / 20) * 3 + 700000;
        if (pairKind == 2 || pairKind == 3) return static_cast<std::int32_t>(early);
      }
      if (c.kind >= 1 && c.kind <= 3 && c.offset == 0) return 0;
    }
  }
  U joined[kJoinBufferUnits];
  std::copy(u.m_psText, u.m_psText + un, joined);
  std::copy(v.m_psText, v.m_psText + vn, joined + un);
  joined[un + vn] = 0;
  BuiltForm<U> j;
  j.m_i32Length = static_cast<std::int32_t>(un + vn);
  j.m_psText = joined;
  const SimilarityResult rj = LcsSimilarityOfForms(t, j, false);
  matchedLength = rj.lcs;
  std::int64_t r = rj.score;
  if (r > 599999) {
    if (rj.coverage > 849999) r = std::max<std::int64_t>(r, CompareTokenContainment(t, j, m_i32Mode).score);
    if (early > 0 && r > 700000) return static_cast<std::int32_t>(early);
    if (r > 670000) {
      r += SoundBonusOf(t, j, static_cast<std::int32_t>(r), true, agreement);
    }
  }
  if (r >= (std::int64_t{s1} + s2) / 2 && r != 0) return static_cast<std::int32_t>(r);
  if ((u.m_ui8Flags & 0x20) == 0) return 0;
  if (vn + un >= n || vn <= 3) return 0;
  const std::uint32_t h = LcsLength(text + (n - vn), static_cast<std::uint32_t>(vn), v.m_psText,
                                    static_cast<std::uint32_t>(vn));
  if (h == vn) return static_cast<std::int32_t>(s1 + (1000000LL - s1) / 3);
  if (h + 1 == vn) return s1;
  return 0;
}

}  // namespace QV
