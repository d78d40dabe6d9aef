// Canadian delivery-service terms: a delivery-service search term's text
// (the reference's "X_TYPE_REST" key) split into its delivery type and
// rest, matched against the delivery-service input terms by its normalised
// type ("CP", "RR", "SS", "GD"); delivery-service input terms normalised
// (a station after the box number, dots, "R R"); and a route written as
// "RR5 MAIN ST" taken apart into the route and its street.
//
// Term texts by role: the key text of a search term is its working text
// (the reference fields joined by '_'); the designator (the delivery-type
// word) is the qualifier text; the normalised delivery type is the second
// qualifier text; pattern texts 0 and 4 are the leading-descriptor and the
// name patterns with their second forms.

#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {

using namespace CanadianRules;

namespace {

UniString& DeliveryType(TermBase& t) { return t.m_usQualifierText2; }

// Trimmed when it holds blanks.
void TrimField(UniString& text) {
  if (text.FindChar(u' ', 0) >= 0 || (text.GetClassFlags() & CC_SPACE) != 0) {
    if ((text.GetClassFlags() & CC_SPACE) != 0) {
      text.TrimFull();
    } else {
      text.TrimIfSpaced();
    }
  }
}

// Splits the trailing digits off `word`: true when there were some, `word`
// keeps the text before them and `digits` receives them.
bool CutTrailingDigits(UniString& word, UniString& digits) {
  std::int32_t end = static_cast<std::int32_t>(word.GetCharLength());
  std::int32_t start = end;
  while (start > 0 && IsDigitCharacter(word.CodePointAt(start - 1))) --start;
  if (start == end) return false;
  digits = UniString::ConstructSubstring(word, start, -1);
  word = UniString::ConstructLeft(word, start);
  return true;
}

constexpr std::int32_t kPerfect = 1000000;
constexpr std::int32_t kNoTypeScore = 999000;

}  // namespace

void CountryProcessorCAN::SplitDeliveryKey(SearchTerm& term) {
  const UniString key(m_pAllocator, FullText(term));
  term.Reset();
  UniString type(m_pAllocator), rest(m_pAllocator);
  const std::int32_t b = key.FindChar(u'_', 0);
  const std::int32_t n = b >= 0 ? key.FindChar(u'_', b + 1) : -1;
  if (b >= 0 && n >= 0 && n - b > 1) type = UniString::ConstructSubstring(key, b + 1, n - b - 1);
  bool restGiven = false;
  if (n >= 0) {
    const std::int32_t r = key.FindChar(u'_', n + 1);
    if (r >= 0) {
      if (r - n > 1) rest = UniString::ConstructSubstring(key, n + 1, r - n - 1);
    } else {
      rest = UniString::ConstructSubstring(key, n + 1, -1);
    }
  } else if (b > 0) {
    rest = UniString::ConstructLeft(key, b);
  } else if (b < 0) {
    rest = key;
  }
  restGiven = !rest.IsEmpty();
  TrimField(type);
  TrimField(rest);
  if (restGiven) TermText(term) = rest;
  if (!type.IsEmpty()) {
    QualifierText(term) = type;
    BuildDescriptorPattern(term.m_usLeadingDescriptor, term.m_usLeadingDescriptorAlt, type, 1);
    DeliveryType(term) = type;
  }
  if (!rest.IsEmpty()) {
    BuildDescriptorPattern(term.m_usNamePart, term.m_usNamePartAlt, rest, 1);
    if (!DeliveryType(term).IsEmpty()) DeliveryType(term) = rest;
  }
  UniString& delivery = DeliveryType(term);
  bool normalised = false;
  if (!delivery.IsEmpty()) {
    if (IsOneOf(delivery, {"PO BOX", "CP", "CASE POSTALE"})) {
      delivery.AssignLatin1("CP", 2);
      normalised = true;
    } else if (IsOneOf(delivery, {"RR", "SS"})) {
      normalised = true;
    } else if (IsOneOf(delivery, {"GD", "PR"})) {
      delivery.AssignLatin1("GD", 2);
      normalised = true;
    } else {
      EmptyText(delivery);
    }
  }
  term.ComposeKeys(kTermDeliveryService, m_eCountry);
  if (normalised) {
    FirstKeyVariant(term) = delivery;
    SecondKeyVariant(term) = delivery;
  }
  term.BuildKeyText();
}

