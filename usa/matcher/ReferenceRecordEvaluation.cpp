// CassMatcher::EvaluateReferenceRecord: whether one street record of the US
// reference data fits the parsed input street. The record's text "P1|P2|P3|P4"
// (pre-directional, name, suffix, post-directional; anything from "!" on
// dropped) is compared with the two parses of the input street, A (Parsed)
// and B (Standard), first whole and through variants that undo the usual
// differences of spelling, then by containment, then part by part.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "usa/CassProcessor.h"
#include "usa/NumberConversions.h"
#include "usa/NumberWords.h"
#include "usa/ParseString.h"
#include "usa/checks/UsTextComparer.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/ReferenceCodes.h"
#include "usa/matcher/StandardForms.h"
#include "usa/matcher/StreetAgreement.h"
#include "usa/matcher/UsTableRoles.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace MatcherText;

// Run flags the evaluation reads and writes.
enum EvaluationFlag : int {
  // The values index `RunFlags`. Either name-only flag makes AgreementRules accept or reject by
  // the street name, whatever the suffix and the directionals say.
  kFlagNameOnly1 = 2,
  kFlagNameOnly2 = 3,
  kFlagPuertoRico = 11,
  kFlagUrbanizationRelated1 = 13,
  kFlagUrbanizationRelated2 = 14,
  kFlagUrbanizationPresent = 15,
  // Lets B's name count as agreeing wherever AgreementRules asks for `nameOK`; without it only A's
  // name does.
  kFlagAlternateName = 38,
  kFlagStandardiseAlternate = 40,
  kFlagCorrectedHouseNumber = 43,
  kFlagShiftUnits = 52,
  // Blocks the folding retry and the containment rules d and e. Rule e sets it itself once it has
  // turned a leading letter into a unit.
  kFlagNoUnitFolding = 53,
  kFlagLeadingLetter = 54,
  // Set when UnitTextInsideRecord has moved the unit into the street text. It then keeps rule c
  // from reading the last word as a unit or as surplus.
  kFlagUnitMerged = 57,
  kFlagUnitFromStreet = 59,
  // Lets rule c take a last word of one or two characters as the unit when A holds that word as
  // its post-directional.
  kFlagShortUnit = 61,
};

// Output marks (flag k is Marks[k - 1]).
constexpr int kMarkExtraWord = 2;
// Set by rule c for an extra word, and cleared again when the folding retry is undone.
constexpr int kMarkReview = 4;
constexpr int kMarkVariant = 6;
// Further texts (further text k is ExtraTexts[k - 1]).
constexpr int kTextAbbreviatedName = 4;
constexpr int kTextUrbanization = 12;
constexpr int kTextExtraWords = 13;

char CharAt(const ByteString& t, std::uint32_t i) { return static_cast<char>(t.GetCharAt(i)); }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Upper-cased copy.
ByteString Upper(ZBRL::Allocator* a, const ByteString& t) {
  ByteString copy(a, t);
  copy.ToUpper();
  return copy;
}

// The pieces joined by single blanks, runs of blanks collapsed, trimmed,
// upper-cased.
ByteString Join(ZBRL::Allocator* a, std::initializer_list<const ByteString*> pieces) {
  ByteString out(a);
  bool first = true;
  for (const ByteString* piece : pieces) {
    // An empty piece still brings its blank, which the collapsing below removes: "N", "MAIN", ""
    // and "W" give "N MAIN  W" and then "N MAIN W".
    if (!first) out.AppendChar(' ');
    first = false;
    out.Append(*piece);
  }
  const ByteString two(a, "  "), one(a, " ");
  out.ReplaceRepeatedly(two, one);
  out.Trim();
  out.ToUpper();
  return out;
}

// The text without its first word (empty when it has one word only).
ByteString WithoutFirstWord(const ByteString& t) {
  ByteString rest(t);
  if (rest.FindChar(' ') == ByteString::kNotFound) return ByteString(t.GetAllocator());
  rest.DropFirstWord();
  return rest;
}
ByteString FirstWord(const ByteString& t) {
  ByteString w(t);
  w.KeepFirstWord();
  return w;
}

// Upper-cased, the compass words abbreviated, periods removed.
ByteString AbbreviateDirectionWords(const ByteString& text) {
  ByteString out(text);
  out.ToUpper();
  static constexpr const char* kWords[][2] = {
      {"NORTH", "N"}, {"SOUTH", "S"}, {"WEST", "W"}, {"EAST", "E"}};
  for (const auto& w : kWords) {
    // The replacement works on letters and not on whole words. "NORTHEAST" becomes "NEAST" and
    // then "NE", and "NORTHRIDGE" becomes "NRIDGE".
    out.Replace(ByteString(nullptr, w[0]), ByteString(nullptr, w[1]));
  }
  out.RemoveChar('.');
  return out;
}

// kContinue passes the record on to the next rule group. The other two end the evaluation, and
// only kAccept makes EvaluateReferenceRecord return true.
enum class Outcome { kAccept, kReject, kContinue };

// One evaluation: the record's parts and texts and the two parses.
class Evaluation {
 public:
  Evaluation(CassMatcher& m, CassProcessor& p, UsAddressParts& out, std::int32_t* status)
      : m_(m), p_(p), out_(out), status_(status), a_(m.m_pAllocator), A(p.Parsed.Parts),
        B(p.Standard.Parts), ref(a_), refDots(a_), inWhole(a_), inWhole2(a_), inNoDots(a_),
        v1(a_), v4(a_), numberWord(a_), numberDigits(a_), vn1(a_), vn2(a_), vn2s(a_), vn3(a_),
        nameAWithoutN(a_), vi2(a_), vw1(a_), vw2(a_), vw3(a_), spelledNameA(a_),
        spelledNameB(a_), standardNameA(a_) {
    // The record must already be split into the parts of `out_` when the object is built, because
    // its comparison text is joined from them here.
    ref = Join(a_, {&P1(), &P2(), &P3(), &P4()});
    TakeWholeTexts();
    // Periods of the record become blanks, so "ST.JOHN" and "ST. JOHN" both read "ST JOHN".
    // Periods of the input are dropped below without a blank.
    refDots.Assign(ref);
    refDots.Replace(ByteString(a_, "."), ByteString(a_, " "));
    refDots.ReplaceRepeatedly(ByteString(a_, "  "), ByteString(a_, " "));
    refDots.Trim();
    inNoDots.Assign(inWhole);
    inNoDots.RemoveChar('.');
  }

  const ByteString& P1() const { return out_.PreDirectional.Get(); }
  const ByteString& P2() const { return out_.StreetName.Get(); }
  const ByteString& P3() const { return out_.StreetSuffix.Get(); }
  const ByteString& P4() const { return out_.PostDirectional.Get(); }

  // Must run after each change to a WholeStreet text, because the rules compare these upper-cased
  // copies and not the parses themselves.
  void TakeWholeTexts() {
    inWhole = Upper(a_, A.WholeStreet.Get());
    inWhole2 = Upper(a_, B.WholeStreet.Get());
  }
  // For rules that change street parts: the whole texts are rebuilt first and then copied. Rules
  // that edit WholeStreet directly call TakeWholeTexts alone.
  void Rejoin() {
    A.JoinStreet();
    B.JoinStreet();
    TakeWholeTexts();
  }
  bool Flag(int k) const { return p_.RunFlags[k] != 0; }
  void Set(int status, std::uint32_t score) {
    *status_ = status;
    out_.Codes[0] = static_cast<std::int32_t>(score);
  }
  // Leaves `*status_` untouched. Rules a to f of ContainmentRules score this way, so a record they
  // accept carries the status the caller passed in.
  void Score(std::uint32_t score) { out_.Codes[0] = static_cast<std::int32_t>(score); }

