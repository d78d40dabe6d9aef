// The comparer's records: reset, statistics, result export and the order and
// unpaired-position corrections.

#include "match/compare/TokenListComparer.h"

#include <algorithm>
#include <cstring>

#include "text/constants/CountryIndex.h"

namespace QV {

// CountPair returns before touching any counter when this gives -1, so a class outside the list
// leaves the statistics unchanged.
int PairClassIndex(std::int32_t wordClass) {
  switch (wordClass) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 7: return 4;
    case 8: return 5;
    default: return -1;
  }
}

// Classes 2 and 3 trade slots compared with PairClassIndex, so an index from one function must not
// be used on the other's arrays. UnpairedWeight relies on this order when it gives slots 0 and 1
// one common weight.
int UnpairedClassIndex(std::int32_t wordClass) {
  switch (wordClass) {
    case 1: return 0;
    case 3: return 1;
    case 2: return 2;
    case 4: return 3;
    case 7: return 4;
    case 8: return 5;
    default: return -1;
  }
}

std::int32_t SelectPairClass(std::int32_t firstClass, std::int32_t secondClass,
                             std::int32_t classMode) {
  switch (classMode) {
    case 3: return secondClass;
    case 4: return firstClass;
    case 1: return std::min(firstClass, secondClass);
    default: return std::max(firstClass, secondClass);
  }
}

std::int32_t ThresholdByLength(std::uint32_t length) {
  if (length < 5) return 600000;
  if (length <= 7) return 700000;
  if (length <= 10) return 800000;
  return 900000;
}

std::int32_t ScoreToPenalty(std::int32_t score) {
  if (score > 984999) return 0;
  if (score > 954999) return 10000;
  if (score > 934999) return 20000;
  if (score > 904999) return 40000;
  if (score > 854999) return 50000;
  if (score > 804999) return 80000;
  if (score > 704999) return 100000;
  return 120000;
}

// The partner map has no initializer of its own; Reset(0) gives it defined contents before the
// first comparison.
TokenListComparer::TokenListComparer(ZBRL::Allocator* allocator) {
  m_pAllocator = allocator;
  Reset(0);
}

void TokenListComparer::SetUp(std::int32_t country, bool identityRules) {
  m_eCountry = country;
  const LanguageGroup languages = GetCountryLanguages(country);
  m_ePrimaryLanguage = languages.primaryLanguage;
  m_ui32LanguageSet = languages.languageSet;
  m_bNumberRules = 1;
  m_bIdentityRules = identityRules && country == Country::kCAN ? 1 : 0;
}

// Only the first n records are cleared, so after a shorter comparison the later ones still hold
// old pairs; readers must stop at m_ulPairRecords. The settings base is left alone, so one SetUp
// serves many comparisons.
void TokenListComparer::Reset(std::uint32_t n) {
  static_cast<TokenListComparerStatistics&>(*this) = TokenListComparerStatistics{};
  const std::uint32_t records = std::min(n, kMaxTokenPositions);
  for (std::uint32_t i = 0; i < records; ++i) m_aPairs[i] = TokenPair{};
  m_ulPairRecords = records;
  static_cast<TokenListComparerText&>(*this) = TokenListComparerText{};
  // Every byte becomes 255, which cannot be mistaken for a position because those end at 29.
  std::memset(m_aui8PairOfPartner, 255, sizeof m_aui8PairOfPartner);
  m_i32ResultValue1 = 0;
  m_i32ResultValue2 = 0;
  m_bTruncated = 0;
}

