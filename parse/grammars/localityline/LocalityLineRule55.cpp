// Locality-line rule 55 (TUR): a postal code, then a neighbourhood, a
// district and a province separated by "/" ("34710 MODA / KADIKOY /
// ISTANBUL"). Each part is found in the line by its text.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "text/StringList.h"

namespace QV {
namespace {

// Takes the postal code by grammar and the rest by its "/" signs alone. RecognizeLine55 and
// BuildLine55 share SplitParts, so both apply the same rule of exactly three parts, but no
// locality or province grammar confirms the names. The build maps the parts to slots by position
// and finds each one in the line by its text.
constexpr std::int32_t kLeastCodeScore = 80;
constexpr std::uint32_t kParts = 3;

// The rest's text cut at "/" into exactly three parts.
bool SplitParts(const TokenRange& rest, StringList& parts) {
  UniString text = rest.GetText(0);
  text.TrimIfSpaced();
  // "MODA / KADIKOY / ISTANBUL" gives three parts; a single "/" gives two and fails.
  return SplitIntoStringList(text, UniString::ConstructFromUnitsCounted(u"/", 1), parts) == kParts;
}

bool RecognizeLine55(TextSegment& segment, ParseWorkspace*, GeneralParser& parser, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment code;
  TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineFirstPass);
  if (code.HasNoUnits() || code.GetScore() < kLeastCodeScore) return false;
  StringListLease partsLease(parser.GetAllocator());
  StringList& parts = *partsLease;
  if (!SplitParts(segment, parts)) return false;
  // The hint bits are fixed by position, and the weight gains one for each of the three parts.
  segment.AddHint(code.GetHintMask() | C_LO1 | C_LO3 | C_PV1, code.GetWeight() + 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine55(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), code;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  StringListLease partsLease(parser.GetAllocator());
  StringList& parts = *partsLease;
  if (!SplitParts(rest, parts)) return false;
  // By position: MODA goes to the third locality slot, KADIKOY to the first and ISTANBUL to the
  // first province slot.
  const LineSlot slots[kParts] = {kLineLocality3, kLineLocality1, kLineProvince1};
  const StringList::Node* part = parts.GetHead();
  for (LineSlot slot : slots) {
    // The blanks around "/" are still on the part and must go before the text is looked up in the
    // line.
    UniString text(part->text);
    text.TrimIfSpaced();
    SetLineSlotByText(v, slot, line, text);
    // Three steps without a null test hold because SplitParts has confirmed three nodes.
    part = part->next;
  }
  v.Trailing[kProvinceLevelsWord] = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 55) = {
    10, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine55, &BuildLine55};

}  // namespace QV
