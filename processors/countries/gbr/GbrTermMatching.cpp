// British terms and term matching: the tokenising of the street, building
// and organisation rows, the postcode shape, the unit-number comparisons,
// the street-type pairing and the names beginning with "THE ".
//
// The texts of a term as these hooks read them (TermTextRoles.h):
//   input text    the entry text            full text    the working text
//   name text     key part C (the name without its type word)
//   type text     the leading descriptor, else the trailing one
//   variant list  the name alternatives ("a|b^^")
//   combined text an input term's extra text 1
//   value text    an input term's qualifier text (a unit's designator word)
//   number text   an input term's number text
//   reference text a search term's key text; linked flag its extra flag

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/terms/TermBase.h"
#include "processors/terms/TermTextEquivalence.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {

namespace {

// Turns the input's street, building and organisation rows into search tokens and decides whether
// a search term and an input term mean the same unit or street. Tokenising appends to the shared
// token lists and keeps a parallel list with the row of each search token. The unit comparisons go
// from strict to loose: both work on copies of the texts, share the zero stripping, and on success
// link the two terms themselves and set the extra flag. The street-type and "THE " tests only
// report an answer, the latter through the slot override at the end, which also hands back a score
// and a flag.
constexpr std::int32_t kFullScore = 1000000;

// Only ASCII digits and, below, ASCII letters count; an accented letter or a full-width digit is
// neither.
bool IsDigitUnit(char16_t u) { return u >= u'0' && u <= u'9'; }
bool IsLetterUnit(char16_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }

const UniString& NameText(const TermBase& t) { return t.m_usNamePart; }
const UniString& TypeText(const TermBase& t) {
  // The leading descriptor wins when both are set; the result refers into the term and lives no
  // longer than it.
  return t.m_usLeadingDescriptor.IsEmpty() ? t.m_usTrailingDescriptor : t.m_usLeadingDescriptor;
}
const UniString& ValueText(const InputTerm& t) { return t.m_usQualifierText; }
const UniString& CombinedText(const InputTerm& t) { return t.m_usExtraText1; }
const UniString& ReferenceKeyText(const SearchTerm& t) { return t.m_usKeyText; }

bool HoldsBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }
bool HoldsDigit(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (IsDigitUnit(text.GetUnits()[i])) return true;
  }
  return false;
}
bool HoldsLetter(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (IsLetterUnit(text.GetUnits()[i])) return true;
  }
  return false;
}

// The text without its first word (up to and with the first blank); empty
// for a one-word text.
UniString WithoutFirstWord(const UniString& text) {
  const std::int32_t blank = text.FindChar(u' ', 0);
  if (blank < 0) return UniString(text.GetAllocator());
  return UniString::ConstructSubstring(text, blank + 1, -1);
}
// Counterpart of WithoutFirstWord: a one-word text comes back whole here and empty there, so the
// two pieces together lose only the blank between them.
UniString FirstWord(const UniString& text) {
  const std::int32_t blank = text.FindChar(u' ', 0);
  if (blank < 0) return UniString(text.GetAllocator(), text);
  return UniString::ConstructLeft(text, blank);
}

void RemoveBlanks(UniString& text) {
  if (HoldsBlank(text)) text.RemoveCodePoint(u' ');
}

}  // namespace

// ---- Tokenising ----------------------------------------------------------------

void CountryProcessorGBR::TokenizeInputTerms() {
  // Each option bit switches one row on by itself, and the fixed order street, building,
  // organisation is also the order of the tokens in the shared lists.
  if ((m_ui16ReferenceOptions & 0x40) != 0) TokenizeInputTermRow(kTermStreet);
  if ((m_ui16ReferenceOptions & 0x100) != 0) TokenizeInputTermRow(kTermBuilding);
  if ((m_ui16ReferenceOptions & 0x400) != 0) TokenizeInputTermRow(kTermOrganization);
}

