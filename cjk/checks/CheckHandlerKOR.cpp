// The Korean check handler: dispatch, the element checks, the REST merge of
// the evaluation and the evaluation command.

#include "cjk/checks/CheckHandlerKOR.h"

#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"

namespace QV {
namespace {

using CheckText::Outcome;
using CheckText::Units;

// The finders and list lookups used here hand out const references, while the checks record their
// result in the token itself, so the const is cast away in this one place.
CjkToken& Writable(const CjkToken& t) { return const_cast<CjkToken&>(t); }

// The token at the k-th entry of the class's index list (the empty token
// outside it).
const CjkToken& EntryOf(const ParseItemList& list, std::int32_t c, std::int32_t k) {
  return list.TokenAt(list.IndexAt(c, k));
}

// Space or a separator that ends the first piece of a sub-building text.
bool EndsPiece(std::uint32_t cp) {
  // 0x306E and 0x30CE are the hiragana and katakana no; the remaining values are the ordinary,
  // no-break, general punctuation, ideographic and zero-width spaces. CheckSubBuilding uses this
  // to see whether a text begins with a separator.
  return CheckText::IsHyphenLike(cp) || cp == 0x306E || cp == 0x30CE || cp == 0x20 || cp == 0xA0 ||
         (cp >= 0x2000 && cp <= 0x200B) || cp == 0x202F || cp == 0x205F || cp == 0x3000 ||
         cp == 0xFEFF;
}

}  // namespace

// A command id without a case, 40 among them, returns true and leaves nextEvent as it was. Command
// 44 runs the street check with the evaluation flag off; EvaluateTokens, reached through 78, runs
// the same check with it on.
bool CheckHandlerKOR::Dispatch(MachineRecord& record) {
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

// Works on the first two country entries of the index. A lone country passes only if the weight
// test with 3 holds, otherwise it falls through to the rejection at the end; with two, the first
// is kept and the second becomes trash.
bool CheckHandlerKOR::CheckCountry(MachineRecord& record) {
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  CjkToken& r = Writable(EntryOf(*list, TOKEN_CLASS_CNTR, 0));
  CjkToken& q = Writable(EntryOf(*list, TOKEN_CLASS_CNTR, 1));
  const MatchInfo& ri = r.GetMatchInfo();
  if (r.HasClass() && !q.HasClass() && WeightBelowPredicate(3).Test(r)) {
    // A country that does not start the text, or whose group is above 0, is accepted, but the
    // position returns to 0 so that the text before it is not passed over.
    if (ri.GetStart() > 0 || ri.GetGroup() > 0) SetPosition(0, record);
    r.SetAssignedClass(TOKEN_CLASS_CNTR);
    return Outcome(record, true);
  }
  if (r.HasClass() && q.HasClass()) {
    const MatchInfo& qi = q.GetMatchInfo();
    r.SetAssignedClass(TOKEN_CLASS_CNTR);
    q.SetAssignedClass(TOKEN_CLASS_TRASH);
    // With the first country at start 0 and the second at start 12, the position goes to where the
    // second begins. If the first starts later, as at 5 with group 0, it goes back to 0 instead.
    if ((ri.GetStart() == 0 && qi.GetStart() > 0) || ri.GetGroup() > 0) {
      SetPosition(qi.GetBegin(), record);
    } else if (ri.GetStart() > 0 || ri.GetGroup() > 0 || qi.GetGroup() > 0) {
      SetPosition(0, record);
    }
    return Outcome(record, true);
  }
  SetPosition(0, record);
  return Outcome(record, false);
}

// The country q is searched relative to the postal code r through a pointer to it, so r has to be
// found first. A weight of 3 or more is enough for acceptance; a weaker code also needs a fitting
// place in the text.
bool CheckHandlerKOR::CheckPostalCode(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  const CjkToken& c0 = EntryOf(*list, TOKEN_CLASS_CNTR, 0);
  CjkToken& r = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PC), record, 0));
  const CjkToken& q = FindTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_CNTR)) && Expr(a, EndsBeforeTokenPredicate(&r, 1))).Node(),
      record, 1);
  if (r.HasClass() && r.GetMatchInfo().GetMatchingWeight() >= 3) {
    // Text lies ahead of the country, or ahead of the code when there is no country, so the
    // position goes back to pick it up. A country at start 0 with end 4 gives position 4, which
    // keeps that country from being read again; otherwise the position is 0.
    if (q.GetMatchInfo().GetBegin() > 0 || (!q.HasClass() && r.GetMatchInfo().GetStart() > 0)) {
      const bool lead = c0.HasClass() && c0.GetMatchInfo().GetStart() == 0;
      SetPosition(lead ? c0.GetMatchInfo().GetEnd() : 0, record);
    }
    r.SetAssignedClass(TOKEN_CLASS_PC);
    return Outcome(record, true);
  }
  // A weak code passes if the country before it begins at 0, or if there is no country and the
  // match's end equals its length. The position is left alone in both cases.
  if (r.HasClass() && ((q.HasClass() && q.GetMatchInfo().GetBegin() == 0) ||
                       (!q.HasClass() && r.GetMatchInfo().GetEnd() == r.GetMatchInfo().GetLength()))) {
    r.SetAssignedClass(TOKEN_CLASS_PC);
    return Outcome(record, true);
  }
  SetPosition(0, record);
  return Outcome(record, false);
}

