// The Chinese check handler: dispatch, the area, delivery, company and
// contact checks, the street and house-number checks, the building checks
// and the evaluation command.

#include "cjk/checks/CheckHandlerCHN.h"

#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/checks/PostBoxRun.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/CharClass.h"
#include "text/tables/HanziWordDictionary.h"

namespace QV {
namespace {

using CheckText::IsKanjiNumeral;
using CheckText::Outcome;
using CheckText::SameText;
using CheckText::Units;

// Decides which scanned tokens of a Chinese address are accepted as which address element.
// Dispatch turns the record's command into one check; a check searches the tokens by predicate,
// gives the accepted ones an assigned class and reports through Outcome, and a refusal often moves
// the position as well. Searches hand back a reference even when nothing matched, and HasClass()
// being false stands for "not found". The checks share the record (tokens, position, event), the
// handler's token list and the result stack. The evaluation command closes the parse: it finds a
// place for leftover REST tokens, tidies the stored slots, runs the rules and sets the end event.
void DropLeadingHyphen(CjkElementSlot* slot) {
  if (slot != nullptr) CheckText::DropLeadingHyphen(slot->text);
}

}  // namespace

// A command without a case, such as 40, answers true and leaves the record's event as it was, so
// it counts as passed and not as a failed check.
bool CheckHandlerCHN::Dispatch(MachineRecord& record) {
  CountDispatch();
  switch (record.commandId) {
    case 37: return CheckCountry(record);
    case 38: return CheckPostalCode(record);
    case 39: return CheckProvince(record);
    case 41: return CheckLocality(record);
    case 42: return CheckDependentLocality(record);
    case 43: return CheckDoubleDependentLocality(record);
    case 44: return CheckStreet(record, false);
    case 45: return CheckHouseNumber(record);
    case 46: return CheckBuilding(record);
    case 47: return CheckSubBuilding(record);
    case 48: return CheckDeliveryService(record);
    case 49: return CheckCompany(record);
    case 50: return CheckContact(record);
    case 78: return EvaluateTokens(record);
    default: return true;
  }
}

// The last item when it is of class c: it gets c.
static bool LastItemGets(MachineRecord& record, std::int32_t c) {
  ParseItemList* list = CheckHandler::TokensOf(record);
  // The list holding class c somewhere is not enough: the last item itself must be of that class,
  // which the test after MutableTokenAt settles. An earlier item of class c is never assigned
  // here.
  if (list == nullptr || !list->HasClass(c) || list->Count() == 0) return Outcome(record, false);
  CjkToken* last = CheckHandler::MutableTokenAt(*list, list->Count() - 1);
  if (last == nullptr || !last->IsClass(c)) return Outcome(record, false);
  last->SetAssignedClass(c);
  return Outcome(record, true);
}

bool CheckHandlerCHN::CheckCountry(MachineRecord& record) {
  return LastItemGets(record, TOKEN_CLASS_CNTR);
}

bool CheckHandlerCHN::CheckLocality(MachineRecord& record) {
  return LastItemGets(record, TOKEN_CLASS_LO);
}

// Accepts a PV token when the dictionary word found from its first character has word class 2, or
// when it is three characters long and ends in 省: in 广东省 the code point at index 2 is 0x7701. A
// refused token gives its text back by moving the position to its begin.
bool CheckHandlerCHN::CheckProvince(MachineRecord& record) {
  // The search functions return const references into the token list; the cast is what lets the
  // check write the assigned class to the token in place.
  CjkToken& p = const_cast<CjkToken&>(GetLastTokenIf(ClassPredicate(TOKEN_CLASS_PV), record));
  if (!p.HasClass()) return Outcome(record, false);
  std::uint32_t length = 0, entry = 0;
  FindLongestHanziWord(p.GetText(), 0, length, entry);
  if (HanziWordDictionary::Builtin().WordClass(entry) == 2 ||
      (p.GetText().GetCharLength() == 3 && p.GetText().CodePointAt(2) == 0x7701)) {  // 省
    p.SetAssignedClass(TOKEN_CLASS_PV);
    return Outcome(record, true);
  }
  SetPosition(p.GetMatchInfo().GetBegin(), record);
  return Outcome(record, false);
}

// A code of weight 3 or more is accepted wherever it stands. A weaker one is accepted only by its
// place: a country before it must begin at 0, or, without a country, its end must equal
// GetLength(). In the other cases the check fails and the position returns to 0.
bool CheckHandlerCHN::CheckPostalCode(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  CjkToken& p = const_cast<CjkToken&>(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PC), record, 0));
  const CjkToken& c = FindTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_CNTR)) && Expr(a, EndsBeforeTokenPredicate(&p, 1))).Node(),
      record, 1);
  if (p.HasClass() && p.GetMatchInfo().GetMatchingWeight() >= 3) {
    p.SetAssignedClass(TOKEN_CLASS_PC);
    // Text lies in front of the country, or in front of the code when there is no country. The
    // code is kept, but the position goes back to 0 so that this text is still open to scanning.
    if ((c.HasClass() && c.GetMatchInfo().GetBegin() > 0) ||
        (!c.HasClass() && p.GetMatchInfo().GetStart() > 0)) {
      SetPosition(0, record);
    }
    return Outcome(record, true);
  }
  if (!p.HasClass()) {
    SetPosition(0, record);
    return Outcome(record, false);
  }
  if ((c.HasClass() && c.GetMatchInfo().GetBegin() == 0) ||
      (!c.HasClass() && p.GetMatchInfo().GetEnd() == p.GetMatchInfo().GetLength())) {
    p.SetAssignedClass(TOKEN_CLASS_PC);
    return Outcome(record, true);
  }
  SetPosition(0, record);
  return Outcome(record, false);
}

