// The Japanese building and sub-building checks: which tokens at the end of
// the line are the building and the sub-building, and which of their
// numbers belong to the dependent street, the house number or the street.

#include <initializer_list>

#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/TokenPredicates.h"
#include "text/UniStringClassTests.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

// Callers return this result directly, so the event the machine follows and the returned flag
// cannot disagree.
bool Outcome(MachineRecord& record, bool ok) {
  record.nextEvent = ok ? CheckHandler::kTokenOk : CheckHandler::kTokenError;
  return ok;
}

// Handles on the tokens a check works on, so that removals do not free
// them; a missing token is a copy of the empty token.
class Held {
 public:
  // The list is kept by reference and must outlive this object.
  explicit Held(const ParseItemList& list) : m_list(list) {}
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    for (std::int32_t i = 0; i < m_count; ++i) m_handles[i].Release();
  }
  // Each call uses up one of the 24 slots, even for index -1, and the count is not tested here.
  // CheckSubBuilding takes at most 13. The returned reference stays valid until this object is
  // destroyed, also after the item has left the list.
  CjkToken& At(std::int32_t index) {
    CjkTokenHandle& h = m_handles[m_count++];
    h = m_list.GetHandle(index);
    return *h.token;
  }

 private:
  const ParseItemList& m_list;
  CjkTokenHandle m_handles[24];
  std::int32_t m_count = 0;
};

// Gives -1 for a k outside the class's items, which Held::At turns into the empty token, so
// callers can chain the two without a test of their own.
std::int32_t IndexOfClass(const ParseItemList& list, std::int32_t c, std::int32_t k) {
  return k >= 0 && k < list.IndexCount(c) ? list.IndexAt(c, k) : -1;
}
std::int32_t LastIndex(const ParseItemList& list, std::int32_t c) {
  return IndexOfClass(list, c, list.IndexCount(c) - 1);
}

bool IsEmpty(const CjkToken& t) { return t.GetText().GetCharLength() == 0; }
// Touching tokens pass: an end of 3 fits a begin of 3. A missing token on either side gives false,
// so a search built on this finds nothing when its reference token is missing.
bool Ends(const CjkToken& t, const CjkToken& later) {
  return t.HasClass() && later.HasClass() &&
         t.GetMatchInfo().GetEnd() <= later.GetMatchInfo().GetBegin();
}
// A text of digits only, with at least one ASCII digit.
bool IsNumeric(const UniString& text) {
  return (text.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigitClass(text);
}
// Takes ASCII digits, the Roman numeral characters and full-width digits. Kanji numerals do not
// count.
bool IsNumeralDigit(std::uint32_t cp) {
  return (cp >= 0x30 && cp <= 0x39) || (cp >= 0x2160 && cp <= 0x217F) ||
         (cp >= 0xFF10 && cp <= 0xFF19);
}
bool Assign(CjkToken& t, std::int32_t c) { return t.SetAssignedClass(c); }
CheckHandler::TokenTest OfClass(std::int32_t c) {
  return [c](const CjkToken& t) { return t.IsClass(c); };
}

const UniString& DanchiText() {
  static const UniString text = UniString::ConstructFromText("団地", kCharsetUtf8);
  return text;
}

// Puts the handle's token at `index`; the later items move up one place.
// The items from `index` on are appended again behind it, then their
// originals go.
void InsertAt(ParseItemList& list, std::int32_t index, CjkTokenHandle handle) {
  // The count is taken before the first append, so both loops cover just the old items. Inserting
  // X at 1 into A B C gives A B C X B C, and removing twice at index 1 leaves A X B C. An index
  // out of range becomes a plain append.
  const std::int32_t count = list.Count();
  if (index < 0 || index > count) index = count;
  list.Append(handle);
  for (std::int32_t i = index; i < count; ++i) list.Append(list.GetHandle(i));
  for (std::int32_t i = index; i < count; ++i) list.RemoveAt(index);
}

// A new marked number token of `text` in the line group `group`, put before
// the first sub-building item.
void InsertNumberBeforeSubBuilding(ParseItemList& list, std::int32_t tokenClass,
                                   const UniString& text, std::int32_t group) {
  // The handle passes to the list and is not released here. Each call inserts directly before the
  // sub-building, so numbers added one after another stand in the order of the calls.
  MatchInfo info;
  info.group = group;
  CjkTokenHandle h = CjkTokenHandle::Make(list.GetAllocator(), tokenClass, info);
  h.token->SetText(text);
  h.token->SetMarked(true);
  InsertAt(list, IndexOfClass(list, TOKEN_CLASS_SBLDG, 0), h);
}

// Within the depth the record's new items reach: IndexFromEnd, -1 beyond.
std::int32_t IndexFromEndWithin(const ParseItemList& list, const CheckHandler::TokenTest& test,
                                std::int32_t skip, std::int32_t newItems) {
  // With 10 items and newItems 3, index 6 is 3 places from the end and passes, while index 5 is 4
  // places away and gives -1.
  const std::int32_t k = CheckHandler::IndexFromEnd(list, test, skip);
  return k >= 0 && list.Count() - 1 - k <= newItems ? k : -1;
}

}  // namespace

