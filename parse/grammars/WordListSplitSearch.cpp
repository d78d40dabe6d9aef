/*
 * Locates a postal code, locality, province or country name among a line's words by trying runs of
 * them. A prefix search grows a run from the first word; RunSearch repeats it after dropping words
 * from the front, so the leftmost start that succeeds wins even if a later one would score higher.
 * Grammar trials go through OnFreshTokens, while country names and designator heads are tested
 * directly on the words. Prefix searches report word counts, run searches 1-based inclusive
 * positions.
 */
#include "parse/grammars/WordListSplitSearch.h"

#include <vector>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/ElementHints.h"
#include "parse/TextSegment.h"
#include "parse/grammars/CareOfCompanyPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "text/CharClass.h"

namespace QV {

namespace {

constexpr std::uint32_t kLongestPostalRun = 18;
constexpr std::uint32_t kHeadDesignatorValue = 256;


// Tokenizes `text` in a fresh token store of the parser and hands a
// segment over all its tokens to `test`. The words are a line's text tried
// again, not a line of the input: like every short-lived token store they
// take the line origin with reference 0, which no loaded line has. With the
// reference of the input's first line, the rules that keep a name at the
// start of that line from reading as a dependent locality would refuse
// every run of words ("10115 BERLIN MITTE" would find no district).
template <typename Test>
bool OnFreshTokens(GeneralParser& parser, const UniString& text, const Test& test) {
  Tokenizer tokenizer(parser);
  OriginRecord origin;
  tokenizer.AddText(text, 1, 0, origin, 0);
  TextSegment segment = TextSegment::ConstructWhole(tokenizer);
  return test(segment);
}

// The longest run of leading words that `accepts` takes: S grows word by
// word; the last success wins.
template <typename Accepts>
bool LongestPrefix(const StringList& words, std::uint64_t& count, bool removeBrackets,
                   const Accepts& accepts) {
  const StringListWords w(words);
  if (w.empty()) return false;
  bool found = false;
  UniString run(*w[0]);
  // Here i is the number of words in run. A refusal does not stop the loop, since a longer run may
  // still pass: if runs of 1 and 3 words are accepted and 2 is not, count ends as 3. When none
  // passes, count keeps the caller's value.
  for (std::size_t i = 1; i <= w.size(); ++i) {
    UniString tried(run);
    if (removeBrackets) {
      tried.RemoveCodePoint('(');
      tried.RemoveCodePoint(')');
    }
    if (accepts(tried)) {
      count = i;
      found = true;
    }
    if (i < w.size()) {
      run.AppendAscii(" ");
      run.Append(*w[i]);
    }
  }
  return found;
}

// Runs `prefix` on the list and on the list without its first word, and
// so on; the first success gives the run.
template <typename Prefix>
bool RunSearch(const StringList& words, std::uint64_t& start, std::uint64_t& end,
               const Prefix& prefix) {
  StringList working(words.GetAllocator());
  for (const StringList::Node* n = words.GetHead(); n != nullptr; n = n->next) {
    working.AppendUnique(n->text, false);
  }
  // The total is fixed before the loop because working loses a word on each failed pass; reading
  // its count in the loop condition would end the search about halfway.
  const std::uint64_t total = working.GetCount();
  for (std::uint64_t i = 0; i < total; ++i) {
    std::uint64_t count = 0;
    if (prefix(working, count)) {
      // By now i words have been dropped, so a run of 2 words found at i = 1 gives start 2 and end
      // 3.
      start = i + 1;
      end = i + count;
      return true;
    }
    working.RemoveRange(0, 0);
  }
  return false;
}

bool HeadWith(const StringList& words, std::int32_t country, std::uint64_t& count,
              bool digitFree) {
  const StringListWords w(words);
  if (w.empty()) return false;
  count = 0;
  UniString first(*w[0]);
  std::uint32_t entry = 0;
  const std::uint32_t flags = LookupWordClass(first, country, true, entry);
  if (entry == 0 || (flags & WORD_LOCALITY_TYPE) == 0 ||
      GetDictionaryEntryValue(static_cast<std::int32_t>(entry), WORD_LOCALITY_TYPE) !=
          kHeadDesignatorValue) {
    return false;
  }
  count = 1;
  if (w.size() > 1) {
    const UniString& second = *w[1];
    // The second word only decides between count 1 and 2; it cannot make the match fail. With
    // digitFree "12" is left out and "AB" is taken, without it the reverse holds. "1234" is too
    // long for both forms.
    const std::uint32_t excluded = digitFree ? CC_DIGIT : (CC_UPPER | CC_LOWER);
    if (second.IsEmpty() ||
        ((second.GetClassFlags() & excluded) == 0 && second.GetCharLength() <= 3)) {
      ++count;
    }
  }
  return true;
}

}  // namespace

bool FindPostalCodePrefix(const StringList& words, GeneralParser& parser, std::uint64_t& count,
                          std::int32_t& score, std::uint32_t passFlags) {
  const StringListWords w(words);
  if (w.empty()) return false;
  count = 0;
  score = 0;
  bool found = false;
  UniString run(words.GetAllocator());
  for (std::size_t i = 0; i < w.size(); ++i) {
    // An empty word adds nothing to the run but still holds its position, so the words "" and
    // "75001" give count 2 if the code is accepted.
    if (w[i]->IsEmpty()) continue;
    if (i > 0) run.AppendAscii(" ");
    run.Append(*w[i]);
    // The run only grows, so no later one could fit either; the blanks between words count towards
    // the 18 characters.
    if (run.GetCharLength() > kLongestPostalRun) break;
    std::int32_t got = 0;
    const bool accepted = OnFreshTokens(parser, run, [&](TextSegment& s) {
      if (!s.MatchSubGrammar(PostalCodeGrammar, passFlags, true)) return false;
      got = s.GetScore();
      return true;
    });
    // The longer run wins a tie: scores 80, 90, 90 for one to three words give count 3, while 80,
    // 90, 70 give 2. A negative score is refused because score starts at 0.
    if (accepted && got >= score) {
      count = i + 1;
      score = got;
      found = true;
    }
  }
  return found;
}

bool FindLocalityPrefix(const StringList& words, GeneralParser& parser, std::uint64_t& count,
                        std::int32_t type, bool standardRuleTables) {
  if (type < 1 || type > 3) return false;
  // The second rule of a pair is built from n - 3, hence type + 3: with the standard tables type 2
  // asks for n = 5 and gets rule 2.
  const std::int32_t id =
      ChooseProvinceRulePair(type + 3, standardRuleTables, parser.GetCountryIndex()).second;
  return LongestPrefix(words, count, false, [&](const UniString& text) {
    return OnFreshTokens(parser, text, [&](TextSegment& s) {
      return s.TryRuleOfGrammar(LocalityGrammar, id, 1, true);
    });
  });
}

bool FindProvincePrefix(const StringList& words, GeneralParser& parser, std::uint64_t& count,
                        std::int32_t type, std::uint32_t passFlags, bool standardRuleTables) {
  if (type < 1 || type > 3) return false;
  const ProvinceRulePair ids =
      ChooseProvinceRulePair(type + 3, standardRuleTables, parser.GetCountryIndex());
  return LongestPrefix(words, count, true, [&](const UniString& text) {
    return OnFreshTokens(parser, text, [&](TextSegment& s) {
      // Type 1 tries both rules under pass 1, so with passFlags 2 it finds nothing. Types 2 and 3
      // tie the first rule to bit 1 and the second to bit 2: type 2 with passFlags 3 on the
      // standard tables tries rule 5, then rule 2.
      if (type == 1) {
        if ((passFlags & 1) == 0) return false;
        return s.TryRuleOfGrammar(ProvinceGrammar, ids.first, 1, true) ||
               s.TryRuleOfGrammar(ProvinceGrammar, ids.second, 1, true);
      }
      if ((passFlags & 1) != 0 && s.TryRuleOfGrammar(ProvinceGrammar, ids.first, 1, true)) {
        return true;
      }
      return (passFlags & 2) != 0 && s.TryRuleOfGrammar(ProvinceGrammar, ids.second, 2, true);
    });
  });
}

bool FindPostalCodeRun(const StringList& words, GeneralParser& parser, std::uint64_t& start,
                       std::uint64_t& end, std::int32_t& score, std::uint32_t passFlags) {
  return RunSearch(words, start, end, [&](const StringList& w, std::uint64_t& count) {
    return FindPostalCodePrefix(w, parser, count, score, passFlags);
  });
}

bool FindProvinceRun(const StringList& words, GeneralParser& parser, std::uint64_t& start,
                     std::uint64_t& end, std::uint32_t passFlags, bool standardRuleTables) {
  return RunSearch(words, start, end, [&](const StringList& w, std::uint64_t& count) {
    return FindProvincePrefix(w, parser, count, 1, passFlags, standardRuleTables);
  });
}

bool FindLocalityRun(const StringList& words, GeneralParser& parser, std::uint64_t& start,
                     std::uint64_t& end, std::int32_t type, bool standardRuleTables) {
  return RunSearch(words, start, end, [&](const StringList& w, std::uint64_t& count) {
    return FindLocalityPrefix(w, parser, count, type, standardRuleTables);
  });
}

bool FindCountryNameRun(const StringList& words, std::int32_t country, std::uint64_t& start,
                        std::uint64_t& end) {
  return RunSearch(words, start, end, [&](const StringList& w, std::uint64_t& count) {
    std::int32_t n = 0;
    if (!IsOwnCountryNamePrefix(w, country, n)) return false;
    count = static_cast<std::uint64_t>(n);
    return true;
  });
}

bool MatchClass20000Head(const StringList& words, std::int32_t country, std::uint64_t& count) {
  return HeadWith(words, country, count, false);
}

bool MatchClass20000HeadDigitFree(const StringList& words, std::int32_t country,
                                  std::uint64_t& count) {
  return HeadWith(words, country, count, true);
}

void ReorderWordsAroundText(const UniString& text, UniString& inner, StringList& words) {
  if (words.GetCount() == 0) return;
  const UniString blank = UniString::ConstructFromUnitsCounted(u" ", 1);
  if (inner.IsEmpty()) {
    inner = words.Join(0, words.GetCount() - 1, blank);
    return;
  }
  const std::int32_t p = text.Find(inner, 0);
  UniString before(inner.GetAllocator());
  UniString after(inner.GetAllocator());
  for (const StringList::Node* n = words.GetHead(); n != nullptr; n = n->next) {
    // Positions are first occurrences in text. For "NORTH HIGH STREET WEST" with inner "HIGH
    // STREET", p is 6: WEST at 18 goes after, NORTH at 0 before. Words on the same side keep their
    // list order, not their order in text.
    if (text.Find(n->text, 0) > p) {
      after.Append(n->text);
      after.AppendAscii(" ");
    } else {
      before.AppendAscii(" ");
      before.Append(n->text);
    }
  }
  before.TrimIfSpaced();
  after.TrimIfSpaced();
  UniString joined(before);
  joined.AppendAscii(" ");
  joined.Append(inner);
  joined.AppendAscii(" ");
  joined.Append(after);
  joined.TrimIfSpaced();
  inner = joined;
}

}  // namespace QV
