// The Canadian rules' surroundings for the tests: a processor that opens
// its candidate lists, and a spy that records which rules the dispatcher
// tries, in order.

#ifndef QV_TESTS_PROCESSORS_COUNTRIES_CAN_CANADIANRULETESTSUPPORT_H
#define QV_TESTS_PROCESSORS_COUNTRIES_CAN_CANADIANRULETESTSUPPORT_H

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "processors/countries/can/CanadianRuleBits.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {

// Gives the tests an opened Canadian processor, a spy on its rule dispatch and a fixture that
// builds and reads records. AddSearchCandidate fills the first candidate list; rule copies and
// FillSecondList fill the second. SpyProcessorCAN routes its overridden rules into Spy, which logs
// the call and then stops, retires, copies or refuses. A copy goes straight back into the
// dispatcher, so the log is depth-first: the calls for a copy stand before the remaining calls for
// its parent. CanadianRuleFixture makes either processor and turns street, unit and log data into
// plain strings for comparison.
class OpenProcessorCAN : public CanadaProbe {
 public:
  using CanadaProbe::CanadaProbe;
  using CountryProcessorCAN::m_candidateMarks;
  using CountryProcessorCAN::m_bCorrectionApplied;
  using CountryProcessorCAN::m_candidates;
  using CountryProcessorCAN::m_matchStates;
  using CountryProcessorCAN::m_results;
  using CountryProcessorCAN::m_savedAttributes;
  using CountryProcessorCAN::SetResultLevel;
  // A candidate of the first list at rule depth `depth`.
  CandidateRecord& AddSearchCandidate(std::uint64_t depth = 0) {
    CandidateRecord& c = m_candidates.AppendNew();
    c.m_ui64RuleDepth = depth;
    // Retiring a candidate clears this flag, so it has to be set before the candidate is
    // dispatched.
    c.m_bActive = 1;
    return c;
  }
  // Copies made by the base's own rules are counted as well as those of the spy.
  std::uint64_t CopyCount() const { return m_addedCandidates.Count(); }
  CandidateRecord& Copy(std::uint64_t i) { return m_addedCandidates[i]; }
  // Fills the second list with `n` copies that no rule history matches.
  void FillSecondList(std::uint64_t n) {
    // The histories are 1, 2, 3 and so on in set 0, nonzero and distinct, whereas the spy's bits
    // go into set kSet. With n = 29 and the candidate itself there are 30, so the next copy is the
    // 31st. Depth and activity stay as AppendNew leaves them.
    for (std::uint64_t i = 0; i < n; ++i) m_addedCandidates.AppendNew().m_aui64RuleSets[0] = i + 1;
  }
};

// Records every rule the dispatcher calls with its first entry argument
// ("(none)" for an absent one). The rule named `stopAt` answers true, the
// one named `retireAt` retires the candidate and answers false, and the
// rules in `copyAt` make a copy with their bit and dispatch it; the others
// answer false and change nothing.
class SpyProcessorCAN : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  // Names stand in call order, nested dispatches included; entry i of `depths` is the rule depth
  // of the candidate that call i received.
  std::vector<std::string> tried;
  std::vector<std::uint64_t> depths;
  std::string stopAt;
  std::string retireAt;
  std::set<std::string> copyAt;
  // Decides what a copying rule does to its base: false leaves it for the next rules, true retires
  // it in favour of the copy.
  bool replacing = false;

  bool Spy(CandidateRecord& c, const char* name, std::uint32_t bit, std::uint64_t entry) {
    // Logged before the decisions below, so a blocked rule still shows up. The suffix goes only
    // into the log; stopAt, retireAt and copyAt are compared with the bare name.
    tried.emplace_back(entry == CanadianRules::kNone ? std::string(name) + "(none)" : name);
    depths.push_back(c.m_ui64RuleDepth);
    // The order of the tests matters when one rule is named twice: stopAt wins over retireAt, and
    // both win over copyAt.
    if (stopAt == name) return true;
    if (retireAt == name) {
      c.m_bActive = 0;
      return false;
    }
    // The block is asked before the copy is made, which keeps two chains to one history from
    // giving two candidates. Of the chains 19, 20 and 20, 19, whichever comes second is refused
    // here, so one copy holds both bits.
    if (copyAt.count(name) == 0 || IsRuleBlocked(c, bit, CanadianRules::kSet)) return false;
    CandidateRecord& n = AppendRuleCopy(c, bit, CanadianRules::kSet);
    // The base is retired before the copy is dispatched, so it is already inactive during the
    // nested rules. It is touched after the append, so its reference must still be valid then.
    if (replacing) c.m_bActive = 0;
    // A true from the copy's own rules passes up through this answer, just like a true from
    // stopAt.
    return ApplyCandidateRulesGuarded(n);
  }
