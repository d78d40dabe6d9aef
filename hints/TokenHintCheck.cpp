/*
 * Settles the keyword, reference and correction masks of the tokens by rewriting the shared table
 * in place. RunFor picks the variant for the country; a variant first edits masks, join marks or
 * line breaks and then hands over to the base Run. That one settles joined pairs, then applies
 * rules A to F at each position from left to right, so a later position sees masks that earlier
 * ones changed or cleared. Two closing sweeps trim the correction mask and then fill tokens left
 * with nothing, in that order.
 */
#include "hints/TokenHintCheck.h"

#include "text/UniStringClassTests.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// True only when every bit of h is set, so a mask of several bits is not matched by one of them.
bool Holds(ElementHintMask word, ElementHintMask h) { return (word & h) == h; }

}  // namespace

std::uint64_t TokenHintCheck::Count() const {
  const std::uint64_t n = m_input.GetCount();
  return n < m_hints.GetCount() ? n : m_hints.GetCount();
}

void TokenHintCheck::RunFor(std::int32_t country, const TokenRange& input, HintMaskTable& hints) {
  if (country == Country::kCAN) {
    TokenHintCheckCAN(input, hints, country).Run();
  } else if (country == Country::kFRA) {
    TokenHintCheckFRA(input, hints, country).Run();
  } else if (country == Country::kNZL) {
    TokenHintCheckNZL(input, hints, country).Run();
  } else {
    TokenHintCheck(input, hints, country).Run();
  }
}

// Both ends are inclusive. The keyword row alone decides which tokens count as numbers; with pure
// set, the others lose their keyword and reference hints and stay streets only.
void TokenHintCheck::MarkSpan(std::uint64_t from, std::uint64_t to, bool pure) {
  const std::uint64_t n = Count();
  for (std::uint64_t k = from; k <= to && k < n; ++k) {
    if (Holds(K2(k), D_NR)) {
      K8(k) |= D_NR;
    } else {
      K8(k) |= D_ST;
      if (pure) K4(k) = K2(k) = 0;
    }
  }
}

void TokenHintCheck::Run() {
  const std::uint64_t n = Count();
  if (n == 0) return;
  const bool gbrOrUsa = m_country == Country::kGBR || m_country == Country::kUSA;
  for (std::uint64_t t = 0; t < n; ++t) {
    if (Holds(Joined(t), X_JOINED) && t + 1 < n) {
      // Joined tokens keep only the reference hints they share, which may be none. Going left to
      // right, a narrowed mask carries on into the next pair.
      if (K4(t) != K4(t + 1)) K4(t) = K4(t + 1) = K4(t) & K4(t + 1);
      if (Holds(K2(t), D_NR)) K2(t + 1) |= D_NR;
    }
    if (gbrOrUsa && m_input.GetToken(t).matchText.GetCharLength() > 3 && K2(t) != 0 &&
        !Holds(K4(t), C_PC)) {
      K4(t) = 0;
    }
  }
  const auto followedBySeparator = [this](std::uint64_t t) {
    return !m_input.GetToken(t).trailingSeparators.IsEmpty();
  };
  for (std::uint64_t c = 0; c < n; ++c) {
    // A: house number, then street.
    if (Holds(All(c), D_NR)) {
      // Pure means the number has no other reading. For "12 MAIN ST" with such a 12 and ST as
      // street word, MAIN and ST end with D_ST alone.
      const bool pure = All(c) == D_NR;
      for (std::uint64_t j = c; j < n; ++j) {
        if (Holds(K2(j), D_ST)) {
          MarkSpan(c, j, pure);
          break;
        }
      }
    }
    // B: street, then house number.
    if (Holds(K2(c), D_ST)) {
      for (std::uint64_t j = c; j < n; ++j) {
        if (Holds(All(j), D_NR)) {
          MarkSpan(c, j, All(j) == D_NR);
          break;
        }
      }
    }
    // C: number group, then sub-building.
    if (Holds(All(c), D_NR)) {
      // The group ends at the first token followed by a separator; the sub-building word must come
      // right after it.
      std::uint64_t e = c;
      while (e < n && !followedBySeparator(e)) ++e;
      if (e + 1 < n && Holds(K2(e + 1), D_SBLDG)) {
        for (std::uint64_t k = c; k <= e + 1; ++k) {
          K8(k) = D_SBLDG;
          K4(k) = K2(k) = 0;
        }
      }
    }
    // D: sub-building, then number group.
    if (Holds(K2(c), D_SBLDG) && c + 1 < n && Holds(All(c + 1), D_NR)) {
      // Stops at the last token when no separator follows. Unlike rule C, the keyword and
      // reference hints stay.
      std::uint64_t e = c + 1;
      while (e < n - 1 && !followedBySeparator(e)) ++e;
      for (std::uint64_t k = c; k <= e; ++k) K8(k) = D_SBLDG;
    }
    // E: delivery service, then number.
    if (Holds(K2(c), D_DS)) {
      // f passes the run of service words and stops at the first other token, which must be the
      // number.
      std::uint64_t f = c;
      while (f < n && Holds(K2(f), D_DS)) ++f;
      if (f < n && Holds(All(f), D_NR)) {
        for (std::uint64_t k = c; k <= f; ++k) {
          K8(k) = D_DS;
          K4(k) = K2(k) = 0;
        }
      }
    }
    // F: building spread and gap fill.
    const auto u = [this](std::uint64_t t) { return K2(t) | K4(t); };
    if (c == 0 && n >= 2) {
      if (Holds(u(0), D_BLDG) && !Holds(u(1), D_SBLDG)) K8(1) |= D_BLDG;
    } else if (c > 0 && c + 1 < n) {
      if (Holds(u(c), D_BLDG)) {
        if (!Holds(u(c + 1), D_SBLDG)) K8(c + 1) |= D_BLDG;
        if (!Holds(u(c - 1), D_SBLDG)) K8(c - 1) |= D_BLDG;
      } else if (u(c) == 0) {
        const ElementHintMask w = u(c - 1) & u(c + 1);
        if (w != 0) K8(c) |= w;
      }
    }
    if (c == n - 1 && c > 0 && Holds(u(c), D_BLDG) && !Holds(u(c - 1), D_SBLDG)) {
      K8(c - 1) |= D_BLDG;
    }
  }
  for (std::uint64_t t = 0; t < n; ++t) {
    // Codes and numbers keep no correction hint but D_SBLDG, which drops the D_NR that MarkSpan
    // added.
    if (Holds(All(t), C_PC) || Holds(All(t), D_NR)) K8(t) = Holds(K8(t), D_SBLDG) ? ElementHintMask{D_SBLDG} : ElementHintMask{0};
  }
  for (std::uint64_t t = 0; t < n; ++t) {
    if (K4(t) == 0 && K2(t) == 0 && K8(t) == 0) K8(t) = D_ST;
  }
}

