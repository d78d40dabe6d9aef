// A processor that exposes the candidate rules of the locality, street-join,
// building, sub-building, area and contact families, and candidates at
// depth 5, so that a rule's copies are kept but not run through the rules
// again.

#ifndef QV_TESTS_PROCESSORS_CANDIDATERULETESTSUPPORT_H
#define QV_TESTS_PROCESSORS_CANDIDATERULETESTSUPPORT_H

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/rules/CountryRulesTestSupport.h"

namespace QV::ProcessorTesting {

class RuleProbe : public RuleProcessor {
 public:
  using RuleProcessor::RuleProcessor;
  using CountryProcessor::RuleAddInfoIntoStreetName;
  using CountryProcessor::RuleAUSStreetToBuilding;
  using CountryProcessor::RuleBuildingAfterStreetName;
  using CountryProcessor::RuleBuildingIntoStreet;
  using CountryProcessor::RuleBuildingToStreet;
  using CountryProcessor::RuleCareOfOrganization;
  using CountryProcessor::RuleCZEJoinLocalities;
  using CountryProcessor::RuleDeliveryServiceNumber;
  using CountryProcessor::RuleFRAContactToOrganization;
  using CountryProcessor::RuleIRLContactToOrganization;
  using CountryProcessor::RuleISRNumberAsStreetName;
  using CountryProcessor::RuleJoinStreetEntries;
  using CountryProcessor::RuleLeadingNumberIntoStreetName;
  using CountryProcessor::RuleLocalityIntoStreetName;
  using CountryProcessor::RuleLocalityProvinceSuffix;
  using CountryProcessor::RuleLocalityToStreet;
  using CountryProcessor::RuleLocalityWithSubBuilding;
  using CountryProcessor::RuleLoneSubBuildingToStreet;
  using CountryProcessor::RuleMEXDropMexicoLocality;
  using CountryProcessor::RuleMEXSubBuildingToLocality;
  using CountryProcessor::RuleMYSNumberIntoStreetName;
  using CountryProcessor::RuleNumberDescriptorIntoStreetName;
  using CountryProcessor::RuleNumberWordStreetName;
  using CountryProcessor::RuleNZLSubBuildingToNumber;
  using CountryProcessor::RuleNZLTrailingNumberIntoStreetName;
  using CountryProcessor::RuleOrdinalStreetName;
  using CountryProcessor::RulePostalCodeLocality;
  using CountryProcessor::RuleRepairStreetNameDigits;
  using CountryProcessor::RuleSGPBuildingToStreet;
  using CountryProcessor::RuleSGPNumberedStreetName;
  using CountryProcessor::RuleSplitJoinedLocalityWords;
  using CountryProcessor::RuleSplitLocality;
  using CountryProcessor::RuleStreetNumberToBuilding;
  using CountryProcessor::RuleStreetNumberToSubBuilding;
  using CountryProcessor::RuleSubBuildingToBuilding;
  using CountryProcessor::RuleSwapProvinceLevels;
  using CountryProcessor::RuleZAFAddInfoToLocality;
  using CountryProcessor::RuleZAFBuildingToLocality;
  // The street, house-number and building rules and what they read.
  using CountryProcessor::ApplyCandidateRules;
  using CountryProcessor::RuleBRANumberFromAddInfo;
  using CountryProcessor::RuleBuildingTextIntoStreetName;
  using CountryProcessor::RuleCZEStreetFromResidue;
  using CountryProcessor::RuleDeliveryServiceToStreet;
  using CountryProcessor::RuleFRAOrganizationToStreet;
  using CountryProcessor::RuleISRNumberFromName;
  using CountryProcessor::RuleLetterWordToNumber;
  using CountryProcessor::RuleNumberFromNameWord;
  using CountryProcessor::RuleNumberIntoName;
  using CountryProcessor::RuleNumberLetterSuffix;
  using CountryProcessor::RuleNumberWordInName;
  using CountryProcessor::RuleReinterpretBuilding;
  using CountryProcessor::RuleSplitStreetAtSeparator;
  using CountryProcessor::RuleSplitStreetAtType;
  using CountryProcessor::RuleStreetNumberIntoStreetText;
  using CountryProcessor::RuleStreetToDeliveryService;
  using CountryProcessor::RuleSubBuildingTakesNumber;
  using CountryProcessor::RuleSubBuildingTextIntoStreetName;
  using CountryProcessor::m_bStreetMerge;
  using CountryProcessor::m_lstDeliveryServiceWords;
  using CountryProcessor::m_ui16ReferenceOptions;
  using CountryProcessor::m_bLocalitySplit;
  using CountryProcessor::m_ucHouseNumberFirst;
  using CountryProcessor::m_ui16CandidateRules;

  // A candidate of the first list at depth 5.
  CandidateRecord& NewCandidate() { return AddSearchCandidate(); }
};

class CandidateRuleTest : public CountryProcessorFixture {
 protected:
  UniString T(const char* text) { return Text(&allocator, text); }
  static std::string S(const ElementItemList& list) { return Narrow(list.JoinText()); }
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_CANDIDATERULETESTSUPPORT_H
