// The redistribution of surplus input words. When the level-1 street,
// locality or province, or the postal code, matched only part of its input
// term, and other elements of the candidate found no input at all, a copy
// of the current candidate is made in which the surplus words go to those
// elements (or into the residue), and it becomes the current candidate.
//
// Every split tries at most one phrase per word of its text in each pass and
// stops at the first perfect score; the distribution recurses only into the
// shorter texts before and after a phrase it placed, and each placement
// takes one element off the list.

#include "processors/base/CountryProcessor.h"

#include "processors/base/EntryErasers.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

// Builds a variant of the current candidate in which surplus input words fill elements that found
// no input. RedistributeUnmatchedText drives it: it lists the elements of quality 8 in
// m_unmatchedTexts, appends a copy of the candidate and cuts each partly matched text into the
// words before, in and after the best phrase. DistributeUnmatchedText then offers the outer words
// to the listed elements and shortens the list with each placement. The copy must stay the last
// entry of m_addedCandidates until the end, because SplitPostalCodeFromText writes to that entry.
// A copy that gained nothing is popped; otherwise it is registered, selected and matched again.
constexpr std::uint64_t kMaxCandidates = 30;
constexpr std::uint32_t kResidueLevel = 0x80000000u;
constexpr std::uint32_t kProvinceLevel1 = 0x41;
constexpr std::int64_t kPostalCodeTerm = 7;

// Returns false for an empty text, so callers that want to skip both cases have to test for
// emptiness as well.
bool IsBlankText(const UniString& text) {
  return !text.IsEmpty() && (text.GetClassFlags() & ~static_cast<std::uint32_t>(CC_SPACE)) == 0;
}

bool HasBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

bool HasDigit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t u = text.GetUnits()[i];
    if (u >= u'0' && u <= u'9') return true;
  }
  return false;
}

// The input holds at least three characters more than what matched.
bool IsPartlyMatched(const ElementMatch* m) {
  // A matched text of 5 characters needs an input of at least 8: 5 + 2 < 8 holds, 5 + 2 < 7 does
  // not. One extra blank and letter therefore do not start a redistribution.
  return m != nullptr && m->m_i32Quality == 7 && m->m_pInputTerm != nullptr &&
         m->m_usText.GetCharLength() + 2 < FullText(*m->m_pInputTerm).GetCharLength();
}

void Trim(UniString& text) { text.TrimIfSpaced(); }

}  // namespace

