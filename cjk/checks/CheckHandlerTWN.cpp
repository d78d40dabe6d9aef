// The Taiwanese check handler: dispatch, the element checks, the evaluation
// command with its pre-step and the alternative results.

#include "cjk/checks/CheckHandlerTWN.h"

#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/NumeralHelpers.h"
#include "text/tables/HanziWordDictionary.h"

namespace QV {
namespace {

using CheckText::Outcome;
using CheckText::SameText;

// A search that finds nothing hands back the list's token at index -1, which has no class. Testing
// the class first makes such a token fail whatever w is.
bool WeightAtLeast(const CjkToken& t, std::int32_t w) {
  return t.HasClass() && t.GetMatchInfo().GetMatchingWeight() >= w;
}

// Both texts non-empty and the one of the larger match length ends with
// the other.
bool SuffixEither(const CjkToken& t, const CjkToken& r) {
  // The class and text tests come first so that a missed search or a token without text matches
  // nothing.
  if (!t.HasClass() || !r.HasClass() || t.GetText().IsEmpty() || r.GetText().IsEmpty()) {
    return false;
  }
  // The match lengths decide which text must be the longer one. With lengths 5 and 2, t has to end
  // in r's text; on equal lengths r has to end in t's.
  const bool tLonger = t.GetMatchInfo().GetLength() > r.GetMatchInfo().GetLength();
  return tLonger ? t.GetText().EndsWith(r.GetText()) : r.GetText().EndsWith(t.GetText());
}

// Compares places in the line, not texts or classes, so two readings of the same characters under
// different classes count as the same span.
bool SameSpan(const CjkToken& t, const CjkToken& r) {
  return t.HasClass() && r.HasClass() &&
         t.GetMatchInfo().GetBegin() == r.GetMatchInfo().GetBegin() &&
         t.GetMatchInfo().GetLength() == r.GetMatchInfo().GetLength();
}

// Removes the last item whatever its class, so the caller must already know that it is the one to
// drop. A missing or empty list is left alone.
void RemoveLastItem(MachineRecord& record) {
  ParseItemList* list = CheckHandler::TokensOf(record);
  if (list != nullptr && list->Count() != 0) list->RemoveAt(list->Count() - 1);
}

void RemoveLastIfRest(MachineRecord& record) {
  CheckHandler::RemoveLastTokenIf(ClassPredicate(TOKEN_CLASS_REST), record);
}

}  // namespace

// An id is counted before its check runs, so the count includes rejected tokens. The answer is the
// check's own, and apart from the evaluation it goes together with the event that Outcome leaves
// in the record.
bool CheckHandlerTWN::Dispatch(MachineRecord& record) {
  switch (record.commandId) {
    case 37: CountDispatch(); return CheckCountry(record);
    case 38: CountDispatch(); return CheckPostalCode(record);
    case 39: CountDispatch(); return CheckProvince(record);
    case 41: CountDispatch(); return CheckLocality(record);
    case 42: CountDispatch(); return CheckDependentLocality(record);
    case 43: CountDispatch(); return CheckDoubleDependentLocality(record);
    // A false second argument makes the check reject a lone street whose matched length is 0.
    case 44: CountDispatch(); return CheckStreet(record, false);
    case 45: CountDispatch(); return CheckHouseNumber(record);
    case 46: CountDispatch(); return CheckBuilding(record);
    case 47: CountDispatch(); return CheckSubBuilding(record);
    case 48: CountDispatch(); return CheckDeliveryService(record);
    case 49: CountDispatch(); return CheckCompany(record);
    case 50: CountDispatch(); return CheckContact(record);
    case 78: CountDispatch(); return EvaluateTokens(record);
    default: return true;
  }
}

// A country token beginning the line is accepted where it stands; one ending
// the line is accepted and the scanners go back to it; any other is
// rejected. Accepted, it is read as the block (DDLO).
bool CheckHandlerTWN::CheckCountry(MachineRecord& record) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  // The list hands out const tokens, but an accepted country has its class reassigned in the list
  // itself, hence the cast. Nothing is written to a result slot by this check.
  CjkToken& t = const_cast<CjkToken&>(list->FirstOfClass(TOKEN_CLASS_CNTR));
  const std::int32_t line = static_cast<std::int32_t>(record.lineText.GetCharLength());
  auto assign = [&t] {
    if (!t.GetText().IsEmpty()) t.SetAssignedClass(TOKEN_CLASS_DDLO);
  };
  // The country stands at the front, so nothing lies before it to go back for and the position is
  // kept.
  if (t.HasClass() && t.GetMatchInfo().GetStart() == 0) {
    assign();
    return Outcome(record, true);
  }
  // The end offset is one past the last character, so it equals the line length for a closing
  // token. In a line of 10 characters a country at 8 to 10 is accepted and the position moves to
  // 8.
  if (t.HasClass() && t.GetMatchInfo().GetEnd() == line) {
    assign();
    SetPositionFromToken(t, record, false);
    return Outcome(record, true);
  }
  // Without a country token this call changes nothing, and the check fails with the position as it
  // was.
  SetPositionFromToken(t, record, false);
  return Outcome(record, false);
}

