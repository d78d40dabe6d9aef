/*
 * Gives the organisation rules their common cuts, tests and value builders. A recogniser that
 * needs an organisation word cuts it from a copy of the range, checks with HasText that word and
 * name have characters, and marks the uncut original. The builders receive the range but not the
 * cuts, so those that split it into name and word repeat them. Nothing is kept between calls.
 */
#include "parse/grammars/organization/OrganizationRuleSupport.h"

#include "parse/ElementHints.h"
#include "parse/grammars/CareOfCompanyPredicates.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrganisationWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "text/CharClass.h"

namespace QV {

// Shortens the caller's range, so pass a copy when the whole range is still needed.
TextSegment TakeOrganisationSuffix(TextSegment& rest, ParseWorkspace* workspace,
                                   GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(&IsLexiconClass100Token, workspace, parser, 0, 1);
}

TextSegment TakeOrganisationPrefix(TextSegment& rest, ParseWorkspace* workspace,
                                   GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(&IsLexiconClass100Token, workspace, parser, 0, 1);
}

// Looks at the characters and not the unit count, so units with an empty match text count as
// nothing.
bool HasText(const TokenRange& piece) { return !piece.GetMatchText().IsEmpty(); }

void MarkOrganization(TextSegment& segment, std::uint32_t passValue, ElementHintMask hints,
                      std::int32_t pass2) {
  // The second argument is added to the weight, so the difference brings it to exactly 1: a weight
  // of 3 gets -2, a weight of 0 gets 1.
  segment.AddHint(hints, 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, pass2);
}

bool RecogniseOrganisationSuffix(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&,
                                 std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment word = TakeOrganisationSuffix(rest, workspace, parser);
  // The keyword tests run only on a word that was found. A word also used for streets or buildings
  // is weaker evidence, which lowers the score in pass 2 only.
  const bool street = HasText(word) && (IsStreetKeywordToken(word, workspace, &parser) ||
                                        IsLexiconClass2000Token(word, workspace, &parser));
  if (!HasText(word) || !HasText(rest)) return false;
  MarkOrganization(segment, passValue, R_ORG, street ? 45 : 60);
  return true;
}

bool RecogniseCareOfOrganisationPrefix(TextSegment& segment, ParseWorkspace* workspace,
                                       GeneralParser& parser, GrammarRunState&,
                                       std::uint32_t passValue) {
  TextSegment rest(segment);
  // The result is ignored, so the marker is optional: with or without one, the organisation word
  // must come next and a name after it.
  rest.TakeLongestPrefixWhere(&IsCareOfToken, workspace, parser, 0, 1);
  const TextSegment word = TakeOrganisationPrefix(rest, workspace, parser);
  if (!HasText(word) || !HasText(rest)) return false;
  MarkOrganization(segment, passValue, R_ORG, 60);
  return true;
}

bool BuildOrganisationName(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  OrganizationName(static_cast<OrganizationValue&>(token)) = segment.GetText(kTextAsWritten);
  return true;
}

bool BuildNameAndOrganisationWord(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                                  GrammarResultSet*, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<OrganizationValue&>(token);
  TextSegment rest(segment);
  const TextSegment word = TakeOrganisationSuffix(rest, workspace, parser);
  OrganizationName(value) = rest.GetText(kTextAsWritten);
  OrganizationWord(value) = word.GetText(kTextAsWritten);
  return true;
}

bool BuildNameAndDescriptorPrefix(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                                  GrammarResultSet*, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<OrganizationValue&>(token);
  TextSegment rest(segment);
  // This cut shortens rest, so it has to come before the name is read.
  OrganizationDescriptor(value) = TakeOrganisationPrefix(rest, workspace, parser).GetText(kTextAsWritten);
  OrganizationName(value) = rest.GetText(kTextAsWritten);
  return true;
}

bool RecogniseDepartmentWord(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  UniString text = segment.CopyMatchText();
  const std::uint32_t classes = text.GetClassFlags();
  if ((classes & CC_SPACE) != 0) {
    if ((classes & CC_WIDE_SPACE) != 0) {
      text.TrimFull();
    } else {
      text.TrimSimple();
    }
  }
  text.ApplyConversionPass(0, 0);
  // The class flags are read again because the trimming and conversion may have changed the text
  // since the first reading.
  if (!text.IsEmpty() && (text.GetClassFlags() & CC_LOWER) != 0) text.ToUpper();
  std::int32_t length = 0;
  // The word only has to open the text, so what follows it is not tested, and its length is not
  // used.
  if (!IsDepartmentWordAtStart(text, segment.GetCountryIndex(), length)) return false;
  MarkOrganization(segment, passValue, R_DEP, 60);
  return true;
}

bool RecogniseOrganisationNameKey(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                  GrammarRunState&, std::uint32_t passValue) {
  const TextSegment copy(segment);
  if (!copy.HasSpanFlag80()) return false;
  segment.AddHint(R_ORG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

}  // namespace QV
