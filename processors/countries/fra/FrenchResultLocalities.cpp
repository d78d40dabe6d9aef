// French dependent localities in results: a second locality is kept as a
// dependent locality, becomes a residue entry or goes, by its match, its
// input line and the reference's locality keys ("LOGNES" under "MARNE LA
// VALLEE" stays; "CEDEX" goes).

#include "processors/countries/fra/CountryProcessorFRA.h"

namespace QV {
namespace {

UniString Reduced(const UniString& text) {
  UniString t(text);
  t.KeepAlphanumerics(false, false);
  if ((t.GetClassFlags() & CC_LOWER) != 0) t.ToUpper();
  return t;
}

UniString WithoutBlanks(const UniString& text) {
  UniString t(text);
  t.RemoveCodePoint(u' ');
  return t;
}

void SetMatch(ElementMatch& m, std::int32_t kind, std::int32_t quality) {
  m.m_i32Kind = kind;
  m.m_i32Quality = quality;
}

}  // namespace

void CountryProcessorFRA::ReviseDependentLocality(CandidateRecord& result, MatchState& state) {
  const std::uint64_t a1 = result.FindLocalityEntryByLevel(1, false);
  std::uint64_t a2 = result.FindLocalityEntryByLevel(2, false);
  const CandidateRecord* candidate = GetCandidate(state.m_stCurrentCandidate);
  if (a1 >= result.GetLocalityCount() || a2 >= result.GetLocalityCount() || candidate == nullptr ||
      candidate->GetLocalityCount() < 2) {
    return;
  }
  if (state.m_rows.Count() < 2) state.m_rows.AppendNew();
  ElementMatch* l = state.MatchAt(0, kTermLocality);
  ElementMatch* l2 = state.MatchAt(1, kTermLocality);
  if (l == nullptr || l2 == nullptr) return;
  auto finish = [&] {
    const std::uint64_t b1 = result.FindLocalityEntryByLevel(1, false);
    const std::uint64_t b2 = result.FindLocalityEntryByLevel(2, false);
    if (b1 >= result.GetLocalityCount() || b2 >= result.GetLocalityCount()) return;
    if (l->m_i32Quality == 13 && l2->m_i32Quality == 13 && result.GetLocalityTokenInfo1(b1) != 0 &&
        result.GetLocalityTokenInfo1(b1) == result.GetLocalityTokenInfo1(b2)) {
      SetMatch(*l2, 4, 7);
      l2->m_i32Status = 4;
    }
  };
  auto toResidue = [&](bool firstList) {
    result.MoveLocalityToResidue(a2, firstList);
  };
  auto kindThree = [&] {
    toResidue(false);
    SetMatch(*l2, 3, 6);
    l2->m_i32ResolutionCode = 6;
  };
  // 2. A matched dependent locality takes the matched text.
  if (l2->m_i32Quality != 0 && l2->m_i32Kind != 2) {
    result.SetLocalityElementListText(a2, 1, l2->m_usText);
    result.GetLocalityElementList(a2, 4).Clear();
    result.GetLocalityElementList(a2, 5).Clear();
    if (l2->m_i32Quality == 13 && !result.GetLocalityElementList(a2, 6).JoinText().IsEmpty()) {
      SetMatch(*l2, 4, 7);
    }
    result.GetLocalityElementList(a2, 6).Clear();
    finish();
    return;
  }
  // 3. A second locality from an early line, or before the street.
  const std::int64_t line2 = result.GetLocalityTokenInfo1(a2);
  if ((result.GetLocalityTokenInfo3(a2) == 1 && line2 <= 3) ||
      (result.GetStreetCount() > 0 && line2 < result.GetStreetTokenInfo1(0))) {
    toResidue(true);
    l2->Reset(false);
    return;
  }
  // 4. By its name.
  const UniString t = Reduced(result.GetLocalityElementList(a2, 1).JoinText());
  const std::int64_t line1 = result.GetLocalityTokenInfo1(a1);
  if (t.EqualsAscii("LOGNES") && l->m_usText.EqualsAscii("MARNE LA VALLEE")) {
    SetMatch(*l2, 2, 4);
    l2->m_i32Status = 9;
  } else if (line2 == 6 && line1 == 6) {
    kindThree();
  } else if (t.EqualsAscii("CEDEX") ||
             (!t.IsEmpty() && l->m_usText.StartsWith(t) &&
              !(l->m_pInputTerm != nullptr && l->m_pInputTerm->m_usCleanText.StartsWith(t)))) {
    result.RemoveLocalityEntry(a2);
    l2->Reset(false);
  } else {
    bool found = IsWordIndexKey(WithoutBlanks(t));
    if (!found) {
      UniString other(m_pAllocator);
      if (m_wordContext.SwapFrenchShortForms(other, t)) found = IsWordIndexKey(WithoutBlanks(other));
    }
    if (!found) {
      const UniString first = UniString::ConstructFirstWord(t);
      if (t.CountWords() <= 4 && first.GetCharLength() > 4 && IsWordIndexKey(first)) found = true;
    }
    if (!found) {
      UniString words(t);
      bool cedex = false;
      while (!words.IsEmpty()) {
        if (UniString::TakeFirstWord(words).EqualsAscii("CEDEX")) cedex = true;
      }
      if (cedex) {
        result.RemoveLocalityEntry(a2);
      } else {
        toResidue(true);
      }
      l2->Reset(false);
      return;
    }
    const bool cedexReference =
        m_matchStates.Count() != 0 && (m_matchStates[0].m_ui32ReferenceKind & 0x40) != 0;
    if (cedexReference) {
      SetMatch(*l2, 2, 4);
      l2->m_i32Status = 9;
    } else if (line2 + 1 != line1) {
      kindThree();
    } else if (l->m_usText.EndsWith(t)) {
      SetMatch(*l2, 2, 4);
    } else {
      kindThree();
    }
  }
  finish();
}

void CountryProcessorFRA::ReviseResultLocalities(CandidateRecord& result, MatchState& state) {
  ReviseDependentLocality(result, state);
}

void CountryProcessorFRA::WriteResultElements(CandidateRecord& result, MatchState& state) {
  ReviseResultLocalities(result, state);
}

}  // namespace QV