bool CheckHandlerJPN::CheckBuilding(MachineRecord& record) {
  ParseItemList* tokens = TokensOf(record);
  if (tokens == nullptr) return Outcome(record, false);
  ParseItemList& list = *tokens;
  Held held(list);
  // The current combination's first token: the tokens before it on a
  // referenced list are earlier combinations' readings of the same text.
  const std::int32_t scanStart = list.IsReferenced() ? list.GetStartPosition() : 0;
  // A search that finds nothing yields the empty token, so the branches below test HasClass before
  // they rely on a result.
  const auto from = [&](std::int32_t skip, const TokenTest& test) -> CjkToken& {
    return held.At(IndexFromEnd(list, test, skip));
  };
  // Takes the first sub-building at or after scanStart; the loop stops as soon as one is found.
  std::int32_t sIndex = -1;
  for (std::int32_t k = 0; k < list.IndexCount(TOKEN_CLASS_SBLDG) && sIndex < 0; ++k) {
    if (list.IndexAt(TOKEN_CLASS_SBLDG, k) >= scanStart) sIndex = list.IndexAt(TOKEN_CLASS_SBLDG, k);
  }
  CjkToken& S = held.At(sIndex);
  // Without a sub-building, Ends fails here, so B is missing, and Bp, which must end before B, is
  // missing with it. Such a line is decided by the general case further down.
  CjkToken& B = from(1, [&](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_BLDG) && Ends(t, S); });
  CjkToken& Bp = from(2, [&](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_BLDG) && Ends(t, B); });
  const CjkToken& NS = from(1, [](const CjkToken& t) {
    return t.IsClass(TOKEN_CLASS_NR1) || t.IsClass(TOKEN_CLASS_STREET);
  });
  const CjkToken& N23 = from(1, [](const CjkToken& t) {
    return t.IsClass(TOKEN_CLASS_NR3) || t.IsClass(TOKEN_CLASS_NR2);
  });
  const auto ok = [&record] { return Outcome(record, true); };
  // Used where the two tokens turn out to be street or number parts, before they are assigned
  // their new classes, so that the building slots do not keep a value for them.
  const auto clearBoth = [this] {
    ClearSlot(TOKEN_CLASS_BLDG);
    ClearSlot(TOKEN_CLASS_SBLDG);
  };

  // One unmarked building directly followed in the reading by a sub-building needs no look at the
  // numbers: both keep the class they were read as.
  if (!B.IsMarked() && !Bp.HasClass() && B.HasClass() && S.HasClass()) {
    Assign(B, TOKEN_CLASS_BLDG);
    Assign(S, TOKEN_CLASS_SBLDG);
    return ok();
  }
  // A numbered building that is the dependent street.
  const bool nothingNumbered = !NS.HasClass() && !N23.HasClass();
  // With no street or number before it, a purely numeric building takes the street role. A
  // building 3 with a sub-building 5 gives dependent street 3 and house number 5; a sub-building
  // that is not numeric is left unassigned.
  if (B.IsMarked() && IsNumeric(B.GetText()) && nothingNumbered) {
    clearBoth();
    Assign(B, TOKEN_CLASS_DEPST);
    if (S.HasClass() && IsNumeric(S.GetText())) Assign(S, TOKEN_CLASS_HNO);
    return ok();
  }
  // Here the building has no text of its own, so the number in the sub-building moves up to the
  // dependent street instead of the house number.
  if (B.IsMarked() && IsEmpty(B) && nothingNumbered && S.HasClass() && IsNumeric(S.GetText())) {
    clearBoth();
    Assign(S, TOKEN_CLASS_DEPST);
    return ok();
  }
  // A street or first number with a text that is not purely numeric is already there, so the two
  // numbers follow it as dependent street and house number. Both must be numeric, unlike in the
  // branch above that works without a street.
  if (B.IsMarked() && B.HasClass() && IsNumeric(B.GetText()) && NS.HasClass() &&
      !IsNumeric(NS.GetText()) && !N23.HasClass() && S.HasClass() && IsNumeric(S.GetText())) {
    clearBoth();
    Assign(B, TOKEN_CLASS_DEPST);
    Assign(S, TOKEN_CLASS_HNO);
    return ok();
  }
  // A building with nothing numbered before it.
  if (B.IsMarked() && nothingNumbered) {
    // The building is assigned first and then dropped from the list if it has no text. B can still
    // be read after that because its handle is held.
    ClearSlot(TOKEN_CLASS_BLDG);
    Assign(B, TOKEN_CLASS_BLDG);
    if (IsEmpty(B)) list.RemoveClass(TOKEN_CLASS_BLDG);
    if (S.HasClass()) {
      S.SetMarked(true);
      Assign(S, TOKEN_CLASS_SBLDG);
    }
    const CjkToken& D = held.At(IndexOfClass(list, TOKEN_CLASS_DDLO, 0));
    // Read before any number is inserted. It decides both whether the estate reading is tried and
    // whether the sub-building slot is cleared at the end.
    const bool hasRest = list.IndexCount(TOKEN_CLASS_REST) > 0;
    // In a housing estate the sub-building holds the block numbers.
    if (!hasRest && D.HasClass() && D.IsMarked() && D.GetText().EndsWith(DanchiText()) &&
        S.HasClass()) {
      UniString a(m_work);
      UniString r1(m_work);
      // If 3-5-201 splits into 3 and 5-201, and the rest into 5 and 201, the list gets NR1 3, NR2
      // 5 and NR3 201 before the sub-building. If the rest does not split, as in 3-5, it becomes
      // NR2 as a whole. An empty rest adds no token.
      if (S.GetText().SplitAtNumberSeparator(a, r1, false)) {
        // The new tokens take the sub-building's group, so that predicates limited to one line
        // group find them together with it.
        const std::int32_t group = S.GetMatchInfo().GetGroup();
        InsertNumberBeforeSubBuilding(list, TOKEN_CLASS_NR1, a, group);
        UniString a2(m_work);
        UniString r2(m_work);
        if (r1.SplitAtNumberSeparator(a2, r2, false)) {
          InsertNumberBeforeSubBuilding(list, TOKEN_CLASS_NR2, a2, group);
          if (!r2.IsEmpty()) InsertNumberBeforeSubBuilding(list, TOKEN_CLASS_NR3, r2, group);
        } else if (!r1.IsEmpty()) {
          InsertNumberBeforeSubBuilding(list, TOKEN_CLASS_NR2, r1, group);
        }
      }
    }
    // Without a REST token the sub-building slot is cleared even though S was assigned its class
    // above. With one, both the slot and the list item are left alone.
    if (!hasRest) {
      if (S.HasClass() && IsEmpty(S)) list.RemoveClass(TOKEN_CLASS_SBLDG);
      ClearSlot(TOKEN_CLASS_SBLDG);
    }
    return ok();
  }

  // The general case: the last building token.
  CjkToken& L = from(0, [&](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_BLDG) && !Ends(t, S); });
  // L is the last building that does not end before the sub-building: it may overlap it, stand
  // behind it or have no sub-building at all. Lp is a building that ends before L.
  CjkToken& Lp = from(1, [&](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_BLDG) && Ends(t, L); });
  const CjkToken& N2 = from(1, OfClass(TOKEN_CLASS_NR2));
  // The first digit at or after the start of the building, as a position in the line; negative if
  // there is none. It is compared with token spans below, so it must come from the line text and
  // not from the token's text.
  const std::int32_t d = record.lineText.FindDigit(L.GetMatchInfo().GetBegin());
  const bool inN2 = N2.HasClass() && N2.GetMatchInfo().GetStart() <= d && d < N2.GetMatchInfo().GetEnd();
  // Two buildings in a row are one name: the content of the later one moves into the earlier one
  // before the later item is removed.
  if (Lp.HasClass() && L.HasClass()) {
    L.MoveAllTo(Lp);
    list.RemoveLastOfClass(TOKEN_CLASS_BLDG);
    return ok();
  }
  // Also true when no building was found, because L is then the empty token. The cases below run
  // from the most specific to the least: a marked token without text is dropped, a marked B with a
  // filled slot stands, a marked B without text goes, and of two buildings the earlier is taken.
  if (IsEmpty(L)) {
    if (L.IsMarked()) {
      list.RemoveLastOfClass(TOKEN_CLASS_BLDG);
      return ok();
    }
    if (B.IsMarked() && !IsSlotEmpty(TOKEN_CLASS_BLDG)) {
      Assign(B, TOKEN_CLASS_BLDG);
      return ok();
    }
    if (B.IsMarked() && IsEmpty(B)) {
      // The sub-building is marked before the empty building goes, as it is now the one that
      // carries the reading.
      if (S.HasClass()) S.SetMarked(true);
      list.RemoveLastOfClass(TOKEN_CLASS_BLDG);
      return ok();
    }
    if (Bp.HasClass() && B.HasClass()) {
      Assign(Bp, TOKEN_CLASS_BLDG);
      return ok();
    }
    return Outcome(record, false);
  }
  Assign(L, TOKEN_CLASS_BLDG);
  // Moves the line position so that the number is read next. With a building ending at 8 and the
  // first digit at 10, it becomes 8. With the digit at 6 inside a second number from 5 to 7, it
  // becomes 7. A digit exactly at the building's end does not count as behind it.
  if (d >= 0) {
    if (d > L.GetMatchInfo().GetEnd()) {
      SetPosition(L.GetMatchInfo().GetEnd(), record);
    } else if (inN2) {
      SetPosition(N2.GetMatchInfo().GetEnd(), record);
    }
  }
  return ok();
}