bool CheckHandlerKOR::CheckProvince(MachineRecord& record) {
  CjkToken& p = Writable(GetLastTokenIf(ClassPredicate(TOKEN_CLASS_PV), record));
  if (!p.HasClass()) return Outcome(record, false);
  p.SetAssignedClass(TOKEN_CLASS_PV);
  // The province is accepted at any weight, but with a weight of 2 or less the position goes back
  // to PreviousPosition. Acceptance and position are therefore independent here.
  if (p.GetMatchInfo().GetMatchingWeight() <= 2) record.Position = record.PreviousPosition;
  return Outcome(record, true);
}

bool CheckHandlerKOR::CheckLocality(MachineRecord& record) {
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  CjkToken& l = Writable(list->FirstOfClass(TOKEN_CLASS_LO));
  const CjkToken& v = list->FirstOfClass(TOKEN_CLASS_PV);
  if (!l.HasClass()) return Outcome(record, false);
  // When province and locality begin at the same offset, the position is put at the province's
  // end: if both begin at 0 and the province ends at 3, it becomes 3. The locality is still
  // assigned.
  if (v.HasClass() && l.GetMatchInfo().GetBegin() == v.GetMatchInfo().GetBegin()) {
    SetPosition(v.GetMatchInfo().GetEnd(), record);
  }
  l.SetAssignedClass(TOKEN_CLASS_LO);
  return Outcome(record, true);
}

// Three outcomes in order: a dependent locality that passes the filters is accepted, a double
// dependent locality already in the main list is accepted in its place, and otherwise the rejected
// token is taken out again.
bool CheckHandlerKOR::CheckDependentLocality(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const std::int32_t n = static_cast<std::int32_t>(record.text.GetCharLength());
  // The filter refuses a token with a digit, with a keyword coverage below 0.1, or whose length
  // ratio against the whole record text is not below 0.46. A token that fills about half of the
  // text is thus not taken for a dependent locality.
  const Expr dlo = ((Expr(a, ClassPredicate(TOKEN_CLASS_DLO)) && !Expr(a, HasDigitPredicate(nullptr))) &&
                    !Expr(a, KeywordCoverageBelowPredicate(0.1))) &&
                   Expr(a, LengthRatioBelowPredicate(n, 0.46));
  CjkToken& d = Writable(GetLastTokenIf(dlo.Node(), record));
  if (d.HasClass() && d.SetAssignedClass(TOKEN_CLASS_DLO)) return Outcome(record, true);
  // The handler's own token list has priority and the record's list is the fallback, so the search
  // can succeed on a token that this record does not hold.
  const ParseItemList* main = GetTokenList() != nullptr ? GetTokenList() : TokensOf(record);
  if (main != nullptr && main->HasClass(TOKEN_CLASS_DDLO)) {
    Writable(main->FirstOfClass(TOKEN_CLASS_DDLO)).SetAssignedClass(TOKEN_CLASS_DDLO);
    return Outcome(record, true);
  }
  // The token was found but failed the filters or could not be assigned. It is removed and the
  // position restored together, so that its text can be read as something else; doing just one
  // would lose the text or leave a token for text read twice.
  if (GetLastTokenIf(ClassPredicate(TOKEN_CLASS_DLO), record).HasClass()) {
    ParseItemList* list = TokensOf(record);
    list->RemoveAt(list->Count() - 1);
    record.Position = record.PreviousPosition;
  }
  return Outcome(record, false);
}

// The candidate must not end before the house number h, so h is looked up first. The result of
// storing the token is the outcome, and a token that cannot be stored is rejected.
bool CheckHandlerKOR::CheckDoubleDependentLocality(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const CjkToken& h = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_HNO), record);
  const CjkToken& t = FindNewTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_DDLO)) && !Expr(a, EndsBeforeTokenPredicate(&h, 1))).Node(),
      record, 0);
  return Outcome(record, StoreToken(t, 0));
}