  // The variant exit: exact through the input itself, else through a variant.
  Outcome VariantExit() {
    // Input "Main Street" against the record "MAIN STREET" scores 10000. If the record is "MAIN
    // ST" and only B's text equals it, the score is 9950 and the variant mark is set.
    if (ref.Equals(inWhole)) {
      Set(1, 10000);
    } else {
      Set(1, 9950);
      out_.Marks[kMarkVariant] = 1;
    }
    return Outcome::kAccept;
  }

  void BuildNumberWordVariants();
  void BuildSpelledNumberVariants(bool suffixVariant);
  void AttachDetachedOrdinals();
  Outcome ShortenedNameExit(bool exact) {
    if (exact) {
      Set(1, 10000);
    } else {
      Set(1, 9950);
      out_.Marks[kMarkVariant] = 1;
    }
    // The record fitted only without the leading number word, so the word goes to SplitNumberWord
    // together with its digits, which are empty when the word is not a cardinal number.
    CassMatcher::SplitNumberWord(p_, numberWord, numberDigits);
    return Outcome::kAccept;
  }
  Outcome ExactRules();
  Outcome ContainmentRules();
  Outcome UnitTextInsideRecord();
  Outcome AgreementRules(bool retryUndone, std::uint8_t flag);

  CassMatcher& m_;
  CassProcessor& p_;
  UsAddressParts& out_;
  std::int32_t* status_;
  // Has to stay declared ahead of the texts below: members are initialised in declaration order,
  // and each of those texts is constructed with this allocator.
  ZBRL::Allocator* a_;
  UsAddressParts& A;
  UsAddressParts& B;
  ByteString ref, refDots, inWhole, inWhole2, inNoDots;
  // Variants the later rule groups compare too: the name written as a
  // directional, B's suffix on A's parts, the
  // number word N in front of the name (its digits D, the texts without it)
  // and the name without its initial.
  ByteString v1, v4, numberWord, numberDigits, vn1, vn2, vn2s, vn3, nameAWithoutN, vi2;
  // The leading number of A's name written in words, in both whole texts
  // and both names; the name without that number.
  ByteString vw1, vw2, vw3, spelledNameA, spelledNameB;
  // A's name in its standard spelling, made when the alternate name is to
  // be standardised (empty otherwise).
  ByteString standardNameA;
  // An initial of the name went to the house number in this evaluation.
  bool houseNumberCorrected = false;
};

// The text without its first `n` characters, trimmed.
ByteString CutFront(const ByteString& t, std::uint32_t n) {
  ByteString out(t);
  // Cutting the whole text away gives an empty result, which the rules treat as a variant that was
  // not made.
  if (n >= out.GetLength()) {
    out.Clear();
  } else {
    out.KeepSubstring(static_cast<std::int32_t>(n), -1);
    out.Trim();
  }
  return out;
}

// `front` written before the field's text (an empty field stays empty).
void PutInFront(LazyByteString& field, const ByteString& front) {
  if (Empty(field.Get())) return;
  ByteString text(front);
  text.Append(field.Get());
  field.Set(text);
}

bool IsAllDigits(const ByteString& t) { return !Empty(t) && t.IsDigitsOrBlanks(); }

// The text with its first word equal to `word` replaced by `by`; the text
// itself when no word equals it.
ByteString ReplaceWord(ZBRL::Allocator* a, const ByteString& text, const ByteString& word,
                       const ByteString& by) {
  // A hit counts only between blanks or text ends. Looking for "5" in "15 5 AVE", the hit inside
  // "15" is passed over and the one at index 3 is replaced. An empty `word` ends the loop at once.
  const std::uint32_t n = word.GetLength();
  for (std::uint32_t at = text.Find(word, 0); at != ByteString::kNotFound && n != 0;
       at = text.Find(word, at + 1)) {
    const bool startsWord = at == 0 || CharAt(text, at - 1) == ' ';
    const bool endsWord = at + n == text.GetLength() || CharAt(text, at + n) == ' ';
    if (!startsWord || !endsWord) continue;
    ByteString out(a, text.GetBuffer(), at);
    out.Append(by);
    out.Append(ByteString(a, text.GetBuffer() + at + n, text.GetLength() - at - n));
    return out;
  }
  return ByteString(text);
}

// "5TH AVE" read as "FIFTH AVE": the leading number of A's name in words.
void Evaluation::BuildSpelledNumberVariants(bool suffixVariant) {
  const ByteString& nameA = A.StreetName.Get();
  const char c = CharAt(nameA, 0);
  if (c < '0' || c > '9') return;
  const ByteString first = Upper(a_, FirstWord(nameA));
  ParseString number(a_), words(a_);
  number.AssignByteString(first);
  // Plain digits become a cardinal ("5" gives "FIVE"); a first word with letters in it is tried as
  // an ordinal ("5TH" gives "FIFTH").
  const ParseString* w = IsAllDigits(first) ? DigitsToCardinalWords(words, number)
                                            : OrdinalDigitsToWords(words, number);
  // When the conversion yields nothing the variants stay empty, so rule 7 skips them and rule 4 of
  // AgreementRules falls back to the names as parsed.
  if (w != nullptr && w->GetLength() > 0) {
    const ByteString spelled(a_, w->GetText(), static_cast<std::uint32_t>(w->GetLength()));
    vw1 = ReplaceWord(a_, inWhole, first, spelled);
    // The word looked for comes from A. Where B writes the number differently, ReplaceWord returns
    // B's text unchanged, and that text has its own comparison in rule 1.
    vw2 = ReplaceWord(a_, inWhole2, first, spelled);
    spelledNameA = ReplaceWord(a_, Upper(a_, nameA), first, spelled);
    spelledNameB = ReplaceWord(a_, Upper(a_, B.StreetName.Get()), first, spelled);
  }
  if (nameA.CountWords() >= 2) {
    const ByteString& nameB = B.StreetName.Get();
    const bool standardA = Flag(kFlagStandardiseAlternate) && suffixVariant;
    // Rule 10 needs the street without its leading number: "45 MAIN ST" gives "MAIN ST". The name
    // comes from A's standard spelling if that is asked for and the suffix variant exists, else
    // from B, and from A when B has no name.
    const ByteString rest =
        WithoutFirstWord(standardA ? standardNameA : Empty(nameB) ? nameA : nameB);
    vw3 = Join(a_, {&B.PreDirectional.Get(), &rest, &B.StreetSuffix.Get(),
                    &B.PostDirectional.Get()});
  }
}

// "5 TH AVE" and "5 AVE" read as "5TH AVE" when the record's name begins
// with an ordinal number.
void Evaluation::AttachDetachedOrdinals() {
  const ByteString digits = FirstWord(A.StreetName.Get());
  if (!IsAllDigits(digits) || !P2().HasLettersAndDigits()) return;
  ByteString s = FirstWord(P2());
  if (s.GetLength() < 2) return;
  // The ending is borrowed from the record and not worked out from the number. For the record "5TH
  // AVE", input "5 AVE" becomes "5TH AVE" and fits, while "6 AVE" becomes "6TH AVE" and does not.
  s.KeepRight(2);
  if (!Is(s, "ST") && !Is(s, "ND") && !Is(s, "RD") && !Is(s, "TH")) return;
  for (UsAddressParts* parts : {&A, &B}) {
    ByteString ordinal = FirstWord(parts->StreetName.Get());
    if (!IsAllDigits(ordinal)) continue;
    ordinal.Append(s);
    ByteString& whole = parts == &A ? inWhole : inWhole2;
    // Only the ordinal stands in for the name, so the loose "TH" of "5 TH AVE" is not repeated.
    // The parse itself keeps its name; just the text to compare changes.
    whole = Join(a_, {&parts->PreDirectional.Get(), &ordinal, &parts->StreetSuffix.Get(),
                      &parts->PostDirectional.Get()});
  }
}

