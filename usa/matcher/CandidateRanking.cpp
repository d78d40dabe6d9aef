// CompareCassCandidates: the rule cascade.
#include "usa/matcher/CandidateRanking.h"

#include <cstring>

namespace QV {

namespace {

constexpr int kAFirst = -1;
constexpr int kBFirst = 1;

// Higher first; 0 when equal.
template <typename T>
int HigherFirst(T a, T b) {
  return a > b ? kAFirst : a < b ? kBFirst : 0;
}
template <typename T>
int LowerFirst(T a, T b) {
  return a < b ? kAFirst : a > b ? kBFirst : 0;
}
// The candidate for which the test holds first (A when both hold).
int Holding(bool a, bool b) { return a ? kAFirst : b ? kBFirst : 0; }

bool IsText(const ByteString& text, const char* value) {
  const std::uint32_t n = static_cast<std::uint32_t>(std::strlen(value));
  // An empty value is settled by length alone, so the buffer of an empty text is never read.
  return text.GetLength() == n && (n == 0 || std::memcmp(text.GetBuffer(), value, n) == 0);
}

bool ExactFirmZip4(const CassCandidate& c) {
  const ByteString& firm = c.FirmZip4.Get();
  // The length test keeps two empty texts from counting as an exact firm match.
  return firm.GetLength() != 0 && IsText(c.RecordType.Get(), "F") && c.Zip4.Get().Equals(firm);
}

// Index of the first "ND" of the text, -1 when absent.
int FindNd(const ByteString& text) {
  // Written as i + 1 < length because length - 1 would wrap around for an empty text.
  for (std::uint32_t i = 0; i + 1 < text.GetLength(); ++i) {
    if (text.GetBuffer()[i] == 'N' && text.GetBuffer()[i + 1] == 'D') return static_cast<int>(i);
  }
  return -1;
}

// Weighs designator code (class) and unit code (level) together, 0 being the best of each. When
// only one class is 0, that side wins unless its level is 10; then the other side wins if its
// level is 0 and its class is not 4. So class 0, level 10 loses to class 2, level 0, but ties with
// class 4, level 0.
int ClassAndLevel(const CassCandidate& a, const CassCandidate& b) {
  const std::int32_t uA = a.RankClass, uB = b.RankClass, xA = a.RankLevel, xB = b.RankLevel;
  if (uA == 0 && uB != 0) {
    if (xA != 10) return kAFirst;
    if (xB == 0 && uB != 4) return kBFirst;
    return 0;
  }
  if (uA != 0 && uB == 0) {
    if (xB != 10) return kBFirst;
    if (xA == 0 && uA != 4) return kAFirst;
    return 0;
  }
  // Here both classes are 0 or both are not, so a level of 0 beats any other level, except when
  // its class is 4.
  if (xA != 0) {
    if (xB == 0 && uB != 4) return kBFirst;
  } else if (xB != 0 && uA != 4) {
    return kAFirst;
  }
  return 0;
}

// Separates only an exact 10,000 from a lower score. 9,900 against 9,000 gives 0, and so does a
// value above 10,000, such as a negative score read as unsigned.
int ExactSimilarity(std::uint32_t a, std::uint32_t b) {
  if (a == 10000 && b < 10000) return kAFirst;
  if (a < 10000 && b == 10000) return kBFirst;
  return 0;
}

// The smaller value first, when it belongs to a candidate with a unit state.
int SmallerWithUnit(std::int32_t a, std::int32_t b, const CassCandidate& ca,
                    const CassCandidate& cb) {
  if (a == b) return 0;
  const bool aSmaller = a < b;
  const CassCandidate& smaller = aSmaller ? ca : cb;
  // A smaller value without a unit state decides nothing; the larger one does not win instead.
  if (smaller.UnitState == 0) return 0;
  return aSmaller ? kAFirst : kBFirst;
}

// The name score and the name score taken with the input's units (10,000
// exact); a negative value reads as above every score, as it does unsigned.
std::uint32_t NameScore(const CassCandidate& c) { return static_cast<std::uint32_t>(c.FirmScore); }
std::uint32_t UnitNameScore(const CassCandidate& c) {
  return static_cast<std::uint32_t>(c.UnitFirmScore);
}

}  // namespace

// Applies the rules from strongest to weakest and returns the first answer that is not 0, so
// moving a rule changes the ranking even if the rule itself stays the same.
int CompareCandidates(const CassCandidate& a, const CassCandidate& b) {
  int r;
  if ((r = HigherFirst(a.RankScore, b.RankScore)) != 0) return r;
  if ((r = HigherFirst(a.MatchScore, b.MatchScore)) != 0) return r;
  if ((r = Holding(a.RankPreferred != 0, b.RankPreferred != 0)) != 0) return r;
  if ((r = Holding(ExactFirmZip4(a), ExactFirmZip4(b))) != 0) return r;
  const ByteString& zip4A = a.Zip4.Get();
  const ByteString& zip4B = b.Zip4.Get();
  // A candidate with an add-on goes before one without. The two tests exclude each other, so two
  // filled or two empty add-ons pass on to the next rule.
  if ((r = Holding(zip4A.GetLength() != 0 && zip4B.GetLength() == 0,
                   zip4B.GetLength() != 0 && zip4A.GetLength() == 0)) != 0) {
    return r;
  }
  // Must come before the plain unit-state comparison further down, which puts the lower value
  // first and would let -1 win over 0.
  if (a.UnitState == -1 && b.UnitState >= 0) return kBFirst;
  if (b.UnitState == -1 && a.UnitState >= 0) return kAFirst;
  if ((r = HigherFirst(a.NumberState, b.NumberState)) != 0) return r;
  if ((r = ClassAndLevel(a, b)) != 0) return r;
  if ((r = LowerFirst(a.StreetPoints, b.StreetPoints)) != 0) return r;  // the penalty points
  // At this point only exactness counts; the full scores are compared further down, after the unit
  // rules.
  if ((r = ExactSimilarity(NameScore(a), NameScore(b))) != 0) return r;
  if ((r = ExactSimilarity(UnitNameScore(a), UnitNameScore(b))) != 0) return r;
  if ((r = SmallerWithUnit(a.RankClass, b.RankClass, a, b)) != 0) return r;
  if ((r = SmallerWithUnit(a.RankLevel, b.RankLevel, a, b)) != 0) return r;
  if ((r = LowerFirst(a.UnitState, b.UnitState)) != 0) return r;
  if ((r = LowerFirst(a.MatchFlags[23], b.MatchFlags[23])) != 0) return r;
  if ((r = HigherFirst(NameScore(a), NameScore(b))) != 0) return r;
  if ((r = HigherFirst(UnitNameScore(a), UnitNameScore(b))) != 0) return r;
  // When both unit codes are 0, the shorter unit number wins, so "5" goes before "005".
  if (a.RankLevel == 0 && b.RankLevel == 0 &&
      (r = LowerFirst(a.UnitNumber1.Get().GetLength(), b.UnitNumber1.Get().GetLength())) != 0) {
    return r;
  }
  // A zero flag goes first; two zero or two nonzero flags decide nothing.
  if ((r = Holding(a.RankFlag == 0 && b.RankFlag != 0, b.RankFlag == 0 && a.RankFlag != 0)) != 0) {
    return r;
  }
  if (zip4A.GetLength() != 0 && zip4B.GetLength() != 0) {
    const int ndA = FindNd(zip4A), ndB = FindNd(zip4B);
    // "12ND" has its "ND" at index 2 and ranks behind "1234". An "ND" at index 0 or 1 triggers
    // neither rule.
    if (ndA >= 2 && ndB < 0) return kBFirst;
    if (ndA < 0 && ndB >= 2) return kAFirst;
  }
  const ByteString& unitA = a.UnitNumber1.Get();
  const ByteString& unitB = b.UnitNumber1.Get();
  // A bare "+" as unit number ranks behind an empty one.
  if (IsText(unitA, "+") && unitB.GetLength() == 0) return kBFirst;
  if (IsText(unitB, "+") && unitA.GetLength() == 0) return kAFirst;
  const ByteString& typeA = a.RecordType.Get();
  const ByteString& typeB = b.RecordType.Get();
  if (IsText(typeA, "H") && IsText(typeB, "S")) return kAFirst;
  if (IsText(typeA, "S") && IsText(typeB, "H")) return kBFirst;
  // With nothing else to separate them, the lower add-on text wins, and after that the lower
  // RankOrder.
  if (zip4A.Less(zip4B)) return kAFirst;
  if (zip4B.Less(zip4A)) return kBFirst;
  return LowerFirst(a.RankOrder, b.RankOrder);
}

int CompareCassCandidates(const void* a, const void* b) {
  // The sort passes the addresses of list slots, and each slot holds a candidate pointer, hence
  // the double indirection.
  const CassCandidate* ca = *static_cast<const CassCandidate* const*>(a);
  const CassCandidate* cb = *static_cast<const CassCandidate* const*>(b);
  return CompareCandidates(*ca, *cb);
}

}  // namespace QV
