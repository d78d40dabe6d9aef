// French term matching: postal codes scored by department and office
// digits, numbered street names compared with their Roman numerals, long
// near-identical names, the match codes of a linked street term, word-pair
// score corrections and equivalent references; and the acceptance and
// ranking answers the base's match state gives enough for.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include <algorithm>

#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// Corrects or forces the scores of single term pairs, writes match codes on linked terms, and
// adjusts rows of the shared match state before acceptance and ranking. The overrides near the end
// forward to the hooks above them, so a rule is changed in its hook and not in its override. Most
// hooks work in place on a score, a term or a match row, and the boolean several of them return
// tells whether the question was decided, not whether the texts matched. The hook run after the
// search leaves a quality on the first locality row that the hook before the conflict check tests,
// so the two depend on that order.
bool SameUnits3(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

UniString LastWord(const UniString& text) { return UniString::ConstructAfterLast(text, u' '); }

// Returns 0 when the last word does not parse as a Roman numeral, so callers must test for nonzero
// before comparing values.
std::uint32_t RomanValueOfLastWord(const UniString& text) {
  bool ok = false;
  const std::uint32_t value = LastWord(text).ParseRomanNumeral(&ok);
  return ok ? value : 0;
}

}  // namespace

std::int32_t CountryProcessorFRA::CompareTexts(const UniString& a, const UniString& b) {
  return m_matchingLibrary.CompareStrings(kMatcher16, a, b, m_eProcessMode);
}

// Returns true on every path, so the score set here is the decision even when it is 0.
bool CountryProcessorFRA::ScorePostalCodeMatch(const UniString& t, const UniString& p,
                                               std::int32_t& score) {
  // t: the reference's postal code; p: the input's.
  const bool mismatch = IsPostalCodeMismatch();
  // The same bit is read from two places, the current match's kind and the reference's own flag
  // word. The rules below depend on whether the two agree.
  const bool matchCedex = (m_matchState.m_ui32ReferenceKind & 0x40) != 0;
  const bool recordCedex = (m_ui32ReferenceFlagWord & 0x40) != 0;
  const ElementMatch* organization = m_matchState.MatchAt(0, kTermOrganization);
  const ElementMatch* delivery = m_matchState.MatchAt(0, kTermDeliveryService);
  // A row that exists but has kind 0 does not count as an organisation or delivery service.
  const bool namedBeside = (organization != nullptr && organization->m_i32Kind != 0) ||
                           (delivery != nullptr && delivery->m_i32Kind != 0);
  // A CEDEX office code does not stand for the town's record, nor the
  // town's code for an office's.
  if (m_eProcessMode != kProcessCertified) {
    // If only the record carries the CEDEX bit and nothing is named beside it, this test fails and
    // the digits below still decide the score.
    if (mismatch && matchCedex != recordCedex && (matchCedex || namedBeside)) {
      score = 0;
      // Certified mode is stricter: with a mismatch, either bit is enough for 0, even when both
      // sides carry it.
      return true;
    }
  } else if ((matchCedex || recordCedex) && mismatch) {
    score = 0;
    return true;
  }
  const std::uint32_t pn = p.GetCharLength();
  const std::uint32_t tn = t.GetCharLength();
  const bool leadingZero = pn > 0 && p.CodePointAt(0) == '0';
  // A two-character reference can stand for a whole department, but not for an input with a
  // leading zero: 01000 against 01 goes to the plain text comparison. The lower bound of 2 also
  // keeps the two character reads below in range.
  const bool lengthFits = leadingZero ? tn == 5 : tn >= 2;
  if (pn == 5 && lengthFits) {
    const bool sameDepartment = t.CodePointAt(0) == p.CodePointAt(0) && t.CodePointAt(1) == p.CodePointAt(1);
    if (sameDepartment) {
      int differing = 0;
      if (tn == 5) {
        // Only places 2 to 4 are counted, because the first two are already known to be equal.
        for (std::int32_t k = 2; k < 5; ++k) differing += t.CodePointAt(k) != p.CodePointAt(k) ? 1 : 0;
      }
      // With input 75008, reference 75009 differs in one place and gets 990000, reference 75 gets
      // 950000, and reference 75116 differs in three places and gets 900000.
      if (tn == 5 && differing == 1) {
        score = 990000;
      } else {
        score = tn == 2 ? 950000 : 900000;
      }
    } else {
      // The floor of 450000 is applied before the deduction, so another department still keeps at
      // least 250000 here. The CEDEX deduction further down can take that to 0.
      score = std::max(CompareTexts(t, p), 450000);
      SubtractClampedAtZero(score, 200000);
    }
  } else {
    score = std::max(CompareTexts(t, p), 450000);
  }
  // This applies only when both CEDEX bits are set outside certified mode, because the other
  // combinations it names have already returned 0 above. One differing office digit then ends at
  // 740000 instead of 990000.
  if (mismatch && (matchCedex || (recordCedex && namedBeside))) SubtractClampedAtZero(score, 250000);
  return true;
}

