#include "parse/FinalPass.h"

#include <algorithm>
#include <vector>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseWorkspace.h"

namespace QV {
namespace {

// Refusal bytes of the grammar run state: the street and house-number blocks.
constexpr std::int32_t kStreetBlock = 15;
constexpr std::int32_t kHouseNumberBlock = 16;

// The lists of a parse result in the order of a sweep.
enum FinalPassList : int {
  kLocalityLines, kLocalities, kPostalCodes, kProvinces, kStreets, kHouseNumbers, kBuildings,
  kSubBuildings, kDeliveryServices, kOrganizations, kDepartments, kContacts, kFunctions,
  kCountries, kResidues, kFinalPassLists
};

// Calls f(list of the set) for the fourteen lists of a result set.
template <class F>
void ForEachSetList(const GrammarResultSet& s, F&& f) {
  f(s.CountryList), f(s.LocalityList), f(s.PostalCodeList), f(s.ProvinceList);
  f(s.StreetList), f(s.HouseNumberList), f(s.BuildingList), f(s.SubBuildingList);
  f(s.DeliveryServiceList), f(s.OrganizationList), f(s.DepartmentList), f(s.ContactList);
  f(s.FunctionList), f(s.ResidueList);
}

// The state of the passes over one parse result.
struct ResultPasses {
  GeneralParser& parser;
  ParseWorkspace& ws;
  ParseResult& result;
  const FinalPassStarts& starts;
  std::int64_t cursors[kFinalPassLists] = {};
  std::uint64_t appended[kFinalPassLists] = {};

  // Drops the pieces of one list of the set beyond what its list of the
  // parse result may still receive, and counts the rest as appended.
  template <class Token>
  void TrimToBudget(ParseValueList<Token>& pieces, int list) {
    const std::uint64_t room = kMaxFinalPassAppends - appended[list];
    while (pieces.Count() > room) pieces.Remove(pieces.Count() - 1);
    appended[list] += pieces.Count();
  }

  // Keeps of each list of the set only what the parse result may still
  // receive: a dropped piece claims no token of the value either.
  void TrimAllToBudget(GrammarResultSet& s) {
    TrimToBudget(s.CountryList, kCountries);
    TrimToBudget(s.LocalityList, kLocalities);
    TrimToBudget(s.PostalCodeList, kPostalCodes);
    TrimToBudget(s.ProvinceList, kProvinces);
    TrimToBudget(s.StreetList, kStreets);
    TrimToBudget(s.HouseNumberList, kHouseNumbers);
    TrimToBudget(s.BuildingList, kBuildings);
    TrimToBudget(s.SubBuildingList, kSubBuildings);
    TrimToBudget(s.DeliveryServiceList, kDeliveryServices);
    TrimToBudget(s.OrganizationList, kOrganizations);
    TrimToBudget(s.DepartmentList, kDepartments);
    TrimToBudget(s.ContactList, kContacts);
    TrimToBudget(s.FunctionList, kFunctions);
    TrimToBudget(s.ResidueList, kResidues);
  }

  // Appends the pieces as values of the parse result; house numbers found
  // inside a street take `streetLink` when it is given.
  void CollectAll(const GrammarResultSet& s, const std::int32_t* streetLink) {
    const std::uint64_t numbersBefore = result.HouseNumberList.Count();
    CollectGrammarResults(result, s);
    if (streetLink == nullptr) return;
    for (std::uint64_t i = numbersBefore; i < result.HouseNumberList.Count(); ++i)
      result.HouseNumberList[i].Link = *streetLink;
  }

  // One pass over one list from its cursor; values appended meanwhile are
  // visited in the same pass.
  template <class Value>
  void Run(ParseValueList<Value>& list, int which, ElementHintMask kind, std::int32_t grammar) {
    GrammarRunState& state = parser.GetGrammarRunState();
    std::int64_t& cursor = cursors[which];
    for (std::int64_t i = cursor; i < static_cast<std::int64_t>(list.Count()); ++i) {
      cursor = i + 1;
      Value& v = list[static_cast<std::uint64_t>(i)];
      if (v.range.IsEmpty()) continue;
      GrammarResultSet pieces(ws.GetAllocator(), ws.GetWholeInput());

      std::int32_t streetLink = 0;
      bool levelOne = true, streetBlocked = false;
      if constexpr (std::is_same_v<Value, StreetValue>) {
        if (v.Link == -1) v.Link = static_cast<std::int32_t>(i);
        streetLink = v.Link;
        streetBlocked = state.IsRefused(kStreetBlock);
        levelOne = (v.Level & 1) != 0;
        if (!levelOne) state.SetRefused(kHouseNumberBlock, false);
      }
      const bool noRule = v.GetRawRuleId(kind) == 0;
      const std::uint8_t allRules = state.allRulesFlag;
      if (noRule) state.allRulesFlag = 1;
      if (FinalPassStart start = starts.byGrammar[grammar]) {
        // The build block is handed to the rules as it stands.
        start(parser, v.range, v, reinterpret_cast<GrammarBuildContext*>(result.BuildBlock),
              &pieces);
      }
      // A start may leave the switch on (a build that recorded a rule of
      // its own): every value starts from the state the passes keep.
      state.allRulesFlag = allRules;
      if constexpr (std::is_same_v<Value, StreetValue>) {
        if (!levelOne && streetBlocked) state.SetRefused(kHouseNumberBlock, true);
      }

      TrimAllToBudget(pieces);
      KeepFirstUncoveredRun(v.range, pieces);
      CollectAll(pieces, std::is_same_v<Value, StreetValue> ? &streetLink : nullptr);
      // A value without text of its own gives way to the pieces it yielded
      // (those within the lists' budgets).
      if (v.IsEmpty() && !pieces.IsEmpty()) {
        list.Remove(static_cast<std::uint64_t>(i));
        --cursor;
        --i;
      }
    }
  }

