// CompareCandidatesForResult, StreetPartsEqual, CandidatesEqual and
// CassMatcher::GetCommonRouteOfPair.
#include "usa/checks/CandidateComparison.h"

#include <cstring>

#include "usa/matcher/CassMatcher.h"

namespace QV {

namespace {

// Gives the sign for a descending sort: 9 against 5 yields -1, so 9 goes first. The values are
// compared, not subtracted, so that scores far apart cannot overflow.
template <typename T>
int HigherFirst(T a, T b) {
  return a > b ? -1 : (a < b ? 1 : 0);
}

// Both directions are tested because Greater and Less only answer yes or no; when neither holds
// the texts tie and the caller goes on to its next key.
int Ascending(const LazyByteString& a, const LazyByteString& b) {
  if (a.Get().Greater(b.Get())) return 1;
  if (a.Get().Less(b.Get())) return -1;
  return 0;
}

bool Same(const LazyByteString& a, const LazyByteString& b) { return a.Get().Equals(b.Get()); }

// N is deduced from both arguments, so arrays of different lengths do not compile and one index is
// valid for both.
template <std::size_t N>
bool SameAll(const FieldArray<LazyByteString, N>& a, const FieldArray<LazyByteString, N>& b) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!Same(a[i], b[i])) return false;
  }
  return true;
}

// The texts of a candidate that take part in the equality, in record order.
// The markup of the three output lines and the lines carried over from the
// input are left out: they follow from the rest or from the input.
bool AllTexts(const CassCandidate& a, const CassCandidate& b) {
  // Pointers to members let one loop compare all these fields. A text that is missing from this
  // table, from the arrays below and from the street comparison cannot make two candidates differ,
  // so a new reference text has to be added here to count.
  const LazyByteString CassCandidate::* const kTexts[] = {
      &CassCandidate::Zip, &CassCandidate::Zip4, &CassCandidate::ResultDelimiter,
      &CassCandidate::Country, &CassCandidate::Firm, &CassCandidate::DeliveryLine,
      &CassCandidate::SecondLine, &CassCandidate::Urbanization, &CassCandidate::LastLine,
      &CassCandidate::City, &CassCandidate::State, &CassCandidate::PrimaryNumber,
      &CassCandidate::BoxDesignator, &CassCandidate::RouteBoxNumber,
      &CassCandidate::RouteBoxDesignator, &CassCandidate::UnitDesignator1,
      &CassCandidate::UnitDesignator1Alt, &CassCandidate::UnitNumber1,
      &CassCandidate::UnitDesignator2, &CassCandidate::UnitDesignator2Alt,
      &CassCandidate::UnitNumber2, &CassCandidate::UnitDesignator3,
      &CassCandidate::UnitDesignator3Alt, &CassCandidate::UnitNumber3, &CassCandidate::Building,
      &CassCandidate::ReferenceName, &CassCandidate::DualBoxDesignator,
      &CassCandidate::DualBoxNumber, &CassCandidate::BoxQualifier, &CassCandidate::PmbDesignator,
      &CassCandidate::PmbNumber, &CassCandidate::GeneralDelivery, &CassCandidate::SecondProvince,
      &CassCandidate::CityAlternative, &CassCandidate::DeliveryPoint,
      &CassCandidate::CarrierRoute, &CassCandidate::RecordType, &CassCandidate::FinanceNumber,
      &CassCandidate::LacsIndicator, &CassCandidate::CongressionalDistrict,
      &CassCandidate::CountyCode, &CassCandidate::CountyName, &CassCandidate::TimeZone,
      &CassCandidate::LacsLinkReturnCode, &CassCandidate::SuiteLinkReturnCode,
      &CassCandidate::ElotFlag, &CassCandidate::ElotSequence, &CassCandidate::DpvFootnote1,
      &CassCandidate::DpvFootnote2, &CassCandidate::DpvFootnote3, &CassCandidate::FirmZip4,
      &CassCandidate::AddOnLow, &CassCandidate::AddOnHigh, &CassCandidate::LocalityVariant,
      &CassCandidate::LocalityLastLine, &CassCandidate::LocalityCode, &CassCandidate::NameUsage,
      &CassCandidate::NameKind, &CassCandidate::UnitRangeMark, &CassCandidate::BaseAlternateCode,
      &CassCandidate::UnitRangeValue, &CassCandidate::UnitListText, &CassCandidate::ReferenceFirm,
      &CassCandidate::NamesText};
  for (const auto member : kTexts) {
    if (!Same(a.*member, b.*member)) return false;
  }
  return SameAll(a.CheckTexts, b.CheckTexts) && SameAll(a.TrailingTexts, b.TrailingTexts) &&
         SameAll(a.GroupTexts, b.GroupTexts);
}

