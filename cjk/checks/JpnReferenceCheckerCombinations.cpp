// JpnReferenceChecker: the readers of the area tokens and the token-class
// combinations that the evaluation pre-step tries against the reference.

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/JpnReferenceChecker.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/TokenPredicates.h"

namespace QV {
namespace {

// Lookup kinds of the readers.
constexpr std::int32_t kPostalCodeKind = 4;
constexpr std::int32_t kPrefectureKind = 5;
constexpr std::int32_t kMunicipalityKind = 7;
constexpr std::int32_t kDistrictKind = 8;

// Whether the reference holds the whole text of the token under the kind.
bool WholeTokenFound(JpnReferenceChecker& checker, const CjkToken& token, std::int32_t kind) {
  // A class absent from the list arrives here as an empty token, and stopping now keeps it from
  // starting a search.
  if (!token.HasClass()) return false;
  SearchWindow window;
  window.SetFromText(token.GetText());
  if (!checker.SearchReference(token.GetText(), kind, window)) return false;
  // SearchReference also succeeds when only a leading part of the text is found, so the match must
  // reach the token's length: a match ending at 3 in a token of length 5 is refused.
  return window.GetMatchEnd() >= token.GetMatchInfo().GetLength();
}

using Rule = JpnReferenceChecker::LeadRule;
using Row = JpnReferenceChecker::Combination;

constexpr std::int32_t DLO = TOKEN_CLASS_DLO, DDLO = TOKEN_CLASS_DDLO,
                       STREET = TOKEN_CLASS_STREET, NR1 = TOKEN_CLASS_NR1, NR2 = TOKEN_CLASS_NR2,
                       NR3 = TOKEN_CLASS_NR3, BLDG = TOKEN_CLASS_BLDG, SBLDG = TOKEN_CLASS_SBLDG,
                       REST = TOKEN_CLASS_REST;

// A zero class marks an unused slot, so Of(DLO, DDLO) gives the classes {DLO, DDLO, 0, 0, 0} and a
// count of 2. Unused slots must stay at the end, because RunCombination reads the first `count`
// entries.
constexpr Row Of(std::int32_t a, std::int32_t b = 0, std::int32_t c = 0, std::int32_t d = 0,
                 std::int32_t e = 0) {
  return Row{{a, b, c, d, e}, (a != 0) + (b != 0) + (c != 0) + (d != 0) + (e != 0), false, false,
             Rule::kStandard};
}
// Works on a copy and returns it, so it can wrap FiveClass inside the constexpr table, as check 6
// does.
constexpr Row Suffix(Row row) {
  row.suffixSearch = true;
  return row;
}
// Replaces the kStandard rule that Of sets. The difference shows in check 6, whose lead is a DDLO:
// kStandard could not rule it out, kFiveClass does so once DloAsLocality is set.
constexpr Row FiveClass(Row row) {
  row.rule = Rule::kFiveClass;
  return row;
}
// One class, then the next REST token when the list holds one.
constexpr Row ThenRest(std::int32_t a) {
  // REST stays out of `classes` and `count`, so a missing REST token cannot make the combination
  // count as absent.
  Row row = Of(a);
  row.optionalRest = true;
  return row;
}

// The checks in the order they are tried; the comment names each check.
constexpr Row kChecks[JpnReferenceChecker::kCombinationCheckCount] = {
    FiveClass(Of(DLO, DDLO, STREET, NR1, NR2)),    // 1 CheckDloDdloStreetNr1Nr2
    Of(DLO, DDLO, STREET, NR1),                     // 2 CheckDloDdloStreetNr1
    FiveClass(Of(DLO, DDLO, NR1, NR2, NR3)),        // 3 CheckDloDdloNr1Nr2Nr3
    Suffix(Of(DDLO, STREET, NR1, NR1)),             // 4 CheckDdloStreetNr1Nr1
    Of(DLO, DDLO, NR1, NR1),                        // 5 CheckDloDdloNr1Nr1
    Suffix(FiveClass(Of(DDLO, STREET, NR1, NR2, NR3))),  // 6 CheckDdloStreetNr1Nr2Nr3
    Suffix(Of(DDLO, STREET, NR1, NR2)),             // 7 CheckDdloStreetNr1Nr2
    Suffix(Of(DDLO, NR1, NR2, NR3)),                // 8 CheckDdloNr1Nr2Nr3
    Of(DDLO, NR1, BLDG, SBLDG),                     // 9 CheckDdloNr1BldgSbldg
    Of(DDLO, STREET, NR1),                          // 10 CheckDdloStreetNr1
    Of(DDLO, NR1, NR1),                             // 11 CheckDdloNr1Nr1
    Of(DLO, DDLO, STREET),                          // 12 CheckDloDdloStreet
    Of(DLO, STREET, NR1, BLDG),                     // 13 CheckDloStreetNr1Bldg
    Of(DLO, STREET, NR1, NR1),                      // 14 CheckDloStreetNr1Nr1
    Of(DLO, STREET, NR1, NR2),                      // 15 CheckDloStreetNr1Nr2
    Of(DLO, STREET, NR1),                           // 16 CheckDloStreetNr1
    Of(DLO, NR1, NR1),                              // 17 CheckDloNr1Nr1
    Of(DLO, DDLO, NR1),                             // 18 CheckDloDdloNr1
    Of(DLO, DDLO, NR2),                             // 19 CheckDloDdloNr2
    Of(DLO, DDLO),                                  // 20 CheckDloDdlo
    Of(DLO, STREET, BLDG, SBLDG),                   // 21 CheckDloStreetBldgSbldg
    Of(DLO, STREET, NR2),                           // 22 CheckDloStreetNr2
    Of(DLO, STREET),                                // 23 CheckDloStreet
    Of(DLO, NR1, NR2, BLDG),                        // 24 CheckDloNr1Nr2Bldg
    Of(DLO, NR1),                                   // 25 CheckDloNr1
    Of(DLO, BLDG),                                  // 26 CheckDloBldg
    Of(DDLO, BLDG, REST),                           // 27 CheckDdloBldgRest
    Of(DDLO, STREET, BLDG),                         // 28 CheckDdloStreetBldg
    Of(DDLO, BLDG),                                 // 29 CheckDdloBldg
    Suffix(Of(DDLO, NR1, NR2)),                     // 30 CheckDdloNr1Nr2
    Of(DDLO, NR1),                                  // 31 CheckDdloNr1
    Of(DDLO, STREET),                               // 32 CheckDdloStreet
    Of(STREET, NR1, NR1),                           // 33 CheckStreetNr1Nr1
    Of(STREET, NR1, NR2, NR3),                      // 34 CheckStreetNr1Nr2Nr3
    Of(NR1, NR1, NR2),                              // 35 CheckNr1Nr1Nr2
    Of(STREET, NR1, NR2),                           // 36 CheckStreetNr1Nr2
    Of(STREET, NR1),                                // 37 CheckStreetNr1
    Of(NR1, NR2, BLDG),                             // 38 CheckNr1Nr2Bldg
    Of(NR1, NR2),                                   // 39 CheckNr1Nr2
    ThenRest(DDLO),                                 // 40 CheckDdloOptionalRest
    Of(STREET, BLDG, SBLDG),                        // 41 CheckStreetBldgSbldg
    Of(STREET, BLDG),                               // 42 CheckStreetBldg
    ThenRest(STREET),                               // 43 CheckStreetOptionalRest
    Of(NR1, BLDG),                                  // 44 CheckNr1Bldg
    Of(NR1, NR1),                                   // 45 CheckNr1Nr1
    ThenRest(NR1),                                  // 46 CheckNr1OptionalRest
    ThenRest(BLDG),                                 // 47 CheckBldgOptionalRest
    ThenRest(DLO),                                  // 48 CheckDloOptionalRest
};

// Whether the classes from the i-th on, joined to `chain` left to right,
// stand on consecutive items of the record's line.
bool CombinationPresent(const Expr& chain, const Row& row, std::int32_t i,
                        const MachineRecord& context, ZBRL::Allocator* a) {
  // Once each class has been joined, the finished chain is searched for in the record. Check 2,
  // for instance, arrives here as ((DLO && DDLO) && STREET) && NR1.
  if (i >= row.count) return CheckHandler::PatternOccurs(chain.Node(), context, a);
  // The joined expression is a temporary that lives until the nested call returns, so each partial
  // chain still exists while PatternOccurs runs at the deepest level.
  return CombinationPresent(chain && Expr(a, TokenClassPredicate(row.classes[i])), row, i + 1,
                            context, a);
}

}  // namespace

bool JpnReferenceChecker::ReadPostalCode(MachineRecord& context, std::int32_t tokenClass) {
  const CjkToken& token = TokenOfClass(context, tokenClass);
  if (!WholeTokenFound(*this, token, kPostalCodeKind)) return false;
  // Flags change only after a full match; a failed read leaves the results of an earlier one as
  // they were.
  PostalCodeConfirmed = true;
  // Assigned on each successful read, so a later one can also clear it: 6 characters give true, 7
  // give false.
  ShortPostalCode = token.GetText().GetCharLength() <= 6;
  return true;
}

bool JpnReferenceChecker::ReadPrefecture(MachineRecord& context, std::int32_t tokenClass) {
  if (!WholeTokenFound(*this, TokenOfClass(context, tokenClass), kPrefectureKind)) return false;
  PrefectureConfirmed = true;
  return true;
}

bool JpnReferenceChecker::ReadLocality(MachineRecord& context, std::int32_t tokenClass) {
  // The lookup kind stays that of a municipality even when the token read is a DLO; `tokenClass`
  // only selects the token and decides DloAsLocality.
  if (!WholeTokenFound(*this, TokenOfClass(context, tokenClass), kMunicipalityKind)) return false;
  LocalityConfirmed = true;
  // A later successful read from another class turns this back to false while LocalityConfirmed
  // stays true. The lead rules in RunCombination depend on the difference.
  DloAsLocality = tokenClass == TOKEN_CLASS_DLO;
  return true;
}

bool JpnReferenceChecker::ReadDistrict(MachineRecord& context, std::int32_t tokenClass) {
  const CjkToken& token = TokenOfClass(context, tokenClass);
  if (!WholeTokenFound(*this, token, kDistrictKind)) return false;
  DloConfirmed = true;
  // Both branches leave DistrictText equal to the token's text; an empty text clears whatever an
  // earlier read stored.
  if (token.GetText().IsEmpty()) {
    DistrictText.Truncate(0);
  } else {
    DistrictText.Assign(token.GetText());
  }
  return true;
}

const JpnReferenceChecker::Combination* JpnReferenceChecker::CombinationCheck(std::int32_t n) {
  // Check numbers start at 1 and the array at 0, so check 48 is kChecks[47], while 0 and 49 give
  // null.
  return n >= 1 && n <= kCombinationCheckCount ? &kChecks[n - 1] : nullptr;
}

std::int32_t JpnReferenceChecker::RunCombination(const Combination& combination,
                                                 MachineRecord& context, UniString& text) {
  // Tested before any pattern work, since every lookup by class would answer false from here on.
  // The caller gets the same 2 as for an absent combination; only the counter tells the two apart.
  if (LookupBudgetSpent()) {
    ++ChecksPastBudget;
    return 2;
  }
  const ParseItemList* list = TokenList(context);
  // The order of these tests matters: the count is checked before classes[0] seeds the chain, and
  // the recursion then starts at index 1 because class 0 is already in it.
  if (list == nullptr || combination.count < 1 ||
      !CombinationPresent(Expr(m_allocator, TokenClassPredicate(combination.classes[0])),
                          combination, 1, context, m_allocator)) {
    return 2;
  }
  ZBRL::IntArray positions(m_allocator, 1);
  // Taking goes in class order, each call continuing after the position the previous one added.
  // That is how NR1, NR1 in check 45 yields two different tokens rather than the same one twice.
  const CjkToken& lead = list->TakeNextOfClass(combination.classes[0], positions);
  for (std::int32_t i = 1; i < combination.count; ++i) {
    list->TakeNextOfClass(combination.classes[i], positions);
  }
  // Without a REST token in the list, `positions` keeps just the combination's own tokens and the
  // check still goes ahead.
  if (combination.optionalRest && list->HasClass(TOKEN_CLASS_REST)) {
    list->TakeNextOfClass(TOKEN_CLASS_REST, positions);
  }
  // Read before matching, because MatchCombination may re-cut the tokens of the list that `lead`
  // refers to.
  const bool leadIsDlo = lead.GetTokenClass() == TOKEN_CLASS_DLO;
  switch (combination.rule) {
    case LeadRule::kStandard:
      // With DloConfirmed set, check 23 (DLO, STREET) ends here, while check 32 (DDLO, STREET)
      // goes on to be matched, since its lead is not a DLO.
      if ((DloConfirmed || DloAsLocality) && leadIsDlo) return 2;
      break;
    case LeadRule::kFiveClass:
      // DloAsLocality is enough by itself, whatever the lead. With only DloConfirmed set, checks 1
      // and 3 stop because they lead with a DLO, and check 6 continues.
      if (DloAsLocality || (DloConfirmed && leadIsDlo)) return 2;
      break;
    // No row of kChecks carries this rule; it serves a Combination that a caller builds and passes
    // in directly.
    case LeadRule::kNone:
      break;
  }
  const bool suffixSearch = combination.suffixSearch;
  // An empty std::function tests false, so the member function is the default. A matcher that is
  // set replaces the whole matching step, re-cutting included, and receives the same arguments.
  const bool confirmed = CombinationMatcher
                             ? CombinationMatcher(context, positions, text, suffixSearch)
                             : MatchCombination(context, positions, text, suffixSearch);
  // Zero means confirmed, so the result must not be tested as a truth value.
  return confirmed ? 0 : 1;
}

std::int32_t JpnReferenceChecker::RunCombinationCheck(std::int32_t n, MachineRecord& context,
                                                      UniString& text) {
  const Combination* row = CombinationCheck(n);
  // A number outside the table never enters RunCombination, so its 2 leaves ChecksPastBudget
  // unchanged.
  return row != nullptr ? RunCombination(*row, context, text) : 2;
}

}  // namespace QV