// Looks up the last street and dependent street, then their predecessors by pointers to those
// tokens, so the order of the lookups matters. The readings are tried from the most specific to a
// plain street, and many of the conditions store tokens as they are tested.
bool CheckHandlerKOR::CheckStreet(MachineRecord& record, bool evaluation) {
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  auto Before = [a](const CjkToken& t) { return Expr(a, EndsBeforeTokenPredicate(&t, 1)); };
  CjkToken& s = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_STREET), record, 0));
  const CjkToken& d = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_DEPST), record, 0);
  const CjkToken& s2 = FindTokenFromEnd((C(TOKEN_CLASS_STREET) && Before(s)).Node(), record, 1);
  const CjkToken& d2 = FindTokenFromEnd((C(TOKEN_CLASS_DEPST) && Before(d)).Node(), record, 1);
  const CjkToken& dd = FindTokenFromEnd((C(TOKEN_CLASS_DDLO) && Before(s)).Node(), record, 1);
  const CjkToken& sb = FindTokenFromEnd((C(TOKEN_CLASS_SBLDG) && Before(s)).Node(), record, 1);
  const CjkToken& b = FindTokenFromEnd((C(TOKEN_CLASS_BLDG) && Before(sb)).Node(), record, 1);
  // Two dependent streets and no DDLO token before the street: the street moves to the DDLO slot
  // and the earlier dependent street becomes the street. If that one is a single character, such
  // as 7, the later one is appended to the street; if longer, or if the append fails, it is stored
  // separately.
  if (!dd.HasClass() && d2.HasClass() && d.HasClass() && AppendToken(s, TOKEN_CLASS_DDLO)) {
    const bool stored = StoreToken(d2, TOKEN_CLASS_STREET);
    if (stored && ((d2.GetText().GetCharLength() == 1 && AppendToken(d, TOKEN_CLASS_STREET)) ||
                   StoreToken(d, 0))) {
      // Both tokens have been put into slots by now, so their class leaves the list and later
      // steps do not find them a second time.
      if (ParseItemList* list = TokensOf(record)) list->RemoveClass(TOKEN_CLASS_DEPST);
    }
    Outcome(record, true);
    return stored;
  }
  // Four readings: two streets, two dependent streets, one of each, or a dependent street alone.
  // Each operand stores or appends as it is evaluated and nothing here undoes it when a later
  // operand fails, so changing the order changes what the slots hold, not just which reading wins.
  if ((s2.HasClass() && StoreToken(s2, 0) && AppendToken(s, 0) && StoreToken(d, 0)) ||
      (d2.HasClass() && StoreToken(d2, 0) && AppendToken(d, 0) && StoreToken(s, 0)) ||
      (s.HasClass() && d.HasClass() && StoreToken(s, 0) && StoreToken(d, 0)) || StoreToken(d, 0)) {
    return Outcome(record, true);
  }
  // Outside the evaluation, a lone street that matched no length rewinds the position but is not
  // rejected: control goes on to the assignment below. During the evaluation the rewind is skipped
  // and the weight decides whether the token is stored.
  if (!evaluation && s.HasClass() && !d.HasClass() && s.GetMatchInfo().GetMatchedLength() == 0) {
    record.Position = record.PreviousPosition;
  } else if (s.HasClass() && !d.HasClass() && s.GetMatchInfo().GetMatchingWeight() >= 2 &&
             StoreToken(s, 0)) {
    if (b.HasClass() && sb.HasClass()) StoreTokenPair(b, sb, 0, 0);
    return Outcome(record, true);
  }
  // Reached after the rewind, with a street of weight below 2, or after a failed store. The street
  // is still assigned, so from here the check rejects only when there is no street.
  if (s.HasClass()) {
    s.SetAssignedClass(TOKEN_CLASS_STREET);
    return Outcome(record, true);
  }
  return Outcome(record, false);
}

