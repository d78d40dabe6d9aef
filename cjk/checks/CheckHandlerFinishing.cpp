// The finishing steps of the evaluation command: what the checks left of a
// trailing REST token is attached to the element before it (numbers,
// company, contact, sub-building, buildings, street) or made the street,
// and a building that overlaps the street or the numbers is cut back. Each
// step writes the record's event and returns whether it succeeded; the
// evaluation command ignores both.

#include <cmath>

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/CharClass.h"

namespace QV {
namespace {

using CheckText::IsKanjiNumeral;
using CheckText::Outcome;
using CheckText::SameText;

// Every character a kanji numeral; true for an empty text.
bool AllKanjiNumerals(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if (!IsKanjiNumeral(text.CodePointAt(static_cast<std::int32_t>(i)))) return false;
  }
  return true;
}

bool AllDigitClass(const UniString& text) { return CheckText::IsDigitText(text); }

// The length n is counted by hand in UTF-16 units and has to match the literal in tail; u"丁目" is
// 2, one unit per character.
bool EndsWithUnits(const UniString& text, const char16_t* tail, std::uint32_t n) {
  return text.EndsWith(UniString::ConstructFromUnitsCountedWithAllocator(text.GetAllocator(), tail, n));
}

// A sequence marker begins the text: one of the ordering symbols that
// number sub-blocks (イ号, 甲).
bool StartsWithSequenceMarker(const UniString& text) { return text.StartsWithOrderingSymbol(); }

// The token's length over the line is definitely above x.
bool ShareAbove(const CjkToken& t, const MachineRecord& record, double x) {
  const std::int32_t n = static_cast<std::int32_t>(record.text.GetCharLength());
  // Without this guard the ratio would be taken over a line of length 0. AttachRestToContact
  // handles the empty line itself before it calls here.
  if (n == 0) return false;
  return DefinitelyGreater(t.GetMatchInfo().GetLengthRatio(n), x);
}

}  // namespace

// The handle of the last REST item in the class index; the REST token,
// class k and assigned class a, appended (or inserted at `at` when it is
// not negative). Nothing when the token has no class.
static void ReinsertRest(const MachineRecord& record, const TokenPredicate& isRest, std::int32_t k,
                         std::int32_t a) {
  ParseItemList* list = CheckHandler::TokensOf(record);
  if (list == nullptr) return;
  const std::int32_t n = list->IndexCount(TOKEN_CLASS_REST);
  // With no REST entry in the index the position passed is -1, and the null test below covers a
  // handle that holds no token. The handle is taken before the removal because the token is
  // changed and put back afterwards.
  CjkTokenHandle h = list->GetHandle(n > 0 ? list->IndexAt(TOKEN_CLASS_REST, n - 1) : -1);
  if (h.token != nullptr && h.token->HasClass()) {
    // The removal has to come before the class change: isRest looks for class REST, so a token
    // already re-classed would no longer match and an earlier REST could be removed in its place.
    CheckHandler::RemoveLastTokenIf(isRest, record);
    h.token->SetTokenClass(k);
    h.token->SetAssignedClass(a);
    list = CheckHandler::TokensOf(record);
    list->Append(h);  // the list takes over the handle
    return;
  }
  // On this path no list has taken the handle over, so it is given back here.
  h.Release();
}

