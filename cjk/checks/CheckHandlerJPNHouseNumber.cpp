// The Japanese house-number check: which of the number tokens around the
// street is the dependent street, the house number or the street.

#include <algorithm>

#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/EvaluationRule.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/TokenPredicates.h"
#include "text/ChomeFollowsNumeral.h"
#include "text/UniStringClassTests.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

// Sets the event and hands the flag back, so that a branch can assign its tokens and leave in one
// statement.
bool Outcome(MachineRecord& record, bool ok) {
  record.nextEvent = ok ? CheckHandler::kTokenOk : CheckHandler::kTokenError;
  return ok;
}

// Handles on the tokens the check works on, so that removals do not free
// them; a missing token, or one before `start` (a token of an earlier
// combination on a referenced list), is a copy of the empty token.
class Held {
 public:
  // The start is tested in At and not in the searches: a search may still find an earlier
  // combination's token, and the caller then gets the empty token in its place.
  Held(const ParseItemList& list, std::int32_t start) : m_list(list), m_start(start) {}
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    for (std::int32_t i = 0; i < m_count; ++i) m_handles[i].Release();
  }
  // Uses one of the 20 slots per call, found or not, without testing the count; the check below
  // needs at most 13.
  CjkToken& At(std::int32_t index) {
    CjkTokenHandle& h = m_handles[m_count++];
    h = m_list.GetHandle(index >= m_start ? index : -1);
    return *h.token;
  }

 private:
  const ParseItemList& m_list;
  std::int32_t m_start;
  CjkTokenHandle m_handles[20];
  std::int32_t m_count = 0;
};

std::int32_t IndexOfClass(const ParseItemList& list, std::int32_t c, std::int32_t k) {
  return k >= 0 && k < list.IndexCount(c) ? list.IndexAt(c, k) : -1;
}
std::int32_t LastIndex(const ParseItemList& list, std::int32_t c) {
  return IndexOfClass(list, c, list.IndexCount(c) - 1);
}

bool IsEmpty(const CjkToken& t) { return t.GetText().GetCharLength() == 0; }
bool HasText(const CjkToken& t) { return !IsEmpty(t); }
bool Ends(const CjkToken& t, const CjkToken& later) {
  return t.HasClass() && later.HasClass() &&
         t.GetMatchInfo().GetEnd() <= later.GetMatchInfo().GetBegin();
}
// Finds the same stretch of the line read under another class. A missing reference gives false, so
// two missing tokens do not count as equal.
bool SameSpan(const CjkToken& t, const CjkToken& ref) {
  return ref.HasClass() && t.GetMatchInfo().GetBegin() == ref.GetMatchInfo().GetBegin() &&
         t.GetMatchInfo().GetLength() == ref.GetMatchInfo().GetLength();
}
// Kanji numerals are left out on purpose of the test: the callers use it to tell a number written
// in digits from the same kind of number written in Kanji.
bool HasNumeralDigit(const UniString& text) {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.GetCharLength()); ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if ((cp >= 0x30 && cp <= 0x39) || (cp >= 0x2160 && cp <= 0x217F) ||
        (cp >= 0xFF10 && cp <= 0xFF19)) {
      return true;
    }
  }
  return false;
}
// False for an empty text, because no digit is found in it.
bool IsDigitNumber(const UniString& text) {
  return text.FindDigit(0) >= 0 && IsAllDigitClass(text);
}
bool Assign(CjkToken& t, std::int32_t c) { return t.SetAssignedClass(c); }

const UniString& ChomeText() {
  static const UniString text = UniString::ConstructFromText("丁目", kCharsetUtf8);
  return text;
}