bool CheckHandlerCHN::CheckDependentLocality(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const std::int32_t line = static_cast<std::int32_t>(record.lineText.GetCharLength());
  // The candidate must hold no digit, have a keyword coverage of at least 0.076 and stay below
  // 0.46 of the line's length. On a line of 20 characters a token of 9 gives 0.45 and passes, one
  // of 10 gives 0.5 and does not.
  const Expr dlo = ((Expr(a, ClassPredicate(TOKEN_CLASS_DLO)) && !Expr(a, HasDigitPredicate(nullptr))) &&
                    !Expr(a, KeywordCoverageBelowPredicate(0.076))) &&
                   Expr(a, LengthRatioBelowPredicate(line, 0.46));
  CjkToken& d = const_cast<CjkToken&>(GetLastTokenIf(dlo.Node(), record));
  const CjkToken& l = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_LO), record, 0);
  ParseItemList* list = TokensOf(record);
  // Removal and position belong together: taking the token off the list without restoring the
  // position would leave its text consumed but held by no token.
  auto dropLast = [&] {
    if (list != nullptr && list->Count() != 0) list->RemoveAt(list->Count() - 1);
    RestorePosition(record);
  };
  // Tested before the acceptance below: a locality whose match found a city rules out a candidate
  // whose match found a machi, even if the candidate met the conditions of dlo.
  if (l.HasClass() && l.GetMatchInfo().GetCityFound() && d.GetMatchInfo().GetMachiFound()) {
    dropLast();
    return Outcome(record, false);
  }
  if (d.HasClass()) {
    d.SetAssignedClass(TOKEN_CLASS_DLO);
    return Outcome(record, true);
  }
  // The last token is a DLO that failed the digit, coverage or length condition, so it is dropped.
  // A last token of another class stays on the list and keeps its position.
  if (GetLastTokenIf(ClassPredicate(TOKEN_CLASS_DLO), record).HasClass()) dropLast();
  return Outcome(record, false);
}

bool CheckHandlerCHN::CheckDoubleDependentLocality(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const CjkToken& h = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_HNO), record);
  // A DDLO that ends right before the house number is left out of this search, so it cannot be the
  // token that makes the check pass.
  CjkToken& t = const_cast<CjkToken&>(FindToken(
      (Expr(a, ClassPredicate(TOKEN_CLASS_DDLO)) && !Expr(a, EndsBeforeTokenPredicate(&h, 1))).Node(),
      record, 0));
  // The handler's own token list is preferred; the record's list stands in when the handler has
  // none.
  const ParseItemList* main = GetTokenList() != nullptr ? GetTokenList() : TokensOf(record);
  if (!t.HasClass() || main == nullptr) return Outcome(record, false);
  // The first DDLO of the main list is the anchor, -1 when there is none. The next DDLO and the
  // next DDLO_DESC after it also get DDLO, so a name and its descriptor end in the same class.
  // Either may be missing, hence the null tests.
  const std::int32_t f =
      main->IndexCount(TOKEN_CLASS_DDLO) > 0 ? main->IndexAt(TOKEN_CLASS_DDLO, 0) : -1;
  CjkToken* n = MutableTokenAt(*main, main->NextIndexOfClass(TOKEN_CLASS_DDLO, f));
  CjkToken* e = MutableTokenAt(*main, main->NextIndexOfClass(TOKEN_CLASS_DDLO_DESC, f));
  t.SetAssignedClass(TOKEN_CLASS_DDLO);
  if (e != nullptr) e->SetAssignedClass(TOKEN_CLASS_DDLO);
  if (n != nullptr) n->SetAssignedClass(TOKEN_CLASS_DDLO);
  return Outcome(record, true);
}

