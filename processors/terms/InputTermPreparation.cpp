// Input terms prepared from a text, and leftover texts added as terms or as
// care-of recipients.

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermBase.h"

namespace QV {

// Rewrites the caller's text in place, so callers that still need the original pass a copy.
void MatchWorkspace::PrepareInputTerm(InputTerm& term, UniString& text, std::int64_t kind) {
  ToUpperIfLower(text);
  CollapseBlanks(text);
  // Blanks are already collapsed, so one replacement for each side is enough: "STOKE - ON" becomes
  // "STOKE -ON", then "STOKE-ON". A text that starts with a hyphen skips this step, since the
  // first hyphen is then at 0.
  if (text.FindChar(u'-', 0) > 0) {
    const UniString hyphen = UniString::ConstructFromUnitsCounted(u"-", 1);
    if ((text.GetClassFlags() & CC_DASH) != 0) {
      text.ReplaceAll(UniString::ConstructFromUnitsCounted(u"- ", 2), hyphen);
    }
    if ((text.GetClassFlags() & CC_SPACE) != 0) {
      text.ReplaceAll(UniString::ConstructFromUnitsCounted(u" -", 2), hyphen);
    }
  }
  text.TrimIfSpaced();
  term.m_usEntryText.AssignOrClear(text);
  term.m_usWorkingText.AssignOrClear(text);
  term.m_i64SourceRow = kind;
  GetElementNormalizer().Normalize(term.m_usNormalizedText, text, 16);
  // Reads m_usEntryText, which must therefore be filled first.
  BuildNamePatterns(term.m_usNamePart, term.m_usNameVariant2, term.m_usNamePartAlt,
                    term.m_usNameVariant, term.m_usEntryText, kind, 1, false);
  term.ComposeKeys(kind, GetCountry());
}

void MatchWorkspace::AddLeftoverTerm(InputTermRow& list, const UniString& text,
                                     std::int64_t kind) {
  if (text.IsEmpty()) return;
  UniString first = UniString::ConstructBeforeFirst(text, u' ');
  ToUpperIfLower(first);
  // Such a text goes straight to the reference candidate, so the list may be no longer after the
  // call.
  if (first.EqualsAscii("C/O")) {
    GetReferenceCandidate().AddRecipientEntry(text, 0);
    return;
  }
  UniString prepared(m_pWorkAllocator, text);
  PrepareInputTerm(list.AppendNew(), prepared, kind);
}

}  // namespace QV