// There are two ways to answer true: a veto sets the score to 0 and raises `stop`, while a
// near-identical pair gets a high score and leaves `stop` false. On false the score is unchanged.
bool CountryProcessorFRA::VetoTermLink(std::int32_t& score, SearchTerm& searchTerm,
                                       InputTerm& inputTerm, bool& stop) {
  stop = false;
  const UniString& ns = searchTerm.m_usDetailText;
  const UniString& ni = inputTerm.m_usNumberText;
  auto veto = [&] {
    score = 0;
    stop = true;
    m_elementStatusCodes.SetDigit1(6, 3);
    return true;
  };
  // A numbered reference name against an input of several words without
  // a number, once the input's street patterns were built.
  if (!ns.IsEmpty() && ni.IsEmpty() && NormalizedKey(inputTerm).CountWords() > 1 &&
      m_bStreetPatternFlag != 0) {
    return veto();
  }
  // Equal number texts skip this block. Different ones survive only if a Roman numeral on one side
  // explains the digits on the other.
  if (!ns.IsEmpty() && !ni.IsEmpty() && !SameUnits3(ns, ni)) {
    // A numbered name written with a Roman numeral on one side: 'IV' is 4.
    const std::uint32_t rs = RomanValueOfLastWord(NormalizedKey(searchTerm));
    const std::uint32_t ri = RomanValueOfLastWord(NormalizedKey(inputTerm));
    bool okI = false;
    bool okS = false;
    const std::uint32_t vi = ni.ToUnsigned(&okI);
    const std::uint32_t vs = ns.ToUnsigned(&okS);
    // A reference name ending in IV gives 4, which agrees with an input number text of 4. The
    // nonzero tests keep a word that is no numeral from agreeing with a number 0.
    const bool same = (rs != 0 && okI && rs == vi) || (ri != 0 && okS && ri == vs);
    if (!same) return veto();
  }
  // Near-identical long single words.
  if (!searchTerm.m_usLeadingDescriptor.IsEmpty() || !inputTerm.m_usLeadingDescriptor.IsEmpty()) {
    // A pair with a leading descriptor on either side is left undecided, so the long-word test
    // below sees bare names only.
    return false;
  }
  const UniString& a = NormalizedKey(searchTerm);
  const UniString& b = NormalizedKey(inputTerm);
  const std::int32_t na = static_cast<std::int32_t>(a.GetCharLength());
  const std::int32_t nb = static_cast<std::int32_t>(b.GetCharLength());
  // Short words are excluded because one changed letter in them often makes a different name. The
  // length limit of 2 matches what the overlap test below can bridge.
  if (na < 8 || nb < 8 || a.FindChar(u' ', 0) >= 0 || b.FindChar(u' ', 0) >= 0 ||
      std::abs(na - nb) > 2) {
    return false;
  }
  const std::int32_t shorter = std::min(na, nb);
  std::int32_t prefix = 0;
  while (prefix < shorter && a.CodePointAt(prefix) == b.CodePointAt(prefix)) ++prefix;
  // The bonus sets how much difference is tolerated. BONAPARTE against BONAPARDE has prefix 7 + 2
  // and suffix 1, and 10 exceeds the length 9, so it passes. Against BONAPALDE it is 6 + 2 + 1 =
  // 9, which fails. When the shorter word is wholly a prefix the bonus is 3, so two extra letters
  // at the end still pass.
  prefix = prefix == shorter ? shorter + 3 : prefix + 2;
  std::int32_t suffix = 0;
  while (suffix < shorter && a.CodePointAt(na - 1 - suffix) == b.CodePointAt(nb - 1 - suffix)) ++suffix;
  if (prefix + suffix > na && prefix + suffix > nb) {
    // 900000 is a floor: the element comparison can raise the score of such a pair but not lower
    // it.
    score = std::max(900000, ScoreElementTexts(kTermStreet, kTermStreet, b, a, 0));
    return true;
  }
  return false;
}

