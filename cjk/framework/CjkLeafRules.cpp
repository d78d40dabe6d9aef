// The CJK leaf rules.

#include "cjk/framework/CjkLeafRules.h"

#include <new>
#include <string_view>

#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/LeafSupport.h"
#include "cjk/framework/MatchContext.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/StartShape.h"
#include "text/NumeralHelpers.h"

namespace QV {

namespace {

// Iroha order of the katakana, the ten heavenly stems, the first seven of the
// iroha order and four further kanji.
constexpr char16_t kIroha[] =
    u"イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセス";
constexpr char16_t kStems[] = u"甲乙丙丁戊己庚辛壬癸";
constexpr char16_t kShortIroha[] = u"イロハニホヘト";
constexpr char16_t kExtra[] = u"口子寅無";

template <std::size_t N>
UniString BuildString(ZBRL::Allocator* allocator, const char16_t (&units)[N]) {
  // N includes the literal's closing zero, so N - 1 units are passed: kShortIroha has N = 8 and
  // gives a string of 7.
  return UniString::ConstructFromUnitsCountedWithAllocator(allocator, units, N - 1);
}

UniString Word(const std::u16string_view units) {
  return UniString::ConstructFromUnitsCounted(units.data(),
                                              static_cast<std::uint32_t>(units.size()));
}

// A character of this set counts as a numeral through its neighbours, as IsKanjiNumeralAt decides;
// standing alone it counts only if IsKanjiNumeral accepts it as well.
bool IsZeroLike(std::uint32_t cp) {
  return cp == 0x0030 || cp == 0x004F || cp == 0x25CB || cp == 0x3007 || cp == 0x4E38 ||
         cp == 0x96F6;
}

// The character at the position, or 0 outside the text.
std::uint32_t CharAtPosition(const MatchContext& context) {
  const std::int32_t p = context.GetPosition();
  return p >= 0 && p < InputLength(context) ? context.CodePointAt(p) : 0u;
}

// The failure is reported one past the current position: a rule that finds nothing at 5 passes 6
// to FailAt. Callers return the result as their own.
bool FailOneFurther(MatchContext& context) { return FailAt(context, context.GetPosition() + 1); }

// Takes the character at the position; `counted` adds one item and one
// matched character.
bool Take(MatchContext& context, bool counted) {
  const std::int32_t p = context.GetPosition();
  const std::int32_t n = counted ? 1 : 0;
  // The span starts at p, is one character long and ends at p + 1. With `counted` false both
  // counts are 0, but the character is still consumed.
  return TakeMatch(context, p, n, n, p, 1, p + 1);
}

}  // namespace

// The test takes whole ranges of hiragana, katakana and halfwidth forms, so marks inside them,
// such as the long vowel mark U+30FC, pass as kana too.
bool IsKana(std::uint32_t cp) {
  return (cp >= 0x3041 && cp <= 0x309F) || (cp >= 0x30A1 && cp <= 0x30FF) ||
         (cp >= 0xFF66 && cp <= 0xFF9F);
}

// `i` must lie inside the text, because its character is read before any check; only the two
// neighbour reads are guarded. A zero-like character directly before or after a kanji numeral is
// accepted, so such a zero can open a number as well as continue it.
bool IsKanjiNumeralAt(const UniString& text, std::int32_t i) {
  const std::uint32_t cp = text.CodePointAt(i);
  if (!IsZeroLike(cp)) return IsKanjiNumeral(cp);
  const auto length = static_cast<std::int32_t>(text.GetCharLength());
  if (i > 0 && IsKanjiNumeral(text.CodePointAt(i - 1))) return true;
  if (i + 1 < length && IsKanjiNumeral(text.CodePointAt(i + 1))) return true;
  return IsKanjiNumeral(cp);
}

Rule* ExtractKanjiNumber::CloneInto(void* storage) const {
  // The copy is built in memory the caller provides, which must be large enough for this type;
  // null storage gives null and constructs nothing.
  return storage != nullptr ? new (storage) ExtractKanjiNumber(*this) : nullptr;
}

bool ExtractKanjiNumber::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  // The result is ignored because leading spaces are optional; the position is read only
  // afterwards, so the match starts behind them.
  SkipSpaces().Parse(context);
  const std::int32_t p = context.GetPosition();
  const std::int32_t length = InputLength(context);
  std::int32_t end = p;
  if (p >= 0) {
    // In single-kanji mode the scan may take one character: with p = 3 and length 10 the limit is
    // 4 instead of 10. At or past the end of the text the loop does not run and `end` stays at p.
    const std::int32_t limit = m_kbSingleKanji && p < length ? p + 1 : length;
    while (end < limit && IsKanjiNumeralAt(*context.GetText(), end)) ++end;
  }
  // Reached with `end` unchanged for a negative position, at the end of the text and when the
  // first character is no numeral.
  if (end == p) return FailOneFurther(context);
  // A run from p = 3 to end = 6 is taken as a span of 3 characters, with both counts left at 0
  // whatever its length.
  return TakeMatch(context, p, 0, 0, p, end - p, end);
}

