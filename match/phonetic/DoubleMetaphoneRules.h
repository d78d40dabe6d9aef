// The letter rules of the double-metaphone key algorithm, written once over
// the unit width and over where the keys go. Internal to
// DoubleMetaphoneEncoder.cpp.
//
// The word is read through `MetaphoneWord`: indexes 0..n-1 are the word,
// index n is the closing space (real in the raw-array encoder's working word,
// virtual for words read in place), every other index fails every test. The
// keys go through a `Keys` sink with PrimaryFull/AlternateFull,
// AppendPrimary/AppendAlternate (each dropping what passes 8 characters) and
// a flag `alternateGiven`.

#ifndef QV_MATCH_PHONETIC_DOUBLEMETAPHONERULES_H
#define QV_MATCH_PHONETIC_DOUBLEMETAPHONERULES_H

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace QV::DoubleMetaphoneRules {

// Turns a word into its two sound keys by walking it once from left to right. Run looks at the
// unit at position p, appends what it sounds like through Appender, and moves p past the units
// used up; C, G, J and S have rule functions that return the new p. MetaphoneWord answers the
// look-ahead and look-behind tests and gives a harmless miss outside the word, so rules may probe
// p - 4 or p + 3 freely. Inside each rule the order of the tests matters, because the first that
// fits decides. SMITH becomes SM@ and XMT, SCHMIDT becomes XMT and SMT.
template <typename Unit>
struct MetaphoneWord {
  const Unit* w;
  // Number of units without the closing space, so n itself is still a readable index.
  std::int64_t n;
  // Rule 1 of J asks for a real space after JOSE; a word read in place has
  // none at its end.
  bool closingSpaceIsReal;

  // The unit at i as a number; -1 outside 0..n.
  std::int64_t At(std::int64_t i) const {
    if (i < 0 || i > n) return -1;
    // Answered without touching w[n], which a word read in place may not own.
    if (i == n) return ' ';
    // The mask keeps the value non-negative, so no unit can be mistaken for the -1 of an outside
    // index.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(w[i]) & 0xFFFFFFFFu);
  }
  bool Is(std::int64_t i, char c) const { return At(i) == static_cast<unsigned char>(c); }
  bool IsOneOf(std::int64_t i, const char* set) const {
    const std::int64_t u = At(i);
    if (u < 0) return false;
    for (const char* s = set; *s != 0; ++s) {
      if (u == static_cast<unsigned char>(*s)) return true;
    }
    return false;
  }
  bool Reads(std::int64_t i, const char* s) const {
    const std::int64_t k = static_cast<std::int64_t>(std::strlen(s));
    // The last character of the text may fall on the closing space, which lets patterns such as
    // "IER " demand the end of the word or a space inside it.
    if (i < 0 || i + k - 1 > n) return false;
    for (std::int64_t j = 0; j < k; ++j) {
      if (At(i + j) != static_cast<unsigned char>(s[j])) return false;
    }
    return true;
  }
  bool ReadsAny(std::int64_t i, std::initializer_list<const char*> list) const {
    for (const char* s : list) {
      if (Reads(i, s)) return true;
    }
    return false;
  }
  bool Vowel(std::int64_t i) const {
    if (i < 0 || i >= n) return false;
    // Y counts as a vowel throughout the rules.
    return IsOneOf(i, "AEIOUY");
  }
  // True for a W, a K or a CZ anywhere in the word, not just near the current letter. Run asks
  // once and hands the answer to the rules that need it.
  bool SlavoGermanic() const {
    for (std::int64_t i = 0; i < n; ++i) {
      if (Is(i, 'W') || Is(i, 'K') || (i + 1 < n && Is(i, 'C') && Is(i + 1, 'Z'))) return true;
    }
    return false;
  }
};

// Appending by the three forms of the rule tables.
template <typename Keys>
struct Appender {
  Keys& keys;

  void AppendString(bool primary, const char* s) {
    for (; *s != 0; ++s) {
      if (primary) {
        keys.AppendPrimary(static_cast<unsigned char>(*s));
      } else {
        keys.AppendAlternate(static_cast<unsigned char>(*s));
      }
    }
  }
  // Alternate "same": both keys take the characters; the flag is untouched.
  void Same(const char* s) {
    AppendString(true, s);
    AppendString(false, s);
  }
  // Own alternate reading; `primary` or `alternate` null stands for (none).
  void Both(const char* primary, const char* alternate) {
    if (primary != nullptr) AppendString(true, primary);
    // When the alternate key is full the flag stays as it is, since the differing sound can no
    // longer show in it.
    if (!keys.AlternateFull()) {
      // Set even when `alternate` is null: leaving a sound out is a reading of its own, and
      // without the flag the shorter alternate key would be thrown away at the end.
      keys.alternateGiven = true;
      if (alternate != nullptr) AppendString(false, alternate);
    }
  }
};

// Runs the algorithm over `word`. Returns false when a unit above U+00FF is
// met at the current position (the keys then hold what was built so far and
// the alternate key is not emptied); true otherwise.
template <typename Unit, typename Keys>
bool Run(const MetaphoneWord<Unit>& W, Keys& keys) {
  Appender<Keys> out{keys};
  const std::int64_t n = W.n;
  const std::int64_t last = n - 1;
  const bool slavo = W.SlavoGermanic();
  std::int64_t p = 0;
  // A leading X sounds as S and is used up here, so the X case below, which would give KS, never
  // sees position 0.
  if (n > 0 && W.Is(0, 'X')) {
    out.Same("S");
    p = 1;
  }
  // Each case must move p forward or the loop would not end; p may jump past n, which simply ends
  // it.
  while (p < n) {
    // Both keys must be full, as one can lag behind the other after Both with a null side.
    if (keys.PrimaryFull() && keys.AlternateFull()) break;
    const std::int64_t c = W.At(p);
    // Only units that p lands on are checked. A wide unit that a rule steps over, or one after
    // both keys are full, goes unnoticed.
    if (c > 0xFF) return false;
    switch (c) {
      case 'A': case 'E': case 'I': case 'O': case 'U': case 'Y':
        // A vowel leaves a mark only at the start of the word, and each of them leaves the same A.
        if (p == 0) out.Same("A");
        p += 1;
        break;
      case '0': case '1': case '2': case '3': case '4':
      case '5': case '6': case '7': case '8': case '9': {
        const char digit[2] = {static_cast<char>(c), 0};
        out.Same(digit);
        p += 1;
        break;
      }
      case ' ':
        out.Same(" ");
        p += 1;
        break;
      case 0xC7:  // C cedilla
        out.Same("S");
        p += 1;
        break;
      case 0xD1:  // N tilde
        out.Same("N");
        p += 1;
        break;
      case 'B':
        out.Same("P");
        // A doubled letter is one sound, so the second is stepped over; several cases below do the
        // same.
        p += W.Is(p + 1, 'B') ? 2 : 1;
        break;
      case 'F':
        out.Same("F");
        p += W.Is(p + 1, 'F') ? 2 : 1;
        break;
      case 'K':
        // The K of a leading KN is silent: KNIGHT gives NT.
        if (p == 0 && W.Is(1, 'N')) {
          p += 1;
        } else {
          out.Same("K");
          p += W.Is(p + 1, 'K') ? 2 : 1;
        }
        break;
      case 'N':
        out.Same("N");
        p += W.Is(p + 1, 'N') ? 2 : 1;
        break;
      case 'Q':
        out.Same("K");
        p += W.Is(p + 1, 'Q') ? 2 : 1;
        break;
      case 'V':
        out.Same("F");
        p += W.Is(p + 1, 'V') ? 2 : 1;
        break;
      case 'H':
        if ((p == 0 || W.Vowel(p - 1)) && W.Vowel(p + 1)) {
          out.Same("H");
          // Steps over the vowel as well, which would add nothing at this position.
          p += 2;
        } else {
          p += 1;
        }
        break;
      case 'M':
        out.Same("M");
        // The B of a final UMB, or of UMB before ER, is silent and goes with the M: DUMB gives TM.
        p += (W.Is(p + 1, 'M') ||
              (W.Reads(p - 1, "UMB") && (p + 1 == last || W.Reads(p + 2, "ER"))))
                 ? 2
                 : 1;
        break;
      case 'P':
        if (p == 0 && W.IsOneOf(1, "NS")) {
          p += 1;
        } else if (W.Is(p + 1, 'H')) {
          out.Same("F");
          p += 2;
        } else {
          out.Same("P");
          // A B after P is swallowed too, not only a second P.
          p += W.IsOneOf(p + 1, "PB") ? 2 : 1;
        }
        break;
      case 'D':
        // DG is soft before I, E or Y and hard otherwise: EDGE gives AJ, EDGAR gives ATKR.
        if (W.Reads(p, "DG") && W.IsOneOf(p + 2, "IEY")) {
          out.Same("J");
          p += 3;
        } else if (W.Reads(p, "DG")) {
          out.Same("TK");
          p += 2;
        } else if (W.ReadsAny(p, {"DT", "DD"})) {
          out.Same("T");
          p += 2;
        } else {
          out.Same("T");
          p += 1;
        }
        break;
      case 'C':
        // RuleC, RuleG, RuleJ and RuleS are defined after Run. The call compiles because their
        // MetaphoneWord argument lets the compiler find them in this namespace when Run is
        // instantiated.
        p = RuleC(W, out, p);
        break;
      case 'G':
        p = RuleG(W, out, p, slavo);
        break;
      case 'J':
        p = RuleJ(W, out, p, last, slavo);
        break;
      case 'L':
        if (W.Is(p + 1, 'L')) {
          // p == n - 3 places the four letters at the very end of the word. CABRILLO gives KPRL
          // with the alternate KPR, in which the LL is silent.
          if ((p == n - 3 && W.ReadsAny(p - 1, {"ILLO", "ILLA", "ALLE"})) ||
              ((W.ReadsAny(last - 1, {"AS", "OS"}) || W.IsOneOf(last, "AO")) &&
               W.Reads(p - 1, "ALLE"))) {
            out.Both("L", nullptr);
          } else {
            out.Same("L");
          }
          p += 2;
        } else {
          out.Same("L");
          p += 1;
        }
        break;
      case 'R':
        // A final R after IE is silent in the primary key only: ROGIER gives RJ and RJR. ME or MA
        // before the IE keeps the R in both.
        if (p == last && !slavo && W.Reads(p - 2, "IE") && !W.ReadsAny(p - 4, {"ME", "MA"})) {
          out.Both(nullptr, "R");
          p += 1;
        } else {
          out.Same("R");
          p += W.Is(p + 1, 'R') ? 2 : 1;
        }
        break;
      case 'S':
        p = RuleS(W, out, p, last, slavo);
        break;
      case 'T':
        if (W.Reads(p, "TION")) {
          out.Same("X");
          // Stops on the N of TION, which then adds its own sound.
          p += 3;
        } else if (W.ReadsAny(p, {"TIA", "TCH"})) {
          out.Same("X");
          p += 3;
        } else if (W.ReadsAny(p, {"TH", "TTH"})) {
          if (W.ReadsAny(p + 2, {"OM", "AM"}) || W.ReadsAny(0, {"VAN ", "VON "}) ||
              W.Reads(0, "SCH")) {
            out.Same("T");
          } else {
            out.Both("@", "T");
          }
          // For TTH this stops on the H, which the H case drops because a T comes before it.
          p += 2;
        } else {
          out.Same("T");
          p += W.IsOneOf(p + 1, "TD") ? 2 : 1;
        }
        break;
      case 'W':
        if (p == 0 && W.Is(1, 'R')) {
          // Only the W is passed; the R case then handles the R.
          p += 1;
          break;
        }
        if (W.Reads(p, "WR")) {
          out.Same("R");
          p += 2;
          break;
        }
        // No break here: a leading W has added its vowel sound and still goes through the tests
        // below, which normally just move p on by one.
        if (p == 0) {
          if (W.Vowel(1)) {
            out.Both("A", "F");
          } else if (W.Reads(0, "WH")) {
            out.Same("A");
          }
        }
        if ((p == last && W.Vowel(p - 1)) ||
            W.ReadsAny(p - 1, {"EWSKI", "EWSKY", "OWSKI", "OWSKY"}) || W.Reads(0, "SCH")) {
          // Only the alternate key hears this W: ARNOW gives ARN and ARNF.
          out.Both(nullptr, "F");
          p += 1;
        } else if (W.ReadsAny(p, {"WICZ", "WITZ"})) {
          out.Both("TS", "FX");
          p += 4;
        } else {
          p += 1;
        }
        break;
      case 'X':
        // The X is silent at the end of words such as BREAUX, which gives PR.
        if (!(p == last &&
              (W.ReadsAny(p - 3, {"IAU", "EAU"}) || W.ReadsAny(p - 2, {"AU", "OU"})))) {
          out.Same("KS");
        }
        p += W.IsOneOf(p + 1, "CX") ? 2 : 1;
        break;
      case 'Z':
        if (W.Is(p + 1, 'H')) {
          out.Same("J");
          p += 2;
        } else {
          // PIZZA matches ZA after its first Z and gives PS and PTS. In words that SlavoGermanic
          // accepts, a Z past the start reads both ways too, unless a T comes before it.
          if (W.ReadsAny(p + 1, {"ZO", "ZI", "ZA"}) || (slavo && p > 0 && !W.Is(p - 1, 'T'))) {
            out.Both("S", "TS");
          } else {
            out.Same("S");
          }
          p += W.Is(p + 1, 'Z') ? 2 : 1;
        }
        break;
      default:
        // Anything else, such as a lower-case letter or punctuation, adds nothing.
        p += 1;
        break;
    }
  }
  return true;
}

template <typename Unit, typename Out>
std::int64_t RuleC(const MetaphoneWord<Unit>& W, Out& out, std::int64_t p) {
  if (p > 1 && !W.Vowel(p - 2) && W.Reads(p - 1, "ACH") && !W.Is(p + 2, 'I') &&
      (!W.Is(p + 2, 'E') || W.ReadsAny(p - 2, {"BACHER", "MACHER"}))) {
    out.Same("K");
    return p + 2;
  }
  if (p == 0 && W.Reads(0, "CAESAR")) {
    out.Same("S");
    return p + 2;
  }
  // Has to come before the general CH test, which would give a leading CHIA an X.
  if (W.Reads(p, "CHIA")) {
    out.Same("K");
    return p + 2;
  }
  // MICHAEL gives MKL and MXL.
  if (p > 0 && W.Reads(p, "CHAE")) {
    out.Both("K", "X");
    return p + 2;
  }
  // CHORE is excluded from the HOR group and falls to the CH test below, where it gets an X.
  if (p == 0 && W.Reads(0, "CH") &&
      W.ReadsAny(1, {"HARAC", "HARIS", "HOR", "HYM", "HIA", "HEM"}) && !W.Reads(0, "CHORE")) {
    out.Same("K");
    return p + 2;
  }
  if (W.Reads(p, "CH")) {
    // The closing space is in the last set, so a CH that ends the word after A, O, U or E is hard,
    // as in BUCH.
    if (W.ReadsAny(0, {"VAN ", "VON "}) || W.Reads(0, "SCH") ||
        W.ReadsAny(p - 2, {"ORCHES", "ARCHIT", "ORCHID"}) || W.IsOneOf(p + 2, "TS") ||
        ((p == 0 || W.IsOneOf(p - 1, "AOUE")) && W.IsOneOf(p + 2, "LRNMBHFVW "))) {
      out.Same("K");
    } else if (p > 0 && W.Reads(0, "MC")) {
      out.Same("K");
    } else if (p > 0) {
      out.Both("X", "K");
    } else {
      out.Same("X");
    }
    return p + 2;
  }
  if (W.Reads(p, "CZ") && !W.Reads(p - 2, "WICZ")) {
    out.Both("S", "X");
    return p + 2;
  }
  // Tested before CC, so the CC of FOCACCIA gives one X and p stops on the A.
  if (W.Reads(p + 1, "CIA")) {
    out.Same("X");
    return p + 3;
  }
  // An M before the CC at the start of the word is left out; MCCLELLAN goes on to the hard C at
  // the end, which also takes both letters as one K.
  if (W.Reads(p, "CC") && !(p == 1 && W.Is(0, 'M'))) {
    if (W.IsOneOf(p + 2, "IEH") && !W.Reads(p + 2, "HU")) {
      // Here the two letters sound separately, as in ACCIDENT and SUCCEED; other soft CCs give X.
      if ((p == 1 && W.Is(0, 'A')) || W.ReadsAny(p - 1, {"UCCEE", "UCCES"})) {
        out.Same("KS");
      } else {
        out.Same("X");
      }
      return p + 3;
    }
    out.Same("K");
    return p + 2;
  }
  if (W.ReadsAny(p, {"CK", "CG", "CQ"})) {
    out.Same("K");
    return p + 2;
  }
  if (W.ReadsAny(p, {"CIO", "CIE", "CIA"})) {
    out.Both("S", "X");
    return p + 2;
  }
  if (W.ReadsAny(p, {"CI", "CE", "CY"})) {
    out.Same("S");
    return p + 2;
  }
  out.Same("K");
  // A C, Q or G after a space is taken together with this C, so MAC CAFFREY gets a single K and
  // the space is not copied.
  if (W.ReadsAny(p + 1, {" C", " Q", " G"})) return p + 3;
  if (W.IsOneOf(p + 1, "CKQ") && !W.ReadsAny(p + 1, {"CE", "CI"})) return p + 2;
  return p + 1;
}

template <typename Unit, typename Out>
std::int64_t RuleG(const MetaphoneWord<Unit>& W, Out& out, std::int64_t p, bool slavo) {
  // The G of a leading GN is silent; the N case goes on from here.
  if (p == 0 && W.Is(1, 'N')) return p + 1;
  if (W.Is(p + 1, 'H')) {
    if (p > 0 && !W.Vowel(p - 1)) {
      out.Same("K");
    } else if (p == 0 && W.Is(2, 'I')) {
      out.Same("J");
    } else if (p == 0) {
      out.Same("K");
    } else if ((p > 1 && W.IsOneOf(p - 2, "BHD")) || (p > 2 && W.IsOneOf(p - 3, "BHD")) ||
               (p > 3 && W.IsOneOf(p - 4, "BH"))) {
      // silent
    } else if (p > 2 && W.Is(p - 1, 'U') && W.IsOneOf(p - 3, "CGLRT")) {
      out.Same("F");
    } else if (!W.Is(p - 1, 'I')) {
      out.Same("K");
    }
    return p + 2;
  }
  if (W.Is(p + 1, 'N')) {
    // AGNES takes KN first and N second; the next branch swaps the two for a GN further in.
    if (p == 1 && W.Vowel(0) && !slavo) {
      out.Both("KN", "N");
    } else if (!slavo && !W.Reads(p + 2, "EY")) {
      out.Both("N", "KN");
    } else {
      out.Same("KN");
    }
    return p + 2;
  }
  if (W.Reads(p + 1, "LI") && !slavo) {
    out.Both("KL", "L");
    // The L has been added with the G, so p stops on the I.
    return p + 2;
  }
  if (p == 0 && (W.Is(1, 'Y') || W.ReadsAny(1, {"ES", "EP", "EB", "EL", "EY", "IB", "IL", "IN",
                                                 "IE", "EI", "ER"}))) {
    out.Both("K", "J");
    return p + 2;
  }
  // BURGER reads hard first (K, then J). The excluded words go on to the soft G below, so DANGER
  // gets J first and K second.
  if ((W.Reads(p + 1, "ER") || W.Is(p + 1, 'Y')) &&
      !W.ReadsAny(0, {"DANGER", "RANGER", "MANGER"}) && !W.IsOneOf(p - 1, "EI") &&
      !W.ReadsAny(p - 1, {"RGY", "OGY"})) {
    out.Both("K", "J");
    return p + 2;
  }
  if (W.IsOneOf(p + 1, "EIY") || W.ReadsAny(p - 1, {"AGGI", "OGGI"})) {
    if (W.ReadsAny(0, {"VAN ", "VON "}) || W.Reads(0, "SCH") || W.Reads(p + 1, "ET")) {
      out.Same("K");
    } else if (W.Reads(p + 1, "IER ")) {
      out.Same("J");
    } else {
      out.Both("J", "K");
    }
    return p + 2;
  }
  out.Same("K");
  return p + (W.Is(p + 1, 'G') ? 2 : 1);
}

template <typename Unit, typename Out>
std::int64_t RuleJ(const MetaphoneWord<Unit>& W, Out& out, std::int64_t p, std::int64_t last,
                   bool slavo) {
  // JOSE as the whole word gives HS from the encoder's working word, but JS and HS when read in
  // place, where index 4 is only the virtual space.
  const bool realSpaceAt4 = W.closingSpaceIsReal ? W.Is(4, ' ') : (4 < W.n && W.Is(4, ' '));
  if (W.Reads(0, "SAN ") || (p == 0 && W.Reads(0, "JOSE") && realSpaceAt4)) {
    out.Same("H");
    return p + 1;
  }
  if (W.Reads(p, "JOSE")) {
    out.Both("J", "H");
    return p + 1;
  }
  if (p == 0) {
    out.Both("J", "A");
    return p + (W.Is(1, 'J') ? 2 : 1);
  }
  // Between a vowel and A or O the J may also sound as H, unless SlavoGermanic holds for the word.
  if (W.Vowel(p - 1) && !slavo && W.IsOneOf(p + 1, "AO")) {
    out.Both("J", "H");
    return p + 1;
  }
  if (p == last) {
    // A final J is left out of the alternate key, and the null still marks that key as given.
    out.Both("J", nullptr);
    return p + 1;
  }
  // Next to these letters the J is silent, yet p still moves on.
  if (!W.IsOneOf(p + 1, "LTKSNMBZ") && !W.IsOneOf(p - 1, "SKL")) out.Same("J");
  return p + (W.Is(p + 1, 'J') ? 2 : 1);
}

template <typename Unit, typename Out>
std::int64_t RuleS(const MetaphoneWord<Unit>& W, Out& out, std::int64_t p, std::int64_t last,
                   bool slavo) {
  // The S is silent here, as in ISLAND; only the S is passed, so the L adds its own sound.
  if (W.ReadsAny(p - 1, {"ISL", "YSL"})) return p + 1;
  if (p == 0 && W.Reads(0, "SUGAR")) {
    out.Both("X", "S");
    return p + 1;
  }
  if (W.Reads(p, "SH")) {
    // In these endings S and H belong to different parts of the word, so the sound stays S.
    if (W.ReadsAny(p + 1, {"HEIM", "HOEK", "HOLM", "HOLZ"})) {
      out.Same("S");
    } else {
      out.Same("X");
    }
    return p + 2;
  }
  if (W.ReadsAny(p, {"SIO", "SIA"})) {
    if (!slavo) {
      out.Both("S", "X");
    } else {
      out.Same("S");
    }
    return p + 3;
  }
  // The X as second reading lets SMITH (SM@, XMT) meet SCHMIDT (XMT, SMT) at match level 3.
  if ((p == 0 && W.IsOneOf(1, "MNLW")) || W.Is(p + 1, 'Z')) {
    out.Both("S", "X");
    return p + (W.Is(p + 1, 'Z') ? 2 : 1);
  }
  if (W.Reads(p, "SCH")) {
    if (W.ReadsAny(p + 3, {"ER", "EN"})) {
      out.Both("X", "SK");
    } else if (W.ReadsAny(p + 3, {"OO", "UY", "ED", "EM"})) {
      out.Same("SK");
    } else if (p == 0 && !W.Vowel(3) && !W.Is(3, 'W')) {
      out.Both("X", "S");
    } else {
      out.Same("X");
    }
    return p + 3;
  }
  if (W.Reads(p, "SC")) {
    if (W.IsOneOf(p + 2, "IEY")) {
      out.Same("S");
    } else {
      out.Same("SK");
    }
    return p + 3;
  }
  if (p == last && W.ReadsAny(p - 2, {"AI", "OI"})) {
    // ARTOIS gives ART and ARTS, the final S being heard only in the alternate.
    out.Both(nullptr, "S");
    return p + 1;
  }
  out.Same("S");
  return p + (W.IsOneOf(p + 1, "SZ") ? 2 : 1);
}

}  // namespace QV::DoubleMetaphoneRules

#endif  // QV_MATCH_PHONETIC_DOUBLEMETAPHONERULES_H
