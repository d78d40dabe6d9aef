// StreetWordRewriting: the five street-word rewrites.
#include "usa/StreetWordRewriting.h"

#include <initializer_list>

#include "usa/LexiconEntry.h"
#include "usa/NumberConversions.h"
#include "usa/NumberWords.h"
#include "usa/StateNameLookup.h"
#include "usa/UsGlobalConstants.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/WordClassTests.h"
#include "usa/WordStandardForms.h"

namespace QV {

namespace {

// Keyword sets.
constexpr std::size_t kNameWordLongForms = 4;    // DIST → DISTRICT, ...
// Gate for set 4: StandardiseStreetWords consults the long forms there only for a word in this
// list.
constexpr std::size_t kNameWordShortForms = 5;   // DIST, INTL, ...
constexpr std::size_t kOtherWordLongForms = 6;   // ASSOCS → ASSOCIATES, ...
// Gate for set 6, used in the same way.
constexpr std::size_t kOtherWordShortForms = 7;
constexpr std::size_t kRouteWordForms = 8;       // BYP → BYPASS, ...
// Gate for set 8. The list also decides whether an "ST" before one of its words becomes "STAR RTE"
// or "SAINT".
constexpr std::size_t kRouteWords = 9;
constexpr std::size_t kLeadingPlaceWords = 13;   // N HAVEN → NEW HAVEN, ...
constexpr std::size_t kStreetAbbreviations = 14;
constexpr std::size_t kCompassTruncations = 17;
constexpr std::size_t kKeptWords = 22;           // Roman numerals, unit words

// Keyword-table entries of the spelled-out compass words.
constexpr std::uint16_t kEntryNorth = 420, kEntrySouth = 589, kEntryEast = 201,
                        kEntryWest = 702;

constexpr const char* kSeparators = ParseString::kSeparators;

// The partner of `word` in pair list `set`, or null.
const ParseString* Partner(const ParseString& word, std::size_t set) {
  // A pair list stores each word directly before its partner, and the search returns the number of
  // the pair. Pair 3 therefore has its word at entry 6 and its partner at entry 7.
  const std::int32_t k = word.FindKeywordPair(UsKeywordSets[set]);
  return k < 0 ? nullptr : &UsKeywordSetEntry(UsKeywordSets[set], 2 * k + 1);
}

bool InWordList(const ParseString& word, std::size_t set) {
  return FindKeyword(word, UsKeywordSets[set]) >= 0;
}

// Appends a blank (when `out` is not empty) and `text`.
void AppendWord(ParseString& out, const ParseString& text) {
  if (out.GetLength() > 0) out.AppendChar(' ');
  out.Append(text);
}

// Whether a replacement counts as a rewrite of `word`: another length, or
// exactly the word itself.
bool CountsAsReplacement(const ParseString& replacement, const ParseString& word) {
  // A different text of the same length is turned down and the caller keeps its word, whereas an
  // identical text is accepted and sets the caller's changed flag.
  return replacement.GetLength() != word.GetLength() || replacement.Equals(word);
}

}  // namespace

void AbbreviateLeadingDirectional(ByteString& line) {
  // The work is done on a copy, since the line is cleared before the rest of it is appended again.
  // Until a partner is found the line is not touched.
  ParseString w(line);
  ParseString p(line.GetAllocator());
  w.DropFront(0);
  w.SplitFromFront(kSeparators, &p, nullptr, nullptr, nullptr);
  const ParseString* letter = Partner(p, kCompassTruncations);
  if (letter == nullptr) return;
  w.DropFrontLengthOf(p);
  line.Clear();
  line.AssignCString(letter->GetText());
  // The blank is added even if no word follows, so a line holding only a compass word ends in a
  // blank.
  line.AppendChar(' ');
  line.AppendCString(w.GetText());
}

ByteString ExpandStreetWords(ZBRL::Allocator* allocator, const ByteString& street,
                             const ByteString& /*unused*/, UsTableHandle tables) {
  ParseString p(allocator);
  if (street.GetLength() > 0) p.AssignCString(street.GetBuffer());
  p.DropFront(0);
  ParseString d(allocator), e(allocator), r(allocator), q(allocator);
  p.SplitFromFront(kSeparators, &e, &r, nullptr, nullptr);
  // The first two words are tried together before the first alone, so that a pair such as N HAVEN
  // is seen as a place name before its N can be treated as a word of its own. With a single word,
  // Trim removes the blank left by the empty second one.
  q.Assign(e).AppendChar(' ').Append(r);
  q.Trim();
  if (const ParseString* place = Partner(q, kLeadingPlaceWords); place != nullptr) {
    d.Append(*place).AppendChar(' ');
    p.DropFrontLengthOf(e);
    p.DropFrontLengthOf(r);
  } else if ((place = Partner(e, kLeadingPlaceWords)) != nullptr) {
    d.Append(*place).AppendChar(' ');
    // Only the first word was replaced, so the second stays in `p` and goes through the loop below
    // like any other.
    p.DropFrontLengthOf(e);
  }
  ByteString full(allocator);
  // Each word comes from the fixed pair list if it is there, else from the first class that knows
  // it as an abbreviation, else unchanged. Joining with blanks also replaces the other separators:
  // "ELM-OAK" comes out as "ELM OAK" if neither word is rewritten.
  while (p.SplitFromFront(kSeparators, &e, nullptr, nullptr, nullptr)) {
    if (const ParseString* expanded = Partner(e, kStreetAbbreviations); expanded != nullptr) {
      d.Append(*expanded);
    } else {
      bool found = false;
      for (std::uint32_t wordClass :
           {WordClass::kDirectional, WordClass::kStreetType, WordClass::kNameWord}) {
        if (FindFullFormOfAbbreviation(allocator, e, nullptr, &full, wordClass, tables)) {
          if (full.GetLength() > 0) d.AppendCString(full.GetBuffer());
          found = true;
          break;
        }
      }
      if (!found) d.Append(e);
    }
    d.AppendChar(' ');
    p.DropFrontLengthOf(e);
  }
  // These are prefix tests on the expanded text, not whole-word tests: a text starting with
  // EASTON'S keeps its apostrophe, one starting with O'NEIL loses it.
  if (!(d.StartsWith("NORTH") || d.StartsWith("SOUTH") || d.StartsWith("EAST") ||
        d.StartsWith("WEST"))) {
    d.ReplaceAll("'", "");
  }
  d.Trim();
  return ByteString(allocator, d.GetText());
}

bool AbbreviateStreetWords(ZBRL::Allocator* allocator, ParseString& text, UsTableHandle tables) {
  ParseString q(allocator, text);
  q.DropFront(0);
  ParseString s(allocator), r(allocator), replacement(allocator);
  ByteString a(allocator), b(allocator);
  bool changed = false;
  while (q.SplitFromFront(kSeparators, &r, nullptr, nullptr, nullptr)) {
    // Both must be empty before each word, because the choice below goes by which one has text; a
    // street abbreviation left from an earlier word would otherwise win over the name word just
    // found.
    a.Clear();
    b.Clear();
    // The name-word lookup runs only when the word is no full street type, so a word known in both
    // classes is abbreviated as a street type.
    if (FindAbbreviationOfFullForm(allocator, r, &a, nullptr, WordClass::kStreetType, tables) ||
        FindAbbreviationOfFullForm(allocator, r, &b, nullptr, WordClass::kNameWord, tables)) {
      const ByteString& chosen = a.GetLength() > 0 ? a : b;
      replacement.Clear();
      if (chosen.GetLength() > 0) replacement.AssignCString(chosen.GetBuffer());
      if (CountsAsReplacement(replacement, r)) {
        AppendWord(s, replacement);
        changed = true;
      } else {
        AppendWord(s, r);
      }
    } else {
      AppendWord(s, r);
    }
    q.DropFrontLengthOf(r);
  }
  // `s` has single blanks for all separators, so it is copied back only after a replacement.
  // Otherwise a text such as "A-B" would lose its hyphen although false is returned.
  if (changed) text.Assign(s);
  return changed;
}

bool AbbreviateStreetWordsInByteString(ZBRL::Allocator* allocator, ByteString& text,
                                       UsTableHandle tables) {
  ParseString copy(allocator);
  if (text.GetLength() > 0) copy.AssignCString(text.GetBuffer());
  const bool changed = AbbreviateStreetWords(allocator, copy, tables);
  // Written back in both cases; without a replacement the copy still holds the text it was given.
  text.AssignCString(copy.GetText());
  return changed;
}

// Words are cut from the front of `w` and their final spelling is gathered in `result`. Steps a to
// e are tried in order, `done` keeps a word settled by one step from the later ones, and step f
// cuts it off. The caller's text is replaced only at the end, so it is intact if an allocation
// fails on the way.
bool StandardiseStreetWords(ZBRL::Allocator* allocator, ParseString& text, UsTableHandle tables) {
  const UsStringConstants& constants = GlobalConstants::UsStrings();
  ParseString w(allocator, text);
  w.ToUpper();
  w.ReplaceAll(constants[18].GetBuffer(), constants[3].GetBuffer());   // "." → " "
  w.ReplaceAll(constants[32].GetBuffer(), constants[3].GetBuffer());   // "  " → " "
  w.DropFront(0);
  ParseString result(allocator), cur(allocator), nxt(allocator), third(allocator),
      fourth(allocator), run(allocator), converted(allocator), replacement(allocator);
  ParseString streetForms[4] = {ParseString(allocator), ParseString(allocator),
                                ParseString(allocator), ParseString(allocator)};
  ParseString nameForms[4] = {ParseString(allocator), ParseString(allocator),
                              ParseString(allocator), ParseString(allocator)};
  const EmbeddedTables* usable = UsTablesOf(tables);
  bool changed = false;
  bool first = true;
  // Up to three following words are read along with the current one: step a may join two of them
  // to it and still needs the word after that as the neighbour.
  while (w.SplitFromFront(kSeparators, &cur, &nxt, &third, &fourth)) {
    // a. Single letters are joined.
    if (cur.GetLength() == 1 && nxt.GetLength() == 1) {
      // For "C R 5", `cur` becomes "C R" and `nxt` becomes "5". The third word is a single
      // character too but not a letter, so it is not joined, and step c can look up "C R" as one
      // route word. `nxt` has to move along, since later tests ask what follows the whole group.
      cur.AppendChar(' ').Append(nxt);
      nxt.Assign(third);
      if (third.GetLength() == 1 && third.IsAllLetters()) {
        cur.AppendChar(' ').Append(third);
        nxt.Assign(fourth);
      }
    }
    // b. Number words: the run of them, converted.
    if (IsNumberWord(cur.GetText())) {
      run.Clear();
      ParseString word(allocator);
      // The loop starts again at the word already in `cur` and takes number words off `w` until
      // another word or the end comes. The whole run is needed at once, as its kind and value
      // depend on all its words.
      while (w.SplitFromFront(kSeparators, &word, nullptr, nullptr, nullptr) &&
             IsNumberWord(word.GetText())) {
        run.AppendChar(' ').Append(word);
        w.DropFrontLengthOf(word);
      }
      run.Trim();
      const NumberWordKind kind = ClassifyNumberWord(run.GetText());
      converted.Clear();
      if (kind == NumberWordKind::CardinalWords) CardinalWordsToDigits(converted, run);
      if (kind == NumberWordKind::OrdinalWords) OrdinalWordsToDigits(converted, run);
      // `converted` stays empty for a run that is neither cardinal nor ordinal, and the run is
      // then kept as words.
      if (converted.GetLength() > 0) {
        AppendWord(result, converted);
        changed = true;
      } else {
        AppendWord(result, run);
      }
      // The run has already been cut from `w`, so step f must be skipped; it would cut `cur` a
      // second time and lose text that follows. That is why `first` is cleared here as well.
      first = false;
      continue;
    }
    bool done = false;
    // c. Route words.
    if (InWordList(cur, kRouteWords)) {
      // Before a word of letters, US may be part of a name and stays: "US GRANT" is not treated as
      // a route, while "US 40" goes on to the partner lookup.
      const bool usBeforeName = (cur.EqualsCString("US") || cur.EqualsCString("U S")) &&
                                nxt.GetLength() > 0 && nxt.IsAllLetters();
      // ROAD stays as it is when it ends the text or stands before a number, as in "MILL ROAD" and
      // "ROAD 12".
      const bool roadAtEnd =
          cur.EqualsCString("ROAD") && (nxt.GetLength() == 0 || nxt.IsAllDigits());
      const ParseString* form = usBeforeName || roadAtEnd ? nullptr : Partner(cur, kRouteWordForms);
      if (form != nullptr) {
        AppendWord(result, *form);
        changed = true;
      } else {
        AppendWord(result, cur);
      }
      // Set even when the route word was kept, so that the street-type and state steps cannot
      // rewrite it after all.
      done = true;
    }
    // d. Full forms of street types and name words.
    const bool leadingTitle = result.GetLength() == 0 &&
                              (cur.EqualsCString("ST") || cur.EqualsCString("DR") ||
                               cur.EqualsCString("MR"));
    // A leading ST, DR or MR skips the dictionary, which could read it as a street type. That lets
    // the ST of "ST JOHN" reach step e and become SAINT, while the ST of "MAIN ST" is looked up
    // here because `result` already has text.
    if (!done && !leadingTitle && !InWordList(cur, kKeptWords)) {
      // The forms are reused for each word, and the choice below goes by whether the street form
      // has text, so nothing may remain from the word before.
      for (ParseString& s : streetForms) s.Clear();
      for (ParseString& s : nameForms) s.Clear();
      const bool street = StandardiseWordLong(allocator, cur, WordClass::kStreetType, &streetForms[0],
                                            &streetForms[1], &streetForms[2], &streetForms[3],
                                            tables);
      const bool name = !street &&
                        StandardiseWordLong(allocator, cur, WordClass::kNameWord, &nameForms[0],
                                          &nameForms[1], &nameForms[2], &nameForms[3], tables);
      if (street || name) {
        replacement.Assign(streetForms[0].GetLength() > 0 ? streetForms[0] : nameForms[0]);
        // For words in this list the fixed long form takes precedence over the one from the
        // dictionary.
        if (InWordList(cur, kNameWordShortForms)) {
          if (const ParseString* longForm = Partner(cur, kNameWordLongForms); longForm != nullptr) {
            replacement.Assign(*longForm);
          }
        }
        // When the replacement is turned down the word is appended unchanged, yet it still counts
        // as done and does not go on to step e.
        if (CountsAsReplacement(replacement, cur)) {
          AppendWord(result, replacement);
          changed = true;
        } else {
          AppendWord(result, cur);
        }
        done = true;
      }
    }
    // e. Other words.
    if (!done) {
      StateMatch match;
      const ByteString curBytes(allocator, cur.GetText());
      if (InWordList(cur, kOtherWordShortForms)) {
        const ParseString* longForm = Partner(cur, kOtherWordLongForms);
        AppendWord(result, longForm != nullptr ? *longForm : cur);
        if (longForm != nullptr) changed = true;
      } else if (first && nxt.GetLength() == 0 && cur.GetLength() == 2 &&
                 LookupStateName(curBytes, match, tables) == 0) {
        // Reached only if the whole text is a single two-letter word. Without usable tables the
        // form is built from null instead of reading table 4.
        const ByteString form =
            usable != nullptr ? ReadStateForm(match, usable->GetTable(4), usable->lengths[4])
                              : ByteString(nullptr);
        AppendWord(result, ParseString(form));
        changed = true;
      } else if (LookupStateName(curBytes, match, tables) == 0 &&
                 !cur.EqualsCString("WASHINGTON") &&
                 match.nameLength == static_cast<std::uint32_t>(cur.GetLength()) &&
                 (match.type == 1 || match.type == 2)) {
        // The match has to cover the whole word, so a word that merely contains a state name is
        // not replaced. WASHINGTON is excluded by name and stays written out.
        AppendWord(result, ParseString(ReadStateAbbreviation(match.entry, usable)));
        changed = true;
      } else if (nxt.GetLength() == 0 && cur.GetLength() == 1 &&
                 (cur.CharAt(0) == 'N' || cur.CharAt(0) == 'S' || cur.CharAt(0) == 'E' ||
                  cur.CharAt(0) == 'W')) {
        // Only a last word gets here: the closing N of "MAIN ST N" is spelled out, but a single
        // letter with words after it is not handled by this branch.
        const std::uint16_t entry = cur.CharAt(0) == 'N'   ? kEntryNorth
                                    : cur.CharAt(0) == 'S' ? kEntrySouth
                                    : cur.CharAt(0) == 'E' ? kEntryEast
                                                           : kEntryWest;
        AppendWord(result, GlobalConstants::UsKeywords()[entry]);
        changed = true;
      } else if (nxt.GetLength() > 0 && cur.EqualsCString("ST")) {
        // This needs a following word, which decides between the two readings; a lone ST falls
        // through to the last branch instead.
        const ParseString star(allocator, InWordList(nxt, kRouteWords) ? "STAR RTE" : "SAINT");
        AppendWord(result, star);
        changed = true;
      } else {
        AppendWord(result, cur);
      }
    }
    // f. The word (or joined letters) is done.
    w.DropFrontLengthOf(cur);
    first = false;
  }
  // `w` was put in upper case and its periods replaced before the loop. Without a rewrite none of
  // that may show, so the caller's text keeps its case and punctuation.
  if (changed) {
    text.Assign(result);
    text.Trim();
  }
  return changed;
}

}  // namespace QV