void TokenHintCheckCAN::Run() {
  const std::uint64_t n = Count();
  for (std::uint64_t t = 0; t < n; ++t) {
    if (!Holds(K4(t), C_PC)) continue;
    if (t + 1 < n && Holds(K4(t + 1), C_PC)) Joined(t) = X_JOINED;
    // Clearing the other bits keeps the base pass from carrying D_NR along the joined code.
    K4(t) = K2(t) = K8(t) = C_PC;
  }
  TokenHintCheck::Run();
}

void TokenHintCheckFRA::Run() {
  // Read as a house number after the street's line ("RUE DE RIVOLI" /
  // "75001 PARIS"), the code made the street one with a number typed, and
  // a street without its number was given the level of a house number.
  const std::uint64_t n = Count();
  for (std::uint64_t t = 0; t + 1 < n; ++t) {
    if (!Holds(K4(t), C_PC) || !Holds(All(t + 1), C_LO1)) continue;
    // The token must open its line: it is the first one, or a break follows the token before it.
    if (t != 0 && !Holds(Break(t - 1), X_LINEBREAK)) continue;
    K2(t) &= ~ElementHintMask{D_NR};
    K8(t) &= ~ElementHintMask{D_NR};
  }
  TokenHintCheck::Run();
}

void TokenHintCheckNZL::Run() {
  const std::uint64_t n = Count();
  const auto text = [this](std::uint64_t t) -> const UniString& {
    return m_input.GetToken(t).matchText;
  };
  const auto digits = [this](std::uint64_t t) {
    const UniString& s = m_input.GetToken(t).matchText;
    return !s.IsEmpty() && IsAllDigitClass(s);
  };
  for (std::uint64_t i = 0; i < n; ++i) {
    std::uint64_t last = 0;
    if (text(i).EqualsAscii("R") && i + 2 < n && text(i + 1).EqualsAscii("D") && digits(i + 2)) {
      Joined(i) = Joined(i + 1) = X_JOINED;
      last = i + 2;
    } else if (text(i).EqualsAscii("RD") && i + 1 < n && digits(i + 1)) {
      Joined(i) = X_JOINED;
      last = i + 1;
    } else {
      continue;
    }
    for (std::uint64_t k = i; k <= last; ++k) {
      // The number becomes D_DS in the keyword row too, so "RD 3" reads as one delivery service.
      K4(k) = 0;
      K2(k) = D_DS;
    }
    if (i >= 2) Break(i - 1) = X_LINEBREAK;
    Break(last) = X_LINEBREAK;
  }
  TokenHintCheck::Run();
}

}  // namespace QV
