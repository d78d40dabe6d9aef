// The four questions the word-list comparison asks of two word standardisers
// (member definitions of WordStandardizerOf, included by WordStandardizer.h):
//
//   CompareFormSets    do two positions hold a matching pair of forms, and
//                      how well do they match (the first pair in slot order
//                      that matches or stops the search decides);
//   FindInForm         where one form's text lies inside a form of this one;
//   FindResultTextIn   where the other object's spaced text lies inside this
//                      one's;
//   IsBlankAfterWord   whether this object's spaced text breaks at a place.
//
// All four only read both objects. CompareFormSets raises
// QV_TokenListException 3 for a position outside either object; the others
// answer "not found" for anything out of range.
#pragma once

#include <cstdint>

namespace QV {

namespace form_set_detail {

// Street-word groups of the forms' related-form references, first level
// (references 1 and 2) or second level (3 and 4).
template <typename Form>
bool RelatedAt(const Form& a, const Form& b, int first) {
  // The test runs both ways because either form may be the one that carries the reference. The
  // caller has already checked that both groups are at least 0, so a negative reference can't
  // match by accident.
  return b.m_i32Group == a.m_aRelated[first].group ||
         b.m_i32Group == a.m_aRelated[first + 1].group ||
         a.m_i32Group == b.m_aRelated[first].group ||
         a.m_i32Group == b.m_aRelated[first + 1].group;
}

template <typename Unit>
bool SameText(const WordFormOf<Unit>& a, const WordFormOf<Unit>& b) {
  // Two forms without units count as equal even when their text pointers are null, so the length
  // test must come before the null test. After it, a null text on either side means no match.
  if (a.m_i32Length != b.m_i32Length) return false;
  if (a.m_i32Length <= 0) return true;
  if (a.m_psText == nullptr || b.m_psText == nullptr) return false;
  for (std::int32_t k = 0; k < a.m_i32Length; ++k) {
    if (a.m_psText[k] != b.m_psText[k]) return false;
  }
  return true;
}

template <typename Form>
void MarkNonStandard(const Form& a, const Form& b, TokenListComparerText& flags) {
  // A pair in which both forms are standard leaves the flags alone. The word class is read from
  // the first form only, so the order of the arguments matters when the classes differ. Flags are
  // set here and never cleared, so they add to whatever the caller passed in.
  if ((a.m_ui8Flags & kWordFormStandard) != 0 && (b.m_ui8Flags & kWordFormStandard) != 0) return;
  flags.m_bUnflaggedPair = 1;
  if (a.m_i32WordClass == 1) flags.m_bUnflaggedPairClass1 = 1;
  else if (a.m_i32WordClass == 3) flags.m_bUnflaggedPairClass3 = 1;
}

}  // namespace form_set_detail

template <typename Unit>
bool WordStandardizerOf<Unit>::CompareFormSets(std::int64_t position, const WordStandardizerOf& other,
                                               std::int64_t otherPosition,
                                               std::int32_t& outFirstSlot,
                                               std::int32_t& outSecondSlot,
                                               std::int32_t& outScore, std::int32_t& outKind,
                                               TokenListComparerText& matchFlags,
                                               bool onlyStandard,
                                               std::int32_t processMode) const {
  using namespace form_set_detail;
  const FormSet& own = GetFormSet(position);
  const FormSet& theirs = other.GetFormSet(otherPosition);
  // The stored count is cut to the capacity so that the loops below never index past m_aForms.
  const std::uint64_t n = own.m_ui64Count < FormSet::kCapacity ? own.m_ui64Count : FormSet::kCapacity;
  const std::uint64_t m =
      theirs.m_ui64Count < FormSet::kCapacity ? theirs.m_ui64Count : FormSet::kCapacity;
  outFirstSlot = outSecondSlot = 0;
  // Placeholders and repeated forms never take part. With onlyStandard, forms lacking the standard
  // flag are left out too.
  auto Skipped = [onlyStandard](const Form& f) {
    if ((f.m_ui8Flags & (kWordFormPlaceholder | kWordFormRepeated)) != 0) return true;
    return onlyStandard && (f.m_ui8Flags & kWordFormStandard) == 0;
  };
  // Returns true so that a caller can record the pair and leave the search in one statement.
  auto Match = [&](std::uint64_t i, std::uint64_t j, std::int32_t score, std::int32_t kind) {
    outFirstSlot = static_cast<std::int32_t>(i);
    outSecondSlot = static_cast<std::int32_t>(j);
    outScore = score;
    outKind = kind;
    return true;
  };
  const bool canadianGroups = IsCanada(m_i32RuleCountry);
  for (std::uint64_t i = 0; i < n; ++i) {
    const Form& a = own.m_aForms[i];
    if (Skipped(a)) continue;
    for (std::uint64_t j = 0; j < m; ++j) {
      const Form& b = theirs.m_aForms[j];
      if (Skipped(b)) continue;
      // Reset for each compared pair, so a search that ends without a match leaves -1. If every
      // pair is skipped, the caller's value stays as it was.
      outScore = -1;
      // When both first slots carry a group, the groups alone decide: each path in this block
      // returns, so neither the number values nor the texts of later slots are looked at.
      if (canadianGroups && i == 0 && j == 0 && a.m_i32Group >= 0 && b.m_i32Group >= 0) {
        // Only the 8-bit copy's forms carry street-word groups.
        if (!kIsByteCopy || a.m_i32WordClass != b.m_i32WordClass) return false;
        const bool first = RelatedAt(a, b, 0);
        // The second level is tried only when the first fails, so at most one of the near and far
        // flags is set for a pair.
        const bool second = !first && RelatedAt(a, b, 2);
        if (a.m_i32Group == b.m_i32Group || first || second) {
          MarkNonStandard(a, b, matchFlags);
          if (a.m_i32Group != b.m_i32Group) {
            if (first) matchFlags.m_bNearIdentity = 1;
            else matchFlags.m_bFarIdentity = 1;
          }
          return Match(0, 0, 1000000, 6);
        }
        // Score 0 tells groups that were compared and found unrelated from the -1 left when the
        // word classes differ.
        outScore = 0;
        return false;
      }
      const std::int32_t va = a.m_DictEntry.m_i32Value;
      const std::int32_t vb = b.m_DictEntry.m_i32Value;
      std::int32_t s = 0;
      // s is -1 when either form has no number value, 0 when both have one but they differ, and
      // otherwise the table's score for the two ways of writing the same number.
      if (va < 0 || vb < 0) {
        s = -1;
      } else if (va == vb) {
        s = NumberFormTableValue(m_i32Country, processMode, a.m_DictEntry.m_i32NumberKind,
                                 b.m_DictEntry.m_i32NumberKind);
      }
      if (s > 0) return Match(i, j, s, 7);
      // This must come before the number test below, which could end the whole search for a pair
      // of equal letters when just one of them has a positive value.
      if ((a.m_ui8Flags & kWordFormRomanLetter) != 0 &&
          (b.m_ui8Flags & kWordFormRomanLetter) != 0 && SameText(a, b)) {
        return Match(i, j, 1000000, 7);
      }
      // A positive number against a form without a value ends the search, not just this pair:
      // later slots could still hold equal texts, but they are not tried. Two forms that both lack
      // a value go on to the text comparison.
      if (s == -1 && (va > 0 || vb > 0)) return false;
      if (SameText(a, b)) {
        MarkNonStandard(a, b, matchFlags);
        return Match(i, j, 1000000, 6);
      }
    }
  }
  outFirstSlot = outSecondSlot = 0;
  return false;
}

template <typename Unit>
std::int32_t WordStandardizerOf<Unit>::FindInForm(const Form& needle, std::int64_t position,
                                                  std::int64_t slot) const {
  // The sign is tested before the cast, since a negative position would turn into a huge unsigned
  // index.
  if (position < 0 || static_cast<std::uint64_t>(position) >= m_aFormSets.Count()) return -1;
  if (needle.m_psText == nullptr || needle.m_i32Length <= 0) return -1;
  const FormSet& set = *m_aFormSets[static_cast<std::uint64_t>(position)];
  if (slot < 0 || static_cast<std::uint64_t>(slot) >= set.m_ui64Count ||
      static_cast<std::uint64_t>(slot) >= FormSet::kCapacity) {
    return -1;
  }
  const Form& form = set.m_aForms[slot];
  // A form shorter than the needle is refused here, which keeps `last` from going negative.
  if (form.m_psText == nullptr || form.m_i32Length <= 0 || form.m_i32Length < needle.m_i32Length) {
    return -1;
  }
  // The last start at which the needle still fits. For "WEST" in "NORTHWEST" it is 9 - 4 = 5,
  // which is also the offset returned.
  const std::int32_t last = form.m_i32Length - needle.m_i32Length;
  for (std::int32_t k = 0; k <= last; ++k) {
    std::int32_t i = 0;
    while (i < needle.m_i32Length && form.m_psText[k + i] == needle.m_psText[i]) ++i;
    if (i == needle.m_i32Length) return k;
  }
  return -1;
}

template <typename Unit>
const typename WordStandardizerOf<Unit>::Text& WordStandardizerOf<Unit>::SpacedTextFor(
    bool useThirdForms) const {
  // Each object consults its own m_bSeenKind5, so with useThirdForms set a search may compare one
  // object's third-form text with the other's ordinary spaced text.
  return useThirdForms && m_bSeenKind5 != 0 ? m_bufThirdForm : m_bufSpaced;
}

template <typename Unit>
std::int32_t WordStandardizerOf<Unit>::FindResultTextIn(const WordStandardizerOf& other,
                                                        std::int32_t& outOffset,
                                                        bool& outAtWordStart,
                                                        bool useThirdForms) const {
  outOffset = -1;
  outAtWordStart = false;
  const Text& hay = SpacedTextFor(useThirdForms);
  const Text& needle = other.SpacedTextFor(useThirdForms);
  const std::uint64_t l = hay.Count();
  const std::uint64_t s = needle.Count();
  // The searched text must be strictly longer, so two identical texts report offset -1. The test
  // also keeps l - s below from wrapping around, and it answers two empty texts with 0 before the
  // empty-needle status can be reached.
  if (l <= s) return 0;
  if (s == 0) return 8;
  const Unit* h = hay.Items();
  const Unit* t = needle.Items();
  for (std::uint64_t k = 0; k <= l - s; ++k) {
    std::uint64_t i = 0;
    while (i < s && h[k + i] == t[i]) ++i;
    if (i == s) {
      outOffset = static_cast<std::int32_t>(k);
      // Only the first occurrence is reported. "ST" in "EAST ST" gives offset 2 and no word start,
      // although another one begins at 5.
      outAtWordStart = k == 0 || h[k - 1] == static_cast<Unit>(' ');
      return 0;
    }
  }
  return 0;
}

template <typename Unit>
std::int32_t WordStandardizerOf<Unit>::IsBlankAfterWord(std::int32_t offset, bool& outFlag,
                                                        bool useThirdForms) const {
  outFlag = false;
  const Text& text = SpacedTextFor(useThirdForms);
  const std::uint64_t n = text.Count();
  if (n == 0) return 0;
  const Unit* units = text.Items();
  std::int64_t blanks = 0;
  // The offset counts units as if the blanks between words were removed, so the blanks passed so
  // far are added back before comparing. In "MAIN ST E" the blanks stand at 4 and 7: offset 4
  // matches the first (4 + 0) and offset 6 the second (6 + 1). A leading blank is stepped over
  // without being counted, so it still takes up one unit of the offset.
  for (std::uint64_t k = units[0] == static_cast<Unit>(' ') ? 1 : 0; k < n; ++k) {
    if (units[k] != static_cast<Unit>(' ')) continue;
    if (std::int64_t{offset} + blanks == static_cast<std::int64_t>(k)) {
      outFlag = true;
      break;
    }
    ++blanks;
  }
  return 0;
}

}  // namespace QV
