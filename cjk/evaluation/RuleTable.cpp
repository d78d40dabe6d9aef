// Parsing of the rule-table notation and the binding of a table to the
// tokens of one evaluation.

#include "cjk/evaluation/RuleTable.h"

#include <array>
#include <cstring>
#include <map>
#include <new>

#include "base/Exceptions.h"
#include "cjk/checks/EvaluationRule.h"
#include "cjk/checks/EvaluationRuleList.h"
#include "cjk/checks/TokenActions.h"
#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/CharClass.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

constexpr const char* kClassNames[] = {
    "NONE",   "TRASH",   "ZIP",    "CNTR",       "PC",          "PV",         "CITY",   "LO",
    "DLO",    "DDLO",    "STREET", "DEPST",      "DEPST2",      "DEPST3",     "HNO",    "NR1",
    "NR2",    "NR3",     "NR4",    "BLDG",       "BLDG2",       "BLDG3",      "BLDG4",  "BLDG5",
    "SBLDG",  "SBLDG2",  "SBLDG_DESC", "DEL_SERVICE", "POBOX_DESC", "CMP",    "CONTACT", "REST",
    "LINE",   "POBOX_NO", "DDLO_DESC", "PV2",    "PV3",         "SBNR1",      "SBNR2"};

[[noreturn]] void Malformed() {
  throw ZBRL::Exception::AssertException("well-formed evaluation rule table");
}

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Every character a digit of the class table (no surrogate pair); false for
// an empty text.
bool IsAllDigitClass(const UniString& text) {
  if (text.IsEmpty()) return false;
  const char16_t* u = text.GetUnits();
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if ((CharClassOf(u[i]) & CC_DIGIT) == 0 || (u[i] >= 0xD800 && u[i] <= 0xDFFF)) return false;
  }
  return true;
}

}  // namespace

std::int32_t RuleTable::ClassOfName(const std::string& name) {
  for (std::int32_t c = 0; c < static_cast<std::int32_t>(std::size(kClassNames)); ++c) {
    if (name == kClassNames[c]) return c;
  }
  return -1;
}

// A recursive-descent reader of one table's texts.
class RuleTableParser {
 public:
  explicit RuleTableParser(RuleTable& table) : m_t(table) {}

  std::int32_t Condition(const char* text) {
    m_s = Normalise(text);
    m_p = 0;
    const std::int32_t root = Expression();
    Blanks();
    if (m_p != m_s.size()) Malformed();
    return root;
  }

