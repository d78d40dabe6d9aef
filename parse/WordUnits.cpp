// Word units and joined token entries of the token store.
#include <algorithm>
#include <new>
#include <string_view>

#include "parse/Tokenizer.h"
#include "parse/grammars/OrdinalSuffixWords.h"

namespace QV {

namespace {

// Separators that keep two tokens in separate units; the vertical bar, a
// field delimiter of the hosts, parts words as a blank does.
constexpr std::u16string_view kUnitSeparators = u" .,;:+_!?$*()|";

bool HoldsUnitSeparator(const UniString& s) {
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
    if (kUnitSeparators.find(s.GetUnits()[i]) != std::u16string_view::npos) return true;
  }
  return false;
}

// The number sign written with a letter, "N°" or "Nº" (either case): the
// tokenizer cuts it into the letter and the sign, but it is one word, as
// "#" and "№" are; so "N°12" is a sign and a number (two units), as "#12" is.
bool IsLetterNumberSign(const TokenEntry& letter, const TokenEntry& sign) {
  if (!letter.matchText.EqualsAscii("N") || sign.text.GetUnitLength() != 1) return false;
  const char16_t c = sign.text.GetUnits()[0];
  return c == u'\u00B0' || c == u'\u00BA';
}

}  // namespace

void Tokenizer::BuildWordUnits(std::uint64_t firstNew) {
  if (firstNew > m_tokenCount) return;
  std::uint64_t unit = firstNew == 0 ? 0 : m_tokenToUnit[firstNew - 1] + 1;
  m_tokenToUnit.resize(firstNew);
  m_unitToToken.resize(unit);
  std::uint64_t unitStart = firstNew;
  for (std::uint64_t a = firstNew; a < m_tokenCount; ++a) {
    bool joined = false;
    if (a + 1 < m_tokenCount) {
      const TokenEntry& t = m_tokens[a];
      const TokenEntry& next = m_tokens[a + 1];
      const UniString& s = t.normalizedTrailingSeparators;
      const bool hyphen = s.GetUnitLength() == 1 && s.GetUnits()[0] == u'-';
      if (s.IsEmpty() && IsLetterNumberSign(t, next)) {
        joined = true;
      } else if (s.IsEmpty() || hyphen) {
        if (t.hasDigits && next.hasLetters) {
          joined = IsOrdinalSuffixWord(next.matchText, m_countryIndex, 0) ||
                   next.matchText.GetCharLength() <= 2;
        } else if (t.hasLetters && next.hasDigits) {
          joined = t.matchText.GetCharLength() <= 2;
        } else {
          joined = hyphen;
        }
      } else {
        joined = !HoldsUnitSeparator(s);
      }
    }
    if (joined) m_joinedUnits = true;
    m_tokenToUnit.push_back(unit);
    if (!joined) {
      m_unitToToken.emplace_back(unitStart, a);
      unitStart = a + 1;
      ++unit;
    }
  }
  m_wordUnitCount = m_tokenCount == 0 ? 0 : m_tokenToUnit.back() + 1;
}

void Tokenizer::FillJoinedEntry(JoinedTokenEntry& joined, std::uint64_t start,
                                std::uint64_t extra) const {
  const TokenEntry& first = m_tokens[start];
  const TokenEntry& last = m_tokens[start + extra];
  joined.text = first.text;
  joined.matchText = first.matchText;
  joined.lookupText = first.lookupText;
  joined.hasDigits = first.hasDigits;
  joined.hasLetters = first.hasLetters;
  joined.hasOthers = first.hasOthers;
  for (std::uint64_t k = start + 1; k <= start + extra; ++k) {
    const TokenEntry& before = m_tokens[k - 1];
    const TokenEntry& t = m_tokens[k];
    joined.text.Append(before.trailingSeparators);
    joined.matchText.Append(before.normalizedTrailingSeparators);
    joined.text.Append(t.text);
    joined.matchText.Append(t.matchText);
    joined.lookupText.Append(t.lookupText);
    joined.hasDigits |= t.hasDigits;
    joined.hasLetters |= t.hasLetters;
    joined.hasOthers |= t.hasOthers;
  }
  joined.trailingSeparators = last.trailingSeparators;
  joined.normalizedTrailingSeparators = last.normalizedTrailingSeparators;
  joined.leadingSeparators = first.leadingSeparators;
  joined.normalizedLeadingSeparators = first.normalizedLeadingSeparators;
  joined.originFlags = first.originFlags;
  joined.originReference = first.originReference;
  joined.originKind = first.originKind;
  joined.originRecord = first.originRecord;
  joined.positionInText = 0;
  joined.DeriveClassBytes();
  joined.extraTokens = extra;
}

void Tokenizer::RefreshJoinedEntriesOver(std::uint64_t i) {
  // Every built join of tokens start .. start + extra with start <= i <=
  // start + extra, rebuilt where it stands so that references to it stay
  // valid.
  const std::uint64_t starts = std::min<std::uint64_t>(m_joinedEntryCache.size(), i + 1);
  for (std::uint64_t start = 0; start < starts; ++start) {
    auto& list = m_joinedEntryCache[start];
    for (std::uint64_t extra = i - start; extra < list.size(); ++extra) {
      if (list[extra] != nullptr) FillJoinedEntry(*list[extra], start, extra);
    }
  }
}