// A spelled number in front of the name, as in "ONE MAIN ST" or
// "ONEMAIN ST" for "MAIN ST".
void Evaluation::BuildNumberWordVariants() {
  const ByteString& nameA = A.StreetName.Get();
  // Tried only without a house number, since the spelled number may then be the house number.
  // Names with '&' and texts that do not begin with a letter are left alone.
  if (!Empty(p_.Parsed.PrimaryNumber) || nameA.CountWords() < 2 ||
      nameA.FindChar('&') != ByteString::kNotFound || !IsLetter(CharAt(inWhole, 0))) {
    return;
  }
  const ByteString first = FirstWord(inWhole);
  if (IsNumberWord(inWhole.GetBuffer())) {
    numberWord = first;
  } else {
    // Tries ever shorter beginnings of the first word, from one character less than the whole down
    // to a single one. The longest number word wins, so "SIXTYMAIN" gives "SIXTY" and not "SIX".
    for (std::uint32_t n = first.GetLength(); n-- > 1 && Empty(numberWord);) {
      const ByteString part(a_, first.GetBuffer(), n);
      if (IsNumberWord(part.GetBuffer())) numberWord = part;
    }
  }
  if (Empty(numberWord)) return;
  if (ClassifyNumberWord(numberWord.GetBuffer()) == NumberWordKind::CardinalWords) {
    ParseString words(a_), digits(a_);
    words.AssignByteString(numberWord);
    const ParseString* d = CardinalWordsToDigits(digits, words);
    numberDigits = ByteString(a_, d->GetText(), static_cast<std::uint32_t>(d->GetLength()));
  }
  const std::uint32_t n = numberWord.GetLength();
  nameAWithoutN = CutFront(Upper(a_, nameA), n);
  vn1 = CutFront(inWhole, n);
  const bool bHasWord = StartsWith(inWhole2, numberWord);
  // B may hold the number as digits. For "ONE MAIN ST" with B reading "1 MAIN ST", three
  // characters are cut from A's text and one from B's, and both leave "MAIN ST". With neither the
  // word nor digits to cut, B's text stays whole.
  const std::uint32_t cut = bHasWord ? n : numberDigits.GetLength();
  vn2 = CutFront(inWhole2, cut);
  vn2s = CutFront(Upper(a_, B.StreetName.Get()), cut);
  // Once the number is gone, an "ST" in front cannot be a suffix. A's "ST PAUL AVE" beside B's
  // "STREET PAUL AVE" therefore turns B's variant into "SAINT PAUL AVE"; 7 is the length of
  // "STREET " with its blank.
  if (StartsWith(vn1, "ST ") && StartsWith(vn2, "STREET ")) {
    vn2.KeepSubstring(7, -1);
    vn2 = ByteString(a_, "SAINT ").Append(vn2);
  }
  for (const char* word : {"NORTH", "SOUTH", "EAST", "WEST"}) {
    if (StartsWith(vn2, word)) {
      vn3 = AbbreviateDirectionWords(vn2);
      break;
    }
  }
}