// Terms other than a locality with a CEDEX key leave at once. With `flag` set the reference is
// only marked; without it the first words must agree, and then the term is both marked and linked.
void CountryProcessorFRA::LinkSpecialLocalityTerm(SearchTerm& term, std::int64_t column, bool flag) {
  if (term.m_i64Kind != kTermLocality || term.m_i64SubKind > 0 || !term.m_usKeyText.StartsWithAscii("CEDEX")) {
    return;
  }
  if (flag) {
    m_currentReference.m_bCedexLocality = 1;
    return;
  }
  const InputTermRow& row = m_inputTermRows[kTermLocality];
  if (column < 0 || static_cast<std::uint64_t>(column) >= row.Count()) return;
  // Copies are needed because taking the first word removes it from the text.
  UniString input(NormalizedKey(row[static_cast<std::uint64_t>(column)]));
  input.KeepAlphanumerics(false, false);
  UniString reference(NormalizedKey(term));
  const UniString inputFirst = UniString::TakeFirstWord(input);
  const UniString referenceFirst = UniString::TakeFirstWord(reference);
  if (!SameUnits3(inputFirst, referenceFirst)) return;
  // ST alone says too little, so the next word must agree too: ST DENIS and ST MALO share their
  // first word but stop here.
  if (referenceFirst.EqualsAscii("ST")) {
    input.TrimIfSpaced();
    reference.TrimIfSpaced();
    if (!SameUnits3(UniString::TakeFirstWord(input), UniString::TakeFirstWord(reference))) return;
  }
  m_currentReference.m_bCedexLocality = 1;
  LinkSearchTermToInputTerm(term, 900000, kTermLocality, column);
}

// `x` and `y` are outputs and are meaningful only when the result is true, which means at least
// one word was cut from each. The words cut need not be equal; each only has to be a keyword of
// the tested kind. If RUE and AVENUE are keywords and DE is not, RUE DE PARIS and AVENUE DE PARIS
// both become DE PARIS.
bool CountryProcessorFRA::CutCommonStreetTypeWords(UniString& x, UniString& y, const UniString& a,
                                                   const UniString& b) {
  // Counts runs of non-blank units, so doubled, leading or trailing blanks do not add words.
  auto words = [](const UniString& t) {
    std::uint32_t n = 0;
    bool inWord = false;
    for (std::uint32_t i = 0; i < t.GetUnitLength(); ++i) {
      const bool blank = t.GetUnits()[i] == u' ';
      if (!blank && !inWord) ++n;
      inWord = !blank;
    }
    return n;
  };
  if (words(a) < 3 || words(b) < 3 || (a.GetClassFlags() & CC_NON_LATIN1) != 0 ||
      (b.GetClassFlags() & CC_NON_LATIN1) != 0 || a.FindChar(u' ', 0) < 0 || b.FindChar(u' ', 0) < 0) {
    return false;
  }
  x.Assign(a);
  y.Assign(b);
  bool cut = false;
  // Requiring a blank in both texts leaves at least the last word of each uncut, even if it is a
  // keyword itself.
  while (x.FindChar(u' ', 0) >= 0 && y.FindChar(u' ', 0) >= 0) {
    UniString restX(x);
    UniString restY(y);
    UniString wordX = UniString::TakeFirstWord(restX);
    UniString wordY = UniString::TakeFirstWord(restY);
    // Both words are tested before either text is shortened, so the two sides always lose the same
    // number of words.
    if (!IsElementKeyword(wordX, Country::kFRA, 1, false) ||
        !IsElementKeyword(wordY, Country::kFRA, 1, false)) {
      break;
    }
    restX.TrimIfSpaced();
    restY.TrimIfSpaced();
    x.Assign(restX);
    y.Assign(restY);
    cut = true;
  }
  return cut;
}

