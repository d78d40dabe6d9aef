// The word list of the candidates' extra names, and street terms that are a
// whole input line.

#include <cstring>

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

// Collects the distinct extra names of the candidates, each with a bit set of the candidates that
// carry it, and marks street terms that fill an input line. AddCandidateWord upper-cases and trims
// the caller's string in place before it searches the list.
void MatchWorkspace::AddCandidateWord(UniString& name, std::uint64_t candidate,
                                      std::int64_t kind) {
  ToUpperIfLower(name);
  name.TrimIfSpaced();
  auto setBit = [candidate](ZBRL::BitSet& bits) {
    // Candidate 37 is bit 5 of word 1. A candidate beyond the set's words is left out instead of
    // writing past them.
    if (candidate / 32 < bits.WordCount()) bits.Words()[candidate / 32] |= 1u << (candidate % 32);
  };
  for (std::uint64_t i = 0; i < m_wordRecords.Count(); ++i) {
    // A known name only gains a bit; its kind stays that of the first call.
    if (SameUnits(m_wordRecords[i].m_usWord, name)) {
      setBit(m_wordRecords[i].m_bsCandidates);
      return;
    }
  }
  m_wordRecords.Reserve(m_wordRecords.Count() + 1);
  WordRecord& record = m_wordRecords.AppendNew();
  record.m_i64Value = -1;
  record.m_usWord.AssignOrClear(name);
  if (GetCountry() == Country::kTWN && record.m_usWord.FindChar(u'.', 0) >= 0) {
    record.m_usWord.RemoveCodePoint(u'.');
  }
  if (record.m_bsCandidates.WordCount() != 0) {
    std::memset(record.m_bsCandidates.Words(), 0, record.m_bsCandidates.WordCount() * 4);
  }
  setBit(record.m_bsCandidates);
  record.m_i64Value = kind;
}

void MatchWorkspace::MarkWholeLineStreet(InputTerm& term, const AddressRecord& input,
                                         std::uint64_t line) {
  // Cleared first, so that each early return leaves the term unmarked.
  term.m_abFlags[3] = 0;
  const UniString& working = term.m_usWorkingText;
  if ((working.GetClassFlags() & CC_NON_LATIN1) != 0 || working.CountWords() <= 3) return;
  UniString text(working.GetAllocator());
  if (line < input.deliveryAddressLineEntries.Count()) {
    text = input.deliveryAddressLineEntries.At(line).List(0).JoinText();
  } else if (line < input.formattedAddressLineEntries.Count()) {
    text = input.formattedAddressLineEntries.At(line).List(0).JoinText();
  } else {
    return;
  }
  text.TrimIfSpaced();
  ToUpperIfLower(text);
  const std::uint32_t n = text.GetCharLength();
  const std::uint32_t w = working.GetCharLength();
  // The line may exceed the term by at most two characters: a 20-character term needs a line of 20
  // to 22 that contains it.
  if (n >= w && n < w + 3 && text.Find(working, 0) >= 0) term.m_abFlags[3] = 1;
}

}  // namespace QV