// Signed and unsigned fields need separate tables because a pointer to member carries the field's
// type. RankScore is in neither; CandidatesEqual compares it itself.
bool AllNumbers(const CassCandidate& a, const CassCandidate& b) {
  const std::int32_t CassCandidate::* const kSigned[] = {
      &CassCandidate::MatchScore,      &CassCandidate::FirmScore,
      &CassCandidate::UnitFirmScore,   &CassCandidate::NumberState,
      &CassCandidate::UnitState,       &CassCandidate::UrbanizationState,
      &CassCandidate::RankClass,       &CassCandidate::RankLevel,
      &CassCandidate::RankFlag,        &CassCandidate::DpvConfirmation,
      &CassCandidate::RdiState,        &CassCandidate::DpvCmra,
      &CassCandidate::DpvPbsa,         &CassCandidate::DpvDoorNotAccessible,
      &CassCandidate::DpvNoStat,       &CassCandidate::DpvFalsePositive,
      &CassCandidate::Dsf2Vacant,      &CassCandidate::Dsf2NoStats};
  for (const auto member : kSigned) {
    if (a.*member != b.*member) return false;
  }
  const std::uint32_t CassCandidate::* const kUnsigned[] = {
      &CassCandidate::MismatchCount, &CassCandidate::PrimarySimilarity,
      &CassCandidate::SecondarySimilarity, &CassCandidate::RankOrder,
      &CassCandidate::LocalityScore, &CassCandidate::StateScore, &CassCandidate::ZipScore,
      &CassCandidate::StreetPoints, &CassCandidate::MatchValue4, &CassCandidate::MatchKind,
      &CassCandidate::MatchValue3, &CassCandidate::DesignatorSlot, &CassCandidate::MatchValue,
      &CassCandidate::BuiltInCheck, &CassCandidate::SecondCheckValue};
  for (const auto member : kUnsigned) {
    if (a.*member != b.*member) return false;
  }
  return true;
}

// The flag arrays are compared byte for byte, so a flag of 1 and a flag of 2 count as different
// even though a test for nonzero would treat them alike.
bool AllFlags(const CassCandidate& a, const CassCandidate& b) {
  return std::memcmp(a.MatchFlags, b.MatchFlags, sizeof a.MatchFlags) == 0 &&
         std::memcmp(a.RecordFlags, b.RecordFlags, sizeof a.RecordFlags) == 0 &&
         a.RankPreferred == b.RankPreferred && a.HighriseDefault == b.HighriseDefault &&
         a.HighriseExact == b.HighriseExact && a.RuralRouteDefault == b.RuralRouteDefault &&
         a.RuralRouteExact == b.RuralRouteExact && a.PoBoxOnly == b.PoBoxOnly &&
         a.Marker == b.Marker;
}

}  // namespace

