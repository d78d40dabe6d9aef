// A Chinese number followed by "HAO", "#" or both ("12 HAO", "12#").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "text/CharClass.h"

namespace QV {

namespace {

// The match text holds a digit and nothing but digits.
bool IsAllDigits(const TokenRange& range) {
  // The flags are compared for equality, not tested for a bit: "12A" has the digit class too, but
  // its letter adds another and fails. The empty test turns down a range whose units were all
  // dropped.
  const UniString text = range.CopyMatchText();
  return !text.IsEmpty() && text.GetClassFlags() == CharClassOf('0');
}

bool RecognizeHouseNumberRule62(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t) {
  TokenRange rest(segment);
  if (rest.IsEmpty()) return false;
  // "HAO" is peeled off first because it stands outside the "#". For "12 # HAO" the digit test
  // fails on "12 #", and the check below then drops the "#" and accepts "12". A bare "12" has no
  // marker and fails.
  if (rest.GetLastToken().matchText.EqualsAscii("HAO")) {
    rest.DropBack(1);
    if (IsAllDigits(rest)) return true;
    // A lone "HAO" leaves nothing, and GetLastToken below needs a unit.
    if (rest.IsEmpty()) return false;
  }
  if (!rest.GetLastToken().matchText.EqualsAscii("#")) return false;
  rest.DropBack(1);
  return IsAllDigits(rest);
}

bool BuildHouseNumberRule62(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  // With no units, GetCount() - 1 would wrap around.
  if (segment.IsEmpty()) return false;
  MarkerText(value) = TokenRange::ConstructSub(segment, segment.GetCount() - 1, 1).GetText(0);
  NumberText(value) = TokenRange::ConstructSub(segment, 0, segment.GetCount() - 1).GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 62) = {
    1, 10, 1, 2, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule62,
    &BuildHouseNumberRule62};

}  // namespace QV
