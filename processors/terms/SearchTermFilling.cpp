// Filling a search term from a reference word text: the underscore pieces
// (leading descriptor, leading type, name, trailing type, trailing
// descriptor, extra) go to their fields through the descriptor, type and
// name-split hooks, with the country rules that split street types off
// street names (compound streets, leading and trailing keywords).

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "refdata/AddressDatabaseFile.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// Turns one underscore-separated text into the patterns, normalised texts and keys of a search
// term. Both entry points reset the term first, so its kind and sub-kind must be set beforehand.
// Explicit pieces come first, and the keyword splits run only where these left the descriptor
// open. The splits on the first or last word read the normalised text, so it is built before them;
// the key text follows, and its number is separated before it is normalised. The street form, the
// kept street type, the hash marker and the reference file are shared state of the processor.
constexpr int kPieces = 6;

std::int32_t Length(const UniString& text) {
  return static_cast<std::int32_t>(text.GetCharLength());
}

UniString Left(const UniString& text, std::int32_t n) {
  UniString out(text.GetAllocator(), text);
  if (n <= 0) {
    EmptyText(out);
  } else {
    out.Truncate(n);
  }
  return out;
}

// Counts from the end: the last n characters stay. The callers pass n no greater than the length,
// since the start would otherwise turn negative.
UniString Right(const UniString& text, std::int32_t n) {
  UniString out(text.GetAllocator(), text);
  if (n <= 0) {
    EmptyText(out);
  } else {
    out.KeepRange(Length(text) - n, -1);
  }
  return out;
}

// The first `count` pieces of `text` between '_' characters, trimmed; an
// empty piece keeps its position. A text without any '_' is a bare name,
// placed at `namePiece`.
void SplitPieces(const UniString& text, UniString* pieces, int count, int namePiece) {
  if (text.FindChar(u'_', 0) < 0) {
    for (int i = 0; i < count; ++i) EmptyText(pieces[i]);
    pieces[namePiece].AssignOrClear(text);
    pieces[namePiece].TrimIfSpaced();
    return;
  }
  std::int32_t start = 0;
  for (int i = 0; i < count; ++i) {
    EmptyText(pieces[i]);
    // Once the text has run out, start lies one past its length, so the remaining pieces are just
    // emptied. A text ending in '_' leaves start equal to the length and gives an empty piece as
    // well. "A__B" gives "A", an empty piece and "B"; whatever follows the last piece asked for is
    // ignored.
    if (start > Length(text)) continue;
    const std::int32_t end = text.FindChar(u'_', start);
    const std::int32_t stop = end < 0 ? Length(text) : end;
    if (stop > start) {
      pieces[i].AssignSubstring(text, start, stop - start);
      pieces[i].TrimIfSpaced();
    }
    start = end < 0 ? Length(text) + 1 : end + 1;
  }
}

bool IsCompassWord(const UniString& word) {
  static const char* const kWords[] = {"N", "S", "E", "W", "NE", "SE", "NW", "SW"};
  for (const char* w : kWords) {
    if (word.EqualsAscii(w)) return true;
  }
  return false;
}

bool LeadingSplitCountry(std::int32_t c) {
  return c == Country::kBRA || c == Country::kCHE || c == Country::kESP || c == Country::kFRA ||
         c == Country::kITA || c == Country::kLUX || c == Country::kPRT;
}

bool TrailingTypeCountry(std::int32_t c) {
  return c == Country::kAUS || c == Country::kCAN || c == Country::kGBR || c == Country::kNZL ||
         c == Country::kUSA;
}

}  // namespace

void CountryProcessor::FillTermDescriptor(SearchTerm& term, const UniString& piece,
                                          std::int64_t kind, bool trailing) {
  // Leading and trailing words have separate pattern fields but share this one text, so a trailing
  // piece filled later replaces the text of the leading one.
  QualifierText(term).AssignOrClear(piece);
  if (trailing) {
    StreetDescriptorWords(term.m_usTrailingDescriptor, term.m_usTrailingDescriptorAlt, piece, kind,
                          false, false, false);
  } else {
    StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, piece, kind,
                          false, false, false);
  }
}