void CountryProcessorFRA::AdjustTermScore(SearchTerm& searchTerm, InputTerm& inputTerm,
                                          MatchFlags& details, std::int32_t& score) {
  // 1. Names behind common street-type words compared on their own.
  UniString x(m_pAllocator);
  UniString y(m_pAllocator);
  // If this case applies, it returns below, so the deductions of part 2 are not made on top of it.
  if (details.m_ai32Counters[4] == 15 &&
      CutCommonStreetTypeWords(x, y, NormalizedText(inputTerm), NormalizedText(searchTerm)) &&
      x.GetCharLength() >= 3) {
    if (!SameUnits3(x, y)) {
      const std::int32_t d = CompareTexts(x, y);
      if (d > score) {
        // The comparison of the rests weighs 15 to 1 against the old score: 600000 with a rest
        // score of 920000 becomes 900000. Since `d` is greater, the score cannot fall here.
        score = static_cast<std::int32_t>((static_cast<std::int64_t>(score) + 15LL * d) / 16);
        details.m_ai32Counters[0] = 14;
      }
    }
    return;
  }
  // 2. A partial score loses 20,000; in the middle range the last words
  // decide further.
  if (score < 20000 || score >= 980000 || details.m_ai32Counters[5] == 15) return;
  SubtractClampedAtZero(score, 20000);
  // The range is tested after the deduction: 910000 has become 890000 and goes on, while 515000
  // has become 495000 and stops.
  if (score < 500000 || score > 899999) return;
  const UniString& textA = NormalizedKey(searchTerm);
  const UniString& textB = NormalizedKey(inputTerm);
  const UniString la = LastWord(textA);
  const UniString lb = LastWord(textB);
  const std::int32_t na = static_cast<std::int32_t>(la.GetCharLength());
  const std::int32_t nb = static_cast<std::int32_t>(lb.GetCharLength());
  // If one side's last word occurs anywhere in the other text, the names differ elsewhere and no
  // further deduction is due. Requiring two characters or more also keeps the first and last
  // character reads below valid.
  if (na <= 1 || nb <= 1 || textA.Find(lb, 0) >= 0 || textB.Find(la, 0) >= 0) return;
  // The first n - 1 characters of two words, n the length of LB.
  auto headsDiffer = [nb](const UniString& p, const UniString& q) {
    for (std::int32_t k = 0; k < nb - 1; ++k) {
      if (k >= static_cast<std::int32_t>(p.GetCharLength()) || p.CodePointAt(k) != q.CodePointAt(k)) {
        return true;
      }
    }
    return false;
  };
  const bool sameFirst = la.CodePointAt(0) == lb.CodePointAt(0);
  const bool sameLast = la.CodePointAt(na - 1) == lb.CodePointAt(nb - 1);
  if (sameFirst && !sameLast) {
    // DURANT against DURAND differs only in the last letter and loses nothing more. MARTIN against
    // MARTEL already differs at the fifth letter, so the term is flagged and loses another 20000.
    if (headsDiffer(la, lb)) {
      searchTerm.m_bMatchFlag1 = 1;
      SubtractClampedAtZero(score, 20000);
    }
  } else if (sameFirst) {
    if (SameUnits3(la, lb) && details.m_ai32Counters[4] == 15 && na > 3) {
      score += 2 * (900000 - score) / 3;
    }
  } else {
    // The word before LA joined to it: 'SAINT EX' against 'SAINTEX'.
    UniString front(textA);
    front.TruncateTo(static_cast<std::uint32_t>(textA.GetUnitLength() - la.GetUnitLength()));
    // The cut leaves a blank at the end. Without this trim the text after the last blank would be
    // empty and nothing would be joined.
    front.TrimIfSpaced();
    UniString joined = LastWord(front);
    joined.Append(la);
    // The last n - 1 characters of the two words.
    auto tailsDiffer = [nb](const UniString& p, const UniString& q) {
      const std::int32_t np = static_cast<std::int32_t>(p.GetCharLength());
      for (std::int32_t k = 1; k < nb; ++k) {
        if (np - k < 0 || p.CodePointAt(np - k) != q.CodePointAt(nb - k)) return true;
      }
      return false;
    };
    // Only the first letter may differ: BURAND against DURAND passes, while MORAND against DURAND
    // loses 40000, which makes 60000 with the deduction above.
    if (!SameUnits3(joined, lb) && tailsDiffer(joined, lb)) {
      searchTerm.m_bMatchFlag1 = 1;
      SubtractClampedAtZero(score, 40000);
    }
  }
}