bool CheckHandlerTWN::CheckPostalCode(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  // The code may be the last token, so the search starts at the end. The country search skips the
  // last item and asks for a token that ends before the code.
  const CjkToken& pc = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PC), record, 0);
  const CjkToken& cn = FindTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_CNTR)) && Expr(a, EndsBeforeTokenPredicate(&pc, 1))).Node(),
      record, 1);
  const MatchInfo& p = pc.GetMatchInfo();
  // A weight of 3 or more is enough wherever the code stands; weaker codes must also pass the
  // place test further down. The class 0 given to StoreToken means the token's own class.
  if (WeightAtLeast(pc, 3) && StoreToken(pc, 0)) {
    // Text in front of the country, or of the code when there is no country, sends the position
    // back to 0. A country at 0 to 2 followed by a code at 2 to 5 keeps the position, although the
    // code itself starts at 2.
    if ((cn.HasClass() && cn.GetMatchInfo().GetBegin() > 0) ||
        (!cn.HasClass() && p.GetStart() > 0)) {
      SetPosition(0, record);
    }
    return Outcome(record, true);
  }
  if (pc.HasClass()) {
    // A code beginning the line ends at its own length.
    const bool misplaced = cn.HasClass() ? cn.GetMatchInfo().GetBegin() != 0
                                         : p.GetEnd() != p.GetLength();
    if (!misplaced && StoreToken(pc, 0)) return Outcome(record, true);
  }
  // Reached without a code as well as with a misplaced one; both put the position back to the
  // start of the line.
  SetPosition(0, record);
  return Outcome(record, false);
}

// A province the Chinese word dictionary knows as word class 2 is stored; a
// three-character name ending in 省 passes unstored.
bool CheckHandlerTWN::CheckProvince(MachineRecord& record) {
  const CjkToken& pv = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_PV), record);
  if (pv.HasClass()) {
    // The lookup starts at offset 0 and reports length 0 when no word fits, in which case the
    // entry must not be used. The length is not compared with the name, so a known word at its
    // front decides the class.
    std::uint32_t length = 0, entry = 0;
    FindLongestHanziWord(pv.GetText(), 0, length, entry);
    const std::uint32_t wordClass =
        length != 0 ? HanziWordDictionary::Builtin().WordClass(entry) : 0;
    if (wordClass == 2 && StoreToken(pv, 0)) return Outcome(record, true);
    // 台灣省 has three characters and 省 at index 2, so it is accepted even when the dictionary does
    // not give class 2. The province slot is left as it was.
    if (pv.GetText().GetCharLength() == 3 && pv.GetText().CodePointAt(2) == 0x7701) {  // 省
      return Outcome(record, true);
    }
    SetPosition(pv.GetMatchInfo().GetBegin(), record);
  }
  SetPositionFromToken(pv, record, false);
  return Outcome(record, false);
}

// The last token a locality: it is the locality, and a locality before it
// goes to the trash.
bool CheckHandlerTWN::CheckLocality(MachineRecord& record) {
  // Both conditions matter: the list must hold a locality, and its last token must be one. That
  // also makes the index Count() - 1 valid below.
  ParseItemList* list = TokensOf(record);
  if (list != nullptr && list->HasClass(TOKEN_CLASS_LO) &&
      GetLastTokenIf(ClassPredicate(TOKEN_CLASS_LO), record).HasClass()) {
    const CjkToken& last = list->TokenAt(list->Count() - 1);
    // Skipping one item keeps the search from finding the last token again.
    const CjkToken& lo2 = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_LO), record, 1);
    // The last locality replaces what the slot held, while the earlier one is appended to the
    // trash, so that several discarded texts can gather there.
    SetSlotText(last.GetText(), TOKEN_CLASS_LO);
    if (lo2.HasClass() && !lo2.GetText().IsEmpty()) AppendText(lo2.GetText(), TOKEN_CLASS_TRASH);
    return Outcome(record, true);
  }
  // The handler's own token list is preferred to the record's. The position goes back to the first
  // locality of that list, not to the last one.
  const ParseItemList* items = GetTokenList() != nullptr ? GetTokenList() : list;
  if (items != nullptr) SetPositionFromToken(items->FirstOfClass(TOKEN_CLASS_LO), record, false);
  return Outcome(record, false);
}

