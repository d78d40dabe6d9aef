// Street rule 49 (BRA): a line that locates the address by a block
// ("QUADRA 5", "QD 5 CONJUNTO B CASA 12"), split into the street part, a
// house number and a complement (a sub-building, or a second number).
// Parts the split cuts but cannot use go back to the street part; a
// complement found once is kept, and a complement moved aside by a second
// number stays with it.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool IsBlockMarker(const TokenEntry& token) {
  const UniString& text = token.matchText;
  if (text.EqualsAscii("QD") || text.EqualsAscii("QU") || text.EqualsAscii("QUADRA")) {
    return true;
  }
  return text.EqualsAscii("Q") && token.trailingSeparators.FindChar(u' ', 0) >= 0;
}

bool IsNoNumberWord(const TokenRange& part) {
  const UniString text = part.CopyMatchText();
  return text.EqualsAscii("SN") || text.EqualsAscii("S/N");
}

struct QuadraParts {
  TokenRange street, number, complement;
};

// Puts `part`, which lies right after `rest`, back at its end.
void PutBack(TokenRange& rest, TokenRange& part) {
  if (part.IsEmpty()) return;
  rest.ExtendBack(part.GetCount());
  part.DropBack(part.GetCount());
}

// The longest first-pass sub-building suffix of `rest` (allowed cuts
// only), removed; a single token with digits is put back.
TokenRange CutComplement(TokenRange& rest) {
  TokenRange unit(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(unit, SubBuildingGrammar, pass, true, false);
  return unit;
}

bool AcceptsAllAsNumber(const TokenRange& part) {
  if (part.IsEmpty()) return false;
  TextSegment whole = TextSegment::ConstructFromRange(part);
  return whole.MatchSubGrammar10(kStreetBothPasses, false);
}

bool SplitQuadraAddress(const TokenRange& source, QuadraParts& p) {
  TokenRange rest(source);
  const std::uint64_t n = rest.GetCount();
  std::uint64_t e = 0;
  bool marked = false;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (IsBlockMarker(rest.GetTokenAt(static_cast<std::int32_t>(i), true))) {
      e = i + 2;
      marked = true;
    }
  }
  p.street = TokenRange::ConstructSub(source, 0, 0);
  p.number = p.street;
  p.complement = p.street;
  if (!marked) return false;
  if (e >= n) {
    p.street = rest;
    return true;
  }
  bool complementFlag = false;
  p.complement = CutComplement(rest);
  if ((p.complement.GetCount() == 1 && p.complement.GetFirstToken().hasDigits != 0) ||
      e > rest.GetCount()) {
    PutBack(rest, p.complement);
  } else {
    complementFlag = p.complement.GetCount() > 1;
  }
  const std::uint64_t count = rest.GetCount();
  for (std::uint64_t j = 1; j < count; ++j) {
    if (!AcceptsAllAsNumber(TokenRange::ConstructSub(rest, count - j, j))) continue;
    // A number word or marker just before joins the number.
    const TokenRange before = TokenRange::ConstructSub(rest, count - j - 1, 1);
    const std::uint64_t take =
        before.FindLexiconClass(0x100000, 0, false, 0, TokenRange::kWholeRange) ? j + 1 : j;
    const TokenRange tail = TokenRange::ConstructSub(rest, count - take, take);
    p.number = tail;
    rest.DropBack(tail.GetCount());
    break;
  }
  // A complement is searched again only when none is held.
  if (!complementFlag && p.complement.IsEmpty()) {
    p.complement = CutComplement(rest);
    if (p.complement.GetCount() == 1 && p.complement.GetFirstToken().hasDigits != 0) {
      PutBack(rest, p.complement);
    }
  }
  TokenRange second(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(second, HouseNumberGrammar, pass, true, false);
  if (!second.IsEmpty() && !second.FindLexiconClass(0x6800, 0, false, 0, TokenRange::kWholeRange) &&
      e <= rest.GetCount()) {
    // The complement spans the first number and the complement held after it.
    TokenRange moved(p.number);
    if (!moved.IsEmpty() && !p.complement.IsEmpty()) moved.AppendAdjacent(p.complement);
    if (moved.IsEmpty()) moved = p.complement;
    p.complement = moved;
    p.number = second;
    complementFlag = true;
  } else {
    PutBack(rest, second);
  }
  if (rest.IsEmpty()) {
    p.street = rest;
    return true;
  }
  const TokenRange last = TokenRange::ConstructSub(rest, rest.GetCount() - 1, 1);
  bool checkLast = true;
  if (!p.number.IsEmpty() && !p.complement.IsEmpty()) {
    if (IsNoNumberWord(p.number) && complementFlag) checkLast = false;
  } else {
    for (std::uint64_t k : {1u, 2u}) {
      if (rest.GetCount() < k) break;
      TokenRange word = TokenRange::ConstructSub(rest, rest.GetCount() - k, k);
      if (!IsNoNumberWord(word)) continue;
      if (!p.number.IsEmpty()) {
        p.complement = p.number;
        p.number = word;
        rest.DropBack(k);
      } else if (!p.complement.IsEmpty()) {
        p.number = word;
        rest.DropBack(k);
      }
      checkLast = false;
      break;
    }
  }
  if (checkLast && (last.FindLexiconClass(0x6800, 0, false, 0, TokenRange::kWholeRange) ||
                    IsBlockMarker(last.GetFirstToken()))) {
    if (!complementFlag) {
      if (!p.complement.IsEmpty()) {
        PutBack(rest, p.complement);
      } else if (!p.number.IsEmpty()) {
        PutBack(rest, p.number);
      }
    } else if (!p.number.IsEmpty()) {
      PutBack(rest, p.number);
      if (AcceptsAllAsNumber(p.complement)) {
        p.number = p.complement;
        p.complement.DropBack(p.complement.GetCount());
      }
    }
  }
  p.street = rest;
  return true;
}

bool RecognizeStreet49(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  QuadraParts p;
  if (!SplitQuadraAddress(segment, p)) return false;
  if (!p.street.IsEmpty()) segment.AddHint(D_ST, 1);
  if (!p.number.IsEmpty()) segment.AddHint(D_NR, 1);
  if (!p.complement.IsEmpty()) segment.AddHint(D_SBLDG, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet49(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  QuadraParts p;
  if (!SplitQuadraAddress(segment, p)) return false;
  street.Text1() = p.street.IsEmpty() ? UniString(parser.GetAllocator()) : p.street.GetText(0);
  AddLinkedHouseNumber(results, p.number, street);
  AddPart(results, &GrammarResultSet::SubBuildingList, p.complement);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 49) = {
    5, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet49, &BuildStreet49};

}  // namespace QV
