// How well one position of the position list matches one position of the
// partner list (member of TokenListComparer): every pair of their forms is
// judged by the number rules, the identity rule (Canadian street words) and
// the word rules, and the best judgement becomes the candidate of the
// position's TokenPair record. Evidence short of a pair (containment, number
// pairs, matching ends) goes to the record's partial score, from which the
// alignment recognises words written together in one list and apart in the
// other.
//
//     comparer.ScoreTokenPair(own, partner, i1, i2, false, true, false, -1, -1);
//     const TokenPair& record = comparer.m_aPairs[i1];   // i32Cand* fields
//
// The 8-bit copy alone reads single letters as Roman numerals and compares
// numbers with number words; the wider copies score those pairs 0.
// Positions or forms outside the lists raise QV_TokenListException 3 or 4;
// empty forms 11. Nothing is allocated but inside DoubledLetterSimilarity.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "match/compare/ContainmentScores.h"
#include "match/compare/EditSimilarity.h"
#include "match/compare/FormListAccess.h"
#include "match/compare/MatchingExceptions.h"
#include "match/compare/NumberForms.h"
#include "match/compare/RunSimilarity.h"
#include "match/compare/SoundAgreement.h"
#include "match/compare/TokenListComparer.h"
#include "match/compare/UnitText.h"
#include "match/tables/NumberWordComparison.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace pair_scoring {

// Unit k of a form, or a value no unit has (different for the two sides, so
// that a missing unit never agrees with another missing unit).
template <typename Form>
std::int64_t UnitAt(const Form& f, std::uint32_t k, std::int64_t missing) {
  // The result is signed 64-bit, so even a 32-bit unit can never equal the negative values that
  // callers pass for a missing unit.
  return k < FormLength(f) && f.m_psText != nullptr ? static_cast<std::int64_t>(f.m_psText[k])
                                                    : missing;
}

// Whether a number counts as a tens number: flagged by the list builder, or
// a multiple of 10 above 9.
template <typename Form>
bool IsTensNumber(const Form& f) {
  // 10, 20 and 100 count, 0 and 25 do not unless the flag is set; a negative value, meaning no
  // number, fails the first comparison.
  const std::int32_t v = f.m_DictEntry.m_i32Value;
  return f.m_DictEntry.m_ui8TensWord != 0 || (v > 9 && v % 10 == 0);
}

// The initialiser is positional: value, kind, class, in that order. Swapping two of them would
// still compile.
template <typename Form>
NumberDescription NumberOf(const Form& f) {
  return {f.m_DictEntry.m_i32Value, f.m_DictEntry.m_i32NumberKind, f.m_DictEntry.m_i32NumberClass};
}

// The first-units test that short or middling similarities must pass.
template <typename Form>
bool InitialsAgree(const Form& A, const Form& B) {
  // Different missing values for the two sides let the tests below read past a short form without
  // a length check: such a comparison is simply false.
  const std::uint32_t n = FormLength(A);
  const std::uint32_t m = FormLength(B);
  auto a = [&](std::uint32_t k) { return UnitAt(A, k, -1); };
  auto b = [&](std::uint32_t k) { return UnitAt(B, k, -2); };
  // A single unit may also match the second unit of a two-unit form: "b" agrees with "ab" but not
  // with "abc".
  if (n == 1 || m == 1) {
    return a(0) == b(0) || (n == 2 && m == 1 && a(1) == b(0)) || (n == 1 && m == 2 && a(0) == b(1));
  }
  // With two units on one side, a shift by one is enough: "ab" agrees with "bcd" because a(1)
  // equals b(0).
  if (n == 2 || m == 2) return a(0) == b(0) || a(0) == b(1) || a(1) == b(0);
  // Three against three needs two agreeing units: "abc" agrees with "axc" and with "xbc", not with
  // "axy".
  if (n == 3 && m == 3) {
    return (a(0) == b(0) && (a(1) == b(1) || a(2) == b(2) || a(1) == b(2) || a(2) == b(1))) ||
           (a(1) == b(1) && a(2) == b(2));
  }
  if (a(0) == b(0) && a(1) == b(1)) return true;
  // This line and the next accept one additional unit in front of either form, as in "abcd"
  // against "xabcd".
  if (a(0) == b(1) && a(1) == b(2)) return true;
  if (a(1) == b(0) && a(2) == b(1)) return true;
  // Here the partner has one additional unit after a common first one: "abcd" against "axbcd".
  if (m >= 4 && a(0) == b(0) && a(1) == b(2) && a(2) == b(3)) return true;
  if (a(0) != b(0)) return a(1) == b(1) && a(2) == b(2);
  // Only forms with equal first and different second units get here. Accepted are a replaced
  // second unit, a swap of the second and third, and an additional second unit in the own form.
  return a(2) == b(2) || (a(2) == b(1) && a(1) == b(2)) || (n >= 4 && a(2) == b(1) && a(3) == b(2));
}