bool CheckHandlerCHN::CheckDeliveryService(MachineRecord& record) {
  return AcceptPostBoxRun(record, GetAllocator(), kTokenOk);
}

bool CheckHandlerCHN::CheckCompany(MachineRecord& record) {
  CjkToken& c = const_cast<CjkToken&>(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_CMP), record, 0));
  if (c.HasClass() && (KeywordCoverageBelowPredicate(0.34).Test(c) ||
                       c.GetMatchInfo().GetPieceCount() > 1)) {
    c.SetAssignedClass(TOKEN_CLASS_CMP);
    return Outcome(record, true);
  }
  SetPositionFromToken(c, record, false);
  return Outcome(record, false);
}

// Same scheme as CheckCompany with a limit of 0.4, but here a matching weight of 3 or more, not
// the number of pieces, makes up for a high keyword coverage.
bool CheckHandlerCHN::CheckContact(MachineRecord& record) {
  CjkToken& c =
      const_cast<CjkToken&>(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_CONTACT), record, 0));
  if (c.HasClass() && (KeywordCoverageBelowPredicate(0.4).Test(c) ||
                       c.GetMatchInfo().GetMatchingWeight() >= 3)) {
    c.SetAssignedClass(TOKEN_CLASS_CONTACT);
    return Outcome(record, true);
  }
  SetPositionFromToken(c, record, false);
  return Outcome(record, false);
}

bool CheckHandlerCHN::CheckStreet(MachineRecord& record, bool evaluation) {
  return StreetStep(record, evaluation);
}

// Tries the readings from the fullest combination down to a lone DEPST, and the first that fits
// wins. The order matters: s with d1 is part of each larger combination, so testing it earlier
// would leave s2 or d0 unassigned.
bool CheckHandlerCHN::AssignStreetReadings(MachineRecord& record, CjkToken& s, CjkToken& d1,
                                           CjkToken& s2, CjkToken& d0, const CjkToken& dd) {
  // Without a DDLO before the street, the STREET token takes that role itself and the two DEPST
  // tokens move up. When dd exists, the same three tokens keep their street reading in a later
  // case, unless s2 is found first.
  if (!dd.HasClass() && d0.HasClass() && d1.HasClass() && s.HasClass()) {
    s.SetAssignedClass(TOKEN_CLASS_DDLO);
    d0.SetAssignedClass(TOKEN_CLASS_STREET);
    // The length of d0 decides about d1: with one character in d0 both become STREET, from two
    // characters on d1 stays DEPST.
    d1.SetAssignedClass(d0.GetText().GetCharLength() == 1 ? TOKEN_CLASS_STREET : TOKEN_CLASS_DEPST);
    return Outcome(record, true);
  }
  if (s2.HasClass() && s.HasClass() && d1.HasClass()) {
    s2.SetAssignedClass(TOKEN_CLASS_STREET);
    s.SetAssignedClass(TOKEN_CLASS_STREET);
    d1.SetAssignedClass(TOKEN_CLASS_DEPST);
    return Outcome(record, true);
  }
  if (d0.HasClass() && d1.HasClass() && s.HasClass()) {
    d0.SetAssignedClass(TOKEN_CLASS_DEPST);
    d1.SetAssignedClass(TOKEN_CLASS_DEPST);
    s.SetAssignedClass(TOKEN_CLASS_STREET);
    return Outcome(record, true);
  }
  if (s.HasClass() && d1.HasClass()) {
    s.SetAssignedClass(TOKEN_CLASS_STREET);
    d1.SetAssignedClass(TOKEN_CLASS_DEPST);
    return Outcome(record, true);
  }
  if (d1.HasClass()) {
    d1.SetAssignedClass(TOKEN_CLASS_DEPST);
    return Outcome(record, true);
  }
  // Returned without Outcome, so the record's event is untouched and CheckStreetWith can go on to
  // its own tests.
  return false;
}