// The sort passes the addresses of two list slots, not the candidates, hence the double pointer. A
// result of 0 means only that the six keys tie: two candidates that differ just in their add-on
// tie here, yet CandidatesEqual tells them apart.
int CompareCandidatesForResult(void* a, void* b) {
  const CassCandidate& x = **static_cast<CassCandidate* const*>(a);
  const CassCandidate& y = **static_cast<CassCandidate* const*>(b);
  int r = HigherFirst(x.MatchScore, y.MatchScore);
  // Each later key is read only while all earlier ones tie, so a city never outweighs a better
  // score.
  if (r == 0) r = HigherFirst(x.RankScore, y.RankScore);
  if (r == 0) r = Ascending(x.City, y.City);
  if (r == 0) r = Ascending(x.Zip, y.Zip);
  if (r == 0) r = Ascending(x.Parts.WholeStreet, y.Parts.WholeStreet);
  if (r == 0) r = Ascending(x.PrimaryNumber, y.PrimaryNumber);
  return r;
}

bool StreetPartsEqual(const UsAddressParts& a, const UsAddressParts& b) {
  if (!Same(a.WholeStreet, b.WholeStreet) || !Same(a.PreDirectional, b.PreDirectional) ||
      !Same(a.StreetName, b.StreetName) || !Same(a.StreetSuffix, b.StreetSuffix) ||
      !Same(a.PostDirectional, b.PostDirectional) || a.Codes[0] != b.Codes[0] ||
      a.Codes[1] != b.Codes[1]) {
    return false;
  }
  // Extra texts 6 to 10 are left out without loss for a completed candidate, where they are copies
  // of the whole street and its four parts, which are compared above.
  for (int k = 0; k < 5; ++k) {
    if (!Same(a.ExtraTexts[k], b.ExtraTexts[k])) return false;
  }
  return Same(a.ExtraTexts[12], b.ExtraTexts[12]);
}

// The rank score goes first because it is a single comparison that can spare the long walk through
// the texts.
bool CandidatesEqual(const CassCandidate& a, const CassCandidate& b) {
  return a.RankScore == b.RankScore && AllTexts(a, b) && StreetPartsEqual(a.Parts, b.Parts) &&
         AllNumbers(a, b) && AllFlags(a, b);
}

// Yields the carrier route that the first two candidates share, provided they still differ in
// add-on or city. On false, out is left as it was.
bool CassMatcher::GetCommonRouteOfPair(LazyByteString& out) const {
  // Candidate 0 is counted whatever its route, and the loop adds the later ones that have a route.
  // An empty list gives 0 and fails the next test before any candidate is read.
  std::uint64_t routed = m_stCandidatesAdded == 0 ? 0 : 1;
  for (std::uint64_t i = 1; i < m_stCandidatesAdded; ++i) {
    if (!m_candidates[i]->CarrierRoute.Get().IsEmpty()) ++routed;
  }
  if (routed != 2) return false;
  // A count of 2 needs at least one candidate after the first, so index 1 exists here.
  const CassCandidate& c0 = *m_candidates[0];
  const CassCandidate& c1 = *m_candidates[1];
  // Nothing but fields this test ignores would tell the two apart.
  if (Same(c0.CarrierRoute, c1.CarrierRoute) && Same(c0.Zip4, c1.Zip4) &&
      Same(c0.RecordType, c1.RecordType) && Same(c0.City, c1.City) &&
      Same(c0.FinanceNumber, c1.FinanceNumber)) {
    return false;
  }
  // Since route, record type and finance number must agree here, a pair that passed the test above
  // can differ only in add-on or city among its five fields. Two candidates on "C005" with add-ons
  // "3708" and "3709", alike in the rest, pass both tests and give "C005".
  if (c1.RankScore != c0.RankScore || !Same(c1.RecordType, c0.RecordType) ||
      !Same(c1.CarrierRoute, c0.CarrierRoute) || !Same(c1.FinanceNumber, c0.FinanceNumber) ||
      !Same(c1.Urbanization, c0.Urbanization)) {
    return false;
  }
  out.Set(c0.CarrierRoute.Get());
  return true;
}

}  // namespace QV
