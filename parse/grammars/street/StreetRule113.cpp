// Street rule 113 (GTM): a house number, a "CALLE" word and a name of two
// tokens joined by "-" ("12 CALLE 3-45"). The name keeps its hyphen.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Both callbacks cut the line through this helper, so the build sees the same pieces that
// recognition accepted. For "12 CALLE 3-45" the number is "12", the CALLE word is cut from the
// front, and "3-45" stays behind as the name. The outputs are filled as the checks go along, so
// after a false return they may hold partial cuts.
bool Split(const TextSegment& segment, TextSegment& number, TokenRange& calle, TokenRange& name,
           ParseWorkspace* workspace, GeneralParser& parser) {
  TextSegment rest(segment);
  number = CutLeadingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  name = rest;
  calle = name.TakeLongestPrefixWhere(IsCalleAbbreviationToken, workspace, parser, 0, 1);
  if (calle.IsEmpty() || name.GetCount() != 2) return false;
  // One numeric half is enough: "3-45" and "3-A" pass, "A-B" does not.
  if (name.GetTokenAt(0, true).digitsOnly == 0 && name.GetTokenAt(1, true).digitsOnly == 0) {
    return false;
  }
  // The trimming works on a copy, so the token keeps its own separators.
  UniString hyphen(name.GetTokenAt(0, true).trailingSeparators);
  hyphen.TrimIfSpaced();
  return hyphen.EqualsAscii("-");
}

bool RecognizeStreet113(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment number;
  TokenRange calle, name;
  if (!Split(segment, number, calle, name, workspace, parser)) return false;
  segment.SetHintMask(segment.GetHintMask() | D_ST | D_NR);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet113(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment number;
  TokenRange calle, name;
  Split(segment, number, calle, name, workspace, parser);
  AssignStreetParts(street, {.preDescriptor = &calle, .name = &name}, parser);
  // The bits are added to whatever level is already set, unlike a plain assignment.
  street.Level |= 0x81;
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 113) = {
    7, 30, 3, 4, RULE_KIND_ANY, 1, &RecognizeStreet113, &BuildStreet113};

}  // namespace QV
