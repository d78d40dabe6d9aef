// FreeformMatch: the verdict of one comparison of two texts of the same
// address element, kept per text slot of every element alternative.
//
// A record is accepted when any of m_bExact, m_bEquivalent, m_bSimilar or
// m_bContained is set; it is matched when it is accepted and m_bVetoed is
// clear. Callers clear the whole record before a comparison.
//
// Plain data; belongs to the record that holds it.

#ifndef QV_ALTENGINE_FREEFORMMATCH_H
#define QV_ALTENGINE_FREEFORMMATCH_H

#include <cstdint>

namespace QV {

struct FreeformMatch {
  std::uint8_t m_bExact = 0;
  std::uint8_t m_bFlag1 = 0;
  std::uint8_t m_bNoMatch = 0;
  std::uint8_t m_bSimilar = 0;
  std::uint8_t m_bElementEmpty = 0;
  std::uint8_t m_bProbeEmpty = 0;
  std::uint8_t m_bVetoed = 0;
  std::uint8_t m_bEquivalent = 0;
  std::uint8_t m_bContained = 0;
  std::uint8_t m_bOtherKind = 0;
  std::uint8_t m_u8Origin = 0;
  std::uint8_t m_bFlag11 = 0;
  std::int32_t m_i32Score = 0;
  std::uint32_t m_u32MatchedIndex = 0;
  std::int32_t m_i32MatchedCode = 0;

  // All bytes and numbers 0.
  void Clear() { *this = FreeformMatch{}; }
  // The first non-zero of m_bExact, m_bEquivalent, m_bSimilar, m_bContained
  // (in that order); 0 when none is set. The veto is not looked at.
  std::uint8_t HasMatch() const {
    if (m_bExact != 0) return m_bExact;
    if (m_bEquivalent != 0) return m_bEquivalent;
    if (m_bSimilar != 0) return m_bSimilar;
    return m_bContained;
  }
  bool IsAccepted() const { return HasMatch() != 0; }
  bool IsMatched() const { return IsAccepted() && m_bVetoed == 0; }
  // Exact or equivalent.
  bool IsFirm() const { return m_bExact != 0 || m_bEquivalent != 0; }
  // The state of an emptied slot: only m_bProbeEmpty set; bytes 10 and 11
  // kept.
  void ResetToProbeEmpty() {
    const std::uint8_t origin = m_u8Origin;
    const std::uint8_t flag11 = m_bFlag11;
    *this = FreeformMatch{};
    m_bProbeEmpty = 1;
    m_u8Origin = origin;
    m_bFlag11 = flag11;
  }

  // The summary of a slot record: exactly one class of verdict kept (exact,
  // equivalent, contained, similar, vetoed, no match, element empty, probe
  // empty, in that order of precedence) with the fields that class carries.
  static FreeformMatch Summarize(const FreeformMatch& source);
  // The status characters of a summary in the result and input status
  // strings ('0' when nothing is to report).
  char ResultStatusDigit() const;
  char InputStatusDigit() const;
  // Whether the summary is reported at all (its result character is not '0').
  bool Counts() const { return ResultStatusDigit() != '0'; }
  // The rule points of a summary.
  std::int32_t Points() const;
  // Equivalent, contained or scored above 8999.
  bool IsStrong() const {
    return m_bEquivalent != 0 || m_bContained != 0 || m_i32Score > 8999;
  }
  // A weak no-match score quantised: 5000-6471 gives 2, up to 4999 gives 1.
  // A matched record is left alone.
  void QuantizeWeakScore();
};

}  // namespace QV

#endif  // QV_ALTENGINE_FREEFORMMATCH_H
