// Locality rule 6: a locality followed by a district number ("PRAHA 4",
// "PRAHA 10-12", "BRUXELLES IV").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

// Up to three digits; digits with other non-letters; or, without digits, a
// Roman numeral.
bool IsDistrictNumber(const UniString& text) {
  // The three counts decide the answer. "4" has one digit and passes; "10-12" has four digits and
  // one other character and passes; "1234" has four digits and nothing else and fails; "4A" fails
  // because of its letter.
  std::uint32_t digits = 0, letters = 0, others = 0;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t c = text.GetUnits()[i];
    if (c >= u'0' && c <= u'9') {
      // Everything above 0xBF counts as a letter, which takes in the accented Latin letters from
      // 0xC0 on, so a digit next to one of them is refused.
      ++digits;
    } else if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c > 0xBF) {
      ++letters;
    } else {
      ++others;
    }
  }
  // The limit of three digits applies to a bare number only; with a hyphen or another sign the
  // length is not limited.
  if (digits > 0) return letters == 0 && (others > 0 || digits <= 3);
  if (text.IsEmpty()) return false;
  // Without digits only a Roman numeral is left, so "IV" passes if the parser reports it through
  // the flag; the numeric value itself is not used.
  bool roman = false;
  text.ParseRomanNumeral(&roman);
  return roman;
}

bool RecognizeLocality6(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (segment.HasSpanFlag200() || segment.HasSpanFlag400()) return false;
  // The cheap test on the last unit comes before the lookup of the name.
  if (!IsDistrictNumber(segment.GetLastUnitToken().text)) return false;
  TextSegment rest(segment);
  rest.DropBackUnits(1);
  // All units but the last must together be a known name: for "PRAHA 4" the lookup is made with
  // "PRAHA".
  if (!IsKnownLocalityName(rest.GetJoinedToken().text, parser.GetCountryIndex())) return false;
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

// Takes the last unit as the district and the rest as the name without testing either, relying on
// the recognise step.
bool BuildLocality6(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  locality.Text2() = segment.GetLastUnitToken().text;
  TextSegment rest(segment);
  rest.DropBackUnits(1);
  AssignLocalityName(locality, rest);
  locality.Level = 0x1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 6) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocality6, &BuildLocality6};

}  // namespace QV
