// Building rule 230 (BLR, CHE, FRA, SGP): an optional name, a building
// word, an optional number and a sub-building ("SUNRISE TOWER FLAT 5",
// "TOWER 2 FLAT 5"); the sub-building goes on as a value of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"
#include "parse/GrammarDriverParts.h"

namespace QV {
namespace {

struct UnitAfterWord {
  BuildingWordCut cut;
  TokenRange unit;
};

bool Cut(const TextSegment& segment, UnitAfterWord& parts, ParseWorkspace* workspace,
         GeneralParser& parser) {
  if (segment.IsEmpty() || !FindFirstBuildingWord(segment, parts.cut, workspace, parser)) {
    return false;
  }
  if (parts.cut.rest.IsEmpty()) return false;
  for (std::uint32_t pass : {1u, 2u}) {
    parts.unit = parts.cut.rest;
    parts.unit.DropBack(parts.unit.GetCount());
    parts.cut.rest.TakeLongestSuffixOf(parts.unit, SubBuildingGrammar, pass, true, true);
    if (!parts.unit.IsEmpty()) break;
  }
  return !parts.unit.IsEmpty();
}

// A name part with no comma inside and at most one token with a digit.
bool IsPlainName(const TokenRange& name) {
  bool digit = false;
  for (std::uint64_t i = 0; i < name.GetCount(); ++i) {
    const TokenEntry& t = name.GetToken(i);
    if (t.trailingSeparators.FindChar(u',', 0) >= 0) return false;
    if (t.hasDigits != 0) {
      if (digit) return false;
      digit = true;
    }
  }
  return true;
}

bool RecognizeBuilding230(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  UnitAfterWord parts{{segment, segment, segment}, segment};
  if (!Cut(segment, parts, workspace, parser) || !IsPlainName(parts.cut.name)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  segment.AddHint(parts.unit.GetHintMask(), parts.unit.GetWeight());
  return true;
}

// Spreads the pieces of the line over the name and the number: a piece
// with a digit is a number unless it follows the name after a number; a
// piece without one goes to the name, which takes a number before it.
class NameAndNumber {
 public:
  void Feed(const UniString& piece) {
    if (HasDigit(piece)) {
      if (!m_number.IsEmpty() && m_lastToName) {
        Append(m_name, piece);
        return;
      }
      Append(m_number, piece);
      m_lastToNumber = true;
      m_lastToName = false;
      return;
    }
    if (m_name.IsEmpty() && m_lastToNumber) {
      m_name = m_number;
      m_number = UniString();
    }
    Append(m_name, piece);
    m_lastToName = true;
    m_lastToNumber = false;
  }
  UniString& Name() { return m_name; }
  const UniString& Number() const { return m_number; }

 private:
  static bool HasDigit(const UniString& text) {
    for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
      const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
      if (cp >= u'0' && cp <= u'9') return true;
    }
    return false;
  }
  static void Append(UniString& to, const UniString& piece) {
    if (!to.IsEmpty()) to.AppendAscii(" ");
    to.Append(piece);
  }

  UniString m_name, m_number;
  bool m_lastToName = false, m_lastToNumber = false;
};

bool BuildBuilding230(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  UnitAfterWord parts{{segment, segment, segment}, segment};
  if (!Cut(segment, parts, workspace, parser)) return true;
  auto& building = static_cast<BuildingValue&>(value);
  NameAndNumber pieces;
  for (std::uint64_t i = 0; i < parts.cut.name.GetCount(); ++i) {
    pieces.Feed(parts.cut.name.GetToken(i).text);
  }
  const UniString word = parts.cut.word.GetText(0);
  if (parts.cut.rest.IsEmpty()) {
    building.Text4() = word;
  } else if (!pieces.Name().IsEmpty()) {
    pieces.Feed(word);
  } else {
    building.Text3() = word;
  }
  for (std::uint64_t i = 0; i < parts.cut.rest.GetCount(); ++i) {
    pieces.Feed(parts.cut.rest.GetToken(i).text);
  }
  if (AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit) == nullptr) {
    pieces.Name().AppendWithSeparator(parts.unit.GetText(0), u' ');
  }
  building.Text1() = pieces.Name();
  building.Text2() = pieces.Number();
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 230) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeBuilding230, &BuildBuilding230};

}  // namespace QV