// The postal codes around an area token found in line order: a second code
// goes to the trash (`street`: or is the house number when it differs
// from the first and does not begin with a digit); a lone code is stored.
static void SettlePostalCodes(CheckHandler& h, MachineRecord& record, bool street) {
  const ParseItemList* list = CheckHandler::TokensOf(record);
  if (list == nullptr || list->IndexCount(TOKEN_CLASS_PC) == 0) return;
  // The first code is taken by its place in the line and the second is searched from there.
  // MutableTokenAt answers null for an index outside the list, which covers the case of a single
  // code.
  const std::int32_t gi = list->IndexAt(TOKEN_CLASS_PC, 0);
  const CjkToken& g = list->TokenAt(gi);
  const std::int32_t fi = list->NextIndexOfClass(TOKEN_CLASS_PC, gi);
  const CjkToken* f = CheckHandler::MutableTokenAt(*list, fi);
  if (!g.HasClass()) return;
  if (f == nullptr || !f->HasClass()) {
    h.StoreToken(g, TOKEN_CLASS_PC);
    return;
  }
  const UniString& ft = f->GetText();
  // With street set, codes 100 and 100 are equal and the second goes to the trash, as does a
  // different one that begins with a digit. An empty second text that differs from the first
  // reaches StoreToken, which refuses it, so no slot changes.
  if (street && !SameText(g.GetText(), ft) && (ft.IsEmpty() || !IsNumeralDigit(ft.CodePointAt(0)))) {
    h.StoreToken(*f, TOKEN_CLASS_HNO);
  } else if (!ft.IsEmpty()) {
    h.AppendText(ft, TOKEN_CLASS_TRASH);
  }
}

bool CheckHandlerTWN::CheckDependentLocality(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  const std::int32_t n = static_cast<std::int32_t>(record.lineText.GetCharLength());
  // The tests must hold together: no digit in the name, keyword coverage not below 0.1, and a
  // length below 0.46 of the line. Passing n lets the length be measured against the whole line
  // rather than against a fixed limit.
  const Expr wanted = ((C(TOKEN_CLASS_DLO) && !Expr(a, HasDigitPredicate(nullptr))) &&
                       !Expr(a, KeywordCoverageBelowPredicate(0.1))) &&
                      Expr(a, LengthRatioBelowPredicate(n, 0.46));
  const CjkToken& dl = GetLastTokenIf(wanted.Node(), record);
  const CjkToken& lo = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_LO), record, 0);
  // The codes are settled before the area itself is judged, so what is stored here stays even if
  // the token is rejected below.
  if (PatternOccurs((M(TOKEN_CLASS_LO) && M(TOKEN_CLASS_PC) && M(TOKEN_CLASS_DLO)).Node(), record, a) ||
      PatternOccurs((M(TOKEN_CLASS_PC) && M(TOKEN_CLASS_DLO)).Node(), record, a)) {
    SettlePostalCodes(*this, record, false);
  }
  // When the locality carries the city mark and the area the machi mark, the area is dropped from
  // the list and the position returns to its previous value. The tokens refer into the list, so
  // they are not read after the removal.
  if (lo.HasClass() && lo.GetMatchInfo().GetCityFound() && dl.HasClass() &&
      dl.GetMatchInfo().GetMachiFound()) {
    RemoveLastItem(record);
    RestorePosition(record);
    return Outcome(record, false);
  }
  // StoreToken refuses a token without a class, so a failed search needs no test of its own here.
  if (StoreToken(dl, 0)) return Outcome(record, true);
  // From here on it is decided whether the rejected token also leaves the list. This search finds
  // a last token of the area class that holds a digit or has a weight other than 3.
  const CjkToken& dl2 = GetLastTokenIf(
      (C(TOKEN_CLASS_DLO) &&
       (Expr(a, HasDigitPredicate(nullptr)) || !Expr(a, WeightEqualsPredicate(3))))
          .Node(),
      record);
  const bool dl3 = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_DLO), record).HasClass();
  // The second half covers an area token that failed the first filter for another reason. One of
  // weight 3 without digits that is too long for the line gives no dl2, yet dl3 is true and dl is
  // missing, so it is removed.
  if (dl2.HasClass() || (dl3 && !dl.HasClass())) {
    RemoveLastItem(record);
    RestorePosition(record);
  }
  return Outcome(record, false);
}

