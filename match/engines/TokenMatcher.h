// TokenMatcher: compares standardised word sequences of one unit width for
// the matching library. It owns two comparers, created on first use: engine
// A for CompareSequences and CompareWithAlternatives, engine B (the detailed
// kind, with the Canadian street-word identities) for
// CompareSequencesDetailed. After a comparison the caller may ask for the
// result record of either engine.
//
//     TokenMatcherOf<WordStandardizer> matcher(allocator, Country::kDEU, 1);
//     MatchStatus status;
//     std::int32_t score = matcher.CompareSequences(input, reference, status, true);
//     if (score < 0) ... status.matchingStatus / status.tokenListStatus ...
//
// The comparisons catch QV_MatchingException and QV_TokenListException:
// they return -1 with the status in the caller's MatchStatus (and, for the
// sequence comparisons, in the engine's own status after resetting it).
// Every other exception, allocation failures included, passes through. A
// matcher belongs to one thread at a time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>

#include "base/Allocator.h"
#include "match/compare/ContainmentScores.h"
#include "match/compare/CountryLanguages.h"
#include "match/compare/MatchResult.h"
#include "match/compare/MatchingExceptions.h"
#include "match/compare/TokenListComparer.h"
#include "match/engines/CompareEngineA.h"
#include "match/engines/CompareEngineB.h"
#include "match/engines/ResultClassification.h"
#include "match/phonetic/BigramSimilarity.h"
#include "match/standardise/WordStandardizer.h"
#include "text/UniString.h"

namespace QV {

template <typename Standardizer>
class TokenMatcherOf {
 public:
  TokenMatcherOf(ZBRL::Allocator* allocator, std::int32_t country, std::int32_t mode)
      : m_pAllocator(allocator),
        m_i32Country(country),
        m_i32Mode(mode),
        m_pEngineBAllocator(allocator),
        m_pEngineAAllocator(allocator) {}

  ~TokenMatcherOf() {
    Drop(m_pEngineAAllocator, m_pEngineA);
    Drop(m_pEngineBAllocator, m_pEngineB);
  }

  TokenMatcherOf(const TokenMatcherOf&) = delete;
  TokenMatcherOf& operator=(const TokenMatcherOf&) = delete;

  // Score 0..1,000,000 of two sequences on engine A (the one with more
  // positions goes first); lowered by 200,000 (not below 0) unless `raw`;
  // -1 after a caught failure.
  std::int32_t CompareSequences(Standardizer& first, Standardizer& second, MatchStatus& status,
                                bool raw) {
    TokenListComparer& engine = EngineA();
    status.Clear();
    return Guarded(engine, status, raw, [&]() {
      CheckUsable(first, second);
      engine.m_i32Mode = m_i32Mode;
      const bool weighted = first.m_bStandardize != 0 && second.m_bStandardize != 0;
      if (static_cast<std::uint32_t>(first.PositionCount()) <
          static_cast<std::uint32_t>(second.PositionCount())) {
        return engine.ScoreSequence(second, first, true, weighted);
      }
      return engine.ScoreSequence(first, second, false, weighted);
    });
  }

  // The same on engine B with the detailed kind of comparison. The 8-bit
  // matcher first compares two street names by their letter pairs and gives
  // 0 at once when they are too unlike.
  std::int32_t CompareSequencesDetailed(Standardizer& first, Standardizer& second,
                                        MatchStatus& status, bool raw) {
    TokenListComparer& engine = EngineB();
    status.Clear();
    bool refused = false;
    const std::int32_t score = Guarded(engine, status, raw, [&]() {
      CheckUsable(first, second);
      if (StreetNamesTooUnlike(first, second)) {
        refused = true;
        return 0;
      }
      engine.m_i32Mode = m_i32Mode;
      if (static_cast<std::uint32_t>(first.PositionCount()) <
          static_cast<std::uint32_t>(second.PositionCount())) {
        return engine.ScoreSequenceDetailed(second, first, true);
      }
      return engine.ScoreSequenceDetailed(first, second, false);
    });
    if (refused) {
      engine.Reset(0);
      return 0;
    }
    return score;
  }

