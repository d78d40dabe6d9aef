#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"

#include <string>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "text/CharClass.h"

namespace QV {

void SetHintAndScore(TextSegment& segment, std::uint32_t passValue, ElementHintMask hint,
                     std::int32_t weight) {
  segment.AddHint(hint, weight - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

void AddHintAndScore(TextSegment& segment, std::uint32_t passValue, ElementHintMask hint,
                     std::int32_t weight) {
  segment.AddHint(hint, weight);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

bool IsNumberTokenAt(const TokenRange& range, std::uint64_t i) {
  return i < range.GetCount() && range.GetToken(i).digitsOnly != 0;
}

bool IsWordTokenAt(const TokenRange& range, std::uint64_t i) {
  return i < range.GetCount() && range.GetToken(i).lettersOnly != 0;
}

std::uint64_t TokenLengthAt(const TokenRange& range, std::uint64_t i) {
  return i < range.GetCount() ? range.GetToken(i).text.GetCharLength() : 0;
}

bool SeparatorAfterIs(const TokenRange& range, std::uint64_t i, const char* ascii) {
  if (i >= range.GetCount()) return false;
  const UniString& separator = range.GetToken(i).trailingSeparators;
  return !separator.IsEmpty() && TrimmedEquals(separator, ascii);
}

bool HasCleanSeparators(const TokenEntry& token, const char* marks) {
  UniString rest(token.trailingSeparators);
  for (const char* m = marks; *m != 0; ++m) rest.RemoveCodePoint(static_cast<unsigned char>(*m));
  return IsBlankSeparator(rest);
}

bool IsTwoNumbersJoined(const TokenRange& range, bool normalized) {
  const std::uint64_t n = range.GetCount();
  if (n == 0 || n > 2) return false;
  UniString s(normalized ? range.GetToken(0).normalizedTrailingSeparators
                         : range.GetToken(0).trailingSeparators);
  if (normalized) s.TrimIfSpaced();
  if (!s.EqualsAscii("-") && !s.EqualsAscii("/")) return false;
  return TokenRange::ConstructTail(range, 1).GetJoinedToken().digitsOnly != 0 &&
         TokenRange::ConstructSub(range, 0, n - 1).GetJoinedToken().digitsOnly != 0;
}

std::uint64_t LetteredRangeShape(const TokenRange& range) {
  const std::uint64_t n = range.GetCount();
  if (n != 3 && n != 4) return 0;
  if (!SeparatorAfterIs(range, 1, "-") && !SeparatorAfterIs(range, 1, "+")) return 0;
  if (!IsNumberTokenAt(range, 0) || !IsWordTokenAt(range, 1) || !IsNumberTokenAt(range, 2)) {
    return 0;
  }
  if (n == 4 && (!IsWordTokenAt(range, 3) || TokenLengthAt(range, 3) > 1)) return 0;
  return n;
}

void DropMarkerWords(TokenRange& rest) {
  if (rest.IsEmpty()) return;
  const std::uint64_t two = rest.GetCount() >= 2 ? 2 : 1;
  const UniString pair = TokenRange::ConstructSub(rest, 0, two).CopyMatchText();
  const UniString& first = rest.GetToken(0).matchText;
  for (std::string_view word : HouseNumberMarkerWords()) {
    const std::string w(word);
    if (pair.EqualsAscii(w.c_str())) {
      rest.DropFront(two);
      return;
    }
    if (first.EqualsAscii(w.c_str())) {
      rest.DropFront(1);
      return;
    }
  }
}

bool IsSlashDashTriple(const TokenRange& range) {
  if (range.GetCount() != 3) return false;
  for (std::uint64_t i = 0; i < 3; ++i) {
    if (!IsNumberTokenAt(range, i)) return false;
  }
  if (!SeparatorAfterIs(range, 0, "/")) return false;
  if (SeparatorAfterIs(range, 1, "-")) return true;
  UniString dash(range.GetToken(1).trailingSeparators);
  dash.TrimIfSpaced();
  return dash.GetCharLength() == 1 && dash.CodePointAt(0) == 0x2013;
}

bool IsDottedNumberSegment(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  const std::uint64_t units = s.GetUnitCount();
  if (units == 0) return false;
  for (std::uint64_t u = 0; u < units; ++u) {
    const TokenEntry& t = s.GetUnitToken(u);
    if (t.digitsOnly == 0) return false;
    if (u + 1 < units) {
      UniString after(t.trailingSeparators);
      after.TrimIfSpaced();
      if (!after.IsEmpty() && !after.EqualsAscii(".")) return false;
      if (t.trailingSeparators.FindChar(u'/', 0) >= 0) return false;
    }
    if (u > 0 && t.leadingSeparators.FindChar(u'(', 0) >= 0) return false;
  }
  return true;
}

bool IsPrefixedNumberSegment(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (s.HasNoUnits()) return false;
  UniString text = s.CopyMatchText();
  if (text.StartsWithAscii("#")) {
    text = UniString::ConstructSubstring(text, 1, -1);
  } else if (text.StartsWithAscii("NO")) {
    text = UniString::ConstructSubstring(text, 2, -1);
  }
  text.TrimIfSpaced();
  return IsDigitText(text) && !text.IsEmpty() && text.GetClassFlags() == CharClassOf('0');
}

bool StripNumberSign(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  TakeNumberSign(rest, workspace, parser);
  return !rest.HasNoUnits() && !rest.GetMatchText().IsEmpty();
}

bool IsLexiconClass8Segment(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (s.HasNoUnits()) return false;
  const WordInfo& info = s.GetWordInfoAt(0, s.GetUnitCount());
  return (info.classBits & WORD_NUMBER) != 0 && info.entryNumber > 0 &&
         (GetDictionaryEntryValue(info.entryNumber, WORD_NUMBER) & 0x8) != 0;
}

bool IsNumberBisTerSegment(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser) {
  return IsNumberAndSuffixRange(s, settings, parser);
}

namespace {

bool IsFractionSegment(const TextSegment& s, const ParseWorkspace* settings, GeneralParser* parser) {
  return IsFractionsOnly(s, settings, parser);
}

}  // namespace

TextSegment TakeFraction(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(&IsFractionSegment, workspace, parser, 0, 1);
}

void AddSubBuildingPiece(GrammarResultSet* results, const TokenRange& piece,
                         std::uint32_t level) {
  if (results == nullptr) return;
  SubBuildingToken* part = results->AddValue(results->SubBuildingList, piece);
  if (part == nullptr) return;
  part->Level = level;
  part->Attribute = 0;
  part->ExtraAttribute = 0;
}

void AddHouseNumberPiece(GrammarResultSet* results, const TokenRange& piece) {
  if (results == nullptr) return;
  HouseNumberToken* part = results->AddValue(results->HouseNumberList, piece);
  if (part == nullptr) return;
  part->Link = -1;
  part->Level = kLevelUnstated;
  part->Attribute = 0;
  part->ExtraAttribute = 0;
}

void AddBuildingPiece(GrammarResultSet* results, const TokenRange& piece) {
  if (results == nullptr) return;
  BuildingToken* part = results->AddValue(results->BuildingList, piece);
  if (part == nullptr) return;
  part->Level = kLevelUnstated;
  part->Attribute = 0;
  part->ExtraAttribute = 0;
}

bool BuildRangeSignAlwaysAndNumber(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                                   GrammarResultSet*, ParseWorkspace* workspace,
                                   GeneralParser& parser, GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  const TokenRange sign = TakeNumberSign(rest, workspace, parser);
  MarkerText(value) = sign.GetText(0);
  NumberText(value) = rest.GetText(0);
  return true;
}

}  // namespace QV