bool CheckHandlerTWN::CheckDoubleDependentLocality(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const CjkToken& hno = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_HNO), record);
  const CjkToken& d = FindNewTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_DDLO)) && !Expr(a, EndsBeforeTokenPredicate(&hno, 1))).Node(),
      record, 0);
  const CjkToken& desc = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_DDLO_DESC), record);
  // The descriptor becomes the second text of the block's slot in the current result. It is copied
  // before its tokens leave the list, and it is written whether or not a block is stored
  // afterwards.
  if (desc.HasClass()) {
    if (ResultCount() != 0) SetSlotSecondTextAt(desc.GetText(), TOKEN_CLASS_DDLO, ResultCount() - 1);
    if (ParseItemList* list = TokensOf(record)) list->RemoveClass(TOKEN_CLASS_DDLO_DESC);
  }
  return Outcome(record, StoreToken(d, 0));
}

// The first street part of the combination is the street whatever its own
// class: names take the name slots 0, 2, 4 in order of street, dependent
// street and second dependent street, their numbers the first free slot;
// slots 0-1 are written as the street, 2-3 as the dependent street, 4-5 as
// the second one, and NR1 joins the last pair that holds a token.
bool CheckHandlerTWN::CheckStreet(MachineRecord& record, bool evaluating) {
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  auto Before = [a](const CjkToken& t) { return Expr(a, EndsBeforeTokenPredicate(&t, 1)); };
  auto Last = [&record](std::int32_t c) -> const CjkToken& {
    return FindTokenFromEnd(ClassPredicate(c), record, 0);
  };
  // Each part is searched on its own from the end of the list, wherever it stands. Parts that are
  // absent come back without a class and are passed over below.
  const CjkToken& st = Last(TOKEN_CLASS_STREET);
  const CjkToken& dp = Last(TOKEN_CLASS_DEPST);
  const CjkToken& dp2 = Last(TOKEN_CLASS_DEPST2);
  const CjkToken& nr1 = Last(TOKEN_CLASS_NR1);
  const CjkToken& nr2 = Last(TOKEN_CLASS_NR2);
  const CjkToken& nr3 = Last(TOKEN_CLASS_NR3);
  const CjkToken& nr4 = Last(TOKEN_CLASS_NR4);

  // Must run before the slots are filled, since a second postal code may be stored as the house
  // number while the street parts are written later.
  if (PatternOccurs(((M(TOKEN_CLASS_LO) || M(TOKEN_CLASS_DLO)) && M(TOKEN_CLASS_PC) &&
                     M(TOKEN_CLASS_STREET))
                        .Node(),
                    record, a) ||
      PatternOccurs((M(TOKEN_CLASS_PC) && M(TOKEN_CLASS_STREET)).Node(), record, a)) {
    SettlePostalCodes(*this, record, true);
  }

  const CjkToken* slots[6] = {};
  // Absent parts take no place, so later ones move up. A dependent street with NR3 and no street
  // before it lands in slots 0 and 1 and is therefore written as the street with its number.
  auto place = [&slots](const CjkToken& t, std::int32_t first, std::int32_t step) {
    if (!t.HasClass()) return;
    for (std::int32_t i = first; i < 6; i += step) {
      if (slots[i] == nullptr) {
        slots[i] = &t;
        return;
      }
    }
  };
  // The order fixes the numbering: a name is placed before its own number, and a pair before the
  // next. With all of street, NR2, dependent street and NR3 the slots 0 to 3 are filled in that
  // order.
  const CjkToken* pairs[3][2] = {{&st, &nr2}, {&dp, &nr3}, {&dp2, &nr4}};
  for (const auto& pair : pairs) {
    place(*pair[0], 0, 2);
    place(*pair[1], 0, 1);
  }
  // Starts as true when there is no NR1, which switches off the appending below.
  bool nr1Used = !nr1.HasClass();
  struct Target {
    std::int32_t c, name, number;
  };
  // The pairs are visited from last to first so that NR1 goes to the last one in use. Within a
  // pair the number is looked at first: NR1 follows the number if there is one, otherwise the
  // name.
  for (const Target& g : {Target{TOKEN_CLASS_DEPST2, 4, 5}, Target{TOKEN_CLASS_DEPST, 2, 3},
                          Target{TOKEN_CLASS_STREET, 0, 1}}) {
    if (const CjkToken* b = slots[g.number]) {
      // The text is built in a copy because the number's token stays in the list and must keep its
      // own text.
      UniString second(a);
      second.Assign(b->GetText());
      if (!nr1Used) {
        second.Append(nr1.GetText());
        nr1Used = true;
      }
      // The count is unsigned, so subtracting 1 without a result would wrap around.
      if (ResultCount() != 0) SetSlotSecondTextAt(second, g.c, ResultCount() - 1);
    }
    if (const CjkToken* n = slots[g.name]) {
      // Storing replaces the slot's text, so it has to come before NR1 is appended.
      StoreToken(*n, g.c);
      if (!nr1Used) {
        AppendToken(nr1, g.c);
        nr1Used = true;
      }
    }
  }
  // True only if no name and no other number was found; NR1 then stands for the street by itself.
  if (!nr1Used) StoreToken(nr1, TOKEN_CLASS_STREET);

  const CjkToken& x = FindTokenFromEnd((C(TOKEN_CLASS_DEPST) && Before(dp)).Node(), record, 1);
  const CjkToken& w = FindTokenFromEnd((C(TOKEN_CLASS_DDLO) && Before(st)).Node(), record, 1);
  const CjkToken& v = FindTokenFromEnd((C(TOKEN_CLASS_SBLDG) && Before(st)).Node(), record, 1);
  const CjkToken& u = FindTokenFromEnd((C(TOKEN_CLASS_BLDG) && Before(v)).Node(), record, 1);

  // A lane read as the street: the street is the block, the lane before
  // the dependent street the street.
  if (!w.HasClass() && x.HasClass() && dp.HasClass() && AppendToken(st, TOKEN_CLASS_DDLO) &&
      StoreToken(x, TOKEN_CLASS_STREET) &&
      ((x.GetText().GetCharLength() == 1 && AppendToken(dp, TOKEN_CLASS_STREET)) ||
       StoreToken(dp, TOKEN_CLASS_DEPST))) {
    // The condition has already written the slots as it was tested, and writes made before a
    // failing part stay. If the earlier lane is one character long, the dependent street is
    // appended to it as one street name; otherwise it gets its own slot. The dependent street
    // tokens then leave the list.
    if (ParseItemList* list = TokensOf(record)) list->RemoveClass(TOKEN_CLASS_DEPST);
    return Outcome(record, false);
  }
  // A lone street that matched nothing is rejected and the position goes back to its previous
  // value. The evaluating flag skips this step.
  if (!evaluating && st.HasClass() && !dp.HasClass() &&
      st.GetMatchInfo().GetMatchedLength() == 0) {
    RestorePosition(record);
    return Outcome(record, false);
  }
  // False does not mean that nothing was stored: a lone street of weight 2 or more is in its slot
  // by now, and a building and floor before it are added when both are present.
  if (st.HasClass() && !dp.HasClass() && WeightAtLeast(st, 2) && StoreToken(st, 0)) {
    if (u.HasClass() && v.HasClass()) StoreTokenPair(u, v, 0, 0);
    return Outcome(record, false);
  }
  return Outcome(record, true);
}

