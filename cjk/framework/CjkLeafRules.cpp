// The CJK leaf rules.

#include "cjk/framework/CjkLeafRules.h"

#include <new>

#include "cjk/framework/MatchContext.h"
#include "cjk/framework/SkipSpaces.h"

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
  return UniString::ConstructFromUnitsCountedWithAllocator(allocator, units, N - 1);
}

bool IsZeroLike(std::uint32_t cp) {
  return cp == 0x0030 || cp == 0x004F || cp == 0x25CB || cp == 0x3007 || cp == 0x4E38 ||
         cp == 0x96F6;
}

std::int32_t InputLength(const MatchContext& context) {
  return static_cast<std::int32_t>(context.GetText()->GetCharLength());
}

// The character at the position, or 0 outside the text.
std::uint32_t CharAtPosition(const MatchContext& context) {
  const std::int32_t p = context.GetPosition();
  return p >= 0 && p < InputLength(context) ? context.GetText()->CodePointAt(p) : 0u;
}

bool FailOneFurther(MatchContext& context) {
  context.SetPosition(context.GetPosition() + 1);
  context.SetFailed(true);
  return false;
}

// Takes the `count` characters at the position; `counted` adds one item and
// one matched character.
bool Take(MatchContext& context, std::int32_t count, bool counted) {
  const std::int32_t p = context.GetPosition();
  context.NoteMatchStart(p);
  if (counted) {
    context.CountMatchedItem();
    context.AddMatchedLength(1);
  }
  context.AppendMatchedText(UniString::ConstructSubstring(*context.GetText(), p, count));
  context.SetPosition(p + count);
  context.SetMatchEnd(p + count);
  return true;
}

}  // namespace

bool IsKana(std::uint32_t cp) {
  return (cp >= 0x3041 && cp <= 0x309F) || (cp >= 0x30A1 && cp <= 0x30FF) ||
         (cp >= 0xFF66 && cp <= 0xFF9F);
}

bool IsKanjiNumeral(std::uint32_t cp) {
  switch (cp) {
    case 0x3007: case 0xFF10: case 0x4E00: case 0x4E8C: case 0x4E09: case 0x56DB: case 0x4E94:
    case 0x516D: case 0x4E03: case 0x516B: case 0x4E5D: case 0x5341: case 0x767E: case 0x5343:
      return true;
    default:
      return false;
  }
}

bool IsKanjiNumeralAt(const UniString& text, std::int32_t i) {
  const std::uint32_t cp = text.CodePointAt(i);
  if (!IsZeroLike(cp)) return IsKanjiNumeral(cp);
  const auto length = static_cast<std::int32_t>(text.GetCharLength());
  if (i > 0 && IsKanjiNumeral(text.CodePointAt(i - 1))) return true;
  if (i + 1 < length && IsKanjiNumeral(text.CodePointAt(i + 1))) return true;
  return IsKanjiNumeral(cp);
}

Rule* ExtractKanjiNumber::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractKanjiNumber(*this) : nullptr;
}

bool ExtractKanjiNumber::Parse(MatchContext& context) const {
  if (context.HasFailed()) return false;
  SkipSpaces().Parse(context);
  const std::int32_t p = context.GetPosition();
  const std::int32_t length = InputLength(context);
  std::int32_t end = p;
  if (p >= 0) {
    const std::int32_t limit = m_kbSingleKanji && p < length ? p + 1 : length;
    while (end < limit && IsKanjiNumeralAt(*context.GetText(), end)) ++end;
  }
  if (end == p) return FailOneFurther(context);
  const UniString number = UniString::ConstructSubstring(*context.GetText(), p, end - p);
  context.NoteMatchStart(p);
  context.AppendMatchedText(number);
  context.SetPosition(end);
  context.SetMatchEnd(end);
  return true;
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
  if (context.HasFailed() || context.GetPosition() >= InputLength(context)) {
    context.SetFailed(true);
    return false;
  }
  if (m_bSkipSpaces) {
    SkipSpaces().Parse(context);
    if (context.GetPosition() >= InputLength(context)) {
      context.SetFailed(true);
      return false;
    }
  }
  if (context.GetPosition() < 0) return FailOneFurther(context);
  const std::uint32_t c = CharAtPosition(context);
  if (m_iroha.FindChar(c, 0) >= 0 || m_stems.FindChar(c, 0) >= 0 ||
      m_shortIroha.FindChar(c, 0) >= 0) {
    return Take(context, 1, true);
  }
  if (IsKana(c)) return Take(context, 1, false);
  if (m_extra.FindChar(c, 0) >= 0) return Take(context, 1, true);
  return FailOneFurther(context);
}

void ExtractKanaKanjiOrderingSymbol::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

Rule* ExtractKanaSymbol::CloneInto(void* storage) const {
  return storage != nullptr ? new (storage) ExtractKanaSymbol(*this) : nullptr;
}

bool ExtractKanaSymbol::Parse(MatchContext& context) const {
  const std::int32_t p = context.GetPosition();
  if (!context.HasFailed() && p >= 0 && p < InputLength(context) &&
      IsKana(CharAtPosition(context))) {
    return Take(context, 1, false);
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
      if (c == hyphen) return Take(context, 1, true);
    }
  }
  return FailOneFurther(context);
}

void ExtractHyphen::Accept(RuleVisitor& visitor) const { visitor.Visit(*this); }

}  // namespace QV
