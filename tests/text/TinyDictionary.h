// TinyDictionary: builds a small perfect-hash dictionary of any form over a
// handful of keys, by searching a salt under which the keys take distinct
// candidates with an all-zero tab. Entry numbers are then the candidates + 1;
// `EntryOf` tells which key got which.

#ifndef QV_TESTS_TEXT_TINYDICTIONARY_H
#define QV_TESTS_TEXT_TINYDICTIONARY_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Hash.h"
#include "text/PerfectHashDictionary.h"

namespace QV::test {

// dict_ holds raw pointers into this object's vectors. The dictionary is therefore usable only
// while the object lives, and the dict_ of a copy would still point at the arrays of its source.
class TinyDictionary {
 public:
  // `bits`: m, so that 2^m >= keys.size(); the candidate uses m bits.
  TinyDictionary(PerfectHashForm form, const std::vector<std::string>& keys, bool withCheck32,
                 bool withLength8, std::uint32_t bits = 3, bool fullLength = false) {
    const std::uint32_t n = static_cast<std::uint32_t>(keys.size());
    // The tables have 2^bits slots, 8 for the default of 3.
    tab8_.assign(1u << bits, 0);
    tab16_.assign(1u << bits, 0);
    scramble16_.assign(256, 0);
    scramble32_.assign(256, 0);
    for (std::uint32_t i = 0; i < 256; ++i) {
      scramble16_[i] = static_cast<std::uint16_t>(PermuteBits(i, 16));
      scramble32_[i] = PermuteBits(i, 17);
    }
    // One form gets tab16_ and no scramble table, the others get scramble32_ and no tab16_. The
    // seed starts at 0 and is set anew for each salt tried below.
    dict_ = PerfectHashDictionary{form, fullLength, 0, bits, 32 - bits, n, 0, 0xFFFFFFFFu,
                                  tab8_.data(), form == PerfectHashForm::kOneLevel ? tab16_.data() : nullptr,
                                  nullptr, form == PerfectHashForm::kOneLevel ? nullptr : scramble32_.data(),
                                  nullptr, nullptr, nullptr};
    for (std::uint32_t salt = 1; salt < 100000; ++salt) {
      dict_.seed = PerfectHashSeed(salt);
      std::map<std::uint32_t, std::string> used;
      bool ok = true;
      for (const std::string& k : keys) {
        const std::uint32_t e = PerfectHashCandidate(dict_, Bytes(k), Size(k));
        // A salt is dropped at the first key that gets entry 0 or an entry already taken. Entry 0
        // is thus never given to a key, and EntryOf can use it for "not found".
        if (e == 0 || used.count(e) != 0) {
          ok = false;
          break;
        }
        used[e] = k;
      }
      if (!ok) continue;
      // Slots are indexed by entry number, which starts at 1, hence n + 1 elements with slot 0
      // unused by keys.
      check16_.assign(n + 1, 0);
      check32_.assign(n + 1, 0);
      length8_.assign(n + 1, 0);
      for (const auto& [e, k] : used) {
        entry_[k] = e;
        // The 16-bit check mixes the key's length into its hash by XOR, so both take part in one
        // comparison value.
        check16_[e] = static_cast<std::uint16_t>(Size(k) ^ ZBRL::PearsonHash16(Bytes(k), Size(k)));
        check32_[e] = ZBRL::PearsonHash32(Bytes(k), Size(k));
        // Keeps the low 8 bits of the length only: a key of 300 bytes would be stored as 44.
        length8_[e] = static_cast<std::uint8_t>(Size(k));
      }
      dict_.check16 = check16_.data();
      dict_.check32 = withCheck32 ? check32_.data() : nullptr;
      dict_.length8 = withLength8 ? length8_.data() : nullptr;
      // The first salt that fits ends the search. If none below 100000 fits, entry_ stays empty
      // and EntryOf answers 0 for each key.
      return;
    }
  }

  PerfectHashDictionary& Dict() { return dict_; }
  std::uint32_t EntryOf(const std::string& key) const {
    auto it = entry_.find(key);
    return it == entry_.end() ? 0 : it->second;
  }
  std::vector<std::uint16_t>& Check16() { return check16_; }
  std::vector<std::uint32_t>& Check32() { return check32_; }
  std::vector<std::uint8_t>& Length8() { return length8_; }

  static const std::uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const std::uint8_t*>(s.data());
  }
  static std::uint32_t Size(const std::string& s) { return static_cast<std::uint32_t>(s.size()); }

 private:
  PerfectHashDictionary dict_{};
  std::vector<std::uint8_t> tab8_;
  std::vector<std::uint16_t> tab16_;
  std::vector<std::uint16_t> scramble16_;
  std::vector<std::uint32_t> scramble32_;
  std::vector<std::uint16_t> check16_;
  std::vector<std::uint32_t> check32_;
  std::vector<std::uint8_t> length8_;
  std::map<std::string, std::uint32_t> entry_;
};

}  // namespace QV::test

#endif  // QV_TESTS_TEXT_TINYDICTIONARY_H