bool CheckHandlerTWN::CheckHouseNumber(MachineRecord& record) {
  const CjkToken& h = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_HNO), record);
  if (!h.HasClass()) return Outcome(record, false);
  // The answer of StoreToken is not used, so a house number token with an empty text is still
  // accepted and leaves the slot as it was.
  StoreToken(h, 0);
  return Outcome(record, true);
}

bool CheckHandlerTWN::CheckBuilding(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const CjkToken& sb = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_SBLDG), record);
  const Expr building(a, ClassPredicate(TOKEN_CLASS_BLDG));
  const Expr beforeSb(a, EndsBeforeTokenPredicate(&sb, 1));
  // First choice is a building that ends before a sub-building closing the list, so that both are
  // stored together. The fallback below wants the opposite, a building that does not end before
  // it.
  const CjkToken& b0 = FindNewTokenFromEnd((building && beforeSb).Node(), record, 1);
  if (StoreTokenPair(b0, sb, 0, TOKEN_CLASS_SBLDG)) return Outcome(record, true);
  const CjkToken& b = FindNewTokenFromEnd((building && !beforeSb).Node(), record, 0);
  const CjkToken& h = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_HNO), record, 1);
  if (!StoreToken(b, 0)) return Outcome(record, false);
  // Looks for the first digit from the building's begin onwards; a negative result means there is
  // none and the position is kept.
  const std::int32_t d = record.lineText.FindDigit(b.GetMatchInfo().GetBegin());
  const bool inside =
      h.HasClass() && h.GetMatchInfo().GetStart() <= d && d < h.GetMatchInfo().GetEnd();
  if (d >= 0) {
    // With a building at 4 to 8 and a digit at 10, the position becomes 8, so that the text
    // between is not passed over. With the digit at 8 and a house number at 8 to 11, the position
    // becomes 11, behind the number.
    if (b.GetMatchInfo().GetEnd() < d) {
      SetPosition(b.GetMatchInfo().GetEnd(), record);
    } else if (inside) {
      SetPosition(h.GetMatchInfo().GetEnd(), record);
    }
  }
  return Outcome(record, true);
}