void CountryProcessorGBR::TokenizeInputTermRow(std::int64_t row) {
  if (row != kTermStreet && row != kTermBuilding && row != kTermOrganization) return;
  ProcessorTokenList first(m_pAllocator);
  ProcessorTokenList second(m_pAllocator);
  ProcessorTokenList third(m_pAllocator);
  UniString w1(m_pAllocator);
  UniString w2(m_pAllocator);
  const UniString none(m_pAllocator);

  // Mode and source index hold for the whole row, while group and candidates change with each
  // term; all four are set before the first token they apply to is added.
  m_tokenizer.SetMode(row == kTermStreet ? 1 : row == kTermBuilding ? 3 : 5);
  m_tokenizer.SetSourceIndex(static_cast<std::uint64_t>(row));
  const auto add = [&](const UniString& a, const UniString& b) {
    if (row == kTermOrganization) {
      m_tokenizer.AddPairWithMarkerVariants(a, b, m_tlSearchTokens, m_tlWildcardTokens);
    } else {
      m_tokenizer.AddMarkerVariants(a, b, m_tlSearchTokens, m_tlWildcardTokens);
    }
  };
  // Leaves the first entry of the first two lists in w1 and w2, cleared when a list is empty. The
  // compact form below reads them after the call, so a split has this side effect besides adding
  // tokens.
  const auto split = [&](const UniString& text) {
    m_tokenizer.SplitLine(text, first, second, third, true);
    w1.AssignOrClear(first.Count() != 0 ? first[0]->m_usText : none);
    w2.AssignOrClear(second.Count() != 0 ? second[0]->m_usText : none);
    add(w1, w2);
  };
  const bool wholeWords = m_ui16TokenScheme >= 42 && m_ui16TokenScheme <= 100;

  InputTermRow& terms = m_inputTermRows[row];
  const InputTermRow& localities = m_inputTermRows[kTermLocality];
  for (std::uint64_t t = 0; t < terms.Count(); ++t) {
    InputTerm& term = terms[t];
    m_tokenizer.SetGroup(static_cast<std::uint64_t>(term.m_i64Level));
    m_tokenizer.SetCandidates(term.m_bsCandidates);
    const UniString& full = FullText(term);
    const UniString& name = NameText(term);
    if (!full.IsEmpty()) split(full);
    if (!name.IsEmpty()) {
      // The name converted, filtered and written without blanks is paired with the second word of
      // the full text. This must come before the name itself is split, which overwrites w1 and w2;
      // when the compact form equals w1 the pair has been added already.
      UniString compact(m_pAllocator, name);
      compact.ApplyConversionPass(18, m_eCountry);
      compact.ApplyFilterPass(0);
      compact.ApplyFilterPass(11);
      RemoveBlanks(compact);
      if (!SameUnits(compact, w1)) add(compact, w2);
    }
    // A full text that differs from the name gets the name split as well. When both are the same
    // there is no separate type word, so the name is split again without its last word: a street
    // "HIGH STREET" also gives "HIGH", while a building or organisation needs at least three words
    // for this.
    if (!SameUnits(full, name)) {
      split(name);
      if (wholeWords) m_tokenizer.AddToken(full, m_tlSearchTokens, false);
    } else if ((row == kTermStreet && HoldsBlank(name)) || name.CountWords() > 2) {
      UniString head(m_pAllocator, name);
      UniString::TakeLastWord(head);
      head.TrimTrailing();
      split(head);
    }
    // Covers a town typed at the end of the name: with "OXFORD" among the localities, "MILL LANE
    // OXFORD" is also split as "MILL LANE". A name holding a digit is left out.
    if (HoldsBlank(name) && !HoldsDigit(name)) {
      const std::int32_t blank =
          name.FindUnitBackward(u' ', static_cast<std::int32_t>(name.GetCharLength()) - 1);
      const UniString last = UniString::ConstructSubstring(name, blank + 1, -1);
      UniString head = UniString::ConstructLeft(name, blank);
      bool inLocalities = false;
      for (std::uint64_t l = 0; l < localities.Count() && !inLocalities; ++l) {
        inLocalities = SameUnits(NameText(localities[l]), last);
      }
      if (inLocalities) {
        split(head);
        if (wholeWords) m_tokenizer.AddToken(head, m_tlSearchTokens, false);
      }
    }
  }
  first.Destroy();
  second.Destroy();
  third.Destroy();
  // Pads the row list up to the length of the search token list, so that entry i names the row of
  // token i. The two must be in step on entry, or tokens added earlier would be credited to this
  // row.
  while (m_tokenRows.Count() < m_tlSearchTokens.Count()) {
    const std::uint64_t r = static_cast<std::uint64_t>(row);
    m_tokenRows.Append(&r);
  }
}

