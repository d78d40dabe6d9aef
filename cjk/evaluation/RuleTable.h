// RuleTable: an evaluation rule table of a CJK check handler, written as
// data in the notation the tables are kept in, parsed once, and bound to the
// tokens of one evaluation per call: the slot tokens and the conditions
// computed from them are read once when the run starts, a row's predicate
// is built only when the row is tried, and an action list only when its
// row applies.
//
// A row is a condition and a list of actions. Conditions: a class name is a
// class leaf (the first occurrence of the class, later leaves of a chain the
// very next items); `A then B` or `A · B` (And), `A or B` (A optionally
// followed by B, or B), `A else B` (A, or else B), `opt(A)`, `not(A)`,
// `empty(T)` and `marked(T)` on a token reference, `true`, `false`, `Cn` (a
// condition the body computes, n from 1) and `[...]` (a condition computed
// from the token references when the table is bound: `X weight =
// MATCH_MAYBE`, `X digits`, `X marked`, `A, B and C present`, `A present,
// B absent`, `X text = x`, `X text begins x`, and two of them joined by
// `, ` (both) or ` or ` (either)). One operator chains left to right; mixed ones keep parentheses.
//
// Token references: `X` the first token of class X in the list, `X#2`,
// `X#3` or `X'` the next ones (of class X), else the list's empty token.
//
// Actions, semicolon-separated (or blank-separated in the `>` form):
// `X` stores X under its assigned class; `X→Y` the same (Y documents the
// class it is expected to have); a trailing `+` forces the store under Y
// (or X's own class); `'` stores X's second text; a quoted joiner goes
// between two texts of one element; `T>K` is a forced store, `T>K:second`
// the element's second text, `T>K:mark` its mark; `desc X→Y+`, `mark X→Y+`,
// `dup n` / `dup(n)`, `sel n` / `into(n)`, `clear X`, `status n`, the
// name of a shared sub-list, and `part X→Y (c)` / `rest X→Y (c)`: the
// next separated piece of X's text replaces Y's value, or everything from
// the next separator on is appended to it, both from the run's one text
// cursor c (0 when the run starts). `actions as rule n` and `the list of row n`
// share row n's list.
//
//     static const RuleTable& table = RuleTable::Parse(kRows, kSubLists, ...);
//     RunRuleTable(table, allocator, handler, record, tokens, conditions, count, anyGroup);
//                         // the first row that holds acts
//
// A malformed table is a programming error: Parse throws AssertException.
// The parsed table is constant afterwards and may be read by any thread; a
// run belongs to one evaluation on one thread.

#ifndef QV_CJK_EVALUATION_RULETABLE_H
#define QV_CJK_EVALUATION_RULETABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "base/Allocator.h"
#include "cjk/framework/CjkToken.h"
#include "text/UniString.h"

namespace QV {

class CheckHandler;
class ParseItemList;
class TokenActionList;
struct MachineRecord;

struct RuleTableRow {
  const char* condition;
  const char* actions;
};

struct RuleTableSubList {
  const char* name;
  const char* actions;
};

class RuleTable {
 public:
  // A token reference: class and ordinal (1 first, 2 second, 3 third), and
  // its index in References() (-1 for one made outside the table).
  struct Ref {
    std::int32_t tokenClass = 0;
    std::int32_t ordinal = 1;
    std::int32_t slot = -1;
  };
  enum class NodeKind : std::uint8_t {
    kClass, kAnd, kOr, kExOr, kNot, kOpt, kEmpty, kMarked, kTrue, kFalse, kBodyCondition,
    kBuildCondition
  };
  struct Node {
    explicit Node(NodeKind k) : kind(k) {}
    NodeKind kind;
    std::int32_t tokenClass = 0;  // kClass
    Ref ref;                      // kEmpty, kMarked
    std::int32_t a = -1, b = -1;  // operands
    std::int32_t index = 0;       // kBodyCondition: n - 1; kBuildCondition: its entry
  };
  enum class CondKind : std::uint8_t {
    kWeightMaybe, kDigits, kMarked, kPresent, kPresentAbsent, kTextEquals, kTextBegins, kBoth,
    kEither
  };
  struct BuildCondition {
    CondKind kind;
    std::vector<Ref> refs;
    UniString literal;
    std::int32_t a = -1, b = -1;  // kBoth, kEither
  };
  enum class ActionKind : std::uint8_t {
    kStore, kStoreSecondText, kDesc, kMark, kDup, kSelect, kClear, kStatus, kSubList, kPart,
    kRest
  };
  struct Action {
    explicit Action(ActionKind k) : kind(k) {}
    ActionKind kind;
    Ref ref;
    std::int32_t tokenClass = 0;
    bool force = false;
    std::int32_t n = 0;          // dup, sel, status; kSubList: the sub-list
    std::int32_t joiner = -1;    // index into the joiners
  };
  struct ActionList {
    std::vector<Action> actions;
  };
  struct Row {
    std::int32_t root;  // condition node
    std::int32_t list;  // action list
  };

  // Parses the rows and sub-lists (a sub-list may name earlier ones).
  RuleTable(const RuleTableRow* rows, std::size_t rowCount, const RuleTableSubList* subLists,
            std::size_t subListCount);
  RuleTable(const RuleTable&) = delete;
  RuleTable& operator=(const RuleTable&) = delete;

  const std::vector<Node>& Nodes() const { return m_nodes; }
  const std::vector<BuildCondition>& Conditions() const { return m_conditions; }
  const std::vector<ActionList>& Lists() const { return m_lists; }
  std::size_t SubListCount() const { return m_subListCount; }
  const std::vector<Row>& Rows() const { return m_rows; }
  const UniString& Joiner(std::int32_t i) const { return m_joiners[static_cast<std::size_t>(i)]; }
  // The references the table names, each once.
  const std::vector<Ref>& References() const { return m_refs; }

  // The class of a TokenClass name without its prefix; -1 when unknown.
  static std::int32_t ClassOfName(const std::string& name);

 private:
  friend class RuleTableParser;
  std::vector<Node> m_nodes;
  std::vector<BuildCondition> m_conditions;
  std::vector<ActionList> m_lists;  // the sub-lists first, then the rows' own
  std::size_t m_subListCount = 0;
  std::vector<Row> m_rows;
  std::vector<UniString> m_joiners;
  std::vector<Ref> m_refs;
};

// The token a reference names in `tokens`: the first token of the class, or
// the next ones of the class by the class's index list; the list's empty
// token when there is none.
const CjkToken& ReferencedToken(const ParseItemList& tokens, const RuleTable::Ref& ref);

// Binds the table to the tokens of one evaluation and runs it, row by row,
// on a rule list over the record (wanting the record's line group unless `anyGroup`).
// `conditions` are the body's C1, C2, ...; a Cn beyond them is false.
// Returns whether a row applied.
bool RunRuleTable(const RuleTable& table, ZBRL::Allocator* allocator, CheckHandler* handler,
                  MachineRecord& record, const ParseItemList& tokens, const bool* conditions,
                  std::size_t conditionCount, bool anyGroup);

}  // namespace QV

#endif  // QV_CJK_EVALUATION_RULETABLE_H
