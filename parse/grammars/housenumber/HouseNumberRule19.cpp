// Number-letter groups on both sides of "/" or "\\" ("12A/3", "1/2B").
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// A number, or a word of at most two characters.
bool IsShortPart(const TokenRange& range, std::uint64_t i) {
  return IsNumberTokenAt(range, i) ||
         (IsWordTokenAt(range, i) && range.GetToken(i).matchText.GetCharLength() <= 2);
}

bool RecognizeHouseNumberRule19(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.GetCount() < 2) return false;
  const std::uint64_t group = rest.GetToken(0).trailingSeparators.IsEmpty() ? 2 : 1;
  std::int64_t slash = -1;
  bool digit = false;
  for (std::uint64_t i = 0; i < group; ++i) {
    if (!IsShortPart(rest, i)) return false;
    digit = digit || rest.GetToken(i).hasDigits != 0;
    const UniString& s = rest.GetToken(i).trailingSeparators;
    if (slash < 0 && (s.FindChar(u'/', 0) >= 0 || s.FindChar(u'\\', 0) >= 0)) {
      slash = static_cast<std::int64_t>(i);
    }
  }
  if (slash < 0 || !digit) return false;
  rest.DropFront(static_cast<std::uint64_t>(slash) + 1);
  if (rest.IsEmpty() || rest.GetCount() > 2) return false;
  for (std::uint64_t i = 0; i < rest.GetCount(); ++i) {
    if (!IsShortPart(rest, i)) return false;
    if (i + 1 < rest.GetCount() && !rest.GetToken(i).trailingSeparators.IsEmpty()) return false;
  }
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 19) = {
    2, GrammarRule::kNoLimit, 1, 5, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule19,
    &BuildWholeTextNumber};

}  // namespace QV