// `override` makes the compiler reject a line whose name or parameters no longer fit the virtual
// method, which would otherwise leave the real rule running unlogged. The variadic part lets a
// parameter list with commas through.
#define QV_SPY(Rule, ...) bool Rule(__VA_ARGS__) override
#define QV_BIT(Rule) CanadianRules::k##Rule
  // Only the first entry argument reaches Spy; the others, here a reference, are left as they
  // came. The string is typed by hand and must equal the method name, because the tests compare
  // against it.
  QV_SPY(TakeStreetNameFromSubBuilding, CandidateRecord& c, std::uint64_t s, std::uint64_t&) { return Spy(c, "TakeStreetNameFromSubBuilding", QV_BIT(TakeStreetNameFromSubBuilding), s); }
  QV_SPY(SplitSlashNumberFromStreetName, CandidateRecord& c, std::uint64_t s) { return Spy(c, "SplitSlashNumberFromStreetName", QV_BIT(SplitSlashNumberFromStreetName), s); }
  QV_SPY(ExtractPostBoxFromStreetName, CandidateRecord& c, std::uint64_t s) { return Spy(c, "ExtractPostBoxFromStreetName", QV_BIT(ExtractPostBoxFromStreetName), s); }
  QV_SPY(ConvertUnitStreetToSubBuilding, CandidateRecord& c, std::uint64_t s) { return Spy(c, "ConvertUnitStreetToSubBuilding", QV_BIT(ConvertUnitStreetToSubBuilding), s); }
  QV_SPY(MergeSecondStreetInfo, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "MergeSecondStreetInfo", QV_BIT(MergeSecondStreetInfo), s); }
  QV_SPY(TakeHouseNumberFromDeliveryService, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "TakeHouseNumberFromDeliveryService", QV_BIT(TakeHouseNumberFromDeliveryService), s); }
  QV_SPY(SwapStreetTypeAndSubBuilding, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "SwapStreetTypeAndSubBuilding", QV_BIT(SwapStreetTypeAndSubBuilding), s); }
  QV_SPY(SplitTrailingTypeFromStreetName, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "SplitTrailingTypeFromStreetName", QV_BIT(SplitTrailingTypeFromStreetName), s); }
  QV_SPY(SplitFourWordStreetName, CandidateRecord& c, std::uint64_t s) { return Spy(c, "SplitFourWordStreetName", QV_BIT(SplitFourWordStreetName), s); }
  QV_SPY(SplitTypeAndDirectionalFromStreetName, CandidateRecord& c, std::uint64_t s) { return Spy(c, "SplitTypeAndDirectionalFromStreetName", QV_BIT(SplitTypeAndDirectionalFromStreetName), s); }
  QV_SPY(MoveDepartmentStreetToBuilding, CandidateRecord& c, std::uint64_t s) { return Spy(c, "MoveDepartmentStreetToBuilding", QV_BIT(MoveDepartmentStreetToBuilding), s); }
  QV_SPY(MoveDepartmentSubBuildingToBuilding, CandidateRecord& c, std::uint64_t u) { return Spy(c, "MoveDepartmentSubBuildingToBuilding", QV_BIT(MoveDepartmentSubBuildingToBuilding), u); }
  QV_SPY(MergeThirdDeliveryService, CandidateRecord& c, std::uint64_t d, std::uint64_t, std::uint64_t) { return Spy(c, "MergeThirdDeliveryService", QV_BIT(MergeThirdDeliveryService), d); }
  QV_SPY(SplitGeneralDeliveryText, CandidateRecord& c, std::uint64_t d) { return Spy(c, "SplitGeneralDeliveryText", QV_BIT(SplitGeneralDeliveryText), d); }
  // This rule and ExtractBoxFromStreetInfo share one bit, so a copy made by either carries the
  // same mark in its history; only the names in `tried` tell them apart.
  QV_SPY(FlattenSecondDeliveryService, CandidateRecord& c, std::uint64_t d, std::uint64_t) { return Spy(c, "FlattenSecondDeliveryService", QV_BIT(FlattenOrBoxFromInfo), d); }
  QV_SPY(ExtractBoxFromStreetInfo, CandidateRecord& c, std::uint64_t s) { return Spy(c, "ExtractBoxFromStreetInfo", QV_BIT(FlattenOrBoxFromInfo), s); }
  QV_SPY(ConvertNumberWordInSubBuilding, CandidateRecord& c, std::uint64_t u) { return Spy(c, "ConvertNumberWordInSubBuilding", QV_BIT(ConvertNumberWordInSubBuilding), u); }
  QV_SPY(SwapStationAndStreet, CandidateRecord& c, std::uint64_t d, std::uint64_t) { return Spy(c, "SwapStationAndStreet", QV_BIT(SwapStationAndStreet), d); }
  QV_SPY(ReinterpretSubBuildingNumber, CandidateRecord& c, std::uint64_t s, std::uint64_t, bool) { return Spy(c, "ReinterpretSubBuildingNumber", QV_BIT(ReinterpretSubBuildingNumber), s); }
  QV_SPY(MoveUpperLowerToStreetName, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "MoveUpperLowerToStreetName", QV_BIT(MoveUpperLowerToStreetName), s); }
  QV_SPY(SplitTrailingWordsFromStreetName, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "SplitTrailingWordsFromStreetName", QV_BIT(SplitTrailingWordsFromStreetName), s); }
  QV_SPY(SplitUnitAndCivicNumber, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "SplitUnitAndCivicNumber", QV_BIT(SplitUnitAndCivicNumber), s); }
  QV_SPY(MoveLeadingTypeToDescriptor, CandidateRecord& c, std::uint64_t s) { return Spy(c, "MoveLeadingTypeToDescriptor", QV_BIT(MoveLeadingTypeToDescriptor), s); }
  QV_SPY(MoveTrailingTypeToDescriptor, CandidateRecord& c, std::uint64_t s) { return Spy(c, "MoveTrailingTypeToDescriptor", QV_BIT(MoveTrailingTypeToDescriptor), s); }
  QV_SPY(MoveTrailingNumberToSubBuilding, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "MoveTrailingNumberToSubBuilding", QV_BIT(MoveTrailingNumberToSubBuilding), s); }
  QV_SPY(MoveUnlistedDeliveryServiceToBuilding, CandidateRecord& c, std::uint64_t d) { return Spy(c, "MoveUnlistedDeliveryServiceToBuilding", QV_BIT(MoveUnlistedDeliveryServiceToBuilding), d); }
  QV_SPY(MoveStreetWordsToDeliveryService, CandidateRecord& c, std::uint64_t s) { return Spy(c, "MoveStreetWordsToDeliveryService", QV_BIT(MoveStreetWordsToDeliveryService), s); }
  QV_SPY(SplitTrailingDeliveryWordFromStreet, CandidateRecord& c, std::uint64_t s) { return Spy(c, "SplitTrailingDeliveryWordFromStreet", QV_BIT(SplitTrailingDeliveryWordFromStreet), s); }
  QV_SPY(TakeHouseNumberForDeliveryStreet, CandidateRecord& c, std::uint64_t s, std::uint64_t, std::int64_t) { return Spy(c, "TakeHouseNumberForDeliveryStreet", QV_BIT(TakeHouseNumberForDeliveryStreet), s); }
  QV_SPY(UseDeliveryServiceAsStreetName, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "UseDeliveryServiceAsStreetName", QV_BIT(UseDeliveryServiceAsStreetName), s); }
  QV_SPY(MergeBareStreetIntoDeliveryService, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "MergeBareStreetIntoDeliveryService", QV_BIT(MergeBareStreetIntoDeliveryService), s); }
  QV_SPY(UseHouseNumberAsStreetName, CandidateRecord& c, std::uint64_t s) { return Spy(c, "UseHouseNumberAsStreetName", QV_BIT(UseHouseNumberAsStreetName), s); }
  QV_SPY(ConvertRoadDeliveryServiceToStreet, CandidateRecord& c, std::uint64_t d) { return Spy(c, "ConvertRoadDeliveryServiceToStreet", QV_BIT(ConvertRoadDeliveryServiceToStreet), d); }
  QV_SPY(SplitFloorFromStreet, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "SplitFloorFromStreet", QV_BIT(SplitFloorFromStreet), s); }
  QV_SPY(MoveBuildingTypedStreetToBuilding, CandidateRecord& c, std::uint64_t s) { return Spy(c, "MoveBuildingTypedStreetToBuilding", QV_BIT(MoveBuildingTypedStreetToBuilding), s); }
  QV_SPY(DropUnitsSubBuilding, CandidateRecord& c, std::uint64_t u) { return Spy(c, "DropUnitsSubBuilding", QV_BIT(DropUnitsSubBuilding), u); }
  QV_SPY(MergeLeadingSubBuildings, CandidateRecord& c, std::uint64_t s, std::uint64_t, std::uint64_t) { return Spy(c, "MergeLeadingSubBuildings", QV_BIT(MergeLeadingSubBuildings), s); }
  QV_SPY(ConvertBoxDeliveryServiceToSubBuilding, CandidateRecord& c, std::uint64_t d) { return Spy(c, "ConvertBoxDeliveryServiceToSubBuilding", QV_BIT(ConvertBoxDeliveryServiceToSubBuilding), d); }
  QV_SPY(ConvertBoxStreetToSubBuilding, CandidateRecord& c, std::uint64_t s) { return Spy(c, "ConvertBoxStreetToSubBuilding", QV_BIT(ConvertBoxStreetToSubBuilding), s); }
  QV_SPY(SplitLetteredUnitFromStreetName, CandidateRecord& c, std::uint64_t s) { return Spy(c, "SplitLetteredUnitFromStreetName", QV_BIT(SplitLetteredUnitFromStreetName), s); }
  QV_SPY(SplitBuildingFromOrganization, CandidateRecord& c, std::uint64_t o) { return Spy(c, "SplitBuildingFromOrganization", QV_BIT(SplitBuildingFromOrganization), o); }
  QV_SPY(SplitLocalityFromSubBuildingName, CandidateRecord& c, std::uint64_t u) { return Spy(c, "SplitLocalityFromSubBuildingName", QV_BIT(SplitLocalityFromSubBuildingName), u); }
  QV_SPY(SwapBuildingAndStreet, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "SwapBuildingAndStreet", QV_BIT(SwapBuildingAndStreet), s); }
  QV_SPY(PromoteSecondStreet, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "PromoteSecondStreet", QV_BIT(PromoteSecondStreet), s); }
  QV_SPY(MoveTrailingUnitToSubBuilding, CandidateRecord& c, std::uint64_t s, std::uint64_t) { return Spy(c, "MoveTrailingUnitToSubBuilding", QV_BIT(MoveTrailingUnitToSubBuilding), s); }
