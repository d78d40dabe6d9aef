// GeneralParser: the Latin-script parser of one processed address.
//
// It owns the address's token store, the range over all of its tokens, the
// workspace with the input's values and line groups, and the state its
// fifteen sub-grammars share while they run: the entry guard, the run
// state, the country's enabled rule-id lists, the score thresholds and the
// rule tables the drivers read (the built-in ones, or tables of synthetic
// rules handed in by tests).
//
//     GeneralParser parser(allocator);
//     ParseWorkspace& ws = *parser.GetWorkspace();
//     LoadInput(ws, parser.GetTokenizer(), record, country, request);
//     parser.LoadCountryRuleLists(country);
//     parser.Run(country, settings);
//     ... write the results of ws ...
//
// Members are built in the order tokenizer, whole-input range, workspace
// and torn down in the reverse order. A workspace of the caller's may take
// the embedded one's place (SetWorkspace, or Run with a workspace).
//
// Thread-safety: a parser belongs to one request and is used by one thread.
#ifndef QV_PARSE_GENERALPARSER_H
#define QV_PARSE_GENERALPARSER_H

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Allocator.h"
#include "parse/GrammarRule.h"
#include "parse/ParseWorkspace.h"
#include "parse/SubGrammarRuntime.h"
#include "parse/Tokenizer.h"
#include "parse/countries/RuleIdLists.h"

namespace QV {

class UniString;

// What one parse run needs of the request's settings.
struct ParseRunSettings {
  std::int32_t modeUsed = 6;           // 0 CERTIFIED .. 6 PARSE; also the parser variant
  std::int32_t optimizationLevel = 0;  // 0 STANDARD, 1 WIDE, 2 NARROW
  std::int32_t formatType = 4;         // of the Input element; 4 ALL
  std::uint32_t maxResultCount = 20;
};

// True when the range's look-up text is, unit for unit, a town of the
// range's country that shares its text with a country name (TUNIS in TUN).
bool IsLocalityNameException(const TokenRange& range);

class GeneralParser {
 public:
  // The value PassNumber takes once the rule passes are over; the memo is
  // not consulted then.
  static constexpr std::uint32_t kPassAfterRulePasses = 4;

  // The number of score-threshold triples and their starting values.
  static constexpr int kScoreThresholdCount = 14;
  static constexpr std::int32_t kThresholdHigh = 90;
  static constexpr std::int32_t kThresholdMedium = 70;
  static constexpr std::int32_t kThresholdLow = 50;
  struct ScoreThreshold {
    std::int32_t high, medium, low;
  };

  // The null allocator means the default one; the tables must outlive the
  // parser. Every rule-id list starts as the single rule 1.
  explicit GeneralParser(ZBRL::Allocator* allocator,
                         const GrammarRuleTables& ruleTables = BuiltInGrammarRuleTables());
  // Back to the state of a new parser for the next address: token store,
  // embedded workspace (which becomes the parser's again), run state,
  // entries, pass number, settings, thresholds and rule lists (rule 1).
  // The storage of the lists stays, so a reused parser allocates little.
  // The rule tables and the delimiter setting stay.
  void Reset();
  GeneralParser(const GeneralParser&) = delete;
  GeneralParser& operator=(const GeneralParser&) = delete;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  Tokenizer& GetTokenizer() { return m_tokenizer; }
  // The parse country; also the token store's.
  std::int32_t GetCountryIndex() const { return m_countryIndex; }
  void SetCountryIndex(std::int32_t country);
  // The request's line delimiter setting (4: TAB).
  std::int32_t GetFormatDelimiter() const { return m_formatDelimiter; }
  void SetFormatDelimiter(std::int32_t setting) { m_formatDelimiter = setting; }
  // The request's parser variant (its ModeUsed, 0 CERTIFIED .. 6 PARSE).
  std::int32_t GetParserVariant() const { return m_parserVariant; }
  void SetParserVariant(std::int32_t variant) { m_parserVariant = variant; }
  // 1 and 2 during the rule passes, 4 afterwards.
  std::uint32_t GetPassNumber() const { return m_passNumber; }
  void SetPassNumber(std::uint32_t pass) { m_passNumber = pass; }
  // The workspace the rule functions receive: the embedded one unless the
  // caller set another.
  ParseWorkspace* GetWorkspace() const { return m_workspace; }
  void SetWorkspace(ParseWorkspace* workspace) {
    m_workspace = workspace != nullptr ? workspace : &m_ownWorkspace;
  }
  // The range over every token of the token store, from which the
  // embedded workspace's values start.
  const TokenRange& GetWholeInputRange() const { return m_wholeInput; }
  // The request's settings for work outside Run (the free-form hint
  // parser): the workspace's country and the settings are stored.
  void AttachRequest(const ParseRunSettings& settings, std::int32_t& country);
  const ParseRunSettings& GetRequest() const { return m_settings; }
  // Set by the loaders when the input held more lines than the parser takes.
  std::uint32_t GetTooManyLinesFlag() const { return m_workspace->InputLayoutFlag; }
  bool IsInputPlausible() { return m_tokenizer.IsPlausibleInput(); }
  // The values a hint mask stands for: always 1.
  std::uint64_t GetHintValueCount(ElementHintMask) const { return 1; }
  // Fourteen (high, medium, low) triples the line grammars' re-apply steps
  // compare range scores with; each is (90, 70, 50) from the start of Run.
  const ScoreThreshold* GetScoreThresholds() const { return m_scoreThresholds; }
  ScoreThreshold* GetScoreThresholds() { return m_scoreThresholds; }
  void ResetScoreThresholds();