// Works out whether the building, street and number tokens claim the same stretch of text, and
// rewrites the slots in favour of one reading. A search that finds nothing yields a token without
// a class, which is why HasClass() is tested throughout before a token counts. Three outcomes are
// possible: the building replaces a weakly matched street, nothing is resolved, or the building is
// dropped or cut back against the street or the numbers.
bool CheckHandler::ResolveBuildingOverlap(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const Expr bldg(a, ClassPredicate(TOKEN_CLASS_BLDG));
  const CjkToken& s = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_SBLDG), record, 0);
  const CjkToken& b = FindTokenFromEnd((bldg && Expr(a, EndsBeforeTokenPredicate(&s, 1))).Node(),
                                       record, 1);
  const CjkToken& st = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_STREET), record, 0);
  const CjkToken& t1 = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_NR1), record, 0);
  const CjkToken& t2 = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_NR2), record, 0);
  // bs, bn and bx are the buildings that overlap something: bs is in prefix relation with the
  // street, bn with the NR1 token, bx in suffix relation with the sub-building. The branches below
  // choose the cut from which of them exist.
  const CjkToken& bs =
      FindTokenFromEnd((bldg && Expr(a, PrefixRelationPredicate(GetTokenList(), &st))).Node(), record, 0);
  const CjkToken& bn =
      FindTokenFromEnd((bldg && Expr(a, PrefixRelationPredicate(GetTokenList(), &t1))).Node(), record, 0);
  const CjkToken& bx =
      FindTokenFromEnd((bldg && Expr(a, SuffixRelationPredicate(GetTokenList(), &s))).Node(), record, 0);

  // The building wins over the street when it stands before the sub-building with a matching
  // weight of at least 2, no NR1 exists, and the street starting at the same place has a weight
  // below 3. A street of weight 3 therefore keeps its place even if the building's weight is
  // higher.
  if (b.HasClass() && b.GetMatchInfo().GetMatchingWeight() >= 2 && !t1.HasClass() &&
      SameStartPredicate(&b).Test(st) && WeightBelowPredicate(3).Test(st)) {
    if (bs.HasClass()) StoreTokenPair(st, t2, TOKEN_CLASS_HNO, t2.GetTokenClass());
    if (bn.HasClass()) StoreTokenPair(t1, t2, TOKEN_CLASS_HNO, t2.GetTokenClass());
    ClearTokenSlot(st, 0);
    ClearTokenSlot(t1, 0);
    // A sub-building and an NR2 token with the same start and length are two readings of one piece
    // of text, so the house number is emptied and the sub-building stays.
    if (SameStartPredicate(&s).Test(t2) && SameLengthPredicate(&s).Test(t2)) {
      ClearTokenSlot(t2, TOKEN_CLASS_HNO);
    }
    return Outcome(record, true);
  }
  // The cuts further down need both a street and an NR2 token. Without the pair the step reports
  // failure, yet it may still empty the slot of a street that has matched length 0, overlaps a
  // building and has no numbers beside it.
  if (!(st.HasClass() && t2.HasClass())) {
    if (st.HasClass() && bs.HasClass() && !t1.HasClass() && !t2.HasClass() &&
        st.GetMatchInfo().GetMatchedLength() == 0) {
      ClearTokenSlot(st, 0);
    }
    return Outcome(record, false);
  }
  // Same start and same text mean that the street was also read as a building, so the building and
  // sub-building slots are emptied. This does not end the step: the chain that begins with the NR1
  // comparison is evaluated as well.
  if (SameStartPredicate(&b).Test(st) && b.HasClass() && st.HasClass() &&
      SameText(b.GetText(), st.GetText())) {
    ClearTokenSlot(s, TOKEN_CLASS_SBLDG);
    ClearTokenSlot(b, TOKEN_CLASS_BLDG);
  }
  if (SameStartPredicate(&b).Test(t1) && b.HasClass() && t1.HasClass() &&
      SameText(b.GetText(), t1.GetText())) {
    ClearSlot(TOKEN_CLASS_SBLDG);
    ClearSlot(TOKEN_CLASS_BLDG);
  } else if (bs.HasClass() && bx.HasClass()) {
    // The building is overlapped at both ends, so what is stored as BLDG is the part between the
    // street and the sub-building. The next branch does the same with the NR1 token as the front
    // limit.
    StoreTokenBetween(bs, st, s, TOKEN_CLASS_BLDG);
  } else if (bn.HasClass() && bx.HasClass()) {
    StoreTokenBetween(bn, t1, s, TOKEN_CLASS_BLDG);
  } else if (bn.HasClass()) {
    // Here the building overlaps the NR1 token and has no sub-building at its end. The text after
    // NR1 is stored under the building's own class, then the text after NR2 goes to HNO.
    ClearSlot(TOKEN_CLASS_SBLDG);
    UniString working(a);
    working.Assign(bn.GetText());
    StoreTokenAfterInto(bn, t1, bn.GetTokenClass(), working);
    // This copy is made after StoreTokenAfterInto has run, so it holds the building as that call
    // left it.
    const CjkToken copy(a, bn);
    StoreTokenAfter(copy, t2, TOKEN_CLASS_HNO);
  }
  return Outcome(record, true);
}