// Slot 92: the base's street-name scoring hands every term-pair score over.
void CountryProcessorFRA::ClassifyTermMatch(SearchTerm& s) {
  // A term without a linked input term keeps its codes and score. For a linked one the five codes
  // are rewritten on each call, but the deduction at the end is taken from the current score, so a
  // second call on the same term can deduct again.
  if (s.m_pInputTerm == nullptr) return;
  const InputTerm& i = *s.m_pInputTerm;
  std::int32_t* codes = s.m_ai32MatchCodes;
  const UniString& sType = PreDescriptor(s);
  const UniString& iType = PreDescriptor(i);
  const bool sHasType = !sType.IsEmpty();
  const bool iHasType = !iType.IsEmpty();
  const bool iMarked = i.m_abFlags[0] != 0;
  codes[1] = 0;
  codes[4] = 0;
  // 8 notes that the reference's type word has no counterpart in the input. It is provisional: a
  // shared type found further down replaces it with 13.
  if (sHasType &&
      (!iHasType || (TermText(s).Find(iType, 0) >= 0 && FullText(i).Find(sType, 0) < 0))) {
    codes[1] = 8;
  }
  codes[2] = !iMarked && s.m_bExtraFlag != 0 ? 8 : 0;
  // The input's name may carry further words in front of the reference's.
  const UniString& sName = NormalizedKey(s);
  const UniString& iName = NormalizedKey(i);
  codes[0] = 7;
  if (SameUnits3(sName, iName)) {
    codes[0] = 13;
  } else if (!iHasType && sHasType && iName.FindChar(u' ', 0) >= 0) {
    const std::int32_t ns = static_cast<std::int32_t>(sName.GetCharLength());
    const std::int32_t ni = static_cast<std::int32_t>(iName.GetCharLength());
    // For GAMBETTA (8) against LEON GAMBETTA (13), the character at 13 - 8 - 1 = 4 is the blank,
    // so the name counts as equal. The blank test makes sure the ending starts at a word boundary.
    if (ni >= ns + 2 && iName.CodePointAt(ni - ns - 1) == u' ' && iName.EndsWith(sName)) {
      codes[0] = 13;
    }
  }
  codes[3] = 0;
  // An input with its own type word, or one that is marked, is compared type against type.
  // Otherwise the reference's type is looked for inside the input's full text.
  if (iHasType || iMarked) {
    // Two terms without a standard form of their type word do not count
    // as sharing one.
    const UniString& sStandard = s.m_usLeadingDescriptorAlt;
    if (sHasType && (SameUnits3(sType, iType) ||
                     (!sStandard.IsEmpty() && SameUnits3(sStandard, i.m_usLeadingDescriptorAlt)))) {
      codes[3] = 1;
      codes[1] = 13;
    }
  } else if (sHasType) {
    UniString spaced(m_pAllocator);
    // The blanks on both sides demand a whole word with text before and after it: RUE is found in
    // 12 RUE GAMBETTA but not in GAMBETTA RUE. Code 1 keeps its 8 in this case.
    spaced.AppendAscii(" ");
    spaced.Append(sType);
    spaced.AppendAscii(" ");
    if (FullText(i).Find(spaced, 0) >= 0) codes[3] = 1;
  }
  // A partial name: penalised unless the words the two differ in are only
  // an article, a shortened first word or blanks.
  const UniString& iFifth = NormalizedText(i);
  // Nearly exact scores, equal names and inputs ending with the whole reference name need no
  // deduction, so only code 0 with value 7 goes on.
  if ((s.m_i64InputTermRow == 0 && s.m_mfMatch.m_ai32Counters[5] == 14) ||
      s.m_i32Score > 998999 || codes[0] != 7 || iFifth.EndsWith(sName)) {
    return;
  }
  bool penalty = true;
  const std::int32_t blank = sName.FindChar(u' ', 0);
  // A one-word reference name gets none of the exemptions below and keeps the penalty.
  if (blank >= 0) {
    const UniString first = UniString::ConstructFirstWord(sName);
    UniString rest(m_pAllocator);
    rest.AssignUnits(sName.GetUnits() + blank + 1,
                     sName.GetUnitLength() - static_cast<std::uint32_t>(blank) - 1);
    bool decided = false;
    // With the rest agreeing, only the first words are weighed. J JAURES against JEAN JAURES is
    // spared because JEAN starts with J, and DE GAULLE against GAULLE because the extra word is
    // DE.
    if (iFifth.EndsWith(rest)) {
      const UniString inputFirst = UniString::ConstructFirstWord(iFifth);
      if (first.EqualsAscii("DE") || first.EqualsAscii("DU") || first.StartsWith(inputFirst) ||
          inputFirst.StartsWith(first)) {
        penalty = false;
        decided = true;
      }
    }
    // The last exemption is a name that differs only in its blanks, such as LA FAYETTE against
    // LAFAYETTE.
    if (!decided) {
      UniString a(m_pAllocator, sName);
      UniString b(m_pAllocator, iName);
      a.RemoveCodePoint(u' ');
      b.RemoveCodePoint(u' ');
      penalty = !SameUnits3(a, b);
    }
  }
  if (!penalty) return;
  codes[4] = 1;
  s.m_i32Score -= 50000;
  // What falls below 350000 is dropped altogether: 400000 becomes 350000 and stays, while 399999
  // becomes 349999 and then 0.
  if (s.m_i32Score <= 349999) s.m_i32Score = 0;
}