bool CheckHandlerCHN::CheckStreetWith(MachineRecord& record, bool evaluation, bool firstBuilding) {
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  auto Before = [a](const CjkToken& t) { return Expr(a, EndsBeforeTokenPredicate(&t, 1)); };
  // The searches build chains that end at the street: s2, dd and sb each end before s, d0 ends
  // before d1, and b ends before sb. The last two describe a building and sub-building standing in
  // front of the street.
  CjkToken& s = const_cast<CjkToken&>(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_STREET), record, 0));
  CjkToken& d1 = const_cast<CjkToken&>(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_DEPST), record, 0));
  CjkToken& s2 = const_cast<CjkToken&>(FindTokenFromEnd((C(TOKEN_CLASS_STREET) && Before(s)).Node(), record, 1));
  CjkToken& d0 = const_cast<CjkToken&>(FindTokenFromEnd((C(TOKEN_CLASS_DEPST) && Before(d1)).Node(), record, 1));
  const CjkToken& dd = FindTokenFromEnd((C(TOKEN_CLASS_DDLO) && Before(s)).Node(), record, 1);
  CjkToken& sb = const_cast<CjkToken&>(FindTokenFromEnd((C(TOKEN_CLASS_SBLDG) && Before(s)).Node(), record, 1));
  CjkToken& b = const_cast<CjkToken&>(FindTokenFromEnd((C(TOKEN_CLASS_BLDG) && Before(sb)).Node(), record, 1));
  if (AssignStreetReadings(record, s, d1, s2, d0, dd)) return true;
  // Any DEPST token would already have led to a true answer above, so from here on the street
  // stands without one.
  if (!s.HasClass()) return Outcome(record, false);
  // During scanning a street with a matched length of 0 is refused and its text given back. In
  // evaluation it goes on to the weight test, where 2 is the least that is accepted.
  if (!evaluation && s.GetMatchInfo().GetMatchedLength() == 0) {
    RestorePosition(record);
    return Outcome(record, false);
  }
  if (s.GetMatchInfo().GetMatchingWeight() < 2) return Outcome(record, false);
  s.SetAssignedClass(TOKEN_CLASS_STREET);
  // The buildings around the street.
  ParseItemList* list = TokensOf(record);
  const CjkToken& bl = list->FirstOfClass(TOKEN_CLASS_BLDG);
  const CjkToken& sf = list->FirstOfClass(TOKEN_CLASS_SBLDG);
  // A building and sub-building in front of the street are accepted as a pair. Failing that, a
  // BLDG from the list is taken only on firstBuilding and without any SBLDG. Only when the list
  // has neither class is the caller's input asked for a building.
  if (b.HasClass() && sb.HasClass()) {
    b.SetAssignedClass(TOKEN_CLASS_BLDG);
    sb.SetAssignedClass(TOKEN_CLASS_SBLDG);
  } else if (bl.HasClass()) {
    if (firstBuilding && !sf.HasClass()) const_cast<CjkToken&>(bl).SetAssignedClass(TOKEN_CLASS_BLDG);
  } else if (!sf.HasClass()) {
    AppendBuildingOfInput(record, s);
  }
  return Outcome(record, true);
}

// Adds a building token when the building given in the input also closes the street's text: with
// 大厦 as input building, a street text ending in 大厦 qualifies. A missing list, an empty result
// stack, an empty building or one containing a digit adds nothing.
void CheckHandlerCHN::AppendBuildingOfInput(MachineRecord& record, const CjkToken& street) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr || GetResultStack() == nullptr || ResultCount() == 0 ||
      (*GetResultStack())[0] == nullptr) {
    return;
  }
  ZBRL::Allocator* a = GetAllocator();
  UniString t(a);
  t.Assign((*GetResultStack())[0]->input.SlotForClass(TOKEN_CLASS_BLDG).text);
  // Trimmed before the comparison, since a trailing blank in the input value would make EndsWith
  // fail. The flags are read first, so a text without spaces is not trimmed at all.
  if ((t.GetClassFlags() & CC_SPACE) != 0) {
    if ((t.GetClassFlags() & 0x20000000u) != 0) {
      t.TrimFull();
    } else {
      t.TrimSimple();
    }
  }
  if (!t.IsEmpty() && (t.GetClassFlags() & CC_DIGIT) == 0 && street.GetText().EndsWith(t)) {
    CjkTokenHandle h = CjkTokenHandle::Make(a, TOKEN_CLASS_BLDG, MatchInfo());
    h.token->SetMarked(true);
    list->Append(h);
  }
}

bool CheckHandlerCHN::CheckHouseNumber(MachineRecord& record) {
  return CheckHouseNumberWith(record, false);
}

