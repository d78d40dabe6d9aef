// Fuzzes the parser's token store: the input becomes up to 19 texts of
// 16-bit units (lone surrogates included), which are cut into tokens; then
// the plausibility test, the word units, every span's assembled texts,
// joined entries and dictionary answers, segments over every span with their
// unit operations, and the text search run over them. Nothing may crash,
// leak or read out of bounds, and the work stays bounded by the 50 tokens a
// plausible input holds. Then the same texts go into a parser whose
// grammars are synthetic rules that recurse into their own and each other's
// grammars, chain house-number builds and split street lines; every grammar
// is applied and tried on every span, the combinators cut every span, and
// street, house-number and province values are started. The entry guard,
// the busy levels and the rule-step budget must keep all of it bounded.
// The parser is then reset and runs again on the texts in reverse order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "parse/GeneralParser.h"
#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/RangeMatching.h"
#include "parse/TextSegment.h"
#include "parse/TokenRange.h"
#include "parse/Tokenizer.h"

namespace {

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool More() const { return at < size; }
  std::uint8_t Byte() { return at < size ? data[at++] : 0; }
  std::u16string Text() {
    const std::size_t n = Byte() % 40;
    std::u16string s;
    for (std::size_t i = 0; i < n && More(); ++i) {
      const std::uint8_t kind = Byte();
      // Mostly ASCII, sometimes any unit (surrogates, wide spaces, signs).
      const char16_t u = kind < 200 ? static_cast<char16_t>(0x20 + kind % 0x5F)
                                    : static_cast<char16_t>(Byte() << 8 | Byte());
      if (u != 0) s.push_back(u);
    }
    return s;
  }
};