  // The actions of one list; sub-lists are looked up by name.
  RuleTable::ActionList Actions(const char* text, const RuleTableSubList* subs,
                                std::size_t subCount) {
    RuleTable::ActionList list;
    const std::string s = text;
    const bool semicolons = s.find(';') != std::string::npos || s.find("\xE2\x86\x92") != std::string::npos;
    std::vector<std::string> items;
    std::string cur;
    bool quoted = false;
    for (char c : s) {
      if (c == '"') quoted = !quoted;
      const bool cut = !quoted && (semicolons ? c == ';' : c == ' ');
      if (cut) {
        items.push_back(Trim(cur));
        cur.clear();
      } else {
        cur += c;
      }
    }
    items.push_back(Trim(cur));
    // In the blank form a keyword takes the word after it.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
      const std::string& w = items[i];
      if (w == "status" || w == "sel" || w == "dup" || w == "clear" || w == "desc" || w == "mark") {
        items[i] += " " + items[i + 1];
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      }
    }
    for (const std::string& item : items) {
      if (item.empty()) continue;
      list.actions.push_back(Action(item, subs, subCount, semicolons));
    }
    return list;
  }

 private:
  static std::string Trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return s.substr(a, b - a);
  }

  // "·" becomes "then".
  static std::string Normalise(const char* text) {
    std::string out;
    for (const char* p = text; *p != 0; ++p) {
      if (static_cast<unsigned char>(p[0]) == 0xC2 && static_cast<unsigned char>(p[1]) == 0xB7) {
        out += " then ";
        ++p;
      } else {
        out += *p;
      }
    }
    return out;
  }

  void Blanks() {
    while (m_p < m_s.size() && m_s[m_p] == ' ') ++m_p;
  }
  std::string Word() {
    Blanks();
    const std::size_t a = m_p;
    while (m_p < m_s.size() && IsNameChar(m_s[m_p])) ++m_p;
    return m_s.substr(a, m_p - a);
  }
  bool Take(char c) {
    Blanks();
    if (m_p < m_s.size() && m_s[m_p] == c) {
      ++m_p;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Take(c)) Malformed();
  }

  // A node equal to one already read (same kind, arguments and operands)
  // is that node: rows that begin alike share their first terms, and a run
  // builds a shared term once. Build-time conditions stay one node each.
  std::int32_t Add(RuleTable::Node node) {
    const NodeKey key{static_cast<std::int32_t>(node.kind), node.tokenClass, node.ref.tokenClass,
                      node.ref.ordinal, node.a, node.b, node.index};
    const bool shareable = node.kind != RuleTable::NodeKind::kBuildCondition;
    if (shareable) {
      const auto found = m_seen.find(key);
      if (found != m_seen.end()) return found->second;
    }
    m_t.m_nodes.push_back(node);
    const std::int32_t at = static_cast<std::int32_t>(m_t.m_nodes.size() - 1);
    if (shareable) m_seen.emplace(key, at);
    return at;
  }

  std::int32_t Expression() {
    std::int32_t left = Term();
    for (;;) {
      const std::size_t save = m_p;
      const std::string op = Word();
      RuleTable::NodeKind kind;
      if (op == "then") {
        kind = RuleTable::NodeKind::kAnd;
      } else if (op == "or") {
        kind = RuleTable::NodeKind::kOr;
      } else if (op == "else") {
        kind = RuleTable::NodeKind::kExOr;
      } else {
        m_p = save;
        return left;
      }
      const std::int32_t right = Term();
      RuleTable::Node n{kind};
      n.a = left;
      n.b = right;
      left = Add(n);
    }
  }

  RuleTable::Ref Reference(const std::string& name) {
    RuleTable::Ref ref;
    std::string base = name;
    if (!base.empty() && base.back() == '\'') {
      ref.ordinal = 2;
      base.pop_back();
    } else if (base.size() > 2 && base[base.size() - 2] == '#') {
      ref.ordinal = base.back() - '0';
      base.resize(base.size() - 2);
      if (ref.ordinal < 2 || ref.ordinal > 3) Malformed();
    }
    ref.tokenClass = RuleTable::ClassOfName(base);
    if (ref.tokenClass < 0) Malformed();
    for (std::size_t i = 0; i < m_t.m_refs.size(); ++i) {
      if (m_t.m_refs[i].tokenClass == ref.tokenClass && m_t.m_refs[i].ordinal == ref.ordinal) {
        return m_t.m_refs[i];
      }
    }
    ref.slot = static_cast<std::int32_t>(m_t.m_refs.size());
    m_t.m_refs.push_back(ref);
    return ref;
  }

  // A reference at the cursor: a name with an optional ' or #n.
  RuleTable::Ref ReferenceHere() {
    std::string name = Word();
    if (m_p < m_s.size() && m_s[m_p] == '\'') {
      name += '\'';
      ++m_p;
    } else if (m_p + 1 < m_s.size() && m_s[m_p] == '#') {
      name += m_s.substr(m_p, 2);
      m_p += 2;
    }
    return Reference(name);
  }

  std::int32_t Term() {
    if (Take('(')) {
      const std::int32_t e = Expression();
      Expect(')');
      return e;
    }
    if (Take('[')) {
      const std::size_t close = m_s.find(']', m_p);
      if (close == std::string::npos) Malformed();
      RuleTable::Node n{RuleTable::NodeKind::kBuildCondition};
      n.index = BuildCondition(m_s.substr(m_p, close - m_p));
      m_p = close + 1;
      return Add(n);
    }
    const std::string w = Word();
    if (w.empty()) Malformed();
    if (w == "opt" || w == "not") {
      Expect('(');
      RuleTable::Node n{w == "opt" ? RuleTable::NodeKind::kOpt : RuleTable::NodeKind::kNot};
      n.a = Expression();
      Expect(')');
      return Add(n);
    }
    if (w == "empty" || w == "marked") {
      Expect('(');
      RuleTable::Node n{w == "empty" ? RuleTable::NodeKind::kEmpty : RuleTable::NodeKind::kMarked};
      n.ref = ReferenceHere();
      Expect(')');
      return Add(n);
    }
    if (w == "true") return Add(RuleTable::Node{RuleTable::NodeKind::kTrue});
    if (w == "false") return Add(RuleTable::Node{RuleTable::NodeKind::kFalse});
    if (w.size() >= 2 && w[0] == 'C' && w[1] >= '1' && w[1] <= '9' &&
        w.find_first_not_of("0123456789", 1) == std::string::npos) {
      RuleTable::Node n{RuleTable::NodeKind::kBodyCondition};
      n.index = std::stoi(w.substr(1)) - 1;
      return Add(n);
    }
    RuleTable::Node n{RuleTable::NodeKind::kClass};
    n.tokenClass = RuleTable::ClassOfName(w);
    if (n.tokenClass < 0) Malformed();
    return Add(n);
  }

  std::vector<RuleTable::Ref> RefList(const std::string& text) {
    std::vector<RuleTable::Ref> refs;
    std::string cur;
    auto flush = [&] {
      const std::string t = Trim(cur);
      if (!t.empty()) refs.push_back(Reference(t));
      cur.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == ',') {
        flush();
      } else if (text.compare(i, 5, " and ") == 0) {
        flush();
        i += 4;
      } else {
        cur += text[i];
      }
    }
    flush();
    return refs;
  }

  std::int32_t AddCondition(RuleTable::BuildCondition c) {
    m_t.m_conditions.push_back(std::move(c));
    return static_cast<std::int32_t>(m_t.m_conditions.size() - 1);
  }

  // One entry of the build-time condition catalogue.
  std::int32_t BuildCondition(const std::string& raw) {
    const std::string text = Trim(raw);
    auto endsWith = [&](const char* tail) {
      const std::size_t n = std::strlen(tail);
      return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
    };
    auto head = [&](const char* tail) { return Trim(text.substr(0, text.size() - std::strlen(tail))); };
    RuleTable::BuildCondition c{};
    const bool hasText = text.find(" text ") != std::string::npos;
    const std::size_t comma = text.find(", ");
    if (endsWith(" present") && !hasText) {
      c.kind = RuleTable::CondKind::kPresent;
      c.refs = RefList(head(" present"));
    } else if (endsWith(" absent") && text.find(" present, ") != std::string::npos && !hasText) {
      const std::size_t at = text.find(" present, ");
      c.kind = RuleTable::CondKind::kPresentAbsent;
      c.refs.push_back(Reference(Trim(text.substr(0, at))));
      c.refs.push_back(Reference(Trim(text.substr(at + 10, text.size() - at - 10 - 7))));
    } else if (comma != std::string::npos) {
      c.kind = RuleTable::CondKind::kBoth;
      c.a = BuildCondition(text.substr(0, comma));
      c.b = BuildCondition(text.substr(comma + 2));
    } else if (text.find(" or ") != std::string::npos) {
      const std::size_t either = text.find(" or ");
      c.kind = RuleTable::CondKind::kEither;
      c.a = BuildCondition(text.substr(0, either));
      c.b = BuildCondition(text.substr(either + 4));
    } else if (hasText) {
      const std::size_t eq = text.find(" text = ");
      const bool equals = eq != std::string::npos;
      const std::size_t at = equals ? eq : text.find(" text begins ");
      if (at == std::string::npos) Malformed();
      c.kind = equals ? RuleTable::CondKind::kTextEquals : RuleTable::CondKind::kTextBegins;
      c.refs.push_back(Reference(Trim(text.substr(0, at))));
      std::string literal = Trim(text.substr(at + (equals ? 8 : 13)));
      if (literal.size() >= 2 && literal.front() == '"' && literal.back() == '"') {
        literal = literal.substr(1, literal.size() - 2);
      }
      c.literal = UniString::ConstructFromText(literal.c_str(), kCharsetUtf8);
    } else if (endsWith(" weight = MATCH_MAYBE")) {
      c.kind = RuleTable::CondKind::kWeightMaybe;
      c.refs.push_back(Reference(head(" weight = MATCH_MAYBE")));
    } else if (endsWith(" digits")) {
      c.kind = RuleTable::CondKind::kDigits;
      c.refs.push_back(Reference(head(" digits")));
    } else if (endsWith(" marked")) {
      c.kind = RuleTable::CondKind::kMarked;
      c.refs.push_back(Reference(head(" marked")));
    } else {
      Malformed();
    }
    return AddCondition(std::move(c));
  }

  // In the semicolon form a trailing ' stores the second text; in the blank
  // form it names the second token of the class.
  RuleTable::Action Action(std::string item, const RuleTableSubList* subs, std::size_t subCount,
                           bool semicolons) {
    using K = RuleTable::ActionKind;
    RuleTable::Action a{K::kStore};
    for (std::size_t i = 0; i < subCount; ++i) {
      if (item == subs[i].name) {
        a.kind = K::kSubList;
        a.n = static_cast<std::int32_t>(i);
        return a;
      }
    }
    auto number = [&](std::size_t from) {
      std::string digits;
      for (std::size_t i = from; i < item.size(); ++i) {
        if (item[i] >= '0' && item[i] <= '9') digits += item[i];
      }
      if (digits.empty()) Malformed();
      return std::stoi(digits);
    };
    if (item.rfind("dup", 0) == 0) {
      a.kind = K::kDup;
      a.n = number(3);
      return a;
    }
    if (item.rfind("sel ", 0) == 0 || item.rfind("into(", 0) == 0) {
      a.kind = K::kSelect;
      a.n = number(3);
      return a;
    }
    if (item.rfind("status ", 0) == 0) {
      a.kind = K::kStatus;
      a.n = number(6);
      return a;
    }
    if (item.rfind("clear ", 0) == 0) {
      a.kind = K::kClear;
      a.tokenClass = RuleTable::ClassOfName(Trim(item.substr(6)));
      if (a.tokenClass < 0) Malformed();
      return a;
    }
    if (item.rfind("part ", 0) == 0 || item.rfind("rest ", 0) == 0) {
      a.kind = item[0] == 'p' ? K::kPart : K::kRest;
      const std::size_t cursor = item.rfind(" (c)");
      if (cursor == std::string::npos || cursor < 5 || cursor + 4 != item.size()) Malformed();
      item = Trim(item.substr(5, cursor - 5));
    } else if (item.rfind("desc ", 0) == 0) {
      a.kind = K::kDesc;
      item = item.substr(5);
    } else if (item.rfind("mark ", 0) == 0) {
      a.kind = K::kMark;
      item = item.substr(5);
    }
    // A joiner in quotes at the end.
    const std::size_t quote = item.find('"');
    if (quote != std::string::npos) {
      const std::size_t close = item.find('"', quote + 1);
      if (close == std::string::npos) Malformed();
      m_t.m_joiners.push_back(
          UniString::ConstructFromText(item.substr(quote + 1, close - quote - 1).c_str(), kCharsetUtf8));
      a.joiner = static_cast<std::int32_t>(m_t.m_joiners.size() - 1);
      item = Trim(item.substr(0, quote));
    }
    // The `>` form: T>K forced, :second and :mark.
    const std::size_t gt = item.find('>');
    const std::size_t arrow = item.find("\xE2\x86\x92");
    std::string source = item, target;
    if (gt != std::string::npos && arrow == std::string::npos) {
      source = item.substr(0, gt);
      target = item.substr(gt + 1);
      a.force = true;
      const std::size_t colon = target.find(':');
      if (colon != std::string::npos) {
        const std::string what = target.substr(colon + 1);
        target.resize(colon);
        if (what == "second") {
          a.kind = K::kDesc;
        } else if (what == "mark") {
          a.kind = K::kMark;
        } else {
          Malformed();
        }
      }
    } else {
      while (semicolons && a.kind != K::kPart && a.kind != K::kRest && !source.empty() &&
           (source.back() == '+' || source.back() == '\'')) {
        if (source.back() == '+') a.force = true;
        if (source.back() == '\'') a.kind = K::kStoreSecondText;
        source.pop_back();
      }
      if (arrow != std::string::npos) {
        target = source.substr(arrow + 3);
        source.resize(arrow);
      }
    }
    a.ref = Reference(Trim(source));
    a.tokenClass = target.empty() ? a.ref.tokenClass : RuleTable::ClassOfName(Trim(target));
    if (a.tokenClass < 0) Malformed();
    return a;
  }

  using NodeKey = std::array<std::int32_t, 7>;

  RuleTable& m_t;
  std::string m_s;
  std::size_t m_p = 0;
  std::map<NodeKey, std::int32_t> m_seen;  // the nodes read, by what they are
};