const TokenEntry& Tokenizer::BuildJoinedEntry(std::uint64_t start, std::uint64_t extra) {
  if (start >= m_tokenCount || extra >= m_tokenCount - start) return EmptyTokenEntry();
  if (extra == 0) return m_tokens[start];
  if (m_joinedEntryCache.size() < m_tokenCount) m_joinedEntryCache.resize(m_tokenCount);
  // Slot `extra` of the start's list holds its entry once it is built.
  auto& list = m_joinedEntryCache[start];
  if (extra < list.size() && list[extra] != nullptr) return *list[extra];

  std::unique_ptr<JoinedTokenEntry> joined;
  if (!m_spareJoinedEntries.empty()) {
    joined = std::move(m_spareJoinedEntries.back());
    m_spareJoinedEntries.pop_back();
  } else {
    joined = std::make_unique<JoinedTokenEntry>(m_allocator);
  }
  FillJoinedEntry(*joined, start, extra);
  if (list.size() <= extra) list.resize(extra + 1);
  list[extra] = std::move(joined);
  return *list[extra];
}

void Tokenizer::ClearJoinedEntries() {
  // The same order as ClearRows: rows from the last, each from its last
  // entry. An entry's texts are given back as its destruction would; the
  // emptied entry stays for a later build (up to a bound, the rest freed).
  constexpr std::size_t kSpareLimit = 256;
  for (std::uint64_t r = m_joinedEntryCache.size(); r-- > 0;) {
    std::vector<std::unique_ptr<JoinedTokenEntry>>& row = m_joinedEntryCache[r];
    for (std::size_t e = row.size(); e-- > 0;) {
      std::unique_ptr<JoinedTokenEntry>& entry = row[e];
      if (entry == nullptr || m_spareJoinedEntries.size() >= kSpareLimit) continue;
      JoinedTokenEntry* kept = entry.get();
      kept->~JoinedTokenEntry();
      new (kept) JoinedTokenEntry(m_allocator);
      try {
        m_spareJoinedEntries.push_back(std::move(entry));
      } catch (...) {
        // Out of memory: the entry is freed with its row below.
      }
    }
  }
  m_joinedEntryCache.ClearRows();
}

void Tokenizer::ClearCutUnitMaps() {
  constexpr std::size_t kSpareLimit = 32;
  for (std::size_t c = m_cutUnitMaps.size(); c-- > 0;) {
    std::shared_ptr<CutUnitMaps>& maps = m_cutUnitMaps[c].maps;
    if (maps.use_count() != 1 || m_spareCutUnitMaps.size() >= kSpareLimit) continue;
    try {
      m_spareCutUnitMaps.push_back(std::move(maps));
    } catch (...) {
      // Out of memory: the maps are freed with the list below.
    }
  }
  m_cutUnitMaps.clear();
}

std::shared_ptr<const CutUnitMaps> Tokenizer::GetCutUnitMaps(bool cutStartSet,
                                                             std::uint64_t cutStart,
                                                             bool cutEndSet, std::uint64_t cutEnd) {
  for (const CutMapsEntry& c : m_cutUnitMaps) {
    if (c.cutStartSet == cutStartSet && c.cutEndSet == cutEndSet &&
        (!cutStartSet || c.cutStart == cutStart) && (!cutEndSet || c.cutEnd == cutEnd) &&
        c.tokenCount == m_tokenCount) {
      return c.maps;
    }
  }
  std::shared_ptr<CutUnitMaps> maps;
  if (!m_spareCutUnitMaps.empty()) {
    maps = std::move(m_spareCutUnitMaps.back());
    m_spareCutUnitMaps.pop_back();
    maps->unitToToken.clear();
    maps->tokenToUnit.clear();
  } else {
    maps = std::make_shared<CutUnitMaps>();
  }
  const std::uint64_t n = std::min<std::uint64_t>(m_tokenCount, m_tokenToUnit.size());
  maps->tokenToUnit.reserve(n);
  std::uint64_t shift = 0;
  for (std::uint64_t i = 0; i < n; ++i) {
    if ((cutStartSet && i == cutStart) || (cutEndSet && i == cutEnd)) ++shift;
    const std::uint64_t own = m_tokenToUnit[i] + shift;
    if (maps->unitToToken.size() <= own) maps->unitToToken.push_back(m_unitToToken[m_tokenToUnit[i]]);
    maps->tokenToUnit.push_back(own);
  }
  // A cut at token t (0 < t < n) ends the unit before it at t - 1 and starts
  // the one after it at t.
  auto split = [&](std::uint64_t t) {
    if (t == 0 || t >= n) return;
    maps->unitToToken[maps->tokenToUnit[t - 1]].second = t - 1;
    maps->unitToToken[maps->tokenToUnit[t]].first = t;
  };
  if (cutStartSet) split(cutStart);
  if (cutEndSet) split(cutEnd);
  m_cutUnitMaps.push_back({cutStartSet, cutEndSet, cutStart, cutEnd, m_tokenCount, maps});
  return maps;
}

}  // namespace QV