// A chain of cases where each relies on the ones before it having failed. The predicates keep
// pointers to s, d and h, so those tokens must be found before the searches that compare against
// them.
bool CheckHandlerKOR::CheckHouseNumber(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  auto Before = [a](const CjkToken& t) { return Expr(a, EndsBeforeTokenPredicate(&t, 1)); };
  auto SameSpan = [a](const CjkToken& t) {
    return Expr(a, SameOffsetPredicate(&t)) && Expr(a, SameLengthPredicate(&t));
  };
  CjkToken& s = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_STREET), record, 1));
  CjkToken& d = Writable(FindNewTokenFromEnd(ClassPredicate(TOKEN_CLASS_DEPST), record, 0));
  // A house number with the same offset and length as the street or dependent street: one stretch
  // of text read in two ways. Its presence blocks the simple acceptance below and leads to the
  // cases that look at the neighbours.
  CjkToken& dup = Writable(
      FindNewTokenFromEnd((C(TOKEN_CLASS_HNO) && (SameSpan(s) || SameSpan(d))).Node(), record, 0));
  CjkToken& h = Writable(GetLastTokenIf(ClassPredicate(TOKEN_CLASS_HNO), record));
  const CjkToken& sd = FindNewTokenFromEnd(
      ((C(TOKEN_CLASS_STREET) || C(TOKEN_CLASS_DDLO)) && Before(h)).Node(), record, 1);
  CjkToken& dh = Writable(FindNewTokenFromEnd((C(TOKEN_CLASS_DEPST) && Before(h)).Node(), record, 0));
  const CjkToken& s0 = FindNewTokenFromEnd((C(TOKEN_CLASS_STREET) && Before(s)).Node(), record, 2);
  const CjkToken& d0 = FindNewTokenFromEnd((C(TOKEN_CLASS_DEPST) && Before(d)).Node(), record, 2);
  if (!dup.HasClass() && h.HasClass()) {
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    return Outcome(record, true);
  }
  // If h is present here, dup is too, because h without dup was accepted above. Both streets are
  // appended before h is tested, so that text stays in the slot even when the case does not apply.
  if (s0.HasClass() && AppendToken(s0, 0) && AppendToken(s, 0) && h.HasClass()) {
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    d.SetAssignedClass(TOKEN_CLASS_DEPST);
    // The token before the house number was read as DDLO. Its slot is cleared because two streets
    // have been accepted for this address.
    if (sd.IsClass(TOKEN_CLASS_DDLO)) ClearTokenSlot(sd, 0);
    return Outcome(record, true);
  }
  if (s.HasClass() && h.HasClass()) {
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    return Outcome(record, true);
  }
  // A street with a dependent street is accepted without any house number, so success from this
  // method does not mean that one was assigned.
  if (s.HasClass() && d.HasClass() && !h.HasClass()) {
    s.SetAssignedClass(TOKEN_CLASS_STREET);
    d.SetAssignedClass(TOKEN_CLASS_DEPST);
    return Outcome(record, true);
  }
  if (KeywordCoverageBelowPredicate(0.2).Test(s) && WeightBelowPredicate(3).Test(s)) {
    SetPositionFromToken(s, record, false);
    return Outcome(record, true);
  }
  // Here h and d are both absent, since a street with either was handled above. The duplicate
  // reading is what supplies the house number, and it keeps the same span as the street.
  if (s.HasClass() && dup.HasClass()) {
    s.SetAssignedClass(TOKEN_CLASS_STREET);
    dup.SetAssignedClass(TOKEN_CLASS_HNO);
    d.SetAssignedClass(TOKEN_CLASS_DEPST);
    return Outcome(record, true);
  }
  // From here on a street s cannot occur together with h or d. Two dependent streets take the
  // place of the street, and the last one is assigned along with the house number.
  if (d0.HasClass() && h.HasClass() && d.HasClass()) {
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    d.SetAssignedClass(TOKEN_CLASS_DEPST);
    return Outcome(record, true);
  }
  if (dh.HasClass() && (h.HasClass() || d.HasClass())) {
    dh.SetAssignedClass(TOKEN_CLASS_DEPST);
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    d.SetAssignedClass(TOKEN_CLASS_DEPST);
    return Outcome(record, true);
  }
  // A house number without support from a street passes on its own weight, 3 or more. A weaker one
  // needs the pattern of house number and street below.
  if (h.HasClass() && h.GetMatchInfo().GetMatchingWeight() >= 3) {
    h.SetAssignedClass(TOKEN_CLASS_HNO);
    return Outcome(record, true);
  }
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  CjkToken& hb = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_HNO), record, 1));
  if (PatternOccurs((M(TOKEN_CLASS_HNO) && M(TOKEN_CLASS_STREET)).Node(), record, a) && hb.HasClass()) {
    hb.SetAssignedClass(TOKEN_CLASS_HNO);
    return Outcome(record, true);
  }
  SetPositionFromToken(h, record, false);
  return Outcome(record, false);
}

