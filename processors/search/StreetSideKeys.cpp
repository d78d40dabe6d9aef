// The street-side keys of the reference search: the search tokens (K6) and
// the term keys of the street, building, sub-building and organisation
// terms, in the two key schemes of the reference data; the transliterated
// and ordinal forms of a street text.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/KeyPieceReadings.h"
#include "processors/terms/TermTextRoles.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The street numbers that also stand as ordinal words.
constexpr const char* kOrdinals[20][2] = {
    {"1", "1ST"},   {"2", "2ND"},   {"3", "3RD"},   {"4", "4TH"},   {"5", "5TH"},
    {"6", "6TH"},   {"7", "7TH"},   {"8", "8TH"},   {"9", "9TH"},   {"10", "10TH"},
    {"11", "11TH"}, {"12", "12TH"}, {"13", "13TH"}, {"14", "14TH"}, {"15", "15TH"},
    {"16", "16TH"}, {"17", "17TH"}, {"18", "18TH"}, {"19", "19TH"}, {"20", "20TH"},
};

// The two conversion passes of the Cyrillic and Greek countries: the first
// before the processor form, the second for the further form.
struct ConversionPair {
  std::int32_t country;
  std::int32_t first;
  std::int32_t second;
};
constexpr ConversionPair kConversions[] = {
    {Country::kBGR, 30, 31}, {Country::kBLR, 28, 29}, {Country::kGRC, 3, 2},
    {Country::kMKD, 26, 27}, {Country::kRUS, 5, 4},   {Country::kUKR, 24, 25},
};

// Null means the country has no pass pair; AddConvertedTokens then makes one form of the text and
// stops.
const ConversionPair* ConversionOf(std::int32_t country) {
  for (const ConversionPair& c : kConversions) {
    if (c.country == country) return &c;
  }
  return nullptr;
}

std::int32_t Length(const UniString& text) {
  return static_cast<std::int32_t>(text.GetCharLength());
}

bool OrdinalCountry(std::int32_t c) {
  return c == Country::kAUS || c == Country::kCAN || c == Country::kGBR || c == Country::kNZL ||
         c == Country::kUSA;
}

// Runs of one non-digit character collapsed to one.
UniString CollapseRepeats(const UniString& text) {
  // Digits are exempt because a repeated digit changes a number: "HILLL 1100" becomes "HIL 1100",
  // with both pairs of digits kept.
  UniString out(text.GetAllocator());
  std::uint32_t previous = 0;
  for (std::int32_t i = 0; i < Length(text); ++i) {
    const std::uint32_t c = text.CodePointAt(i);
    const bool digit = (CharClassOf(c) & CC_DIGIT) != 0;
    if (i > 0 && c == previous && !digit) continue;
    out.AppendCodePoint(c);
    previous = c;
  }
  return out;
}

UniString WithoutFirst(const UniString& text, std::int32_t n) {
  UniString out(text.GetAllocator(), text);
  // A cut as long as the text or longer gives an empty text, so the range below always starts
  // inside the text.
  if (n >= Length(text)) {
    EmptyText(out);
  } else {
    out.KeepRange(n, -1);
  }
  return out;
}

UniString WithoutLast(const UniString& text, std::int32_t n) {
  UniString out(text.GetAllocator(), text);
  // Same rule as WithoutFirst, from the other end: "HAUPTG." less 2 gives "HAUPT", and less 7 or
  // more gives an empty text.
  if (n >= Length(text)) {
    EmptyText(out);
  } else {
    out.Truncate(Length(text) - n);
  }
  return out;
}

// A French text of at least six characters starting with "DE" or "DU"
// whose third character is no blank (a half surrogate counts as no blank).
bool HasFrenchParticle(const UniString& t) {
  // The length test stands first so that the third character exists when it is read. "DUPONT"
  // passes and callers cut it to "PONT"; "DUPRE" is too short, and "DE LA RUE" has a blank in
  // third place.
  return Length(t) >= 6 && t.CodePointAt(2) != u' ' &&
         (t.StartsWithAscii("DE") || t.StartsWithAscii("DU"));
}

