// The Japanese evaluation command: its reference pre-step, the finishing
// steps in the Japanese order and the rule table.

#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/checks/JpnReferenceChecker.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The checks a check set runs.
enum class Step : std::uint8_t { kDloc, kDdloc, kStreet, kHno, kBld, kSbld };

// Unused places hold the value zero, which is kDloc, so a loop must stop at count and not look for
// an end mark.
struct CheckSetSteps {
  Step steps[6];
  std::int32_t count;
};

// Set n is stored at n - 1, and the order in a row is the order of execution. Set 10 is the one
// that runs the dependent locality last; in the other sets that contain it, it comes first.
constexpr CheckSetSteps kCheckSets[10] = {
    {{Step::kDdloc, Step::kStreet}, 2},
    {{Step::kDloc, Step::kDdloc, Step::kStreet}, 3},
    {{Step::kDdloc, Step::kStreet, Step::kHno}, 3},
    {{Step::kDloc, Step::kDdloc, Step::kStreet, Step::kHno}, 4},
    {{Step::kDdloc, Step::kStreet, Step::kHno, Step::kBld, Step::kSbld}, 5},
    {{Step::kDloc, Step::kDdloc, Step::kStreet, Step::kHno, Step::kBld, Step::kSbld}, 6},
    {{Step::kDloc, Step::kDdloc, Step::kStreet, Step::kBld}, 4},
    {{Step::kDdloc, Step::kStreet, Step::kBld, Step::kSbld}, 4},
    {{Step::kDloc, Step::kDdloc, Step::kStreet, Step::kBld, Step::kSbld}, 5},
    {{Step::kDdloc, Step::kStreet, Step::kDloc}, 3},
};

// The check set of each combination check (1-48) once it is confirmed.
constexpr std::int8_t kSetOfCheck[JpnReferenceChecker::kCombinationCheckCount] = {
    2, 2, 2, 1, 2, 3, 3, 3, 5, 3,   // 1-10
    1, 2, 7, 4, 2, 2, 2, 2, 2, 2,   // 11-20
    9, 2, 2, 6, 2, 9, 8, 8, 8, 3,   // 21-30
    1, 1, 3, 4, 3, 3, 1, 5, 3, 1,   // 31-40
    8, 8, 1, 8, 1, 1, 8, 10,        // 41-48
};

// The street-and-block tests tried before the combination checks; each
// confirmed one runs check set 1.
using Combination = JpnReferenceChecker::Combination;
using LeadRule = JpnReferenceChecker::LeadRule;
// Ordered from the longest pattern to the shortest, because the first decisive test ends the
// search: a line with a second street and a number must not be settled by the two-class pattern.
// The zeros fill up the row, and the number behind it tells how many classes count.
constexpr Combination kStreetBlockTests[3] = {
    {{TOKEN_CLASS_STREET, TOKEN_CLASS_DDLO, TOKEN_CLASS_STREET, TOKEN_CLASS_NR1, 0}, 4, false,
     false, LeadRule::kNone},
    {{TOKEN_CLASS_STREET, TOKEN_CLASS_DDLO, TOKEN_CLASS_NR1, 0, 0}, 3, false, false,
     LeadRule::kNone},
    {{TOKEN_CLASS_STREET, TOKEN_CLASS_DDLO, 0, 0, 0}, 2, false, false, LeadRule::kNone},
};
constexpr std::int32_t kStreetBlockSet = 1;

// Checks 18-20 join the district to the block; they are passed over once
// the district is settled.
constexpr std::int32_t kFirstDistrictBlockCheck = 18;
// Inclusive, so exactly three checks are passed over.
constexpr std::int32_t kLastDistrictBlockCheck = 20;

}  // namespace

// Without call data there are no lookup tables and nothing is run. Otherwise the pointer must be
// to LookupTextTables, since the cast does not test it. The checker lives for this one call.
bool CheckHandlerJPN::PrepareEvaluation(MachineRecord& record) {
  if (record.callData == nullptr) return false;
  JpnReferenceChecker checker(m_work, static_cast<const LookupTextTables*>(record.callData),
                              Country::kJPN, this);
  UniString text(m_work);
  return RunPreStep(record, checker, text).confirmed;
}