// Runs through the combinations of street, DEPST and house number in a fixed order, and the first
// that fits decides. Many later cases hold only because earlier ones have returned, so moving a
// case changes what the following ones mean.
bool CheckHandlerCHN::CheckHouseNumberWith(MachineRecord& record, bool lastOfClass) {
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  auto Before = [a](const CjkToken& t) { return Expr(a, EndsBeforeTokenPredicate(&t, 1)); };
  auto SameSpan = [a](const CjkToken& t) {
    return Expr(a, SameOffsetPredicate(&t)) && Expr(a, SameLengthPredicate(&t));
  };
  CjkToken& s1 = const_cast<CjkToken&>(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_STREET), record, 1));
  CjkToken& d = const_cast<CjkToken&>(FindNewTokenFromEnd(ClassPredicate(TOKEN_CLASS_DEPST), record, 0));
  // h1 is a house number lying on exactly the same offset and length as the street or the DEPST,
  // that is, a second reading of the same text.
  CjkToken& h1 = const_cast<CjkToken&>(
      FindNewTokenFromEnd((C(TOKEN_CLASS_HNO) && (SameSpan(s1) || SameSpan(d))).Node(), record, 0));
  const ParseItemList* items = TokensOf(record);
  // With lastOfClass the last HNO anywhere in the list is taken; otherwise only what
  // GetLastTokenIf answers, as in the call from CheckHouseNumber.
  CjkToken& h = const_cast<CjkToken&>(
      lastOfClass && items != nullptr ? items->LastOfClass(TOKEN_CLASS_HNO)
                                      : GetLastTokenIf(ClassPredicate(TOKEN_CLASS_HNO), record));
  const CjkToken& dl = FindNewTokenFromEnd(
      ((C(TOKEN_CLASS_STREET) || C(TOKEN_CLASS_DDLO)) && Before(h)).Node(), record, 1);
  CjkToken& dp = const_cast<CjkToken&>(FindNewTokenFromEnd((C(TOKEN_CLASS_DEPST) && Before(h)).Node(), record, 0));
  CjkToken& s2 = const_cast<CjkToken&>(FindNewTokenFromEnd((C(TOKEN_CLASS_STREET) && Before(s1)).Node(), record, 2));
  const CjkToken& d2 = FindNewTokenFromEnd((C(TOKEN_CLASS_DEPST) && Before(d)).Node(), record, 2);
  if (!h1.HasClass() && h.HasClass()) {
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    return Outcome(record, true);
  }
  // Past the first case, a present h means that h1 exists too, so a number competes with a street
  // or DEPST for the same text. This case comes before the one with s1 and h alone, which would
  // otherwise swallow it and leave s2 and d unassigned.
  if (s2.HasClass() && s1.HasClass() && h.HasClass()) {
    s2.SetAssignedClass(TOKEN_CLASS_STREET);
    s1.SetAssignedClass(TOKEN_CLASS_STREET);
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    d.SetAssignedClass(TOKEN_CLASS_DEPST);
    // A DDLO before the number gives up its stored slot, because the text ahead of the number is
    // now read as two streets.
    if (dl.IsClass(TOKEN_CLASS_DDLO)) ClearTokenSlot(dl, 0);
    return Outcome(record, true);
  }
  if (s1.HasClass() && h.HasClass()) {
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    return Outcome(record, true);
  }
  if (s1.HasClass() && d.HasClass() && !h.HasClass()) {
    s1.SetAssignedClass(TOKEN_CLASS_STREET);
    d.SetAssignedClass(TOKEN_CLASS_DEPST);
    return Outcome(record, true);
  }
  // A weak street, with coverage below 0.2 and weight below 3, gets no class. The position is set
  // from it, yet the check still answers true.
  if (KeywordCoverageBelowPredicate(0.2).Test(s1) && WeightBelowPredicate(3).Test(s1)) {
    SetPositionFromToken(s1, record, false);
    return Outcome(record, true);
  }
  // With s1 present, h must be missing by now, so the number accepted is the one sharing its span
  // with the street or DEPST.
  if (s1.HasClass() && h1.HasClass()) {
    s1.SetAssignedClass(TOKEN_CLASS_STREET);
    h1.SetAssignedClass(TOKEN_CLASS_HNO);
    d.SetAssignedClass(TOKEN_CLASS_DEPST);
    return Outcome(record, true);
  }
  // No street can be present here, as s1 with h has returned above. The DEPST nearest the number
  // is read as part of it, so both d and h get HNO.
  if (d2.HasClass() && h.HasClass() && d.HasClass()) {
    d.SetAssignedClass(TOKEN_CLASS_HNO);
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    ParseItemList* list = TokensOf(record);
    auto dropDepst = [&] { list->RemoveLastOfClass(TOKEN_CLASS_DEPST); };
    // With severalResults at 0 the last DEPST is removed outright. Otherwise d2 must end in 丁目 and
    // the joined text must have been stored first: 12号 and 3室 become 12号3室. If storing fails, the
    // DEPST stays, since removing it would lose its text.
    if (record.severalResults == 0) {
      dropDepst();
    } else if (d2.GetText().EndsWith(Units(a, u"丁目"))) {
      UniString t(a);
      t.Assign(dp.GetText());
      t.Append(h.GetText());
      if (SetTokenTextFromEnd(ClassPredicate(TOKEN_CLASS_HNO), record, t, 0)) dropDepst();
    }
    return Outcome(record, true);
  }
  if (dp.HasClass() && h.HasClass()) {
    dp.SetAssignedClass(TOKEN_CLASS_DEPST);
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    return Outcome(record, true);
  }
  if (d.HasClass()) {
    d.SetAssignedClass(TOKEN_CLASS_DEPST);
    return Outcome(record, true);
  }
  if (h.HasClass() && h.GetMatchInfo().GetMatchingWeight() >= 3) {
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    return Outcome(record, true);
  }
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  // Last resort: h is missing or its weight is below 3, so a house number found by the wider
  // search is accepted, provided the pattern of HNO and STREET occurs in the record.
  CjkToken& hb = const_cast<CjkToken&>(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_HNO), record, 1));
  if (PatternOccurs((M(TOKEN_CLASS_HNO) && M(TOKEN_CLASS_STREET)).Node(), record, a) && hb.HasClass()) {
    hb.SetAssignedClass(TOKEN_CLASS_HNO);
    return Outcome(record, true);
  }
  SetPositionFromToken(h, record, false);
  return Outcome(record, false);
}

