// The score of a search term against one input term: street terms through
// the street rules (same texts, length and number penalty, native and key
// measures), terms of other kinds through the shorter path of the
// kind-aware measures.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Computes how well a search term fits one input term, from 0 to 1,000,000 for exact.
// ScoreTermAgainstReference sends street terms to ScoreStreetTerm and scores the other kinds
// itself. Both first refuse unsuitable scripts and look for equal texts, then choose between the
// native-key and key-text measures by which keys the two sides have, and last apply country rules.
// Details of the match go to the term's own flags or to those the caller of ScoreStreetTerm passes
// in.
constexpr std::int32_t kTermExact = 1000000;

bool IsChineseScriptCountry(std::int32_t c) {
  return c == Country::kHKG || c == Country::kCHN || c == Country::kTWN || c == Country::kMAC;
}

bool AnyUnitAbove127(const UniString& a, const UniString& b) {
  return a.HasCharAbove(127) || b.HasCharAbove(127);
}

bool HasLettersAndDigits(const UniString& word) {
  const std::uint32_t f = word.GetClassFlags();
  return (f & CC_DIGIT) != 0 && (f & (CC_UPPER | CC_LOWER)) != 0;
}

bool IsDigitWord(const UniString& word) { return !word.IsEmpty() && IsAllDigits(word); }

// Counts words by taking them off a copy, trimming between steps so that surplus blanks do not
// count.
std::int32_t Words(const UniString& text) {
  UniString rest(text);
  rest.TrimIfSpaced();
  std::int32_t n = 0;
  while (!rest.IsEmpty()) {
    UniString::TakeFirstWord(rest);
    rest.TrimIfSpaced();
    ++n;
  }
  return n;
}

bool IsNumberChar(std::uint32_t c) {
  return (c >= u'0' && c <= u'9') || (c >= 0x2160 && c <= 0x217F) || (c >= 0xFF10 && c <= 0xFF19);
}

// Takes the leading number (ASCII digits, Roman numerals U+2160-U+217F,
// full-width digits) off `text` and returns it; empty when there is none.
UniString TakeLeadingNumber(UniString& text) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t end = 0;
  while (end < n && IsNumberChar(text.CodePointAt(end))) ++end;
  // The number is copied out before KeepRange cuts it off the text.
  UniString number = UniString::ConstructHead(text, end);
  text.KeepRange(end, -1);
  return number;
}

// Leading '0' and U+FF10 go while the number is longer than one character.
void StripLeadingZeros(UniString& number) {
  std::int32_t drop = 0;
  const std::int32_t n = static_cast<std::int32_t>(number.GetCharLength());
  // "007" becomes "7" and "00" becomes "0": one character is kept so that zero does not turn into
  // an empty number.
  while (n - drop > 1 && (number.CodePointAt(drop) == u'0' || number.CodePointAt(drop) == 0xFF10)) {
    ++drop;
  }
  if (drop > 0) number.KeepRange(drop, -1);
}

constexpr std::uint32_t kJapaneseScript = CC_KANA | CC_HAN | CC_JAPANESE_SPECIFIC;

}  // namespace

// Makes up to two deductions from a Japanese street score: 400000 for a different chome number,
// and 40000 per character of the term's text when the input's text is a single character. The
// input's leading number is widened before the comparison, while the reference's is taken as it
// stands.
std::int32_t CountryProcessor::LowerJapaneseStreetScore(std::int32_t s, const SearchTerm& term,
                                                        const InputTerm& input) const {
  UniString inputRest(m_pAllocator, FullText(input));
  UniString x = UniString::ConstructFullWidthDigits(TakeLeadingNumber(inputRest));
  UniString rest(m_pAllocator, term.m_usKeyText);
  UniString y = TakeLeadingNumber(rest);
  StripLeadingZeros(x);
  StripLeadingZeros(y);
  // An input without a leading number passes the digit test too, as 0 equals 0, and so counts as
  // different from a numbered chome. A score of 900000 falls to 500000, and one below 400000 to 0.
  if (!SameUnits(x, y) && rest.EndsWithUnits(u"\u4E01\u76EE", 2) &&
      CountDigitCharacters(x) == static_cast<std::int32_t>(x.GetCharLength())) {
    // Another chome number than the reference's.
    return s < 400000 ? 0 : s - 400000;
  }
  // A term of five characters costs 200000 here. A score smaller than the deduction is left as it
  // is, and so is the score of an input whose key is all digits.
  const std::int64_t n = TermText(term).GetCharLength();
  if (TermText(input).GetCharLength() == 1 && !IsAllDigits(NormalizedKey(input)) && n > 1 &&
      s >= n * 40000) {
    s -= static_cast<std::int32_t>(n * 40000);
  }
  return s;
}