// Builds the variants first and compares afterwards, the first rule that fits deciding. Variants
// for later rule groups are kept as members, the others are local. A variant whose conditions fail
// stays empty, and the comparisons must skip it.
Outcome Evaluation::ExactRules() {
  const ByteString& preA = A.PreDirectional.Get();
  const ByteString& preB = B.PreDirectional.Get();
  const ByteString& nameA = A.StreetName.Get();
  const ByteString& nameB = B.StreetName.Get();
  const ByteString& sufA = A.StreetSuffix.Get();
  const ByteString& sufB = B.StreetSuffix.Get();
  const ByteString& postA = A.PostDirectional.Get();
  const ByteString& postB = B.PostDirectional.Get();
  const bool standardise = Flag(kFlagStandardiseAlternate);

  if (standardise) standardNameA = StandardStreetWords(nameA, a_, &m_.m_pEmbeddedTables);
  // Directional-name variants (the street name written as a directional,
  // or A's name in its standard spelling between the directionals).
  ByteString v2(a_), v3(a_);
  // Without the standardising flag this serves an input such as "N AVE", parsed as a directional
  // and a suffix with no name between them: the directional is really the street name.
  if (!Empty(preA) && (standardise || (Empty(nameA) && !Empty(sufA)))) {
    const ByteString& s1 = standardise ? standardNameA : sufB;
    const ByteString& s2 = standardise ? nameA : sufA;
    ByteString pre(preA);
    // A single letter is spelled out only if the record's name is longer than one character. "N
    // AVE" can then meet "NORTH AVE", while a record named "N" is still compared with the letter.
    if (pre.GetLength() == 1 && P2().GetLength() >= 2) ExpandDirection(pre);
    v1 = Join(a_, {&pre, &s1, &postB});
    ByteString preB2(preB);
    // A two-letter directional is opened into a letter and a word: "NE" becomes "N EAST" and "SW"
    // becomes "S WEST".
    if (preB2.GetLength() == 2) {
      if (CharAt(preB2, 1) == 'E') {
        preB2.Truncate(1);
        preB2.AppendCString(" EAST");
      } else {
        preB2.Replace(ByteString(a_, "W"), ByteString(a_, " WEST"));
      }
    }
    v2 = Join(a_, {&preB2, &s2, &postB});
  }
  // Suffix variants: B's suffix on A's name (standardised when asked; else
  // only a shorter suffix of B's).
  if (A.WholeStreet.Get().GetLength() != B.WholeStreet.Get().GetLength() &&
      (standardise || sufB.GetLength() < sufA.GetLength())) {
    const ByteString& n = standardise ? standardNameA : nameA;
    v3 = Join(a_, {&preB, &n, &sufB, &postB});
    // Made only if the directionals of A and B differ; otherwise it would repeat v3.
    if (!preA.Equals(preB) || !postA.Equals(postB)) v4 = Join(a_, {&preA, &n, &sufB, &postA});
  }
  BuildNumberWordVariants();
  // Initial-letter variants ("O NEIL" read as "ONEIL").
  ByteString vi1(a_);
  if (Empty(preB) && nameB.CountWords() >= 2 && IsLetter(CharAt(nameB, 0)) &&
      (CharAt(nameB, 1) == ' ' ||
       (IsLetter(CharAt(nameA, 0)) && CharAt(nameA, 1) == '.' && CharAt(nameA, 2) == ' '))) {
    ByteString glued(a_);
    glued.AppendChar(static_cast<std::uint8_t>(CharAt(nameB, 0)));
    glued.Append(WithoutFirstWord(nameB));
    vi1 = Join(a_, {&preB, &glued, &sufB, &postB});
    const bool puertoRicoCalle = Flag(kFlagPuertoRico) && StartsWith(nameB, "CALLE ");
    const char c = CharAt(nameB, 0);
    // N, S, E and W may be directions and O starts names like "O NEIL", so rule 9 does not move
    // these letters to the house number. For "B MAIN ST" the variant is "MAIN ST".
    if (!puertoRicoCalle && c != 'O' && c != 'N' && c != 'S' && c != 'E' && c != 'W') {
      const ByteString rest = WithoutFirstWord(!Empty(nameA) ? nameA : nameB);
      vi2 = Join(a_, {&preB, &rest, &sufB, &postB});
    }
  }
  BuildSpelledNumberVariants(!Empty(v3));
  // Has to follow the number variants, which read the whole texts as parsed, and to precede rule
  // 1, which compares the texts this call may replace.
  AttachDetachedOrdinals();
  // The first word of A's name read as part of the house number.
  ByteString vm(a_);
  if (FirstWord(nameA).HasLettersAndDigits() && nameB.CountWords() >= 2) {
    // A first word such as "12B" in A's name may be a part of the house number, so rule 10 also
    // tries B's name without its first word.
    const ByteString rest = WithoutFirstWord(nameB);
    vm = Join(a_, {&preB, &rest, &sufB, &postB});
  }
  // A direction word at the front of B's name ("NORTHRIDGE RD" is "N RIDGE RD").
  ByteString vd(a_);
  for (const char* word : {"NORTH", "SOUTH", "EAST", "WEST"}) {
    if (!StartsWith(nameB, word)) continue;
    vd.AppendChar(static_cast<std::uint8_t>(word[0]));
    vd.AppendChar(' ');
    ByteString rest(nameB);
    rest.KeepSubstring(static_cast<std::int32_t>(std::strlen(word)), -1);
    vd.Append(rest);
    vd.AppendChar(' ');
    vd.Append(sufB);
    break;
  }
  // "MOUNT" for "MOUNTAIN".
  ByteString vmt(a_);
  if (Contains(inWhole2, ByteString(a_, "MOUNT"))) {
    vmt.Assign(inWhole2);
    vmt.Replace(ByteString(a_, "MOUNT"), ByteString(a_, "MOUNTAIN"));
  }

  // Rule 1 to 3: the input or a variant.
  if (ref.Equals(inWhole) || ref.Equals(inWhole2) || ref.Equals(inNoDots) ||
      refDots.Equals(inWhole) || refDots.Equals(inWhole2)) {
    return VariantExit();
  }
  for (const ByteString* v : {&v1, &v2, &v3, &v4, &vd, &vmt}) {
    // The emptiness test matters: a variant that was not built would otherwise equal a record
    // without any street text.
    if (!Empty(*v) && ref.Equals(*v)) return VariantExit();
  }
  // Rule 4: the house number belongs to the street name.
  ByteString numbered(a_, p_.Standard.PrimaryNumber);
  numbered.AppendChar(' ');
  numbered.Append(inWhole);
  // With number "100" and street "OAKS DR", the record "100 OAKS DR" claims the number as part of
  // its name, so both parses give up their house number.
  if (!Empty(p_.Standard.PrimaryNumber) && ref.Equals(numbered)) {
    Set(1, 10000);
    p_.Parsed.PrimaryNumber.Clear();
    p_.Standard.PrimaryNumber.Clear();
    return Outcome::kAccept;
  }
  // Rules 5 and 6: the name without its number word.
  if (!Empty(vn1) && ref.Equals(vn1)) return ShortenedNameExit(true);
  if ((!Empty(vn2) && ref.Equals(vn2)) || (!Empty(vn3) && ref.Equals(vn3))) {
    return ShortenedNameExit(false);
  }
  // Rule 7: the leading number spelled out.
  if ((!Empty(vw2) && ref.Equals(vw2)) || (!Empty(vw1) && ref.Equals(vw1))) {
    Set(1, 9950);
    out_.Marks[kMarkVariant] = 1;
    return Outcome::kAccept;
  }
  // Rule 8: the initial glued to the name.
  if (!Empty(vi1) && ref.Equals(vi1)) {
    Set(1, 9950);
    return Outcome::kAccept;
  }
  // Rule 9: an initial read as the first word of the name belongs to the
  // house number.
  if (!Empty(vi2) && ref.GetLength() >= 4 && (CharAt(ref, 1) != ' ' || CharAt(ref, 3) != ' ') &&
      CharAt(ref, 0) == CharAt(vi2, 0) && UsTextComparer::SimilarityPercent(ref, vi2) > 75) {
    // The condition passes over records that open with two one-letter words, and asks for the same
    // first letter and a similarity above 75. The letter is read before the names lose their first
    // word: number "123" and name "B MAIN" become "123B" and "MAIN".
    const std::uint8_t letter = static_cast<std::uint8_t>(CharAt(nameB, 0));
    p_.Parsed.PrimaryNumber.AppendChar(letter);
    p_.Standard.PrimaryNumber.AppendChar(letter);
    A.StreetName.Materialise().DropFirstWord();
    B.StreetName.Materialise().DropFirstWord();
    Rejoin();
    p_.RunFlags[kFlagCorrectedHouseNumber] = 1;
    houseNumberCorrected = true;
    // No score is set yet. If the unit texts do not settle the record, the containment and
    // agreement rules go on with the shortened name.
    return UnitTextInsideRecord();
  }
  // Rule 10: the first word of the name extends the house number
  // ("123 45 MAIN ST" is number "123-45" on "MAIN ST").
  auto extendsNumber = [&](const ByteString& v) {
    // A near match needs a record name that does not begin with a digit. If the record ends in a
    // one-letter word, the variant must end in the same letter, which keeps "MAIN ST N" from
    // fitting "MAIN ST S" through similarity alone.
    return !Empty(v) &&
           (ref.Equals(v) ||
            ((!(CharAt(P2(), 0) >= '0' && CharAt(P2(), 0) <= '9')) &&
             (CharAt(ref, ref.GetLength() - 2) != ' ' ||
              CharAt(ref, ref.GetLength() - 1) == CharAt(v, v.GetLength() - 1)) &&
             UsTextComparer::SimilarityPercent(ref, v) > 80));
  };
  if (!Empty(p_.Parsed.PrimaryNumber) && (extendsNumber(vw3) || extendsNumber(vm))) {
    for (UsAddressParts* parts : {&A, &B}) {
      ByteString& number = parts == &A ? p_.Parsed.PrimaryNumber : p_.Standard.PrimaryNumber;
      const ByteString word = FirstWord(parts->StreetName.Get());
      // A directional the record does not have takes the place of the hyphen. Number "123",
      // directional "N" and name "45 MAIN" give number "123N45" and name "MAIN"; without the
      // directional the number is "123-45".
      if (!Empty(parts->PreDirectional.Get()) && Empty(P1())) {
        number.Append(parts->PreDirectional.Get());
        ClearLazy(parts->PreDirectional);
      } else {
        number.AppendChar('-');
      }
      number.Append(word);
      parts->StreetName.Materialise().DropFirstWord();
    }
    Rejoin();
    return UnitTextInsideRecord();
  }
  return Outcome::kContinue;
}

