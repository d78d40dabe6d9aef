// Sub-building rule 451: a lone number, a number sign allowed before it,
// from the second input part under the standard lists; scores 60, 20 in
// pass 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

// Accepts a span that is one digit token once leading number signs are dropped, and stores its
// text as the number. The recogniser checks where the token came from before it looks at the
// content, and the builder relies on that acceptance without testing again.
constexpr std::int32_t kCertifiedMode = 0;
constexpr std::uint64_t kSecondPart = 2;

bool RecognizeSubBuilding451(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // In mode 0 the origin is not tested; in any other mode the first token must carry origin 2.
  if (parser.GetRequest().modeUsed != kCertifiedMode &&
      segment.GetFirstToken().originReference != kSecondPart) {
    return false;
  }
  TextSegment rest(segment);
  // Signs are dropped from the copy only, so the segment keeps them and the builder stores the
  // text with its sign.
  DropNumberSigns(rest, workspace, parser);
  if (rest.GetCount() != 1 || rest.GetToken(0).digitsOnly == 0) return false;
  SetSubBuildingMark(segment, D_SBLDG, 1, passValue, 60, 0);
  return true;
}

bool BuildSubBuilding451(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<SubBuildingValue&>(value).Text2() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 451) = {
    1, 1024, 1, 3, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding451, &BuildSubBuilding451};

}  // namespace QV