void CountryProcessorFRA::IsNameParticle(SearchTerm& term) { ClassifyTermMatch(term); }

// The normal rematch handles the term unless its sub-kind is 0 and the delivery word flag is set.
// In that case the term is forced to the exact score without comparing any text.
void CountryProcessorFRA::ScoreDeliveryServiceTerm(SearchTerm& term, std::int64_t unused,
                                                   const UniString& text,
                                                   std::int32_t referenceId) {
  if (term.m_i64SubKind != 0 || !DeliveryWordFlag()) {
    RematchDeliveryServiceTerm(term, unused, text, referenceId);
    return;
  }
  term.Reset();
  FullText(term).AssignOrClear(text);
  TermText(term).AssignOrClear(text);
  if (m_inputTermRows[kTermDeliveryService].Count() != 0) {
    LinkSearchTermToInputTerm(term, kExactScore, kTermDeliveryService, 0);
    if (term.m_pInputTerm != nullptr) {
      const UniString& input = FullText(*term.m_pInputTerm);
      // Once linked, the term takes over the input's wording, so the match row filled below
      // carries the text as the input gave it and not the reference's.
      TermText(term).AssignOrClear(input);
      FullText(term).AssignOrClear(input);
    }
  } else {
    // With no delivery service in the input the term is linked to no row and no column. Its row is
    // then set by hand so that it still belongs to the delivery services.
    LinkSearchTermToInputTerm(term, kExactScore, -1, -1);
    term.m_i64InputTermRow = kTermDeliveryService;
  }
  ElementMatch* match = EnsureMatchRow(0, kTermDeliveryService);
  if (match == nullptr) return;
  FillElementMatch(*match, term, referenceId);
  // Kind and quality are set after the fill so that they stand whatever the fill wrote there.
  match->m_i32Kind = 2;
  match->m_i32Quality = 4;
}

