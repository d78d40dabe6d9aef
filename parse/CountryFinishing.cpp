/*
 * Chooses by country index which finishing steps and which per-result checks a parse gets, and
 * runs them in order. Each dispatcher has a sequence function fill a local array, then walks it,
 * and a switch turns each entry into a call. The same workspace or result is passed along the
 * whole row, so a later entry works on what the earlier ones left. TidyParseResult is the check
 * carried out here: it merges a lone house number into a delivery service and then hands out free
 * levels.
 */
#include "parse/CountryFinishing.h"

#include <algorithm>
#include <initializer_list>

#include "parse/grammars/finishing/AustralianCandidate.h"
#include "parse/grammars/finishing/BelgianCandidate.h"
#include "parse/grammars/finishing/BrazilianCandidate.h"
#include "parse/grammars/finishing/BritishCandidate.h"
#include "parse/grammars/finishing/CanadianCandidate.h"
#include "parse/grammars/finishing/CountryLatticeSteps.h"
#include "parse/grammars/finishing/CzechCandidate.h"
#include "parse/grammars/finishing/DeliveryPhrasesAndEmail.h"
#include "parse/grammars/finishing/DeliveryServiceNumber.h"
#include "parse/grammars/finishing/DutchPostalCode.h"
#include "parse/grammars/finishing/ElementLevels.h"
#include "parse/grammars/finishing/FinnishCandidate.h"
#include "parse/grammars/finishing/FrenchCandidate.h"
#include "parse/grammars/finishing/GenericFinishingSteps.h"
#include "parse/grammars/finishing/GermanLanguageCandidate.h"
#include "parse/grammars/finishing/HongKongBuildingSegment.h"
#include "parse/grammars/finishing/HongKongCandidate.h"
#include "parse/grammars/finishing/IndiaElementOrder.h"
#include "parse/grammars/finishing/IndiaLastLines.h"
#include "parse/grammars/finishing/IndianBuildingAndContacts.h"
#include "parse/grammars/finishing/IndianCandidate.h"
#include "parse/grammars/finishing/IrishCandidate.h"
#include "parse/grammars/finishing/LevelDuplicates.h"
#include "parse/grammars/finishing/MalaysianCandidate.h"
#include "parse/grammars/finishing/NewZealandCandidate.h"
#include "parse/grammars/finishing/ProvinceLocalityPairs.h"
#include "parse/grammars/finishing/RussianCandidate.h"
#include "parse/grammars/finishing/SalutationOnlyContact.h"
#include "parse/grammars/finishing/SingaporeBuildingPair.h"
#include "parse/grammars/finishing/SingaporeStreetBuilding.h"
#include "parse/grammars/finishing/SouthAfricanCandidate.h"
#include "parse/grammars/finishing/SpanishCandidate.h"
#include "parse/grammars/finishing/StreetAndBuildingSegments.h"
#include "parse/grammars/finishing/StreetDescriptorParticles.h"
#include "parse/grammars/finishing/StreetNumberForms.h"
#include "parse/grammars/finishing/SubBuildingNumbers.h"
#include "parse/grammars/finishing/TaiwanStreetLevels.h"
#include "parse/grammars/finishing/ThaiCandidate.h"
#include "parse/grammars/finishing/TurkishCandidate.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool IsOneOf(std::int32_t country, std::initializer_list<Country::Index> list) {
  return std::find(list.begin(), list.end(), country) != list.end();
}

}  // namespace