// Coverage a suffix must reach for a shorter word of s units (0: no test).
inline std::int32_t SuffixCoverageFloor(std::uint32_t s) {
  // Three units must be covered completely, four to three quarters, five or more to 80 percent.
  // Callers must treat 0 as no test, since any coverage reaches it.
  return s == 3 ? 1000000 : s == 4 ? 750000 : s >= 5 ? 800000 : 0;
}

}  // namespace pair_scoring

// Writes its result only to the record of i1 and to member flags. A continue below gives up one
// pair of forms, while a return ends the whole position pair and keeps what the record holds by
// then.
template <typename List>
void TokenListComparer::ScoreTokenPair(const List& positionList, const List& partnerList,
                                       std::uint32_t i1, std::int32_t i2, bool shortWordRule,
                                       bool doubledLetterRule, bool restrictSound,
                                       std::int32_t onlyOwnAlt, std::int32_t onlyPartnerAlt) {
  using namespace pair_scoring;
  // i1 indexes m_aPairs, so it is checked before the record is touched; i2 must be checked before
  // its cast to unsigned.
  if (i1 >= kMaxTokenPositions) throw QV_TokenListException(3);
  if (i2 < 0) throw QV_TokenListException(3);
  const std::uint32_t j2 = static_cast<std::uint32_t>(i2);
  const std::int32_t ownCount = AlternativeCount(positionList, i1);
  const std::int32_t partnerCount = AlternativeCount(partnerList, j2);
  using FormType = std::remove_cv_t<std::remove_reference_t<decltype(TokenAt(positionList, 0, 0))>>;
  // The unit size of the form type selects the copy at compile time, so the wider copies do not
  // instantiate the branches guarded by if constexpr.
  constexpr bool kByteCopy =
      sizeof(std::remove_pointer_t<decltype(std::declval<FormType>().m_psText)>) == 1;

  TokenPair& rec = m_aPairs[i1];
  // The reset comes before the bCounted test, so a counted record leaves with no candidate. The
  // partial score is not cleared here: the tests on i32CandPartial below also see evidence from
  // before this call.
  rec.i32CandScore = rec.i32CandKind = rec.i32CandSoundAgreement = 0;
  if (rec.bCounted) return;

  // Widened to 64 bits so that adding 1 cannot wrap. These flags tell whether a following word
  // exists that could be joined to this one.
  const bool ownLast = std::uint64_t{i1} + 1 >= PositionCount(positionList);
  const bool partnerLast = std::uint64_t{j2} + 1 >= PositionCount(partnerList);
  const bool single = PositionCount(positionList) == 1 && PositionCount(partnerList) == 1 &&
                      ownCount == 1 && partnerCount == 1;

  // A negative alternative means all forms of that side; otherwise the loop runs exactly once, for
  // the index given.
  const std::int32_t bFirst = onlyPartnerAlt >= 0 ? onlyPartnerAlt : 0;
  const std::int32_t bEnd = onlyPartnerAlt >= 0 ? onlyPartnerAlt + 1 : partnerCount;
  const std::int32_t aFirst = onlyOwnAlt >= 0 ? onlyOwnAlt : 0;
  const std::int32_t aEnd = onlyOwnAlt >= 0 ? onlyOwnAlt + 1 : ownCount;

  for (std::int32_t jb = bFirst; jb < bEnd; ++jb) {
    const auto& b = TokenAt(partnerList, j2, static_cast<std::uint32_t>(jb));
    for (std::int32_t ja = aFirst; ja < aEnd; ++ja) {
      const auto& a = TokenAt(positionList, i1, static_cast<std::uint32_t>(ja));
      // Stores without comparing with an earlier candidate. The word score makes that comparison
      // itself, at the end of the loop body.
      auto SetCandidate = [&](std::int32_t kind, std::int32_t score) {
        rec.i32CandKind = kind;
        rec.i32CandScore = score;
        rec.i32CandAlt = ja;
        rec.i32CandPartnerAlt = jb;
      };
      // The two alternative fields are shared with the candidate, so storing partial evidence also
      // points them at this pair of forms.
      auto SetPartial = [&](std::int32_t score) {
        rec.i32CandPartial = score;
        rec.i32CandAlt = ja;
        rec.i32CandPartnerAlt = jb;
      };
      // Nothing is marked when both forms carry flag 0x04; one form without it is enough. The
      // class is read from the own form only.
      auto MarkUnflagged = [&]() {
        if ((a.m_ui8Flags & 0x04) != 0 && (b.m_ui8Flags & 0x04) != 0) return;
        m_bUnflaggedPair = 1;
        if (a.m_i32WordClass == 1) m_bUnflaggedPairClass1 = 1;
        else if (a.m_i32WordClass == 3) m_bUnflaggedPairClass3 = 1;
      };
      // Handicap for forms of kind 5 or 6: such a pair must beat the earlier candidate by more
      // than 30000. Against 900000, a score of 930000 is not enough and 930001 is.
      const std::int32_t H = (a.m_i32FormKind == 5 || a.m_i32FormKind == 6 ||
                              b.m_i32FormKind == 5 || b.m_i32FormKind == 6)
                                 ? 30000
                                 : 0;
      // One of these flags on either form excludes the pair from all rules.
      if (((a.m_ui8Flags | b.m_ui8Flags) & (0x02 | 0x10)) != 0) continue;
      const std::uint32_t n = FormLength(a);
      const std::uint32_t m = FormLength(b);

      // ---- 1. number rules
      if (m_bNumberRules) {
        // A negative value means that the form is no number.
        const std::int32_t va = a.m_DictEntry.m_i32Value;
        const std::int32_t vb = b.m_DictEntry.m_i32Value;
        const std::int32_t ka = a.m_DictEntry.m_i32NumberClass;
        const std::int32_t kb = b.m_DictEntry.m_i32NumberClass;
        // True for the class pairs 0 and 2, 2 and 2, 2 and 0: at least one side has class 2 and
        // neither has class 1.
        auto NumberWordKinds = [&]() {
          return ((ka == 0 || ka == 2) && kb == 2) || (ka == 2 && kb == 0);
        };
        // Reads the record of the position before, so positions must be scored in ascending order.
        // If that word matched above 700000, by a kind other than 0 or 7, and this form is the end
        // of a longer partner form without a number value, the partner may be both words written
        // together. For "2" against "block2" the single unit is compared with unit 5.
        auto SuffixEvidence = [&]() {
          if (i1 == 0 || vb >= 0 || n >= m) return;
          const TokenPair& previous = m_aPairs[i1 - 1];
          if (previous.i32CandScore <= 700000 || previous.i32CandKind == 0 ||
              previous.i32CandKind == 7) {
            return;
          }
          for (std::uint32_t k = 0; k < n; ++k) {
            if (a.m_psText[k] != b.m_psText[m - n + k]) return;
          }
          SetPartial(500000);
        };
        // The order matters: SuffixEvidence runs last and may replace the partial score s by
        // 500000. For kind 5 the match length is one less than the shorter form, so lengths 4 and
        // 7 give 3, but a single unit stays 1.
        auto Commit = [&](std::int32_t kind, std::int32_t s) {
          SetCandidate(kind, s);
          if (kind == 5) {
            const std::int32_t shorter = static_cast<std::int32_t>(std::min(n, m));
            rec.i32CandOffset = 0;
            rec.i32CandMatchLength = shorter > 1 ? shorter - 1 : shorter;
          }
          rec.i32CandPartial = s;
          SuffixEvidence();
        };
        if (va < 0 && vb < 0) {
          // Neither form is a number, but both carry flag 0x80 and have the same units. Without
          // this early match they would go through the word rules.
          if ((a.m_ui8Flags & 0x80) != 0 && (b.m_ui8Flags & 0x80) != 0 && n == m &&
              std::equal(a.m_psText, a.m_psText + n, b.m_psText)) {
            SetCandidate(7, 1000000);
            m_ui32NumberClasses |= 4;
            continue;
          }
          // words: on to the identity and word rules
        } else {
          // Three outcomes are kept apart: negative is undecided and goes on to the letter and
          // number-word block, 0 drops the pair, and a positive score is committed.
          std::int32_t s = -1;
          std::int32_t kind = 0;
          if (va >= 0 && vb >= 0) {
            // Equal values still depend on how the numbers are written: the table gives the score
            // for the two kinds, partner kind first. Without a positive entry the pair goes on to
            // the tests below.
            if (va == vb) {
              const std::int32_t value = NumberFormTableValue(
                  m_eCountry, m_i32Mode, b.m_DictEntry.m_i32NumberKind, a.m_DictEntry.m_i32NumberKind);
              if (value > 0) {
                SetCandidate(7, value);
                m_ui32NumberClasses |= static_cast<std::uint32_t>(ka | kb);
                continue;
              }
            }
            bool wordCheck = false;
            if (!IsTensNumber(a) || vb <= 10) {
              // The partner form may be the tens part of a number split over two words: own 25
              // against partner 20 followed by 5. Without a following partner word s stays 0.
              if (IsTensNumber(b) && va > 10) {
                s = 0;
                if (kByteCopy && !partnerLast) {
                  if constexpr (kByteCopy) {
                    s = CompareNumberWithJoinedWords(m_pAllocator, a, b, TokenAt(partnerList, j2 + 1, 0),
                                                     m_eCountry, m_i32Mode, kind);
                  }
                }
                wordCheck = m_i32Mode == 2;
              } else if (kByteCopy && m_i32Mode == 2 && ka == 1 && kb == 1) {
                // Leading digits: the shorter number starts the longer.
                const bool aShorter = n < m;
                const bool bShorter = m < n;
                // Only one direction counts: the own number must be the shorter one, or the
                // partner number when m_bSwapped is set. Equal lengths fail both ways.
                if ((m_bSwapped && bShorter) || (!m_bSwapped && aShorter)) {
                  std::int64_t longer = aShorter ? vb : va;
                  const std::int64_t shorter = aShorter ? va : vb;
                  // Strips as many digits as the form lengths differ: 1234 against 12 gives 123,
                  // then 12, and matches; against 13 the pair is dropped.
                  for (std::uint32_t d = aShorter ? m - n : n - m; d > 0 && longer > 0; --d) longer /= 10;
                  if (longer != shorter) continue;
                  s = 900000;
                  // Kind 0 keeps SuffixEvidence at the next position from building on this match.
                  kind = 0;
                  wordCheck = true;
                } else {
                  continue;
                }
              } else {
                continue;
              }
            } else if (ownLast) {
              // The own word is a tens number with no word after it to join, so only the spelling
              // check of mode 2 is left.
              if (m_i32Mode != 2) continue;
              s = 0;
              wordCheck = true;
            } else {
              s = 0;
              if constexpr (kByteCopy) {
                // The mirror case: the partner number is compared with the own tens word joined to
                // the next own word, as in 20 and 5 against 25.
                s = CompareNumberWithJoinedWords(m_pAllocator, b, a, TokenAt(positionList, i1 + 1, 0),
                                                 m_eCountry, m_i32Mode, kind);
              }
              wordCheck = m_i32Mode == 2;
            }
            // Must come before the test for s == 0: number words spelt almost alike get 800000
            // even though the number comparison gave nothing. A hit also overrides a positive s.
            if (wordCheck && NumberWordKinds()) {
              const SimilarityResult r = LcsSimilarityOfForms(a, b, false);
              if (r.score >= 900001 && r.kind >= 4) {
                m_bNumberWordPair = 1;
                Commit(6, 800000);
                continue;
              }
            }
            if (s == 0) continue;
            if (s > 0) {
              Commit(kind, s);
              continue;
            }
          }
          // Roman letters and number words against a number.
          s = -1;
          kind = 0;
          if constexpr (kByteCopy) {
            // Leaves s at -1 when the form is not a single unit or its reading differs from the
            // number, so the spelling check below still gets its turn. Kind 7 is set only with a
            // positive score.
            auto Roman = [&](const auto& number, const auto& letter) {
              if (FormLength(letter) != 1 || letter.m_psText == nullptr) return;
              const std::uint32_t unit = letter.m_psText[0];
              const NumberDescription r =
                  RomanLetterNumber(m_eCountry, &unit, 1, (letter.m_ui8Flags & 1) != 0);
              if (r.number < 0 || r.number != number.m_DictEntry.m_i32Value) return;
              s = CompareNumberForms(r, NumberOf(number), m_eCountry, m_i32Mode);
              if (s > 0) kind = 7;
              else s = 0;
            };
            // Flag 0x80 is tested first on both sides, because a flagged letter must be read as a
            // numeral and not by CompareAsNumber. That call takes the number first, hence the
            // swapped arguments for kb.
            if (ka != 0 && (b.m_ui8Flags & 0x80) != 0) {
              Roman(a, b);
            } else if (kb != 0 && (a.m_ui8Flags & 0x80) != 0) {
              Roman(b, a);
            } else if (ka != 0) {
              s = CompareAsNumber(a, b, m_eCountry, m_i32Mode, kind);
            } else if (kb != 0) {
              s = CompareAsNumber(b, a, m_eCountry, m_i32Mode, kind);
            }
          }
          if (s > 0) {
            Commit(kind, s);
            continue;
          }
          if (m_i32Mode == 2 && NumberWordKinds()) {
            const SimilarityResult r = LcsSimilarityOfForms(a, b, false);
            if (r.score > 900000 && r.kind > 3) {
              SetCandidate(6, 800000);
              SetPartial(800000);
              m_bNumberWordPair = 1;
            }
          }
          SuffixEvidence();
          // A pair with a number on at least one side ends here and never reaches the identity or
          // word rules.
          continue;
        }
      }

      // ---- 2. identity rule (Canadian street words)
      if (m_bIdentityRules && a.m_i32Group >= 0 && b.m_i32Group >= 0) {
        // Different word classes end the whole position pair, not just this pair of forms.
        if (a.m_i32WordClass != b.m_i32WordClass) return;
        // The related groups are read in twos: slots 0 and 1 are the near ones, 2 and 3 the far
        // ones. Either form may name the other.
        auto In = [](std::int32_t id, const auto& f, int first) {
          return id == f.m_aRelated[first].group || id == f.m_aRelated[first + 1].group;
        };
        const bool equal = a.m_i32Group == b.m_i32Group;
        const bool near = In(a.m_i32Group, b, 0) || In(b.m_i32Group, a, 0);
        const bool far = In(a.m_i32Group, b, 2) || In(b.m_i32Group, a, 2);
        if (!equal && !near && !far) return;
        SetCandidate(6, 1000000);
        MarkUnflagged();
        // Near wins when both relations hold; equal groups set neither flag.
        if (!equal && near) m_bNearIdentity = 1;
        else if (!equal) m_bFarIdentity = 1;
        return;
      }

      // ---- 3. gate and containment
      const std::int64_t a0 = UnitAt(a, 0, -1), b0 = UnitAt(b, 0, -2);
      // A single unit against three or more needs the same first unit: "b" against "abc" is
      // skipped, while "b" against "ab" goes on.
      if (a0 != b0 && ((n == 1 && m >= 3) || (n >= 3 && m == 1))) continue;
      // The shorter form is searched in the longer one, so at most one of q and r is set; the
      // other stays -1. Containment counts only from four units on.
      const std::int32_t q = m < n ? positionList.FindInForm(b, i1, ja) : -1;
      const std::int32_t r = m >= n ? partnerList.FindInForm(a, j2, jb) : -1;
      bool contained = (q >= 0 && m >= 4) || (r >= 0 && n >= 4);
      if (!contained) {
        // A short form below half the partner's length must stand at its start or end. With n = 3,
        // m = 10 and r = 4, neither 0 nor 7, only the partial score 500000 is kept; with r = -1
        // nothing is.
        if (2 * n < m && n <= 4 && r != 0 && static_cast<std::int64_t>(m - n) != r) {
          if (n > 2 && r >= 0 && rec.i32CandPartial == 0) SetPartial(500000);
          continue;
        }
        if (2 * m < n && m <= 4 && q != 0 && static_cast<std::int64_t>(n - m) != q) {
          if (m > 2 && q >= 0 && rec.i32CandPartial == 0) SetPartial(500000);
          continue;
        }
      }

      // ---- 4. base score (5. for a contained word, after its evidence)
      if (contained && rec.i32CandPartial == 0) SetPartial(500000);
      SimilarityResult base;
      {
        const SimilarityResult lcs = LcsSimilarityOfForms(a, b, false);
        // With one form on each side a weak result is replaced by the score of the whole text.
        // Only the score is filled in; kind, coverage and lcs keep their defaults.
        if (single && lcs.score <= 500000) {
          base.score = m_i32TextScore;
        } else {
          base = lcs;
        }
      }
      const std::int32_t S0 = base.score;
      if (S0 == 0) continue;
      std::int32_t F = S0;
      bool initials = false;
      if (!contained && S0 >= 500000 && !(S0 >= 750000 && base.kind > 2)) {
        // From 700000 on, two forms of seven or more units pass untested: 720000 with lengths 8
        // and 9 does, with 6 and 9 it does not.
        const bool test = S0 <= 699999 || !(n > 6 && m > 6);
        if (test) {
          initials = InitialsAgree(a, b);
          if (!initials) {
            const std::uint32_t sl = std::min(n, m);
            const std::uint32_t ll = std::max(n, m);
            const std::int32_t floor = SuffixCoverageFloor(sl);
            const bool coverageOk = sl == 3 ? base.coverage == 1000000
                                            : sl >= 4 && base.coverage > floor - 1;
            // The pair is dropped in any case, but a shorter form that matches the end of one at
            // least three units longer leaves S0 as partial score. For lengths 12 and 7, units 5
            // to 11 are compared again on their own.
            if (rec.i32CandPartial < S0 && ll - sl > 2 && coverageOk) {
              const auto& longer = n >= m ? a : b;
              const auto& shorter = n >= m ? b : a;
              const SimilarityResult tail = LcsSimilarity(longer.m_psText + (ll - sl), sl,
                                                          shorter.m_psText, sl, false);
              if (tail.coverage >= floor) SetPartial(S0);
            }
            continue;
          }
        }
      }

      // ---- 6. word score
      if (S0 == 1000000) {
        // No score can be higher, so the remaining forms are not tried.
        MarkUnflagged();
        SetCandidate(6, 1000000);
        rec.i32CandMatchLength = base.lcs;
        return;
      }
      ContainmentResult c = CompareTokenContainment(a, b, m_i32Mode);
      std::int32_t S = c.score;
      std::int32_t K = c.kind;
      bool fallback = false;
      bool sound = false;
      // Takes the base score in place of the containment result and clears the place data that
      // belonged to it. F is read at the time of the call, so a caller may raise it first.
      auto Fallback = [&]() {
        S = F;
        c.form = 0;
        c.matchLength = 0;
        c.offset = -1;
        K = 6;
        fallback = true;
        sound = true;
      };
      const std::uint32_t shorterLength = std::min(n, m);
      const std::uint32_t longerLength = std::max(n, m);
      if (K == 1 && (m_eCountry == Country::kCHN || m_eCountry == Country::kMAC) &&
          ((n == 3 && (m == 4 || m == 5)) || (m == 3 && (n == 4 || n == 5)))) {
        // For these two countries a form of three units against four or five is judged by the
        // stricter rules for kind 5.
        K = 5;
      }
      if (K == 1) {
        if (S < F) Fallback();
      } else if (K == 5) {
        sound = true;
        if (F >= 330000 && F <= 500000 && longerLength <= 5 && shorterLength <= 3) {
          // Equal first units prove that both forms are non-empty, so the indexes n - 1 and m - 1
          // are valid. With the same last unit too, S = 700000 stays with kind 3, while S = 600000
          // becomes 650000 with kind 6.
          if (a0 == b0 && a.m_psText[n - 1] == b.m_psText[m - 1]) {
            K = 3;
            sound = false;
            if (S < 650000) {
              F = 650000;
              Fallback();
            }
          } else if ((n == 1 && m > 2) || (n >= 3 && m <= 1)) {
            S = 0;
          }
        } else if (shortWordRule && F <= 499999 && ((n < 4 && m > 2) || (n > 2 && m <= 3))) {
          // With this rule on, a weak base score cancels the containment of a form of up to three
          // units in one of three or more.
          S = 0;
        } else if (S < F) {
          Fallback();
        }
      } else {
        if (S < F) Fallback();
        else if (K == 6) sound = true;
      }
      std::int32_t A = 0;
      // Adds to S and sets A, which the acceptance tests below use as well; forms under five units
      // get no bonus.
      if (sound && S > 500000 && n > 4 && m > 4) S += SoundBonusOf(a, b, S, !restrictSound, A);
      if (doubledLetterRule && m_i32Mode == 2 && S >= 500001 && S <= 949999) {
        const std::int32_t D = DoubledLetterSimilarity(m_pAllocator, a, b);
        // Moves S halfway up to D: 800000 and 900000 give 850000. A lower D changes nothing.
        if (S < D) S = (D + S) / 2;
      }
      // Done before the acceptance tests, so a pair rejected there still leaves its score as
      // evidence.
      if (((S >= 400001 && S <= 999999) || base.coverage > 750000) && rec.i32CandPartial < S - H) {
        SetPartial(S);
      }
      bool verified = false;
      // Only similarity scores need this confirmation; the other containment kinds skip it.
      if (S > 499999 && (fallback || K == 6)) {
        verified = true;
        // Pairs with the handicap must reach 3 more at each run threshold, so 61 becomes 64.
        const std::int32_t t = H > 0 ? 3 : 0;
        auto T = [t](std::int32_t x) { return x + t; };
        const std::int64_t a1 = UnitAt(a, 1, -1), a2 = UnitAt(a, 2, -1);
        const std::int64_t b1 = UnitAt(b, 1, -2), b2 = UnitAt(b, 2, -2);
        bool accept;
        if (S > 750000) {
          accept = true;
        } else if (n <= 3 && m <= 3) {
          accept = a0 == b0;
        } else if (n >= 6 && m >= 6) {
          const std::int32_t r3 = RunSimilarity3OfForms(a, b);
          // Below 61 is rejected and from 70 on accepted; in between the first units decide.
          if (r3 < T(61)) {
            accept = false;
          } else if (r3 > T(66) && r3 >= T(70)) {
            accept = true;
          } else if (r3 <= T(66) && n <= 7 && m <= 7) {
            // In the lower part of the range, words of six or seven units need sound agreement
            // above 1 or a stricter match of the first units.
            if (A > 1) accept = true;
            else if (a0 == b0) accept = a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2;
            else accept = a1 == b1 && a2 == b2;
          } else {
            accept = initials ||
                     (a0 == b0 && (a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2)) ||
                     (a0 == b1 && a1 == b2) || (a1 == b0 && a2 == b1) || (a1 == b1 && a2 == b2);
          }
        } else if (n == 5 && m == 5) {
          accept = RunSimilarity2OfForms(a, b) >= T(60);
        } else if (m > 4 && n >= 5) {
          accept = RunSimilarity3OfForms(a, b) >= T(55);
        } else if (longerLength - shorterLength < 2 && longerLength < 6) {
          accept = RunSimilarity2OfForms(a, b) >= T(60);
        } else {
          accept = RunSimilarity3OfForms(a, b) >= T(50);
        }
        if (accept) {
          K = 6;
        } else {
          // A score of 0 can neither pass the long-word step nor replace a candidate below.
          S = 0;
          K = 0;
        }
      }
      if (n > 9 && m > 9 && longerLength - shorterLength <= 2 && base.kind < 2 && S >= 500000 &&
          S <= 949999 && A < 2) {
        // Long words of nearly equal length can score well although they begin differently, so
        // their first five units are compared separately.
        const SimilarityResult R = LcsSimilarity(a.m_psText, 5, b.m_psText, 5, false);
        if (R.score >= 500000 && R.score <= 600000 &&
            RunSimilarity2(a.m_psText, 5, b.m_psText, 5) < 51) {
          // Both formulas only lower S. Here R = 550000 and S = 750000 give 595000; in the branch
          // below, 400000 and 700000 give 550000.
          S = (R.score + S - 110000) / 2;
        } else if (R.score <= 499999) {
          S = (R.score + S) / 2;
        }
      }
      const std::int64_t C = rec.i32CandScore;
      // On a tie the earlier pair of forms stays.
      bool replace = S > C + H;
      // Kind 1 must gain at least 80000 over a candidate above 800000: 850000 is kept against
      // 920000 but gives way to 930000.
      if (replace && K == 1 && !verified && C > 800000 && S - C <= 79999) replace = false;
      if (replace) {
        SetCandidate(K, S);
        rec.i32CandSoundAgreement = A;
        rec.i32CandForm = c.form;
        // For kind 6 the match length is that of the base comparison, since the containment result
        // may have been cleared.
        rec.i32CandMatchLength = K == 6 ? base.lcs : c.matchLength;
        rec.i32CandOffset = c.offset;
      }
    }
  }
}

}  // namespace QV
