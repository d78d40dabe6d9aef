// The input-term assignment of one reference entry: input terms linked to
// search terms, the rest of the input matched as leftovers in three passes,
// the accept decision and the writes into the entry candidate.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// Tag of a settled link, which later resets keep closed. The trial tag below marks links that step
// 7 undoes once they have been compared.
constexpr std::int32_t kTagWon = 8;
constexpr std::int32_t kTagTrial = 9;

// Four separators with no field text between them: such a term asks for nothing, so it is treated
// as used and step 8 does not count it as open.
bool IsPlaceholder(const SearchTerm& term) { return term.m_usWorkingText.EqualsAscii("____"); }

// The search starts at the second unit, so a leading blank or comma does not count: "A B" has a
// separator, " AB" has none.
bool HasSeparatorAfterFirst(const UniString& text) {
  return text.FindChar(u' ', 1) >= 0 || text.FindChar(u',', 1) >= 0;
}

// True when some search term of this kind and sub-kind is linked.
bool HasLinkedSearchTerm(const SearchTermList& terms, std::int64_t kind, std::int64_t subKind) {
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    if (terms[i].m_i64Kind == kind && terms[i].m_i64SubKind == subKind && terms[i].IsLinked()) {
      return true;
    }
  }
  return false;
}

// The text of an address line entry: its first element list joined.
UniString LineText(const AddressLineEntryArray& lines, std::uint64_t i) {
  return lines.At(i).List(0).JoinText();
}

}  // namespace