// The writes are not bounded, so steps needs room for kMostFinishSteps entries. The longest rows
// have six steps, for HKG and SGP; a longer one must stay within that constant. FRA and TWN get no
// step at all, and the sequence is then empty.
std::size_t FinishStepSequence(std::int32_t country, FinishStep* steps) {
  using namespace Country;
  std::size_t n = 0;
  switch (country) {
    case kAUT: steps[n++] = FinishStep::AUT; break;
    case kECU: steps[n++] = FinishStep::ECU; break;
    case kHKG:
      steps[n++] = FinishStep::HKG;
      steps[n++] = FinishStep::HKGSets;
      break;
    case kIND: steps[n++] = FinishStep::IND; break;
    case kNZL: steps[n++] = FinishStep::NZL; break;
    // SGP runs its own step first and then shares the HKG step, but not HKGSets.
    case kSGP:
      steps[n++] = FinishStep::SGP;
      steps[n++] = FinishStep::HKG;
      break;
    default: break;
  }
  // The two exclusion lists are independent. AUS and CAN skip A and B here but still get C and D
  // below, while GBR gets A and B and then nothing more.
  if (!IsOneOf(country, {kIND, kTWN, kAUS, kCAN, kFRA})) {
    steps[n++] = FinishStep::GeneralA;
    steps[n++] = FinishStep::GeneralB;
  }
  if (!IsOneOf(country, {kBRA, kFRA, kGBR, kIND, kIRL, kMAC, kTHA, kTWN, kZAF})) {
    steps[n++] = FinishStep::GeneralC;
    // RUS and NZL stop after C. D is nested here, so a country that skips C skips D as well.
    if (!IsOneOf(country, {kRUS, kNZL})) steps[n++] = FinishStep::GeneralD;
  }
  // IND stands in both lists above, so its whole row is IND followed by INDLast.
  if (country == kIND) steps[n++] = FinishStep::INDLast;
  return n;
}

// The longest row is that of IND with 12 checks: A, its own two, the six from B to F with Tidy,
// then G, H and I. CHN has no check of its own and skips G, which leaves 9. checks needs room for
// kMostResultChecks entries.
std::size_t ResultCheckSequence(std::int32_t country, ResultCheck* checks) {
  using namespace Country;
  struct Own {
    Index country;
    ResultCheck check;
  };
  static constexpr Own kOwn[] = {
      {kAUS, ResultCheck::CountryAUS}, {kAUT, ResultCheck::CountryDACH},
      {kCHE, ResultCheck::CountryDACH}, {kDEU, ResultCheck::CountryDACH},
      {kBEL, ResultCheck::CountryBEL}, {kBRA, ResultCheck::CountryBRA},
      {kCAN, ResultCheck::CountryCAN}, {kCZE, ResultCheck::CountryCZE},
      {kESP, ResultCheck::CountryESP}, {kFIN, ResultCheck::CountryFIN},
      {kFRA, ResultCheck::CountryFRA}, {kGBR, ResultCheck::CountryGBR},
      {kHKG, ResultCheck::CountryHKG}, {kIRL, ResultCheck::CountryIRL},
      {kMYS, ResultCheck::CountryMYS}, {kNLD, ResultCheck::CountryNLD},
      {kNZL, ResultCheck::CountryNZL}, {kRUS, ResultCheck::CountryRUS},
      {kSGP, ResultCheck::CountrySGP}, {kTHA, ResultCheck::CountryTHA},
      {kTUR, ResultCheck::CountryTUR}, {kTWN, ResultCheck::CountryTWN},
      {kZAF, ResultCheck::CountryZAF}, {kIND, ResultCheck::CountryIND1},
  };
  std::size_t n = 0;
  checks[n++] = ResultCheck::A;
  // The loop does not stop at a match, so a second row for the same country would add a second
  // check, in table order.
  for (const Own& own : kOwn) {
    if (own.country == country) checks[n++] = own.check;
  }
  if (country == kIND) checks[n++] = ResultCheck::CountryIND2;
  // The order matters around Tidy: it fills the levels that are still open after C, before D deals
  // with values that share a level.
  for (ResultCheck c : {ResultCheck::B, ResultCheck::C, ResultCheck::Tidy, ResultCheck::D,
                        ResultCheck::E, ResultCheck::F}) {
    checks[n++] = c;
  }
  if (country != kCHN && country != kVNM) checks[n++] = ResultCheck::G;
  checks[n++] = ResultCheck::H;
  checks[n++] = ResultCheck::I;
  return n;
}