bool CheckHandlerCHN::CheckBuilding(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  const CjkToken& s = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_SBLDG), record);
  const Expr beforeS(a, EndsBeforeTokenPredicate(&s, 1));
  CjkToken* b = const_cast<CjkToken*>(&FindNewTokenFromEnd((C(TOKEN_CLASS_BLDG) && beforeS).Node(), record, 1));
  ParseItemList* main = GetTokenList() != nullptr ? GetTokenList() : TokensOf(record);
  if (main == nullptr) return Outcome(record, false);
  // The first BLDG2 of the main list, or index -1 when there is none; the later tests on h.token
  // cover that case.
  CjkTokenHandle h = main->GetHandle(main->IndexCount(TOKEN_CLASS_BLDG2) > 0
                                         ? main->IndexAt(TOKEN_CLASS_BLDG2, 0)
                                         : -1);
  // Releases the handle on each of the return paths below. Until then it keeps the BLDG2 token
  // usable, even after the token has been removed from the list.
  struct Held {
    CjkTokenHandle& h;
    ~Held() { h.Release(); }
  } held{h};
  if (b->HasClass() && s.HasClass()) {
    b->SetAssignedClass(TOKEN_CLASS_BLDG);
    const_cast<CjkToken&>(s).SetAssignedClass(TOKEN_CLASS_SBLDG);
    return Outcome(record, true);
  }
  // The pair was not complete, so the search is repeated for a building that does not end before
  // the sub-building.
  b = const_cast<CjkToken*>(&FindNewTokenFromEnd((C(TOKEN_CLASS_BLDG) && !beforeS).Node(), record, 0));
  const CjkToken& n = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_HNO), record, 1);
  if (!b->HasClass()) return Outcome(record, false);
  b->SetAssignedClass(TOKEN_CLASS_BLDG);
  const bool hPresent = h.token != nullptr && h.token->HasClass();
  if (hPresent) h.token->SetAssignedClass(TOKEN_CLASS_BLDG2);
  // d is the place of the first digit from the building's begin onwards. The house number's span
  // is half open: with start 4 and end 7, digits at 4, 5 and 6 belong to it and one at 7 does not.
  const std::int32_t d = record.lineText.FindDigit(b->GetMatchInfo().GetBegin());
  const bool inHno = n.HasClass() && n.GetMatchInfo().GetStart() <= d && d < n.GetMatchInfo().GetEnd();
  if (d >= 0) {
    // The digit lies behind the building, so the position stops at the building's end and the
    // number stays open to scanning.
    if (!hPresent && d > b->GetMatchInfo().GetEnd()) {
      SetPosition(b->GetMatchInfo().GetEnd(), record);
      return Outcome(record, true);
    }
    // The digit lies within the building's reach but belongs to a known house number; moving to
    // that number's end keeps it from being read twice.
    if (inHno && d <= b->GetMatchInfo().GetEnd()) {
      SetPosition(n.GetMatchInfo().GetEnd(), record);
      return Outcome(record, true);
    }
  }
  // No street is known and the second building ends in 路, so it is turned into the street. It is
  // taken off the list first and gets its new class before Append, so that the list takes it in as
  // a STREET; Share() leaves this method's own handle to be released by held.
  if (!main->HasClass(TOKEN_CLASS_STREET) && hPresent &&
      h.token->GetText().EndsWith(Units(a, u"路"))) {
    RemoveFirstToken(ClassPredicate(TOKEN_CLASS_BLDG2), record);
    h.token->SetTokenClass(TOKEN_CLASS_STREET);
    h.token->SetAssignedClass(TOKEN_CLASS_STREET);
    h.token->SetMarked(true);
    main->Append(h.Share());
  }
  return Outcome(record, true);
}