// A run of consecutive items on the line: NR1, NR2 or NR3, STREET, NR1 or
// NR2; the middle and the last element optional when `optional`.
bool NumberStreetNumber(const ParseItemList& list, std::int32_t group, ZBRL::Allocator* a,
                        bool optional) {
  // With the optional parts 14 of the 16 places are used. Another class or join in the pattern
  // needs the size checked again.
  PredicateHandle h[16];  // 6 classes, 5 joins, up to 3 optional parts
  std::int32_t n = 0;
  const auto keep = [&](PredicateHandle p) { return h[n++] = p; };
  const auto cls = [&](std::int32_t c) { return keep(MakeClassPredicate(a, c)); };
  PredicateHandle mid = keep(MakeOr(cls(TOKEN_CLASS_NR2), cls(TOKEN_CLASS_NR3)));
  PredicateHandle tail = keep(MakeOr(cls(TOKEN_CLASS_NR1), cls(TOKEN_CLASS_NR2)));
  // Joined by "or" with a predicate that is true, a part also holds when its number is absent, so
  // that NR1 followed by STREET matches by itself. One such predicate serves both parts.
  if (optional) {
    const PredicateHandle any = keep(PredicateHandle::MakeFrom(a, TruePredicate()));
    mid = keep(MakeOr(mid, any));
    tail = keep(MakeOr(tail, any));
  }
  const PredicateHandle all =
      keep(MakeAnd(keep(MakeAnd(keep(MakeAnd(cls(TOKEN_CLASS_NR1), mid)), cls(TOKEN_CLASS_STREET))),
                   tail));
  EvaluationState state(&list, a);
  state.wantedGroup = group;
  const bool matched = PredicateRunner(&list, state).Run(*all.node);
  // Released in reverse order, so each join goes before the parts it was made from.
  for (std::int32_t i = n - 1; i >= 0; --i) h[i].Release();
  return matched;
}

// A sub-building token on the line that no building token precedes.
bool SubBuildingWithoutBuilding(const ParseItemList& list, std::int32_t group,
                                ZBRL::Allocator* a) {
  // The negated building test stands before the sub-building test in the join, which is what ties
  // the missing building to the place in front of the sub-building.
  PredicateHandle bldg = MakeClassPredicate(a, TOKEN_CLASS_BLDG);
  PredicateHandle notBldg = MakeNot(bldg);
  PredicateHandle sbldg = MakeClassPredicate(a, TOKEN_CLASS_SBLDG);
  PredicateHandle both = MakeAnd(notBldg, sbldg);
  EvaluationState state(&list, a);
  state.wantedGroup = group;
  const bool matched = PredicateRunner(&list, state).Run(*both.node);
  both.Release();
  sbldg.Release();
  notBldg.Release();
  bldg.Release();
  return matched;
}

// The last NR1 item moves to right after the last STREET item when it
// stands before it.
void MoveLastNumberAfterStreet(ParseItemList& list) {
  const std::int32_t s = LastIndex(list, TOKEN_CLASS_STREET);
  const std::int32_t n = LastIndex(list, TOKEN_CLASS_NR1);
  if (n < 0 || s < 0 || n >= s) return;
  // The items from n on are appended again in their new order, then the
  // originals go.
  const std::int32_t count = list.Count();
  // For NR1 STREET X, the appends give NR1 STREET X STREET NR1 X, and removing three times at
  // index 0 leaves STREET NR1 X. The index stays fixed because each removal moves the next item
  // into its place.
  for (std::int32_t i = n + 1; i <= s; ++i) list.Append(list.GetHandle(i));
  list.Append(list.GetHandle(n));
  for (std::int32_t i = s + 1; i < count; ++i) list.Append(list.GetHandle(i));
  for (std::int32_t i = n; i < count; ++i) list.RemoveAt(n);
}

}  // namespace