int FinishForCountry(ParseWorkspace& workspace, GeneralParser& parser) {
  FinishStep steps[kMostFinishSteps];
  const std::size_t n = FinishStepSequence(workspace.CountryIndex, steps);
  int r = 1;
  // The AND is bitwise, so a step has to answer 0 or 1. An answer of 2 would turn r into 0.
  for (std::size_t i = 0; i < n; ++i) r &= RunFinishStep(steps[i], workspace, parser);
  return r;
}

int CheckCandidates(ParseWorkspace& workspace, GeneralParser& parser) {
  ResultCheck checks[kMostResultChecks];
  const std::size_t n = ResultCheckSequence(workspace.CountryIndex, checks);
  // The smaller count keeps i inside SavedValueSets, and saved sets beyond ResultCount are left
  // alone.
  const std::uint64_t results = std::min(workspace.ResultCount, workspace.SavedValueSets.Count());
  int r = 1;
  for (std::uint64_t i = 0; i < results; ++i) {
    ParseResult& result = workspace.SavedValueSets[i];
    // One result goes through the whole row before the next one starts. The row depends on the
    // country only, so it is built once for all results.
    for (std::size_t k = 0; k < n; ++k) {
      r &= checks[k] == ResultCheck::Tidy ? TidyParseResult(result, workspace)
                                          : RunResultCheck(checks[k], result, workspace, parser);
    }
  }
  return r;
}

namespace {

// A mark in the top bit of a level word. It is masked out wherever the level itself is wanted.
constexpr std::uint32_t kParserMade = 0x80000000u;

// Both 0 and 0x80000000 count as no level, while 0x80000001 has level 1.
bool HasNoLevel(std::uint32_t level) { return (level & ~kParserMade) == 0; }

// Appends a blank and `part` (when not empty) to `text`, then trims it.
void AppendTrimmed(UniString& text, const UniString& part) {
  // Returns before the blank is added, so an empty part leaves text exactly as it was, untrimmed.
  if (part.IsEmpty()) return;
  text.AppendAsciiN(" ", 1);
  text.Append(part);
  text.TrimIfSpaced();
}

// Gives each value without a level the first level of `levels` no value
// holds, when some value's word is not exactly one of the levels.
template <class List>
void GiveLevels(List& list, std::initializer_list<std::uint32_t> levels) {
  // Compares the whole word. A marked level such as 0x80000001 therefore starts the walk too,
  // though HasNoLevel then leaves that value as it is.
  auto isLevel = [&](std::uint32_t w) {
    return std::find(levels.begin(), levels.end(), w) != levels.end();
  };
  bool walk = false;
  // Collects the level bits of the whole list before any level is given out, so a later value's
  // level is not handed to an earlier one. A word of 3 takes both 1 and 2.
  std::uint32_t held = 0;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    walk = walk || !isLevel(list[i].Level);
    held |= list[i].Level & ~kParserMade;
  }
  if (!walk) return;
  // With words 0, 1, 0 and the levels 1, 2, 4, held starts as 1, the first value gets 2 and the
  // third gets 4. Once all levels are held, the remaining values keep their word.
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    if (!HasNoLevel(list[i].Level)) continue;
    for (std::uint32_t level : levels) {
      if ((held & level) == 0) {
        // Replaces the whole word, which also clears the kParserMade bit. held has to follow at
        // once, or the next value would get the same level.
        list[i].Level = level;
        held |= level;
        break;
      }
    }
  }
}