// Tries to read the last REST as a continuation of the numbers or the street. The attempts run
// from the closest fit to the loosest, and the first that succeeds takes the REST out of the list
// and ends the step; if none does, the REST stays for the following steps.
bool CheckHandler::AttachRestToNumbers(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  if (PatternOccurs((M(TOKEN_CLASS_HNO) && (M(TOKEN_CLASS_BLDG) || M(TOKEN_CLASS_SBLDG))).Node(),
                    record, a)) {
    return Outcome(record, false);
  }
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& r = FindTokenFromEnd(isRest, record, 0);
  const CjkToken& t2 = FindTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_NR2)) && Expr(a, EndsBeforeTokenPredicate(&r, 1))).Node(),
      record, 1);
  const CjkToken& st = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_STREET), record, 1);
  const UniString& rt = r.GetText();
  // The emptiness test is needed because AllKanjiNumerals accepts an empty text.
  const bool kanji = !rt.IsEmpty() && AllKanjiNumerals(rt);
  const Expr noBuilding = !(M(TOKEN_CLASS_BLDG) || M(TOKEN_CLASS_SBLDG));
  // A REST qualifies as a number part if it is digits ("12"), kanji numerals ("三") or a match of
  // length 1 ("イ"). Longer mixed texts skip this block and can still reach the 丁目 case below.
  if (r.HasClass() && (AllDigitClass(rt) || kanji || r.GetMatchInfo().GetLength() == 1)) {
    CjkElementSlot* hno = CurrentSlot(TOKEN_CLASS_HNO);
    if (hno != nullptr && !hno->text.IsEmpty() && !rt.StartsWithAscii("-")) {
      // Leaves one hyphen between the stored number and the part to come: "5" becomes "5-", "5-"
      // stays, and "5--" is cut to "5" and then becomes "5-". A REST that starts with "-" brings
      // its own separator, so the slot is left alone.
      if (hno->text.EndsWithAscii("--")) {
        hno->text.Truncate(static_cast<std::int32_t>(hno->text.GetCharLength()) - 2);
      }
      if (!hno->text.EndsWithAscii("-")) hno->text.AppendAscii("-");
    }
    if (AppendTokenToTokenSlot(t2, r)) {
      RemoveLastTokenIf(isRest, record);
      return Outcome(record, true);
    }
    // Kanji numerals with no building in the pattern are taken as the end of the street's name,
    // provided the street token is not marked.
    if (!st.IsMarked() && PatternOccurs(noBuilding.Node(), record, a) && kanji &&
        AppendToken(r, TOKEN_CLASS_STREET)) {
      RemoveLastTokenIf(isRest, record);
      return Outcome(record, true);
    }
    if (StartsWithSequenceMarker(rt) && OutputRecord() != nullptr &&
        SetSlotText(*OutputRecord(), rt, TOKEN_CLASS_HNO)) {
      RemoveLastTokenIf(isRest, record);
      return Outcome(record, true);
    }
    // With a marked street the same kanji numerals are a house number instead, as long as there is
    // no DEPST, building, sub-building or NR2 token to claim them.
    if (st.IsMarked() &&
        PatternOccurs((!((M(TOKEN_CLASS_DEPST) || M(TOKEN_CLASS_BLDG)) || M(TOKEN_CLASS_SBLDG))).Node(),
                      record, a) &&
        kanji && !t2.HasClass() && OutputRecord() != nullptr &&
        SetSlotText(*OutputRecord(), rt, TOKEN_CLASS_HNO)) {
      RemoveLastTokenIf(isRest, record);
      return Outcome(record, true);
    }
    if (st.IsMarked() && t2.GetText().IsEmpty() && AllDigitClass(rt)) {
      const ParseItemList* list = TokensOf(record);
      const bool hasNr1 = list != nullptr && list->HasClass(TOKEN_CLASS_NR1);
      // The digits go back into the list as a number token rather than into a slot. The number
      // class is the next one free: NR1 if the list has none, otherwise NR2.
      ReinsertRest(record, isRest, hasNr1 ? TOKEN_CLASS_NR2 : TOKEN_CLASS_NR1, TOKEN_CLASS_DEPST);
      return Outcome(record, true);
    }
  }
  // Covers a line with a locality but no street, number or building, where a REST such as 北2丁目 is
  // the street itself. That text is neither pure digits nor a single character, so the block above
  // does not see it.
  if (!st.HasClass() && !st.IsMarked() &&
      PatternOccurs(((M(TOKEN_CLASS_LO) || M(TOKEN_CLASS_DLO)) || M(TOKEN_CLASS_DDLO)).Node(), record,
                    a) &&
      PatternOccurs((!((M(TOKEN_CLASS_NR1) || M(TOKEN_CLASS_NR2)) || M(TOKEN_CLASS_NR3))).Node(),
                    record, a) &&
      PatternOccurs(noBuilding.Node(), record, a) && r.HasClass() &&
      EndsWithUnits(rt, u"丁目", 2) && AppendToken(r, TOKEN_CLASS_STREET)) {
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  return Outcome(record, false);
}

