// CassMatcher::MatchFirmName: the firm text of a reference record against
// the input's organisation, exact and near matches scored 10,000 to 9,600.
#include "usa/CassProcessor.h"
#include "usa/checks/UsTextComparer.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

using namespace MatcherText;

// Scales a percentage to the thresholds used below: 78 percent becomes 7800, and the cast drops
// what is left of the fraction.
std::uint32_t Score(const ByteString& a, const ByteString& b) {
  return static_cast<std::uint32_t>(100 * UsTextComparer::SimilarityPercent(a, b));
}

std::uint32_t Difference(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : b - a; }

// Letters, digits and blanks only, doubled letters squashed, trimmed.
ByteString Squashed(const ByteString& t) {
  ByteString out(t);
  out.StripPunctuation();
  out.SquashForCompare();
  out.TrimRight();
  out.TrimLeft();
  return out;
}

ByteString WithoutFirstWord(const ByteString& t) {
  ByteString out(t);
  out.DropFirstWord();
  return out;
}
ByteString WithoutLastWord(const ByteString& t) {
  ByteString out(t);
  out.DropLastWord();
  return out;
}

}  // namespace

// Returns 0 only when the record has no firm text. A 1 also comes back for names that do not
// match, so the verdict has to be read from FirmScore.
std::uint32_t CassMatcher::MatchFirmName(CassProcessor& p, CassCandidate& c, std::uint32_t id) {
  ByteString firm(m_pAllocator);
  if (id != 0 && id <= m_usTables.SlotCount(UsTableRoles::kFirmTexts)) {
    firm = m_usTables.ReadText(UsTableRoles::kFirmTexts, id);
    firm.Trim();
  }
  c.ReferenceFirm.Set(firm);
  if (Empty(firm)) return 0;
  ByteString in(p.Input.Organization);
  in.ToUpper();
  const ByteString& type = c.RecordType.Get();
  const bool typeF = Is(type, "F");
  auto accept = [&](const ByteString& organisation, std::uint32_t score) {
    c.Firm.Set(organisation);
    c.FirmScore = score;
    return 1u;
  };
  if (Is(firm, "POSTMASTER") && Is(p.Input.Organization2, "POSTMASTER")) return accept(firm, 10000);
  bool zero = false;
  if (Is(type, "H") && in.Equals(firm)) {
    if (Is(c.BaseAlternateCode.Get(), "A")) return accept(firm, 10000);
    // The name is recorded but earns nothing: the zero mark skips the rules below and makes the
    // end of the method clear FirmScore.
    c.Firm.Set(firm);
    zero = true;
  }
  if (!zero && typeF && in.Equals(firm)) return accept(firm, 10000);
  if (!zero && typeF) {
    ByteString whole(p.Parsed.Parts.WholeStreet.Get());
    whole.ToUpper();
    if (whole.Equals(firm) &&
        (Empty(p.Standard.UnitType1) || (c.UnitState == 0 && c.RankClass == 0))) {
      // The input's street equals the firm name, so the input's organisation, not the reference
      // text, goes into Firm.
      return accept(in, 10000);
    }
  }
  if (!zero && typeF && in.FindChar('-') == ByteString::kNotFound &&
      in.FindChar('/') == ByteString::kNotFound) {
    ByteString a = Squashed(in), b = Squashed(firm);
    // Names of 3 and 5 words are ruled out here. The record gets 2 points now and 1 more at the
    // end of the method, 3 in all.
    if (Difference(a.CountWords(), b.CountWords()) > 1) {
      c.StreetPoints += 2;
      zero = true;
    } else {
      const ByteString limited(m_pAllocator, " LIMITED"), andWord(m_pAllocator, " AND "),
          blank(m_pAllocator, " "), two(m_pAllocator, "  ");
      // SMITH AND JONES LIMITED becomes SMITH JONES. The words are counted again afterwards
      // because this can change their number.
      for (ByteString* t : {&a, &b}) {
        t->RemoveAll(limited);
        t->Replace(andWord, blank);
        t->ReplaceRepeatedly(two, blank);
      }
      const std::uint32_t wa = a.CountWords(), wb = b.CountWords();
      const std::uint32_t s0 = Score(b, a);
      // From here the scores only fall, from 9900 to 9600, so a pair gets the best score it
      // qualifies for. Moving a test changes results.
      if (a.Equals(b)) return accept(firm, 9900);
      if (Contains(b, a)) return accept(firm, 9800);
      // A score of 7900 passes for names of 3 and 2 words but not for two names of 3 words, which
      // need 8300.
      if (a.GetCharAt(0) == b.GetCharAt(0) &&
          ((s0 >= 8300 && wa == wb) || (s0 >= 7800 && Difference(wa, wb) == 1))) {
        return accept(firm, 9710);
      }
      ByteString a2(a), b2(b);
      a2.RemoveVowels();
      // Taking out vowels can bring equal letters together, so the text is squashed a second time.
      a2.SquashForCompare();
      b2.RemoveVowels();
      b2.SquashForCompare();
      const std::uint32_t s1 = Score(b2, a2);
      const std::uint32_t s2 = Score(firm, in);
      bool lastRule = false;
      if (a2.Equals(b2)) return accept(firm, 9700);
      if (wa == wb) {
        if (Contains(b2, a2)) return accept(firm, 9650);
        if ((s1 > s2 ? s1 : s2) >= 6666 && a2.GetCharAt(0) == b2.GetCharAt(0)) {
          return accept(firm, 9610);
        }
        lastRule = true;
      } else if (s1 >= 9000 && s2 >= 9000) {
        if (Difference(wa, wb) == 1) return accept(firm, 9610);
        lastRule = true;
      }
      // The last chance is for names that differ only in their first or last word. Failing it
      // clears the score, while one-word names and names with unequal word counts skip it and keep
      // the score the candidate came with.
      if (lastRule && wa == wb && wa >= 2) {
        if (WithoutFirstWord(a2).Equals(WithoutFirstWord(b2)) ||
            WithoutLastWord(a2).Equals(WithoutLastWord(b2))) {
          return accept(firm, 9600);
        }
        zero = true;
      }
    }
  }
  if (!zero && c.FirmScore != 0) return 1;
  c.FirmScore = 0;
  if (typeF) ++c.StreetPoints;
  p.ElementStatus.SetDigit2(16, 1);
  return 1;
}

bool CassMatcher::ReadFirmName(std::uint32_t id, ByteString& out) const {
  // On every refusal the caller's text stays untouched, since it is assigned only after the last
  // test.
  if (id == 0 || id > m_usTables.SlotCount(UsTableRoles::kFirmTexts)) return false;
  ByteString firm = m_usTables.ReadText(UsTableRoles::kFirmTexts, id);
  firm.Trim();
  if (Empty(firm) || Is(firm, "POST OFFICE") || Is(firm, "POSTMASTER")) return false;
  out.Assign(firm);
  return true;
}

}  // namespace QV
