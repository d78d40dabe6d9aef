#include "words/CountryNameMemo.h"

#include <vector>

#include "lexicon/CallMemos.h"
#include "words/TextMemoTable.h"

namespace QV {
namespace {

// Beyond this many answers or stored units the memo starts again.
constexpr std::size_t kMostEntries = 4096;
constexpr std::size_t kMostUnits = 65536;
// Texts longer than this are not remembered (the look-up reads at most the
// first 29 key characters, but the key holds the whole text).
constexpr std::uint32_t kLongestText = 256;
// Blank counts the tag can hold (callers know -1 or a word count).
constexpr std::int64_t kMostBlanks = std::int64_t{1} << 40;

struct Answer {
  int result;
  CountryNameMatch match;
};

}  // namespace

class CountryNameAnswers : public TextMemoTable<Answer>, public CallMemo {
 public:
  CountryNameAnswers() : TextMemoTable<Answer>(kMostEntries, kMostUnits, 2 * kLongestText + 1) {}
  int scopes = 0;  // scopes alive in the call
  std::vector<char16_t> key;
};

namespace {

using Memo = CountryNameAnswers;

// The call's memo while a scope is alive in it, else null.
Memo* InstalledMemo() {
  CallMemos* calls = CallMemos::OfCall();
  if (calls == nullptr) return nullptr;
  Memo& m = calls->Get<Memo>(CallMemos::kCountryNames);
  return m.scopes > 0 ? &m : nullptr;
}

// The key's units (the text, then the second text) and its tag (the blank
// count, the text's length and the two switches); false when the key is not
// remembered. A key without a second text is the text's own units; one with
// it is joined in m.key.
bool MakeKey(Memo& m, const CountryNameMemoKey& key, std::uint64_t& tag, const char16_t*& units,
             std::uint32_t& count) {
  const std::uint32_t n = key.text->GetUnitLength();
  const std::uint32_t s = key.second != nullptr ? key.second->GetUnitLength() : 0;
  if (n > kLongestText || s > kLongestText || key.knownBlanks < -1 ||
      key.knownBlanks >= kMostBlanks) {
    return false;
  }
  if (key.second != nullptr) {
    m.key.assign(key.text->GetUnits(), key.text->GetUnits() + n);
    m.key.insert(m.key.end(), key.second->GetUnits(), key.second->GetUnits() + s);
    units = m.key.data();
    count = static_cast<std::uint32_t>(m.key.size());
  } else {
    units = key.text->GetUnits();
    count = n;
  }
  tag = (static_cast<std::uint64_t>(key.knownBlanks + 1) << 12) |
        (std::uint64_t{n} << 2) | (key.second != nullptr ? 2u : 0u) | (key.shorten ? 1u : 0u);
  return true;
}

}  // namespace

CountryNameMemoScope::CountryNameMemoScope() : m_memo(nullptr) {
  if (CallMemos* calls = CallMemos::OfCall()) {
    m_memo = &calls->Get<Memo>(CallMemos::kCountryNames);
    ++m_memo->scopes;
  }
}

CountryNameMemoScope::~CountryNameMemoScope() {
  if (m_memo != nullptr) --m_memo->scopes;
}

bool FindCountryNameMemo(const CountryNameMemoKey& key, int& result, CountryNameMatch& match) {
  Memo* m = InstalledMemo();
  std::uint64_t tag = 0;
  const char16_t* units = nullptr;
  std::uint32_t count = 0;
  if (m == nullptr || !MakeKey(*m, key, tag, units, count)) return false;
  const auto* e = m->Find(units, count, tag);
  if (e == nullptr) return false;
  result = e->value.result;
  match = e->value.match;
  return true;
}

void AddCountryNameMemo(const CountryNameMemoKey& key, int result,
                        const CountryNameMatch& match) {
  Memo* m = InstalledMemo();
  std::uint64_t tag = 0;
  const char16_t* units = nullptr;
  std::uint32_t count = 0;
  if (m == nullptr || !MakeKey(*m, key, tag, units, count)) return;
  m->Add(units, count, tag, Answer{result, match}, nullptr, 0);
}

}  // namespace QV