RuleTable::RuleTable(const RuleTableRow* rows, std::size_t rowCount,
                     const RuleTableSubList* subLists, std::size_t subListCount) {
  RuleTableParser parser(*this);
  m_subListCount = subListCount;
  for (std::size_t i = 0; i < subListCount; ++i) {
    m_lists.push_back(parser.Actions(subLists[i].actions, subLists, i));
  }
  for (std::size_t r = 0; r < rowCount; ++r) {
    Row row{};
    row.root = parser.Condition(rows[r].condition);
    const std::string actions = rows[r].actions;
    std::size_t shared = std::string::npos;
    for (const char* phrase : {"actions as rule ", "the list of row "}) {
      if (actions.rfind(phrase, 0) == 0) shared = std::strlen(phrase);
    }
    if (shared != std::string::npos) {
      const std::size_t cited = static_cast<std::size_t>(std::stoi(actions.substr(shared)));
      if (cited < 1 || cited > r) Malformed();
      row.list = m_rows[cited - 1].list;
    } else {
      m_lists.push_back(parser.Actions(rows[r].actions, subLists, subListCount));
      row.list = static_cast<std::int32_t>(m_lists.size() - 1);
    }
    m_rows.push_back(row);
  }
}

const CjkToken& ReferencedToken(const ParseItemList& tokens, const RuleTable::Ref& ref) {
  const std::int32_t c = ref.tokenClass;
  const CjkToken& none = tokens.TokenAt(-1);
  if (!tokens.HasClass(c) || tokens.IndexCount(c) == 0) return none;
  std::int32_t index = tokens.IndexAt(c, 0);
  if (index < 0) return none;
  for (std::int32_t k = 2; k <= ref.ordinal; ++k) {
    std::int32_t next = -1;
    for (std::int32_t j = 0; j < tokens.IndexCount(c); ++j) {
      if (tokens.IndexAt(c, j) > index) {
        next = tokens.IndexAt(c, j);
        break;
      }
    }
    if (next < 0) return none;
    index = next;
  }
  const CjkToken& token = tokens.TokenAt(index);
  return token.IsClass(c) ? token : none;
}

