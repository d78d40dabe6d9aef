// The scope keys of the reference search (postal codes, locality ids, post
// boxes) and the choice of the search words tried under each of them.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// Characters of a synonym form before its "~S".
constexpr std::int32_t kSynonymPrefix = 19;

bool IsPercentFrom(const UniString& text, std::int32_t from) {
  const std::int32_t p = text.FindChar(u'%', from);
  return p >= from;
}

}  // namespace

UniString CountryProcessor::SynonymForm(const UniString& text) const {
  UniString s = UniString::ConstructFirstChars(text, kSynonymPrefix);
  s.AppendAscii("~S");
  return s;
}

bool CountryProcessor::TryTokenText(ProcessorToken& token, const UniString& text,
                                    const UniString& scopeKey, std::uint32_t scopeId,
                                    std::uint32_t scopeCount, std::int32_t listKind,
                                    bool needLong, bool alternate) {
  // The token carries the tried text only for the call.
  UniString kept(m_pAllocator, token.m_usText);
  token.m_usText.AssignOrClear(text);
  const bool found = AddKeyGroup(token, scopeKey, scopeId, scopeCount, listKind,
                                 m_eCountry == Country::kJPN, needLong, alternate);
  token.m_usText.AssignOrClear(kept);
  return found;
}

void CountryProcessor::AddTermGroup(ProcessorToken& token, const UniString& scopeKey,
                                    std::uint32_t scopeId, std::uint32_t scopeCount,
                                    std::int32_t kind, bool& first, bool& found, bool needLong) {
  const UniString& text = token.m_usText;
  if (needLong && text.GetCharLength() <= 4) return;
  if (m_bHalveLimits != 0) {
    UniString word(m_pAllocator, text);
    if (text.GetCharLength() == 1 || IsElementKeyword(word, m_eCountry, 1, false)) return;
  }
  if (m_usedTokenMask.WordCount() != 0) {
    bool anySet = false;
    for (std::uint64_t w = 0; w < m_usedTokenMask.WordCount() && !anySet; ++w) {
      anySet = m_usedTokenMask.Words()[w] != 0;
    }
    if (anySet && !token.m_bsCandidates.Intersects(m_usedTokenMask)) return;
  }
  const std::int32_t listKind = kind == 0 ? 1 : 2;
  const UniString plain(m_pAllocator, text);
  const UniString synonym = SynonymForm(plain);
  auto tryText = [&](const UniString& t, bool alternate, bool longOnly) {
    return TryTokenText(token, t, scopeKey, scopeId, scopeCount, listKind, longOnly, alternate);
  };
  bool hit = false;
  if (m_bRetryStore != 0 && token.m_ulGroup != 4) {
    if (tryText(synonym, false, needLong)) {
      hit = true;
      if (m_eCountry == Country::kGBR && plain.FindChar(u'$', 1) > 0) {
        tryText(plain, false, needLong);
      }
    } else {
      hit = tryText(plain, false, needLong);
    }
  } else if (m_eCountry == Country::kARE && m_eProcessMode == kProcessFastCompletion) {
    hit = tryText(plain, false, needLong);
  } else {
    hit = tryText(synonym, false, needLong);
    hit = tryText(plain, false, needLong) || hit;
  }
  if (m_candidateSets.m_bVariantKeys != 0) hit = tryText(plain, true, false) || hit;
  if (kind == 0 && !hit && m_bRetryStore == 0) {
    hit = ComparesResultsB(token, scopeKey, scopeId, scopeCount, false);
    if (m_candidateSets.m_bVariantKeys != 0) {
      hit = ComparesResultsB(token, scopeKey, scopeId, scopeCount, true) || hit;
    }
  }
  if (hit) found = true;
  if (m_eCountry != Country::kARG && hit && plain.GetCharLength() >= 5) {
    if (m_eCountry == Country::kJPN ||
        (m_bKeepEarlyStop == 0 && m_eCountry != Country::kUSA && first)) {
      m_bNoEarlyStop = 1;
    }
    if (m_eProcessMode != kProcessFastCompletion && m_eCountry != Country::kJPN) {
      if (m_eCountry != Country::kGBR ||
          (m_bLocalityComplete != 0 && plain.FindChar(u'$', 0) >= 0)) {
        m_bSearchComplete = 1;
      }
    }
  }
  first = false;
}

