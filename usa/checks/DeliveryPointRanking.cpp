// CassMatcher::ConfirmLeadingCandidates and PromoteHighRiseDefault: the
// delivery-point tables weigh in on the order of the best-scored
// candidates before one is chosen.
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

constexpr std::uint32_t kGroupWidth = 3100;
constexpr std::uint32_t kPartialBonus = 2000;
constexpr std::uint32_t kConfirmedBonus = 3000;
constexpr std::uint32_t kEvenOutDistance = 199;
constexpr std::uint32_t kHighRisePromotion = 1000;
constexpr int kFlagSameZipOnly = 7;
constexpr int kUnresolved = 20;
constexpr int kUniqueZipConfirmed = 4;  // trailing byte

bool Is(const LazyByteString& f, const char* text) { return MatcherText::Is(f.Get(), text); }

}  // namespace

std::uint64_t CassMatcher::ConfirmLeadingCandidates(CassProcessor& p, std::uint64_t start) {
  const std::uint64_t count = m_stCandidatesAdded;
  CassCandidate& first = *m_candidates[0];
  const std::uint32_t a = first.RankScore;
  std::uint32_t b = a;
  std::uint64_t last = start;
  bool bonus = false;
  for (std::uint64_t i = 0; i < count; ++i) {
    CassCandidate& c = *m_candidates[i];
    if (c.CarrierRoute.Get().IsEmpty()) break;
    if (p.InteractiveMode == 0 && p.RunFlags[kFlagSameZipOnly] == 0 && b == a &&
        !c.Zip.Get().Equals(first.Zip.Get())) {
      if (p.Candidates.Count() > 0) p.Candidates[0]->MatchFlags[kUnresolved] = 1;
      first.MatchFlags[kUnresolved] = 1;
    }
    CheckDeliveryPoint(p, c, 0);
    if (c.DpvConfirmation == 2 || c.DpvConfirmation == 3) {
      c.RankScore += kPartialBonus;
      bonus = true;
    } else if (c.DpvConfirmation == 4 &&
               (!Is(c.DpvFootnote2, "U1") || c.RecordFlags[kUniqueZipConfirmed] != 0)) {
      // A unique-ZIP confirmation without a delivery point of its own gets
      // no bonus.
      c.RankScore += kConfirmedBonus;
      bonus = true;
    }
    last = i;
    if (i + 1 >= count) break;
    b = m_candidates[i + 1]->RankScore;
    // Unsigned: a later candidate scored above the first also ends the group.
    if (a - b > kGroupWidth) break;
  }
  if (!bonus) {
    for (std::uint64_t j = 0; j <= last && j < count; ++j) {
      CassCandidate& c = *m_candidates[j];
      if (a - c.RankScore <= kEvenOutDistance) c.RankScore = a;
    }
  }
  return last;
}

bool CassMatcher::PromoteHighRiseDefault(std::uint64_t index) {
  for (std::uint64_t i = index + 1; i < m_stCandidatesAdded; ++i) {
    CassCandidate& c = *m_candidates[i];
    if (Is(c.RecordType, "H") && c.UnitDesignator1.Get().IsEmpty() &&
        c.UnitNumber1.Get().IsEmpty()) {
      c.RankScore = m_candidates[0]->RankScore + kHighRisePromotion;
      return true;
    }
  }
  return false;
}

}  // namespace QV
