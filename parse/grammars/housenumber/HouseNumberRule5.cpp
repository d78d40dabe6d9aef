// A number of at most 7 digits with one or two letters before or after it ("A12", "12B", "AB12C").
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Accepts a number with a short word before it, after it or on both sides, looking past a leading
// number sign on a copy.
bool RecognizeHouseNumberRule5(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TakeNumberSign(rest, workspace, parser);
  auto isShortWord = [](const TokenEntry& t) {
    return t.lettersOnly != 0 && t.text.GetCharLength() <= 2;
  };
  // This is the number's position counted from one: 2 for "A12", 1 for "12B".
  const std::uint64_t expected = isShortWord(rest.GetToken(0)) ? 2 : 1;
  if (!rest.GetToken(0).trailingSeparators.IsEmpty()) return false;
  const std::uint64_t count = rest.GetCount();
  if (count < expected) return false;
  const TokenEntry& number = rest.GetToken(expected - 1);
  if (number.digitsOnly == 0 || number.text.GetCharLength() > 7) return false;
  // One short word may follow the number: "AB12C" has expected 2 and count 3, so token 2, "C", is
  // tested.
  if (count != expected && !(count == expected + 1 && isShortWord(rest.GetToken(expected)))) {
    return false;
  }
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 5) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeHouseNumberRule5, &BuildWholeTextNumber};

}  // namespace QV
