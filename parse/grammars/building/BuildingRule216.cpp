// Building rule 216 (CHN, IND): a name, a building word and a single
// letter ("SUNRISE TOWER A"); the letter is the number.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"

namespace QV {
namespace {

// Reads a segment backwards: a single letter as its last unit, a building word before it, and a
// name before that. Cut makes this split for both callbacks. The recognizer adds lexicon checks on
// the name, while the builder ignores Cut's result and so must run only on a segment that was
// accepted.
constexpr std::uint32_t kStreetTypeClass = 0x800;
constexpr std::uint32_t kMarkerClass = 0x4000;
constexpr std::uint32_t kDesignatorClass = 0x400;

bool Cut(const TextSegment& segment, TokenRange& name, TokenRange& word,
         ParseWorkspace* workspace, GeneralParser& parser) {
  const TokenEntry& letter = segment.GetLastUnitToken();
  // Both tests are needed: lettersOnly alone would let a whole word through, as in "SUNRISE TOWER
  // EAST", and the length alone would let a single digit through.
  if (letter.lettersOnly == 0 || letter.text.GetCharLength() != 1) return false;
  TextSegment head(segment);
  head = segment;
  head.DropBackUnits(1);
  name = head;
  // The call shortens name by the word it returns: SUNRISE TOWER becomes word TOWER and name
  // SUNRISE.
  word = TakeBuildingWordSuffix(name, kBuildingAnyLength, workspace, parser);
  return HasCharacters(word) && !name.IsEmpty();
}

bool RecognizeBuilding216(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TokenRange name(segment), word(segment);
  if (!Cut(segment, name, word, workspace, parser)) return false;
  // One of the three lexicon classes in the name is enough to refuse the line.
  if (HoldsLexiconClass(name, kStreetTypeClass) || HoldsLexiconClass(name, kMarkerClass) ||
      HoldsLexiconClass(name, kDesignatorClass)) {
    return false;
  }
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding216(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  TokenRange name(segment), word(segment);
  Cut(segment, name, word, workspace, parser);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text2() = segment.GetLastUnitToken().text;
  building.Text4() = word.GetText(0);
  building.Text1() = name.GetText(0);
  // Records that the number followed the word, an order the separate texts no longer show.
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 216) = {
    6, 1024, 3, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding216, &BuildBuilding216};

}  // namespace QV