QV::UniString ToText(const std::u16string& s) {
  return QV::UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

using QV::GeneralParser;
using QV::GrammarRunState;
using QV::ParseToken;
using QV::ParseWorkspace;
using QV::TextSegment;

// Street rule 1: applies the street grammar to all but its last unit and
// the house-number grammar to that unit.
bool StreetRecurse(TextSegment& s, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                   std::uint32_t pass) {
  if (s.GetUnitCount() < 2) return false;
  TextSegment head = TextSegment::ConstructSub(s, 0, s.GetUnitCount() - 1);
  TextSegment tail = TextSegment::ConstructTail(s, s.GetUnitCount() - 1);
  const bool a = head.MatchSubGrammar7(pass, true);
  const bool b = tail.MatchSubGrammar10(pass, false);
  if (!a && !b) return false;
  s.AddHint(QV::D_ST | (b ? QV::ElementHintMask{QV::D_NR} : QV::ElementHintMask{0}), 1);
  return true;
}

// Street rule 2: the longest sub-building suffix and the best street and
// house-number split.
bool StreetSplit(TextSegment& s, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                 std::uint32_t pass) {
  TextSegment rest(s);
  rest = s;
  TextSegment part;
  rest.TakeLongestSuffixOf(part, QV::SubBuildingGrammar, pass, true, false);
  QV::TokenRange head = QV::TokenRange::ConstructSub(rest, 0, rest.GetCount());
  QV::TokenRange tail;
  const bool split = head.MatchAllAndSort(tail, QV::StreetGrammar, QV::HouseNumberGrammar,
                                          nullptr, nullptr, true);
  if (!split && part.HasNoUnits()) return false;
  s.AddHint(QV::D_ST, 2);
  return true;
}

// House-number rule 3: digits; its build hands the value on to itself.
bool HouseNumberDigits(TextSegment& s, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t) {
  if (!s.GetFirstToken().hasDigits) return false;
  s.AddHint(QV::D_NR, 1);
  return true;
}
bool HouseNumberChain(TextSegment& s, ParseToken& v, QV::GrammarBuildContext* c,
                      QV::GrammarResultSet* r, ParseWorkspace* w, GeneralParser& parser,
                      GrammarRunState& state) {
  return QV::RunSubGrammar10RuleBuild(3, s, v, c, r, w, parser, state);
}

// Sub-building rule 4: asks the street grammar about its own tokens.
bool SubBuildingAsksStreet(TextSegment& s, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                           std::uint32_t pass) {
  TextSegment copy(s);
  copy = s;
  if (copy.TestSubGrammar7(pass, true)) return false;
  s.AddHint(QV::D_SBLDG, 1);
  return true;
}

constexpr QV::GrammarRule kStreetRecurse = {1, 1024, 1, 1024, 4, 1, &StreetRecurse, nullptr};
constexpr QV::GrammarRule kStreetSplit = {1, 1024, 1, 1024, 4, 2, &StreetSplit, nullptr};
constexpr QV::GrammarRule kHouseNumber = {1, 1024, 1, 1024, 4, 1, &HouseNumberDigits,
                                          &HouseNumberChain};
constexpr QV::GrammarRule kSubBuilding = {1, 1024, 1, 3, 4, 1, &SubBuildingAsksStreet, nullptr};

const QV::GrammarRule* const kNone[1] = {nullptr};
const QV::GrammarRule* const kStreetTable[3] = {nullptr, &kStreetRecurse, &kStreetSplit};
const QV::GrammarRule* const kHouseNumberTable[4] = {nullptr, nullptr, nullptr, &kHouseNumber};
const QV::GrammarRule* const kSubBuildingTable[5] = {nullptr, nullptr, nullptr, nullptr,
                                                     &kSubBuilding};
const QV::GrammarRuleTables kTables = {
    {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kStreetTable, kSubBuildingTable, kNone,
     kHouseNumberTable, kNone, kNone, kNone, kNone},
    {1, 1, 1, 1, 1, 1, 1, 3, 5, 1, 4, 1, 1, 1, 1},
};

void RunGrammars(Input& in, GeneralParser& parser, const std::vector<std::u16string>& texts) {
  parser.SetCountryIndex(in.Byte() % 251);
  QV::RuleIdListSet lists{};
  lists.lists[QV::RuleIdBlockOf(QV::StreetGrammar)][0] = 1;
  lists.lists[QV::RuleIdBlockOf(QV::StreetGrammar)][1] = 100001;
  lists.lists[QV::RuleIdBlockOf(QV::StreetGrammar)][2] = 2;
  lists.lists[QV::RuleIdBlockOf(QV::HouseNumberGrammar)][0] = 3;
  lists.lists[QV::RuleIdBlockOf(QV::SubBuildingGrammar)][0] = 4;
  parser.SetRuleLists(lists);
  QV::Tokenizer& t = parser.GetTokenizer();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    QV::OriginRecord origin;
    t.AddText(ToText(texts[i]), 1u << (i % 16), i + 1, origin, 0);
  }
  GrammarRunState& state = parser.GetGrammarRunState();
  const std::uint64_t n = t.GetTokenCount();
  for (std::uint64_t s = 0; s < n; ++s) {
    t.ResetRuleSteps();
    for (std::uint64_t c = 1; s + c <= n; ++c) {
      QV::TokenRange r = QV::TokenRange::ConstructSpan(t, s, c);
      std::uint32_t pass = 1 + in.Byte() % 3;
      const bool acceptAny = (in.Byte() & 1) != 0;
      for (std::int32_t g = 0; g < QV::kSubGrammarCount; ++g) {
        TextSegment seg = TextSegment::ConstructFromRange(r);
        QV::ApplySubGrammar(g, parser, seg, state, pass, acceptAny);
      }
      QV::TokenRange tried = QV::TokenRange::ConstructSpan(t, s, c);
      tried.TryRuleOfGrammar7(1, pass, acceptAny);
      tried.TryRuleOfGrammar10(3, pass, acceptAny);
      TextSegment seg = TextSegment::ConstructFromRange(r);
      TextSegment out;
      seg.TakeShortestPrefixOf(out, QV::StreetGrammar, pass, true, acceptAny);
      seg.TakeLongestSuffixOf(out, QV::HouseNumberGrammar, pass, false, acceptAny);
    }
  }
  t.ResetRuleSteps();
  QV::TokenRange whole = QV::TokenRange::ConstructWhole(t);
  QV::GrammarResultSet results(parser.GetAllocator(), whole);
  QV::StreetValue street(parser.GetAllocator(), whole);
  QV::HouseNumberValue number(parser.GetAllocator(), whole);
  QV::ProvinceValue province(parser.GetAllocator(), whole);
  QV::StartSubGrammar7(parser, whole, street, nullptr, &results);
  QV::StartSubGrammar10(parser, whole, number, nullptr, &results);
  QV::StartSubGrammar13(parser, whole, province, nullptr, &results);
  if (parser.GetGrammarDepth() != 0 || state.busyLevel != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in{data, size};
  QV::Tokenizer t(nullptr, in.Byte());
  t.ApplyDelimiterKind(in.Byte() % 8);
  std::vector<std::u16string> texts;
  for (int i = 0; i < 19 && in.More(); ++i) {
    texts.push_back(in.Text());
    QV::OriginRecord origin;
    t.AddText(ToText(texts.back()), 1u << (i % 16), static_cast<std::uint64_t>(i + 1), origin, 0);
  }
  const bool plausible = t.IsPlausibleInput();
  const std::uint64_t n = t.GetTokenCount();
  if (!plausible || n > QV::Tokenizer::kInitialTokenCapacity) return 0;

  static const QV::ElementHintMask kClasses[] = {0, QV::R_ORG, QV::D_ST, QV::D_NR};
  for (std::uint64_t s = 0; s <= n; ++s) {
    for (std::uint64_t c = 0; s + c <= n + 1; ++c) {
      for (QV::ElementHintMask h : kClasses) t.AssembleText(s, c, h);
      if (c > 0) {
        t.GetJoinedEntry(s, c - 1);
        t.GetWordInfo(s, c - 1);
        t.GetSpanAttribute(QV::SPAN_KEYWORD_TABLE_9, s, c - 1);
        t.GetSpanAttribute(QV::SPAN_KEYWORD_TABLE_16, s, c - 1);
      }
      QV::TokenRange r = QV::TokenRange::ConstructSpan(t, s, c);
      QV::TextSegment seg = QV::TextSegment::ConstructFromRange(r);
      seg.GetFirstUnitToken();
      seg.GetLastUnitToken();
      seg.GetTokenAt(-1, true);
      seg.GetWordInfoAt(0, seg.GetUnitCount());
      QV::TextSegment copy(seg);
      copy.DropFrontUnits(1);
      copy.ExtendBackUnits(1);
      copy.ExtendFrontUnits(1);
      copy = seg;
      QV::TextSegment sub = QV::TextSegment::ConstructSub(seg, 1, 1);
      seg.Subtract(sub);
      r.GetOriginRunTail();
      r.FindAnyLexiconClass(false);
    }
    t.ComputeUnitAttributes(s);
  }
  if (!texts.empty()) {
    QV::TokenRange whole = QV::TokenRange::ConstructWhole(t);
    whole.MatchesText(ToText(texts[in.Byte() % texts.size()]));
  }
  // One parser for two addresses: the second runs after a reset on the
  // texts in reverse order, and must find nothing of the first.
  GeneralParser parser(nullptr, kTables);
  RunGrammars(in, parser, texts);
  parser.Reset();
  if (parser.GetTokenizer().GetTokenCount() != 0 || parser.GetGrammarDepth() != 0 ||
      parser.GetGrammarRunState().busyLevel != 0 || parser.GetPassNumber() != 0 ||
      parser.GetWorkspace() == nullptr)
    __builtin_trap();
  const std::vector<std::u16string> reversed(texts.rbegin(), texts.rend());
  RunGrammars(in, parser, reversed);
  return 0;
}