void CountryProcessorFRA::MatchRouteTerm(SearchTerm& term, std::int64_t unused,
                                         const UniString& text, std::int32_t referenceId) {
  ScoreDeliveryServiceTerm(term, unused, text, referenceId);
}

void CountryProcessorFRA::ScoreStreetNames(SearchTerm& reference, InputTerm& input,
                                           MatchFlags& detail, std::int32_t& score) {
  AdjustTermScore(reference, input, detail, score);
}

bool CountryProcessorFRA::AreEquivalentReferences(const CandidateAttributes& first,
                                                  const CandidateAttributes& second) {
  if (first.m_ai32Values[0] != second.m_ai32Values[0]) return false;
  // The second values need not be equal unless one of them is 13: 7 and 8 are compatible, 13 and 7
  // are not.
  const bool codes = first.m_ai32Values[1] == second.m_ai32Values[1] ||
                     (first.m_ai32Values[1] != 13 && second.m_ai32Values[1] != 13);
  // Only the last words of the first texts are compared, so RUE GAMBETTA and AVENUE GAMBETTA agree
  // here.
  return codes && SameUnits3(LastWord(first.m_ausTexts[0]), LastWord(second.m_ausTexts[0]));
}

// ---- Match acceptance and ranking -------------------------------------------

void CountryProcessorFRA::AdjustLocalityMatchAfterSearch() {
  MatchState& s = m_matchState;
  if (s.m_rows.Count() < 2) return;
  ElementMatch* l1 = s.MatchAt(0, kTermLocality);
  const ElementMatch* l2 = s.MatchAt(1, kTermLocality);
  // Applies only when the second locality level matched with quality 13 while the first has 7. The
  // first level then gives up its kind and count and gets a fixed score instead of its own.
  if (l1 == nullptr || l2 == nullptr || l2->m_i32Quality != 13 || l1->m_i32Quality != 7) return;
  l1->m_i32Kind = 0;
  l1->m_i32Quality = 8;
  l1->m_i32CountValue = 0;
  l1->m_i32Score = m_eProcessMode == kProcessFastCompletion ? 900000 : 700000;
}

// False does not tell whether the margin changed: with `flag` set it is untouched, otherwise it
// has become 200000. True is returned only for a street row of quality 0 outside fast completion,
// and the margin is untouched then too.
bool CountryProcessorFRA::AdjustRankingMargin(std::int32_t& margin, bool flag) {
  if (flag) return false;
  const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
  if (street != nullptr && street->m_i32Quality == 0 && m_eProcessMode != kProcessFastCompletion) {
    return true;
  }
  margin = 200000;
  return false;
}

// The copying is the whole effect; the answer is always false.
bool CountryProcessorFRA::CaptureStreetTermResult() {
  CopyStreetTermTexts();
  return false;
}