// Functions: every value without a level gets the same one.
void GiveFunctionLevels(ParseValueList<FunctionValue>& list) {
  bool walk = false;
  std::uint32_t held = 0;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    const std::uint32_t w = list[i].Level;
    walk = walk || (w != 1 && w != 2 && w != 4);
    held |= w & ~kParserMade;
  }
  if (!walk) return;
  std::uint32_t level = 0;
  for (std::uint32_t l : {1u, 2u, 4u}) {
    if ((held & l) == 0) {
      level = l;
      break;
    }
  }
  // Zero here means that 1, 2 and 4 are all held, and the values without a level stay as they are.
  if (level == 0) return;
  // held is not updated in this loop, so the values share the level: words 0, 0, 1 become 2, 2, 1,
  // where GiveLevels would give 2, 4, 1.
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    if (HasNoLevel(list[i].Level)) list[i].Level = level;
  }
}

}  // namespace

int TidyParseResult(ParseResult& r, ParseWorkspace& workspace) {
  // With exactly one number and one service there is no choice of which belongs to which. The
  // service's Text5 must be empty because the number's Text1 goes there and would otherwise be
  // joined to older text.
  if (workspace.DeliveryServiceFromStreet != 0 && r.StreetList.IsEmpty() &&
      r.HouseNumberList.Count() == 1 && r.DeliveryServiceList.Count() == 1 &&
      r.DeliveryServiceList[0].Text5().IsEmpty()) {
    DeliveryServiceValue& service = r.DeliveryServiceList[0];
    // Refers to the list entry itself, so its texts have to be appended before Remove(0) takes the
    // entry away.
    const HouseNumberValue& number = r.HouseNumberList[0];
    UniString& box = service.Text(6);
    // Text5 goes in before Text2: with an empty box, the texts 12 and A give 12 A.
    AppendTrimmed(box, number.Text5());
    AppendTrimmed(box, number.Text2());
    // AppendTrimmed does nothing for an empty part, so this trims box even when both parts were
    // empty.
    box.AppendAsciiN(" ", 1);
    box.TrimIfSpaced();
    AppendTrimmed(service.Text5(), number.Text1());
    r.HouseNumberList.Remove(0);
  }
  static constexpr std::initializer_list<std::uint32_t> kShort = {1, 2, 4};
  static constexpr std::initializer_list<std::uint32_t> kLong = {1, 2, 4, 8, 16, 32};
  // A short list can hand out three levels and a long one six. House numbers and delivery services
  // get no level here.
  GiveLevels(r.ContactList, kShort);
  GiveFunctionLevels(r.FunctionList);
  GiveLevels(r.OrganizationList, kShort);
  GiveLevels(r.DepartmentList, kShort);
  GiveLevels(r.SubBuildingList, kLong);
  GiveLevels(r.BuildingList, kLong);
  GiveLevels(r.StreetList, kLong);
  GiveLevels(r.LocalityList, kLong);
  GiveLevels(r.ProvinceList, kLong);
  GiveLevels(r.CountryList, kShort);
  return 1;
}

// Answers are passed on unchanged, so each step function has to return 0 or 1 itself for the AND
// in FinishForCountry.
int RunFinishStep(FinishStep step, ParseWorkspace& workspace, GeneralParser&) {
  switch (step) {
    case FinishStep::GeneralA: return FinishUnconfirmedSegments(workspace);
    case FinishStep::GeneralB: return FinishTrailingNumber(workspace);
    case FinishStep::GeneralC: return FinishRepeatedStreetNumber(workspace);
    case FinishStep::GeneralD: return FinishSurplusStreetSegment(workspace);
    case FinishStep::AUT: return FinishAustria(workspace);
    case FinishStep::ECU: return FinishEcuador(workspace);
    case FinishStep::HKG: return FinishStreetAndBuilding(workspace);
    case FinishStep::HKGSets: return FinishHongKongBuilding(workspace);
    case FinishStep::IND: return FinishIndiaLastLines(workspace);
    case FinishStep::INDLast: return FinishIndiaElementOrder(workspace);
    case FinishStep::NZL: return FinishNewZealand(workspace);
    case FinishStep::SGP: return FinishSingapore(workspace);
  }
  // 1 leaves the caller's AND as it was. The switch has no default, so a compiler can warn about a
  // step without a case.
  return 1;
}