// Tests a to f in order, and falls through to the unit texts when none decides. Several rules move
// text between the parsed fields, so their order also settles which field a doubtful word ends up
// in.
Outcome Evaluation::ContainmentRules() {
  // a. The record street begins the input street: the rest is surplus.
  if (ref.GetLength() >= 2 && StartsWith(inWhole, ref) &&
      (CharAt(inWhole, ref.GetLength()) == ' ' || CharAt(inWhole, ref.GetLength()) == '-')) {
    // The blank or hyphen after the record's text shows that it ends at a word end. "MAIN ST"
    // therefore fits "MAIN ST REAR" but not "MAIN STREET".
    Score(9900);
    m_.AssignSurplusStreetText(p_, &out_, ref, inWhole, inWhole2);
    return Outcome::kAccept;
  }
  // b. The same after the number word in front of the name.
  if (!Empty(vn1) && ref.GetLength() >= 2 && StartsWith(vn1, ref) &&
      (CharAt(vn1, ref.GetLength()) == ' ' || CharAt(vn1, ref.GetLength()) == '-')) {
    // For "ONE MAIN ST REAR" and the record "MAIN ST", both the surplus behind the street and the
    // number word in front of it have to be taken off.
    Score(9900);
    ByteString rest(vn1), rest2(vn2);
    m_.AssignSurplusStreetText(p_, &out_, ref, rest, rest2);
    CassMatcher::SplitNumberWord(p_, numberWord, numberDigits);
    return Outcome::kAccept;
  }
  // c. One word more than the record: a unit number, a directional unit or
  // an extra word.
  if (!Flag(kFlagUnitMerged) && StartsWith(inWhole, ref) &&
      inWhole.CountWords() == ref.CountWords() + 1) {
    // Rule a has already taken records of two or more characters followed by a blank or hyphen.
    // What arrives here is a shorter record, or one that stops inside a word of the input.
    Score(9900);
    ByteString w(inWhole);
    w.KeepLastWord();
    w.TrimLeft();
    // A last word with anything but letters in it, such as "4B", becomes the unit number, provided
    // the input has no unit yet.
    if (Empty(p_.Parsed.UnitNumber1) && !w.IsLettersOrBlanks()) {
      p_.Parsed.UnitNumber1.Assign(w);
      p_.Standard.UnitNumber1.Assign(w).ToUpper();
      p_.RunFlags[kFlagUnitFromStreet] = 1;
      return Outcome::kAccept;
    }
    if (Flag(kFlagShortUnit) && w.GetLength() < 3 && w.Equals(A.PostDirectional.Get())) {
      p_.Parsed.UnitNumber1.Append(w);
      p_.Standard.UnitNumber1.Append(w).ToUpper();
      // The word has become the unit, so it must leave the post-directional of both parses before
      // the whole texts are rebuilt.
      ClearLazy(A.PostDirectional);
      ClearLazy(B.PostDirectional);
      Rejoin();
      return Outcome::kAccept;
    }
    // Replaces the 9900 set above: an unexplained extra word still accepts the record, but with a
    // lower score and the marks for it.
    Score(7900);
    out_.ExtraTexts[kTextExtraWords].Set(w);
    out_.ExtraTexts[kTextExtraWords].Trim();
    out_.Marks[kMarkExtraWord] = 1;
    out_.Marks[kMarkReview] = 1;
    return Outcome::kAccept;
  }
  // d. A one-letter first word of the input standing for the record's
  // first word ("E MAIN ST" on "EAST MAIN ST").
  if (!Flag(kFlagNoUnitFolding)) {
    const std::uint32_t blank = ref.FindChar(' ');
    // The record's first word must have at least two characters and the input's exactly one. For
    // "EAST MAIN ST" and "E MAIN ST" the rests are compared, "MAIN ST" on both sides.
    if (blank != ByteString::kNotFound && blank >= 2 && FirstWord(inWhole).GetLength() == 1) {
      const ByteString refRest(a_, ref.GetBuffer() + blank + 1, ref.GetLength() - blank - 1);
      const ByteString rest = WithoutFirstWord(inWhole);
      const ByteString rest2 = WithoutFirstWord(inWhole2);
      if ((!Empty(rest) && refRest.Equals(rest)) || (!Empty(rest2) && refRest.Equals(rest2))) {
        // Rule e tests this flag, but this call leaves before reaching it. The flag therefore acts
        // on later evaluations, the folding retry included.
        p_.RunFlags[kFlagLeadingLetter] = 1;
        return UnitTextInsideRecord();
      }
    }
    // A unit number written in front of the street ("4 MAIN ST" for the
    // record "4 MAIN ST" and unit 4): it goes back into the street names
    // and the record does not count as found.
    const ByteString& unitB = p_.Standard.UnitNumber1;
    if (!Empty(unitB) && ref.CountWords() >= 2 && StartsWith(ref, Upper(a_, unitB))) {
      const ByteString refRest = WithoutFirstWord(ref);
      if (blank != ByteString::kNotFound &&
          ((!Empty(inWhole) && refRest.Equals(inWhole)) ||
           (!Empty(inWhole2) && refRest.Equals(inWhole2)))) {
        // With unit "4", input "MAIN ST" and record "4 MAIN ST", the unit is really the start of
        // the street name, so its fields are emptied and the number is written in front of the
        // texts.
        p_.Standard.UnitType1.Clear();
        p_.Standard.UnitNumber1.Clear();
        ByteString front(p_.Parsed.UnitNumber1);
        front.AppendChar(' ');
        ByteString frontB(a_, front.GetBuffer(), front.GetLength() < 2 ? front.GetLength() : 2);
        PutInFront(A.StreetName, front);
        PutInFront(B.StreetName, frontB);
        for (LazyByteString* f : {&A.WholeStreet, &B.WholeStreet, &A.ExtraTexts[kTextAbbreviatedName],
                                  &B.ExtraTexts[kTextAbbreviatedName]}) {
          PutInFront(*f, frontB);
        }
        p_.Parsed.UnitNumber1.Clear();
        TakeWholeTexts();
        Score(1000);
        // The parses stay changed although the record is rejected, so a later evaluation compares
        // the street with its number in front.
        return Outcome::kReject;
      }
    }
  }
  // e. A one-letter first word in front of the record street is the unit
  // ("E MAIN ST" on "MAIN ST": unit "# E").
  const bool scopesOpen = p_.LocalityLevelScope == 0 && p_.StreetLevelScope == 0 &&
                          p_.DeliveryPointLevelScope == 0;
  // Runs only if the input has no unit and no pre-directional, because the letter is about to
  // become the unit and must not compete with either.
  if ((p_.CertifiedMode != 0 || scopesOpen) && !Flag(kFlagNoUnitFolding) &&
      !Flag(kFlagLeadingLetter) && Empty(p_.Parsed.UnitType1) && Empty(p_.Parsed.UnitNumber1) &&
      Empty(A.PreDirectional.Get()) && !Empty(A.StreetName.Get())) {
    auto letterAndRef = [this](const ByteString& whole) {
      // The length test allows exactly one letter and one blank in front: "E MAIN ST" has 9
      // characters, "MAIN ST" has 7.
      return whole.GetLength() == ref.GetLength() + 2 && IsLetter(CharAt(whole, 0)) &&
             CharAt(whole, 1) == ' ' && EndsWith(whole, ref);
    };
    const ByteString& source = letterAndRef(inWhole) ? inWhole : inWhole2;
    // Tested again because `source` is B's text whenever A's does not fit, and B's may not fit
    // either.
    if (!Empty(ref) && letterAndRef(source)) {
      p_.RunFlags[kFlagNoUnitFolding] = 1;
      // Only the standard type gets "#"; the parsed type stays empty. UnitTextInsideRecord and the
      // folding retry recognise a unit written without a type by this pair.
      p_.Standard.UnitType1.AssignCString("#");
      const ByteString letter(a_, source.GetBuffer(), 1);
      p_.Parsed.UnitNumber1.Assign(letter);
      p_.Standard.UnitNumber1.Assign(letter).ToUpper();
      for (LazyByteString* f : {&A.StreetName, &B.StreetName, &A.WholeStreet, &B.WholeStreet,
                                &A.ExtraTexts[kTextAbbreviatedName],
                                &B.ExtraTexts[kTextAbbreviatedName]}) {
        if (!Empty(f->Get())) f->Materialise().DropFirstWord();
      }
      TakeWholeTexts();
      Score(9900);
      return Outcome::kAccept;
    }
  }
  // f. The urbanization belongs to the street name.
  if (Flag(kFlagUrbanizationPresent) && StartsWith(ref, inWhole)) {
    // Input "LAS" with urbanization "URB PALMAS" gives "LAS PALMAS". If that is the whole record
    // street, the word belonged to the name.
    ByteString t(p_.Parsed.Urbanization);
    t.ToUpper();
    if (StartsWith(t, "URB ")) t.DropFirstWord();
    ByteString joined(inWhole);
    joined.AppendChar(' ');
    joined.Append(t);
    if (joined.Equals(ref)) {
      A.StreetName.Set(joined);
      B.StreetName.Set(joined);
      Rejoin();
      // The flags must go together with the urbanization texts, or later steps would still look
      // for an urbanization that is now part of the street.
      p_.RunFlags[kFlagUrbanizationPresent] = 0;
      p_.RunFlags[kFlagUrbanizationRelated1] = 0;
      p_.RunFlags[kFlagUrbanizationRelated2] = 0;
      p_.Parsed.Urbanization.Clear();
      p_.Standard.Urbanization.Clear();
      Score(10000);
      return Outcome::kAccept;
    }
  }
  return UnitTextInsideRecord();
}