// The REST joins a company token that ends just before it. It is removed from the list after the
// append has succeeded, so a failure leaves it for the next finishing step.
bool CheckHandler::AttachRestToCompany(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& r = FindTokenFromEnd(isRest, record, 0);
  const CjkToken& c = FindTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_CMP)) && Expr(a, EndsBeforeTokenPredicate(&r, 1))).Node(),
      record, 1);
  if (!AppendTokenToTokenSlot(c, r)) return Outcome(record, false);
  RemoveLastTokenIf(isRest, record);
  return Outcome(record, true);
}

// Makes three attempts in turn: extend a contact that ends just before the REST, store the REST as
// the contact after a post-box description, or store it as the contact when a building takes up a
// large share of the line.
bool CheckHandler::AttachRestToContact(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& r = FindTokenFromEnd(isRest, record, 0);
  const Expr before(a, EndsBeforeTokenPredicate(&r, 1));
  const CjkToken& c =
      FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_CONTACT)) && before).Node(), record, 1);
  if (AppendTokenToTokenSlot(c, r)) {
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  const CjkToken& p =
      FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_POBOX_DESC)) && before).Node(), record, 1);
  if (p.HasClass() && AppendToken(r, TOKEN_CLASS_CONTACT)) {
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  const CjkToken& b = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_BLDG), record, 0);
  // A building's share of the line above 24 happens only for an empty line.
  const bool share = b.HasClass() && record.text.GetCharLength() == 0
                         ? DefinitelyGreater(b.GetMatchInfo().GetLengthRatio(0), 24.0)
                         : ShareAbove(b, record, 24.0);
  // The minimum of three characters keeps short leftovers out of the contact, and a sub-building
  // together with a company or contact in the pattern rules this reading out.
  if (b.HasClass() &&
      !PatternOccurs((M(TOKEN_CLASS_SBLDG) && (M(TOKEN_CLASS_CMP) || M(TOKEN_CLASS_CONTACT))).Node(),
                     record, a) &&
      share && r.GetText().GetCharLength() >= 3 && AppendToken(r, TOKEN_CLASS_CONTACT)) {
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  return Outcome(record, false);
}