UniString WithoutFirstWord(const UniString& text) {
  UniString rest(text.GetAllocator(), text);
  // The call is made for its effect on rest, which loses its first word; the word itself is
  // dropped. Callers test for a blank first, so a second word is there to keep.
  UniString::TakeFirstWord(rest);
  rest.TrimIfSpaced();
  return rest;
}

}  // namespace

// The street-side key hook: street, building, sub-building and
// organisation rows as the search kinds select them.
void CountryProcessor::ComposeCountryKeys() {
  if ((m_ui16SearchKinds & 0x40) != 0) ComposeStreetKeys(kTermStreet);
  // Buildings have no kind bit and are composed on each call.
  ComposeStreetKeys(kTermBuilding);
  if ((m_ui16SearchKinds & 0x200) != 0) ComposeStreetKeys(kTermSubBuilding);
  if ((m_ui16SearchKinds & 0x400) != 0) ComposeStreetKeys(kTermOrganization);
  // The test is on the tokens made, not on the kinds asked for: a search whose selected rows gave
  // nothing falls back to the street and organisation rows, even where their bits are off.
  if (m_tlSearchTokens.Count() == 0) {
    ComposeStreetKeys(kTermStreet);
    ComposeStreetKeys(kTermOrganization);
  }
}

void CountryProcessor::ComposeStreetSideKeys() {
  // Type-ahead has its own key path and leaves before the wildcard pruning.
  if (m_eProcessMode == kProcessFastCompletion) {
    ComposeCompletionKeys();
    return;
  }
  ComposeCountryKeys();
  if (m_eCountry == Country::kJPN) {
    const InputTermRow& streets = m_inputTermRows[kTermStreet];
    for (std::uint64_t i = 0; i < streets.Count(); ++i) {
      // In Japan a single street term with neither a digit nor one of the 0x3C0 character classes
      // ends the method here, so the search tokens stay unpruned, "%" tokens included.
      if ((FullText(streets[i]).GetClassFlags() & (0x3C0 | CC_DIGIT)) == 0) return;
    }
  }
  PruneWildcardTokens();
}

// A "%" street token stays a search token only where a rule-made candidate
// it covers says its rule may stand for the missing words; the others move
// to the wildcard tokens. Czechia, Austria and Colombia keep them all.
void CountryProcessor::PruneWildcardTokens() {
  const bool keepAll =
      m_eCountry == Country::kCZE || m_eCountry == Country::kAUT || m_eCountry == Country::kCOL;
  // Candidate bits number the first list and then the second, so added[k] owns bit firstCount + k:
  // with 3 first candidates, added[1] is bit 4. A change to either list's size or order before
  // this point would make the bits name other candidates.
  const std::uint64_t firstCount = FirstCandidates().Count();
  CandidateList& added = SecondCandidates();
  // Which rule bits count depends on the data variant: variant 0 accepts a bit from either rule
  // set, variant 1 reads the second set alone, and any other variant supports nothing, so its "%"
  // street tokens are moved unless the country keeps them.
  auto supports = [this](const CandidateRecord& c) {
    const std::uint64_t a = c.m_aui64RuleSets[0];
    const std::uint64_t b = c.m_aui64RuleSets[1];
    if (m_bDataVariant == 0) return (a & 0x1u) != 0 || (b & 0x40u) != 0;
    return m_bDataVariant == 1 && (b & 0x350u) != 0;
  };
  // The index advances in the branches that keep a token. After a removal the next token slides
  // into place i and must be looked at there.
  for (std::uint64_t i = 0; i < m_tlSearchTokens.Count();) {
    ProcessorToken& token = *m_tlSearchTokens[i];
    if (keepAll) {
      token.m_bMarked = 1;
      ++i;
      continue;
    }
    const UniString& text = token.m_usText;
    // The emptiness test must come before the first unit is read. Tokens passed over here stay in
    // the list with their mark unchanged.
    if (token.m_ulSourceIndex != 0 || text.IsEmpty() || text.GetUnits()[0] != u'%') {
      ++i;
      continue;
    }
    bool supported = false;
    // The loop runs on after the first supporting candidate, because each one also flags the
    // street terms that carry its bit; stopping early would leave the terms of later candidates
    // without m_bWildcardSupported.
    for (std::uint64_t k = 0; k < added.Count(); ++k) {
      if (!TestBit(token.m_bsCandidates, firstCount + k) || !supports(added[k])) continue;
      supported = true;
      InputTermRow& streets = m_inputTermRows[kTermStreet];
      for (std::uint64_t t = 0; t < streets.Count(); ++t) {
        if (TestBit(streets[t].m_bsCandidates, firstCount + k)) streets[t].m_bWildcardSupported = 1;
      }
    }
    if (supported) {
      token.m_bMarked = 1;
      ++i;
      continue;
    }
    // The copy comes before the removal because token refers to the entry being removed.
    m_tlWildcardTokens.PushCopy(token);
    m_tlSearchTokens.RemoveAt(i);
  }
}