// Finds the phrase of T that scores best against q and returns the words before it in B, the
// phrase in P and the words after it in A. The first pass drops words from the front until the
// best start is known, the second drops words from the end. P is written only when a phrase beats
// the score q already has, so a caller must empty P first or accept that its old content stays.
// The better score remains in q.
void CountryProcessor::SplitTextAroundMatch(SearchTerm& q, const UniString& T, UniString& B,
                                            UniString& P, UniString& A, bool skipSecond,
                                            bool skipFirst, bool useLinkedLength) {
  std::int32_t best = q.m_i32Score;
  std::uint32_t L = 0;
  if (useLinkedLength) {
    // This exit leaves B, P and A as the caller passed them, so they need a defined content
    // beforehand.
    if (q.m_pInputTerm == nullptr) return;
    L = FullText(*q.m_pInputTerm).GetCharLength();
  } else {
    L = (q.m_usKeyText.IsEmpty() ? TermText(q) : q.m_usKeyText).GetCharLength();
  }
  bool perfect = false;
  // False once the pass is to stop: an empty or too short phrase, or a
  // perfect score.
  auto tryPhrase = [&](const UniString& s) {
    // Both passes only shorten the phrase, so once it is two characters shorter than the expected
    // length no later one can qualify and the pass ends. With L = 10 a phrase of 9 characters is
    // still scored, one of 8 is not.
    if (perfect || s.IsEmpty() || L >= s.GetCharLength() + 2) return false;
    InputTerm term(m_pAllocator);
    UniString text(m_pAllocator, s);
    PrepareInputTerm(term, text, q.m_i64Kind);
    TermScoreRecord record;
    const std::int32_t d = ScoreTermAgainstReference(q, term, q.m_i64Kind, record);
    // The comparison is strict: among phrases of equal score the one tried first, which is the
    // longer one, stays.
    if (d > best) {
      best = d;
      q.m_i32Score = d;
      P = s;
    }
    if (d == kExactScore) perfect = true;
    return !perfect;
  };
  if (!skipFirst) {
    UniString s(m_pAllocator, T);
    while (tryPhrase(s)) UniString::TakeHeadAt(u' ', s);
  }
  UniString s(m_pAllocator, T);
  UniString R(m_pAllocator, T);
  EmptyText(B);
  if (!P.IsEmpty()) {
    if (P.FindChar(u'-', 1) > 0) {
      const UniString dash = UniString::ConstructFromUnitsCountedWithAllocator(m_pAllocator, u"-", 1);
      P.ReplaceAll(UniString::ConstructFromUnitsCountedWithAllocator(m_pAllocator, u"- ", 2), dash);
      P.ReplaceAll(UniString::ConstructFromUnitsCountedWithAllocator(m_pAllocator, u" -", 2), dash);
    }
    s.CollapseRuns(u' ');
    P.CollapseRuns(u' ');
    const std::int32_t k = s.Find(P, 0);
    // The split is accepted only where the phrase starts a word. For "OLD MILL ROAD" and the
    // phrase "MILL ROAD", k is 4, B becomes the left 3 characters "OLD", and s becomes the right
    // 13 - 4 = 9 characters "MILL ROAD".
    if (k > 0 && s.CodePointAt(k - 1) == u' ') {
      B = UniString::ConstructLeft(s, k - 1);
      Trim(B);
      s = UniString::ConstructRight(s, static_cast<std::int32_t>(s.GetCharLength()) - k);
      Trim(s);
      // R keeps the text from the phrase onward while the second pass cuts its own copy down; the
      // words after the phrase are taken from R at the end.
      R = s;
    } else {
      s = T;
    }
  }
  EmptyText(A);
  if (skipSecond) return;
  // The flag may still be set from the first pass and would end the second one before its first
  // phrase. A perfect phrase already found is not displaced, since an equal score does not replace
  // P.
  perfect = false;
  UniString t(m_pAllocator, s);
  while (tryPhrase(t)) UniString::TakeTailAt(u' ', t);
  if (!P.IsEmpty() && R.StartsWith(P)) {
    // With R = "MILL ROAD NORTH" and P = "MILL ROAD", the right 15 - 9 = 6 characters are "
    // NORTH", which Trim reduces to "NORTH".
    A = UniString::ConstructRight(R, static_cast<std::int32_t>(R.GetCharLength() - P.GetCharLength()));
    Trim(A);
  }
}

