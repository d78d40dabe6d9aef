// The try and apply functions shared by the fifteen sub-grammars.
#include "parse/GrammarDrivers.h"

#include "parse/RuleApplicability.h"

namespace QV {

namespace {

constexpr ElementHintMask kLocalityBits = 0xfc;
constexpr ElementHintMask kProvinceBits = 0x700;
constexpr ElementHintMask kCountryBits = 0x3;
constexpr ElementHintMask kDeliveryService = 0x1000;
constexpr ElementHintMask kBuilding = 0x2000;
constexpr ElementHintMask kSubBuilding = 0x4000;
constexpr ElementHintMask kDepartment = 0x40000;
constexpr ElementHintMask kContact = 0x80000;
constexpr ElementHintMask kResidue = 0x100000;
constexpr ElementHintMask kLocalityLine = 0x200000;
constexpr ElementHintMask kFunction = 0x400000;
constexpr ElementHintMask kAll = 0xffffffffu;

// elementMask, try test, apply test, weight stop, CHN on try, refusal byte.
constexpr SubGrammarTraits kTraits[kSubGrammarCount] = {
    {kBuilding, kBuilding, true, kBuilding, true, false, false, 17, true, false},
    {kCountryBits, kCountryBits, true, kCountryBits, true, false, false, -1, false, false},
    {kContact, kContact, true, kContact, true, false, false, 22, true, false},
    // The locality-line grammar takes every result.
    {kLocalityLine, kAll, false, kAll, false, false, false, -1, false, false},
    {kDeliveryService, kDeliveryService, true, kDeliveryService, true, false, false, 19, true,
     false},
    {kDepartment, kDepartment, true, kDepartment, true, false, false, 21, true, false},
    {kFunction, kFunction, true, kFunction, true, false, false, -1, false, false},
    {D_ST, D_ST | D_NR, false, D_ST | D_NR, false, false, false, 15, true, false},
    {kSubBuilding, kSubBuilding, true, kSubBuilding, true, true, false, 18, true, false},
    {kLocalityBits, kLocalityBits, false, kLocalityBits, false, false, false, -1, false, true},
    {D_NR, D_NR, true, D_NR | kSubBuilding, false, false, false, 16, false, false},
    {R_ORG, R_ORG, true, R_ORG, true, false, true, 20, true, false},
    {C_PC, C_PC, true, C_PC, true, false, true, 8, true, false},
    {kProvinceBits, kProvinceBits, false, kProvinceBits, false, false, true, -1, false, true},
    {kResidue, kResidue, true, kResidue, true, false, true, -1, false, false},
};

bool PassesMask(ElementHintMask mask, bool within, ElementHintMask hints) {
  if ((hints & ~mask) != 0) return false;
  return !within || hints != 0;
}

// Reads the joined entry in place (a copy of the entry costs more than the
// whole test).
bool IsDigitsOnly(const TokenRange& range) {
  Tokenizer* store = range.GetTokenizer();
  if (range.GetCount() == 0 || store == nullptr) return false;
  return store->GetJoinedEntry(range.GetStart(), range.GetCount() - 1).digitsOnly != 0;
}

// Finds the exact id in the list; -1 when it is not listed before the 0.
std::int32_t FindListed(const std::int32_t* list, std::int64_t id, std::int32_t from) {
  for (std::int32_t i = from; i < kRuleIdListPlaces && list[i] != 0; ++i) {
    if (list[i] == id) return i;
  }
  return -1;
}

// Leaves the grammar on every way out of a driver.
class GrammarEntry {
 public:
  GrammarEntry(GeneralParser& parser, std::int32_t g, const TokenRange& range)
      : m_parser(parser), m_g(g), m_entered(parser.EnterGrammar(g, range)) {}
  ~GrammarEntry() {
    if (m_entered) m_parser.LeaveGrammar(m_g);
  }
  GrammarEntry(const GrammarEntry&) = delete;
  GrammarEntry& operator=(const GrammarEntry&) = delete;
  bool Entered() const { return m_entered; }

