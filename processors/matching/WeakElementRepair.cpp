// Two repairs after a reference record was interpreted: the element words
// whose match stayed weak get one more try with the unit-word matchers, and
// an input street whose leading words name a building or an organisation
// gives those words away to copies of the candidates concerned.

#include "processors/base/CountryProcessor.h"

#include "processors/search/ReferenceRecordCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Gives weakly matched elements further chances, where a score up to 879999 counts as weak.
// RematchWeakRecordElements works on the current matches: it loads each match's score into the
// search term, runs the fallback matchers and writes the result back. ReassignLeadingStreetWords
// works on the candidates: TryReassignLeadingStreetWords looks for a street input whose surplus
// front words fit an unlinked building or organisation, and edits copies of the candidates that
// hold it. On success both search terms are removed, so indexes and references to search terms
// taken before are no longer valid.
constexpr std::int32_t kWeakScore = 879999;

// The blank-separated words of a text, collapsed runs of blanks.
void SplitWords(const UniString& text, StringList& words) {
  const char16_t blank[] = {u' ', 0};
  UniString copy(text);
  // Collapsing first keeps a double blank from producing an empty word; the word counts decide
  // below how many words are moved.
  CollapseBlanks(copy);
  copy.TrimIfSpaced();
  words.Clear();
  if (copy.IsEmpty()) return;
  words.Split(copy, UniString::ConstructFromUnitsCountedWithAllocator(words.GetAllocator(), blank, 1));
}

// Words first..last (inclusive) joined by blanks; empty when last < first.
UniString JoinWords(StringList& words, std::uint32_t first, std::uint32_t last) {
  const char16_t blank[] = {u' ', 0};
  // The bounds are unsigned, so a caller's "count - 1" wraps for an empty list; the count test
  // catches that. When all words were cut off, first equals the count and last is one less, which
  // gives the empty text.
  if (last < first || words.GetCount() == 0) return UniString(words.GetAllocator());
  return words.Join(first, last,
                    UniString::ConstructFromUnitsCountedWithAllocator(words.GetAllocator(), blank, 1));
}

// Appends " piece" to `text` unless the piece is empty.
void AppendPiece(UniString& text, const UniString& piece) {
  if (piece.IsEmpty()) return;
  const char16_t blank[] = {u' ', 0};
  if (!text.IsEmpty()) {
    text = UniString::ConstructConcat(
        text, UniString::ConstructFromUnitsCountedWithAllocator(text.GetAllocator(), blank, 1));
  }
  text = UniString::ConstructConcat(text, piece);
}

}  // namespace

// Walks both lists in step and stops at the shorter one. The code alone tells which element is
// meant; the word only bounds the walk.
void CountryProcessor::RematchWeakRecordElements(const StringList& words, const StringList& codes,
                                                 std::uint32_t referenceId) {
  const StringList::Node* word = words.GetHead();
  for (const StringList::Node* node = codes.GetHead(); node != nullptr && word != nullptr;
       node = node->next, word = word->next) {
    const UniString& c = node->text;
    const std::int64_t kind = CodeElementKind(c);
    if (kind < 0 || CodeRow(c) < 0) continue;
    const auto row = static_cast<std::uint64_t>(CodeRow(c));
    SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kind, static_cast<std::int64_t>(row))];
    if (term.m_bScoreBack == 0 || term.m_usKey.IsEmpty()) continue;
    ElementMatch& match = *EnsureMatchRow(row, kind);
    // The matchers and the weak test read the term's score, so it has to start from the current
    // match and not from an earlier trial.
    term.m_i32Score = match.m_i32Score;
    if (kind != kTermDeliveryService) {
      // Fast completion also retries a score of exactly 900000. A score of 890000 is left alone in
      // every mode.
      const bool weak = term.m_i32Score <= kWeakScore ||
                        (m_eProcessMode == kProcessFastCompletion && term.m_i32Score == 900000);
      const bool canadianName =
          m_eCountry == Country::kCAN && (kind == kTermBuilding || kind == kTermOrganization);
      if (!weak || canadianName) continue;
      MatchUnitWordsFallback(term);
      FillElementMatch(match, term, referenceId);
      continue;
    }
    std::uint32_t code = 0;
    // A word whose delivery type the table lacks stays as it is.
    if (!LookupDeliveryType(CodeDeliveryType(c), code)) continue;
    if (m_eCountry == Country::kCAN && row == 1) continue;
    if ((m_ui32SettingsFlags & 0x10) != 0 && (code & 0xC0) == 0) {
      m_matchState.m_i32OutcomeFlags |= 0x10;
    }
    // Up to three tries follow, each only while the score is still weak: the delivery service
    // words, then, outside Canada and for types with a bit of 0x204000, the street words with the
    // last argument true and then false. Types with a bit of 0xC0 skip them all, but their match
    // is still filled below.
    if ((code & 0xC0) == 0) {
      const std::int32_t limit = GetScoreLimit(kTermDeliveryService, static_cast<std::int64_t>(row));
      if (term.m_i32Score <= kWeakScore) MatchTermWords(term, kTermDeliveryService, limit, false);
      if (m_eCountry != Country::kCAN && (code & 0x204000) != 0 && term.m_i32Score <= kWeakScore) {
        MatchTermWords(term, kTermStreet, limit, true);
        if (term.m_i32Score <= kWeakScore) MatchTermWords(term, kTermStreet, limit, false);
      }
    }
    FillElementMatch(match, term, referenceId);
  }
}