bool CheckHandlerTWN::CheckSubBuilding(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto C = [a](std::int32_t c) { return Expr(a, ClassPredicate(c)); };
  auto Before = [a](const CjkToken& t) { return Expr(a, EndsBeforeTokenPredicate(&t, 1)); };
  const CjkToken& pc = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PC), record, 1);
  const CjkToken& lastSb = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_SBLDG), record);
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  // A sub-building that repeats the end of the postal code, or the reverse, is replaced by the
  // token without a class. The branches below all need to store s, so the check then ends in a
  // rejection.
  const CjkToken& s = SuffixEither(lastSb, pc) ? list->TokenAt(-1) : lastSb;
  // The building may begin at the same offset as the floor or end before it. The two searches
  // after it look further back for an earlier building and an earlier floor.
  const CjkToken& b = FindNewTokenFromEnd(
      (C(TOKEN_CLASS_BLDG) && (Expr(a, SameOffsetPredicate(&s)) || Before(s))).Node(), record, 1);
  const CjkToken& b2 = FindTokenFromEnd((C(TOKEN_CLASS_BLDG) && Before(b)).Node(), record, 2);
  const CjkToken& s2 = FindTokenFromEnd((C(TOKEN_CLASS_SBLDG) && Before(b)).Node(), record, 2);

  // Two buildings in a row become one.
  if (b.HasClass() && AppendTokenToTokenSlot(b2, b) && StoreToken(s, 0)) {
    // The condition has appended the second building to the slot; the list must now say the same.
    // The earlier token gets both texts, 甲大樓 and 乙棟 becoming 甲大樓乙棟, and the later token is removed
    // only if that worked, so its text is not lost.
    UniString joined(a);
    joined.Assign(b2.GetText());
    joined.Append(b.GetText());
    if (SetTokenTextFromEnd((C(TOKEN_CLASS_BLDG) && Before(b)).Node(), record, joined, 2)) {
      list->RemoveLastOfClass(TOKEN_CLASS_BLDG);
    }
    return Outcome(record, true);
  }
  // A building, then the floor.
  if (StoreTokenPair(b, s, 0, 0)) {
    // The floor is already in its slot, so an earlier one goes in front of it: 3樓 and 5室 give
    // 3樓-5室.
    if (s2.HasClass()) PrependTokenWithSeparator(s2, TOKEN_CLASS_SBLDG, CheckText::Units(a, u"-"));
    return Outcome(record, true);
  }
  // The floor inside a building token: the building is what comes before.
  const CjkToken& b3 = FindNewTokenFromEnd(
      (C(TOKEN_CLASS_BLDG) && Expr(a, StartsInsidePredicate(&s))).Node(), record, 1);
  // The building is cut where the floor begins, and then the floor is stored separately.
  if (StoreTokenBefore(b3, s, 0) && StoreToken(s, 0)) return Outcome(record, true);
  // A building before a leftover.
  const CjkToken& r = FindNewTokenFromEnd((C(TOKEN_CLASS_REST) && Before(s)).Node(), record, 1);
  const CjkToken& b4 = FindNewTokenFromEnd((C(TOKEN_CLASS_BLDG) && Before(r)).Node(), record, 1);
  // The weight is tested first so that a weak floor leaves the building slot untouched. The
  // leftover extends the building before it or, without one, becomes the building itself.
  if (WeightAtLeast(s, 2) &&
      (AppendTokenToTokenSlot(b4, r) || StoreToken(r, TOKEN_CLASS_BLDG)) && StoreToken(s, 0)) {
    return Outcome(record, true);
  }
  // A building stored by an earlier check lets a floor of low weight through; without one the next
  // line asks for a weight of at least 2.
  if (!IsSlotEmpty(TOKEN_CLASS_BLDG) && StoreToken(s, 0)) return Outcome(record, true);
  if (WeightAtLeast(s, 2) && StoreToken(s, 0)) return Outcome(record, true);
  SetPositionFromToken(s, record, false);
  return Outcome(record, false);
}