// Applies where Chinese script is used, when the input has a native key and the term has none:
// such a pair is refused if the term summary has one of the tested bits. With bothWords the
// descriptor summary is tested as well.
bool CountryProcessor::RefusesUnmatchedScript(const SearchTerm& term, const InputTerm& input,
                                              bool bothWords) const {
  if (!IsChineseScriptCountry(m_eCountry)) return false;
  if (!NativeKey(term).IsEmpty() || NativeKey(input).IsEmpty()) return false;
  const std::uint32_t flags = bothWords ? m_ui32TermSummary | m_ui32TermDescriptorSummary
                                        : m_ui32TermSummary;
  return (flags & 0x640) != 0;
}

// The kind and record arguments are not read; the kind-aware measures get the input term's source
// row instead. For street terms the result of ScoreStreetTerm is returned directly, so the
// blending at the end applies to the other kinds only.
std::int32_t CountryProcessor::ScoreTermAgainstReference(SearchTerm& term, InputTerm& input,
                                                         std::int64_t /*kind*/,
                                                         TermScoreRecord& /*record*/) {
  if (RefusesUnmatchedScript(term, input, true)) return 0;
  if (term.m_i64Kind == kTermStreet) return ScoreStreetTerm(term, input, term.m_mfMatch);
  // An input name of 100 or more characters is not measured against a term name of 40 or fewer.
  if (NormalizedText(input).GetCharLength() > 99 && NormalizedText(term).GetCharLength() <= 40) {
    return 0;
  }
  std::int32_t s = ScoreSameTermTexts(term, input);
  if (s > 0) return s;
  const std::int64_t inputKind = input.m_i64SourceRow;
  // If either side lacks a native key, the ordinary keys decide, and both must be present. Russian
  // pairs with a character above 127 still use the native measure.
  if (NativeKey(term).IsEmpty() || NativeKey(input).IsEmpty()) {
    if (term.m_usKey.IsEmpty() || input.m_usKey.IsEmpty()) return 0;
    const bool native =
        m_eCountry == Country::kRUS && AnyUnitAbove127(term.m_usKey, input.m_usKey);
    s = native ? ScoreNativeKeysOfKind(term, input, inputKind)
               : ScoreKeyTextsOfKind(term, input, inputKind);
    if (s > 0) FillMatchDetail(term.m_mfMatch, native);
    if (m_eCountry == Country::kGBR) {
      // In Great Britain two different house numbers halve the score, so 900000 becomes 450000; a
      // number missing on either side costs nothing.
      if (!input.m_usNumberText.IsEmpty() && !term.m_usDetailText.IsEmpty() &&
          !SameUnits(input.m_usNumberText, term.m_usDetailText)) {
        s /= 2;
      }
      const UniString& iKey = NormalizedKey(input);
      // A British input key that ends in a digit and begins the term's key moves halfway to exact:
      // 950000 becomes 975000. The numbers were compared first, so a halved score no longer falls
      // in this range.
      if (s >= 900001 && s <= 999999 && !iKey.IsEmpty() &&
          (CharClassOf(iKey.CodePointAt(static_cast<std::int32_t>(iKey.GetCharLength()) - 1)) &
           CC_DIGIT) != 0 &&
          NormalizedKey(term).StartsWith(iKey)) {
        s = (s + kTermExact) / 2;
      }
    }
    if (m_eCountry == Country::kFRA && term.m_i64Kind == kTermBuilding) {
      if (s >= kTermExact) return s;
      UniString p(m_pAllocator, term.m_usNamePart);
      p.RemoveCodePoint(u'^');
      const UniString& name = NormalizedText(input);
      // French building names gain half the distance to exact if both are longer than eight
      // characters and share the first eight and the last word. Name parts that still hold '|' are
      // left out.
      if (p.FindChar(u'|', 0) < 0 && p.GetCharLength() > 8 && name.GetCharLength() > 8 &&
          p.StartsWith(name, 8) &&
          SameUnits(UniString::ConstructLastWord(p), UniString::ConstructLastWord(name))) {
        s = (s + kTermExact) / 2;
      }
    }
  } else {
    if (m_eCountry == Country::kJPN && term.m_i64Kind == kTermOrganization) {
      const UniString& key = NativeKey(term);
      // In a Japanese organization key, the part after the last '|' can match by itself: if it has
      // more than two characters and begins the input's full text, the pair is exact.
      if (key.FindChar(u'|', 1) > 0) {
        UniString u = UniString::ConstructAfterLast(key, u'|');
        u.RemoveCodePoint(u'_');
        u.RemoveCodePoint(u'^');
        if (u.GetCharLength() > 2 && FullText(input).StartsWith(u)) return kTermExact;
      }
    }
    s = ScoreNativeKeysOfKind(term, input, inputKind);
    // Greek input with characters above U+02AF gets the key-text measure up to a native score of
    // 899999; other inputs get it below 500000.
    const bool greekCase = m_eCountry == Country::kGRC && s <= 899999 &&
                           TermText(input).HasCharAbove(0x2AF);
    if (m_eCountry != Country::kCHN && m_eCountry != Country::kRUS &&
        m_eCountry != Country::kTHA && (s < 500000 || greekCase) && !term.m_usKey.IsEmpty() &&
        !input.m_usKey.IsEmpty()) {
      const std::int32_t w = ScoreKeyTextsOfKind(term, input, inputKind);
      // Above 500000 only the Greek case arrives here, and an exact key score then moves the
      // native score halfway up: 800000 becomes 900000.
      if (w == kTermExact && s > 500000 && TermText(input).HasCharAbove(0x2AF)) {
        s = (s + kTermExact) / 2;
      } else if (w >= 700000 && w > s) {
        s = w;
        // For Japanese input with Han characters, the accepted key score is replaced by the common
        // subsequence's share of the longer key. Three of four characters give 750000; three of
        // seven give 428500, which is below half and becomes 0.
        if (m_eCountry == Country::kJPN && (FullText(input).GetClassFlags() & CC_HAN) != 0) {
          const std::int32_t c = m_matchingLibrary.LcsLength16(NormalizedKey(term), NormalizedKey(input));
          const std::int32_t a = static_cast<std::int32_t>(NormalizedKey(term).GetCharLength());
          const std::int32_t b = static_cast<std::int32_t>(NormalizedKey(input).GetCharLength());
          const std::int32_t l = a > b ? a : b;
          s = l > 0 ? static_cast<std::int32_t>((static_cast<std::int64_t>(c) * 10000 / l) * 100) : 0;
          if (s < 500000) s = 0;
        }
      }
    }
    if (s > 0) FillMatchDetail(term.m_mfMatch, true);
  }
  // Exact scores return here, so the blending of fast completion cannot lower them.
  if (s >= kTermExact) return s;
  if (m_eProcessMode == kProcessFastCompletion) BlendTextSimilarity(s, term, input);
  return s;
}