int RunResultCheck(ResultCheck check, ParseResult& result, ParseWorkspace& workspace,
                   GeneralParser&) {
  // Each check's answer is turned into exactly 0 or 1, which the bitwise AND in CheckCandidates
  // relies on.
  switch (check) {
    case ResultCheck::A: return CheckStreetDescriptorParticles(result, workspace) ? 1 : 0;
    case ResultCheck::B: return CheckDeliveryPhrasesAndEmail(result, workspace) ? 1 : 0;
    case ResultCheck::C: return AssignElementLevels(result, workspace) ? 1 : 0;
    case ResultCheck::D: return MoveLevelDuplicatesToResidue(result) ? 1 : 0;
    case ResultCheck::E: return MergeSalutationOnlyContact(result) ? 1 : 0;
    case ResultCheck::F: return CheckProvinceLocalityPairs(result) ? 1 : 0;
    case ResultCheck::G: return CheckStreetNumberForms(result, workspace) ? 1 : 0;
    case ResultCheck::H: return MoveHouseNumberToDeliveryService(result) ? 1 : 0;
    case ResultCheck::I: return CheckSubBuildingNumbers(result, workspace) ? 1 : 0;
    case ResultCheck::CountryAUS: return CheckAustralianCandidate(result) ? 1 : 0;
    case ResultCheck::CountryDACH: return CheckGermanLanguageCandidate(result) ? 1 : 0;
    case ResultCheck::CountryNZL: return CheckNewZealandCandidate(result) ? 1 : 0;
    case ResultCheck::CountryCAN: return CheckCanadianCandidate(result) ? 1 : 0;
    case ResultCheck::CountryESP: return CheckSpanishCandidate(result) ? 1 : 0;
    case ResultCheck::CountryIND1: return CheckIndianCandidate(result) ? 1 : 0;
    case ResultCheck::CountryBEL: return CheckBelgianCandidate(result, workspace) ? 1 : 0;
    case ResultCheck::CountryRUS: return CheckRussianCandidate(result, workspace) ? 1 : 0;
    case ResultCheck::CountryZAF: return CheckSouthAfricanCandidate(result, workspace) ? 1 : 0;
    case ResultCheck::CountryIRL: return CheckIrishCandidate(result) ? 1 : 0;
    case ResultCheck::CountryHKG: return CheckHongKongCandidate(result) ? 1 : 0;
    case ResultCheck::CountryCZE: return CheckCzechCandidate(result) ? 1 : 0;
    case ResultCheck::CountryFIN: return CheckFinnishCandidate(result) ? 1 : 0;
    case ResultCheck::CountryTUR: return CheckTurkishCandidate(result, workspace) ? 1 : 0;
    case ResultCheck::CountryGBR: return RepairBritishLocalitiesAndForcesAddress(result) ? 1 : 0;
    case ResultCheck::CountryTHA: return RepairThaiHouseNumbers(result) ? 1 : 0;
    case ResultCheck::CountryTWN: return AssignTaiwanStreetLevels(result) ? 1 : 0;
    case ResultCheck::CountrySGP: return SplitSingaporeBuildingPair(result) ? 1 : 0;
    case ResultCheck::CountryMYS: return RepairMalaysianLocalitiesAndNumber(result) ? 1 : 0;
    case ResultCheck::CountryNLD: return MergeDutchPostalCode(result) ? 1 : 0;
    case ResultCheck::CountryIND2: return RepairIndianBuildingAndContacts(result) ? 1 : 0;
    case ResultCheck::CountryBRA: return RepairBrazilianKmAndNoNumber(result) ? 1 : 0;
    case ResultCheck::CountryFRA: return CheckFrenchCandidate(result, workspace) ? 1 : 0;
    // CheckCandidates calls TidyParseResult directly and does not pass through this case. A caller
    // that comes this way gets the same answer, 1.
    case ResultCheck::Tidy: return TidyParseResult(result, workspace);
  }
  return 1;
}

}  // namespace QV