// A result of 2 means undecided and leads to the next test. Anything else ends the pre-step: 0
// confirms and runs a check set, other values stop without running one. The block tests come
// before the numbered checks, so a line they decide does not reach those.
CheckHandlerJPN::PreStepOutcome CheckHandlerJPN::RunPreStep(MachineRecord& record,
                                                            JpnReferenceChecker& checker,
                                                            UniString& text) {
  checker.ReadPostalCode(record, TOKEN_CLASS_PC);
  // The district serves as the locality when no locality token can be read. It is then read once
  // more in its own role, so one token can fill both.
  if (!checker.ReadLocality(record, TOKEN_CLASS_LO)) checker.ReadLocality(record, TOKEN_CLASS_DLO);
  checker.ReadDistrict(record, TOKEN_CLASS_DLO);

  PreStepOutcome outcome;
  // The deciding test is noted even when it refuses; the check set is noted and run only on
  // confirmation.
  const auto settle = [&](std::int32_t result, std::int32_t by, std::int32_t set) {
    outcome.decidedBy = by;
    outcome.confirmed = result == 0;
    if (outcome.confirmed) {
      outcome.checkSet = set;
      RunCheckSet(record, set);
    }
  };
  for (std::int32_t t = 0; t < 3; ++t) {
    const std::int32_t result = checker.RunCombination(kStreetBlockTests[t], record, text);
    if (result != 2) {
      // Block tests are reported as -1 to -3 and numbered checks as 1 to 48, so the sign tells the
      // two groups apart and 0 stands for neither.
      settle(result, -(t + 1), kStreetBlockSet);
      return outcome;
    }
  }
  for (std::int32_t n = 1; n <= JpnReferenceChecker::kCombinationCheckCount; ++n) {
    // The checker's state is read anew for each number. A confirmed district without text does not
    // cause the skip; a second pass does so by itself.
    if (n >= kFirstDistrictBlockCheck && n <= kLastDistrictBlockCheck &&
        (checker.SecondPass || (checker.DloConfirmed && !checker.DistrictText.IsEmpty()))) {
      continue;
    }
    const std::int32_t result = checker.RunCombinationCheck(n, record, text);
    if (result != 2) {
      // The checks are counted from 1 and the table from 0: check 13 reads entry 12, which is set
      // 7, and so runs the dependent locality, double dependent locality, street and building
      // checks.
      settle(result, n, kSetOfCheck[n - 1]);
      return outcome;
    }
  }
  // No test was decisive: the outcome goes back as it was created.
  return outcome;
}

// A number outside 1 to 10 does nothing. The results of the checks are not looked at, so a failed
// step does not keep the later ones from running, and each step may overwrite the record's next
// event.
void CheckHandlerJPN::RunCheckSet(MachineRecord& record, std::int32_t n) {
  if (n < 1 || n > 10) return;
  const CheckSetSteps& set = kCheckSets[n - 1];
  for (std::int32_t i = 0; i < set.count; ++i) {
    switch (set.steps[i]) {
      case Step::kDloc:
        CheckDependentLocality(record);
        break;
      case Step::kDdloc:
        CheckDoubleDependentLocality(record);
        break;
      case Step::kStreet:
        CheckStreet(record, false);
        break;
      case Step::kHno:
        CheckHouseNumber(record);
        break;
      case Step::kBld:
        CheckBuilding(record);
        break;
      case Step::kSbld:
        CheckSubBuilding(record);
        break;
    }
  }
}

bool CheckHandlerJPN::KeepWardAsLocality(MachineRecord& record) {
  const ParseItemList* list = TokensOf(record);
  // An existing locality token ends the step, since the ward is needed as locality only when there
  // is none.
  if (list == nullptr || list->FirstOfClass(TOKEN_CLASS_LO).HasClass()) return false;
  const CjkToken& ward = list->FirstOfClass(TOKEN_CLASS_DLO);
  // The ward must have been assigned the locality class beforehand, as a district token alone is
  // no reason to move text.
  if (!ward.HasClass() || ward.GetAssignedClass() != TOKEN_CLASS_LO) return false;
  bool changed = false;
  for (std::uint64_t r = 0; r < ResultCount(); ++r) {
    CjkElementSlot* locality = ResultElement(r, TOKEN_CLASS_LO);
    CjkElementSlot* district = ResultElement(r, TOKEN_CLASS_DLO);
    // A result is changed only if its locality is still empty and its district has exactly the
    // ward's text. Other results keep their values, so the step can run on a mixed set.
    if (locality == nullptr || district == nullptr || !locality->text.IsEmpty() ||
        !district->text.HasSameUnits(ward.GetText())) {
      continue;
    }
    // The copy must come before the district is emptied, or the text would be lost.
    locality->text.Assign(district->text);
    district->text.Truncate(0);
    changed = true;
  }
  return changed;
}

// The steps build on each other: the pre-step and the finishing steps settle the token classes,
// the promotions adjust them, and the rule table then evaluates. The pre-step's result is not
// used, so a line that no combination confirms is evaluated too.
bool CheckHandlerJPN::EvaluateTokens(MachineRecord& record) {
  PrepareEvaluation(record);
  DropTrailingRest(record);
  RunFinishingSteps(record, [&] { CheckStreet(record, true); });
  StoreLastRestAsContact(record);

  // The area steps: the ward as the locality, then the block as the
  // dependent locality when none was stored.
  PromoteWardToLocality(record);
  PromoteDdloToDlo(record);
  {
    // The block ends the context before the results are changed below.
    EvaluationContext context(m_work, record);
    EvaluateTokensJPN(context, *this);
  }
  // Works on the results and not on the tokens, so it has to follow the rule table.
  KeepWardAsLocality(record);
  // Replaces whatever event the single checks left in the record.
  record.nextEvent = kEndParsing;
  return true;
}

}  // namespace QV
