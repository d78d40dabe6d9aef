/*
 * Provides the steps that sub-building rules put around their own matching: a recognizer ends by
 * marking its segment, and a builder can queue further values besides its own. The designator cut
 * shortens the range it is given, so the caller goes on with the remainder. The British street
 * test only reads, but it looks beyond the segment into the tokenizer's following words. No state
 * is kept between calls.
 */
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

#include <algorithm>

#include "lexicon/WordClassDictionary.h"
#include "parse/ElementHints.h"
#include "parse/GrammarDriverParts.h"
#include "parse/TextSegment.h"
#include "parse/Tokenizer.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"
#include "text/constants/CountryIndex.h"

namespace QV {

void MarkSubBuildingMatch(TokenRange& segment, std::uint32_t passValue, std::int32_t weight,
                          std::int32_t score, std::int32_t pass2Score) {
  segment.AddHint(D_SBLDG, weight);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, pass2Score);
}

void AddPendingSubBuilding(GrammarResultSet* results, const TokenRange& part,
                           std::int32_t attribute) {
  // AddPart answers null when nothing was appended, so the attribute is set only on an entry that
  // exists.
  if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, part)) {
    v->Attribute = attribute;
  }
}

TokenRange TakeListedDesignator(TokenRange& rest, ParseWorkspace* workspace,
                                GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(IsHouseNumberMarkerOrListedWordToken, workspace, parser,
                                     kSubBuildingAnyLength, 1);
}

namespace {

// The words a street's name may hold between a floor word and its type.
constexpr std::uint64_t kStreetNameWords = 3;

bool OnlyBlanks(const UniString& separator) {
  // An empty separator passes too, as the loop finds nothing to object to.
  for (std::uint32_t i = 0; i < separator.GetUnitLength(); ++i)
    if (separator.GetUnits()[i] != u' ') return false;
  return true;
}

}  // namespace

bool FloorWordOpensBritishStreet(const TokenRange& segment) {
  Tokenizer* tokenizer = segment.GetTokenizer();
  if (tokenizer == nullptr || segment.GetCountryIndex() != Country::kGBR) return false;
  const std::uint64_t start = segment.GetStart() + 1;
  // The window holds up to three name words and the type. With the segment at token 5 it covers
  // tokens 6 to 9, or fewer when the text ends earlier.
  const std::uint64_t end = std::min(tokenizer->GetTokenCount(), start + kStreetNameWords + 1);
  for (std::uint64_t i = start; i < end; ++i) {
    // The separator before a word belongs to the token ahead of it. `i` starts at 1 or more, so `i
    // - 1` cannot wrap. A comma, as in "UPPER, ST", ends the test.
    if (!OnlyBlanks(tokenizer->GetToken(i - 1).normalizedTrailingSeparators)) return false;
    const TokenEntry& word = tokenizer->GetToken(i);
    if (word.lettersOnly == 0) return false;
    const TextSegment one =
        TextSegment::ConstructFromRange(TokenRange::ConstructSpan(*tokenizer, i, 1));
    // The type may come at once, as in "UPPER ST", or after name words; a word that is no type
    // just moves the search on.
    if (HasSegmentClass(one, WORD_STREET_TYPE, 0, true)) return true;
  }
  return false;
}

UniString KeptSeparator(const UniString& separator) {
  UniString kept(separator);
  if (kept.FindChar(u' ', 0) >= 0) kept.TrimIfSpaced();
  return kept;
}

}  // namespace QV