void TokenListComparer::ExportResult(MatchResult& result) const {
  // Fresh entries for the positions of both lists, as far as the arrays reach.
  auto Append = [](MatchResultPart* parts, std::uint64_t& count, std::uint32_t more) {
    for (std::uint32_t k = 0; k < more && count < kMaxTokenPositions; ++k) {
      parts[count++] = MatchResultPart{};
    }
  };
  Append(result.firstParts, result.firstPartCount, m_ui32FirstCount);
  Append(result.secondParts, result.secondPartCount, m_ui32SecondCount);
  // Records follow the position list, which is the caller's second list when swapped; from here
  // on, own and partner hide that difference.
  MatchResultPart* own = m_bSwapped ? result.secondParts : result.firstParts;
  MatchResultPart* partner = m_bSwapped ? result.firstParts : result.secondParts;
  const std::uint64_t ownCount = m_bSwapped ? result.secondPartCount : result.firstPartCount;
  const std::uint64_t partnerCount = m_bSwapped ? result.firstPartCount : result.secondPartCount;
  const std::uint64_t records = std::min<std::uint64_t>(m_ulPairRecords, kMaxTokenPositions);
  auto InPartner = [&](std::int64_t p) {
    return p >= 0 && static_cast<std::uint64_t>(p) < partnerCount;
  };

  for (std::uint64_t i = 0; i < records; ++i) {
    const TokenPair& pair = m_aPairs[i];
    if (pair.i32Score < 1 || pair.i32Partner == -1) continue;
    const std::int32_t p = pair.i32Partner;
    if (i < ownCount) {
      // A joined pair is one own position against two partner positions: with own 4 joined to
      // partners 6 and 7, own 4 gets relation 2 and both partners get 3.
      own[i] = {pair.i32Score,    pair.i32Alt,  p,           pair.i32PartnerAlt,
                pair.bJoined ? 2 : 1, pair.i32Kind, pair.i32Form, pair.i32MatchLength};
    }
    if (!InPartner(p)) continue;
    partner[p] = {pair.i32Score, pair.i32PartnerAlt, static_cast<std::int32_t>(i), pair.i32Alt,
                  pair.bJoined ? 3 : 1, pair.i32Kind, pair.i32Form, pair.i32MatchLength};
    if (pair.bJoined && InPartner(std::int64_t{p} + 1)) {
      partner[p + 1] = partner[p];
      // The pair's score stays on the first of the two joined partners only, so it does not appear
      // twice.
      partner[p + 1].score = 0;
      partner[p + 1].relation = 3;
    }
  }
  // The opposite join, two own positions against one partner, leaves the later position as an
  // unpaired record of kind 4. This needs a second pass, since it copies what the first pass wrote
  // for the position before. If own 2 is paired with partner 5 and own 3 has kind 4, own 2 and 3
  // end with relation 3 and partner 5 with relation 2.
  for (std::uint64_t i = 0; i < records && i < ownCount; ++i) {
    const TokenPair& pair = m_aPairs[i];
    if ((pair.i32Score >= 1 && pair.i32Partner != -1) || pair.i32Kind != 4) continue;
    own[i].relation = 3;
    if (i == 0) continue;
    const MatchResultPart& before = own[i - 1];
    own[i].ownForm = before.ownForm;
    own[i].counterpart = before.counterpart;
    own[i].counterpartForm = before.counterpartForm;
    own[i].linkType = before.linkType;
    own[i].matchForm = before.matchForm;
    own[i].matchLength = before.matchLength;
    own[i - 1].relation = 3;
    const TokenPair& previous = m_aPairs[i - 1];
    if (previous.i32Score >= 1 && InPartner(previous.i32Partner)) {
      partner[previous.i32Partner].relation = 2;
    }
  }
}

std::int32_t TokenListComparer::ScoreOrderGaps(std::uint32_t ownCount,
                                               std::uint32_t partnerCount) const {
  const std::uint32_t P = m_ui32PairCount;
  // Also keeps the division by P below from dividing by zero.
  if (P == 0) return 0;
  // Each hole costs 5000 whatever its width, plus a term for how thinly the pairs are spread. With
  // P = 3 and positions 0, 1 and 4 paired there is one hole and the spread is 5 / 3 = 1, giving
  // 5000 + 2000 = 7000. Unpaired positions before the first or after the last pair cost nothing.
  auto Pass = [P](auto counts, std::uint32_t n) -> std::int32_t {
    std::int64_t first = -1, last = -1, gaps = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
      if (!counts(i)) continue;
      if (first < 0) first = i;
      else if (static_cast<std::int64_t>(i) != last + 1) ++gaps;
      last = i;
    }
    if (gaps == 0) return 0;
    const std::int64_t spread = (last - first + 1) / P;
    const std::int32_t term = spread == 0 ? 0 : spread == 1 ? 2000 : spread == 2 ? 4000 : 6000;
    return static_cast<std::int32_t>(gaps * 5000) + term;
  };
  const std::uint32_t n1 =
      static_cast<std::uint32_t>(std::min<std::uint64_t>({ownCount, m_ulPairRecords, kMaxTokenPositions}));
  const std::uint32_t n2 = std::min(partnerCount, kMaxTokenPositions);
  const std::int32_t own = Pass(
      [this](std::uint32_t i) {
        const TokenPair& pair = m_aPairs[i];
        // Kind 4 counts as covered, otherwise the second half of a join would look like a hole.
        return (pair.i32Score >= 1 && pair.i32Partner != -1) || pair.i32Kind == 4;
      },
      n1);
  const std::int32_t partner =
      Pass([this](std::uint32_t j) { return m_aui8PairOfPartner[j] != 255; }, n2);
  return own + partner;
}