// First tries a building that ends before the sub-building, where all building parts are assigned
// together. Failing that, it searches for a building that does not end before it and checks
// whether the building's digits belong to the house number.
bool CheckHandlerKOR::CheckBuilding(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  CjkToken& q = Writable(GetLastTokenIf(ClassPredicate(TOKEN_CLASS_SBLDG), record));
  const Expr bldg(a, ClassPredicate(TOKEN_CLASS_BLDG));
  const Expr beforeQ(a, EndsBeforeTokenPredicate(&q, 1));
  CjkToken* b = &Writable(FindNewTokenFromEnd((bldg && beforeQ).Node(), record, 1));
  CjkToken& b2 = Writable(list->LastOfClass(TOKEN_CLASS_BLDG2));
  CjkToken& b3 = Writable(list->LastOfClass(TOKEN_CLASS_BLDG3));
  if (b->HasClass() && q.HasClass()) {
    b->SetAssignedClass(TOKEN_CLASS_BLDG);
    q.SetAssignedClass(TOKEN_CLASS_SBLDG);
    b2.SetAssignedClass(TOKEN_CLASS_BLDG2);
    b3.SetAssignedClass(TOKEN_CLASS_BLDG3);
    return Outcome(record, true);
  }
  b = &Writable(FindNewTokenFromEnd((bldg && !beforeQ).Node(), record, 0));
  const CjkToken& h = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_HNO), record, 1);
  // The first digit at or after the building's beginning, negative if there is none. The range
  // test that follows includes the house number's start and excludes its end.
  const std::int32_t g = record.text.FindDigit(b->GetMatchInfo().GetBegin());
  if (h.HasClass() && h.GetMatchInfo().GetStart() <= g && g < h.GetMatchInfo().GetEnd()) {
    if (!b->HasClass()) return Outcome(record, false);
    b->SetAssignedClass(TOKEN_CLASS_BLDG);
    // The building reaches the digit that belongs to the house number, so the position is put
    // behind that number. For a house number from 5 to 8 and a building from 3 to 6, the digit at
    // 5 lies in both and the position becomes 8.
    if (g >= 0 && b->GetMatchInfo().GetEnd() >= g) SetPosition(h.GetMatchInfo().GetEnd(), record);
  } else if (b->HasClass()) {
    b->SetAssignedClass(TOKEN_CLASS_BLDG);
  } else {
    return Outcome(record, false);
  }
  return Outcome(record, true);
}