// A street key piece gives its word keys, the readings of its name; the
// empty forms "__^^__" and "____" give none. A reading that is an
// alternation ("A|B|?C", the variant list of a country's term hook) gives
// each alternative, a doubtful one without its mark.
void CountryProcessor::SplitStreetKey(ProcessorTokenList& tokens, const UniString& piece) {
  if (piece.EqualsAscii("__^^__") || piece.EqualsAscii("____")) return;
  ForEachKeyPieceReading(piece, [&](const UniString& reading) {
    ForEachReadingAlternative(reading, [&](const UniString& alternative) {
      m_tokenizer.AddToken(alternative, tokens, false);
    });
  });
}

void CountryProcessor::SplitVariantKeys(const InputTerm& term) {
  // The key forms of the term: its composed key and the variant keys that
  // differ from it.
  const UniString* forms[] = {&term.m_usKey, &term.m_usVariantKey, &term.m_usVariantKey2};
  for (const UniString* form : forms) {
    // The pointer test exempts the composed key, which would otherwise equal itself and be
    // skipped. Variants are compared with that key and not with each other.
    if (form != forms[0] && SameUnits(*form, term.m_usKey)) continue;
    if (!form->IsEmpty()) SplitStreetKey(m_tlSearchTokens, *form);
  }
}

// A Malaysian key that ends in a number is also searched without it: "JALAN MERAH 12" adds the
// words of "JALAN MERAH". A key that is nothing but the number adds nothing, since no name would
// be left. Other countries leave at once.
void CountryProcessor::AdjustTermKeys(const InputTerm& term) {
  if (m_eCountry != Country::kMYS) return;
  const UniString& key = SecondKeyVariant(term);
  const UniString last = UniString::ConstructLastWord(key);
  if (last.IsEmpty() || !IsAllDigits(last) || Length(last) >= Length(key)) return;
  UniString before = WithoutLast(key, Length(last));
  before.TrimIfSpaced();
  if (!before.IsEmpty()) m_tokenizer.TokenizeElement(before, m_tlSearchTokens);
}

UniString CountryProcessor::ProcessorForm(const UniString& text) const {
  UniString form(m_pAllocator, text);
  // Japanese text takes pass 10 before the country pass and loses its hyphens after both; other
  // countries take the country pass alone. The argument is copied, so callers can still use the
  // unconverted text.
  if (m_eCountry == Country::kJPN) {
    form.ApplyConversionPass(10, 0);
    form.ApplyConversionPass(0, Country::kJPN);
    form.RemoveCodePoint(u'-');
  } else {
    form.ApplyConversionPass(0, m_eCountry);
  }
  ToUpperIfLower(form);
  return form;
}

// Fills the search tokens and the term keys in one call, under the tokenizer mode set last, so
// callers choose the mode first. Scheme A fills the two lists through separate calls instead.
void CountryProcessor::AddStreetTokens(const UniString& text, bool fewer) {
  if (text.IsEmpty()) return;
  UniString work(m_pAllocator, text);
  m_tokenizer.TokenizeSearchTerm(work, m_tlSearchTokens, m_tlTermKeys, fewer);
}

// Adds to the term keys alone; the search tokens of the same text must come from another call.
void CountryProcessor::AddTermEdgeKeys(const UniString& text, bool fewer) {
  if (text.IsEmpty()) return;
  UniString work(m_pAllocator, text);
  m_tokenizer.TokenizeEdgeKeys(work, m_tlTermKeys, fewer);
}

