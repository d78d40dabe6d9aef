// PropertyWriter: a tree of property lists describing rules, and the
// formatter that prints such a tree as a grammar listing.
//
// A writer holds sections; the last one is the current section, to which
// every value operation writes one KeywordEntry (member name, value). A
// section may hold child writers, each paired with a child-reference entry
// ":ref<i>:" at the same index. The formatter reads a section's kind: 1 a
// plain list, 2 an operator between entries 0 and 1, 4 a rule definition
// ("Rule <name> = ( ... )" at the top level, one line each), any other a
// bracketed list.
//
//     PropertyWriter root(allocator, false);
//     root.AddSection(Text("ExtractWord"), 0);
//     root.WriteString(Text("BAR"), Text("m_rsWantedWord"), false);
//     root.WriteBool(true, Text("m_bMatchCurrentPosition"), false);
//     PropertyReferences refs(allocator);
//     UniString listing = FormatPropertyWriter(root, refs, true);
//     // ExtractWord( m_rsWantedWord: "BAR", m_bMatchCurrentPosition: true )
//
// Writing a value to a writer without sections throws AssertException.
// Nothing of the address processing builds or formats a writer; it serves
// to list grammars.
//
// Thread-safety: none; one thread builds and formats a tree. The string
// list counter is a plain process-wide counter.

#ifndef QV_CJK_FRAMEWORK_PROPERTYWRITER_H
#define QV_CJK_FRAMEWORK_PROPERTYWRITER_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/PointerList.h"
#include "cjk/framework/InPlaceArray.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/Rule.h"
#include "text/UniString.h"
#include "text/UniStringArray.h"

namespace QV {

class PropertyWriter;

struct PropertySection {
  // Empty name on the default allocator, kind 0, no entries or children.
  explicit PropertySection(ZBRL::Allocator* allocator);
  // A copy of `name` (on its allocator) and `kind`, no entries or children.
  PropertySection(ZBRL::Allocator* allocator, const UniString& name, std::int32_t kind);
  // A deep copy on `allocator`: entries and children copied exactly.
  PropertySection(ZBRL::Allocator* allocator, const PropertySection& other);
  PropertySection(const PropertySection&) = delete;
  PropertySection& operator=(const PropertySection&) = delete;
  // Children from the last, then entries from the last, then the name.
  ~PropertySection();

  // Appends the entry ":ref<i>:" (i the entry count) and a copy of `child`
  // on this section's allocator; returns the child's index.
  std::uint64_t AddChild(const PropertyWriter& child);
  // The last child (the section must have one).
  PropertyWriter& GetLastChild();

  ZBRL::Allocator* allocator;
  UniString name;
  std::int32_t kind;
  KeywordEntryArray entries;
  InPlaceArray<PropertyWriter> children;
};

class PropertyWriter : public RuleVisitor {
 public:
  // No sections; text empty on the default allocator.
  PropertyWriter(ZBRL::Allocator* allocator, bool flag);
  // A deep copy on `allocator`.
  PropertyWriter(ZBRL::Allocator* allocator, const PropertyWriter& other);
  PropertyWriter(const PropertyWriter&) = delete;
  PropertyWriter& operator=(const PropertyWriter&) = delete;
  // Sections from the last to the first, then the text.
  ~PropertyWriter() override = default;

  // Value operations: an entry {value, member name} in the current section;
  // the four scalar ones also append their text to the writer's text,
  // after ", " when `separator` is true. A match level outside 0 to 3
  // writes nothing.
  void WriteBool(bool value, const UniString& name, bool separator);
  void WriteInt(std::int32_t value, const UniString& name, bool separator);
  void WriteUnsigned(std::uint32_t value, const UniString& name, bool separator);
  void WriteMatchLevel(std::int32_t level, const UniString& name, bool separator);
  // The value between double quotes; the text is not touched.
  void WriteString(const UniString& value, const UniString& name, bool separator);
  // An entry pointing at the list, described ":STR_REF_<n>:" with the next
  // number of the process-wide counter.
  void WriteStringList(const UniString* list, const UniString& name, bool separator);

  // Appends a section, which becomes the current one.
  void AddSection(const UniString& name, std::int32_t kind);
  // Adds an empty child writer to the current section and returns it (valid
  // until the next child is added to that section).
  PropertyWriter& BeginChild();
  // Adds a copy of `child` to the current section; returns its index.
  std::uint64_t AddChild(const PropertyWriter& child);

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  bool GetFlag() const { return m_flag; }
  const UniString& GetText() const { return m_text; }
  const InPlaceArray<PropertySection>& GetSections() const { return m_sections; }

 private:
  PropertySection& Current();
  void AddEntry(const UniString& value, const UniString& name);
  void AppendText(const UniString& value, bool separator);

  ZBRL::Allocator* m_allocator;
  bool m_flag;
  UniString m_text;
  InPlaceArray<PropertySection> m_sections;
};

// The string lists a listing refers to, in printing order: their member
// names and their addresses, in parallel.
struct PropertyReferences {
  explicit PropertyReferences(ZBRL::Allocator* allocator) : names(allocator), lists(allocator, 1) {}
  void Add(const UniString& name, const UniString* list);

  UniStringArray names;
  ZBRL::PointerList<const UniString*> lists;
};

// The listing of `writer` and everything below it, on the writer's
// allocator; `topLevel` for the writer at the top.
UniString FormatPropertyWriter(const PropertyWriter& writer, PropertyReferences& references,
                               bool topLevel);
// The entry list of one section, on the default allocator.
UniString FormatPropertyEntries(const PropertySection& section, PropertyReferences& references);
// One entry (empty at or beyond the entry count).
UniString FormatPropertyEntry(const PropertySection& section, std::uint64_t index,
                              PropertyReferences& references);

// The next number of the string-list counter (0 for the first list of the
// process).
std::int32_t NextStringListReference();

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_PROPERTYWRITER_H