// Gives a phrase of T to the first listed element whose score it beats, writes it to C, then
// treats the words before and after it the same way. On return T holds only the words that no
// element took; when nothing fits, T is unchanged. The recursion ends because the list is one
// shorter at every step and an empty list or text returns at once.
void CountryProcessor::DistributeUnmatchedText(UniString& T, CandidateRecord& C) {
  if (T.IsEmpty() || m_unmatchedTexts.Count() == 0) return;
  UniString B(m_pAllocator), P(m_pAllocator), A(m_pAllocator);
  std::uint64_t used = m_unmatchedTexts.Count();
  std::int64_t termIndex = -1;
  for (std::uint64_t u = 0; u < m_unmatchedTexts.Count(); ++u) {
    const IndexedText& item = m_unmatchedTexts[u];
    const std::int64_t i = FindSearchTerm(item.m_i64Index1, item.m_i64Index2);
    if (i < 0) continue;
    SearchTerm& q = m_searchTerms[static_cast<std::uint64_t>(i)];
    EmptyText(P);
    SplitTextAroundMatch(q, T, B, P, A, false, false, false);
    if (item.m_i64Index1 == kTermProvince) SplitProvinceAgain(q, T, B, P, A);
    if (!P.IsEmpty()) {
      used = u;
      termIndex = i;
      break;
    }
  }
  if (termIndex < 0) return;
  SearchTerm& q = m_searchTerms[static_cast<std::uint64_t>(termIndex)];
  InputTerm term(m_pAllocator);
  UniString text(m_pAllocator, P);
  PrepareInputTerm(term, text, q.m_i64Kind);
  // The link points at a local object and serves only the write into the candidate. It has to be
  // cut again before this method returns, or the search term would keep a dangling pointer.
  q.m_pInputTerm = &term;
  WriteLinkedTermToCandidate(C, q);
  q.m_pInputTerm = nullptr;
  q.m_i64InputTermColumn = -1;
  // Removed before the recursion, so that the remaining words cannot fill the same element a
  // second time.
  m_unmatchedTexts.RemoveAt(used);
  DistributeUnmatchedText(B, C);
  DistributeUnmatchedText(A, C);
  // If "MILL ROAD" was placed out of "NORTH PARK MILL ROAD EAST" and nothing else fits, T becomes
  // "NORTH PARK EAST".
  T = B;
  T.AppendWithSeparator(A, u' ');
}

// Second try for a province with the term's variant text as key. It runs when the first split
// found no phrase, or found one of several words although the term text is a single word. The
// results replace B, P and A only if the variant finds a phrase; otherwise the first split stands.
void CountryProcessor::SplitProvinceAgain(SearchTerm& q, const UniString& T, UniString& B,
                                          UniString& P, UniString& A) {
  if (!P.IsEmpty() && !(HasBlank(P) && !HasBlank(TermText(q)))) return;
  // A separate term is scored, so the score kept in q is not raised by this try.
  SearchTerm variant(m_pAllocator, m_eCountry, kTermProvince, q.m_i64SubKind);
  variant.m_usKeyText = VariantText(q);
  UniString b(m_pAllocator), p(m_pAllocator), a(m_pAllocator);
  SplitTextAroundMatch(variant, T, b, p, a, false, false, false);
  if (p.IsEmpty()) return;
  EmptyText(FullText(q));
  B = b;
  P = p;
  A = a;
}

// Looks for the reference's postal code inside T and, if it is there, writes it to the last added
// candidate. Afterwards P and T both hold the text left for the element m. That is the part after
// the code, with the words before it in B, when this part beats m's score; otherwise it is the
// whole input text without the code, and B is empty. The result is true in both cases, and false
// only when nothing was written.
bool CountryProcessor::SplitPostalCodeFromText(UniString& T, UniString& P, UniString& B,
                                               ElementMatch& m, std::int64_t i) {
  const UniString& code = m_currentReference.m_ausTexts[kReferencePostalCode];
  if (m_matchState.m_emPostalCode.m_i32Quality != 8 || code.IsEmpty() || m_addedCandidates.Count() == 0) {
    return false;
  }
  const std::int32_t k = T.Find(code, 0);
  if (k < 0) return false;
  CandidateRecord& candidate = m_addedCandidates[m_addedCandidates.Count() - 1];
  candidate.AddPostalCodeEntry(1);
  candidate.SetPostalCodeElementListText(0, 3, code);
  if (k > 0) {
    B = UniString::ConstructLeft(T, k);
    Trim(B);
  }
  // For T = "ABC 12345 XY" and the code "12345", k is 4: B is "ABC" and T becomes the right 12 - 4
  // - 5 = 3 characters, trimmed to "XY".
  T = UniString::ConstructRight(T, static_cast<std::int32_t>(T.GetCharLength()) - k -
                                       static_cast<std::int32_t>(code.GetCharLength()));
  Trim(T);
  // Stays 0 when i is no valid index, so the text after the code then wins only over a negative
  // score.
  std::int32_t score = 0;
  if (i >= 0 && static_cast<std::uint64_t>(i) < m_searchTerms.Count()) {
    InputTerm term(m_pAllocator);
    UniString text(m_pAllocator, T);
    PrepareInputTerm(term, text, m.m_i64InputTermRow);
    TermScoreRecord record;
    score = ScoreTermAgainstReference(m_searchTerms[static_cast<std::uint64_t>(i)], term,
                                      m.m_i64InputTermRow, record);
  }
  if (score > m.m_i32Score) {
    m.m_i32Score = score;
  } else {
    if (m.m_pInputTerm != nullptr) {
      T = FullText(*m.m_pInputTerm);
    } else {
      EmptyText(T);
    }
    T.RemoveAll(code);
    Trim(T);
    EmptyText(B);
  }
  P = T;
  return true;
}

