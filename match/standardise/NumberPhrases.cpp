// Character maps and number phrases of the 8-bit standardiser (see
// NumberPhrases.h).

#include "match/standardise/NumberPhrases.h"

#include <array>
#include <cstring>
#include <string_view>

#include "match/tables/NumberFormDictionary.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::array<std::uint8_t, 256> MakeMap(bool keepAt) {
  std::array<std::uint8_t, 256> map{};
  // Starting from the identity keeps byte 0 as 0, so zero terminators survive the mapping, and
  // letters keep their case.
  for (int i = 0; i < 256; ++i) map[i] = static_cast<std::uint8_t>(i);
  for (int i = 0x01; i <= 0x1F; ++i) map[i] = ' ';
  for (int i = 0x7F; i <= 0xFF; ++i) map[i] = ' ';
  // The apostrophe, parentheses, full stop, caret, underscore, bar and tilde are not in this list,
  // because the phrase lookup below still needs them as separators.
  for (const char c : std::string_view("!\"#%&*+,/:;<=>[\\]`{}")) {
    map[static_cast<unsigned char>(c)] = ' ';
  }
  if (!keepAt) map['@'] = ' ';
  return map;
}

constexpr std::array<std::uint8_t, 256> kCanadaMap = MakeMap(true);
constexpr std::array<std::uint8_t, 256> kGeneralMap = MakeMap(false);

// strchr also finds the terminating zero of its string, so without the test for 0 the end of a
// word would pass as a separator.
bool InS1(std::uint8_t c) { return c != 0 && std::strchr(" '().^_|~", c) != nullptr; }
bool InS2(std::uint8_t c) { return c != 0 && std::strchr(" .^_|~", c) != nullptr; }

// The conjunction between tens and units: "Y" in the Spanish countries,
// "E" in Brazil and Portugal.
const char* Conjunction(std::int32_t country) {
  using namespace Country;
  switch (country) {
    case kARG: case kBOL: case kCHL: case kCOL: case kCRI: case kCUB: case kDOM:
    case kECU: case kESP: case kGTM: case kGUY: case kHND: case kHTI: case kMEX:
    case kNIC: case kPAN: case kPER: case kPRY: case kSLV: case kURY: case kVEN:
      return "Y";
    case kBRA: case kPRT:
      return "E";
    default:
      return "";
  }
}

bool EnglishGroup(std::int32_t country) {
  using namespace Country;
  // Canada belongs to this group and to the French one. The lookup tries the English suffixes
  // first.
  return country == kAUS || country == kCAN || country == kGBR || country == kNZL ||
         country == kTTO || country == kUSA;
}

bool FrenchGroup(std::int32_t country) {
  using namespace Country;
  return country == kFRA || country == kCHE || country == kCAN;
}

// Joins the `k`-letter suffix that follows the blank after the word onto the
// word and looks the joined word up; on failure the text is restored.
void JoinSuffix(const NumberPhraseContext& context, std::uint8_t* t, std::uint64_t offset,
                std::uint64_t& end, std::uint32_t& length, std::uint8_t& separator,
                std::uint32_t& flags, NumberFormInfo& info, std::uint32_t k) {
  // Holds the zero at `end` and up to two suffix letters, which is all that the shift overwrites.
  // Callers pass k as 1 or 2 and have checked that a separator follows the suffix, so the byte
  // read as the new separator lies inside the text.
  std::uint8_t saved[3];
  std::memcpy(saved, t + end, k + 1);
  std::memmove(t + end, t + end + 1, k);
  // The suffix's last letter would otherwise stay behind the joined word.
  t[end + k] = 0;
  NumberFormInfo joined{};
  if (LookupNumberForm(context.lookupCountry, t + offset, length + k, flags, joined)) {
    // The text behind the phrase is not moved. For "21 ST" at offset 0, `end` goes from 2 to 5
    // while the length becomes 4, so after a suffix join `end` is one more than offset plus
    // length.
    length += k;
    separator = t[end + k + 1];
    end = end + k + 1;
    t[end] = 0;
    flags &= ~0x04u;
    info = joined;
  } else {
    std::memcpy(t + end, saved, k + 1);
  }
}

}  // namespace

void MapCharacters(std::uint8_t* text, std::uint64_t length, std::int32_t ruleCountry) {
  if (text == nullptr) return;
  const auto& map = ruleCountry == Country::kCAN ? kCanadaMap : kGeneralMap;
  for (std::uint64_t i = 0; i < length; ++i) text[i] = map[text[i]];
}