// g. The record street holds the input's unit texts.
Outcome Evaluation::UnitTextInsideRecord() {
  CassParsedFields& pa = p_.Parsed;
  CassStandardFields& st = p_.Standard;
  // Asks for equality and not just for a common beginning: the start plus each part, upper-cased
  // and set off by a blank, has to make up the whole record street.
  auto continues = [this](const ByteString& start, std::initializer_list<const ByteString*> parts) {
    ByteString expected(start);
    for (const ByteString* part : parts) {
      expected.AppendChar(' ');
      expected.Append(Upper(a_, *part));
    }
    return ref.Equals(expected);
  };
  bool merged = false;
  bool usedSecond = false;
  // A's text has precedence; B's is used only if the record does not begin with A's. With
  // "HIGHWAY" and unit "12" of standard type "#", the record "HIGHWAY 12" fits by the number
  // alone.
  if (StartsWith(ref, inWhole2) && !StartsWith(ref, inWhole)) {
    merged = (Empty(pa.UnitType1) && Is(st.UnitType1, "#") && !Empty(st.UnitNumber1) &&
              continues(inWhole2, {&st.UnitNumber1})) ||
             (!Empty(st.UnitType1) && continues(inWhole2, {&st.UnitType1, &st.UnitNumber1}));
  } else if (StartsWith(ref, inWhole)) {
    merged = (Is(st.UnitType1, "#") && Empty(pa.UnitType1) && !Empty(pa.UnitNumber1) &&
              continues(inWhole, {&pa.UnitNumber1})) ||
             (!Empty(pa.UnitType1) && continues(inWhole, {&pa.UnitType1, &pa.UnitNumber1}));
    // Last try with the second unit number as well. `usedSecond` remembers this, so that
    // UnitNumber2 is moved and cleared only when it was part of the match.
    if (!merged && !Empty(pa.UnitType1) && !Empty(pa.UnitNumber2) &&
        continues(inWhole, {&pa.UnitType1, &pa.UnitNumber1, &pa.UnitNumber2})) {
      merged = usedSecond = true;
    }
  }
  if (merged) {
    LazyByteString& wholeA = A.WholeStreet;
    LazyByteString& wholeB = B.WholeStreet;
    for (const ByteString* t : {&pa.UnitType1, &pa.UnitNumber1}) {
      if (Empty(*t)) continue;
      wholeA.AppendBlank();
      wholeA.Append(*t);
    }
    for (const ByteString* t : {&st.UnitType1, &st.UnitNumber1}) {
      // "#" stands for a unit without a written type, and the match above left it out, so it must
      // not get into the street text.
      if (Empty(*t) || Is(*t, "#")) continue;
      wholeB.AppendBlank();
      wholeB.Append(*t);
    }
    if (usedSecond) {
      wholeA.AppendBlank();
      wholeA.Append(pa.UnitNumber2);
      pa.UnitNumber2.Clear();
      st.UnitNumber2.Clear();
    }
    // Cleared only after the appending above, which still reads them. From here on the unit lives
    // in WholeStreet alone.
    pa.UnitType1.Clear();
    pa.UnitNumber1.Clear();
    st.UnitType1.Clear();
    st.UnitNumber1.Clear();
    p_.RunFlags[kFlagUnitMerged] = 1;
    Set(1, 10000);
    return Outcome::kAccept;
  }
  // A looser test: the record begins with B's name and ends with the unit, whatever lies between.
  // Name "ROUTE" and unit "12" fit "ROUTE A 12", hence the lower score of 8100 and status 3.
  if (StartsWith(ref, Upper(a_, B.StreetName.Get())) && Is(st.UnitType1, "#") &&
      Empty(pa.UnitType1) && EndsWith(ref, Upper(a_, pa.UnitNumber1))) {
    A.WholeStreet.AppendBlank();
    A.WholeStreet.Append(pa.UnitNumber1);
    B.WholeStreet.AppendBlank();
    B.WholeStreet.Append(st.UnitNumber1);
    pa.UnitType1.Clear();
    pa.UnitNumber1.Clear();
    st.UnitType1.Clear();
    st.UnitNumber1.Clear();
    Set(3, 8100);
    return Outcome::kAccept;
  }
  return Outcome::kContinue;
}

// Directionals count as related when one contains the other, as "N" and "NE" do. "N" and "S", or
// "N" and "E", share nothing and give true, which the callers answer with a rejection.
bool HasOppositeOrUnrelated(const ByteString& x, const ByteString& y) {
  const bool related = Contains(x, y) || Contains(y, x);
  return !related || AreOppositeDirections(x, y);
}

Outcome Of(EvaluationOutcome o) {
  return o == EvaluationOutcome::kAccept   ? Outcome::kAccept
         : o == EvaluationOutcome::kReject ? Outcome::kReject
                                           : Outcome::kContinue;
}

