// CassMatcher::CompareStreetParts and AliasFitsInputStreet: whether the
// input street stands for a street given in four parts, through the
// systematic spellings of state, county, highway, road and route streets;
// and whether an alias's first street (as people write it) stands for the
// input street while its second (the official form) is not already there.
#include <initializer_list>

#include "usa/CassProcessor.h"
#include "usa/checks/UsTextComparer.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/StreetAliasText.h"

namespace QV {

namespace {

using namespace MatcherText;

// While this flag is set, CompareStreetParts answers false at once, so AliasFitsInputStreet loses
// that step but still runs its others. StreetRuleHelpers.h names the same slot kRunAliasApplied.
constexpr int kRunNoAlias = 68;
constexpr int kRunPuertoRico = 11;
// Set when the record evaluation appended a letter of the street to the
// house number.
constexpr int kRunLetterAddedToNumber = 43;

ByteString Replaced(const ByteString& t, const char* from, const char* to) {
  ByteString out(t);
  out.Replace(ByteString(t.GetAllocator(), from), ByteString(t.GetAllocator(), to));
  return out;
}

ByteString Replaced(const ByteString& t, const ByteString& from, const char* to) {
  ByteString out(t);
  out.Replace(from, ByteString(t.GetAllocator(), to));
  return out;
}

// The blank goes in even when the prefix is empty, so a caller with a prefix that may be empty has
// to test it first.
ByteString Prefixed(const ByteString& prefix, const ByteString& t) {
  ByteString out(prefix);
  out.AppendChar(' ');
  out.Append(t);
  return out;
}

// Empty pieces are skipped together with their blank: "N", "MAIN", "", "" gives "N MAIN".
ByteString Joined(ZBRL::Allocator* a, std::initializer_list<const ByteString*> pieces) {
  ByteString out(a);
  for (const ByteString* piece : pieces) {
    if (Empty(*piece)) continue;
    if (!Empty(out)) out.AppendChar(' ');
    out.Append(*piece);
  }
  out.Trim();
  return out;
}

bool LooseCopy(LooseRule rule, const ByteString& a, const ByteString& b) {
  return LooseOnCopies(rule, a, b);
}

// One side of the input (A or B) against the parts P.
struct Side {
  // These are references only: the texts they name must be declared before the Side and outlive
  // it.
  const ByteString& pre;
  const ByteString& post;
  const ByteString& suffix;
  // Asked only whether they are empty. They keep the real directionals even when mode 1 blanks pre
  // and post, so the loose form forgives only a directional the input truly lacks.
  const ByteString& ownPre;   // the side's own parts, for the loose form
  const ByteString& ownPost;
  // w, the respelled name, stands in for the side's own name. Name and suffix must match in both
  // forms; the loose form lets a side without a directional fit whatever P has there. Loosely,
  // "HWY 5" without a directional fits P's "N" "HWY 5", while "S" "HWY 5" does not.
  bool Agrees(const UsAddressParts& P, const ByteString& w, bool loose) const {
    const bool preOk = pre.Equals(P.PreDirectional.Get()) || (loose && Empty(ownPre));
    const bool postOk = post.Equals(P.PostDirectional.Get()) || (loose && Empty(ownPost));
    return w.Equals(P.StreetName.Get()) && preOk && postOk && suffix.Equals(P.StreetSuffix.Get());
  }
};

// The first of the three words found decides, and the later ones are not tried. "COUNTY ROAD 12"
// is tested as "COUNTY HIGHWAY 12" and "COUNTY ROUTE 12"; only ROUTE also becomes US HIGHWAY, as
// in "ROUTE 66" to "US HIGHWAY 66".
bool HighwayWords(const Side& side, const UsAddressParts& P, const ByteString& n) {
  if (Contains(n, "HIGHWAY")) {
    return side.Agrees(P, Replaced(n, "HIGHWAY", "ROAD"), false) ||
           side.Agrees(P, Replaced(n, "HIGHWAY", "ROUTE"), false);
  }
  if (Contains(n, "ROAD")) {
    return side.Agrees(P, Replaced(n, "ROAD", "HIGHWAY"), false) ||
           side.Agrees(P, Replaced(n, "ROAD", "ROUTE"), false);
  }
  if (Contains(n, "ROUTE")) {
    return side.Agrees(P, Replaced(n, "ROUTE", "ROAD"), false) ||
           side.Agrees(P, Replaced(n, "ROUTE", "HIGHWAY"), false) ||
           side.Agrees(P, Replaced(n, "ROUTE", "US HIGHWAY"), false);
  }
  return false;
}

bool StartsWithHighway(const ByteString& n) {
  return StartsWith(n, "HWY") || StartsWith(n, "HIGHWAY");
}

}  // namespace

// One respelling that agrees is enough, on either side of the input. A's texts are upper-cased
// here, while B's and P's are compared as they stand.
bool CassMatcher::CompareStreetParts(CassProcessor& p, const UsAddressParts& P,
                                     std::uint8_t mode) {
  if (p.RunFlags[kRunNoAlias] != 0) return false;
  ZBRL::Allocator* a = m_pAllocator;
  const UsAddressParts& A = p.Parsed.Parts;
  const UsAddressParts& B = p.Standard.Parts;
  const ByteString empty(a);
  // Mode 1 blanks the input's directionals, so the strict form then needs a P without any.
  // AliasFitsInputStreet passes 0 and so keeps them.
  const ByteString x1 = mode == 1 ? empty : Uppercased(A.PreDirectional.Get());
  const ByteString x2 = mode == 1 ? empty : Uppercased(A.PostDirectional.Get());
  const ByteString x3 = mode == 1 ? empty : ByteString(B.PreDirectional.Get());
  const ByteString x4 = mode == 1 ? empty : ByteString(B.PostDirectional.Get());
  const ByteString n = Uppercased(A.StreetName.Get());
  const ByteString x5 = Uppercased(A.StreetSuffix.Get());
  const ByteString s = Uppercased(p.Parsed.State);
  const ByteString& nb = B.StreetName.Get();
  const ByteString upperPreA = Uppercased(A.PreDirectional.Get());
  const ByteString upperPostA = Uppercased(A.PostDirectional.Get());
  const Side sa{x1, x2, x5, upperPreA, upperPostA};
  const Side sb{x3, x4, B.StreetSuffix.Get(), B.PreDirectional.Get(), B.PostDirectional.Get()};
  const ByteString& accepted = p.Standard.State;
  // With state TX, "TX HIGHWAY 6" is tested as "STATE HIGHWAY 6". The directionals must match
  // exactly here.
  if (StartsWith(n, s) && sa.Agrees(P, Replaced(n, s, "STATE"), false)) return true;
  if (StartsWith(nb, accepted) && sb.Agrees(P, Replaced(nb, accepted, "STATE"), false)) return true;
  if (HighwayWords(sa, P, n) || HighwayWords(sb, P, nb)) return true;
  const ByteString us(a, "US"), state(a, "STATE");
  // A bare highway name is tried with each owner in front: "HWY 6" as "US HWY 6", "STATE HWY 6"
  // and, with state TX, "TX HWY 6".
  for (const auto& [side, name] : {std::pair<const Side*, const ByteString*>{&sa, &n},
                                   std::pair<const Side*, const ByteString*>{&sb, &nb}}) {
    if (!StartsWithHighway(*name)) continue;
    if (side->Agrees(P, Prefixed(us, *name), true) || side->Agrees(P, Prefixed(state, *name), true) ||
        (!Empty(accepted) && side->Agrees(P, Prefixed(accepted, *name), true))) {
      return true;
    }
  }
  for (const auto& [side, name] : {std::pair<const Side*, const ByteString*>{&sa, &n},
                                   std::pair<const Side*, const ByteString*>{&sb, &nb}}) {
    // The reverse of the step above: "US HWY 6" on the input is tested as "HWY 6".
    if (StartsWith(*name, "US ") &&
        (name->Find(ByteString(a, "HWY"), 1) != ByteString::kNotFound ||
         name->Find(ByteString(a, "HIGHWAY"), 1) != ByteString::kNotFound)) {
      ByteString rest(*name);
      rest.DropFirstWord();
      if (side->Agrees(P, rest, true)) return true;
    }
  }
  const char* highwayWord = StartsWith(n, "HWY") ? "HWY" : StartsWith(n, "HIGHWAY") ? "HIGHWAY" : nullptr;
  if (highwayWord != nullptr && sa.Agrees(P, Replaced(n, highwayWord, "COUNTY ROAD"), true)) return true;
  const char* highwayWordB =
      StartsWith(nb, "HWY") ? "HWY" : StartsWith(nb, "HIGHWAY") ? "HIGHWAY" : nullptr;
  if (highwayWordB != nullptr) {
    const ByteString w = Replaced(nb, highwayWordB, "COUNTY ROAD");
    // The loose rule of Side::Agrees written out for B: an empty directional of B fits whatever P
    // has, and the suffix must still match.
    if (w.Equals(P.StreetName.Get()) &&
        (Empty(B.PreDirectional.Get()) || x3.Equals(P.PreDirectional.Get())) &&
        (Empty(B.PostDirectional.Get()) || x4.Equals(P.PostDirectional.Get())) &&
        B.StreetSuffix.Get().Equals(P.StreetSuffix.Get())) {
      return true;
    }
  }
  if (StartsWith(nb, "COUNTY") && nb.Find(ByteString(a, "RD"), 1) != ByteString::kNotFound &&
      sb.Agrees(P, Replaced(nb, "RD", "ROAD"), true)) {
    return true;
  }
  // B may lack the road word that P spells out. For "COUNTY 12" the loop puts each word between
  // the two, giving "COUNTY RD 12", "COUNTY ROAD 12" and so on until one agrees.
  if (nb.CountWords() == 2 && P.StreetName.Get().CountWords() == 3 && StartsWith(nb, "COUNTY")) {
    const ByteString t = LastWordOf(nb);
    ByteString head(nb);
    head.DropLastWord();
    head.Trim();
    for (const char* x : {"RD", "ROAD", "RT", "ROUTE", "HWY", "HIGHWAY"}) {
      const ByteString word(a, x);
      if (sb.Agrees(P, Joined(a, {&head, &word, &t}), true)) return true;
    }
  }
  return false;
}

// The tests run from exact to loose, and several of them settle the answer either way, so their
// order matters. A true result can also change p: see the step that shortens the house numbers.
bool CassMatcher::AliasFitsInputStreet(CassProcessor& p, const CassCandidate& c,
                                       const ByteString& key, const ByteString& text) {
  ZBRL::Allocator* al = m_pAllocator;
  UsAddressParts& A = p.Parsed.Parts;
  UsAddressParts& B = p.Standard.Parts;
  const ByteString a = Uppercased(A.WholeStreet.Get());
  const ByteString b(B.WholeStreet.Get());
  const ByteString cw = Uppercased(c.Parts.WholeStreet.Get());
  const ByteString nameA = Uppercased(A.StreetName.Get());
  // A's name as typed, set between B's directionals and suffix: a fourth form of the input, for
  // when B's name differs from A's.
  const ByteString d = Joined(al, {&B.PreDirectional.Get(), &nameA, &B.StreetSuffix.Get(),
                                   &B.PostDirectional.Get()});
  AliasText alias(al);
  alias.Parse(text);
  UsAddressParts F(al);
  AssignFourParts(F, alias.first);
  const ByteString& S = alias.secondWhole;
  // Read through a call because the street is rebuilt further down, when a directional changes
  // sides; withoutBlanks then sees the new text.
  auto whole = [&]() -> const ByteString& { return F.WholeStreet.Get(); };
  // This comes before the accepting loop: an alias whose official form is already there is refused
  // even if its first street matches too.
  for (const ByteString* t : {&cw, &b, &a, &d}) {
    if (S.Equals(*t)) return false;
  }
  for (const ByteString* t : {&cw, &b, &a, &d}) {
    if (whole().Equals(*t)) return true;
  }
  auto withoutBlanks = [&] {
    return LooseCopy(UsTextComparer::EqualIgnoringBlanks, whole(), b) ||
           LooseCopy(UsTextComparer::EqualIgnoringBlanks, whole(), a);
  };
  if (withoutBlanks()) return true;
  const ByteString upperPreA = Uppercased(A.PreDirectional.Get());
  const ByteString upperPostA = Uppercased(A.PostDirectional.Get());
  const ByteString& preB = B.PreDirectional.Get();
  const ByteString& postB = B.PostDirectional.Get();
  const bool bHasDirectionals = !Empty(preB) || !Empty(postB);
  bool g = false;
  // Copies, because the parts of F are changed below while d still refers to one of these.
  const ByteString fp(F.PreDirectional.Get()), fq(F.PostDirectional.Get());
  // An alias without directionals goes no further when A or B has one; equality of the whole
  // streets was already accepted above.
  if (Empty(fp) && Empty(fq)) {
    if (!Empty(upperPreA) || !Empty(upperPostA) || bHasDirectionals) return false;
  } else {
    // F's one directional d: on its own side of the input it fits; on the
    // other side it moves there; else only an input without directionals
    // lets the comparison go on (marked by g).
    const bool pre = !Empty(fp);
    const ByteString& d = pre ? fp : fq;
    const ByteString& sameA = pre ? upperPreA : upperPostA;
    const ByteString& sameB = pre ? preB : postB;
    const ByteString& otherA = pre ? upperPostA : upperPreA;
    const ByteString& otherB = pre ? postB : preB;
    if (!(d.Equals(sameA) || d.Equals(sameB))) {
      // An alias with "N" in front, against an input with "N" behind, gets it moved behind. The
      // street must be joined again before the comparison is repeated.
      if (d.Equals(otherA) || d.Equals(otherB)) {
        (pre ? F.PostDirectional : F.PreDirectional).Set(d);
        ClearLazy(pre ? F.PreDirectional : F.PostDirectional);
        F.JoinStreet();
        if (withoutBlanks()) return true;
      } else if (!bHasDirectionals) {
        g = true;
      } else {
        return false;
      }
    }
  }
  const ByteString& f = whole();
  // Marks streets that mix letters and digits. For these, likeness alone is not enough below: the
  // numbers must agree with B's street as well.
  const bool digits = f.HasLettersAndDigits() || (a.HasLettersAndDigits() && b.HasLettersAndDigits());
  bool fuzzy = false;
  for (const ByteString* t : {&b, &a}) {
    fuzzy = fuzzy || LooseCopy(UsTextComparer::EqualIgnoringDoubledLetter, f, *t);
  }
  for (const ByteString* t : {&b, &a}) fuzzy = fuzzy || LooseCopy(UsTextComparer::EqualIgnoringSAndE, f, *t);
  if (p.RunFlags[kRunPuertoRico] == 0) {
    fuzzy = fuzzy || UsTextComparer::WordsAreLeadingParts(f, b) ||
            UsTextComparer::WordsAreLeadingParts(f, a);
  }
  fuzzy = fuzzy || UsTextComparer::FirstTwoWordsSwapped(f, b) ||
          UsTextComparer::FirstTwoWordsSwapped(f, a);
  // Final in both directions: a fuzzy match whose numbers disagree returns false without trying
  // the systematic spellings.
  if (fuzzy) return digits ? UsTextComparer::NumbersAgree(f, b) : true;
  if (CompareStreetParts(p, F, 0)) return true;
  // The last word is a single character, as in "AVENUE B". Such an ending tells streets apart, so
  // the two tests that use this refuse it unless g is set.
  const bool endsInLetterWord = f.GetLength() >= 2 && f.GetCharAt(f.GetLength() - 2) == ' ';
  // The alias may continue the input within either limit, both measured on A's street. For "OAK
  // HILL" (2 words, 8 characters) that is up to 4 words or up to 18 characters.
  if (f.IsLettersOrBlanks() && (StartsWith(f, b) || StartsWith(f, a)) &&
      (f.CountWords() <= a.CountWords() + 2 || f.GetLength() <= a.GetLength() + 10) &&
      (g || !endsInLetterWord)) {
    return true;
  }
  const bool similar = LooseCopy(UsTextComparer::EqualIgnoringVowels, f, b) ||
                       LooseCopy(UsTextComparer::EqualIgnoringVowels, f, a) ||
                       UsTextComparer::SimilarityPercent(f, b) > 80 ||
                       UsTextComparer::SimilarityPercent(f, a) > 80;
  // Also final: a similar street never reaches the two steps below. The percentage must exceed 80;
  // exactly 80 is not enough.
  if (similar) {
    if (digits) return UsTextComparer::NumbersAgree(f, b);
    if (key.Find(ByteString(al, "_L"), 1) == ByteString::kNotFound) return true;
    const ByteString& nameF = F.StreetName.Get();
    if (nameF.CountWords() < 2 && nameA.CountWords() < 2) return true;
    const ByteString lastA = LastWordOf(nameA), lastB = LastWordOf(B.StreetName.Get()),
                     lastF = LastWordOf(nameF);
    // A short last word weighs little in the similarity but can name another street: "OAK PARK A"
    // against "OAK PARK B" is refused when the alias has no suffix.
    if (Empty(F.StreetSuffix.Get()) && (lastF.GetLength() < 3 || lastA.GetLength() <= 2) &&
        !lastF.Equals(lastA) && !lastF.Equals(lastB)) {
      return false;
    }
    return true;
  }
  // Here the candidate's street starts with a one-character word and the alias fits that street.
  // The letter added to the house numbers is taken off again, "12B" becoming "12", and the flag is
  // cleared so that it is not cut twice.
  if (p.RunFlags[kRunLetterAddedToNumber] != 0 && cw.GetLength() > 1 && cw.GetCharAt(1) == ' ' &&
      !cw.Equals(a) && !cw.Equals(b) && UsTextComparer::WordsAreLeadingParts(f, cw)) {
    for (ByteString* number : {&p.Parsed.PrimaryNumber, &p.Standard.PrimaryNumber}) {
      if (!Empty(*number)) number->Truncate(static_cast<std::int32_t>(number->GetLength() - 1));
    }
    p.RunFlags[kRunLetterAddedToNumber] = 0;
    return true;
  }
  // Last attempt, for an alias with more words than the input: "SUNSET RIDGE LANE" is measured as
  // "SUNSET RIDGE", and the bar rises from 80 to 90 because a word was given up.
  if (f.IsLettersOrBlanks() && f.CountWords() > 1 && a.CountWords() > 1 &&
      f.CountWords() > a.CountWords() && (g || !endsInLetterWord)) {
    ByteString shorter(f);
    shorter.DropLastWord();
    shorter.Trim();
    return UsTextComparer::SimilarityPercent(shorter, a) > 90 ||
           UsTextComparer::SimilarityPercent(shorter, b) > 90;
  }
  return false;
}

}  // namespace QV
