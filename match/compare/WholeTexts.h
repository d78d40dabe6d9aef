// Whole-text comparison (members of TokenListComparer): before two word lists
// are aligned word by word, their whole-text forms are compared in a fixed
// order. Identical or nearly identical forms decide the comparison at once;
// otherwise the best whole-text score stays in the comparer with the form
// that gave it, for the later rules and as a floor of the result.
//
// Forms: 1 the spaced text, 2 the joined text (the sound form), 3 the short
// joined text, 4 the abbreviation text, 5 the third-form text, 6 and 7 the
// merged texts. Values of m_i32TextForm: 1 form 1, 2 form 2, 3 form 5, 4
// form 4, 5 form 3.
#pragma once

#include <algorithm>
#include <cstdint>

#include "match/compare/CommonSubsequence.h"
#include "match/compare/ContainmentScores.h"
#include "match/compare/FormListAccess.h"
#include "match/compare/TextSearch.h"
#include "match/compare/TokenListComparer.h"
#include "match/compare/WordScores.h"

namespace QV {

// Scores two lists through their whole texts before any word alignment. CompareWholeTexts tries
// the text forms in turn, keeps the best score with its form in members, and returns true as soon
// as a comparison is decisive. Otherwise it looks for the shorter joined text inside the longer
// one and passes the found offsets and text lengths, through members, to ScoreTextContainment.
// That method can only raise the stored score, and it needs both offsets and lengths set
// beforehand. The stored score then serves the scoring that follows the alignment.
template <typename List>
void TokenListComparer::ScoreTextContainment(const List& list1, const List& list2,
                                             bool& contained) {
  const std::int64_t A = m_i32SecondInFirstAt;
  const std::int64_t B = m_i32FirstInSecondAt;
  const std::int64_t L1 = static_cast<std::int64_t>(m_ulFirstTextLength);
  const std::int64_t L2 = static_cast<std::int64_t>(m_ulSecondTextLength);
  if ((A < 0 && B < 0) || L1 < 4 || L2 < 4) return;
  // A negative offset means not found. When both are set, the place of the second text in the
  // first takes precedence.
  const std::int64_t offset = A >= 0 ? A : B;
  // The note is set for any containment of texts with at least 4 units, even if the score below
  // ends up as 0.
  contained = true;
  const std::int64_t d = L1 > L2 ? L1 - L2 : L2 - L1;
  const std::int64_t shorter = std::min(L1, L2);
  const std::int64_t longer = std::max(L1, L2);
  const auto l1 = static_cast<std::uint32_t>(std::min<std::int64_t>(L1, UINT32_MAX));
  const auto l2 = static_cast<std::uint32_t>(std::min<std::int64_t>(L2, UINT32_MAX));
  std::int64_t h = 0;
  bool leadingWords = false;
  if (PositionCount(list1) < 2 && PositionCount(list2) < 2 && m_i32Mode != 2) {
    if (offset != 0) {
      h = PrefixScore(l1, l2, false, false);
    } else {
      h = PrefixScore(l1, l2, true, true);
      leadingWords = true;
    }
  } else {
    std::int32_t c = -1;
    bool w = false;
    const int r = A < 0 ? list2.FindResultTextIn(list1, c, w, false)
                        : list1.FindResultTextIn(list2, c, w, false);
    // A nonzero result makes the word search count as failed, and -1 stands for that in the
    // choices below.
    if (r != 0) c = -1;
    if (m_i32Mode != 2) {
      h = PrefixScore(l1, l2, w, c == -1);
    } else if (c != -1) {
      h = PrefixScore(l1, l2, w, false);
    } else {
      if (A == 0 || B == 0) {
        w = true;
      } else {
        if (A > 0) list1.IsBlankAfterWord(static_cast<std::int32_t>(A), w, false);
        if (B > 0) list2.IsBlankAfterWord(static_cast<std::int32_t>(B), w, false);
      }
      h = PrefixScore(l1, l2, w, true);
    }
    // A positive c costs 5,000 plus 500 for each unit of it, so c = 4 takes 7,000 off.
    if (c > 0) h -= std::int64_t{c} * 500 + 5000;
    leadingWords = offset == 0;
  }
  if (!leadingWords || (shorter < d && offset > 2)) {
    // Length rule.
    if (shorter < d && offset > 2 && shorter + 2 + offset < longer) h = 0;
  } else {
    // Leading-words rule on the list with the longer whole text: the shorter
    // text ends at a word boundary and only street-type or directional words
    // follow.
    const List& longList = L2 <= L1 ? list1 : list2;
    const std::uint64_t n = PositionCount(longList);
    std::int64_t sum = 0;
    bool boundary = false;
    bool holds = true;
    for (std::uint64_t i = 0; i < n && holds; ++i) {
      const auto& form = PositionAt(longList, static_cast<std::int64_t>(i)).m_aForms[0];
      // Adds up the word lengths until they meet the shorter text exactly. With words of 5, 6 and
      // 2 units and a shorter text of 11, the boundary falls after the second word and the third
      // must be of class 1 or 3. Empty forms after the boundary leave the sum unchanged and are
      // accepted.
      sum += std::max(form.m_i32Length, 0);
      if (!boundary) {
        if (sum == shorter) boundary = true;
      } else if (sum != shorter && form.m_i32WordClass != 1 && form.m_i32WordClass != 3) {
        holds = false;
      }
    }
    if (boundary && holds) h = 950000;
  }
  if (m_i32TextScore < h) m_i32TextScore = static_cast<std::int32_t>(h);
}

// Returns true with the final value in score when the whole texts decide, and false with score
// untouched when the words must be aligned. The order of the steps matters, since an earlier exact
// match hides the lower values given by later ones.
template <typename List>
bool TokenListComparer::CompareWholeTexts(const List& A, const List& B, bool& containment,
                                          std::int32_t& score) {
  using View = decltype(TextForm(A, 1));
  auto Equal = [](const View& x, const View& y) {
    return !x.Empty() && x.length == y.length && std::equal(x.units, x.units + x.length, y.units);
  };
  // Both are overwritten by every call of Compare, and Record stores them, so Record must follow
  // directly on the comparison it belongs to.
  std::int32_t kind = 0;
  std::int32_t agreement = 0;
  // Compares two texts in mode m, sound allowed when both flags allow it.
  auto Compare = [&](const View& x, bool soundX, const View& y, bool soundY, std::int32_t m) {
    if (x.Empty() || y.Empty()) {
      kind = 0;
      agreement = 0;
      return 0;
    }
    return CompareWordStrings(x.units, x.length, y.units, y.length, soundX && soundY, m, kind,
                              agreement);
  };
  // A comparison that gave the best whole-text score so far.
  auto Record = [&](std::int32_t value, std::int32_t form) {
    m_i32TextScore = value;
    m_i32TextForm = form;
    m_i32TextMatchKind = kind;
    m_i32TextSoundAgreement = agreement;
  };
  auto Decide = [&](std::int32_t value) {
    score = value;
    return true;
  };
  const bool countsDiffer = PositionCount(A) != PositionCount(B);

  m_i32TextScore = 0;
  m_i32TextForm = 0;
  const View a1 = TextForm(A, 1), b1 = TextForm(B, 1);
  if (a1.Empty() || b1.Empty()) return Decide(0);
  if (Equal(a1, b1)) {
    // An equal text that is unflagged on either side gives 995,000 instead of the full 1,000,000.
    const bool unflagged = UnflaggedForm1(A) || UnflaggedForm1(B);
    if (unflagged) m_bUnflaggedPair = 1;
    m_i32TextScore = unflagged ? 995000 : 1000000;
    m_i32TextForm = 1;
    return Decide(m_i32TextScore);
  }
  // The texts of form 4, standing in for form 1 where a list has none.
  const View a4 = HasForm4(A) ? TextForm(A, 4) : a1;
  const View b4 = HasForm4(B) ? TextForm(B, 4) : b1;
  const bool sound4A = FormSound(A, HasForm4(A) ? 4 : 1);
  const bool sound4B = FormSound(B, HasForm4(B) ? 4 : 1);
  if (HasForm4(A) || HasForm4(B)) {
    if (Equal(a4, b4)) {
      const bool unflagged = (HasForm4(A) ? UnflaggedForm4(A) : UnflaggedForm1(A)) ||
                             (HasForm4(B) ? UnflaggedForm4(B) : UnflaggedForm1(B));
      if (unflagged) m_bUnflaggedPair = 1;
      m_i32TextScore = unflagged ? 995000 : 1000000;
      m_i32TextForm = 4;
      return Decide(m_i32TextScore);
    }
  }
  if (HasForm5(A) || HasForm5(B)) {
    const View x = HasForm5(A) ? TextForm(A, 5) : a1;
    const View y = HasForm5(B) ? TextForm(B, 5) : b1;
    if (Equal(x, y)) {
      m_i32TextScore = 980000;
      m_i32TextForm = 3;
      return Decide(980000);
    }
  }
  // These views are not constant because form 3 may replace them below; the search for containment
  // must use the same texts whose lengths are stored.
  View a2 = TextForm(A, 2), b2 = TextForm(B, 2);
  if (a2.Empty() || b2.Empty()) return Decide(0);
  m_ulFirstTextLength = a2.length;
  m_ulSecondTextLength = b2.length;

  bool compared = false;
  auto SkipsSound = [](const List& l) {
    return RepeatedNumberClass(l) && (NumberFormClasses(l) & (1u | 4u)) != 0;
  };
  // When either list is excluded here, compared stays false, which also turns off the form 3
  // comparison, the shortcut that ignores spaces, and the containment search.
  if (!SkipsSound(A) && !SkipsSound(B)) {
    const std::int32_t s = Compare(a2, FormSound(A, 2), b2, FormSound(B, 2), 2);
    m_i32TextScore = s;
    m_i32TextForm = 2;
    m_i32TextMatchKind = kind;
    // The joined texts agree fully but the spacing or the word count does not, so the texts count
    // as nearly identical at 995,000.
    if (s == 1000000 && (a1.length != b1.length || countsDiffer)) {
      m_bTextNearlyIdentical = 1;
      m_i32TextScore = 995000;
      m_i32TextSoundAgreement = agreement;
      return Decide(995000);
    }
    // Only a very close joined text makes the spaced text worth comparing; it takes over just when
    // it scores higher.
    if (s > 899999) {
      const std::int32_t s1 = Compare(a1, FormSound(A, 1), b1, FormSound(B, 1), 1);
      if (m_i32TextScore < s1) Record(s1, 1);
    }
    compared = true;
  }
  const View a3 = TextForm(A, 3), b3 = TextForm(B, 3);
  if (compared && (!a3.Empty() || !b3.Empty())) {
    // A list without form 3 is represented by its joined text, so one short form is enough for
    // this comparison.
    const View x = a3.Empty() ? a2 : a3;
    const View y = b3.Empty() ? b2 : b3;
    const std::int32_t s = Compare(x, FormSound(A, a3.Empty() ? 2 : 3), y,
                                   FormSound(B, b3.Empty() ? 2 : 3), 5);
    if (m_i32TextScore < s) {
      Record(s, 5);
      m_bUnflaggedPair = (UnflaggedForm3(A) || UnflaggedForm3(B)) ? 1 : 0;
      m_ulFirstTextLength = x.length;
      m_ulSecondTextLength = y.length;
      a2 = x;
      b2 = y;
      if (s == 1000000 && (a1.length != b1.length || countsDiffer)) {
        m_bTextNearlyIdentical = 1;
        m_i32TextScore = 995000;
        return Decide(995000);
      }
    }
  }
  std::int32_t prefix = 0;
  if (HasForm4(A) || HasForm4(B)) {
    const std::int32_t s = Compare(a4, sound4A, b4, sound4B, 4);
    if (m_i32TextScore < s) {
      Record(s, 4);
      m_bUnflaggedPair = (UnflaggedForm4(A) || UnflaggedForm4(B)) ? 1 : 0;
      if (s == 1000000 && (a4.length != b4.length || countsDiffer)) {
        m_bTextNearlyIdentical = 1;
        m_i32TextScore = 995000;
        return Decide(995000);
      }
      if (s > 749999) {
        const int c = CompareIgnoringSpaces(a4.units, a4.length, b4.units, b4.length);
        if (c == 0 && compared) {
          m_bTextNearlyIdentical = 1;
          m_i32TextScore = 995000;
          return Decide(995000);
        }
        bool prefixCase = false;
        // The prefix cases need number words and a class 4 or 8 word on the side taken as the
        // prefix. The offset becomes 0, as if that text had been found at the start of the other,
        // and the score waits in prefix until containment has been scored.
        if (c == 1 && HasClass4Or8(B) && NumberWords(B) > 0) {
          m_i32SecondInFirstAt = 0;
          prefixCase = true;
        } else if (c == -1 && HasClass4Or8(A) && NumberWords(A) > 0) {
          m_i32FirstInSecondAt = 0;
          prefixCase = true;
        }
        if (prefixCase) {
          const bool byFirst = a4.Empty() || b4.Empty() ||
                               SharesPrefix(a4.units, a4.length, b4.units, b4.length,
                                            std::min(a4.length, b4.length));
          prefix = PrefixScore(a4.length, b4.length, true, byFirst);
        }
      }
    }
  }
  if (m_i32TextScore > 600000 && (HasForm5(A) || HasForm5(B))) {
    // The third-form text of one side against the closest text of the other.
    auto Partner = [&](const List& l, const View& target, int& form) {
      if (HasForm5(l)) {
        form = 5;
        return TextForm(l, 5);
      }
      const View f1 = TextForm(l, 1);
      const View f4 = TextForm(l, 4);
      auto Distance = [&](const View& v) {
        return v.length > target.length ? v.length - target.length : target.length - v.length;
      };
      // The text nearer in length wins, and a tie stays with form 1. For a target of 10 units, a
      // form 4 of 11 beats a form 1 of 14.
      if (HasForm4(l) && Distance(f4) < Distance(f1)) {
        form = 4;
        return f4;
      }
      form = 1;
      return f1;
    };
    int formA = 5, formB = 5;
    View x, y;
    if (HasForm5(A)) {
      x = TextForm(A, 5);
      y = Partner(B, x, formB);
    } else {
      y = TextForm(B, 5);
      x = Partner(A, y, formA);
    }
    const std::int32_t s = Compare(x, FormSound(A, formA), y, FormSound(B, formB), 3);
    // A third-form score more than 20,000 below the best so far is ignored.
    if (s >= m_i32TextScore - 20000) {
      if (s == 1000000) {
        Record(980000, 3);
        return Decide(980000);
      }
      if (m_i32TextScore > 899999 && CompareIgnoringSpaces(x.units, x.length, y.units, y.length) == 0) {
        m_i32TextForm = 3;
        m_bTextNearlyIdentical = 1;
        m_i32TextMatchKind = kind;
        m_i32TextScore = 975000;
        return Decide(975000);
      }
      // Form 3 later costs 15,000 in ScoreAlignedSequence, so it must lead by more than that to
      // replace another form. Against 900,000, a score of 910,000 changes nothing, while 920,000
      // is taken and still leaves 905,000 after the deduction.
      if (m_i32TextScore < s - 15000) {
        m_i32TextScore = s;
        m_i32TextForm = 3;
        m_i32TextMatchKind = kind;
      }
    }
  }
  if (compared) {
    std::int64_t at = 0;
    if (a2.length < b2.length) {
      // The number of possible starting places is the length difference plus one; texts of equal
      // length take the other branch with a single place.
      if (FindInWindow(b2.units, b2.length, b2.length - a2.length + 1, a2.units, a2.length, at)) {
        m_i32FirstInSecondAt = static_cast<std::int32_t>(at);
      }
    } else if (FindInWindow(a2.units, a2.length, a2.length - b2.length + 1, b2.units, b2.length, at)) {
      m_i32SecondInFirstAt = static_cast<std::int32_t>(at);
    }
  }
  if (PositionCount(A) > kMaxTokenPositions || PositionCount(B) > kMaxTokenPositions) {
    m_bTruncated = 1;
  }
  // Must come after the search above and the prefix cases, which set the offsets it reads.
  ScoreTextContainment(A, B, containment);
  if (m_i32TextScore < prefix) {
    m_i32TextScore = prefix;
    containment = true;
  }
  // Secondary whole-text scores.
  const View a6 = TextForm(A, 6), b6 = TextForm(B, 6);
  if (!a6.Empty() || !b6.Empty()) {
    const std::int32_t s = Compare(a6.Empty() ? a1 : a6, FormSound(A, a6.Empty() ? 1 : 6),
                                   b6.Empty() ? b1 : b6, FormSound(B, b6.Empty() ? 1 : 6), 1);
    // Merged texts are kept apart from the main score and count only with sound agreement above 1.
    // The agreement tested is the one just written by Compare.
    if (agreement > 1 && s > 800000) {
      m_i32AltTextScore = s;
      m_i32AltTextForm = 1;
    }
  }
  const View a7 = TextForm(A, 7), b7 = TextForm(B, 7);
  if (!a7.Empty() || !b7.Empty()) {
    const View x = a7.Empty() ? a4 : a7;
    const View y = b7.Empty() ? b4 : b7;
    if (!x.Empty() && !y.Empty()) {
      const std::int32_t s = Compare(x, a7.Empty() ? sound4A : FormSound(A, 7), y,
                                     b7.Empty() ? sound4B : FormSound(B, 7), 4);
      // Form 7 must also beat the score that form 6 may have left.
      if (agreement > 1 && s > 800000 && s > m_i32AltTextScore) {
        m_i32AltTextScore = s;
        m_i32AltTextForm = 4;
      }
    }
  }
  return false;
}

}  // namespace QV