void CountryProcessor::AddConvertedTokens(const UniString& text, bool wide, bool flag) {
  const ConversionPair* pair = ConversionOf(m_eCountry);
  UniString s(m_pAllocator, text);
  if (m_eCountry == Country::kJPN) {
    const std::uint32_t f = text.GetClassFlags();
    if ((f & CC_DIGIT) != 0 && (f & CC_DASH) != 0) {
      UniString digits(m_pAllocator, text);
      digits.RemoveCodePoint(0xFF0D);
      // A Japanese text made up of digits and U+FF0D dashes gives no tokens at all. This return
      // also leaves the tokenizer mode as it was.
      if (IsAllDigits(digits)) return;
    }
    s = ProcessorForm(text);
  } else {
    if (pair != nullptr) s.ApplyConversionPass(pair->first, 0);
    s.ApplyConversionPass(0, m_eCountry);
    ToUpperIfLower(s);
  }
  // The mode outlives this call: the further form below uses it, and so does a later
  // AddStreetTokens whose caller sets none.
  m_tokenizer.SetMode(wide ? 4 : 2);
  AddStreetTokens(s, flag);
  if (pair == nullptr) return;
  // The further form starts again from the caller's text, not from s: the second pass is an
  // alternative to the first, not a step after it.
  UniString g(m_pAllocator, text);
  g.ApplyConversionPass(pair->second, 0);
  g.ApplyConversionPass(0, m_eCountry);
  if (!g.IsEmpty() && !SameUnits(g, s)) {
    ToUpperIfLower(g);
    AddStreetTokens(g, flag);
  }
}

void CountryProcessor::AddOrdinalTokens(const InputTerm& term) {
  // The first word has to match as a whole: "5 AVENUE" adds "5TH", while "21 STREET" adds nothing
  // because the table ends at 20.
  const UniString w = UniString::ConstructBeforeFirst(FullText(term), u' ');
  for (const auto& pair : kOrdinals) {
    if (w.EqualsAscii(pair[0])) {
      UniString ordinal(m_pAllocator);
      ordinal.AppendAscii(pair[1]);
      m_tokenizer.AddToken(ordinal, m_tlSearchTokens, false);
      return;
    }
  }
}

// Scheme A first collects search tokens from the key word, the key forms, the text and the full
// text, then adds edge keys to the term keys. The early return between the two halves therefore
// costs a term its edge keys but not its search tokens.
void CountryProcessor::ComposeStreetKeysA(const InputTerm& term, std::uint64_t row) {
  UniString key = ProcessorForm(StreetKeyWord(term));
  {
    // The tokenizer works on a copy because key is needed unchanged for the edge keys at the end.
    UniString work(m_pAllocator, key);
    m_tokenizer.TokenizeElement(work, m_tlSearchTokens);
  }
  SplitVariantKeys(term);
  {
    UniString work(m_pAllocator, TermText(term));
    m_tokenizer.TokenizeElement(work, m_tlSearchTokens);
  }
  if (!SameUnits(FullText(term), TermText(term))) {
    UniString work = ProcessorForm(FullText(term));
    m_tokenizer.TokenizeElement(work, m_tlSearchTokens);
  }
  if (row == kTermStreet) {
    AdjustTermKeys(term);
    if (OrdinalCountry(m_eCountry)) AddOrdinalTokens(term);
  }
  // A Malaysian or Japanese term with attached text stops here and adds no term keys.
  if ((m_eCountry == Country::kMYS || m_eCountry == Country::kJPN) &&
      !AttachedText(term).IsEmpty()) {
    return;
  }
  const UniString& t = TermText(term);
  AddTermEdgeKeys(t, false);
  // Austrian "HAUPTG." also gives edge keys for "HAUPT", unless the term has an alternate name. In
  // this scheme the rule holds for whichever row is being composed; scheme B limits it to streets.
  if (m_eCountry == Country::kAUT && AlternateName(term).IsEmpty() && t.EndsWithAscii("G.")) {
    AddTermEdgeKeys(WithoutLast(t, 2), false);
  }
  // French streets are also keyed by their tails, so that the name is found without its street
  // type: "RUE VICTOR HUGO" adds "HUGO" and "VICTOR HUGO", and "DUPONT" adds "PONT".
  if (m_eCountry == Country::kFRA && row == kTermStreet) {
    if (HasFrenchParticle(t)) AddTermEdgeKeys(WithoutFirst(t, 2), false);
    if (t.FindChar(u' ', 0) >= 0) {
      AddTermEdgeKeys(UniString::ConstructLastWord(t), false);
      AddTermEdgeKeys(WithoutFirstWord(t), false);
      if (HasFrenchParticle(t)) AddTermEdgeKeys(WithoutFirst(t, 2), false);
    }
  }
  AddTermEdgeKeys(SecondKeyVariant(term), false);
  const UniString& word = StreetKeyWord(term);
  // The letter is sought in the unconverted key word, and the spelling with NY is added beside the
  // usual one: "PEÑA" also gives "PENYA".
  if (word.FindChar(0xD1, 0) >= 0) {
    UniString copy(m_pAllocator, word);
    copy.ReplaceAll(UniString::ConstructFromUnitsCounted(u"\u00D1", 1),
                    UniString::ConstructFromUnitsCounted(u"NY", 2));
    UniString work(m_pAllocator, copy);
    m_tokenizer.TokenizeElement(work, m_tlSearchTokens);
    AddTermEdgeKeys(copy, true);
  }
  // Canadian names get a key with doubled letters written once, "MILLER" as "MILER", in addition
  // to the full key below.
  if (m_eCountry == Country::kCAN) AddTermEdgeKeys(CollapseRepeats(key), true);
  AddTermEdgeKeys(key, true);
}

