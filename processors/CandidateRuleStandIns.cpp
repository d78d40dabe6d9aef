// Stand-in: the locality, sub-building and contact rules and the other
// rules the dispatcher calls beside its own are built with those rules;
// until then none of them applies.

#include "processors/CountryProcessor.h"

namespace QV {

bool CountryProcessor::RuleBuildingIntoStreet(CandidateRecord& /*candidate*/) { return false; }
bool CountryProcessor::RuleDeliveryServiceNumber(CandidateRecord& /*candidate*/, std::uint64_t /*d*/) { return false; }
bool CountryProcessor::RuleSplitJoinedLocalityWords(CandidateRecord& /*candidate*/, std::uint64_t /*l2*/) { return false; }
bool CountryProcessor::RuleMEXSubBuildingToLocality(CandidateRecord& /*candidate*/, std::uint64_t /*u*/) { return false; }
bool CountryProcessor::RuleNZLSubBuildingToNumber(CandidateRecord& /*candidate*/, std::uint64_t /*s1*/, std::uint64_t /*u*/) { return false; }
bool CountryProcessor::RulePostalCodeLocality(CandidateRecord& /*candidate*/, std::uint64_t /*l1*/, std::uint64_t /*l2*/, std::uint64_t /*p1*/) { return false; }
bool CountryProcessor::RuleZAFBuildingToLocality(CandidateRecord& /*candidate*/, std::uint64_t /*i*/) { return false; }
bool CountryProcessor::RuleZAFAddInfoToLocality(CandidateRecord& /*candidate*/, std::uint64_t /*count*/) { return false; }
bool CountryProcessor::RuleCZEJoinLocalities(CandidateRecord& /*candidate*/, std::uint64_t /*l1*/, std::uint64_t /*l2*/) { return false; }
bool CountryProcessor::RuleAUSStreetToBuilding(CandidateRecord& /*candidate*/, std::uint64_t /*a*/, std::uint64_t /*b*/, std::uint64_t /*line*/) { return false; }
bool CountryProcessor::RuleJoinStreetEntries(CandidateRecord& /*candidate*/, std::uint64_t /*s1*/, std::uint64_t /*s2*/) { return false; }
bool CountryProcessor::RuleSGPNumberedStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*s1*/, std::uint64_t /*s2*/) { return false; }
bool CountryProcessor::RuleLocalityIntoStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*s1*/, std::uint64_t /*l2*/) { return false; }
bool CountryProcessor::RuleLeadingNumberIntoStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleNZLTrailingNumberIntoStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleISRNumberAsStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleMYSNumberIntoStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleNumberWordStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleOrdinalStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleStreetNumberToSubBuilding(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleNumberDescriptorIntoStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleBuildingAfterStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*s1*/, std::uint64_t /*b1*/, std::uint64_t /*inputStreet*/, std::uint64_t /*line*/) { return false; }
bool CountryProcessor::RuleStreetNumberToBuilding(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleAddInfoIntoStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleRepairStreetNameDigits(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleBuildingToStreet(CandidateRecord& /*candidate*/, std::uint64_t /*b*/) { return false; }
bool CountryProcessor::RuleSGPBuildingToStreet(CandidateRecord& /*candidate*/, std::uint64_t /*b1*/, std::uint64_t /*s1*/) { return false; }
bool CountryProcessor::RuleLocalityToStreet(CandidateRecord& /*candidate*/, std::uint64_t /*l*/) { return false; }
bool CountryProcessor::RuleSubBuildingToBuilding(CandidateRecord& /*candidate*/, std::uint64_t /*u*/) { return false; }
bool CountryProcessor::RuleLoneSubBuildingToStreet(CandidateRecord& /*candidate*/, std::uint64_t /*u*/) { return false; }
bool CountryProcessor::RuleCareOfOrganization(CandidateRecord& /*candidate*/, std::uint64_t /*o*/) { return false; }
bool CountryProcessor::RuleFRAContactToOrganization(CandidateRecord& /*candidate*/, std::uint64_t /*contact*/) { return false; }
bool CountryProcessor::RuleLocalityProvinceSuffix(CandidateRecord& /*candidate*/, std::uint64_t /*l*/) { return false; }
bool CountryProcessor::RuleMEXDropMexicoLocality(CandidateRecord& /*candidate*/, std::uint64_t /*l1*/) { return false; }
bool CountryProcessor::RuleSplitLocality(CandidateRecord& /*candidate*/, std::uint64_t /*l*/) { return false; }
bool CountryProcessor::RuleLocalityWithSubBuilding(CandidateRecord& /*candidate*/, std::uint64_t /*l2*/, std::uint64_t /*u*/) { return false; }
bool CountryProcessor::RuleIRLContactToOrganization(CandidateRecord& /*candidate*/, std::uint64_t /*c1*/) { return false; }
bool CountryProcessor::RuleSwapProvinceLevels(CandidateRecord& /*candidate*/, std::uint64_t /*p1*/, std::uint64_t /*p2*/) { return false; }

}  // namespace QV