  void Sweep() {
    ParseResult& r = result;
    auto pass = [&](auto& list, int which, ElementHintMask kind, std::int32_t grammar) {
      while (parser.GetGrammarDepth() > 0) parser.LeaveGrammar(0);
      Run(list, which, kind, grammar);
    };
    pass(r.LocalityLineList, kLocalityLines, KIND_LOCALITY_LINE, LocalityLineGrammar);
    pass(r.LocalityList, kLocalities, KIND_LOCALITY, LocalityGrammar);
    pass(r.PostalCodeList, kPostalCodes, KIND_POSTAL_CODE, PostalCodeGrammar);
    pass(r.ProvinceList, kProvinces, KIND_PROVINCE, ProvinceGrammar);
    pass(r.StreetList, kStreets, KIND_STREET, StreetGrammar);
    pass(r.HouseNumberList, kHouseNumbers, KIND_HOUSE_NUMBER, HouseNumberGrammar);
    pass(r.BuildingList, kBuildings, KIND_BUILDING, BuildingGrammar);
    pass(r.SubBuildingList, kSubBuildings, KIND_SUB_BUILDING, SubBuildingGrammar);
    pass(r.DeliveryServiceList, kDeliveryServices, KIND_DELIVERY_SERVICE, DeliveryServiceGrammar);
    pass(r.OrganizationList, kOrganizations, KIND_ORGANIZATION, OrganizationGrammar);
    pass(r.DepartmentList, kDepartments, KIND_DEPARTMENT, DepartmentGrammar);
    pass(r.ContactList, kContacts, KIND_CONTACT, ContactGrammar);
    pass(r.FunctionList, kFunctions, KIND_FUNCTION, FunctionGrammar);
    pass(r.CountryList, kCountries, KIND_COUNTRY, CountryGrammar);
    pass(r.ResidueList, kResidues, KIND_RESIDUE, ResidueGrammar);
  }

  // True when a list other than departments and functions has values the
  // passes have not visited.
  bool HasUnvisited() {
    ParseResult& r = result;
    const std::uint64_t counts[kFinalPassLists] = {
        r.LocalityLineList.Count(), r.LocalityList.Count(), r.PostalCodeList.Count(),
        r.ProvinceList.Count(), r.StreetList.Count(), r.HouseNumberList.Count(),
        r.BuildingList.Count(), r.SubBuildingList.Count(), r.DeliveryServiceList.Count(),
        r.OrganizationList.Count(), 0, r.ContactList.Count(), 0, r.CountryList.Count(),
        r.ResidueList.Count()};
    for (int k = 0; k < kFinalPassLists; ++k)
      if (k != kDepartments && k != kFunctions && cursors[k] < static_cast<std::int64_t>(counts[k]))
        return true;
    return false;
  }
};

}  // namespace

void KeepFirstUncoveredRun(TokenRange& range, const GrammarResultSet& set) {
  if (set.IsEmpty()) return;
  const std::uint64_t start = range.GetStart(), n = range.GetCount();
  std::vector<bool> covered(n, false);
  ForEachSetList(set, [&](const auto& list) {
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      const TokenRange& piece = list[i].range;
      for (std::uint64_t t = 0; t < piece.GetCount(); ++t) {
        const std::uint64_t at = piece.GetStart() + t;
        if (at >= start && at - start < n) covered[at - start] = true;
      }
    }
  });
  const auto firstClear = std::find(covered.begin(), covered.end(), false);
  if (firstClear == covered.end()) {
    range.DropFront(n);
    return;
  }
  const auto runEnd = std::find(firstClear, covered.end(), true);
  const std::uint64_t p = static_cast<std::uint64_t>(firstClear - covered.begin());
  const std::uint64_t after = static_cast<std::uint64_t>(covered.end() - runEnd);
  range.DropFront(p);
  range.DropBack(after);
}

std::int32_t RunFinalPasses(GeneralParser& parser, ParseWorkspace& ws,
                            const FinalPassStarts& starts) {
  parser.GetTokenizer().ResetRuleSteps();
  for (std::uint64_t i = 0; i < std::min(ws.ResultCount, ws.SavedValueSets.Count()); ++i) {
    ws.CurrentResultIndex = i;
    ResultPasses passes{parser, ws, ws.SavedValueSets[i], starts};
    for (int sweep = 0; sweep < kMaxFinalPassSweeps; ++sweep) {
      passes.Sweep();
      if (!passes.HasUnvisited()) break;
    }
  }
  return 0;
}

}  // namespace QV