void CountryProcessor::AddScopeGroups(const UniString& scopeKey, std::uint32_t scopeId,
                                      std::uint32_t scopeCount, std::int32_t kind,
                                      bool listMode) {
  if (listMode) {
    bool first = true;
    bool found = false;
    for (std::uint64_t i = 0; i < m_tlWildcardTokens.Count(); ++i) {
      ProcessorToken& token = *m_tlWildcardTokens[i];
      if (IsPercentFrom(token.m_usText, 2)) {
        AddTermGroup(token, scopeKey, scopeId, scopeCount, kind, first, found, false);
      }
    }
    if (!found) {
      first = true;
      for (std::uint64_t i = 0; i < m_tlWildcardTokens.Count(); ++i) {
        ProcessorToken& token = *m_tlWildcardTokens[i];
        if (IsPercentFrom(token.m_usText, 2)) continue;
        bool hit = false;
        AddTermGroup(token, scopeKey, scopeId, scopeCount, kind, first, hit, false);
        const bool ignored = token.m_ulSourceIndex > 1 || token.m_bWholeTextKey != 0 ||
                             m_eCountry == Country::kCAN || m_eCountry == Country::kCOL ||
                             m_eCountry == Country::kESP;
        if (hit && !ignored) found = true;
      }
    }
    const bool anyWildcards = m_tlWildcardTokens.Count() != 0;
    bool unused = false;
    first = true;
    if (anyWildcards && found && m_eCountry != Country::kCOL && m_eCountry != Country::kTHA) {
      const std::uint64_t g = LastGroupIdCount(kind == 0 ? 1 : 2);
      for (std::uint64_t j = 0; j < m_tlSearchTokens.Count(); ++j) {
        ProcessorToken& token = *m_tlSearchTokens[j];
        if (g <= 10 && j >= 3 && token.m_ulGroup == 0 && token.m_bMarked == 0) continue;
        AddTermGroup(token, scopeKey, scopeId, scopeCount, kind, first, unused, false);
      }
    } else {
      for (std::uint64_t j = 0; j < m_tlSearchTokens.Count(); ++j) {
        AddTermGroup(*m_tlSearchTokens[j], scopeKey, scopeId, scopeCount, kind, first, unused,
                     false);
      }
    }
    if (m_eCountry == Country::kGBR && !anyWildcards && KindTwoTotal() <= 19) {
      for (std::uint64_t j = 0; j < m_tlSearchTokens.Count(); ++j) {
        AddTermGroup(*m_tlSearchTokens[j], scopeKey, scopeId, scopeCount, kind, first, unused,
                     true);
      }
    }
    if (m_bRetryStore != 0 && m_eProcessMode == kProcessFastCompletion) {
      AddCompletionScopeVariants(scopeKey, scopeId, scopeCount);
    }
    return;
  }
  if (m_bNoEarlyStop != 0 && m_bSkipImproveCheck == 0 && !CanImproveResults()) return;
  if (m_bLeftSideOnly == 0) {
    const ElementMatch* locality = m_matchState.MatchAt(0, kTermLocality);
    const bool localityHeld = locality != nullptr && locality->m_i32Index == m_i32CurrentLocalityIndex;
    const bool postalHeld = m_matchState.m_emPostalCode.m_i32Index == m_i32CurrentPostalIndex &&
                            scopeKey.StartsWithAscii("#");
    if (!localityHeld && !postalHeld && m_bSearchComplete != 0) return;
  }
  if (m_eProcessMode == kProcessFastCompletion) {
    AddCompletionScope(scopeKey, scopeId, scopeCount, kind == 0 ? 1 : 0);
    return;
  }
  if (kind == 0 && scopeKey.GetCharLength() > m_bPostalCodeLength) return;
  const std::int32_t listKind = kind == 0 ? 1 : 2;
  for (std::uint64_t i = 0; i < m_tlTermKeys.Count(); ++i) {
    if (m_termKeyRows.Count() != 0 &&
        (i >= m_termKeyRows.Count() || m_termKeyRows.Items()[i] == kTermKeyOff)) {
      continue;
    }
    ProcessorToken& key = *m_tlTermKeys[i];
    if (ComparesResultsA(key, scopeKey)) continue;
    if (m_bLeftSideOnly != 0 && !key.m_usText.EndsWithAscii("_L")) continue;
    const UniString plain(m_pAllocator, key.m_usText);
    bool hit;
    if (m_bRetryStore != 0 && key.m_ulGroup != 4) {
      UniString synonym(m_pAllocator, plain);
      synonym.AppendAscii("~S");
      hit = TryTokenText(key, synonym, scopeKey, scopeId, scopeCount, listKind, false, false) ||
            TryTokenText(key, plain, scopeKey, scopeId, scopeCount, listKind, false, false);
    } else {
      hit = TryTokenText(key, plain, scopeKey, scopeId, scopeCount, listKind, false, false);
      if (!hit && m_candidateSets.m_bVariantKeys != 0) {
        hit = TryTokenText(key, plain, scopeKey, scopeId, scopeCount, listKind, false, true);
      }
    }
    if (kind == 0 && !hit) {
      hit = ComparesResultsB(key, scopeKey, scopeId, scopeCount, false);
      if (m_candidateSets.m_bVariantKeys != 0) ComparesResultsB(key, scopeKey, scopeId, scopeCount, true);
    }
  }
}

