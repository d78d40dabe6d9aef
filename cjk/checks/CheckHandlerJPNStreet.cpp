// The Japanese street check: which of the street and number tokens is the
// street, the dependent street, the house number or the block, recorded as
// assigned classes, marks and text moved between the number tokens.

#include <algorithm>

#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/jpn/hints/JapaneseBlockKeywords.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/UniStringClassTests.h"
#include "text/charset/CharsetCodes.h"
#include "text/japanese/CloseBrackets.h"

namespace QV {
namespace {

bool Outcome(MachineRecord& record, bool ok) {
  record.nextEvent = ok ? CheckHandler::kTokenOk : CheckHandler::kTokenError;
  return ok;
}

// The tokens a check works on, held so that removals do not free them; a
// missing token is a copy of the empty token.
class HeldTokens {
 public:
  explicit HeldTokens(const ParseItemList& list) : m_list(list) {}
  HeldTokens(const HeldTokens&) = delete;
  HeldTokens& operator=(const HeldTokens&) = delete;
  ~HeldTokens() {
    for (std::int32_t i = 0; i < m_count; ++i) m_handles[i].Release();
  }
  CjkToken& At(std::int32_t index) {
    CjkTokenHandle& h = m_handles[m_count++];
    h = m_list.GetHandle(index);
    return *h.token;
  }

