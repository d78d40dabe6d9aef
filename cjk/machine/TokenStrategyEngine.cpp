// The token strategy engine: pattern lists and the commands on token
// combinations.

#include "cjk/machine/TokenStrategyEngine.h"

#include <memory>
#include <new>

#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseContext.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/TokenPredicates.h"

namespace QV {
namespace {

// Events go both ways through record.nextEvent: commands write the outcome there, and some read it
// first. GetTokenCombination takes SUCCESS as "load a new table", and CheckClass wants TOKEN_FOUND
// before it accepts an ordinary element.
constexpr StrategyEventId kTokenFound = 2;
constexpr StrategyEventId kTokenNotFound = 3;
constexpr StrategyEventId kSkip = 4;
constexpr StrategyEventId kTokenError = 6;
constexpr StrategyEventId kNextLine = 10;
constexpr StrategyEventId kSuccess = 12;
constexpr StrategyEventId kEndStrategy = 14;

// The record's tokens: the active list while its use-active flag is set.
ParseItemList& Tokens(MachineRecord& record) {
  // ScanTokens raises this flag only while the scanner steps, so the same helpers work on the
  // active list during a scan and on the full list in the evaluation after it.
  return record.reference != 0 ? record.parseItems->GetActive() : *record.parseItems;
}

// Runs `matcher` over the record's tokens from `start`, wanting the line's
// tokens; releases the matcher.
bool RunMatcher(ZBRL::Allocator* work, MachineRecord& record, PredicateHandle matcher,
                std::int32_t start) {
  // The handle arrives without Share and has no destructor, so this function takes over the
  // caller's use and must release it on both the normal and the throwing path. Callers must not
  // release it again.
  const ParseItemList& tokens = Tokens(record);
  EvaluationState state(&tokens, work);
  state.position = start;
  // Run resets the state to startPosition, so setting position alone would make the search begin
  // at 0.
  state.startPosition = start;
  // A negative line index would lift the restriction and accept tokens of any line.
  state.wantedGroup = record.lineIndex;
  bool found;
  try {
    found = PredicateRunner(&tokens, state).Run(*matcher.node);
  } catch (...) {
    matcher.Release();
    throw;
  }
  matcher.Release();
  return found;
}

}  // namespace

// Lists, groups and the default group live on `allocator`; matchers and the scanner use
// `workAllocator`. The evaluation machine and the context are borrowed and not freed here.
TokenStrategyEngine::TokenStrategyEngine(ZBRL::Allocator* allocator,
                                         ZBRL::Allocator* workAllocator,
                                         StrategyMachine* evaluation, ParseContext* context,
                                         std::int32_t country)
    : m_allocator(allocator),
      m_workAllocator(workAllocator),
      m_country(country),
      m_listA(allocator, 1),
      m_listB(allocator, 1),
      m_permutations(allocator),
      m_source(allocator, workAllocator, evaluation),
      m_evaluation(evaluation),
      m_context(context),
      m_defaultGroup(allocator),
      m_scanner(workAllocator) {}

TokenStrategyEngine::~TokenStrategyEngine() {
  DestroyList(m_listB, m_shared[1] != 0);
  DestroyList(m_listA, m_shared[0] != 0);
}

void TokenStrategyEngine::DestroyList(GroupList& list, bool shared) {
  // For a shared list the loop does not run at all: the groups belong to the source engine, and
  // only this engine's pointers to them are dropped.
  for (std::uint64_t i = list.Count(); i > 0 && !shared; --i) {
    PatternGroup* group = list[i - 1];
    std::destroy_at(group);
    m_allocator->Free(group, sizeof(PatternGroup));
  }
  list.Clear();
  list.ReleaseStorage();
}

// Copies only the group pointers, so both engines then read the same tables. Pin the source's
// trees first, because copies made later by OwnList share them.
bool TokenStrategyEngine::UseSharedPatternLists(const TokenStrategyEngine& source) {
  if (m_listA.Count() != 0 || m_listB.Count() != 0) return false;
  for (std::int32_t which = 0; which < 2; ++which) {
    const GroupList& from = source.List(which);
    GroupList& to = List(which);
    to.Reserve(from.Count());
    for (std::uint64_t g = 0; g < from.Count(); ++g) {
      PatternGroup* group = from[g];
      to.Append(&group);
    }
    m_shared[which] = 1;
    // With the flag taken over, PreparePatternGroups returns at once for a list the source has
    // already prepared and does not build into the shared tables.
    m_prepared[which] = source.m_prepared[which];
  }
  m_selected = source.m_selected;
  return true;
}

void TokenStrategyEngine::PinPatternTrees() {
  for (std::int32_t which = 0; which < 2; ++which) {
    GroupList& list = List(which);
    for (std::uint64_t g = 0; g < list.Count(); ++g) {
      PatternGroup& group = *list[g];
      for (std::uint64_t j = 0; j < group.GetCount(); ++j) {
        group.At(static_cast<std::uint32_t>(j)).PinPatternTree();
      }
    }
  }
}

// Copy on first change: the complete copy is built in a local list before the shared one is
// touched, so a failed allocation leaves the engine still reading the shared groups. The prepared
// flag stays as it was.
void TokenStrategyEngine::OwnList(std::int32_t which) {
  const std::int32_t index = which == 0 ? 0 : 1;
  if (m_shared[index] == 0) return;
  GroupList& list = List(index);
  GroupList own(m_allocator, 1);
  try {
    own.Reserve(list.Count());
    for (std::uint64_t g = 0; g < list.Count(); ++g) {
      void* storage = ZBRL::Allocate(m_allocator, sizeof(PatternGroup));
      PatternGroup* copy;
      try {
        // The copies share the pinned trees of the shared tables.
        copy = new (storage) PatternGroup(m_allocator, *list[g]);
      } catch (...) {
        m_allocator->Free(storage, sizeof(PatternGroup));
        throw;
      }
      own.Append(&copy);
    }
  } catch (...) {
    // Destroys the groups copied so far; they are this engine's own although the list being
    // replaced is shared.
    DestroyList(own, false);
    throw;
  }
  // Drops pointers only; the shared groups stay alive in the source engine.
  list.Clear();
  for (std::uint64_t g = 0; g < own.Count(); ++g) {
    PatternGroup* group = own[g];
    list.Append(&group);
  }
  // The groups now belong to `list`, so the local list is emptied without destroying them.
  own.Clear();
  own.ReleaseStorage();
  m_shared[index] = 0;
}

void TokenStrategyEngine::Reset() {
  m_scanner.Reset(true);
  m_source.Reset();
}

void TokenStrategyEngine::BeginPatternGroup() {
  OwnList(m_selected);
  GroupList& list = List(m_selected);
  // Room is made before the group exists, so that a failure to grow the list cannot strand a
  // constructed group.
  list.Reserve(list.Count() + 1);
  void* storage = ZBRL::Allocate(m_allocator, sizeof(PatternGroup));
  PatternGroup* group;
  try {
    group = new (storage) PatternGroup(m_allocator);
  } catch (...) {
    m_allocator->Free(storage, sizeof(PatternGroup));
    throw;
  }
  list.Append(&group);
}

// The caller may write through the reference, hence the copy of a shared list first. The default
// group stands outside both lists: PreparePatternGroups does not reach it and GroupCount does not
// count it.
PatternGroup& TokenStrategyEngine::CurrentPatternGroup() {
  OwnList(m_selected);
  GroupList& list = List(m_selected);
  return list.Count() == 0 ? m_defaultGroup : *list[list.Count() - 1];
}

void TokenStrategyEngine::PreparePatternGroups() {
  const std::int32_t which = m_selected == 0 ? 0 : 1;
  // Begin all groups and append all tables before the first call; whatever is added later is not
  // prepared by another call.
  if (m_prepared[which] != 0) return;
  GroupList& list = List(m_selected);
  for (std::uint64_t g = 0; g < list.Count(); ++g) {
    PatternGroup& group = *list[g];
    const std::uint64_t n = group.GetCount();
    for (std::uint64_t j = 0; j < n; ++j) {
      // Each table is told the size of its group and its own index: a group of three tables gets
      // (3, 0), (3, 1) and (3, 2).
      group.At(static_cast<std::uint32_t>(j)).BuildPatternTree(n, j);
    }
  }
  m_prepared[which] = 1;
}

// With groups of 2 and 3 tables, a line count of 3 gives the second group and 5 the default one; a
// negative count matches none. The result may be a shared group, so a caller that changes it must
// call OwnList first.
PatternGroup& TokenStrategyEngine::GroupForLineCount(std::int32_t lineCount) {
  GroupList& list = List(m_selected);
  for (std::uint64_t g = 0; g < list.Count(); ++g) {
    if (lineCount >= 0 && list[g]->GetCount() == static_cast<std::uint64_t>(lineCount)) {
      return *list[g];
    }
  }
  return m_defaultGroup;
}

std::int32_t TokenStrategyEngine::Execute(MachineRecord& record) {
  switch (record.commandId) {
    case 83:  // INIT_STATES_CMD
      m_scanner.Reset(true);
      record.nextEvent = kSuccess;
      return m_prepared[m_selected == 0 ? 0 : 1];
    case 85:
      return GetTokenCombination(record);
    case 86:
      return ScanTokens(record);
    case 79:
      return EvaluateScanToken(record);
    case 84:  // GENERATE_PERMUTATION_CMD
      // Next failing gives SKIP; a permutation that leaves the iterator finished gives
      // END_STRATEGY, any other SUCCESS.
      if (m_permutations.Next()) {
        record.nextEvent = m_permutations.Finished() ? kEndStrategy : kSuccess;
      } else {
        record.nextEvent = kSkip;
      }
      return 1;
    case 87: {  // SORT_TOKEN_CMD
      // Must come before the group is looked up, since it replaces the groups: a reference taken
      // earlier would still lead to the shared table.
      OwnList(m_selected);
      PatternGroup& group = GroupForLineCount(record.lineCount);
      if (record.lineIndex >= 0) {
        group.CountOrAdd(static_cast<std::uint32_t>(record.lineIndex), m_source.Current());
      }
      record.nextEvent = kNextLine;
      return 1;
    }
    case 88:  // STORE_TOKEN_CMD
      m_scanner.Reset(true);
      record.nextEvent =
          record.commandSelector == kNextLine && record.lineIndex == 0 ? kEndStrategy : kSuccess;
      return 1;
    default:
      return 1;
  }
}

std::int32_t TokenStrategyEngine::GetTokenCombination(MachineRecord& record) {
  PatternGroup& group = GroupForLineCount(record.lineCount);
  const std::int32_t line = record.lineIndex;
  // Every negative line is folded to the one index ~0u.
  ZBRL::IntHashMap& table =
      line >= 0 ? group.At(static_cast<std::uint32_t>(line)) : group.At(~0u);
  if (table.GetCount() == 0) {
    record.nextEvent = kTokenNotFound;
    return 0;
  }
  // SUCCESS starts the line's table from its beginning. Any other event, such as TOKEN_ERROR after
  // a rejected combination, goes on with the table already loaded while it has entries left.
  if (record.nextEvent == kSuccess) {
    m_scanner.LoadTable(table);
  } else if (!m_scanner.HasEntriesLeft()) {
    // Past the last entry: scanning again would alternate with this
    // command for ever.
    record.nextEvent = kTokenNotFound;
    return 0;
  }
  record.nextEvent = kSuccess;
  return 1;
}

// Steps until the first step that fails and answers 1 if at least one succeeded. The event is left
// as the steps set it.
std::int32_t TokenStrategyEngine::ScanTokens(MachineRecord& record) {
  record.reference = 1;
  m_scanner.Restart();
  bool any = false;
  while (m_scanner.Step(*this, record)) any = true;
  record.reference = 0;
  return any ? 1 : 0;
}

// A combination passes in two stages: its matcher must fit the line's tokens from position 0, then
// the check of each required element must agree. Failure at either stage removes the combination's
// tokens from the line, so the next attempt meets a changed list.
std::int32_t TokenStrategyEngine::EvaluateScanToken(MachineRecord& record) {
  m_scanner.EvaluationStep(record);
  const ZBRL::TokenClassList& c = m_scanner.CurrentCombination();
  bool passed = false;
  bool resetScanner = true;
  // A set stop flag skips the matching and so counts as a failure, with the same removal and
  // TOKEN_ERROR.
  if (record.stopFlag == 0) {
    // BuildCombinationMatcher needs at least one element, so an empty combination is matched as
    // plain REST.
    PredicateHandle matcher = c.Count() == 0
                                  ? MakeClassPredicate(m_workAllocator, TOKEN_CLASS_REST)
                                  : BuildCombinationMatcher(m_workAllocator, m_country, c);
    passed = RunMatcher(m_workAllocator, record, matcher, 0);
  }
  if (passed) {
    for (std::uint64_t i = 0; i < c.Count(); ++i) {
      const ZBRL::TokenClassEntry& e = c[i];
      if (e.tokenClass == TOKEN_CLASS_NONE || e.tokenClass == TOKEN_CLASS_REST) continue;
      // Flagged elements are joined with Or and may be absent from the match, so no check is
      // demanded for them here.
      if (e.suffixFlag != 0 || e.separateFlag != 0) continue;
      // DispatchCheck picks its check by commandId; the id of the running command is overwritten
      // and not put back.
      record.commandId = CheckCommandForClass(static_cast<std::int32_t>(e.tokenClass));
      if (!m_context->DispatchCheck(record)) {
        passed = false;
        // A failed check keeps the scanner as it stands, whereas a failed match resets it below.
        resetScanner = false;
        break;
      }
    }
  }
  if (passed) {
    m_scanner.Reset(false);
    record.nextEvent = kNextLine;
    return 1;
  }
  // Reads the combination from the scanner, so it has to run before the reset.
  RemoveCombinationTokens(record, record.lineIndex);
  if (resetScanner) m_scanner.Reset(false);
  record.nextEvent = kTokenError;
  record.SaveLineCounter();
  return 0;
}

void TokenStrategyEngine::RemoveClassTokensOfLine(MachineRecord& record, std::int32_t c,
                                                  std::int32_t line) {
  ParseItemList& tokens = Tokens(record);
  while (tokens.HasClass(c)) {
    std::int32_t found = -1;
    for (std::int32_t k = 0; k < tokens.IndexCount(c); ++k) {
      const std::int32_t p = tokens.IndexAt(c, k);
      if (tokens.TokenAt(p).GetMatchInfo().group == line) {
        found = p;
        break;
      }
    }
    if (found < 0) return;
    tokens.RemoveAt(found);
  }
}

void TokenStrategyEngine::RemoveCombinationTokens(MachineRecord& record, std::int32_t line) {
  const ZBRL::TokenClassList& c = m_scanner.CurrentCombination();
  if (c.Count() == 0) return;
  if (c.Count() == 1 && c[0].tokenClass == TOKEN_CLASS_REST) {
    const ParseItemList& tokens = Tokens(record);
    // A lone REST is left in place when the list's last token stands on this line.
    if (tokens.TokenAt(tokens.Count() - 1).GetMatchInfo().group == line) return;
    RemoveClassTokensOfLine(record, TOKEN_CLASS_REST, line);
    return;
  }
  for (std::uint64_t i = c.Count(); i > 0; --i) {
    const std::int32_t k = static_cast<std::int32_t>(c[i - 1].tokenClass);
    // An element takes its related classes with it. Classes named by two elements, such as NR1 and
    // DEPST for STREET and HNO, do no harm: the second removal finds nothing.
    auto remove = [&](std::initializer_list<std::int32_t> classes) {
      for (std::int32_t x : classes) RemoveClassTokensOfLine(record, x, line);
    };
    switch (k) {
      case TOKEN_CLASS_PV:
        remove({TOKEN_CLASS_PV, TOKEN_CLASS_PV2});
        break;
      case TOKEN_CLASS_STREET:
        remove({TOKEN_CLASS_NR1, TOKEN_CLASS_DEPST, TOKEN_CLASS_STREET});
        if (m_country == 93) remove({TOKEN_CLASS_HNO});
        break;
      case TOKEN_CLASS_HNO:
        remove({TOKEN_CLASS_NR4, TOKEN_CLASS_NR3, TOKEN_CLASS_NR2, TOKEN_CLASS_NR1,
                TOKEN_CLASS_HNO, TOKEN_CLASS_DEPST});
        break;
      case TOKEN_CLASS_BLDG:
        remove({TOKEN_CLASS_BLDG, TOKEN_CLASS_BLDG2, TOKEN_CLASS_BLDG3, TOKEN_CLASS_BLDG4,
                TOKEN_CLASS_BLDG5});
        break;
      case TOKEN_CLASS_SBLDG:
        remove({TOKEN_CLASS_BLDG, TOKEN_CLASS_SBLDG, TOKEN_CLASS_SBLDG2, TOKEN_CLASS_SBLDG_DESC,
                TOKEN_CLASS_SBNR1, TOKEN_CLASS_SBNR2});
        break;
      default:
        remove({k});
        break;
    }
  }
}

// The answer depends on the kind of element: REST is a negative test, a flagged class is decided
// by its check alone, and an unflagged class by a search of the tokens.
bool TokenStrategyEngine::CheckClass(std::int32_t c, std::uint8_t flagA, std::uint8_t flagB,
                                     MachineRecord& record, std::int32_t position) {
  const bool flagged = flagA != 0 || flagB != 0;
  if (!flagged && record.nextEvent != kTokenFound) return false;
  const ParseItemList& tokens = Tokens(record);
  if (c != TOKEN_CLASS_REST && !flagged && position >= tokens.Count()) return false;
  if (c == TOKEN_CLASS_REST) {
    // Inverted: true when the REST matcher finds nothing from `position` on. If it matches at 5
    // and `position` is 3, the element fails.
    return !RunMatcher(m_workAllocator, record,
                       BuildClassMatcher(m_workAllocator, m_country, c, 0, 0), position);
  }
  if (flagged) {
    if (record.nextEvent != kTokenFound) return false;
    record.commandId = CheckCommandForClass(c);
    return m_context->DispatchCheck(record);
  }
  // Searches the whole line from 0; for an unflagged class `position` serves only for the
  // end-of-list test above.
  return RunMatcher(m_workAllocator, record, BuildClassMatcher(m_workAllocator, m_country, c, 0, 0),
                    0);
}

}  // namespace QV
