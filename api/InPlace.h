// InPlace<T>: storage for one object that its owner builds and destroys at
// moments of its own choosing (the engine builds its heaps, pools and
// manager during initialisation, long after the engine record exists, and
// destroys them in a fixed order at teardown).
//
//     InPlace<ZBRL::HeapManager> heap;        // nothing built
//     heap.Construct(budget, "Global");       // built
//     heap->Allocate(16);
//     heap.Destroy();                         // gone; Destroy again does nothing
//
// Thread-safety: none; the owner's lock covers it.

#ifndef QV_API_INPLACE_H
#define QV_API_INPLACE_H

#include <new>
#include <utility>

namespace QV {

template <class T>
class InPlace {
 public:
  InPlace() = default;
  ~InPlace() { Destroy(); }
  InPlace(const InPlace&) = delete;
  InPlace& operator=(const InPlace&) = delete;

  template <class... Args>
  T& Construct(Args&&... args) {
    Destroy();
    T* object = new (m_storage) T(std::forward<Args>(args)...);
    m_built = true;
    return *object;
  }
  // Builds from a factory's result (types that only a factory returns).
  template <class Factory>
  T& ConstructFrom(Factory&& factory) {
    Destroy();
    T* object = new (m_storage) T(factory());
    m_built = true;
    return *object;
  }
  void Destroy() noexcept {
    if (!m_built) return;
    m_built = false;
    Get()->~T();
  }

  bool IsBuilt() const { return m_built; }
  T* Get() { return std::launder(reinterpret_cast<T*>(m_storage)); }
  const T* Get() const { return std::launder(reinterpret_cast<const T*>(m_storage)); }
  T* operator->() { return Get(); }
  T& operator*() { return *Get(); }

 private:
  alignas(T) unsigned char m_storage[sizeof(T)];
  bool m_built = false;
};

}  // namespace QV

#endif  // QV_API_INPLACE_H
