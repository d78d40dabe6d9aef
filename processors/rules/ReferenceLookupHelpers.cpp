// The country rules' look-ups in the reference data: the locality and
// province values a lookup id lists, and a postal code cut off a place
// name.

#include "processors/base/CountryProcessor.h"

#include <algorithm>

#include "processors/search/LookupTextLists.h"
#include "processors/search/PostalCodeLookup.h"
#include "processors/terms/TermBase.h"
#include "processors/terms/TermTextRoles.h"
#include "text/StringList.h"

namespace QV {
namespace {

constexpr std::int32_t kInvalidReferenceData = 206;

bool IsSurrogate(std::uint32_t c) { return (c >= 0xD800 && c <= 0xDFFF) || c > 0xFFFF; }

// The term takes the value unless it already holds it; true when the
// value's compare field is the wanted text.
bool TermTakesValue(SearchTerm& term, const UniString& value, const UniString& wanted) {
  if (SameUnits(FullText(term), value)) return false;
  term.SetText(value, 1);
  return SameUnits(TermText(term), wanted);
}

void RemoveBlanks(UniString& text) {
  if (text.FindChar(u' ', 0) >= 0) text.RemoveCodePoint(u' ');
}

}  // namespace

bool CountryProcessor::FindTextInLookupValues(const UniString& text, std::uint32_t id,
                                              std::uint64_t& level, std::uint64_t& kind) {
  if (id == 0) return false;
  UniString coded(m_pAllocator);
  if (!ReadLocalityText(id, coded) || coded.IsEmpty()) return false;
  StringList values(m_pAllocator);
  StringList codes(m_pAllocator);
  if (!SplitLookupText(coded, values, codes)) {
    SetStatus(kInvalidReferenceData);
    return false;
  }
  UniString wanted(m_pAllocator, text);
  ToUpperIfLower(wanted);
  // The term an added form ('A') is compared on: the processor's first
  // term until a locality or province value chooses one.
  std::int64_t current = m_searchTerms.Count() != 0 ? 0 : -1;
  StringList::Node* value = values.GetHead();
  for (StringList::Node* code = codes.GetHead(); code != nullptr && value != nullptr;
       code = code->next, value = value->next) {
    ToUpperIfLower(value->text);
    const std::uint32_t letter = CodeChar(code->text, 0);
    const std::uint32_t digit = CodeChar(code->text, 1);
    if (IsSurrogate(letter) || digit < u'1' || digit > u'6') continue;
    const std::uint64_t d = digit - u'1';
    if (letter == u'L' || letter == u'P') {
      const bool locality = letter == u'L';
      if (code->text.GetCharLength() < (locality ? 6u : 5u)) {
        SetStatus(kInvalidReferenceData);
        m_bResultSettled = 1;
        return false;
      }
      current = static_cast<std::int64_t>(
          FindOrAddSearchTerm(locality ? kTermLocality : kTermProvince, static_cast<std::int64_t>(d)));
      if (TermTakesValue(m_searchTerms[static_cast<std::uint64_t>(current)], value->text, wanted)) {
        level = d;
        kind = kTermLocality;
        return true;
      }
    } else if (letter == u'A' && current >= 0) {
      SearchTerm& term = m_searchTerms[static_cast<std::uint64_t>(current)];
      if (TermTakesValue(term, value->text, wanted)) {
        level = d;
        kind = static_cast<std::uint64_t>(term.m_i64Kind);
        return true;
      }
    }
  }
  return false;
}

bool CountryProcessor::SplitPostalCodeFromName(UniString& text, UniString& postalCode,
                                               UniString& name) {
  PostalCodeLookup lookup(m_pAllocator, m_referenceTables);
  UniString n(m_pAllocator, text);
  n.NormalizeForCompare(false);
  // A word is a postal code when the index found it at the postal-code
  // length (an empty key never counts, whatever the length) or when it has
  // the country's postal-code shape.
  auto accepted = [&](const UniString& word) {
    lookup.Load(word);
    const UniString& key = lookup.Key();
    return (!key.IsEmpty() && key.GetCharLength() == m_bPostalCodeLength) ||
           IsPostalCodeText(word);
  };

  UniString rest(m_pAllocator, n);
  UniString word = UniString::TakeTailAt(u' ', rest);
  UniString m(m_pAllocator);
  bool cut = true;
  if (!word.IsEmpty() && accepted(word)) {
    postalCode = UniString::TakeTailAt(u' ', text);
    const auto k = static_cast<std::int32_t>(std::min(text.GetCharLength(), n.GetCharLength()));
    m.AssignSubstring(n, 0, k);
  } else {
    rest.AssignOrClear(n);
    word = UniString::TakeHeadAt(u' ', rest);
    if (!word.IsEmpty() && accepted(word)) {
      postalCode = UniString::TakeHeadAt(u' ', text);
      const auto k = static_cast<std::int32_t>(std::min(text.GetCharLength(), n.GetCharLength()));
      m.AssignSubstring(n, static_cast<std::int32_t>(n.GetCharLength()) - k, k);
    } else {
      cut = false;
      EmptyText(postalCode);
      m.AssignOrClear(n);
    }
  }
  RemoveBlanks(m);
  const bool shared = lookup.MatchesLocality(m);
  if (lookup.IsLocalityKey()) {
    name.AssignOrClear(text);
  } else {
    EmptyText(name);
  }
  return cut && shared;
}

}  // namespace QV
