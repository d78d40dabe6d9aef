// Fuzzes the parser's token store: the input becomes up to 19 texts of
// 16-bit units (lone surrogates included), which are cut into tokens; then
// the plausibility test, the word units, every span's assembled texts,
// joined entries and dictionary answers, segments over every span with their
// unit operations, and the text search run over them. Nothing may crash,
// leak or read out of bounds, and the work stays bounded by the 50 tokens a
// plausible input holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "parse/TextSegment.h"
#include "parse/TokenRange.h"
#include "parse/Tokenizer.h"

namespace {

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool More() const { return at < size; }
  std::uint8_t Byte() { return at < size ? data[at++] : 0; }
  std::u16string Text() {
    const std::size_t n = Byte() % 40;
    std::u16string s;
    for (std::size_t i = 0; i < n && More(); ++i) {
      const std::uint8_t kind = Byte();
      // Mostly ASCII, sometimes any unit (surrogates, wide spaces, signs).
      const char16_t u = kind < 200 ? static_cast<char16_t>(0x20 + kind % 0x5F)
                                    : static_cast<char16_t>(Byte() << 8 | Byte());
      if (u != 0) s.push_back(u);
    }
    return s;
  }
};

QV::UniString ToText(const std::u16string& s) {
  return QV::UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in{data, size};
  QV::Tokenizer t(nullptr, in.Byte());
  t.ApplyDelimiterKind(in.Byte() % 8);
  std::vector<std::u16string> texts;
  for (int i = 0; i < 19 && in.More(); ++i) {
    texts.push_back(in.Text());
    QV::OriginRecord origin;
    t.AddText(ToText(texts.back()), 1u << (i % 16), static_cast<std::uint64_t>(i + 1), origin, 0);
  }
  const bool plausible = t.IsPlausibleInput();
  const std::uint64_t n = t.GetTokenCount();
  if (!plausible || n > QV::Tokenizer::kInitialTokenCapacity) return 0;

  static const QV::ElementHintMask kClasses[] = {0, QV::R_ORG, QV::D_ST, QV::D_NR};
  for (std::uint64_t s = 0; s <= n; ++s) {
    for (std::uint64_t c = 0; s + c <= n + 1; ++c) {
      for (QV::ElementHintMask h : kClasses) t.AssembleText(s, c, h);
      if (c > 0) {
        t.GetJoinedEntry(s, c - 1);
        t.GetWordInfo(s, c - 1);
        t.GetSpanAttribute(QV::SPAN_KEYWORD_TABLE_9, s, c - 1);
        t.GetSpanAttribute(QV::SPAN_KEYWORD_TABLE_16, s, c - 1);
      }
      QV::TokenRange r = QV::TokenRange::ConstructSpan(t, s, c);
      QV::TextSegment seg = QV::TextSegment::ConstructFromRange(r);
      seg.GetFirstUnitToken();
      seg.GetLastUnitToken();
      seg.GetTokenAt(-1, true);
      seg.GetWordInfoAt(0, seg.GetUnitCount());
      QV::TextSegment copy(seg);
      copy.DropFrontUnits(1);
      copy.ExtendBackUnits(1);
      copy.ExtendFrontUnits(1);
      copy = seg;
      QV::TextSegment sub = QV::TextSegment::ConstructSub(seg, 1, 1);
      seg.Subtract(sub);
      r.GetOriginRunTail();
      r.FindAnyLexiconClass(false);
    }
    t.ComputeUnitAttributes(s);
  }
  if (!texts.empty()) {
    QV::TokenRange whole = QV::TokenRange::ConstructWhole(t);
    whole.MatchesText(ToText(texts[in.Byte() % texts.size()]));
  }
  return 0;
}
