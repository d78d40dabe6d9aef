// Deferred<T>: an object built in place on demand, like std::optional, but
// whose room is left untouched until then. The compiler zeroes a
// std::optional's whole storage on construction, and the parse step keeps
// several objects of about 15 KB per address, most of which are never
// built.
//
// Thread-safety: none of its own; one per owner.

#ifndef QV_API_DEFERRED_H
#define QV_API_DEFERRED_H

#include <new>
#include <utility>

namespace QV {

template <typename T>
class Deferred {
 public:
  Deferred() {}
  ~Deferred() { Reset(); }
  Deferred(const Deferred&) = delete;
  Deferred& operator=(const Deferred&) = delete;

  template <typename... Args>
  T& emplace(Args&&... args) {
    Reset();
    ::new (static_cast<void*>(&m_value)) T(std::forward<Args>(args)...);
    m_built = true;
    return m_value;
  }
  explicit operator bool() const { return m_built; }
  T& operator*() { return m_value; }
  T* operator->() { return &m_value; }

 private:
  void Reset() {
    if (!m_built) return;
    m_built = false;
    m_value.~T();
  }

  union {
    T m_value;
  };
  bool m_built = false;
};

}  // namespace QV

#endif  // QV_API_DEFERRED_H
