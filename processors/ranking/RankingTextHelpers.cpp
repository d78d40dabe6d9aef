// Text helpers of the preference cascade: the organisation value of a coded
// reference text scored against the input organisation, and a shared
// number word of two texts.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CascadeRulePredicates.h"
#include "processors/terms/SearchTerm.h"
#include "text/CharClass.h"
#include "text/StringList.h"

namespace QV {
namespace {

const UniString& Separator(const char16_t* units, UniString& holder) {
  holder = UniString::ConstructFromUnitsCounted(units, 1);
  return holder;
}

// True for a word of at least one character made only of digits (a code
// point above U+FFFF is never a digit).
bool IsNumberWord(const UniString& word) {
  if (word.IsEmpty()) return false;
  for (std::uint32_t i = 0; i < word.GetCharLength(); ++i) {
    const std::uint32_t cp = word.CodePointAt(static_cast<std::int32_t>(i));
    if (cp > 0xFFFF || (CharClassOf(cp) & CC_DIGIT) == 0) return false;
  }
  return true;
}

}  // namespace

std::int32_t CountryProcessor::ScoreReferenceOrganization(const UniString& text) {
  UniString mark(m_pAllocator), bar(m_pAllocator);
  static constexpr char16_t kMark[] = {0x00A4, 0};
  static constexpr char16_t kBar[] = {u'|', 0};
  UniString values(m_pAllocator), tags(m_pAllocator);
  text.SplitAtString(Separator(kMark, mark), values, tags);
  if (tags.IsEmpty()) return 0;
  // The tags are one letter per value ("SOP"); a tag part written with
  // separators ("S|O|P") is read piece by piece.
  StringList valueList(m_pAllocator), tagList(m_pAllocator);
  valueList.SplitTrimmed(values, Separator(kBar, bar));
  const bool separated = tags.FindChar('|', 0) >= 0;
  if (separated) tagList.SplitTrimmed(tags, bar);
  std::uint32_t i = 0;
  const StringList::Node* t = tagList.GetHead();
  for (const StringList::Node* v = valueList.GetHead(); v != nullptr; v = v->next, ++i) {
    std::uint32_t tag = 0;
    if (separated) {
      if (t == nullptr) break;
      tag = t->text.IsEmpty() ? 0 : t->text.FirstCodePoint();
      t = t->next;
    } else {
      if (i >= tags.GetCharLength()) break;
      tag = tags.CodePointAt(static_cast<std::int32_t>(i));
    }
    if (tag != 'O') continue;
    InputTermRow& row = m_inputTermRows[kTermOrganization];
    if (row.Count() == 0) return 0;
    UniString value(m_pAllocator, v->text);
    ToUpperIfLower(value);
    SearchTerm term(m_pAllocator, m_eCountry, kTermOrganization, 0);
    PrepareSearchTermWords(term, value);
    TermScoreRecord record;
    return ScoreTermAgainstReference(term, row[0], kTermOrganization, record);
  }
  return 0;
}

bool CountryProcessor::IsOrganizationBetter(const UniString& textA, const UniString& textB) {
  return ScoreReferenceOrganization(textA) > 900000 && ScoreReferenceOrganization(textB) < 900000;
}

bool SharesNumberWord(ZBRL::Allocator* allocator, const UniString& text1, const UniString& text2) {
  UniString blank(allocator);
  static constexpr char16_t kBlank[] = {u' ', 0};
  StringList words1(allocator), words2(allocator);
  words1.SplitTrimmed(text1, Separator(kBlank, blank));
  words2.SplitTrimmed(text2, blank);
  for (const StringList::Node* a = words1.GetHead(); a != nullptr; a = a->next) {
    if (!IsNumberWord(a->text)) continue;
    for (const StringList::Node* b = words2.GetHead(); b != nullptr; b = b->next) {
      if (IsNumberWord(b->text) && SameUnits(a->text, b->text)) return true;
    }
  }
  return false;
}

}  // namespace QV
