// The Hong Kong building and sub-building checks: the building levels
// BLDG to BLDG5 renumbered by the order in which they occur, and the
// sub-building with the building in front of it.

#include "cjk/checks/CheckHandlerHKG.h"

#include <initializer_list>
#include <utility>

#include "cjk/checks/CheckRuleTable.h"
#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/checks/HongKongTokens.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {

using CheckText::Outcome;
using CheckText::Units;
using namespace HongKongTokens;

// Settles the final classes of building and sub-building tokens. CheckBuilding describes the
// accepted level sequences as rows of a rule table, while CheckSubBuilding walks through direct
// tests in which the first branch that returns decides. Both look up their tokens first and then
// assign classes to them, so a token found as one level can leave as another. The order of rows
// and branches is part of the logic, because later ones are looser and would also fit lines meant
// for earlier ones.
bool CheckHandlerHKG::CheckBuilding(MachineRecord& record) {
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  auto Holds = [a](bool b) { return Expr(a, ConstantPredicate(b)); };
  auto Empty = [a](const CjkToken& t) { return Expr(a, TokenAbsentOrEmptyPredicate(&t)); };
  const std::int32_t s = StartOf(*list);
  CjkToken& b1 = LastFrom(*list, TOKEN_CLASS_BLDG, s);
  CjkToken& b2 = LastFrom(*list, TOKEN_CLASS_BLDG2, s);
  CjkToken& b3 = LastFrom(*list, TOKEN_CLASS_BLDG3, s);
  CjkToken& b4 = LastFrom(*list, TOKEN_CLASS_BLDG4, s);
  CjkToken& b5 = LastFrom(*list, TOKEN_CLASS_BLDG5, s);
  const CjkToken& lo = LastFrom(*list, TOKEN_CLASS_LO, s);
  const CjkToken& pv = LastFrom(*list, TOKEN_CLASS_PV, s);
  const CjkToken& st = LastFrom(*list, TOKEN_CLASS_STREET, s);
  const CjkToken& hn = FirstFrom(*list, TOKEN_CLASS_HNO, s);
  const std::int32_t i2 = FirstIndexFrom(*list, TOKEN_CLASS_BLDG2, s);
  // The BLDG token after the first one at or after s (or the first of the
  // list when none lies there).
  std::int32_t k = 0;
  while (k < list->IndexCount(TOKEN_CLASS_BLDG) && list->IndexAt(TOKEN_CLASS_BLDG, k) < s) ++k;
  // With BLDG at items 0, 3 and 6 and s = 2, k stops at 1 (item 3) and next is item 6.
  CjkToken& next = TokenOf(*list, EntryIndex(*list, TOKEN_CLASS_BLDG,
                                             k < list->IndexCount(TOKEN_CLASS_BLDG) ? k + 1 : 0));
  const bool area = lo.HasClass() || pv.HasClass() || st.HasClass();
  // True for a line with a street, no house number and a last BLDG that begins with a digit. It
  // blocks only the plain BLDG, BLDG2 row. The empty test must stay in front of the read of the
  // first character.
  const bool digitBuilding = st.HasClass() && !hn.HasClass() && b1.HasClass() &&
                             !b1.GetText().IsEmpty() &&
                             CheckText::IsDigitCharacter(b1.GetText().CodePointAt(0));
  // Rule 7 removes the BLDG2 item.
  HeldTokens held(*list);
  // b2 may be this same item, and the rows keep pointers to tokens. held is declared before the
  // table and is therefore destroyed after it.
  held.Hold(list->TokenAt(i2));

  CheckRuleTable table(a, this, record, EvaluationRuleList::StartAt{s});
  auto levels = [&](TokenActionList& row, std::initializer_list<std::pair<CjkToken*, std::int32_t>> gets) {
    for (const auto& [t, c] : gets) row.Add(AssignClassAction(t, c));
    row.Add(SetStatusAction(kTokenOk));
  };
  // Five levels are folded into three: BLDG2 and BLDG3 both become BLDG2, BLDG4 and BLDG5 both
  // become BLDG3. The next row is this pattern without its end, so the longer one is listed first.
  levels(table.Row(M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_BLDG3) && M(TOKEN_CLASS_BLDG2) &&
                   M(TOKEN_CLASS_BLDG4) && M(TOKEN_CLASS_BLDG5)),
         {{&b1, TOKEN_CLASS_BLDG}, {&b2, TOKEN_CLASS_BLDG2}, {&b3, TOKEN_CLASS_BLDG2},
          {&b4, TOKEN_CLASS_BLDG3}, {&b5, TOKEN_CLASS_BLDG3}});
  levels(table.Row(M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_BLDG3) && M(TOKEN_CLASS_BLDG2) &&
                   M(TOKEN_CLASS_BLDG4)),
         {{&b1, TOKEN_CLASS_BLDG}, {&b2, TOKEN_CLASS_BLDG2}, {&b3, TOKEN_CLASS_BLDG3},
          {&b4, TOKEN_CLASS_BLDG4}});
  // With no BLDG2 the BLDG3 moves up to close the gap. This needs a locality, province or street
  // in the line; without one, no later row accepts BLDG, BLDG3 either.
  levels(table.Row(M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_BLDG3) && Empty(b2) && Holds(area)),
         {{&b1, TOKEN_CLASS_BLDG}, {&b3, TOKEN_CLASS_BLDG2}});
  levels(table.Row(M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_BLDG3) && M(TOKEN_CLASS_BLDG2)),
         {{&b1, TOKEN_CLASS_BLDG}, {&b2, TOKEN_CLASS_BLDG2}, {&b3, TOKEN_CLASS_BLDG3}});
  // Here BLDG4 is folded into BLDG3, whereas the row that starts BLDG, BLDG3, BLDG2 leaves it as
  // BLDG4.
  levels(table.Row(M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_BLDG2) && M(TOKEN_CLASS_BLDG3) &&
                   M(TOKEN_CLASS_BLDG4)),
         {{&b1, TOKEN_CLASS_BLDG}, {&b2, TOKEN_CLASS_BLDG2}, {&b3, TOKEN_CLASS_BLDG3},
          {&b4, TOKEN_CLASS_BLDG3}});
  levels(table.Row(M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_BLDG2) && M(TOKEN_CLASS_BLDG3)),
         {{&b1, TOKEN_CLASS_BLDG}, {&b2, TOKEN_CLASS_BLDG2}, {&b3, TOKEN_CLASS_BLDG3}});
  {
    TokenActionList& row =
        table.Row(M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_BLDG2) &&
                  ((M(TOKEN_CLASS_PV) || M(TOKEN_CLASS_STREET)) || M(TOKEN_CLASS_HNO)) &&
                  M(TOKEN_CLASS_BLDG));
    row.Add(AssignClassAction(&b1, TOKEN_CLASS_BLDG));
    // Rows are built for every line before any is evaluated, so i2 may be -1 here even though the
    // row's pattern asks for a BLDG2.
    if (i2 >= 0) row.Add(RemoveTokenAction(i2));
    row.Add(AssignClassAction(&next, TOKEN_CLASS_BLDG2)).Add(SetStatusAction(kTokenOk));
  }
  // A line of buildings without province, locality or street keeps only its BLDG; the position is
  // taken from the BLDG2 before that token is trashed.
  table.Row(Empty(pv) && Empty(lo) && Empty(st) && M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_BLDG2))
      .Add(AssignClassAction(&b1, TOKEN_CLASS_BLDG))
      .Add(TakePositionAction(&b2))
      .Add(AssignClassAction(&b2, TOKEN_CLASS_TRASH))
      .Add(SetStatusAction(kTokenOk));
  levels(table.Row(M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_BLDG2) && Holds(!digitBuilding)),
         {{&b1, TOKEN_CLASS_BLDG}, {&b2, TOKEN_CLASS_BLDG2}});
  levels(table.Row(M(TOKEN_CLASS_BLDG) && Empty(b2) && Holds(area)), {{&b1, TOKEN_CLASS_BLDG}});
  // A BLDG2 without a BLDG moves up to BLDG, and unlike a lone BLDG it needs no area token.
  levels(table.Row(Empty(b1) && M(TOKEN_CLASS_BLDG2)), {{&b2, TOKEN_CLASS_BLDG}});
  if (table.Evaluate()) return true;
  return Outcome(record, false);
}