bool CheckHandler::AttachRestToSubBuilding(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& r = FindTokenFromEnd(isRest, record, 0);
  const CjkToken& s = FindTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_SBLDG)) && Expr(a, EndsBeforeTokenPredicate(&r, 1))).Node(),
      record, 1);
  static const char16_t kSpace[] = u" ";
  const UniString space = UniString::ConstructFromUnitsCountedWithAllocator(a, kSpace, 1);
  // Takes digits alone, and not when the sub-building token already has an assigned class. If the
  // token itself cannot be extended, the fallback works on the slot without needing s: a slot
  // holding "B座" and a REST "301" give "B座 301".
  if (r.HasClass() && AllDigitClass(r.GetText()) && s.GetAssignedClass() == 0 &&
      (AppendTokenToTokenSlot(s, r) ||
       (!r.GetText().IsEmpty() && !IsSlotEmpty(TOKEN_CLASS_SBLDG) &&
        AppendTokenWithSeparator(r, TOKEN_CLASS_SBLDG, space)))) {
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  return Outcome(record, false);
}

namespace {

// The CJK ideographs: the unified blocks with extension A, the
// compatibility block and the planes of the later extensions.
bool IsKanji(std::uint32_t cp) {
  // Kana, Latin letters and digits fall outside these ranges, and so do the iteration mark 々
  // (U+3005) and 〇 (U+3007). The last range spans planes 2 and 3 as a whole.
  return (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

}  // namespace

// The order sets the priority: the steps compete for the last REST, and one that removes it leaves
// nothing of it for those after it. Overlaps are settled first because later steps test the slots
// and tokens involved, and the conversion into a street comes last as the broadest reading. The
// event left in the record is that of the last step. The street callback may be empty and is then
// skipped.
void CheckHandler::RunFinishingSteps(MachineRecord& record, const std::function<void()>& street) {
  ResolveBuildingOverlap(record);
  AttachRestToNumbers(record);
  if (street) street();
  AttachRestToCompany(record);
  AttachRestToContact(record);
  AttachRestToSubBuilding(record);
  AttachRestToBuildings(record);
  AttachRestToStreet(record);
  ConvertRestToStreet(record);
}

// A street with the same offset and length as the last REST means the text is already accounted
// for, and nothing is done. Otherwise the REST becomes the contact if the building slot is empty
// and the store succeeds. Failing that, it is stored as TRASH, stays in the list, and the record's
// event is left as it was.
void CheckHandler::StoreLastRestAsContact(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& q = GetLastTokenIf(isRest, record);
  const CjkToken& t = FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_STREET)) &&
                                        (Expr(a, SameOffsetPredicate(&q)) &&
                                         Expr(a, SameLengthPredicate(&q))))
                                           .Node(),
                                       record, 1);
  if (q.HasClass() && !t.HasClass() && IsSlotEmpty(TOKEN_CLASS_BLDG) &&
      StoreToken(q, TOKEN_CLASS_CONTACT)) {
    RemoveLastTokenIf(isRest, record);
    record.nextEvent = kTokenOk;
  } else if (!t.HasClass()) {
    StoreToken(q, TOKEN_CLASS_TRASH);
  }
}

// When the list has no LO token, the first DLO token is assigned class LO if its text ends in 区 or
// contains no kanji. So 港区 and "Minato" are promoted, while 千代田 is not. The token class itself
// stays DLO; the assigned class is what changes.
bool CheckHandler::PromoteWardToLocality(MachineRecord& record) {
  const ParseItemList* list = TokensOf(record);
  if (list == nullptr || list->FirstOfClass(TOKEN_CLASS_LO).HasClass()) return false;
  const CjkToken& d = list->FirstOfClass(TOKEN_CLASS_DLO);
  if (!d.HasClass()) return false;
  const UniString& text = d.GetText();
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  bool kanji = false;
  for (std::int32_t i = 0; i < n && !kanji; ++i) kanji = IsKanji(text.CodePointAt(i));
  const bool ward = n > 0 && text.CodePointAt(n - 1) == 0x533A;  // 区
  return (ward || !kanji) && const_cast<CjkToken&>(d).SetAssignedClass(TOKEN_CLASS_LO);
}