bool CheckHandlerCHN::CheckSubBuilding(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  auto Before = [a](const CjkToken& t) { return Expr(a, EndsBeforeTokenPredicate(&t, 1)); };
  const CjkToken& pc = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PC), record, 1);
  // A sub-building in suffix relation with the postal code is passed over, so digits of the code
  // are not taken for a unit.
  CjkToken& s = const_cast<CjkToken&>(GetLastTokenIf(
      (!Expr(a, SuffixRelationPredicate(GetTokenList(), &pc)) && C(TOKEN_CLASS_SBLDG)).Node(), record));
  CjkToken& b = const_cast<CjkToken&>(FindNewTokenFromEnd(
      (C(TOKEN_CLASS_BLDG) && (Expr(a, SameOffsetPredicate(&s)) || Before(s))).Node(), record, 1));
  CjkToken& b2 = const_cast<CjkToken&>(FindTokenFromEnd((C(TOKEN_CLASS_BLDG) && Before(b)).Node(), record, 2));
  const CjkToken& s2 = FindTokenFromEnd((C(TOKEN_CLASS_SBLDG) && Before(b)).Node(), record, 2);
  if (b.HasClass()) {
    b.SetAssignedClass(TOKEN_CLASS_BLDG);
    // Two buildings in a row become one text: 东区 and 3栋 give 东区3栋, stored through the same
    // predicate and last argument that found b2. If storing fails, the check falls through to the
    // single building below.
    if (b2.HasClass() && s.HasClass()) {
      UniString t(a);
      t.Assign(b2.GetText());
      t.Append(b.GetText());
      if (SetTokenTextFromEnd((C(TOKEN_CLASS_BLDG) && Before(b)).Node(), record, t, 2)) {
        b2.SetAssignedClass(TOKEN_CLASS_BLDG);
        s.SetAssignedClass(TOKEN_CLASS_SBLDG);
        return Outcome(record, true);
      }
    }
    if (s.HasClass()) {
      s.SetAssignedClass(TOKEN_CLASS_SBLDG);
      // Another sub-building stands before b, so this one gets a hyphen in front: 502 becomes
      // -502. EvaluateTokens strips the hyphen where it ends up leading the slot's text.
      if (s2.HasClass()) {
        UniString t = Units(a, u"-");
        t.Append(s.GetText());
        s.SetText(t);
      }
      return Outcome(record, true);
    }
  }
  const CjkToken& b3 = FindNewTokenFromEnd(
      (C(TOKEN_CLASS_BLDG) && Expr(a, StartsInsidePredicate(&s))).Node(), record, 1);
  // StoreTokenBefore comes first in the condition, so it runs even when there is no sub-building;
  // s is only tested once it has succeeded.
  if (StoreTokenBefore(b3, s, 0) && s.HasClass()) {
    s.SetAssignedClass(TOKEN_CLASS_SBLDG);
    return Outcome(record, true);
  }
  CjkToken& r = const_cast<CjkToken&>(FindNewTokenFromEnd((C(TOKEN_CLASS_REST) && Before(s)).Node(), record, 1));
  CjkToken& b4 = const_cast<CjkToken&>(FindNewTokenFromEnd((C(TOKEN_CLASS_BLDG) && Before(r)).Node(), record, 1));
  // A sub-building of weight 2 or more can stand without a recognised building. An unclassified
  // REST directly before it then serves as the building, unless a BLDG precedes that REST, in
  // which case both keep their own class.
  if (s.HasClass() && s.GetMatchInfo().GetMatchingWeight() >= 2) {
    if (b4.HasClass() && r.HasClass()) {
      b4.SetAssignedClass(TOKEN_CLASS_BLDG);
      r.SetAssignedClass(TOKEN_CLASS_REST);
    } else if (r.HasClass()) {
      r.SetAssignedClass(TOKEN_CLASS_BLDG);
    }
    s.SetAssignedClass(TOKEN_CLASS_SBLDG);
    return Outcome(record, true);
  }
  if (b.HasClass() && s.HasClass()) {
    s.SetAssignedClass(TOKEN_CLASS_SBLDG);
    return Outcome(record, true);
  }
  SetPositionFromToken(s, record, false);
  return Outcome(record, false);
}

