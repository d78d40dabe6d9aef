// The Turkish building chains: a first building, N further buildings and
// two sub-buildings ("BLOK A GIRIS B KAT 3 DAIRE 5" in shape), each handed
// on as a value of its own. Rules 152 (N = 2) and 156 (N = 1) differ only in
// N and their rule records.
#ifndef QV_PARSE_GRAMMARS_BUILDING_TURKISHBUILDINGCHAIN_H
#define QV_PARSE_GRAMMARS_BUILDING_TURKISHBUILDINGCHAIN_H

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {

template <int kTrailingBuildings>
struct TurkishBuildingChain {
  struct Chain {
    TextSegment first, unit1, unit2;
    TextSegment buildings[kTrailingBuildings];
  };

  // The two sub-buildings and the trailing buildings cut off the end, last
  // first; what is left is the first building.
  static bool Cut(const TextSegment& segment, Chain& parts) {
    parts.first = segment;
    TakeGrammarSuffix(parts.first, parts.unit2, SubBuildingGrammar, 1, false);
    if (parts.unit2.HasNoUnits() || parts.first.HasNoUnits()) return false;
    TakeGrammarSuffix(parts.first, parts.unit1, SubBuildingGrammar, 1, false);
    if (parts.unit1.HasNoUnits() || parts.first.HasNoUnits()) return false;
    for (TextSegment& building : parts.buildings) {
      TakeGrammarSuffix(parts.first, building, BuildingGrammar, kBuildingBothPasses, false);
      if (building.HasNoUnits() || parts.first.HasNoUnits()) return false;
    }
    return true;
  }

  static bool Recognize(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
    Chain parts{segment, segment, segment, {}};
    TextSegment first(segment);
    if (!Cut(segment, parts) ||
        !GrammarReadsWhole(parts.first, BuildingGrammar, kBuildingBothPasses, false, &first)) {
      return false;
    }
    MarkChain(segment, passValue, {&first, &parts.unit1, &parts.unit2});
    for (const TextSegment& building : parts.buildings) {
      segment.AddHint(building.GetHintMask(), building.GetWeight());
    }
    return true;
  }

  static bool Build(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
    Chain parts{segment, segment, segment, {}};
    Cut(segment, parts);
    AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit2);
    AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit1);
    for (const TextSegment& building : parts.buildings) {
      AddPart(results, &GrammarResultSet::BuildingList, building);
    }
    AddPart(results, &GrammarResultSet::BuildingList, parts.first);
    return true;
  }
};

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_BUILDING_TURKISHBUILDINGCHAIN_H