std::int32_t TokenListComparer::UnpairedWeight(bool secondList) const {
  const std::uint32_t total = secondList ? m_ui32UnpairedSecond : m_ui32UnpairedFirst;
  if (total == 0) return 0;
  const std::uint32_t* c = secondList ? m_aui32UnpairedSecondByClass : m_aui32UnpairedFirstByClass;
  // Order of the unpaired arrays: 1, 3, 2, 4, 7, 8.
  const std::uint64_t sum = 18ull * (c[0] + c[1]) + 16ull * c[2] + 22ull * (c[3] + c[4] + c[5]);
  return static_cast<std::int32_t>(sum / total);
}

std::int32_t TokenListComparer::ApplyUnpairedPenalty(std::uint32_t ownCount,
                                                     std::uint32_t partnerCount,
                                                     std::uint32_t unpaired,
                                                     std::uint32_t ownPartsUnpaired,
                                                     std::uint32_t partnerPartsUnpaired,
                                                     std::int32_t score) const {
  const std::int64_t P = m_ui32PairCount;
  const std::int64_t WF = UnpairedWeight(false);
  const std::int64_t WS = UnpairedWeight(true);
  const std::int64_t N1 = ownCount;
  const std::int64_t N2 = partnerCount;
  std::int64_t s = score;
  // Unpaired positions are charged only if the floor was applied, every partner position has a
  // pair, or ownPartsUnpaired is not 0.
  if (!(unpaired == 0 || (!m_bFloorApplied && P != N2 && ownPartsUnpaired == 0))) {
    std::int64_t w = 1000 * (m_bSwapped ? WS : WF);
    if (P == 2) w -= 4000;
    else if (P == 3) w -= 6000;
    else if (P > 3) w -= 8000;
    // More pairs soften the weight, but not below 10000: weight 18 with three pairs gives 12000,
    // weight 16 with four gives 8000 and is lifted to 10000.
    w = std::max<std::int64_t>(w, 10000);
    const TokenPair& firstPair = m_aPairs[0];
    if (m_ulPairRecords > 0 && firstPair.i32Partner == 0) {
      // The first unpaired position is charged by how the lists begin: 6000 when both first
      // positions are paired together, the full weight when the caller's second list starts
      // unpaired, 8000 otherwise.
      s -= 6000;
    } else if ((m_bSwapped && (m_ulPairRecords == 0 || firstPair.i32Partner < 0)) ||
               (!m_bSwapped && m_aui8PairOfPartner[0] == 255)) {
      s -= w;
    } else {
      s -= 8000;
    }
    // The second and third unpaired positions add w each and further ones are free. Three unpaired
    // with w = 12000 and aligned starts cost 6000 + 24000 = 30000.
    s -= w * (unpaired == 1 ? 0 : unpaired == 2 ? 1 : 2);
  }
  const std::int64_t restOwn = N1 - ownPartsUnpaired;
  const std::int64_t restPartner = N2 - partnerPartsUnpaired;
  // Tests the score after the deduction above, so a swapped comparison gets here only if still at
  // 1,000,000. The partner side must be fully paired and shorter.
  if (s > 800000 && m_eCountry != Country::kHKG && (!m_bSwapped || s == 1000000) &&
      restPartner == P && restPartner < restOwn) {
    // Each surplus own position costs half the weight, for at most three: weight 18 with 5 against
    // 3 positions takes off 18 * 500 * 2 = 18000.
    s -= WF * 500 * std::min<std::int64_t>(restOwn - restPartner, 3);
  }
  return static_cast<std::int32_t>(s);
}

}  // namespace QV