bool CheckHandlerHKG::CheckSubBuilding(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  auto Before = [a](const CjkToken& t) { return Expr(a, EndsBeforeTokenPredicate(&t, 1)); };
  auto Writable = [](const CjkToken& t) -> CjkToken& { return const_cast<CjkToken&>(t); };
  const std::int32_t s = StartOf(*list);
  const CjkToken& pc = FindTokenFromEndKeeping(ClassPredicate(TOKEN_CLASS_PC), record, 1, s);
  // Sub-building tokens that stand in the suffix relation to the PC token are kept out of the sb
  // and sb2 lookups.
  const Expr notPc = !Expr(a, SuffixRelationPredicate(list, &pc));
  CjkToken& sb = Writable(GetLastTokenIf((notPc && C(TOKEN_CLASS_SBLDG)).Node(), record));
  const CjkToken& sb2 = FindTokenFromEndKeeping((notPc && C(TOKEN_CLASS_SBLDG2)).Node(), record, 0, s);
  // The lookups build on each other: bl is sought at the offset of sb or before it, then blp and
  // sbp before bl. Reordering them would tie them to the wrong token.
  CjkToken& bl = Writable(FindNewTokenFromEnd(
      (C(TOKEN_CLASS_BLDG) && (Expr(a, SameOffsetPredicate(&sb)) || Before(sb))).Node(), record, 1));
  CjkToken& blp = Writable(FindTokenFromEndKeeping((C(TOKEN_CLASS_BLDG) && Before(bl)).Node(), record, 2, s));
  const CjkToken& sbp = FindTokenFromEndKeeping((C(TOKEN_CLASS_SBLDG) && Before(bl)).Node(), record, 2, s);
  CjkToken& n1 = Writable(list->FirstOfClass(TOKEN_CLASS_SBNR1));
  CjkToken& n2 = Writable(list->FirstOfClass(TOKEN_CLASS_SBNR2));
  auto finish = [&] {
    n1.SetAssignedClass(TOKEN_CLASS_SBNR1);
    n2.SetAssignedClass(TOKEN_CLASS_SBNR2);
    return Outcome(record, true);
  };

  if (bl.HasClass() && !sb2.HasClass()) {
    bl.SetAssignedClass(TOKEN_CLASS_BLDG);
    if (blp.HasClass() && sb.HasClass()) {
      UniString t(a);
      t.Assign(blp.GetText());
      t.Append(bl.GetText());
      // The joined text is the earlier building followed by the later one, "A" and "B" giving
      // "AB", and is stored through the predicate that found blp. If storing fails, the plain
      // sub-building case below still applies.
      if (SetTokenTextFromEnd((C(TOKEN_CLASS_BLDG) && Before(bl)).Node(), record, t, 2)) {
        blp.SetAssignedClass(TOKEN_CLASS_BLDG);
        sb.SetAssignedClass(TOKEN_CLASS_SBLDG);
        return finish();
      }
    }
    if (sb.HasClass()) {
      sb.SetAssignedClass(TOKEN_CLASS_SBLDG);
      // With another SBLDG in front of the building, the later one gets a leading dash: "5"
      // becomes "-5".
      if (sbp.HasClass()) {
        UniString t = Units(a, u"-");
        t.Append(sb.GetText());
        sb.SetText(t);
      }
      return finish();
    }
  } else if (bl.HasClass() && sb2.HasClass() && blp.HasClass()) {
    // Two buildings and a second sub-building: only the buildings get classes, and finish is not
    // called, so the SBNR tokens are left as they are.
    blp.SetAssignedClass(TOKEN_CLASS_BLDG);
    bl.SetAssignedClass(TOKEN_CLASS_BLDG);
    return Outcome(record, true);
  }
  const CjkToken& x = FindNewTokenFromEnd(
      (C(TOKEN_CLASS_BLDG) && Expr(a, StartsInsidePredicate(&sb))).Node(), record, 1);
  if (StoreTokenBefore(x, sb, 0)) {
    sb.SetAssignedClass(TOKEN_CLASS_SBLDG);
    return finish();
  }
  CjkToken& y = Writable(FindNewTokenFromEnd((C(TOKEN_CLASS_REST) && Before(sb)).Node(), record, 1));
  CjkToken& z = Writable(FindNewTokenFromEnd((C(TOKEN_CLASS_BLDG) && Before(y)).Node(), record, 1));
  if (sb.HasClass() && sb.GetMatchInfo().GetMatchingWeight() >= 2 && !sb2.HasClass()) {
    // REST stays REST when a building stands before it; with no such building, the REST text
    // itself is read as the building.
    if (z.HasClass() && y.HasClass()) {
      z.SetAssignedClass(TOKEN_CLASS_BLDG);
      y.SetAssignedClass(TOKEN_CLASS_REST);
    } else if (y.HasClass()) {
      y.SetAssignedClass(TOKEN_CLASS_BLDG);
    }
    sb.SetAssignedClass(TOKEN_CLASS_SBLDG);
    return finish();
  }
  // The first sub-building tokens of the list.
  CjkToken& f1 = Writable(list->FirstOfClass(TOKEN_CLASS_SBLDG));
  // These lookups use neither s nor the PC filter, so a token passed over above can still be
  // accepted here.
  CjkToken& f2 = Writable(list->FirstOfClass(TOKEN_CLASS_SBLDG2));
  CjkToken& f3 = Writable(list->LastOfClass(TOKEN_CLASS_BLDG3));
  CjkToken& fd = Writable(list->FirstOfClass(TOKEN_CLASS_SBLDG_DESC));
  const UniString ground = Units(a, u"地下");
  // When only the second sub-building ends in 地下, the two change places, and their SBNR numbers
  // change with them so that each number stays with its part. If both end in it, the order is
  // kept.
  if (f1.HasClass() && f2.HasClass() && !f1.GetText().EndsWith(ground) &&
      f2.GetText().EndsWith(ground)) {
    f2.SetAssignedClass(TOKEN_CLASS_SBLDG);
    f1.SetAssignedClass(TOKEN_CLASS_SBLDG2);
    n2.SetAssignedClass(TOKEN_CLASS_SBNR1);
    n1.SetAssignedClass(TOKEN_CLASS_SBNR2);
    return Outcome(record, true);
  }
  if (f1.HasClass()) {
    f1.SetAssignedClass(TOKEN_CLASS_SBLDG);
    f2.SetAssignedClass(TOKEN_CLASS_SBLDG2);
    n1.SetAssignedClass(TOKEN_CLASS_SBNR1);
    n2.SetAssignedClass(TOKEN_CLASS_SBNR2);
    // Only an unassigned BLDG3 is set, so a class given earlier, such as the BLDG2 that
    // CheckBuilding can assign, is not overwritten.
    if (f3.HasClass() && f2.HasClass() && f3.GetAssignedClass() == 0) {
      f3.SetAssignedClass(TOKEN_CLASS_BLDG3);
    }
    fd.SetAssignedClass(TOKEN_CLASS_SBLDG_DESC);
    return Outcome(record, true);
  }
  // A lone SBLDG2 keeps its level; it is not moved up the way CheckBuilding moves a lone BLDG2.
  if (f2.HasClass()) {
    f2.SetAssignedClass(TOKEN_CLASS_SBLDG2);
    n2.SetAssignedClass(TOKEN_CLASS_SBNR2);
    return Outcome(record, true);
  }
  SetPositionFromToken(sb, record, false);
  return Outcome(record, false);
}

}  // namespace QV
