// A number with an optional sign and an optional one-letter prefix ("12", "A12", "A-12").
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule8(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // Text with an ordinal prefix is refused before any sign is taken.
  if (HasOrdinalPrefix(segment, workspace, parser)) return false;
  // The sign is taken from a copy, so the mark set at the end covers the whole segment, sign
  // included.
  TextSegment rest(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.HasNoUnits() || rest.CopyMatchText().IsEmpty()) return false;
  const std::uint64_t count = rest.GetCount();
  if (count == 1) {
    if (rest.GetToken(0).digitsOnly == 0) return false;
  } else if (count == 2) {
    const TokenEntry& letter = rest.GetToken(0);
    // A two-unit text needs one letter, then digits, with no space between: "A-12" passes, "A 12"
    // fails on the space and "AB-12" on the length.
    if (letter.lettersOnly == 0 || letter.text.GetCharLength() != 1 ||
        rest.GetToken(1).digitsOnly == 0 || HasChar(letter.normalizedTrailingSeparators, 0x20)) {
      return false;
    }
  } else {
    return false;
  }
  MarkNumber(segment, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 8) = {
    1, 18, 1, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule8, &BuildSegmentSignAndNumber};

}  // namespace QV
