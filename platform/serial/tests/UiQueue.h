#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace zumar::serial::testing {

// Stands in for the application's event queue in tests: any thread posts,
// the test's thread runs the tasks when it chooses.
class UiQueue {
 public:
  static constexpr std::chrono::seconds kTimeout{5};

  void Post(std::function<void()> task);
  // A callable for SerialPort that posts here.
  std::function<void(std::function<void()>)> Poster();

  // Runs every task queued so far; returns how many ran.
  int RunPending();
  // Waits until a task is queued, without running it; false on timeout.
  bool WaitForTask(std::chrono::milliseconds timeout = kTimeout);
  // Runs tasks as they come until `done` holds; false on timeout.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kTimeout);

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace zumar::serial::testing