// Moves text between slots of the current result and does not touch the token list. It is refused
// when there are several results or the DLO slot is filled, so an existing value is not
// overwritten. An empty DDLO slot still gives true.
bool CheckHandler::PromoteDdloToDlo(MachineRecord& record) {
  if (record.severalResults != 0 || !IsSlotEmpty(TOKEN_CLASS_DLO)) return false;
  CjkElementSlot* block = CurrentSlot(TOKEN_CLASS_DDLO);
  CjkElementSlot* locality = CurrentSlot(TOKEN_CLASS_DLO);
  if (block == nullptr || locality == nullptr) return false;
  if (!block->text.IsEmpty()) {
    locality->text.Assign(block->text);
    block->text.Truncate(0);
  }
  return true;
}

bool CheckHandler::AttachRestToBuildings(MachineRecord& record) {
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  if (PatternOccurs((M(TOKEN_CLASS_BLDG) && M(TOKEN_CLASS_SBLDG)).Node(), record, a)) {
    return Outcome(record, false);
  }
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& r = FindTokenFromEnd(isRest, record, 0);
  const CjkToken& s = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_SBLDG), record, 0);
  const Expr bldg(a, ClassPredicate(TOKEN_CLASS_BLDG));
  const CjkToken& bb =
      FindTokenFromEnd((bldg && Expr(a, EndsBeforeTokenPredicate(&r, 1))).Node(), record, 1);
  const CjkToken& b = FindTokenFromEnd(bldg.Node(), record, 0);
  const CjkToken& b2 = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_BLDG2), record, 0);
  const CjkToken& b3 = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_BLDG3), record, 0);
  // A REST already assigned to TRASH has been decided on and must not come back as a building.
  if (r.HasClass() && r.GetAssignedClass() == TOKEN_CLASS_TRASH) return Outcome(record, false);
  const bool noSecond = !b2.HasClass() && !b3.HasClass();
  if (record.nativeScript == 1 && r.HasClass()) {
    // The same match group shows that the building and the REST come from one match, so the REST's
    // content is moved into the building token. The move has to precede the removal, which takes
    // the source token out of the list.
    if (bb.HasClass() && noSecond && bb.GetMatchInfo().GetGroup() == r.GetMatchInfo().GetGroup()) {
      CjkToken* from = const_cast<CjkToken*>(&r);
      from->MoveAllTo(*const_cast<CjkToken*>(&bb));
      RemoveLastTokenIf(isRest, record);
      return Outcome(record, true);
    }
    // With no BLDG2 or BLDG3, the REST becomes a building of its own unless a sub-building and an
    // adjacent building both exist; in that case it falls through and is re-classed as TRASH. With
    // a BLDG2 or BLDG3 token the list stays as it is, and the step still reports success.
    if (!(s.HasClass() && bb.HasClass() && noSecond)) {
      if (noSecond) ReinsertRest(record, isRest, TOKEN_CLASS_BLDG, TOKEN_CLASS_BLDG);
      return Outcome(record, true);
    }
    ReinsertRest(record, isRest, TOKEN_CLASS_TRASH, TOKEN_CLASS_TRASH);
    return Outcome(record, true);
  }
  const bool flag = GetFlag() == 0;
  // Outside the native-script case the building need not end just before the REST; sharing its
  // match group is enough. With no building at all, the REST is stored as one.
  if (flag && r.HasClass() && b.HasClass() &&
      b.GetMatchInfo().GetGroup() == r.GetMatchInfo().GetGroup() && AppendTokenToTokenSlot(b, r)) {
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  if (flag && r.HasClass() && !b.HasClass() && StoreToken(r, TOKEN_CLASS_BLDG)) {
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  const CjkToken& t = FindTokenFromEnd(
      (bldg && Expr(a, SuffixRelationPredicate(GetTokenList(), &r))).Node(), record, 1);
  // A building in suffix relation with the REST that begins at or before it already covers this
  // text, so the REST is dropped as a repeat. The step still reports failure, since nothing was
  // attached.
  if (t.HasClass() && t.GetMatchInfo().GetBegin() <= r.GetMatchInfo().GetBegin()) {
    RemoveLastTokenIf(isRest, record);
  }
  return Outcome(record, false);
}

bool CheckHandler::AttachRestToStreet(MachineRecord& record) {
  if (record.nativeScript == 0) return Outcome(record, false);
  ZBRL::Allocator* a = GetAllocator();
  const std::int32_t line = static_cast<std::int32_t>(record.text.GetCharLength());
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& r = FindTokenFromEnd(isRest, record, 0);
  // Both limits are shares of the line. On a line of 20 characters, a DEPST or street token of
  // length 7 (0.35) is short enough to be extended and one of 8 (0.40) is not; a REST of 3 (0.15)
  // may be attached and one of 5 (0.25) may not.
  const Expr nearBefore =
      Expr(a, LengthRatioBelowPredicate(line, 0.36)) && Expr(a, EndsBeforeTokenPredicate(&r, 1));
  const CjkToken& d =
      FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_DEPST)) && nearBefore).Node(), record, 1);
  const CjkToken& s =
      FindTokenFromEnd((Expr(a, ClassPredicate(TOKEN_CLASS_STREET)) && nearBefore).Node(), record, 1);
  const bool shortRest = LengthRatioBelowPredicate(line, 0.2).Test(r);
  if (d.HasClass() && shortRest && AppendTokenToTokenSlot(d, r)) {
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  // A street that already has an assigned class has been settled by a check and is not extended.
  if (s.HasClass() && s.GetAssignedClass() == 0 && shortRest && AppendTokenToTokenSlot(s, r)) {
    RemoveLastTokenIf(isRest, record);
    return Outcome(record, true);
  }
  const CjkToken& t = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_STREET), record, 1);
  const CjkToken& q = FindTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_REST)) && Expr(a, PrefixRelationPredicate(GetTokenList(), &t)))
          .Node(),
      record, 0);
  if (q.HasClass()) {
    // The REST overlaps the street's text, so it holds nothing new. Unlike the other branches,
    // this one removes the REST class as a whole, not just the last token.
    if (ParseItemList* list = TokensOf(record)) list->RemoveClass(TOKEN_CLASS_REST);
    return Outcome(record, true);
  }
  return Outcome(record, false);
}

