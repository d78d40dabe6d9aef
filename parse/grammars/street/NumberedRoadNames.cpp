#include "parse/grammars/street/NumberedRoadNames.h"

#include <string_view>

#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/ConstWordList.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "words/OneLineAddresses.h"

namespace QV {

namespace {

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
  // The class words of the one-line cut; TO only between two of them.
  for (std::uint64_t i = 0; i < last; ++i) {
    const std::u16string_view word = UnitWord(street, i);
    if (!IsRoadClassWord(word) || ((i == 0 || i + 1 == last) && word == u"TO")) return false;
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