void ExtractKanjiNumber::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

ExtractKanaKanjiOrderingSymbol::ExtractKanaKanjiOrderingSymbol(ZBRL::Allocator* allocator,
                                                               bool skipSpaces)
    : Rule(NextId()),
      m_bSkipSpaces(skipSpaces),
      m_iroha(BuildString(allocator, kIroha)),
      m_stems(BuildString(allocator, kStems)),
      m_shortIroha(BuildString(allocator, kShortIroha)),
      m_extra(BuildString(allocator, kExtra)) {}

// The copy keeps the source's id, where the other constructor draws a new one, so a clone made by
// CloneInto carries the same id as its original. Each string is copied with the allocator of the
// string it comes from.
ExtractKanaKanjiOrderingSymbol::ExtractKanaKanjiOrderingSymbol(
    const ExtractKanaKanjiOrderingSymbol& other)
    : Rule(other.GetId()),
      m_bSkipSpaces(other.m_bSkipSpaces),
      m_iroha(other.m_iroha.GetAllocator(), other.m_iroha),
      m_stems(other.m_stems.GetAllocator(), other.m_stems),
      m_shortIroha(other.m_shortIroha.GetAllocator(), other.m_shortIroha),
      m_extra(other.m_extra.GetAllocator(), other.m_extra) {}

Rule* ExtractKanaKanjiOrderingSymbol::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractKanaKanjiOrderingSymbol(*this) : nullptr;
}

bool ExtractKanaKanjiOrderingSymbol::Parse(MatchContext& context) const {
  // With no character left the failed flag is set directly, without a FailAt position.
  if (context.HasFailed() || context.GetPosition() >= InputLength(context)) {
    context.SetFailed(true);
    return false;
  }
  if (m_bSkipSpaces) {
    SkipSpaces().Parse(context);
    // Skipping can use up the rest of the text, so the end is tested again before a character is
    // read.
    if (context.GetPosition() >= InputLength(context)) {
      context.SetFailed(true);
      return false;
    }
  }
  if (context.GetPosition() < 0) return FailOneFurther(context);
  const std::uint32_t c = CharAtPosition(context);
  // The lists must be tried before IsKana, since the iroha katakana are kana too and would
  // otherwise be taken uncounted. So イ is consumed and counted, while ン, which is in none of the
  // lists, is consumed by the next test without being counted.
  if (m_iroha.FindChar(c, 0) >= 0 || m_stems.FindChar(c, 0) >= 0 ||
      m_shortIroha.FindChar(c, 0) >= 0) {
    return Take(context, true);
  }
  if (IsKana(c)) return Take(context, false);
  if (m_extra.FindChar(c, 0) >= 0) return Take(context, true);
  return FailOneFurther(context);
}

void ExtractKanaKanjiOrderingSymbol::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

Rule* ExtractKanaSymbol::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractKanaSymbol(*this) : nullptr;
}