bool CheckHandler::ConvertRestToStreet(MachineRecord& record) {
  // A number split off from the street gets class NR1 in this form; ConvertRestToStreetAs reads
  // the other switches.
  return ConvertRestToStreetAs(record, RestStreetForm{TOKEN_CLASS_NR1, false, true, false});
}

// Turns the last REST into a STREET token and, if the form names a number class, splits a trailing
// 号 number off into a token of its own. If the REST cannot be a street, it is appended to a DDLO
// token just before it where there is one.
bool CheckHandler::ConvertRestToStreetAs(MachineRecord& record, const RestStreetForm& form) {
  if (record.nativeScript == 0) return Outcome(record, false);
  ZBRL::Allocator* a = GetAllocator();
  auto M = [a](std::int32_t c) { return Expr(a, TokenClassPredicate(c)); };
  const UniString& lineText = form.lineLength ? record.lineText : record.text;
  const std::int32_t line = static_cast<std::int32_t>(lineText.GetCharLength());
  const ClassPredicate isRest(TOKEN_CLASS_REST);
  const CjkToken& r = FindTokenFromEnd(isRest, record, 0);
  const CjkToken& t2 = FindTokenFromEnd(ClassPredicate(TOKEN_CLASS_NR2), record, 1);
  const CjkToken& d = FindTokenFromEnd(
      (Expr(a, ClassPredicate(TOKEN_CLASS_DDLO)) &&
       (Expr(a, LengthRatioBelowPredicate(line, 0.35)) && Expr(a, EndsBeforeTokenPredicate(&r, 1))))
          .Node(),
      record, 1);
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  const CjkToken& s = list->LastOfClass(TOKEN_CLASS_STREET);
  // The conversion is refused if there is no REST, if it is shorter than two characters, if the
  // last street already has text, or if the REST repeats the NR2 text. A street token with empty
  // text does not block it.
  if (!r.HasClass() || r.GetText().GetCharLength() < 2 || !s.GetText().IsEmpty() ||
      (t2.HasClass() && SameText(t2.GetText(), r.GetText()))) {
    if (PatternOccurs((M(TOKEN_CLASS_DDLO) && M(TOKEN_CLASS_REST)).Node(), record, a) &&
        AppendTokenToTokenSlot(d, r)) {
      RemoveLastTokenIf(isRest, record);
      return Outcome(record, true);
    }
    return Outcome(record, false);
  }
  const std::int32_t n = list->IndexCount(TOKEN_CLASS_REST);
  CjkTokenHandle h = list->GetHandle(n > 0 ? list->IndexAt(TOKEN_CLASS_REST, n - 1) : -1);
  if (h.token == nullptr || !h.token->HasClass()) {
    h.Release();
    return Outcome(record, true);
  }
  // The positions come from the handler's list; past the active list's end
  // they append.
  const ParseItemList* main = GetTokenList() != nullptr ? GetTokenList() : list;
  // The positions are read before the REST is removed. A position of 0 is treated like a missing
  // one by the tests below: the choice passes from the building to the sub-building and then to
  // appending.
  const std::int32_t ib = main->IndexCount(TOKEN_CLASS_BLDG) > 0 ? main->IndexAt(TOKEN_CLASS_BLDG, 0) : -1;
  const std::int32_t is = main->IndexCount(TOKEN_CLASS_SBLDG) > 0 ? main->IndexAt(TOKEN_CLASS_SBLDG, 0) : -1;
  RemoveLastTokenIf(isRest, record);
  CjkToken* street = h.token;
  street->SetTokenClass(TOKEN_CLASS_STREET);
  street->SetAssignedClass(TOKEN_CLASS_STREET);
  list = TokensOf(record);
  // Asked before the street goes in, so the answer reflects the numbers the checks found. A number
  // class of 0 turns the split off.
  const bool hasNumber = form.numberClass != 0 && list->LastOfClass(form.numberClass).HasClass();
  if (form.beforeBuildings && ib >= 1) {
    list->InsertAt(h, ib);
  } else if (form.beforeBuildings && is >= 1) {
    list->InsertAt(h, is);
  } else {
    list->Append(h);
  }
  if (form.numberClass != 0 && !hasNumber && street->GetText().EndsWith(CheckText::Units(a, u"号"))) {
    // The number starts at the first digit; kanji numerals are searched for when there is no
    // digit. In 中山一路12号 the digit at 4 decides, so 一 stays in the street and the parts are 中山一路
    // and 12号. In 人民路五号 the search finds 五 at 3.
    std::int32_t k = street->GetText().FindDigit(0);
    for (std::int32_t i = 0; k < 0 && i < static_cast<std::int32_t>(street->GetText().GetCharLength()); ++i) {
      if (IsKanjiNumeral(street->GetText().CodePointAt(i))) k = i;
    }
    if (k >= 0) {
      UniString tail(a);
      // The tail has to be copied out before the street is cut, because the cut discards it.
      street->CopySubText(k, static_cast<std::int32_t>(street->GetText().GetCharLength()) - k, tail);
      if (form.cutStreet) street->TruncateText(k);
      // The number starts as a copy of the street token and then receives its own class, assigned
      // class and text, so the street's text does not remain in it.
      CjkToken number = CjkToken::CopyWithClass(*street, form.numberClass);
      number.SetAssignedClass(form.numberClass);
      number.SetText(tail);
      if (form.beforeBuildings && ib >= 1) {
        // The street now occupies ib, so ib + 1 puts the number right behind it. A list of LO,
        // BLDG has ib = 1 and becomes LO, STREET, number, BLDG.
        list->InsertCopyAt(number, ib + 1);
      } else if (form.beforeBuildings && is >= 1) {
        list->InsertCopyAt(number, is + 1);
      } else {
        list->AppendCopy(number);
      }
    }
  }
  return Outcome(record, true);
}

}  // namespace QV