void CountryProcessorCAN::MatchDeliveryTypeTerm(SearchTerm& term) {
  ElementMatch* match = term.m_i64SubKind >= 0
                            ? EnsureMatchRow(static_cast<std::uint64_t>(term.m_i64SubKind),
                                             kTermDeliveryService)
                            : nullptr;
  // A rural postal code of the input takes any delivery type of the input
  // (its services are few); another one, or none, only the record's own
  // type.
  const InputTermRow& codes = m_inputTermRows[kTermPostalCode];
  const bool rural = codes.Count() != 0 && IsRuralPostalCode(codes[0].m_usEntryText);
  InputTermRow& row = m_inputTermRows[kTermDeliveryService];
  for (std::uint64_t c = 0; c < row.Count(); ++c) {
    InputTerm& input = row[c];
    if (DeliveryType(input).IsEmpty()) continue;
    const bool sameType = SameUnits(DeliveryType(input), DeliveryType(term));
    if (!sameType && !rural) continue;
    // General delivery has no number: an input service of another type
    // with its number ("RR 7") names a route or a box, never it.
    if (!sameType && DeliveryType(term).EqualsAscii("GD") && !input.m_usNumberText.IsEmpty()) {
      continue;
    }
    const auto column = static_cast<std::int64_t>(c);
    LinkSearchTermToInputTerm(term, kPerfect, kTermDeliveryService, column);
    if (match != nullptr) {
      // The match names the record's type, so that two records linked to
      // one input term stay apart by what they are.
      match->m_usText.AssignOrClear(DeliveryType(term));
      match->m_i32Score = kPerfect;
      match->m_i64InputTermRow = kTermDeliveryService;
      match->m_i64InputTermColumn = column;
      match->m_pInputTerm = &input;
    }
    return;
  }
  if (match != nullptr) {
    match->m_i32Score = kNoTypeScore;
    match->m_i32Kind = 4;
    match->m_i32Quality = 7;
    if (DeliveryType(term).IsEmpty()) {
      match->m_usText.AssignLatin1("PO BOX", 6);
    } else {
      match->m_usText = DeliveryType(term);
    }
  }
  LinkSearchTermToInputTerm(term, kNoTypeScore, -1, -1);
}

void CountryProcessorCAN::MatchDeliveryServiceTerm(SearchTerm& term, std::int64_t code,
                                                   const UniString& text,
                                                   std::int32_t fill) {
  UniString plain(m_pAllocator, text);
  const std::int32_t length = static_cast<std::int32_t>(plain.GetCharLength());
  const bool bracket = length != 0 && plain.CodePointAt(length - 1) == '[';
  if (bracket) plain.Truncate(length - 1);
  const bool replaced = !SameUnits(FullText(term), plain);
  if (replaced) FullText(term).AssignOrClear(plain);
  bool fillMatch = true;
  if (replaced) {
    if ((code & 0xC0) == 0) {
      m_matchState.m_i32OutcomeFlags |= 0x10;
      SplitDeliveryKey(term);
      const ElementMatch* first = m_matchState.MatchAt(0, kTermDeliveryService);
      const bool direct = term.m_i64SubKind != 0 || first == nullptr || first->m_i32Kind == 0;
      const std::int32_t limit = GetScoreLimit(kTermDeliveryService, term.m_i64SubKind);
      if (direct) {
        MatchTermWords(term, kTermDeliveryService, limit, true);
      } else {
        if (!ChooseInputTermForSearchTerm(term, kTermDeliveryService, true, false)) {
          MatchTermWords(term, kTermDeliveryService, limit, true);
        }
      }
      // A term of the type alone linked to an input term with a text of
      // its own.
      if (term.m_i32Score < kPerfect && TermText(term).IsEmpty() && term.m_pInputTerm != nullptr &&
          !TermText(*term.m_pInputTerm).IsEmpty()) {
        term.m_i32Score -= 100000;
      }
    } else {
      SplitDeliveryKey(term);
      MatchDeliveryTypeTerm(term);
      fillMatch = false;
    }
  }
  if (fillMatch && term.m_i64SubKind >= 0) {
    ElementMatch* match =
        EnsureMatchRow(static_cast<std::uint64_t>(term.m_i64SubKind), kTermDeliveryService);
    if (match != nullptr) {
      FillElementMatch(*match, term, fill);
      match->ClassifyScore(false);
    }
  }
  if (replaced && bracket) FullText(term).AppendAscii("[");
}

void CountryProcessorCAN::FillDeliveryServiceTerm(SearchTerm& term, std::int32_t /*digit1*/,
                                                  std::int32_t /*digit2*/, const UniString& word,
                                                  std::uint32_t referenceId) {
  MatchDeliveryServiceTerm(term, static_cast<std::int64_t>(m_ui32LastDeliveryType & 0xFFu), word,
                           static_cast<std::int32_t>(referenceId));
}

