// German and Spanish letter rules (see LetterRuleEncoder.h).

#include "match/phonetic/LetterRuleEncoder.h"

#include <array>

namespace QV {
namespace {

// Turns upper-case words into sound keys, scanning left to right with a pair rule tried before the
// single-letter table at each position. Both encoders skip leading spaces, stop once the key is
// full, empty it on reaching a unit above 255 and trim trailing spaces at the end. They treat
// repeats differently: German drops a code equal to the last one appended, while Spanish collapses
// runs of the same letter and keeps equal codes that come from different letters. Spanish also
// tracks word starts, where a vowel is kept.
constexpr std::uint8_t kNone = 0;

using LetterTable = std::array<std::uint8_t, 256>;

// Characters that no row names stay 0, which equals kNone, so the encoders drop them without a
// separate test. The cast to unsigned char keeps bytes such as \xC4 from becoming negative indexes
// where char is signed. Space, hyphen and digits stand for themselves.
constexpr LetterTable MakeTable(std::initializer_list<std::pair<const char*, char>> rows) {
  LetterTable t{};
  for (const auto& row : rows) {
    for (const char* s = row.first; *s != 0; ++s) {
      t[static_cast<unsigned char>(*s)] = static_cast<std::uint8_t>(row.second);
    }
  }
  t[' '] = ' ';
  t['-'] = '-';
  for (int d = '0'; d <= '9'; ++d) t[d] = static_cast<std::uint8_t>(d);
  return t;
}

// Ä Ö Ü give E, ß gives S; H and every lower-case letter are dropped.
constexpr LetterTable kGerman = MakeTable({{"AEIJY\xC4\xD6\xDC", 'E'},
                                           {"OU", 'U'},
                                           {"BP", 'B'},
                                           {"DT", 'D'},
                                           {"FVW", 'F'},
                                           {"CGKQ", 'K'},
                                           {"L", 'L'},
                                           {"MN", 'M'},
                                           {"R", 'R'},
                                           {"SXZ\xDF", 'S'}});

// Vowels, Y, H and Ñ are dropped (vowels reach the key through the
// word-start rule).
constexpr LetterTable kSpanish = MakeTable({{"BVW", 'B'},
                                            {"C", 'C'},
                                            {"D", 'D'},
                                            {"F", 'F'},
                                            {"G", 'G'},
                                            {"J", 'S'},
                                            {"KQ", 'K'},
                                            {"L", 'L'},
                                            {"M", 'M'},
                                            {"N", 'N'},
                                            {"P", 'P'},
                                            {"R", 'R'},
                                            {"SXZ", 'S'},
                                            {"T", 'T'}});

// The terminating zero ends the search before it is compared, so a zero unit is in no set, unlike
// with UnitIsOneOf.
template <typename Unit>
bool In(Unit u, const char* set) {
  for (const char* s = set; *s != 0; ++s) {
    if (u == static_cast<unsigned char>(*s)) return true;
  }
  return false;
}

// Lowers only the count; the units beyond it keep their values, which key equality ignores.
template <typename Unit>
void TrimTrailingSpaces(LetterRuleKey<Unit>& key) {
  while (key.count > 0 && key.units[key.count - 1] == ' ') --key.count;
}

// German pair rules: the code of (a, b), or kNone when no rule applies.
template <typename Unit>
std::uint8_t GermanPair(Unit a, Unit b) {
  switch (a) {
    // Units are compared at full width, so a second unit above 255 matches no rule here and is
    // left for the caller's own range test.
    case 'A': return In(b, "EIYU") ? 'E' : kNone;
    case 'I': case 'J': return b == 'E' ? 'E' : kNone;
    case 'C': return In(b, "CHZ") ? 'S' : (b == 'K' ? 'K' : kNone);
    case 'D': return b == 'T' ? 'D' : kNone;
    case 'E': return In(b, "IYU") ? 'E' : (In(b, "MN") ? 'M' : (b == 'L' ? 'L' : kNone));
    case 'O': return In(b, "EI") ? 'E' : (b == 'U' ? 'U' : kNone);
    case 'P': return b == 'H' ? 'F' : kNone;
    case 'S': return In(b, "CZ") ? 'S' : kNone;
    case 'T': return b == 'Z' ? 'S' : (b == 'H' ? 'D' : kNone);
    case 'U': return b == 'E' ? 'E' : (b == 'O' ? 'U' : kNone);
    default: return kNone;
  }
}

}  // namespace

template <typename Unit>
void GermanLetterRules::MakeKey(const Unit* t, std::size_t n, LetterRuleKey<Unit>& key) {
  key.count = 0;
  std::size_t i = 0;
  while (i < n && t[i] == ' ') ++i;
  std::uint8_t last = kNone;
  while (i < n && !key.Full()) {
    // Must come before the table lookup, whose cast to 8 bits would otherwise map 0x141 to the
    // entry for 'A' (0x41). Units after the 64th code are not looked at.
    if (t[i] > 255) {
      key.count = 0;
      return;
    }
    std::uint8_t code = kNone;
    bool paired = false;
    if (i + 1 < n) {
      // Without this test the AE pair would take both letters and give E. Skipping the A lets E
      // pair with the next letter: AEL gives just L, and AEM or AEN just M.
      if (t[i] == 'A' && t[i + 1] == 'E' && i + 2 < n && In(t[i + 2], "LMN")) {
        ++i;  // the A is skipped; the E is encoded with the unit after it
        continue;
      }
      code = GermanPair(t[i], t[i + 1]);
      paired = code != kNone;
    }
    if (paired) {
      i += 2;
    } else {
      code = kGerman[static_cast<std::uint8_t>(t[i])];
      i += 1;
    }
    // Dropped letters leave last unchanged, so equal codes merge across them: MHM gives M. Pair
    // codes take part too: STADT and STATT both give SDED, the first through the DT pair, the
    // second by dropping the repeated D. A space is a code as well, so R R keeps both R codes.
    if (code != kNone && code != last) {
      key.Append(code);
      last = code;
    }
  }
  TrimTrailingSpaces(key);
}

namespace {

// Spanish pair rules: the code and the units consumed, or 0 consumed.
template <typename Unit>
std::size_t SpanishPair(const Unit* t, std::size_t i, std::size_t n, std::uint8_t& code) {
  // Reads t[i + 1] unchecked, so the caller must ensure i + 1 < n; only the three-letter SCH rule
  // tests its own further bound. When 0 is returned, code is left as it was.
  const Unit a = t[i];
  const Unit b = t[i + 1];
  switch (a) {
    case 'B': if (b == 'S') { code = 'S'; return 2; } break;
    case 'C':
      if (In(b, "CEHI")) { code = 'S'; return 2; }
      if (In(b, "AKOU")) { code = 'K'; return 2; }
      if (b == 'T') { code = 'T'; return 2; }
      break;
    case 'D': if (b == 'T') { code = 'T'; return 2; } break;
    case 'G':
      if (In(b, "EI")) { code = 'S'; return 2; }
      if (b == 'N') { code = 'N'; return 2; }
      break;
    case 'L': if (b == 'L') { code = 'J'; return 2; } break;
    case 'P':
      if (b == 'S') { code = 'S'; return 2; }
      if (b == 'T') { code = 'T'; return 2; }
      break;
    case 'S':
      if (b == 'H') { code = 'S'; return 2; }
      if (b == 'C' && i + 2 < n && t[i + 2] == 'H') { code = 'S'; return 3; }
      break;
    case 'Y': if (In(b, "AEIOU")) { code = 'J'; return 2; } break;
    default: break;
  }
  return 0;
}

}  // namespace

template <typename Unit>
void SpanishLetterRules::MakeKey(const Unit* t, std::size_t n, LetterRuleKey<Unit>& key) {
  key.count = 0;
  std::size_t i = 0;
  while (i < n && t[i] == ' ') ++i;
  bool wordStart = true;
  while (i < n && !key.Full()) {
    if (t[i] > 255) {
      key.count = 0;
      return;
    }
    if (wordStart) {
      // Cleared whatever the first unit is, so just one unit, or an H with its vowel, gets this
      // treatment. HOLA and OLA both give OL.
      wordStart = false;
      if (In(t[i], "AEIOU")) {
        key.Append(static_cast<std::uint8_t>(t[i]));
        ++i;
        continue;
      }
      if (t[i] == 'H') {
        // A lone H at the end adds nothing; leaving the loop still reaches the trim, which removes
        // the space kept before it.
        if (i + 1 == n) break;
        if (In(t[i + 1], "AEIOU")) {
          key.Append(static_cast<std::uint8_t>(t[i + 1]));
          i += 2;
        } else {
          ++i;
        }
        continue;
      }
    }
    std::uint8_t code = kNone;
    const std::size_t used = i + 1 < n ? SpanishPair(t, i, n, code) : 0;
    if (used != 0) {
      key.Append(code);
      i += used;
      continue;
    }
    // Pairs were tried first, so LL has already become J and CC S by here, while RR falls through
    // and counts as one R. The run shares one value, already checked to be at most 255, so the
    // cast below is exact.
    const Unit u = t[i];
    while (i < n && t[i] == u) ++i;
    code = kSpanish[static_cast<std::uint8_t>(u)];
    if (code != kNone) key.Append(code);
    // Only a space opens a new word; after a hyphen, vowels are still dropped.
    if (code == ' ') wordStart = true;
  }
  TrimTrailingSpaces(key);
}

// The MakeKey bodies are visible only in this source file, so other files link against these
// instances. A further unit width needs its own line below.
#define QV_LETTER_RULE_INSTANCES(Unit)                                                          \
  template void GermanLetterRules::MakeKey<Unit>(const Unit*, std::size_t, LetterRuleKey<Unit>&); \
  template void SpanishLetterRules::MakeKey<Unit>(const Unit*, std::size_t, LetterRuleKey<Unit>&);

QV_LETTER_RULE_INSTANCES(std::uint8_t)
QV_LETTER_RULE_INSTANCES(std::uint16_t)
QV_LETTER_RULE_INSTANCES(std::uint32_t)

}  // namespace QV
