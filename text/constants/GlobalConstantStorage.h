// GlobalConstantStorage: raw static storage for a fixed number of objects
// that are built in place, in index order, by an explicit construct step and
// emptied by an explicit destroy step.
//
// The program-wide constant objects must not construct or destroy themselves
// as ordinary static objects would (that would tie them to the static
// initialisation order of their source files). Their storage is therefore a
// plain byte array: a static instance is zero-filled by the language and has
// neither a constructor nor a destructor to run. The owner fills it once:
//
//     GlobalConstantStorage<UniString, 77> names;      // static, zero-filled
//     names.Construct([&](void* place, std::size_t k) {
//       new (place) UniString(...);                     // element k
//     });
//     ... names[k] ...
//     names.Destroy();                                  // 76 down to 0
//
// Contract: Construct is called once on unbuilt storage; Destroy once on
// built storage. Elements are read only between the two.
//
// Thread-safety: none of its own. Building and destroying belong to the one
// owner; between them the elements may be read by any number of threads.

#ifndef QV_TEXT_GLOBALCONSTANTSTORAGE_H
#define QV_TEXT_GLOBALCONSTANTSTORAGE_H

#include <cstddef>
#include <new>

namespace QV {

template <class T, std::size_t N>
class GlobalConstantStorage {
 public:
  static constexpr std::size_t kCount = N;

  // Builds the elements 0 to N - 1 in order with build(place, index), which
  // must construct element `index` at `place` (placement new). When a build
  // throws, the elements built before it are destroyed from the last to the
  // first (the element under construction owns nothing) and the exception
  // goes on; the storage is then unbuilt again.
  template <class Build>
  void Construct(Build&& build) {
    std::size_t built = 0;
    try {
      for (; built < N; ++built) build(static_cast<void*>(Items() + built), built);
    } catch (...) {
      DestroyFirst(built);
      throw;
    }
  }

  // Destroys the elements from N - 1 down to 0.
  void Destroy() noexcept { DestroyFirst(N); }

  const T& operator[](std::size_t i) const { return Items()[i]; }
  T& operator[](std::size_t i) { return Items()[i]; }
  // The elements as one array (walked by list readers).
  const T* Data() const { return Items(); }

 private:
  void DestroyFirst(std::size_t n) noexcept {
    while (n > 0) Items()[--n].~T();
  }
  T* Items() { return std::launder(reinterpret_cast<T*>(m_storage)); }
  const T* Items() const { return std::launder(reinterpret_cast<const T*>(m_storage)); }

  alignas(T) unsigned char m_storage[sizeof(T) * N];
};

}  // namespace QV

#endif  // QV_TEXT_GLOBALCONSTANTSTORAGE_H
