/*
 * Finds out whether a word belongs to a lexicon class and which short and long forms it has, then
 * uses that to cut endings, split compounds and pick among alternatives. A lookup joins the word
 * and a three-letter country code into one key, and the entry number it yields is read into
 * fixed-size texts. IsStandard and IsShort share one test, on which the ending and compound
 * functions build, whereas LoadForWord asks the lexicon directly. Alternatives within one text are
 * separated by "#".
 */
#include "words/LineWordEntries.h"

#include <algorithm>
#include <cstring>

#include "lexicon/WordClassDictionary.h"
#include "text/UniString.h"
#include "text/constants/CountryIndex.h"
#include "words/ProcessorWordTables.h"

namespace QV::LineWords {

namespace {

constexpr std::string_view kPunctuation = ".-:/\\^\xB0!\"'\xA7$%&(){}[]?\xB4`*+~#_,;";
constexpr std::uint32_t kCompassClass = 0x200000;
constexpr std::uint32_t kVariantClass = 0x400000;
// Longest word whose lexicon key fits: 25 bytes with its 3-byte code.
constexpr std::size_t kMaxKeyWord = 22;
constexpr std::string_view kSeparators = " /-.,";

// An empty code becomes three bytes too, because LexiconClasses copies exactly three.
std::string_view CodeOf(std::int32_t country) {
  const std::string_view code = CountryAlpha3Code(country);
  return code.empty() ? std::string_view("$$$") : code;
}

// Reads entry `n` for `bits` into `texts` (upper-cased ASCII forms).
bool ReadEntryTexts(std::uint32_t n, std::uint32_t bits, EntryTexts& texts) {
  DictionaryEntry entry(ZBRL::GetDefaultAllocator());
  if (ReadDictionaryEntry(entry, static_cast<std::int32_t>(n), bits) != 0) return false;
  texts.shortForm.Set(entry.m_usShortForm);
  texts.variant.Set(entry.m_usLongForm);
  return true;
}

// The entry test shared by IsStandard and IsShort: the commons map first,
// then the lexicon entry whose chosen text (cut at its first "#" when
// `firstOnly`) must equal the word.
bool EntryTest(std::string_view word, std::uint32_t bits, std::int32_t country,
               EntryTexts* out, bool shortForm) {
  const StrippedWord s(word);
  const auto& map = shortForm ? s_kCommonsShortToLong : s_kCommonsLongToShort;
  // The commons maps are asked only when the variant class alone is wanted; a hit there needs no
  // comparison with the unstripped word.
  if (bits == kVariantClass) {
    const int at = map.Find(s.View());
    if (at >= 0) {
      if (out != nullptr) {
        out->shortForm.Set(map.Key(at));
        out->variant.Set(map.Value(at));
      }
      return true;
    }
  }
  std::uint32_t n = 0;
  if ((LexiconClasses(s.View(), CodeOf(country), n) & bits) == 0) return false;
  EntryTexts texts;
  if (!ReadEntryTexts(n, bits, texts)) return false;
  if (shortForm) {
    // Compares with the word as given, although the key came from the stripped one. Of "ST#STR"
    // only "ST" matches, not "STR".
    if (FirstAlternative(texts.shortForm.View()) != word) return false;
    if (out != nullptr) {
      out->shortForm.Set(FirstAlternative(texts.shortForm.View()));
      out->variant.Set(FirstAlternative(texts.variant.View()));
    }
    return true;
  }
  // A variant with alternatives never equals a word.
  if (texts.variant.View() != word) return false;
  if (out != nullptr) *out = texts;
  return true;
}

bool IsSeparator(char c) { return kSeparators.find(c) != std::string_view::npos; }

// Whether what is left after cutting `ending` (and separators before it)
// from the word is a standard word of the class, of compass or of variants.
bool CutEnding(LineText& word, std::string_view ending, std::int32_t country,
               std::uint32_t bits) {
  word.DropBack(static_cast<std::uint32_t>(ending.size()));
  while (!word.IsEmpty() && IsSeparator(word.View().back())) word.DropBack(1);
  const std::string_view rest = word.View();
  if (IsStandard(rest, bits, country, nullptr) || IsStandard(rest, kCompassClass, country, nullptr) ||
      IsStandard(rest, kVariantClass, country, nullptr)) {
    return true;
  }
  word.Append(ending);
  return false;
}

}  // namespace

StrippedWord::StrippedWord(std::string_view word) {
  for (char c : word) {
    if (kPunctuation.find(c) != std::string_view::npos) continue;
    if (length == sizeof text) break;
    text[length++] = c;
  }
}

void EntryForm::Set(const UniString& source) {
  length = 0;
  for (char16_t u : std::u16string_view(source.GetUnits(), source.GetUnitLength())) {
    if (length == sizeof text - 1) break;
    // One byte per UTF-16 unit: a unit of 0x80 or more becomes "_", so a surrogate pair gives two.
    char c = u < 0x80 ? static_cast<char>(u) : '_';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    text[length++] = c;
  }
  text[length] = '\0';
}

void EntryForm::Set(std::string_view source) {
  length = static_cast<std::uint32_t>(std::min<std::size_t>(source.size(), sizeof text - 1));
  std::memcpy(text, source.data(), length);
  text[length] = '\0';
}

std::uint32_t LexiconClasses(std::string_view word, std::string_view code, std::uint32_t& entry) {
  entry = 0;
  // A word of 23 bytes is refused rather than cut, since a cut key could hit another word's entry.
  if (word.empty() || word.size() > kMaxKeyWord) return 0;
  char key[kMaxKeyWord + 3];
  std::memcpy(key, word.data(), word.size());
  std::memcpy(key + word.size(), code.data(), 3);
  return LookupWordClassBytes(reinterpret_cast<const std::uint8_t*>(key),
                              static_cast<std::uint32_t>(word.size() + 3), entry, true);
}

bool IsStandard(std::string_view word, std::uint32_t bits, std::int32_t country,
                EntryTexts* texts) {
  return EntryTest(word, bits, country, texts, false);
}

bool IsShort(std::string_view word, std::uint32_t bits, std::int32_t country, EntryTexts* texts) {
  return EntryTest(word, bits, country, texts, true);
}

bool LoadForWord(std::string_view word, std::uint32_t bits, EntryTexts& texts) {
  if (word.empty()) return false;
  // Presets both forms to the word itself, so callers that ignore the result still have a text
  // when no entry is found.
  texts.shortForm.Set(word);
  texts.variant.Set(word);
  std::uint32_t n = 0;
  // The key ends in USA whatever country the caller works with, and the word goes in unstripped.
  if ((LexiconClasses(word, "USA", n) & bits) == 0) return false;
  EntryTexts read;
  if (!ReadEntryTexts(n, bits, read)) return false;
  texts = read;
  return true;
}

// Tries S first, then ING on what is left: CROSSINGS becomes CROSSING if that is a standard word,
// then CROSS if that is one too.
bool Singularise(LineText& word, std::int32_t country, std::uint32_t bits) {
  if (word.Length() <= 2) return false;
  bool cut = false;
  if (word.View().back() == 'S') cut = CutEnding(word, "S", country, bits);
  const std::string_view w = word.View();
  // At least two bytes must stand before ING, so KING is left whole.
  if (w.size() > 4 && w.substr(w.size() - 3) == "ING") {
    // CutEnding stands first so that an earlier cut of S cannot short-circuit it.
    cut = CutEnding(word, "ING", country, bits) || cut;
  }
  return cut;
}

std::uint32_t CompoundSplitPoint(std::string_view word, std::int32_t country, std::uint32_t bits) {
  if (word.size() <= 4) return 0;
  auto standard = [&](std::string_view part) {
    return IsStandard(part, bits, country, nullptr) ||
           IsStandard(part, kCompassClass, country, nullptr);
  };
  // The head has at least two bytes and the tail three. For HIGHROAD, i runs from 2 to 5, and 4 is
  // returned if HIGH and ROAD are both standard and no shorter head fits.
  for (std::size_t i = 2; i <= word.size() - 3; ++i) {
    if (standard(word.substr(0, i)) && standard(word.substr(i))) {
      return static_cast<std::uint32_t>(i);
    }
  }
  return 0;
}

void Standardize(std::int32_t country, LineText& word, std::uint32_t bits) {
  LineText copy(ZBRL::GetDefaultAllocator());
  copy.Assign(word.View());
  Singularise(copy, country, bits);
  EntryTexts texts;
  // Only the existence of an entry counts here, not its texts. Without one the caller's word stays
  // as it was, even if the copy was cut.
  if (LoadForWord(copy.View(), kCompassClass, texts) || LoadForWord(copy.View(), bits, texts) ||
      LoadForWord(copy.View(), kVariantClass, texts)) {
    word.Assign(copy.View());
  }
}

std::string_view FirstAlternative(std::string_view alternatives) {
  return alternatives.substr(0, alternatives.find('#'));
}

std::string_view LongestAlternative(std::string_view word, std::string_view alternatives) {
  std::string_view best = word;
  while (true) {
    const std::size_t hash = alternatives.find('#');
    const std::string_view one = alternatives.substr(0, hash);
    if (one.size() > best.size()) best = one;
    // The loop must end here: npos + 1 wraps to 0, so remove_prefix would drop nothing and the
    // same text would be read forever.
    if (hash == std::string_view::npos) break;
    alternatives.remove_prefix(hash + 1);
  }
  return best;
}

std::string_view ShortestAlternative(std::string_view word, std::string_view alternatives) {
  std::string_view best = word;
  while (true) {
    const std::size_t hash = alternatives.find('#');
    const std::string_view one = alternatives.substr(0, hash);
    // An empty alternative counts as the shortest, so an empty list gives an empty result, where
    // LongestAlternative returns the word.
    if (one.size() < best.size()) best = one;
    if (hash == std::string_view::npos) break;
    alternatives.remove_prefix(hash + 1);
  }
  return best;
}

}  // namespace QV::LineWords