  // Two words each with a second written form, compared on engine A after
  // standardising both; the plain prefix similarity of the two first forms
  // wins when higher, unless the engine found them (nearly) equal. -1 with
  // the status after a failed standardisation or comparison.
  std::int32_t CompareWithAlternatives(const UniString& firstA, const UniString& firstB,
                                       const UniString& secondA, const UniString& secondB,
                                       MatchStatus& status) {
    TokenListComparer& engine = EngineA();
    status.Clear();
    try {
      const UniString firstPattern = AlternativesPattern(firstA, firstB);
      const UniString secondPattern = AlternativesPattern(secondA, secondB);
      const LanguageGroup languages = GetCountryLanguages(m_i32Country);
      const std::int32_t kindCodes[8] = {0, 0, 8, 0, 0, 0, 0, 0};
      Standardizer first(m_pAllocator);
      Standardizer second(m_pAllocator);
      std::uint32_t positions = 0;
      std::int32_t rc = first.StandardizeWord(firstPattern, positions, m_i32Country, languages, true,
                                              kindCodes, false, 6, false, 0);
      if (rc != 0) throw QV_TokenListException(rc);
      rc = second.StandardizeWord(secondPattern, positions, m_i32Country, languages, true,
                                  kindCodes, true, 6, false, 0);
      if (rc != 0) throw QV_TokenListException(rc);
      const std::int32_t score = second.PositionCount() > first.PositionCount()
                                     ? engine.ScoreSequence(second, first, true, false)
                                     : engine.ScoreSequence(first, second, false, false);
      if (score >= 980000) return score;
      return std::max(score, PrefixSimilarity(firstA, secondA));
    } catch (const QV_MatchingException& e) {
      status.Clear();
      status.matchingStatus = e.GetStatus();
    } catch (const QV_TokenListException& e) {
      status.Clear();
      status.tokenListStatus = e.GetStatus();
    }
    return -1;
  }

  // Fill `result` from engine A or B: cleared first; nothing more when the
  // engine was never created.
  void GetSequenceResult(MatchResult& result) const { FillResult(m_pEngineA, result); }
  void GetDetailedResult(MatchResult& result) const { FillResult(m_pEngineB, result); }

  std::int32_t Country() const { return m_i32Country; }
  std::int32_t Mode() const { return m_i32Mode; }
  const TokenListComparer* EngineAIfMade() const { return m_pEngineA; }
  const TokenListComparer* EngineBIfMade() const { return m_pEngineB; }

 private:
  using Unit = std::remove_cv_t<std::remove_reference_t<decltype(*std::declval<Standardizer>().WorkingText().Items())>>;
  static constexpr bool kByteCopy = sizeof(Unit) == 1;

  TokenListComparer& MakeEngine(ZBRL::Allocator* allocator, TokenListComparer*& slot,
                                bool identityRules) {
    if (slot == nullptr) {
      void* block = ZBRL::Allocate(allocator, sizeof(TokenListComparer));
      slot = new (block) TokenListComparer(m_pAllocator);
      slot->SetUp(m_i32Country, identityRules);
    }
    return *slot;
  }
  TokenListComparer& EngineA() { return MakeEngine(m_pEngineAAllocator, m_pEngineA, false); }
  TokenListComparer& EngineB() { return MakeEngine(m_pEngineBAllocator, m_pEngineB, true); }

  static void Drop(ZBRL::Allocator* allocator, TokenListComparer*& slot) {
    if (slot == nullptr) return;
    slot->~TokenListComparer();
    allocator->Free(slot, sizeof(TokenListComparer));
    slot = nullptr;
  }

  static void CheckUsable(const Standardizer& first, const Standardizer& second) {
    for (const Standardizer* s : {&first, &second}) {
      if (s->PositionCount() == 0 || s->WorkingText().Count() == 0 ||
          s->ResultText(2).Count() == 0) {
        throw QV_MatchingException(1);
      }
    }
  }

