// The standard forms of street and city names that the street-key and city
// lookups try.
#include "usa/matcher/StandardForms.h"

#include <string>

#include "usa/ByteStringList.h"
#include "usa/ParseString.h"
#include "usa/StreetNameKeys.h"
#include "usa/StreetWordRewriting.h"
#include "usa/WordStandardForms.h"

namespace QV {

namespace {

constexpr std::uint32_t kDirectionalClass = 0x40;
constexpr std::uint32_t kStreetTypeClass = 0x80;

// The upper-cased text with single blanks between its words.
ByteString FoldedUpper(const ByteString& text) {
  ByteString out(text);
  out.ToUpper();
  out.ReplaceRepeatedly(ByteString(out.GetAllocator(), "  "), ByteString(out.GetAllocator(), " "));
  out.Trim();
  return out;
}

// The word's short form for the word class, when the tables know it.
bool ShortForm(ZBRL::Allocator* allocator, UsTableHandle tables, const ByteString& word,
               std::uint32_t wordClass, ByteString& out) {
  ParseString w(allocator);
  w.AssignByteString(word);
  ParseString first(allocator);
  if (!StandardiseWordShort(allocator, w, wordClass, &first, nullptr, nullptr, nullptr, tables) ||
      first.IsEmpty()) {
    return false;
  }
  out = ByteString(allocator, first.GetText(), static_cast<std::uint32_t>(first.GetLength()));
  return true;
}

void Cut(ByteString& forms, std::uint32_t limit) {
  if (forms.GetLength() <= limit) return;
  forms.Truncate(static_cast<std::int32_t>(limit));
  while (forms.GetLength() != 0 && forms.GetBuffer()[forms.GetLength() - 1] == '|') {
    forms.Truncate(static_cast<std::int32_t>(forms.GetLength() - 1));
  }
}

// Appends the pieces of the "|"-separated key list ("|" before each) while
// they fit whole within `limit`: a key cut short would name another's key.
// Empty pieces, and a piece equal to `skip` when given, are left out.
void AppendKeyPieces(ByteString& forms, const std::string& list, std::uint32_t limit,
                     ZBRL::Allocator* allocator, const std::string* skip) {
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('|', start);
    if (end == std::string::npos) end = list.size();
    const std::size_t length = end - start;
    if (length != 0 && (skip == nullptr || list.compare(start, length, *skip) != 0)) {
      if (forms.GetLength() + 1 + length > limit) return;
      forms.AppendChar('|');
      forms.Append(ByteString(allocator, list.data() + start, static_cast<std::uint32_t>(length)));
    }
    start = end + 1;
  }
}

// Appends the keys of the standardised name.
void AppendNameKeys(ByteString& forms, const ByteString& written, std::uint32_t limit,
                    ZBRL::Allocator* allocator, UsTableHandle tables) {
  if (written.GetLength() == 0) return;
  const std::string text(written.GetBuffer(), written.GetLength());
  char keys[128] = {};
  BuildStandardizedStreetKeys(allocator, keys, sizeof keys, text.c_str(), tables);
  AppendKeyPieces(forms, std::string(keys), limit, allocator, nullptr);
}

}  // namespace

ByteString StandardizeStreetName(const ByteString& text, std::uint32_t limit,
                                 ZBRL::Allocator* allocator, UsTableHandle tables,
                                 bool nameKeys) {
  const ByteString written = FoldedUpper(text);
  ByteStringList words(allocator);
  const std::uint32_t n = words.Split(written, ByteString(allocator, " "), nullptr);
  // Pieces by position: the name keeps at least one word of its own.
  const ByteStringList::NodeArray& nodes = words.GetNodeArray();
  auto word = [&](std::uint32_t i) -> ByteString& { return nodes.nodes[i]->text; };
  ByteString form(allocator);
  if (n >= 2 && nodes.count == n) {
    std::uint32_t last = n - 1;
    if (ShortForm(allocator, tables, word(last), kStreetTypeClass, form)) {
      word(last) = form;
    } else if (n >= 3 && ShortForm(allocator, tables, word(last), kDirectionalClass, form)) {
      word(last) = form;
      if (ShortForm(allocator, tables, word(last - 1), kStreetTypeClass, form)) {
        word(last - 1) = form;
      }
    }
    if (n >= 3 && ShortForm(allocator, tables, word(0), kDirectionalClass, form)) word(0) = form;
  }
  ByteString standard(allocator);
  for (const ByteStringList::Node* node = words.GetFirst(); node != nullptr; node = node->next) {
    if (standard.GetLength() != 0) standard.AppendChar(' ');
    standard.Append(node->text);
  }
  if (n == 0) standard = written;
  // The written text is always the one alternative, also when it is the
  // standard form already: the alternates of the street-key lookup look up
  // only the forms after the first, and the texts they build ("MAIN" + " ST",
  // an alias street of the reference) are in standard form as they stand.
  if (standard.GetLength() != 0) {
    standard.AppendChar('|');
    standard.Append(written);
  }
  Cut(standard, limit);
  // Then the keys of the standardised name (its consonant skeleton, its
  // first and last letters, the skeleton with directionals and types as
  // markers), under which the reference data index every street as well: a
  // name one letter off, or without its directional or with another type,
  // shares one of them with the street it stands for. They are alternatives
  // only, so the exact pass still finds a street under its own spelling
  // alone, and which street a key reaches is the evaluation's decision.
  if (nameKeys) AppendNameKeys(standard, written, limit, allocator, tables);
  return standard;
}

ByteString StandardizeCityWords(const ByteString& text, std::uint32_t limit,
                                ZBRL::Allocator* allocator, UsTableHandle tables, bool nameKeys) {
  ByteString forms = FoldedUpper(text);
  Cut(forms, limit);
  if (!nameKeys || forms.GetLength() == 0) return forms;
  // Then the name keys of the city (its forms without blanks, their
  // consonant skeletons, first and last letters, initials), under which the
  // reference data list cities with their state as well: a city one letter
  // off shares one of them with the city it stands for. A key equal to the
  // city as written, or one that does not fit whole, is left out.
  const std::string written(forms.GetBuffer(), forms.GetLength());
  char keys[512] = {};
  BuildStreetNameKeys(allocator, keys, sizeof keys, written.c_str(), tables);
  AppendKeyPieces(forms, std::string(keys), limit, allocator, &written);
  return forms;
}

ByteString StandardStreetWords(const ByteString& text, ZBRL::Allocator* allocator,
                               UsTableHandle tables) {
  ParseString words(allocator);
  words.AssignByteString(text);
  StandardiseStreetWords(allocator, words, tables);
  ByteString out(allocator, words.GetText(), static_cast<std::uint32_t>(words.GetLength()));
  out.ToUpper();
  return out;
}

}  // namespace QV
