// Locality-line rule 993 (CHE, CZE, CSK): a postal code, a locality and a
// district number of at most three characters ("110 00 PRAHA 1"). Runs in
// pass 2 only and scores 45.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Reads a line from both ends: the postal code is cut off the front, a short number off the back,
// and what stays between them must be a locality that is not all digits. Recognition needs all
// three parts before it sets hints and score. The build cuts only the code again, with the same
// grammar and pass, and hands the rest on undivided.
constexpr std::uint32_t kMostDistrictChars = 3;

// One word unit without letters of at most three characters.
bool IsShortNumberUnit(const TextSegment& segment, const ParseWorkspace*, GeneralParser*) {
  if (segment.HasNoUnits() || segment.GetUnitCount() != 1) return false;
  const TokenEntry& unit = segment.GetUnitToken(0);
  // The test is for the absence of letters, not for digits only: "1" passes, "12A" does not.
  return !unit.hasLetters && unit.matchText.GetCharLength() <= kMostDistrictChars;
}

bool RecognizeLine993(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  if (HasRefusedSpanAttribute(segment) || HasStreetBuildingOrBoxWord(segment)) return false;
  TextSegment code;
  TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineFirstPass);
  if (code.HasNoUnits()) return false;
  const TextSegment district =
      segment.TakeLongestSuffixWhere(&IsShortNumberUnit, workspace, parser, 0, 1);
  // With "110 00 PRAHA 1" the code and "1" are gone and PRAHA remains; without a number, or with
  // nothing between code and number, the line is refused.
  if (district.HasNoUnits() || segment.HasNoUnits()) return false;
  if (segment.GetJoinedToken().digitsOnly) return false;
  // The district number adds neither a hint nor weight; the 1 stands for the locality.
  segment.AddHint(code.GetHintMask() | C_LO1, code.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 45);
  return true;
}

bool BuildLine993(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), code;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  // The district number stays with the name, so "PRAHA 1" is appended as one locality.
  AppendLineLocality(results, rest, kPartWithoutLevel, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 993) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeLine993, &BuildLine993};

}  // namespace QV
