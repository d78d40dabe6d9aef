// UniString word splitting: the unsplit-word lookup, digit groups and
// ideographs set apart, for the word splitting of StringList::SplitEx.

#include "text/UniString.h"

#include <utility>

#include "text/CodePointPredicates.h"
#include "text/constants/ConstStringTable.h"
#include "text/passes/ConversionPasses.h"
#include "text/constants/GlobalConstants.h"
#include "text/tables/UnsplitWordTable.h"

namespace QV {

// The namespace qualifier is needed: inside the class the plain name would find this member, not
// the free function.
std::uint32_t UniString::LookupUnsplitWord(bool normalise) {
  return QV::LookupUnsplitWord(*this, normalise);
}

namespace {

enum class CharKind { kDigit, kSign, kOther };

// The digit test comes first, so a character that passes both tests counts as a digit.
CharKind KindOf(std::uint32_t cp, char16_t digitMode) {
  if (IsDigitForPattern(cp, digitMode)) return CharKind::kDigit;
  if (IsStarPlusOrOrdinal(cp)) return CharKind::kSign;
  return CharKind::kOther;
}

bool IsSpacedIdeograph(std::uint32_t cp) {
  return (cp >= 0x4E00 && cp <= 0x9FA5) || (cp >= 0xF900 && cp <= 0xFA2D);
}

}  // namespace

// Puts a space wherever digits, signs and other characters meet: "Haus12" becomes "Haus 12" unless
// one of the tests below keeps it whole. Up to three characters, or digits at both ends, are kept
// without a lookup.
UniString& UniString::SpaceOutDigitGroups(UniString& out, char16_t digitMode) const {
  const std::int32_t n = static_cast<std::int32_t>(m_charLength);
  // The length test also shields the CodePointAt calls from an empty text.
  bool keep = n <= 3 || (IsDigitForPattern(CodePointAt(0), digitMode) &&
                         IsDigitForPattern(CodePointAt(n - 1), digitMode));
  if (!keep) {
    // The lookup is not a const method, so it works on a copy.
    UniString normalised(*this);
    keep = normalised.LookupUnsplitWord(true) != 0 || LooksLikeLetterDigitCode(digitMode);
  }
  if (keep) {
    if (&out != this) out.AssignOrClear(*this);
    return out;
  }
  // Built aside because out may be this very string, which the loop is still reading.
  UniString spaced(out.GetAllocator());
  CharKind previous = CharKind::kOther;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = CodePointAt(i);
    const CharKind kind = KindOf(cp, digitMode);
    if (i > 0 && kind != previous) spaced.AppendCodePoint(0x20);
    spaced.AppendCodePoint(cp);
    previous = kind;
  }
  spaced.TrimTrailing();
  out = std::move(spaced);
  return out;
}

UniString& UniString::SpaceOutIdeographs(UniString& out) const {
  // One space between an ideograph and its neighbours, none where a space
  // already stands: "A\u6F22B" and "A \u6F22 B" both give "A \u6F22 B".
  UniString spaced(out.GetAllocator());
  const std::int32_t n = static_cast<std::int32_t>(m_charLength);
  bool spaceAfterIdeograph = false;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = CodePointAt(i);
    const std::uint32_t length = spaced.GetUnitLength();
    const bool endsWithSpace = length > 0 && spaced.GetUnits()[length - 1] == 0x20;
    if (IsSpacedIdeograph(cp)) {
      // Also separates two adjacent ideographs, since the first one leaves no space at the end.
      if (length > 0 && !endsWithSpace) spaced.AppendCodePoint(0x20);
      spaceAfterIdeograph = true;
    } else {
      // The flag remembers an ideograph just written. A space that already follows it is not
      // doubled.
      if (spaceAfterIdeograph && cp != 0x20) spaced.AppendCodePoint(0x20);
      spaceAfterIdeograph = false;
    }
    spaced.AppendCodePoint(cp);
  }
  spaced.TrimTrailing();
  out = std::move(spaced);
  return out;
}

}  // namespace QV