#undef QV_BIT
#undef QV_SPY
};

// Entry helpers take any AddressRecord, so they serve results and candidates alike; the two number
// readers need a CandidateRecord.
class CanadianRuleFixture : public CanadianProcessorFixture {
 protected:
  template <typename P = OpenProcessorCAN>
  std::unique_ptr<P> MakeProcessor(std::int32_t mode = kProcessBatch) {
    // P must be constructible from what Arguments returns; the probes here inherit their
    // constructors for this.
    return std::make_unique<P>(Arguments(Country::kCAN, mode));
  }
  // A level-1 street entry of `c` named `name` (with house number `number`
  // when not null).
  static std::uint64_t Street(AddressRecord& c, const char* name, const char* number = nullptr,
                              std::uint32_t level = 0x1) {
    const std::uint64_t s = c.AddStreetEntry(level, 0, 0);
    // A null or empty name writes nothing, whereas an empty number, unlike a null one, still adds
    // a part. Street(c, "MAIN", "12") gives "MAIN" in list 2 and one part with "12" in its list 0.
    if (name != nullptr && *name != 0) c.SetStreetElementListText(s, 2, Text(name));
    if (number != nullptr) c.SetStreetPartElementListText(s, c.AddStreetPart(s, 0, 0), 0, Text(number));
    return s;
  }
  static std::string List(const AddressRecord& c, std::uint64_t s, int list) {
    return Narrow(c.GetStreetElementList(s, list).JoinText());
  }
  static std::string StreetNumber(const CandidateRecord& c, std::uint64_t s) {
    // The getter writes into `n`, which is built on the record's own allocator; the caller gets an
    // independent std::string.
    UniString n(c.GetAllocator());
    c.GetStreetText(s, n, true);
    return Narrow(n);
  }
  static std::string UnitNumber(const CandidateRecord& c, std::uint64_t u) {
    UniString n(c.GetAllocator());
    c.GetSubBuildingText(u, n, true);
    return Narrow(n);
  }
  static std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    // The blank is added only once `out` holds text: no names give "", and "A" and "B" give "A B"
    // with no blank at either end. A whole dispatch order can thus be compared with one literal.
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
  }
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRIES_CAN_CANADIANRULETESTSUPPORT_H