bool CheckHandlerJPN::CheckSubBuilding(MachineRecord& record) {
  ParseItemList* tokens = TokensOf(record);
  if (tokens == nullptr) return Outcome(record, false);
  ParseItemList& list = *tokens;
  Held held(list);
  const auto from = [&](std::int32_t skip, const TokenTest& test) -> CjkToken& {
    return held.At(IndexFromEnd(list, test, skip));
  };
  // Like from, but limited to the items the record has just added, so that a building or REST
  // token from further back in the list is not joined to this sub-building.
  const auto within = [&](std::int32_t skip, const TokenTest& test) -> CjkToken& {
    return held.At(IndexFromEndWithin(list, test, skip, record.NewItemCount));
  };
  const CjkToken& P = from(1, OfClass(TOKEN_CLASS_PC));
  // The last item, a sub-building that does not repeat the postal code.
  const CjkToken& last = list.TokenAt(list.Count() - 1);
  // The longer text must end with the shorter one: against 100-0005, a sub-building 0005 is a
  // repeat and 201 is not. Empty texts are refused first, since any text ends with an empty one.
  // The reference to the last item is not held, so it must not be read after a removal.
  const auto repeatsPostalCode = [&P](const CjkToken& t) {
    const UniString& a = P.GetText();
    const UniString& b = t.GetText();
    if (!P.HasClass() || a.IsEmpty() || b.IsEmpty()) return false;
    return a.GetUnitLength() >= b.GetUnitLength() ? a.EndsWith(b) : b.EndsWith(a);
  };
  // The postal-code check stores the code with ASCII digits and a hyphen.
  const auto isStoredPostalCode = [&](const CjkToken& t) {
    // Needs a filled postal-code slot, not just a token. Both texts are copied and brought to the
    // same form, so that full-width and ASCII digits compare equal, and the tokens themselves stay
    // unchanged.
    if (!P.HasClass() || P.GetText().IsEmpty() || IsSlotEmpty(TOKEN_CLASS_PC)) return false;
    UniString text(m_work);
    text.Assign(t.GetText());
    UniString code(m_work);
    code.Assign(P.GetText());
    FullWidthDigitsToAscii(HyphenatePostalCode(text.TrimIfSpaced()));
    FullWidthDigitsToAscii(HyphenatePostalCode(code));
    return CheckText::SameText(text, code);
  };
  // S is the last item of the list or nothing. Branches that need a sub-building further forward
  // use s or Ls below.
  CjkToken& S = held.At(last.IsClass(TOKEN_CLASS_SBLDG) && !repeatsPostalCode(last) &&
                                !isStoredPostalCode(last)
                            ? list.Count() - 1
                            : -1);
  // Wider than the search in CheckBuilding: a building that begins where the sub-building begins
  // also passes, as another reading of the same text.
  CjkToken& B = from(1, [&](const CjkToken& t) {
    return t.IsClass(TOKEN_CLASS_BLDG) && S.HasClass() &&
           (t.GetMatchInfo().GetBegin() == S.GetMatchInfo().GetBegin() || Ends(t, S));
  });
  // Named because the same search runs again below, where the item's index is needed to get a
  // token that may be changed.
  const auto bpTest = [&](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_BLDG) && Ends(t, B); };
  CjkToken& Bp = from(2, bpTest);
  const auto ok = [&record] { return Outcome(record, true); };

  // A building in two tokens.
  if (B.HasClass() && Bp.HasClass() && S.HasClass()) {
    // If no changeable token is given, nothing has been altered yet and the next cases are tried.
    CjkToken* target = MutableTokenAt(list, IndexFromEnd(list, bpTest, 2));
    if (target != nullptr) {
      UniString text(m_work);
      // The text is joined in line order, so 東京 and ビル give 東京ビル. The match length is brought in
      // step after the text is set, and the second item goes last, once its text has been taken
      // over.
      text.Assign(Bp.GetText());
      text.Append(B.GetText());
      target->SetText(text);
      target->SyncMatchLength();
      if (Bp.GetAssignedClass() == 0) Assign(Bp, TOKEN_CLASS_BLDG);
      list.RemoveLastOfClass(TOKEN_CLASS_BLDG);
      Assign(S, TOKEN_CLASS_SBLDG);
      return ok();
    }
  }
  if (B.HasClass() && !B.IsMarked() && S.HasClass() && !S.IsMarked()) {
    const UniString& bt = B.GetText();
    // The empty test must come first, as the index of the last character would be -1. After a
    // building that ends in a numeral the sub-building keeps its blanks: with ビル2 and 201 they are
    // what holds the two numbers apart.
    if (bt.IsEmpty() || !IsNumeralDigit(bt.CodePointAt(static_cast<std::int32_t>(bt.GetCharLength()) - 1))) {
      UniString text(m_work);
      text.Assign(S.GetText());
      S.SetText(text.TrimIfSpaced());
    }
    // With an earlier building the reading is clear, so the test for a run is not needed.
    if (Bp.HasClass()) {
      Assign(B, TOKEN_CLASS_BLDG);
      Assign(S, TOKEN_CLASS_SBLDG);
      return ok();
    }
    // A sub-building, a building and a sub-building in a row: the first
    // sub-building moves to the end.
    ZBRL::Allocator* a = m_work;
    // The two joins build one predicate for three items in a row, and each handle made here has to
    // be released below.
    PredicateHandle s1 = MakeClassPredicate(a, TOKEN_CLASS_SBLDG);
    PredicateHandle b1 = MakeClassPredicate(a, TOKEN_CLASS_BLDG);
    PredicateHandle s2 = MakeClassPredicate(a, TOKEN_CLASS_SBLDG);
    PredicateHandle sb = MakeAnd(s1, b1);
    PredicateHandle run = MakeAnd(sb, s2);
    bool matched;
    {
      // The inner block ends the evaluation state before the predicates it ran on are released.
      // The wanted group limits the run to the record's line.
      EvaluationState state(&list, a);
      state.wantedGroup = record.lineIndex;
      matched = PredicateRunner(&list, state).Run(*run.node);
    }
    for (PredicateHandle* h : {&run, &sb, &s2, &b1, &s1}) h->Release();
    if (matched) {
      // SBLDG B SBLDG becomes B SBLDG SBLDG with the former first item last. The append comes
      // before the removal and leaves index i valid. The appended handle passes to the list; when
      // there is no item to move it is released here instead.
      const std::int32_t i = IndexOfClass(list, TOKEN_CLASS_SBLDG, 0);
      CjkToken& T = held.At(list.NextIndexOfClass(TOKEN_CLASS_SBLDG, i));
      CjkTokenHandle h = list.GetHandle(i);
      Assign(B, TOKEN_CLASS_BLDG);
      if (T.HasClass()) Assign(T, TOKEN_CLASS_SBLDG);
      if (h.token->HasClass()) Assign(*h.token, TOKEN_CLASS_SBLDG);
      if (i >= 0) {
        list.Append(h);
        list.RemoveAt(i);
      } else {
        h.Release();
      }
      return ok();
    }
    Assign(B, TOKEN_CLASS_BLDG);
    Assign(S, TOKEN_CLASS_SBLDG);
    return ok();
  }

  // A sub-building inside a building token.
  CjkToken& Bc = within(1, [&](const CjkToken& t) {
    // The sub-building must begin inside the building's span or right at its end: a building from
    // 2 to 9 takes one beginning at 5, but not one at 10.
    return t.IsClass(TOKEN_CLASS_BLDG) && S.HasClass() &&
           t.GetMatchInfo().GetBegin() <= S.GetMatchInfo().GetBegin() &&
           t.GetMatchInfo().GetEnd() >= S.GetMatchInfo().GetBegin();
  });
  // StoreTokenBefore stands last in the condition because it does work as well as test, and it
  // must run only with both tokens present. A class already assigned to the building is kept.
  if (Bc.HasClass() && S.HasClass() && StoreTokenBefore(Bc, S, 0)) {
    if (Bc.GetAssignedClass() == 0) Assign(Bc, TOKEN_CLASS_BLDG);
    Assign(S, TOKEN_CLASS_SBLDG);
    return ok();
  }
  // A REST token before the sub-building belongs to the building.
  CjkToken& Rt = within(1, [&](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_REST) && Ends(t, S); });
  // Depends on the REST token: with none found, this building is missing too.
  CjkToken& Br = within(1, [&](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_BLDG) && Ends(t, Rt); });
  if (S.HasClass() && S.GetMatchInfo().GetMatchingWeight() >= 2 && Rt.HasClass()) {
    if (Br.HasClass()) {
      Rt.MoveAllTo(Br);
      list.RemoveLastOfClass(TOKEN_CLASS_REST);
    } else {
      // The REST token becomes the building, behind the sub-building; its
      // old item goes.
      const std::int32_t r = LastIndex(list, TOKEN_CLASS_REST);
      // The copy is taken and appended before the original is removed. The append adds at the end,
      // so index r still names the REST item when it is removed.
      CjkToken building = CjkToken::CopyWithClass(list.TokenAt(r), TOKEN_CLASS_BLDG);
      building.SetAssignedClass(TOKEN_CLASS_BLDG);
      list.Append(CjkTokenHandle::MakeFrom(list.GetAllocator(), building));
      list.RemoveAt(r);
    }
    Assign(S, TOKEN_CLASS_SBLDG);
    return ok();
  }

  // Numbers in the sub-building.
  CjkToken& b = from(0, OfClass(TOKEN_CLASS_BLDG));
  // The last sub-building, unless it is the stored postal code read again
  // (an area line written without blanks: 東京都千代田区100-0005日本).
  CjkToken& s = from(0, [&](const CjkToken& t) {
    return t.IsClass(TOKEN_CLASS_SBLDG) && !isStoredPostalCode(t);
  });
  // The count is tested first, so the last item is asked for only when the class has one.
  const bool n1 = list.IndexCount(TOKEN_CLASS_NR1) > 0 && list.LastOfClass(TOKEN_CLASS_NR1).HasClass();
  const bool n2 = list.IndexCount(TOKEN_CLASS_NR2) > 0 && list.LastOfClass(TOKEN_CLASS_NR2).HasClass();
  const bool st =
      list.IndexCount(TOKEN_CLASS_STREET) > 0 && list.LastOfClass(TOKEN_CLASS_STREET).HasClass();
  // The row of the number tables: the classes of the two parts.
  std::int32_t first = TOKEN_CLASS_STREET, second = TOKEN_CLASS_DEPST;
  // The more number parts the line already has, the lower the level of the new ones. For 5-201
  // after a first and second number, 5 is the house number and 201 the sub-building; after a
  // street or a first number alone they are dependent street and house number; with neither,
  // street and dependent street.
  if (n1 && n2) {
    first = TOKEN_CLASS_HNO;
    second = TOKEN_CLASS_SBLDG;
  } else if (n1 || st) {
    first = TOKEN_CLASS_DEPST;
    second = TOKEN_CLASS_HNO;
  }
  // The sub-building is taken for a number only if the building cannot hold a name: it is marked
  // and empty, marked and numeric, or missing while the sub-building is marked. A digit is
  // required as well.
  if (s.HasClass() &&
      ((b.IsMarked() && IsEmpty(b)) || (b.IsMarked() && IsNumeric(b.GetText())) ||
       (!b.HasClass() && s.IsMarked())) &&
      s.GetText().FindDigit(0) >= 0) {
    UniString left(m_work);
    UniString right(m_work);
    if (s.GetText().SplitAtNumberSeparator(left, right, false)) {
      CjkTokenHandle copy =
          CjkTokenHandle::MakeFrom(list.GetAllocator(), CjkToken::CopyWithClass(s, TOKEN_CLASS_SBLDG2));
      // The copy for the second part was made before this line overwrites the text. The reference
      // c stays usable after the append because the list then owns the token.
      s.SetText(left);
      copy.token->SetText(right);
      CjkToken& c = *copy.token;
      list.Append(copy);
      ClearSlot(TOKEN_CLASS_SBLDG);
      Assign(s, first);
      Assign(c, second);
      return ok();
    }
    // A single number fills the first class of the row, and the second stays open.
    if (IsNumeric(s.GetText())) {
      Assign(s, first);
      return ok();
    }
  }
  // A block number split between the building and the sub-building.
  if (s.HasClass() && b.HasClass() && b.IsMarked() && IsNumeric(b.GetText()) &&
      s.GetText().FindFirstSeparator() == 0 && s.GetText().FindDigit(0) > 0) {
    // Reached for a building such as 3 followed by a sub-building such as -5. With a first number
    // on the line only the building's part is assigned here; otherwise both parts are, by the same
    // rows as above.
    if (n1) {
      Assign(b, n2 ? TOKEN_CLASS_HNO : TOKEN_CLASS_DEPST);
    } else if (st) {
      Assign(b, TOKEN_CLASS_DEPST);
      Assign(s, TOKEN_CLASS_HNO);
    } else {
      Assign(b, TOKEN_CLASS_STREET);
      Assign(s, TOKEN_CLASS_DEPST);
    }
    return ok();
  }
  if (!b.IsMarked() && S.HasClass()) {
    if (b.HasClass()) {
      Assign(b, TOKEN_CLASS_BLDG);
      Assign(S, TOKEN_CLASS_SBLDG);
      return ok();
    }
    // Without a building the sub-building has to stand alone, so it needs a match weight of at
    // least 2.
    if (S.GetMatchInfo().GetMatchingWeight() >= 2) {
      Assign(S, TOKEN_CLASS_SBLDG);
      return ok();
    }
  }
  // Last resorts.
  CjkToken& Bb = from(1, [&](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_BLDG) && Ends(t, b); });
  // Tried only after the numeric readings, since a building that is a number would otherwise be
  // joined to a name.
  if (Bb.HasClass() && b.HasClass()) {
    b.MoveAllTo(Bb);
    list.RemoveLastOfClass(TOKEN_CLASS_BLDG);
    return ok();
  }
  // Looser than the earlier test: the sub-building need not be the last item, and a marked
  // building passes if it has no assigned class yet.
  if (b.HasClass() && s.HasClass() && (!b.IsMarked() || b.GetAssignedClass() == 0)) {
    Assign(b, TOKEN_CLASS_BLDG);
    Assign(s, TOKEN_CLASS_SBLDG);
    return ok();
  }
  // A building before the postal code: the building alone.
  if (b.HasClass() && (!b.IsMarked() || b.GetAssignedClass() == 0) && last.IsClass(TOKEN_CLASS_SBLDG) &&
      isStoredPostalCode(last) && Ends(b, last)) {
    // The last item is the postal code read as a sub-building, so it gets no class here.
    Assign(b, TOKEN_CLASS_BLDG);
    return ok();
  }
  // Two sub-buildings with no usable building: both are kept.
  CjkToken& S2 = from(1, OfClass(TOKEN_CLASS_SBLDG));
  if (S2.HasClass() && S.HasClass()) {
    Assign(S2, TOKEN_CLASS_SBLDG);
    Assign(S, TOKEN_CLASS_SBLDG);
    return ok();
  }
  CjkToken& Lb = held.At(LastIndex(list, TOKEN_CLASS_BLDG));
  const std::int32_t ls = LastIndex(list, TOKEN_CLASS_SBLDG);
  // The last item was already considered as S, so it is left out here, also when it was refused as
  // a postal code.
  CjkToken& Ls = held.At(ls != list.Count() - 1 ? ls : -1);
  if (Ls.HasClass() && Lb.HasClass()) {
    Assign(Lb, TOKEN_CLASS_BLDG);
    Assign(Ls, TOKEN_CLASS_SBLDG);
    return ok();
  }
  // The position is set from the sub-building before the error is reported; no class is assigned
  // on this path.
  SetPositionFromToken(S, record, false);
  return Outcome(record, false);
}

}  // namespace QV
