// DocumentGrammar: the nesting and order of the elements of a document that
// is read, as five bit-mask tables with one bit per element value (the
// value its element-name table gives, 1 to at most 63).
//
//   firstChildren[0]  the root elements allowed
//   firstChildren[v]  the elements allowed as the first start tag inside v
//   closeEmpty[v]     bit v when v may be empty (its end tag may follow its
//                     start tag directly), else none
//   nextSiblings[v]   the start tags allowed directly after the end tag of v
//   closeAfter[v]     the parent's bit when v may be the last child
//   parent[v]         the element index (value - 1) current after v closes
//
// A grammar is built at compile time from rules: each parent lists its
// children as groups in order, a group being a set of alternatives that is
// required or optional and may repeat or not. GrammarState keeps the three
// fields a parsing document needs and does the two checks, each one bit
// test; no stack of open elements exists, so an end tag of an element that
// is not the innermost open one is refused by the masks alone.
//
// Thread-safety: grammars are constant; a GrammarState belongs to one
// document.

#ifndef QV_XMLPARSER_DOCUMENTGRAMMAR_H
#define QV_XMLPARSER_DOCUMENTGRAMMAR_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace QV {

class XmlReader;

inline constexpr std::uint32_t kMaxGrammarElements = 63;

constexpr std::uint64_t ElementBit(std::uint32_t value) {
  return value <= kMaxGrammarElements ? std::uint64_t{1} << value : 0;
}

constexpr std::uint64_t ElementBits(std::initializer_list<std::uint32_t> values) {
  std::uint64_t bits = 0;
  for (std::uint32_t v : values) bits |= ElementBit(v);
  return bits;
}

// One group of children: alternatives (a mask of element bits), whether
// one of them must be there and whether the group may repeat.
struct ChildGroup {
  std::uint64_t members;
  bool required;
  bool repeatable;
};

struct DocumentGrammar {
  std::uint64_t firstChildren[kMaxGrammarElements + 1] = {};
  std::uint64_t closeEmpty[kMaxGrammarElements + 1] = {};
  std::uint64_t nextSiblings[kMaxGrammarElements + 1] = {};
  std::uint64_t closeAfter[kMaxGrammarElements + 1] = {};
  std::int32_t parent[kMaxGrammarElements + 1] = {};

  // Every element 1 to count starts as a leaf that may be empty.
  constexpr explicit DocumentGrammar(std::uint32_t count) {
    for (std::uint32_t v = 1; v <= count && v <= kMaxGrammarElements; ++v) {
      closeEmpty[v] = ElementBit(v);
    }
  }

  constexpr void SetRoots(std::uint64_t roots) { firstChildren[0] = roots; }

  // The children of `element` in groups, in order. The first start tag may
  // be any member of the groups up to and including the first required one;
  // after a child, its own group again when it repeats, then the following
  // groups up to the next required one; a child may close its parent when
  // no required group follows its own.
  constexpr void SetChildren(std::uint32_t element, bool mayBeEmpty,
                             std::initializer_list<ChildGroup> groups) {
    const ChildGroup* list = groups.begin();
    const std::size_t n = groups.size();
    firstChildren[element] = Following(list, n, 0);
    closeEmpty[element] = mayBeEmpty ? ElementBit(element) : 0;
    for (std::size_t g = 0; g < n; ++g) {
      std::uint64_t next = Following(list, n, g + 1);
      if (list[g].repeatable) next |= list[g].members;
      bool requiredLater = false;
      for (std::size_t k = g + 1; k < n; ++k) requiredLater = requiredLater || list[k].required;
      for (std::uint32_t v = 1; v <= kMaxGrammarElements; ++v) {
        if ((list[g].members & ElementBit(v)) == 0) continue;
        nextSiblings[v] = next;
        closeAfter[v] = requiredLater ? 0 : ElementBit(element);
        parent[v] = static_cast<std::int32_t>(element) - 1;
      }
    }
  }

 private:
  // The members of groups `from` onwards up to and including the first
  // required one.
  static constexpr std::uint64_t Following(const ChildGroup* list, std::size_t n,
                                           std::size_t from) {
    std::uint64_t bits = 0;
    for (std::size_t k = from; k < n; ++k) {
      bits |= list[k].members;
      if (list[k].required) break;
    }
    return bits;
  }
};

// The grammar state of a parsing document.
class GrammarState {
 public:
  explicit GrammarState(const DocumentGrammar& grammar) : m_grammar(grammar) { Reset(); }

  // The initial state: the roots allowed, no end tag, current element 0.
  void Reset() {
    m_allowedStart = m_grammar.firstChildren[0];
    m_allowedEnd = 0;
    m_current = 0;
  }

  // Checks the start tag of element value v (0: unknown name) and moves on;
  // raises reader error 1 or 2 at the name through `reader`.
  void Start(XmlReader& reader, std::uint32_t value);
  // Checks the end tag of element value v and moves on; errors as Start.
  void End(XmlReader& reader, std::uint32_t value);

  std::uint64_t AllowedStart() const { return m_allowedStart; }
  std::uint64_t AllowedEnd() const { return m_allowedEnd; }
  std::int32_t Current() const { return m_current; }

 private:
  const DocumentGrammar& m_grammar;
  std::uint64_t m_allowedStart = 0;
  std::uint64_t m_allowedEnd = 0;
  std::int32_t m_current = 0;
};

}  // namespace QV

#endif  // QV_XMLPARSER_DOCUMENTGRAMMAR_H
