// GeneralParser::Run: the parse of one loaded input, from the line layouts
// to the checked results.

#include <algorithm>

#include "parse/CombinationChoice.h"
#include "parse/CountryFinishing.h"
#include "parse/FinalPass.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarDrivers.h"
#include "parse/HintSlot.h"
#include "parse/LineHintInference.h"
#include "parse/LineLayoutSteps.h"
#include "parse/ParseWorkspace.h"
#include "parse/SlotReapplication.h"
#include "parse/TextSegment.h"
#include "text/constants/CountryIndex.h"
#include "words/CountryNameMemo.h"

namespace QV {
namespace {

// The most line pieces a group's candidate has room for.
constexpr std::uint64_t kMostLineSlots = 21;
// The refusal byte of the department grammar.
constexpr std::int32_t kDepartmentRefusal = 21;

// A candidate's arrays have 22 slots, and slot 0 belongs to the leading entry, which leaves 21 for
// lines. A count of 21 passes, and 22 refuses the input before any group is classified.
bool TooManyLineSlots(const ParseWorkspace& ws) {
  return ws.FormattedLines.SlotCount() > kMostLineSlots ||
         ws.RecipientLines.SlotCount() > kMostLineSlots ||
         ws.DeliveryLines.SlotCount() > kMostLineSlots;
}

// The lengths are compared first because std::equal takes its count from `a` alone and would read
// past the end of a shorter `b`.
bool SameUnits(const UniString& a, const UniString& b) {
  return a.GetUnitLength() == b.GetUnitLength() &&
         std::equal(a.GetUnits(), a.GetUnits() + a.GetUnitLength(), b.GetUnits());
}

// A delivery line whose text a later line repeats reads as residue, once
// per repetition.
void MarkRepeatedLines(LineGroup& group, ParseCandidate& c) {
  const std::uint64_t n =
      std::min<std::uint64_t>(group.Lines.Count(), ParseCandidate::kSlotCount);
  for (std::uint64_t i = 0; i + 1 < n; ++i) {
    const UniString text = group.Lines[i].CopyMatchText();
    for (std::uint64_t j = i + 1; j < n; ++j) {
      if (!SameUnits(text, group.Lines[j].CopyMatchText())) continue;
      const std::int32_t e = AddHintAlternative(c.HintRecords[i], X_RES, 0, false);
      // Entries start at word 1 of a record, so a positive result is an index at which the
      // parallel flag, score and rule words can be written.
      if (e > 0) {
        c.EntryFlags[i][e] = 0;
        c.EntryScores[i][e] = 100;
        c.EntryWords[i][e] = 0;
      }
      c.HintRecords[i][0] |= static_cast<std::int32_t>(X_RES);
      c.FoundZones[i] |= 8;
      c.HintRecords[0][0] |= static_cast<std::int32_t>(X_RES);
      ++c.EntryCounts[i];
      ++c.EntryCounts[0];
      // Assigned rather than OR-ed, so the line's mask and first entry become residue alone,
      // whatever they held before. Record 0 keeps its OR because it gathers the hints of all
      // lines.
      c.HintRecords[i][0] = static_cast<std::int32_t>(X_RES);
      c.HintRecords[i][1] = static_cast<std::int32_t>(X_RES);
    }
  }
}

// The last of two or more formatted lines is the country's name alone, as
// the country grammar reads it with certainty.
bool LastLineNamesCountry(const ParseWorkspace& ws) {
  const std::uint64_t n = ws.FormattedLines.Lines.Count();
  // The count includes slot 0, so 3 stands for two real lines, the last of them in slot 2.
  if (n < 3) return false;
  const TokenRange* last = ws.FormattedLines.Lines.At(n - 1);
  if (last == nullptr || last->IsEmpty()) return false;
  TextSegment segment = TextSegment::ConstructFromRange(*last);
  return segment.MatchSubGrammar(CountryGrammar, kPassFirst, false) &&
         segment.GetScore() >= kCountryStopScore;
}

// Formatted line i (1-based) read wholly by grammar g.
bool LineIsWhollyOf(const ParseWorkspace& ws, std::uint64_t i, std::int32_t g) {
  const TokenRange* line = ws.FormattedLines.Lines.At(i);
  if (line == nullptr || line->IsEmpty()) return false;
  TextSegment segment = TextSegment::ConstructFromRange(*line);
  return segment.MatchSubGrammar(g, kPassFirst, false);
}

// The last two of three or more formatted lines are a province alone and a
// postal code alone.
bool LastLinesAreProvinceAndPostalCode(const ParseWorkspace& ws) {
  const std::uint64_t n = ws.FormattedLines.Lines.Count();
  if (n < 4) return false;
  // For "SYDNEY" / "NSW" / "2000" the count is 4: slot 3 must read as the postal code and slot 2
  // as the province.
  return LineIsWhollyOf(ws, n - 1, PostalCodeGrammar) && LineIsWhollyOf(ws, n - 2, ProvinceGrammar);
}

FinalPassStarts AllStartFunctions() {
  FinalPassStarts s;
  s.byGrammar[0] = &StartSubGrammar0;
  s.byGrammar[1] = &StartSubGrammar1;
  s.byGrammar[2] = &StartSubGrammar2;
  s.byGrammar[3] = &StartSubGrammar3;
  s.byGrammar[4] = &StartSubGrammar4;
  s.byGrammar[5] = &StartSubGrammar5;
  s.byGrammar[6] = &StartSubGrammar6;
  s.byGrammar[7] = &StartSubGrammar7;
  s.byGrammar[8] = &StartSubGrammar8;
  s.byGrammar[9] = &StartSubGrammar9;
  s.byGrammar[10] = &StartSubGrammar10;
  s.byGrammar[11] = &StartSubGrammar11;
  s.byGrammar[12] = &StartSubGrammar12;
  s.byGrammar[13] = &StartSubGrammar13;
  s.byGrammar[14] = &StartSubGrammar14;
  return s;
}

}  // namespace

// Prepares the group's first candidate for the choice of combinations. CombinationCount tells Run
// whether there is anything to choose: 0 makes it skip the group.
void GeneralParser::ClassifyLines(LineGroup& group, const ParseRunSettings& settings) {
  ParseWorkspace& ws = *m_workspace;
  if (group.Lines.Count() <= 1) {
    group.CombinationCount = 0;
    return;
  }
  group.CombinationCount = 1;
  ParseCandidate& c = group.FirstCandidate();
  c.SecondRow[0] = 0;
  // Clears just the words that the steps below accumulate into. A full Reset would also wipe the
  // expected hints and zones held in the same candidate. The second bound keeps a longer line list
  // inside the arrays.
  for (std::uint64_t p = 0; p < group.Lines.Count() && p < ParseCandidate::kSlotCount; ++p) {
    c.EntryCounts[p] = 0;
    c.HintRecords[p][0] = 0;
    c.FoundZones[p] = 0;
  }
  // Must follow the clearing loop, which would erase the counts, masks and found zones set here.
  if (group.KindCode == LINE_DELIVERY) MarkRepeatedLines(group, c);
  for (std::uint32_t pass = 1; pass <= 2; ++pass) {
    m_passNumber = pass;
    ReapplySubGrammars(*this, ws, group.KindCode, c, group.Lines, settings.modeUsed, pass);
  }
  // This case skips the hint inference, but CombinationCount is already 1, so Run still chooses
  // combinations for the group.
  if (group.KindCode == LINE_FORMATTED && ws.CountryIndex == Country::kFRA &&
      m_parserVariant == 0) {
    return;
  }
  InferLineHints(ws, group, settings.formatType, m_runState.IsRefused(4),
                 m_runState.IsRefused(5));
}

// Returns false when the input is refused before the rule passes, and true once the whole sequence
// has run. The order matters: layouts come before the rule passes, pruning after them, and results
// are built once combinations are chosen.
bool GeneralParser::Run(ParseWorkspace& ws, std::int32_t& country,
                        const ParseRunSettings& settings) {
  // The rules ask about the same country-name texts many times per parse.
  CountryNameMemoScope countryNames;
  SetCountryIndex(country);
  // Set before the steps that reach the workspace through the member. ClassifyLines dereferences
  // it without a null test.
  m_workspace = &ws;
  AttachRequest(settings, country);
  ResetScoreThresholds();
  m_scoredCombinations = 0;

  const LineLayoutSettings layout{settings.modeUsed, settings.optimizationLevel,
                                  settings.formatType};
  // The return values are dropped: a step that returns 0 has written no layout, and the parse goes
  // on. The same settings go to the prune steps later, so both look at the same mode and level.
  ApplyRecipientLineLayout(ws, layout);
  ApplyDeliveryLineLayout(ws, layout);
  ApplyLocalityLineLayout(ws, layout);
  ApplyFormattedLineLayout(ws, layout);

  // A refused input still goes through BuildResults, so a false return does not mean that there
  // are no results; its values are marked as residue first.
  if (TooManyLineSlots(ws) || !m_tokenizer.IsPlausibleInput()) {
    for (std::uint32_t i = 0; i < 20; ++i) ws.Input.StatusCodes.SetDigit1(i, 7);
    ws.SnapshotInputValues();
    if (ws.MarkAllAsResidue()) m_runState.SetRefused(kDepartmentRefusal, true);
    ws.BuildResults();
    return false;
  }

  if (NeedsLineReversal(country)) ReverseFormattedLines(country);
  if (LastLineNamesCountry(ws)) {
    LayOutLinesBeforeCountryLine(ws, layout);
  } else if (LastLinesAreProvinceAndPostalCode(ws)) {
    LayOutLinesAbovePostalCodeLine(ws, layout);
  }
  m_passNumber = 1;
  RunRulePass(1, settings.optimizationLevel);
  m_passNumber = 2;
  RunRulePass(2, settings.optimizationLevel);
  // Taken after both rule passes because they put their values into the input result.
  ws.SnapshotInputValues();

  PruneRecipientLineZones(ws, layout);
  PruneDeliveryLineZones(ws, layout);
  PruneLocalityLineZones(ws, layout);
  PruneFormattedLineZones(ws, layout);
  m_passNumber = kPassAfterRulePasses;

  ClassifyLines(ws.FormattedLines, settings);
  ClassifyLines(ws.DeliveryLines, settings);
  ClassifyLines(ws.RecipientLines, settings);

  FinishForCountry(ws, *this);
  m_tokenizer.ResetRuleSteps();

  for (LineGroup* group : {&ws.RecipientLines, &ws.DeliveryLines, &ws.FormattedLines}) {
    if (group->CombinationCount == 0) continue;
    group->FirstCandidate();
    // A fresh holder for each group keeps one group's combinations out of the next. Just the
    // scored count is carried on, into a total that was zeroed at the start of the run.
    CombinationHolder held;
    ChooseCombinations(ws, *group, settings.modeUsed, settings.optimizationLevel, held);
    m_scoredCombinations += held.scored;
  }
  // Brings the first saved set up to date with the address-kind word, which the country checks may
  // have set since the rule passes. It has to happen before the results are built.
  if (ws.SavedValueSets.Count() > 0) ws.SavedValueSets[0].ResultFlags = ws.Input.ResultFlags;
  ws.BuildResults();

  m_runState.allRulesFlag = 0;
  RunFinalPasses(*this, ws, AllStartFunctions());
  CheckCandidates(ws, *this);
  return true;
}

// The first formatted line read by the locality-line grammar, pass 1.
static bool FirstLineIsLocalityLine(const ParseWorkspace& ws) {
  const TokenRange* first = ws.FormattedLines.Lines.At(1);
  if (first == nullptr) return false;
  TextSegment segment = TextSegment::ConstructFromRange(*first);
  return segment.MatchSubGrammar(LocalityLineGrammar, kPassFirst, true);
}

bool GeneralParser::NeedsLineReversal(std::int32_t country) {
  if (country != Country::kSDN && country != Country::kSSD && country != Country::kKAZ &&
      country != Country::kKGZ) {
    return false;
  }
  if (m_workspace == nullptr) return false;
  if (m_workspace->CountryLinePosition == 1) return true;
  return country == Country::kKGZ && FirstLineIsLocalityLine(*m_workspace);
}

void GeneralParser::ReverseFormattedLines(std::int32_t country) {
  if (m_workspace == nullptr) return;
  ParseValueList<TokenRange>& lines = m_workspace->FormattedLines.Lines;
  const std::uint64_t n = lines.Count();
  if (n < 3) return;
  // KGZ with the country elsewhere and a locality line first: the last
  // line stays where it is.
  const std::uint64_t last = country == Country::kKGZ &&
                                     m_workspace->CountryLinePosition != 1 &&
                                     FirstLineIsLocalityLine(*m_workspace)
                                 ? n - 1
                                 : n;
  for (std::uint64_t i = 1; i <= (n - 1) / 2; ++i) {
    const std::uint64_t j = last - i;
    if (j <= i) break;
    // Origin references belong to the slot, not to the text moving through it. They are read
    // before the assignments and written back afterwards.
    const std::uint64_t atJ = lines[j].GetOriginRef();
    const std::uint64_t atI = lines[i].GetOriginRef();
    TokenRange buffer(lines[j]);
    buffer.Assign(lines[j]);
    lines[j].Assign(lines[i]);
    lines[i].Assign(buffer);
    lines[j].SetOriginRef(atJ);
    lines[i].SetOriginRef(atI);
  }
}

// The cap applies to parser variant 6 alone and must be strictly smaller than the count: with a
// maximum of 5, 8 results give 5 and capped, while 5 results give 5 and not capped. Without a
// workspace the count is taken as 1.
std::uint64_t GeneralParser::GetResultCount(bool& capped) const {
  const std::uint64_t count = m_workspace != nullptr ? m_workspace->ResultCount : 1;
  capped = m_parserVariant == 6 && m_maxResultCount < count;
  return capped ? m_maxResultCount : count;
}

bool GeneralParser::FormattedLinesHaveHint(ElementHintMask hints) const {
  if (m_workspace == nullptr || m_workspace->FormattedLines.CandidateCount == 0) return false;
  // Word 0 of record 0 gathers the hints of all lines, so one test answers for the whole group.
  const ParseCandidate& c = m_workspace->FormattedLines.Candidates[0];
  return (static_cast<ElementHintMask>(c.HintRecords[0][0]) & hints) != 0;
}

bool GeneralParser::IsLineAcceptable(std::uint32_t kind, const UniString& text) {
  if (text.IsEmpty() || (kind != 1 && kind != 2 && kind != 16)) return true;
  const std::uint32_t n = text.GetCharLength();
  bool allDigits = true;
  for (std::uint32_t i = 0; i < n && allDigits; ++i) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    allDigits = cp >= u'0' && cp <= u'9';
  }
  if (allDigits) return true;
  // Words are cut at blanks, hyphens and solidi.
  std::uint32_t words = 0;
  std::uint32_t digitWords = 0;
  bool inWord = false;
  bool wordHasDigit = false;
  // Runs one step past the text and feeds in a blank there, so that a word ending the text is
  // closed and its digits counted. "12-14/3" makes three words, all with digits.
  for (std::uint32_t i = 0; i <= n; ++i) {
    const std::uint32_t cp = i < n ? text.CodePointAt(static_cast<std::int32_t>(i)) : u' ';
    const bool blank = cp == u' ' || cp == u'-' || cp == u'/';
    if (!blank) {
      if (!inWord) inWord = true, wordHasDigit = false, ++words;
      if (cp >= u'0' && cp <= u'9') wordHasDigit = true;
    } else if (inWord) {
      inWord = false;
      // Nine words with digits are accepted; the tenth rejects the line at once.
      if (wordHasDigit && ++digitWords >= 10) return false;
    }
  }
  return words < 21;
}

}  // namespace QV