void CountryProcessor::FillTermType(SearchTerm& term, const UniString& piece, bool trailing) {
  // Shared by both sides like the qualifier text: the piece filled last is the one that stays.
  term.m_usQualifierText2.AssignOrClear(piece);
  UniString word(m_pAllocator, piece);
  if (trailing) {
    StreetDirectionalWords(term.m_usTrailingQualifier, term.m_usTrailingQualifierAlt, word,
                           term.m_i64Kind, false);
  } else {
    StreetDirectionalWords(term.m_usLeadingQualifier, term.m_usLeadingQualifierAlt, word,
                           term.m_i64Kind, false);
  }
}

void CountryProcessor::SplitTermName(SearchTerm& term, const UniString& name) {
  // The sub-kind counts from 0 while the pattern builder is given a level from 1, hence the added
  // one.
  BuildNamePatterns(term.m_usNamePart, term.m_usNameVariant2, term.m_usNamePartAlt,
                    term.m_usNameVariant, name, term.m_i64Kind, term.m_i64SubKind + 1, true);
}

// A suffix of a compound street name that stands for its street type: a
// street keyword of the country other than "ALLEE" and "STR" and not one of
// the USA (those are English words that end many names), or one of the
// settlement and "STRASSE" forms.
bool CountryProcessor::IsStreetTypeSuffix(const UniString& suffix) {
  static const char* const kForms[] = {"SIEDLUNG", "SDLG", "SDL", "SDLG.", "SDL.", "STRABE"};
  for (const char* form : kForms) {
    if (suffix.EqualsAscii(form)) return true;
  }
  // "STRASSE" has seven letters, so at most two further characters may follow; a longer suffix
  // still has to pass the keyword tests below.
  if (Length(suffix) <= 9 && suffix.StartsWithAscii("STRASSE")) return true;
  if (suffix.EqualsAscii("ALLEE") || suffix.EqualsAscii("STR")) return false;
  UniString word(m_pAllocator, suffix);
  if (!IsElementKeyword(word, m_eCountry, 1, true)) return false;
  UniString english(m_pAllocator, suffix);
  return !IsElementKeyword(english, Country::kUSA, 1, true);
}

// Tells whether a compound name may be split for the language of the given slot. Without a slot or
// a reference file, or with at most one language in the file, the answer is yes. In a file with
// several languages, French, Italian and Spanish names are kept whole: with DEU and FRA present,
// the FRA slot gives false, but a file holding FRA alone gives true.
bool CountryProcessor::AllowsCompoundSplit(std::int64_t languageSlot) const {
  if (languageSlot <= 0 || m_referenceFile == nullptr) return true;
  std::int32_t languages = 0;
  for (std::uint32_t n = 1; n <= 9; ++n) {
    if (!m_referenceFile->GetLanguageCode(m_pAllocator, n).IsEmpty()) ++languages;
  }
  if (languages <= 1) return true;
  const UniString code =
      m_referenceFile->GetLanguageCode(m_pAllocator, static_cast<std::uint32_t>(languageSlot));
  return !(code.EqualsAscii("FRA") || code.EqualsAscii("ITA") || code.EqualsAscii("ESP"));
}

bool CountryProcessor::SplitCompoundStreet(SearchTerm& term) {
  // Germany splits the term text itself, the other countries the normalised text. Where the term
  // text has its first hyphen after at least three characters, the blanks of the normalised copy
  // become hyphens.
  UniString work(m_pAllocator, m_eCountry == Country::kDEU ? TermText(term) : NormalizedText(term));
  if (m_eCountry != Country::kDEU && TermText(term).FindChar(u'-', 0) > 2) {
    work.ReplaceCodePoint(u' ', u'-');
  }
  // A final dot would hide the abbreviation from the tests below: "HAUPTSTR." has to end in "STR".
  if (work.EndsWithAscii(".")) work.Truncate(Length(work) - 1);
  const std::int32_t w = Length(work);
  if (w <= 2) return false;
  // Cuts the text in two: the type word fills the trailing descriptor and the trimmed front part
  // the name patterns. The term text and normalised text themselves are not shortened.
  auto split = [&](std::int32_t nameLength, const UniString& typeWord, bool landPattern) {
    UniString namePart = Left(work, nameLength);
    namePart.TrimIfSpaced();
    StreetDescriptorWords(term.m_usTrailingDescriptor, term.m_usTrailingDescriptorAlt, typeWord,
                          kTermStreet, false, false, false);
    if (landPattern) term.m_usTrailingDescriptor.AppendAscii("?LANDSTRASE|?LDST");
    SplitTermName(term, namePart);
  };
  // Tested before plain "STR", which this ending also satisfies. The ending has eight characters
  // with its blank, but seven go to the type: "ALTE LANDSTR" has 12, so the name is the first 5,
  // trimmed to "ALTE", and the type is "LANDSTR".
  if (work.EndsWithAscii(" LANDSTR")) {
    split(w - 7, Right(work, 7), true);
    return true;
  }
  if (work.EndsWithAscii("STR")) {
    split(w - 3, Right(work, 3), false);
    return true;
  }
  if (w == 3) return false;
  bool found = false;
  // Tries suffixes from the longest to one of three characters and does not stop at a hit, so
  // split runs for each suffix that qualifies. "HAUPTSTRASSE" has 12 characters, so i goes from 1
  // to 9; at i = 5 the suffix is "STRASSE" and the name "HAUPT".
  for (std::int32_t i = 1; i <= w - 3; ++i) {
    const UniString suffix = Right(work, w - i);
    if (!IsStreetTypeSuffix(suffix)) continue;
    split(i, suffix, false);
    found = true;
  }
  return found;
}

