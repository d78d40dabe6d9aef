// Summaries of slot records, their status characters and rule points.

#include "altengine/FreeformMatch.h"

namespace QV {

// Boils a slot's match record down to one verdict class, then reads that summary as status
// characters and signed rule points. Summarize copies the matched index and code only for the
// classes that accept a match. The readers test equivalent before exact because an exact summary
// keeps its equivalent flag: with both set it gives 'E', '5' and 180 points, not 190.
FreeformMatch FreeformMatch::Summarize(const FreeformMatch& s) {
  FreeformMatch r;
  const auto carry = [&] {
    r.m_u8Origin = s.m_u8Origin;
    r.m_i32Score = s.m_i32Score;
    r.m_u32MatchedIndex = s.m_u32MatchedIndex;
    r.m_i32MatchedCode = s.m_i32MatchedCode;
  };
  if (s.m_bExact != 0) {
    r.m_bExact = 1;
    r.m_bEquivalent = s.m_bEquivalent;
    r.m_bContained = s.m_bContained;
    carry();
  } else if (s.m_bEquivalent != 0) {
    r.m_bEquivalent = 1;
    r.m_bContained = s.m_bContained;
    carry();
  } else if (s.m_bContained != 0) {
    r.m_bContained = 1;
    r.m_bSimilar = 1;
    carry();
  } else if (s.m_bSimilar != 0) {
    r.m_bSimilar = 1;
    carry();
  } else if (s.m_bVetoed != 0) {
    r.m_bVetoed = 1;
    r.m_i32Score = s.m_i32Score;
  } else if (s.m_bNoMatch != 0) {
    r.m_bNoMatch = 1;
    r.m_u8Origin = s.m_u8Origin;
    r.m_i32Score = s.m_i32Score;
  } else if (s.m_bElementEmpty != 0) {
    r.m_bElementEmpty = 1;
    r.m_i32Score = s.m_i32Score;
  } else if (s.m_bProbeEmpty != 0) {
    r.m_bProbeEmpty = 1;
    r.m_i32Score = s.m_i32Score;
  } else {
    r.m_i32Score = s.m_i32Score;
  }
  return r;
}

char FreeformMatch::ResultStatusDigit() const {
  if (m_bEquivalent != 0) return 'E';
  if (m_bExact != 0) return 'F';
  // Summarize sets the similar flag along with contained, so a contained summary with origin 0
  // passes this line and ends as '7'.
  if (m_bContained != 0 && m_u8Origin != 0) return 'F';
  if (m_bNoMatch != 0) return '3';
  if (m_bVetoed != 0) return '4';
  if (m_bElementEmpty != 0) return '8';
  if (m_bProbeEmpty != 0) return '6';
  if (m_bSimilar != 0) return '7';
  return '0';
}

// An empty element has no case here, so its summary gives '0', against '8' in the result string.
char FreeformMatch::InputStatusDigit() const {
  if (m_bEquivalent != 0) return '5';
  if (m_bExact != 0) return '6';
  if (m_bContained != 0 && m_u8Origin != 0) return '6';
  if (m_bNoMatch != 0) return '3';
  if (m_bVetoed != 0) return '2';
  if (m_bProbeEmpty != 0) return '5';
  if (m_bSimilar != 0) return '4';
  return '0';
}

std::int32_t FreeformMatch::Points() const {
  if (m_bEquivalent != 0 || m_bContained != 0) return 180;
  if (m_bExact != 0) return 190;
  if (m_bNoMatch != 0) return -43;
  if (m_bElementEmpty != 0) return -113;
  if (m_bProbeEmpty != 0) return -17;
  if (m_bSimilar != 0) return m_i32Score < 9001 ? 21 : 40;
  if (m_bFlag1 != 0) return 0;
  return -static_cast<std::int32_t>(m_bVetoed);
}

void FreeformMatch::QuantizeWeakScore() {
  if (IsMatched()) return;
  if (m_bNoMatch == 0) return;
  // Scores from 6472 up stay as they are; 5200 becomes 2 and 4999 becomes 1. A second call would
  // turn that 2 into 1.
  if (m_i32Score >= 5000 && m_i32Score <= 6471) {
    m_i32Score = 2;
  } else if (m_i32Score <= 4999) {
    m_i32Score = 1;
  }
}

}  // namespace QV