namespace {

// What one run binds: the slot tokens and the build-time conditions, read
// once before any row is tried, and the predicates and action lists made
// from them as the rows need them. A predicate term is built when the first
// row that has it is tried and shared by the later rows that have it; an
// action list (and the sub-lists it names) is built the first time a
// holding row applies it. Everything is released on every exit.
class Binding {
 public:
  Binding(const RuleTable& table, ZBRL::Allocator* allocator, const ParseItemList& tokens,
          const bool* conditions, std::size_t conditionCount)
      : m_table(table),
        m_allocator(allocator),
        m_conditions(conditions),
        m_conditionCount(conditionCount) {
    m_slots.reserve(table.References().size());
    for (const RuleTable::Ref& ref : table.References()) {
      m_slots.push_back(&ReferencedToken(tokens, ref));
    }
    m_built.reserve(table.Conditions().size());
    for (std::size_t i = 0; i < table.Conditions().size(); ++i) {
      m_built.push_back(Condition(static_cast<std::int32_t>(i)) ? 1 : 0);
    }
    m_lists.assign(table.Lists().size(), nullptr);
    m_predicates.resize(table.Nodes().size());
  }
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  ~Binding() {
    for (std::size_t i = m_predicates.size(); i > 0; --i) m_predicates[i - 1].Release();
    for (std::size_t i = m_made.size(); i > 0; --i) {
      TokenActionList* list = m_lists[m_made[i - 1]];
      list->~TokenActionList();
      m_allocator->Free(list, sizeof(TokenActionList));
    }
  }