// Fills the term in a fixed order: leading pieces, name, normalised text, leading keyword,
// trailing pieces or compound split, trailing keyword, extra, keys and patterns. Later steps test
// what earlier ones left empty, so moving a step changes which splits apply.
void CountryProcessor::FillSearchTermFromReference(SearchTerm& term, const UniString& text,
                                                   std::int64_t languageSlot) {
  term.Reset();
  FullText(term).AssignOrClear(text);
  ToUpperIfLower(FullText(term));
  UniString pieces[kPieces] = {UniString(m_pAllocator), UniString(m_pAllocator),
                               UniString(m_pAllocator), UniString(m_pAllocator),
                               UniString(m_pAllocator), UniString(m_pAllocator)};
  // "_N_MAIN__ST" gives "N" as leading type, "MAIN" as name and "ST" as trailing descriptor, the
  // other three pieces being empty. A text without '_' becomes the name at index 2.
  SplitPieces(FullText(term), pieces, kPieces, 2);
  const std::int64_t kind = term.m_i64Kind;
  const bool street = kind == kTermStreet;
  if (!pieces[0].IsEmpty()) FillTermDescriptor(term, pieces[0], kind, false);
  if (!pieces[1].IsEmpty()) FillTermType(term, pieces[1], false);
  UniString& name = TermText(term);
  if (!pieces[2].IsEmpty()) {
    name.Assign(pieces[2]);
    name.TrimIfSpaced();
    // The marker is dropped before patterns and normalised text are built, so neither contains it;
    // a lone "#" leaves an empty name.
    if (name.FirstCodePoint() == u'#' && (m_eCountry == Country::kKOR || m_bHashMarker != 0)) {
      name.KeepRange(1, -1);
      if (Length(name) == 0) EmptyText(name);
    }
    if (m_eCountry == Country::kTWN) {
      const std::int32_t comma = name.FindChar(u',', 0);
      const std::int32_t sec = name.Find(UniString::ConstructFromUnitsCounted(u"SEC", 3), 0);
      // Only a "SEC" that begins before the first comma moves to the tail. "SEC. 2, ZHONGSHAN RD"
      // has its comma at 6 and "SEC" at 0: the tail becomes "SEC 2" and the name "ZHONGSHAN RD".
      // The sector words are read before the dots are removed.
      if (comma > 0 && sec >= 0 && sec < comma) {
        UniString extra = Left(name, comma);
        UniString rest(m_pAllocator, name);
        rest.KeepRange(comma + 1, -1);
        if (comma + 1 >= Length(name)) EmptyText(rest);
        extra.TrimIfSpaced();
        rest.TrimIfSpaced();
        GetSectorWords(term, extra);
        if (extra.FindChar(u'.', 0) >= 0) extra.RemoveCodePoint(u'.');
        TailText(term).Assign(extra);
        name.AssignOrClear(rest);
      }
    } else if (m_eCountry == Country::kBRA) {
      const std::int32_t km = name.Find(UniString::ConstructFromUnitsCounted(u"KM ", 3), 0);
      // A name that starts with the mark stays whole. In "RODOVIA BR KM 12" the mark is at 11, so
      // "KM 12" goes to the tail and "RODOVIA BR" remains the name.
      if (km > 0) {
        UniString extra(m_pAllocator, name);
        extra.KeepRange(km, -1);
        name.Truncate(km);
        name.TrimIfSpaced();
        extra.TrimIfSpaced();
        GetSectorWords(term, extra);
        TailText(term).Assign(extra);
      }
    }
    // Runs after the sector or kilometre part has left the name, so that part does not enter the
    // name patterns.
    SplitTermName(term, name);
  }
  // A street whose kept type is the kilometre mark loses it from its name.
  if (street && name.EndsWithAscii(" KM") && m_usCurrentStreetType.EqualsAscii("KM")) {
    name.Truncate(Length(name) - 3);
  }
  {
    UniString key(m_pAllocator, name);
    GetElementNormalizer().NormalizeField(NormalizedText(term), key, static_cast<std::int32_t>(kind));
  }
  // Leading zeros go, but the last character always stays: "007" becomes "7" and "000" becomes
  // "0".
  if (m_eCountry == Country::kJPN && street) {
    UniString& n = NormalizedText(term);
    while (Length(n) > 1 && n.FirstCodePoint() == u'0') n.KeepRange(1, -1);
  }
  // Street forms 2 and 8 block the split of a leading keyword, forms 1 and 4 that of a trailing
  // one further down.
  const bool formAllowsLeading = m_ui32StreetForm != 2 && m_ui32StreetForm != 8;
  // France takes this path for all element kinds, the other listed countries for streets only. A
  // descriptor or qualifier text already present means the type is known, and a single word has
  // nothing to split.
  if (((street && LeadingSplitCountry(m_eCountry)) || m_eCountry == Country::kFRA) &&
      PreDescriptor(term).IsEmpty() && QualifierText(term).IsEmpty() &&
      NormalizedText(term).FindChar(u' ', 0) >= 0 && formAllowsLeading) {
    UniString rest(m_pAllocator, NormalizedText(term));
    const UniString first = UniString::TakeFirstWord(rest);
    rest.TrimIfSpaced();
    UniString probe(m_pAllocator, first);
    // The first word must be a keyword and leave a name behind: with "RUE" as keyword, "RUE DU
    // LAC" gives the name "DU LAC". In Switzerland a remainder of just "STRASSE" or "STR" is no
    // name, so the first word stays with it.
    if (!rest.IsEmpty() && IsElementKeyword(probe, m_eCountry, static_cast<std::int16_t>(kind + 1), true) &&
        !(m_eCountry == Country::kCHE && (rest.EqualsAscii("STRASSE") || rest.EqualsAscii("STR")))) {
      StreetDescriptorWords(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, first,
                            kTermStreet, false, false, false);
      SplitTermName(term, rest);
    }
  }
  if (!pieces[3].IsEmpty()) FillTermType(term, pieces[3], true);
  bool compoundForbidden = false;
  bool compoundFound = false;
  if (!pieces[4].IsEmpty()) {
    UniString descriptor(m_pAllocator, pieces[4]);
    // These countries may write the directional at the end of the descriptor. A single-word
    // descriptor is examined for the USA only; the others need a blank in it. A trailing type
    // already given by its own piece, or a leading one, prevents this.
    if (TrailingTypeCountry(m_eCountry) && term.m_usQualifierText2.IsEmpty() &&
        (m_eCountry == Country::kUSA || descriptor.FindChar(u' ', 0) >= 0)) {
      const UniString last = UniString::ConstructLastWord(descriptor);
      term.m_usQualifierText2.Assign(last);
      // A compass word is the trailing type, also when it is the whole
      // descriptor.
      if (IsCompassWord(last)) {
        // "AVE NW" keeps 6 - 2 = 4 characters, trimmed to "AVE". A descriptor of "NW" alone keeps
        // 0 and becomes empty.
        const std::int32_t keep = Length(descriptor) - Length(last);
        if (keep > 0) {
          descriptor.Truncate(keep);
          descriptor.TrimIfSpaced();
        } else {
          EmptyText(descriptor);
        }
        FillTermType(term, last, true);
      }
    }
    // Also needed when the compass word used up the descriptor: the fill below is then skipped,
    // and this assignment clears a text left by the leading piece.
    QualifierText(term).AssignOrClear(descriptor);
    if (!descriptor.IsEmpty()) FillTermDescriptor(term, descriptor, kind, true);
  } else if (street) {
    // A forbidden language rules out the trailing keyword split below as well, not just the
    // compound one. With a trailing descriptor piece the question does not arise and the flag
    // stays false.
    compoundForbidden = !AllowsCompoundSplit(languageSlot);
    if (!compoundForbidden && IsCompoundStreetCountry(m_eCountry) && PreDescriptor(term).IsEmpty()) {
      compoundFound = SplitCompoundStreet(term);
    }
  }
  // Last attempt to find a street type, at the end of the name. It needs an empty trailing
  // descriptor and qualifier text and no compound split, so a type already found is not replaced.
  if (street && m_eCountry != Country::kCAN && !compoundForbidden &&
      PostDescriptor(term).IsEmpty() && QualifierText(term).IsEmpty() && !compoundFound &&
      NormalizedText(term).FindChar(u' ', 0) >= 0 && m_ui32StreetForm != 4 &&
      m_ui32StreetForm != 1) {
    UniString front(m_pAllocator, NormalizedText(term));
    const UniString last = UniString::TakeLastWord(front);
    front.TrimIfSpaced();
    UniString probe(m_pAllocator, last);
    if (!front.IsEmpty() && IsElementKeyword(probe, m_eCountry, 1, true)) {
      StreetDescriptorWords(term.m_usTrailingDescriptor, term.m_usTrailingDescriptorAlt, last,
                            kTermStreet, false, false, false);
      SplitTermName(term, front);
    }
  }
  // An explicit extra piece replaces a tail taken from the name above. For other countries it
  // reaches only the full text and the keys.
  if ((m_eCountry == Country::kBRA || m_eCountry == Country::kTWN) && !pieces[5].IsEmpty()) {
    UniString extra(m_pAllocator, pieces[5]);
    GetSectorWords(term, extra);
    TailText(term).Assign(extra);
  }
  QualifierText(term).TrimIfSpaced();
  term.m_usQualifierText2.TrimIfSpaced();
  // The key comes from the full text, not from the shortened name. Removing '_' adds no blank:
  // "_N_MAIN__ST" becomes "NMAINST".
  term.m_usKeyText.AssignOrClear(FullText(term));
  term.m_usKeyText.RemoveCodePoint(u'_');
  // No-break spaces become plain blanks only in a key whose characters all lie within U+00FF.
  if (!term.m_usKeyText.HasCharAbove(0xFF)) term.m_usKeyText.ReplaceCodePoint(0xA0, u' ');
  // Must follow the assignment of the key text, which it may edit, and precede its normalisation.
  // The false leaves the normalised text as the steps above built it.
  SeparateNameNumber(term, false);
  UniString key(m_pAllocator, term.m_usKeyText);
  GetElementNormalizer().NormalizeField(NormalizedKey(term), key, static_cast<std::int32_t>(kind));
  term.ComposeKeys(kind, m_eCountry);
  if (m_eCountry == Country::kFRA && street) BuildFrenchAlternatePattern(term);
  AddSearchTermPatterns(term);
}

