// UsDirectionalWords: directional words as written and as standard letters.
#include <cstring>

#include "usa/LexiconEntry.h"
#include "usa/UsKeywordDictionaries.h"
#include "usa/UsStreetLineScans.h"
#include "usa/UsWordTests.h"
#include "usa/WordStandardForms.h"

namespace QV {

namespace {

// Word-class bit shared by the class lookups, the entry loads and the short-form calls here; all
// of them must ask for the same class, or a word accepted by one would be standardised as
// something else.
constexpr std::uint32_t kDirectional = 0x40;
// Counts the three characters of "USA", so a word of up to 25 characters gets the suffixed lookup
// and a longer one goes straight to the plain lookup.
constexpr std::uint64_t kMaxWordKey = 28;

bool IsCompassLetter(char c) { return c == 'E' || c == 'N' || c == 'S' || c == 'W'; }
bool IsNorthSouth(char c) { return c == 'N' || c == 'S'; }
bool IsEastWest(char c) { return c == 'E' || c == 'W'; }

// The short standard form of a word for the directional class, or empty.
ParseString ShortForm(ZBRL::Allocator* allocator, const ParseString& word, UsTableHandle tables,
                      bool* ok) {
  // The call needs four output words, of which the first is returned. An empty word skips the
  // lookup and gives ok = false, which ParseDirectional uses to tell one-word forms from two-word
  // forms.
  ParseString a(allocator), b(allocator), c(allocator), d(allocator);
  *ok = !word.IsEmpty() &&
        StandardiseWordShort(allocator, word, kDirectional, &a, &b, &c, &d, tables);
  return a;
}

// One decided standard form into the first (and second) standard letters:
// one character (a compass letter when `letterMustBeCompass`) or more than
// two characters stand alone; N or S then E or W give two letters.
bool DecideOne(const ParseString& form, bool letterMustBeCompass, DirectionalSlots& slots) {
  // "NE" gives N and E, while "EN" and an empty form are refused. A refusal leaves the slots
  // untouched.
  const std::int32_t n = form.GetLength();
  if (n == 1) {
    if (letterMustBeCompass && !IsCompassLetter(form.CharAt(0))) return false;
    slots.firstStd.Assign(form);
    return true;
  }
  if (n > 2) {
    slots.firstStd.Assign(form);
    return true;
  }
  if (n == 2 && IsNorthSouth(form.CharAt(0)) && IsEastWest(form.CharAt(1))) {
    slots.firstStd.AssignChar(form.CharAt(0));
    slots.secondStd.AssignChar(form.CharAt(1));
    return true;
  }
  return false;
}

}  // namespace

DirectionalSlots DirectionalSlots::Pre(UsLineParts& p) {
  // The order is written word, standard form, flag, for the first directional and then the second.
  // The words share one type, so a swapped pair would still compile.
  return {p[UsLineParts::kPreDirectional],  p[UsLineParts::kStdPreDirectional],
          p.m_bPreDirectionalStandardised,  p[UsLineParts::kPreDirectional2],
          p[UsLineParts::kStdPreDirectional2], p.m_bPreDirectional2Standardised};
}

DirectionalSlots DirectionalSlots::Post(UsLineParts& p) {
  return {p[UsLineParts::kPostDirectional],  p[UsLineParts::kStdPostDirectional],
          p.m_bPostDirectionalStandardised,  p[UsLineParts::kPostDirectional2],
          p[UsLineParts::kStdPostDirectional2], p.m_bPostDirectional2Standardised};
}

// Fills the free letters from the word's dictionary entry, the first letter before the second.
// False means that the word is not in the directional class or that its parts do not fit the
// letters still free.
bool StandardDirectionalLetters(ZBRL::Allocator* allocator, const ParseString& word,
                                ParseString& letter1, ParseString& letter2,
                                UsTableHandle tables) {
  if (word.IsEmpty()) return false;
  const std::uint64_t n = static_cast<std::uint64_t>(word.GetLength());
  std::uint32_t suffixedEntry = 0, plainEntry = 0;
  std::uint16_t suffixed = 0;
  // The buffer gets no terminating null, so the length must go with the key. A word too long for
  // it leaves `suffixed` at 0 and falls through to the plain lookup.
  if (n + 3 <= kMaxWordKey) {
    char key[kMaxWordKey + 1];
    std::memcpy(key, word.GetText(), n);
    std::memcpy(key + n, "USA", 3);
    suffixed = LookupUsSuffixedWordClass(key, n + 3, &suffixedEntry);
  }
  LexiconEntry entry(allocator);
  if ((suffixed & kDirectional) != 0) {
    entry.Load(suffixedEntry, kDirectional, true, tables);
  } else {
    const std::uint16_t plain = LookupUsPlainWordClass(word.GetText(), n, &plainEntry);
    // The suffixed class lacks the bit on this path, so the exclusive-or leaves just the plain
    // word's own bit.
    if (((plain ^ suffixed) & kDirectional) == 0) return false;
    entry.Load(plainEntry, kDirectional, false, tables);
  }
  entry.fullForms.ToUpper();
  // An entry without full forms means the word stands for itself, so it goes into the first free
  // letter unchanged.
  if (entry.fullForms.IsEmpty()) {
    if (!letter2.IsEmpty()) return false;
    (letter1.IsEmpty() ? letter1 : letter2).Assign(word);
    return true;
  }
  // The first alternative with a blank, else the first one.
  ParseString s(entry.fullForms);
  ParseString parts[4] = {ParseString(allocator), ParseString(allocator), ParseString(allocator),
                          ParseString(allocator)};
  // Alternatives are separated by "#". With "NORTHEAST#NORTH EAST" the loop picks the second,
  // which then splits into NORTH and EAST.
  s.SplitFromFront("#", &parts[0], &parts[1], &parts[2], &parts[3]);
  const ParseString* chosen = &parts[0];
  for (const ParseString& part : parts) {
    if (part.FindChar(' ') >= 0) {
      chosen = &part;
      break;
    }
  }
  ParseString x(allocator), y(allocator);
  chosen->SplitFromFront(" ", &x, &y, nullptr, nullptr);
  // With one letter already held there is room for a single word, so a two-word form is refused.
  if (!letter1.IsEmpty()) {
    if (!letter2.IsEmpty() || x.IsEmpty() || !y.IsEmpty()) return false;
    letter2.Assign(x);
    return true;
  }
  if (!letter2.IsEmpty() || x.IsEmpty()) return false;
  letter1.Assign(x);
  if (!y.IsEmpty()) letter2.Assign(y);
  return true;
}

// Takes one word per call, into the first pair of slots or, when that is filled, into the second.
// A word outside the directional class is accepted as well, so callers must test the class
// beforehand, as ScanDirectionalWord does.
bool ParseDirectional(ZBRL::Allocator* allocator, DirectionalSlots slots, ParseString& word,
                      UsTableHandle tables) {
  // Copied before the upper-casing, because the slots keep the word as written beside its standard
  // form. The caller's word stays in upper case even after a refusal.
  const ParseString written(allocator, word);
  word.ToUpper();
  if (!slots.second.IsEmpty() || !slots.secondStd.IsEmpty()) return false;
  const char firstWritten = slots.first.CharAt(0);
  const char firstUpper =
      firstWritten >= 'a' && firstWritten <= 'z' ? static_cast<char>(firstWritten - 32) : firstWritten;
  // East or west can only close a pair, as in NE or SW, so nothing may follow a first word that
  // begins with E or W.
  if (firstUpper == 'E' || firstUpper == 'W') return false;
  const std::int32_t n = word.GetLength();
  if (slots.first.IsEmpty() && slots.firstStd.IsEmpty()) {
    if (n == 1 && IsCompassLetter(word.CharAt(0))) {
      slots.first.Assign(written);
      slots.firstStd.Assign(word);
      return true;
    }
    // "ne" is stored once as written, with N and E as the two standard letters. The filled second
    // letter makes a further call refuse at the top.
    if (n == 2 && IsNorthSouth(word.CharAt(0)) && IsEastWest(word.CharAt(1))) {
      slots.first.Assign(written);
      slots.firstStd.AssignChar(word.CharAt(0));
      slots.secondStd.AssignChar(word.CharAt(1));
      return true;
    }
    // Set ahead of the lookups, so it is 1 for every outcome below, refusal included.
    slots.firstFlag = 1;
    ParseString x1(allocator), x2(allocator);
    if (!StandardDirectionalLetters(allocator, word, x1, x2, tables)) {
      slots.first.Assign(written);
      bool ok = false;
      const ParseString form = ShortForm(allocator, word, tables, &ok);
      slots.firstStd.Assign(ok ? form : word);
      return true;
    }
    bool ok1 = false, ok2 = false;
    const ParseString s1 = ShortForm(allocator, x1, tables, &ok1);
    const ParseString t1 = ShortForm(allocator, x2, tables, &ok2);
    bool accepted = false;
    // Either part alone may decide the result. If NORTH shortens to N and there is no second part,
    // DecideOne stores N; a lone first part of one character must be a compass letter.
    if (!ok1) {
      accepted = ok2 && DecideOne(t1, false, slots);
    } else if (!ok2) {
      accepted = DecideOne(s1, true, slots);
    } else if ((s1.GetLength() == 1 && t1.GetLength() == 1 && IsNorthSouth(s1.CharAt(0)) &&
                IsEastWest(t1.CharAt(0))) ||
               (s1.GetLength() > 2 && t1.GetLength() > 2)) {
      // Two parts fit together as N or S followed by E or W, or when both are longer than two
      // characters; mixed lengths are refused.
      slots.firstStd.Assign(s1);
      slots.secondStd.Assign(t1);
      accepted = true;
    }
    if (accepted) slots.first.Assign(written);
    return accepted;
  }
  if (n == 1 && IsEastWest(word.CharAt(0))) {
    slots.second.Assign(written);
    slots.secondStd.Assign(word);
    return true;
  }
  // A first word is already held, so "NE" here would make three letters.
  if (n == 2 && IsCompassLetter(word.CharAt(0)) && IsCompassLetter(word.CharAt(1))) return false;
  slots.secondFlag = 1;
  ParseString x1(allocator), x2(allocator);
  if (!StandardDirectionalLetters(allocator, word, x1, x2, tables)) {
    slots.second.Assign(written);
    bool ok = false;
    const ParseString form = ShortForm(allocator, word, tables, &ok);
    slots.secondStd.Assign(ok ? form : word);
    return true;
  }
  // One slot is left, so a form of two words cannot be placed.
  if (!x1.IsEmpty() && !x2.IsEmpty()) return false;
  bool ok = false;
  const ParseString form = ShortForm(allocator, x1.IsEmpty() ? x2 : x1, tables, &ok);
  if (!ok) return false;
  // The same pairing rule as for letters: after the first word comes E, W or a form longer than
  // two characters.
  if ((form.GetLength() == 1 && IsEastWest(form.CharAt(0))) || form.GetLength() > 2) {
    slots.second.Assign(written);
    slots.secondStd.Assign(form);
    return true;
  }
  return false;
}

bool ScanDirectionalWord(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                         UsTableHandle tables) {
  if (parts[UsLineParts::kLineRemark].IsEmpty()) return false;
  ParseString a(allocator), b(allocator);
  line.SplitFromFront(ParseString::kSeparators, &a, &b, nullptr, nullptr);
  // The next part must be all digits, so "EAST 42" qualifies and "EAST MAIN" does not.
  if (!HasWordClass(a, kDirectional) || b.IsEmpty() || !b.IsAllDigits() ||
      !parts[UsLineParts::kPreDirectional].IsEmpty()) {
    return false;
  }
  // Measured before the call, which receives the word by reference and rewrites it. The line is
  // cut after success, so a refusal leaves it whole.
  const std::int32_t length = a.GetLength();
  if (!ParseDirectional(allocator, DirectionalSlots::Pre(parts), a, tables)) return false;
  line.DropFront(length);
  parts.m_bLineConsumed = 1;
  parts.m_bDirectionalWordTaken = 1;
  return true;
}

}  // namespace QV
