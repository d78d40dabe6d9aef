// The engine's central comparison of an element text with a probe text, and
// the street test of a candidate built on it. Besides its verdict the
// comparison repairs the input set for a few patterns of Indian addresses:
// a street glued to its house number, a house number in a locality text, an
// organisation name ending in a street, a surplus text kept as residue.

#include <algorithm>

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

bool ContainsText(const UniString& text, const UniString& other) {
  return text.Find(other, 0) >= 0;
}

std::uint32_t Len(const UniString& text) { return text.GetCharLength(); }

// Sets the one flag passed in and returns true, so that callers can return it directly. A null
// origin leaves the match's origin as it was.
bool Verdict(FreeformMatch& match, std::uint8_t FreeformMatch::*flag, std::int32_t score,
             const std::uint8_t* origin) {
  match.*flag = 1;
  match.m_i32Score = score;
  if (origin != nullptr) match.m_u8Origin = *origin;
  return true;
}

// Surrogates are ruled out first, so the length of six also means six characters.
bool IsSixDigits(const UniString& text) {
  if (Len(text) != 6 || text.HasSurrogates()) return false;
  for (std::int32_t i = 0; i < 6; ++i) {
    if ((CharClassOf(text.CodePointAt(i)) & CC_DIGIT) == 0) return false;
  }
  return true;
}


}  // namespace