bool CheckHandlerJPN::CheckHouseNumber(MachineRecord& record) {
  ParseItemList* tokens = TokensOf(record);
  if (tokens == nullptr) return Outcome(record, false);
  ParseItemList& list = *tokens;
  // The current combination's first token: the tokens before it on a
  // referenced list are earlier combinations' readings of the same text.
  const std::int32_t scanStart = list.IsReferenced() ? list.GetStartPosition() : 0;
  Held held(list, scanStart);
  const auto from = [&](std::int32_t skip, const TokenTest& test) -> CjkToken& {
    return held.At(IndexFromEnd(list, test, skip));
  };
  CjkToken& S = held.At(LastIndex(list, TOKEN_CLASS_STREET));
  CjkToken& N1 = from(0, [](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_NR1); });
  // A second number covering the same span as the street or the first number is another reading of
  // that text and not a further number. Its presence blocks the first case below and is used near
  // the end instead.
  CjkToken& Nd = from(0, [&](const CjkToken& t) {
    return t.IsClass(TOKEN_CLASS_NR2) && (SameSpan(t, S) || SameSpan(t, N1));
  });
  const std::int32_t n2Index = LastIndex(list, TOKEN_CLASS_NR2);
  CjkToken& N2 = held.At(n2Index >= scanStart ? n2Index : -1);
  // A block can stand in for the street here; the first case decides whether it may.
  CjkToken& P = from(1, [&](const CjkToken& t) {
    return (t.IsClass(TOKEN_CLASS_STREET) || t.IsClass(TOKEN_CLASS_DDLO)) && Ends(t, N2);
  });
  // Differs from N1p below: this one ends before the second number, N1p ends before the last first
  // number.
  CjkToken& N1b = from(0, [&](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_NR1) && Ends(t, N2); });
  CjkToken& Sp = from(2, [&](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_STREET) && Ends(t, S); });
  CjkToken& N1p = from(1, [&](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_NR1) && Ends(t, N1); });
  const CjkToken& D1 = held.At(IndexOfClass(list, TOKEN_CLASS_DDLO, 0));
  CjkToken& N3 = held.At(LastIndex(list, TOKEN_CLASS_NR3));
  // True when the third number is all Kanji numerals while the first or second has digits. Just
  // the way of writing is compared, not the value: 3 with 三 and 3 with 五 both pass.
  const bool kanjiN3 =
      N3.HasClass() &&
      ((N2.HasClass() && HasNumeralDigit(N2.GetText())) ||
       (N1.HasClass() && HasNumeralDigit(N1.GetText()))) &&
      N3.GetText().IsAllKanjiNumerals();
  const auto ok = [&record] { return Outcome(record, true); };
  // An NR3 repeating the number in Kanji numerals goes, and the line
  // position moves back to it.
  const auto dropN3 = [&] {
    record.PreviousPosition = record.Position;
    record.Position = N3.GetMatchInfo().GetBegin();
    list.RemoveClass(TOKEN_CLASS_NR3);
  };
  // A missing third number is passed over, so the callers need not test for it.
  const auto dropOrAssignN3 = [&](std::int32_t c) {
    if (!N3.HasClass()) return;
    if (kanjiN3) {
      dropN3();
    } else {
      Assign(N3, c);
    }
  };

  // The street right before the number.
  if (!Nd.HasClass() && !N1b.HasClass() &&
      (!P.IsClass(TOKEN_CLASS_DDLO) || P.IsMarked() || !P.GetText().HasSameUnits(D1.GetText())) &&
      P.HasClass() && Assign(P, TOKEN_CLASS_STREET) && Assign(N2, TOKEN_CLASS_HNO)) {
    // Unlike dropN3, this takes away one match and not the whole class. The assignments in the
    // condition above are already in force here: P is the street and N2 the house number, and the
    // lines below adjust them.
    const auto removeN3 = [&] {
      record.PreviousPosition = record.Position;
      record.Position = N3.GetMatchInfo().GetBegin();
      RemoveLastMatch(list, [](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_NR3); });
    };
    // Without a chome street and a first number, the second number moves up to dependent street
    // and the third becomes the house number: 5 and 12 after the street give dependent street 5
    // and house number 12. Otherwise the second number stays the house number and the first one
    // joins it.
    if (!ChomeFollowsNumeral(P.GetText()) || !N1.HasClass()) {
      Assign(N2, TOKEN_CLASS_DEPST);
      if (N3.HasClass()) {
        if (kanjiN3) {
          removeN3();
        } else {
          UniString left(m_work);
          UniString right(m_work);
          // An empty second number takes its text from the third: if 5-12 splits into 5 and 12, N2
          // gets 5 and N3 gets 12. Both are marked and their match lengths follow the new texts.
          if (IsEmpty(N2) && HasText(N3) && N3.GetText().SplitAtNumberSeparator(left, right, true)) {
            N2.SetText(left);
            N3.SetText(right);
            N2.SetMarked(true);
            N3.SetMarked(true);
            N2.SyncMatchLength();
            N3.SyncMatchLength();
          }
          Assign(N3, TOKEN_CLASS_HNO);
        }
      }
    } else {
      Assign(N1, TOKEN_CLASS_HNO);
      if (N3.HasClass()) {
        if (kanjiN3) {
          removeN3();
        } else {
          Assign(N3, TOKEN_CLASS_HNO);
        }
      }
    }
    return ok();
  }

  // The dependent street in the second number.
  if (N1p.HasClass() && IsEmpty(N1p) && N1p.IsMarked() && N1.HasClass() && IsEmpty(N1) &&
      N2.HasClass() && HasText(N2)) {
    // Both first numbers are without text, so they hold nothing to assign. They are removed as a
    // class after the street and the second number are settled.
    Assign(S, TOKEN_CLASS_STREET);
    Assign(N2, TOKEN_CLASS_DEPST);
    list.RemoveClass(TOKEN_CLASS_NR1);
    return ok();
  }

  // Number, street, number: two first numbers of which the first is no
  // plain number skip the street-with-number reading.
  bool skipStep4 = false;
  if (NumberStreetNumber(list, record.lineIndex, m_work, true)) {
    const std::int32_t i1 = IndexOfClass(list, TOKEN_CLASS_NR1, 0);
    const std::int32_t i2 = list.NextIndexOfClass(TOKEN_CLASS_NR1, i1);
    // The first of the two must belong to the current combination. A first number such as 3丁目 is
    // not plain digits, so the next case is passed over; with 3 it is tried.
    skipStep4 = i1 >= scanStart && list.TokenAt(i1).HasClass() && list.TokenAt(i2).HasClass() &&
                !IsDigitNumber(list.TokenAt(i1).GetText());
  }
  // The assignments are part of the condition: the case applies only if the street and the number
  // accept their classes.
  if (!skipStep4 && S.HasClass() && N1.HasClass() && !N2.HasClass() &&
      Assign(S, TOKEN_CLASS_STREET) && Assign(N1, TOKEN_CLASS_DEPST)) {
    if (!N3.HasClass()) {
      // A street that already has its number in digits makes the Kanji number a repeat. It is
      // removed, and the position goes back to where it began so that this text can be read again.
      if (HasNumeralDigit(S.GetText()) && N1.GetText().IsAllKanjiNumerals()) {
        record.PreviousPosition = record.Position;
        record.Position = N1.GetMatchInfo().GetBegin();
        RemoveLastMatch(list, [](const CjkToken& t) { return t.IsClass(TOKEN_CLASS_NR1); });
      }
    } else {
      dropOrAssignN3(TOKEN_CLASS_HNO);
    }
    // Later steps see the list in item order, so a number standing before its street is put behind
    // it.
    if (S.IsMarked() && N1.IsMarked()) MoveLastNumberAfterStreet(list);
    return ok();
  }

  // Whether the line holds two different first or second numbers.
  CjkToken& N2L = held.At(LastIndex(list, TOKEN_CLASS_NR2));
  const std::int32_t lastNr1 = LastIndex(list, TOKEN_CLASS_NR1);
  // A first number that is the last item of the list is left out, so the cases below treat it as
  // missing even though N1 still refers to it.
  CjkToken& N1c = held.At(lastNr1 >= 0 && lastNr1 < list.Count() - 1 ? lastNr1 : -1);
  bool differ = false;
  // All four parts are required this time. First numbers 3 and 5 differ; with 3 and 3, or just one
  // first number, the second numbers decide. Equal texts are repeated readings and leave differ
  // false.
  if (NumberStreetNumber(list, record.lineIndex, m_work, false)) {
    const std::int32_t a1 = IndexOfClass(list, TOKEN_CLASS_NR1, 0);
    const std::int32_t a2 = list.NextIndexOfClass(TOKEN_CLASS_NR1, a1);
    const std::int32_t b1 = IndexOfClass(list, TOKEN_CLASS_NR2, 0);
    const std::int32_t b2 = list.NextIndexOfClass(TOKEN_CLASS_NR2, b1);
    const CjkToken& x1 = list.TokenAt(a1);
    const CjkToken& x2 = list.TokenAt(a2);
    const CjkToken& y1 = list.TokenAt(b1);
    const CjkToken& y2 = list.TokenAt(b2);
    if (a1 >= scanStart && x1.HasClass() && y1.HasClass()) {
      if (x2.HasClass() && !x1.GetText().HasSameUnits(x2.GetText())) {
        differ = true;
      } else {
        differ = y2.HasClass() && !y1.GetText().HasSameUnits(y2.GetText());
      }
    }
  }

  // The first number is marked but has no text, so the second one carries the house number and the
  // empty one takes the dependent street. An earlier first number with text only loses its blanks.
  if (N1c.IsMarked() && IsEmpty(N1c) && N2L.HasClass() && Assign(N2L, TOKEN_CLASS_HNO)) {
    Assign(N1c, TOKEN_CLASS_DEPST);
    Assign(N2L, TOKEN_CLASS_HNO);
    dropOrAssignN3(TOKEN_CLASS_HNO);
    if (N1p.HasClass() && N1p.IsMarked() && HasText(N1p)) {
      UniString text(m_work);
      text.Assign(N1p.GetText());
      N1p.SetText(text.TrimIfSpaced());
    }
    if (S.IsMarked() && N1c.IsMarked()) MoveLastNumberAfterStreet(list);
    return ok();
  }
  // The street and the first number are left as they are; only the second and third numbers get
  // classes.
  if (!differ && S.HasClass() && N1c.HasClass() && N2L.HasClass()) {
    Assign(N2L, TOKEN_CLASS_DEPST);
    dropOrAssignN3(TOKEN_CLASS_HNO);
    return ok();
  }
  // With a marked street and no usable first number, the third number is the one still open.
  if (S.HasClass() && S.IsMarked() && !N1c.HasClass() && N2L.HasClass() && N3.HasClass()) {
    dropOrAssignN3(TOKEN_CLASS_HNO);
    return ok();
  }
  // A number with the same text as the block is taken as the block repeated. Setting differ keeps
  // the next case from making it the street. One at the very start of the line is exempt.
  if (N1c.HasClass() && D1.HasClass() && N1c.GetMatchInfo().GetBegin() != 0 &&
      N1c.GetText().HasSameUnits(D1.GetText())) {
    differ = true;
  }
  if (!S.HasClass() && !differ) {
    // With no street the numbers all move up one level: 3, 5 and 12 become street, dependent
    // street and house number.
    if (N1c.HasClass() && N2L.HasClass()) {
      Assign(N1c, TOKEN_CLASS_STREET);
      Assign(N2L, TOKEN_CLASS_DEPST);
      dropOrAssignN3(TOKEN_CLASS_HNO);
      return ok();
    }
    bool assigned = false;
    // One of the first two numbers is missing, so the other is the street and the third number is
    // the dependent street, not the house number. A third number in Kanji that repeats is dropped
    // afterwards.
    if (!N1c.HasClass() && N2L.HasClass()) {
      Assign(N2L, TOKEN_CLASS_STREET);
      Assign(N3, TOKEN_CLASS_DEPST);
      assigned = true;
    } else if (N1c.HasClass() && N3.HasClass()) {
      Assign(N1c, TOKEN_CLASS_STREET);
      assigned = true;
    }
    if (assigned) {
      dropOrAssignN3(TOKEN_CLASS_DEPST);
      return ok();
    }
  }
  // A lone first number becomes the street even when differ is set.
  if (!S.HasClass() && N1c.HasClass() && !N1p.HasClass()) {
    Assign(N1c, TOKEN_CLASS_STREET);
    return ok();
  }
  if (!differ && !S.HasClass() && N1c.HasClass() && N2.HasClass() && N3.HasClass() &&
      Assign(N1c, TOKEN_CLASS_STREET) && Assign(N2, TOKEN_CLASS_DEPST)) {
    return ok();
  }

  // Still undecided.
  if (Sp.HasClass() && Assign(Sp, TOKEN_CLASS_STREET) && Assign(S, TOKEN_CLASS_STREET) &&
      Assign(N2, TOKEN_CLASS_HNO)) {
    // The house-number class in the condition serves to see whether the number accepts it; the
    // dependent street is the class that stays.
    Assign(N2, TOKEN_CLASS_DEPST);
    return ok();
  }
  if (!differ && !N2L.IsMarked() && S.HasClass() && S.GetMatchInfo().GetMatchingWeight() < 3) {
    const double coverage = S.GetMatchInfo().GetCoverage();
    // Coverage must be below 0.2 by more than a relative tolerance, so rounding cannot push a
    // value of 0.2 under the limit: 0.19 passes, 0.2 does not. Such a weak street only sets the
    // position and gets no class.
    if (0.2 - coverage > 1e-9 * std::max(0.2, coverage < 0 ? -coverage : coverage)) {
      SetPositionFromToken(S, record, false);
      return ok();
    }
  }
  // Here the doubled reading of the street or first number is used after all, as the dependent
  // street.
  if (Assign(S, TOKEN_CLASS_STREET) && Assign(Nd, TOKEN_CLASS_HNO)) {
    Assign(Nd, TOKEN_CLASS_DEPST);
    return ok();
  }
  if (!differ) {
    if (S.HasClass() && N1p.HasClass() && N2.HasClass() && Assign(N1, TOKEN_CLASS_HNO) &&
        Assign(N2, TOKEN_CLASS_HNO)) {
      // The earlier first number stays in the list; the last one goes after the assignments.
      list.RemoveLastOfClass(TOKEN_CLASS_NR1);
      return ok();
    }
    // Two ways lead to dependent street and house number: a first number ending before the second
    // with a street present, or any first number with a second. Without a street, the latter is
    // refused if the number contains 丁目. An earlier first number rules out both.
    if (((S.HasClass() && N2.HasClass() && Assign(N1b, TOKEN_CLASS_DEPST) &&
          Assign(N2, TOKEN_CLASS_HNO)) ||
         (N1.HasClass() && N2.HasClass() &&
          (S.HasClass() || N1.GetText().Find(ChomeText(), 0) < 0) &&
          Assign(N1, TOKEN_CLASS_DEPST))) &&
        !N1p.HasClass()) {
      // Needed for the second way, which has not yet assigned the second number.
      Assign(N2, TOKEN_CLASS_HNO);
      return ok();
    }
    // Standing alone, the second number needs a match weight of at least 3.
    if (!N1p.HasClass() && N2.HasClass() && N2.GetMatchInfo().GetMatchingWeight() >= 3 &&
        Assign(N2, TOKEN_CLASS_HNO)) {
      return ok();
    }
  }
  if (N2L.IsMarked() && Assign(N2L, TOKEN_CLASS_HNO)) {
    // With no building before it, a sub-building of digits only is counted as part of the house
    // number.
    if (SubBuildingWithoutBuilding(list, record.lineIndex, m_work)) {
      CjkToken& sb = held.At(LastIndex(list, TOKEN_CLASS_SBLDG));
      if (IsDigitNumber(sb.GetText())) Assign(sb, TOKEN_CLASS_HNO);
    }
    return ok();
  }

  // Last resort: the first number is the street.
  if (N1.HasClass() && !N1.IsMarked() && !S.HasClass() &&
      (!N1p.HasClass() ||
       (!IsDigitNumber(N1p.GetText()) && N1.GetText().CountLeadingDigits() > 0))) {
    // An earlier first number is tolerated only if it is no plain number and this one begins with
    // digits. A marked number is not used.
    Assign(N1, TOKEN_CLASS_STREET);
    return ok();
  }
  // No reading fits: the position is taken from the second number before the error is reported.
  SetPositionFromToken(N2, record, false);
  return Outcome(record, false);
}

}  // namespace QV