// Clears away REST tokens that repeat text another token already covers, so that the attach steps
// of EvaluateTokens do not add it a second time, and then sorts out two kinds of remark by their
// wording.
bool CheckHandlerCHN::PrepareEvaluation(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto SameSpan = [a](const CjkToken& t) {
    return Expr(a, SameOffsetPredicate(&t)) && Expr(a, SameLengthPredicate(&t));
  };
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& pc = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PC), record, 1);
  const CjkToken& hn = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_HNO), record, 1);
  const CjkToken& ds = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_DEPST), record, 1);
  RemoveLastTokenIf((Expr(a, ClassPredicate(TOKEN_CLASS_REST)) &&
                     (SameSpan(pc) || (SameSpan(hn) || Expr(a, SuffixRelationPredicate(GetTokenList(), &ds)))))
                        .Node(),
                    record);
  // Looked up afresh, because the removal above may have changed which token is last.
  const CjkToken& r = GetLastTokenIf(isRest, record);
  if (SuffixRelationPredicate(GetTokenList(), &r).Test(pc)) {
    RemoveLastTokenIf(isRest, record);
  } else if (r.HasClass()) {
    // 收 marks a recipient, as in 张三收, and goes to the contact; 已核对 goes to the trash. Any other
    // REST stays for the later steps. The token is stored before it is removed, since r refers to
    // the list's own token.
    if (r.GetText().Find(Units(a, u"收"), 0) >= 0) {
      StoreToken(r, TOKEN_CLASS_CONTACT);
      RemoveLastTokenIf(isRest, record);
    } else if (r.GetText().Find(Units(a, u"已核对"), 0) >= 0) {
      StoreToken(r, TOKEN_CLASS_TRASH);
      RemoveLastTokenIf(isRest, record);
    }
  }
  return Outcome(record, true);
}

bool CheckHandlerCHN::ConvertRestToStreet(MachineRecord& record) {
  return ConvertRestToStreetWith(record, true);
}

bool CheckHandlerCHN::ConvertRestToStreetWith(MachineRecord& record, bool chinese) {
  if (chinese) return ConvertRestToStreetAs(record, RestStreetForm{TOKEN_CLASS_HNO, true, true, true});
  return ConvertRestToStreetAs(record, RestStreetForm{0, false, false, true});
}

// The steps run in a fixed order over the same tokens and their answers are ignored, so one that
// finds nothing to do does not stop the next. The method itself answers true whatever they found.
bool CheckHandlerCHN::EvaluateTokens(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto SameSpan = [a](const CjkToken& t) {
    return Expr(a, SameOffsetPredicate(&t)) && Expr(a, SameLengthPredicate(&t));
  };
  PrepareEvaluation(record);
  ResolveBuildingOverlap(record);
  AttachRestToNumbers(record);
  StreetStep(record, true);
  AttachRestToCompany(record);
  AttachRestToContact(record);
  AttachRestToSubBuilding(record);
  AttachRestToBuildings(record);
  AttachRestToStreetStep(record);
  ConvertRestStep(record);
  // A trailing REST left over: the contact, or the trash.
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& r = GetLastTokenIf(isRest, record);
  // A STREET with the same offset and length as the leftover REST already holds its text; in that
  // case the REST goes neither to the contact nor to the trash.
  const CjkToken& d =
      FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_STREET)) && SameSpan(r)).Node(), record, 1);
  const ParseItemList* list = TokensOf(record);
  const bool building = list != nullptr && list->LastOfClass(TOKEN_CLASS_BLDG).HasClass();
  // The contact is tried only when the list has no building. With a building, or when the contact
  // does not take the token, the REST falls through to the trash. It leaves the list only after
  // being stored in one of the two.
  if (r.HasClass() && !d.HasClass() && !building && StoreToken(r, TOKEN_CLASS_CONTACT)) {
    RemoveLastTokenIf(isRest, record);
    record.nextEvent = kTokenOk;
  } else if (!d.HasClass() && StoreToken(r, TOKEN_CLASS_TRASH)) {
    RemoveLastTokenIf(isRest, record);
  }
  // Done before the rules run, so that they see the house number and sub-building without a
  // leading hyphen. A missing slot is accepted and skipped.
  DropLeadingHyphen(CurrentSlot(TOKEN_CLASS_HNO));
  DropLeadingHyphen(CurrentSlot(TOKEN_CLASS_SBLDG));
  {
    EvaluationContext context(a, record);
    RunRules(context);
  }
  // Set after the block has ended the context's life, so the end event is the last thing written
  // to the record and replaces the kTokenOk a stored contact may have left.
  record.nextEvent = kEndParsing;
  return true;
}

void CheckHandlerCHN::RunRules(EvaluationContext& context) { RunEvaluationRulesCHN(context, *this); }

}  // namespace QV