bool LookupNumberPhrase(const NumberPhraseContext& context, ZBRL::GrowableBuffer<std::uint8_t>& text,
                        std::uint64_t offset, std::uint64_t& end, std::uint32_t& length,
                        std::uint8_t& separator, std::uint32_t& flags, bool& insideParentheses,
                        NumberFormInfo& info) {
  const std::uint64_t count = text.Count();
  // The word and its terminator must lie inside the buffer, since the steps below write at `end`
  // and read on from there.
  if (offset > count || end >= count || offset + length > end) {
    info = kNumberFormNotFound;
    return false;
  }
  std::uint8_t* t = text.Items();
  if (!LookupNumberForm(context.lookupCountry, t + offset, length, flags, info)) return false;

  // "(1ST^FIRST)": the alternatives after a number form inside parentheses go.
  if (insideParentheses && separator == '^') {
    for (std::uint64_t i = end + 1; i < count; ++i) {
      const std::uint8_t c = t[i];
      if (c == 0 || c == '|' || c == '~') break;
      if (c == ')') {
        // The blank after the bracket goes as well. With "(1ST^FIRST) X", `end` is 4 and `last`
        // 11, so the X moves to 5 and the count drops from 13 to 6.
        std::uint64_t last = i;
        if (last + 1 < count && t[last + 1] == ' ') ++last;
        std::memmove(t + end + 1, t + last + 1, count - last - 1);
        text.SetCount(count - (last - end));
        separator = ')';
        break;
      }
      // Any separator but the caret stops the scan with nothing removed, so "(1ST^FIRST AVE)"
      // stays whole. The closing bracket is a separator too and therefore has to be tested first.
      if (InS1(c) && c != '^') break;
    }
  }

  // Read again because the removal above may have shortened the text.
  const std::uint64_t n = text.Count();
  auto at = [&](std::uint64_t i) -> std::uint8_t { return i < n ? t[i] : 0; };
  const bool digits = (info.m_i32NumberKind == NF_DIGITS || info.m_i32NumberKind == NF_ZERO_PADDED) &&
                      info.m_i32NumberClass == kNumberClassNumeric;
  if (separator == ' ' && digits) {
    if (EnglishGroup(context.country)) {
      const bool th = at(end + 1) == 'T' && at(end + 2) == 'H';
      const bool st = at(end + 1) == 'S' && at(end + 2) == 'T' && context.mode > 4;
      // Requiring a separator after the suffix keeps longer words such as "THE" from being split.
      if ((th || st) && InS1(at(end + 3))) {
        JoinSuffix(context, t, offset, end, length, separator, flags, info, 2);
        // Returns even when the join failed: the number alone is still a valid result, and neither
        // the French nor the tens rule is tried.
        return true;
      }
    }
    if (FrenchGroup(context.country) && at(end + 1) == 'E') {
      std::uint32_t k = 0;
      if (InS1(at(end + 2))) {
        k = 1;
      } else if (at(end + 2) == 'R' && InS1(at(end + 3))) {
        k = 2;
      }
      if (k != 0) {
        JoinSuffix(context, t, offset, end, length, separator, flags, info, k);
        return true;
      }
    }
  }

  // Tens rule: "TREINTA Y UNO", "TWENTY ONE".
  if (separator != ' ' && separator != ')') return true;
  if (info.m_ui8TensWord == 0 ||
      (info.m_i32NumberKind != NF_CARDINAL_WORD && info.m_i32NumberKind != NF_ORDINAL_WORD)) {
    return true;
  }
  const char* conjunction = Conjunction(context.lookupCountry);
  const std::uint64_t c = std::strlen(conjunction);
  std::uint64_t l = 0;
  // The conjunction is optional: without it l stays 0 and the next word is tried directly.
  if (c != 0 && end + 1 + c < n && std::memcmp(t + end + 1, conjunction, c) == 0 &&
      t[end + 1 + c] == ' ') {
    l = c + 1;
  }
  const std::uint64_t next = end + 1 + l;
  if (next >= n || InS2(t[next])) return true;
  std::uint64_t stop = next;
  while (stop < n && t[stop] != 0 && !InS2(t[stop]) && t[stop] != '\'' && t[stop] != '(' &&
         t[stop] != ')') {
    ++stop;
  }
  const std::uint64_t nextLength = stop - next;
  if (nextLength == 0 || stop >= n) return true;
  const std::uint8_t saved = t[stop];
  // The zero at `end` becomes a blank so that the lookup sees one continuous phrase, closed by a
  // temporary zero at `stop`. In "TREINTA Y UNO" the length is 7, l is 2 and the next word has 3
  // letters, which with this blank makes 13.
  t[end] = ' ';
  t[stop] = 0;
  NumberFormInfo phrase{};
  const std::uint64_t phraseLength = length + l + nextLength + 1;
  if (phraseLength <= 0xFFFFFFFFu &&
      LookupNumberForm(context.lookupCountry, t + offset, static_cast<std::uint32_t>(phraseLength),
                       flags, phrase)) {
    length = static_cast<std::uint32_t>(phraseLength);
    // The closing bracket now lies inside the phrase and will not be met again as a separator, so
    // the state is closed here.
    if (separator == ')') insideParentheses = false;
    separator = saved;
    end = stop;
    info = phrase;
  } else {
    // Puts back the zero that ended the first word and the byte after the second, so the first
    // word stands as the result.
    t[end] = 0;
    t[stop] = saved;
  }
  return true;
}

}  // namespace QV