bool ExtractKanaSymbol::Parse(MatchContext& context) const {
  const std::int32_t p = context.GetPosition();
  // Spaces are not skipped here, and one kana is taken per call, uncounted. Any other case,
  // including a context that had already failed, leaves the failed flag set.
  if (!context.HasFailed() && p >= 0 && p < InputLength(context) &&
      IsKana(CharAtPosition(context))) {
    return Take(context, false);
  }
  context.SetFailed(true);
  return false;
}

void ExtractKanaSymbol::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

Rule* ExtractHyphen::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractHyphen(*this) : nullptr;
}

bool ExtractHyphen::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  SkipSpaces().Parse(context);
  const std::int32_t p = context.GetPosition();
  if (p >= 0 && p < InputLength(context)) {
    const std::uint32_t c = CharAtPosition(context);
    for (std::uint32_t hyphen : HyphenCharacters) {
      // A hyphen adds to the item and character counts, unlike a kana or a kanji number.
      if (c == hyphen) return Take(context, true);
    }
  }
  return FailOneFurther(context);
}

void ExtractHyphen::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

const std::array<UniString, kFloorDescrWordCount>& FloorDescrWordList() {
  // Built once on first use and kept for the life of the program, so pointers to its data stay
  // valid. Longer spellings stand before their own prefixes, as FLR. before FLR before FL; keep
  // that order when adding a word.
  static const std::array<UniString, kFloorDescrWordCount> list = {
      Word(u"FLOOR"), Word(u"ROOM"), Word(u"FLR."), Word(u"FLR"), Word(u"RM."),
      Word(u"FL."),   Word(u"FL"),   Word(u"RM"),   Word(u"F."),  Word(u"F"),
      Word(u"/F"),    Word(u"\uFF26"), Word(u"\u968E"), UniString()};
  return list;
}

ExtractGeoDirection::ExtractGeoDirection(ZBRL::Allocator* allocator, bool optional)
    : Rule(NextId()), m_allocator(allocator), m_bOptional(optional) {
  m_words = RuleHandle::ConstructFromRule(
      allocator, ExtractWordFromList(allocator, GeoDirectionWords().data(), 0, false));
}

Rule* ExtractGeoDirection::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractGeoDirection(m_allocator, *this) : nullptr;
}

bool ExtractGeoDirection::Parse(MatchContext& context) const {
  // A context that has already failed gives false even when the direction is optional.
  if (context.HasFailed()) return false;
  if (!m_bOptional) return m_words.node->Parse(context);
  // The snapshot is taken before the word list runs, so a failed attempt can be undone completely:
  // with no direction at position 5, the context is back at 5, not failed, and the rule succeeds.
  const MatchContext s(context.GetAllocator(), context);
  if (!m_words.node->Parse(context)) context.Assign(s);
  return true;
}

void ExtractGeoDirection::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

ExtractFloorDescr::ExtractFloorDescr(ZBRL::Allocator* allocator)
    : Rule(NextId()), m_allocator(allocator) {
  m_words = RuleHandle::ConstructFromRule(
      allocator, ExtractWordFromList(allocator, FloorDescrWordList().data(), 0, false));
}

Rule* ExtractFloorDescr::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractFloorDescr(m_allocator, *this) : nullptr;
}

bool ExtractFloorDescr::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  SkipSpaces().Parse(context);
  // Taken after the spaces are skipped, so restoring it returns to the first character behind them
  // and the letter test looks there.
  const MatchContext s(context.GetAllocator(), context);
  if (m_words.node->Parse(context)) return true;
  // Restoring also clears the failure left by the word list, so the single-letter alternative
  // starts from a usable context.
  if (context.HasFailed()) context.Assign(s);
  const std::int32_t p = context.GetPosition();
  const std::int32_t length = InputLength(context);
  // The letter must have no Latin letter on either side; the text's edges count as boundaries. In
  // "3B" the B is taken, in "AB" neither letter is.
  if (p >= 0 && p < length && IsLatinLetter(context.CodePointAt(p)) &&
      (p == 0 || !IsLatinLetter(context.CodePointAt(p - 1))) &&
      (p + 1 >= length || !IsLatinLetter(context.CodePointAt(p + 1)))) {
    return Take(context, true);
  }
  return FailOneFurther(context);
}