  // The rows in order, each with its predicate bound just before it is
  // tried; true at the first that applies.
  bool Run(EvaluationRuleList& rules) {
    if (rules.State().tokens == nullptr) return false;
    for (const RuleTable::Row& row : m_table.Rows()) {
      if (CannotHold(row.root)) continue;
      const RowActions actions(*this, row.list);
      const EvaluationRule rule(m_allocator, Predicate(row.root), &actions);
      if (rules.TryRule(rule)) return true;
    }
    return false;
  }

 private:
  // A row's action list, bound when the row applies it.
  class RowActions final : public TokenAction {
   public:
    RowActions(Binding& binding, std::int32_t list) : m_binding(binding), m_list(list) {}
    std::uint64_t GetSize() const override { return sizeof(RowActions); }
    void* CloneInto(void* storage) const override {
      if (storage != nullptr) new (storage) RowActions(*this);
      return storage;
    }
    bool Apply(EvaluationRuleList* context) const override {
      return m_binding.List(m_list).Apply(context);
    }

   private:
    Binding& m_binding;
    std::int32_t m_list;
  };

  const CjkToken* Token(const RuleTable::Ref& ref) const {
    return m_slots[static_cast<std::size_t>(ref.slot)];
  }

  bool Condition(std::int32_t i) const {
    const RuleTable::BuildCondition& c = m_table.Conditions()[static_cast<std::size_t>(i)];
    using K = RuleTable::CondKind;
    const CjkToken* t = c.refs.empty() ? nullptr : Token(c.refs[0]);
    switch (c.kind) {
      case K::kWeightMaybe:
        return t->GetMatchInfo().GetMatchingWeight() == 2;
      case K::kDigits:
        return t->HasClass() && IsAllDigitClass(t->GetText());
      case K::kMarked:
        return t->HasClass() && t->IsMarked();
      case K::kPresent:
        for (const RuleTable::Ref& r : c.refs) {
          if (!Token(r)->HasClass()) return false;
        }
        return true;
      case K::kPresentAbsent:
        return t->HasClass() && !Token(c.refs[1])->HasClass();
      case K::kTextEquals:
        return t->HasClass() && t->GetText().GetUnitLength() == c.literal.GetUnitLength() &&
               std::memcmp(t->GetText().GetUnits(), c.literal.GetUnits(),
                           c.literal.GetUnitLength() * sizeof(char16_t)) == 0;
      case K::kTextBegins:
        return t->HasClass() && t->GetText().StartsWith(c.literal);
      case K::kBoth:
        return Condition(c.a) && Condition(c.b);
      case K::kEither:
        return Condition(c.a) || Condition(c.b);
    }
    return false;
  }