bool CheckHandlerTWN::CheckDeliveryService(MachineRecord& record) {
  const CjkToken& t = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_POBOX_DESC), record, 0);
  if (WeightAtLeast(t, 3) && StoreToken(t, 0)) return Outcome(record, true);
  // As storing is refused for this class, the position goes back to the descriptor's begin
  // whatever its weight.
  SetPositionFromToken(t, record, false);
  return Outcome(record, false);
}

bool CheckHandlerTWN::CheckCompany(MachineRecord& record) {
  const CjkToken& t = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_CMP), record, 0);
  const bool low = KeywordCoverageBelowPredicate(0.34).Test(t);
  // Either keywords cover less than 0.34 of the name or the match has at least two pieces. The
  // coverage test may run on a missing token, which StoreToken then refuses.
  if ((low || (t.HasClass() && t.GetMatchInfo().GetPieceCount() >= 2)) && StoreToken(t, 0)) {
    return Outcome(record, true);
  }
  SetPositionFromToken(t, record, false);
  return Outcome(record, false);
}

bool CheckHandlerTWN::CheckContact(MachineRecord& record) {
  const CjkToken& t = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_CONTACT), record, 0);
  const bool low = KeywordCoverageBelowPredicate(0.4).Test(t);
  // Low keyword coverage makes up for a weight below 3, and a weight of 3 makes up for high
  // coverage.
  if ((low || WeightAtLeast(t, 3)) && StoreToken(t, 0)) return Outcome(record, true);
  SetPositionFromToken(t, record, false);
  return Outcome(record, false);
}

bool CheckHandlerTWN::PrepareEvaluation(MachineRecord& record) {
  // These searches skip the last item, which is where a REST token would stand, and look for the
  // parts it may repeat.
  const CjkToken& pc = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_PC), record, 1);
  const CjkToken& hno = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_HNO), record, 1);
  const CjkToken& dp = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_DEPST), record, 1);
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, true);
  const CjkToken& r = GetLastTokenIf(ClassPredicate(TOKEN_CLASS_REST), record);
  if (SameSpan(r, pc) || SameSpan(r, hno) || SuffixEither(r, dp)) RemoveLastItem(record);

  // The REST token may leave the list below: hold it.
  const std::int32_t qi = list->Count() - 1;
  // After the removal another token may be last. If it is not a REST, the handle is taken at index
  // -1 and q has no class, which turns off the storing below.
  const bool isRest = qi >= 0 && list->TokenAt(qi).IsClass(TOKEN_CLASS_REST);
  CjkTokenHandle held = list->GetHandle(isRest ? qi : -1);
  // Gives the handle back on leaving the method, after the last use of q.
  struct Release {
    CjkTokenHandle& h;
    ~Release() { h.Release(); }
  } release{held};
  const CjkToken& q = *held.token;
  if (SuffixEither(pc, q)) RemoveLastIfRest(record);

  bool streetPart = false;
  for (std::int32_t c : {TOKEN_CLASS_STREET, TOKEN_CLASS_DEPST, TOKEN_CLASS_DEPST2, TOKEN_CLASS_NR1,
                         TOKEN_CLASS_NR2, TOKEN_CLASS_NR3, TOKEN_CLASS_NR4}) {
    streetPart = streetPart || list->HasClass(c);
  }
  const bool building = list->HasClass(TOKEN_CLASS_BLDG);
  // The leftover fills the first gap: behind a street part it is the house number, without one it
  // is the street. If there already is a house number but no building it becomes the building, and
  // otherwise it stays in the list.
  if (q.HasClass() && !hno.HasClass()) {
    StoreToken(q, streetPart ? TOKEN_CLASS_HNO : TOKEN_CLASS_STREET);
    RemoveLastIfRest(record);
  } else if (q.HasClass() && !building) {
    StoreToken(q, TOKEN_CLASS_BLDG);
    RemoveLastIfRest(record);
  }
  return Outcome(record, true);
}