// Scheme B sends the same texts through the tokenizer under different modes, each call filling
// both lists. The order of the SetMode calls matters, since a step that sets no mode inherits the
// one before it.
void CountryProcessor::ComposeStreetKeysB(const InputTerm& term, std::uint64_t row) {
  const UniString& word = StreetKeyWord(term);
  const bool british = m_eCountry == Country::kGBR || m_eCountry == Country::kIRL;
  bool wide = true;
  if (m_eCountry == Country::kMYS) wide = AttachedText(term).IsEmpty();
  // The blank in the prefix keeps "MAINE ROAD" wide, while "MAIN ROAD" and a bare "MAIN" go to the
  // narrow mode 2 in Great Britain and Ireland.
  if (british && (word.StartsWithAscii("MAIN ") || word.EqualsAscii("MAIN"))) wide = false;
  AddConvertedTokens(word, wide, true);
  SplitVariantKeys(term);
  if (m_eCountry == Country::kJPN && word.HasCharAbove(0xFF)) {
    // The switch must be turned off again afterwards, or the texts tokenized below would be
    // transliterated too.
    m_tokenizer.SetTransliterate(true);
    m_tokenizer.SetMode(2);
    AddStreetTokens(word, false);
    m_tokenizer.SetTransliterate(false);
  }
  const UniString& t = TermText(term);
  const bool plainMain = british && t.EqualsAscii("MAIN");
  m_tokenizer.SetMode(plainMain ? 2 : 4);
  AddStreetTokens(t, false);
  // A street text that ends in the name of an entered locality is also searched without it: "HIGH
  // STREET LEEDS" with locality "LEEDS" adds "HIGH STREET". Texts with a digit are left out, and
  // the first matching locality ends the loop so that the front part is added once.
  if (t.FindChar(u' ', 0) >= 0 && (t.GetClassFlags() & CC_DIGIT) == 0) {
    const UniString last = UniString::ConstructLastWord(t);
    const InputTermRow& localities = m_inputTermRows[kTermLocality];
    for (std::uint64_t i = 0; i < localities.Count(); ++i) {
      if (!SameUnits(TermText(localities[i]), last)) continue;
      UniString front = WithoutLast(t, Length(last));
      front.TrimIfSpaced();
      AddStreetTokens(front, false);
      break;
    }
  }
  const UniString& words = FullText(term);
  // The full text is converted only if it differs from both the text and the key word, which have
  // had their tokens already.
  if (!SameUnits(words, t) && !SameUnits(words, word)) AddConvertedTokens(words, true, true);
  if (row == kTermStreet) {
    AdjustTermKeys(term);
    if (OrdinalCountry(m_eCountry)) AddOrdinalTokens(term);
    if (m_eCountry == Country::kAUT && AlternateName(term).IsEmpty() && t.EndsWithAscii("G.")) {
      AddStreetTokens(WithoutLast(t, 2), false);
    }
  }
  m_tokenizer.SetMode(3);
  if (m_eCountry == Country::kFRA && row == kTermStreet) {
    if (HasFrenchParticle(t)) AddStreetTokens(WithoutFirst(t, 2), false);
    if (t.FindChar(u' ', 0) >= 0) {
      AddStreetTokens(UniString::ConstructLastWord(t), false);
      const UniString rest = WithoutFirstWord(t);
      AddStreetTokens(rest, false);
      // After "AVE" the particle is cut from the rest as well: "AVE DUPONT" gives "DUPONT" above
      // and "PONT" here.
      if (UniString::ConstructBeforeFirst(t, u' ').EqualsAscii("AVE") && HasFrenchParticle(rest)) {
        AddStreetTokens(WithoutFirst(rest, 2), false);
      }
    }
  }
  // The text has already gone through in mode 4 and now goes through again in mode 3. A bare
  // British or Irish "MAIN" skips this and keeps its mode 2 tokens.
  if (!plainMain) {
    m_tokenizer.SetMode(3);
    AddStreetTokens(t, false);
  }
  if (word.FindChar(0xD1, 0) >= 0) {
    UniString copy(m_pAllocator, word);
    copy.ReplaceAll(UniString::ConstructFromUnitsCounted(u"\u00D1", 1),
                    UniString::ConstructFromUnitsCounted(u"NY", 2));
    m_tokenizer.SetMode(4);
    AddStreetTokens(copy, true);
  }
  if (m_eCountry == Country::kCAN) {
    UniString converted(m_pAllocator, word);
    // The key word is still unconverted here, unlike the key of scheme A, so it takes the country
    // pass and upper case before its repeats are collapsed.
    converted.ApplyConversionPass(0, m_eCountry);
    ToUpperIfLower(converted);
    m_tokenizer.SetMode(3);
    AddStreetTokens(CollapseRepeats(converted), true);
  }
}