void ExtractFloorDescr::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

// --- Start shapes ----------------------------------------------------------
//
// Each follows its Parse above at a position before the text's end whose
// unit is outside the given start units.

namespace {

bool IsKanaTest(std::uint32_t cp) { return IsKana(cp); }
// A kanji numeral, or a zero-like character (which counts beside one).
bool IsKanjiNumberStartTest(std::uint32_t cp) { return IsKanjiNumeral(cp) || IsZeroLike(cp); }
// Reads the same list as ExtractHyphen::Parse, so a hyphen added there is also covered by the
// start shape.
bool IsHyphenTest(std::uint32_t cp) {
  for (std::uint32_t hyphen : HyphenCharacters) {
    if (cp == hyphen) return true;
  }
  return false;
}

// Shared by both kana rules and built on first use; callers that extend the set must work on a
// copy.
const UnitSet& KanaUnits() {
  static const UnitSet set = UnitSet::FromCodePointTest(IsKanaTest);
  return set;
}

UnitSet UnitsOf(const UniString& s) {
  return UnitSet::FromUnits(std::vector<char16_t>(s.GetUnits(), s.GetUnits() + s.GetUnitLength()));
}

}  // namespace

void ExtractKanjiNumber::DescribeStart(StartShape& shape, StartAnalysis&) const {
  static const UnitSet units = UnitSet::FromCodePointTest(IsKanjiNumberStartTest);
  // The set is wider than what Parse accepts, because a zero-like character may still be rejected
  // for lack of a numeral beside it. The second argument is true in the rules whose Parse skips
  // leading spaces.
  shape = StartShape::Failing(units, true);
}

void ExtractKanaKanjiOrderingSymbol::DescribeStart(StartShape& shape, StartAnalysis&) const {
  // Copied because the rule's own characters are added below. Every list tried in Parse must be
  // added here too, or a text starting with one of its characters would be described as failing.
  UnitSet units = KanaUnits();
  units.AddSet(UnitsOf(m_iroha));
  units.AddSet(UnitsOf(m_stems));
  units.AddSet(UnitsOf(m_shortIroha));
  units.AddSet(UnitsOf(m_extra));
  shape = StartShape::Failing(units, m_bSkipSpaces);
}

void ExtractKanaSymbol::DescribeStart(StartShape& shape, StartAnalysis&) const {
  shape = StartShape::Failing(KanaUnits(), false);
}

void ExtractHyphen::DescribeStart(StartShape& shape, StartAnalysis&) const {
  static const UnitSet units = UnitSet::FromCodePointTest(IsHyphenTest);
  shape = StartShape::Failing(units, true);
}

void ExtractGeoDirection::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  const StartShape& words = analysis.Describe(*m_words.node);
  // Unless the word list is known to fail outside its start units, nothing can be concluded, and
  // `shape` is left as the caller passed it.
  if (words.outcome != StartOutcome::kFails) return;
  shape = words;
  // An optional direction gives the state back when none is there.
  if (m_bOptional) shape.outcome = StartOutcome::kEmpty;
}

void ExtractFloorDescr::DescribeStart(StartShape& shape, StartAnalysis& analysis) const {
  // The listed words, else one Latin letter standing alone.
  static const UnitSet letters = UnitSet::FromCodePointTest(
      [](std::uint32_t cp) { return IsLatinLetter(cp); });
  const StartShape& words = analysis.Describe(*m_words.node);
  if (words.outcome != StartOutcome::kFails) return;
  shape = words;
  // Parse falls back to a lone letter when no word matches, so letters that start no listed word
  // must be in the set as well.
  shape.units.AddSet(letters);
  // Parse skips spaces before it tries the words, so white space is a possible start; without it a
  // text such as " FL" would be described as failing.
  shape.units.AddSet(UnitSet::WhiteSpace());
}

}  // namespace QV