// Tests that settle the score come first, then the measures. The caller's detail is filled along
// the way, and an early return of 0 or of an exact score for equal keys leaves it untouched, so a
// caller that reuses one detail object sees the values of a former pair.
std::int32_t CountryProcessor::ScoreStreetTerm(SearchTerm& term, InputTerm& input,
                                               MatchFlags& detail) {
  if (RefusesUnmatchedScript(term, input, false)) return 0;
  const UniString& sKey = NormalizedKey(term);
  if (SameUnits(sKey, NormalizedKey(input)) || SameUnits(sKey, FullText(input))) return kTermExact;
  if (NormalizedText(input).GetCharLength() > 99 && NormalizedText(term).GetCharLength() <= 40) {
    return 0;
  }
  const UniString& iKey = NormalizedKey(input);
  // "MAIN 12" against a term without digits scores 0, whereas "A1 MAIN 12" goes on because of
  // "A1". "MAIN A 12" goes on as well, since a single character before the number skips the test.
  if (term.m_i32DigitCount == 0 && input.m_i32DigitCount > 0 && !input.m_usNumberText.IsEmpty() &&
      IsDigitWord(UniString::ConstructLastWord(iKey))) {
    // A number at the end of the input that the reference lacks: the words
    // before it must hold a letter-and-digit word.
    UniString front(m_pAllocator, iKey);
    // The returned word is not needed; the call is made to shorten the front part.
    UniString::TakeLastWord(front);
    front.TrimIfSpaced();
    if (UniString::ConstructLastWord(front).GetCharLength() != 1) {
      bool mixed = false;
      while (!front.IsEmpty() && !mixed) {
        mixed = HasLettersAndDigits(UniString::TakeFirstWord(front));
        front.TrimIfSpaced();
      }
      if (!mixed) return 0;
    }
  }
  if (NativeKey(term).IsEmpty() || NativeKey(input).IsEmpty()) {
    if (term.m_usKey.IsEmpty() || input.m_usKey.IsEmpty()) return 0;
    const bool blendMode = m_eProcessMode == kProcessFastCompletion;
    // Fast completion starts without a length and number penalty, but the charge for a
    // one-character input below still applies to it.
    std::int64_t p = blendMode ? 0 : ComputeTermPenalty(term, input);
    const std::int64_t n = NormalizedText(term).GetCharLength();
    // For a term name of five characters the charge is 50000 if the input is a digit or the
    // country is Japan, and 200000 otherwise.
    if (iKey.GetCharLength() == 1 && n > 1) {
      const bool digit = (CharClassOf(iKey.FirstCodePoint()) & CC_DIGIT) != 0;
      p += m_eCountry == Country::kJPN || digit ? n * 10000 : n * 40000;
    }
    // An input with more words than the term is forgiven 10000 per character of its last word,
    // down to a floor of 50000. With a four-character last word, 120000 becomes 80000; from 140000
    // up nothing is forgiven.
    if (p > 100000 && m_eCountry != Country::kFRA &&
        Words(NormalizedText(term)) < Words(NormalizedText(input))) {
      const std::int64_t m = UniString::ConstructLastWord(NormalizedText(input)).GetCharLength();
      if (p < m * 10000 + 100000) p = p > m * 10000 + 50000 ? p - m * 10000 : 50000;
    }
    // A penalty still above 100000 refuses the pair before the measures run, except in fast
    // completion or penalty mode 1. The forgiveness above therefore has to come first.
    if (p > 100000 && !blendMode && m_i32PenaltyMode != 1) return 0;
    const bool native = m_eCountry == Country::kRUS && AnyUnitAbove127(term.m_usKey, input.m_usKey);
    std::int32_t s = native ? ScoreNativeKeys(term, input) : ScoreKeyTexts(term, input);
    if (s > 0) FillMatchDetail(detail, native);
    ScoreStreetNames(term, input, detail, s);
    // The penalty is summed in 64 bits and capped before it is narrowed, so a very large value
    // cannot wrap around to a negative one.
    const std::int32_t penalty = p > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<std::int32_t>(p);
    // The penalty comes last because it takes counter 5 from the detail that was handed to the
    // calls above.
    return ApplyTermPenalty(s, penalty, detail.m_ai32Counters[5]);
  }
  // In China an input of at least two characters that begins or ends the term's key text gets a
  // fixed 950000 without any measure. Equal texts are left to the native measure.
  if (m_eCountry == Country::kCHN && !SameUnits(term.m_usKeyText, FullText(input)) &&
      FullText(input).GetCharLength() > 1 &&
      (term.m_usKeyText.EndsWith(FullText(input)) || term.m_usKeyText.StartsWith(FullText(input)))) {
    detail.m_ai32Counters[0] = 12;
    return 950000;
  }
  std::int32_t s = ScoreNativeKeys(term, input);
  if (s >= kTermExact) return s;
  const bool bothKeys = !term.m_usKey.IsEmpty() && !input.m_usKey.IsEmpty();
  const bool shortNames = term.m_usNamePartAlt.GetCharLength() <= 5 &&
                          input.m_usNamePartAlt.GetCharLength() <= 5;
  if (m_eCountry == Country::kJPN) {
    // An input whose key is all digits still counts as Japanese text when its native key holds
    // Japanese script.
    const bool japaneseText =
        (FullText(input).GetClassFlags() & kJapaneseScript) != 0 ||
        (IsAllDigits(iKey) && (NativeKey(input).GetClassFlags() & kJapaneseScript) != 0);
    if (japaneseText) {
      // Japanese text is judged by the native measure and its deductions alone; the key-text
      // measure below is for input in other scripts.
      s = LowerJapaneseStreetScore(s, term, input);
      if (s > 0) FillMatchDetail(detail, true);
      return s;
    }
    if (s < 500000 &&
        ((bothKeys && shortNames) || (input.m_usNamePartAlt.GetClassFlags() & 0x300) == 0)) {
      const std::int32_t w = ScoreKeyTexts(term, input);
      // The key score replaces a native score below 500000 only from 700000 up, so a middling key
      // score changes nothing.
      if (w >= 700000) s = w;
    }
  } else if (m_eCountry != Country::kCHN && m_eCountry != Country::kRUS &&
             m_eCountry != Country::kTHA && m_eCountry != Country::kTWN && s < 500000 &&
             bothKeys && shortNames) {
    // Outside the countries excluded above, a weak native score may be replaced by the key score
    // if both sides have keys and both alternative name parts have at most five characters.
    const std::int32_t w = ScoreKeyTexts(term, input);
    if (w >= 700000) s = w;
  } else if (m_eCountry == Country::kGRC && bothKeys && s < 900000 &&
             TermText(input).HasCharAbove(0x2AF)) {
    // Greek pairs that missed the branch above, through a higher native score or longer names,
    // take the key score whenever it is better, with no minimum.
    const std::int32_t w = ScoreKeyTexts(term, input);
    if (w > s) s = w;
  }
  if (s > 0) FillMatchDetail(detail, true);
  return s;
}

}  // namespace QV
