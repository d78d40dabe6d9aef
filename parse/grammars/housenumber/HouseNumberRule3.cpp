// A number followed by a sub-building number or letter ("12 3", "12, 3 A"); the tail goes to a
// sub-building value.
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "parse/GrammarResultSet.h"
#include "text/CharClass.h"

namespace QV {

namespace {

// The sign, the number (the first token of `rest` afterwards) and the tail
// after it of a copy of the segment.
bool SplitNumberAndTail(const TextSegment& segment, ParseWorkspace* workspace,
                        GeneralParser& parser, TokenRange& rest, TokenRange& tail) {
  // Only these local ranges are cut; the caller's segment keeps its full extent, so it can be
  // marked as a whole later.
  rest = TokenRange(segment);
  TakeNumberSign(rest, workspace, parser);
  if (rest.IsEmpty()) return false;
  const TokenEntry& number = rest.GetToken(0);
  const UniString& after = number.normalizedTrailingSeparators;
  // The gap must be exactly one blank or hold a comma somewhere, so "12 3" and "12, 3" go on while
  // "12-3" and "12/3" stop here.
  if (!after.EqualsAscii(" ") && !HasChar(after, ',')) return false;
  if (number.digitsOnly == 0) return false;
  tail = rest;
  tail.DropFront(1);
  if (tail.IsEmpty()) return false;
  const TokenEntry& first = tail.GetFirstToken();
  const TokenEntry& last = tail.GetLastToken();
  // A tail of one token has to be digits: "12 3" passes, "12 A" does not.
  if (tail.GetCount() == 1) return first.digitsOnly != 0;
  const UniString& gap = first.normalizedTrailingSeparators;
  // In a longer tail the first gap may be missing or made of blanks, so "3A" and "3 A" both pass
  // but "3-A" does not.
  if (!gap.IsEmpty() && gap.GetClassFlags() != CC_SPACE) return false;
  // One end must be a single letter and one end digits, in either order: "3 A" and "A 3" pass, "3
  // 4" fails here. Tokens between the ends are not looked at.
  if (first.singleLetter == 0 && last.singleLetter == 0) return false;
  return first.digitsOnly != 0 || last.digitsOnly != 0;
}

bool RecognizeHouseNumberRule3(TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest;
  TokenRange tail;
  if (!SplitNumberAndTail(segment, workspace, parser, rest, tail)) return false;
  MarkNumber(segment, passValue, 100, 60, true);
  return true;
}

bool BuildHouseNumberRule3(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  const TokenRange sign = TakeNumberSign(rest, workspace, parser);
  TokenRange tail(rest);
  // The rest shrinks to the number alone, or stays empty when the sign took everything. The tail
  // was copied beforehand, so dropping the same count leaves what follows: "12, 3 A" gives "12"
  // and "3 A".
  rest = TokenRange::ConstructSub(rest, 0, rest.IsEmpty() ? 0 : 1);
  tail.DropFront(rest.GetCount());
  BuildMarkerAndNumber(value, sign, rest);
  // Without a result set the number is still stored and the tail is left out.
  if (!tail.IsEmpty() && results != nullptr) {
    SubBuildingToken* part = results->AddValue(results->SubBuildingList, tail);
    if (part != nullptr) {
      part->Level = 0x80000000u;
      part->Attribute = 0;
      part->ExtraAttribute = 0;
    }
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 3) = {
    1, 12, 2, 3, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule3, &BuildHouseNumberRule3};

}  // namespace QV