// Tries the building first and the organisation only if that fails; either must exist and have no
// input linked yet. A true result means candidate copies may have been added and both terms are
// gone, so the record has to be interpreted again.
bool CountryProcessor::ReassignLeadingStreetWords() {
  const std::int64_t s = FindSearchTerm(kTermStreet, 0);
  if (s < 0) return false;
  std::int64_t other = FindSearchTerm(kTermBuilding, 0);
  if (other < 0 || m_searchTerms[other].IsLinked() ||
      !TryReassignLeadingStreetWords(m_searchTerms[s], m_searchTerms[other])) {
    other = FindSearchTerm(kTermOrganization, 0);
    if (other < 0 || m_searchTerms[other].IsLinked() ||
        !TryReassignLeadingStreetWords(m_searchTerms[s], m_searchTerms[other])) {
      return false;
    }
  }
  // Both terms are built afresh by the next interpretation.
  m_searchTerms.RemoveAt(static_cast<std::uint64_t>(other));
  // Looked up again because removing the other term can shift the street: with the other at index
  // 1 and the street at 3, the street is now at 2.
  m_searchTerms.RemoveAt(static_cast<std::uint64_t>(FindSearchTerm(kTermStreet, 0)));
  return true;
}

// Takes the first unclaimed street input that has more words than the reference street and whose
// surplus front words match the other element. Returns false without changing anything if the
// street is not weak, has no linked input or no such input exists.
bool CountryProcessor::TryReassignLeadingStreetWords(SearchTerm& street, SearchTerm& other) {
  if (street.m_i32Score > kWeakScore || !street.IsLinked()) return false;
  StringList keyWords(m_pAllocator);
  StringList inputWords(m_pAllocator);
  SplitWords(street.m_usKeyText, keyWords);
  SplitWords(street.m_pInputTerm->m_usWorkingText, inputWords);
  if (keyWords.GetCount() >= inputWords.GetCount()) return false;

  InputTermRow& inputs = m_inputTermRows[kTermStreet];
  InputTerm* chosen = nullptr;
  std::uint32_t moved = 0;
  for (std::uint64_t k = 0; k < inputs.Count() && chosen == nullptr; ++k) {
    InputTerm& p = inputs[k];
    // The words to give away are cut from the front of m_usEntryText alone, so inputs with a
    // leading descriptor or qualifier are passed over.
    if (p.m_bUnclaimed == 0 || !p.m_usLeadingDescriptor.IsEmpty() ||
        !p.m_usLeadingQualifier.IsEmpty()) {
      continue;
    }
    StringList raw(m_pAllocator);
    SplitWords(p.m_usWorkingText, raw);
    if (raw.GetCount() <= keyWords.GetCount()) continue;
    // With the key "MILL ROAD" and the input "TOWER HOUSE MILL ROAD", n is 4 - 2 = 2: "TOWER
    // HOUSE" is tried as the name, and the rest is compared with the street.
    const std::uint32_t n = raw.GetCount() - keyWords.GetCount();
    StringList name(m_pAllocator);
    SplitWords(p.m_usEntryText, name);
    if (name.GetCount() < n) continue;
    const UniString leading = JoinWords(name, 0, n - 1);
    UniString rest = JoinWords(name, n, name.GetCount() - 1);
    AppendPiece(rest, p.m_usTrailingDescriptor);
    AppendPiece(rest, p.m_usTrailingQualifier);
    // Both halves must gain: the front words have to match the other element better than weakly,
    // and the rest has to beat the street's present score.
    if (ScoreTextPair(leading, other.m_usKeyText) > kWeakScore &&
        ScoreStreetNamePair(rest, street.m_usKeyText) > street.m_i32Score) {
      chosen = &p;
      moved = n;
    }
  }
  if (chosen == nullptr) return false;

  // The count is read anew each round, as every copy raises it; the limit test ends the loop
  // before it grows too far.
  for (std::uint64_t i = 0; i < CandidateCount(); ++i) {
    if (!IsCandidateCountWithinLimit()) break;
    if (!TestBit(chosen->m_bsCandidates, i)) continue;
    const CandidateRecord* candidate = GetCandidate(i);
    if (candidate == nullptr) continue;
    std::int64_t entry = -1;
    for (std::uint64_t e = 0; e < candidate->GetStreetCount(); ++e) {
      if ((candidate->GetStreetLevelFlags(e) & 0x1) != 0) {
        entry = static_cast<std::int64_t>(e);
        break;
      }
    }
    if (entry < 0) continue;
    CandidateRecord& copy = m_addedCandidates.AppendCopy(*candidate);
    const auto e = static_cast<std::uint64_t>(entry);
    StringList streetWords(m_pAllocator);
    SplitWords(copy.GetStreetElementList(e, 2).JoinText(), streetWords);
    // A candidate's street may have fewer words than are to be moved. With moved = 2 and one word,
    // cut is 1, that word goes to the new element and the street text becomes empty.
    const std::uint32_t cut = moved < streetWords.GetCount() ? moved : streetWords.GetCount();
    const UniString leading = JoinWords(streetWords, 0, cut - 1);
    const UniString rest = JoinWords(streetWords, cut, streetWords.GetCount() - 1);
    if (other.m_i64Kind == kTermBuilding) {
      copy.AddBuilding(leading, -1, -1);
    } else {
      copy.AddOrganization(leading, -1);
    }
    copy.SetStreetElementListText(e, 2, rest);
    MarkCandidateElements(copy);
  }
  // Keeps the search above from choosing this input again in a later call.
  chosen->m_bUnclaimed = 0;
  return true;
}

}  // namespace QV