// Returns the accept decision after writing linked terms and leftovers into the reference
// candidate. The call uses up its input: the term rows, apart from the lookup row, are emptied at
// the end. The steps build on one another, since the leftovers gathered in steps 1 and 2 are
// matched in step 7, counted in step 9 and placed in step 10.
bool MatchWorkspace::AssignInputTerms(std::uint32_t lookupId, std::uint32_t recordIndex) {
  const std::int32_t country = GetCountry();
  CandidateRecord& entry = GetReferenceCandidate();
  AddressRecord& rest = GetWorkingCandidate();
  AssignmentWork work(m_pWorkAllocator);

  // 1. Link the input terms of rows 0-6.
  for (int row = 0; row <= kTermProvince; ++row) {
    InputTermRow& terms = m_inputTermRows[row];
    for (std::uint64_t c = 0; c < terms.Count(); ++c) {
      InputTerm& t = terms[c];
      t.m_i64SourceRow = row;
      // Input levels count from 1 and search-term sub-kinds from 0, so level 3 is passed as 2.
      const std::int64_t i = FindBestSearchTerm(t, row, t.m_i64Level - 1);
      if (i < 0 || static_cast<std::uint64_t>(i) >= m_searchTerms.Count()) continue;
      // Set even when the link is refused below. The text then lives on as a leftover, and step 9
      // would count it twice if the term also looked unmatched here.
      t.m_abFlags[1] = 1;
      SearchTerm& s = m_searchTerms[i];
      const UniString& full = t.m_usWorkingText;
      // A score below 1,000,000 does not link a longer text of several words, because its extra
      // words would be lost. "HIGH STREET" found for the entry text "HIGH" at 900,000 becomes a
      // leftover; at 1,000,000 it is linked.
      const bool link = s.m_i32Score > 999999 || full.IsEmpty() ||
                        full.GetCharLength() <= s.m_usEntryText.GetCharLength() ||
                        !HasSeparatorAfterFirst(full);
      if (!link) {
        AddLeftoverTerm(work.leftovers, full, row);
        continue;
      }
      s.m_pInputTerm = &t;
      s.m_i64InputTermRow = row;
      s.m_i64InputTermColumn = static_cast<std::int64_t>(c);
      RemoveEntryByKindAndLevel(rest, row, t.m_i64Level);
    }
  }

  // 2. The lines of the rest record become leftovers.
  const std::uint64_t localityLines = rest.countrySpecificLocalityLineEntries.Count();
  for (std::uint64_t i = 0; i < localityLines && i < 6; ++i) {
    const UniString text = LineText(rest.countrySpecificLocalityLineEntries, i);
    if (text.IsEmpty()) continue;
    // The first word is upper-cased in a copy for the test alone, so "c/o Smith" is recognised but
    // stored as typed. It becomes a recipient and takes no part in the matching or the count of
    // unmatched texts.
    UniString first = UniString::ConstructBeforeFirst(text, u' ');
    ToUpperIfLower(first);
    if (first.EqualsAscii("C/O")) {
      entry.AddRecipientEntry(text, 0);
    } else {
      UniString prepared(text);
      PrepareInputTerm(work.leftovers.AppendNew(), prepared, kTermLocality);
    }
  }
  for (std::uint64_t i = 0; i < rest.deliveryAddressLineEntries.Count() && i < 6; ++i) {
    AddLeftoverLineTerm(work.leftovers, LineText(rest.deliveryAddressLineEntries, i));
  }
  for (std::uint64_t i = 0; i < rest.formattedAddressLineEntries.Count() && i < 19; ++i) {
    AddLeftoverLineTerm(work.leftovers, LineText(rest.formattedAddressLineEntries, i));
  }

  // 3. A trailing country name.
  if (work.leftovers.Count() != 0) {
    // Works on a copy, so the leftover keeps its spelling if it is no country name. Just the last
    // leftover is tested, and dropping it here keeps it out of the count in step 9.
    UniString last(work.leftovers[work.leftovers.Count() - 1].m_usEntryText);
    ToUpperIfLower(last);
    last.TrimIfSpaced();
    bool countryName = false;
    if (country == Country::kGBR) {
      countryName = last.EqualsAscii("GBR") || last.EqualsAscii("ENGLAND") ||
                    last.EqualsAscii("UNITED KINGDOM") || last.EqualsAscii("UK");
    } else if (country == Country::kIRL) {
      countryName = last.EqualsAscii("IRL") || last.EqualsAscii("IRELAND") ||
                    last.EqualsAscii("EIRE");
    }
    if (countryName) work.leftovers.PopLast();
  }

  // 4. The lookup text.
  if (m_inputTermRows[kLookupTermRow].Count() != 0) {
    const UniString lookup(m_inputTermRows[kLookupTermRow][0].m_usEntryText);
    // The index moves on only when the leftover stays. After RemoveAt the next leftover stands at
    // the same index and would be skipped by an increment.
    for (std::uint64_t k = 0; k < work.leftovers.Count();) {
      UniString& text = work.leftovers[k].m_usEntryText;
      if (!lookup.IsEmpty() && text.StartsOrEndsWithWord(lookup)) {
        if (text.StartsWith(lookup, -1)) {
          UniString::TakeHeadAt(u' ', text);
        } else {
          UniString::TakeTailAt(u' ', text);
        }
      } else if (!StripPhraseIgnoringBlanks(text, lookup)) {
        ++k;
        continue;
      }
      // The full text keeps the words as the leftover was built: the
      // single-word test below reads it.
      if (text.IsEmpty()) {
        work.leftovers.RemoveAt(k);
      } else {
        ++k;
      }
    }
  }

  // 5. Reset the search terms.
  auto resetUsed = [this](bool clearScores) {
    // Closes the terms that are linked, placeholders or won, and reopens the others for the next
    // pass. Scores are cleared before the trial pass; before the last pass the undo loop has
    // already zeroed those of the trial links.
    for (std::uint64_t i = 0; i < m_searchTerms.Count(); ++i) {
      SearchTerm& s = m_searchTerms[i];
      if (s.IsLinked() || IsPlaceholder(s) || s.m_i32Tag == kTagWon) {
        s.m_bUsed = 1;
      } else {
        s.m_bUsed = 0;
        if (clearScores) s.m_i32Score = 0;
      }
    }
  };
  for (std::uint64_t i = 0; i < m_searchTerms.Count(); ++i) {
    SearchTerm& s = m_searchTerms[i];
    if (s.IsLinked() || IsPlaceholder(s)) {
      s.m_bUsed = 1;
    } else {
      s.m_pInputTerm = nullptr;
      s.m_i64InputTermColumn = -1;
      s.m_bUsed = 0;
      s.m_i32Score = 0;
    }
  }

  // 6. The sub-entry.
  ReadReferencePartBits(lookupId, recordIndex, work.partText, work.partBits);

  // 7. Three passes over the leftovers.
  bool singleWord = false;
  for (std::uint64_t k = 0; k < work.leftovers.Count(); ++k) {
    const UniString& full = work.leftovers[k].m_usWorkingText;
    // One leftover without blank or hyphen is enough to set the mark: "MILLBROOK" does,
    // "MILL-BROOK" does not. It is worked out once, before the passes use up leftovers.
    if (!full.IsEmpty() && full.FindChar(u' ', 0) < 0 && full.FindChar(u'-', 0) < 0) {
      singleWord = true;
    }
  }
  auto pass = [&](bool strict, bool trial, std::int32_t tag) {
    while (work.leftovers.Count() != 0) {
      SearchTerm* s = NextOpenSearchTerm(singleWord);
      if (s == nullptr) break;
      if (AssignInputTextToSearchTerm(work.leftovers, *s, work.partBits, strict, trial)) {
        s->m_i32Tag = tag;
      }
      // Marked as used even when nothing was assigned, so that NextOpenSearchTerm can move on and
      // the loop comes to an end.
      s->m_bUsed = 1;
    }
  };
  // The strict pass settles its links at once. The looser trial pass then shows which terms
  // compete for similar texts, the pair loop settles those, the remaining trial links are undone,
  // and a last loose pass fills what is still open.
  pass(true, false, kTagWon);
  if (m_searchTerms.Count() != 0) {
    resetUsed(true);
    pass(false, true, kTagTrial);
    for (std::uint64_t i = 0; i < m_searchTerms.Count(); ++i) {
      for (std::uint64_t j = i + 1; j < m_searchTerms.Count(); ++j) {
        SearchTerm& a = m_searchTerms[i];
        SearchTerm& b = m_searchTerms[j];
        if (!a.IsLinked() || !b.IsLinked()) continue;
        const UniString& ta = a.m_pInputTerm->m_usEntryText;
        const UniString& tb = b.m_pInputTerm->m_usEntryText;
        SearchTerm* chosen = nullptr;
        // For equal texts the higher score wins and a tie goes to the earlier term. Otherwise the
        // longer text wins when it begins with the other: "MILL LANE" beats "MILL". Unrelated
        // texts choose neither.
        if (SameUnits(ta, tb)) {
          chosen = a.m_i32Score < b.m_i32Score ? &b : &a;
        } else if (ta.StartsWith(tb, -1)) {
          chosen = &a;
        } else if (tb.StartsWith(ta, -1)) {
          chosen = &b;
        }
        if (chosen != nullptr &&
            AssignInputTextToSearchTerm(work.leftovers, *chosen, work.partBits, false, false)) {
          chosen->m_i32Tag = kTagWon;
        }
      }
    }
    for (std::uint64_t i = 0; i < m_searchTerms.Count(); ++i) {
      SearchTerm& s = m_searchTerms[i];
      // Links that won a comparison carry the other tag by now and survive. The trial links are
      // cut before m_extraInputTerms is emptied, since a link to a term held there would dangle.
      if (s.m_i32Tag != kTagTrial) continue;
      s.m_pInputTerm = nullptr;
      s.m_i64InputTermColumn = -1;
      s.m_i32Tag = -1;
      s.m_i32Score = 0;
    }
    m_extraInputTerms.Clear();
    resetUsed(false);
    pass(false, false, kTagWon);
  }

  // 8. The accept flag and the open terms.
  bool mainLink = false;
  std::uint64_t openCount = 0;
  bool openStreet = false;
  for (std::uint64_t i = 0; i < m_searchTerms.Count(); ++i) {
    const SearchTerm& s = m_searchTerms[i];
    if (s.IsLinked() && s.m_i64Kind <= kTermOrganization) mainLink = true;
    if (!s.IsLinked() && s.m_i32Tag != kTagWon && !IsPlaceholder(s)) {
      ++openCount;
      if (s.m_i64Kind == kTermStreet) openStreet = true;
    }
  }
  // A provisional answer: step 10 can still withdraw it, but does not turn a refusal into an
  // acceptance.
  work.accept = mainLink || country == Country::kIRL;

  // 9. What is left.
  std::uint64_t unmatched = 0;
  for (int row = 0; row <= kTermProvince; ++row) {
    for (std::uint64_t c = 0; c < m_inputTermRows[row].Count(); ++c) {
      if (m_inputTermRows[row][c].m_abFlags[1] == 0) ++unmatched;
    }
  }
  for (std::uint64_t k = 0; k < work.leftovers.Count(); ++k) {
    InputTerm& u = work.leftovers[k];
    // Trailing separators go first, so that they do not affect the number test. Number-like
    // leftovers are not counted as unmatched.
    TrimTrailingSeparators(u.m_usEntryText);
    if (!IsNumberLikeWord(u.m_usEntryText, u.m_i64SourceRow)) ++unmatched;
  }

  // 10. How to write.
  bool rejectingForm = false;
  bool decided = false;
  if (unmatched <= 2 && !(unmatched == 2 && openStreet)) {
    std::uint64_t provinces = 0;
    for (std::uint64_t i = 0; i < m_searchTerms.Count(); ++i) {
      if (!m_searchTerms[i].IsLinked() && m_searchTerms[i].m_i64Kind == kTermProvince) {
        ++provinces;
      }
    }
    // An unlinked province can be missing from openCount, as a placeholder is. Without this cap 0
    // open terms minus 1 province would wrap around in unsigned arithmetic.
    if (provinces > openCount) provinces = openCount;
    // Open provinces are left out on both sides, and the other open terms may be at most half of
    // the rest, rounded down. With 5 terms and 1 province, 3 open terms pass (4 / 2 >= 2) and 4 do
    // not (2 >= 3 fails).
    if ((m_searchTerms.Count() - provinces) / 2 >= openCount - provinces) {
      const AddressRecord* parse = GetFirstParseCandidate();
      if (parse != nullptr) {
        // The postal-code element whole: its entries and the record's
        // postal-code input kinds.
        entry.postalCodeEntries.Assign(parse->postalCodeEntries);
        entry.postalCodeEntries.Spare().AssignFrom(parse->postalCodeEntries.Spare());
        for (int k = 0; k < 3; ++k) entry.postalCodeInputKinds[k] = parse->postalCodeInputKinds[k];
      }
      decided = true;
    }
  }
  if (!decided && unmatched != 0) {
    // A single leftover is tolerated if its last word is an element keyword; for "MILL LANE" the
    // word tested is "LANE". With more left over the entry is refused.
    if (work.leftovers.Count() == 1 && unmatched == 1) {
      UniString last = UniString::ConstructAfterLast(work.leftovers[0].m_usEntryText, u' ');
      work.accept = work.accept && IsElementKeyword(last, country, 4, false);
    } else {
      work.accept = false;
      rejectingForm = true;
    }
  }
  work.openProvince = false;
  for (std::uint64_t i = 0; i < m_searchTerms.Count(); ++i) {
    const SearchTerm& s = m_searchTerms[i];
    // A refused entry still receives its linked localities and provinces; the other kinds are
    // written for an accepted one alone.
    const bool write = work.accept && !rejectingForm
                           ? s.IsLinked()
                           : s.IsLinked() &&
                                 (s.m_i64Kind == kTermLocality || s.m_i64Kind == kTermProvince);
    if (write) WriteLinkedTermToCandidate(entry, s);
    if (!s.IsLinked() && s.m_i64Kind == kTermProvince) work.openProvince = true;
  }
  if (rejectingForm) work.accept = false;
  if (work.leftovers.Count() != 0) {
    if (work.accept) {
      PlaceAcceptedLeftovers(work);
    } else {
      PlaceRejectedLeftovers(work);
    }
  }
  PlaceUnmatchedInputTerms(work);

  // 11. Finish.
  DetachMatchedInputTerms();
  // The rows own the terms that linked search terms point to, so they are emptied after all
  // writing and after the detach step.
  for (int row = 0; row < kInputTermRowCount; ++row) {
    if (row != kLookupTermRow) m_inputTermRows[row].Clear();
  }
  ResetMatchState();
  // Moves a lone part of the first street when bit 0x1 is clear. With bits 0x2, streets of levels
  // 1 and 2 and no part on the second, it goes to the second street if a search term of sub-kind 1
  // is linked. The building is tried when the conditions for the second street fail, not when that
  // link is missing.
  if (work.accept && entry.GetStreetCount() != 0 && entry.GetStreetLevel(0) == 1 &&
      (work.partBits.Words()[0] & 0x1) == 0 && entry.GetStreetPartCount(0) == 1) {
    const std::uint32_t bits = work.partBits.Words()[0];
    if (entry.GetStreetCount() == 2 && (bits & 0x2) != 0 && entry.GetStreetLevel(1) == 2 &&
        entry.GetStreetPartCount(1) == 0) {
      if (HasLinkedSearchTerm(m_searchTerms, kTermStreet, 1)) entry.MoveStreetParts(0, 1);
    } else if (entry.GetBuildingCount() != 0 && (bits & 0x10) != 0 &&
               entry.GetBuildingPartCount(0) == 0) {
      if (HasLinkedSearchTerm(m_searchTerms, kTermBuilding, 0)) entry.MoveStreetPartsToBuilding(0, 0);
    }
  }
  return work.accept;
}

}  // namespace QV