// Compares the parts one by one for records that no whole-text rule settled. The first rule that
// fits decides, so a rule may rely on the failure of those before it. `retryUndone` only changes
// the score of rule 6.
Outcome Evaluation::AgreementRules(bool retryUndone, std::uint8_t flag) {
  // Taken afresh from the parses, because the earlier groups may have moved words between their
  // fields.
  const ByteString upperNameA = Upper(a_, A.StreetName.Get());
  const ByteString upperNameB = Upper(a_, B.StreetName.Get());
  const ByteString upperPreA = Upper(a_, A.PreDirectional.Get());
  const ByteString upperPreB = Upper(a_, B.PreDirectional.Get());
  const ByteString upperSufA = Upper(a_, A.StreetSuffix.Get());
  const ByteString upperSufB = Upper(a_, B.StreetSuffix.Get());
  const ByteString upperPostA = Upper(a_, A.PostDirectional.Get());
  const ByteString upperPostB = Upper(a_, B.PostDirectional.Get());
  const bool nameB = P2().Equals(upperNameB);
  const bool nameA = P2().Equals(upperNameA);
  const bool preB = P1().Equals(upperPreB), preA = P1().Equals(upperPreA);
  const bool postB = P4().Equals(upperPostB), postA = P4().Equals(upperPostA);
  const bool sufB = P3().Equals(upperSufB), sufA = P3().Equals(upperSufA);
  // At least one directional must be present in the record; without this test two empty pairs
  // would count as swapped. "N MAIN ST" against "MAIN ST N" is a swap, with "N" facing "N" and
  // empty facing empty.
  const bool swapB = !Empty(P1()) || !Empty(P4())
                         ? P1().Equals(upperPostB) && P4().Equals(upperPreB)
                         : false;
  const bool swapA = !Empty(P1()) || !Empty(P4())
                         ? P1().Equals(upperPostA) && P4().Equals(upperPreA)
                         : false;
  const bool inputDirOnly =
      (!Empty(upperPreB) || !Empty(upperPostB)) && Empty(P1()) && Empty(P4());
  const bool refDirOnly =
      Empty(upperPreB) && Empty(upperPostB) && (!Empty(P1()) || !Empty(P4()));
  const bool nameOK = nameA || (Flag(kFlagAlternateName) && nameB);
  const bool preAny = preA || preB;
  auto sameWithoutBlanks = [](const ByteString& x, const ByteString& y) {
    ByteString a(x), b(y);
    return UsTextComparer::EqualIgnoringBlanks(a, b);
  };

  // 1. A record of a name alone (box and general-delivery records).
  if (Empty(P1()) && Empty(P3()) && Empty(P4()) &&
      (Flag(kRunHasPoBox) || Flag(kRunHasGeneralDelivery))) {
    // For box and general-delivery input, a record that is only a name is settled here for good:
    // it either fits by name or is rejected, and no similarity rule gets to see it.
    const bool special = Is(P2(), "PO BOX") || Is(P2(), "GENERAL DELIVERY");
    if (nameA || special) {
      Set(1, 10000);
      return Outcome::kAccept;
    }
    if (nameB || sameWithoutBlanks(ref, inWhole) || sameWithoutBlanks(ref, inWhole2)) {
      Set(1, 9900);
      return Outcome::kAccept;
    }
    Set(0, 0);
    return Outcome::kReject;
  }
  // 2. The name alone decides.
  if (Flag(kFlagNameOnly1) || Flag(kFlagNameOnly2)) {
    if (nameA) {
      Set(1, 10000);
      return Outcome::kAccept;
    }
    if (nameB) {
      Set(1, 9900);
      return Outcome::kAccept;
    }
    Set(0, 0);
    return Outcome::kReject;
  }
  // 3. Everything agrees through A or B.
  if (preAny && nameOK) {
    // The suffix as the input wrote it gives 10000. If the suffix agrees only in B, both of B's
    // directionals must agree too, and the score is 9100.
    if (sufA && (postB || postA)) {
      Set(1, 10000);
      return Outcome::kAccept;
    }
    if (preB && postB && sufB) {
      Set(3, 9100);
      return Outcome::kAccept;
    }
  }
  // 4. A similar name with the directionals agreeing or on one side only.
  const std::uint32_t best = static_cast<std::uint32_t>(
      100 * std::max(UsTextComparer::SimilarityPercent(
                         P2(), Empty(spelledNameA) ? upperNameA : spelledNameA),
                     UsTextComparer::SimilarityPercent(
                         P2(), Empty(spelledNameB) ? upperNameB : spelledNameB)));
  // `best` is the percentage times 100, so a similarity of 85 gives 8500 and a score of 7500.
  // Names of 80 percent or less go on to the later rules.
  if (best > 8000 && ((preB && postB) || inputDirOnly || refDirOnly)) {
    Set(17, best - 1000);
    return Outcome::kAccept;
  }
  // 5c: a missing suffix with an agreeing post-directional.
  auto missingSuffix = [&]() {
    // The record has no suffix where the input may have one. An equal name scores 9100; one that
    // is equal only without blanks, as "MAPLE WOOD" and "MAPLEWOOD", scores 8600.
    if (nameOK && (postB || postA) && Empty(P3())) {
      Set(11, 9100);
      return true;
    }
    if ((sameWithoutBlanks(P2(), upperNameA) ||
         (Flag(kFlagAlternateName) && sameWithoutBlanks(P2(), upperNameB))) &&
        (postB || postA) && Empty(P3())) {
      Set(11, 8600);
      return true;
    }
    return false;
  };
  bool toRule6 = !preAny;
  if (preAny) {
    // 5a.
    if (nameOK && sufA && !postA) {
      // For the record "N MAIN ST W", input "N MAIN ST E" is rejected because the two sides
      // contradict each other, while "N MAIN ST" merely lacks one and scores 9000.
      if (!Empty(P4()) && !Empty(upperPostB) && HasOppositeOrUnrelated(P4(), upperPostB)) {
        Set(0, 0);
        return Outcome::kReject;
      }
      Set(9, 9000);
      return Outcome::kAccept;
    }
    if (nameOK && !preA) {
      toRule6 = true;  // 5b
    } else if (!sufA && missingSuffix()) {
      return Outcome::kAccept;
    }
  }
  if (toRule6 && nameOK && (sufB || sufA) && (postB || postA)) {
    // 6. The house-number suffix rule: "123N" on "N MAIN ST".
    const bool fired = MoveDirectionalFromHouseNumber(p_, P1());
    if (fired) {
      TakeWholeTexts();
      Set(1, 10000);
    }
    // `upperPreB` still holds the directional from before the move, so an input that named a
    // conflicting direction of its own is rejected even if the house number supplied the right
    // one.
    if (!Empty(P1()) && !Empty(upperPreB) && HasOppositeOrUnrelated(P1(), upperPreB)) {
      Set(0, 0);
      return Outcome::kReject;
    }
    if (fired) return Outcome::kAccept;
    Set(8, retryUndone ? 8980 : 9000);
    return postB || postA ? Outcome::kAccept : Outcome::kReject;
  }
  // Second chance for the records of 5b, where only B's pre-directional agrees: the branch above
  // passed over the missing-suffix test for them.
  if (toRule6 && nameOK && preAny && !sufA && missingSuffix()) return Outcome::kAccept;
  // 7.
  if (preB && nameOK && sufB && !sufA && postA) {
    Set(4, 9000);
    return Outcome::kAccept;
  }
  // Filled by position. Many neighbours have the same type, so two swapped entries would still
  // compile; keep the order in step with the members of StreetAgreement.
  StreetAgreement terms{m_,         p_,         out_,       status_,    a_,         A,
                        B,          ref,        inWhole,    inWhole2,   inNoDots,   flag,
                        upperNameA, upperNameB, upperPreA,  upperPreB,  upperSufA,  upperSufB,
                        upperPostA, upperPostB, nameA,      nameB,      preA,       preB,
                        sufA,       sufB,       postA,      postB,      swapA,      swapB,
                        inputDirOnly, refDirOnly, nameOK,   preAny,     v1,         v4,
                        vn1,        vn2,        vn2s,       nameAWithoutN, numberWord,
                        numberDigits, vi2,      houseNumberCorrected, standardNameA};
  // These rules must come before rules 8 to 10, since the first result other than kContinue ends
  // the evaluation.
  const Outcome early = Of(ApplyEarlyMisplacedPartRules(terms));
  if (early != Outcome::kContinue) return early;
  // 8. Swapped directionals.
  if ((!Empty(P1()) || !Empty(P4())) && (swapB || swapA) && nameOK && (sufB || sufA)) {
    Set(8, 9100);
    p_.ElementStatus.SetDigit2(6, 4);
    return Outcome::kAccept;
  }
  // 9. Adjacent directionals.
  if (!Empty(upperPreB) && !Empty(P1()) && !preB && nameOK && !sufB &&
      AreAdjacentDirections(upperPreB, P1())) {
    Set(8, 7500);
    return Outcome::kAccept;
  }
  if (!Empty(upperPostB) && !Empty(P4()) && !postB && nameOK && !sufB &&
      AreAdjacentDirections(upperPostB, P4())) {
    Set(8, 7500);
    return Outcome::kAccept;
  }
  // The two tests above compare directionals in the same place. Here each side has just one, in
  // front on one and behind on the other, and the suffix must agree as well, which earns 8850
  // instead of 7500.
  if (nameOK && (sufB || sufA) &&
      ((AreAdjacentDirections(upperPreB, P4()) && Empty(upperPostB) && Empty(P1())) ||
       (AreAdjacentDirections(upperPostB, P1()) && Empty(upperPreB) && Empty(P4())))) {
    Set(8, 8850);
    p_.ElementStatus.SetDigit2(6, 4);
    return Outcome::kAccept;
  }
  // 10. A directional spelled inside the name.
  if (sufA || sufB) {
    ByteString lastRef(P2()), lastA(upperNameA);
    lastRef.KeepLastWord();
    lastRef.TrimLeft();
    lastA.KeepLastWord();
    lastA.TrimLeft();
    // Case a is the record "MAIN NORTH ST" for input "N MAIN ST": "NORTH" shortens to "N" and the
    // names share their beginning. Case b is the reverse, the input "MAIN NORTH ST" for the record
    // "N MAIN ST".
    const bool a = Empty(P1()) && P2().CountWords() >= 2 &&
                   AbbreviateDirectionWords(lastRef).Equals(upperPreB) && !Empty(upperPreB) &&
                   StartsWith(P2(), upperNameA);
    const bool b = !Empty(P1()) && upperNameA.CountWords() >= 2 &&
                   AbbreviateDirectionWords(lastA).Equals(P1()) && StartsWith(upperNameA, P2());
    if (a || b) {
      Set(8, 9100);
      return Outcome::kAccept;
    }
  }
  return Of(ApplyMisplacedPartRules(terms));
}

}  // namespace