void CountryProcessor::SeparateNameNumber(SearchTerm& term, bool normalisedToo) {
  UniString& name = TermText(term);
  UniString separated(m_pAllocator, name);
  if (!separated.SeparateTrailingNumber()) return;
  // The class flags are a cheap filter: if the key lacks the class of the name's first character,
  // it cannot contain the name. The replacement has to come before the name changes, since it
  // searches for the old spelling.
  if (!term.m_usKeyText.IsEmpty() && !name.IsEmpty() &&
      (term.m_usKeyText.GetClassFlags() & CharClassOf(name.FirstCodePoint())) ==
          CharClassOf(name.FirstCodePoint())) {
    term.m_usKeyText.ReplaceAll(name, separated);
  }
  name.AssignOrClear(separated);
  if (normalisedToo) NormalizedText(term).AssignOrClear(separated);
}

void CountryProcessor::PrepareStreetSearchTermWords(SearchTerm& term, const UniString& word,
                                                    std::int32_t /*mode*/) {
  // Slot 0 names no language, so the compound split is never forbidden here.
  FillSearchTermFromReference(term, word, 0);
}

void CountryProcessor::PrepareSearchTermWords(SearchTerm& term, const UniString& text) {
  constexpr int kInputPieces = 4;
  term.Reset();
  FullText(term).AssignOrClear(text);
  ToUpperIfLower(FullText(term));
  UniString pieces[kInputPieces] = {UniString(m_pAllocator), UniString(m_pAllocator),
                                    UniString(m_pAllocator), UniString(m_pAllocator)};
  // Four pieces here: leading descriptor, name, trailing descriptor and extra. There are no type
  // pieces, so a bare text goes to index 1, and no keyword is split off.
  SplitPieces(FullText(term), pieces, kInputPieces, 1);
  const std::int64_t kind = term.m_i64Kind;
  if (!pieces[0].IsEmpty()) FillTermDescriptor(term, pieces[0], kind, false);
  UniString& name = TermText(term);
  if (!pieces[1].IsEmpty()) {
    name.Assign(pieces[1]);
    name.TrimIfSpaced();
    ToUpperIfLower(name);
    SplitTermName(term, name);
  }
  if (!pieces[2].IsEmpty()) FillTermDescriptor(term, pieces[2], kind, true);
  if (!pieces[3].IsEmpty()) {
    TailText(term).Assign(pieces[3]);
    // The raw text keeps the pieces before the extra one.
    const std::int32_t keep = Length(FullText(term)) - Length(pieces[3]) - 1;
    if (keep > 0) {
      FullText(term).Truncate(keep);
    } else {
      EmptyText(FullText(term));
    }
  }
  {
    UniString copy(m_pAllocator, name);
    GetElementNormalizer().NormalizeField(NormalizedText(term), copy,
                                          static_cast<std::int32_t>(kind));
  }
  QualifierText(term).TrimIfSpaced();
  term.m_usQualifierText2.TrimIfSpaced();
  // A Canadian locality is keyed by its name alone, so descriptors do not take part in its key.
  term.m_usKeyText.AssignOrClear(m_eCountry == Country::kCAN && kind == kTermLocality
                                     ? name
                                     : FullText(term));
  term.m_usKeyText.RemoveCodePoint(u'_');
  // The normalised text was built before this step, so with true it is overwritten by the
  // separated name.
  SeparateNameNumber(term, true);
  UniString key(m_pAllocator, term.m_usKeyText);
  GetElementNormalizer().NormalizeField(NormalizedKey(term), key, static_cast<std::int32_t>(kind));
  term.ComposeKeys(kind, m_eCountry);
}

