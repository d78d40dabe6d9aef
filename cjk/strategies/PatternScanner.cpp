// The pattern scanner while it finds nothing, and the check commands of the
// token classes.

#include "cjk/strategies/PatternScanner.h"

#include "cjk/framework/EmptyKeyTreeNode.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/machine/TokenStrategyEngine.h"

namespace QV {

// Walks the class tree of a pattern table against a line's tokens and collects the path it ends on
// as the combination found. Step runs one state handler per call: a node is scanned through the
// engine's CombinationSource, verified by the engine's class check, and then the walk descends or
// takes an alternative. The handlers share m_scan, which holds the cursor, the next step, the
// flags and one result slot per node number, while the line position and the last event live in
// the MachineRecord. A table must be loaded before stepping, and CollectPath reads the slots once
// the walk has ended. The two switches map a token class to its check and scan command ids.
std::int32_t CheckCommandForClass(std::int32_t c) {
  switch (c) {
    case TOKEN_CLASS_CNTR: return 37;
    case TOKEN_CLASS_PC: return 38;
    case TOKEN_CLASS_PV: return 39;
    case TOKEN_CLASS_LO: return 41;
    case TOKEN_CLASS_DLO: return 42;
    case TOKEN_CLASS_DDLO: return 43;
    case TOKEN_CLASS_STREET: return 44;
    case TOKEN_CLASS_DEPST: case TOKEN_CLASS_HNO: case TOKEN_CLASS_NR1: case TOKEN_CLASS_NR2:
    case TOKEN_CLASS_NR3: return 45;
    case TOKEN_CLASS_BLDG: return 46;
    case TOKEN_CLASS_SBLDG: return 47;
    case TOKEN_CLASS_DEL_SERVICE: case TOKEN_CLASS_POBOX_DESC: case TOKEN_CLASS_POBOX_NO:
      return 48;
    case TOKEN_CLASS_CMP: return 49;
    case TOKEN_CLASS_CONTACT: return 50;
    // REST has no case of its own and is checked by this command too.
    default: return 77;
  }
}

std::int32_t ScanCommandForClass(std::int32_t c) {
  switch (c) {
    case TOKEN_CLASS_TRASH: case TOKEN_CLASS_ZIP: case TOKEN_CLASS_CITY: case TOKEN_CLASS_REST:
      return 30;
    case TOKEN_CLASS_CNTR: return 17;
    case TOKEN_CLASS_PC: return 18;
    case TOKEN_CLASS_PV: case TOKEN_CLASS_PV2: case TOKEN_CLASS_PV3: return 19;
    case TOKEN_CLASS_LO: return 20;
    case TOKEN_CLASS_DLO: case TOKEN_CLASS_DDLO_DESC: return 21;
    case TOKEN_CLASS_DDLO: return 22;
    case TOKEN_CLASS_STREET: return 23;
    case TOKEN_CLASS_DEPST: case TOKEN_CLASS_DEPST2: case TOKEN_CLASS_DEPST3: case TOKEN_CLASS_HNO:
    case TOKEN_CLASS_NR1: case TOKEN_CLASS_NR2: case TOKEN_CLASS_NR3: case TOKEN_CLASS_NR4:
      return 24;
    case TOKEN_CLASS_BLDG: case TOKEN_CLASS_BLDG2: case TOKEN_CLASS_BLDG3: case TOKEN_CLASS_BLDG4:
      return 25;
    case TOKEN_CLASS_SBLDG: case TOKEN_CLASS_SBLDG2: return 26;
    case TOKEN_CLASS_DEL_SERVICE: case TOKEN_CLASS_POBOX_DESC: case TOKEN_CLASS_POBOX_NO:
      return 27;
    case TOKEN_CLASS_CMP: return 28;
    case TOKEN_CLASS_CONTACT: return 29;
    case TOKEN_CLASS_LINE: return 16;
    default: return 4;  // no scan command
  }
}

// ---- PatternScanner ----

namespace {

// Values of record.nextEvent, which carries the outcome of a scan or check from one step to the
// next.
constexpr StrategyEventId kTokenFound = 2;
constexpr StrategyEventId kTokenNotFound = 3;
constexpr StrategyEventId kTokenError = 6;
constexpr StrategyEventId kUntilStopped = 89;

// The list the scans of the walk store into.
ParseItemList* Target(MachineRecord& record) {
  // Step tests for this null before it calls a handler, so the handlers dereference the result
  // directly.
  if (record.parseItems == nullptr) return nullptr;
  return record.reference != 0 ? &record.parseItems->GetActive() : record.parseItems;
}

// The first item of the current combination; only a referenced list keeps
// one (the checks read it there).
void SetScanStart(ParseItemList& target, std::int32_t start) {
  if (target.IsReferenced()) target.SetStartPosition(start);
}

// Holds a counted node handle for one scope.
struct HeldNode {
  // Takes over the count of the handle it is given and gives it back at scope end, also on an
  // exception. Copying is deleted because two holders would release one count twice. Test IsNode
  // before using the arrow where the cursor may be empty.
  explicit HeldNode(NodeHandle h) : handle(h) {}
  ~HeldNode() { handle.Release(); }
  HeldNode(const HeldNode&) = delete;
  HeldNode& operator=(const HeldNode&) = delete;
  EmptyKeyTreeNode* operator->() const { return handle.object; }
  bool IsNode() const { return handle.object != nullptr; }
  NodeHandle handle;
};

// Has no null test, so check the slot before using the arrow.
struct HeldRecord {
  explicit HeldRecord(MatchRecordHandle h) : handle(h) {}
  ~HeldRecord() { handle.Release(); }
  HeldRecord(const HeldRecord&) = delete;
  HeldRecord& operator=(const HeldRecord&) = delete;
  MatchRecord* operator->() const { return handle.record; }
  MatchRecordHandle handle;
};

}  // namespace

PatternScanner::PatternScanner(ZBRL::Allocator* workAllocator)
    : m_allocator(workAllocator),
      m_scan(workAllocator, nullptr, nullptr),
      m_combination(workAllocator, 1) {}

// Neither form changes m_nodeBound, so the step budget stays that of the table loaded last.
void PatternScanner::Reset(bool full) {
  m_combination.Clear();
  if (full) {
    m_combination.ReleaseStorage();
    m_scan.ClearItems(true);
  }
}

void PatternScanner::LoadTable(const ZBRL::IntHashMap& table) {
  NodeHandle root = table.GetRoot();
  m_scan.SetTree(root);
  root.Release();
  // An upper bound of the tree's nodes: the root and one node per class of
  // every pattern (of every suffix of a flag-A pattern).
  std::uint64_t nodes = 1;
  for (std::uint32_t i = 0; i < table.GetCount(); ++i) {
    const EmptyTokenPattern& p = table.GetPattern(i);
    const std::uint64_t n = p.GetLength();
    nodes += p.GetFlagA() != 0 ? n * (n + 1) / 2 : n;
  }
  // For a plain pattern of three classes and a flag-A pattern of four, the bound is 1 + 3 + 10 =
  // 14 and the budget 58 steps. The cap keeps 4 * m_nodeBound + 2 within 32 bits.
  m_nodeBound = nodes > 0x3FFFFFF ? 0x3FFFFFFu : static_cast<std::uint32_t>(nodes);
  m_combination.Clear();
}

// Makes the same test as StepStart, so false means that a walk started now would finish at once.
// m_scan.depth is the current node's number, not its level in the tree.
bool PatternScanner::HasEntriesLeft() const {
  HeldNode node(Current());
  return node.IsNode() && (node->HasChildByNumber(m_scan.depth + 1) || node->HasPayload());
}

bool PatternScanner::Step(TokenStrategyEngine& engine, MachineRecord& record) {
  if (m_scan.step > 4) return false;
  if (m_scan.step == 0) m_steps = 0;
  // The budget belongs to one walk, as the count restarts at step 0. With a bound of 4 the budget
  // is 18, and the nineteenth call ends the walk. A record without parse items ends it too, but is
  // not counted in m_budgetStops.
  if (++m_steps > StepBudget() || Target(record) == nullptr) {
    m_scan.step = 5;
    if (m_steps > StepBudget()) ++m_budgetStops;
    return false;
  }
  switch (m_scan.step) {
    case 0: StepStart(record); break;
    case 1: StepScan(engine, record); break;
    case 2: StepVerify(engine, record); break;
    case 3: StepDescend(record); break;
    default: StepAlternative(record); break;
  }
  return true;
}

void PatternScanner::StepStart(MachineRecord& record) {
  FoundA() = false;
  FoundB() = false;
  Pending() = false;
  HeldNode node(Current());
  // The cursor is not moved here, so the walk goes on from wherever it stands. The child is
  // preferred, so a longer path is tried before the alternative.
  if (node.IsNode() && node->HasChildByNumber(m_scan.depth + 1)) {
    m_scan.step = 3;
  } else if (node.IsNode() && node->HasPayload()) {
    m_scan.step = 4;
  } else {
    // Nothing left to scan on this line's tree.
    record.nextEvent = kTokenNotFound;
    m_scan.step = 5;
  }
}

// Leaves the node's result either in the target list and the record, when a scan was run, or in
// the node's slot, when an earlier result was reused. In both cases StepVerify comes next.
void PatternScanner::StepScan(TokenStrategyEngine& engine, MachineRecord& record) {
  ParseItemList& target = *Target(record);
  HeldNode node(Current());
  const std::int32_t c = node->GetKey();
  const std::int32_t number = node->GetNumber();
  const std::int32_t previousCount = m_scan.itemValue;
  // The count before the scan is the index of the first item the scan will add; together with the
  // position saved below, it lets StepVerify tell this scan's items apart and undo its advance.
  m_scan.itemValue = target.Count();
  m_scan.lastValue = record.Position;
  const std::int32_t found = m_scan.slots.FindSlotByKeys(c, record.Position);
  m_scan.step = 2;
  if (found == 0) {
    CombinationSource& source = engine.Source();
    // The source's current records are replaced by this node's class and flags, since
    // BuildScanState takes its commands from them.
    ZBRL::SetSingleClassEntry(source.Current(), c, node->GetFlags());
    source.BuildScanState();
    record.commandSelector = kUntilStopped;
    record.stopFlag = 0;
    source.RunScanState(record);
    return;
  }
  if (found != number && !m_scan.slots.CopyTo(found, number)) {
    // The node's own slot holds a record of an earlier walk: the result
    // found replaces it, so that the walk goes on.
    HeldRecord from(RecordOf(found));
    ZBRL::Allocator* allocator = m_allocator;
    MatchRecordHandle made = MatchRecordHandle::Make(allocator, [&](void* storage) {
      return new (storage) MatchRecord(allocator, number, *from.handle.record);
    });
    // The count held here is released whether or not SetAt throws.
    try {
      m_scan.slots.SetAt(number, made);
    } catch (...) {
      made.Release();
      throw;
    }
    made.Release();
  }
  HeldRecord copy(RecordOf(number));
  if (copy->GetFlag() == 0) {
    record.nextEvent = kTokenNotFound;
  } else {
    record.nextEvent = kTokenFound;
    if (Pending() || previousCount == 0) {
      SetScanStart(target, previousCount);
      Pending() = false;
    }
    ZBRL::IntArray& items = copy->Items();
    // Reused items are appended again so that they stand at the end of the list, as a fresh scan
    // would leave them, and the record is pointed at the copies: items 2 and 3 on a list of five
    // become 5 and 6. The base must be read before the first append.
    const std::int32_t base = target.Count();
    for (std::uint64_t k = 0; k < items.Count(); ++k) {
      target.Append(target.GetHandle(items[k]));
      items[k] = base + static_cast<std::int32_t>(k);
    }
  }
  record.PreviousPosition = record.Position;
  // Moves on to where the reused scan had ended, just as running it would have done.
  record.Position = copy->GetThirdValue();
}

void PatternScanner::RecordSuccess(std::int32_t number, std::int32_t c, MachineRecord& record) {
  const ParseItemList& target = *Target(record);
  HeldRecord made(m_scan.slots.AddNew(number, c, 1));
  const std::int32_t bound = target.Count() > 0 ? target.Count() - 1 : 0;
  // Records the items this scan added: with m_scan.itemValue 2 and five items in the list, these
  // are 2, 3 and 4.
  for (std::int32_t i = m_scan.itemValue; i >= 0 && i <= bound; ++i) made->Items().Append(&i);
  // The second key is the position before the scan and the third value the one after it. StepScan
  // looks results up by class and starting position, and continues from the third value.
  made->SetSecondKey(m_scan.lastValue);
  made->SetThirdValue(record.Position);
}

// Has three outcomes: the class is confirmed and the walk descends; REST fails its check although
// text was found; or the node failed, and the flags decide between descending and the alternative.
void PatternScanner::StepVerify(TokenStrategyEngine& engine, MachineRecord& record) {
  HeldNode node(Current());
  const std::int32_t c = node->GetKey();
  const std::int32_t number = node->GetNumber();
  const bool flagA = node->GetFlagA() != 0;
  const bool flagB = node->GetFlagB() != 0;
  // An earlier node asked for a new start of the combination, so it begins at this scan's first
  // item, unless nothing was found.
  if (Pending()) {
    if (record.NothingFound == 0) SetScanStart(*Target(record), m_scan.itemValue);
    Pending() = false;
  }
  const bool ok = engine.CheckClass(c, node->GetFlagA(), node->GetFlagB(), record, m_scan.itemValue);
  if (ok) {
    // A reused result already fills the slot and must not be recorded twice.
    if (!m_scan.slots.SlotHasRecord(number)) RecordSuccess(number, c, record);
    if (!FoundA() && c == TOKEN_CLASS_REST) Pending() = true;
    // The first confirmed flag-A node moves the start to its own first item, so items before it
    // fall out of the combination. A node with both flags sets only FoundA on this pass.
    if (flagA && !FoundA()) {
      SetScanStart(*Target(record), m_scan.itemValue);
      FoundA() = true;
    } else if (flagB && !FoundB()) {
      FoundB() = true;
    }
    m_scan.step = 3;
    return;
  }
  if (record.nextEvent == kTokenFound && c == TOKEN_CLASS_REST) {
    // The rest scanner found text that remains.
    if (!m_scan.slots.SlotHasRecord(number)) RecordSuccess(number, c, record);
    if (!FoundA()) Pending() = true;
    m_scan.step = FoundA() ? 3 : 4;
    return;
  }
  // The failure is kept with its class and position, so a later lookup can answer "not found"
  // without another scan.
  if (!m_scan.slots.SlotHasKey(number, c)) {
    HeldRecord failed(m_scan.slots.AddNew(number, c, 0));
    failed->SetSecondKey(m_scan.lastValue);
    failed->SetThirdValue(record.Position);
  } else {
    HeldRecord failed(RecordOf(number));
    failed->SetFlag(0);
    failed->SetSecondKey(m_scan.lastValue);
    failed->SetThirdValue(record.Position);
  }
  const bool refused = record.nextEvent == kTokenError || record.NothingFound != 0;
  if (!FoundA() && refused) Pending() = true;
  // A refused flag-B node always goes to its alternative. If a flag-B node was confirmed before,
  // the position first returns to where this scan began, so the alternative sees the same text.
  if (flagB && refused) {
    m_scan.step = 4;
    if (FoundB()) {
      record.PreviousPosition = record.Position;
      record.Position = m_scan.lastValue;
    }
    FoundB() = false;
    return;
  }
  // Once a flag-A node is confirmed, a failed node no longer stops the descent; the walk passes
  // over it to its child.
  if (FoundA()) {
    if (flagA && record.nextEvent == kTokenError) {
      record.PreviousPosition = record.Position;
      record.Position = m_scan.lastValue;
    }
    m_scan.step = 3;
  } else {
    m_scan.step = FoundB() ? 3 : 4;
  }
}

void PatternScanner::StepDescend(MachineRecord& record) {
  HeldNode node(Current());
  const std::int32_t next = m_scan.depth + 1;
  if (node.IsNode() && node->HasChildByNumber(next)) {
    m_scan.depth = next;
    // Only the cursor's move is wanted, so the returned handle is released at once.
    m_scan.cursor.Descend(next).Release();
    m_scan.step = 1;
    return;
  }
  // At the end of a path, a confirmed flag node makes the walk a success even if the last node
  // failed; otherwise the event of the last step stands.
  if (FoundA() || FoundB()) record.nextEvent = kTokenFound;
  m_scan.step = 5;
}

void PatternScanner::StepAlternative(MachineRecord& record) {
  {
    HeldNode node(Current());
    if (!node.IsNode() || !node->HasPayload()) {
      m_scan.step = 5;
      return;
    }
  }
  record.nextEvent = kTokenNotFound;
  // This moves the cursor, so m_scan.depth must be set to the new node's number for the later
  // child lookups.
  HeldNode alternative(m_scan.cursor.FollowPayload());
  const std::int32_t number = alternative->GetNumber();
  const std::int32_t c = alternative->GetKey();
  m_scan.depth = number;
  m_scan.step = 1;
  HeldNode parent(alternative->GetParent());
  const std::int32_t parentNumber = parent.IsNode() ? parent->GetNumber() : 0;
  const std::int32_t parentClass = parent.IsNode() ? parent->GetKey() : 0;
  HeldRecord parentRecord(RecordOf(parentNumber));
  // The slot test comes first because parentRecord may be empty. A branch is worth scanning only
  // if the path up to its parent was confirmed.
  if (m_scan.slots.SlotHasKey(parentNumber, parentClass) && parentRecord->GetFlag() != 0) {
    record.nextEvent = kTokenFound;
    HeldRecord own(RecordOf(number));
    if (m_scan.slots.SlotHasKey(number, c) && own->GetFlag() != 0) {
      m_scan.step = 4;  // this branch was confirmed already
    } else if (!FoundA() && !FoundB()) {
      record.PreviousPosition = record.Position;
      record.Position = parentRecord->GetThirdValue();
    }
    return;
  }
  if (parentNumber == 0) {
    // A branch under the root scans the line again from its start.
    if (!FoundA() && !FoundB()) {
      record.PreviousPosition = record.Position;
      record.Position = record.lineStart;
    }
  } else {
    // The parent was not confirmed, so this branch cannot match either; the next step tries its
    // alternative.
    m_scan.step = 4;
  }
}

void PatternScanner::CollectPath(MachineRecord& record) {
  m_combination.Clear();
  m_combination.ReleaseStorage();
  m_scan.slots.ClearClasses();
  ZBRL::TokenClassList reversed(m_allocator, 1);
  ZBRL::IntArray numbers(m_allocator, 1);
  {
    NodeHandle node = Current();
    // Climbs from the last node to the root, which has no parent and is left out. This handle is
    // reassigned in the loop, so it is released by hand, also when an append throws.
    while (node.object != nullptr && node.object->HasParent()) {
      const std::uint8_t* flags = node.object->GetFlags();
      const ZBRL::TokenClassEntry entry{static_cast<std::uint32_t>(node.object->GetKey()), flags[0],
                                        flags[1]};
      const std::int32_t number = node.object->GetNumber();
      try {
        reversed.Append(&entry);
        numbers.Append(&number);
      } catch (...) {
        node.Release();
        throw;
      }
      NodeHandle parent = node.object->GetParent();
      node.Release();
      node = parent;
    }
    node.Release();
  }
  // The climb gave the path backwards; counting down from Count() and reading i - 1 keeps the
  // unsigned index from passing below zero.
  for (std::uint64_t i = reversed.Count(); i > 0; --i) m_combination.Append(&reversed[i - 1]);

  record.reference = 1;
  ParseItemList* main = record.parseItems;
  ParseItemList* active = main != nullptr ? &main->GetActive() : nullptr;
  // Leaves the record on the main list, so Target no longer returns the active one afterwards.
  record.reference = 0;
  if (main == nullptr) return;
  // Goes from root to leaf, so tokens reach the main list in path order. Nodes without a record or
  // with a failed one add nothing.
  for (std::uint64_t i = numbers.Count(); i > 0; --i) {
    const std::int32_t number = numbers[i - 1];
    if (!m_scan.slots.SlotHasRecord(number)) continue;
    HeldRecord r(RecordOf(number));
    if (r->GetFlag() == 0) continue;
    const ZBRL::IntArray& items = r->Items();
    if (items.Count() != 0) m_scan.slots.MarkClass(r->GetKey());
    // Tokens scanned into a referred-to list are copied into the main one;
    // a list without one already holds them.
    if (active == main) continue;
    for (std::uint64_t k = 0; k < items.Count(); ++k) {
      CjkTokenHandle h = active->GetHandle(items[k]);
      // Append takes over the handle; one that is not appended must be released here.
      if (h.token != nullptr && h.token->HasClass()) {
        main->Append(h);
      } else {
        h.Release();
      }
    }
  }
}

}  // namespace QV
