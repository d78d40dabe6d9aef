// The French and Brazilian rules of the variant pattern builder, the
// Portuguese compound numbers and the French short-form swap.

#include <string>
#include <string_view>

#include "words/VariantPatternBuilder.h"
#include "words/VariantPatternRows.h"
#include "words/VariantPatternTables.h"

using QV::VariantPatternRows::FindRow;

namespace QV {

namespace {

// Borrows the string's buffer, so the view ends with the next change to that string. A null buffer
// becomes an empty view.
std::u16string_view View(const UniString& s) {
  return s.GetUnits() == nullptr ? std::u16string_view()
                                 : std::u16string_view(s.GetUnits(), s.GetUnitLength());
}

UniString Make(const std::u16string& s) {
  return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

std::u16string Pair(std::u16string_view full, std::u16string_view shortForm) {
  return std::u16string(full) + u'^' + std::u16string(shortForm) + u'^';
}

// word "^" digits "|" roman "^".
std::u16string NumberTriple(const std::u16string_view* row) {
  return std::u16string(row[0]) + u'^' + std::u16string(row[1]) + u'|' + std::u16string(row[2]) +
         u'^';
}

}  // namespace

// The first table that knows the word decides, so the order of the lookups is a ranking. Kind 5
// stops before the building words, kind 2 uses nothing else, and kind 0 tries them all. An empty
// result means no pattern.
std::u16string VariantPatternBuilder::FrenchPattern(std::u16string_view word,
                                                    std::uint32_t kind) const {
  if (kind == 0 || kind == 5) {
    if (const auto* row = FindRow(s_akusFraPhraseAbbreviations, word)) return Pair(row[0], row[2]);
    if (const auto* row = FindRow(s_akusFraAbbreviations, word)) return Pair(row[0], row[1]);
    if (m_numberVariants) {
      if (const auto* row = FindRow(s_akusFraNumberWords, word)) return Pair(row[0], row[1]);
    }
  }
  if (kind == 0 || kind == 2) {
    if (const auto* row = FindRow(s_akusFraBuildingWords, word)) return Pair(row[0], row[1]);
  }
  return {};
}

std::u16string VariantPatternBuilder::BrazilPattern(std::u16string_view word,
                                                    std::uint32_t kind) const {
  // "AV." is looked up as "AV", while a lone "." stays as it is.
  if (word.size() >= 2 && word.back() == u'.') word.remove_suffix(1);
  if (kind == 0) {
    if (const auto* row = FindRow(s_akusBraWordPatterns, word, 2)) {
      // Only the closing "^" is added, unlike in Pair, so any inner separators have to be in the
      // table's text.
      return std::u16string(row[2]) + u'^';
    }
  }
  if (!m_numberVariants) return {};
  if (const auto* row = FindRow(s_akusPorNumberWords, word)) {
    return NumberTriple(row);
  }
  return {};
}

bool VariantPatternBuilder::BuildFrenchPattern(UniString& pattern, const UniString& word,
                                               std::uint32_t kind) const {
  if (kind != 0 && kind != 2 && kind != 5) return Deliver(pattern, {});
  return Deliver(pattern, FrenchPattern(View(word), kind));
}

bool VariantPatternBuilder::BuildBrazilPattern(UniString& pattern, const UniString& word,
                                               std::uint32_t kind) const {
  if (kind != 0 && kind != 5) return Deliver(pattern, {});
  return Deliver(pattern, BrazilPattern(View(word), kind));
}

// Takes a number off the front of the text: the pattern receives all three forms of its row and
// the text keeps the trimmed rest. With a form "21", "21 DE ABRIL" leaves "DE ABRIL". On false,
// both strings are unchanged.
bool BuildPortugueseCompoundNumberPattern(UniString& pattern, UniString& text) {
  const std::u16string_view t = View(text);
  if (t.find(u' ') == std::u16string_view::npos) return false;
  for (const auto& row : s_akusPorNumberWords21To29) {
    for (const std::u16string_view form : row) {
      if (t.size() < form.size() || t.substr(0, form.size()) != form) continue;
      // The form must end at a blank or at the end of the text, so "21" does not match the start
      // of "210 X".
      if (t.size() > form.size() && t[form.size()] != u' ') continue;
      std::u16string_view rest = t.substr(form.size());
      while (!rest.empty() && rest.front() == u' ') rest.remove_prefix(1);
      while (!rest.empty() && rest.back() == u' ') rest.remove_suffix(1);
      const std::u16string out = NumberTriple(row);
      // The rest is a view into the text's own buffer, so it is copied before the Assign calls
      // replace that buffer.
      const std::u16string remaining(rest);
      pattern.Assign(Make(out));
      text.Assign(Make(remaining));
      return true;
    }
  }
  return false;
}

// The first number swapped fixes the direction for later numbers, so one result does not mix both.
// With a row pairing "UN" and "1", "1 RUE ST UN" becomes "UN RUE SAINT UN": the last "UN" stays
// because numbers are already being expanded.
bool VariantPatternBuilder::SwapFrenchShortForms(UniString& output, const UniString& text) const {
  bool expanded = false;
  bool contracted = false;
  std::u16string out;
  std::u16string_view rest = View(text);
  while (!rest.empty()) {
    const std::size_t blank = rest.find(u' ');
    const std::u16string_view word = rest.substr(0, blank);
    rest = blank == std::u16string_view::npos ? std::u16string_view() : rest.substr(blank + 1);
    // Skips the empty pieces between repeated blanks, so the output has single blanks.
    if (word.empty()) continue;

    const std::u16string_view* asDigits = nullptr;  // the row whose digit form the word is
    const std::u16string_view* asWord = nullptr;    // the row whose word form the word is
    for (const auto& row : s_akusFraNumberWords) {
      if (asWord == nullptr && word == row[0]) asWord = row;
      if (asDigits == nullptr && word == row[1]) asDigits = row;
    }
    std::u16string_view piece = word;
    bool done = false;
    if (!expanded && !contracted) {
      if (asDigits != nullptr) {
        piece = asDigits[0];
        expanded = true;
        done = true;
      } else if (asWord != nullptr) {
        piece = asWord[1];
        contracted = true;
        expanded = false;
        done = true;
      }
    } else if (expanded && !contracted && asDigits != nullptr) {
      piece = asDigits[0];
      done = true;
    } else if (contracted && !expanded && asWord != nullptr) {
      piece = asWord[1];
      expanded = false;
      done = true;
    }
    // The saint forms are swapped in either direction whatever happened before, but they set the
    // same flags. After "ST SAINT" both flags are true, and number words that follow stay
    // unchanged.
    if (!done) {
      if (word == u"ST" || word == u"ST.") {
        piece = u"SAINT";
        expanded = true;
      } else if (word == u"STE" || word == u"STE.") {
        piece = u"SAINTE";
        expanded = true;
      } else if (word == u"SAINT") {
        piece = u"ST";
        contracted = true;
      } else if (word == u"SAINTE") {
        piece = u"STE";
        contracted = true;
      }
    }
    if (!out.empty()) out += u' ';
    out += piece;
  }
  // The views point into the text until the loop is done, so the output is assigned only now. It
  // is written even when nothing was swapped and the result is false.
  output.Assign(UniString::ConstructFromUnitsCountedWithAllocator(
      m_allocator, out.data(), static_cast<std::uint32_t>(out.size())));
  return expanded || contracted;
}

}  // namespace QV
