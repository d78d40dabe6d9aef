// Property writers, their sections and the grammar listing.

#include "cjk/framework/PropertyWriter.h"

#include <string>

#include "base/Exceptions.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

namespace {

// Collects rule properties into a tree of writers and sections, then formats that tree as a
// grammar listing. Values are recorded as entries of the writer's last section, so AddSection must
// come before any write that stores an entry and before any child is added. A child writer sits in
// its section's children array, with a ":ref<i>:" entry marking its place among the entries. The
// Format functions recurse through sections, entries and children, and gather string lists in
// PropertyReferences instead of printing them inline. This counter numbers those lists across all
// writers.
std::int32_t g_stringListCounter = 0;

// An 8-bit text (bytes as U+0000 to U+00FF) on the default allocator; a
// null text gives the empty string.
UniString Ascii(const char* text) {
  return UniString::ConstructFromText(text, kCharsetLatin1);
}

UniString Decimal(std::int64_t value) {
  UniString s;
  s.AssignSignedNumber(value);
  return s;
}

// ":ref<i>:"
UniString ChildReference(std::uint64_t index) {
  return Ascii((":ref" + std::to_string(index) + ":").c_str());
}

// Only a match at position 0 counts. Values from WriteString begin with a quote mark, so they are
// never taken for references.
bool IsChildReference(const KeywordEntry& entry) { return entry.value.FindAscii(":ref", 0) == 0; }

}  // namespace

std::int32_t NextStringListReference() { return g_stringListCounter++; }

// ---- PropertySection ----

PropertySection::PropertySection(ZBRL::Allocator* allocator)
    : allocator(allocator), kind(0), entries(allocator, 1), children(allocator, 0) {}

PropertySection::PropertySection(ZBRL::Allocator* allocator, const UniString& name,
                                 std::int32_t kind)
    : allocator(allocator), name(name), kind(kind), entries(allocator, 1), children(allocator, 0) {}

PropertySection::PropertySection(ZBRL::Allocator* allocator, const PropertySection& other)
    : allocator(allocator),
      name(other.name),
      kind(other.kind),
      entries(allocator, other.entries),
      children(allocator, other.children) {}

PropertySection::~PropertySection() = default;  // children, entries, name: in that order

std::uint64_t PropertySection::AddChild(const PropertyWriter& child) {
  // The count is read before the append, so in a section holding just two children they are marked
  // ":ref0:" and ":ref1:".
  const KeywordEntry reference(ChildReference(entries.Count()), UniString(), UniString());
  entries.Append(reference);
  return children.Append(child);
}

PropertyWriter& PropertySection::GetLastChild() { return children.Last(); }

// ---- PropertyWriter ----

PropertyWriter::PropertyWriter(ZBRL::Allocator* allocator, bool flag)
    : m_allocator(allocator), m_flag(flag), m_sections(allocator, 0) {}

PropertyWriter::PropertyWriter(ZBRL::Allocator* allocator, const PropertyWriter& other)
    : m_allocator(allocator),
      m_flag(other.m_flag),
      m_text(other.m_text),
      m_sections(allocator, other.m_sections) {}

// Throws when no section has been added. Once another section is appended, entries can no longer
// be added to the earlier ones through the writer.
PropertySection& PropertyWriter::Current() {
  if (m_sections.Count() == 0) throw ZBRL::Exception::AssertException("a current section");
  return m_sections.Last();
}

void PropertyWriter::AddEntry(const UniString& value, const UniString& name) {
  Current().entries.Append(KeywordEntry(value, name, UniString()));
}

// The separator goes in front of the value and is the caller's choice: writing 5 without it and
// then -1 with it gives "5, -1".
void PropertyWriter::AppendText(const UniString& value, bool separator) {
  if (separator) m_text.AppendAscii(", ");
  m_text.Append(value);
}

void PropertyWriter::WriteBool(bool value, const UniString& name, bool separator) {
  const UniString text = Ascii(value ? "true" : "false");
  // Checked before the text is touched: otherwise a missing section would throw only in AddEntry,
  // leaving m_text with a value that has no entry.
  Current();  // a value needs a section
  AppendText(text, separator);
  AddEntry(text, name);
}

void PropertyWriter::WriteInt(std::int32_t value, const UniString& name, bool separator) {
  const UniString text = Decimal(value);
  Current();
  AppendText(text, separator);
  AddEntry(text, name);
}

void PropertyWriter::WriteUnsigned(std::uint32_t value, const UniString& name, bool separator) {
  // Decimal takes 64 bits, so values above the signed 32-bit range stay positive: 4294967295 is
  // written as such.
  const UniString text = Decimal(value);
  Current();
  AppendText(text, separator);
  AddEntry(text, name);
}

void PropertyWriter::WriteMatchLevel(std::int32_t level, const UniString& name, bool separator) {
  static const char* const kLevels[] = {"MATCH_NONE", "MATCH_GUESS", "MATCH_MAYBE",
                                        "MATCH_PERFECT"};
  // Keeps the table index within 0 to 3. Any other level is dropped silently, with no text, no
  // entry and no check for a section.
  if (level < 0 || level > 3) return;
  const UniString text = Ascii(kLevels[level]);
  Current();
  AppendText(text, separator);
  AddEntry(text, name);
}

