#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>

namespace Runtime {

// A thread with a stack of a chosen size, which std::thread cannot give. It is joined when
// destroyed, and leaves the interrupt signal to the thread that made it.
class Thread {
 public:
  // Throws std::system_error if the system refuses.
  Thread(std::size_t stackSize, std::function<void()> body);
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  ~Thread();

 private:
  static void* run(void* thread);

  std::function<void()> body_;
  pthread_t handle_{};
};

}  // namespace Runtime