// Tries a numeric building with a separated sub-building, then joined or paired buildings, then a
// building inside the sub-building, then REST text as the building. If none fits, pieces of the
// postal code that were read as building parts are cleaned out before the rejection.
bool CheckHandlerKOR::CheckSubBuilding(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  auto Before = [a](const CjkToken& t) { return Expr(a, EndsBeforeTokenPredicate(&t, 1)); };
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  const CjkToken& p = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PC), record, 1);
  // A sub-building in suffix relation to the postal code is left out, so sb can be missing
  // although the list has a token of that class. The cleanup near the end depends on this
  // difference.
  CjkToken& sb = Writable(GetLastTokenIf(
      (C(TOKEN_CLASS_SBLDG) && !Expr(a, SuffixRelationPredicate(GetTokenList(), &p))).Node(), record));
  CjkToken& b = Writable(FindNewTokenFromEnd(
      (C(TOKEN_CLASS_BLDG) && (Expr(a, SameOffsetPredicate(&sb)) || Before(sb))).Node(), record, 1));
  CjkToken& b2 = Writable(FindTokenFromEnd((C(TOKEN_CLASS_BLDG) && Before(b)).Node(), record, 2));
  CjkToken& sb2 = Writable(FindTokenFromEnd((C(TOKEN_CLASS_SBLDG) && Before(b)).Node(), record, 2));
  ParseItemList* main = GetTokenList() != nullptr ? GetTokenList() : TokensOf(record);
  if (main == nullptr) return Outcome(record, false);
  if (sb.HasClass() &&
      PatternOccurs((M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_SBLDG)).Node(), record, a)) {
    CjkToken& f = Writable(main->FirstOfClass(TOKEN_CLASS_BLDG));
    const UniString& text = sb.GetText();
    std::int32_t i = 0;
    while (i < static_cast<std::int32_t>(text.GetCharLength()) && !EndsPiece(text.CodePointAt(i))) ++i;
    // Zero means that the text begins with a separator, or is empty, which the second test
    // excludes. With building 101 and sub-building -502, the building gets the second text 101동
    // and is marked, while its first text stays 101.
    if (i == 0 && !text.IsEmpty() && f.HasClass() && f.GetText().IsAllDigits()) {
      UniString second(a);
      second.Assign(f.GetText());
      second.Append(Units(a, u"동"));
      f.SetSecondText(second);
      f.SetMarked(true);
      return Outcome(record, true);
    }
  }
  bool accepted = false;
  if (b.HasClass()) {
    if (b2.HasClass() && sb.HasClass()) {
      UniString joined(a);
      joined.Assign(b2.GetText());
      joined.Append(b.GetText());
      // The predicate finds the building before b, and the joined text, b2 followed by b, is
      // written there. If no token takes the text, nothing is assigned and the search goes on
      // below.
      if (SetTokenTextFromEnd((C(TOKEN_CLASS_BLDG) && Before(b)).Node(), record, joined, 2)) {
        if (b2.GetAssignedClass() == 0) b2.SetAssignedClass(TOKEN_CLASS_BLDG);
        b.SetAssignedClass(TOKEN_CLASS_BLDG);
        sb.SetAssignedClass(TOKEN_CLASS_SBLDG);
        return Outcome(record, true);
      }
    } else if (sb.HasClass()) {
      b.SetAssignedClass(TOKEN_CLASS_BLDG);
      sb2.SetAssignedClass(TOKEN_CLASS_SBLDG);
      sb.SetAssignedClass(TOKEN_CLASS_SBLDG);
      return Outcome(record, true);
    }
  } else if (b2.HasClass()) {
    b2.SetAssignedClass(TOKEN_CLASS_BLDG);
    return Outcome(record, true);
  }
  CjkToken& g = Writable(FindNewTokenFromEnd(
      (C(TOKEN_CLASS_BLDG) && Expr(a, StartsInsidePredicate(&sb))).Node(), record, 1));
  if (g.HasClass() && sb.HasClass() && StoreTokenBefore(g, sb, 0)) {
    // Storing may already have given the building an assigned class, so only a class of 0 is
    // replaced.
    if (g.GetAssignedClass() == 0) g.SetAssignedClass(TOKEN_CLASS_BLDG);
    accepted = true;
  } else {
    CjkToken& r = Writable(FindNewTokenFromEnd((C(TOKEN_CLASS_REST) && Before(sb)).Node(), record, 1));
    CjkToken& g2 = Writable(FindNewTokenFromEnd((C(TOKEN_CLASS_BLDG) && Before(r)).Node(), record, 1));
    ParseItemList* list = TokensOf(record);
    if (sb.HasClass() && sb.GetMatchInfo().GetMatchingWeight() >= 2 && r.HasClass()) {
      if (g2.HasClass()) {
        // The REST text lies between a building and the sub-building and is taken as the rest of
        // the building's name. The move empties the REST token, which is why it is removed right
        // after.
        r.MoveAllTo(g2);
        list->RemoveLastOfClass(TOKEN_CLASS_REST);
      } else {
        // The REST token is held while it leaves the list and comes back.
        const std::int32_t n = list->IndexCount(TOKEN_CLASS_REST);
        CjkTokenHandle held = list->GetHandle(n > 0 ? list->IndexAt(TOKEN_CLASS_REST, n - 1) : -1);
        // The removal searches by the class REST, so it has to come before the class is changed.
        // The token then returns at the end of the list, behind the sub-building, and not at its
        // old place.
        RemoveLastTokenIf(ClassPredicate(TOKEN_CLASS_REST), record);
        held.token->SetTokenClass(TOKEN_CLASS_BLDG);
        held.token->SetAssignedClass(TOKEN_CLASS_BLDG);
        TokensOf(record)->Append(held);
      }
      accepted = true;
    } else if (sb.HasClass() && sb.GetMatchInfo().GetMatchingWeight() >= 2) {
      accepted = true;
    } else {
      const CjkToken& h = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_SBLDG), record, 0);
      // A sub-building exists but was left out above for its relation to the postal code. This
      // block only tidies the main list; the check still ends in a rejection.
      if (!sb.HasClass() && h.HasClass()) {
        const CjkToken& o = main->FirstOfClass(TOKEN_CLASS_PC);
        const CjkToken& m = main->FirstOfClass(TOKEN_CLASS_BLDG);
        const std::int32_t lastS = main->IndexAt(TOKEN_CLASS_SBLDG, main->IndexCount(TOKEN_CLASS_SBLDG) - 1);
        const std::int32_t lastB = main->IndexAt(TOKEN_CLASS_BLDG, main->IndexCount(TOKEN_CLASS_BLDG) - 1);
        if (CheckText::SameText(o.GetText(), h.GetText()) && o.GetText().GetCharLength() > 4) {
          main->RemoveAt(lastS);
        } else if (m.HasClass() && m.GetMatchInfo().GetEnd() != 0 && h.GetMatchInfo().GetBegin() != 0 &&
                   o.GetText().EndsWith(h.GetText()) && o.GetText().GetCharLength() > 4 &&
                   o.GetText().StartsWith(m.GetText())) {
          // Both by the indexes taken before either removal: the higher
          // one first, so the lower stays valid.
          main->RemoveAt(lastS > lastB ? lastS : lastB);
          main->RemoveAt(lastS > lastB ? lastB : lastS);
        }
      }
      SetPositionFromToken(sb, record, false);
      return Outcome(record, false);
    }
  }
  if (accepted) sb.SetAssignedClass(TOKEN_CLASS_SBLDG);
  return Outcome(record, true);
}

