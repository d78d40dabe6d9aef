/*
 * Cuts a locality line into pieces with nested grammars and records them, either in the slots of a
 * line value or as tokens appended to a result set. The cutting helpers shrink the source they are
 * given, so successive calls work inward from either end and their order decides which piece gets
 * which text. The word-list helpers work the same way on words instead of tokens. Only the match
 * set keeps state between calls, and it must be filled before its entries are read.
 */
#include "parse/grammars/localityline/LineRuleSupport.h"

#include <algorithm>

#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/WordListSplitSearch.h"

namespace QV {

void ClearLineSlots(LocalityLineValue& value, const TokenRange& line) {
  // Each slot becomes a zero-length range at the start of the line, so a slot that no later step
  // fills reads as empty instead of keeping an earlier value.
  for (TokenRange& slot : value.Components) slot = TokenRange::ConstructSub(line, 0, 0);
}

void SetLineSlot(LocalityLineValue& value, LineSlot slot, const TokenRange& piece) {
  value.Components[slot].Assign(piece);
}

void TakeGrammarPrefix(TextSegment& source, TextSegment& out, std::int32_t g,
                       std::uint32_t passFlags) {
  // The output is set over the source and then emptied before the search, so a match left from an
  // earlier call cannot pass for a new one when nothing is found.
  out.AssignRange(source);
  out.Clear();
  source.TakeLongestPrefixOf(out, g, passFlags, false, true);
}

void TakeGrammarSuffix(TextSegment& source, TextSegment& out, std::int32_t g,
                       std::uint32_t passFlags) {
  out.AssignRange(source);
  out.Clear();
  source.TakeLongestSuffixOf(out, g, passFlags, false, true);
}

void TakeGrammarPrefix(TokenRange& source, TokenRange& out, std::int32_t g,
                       std::uint32_t passFlags) {
  out = TokenRange::ConstructSub(source, 0, 0);
  source.TakeLongestPrefixOf(out, g, passFlags, false, true);
}

void TakeGrammarSuffix(TokenRange& source, TokenRange& out, std::int32_t g,
                       std::uint32_t passFlags) {
  out = TokenRange::ConstructSub(source, 0, 0);
  source.TakeLongestSuffixOf(out, g, passFlags, false, true);
}

bool GrammarAcceptsWhole(const TokenRange& range, std::int32_t g, std::uint32_t passFlags,
                         TextSegment* match) {
  if (range.IsEmpty()) return false;
  // Matching runs on a copy, so the caller's range stays as it was; the match is written only on
  // success and keeps its old content after a refusal.
  TextSegment copy = TextSegment::ConstructFromRange(range);
  const bool accepted = copy.MatchSubGrammar(g, passFlags, true);
  if (accepted && match != nullptr) *match = copy;
  return accepted;
}

void BuildPostalCodeAndCountry(const TextSegment& line, LocalityLineValue& value) {
  ClearLineSlots(value, line);
  TextSegment rest(line), code, country;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(value, kLinePostalCode, code);
  // A line that is all postal code stops here, and its country slot stays empty from the clearing
  // above.
  if (!rest.HasNoUnits()) {
    TakeGrammarPrefix(rest, country, CountryGrammar, kLineFirstPass);
    SetLineSlot(value, kLineCountry, country);
  }
}

namespace {

// The member pointer picks the list, so one body serves the locality, country and postal-code
// tokens. A null return means nothing was appended, so callers must test it before use.
template <class Token>
Token* AppendLevelled(GrammarResultSet* results, ParseValueList<Token> GrammarResultSet::*list,
                      const TokenRange& piece, std::uint32_t level, ElementHintMask hints) {
  if (results == nullptr) return nullptr;
  Token* added = results->AddValue(results->*list, piece);
  if (added == nullptr) return nullptr;
  added->range.SetRuleId(0);
  added->Level = level;
  added->SetRule(0, 0, hints);
  return added;
}

}  // namespace

LocalityToken* AppendLineLocality(GrammarResultSet* results, const TokenRange& piece,
                                  std::uint32_t level, ElementHintMask hints) {
  return AppendLevelled(results, &GrammarResultSet::LocalityList, piece, level, hints);
}

CountryToken* AppendLineCountry(GrammarResultSet* results, const TokenRange& piece,
                                std::uint32_t level) {
  return AppendLevelled(results, &GrammarResultSet::CountryList, piece, level, 0);
}

PostalCodeToken* AppendLinePostalCode(GrammarResultSet* results, const TokenRange& piece,
                                      std::uint32_t level) {
  return AppendLevelled(results, &GrammarResultSet::PostalCodeList, piece, level, 0);
}

ResidueToken* AppendLineResidue(GrammarResultSet* results, const TokenRange& piece) {
  if (results == nullptr) return nullptr;
  ResidueToken* added = results->AddValue(results->ResidueList, piece);
  if (added != nullptr) added->range.SetRuleId(0);
  return added;
}

bool HasRefusedSpanAttribute(const TextSegment& segment) {
  return segment.HasSpanFlag200() || segment.HasSpanFlag400() || segment.HasSpanFlag4() ||
         segment.HasSpanFlag8();
}

bool HasLexiconClassSpan(const TokenRange& range, std::uint32_t classBits) {
  return range.FindLexiconClass(classBits, 0, false, 0, TokenRange::kWholeRange);
}

bool HasStreetBuildingOrBoxWord(const TokenRange& range) {
  return HasLexiconClassSpan(range, 0x800) || HasLexiconClassSpan(range, 0x2000) ||
         HasLexiconClassSpan(range, 0x400);
}

void SplitLineWords(const TextSegment& segment, StringList& words) {
  UniString text = segment.CopyMatchTextWithTail(UniString::ConstructFromUnitsCounted(u".", 1));
  SplitIntoWords(text, UniString::ConstructFromUnitsCounted(u"/-(),", 5), words);
}

void RemoveWords(StringList& words, std::uint64_t first, std::uint64_t last) {
  // A first position of 0 means no run; without this test, subtracting 1 would wrap around. Words
  // 2 to 3 become the zero-based, inclusive indexes 1 to 2.
  if (first == 0 || last < first) return;
  words.RemoveRange(static_cast<std::uint32_t>(first - 1), static_cast<std::uint32_t>(last - 1));
}

bool TakeLocalityWords(StringList& words, GeneralParser& parser) {
  std::uint64_t first = 0, last = 0;
  if (!FindLocalityRun(words, parser, first, last, 1, UsesStandardRuleTables(parser))) {
    return false;
  }
  const UniString blank = UniString::ConstructFromUnitsCounted(u" ", 1);
  const UniString joined = words.Join(static_cast<std::uint32_t>(first - 1),
                                      static_cast<std::uint32_t>(last - 1), blank);
  // The test comes before the removal, so a refused run leaves the word list unchanged.
  if (IsPlainLexiconWord(joined, parser.GetCountryIndex())) return false;
  RemoveWords(words, first, last);
  return true;
}

// Tries n(n+1)/2 sub-ranges, so 3 tokens cost 6 grammar calls and 10 tokens cost 55; keep the
// ranges short.
void SubGrammarMatchSet::Collect(std::int32_t g, const TokenRange& range) {
  m_base = range;
  m_entries.clear();
  const std::uint64_t n = range.GetCount();
  for (std::uint64_t offset = 0; offset < n; ++offset) {
    for (std::uint64_t count = 1; offset + count <= n; ++count) {
      // A fresh segment for each try keeps the hints, weight and score of one match out of the
      // next.
      TextSegment part =
          TextSegment::ConstructFromRange(TokenRange::ConstructSub(range, offset, count));
      if (!part.MatchSubGrammar(g, kLineBothPasses, true)) continue;
      m_entries.push_back({offset, count, part.GetHintMask(), part.GetWeight(), part.GetScore()});
    }
  }
  // A one-token match scoring 100 comes before a three-token match scoring 80; at equal scores the
  // three-token match comes first.
  std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
    return a.score != b.score ? a.score > b.score : a.count > b.count;
  });
}

void SubGrammarMatchSet::RangeOf(std::uint64_t i, TokenRange& out) const {
  // Offsets count from the range last collected, so an index from before a new collection no
  // longer applies. The index is not checked and must be below the entry count.
  out = TokenRange::ConstructSub(m_base, m_entries[i].offset, m_entries[i].count);
}

}  // namespace QV