void CountryProcessorCAN::NormalizeDeliveryTerm(CandidateRecord& candidate, std::uint64_t /*entry*/,
                                                InputTerm& term) {
  const bool certified = m_eProcessMode == kProcessCertified;
  UniString& number = term.m_usNumberText;
  if (number.FindChar(u' ', 0) >= 0 && candidate.GetDeliveryServiceCount() == 1 &&
      candidate.GetDeliveryServicePartCount(0) == 1) {
    // "12 STN A": the box number, then its station as a second service.
    UniString rest = Upper(number);
    const UniString word = TakeFirst(rest);
    bool digits = !word.IsEmpty();
    for (std::int32_t i = 0; digits && i < static_cast<std::int32_t>(word.GetCharLength()); ++i) {
      digits = IsDigitCharacter(word.CodePointAt(i));
    }
    if (digits && (rest.StartsWithAscii("STN") || rest.StartsWithAscii("SUCC") ||
                   rest.StartsWithAscii("LCD") || rest.StartsWithAscii("PDF"))) {
      candidate.SetDeliveryServicePartElementListText(0, 0, 0, word);
      UniString station(number);
      TakeFirst(station);
      const std::uint64_t d = candidate.AddDeliveryServiceEntry(kSecondLevelService);
      PutService(candidate, d, 1, station);
      number = word;
    }
  }
  UniString& text = TermText(term);
  if (text.FindChar(u'.', 0) >= 0) {
    if (certified) term.m_abFlags[2] = 1;
    text.RemoveCodePoint(u'.');
  }
  if (text.GetCharLength() == 3 && text.CodePointAt(1) == ' ') {
    // "R R": a spaced abbreviation.
    if (certified) term.m_abFlags[2] = 1;
    text.RemoveCodePoint(u' ');
  }
  const UniString& source = QualifierText(term).IsEmpty() ? text : QualifierText(term);
  UniString& delivery = DeliveryType(term);
  if (source.IsEmpty()) {
    EmptyText(delivery);
    return;
  }
  if (IsOneOf(source, {"CP", "PO BOX", "CASE POSTALE"})) {
    delivery.AssignLatin1("CP", 2);
  } else if (IsOneOf(source, {"RR", "RURAL ROUTE", "ROUTE RURALE"})) {
    delivery.AssignLatin1("RR", 2);
  } else if (IsOneOf(source, {"SS", "SUBURBAN SERVICE", "SERVICE SUBURBAIN"})) {
    delivery.AssignLatin1("SS", 2);
  } else if (IsOneOf(source, {"GD", "PR", "GENERAL DELIVERY", "POSTE RESTANTE", "MR", "IM"})) {
    delivery.AssignLatin1("GD", 2);
  } else {
    EmptyText(delivery);
  }
}

bool CountryProcessorCAN::SplitDeliveryServiceText(CandidateRecord& candidate, std::uint64_t d,
                                                   const UniString& text) {
  if (d >= candidate.GetDeliveryServiceCount()) return false;
  if (candidate.GetDeliveryServiceTokenInfo3(d) == 4096) return false;
  UniString rest(text);
  UniString word = Upper(TakeFirst(rest));
  if (!EndsWithDigit(word)) return false;
  UniString digits(m_pAllocator);
  if (!CutTrailingDigits(word, digits) || !IsCanadianDeliveryWord(word)) return false;
  // "RR5 MAIN ST": route 5, street MAIN ST.
  const std::uint64_t s = candidate.AddStreetEntry(kCreatedLevel1, 0, 0);
  candidate.SetStreetTokenInfo1(s, candidate.GetDeliveryServiceTokenInfo1(d));
  candidate.SetStreetTokenInfo3(s, candidate.GetDeliveryServiceTokenInfo3(d));
  UniString full(m_pAllocator);
  candidate.GetDeliveryServiceText(d, full, true, true);
  UniString first = TakeFirst(full);
  first = Upper(first);
  CutTrailingDigits(first, digits);
  PutStreet(candidate, s, 2, full);
  candidate.GetDeliveryServiceElementList(d, 2).Clear();
  PutService(candidate, d, 1, word);
  candidate.ClearDeliveryServiceParts(d);
  candidate.SetDeliveryServicePartElementListText(d, candidate.AddDeliveryServicePart(d), 0, digits);
  return true;
}

}  // namespace QV