void CountryProcessorFRA::AdjustMatchBeforeConflictCheck() {
  MatchState& s = m_matchState;
  if (s.m_rows.Count() >= 2) {
    ElementMatch* l1 = s.MatchAt(0, kTermLocality);
    const ElementMatch* l2 = s.MatchAt(1, kTermLocality);
    if (l1 != nullptr && l2 != nullptr && l1->m_i32Quality == 8 && l2->m_i32Quality == 13) {
      // Quality 8 beside a 13 is the state AdjustLocalityMatchAfterSearch leaves behind, so its
      // interim 700000 or 900000 is replaced here.
      l1->m_i32Score = 950000;
    }
  }
  // An office code whose department the input's code shares counts as one
  // differing office digit.
  ElementMatch& postal = s.m_emPostalCode;
  const ElementMatch* organization = s.MatchAt(0, kTermOrganization);
  const ElementMatch* street = s.MatchAt(0, kTermStreet);
  const ElementMatch* locality = s.MatchAt(0, kTermLocality);
  // All the other evidence must be strong before the postal code is raised. The first locality
  // needs a quality above 7, so a row moved from 7 to 8 after the search qualifies. The last test
  // guarantees the two characters read below.
  if (postal.m_i32Score > 989999 || postal.m_i32Quality != 7 || (s.m_ui32ReferenceKind & 0x40) == 0 ||
      organization == nullptr || organization->m_i32Quality != 13 || street == nullptr ||
      street->m_i32Score <= 900000 || s.m_aResults[0].m_i32Quality != 13 || locality == nullptr ||
      locality->m_i32Quality <= 7 || postal.m_usText.GetCharLength() <= 1) {
    return;
  }
  const InputTermRow& codes = m_inputTermRows[7];
  if (codes.Count() == 0) return;
  const UniString& input = TermText(codes[0]);
  // Input 75008 against a matched 75380 shares 75 and is raised to 990000, the score
  // ScorePostalCodeMatch gives for one differing office digit.
  if (input.GetCharLength() >= 2 && input.CodePointAt(0) == postal.m_usText.CodePointAt(0) &&
      input.CodePointAt(1) == postal.m_usText.CodePointAt(1)) {
    postal.m_i32Score = 990000;
  }
}

void CountryProcessorFRA::FinishOutcome() { ResolveOrganizationAlternatives(); }

// ---- Slot overrides -----------------------------------------------------------

bool CountryProcessorFRA::IsFrenchDeliveryWord(const CandidateAttributes& first,
                                               const CandidateAttributes& second,
                                               const MatchState& /*state*/) {
  // The slot's answer is the equivalence of the two references; the match state plays no part in
  // it.
  return AreEquivalentReferences(first, second);
}

bool CountryProcessorFRA::ScoreReferenceElement(InputTerm& input, std::int32_t& score,
                                                const UniString& /*qualifier*/) {
  return ScorePostalCodeMatch(m_usReferencePostalCode, NormalizedText(input), score);
}

bool CountryProcessorFRA::ScorePostBox(std::int32_t& score, SearchTerm& reference,
                                       InputTerm& input, std::int32_t& flag) {
  bool stop = false;
  const bool decided = VetoTermLink(score, reference, input, stop);
  // The flag is 1 only for a veto. A pair decided by a raised score returns true with the flag at
  // 0, so a caller has to read both.
  flag = stop ? 1 : 0;
  return decided;
}

void CountryProcessorFRA::OnSearchTermsMatched() { AdjustLocalityMatchAfterSearch(); }
// The exact-term test's note on a locality term with a qualifier: a CEDEX
// locality term is marked (and linked) here.
void CountryProcessorFRA::NoteQualifierMatch(SearchTerm& term, std::int64_t column, bool equal) {
  LinkSpecialLocalityTerm(term, column, equal);
}
bool CountryProcessorFRA::RankC() { return CaptureStreetTermResult(); }
bool CountryProcessorFRA::RankD(std::int32_t& window, bool dropped) {
  return AdjustRankingMargin(window, dropped);
}
void CountryProcessorFRA::OnConflictCheck() { AdjustMatchBeforeConflictCheck(); }
void CountryProcessorFRA::AdjustResultCount() { FinishOutcome(); }

}  // namespace QV
