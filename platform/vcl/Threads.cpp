#include "Threads.h"

#include "Forms.h"

namespace {
const UINT WM_VK_SYNCHRONIZE = WM_APP + 0x5A0;
DWORD g_mainThreadId = 0;
HWND g_syncWindow = nullptr;

LRESULT CALLBACK SyncWndProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_VK_SYNCHRONIZE) {
    auto* method = reinterpret_cast<const std::function<void()>*>(lp);
    try {
      (*method)();
    } catch (...) {
      if (Application) Application->HandleException(nullptr);
    }
    return 0;
  }
  return DefWindowProcW(wnd, msg, wp, lp);
}

// The message-only window of the main thread that runs the handed-over steps.
HWND SyncWindow() {
  if (!g_syncWindow) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = SyncWndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VkThreadSync";
    RegisterClassExW(&wc);
    g_syncWindow = CreateWindowExW(0, L"VkThreadSync", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    g_mainThreadId = GetCurrentThreadId();
  }
  return g_syncWindow;
}
}  // namespace

bool IsMainThread() { return g_mainThreadId == 0 || GetCurrentThreadId() == g_mainThreadId; }

TThread::TThread(bool createSuspended) {
  SyncWindow();
  FTerminateEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  FHandle = CreateThread(nullptr, 0, ThreadProc, this, CREATE_SUSPENDED, nullptr);
  if (!FHandle) throw Exception(L"Thread creation error");
  if (!createSuspended) Start();
}

TThread::~TThread() {
  Terminate();
  // A thread that never ran is let run to its end, which comes at once.
  if (!FStarted) {
    FStarted = true;
    ResumeThread(FHandle);
  }
  WaitFor();
  CloseHandle(FHandle);
  CloseHandle(FTerminateEvent);
}

DWORD WINAPI TThread::ThreadProc(void* self) {
  auto* t = static_cast<TThread*>(self);
  if (!t->Terminated()) {
    try {
      t->Execute();
    } catch (...) {
      // An error ends the thread; there is nobody on this thread to show it.
    }
  }
  return 0;
}

void TThread::Start() {
  if (FStarted) return;
  FStarted = true;
  ResumeThread(FHandle);
}

void TThread::Terminate() {
  FTerminated = true;
  SetEvent(FTerminateEvent);
}

void TThread::WaitFor() {
  if (!IsMainThread()) {
    WaitForSingleObject(FHandle, INFINITE);
    return;
  }
  // The thread may be waiting for a step it handed to this thread: take the
  // sent messages while waiting.
  for (;;) {
    DWORD r = MsgWaitForMultipleObjects(1, &FHandle, FALSE, INFINITE, QS_SENDMESSAGE);
    if (r != WAIT_OBJECT_0 + 1) break;
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

void TThread::Synchronize(const std::function<void()>& method) {
  if (IsMainThread()) {
    method();
    return;
  }
  SendMessageW(g_syncWindow, WM_VK_SYNCHRONIZE, 0, reinterpret_cast<LPARAM>(&method));
}

bool TThread::SleepOrEnd(DWORD ms) {
  WaitForSingleObject(FTerminateEvent, ms);
  return Terminated();
}
