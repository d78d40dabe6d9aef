/*
 * Answers small questions about listed names and what surrounds them, for rules that accept or
 * refuse a name. The tests leave the ranges they are given unchanged, while the marker cut
 * shortens its argument.
 */
#include "parse/grammars/building/ListedNameSupport.h"

#include "parse/grammars/StreetKeywordPredicates.h"

namespace QV {
namespace {

constexpr std::uint32_t kStreetTypeClass = 0x800;

}  // namespace

bool IsListedName9(const TokenRange& range) { return range.HasSpanFlag4(); }

bool IsListedName10(const TokenRange& range) {
  return TextSegment::ConstructFromRange(range).HasSpanFlag8();
}

bool IsListedName(const TokenRange& range) { return IsListedName9(range) || IsListedName10(range); }

bool IsListedNameSegment(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  return IsListedName(s);
}

bool EndsInHyphen(const TextSegment& segment) {
  UniString separator(segment.GetLastUnitToken().normalizedTrailingSeparators);
  // Trimming lets a hyphen with blanks around it count like a bare one. The comparison is with the
  // whole separator, so a hyphen beside other punctuation does not match.
  separator.TrimIfSpaced();
  return separator.EqualsAscii("-");
}

bool HasPostalWordAfter(const TextSegment& segment, bool lettersOnly) {
  // The unit count is the position just past the segment. A following token of another input part
  // must not count, so this is settled before the tail is read.
  if (!segment.IsSameOriginAt(static_cast<std::int32_t>(segment.GetUnitCount()))) return false;
  const TokenRange after = TokenRange::ConstructSub(segment.GetOriginRunTail(), 0, 1);
  if (after.IsEmpty()) return false;
  if (lettersOnly && after.GetToken(0).lettersOnly == 0) return false;
  return after.FindLexiconClass(kStreetTypeClass, 0, false, TokenRange::kWholeRange,
                                TokenRange::kWholeRange);
}

TokenRange TakeTrailingNumberMarker(TokenRange& rest, ParseWorkspace* workspace,
                                    GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(IsNumberSignToken, workspace, parser, 0, 1);
}

}  // namespace QV