void CountryProcessor::AddScopeGroupsOnce(const UniString& scopeKey, std::uint32_t scopeId,
                                          std::uint32_t scopeCount, std::int32_t kind,
                                          bool listMode) {
  if (listMode && !scopeKey.IsEmpty() && SameUnits(scopeKey, m_usLastScopeKey)) return;
  if (listMode) m_usLastScopeKey.AssignOrClear(scopeKey);
  AddScopeGroups(scopeKey, scopeId, scopeCount, kind, listMode);
}

void CountryProcessor::AddPostBoxGroup(const UniString& scopeKey, std::uint32_t scopeId,
                                       std::uint32_t scopeCount, std::int32_t kind) {
  if (m_inputTermRows[kTermDeliveryService].Count() == 0) return;
  if (m_eCountry == Country::kSGP && kind != 0 && (m_ui32TermSummary & 0x4000) == 0 &&
      m_i32BestScore > 879999 && HasConfidentCandidate(0)) {
    return;
  }
  ProcessorToken token(m_pAllocator);
  token.m_usText.AppendAscii("POBOX");
  token.m_ulGroup = 1;
  const std::int32_t listKind = kind == 0 ? 1 : 2;
  const bool japan = m_eCountry == Country::kJPN;
  bool hit = AddKeyGroup(token, scopeKey, scopeId, scopeCount, listKind, japan, false, false);
  if (m_candidateSets.m_bVariantKeys != 0) {
    hit = AddKeyGroup(token, scopeKey, scopeId, scopeCount, listKind, japan, false, true) || hit;
  }
  if (kind == 0 && !hit) {
    ComparesResultsB(token, scopeKey, scopeId, scopeCount, false);
    if (m_candidateSets.m_bVariantKeys != 0) ComparesResultsB(token, scopeKey, scopeId, scopeCount, true);
  }
}

void CountryProcessor::PostalScopeKeys(const UniString& postalText, bool wholeText,
                                       StringList& keys) const {
  keys.Clear();
  if (m_eCountry == Country::kGBR && m_ui16PostalKeyForm > 5) {
    UniString outward(m_pAllocator);
    outward.AppendAscii("#");
    outward.Append(UniString::ConstructFirstChars(postalText, 3));
    outward.AppendAscii("*_");
    keys.InsertAfterCursor(outward);
    const auto length = static_cast<std::int32_t>(postalText.GetCharLength());
    UniString inward = UniString::ConstructRight(postalText, length < 3 ? length : 3);
    inward.AppendAscii("*#_");
    keys.InsertAfterCursor(inward);
    return;
  }
  std::uint32_t n = m_bPostalCodeLength < 5 ? m_bPostalCodeLength - 1u : m_bPostalCodeLength - 2u;
  if (m_bPostalCodeLength == 0) n = 0;
  UniString key(m_pAllocator);
  key.AppendAscii("#");
  if (wholeText || m_eProcessMode == kProcessFastCompletion) {
    key.Append(postalText);
  } else {
    key.Append(UniString::ConstructFirstChars(postalText, n));
  }
  key.AppendAscii("_");
  keys.InsertAfterCursor(key);
}

void CountryProcessor::AddPostalCodeScope(const UniString& postalText, std::uint32_t scopeId,
                                          std::uint32_t scopeCount, bool listMode, bool wholeText,
                                          bool postBox) {
  StringList keys(m_pAllocator);
  PostalScopeKeys(postalText, wholeText, keys);
  for (StringList::Node* n = keys.GetHead(); n != nullptr; n = n->next) {
    if (postBox) {
      AddPostBoxGroup(n->text, scopeId, scopeCount, 0);
    } else {
      AddScopeGroupsOnce(n->text, scopeId, scopeCount, 0, listMode);
    }
  }
}