// All three parts must occur as a pattern before anything is looked up, which also means the list
// can be used without a null test. The weight of the description alone, 3 or more, then decides
// for all three; a weaker one sets the position and rejects.
bool CheckHandlerKOR::CheckDeliveryService(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  if (!PatternOccurs((M(TOKEN_CLASS_DEL_SERVICE) && M(TOKEN_CLASS_POBOX_DESC) && M(TOKEN_CLASS_POBOX_NO))
                         .Node(),
                     record, a)) {
    return Outcome(record, false);
  }
  const ParseItemList* list = TokensOf(record);
  CjkToken& ds = Writable(list->FirstOfClass(TOKEN_CLASS_DEL_SERVICE));
  CjkToken& pn = Writable(list->FirstOfClass(TOKEN_CLASS_POBOX_NO));
  CjkToken& pd = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_POBOX_DESC), record, 0));
  if (pd.HasClass() && pd.GetMatchInfo().GetMatchingWeight() >= 3) {
    ds.SetAssignedClass(TOKEN_CLASS_DEL_SERVICE);
    pd.SetAssignedClass(TOKEN_CLASS_POBOX_DESC);
    pn.SetAssignedClass(TOKEN_CLASS_POBOX_NO);
    return Outcome(record, true);
  }
  SetPositionFromToken(pd, record, false);
  return Outcome(record, false);
}

bool CheckHandlerKOR::CheckCompany(MachineRecord& record) {
  CjkToken& q = Writable(FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_CMP), record, 0));
  // A match in one piece is accepted only if keywords cover less than 0.34 of it; with two or more
  // pieces the coverage does not matter. A single piece with coverage 0.5 is therefore rejected.
  if (q.HasClass() &&
      (KeywordCoverageBelowPredicate(0.34).Test(q) || q.GetMatchInfo().GetPieceCount() > 1)) {
    q.SetAssignedClass(TOKEN_CLASS_CMP);
    return Outcome(record, true);
  }
  SetPositionFromToken(q, record, false);
  return Outcome(record, false);
}

bool CheckHandlerKOR::CheckContact(MachineRecord& record) {
  const CjkToken& q = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_CONTACT), record, 0);
  // Rejected when keywords cover 0.4 or more and the weight is below 3: coverage 0.5 with weight 2
  // fails, while with weight 3 it goes on to the store. A missing token also goes on, and there
  // the store's result decides.
  if (q.HasClass() && !KeywordCoverageBelowPredicate(0.4).Test(q) &&
      q.GetMatchInfo().GetMatchingWeight() < 3) {
    SetPositionFromToken(q, record, false);
    return Outcome(record, false);
  }
  if (StoreToken(q, 0)) return Outcome(record, true);
  SetPositionFromToken(q, record, false);
  return Outcome(record, false);
}

// Finds a home for the last REST token: digits go to the sub-building, other text to whichever of
// building and sub-building exists, and with both or neither the token itself becomes a building.
// Only building parts that end before the REST token count.
bool CheckHandlerKOR::AttachRestToSubBuilding(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  CjkToken& t = Writable(FindTokenFromEnd(isRest, record, 0));
  const Expr beforeT(a, EndsBeforeTokenPredicate(&t, 1));
  CjkToken& sb = Writable(
      FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_SBLDG)) && beforeT).Node(), record, 1));
  const UniString space = Units(a, u" ");
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  // Digits prefer the sub-building even when a building is present too. The space is put in before
  // the move, so sub-building B and REST 12 give B 12.
  if (t.HasClass() && sb.HasClass() && t.GetText().IsAllDigits()) {
    UniString joined(a);
    joined.Assign(sb.GetText());
    joined.Append(space);
    sb.SetText(joined);
    t.MoveAllTo(sb);
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  CjkToken& b = Writable(
      FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_BLDG)) && beforeT).Node(), record, 1));
  if (!t.HasClass()) return Outcome(record, false);
  // True when exactly one of the two exists. The text joins a building without a space and a
  // sub-building with one, and an empty REST adds no trailing space.
  if (b.HasClass() != sb.HasClass()) {
    if (b.HasClass()) {
      t.MoveAllTo(b);
    } else {
      if (!t.GetText().IsEmpty()) {
        UniString joined(a);
        joined.Assign(sb.GetText());
        joined.Append(space);
        sb.SetText(joined);
      }
      t.MoveAllTo(sb);
    }
    list->RemoveLastOfClass(TOKEN_CLASS_REST);
    return Outcome(record, true);
  }
  const std::int32_t n = list->IndexCount(TOKEN_CLASS_REST);
  CjkTokenHandle held = list->GetHandle(n > 0 ? list->IndexAt(TOKEN_CLASS_REST, n - 1) : -1);
  // The class changes only after the removal, which searches for REST. The handle keeps the token
  // alive in between and is released here only on the branch that does not append it.
  if (held.token->HasClass()) {
    RemoveLastTokenIf(isRest, record);
    held.token->SetTokenClass(TOKEN_CLASS_BLDG);
    held.token->SetAssignedClass(TOKEN_CLASS_BLDG);
    TokensOf(record)->Append(held);
  } else {
    held.Release();
  }
  return Outcome(record, true);
}

