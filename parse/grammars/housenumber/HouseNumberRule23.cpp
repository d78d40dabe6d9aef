// A short word and a number ("A/12", "B,7"; in NZL also "A12", "A 12").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule23(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2 || !IsWordTokenAt(segment, 0) || !IsNumberTokenAt(segment, 1) ||
      segment.GetToken(0).matchText.GetCharLength() > 5 ||
      segment.GetToken(1).matchText.GetCharLength() > 5) {
    return false;
  }
  const UniString& s = segment.GetToken(0).trailingSeparators;
  bool ok = s.FindChar(u'/', 0) >= 0 || s.FindChar(u',', 0) >= 0;
  if (!ok && segment.GetCountryIndex() == Country::kNZL &&
      segment.GetToken(0).matchText.GetCharLength() == 1) {
    ok = s.IsEmpty() || (s.GetCharLength() == 1 && s.FindChar(u' ', 0) >= 0);
  }
  if (!ok) return false;
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 23) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule23,
    &BuildWholeTextNumber};

}  // namespace QV