  // Whether node i fails on every state: a leaf that tests only its bound
  // argument and does not hold, an And with such an operand, an Or or Else
  // of two. A row of such a predicate is passed over unbuilt: tried, it
  // would fail, and its fallback does nothing and the state it leaves is
  // reset to the state the next row would start from anyway.
  bool CannotHold(std::int32_t i) const {
    const RuleTable::Node& n = m_table.Nodes()[static_cast<std::size_t>(i)];
    using K = RuleTable::NodeKind;
    switch (n.kind) {
      case K::kAnd:
        return CannotHold(n.a) || CannotHold(n.b);
      case K::kOr:
      case K::kExOr:
        return CannotHold(n.a) && CannotHold(n.b);
      case K::kEmpty:
        return !TokenAbsentOrEmptyPredicate(Token(n.ref)).Holds();
      case K::kMarked:
        return !TokenMarkedPredicate(Token(n.ref)).Holds();
      case K::kFalse:
        return true;
      case K::kBodyCondition:
        return !BodyCondition(n.index);
      case K::kBuildCondition:
        return m_built[static_cast<std::size_t>(n.index)] == 0;
      default:
        return false;
    }
  }

  bool BodyCondition(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_conditionCount && m_conditions[index];
  }

  // The predicate of a node, built on first use and shared after; the
  // caller releases its use.
  PredicateHandle Predicate(std::int32_t i) {
    PredicateHandle& made = m_predicates[static_cast<std::size_t>(i)];
    if (made.node == nullptr) made = Build(i);
    return made.Share();
  }

  PredicateHandle Build(std::int32_t i) {
    const RuleTable::Node& n = m_table.Nodes()[static_cast<std::size_t>(i)];
    using K = RuleTable::NodeKind;
    switch (n.kind) {
      case K::kClass:
        return MakeClassPredicate(m_allocator, n.tokenClass);
      case K::kAnd:
      case K::kOr:
      case K::kExOr: {
        PredicateHandle a = Predicate(n.a);
        PredicateHandle b;
        PredicateHandle r;
        try {
          b = Predicate(n.b);
          r = n.kind == K::kAnd ? MakeAnd(a, b) : n.kind == K::kOr ? MakeOr(a, b) : MakeExOr(a, b);
        } catch (...) {
          b.Release();
          a.Release();
          throw;
        }
        b.Release();
        a.Release();
        return r;
      }
      case K::kNot:
      case K::kOpt: {
        PredicateHandle a = Predicate(n.a);
        PredicateHandle r;
        try {
          r = n.kind == K::kNot ? MakeNot(a) : MakeOptional(a);
        } catch (...) {
          a.Release();
          throw;
        }
        a.Release();
        return r;
      }
      case K::kEmpty:
        return PredicateHandle::MakeFrom(m_allocator, TokenAbsentOrEmptyPredicate(Token(n.ref)));
      case K::kMarked:
        return PredicateHandle::MakeFrom(m_allocator, TokenMarkedPredicate(Token(n.ref)));
      case K::kTrue:
      case K::kFalse:
        return PredicateHandle::MakeFrom(m_allocator, ConstantPredicate(n.kind == K::kTrue));
      case K::kBodyCondition:
        return PredicateHandle::MakeFrom(m_allocator, ConstantPredicate(BodyCondition(n.index)));
      case K::kBuildCondition:
        return PredicateHandle::MakeFrom(
            m_allocator, ConstantPredicate(m_built[static_cast<std::size_t>(n.index)] != 0));
    }
    Malformed();
  }