void CountryProcessor::ComposeStreetKeys(std::uint64_t row) {
  if (row >= static_cast<std::uint64_t>(kInputTermRowCount)) return;
  // Scheme B changes the mode term by term, so the caller's mode is saved here and put back after
  // the loop.
  const std::int32_t mode = m_tokenizer.GetMode();
  m_tokenizer.SetWordKind(static_cast<std::int16_t>(row + 1));
  m_tokenizer.SetSourceIndex(row);
  const InputTermRow& terms = m_inputTermRows[row];
  // Both ends belong to scheme B: 42 and 100 select it, 41 and 101 select scheme A.
  const bool schemeB = m_i16KeyScheme >= 42 && m_i16KeyScheme <= 100;
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    const InputTerm& term = terms[i];
    // Group and candidates are set before the term's keys are made; PruneWildcardTokens later
    // reads the candidates and source index of each street wildcard token to decide whether it
    // stays.
    m_tokenizer.SetGroup(static_cast<std::uint64_t>(ElementSlot(term)));
    m_tokenizer.SetCandidates(term.m_bsCandidates);
    if (schemeB) {
      ComposeStreetKeysB(term, row);
    } else {
      ComposeStreetKeysA(term, row);
    }
  }
  m_tokenizer.SetMode(mode);
  m_tokenizer.SetWordKind(1);
  if (m_eCountry == Country::kJPN) {
    // Walking backwards keeps a removal from shifting entries not yet visited. The removal must
    // come before the row lists are filled up below, or they would count keys that are gone.
    for (std::uint64_t i = m_tlTermKeys.Count(); i-- > 0;) {
      const UniString& text = m_tlTermKeys[i]->m_usText;
      if (text.EqualsAscii("CHI_R") || text.EqualsAscii("BA_L")) m_tlTermKeys.RemoveAt(i);
    }
  }
  while (m_tokenRows.Count() < m_tlSearchTokens.Count()) m_tokenRows.Append(&row);
  while (m_termKeyRows.Count() < m_tlTermKeys.Count()) m_termKeyRows.Append(&row);
}

const UniString& CountryProcessor::StreetKeyWord(const InputTerm& term) {
  // The normalized key wins and the term's text stands in for an empty one, so the result is empty
  // only when both are. It is a reference, so callers copy it before changing it.
  return NormalizedKey(term).IsEmpty() ? TermText(term) : NormalizedKey(term);
}

}  // namespace QV
