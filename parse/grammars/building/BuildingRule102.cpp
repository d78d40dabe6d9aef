// Building rule 102: a chain of up to five block, lot, building,
// department and kilometre designators, each with its number, after an
// optional house number ("12 MZ 5 LT 3", "SMZ 20 MZ 7 LT 14").
#include "parse/ElementHints.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"

namespace QV {
namespace {

constexpr int kPieces = 5;

// Designator kinds: block and building share kind 1.
constexpr int kNoDesignator = 0;
constexpr int kBlockOrBuilding = 1;

struct Keywords {
  int kind;
  std::initializer_list<const char*> words;
};

// Tested in this order; a token names a designator only by its whole
// match text.
const Keywords kDesignators[] = {
    {1, {"SMZ", "SM", "MZ", "MZN", "MAN", "MEZZ", "MANZANA", "MANZANAS", "SUPMZA",
         "SUPERMANZANA"}},
    {2, {"L", "LT", "LOT", "LTS", "LTE", "LOC", "LOTE"}},
    {1, {"ED", "EDF", "EDIF", "EDIFICIO"}},
    {4, {"D", "DP"}},
    {5, {"KM"}},
};

int DesignatorKind(const TokenEntry& token) {
  for (const Keywords& k : kDesignators) {
    for (const char* word : k.words) {
      if (token.matchText.EqualsAscii(word)) return k.kind;
    }
  }
  return kNoDesignator;
}

// A one-character token that may stand after a number as its letter
// suffix ("5 A"); a lone "D" or "L" starts the next designator instead.
bool IsNumberSuffix(const TokenEntry& token) {
  const UniString& text = token.matchText;
  if (text.GetCharLength() != 1) return false;
  return !text.EqualsAscii("D") && !text.EqualsAscii("L");
}

// Moves the designator at the front of `range` with its number tokens
// into `piece` and answers its kind (0 when the front token is no
// designator, even when digits were moved). A number starts with an
// all-digit token; further digit runs and letter suffixes stay with it.
int TakeBlockDesignator(TokenRange& range, TokenRange& piece) {
  piece = TokenRange::ConstructSub(range, 0, 0);
  const std::uint64_t n = range.GetCount();
  if (n == 0) return kNoDesignator;
  const int kind = DesignatorKind(range.GetToken(0));
  if (kind != kNoDesignator && n == 1) {
    piece = TokenRange::ConstructSub(range, 0, 1);
    range.DropFront(1);
    return kind;
  }
  const std::uint64_t numberStart = kind != kNoDesignator ? 1 : 0;
  std::uint64_t count = numberStart;
  while (count < n) {
    const TokenEntry& t = range.GetToken(count);
    if (t.digitsOnly != 0 || (count > numberStart && IsNumberSuffix(t))) {
      ++count;
    } else {
      break;
    }
  }
  if (count > 0) {
    piece = TokenRange::ConstructSub(range, 0, count);
    range.DropFront(count);
  }
  return kind;
}

struct Chain {
  TokenRange houseNumber;
  TokenRange pieces[kPieces];
  int kinds[kPieces] = {};
  TokenRange rest;
};

// The leading house number (only where the segment starts its input
// element) and the five designator pieces of the segment.
Chain CutChain(const TextSegment& segment) {
  Chain chain;
  chain.rest = TokenRange(segment);
  chain.houseNumber = TokenRange::ConstructSub(chain.rest, 0, 0);
  if (segment.StartsAtOriginStart()) {
    std::uint64_t digits = 0;
    while (digits < chain.rest.GetCount() && chain.rest.GetToken(digits).digitsOnly != 0) {
      ++digits;
    }
    if (digits > 0) {
      chain.houseNumber = TokenRange::ConstructSub(chain.rest, 0, digits);
      chain.rest.DropFront(digits);
    }
  }
  for (int i = 0; i < kPieces; ++i) chain.kinds[i] = TakeBlockDesignator(chain.rest, chain.pieces[i]);
  return chain;
}

// A kind-1 piece: the value's designator and number while the value is
// still empty, otherwise a building value of its own.
void StoreBlockDesignator(const TokenRange& piece, BuildingValue& building,
                          GrammarResultSet* results) {
  if (building.IsEmpty()) {
    building.Text3() = TokenRange::ConstructSub(piece, 0, 1).GetText(0);
    building.Text2() = TokenRange::ConstructTail(piece, 1).GetText(0);
    return;
  }
  AddBuildingPiece(results, piece);
}

bool RecognizeBuilding102(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  const Chain chain = CutChain(segment);
  if (chain.kinds[0] == kNoDesignator || !chain.rest.IsEmpty()) return false;
  bool endsInDigit = false;
  for (int i = 0; i < kPieces; ++i) {
    if (chain.kinds[i] != kNoDesignator && !chain.pieces[i].IsEmpty() &&
        chain.pieces[i].GetLastToken().hasDigits != 0) {
      endsInDigit = true;
    }
  }
  if (!endsInDigit) return false;
  segment.AddHint(D_BLDG | D_SBLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildBuilding102(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  const Chain chain = CutChain(segment);
  AddHouseNumberPiece(results, chain.houseNumber);
  for (int i = 0; i < kPieces; ++i) {
    switch (chain.kinds[i]) {
      case kBlockOrBuilding:
        StoreBlockDesignator(chain.pieces[i], building, results);
        break;
      case kNoDesignator:
        break;
      default:
        AddSubBuildingPiece(results, chain.pieces[i], kLevelUnstated);
        break;
    }
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 102) = {
    2, GrammarRule::kNoLimit, 1, 10, RULE_KIND_ANY, 1, &RecognizeBuilding102, &BuildBuilding102};

}  // namespace QV