  // Action list i, built on first use (a list naming a sub-list takes a
  // copy of it, built first).
  const TokenActionList& List(std::int32_t i) {
    const std::size_t at = static_cast<std::size_t>(i);
    if (m_lists[at] != nullptr) return *m_lists[at];
    m_made.reserve(m_made.size() + 1);  // the push below cannot throw
    void* storage = ZBRL::Allocate(m_allocator, sizeof(TokenActionList));
    m_lists[at] = new (storage) TokenActionList(m_allocator);
    m_made.push_back(at);
    for (const RuleTable::Action& a : m_table.Lists()[at].actions) Append(*m_lists[at], a);
    return *m_lists[at];
  }

  void Append(TokenActionList& list, const RuleTable::Action& a) {
    using K = RuleTable::ActionKind;
    const bool takesToken = a.kind <= K::kMark || a.kind == K::kPart || a.kind == K::kRest;
    CjkToken* token = const_cast<CjkToken*>(takesToken ? Token(a.ref) : nullptr);
    switch (a.kind) {
      case K::kStore:
        if (a.joiner >= 0) {
          list.Add(StoreTokenAction(token, a.tokenClass, a.force, &m_table.Joiner(a.joiner)));
        } else {
          list.Add(StoreTokenAction(token, a.tokenClass, a.force));
        }
        break;
      case K::kStoreSecondText:
        list.Add(StoreTokenAction(token, a.tokenClass, a.force, true));
        break;
      case K::kDesc:
        list.Add(StoreDescriptorAction(token, a.tokenClass, a.force));
        break;
      case K::kMark:
        list.Add(StoreMarkAction(token, a.tokenClass, a.force));
        break;
      case K::kDup:
        list.Add(DuplicateResultAction(static_cast<std::uint64_t>(a.n)));
        break;
      case K::kSelect:
        list.Add(SelectResultAction(static_cast<std::uint64_t>(a.n)));
        break;
      case K::kClear:
        list.Add(ClearElementAction(a.tokenClass));
        break;
      case K::kStatus:
        list.Add(SetStatusAction(a.n));
        break;
      case K::kSubList:
        list.Add(List(a.n));
        break;
      case K::kPart:
      case K::kRest:
        list.Add(StoreTokenPartAction(token, a.tokenClass, &m_cursor, a.kind == K::kRest));
        break;
    }
  }

  const RuleTable& m_table;
  ZBRL::Allocator* m_allocator;
  const bool* m_conditions;
  std::size_t m_conditionCount;
  std::vector<const CjkToken*> m_slots;  // by the references' slot
  std::vector<char> m_built;             // the build-time conditions' values
  std::vector<PredicateHandle> m_predicates;  // by node; empty until built
  std::vector<TokenActionList*> m_lists;  // by list index; null until built
  std::vector<std::size_t> m_made;        // the lists built, in order
  std::int32_t m_cursor = 0;  // the part and rest actions' text cursor
};

}  // namespace

bool RunRuleTable(const RuleTable& table, ZBRL::Allocator* allocator, CheckHandler* handler,
                  MachineRecord& record, const ParseItemList& tokens, const bool* conditions,
                  std::size_t conditionCount, bool anyGroup) {
  Binding binding(table, allocator, tokens, conditions, conditionCount);
  EvaluationRuleList rules(allocator, handler, &record, EvaluationRuleList::AnyGroup{anyGroup});
  return binding.Run(rules);
}

}  // namespace QV
