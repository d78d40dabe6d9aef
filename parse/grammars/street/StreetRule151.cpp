// Street rule 151: a house number followed by a name without a street type
// ("12 KERKWEG"). A weak reading, tried in the second pass only: it refuses
// a leading ordinal, a rest that starts with two numbers or holds a building
// or sub-building word, a number and rest that read as a postal code, and a
// few country shapes. A rest that is only "SN" or "S/N" (no number) leaves
// the whole line as the name.
#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/ThaiKeywordWords.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool IsVillageNumberWordSegment(const TextSegment& s, const ParseWorkspace* settings,
                                GeneralParser* parser) {
  return IsThaiVillageNumberWord(s, settings, parser);
}

bool EndsWithCharacter(const UniString& text, char16_t c) {
  const std::uint32_t n = text.GetUnitLength();
  return n > 0 && text.GetUnits()[n - 1] == c;
}

// ESP: "3M ESPANA" and its spellings read as a company name.
bool IsSpanishCompanyName(const TextSegment& segment) {
  const UniString text = segment.CopyMatchText();
  std::u16string packed;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') packed.push_back(text.GetUnits()[i]);
  }
  return packed == u"3MESPANA";
}

bool LeadingOrdinalRefuses(const TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser) {
  TextSegment rest(segment);
  const TextSegment ordinal =
      rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kStreetAnyUnits, 1);
  if (ordinal.HasNoUnits()) return false;
  if (ordinal.GetUnitCount() == 1) return true;
  const UniString& last = ordinal.GetUnitMatchText(ordinal.GetUnitCount() - 1);
  return EndsWithCharacter(last, u'\u00AA') || EndsWithCharacter(last, u'\u00BA');
}

bool RecognizeStreet151(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  const std::int32_t country = segment.GetCountryIndex();
  if (country == Country::kESP && IsSpanishCompanyName(segment)) return false;
  if (country == Country::kTHA) {
    TextSegment rest(segment);
    if (!rest.TakeLongestSuffixWhere(IsVillageNumberWordSegment, workspace, parser,
                                     kStreetAnyUnits, 1)
             .HasNoUnits()) {
      return false;
    }
  }
  if (LeadingOrdinalRefuses(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  if (number.HasNoUnits()) return false;
  if (rest.GetUnitCount() >= 2 && rest.GetToken(0).digitsOnly != 0 &&
      rest.GetToken(1).digitsOnly != 0) {
    return false;
  }
  if (rest.FindLexiconClass(WORD_SUB_BUILDING, 0, false, 0, TokenRange::kWholeRange) ||
      rest.FindLexiconClass(WORD_BUILDING, 0, false, 0, TokenRange::kWholeRange)) {
    return false;
  }
  if (NumberAndRestLikeness(number, rest) >= 70) return false;
  if (rest.GetCountryIndex() == Country::kGBR) {
    const TokenEntry joined = rest.GetJoinedToken();
    if (joined.matchText.GetCharLength() <= 5 && joined.hasLetters != 0 && joined.hasDigits != 0) {
      return false;  // a postcode half ("1AA")
    }
  }
  if (country == Country::kBRA && (rest.HasSpanFlag10() || rest.HasSpanFlag20())) return false;
  if (country == Country::kMAC && rest.CopyMatchText().GetCharLength() <= 3) return false;
  if (rest.HasNoUnits()) return false;
  if (!HasUnitLongerThanOneCharacter(rest)) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 20);
  return true;
}

bool BuildStreet151(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  const UniString text = rest.CopyMatchText();
  if (text.EqualsAscii("SN") || text.EqualsAscii("S/N")) {
    AssignStreetParts(street, {.name = &segment}, parser);
    return true;
  }
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 151) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet151, &BuildStreet151};

}  // namespace QV
