// Threads: a thread object whose Execute runs on a thread of its own, and
// Synchronize, which hands a step to the main thread and waits for it.
#pragma once
#include <windows.h>

#include <atomic>
#include <functional>

#include "System.h"

class TThread : public TObject {
 public:
  // Must be made on the main thread. With `createSuspended` the thread waits
  // for Start; otherwise it runs at once.
  explicit TThread(bool createSuspended);
  // Asks the thread to end and waits for it.
  ~TThread() override;
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Lets a suspended thread run; does nothing once it runs.
  void Start();
  bool Started() const { return FStarted; }
  // Asks Execute to end; it ends at its next look at Terminated.
  void Terminate();
  bool Terminated() const { return FTerminated; }
  // Waits until the thread has ended; on the main thread, steps handed over
  // by Synchronize meanwhile still run.
  void WaitFor();

 protected:
  virtual void Execute() = 0;
  // Runs `method` on the main thread and returns when it has run there. The
  // step is handed over as a message to a window of the main thread, so it
  // runs whenever the main thread takes its messages.
  void Synchronize(const std::function<void()>& method);
  // Sleeps `ms` milliseconds, waking early when Terminate is called; true
  // when the thread is to end.
  bool SleepOrEnd(DWORD ms);

 private:
  static DWORD WINAPI ThreadProc(void* self);
  HANDLE FHandle = nullptr;
  HANDLE FTerminateEvent = nullptr;
  std::atomic<bool> FTerminated{false};
  bool FStarted = false;
};

// True on the thread that runs the windows (the one that made the first
// thread object, which is the program's main thread).
bool IsMainThread();