// ---- Postcode shape ------------------------------------------------------------

bool CountryProcessorGBR::IsPostalCodeText(const UniString& text) {
  UniString t(m_pAllocator, text);
  t.NormalizeForCompare(false);
  t.ReplaceCodePoint(u'.', u' ');
  RemoveBlanks(t);
  const std::uint32_t n = t.GetUnitLength();
  // The length test also keeps every index below inside the text. Accepted are, for example, "A1
  // 2BC" (five characters without the blank), "AB1 2CD" (six) and "AB12 3CD" (seven); dots count
  // as blanks.
  if (n < 5 || n > 7) return false;
  const char16_t* u = t.GetUnits();
  if (!IsLetterUnit(u[0]) || !IsDigitUnit(u[2]) || !IsLetterUnit(u[n - 2]) ||
      !IsLetterUnit(u[n - 1])) {
    return false;
  }
  switch (n) {
    case 5:
      return IsDigitUnit(u[1]);
    case 6:
      return IsDigitUnit(u[3]) && (IsLetterUnit(u[1]) || IsDigitUnit(u[1]));
    default:
      return IsDigitUnit(u[3]) && IsDigitUnit(u[4]);
  }
}

// ---- Term choice and unit numbers ---------------------------------------------

bool CountryProcessorGBR::ForcesTermChoice(SearchTerm& term, std::int64_t row,
                                           std::int64_t column) {
  if (row != kTermBuilding && row != kTermSubBuilding) return false;
  if (column < 0 || static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return false;
  }
  const InputTerm& input = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  // Only an input term without a number text qualifies; the two unit comparisons below demand one,
  // so for a sub-building they never answer for the same input term as this test.
  if (!input.m_usNumberText.IsEmpty() || row != term.m_i64Kind) return false;
  return IsTermTextEquivalent(TermText(term), TermText(input), "UNIT ");
}

bool CountryProcessorGBR::StripLeadingZeros(UniString& a, const UniString& b) {
  // Nothing to strip, or the other text has a zero of its own: `a` stays as it is and the caller's
  // comparison decides. True therefore means "go on comparing", not "equal".
  if (a.FindChar(u'0', 0) < 0 || b.FindChar(u'0', 0) >= 0) return true;
  // Each pass removes one zero or stops, so the loop ends.
  for (std::uint32_t guard = a.GetUnitLength() + 1; guard > 0; --guard) {
    const std::int32_t at = a.FindChar(u'0', 0);
    if (at < 0) return true;
    const std::uint32_t k = static_cast<std::uint32_t>(at);
    // A zero at the end or after a digit belongs to the number, so "FLAT 10" against "FLAT 1" is
    // refused, whereas "FLAT 005" loses its zeros one by one and becomes "FLAT 5". On false `a`
    // may already be shortened, so callers pass a copy.
    if (k + 1 == a.GetUnitLength() || (k > 0 && IsDigitUnit(a.GetUnits()[k - 1]))) return false;
    UniString rest = UniString::ConstructLeft(a, at);
    rest.Append(UniString::ConstructSubstring(a, at + 1, -1));
    a.Assign(rest);
    if (a.FindChar(u'0', 0) < 0) return true;
  }
  return a.FindChar(u'0', 0) < 0;
}