void CountryProcessor::StoreResidueText(CandidateRecord& candidate, const UniString& text) {
  // Words removed from a text can leave nothing but blanks, which must not create a residue entry.
  if (text.IsEmpty() || IsBlankText(text)) return;
  const std::uint64_t i = candidate.AddResidueEntry(kResidueLevel, 0);
  candidate.SetResidueElementListText(i, 1, text);
}

void CountryProcessor::RedistributeUnmatchedText() {
  MatchState& S = m_matchState;
  // Cleared on entry because the return at the candidate limit leaves the list filled.
  m_unmatchedTexts.Clear();
  if (S.m_rows.Count() == 0) return;
  const ElementMatch* street = S.MatchAt(0, kTermStreet);
  const bool postalPartly = IsPartlyMatched(&S.m_emPostalCode);
  const bool streetPartly = IsPartlyMatched(street);
  const bool localityPartly = IsPartlyMatched(S.MatchAt(0, kTermLocality));
  const bool provincePartly = IsPartlyMatched(S.MatchAt(0, kTermProvince));
  // Weaker than streetPartly, with no test of the length: a street without surplus words may still
  // take words from the front of the locality.
  const bool streetFair = street != nullptr && street->m_i32Quality == 7 && street->m_pInputTerm != nullptr;
  if (!postalPartly && !streetPartly && !localityPartly && !provincePartly) return;

  // The outer loop runs over the levels, so all level-1 elements stand in the list before those of
  // level 2 and are offered the words first.
  for (std::uint64_t j = 0; j < S.m_rows.Count(); ++j) {
    for (std::int64_t k = 0; k < CandidateMatch::kGroups; ++k) {
      if (S.m_rows[j].m_aMatches[k].m_i32Quality != 8) continue;
      const std::int64_t i = FindSearchTerm(k, static_cast<std::int64_t>(j));
      if (i < 0) continue;
      const SearchTerm& term = m_searchTerms[static_cast<std::uint64_t>(i)];
      m_unmatchedTexts.Reserve(m_unmatchedTexts.Count() + 1);
      IndexedText& item = m_unmatchedTexts.AppendNew();
      item.m_usText = term.m_usKeyText.IsEmpty() ? TermText(term) : term.m_usKeyText;
      item.m_i64Index1 = k;
      item.m_i64Index2 = static_cast<std::int64_t>(j);
    }
  }
  // With no element to fill, the work goes on only for the postal code: it may be hidden in the
  // locality or province text, or carry surplus words itself.
  if (m_unmatchedTexts.Count() == 0 && S.m_emPostalCode.m_i32Quality != 8 && !postalPartly) return;

  // The new candidate counts against the run's candidate limit.
  const std::uint64_t c = S.m_stCurrentCandidate;
  if (c >= CandidateCount() || CandidateCount() >= kMaxCandidates) return;
  CandidateRecord& N = m_addedCandidates.AppendCopy(*GetCandidate(c));
  bool postalFound = false;
  bool keep = false;
  UniString B(m_pAllocator), P(m_pAllocator), A(m_pAllocator), M(m_pAllocator), T(m_pAllocator);
  // After a split: the words kept so far go to the elements that lack input
  // (what none takes becomes a locality) and the words before the match are
  // kept instead; without words before it, the kept words stand for them.
  auto keepWordsBefore = [&](UniString& kept) {
    // On both paths B and the kept words are equal afterwards. The street step relies on this, as
    // it empties M and falls back to B when it finds no phrase.
    if (B.IsEmpty()) {
      B = kept;
      return;
    }
    if (!kept.IsEmpty()) {
      DistributeUnmatchedText(kept, N);
      if (!kept.IsEmpty()) N.AddLocality(kept, 0);
    }
    kept = B;
  };

  // The postal-code field is split against the postal-code search term;
  // without one the field is left as it is.
  const std::int64_t postalTerm = FindSearchTerm(kPostalCodeTerm, 0);
  if (postalPartly && postalTerm >= 0) {
    SplitTextAroundMatch(m_searchTerms[static_cast<std::uint64_t>(postalTerm)],
                         FullText(*S.m_emPostalCode.m_pInputTerm), B, P, A, false, false, false);
    postalFound = !P.IsEmpty();
    DistributeUnmatchedText(B, N);
    StoreResidueText(N, B);
    DistributeUnmatchedText(A, N);
    StoreResidueText(N, A);
  }

  if (localityPartly) {
    EmptyText(B);
    // P may still hold the postal phrase. The split leaves P alone when nothing scores better, so
    // the old phrase would be stored as the locality.
    EmptyText(P);
    EmptyText(A);
    EmptyText(M);
    ElementMatch& locality = S.m_rows[0].m_aMatches[kTermLocality];
    T = FullText(*locality.m_pInputTerm);
    const std::int64_t i = FindSearchTerm(kTermLocality, 0);
    if (SplitPostalCodeFromText(T, P, B, locality, i)) postalFound = true;
    if (m_unmatchedTexts.Count() != 0 && i >= 0) {
      SplitTextAroundMatch(m_searchTerms[static_cast<std::uint64_t>(i)], T, M, P, A, false, false, false);
      DistributeUnmatchedText(A, N);
      StoreResidueText(N, A);
      keep = !P.IsEmpty();
    }
    if (!P.IsEmpty()) {
      std::uint64_t e = N.FindLocalityEntryByLevel(1, false);
      if (e == AddressRecord::kNotFound || e >= N.GetLocalityCount()) e = N.AddLocalityEntry(1);
      N.ClearLocalityEntry(e);
      N.SetLocalityElementListText(e, 1, P);
      keepWordsBefore(M);
    }
    const std::uint64_t se = N.FindStreetEntryByLevel(1, false);
    if (streetFair && se != AddressRecord::kNotFound && se < N.GetStreetCount()) {
      // The words before the locality may be the end of the street name, so they are appended to
      // the street text. Only phrases from its start are then tried, measured against the length
      // of the linked input.
      T = FullText(*street->m_pInputTerm);
      T.AppendWithSeparator(M, u' ');
      EmptyText(M);
      EmptyText(P);
      const std::int64_t s0 = FindSearchTerm(kTermStreet, 0);
      if (s0 >= 0) {
        SplitTextAroundMatch(m_searchTerms[static_cast<std::uint64_t>(s0)], T, M, P, A, false, true, true);
      }
      if (!P.IsEmpty()) {
        N.ClearStreetEntry(se);
        N.SetStreetElementListText(se, 2, P);
        M = A;
      } else {
        M = B;
      }
      UniString rest(m_pAllocator, M);
      const UniString first = UniString::TakeHeadAt(u' ', rest);
      // A first word with a digit becomes a street part, but only if the entry has none: "12 REAR"
      // gives the part "12" and leaves "REAR" to be distributed.
      if (!M.IsEmpty() && N.GetStreetPartCount(se) == 0 && HasDigit(first)) {
        const std::uint64_t part = N.AddStreetPart(se, 0, 0);
        N.SetStreetPartElementListText(se, part, 0, first);
        M = rest;
        Trim(M);
      }
    }
    DistributeUnmatchedText(M, N);
    if (!M.IsEmpty()) {
      // Words nobody took become a building if the copy has none or already has three or more
      // localities, otherwise a further locality.
      if (N.GetBuildingCount() == 0 || N.GetLocalityCount() > 2) {
        N.AddBuilding(M, 0, 0);
      } else {
        N.AddLocality(M, 0);
      }
    }
  }

  if (provincePartly) {
    EmptyText(B);
    EmptyText(P);
    EmptyText(A);
    UniString Np(m_pAllocator);
    ElementMatch& province = S.m_rows[0].m_aMatches[kTermProvince];
    T = FullText(*province.m_pInputTerm);
    const std::int64_t i = FindSearchTerm(kTermProvince, 0);
    // Skipped once the code was found, as a second hit would add another postal code entry to the
    // copy.
    if (!postalFound) postalFound = SplitPostalCodeFromText(T, P, B, province, i);
    if (i >= 0) {
      SearchTerm& q = m_searchTerms[static_cast<std::uint64_t>(i)];
      SplitTextAroundMatch(q, T, Np, P, A, false, false, false);
      SplitProvinceAgain(q, T, Np, P, A);
    }
    if (!P.IsEmpty()) {
      DistributeUnmatchedText(A, N);
      StoreResidueText(N, A);
      const std::uint64_t pe = N.FindProvinceEntryByLevel(1, false);
      if (pe != AddressRecord::kNotFound && pe < N.GetProvinceCount()) EraseProvinceEntry(N, pe);
      const std::uint64_t added = N.AddProvinceEntry(kProvinceLevel1);
      // The text is set before the sort, because the index in added may name another entry
      // afterwards.
      N.SetProvinceElementListText(added, 3, P);
      N.SortProvinceEntriesByLevel();
      keepWordsBefore(Np);
      DistributeUnmatchedText(Np, N);
      if (!Np.IsEmpty()) {
        if (N.GetLocalityCount() <= 2) {
          N.AddLocality(Np, 0);
        } else {
          StoreResidueText(N, Np);
        }
      }
      keep = true;
    }
  }

  // Neither a locality or province phrase nor a postal code was found, so the copy is dropped. N
  // must not be used after the pop.
  if (!keep && !postalFound) {
    m_addedCandidates.PopLast();
    m_unmatchedTexts.Clear();
    return;
  }
  const std::uint64_t number = CandidateCount() - 1;
  N.m_stListIndex = number;
  MarkCandidateElements(N);
  S.m_stCurrentCandidate = number;
  SetBit(SelectedCandidates(), number);
  BuildTermCoverage();
  SummariseSearchTerms();
  if (postalFound) {
    // The copy that carries the postal code replaces the original candidate instead of competing
    // with it.
    GetCandidate(c)->m_bActive = 0;
    MatchElementAgainstReference(static_cast<std::uint32_t>(S.m_emPostalCode.m_i32Index));
  }
  // The copy's elements are registered by now, so elements still without input are matched again;
  // groups without any input term are skipped.
  for (std::uint64_t j = 0; j < S.m_rows.Count(); ++j) {
    for (std::int64_t k = 0; k < CandidateMatch::kGroups; ++k) {
      if (S.m_rows[j].m_aMatches[k].m_i32Quality != 8 || m_inputTermRows[k].Count() == 0) continue;
      if (k <= kTermOrganization) {
        RematchSearchTerm(k, static_cast<std::int64_t>(j));
      } else {
        RematchAreaTerm(k, static_cast<std::int64_t>(j));
      }
    }
  }
  m_unmatchedTexts.Clear();
}

}  // namespace QV