// Returns false with nothing changed unless the parsed house number mixes letters and digits and
// ends in the directional. A number that is only "N" is therefore not emptied.
bool MoveDirectionalFromHouseNumber(CassProcessor& p, const ByteString& directional) {
  ByteString& numberA = p.Parsed.PrimaryNumber;
  if (Empty(numberA) || Empty(directional) || !numberA.HasLettersAndDigits() ||
      !EndsWith(numberA, directional)) {
    return false;
  }
  // A copy, because `directional` is a reference and the writes below could change it if a caller
  // passed a text of the parses.
  const ByteString pre(directional);
  numberA.Truncate(static_cast<std::int32_t>(numberA.GetLength() - pre.GetLength()));
  ByteString& numberB = p.Standard.PrimaryNumber;
  // Checked separately, since the standard number may not end in the directional even when the
  // parsed one does.
  if (EndsWith(numberB, pre)) {
    numberB.Truncate(static_cast<std::int32_t>(numberB.GetLength() - pre.GetLength()));
  }
  for (UsAddressParts* parts : {&p.Parsed.Parts, &p.Standard.Parts}) {
    parts->PreDirectional.Set(pre);
    parts->JoinStreet();
  }
  // The same directional was also taken as the first unit. It is dropped by moving the others up:
  // units "N" and "4" become "4" alone.
  if (p.RunFlags[kFlagShiftUnits] != 0 && p.Parsed.UnitNumber1.Equals(pre)) {
    // Units 2 and 3 move up a slot on both parses.
    auto shift = [](auto& fields) {
      // The order matters: slot 1 has to take slot 2 before slot 2 is overwritten with slot 3.
      fields.UnitType1.Assign(fields.UnitType2);
      fields.UnitNumber1.Assign(fields.UnitNumber2);
      fields.UnitType2.Assign(fields.UnitType3);
      fields.UnitNumber2.Assign(fields.UnitNumber3);
      fields.UnitType3.Clear();
      fields.UnitNumber3.Clear();
    };
    shift(p.Parsed);
    shift(p.Standard);
  }
  return true;
}

// Splits the record, runs the exact and containment rules, then a retry with the unit folded into
// the name, and last the agreement rules on the restored input. The result says whether the record
// is accepted; `*status` and `Codes[0]` grade it. The parses in `p` may be changed even when the
// result is false.
bool CassMatcher::EvaluateReferenceRecord(CassProcessor& p, std::uint32_t lookupId,
                                          std::int32_t* status, UsAddressParts* out,
                                          std::uint8_t flag) {
  ByteString text = m_usTables.ReadText(UsTableRoles::kStreetTexts, lookupId);
  for (LazyByteString* field :
       {&out->PreDirectional, &out->StreetName, &out->StreetSuffix, &out->PostDirectional}) {
    ClearLazy(*field);
  }
  const std::uint32_t bang = text.FindChar('!');
  // Cut before the split, or the text behind "!" would end up in the last part.
  if (bang != ByteString::kNotFound) text.Truncate(static_cast<std::int32_t>(bang));
  SplitInFour(text, out->PreDirectional, out->StreetName, out->StreetSuffix, out->PostDirectional);
  const ByteString& name = out->StreetName.Get();
  if ((p.RunFlags[kRunHasPoBox] != 0 && Is(name, "PO BOX")) ||
      (p.RunFlags[kRunHasGeneralDelivery] != 0 && Is(name, "GENERAL DELIVERY"))) {
    *status = 1;
    out->Codes[0] = 10000;
    return true;
  }
  Evaluation e(*this, p, *out, status);
  Outcome o = e.ExactRules();
  if (o == Outcome::kContinue) o = e.ContainmentRules();
  if (o != Outcome::kContinue) return o == Outcome::kAccept;

  // The retry with the unit folded into the street name.
  CassParsedFields& pa = p.Parsed;
  CassStandardFields& st = p.Standard;
  bool retryUndone = false;
  // Folding is tried for a unit number without a written type, and for a written type without a
  // number; in both cases the word may belong to the street name.
  if (p.RunFlags[kFlagNoUnitFolding] == 0 &&
      ((Is(st.UnitType1, "#") && !Empty(st.UnitNumber1) && Empty(pa.UnitType1)) ||
       (!Empty(pa.UnitType1) && Empty(pa.UnitNumber1)))) {
    UsAddressParts savedA(m_pAllocator), savedB(m_pAllocator);
    savedA.CopyFrom(pa.Parts);
    savedB.CopyFrom(st.Parts);
    // The house numbers are saved along with the parts, because the nested evaluation may extend,
    // shorten or clear them.
    const ByteString numberA(pa.PrimaryNumber), numberB(st.PrimaryNumber), typeA(pa.UnitType1),
        unitA(pa.UnitNumber1), typeB(st.UnitType1), unitB(st.UnitNumber1);
    for (UsAddressParts* parts : {&pa.Parts, &st.Parts}) {
      for (LazyByteString* tail : {&parts->StreetSuffix, &parts->PostDirectional}) {
        if (Empty(tail->Get())) continue;
        // The blank goes in only behind existing text. With no name, suffix "AVENUE" and unit "B",
        // the name becomes "AVENUE" and then "AVENUE B".
        if (!Empty(parts->StreetName.Get())) parts->StreetName.AppendBlank();
        parts->StreetName.Append(tail->Get());
        ClearLazy(*tail);
      }
    }
    pa.Parts.StreetName.AppendBlank();
    pa.Parts.StreetName.Append(!Empty(pa.UnitType1) ? pa.UnitType1 : pa.UnitNumber1);
    st.Parts.StreetName.AppendBlank();
    // "#" is never written into the name; the unit number takes its place.
    st.Parts.StreetName.Append(!Empty(st.UnitType1) && !Is(st.UnitType1, "#") ? st.UnitType1
                                                                                : st.UnitNumber1);
    pa.Parts.JoinStreet();
    st.Parts.JoinStreet();
    pa.UnitType1.Clear();
    pa.UnitNumber1.Clear();
    st.UnitType1.Clear();
    st.UnitNumber1.Clear();
    // If the record has no hyphen but either folded name does, hyphens go from both names. The
    // whole texts were joined before this and keep theirs.
    if (!Contains(e.ref, ByteString(m_pAllocator, "-"))) {
      for (UsAddressParts* parts : {&pa.Parts, &st.Parts}) {
        if (Contains(parts->StreetName.Get(), ByteString(m_pAllocator, "-"))) {
          pa.Parts.StreetName.Materialise().RemoveChar('-');
          st.Parts.StreetName.Materialise().RemoveChar('-');
          break;
        }
      }
    }
    // The folded input has no unit texts left, so the retry makes no retry
    // of its own.
    const bool accepted = EvaluateReferenceRecord(p, lookupId, status, out, flag);
    const std::uint32_t score = static_cast<std::uint32_t>(out->Codes[0]);
    const bool bothSuffixes = !Empty(out->StreetSuffix.Get()) && !Empty(savedA.StreetSuffix.Get());
    // A folded match must score at least 8950, or 7950 if the record or the original input has no
    // suffix. A weaker one is undone, and the unfolded input goes to the agreement rules.
    if (accepted && *status != 0 && (score >= 8950 || (score >= 7950 && !bothSuffixes))) {
      return true;
    }
    // The nested evaluation wrote to the same `out`, so a mark it set for an extra word must not
    // outlive the undone retry.
    out->Marks[kMarkReview] = 0;
    pa.Parts.CopyFrom(savedA);
    st.Parts.CopyFrom(savedB);
    pa.PrimaryNumber.Assign(numberA);
    st.PrimaryNumber.Assign(numberB);
    pa.UnitType1.Assign(typeA);
    pa.UnitNumber1.Assign(unitA);
    st.UnitType1.Assign(typeB);
    st.UnitNumber1.Assign(unitB);
    retryUndone = true;
    // `e` refers to the restored parses but keeps its own copies of the whole texts, which have to
    // be taken again before the agreement rules run.
    e.TakeWholeTexts();
  }
  // kContinue also gives false here: a record that no rule decided does not count as found.
  return e.AgreementRules(retryUndone, flag) == Outcome::kAccept;
}

}  // namespace QV