// Removes a REST token that repeats text another element already holds, then looks at the REST
// token left over: a strong one becomes trash, and a weaker one loses a postal code at its end.
bool CheckHandlerKOR::DropTrailingDuplicates(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto SameSpan = [a](const CjkToken& t) {
    return Expr(a, SameOffsetPredicate(&t)) && Expr(a, SameLengthPredicate(&t));
  };
  const CjkToken& p = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PC), record, 1);
  const CjkToken& h = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_HNO), record, 1);
  const CjkToken& d = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_DEPST), record, 1);
  const CjkToken& c = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_CNTR), record, 1);
  const Expr sameStartAndLength = Expr(a, SameStartPredicate(&c)) && Expr(a, SameLengthPredicate(&c));
  RemoveLastTokenIf((Expr(a, ClassPredicate(TOKEN_CLASS_REST)) &&
                     (((SameSpan(p) || SameSpan(h)) || Expr(a, SuffixRelationPredicate(GetTokenList(), &d))) ||
                      sameStartAndLength))
                        .Node(),
                    record);
  // Looked up after the removal, so this is a REST token that was not a duplicate.
  CjkToken& l = Writable(GetLastTokenIf(ClassPredicate(TOKEN_CLASS_REST), record));
  if (l.HasClass() && l.GetMatchInfo().GetMatchingWeight() >= 3) {
    l.SetAssignedClass(TOKEN_CLASS_TRASH);
  } else if (l.HasClass() && SuffixRelationPredicate(GetTokenList(), &l).Test(p) &&
             l.GetMatchInfo().GetLength() >= p.GetMatchInfo().GetLength() &&
             l.GetText().EndsWith(p.GetText())) {
    UniString cut(a);
    cut.Assign(l.GetText());
    // Keeps what stands before the postal code. For 서울 12345 with code 12345, 8 minus 5 leaves 3
    // characters, the last of them a space, which the trimming below takes off. Wide spaces need
    // the full trim.
    cut.Truncate(static_cast<std::int32_t>(l.GetText().GetCharLength() - p.GetText().GetCharLength()));
    if ((cut.GetClassFlags() & CC_SPACE) != 0) {
      if ((cut.GetClassFlags() & CC_WIDE_SPACE) != 0) {
        cut.TrimFull();
      } else {
        cut.TrimSimple();
      }
    }
    l.SetText(cut);
  }
  return Outcome(record, true);
}

// The order matters: duplicates go first so that they are not attached to an element, then REST
// text is offered to one kind of element after another, and only what is left becomes contact or
// trash. The results of these steps are ignored; the element rules run last on the filled slots.
bool CheckHandlerKOR::EvaluateTokens(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  DropTrailingDuplicates(record);
  ResolveBuildingOverlap(record);
  AttachRestToNumbers(record);
  CheckStreet(record, true);
  AttachRestToCompany(record);
  AttachRestToContact(record);
  AttachRestToSubBuilding(record);
  AttachRestToBuildings(record);
  AttachRestToStreet(record);
  ConvertRestToStreet(record);
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& q = GetLastTokenIf(isRest, record);
  const CjkToken& s = FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_STREET)) &&
                                        (Expr(a, SameOffsetPredicate(&q)) && Expr(a, SameLengthPredicate(&q))))
                                           .Node(),
                                       record, 1);
  // The leftover REST becomes the contact only if it is not trash already, no street covers the
  // same span and the building slot is empty. If a street has the same span, neither branch runs,
  // because its text is already in use.
  if (q.HasClass() && q.GetAssignedClass() != TOKEN_CLASS_TRASH && !s.HasClass() &&
      IsSlotEmpty(TOKEN_CLASS_BLDG) && StoreToken(q, TOKEN_CLASS_CONTACT)) {
    RemoveLastTokenIf(isRest, record);
    record.nextEvent = kTokenOk;
  } else if (!s.HasClass()) {
    StoreToken(q, TOKEN_CLASS_TRASH);
  }
  // Done after the attaching steps, which can still change the elements, and before the rules,
  // which then see the numbers without a leading hyphen.
  if (CjkElementSlot* hno = CurrentSlot(TOKEN_CLASS_HNO)) CheckText::DropLeadingHyphen(hno->text);
  if (CjkElementSlot* sbldg = CurrentSlot(TOKEN_CLASS_SBLDG)) CheckText::DropLeadingHyphen(sbldg->text);
  {
    EvaluationContext context(a, record);
    EvaluateTokensKOR(context, *this);
  }
  // Replaces the event that the single steps wrote on the way, so the evaluation ends the parse
  // and returns true even if one of them reported an error.
  record.nextEvent = kEndParsing;
  return true;
}

}  // namespace QV