 private:
  GeneralParser& m_parser;
  std::int32_t m_g;
  bool m_entered;
};

// Runs the recognise function of the rule with the rule marked busy at the
// current level; refuses when no level is left to mark.
bool RunRule(std::int32_t g, GeneralParser& parser, GrammarRunState& state,
             const GrammarRule& rule, std::int64_t id, TextSegment& segment) {
  const std::int32_t folded = FoldRuleId(id);
  const std::uint64_t level = state.busyLevel;
  if (rule.recognize == nullptr || !state.MarkBusy(g, folded, level)) return false;
  struct Busy {
    GrammarRunState& state;
    std::int32_t g, folded;
    std::uint64_t level;
    ~Busy() {
      --state.busyLevel;
      state.ClearBusy(g, folded, level);
    }
  } busy{state, g, folded, level};
  ++state.busyLevel;
  return rule.recognize(segment, parser.GetWorkspace(), parser, state, RulePassValue(id, rule));
}

// The steps of RuleApplicabilityTest on a shape, the pass gates first (a
// rule of the other pass needs no shape); kept inline, as the apply loop is
// the parse's innermost one.
[[gnu::always_inline]] inline bool MayRun(const GrammarRule& rule, std::int64_t id,
                                          const TextSegment& segment, std::uint32_t passFlags,
                                          RuleRangeShape& shape) {
  if (!PassesRulePassGates(rule, static_cast<std::uint32_t>(id), passFlags)) return false;
  shape.Refresh(segment);
  if (!shape.Passes(rule)) return false;
  Tokenizer* store = shape.GetStore();
  return store == nullptr || !store->CountRuleStep();
}

bool IsBusyOneLevelOut(const GrammarRunState& state, std::int32_t g, std::int64_t id) {
  return state.busyLevel > 0 && state.IsBusy(g, FoldRuleId(id), state.busyLevel - 1);
}

}  // namespace

bool IsRuleApplicable(const GrammarRule& rule, std::int64_t id, TextSegment& segment,
                      std::uint32_t passFlags) {
  return RuleApplicabilityTest(rule, static_cast<std::uint32_t>(id), segment, passFlags);
}

bool IsRuleApplicable(const GrammarRule& rule, std::int64_t id, const TextSegment& segment,
                      std::uint32_t passFlags, RuleRangeShape& shape) {
  return MayRun(rule, id, segment, passFlags, shape);
}

const SubGrammarTraits& GetSubGrammarTraits(std::int32_t g) {
  return kTraits[g >= 0 && g < kSubGrammarCount ? g : 0];
}

bool PassesOwnHintTest(std::int32_t g, bool forApply, ElementHintMask hints) {
  if (g < 0 || g >= kSubGrammarCount) return false;
  const SubGrammarTraits& t = kTraits[g];
  return forApply ? PassesMask(t.applyOwnMask, t.applyWithin, hints)
                  : PassesMask(t.tryOwnMask, t.tryWithin, hints);
}

bool TrySubGrammarRule(std::int32_t g, GeneralParser& parser, std::int32_t ruleId,
                       TokenRange& range, GrammarRunState& state, std::uint32_t& passFlags,
                       bool acceptAny) {
  if (g < 0 || g >= kSubGrammarCount || range.IsEmpty()) return false;
  const SubGrammarTraits& traits = kTraits[g];
  if (traits.refusesDigitsOnly && IsDigitsOnly(range)) return false;
  if (state.IsRefused(traits.refusalByte)) return false;
  if (traits.nestingLimitOnTry && parser.IsNestingLimitReached(g)) return false;
  GrammarEntry entry(parser, g, range);
  if (!entry.Entered()) return false;

  bool result = false;
  const std::int32_t position = FindListed(parser.GetRuleIdList(g), ruleId, 0);
  const GrammarRule* rule = parser.GetRuleTables().Find(g, ruleId);
  if (position >= 0 && !IsBusyOneLevelOut(state, g, ruleId) && rule != nullptr) {
    // The rule sees the range's bounds.
    TextSegment segment = TextSegment::ConstructFromRange(range);
    if (IsRuleApplicable(*rule, ruleId, segment, passFlags) &&
        RunRule(g, parser, state, *rule, ruleId, segment)) {
      result = true;
      state.recordedRuleIds.lists[RuleIdBlockOf(g)][position] = ruleId;
      range.CopyAttributes(segment);
      range.SetRuleId(FoldRuleId(ruleId));
    }
  }
  return acceptAny ? result : result && PassesOwnHintTest(g, false, range.GetHintMask());
}

bool ApplySubGrammar(std::int32_t g, GeneralParser& parser, TextSegment& segment,
                     GrammarRunState& state, std::uint32_t& passFlags, bool acceptAny) {
  if (g < 0 || g >= kSubGrammarCount || segment.IsEmpty()) return false;
  const SubGrammarTraits& traits = kTraits[g];
  if (traits.refusesDigitsOnly && IsDigitsOnly(segment)) return false;
  if (traits.refusalOnApply && state.IsRefused(traits.refusalByte)) return false;
  if (!traits.nestingLimitOnTry && parser.IsNestingLimitReached(g)) return false;
  GrammarEntry entry(parser, g, segment);
  if (!entry.Entered()) return false;

  const std::uint64_t depth = parser.GetGrammarDepth();
  const std::int32_t* list = parser.GetRuleIdList(g);
  // A result ends the search when it claims nothing but the grammar's own
  // element (the sub-building grammar: when its weight is at most 1).
  auto isFinal = [&](const TokenRange& r) {
    if (acceptAny) return true;
    return traits.applyStopsOnWeight ? r.GetWeight() <= 1
                                     : PassesOwnHintTest(g, true, r.GetHintMask());
  };

  bool storing = true;
  std::int32_t from = 0;
  const GrammarMemoRecord memo = segment.LookupGrammarMemo(g, passFlags, depth);
  if (memo.valid != 0 && parser.GetPassNumber() != GeneralParser::kPassAfterRulePasses) {
    bool usable = acceptAny || memo.success == 0;
    if (!usable) {
      usable = traits.applyStopsOnWeight ? memo.weight <= 1
                                         : PassesOwnHintTest(g, true, memo.hints);
    }
    if (usable) {
      if (memo.success == 0) return false;
      const auto memoId = static_cast<std::int64_t>(memo.ruleId);
      if (state.busyLevel == 0 || !IsBusyOneLevelOut(state, g, memoId)) {
        segment.ApplyMemoRecord(memo);
        return true;
      }
      // Written by a run of that very rule further out: go on after it.
      const std::int32_t position = FindListed(list, memoId, 0);
      if (position < 0) return false;
      from = position + 1;
      storing = false;
    }
  }

  if (g == LocalityGrammar && state.allRulesFlag == 1) {
    const LevelPrePass outcome = RunLocalityLevelPrePass(parser, segment, state, passFlags, depth);
    if (outcome == LevelPrePass::kRefused) return false;
    if (outcome == LevelPrePass::kChosen) return true;
  }

  const std::int32_t block = RuleIdBlockOf(g);
  const GrammarRuleTables& tables = parser.GetRuleTables();
  TextSegment work(segment);
  work.PinBounds();
  RuleRangeShape shape;
  // Only a rule run moves the work segment off its bounds: after the first
  // place it needs bringing back only after a run.
  bool atBounds = false;
  for (std::int32_t i = from; i < kRuleIdListPlaces && list[i] != 0; ++i) {
    const std::int32_t id = list[i];
    if (state.allRulesFlag == 0 && state.recordedRuleIds.lists[block][i] != id) continue;
    const GrammarRule* rule = tables.Find(g, id);
    if (rule != nullptr && MayRun(*rule, id, work, passFlags, shape)) {
      const ElementHintMask before = work.GetHintMask();
      if (RunRule(g, parser, state, *rule, id, work)) {
        if (IsBusyOneLevelOut(state, g, id)) {
          // The rule succeeded inside its own run: that answer is not kept.
          work.SetHintMask(before);
          work.ResetScore();
          storing = false;
        } else {
          state.recordedRuleIds.lists[block][i] = id;
          segment.CopyAttributes(work);
          if (storing) {
            segment.RecordGrammarSuccess(g, passFlags, id, depth, RulePassValue(id, *rule));
          }
          if (isFinal(segment)) return true;
          work.SetHintMask(before);
        }
      }
      atBounds = false;
    }
    if (!atBounds) work.ExpandToBounds();
    atBounds = true;
  }
  if (storing) segment.RecordGrammarFailure(g, passFlags, depth);
  return false;
}

}  // namespace QV