  // ---- The pipeline (ParsePipeline.cpp) ----
  // Parses the loaded input of `ws` for `country`: layouts, rule passes,
  // line classification, finishing, combinations, results, final passes and
  // checks. False when the input is implausible (or has more line pieces
  // than a candidate holds): every first status digit is then 7 and the
  // input is residue.
  bool Run(std::int32_t& country, const ParseRunSettings& settings) {
    return Run(*m_workspace, country, settings);
  }
  // The same on the caller's workspace, which becomes the parser's.
  bool Run(ParseWorkspace& ws, std::int32_t& country, const ParseRunSettings& settings);
  // The results to write back: with parser variant 6 at most the maximum
  // result count (capped true when it cut).
  std::uint64_t GetResultCount(bool& capped) const;
  // The combinations scored by the last Run, over every line group.
  std::uint64_t GetScoredCombinations() const { return m_scoredCombinations; }
  // Whether a piece of a line of kind 1, 2 or 16 becomes a line: at most
  // 20 words, fewer than ten of them with a digit (digits only: always).
  static bool IsLineAcceptable(std::uint32_t kind, const UniString& text);
  // Whether the formatted lines of SDN, SSD, KAZ or KGZ are given last line
  // first: the country stood in the first line, or (KGZ) the first line
  // reads as a locality line.
  bool NeedsLineReversal(std::int32_t country);
  // Puts the formatted lines back in order: all of them are reversed, or
  // for KGZ whose first line reads as a locality line (the country being
  // elsewhere) all but the last. Each position keeps the origin reference
  // its tokens had.
  void ReverseFormattedLines(std::int32_t country);
  // Whether the formatted lines' first candidate holds any of `hints`.
  bool FormattedLinesHaveHint(ElementHintMask hints) const;
  // One rule pass (1 or 2) over the input's element lists: variant A for a
  // non-zero parser variant, else variant B.
  void RunRulePass(std::uint32_t pass, std::int32_t optimizationLevel);
  // The two variants. Each value not yet validated for its list is checked
  // by its own grammar; in pass 1 under STANDARD (0) or WIDE (1) a refused
  // value moves to the list of the first other grammar that accepts it, and
  // two second status digits record the move (8). Variant A also moves a
  // country name given as a locality to the residue, in every pass, and
  // clears the refusal bytes of lists left empty. Always true.
  bool RulePassA(std::uint32_t pass, std::int32_t optimizationLevel);
  bool RulePassB(std::uint32_t pass, std::int32_t optimizationLevel);

  // ---- Rules ----
  const GrammarRuleTables& GetRuleTables() const { return *m_ruleTables; }
  // Every list becomes the single rule 1.
  void ResetRuleLists();
  // Copies the country's standard, respectively certified, lists.
  void LoadCountryRuleLists(std::int32_t country);
  void SelectCountryRuleLists(std::int32_t country);
  // Takes lists built elsewhere; refuses (false, lists unchanged) a set in
  // which some list lacks its 0 within 40 places.
  bool SetRuleLists(const RuleIdListSet& lists);
  // The enabled ids of grammar g, ended by 0 within kRuleIdListPlaces; an
  // empty list for a number outside 0-14.
  const std::int32_t* GetRuleIdList(std::int32_t g) const;
  const RuleIdListSet& GetRuleIdLists() const { return m_ruleIdLists; }

  // ---- Grammar entries ----
  // Pushes {g, the range's token count}; refuses with four entries active or
  // when an active entry of g has a count not above the range's.
  bool EnterGrammar(std::int32_t g, const TokenRange& range);
  // Pops the last entry (g is not compared).
  void LeaveGrammar(std::int32_t g);
  bool IsGrammarActive(std::int32_t g) const;
  std::uint64_t GetGrammarDepth() const { return m_entries.depth; }
  // True for CHN when g already holds more active entries than its limit
  // allows (limit 1; 2 for the sub-building grammar).
  bool IsNestingLimitReached(std::int32_t g) const;
  GrammarRunState& GetGrammarRunState() { return m_runState; }

  // ---- Storage of the short-lived token stores ----
  // The storage a store made for this parser starts with (null: none kept),
  // and the storage such a store gives back when it ends.
  std::unique_ptr<Tokenizer::Storage> TakeTokenizerStorage();
  void KeepTokenizerStorage(std::unique_ptr<Tokenizer::Storage> storage);

 private:
  ZBRL::Allocator* m_allocator;
  const GrammarRuleTables* m_ruleTables;
  Tokenizer m_tokenizer;
  TokenRange m_wholeInput;
  ParseWorkspace m_ownWorkspace;
  ParseWorkspace* m_workspace;
  ParseRunSettings m_settings;
  ScoreThreshold m_scoreThresholds[kScoreThresholdCount];
  std::int32_t m_countryIndex = 0;
  std::int32_t m_formatDelimiter = 0;
  std::int32_t m_parserVariant = 1;
  std::uint32_t m_passNumber = 0;
  RuleIdListSet m_ruleIdLists = {};
  GrammarEntryStack m_entries;
  GrammarRunState m_runState;
  std::uint32_t m_maxResultCount = 20;
  std::uint64_t m_scoredCombinations = 0;
  // Emptied storage of short-lived token stores (one per store alive at
  // once at most).
  std::vector<std::unique_ptr<Tokenizer::Storage>> m_spareTokenizerStorage;

  // Re-applies the line grammars to a group's lines under passes 1 and 2
  // and infers the hints of the lines they left open.
  void ClassifyLines(LineGroup& group, const ParseRunSettings& settings);
};

}  // namespace QV

#endif  // QV_PARSE_GENERALPARSER_H
