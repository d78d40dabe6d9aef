#include "parse/grammars/localityline/CountryLineSupport.h"

#include "parse/RuleSupport.h"
#include "parse/grammars/CareOfCompanyPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "text/CharClass.h"

namespace QV {

namespace {

UniString Units(std::u16string_view text) {
  return UniString::ConstructFromUnitsCounted(text.data(), static_cast<std::uint32_t>(text.size()));
}

}  // namespace

void SetLineHints(TokenRange& range, ElementHintMask hints, std::int32_t weight) {
  range.AddHint(hints, weight - range.GetWeight());
}

bool PassesOriginTest(const TextSegment& segment, const GeneralParser& parser,
                      std::uint64_t least) {
  if (UsesStandardRuleTables(parser)) return true;
  if (segment.IsEmpty()) return false;
  return segment.GetTokenAt(0, false).originReference >= least;
}

void SplitLineWordsAt(UniString text, std::u16string_view separators, StringList& words) {
  SplitIntoWords(text, Units(separators), words);
}

UniString TakeJoinedWords(StringList& words, std::uint64_t count, const UniString& source,
                          std::u16string_view separators) {
  UniString joined(words.GetAllocator());
  if (count == 0 || words.GetCount() == 0) return joined;
  const std::uint64_t n = count < words.GetCount() ? count : words.GetCount();
  joined = words.Join(0, static_cast<std::uint32_t>(n - 1), Units(u" "));
  joined.TrimIfSpaced();
  words.RemoveRange(0, static_cast<std::uint32_t>(n - 1));
  if (n >= 2) RestoreInputSpan(joined, source, separators);
  return joined;
}

void SetLineSlotByText(LocalityLineValue& value, LineSlot slot, const TokenRange& line,
                       const UniString& text) {
  if (text.IsEmpty()) return;
  TokenRange found(line);
  found.MatchesText(text);
  if (!found.IsEmpty()) SetLineSlot(value, slot, found);
}

std::uint64_t CountOwnCountryWords(const StringList& words, std::int32_t country) {
  std::int32_t n = 0;
  if (!IsOwnCountryNamePrefix(words, country, n) || n <= 0) return 0;
  return static_cast<std::uint64_t>(n);
}

void TakeGrammarPrefixEither(TextSegment& source, TextSegment& out, std::int32_t g) {
  TakeGrammarPrefix(source, out, g, 1);
  if (out.HasNoUnits()) TakeGrammarPrefix(source, out, g, 2);
}

void TakeGrammarSuffixEither(TextSegment& source, TextSegment& out, std::int32_t g) {
  TakeGrammarSuffix(source, out, g, 1);
  if (out.HasNoUnits()) TakeGrammarSuffix(source, out, g, 2);
}

bool GrammarAcceptsWholeEither(const TextSegment& segment, std::int32_t g, TextSegment& match) {
  if (segment.HasNoUnits()) return false;
  for (std::uint32_t pass : {1u, 2u}) {
    TextSegment copy(segment);
    if (copy.MatchSubGrammar(g, pass, true)) {
      match = copy;
      return true;
    }
  }
  return false;
}

bool IsTwoCharacterPiece(const TokenRange& piece) {
  if (piece.IsEmpty()) return false;
  return piece.GetJoinedToken().text.GetCharLength() == 2;
}

std::uint64_t FindLongNumberUnit(const TextSegment& segment) {
  constexpr std::uint32_t kLeastChars = 4;
  const std::uint64_t units = segment.GetUnitCount();
  for (std::uint64_t i = 0; i < units; ++i) {
    const UniString& text = segment.GetUnitToken(i).text;
    if (text.GetCharLength() >= kLeastChars && IsAllDecimalDigits(text)) return i;
  }
  return units;
}

void SetFrenchLineScore(TokenRange& segment, std::uint32_t passValue) {
  segment.SetScore(static_cast<std::int32_t>(passValue), 60, 0);
}

}  // namespace QV
