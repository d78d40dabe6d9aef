// UsKeywordPhraseSearch: keyword phrases at the start or the end of a line.
#include <initializer_list>

#include "usa/UsDeliveryScans.h"
#include "usa/UsKeywordSearch.h"

namespace QV {

namespace {

// Matches one, two or three words at either end of a line against a keyword set and cuts the
// matched words off the line. FindLeadingKeywordPhrase and FindTrailingKeywordPhrase split a
// working copy twice, once by each separator list, join the words with Phrase and test them with
// Has. The exclusion set, when given, ends the search on its first hit. The caller's line and
// outputs are written just before a true return, so a false return leaves them as they were.
bool Has(const ParseString& candidate, const UsKeywordSet* set) {
  return set != nullptr && !candidate.IsEmpty() && FindKeyword(candidate, *set) >= 0;
}

// The words joined by single blanks (missing words give blanks, which the
// keyword lookup trims).
ParseString Phrase(ZBRL::Allocator* a, std::initializer_list<const ParseString*> words) {
  ParseString p(a);
  bool first = true;
  for (const ParseString* w : words) {
    if (!first) p.AppendChar(' ');
    p.Append(*w);
    first = false;
  }
  return p;
}

}  // namespace

bool FindLeadingKeywordPhrase(ZBRL::Allocator* a, ParseString& line, ParseString& phrase,
                              const UsKeywordSet& set, const UsKeywordSet* exclusion,
                              const char* separatorsA, const char* separatorsB, bool split) {
  if (line.IsEmpty() || separatorsA == nullptr || separatorsB == nullptr) return false;
  ParseString w(a, line);
  ParseString a1(a), a2(a), a3(a), b1(a), b2(a), b3(a);
  w.SplitFromFront(separatorsA, &a1, &a2, &a3, nullptr);
  w.SplitFromFront(separatorsB, &b1, &b2, &b3, nullptr);
  // Longer phrases come first, so a three-word key wins over a one-word key that begins it; at
  // equal length the separatorsB split is tried before the separatorsA split.
  const ParseString* tries[6][3] = {{&b1, &b2, &b3}, {&a1, &a2, &a3}, {&b1, &b2, nullptr},
                                    {&a1, &a2, nullptr}, {&b1, nullptr, nullptr},
                                    {&a1, nullptr, nullptr}};
  for (auto& t : tries) {
    ParseString candidate = t[2] != nullptr   ? Phrase(a, {t[0], t[1], t[2]})
                            : t[1] != nullptr ? Phrase(a, {t[0], t[1]})
                                              : Phrase(a, {t[0]});
    // The exclusion is tested before the set for the same candidate, so an excluded three-word
    // phrase returns false even if its first word alone is a key.
    if (Has(candidate, exclusion)) return false;
    if (!Has(candidate, &set)) continue;
    for (const ParseString* word : t) {
      if (word != nullptr) w.DropFront(word->GetLength());
    }
    phrase.Assign(candidate);
    line.Assign(w);
    return true;
  }
  if (split) {
    for (const ParseString* word : {&b1, &a1}) {
      ParseString lead(a), rest(a);
      if (lead.SplitAtDigitBoundary(&rest, *word) && Has(lead, &set)) {
        // Just the length of lead is dropped, so the rest of the word stays at the front of the
        // line.
        w.DropFront(lead.GetLength());
        phrase.Assign(lead);
        line.Assign(w);
        return true;
      }
    }
  }
  return false;
}

bool FindTrailingKeywordPhrase(ZBRL::Allocator* a, ParseString& line, ParseString& phrase,
                               ParseString& skipped, int skippable, const UsKeywordSet& set,
                               const UsKeywordSet* exclusion, const char* separatorsA,
                               const char* separatorsB, bool split) {
  if (line.IsEmpty() || separatorsA == nullptr || separatorsB == nullptr) return false;
  ParseString w(a, line);
  ParseString s(a);
  // With skippable = 1 there are two passes: the line as given, then the line without its last
  // word.
  for (int pass = 0; pass <= skippable; ++pass) {
    ParseString a1(a), a2(a), a3(a), b1(a), b2(a), b3(a);
    w.SplitFromBack(separatorsA, &a1, &a2, &a3, nullptr);
    w.SplitFromBack(separatorsB, &b1, &b2, &b3, nullptr);
    const ParseString* tries[6][3] = {{&b1, &b2, &b3}, {&a1, &a2, &a3}, {nullptr, &b2, &b3},
                                      {nullptr, &a2, &a3}, {nullptr, nullptr, &b3},
                                      {nullptr, nullptr, &a3}};
    for (auto& t : tries) {
      ParseString candidate = t[0] != nullptr   ? Phrase(a, {t[0], t[1], t[2]})
                              : t[1] != nullptr ? Phrase(a, {t[1], t[2]})
                                                : Phrase(a, {t[2]});
      if (Has(candidate, exclusion)) return false;
      if (!Has(candidate, &set)) continue;
      for (int k = 2; k >= 0; --k) {
        if (t[k] != nullptr) w.DropBack(static_cast<std::uint32_t>(t[k]->GetLength()));
      }
      s.Trim();
      phrase.Assign(candidate);
      skipped.Assign(s);
      line.Assign(w);
      return true;
    }
    if (split) {
      for (const ParseString* word : {&b3, &a3}) {
        ParseString lead(a), rest(a);
        if (lead.SplitAtDigitBoundary(&rest, *word) && Has(lead, &set)) {
          // The part behind the keyword goes in front of the words skipped earlier, which keeps
          // skipped in line order, while the whole word leaves the line.
          rest.AppendChar(' ').Append(s);
          s.Assign(rest);
          w.DropBack(static_cast<std::uint32_t>(word->GetLength()));
          s.Trim();
          phrase.Assign(lead);
          skipped.Assign(s);
          line.Assign(w);
          return true;
        }
      }
    }
    // With no last word left to skip, a further pass would test the same line again.
    if (a3.IsEmpty()) break;
    w.DropBack(static_cast<std::uint32_t>(a3.GetLength()));
    ParseString moved(a, a3);
    moved.AppendChar(' ').Append(s);
    s.Assign(moved);
  }
  return false;
}

}  // namespace QV
