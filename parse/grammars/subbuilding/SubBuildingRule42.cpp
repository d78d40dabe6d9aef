// Sub-building rule 42: marker words, then a number and a single letter in
// either order ("APT 12 A", "APT A 12"); not when the next token of the same
// input part continues the number ("APT 5 A 6", "APT A 1 ER").
#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint32_t kOrdinalWordValue = 128;

// The text reads as an ordinal number: "ª" or "º" at the end (BRA, PRT);
// "." at the end without a ","; or a number word of value 128 ("1ER").
bool IsOrdinalNumberText(const UniString& text, std::int32_t country) {
  if (text.IsEmpty()) return false;
  const std::uint32_t last = text.CodePointAt(text.GetCharLength() - 1);
  if ((country == Country::kBRA || country == Country::kPRT) &&
      (last == 0x00AA || last == 0x00BA)) {
    return true;
  }
  if (last == u'.' && text.FindChar(u',', 0) < 0) return true;
  if ((text.GetClassFlags() & (CC_UPPER | CC_LOWER)) == 0) return false;
  UniString word(text);
  std::uint32_t entry = 0;
  const std::uint32_t classes = LookupWordClass(word, country, true, entry);
  return (classes & WORD_NUMBER) != 0 && entry != 0 &&
         GetDictionaryEntryValue(static_cast<std::int32_t>(entry), WORD_NUMBER) ==
             kOrdinalWordValue;
}

bool IsSingleLetter(const TokenEntry& token) {
  return token.lettersOnly != 0 && token.matchText.GetCharLength() == 1;
}

// The token after the pair continues it in the same input part.
bool IsContinued(const TokenRange& pair, const GeneralParser& parser) {
  if (!pair.IsSameOriginAt(2)) return false;
  const TokenEntry& second = pair.GetToken(1);
  const TokenEntry& next = pair.GetTokenAt(2, true);
  if (next.originReference != second.originReference) return false;
  if (next.digitsOnly != 0) return true;
  const UniString& match = next.matchText;
  if (!match.IsEmpty() && match.CodePointAt(match.GetCharLength() - 1) == 0x00B0) return true;
  UniString joined(second.text);
  joined.Append(match);
  return IsOrdinalNumberText(joined, parser.GetCountryIndex());
}

bool RecognizeSubBuilding42(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                         parser, kSubBuildingAnyLength, 1);
  if (marker.HasNoUnits() || rest.HasNoUnits()) return false;
  TokenRange pair(rest);
  pair.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, kSubBuildingAnyLength, 1);
  if (pair.GetCount() != 2) return false;
  const TokenEntry& t0 = pair.GetToken(0);
  const TokenEntry& t1 = pair.GetToken(1);
  if (!TrimmedSeparator(t1).IsEmpty()) return false;
  if (IsContinued(pair, parser)) return false;
  const bool letterFirst = IsSingleLetter(t0) && t1.digitsOnly != 0;
  const bool numberFirst = IsSingleLetter(t1) && t0.digitsOnly != 0;
  if (!letterFirst && !numberFirst) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding42(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  sub.Text4() = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                            kSubBuildingAnyLength, 1)
                    .GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 42) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding42, &BuildSubBuilding42};

}  // namespace QV