// Records an entry only: m_text stays as it is and the separator argument is ignored.
void PropertyWriter::WriteString(const UniString& value, const UniString& name, bool) {
  UniString quoted = Ascii("\"");
  quoted.Append(value);
  quoted.AppendAscii("\"");
  AddEntry(quoted, name);
}

void PropertyWriter::WriteStringList(const UniString* list, const UniString& name, bool) {
  // Fetched first, so that a missing section throws before a reference number is used up.
  PropertySection& section = Current();
  const std::string description = ":STR_REF_" + std::to_string(NextStringListReference()) + ":";
  section.entries.Append(KeywordEntry(list, name, Ascii(description.c_str())));
}

void PropertyWriter::AddSection(const UniString& name, std::int32_t kind) {
  const PropertySection section(m_allocator, name, kind);
  m_sections.Append(section);
}

// Callers must write through the returned reference: it names the writer stored in the section,
// not the local one that was passed in to be appended.
PropertyWriter& PropertyWriter::BeginChild() {
  const PropertyWriter empty(m_allocator, false);
  PropertySection& section = Current();
  section.AddChild(empty);
  return section.GetLastChild();
}

std::uint64_t PropertyWriter::AddChild(const PropertyWriter& child) {
  return Current().AddChild(child);
}

// ---- Formatting ----

void PropertyReferences::Add(const UniString& name, const UniString* list) {
  // Both arrays grow together, so a name and its list share an index.
  names.Append(name);
  lists.Append(&list);
}

// Whether entry i of `section` refers to a child whose first section is an
// operator (kind 2).
static bool IsOperatorOperand(const PropertySection& section, std::uint64_t i) {
  if (i >= section.entries.Count() || !IsChildReference(section.entries[i])) return false;
  if (i >= section.children.Count()) return false;
  const PropertyWriter& child = section.children[i];
  // Only the child's first section decides, and the count test keeps index 0 valid for a writer
  // without sections.
  return child.GetSections().Count() != 0 && child.GetSections()[0].kind == 2;
}

// Entry i, bracketed when it is an operator operand.
static void AppendOperand(UniString& text, const PropertySection& section, std::uint64_t i,
                          PropertyReferences& references) {
  const bool bracket = IsOperatorOperand(section, i);
  if (bracket) text.AppendAscii("( ");
  text.Append(FormatPropertyEntry(section, i, references));
  if (bracket) text.AppendAscii(" )");
}

// A string list yields just its name and is added to the references for the caller to print; a
// plain value yields "name: value"; a child reference yields the child's own formatted text.
UniString FormatPropertyEntry(const PropertySection& section, std::uint64_t index,
                              PropertyReferences& references) {
  // An operator section with a single entry is still asked for entry 1, and gets the empty string
  // for it.
  if (index >= section.entries.Count()) return UniString();
  const KeywordEntry& entry = section.entries[index];
  if (entry.list != nullptr) {
    references.Add(entry.name, entry.list);
    return UniString(entry.name);
  }
  if (!IsChildReference(entry)) {
    UniString text(entry.name);
    text.AppendAscii(": ");
    text.Append(entry.value);
    return text;
  }
  if (index >= section.children.Count()) return UniString();
  // Passing false makes a kind 4 section inside the child print only its name, so a rule used
  // within another is not expanded there.
  return FormatPropertyWriter(section.children[index], references, false);
}

// Entries a = 1 and b = 2 give " a: 1, b: 2" for kinds 1 and 2, and "( a: 1, b: 2 )" for the
// others.
UniString FormatPropertyEntries(const PropertySection& section, PropertyReferences& references) {
  const bool plain = section.kind == 1 || section.kind == 2;
  UniString text = Ascii(plain ? " " : "( ");
  for (std::uint64_t i = 0; i < section.entries.Count(); ++i) {
    if (i != 0) text.AppendAscii(", ");
    AppendOperand(text, section, i, references);
  }
  if (!plain) text.AppendAscii(" )");
  return text;
}

UniString FormatPropertyWriter(const PropertyWriter& writer, PropertyReferences& references,
                               bool topLevel) {
  UniString text(writer.GetAllocator());
  const InPlaceArray<PropertySection>& sections = writer.GetSections();
  for (std::uint64_t s = 0; s < sections.Count(); ++s) {
    const PropertySection& section = sections[s];
    if (section.kind == 2) {
      // A bracketed operand brings its own opening, so the blank is added only without one.
      // Operands A and B under the name "|" give " A | B", or "( A ) | B" when the first is
      // bracketed.
      if (!IsOperatorOperand(section, 0)) text.AppendAscii(" ");
      AppendOperand(text, section, 0, references);
      text.AppendAscii(" ");
      text.Append(section.name);
      text.AppendAscii(" ");
      AppendOperand(text, section, 1, references);
    } else if (section.kind == 4) {
      // The line break goes between sections, so the listing doesn't start with an empty line.
      if (!text.IsEmpty()) text.AppendAscii("\n");
      if (topLevel) {
        text.AppendAscii("Rule ");
        text.Append(section.name);
        text.AppendAscii(" = ");
        text.Append(FormatPropertyEntries(section, references));
      } else {
        text.AppendAscii(" ");
        text.Append(section.name);
        text.AppendAscii(" ");
      }
    } else {
      text.Append(section.name);
      text.Append(FormatPropertyEntries(section, references));
    }
  }
  return text;
}

}  // namespace QV