bool CountryProcessorGBR::MatchUnitTerm(SearchTerm& term, std::int64_t row, std::int64_t column,
                                        std::int32_t deduction) {
  if (row != kTermSubBuilding || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return false;
  }
  InputTerm& input = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  if (input.m_usNumberText.IsEmpty()) return false;
  UniString s(m_pAllocator, FullText(input));
  s.AppendAscii(" ");
  s.Append(input.m_usNumberText);
  const auto link = [&]() {
    LinkSearchTermToInputTerm(term, kFullScore - deduction, row, column);
    term.m_bExtraFlag = 1;
    return true;
  };
  // The input is spelled out as full text, blank, number, for example "FLAT 5", and either the
  // term's full text or its key text may equal it before anything is loosened.
  if (SameUnits(s, FullText(term)) || SameUnits(s, ReferenceKeyText(term))) return link();
  UniString t(m_pAllocator, FullText(term));
  if (!StripLeadingZeros(t, s)) return false;
  const UniString& type = TypeText(input);
  if (SameUnits(type, TermText(input))) {
    // The first alternative of the variant list that is the type word.
    const UniString& variants = input.m_usNamePartAlt;
    std::int32_t start = 0;
    const std::int32_t n = static_cast<std::int32_t>(variants.GetCharLength());
    // Cuts the list at "|" and "^", so "FLAT|APT^^" is tried as "FLAT", "APT" and then empty
    // pieces. Each pass starts behind the last separator, which ends the loop.
    while (start <= n) {
      std::int32_t end = start;
      while (end < n && variants.GetUnits()[end] != u'|' && variants.GetUnits()[end] != u'^') ++end;
      if (SameUnits(UniString::ConstructSubstring(variants, start, end - start), type)) {
        // Both texts drop their first word together, so units with different designators compare
        // by what follows: "APT 5" and "FLAT 5" both become "5".
        s.Assign(WithoutFirstWord(s));
        t.Assign(WithoutFirstWord(t));
        break;
      }
      start = end + 1;
    }
  }
  // Blanks go last, because the word cuts above and the zero test depend on them; "FLAT 5 A" and
  // "FLAT 5A" now agree.
  RemoveBlanks(s);
  RemoveBlanks(t);
  if (SameUnits(s, t)) return link();
  return false;
}

bool CountryProcessorGBR::MatchUnitTermLoose(SearchTerm& term, std::int64_t row,
                                             std::int64_t column, std::int32_t deduction) {
  if (row != kTermSubBuilding || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return false;
  }
  InputTerm& input = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  const UniString& full = FullText(term);
  if (input.m_usNumberText.IsEmpty() || !HoldsLetter(full) || !HoldsDigit(full)) return false;
  UniString s(m_pAllocator, input.m_usNumberText);
  UniString t(m_pAllocator, full);
  UniString w = FirstWord(t);
  // Applies when the input has no designator word. With one, the penalty is 0 if the term begins
  // with it and 100000 if not.
  std::int32_t penalty = 50000;
  const UniString& value = ValueText(input);
  if (!value.IsEmpty()) {
    // A designator of several words keeps its tail as part of the number: "FLAT A" with number "5"
    // is joined to "FLAT A5" and compared as "A5".
    if (HoldsBlank(value)) {
      UniString joined(m_pAllocator, value);
      joined.Append(s);
      s.Assign(WithoutFirstWord(joined));
    }
    // Has to be read while the term still has its first word, which is cut off next.
    penalty = t.StartsWith(value) ? 0 : 100000;
  }
  t.Assign(WithoutFirstWord(t));
  if (!StripLeadingZeros(t, s)) return false;
  RemoveBlanks(s);
  RemoveBlanks(t);
  // The word cut off was part of the number if the rest is now too short: for number "A5" the term
  // "A 5" shrinks to "5" and gets its "A" back. A one-word term such as "5A" is restored the same
  // way.
  if (t.GetCharLength() < s.GetCharLength()) {
    UniString front(m_pAllocator, w);
    front.Append(t);
    t.Assign(front);
  }
  if (!SameUnits(s, t)) return false;
  // With no deduction the scores are 990000, 940000 or 890000, so even the best loose match stays
  // below the 1000000 of MatchUnitTerm.
  LinkSearchTermToInputTerm(term, 990000 - deduction - penalty, row, column);
  term.m_bExtraFlag = 1;
  return true;
}

// ---- Street names ----------------------------------------------------------------

