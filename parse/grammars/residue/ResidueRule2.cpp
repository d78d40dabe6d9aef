// Residue rule 2: a web or e-mail name of three or more labels whose last
// label is a top-level domain ("www.example.com", "info@mail.example.de").
// A name of two labels is refused, so an e-mail address with a one-label
// domain ("info@example.de", one token and the domain) is none.
#include "parse/grammars/residue/ResidueRuleSupport.h"
#include "parse/grammars/residue/TopLevelDomains.h"

namespace QV {
namespace {

bool HasBlank(const UniString& separator) { return separator.FindChar(' ', 0) >= 0; }

bool IsDottedName(const TextSegment& segment) {
  const std::uint64_t n = segment.GetUnitCount();
  if (n == 0) return false;
  bool dottedLabel = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    const TokenEntry& unit = segment.GetUnitToken(i);
    if (i == 0) {
      if (HasBlank(unit.normalizedTrailingSeparators)) return false;
    } else if (i + 1 < n) {
      if (HasBlank(unit.normalizedLeadingSeparators) ||
          HasBlank(unit.normalizedTrailingSeparators)) {
        return false;
      }
      const UniString& after = unit.normalizedTrailingSeparators;
      if (after.IsEmpty() || after.GetUnits()[0] != u'@') dottedLabel = true;
    } else if (HasBlank(unit.normalizedLeadingSeparators)) {
      return false;
    }
  }
  if (!dottedLabel) return false;
  const UniString& last = segment.GetUnitToken(n - 1).matchText;
  return IsTopLevelDomain(std::u16string_view(last.GetUnits(), last.GetUnitLength()));
}

bool RecognizeResidue2(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  if (!IsDottedName(segment)) return false;
  MarkResidue(segment, passValue);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ResidueGrammar, 2) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeResidue2, &BuildResidueText};

}  // namespace QV
