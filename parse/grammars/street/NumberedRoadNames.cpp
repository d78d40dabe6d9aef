#include "parse/grammars/street/NumberedRoadNames.h"

#include <string_view>

#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/ConstWordList.h"
#include "parse/grammars/LexiconClassPredicates.h"

namespace QV {

namespace {

// Words that say which authority or survey line a road belongs to; before a
// street type they leave the road's number as its name.
constexpr std::u16string_view kRoadClassWords[] = {
    u"COUNTY", u"CTY",        u"REGIONAL", u"REG",       u"RANGE",
    u"RGE",    u"RG",         u"TOWNSHIP", u"TWP",       u"CONCESSION",
    u"CONC",   u"PROVINCIAL", u"PROV",     u"SECONDARY", u"SIDE"};

// Street types that number a road by themselves ("SIDEROAD 10", "RANG 5").
// The dictionary values HWY and HIGHWAY as such; these words it knows only
// as plain street types or rural-location designators, or not at all.
constexpr std::u16string_view kNumberingTypeWords[] = {u"SIDEROAD", u"SIDERD", u"RANG",
                                                       u"CONCESSION", u"CONC"};

std::u16string_view UnitWord(const TextSegment& s, std::uint64_t i) {
  const UniString& text = s.GetUnitToken(i).matchText;
  return {text.GetUnits(), text.GetUnitLength()};
}

}  // namespace

bool IsNumberedRoadName(const TextSegment& street, ParseWorkspace* workspace,
                        GeneralParser& parser) {
  const std::uint64_t units = street.GetUnitCount();
  if (units == 0) return false;
  const std::uint64_t last = units - 1;
  for (std::uint64_t i = 0; i < last; ++i) {
    if (!IsInWordList(kRoadClassWords, UnitWord(street, i))) return false;
  }
  const TextSegment type = TextSegment::ConstructSub(street, last, 1);
  if (IsInWordList(kNumberingTypeWords, UnitWord(street, last)) ||
      IsLexiconClass800Value200Token(type, workspace, &parser)) {
    return true;
  }
  return last != 0 && HasSegmentClass(type, WORD_STREET_TYPE, 0, true);
}

bool EndsInNumberedRoad(const TextSegment& street, ParseWorkspace* workspace,
                        GeneralParser& parser) {
  TextSegment tail(street);
  while (!tail.HasNoUnits()) {
    if (tail.GetMatchText().EqualsAscii("ROUTE") ||
        IsLexiconClass800Value200Token(tail, workspace, &parser) ||
        IsNumberedRoadName(tail, workspace, parser)) {
      return true;
    }
    tail.DropFrontUnits(1);
  }
  return false;
}

}  // namespace QV