bool CheckHandlerTWN::EvaluateTokens(MachineRecord& record) {
  // The order matters: the leftover is given a place first, and a REST still in the list can
  // become the contact afterwards. The prefixes are stripped before the alternatives are made, so
  // the copies take over the stripped texts. The event is set last because PrepareEvaluation
  // leaves its own.
  PrepareEvaluation(record);
  RunFinishingSteps(record, nullptr);

  StoreLastRestAsContact(record);
  StripSlotPrefix(TOKEN_CLASS_HNO, true);
  StripSlotPrefix(TOKEN_CLASS_SBLDG, true);
  AddAlternatives(record);
  record.nextEvent = kEndParsing;
  return true;
}

bool CheckHandlerTWN::AddAlternatives(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  // The two slot helpers below dereference their pointers unchecked, so there must be a result.
  if (ResultCount() == 0) return true;
  auto Weighted = [&](std::int32_t c, std::int32_t w) {
    return FindTokenFromEnd(
               (Expr(a, ClassPredicate(c)) && Expr(a, WeightEqualsPredicate(w))).Node(), record, 0)
        .HasClass();
  };
  auto First = [this](std::int32_t c) -> CjkElementSlot& { return *ResultElement(0, c); };
  // The current slot belongs to the last result. After a copy has been added that is the copy, so
  // changes made through it leave the first result as it was.
  auto Current = [this](std::int32_t c) -> CjkElementSlot& { return *CurrentSlot(c); };
  // Puts the source slot's text in front of the street's and empties it.
  auto frontOfStreet = [&](std::int32_t source) {
    // Both texts are joined before either slot changes. 大安 with the street 和平路 becomes the street
    // 大安和平路, and the source slot ends up empty.
    UniString joined(a);
    joined.Assign(Current(source).text);
    joined.Append(Current(TOKEN_CLASS_STREET).text);
    Current(TOKEN_CLASS_STREET).text.Assign(joined);
    Current(source).text.Truncate(0);
  };
  const bool a2 = Weighted(TOKEN_CLASS_DLO, 2);
  const bool b1 = Weighted(TOKEN_CLASS_DLO, 1);
  if (a2 && First(TOKEN_CLASS_DDLO).text.IsEmpty() && DuplicateFirstResult()) {
    frontOfStreet(TOKEN_CLASS_DLO);
  }
  // The copy moves the first street character to the district: 信義 and 區松仁路 become 信義區 and 松仁路. A
  // street of a single character moves as a whole.
  if (b1 && !First(TOKEN_CLASS_STREET).text.IsEmpty() && DuplicateFirstResult()) {
    UniString& street = Current(TOKEN_CLASS_STREET).text;
    UniString& district = Current(TOKEN_CLASS_DLO).text;
    if (street.GetCharLength() < 2) {
      district.Append(street);
      street.Truncate(0);
    } else {
      // The character has to be appended before the next line cuts it from the street.
      district.Append(UniString::ConstructLeft(street, 1));
      street.KeepRange(1, -1);
    }
  }
  // Applies to a weak building that stands without floor, street, house number and block. Its text
  // goes to the district if that is empty, otherwise to the block.
  if (!Current(TOKEN_CLASS_BLDG).text.IsEmpty() && Current(TOKEN_CLASS_SBLDG).text.IsEmpty() &&
      Current(TOKEN_CLASS_STREET).text.IsEmpty() && Current(TOKEN_CLASS_HNO).text.IsEmpty() &&
      Weighted(TOKEN_CLASS_BLDG, 1) && Current(TOKEN_CLASS_DDLO).text.IsEmpty()) {
    const std::int32_t target =
        Current(TOKEN_CLASS_DLO).text.IsEmpty() ? TOKEN_CLASS_DLO : TOKEN_CLASS_DDLO;
    // Here the copy keeps the unchanged reading and the first result is altered, the reverse of
    // the other steps. With the flag at 0 no copy is made and the first result is altered all the
    // same.
    if (record.AlternativesFlag != 0) DuplicateResult(0);
    UniString& buildingText = First(TOKEN_CLASS_BLDG).text;
    if (!buildingText.IsEmpty()) First(target).text.Append(buildingText);
    buildingText.Truncate(0);
  }
  // Runs after the building step, so a building text that has just become the block counts too. A
  // block with a descriptor is left in place.
  if (!First(TOKEN_CLASS_DDLO).text.IsEmpty() && First(TOKEN_CLASS_DDLO).descriptor.IsEmpty() &&
      DuplicateFirstResult()) {
    frontOfStreet(TOKEN_CLASS_DDLO);
  }
  return true;
}

}  // namespace QV
