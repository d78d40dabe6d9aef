// Stand-in: the candidate rules below are not built yet; until they are
// none of them applies.

#include "processors/CountryProcessor.h"

namespace QV {

bool CountryProcessor::RuleNumberWordInName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleNumberFromNameWord(CandidateRecord& /*candidate*/, std::uint64_t /*a*/, bool /*noPrefix*/, bool /*noSuffix*/) { return false; }
bool CountryProcessor::RuleBRANumberFromAddInfo(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleStreetNumberIntoStreetText(CandidateRecord& /*candidate*/, std::uint64_t /*a*/, std::uint64_t /*u*/, bool /*sameLine*/) { return false; }
bool CountryProcessor::RuleNumberIntoName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleNumberLetterSuffix(CandidateRecord& /*candidate*/, std::uint64_t /*a*/, bool /*noPrefix*/, bool /*noSuffix*/) { return false; }
bool CountryProcessor::RuleLetterWordToNumber(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleSplitStreetAtType(CandidateRecord& /*candidate*/, std::uint64_t /*a*/, bool /*lineKind*/) { return false; }
bool CountryProcessor::RuleSplitStreetAtSeparator(CandidateRecord& /*candidate*/, std::uint64_t /*a*/, bool /*noSuffix*/, bool /*noPrefix*/, bool /*ownNumber*/) { return false; }
bool CountryProcessor::RuleStreetToDeliveryService(CandidateRecord& /*candidate*/, std::uint64_t /*a*/) { return false; }
bool CountryProcessor::RuleFRAOrganizationToStreet(CandidateRecord& /*candidate*/) { return false; }
bool CountryProcessor::RuleCZEStreetFromResidue(CandidateRecord& /*candidate*/) { return false; }
bool CountryProcessor::RuleDeliveryServiceToStreet(CandidateRecord& /*candidate*/, std::uint64_t /*d*/) { return false; }
bool CountryProcessor::RuleBuildingTextIntoStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/, std::uint64_t /*b*/, std::uint64_t /*inputStreet*/, std::uint64_t /*line*/, bool /*noPrefix*/) { return false; }
bool CountryProcessor::RuleSubBuildingTextIntoStreetName(CandidateRecord& /*candidate*/, std::uint64_t /*a*/, std::uint64_t /*u*/, std::uint64_t /*inputStreet*/, std::uint64_t /*line*/, bool /*noPrefix*/, bool /*noSuffix*/) { return false; }
bool CountryProcessor::RuleReinterpretBuilding(CandidateRecord& /*candidate*/, std::uint64_t /*b*/) { return false; }
bool CountryProcessor::RuleSubBuildingTakesNumber(CandidateRecord& /*candidate*/, std::uint64_t /*u*/) { return false; }

}  // namespace QV