  // Runs `compare`, lowering the score unless raw; a caught failure resets
  // the engine, records its status there and in `status`, and gives -1.
  template <typename Compare>
  std::int32_t Guarded(TokenListComparer& engine, MatchStatus& status, bool raw,
                       Compare compare) {
    try {
      const std::int32_t score = compare();
      return raw ? score : std::max(score - 200000, 0);
    } catch (const QV_MatchingException& e) {
      engine.Reset(0);
      engine.m_i32ResultValue1 = e.GetStatus();
      status.matchingStatus = e.GetStatus();
    } catch (const QV_TokenListException& e) {
      engine.Reset(0);
      engine.m_i32ResultValue2 = e.GetStatus();
      status.tokenListStatus = e.GetStatus();
    }
    return -1;
  }

  // Two street names with a street-type word and no numeric number words
  // whose spaced (or abbreviation) texts share too few letter pairs.
  bool StreetNamesTooUnlike(const Standardizer& first, const Standardizer& second) const {
    if constexpr (!kByteCopy) {
      return false;
    } else {
      auto Qualifies = [](const Standardizer& s) {
        return (s.m_ui32NumberWords == 0 || s.m_ui32NumberFormClasses == 2) &&
               s.m_i32FirstStreetType >= 0;
      };
      if (!Qualifies(first) || !Qualifies(second)) return false;
      const int k = first.m_bSeenKind3 && second.m_bSeenKind3 ? 4 : 1;
      const auto& a = first.ResultText(k);
      const auto& b = second.ResultText(k);
      static const std::uint8_t kEmpty[1] = {0};
      const std::uint32_t similarity =
          BigramSimilarity(a.Count() != 0 ? a.Items() : kEmpty, b.Count() != 0 ? b.Items() : kEmpty,
                           static_cast<std::uint32_t>(a.Count()),
                           static_cast<std::uint32_t>(b.Count()), false);
      return similarity <= 399999;
    }
  }

  // "__" word, then "^^" second form "__" when the second form is given and
  // differs, else "^^__".
  UniString AlternativesPattern(const UniString& word, const UniString& second) const {
    std::u16string units = u"__";
    units.append(word.GetUnits(), word.GetUnitLength());
    const bool differs =
        second.GetUnitLength() != 0 &&
        !(second.GetUnitLength() == word.GetUnitLength() &&
          std::equal(word.GetUnits(), word.GetUnits() + word.GetUnitLength(), second.GetUnits()));
    units += u"^^";
    if (differs) units.append(second.GetUnits(), second.GetUnitLength());
    units += u"__";
    return UniString::ConstructFromUnitsCountedWithAllocator(
        m_pAllocator, units.data(), static_cast<std::uint32_t>(units.size()));
  }

  std::int32_t PrefixSimilarity(const UniString& a, const UniString& b) const {
    if constexpr (sizeof(Unit) == 1) return CompareStrings8(m_pAllocator, a, b, m_i32Mode, true);
    else if constexpr (sizeof(Unit) == 2) return CompareStrings16(m_pAllocator, a, b, m_i32Mode, true);
    else return CompareStrings32(m_pAllocator, a, b, m_i32Mode, true);
  }

  static void FillResult(const TokenListComparer* engine, MatchResult& result) {
    ClearMatchResult(result);
    if (engine == nullptr) return;
    result.resultMatchingStatus = engine->m_i32ResultValue1;
    result.resultTokenListStatus = engine->m_i32ResultValue2;
    result.resultOverflow = engine->m_bTruncated;
    engine->ExportResult(result);
    ClassifyMatchResult(*engine, result);
  }

  ZBRL::Allocator* m_pAllocator;
  std::int32_t m_i32Country;
  std::int32_t m_i32Mode;
  ZBRL::Allocator* m_pEngineBAllocator;
  TokenListComparer* m_pEngineB = nullptr;
  ZBRL::Allocator* m_pEngineAAllocator;
  TokenListComparer* m_pEngineA = nullptr;
};

using TokenMatcher = TokenMatcherOf<WordStandardizer>;
using TokenMatcher16 = TokenMatcherOf<WordStandardizer16>;
using TokenMatcher32 = TokenMatcherOf<WordStandardizer32>;

}  // namespace QV
