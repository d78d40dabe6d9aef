// Locality-line rule 18 (IND): a locality, a dash and a postal code
// ("NEW DELHI - 110001", "PUNE – 411001"). When no postal code is found at
// the end a trailing all-digit unit stands in for it.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

constexpr char16_t kEnDash = 0x2013;
constexpr std::uint32_t kNoLevel = 0x80000000u;

bool StartsWithEnDash(const TokenEntry& token) {
  return !token.text.IsEmpty() && token.text.FirstCodePoint() == kEnDash;
}

// The unit ends in a dash: an en dash of its own, or "-" written after it.
bool IsDashUnit(const TokenEntry& token) {
  if (StartsWithEnDash(token)) return true;
  UniString after(token.trailingSeparators);
  after.TrimIfSpaced();
  return after.EqualsAscii("-");
}

bool RecognizeLine18(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  TextSegment code, locality;
  TakeGrammarSuffix(segment, code, PostalCodeGrammar, kLineFirstPass);
  if (code.HasNoUnits()) {
    if (segment.HasNoUnits()) return false;
    const TokenEntry& last = segment.GetLastUnitToken();
    if (last.digitsOnly == 0 || last.hasOthers != 0 || last.hasLetters != 0) return false;
    segment.DropBackUnits(1);
  }
  if (segment.HasNoUnits()) return false;
  if (!IsDashUnit(segment.GetLastUnitToken())) return false;
  TakeGrammarSuffix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (!segment.HasNoUnits() || locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  segment.AddHint(C_LO1 | C_PC, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine18(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                 GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), locality;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineFirstPass);
  if (!locality.HasNoUnits() && StartsWithEnDash(locality.GetLastUnitToken())) {
    locality.DropBackUnits(1);
  }
  if (!locality.HasNoUnits()) AppendLineLocality(results, locality, kNoLevel, 0);
  SetLineSlot(v, kLinePostalCode, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 18) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine18, &BuildLine18};

}  // namespace QV