// The stages run from strict to loose and the first to decide wins. True means that a verdict was
// reached, which includes an empty text with score 0, so callers must read the flags for the
// outcome. Both texts are altered on the way and the input set may be rewritten too, so callers
// pass copies and must not treat this as a pure test.
bool FreeformPreparation::CompareElementText(UniString& a, UniString& b, FreeformMatch& match,
                                             std::int32_t code, std::uint8_t origin) {
  FreeformCandidateList& work = *m_pCandidates;
  FreeformElementSet& in = work.m_Input;
  const std::uint8_t* withOrigin = &origin;
  const auto exact = [&](const std::uint8_t* o) {
    return Verdict(match, &FreeformMatch::m_bExact, 10000, o);
  };
  const auto similar = [&](std::int32_t score, const std::uint8_t* o) {
    return Verdict(match, &FreeformMatch::m_bSimilar, score, o);
  };
  const auto noMatch = [&] {
    match.m_bNoMatch = 1;
    match.m_u8Origin = origin;
    match.QuantizeWeakScore();
    return false;
  };
  const auto street = [&](std::uint64_t k) -> const UniString& { return in.m_Street.Text(k, 1); };
  const auto houseNumber = [&]() -> const UniString& { return in.m_HouseNumber.Text(1, 1); };
  // A number beyond the block's capacity is ignored, and the text is not stored.
  const auto setSlot = [](FreeformElementBlock& block, std::uint64_t k, const UniString& text) {
    if (k <= block.Max()) block.PutText(k, 1, text);
  };

  // The input street of the code (1 or 2) joined with the only house
  // number, behind or ahead of it: true when that is the probe, the street
  // then holding the joined text and the house number gone. The element text
  // becomes the joined text in any case.
  const auto joinStreet = [&](bool numberFirst) {
    // Codes 54 and 55 give streets 1 and 2. The second is joined only if the input really has more
    // than one street.
    const std::uint64_t k = static_cast<std::uint64_t>(code - 53);
    if (k != 1 && in.m_Street.Count() <= 1) return false;
    const UniString blank = LiteralLike(a, " ");
    const UniString& first = numberFirst ? houseNumber() : street(k);
    const UniString& second = numberFirst ? street(k) : houseNumber();
    // The joined text has to be built before the house number is removed, because first and second
    // refer into the input set.
    UniString joined = UniString::ConstructConcat3WithAllocator(m_pAllocator, first, blank, second);
    a.Assign(joined);
    UpperIfLower(a);
    if (!HaveSameUnits(a, b)) return false;
    in.m_HouseNumber.RemoveLastAlternative();
    setSlot(in.m_Street, k, joined);
    return true;
  };

  // Stage 1: the texts as given.
  if (a.IsEmpty()) {
    match.m_i32Score = 0;
    if (b.IsEmpty()) return false;
    match.m_bElementEmpty = 1;
    return true;
  }
  if (b.IsEmpty()) return Verdict(match, &FreeformMatch::m_bProbeEmpty, 0, nullptr);
  if (HaveSameUnits(a, b)) return exact(withOrigin);

  // Stage 2: upper-cased and trimmed; A1, B1 without the element's keywords.
  UniString a0(m_pAllocator, a);
  // These copies keep the texts as given, before upper-casing and trimming. Stage 6 uses them to
  // cut out the surplus.
  UniString b0(m_pAllocator, b);
  UpperIfLower(a);
  a.TrimIfSpaced();
  UpperIfLower(b);
  b.TrimIfSpaced();
  UniString a1(m_pAllocator, a);
  UniString b1(m_pAllocator, b);
  StripElementKeywords(a1, b1, code);
  // A match that already carries an exact or equivalent verdict from an earlier comparison keeps
  // it. Only the checks on the raw texts above come before this.
  if (match.m_bExact != 0 || match.m_bEquivalent != 0) return false;

  // Stage 3.
  if (match.m_i32Score > 0 && (a.IsEmpty() || b.IsEmpty())) return false;
  // Both texts consisted of keywords alone, so nothing is left to compare and the score is 0.
  if (a1.IsEmpty() && b1.IsEmpty()) {
    match.m_i32Score = 0;
    return false;
  }
  if (HaveSameUnits(a, b)) return exact(withOrigin);
  if (a1.IsEmpty()) return Verdict(match, &FreeformMatch::m_bElementEmpty, 0, nullptr);
  // MG ROAD and MG MARG both lose their street word and so count as equivalent with the full
  // score.
  if (HaveSameUnits(a1, b1)) {
    match.m_bEquivalent = 1;
    return similar(10000, withOrigin);
  }
  if (b.IsEmpty()) return Verdict(match, &FreeformMatch::m_bProbeEmpty, 0, nullptr);

  // Stage 4: element rewrites.
  {
    // CompareWithRewrites alters its arguments even when it fails, and the later stages still need
    // a and b.
    UniString x(m_pAllocator, a);
    UniString y(m_pAllocator, b);
    if (CompareWithRewrites(x, y, match, code, origin)) {
      if (code >= 54 && code <= 59) {
        ReplaceAscii(a, "RD", "ROAD");
        ReplaceAscii(b, "RD", "ROAD");
        // For streets the rewrite's own score, such as 9520, gives way to 9100 if one text
        // contains the other once RD is spelled out. The equivalent flag stays set.
        if (ContainsText(a, b) || ContainsText(b, a)) {
          match.m_bContained = 1;
          similar(9100, withOrigin);
        }
      }
      return true;
    }
  }

  // Stage 5: initials.
  {
    UniString x(m_pAllocator, a);
    UniString y(m_pAllocator, b);
    if (CompareInitials(x, y, match, code, origin)) {
      // The fixed score for equal initials is a floor: a larger common share of the full texts
      // replaces it.
      const std::int32_t s = LcsScore(b, a, Len(b));
      if (s > match.m_i32Score) match.m_i32Score = s;
      return true;
    }
  }

  // Stage 6: containment.
  const std::int32_t p = b.Find(a, 0);
  if (p == 0) {
    // Up to three extra characters may be the house number. Street MG ROAD with number 12 joins to
    // MG ROAD 12; if that is the probe, the match is exact and the number becomes part of the
    // street. The subtraction cannot wrap, since a lies within b.
    if ((code == 54 || code == 55) && Len(b) - Len(a) <= 3) {
      if (in.m_HouseNumber.Count() == 1 && joinStreet(false)) return exact(withOrigin);
      return similar(9800, withOrigin);
    }
    if (ContainsText(a0, b0) && Len(a0) > 3) {
      a0.RemoveAllFast(b0);
      a0.TrimIfSpaced();
      if (a0.IsEmpty()) return similar(9000, withOrigin);
      // A candidate under construction stands at index m_ulCount, one past the kept ones. Without
      // one there is nowhere to put the surplus.
      if (work.CandidateCount() > work.m_ulCount) {
        work.Candidate(work.m_ulCount).m_Elements.m_Residue.AddAlternative(a0, 1, false, 1, false);
      }
      return exact(nullptr);
    }
    if (ContainsText(b0, a0) && Len(b0) > 3) {
      // The words are counted before b0 is cut down, because the score below needs the original
      // difference.
      std::int32_t d = b0.CountWords() - a0.CountWords();
      if (d < 0) d = -d;
      b0.RemoveAllFast(a0);
      b0.TrimIfSpaced();
      const bool numbered = (code >= 54 && code <= 56) || code == 66 || code == 67;
      // If what the probe has beyond the element is just the input's house number, as in GREEN
      // PARK AVENUE 1234 with number 1234, the number belongs to the name. It is taken out of the
      // input and the match is exact.
      if (numbered && !b0.IsEmpty() && HaveSameUnits(b0, houseNumber())) {
        in.m_HouseNumber.RemoveLastAlternative();
        return exact(nullptr);
      }
      return similar(9000 - d, withOrigin);
    }
    return similar(9800, withOrigin);
  }
  if (p >= 1 && (Len(a) >= 3 || (Len(a) == 2 && code == 45))) {
    // Here the number would stand ahead of the street, as in 221 MG ROAD, and four extra
    // characters are allowed. A failed join leaves a altered, which no longer matters because the
    // function returns next.
    if ((code == 54 || code == 55) && Len(b) - Len(a) <= 4 && in.m_HouseNumber.Count() == 1 &&
        joinStreet(true)) {
      return exact(withOrigin);
    }
    return Verdict(match, &FreeformMatch::m_bContained, 9700, withOrigin);
  }
  // From here a contains b, so the unsigned length differences cannot wrap.
  if (Len(b) >= 3 && ContainsText(a, b)) {
    const std::uint32_t la = Len(a);
    const std::uint32_t lb = Len(b);
    if (code >= 39 && code <= 44) {
      const std::uint32_t d = la - lb;
      if (d >= 4) {
        // Only a long surplus beside a probe of several words is set aside as locality rest. Other
        // surpluses of four or more characters go on to the general comparison below.
        if (d > 10 && lb > 6 && b.FindChar(' ', 0) >= 1) {
          // The locality holds more than the probe: the rest is kept aside.
          a.RemoveAllFast(b);
          a.TrimIfSpaced();
          work.m_usLocalityRest.Assign(a);
          match.m_bContained = 1;
          return Verdict(match, &FreeformMatch::m_bExact, 9999, nullptr);
        }
      } else {
        UniString rest(m_pAllocator, a);
        rest.RemoveAllFast(b);
        rest.TrimIfSpaced();
        // A surplus of up to three characters may belong to the house number. With number B, 12
        // ROHINI against ROHINI gives B 12 with a blank after it. Only if the input text holds
        // exactly that are number and locality rewritten; otherwise the score is 9999 and the
        // input stays as it is.
        UniString number = UniString::ConstructConcat4(houseNumber(), LiteralLike(a, " "), rest,
                                                       LiteralLike(a, " "));
        if (!ContainsText(work.m_usInputText, number)) {
          match.m_bContained = 1;
          return similar(9999, nullptr);
        }
        setSlot(in.m_HouseNumber, 1, number);
        setSlot(in.m_Locality, static_cast<std::uint64_t>(code - 38), b);
        return exact(nullptr);
      }
    } else if (code >= 54 && code <= 56 && la == lb + 2) {
      // A two-character house number glued to the street.
      UniString whole(m_pAllocator, a);
      a.RemoveAllFast(b);
      a.TrimIfSpaced();
      // With 12MG ROAD against MG ROAD and house number 7, the surplus 12 is not yet in the
      // number, which becomes 7 12, and the street below loses its first two characters.
      if (code == 54 && !ContainsText(houseNumber(), a)) {
        UniString number = UniString::ConstructConcat3WithAllocator(
            m_pAllocator, houseNumber(), LiteralLike(a, " "), a);
        number.TrimIfSpaced();
        setSlot(in.m_HouseNumber, 1, number);
      } else {
        a.Assign(whole);
      }
      const std::uint64_t k = static_cast<std::uint64_t>(code - 53);
      UniString s(m_pAllocator, street(k));
      if (Len(s) > 2 && s.Find(a, 0) == 0) s.KeepRight(static_cast<std::int32_t>(Len(s) - 2));
      s.TrimIfSpaced();
      setSlot(in.m_Street, k, s);
      return exact(withOrigin);
    } else if (code >= 81 && code <= 83) {
      const std::int32_t blank = a.FindChar(' ', 0);
      // The street must close the text, have several words and follow at least ten characters that
      // hold more than one word. In STATE BANK MG ROAD the tail starts at 11 and the first blank
      // is at 5, so it passes.
      const std::uint32_t tail = la - lb;
      if (la >= lb + 10 && b.FindChar(' ', 0) >= 1 && blank >= 1 &&
          static_cast<std::int64_t>(blank) < static_cast<std::int64_t>(tail) - 1 &&
          a.Find(b, static_cast<std::int32_t>(tail)) == static_cast<std::int32_t>(tail)) {
        // An organisation name that ends in a street.
        const std::uint64_t k = static_cast<std::uint64_t>(code - 80);
        UniString name(m_pAllocator, in.m_Organization.Text(k, 1));
        name.RemoveAllFast(b0);
        // Without a street in the input, the tail becomes the street and the organisation keeps
        // its name. Otherwise the organisation takes the tail and the name moves to the contact.
        if (in.m_Street.Count() == 0) {
          setSlot(in.m_Street, k, b0);
          setSlot(in.m_Organization, k, name);
        } else {
          setSlot(in.m_Organization, k, b0);
          setSlot(in.m_Contact, k, name);
        }
        return exact(withOrigin);
      }
    }
    // Probes of exactly three characters skip this comparison and are graded below.
    if (la > 3 && lb > 3) {
      UniString x(m_pAllocator, a);
      UniString y(m_pAllocator, b);
      if (CompareIgnoringSpaces(x, y, match, origin)) return true;
    }
    // For a nonzero origin, containment is enough for an exact match. Only origin 0 gets the finer
    // grading that follows.
    if (origin != 0) return exact(withOrigin);
    const std::uint32_t l1 = Len(a1);
    const std::uint32_t m1 = Len(b1);
    const bool aFirst = b1.Find(a1, 0) == 0;
    const bool bFirst = a1.Find(b1, 0) == 0;
    bool begins = (aFirst || bFirst) && l1 <= 3 * m1;
    if (begins) {
      const UniString& longer = l1 >= m1 ? a1 : b1;
      const std::uint32_t shorter = std::min(l1, m1);
      // The shared beginning must not stop in the middle of a number: A-1 and A-12 differ in a
      // digit and score 7500 for 3 of 4 characters, unless the match was already marked as
      // contained.
      begins = !IsAsciiDigit(longer.CodePointAt(static_cast<std::int32_t>(shorter)));
    }
    if (begins) {
      match.m_bContained = 1;
      match.m_i32Score = 9800;
    } else if (match.m_bContained != 0) {
      match.m_i32Score = 9800;
    } else {
      match.m_i32Score = LcsScore(b, a, la);
    }
    return similar(match.m_i32Score, withOrigin);
  }

  // Stage 7: neither contains the other.
  if (code != 81) {
    // Containment is tried again without the keywords, since words such as ROAD and MARG can hide
    // it in the full texts.
    if ((ContainsText(b1, a1) || ContainsText(a1, b1)) && Len(a1) > 3 && Len(b1) > 3) {
      if (IsSixDigits(b1)) {
        match.m_bEquivalent = 1;
        match.m_bContained = 1;
        return exact(withOrigin);
      }
      return similar(9500, withOrigin);
    }
    if (code >= 54 && code <= 59) {
      if ((a.GetClassFlags() & CC_SPACE) != 0 && (b.GetClassFlags() & CC_SPACE) != 0) {
        ReplaceAscii(a, "RD", "ROAD");
        ReplaceAscii(b, "RD", "ROAD");
      }
      if ((Len(b) > 2 && ContainsText(a, b)) || (Len(a) > 2 && ContainsText(b, a))) {
        match.m_bContained = 1;
        return similar(9100, withOrigin);
      }
    }
  }
  // Measuring against the longer text keeps a short one from scoring high merely by being part of
  // a long one.
  const std::int32_t s = LcsScore(b, a, std::max(Len(a), Len(b)));
  match.m_i32Score = s;
  // These codes are graded coarsely: above 8000 the score stands, from 101 to 8000 it becomes
  // 5000, and below that there is no match. So 5 of 6 characters keep 8333, while 4 of 6 drop from
  // 6666 to 5000.
  if ((code >= 45 && code <= 47) || (code >= 60 && code <= 62)) {
    if (s > 8000) return similar(s, withOrigin);
    if (s > 100) return similar(5000, withOrigin);
    return noMatch();
  }
  if (s <= 6471) return noMatch();
  // In short texts a shared keyword would make up much of the score, so it is taken again from the
  // stripped forms. There 5 of 7 characters give 7142 and pass, 4 of 7 give 5714 and fail.
  if (Len(a1) < 8 && Len(b1) < 8) {
    match.m_i32Score = LcsScore(a1, b1, std::max(Len(a1), Len(b1)));
    if (match.m_i32Score <= 6400) return noMatch();
  }
  match.m_bSimilar = 1;
  return true;
}

// Goes through the candidate's streets until one matches. The comparison can rewrite the input
// set, so this test may have effects beyond its result.
bool FreeformPreparation::CandidateHasStreetMatching(std::uint64_t i, const UniString& text) {
  const FreeformElementBlock& streets = m_pCandidates->Candidate(i).m_Elements.m_Street;
  for (std::uint64_t k = 1; k <= streets.Count(); ++k) {
    // Each street needs a fresh match, because an exact or equivalent verdict left in it would cut
    // the next comparison short.
    FreeformMatch match;
    UniString a(m_pAllocator, streets.Text(k, 1));
    UniString b(m_pAllocator, text);
    CompareElementText(a, b, match, 54, 0);
    // The returned value is not enough here, as it is also true for an empty text, so the match
    // itself is asked.
    if (match.IsMatched()) return true;
  }
  return false;
}

}  // namespace QV
