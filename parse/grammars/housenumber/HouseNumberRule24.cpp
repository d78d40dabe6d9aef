// The Singapore unit number ("12", "123A"); a "#" sign belongs to the
// unit rules.
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule24(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange sign = TakeNumberSign(rest, workspace, parser);
  const bool sgp = segment.GetCountryIndex() == Country::kSGP;
  if (sgp && sign.GetMatchText().EqualsAscii("#")) return false;
  if (rest.IsEmpty()) return false;
  if (sgp && rest.GetFirstToken().matchText.EqualsAscii("#")) {
    rest.DropFront(1);
    if (rest.IsEmpty()) return false;
  }
  if (IsWordTokenAt(rest, rest.GetCount() - 1) && TokenLengthAt(rest, rest.GetCount() - 1) == 1) {
    rest.DropBack(1);
  }
  if (rest.GetCount() != 1 || !IsNumberTokenAt(rest, 0) || TokenLengthAt(rest, 0) > 4) {
    return false;
  }
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

bool BuildHouseNumberRule24(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  TokenRange sign = TakeNumberSign(rest, workspace, parser);
  if (segment.GetCountryIndex() == Country::kSGP && !rest.IsEmpty() &&
      rest.GetFirstToken().matchText.EqualsAscii("#")) {
    rest.DropFront(1);
    if (sign.IsEmpty()) {
      sign = TokenRange::ConstructSub(segment, 0, 1);
    } else {
      sign.ExtendBack(1);
    }
  }
  NumberText(value) = rest.GetText(0);
  MarkerText(value) = sign.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 24) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule24,
    &BuildHouseNumberRule24};

}  // namespace QV
