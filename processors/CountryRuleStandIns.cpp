// The country rules of the dispatcher that are not written yet. Each
// answers false and makes no candidate, so the dispatcher goes on with its
// next step as if the rule had not applied.

#include "processors/CountryProcessor.h"

namespace QV {

// Stand-in: the China country rules replace these.
bool CountryProcessor::MoveBuildingToUnnamedStreet(CandidateRecord& /*candidate*/, std::uint64_t /*s1*/, std::uint64_t /*b1*/) { return false; }
bool CountryProcessor::MakeStreetFromBuildingAndSubBuilding(CandidateRecord& /*candidate*/, std::uint64_t /*b1*/, std::uint64_t /*sb1*/) { return false; }
bool CountryProcessor::MoveLocalityToBareStreet(CandidateRecord& /*candidate*/, std::uint64_t /*s1*/, std::uint64_t /*l3*/) { return false; }
bool CountryProcessor::PrefixStreetWithLocality(CandidateRecord& /*candidate*/, std::uint64_t /*s1*/, std::uint64_t /*l3*/) { return false; }
bool CountryProcessor::MakeCityFromLatinProvince(CandidateRecord& /*candidate*/, std::uint64_t /*l1*/, std::uint64_t /*p1*/) { return false; }
bool CountryProcessor::MoveStreetLikeLocalityToStreet(CandidateRecord& /*candidate*/, std::uint64_t /*l1*/) { return false; }
bool CountryProcessor::AddCitySuffixToLocality(CandidateRecord& /*candidate*/, std::uint64_t /*locality*/, std::uint64_t /*k*/) { return false; }
bool CountryProcessor::SplitMixedScriptLocality(CandidateRecord& /*candidate*/, std::uint64_t /*l1*/) { return false; }
bool CountryProcessor::MoveCjkBuildingToLocality(CandidateRecord& /*candidate*/, std::uint64_t /*s1*/, std::uint64_t /*b1*/, std::uint64_t /*sb1*/) { return false; }
bool CountryProcessor::SplitDistrictPrefixFromStreet(CandidateRecord& /*candidate*/, std::uint64_t /*s1*/) { return false; }

// Stand-in: the Hong Kong building joins and unit-number splits replace these.
bool CountryProcessor::MoveBuildingNumberToStreet(CandidateRecord& /*candidate*/, std::uint64_t /*s1*/, std::uint64_t /*b1*/) { return false; }
bool CountryProcessor::JoinShortBuildingNames(CandidateRecord& /*candidate*/, std::uint64_t /*b1*/, std::uint64_t /*b2*/) { return false; }
bool CountryProcessor::MovePhaseToSecondBuilding(CandidateRecord& /*candidate*/, std::uint64_t /*b1*/, std::uint64_t /*b2*/, std::uint64_t /*b3*/) { return false; }
bool CountryProcessor::JoinNumberedCjkBuildings(CandidateRecord& /*candidate*/, std::uint64_t /*b2*/, std::uint64_t /*b3*/) { return false; }
bool CountryProcessor::SplitSubBuildingNumber(CandidateRecord& /*candidate*/, std::uint64_t /*sb1*/, std::uint64_t /*k*/) { return false; }
bool CountryProcessor::SplitSecondSubBuildingNumber(CandidateRecord& /*candidate*/, std::uint64_t /*sb2*/) { return false; }

// Stand-in: the South African postal-code split of a building line needs
// the postal-code lookup of the reference data and the run's rule stop;
// until they exist the rule does not apply.
bool CountryProcessor::SplitBuildingPostalCode(CandidateRecord& /*candidate*/, std::uint64_t /*building*/) { return false; }

// Stand-in: the Korean country rules replace these.
bool CountryProcessor::TurnResidueIntoLocality(CandidateRecord& /*candidate*/) { return false; }
bool CountryProcessor::JoinLatinResidueIntoLocality(CandidateRecord& /*candidate*/, std::uint64_t /*l1*/) { return false; }

}  // namespace QV