void CountryProcessor::AddInputPostalCodeScope(bool listMode) {
  const InputTermRow& postal = m_inputTermRows[kLookupTermRow];
  if (postal.Count() == 0) return;
  const UniString text(m_pAllocator, TermText(postal[0]));
  if (listMode && m_matchState.m_emPostalCode.m_i32Index == -1 &&
      m_inputTermRows[kTermDeliveryService].Count() != 0) {
    AddPostalCodeScope(text, 0, 0, true, false, true);
  }
  if (!IsDeliveryServiceOnly()) AddPostalCodeScope(text, 0, 0, listMode, false, false);
}

void CountryProcessor::AddLocalityScope(std::uint32_t id, std::uint32_t count, bool listMode) {
  AddLocalityScopeOf(id, count, listMode, false);
}

void CountryProcessor::AddMarkedLocalityScope(std::uint32_t id, std::uint32_t count,
                                              bool listMode) {
  AddLocalityScopeOf(id, count, listMode, true);
}

void CountryProcessor::AddLocalityScopeOf(std::uint32_t id, std::uint32_t count, bool listMode,
                                          bool marked) {
  if (MarkScopeIdUsed(id, listMode, marked)) return;
  m_ui32CurrentScopeId = id;
  UniString key = UniString::ConstructFromNumber(m_pAllocator, id);
  key.AppendAscii("_");
  if (marked) key.AppendCodePoint(0xA7);
  const std::int32_t kind = marked ? 1 : 2;
  if (listMode) AddPostBoxGroup(key, id, count, kind);
  if (!IsDeliveryServiceOnly()) AddScopeGroupsOnce(key, id, count, kind, listMode);
}

// The key (scope key, then the word; with the alternate flag joined by
// "~") looked up in the word index; a hit becomes a group of the first list
// (postal-code scopes) or the second (locality scopes) of the active store,
// which keeps one group per key record. Words too short for a long-key try
// never reach here (AddTermGroup drops them).
bool CountryProcessor::AddKeyGroup(const ProcessorToken& token, const UniString& scopeKey,
                                   std::uint32_t scopeId, std::uint32_t scopeCount,
                                   std::int32_t listKind, bool japan, bool /*needLong*/,
                                   bool alternate) {
  ReferenceIdGroups& store = *m_pGroupStore;
  const std::uint8_t separator = store.m_bSeparator;
  store.m_bSeparator = alternate ? 1 : 0;
  const bool found = store.LookupTokenEntry(token, scopeKey, static_cast<std::int32_t>(scopeId),
                                            static_cast<std::int32_t>(scopeCount),
                                            listKind == 1, japan, false);
  store.m_bSeparator = separator;
  return found;
}

// The id count of the group last added to a list, and the kind-2 total.
std::uint64_t CountryProcessor::LastGroupIdCount(std::int32_t listKind) const {
  const ReferenceWordEntryList& list =
      listKind == 1 ? m_pGroupStore->FirstList() : m_pGroupStore->SecondList();
  return list.Count() == 0 ? 0 : list[list.Count() - 1].idCount;
}
std::uint64_t CountryProcessor::KindTwoTotal() const { return m_pGroupStore->m_ui32SecondListSum; }

// The candidate-set store's seen-id sets remember the scope ids used, per
// list mode (sets 2 and 3) and, for marked scopes, in sets 4 and 5.
bool CountryProcessor::MarkScopeIdUsed(std::uint32_t id, bool listMode, bool marked) {
  const std::uint32_t fresh = marked ? m_candidateSets.MarkSeenInSet4Or5(id, listMode)
                                     : m_candidateSets.MarkSeenInSet2Or3(id, listMode);
  return fresh == 0;
}

bool CountryProcessor::WasKeyLookedUp(const UniString& key) const {
  for (const ReferenceWordEntryList* list : {&m_pGroupStore->FirstList(), &m_pGroupStore->SecondList()}) {
    for (std::uint64_t i = 0; i < list->Count(); ++i) {
      if ((*list)[i].keyText.HasSameUnits(key)) return true;
    }
  }
  return false;
}


}  // namespace QV