void CountryProcessor::BuildFrenchAlternatePattern(SearchTerm& term) {
  // Only a plain name of several words qualifies; otherwise the pattern stays empty and its flag
  // 0, as Reset left them.
  if (!PreDescriptor(term).IsEmpty() || !PostDescriptor(term).IsEmpty() ||
      !term.m_usLeadingQualifier.IsEmpty() || !term.m_usTrailingQualifier.IsEmpty() ||
      NormalizedText(term).FindChar(u' ', 0) < 0) {
    return;
  }
  UniString rest(m_pAllocator, NormalizedText(term));
  UniString first = UniString::TakeFirstWord(rest);
  rest.TrimIfSpaced();
  UniString next = UniString::ConstructFirstWord(rest);
  UniString probe(m_pAllocator, next);
  // A keyword in second place joins the first word: "GRANDE RUE NEUVE" gives "GRANDE RUE" and the
  // rest "NEUVE".
  if (!next.IsEmpty() && IsElementKeyword(probe, Country::kFRA, 1, true)) {
    UniString::TakeFirstWord(rest);
    rest.TrimIfSpaced();
    first.AppendAscii(" ");
    first.Append(next);
  }
  UniString pattern(m_pAllocator), alt(m_pAllocator), key(m_pAllocator), variant(m_pAllocator);
  // Only the first result is used; the other three are local and dropped, so the term's own name
  // patterns stay untouched.
  BuildNamePatterns(pattern, alt, key, variant, rest, kTermStreet, term.m_i64SubKind + 1, false);
  UniString& out = term.m_usAlternatePattern;
  out.AssignOrClear(UniString());
  // The first part stands between "_" and "^^_", then follow the pattern of the rest and "__":
  // "_GRANDE RUE^^_", the pattern of "NEUVE", "__".
  out.AppendAscii("_");
  out.Append(first);
  out.AppendAscii("^^_");
  out.Append(pattern);
  out.AppendAscii("__");
  term.m_i32AlternatePattern = 1;
}

}  // namespace QV