bool CountryProcessorGBR::MatchTermTypeWord(SearchTerm& r, const InputTerm& input) {
  // Only for a search term whose type word was not recognised and may still stand inside its name;
  // the input must have a type word and no combined text.
  if (!TypeText(r).IsEmpty() || !HoldsBlank(FullText(r)) || !CombinedText(input).IsEmpty()) {
    return false;
  }
  const UniString& name = NameText(r);
  const UniString& type = TypeText(input);
  if (type.IsEmpty()) return false;
  // The first word as the type word.
  const std::int32_t firstBlank = name.FindChar(u' ', 0);
  if (firstBlank > 0) {
    const UniString f = UniString::ConstructLeft(name, firstBlank);
    const UniString e = UniString::ConstructSubstring(name, firstBlank + 1, -1);
    // The rest of the name must equal the input's name exactly; only the type word may differ in
    // form, being tried as written and then normalised.
    if (SameUnits(e, NameText(input))) {
      if (SameUnits(f, type)) return true;
      UniString out(m_pAllocator);
      UniString value(m_pAllocator, f);
      r.m_Normalizer.Normalize(out, value, 2);
      if (SameUnits(out, type)) return true;
    }
  }
  // The last word as the type word.
  const std::int32_t lastBlank =
      name.FindUnitBackward(u' ', static_cast<std::int32_t>(name.GetCharLength()) - 1);
  if (lastBlank > 0) {
    const UniString l = UniString::ConstructSubstring(name, lastBlank + 1, -1);
    const UniString e = UniString::ConstructLeft(name, lastBlank);
    // Mirror case: the name "HILL ROAD" pairs with an input of name "HILL" and type "ROAD". If the
    // word differs as written, its short form is tried; the full form is not used.
    if (SameUnits(e, NameText(input))) {
      if (SameUnits(l, type)) return true;
      UniString shortForm(m_pAllocator);
      UniString fullForm(m_pAllocator);
      UniString value(m_pAllocator, l);
      r.m_Normalizer.Abbreviate(shortForm, fullForm, value, 3);
      if (SameUnits(shortForm, type)) return true;
    }
  }
  return false;
}

bool CountryProcessorGBR::VetoTermLink(std::int32_t& score, const SearchTerm& a,
                                       const InputTerm& b, bool& decided) {
  decided = false;
  const UniString& nameA = NameText(a);
  const UniString& nameB = NameText(b);
  if (!nameA.StartsWithAscii("THE ") || !nameB.StartsWithAscii("THE ")) return false;
  const UniString r = WithoutFirstWord(nameB);
  const UniString q = WithoutFirstWord(nameA);
  // What follows "THE " is scored alone. An input remainder of up to three characters, such as
  // "ELM", is never vetoed, nor is a pair scoring 700000 or more; in both cases `score` keeps the
  // caller's value.
  if (r.GetCharLength() <= 3 || ScoreStreetNamePair(r, q) > 699999) return false;
  score = 0;
  decided = true;
  return true;
}

void CountryProcessorGBR::NoteTermCode(const UniString& text) {
  // The second and third characters exist only from three characters on.
  if (text.GetUnitLength() < 3) return;
  // The first character is not looked at: "A12" sets the code, and any other text leaves the
  // earlier value standing.
  if (text.GetUnits()[1] == u'1' && text.GetUnits()[2] == u'2') {
    m_currentAttributes.m_ui64MatchCode = 4;
  }
}

// ---- Slot overrides -----------------------------------------------------------

// The linking step scores a street input term against a search term here;
// the British veto of two "THE " names takes the place of the number
// comparison, which Great Britain does not make. Fast completion links
// without the veto.
bool CountryProcessorGBR::ScorePostBox(std::int32_t& score, SearchTerm& reference,
                                       InputTerm& input, std::int32_t& flag) {
  // Cleared before the early return, so fast completion also hands back a defined flag; `score` is
  // written only when the veto applies.
  flag = 0;
  if (m_eProcessMode == kProcessFastCompletion) return false;
  bool decided = false;
  const bool vetoed = VetoTermLink(score, reference, input, decided);
  flag = decided ? 1 : 0;
  return vetoed;
}

}  // namespace QV