 private:
  const ParseItemList& m_list;
  CjkTokenHandle m_handles[16];
  std::int32_t m_count = 0;
};

std::int32_t IndexOfClass(const ParseItemList& list, std::int32_t c, std::int32_t k) {
  return k >= 0 && k < list.IndexCount(c) ? list.IndexAt(c, k) : -1;
}

std::int32_t LastIndex(const ParseItemList& list, std::int32_t c) {
  return IndexOfClass(list, c, list.IndexCount(c) - 1);
}

// Moves the head of from's number text into to at the first separator;
// a token without a class takes nothing, so no text is lost into the
// stand-in for a missing token.
bool SplitInto(CjkToken& from, CjkToken& to) {
  return from.HasClass() && to.HasClass() && CheckHandler::SplitTokenAtSeparator(from, to);
}

bool HasText(const CjkToken& t) { return t.GetText().GetCharLength() > 0; }
bool IsEmpty(const CjkToken& t) { return t.GetText().GetCharLength() == 0; }
bool MarkedAndEmpty(const CjkToken& t) { return t.IsMarked() && IsEmpty(t); }

// The item walking back from the one before the last whose token is of
// class c and ends at or before `later` begins.
std::int32_t BeforeOfClass(const ParseItemList& list, std::int32_t c, const CjkToken& later) {
  return CheckHandler::IndexFromEnd(
      list,
      [c, &later](const CjkToken& t) {
        return t.IsClass(c) && later.HasClass() &&
               t.GetMatchInfo().GetEnd() <= later.GetMatchInfo().GetBegin();
      },
      1);
}

CheckHandler::TokenTest OfClass(std::int32_t c) {
  return [c](const CjkToken& t) { return t.IsClass(c); };
}

// A number written in digits; for the second number also one ending in 番
// or 番地.
bool IsNumberLike(const UniString& text, bool second) {
  if (text.FindDigit(0) >= 0 && IsAllDigitClass(text)) return true;
  return second && (text.EndsWith(JapaneseBlockKeywords::g_kusBAN) ||
                    text.EndsWith(JapaneseBlockKeywords::g_kusBANCHI));
}

const UniString& DanchiText() {
  static const UniString text = UniString::ConstructFromText("団地", kCharsetUtf8);
  return text;
}
const UniString& ChomeText() {
  static const UniString text = UniString::ConstructFromText("丁目", kCharsetUtf8);
  return text;
}

// Drops a close bracket that begins the text.
void DropLeadingCloseBracket(CjkToken& token) {
  const UniString& text = token.GetText();
  if (text.GetCharLength() == 0) return;
  const std::uint32_t cp = text.CodePointAt(0);
  const UniString* begin = s_akusCloseBrackets;
  const UniString* end = s_akusCloseBrackets + s_stCloseBracketsLen;
  const UniString* it = std::lower_bound(begin, end, cp, [](const UniString& e, std::uint32_t c) {
    return e.CodePointAt(0) < c;
  });
  if (it == end || it->CodePointAt(0) != cp) return;
  UniString head(token.GetAllocator());
  token.SplitHead(static_cast<std::int32_t>(it->GetCharLength()), head);
}

}  // namespace

bool CheckHandlerJPN::CheckStreet(MachineRecord& record, bool evaluating) {
  ParseItemList* list = TokensOf(record);
  if (list == nullptr) return Outcome(record, false);
  HeldTokens held(*list);
  CjkToken& S = held.At(LastIndex(*list, TOKEN_CLASS_STREET));
  CjkToken& N1 = held.At(LastIndex(*list, TOKEN_CLASS_NR1));
  CjkToken& Sp = held.At(BeforeOfClass(*list, TOKEN_CLASS_STREET, S));
  CjkToken& N1p = held.At(BeforeOfClass(*list, TOKEN_CLASS_NR1, N1));
  const CjkToken& Dp = held.At(BeforeOfClass(*list, TOKEN_CLASS_DDLO, S));
  const auto ok = [&record] { return Outcome(record, true); };

  // A close bracket left at the start of the number after a marked street.
  if (S.IsMarked() && N1.HasClass()) DropLeadingCloseBracket(N1);

  // A block that the street grammar took for a street.
  if (!Dp.HasClass() && N1p.HasClass() && HasText(N1p) && N1.HasClass() && !N1.IsMarked() &&
      S.HasClass()) {
    if (S.SetAssignedClass(TOKEN_CLASS_DDLO) && N1p.SetAssignedClass(TOKEN_CLASS_STREET) &&
        ((N1p.GetText().GetCharLength() == 1 && N1.SetAssignedClass(TOKEN_CLASS_STREET)) ||
         N1.SetAssignedClass(TOKEN_CLASS_DEPST))) {
      return ok();
    }
  }

  // A housing estate: the street is the building, the number the flat.
  if (S.HasClass() && S.IsMarked() && S.GetText().EndsWith(DanchiText())) {
    const CjkToken& bldg = list->FirstOfClass(TOKEN_CLASS_BLDG);
    if (!bldg.HasClass() || IsEmpty(bldg)) S.SetAssignedClass(TOKEN_CLASS_BLDG);
    const CjkToken& sbldg = list->FirstOfClass(TOKEN_CLASS_SBLDG);
    if (!sbldg.HasClass() || IsEmpty(sbldg)) N1.SetAssignedClass(TOKEN_CLASS_SBLDG);
    return ok();
  }

  // The roles, most specific reading first.
  const bool fitted =
      (IsEmpty(S) && N1p.HasClass() && N1.HasClass() &&
       N1p.SetAssignedClass(TOKEN_CLASS_STREET) && N1.SetAssignedClass(TOKEN_CLASS_DEPST)) ||
      (HasText(N1) && Sp.HasClass() && Sp.SetAssignedClass(TOKEN_CLASS_STREET) &&
       S.SetAssignedClass(TOKEN_CLASS_STREET) && N1.SetAssignedClass(TOKEN_CLASS_DEPST)) ||
      (N1p.HasClass() && N1p.SetAssignedClass(TOKEN_CLASS_STREET) &&
       N1.SetAssignedClass(TOKEN_CLASS_STREET) && S.SetAssignedClass(TOKEN_CLASS_DEPST)) ||
      (S.HasClass() && HasText(N1) && S.SetAssignedClass(TOKEN_CLASS_STREET) &&
       N1.SetAssignedClass(TOKEN_CLASS_DEPST));
  if (fitted) return SplitNumbersAfterRoles(record, S);
  return ResolveStreetWithoutRoles(record, S, N1, Sp, evaluating);
}

bool CheckHandlerJPN::ResolveStreetWithoutRoles(MachineRecord& record, CjkToken& S,
                                                CjkToken& N1, CjkToken& Sp, bool evaluating) {
  ParseItemList& list = *TokensOf(record);
  const auto ok = [&record] { return Outcome(record, true); };

  // The number alone is the street (a chome number) or the dependent street.
  if (N1.HasClass() && !N1.IsMarked() && (N1.GetText().Find(ChomeText(), 1) > 0 || IsEmpty(S)) &&
      N1.SetAssignedClass(TOKEN_CLASS_STREET)) {
    return ok();
  }
  if (!N1.IsMarked() && N1.SetAssignedClass(TOKEN_CLASS_DEPST)) return ok();

  // An earlier marked street before the last block: the last street is a block.
  HeldTokens held(list);
  const std::int32_t lastBlock = LastIndex(list, TOKEN_CLASS_DDLO);
  const CjkToken& D2 = held.At(lastBlock >= 0 && lastBlock < list.Count() - 1 ? lastBlock : -1);
  if (Sp.IsMarked() && HasText(Sp) && Sp.IsClass(TOKEN_CLASS_STREET) && D2.HasClass() &&
      Sp.GetMatchInfo().GetEnd() <= D2.GetMatchInfo().GetBegin() &&
      Sp.SetAssignedClass(TOKEN_CLASS_STREET)) {
    S.SetAssignedClass(TOKEN_CLASS_DDLO);
    return ok();
  }

  CjkToken& A = held.At(LastIndex(list, TOKEN_CLASS_NR1));
  CjkToken& B = held.At(LastIndex(list, TOKEN_CLASS_NR2));
  CjkToken& C = held.At(LastIndex(list, TOKEN_CLASS_NR3));
  if (A.HasClass() && N1.IsMarked() && N1.SetAssignedClass(TOKEN_CLASS_DEPST)) {
    return MoveNumbersDown(record, S, N1, A, B, C);
  }

  if (!evaluating && S.HasClass() && !S.IsMarked() && !N1.HasClass() &&
      S.GetMatchInfo().GetMatchedLength() == 0) {
    S.SetAssignedClass(TOKEN_CLASS_STREET);
    return ok();
  }

  // The street keeps its role when it is marked or matched well enough.
  if ((S.HasClass() && S.IsMarked() && S.SetAssignedClass(TOKEN_CLASS_STREET)) ||
      (S.HasClass() && !N1.HasClass() && S.GetMatchInfo().GetMatchingWeight() >= 2 &&
       S.SetAssignedClass(TOKEN_CLASS_STREET))) {
    S.SetMarked(true);
    if (!A.IsMarked() && A.GetAssignedClass() == TOKEN_CLASS_STREET) {
      A.SetAssignedClass(TOKEN_CLASS_DEPST);
      if (A.GetAssignedClass() == TOKEN_CLASS_DEPST) B.SetAssignedClass(TOKEN_CLASS_HNO);
    }
    if (S.IsMarked() && !A.HasClass() && B.HasClass() && !B.IsMarked() &&
        B.GetAssignedClass() == TOKEN_CLASS_HNO) {
      B.SetAssignedClass(TOKEN_CLASS_DEPST);
    }
    if (S.IsMarked() && IsEmpty(S)) RemoveLastMatch(list, OfClass(TOKEN_CLASS_STREET));
    if (A.IsMarked() && IsEmpty(A)) list.RemoveClass(TOKEN_CLASS_NR1);
    return ok();
  }

  // Otherwise only a marked empty number may stand for the street.
  const CjkToken& Bl = held.At(LastIndex(list, TOKEN_CLASS_BLDG));
  if (MarkedAndEmpty(N1) && MarkedAndEmpty(Bl)) {
    if (!S.SetAssignedClass(TOKEN_CLASS_STREET) || IsEmpty(S)) ClearSlot(TOKEN_CLASS_STREET);
    ClearSlot(TOKEN_CLASS_DEPST);
    CopyTokenMarkToSlot(N1);
    return ok();
  }
  if (MarkedAndEmpty(N1)) {
    ClearSlot(TOKEN_CLASS_DEPST);
    N1.SetMarked(true);
    return ok();
  }
  return Outcome(record, false);
}

bool CheckHandlerJPN::MoveNumbersDown(MachineRecord& record, CjkToken& S, CjkToken& N1,
                                      CjkToken& A, CjkToken& B, CjkToken& C) {
  ParseItemList& list = *TokensOf(record);
  if (!S.SetAssignedClass(TOKEN_CLASS_STREET) || IsEmpty(S)) ClearSlot(TOKEN_CLASS_STREET);
  const auto removeLast = [&list](std::int32_t c) { RemoveLastMatch(list, OfClass(c)); };
  const bool bMarkedEmpty = MarkedAndEmpty(B);
  const bool cHasText = C.HasClass() && HasText(C);
  if (IsEmpty(A) && !bMarkedEmpty) {
    if (B.HasClass() && HasText(B) && !SplitInto(B, A) &&
        IsNumberLike(B.GetText(), true)) {
      B.MoveAllTo(A);
    }
    if (C.HasClass() && HasText(C)) {
      if (!SplitInto(C, B) && IsNumberLike(C.GetText(), false)) C.MoveAllTo(B);
      if (IsEmpty(C)) removeLast(TOKEN_CLASS_NR3);
    }
    if (IsEmpty(B)) removeLast(TOKEN_CLASS_NR2);
  } else if (IsEmpty(A) && bMarkedEmpty) {
    if (cHasText) {
      if (SplitInto(C, A)) SplitInto(C, B);
      if (IsEmpty(C)) removeLast(TOKEN_CLASS_NR3);
      if (IsEmpty(B)) removeLast(TOKEN_CLASS_NR2);
    }
  } else if (HasText(A) && bMarkedEmpty) {
    if (cHasText) {
      if (!SplitInto(C, B) && IsNumberLike(C.GetText(), false)) C.MoveAllTo(B);
      if (IsEmpty(C)) removeLast(TOKEN_CLASS_NR3);
      if (IsEmpty(B)) removeLast(TOKEN_CLASS_NR2);
    }
  }
  if (IsEmpty(N1)) removeLast(TOKEN_CLASS_NR1);
  return Outcome(record, true);
}

bool CheckHandlerJPN::SplitNumbersAfterRoles(MachineRecord& record, CjkToken& S) {
  ParseItemList& list = *TokensOf(record);
  HeldTokens held(list);
  const std::int32_t i1 = IndexOfClass(list, TOKEN_CLASS_NR1, 0);
  const std::int32_t i2 = IndexOfClass(list, TOKEN_CLASS_NR1, 1);
  const std::int32_t j1 = IndexOfClass(list, TOKEN_CLASS_NR2, 0);
  const std::int32_t j2 = IndexOfClass(list, TOKEN_CLASS_NR2, 1);
  CjkToken& n1a = held.At(i1);
  CjkToken& n1b = held.At(i2);
  CjkToken& n2a = held.At(j1);
  CjkToken& n2b = held.At(j2);
  // Only items inside the list are removed.
  const auto removeAt = [&list](std::int32_t k) {
    if (k >= 0 && k < list.Count()) list.RemoveAt(k);
  };
  const auto removeLast = [&list](std::int32_t c) { RemoveLastMatch(list, OfClass(c)); };

  // Two marked empty first numbers: the second number is the dependent
  // street (and the house number when a third number follows).
  if (n1a.HasClass() && n1b.HasClass() && n2a.HasClass() && n1b.IsMarked() && IsEmpty(n1a) &&
      IsEmpty(n1b)) {
    n2a.SetAssignedClass(TOKEN_CLASS_DEPST);
    const bool third = list.IndexCount(TOKEN_CLASS_NR3) > 0 &&
                       list.TokenAt(list.IndexAt(TOKEN_CLASS_NR3, 0)).HasClass();
    // Assigned before the item is re-classed: the new item copies the token.
    if (third) n2a.SetAssignedClass(TOKEN_CLASS_HNO);
    if (j1 >= 0) list.SetItemClass(j1, TOKEN_CLASS_NR1);
    removeAt(i2);
    removeAt(i1);
    if (third) {
      const std::int32_t k = IndexOfClass(list, TOKEN_CLASS_NR3, 0);
      if (k >= 0 && k < list.Count() && list.TokenAt(k).HasClass()) {
        list.SetItemClass(k, TOKEN_CLASS_NR2);
      }
    }
    return Outcome(record, true);
  }
  if (n1a.HasClass() && n1b.HasClass() && MarkedAndEmpty(n1b) && n2b.HasClass() && S.HasClass()) {
    const std::int32_t i3 = IndexOfClass(list, TOKEN_CLASS_NR3, 1);
    CjkToken& t3 = held.At(i3);
    if (SplitInto(n2b, n1b)) SplitInto(t3, n2b);
    if (j2 < i3) {
      if (IsEmpty(t3)) removeAt(i3);
      if (IsEmpty(n2b)) removeAt(j2);
    } else {
      if (IsEmpty(n2b)) removeAt(j2);
      if (IsEmpty(t3)) removeAt(i3);
    }
    return Outcome(record, true);
  }
  if (n1a.HasClass() && n1b.HasClass() && MarkedAndEmpty(n1b) && n2a.HasClass() && S.HasClass()) {
    CjkToken& C3 = held.At(LastIndex(list, TOKEN_CLASS_NR3));
    if (SplitInto(n2a, n1b) && C3.HasClass()) SplitInto(C3, n2a);
    if (IsEmpty(C3)) removeLast(TOKEN_CLASS_NR3);
    if (IsEmpty(n2a)) removeLast(TOKEN_CLASS_NR2);
    return Outcome(record, true);
  }
  if (S.HasClass()) S.SetMarked(true);
  return Outcome(record, true);
}

}  // namespace QV
